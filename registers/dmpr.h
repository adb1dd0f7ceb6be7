// Products data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"
#include "registers/markupsdao.h"
#include "registers/registrosprodutos.h"
#include "registers/simuladorprecos.h"

#include <QObject>
#include <memory>

class Dataset;

class Tdmpr : public QObject, public AppInstance<Tdmpr> {
    Q_OBJECT
public:
    // On the main connection and the logged session's lists, the registers built on first use.
    explicit Tdmpr(QObject* owner = nullptr);
    Tdmpr(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto, AmbienteProdutos ambiente = {},
          QObject* owner = nullptr);
    ~Tdmpr() override;

    // The price formation statements, prepared once for the purchase postings.
    MarkupsWriter escritorMarkups;

    // The registers by stem: registros().cds("Prod") is cdsProd with cdsEsto, cdsKits, cdsProa,
    // cdsPeca, cdsPros, cdsPrdc, cdsProf, cdsLote, cdsGrad, cdsEstg, cdsPrft and cdsProdScan.
    RegistrosProdutos& registros();
    Dataset& cdsProd() { return registros().cds(QStringLiteral("Prod")); }
    Dataset& cdsPros() { return registros().registro(QStringLiteral("Prod")).detail(QStringLiteral("Pros")); }

    // The product fixed as main product; the cost search adds similar products to it.
    QString sProdutoPrincipal;
    // "Fixar Produto Principal": fixes the product the register shows.
    void FixarProdutoPrincipal();
    // Appends `similar` to the main product's similar products and applies it; a failed apply
    // has said why and leaves nothing pending. Throws UserError when the row is refused.
    // The register must be open on the main product.
    void AdicionaSimilar(const QString& principal, const QString& similar);

    // The sale-price simulator's one-row dataset: every typed field runs its calculation.
    // `variante` is store parameter 74; the plan factors and parameter 82 come from the login.
    Dataset& cdsSimp();
    SimuladorPrecos& simulador();

    // The fiscal XML import's hand-over of an invoice item to register as a product; the form
    // writes back xCodigoPro, the code it recorded.
    QString xCodigo;         // the item's code, normally its barcode
    int xCodigoFor = 0;      // supplier
    int xCodigoIca = 0;      // origin table
    Currency xUnidCompra;    // quantity per purchase unit
    Currency xVlrUnitCompra;
    Currency xVlrUnitCusto;
    QString xRef;            // supplier's reference
    QString xDescricao;
    QString xNcm;
    QString xUnd;
    QString xCodigoPro;
    bool ProdutoViaXml = false;      // the import opened the register for its item
    bool ProdutoXmlGravado = false;  // the register recorded a product (undo clears it)

    // The markup window's prices of tables 1 and 2, applied by the next change of a store row.
    Currency PrecoMarkupAVista;
    Currency PrecoMarkupAPrazo;

private:
    void ligaPesquisaCustos();
    bool produtoAberto() const;

    SqlConnection* m_con = nullptr;
    std::unique_ptr<RegistrosProdutos> m_registros;
    std::unique_ptr<Dataset> m_cdsSimp;
    std::unique_ptr<SimuladorPrecos> m_simulador;
};

inline Tdmpr& dmpr() { return Tdmpr::instance("dmpr"); }

// The registers of the products module: the product with its stock and prices per store and
// its satellites (kits, aggregated, similar products, assistance parts, compositions, supplier
// codes, batches, grid items and grid stock, technical sheet, scanned codes); units, sizes,
// colours, storage addresses, discount codes, discount numbers, promotion rules, size grids and
// CNAE services. Each is a declaration; the numbering hooks, the price-change stamp, the markup
// procedure, the field checks and the live cost and price calculations are this module's code.
#pragma once

#include "data/modules/registrosdeclarados.h"
#include "registers/calculospreco.h"

#include <QDate>
#include <memory>
#include <optional>

// What the products module reads of the program around it.
struct AmbienteProdutos {
    std::function<QDate()> dataServidor;  // dDataServidor: the server's date read at start
    std::function<Currency(int loja)> despesasAdm;       // LOJ_DESP_ADM of a store, percent
    std::function<Currency(int loja)> despesasVariaveis; // LOJ_DESP_VARIAVEIS of a store, percent
};

// What an apply of the product did besides writing its rows.
struct ResultadoGravacao {
    int erros = 0;              // rows the database refused (the whole apply was undone)
    bool markupOk = true;       // MARKUP_B ran, or did not have to
    QString mensagemMarkup;     // the database's message when it failed
};

class RegistrosProdutos : public RegistrosDeclarados {
public:
    RegistrosProdutos(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto,
                      AmbienteProdutos ambiente = {});

    // Applies cdsProd with every satellite in one transaction, master before items.
    ResultadoGravacao aplicaProduto();

    // A product's history, newest first, each row carrying the count of rows (..._QTDREG):
    // purchases of kinds 1 and 5 in situations 1 and 2 (cdsFich01), entries (cdsFich02),
    // transfers with origin and destination store names (cdsFich03).
    Dataset& cdsFich01(const QString& produto);
    Dataset& cdsFich02(const QString& produto);
    Dataset& cdsFich03(const QString& produto);
    // At most 24 distinct sale prices of the product with their settlement date, of sale items
    // of documents settled within the 365 days up to `hoje` (cdsUppv01).
    Dataset& cdsUppv01(const QString& produto, const QDate& hoje);
    // The in-memory copy the last-sale-prices window fills (IVD_PRECO, VEN_DATABAIXA).
    Dataset& cdsUppv();
    // Grid stock of one product in one store, by size and colour description.
    Dataset& cdsEstoGrad(int loja, const QString& produto);

    // The product with its stock row of one store (qrInfoProd).
    Dataset& qrInfoProd(const QString& produto, int loja);
    // The purchase cost and sale-expense columns of one product (qrRelcPrec).
    Dataset& qrRelcPrec(const QString& produto);
    // Products whose accounting code occurs more than once, by that code, newest change first.
    Dataset& qrTemp();
    // The product-supplier codes of a store (G_LOTACAOPRODFORN); for store 0 the procedure first
    // writes the missing ones, so it runs in a transaction that may write.
    Dataset& qrGProf(int loja);

    // sCodigoBarAnterior: the product's barcode when its edit started (the form sets it).
    QString sCodigoBarAnterior;
    // The markup procedure's outcome of the last apply, for the callers that read them.
    bool lResposta = true;
    QString sMensagemErro;
    // nPrecoSugerido1 and nPrecoSugerido2 of the last model "5" suggestion.
    Currency nPrecoSugerido1;
    Currency nPrecoSugerido2;

protected:
    void regras(const QString& stem, Register& reg) override;

private:
    void regrasProduto(Register& reg);
    void validacoesProduto(Dataset& prod);
    void validacoesSatelites(Dataset& prod);
    void calculosProduto(Dataset& prod);
    void calculosEstoque(Dataset& esto);
    void antesDeGravar(SqlProvider::UpdateRecord& r);
    QString novoCodigoGrade(qint64 numero, const QVariant& cor) const;
    int lojaLogada() const;

    AmbienteProdutos m_ambiente;
    std::unique_ptr<Dataset> m_cdsUppv;
    ResultadoGravacao m_gravacao;
};

// The grid item code of generator value `numero` and colour `cor` in the format of store
// parameter 52 ("0", "1" or "2"); any other format: none.
std::optional<QString> codigoItemGrade(const QString& formato, qint64 numero, qint64 cor);

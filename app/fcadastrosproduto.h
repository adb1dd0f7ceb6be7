// The product's small code lists on the base register form, one row of a table each: brands,
// colours, sofa feet, fabrics, genres, environments, competitors, storage addresses, units and
// sizes. Units and sizes have a typed text code and ask to add another after a new one.
#pragma once

#include "app/fmodelo.h"

class RegistrosDeclarados;

struct CadastroProduto {
    const char* classe;        // "TfMarcas"
    const char* stem;          // the register in its module ("Marc")
    bool moduloProdutos;       // Tdmpr's register; otherwise Tdmb's
    const char* semResultado;  // what an empty text search says
    const char* perguntaNova;  // asked after a new record was saved; empty: nothing
    const char* kindTexto;     // the text-keyed search of a typed text code; empty: the Pesquisas page
};
const QList<CadastroProduto>& cadastrosProduto();
const CadastroProduto* cadastroProduto(const QString& classe);

class TfCadastroProduto : public TfModelo {
    Q_OBJECT
public:
    TfCadastroProduto(const CadastroProduto& linha, RegistrosDeclarados& registros, SqlConnection& con,
                      QWidget* parent = nullptr);

    void btnAlterarClick() override;
    void btnDesfazerClick() override;
    void btnGravarClick() override;
    void btnPesqClick() override;
    // The text-keyed search window of a kind: the chosen code, nothing when none was chosen.
    std::function<std::optional<QString>(const QString& kind)> pesquisaTexto;

protected:
    void keyPressEvent(QKeyEvent* event) override;  // Del deletes, outside editing

private:
    void codigoEditavel(bool sim);
    const CadastroProduto& m_linha;
};

// The product tree's registers on the base register form: sectors (TfSetores), lines (TfLinhas),
// sections (TfSeccoes) and product groups (TfGruposPro), each with its monthly targets per store
// on a "Metas" page. The shortcuts to the level above (with the code of a record created there
// brought back) and the parent searches are small tables; the group adds its own rules.
#pragma once

#include "app/fmodelo.h"
#include "reports/listingrunner.h"

class FormRegistry;
class PaginaDetalhe;
class RegistrosDeclarados;

// The logged session as the listings read it (store, user's nickname, menu code).
ListingContext contextoListagem();

// A register of the products with detail pages of their own (the tree's levels, the size grids).
class TfNivelProduto : public TfModelo {
    Q_OBJECT
public:
    // `forms` opens the other levels by class name (none: the shortcuts open nothing).
    TfNivelProduto(const QString& stem, RegistrosDeclarados& registros, SqlConnection& con,
                   const FormRegistry* forms = nullptr, QWidget* parent = nullptr);

    // Executar: the first page, and the record of `codigo` when it is positive.
    void mostra(qint64 codigo);
    PaginaDetalhe* paginaMetas() const { return m_metas; }
    // A shortcut button ("btnSetores"): opens its register; a record created there comes back.
    void atalho(const QString& botao);
    // A parent search button ("btnPesqSeto").
    void pesquisaPai(const QString& botao);

    void btnAdicionarClick() override;
    void btnAlterarClick() override;
    void Relatorio1Click() override;

    // Where the listings of the listing runtime go (the preview), and what the last one did.
    ListingOutput saidaListagem = ListingOutput::Preview;
    ListingOutcome ultimaListagem;

protected:
    ListingOutcome lista(const ListingDeclaration& decl, const FilterValues& valores = {});
    // The columns a new record starts with, before the focus goes to the description.
    virtual void valoresIniciais();
    PaginaDetalhe* criaPagina(const QString& stem, const QString& primeiro, const QString& ultimo, const QString& pergunta,
                              const QString& perguntaExcluir = QString(), const QString& mensagemExcluido = QString());
    // While the header is typed its detail pages wait (the group, the size grid).
    bool m_paginasEsperamCabecalho = false;
    // Sets a column, showing its check's refusal; false when refused.
    bool poe(const QString& campo, const QVariant& valor);
    RegistrosDeclarados& registros() const { return m_registros; }
    QStringList nomesNiveis() const;

private:
    RegistrosDeclarados& m_registros;
    const FormRegistry* m_forms;
    PaginaDetalhe* m_metas = nullptr;
};

class TfSetores : public TfNivelProduto {
    Q_OBJECT
public:
    TfSetores(RegistrosDeclarados& registros, SqlConnection& con, const FormRegistry* forms = nullptr,
              QWidget* parent = nullptr)
        : TfNivelProduto(QStringLiteral("Seto"), registros, con, forms, parent) {}
};

class TfLinhas : public TfNivelProduto {
    Q_OBJECT
public:
    TfLinhas(RegistrosDeclarados& registros, SqlConnection& con, const FormRegistry* forms = nullptr,
             QWidget* parent = nullptr)
        : TfNivelProduto(QStringLiteral("Linh"), registros, con, forms, parent) {}
};

class TfSeccoes : public TfNivelProduto {
    Q_OBJECT
public:
    TfSeccoes(RegistrosDeclarados& registros, SqlConnection& con, const FormRegistry* forms = nullptr,
              QWidget* parent = nullptr);
};

class TfGruposPro : public TfNivelProduto {
    Q_OBJECT
public:
    TfGruposPro(RegistrosDeclarados& registros, SqlConnection& con, const FormRegistry* forms = nullptr,
                QWidget* parent = nullptr);

    PaginaDetalhe* paginaSeguros() const { return m_seguros; }
    // "Copiar p/ Grupo(s)": the printer settings shown go to the groups typed.
    void btnCopiaGruposClick();
    // The contribution indicator picked in its list goes into the group being typed.
    void btnPesqCtprClick();
    void Relatorio1Click() override;

protected:
    void valoresIniciais() override;

private:
    PaginaDetalhe* m_seguros = nullptr;
};

// What the product register does to the products module, without windows: the new product's code
// and defaults, its record with the similar products' purchase prices and the markup procedure,
// the store row's fiscal checks and record with the copy of its prices, the copy of its fiscal
// data to the other stores, the group's fiscal data, and the markup window's prices. Questions and
// messages go through the dialog service, so tests answer them.
#pragma once

#include "core/currency.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

class Dataset;
class SqlConnection;
class Statement;
class Tdmpr;

// The code of a new product from generator value `valor` under the code mode of store parameter
// 52: "0" the value, "1" an internal EAN-8 ("6" + 6 digits + check), "2" an internal EAN-13
// ("689" + 9 digits + check); with "1" or "2" an all-digit `codigoXml` is the code itself. Other
// modes: none (the user types it). A value wider than the mode's digits throws UserError.
std::optional<QString> codigoNovoProduto(const QString& modo, qint64 valor, const QString& codigoXml = QString());

// One fiscal check of a store row: `falha` tells whether the row breaks it. `direito297` says how
// the right to record refused fiscal data treats it.
struct RegraFiscal {
    enum class Direito {
        Nenhum,         // refused whatever the rights
        SegueComAviso,  // the message shows; with the right the record goes on
        SegueCalado,    // with the right the record goes on without a message
    };
    std::function<bool(const Dataset& esto)> falha;
    QString mensagem;
    Direito direito297;
    QString campo;        // the field to focus on refusal (empty: none)
    int pulaSeguintes = 0;  // with the right, the count of next rules that are skipped
};
const QList<RegraFiscal>& regrasFiscaisEstoque();

struct ResultadoFiscal {
    bool ok = true;
    QString mensagem;  // shown already
    QString campo;
};
// Runs the rules in order on the current store row; the first refusal ends them. Messages go
// through MostraMensagem.
ResultadoFiscal verificaFiscalEstoque(const Dataset& esto, bool direito297);

// The markup window's calculation: setting "8" (taxes over the cost) or "12" and "-1" (simple
// markup plus Super Simples); any other setting computes nothing.
struct EntradaMarkup {
    Currency compra, ipi, icms, frete, mAVista, mAPrazo;        // price and percentages
    Currency pis, cofins, csll, irpj, superSimples;             // the store's percentages
};
struct PrecosMarkup {
    bool calculado = false;
    Currency custo, preco1, preco2;
    QString erro;  // setting "8" with markup plus taxes of 100 or more
};
PrecosMarkup calculaMarkup(const QString& configuracao, const EntradaMarkup& e);

// One statement in a transaction of its own on the program-wide connection: committed whole, or
// rolled back whole with the database's message in `erro`.
bool executaEmTransacao(SqlConnection& con, const QString& sql, const std::function<void(Statement&)>& liga,
                        QString* erro);

// The logged session as the register reads it.
struct SessaoProduto {
    int usuario = 0;
    QString segmento;                 // USU_SEGMENTO
    QDate dataServidor;
    std::function<bool(int)> direito;  // character n of USU_PERFIS
    std::function<QString(int)> perfil;   // CPL_PERFIL of the login store's parameter
    std::function<Currency(int)> valor;   // CPL_VALOR of the login store's parameter (0: none)
    std::function<bool(int)> temPerfil;   // the login store has the parameter
    std::function<QVariant(const QString&)> loja;  // a column of the login store's row
    int decimaisQuantidade = 0;  // store parameter 39
    int decimaisPreco = 2;       // store parameter 40, at least 2
};

class OperacoesProduto {
public:
    OperacoesProduto(Tdmpr& dm, SqlConnection& con, SessaoProduto sessao);

    // A new product row with its code and defaults (plain or from the XML hand-over). False when
    // the code cannot be made; the segment question cancelled leaves the row open (true).
    bool novo(qint64 gerador);
    // The product's own record, in one transaction with the similar products' purchase prices and
    // the markup procedure. True when recorded; otherwise everything was undone and said.
    bool grava(bool inclusao);

    // The store row's fiscal checks and record, then, with right 272 and Sim, the copy of its
    // prices to the other stores and the similar products. False while the row stays in edit
    // (a check failed; `campoFalha` names the field to focus) or the apply failed.
    bool gravaEstoque(Currency precoAtual);
    QString campoFalha;
    // The copy statements of the store row's prices (A: first pricing, B: a price changed).
    static QString sqlCopiaPrecos(bool primeiraVez);
    // Copies the recorded store row's prices; says how it went.
    bool copiaPrecos(Currency precoAtual);

    // "Replicar Fisco": the selected store row's fiscal data to every other store of the product.
    bool copiaFiscal();
    // The group's fiscal data into the store row being edited; false when there was none.
    bool carregaFiscalGrupo();

    // The markup window's Gravar: posts and sends the product; with Sim and a price 1 above zero,
    // both prices and today's date go into every store row of the product.
    bool gravaMarkup(Currency preco1, Currency preco2);

    Dataset& prod();
    Dataset& esto();

private:
    void valoresNovos(Dataset& p);
    bool executaPrecos(const QString& sql, const std::function<void(Statement&)>& liga, const QString& sucesso);
    bool reabre(const QString& codigo);

    Tdmpr& m_dm;
    SqlConnection& m_con;
    SessaoProduto m_sessao;
};

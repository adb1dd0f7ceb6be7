// GerarReceber: a settled sale's payment lines become its receivable titles through the
// database procedure that the sale's store chooses (GERAR_CRC or GERAR_CRC_CCC).
#pragma once

#include "core/currency.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

class Transaction;

// The sale row the routine reads (the fields of the caller's dataset).
struct VendaReceber {
    struct Linha {
        Currency VEN_TOTALPP;  // the line's value
        QDate VEN_DATABASE;    // its first due date
        int PP_CODIGO = 0;     // payment plan
        int FP_CODIGO = 0;     // payment form
        QString VEN_CARTAO;    // card mark
    };
    int LOJ_CODIGO = 0;
    int VEN_NUMERO = 0;
    int CLI_CODIGO = 0;
    int FUN_CODIGO = 0;
    QString CLI_NOME;
    QString CLI_CCC;
    QString VEN_TIPO;
    int FEN_CODIGO = 0;
    std::array<Linha, 5> linhas;
};

// What the routine looks up in the shared caches (store parameters, plans, forms, stores).
class CadastrosReceber {
public:
    virtual ~CadastrosReceber() = default;
    virtual std::optional<QString> parametroLoja(int loja, int parametro) = 0;  // CPL_PERFIL when the row exists
    virtual std::optional<int> parcelasDoPlano(int plano) = 0;                  // PLP_PARCELAS of a known plan
    virtual std::optional<QString> geraLiquidado(int forma) = 0;                // FPG_GERARRECLIQ of a known form
    virtual bool lojaCadastrada(int loja) = 0;
};

// The same lookups read from the database in the caller's transaction.
class CadastrosReceberBanco : public CadastrosReceber {
public:
    explicit CadastrosReceberBanco(Transaction& tx) : m_tx(tx) {}
    std::optional<QString> parametroLoja(int loja, int parametro) override;
    std::optional<int> parcelasDoPlano(int plano) override;
    std::optional<QString> geraLiquidado(int forma) override;
    bool lojaCadastrada(int loja) override;

private:
    Transaction& m_tx;
};

struct ParametrosGerarReceber {
    QString Tipo;             // goes unchanged into the procedure's TIPO
    QString CDS;              // "VD" passes the card marks
    int usuario = 0;          // the logged user
    QString loj_perfil81;     // store parameter 81 of the logged store
};

// Runs in the caller's transaction. False when the titles were not written; MensagemErroBD then
// holds the reason. Nothing is shown.
bool GerarReceber(Transaction& tx, const ParametrosGerarReceber& p, const VendaReceber& venda,
                  CadastrosReceber& cadastros, QString& MensagemErroBD);

// The instalment count of a payment plan: plan 99 is one; a known plan above 100 has its own
// count; otherwise the plan's code is the count.
int parcelasDoPlano(int plano, CadastrosReceber& cadastros);
// MODELO: "E" or "I", from store parameter 54 (see GerarReceber).
QString modeloReceber(const VendaReceber& venda, bool contaCorrente, CadastrosReceber& cadastros);

// The settlement of one title in the settlement dialog, without the window: the row of
// Tdmr.cdsLiqu that the till or the open-titles search filled is opened with the day's interest
// and the store's discount, checked against the user's limits and the store's rules (asking a
// supervisor where they are passed), and settled through G_LIQ_CR in one transaction.
#pragma once

#include "core/currency.h"

#include <QString>
#include <functional>

class Tdmr;
class SqlConnection;

class ServicoBaixaTitulo {
public:
    // A supervisor for right `perfil` (the operation-rights dialog).
    using Supervisor = std::function<bool(int perfil)>;
    // A supervisor for a percentage against the users' column `campo` (the percentage dialog).
    using SupervisorPercentual = std::function<bool(Currency percentual, const QString& campo)>;
    // The PIX charge of `valor` to `cliente`; true when it was paid. The TxID goes to `txid`.
    using CobrancaPix = std::function<bool(Currency valor, const QString& cliente, QString& txid)>;

    enum class Resultado {
        Recusado,  // a check refused: the dialog stays open
        Fechado,   // closed without settling (refused release, "No" to the question)
        Baixado,   // settled: the title reads "L"
        Falhou,    // rolled back
    };

    ServicoBaixaTitulo(Tdmr& dm, SqlConnection& con, Supervisor supervisor = {},
                       SupervisorPercentual percentual = {}, CobrancaPix pix = {});

    // Puts the row in edit with today's payment date, interest and discount; false (with
    // "ATENÇÃO: Documento com erros! ") when that fails.
    bool abrir();
    // The payment date and the rate may be changed (cards and finance companies, or right 203).
    bool dataEditavel() const;
    Resultado gravar();
    void desfazer();

    Currency valorOriginal() const { return m_valorOrig; }
    Currency descontoPerfil410() const { return m_desconto410; }
    int formaInicial() const { return m_formaInicial; }

    // The observation G_LIQ_CR receives: the stored one (cut at 600) + " - " + the typed one, the
    // card authorisation and the PIX TxID after " #"; never longer than the column.
    static QString observacaoLiquidacao(const QString& guardada, const QString& digitada, const QString& cartao,
                                        const QString& txid);

private:
    bool descontoLiberado();
    bool pedePercentual(Currency percentual, const QString& texto, Currency limite, const QString& campo);

    Tdmr& m_dm;
    SqlConnection& m_con;
    Supervisor m_supervisor;
    SupervisorPercentual m_percentual;
    CobrancaPix m_pix;
    Currency m_valorOrig;
    Currency m_desconto410;
    int m_formaInicial = 0;
    QString m_txid;
};

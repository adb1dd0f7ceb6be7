// Receivables and cash data module; application-wide, kept from start-up to exit.
#pragma once

#include "core/currency.h"
#include "data/appinstance.h"

#include <QDate>
#include <QObject>
#include <memory>
#include <optional>

class Dataset;

// An open title handed to the total settlement, as the open receivables search read it.
struct TituloLiquidacao {
    int recNumero = 0;
    int lojCodigo = 0;
    int cliCodigo = 0;
    QString cliNome;
    QString recDoc;
    QString recSituacao;
    QDate recDataLanc;
    QDate recDataVenc;
    Currency recValor;
    std::optional<Currency> recValorMulta;
    int fpgCodigo = 0;
    QVariant preCodigo;
};

// Interest of an overdue title: the monthly rate over 30 days per day late, kept with four
// decimals (one rounding, half away from zero, over the exact product).
Currency jurosAtraso(Currency valor, Currency jurosMes, int dias);

class Tdmr : public QObject, public AppInstance<Tdmr> {
    Q_OBJECT
public:
    explicit Tdmr(QObject* owner = nullptr);
    ~Tdmr() override;

    // The settlement list of the total settlement window, in memory. Setting the fine or the
    // discount recomputes REC_VALORPAGO as value + interest + fine - discount.
    Dataset& cdsLiqu() const { return *m_cdsLiqu; }

    // Empties the list (or creates it) and appends the title with its days, interest and grace:
    // an overdue title pays the interest unless the store's parameter 8 (days of grace) is above
    // the days late; a title due today or later pays its value. `carencia` is CPL_VALOR of
    // parameter 8, none when the store lacks the row.
    void CarregaLiquidacao(const TituloLiquidacao& titulo, const QDate& dataServidor, Currency jurosMes,
                           std::optional<Currency> carencia);

private:
    std::unique_ptr<Dataset> m_cdsLiqu;
};

inline Tdmr& dmr() { return Tdmr::instance("dmr"); }

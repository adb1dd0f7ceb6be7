// Sales documents data module; application-wide, kept from start-up to exit.
#pragma once

#include "core/currency.h"
#include "data/appinstance.h"

#include <QObject>
#include <memory>

class Dataset;
namespace PaymentFactors {
struct Tables;
}

class Tdmv : public QObject, public AppInstance<Tdmv> {
    Q_OBJECT
public:
    explicit Tdmv(QObject* owner = nullptr);
    ~Tdmv() override;

    // The pre-sale simulator's header row; the simulator's payment lines read its payment rule
    // RPG_CODIGO ("1" to "4").
    Dataset& cdsSimu() const { return *m_cdsSimu; }
    // The amount of one simulator payment line under the current row's payment rule.
    Currency CalculaValorFatorPlano(const PaymentFactors::Tables& t, int plano, int forma, const QString& tipoForma,
                                    Currency valor) const;

private:
    std::unique_ptr<Dataset> m_cdsSimu;
};

inline Tdmv& dmv() { return Tdmv::instance("dmv"); }

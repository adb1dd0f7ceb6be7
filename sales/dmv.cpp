#include "sales/dmv.h"

#include "data/dataset/dataset.h"
#include "sales/payment/paymentfactors.h"

Tdmv::Tdmv(QObject* owner) : QObject(owner), m_cdsSimu(std::make_unique<Dataset>(QStringLiteral("cdsSimu")))
{
    m_cdsSimu->addField(QStringLiteral("SIM_NUMERO"), FieldType::Integer);
    m_cdsSimu->addField(QStringLiteral("RPG_CODIGO"), FieldType::String, 1);
}

Tdmv::~Tdmv() = default;

Currency Tdmv::CalculaValorFatorPlano(const PaymentFactors::Tables& t, int plano, int forma, const QString& tipoForma,
                                      Currency valor) const
{
    const QString regra = m_cdsSimu->active() && m_cdsSimu->hasCurrent()
                              ? m_cdsSimu->fieldByName(QStringLiteral("RPG_CODIGO")).asString()
                              : QString();
    return PaymentFactors::CalculaValorFatorPlano(t, plano, forma, tipoForma, valor, regra);
}

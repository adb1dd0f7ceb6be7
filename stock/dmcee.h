// External stock control data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>
#include <memory>

class RegistrosEstoqueExterno;

class Tdmcee : public QObject, public AppInstance<Tdmcee> {
    Q_OBJECT
public:
    explicit Tdmcee(QObject* owner = nullptr);
    ~Tdmcee() override;

    // The store units register (cdsLund), built on first use.
    RegistrosEstoqueExterno& registros();

private:
    std::unique_ptr<RegistrosEstoqueExterno> m_registros;
};

inline Tdmcee& dmcee() { return Tdmcee::instance("dmcee"); }

// NF-e data module; application-wide, kept from start-up to exit. Holds the fiscal registers
// (assessment adjustments and credit controls), built on first use.
#pragma once

#include "data/appinstance.h"

#include <QObject>
#include <memory>

class RegistrosFiscais;

class Tdmf : public QObject, public AppInstance<Tdmf> {
    Q_OBJECT
public:
    explicit Tdmf(QObject* owner = nullptr);
    ~Tdmf() override;
    RegistrosFiscais& registros();

private:
    std::unique_ptr<RegistrosFiscais> m_registros;
};

inline Tdmf& dmf() { return Tdmf::instance("dmf"); }

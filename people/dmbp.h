// Fixed assets data module; application-wide, kept from start-up to exit. Holds the registers
// of the module (the coverings of fiscal documents), built on first use.
#pragma once

#include "data/appinstance.h"

#include <QObject>
#include <memory>

class RegistrosPatrimonio;

class Tdmbp : public QObject, public AppInstance<Tdmbp> {
    Q_OBJECT
public:
    explicit Tdmbp(QObject* owner = nullptr);
    ~Tdmbp() override;
    RegistrosPatrimonio& registros();

private:
    std::unique_ptr<RegistrosPatrimonio> m_registros;
};

inline Tdmbp& dmbp() { return Tdmbp::instance("dmbp"); }

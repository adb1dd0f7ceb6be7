// Customer current account data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"
#include "data/modules/operationdatasets.h"

#include <QObject>

class Tdmccc : public QObject, public AppInstance<Tdmccc> {
    Q_OBJECT
public:
    using QObject::QObject;
    // The statements operations 147 and 151 fill.
    Dataset& cdsPesqCccl() const { return m_pesqCccl.dataset(); }
    Dataset& cdsPesqCcch() const { return m_pesqCcch.dataset(); }

private:
    OperationResultDataset m_pesqCccl{QStringLiteral("cdsPesqCccl"), defineCdsPesqCccl};
    OperationResultDataset m_pesqCcch{QStringLiteral("cdsPesqCcch"), defineCdsPesqCcch};
};

inline Tdmccc& dmccc() { return Tdmccc::instance("dmccc"); }

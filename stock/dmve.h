// Vehicles data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"
#include "data/modules/operationdatasets.h"

#include <QObject>

class Tdmve : public QObject, public AppInstance<Tdmve> {
    Q_OBJECT
public:
    using QObject::QObject;
    // The vehicle statement operation 166 fills.
    Dataset& cdsPesqCcve() const { return m_pesqCcve.dataset(); }

private:
    OperationResultDataset m_pesqCcve{QStringLiteral("cdsPesqCcve"), defineCdsPesqCcve};
};

inline Tdmve& dmve() { return Tdmve::instance("dmve"); }

// Sales report datasets; application-wide, kept from start-up to exit.
#pragma once

#include "core/currency.h"
#include "data/appinstance.h"

#include <QObject>
#include <QString>

class TdmRV : public QObject, public AppInstance<TdmRV> {
    Q_OBJECT
public:
    using QObject::QObject;

    // Set by the sales listings, read by their layouts.
    Currency nTotal;
    Currency nQtde;
    QString dData;
};

inline TdmRV& dmRV() { return TdmRV::instance("dmRV"); }

// Entries report datasets; application-wide, kept from start-up to exit.
#pragma once

#include "core/currency.h"
#include "data/appinstance.h"

#include <QObject>

class TdmRele : public QObject, public AppInstance<TdmRele> {
    Q_OBJECT
public:
    using QObject::QObject;

    // Set by the entries listings, read by their layouts.
    Currency nTotal;
    Currency nQtde;
};

inline TdmRele& dmRele() { return TdmRele::instance("dmRele"); }

// Miscellaneous report datasets; application-wide, kept from start-up to exit.
#pragma once

#include "core/currency.h"
#include "data/appinstance.h"

#include <QObject>

class TdmReld : public QObject, public AppInstance<TdmReld> {
    Q_OBJECT
public:
    using QObject::QObject;

    // Set by the sundry listings, read by their layouts.
    Currency nTotal;
};

inline TdmReld& dmReld() { return TdmReld::instance("dmReld"); }

// Purchases data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class TdmCompr : public QObject, public AppInstance<TdmCompr> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline TdmCompr& dmCompr() { return TdmCompr::instance("dmCompr"); }

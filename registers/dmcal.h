// Call-centre data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class TdmCal : public QObject, public AppInstance<TdmCal> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline TdmCal& dmCal() { return TdmCal::instance("dmCal"); }

// Open-to-buy data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class TdmOtb : public QObject, public AppInstance<TdmOtb> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline TdmOtb& dmOtb() { return TdmOtb::instance("dmOtb"); }

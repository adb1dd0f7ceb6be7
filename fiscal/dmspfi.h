// SPED ICMS/IPI datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class TdmSpfi : public QObject, public AppInstance<TdmSpfi> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline TdmSpfi& dmSpfi() { return TdmSpfi::instance("dmSpfi"); }

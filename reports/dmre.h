// Stock report datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class TdmRE : public QObject, public AppInstance<TdmRE> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline TdmRE& dmRE() { return TdmRE::instance("dmRE"); }

// Accounting data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class TdmCont : public QObject, public AppInstance<TdmCont> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline TdmCont& dmCont() { return TdmCont::instance("dmCont"); }

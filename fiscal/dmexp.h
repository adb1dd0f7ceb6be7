// Accounting export datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class TdmExp : public QObject, public AppInstance<TdmExp> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline TdmExp& dmExp() { return TdmExp::instance("dmExp"); }

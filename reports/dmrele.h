// Entries report datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class TdmRele : public QObject, public AppInstance<TdmRele> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline TdmRele& dmRele() { return TdmRele::instance("dmRele"); }

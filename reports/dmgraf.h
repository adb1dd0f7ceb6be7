// Chart datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class TdmGraf : public QObject, public AppInstance<TdmGraf> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline TdmGraf& dmGraf() { return TdmGraf::instance("dmGraf"); }

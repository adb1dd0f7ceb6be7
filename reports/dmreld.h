// Miscellaneous report datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class TdmReld : public QObject, public AppInstance<TdmReld> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline TdmReld& dmReld() { return TdmReld::instance("dmReld"); }

// General report datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class TdmRela : public QObject, public AppInstance<TdmRela> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline TdmRela& dmRela() { return TdmRela::instance("dmRela"); }

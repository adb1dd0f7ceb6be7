// Small sales report datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class TdmVRel : public QObject, public AppInstance<TdmVRel> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline TdmVRel& dmVRel() { return TdmVRel::instance("dmVRel"); }

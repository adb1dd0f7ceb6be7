// Transfers between stores; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class TdmTransf : public QObject, public AppInstance<TdmTransf> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline TdmTransf& dmTransf() { return TdmTransf::instance("dmTransf"); }

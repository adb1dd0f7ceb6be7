// SPED Contribuições datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class TdmSppc : public QObject, public AppInstance<TdmSppc> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline TdmSppc& dmSppc() { return TdmSppc::instance("dmSppc"); }

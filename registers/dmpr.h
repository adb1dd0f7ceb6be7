// Products data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"
#include "registers/markupsdao.h"

#include <QObject>

class Tdmpr : public QObject, public AppInstance<Tdmpr> {
    Q_OBJECT
public:
    using QObject::QObject;

    // The price formation statements, prepared once for the purchase postings.
    MarkupsWriter escritorMarkups;
};

inline Tdmpr& dmpr() { return Tdmpr::instance("dmpr"); }

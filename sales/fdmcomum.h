// Document printing module: a form that is never shown; application-owned, created at start-up and kept to exit.
#pragma once

#include "data/appinstance.h"

#include <QWidget>

class TfDmComum : public QWidget, public AppInstance<TfDmComum> {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

inline TfDmComum& fDmComum() { return TfDmComum::instance("fDmComum"); }

// User report generator; application-owned, created at start-up and kept to exit.
#pragma once

#include "data/appinstance.h"

#include <QDialog>

class TfGeradorRel : public QDialog, public AppInstance<TfGeradorRel> {
    Q_OBJECT
public:
    using QDialog::QDialog;
};

inline TfGeradorRel& fGeradorRel() { return TfGeradorRel::instance("fGeradorRel"); }

// Field chooser of the user report generator; application-owned, created at start-up and kept to exit.
#pragma once

#include "data/appinstance.h"

#include <QDialog>

class TfCamposGeradorRel : public QDialog, public AppInstance<TfCamposGeradorRel> {
    Q_OBJECT
public:
    using QDialog::QDialog;
};

inline TfCamposGeradorRel& fCamposGeradorRel() { return TfCamposGeradorRel::instance("fCamposGeradorRel"); }

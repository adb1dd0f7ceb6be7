// Custom report of the user report generator; application-owned, created at start-up and kept to exit.
#pragma once

#include "data/appinstance.h"

#include <QDialog>

class TfReport : public QDialog, public AppInstance<TfReport> {
    Q_OBJECT
public:
    using QDialog::QDialog;
};

inline TfReport& fReport() { return TfReport::instance("fReport"); }

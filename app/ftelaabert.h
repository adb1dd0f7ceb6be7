// The splash window shown while the program creates its modules; the main window frees it.
#pragma once

#include "data/appinstance.h"

#include <QWidget>

class TfTelaAbert : public QWidget, public AppInstance<TfTelaAbert> {
    Q_OBJECT
public:
    explicit TfTelaAbert(QWidget* parent = nullptr);

    // Frees the splash when it still exists.
    static void libera();

protected:
    void paintEvent(QPaintEvent* event) override;
};

inline TfTelaAbert& fTelaAbert() { return TfTelaAbert::instance("fTelaAbert"); }

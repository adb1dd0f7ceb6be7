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
    // How many times the splash was painted: a start that works keeps it painted.
    int pinturas() const { return m_pinturas; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_pinturas = 0;
};

inline TfTelaAbert& fTelaAbert() { return TfTelaAbert::instance("fTelaAbert"); }

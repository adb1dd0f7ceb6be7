// The main window. For now its shell: shown after start-up, it frees the splash, and when the
// start-up found no database it says so and ends the program.
#pragma once

#include "data/appinstance.h"

#include <QMainWindow>

class TfPrincipal : public QMainWindow, public AppInstance<TfPrincipal> {
    Q_OBJECT
public:
    explicit TfPrincipal(QWidget* parent = nullptr);

    // The first showing; runs once.
    void FormShow();
    // True once the window asked the program to end.
    bool encerrando() const { return m_encerrando; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_mostrado = false;
    bool m_encerrando = false;
};

inline TfPrincipal& fPrincipal() { return TfPrincipal::instance("fPrincipal"); }

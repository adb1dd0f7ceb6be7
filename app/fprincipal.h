// The main window. For now its shell: shown after start-up, it frees the splash, and when the
// start-up found no database it says so and ends the program.
#pragma once

#include "app/formopener.h"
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
    // The windows menus and the side panel open by class name, through the form opener.
    const FormRegistry& formularios() const { return m_formularios; }
    FormRegistry& formularios() { return m_formularios; }
    void abreFormulario(const QString& classe, const QString& titulo, const QString& codigoMenu, int modulo);
    // The "Login" entry and F12: the login window, modal, released afterwards.
    void AbreLogin();
    // What the start ends with once the database answers: on a new installation the
    // administrator is created first (password from the environment or asked here), then the
    // login window.
    void entradaInicial();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_mostrado = false;
    bool m_encerrando = false;
    FormRegistry m_formularios;
};

inline TfPrincipal& fPrincipal() { return TfPrincipal::instance("fPrincipal"); }

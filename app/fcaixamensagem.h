// The shared message box behind MostraMensagem: one instance for the whole run, whose caption
// and icons stay as the last call left them.
#pragma once

#include "data/appinstance.h"

#include <QDialog>

class QLabel;
class QPushButton;

class TFCaixaMensagem : public QDialog, public AppInstance<TFCaixaMensagem> {
    Q_OBJECT
public:
    explicit TFCaixaMensagem(QWidget* parent = nullptr);

    // Kind 2 shows the information icon, 1 the error icon; any other kind keeps caption and
    // icons. Blocks until OK or Enter closes the box (Esc does not).
    void mostra(const QString& text, quint8 kind);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void aplicaTipo(quint8 kind);

    QLabel* LTexto;
    QLabel* IErro;
    QLabel* ICuidado;
    QLabel* IInfo;
    QPushButton* BOk;
};

inline TFCaixaMensagem& FCaixaMensagem() { return TFCaixaMensagem::instance("FCaixaMensagem"); }

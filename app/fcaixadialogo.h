// The shared question box behind PerguntaConfirmacao: one instance for the whole run. Buttons
// and icons, once made visible by a call, stay visible in every later call.
#pragma once

#include "data/appinstance.h"

#include <QDialog>

class QLabel;
class QPushButton;

class TFCaixaDialogo : public QDialog, public AppInstance<TFCaixaDialogo> {
    Q_OBJECT
public:
    explicit TFCaixaDialogo(QWidget* parent = nullptr);

    // buttons: bit 1 Sim, 2 Não, 8 Fechar (4, an OK button, shows nothing). kind 3 confirmation,
    // 1 error, any other keeps caption and icons. The default button changes nothing: Enter
    // always answers Sim. Returns 6 Sim, 7 Não, 2 Esc or Fechar.
    int pergunta(const QString& text, quint8 kind, quint16 buttons, quint8 defaultButton);

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool trataTecla(int key);
    void aplicaTipo(quint8 kind);

    QLabel* LTexto;
    QLabel* ICuidado;
    QLabel* IErro;
    QLabel* IConfirmacao;
    QPushButton* BCancelar;
    QPushButton* BSim;
    QPushButton* BNao;
};

inline TFCaixaDialogo& FCaixaDialogo() { return TFCaixaDialogo::instance("FCaixaDialogo"); }

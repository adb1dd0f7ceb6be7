// The program's application object: an error that escapes a form's handler reaches the main
// window's handler and becomes a message, instead of ending the program. Qt's own texts
// (standard buttons, file dialogs) speak Portuguese.
#pragma once

#include <QApplication>

class Aplicacao : public QApplication {
public:
    Aplicacao(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

class QTranslator;

// Installs Qt's Brazilian Portuguese translations into the running application (which owns
// them); null when they are not installed on the machine (Qt's texts then stay in English).
QTranslator* instalaTraducoesQt();

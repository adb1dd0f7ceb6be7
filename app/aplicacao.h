// The program's application object: an error that escapes a form's handler reaches the main
// window's handler and becomes a message, instead of ending the program.
#pragma once

#include <QApplication>

class Aplicacao : public QApplication {
public:
    Aplicacao(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

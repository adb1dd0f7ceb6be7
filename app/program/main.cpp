// Dazuziv Ezirozired: the program has no command line; its folders come from its own path.
#include "app/aplicacao.h"
#include "app/program/creationorder.h"
#include "app/programstart.h"
#include "app/shareddialogs.h"
#include "app/shutdownsignals.h"
#include "app/widgetmessagebox.h"
#include "ui/cursorfeedback.h"

int main(int argc, char** argv)
{
    ShutdownSignals::bloqueia();
    Aplicacao app(argc, argv);
    ShutdownSignals sinais;
    // Every loop ends, a modal one of the start-up too; the objects are then freed in order.
    QObject::connect(&sinais, &ShutdownSignals::chegou, &app, [] { QCoreApplication::exit(0); });
    CursorFeedback feedback;
    WidgetMessageBox messageBox;
    SharedDialogs dialogs;
    registraFormsDosModulos();
    ProgramStart program(creationOrder());
    if (!program.start() || sinais.recebido())
        return 0;
    return program.exec();
}

#include "app/aplicacao.h"

#include "app/fprincipal.h"

bool Aplicacao::notify(QObject* receiver, QEvent* event)
{
    bool tratado = false;
    TfPrincipal::ExecutaProtegido([&] { tratado = QApplication::notify(receiver, event); });
    return tratado;
}

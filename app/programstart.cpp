#include "app/programstart.h"

#include "app/fprincipal.h"
#include "app/ftelaabert.h"
#include "app/singleinstance.h"
#include "core/inifile.h"
#include "core/paths.h"
#include "data/systemmessagebox.h"

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <cstdio>

ProgramStart::ProgramStart(std::vector<Entry> creationOrder, const QString& lockFolder)
    : m_order(std::move(creationOrder))
    , m_instance(std::make_unique<SingleInstance>(QStringLiteral("Vururidavo"), lockFolder))
{
}

ProgramStart::~ProgramStart()
{
    TfTelaAbert::libera();
    while (!m_objects.empty())
        m_objects.pop_back();
}

bool ProgramStart::start()
{
    const IniFile endereco(Paths::underExec(QStringLiteral("Endereco.ini")));
    const bool testaInstancia = endereco.readString(QStringLiteral("MenuPrincipal"), QStringLiteral("AbrirVururidavo"))
                                == QLatin1String("0");
    // Every running program holds the lock, so that one started with the test finds it.
    const bool outraAtiva = m_instance->outraInstanciaAtiva();
    if (testaInstancia && outraAtiva) {
        MensagemSistema(SystemMessageBox::Icon::None, QString(), QStringLiteral("Já existe um Ravo em execução."));
        return false;
    }

    auto* splash = new TfTelaAbert;
    splash->show();
    splash->repaint();
    QApplication::processEvents();
    QApplication::setApplicationDisplayName(QString());

    m_objects.reserve(m_order.size());
    for (const Entry& entry : m_order) {
        QObject* object = entry.create();
        object->setObjectName(QLatin1String(entry.instanceName));
        m_objects.emplace_back(object);
    }
    return true;
}

int ProgramStart::exec()
{
    if (!TfPrincipal::exists())
        return 1;
    fPrincipal().showMaximized();
    if (qEnvironmentVariableIsSet("DAZUZIV_SAIR_AO_MOSTRAR")) {
        // The start-up benchmark: say the window is up, once the loop has painted it, and end.
        QTimer::singleShot(0, qApp, [] {
            std::fputs("janela principal mostrada\n", stdout);
            std::fflush(stdout);
            // exit(), not quit(): quit() would close the window, and closing asks the user first.
            QCoreApplication::exit(0);
        });
        return QApplication::exec();
    }
    QTimer::singleShot(0, &fPrincipal(), &TfPrincipal::entradaInicial);
    return QApplication::exec();
}

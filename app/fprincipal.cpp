#include "app/fprincipal.h"

#include "app/formssistema.h"
#include "app/ftelaabert.h"
#include "data/dmcon.h"
#include "data/systemmessagebox.h"

#include <QApplication>
#include <QCursor>

TfPrincipal::TfPrincipal(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("fPrincipal"));
    setWindowTitle(QStringLiteral("ERP - Dazuziv Ezirozired"));
    resize(1024, 700);
    registraFormsSistema(m_formularios, []() -> SqlConnection& { return dmCon().conexao(); });
}

void TfPrincipal::abreFormulario(const QString& classe, const QString& titulo, const QString& codigoMenu, int modulo)
{
    AbreFormPorNome(m_formularios, classe, titulo, QStringLiteral("USU_PERFIS"), codigoMenu, modulo);
}

void TfPrincipal::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_mostrado)
        return;
    m_mostrado = true;
    FormShow();
}

void TfPrincipal::FormShow()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool conectado = TdmCon::exists() && dmCon().lConectado();
    TfTelaAbert::libera();
    QApplication::restoreOverrideCursor();
    if (conectado)
        return;
    // The database's own reason tells the support what to look at (path, server, password).
    QString texto = QStringLiteral("Conexão com o banco de dados não encontrada. Verifique sua rede ou procure o "
                                   "responsável pela TI.");
    if (TdmCon::exists() && !dmCon().ultimoErroConexao().isEmpty())
        texto += QLatin1Char('\n') + dmCon().ultimoErroConexao();
    MensagemSistema(SystemMessageBox::Icon::Error, QStringLiteral("Conexão"), texto);
    m_encerrando = true;
    // Queued, so it also ends a message loop that starts only after this first showing.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

#include "app/fprincipal.h"

#include "app/flogin.h"
#include "app/formssistema.h"
#include "app/ftelaabert.h"
#include "data/dmcon.h"
#include "data/primeirainstalacao.h"
#include "data/systemmessagebox.h"

#include <QApplication>
#include <QCursor>
#include <QInputDialog>
#include <QMenuBar>
#include <memory>

TfPrincipal::TfPrincipal(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("fPrincipal"));
    setWindowTitle(QStringLiteral("ERP - Dazuziv Ezirozired"));
    resize(1024, 700);
    registraFormsSistema(m_formularios, []() -> SqlConnection& { return dmCon().conexao(); });
    QAction* login = menuBar()->addAction(QStringLiteral("Login"));
    login->setObjectName(QStringLiteral("Login"));
    login->setShortcut(Qt::Key_F12);
    connect(login, &QAction::triggered, this, &TfPrincipal::AbreLogin);
}

void TfPrincipal::entradaInicial()
{
    if (!TdmCon::exists() || !dmCon().lConectado())
        return;
    try {
        if (precisaPrimeiraInstalacao(dmCon().conexao())) {
            QString senha = qEnvironmentVariable(kVariavelSenhaAdmin);
            qunsetenv(kVariavelSenhaAdmin);  // no child program inherits it
            while (senha.isEmpty()) {
                bool ok = false;
                senha = QInputDialog::getText(this, QStringLiteral("Primeira instalação"),
                                              QStringLiteral("Senha do administrador ZENTRAVOLO (6 a 10 caracteres):"),
                                              QLineEdit::Password, QString(), &ok);
                if (!ok)
                    return;
                const QString confirma = QInputDialog::getText(this, QStringLiteral("Primeira instalação"),
                                                               QStringLiteral("Confirme a senha:"), QLineEdit::Password,
                                                               QString(), &ok);
                if (!ok)
                    return;
                QString recusa = confirma != senha ? QStringLiteral("As senhas digitadas não conferem.")
                                                   : recusaSenhaAdmin(senha);
                if (!recusa.isEmpty()) {
                    MensagemSistema(SystemMessageBox::Icon::Warning, QStringLiteral("Primeira instalação"), recusa);
                    senha.clear();
                }
            }
            if (const QString erro = criaPrimeiraInstalacao(dmCon().conexao(), senha); !erro.isEmpty()) {
                MensagemSistema(SystemMessageBox::Icon::Error, QStringLiteral("Primeira instalação"), erro);
                return;
            }
        }
    } catch (const std::exception& e) {
        MensagemSistema(SystemMessageBox::Icon::Error, QStringLiteral("Primeira instalação"), QString::fromUtf8(e.what()));
        return;
    }
    AbreLogin();
}

void TfPrincipal::AbreLogin()
{
    if (!TdmCon::exists())
        return;
    auto fLogin = std::make_unique<TfLogin>(dmCon().conexao(), this);
    fLogin->exec();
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

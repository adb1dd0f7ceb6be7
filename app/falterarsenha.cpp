#include "app/falterarsenha.h"

#include "core/dialogs.h"
#include "data/modules/dma.h"
#include "data/senhasusuarios.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLineEdit* senha(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setEchoMode(QLineEdit::Password);
    e->setMaxLength(10);
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const int pos = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(pos);
    });
    return e;
}

constexpr int kMinimo = 6;

}  // namespace

TfAlterarSenha::TfAlterarSenha(SqlConnection& con, QWidget* parent) : QDialog(parent), m_con(con)
{
    setObjectName(QStringLiteral("fAlterarSenha"));
    setWindowTitle(QStringLiteral("Dazuziv Ezirozired - Alteração de Senha"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* form = new QFormLayout(this);
    form->addRow(new QLabel(QStringLiteral("Entre com Login de Acesso"), this));
    edtUsuario = new QLineEdit(this);
    edtUsuario->setObjectName(QStringLiteral("edtUsuario"));
    edtUsuario->setReadOnly(true);
    edtUsuario->setFocusPolicy(Qt::NoFocus);
    form->addRow(QStringLiteral("Usuário: *"), edtUsuario);
    edtSenhaAtual = senha(this, "edtSenhaAtual");
    form->addRow(QStringLiteral("Senha Atual: *"), edtSenhaAtual);
    edtSenhaNova = senha(this, "edtSenhaNova");
    form->addRow(QStringLiteral("Senha Nova: *"), edtSenhaNova);
    edtConfirmacao = senha(this, "edtConfirmacao");
    form->addRow(QStringLiteral("Confirmação da Nova Senha: *"), edtConfirmacao);
    auto* buttons = new QHBoxLayout;
    btnConfirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnConfirmar->setAutoDefault(false);
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    btnFechar->setAutoDefault(false);
    buttons->addWidget(btnConfirmar);
    buttons->addWidget(btnFechar);
    form->addRow(buttons);
    connect(btnConfirmar, &QPushButton::clicked, this, &TfAlterarSenha::btnConfirmarClick);
    connect(btnFechar, &QPushButton::clicked, this, &TfAlterarSenha::fecha);
    connect(edtSenhaAtual, &QLineEdit::returnPressed, this, &TfAlterarSenha::edtSenhaAtualEnter);
    connect(edtSenhaNova, &QLineEdit::returnPressed, this, &TfAlterarSenha::edtSenhaNovaEnter);
    connect(edtConfirmacao, &QLineEdit::returnPressed, this, &TfAlterarSenha::edtConfirmacaoEnter);
}

void TfAlterarSenha::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (Tdma::exists())
        edtUsuario->setText(dma().sessao().user.value(QStringLiteral("USU_APELIDO")).toString());
    edtSenhaAtual->setFocus();
}

void TfAlterarSenha::closeEvent(QCloseEvent* event)
{
    if (!m_fechando)
        event->ignore();
}

void TfAlterarSenha::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        fecha();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

void TfAlterarSenha::fecha()
{
    m_fechando = true;
    reject();
    m_fechando = false;
}

bool TfAlterarSenha::senhaAtualConfere()
{
    const int usuario = Tdma::exists() ? dma().sessao().usuario : 0;
    PasswordAttempts& tentativas = dma().tentativasSenha();
    guardaTentativasNoBanco(tentativas, m_con);  // the count every workstation sees
    if (const qint64 espera = tentativas.waitFor(usuario); espera > 0) {
        MostraMensagem(QStringLiteral("Senha incorreta repetidas vezes. Aguarde %1 segundo(s) e tente novamente.")
                           .arg((espera + 999) / 1000));
        edtSenhaAtual->setFocus();
        return false;
    }
    if (usuario != 0 && conferirSenhaUsuario(m_con, usuario, edtSenhaAtual->text()) == SenhaConferida::Confere) {
        tentativas.succeeded(usuario);
        return true;
    }
    tentativas.failed(usuario);
    MostraMensagem(QStringLiteral("Senha atual incorreta"));
    edtSenhaAtual->clear();
    edtSenhaAtual->setFocus();
    return false;
}

void TfAlterarSenha::edtSenhaAtualEnter()
{
    if (edtSenhaAtual->text().isEmpty()) {
        MostraMensagem(QStringLiteral("Senha atual não informada"));
        return;
    }
    if (senhaAtualConfere())
        edtSenhaNova->setFocus();
}

void TfAlterarSenha::edtSenhaNovaEnter()
{
    if (edtSenhaNova->text().isEmpty()) {
        MostraMensagem(QStringLiteral("Senha nova não informada"));
        return;
    }
    if (edtSenhaNova->text().size() < kMinimo) {
        MostraMensagem(QStringLiteral("Digite no mínimo 6(seis) letras para a nova senha"));
        edtSenhaNova->clear();
        edtSenhaNova->setFocus();
        return;
    }
    edtConfirmacao->setFocus();
}

void TfAlterarSenha::edtConfirmacaoEnter()
{
    if (edtConfirmacao->text().isEmpty()) {
        MostraMensagem(QStringLiteral("Senha de confirmação não informada."));
        return;
    }
    if (edtConfirmacao->text().size() >= kMinimo) {
        btnConfirmarClick();
        return;
    }
    MostraMensagem(QStringLiteral("Digite no mínimo 6(seis) letras para a nova senha."));
    edtConfirmacao->clear();
    edtConfirmacao->setFocus();
}

void TfAlterarSenha::btnConfirmarClick()
{
    dma().lResposta = false;
    auto refuse = [](const QString& text, QLineEdit* focus) {
        MostraMensagem(text);
        focus->setFocus();
    };
    if (edtSenhaAtual->text().isEmpty())
        return refuse(QStringLiteral("Senha atual não informada"), edtSenhaAtual);
    if (!senhaAtualConfere())
        return;
    if (edtSenhaNova->text().isEmpty())
        return refuse(QStringLiteral("Senha nova não informada"), edtSenhaNova);
    if (edtSenhaNova->text().size() < kMinimo)
        return refuse(QStringLiteral("Digite no mínimo 6(seis) letras para a nova senha."), edtSenhaNova);
    if (edtConfirmacao->text().isEmpty())
        return refuse(QStringLiteral("Senha de confirmação não informada."), edtConfirmacao);
    if (edtConfirmacao->text().size() < kMinimo)
        return refuse(QStringLiteral("Digite no mínimo 6(seis) letras para a senha de confirma."), edtConfirmacao);
    if (edtSenhaNova->text() != edtConfirmacao->text())
        return refuse(QStringLiteral("Nova senha está diferente da senha de confirmação."), edtConfirmacao);
    if (!AtualizaSenhasUsuarios(m_con, dma().sessao().usuario, edtSenhaNova->text(), QStringLiteral("I")))
        return;  // that routine told why; what was typed stays
    MostraMensagem(QStringLiteral("Senha Alterada com sucesso."));
    fecha();
}

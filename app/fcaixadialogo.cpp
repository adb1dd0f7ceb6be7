#include "app/fcaixadialogo.h"

#include "app/dialogparts.h"
#include "core/dialogs.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr quint8 kErro = 1;
constexpr quint8 kConfirmacao = 3;
constexpr quint16 kBotaoSim = 1;
constexpr quint16 kBotaoNao = 2;
constexpr quint16 kBotaoFechar = 8;
}

TFCaixaDialogo::TFCaixaDialogo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FCaixaDialogo"));
    setWindowTitle(QStringLiteral("[ Diálogo ]"));
    setFixedSize(414, 304);
    setModal(true);
    DialogParts::pintaFace(this);

    const int iconX = (width() - 110) / 2;
    ICuidado = DialogParts::icone(this, "ICuidado", DialogParts::Icone::Cuidado, iconX, 12);
    IErro = DialogParts::icone(this, "IErro", DialogParts::Icone::Erro, iconX, 12);
    IConfirmacao = DialogParts::icone(this, "IConfirmacao", DialogParts::Icone::Confirmacao, iconX, 12);
    ICuidado->hide();
    IErro->hide();
    IConfirmacao->hide();

    LTexto = DialogParts::texto(this, QStringLiteral("Calibri"), 19);
    LTexto->setGeometry(8, 126, width() - 16, 112);

    QWidget* footer = DialogParts::rodape(this, 58);
    BCancelar = DialogParts::botao(footer, "BCancelar", QStringLiteral("&Fechar"));
    BSim = DialogParts::botao(footer, "BSim", QStringLiteral("&Sim"));
    BNao = DialogParts::botao(footer, "BNao", QStringLiteral("&Não"));
    int x = (width() - 3 * 95 - 2 * 8) / 2;
    for (QPushButton* button : {BCancelar, BSim, BNao}) {
        button->setGeometry(x, 12, 95, 34);
        button->hide();
        button->installEventFilter(this);  // the box sees Enter and Esc before its buttons
        x += 95 + 8;
    }
    connect(BSim, &QPushButton::clicked, this, [this] { done(MsgAnswer::Sim); });
    connect(BNao, &QPushButton::clicked, this, [this] { done(MsgAnswer::Nao); });
    connect(BCancelar, &QPushButton::clicked, this, [this] { done(MsgAnswer::Cancelado); });
}

int TFCaixaDialogo::pergunta(const QString& text, quint8 kind, quint16 buttons, quint8 /*defaultButton*/)
{
    if (buttons & kBotaoSim)
        BSim->show();
    if (buttons & kBotaoNao)
        BNao->show();
    if (buttons & kBotaoFechar)
        BCancelar->show();
    aplicaTipo(kind);
    LTexto->setText(text);
    setFocus();
    return exec();
}

void TFCaixaDialogo::aplicaTipo(quint8 kind)
{
    // Icons are only ever made visible; the one this call names comes to the front.
    if (kind == kConfirmacao) {
        IConfirmacao->show();
        IConfirmacao->raise();
        setWindowTitle(QStringLiteral("Dazuziv Ezirozired - Confirmação"));
    } else if (kind == kErro) {
        IErro->show();
        IErro->raise();
        setWindowTitle(QStringLiteral("Dazuziv Ezirozired - Erro"));
    }
}

void TFCaixaDialogo::reject()
{
    done(MsgAnswer::Cancelado);  // closed by the window manager counts as Esc
}

bool TFCaixaDialogo::trataTecla(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        done(MsgAnswer::Sim);  // whatever the default button, and also when Sim is hidden
        return true;
    case Qt::Key_Escape:
        done(MsgAnswer::Cancelado);
        return true;
    default:
        return false;
    }
}

void TFCaixaDialogo::keyPressEvent(QKeyEvent* event)
{
    if (!trataTecla(event->key()))
        QDialog::keyPressEvent(event);
}

bool TFCaixaDialogo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && trataTecla(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

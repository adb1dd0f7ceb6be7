#include "app/fcaixamensagem.h"

#include "app/dialogparts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr quint8 kErro = 1;
constexpr quint8 kInformacao = 2;
}

TFCaixaMensagem::TFCaixaMensagem(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowContextHelpButtonHint)
{
    setObjectName(QStringLiteral("FCaixaMensagem"));
    setWindowTitle(QStringLiteral("Dazuziv Ezirozired - Mensagem"));
    setFixedSize(415, 259);
    setModal(true);
    DialogParts::pintaFace(this);

    // The caution icon lies lowest, so the error and information icons cover it when shown.
    ICuidado = DialogParts::icone(this, "ICuidado", DialogParts::Icone::Cuidado, 16, 40);
    IErro = DialogParts::icone(this, "IErro", DialogParts::Icone::Erro, 16, 40);
    IInfo = DialogParts::icone(this, "IInfo", DialogParts::Icone::Informacao, 16, 40);

    LTexto = DialogParts::texto(this, QStringLiteral("Tahoma"), 13);
    LTexto->setGeometry(142, 14, 257, 161);

    QWidget* footer = DialogParts::rodape(this, 58);
    BOk = DialogParts::botao(footer, "BOk", QStringLiteral("Ok"));
    BOk->setGeometry((width() - 95) / 2, 12, 95, 34);
    BOk->setDefault(true);
    connect(BOk, &QPushButton::clicked, this, [this] { done(1); });
}

void TFCaixaMensagem::mostra(const QString& text, quint8 kind)
{
    aplicaTipo(kind);
    LTexto->setText(text);
    BOk->setFocus();
    exec();
}

void TFCaixaMensagem::aplicaTipo(quint8 kind)
{
    if (kind == kInformacao) {
        IErro->hide();
        IInfo->show();
        setWindowTitle(QStringLiteral("Dazuziv Ezirozired - Informação"));
    } else if (kind == kErro) {
        IInfo->hide();
        IErro->show();
        setWindowTitle(QStringLiteral("Dazuziv Ezirozired - Erro"));
    }
}

void TFCaixaMensagem::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();  // only OK or Enter close the box
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        BOk->click();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

#include "app/shareddialogs.h"

#include "app/fcaixadialogo.h"
#include "app/fcaixamensagem.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

SharedDialogs::SharedDialogs()
{
    installDialogService(this);
}

SharedDialogs::~SharedDialogs()
{
    if (&dialogService() == this)
        installDialogService(nullptr);
}

void SharedDialogs::mostraMensagem(const QString& text, quint8 kind)
{
    if (TFCaixaMensagem::exists()) {
        FCaixaMensagem().mostra(text, kind);
        return;
    }
    QMessageBox::information(nullptr, QStringLiteral("Dazuziv Ezirozired - Mensagem"), text);
}

int SharedDialogs::perguntaConfirmacao(const QString& text, quint8 kind, quint16 buttons, quint8 defaultButton)
{
    if (TFCaixaDialogo::exists())
        return FCaixaDialogo().pergunta(text, kind, buttons, defaultButton);
    const auto answer = QMessageBox::question(nullptr, QStringLiteral("Dazuziv Ezirozired - Confirmação"), text);
    return answer == QMessageBox::Yes ? MsgAnswer::Sim : MsgAnswer::Nao;
}

std::optional<QString> SharedDialogs::pedeTexto(const QString& titulo, const QString& prompt, const QString& proposta)
{
    QInputDialog caixa(QApplication::activeWindow());
    caixa.setObjectName(QStringLiteral("fPedeTexto"));
    caixa.setWindowTitle(titulo);
    caixa.setLabelText(prompt);
    caixa.setTextValue(proposta);
    // The program's own words, whether or not Qt's translations are installed.
    caixa.setOkButtonText(QStringLiteral("OK"));
    caixa.setCancelButtonText(QStringLiteral("Cancelar"));
    if (caixa.exec() != QDialog::Accepted)
        return std::nullopt;
    return caixa.textValue();
}

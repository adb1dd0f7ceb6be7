// The day's notifications of the hosted notification database, read at the first showing of the
// main window. The account comes from the settings ([RAVO] of Endereco.ini); the opening waits a
// few seconds at most, and any failure gives no notification, without a message.
#pragma once

#include "data/fb/attachment.h"
#include "platform/gui/notifier.h"

#include <QList>
#include <QString>

struct NotificacaoDia {
    QString titulo;  // NFI_TITULO
    QString texto;   // NFI_TEXTONOTICIA
};

inline constexpr int kPrazoNotificacoesSegundos = 3;

// Today's rows, newest first; empty when the database is not named, cannot be reached or fails.
QList<NotificacaoDia> lerNotificacoesDia(ConnectionParams params, int prazoSegundos = kPrazoNotificacoesSegundos);
// The one desktop notification of the day: the newest title, then a "\r" and the text of every
// later row. `nome` is the notification's name ("0" to "7").
Notificacao notificacaoDoDia(const QList<NotificacaoDia>& dia, const QString& nome);

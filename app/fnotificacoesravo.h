// The notifications register: the title and text of a day's notification, its date, time and
// author, kept on the main database (table NOTIFICACOESRAVO).
#pragma once

#include "app/fmodelo.h"

#include <QDateTime>
#include <functional>

class RegistrosDeclarados;

class TfNotificacoesRavo : public TfModelo {
    Q_OBJECT
public:
    // `registros` holds the "Nfin" register (the basic module); `agora`: the program's clock (the
    // server's date and time).
    TfNotificacoesRavo(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent = nullptr,
                       std::function<QDateTime()> agora = [] { return QDateTime::currentDateTime(); });

    // A new notification starts with today's date, the time and the logged user as its author.
    void btnAdicionarClick() override;

private:
    std::function<QDateTime()> m_agora;
};

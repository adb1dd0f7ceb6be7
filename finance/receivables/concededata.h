// Granting an overdue customer a new payment date, without the window: the customer's open
// overdue titles, the re-grant release (right 379), and the grant of one title, of all of them or
// its clearing, through Tdmr.qrConceder_data in one transaction.
#pragma once

#include "core/currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

class Tdmr;
class SqlConnection;

struct TituloConcedido {
    int numero = 0;
    QString documento;
    int loja = 0;
    QString situacao;
    QDate lancamento;
    Currency valorPago;
    QDate vencimento;
    QDate pagamento;
    QDate concedida;
    QString observacoes;
};

class ServicoConcedeData {
public:
    using Supervisor = std::function<bool(int perfil)>;
    ServicoConcedeData(Tdmr& dm, SqlConnection& con, Supervisor supervisor = {});

    // The customer's name; empty, with the message, when the code is empty, not a number or unknown.
    QString cliente(const QString& codigo) const;
    // The customer's open titles due before the server date, by due date.
    QList<TituloConcedido> vencidos(int cliente) const;
    // A title already granted and open needs right 379 or a supervisor.
    bool liberaReconcessao(const QList<TituloConcedido>& titulos);
    // "P" the title given, "T" all open titles of the customer due up to today, "L" clears the
    // title's date. Asks "Confirma Registro ?"; true when recorded.
    bool concede(QChar tipo, int cliente, int numero, const QDate& data, const QString& observacao);

private:
    Tdmr& m_dm;
    SqlConnection& m_con;
    Supervisor m_supervisor;
};

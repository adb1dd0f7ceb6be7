// Settling, cancelling or returning a customer's selected open titles in one authorised step,
// without the window: the list with days late and interest counted from the server's date, the
// totals of all and of the selected, and LIQDOC_SEL once per selected title in one transaction.
#pragma once

#include "core/currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class Tdmr;
class SqlConnection;

// The customer's name; empty when there is none.
QString nomeClienteReceber(SqlConnection& con, int cliente);

struct DocumentoSelecionado {
    int numero = 0;
    QString documento;
    QString forma;
    int venda = 0;
    int loja = 0;
    QDate lancamento;
    QDate vencimento;
    int diasAtraso = 0;
    Currency valor;
    Currency juros;
    Currency pagar;
    QString cartao;
    QString observacoes;
    bool selecionado = true;
    bool carne = false;
};

struct TotaisDocumentos {
    Currency valor, juros, valorSelecionados, jurosSelecionados;
};

struct OperacaoDocumentos {
    QString cliente;   // the codes as typed: empty or not a number goes as none
    QString loja;
    QString forma;
    QString cobrador;
    QDate pagamento;
    QString situacao;  // "L", "C" or "D"
};

class ServicoDocumentosSelecionados {
public:
    using Supervisor = std::function<bool(int perfil)>;
    ServicoDocumentosSelecionados(Tdmr& dm, SqlConnection& con, Supervisor supervisor = {});

    QString nomeCliente(int cliente) const { return nomeClienteReceber(m_con, cliente); }
    // The customer's open titles, by launch date and document; optionally due between two dates.
    // "Nenhum registro a ser listado!!" when there is none.
    QList<DocumentoSelecionado> carrega(int cliente, std::optional<std::pair<QDate, QDate>> vencimento = {}) const;
    static TotaisDocumentos totais(const QList<DocumentoSelecionado>& documentos);
    // "1 - LIQUIDAR", "2 - CANCELAR", "3 - DEVOLVER" by their index.
    static QString situacaoDoItem(int indice);
    // Right 113 from a supervisor, "Confirma ?", then every selected title or none.
    bool executa(const QList<DocumentoSelecionado>& documentos, const OperacaoDocumentos& op);

private:
    Tdmr& m_dm;
    SqlConnection& m_con;
    Supervisor m_supervisor;
};

// What the header of the receivables form does to one title (Tdmr.cdsRece), without the window:
// adding, changing (reopening a title that is not open), saving with the change's log row,
// undoing, cancelling, the interest status and duplicating. Messages go through MostraMensagem;
// a supervisor is asked through `supervisor`, which the form leaves to the password dialog.
#pragma once

#include "core/currency.h"

#include <QDate>
#include <QString>
#include <functional>

class Tdmr;
class SqlConnection;
class PassosTransacao;

class ServicoReceber {
public:
    // Asks a supervisor for right `perfil`; true when one authorised (iUsuarioAutorizou set).
    using Supervisor = std::function<bool(int perfil)>;
    ServicoReceber(Tdmr& dm, SqlConnection& con, Supervisor supervisor = {});

    // "I" while adding, "A" while changing, empty otherwise.
    const QString& modo() const { return m_modo; }

    void adicionar();
    // False when no title is loaded or a right was refused; true leaves the title in edit, open.
    bool alterar();
    // Checks, posts and applies; a failed apply drops the pending changes. True when saved.
    bool gravar();
    void desfazer();
    // F8: right 51; a settled title is refused ("Documento está Liquidado"): reverse it first.
    bool cancelar();
    // The interest status: only N, S, I or R, then right 52 and a log row.
    bool alterarStatus(const QString& status);
    // F3, the confirmation already given: a new open title copied from the loaded one.
    bool duplicar();

    // F2, the answers given: `parcelas` further titles from the loaded one, numbered from
    // `parcelaInicial` (1 and 2 when not numbers), due month by month from `primeiroVencimento`,
    // all in one transaction.
    bool gerarParcelas(const QString& parcelas, const QString& parcelaInicial, const QDate& primeiroVencimento);

    // "&Baixar": the loaded open title in edit as settled today (right 52 or a supervisor).
    bool baixar();
    // "Gra&var" of the settlement page: the treasury or bank movement, the accounting entries
    // when the store posts them (parameter 242), the log row and the title, in one transaction.
    bool gravarBaixa();
    // "Estornar Título": right 51 always asked; the title back to open, its movement and its
    // "RC" accounting entries gone, in one transaction.
    bool estornarTitulo();
    // "Estornar Lote", the batch number already typed: its movements deleted, its titles open.
    bool estornarLote(int lote);
    // "Sel. Cobr. Terceiros": every open title of the loaded title's customer marked (Sim) or
    // unmarked for collection by others, in one transaction.
    bool marcaCobrancaTerceiros();

    static bool statusValido(const QString& status);
    // The movement history: "REF: " + document + "-" + the customer's name cut at `corte`.
    static QString historicoMovimento(const QString& documento, const QString& cliente, int corte = 29);

private:
    bool aplica();
    bool registraLog(int operacao, const QString& documento, Currency valor, const QString& texto);
    int usuarioLogado() const;
    // The title in edit, closed today with the letter given (cancelled or settled).
    void fechaHoje(const QString& situacao);
    // The log row of `acao`, the title posted and applied, then commit or roll back whole.
    bool concluiTitulo(PassosTransacao& passos, const QString& acao);
    bool excluiLancamentos(PassosTransacao& passos, const QString& chave);

    Tdmr& m_dm;
    SqlConnection& m_con;
    Supervisor m_supervisor;
    QString m_modo;
    Currency m_valorOrig;
    QDate m_vencOrig;
    int m_clienteOrig = 0;
};

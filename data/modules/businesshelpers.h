// Database operations that forms of several subsystems share: prices of similar products, cash
// movements, bulk settlement of receivables, commission postings, copies of production inputs,
// print confirmations, closed periods and the lot check of a purchase. Every value is bound;
// each operation's rows are written in one transaction and undone on failure.
#pragma once

#include "core/currency.h"

#include <QDate>
#include <QString>
#include <array>

class Dataset;
class LoginSession;
class SqlConnection;

// Outcome of the helpers that report through a flag: ok, or the database's message.
struct ResultadoBD {
    bool ok = true;
    QString erro;
    explicit operator bool() const { return ok; }
};

struct PrecosEstoque {
    std::array<Currency, 4> preco;
    std::array<Currency, 4> precoPromocional;
    std::array<Currency, 2> desconto;
    QDate inicioPromocao;  // an invalid date, or the zero date 30/12/1899, writes null
    QDate fimPromocao;
};

// The stock rows of the product's similar products, in the stores whose parameter 306 is "N",
// take these prices; in the caller's open transaction when there is one.
ResultadoBD AtualizaPrecosEstoque(SqlConnection& con, const QString& produto, const PrecosEstoque& precos);
// The purchase and cost prices of every similar product of the product.
ResultadoBD AtualizaPrecosCompraProduto(SqlConnection& con, const QString& produto, Currency compra,
                                        Currency compraFiscal, Currency custoFiscal, Currency custo);

struct MovimentoCaixa {
    int numero = 0;
    int venda = 0;
    int loja = 0;
    int usuario = 0;
    int formaPagamento = 0;
    QString documento;
    QString historico;
    QString tipo;
    QString tipoDocumento;
    Currency valorDocumento;
    Currency valorPago;
};
// One cash movement dated the database's current date and time.
ResultadoBD InsereMovimentoCaixa(SqlConnection& con, const MovimentoCaixa& movimento);

// The right that lets a user settle receivables in bulk.
constexpr int kDireitoLiquidacaoLote = 155;
// Settles the open receivables of the store and payment form whose due date ("V") or launch
// date (any other kind) lies in the period. It refuses a user without the right and writes the
// settlement to the activity log in the same transaction. Messages: "USUÁRIO sem acesso", a code
// that is not a number, or "ATENÇÃO: Transação cancelada." with the database's message. Returns
// how many titles it settled, -1 when it refused or failed.
int LiquidaReceberPeriodo(SqlConnection& con, const LoginSession& sessao, const QString& loja,
                          const QString& formaPagamento, const QDate& de, const QDate& ate, const QDate& pagamento,
                          const QString& tipoData);

// A credit on the employee's current account and, for a cost centre of 1 or more, its cost-centre
// item; codes given as typed. False after the message when the texts are not numbers or the
// database refused ("ATENÇÃO: transações não efetivadas no banco de dados.").
bool GerarItensCentroCustos(SqlConnection& con, int usuarioLogado, const QString& funcionario, const QString& centro,
                            const QString& loja, const QString& lote, const QString& historico, const QString& data,
                            Currency valor);

// The new input's code; 0 after the database's message.
int DuplicaInsumo(SqlConnection& con, int insumo, int usuario);

// Marks a document printed ("V" sales document, "R" delivery manifest). Printing never stops on
// it: a failure is written to Logs/ConfirmaImpressao_<date>.log.
void ConfirmaImpressao(SqlConnection& con, const QString& tipo, int numero);

// True after "Período Já Encerrardo" when the store's month (yyyymm) is closed.
bool PeriodoEncerrado(SqlConnection& con, int loja, int anoMes);

// Every lot-controlled item without a lot number needs a lot of its product in the purchase's lot
// list: one message "Lote não informado no produto: <description>" per item that lacks it.
bool VerificaLotesItensCompra(Dataset& cdsItco, Dataset& cdsLote);

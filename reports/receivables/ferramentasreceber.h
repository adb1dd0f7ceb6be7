// The services behind the receivable tools: each checks the user's right and its input, runs its
// statement or procedure in one transaction and returns how many titles it changed (0 is a
// result), or -1 after its message when it refused or the database failed (nothing written).
#pragma once

#include <QDate>
#include <QString>

class LoginSession;
class SqlConnection;
class Tdmr;

// Payment-form change and card data of a sale.
constexpr int kDireitoFerramentasReceber = 48;
// The card summary and voucher numbers written from the cash register.
constexpr int kDireitoNumerosCartao = 155;

// Which date of a title the bulk settlement's period applies to.
enum class DataLiquidacao { Vencimento, Lancamento };

// Every open title of the store and card payment form in the period gets the payment date.
int LiquidaCartoesPeriodo(SqlConnection& con, const LoginSession& sessao, const QString& loja, const QString& forma,
                          const QDate& de, const QDate& ate, const QDate& pagamento, DataLiquidacao data);

// Moves the open titles of the sale to the payment form.
int AlteraFormaPagamentoVenda(SqlConnection& con, Tdmr& dmr, const LoginSession& sessao, const QString& venda,
                              const QString& forma);

// Writes the card number on the sale's titles of the payment form: 'R' the sale summary (RV),
// 'C' the sale voucher (CV).
int GravaDadosCartaoVenda(SqlConnection& con, Tdmr& dmr, const LoginSession& sessao, const QString& venda,
                          const QString& forma, const QString& numero, QChar tipo);

// The day's sale-summary number on every title of the store and card payment form launched on
// that day, open or settled alike. SoNumero writes the number only; ComUsuario also stamps the
// user and the date and time of the change.
enum class CarimboResumo { SoNumero, ComUsuario };
int GravaResumoCartaoDia(SqlConnection& con, Tdmr& dmr, const LoginSession& sessao, const QString& loja,
                         const QString& forma, const QDate& dia, const QString& numero, CarimboResumo carimbo);

// The sale-voucher number on every title of the sale and card payment form.
int GravaComprovanteCartaoVenda(SqlConnection& con, Tdmr& dmr, const LoginSession& sessao, const QString& venda,
                                const QString& forma, const QString& numero);

// "N títulos alterados" ("1 título alterado"): the count a tool reports.
QString textoTitulosAlterados(int quantidade);

#include "reports/receivables/ferramentasreceber.h"

#include "core/dialogs.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/businesshelpers.h"
#include "data/modules/loginsession.h"
#include "finance/dmr.h"

#include <optional>

namespace ferramentasreceber {

std::optional<int> numeroInteiro(const QString& texto)
{
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    if (!ok || v < -2147483647LL - 1 || v > 2147483647LL)
        return std::nullopt;
    return int(v);
}

bool temDireito(const LoginSession& sessao, int direito)
{
    if (sessao.logged() && sessao.hasRight(direito))
        return true;
    MostraMensagem(QStringLiteral("USUÁRIO sem acesso"));
    return false;
}

// A required field: empty gives the field's message, text that is not a whole number another.
std::optional<int> campoInteiro(const QString& texto, const QString& vazio, const QString& nome)
{
    if (texto.trimmed().isEmpty()) {
        MostraMensagem(vazio);
        return std::nullopt;
    }
    const std::optional<int> v = numeroInteiro(texto);
    if (!v)
        MostraMensagem(nome + QStringLiteral(" deve ser um número inteiro!!!"));
    return v;
}

bool campoPreenchido(const QString& texto, const QString& vazio)
{
    if (!texto.trimmed().isEmpty())
        return true;
    MostraMensagem(vazio);
    return false;
}

// The payment form's summary code, nullopt when the form is not registered.
std::optional<QString> codigoResumo(SqlConnection& con, int forma)
{
    Transaction tx(con.attachment());
    Statement q(tx, QStringLiteral("SELECT COALESCE(FPG_CODIGORES, '') FROM FORMASPAG WHERE FPG_CODIGO = :FORMA"));
    q.bind(QStringLiteral("FORMA"), forma);
    q.execute();
    if (!q.fetch())
        return std::nullopt;
    return q.asString(0).trimmed();
}

bool formaCadastrada(SqlConnection& con, int forma)
{
    if (codigoResumo(con, forma))
        return true;
    MostraMensagem(QStringLiteral("FORMA DE PAGAMENTO não cadastrada!!!"));
    return false;
}

// Cards only (summary code "4"), checked again at Ok: a code typed without Enter was never looked at.
bool formaCartao(SqlConnection& con, int forma, const QString& recusa)
{
    const std::optional<QString> resumo = codigoResumo(con, forma);
    if (!resumo) {
        MostraMensagem(QStringLiteral("FORMA DE PAGAMENTO não cadastrada!!!"));
        return false;
    }
    if (*resumo == QLatin1String("4"))
        return true;
    MostraMensagem(recusa);
    return false;
}

// Looked up with a query of its own: the sales form's shared dataset stays on its sale.
bool vendaExiste(SqlConnection& con, int venda)
{
    Transaction tx(con.attachment());
    Statement q(tx, QStringLiteral("SELECT 1 FROM VENDAS WHERE VEN_NUMERO = :VENDA"));
    q.bind(QStringLiteral("VENDA"), venda);
    q.execute();
    if (q.fetch())
        return true;
    MostraMensagem(QStringLiteral("VENDA não localizada!!!"));
    return false;
}

// The titles this transaction wrote: a procedure reports no row count of its own.
int titulosDaTransacao(Transaction& tx)
{
    Statement q(tx, QStringLiteral(
        "SELECT COUNT(*) FROM CONTASRECEBER WHERE RDB$RECORD_VERSION = CURRENT_TRANSACTION"));
    q.execute();
    q.fetch();
    return q.asInt(0);
}

int executa(SqlConnection& con, const ProcedureQuery& q, const QString& falha)
{
    try {
        Transaction tx(con.attachment());
        q.ExecSQL(tx);
        const int alterados = titulosDaTransacao(tx);
        tx.commit();
        return alterados;
    } catch (const DbError& e) {
        MostraMensagem(falha + QLatin1Char('\n') + e.message());
        return -1;
    }
}

struct VendaForma {
    int venda = 0;
    int forma = 0;
};

// The right, a sale that exists and a registered payment form: what both sale tools ask first.
std::optional<VendaForma> vendaEForma(SqlConnection& con, const LoginSession& sessao, const QString& venda,
                                      const QString& forma)
{
    if (!temDireito(sessao, kDireitoFerramentasReceber))
        return std::nullopt;
    const std::optional<int> numVenda =
        campoInteiro(venda, QStringLiteral("NO. VENDA não informada!!!"), QStringLiteral("Número da venda"));
    if (!numVenda || !vendaExiste(con, *numVenda))
        return std::nullopt;
    const std::optional<int> codForma = campoInteiro(forma, QStringLiteral("FORMA DE PAGAMENTO inválida"),
                                                     QStringLiteral("Código da forma de pagamento"));
    if (!codForma || !formaCadastrada(con, *codForma))
        return std::nullopt;
    return VendaForma{*numVenda, *codForma};
}

const QString kFalhaVenda = QStringLiteral("ATENÇÃO: Transações não efetivadas no banco de dados");

}  // namespace ferramentasreceber

using namespace ferramentasreceber;

int LiquidaCartoesPeriodo(SqlConnection& con, const LoginSession& sessao, const QString& loja, const QString& forma,
                          const QDate& de, const QDate& ate, const QDate& pagamento, DataLiquidacao data)
{
    if (!temDireito(sessao, kDireitoFerramentasReceber))
        return -1;
    const std::optional<int> codLoja = campoInteiro(loja, QStringLiteral("LOJA inválida"), QStringLiteral("Código da loja"));
    if (!codLoja)
        return -1;
    const std::optional<int> codForma = campoInteiro(forma, QStringLiteral("FORMA DE PAGAMENTO inválida"),
                                                     QStringLiteral("Código da forma de pagamento"));
    if (!codForma
        || !formaCartao(con, *codForma,
                        QStringLiteral("ESTA FORMA DE PAGAMENTO NÃO PODE SER\rBAIXADA AUTOMATICAMENTE.")))
        return -1;
    return LiquidaReceberPeriodo(con, sessao, QString::number(*codLoja), QString::number(*codForma), de, ate, pagamento,
                                 data == DataLiquidacao::Vencimento ? QStringLiteral("V") : QStringLiteral("L"));
}

int AlteraFormaPagamentoVenda(SqlConnection& con, Tdmr& dmr, const LoginSession& sessao, const QString& venda,
                              const QString& forma)
{
    const std::optional<VendaForma> vf = vendaEForma(con, sessao, venda, forma);
    if (!vf)
        return -1;
    ProcedureQuery& q = dmr.qrAlt_Forma_Pag();
    q.close();
    q.setParam(QStringLiteral("VEN_NUMERO"), vf->venda);
    q.setParam(QStringLiteral("FPG_CODIGO"), vf->forma);
    q.setParam(QStringLiteral("USU_CODIGO"), sessao.usuario);
    return executa(con, q, kFalhaVenda);
}

int GravaDadosCartaoVenda(SqlConnection& con, Tdmr& dmr, const LoginSession& sessao, const QString& venda,
                          const QString& forma, const QString& numero, QChar tipo)
{
    const std::optional<VendaForma> vf = vendaEForma(con, sessao, venda, forma);
    if (!vf)
        return -1;
    const bool resumo = tipo == QLatin1Char('R');
    if (!campoPreenchido(numero, resumo ? QStringLiteral("RESUMO DE VENDA (rv) não informado!!!")
                                        : QStringLiteral("COMPROVANTE DE VENDA (cv) não informado!!!")))
        return -1;
    ProcedureQuery& q = dmr.qrResumo_Cartao();
    q.close();
    q.setParam(QStringLiteral("VEN_NUMERO"), vf->venda);
    q.setParam(QStringLiteral("REC_RESUMO_CARTAO"), numero);
    q.setParam(QStringLiteral("FPG_CODIGO"), vf->forma);
    q.setParam(QStringLiteral("USU_CODIGO"), sessao.usuario);
    q.setParam(QStringLiteral("TIPO"), resumo ? QStringLiteral("R") : QStringLiteral("C"));
    return executa(con, q, kFalhaVenda);
}

int GravaResumoCartaoDia(SqlConnection& con, Tdmr& dmr, const LoginSession& sessao, const QString& loja,
                         const QString& forma, const QDate& dia, const QString& numero, CarimboResumo carimbo)
{
    const bool comUsuario = carimbo == CarimboResumo::ComUsuario;
    if (!temDireito(sessao, kDireitoNumerosCartao))
        return -1;
    // Each tool keeps the order and wording of its own field messages.
    if (comUsuario && !campoPreenchido(numero, QStringLiteral("RESUMO não inválida")))
        return -1;
    const std::optional<int> codLoja = campoInteiro(loja, QStringLiteral("LOJA inválida"), QStringLiteral("Código da loja"));
    if (!codLoja)
        return -1;
    const std::optional<int> codForma = campoInteiro(forma, QStringLiteral("FORMA DE PAGAMENTO inválida"),
                                                     QStringLiteral("Código da forma de pagamento"));
    if (!codForma)
        return -1;
    if (!comUsuario && !campoPreenchido(numero, QStringLiteral("RESUMO (RV) inválido")))
        return -1;
    if (!dia.isValid()) {
        MostraMensagem(QStringLiteral("DATA inválida"));
        return -1;
    }
    if (!formaCartao(con, *codForma, comUsuario ? QStringLiteral("FORMA DE PAGAMENTO não apropriada para RV!!!")
                                                : QStringLiteral("RV não pode ser habilitado para esta forma de pagamento")))
        return -1;
    // Writes the number only, as the cash register's day summary always has.
    ProcedureQuery soNumero(QStringLiteral("qrRVC"),
                            QStringLiteral("UPDATE CONTASRECEBER REC SET REC.REC_RESUMOCARTAO = :RVC "
                                           "WHERE REC.REC_DATALANC = :REC_DATA AND REC.FPG_CODIGO = :FPG_CODIGO "
                                           "AND REC.LOJ_CODIGO = :LOJ_CODIGO"));
    ProcedureQuery& q = comUsuario ? dmr.qrRVD() : soNumero;
    q.close();
    q.setParam(comUsuario ? QStringLiteral("RV") : QStringLiteral("RVC"), numero);
    q.setParam(comUsuario ? QStringLiteral("DATA") : QStringLiteral("REC_DATA"), dia);
    q.setParam(QStringLiteral("FPG_CODIGO"), *codForma);
    q.setParam(QStringLiteral("LOJ_CODIGO"), *codLoja);
    if (comUsuario)
        q.setParam(QStringLiteral("USU_CODIGO"), sessao.usuario);
    return executa(con, q, comUsuario ? QStringLiteral("TRANSAÇAO não efetivada no banco de dados")
                                      : QStringLiteral("TRANSAÇÃO não efetivada no banco de dados"));
}

int GravaComprovanteCartaoVenda(SqlConnection& con, Tdmr& dmr, const LoginSession& sessao, const QString& venda,
                                const QString& forma, const QString& numero)
{
    if (!temDireito(sessao, kDireitoNumerosCartao) || !campoPreenchido(numero, QStringLiteral("RESUMO inválido")))
        return -1;
    const std::optional<int> numVenda =
        campoInteiro(venda, QStringLiteral("NÚM. DAV inválida"), QStringLiteral("Número do DAV"));
    if (!numVenda)
        return -1;
    const std::optional<int> codForma = campoInteiro(forma, QStringLiteral("FORMA DE PAGAMENTO inválida"),
                                                     QStringLiteral("Código da forma de pagamento"));
    if (!codForma || !formaCartao(con, *codForma, QStringLiteral("FORMA DE PAGAMENTO não apropriada para CV!!!")))
        return -1;
    ProcedureQuery& q = dmr.qrCVD();
    q.close();
    q.setParam(QStringLiteral("CV"), numero);
    q.setParam(QStringLiteral("VEN_NUMERO"), *numVenda);
    q.setParam(QStringLiteral("FPG_CODIGO"), *codForma);
    q.setParam(QStringLiteral("USU_CODIGO"), sessao.usuario);
    return executa(con, q, QStringLiteral("TRANSAÇÃO não efetivada no banco de dados"));
}

QString textoTitulosAlterados(int quantidade)
{
    return quantidade == 1 ? QStringLiteral("1 título alterado")
                           : QStringLiteral("%1 títulos alterados").arg(quantidade);
}

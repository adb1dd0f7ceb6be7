#include "data/modules/businesshelpers.h"

#include "core/dialogs.h"
#include "core/paths.h"
#include "data/activitylog.h"
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/loginsession.h"
#include "data/dataset/datasethelpers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <optional>

namespace {

QDate dataOuNula(const QDate& d)
{
    return d == QDate(1899, 12, 30) ? QDate() : d;
}

ResultadoBD naTransacao(SqlConnection& con, const std::function<void(Transaction&)>& trabalho)
{
    try {
        withTransaction(con, trabalho);
    } catch (const DbError& e) {
        return {false, e.message()};
    }
    return {};
}

std::optional<qint64> inteiro(const QString& texto)
{
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    if (!ok || v < -2147483647LL - 1 || v > 2147483647LL)
        return std::nullopt;
    return v;
}

void registraFalhaImpressao(const QString& texto)
{
    const QString pasta = Paths::logsFolder();
    QDir().mkpath(pasta);
    QFile log(pasta + QStringLiteral("/ConfirmaImpressao_%1.log")
                          .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;  // nowhere to write; printing goes on regardless
    log.write(QStringLiteral("%1 %2\n")
                  .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), texto)
                  .toUtf8());
}

}  // namespace

ResultadoBD AtualizaPrecosEstoque(SqlConnection& con, const QString& produto, const PrecosEstoque& p)
{
    return naTransacao(con, [&](Transaction& tx) {
        Statement q(tx, QStringLiteral(
            "UPDATE ESTOQUE EST SET EST.PRO_PRECO1 = :P1, EST.PRO_PRECO2 = :P2, EST.PRO_PRECO3 = :P3, "
            "EST.PRO_PRECO4 = :P4, EST.PRO_PRECOP1 = :PP1, EST.PRO_PRECOP2 = :PP2, EST.PRO_PRECOP3 = :PP3, "
            "EST.PRO_PRECOP4 = :PP4, EST.PRO_DESCONTO1 = :D1, EST.PRO_DESCONTO2 = :D2, "
            "EST.EST_DTINIPROMOCAO = :INICIO, EST.EST_DTFINPROMOCAO = :FIM "
            "WHERE EST.PRO_CODIGO IN (SELECT PRS.PRS_CODIGO FROM PROD_SIMILARES PRS WHERE PRS.PRO_CODIGO = :PRODUTO) "
            "AND EXISTS (SELECT 1 FROM CONFIG_PERFIL_LOJAS CPL WHERE CPL.LOJ_CODIGO = EST.LOJ_CODIGO "
            "AND CPL.PFL_CODIGO = 306 AND CPL.CPL_PERFIL = 'N')"));
        for (int i = 0; i < 4; ++i) {
            q.bind(QStringLiteral("P%1").arg(i + 1), p.preco[size_t(i)]);
            q.bind(QStringLiteral("PP%1").arg(i + 1), p.precoPromocional[size_t(i)]);
        }
        q.bind(QStringLiteral("D1"), p.desconto[0]);
        q.bind(QStringLiteral("D2"), p.desconto[1]);
        q.bind(QStringLiteral("INICIO"), dataOuNula(p.inicioPromocao));
        q.bind(QStringLiteral("FIM"), dataOuNula(p.fimPromocao));
        q.bind(QStringLiteral("PRODUTO"), produto);
        q.execute();
    });
}

ResultadoBD AtualizaPrecosCompraProduto(SqlConnection& con, const QString& produto, Currency compra,
                                        Currency compraFiscal, Currency custoFiscal, Currency custo)
{
    return naTransacao(con, [&](Transaction& tx) {
        Statement q(tx, QStringLiteral(
            "UPDATE PRODUTOS SET PRO_PRCCOMPRA = :COMPRA, PRO_PRCCOMPRAFISCAL = :COMPRAFISCAL, "
            "PRO_CUSTOFISCAL = :CUSTOFISCAL, PRO_PRCCUSTO = :CUSTO "
            "WHERE PRO_CODIGO IN (SELECT PRS_CODIGO FROM PROD_SIMILARES WHERE PRO_CODIGO = :PRODUTO)"));
        q.bind(QStringLiteral("COMPRA"), compra);
        q.bind(QStringLiteral("COMPRAFISCAL"), compraFiscal);
        q.bind(QStringLiteral("CUSTOFISCAL"), custoFiscal);
        q.bind(QStringLiteral("CUSTO"), custo);
        q.bind(QStringLiteral("PRODUTO"), produto);
        q.execute();
    });
}

ResultadoBD InsereMovimentoCaixa(SqlConnection& con, const MovimentoCaixa& m)
{
    return naTransacao(con, [&](Transaction& tx) {
        Statement q(tx, QStringLiteral(
            "INSERT INTO CAIXAS (CXA_NUMERO, VEN_NUMERO, LOJ_CODIGO, USU_CODIGO, FPG_CODIGO, CXA_DOC, CXA_HISTORICO, "
            "CXA_TIPO, CXA_TIPODOC, CXA_VALORDOC, CXA_VALORPAGO, CXA_JUROS, CXA_DESCONTO, CXA_DATA, CXA_DATAVENC, "
            "CXA_HORA) VALUES (:NUMERO, :VENDA, :LOJA, :USUARIO, :FORMA, :DOC, :HISTORICO, :TIPO, :TIPODOC, "
            ":VALORDOC, :VALORPAGO, 0, 0, CURRENT_DATE, CURRENT_DATE, CURRENT_TIME)"));
        q.bind(QStringLiteral("NUMERO"), m.numero);
        q.bind(QStringLiteral("VENDA"), m.venda);
        q.bind(QStringLiteral("LOJA"), m.loja);
        q.bind(QStringLiteral("USUARIO"), m.usuario);
        q.bind(QStringLiteral("FORMA"), m.formaPagamento);
        q.bind(QStringLiteral("DOC"), m.documento);
        q.bind(QStringLiteral("HISTORICO"), m.historico);
        q.bind(QStringLiteral("TIPO"), m.tipo);
        q.bind(QStringLiteral("TIPODOC"), m.tipoDocumento);
        q.bind(QStringLiteral("VALORDOC"), m.valorDocumento);
        q.bind(QStringLiteral("VALORPAGO"), m.valorPago);
        q.execute();
    });
}

int LiquidaReceberPeriodo(SqlConnection& con, const LoginSession& sessao, const QString& loja,
                          const QString& formaPagamento, const QDate& de, const QDate& ate, const QDate& pagamento,
                          const QString& tipoData)
{
    if (!sessao.logged() || !sessao.hasRight(kDireitoLiquidacaoLote)) {
        MostraMensagem(QStringLiteral("USUÁRIO sem acesso"));
        return -1;
    }
    const std::optional<qint64> codLoja = inteiro(loja);
    const std::optional<qint64> codForma = inteiro(formaPagamento);
    if (!codLoja || !codForma) {
        MostraMensagem(!codLoja ? QStringLiteral("Código da loja deve ser um número inteiro!!!")
                                : QStringLiteral("Código da forma de pagamento deve ser um número inteiro!!!"));
        return -1;
    }
    const QString coluna = tipoData == QLatin1String("V") ? QStringLiteral("REC_DATAVENC") : QStringLiteral("REC_DATALANC");
    int liquidados = 0;
    try {
        Transaction tx(con.attachment());
        Statement q(tx, QStringLiteral(
            "UPDATE CONTASRECEBER SET REC_SITUACAO = 'L', REC_DATAALTERACAO = CURRENT_DATE, REC_HORA = CURRENT_TIME, "
            "REC_DIASATRASO = 0, USU_CODIGO = :USUARIO, REC_DATAPAG = :PAGAMENTO "
            "WHERE REC_SITUACAO = 'A' AND FPG_CODIGO = :FORMA AND LOJ_CODIGO = :LOJA AND %1 BETWEEN :DE AND :ATE")
                                 .arg(coluna));
        q.bind(QStringLiteral("USUARIO"), sessao.usuario);
        q.bind(QStringLiteral("PAGAMENTO"), pagamento);
        q.bind(QStringLiteral("FORMA"), *codForma);
        q.bind(QStringLiteral("LOJA"), *codLoja);
        q.bind(QStringLiteral("DE"), de);
        q.bind(QStringLiteral("ATE"), ate);
        q.execute();
        liquidados = int(q.rowsAffected());
        writeLog(tx, linhaLogUsuario(sessao.usuario, sessao.usuario, LogOperacao::DeRisco, int(*codForma),
                                     QStringLiteral("LIQUIDAÇÃO DE RECEBER EM LOTE - LOJA %1 - FORMA %2 - %3 A %4")
                                         .arg(*codLoja)
                                         .arg(*codForma)
                                         .arg(de.toString(QStringLiteral("dd/MM/yyyy")),
                                              ate.toString(QStringLiteral("dd/MM/yyyy"))),
                                     QString(), QString(), Currency(liquidados), Currency(), 0));
        tx.commit();
    } catch (const DbError& e) {
        MostraMensagem(QStringLiteral("ATENÇÃO: Transação cancelada.") + e.message());
        return -1;
    }
    return liquidados;
}

bool GerarItensCentroCustos(SqlConnection& con, int usuarioLogado, const QString& funcionario, const QString& centro,
                            const QString& loja, const QString& lote, const QString& historico, const QString& data,
                            Currency valor)
{
    const std::optional<qint64> codFuncionario = inteiro(funcionario);
    const std::optional<qint64> codCentro = inteiro(centro);
    const std::optional<qint64> codLoja = inteiro(loja);
    const std::optional<qint64> numLote = inteiro(lote);
    const QDate dia = QDate::fromString(data.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!codFuncionario || !codCentro || !codLoja || !numLote || !dia.isValid()) {
        MostraMensagem(kTransacoesNaoEfetivadasMinusculas + QStringLiteral(".")
                       + QStringLiteral("Funcionário, centro de custo, loja, lote ou data inválidos."));
        return false;
    }
    try {
        Transaction tx(con.attachment());
        auto gerador = [&](const QString& nome) {
            Statement g(tx, QStringLiteral("SELECT GEN_ID(%1, 1) FROM RDB$DATABASE").arg(nome));
            g.execute();
            g.fetch();
            return g.asInt(0);
        };
        const int ccf = gerador(QStringLiteral("GEN_NUMEROCCF"));
        Statement c(tx, QStringLiteral(
            "INSERT INTO CCF (CCF_NUMERO, CCF_NUMLOTE, FUN_CODIGO, LOJ_CODIGO, FPG_CODIGO, CCF_DOCUMENTO, CCF_HISTORICO, "
            "CCF_VALOR, CCF_TIPO, CCF_TESOURARIA, CCF_DATA, CEN_CODIGO, USU_CODIGO) VALUES (:NUMERO, :LOTE, :FUNCIONARIO, "
            ":LOJA, 1, 'F' || :NUMERO, :HISTORICO, :VALOR, 'C', 'N', :DATA, :CENTRO, :USUARIO)"));
        c.bind(QStringLiteral("NUMERO"), ccf);
        c.bind(QStringLiteral("LOTE"), *numLote);
        c.bind(QStringLiteral("FUNCIONARIO"), *codFuncionario);
        c.bind(QStringLiteral("LOJA"), *codLoja);
        c.bind(QStringLiteral("HISTORICO"), historico);
        c.bind(QStringLiteral("VALOR"), valor);
        c.bind(QStringLiteral("DATA"), dia);
        c.bind(QStringLiteral("CENTRO"), *codCentro == 0 ? DbValue() : DbValue(*codCentro));
        c.bind(QStringLiteral("USUARIO"), usuarioLogado);
        c.execute();
        if (*codCentro >= 1) {
            const int itc = gerador(QStringLiteral("GEN_NUMEROITC"));
            Statement i(tx, QStringLiteral(
                "INSERT INTO ITENSCEN (ITC_NUMERO, ITC_NUMLOTE, CEN_CODIGO, LOJ_CODIGO, ITC_VALOR, ITC_DATA, "
                "ITC_DOCUMENTO, ITC_HISTORICO, USU_CODIGO) VALUES (:NUMERO, :LOTE, :CENTRO, :LOJA, :VALOR, :DATA, "
                "'F' || :NUMERO, :HISTORICO, :USUARIO)"));
            i.bind(QStringLiteral("NUMERO"), itc);
            i.bind(QStringLiteral("LOTE"), *numLote);
            i.bind(QStringLiteral("CENTRO"), *codCentro);
            i.bind(QStringLiteral("LOJA"), *codLoja);
            i.bind(QStringLiteral("VALOR"), valor);
            i.bind(QStringLiteral("DATA"), dia);
            i.bind(QStringLiteral("HISTORICO"), historico);
            i.bind(QStringLiteral("USUARIO"), usuarioLogado);
            i.execute();
        }
        tx.commit();
    } catch (const DbError& e) {
        MostraMensagem(kTransacoesNaoEfetivadasMinusculas + QStringLiteral(".") + e.message());
        return false;
    }
    return true;
}

int DuplicaInsumo(SqlConnection& con, int insumo, int usuario)
{
    try {
        Transaction tx(con.attachment());
        Statement q(tx, QStringLiteral("select id from dupl_insumos(:ins_codigo, :usu_codigo) "));
        q.bind(QStringLiteral("ins_codigo"), insumo);
        q.bind(QStringLiteral("usu_codigo"), usuario);
        q.execute();
        const int id = q.fetch() ? q.asInt(0) : 0;
        q.close();
        tx.commit();
        return id;
    } catch (const DbError& e) {
        MostraMensagem(e.message());
        return 0;
    }
}

void ConfirmaImpressao(SqlConnection& con, const QString& tipo, int numero)
{
    // Marking the print is safe to repeat: a document another workstation holds at that moment
    // (the till receiving it) is marked on a later attempt instead of staying unmarked. Each
    // attempt waits briefly for the other transaction, so printing is never held for long.
    TxOptions breve;
    breve.lockTimeout = 2;
    try {
        runRetryingConflicts(con.attachment(), [&](Transaction& tx) {
            Statement q(tx, QStringLiteral("EXECUTE PROCEDURE CONF_IMPRESSAO(:VEN_NUMERO, :TIPO)"));
            q.bind(QStringLiteral("VEN_NUMERO"), numero);
            q.bind(QStringLiteral("TIPO"), tipo);
            q.execute();
        }, kConflictAttempts, breve);
    } catch (const DbError& e) {
        registraFalhaImpressao(QStringLiteral("%1 %2: %3").arg(tipo).arg(numero).arg(e.message()));
    }
}

bool PeriodoEncerrado(SqlConnection& con, int loja, int anoMes)
{
    bool encerrado = false;
    withTransaction(con, [&](Transaction& tx) {
        Statement q(tx, QStringLiteral(
            "SELECT 1 FROM ENCERRAR_PERIODOS WHERE LOJ_CODIGO = :LOJA AND ECP_ANOMES = :ANOMES"));
        q.bind(QStringLiteral("LOJA"), loja);
        q.bind(QStringLiteral("ANOMES"), anoMes);
        q.execute();
        encerrado = q.fetch();
        q.close();
    });
    if (encerrado)
        MostraMensagem(QStringLiteral("Período Já Encerrardo"));
    return encerrado;
}

bool VerificaLotesItensCompra(Dataset& cdsItco, Dataset& cdsLote)
{
    bool ok = true;
    cdsItco.disableControls();
    try {
        for (cdsItco.first(); !cdsItco.eof(); cdsItco.next()) {
            if (cdsItco.fieldByName(QStringLiteral("PRO_NS")).asString() != QLatin1String("L")
                || !cdsItco.fieldByName(QStringLiteral("LOT_NUMERO")).isNull())
                continue;
            const QVariant produto = cdsItco.fieldByName(QStringLiteral("PRO_CODIGO")).value();
            if (cdsLote.lookup(QStringLiteral("PRO_CODIGO"), {produto}, QStringLiteral("PRO_CODIGO")).isNull()) {
                MostraMensagem(QStringLiteral("Lote não informado no produto: ")
                               + cdsItco.fieldByName(QStringLiteral("PRO_DESCRICAO")).asString());
                ok = false;
            }
        }
    } catch (...) {
        cdsItco.enableControls();
        throw;
    }
    cdsItco.enableControls();
    return ok;
}

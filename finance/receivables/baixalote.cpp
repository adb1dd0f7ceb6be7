#include "finance/receivables/baixalote.h"

#include "core/dialogs.h"
#include "core/rounding.h"
#include "data/dataset/dataset.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/dma.h"
#include "finance/dmr.h"
#include "finance/receivables/passostransacao.h"
#include "finance/regrasreceber.h"
#include "people/gerarproccontabeis.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace baixalote_detail {

QString textoParametro(int loja, int parametro)
{
    return regras::parametroLoja(loja, parametro, "CPL_PERFIL").toString().trimmed();
}

Currency somaLiquidos(const QList<TituloLote>& titulos)
{
    Currency total;
    for (const TituloLote& t : titulos)
        total += t.liquido;
    return total;
}

}  // namespace baixalote_detail

using namespace baixalote_detail;

QList<Currency> rateiaTarifa(const QList<TituloLote>& titulos, Currency tarifa, bool liquido)
{
    QList<Currency> partes;
    const Currency total = somaLiquidos(titulos);
    if (titulos.isEmpty() || total <= Currency())
        return partes;
    Currency distribuido;
    for (qsizetype i = 0; i < titulos.size(); ++i) {
        if (i == titulos.size() - 1) {
            partes << tarifa - distribuido;
            break;
        }
        const Currency base = liquido ? titulos[i].valor - titulos[i].desconto : titulos[i].valor;
        const Currency parte = Arredonda(2, tarifa * base / total);
        partes << parte;
        distribuido += parte;
    }
    return partes;
}

ServicoBaixaLote::ServicoBaixaLote(Tdmr& dm, SqlConnection& con) : m_dm(dm), m_con(con) {}

QString ServicoBaixaLote::saidaPadrao(int loja)
{
    const QVariant v = regras::parametroLoja(loja, 373, "CPL_PERFIL");
    if (!v.isValid())
        return QString();
    static const QHash<QString, QString> saidas{{u"1"_s, u"B"_s}, {u"2"_s, u"T"_s}, {u"3"_s, u"D"_s}, {u"4"_s, u"O"_s}};
    return saidas.value(v.toString().trimmed(), u"T"_s);
}

bool ServicoBaixaLote::unificaPadrao(int loja)
{
    return textoParametro(loja, 221) == u"S"_s;
}

QList<TituloLote> ServicoBaixaLote::titulos() const
{
    QList<TituloLote> lista;
    Dataset& lote = m_dm.cdsLoteRece();
    if (!lote.active())
        return lista;
    for (lote.first(); !lote.eof(); lote.next())
        lista << TituloLote{lote.fieldByName(u"REC_NUMERO"_s).asInteger(), lote.fieldByName(u"REC_VALOR"_s).asCurrency(),
                            lote.fieldByName(u"REC_VALORDESC"_s).asCurrency(),
                            lote.fieldByName(u"REC_VALORLIQUIDO"_s).asCurrency()};
    return lista;
}

QString ServicoBaixaLote::recusa(const BaixaLote& b) const
{
    if (!b.dataPagamento.isValid())
        return u"Data Pagamento é de preenchimento obrigatório"_s;
    if (b.forma <= 0)
        return u"Forma de Pagamento é de preenchimento obrigatório"_s;
    if (b.loja <= 0)
        return u"Loja é de preenchimento obrigatório"_s;
    // A code typed must name something: the settlement writes it on every title.
    struct Codigo {
        int valor;
        const char *tabela, *chave, *mensagem;
    };
    for (const Codigo& c : {Codigo{b.forma, "formaspag", "fpg_codigo", "FORMA DE PAGAMENTO não cadastrada"},
                            Codigo{b.loja, "lojas", "loj_codigo", "LOJA não cadastrada"},
                            Codigo{b.destino, "destinos", "des_codigo", "DESTINO não cadastrado"},
                            Codigo{b.evento, "eventoscontabil", "evc_codigo", "EVENTO não cadastrado"}}) {
        const QString chave = QString::fromLatin1(c.chave);
        if (c.valor > 0 && ConsultaCampo(m_con, QString::fromLatin1(c.tabela), chave, chave, c.valor).isEmpty())
            return QString::fromUtf8(c.mensagem);
    }
    if (b.evento == 0 && textoParametro(regras::lojaLogada(), 242) == u"S"_s)
        return u"Evento Contábil não Informado."_s;
    if (b.saida == u"B"_s && b.conta.trimmed().isEmpty())
        return u"Nenhuma Conta Bancária Informada."_s;
    return QString();
}

int ServicoBaixaLote::baixar(const BaixaLote& b)
{
    const QList<TituloLote> lista = titulos();
    const Currency total = somaLiquidos(lista);
    if (lista.isEmpty() || total <= Currency()) {
        // The fee is spread by the batch's total: nothing to settle without one.
        MostraMensagem(u"Total do lote deve ser maior que zero."_s);
        return 0;
    }
    const QList<Currency> partes = rateiaTarifa(lista, b.tarifa, b.liquido);
    const int usuario = Tdma::exists() ? dma().sessao().usuario : 0;
    const int forma = b.forma > 0 ? b.forma : 1;
    const QString conta = b.conta.trimmed();
    const bool comEvento = b.tarifa > Currency() && b.evento > 0;
    qint64 lote = 0;
    QString observacao = b.observacao;

    PassosTransacao passos(m_con);
    Transaction& tx = *m_con.transaction();
    passos.passo([&] {
        Statement gen(tx, u"SELECT GEN_ID(GEN_LOTEREC, 1) FROM RDB$DATABASE"_s);
        gen.execute();
        gen.fetch();
        lote = gen.asInt64(0);
        if (b.unifica && observacao.isEmpty())
            observacao = u"CONF. BAIXA LOTE NÚM: "_s + QString::number(lote);
        // Only titles still open: one settled meanwhile elsewhere is left as it is.
        // Unified, the fee share replaces the discount; per document, the discount is kept and paid less too.
        const QString pago = b.unifica ? u"REC_VALORDESC = :PARTE, REC_VALORPAGO = REC_VALOR - :PARTE, "_s
                                       : u"REC_VALORPAGO = REC_VALOR - COALESCE(REC_VALORDESC, 0) - :PARTE, "_s;
        Statement up(tx, u"UPDATE CONTASRECEBER SET REC_DATAPAG = :DATAPAG, REC_DATAALTERACAO = CURRENT_DATE, "
                         "REC_HORA = CURRENT_TIME, FPG_CODIGO = :FORMA, USU_CODIGO = :USU, REC_VALORTARIFA = :PARTE, "_s
                             + pago + u"REC_OBSERVACOES = :OBS, REC_SITUACAO = 'L', BAN_CONTA = COALESCE(:CONTA, BAN_CONTA), "
                         "DES_CODIGO = COALESCE(:DESTINO, DES_CODIGO), EVC_CODIGO = COALESCE(:EVENTO, EVC_CODIGO), "
                         "REC_LOTE = :LOTE WHERE REC_NUMERO = :NUMERO AND REC_SITUACAO = 'A'"_s);
        for (qsizetype i = 0; i < lista.size(); ++i) {
            up.bind(u"DATAPAG"_s, DbValue(b.dataPagamento));
            up.bind(u"FORMA"_s, DbValue(forma));
            up.bind(u"USU"_s, DbValue(usuario));
            up.bind(u"PARTE"_s, DbValue(partes[i]));
            up.bind(u"OBS"_s, DbValue(observacao));
            up.bind(u"CONTA"_s, conta.isEmpty() ? DbValue() : DbValue(conta));
            up.bind(u"DESTINO"_s, b.destino > 0 ? DbValue(b.destino) : DbValue());
            up.bind(u"EVENTO"_s, comEvento ? DbValue(b.evento) : DbValue());
            up.bind(u"LOTE"_s, DbValue(lote));
            up.bind(u"NUMERO"_s, DbValue(lista[i].numero));
            up.execute();
        }
        return true;
    });
    if (b.unifica && textoParametro(regras::lojaLogada(), 242) == u"S"_s && b.evento > 0 && !conta.isEmpty())
        passos.passo([&] {
            // Debit the bank account's chart account, credit the payment form's; the fee, when
            // there is one, is debited to the fee event's account.
            QString contaForma, contaTarifa;
            Statement q(tx, u"SELECT EVC.PD1_CODIGO FROM FORMASPAG FPG LEFT JOIN EVENTOSCONTABIL EVC "
                            "ON EVC.EVC_CODIGO = FPG.EVC_CODIGO WHERE FPG.FPG_CODIGO = :FPG"_s);
            q.bind(u"FPG"_s, DbValue(forma));
            q.execute();
            if (q.fetch() && !q.isNull(0))
                contaForma = q.asString(0);
            q.close();
            Statement e(tx, u"SELECT PD1_CODIGO FROM EVENTOSCONTABIL WHERE EVC_CODIGO = :EVC"_s);
            e.bind(u"EVC"_s, DbValue(b.evento));
            e.execute();
            if (e.fetch() && !e.isNull(0))
                contaTarifa = e.asString(0);
            e.close();
            const QVariant contaBanco =
                dma().cache(u"cdsBanc"_s).lookup(u"BAN_CONTA"_s, {conta}, u"PCC_CODIGO"_s);
            TGerarProcContabeis p;
            p.UsuCodigo = usuario;
            p.LcoChave = u"RL"_s + QString::number(lote);
            p.LcoData = b.dataPagamento;
            p.LojCodigo = b.loja;
            p.EvcCodigo = b.evento;
            p.LcoHistorico = observacao;
            p.LcoAcao = u"I"_s;
            p.PcdCodigo = contaBanco.toString();
            p.PccCodigo = contaForma;
            p.LcoValor = total - b.tarifa;
            TGerarProcContabeisDAO dao(m_con);
            bool ok = dao.ExecutarSql_1F(p);
            if (ok && b.tarifa > Currency()) {
                for (const auto& [item, lado] : {std::pair{contaTarifa, u"1"_s}, std::pair{contaForma, u"2"_s}}) {
                    p.PccCodigodc = item;
                    p.LcoTipo = lado;
                    p.LcoValor = b.tarifa;
                    ok = ok && dao.ExecutarSql_DC(p);
                }
            }
            if (!ok)
                passos.falha(dao.sUltimoErroBD);
            return ok;
        });
    passos.passo([&] {
        if (b.saida != u"B"_s && b.saida != u"T"_s)
            return true;
        const bool banco = b.saida == u"B"_s;
        auto executa = [&](Statement& st, const DbValue& loja) {
            st.bind(u"LOJ"_s, loja);
            st.bind(u"FORMA"_s, DbValue(forma));
            st.bind(u"DATA"_s, DbValue(b.dataPagamento));
            st.bind(u"USU"_s, DbValue(usuario));
            st.bind(u"LOTE"_s, DbValue(lote));
            if (banco)
                st.bind(u"CONTA"_s, DbValue(conta));
            st.execute();
        };
        if (b.unifica) {
            Statement st(tx, banco ? u"INSERT INTO ITENSBAN (ITB_NUMERO, ITB_DOCUMENTO, LOJ_CODIGO, FPG_CODIGO, ITB_VALOR, "
                                     "ITB_TIPO, ITB_HISTORICO, BAN_CONTA, HIS_CODIGO, ITB_DATA, ITB_HORA, ITB_COMPENSADO, "
                                     "USU_CODIGO, ITB_DATAALTERACAO, ITB_CONFIRMADO, ITB_LOTE) VALUES "
                                     "(GEN_ID(GEN_NUMEROITB, 1), :DOC, :LOJ, :FORMA, :VALOR, 'C', :HIST, :CONTA, 1, :DATA, "
                                     "CURRENT_TIME, 'S', :USU, CURRENT_DATE, 'S', :LOTE)"_s
                                   : u"INSERT INTO TESOURARIA (TES_NUMERO, TES_DOCUMENTO, LOJ_CODIGO, FPG_CODIGO, TES_VALOR, "
                                     "TES_TIPO, TES_HISTORICO, TES_DATA, USU_CODIGO, TES_TITULO, TES_DATAALTERACAO, "
                                     "TES_HORA, TES_LOTE) VALUES (GEN_ID(GEN_NUMEROTES, 1), :DOC, :LOJ, :FORMA, :VALOR, "
                                     "'C', :HIST, :DATA, :USU, :LOTE, CURRENT_DATE, CURRENT_TIME, :LOTE)"_s);
            st.bind(u"DOC"_s, DbValue(u"RL"_s + QString::number(lote)));
            // The bank receives the batch less its fee; the treasury the batch's total.
            st.bind(u"VALOR"_s, DbValue(banco ? total - b.tarifa : total));
            st.bind(u"HIST"_s, DbValue(observacao));
            executa(st, DbValue(b.loja));
            return true;
        }
        // One movement per title this settlement reached (its number), of what it paid.
        Statement st(tx, banco
                             ? u"INSERT INTO ITENSBAN (ITB_NUMERO, ITB_DOCUMENTO, LOJ_CODIGO, FPG_CODIGO, ITB_VALOR, ITB_TIPO, "
                               "ITB_HISTORICO, BAN_CONTA, HIS_CODIGO, ITB_DATA, ITB_HORA, ITB_COMPENSADO, USU_CODIGO, "
                               "ITB_DATAALTERACAO, ITB_CHEQUE, ITB_CONFIRMADO, ITB_LOTE) "
                               "SELECT GEN_ID(GEN_NUMEROITB, 1), 'R' || R.REC_NUMERO, COALESCE(:LOJ, R.LOJ_CODIGO), :FORMA, "
                               "COALESCE(R.REC_VALOR, 0) + COALESCE(R.REC_VALORMULTA, 0) - COALESCE(R.REC_VALORDESC, 0) "
                               "- COALESCE(R.REC_VALORTARIFA, 0), 'C', 'REF: ' || R.REC_DOC || '-' || "
                               "SUBSTRING(COALESCE(C.CLI_NOME, '') FROM 1 FOR 20), :CONTA, 1, :DATA, CURRENT_TIME, 'S', "
                               ":USU, CURRENT_DATE, R.REC_CHEQUE, 'S', :LOTE FROM CONTASRECEBER R "
                               "LEFT JOIN CLIENTES C ON C.CLI_CODIGO = R.CLI_CODIGO WHERE R.REC_LOTE = :LOTE "
                               "ORDER BY R.REC_NUMERO"_s
                             : u"INSERT INTO TESOURARIA (TES_NUMERO, TES_DOCUMENTO, LOJ_CODIGO, FPG_CODIGO, TES_VALOR, TES_TIPO, "
                               "TES_HISTORICO, TES_DATA, USU_CODIGO, TES_TITULO, TES_CHEQUE, TES_DATAALTERACAO, TES_HORA, "
                               "TES_LOTE) SELECT GEN_ID(GEN_NUMEROTES, 1), 'R' || R.REC_NUMERO, COALESCE(:LOJ, R.LOJ_CODIGO), "
                               ":FORMA, COALESCE(R.REC_VALOR, 0) + COALESCE(R.REC_VALORMULTA, 0) - "
                               "COALESCE(R.REC_VALORDESC, 0) - COALESCE(R.REC_VALORTARIFA, 0), 'C', 'REF: ' || R.REC_DOC "
                               "|| '-' || SUBSTRING(COALESCE(C.CLI_NOME, '') FROM 1 FOR 20), :DATA, :USU, R.REC_DOC, "
                               "R.REC_CHEQUE, CURRENT_DATE, CURRENT_TIME, :LOTE FROM CONTASRECEBER R "
                               "LEFT JOIN CLIENTES C ON C.CLI_CODIGO = R.CLI_CODIGO WHERE R.REC_LOTE = :LOTE "
                               "ORDER BY R.REC_NUMERO"_s);
        executa(st, b.loja > 0 ? DbValue(b.loja) : DbValue());
        return true;
    });
    if (!passos.conclui(u"ATENÇÃO: Baixas não efetivadas no banco de dados. "_s))
        return 0;
    MostraMensagem(u"BAIXAS efetuadas com sucesso"_s);
    Dataset& cds = m_dm.cdsLoteRece();
    cds.first();
    while (!cds.isEmpty())
        cds.remove();
    return int(lote);
}

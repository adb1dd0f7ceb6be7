#include "finance/receivables/documentosselecionados.h"

#include "app/formopener.h"
#include "core/dialogs.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/dma.h"
#include "finance/dmr.h"

using namespace Qt::StringLiterals;

namespace documentosselecionados_detail {

QVariant codigoDigitado(const QString& texto)
{
    bool ok = false;
    const int codigo = texto.trimmed().toInt(&ok);
    return ok && codigo > 0 ? QVariant(codigo) : QVariant();
}

}  // namespace documentosselecionados_detail

using namespace documentosselecionados_detail;

ServicoDocumentosSelecionados::ServicoDocumentosSelecionados(Tdmr& dm, SqlConnection& con, Supervisor supervisor)
    : m_dm(dm), m_con(con), m_supervisor(std::move(supervisor))
{
    if (!m_supervisor)
        m_supervisor = [&con](int perfil) { return SolicitaSenhaPerfil(con, u"USU_PERFIS"_s, perfil, 110); };
}

QList<DocumentoSelecionado> ServicoDocumentosSelecionados::carrega(int cliente,
                                                                   std::optional<std::pair<QDate, QDate>> vencimento) const
{
    QList<DocumentoSelecionado> lista;
    // Days late from the server's date, as every other interest of the system.
    const QDate hoje = m_dm.dataServidor();
    const Currency taxa = Tdma::exists() ? dma().sessao().jmeJuros : Currency();
    withTransaction(m_con, [&](Transaction& tx) {
        Statement st(tx, u"SELECT REC.REC_NUMERO, REC.REC_DOC, FPG.FPG_DESCRICAO, REC.VEN_NUMERO, REC.LOJ_CODIGO, "
                         "REC.REC_DATALANC, REC.REC_DATAVENC, REC.REC_VALOR, REC.REC_CARTAO, REC.REC_OBSERVACOES "
                         "FROM CONTASRECEBER REC LEFT JOIN FORMASPAG FPG ON FPG.FPG_CODIGO = REC.FPG_CODIGO "
                         "WHERE REC.REC_SITUACAO = 'A' AND REC.CLI_CODIGO = :CLI "_s
                             + (vencimento ? u"AND REC.REC_DATAVENC BETWEEN :DE AND :ATE "_s : QString())
                             + u"ORDER BY REC.REC_DATALANC, REC.REC_DOC"_s);
        st.bind(u"CLI"_s, DbValue(cliente));
        if (vencimento) {
            st.bind(u"DE"_s, DbValue(vencimento->first));
            st.bind(u"ATE"_s, DbValue(vencimento->second));
        }
        st.execute();
        while (st.fetch()) {
            DocumentoSelecionado d;
            d.numero = st.asInt(0);
            d.documento = st.asString(1);
            d.forma = st.asString(2);
            d.venda = st.isNull(3) ? 0 : st.asInt(3);
            d.loja = st.isNull(4) ? 0 : st.asInt(4);
            d.lancamento = st.isNull(5) ? QDate() : st.asDate(5);
            d.vencimento = st.isNull(6) ? QDate() : st.asDate(6);
            d.valor = st.isNull(7) ? Currency() : st.asCurrency(7);
            d.cartao = st.asString(8);
            d.observacoes = st.asString(9);
            d.diasAtraso = d.vencimento.isValid() && d.vencimento < hoje ? int(d.vencimento.daysTo(hoje)) : 0;
            d.juros = d.diasAtraso > 0 ? d.valor * taxa / 100 / 30 * d.diasAtraso : Currency();
            d.pagar = d.valor + d.juros;
            lista << d;
        }
    });
    if (lista.isEmpty())
        MostraMensagem(u"Nenhum registro a ser listado!!"_s);
    return lista;
}

QString nomeClienteReceber(SqlConnection& con, int cliente)
{
    QString nome;
    withTransaction(con, [&](Transaction& tx) {
        Statement st(tx, u"SELECT CLI_NOME FROM CLIENTES WHERE CLI_CODIGO = :CLI"_s);
        st.bind(u"CLI"_s, DbValue(cliente));
        st.execute();
        if (st.fetch())
            nome = st.asString(0);
        st.close();
    });
    return nome;
}

TotaisDocumentos ServicoDocumentosSelecionados::totais(const QList<DocumentoSelecionado>& documentos)
{
    TotaisDocumentos t;
    for (const DocumentoSelecionado& d : documentos) {
        t.valor += d.valor;
        t.juros += d.juros;
        if (d.selecionado) {
            t.valorSelecionados += d.valor;
            t.jurosSelecionados += d.juros;
        }
    }
    return t;
}

QString ServicoDocumentosSelecionados::situacaoDoItem(int indice)
{
    return indice == 1 ? u"C"_s : indice == 2 ? u"D"_s : u"L"_s;
}

bool ServicoDocumentosSelecionados::executa(const QList<DocumentoSelecionado>& documentos, const OperacaoDocumentos& op)
{
    if (!m_supervisor(113))
        return false;
    if (PerguntaConfirmacao(u"Confirma ?"_s) != MsgAnswer::Sim)
        return false;
    const int autorizou = iUsuarioAutorizou() > 0 ? iUsuarioAutorizou() : dma().sessao().usuario;
    try {
        Transaction tx(m_con.attachment());
        ProcedureQuery& q = m_dm.qrLiqDoc_Sel();
        for (const DocumentoSelecionado& d : documentos) {
            if (!d.selecionado)
                continue;
            q.close();
            q.setParam(u"REC_DOC"_s, d.documento);
            q.setParam(u"CLI_CODIGO"_s, codigoDigitado(op.cliente));
            q.setParam(u"PRE_CODIGO"_s, codigoDigitado(op.cobrador));
            q.setParam(u"LOJ_CODIGO"_s, codigoDigitado(op.loja));
            q.setParam(u"FPG_CODIGO"_s, codigoDigitado(op.forma));
            q.setParam(u"REC_DATAPAG"_s, op.pagamento);
            q.setParam(u"USU_CODIGO"_s, autorizou);
            q.setParam(u"REC_SITUACAO"_s, op.situacao);
            q.ExecSQL(tx);
        }
        tx.commit();
    } catch (const DbError& e) {
        MostraMensagem(u"ATENÇÃO: Transações não efetivadas no banco de dados\rMensagem Original: "_s + e.message());
        return false;
    }
    MostraMensagem(u"TRANSAÇÃO EFETUADA com sucesso"_s);
    return true;
}

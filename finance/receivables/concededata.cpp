#include "finance/receivables/concededata.h"

#include "app/formopener.h"
#include "core/dialogs.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/dma.h"
#include "data/search/sqlfilter.h"
#include "finance/dmr.h"
#include "finance/receivables/documentosselecionados.h"

using namespace Qt::StringLiterals;

ServicoConcedeData::ServicoConcedeData(Tdmr& dm, SqlConnection& con, Supervisor supervisor)
    : m_dm(dm), m_con(con), m_supervisor(std::move(supervisor))
{
    if (!m_supervisor)
        m_supervisor = [&con](int perfil) { return SolicitaSenhaPerfil(con, u"USU_PERFIS"_s, perfil, 90); };
}

QString ServicoConcedeData::cliente(const QString& codigo) const
{
    const QString texto = codigo.trimmed();
    if (texto.isEmpty()) {
        MostraMensagem(u"Código a ser buscado esta vazio"_s);
        return QString();
    }
    bool ok = false;
    const int numero = texto.toInt(&ok);
    const QString nome = ok ? nomeClienteReceber(m_con, numero) : QString();
    if (nome.isEmpty())
        MostraMensagem(u"CLIENTE não cadastrado"_s);
    return nome;
}

QList<TituloConcedido> ServicoConcedeData::vencidos(int cliente) const
{
    QList<TituloConcedido> lista;
    withTransaction(m_con, [&](Transaction& tx) {
        Statement st(tx, u"SELECT REC_NUMERO, REC_DOC, LOJ_CODIGO, REC_SITUACAO, REC_DATALANC, REC_VALORPAGO, "
                         "REC_DATAVENC, REC_DATAPAG, REC_DATACONC, REC_OBSERVACOES FROM CONTASRECEBER "
                         "WHERE CLI_CODIGO = :CLI AND REC_SITUACAO = 'A' AND REC_DATAVENC < :HOJE "
                         "ORDER BY REC_DATAVENC, REC_NUMERO"_s);
        st.bind(u"CLI"_s, DbValue(cliente));
        st.bind(u"HOJE"_s, DbValue(m_dm.dataServidor()));
        st.execute();
        auto data = [&](int col) { return st.isNull(col) ? QDate() : st.asDate(col); };
        while (st.fetch())
            lista << TituloConcedido{st.asInt(0), st.asString(1), st.asInt(2), st.asString(3), data(4),
                                     st.isNull(5) ? Currency() : st.asCurrency(5), data(6), data(7), data(8),
                                     st.asString(9)};
    });
    return lista;
}

bool ServicoConcedeData::liberaReconcessao(const QList<TituloConcedido>& titulos)
{
    const bool jaConcedido = std::any_of(titulos.begin(), titulos.end(), [](const TituloConcedido& t) {
        return t.concedida.isValid() && t.situacao == u"A"_s;
    });
    if (!jaConcedido || (Tdma::exists() && dma().sessao().hasRight(379)))
        return true;
    MostraMensagem(u"Usuário sem autorização para reconceder data. Perfil Usuário 379"_s);
    return m_supervisor(379);
}

bool ServicoConcedeData::concede(QChar tipo, int cliente, int numero, const QDate& data, const QString& observacao)
{
    if (PerguntaConfirmacao(u"Confirma Registro ?"_s) != MsgAnswer::Sim)
        return false;
    SqlFilter campos(u"S"_s), condicoes(u"W"_s);
    campos.add(u"REC_DATACONC = ?"_s, {tipo == u'L' ? QVariant() : QVariant(data)});
    if (!observacao.isEmpty())
        campos.add(u"REC_OBSERVACOES = ?"_s, {observacao});
    condicoes.add(u"CLI_CODIGO = ?"_s, {cliente});
    if (tipo != u'T')
        condicoes.add(u"REC_NUMERO = ?"_s, {numero});
    // Every open title due up to today, also one the list does not show yet.
    condicoes.add(u"REC_SITUACAO = 'A'"_s);
    condicoes.add(u"REC_DATAVENC <= CURRENT_DATE"_s);
    TitleUpdate& q = m_dm.qrConceder_data();
    try {
        q.compose(campos, condicoes);
        Transaction tx(m_con.attachment());
        q.ExecSQL(tx);
        tx.commit();
    } catch (const DbError& e) {
        MostraMensagem(u"ATENÇÃO: Transações não efetivadas no banco de dados."_s + e.message());
        return false;
    }
    return true;
}

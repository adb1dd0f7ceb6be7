// What the receivables module prepares for others: the booklet rows, the storage locations of a
// DAV's items and the accounting entries of a settlement.
#include "core/dialogs.h"
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/dataset/sqlprovider.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/dma.h"
#include "finance/dmr.h"
#include "people/gerarproccontabeis.h"
#include "registers/dmc.h"

using namespace Qt::StringLiterals;

bool Tdmr::CarregaCDScarne()
{
    Dataset& carn = dma().cdsCarn();
    if (carn.active()) {
        carn.first();
        while (!carn.isEmpty())
            carn.remove();
    } else {
        carn.createDataSet();
    }
    Dataset& clie = dmc().cdsClie();
    auto cliente = [&](const char* campo) {
        const Field* f = clie.active() ? clie.findField(QString::fromLatin1(campo)) : nullptr;
        return f && clie.hasCurrent() ? f->value() : QVariant();
    };
    QVariant municipio;
    if (const QVariant mun = cliente("MUN_CODIGO"); !mun.isNull()) {
        Dataset& muni = dma().cache(u"cdsMuni"_s);
        if (muni.active())
            municipio = muni.lookup(u"MUN_CODIGO"_s, {mun}, u"MUN_NOME"_s);
    }
    Dataset& rene = *m_cdsRene;
    for (rene.first(); !rene.eof(); rene.next()) {
        if (rene.fieldByName(u"CARNE"_s).asString() != u"S"_s)
            continue;
        carn.append();
        for (const char* campo : {"CLI_CODIGO", "CLI_NOME", "CLI_ENDERECO", "CLI_NUMERO", "CLI_BAIRRO", "CLI_CEP",
                                  "CLI_FONE", "CLI_CPF_CNPJ", "CLI_UF", "CLI_IDENTIDADE", "CLI_COMPL_ENDERECO"})
            carn.fieldByName(QString::fromLatin1(campo)).setValue(cliente(campo));
        carn.fieldByName(u"MUN_NOME"_s).setValue(municipio);
        for (const char* campo : {"REC_DATAVENC", "REC_DATALANC", "REC_DOC", "REC_NUMERO", "VEN_NUMERO"})
            carn.fieldByName(QString::fromLatin1(campo)).setValue(rene.fieldByName(QString::fromLatin1(campo)).value());
        carn.fieldByName(u"REC_VALOR"_s).setValue(rene.fieldByName(u"REC_VALORPAGO"_s).value());
        carn.fieldByName(u"REC_VALORSEMJUROS"_s).setValue(rene.fieldByName(u"REC_VALOR"_s).value());
        carn.post();
    }
    return !carn.isEmpty();
}

void Tdmr::CarregarRuaEnderecoProduto(int iVen_Numero)
{
    Dataset& q = qrInfoRuaEnd();
    q.close();
    q.setParam(u"VEN_NUMERO"_s, iVen_Numero);
    q.open();
}

namespace {

// The event's debit and credit accounts, when the event is active.
std::pair<QString, QString> contasDoEvento(SqlConnection& con, int evento)
{
    std::pair<QString, QString> contas;
    if (evento <= 0)
        return contas;
    withTransaction(con, [&](Transaction& tx) {
        Statement st(tx, u"SELECT EVC_CODIGO, EVC_DESCRICAO, PD1_CODIGO, PC1_CODIGO, CEN_CODIGO FROM EVENTOSCONTABIL "
                         u"WHERE EVC_CODIGO = :EVC_CODIGO AND EVC_SITUACAO = 'A'"_s);
        st.bind(u"EVC_CODIGO"_s, DbValue(evento));
        st.execute();
        if (st.fetch()) {
            contas.first = st.asString(2);
            contas.second = st.asString(3);
        }
        st.close();
    });
    return contas;
}

}  // namespace

void Tdmr::CRUD_ProcessosContabeis(const QString& cAcao, const QString& cLcoAcao, int iEvc_codigo, int iRec_numero,
                                   Currency nValor)
{
    Dataset& rece = cdsRece();
    if (!rece.active() || !rece.hasCurrent()) {
        // Nothing to post from: the caller learns it through the flag.
        m_ultimoErroContabil = u"Título %1 não está aberto para o lançamento contábil"_s.arg(iRec_numero);
        dma().lResposta = false;
        return;
    }
    auto titulo = [&](const char* campo) { return rece.fieldByName(QString::fromLatin1(campo)); };
    TGerarProcContabeis p;
    p.UsuCodigo = dma().sessao().usuario;
    p.LcoChave = u"RC"_s + QString::number(iRec_numero);
    const auto [pd1, pc1] = contasDoEvento(conexao(), iEvc_codigo);
    const QString cdp = titulo("PCC_CODIGOCDP").asString();
    // The chart account of the title's company bank account, when it is in the list.
    QString contaBanco;
    {
        Dataset& banc = dma().cache(u"cdsBanc"_s);
        const QVariant conta = titulo("BAN_CONTA").value();
        if (banc.active() && !conta.isNull() && !banc.lookup(u"BAN_CONTA"_s, {conta}, u"BAN_CONTA"_s).isNull())
            contaBanco = banc.lookup(u"BAN_CONTA"_s, {conta}, u"PCC_CODIGO"_s).toString();
    }
    p.LcoValor = nValor;
    bool duasPartidas = false;
    if (cAcao == u"CAIXAF1"_s) {
        p.PccCodigo = cdp;
        p.PcdCodigo = pc1;
        p.LcoTipo = u"2"_s;
        duasPartidas = true;
    } else if (cAcao == u"BANCOF1"_s) {
        if (!contaBanco.isEmpty()) {
            p.PccCodigo = cdp;
            p.PcdCodigo = contaBanco;
        }
        p.LcoTipo = u"2"_s;
        duasPartidas = true;
    } else if (cAcao == u"CAIXAF2"_s || cAcao == u"DESCONTO"_s) {
        p.PccCodigodc = pd1;
        p.LcoTipo = u"1"_s;
    } else if (cAcao == u"BANCOF2"_s) {
        p.PccCodigodc = contaBanco;
        p.LcoTipo = u"1"_s;
    } else if (cAcao == u"CLIENTE"_s) {
        p.PccCodigodc = cdp;
        p.LcoTipo = u"2"_s;
    } else if (cAcao == u"JUROS"_s || cAcao == u"MULTA"_s) {
        p.PccCodigodc = pc1;
        p.LcoTipo = u"2"_s;
        if (cAcao == u"MULTA"_s)
            p.LcoValor = titulo("REC_VALORMULTA").asCurrency();  // always the title's own fine
    } else {
        // No other kind of posting exists: nothing is written and the caller learns it.
        m_ultimoErroContabil = u"Tipo de lançamento contábil inválido: %1"_s.arg(cAcao);
        MostraMensagem(m_ultimoErroContabil);
        dma().lResposta = false;
        return;
    }
    p.LcoData = titulo("REC_DATAPAG").asDate();
    p.EvcCodigo = 0;
    p.LojCodigo = titulo("LOJ_CODIGO").asInteger();
    p.LcoHistorico = u"REC. CONF. "_s + titulo("CLI_NOME").asString();
    p.TerCodigo = titulo("CLI_CODIGO").asInteger();
    p.LcoAcao = cLcoAcao;
    TGerarProcContabeisDAO dao(conexao());
    dma().lResposta = duasPartidas ? dao.ExecutarSql_1F(p) : dao.ExecutarSql_DC(p);
    m_ultimoErroContabil = dao.sUltimoErroBD;
}

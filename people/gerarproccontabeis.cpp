#include "people/gerarproccontabeis.h"

#include "data/dataset/sqlconnection.h"
#include "data/fb/catalog.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString kSemContas = u"Contas Contábeis não informada"_s;

QVariant entradaDaChave(Transaction& tx, const QString& chave)
{
    Statement st(tx, u"SELECT FIRST 1 LCO_NUMERO FROM LANCCONTABIL WHERE LCO_CHAVE = :CHAVE ORDER BY LCO_NUMERO"_s);
    st.bind(u"CHAVE"_s, DbValue(chave));
    st.execute();
    const QVariant numero = st.fetch() ? st.value(0) : QVariant();
    st.close();
    return numero;
}

void exclui(Transaction& tx, const QString& chave)
{
    Statement itens(tx, u"DELETE FROM ITENSLANCCONTABIL WHERE LCO_NUMERO IN "
                        u"(SELECT LCO_NUMERO FROM LANCCONTABIL WHERE LCO_CHAVE = :CHAVE)"_s);
    itens.bind(u"CHAVE"_s, DbValue(chave));
    itens.execute();
    Statement cab(tx, u"DELETE FROM LANCCONTABIL WHERE LCO_CHAVE = :CHAVE"_s);
    cab.bind(u"CHAVE"_s, DbValue(chave));
    cab.execute();
}

qint64 novaEntrada(Transaction& tx, const TGerarProcContabeis& p)
{
    const qint64 numero = Catalog::nextValue(tx, u"GEN_NUMEROLCO"_s);
    Statement st(tx, u"INSERT INTO LANCCONTABIL (LCO_NUMERO, LOJ_CODIGO, EVC_CODIGO, USU_CODIGO, LCO_DATA, LCO_HORA, "
                     u"LCO_HISTORICO, LCO_CHAVE, TER_CODIGO, LCO_TOTDEV, LCO_TOTCRE) VALUES (:NUMERO, :LOJA, :EVENTO, "
                     u":USUARIO, :DATA, CURRENT_TIME, :HISTORICO, :CHAVE, :TERCEIRO, 0, 0)"_s);
    st.bind(u"NUMERO"_s, DbValue(numero));
    st.bind(u"LOJA"_s, DbValue(p.LojCodigo));
    st.bind(u"EVENTO"_s, p.EvcCodigo > 0 ? DbValue(p.EvcCodigo) : DbValue());
    st.bind(u"USUARIO"_s, DbValue(p.UsuCodigo));
    st.bind(u"DATA"_s, p.LcoData.isValid() ? DbValue(p.LcoData) : DbValue());
    st.bind(u"HISTORICO"_s, DbValue(p.LcoHistorico.left(200)));
    st.bind(u"CHAVE"_s, DbValue(p.LcoChave));
    st.bind(u"TERCEIRO"_s, p.TerCodigo > 0 ? DbValue(p.TerCodigo) : DbValue());
    st.execute();
    return numero;
}

void item(Transaction& tx, qint64 entrada, const TGerarProcContabeis& p, const QString& conta, int lado)
{
    Statement st(tx, u"INSERT INTO ITENSLANCCONTABIL (ILC_NUMERO, LCO_NUMERO, PCC_CODIGO, EVC_CODIGO, CEN_CODIGO, "
                     u"ILC_VALOR, ILC_HISTORICO, ILC_TIPOMOV) VALUES (:NUMERO, :ENTRADA, :CONTA, :EVENTO, :CENTRO, "
                     u":VALOR, :HISTORICO, :LADO)"_s);
    st.bind(u"NUMERO"_s, DbValue(Catalog::nextValue(tx, u"GEN_NUMEROILC"_s)));
    st.bind(u"ENTRADA"_s, DbValue(entrada));
    st.bind(u"CONTA"_s, DbValue(conta));
    st.bind(u"EVENTO"_s, p.EvcCodigo > 0 ? DbValue(p.EvcCodigo) : DbValue());
    st.bind(u"CENTRO"_s, p.CenCodigo > 0 ? DbValue(p.CenCodigo) : DbValue());
    st.bind(u"VALOR"_s, DbValue(p.LcoValor));
    st.bind(u"HISTORICO"_s, DbValue(p.LcoHistorico.left(200)));
    st.bind(u"LADO"_s, DbValue(lado));
    st.execute();
}

void excluiItem(Transaction& tx, qint64 entrada, const QString& conta, int lado)
{
    Statement st(tx, u"DELETE FROM ITENSLANCCONTABIL WHERE LCO_NUMERO = :ENTRADA AND PCC_CODIGO = :CONTA "
                     u"AND ILC_TIPOMOV = :LADO"_s);
    st.bind(u"ENTRADA"_s, DbValue(entrada));
    st.bind(u"CONTA"_s, DbValue(conta));
    st.bind(u"LADO"_s, DbValue(lado));
    st.execute();
}

// The header's totals follow its items.
void totaliza(Transaction& tx, qint64 entrada)
{
    Statement st(tx, u"UPDATE LANCCONTABIL L SET "
                     u"LCO_TOTDEV = (SELECT COALESCE(SUM(I.ILC_VALOR), 0) FROM ITENSLANCCONTABIL I "
                     u"WHERE I.LCO_NUMERO = L.LCO_NUMERO AND I.ILC_TIPOMOV = 1), "
                     u"LCO_TOTCRE = (SELECT COALESCE(SUM(I.ILC_VALOR), 0) FROM ITENSLANCCONTABIL I "
                     u"WHERE I.LCO_NUMERO = L.LCO_NUMERO AND I.ILC_TIPOMOV = 2) WHERE L.LCO_NUMERO = :ENTRADA"_s);
    st.bind(u"ENTRADA"_s, DbValue(entrada));
    st.execute();
}

}  // namespace

bool TGerarProcContabeisDAO::executa(const std::function<void(Transaction&)>& trabalho)
{
    sUltimoErroBD.clear();
    try {
        withTransaction(m_con, trabalho);
        return true;
    } catch (const DbError& e) {
        sUltimoErroBD = e.message();
    }
    return false;
}

bool TGerarProcContabeisDAO::ExecutarSql_1F(const TGerarProcContabeis& p)
{
    if (p.PcdCodigo.trimmed().isEmpty() || p.PccCodigo.trimmed().isEmpty()) {
        sUltimoErroBD = kSemContas;
        return false;
    }
    return executa([&](Transaction& tx) {
        if (p.LcoAcao == u"E"_s) {
            exclui(tx, p.LcoChave);
            return;
        }
        qint64 entrada = 0;
        if (p.LcoAcao == u"A"_s && entradaDaChave(tx, p.LcoChave).isValid()) {
            entrada = entradaDaChave(tx, p.LcoChave).toLongLong();
            Statement st(tx, u"DELETE FROM ITENSLANCCONTABIL WHERE LCO_NUMERO = :ENTRADA"_s);
            st.bind(u"ENTRADA"_s, DbValue(entrada));
            st.execute();
        } else {
            exclui(tx, p.LcoChave);
            entrada = novaEntrada(tx, p);
        }
        item(tx, entrada, p, p.PcdCodigo, 1);
        item(tx, entrada, p, p.PccCodigo, 2);
        totaliza(tx, entrada);
    });
}

bool TGerarProcContabeisDAO::ExecutarSql_DC(const TGerarProcContabeis& p)
{
    if (p.PccCodigodc.trimmed().isEmpty()) {
        sUltimoErroBD = kSemContas;
        return false;
    }
    const int lado = p.LcoTipo == u"1"_s ? 1 : 2;
    return executa([&](Transaction& tx) {
        const QVariant achada = entradaDaChave(tx, p.LcoChave);
        const qint64 entrada = achada.isValid() ? achada.toLongLong() : novaEntrada(tx, p);
        if (p.LcoAcao == u"A"_s || p.LcoAcao == u"E"_s)
            excluiItem(tx, entrada, p.PccCodigodc, lado);
        if (p.LcoAcao != u"E"_s)
            item(tx, entrada, p, p.PccCodigodc, lado);
        totaliza(tx, entrada);
    });
}

bool TGerarProcContabeisDAO::ExecutarSql_Excluir(const TGerarProcContabeis& p)
{
    return executa([&](Transaction& tx) { exclui(tx, p.LcoChave); });
}

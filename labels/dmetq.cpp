#include "labels/dmetq.h"

#include "data/dataset/dataset.h"
#include "data/dmcon.h"
#include "labels/labeldatasets.h"

using namespace Qt::StringLiterals;

namespace {

// A typed code longer than PRO_CODIGO (14) names no product: bound as null it finds nothing,
// where the text itself would make the database refuse the statement.
QVariant codigoProduto(const QString& codigo)
{
    return codigo.size() > 14 ? QVariant() : QVariant(codigo);
}

}  // namespace

Tdmetq::Tdmetq(QObject* owner) : QObject(owner) {}

Tdmetq::Tdmetq(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto, QObject* owner)
    : QObject(owner), m_registros(std::make_unique<RegistrosEtiquetas>(con, std::move(listas), std::move(contexto)))
{
}

Tdmetq::~Tdmetq() = default;

RegistrosEtiquetas& Tdmetq::registros()
{
    // Built on first use: the login's lists exist only after this module is created.
    if (!m_registros)
        m_registros = std::make_unique<RegistrosEtiquetas>(dmCon().conexao(), listasDoLogin(), contextoDoLogin());
    return *m_registros;
}

Dataset& Tdmetq::qryConsulta(int loja)
{
    return registros().consulta(u"qryConsulta"_s,
                                u"SELECT * FROM ETIQUETAS WHERE LOJ_CODIGO = :LOJ_CODIGO ORDER BY ETQ_CODIGO"_s,
                                QString(), QString(), {{u"LOJ_CODIGO"_s, loja}});
}

Dataset& Tdmetq::qrProd(const QString& proCodigo)
{
    return registros().consulta(u"qrProd"_s,
                                u"SELECT P.PRO_CODIGO, P.PRO_DESCRICAO, P.PRO_ETIQ, M.MAR_DESCRICAO, P.PRO_COR "
                                u"FROM PRODUTOS P LEFT JOIN MARCAS M ON M.MAR_CODIGO = P.MAR_CODIGO "
                                u"WHERE P.PRO_CODIGO = :PRO_CODIGO"_s,
                                QString(), QString(), {{u"PRO_CODIGO"_s, codigoProduto(proCodigo)}});
}

Dataset& Tdmetq::qrSecao(const QString& proCodigo)
{
    return registros().consulta(u"qrSecao"_s,
                                u"SELECT S.SEC_DESCRICAO FROM PRODUTOS P "
                                u"JOIN GRUPOSPRO G ON G.GRU_CODIGO = P.GRU_CODIGO "
                                u"JOIN SECCAO S ON S.SEC_CODIGO = G.SEC_CODIGO "
                                u"WHERE P.PRO_CODIGO = :PRO_CODIGO"_s,
                                QString(), QString(), {{u"PRO_CODIGO"_s, codigoProduto(proCodigo)}});
}

Dataset& Tdmetq::qrPrdg(const QString& proCodigo, int loja)
{
    return registros().consulta(
        u"qrPrdg"_s,
        u"SELECT P.PRO_CODIGO, P.PRO_DESCRICAO, P.PRO_COR, P.PRO_REF, P.PRO_CODIGOBAR, E.EST_DTALTERACAO, "
        u"E.EST_DTINIPROMOCAO, E.EST_DTFINPROMOCAO, E.PRO_PRECO1, E.PRO_PRECO2, E.PRO_DESCONTO1, "
        u"E.PRO_DESCONTO2, E.PRO_DTULTCOMPRA "
        u"FROM PRODUTOS P JOIN ESTOQUE E ON E.PRO_CODIGO = P.PRO_CODIGO "
        u"WHERE P.PRO_CODIGO = :PRO_CODIGO AND E.LOJ_CODIGO = :LOJ_CODIGO"_s,
        QString(), QString(), {{u"PRO_CODIGO"_s, codigoProduto(proCodigo)}, {u"LOJ_CODIGO"_s, loja}});
}

Dataset& Tdmetq::memoria(const QString& nome)
{
    auto it = m_memoria.find(nome);
    if (it == m_memoria.end())
        it = m_memoria.emplace(nome, createMemoryDataset(nome, labelDatasetFields(nome))).first;
    return *it->second;
}

qint64 Tdmetq::PRO_QTDETQ() const
{
    const auto it = m_memoria.find(u"cdsEtiqProd"_s);
    if (it == m_memoria.end())
        return 0;
    const Dataset& ds = *it->second;
    const int column = ds.fieldByName(u"PRO_QTDE"_s).index();
    qint64 total = 0;
    for (int row = 0; row < ds.viewCount(); ++row)
        total += ds.valueAt(row, column).toLongLong();
    return total;
}

int Tdmetq::PRO_QTDREG() const
{
    const auto it = m_memoria.find(u"cdsEtiqProd"_s);
    return it == m_memoria.end() ? 0 : it->second->viewCount();
}

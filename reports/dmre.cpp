#include "reports/dmre.h"

#include "data/dmcon.h"
#include "reports/reportmodules.h"

namespace {

// %1, %2, %3: the purchase, sale and stock columns (19 to 21).
const QString kEsto24 = QStringLiteral(
    "select lin.set_codigo, sto.set_descricao, sec.lin_codigo, lin.lin_descricao, sec.sec_descricao,"
    " gru.sec_codigo, est.pro_codigo, pro.pro_descricao, pro.pro_cor, pro.pro_unidade, pro.cre_codigo,"
    " cre.cre_fantasia, pro.gru_codigo, gru.gru_descricao, pro.mar_codigo, mar.mar_descricao, pro.pro_prccusto,"
    " pro.pro_custofiscal, %1, %2, %3"
    " from estoque est"
    " inner join produtos pro on pro.pro_codigo=est.pro_codigo"
    " inner join credores cre on cre.cre_codigo = pro.cre_codigo"
    " inner join marcas mar on mar.mar_codigo=pro.mar_codigo"
    " inner join grupospro gru on gru.gru_codigo=pro.gru_codigo"
    " inner join seccao sec on sec.sec_codigo=gru.sec_codigo"
    " inner join linhas lin on lin.lin_codigo=sec.lin_codigo"
    " inner join setores sto on sto.set_codigo=lin.set_codigo");

const QString kGroupBy20 = QStringLiteral(" group by 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");

const QList<SqlChoice> kCompra = {
    {TdmRE::CompraPreco, QStringLiteral("pro.pro_prccompra as pro_prccompra")},
    {TdmRE::CompraCustoFiscal, QStringLiteral("pro.pro_custofiscal as pro_prccompra")},
    {TdmRE::CompraCustoGerencial, QStringLiteral("pro.pro_prccusto as pro_prccompra")},
};

QList<SqlChoice> salePrices()
{
    QList<SqlChoice> out;
    for (int n = 1; n <= 9; ++n)
        out << SqlChoice{n, QStringLiteral("est.pro_preco%1 as pro_prcvenda").arg(n)};
    return out;
}
const QList<SqlChoice> kVenda = salePrices();

const QList<SqlChoice> kEstoque = {
    {TdmRE::EstoqueFisico, QStringLiteral("sum(est.est_atual) as est_atual")},
    {TdmRE::EstoqueFiscal, QStringLiteral("sum(est.est_apoio) as est_atual")},
};

// Both statements name the hierarchy alike (sto, lin, sec, gru), so they share the orders.
const QList<SqlChoice> kOrdemProd = {
    {TdmRE::OrdemDescricao, QStringLiteral("pro.pro_descricao")},
    {TdmRE::OrdemDescricaoFiscal, QStringLiteral("pro.pro_descfiscal")},
    {TdmRE::OrdemCodigo, QStringLiteral("est.pro_codigo")},
    {TdmRE::OrdemSetor, QStringLiteral("sto.set_descricao")},
    {TdmRE::OrdemLinha, QStringLiteral("lin.lin_descricao")},
    {TdmRE::OrdemSecao, QStringLiteral("sec.sec_descricao")},
    {TdmRE::OrdemGrupo, QStringLiteral("gru.gru_descricao")},
    {TdmRE::OrdemFornecedor, QStringLiteral("cre.cre_fantasia")},
    {TdmRE::OrdemEnderecamento, QStringLiteral("eds.end_descricao")},
};

// The stock position orders only by what it groups by: no fiscal description, no address.
QList<SqlChoice> stockOrders()
{
    QList<SqlChoice> out;
    for (const SqlChoice& c : kOrdemProd)
        if (c.id != TdmRE::OrdemDescricaoFiscal && c.id != TdmRE::OrdemEnderecamento)
            out << c;
    return out;
}
const QList<SqlChoice> kOrdemEsto = stockOrders();

const QString kLhsg01 = QStringLiteral(
    "select gru.gru_codigo, gru.gru_descricao, gru.sec_codigo, sec.lin_codigo, sec.sec_descricao, lin.lin_descricao,"
    " lin.set_codigo, seo.set_descricao from grupospro gru"
    " inner join seccao sec on sec.sec_codigo=gru.sec_codigo"
    " inner join linhas lin on lin.lin_codigo=sec.lin_codigo"
    " inner join setores seo on seo.set_codigo=lin.set_codigo"
    " order by seo.set_descricao, lin.lin_descricao, sec.sec_descricao, gru.gru_descricao");

const QList<SqlChoice> kDescricao = {
    {TdmRE::DescricaoNormal, QStringLiteral("pro.pro_descricao")},
    {TdmRE::DescricaoFiscal, QStringLiteral("pro.pro_descfiscal pro_descricao")},
};

// %1: the description column.
const QString kProd01 = QStringLiteral(
    "select pro.pro_codigo, %1, pro.pro_descfiscal, pro.pro_cor, pro.mar_codigo, pro.gru_codigo, pro.pro_unidade,"
    " pro.pro_prccompra, pro.pro_prccusto, pro.pro_prccomprafiscal, pro.pro_datacadastro, pro.pro_dataalteracao,"
    " pro.cre_codigo, est.pro_imposto, pro.pro_tabela, pro.pro_situacao, pro.pro_ns, pro.pro_tipo, pro.pro_montagem,"
    " pro.pro_icms, pro.pro_fretefiscal, pro.pro_custofiscal, pro.pro_ipi, pro.pro_mavista, pro.pro_maprazo,"
    " cre.cre_nome, mar.mar_descricao, gru.gru_descricao, est.pro_desconto1, est.pro_desconto2, est.pro_preco1,"
    " est.pro_preco2, pro.pro_ref, pro.pro_ncm, est.est_dtinipromocao, est.est_dtfinpromocao, est.pis_codigo,"
    " est.cof_codigo, est.pis_codigoent, est.cof_codigoent, naf.naf_cfopaux as naf_cfop, est.cnr_codigo,"
    " pro.pro_codigocontabil, est.pro_rua, est.pro_endereco, est.icm_codigo, pro.pro_tam, est.pro_precop1,"
    " est.pro_precop2, gru.sec_codigo, sec.lin_codigo, sec.sec_descricao, lin.lin_descricao, lin.set_codigo,"
    " sto.set_descricao, pro.end_codigo, eds.end_descricao, pro.tcf_codigo, pro.clt_codigo, pro.pro_farmapopular,"
    " pro.pro_registroms, est.loj_codigo, est.est_atual, est.est_apoio, est.est_minimo, est.est_maximo"
    " from produtos pro"
    " inner join credores cre on cre.cre_codigo = pro.cre_codigo"
    " inner join estoque est on est.pro_codigo=pro.pro_codigo"
    " inner join marcas mar on mar.mar_codigo=pro.mar_codigo"
    " inner join grupospro gru on gru.gru_codigo=pro.gru_codigo"
    " inner join seccao sec on sec.sec_codigo=gru.sec_codigo"
    " inner join linhas lin on lin.lin_codigo=sec.lin_codigo"
    " inner join setores sto on sto.set_codigo=lin.set_codigo"
    " inner join lojas loj on loj.loj_codigo=est.loj_codigo"
    " inner join naturezasfiscais naf on naf.naf_cfop=est.naf_cfop"
    " left join enderecamentos eds on eds.end_codigo=pro.end_codigo");

}  // namespace

TdmRE::TdmRE(QObject* owner) : TdmRE(nullptr, owner) {}

TdmRE::TdmRE(SqlConnection& connection, QObject* owner) : TdmRE(&connection, owner) {}

TdmRE::TdmRE(SqlConnection* connection, QObject* owner)
    : QObject(owner),
      m_connection(connection),
      m_esto24(std::make_unique<ListingQuery>([this]() -> SqlConnection& { return this->connection(); },
                                              QStringLiteral("cdsEsto24"))),
      m_lhsg01(std::make_unique<ListingQuery>([this]() -> SqlConnection& { return this->connection(); },
                                              QStringLiteral("cdsLhsg01"))),
      m_prod01(std::make_unique<ListingQuery>([this]() -> SqlConnection& { return this->connection(); },
                                              QStringLiteral("cdsProd01")))
{
}

TdmRE::~TdmRE() = default;

SqlConnection& TdmRE::connection()
{
    return m_connection ? *m_connection : dmCon().conexao();
}

Dataset& TdmRE::cdsEsto24()
{
    return m_esto24->cds();
}

QString TdmRE::sqlEsto24() const
{
    return m_esto24->sql();
}

void TdmRE::SqlEsto(int campoCompra, int campoVenda, int campoEstoque, const QList<int>& ordem,
                    const SqlFilter& condicao)
{
    const QString sql = kEsto24.arg(requiredChoice(kCompra, campoCompra), requiredChoice(kVenda, campoVenda),
                                    requiredChoice(kEstoque, campoEstoque))
                        + whereClause(condicao) + kGroupBy20 + orderByIds(kOrdemEsto, ordem);
    m_esto24->reopen(sql, condicao.values());
}

Dataset& TdmRE::cdsLhsg01()
{
    return m_lhsg01->cds();
}

void TdmRE::SqlLhsg01()
{
    m_lhsg01->reopen(kLhsg01, {});
}

Dataset& TdmRE::cdsProd01()
{
    return m_prod01->cds();
}

void TdmRE::SqlProd01(const SqlFilter& condicao, int descricao, const QList<int>& ordem)
{
    const QString sql = kProd01.arg(requiredChoice(kDescricao, descricao)) + whereClause(condicao)
                        + orderByIds(kOrdemProd, ordem);
    m_prod01->reopen(sql, condicao.values());
}

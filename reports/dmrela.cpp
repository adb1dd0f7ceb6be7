#include "reports/dmrela.h"

#include "data/dataset/sqlconnection.h"
#include "data/dmcon.h"
#include "data/fb/statement.h"
#include "reports/reportmodules.h"

namespace {

const QString kClie01 = QStringLiteral(
    "select cli.cli_codigo, cli.loj_codigo, cli.rot_codigo, cli.emp_codigo, cli.coj_codigo, cli.fun_codigo,"
    " cli.mun_codigo, cli.gpl_codigo, cli.cli_nome, cli.cli_fantasia, cli.cli_endereco, cli.cli_numero,"
    " cli.cli_compl_endereco, cli.cli_bairro, cli.cli_cep, cli.cli_uf, mun.mun_nome, cli.cli_fone, cli.cli_celular,"
    " cli.cli_celular2, cli.cli_fax, cli.cli_contato, cli.cli_cpf_cnpj, cli.cli_identidade, cli.cli_datanasc,"
    " cli.cli_nacionalidade, cli.fia_codigo, cli.cli_naturalidade, cli.cli_estadocivil, cli.cli_sexo, cli.cli_mae,"
    " cli.cli_pai, cli.cli_cargo, cli.cli_outrasrendas, cli.cli_tempo, cli.cli_veioloja, cli.cli_viz1, cli.cli_viz2,"
    " cli.cli_limite, cli.cli_renda, cli.cli_dataadmissao, cli.cli_datacadastro, cli.cli_dataalteracao,"
    " cli.cli_cartacobranca, cli.cli_situacao, cli.cli_email, cli.cli_pontoref, cli.cli_cartao,"
    " cli.cli_tiporesidencia, cli.cli_conceito, rot.rot_nome, coj.coj_nome, coj.coj_trabalho, coj.coj_cpf,"
    " emp.emp_nome, emp.emp_endereco, emp.emp_bairro, emp.emp_cidade, emp.emp_fone, loj.loj_nomeabr, cli.cli_spc,"
    " cli.cli_serasa, cli.cli_ln, cli.cli_bloqueio, fun.fun_apelido, cli.cli_valpontos, cli.cli_qtdpontos,"
    " (cli.cli_qtdpontos * loj.loj_valorponto) cli_totpontos, cli.cli_numpricompra, cli.cli_dtpricompra,"
    " cli.cli_vlrpricompra, cli.cli_numultcompra, cli.cli_dtultcompra, cli.cli_vlrultcompra, cli.usu_codigo,"
    " gpl.gpl_descricao, cli.cli_percdesc, cli.cli_percdescfinanceiro, cli.cli_preco, cli.cli_produtoproxcompra"
    " from clientes cli"
    " inner join lojas loj on loj.loj_codigo=cli.loj_codigo"
    " inner join municipios mun on mun.mun_codigo=cli.mun_codigo"
    " left join funcionarios fun on fun.fun_codigo=cli.fun_codigo"
    " left join rotas rot on rot.rot_codigo=cli.rot_codigo"
    " left join conjuges coj on coj.coj_codigo=cli.coj_codigo"
    " left join empresas emp on emp.emp_codigo=cli.emp_codigo"
    " left join gruposlojas gpl on gpl.gpl_codigo=cli.gpl_codigo");

const QList<SqlChoice> kOrdemClie = {
    {TdmRela::ClieCodigo, QStringLiteral("cli.cli_codigo")},   {TdmRela::ClieNome, QStringLiteral("cli.cli_nome")},
    {TdmRela::ClieEndereco, QStringLiteral("cli.cli_endereco")},
    {TdmRela::ClieMunicipio, QStringLiteral("mun.mun_nome")},  {TdmRela::ClieBairro, QStringLiteral("cli.cli_bairro")},
    {TdmRela::ClieRota, QStringLiteral("rot.rot_nome")},       {TdmRela::ClieVendedor, QStringLiteral("fun.fun_apelido")},
    {TdmRela::ClieGrupoLojas, QStringLiteral("gpl.gpl_descricao")},
    {TdmRela::ClieLoja, QStringLiteral("loj.loj_nomeabr")},
};

// %1: the column the guarantor hangs on (the customer's or the title's FIA_CODIGO).
const QString kRece01 = QStringLiteral(
    "select rec.rec_numero, rec.ven_numero, rec.fpg_codigo, rec.loj_codigo, rec.cli_codigo, rec.pre_codigo,"
    " rec.fun_codigo, rec.rec_porconta, rec.rec_diasatraso, rec.rec_doc, rec.rec_dataalteracao, rec.rec_datalanc,"
    " rec.rec_datavenc, rec.rec_datapag, rec.rec_dataconc, rec.rec_datavisita, rec.rec_dataemissaochq,"
    " rec.rec_dataconciliacao, rec.rec_situacao, rec.rec_valor, rec.rec_juros, rec.rec_desconto, rec.rec_valordesc,"
    " rec.rec_valorjuros, rec.rec_valormulta, rec.rec_valorpago, rec.rec_hora, rec.rec_cartao, rec.rec_resumocartao,"
    " rec.rec_valoracum, rec.rec_valororig, rec.rec_datavencorig, rec.des_codigo, rec.ban_conta, rec.cba_conta,"
    " rec.rec_observacoes, rec.rec_cheque, rec.bem_numero, rec.rec_numnf, rec.fpg_codigoo,"
    " rec.rec_nossonumbancoboleto, rec.rec_valortarifa, rec.rec_lote,"
    " cli.cli_nome || ' - ' || cli.cli_codigo as cli_nome, cli.cli_endereco, cli.cli_cep, cli.cli_bairro,"
    " cli.cli_fantasia, cli.cli_viz1, cli.cli_viz2, cli.cli_pontoref, cli.cli_cpf_cnpj, cli.cli_fone, cli.rot_codigo,"
    " cli.cli_mae, cli.cli_pai, cli.cli_numero, cli.cli_celular, cli.cli_identidade, cli.cli_compl_endereco,"
    " cli.cli_uf, cli.fia_codigo, cli.cli_comissao, cli.loc_codigo, cli.cli_datanasc, loj.loj_nomeabr,"
    " fpg.fpg_descricao, fpg.fpg_desconto, mun.mun_nome, rot.rot_nome, coj.coj_nome, coj.coj_fantasia,"
    " clf.cli_nome as fia_nome, clf.cli_fone as fia_fone, des.des_descricao, cba.cba_titular, ban.ban_titular,"
    " pre.pre_apelido, bem.bem_tipo, loc.loc_nome, cor.pre_nome as cor_nome"
    " from contasreceber rec"
    " inner join clientes cli on cli.cli_codigo=rec.cli_codigo"
    " inner join municipios mun on mun.mun_codigo=cli.mun_codigo"
    " inner join lojas loj on loj.loj_codigo=rec.loj_codigo"
    " inner join formaspag fpg on fpg.fpg_codigo=rec.fpg_codigo"
    " left join localidades loc on loc.loc_codigo=cli.loc_codigo"
    " left join clientes clf on clf.cli_codigo=%1.fia_codigo"
    " left join conjuges coj on coj.coj_codigo=cli.coj_codigo"
    " left join destinos des on des.des_codigo=rec.des_codigo"
    " left join contas_banc cba on cba.cba_conta=rec.cba_conta"
    " left join bancos ban on ban.ban_conta=rec.ban_conta"
    " left join prestadores pre on pre.pre_codigo=rec.pre_codigo"
    " left join rotas rot on rot.rot_codigo=cli.rot_codigo"
    " left join prestadores cor on cor.pre_codigo=rec.cor_codigo"
    " left join benspatrimoniais bem on bem.bem_numero=rec.bem_numero");

const QList<SqlChoice> kOrdemRece = {
    {TdmRela::ReceCliente, QStringLiteral("cli.cli_nome")},
    {TdmRela::ReceCodigoCliente, QStringLiteral("rec.cli_codigo")},
    {TdmRela::ReceVencimento, QStringLiteral("rec.rec_datavenc")},
    {TdmRela::RecePagamento, QStringLiteral("rec.rec_datapag")},
    {TdmRela::ReceLancamento, QStringLiteral("rec.rec_datalanc")},
    {TdmRela::ReceDocumento, QStringLiteral("rec.rec_doc")},
    {TdmRela::ReceVenda, QStringLiteral("rec.ven_numero")},
    {TdmRela::ReceNumero, QStringLiteral("rec.rec_numero")},
    {TdmRela::ReceBem, QStringLiteral("rec.bem_numero")},
    {TdmRela::ReceLoja, QStringLiteral("rec.loj_codigo")},
    {TdmRela::ReceLojaNome, QStringLiteral("loj.loj_nomeabr")},
    {TdmRela::ReceCobrador, QStringLiteral("pre.pre_apelido")},
    {TdmRela::ReceRota, QStringLiteral("rot.rot_nome")},
    {TdmRela::ReceMunicipio, QStringLiteral("mun.mun_nome")},
    {TdmRela::ReceBairro, QStringLiteral("cli.cli_bairro")},
    {TdmRela::ReceEmissaoCheque, QStringLiteral("rec.rec_dataemissaochq")},
    {TdmRela::ReceRemessa, QStringLiteral("rec.rec_datagerouremessabanco")},
    {TdmRela::ReceFormaPagamento, QStringLiteral("fpg.fpg_descricao")},
    {TdmRela::ReceBemTipo, QStringLiteral("bem.bem_tipo")},
    {TdmRela::ReceLocalidade, QStringLiteral("loc.loc_nome")},
    {TdmRela::ReceCorretor, QStringLiteral("cor.pre_nome")},
    {TdmRela::ReceEndereco, QStringLiteral("cli.cli_endereco")},
    {TdmRela::ReceNumeroEndereco, QStringLiteral("cli.cli_numero")},
};

const QString kSaldoCcca = QStringLiteral(
    "sum(case when ccc.ccc_tipo='C' then ccc.ccc_valor else 0 end)"
    " - sum(case when ccc.ccc_tipo='D' then ccc.ccc_valor else 0 end) saldoanterior"
    " from conta_corrente_cartoes ccc");

// Each row of the statement as a payment form (column 0, or 0 when absent) and a balance.
QMap<int, Currency> balances(SqlConnection& connection, const QString& sql, const BoundValues& params, bool perForm)
{
    QMap<int, Currency> out;
    const int balance = perForm ? 1 : 0;
    withTransaction(connection, [&](Transaction& tx) {
        Statement q(tx, sql);
        for (const auto& [name, value] : params)
            q.bind(name, DbValue(value));
        q.execute();
        while (q.fetch())
            out[perForm ? q.asInt(0) : 0] = q.isNull(balance) ? Currency() : q.asCurrency(balance);
    });
    return out;
}

}  // namespace

TdmRela::TdmRela(QObject* owner) : TdmRela(nullptr, owner) {}

TdmRela::TdmRela(SqlConnection& connection, QObject* owner) : TdmRela(&connection, owner) {}

TdmRela::TdmRela(SqlConnection* connection, QObject* owner)
    : QObject(owner),
      m_connection(connection),
      m_clie01(std::make_unique<ListingQuery>([this]() -> SqlConnection& { return this->connection(); },
                                              QStringLiteral("cdsClie01"))),
      m_rece01(std::make_unique<ListingQuery>([this]() -> SqlConnection& { return this->connection(); },
                                              QStringLiteral("cdsRece01")))
{
}

TdmRela::~TdmRela() = default;

SqlConnection& TdmRela::connection()
{
    return m_connection ? *m_connection : dmCon().conexao();
}

Dataset& TdmRela::cdsClie01()
{
    return m_clie01->cds();
}

Dataset& TdmRela::cdsRece01()
{
    return m_rece01->cds();
}

void TdmRela::SqlClie01(const SqlFilter& condicao, const QList<int>& ordem)
{
    m_clie01->reopen(kClie01 + whereClause(condicao) + orderByIds(kOrdemClie, ordem), condicao.values());
}

QString TdmRela::rece01Statement(const QString& fiadorBaseado)
{
    return kRece01.arg(fiadorBaseado == u"C" ? QStringLiteral("cli") : QStringLiteral("rec"));
}

QString TdmRela::rece01Shape(const QString& alias)
{
    return kRece01.arg(alias);
}

QString TdmRela::rece01Order(const QList<int>& ordem)
{
    return orderByIds(kOrdemRece, ordem);
}

void TdmRela::SqlRece01(const SqlFilter& condicao, const QString& fiadorBaseado, const QList<int>& ordem)
{
    const QString sql = rece01Statement(fiadorBaseado);
    m_rece01->reopen(sql + whereClause(condicao) + orderByIds(kOrdemRece, ordem), condicao.values());
}

Currency TdmRela::qrCcca01(const SqlFilter& condicao)
{
    const QString sql = QStringLiteral("select ") + kSaldoCcca + whereClause(condicao);
    return balances(connection(), sql, condicao.values(), false).value(0);
}

QMap<int, Currency> TdmRela::qrCcca03(const SqlFilter& condicao)
{
    const QString sql = QStringLiteral("select ccc.fpg_codigo, ") + kSaldoCcca + whereClause(condicao)
                        + QStringLiteral(" group by ccc.fpg_codigo");
    return balances(connection(), sql, condicao.values(), true);
}

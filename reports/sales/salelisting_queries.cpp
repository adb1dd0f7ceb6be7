// The query shapes of the sales documents source: fixed text with {WHERE} for the filter
// clause, {ORDER} for the order and keys that the model's pieces fill.
#include "reports/sales/salelisting_queries.h"

namespace SaleQueries {

namespace {

// Q1: the signed quantity of an item in sale units.
const QString kQuantity = QStringLiteral(
    "(case when coalesce(pro.pro_unidinversao,0)=0 then "
    "(case when ivd.ivd_operacao='V' then ivd.ivd_qtde else 0 end) - "
    "(case when ivd.ivd_operacao<>'V' then ivd.ivd_qtde else 0 end) "
    "else ((case when ivd.ivd_operacao='V' then ivd.ivd_qtde else 0 end) - "
    "(case when ivd.ivd_operacao<>'V' then ivd.ivd_qtde else 0 end)) "
    "* cast(coalesce(pro.pro_unidinversao,1) as numeric(15,2)) * coalesce(pro.pro_pesokg,1) end)");

const QString kItemJoins = QStringLiteral(
    " from itensven ivd inner join vendas ven on ven.ven_numero=ivd.ven_numero"
    " inner join clientes cli on cli.cli_codigo=ven.cli_codigo"
    " inner join produtos pro on pro.pro_codigo=ivd.pro_codigo ");

// Q3 and Q4: net and discount with the customer's financial discount.
const QString kNet = QStringLiteral(
    "v.ven_totalbruto - ((v.ven_totalbruto * coalesce(c.cli_percdescfinanceiro,0))/100) - coalesce(v.ven_totaldesc,0)");
const QString kDiscount = QStringLiteral(
    "((v.ven_totalbruto * coalesce(c.cli_percdescfinanceiro,0))/100) + coalesce(v.ven_totaldesc,0)");

// Q2: every filtered document with its quantity (0 without items).
QString quantityPerDocument()
{
    return QStringLiteral("(select x.ven_numero, cast(sum(x.ven_quant) as numeric(15,2)) ven_quant from ("
                          "select ven.ven_numero, cast(0 as numeric(15,2)) ven_quant from vendas ven"
                          " inner join clientes cli on cli.cli_codigo=ven.cli_codigo where {WHERE}"
                          " union all select ven.ven_numero, cast(sum(%1) as numeric(15,2))%2 where {WHERE}"
                          " group by ven.ven_numero) x group by x.ven_numero) r")
        .arg(kQuantity, kItemJoins);
}

// Q6: net sold less net returned or exchanged, per item.
const QString kNetSold = QStringLiteral(
    "cast(sum((case"
    " when ivd.ivd_operacao='V' and coalesce(ivd.ivd_desconto,0)>0 then ivd.ivd_liquido"
    " when ivd.ivd_dtinipromocao is not null then ivd.ivd_liquido"
    " when ivd.ivd_operacao='V' and coalesce(ven.ven_totaldesc,0)=0 then ivd.ivd_total"
    " when ivd.ivd_operacao='V' and not exists(select 1 from itensven i2 where i2.ven_numero=ivd.ven_numero"
    "  and i2.ivd_dtinipromocao is null and coalesce(i2.ivd_desconto,0)>0)"
    "  then ivd.ivd_total * (100 - ven.ven_totaldesc / (select sum(i3.ivd_total) from itensven i3"
    "  where i3.ven_numero=ivd.ven_numero and i3.ivd_dtinipromocao is null and i3.ivd_operacao in ('V','S')) * 100) / 100"
    " when ivd.ivd_operacao='V' then ivd.ivd_liquido"
    " else 0 end) - (case when ivd.ivd_operacao in ('D','T') then coalesce(ivd.ivd_liquido,0) else 0 end))"
    " as numeric(18,3)) ivd_vendaliquida");

QString list(const QString& pattern, int from = 1, int to = 5)
{
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << pattern.arg(n);
    return out.join(QStringLiteral(", "));
}

}  // namespace

QString itemRows()
{
    return QStringLiteral(
               "select ivd.pro_codigo, pro.pro_descricao, ven.ven_numero, ivd.ivd_qtde, ivd.ivd_preco, ivd.ivd_total,"
               " ivd.ivd_liquido, ivd.ivd_tipo, ivd.ivd_operacao, ivd.loj_codigo as LOJ_CODIGOI, ivd.ivd_desconto,"
               " ivd.ivd_percdesconto, ven.fun_codigo, ven.sit_codigo, ven.cli_codigo, ven.ven_tipo, ven.ven_data,"
               " ven.ven_totalbruto, ven.ven_totalliquido, ven.ven_totaldesc, cli.cli_nome, sit.sit_descricao,"
               " fun.fun_apelido, pro.pro_cor, %1, %2, %3, pre.pre_apelido, ven.ven_quant, ven.ven_percdesc,"
               " fui.fun_apelido as FUN_APELIDOI, ven.usu_codigd as USU_CODIGDV, ivd.usu_codigd as USU_CODIGDI,"
               " ven.loj_codigo as LOJ_CODIGOC, loj.loj_nomeabr, ivd.lot_numero, ven.ven_preco, ivd.ivd_prcvendadia,"
               " ivd.ivd_vrdesc_prom, gru.gru_descricao, mun.mun_nome, cli.cli_uf, cli.cli_dtpricompra, cli.cli_cargo,"
               " cli.cli_datanasc, cli.cli_sexo, cli.cli_bairro, cli.cli_veioloja, ven.cvd_codigo, pro.pro_ncm, ven.ven_obs"
               " from itensven ivd inner join vendas ven on ven.ven_numero=ivd.ven_numero"
               " inner join clientes cli on cli.cli_codigo=ven.cli_codigo"
               " inner join situacao sit on sit.sit_codigo=ven.sit_codigo"
               " inner join produtos pro on pro.pro_codigo=ivd.pro_codigo"
               " inner join lojas loj on loj.loj_codigo=ven.loj_codigo"
               " inner join grupospro gru on gru.gru_codigo=pro.gru_codigo"
               " inner join municipios mun on mun.mun_codigo=cli.mun_codigo"
               " left join funcionarios fun on fun.fun_codigo=ven.fun_codigo"
               " left join prestadores pre on pre.pre_codigo=ven.pre_codigo"
               " left join funcionarios fui on fui.fun_codigo=ivd.fun_codigo"
               " where {WHERE}{ORDER}")
        .arg(list(QStringLiteral("ven.ven_totalpp%1")), list(QStringLiteral("ven.pp%1_codigo")),
             list(QStringLiteral("ven.fp%1_codigo")));
}

QString documentRows(DocumentVariant variant)
{
    QString obs = QStringLiteral("ven.ven_obs, ven.ven_celcli");
    QString commission = QStringLiteral("pre.pre_comissao");
    if (variant == DocumentVariant::BlankNotes)
        obs = QStringLiteral("cast(' ' as varchar(900)) ven_obs, cast(' ' as varchar(14)) ven_celcli");
    if (variant == DocumentVariant::OwnCommission)
        commission = QStringLiteral("ven.pre_comissao");
    return QStringLiteral(
               "select ven.ven_numero, ven.fun_codigo, ven.sit_codigo, ven.loj_codigo, ven.cli_codigo, ven.ven_data,"
               " ven.ven_totalbruto, ven.ven_totalliquido, ven.ven_totaldesc, ven.ven_percdesc, ven.ven_quant,"
               " cli.cli_nome, ven.fia_codigo, fia.cli_nome as CLI_NOMEFIA, ven.ven_fantcli, sit.sit_descricao,"
               " fun.fun_apelido, loj.loj_nomeabr, %1, ven.ven_tipo, %2, ven.ven_valormon, ven.ven_valorent, %3,"
               " ven.ven_databaixa, ven.ven_datacanc, ven.usu_codigo, usu.usu_apelido, ven.pre_codigo, pre.pre_nome,"
               " pre.pre_apelido, %4 as PRE_COMISSAO, ven.sda_numero, %5, %6, ven.ven_horabaixa, ven.ger_codigo,"
               " ven.ger_comissao, ger.fun_apelido as FUN_GERENTE, ven.fun_comissao, %7, coi.cop_numero"
               " from vendas ven inner join clientes cli on cli.cli_codigo=ven.cli_codigo"
               " inner join situacao sit on sit.sit_codigo=ven.sit_codigo"
               " inner join lojas loj on loj.loj_codigo=ven.loj_codigo"
               " inner join usuarios usu on usu.usu_codigo=ven.usu_codigo"
               " left join funcionarios fun on fun.fun_codigo=ven.fun_codigo"
               " left join prestadores pre on pre.pre_codigo=ven.pre_codigo"
               " left join clientes fia on fia.cli_codigo=ven.fia_codigo"
               " left join funcionarios ger on ger.fun_codigo=ven.ger_codigo"
               " left join cargaordemproducaoitens coi on coi.ven_numero=ven.ven_numero"
               " where {WHERE}{ORDER}")
        .arg(list(QStringLiteral("ven.ven_totalpp%1")), list(QStringLiteral("ven.pp%1_codigo")),
             list(QStringLiteral("ven.fp%1_codigo")), commission, list(QStringLiteral("ven.ven_cartao%1")),
             list(QStringLiteral("ven.ven_nsu%1")), obs);
}

QString sellerSynthesis()
{
    return QStringLiteral(
        "select ven.loj_codigo, loj.loj_nomeabr, ven.fun_codigo, fun.fun_apelido,"
        " cast(count(1) as integer) ven_qtdvda, sum(ven.ven_totalbruto) as ven_bruto,"
        " sum(ven.ven_totaldesc) as ven_desconto, sum(ven.ven_totalliquido) as ven_liquido,"
        " sum(ven.ven_quant) as ven_qtditem"
        " from vendas ven inner join lojas loj on loj.loj_codigo=ven.loj_codigo"
        " inner join clientes cli on cli.cli_codigo = ven.cli_codigo"
        " left join funcionarios fun on fun.fun_codigo=ven.fun_codigo"
        " where {WHERE} group by 1,2,3,4{ORDER}");
}

QString documentsByGroup()
{
    return QStringLiteral(
               "select c.cli_uf, r.ven_numero, v.sit_codigo, v.loj_codigo, v.cli_codigo, v.ven_tipo, v.ven_data,"
               " c.cli_nome, c.cli_cpf_cnpj, c.cli_endereco, c.cli_numero, m.mun_nome, l.loj_nomeabr, g.gpl_descricao,"
               " v.ven_databaixa, cast(v.ven_percdesc as numeric(15,4)) as VEN_PERCDESC,"
               " cast(sum(v.ven_totalbruto) as numeric(15,4)) as VEN_TOTALBRUTO,"
               " cast(sum(%2) as numeric(15,4)) as VEN_TOTALLIQUIDO,"
               " cast(sum(%3) as numeric(15,4)) as VEN_TOTALDESC,"
               " cast(sum(r.ven_quant) as numeric(15,4)) as VEN_QUANT"
               " from %1 inner join vendas v on v.ven_numero=r.ven_numero"
               " inner join clientes c on c.cli_codigo=v.cli_codigo"
               " inner join municipios m on m.mun_codigo=c.mun_codigo"
               " inner join lojas l on l.loj_codigo=v.loj_codigo"
               " left join gruposlojas g on g.gpl_codigo=c.gpl_codigo"
               " group by 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16{ORDER}")
        .arg(quantityPerDocument(), kNet, kDiscount);
}

QString customersByGroup()
{
    return QStringLiteral(
               "select v.loj_codigo, v.cli_codigo, c.cli_nome, c.cli_cpf_cnpj, c.cli_endereco, c.cli_numero,"
               " m.mun_nome, l.loj_nomeabr, g.gpl_descricao, sum(v.ven_totalbruto) as VEN_TOTALBRUTO,"
               " sum(%2) as VEN_TOTALLIQUIDO, sum(%3) as VEN_TOTALDESC, sum(r.ven_quant) as VEN_QUANT"
               " from %1 inner join vendas v on v.ven_numero=r.ven_numero"
               " inner join clientes c on c.cli_codigo=v.cli_codigo"
               " inner join municipios m on m.mun_codigo=c.mun_codigo"
               " inner join lojas l on l.loj_codigo=v.loj_codigo"
               " left join gruposlojas g on g.gpl_codigo=c.gpl_codigo"
               " group by 1,2,3,4,5,6,7,8,9 order by g.gpl_descricao,ven_quant desc")
        .arg(quantityPerDocument(), kNet, kDiscount);
}

QString customersAndProducts()
{
    return QStringLiteral(
               "select r.cli_codigo, c.cli_nome, c.cli_cpf_cnpj, c.cli_endereco, c.cli_numero, m.mun_nome,"
               " g.gpl_descricao, r.pro_codigo, p.pro_descricao, gp.gru_descricao,"
               " sum(r.ivd_vendabruta) as VEN_TOTALBRUTO,"
               " sum(r.ivd_vendaliquida - ((r.ivd_vendaliquida * coalesce(c.cli_percdescfinanceiro,0))/100)) as VEN_TOTALLIQUIDO,"
               " sum(r.ivd_quant) as VEN_QUANT"
               " from (select ven.cli_codigo, ivd.pro_codigo, sum(ivd.ivd_total) ivd_vendabruta, %1,"
               " cast(sum(%2) as numeric(15,2)) ivd_quant%3 where {WHERE} group by 1,2) r"
               " inner join clientes c on c.cli_codigo=r.cli_codigo"
               " inner join municipios m on m.mun_codigo=c.mun_codigo"
               " inner join produtos p on p.pro_codigo=r.pro_codigo"
               " inner join grupospro gp on gp.gru_codigo=p.gru_codigo"
               " left join gruposlojas g on g.gpl_codigo=c.gpl_codigo"
               " group by 1,2,3,4,5,6,7,8,9,10{ORDER}")
        .arg(kNetSold, kQuantity, kItemJoins);
}

QString groupTotals(bool byCustomer)
{
    const QString r = QStringLiteral(
                          "(select x.ven_numero, cast(sum(x.ven_quant) as numeric(15,2)) ven_quant,"
                          " cast(sum(x.ven_quantbonif) as numeric(15,2)) ven_quantbonif from ("
                          "select ven.ven_numero, cast(0 as numeric(15,2)) ven_quant, cast(0 as numeric(15,2)) ven_quantbonif"
                          " from vendas ven inner join clientes cli on cli.cli_codigo=ven.cli_codigo where {WHERE}"
                          " union all select ven.ven_numero,"
                          " cast(sum(case when coalesce(ven.ven_tipo,'')<>'B' then %1 else 0 end) as numeric(15,2)),"
                          " cast(sum(case when ven.ven_tipo='B' then %1 else 0 end) as numeric(15,2))%2 where {WHERE}"
                          " group by ven.ven_numero) x group by x.ven_numero) r")
                          .arg(kQuantity, kItemJoins);
    const QString key = byCustomer ? QStringLiteral("v.cli_codigo as CODIGO, c.cli_nome as DESCRICAO")
                                   : QStringLiteral("c.gpl_codigo as CODIGO, g.gpl_descricao as DESCRICAO");
    const QString join = byCustomer ? QString() : QStringLiteral(" left join gruposlojas g on g.gpl_codigo=c.gpl_codigo");
    return QStringLiteral(
               "select %2,"
               " sum(case when coalesce(v.ven_tipo,'')<>'B' then v.ven_totalbruto else 0 end) as VEN_TOTALBRUTO,"
               " sum(case when coalesce(v.ven_tipo,'')<>'B' then %4 else 0 end) as VEN_TOTALLIQUIDO,"
               " sum(case when coalesce(v.ven_tipo,'')<>'B' then %5 else 0 end) as VEN_TOTALDESC,"
               " sum(case when v.ven_tipo='B' then v.ven_totalliquido else 0 end) as VEN_TOTALLIQUIDOBONIF,"
               " sum(r.ven_quant) as VEN_QUANT, sum(r.ven_quantbonif) as VEN_QUANTBONIF"
               " from %1 inner join vendas v on v.ven_numero=r.ven_numero"
               " inner join clientes c on c.cli_codigo=v.cli_codigo%3"
               " group by 1,2 order by ven_quant desc")
        .arg(r, key, join, kNet, kDiscount);
}

QString dateAndSeller()
{
    return QStringLiteral(
        "select {DATA} ven_data, ven.loj_codigo codigo1, loj.loj_nomeabr nome1, ven.fun_codigo codigo2,"
        " fun.fun_apelido nome2,"
        " sum((select cast(count(1) as numeric(18,2)) from itensven ivd where ven.ven_numero=ivd.ven_numero)) ven_qtditens,"
        " cast(count(1) as numeric(18,2)) ven_qtdvendas, sum(ven.ven_totalbruto) ven_totalbruto,"
        " sum(ven.ven_totaldesc) ven_totaldesc"
        " from vendas ven inner join lojas loj on loj.loj_codigo=ven.loj_codigo"
        " inner join funcionarios fun on fun.fun_codigo=ven.fun_codigo"
        " inner join clientes cli on cli.cli_codigo=ven.cli_codigo"
        " where {WHERE} group by 1,2,3,4,5{ORDER}");
}

QString sellerBySaleType()
{
    const QString ordinary = QStringLiteral("ven.ven_tipo in ('I','E','C','S')");
    return QStringLiteral(
               "select ven.fun_codigo, fun.fun_apelido,"
               " sum(case when %1 then ven.ven_totalbruto else 0 end) as VEN_TOTALBRUTO,"
               " sum(case when %1 then ven.ven_totaldesc else 0 end) as VEN_TOTALDESC,"
               " sum(case when %1 then ven.ven_totalliquido else 0 end) as VEN_TOTALLIQUIDO,"
               " sum(case when %1 then ven.ven_totalprctabela else 0 end) as VEN_TOTALPRCTABELA,"
               " sum(case when ven.ven_tipo='F' then ven.ven_totalprctabela else 0 end) as VEN_TOTALBONIFICACAO"
               " from vendas ven inner join funcionarios fun on fun.fun_codigo=ven.fun_codigo"
               " inner join clientes cli on cli.cli_codigo=ven.cli_codigo"
               " where {WHERE} group by 1,2{ORDER}")
        .arg(ordinary);
}

QString brokerTotals()
{
    return QStringLiteral(
        "select ven.pre_codigo, pre.pre_apelido, sum(ven.ven_totalbruto) ven_totalbruto,"
        " sum(ven.ven_totalliquido) ven_totalliquido, sum(ven.ven_totaldesc) ven_totaldesc,"
        " sum(ven.ven_quant) ven_quant"
        " from vendas ven inner join clientes cli on cli.cli_codigo=ven.cli_codigo"
        " left join prestadores pre on pre.pre_codigo=ven.pre_codigo"
        " where {WHERE} group by 1,2{ORDER}");
}

QString documentsBySaleType()
{
    struct Column { const char* name; const char* types; };
    const Column columns[] = {
        {"VEN_VDAINTEXT", "'I','E'"}, {"VEN_ODSINTEXT", "'O','X'"}, {"VEN_VDACONSIGNACAO", "'C'"},
        {"VEN_ODSGARANTIA", "'G'"},   {"VEN_VDABONIFICACAO", "'B'"}, {"VEN_VDATROCA", "'T'"},
        {"VEN_VDADEVOLUCAO", "'D'"},  {"VEN_VDALOJA", "'L'"},
    };
    QStringList amounts;
    for (const Column& c : columns)
        amounts << QStringLiteral("case when ven.ven_tipo in (%1) then ven.ven_totalliquido else cast(0 as numeric(15,2)) end as %2")
                       .arg(QLatin1String(c.types), QLatin1String(c.name));
    return QStringLiteral(
               "select ven.ven_numero, ven.fun_codigo, ven.sit_codigo, ven.loj_codigo, ven.cli_codigo, cli.cli_nome,"
               " sit.sit_descricao, fun.fun_apelido, loj.loj_nomeabr, ven.ven_databaixa, ven.ven_data, %1"
               " from vendas ven inner join clientes cli on cli.cli_codigo=ven.cli_codigo"
               " inner join situacao sit on sit.sit_codigo=ven.sit_codigo"
               " inner join funcionarios fun on fun.fun_codigo=ven.fun_codigo"
               " inner join lojas loj on loj.loj_codigo=ven.loj_codigo"
               " where {WHERE}{ORDER}")
        .arg(amounts.join(QStringLiteral(", ")));
}

QString exitDocumentRows()
{
    auto part = [](const char* t, const char* a, const char* number, const char* desc, const char* hora, const char* where) {
        return QStringLiteral(
                   "select %3 ven_numero, %2.fun_codigo, %2.sit_codigo, %2.loj_codigo, %2.cli_codigo, %2.%2_data ven_data,"
                   " %2.%2_total ven_totalbruto, %2.%2_liquido ven_totalliquido, %2.%4 ven_totaldesc,"
                   " cast(%2.%2_percdesc as numeric(15,2)) ven_percdesc, %2.%2_quantidade ven_quant,"
                   " %2.%2_databaixa ven_databaixa, %2.%2_datacanc ven_datacanc, %2.usu_codigo, %5 ven_horabaixa"
                   " from %1 %2 inner join clientes cli on cli.cli_codigo=%2.cli_codigo"
                   " inner join lojas loj on loj.loj_codigo=%2.loj_codigo where %6")
            .arg(QLatin1String(t), QLatin1String(a), QLatin1String(number), QLatin1String(desc), QLatin1String(hora),
                 QLatin1String(where));
    };
    QStringList blanks;
    for (int n = 1; n <= 5; ++n)
        blanks << QStringLiteral("cast(' ' as varchar(30)) ven_cartao%1").arg(n);
    for (int n = 1; n <= 5; ++n)
        blanks << QStringLiteral("cast(' ' as varchar(30)) ven_nsu%1").arg(n);
    return QStringLiteral(
               "select r.ven_numero, r.fun_codigo, r.sit_codigo, r.loj_codigo, r.cli_codigo, r.ven_data,"
               " r.ven_totalbruto, r.ven_totalliquido, r.ven_totaldesc, r.ven_percdesc, r.ven_quant, cli.cli_nome,"
               " 0 fia_codigo, cast(' ' as varchar(60)) CLI_NOMEFIA, cast(' ' as varchar(40)) ven_fantcli,"
               " sit.sit_descricao, fun.fun_apelido, loj.loj_nomeabr, %1, cast('I' as varchar(1)) ven_tipo, %2,"
               " cast(0 as numeric(15,2)) ven_valormon, cast(0 as numeric(15,2)) ven_valorent, %3,"
               " r.ven_databaixa, r.ven_datacanc, r.usu_codigo, usu.usu_apelido, 0 pre_codigo,"
               " cast(' ' as varchar(40)) pre_nome, cast(' ' as varchar(20)) pre_apelido,"
               " cast(0 as numeric(15,2)) PRE_COMISSAO, 0 sda_numero, %4, r.ven_horabaixa, 0 ger_codigo,"
               " cast(0 as numeric(15,2)) ger_comissao, ger.fun_apelido as FUN_GERENTE,"
               " cast(0 as numeric(15,2)) fun_comissao, cast(' ' as varchar(900)) ven_obs,"
               " cast(' ' as varchar(14)) ven_celcli, 0 cop_numero"
               " from (%5 union all %6) r"
               " inner join clientes cli on cli.cli_codigo=r.cli_codigo"
               " inner join situacao sit on sit.sit_codigo=r.sit_codigo"
               " inner join lojas loj on loj.loj_codigo=r.loj_codigo"
               " inner join usuarios usu on usu.usu_codigo=r.usu_codigo"
               " left join funcionarios fun on fun.fun_codigo=r.fun_codigo"
               " left join funcionarios ger on ger.fun_codigo=0{ORDER}")
        // An exit or invoice is paid whole: its net is the first slot's value.
        .arg(QStringLiteral("r.ven_totalliquido ven_totalpp1, ") + list(QStringLiteral("cast(0 as numeric(15,2)) ven_totalpp%1"), 2),
             list(QStringLiteral("0 pp%1_codigo")),
             list(QStringLiteral("0 fp%1_codigo")), blanks.join(QStringLiteral(", ")),
             part("saidas_apoio", "sda", "sda.sda_numero", "sda_desconto", "coalesce(sda.sda_horabaixa, sda.sda_hora)", "{WHERE}"),
             part("notasfiscais", "ntf", "cast(200000000+ntf.ntf_numero as integer)", "ntf_totaldesc", "ntf.ntf_hora", "{WHERE2}"));
}

QString exitItemRows()
{
    auto part = [](const char* items, const char* i, const char* docs, const char* d, const char* number,
                   const char* discount, const char* docDiscount, const char* where) {
        return QStringLiteral(
                   "select %2.pro_codigo, %5 ven_numero, %2.%2_qtde ivd_qtde, %2.%2_preco ivd_preco,"
                   " %2.%2_total ivd_total, %2.%2_liquido ivd_liquido, %2.%6 ivd_desconto,"
                   " cast(%2.%2_percdesc as numeric(15,2)) ivd_percdesconto, %4.loj_codigo loj_codigoi,"
                   " %4.loj_codigo loj_codigoc, %4.fun_codigo, %4.sit_codigo, %4.cli_codigo, %4.%4_data ven_data,"
                   " %4.%4_total ven_totalbruto, %4.%4_liquido ven_totalliquido, %4.%7 ven_totaldesc,"
                   " %4.%4_quantidade ven_quant, cast(%4.%4_percdesc as numeric(15,2)) ven_percdesc, %4.usu_codigo"
                   " from %1 %2 inner join %3 %4 on %4.%4_numero=%2.%4_numero"
                   " inner join clientes cli on cli.cli_codigo=%4.cli_codigo"
                   " inner join produtos pro on pro.pro_codigo=%2.pro_codigo where %8")
            .arg(QLatin1String(items), QLatin1String(i), QLatin1String(docs), QLatin1String(d), QLatin1String(number),
                 QLatin1String(discount), QLatin1String(docDiscount), QLatin1String(where));
    };
    return QStringLiteral(
               "select r.pro_codigo, pro.pro_descricao, r.ven_numero, r.ivd_qtde, r.ivd_preco, r.ivd_total,"
               " r.ivd_liquido, cast('F' as varchar(1)) ivd_tipo, cast('V' as varchar(1)) ivd_operacao, r.loj_codigoi,"
               " r.ivd_desconto, r.ivd_percdesconto, r.fun_codigo, r.sit_codigo, r.cli_codigo,"
               " cast('I' as varchar(1)) ven_tipo, r.ven_data, r.ven_totalbruto, r.ven_totalliquido, r.ven_totaldesc,"
               " cli.cli_nome, sit.sit_descricao, fun.fun_apelido, pro.pro_cor, %1, %2, %3,"
               " cast(' ' as varchar(20)) pre_apelido, r.ven_quant, r.ven_percdesc, fun.fun_apelido as FUN_APELIDOI,"
               " r.usu_codigo as USU_CODIGDV, r.usu_codigo as USU_CODIGDI, r.loj_codigoc, loj.loj_nomeabr,"
               " cast(' ' as varchar(35)) lot_numero, cast('1' as varchar(2)) ven_preco,"
               " cast(0 as numeric(15,2)) ivd_prcvendadia, cast(0 as numeric(15,2)) ivd_vrdesc_prom, gru.gru_descricao,"
               " mun.mun_nome, cli.cli_uf, cli.cli_dtpricompra, cli.cli_cargo, cli.cli_datanasc, cli.cli_sexo,"
               " cli.cli_bairro, cli.cli_veioloja, 99 cvd_codigo, pro.pro_ncm, cast(' ' as varchar(900)) ven_obs"
               " from (%4 union all %5) r"
               " inner join clientes cli on cli.cli_codigo=r.cli_codigo"
               " inner join situacao sit on sit.sit_codigo=r.sit_codigo"
               " inner join produtos pro on pro.pro_codigo=r.pro_codigo"
               " inner join lojas loj on loj.loj_codigo=r.loj_codigoc"
               " inner join grupospro gru on gru.gru_codigo=pro.gru_codigo"
               " inner join municipios mun on mun.mun_codigo=cli.mun_codigo"
               " left join funcionarios fun on fun.fun_codigo=r.fun_codigo{ORDER}")
        // An exit or invoice is paid whole: its net is the first slot's value.
        .arg(QStringLiteral("r.ven_totalliquido ven_totalpp1, ") + list(QStringLiteral("cast(0 as numeric(15,2)) ven_totalpp%1"), 2),
             list(QStringLiteral("0 pp%1_codigo")),
             list(QStringLiteral("0 fp%1_codigo")),
             part("itens_sda", "isa", "saidas_apoio", "sda", "isa.sda_numero", "isa_desconto", "sda_desconto", "{WHERE}"),
             part("itensntf", "inf", "notasfiscais", "ntf", "cast(200000000 + inf.ntf_numero as integer)", "inf_valordesc",
                  "ntf_totaldesc", "{WHERE2}"));
}

QString exitDateAndSeller()
{
    auto part = [](const char* docs, const char* d, const char* items, const char* i, const char* date, const char* discount,
                   const char* where) {
        return QStringLiteral(
                   "select %5 ven_data, %2.loj_codigo codigo1, %2.fun_codigo codigo2,"
                   " sum((select cast(count(1) as numeric(18,2)) from %3 %4 where %2.%2_numero=%4.%2_numero)) ven_qtditens,"
                   " cast(count(1) as numeric(18,2)) ven_qtdvendas, sum(%2.%2_total) ven_totalbruto,"
                   " sum(%2.%6) ven_totaldesc from %1 %2 inner join clientes cli on cli.cli_codigo=%2.cli_codigo"
                   " where %7 group by 1,2,3")
            .arg(QLatin1String(docs), QLatin1String(d), QLatin1String(items), QLatin1String(i), QLatin1String(date),
                 QLatin1String(discount), QLatin1String(where));
    };
    return QStringLiteral(
               "select r.ven_data, r.codigo1, loj.loj_nomeabr nome1, r.codigo2, fun.fun_apelido nome2,"
               " sum(r.ven_qtditens) ven_qtditens, sum(r.ven_qtdvendas) ven_qtdvendas,"
               " sum(r.ven_totalbruto) ven_totalbruto, sum(r.ven_totaldesc) ven_totaldesc"
               " from (%1 union all %2) r inner join lojas loj on loj.loj_codigo=r.codigo1"
               " left join funcionarios fun on fun.fun_codigo=r.codigo2 group by 1,2,3,4,5{ORDER}")
        .arg(part("saidas_apoio", "sda", "itens_sda", "isa", "{DATA_SDA}", "sda_desconto", "{WHERE}"),
             part("notasfiscais", "ntf", "itensntf", "inf", "{DATA_NTF}", "ntf_totaldesc", "{WHERE2}"));
}

QString exitSellerTotals()
{
    auto part = [](const char* docs, const char* d, const char* discount, const char* where) {
        return QStringLiteral("select %2.fun_codigo, sum(%2.%2_total) bruto, sum(%2.%3) desconto, sum(%2.%2_liquido) liquido"
                              " from %1 %2 inner join clientes cli on cli.cli_codigo=%2.cli_codigo where %4 group by 1")
            .arg(QLatin1String(docs), QLatin1String(d), QLatin1String(discount), QLatin1String(where));
    };
    return QStringLiteral(
               "select r.fun_codigo, fun.fun_apelido, sum(r.bruto) as VEN_TOTALBRUTO, sum(r.desconto) as VEN_TOTALDESC,"
               " sum(r.liquido) as VEN_TOTALLIQUIDO, cast(0 as numeric(15,2)) as VEN_TOTALPRCTABELA,"
               " cast(0 as numeric(15,2)) as VEN_TOTALBONIFICACAO"
               " from (%1 union all %2) r left join funcionarios fun on fun.fun_codigo=r.fun_codigo group by 1,2{ORDER}")
        .arg(part("saidas_apoio", "sda", "sda_desconto", "{WHERE}"), part("notasfiscais", "ntf", "ntf_totaldesc", "{WHERE2}"));
}

namespace {

// Each exit and invoice with its net and discount after the customer's financial discount and
// the quantity of its items (as sold: no sign, no conversion).
QString exitDocuments()
{
    auto part = [](const char* docs, const char* d, const char* items, const char* i, const char* number,
                   const char* discount, const char* where) {
        const QString gross = QStringLiteral("%1.%1_total").arg(QLatin1String(d));
        const QString financial = QStringLiteral("((%1 * coalesce(cli.cli_percdescfinanceiro,0))/100)").arg(gross);
        return QStringLiteral(
                   "select %5 ven_numero, %2.sit_codigo, %2.loj_codigo, %2.cli_codigo, %2.%2_data ven_data,"
                   " %2.%2_databaixa ven_databaixa, cast(%2.%2_percdesc as numeric(15,4)) ven_percdesc,"
                   " %8 ven_totalbruto, %8 - %9 - coalesce(%2.%6,0) ven_totalliquido,"
                   " %9 + coalesce(%2.%6,0) ven_totaldesc,"
                   " cast(coalesce((select sum(%4.%4_qtde) from %3 %4 where %4.%2_numero=%2.%2_numero),0) as numeric(15,4)) ven_quant"
                   " from %1 %2 inner join clientes cli on cli.cli_codigo=%2.cli_codigo where %7")
            .arg(QLatin1String(docs), QLatin1String(d), QLatin1String(items), QLatin1String(i), QLatin1String(number),
                 QLatin1String(discount), QLatin1String(where), gross, financial);
    };
    return QStringLiteral("(%1 union all %2) rr")
        .arg(part("saidas_apoio", "sda", "itens_sda", "isa", "sda.sda_numero", "sda_desconto", "{WHERE}"),
             part("notasfiscais", "ntf", "itensntf", "inf", "cast(200000000+ntf.ntf_numero as integer)", "ntf_totaldesc",
                  "{WHERE2}"));
}

const QString kExitSums = QStringLiteral(
    "cast(sum(rr.ven_totalbruto) as numeric(15,4)) as VEN_TOTALBRUTO, cast(sum(rr.ven_totalliquido) as numeric(15,4)) as VEN_TOTALLIQUIDO,"
    " cast(sum(rr.ven_totaldesc) as numeric(15,4)) as VEN_TOTALDESC, cast(sum(rr.ven_quant) as numeric(15,4)) as VEN_QUANT");

}  // namespace

QString exitDocumentsByGroup()
{
    return QStringLiteral(
               "select c.cli_uf, rr.ven_numero, rr.sit_codigo, rr.loj_codigo, rr.cli_codigo, cast('I' as varchar(1)) ven_tipo,"
               " rr.ven_data, c.cli_nome, c.cli_cpf_cnpj, c.cli_endereco, c.cli_numero, m.mun_nome, l.loj_nomeabr,"
               " g.gpl_descricao, rr.ven_databaixa, rr.ven_percdesc, %2"
               " from %1 inner join clientes c on c.cli_codigo=rr.cli_codigo"
               " inner join municipios m on m.mun_codigo=c.mun_codigo inner join lojas l on l.loj_codigo=rr.loj_codigo"
               " left join gruposlojas g on g.gpl_codigo=c.gpl_codigo"
               " group by 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16 order by g.gpl_descricao, ven_quant desc")
        .arg(exitDocuments(), kExitSums);
}

QString exitCustomersByGroup()
{
    return QStringLiteral(
               "select rr.loj_codigo, rr.cli_codigo, c.cli_nome, c.cli_cpf_cnpj, c.cli_endereco, c.cli_numero,"
               " m.mun_nome, l.loj_nomeabr, g.gpl_descricao, %2"
               " from %1 inner join clientes c on c.cli_codigo=rr.cli_codigo"
               " inner join municipios m on m.mun_codigo=c.mun_codigo inner join lojas l on l.loj_codigo=rr.loj_codigo"
               " left join gruposlojas g on g.gpl_codigo=c.gpl_codigo"
               " group by 1,2,3,4,5,6,7,8,9 order by g.gpl_descricao, ven_quant desc")
        .arg(exitDocuments(), kExitSums);
}

QString exitGroupTotals(bool byCustomer)
{
    const QString key = byCustomer ? QStringLiteral("rr.cli_codigo as CODIGO, c.cli_nome as DESCRICAO")
                                   : QStringLiteral("c.gpl_codigo as CODIGO, g.gpl_descricao as DESCRICAO");
    const QString join = byCustomer ? QString() : QStringLiteral(" left join gruposlojas g on g.gpl_codigo=c.gpl_codigo");
    return QStringLiteral(
               "select %2, sum(rr.ven_totalbruto) as VEN_TOTALBRUTO, sum(rr.ven_totalliquido) as VEN_TOTALLIQUIDO,"
               " sum(rr.ven_totaldesc) as VEN_TOTALDESC, cast(0 as numeric(15,2)) as VEN_TOTALLIQUIDOBONIF,"
               " sum(rr.ven_quant) as VEN_QUANT, cast(0 as numeric(15,2)) as VEN_QUANTBONIF"
               " from %1 inner join clientes c on c.cli_codigo=rr.cli_codigo%3 group by 1,2 order by ven_quant desc")
        .arg(exitDocuments(), key, join);
}

QString exitCustomersAndProducts()
{
    auto part = [](const char* items, const char* i, const char* docs, const char* d, const char* where) {
        return QStringLiteral(
                   "select %4.cli_codigo, %2.pro_codigo, sum(%2.%2_total) ivd_vendabruta, sum(%2.%2_liquido) ivd_vendaliquida,"
                   " sum(%2.%2_qtde) ivd_quant from %1 %2 inner join %3 %4 on %4.%4_numero=%2.%4_numero"
                   " inner join clientes cli on cli.cli_codigo=%4.cli_codigo inner join produtos pro on pro.pro_codigo=%2.pro_codigo"
                   " where %5 group by 1,2")
            .arg(QLatin1String(items), QLatin1String(i), QLatin1String(docs), QLatin1String(d), QLatin1String(where));
    };
    return QStringLiteral(
               "select r.cli_codigo, c.cli_nome, c.cli_cpf_cnpj, c.cli_endereco, c.cli_numero, m.mun_nome,"
               " g.gpl_descricao, r.pro_codigo, p.pro_descricao, gp.gru_descricao,"
               " sum(r.ivd_vendabruta) as VEN_TOTALBRUTO,"
               " sum(r.ivd_vendaliquida - ((r.ivd_vendaliquida * coalesce(c.cli_percdescfinanceiro,0))/100)) as VEN_TOTALLIQUIDO,"
               " sum(r.ivd_quant) as VEN_QUANT"
               " from (%1 union all %2) r inner join clientes c on c.cli_codigo=r.cli_codigo"
               " inner join municipios m on m.mun_codigo=c.mun_codigo inner join produtos p on p.pro_codigo=r.pro_codigo"
               " inner join grupospro gp on gp.gru_codigo=p.gru_codigo left join gruposlojas g on g.gpl_codigo=c.gpl_codigo"
               " group by 1,2,3,4,5,6,7,8,9,10{ORDER}")
        .arg(part("itens_sda", "isa", "saidas_apoio", "sda", "{WHERE}"), part("itensntf", "inf", "notasfiscais", "ntf", "{WHERE2}"));
}

QString exitSellerSynthesis()
{
    auto part = [](const char* t, const char* a, const char* desc, const char* where) {
        return QStringLiteral(
                   "select %2.loj_codigo, %2.fun_codigo, cast(count(1) as integer) ven_qtdvda,"
                   " sum(%2.%2_total) ven_bruto, sum(%2.%3) ven_desconto, sum(%2.%2_liquido) ven_liquido,"
                   " sum(%2.%2_quantidade) ven_qtditem from %1 %2 inner join clientes cli on cli.cli_codigo=%2.cli_codigo"
                   " where %4 group by 1,2")
            .arg(QLatin1String(t), QLatin1String(a), QLatin1String(desc), QLatin1String(where));
    };
    return QStringLiteral(
               "select r.loj_codigo, loj.loj_nomeabr, r.fun_codigo, fun.fun_apelido,"
               " cast(sum(r.ven_qtdvda) as integer) ven_qtdvda, sum(r.ven_bruto) ven_bruto,"
               " sum(r.ven_desconto) ven_desconto, sum(r.ven_liquido) ven_liquido, sum(r.ven_qtditem) ven_qtditem"
               " from (%1 union all %2) r inner join lojas loj on loj.loj_codigo=r.loj_codigo"
               " left join funcionarios fun on fun.fun_codigo=r.fun_codigo group by 1,2,3,4{ORDER}")
        .arg(part("saidas_apoio", "sda", "sda_desconto", "{WHERE}"), part("notasfiscais", "ntf", "ntf_totaldesc", "{WHERE2}"));
}

}  // namespace SaleQueries

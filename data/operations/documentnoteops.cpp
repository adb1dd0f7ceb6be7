// Notes the second library writes from other documents: exit and return notes of fiscal exit
// records (1, 2, 69), the transfer note of a sale (25) and the note of a stock adjustment (51).
// Every note takes its printed number from its store's own generator.
#include "data/operations/families.h"
#include "data/operations/invoiceblock.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"
#include "data/operations/transfercfop.h"

#include <QStringList>

namespace {
using P = TGerarProcedimentosBD;
using Colunas = QList<QPair<QString, QString>>;

// The unsent header every generated note starts from: numbered :ntf_numero / :numero_nf by
// :p_usuario, situation 1, dated now, every value zero, carrier 1, species "2", term "0", series
// "1". `own` replaces or adds columns; `fonte` is the rest of the select.
QString cabecalho(const Colunas& own, const QString& fonte = QStringLiteral("from rdb$database"))
{
    Colunas cols = {{"ntf_numero", ":ntf_numero"}, {"ntf_notafiscal", ":numero_nf"}, {"sit_codigo", "1"},
                    {"ntf_data", "current_date"}, {"ntf_dataemissaonf", "current_date"}, {"ntf_databaixa", "current_date"},
                    {"ntf_dataalteracao", "current_date"}, {"ntf_hora", "current_time"}};
    for (const char* zero : {"ntf_vricms", "ntf_vricmssubst", "ntf_vrfretenf", "ntf_vripi", "ntf_vrbasecalc",
                             "ntf_vrbasecalcsubst", "ntf_total", "ntf_quantidade", "ntf_volumes", "ntf_liquido",
                             "ntf_totaldesc", "ntf_percdesc", "ntf_vrseguro", "ntf_vrii", "org_codigo"})
        cols.append({QLatin1String(zero), QStringLiteral("0")});
    cols += Colunas{{"ntf_emitida", "'N'"}, {"tra_codigo", "1"}, {"usu_codigo", ":p_usuario"},
                    {"ntf_especie", "'2'"}, {"ntf_prazo", "'0'"}, {"ntf_serie", "'1'"}};
    for (const auto& [column, value] : own) {
        auto it = std::find_if(cols.begin(), cols.end(), [&](const auto& c) { return c.first == column; });
        if (it != cols.end())
            it->second = value;
        else
            cols.append({column, value});
    }
    QStringList names, values;
    for (const auto& [column, value] : cols) {
        names << column;
        values << value;
    }
    return QStringLiteral("    insert into notasfiscais (%1)\n    select %2\n    %3;\n")
        .arg(names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), fonte);
}

// The return lines of fiscal exit items `onde` (over alias i) in the stores' stock (:loj_codigo):
// the exit's values, CFOP 1411 for goods the store sells under tax substitution, else 1202, the
// entry PIS and COFINS codes, and an ICMS base only where the exit carried a rate. Items without
// a stock row stay out.
QString itensDevolucao(const QString& onde)
{
    return QStringLiteral(
               "    insert into itensntf (ntf_numero, inf_numero, inf_item, pro_codigo, inf_qtde, inf_preco, inf_total,\n"
               "        inf_valordesc, inf_percdesc, inf_liquido, inf_percicms, inf_percipi, inf_perc_red_icms, naf_cfop,\n"
               "        icm_codigo, pis_codigo, cof_codigo, inf_vrbc, inf_vrfrete, inf_vroutras, inf_vrbcipi, inf_vrbcst,\n"
               "        inf_vricmsst, inf_percst)\n"
               "    select :ntf_numero, gen_id(gen_numeroinf, 1), i.isa_item, i.pro_codigo, i.isa_qtde, i.isa_preco, i.isa_total,\n"
               "        i.isa_desconto, i.isa_percdesc, i.isa_liquido, i.isa_percicms, 0, 0,\n"
               "        iif(e.naf_cfop in (5403, 5405), 1411, 1202), i.icm_codigo, e.pis_codigoent, e.cof_codigoent,\n"
               "        iif(coalesce(i.isa_percicms, 0) = 0, 0, iif(coalesce(i.isa_desconto, 0) > 0, i.isa_liquido, i.isa_total)),\n"
               "        0, 0, 0, 0, 0, 0\n"
               "    from itens_sda i\n"
               "    join estoque e on e.pro_codigo = i.pro_codigo and e.loj_codigo = :loj_codigo\n"
               "    where %1\n"
               "    order by i.sda_numero, i.isa_numero;\n")
        .arg(onde);
}

// 1: the exit note (CFOP 5929) of a settled fiscal exit record. The header discount is shared by
// the items that carry none, unless some items carry their own; a record of total 0 has no share.
QString notaFiscoSaida()
{
    return QStringLiteral(R"(
execute block (p_numero integer = :NUMERO, p_usuario integer = :USUARIO, p_simples varchar(1) = :SIMPLES)
as
declare variable percdesc numeric(18,6);
declare variable loj_codigo integer;
declare variable sit_codigo integer;
declare variable desconto1 integer;
declare variable desconto2 integer;
declare variable numero_nf integer;
declare variable ntf_numero integer;
begin
    select iif(coalesce(sda_total, 0) = 0, 0, coalesce(sda_desconto, 0) / cast(sda_total as numeric(18,6)) * 100),
        loj_codigo, sit_codigo
    from saidas_apoio where sda_numero = :p_numero
    into :percdesc, :loj_codigo, :sit_codigo;
    desconto1 = iif(exists (select 1 from itens_sda where sda_numero = :p_numero and coalesce(isa_desconto, 0) > 0), 1, 0);
    desconto2 = iif(exists (select 1 from itens_sda where sda_numero = :p_numero and coalesce(isa_desconto, 0) = 0), 1, 0);
    if (sit_codigo is distinct from 2) then
        exit;
%1%2
    insert into itensntf (ntf_numero, inf_numero, inf_item, pro_codigo, inf_qtde, inf_preco, inf_total, inf_valordesc,
        inf_percdesc, inf_liquido, inf_percicms, inf_percipi, inf_perc_red_icms, naf_cfop, icm_codigo, pis_codigo,
        cof_codigo, ipi_codigo, cnr_codigo, inf_vrbc, inf_vrfrete, inf_vroutras, inf_vrbcipi, inf_vrbcst, inf_vricmsst,
        inf_percst)
    select :ntf_numero, gen_id(gen_numeroinf, 1), i.isa_item, i.pro_codigo, i.isa_qtde, i.isa_preco, i.isa_total,
        case when coalesce(i.isa_desconto, 0) > 0 then i.isa_desconto
             when :desconto1 = 1 and :desconto2 = 1 then 0
             else cast(:percdesc / 100.00 * i.isa_total as numeric(18,2)) end,
        0,
        case when coalesce(i.isa_desconto, 0) > 0 then i.isa_liquido
             when :desconto1 = 1 and :desconto2 = 1 then i.isa_total
             else i.isa_total - cast(:percdesc / 100.00 * i.isa_total as numeric(18,2)) end,
        0, 0, 0, 5929, coalesce(n.icm_codigo, 41), coalesce(n.pis_codigo, 49), coalesce(n.cof_codigo, 49),
        coalesce(n.ipi_codigo, 99), n.cnr_codigo, 0, 0, 0, 0, 0, 0, 0
    from itens_sda i
    left join naturezasfiscais n on n.naf_cfop = 5929
    where i.sda_numero = :p_numero
    order by i.isa_numero;
    insert into financeirontf (ntf_numero, fnf_numero, plp_codigo, fpg_codigo, fnf_valor)
    select :ntf_numero, gen_id(gen_numerofnf, 1), plp_codigo, fpg_codigo, fin_valorfpg
    from financeirosda where sda_numero = :p_numero;
    update saidas_apoio set ntf_numero = :ntf_numero where sda_numero = :p_numero;
end)")
        .arg(numerarNota(),
             cabecalho({{"cli_codigo", "s.cli_codigo"}, {"loj_codigo", "s.loj_codigo"}, {"naf_cfop", "5929"},
                        {"ntf_tipo", "'S'"}, {"ven_numero", "s.sda_numero"}, {"ntf_cf_vinculado", "s.sda_numeronf"},
                        {"ntf_mod_ref", "substring(s.sda_chave from 21 for 2)"}, {"ntf_obs", "s.sda_obs"},
                        {"ntf_numdocref", "s.sda_numeronf"}, {"ntf_icmssn", ":p_simples"},
                        {"ntf_numsat", "iif(substring(s.sda_chave from 21 for 2) = '59', substring(s.sda_chave from 23 for 9), null)"}},
                       QStringLiteral("from saidas_apoio s where s.sda_numero = :p_numero")));
}

// The return-entry header (CFOP 1202, purpose 4) the return notes share.
Colunas cabecalhoDevolucao()
{
    return {{"naf_cfop", "1202"}, {"ntf_tipo", "'E'"}, {"ntf_finalidade", "'4'"}, {"ntf_emitida", ":p_simples"},
            {"ntf_mod_ref", "'2D'"}};
}

// 2: the return-entry note of a fiscal exit record, with the record's discount.
QString notaDevolucaoFiscoSaida()
{
    Colunas cols = cabecalhoDevolucao();
    cols += Colunas{{"cli_codigo", "s.cli_codigo"}, {"loj_codigo", "s.loj_codigo"}, {"ven_numero", "s.sda_numero"},
                    {"ntf_cf_vinculado", "s.sda_numeronf"}, {"ntf_obs", "s.sda_obs"},
                    {"ntf_icmssn", "iif(l.loj_crt = '2', 'S', 'N')"}};
    return QStringLiteral(R"(
execute block (p_numero integer = :NUMERO, p_usuario integer = :USUARIO, p_simples varchar(1) = :SIMPLES)
as
declare variable loj_codigo integer;
declare variable sit_codigo integer;
declare variable percdesc numeric(18,4);
declare variable desconto numeric(18,2);
declare variable numero_nf integer;
declare variable ntf_numero integer;
begin
    select loj_codigo, sit_codigo, sda_percdesc, sda_desconto from saidas_apoio where sda_numero = :p_numero
    into :loj_codigo, :sit_codigo, :percdesc, :desconto;
    if (sit_codigo is distinct from 2) then
        exit;
%1%2%3
    insert into financeirontf (ntf_numero, fnf_numero, plp_codigo, fpg_codigo, fnf_valor)
    select :ntf_numero, gen_id(gen_numerofnf, 1), plp_codigo, fpg_codigo, fin_valorfpg
    from financeirosda where sda_numero = :p_numero;
    update saidas_apoio set ntf_numero = :ntf_numero where sda_numero = :p_numero;
    update notasfiscais set ntf_totaldesc = :desconto, ntf_percdesc = :percdesc where ntf_numero = :ntf_numero;
end)")
        .arg(numerarNota(),
             cabecalho(cols, QStringLiteral("from saidas_apoio s join lojas l on l.loj_codigo = s.loj_codigo "
                                            "where s.sda_numero = :p_numero")),
             itensDevolucao(QStringLiteral("i.sda_numero = :p_numero")));
}

// 69: one return-entry note for the listed exits of one store not yet in a note.
QString notaDevolucaoFiscos()
{
    return QStringLiteral(R"(
execute block (p_usuario integer = :USUARIO, p_simples varchar(1) = :SIMPLES{SAIDAS:decl})
as
declare variable lojas integer;
declare variable loj_codigo integer;
declare variable total numeric(18,2);
declare variable desconto numeric(18,2);
declare variable numero_nf integer;
declare variable ntf_numero integer;
begin
    select count(distinct loj_codigo), max(loj_codigo), sum(sda_total), sum(sda_desconto)
    from saidas_apoio where sda_numero in ({SAIDAS}) and coalesce(ntf_numero, 0) = 0
    into :lojas, :loj_codigo, :total, :desconto;
    if (lojas > 1) then
        exception e_nf_fiscos_lojas;
    if (coalesce(total, 0) <= 0) then
        exit;
%1%2%3
    update saidas_apoio set ntf_numero = :ntf_numero where sda_numero in ({SAIDAS}) and coalesce(ntf_numero, 0) = 0;
    update notasfiscais set ntf_totaldesc = :desconto,
        ntf_percdesc = coalesce(:desconto, 0) / cast(:total as numeric(18,6)) * 100
    where ntf_numero = :ntf_numero;
end)")
        .arg(numerarNota(),
             cabecalho(cabecalhoDevolucao() + Colunas{{"cli_codigo", "1"}, {"loj_codigo", ":loj_codigo"},
                                                      {"ntf_icmssn", ":p_simples"}}),
             itensDevolucao(QStringLiteral("i.sda_numero in (select s.sda_numero from saidas_apoio s "
                                           "where s.sda_numero in ({SAIDAS}) and coalesce(s.ntf_numero, 0) = 0)")));
}

// 25: the transfer note of a sale's own goods from the issuing store to the receiving store's
// customer record, at the purchase price, under the CFOP the store and customer states give.
QString notaTransferenciaVenda()
{
    const TermosCfop termos{QStringLiteral(":cfop"), QStringLiteral("nullif(trim(e.pro_imposto), '')"),
                            QStringLiteral(":mesma_uf"), QStringLiteral("e.naf_cfop")};
    return QStringLiteral(R"(
execute block (p_cnpj varchar(30) = :CNPJ, p_cnpj2 varchar(30) = :CNPJ2, p_venda integer = :VENDA,
    p_usuario integer = :USUARIO)
as
declare variable loj_codigo integer;
declare variable loj_uf varchar(2);
declare variable cli_codigo integer;
declare variable cli_uf varchar(2);
declare variable cfop integer;
declare variable mesma_uf integer;
declare variable numero_nf integer;
declare variable ntf_numero integer;
begin
    select first 1 loj_codigo, nullif(trim(loj_uf), '') from lojas where loj_cnpj = :p_cnpj order by loj_codigo
    into :loj_codigo, :loj_uf;
    select cast(cpl_valor as integer) from config_perfil_lojas where loj_codigo = :loj_codigo and pfl_codigo = 219
    into :cfop;
    cfop = coalesce(nullif(cfop, 0), 5409);
%1
    select first 1 cli_codigo, nullif(trim(cli_uf), '') from clientes where cli_cpf_cnpj = :p_cnpj2 order by cli_codigo
    into :cli_codigo, :cli_uf;
    mesma_uf = iif(loj_uf is null or cli_uf is null, null, iif(loj_uf = cli_uf, 1, 0));
%2
    insert into itensntf (ntf_numero, inf_numero, inf_item, pro_codigo, inf_qtde, inf_preco, inf_total, inf_liquido,
        naf_cfop, icm_codigo, pis_codigo, cof_codigo, cnr_codigo, ipi_codigo, cis_codigo)
    select :ntf_numero, gen_id(gen_numeroinf, 1), row_number() over (order by x.ivd_numero), x.pro_codigo, x.qtde,
        x.preco, x.qtde * x.preco, x.qtde * x.preco, x.cfop,
        case when coalesce(x.reducao, 0) > 0 and :cfop not in (6906, 5906, 6905, 5905) then 20
             when coalesce(x.aliqaux, 0) > 0 then 20
             else coalesce(n1.icm_codigo, 0) end,
        coalesce(n2.pis_codigo, 8), coalesce(n2.cof_codigo, 8), x.cnr_codigo, x.ipi_cod_sai, x.cis_codigo
    from (select i.ivd_numero, i.pro_codigo, i.ivd_qtde qtde, p.pro_prccomprafiscal preco, p.pro_reducaoicms reducao,
              e.pro_aliqaux aliqaux, e.ipi_cod_sai, e.cis_codigo, nb.cnr_codigo,
              %3 cfop,
              %4 l1,
              %5 l2
          from itensven i
          join produtos p on p.pro_codigo = i.pro_codigo
          join estoque e on e.pro_codigo = i.pro_codigo and e.loj_codigo = :loj_codigo
          join naturezasfiscais nb on nb.naf_cfop = :cfop
          where i.ven_numero = :p_venda and i.loj_codigo = :loj_codigo and i.ivd_operacao = 'V') x
    left join naturezasfiscais n1 on n1.naf_cfop = x.l1
    left join naturezasfiscais n2 on n2.naf_cfop = x.l2
    order by x.ivd_numero;
    update vendas set ntf_numerotra = :ntf_numero where ven_numero = :p_venda;
end)")
        .arg(numerarNota(),
             cabecalho({{"cli_codigo", ":cli_codigo"}, {"loj_codigo", ":loj_codigo"}, {"naf_cfop", ":cfop"},
                        {"ntf_tipo", "'S'"}, {"ntf_prazo", "'3'"}, {"ven_numero", ":p_venda"},
                        {"ntf_consumidorfinal", "'N'"}}),
             casoCfopTransferencia(CfopTransferencia::Item, termos),
             casoCfopTransferencia(CfopTransferencia::Icms, termos),
             casoCfopTransferencia(CfopTransferencia::PisCofins, termos));
}

// 51: the exit note (CFOP 5949) of a stock adjustment, to the customer record of the adjusting
// store (customer 1 when it has none), its items numbered from 1.
QString notaAcerto()
{
    return QStringLiteral(R"(
execute block (p_acerto integer = :NUMERO, p_loja integer = :LOJA, p_usuario integer = :USUARIO)
as
declare variable loj_codigo integer;
declare variable cli_codigo integer;
declare variable crt varchar(2);
declare variable numero_nf integer;
declare variable ntf_numero integer;
begin
    loj_codigo = p_loja;
    select first 1 c.cli_codigo from acertos a
    join lojas l on l.loj_codigo = a.loj_codigo
    join clientes c on c.cli_cpf_cnpj = l.loj_cnpj
    where a.ace_numero = :p_acerto order by c.cli_codigo
    into :cli_codigo;
    cli_codigo = coalesce(cli_codigo, 1);
    select coalesce(nullif(trim(loj_crt), ''), '0') from lojas where loj_codigo = :p_loja into :crt;
%1%2
    insert into itensntf (ntf_numero, inf_numero, inf_item, pro_codigo, inf_qtde, inf_preco, inf_total, inf_liquido,
        inf_percicms, inf_percipi, inf_perc_red_icms, inf_valordesc, inf_percdesc, naf_cfop, icm_codigo, pis_codigo,
        cof_codigo, cnr_codigo, ipi_codigo, cis_codigo, inf_sit_trib, inf_prccompra, inf_prccusto)
    select :ntf_numero, gen_id(gen_numeroinf, 1), row_number() over (order by a.iac_numero), a.pro_codigo, a.iac_qtde,
        a.iac_preco, cast(a.iac_qtde as numeric(18,6)) * a.iac_preco, cast(a.iac_qtde as numeric(18,6)) * a.iac_preco,
        0, 0, 0, 0, 0, 5949,
        coalesce(n.icm_codigo, 41), coalesce(n.pis_codigo, 7), coalesce(n.cof_codigo, 7), n.cnr_codigo,
        coalesce(n.ipi_codigo, 53), e.cis_codigo, 'N',
        iif(p.pro_prccomprafiscal > 0, p.pro_prccomprafiscal, p.pro_prccompra),
        iif(p.pro_custofiscal > 0, p.pro_custofiscal, p.pro_prccusto)
    from itensace a
    left join produtos p on p.pro_codigo = a.pro_codigo
    left join estoque e on e.pro_codigo = a.pro_codigo and e.loj_codigo = :p_loja
    left join naturezasfiscais n on n.naf_cfop = 5949
    where a.ace_numero = :p_acerto
    order by a.iac_numero;
    update acertos set ace_geroufisco = 'S', ntf_numero = :ntf_numero where ace_numero = :p_acerto;
end)")
        .arg(numerarNota(),
             cabecalho({{"cli_codigo", ":cli_codigo"}, {"loj_codigo", ":p_loja"}, {"naf_cfop", "5949"}, {"ntf_tipo", "'S'"},
                        {"ntf_especie", "'1'"}, {"ntf_icmssn", "iif(:crt = '2', 'S', 'N')"}}));
}

// The login store's regime makes the note a Simples Nacional one ("S") or not.
BuiltStatement comRegime(const QString& sql, const OperationEnvironment& env)
{
    BuiltStatement s(sql);
    const QString crt = env.crtLojaAtual ? env.crtLojaAtual().trimmed() : QString();
    s.values.append({QStringLiteral("SIMPLES"), crt == QLatin1String("2") ? QStringLiteral("S") : QStringLiteral("N")});
    return s;
}

}  // namespace

void addDocumentNoteOperations(OperationCatalogue& c)
{
    const QList<OperationBinding> fisco = {{QStringLiteral("NUMERO"), &P::IdNumero}, {QStringLiteral("USUARIO"), &P::IdUsuario}};
    c.add({.code = 1, .bindings = fisco,
           .build = [sql = notaFiscoSaida()](const P&, const OperationEnvironment& env) { return comRegime(sql, env); }});
    c.add({.code = 2, .bindings = fisco,
           .build = [sql = notaDevolucaoFiscoSaida()](const P&, const OperationEnvironment& env) { return comRegime(sql, env); }});
    c.add({.code = 69,
           .bindings = {{QStringLiteral("USUARIO"), &P::IdUsuario}, OperationBinding::listOf(QStringLiteral("SAIDAS"), &P::LoteDocs)},
           .build = [sql = notaDevolucaoFiscos()](const P&, const OperationEnvironment& env) { return comRegime(sql, env); }});
    c.add({.code = 25,
           .sql = notaTransferenciaVenda(),
           .bindings = {{QStringLiteral("CNPJ"), &P::CNPJ}, {QStringLiteral("CNPJ2"), &P::CNPJ2},
                        {QStringLiteral("VENDA"), &P::IdNumero}, {QStringLiteral("USUARIO"), &P::IdUsuario}}});
    c.add({.code = 51,
           .sql = notaAcerto(),
           .bindings = {{QStringLiteral("NUMERO"), &P::IdNumero}, {QStringLiteral("LOJA"), &P::IdLoja1},
                        {QStringLiteral("USUARIO"), &P::IdUsuario}}});
}

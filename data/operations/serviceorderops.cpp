// Project and site service orders: orders from quotations, work teams, inspection and execution
// lists, moving an activity's records, the team's allowances and the service invoice of an
// activity.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"

namespace {
using P = TGerarProcedimentosBD;

const char* const kEquipeNaAtividade =
    "insert into ordensservicos_voitensequipes (oiq_numero, ods_numero, ios_numero, fun_codigo, oiq_lider) "
    "select gen_id(gen_numerooieq, 1), :ORDEM, :ATIVIDADE, fun_codigo, eme_lider from equipes_vomembros "
    "where equ_codigo = :EQUIPE";

const char* const kOrdemDoOrcamento = R"(
execute block (p_orcamento integer = :ORCAMENTO)
as
declare variable ordem integer;
begin
    ordem = gen_id(gen_numeroors, 1);
    insert into ordensservicos_vo (ods_numero, loj_codigo, cli_codigo, sos_codigo, prj_codigo, usu_codigo, ods_numeropo,
        ods_datalanc, ods_horalanc, ods_totalbruto, ods_totaldesc, ods_percdesc, ods_totalliquido, ods_quant, ods_obs,
        orc_numero)
    select :ordem, loj_codigo, cli_codigo, 1, prj_codigo, usu_codigo, orc_numeropo, current_date, current_time,
        0, 0, 0, 0, 0, orc_obs, orc_numero
    from orcamentos_vo where orc_numero = :p_orcamento;
    insert into ordensservicos_voitens (ios_numero, ods_numero, pro_codigo, ios_qtde, ios_preco, ios_total, ios_desconto,
        ios_liquido, ios_percdesconto, ios_infoadicionais, ios_numitem, ios_numeropo, ios_principal)
    select gen_id(gen_numeroiod, 1), :ordem, pro_codigo, ioc_qtde, ioc_preco, ioc_total, ioc_desconto, ioc_liquido,
        ioc_percdesconto, ioc_infoadicionais, ioc_numitem, ioc_numeropo, ioc_principal
    from orcamentos_voitens where orc_numero = :p_orcamento
    order by ioc_numitem, ioc_numero;
    update orcamentos_vo set ods_numero = :ordem where orc_numero = :p_orcamento;
end)";

const char* const kListaVistoria =
    "insert into ordensservicos_voitensvistoria (oiv_numero, ods_numero, ios_numero, lvi_codigo, oiv_percentual) "
    "select gen_id(gen_numerooiv, 1), :ORDEM, :ATIVIDADE, lvi_codigo, ltv_percentual from composicaolistavistoria_vo "
    "where ltv_codigo = :LISTA";

const char* const kListaExecucoes =
    "insert into ordensservicos_voitensexecucoes (oie_numero, ods_numero, ios_numero, sos_codigo, lex_codigo, oie_percentual) "
    "select gen_id(gen_numerooie, 1), :ORDEM, :ATIVIDADE, 1, lex_codigo, lte_percentual from composicaolistaexecucoes_vo "
    "where lte_codigo = :LISTA";

const char* const kMoverAtividade = R"(
execute block (p_destino integer = :DESTINO, p_origem integer = :ORIGEM)
as
begin
    update ordensservicos_voitensequipes set ios_numero = :p_destino where ios_numero = :p_origem;
    update ordensservicos_voitensexecucoes set ios_numero = :p_destino where ios_numero = :p_origem;
    update ordensservicos_voitensfatur set ios_numero = :p_destino where ios_numero = :p_origem;
    update ordensservicos_voitensvistoria set ios_numero = :p_destino where ios_numero = :p_origem;
    delete from ordensservicos_voitens where ios_numero = :p_origem;
end)";

const char* const kEquipeNasOutras = R"(
execute block (p_ordem integer = :ORDEM, p_exceto integer = :ATIVIDADE, p_equipe integer = :EQUIPE,
               p_inicio date = :INICIO)
as
declare variable atividade integer;
begin
    for select ios_numero from ordensservicos_voitens where ods_numero = :p_ordem and ios_numero <> :p_exceto
        into :atividade
    do
        insert into ordensservicos_voitensequipes (oiq_numero, ods_numero, ios_numero, fun_codigo, oiq_lider, oiq_dtinicio)
        select gen_id(gen_numerooieq, 1), :p_ordem, :atividade, fun_codigo, eme_lider, :p_inicio
        from equipes_vomembros where equ_codigo = :p_equipe;
end)";

// One debit and one cost-centre entry per member and day; a member on several activities with
// the same stay is paid once.
const char* const kDiariasOrdem = R"(
execute block (p_ordem integer = :ORDEM, p_lote_anterior integer = :LOTEANTERIOR, p_loja integer = :LOJA,
               p_usuario integer = :USUARIO)
as
declare variable lote integer;
declare variable funcionario integer;
declare variable final numeric(15,2);
declare variable diaria numeric(15,2);
declare variable partida numeric(15,2);
declare variable inicio date;
declare variable dias integer;
declare variable k integer;
declare variable valor numeric(15,2);
declare variable numero integer;
declare variable documento varchar(30);
declare variable historico varchar(150);
begin
    lote = gen_id(gen_numerolot, 1);
    historico = 'REF NUM.OS-' || :p_ordem;
    delete from ccf where ccf_numlote = :p_lote_anterior;
    delete from itenscen where itc_numlote = :p_lote_anterior;
    for select distinct fun_codigo, oiq_valorfinal, oiq_valordiaria, oiq_valorpartida, oiq_dtinicio,
            oiq_dtfinalfinanceiro - oiq_dtinicio
        from ordensservicos_voitensequipes
        where ods_numero = :p_ordem and coalesce(oiq_valordiaria, 0) > 0
        into :funcionario, :final, :diaria, :partida, :inicio, :dias
    do
    begin
        update ordensservicos_voitensequipes set oiq_numlote = :lote
        where ods_numero = :p_ordem and coalesce(oiq_valordiaria, 0) > 0 and fun_codigo = :funcionario;
        k = 0;
        while (k <= dias) do
        begin
            valor = iif(k = 0 and partida > 0, partida, iif(k = dias and final > 0, final, diaria));
            numero = gen_id(gen_numeroccf, 1);
            documento = 'F' || numero;
            insert into ccf (ccf_numero, fun_codigo, loj_codigo, fpg_codigo, ccf_documento, cen_codigo, ccf_valor, ccf_tipo,
                ccf_historico, ccf_data, ccf_hora, ccf_dataalteracao, usu_codigo, ccf_numlote, ccf_tesouraria, ods_numero)
            values (:numero, :funcionario, :p_loja, 1, :documento, 67, :valor, 'D', :historico, :inicio + :k,
                current_time, current_date, :p_usuario, :lote, 'N', :p_ordem);
            insert into itenscen (itc_numero, itc_numlote, itc_documento, cen_codigo, itc_valor, itc_historico, itc_data,
                loj_codigo, usu_codigo, itc_dataalteracao, itc_hora)
            values (gen_id(gen_numeroitc, 1), :lote, :documento, 67, :valor, :historico, current_date, :p_loja,
                :p_usuario, current_date, current_time);
            k = k + 1;
        end
    end
end)";

// The invoice item of an activity; %1 is the value, %2 the taxable base when the store charges
// ISS. No stock row of the order's store for the product: no item.
const char* const kItemNota = R"(
    insert into itensntf (ntf_numero, inf_numero, pro_codigo, inf_qtde, inf_preco, inf_total, inf_liquido, inf_valordesc,
        inf_percdesc, inf_percicms, naf_cfop, icm_codigo, pis_codigo, cof_codigo, inf_vrbc, cnr_codigo, tcs_codigo,
        inf_sit_trib, inf_item, inf_percinss, inf_percir, inf_perccsll, inf_percpis, inf_perccofins, ipi_codigo)
    select :nota, gen_id(gen_numeroinf, 1), a.pro_codigo, 1, %1, %1, %1, 0, 0, l.loj_iss,
        iif(pc.cli_codigo is not null and pc.cli_uf is distinct from l.loj_uf, 6933, 5933),
        iif(l.loj_iss > 0, 0, 41), coalesce(e.pis_codigo, 7), coalesce(e.cof_codigo, 7),
        iif(l.loj_iss > 0, %2, 0), e.cnr_codigo, e.tcs_codigo, coalesce(e.pro_imposto, '1'),
        (select count(*) from itensntf x where x.ntf_numero = :nota) + 1,
        l.loj_inss, l.loj_irpj, l.loj_csll, l.loj_pis, l.loj_cofins, coalesce(e.ipi_cod_sai, 53)
    from ordensservicos_voitens a
    join ordensservicos_vo o on o.ods_numero = a.ods_numero
    join lojas l on l.loj_codigo = o.loj_codigo
    join produtos pr on pr.pro_codigo = a.pro_codigo
    join estoque e on e.pro_codigo = a.pro_codigo and e.loj_codigo = o.loj_codigo
    left join clientes pc on pc.cli_codigo = pr.cli_codigo
    where a.ods_numero = :p_ordem and a.ios_numero = :p_atividade;
)";

const char* const kCabecalhoNota = R"(
execute block (p_ordem integer = :ORDEM, p_atividade integer = :ATIVIDADE, p_nota integer = :NOTA,
               p_loja integer = :LOJA, p_usuario integer = :USUARIO, p_valor numeric(15,2) = :VALOR,
               p_valor2 numeric(15,2) = :VALOR2, p_data_rps varchar(8) = :DATARPS)
as
declare variable nota integer;
declare variable impressa integer;
declare variable sequencia integer;
begin
)";

// The RPS number is drawn last, once every write of the invoice has succeeded, so a failing
// invoice consumes none.
const char* const kNotaNova = R"(
    nota = gen_id(gen_numerontf, 1);
    if (p_loja = 1) then impressa = gen_id(gen_numerontfs1, 1);
    else if (p_loja = 2) then impressa = gen_id(gen_numerontfs2, 1);
    else if (p_loja = 3) then impressa = gen_id(gen_numerontfs3, 1);
    else if (p_loja = 4) then impressa = gen_id(gen_numerontfs4, 1);
    else if (p_loja = 5) then impressa = gen_id(gen_numerontfs5, 1);
    insert into notasfiscais (ntf_numero, ntf_notafiscal, cli_codigo, sit_codigo, loj_codigo, naf_cfop, ntf_tipo, ntf_data,
        ntf_dataemissaonf, ntf_databaixa, ntf_dataalteracao, ntf_hora, ntf_vricms, ntf_vrbasecalc, ntf_total,
        ntf_quantidade, ntf_volumes, ntf_liquido, ntf_totaldesc, ntf_emitida, tra_codigo, usu_codigo, ntf_especie,
        ntf_prazo, ntf_serie, ven_numero, ntf_tiponfe, ntf_perciss, ntf_mescompetencia)
    select :nota, :impressa, o.cli_codigo, 1, :p_loja, iif(c.cli_uf is distinct from l.loj_uf, 6933, 5933), 'S',
        current_date, current_date, current_date, current_date, current_time, 0, 0, 0, 0, 0, 0, 0, 'N', 1, :p_usuario,
        '7', '1', '1', :p_ordem, 'S', coalesce(l.loj_iss, 0),
        lpad(cast(extract(month from current_date) as varchar(2)), 2, '0') || '/' || extract(year from current_date)
    from ordensservicos_vo o
    left join clientes c on c.cli_codigo = o.cli_codigo
    left join lojas l on l.loj_codigo = o.loj_codigo
    where o.ods_numero = :p_ordem;
    %1
    update ordensservicos_voitens set ntf_notafiscal = :nota,
        ios_dtultfaturamento = iif(:p_valor2 > 0, ios_dtultfaturamento, current_date)
    where ods_numero = :p_ordem and ios_numero = :p_atividade;
    sequencia = gen_id(gen_numerorps, 1);
    update notasfiscais set ntf_seqnfs = :sequencia,
        ntf_rps = :p_data_rps || lpad(cast(:sequencia as varchar(12)), maxvalue(7, char_length(cast(:sequencia as varchar(12)))), '0')
    where ntf_numero = :nota;
end)";

const char* const kNotaItemAdicional = R"(
    nota = p_nota;
    %1
    if (p_valor2 > 0) then
        update ordensservicos_voitens set ios_dtultfaturamento2 = current_date, ntf_notafiscal2 = :nota
        where ods_numero = :p_ordem and ios_numero = :p_atividade;
    else
        update ordensservicos_voitens set ios_dtultfaturamento = current_date, ntf_notafiscal = :nota,
            ios_dtultfaturamento2 = null, ntf_notafiscal2 = null
        where ods_numero = :p_ordem and ios_numero = :p_atividade;
end)";

BuiltStatement notaServico(const P& p, const OperationEnvironment& env)
{
    const QString item = QString::fromUtf8(kItemNota);
    QString sql = QString::fromUtf8(kCabecalhoNota);
    if (p.IdTipo == 1) {
        const QString valor = QStringLiteral("iif(:p_valor > 0, :p_valor, :p_valor2)");
        sql += QString::fromUtf8(kNotaNova).arg(item.arg(valor, valor));
    } else {
        const QString valor = QStringLiteral(
            "iif(coalesce(a.ios_vlrliberado1, 0) > 0 and coalesce(a.ios_vlrliberado2, 0) = 0, "
            "coalesce(a.ios_vlrliberado1, 0), coalesce(a.ios_vlrliberado2, 0))");
        sql += QString::fromUtf8(kNotaItemAdicional).arg(item.arg(valor, QStringLiteral("a.ios_totalliberado")));
    }
    // The RPS number starts with the program's working date.
    QDate data = env.painelAtual().DataServidor;
    if (!data.isValid())
        data = QDate::currentDate();
    BuiltStatement s(sql);
    s.values.append({QStringLiteral("DATARPS"), data.toString(QStringLiteral("yyyyMMdd"))});
    return s;
}

}  // namespace

void addServiceOrderOperations(OperationCatalogue& c)
{
    // EquipeNaAtividade
    c.add({.code = 108,
           .sql = QString::fromUtf8(kEquipeNaAtividade),
           .bindings = {{"ORDEM", &P::IdNumero}, {"ATIVIDADE", &P::IdNumero2}, {"EQUIPE", &P::IdLote}}});
    // OrdemServicoDoOrcamento
    c.add({.code = 110, .sql = QString::fromUtf8(kOrdemDoOrcamento), .bindings = {{"ORCAMENTO", &P::IdNumero}}});
    // ListaVistoriaNaAtividade
    c.add({.code = 113,
           .sql = QString::fromUtf8(kListaVistoria),
           .bindings = {{"ORDEM", &P::IdNumero}, {"ATIVIDADE", &P::IdNumero2}, {"LISTA", &P::IdLote}}});
    // ListaExecucoesNaAtividade
    c.add({.code = 114,
           .sql = QString::fromUtf8(kListaExecucoes),
           .bindings = {{"ORDEM", &P::IdNumero}, {"ATIVIDADE", &P::IdNumero2}, {"LISTA", &P::IdLote}}});
    // MoverAtividade
    c.add({.code = 119,
           .sql = QString::fromUtf8(kMoverAtividade),
           .bindings = {{"DESTINO", &P::IdNumero}, {"ORIGEM", &P::IdNumero2}}});
    // NotaServicoAtividade
    c.add({.code = 126,
           .bindings = {{"ORDEM", &P::IdNumero}, {"ATIVIDADE", &P::IdNumero2}, {"NOTA", &P::IdNumero3}, {"LOJA", &P::IdLoja1},
                        {"USUARIO", &P::IdUsuario}, {"VALOR", &P::Valor}, {"VALOR2", &P::Valor2}},
           .build = notaServico});
    // EquipeNasOutrasAtividades
    c.add({.code = 127,
           .sql = QString::fromUtf8(kEquipeNasOutras),
           .bindings = {{"ORDEM", &P::IdNumero}, {"ATIVIDADE", &P::IdNumero2}, {"EQUIPE", &P::IdLote}, {"INICIO", &P::Data1}}});
    // DiariasDaOrdem
    c.add({.code = 128,
           .sql = QString::fromUtf8(kDiariasOrdem),
           .bindings = {{"ORDEM", &P::IdNumero}, {"LOTEANTERIOR", &P::IdNumero3}, {"LOJA", &P::IdLoja1}, {"USUARIO", &P::IdUsuario}}});
}

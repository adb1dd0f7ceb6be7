// Sales re-pricing, consignment and pre-sale simulator operations.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/pricetables.h"

namespace {
using P = TGerarProcedimentosBD;

// Old empty simulations of the store go; open simulations whose reservation outlived the
// minutes of store parameter 319 are cancelled and give their reserved stock back.
const char* const kOp87 = R"(
execute block (p_loja integer = :LOJA, p_usuario integer = :USUARIO, p_nota varchar(400) = :NOTA)
as
declare variable cpl_valor323 numeric(15,2);
declare variable sim_numero integer;
declare variable loj_codigo integer;
declare variable pro_codigo varchar(14);
declare variable sim_aguardafabrica varchar(1);
declare variable ism_qtde numeric(15,2);
begin
    select coalesce(max(cpl_valor), 0) from config_perfil_lojas
    where loj_codigo = :p_loja and pfl_codigo = 323
    into :cpl_valor323;
    if (cpl_valor323 > 0) then
        delete from simulador s
        where s.loj_codigo = :p_loja
          and (current_date - s.sim_data) >= :cpl_valor323
          and not exists (select 1 from itenssim i where i.sim_numero = s.sim_numero);

    for select s.sim_numero, i.loj_codigo, i.pro_codigo, s.sim_aguardafabrica, sum(i.ism_qtde)
        from simulador s
        join itenssim i on i.sim_numero = s.sim_numero
        join config_perfil_lojas c on c.loj_codigo = i.loj_codigo and c.pfl_codigo = 319 and c.cpl_perfil = 'S'
        where s.sit_codigo = 1 and s.sim_aguardafabrica = 'N'
          and datediff(minute from s.sim_datahoraabertura to current_timestamp) >= coalesce(c.cpl_valor, 0)
        group by 1, 2, 3, 4
        into :sim_numero, :loj_codigo, :pro_codigo, :sim_aguardafabrica, :ism_qtde
    do
    begin
        if (sim_aguardafabrica = 'N' and ism_qtde > 0) then
            update estoque set est_reserva = coalesce(est_reserva, 0) - :ism_qtde
            where loj_codigo = :loj_codigo and pro_codigo = :pro_codigo;
        update simulador set sim_databaixa = current_date, sim_datacanc = current_date,
            sim_horacanc = current_time, sit_codigo = 3, usu_codigo = :p_usuario, sim_obs = :p_nota
        where sim_numero = :sim_numero and sit_codigo = 1;
    end
end)";


// The stock an open simulation reserved goes back, item by item, in the stores that reserve it
// (store parameter 319 "S"). Used inside blocks that declare :p_sim, :loj_codigo, :pro_codigo and
// :ism_qtde.
const char* const kLiberaReserva = R"(
    for select i.loj_codigo, i.pro_codigo, i.ism_qtde
        from itenssim i
        join config_perfil_lojas c on c.loj_codigo = i.loj_codigo and c.pfl_codigo = 319 and c.cpl_perfil = 'S'
        where i.sim_numero = :p_sim
        into :loj_codigo, :pro_codigo, :ism_qtde
    do
        update estoque set est_reserva = coalesce(est_reserva, 0) - coalesce(:ism_qtde, 0)
        where loj_codigo = :loj_codigo and pro_codigo = :pro_codigo;)";

// A sales document's totals from its items after re-pricing: the sold items less the others,
// with the discounts the items still carry. Used inside blocks that declare :venda, :bruto and
// :desconto.
const char* const kTotaisDosItens = R"(
        select coalesce(sum(iif(ivd_operacao = 'V', ivd_total, -ivd_total)), 0), coalesce(sum(ivd_desconto), 0)
        from itensven where ven_numero = :venda into :bruto, :desconto;
        update vendas set ven_totalbruto = :bruto, ven_totaldesc = :desconto, ven_totalliquido = :bruto - :desconto,
            ven_percdesc = iif(:desconto > 0 and :bruto > 0, cast(:desconto * 100.0000 / :bruto as numeric(15,2)), 0)
        where ven_numero = :venda;)";

// One sales document re-priced from the store's price tables: the document's own table for the
// price, the fiscal table (the customer's with store parameter 128 "1") for the fiscal price; item
// discounts are cleared and each consignment takes its items' net again. An item whose product
// has no row in the store keeps its price.
const char* const kReprecoVenda = R"(
execute block (venda integer = :NUMERO, p_loja integer = :LOJA, p_cliente integer = :CLIENTE)
as
declare variable pro_codigo varchar(14);
declare variable pro_precodav numeric(15,4);
declare variable pro_precodaf numeric(15,4);
declare variable achou smallint;
declare variable loj_perfil128 varchar(2);
declare variable loj_perfil129 varchar(2);
declare variable ven_preco varchar(2);
declare variable vco_numero integer;
declare variable bruto numeric(18,2);
declare variable desconto numeric(18,2);
begin
    select cpl_perfil from config_perfil_lojas where loj_codigo = :p_loja and pfl_codigo = 128 into :loj_perfil128;
    if (loj_perfil128 = '1') then
        select cli_preco from clientes where cli_codigo = :p_cliente into :loj_perfil129;
    else
        select cpl_perfil from config_perfil_lojas where loj_codigo = :p_loja and pfl_codigo = 129 into :loj_perfil129;
    select ven_preco from vendas where ven_numero = :venda into :ven_preco;
    update vendas set ven_totalbruto = 0, ven_totaldesc = 0, ven_percdesc = 0, ven_totalliquido = 0
    where ven_numero = :venda;
    for select pro_codigo from itensven where ven_numero = :venda into :pro_codigo
    do
    begin
        achou = 0;
        select 1, coalesce(%1, 0), coalesce(%2, 0) from estoque where loj_codigo = :p_loja and pro_codigo = :pro_codigo
        into :achou, :pro_precodav, :pro_precodaf;
        if (achou = 1) then
            update itensven set ivd_preco = :pro_precodav, ivd_total = ivd_qtde * :pro_precodav,
                ivd_liquido = ivd_qtde * (:pro_precodav - coalesce(ivd_desconto, 0)),
                ivd_desconto = 0, ivd_percdesconto = 0, ivd_prcfiscal = :pro_precodaf
            where ven_numero = :venda and pro_codigo = :pro_codigo;
    end
%3
    for select distinct vco_numero from itensven where ven_numero = :venda and vco_numero is not null into :vco_numero
    do
        update vendas_consignadas set vco_total =
            (select coalesce(sum(iif(ivd_operacao = 'V', ivd_liquido, 0)), 0)
                  - coalesce(sum(iif(ivd_operacao in ('D', 'T'), ivd_liquido, 0)), 0)
             from itensven where ven_numero = :venda and vco_numero = :vco_numero)
        where ven_numero = :venda and vco_numero = :vco_numero;
end)";

// Every open consignment document of a customer re-priced with the chosen table ("1" to "9"),
// the fiscal price from the store's fiscal table; item discounts stay.
const char* const kReprecoConsignadosCliente = R"(
execute block (p_cliente integer = :CLIENTE, p_tabela varchar(20) = :TABELA)
as
declare variable venda integer;
declare variable loj_codigo integer;
declare variable cpl_perfil129 varchar(2);
declare variable pro_codigo varchar(14);
declare variable preco numeric(15,4);
declare variable pro_precodaf numeric(15,4);
declare variable achou smallint;
declare variable bruto numeric(18,2);
declare variable desconto numeric(18,2);
begin
    for select ven_numero, loj_codigo from vendas where cli_codigo = :p_cliente and sit_codigo = 1 and ven_tipo = 'C'
        into :venda, :loj_codigo
    do
    begin
        cpl_perfil129 = null;
        select coalesce(cpl_perfil, '1') from config_perfil_lojas where loj_codigo = :loj_codigo and pfl_codigo = 129
        into :cpl_perfil129;
        update vendas set ven_totalbruto = 0, ven_totaldesc = 0, ven_percdesc = 0, ven_totalliquido = 0
        where ven_numero = :venda;
        for select pro_codigo from itensven where ven_numero = :venda into :pro_codigo
        do
        begin
            achou = 0;
            select 1, coalesce(%1, 0), %2 from estoque where loj_codigo = :loj_codigo and pro_codigo = :pro_codigo
            into :achou, :preco, :pro_precodaf;
            if (achou = 1) then
                update itensven set ivd_preco = :preco, ivd_total = ivd_qtde * :preco,
                    ivd_liquido = ivd_qtde * (:preco - coalesce(ivd_desconto, 0)), ivd_prcfiscal = :pro_precodaf
                where ven_numero = :venda and pro_codigo = :pro_codigo;
        end
%3
        update vendas set ven_totalpp1 = ven_totalliquido, ven_totalppa1 = ven_totalliquido where ven_numero = :venda;
    end
end)";

// A simulation becomes a sales document (the till's road): the items carry the assembly and
// delivery amounts, and the simulation's discount or surcharge against its payment plan, in their
// prices; the item trigger keeps the document's totals. Returns the document, or 0 when the
// simulation has no first plan and form, no positive gross total or no item; then no document is
// left behind.
const char* const kVendaDaSimulacao = R"(
execute block (p_sim integer = :NUMERO, p_tipo varchar(1) = :STATUS)
returns (id integer)
as
declare variable ven_numero integer;
declare variable sim_aguardafabrica varchar(1);
declare variable fun_codigo integer;
declare variable sim_totalbruto numeric(18,2);
declare variable sim_totalbrutoii numeric(18,2);
declare variable sim_totaldesc numeric(18,2);
declare variable sim_totalfinanceiro numeric(18,2);
declare variable sim_totalmontagem numeric(18,2);
declare variable sim_totalentrega numeric(18,2);
declare variable sim_totaldescreal numeric(18,2);
declare variable sim_totalacrescreal numeric(18,2);
declare variable percdesctotal numeric(18,6);
declare variable percacresctotal numeric(18,6);
declare variable comdesconto boolean;
declare variable insere boolean;
declare variable pp1 integer;
declare variable pp2 integer;
declare variable pp3 integer;
declare variable pp4 integer;
declare variable pp5 integer;
declare variable fp1 integer;
declare variable fp2 integer;
declare variable fp3 integer;
declare variable fp4 integer;
declare variable fp5 integer;
declare variable pp_1 numeric(15,2);
declare variable pp_2 numeric(15,2);
declare variable pp_3 numeric(15,2);
declare variable pp_4 numeric(15,2);
declare variable pp_5 numeric(15,2);
declare variable ppa_1 numeric(15,2);
declare variable ppa_2 numeric(15,2);
declare variable ppa_3 numeric(15,2);
declare variable ppa_4 numeric(15,2);
declare variable ppa_5 numeric(15,2);
declare variable base2 date;
declare variable base3 date;
declare variable base4 date;
declare variable base5 date;
declare variable ivd_qdtreg integer;
declare variable loj_codigo integer;
declare variable pro_codigo varchar(14);
declare variable ism_qtde numeric(15,4);
declare variable ism_preco numeric(15,4);
declare variable preco numeric(18,6);
declare variable total numeric(18,2);
declare variable desconto numeric(18,2);
declare variable percdesconto numeric(18,6);
declare variable pro_prccompra numeric(15,4);
declare variable pro_prccomprafiscal numeric(15,4);
declare variable pro_prccusto numeric(15,4);
declare variable ism_entregue varchar(1);
declare variable ism_montagem varchar(1);
declare variable ret_codigo integer;
declare variable usu_codigd integer;
declare variable ism_tipoproduto varchar(1);
begin
    id = 0;
    ivd_qdtreg = 0;
    insere = false;
    sim_aguardafabrica = null;
    select sim_aguardafabrica from simulador where sim_numero = :p_sim into :sim_aguardafabrica;
    ven_numero = gen_id(gen_numeroven, 1);
    id = ven_numero;
    insert into vendas (ven_numero, cli_codigo, fun_codigo, loj_codigo, usu_codigo, sit_codigo, pp1_codigo, fp1_codigo,
        ven_tipo, ven_data, ven_hora, ven_totalpp1, ven_totalpp2, ven_totalpp3, ven_totalpp4, ven_totalpp5,
        ven_totalbruto, ven_totaldesc, ven_percdesc, ven_totalliquido, ven_quant, ven_imp_romaneio, ven_imp_compvenda,
        ven_sacrificada, ven_emitido, prp_codigo, ven_database1, ven_aguardafabrica, ven_dataadiaentrega,
        ven_retornoentrega, usu_codigd, ven_dtprevisaoent, ven_obs)
    select :ven_numero, s.cli_codigo, s.fun_codigo, s.loj_codigo, s.usu_codigo, 1, 99, 1,
        :p_tipo, current_date, current_time, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 'N', 'N',
        'N', 'N', 99, current_date, s.sim_aguardafabrica,
        -- A delivery forecast on a Sunday or a Monday is postponed to the Saturday before.
        iif(s.sim_dataprevisaoentrega <> current_date and extract(weekday from s.sim_dataprevisaoentrega) = 0,
            s.sim_dataprevisaoentrega - 1,
            iif(s.sim_dataprevisaoentrega <> current_date and extract(weekday from s.sim_dataprevisaoentrega) = 1,
                s.sim_dataprevisaoentrega - 2, null)),
        iif(s.sim_aguardafabrica = 'N', 'V', 'F'), iif(s.usu_codigd > 1, s.usu_codigd, null),
        s.sim_dataprevisaoentrega, s.sim_obs
    from simulador s where s.sim_numero = :p_sim;

    select fun_codigo,
        sim_totalbruto + coalesce(sim_totalmontagem, 0) + coalesce(sim_totalliquidoentrega, 0), coalesce(sim_totaldesc, 0),
        coalesce(sim_totalpp1, 0) + coalesce(sim_totalpp2, 0) + coalesce(sim_totalpp3, 0) + coalesce(sim_totalpp4, 0)
            + coalesce(sim_totalpp5, 0),
        pp1_codigo, pp2_codigo, pp3_codigo, pp4_codigo, pp5_codigo, fp1_codigo, fp2_codigo, fp3_codigo, fp4_codigo, fp5_codigo,
        sim_totalpp1, sim_totalpp2, sim_totalpp3, sim_totalpp4, sim_totalpp5,
        sim_totalppa1, sim_totalppa2, sim_totalppa3, sim_totalppa4, sim_totalppa5,
        iif(pp2_codigo > 0, current_date, null), iif(pp3_codigo > 0, current_date, null),
        iif(pp4_codigo > 0, current_date, null), iif(pp5_codigo > 0, current_date, null),
        sim_totalmontagem, sim_totalliquidoentrega, sim_totalbruto
    from simulador where sim_numero = :p_sim
    into :fun_codigo, :sim_totalbruto, :sim_totaldesc, :sim_totalfinanceiro,
        :pp1, :pp2, :pp3, :pp4, :pp5, :fp1, :fp2, :fp3, :fp4, :fp5,
        :pp_1, :pp_2, :pp_3, :pp_4, :pp_5, :ppa_1, :ppa_2, :ppa_3, :ppa_4, :ppa_5,
        :base2, :base3, :base4, :base5, :sim_totalmontagem, :sim_totalentrega, :sim_totalbrutoii;
    sim_totaldescreal = sim_totalbruto - sim_totalfinanceiro;
    sim_totalacrescreal = (sim_totalfinanceiro + sim_totaldesc) - sim_totalbruto;

    if (pp1 > 0 and fp1 > 0 and sim_totalbruto > 0) then
    begin
        percdesctotal = sim_totaldescreal * 100 / cast(sim_totalbruto as numeric(18,6));
        -- A simulation without a gross of its own has nothing to spread a surcharge over.
        if (coalesce(sim_totaldescreal, 0) >= 0) then
        begin
            percacresctotal = iif(coalesce(sim_totalbrutoii, 0) = 0, 0,
                (coalesce(sim_totalmontagem, 0) + coalesce(sim_totalentrega, 0)) * 100 / cast(sim_totalbrutoii as numeric(18,6)));
            comdesconto = true;
            insere = true;
        end
        else if (coalesce(sim_totalacrescreal, 0) >= 0) then
        begin
            percacresctotal = iif(coalesce(sim_totalbrutoii, 0) = 0, 0,
                (coalesce(sim_totalmontagem, 0) + coalesce(sim_totalentrega, 0) + sim_totalacrescreal) * 100
                    / cast(sim_totalbrutoii as numeric(18,6)));
            comdesconto = false;
            insere = true;
        end
    end

    if (insere) then
    begin
        for select i.pro_codigo, i.ism_qtde, i.ism_preco, p.pro_prccompra, p.pro_prccomprafiscal, p.pro_prccusto,
                i.ism_entregue, i.ism_montagem, i.loj_codigo, i.ret_codigo, i.usu_codigd, i.ism_tipoproduto
            from itenssim i
            join produtos p on p.pro_codigo = i.pro_codigo
            where i.sim_numero = :p_sim
            order by i.ism_numero
            into :pro_codigo, :ism_qtde, :ism_preco, :pro_prccompra, :pro_prccomprafiscal, :pro_prccusto,
                :ism_entregue, :ism_montagem, :loj_codigo, :ret_codigo, :usu_codigd, :ism_tipoproduto
        do
        begin
            preco = ism_preco + ism_preco * coalesce(percacresctotal, 0) / 100;
            total = preco * ism_qtde;
            desconto = 0;
            percdesconto = 0;
            if (comdesconto) then
            begin
                desconto = total * percdesctotal / 100;
                percdesconto = percdesctotal;
            end
            insert into itensven (ven_numero, ivd_numero, pro_codigo, ivd_operacao, ivd_tipo, ivd_qtde, ivd_preco, ivd_total,
                ivd_desconto, ivd_percdesconto, ivd_liquido, ivd_prccompra, ivd_prcfiscal, ivd_prccusto, ivd_prcavista,
                ivd_entregue, ivd_montagem, loj_codigo, ret_codigo, fun_codigo, usu_codigd, ivd_tipoproduto)
            values (:ven_numero, gen_id(gen_numeroivd, 1), :pro_codigo, 'V', 'F', :ism_qtde, :preco, :total,
                :desconto, :percdesconto, :total - :desconto, :pro_prccompra, :pro_prccomprafiscal, :pro_prccusto, :ism_preco,
                :ism_entregue, :ism_montagem, :loj_codigo, :ret_codigo, :fun_codigo, iif(:usu_codigd > 1, :usu_codigd, null),
                :ism_tipoproduto);
        end
        update vendas set ven_totalliquido = ven_totalbruto - coalesce(ven_totaldesc, 0),
            ven_percdesc = iif(coalesce(ven_totaldesc, 0) > 0 and ven_totalbruto > 0,
                               cast(ven_totaldesc * 100.0000 / ven_totalbruto as numeric(15,2)), 0),
            ven_valormon = :sim_totalmontagem, ven_valorent = :sim_totalentrega,
            pp1_codigo = :pp1, pp2_codigo = :pp2, pp3_codigo = :pp3, pp4_codigo = :pp4, pp5_codigo = :pp5,
            fp1_codigo = :fp1, fp2_codigo = :fp2, fp3_codigo = :fp3, fp4_codigo = :fp4, fp5_codigo = :fp5,
            ven_totalppa1 = :ppa_1, ven_totalppa2 = :ppa_2, ven_totalppa3 = :ppa_3, ven_totalppa4 = :ppa_4, ven_totalppa5 = :ppa_5,
            ven_totalpp1 = :pp_1, ven_totalpp2 = :pp_2, ven_totalpp3 = :pp_3, ven_totalpp4 = :pp_4, ven_totalpp5 = :pp_5,
            ven_database1 = current_date, ven_database2 = :base2, ven_database3 = :base3, ven_database4 = :base4,
            ven_database5 = :base5, sim_numero = :p_sim
        where ven_numero = :ven_numero;
        select count(*) from itensven where ven_numero = :ven_numero into :ivd_qdtreg;
    end

    if (ivd_qdtreg > 0) then
    begin
        update vendas set sit_codigo = 4 where ven_numero = :ven_numero;
        update simulador set sit_codigo = 2, sim_databaixa = current_date, ven_numero = :ven_numero, sim_gerou = 'S'
        where sim_numero = :p_sim;
        if (sim_aguardafabrica = 'N') then
        begin
%1
        end
    end
    else
    begin
        id = 0;
        delete from vendas where ven_numero = :ven_numero;
    end
    suspend;
end)";

// One simulation cancelled by hand; an open one gives its reserved stock back. A simulation
// that already became a sale is refused: the sale stands on it and its stock went with the sale.
const char* const kCancelaSimulacao = R"(
execute block (p_sim integer = :NUMERO, p_usuario integer = :USUARIO)
as
declare variable loj_codigo integer;
declare variable pro_codigo varchar(14);
declare variable ism_qtde numeric(15,4);
declare variable ven_numero integer;
begin
    if (exists (select 1 from simulador where sim_numero = :p_sim and sit_codigo = 2)) then
    begin
        select ven_numero from simulador where sim_numero = :p_sim into :ven_numero;
        exception erro_parametro_invalido 'SIMULAÇÃO JÁ TRANSFORMADA NA VENDA ' || coalesce(:ven_numero, '') ||
            ': NÃO PODE SER CANCELADA';
    end
    if (exists (select 1 from simulador where sim_numero = :p_sim and sit_codigo = 1 and sim_aguardafabrica = 'N')) then
    begin
%1
    end
    update simulador set sim_databaixa = current_date, usu_codigo = :p_usuario, sim_datacanc = current_date,
        sim_horacanc = current_time, sit_codigo = 3, sim_obs = 'CANCELADO MANUALMENTE'
    where sim_numero = :p_sim;
end)";

// A discount percentage on the simulation's product items (types "1" and "2").
const char* const kDescontoSimulacao = R"(
execute block (p_sim integer = :NUMERO, p_perc numeric(15,2) = :PERC, p_usuario integer = :USUARIO)
as
begin
    update itenssim set ism_desconto = cast(ism_total as numeric(15,4)) * :p_perc / 100, ism_percdesconto = :p_perc,
        usu_codigd = :p_usuario, ism_liquido = ism_total - cast(ism_total as numeric(15,4)) * :p_perc / 100
    where sim_numero = :p_sim and ism_tipoproduto in ('1', '2');
end)";

}  // namespace

void addSimulatorOperations(OperationCatalogue& c)
{
    const OperationBinding numero{"NUMERO", &P::IdNumero};
    const OperationBinding usuario{"USUARIO", &P::IdUsuario};
    const QString totais = QString::fromUtf8(kTotaisDosItens);
    c.add({.code = 57,
           .sql = QStringLiteral("update vendas_consignadas set sit_codigo = 2, vco_databaixa = current_date, "
                                 "vco_horabaixa = current_time where ven_numero = :NUMERO and sit_codigo = 1"),
           .bindings = {numero},
           .silent = true});
    const auto tabela = [](const char* selector, int last) {
        return precoPorTabela(QLatin1String(selector), true, last, QStringLiteral("pro_preco%1"), QStringLiteral("pro_preco1"));
    };
    c.add({.code = 58,
           .sql = QString::fromUtf8(kReprecoVenda).arg(tabela(":ven_preco", 12), tabela(":loj_perfil129", 12), totais),
           .bindings = {numero, {"LOJA", &P::IdLoja1}, {"CLIENTE", &P::IdCliente}}});
    c.add({.code = 63,
           .sql = QString::fromUtf8(kReprecoConsignadosCliente).arg(tabela(":p_tabela", 9), tabela(":cpl_perfil129", 8), totais),
           .bindings = {{"CLIENTE", &P::IdCliente}, {"TABELA", &P::Tabela}}});
    const QString libera = QString::fromUtf8(kLiberaReserva);
    c.add({.code = 85,
           .sql = QString::fromUtf8(kVendaDaSimulacao).arg(libera),
           .bindings = {numero, {"STATUS", &P::Status}},
           .result = OperationDef::Result::CodigoRetorno});
    c.add({.code = 87,
           .sql = QString::fromUtf8(kOp87),
           .bindings = {{"LOJA", &P::IdLoja1}, {"USUARIO", &P::IdUsuario}, {"NOTA", &P::Condicao}},
           .silent = true});
    c.add({.code = 88, .sql = QString::fromUtf8(kCancelaSimulacao).arg(libera), .bindings = {numero, usuario}});
    c.add({.code = 89,
           .sql = QString::fromUtf8(kDescontoSimulacao),
           .bindings = {numero, {"PERC", &P::Preco}, usuario},
           .silent = true});
}

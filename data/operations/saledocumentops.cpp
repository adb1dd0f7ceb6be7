// Sales document, proposal and consignment operations.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"
#include "data/operations/pricetables.h"

#include <QStringList>

namespace {
using P = TGerarProcedimentosBD;

// A simulation becomes an open sales document with its items and insurance lines. The item
// trigger keeps the document's totals while the items go in; with Condicao "N" the document then
// takes the simulation's discount and net total instead.
const char* const kVendaDoSimulador = R"(
execute block (p_sim integer = :NUMERO, p_tipo varchar(1) = :STATUS, p_condicao varchar(400) = :CONDICAO)
as
declare variable ven_numero integer;
declare variable cpl_perfil varchar(2);
declare variable loj_codigo integer;
begin
    select loj_codigo from simulador where sim_numero = :p_sim into :loj_codigo;
    cpl_perfil = null;
    select coalesce(cpl_perfil, '1') from config_perfil_lojas where loj_codigo = :loj_codigo and pfl_codigo = 129
    into :cpl_perfil;
    ven_numero = gen_id(gen_numeroven, 1);
    -- A sale whose discount goes past the seller's limit is marked as sacrificed; a simulation
    -- without a gross total has no discount percentage to compare.
    insert into vendas (ven_numero, cli_codigo, fun_codigo, loj_codigo, usu_codigo, sit_codigo, pp1_codigo, fp1_codigo,
        ven_tipo, ven_data, ven_hora, ven_totalpp1, ven_totalpp2, ven_totalpp3, ven_totalpp4, ven_totalpp5,
        ven_totalbruto, ven_totaldesc, ven_percdesc, ven_totalliquido, ven_quant, ven_imp_romaneio, ven_imp_compvenda,
        ven_sacrificada, ven_emitido, prp_codigo, ven_database1)
    select :ven_numero, s.cli_codigo, s.fun_codigo, s.loj_codigo, s.usu_codigo, 1, 99, 1,
        :p_tipo, current_date, current_time, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 'N', 'N',
        iif(coalesce(s.sim_totalbruto, 0) > 0
            and cast(coalesce(s.sim_totaldesc, 0) as numeric(18,4)) * 100 / s.sim_totalbruto > coalesce(f.fun_desconto, 0),
            'S', 'N'),
        'N', 99, current_date
    from simulador s
    left join funcionarios f on f.fun_codigo = s.fun_codigo
    where s.sim_numero = :p_sim;

    insert into itensven (ven_numero, ivd_numero, pro_codigo, ivd_operacao, ivd_tipo, ivd_qtde, ivd_preco, ivd_liquido,
        ivd_total, ivd_desconto, ivd_percdesconto, ivd_prccompra, ivd_prcfiscal, ivd_prccusto, ivd_prcavista,
        ivd_entregue, ivd_montagem, loj_codigo, ret_codigo, ivd_tipoproduto)
    select :ven_numero, gen_id(gen_numeroivd, 1), i.pro_codigo, 'V', 'F', i.ism_qtde, i.ism_preco, i.ism_liquido,
        i.ism_total, i.ism_desconto, i.ism_percdesconto, p.pro_prccompra,
        coalesce(%1, 0),
        p.pro_prccusto, coalesce(e.pro_preco1, 0), 'N', coalesce(p.pro_montagem, 'N'), i.loj_codigo, i.ret_codigo,
        i.ism_tipoproduto
    from itenssim i
    join produtos p on p.pro_codigo = i.pro_codigo
    left join estoque e on e.pro_codigo = i.pro_codigo and e.loj_codigo = i.loj_codigo
    where i.sim_numero = :p_sim
    order by i.ism_numero;

    update simulador set sim_databaixa = current_date, sit_codigo = 2, ven_numero = :ven_numero, sim_gerou = 'S'
    where sim_numero = :p_sim;

    insert into seguros (seg_numero, ven_numero, pro_codigo, psg_codigo, seg_qtde, seg_vrunit, seg_vrtotal, seg_datalanc,
        seg_inic_gar_fab, seg_fim_gar_fab, seg_inic_gar_seg, seg_fim_gar_seg, seg_tempogar_fab, seg_vrproduto)
    select seg_numero, :ven_numero, pro_codigo, psg_codigo, seg_qtde, seg_vrunit, seg_vrtotal, seg_datalanc,
        seg_inic_gar_fab, seg_fim_gar_fab, seg_inic_gar_seg, seg_fim_gar_seg, seg_tempogar_fab, seg_vrproduto
    from simuladorseguros where sim_numero = :p_sim;

    update vendas v set
        ven_totaldesc = iif(:p_condicao = 'N', (select sim_totaldesc from simulador where sim_numero = :p_sim), v.ven_totaldesc),
        ven_totalliquido = iif(:p_condicao = 'N', (select sim_totalliquido from simulador where sim_numero = :p_sim), v.ven_totalliquido),
        ven_percdesc = iif(:p_condicao = 'N', (select sim_percdesc from simulador where sim_numero = :p_sim), v.ven_percdesc)
    where v.ven_numero = :ven_numero;
    update vendas v set
        pp1_codigo = (select pp1_codigo from simulador where sim_numero = :p_sim),
        pp2_codigo = (select pp2_codigo from simulador where sim_numero = :p_sim),
        pp3_codigo = (select pp3_codigo from simulador where sim_numero = :p_sim),
        pp4_codigo = (select pp4_codigo from simulador where sim_numero = :p_sim),
        fp1_codigo = (select fp1_codigo from simulador where sim_numero = :p_sim),
        fp2_codigo = (select fp2_codigo from simulador where sim_numero = :p_sim),
        fp3_codigo = (select fp3_codigo from simulador where sim_numero = :p_sim),
        fp4_codigo = (select fp4_codigo from simulador where sim_numero = :p_sim),
        ven_totalppa1 = (select coalesce(sim_totalppa1, 0) + coalesce(sim_totalppp1, 0) from simulador where sim_numero = :p_sim),
        ven_totalpp1 = (select coalesce(sim_totalpp1, 0) + coalesce(sim_totalppp1, 0) from simulador where sim_numero = :p_sim),
        ven_totalppa2 = (select coalesce(sim_totalppa2, 0) + coalesce(sim_totalppp2, 0) from simulador where sim_numero = :p_sim),
        ven_totalpp2 = (select coalesce(sim_totalpp2, 0) + coalesce(sim_totalppp2, 0) from simulador where sim_numero = :p_sim),
        ven_totalppa3 = (select coalesce(sim_totalppa3, 0) + coalesce(sim_totalppp3, 0) from simulador where sim_numero = :p_sim),
        ven_totalpp3 = (select coalesce(sim_totalpp3, 0) + coalesce(sim_totalppp3, 0) from simulador where sim_numero = :p_sim),
        ven_totalppa4 = (select coalesce(sim_totalppa4, 0) + coalesce(sim_totalppp4, 0) from simulador where sim_numero = :p_sim),
        ven_totalpp4 = (select coalesce(sim_totalpp4, 0) + coalesce(sim_totalppp4, 0) from simulador where sim_numero = :p_sim),
        ven_database1 = current_date,
        ven_database2 = (select iif(pp2_codigo > 0, current_date, null) from simulador where sim_numero = :p_sim),
        ven_database3 = (select iif(pp3_codigo > 0, current_date, null) from simulador where sim_numero = :p_sim),
        ven_database4 = (select iif(pp4_codigo > 0, current_date, null) from simulador where sim_numero = :p_sim)
    where v.ven_numero = :ven_numero;
end)";

// Every sold item of a sales document takes the price less the discount of one price table of
// the store; the document's totals are then the sold items less the returned ones. An item whose
// product has no row in the store keeps its price.
const char* const kRepreco = R"(
execute block (p_venda integer = :NUMERO, p_loja integer = :LOJA, p_tabela integer = :TABELA)
as
declare variable pro_codigo varchar(14);
declare variable pro_preco numeric(15,4);
declare variable ivd_numero integer;
declare variable ivd_operacao varchar(1);
declare variable total numeric(18,2);
begin
    update vendas set ven_totalbruto = 0, ven_totaldesc = 0, ven_percdesc = 0, ven_totalliquido = 0, ven_valorent = 0,
        ven_totalpp1 = 0, ven_totalpp2 = 0, ven_totalpp3 = 0, ven_totalpp4 = 0, ven_totalpp5 = 0,
        ven_totalppa1 = 0, ven_totalppa2 = 0, ven_totalppa3 = 0, ven_totalppa4 = 0, ven_totalppa5 = 0,
        ven_database2 = null, ven_database3 = null, ven_database4 = null, ven_database5 = null,
        pp2_codigo = null, pp3_codigo = null, pp4_codigo = null, pp5_codigo = null,
        fp2_codigo = null, fp3_codigo = null, fp4_codigo = null, fp5_codigo = null
    where ven_numero = :p_venda;
    for select pro_codigo, ivd_numero, ivd_operacao from itensven where ven_numero = :p_venda
        into :pro_codigo, :ivd_numero, :ivd_operacao
    do
    begin
        pro_preco = null;
        select %1 from estoque where loj_codigo = :p_loja and pro_codigo = :pro_codigo into :pro_preco;
        if (ivd_operacao = 'V' and pro_preco is not null) then
            update itensven set ivd_preco = :pro_preco, ivd_prctabela = :pro_preco,
                ivd_total = ivd_qtde * :pro_preco, ivd_liquido = ivd_qtde * :pro_preco
            where ven_numero = :p_venda and ivd_numero = :ivd_numero;
    end
    select coalesce(sum(iif(ivd_operacao in ('V', 'S'), ivd_total, 0)), 0)
         - coalesce(sum(iif(ivd_operacao in ('T', 'D'), ivd_total, 0)), 0)
    from itensven where ven_numero = :p_venda into :total;
    update vendas set ven_totalbruto = :total, ven_totalliquido = :total, ven_totalpp1 = :total, ven_totalppa1 = :total,
        ven_totaldesc = 0, ven_percdesc = 0, ven_valorent = 0
    where ven_numero = :p_venda;
end)";

// The same for a proposal: every item at the table's price; a proposal without items totals 0.
const char* const kReprecoProposta = R"(
execute block (p_proposta integer = :NUMERO, p_loja integer = :LOJA, p_tabela integer = :TABELA)
as
declare variable pro_codigo varchar(14);
declare variable ipr_numero integer;
declare variable pro_precounit numeric(15,4);
declare variable total numeric(18,2);
begin
    update propostas set pro_totalbruto = 0, pro_totaldesc = 0, pro_percdesc = 0, pro_totalliquido = 0
    where pro_numero = :p_proposta;
    for select pro_codigo, ipr_numero from itenspro where pro_numero = :p_proposta into :pro_codigo, :ipr_numero
    do
    begin
        pro_precounit = null;
        select %1 from estoque where loj_codigo = :p_loja and pro_codigo = :pro_codigo into :pro_precounit;
        if (pro_precounit is not null) then
            update itenspro set ipr_preco = :pro_precounit, ipr_total = ipr_qtde * :pro_precounit,
                ipr_liquido = ipr_qtde * :pro_precounit
            where pro_numero = :p_proposta and ipr_numero = :ipr_numero;
    end
    select coalesce(sum(ipr_total), 0) from itenspro where pro_numero = :p_proposta into :total;
    update propostas set pro_totalbruto = :total, pro_totalliquido = :total where pro_numero = :p_proposta;
end)";

// The card authorisation code of one payment position, on the document and on its receivables
// of that payment form.
const char* const kAutorizacaoCartao = R"(
execute block (p_venda integer = :NUMERO, p_cartao varchar(40) = :CARTAO, p_forma integer = :FORMA)
as
begin
    update vendas set ven_cartao%1 = :p_cartao where ven_numero = :p_venda;
    update contasreceber set rec_cartao = :p_cartao where ven_numero = :p_venda and fpg_codigo = :p_forma;
end)";

// One payment line of consigned goods: a cash movement and a receivable, both in the lot.
const char* const kPagamentoConsignado = R"(
execute block (p_venda integer = :NUMERO, p_usuario integer = :USUARIO, p_forma integer = :FORMA,
    p_loja integer = :LOJA, p_cliente integer = :CLIENTE, p_historico varchar(150) = :HISTORICO,
    p_valor numeric(15,2) = :VALOR, p_turno integer = :TURNO, p_lote integer = :LOTE,
    p_situacao varchar(1) = :SITUACAO, p_vencimento date = :DATA1, p_emissao date = :DATA2,
    p_doc varchar(30) = :DOC, p_cheque varchar(30) = :CHEQUE, p_banco varchar(12) = :CONTA1,
    p_conta varchar(20) = :CONTA2, p_itens varchar(100) = :ITENS)
as
declare variable idcaixa integer;
declare variable idreceber integer;
begin
    idcaixa = gen_id(gen_numerocxa, 1);
    insert into caixas (cxa_numero, ven_numero, usu_codigo, fpg_codigo, loj_codigo, cxa_doc, cxa_historico, cxa_data,
        cxa_datavenc, cxa_tipo, cxa_tipodoc, cxa_valordoc, cxa_valorpago, cxa_hora, cli_codigo, cxa_lote)
    values (:idcaixa, :p_venda, :p_usuario, :p_forma, :p_loja, 'C/' || :p_venda || :idcaixa, :p_historico, current_date,
        current_date, 'C', 'R', :p_valor, :p_valor, current_time, :p_cliente, :p_lote);
    -- Without a shift the movement keeps the column's default.
    if (p_turno > 0) then
        update caixas set tur_codigo = :p_turno where cxa_numero = :idcaixa;
    idreceber = gen_id(gen_numerorec, 1);
    insert into contasreceber (rec_numero, ven_numero, cli_codigo, fpg_codigo, loj_codigo, usu_codigo, rec_situacao,
        rec_datalanc, rec_datavenc, rec_dataemissaochq, rec_valor, rec_valorpago, rec_doc, rec_hora, rec_lote, rec_cheque,
        rec_datapag, ban_conta, cba_conta, rec_observacoes)
    values (:idreceber, :p_venda, :p_cliente, :p_forma, :p_loja, :p_usuario, :p_situacao,
        current_date, :p_vencimento, :p_emissao, :p_valor, :p_valor, :p_doc, current_time, :p_lote, :p_cheque,
        iif(:p_situacao = 'L', current_date, null), nullif(:p_banco, ''), nullif(:p_conta, ''), :p_itens);
end)";

// The chosen consigned items are settled in the lot and the amount is paid on account.
const char* const kBaixaConsignados = R"(
execute block (p_venda integer = :NUMERO, p_usuario integer = :USUARIO, p_lote integer = :LOTE,
    p_valor numeric(15,2) = :VALOR{ITENS:decl})
as
begin
    update vendas_consignadas set sit_codigo = 2, usu_codigo = :p_usuario, vco_lote = :p_lote,
        vco_databaixa = current_date, vco_horabaixa = current_time
    where ven_numero = :p_venda and vco_numero in ({ITENS});
    update vendas set ven_porconta = coalesce(ven_porconta, 0) + :p_valor where ven_numero = :p_venda;
end)";

// A settlement lot undone: what it paid leaves the amount on account, its cash movements and
// receivables go, and its items are open again.
const char* const kEstornoLoteConsignado = R"(
execute block (p_venda integer = :NUMERO, p_lote integer = :LOTE)
as
declare variable pago numeric(18,2);
begin
    select coalesce(sum(cxa_valorpago), 0) from caixas where cxa_lote = :p_lote into :pago;
    update vendas set ven_porconta = coalesce(ven_porconta, 0) - :pago where ven_numero = :p_venda;
    if (p_lote > 0) then
    begin
        delete from caixas where cxa_lote = :p_lote;
        delete from contasreceber where rec_lote = :p_lote;
    end
    update vendas_consignadas set vco_databaixa = null, vco_horabaixa = null, vco_lote = null, sit_codigo = 1
    where ven_numero = :p_venda and vco_lote = :p_lote;
end)";

QString precoMenosDesconto()
{
    return precoPorTabela(QStringLiteral(":p_tabela"), false, 11,
                          QStringLiteral("coalesce(pro_preco%1, 0) - coalesce(pro_desconto%1, 0)"),
                          QStringLiteral("coalesce(pro_preco12, 0) - coalesce(pro_desconto12, 0)"));
}

// The price table goes as an integer: a text that names none prices from the last table.
BuiltStatement comTabela(const QString& sql, const P& p)
{
    BuiltStatement s(sql);
    s.values.append({QStringLiteral("TABELA"), numeroDaTabela(p.Tabela)});
    return s;
}

}  // namespace

void addSaleDocumentOperations(OperationCatalogue& c)
{
    const OperationBinding numero{"NUMERO", &P::IdNumero};
    const OperationBinding loja{"LOJA", &P::IdLoja1};
    const QString fiscal = precoPorTabela(QStringLiteral(":cpl_perfil"), true, 8, QStringLiteral("e.pro_preco%1"),
                                          QStringLiteral("e.pro_preco4"));
    c.add({.code = 16,
           .sql = QString::fromUtf8(kVendaDoSimulador).arg(fiscal),
           .bindings = {numero, {"STATUS", &P::Status}, {"CONDICAO", &P::Condicao}}});
    const QString repreco = QString::fromUtf8(kRepreco).arg(precoMenosDesconto());
    c.add({.code = 28,
           .bindings = {numero, loja},
           .build = [repreco](const P& p, const OperationEnvironment&) { return comTabela(repreco, p); }});
    const QString reprecoProposta = QString::fromUtf8(kReprecoProposta).arg(precoMenosDesconto());
    c.add({.code = 29,
           .bindings = {numero, loja},
           .build = [reprecoProposta](const P& p, const OperationEnvironment&) { return comTabela(reprecoProposta, p); }});
    // The payment position names one of five card columns; any other text is refused.
    c.add({.code = 30,
           .bindings = {numero, {"CARTAO", &P::CVCartao}, {"FORMA", &P::IdFormaPag}},
           .build = [](const P& p, const OperationEnvironment&) -> BuiltStatement {
               const QString posicao = p.Tabela.trimmed();
               if (!QStringList{"1", "2", "3", "4", "5"}.contains(posicao))
                   throw OperationRefused(QStringLiteral("Posição de pagamento inválida: \"%1\"").arg(p.Tabela));
               return QString::fromUtf8(kAutorizacaoCartao).arg(posicao);
           }});
    c.add({.code = 42,
           .sql = QString::fromUtf8(kPagamentoConsignado),
           .bindings = {numero, {"USUARIO", &P::IdUsuario}, {"FORMA", &P::IdFormaPag}, loja, {"CLIENTE", &P::IdCliente},
                        {"HISTORICO", &P::Historico}, {"VALOR", &P::Valor}, {"TURNO", &P::IdTurno}, {"LOTE", &P::IdLote},
                        {"SITUACAO", &P::Situacao}, {"DATA1", &P::Data1}, {"DATA2", &P::Data2}, {"DOC", &P::NumDoc},
                        {"CHEQUE", &P::NumCheque}, {"CONTA1", &P::Conta1}, {"CONTA2", &P::Conta2},
                        {"ITENS", &P::LoteDocs}},
           .silent = true});
    c.add({.code = 43,
           .sql = QString::fromUtf8(kBaixaConsignados),
           .bindings = {numero, {"USUARIO", &P::IdUsuario}, {"LOTE", &P::IdLote}, {"VALOR", &P::Valor},
                        OperationBinding::listOf("ITENS", &P::LoteDocs)},
           .silent = true});
    c.add({.code = 44,
           .sql = QString::fromUtf8(kEstornoLoteConsignado),
           .bindings = {numero, {"LOTE", &P::IdLote}},
           .silent = true});
}

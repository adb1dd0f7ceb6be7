// Sale price and costs of a product, its accounting code, the batches of a purchase item, bank
// postings from statement lines, supply items from fixed assets, and an invoice's discount.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"

namespace {
using P = TGerarProcedimentosBD;

const char* const kAtualizarPrecoCustos = R"(
execute block (p_produto varchar(14) = :PRODUTO, p_preco numeric(15,2) = :PRECO,
               p_custo_fiscal numeric(15,2) = :CUSTOFISCAL, p_custo numeric(15,2) = :CUSTO,
               p_lucro_zero numeric(15,2) = :LUCROZERO)
as
begin
    update estoque set pro_preco1 = :p_preco where pro_codigo = :p_produto;
    update produtos set pro_custofiscal = :p_custo_fiscal, pro_prccusto = :p_custo,
        pro_prcvendalucrozero = :p_lucro_zero
    where pro_codigo = :p_produto;
end)";

// A history that does not integrate with the bank account posts nothing. A debit carries a cost
// centre (the one chosen, else the history's) and the history's code.
const char* const kIntegrarLinhaExtrato = R"(
execute block (p_historico varchar(150) = :HISTORICO, p_tipo varchar(1) = :TIPO, p_valor numeric(15,2) = :VALOR,
               p_loja integer = :LOJA, p_conta varchar(12) = :CONTA, p_data date = :DATA,
               p_centro integer = :CENTRO, p_usuario integer = :USUARIO)
as
declare variable cen_codigo integer;
declare variable his_codigo integer;
declare variable integra varchar(1);
declare variable numero integer;
begin
    for select first 1 coalesce(cen_codigo, 0), coalesce(his_codigo, 1), coalesce(his_integraccb, 'S')
        from histbancarios where his_codigohistorico = :p_historico
        into :cen_codigo, :his_codigo, :integra
    do
    begin
        if (integra = 'S') then
        begin
            numero = gen_id(gen_numeroitb, 1);
            if (p_tipo = 'D') then
                insert into itensban (itb_numero, itb_documento, loj_codigo, fpg_codigo, itb_valor, itb_tipo,
                    itb_historico, cen_codigo, ban_conta, his_codigo, itb_data, itb_hora, itb_compensado,
                    usu_codigo, itb_dataalteracao, itb_confirmado)
                values (:numero, 'B' || :numero, :p_loja, 1, :p_valor, :p_tipo, :p_historico,
                    iif(:p_centro > 0, :p_centro, nullif(:cen_codigo, 0)), :p_conta,
                    iif(:his_codigo = 0, 1, :his_codigo), :p_data, current_time, 'N', :p_usuario,
                    current_date, 'S');
            else
                insert into itensban (itb_numero, itb_documento, loj_codigo, fpg_codigo, itb_valor, itb_tipo,
                    itb_historico, ban_conta, itb_data, itb_hora, itb_compensado, usu_codigo,
                    itb_dataalteracao, itb_confirmado)
                values (:numero, 'B' || :numero, :p_loja, 1, :p_valor, :p_tipo, :p_historico, :p_conta,
                    :p_data, current_time, 'N', :p_usuario, current_date, 'S');
        end
    end
end)";

// The quantity is whole, halves away from zero; a batch already recorded stays as it is.
const char* const kGravarLoteCompra = R"(
execute block (p_compra integer = :COMPRA, p_produto varchar(14) = :PRODUTO, p_lote varchar(30) = :LOTE,
               p_validade date = :VALIDADE, p_fabricacao date = :FABRICACAO, p_qtde numeric(15,2) = :QTDE)
as
begin
    if (not exists (select 1 from itenscomlote where com_numero = :p_compra and pro_codigo = :p_produto
                    and lot_numero = :p_lote)) then
        insert into itenscomlote (com_numero, pro_codigo, lot_numero, lot_dataval, lot_datafab, lot_qtde)
        values (:p_compra, :p_produto, :p_lote, :p_validade, :p_fabricacao,
            cast(sign(:p_qtde) * floor(abs(:p_qtde) + 0.5) as integer));
end)";

BuiltStatement gravarLoteCompra(const P& p, const OperationEnvironment&)
{
    if (p.Tipo == QLatin1String("E"))
        return QStringLiteral("delete from itenscomlote where com_numero = :COMPRA and pro_codigo = :PRODUTO");
    return QString::fromUtf8(kGravarLoteCompra);
}

const char* const kInsumoDoBem = R"(
execute block (p_bem integer = :BEM, p_usuario integer = :USUARIOLOGADO)
as
declare variable codigo integer;
begin
    codigo = gen_id(gen_codigoins, 1);
    insert into insumos (ins_codigo, ins_descricao, ins_datacadastro, ins_prccompra, cre_codigo, ins_unidade,
        ins_marca, gpi_codigo, usu_codigo, ins_situacao, bem_numero)
    select :codigo, substring(coalesce(bem_tipo, '') || '-TB-' || coalesce(bem_tombo, '') from 1 for 60),
        current_date, bem_valor, cre_codigo, bem_unidade, substring(bem_marca from 1 for 2), gpi_codigo,
        :p_usuario, 'A', bem_numero
    from benspatrimoniais where bem_numero = :p_bem;
    update benspatrimoniais set ins_codigo = :codigo where bem_numero = :p_bem;
end)";

BuiltStatement insumoDoBem(const P&, const OperationEnvironment& env)
{
    BuiltStatement s(QString::fromUtf8(kInsumoDoBem));
    s.values.append({QStringLiteral("USUARIOLOGADO"), env.usuarioLogado ? env.usuarioLogado() : 0});
    return s;
}

// Item values come from the item's stored total, so a second run gives the same figures.
const char* const kDescontoNota = R"(
execute block (p_nota integer = :NOTA)
as
declare variable perc numeric(15,2);
begin
    select coalesce(ntf_percdesc, 0) from notasfiscais where ntf_numero = :p_nota into :perc;
    perc = coalesce(perc, 0);
    update itensntf set
        inf_valordesc = cast(cast(inf_total as numeric(18,6)) * :perc / 100 as numeric(18,2)),
        inf_percdesc = :perc,
        inf_liquido = inf_total - cast(cast(inf_total as numeric(18,6)) * :perc / 100 as numeric(18,2))
    where ntf_numero = :p_nota;
    update itensntf set
        inf_vrbc = iif(inf_percicms > 0, (100 - coalesce(inf_perc_red_icms, 0)) * inf_liquido / 100, 0),
        inf_vrbcipi = iif(inf_percipi > 0, inf_liquido, 0)
    where ntf_numero = :p_nota;
    update itensntf set inf_vricms = inf_vrbc * coalesce(inf_percicms, 0) / 100 where ntf_numero = :p_nota;
    update notasfiscais n set
        ntf_totaldesc = (select sum(i.inf_valordesc) from itensntf i where i.ntf_numero = n.ntf_numero),
        ntf_vrbasecalc = (select sum(i.inf_vrbc) from itensntf i where i.ntf_numero = n.ntf_numero),
        ntf_vricms = (select sum(i.inf_vrbc * i.inf_percicms / 100) from itensntf i where i.ntf_numero = n.ntf_numero),
        ntf_vripi = (select sum(i.inf_vrbcipi * i.inf_percipi / 100) from itensntf i where i.ntf_numero = n.ntf_numero)
    where ntf_numero = :p_nota;
    update notasfiscais set ntf_liquido = coalesce(ntf_total, 0) - coalesce(ntf_totaldesc, 0), ntf_percdesc = :perc
    where ntf_numero = :p_nota;
end)";

}  // namespace

void addPriceLotBankOperations(OperationCatalogue& c)
{
    // AtualizarPrecoVendaCustos
    c.add({.code = 111,
           .sql = QString::fromUtf8(kAtualizarPrecoCustos),
           .bindings = {{"PRODUTO", &P::IdProduto}, {"PRECO", &P::Preco}, {"CUSTOFISCAL", &P::Preco2},
                        {"CUSTO", &P::Preco3}, {"LUCROZERO", &P::Preco4}}});
    // IntegrarLinhaExtratoBancario
    c.add({.code = 115,
           .sql = QString::fromUtf8(kIntegrarLinhaExtrato),
           .bindings = {{"HISTORICO", &P::Historico}, {"TIPO", &P::Tipo}, {"VALOR", &P::Valor}, {"LOJA", &P::IdLoja1},
                        {"CONTA", &P::Conta1}, {"DATA", &P::Data1}, {"CENTRO", &P::IdCentro}, {"USUARIO", &P::IdUsuario}},
           .silent = true});
    // GravarLoteCompra
    c.add({.code = 116,
           .bindings = {{"COMPRA", &P::IdNumero}, {"PRODUTO", &P::IdProduto}, {"LOTE", &P::NumDoc},
                        {"VALIDADE", &P::Data1}, {"FABRICACAO", &P::Data2}, {"QTDE", &P::Qtd}},
           .silent = true,
           .build = gravarLoteCompra});
    // InsumoDoBemPatrimonial
    c.add({.code = 117, .bindings = {{"BEM", &P::IdNumero}}, .build = insumoDoBem});
    // AplicarDescontoNota
    c.add({.code = 120, .sql = QString::fromUtf8(kDescontoNota), .bindings = {{"NOTA", &P::IdNumero}}});
    // NovoCodigoContabilProduto
    c.add({.code = 121,
           .sql = QStringLiteral("update produtos set pro_codigocontabil = gen_id(gen_codigopro, 1) where pro_codigo = :PRODUTO"),
           .bindings = {{"PRODUTO", &P::IdProduto}},
           .silent = true});
}

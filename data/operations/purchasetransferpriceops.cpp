// Purchasing operations of the second library: the transfer of a settled purchase's goods to
// another store (49) and the sale prices written after a purchase (28, 63, 64, 67).
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"
#include "data/operations/transfercfop.h"

namespace {
using P = TGerarProcedimentosBD;

// 49: a transfer of the purchase's lines that the destination store stocks, at the purchase's
// unit cost, under the origin store's transfer CFOP (5152 when it has none). A line of quantity 0
// has no unit cost: the transfer is refused, naming its product, before anything is written.
QString transferenciaCompra()
{
    return QStringLiteral(R"(
execute block (p_compra integer = :NUMERO, p_origem integer = :ORIGEM, p_destino integer = :DESTINO,
    p_usuario integer = :USUARIO)
as
declare variable tra_numero integer;
declare variable cfop integer;
declare variable produto varchar(14);
begin
    for select i.pro_codigo from itenscom i
        join produtos p on p.pro_codigo = i.pro_codigo
        join estoque e on e.pro_codigo = i.pro_codigo and e.loj_codigo = :p_destino
        where i.com_numero = :p_compra and coalesce(i.icp_qtde, 0) = 0
        order by i.icp_numero
        into :produto
    do
        exception e_transferencia_qtde 'Transferência não gerada: o produto ' || produto || ' está com quantidade 0.';
    select cast(cpl_valor as integer) from config_perfil_lojas where loj_codigo = :p_origem and pfl_codigo = 219
    into :cfop;
    tra_numero = gen_id(gen_numerotra, 1);
    insert into transferencias (tra_numero, loj_codigoo, loj_codigod, sit_codigo, usu_codigo, tra_tipo, tra_data,
        tra_hora, tra_vricms, tra_vripi, tra_vrbasecalc, tra_vrtotalnf, tra_cfop, tra_gerou_apoio, tra_gerou_nf,
        tra_dataalteracao, com_numero)
    values (:tra_numero, :p_origem, :p_destino, 1, :p_usuario, 'F', current_date, current_time, 0, 0, 0, 0,
        coalesce(nullif(:cfop, 0), 5152), 'N', 'N', current_date, :p_compra);
    insert into itenstra (tra_numero, itr_numero, pro_codigo, itr_qtde, itr_preco, itr_total, itr_percipi,
        itr_perc_red_icms, itr_percicms)
    select :tra_numero, gen_id(gen_numeroitr, 1), i.pro_codigo, i.icp_qtde, i.icp_vlrtotal / i.icp_qtde, i.icp_vlrtotal,
        0, coalesce(p.pro_reducaoicms, 0),
        %1
    from itenscom i
    join produtos p on p.pro_codigo = i.pro_codigo
    join estoque e on e.pro_codigo = i.pro_codigo and e.loj_codigo = :p_destino
    where i.com_numero = :p_compra
    order by i.icp_numero;
    update compras set tra_numero = :tra_numero where com_numero = :p_compra;
end)")
        .arg(casoAliquotaTransferencia(QStringLiteral("e.pro_aliqaux"), QStringLiteral("e.naf_cfop"),
                                       QStringLiteral("e.pro_imposto")));
}

// 64: the product's price 1 in every store (IdTipo 1) or in store IdLoja1 only.
BuiltStatement precoProduto(const P& p, const OperationEnvironment&)
{
    return QStringLiteral("update estoque set pro_preco1 = :PRECO, est_dtalteracao = current_date "
                          "where pro_codigo = :PRODUTO%1")
        .arg(p.IdTipo == 1 ? QString() : QStringLiteral(" and loj_codigo = :LOJA"));
}

}  // namespace

void addPurchaseTransferPriceOperations(OperationCatalogue& c)
{
    c.add({.code = 49,
           .sql = transferenciaCompra(),
           .bindings = {{QStringLiteral("NUMERO"), &P::IdNumero}, {QStringLiteral("ORIGEM"), &P::IdLoja1},
                        {QStringLiteral("DESTINO"), &P::IdLoja2}, {QStringLiteral("USUARIO"), &P::IdUsuario}}});
    // A store without the product's stock row leaves the order line's price empty.
    c.add({.code = 28,
           .sql = QStringLiteral("update itensped i set i.itp_preco1 = (select e.pro_preco1 from estoque e "
                                 "where e.pro_codigo = i.pro_codigo and e.loj_codigo = :LOJA) where i.ped_numero = :NUMERO"),
           .bindings = {{QStringLiteral("LOJA"), &P::IdLoja1}, {QStringLiteral("NUMERO"), &P::IdNumero}}});
    c.add({.code = 63,
           .sql = QStringLiteral("update itens_eta set ita_preco1 = :PRECO where ita_numero = :NUMERO"),
           .bindings = {{QStringLiteral("PRECO"), &P::Preco}, {QStringLiteral("NUMERO"), &P::IdNumero}},
           .silent = true});
    c.add({.code = 67,
           .sql = QStringLiteral("update itenscom set icp_preco1 = :PRECO where icp_numero = :NUMERO"),
           .bindings = {{QStringLiteral("PRECO"), &P::Preco}, {QStringLiteral("NUMERO"), &P::IdNumero}},
           .silent = true});
    c.add({.code = 64,
           .bindings = {{QStringLiteral("PRECO"), &P::Preco}, {QStringLiteral("PRODUTO"), &P::IdProduto},
                        {QStringLiteral("LOJA"), &P::IdLoja1}},
           .silent = true,
           .build = precoProduto});
}

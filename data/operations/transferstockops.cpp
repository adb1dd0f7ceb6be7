// Transfer, stock, weighing and freight-document operations.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/procedurecall.h"

namespace {
using P = TGerarProcedimentosBD;

// A counted quantity adds to the store's count, for products that exist.
const char* const kSomarContagem =
    "update estoque e set e.est_contagem = coalesce(e.est_contagem, 0) + :VALOR "
    "where e.loj_codigo = :LOJA and e.pro_codigo = :PRODUTO "
    "and exists (select 1 from produtos p where p.pro_codigo = e.pro_codigo)";

// One freight-document instalment split by its payment plan. The instalments add up to the
// value read: the last one takes what the division leaves over.
const char* const kParcelarDacte = R"(
execute block (p_dacte integer = :NUMERO, p_parcela integer = :NUMERO2)
as
declare variable contador integer;
declare variable datavenc date;
declare variable qtdeparc integer;
declare variable intparc integer;
declare variable fpg_codigo integer;
declare variable valor numeric(15,2);
declare variable parcela numeric(15,2);
begin
    select f.fpg_codigo, coalesce(p.plp_parcelas, p.plp_codigo), coalesce(p.plp_intervalo, 30), f.fdc_dtvenc, f.fdc_valor
    from dactefinanceiro f join planospag p on p.plp_codigo = f.plp_codigo
    where f.dac_numero = :p_dacte and f.fdc_numero = :p_parcela
    into :fpg_codigo, :qtdeparc, :intparc, :datavenc, :valor;
    contador = 0;
    -- A plan without instalments keeps the row rather than losing its value.
    if (coalesce(qtdeparc, 0) <= 0) then
        exit;
    delete from dactefinanceiro where dac_numero = :p_dacte and fdc_numero = :p_parcela;
    parcela = cast(valor / qtdeparc as numeric(15,2));
    while (contador < qtdeparc) do
    begin
        insert into dactefinanceiro (dac_numero, fdc_numero, fpg_codigo, plp_codigo, fdc_dtvenc, fdc_valor)
        values (:p_dacte, gen_id(gen_numerofdc, 1), :fpg_codigo, 1, dateadd(:intparc * (:contador + 1) day to :datavenc),
                iif(:contador = :qtdeparc - 1, :valor - :parcela * (:qtdeparc - 1), :parcela));
        contador = contador + 1;
    end
end)";

// Cancelling a units stock-control document: an entry (type 1) is taken off, an exit given back.
const char* const kEstornarControleUnidades = R"(
execute block (p_numero integer = :NUMERO, p_local integer = :LOJA, p_tipo integer = :TIPO)
as
declare variable ins_codigo integer;
declare variable qtde numeric(15,4);
begin
    for select ins_codigo, icu_qtde from controle_estoque_unidadesitens where ceu_numero = :p_numero
        into :ins_codigo, :qtde
    do
        update estoque_unidades
        set est_atual = coalesce(est_atual, 0) + iif(:p_tipo = 1, -:qtde, :qtde)
        where ins_codigo = :ins_codigo and lun_codigo = :p_local;
end)";

}  // namespace

void addTransferStockOperations(OperationCatalogue& c)
{
    const OperationBinding numero{"NUMERO", &P::IdNumero};
    const OperationBinding usuario{"USUARIO", &P::IdUsuario};
    const OperationBinding loja{"LOJA", &P::IdLoja1};
    // The transfer of a stock request.
    c.add(procedureCall(11, "g_da_transf_solicitacao", {numero, usuario}));
    // The invoice of a fiscal transfer, kept in the store IdLoja1.
    c.add(procedureCall(12, "gerar_notafiscal51", {numero, loja, usuario}));
    // The fiscal exit of a fiscal transfer.
    c.add(procedureCall(13, "gerar_fs_da_transf51", {numero, loja, usuario}));
    // The invoice of a used or damaged goods movement.
    c.add(procedureCall(14, "gerar_nf_da_avaria51", {numero, usuario, loja}));
    // The login cancels the store's reservations left open for too long.
    c.add({.code = 15,
           .sql = QStringLiteral("execute procedure canc_reservas_logando(:LOJA, :USUARIO, :DIAS)"),
           .bindings = {{"LOJA", &P::IdLoja1}, {"USUARIO", &P::IdUsuario}, {"DIAS", &P::NumDias}},
           .silent = true});
    // The warehouse exit of a warehouse entry.
    c.add(procedureCall(19, "g_saida_da_entrada_almox", {numero, usuario}));
    // A sale, an entry invoice and a purchase from a weighing ticket.
    c.add(procedureCall(20, "g_venda_da_pesagem", {numero, usuario}));
    c.add(procedureCall(21, "g_nfentrada_da_pesagem", {numero, loja, usuario}));
    c.add(procedureCall(22, "g_compra_da_pesagem", {numero, usuario}));
    // Runs inside the collector-file form's own transaction, line by line.
    c.add({.code = 23,
           .sql = QString::fromUtf8(kSomarContagem),
           .bindings = {{"VALOR", &P::Valor}, {"LOJA", &P::IdLoja1}, {"PRODUTO", &P::IdProduto}},
           .silent = true});
    c.add({.code = 25,
           .sql = QString::fromUtf8(kParcelarDacte),
           .bindings = {numero, {"NUMERO2", &P::IdNumero2}}});
    c.add({.code = 26,
           .sql = QString::fromUtf8(kEstornarControleUnidades),
           .bindings = {numero, loja, {"TIPO", &P::IdTipo}},
           .silent = true});
}

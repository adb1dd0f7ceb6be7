// Small sales and cheque operations of the second library.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"

namespace {
using P = TGerarProcedimentosBD;

const char* const kVincularCheque =
    "update tesouraria set bor_numero = :NUMERO, des_codigo = :NUMERO2 "
    "where tes_cheque = :CHEQUE and tes_tipo = 'C'";
const char* const kDesvincularCheque =
    "update tesouraria set bor_numero = null, des_codigo = null "
    "where tes_cheque = :CHEQUE and tes_tipo = 'C'";
const char* const kNadaAFazer = "execute block as begin end";

// Pending documents of stores with parameter 350 whose opening is at least that many minutes
// old: their stock comes back, then they are cancelled.
const char* const kCancelarDavsAbandonados = R"(
execute block (p_usuario integer = :USUARIO)
as
declare variable pro_codigo varchar(14);
declare variable loj_codigo integer;
declare variable qtde numeric(15,2);
declare variable operacao varchar(1);
begin
    for select i.pro_codigo, i.loj_codigo, i.ivd_qtde, i.ivd_operacao
        from itensven i
        join vendas v on v.ven_numero = i.ven_numero
        join config_perfil_lojas c on c.loj_codigo = v.loj_codigo and c.pfl_codigo = 350 and c.cpl_perfil = 'S'
        where v.sit_codigo = 1 and v.ven_datahoraabertura is not null
          and datediff(minute from v.ven_datahoraabertura to current_timestamp) >= coalesce(c.cpl_valor, 0)
        into :pro_codigo, :loj_codigo, :qtde, :operacao
    do
    begin
        if (operacao = 'V') then
            update estoque set est_atual = coalesce(est_atual, 0) + :qtde
            where pro_codigo = :pro_codigo and loj_codigo = :loj_codigo;
        else if (operacao in ('D', 'T')) then
            update estoque set est_atual = coalesce(est_atual, 0) - :qtde
            where pro_codigo = :pro_codigo and loj_codigo = :loj_codigo;
    end
    update vendas v set v.ven_databaixa = current_date, v.ven_datacanc = current_date,
        v.ven_horabaixa = current_time, v.sit_codigo = 3, v.usu_codigo = :p_usuario
    where v.sit_codigo = 1 and v.ven_datahoraabertura is not null
      and exists (select 1 from config_perfil_lojas c
                  where c.loj_codigo = v.loj_codigo and c.pfl_codigo = 350 and c.cpl_perfil = 'S'
                    and datediff(minute from v.ven_datahoraabertura to current_timestamp) >= coalesce(c.cpl_valor, 0));
end)";

// The payment slot picks one of five fixed columns; any other value has no statement.
BuiltStatement gravarNsu(const P& p, const OperationEnvironment&)
{
    static const QStringList posicoes = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                      QStringLiteral("4"), QStringLiteral("5")};
    const QString slot = p.Tabela.trimmed();
    if (!posicoes.contains(slot))
        throw OperationRefused(QStringLiteral("Posição de pagamento inválida: \"%1\"").arg(p.Tabela));
    return QStringLiteral(
               "execute block (p_venda integer = :NUMERO, p_texto varchar(40) = :CARTAO, p_forma integer = :FORMA) "
               "as begin "
               "update vendas set ven_nsu%1 = :p_texto where ven_numero = :p_venda; "
               "update contasreceber set rec_resumocartao = :p_texto where ven_numero = :p_venda and fpg_codigo = :p_forma; "
               "end")
        .arg(slot);
}

const char* const kMarcarRetornoEntrega = R"(
execute block (p_venda integer = :NUMERO, p_anterior integer = :NUMERO2)
as
declare variable existe integer;
declare variable lote integer;
begin
    select count(*), max(coalesce(ven_loteentrega, 0)) from vendas where ven_numero = :p_anterior
    into :existe, :lote;
    if (existe > 0 and lote = 0
        or exists (select 1 from entregas where ven_numero = :p_anterior and sit_codigo = 1)) then
    begin
        update vendas set ven_retornoentrega = 'C' where ven_numero = :p_anterior;
        update entregas set sit_codigo = 3, tbs_codigo = 6 where ven_numero = :p_anterior and sit_codigo = 1;
    end
    else if (not exists (select 1 from entregas where ven_numero = :p_anterior and sit_codigo = 2)) then
        update vendas set ven_retornoentrega = 'C' where ven_numero = :p_anterior;
    update vendas set ven_retornoentrega = 'T' where ven_numero = :p_venda;
end)";

}  // namespace

void addSmallSalesOperations(OperationCatalogue& c)
{
    // VincularChequeBordero: 1 links, 2 unlinks, anything else changes nothing.
    c.add({.code = 3,
           .bindings = {{"NUMERO", &P::IdNumero}, {"NUMERO2", &P::IdNumero2}, {"CHEQUE", &P::NumCheque}},
           .silent = true,
           .build = [](const P& p, const OperationEnvironment&) -> BuiltStatement {
               if (p.IdTipo == 1)
                   return QString::fromUtf8(kVincularCheque);
               if (p.IdTipo == 2)
                   return QString::fromUtf8(kDesvincularCheque);
               return QString::fromUtf8(kNadaAFazer);
           }});
    // CancelarDavsAbandonados
    c.add({.code = 4,
           .sql = QString::fromUtf8(kCancelarDavsAbandonados),
           .bindings = {{"USUARIO", &P::IdUsuario}},
           .silent = true});
    // GravarNsuCartaoVenda
    c.add({.code = 5,
           .bindings = {{"NUMERO", &P::IdNumero}, {"CARTAO", &P::CVCartao}, {"FORMA", &P::IdFormaPag}},
           .build = gravarNsu});
    // BaixarConsignacaoVenda
    c.add({.code = 6,
           .sql = QStringLiteral("update vendas_consignadas set sit_codigo = 2, vco_databaixa = current_date, "
                                 "vco_horabaixa = current_time where ven_numero = :NUMERO and sit_codigo = 1"),
           .bindings = {{"NUMERO", &P::IdNumero}},
           .silent = true});
    // MarcarRetornoEntrega
    c.add({.code = 7,
           .sql = QString::fromUtf8(kMarcarRetornoEntrega),
           .bindings = {{"NUMERO", &P::IdNumero}, {"NUMERO2", &P::IdNumero2}},
           .silent = true});
}

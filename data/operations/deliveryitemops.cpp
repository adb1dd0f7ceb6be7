// Delivery and assembly operations of the second library: the delivered quantities of one sales
// item (60 to 62) and the deliveries and assembly jobs of a whole load or batch (71 to 74).
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"

namespace {
using P = TGerarProcedimentosBD;

// 60: a delivery of part of a sale item, handed to the deliverer and to the customer; the row
// waits to be printed ("N") until the sale's printing flags it.
const char* const kEntregaItem = R"(
execute block (p_venda integer = :NUMERO, p_item integer = :ITEM, p_produto varchar(14) = :PRODUTO,
    p_qtde numeric(18,2) = :QTDE, p_qtdecliente numeric(18,2) = :QTDECLIENTE, p_usuario integer = :USUARIOLOGADO)
as
begin
    insert into entregasitens (ent_numero, eti_numero, ven_numero, ivd_numero, pro_codigo, eti_qtde, eti_qtdecliente,
        usu_codigo, eti_data, eti_hora, eti_imprimir)
    values (0, gen_id(gen_numeroeti, 1), :p_venda, :p_item, :p_produto, :p_qtde, :p_qtdecliente, :p_usuario,
        current_date, current_time, 'N');
    update itensven set ivd_qtdeentregue = coalesce(ivd_qtdeentregue, 0) + :p_qtdecliente,
        ivd_ultqtdentregueentregador = :p_qtde, ivd_ultqtdentreguecliente = :p_qtdecliente
    where ven_numero = :p_venda and ivd_numero = :p_item;
end)";

// 61: undoes one delivered-quantity row; the delivered total never goes below 0.
const char* const kDesfazEntregaItem = R"(
execute block (p_venda integer = :NUMERO, p_item integer = :ITEM, p_entrega integer = :ENTREGA,
    p_qtdecliente numeric(18,2) = :QTDECLIENTE)
as
begin
    update itensven set ivd_qtdeentregue = maxvalue(coalesce(ivd_qtdeentregue, 0) - :p_qtdecliente, 0),
        ivd_ultqtdentregueentregador = 0, ivd_ultqtdentreguecliente = 0
    where ven_numero = :p_venda and ivd_numero = :p_item;
    delete from entregasitens where eti_numero = :p_entrega;
end)";

// 71 and 73: one delivery (assembly job) per document of the load (batch) that has none of it and
// none open. A value not given (0, or the single blank) leaves its column empty.
const char* const kGeraEntregas = R"(
execute block (p_lote integer = :NUMERO, p_prestador integer = :PRESTADOR, p_ajudante integer = :AJUDANTE,
    p_placa varchar(8) = :PLACA, p_tbs integer = :TBS, p_obs varchar(500) = :OBS, p_usuario integer = :USUARIO,
    p_data date = :DATA)
as
declare variable ven_numero integer;
begin
    for select v.ven_numero from vendas v
        where v.ven_loteentrega = :p_lote
          and not exists (select 1 from entregas e where e.ven_numero = v.ven_numero and e.ent_loteentrega = :p_lote)
          and not exists (select 1 from entregas e where e.ven_numero = v.ven_numero and e.sit_codigo = 1)
        order by v.ven_numero
        into :ven_numero
    do
        insert into entregas (ven_numero, ent_numero, usu_codigo, ent_data, ent_hora, sit_codigo, ent_loteentrega,
            pre_codigo, aju_codigo, vei_placa, tbs_codigo, ent_obs)
        values (:ven_numero, gen_id(gen_numeroent, 1), :p_usuario, :p_data, current_time, 1, :p_lote,
            iif(:p_prestador > 0, :p_prestador, null), iif(:p_ajudante > 0, :p_ajudante, null), :p_placa,
            iif(:p_tbs > 0, :p_tbs, null), :p_obs);
end)";

const char* const kGeraMontagens = R"(
execute block (p_lote integer = :NUMERO, p_prestador integer = :PRESTADOR, p_prestador2 integer = :AJUDANTE,
    p_tbs integer = :TBS, p_obs varchar(500) = :OBS, p_usuario integer = :USUARIO, p_data date = :DATA)
as
declare variable ven_numero integer;
begin
    for select v.ven_numero from vendas v
        where v.ven_lotemontagem = :p_lote
          and not exists (select 1 from montagens m where m.ven_numero = v.ven_numero and m.mon_numlote = :p_lote)
          and not exists (select 1 from montagens m where m.ven_numero = v.ven_numero and m.sit_codigo = 1)
        order by v.ven_numero
        into :ven_numero
    do
        insert into montagens (ven_numero, mon_numero, usu_codigo, mon_data, mon_hora, sit_codigo, mon_numlote,
            pre_codigo, pr2_codigo, tbs_codigo, mon_obs)
        values (:ven_numero, gen_id(gen_numeromon, 1), :p_usuario, :p_data, current_time, 1, :p_lote,
            iif(:p_prestador > 0, :p_prestador, null), iif(:p_prestador2 > 0, :p_prestador2, null),
            iif(:p_tbs > 0, :p_tbs, null), :p_obs);
end)";

// 72 and 74: settles every delivery (assembly job) of the load (batch); a value not given keeps
// what the row holds.
const char* const kBaixaLote = R"(
execute block (p_lote integer = :NUMERO, p_situacao integer = :SITUACAO, p_data date = :DATA, p_tbs integer = :TBS,
    p_obs varchar(500) = :OBS, p_usuario integer = :USUARIO)
as
begin
    update %1 set sit_codigo = :p_situacao, %2 = :p_data, tbs_codigo = iif(:p_tbs > 0, :p_tbs, tbs_codigo),
        %3 = coalesce(:p_obs, %3), usu_codigobxa = :p_usuario
    where %4 = :p_lote;
end)";

// The single blank is how the callers say "not given"; any other text, empty included, is written.
DbValue dado(const QString& text)
{
    return text == QLatin1String(" ") ? DbValue() : DbValue(text);
}

BuiltStatement textosDoLote(const QString& sql, const P& p, bool placa)
{
    BuiltStatement s(sql);
    s.values.append({QStringLiteral("OBS"), dado(p.Historico)});
    if (placa)
        s.values.append({QStringLiteral("PLACA"), dado(p.NumDoc)});
    return s;
}

QString baixaLote(const char* tabela, const char* data, const char* obs, const char* lote)
{
    return QString::fromUtf8(kBaixaLote).arg(QLatin1String(tabela), QLatin1String(data), QLatin1String(obs), QLatin1String(lote));
}

}  // namespace

void addDeliveryItemOperations(OperationCatalogue& c)
{
    c.add({.code = 60,
           .bindings = {{QStringLiteral("NUMERO"), &P::IdNumero}, {QStringLiteral("ITEM"), &P::IdNumero2},
                        {QStringLiteral("PRODUTO"), &P::IdProduto}, {QStringLiteral("QTDE"), &P::Valor},
                        {QStringLiteral("QTDECLIENTE"), &P::Valor2}},
           .build = [](const P&, const OperationEnvironment& env) {
               BuiltStatement s(QString::fromUtf8(kEntregaItem));
               s.values.append({QStringLiteral("USUARIOLOGADO"), env.usuarioLogado ? env.usuarioLogado() : 0});
               return s;
           }});
    c.add({.code = 61,
           .sql = QString::fromUtf8(kDesfazEntregaItem),
           .bindings = {{QStringLiteral("NUMERO"), &P::IdNumero}, {QStringLiteral("ITEM"), &P::IdNumero2},
                        {QStringLiteral("ENTREGA"), &P::IdNumero3}, {QStringLiteral("QTDECLIENTE"), &P::Valor2}}});
    c.add({.code = 62,
           .sql = QStringLiteral("update entregasitens set eti_imprimir = 'S' where ven_numero = :NUMERO and eti_imprimir = 'N'"),
           .bindings = {{QStringLiteral("NUMERO"), &P::IdNumero}},
           .silent = true});

    const QList<OperationBinding> geracao = {{QStringLiteral("NUMERO"), &P::IdNumero}, {QStringLiteral("PRESTADOR"), &P::IdNumero2},
                                             {QStringLiteral("AJUDANTE"), &P::IdNumero3}, {QStringLiteral("TBS"), &P::IdNumero4},
                                             {QStringLiteral("USUARIO"), &P::IdUsuario}, {QStringLiteral("DATA"), &P::Data1}};
    c.add({.code = 71, .bindings = geracao,
           .build = [](const P& p, const OperationEnvironment&) { return textosDoLote(QString::fromUtf8(kGeraEntregas), p, true); }});
    c.add({.code = 73, .bindings = geracao,
           .build = [](const P& p, const OperationEnvironment&) { return textosDoLote(QString::fromUtf8(kGeraMontagens), p, false); }});

    const QList<OperationBinding> baixa = {{QStringLiteral("NUMERO"), &P::IdNumero}, {QStringLiteral("SITUACAO"), &P::IdNumero2},
                                           {QStringLiteral("DATA"), &P::Data1}, {QStringLiteral("TBS"), &P::IdNumero3},
                                           {QStringLiteral("USUARIO"), &P::IdUsuario}};
    c.add({.code = 72, .bindings = baixa,
           .build = [sql = baixaLote("entregas", "ent_databaixa", "ent_obs", "ent_loteentrega")](const P& p, const OperationEnvironment&) {
               return textosDoLote(sql, p, false);
           }});
    c.add({.code = 74, .bindings = baixa,
           .build = [sql = baixaLote("montagens", "mon_databaixa", "mon_obs", "mon_numlote")](const P& p, const OperationEnvironment&) {
               return textosDoLote(sql, p, false);
           }});
}

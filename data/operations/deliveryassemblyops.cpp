// Delivery and assembly lot operations. Lists of sales come from the rows the user selected and
// are bound number by number; a lot number 0 means "no lot" and never selects sales.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"

namespace {
using P = TGerarProcedimentosBD;

// The loaded sales without a lot form a new lot; each gets an open delivery record unless it
// has one. One row per sale of the lot; none when no sale was waiting (the lot number is spent).
const char* const kLoteEntrega = R"(
execute block (p_prestador integer = :PRESTADOR, p_separador integer = :SEPARADOR, p_data date = :DATA,
    p_usuario integer = :USUARIO)
returns (id integer)
as
declare variable ven_numero integer;
declare variable vei_placa varchar(8);
declare variable lot_numero integer;
declare variable ven_retornoentrega varchar(1);
declare variable tbs_codigo integer;
begin
    id = 0;
    -- A driver with several vehicles takes the first by plate.
    select first 1 vei_placa from veiculos where mot_codigo = :p_prestador order by vei_placa into :vei_placa;
    lot_numero = gen_id(gen_numerolot, 1);
    update vendas set ven_loteentrega = :lot_numero where ven_carregou = 'S' and coalesce(ven_loteentrega, 0) = 0;
    id = lot_numero;
    for select ven_numero, ven_retornoentrega from vendas where ven_loteentrega = :lot_numero order by ven_numero
        into :ven_numero, :ven_retornoentrega
    do
    begin
        tbs_codigo = iif(ven_retornoentrega = 'R', 2, 1);
        if (not exists (select 1 from entregas where ven_numero = :ven_numero)) then
            insert into entregas (ent_numero, sep_codigo, ven_numero, sit_codigo, usu_codigo, ent_data, ent_hora, tbs_codigo,
                vei_placa, pre_codigo)
            values (gen_id(gen_numeroent, 1), iif(:p_separador > 0, :p_separador, null), :ven_numero, 1, :p_usuario,
                :p_data, current_time, :tbs_codigo, :vei_placa, :p_prestador);
        else if (not exists (select 1 from entregas where ven_numero = :ven_numero and sit_codigo = 1)) then
            insert into entregas (ent_numero, ven_numero, sit_codigo, usu_codigo, ent_data, ent_hora, tbs_codigo, vei_placa,
                pre_codigo)
            values (gen_id(gen_numeroent, 1), :ven_numero, 1, :p_usuario, :p_data, current_time, :tbs_codigo, :vei_placa,
                :p_prestador);
        suspend;
    end
end)";

// The listed sales move to a new lot and their deliveries go to a service provider.
const char* const kLoteParaPrestador = R"(
execute block (p_prestador integer = :PRESTADOR, p_usuario integer = :USUARIO{VENDAS:decl})
as
declare variable lot_numero integer;
declare variable vei_placa varchar(8);
begin
    lot_numero = gen_id(gen_numerolot, 1);
    select first 1 vei_placa from veiculos where mot_codigo = :p_prestador order by vei_placa into :vei_placa;
    update entregas set ent_data = current_date, ent_hora = current_time, pre_codigo = :p_prestador,
        vei_placa = coalesce(:vei_placa, vei_placa), usu_codigo = :p_usuario, tbs_codigo = 3
    where ven_numero in ({VENDAS});
    update vendas set ven_loteentrega = :lot_numero where ven_numero in ({VENDAS});
end)";

const char* const kDesfazLote = R"(
execute block (p_lote integer = :LOTE)
as
begin
    if (p_lote > 0) then
    begin
        delete from entregas where ven_numero in (select ven_numero from vendas where ven_loteentrega = :p_lote);
        update vendas set ven_loteentrega = null where ven_loteentrega = :p_lote;
    end
end)";

// A lot released for NF-e issue: its sales no longer wait for the factory.
const char* const kLiberaLoteNfe = R"(
execute block (p_lote integer = :LOTE)
as
begin
    if (p_lote > 0) then
    begin
        update vendas set ven_emitirnfe = 'S', ven_aguardafabrica = 'N' where ven_loteentrega = :p_lote;
        update entregas set tbs_codigo = 2
        where sit_codigo = 1 and ven_numero in (select ven_numero from vendas where ven_loteentrega = :p_lote);
    end
end)";

const char* const kRomaneioImpresso = R"(
execute block ({VENDAS:decl})
as
begin
    update vendas set ven_imp_romaneio = 'S', ven_datainicioentrega = coalesce(ven_datainicioentrega, current_date)
    where ven_numero in ({VENDAS}) and sit_codigo = 2 and coalesce(ven_imp_romaneio, 'N') = 'N';
    update entregas set ent_imprimir = 'S'
    where ven_numero in ({VENDAS}) and sit_codigo = 1 and coalesce(ent_imprimir, 'N') = 'N';
end)";

const char* const kNovoLote = R"(
execute block ({VENDAS:decl})
as
declare variable lot_numero integer;
begin
    lot_numero = gen_id(gen_numerolot, 1);
    update vendas set ven_loteentrega = :lot_numero where ven_numero in ({VENDAS});
    update entregas set tbs_codigo = 2 where sit_codigo = 1 and ven_numero in ({VENDAS});
end)";

// Every delivery of the lot, settled ones too, goes to the provider and the provider's vehicle
// (none when the provider has no vehicle).
const char* const kTransfereLote = R"(
execute block (p_prestador integer = :PRESTADOR, p_lote integer = :LOTE)
as
declare variable vei_placa varchar(8);
begin
    vei_placa = null;
    select first 1 vei_placa from veiculos where mot_codigo = :p_prestador order by vei_placa into :vei_placa;
    update entregas set vei_placa = :vei_placa, pre_codigo = :p_prestador
    where ven_numero in (select ven_numero from vendas where ven_loteentrega = :p_lote and ven_loteentrega > 0);
end)";

// The sales of a period by delivery stage, for the delivery map of one store: waiting for the
// factory, to deliver, labels printed, manifest printed, in a lot.
const char* const kMapaEntregas = R"(
execute block (p_inicio date = :DATA1, p_fim date = :DATA2, p_loja integer = :LOJA)
returns (qtdvda integer, qtdetq integer, qtdrom integer, qtdent integer, qtdagf integer)
as
begin
    select count(1) from vendas v
    where %1 and v.ven_aguardafabrica = 'S' and %2 into :qtdagf;
    select count(1) from vendas v
    where %1 and v.ven_aguardafabrica = 'N' and %2 into :qtdvda;
    select count(1) from vendas v
    where %1 and v.ven_imp_etiqentrega = 'S' and v.ven_aguardafabrica = 'N' and %2 into :qtdetq;
    select count(1) from vendas v
    where %1 and v.ven_imp_romaneio = 'S' and v.ven_aguardafabrica = 'N' and %2 into :qtdrom;
    select count(1) from vendas v
    where %1 and v.ven_aguardafabrica = 'N' and v.ven_loteentrega > 0 into :qtdent;
    suspend;
end)";

// Settled sales of the period: by their postponed delivery date when they have one.
const char* const kPeriodo = "((v.ven_databaixa between :p_inicio and :p_fim and v.ven_dataadiaentrega is null) "
                             "or v.ven_dataadiaentrega between :p_inicio and :p_fim) and v.sit_codigo = 2";
// A sold item of the store still to be delivered.
const char* const kItemPendente = "exists (select 1 from itensven i where i.ven_numero = v.ven_numero "
                                  "and i.ivd_operacao = 'V' and coalesce(i.ivd_entregue, 'N') = 'N' "
                                  "and coalesce(i.ret_codigo, 0) <> 3 and i.loj_codigo = :p_loja)";

// An assembly record for each listed sale that has none, with the sold items that need assembly.
const char* const kMontagens = R"(
execute block (p_usuario integer = :USUARIO{VENDAS:decl})
as
declare variable ven_numero integer;
declare variable mon_numero integer;
begin
    for select v.ven_numero from vendas v
        where v.ven_numero in ({VENDAS}) and not exists (select 1 from montagens m where m.ven_numero = v.ven_numero)
        into :ven_numero
    do
    begin
        mon_numero = gen_id(gen_numeromon, 1);
        insert into montagens (mon_numero, ven_numero, sit_codigo, usu_codigo, mon_data, mon_hora, tbs_codigo)
        values (:mon_numero, :ven_numero, 1, :p_usuario, current_date, current_time, 101);
        update itensven set mon_numero = :mon_numero
        where ven_numero = :ven_numero and ivd_operacao = 'V' and ivd_montagem = 'S' and coalesce(mon_numero, 0) = 0;
    end
end)";

const char* const kLoteMontagem = R"(
execute block (p_data date = :DATA, p_prestador integer = :PRESTADOR, p_usuario integer = :USUARIO{VENDAS:decl})
as
declare variable lot_numero integer;
begin
    lot_numero = gen_id(gen_numerolot, 1);
    update montagens set mon_numlote = :lot_numero, mon_datasaida = :p_data, tbs_codigo = 102, pre_codigo = :p_prestador,
        usu_codigo = :p_usuario
    where ven_numero in ({VENDAS}) and sit_codigo = 1 and coalesce(mon_numlote, 0) = 0;
end)";

const char* const kOrdemMontagemImpressa = R"(
execute block ({VENDAS:decl})
as
begin
    update vendas set ven_imp_montagem = 'S'
    where ven_numero in ({VENDAS}) and sit_codigo = 2 and coalesce(ven_imp_montagem, 'N') = 'N';
    update montagens set mon_imprimir = 'S'
    where ven_numero in ({VENDAS}) and sit_codigo = 1 and coalesce(mon_imprimir, 'N') = 'N';
end)";

// The typed lot number of a release: one integer, nothing else.
BuiltStatement loteDigitado(const P& p, const OperationEnvironment&)
{
    const QList<int> lote = parseIntegerList(p.Condicao);
    if (lote.size() != 1)
        throw OperationRefused(QStringLiteral("Número de lote inválido: \"%1\"").arg(p.Condicao));
    BuiltStatement s(QString::fromUtf8(kLiberaLoteNfe));
    s.values.append({QStringLiteral("LOTE"), lote.first()});
    return s;
}

}  // namespace

void addDeliveryAssemblyOperations(OperationCatalogue& c)
{
    const OperationBinding lote{"LOTE", &P::IdNumero};
    const OperationBinding prestador{"PRESTADOR", &P::IdPrestador};
    const OperationBinding usuario{"USUARIO", &P::IdUsuario};
    // Lists that may run in parts: each sale is handled on its own.
    const OperationBinding vendas = OperationBinding::requiredListOf(QStringLiteral("VENDAS"), &P::Condicao);
    // Lists that make one new lot must run whole.
    const OperationBinding vendasDoLote = OperationBinding::listOf(QStringLiteral("VENDAS"), &P::Condicao);

    c.add({.code = 75,
           .sql = QString::fromUtf8(kLoteEntrega),
           .bindings = {prestador, {"SEPARADOR", &P::IdSeparador}, {"DATA", &P::Data1}, usuario},
           .result = OperationDef::Result::CodigoRetorno});
    c.add({.code = 76,
           .sql = QString::fromUtf8(kLoteParaPrestador),
           .bindings = {prestador, usuario, vendasDoLote},
           .silent = true});
    c.add({.code = 77, .sql = QString::fromUtf8(kDesfazLote), .bindings = {lote}});
    c.add({.code = 78, .sql = QString::fromUtf8(kMontagens), .bindings = {usuario, vendas}});
    c.add({.code = 79,
           .sql = QString::fromUtf8(kLoteMontagem),
           .bindings = {{"DATA", &P::Data1}, prestador, usuario, vendasDoLote}});
    c.add({.code = 80,
           .sql = QStringLiteral("update montagens set pre_codigo = :PRESTADOR, mon_datasaida = :DATA, tbs_codigo = 102 "
                                 "where ven_numero in ({VENDAS}) and sit_codigo = 1"),
           .bindings = {prestador, {"DATA", &P::Data1}, vendas},
           .silent = true});
    c.add({.code = 81,
           .sql = QStringLiteral("update montagens set sit_codigo = 2, tbs_codigo = 103, mon_databaixa = current_date "
                                 "where ven_numero in ({VENDAS}) and sit_codigo = 1"),
           .bindings = {vendas}});
    c.add({.code = 82,
           .sql = QStringLiteral("update montagens set sit_codigo = 2, mon_databaixa = current_date "
                                 "where mon_numlote = :LOTE and mon_numlote > 0 and sit_codigo = 1"),
           .bindings = {lote}});
    c.add({.code = 83,
           .sql = QStringLiteral("update montagens set mon_numlote = null "
                                 "where mon_numlote = :LOTE and mon_numlote > 0 and sit_codigo = 1"),
           .bindings = {lote}});
    c.add({.code = 84, .sql = QString::fromUtf8(kOrdemMontagemImpressa), .bindings = {vendas}, .silent = true});
    c.add({.code = 92, .silent = true, .build = loteDigitado});
    c.add({.code = 94,
           .sql = QStringLiteral("update entregas e set e.sit_codigo = 2, e.usu_codigo = :USUARIO, e.tbs_codigo = 3, "
                                 "e.ent_databaixa = current_date where e.sit_codigo = 1 and exists (select 1 from vendas v "
                                 "where v.ven_numero = e.ven_numero and v.ven_loteentrega = :LOTE and v.ven_loteentrega > 0 "
                                 "and v.sit_codigo = 2)"),
           .bindings = {usuario, lote},
           .silent = true});
    c.add({.code = 95,
           .sql = QStringLiteral("update vendas set ven_imp_etiqentrega = 'S', ven_datainicioentrega = current_date "
                                 "where ven_numero in ({VENDAS}) and sit_codigo = 2 and coalesce(ven_imp_etiqentrega, 'N') = 'N'"),
           .bindings = {vendas},
           .silent = true});
    c.add({.code = 96, .sql = QString::fromUtf8(kRomaneioImpresso), .bindings = {vendas}, .silent = true});
    c.add({.code = 97,
           .sql = QStringLiteral("update entregas set pre_codigo = :PRESTADOR where sit_codigo = 1 and ven_numero in "
                                 "(select ven_numero from vendas where ven_loteentrega = :LOTE and ven_loteentrega > 0)"),
           .bindings = {prestador, lote},
           .silent = true});
    c.add({.code = 99, .sql = QString::fromUtf8(kNovoLote), .bindings = {vendasDoLote}, .silent = true});
    c.add({.code = 103, .sql = QString::fromUtf8(kTransfereLote), .bindings = {prestador, lote}});
    const QString contagens = QString::fromUtf8(kMapaEntregas).arg(QLatin1String(kPeriodo), QLatin1String(kItemPendente));
    c.add({.code = 104,
           .sql = contagens,
           .bindings = {{"DATA1", &P::Data1}, {"DATA2", &P::Data2}, {"LOJA", &P::IdLoja1}},
           .silent = true,
           .result = OperationDef::Result::ValoresRetorno,
           .columns = {{"QTDVDA", "QTDVDA"}, {"QTDETQ", "QTDETQ"}, {"QTDROM", "QTDROM"}, {"QTDENT", "QTDENT"},
                       {"QTDAGF", "QTDAGF"}}});
}

// A vehicle's current-account statement, the treasury side of a vehicle debit, and copies of
// trip settlements.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"

namespace {
using P = TGerarProcedimentosBD;
using T = ResultColumn::Type;

const char* const kExtratoVeiculo = R"(
execute block (p_placa varchar(8) = :PLACA, p_inicio date = :INICIO, p_fim date = :FIM, p_loja integer = :LOJA,
               p_cliente integer = :CLIENTE)
returns (CCV_NUMERO integer, LOJ_NOMEABR varchar(6), CCV_DATA date, FPG_DESCRICAO varchar(40),
         CCV_HISTORICO varchar(150), CCV_VALOR numeric(15,2), CCV_TIPO varchar(1))
as
declare variable saldo_ant_credito numeric(15,2);
declare variable saldo_ant_debito numeric(15,2);
declare variable saldo_final numeric(15,2);
begin
    CCV_DATA = p_inicio - 1;
    select coalesce(sum(iif(ccv_tipo = 'C', ccv_valor, 0)), 0), coalesce(sum(iif(ccv_tipo = 'D', ccv_valor, 0)), 0)
    from ccveiculos where vei_placa = :p_placa and ccv_data < :p_inicio
      and (:p_loja <= 0 or loj_codigo = :p_loja) and (:p_cliente <= 0 or cli_codigo = :p_cliente)
    into :saldo_ant_credito, :saldo_ant_debito;
    saldo_final = saldo_ant_credito - saldo_ant_debito;
    CCV_HISTORICO = 'SALDO ANTERIOR'; FPG_DESCRICAO = ' '; CCV_NUMERO = -1; LOJ_NOMEABR = null;
    CCV_TIPO = iif(saldo_final < 0, 'D', 'C'); CCV_VALOR = abs(saldo_final);
    suspend;
    for select c.ccv_numero, l.loj_nomeabr, c.ccv_data, f.fpg_descricao, c.ccv_historico, c.ccv_valor, c.ccv_tipo
        from ccveiculos c
        left join lojas l on l.loj_codigo = c.loj_codigo
        left join formaspag f on f.fpg_codigo = c.fpg_codigo
        where c.vei_placa = :p_placa and c.ccv_data between :p_inicio and :p_fim
          and (:p_loja <= 0 or c.loj_codigo = :p_loja) and (:p_cliente <= 0 or c.cli_codigo = :p_cliente)
        order by c.ccv_data, c.ccv_numero
        into :CCV_NUMERO, :LOJ_NOMEABR, :CCV_DATA, :FPG_DESCRICAO, :CCV_HISTORICO, :CCV_VALOR, :CCV_TIPO
    do
    begin
        saldo_final = saldo_final + iif(CCV_TIPO = 'C', coalesce(CCV_VALOR, 0), -coalesce(CCV_VALOR, 0));
        suspend;
    end
    CCV_NUMERO = 900000000; FPG_DESCRICAO = ' '; CCV_DATA = p_fim; CCV_HISTORICO = 'SALDO FINAL';
    CCV_TIPO = iif(saldo_final < 0, 'D', 'C'); CCV_VALOR = abs(saldo_final);
    suspend;
end)";

const char* const kTesourariaVeiculo = R"(
execute block (p_lancamento integer = :LANCAMENTO, p_loja integer = :LOJA, p_forma integer = :FORMA,
               p_valor numeric(15,2) = :VALOR, p_historico varchar(150) = :HISTORICO, p_usuario integer = :USUARIO,
               p_cliente integer = :CLIENTE)
as
declare variable documento varchar(30);
begin
    documento = 'V' || :p_lancamento;
    %1
end)";

const char* const kApagarTesourariaVeiculo = "delete from tesouraria where tes_documento = :documento;";
const char* const kInserirTesourariaVeiculo = R"(
    insert into tesouraria (tes_numero, tes_documento, loj_codigo, fpg_codigo, tes_valor, tes_tipo, tes_historico,
        tes_data, tes_dataalteracao, tes_hora, usu_codigo, cli_codigo, tes_confirmado)
    values (gen_id(gen_numerotes, 1), :documento, :p_loja, :p_forma, :p_valor, 'D', :p_historico, current_date,
        current_date, current_time, :p_usuario, iif(:p_cliente > 0, :p_cliente, null), 'S');)";

BuiltStatement tesourariaVeiculo(const P& p, const OperationEnvironment&)
{
    const QString bloco = QString::fromUtf8(kTesourariaVeiculo);
    if (p.Modelo == QLatin1String("I"))
        return bloco.arg(QString::fromUtf8(kInserirTesourariaVeiculo));
    if (p.Modelo == QLatin1String("A"))
        return bloco.arg(QString::fromUtf8(kApagarTesourariaVeiculo) + QString::fromUtf8(kInserirTesourariaVeiculo));
    if (p.Modelo == QLatin1String("E"))
        return bloco.arg(QString::fromUtf8(kApagarTesourariaVeiculo));
    return QString();
}

const char* const kDuplicarAcerto = R"(
execute block (p_acerto integer = :ACERTO, p_usuario integer = :USUARIO)
as
declare variable numeroint integer;
begin
    numeroint = gen_id(gen_numeroavf, 1);
    insert into acertos_viagens (acv_numero, usu_codigo, acv_totalcre, acv_totaldeb, acv_totalsal, loj_codigo, fun_codigo,
        acv_datalanc, acv_hora, acv_dataini, acv_datafin, acv_duracao, acv_destino, acv_servico, acv_kmini, acv_kmfin,
        acv_kmrodado, sit_codigo, acv_documento, acv_horaini, acv_horafin)
    select :numeroint, :p_usuario, 0.00, 0.00, 0.00, loj_codigo, fun_codigo, acv_datalanc, acv_hora, acv_dataini,
        acv_datafin, acv_duracao, acv_destino, acv_servico, acv_kmini, acv_kmfin, acv_kmrodado, sit_codigo,
        acv_documento, acv_horaini, acv_horafin
    from acertos_viagens where acv_numero = :p_acerto;
    insert into itensavi (acv_numero, iav_numero, iav_data, iav_documento, iav_historico, ins_codigo, iav_tipo, iav_qtde,
        iav_preco, iav_total)
    select :numeroint, gen_id(gen_numeroiavf, 1), iav_data, iav_documento, iav_historico, ins_codigo, iav_tipo,
        iav_qtde, iav_preco, iav_total
    from itensavi where acv_numero = :p_acerto
    order by iav_numero;
end)";

}  // namespace

void addVehicleOperations(OperationCatalogue& c)
{
    // ExtratoContaCorrenteVeiculo
    c.add({.code = 166,
           .sql = QString::fromUtf8(kExtratoVeiculo),
           .bindings = {{"PLACA", &P::IDPlaca}, {"INICIO", &P::Data1}, {"FIM", &P::Data2}, {"LOJA", &P::IdLoja1},
                        {"CLIENTE", &P::IdCliente}},
           .silent = true,
           .result = OperationDef::Result::Dataset,
           .dataset = QStringLiteral("cdsPesqCcve"),
           .columns = {{"CCV_NUMERO", "CCV_NUMERO"}, {"LOJ_NOMEABR", "LOJ_NOMEABR", T::Text}, {"CCV_DATA", "CCV_DATA", T::Date},
                       {"FPG_DESCRICAO", "FPG_DESCRICAO", T::Text}, {"CCV_HISTORICO", "CCV_HISTORICO", T::Text},
                       {"CCV_TIPO", "CCV_TIPO", T::Text}, {"CCV_VALOR", "CCV_VALOR", T::Decimal}}});
    // TesourariaDebitoVeiculo
    c.add({.code = 167,
           .bindings = {{"LANCAMENTO", &P::IdNumero}, {"LOJA", &P::IdLoja1}, {"FORMA", &P::IdFormaPag}, {"VALOR", &P::Valor},
                        {"HISTORICO", &P::Historico}, {"USUARIO", &P::IdUsuario}, {"CLIENTE", &P::IdCliente}},
           .silent = true,
           .build = tesourariaVeiculo});
    // DuplicarAcertoViagem
    c.add({.code = 179,
           .sql = QString::fromUtf8(kDuplicarAcerto),
           .bindings = {{"ACERTO", &P::IdNumero}, {"USUARIO", &P::IdUsuario}}});
}

#include "data/operations/renegotiation.h"

#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"

namespace {
using P = TGerarProcedimentosBD;

constexpr OperationPolicy kPoliticaRenegociacao = kPoliticaGeracaoPagar;
constexpr int kObservacoes = 600;  // rec_observacoes keeps the start of the list

const char* const kMarcarRenegociados = R"(
execute block (p_usuario integer = :USUARIO, p_cobrador integer = :COBRADOR, p_renegociacao integer = :RENEGOCIACAO
               {TITULOS:decl})
as
begin
    update contasreceber set rec_situacao = 'R', rec_status = 'R', rec_datapag = current_date,
        usu_codigoreneg = :p_usuario, rec_diasatraso = 0, rec_porconta = 0,
        pre_codigo = iif(:p_cobrador > 0, :p_cobrador, pre_codigo), rec_datareneg = current_date,
        rec_horareneg = current_time, rec_numrenegociacao = :p_renegociacao
    where rec_numero in ({TITULOS});
end)";

// Each instalment is the value divided with the cents cut; the last one takes what is left, so the
// instalments add up to the value. Instalment i falls due i - 1 months after the first, on the
// same day or the month's last day.
const char* const kCriarParcelas = R"(
execute block (p_renegociacao integer = :RENEGOCIACAO, p_cliente integer = :CLIENTE, p_forma integer = :FORMA,
               p_loja integer = :LOJA, p_usuario integer = :USUARIO, p_valor numeric(15,2) = :VALOR,
               p_parcelas integer = :PARCELAS, p_vencimento date = :VENCIMENTO, p_entrada varchar(1) = :ENTRADA,
               p_observacoes varchar(600) = :OBSERVACOES, p_conta varchar(12) = :CONTA,
               p_autorizacao varchar(40) = :AUTORIZACAO, p_nsu varchar(40) = :NSU, p_cobrador integer = :COBRADOR,
               p_funcionario integer = :FUNCIONARIO)
as
declare variable i integer = 1;
declare variable numero integer;
declare variable parte numeric(15,2);
declare variable valor numeric(15,2);
declare variable vencimento date;
declare variable doc varchar(30);
begin
    if (p_parcelas > 0) then
        parte = p_valor / p_parcelas;
    while (i <= p_parcelas) do
    begin
        numero = gen_id(gen_numerorec, 1);
        doc = numero || '-R/' || iif(p_entrada = 'S', '00', iif(i < 10, '0' || i, i || ''));
        select data from fu_inc_dec_mes(:p_vencimento, :i - 1) into :vencimento;
        valor = iif(i = p_parcelas, p_valor - parte * (p_parcelas - 1), parte);
        insert into contasreceber (rec_numero, rec_numrenegociacao, rec_datareneg, rec_horareneg, cli_codigo,
            fpg_codigo, loj_codigo, usu_codigoreneg, usu_codigo, rec_situacao, rec_datalanc, rec_datavenc, rec_valor,
            rec_valorpago, rec_observacoes, rec_doc, ban_conta, rec_cartao, rec_resumocartao, pre_codigo, fun_codigo,
            rec_hora)
        values (:numero, :p_renegociacao, current_date, current_time, :p_cliente, :p_forma, :p_loja, :p_usuario,
            :p_usuario, 'A', current_date, :vencimento, :valor, :valor, :p_observacoes, :doc,
            nullif(:p_conta, ''), nullif(:p_autorizacao, ''), nullif(:p_nsu, ''),
            iif(:p_cobrador > 0, :p_cobrador, null), iif(:p_funcionario > 0, :p_funcionario, null), current_time);
        i = i + 1;
    end
end)";

}  // namespace

bool executarRenegociacao(const TGerarProcRenegociacao& p, OperationEnvironment& env)
{
    OperationDef def{.code = p.IdProc};
    TGerarProcedimentosBD frame;
    frame.IdProc = p.IdProc;
    BuiltStatement valores;
    valores.values = {{QStringLiteral("USUARIO"), p.Usu_codigo},
                      {QStringLiteral("COBRADOR"), p.Pre_codigo},
                      {QStringLiteral("RENEGOCIACAO"), p.NumRenegociacao}};
    switch (p.IdProc) {
    case 1:
        valores.sql = QString::fromUtf8(kMarcarRenegociados);
        frame.LoteDocs = p.LoteDocs;
        def.bindings = {OperationBinding::requiredListOf(QStringLiteral("TITULOS"), &P::LoteDocs)};
        break;
    case 2:
        valores.sql = QString::fromUtf8(kCriarParcelas);
        valores.values += {{QStringLiteral("CLIENTE"), p.Cli_codigo},
                           {QStringLiteral("FORMA"), p.Fpg_codigo},
                           {QStringLiteral("LOJA"), p.Loj_codigo},
                           {QStringLiteral("VALOR"), p.Rec_valor.rounded(2)},
                           {QStringLiteral("PARCELAS"), p.Rec_parcela},
                           {QStringLiteral("VENCIMENTO"), p.Rec_datavenc},
                           {QStringLiteral("ENTRADA"), p.Entrada},
                           {QStringLiteral("OBSERVACOES"), p.LoteDocs.left(kObservacoes)},
                           {QStringLiteral("CONTA"), p.Conta},
                           {QStringLiteral("AUTORIZACAO"), p.Autorizacao},
                           {QStringLiteral("NSU"), p.NSU},
                           {QStringLiteral("FUNCIONARIO"), p.Fun_codigo}};
        break;
    default:
        def.refusal = QStringLiteral("Renegociação %1 inexistente.").arg(p.IdProc);
        break;
    }
    if (def.refusal.isEmpty())
        def.build = [valores](const TGerarProcedimentosBD&, const OperationEnvironment&) { return valores; };
    OperationCatalogue uma;
    uma.add(std::move(def));
    return runOperation(uma, frame, env, kPoliticaRenegociacao);
}

bool TGerarProcRenegociacaoDAO::ExecutarSql(const TGerarProcRenegociacao& GerarProcRenegociacao)
{
    return executarRenegociacao(GerarProcRenegociacao, operationEnvironment());
}

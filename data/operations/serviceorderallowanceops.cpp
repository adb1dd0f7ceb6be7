// One work-team member's travel allowances and the situation of an order's activities.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"

namespace {
using P = TGerarProcedimentosBD;

// The member's previous batch goes, except the zero-valued debits, whose days stay as they are.
// Only the member's own cost-centre entries of that batch go with it: a batch written for the
// whole order also holds the other members' entries.
const char* const kDiariasMembro = R"(
execute block (p_ordem integer = :ORDEM, p_equipe integer = :EQUIPE, p_lote_anterior integer = :LOTEANTERIOR,
               p_funcionario integer = :FUNCIONARIO, p_centro integer = :CENTRO, p_loja integer = :LOJA,
               p_usuario integer = :USUARIO)
as
declare variable funcionario integer;
declare variable final numeric(15,2);
declare variable diaria numeric(15,2);
declare variable partida numeric(15,2);
declare variable inicio date;
declare variable dia date;
declare variable dias numeric(15,2);
declare variable k integer;
declare variable numero_ccf integer;
declare variable numero_itc integer;
declare variable lote integer;
declare variable pular integer;
declare variable valor numeric(15,2);
declare variable documento varchar(30);
declare variable historico varchar(150);
begin
    lote = gen_id(gen_numerolot, 1);
    historico = 'REF NUM.OS-' || :p_ordem;
    delete from itenscen where itc_numlote = :p_lote_anterior
        and itc_documento in (select ccf_documento from ccf where ccf_numlote = :p_lote_anterior
                              and fun_codigo = :p_funcionario and coalesce(ccf_valor, 0) > 0);
    delete from ccf where ccf_numlote = :p_lote_anterior and fun_codigo = :p_funcionario and coalesce(ccf_valor, 0) > 0;
    for select fun_codigo, coalesce(oiq_valorfinal, 0), coalesce(oiq_valordiaria, 0), coalesce(oiq_valorpartida, 0),
            oiq_dtinicio, oiq_dtfinalfinanceiro - oiq_dtinicio
        from ordensservicos_voitensequipes
        where ods_numero = :p_ordem and oiq_numero = :p_equipe and fun_codigo = :p_funcionario
          and coalesce(oiq_valordiaria, 0) > 0
        into :funcionario, :final, :diaria, :partida, :inicio, :dias
    do
    begin
        update ordensservicos_voitensequipes set oiq_numlote = :lote
        where ods_numero = :p_ordem and oiq_numero = :p_equipe and fun_codigo = :p_funcionario
          and coalesce(oiq_valordiaria, 0) > 0;
        k = 0;
        while (k <= dias) do
        begin
            dia = inicio + k;
            pular = 0;
            if (exists (select 1 from ccf where ccf_numlote = :p_lote_anterior and fun_codigo = :funcionario
                        and ccf_tipo = 'D' and coalesce(ccf_valor, 0) = 0 and ccf_data = :dia)) then
                pular = 1;
            if (pular = 0) then
            begin
                valor = iif(k = 0 and partida > 0, partida, iif(k = dias and final > 0, final, diaria));
                numero_ccf = gen_id(gen_numeroccf, 1);
                documento = 'F' || numero_ccf;
                insert into ccf (ccf_numero, cen_codigo, fun_codigo, loj_codigo, fpg_codigo, ccf_documento, ccf_valor, ccf_tipo,
                    ccf_historico, ccf_data, ccf_hora, ccf_dataalteracao, usu_codigo, ccf_numlote, ccf_tesouraria, ods_numero)
                values (:numero_ccf, :p_centro, :funcionario, :p_loja, 1, :documento, :valor, 'D', :historico, :dia,
                    current_time, current_date, :p_usuario, :lote, 'N', :p_ordem);
                numero_itc = gen_id(gen_numeroitc, 1);
                insert into itenscen (itc_numero, itc_numlote, ods_numero, itc_documento, cen_codigo, itc_valor, itc_historico,
                    itc_data, loj_codigo, usu_codigo, itc_dataalteracao, itc_hora)
                values (:numero_itc, :lote, :p_ordem, :documento, :p_centro, :valor, :historico, :dia, :p_loja, :p_usuario,
                    current_date, current_time);
            end
            k = k + 1;
        end
    end
end)";

}  // namespace

void addServiceOrderAllowanceOperations(OperationCatalogue& c)
{
    // DiariasMembroEquipe
    c.add({.code = 135,
           .sql = QString::fromUtf8(kDiariasMembro),
           .bindings = {{"ORDEM", &P::IdNumero}, {"EQUIPE", &P::IdNumero2}, {"LOTEANTERIOR", &P::IdNumero3},
                        {"FUNCIONARIO", &P::IdPrestador}, {"CENTRO", &P::IdCentro}, {"LOJA", &P::IdLoja1},
                        {"USUARIO", &P::IdUsuario}}});
    // SituacaoAtividades
    c.add({.code = 149,
           .sql = QStringLiteral("update ordensservicos_voitens set sos_codigo = :SITUACAO where ios_numero in ({ATIVIDADES})"),
           .bindings = {{"SITUACAO", &P::IdNumero}, OperationBinding::listOf("ATIVIDADES", &P::LoteDocs)}});
}

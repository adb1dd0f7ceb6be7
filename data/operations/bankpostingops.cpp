// Bank postings of customer credits and bank-account movement lines, and the bank's
// registration marks and PIX QR code on receivables.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"

namespace {
using P = TGerarProcedimentosBD;

// One posting per credit: a second call refreshes it under its first number, and a cleared
// posting becomes uncleared again.
const char* const kLancamentoCredito = R"(
execute block (p_credito integer = :CREDITO, p_loja integer = :LOJA, p_valor numeric(15,2) = :VALOR,
               p_tipo varchar(1) = :TIPO, p_historico varchar(150) = :HISTORICO, p_conta varchar(12) = :CONTA,
               p_data date = :DATA, p_usuario integer = :USUARIO)
as
declare variable documento varchar(30);
begin
    documento = 'O' || :p_credito;
    if (not exists (select 1 from itensban where itb_documento = :documento)) then
        insert into itensban (itb_numero, itb_documento, loj_codigo, fpg_codigo, itb_valor, itb_tipo, itb_historico,
            ban_conta, itb_data, itb_hora, itb_compensado, usu_codigo, itb_dataalteracao, itb_confirmado)
        values (gen_id(gen_numeroitb, 1), :documento, :p_loja, 1, :p_valor, :p_tipo, :p_historico, :p_conta, :p_data,
            current_time, 'N', :p_usuario, current_date, 'S');
    else
        update itensban set loj_codigo = :p_loja, fpg_codigo = 1, itb_valor = :p_valor, itb_tipo = :p_tipo,
            itb_historico = :p_historico, ban_conta = :p_conta, itb_data = :p_data, itb_hora = current_time,
            itb_compensado = 'N', usu_codigo = :p_usuario, itb_dataalteracao = current_date, itb_confirmado = 'S'
        where itb_documento = :documento;
end)";

BuiltStatement lancamentoCredito(const P& p, const OperationEnvironment&)
{
    if (p.IdTipo == 1)
        return QString::fromUtf8(kLancamentoCredito);
    if (p.IdTipo == 3)
        return QStringLiteral("delete from itensban where itb_documento = 'O' || cast(:CREDITO as varchar(11))");
    return QString();
}

const char* const kLancamentoBancario = R"(
execute block (p_loja integer = :LOJA, p_valor numeric(15,2) = :VALOR, p_tipo varchar(1) = :TIPO,
               p_historico varchar(150) = :HISTORICO, p_conta varchar(12) = :CONTA, p_data date = :DATA,
               p_usuario integer = :USUARIO)
as
declare variable gen_numero integer;
begin
    gen_numero = gen_id(gen_numeroitb, 1);
    insert into itensban (itb_numero, itb_documento, loj_codigo, fpg_codigo, itb_valor, itb_tipo, itb_historico,
        ban_conta, itb_data, itb_hora, itb_compensado, usu_codigo, itb_dataalteracao, itb_confirmado)
    values (:gen_numero, 'B' || :gen_numero, :p_loja, 1, :p_valor, :p_tipo, :p_historico, :p_conta, :p_data,
        current_time, 'N', :p_usuario, current_date, 'S');
end)";

const char* const kRegistroBanco =
    "update contasreceber set rec_gerouremessabanco = :STATUS, rec_qrcodepix = :QRCODE, "
    "rec_datagerouremessabanco = current_date where ";

const QList<OperationBinding> kLancamento = {{"LOJA", &P::IdLoja1}, {"VALOR", &P::Valor}, {"TIPO", &P::Tipo},
                                             {"HISTORICO", &P::Historico}, {"CONTA", &P::Conta1},
                                             {"DATA", &P::Data1}, {"USUARIO", &P::IdUsuario}};

}  // namespace

void addBankPostingOperations(OperationCatalogue& c)
{
    // LancamentoBancarioCredito
    QList<OperationBinding> credito = kLancamento;
    credito.prepend({"CREDITO", &P::IdNumero});
    c.add({.code = 165, .bindings = credito, .silent = true, .build = lancamentoCredito});
    // RegistrarBoletosBanco: receivables by number
    c.add({.code = 178,
           .sql = QString::fromUtf8(kRegistroBanco) + QStringLiteral("rec_numero in ({TITULOS})"),
           .bindings = {{"STATUS", &P::Status}, {"QRCODE", &P::Conta1}, OperationBinding::listOf("TITULOS", &P::LoteDocs)},
           .silent = true});
    // RegistrarBoletoNossoNumero: the bank's number of the boleto, as text
    c.add({.code = 189,
           .sql = QString::fromUtf8(kRegistroBanco) + QStringLiteral("rec_nossonumbancoboleto = :NOSSONUMERO"),
           .bindings = {{"STATUS", &P::Status}, {"QRCODE", &P::Conta1}, {"NOSSONUMERO", &P::LoteDocs}},
           .silent = true});
    // LancamentoBancario
    c.add({.code = 192, .sql = QString::fromUtf8(kLancamentoBancario), .bindings = kLancamento, .silent = true});
}

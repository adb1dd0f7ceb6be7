// Receivable titles of a document, boleto remittance marks, boleto settlements with their bank
// credit, and the postings of an employee current-account document.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"

namespace {
using P = TGerarProcedimentosBD;

const char* const kNadaAFazer = "execute block as begin end";

// The reason columns change only when a reason was given.
const char* const kMotivo =
    "mtc_codigo = iif(:p_motivo > 0, :p_motivo, mtc_codigo), "
    "rec_dataestorno = iif(:p_motivo > 0, current_date, rec_dataestorno)";

QString estornoTitulos(const QString& titulos, bool apagaBanco)
{
    return QStringLiteral(
               "execute block (p_doc varchar(30) = :DOC, p_usuario integer = :USUARIO, p_motivo integer = :MOTIVO, "
               "p_tipo varchar(1) = :TIPO) as begin %1 "
               "delete from ccveiculos where ccv_documento = :p_doc; %2 "
               "end")
        .arg(titulos, apagaBanco ? QStringLiteral("delete from itensban where itb_documento = :p_doc;") : QString());
}

BuiltStatement estornarTitulosDocumento(const P& p, const OperationEnvironment&)
{
    const QString motivo = QString::fromUtf8(kMotivo);
    if (p.Tipo == QLatin1String("A"))
        return estornoTitulos(
            QStringLiteral("update contasreceber set rec_situacao = 'A', rec_datapag = null, usu_codigo = :p_usuario, "
                           "rec_dataalteracao = current_date, rec_hora = current_time, rec_diasatraso = 0, "
                           "rec_porconta = 0, %1 where rec_doc = :p_doc;")
                .arg(motivo),
            true);
    if (p.Tipo == QLatin1String("E"))
        return estornoTitulos(QStringLiteral("delete from contasreceber where rec_doc = :p_doc;"), false);
    if (p.Tipo == QLatin1String("C") || p.Tipo == QLatin1String("R"))
        return estornoTitulos(
            QStringLiteral("update contasreceber set rec_situacao = :p_tipo, rec_datapag = current_date, "
                           "usu_codigo = :p_usuario, rec_dataalteracao = current_date, rec_hora = current_time, "
                           "rec_diasatraso = 0, rec_porconta = 0, %1 where rec_doc = :p_doc;")
                .arg(motivo),
            false);
    if (p.Tipo == QLatin1String("M"))
        return estornoTitulos(QStringLiteral("update contasreceber set %1 where rec_doc = :p_doc;").arg(motivo), false);
    return QString::fromUtf8(kNadaAFazer);
}

// Only an open title is settled and credited to the bank; the bank gets the amount paid.
const char* const kBaixarBoleto = R"(
execute block (p_titulo integer = :TITULO, p_lote integer = :LOTE, p_loja integer = :LOJA,
               p_usuario integer = :USUARIO, p_pagamento date = :PAGAMENTO, p_data_banco date = :DATABANCO,
               p_forma integer = :FORMA, p_forma_banco integer = :FORMABANCO, p_valor numeric(15,2) = :VALOR,
               p_juros numeric(15,2) = :JUROS, p_desconto numeric(15,2) = :DESCONTO,
               p_multa numeric(15,2) = :MULTA, p_conta varchar(12) = :CONTA)
as
declare variable rec_situacao varchar(1);
declare variable rec_doc varchar(30);
declare variable cli_nome varchar(60);
begin
    select r.rec_doc, r.rec_situacao, c.cli_nome from contasreceber r
    left join clientes c on c.cli_codigo = r.cli_codigo
    where r.rec_numero = :p_titulo
    into :rec_doc, :rec_situacao, :cli_nome;
    if (rec_situacao = 'A') then
    begin
        update contasreceber set loj_codigo = :p_loja, rec_datapag = :p_pagamento, usu_codigo = :p_usuario,
            fpg_codigo = iif(:p_forma <> 0, :p_forma, fpg_codigo), rec_valorpago = :p_valor,
            rec_valorjuros = :p_juros, rec_valordesc = :p_desconto, rec_valormulta = :p_multa,
            ban_conta = :p_conta, rec_lote = :p_lote, rec_situacao = 'L'
        where rec_numero = :p_titulo and rec_situacao = 'A';
        insert into itensban (itb_numero, itb_lote, itb_documento, loj_codigo, fpg_codigo, itb_valor, itb_tipo,
            itb_historico, ban_conta, his_codigo, itb_data, itb_hora, itb_compensado, usu_codigo,
            itb_dataalteracao, itb_confirmado)
        values (gen_id(gen_numeroitb, 1), :p_lote, :rec_doc, :p_loja, :p_forma_banco, :p_valor, 'C',
            :cli_nome, :p_conta, 1, :p_data_banco, current_time, 'S', :p_usuario, current_date, 'S');
    end
end)";

const char* const kApagarLancamentosDocumento = R"(
execute block (p_doc varchar(30) = :DOC)
as
begin
    delete from tesouraria where tes_documento = :p_doc;
    delete from itensban where itb_documento = :p_doc;
    delete from itenscen where itc_documento = :p_doc;
end)";

}  // namespace

void addReceivableTreasuryOperations(OperationCatalogue& c)
{
    // EstornarTitulosDocumento
    c.add({.code = 64,
           .bindings = {{"DOC", &P::NumDoc}, {"USUARIO", &P::IdUsuario}, {"MOTIVO", &P::IdMotivo}, {"TIPO", &P::Tipo}},
           .silent = true,
           .build = estornarTitulosDocumento});
    // MarcarRemessaGerada
    c.add({.code = 74,
           .sql = QStringLiteral("update contasreceber set rec_gerouremessabanco = :STATUS, "
                                 "rec_datagerouremessabanco = current_date where rec_numero in ({TITULOS})"),
           .bindings = {{"STATUS", &P::Status}, OperationBinding::listOf("TITULOS", &P::LoteDocs)}});
    // BaixarTituloBoleto
    c.add({.code = 98,
           .sql = QString::fromUtf8(kBaixarBoleto),
           .bindings = {{"TITULO", &P::IdNumero}, {"LOTE", &P::IdNumero2}, {"LOJA", &P::IdLoja1},
                        {"USUARIO", &P::IdUsuario}, {"PAGAMENTO", &P::Data1}, {"DATABANCO", &P::Data2},
                        {"FORMA", &P::IdFormaPag}, {"FORMABANCO", &P::IdFormaPag2}, {"VALOR", &P::Valor},
                        {"JUROS", &P::ValorJuros}, {"DESCONTO", &P::ValorDesconto}, {"MULTA", &P::ValorMulta},
                        {"CONTA", &P::Conta1}},
           .silent = true});
    // ApagarLancamentosDocumento
    c.add({.code = 102,
           .sql = QString::fromUtf8(kApagarLancamentosDocumento),
           .bindings = {{"DOC", &P::NumDoc}}});
    // GravarNossoNumero
    c.add({.code = 105,
           .sql = QStringLiteral("update contasreceber set rec_nossonumbancoboleto = :NOSSONUMERO where rec_numero = :TITULO"),
           .bindings = {{"TITULO", &P::IdNumero}, {"NOSSONUMERO", &P::NumDoc}},
           .silent = true});
}

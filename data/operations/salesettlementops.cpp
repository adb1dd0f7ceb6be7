// Settling a sales document and reversing it (8, 9), receivables and cash from notes (12, 75, 76)
// and the integrated card settlement (16), in the second library.
#include "data/operations/salesettlementops.h"

#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"

namespace {
using P = TGerarProcedimentosBD;

const QDate kSemCaixa(1900, 1, 1);

BuiltStatement liquidacao(const char* procedimento, const P& p, const OperationEnvironment& env, bool estorno)
{
    BuiltStatement s(QStringLiteral("execute procedure %1(:NUMERO, :USUARIO, %2:MODELO, :DATA)")
                         .arg(QLatin1String(procedimento), estorno ? QString() : QStringLiteral(":TIPO, ")));
    const QDate data = env.lerCaixaAberto ? dataBaixaVenda(env.lerCaixaAberto(), estorno) : QDate();
    s.values = {{QStringLiteral("NUMERO"), p.IdNumero},
                {QStringLiteral("USUARIO"), p.IdUsuario},
                {QStringLiteral("MODELO"), p.Modelo},
                {QStringLiteral("DATA"), data.isValid() ? DbValue(data) : DbValue()}};
    if (!estorno)
        s.values.append({QStringLiteral("TIPO"), p.Tipo});
    return s;
}

// Receivable of a service invoice: run again, it replaces the title of the same document text.
const char* const kReceberNotaServico = R"(
execute block (p_nota integer = :NUMERO, p_usuario integer = :USUARIO)
as
declare variable fiscal integer;
declare variable cliente integer;
declare variable loja integer;
declare variable liquido numeric(15,2);
declare variable prazo integer;
declare variable numero integer;
declare variable doc varchar(30);
begin
    select n.ntf_notafiscal, n.cli_codigo, n.loj_codigo, n.ntf_liquido, coalesce(c.cli_prazopag, 30)
    from notasfiscais n join clientes c on c.cli_codigo = n.cli_codigo
    where n.ntf_numero = :p_nota
    into :fiscal, :cliente, :loja, :liquido, :prazo;
    if (row_count = 0) then
        exception erro_parametro_invalido 'NOTA FISCAL ' || :p_nota || ' INEXISTENTE';
    numero = gen_id(gen_numerorec, 1);
    doc = p_nota || 'O/1';
    delete from contasreceber where rec_doc = :doc;
    insert into contasreceber (rec_numero, ven_numero, cli_codigo, loj_codigo, fpg_codigo, usu_codigo, rec_situacao,
        rec_datalanc, rec_datavenc, rec_valor, rec_valorpago, rec_doc, rec_numnf, rec_hora)
    values (:numero, :p_nota, :cliente, :loja, 1, :p_usuario, 'A', current_date, current_date + :prazo, :liquido,
        :liquido, :doc, :fiscal, current_time);
end)";

// Cash, cheques and employee accounts (forms 1, 2, 3, 5) are never settled by the card statement.
const char* const kBaixarCartaoIntegrado = R"(
execute block (p_titulo integer = :NUMERO, p_lote integer = :NUMERO2, p_usuario integer = :USUARIO,
               p_data date = :DATA1, p_taxa numeric(15,2) = :DESCONTO, p_conta varchar(12) = :CONTA1,
               p_centro integer = :CENTRO)
as
begin
    update contasreceber set rec_situacao = 'L', rec_conciliacaointegrada = 'S', rec_hora = current_time,
        rec_dataconciliacao = current_date, ban_conta = iif(:p_conta = '', ban_conta, :p_conta),
        rec_valordesc = :p_taxa, rec_valorpago = rec_valor - :p_taxa, usu_codigo = :p_usuario, rec_lote = :p_lote,
        rec_datapag = :p_data
    where rec_numero = :p_titulo and fpg_codigo not in (1, 2, 3, 5);
    if (p_conta <> '') then
        insert into itensban (itb_numero, itb_lote, itb_documento, loj_codigo, fpg_codigo, itb_valor, itb_tipo,
            itb_historico, ban_conta, his_codigo, itb_data, itb_hora, itb_compensado, usu_codigo, cen_codigo,
            itb_dataalteracao, itb_confirmado)
        select gen_id(gen_numeroitb, 1), :p_lote, r.rec_doc, r.loj_codigo, 1, r.rec_valor - :p_taxa, 'C',
            substring(c.cli_nome from 1 for 60), :p_conta, 1, :p_data, current_time, 'S', :p_usuario, :p_centro,
            current_date, 'S'
        from contasreceber r join clientes c on c.cli_codigo = r.cli_codigo
        where r.rec_numero = :p_titulo and r.fpg_codigo not in (1, 2, 3, 5);
end)";

BuiltStatement baixarCartaoIntegrado(const P& p, const OperationEnvironment&)
{
    // The cost centre is a code: a text that is not a whole number is refused, never placed in SQL.
    const QString centro = p.Conta2.trimmed();
    bool numero = centro.isEmpty();
    const int codigoCentro = centro.isEmpty() ? 0 : centro.toInt(&numero);
    if (!numero)
        throw OperationRefused(QStringLiteral("Centro de custo inválido: \"%1\"").arg(p.Conta2));
    BuiltStatement s(QString::fromUtf8(kBaixarCartaoIntegrado));
    s.values = {{QStringLiteral("CONTA1"), p.Conta1.trimmed()},
                {QStringLiteral("CENTRO"), centro.isEmpty() ? DbValue() : DbValue(codigoCentro)}};
    return s;
}

const char* const kLinhasNota =
    "for select f.fpg_codigo, f.fnf_valor, f.fnf_dtvenc, n.cli_codigo, n.loj_codigo, c.cli_nome "
    "from financeirontf f join notasfiscais n on n.ntf_numero = f.ntf_numero "
    "join clientes c on c.cli_codigo = n.cli_codigo "
    "where f.ntf_numero = :p_nota order by f.fnf_numero "
    "into :forma, :valor, :vencimento, :cliente, :loja, :nome ";

const char* const kVariaveisNota =
    "declare variable contador integer = 0; declare variable forma integer; "
    "declare variable valor numeric(15,2); declare variable vencimento date; declare variable cliente integer; "
    "declare variable loja integer; declare variable nome varchar(60); declare variable doc varchar(30); ";

// A payment form below 2 is cash: its title is born settled.
const char* const kReceberNota = R"(
    do
    begin
        contador = contador + 1;
        doc = p_nota || '-N/' || contador;
        insert into contasreceber (rec_numero, rec_numnf, ntf_numero, cli_codigo, loj_codigo, fpg_codigo, rec_doc,
            rec_datalanc, rec_datavenc, rec_situacao, rec_datapag, rec_valor, rec_valorpago)
        values (gen_id(gen_numerorec, 1), :p_fiscal, :p_nota, :cliente, :loja, :forma, :doc, current_date,
            :vencimento, iif(:forma < 2, 'L', 'A'), iif(:forma < 2, current_date, null), :valor, :valor);
        insert into caixas (cxa_numero, ven_numero, usu_codigo, cli_codigo, fpg_codigo, loj_codigo, cxa_data,
            cxa_datavenc, cxa_datavenda, cxa_hora, cxa_tipo, cxa_tipodoc, cxa_valordoc, cxa_valorpago, cxa_historico,
            cxa_doc)
        values (gen_id(gen_numerocxa, 1), :p_nota, :p_usuario, :cliente, :forma, :loja, current_date, current_date,
            current_date, current_time, 'C', iif(:forma < 2, 'E', 'V'), :valor, :valor, :nome, :doc);
    end
    update notasfiscais set ntf_geroufinanceiro = 'S' where ntf_numero = :p_nota;
)";

// Run again, the debits already written are not written a second time.
const char* const kCancelarReceberNota = R"(
    do
    begin
        contador = contador + 1;
        doc = p_nota || '-NC/' || contador;
        if (not exists (select 1 from caixas where cxa_doc = :doc and ven_numero = :p_nota and cxa_tipo = 'D')) then
            insert into caixas (cxa_numero, ven_numero, usu_codigo, cli_codigo, fpg_codigo, loj_codigo, cxa_data,
                cxa_datavenc, cxa_datavenda, cxa_hora, cxa_tipo, cxa_tipodoc, cxa_valordoc, cxa_valorpago,
                cxa_historico, cxa_doc)
            values (gen_id(gen_numerocxa, 1), :p_nota, :p_usuario, :cliente, :forma, :loja, current_date,
                current_date, current_date, current_time, 'D', 'X', :valor, :valor, 'CANC-' || :nome, :doc);
        update contasreceber set rec_situacao = 'C', rec_dataalteracao = current_date, rec_hora = current_time,
            usu_codigo = :p_usuario, rec_datapag = current_date
        where ntf_numero = :p_nota;
    end
)";

QString blocoNota(const char* corpo)
{
    return QStringLiteral("execute block (p_nota integer = :NUMERO, p_fiscal integer = :NUMERO2, "
                          "p_usuario integer = :USUARIO) as %1 begin %2 %3 end")
        .arg(QLatin1String(kVariaveisNota), QLatin1String(kLinhasNota), QString::fromUtf8(corpo));
}

}  // namespace

QDate dataBaixaVenda(const DadosCaixaAberto& caixa, bool estorno)
{
    const QString p161 = caixa.perfil161.trimmed();
    const bool perfil161 = p161 == QLatin1String("10") || (!estorno && p161 == QLatin1String("11"));
    if (caixa.loj_perfil94 != QLatin1String("S") || !perfil161 || !caixa.DataCaixaAberto.isValid()
        || caixa.DataCaixaAberto == kSemCaixa)
        return {};
    return caixa.DataCaixaAberto;
}

void addSaleSettlementOperations(OperationCatalogue& c)
{
    // BaixarVendaGerarFinanceiro
    c.add({.code = 8,
           .silent = true,
           .build = [](const P& p, const OperationEnvironment& env) {
               return liquidacao("baixar_venda_financeiro", p, env, false);
           }});
    // EstornarFinanceiroVenda
    c.add({.code = 9,
           .silent = true,
           .build = [](const P& p, const OperationEnvironment& env) {
               return liquidacao("estornar_financeiro_venda", p, env, true);
           }});
    c.add({.code = 12,
           .sql = QString::fromUtf8(kReceberNotaServico),
           .bindings = {{QStringLiteral("NUMERO"), &P::IdNumero}, {QStringLiteral("USUARIO"), &P::IdUsuario}}});
    c.add({.code = 16,
           .bindings = {{QStringLiteral("NUMERO"), &P::IdNumero},
                        {QStringLiteral("NUMERO2"), &P::IdNumero2},
                        {QStringLiteral("USUARIO"), &P::IdUsuario},
                        {QStringLiteral("DATA1"), &P::Data1},
                        {QStringLiteral("DESCONTO"), &P::ValorDesconto}},
           .silent = true,
           .build = baixarCartaoIntegrado});
    const QList<OperationBinding> nota = {{QStringLiteral("NUMERO"), &P::IdNumero},
                                          {QStringLiteral("NUMERO2"), &P::IdNumero2},
                                          {QStringLiteral("USUARIO"), &P::IdUsuario}};
    c.add({.code = 75, .sql = blocoNota(kReceberNota), .bindings = nota});
    c.add({.code = 76, .sql = blocoNota(kCancelarReceberNota), .bindings = nota, .silent = true});
}

// The money side of a customer current-account entry: its cash movement, receivable titles,
// treasury, cheque-title or bank postings, a transfer of its value to another customer, and
// bank-slip titles from a credit. Every posting carries the entry's number in ccc_numero.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"

namespace {
using P = TGerarProcedimentosBD;

const char* const kCabecalho = R"(
execute block (p_entrada integer = :ENTRADA, p_venda integer = :VENDA, p_loja integer = :LOJA,
               p_usuario integer = :USUARIO, p_cliente integer = :CLIENTE, p_forma integer = :FORMA,
               p_data date = :DATA, p_vencimento date = :VENCIMENTO, p_valor numeric(15,2) = :VALOR,
               p_juros numeric(15,2) = :JUROS, p_desconto numeric(15,2) = :DESCONTO, p_parcelas integer = :PARCELAS,
               p_dias integer = :DIAS, p_doc varchar(30) = :DOC, p_historico varchar(150) = :HISTORICO,
               p_tipo varchar(1) = :TIPO, p_conta varchar(12) = :CONTA, p_cartao varchar(40) = :CARTAO,
               p_cheque varchar(20) = :CHEQUE, p_situacao varchar(1) = :SITUACAO,
               p_intervalo integer = :INTERVALO)
as
declare variable n integer;
declare variable vencimento date;
declare variable parcela numeric(15,2);
declare variable desconto numeric(15,2);
declare variable valor numeric(15,2);
declare variable desc_parcela numeric(15,2);
begin
)";

const char* const kRemocao = R"(
    delete from caixas where ccc_numero = :p_entrada;
    delete from tesouraria where ccc_numero = :p_entrada;
    delete from contasreceber where ccc_numero = :p_entrada;
    delete from ccc where ccc_numert = :p_entrada;
    delete from itensban where ccc_numero = :p_entrada;
)";

const char* const kBanco = R"(
    insert into itensban (itb_numero, ban_conta, usu_codigo, fpg_codigo, loj_codigo, itb_documento, itb_historico,
        itb_data, itb_dataalteracao, itb_tipo, itb_valor, itb_hora, ccc_numero)
    values (gen_id(gen_numeroitb, 1), :p_conta, :p_usuario, :p_forma, :p_loja, :p_doc, :p_historico,
        :p_data, current_date, :p_tipo, :p_valor, current_time, :p_entrada);
)";

const char* const kCaixa = R"(
    insert into caixas (cxa_numero, usu_codigo, fpg_codigo, loj_codigo, cxa_doc, cxa_historico, cxa_data, cxa_datavenc,
        cxa_tipo, cxa_tipodoc, cxa_valordoc, cxa_valorpago, cxa_hora, cxa_juros, cxa_desconto, cli_codigo, ccc_numero)
    values (gen_id(gen_numerocxa, 1), :p_usuario, :p_forma, :p_loja, :p_doc, :p_historico, :p_data, :p_data,
        'C', 'R', :p_valor, :p_valor, current_time, :p_juros, :p_desconto, :p_cliente, :p_entrada);
)";

// The titles add up to the amount and to the discount: the last one takes what the division
// left over. %1 is the days between due dates, %2 the bank account and card voucher.
const char* const kTitulos = R"(
    if (p_parcelas > 0) then
    begin
        vencimento = current_date + :p_dias;
        parcela = p_valor / p_parcelas;
        desc_parcela = p_desconto / p_parcelas;
        n = 1;
        while (n <= p_parcelas) do
        begin
            valor = iif(n = p_parcelas, p_valor - parcela * (p_parcelas - 1), parcela);
            desconto = iif(n = p_parcelas, p_desconto - desc_parcela * (p_parcelas - 1), desc_parcela);
            insert into contasreceber (rec_numero, ven_numero, ccc_numero, cli_codigo, fpg_codigo, loj_codigo, usu_codigo,
                rec_situacao, rec_datalanc, rec_datavenc, rec_valor, rec_valorpago, rec_juros, rec_valordesc,
                rec_valormulta, rec_valorjuros, rec_doc, cba_conta, rec_cartao, rec_hora)
            values (gen_id(gen_numerorec, 1), :p_venda, :p_entrada, :p_cliente, :p_forma, :p_loja, :p_usuario,
                'A', current_date, :vencimento, :valor, :valor - :desconto, 0, :desconto, 0, 0,
                :p_entrada || '-E/' || iif(:n < 10, '0' || :n, cast(:n as varchar(11))), %2, current_time);
            vencimento = vencimento + %1;
            n = n + 1;
        end
    end
)";

const char* const kTesouraria = R"(
    if (p_forma <> 1 and p_parcelas > 0) then
    begin
        delete from tesouraria where ccc_numero = :p_entrada;
        insert into tesouraria (tes_numero, ccc_numero, ven_numero, tes_documento, loj_codigo, fpg_codigo, tes_valor,
            tes_tipo, tes_historico, tes_data, tes_hora, tes_dataalteracao, usu_codigo, cli_codigo, tes_confirmado,
            cba_conta, tes_cheque, tes_situacao, tes_datavenc)
        values (gen_id(gen_numerotes, 1), :p_entrada, :p_venda, 'E' || :p_entrada, :p_loja, :p_forma, :p_valor,
            'C', :p_historico, current_date, current_time, current_date, :p_usuario, :p_cliente, 'S',
            nullif(:p_conta, ''), :p_cheque, :p_situacao, :p_vencimento);
    end
)";

const char* const kTituloCheque = R"(
    delete from contasreceber where ccc_numero = :p_entrada;
    insert into contasreceber (rec_numero, ven_numero, ccc_numero, cli_codigo, fpg_codigo, loj_codigo, usu_codigo,
        rec_situacao, rec_datalanc, rec_datavenc, rec_cheque, rec_valor, rec_valorpago, rec_juros, rec_valordesc,
        rec_valormulta, rec_valorjuros, rec_observacoes, rec_doc, cba_conta, rec_hora)
    values (gen_id(gen_numerorec, 1), :p_venda, :p_entrada, :p_cliente, :p_forma, :p_loja, :p_usuario,
        'D', current_date, :p_vencimento, :p_cheque, :p_valor, :p_valor, 0, 0, 0, 0, :p_historico,
        :p_entrada || '-CHQ/1', nullif(:p_conta, ''), current_time);
)";

QString bloco(const QStringList& partes)
{
    return QString::fromUtf8(kCabecalho) + partes.join(QString()) + QStringLiteral("end");
}

BuiltStatement lancamentosEntrada(const P& p, const OperationEnvironment&)
{
    const QString remocao = QString::fromUtf8(kRemocao);
    if (p.Modelo == QLatin1String("E"))
        return bloco({remocao});
    if (p.Modelo != QLatin1String("I") && p.Modelo != QLatin1String("A"))
        return QString();
    const QString caixa = QString::fromUtf8(kCaixa);
    switch (p.IdTipo) {
    case 1: return bloco({remocao, caixa, QString::fromUtf8(kTitulos).arg(QStringLiteral("30"), QStringLiteral("nullif(:p_conta, ''), :p_cartao"))});
    case 2: return bloco({remocao, caixa, QString::fromUtf8(kTesouraria)});
    case 3: return bloco({remocao, caixa});
    case 4: return bloco({QString::fromUtf8(kTituloCheque)});
    case 5: return bloco({remocao, QString::fromUtf8(kBanco)});
    default: return QString();
    }
}

const char* const kTransferirValor = R"(
execute block (p_entrada integer = :ENTRADA, p_cliente integer = :CLIENTE, p_usuario integer = :USUARIO)
as
declare variable nova integer;
begin
    delete from ccc where ccc_numert = :p_entrada;
    delete from caixas where ccc_numero = :p_entrada;
    insert into caixas (cxa_numero, usu_codigo, fpg_codigo, loj_codigo, cxa_doc, cxa_historico, cxa_data, cxa_datavenc,
        cxa_tipo, cxa_tipodoc, cxa_valordoc, cxa_valorpago, cxa_hora, cxa_juros, cxa_desconto, cli_codigo, ccc_numero)
    select gen_id(gen_numerocxa, 1), :p_usuario, fpg_codigo, loj_codigo, 'C/' || :p_entrada, ccc_historico, ccc_data,
        ccc_datavenc, 'C', 'T', ccc_valor, ccc_valor, current_time, 0.00, 0.00, :p_cliente, :p_entrada
    from ccc where ccc_numero = :p_entrada;
    nova = gen_id(gen_numeroccc, 1);
    insert into ccc (ccc_numero, cli_codigo, ccc_documento, ccc_numert, loj_codigo, fpg_codigo, ccc_valor, ccc_tipo,
        ccc_historico, ccc_data, ccc_hora, ccc_dataalteracao, ccc_tipodoc, usu_codigo)
    select :nova, :p_cliente, 'C' || :nova, :p_entrada, loj_codigo, fpg_codigo, ccc_valor, 'C', ccc_historico, ccc_data,
        current_time, current_date, 'T', :p_usuario
    from ccc where ccc_numero = :p_entrada;
    update ccc set ccc_numert = :nova where ccc_numero = :p_entrada;
end)";

// Without instalments there is nothing to split; the form refuses it first.
BuiltStatement boletosDoCredito(const P& p, const OperationEnvironment&)
{
    if (p.Parcela < 1)
        throw OperationRefused(QStringLiteral("Qtd. de Parcelas deve ser maior que zero"));
    return bloco({QStringLiteral("    delete from contasreceber where ccc_numero = :p_entrada;\n"),
                  QString::fromUtf8(kTitulos).arg(QStringLiteral(":p_intervalo"), QStringLiteral("null, null"))});
}

const QList<OperationBinding> kEntrada = {
    {"ENTRADA", &P::IdNumero}, {"VENDA", &P::IdNumero2}, {"LOJA", &P::IdLoja1}, {"USUARIO", &P::IdUsuario},
    {"CLIENTE", &P::IdCliente}, {"FORMA", &P::IdFormaPag}, {"DATA", &P::Data1}, {"VENCIMENTO", &P::Data2},
    {"VALOR", &P::Valor}, {"JUROS", &P::ValorJuros}, {"DESCONTO", &P::ValorDesconto}, {"PARCELAS", &P::Parcela},
    {"DIAS", &P::NumDias}, {"DOC", &P::NumDoc}, {"HISTORICO", &P::Historico}, {"TIPO", &P::Tipo},
    {"CONTA", &P::Conta1}, {"CARTAO", &P::CVCartao}, {"CHEQUE", &P::NumCheque}, {"SITUACAO", &P::Situacao},
    {"INTERVALO", &P::NumIntervalo}};

}  // namespace

void addCurrentAccountOperations(OperationCatalogue& c)
{
    // LancamentosContaCorrente
    c.add({.code = 143, .bindings = kEntrada, .silent = true, .build = lancamentosEntrada});
    // TransferirValorOutroCliente
    c.add({.code = 146,
           .sql = QString::fromUtf8(kTransferirValor),
           .bindings = {{"ENTRADA", &P::IdNumero}, {"CLIENTE", &P::IdCliente}, {"USUARIO", &P::IdUsuario}}});
    // GerarBoletosSobreCredito
    c.add({.code = 148, .bindings = kEntrada, .build = boletosDoCredito});
}

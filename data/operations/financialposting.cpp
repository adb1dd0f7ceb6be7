#include "data/operations/financialposting.h"

#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"

namespace {

// Every statement declares the values it reads from this one set; a column written only when its
// property is above 0 keeps that test inside the fixed text.
const char* const kParametros =
    "p_doc varchar(30) = :NUMDOC, p_ref varchar(30) = :NUMDOCREF, p_numero integer = :NUMERO, "
    "p_loja integer = :LOJA, p_usuario integer = :USUARIO, p_centro integer = :CENTRO, p_forma integer = :FORMA, "
    "p_conta varchar(12) = :CONTA, p_cheque varchar(20) = :CHEQUE, p_bem integer = :BEM, p_os integer = :OS, "
    "p_historico varchar(200) = :HISTORICO, p_tipo varchar(1) = :TIPODEBCRED, p_data date = :DATA1, "
    "p_competencia date = :DATA2, p_vencimento date = :DATA3, p_valor numeric(15,2) = :VALOR, "
    "p_banco numeric(15,2) = :VALORBANCO, p_dinheiro numeric(15,2) = :VALORDINHEIRO, "
    "p_valorcheque numeric(15,2) = :VALORCHEQUE, p_lote integer = :LOTE, p_tipodoc varchar(1) = :TIPODOC, "
    "p_tipocheque varchar(1) = :TIPO, p_numero2 integer = :NUMERO2, p_logado integer = :LOGADO";

const char* const kCentroDeCusto = R"(
    if (exists (select 1 from itenscen where itc_documento = :p_doc)) then
        update itenscen set cen_codigo = :p_centro, itc_valor = :p_valor, itc_historico = :p_historico,
            itc_data = :p_data, loj_codigo = :p_loja, usu_codigo = :p_usuario, itc_dataalteracao = current_date,
            bem_numero = iif(:p_bem > 0, :p_bem, bem_numero), ods_numero = iif(:p_os > 0, :p_os, ods_numero),
            itc_hora = current_time
        where itc_documento = :p_doc;
    else
        insert into itenscen (itc_numero, itc_documento, cen_codigo, itc_valor, itc_historico, fpg_codigo, itc_data,
            itc_datalanc, itc_datacompetencia, loj_codigo, usu_codigo, itc_dataalteracao, bem_numero, ods_numero, itc_hora)
        values (gen_id(gen_numeroitc, 1), :p_doc, :p_centro, :p_valor, :p_historico, :p_forma, :p_data,
            :p_data, :p_competencia, :p_loja, :p_usuario, current_date, iif(:p_bem > 0, :p_bem, null),
            iif(:p_os > 0, :p_os, null), current_time);
    -- the payment date of the team members whose payable this is
    if (p_os > 0 and coalesce(p_ref, '') <> '') then
    begin
        update ordensservicos_voitensequipes set oiq_datapag1 = :p_data where ods_numero = :p_os and oiq_numdocpag1 = :p_ref;
        update ordensservicos_voitensequipes set oiq_datapag2 = :p_data where ods_numero = :p_os and oiq_numdocpag2 = :p_ref;
    end
)";

const char* const kItemBanco = R"(
    if (exists (select 1 from itensban where itb_documento = :p_doc)) then
        update itensban set loj_codigo = :p_loja, fpg_codigo = :p_forma, itb_valor = :p_banco, itb_tipo = :p_tipo,
            itb_historico = :p_historico, cen_codigo = iif(:p_centro > 0, :p_centro, cen_codigo), ban_conta = :p_conta,
            his_codigo = 1, itb_data = :p_data, itb_hora = current_time, itb_dataalteracao = current_date,
            bem_numero = iif(:p_bem > 0, :p_bem, bem_numero), ods_numero = iif(:p_os > 0, :p_os, ods_numero),
            usu_codigo = :p_usuario, itb_datavenc = :p_vencimento
        where itb_documento = :p_doc;
    else
        insert into itensban (itb_numero, itb_documento, loj_codigo, fpg_codigo, itb_valor, itb_tipo, itb_historico,
            cen_codigo, ban_conta, his_codigo, itb_data, itb_hora, itb_compensado, usu_codigo, itb_dataalteracao,
            itb_cheque, bem_numero, ods_numero, itb_datavenc, itb_confirmado)
        values (gen_id(gen_numeroitb, 1), :p_doc, :p_loja, :p_forma, :p_banco, :p_tipo, :p_historico,
            iif(:p_centro > 0, :p_centro, null), :p_conta, 1, :p_data, current_time, 'N', :p_usuario, current_date,
            :p_cheque, iif(:p_bem > 0, :p_bem, null), iif(:p_os > 0, :p_os, null), :p_vencimento, 'S');
)";

const char* const kSaldoAPagar = R"(
    insert into contaspagar (pag_numero, loj_codigo, cen_codigo, cre_codigo, fpg_codigo, ban_conta, pag_documento,
        pag_porconta, pag_valor, pag_situacao, pag_historico, pag_datamov, pag_datavenc, pag_datapag,
        pag_valortesouraria, pag_valorbanco, pag_total, pag_cheque, pag_numero_ant, usu_codigo, pag_dataalteracao,
        pag_hora, pag_tipodoc, pag_pendencia, pag_valoracrescimo, pag_vrdescacresc)
    select gen_id(gen_numeropag, 1), loj_codigo, cen_codigo, cre_codigo, fpg_codigo, ban_conta, pag_documento,
        0, :p_valor, 'A', pag_historico, pag_datamov, pag_datavenc, pag_datapag,
        0, 0, :p_valor, pag_cheque, pag_numero, :p_usuario, current_date,
        current_time, pag_tipodoc, pag_pendencia, 0, 0
    from contaspagar where pag_numero = :p_numero;
)";

const char* const kReabrirPagar = R"(
    update contaspagar set pag_situacao = 'A', pag_valortesouraria = 0, pag_valorbanco = 0, pag_datapag = null,
        pag_total = pag_valor, pag_vrdescacresc = 0, pag_valortesourariacheque = 0, pag_valoracrescimo = 0
    where pag_numero = :p_numero;
)";

const char* const kTesouraria = R"(
    if (exists (select 1 from tesouraria where tes_documento = :p_doc)) then
        update tesouraria set loj_codigo = :p_loja, fpg_codigo = :p_forma, cen_codigo = iif(:p_centro > 0, :p_centro, cen_codigo),
            tes_valor = :p_dinheiro, tes_tipo = :p_tipo, tes_historico = :p_historico, tes_data = :p_data,
            tes_datacompetencia = :p_competencia, tes_hora = current_time, tes_dataalteracao = current_date,
            tes_tipodoc = :p_tipodoc, bem_numero = iif(:p_bem > 0, :p_bem, bem_numero),
            ods_numero = iif(:p_os > 0, :p_os, ods_numero), usu_codigo = :p_usuario
        where tes_documento = :p_doc;
    else
    begin
        if (p_dinheiro > 0) then
            insert into tesouraria (tes_numero, tes_tipodoc, tes_documento, loj_codigo, fpg_codigo, cen_codigo, tes_valor,
                tes_tipo, tes_historico, tes_data, tes_hora, tes_datacompetencia, tes_dataalteracao, usu_codigo,
                bem_numero, ods_numero, tes_confirmado)
            values (gen_id(gen_numerotes, 1), :p_tipodoc, :p_doc, :p_loja, :p_forma, iif(:p_centro > 0, :p_centro, null),
                :p_dinheiro, :p_tipo, :p_historico, :p_data, current_time, :p_competencia, current_date, :p_usuario,
                iif(:p_bem > 0, :p_bem, null), iif(:p_os > 0, :p_os, null), 'S');
        if (p_valorcheque > 0) then
        begin
            insert into tesouraria (tes_numero, tes_tipodoc, tes_documento, loj_codigo, fpg_codigo, cen_codigo, tes_valor,
                tes_tipo, tes_historico, tes_data, tes_datacompetencia, tes_hora, tes_dataalteracao, usu_codigo,
                bem_numero, ods_numero, cba_conta, tes_cheque, tes_datavenc, tes_situacao, cli_codigo, tes_lote, tes_confirmado)
            select gen_id(gen_numerotes, 1), :p_tipodoc, :p_doc, loj_codigo, fpg_codigo, iif(:p_centro > 0, :p_centro, null),
                tes_valor, :p_tipo, :p_historico, :p_data, :p_competencia, current_time, current_date, :p_usuario,
                iif(:p_bem > 0, :p_bem, null), iif(:p_os > 0, :p_os, null), cba_conta, tes_cheque, tes_datavenc, 'B',
                cli_codigo, :p_lote, 'S'
            from tesouraria where tes_lote = :p_lote and tes_situacao = 'A';
            update tesouraria set tes_situacao = 'B' where tes_lote = :p_lote;
        end
    end
)";

// A document outside any batch reopens none.
const char* const kEstornarTesouraria = R"(
    delete from tesouraria where tes_documento = :p_doc;
    if (p_lote > 0) then
        update tesouraria set tes_situacao = 'A' where tes_lote = :p_lote;
)";

const char* const kVariaveisLote =
    "declare variable lote integer; declare variable loja integer; declare variable forma integer; "
    "declare variable valor numeric(15,2); declare variable historico varchar(200); declare variable cheque varchar(20); "
    "declare variable vencimento date; declare variable cba varchar(20); declare variable cliente integer;";

// The open credit cheques of a batch go to the bank account: a bank credit and a treasury debit
// each, under the batch's document "TL" and its number; then the whole batch is closed.
const char* const kContrapartidaLote = R"(
    for select tes_lote, loj_codigo, fpg_codigo, tes_valor, tes_historico, tes_cheque, tes_datavenc, cba_conta, cli_codigo
        from tesouraria where tes_lote = :p_lote and tes_situacao = 'A' and tes_tipo = 'C'
        into :lote, :loja, :forma, :valor, :historico, :cheque, :vencimento, :cba, :cliente
    do
    begin
        insert into itensban (itb_numero, itb_documento, loj_codigo, fpg_codigo, itb_valor, itb_tipo, itb_historico,
            ban_conta, his_codigo, itb_data, itb_hora, itb_compensado, usu_codigo, itb_dataalteracao, itb_cheque,
            itb_datavenc, itb_lote, itb_confirmado)
        values (gen_id(gen_numeroitb, 1), 'TL' || :lote, :loja, 1, :valor, 'C', :historico,
            :p_conta, 1, current_date, current_time, 'N', :p_usuario, current_date, :cheque,
            :vencimento, :p_lote, 'S');
        insert into tesouraria (tes_numero, tes_documento, loj_codigo, fpg_codigo, tes_valor, tes_tipo, tes_historico,
            tes_data, tes_hora, tes_dataalteracao, usu_codigo, cba_conta, tes_cheque, tes_datavenc, tes_situacao,
            cli_codigo, tes_lote, ban_conta, tes_confirmado)
        values (gen_id(gen_numerotes, 1), 'TL' || :lote, :loja, :forma, :valor, 'D', :historico,
            current_date, current_time, current_date, :p_usuario, :cba, :cheque, :vencimento, 'B',
            :cliente, :lote, :p_conta, 'S');
    end
    update tesouraria set ban_conta = :p_conta, tes_situacao = 'B' where tes_lote = :p_lote;
)";

const char* const kEstornarContrapartida = R"(
    delete from tesouraria where tes_documento = 'TL' || :p_lote;
    delete from itensban where itb_documento = 'TL' || :p_lote;
    update tesouraria set tes_situacao = 'A' where tes_lote = :p_lote;
)";

QString bloco(const char* corpo, const char* variaveis = "")
{
    return QStringLiteral("execute block (%1) as %2 begin %3 end")
        .arg(QLatin1String(kParametros), QLatin1String(variaveis), QString::fromUtf8(corpo));
}

// The one statement of a code and action; empty when not built here.
QString comando(const TGerarProcFinanceiroBD& p)
{
    const bool exclui = p.Tipo == QStringLiteral("E");
    switch (p.IdProc) {
    case 1:
        return exclui ? bloco("delete from itenscen where itc_documento = :p_doc;") : bloco(kCentroDeCusto);
    case 2:
        return exclui ? bloco(kEstornarTesouraria) : bloco(kTesouraria);
    case 3:
        return exclui ? bloco("delete from itensban where itb_documento = :p_doc;") : bloco(kItemBanco);
    case 4:
        return bloco("delete from itenscen where itc_documento = :p_doc; "
                     "delete from itensban where itb_documento = :p_doc; "
                     "delete from tesouraria where tes_documento = :p_doc;");
    case 5:
        return bloco("delete from itenscen where itc_documento = :p_doc; "
                     "delete from itensban where itb_documento = :p_doc;");
    case 6:
        // The advance is written by the logged-in user, whoever the caller names.
        return bloco("for select fun_codigo, ios_numero from ordensservicos_voitensequipes "
                     "where ods_numero = :p_numero and ios_numero = :p_numero2 into :funcionario, :item do "
                     "begin numero = gen_id(gen_numeroccf, 1); "
                     "insert into ccf (ccf_numero, ccf_numlote, fun_codigo, loj_codigo, fpg_codigo, ccf_documento, "
                     "ccf_historico, ccf_valor, ccf_tipo, ccf_tesouraria, ccf_data, cen_codigo, usu_codigo) "
                     "values (:numero, :item, :funcionario, :p_loja, 1, 'O' || :numero, "
                     "'REF. ADIANT. DESPESAS O.S: ' || :p_numero2, :p_valor, 'D', 'N', :p_data, "
                     "iif(:p_centro > 0, :p_centro, null), :p_logado); end",
                     "declare variable funcionario integer; declare variable item integer; declare variable numero integer;");
    case 7:
        return bloco("if (p_numero > 0) then begin "
                     "delete from itenscen where itc_numlote = :p_numero; "
                     "delete from itensban where itb_lote = :p_numero; end");
    case 8:
        return exclui ? bloco(kEstornarContrapartida) : bloco(kContrapartidaLote, kVariaveisLote);
    case 9:
        return bloco(kSaldoAPagar);
    case 11:
        return bloco(
            "insert into cccheques (ccc_numero, cli_codigo, ccc_documento, ven_numero, loj_codigo, usu_codigo, ccc_valor, "
            "ccc_tipo, ccc_data, ccc_dataalteracao, ccc_hora, cba_conta, ccc_datavenc, ccc_cheque, des_codigo) "
            "select gen_id(gen_numerocch, 1), cli_codigo, ccc_documento, ven_numero, loj_codigo, :p_usuario, ccc_valor, "
            ":p_tipocheque, ccc_data, ccc_dataalteracao, ccc_hora, cba_conta, ccc_datavenc, ccc_cheque, des_codigo "
            "from cccheques where ccc_numero = :p_numero;");
    case 10:
        return bloco(kReabrirPagar);
    default:
        return {};
    }
}

QString recusa(const TGerarProcFinanceiroBD& p)
{
    if (p.IdProc < 1 || p.IdProc > 11)
        return QStringLiteral("Operação financeira %1 inexistente.").arg(p.IdProc);
    if ((p.IdProc == 2 || p.IdProc == 8) && p.Tipo != QStringLiteral("E") && p.Tipo != QStringLiteral("I"))
        return QStringLiteral("Operação financeira %1 sem tipo \"E\" ou \"I\".").arg(p.IdProc);
    return {};
}

}  // namespace

bool executarLancamentoFinanceiro(const TGerarProcFinanceiroBD& p, OperationEnvironment& env)
{
    BuiltStatement s(comando(p));
    s.values = {{QStringLiteral("NUMDOC"), p.NumDoc},
                {QStringLiteral("NUMDOCREF"), p.NumDocREF},
                {QStringLiteral("NUMERO"), p.IdNumero},
                {QStringLiteral("LOJA"), p.IdLoja1},
                {QStringLiteral("USUARIO"), p.IdUsuario},
                {QStringLiteral("CENTRO"), p.IdCentro},
                {QStringLiteral("FORMA"), p.IdFormaPag},
                {QStringLiteral("CONTA"), p.IdConta},
                {QStringLiteral("CHEQUE"), p.IdCheque},
                {QStringLiteral("BEM"), p.IdBem},
                {QStringLiteral("OS"), p.IdOS},
                {QStringLiteral("HISTORICO"), p.Historico},
                {QStringLiteral("TIPODEBCRED"), p.TipoDebCred},
                {QStringLiteral("DATA1"), p.Data1},
                {QStringLiteral("DATA2"), p.Data2},
                {QStringLiteral("DATA3"), p.Data3},
                {QStringLiteral("VALOR"), p.Valor.rounded(2)},
                {QStringLiteral("VALORBANCO"), p.ValorBanco.rounded(2)},
                {QStringLiteral("VALORDINHEIRO"), p.ValorTesourariaDinheiro.rounded(2)},
                {QStringLiteral("VALORCHEQUE"), p.ValorTesourariaCheque.rounded(2)},
                {QStringLiteral("LOTE"), p.IdLote},
                {QStringLiteral("TIPODOC"), p.TipoDoc},
                {QStringLiteral("TIPO"), p.Tipo},
                {QStringLiteral("NUMERO2"), p.IdNumero2},
                {QStringLiteral("LOGADO"), env.usuarioLogado ? env.usuarioLogado() : 0}};
    OperationCatalogue uma;
    OperationDef def{.code = p.IdProc, .refusal = recusa(p)};
    if (!s.sql.isEmpty())
        def.build = [s](const TGerarProcedimentosBD&, const OperationEnvironment&) { return s; };
    uma.add(std::move(def));
    TGerarProcedimentosBD frame;
    frame.IdProc = p.IdProc;
    frame.Transacionar = p.Transacionar;
    return runOperation(uma, frame, env, kPoliticaLancamentoFinanceiro);
}

bool TGerarProcFinanceiroBDDAO::ExecutarSql(const TGerarProcFinanceiroBD& GerarProcFinanceiroBD)
{
    return executarLancamentoFinanceiro(GerarProcFinanceiroBD, operationEnvironment());
}

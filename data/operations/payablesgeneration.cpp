#include "data/operations/payablesgeneration.h"

#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"

namespace {

const char* const kParametros =
    "p_doc varchar(30) = :DOCUMENTO, p_numero integer = :NUMERO, p_loja integer = :LOJA, p_centro integer = :CENTRO, "
    "p_credor integer = :CREDOR, p_forma integer = :FORMA, p_usuario integer = :USUARIO, p_valor numeric(15,2) = :VALOR, "
    "p_vencimento date = :VENCIMENTO, p_bem integer = :BEM, p_evento integer = :EVENTO, p_dvp varchar(30) = :DVP, "
    "p_cdp varchar(30) = :CDP, p_tipodoc varchar(1) = :TIPODOC, p_conta varchar(12) = :CONTA, "
    "p_historico varchar(90) = :HISTORICO, p_compra integer = :COMPRA, p_controle integer = :CONTROLE, "
    "p_nf varchar(20) = :NF";

// The creditor credit is written once per document: run again, the generation adds no second one.
const char* const kPesagem = R"(
    if (not exists (select 1 from contaspagar where pag_documento = :p_doc)) then
    begin
        update entradaspesagem set pes_geroufinanceiro = 'S' where pes_numero = :p_numero;
        insert into contaspagar (pag_numero, loj_codigo, cen_codigo, cre_codigo, fpg_codigo, ban_conta, pag_documento,
            pag_nf, pag_porconta, pag_valor, pag_situacao, pag_historico, pag_datamov, pag_datavenc, pag_total, pag_hora,
            pag_dataalteracao, usu_codigo, pag_tipodoc, pag_pendencia, pag_datacompetencia, bem_numero, pcc_codigodvp,
            pcc_codigocdp, evc_codigo, ped_numero)
        values (gen_id(gen_numeropag, 1), :p_loja, :p_centro, :p_credor, :p_forma, nullif(:p_conta, ''), :p_doc,
            :p_nf, 0, :p_valor, 'A', :p_historico, current_date, :p_vencimento, :p_valor, current_time,
            current_date, :p_usuario, :p_tipodoc, 'N', current_date, iif(:p_bem > 0, :p_bem, null), nullif(:p_dvp, ''),
            nullif(:p_cdp, ''), iif(:p_evento > 0, :p_evento, null), :p_numero);
    end
    if (p_controle in (3, 4) and not exists (select 1 from tabela_creditos_credores where tcc_ci = :p_doc)) then
        insert into tabela_creditos_credores (tcc_numero, tcc_ci, cre_codigo, ntf_numero, usu_codigo, tcc_valor, tcc_tipo,
            tcc_historico, tcc_data, tcc_numdoc, tcc_notafiscal, loj_codigo)
        values (gen_id(gen_numerotcc, 1), :p_doc, :p_credor, :p_numero, :p_usuario, :p_valor, 'C',
            :p_historico, current_date, :p_doc, :p_nf, :p_loja);
)";

const char* const kCancelarPesagem = R"(
    for select t.sufixo from (select '/FO1' sufixo from rdb$database union all select '/TR1' from rdb$database
                              union all select '/CA1' from rdb$database union all select '/CO1' from rdb$database) t
        into :sufixo
    do
        delete from contaspagar where pag_documento = :p_numero || :sufixo;
    delete from tabela_creditos_credores where tcc_ci = :p_numero || '/CA1';
    delete from tabela_creditos_credores where tcc_ci = :p_numero || '/CO1';
    update compras set sit_codigo = 3 where com_numero = :p_compra;
    for select pro_codigo, icp_qtde from itenscom where com_numero = :p_compra into :produto, :qtde
    do
        update estoque set est_atual = coalesce(est_atual, 0) + :qtde where pro_codigo = :produto and loj_codigo = :p_loja;
)";

const char* const kPagarEquipe = R"(
    delete from contaspagar where pag_documento = :p_doc;
    if (not exists (select 1 from contaspagar where pag_documento = :p_doc)) then
    begin
        insert into contaspagar (pag_numero, loj_codigo, cen_codigo, cre_codigo, fpg_codigo, ban_conta, pag_documento,
            pag_valor, pag_situacao, pag_historico, pag_datamov, pag_datavenc, pag_total, pag_hora, pag_dataalteracao,
            usu_codigo, pag_tipodoc, pag_pendencia, ods_numero, pag_datacompetencia)
        values (gen_id(gen_numeropag, 1), :p_loja, :p_centro, :p_credor, :p_forma, nullif(:p_conta, ''), :p_doc,
            :p_valor, 'A', :p_historico, current_date, :p_vencimento, :p_valor, current_time, current_date,
            :p_usuario, :p_tipodoc, 'N', :p_compra, current_date);
        if (p_controle = 1) then
            update ordensservicos_voitensequipes set oiq_dtvenc1 = :p_vencimento, oiq_valorvenc1 = :p_valor,
                oiq_numdocpag1 = :p_doc where oiq_numero = :p_numero;
        else
            update ordensservicos_voitensequipes set oiq_dtvenc2 = :p_vencimento, oiq_valorvenc2 = :p_valor,
                oiq_numdocpag2 = :p_doc where oiq_numero = :p_numero;
    end
)";

QString bloco(const char* variaveis, const char* corpo)
{
    return QStringLiteral("execute block (%1) as %2 begin %3 end")
        .arg(QLatin1String(kParametros), QLatin1String(variaveis), QString::fromUtf8(corpo));
}

QString comando(int code)
{
    switch (code) {
    case 1: return bloco("", kPesagem);
    case 2:
        return bloco("declare variable sufixo varchar(4); declare variable produto varchar(14); "
                     "declare variable qtde numeric(15,2);",
                     kCancelarPesagem);
    case 3: return bloco("", "delete from contaspagar where pag_documento = :p_numero || '/TR1';");
    case 4: return bloco("", kPagarEquipe);
    default: return {};
    }
}

bool s_respostaPropria = true;
bool* s_resposta = &s_respostaPropria;

}  // namespace

bool executarGeracaoPagar(const TGerarProcFinanceiros& p, OperationEnvironment& env)
{
    BuiltStatement s(comando(p.IdProc));
    s.values = {{QStringLiteral("DOCUMENTO"), p.Pag_documento}, {QStringLiteral("NUMERO"), p.Pag_Numero},
                {QStringLiteral("LOJA"), p.Loj_Codigo},         {QStringLiteral("CENTRO"), p.Cen_Codigo},
                {QStringLiteral("CREDOR"), p.Cre_Codigo},       {QStringLiteral("FORMA"), p.Fpg_Codigo},
                {QStringLiteral("USUARIO"), p.Usu_Codigo},      {QStringLiteral("VALOR"), p.Pag_Valor.rounded(2)},
                {QStringLiteral("VENCIMENTO"), p.Pag_DataVenc}, {QStringLiteral("BEM"), p.Bem_Numero},
                {QStringLiteral("EVENTO"), p.Evc_Codigo},       {QStringLiteral("DVP"), p.Pcc_codigodvp},
                {QStringLiteral("CDP"), p.Pcc_codigocdp},       {QStringLiteral("TIPODOC"), p.Pag_TipoDoc},
                {QStringLiteral("CONTA"), p.Ban_Conta},         {QStringLiteral("HISTORICO"), p.Pag_Historico},
                {QStringLiteral("COMPRA"), p.Com_Numero},       {QStringLiteral("CONTROLE"), p.NumControle},
                {QStringLiteral("NF"), p.Pag_NotaFiscal}};
    OperationCatalogue uma;
    OperationDef def{.code = p.IdProc};
    if (s.sql.isEmpty())
        def.refusal = QStringLiteral("Geração de contas a pagar %1 inexistente.").arg(p.IdProc);
    else
        def.build = [s](const TGerarProcedimentosBD&, const OperationEnvironment&) { return s; };
    uma.add(std::move(def));
    TGerarProcedimentosBD frame;
    frame.IdProc = p.IdProc;
    return runOperation(uma, frame, env, kPoliticaGeracaoPagar);
}

bool TGerarProcFinanceirosDAO::ExecutarSql(const TGerarProcFinanceiros& GerarProcFinanceiros)
{
    return executarGeracaoPagar(GerarProcFinanceiros, operationEnvironment());
}

void setRespostaProcFinanceiros(bool* target)
{
    s_resposta = target ? target : &s_respostaPropria;
}

bool respostaProcFinanceiros()
{
    return *s_resposta;
}

bool ExecutarProcFinanceiros(const QString& Pag_documento, int Pag_Numero, int Loj_Codigo, int Cen_Codigo,
                             int Cre_Codigo, int Fpg_Codigo, int Usu_Codigo, Currency Pag_Valor, QDate Pag_DataVenc,
                             int Bem_Numero, int Evc_Codigo, const QString& Pcc_codigodvp, const QString& Pcc_codigocdp,
                             int IdProc, const QString& Pag_TipoDoc, const QString& Ban_Conta,
                             const QString& Pag_Historico, int Com_Numero, int NumControle,
                             const QString& Pag_NotaFiscal)
{
    TGerarProcFinanceiros p;
    p.Pag_documento = Pag_documento;
    p.Pag_Numero = Pag_Numero;
    p.Loj_Codigo = Loj_Codigo;
    p.Cen_Codigo = Cen_Codigo;
    p.Cre_Codigo = Cre_Codigo;
    p.Fpg_Codigo = Fpg_Codigo;
    p.Usu_Codigo = Usu_Codigo;
    p.Pag_Valor = Pag_Valor;
    p.Pag_DataVenc = Pag_DataVenc;
    p.Bem_Numero = Bem_Numero;
    p.Evc_Codigo = Evc_Codigo;
    p.Pcc_codigodvp = Pcc_codigodvp;
    p.Pcc_codigocdp = Pcc_codigocdp;
    p.IdProc = IdProc;
    p.Pag_TipoDoc = Pag_TipoDoc;
    p.Ban_Conta = Ban_Conta;
    p.Pag_Historico = Pag_Historico;
    p.Com_Numero = Com_Numero;
    p.NumControle = NumControle;
    p.Pag_NotaFiscal = Pag_NotaFiscal;
    *s_resposta = TGerarProcFinanceirosDAO::ExecutarSql(p);
    return *s_resposta;
}

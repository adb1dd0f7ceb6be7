#include "data/operations/sharedprocedures.h"

#include "core/dialogs.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/operations/operationrunner.h"

namespace {

// `procedimento` is one of the program's reversal procedures, never a caller's text.
void estornar(Transaction& tx, const char* procedimento, int Numero, const QString* Opcao)
{
    Statement q(tx, QStringLiteral("execute procedure %1(:NUMERO%2)")
                        .arg(QLatin1String(procedimento), Opcao ? QStringLiteral(", :OPCAO") : QString()));
    q.bind("NUMERO", Numero);
    if (Opcao)
        q.bind("OPCAO", *Opcao);
    q.execute();
}

}  // namespace

void Estornar_Estoque(Transaction& tx, int Numero, const QString& Opcao)
{
    estornar(tx, "estornar_estoque", Numero, &Opcao);
}

void Estornar_Estoque_insumos(Transaction& tx, int Numero, const QString& Opcao)
{
    estornar(tx, "estornar_estoque_almox", Numero, &Opcao);
}

void Estornar_Estoque_producao(Transaction& tx, int Numero, const QString& Opcao)
{
    estornar(tx, "estornar_estoque_producao", Numero, &Opcao);
}

void Estornar_Estoque_Externo(Transaction& tx, int Numero)
{
    estornar(tx, "estornar_estoque_externo", Numero, nullptr);
}

void GerarLogs(Transaction& tx, int usu_codigo, int log_noregistro, const QString& log_descricao,
               Currency log_qtde, Currency log_valor, const QString& log_doc, int log_operacao)
{
    Statement q(tx, QStringLiteral("execute procedure gerar_logs_v2(:usu_codigo, :log_noregistro, :log_descricao, "
                                   ":log_qtde, :log_valor, :log_doc, :log_operacao)"));
    q.bind("usu_codigo", usu_codigo);
    q.bind("log_noregistro", log_noregistro);
    q.bind("log_descricao", log_descricao);
    q.bind("log_qtde", log_qtde.rounded(2));
    q.bind("log_valor", log_valor.rounded(2));
    q.bind("log_doc", log_doc);
    q.bind("log_operacao", log_operacao);
    q.execute();
}

bool FReaderCarne(Transaction& tx, int iIDcli, int iIDdav, bool loj_perfil220, ResultSink& cdsCarn)
{
    try {
        Statement q(tx, QStringLiteral(
            "select r.rec_doc, r.rec_datavenc, r.rec_datalanc, r.rec_valor, r.rec_numero, r.rec_datapag, "
            "r.rec_observacoes, r.fun_codigo, c.cli_codigo, c.cli_nome, c.cli_endereco, c.cli_numero, c.cli_bairro, "
            "c.cli_cep, c.cli_cpf_cnpj, c.cli_uf, c.cli_fone, c.cli_identidade, c.cli_celular, c.cli_compl_endereco, "
            "m.mun_nome, f.fpg_carne, f.fpg_descricao "
            "from contasreceber r "
            "join clientes c on c.cli_codigo = r.cli_codigo "
            "left join municipios m on m.mun_codigo = c.mun_codigo "
            "join formaspag f on f.fpg_codigo = r.fpg_codigo "
            "where r.cli_codigo = :CLI and r.ven_numero = :VEN and f.fpg_carne = 'S' "
            "and (r.rec_situacao = 'A' or (:TODOS = 1 and r.rec_situacao = 'L')) "
            "order by r.rec_numero"));
        q.bind("CLI", iIDcli);
        q.bind("VEN", iIDdav);
        q.bind("TODOS", loj_perfil220 ? 1 : 0);
        q.execute();
        cdsCarn.clear();
        bool any = false;
        while (q.fetch()) {
            ResultSink::Record r;
            for (const char* name : {"CLI_CODIGO", "CLI_NOME", "CLI_ENDERECO", "CLI_NUMERO", "CLI_BAIRRO", "CLI_CEP",
                                     "CLI_FONE", "CLI_CPF_CNPJ", "CLI_UF", "MUN_NOME", "REC_DATAVENC", "REC_DATALANC",
                                     "REC_DOC", "REC_NUMERO", "CLI_IDENTIDADE", "CLI_CELULAR", "REC_DATAPAG",
                                     "CLI_COMPL_ENDERECO", "FUN_CODIGO", "FPG_CARNE", "FPG_DESCRICAO"})
                r.append({QLatin1String(name), q.value(name)});
            r.append({QStringLiteral("REC_OBS"), q.value("REC_OBSERVACOES")});
            r.append({QStringLiteral("REC_VALOR"), q.value("REC_VALOR")});
            r.append({QStringLiteral("REC_VALORSEMJUROS"), q.value("REC_VALOR")});
            r.append({QStringLiteral("VEN_NUMERO"), iIDdav});
            cdsCarn.append(r);
            any = true;
        }
        return any;
    } catch (const DbError& e) {
        MostraMensagem(QStringLiteral("Erro: ") + e.message(), MsgKind::Informacao);
        return false;
    }
}

bool qrInfoCanR(Transaction& tx, int loj_codigo, Currency loj_NoDias)
{
    Statement q(tx, QStringLiteral("select first 1 res_data from reservas where loj_codigo = :loj_codigo "
                                   "and sit_codigo = 1 and res_data <= current_date - cast(:loj_NoDias as integer)"));
    q.bind("loj_codigo", loj_codigo);
    q.bind("loj_NoDias", int(loj_NoDias.toScaled(0)));
    q.execute();
    return q.fetch();
}

QList<ValorMensal> qrCons_ValorLimiteMensal(Transaction& tx, int cli_codigo, int loj_codigo)
{
    Statement q(tx, QStringLiteral(
        "select extract(year from rec_datavenc) as ano, extract(month from rec_datavenc) as mes, "
        "coalesce(sum(rec_valorpago), 0) as valormensal from contasreceber "
        "where cli_codigo = :CLI_CODIGO and rec_situacao = 'A' and loj_codigo = :LOJ_CODIGO "
        "group by 1, 2 order by 3 desc"));
    q.bind("CLI_CODIGO", cli_codigo);
    q.bind("LOJ_CODIGO", loj_codigo);
    q.execute();
    QList<ValorMensal> out;
    while (q.fetch())
        out.append({q.asInt("ANO"), q.asInt("MES"), q.asCurrency("VALORMENSAL")});
    return out;
}

bool qrInfoEncp(Transaction& tx, int ECP_ANOMES, int LOJ_CODIGO)
{
    Statement q(tx, QStringLiteral("select ecp_anomes, loj_codigo from encerrar_periodos "
                                   "where ecp_anomes = :ECP_ANOMES and loj_codigo = :LOJ_CODIGO"));
    q.bind("ECP_ANOMES", ECP_ANOMES);
    q.bind("LOJ_CODIGO", LOJ_CODIGO);
    q.execute();
    return q.fetch();
}

QList<EstoquePorCodigo> qr4Prod(Transaction& tx)
{
    Statement q(tx, QStringLiteral("select p.pro_codigocontabil as codigo, coalesce(sum(e.est_atual), 0) as qtd "
                                   "from produtos p join estoque e on e.pro_codigo = p.pro_codigo "
                                   "group by 1 order by 1"));
    q.execute();
    QList<EstoquePorCodigo> out;
    while (q.fetch())
        out.append({q.asInt("CODIGO"), q.asCurrency("QTD")});
    return out;
}

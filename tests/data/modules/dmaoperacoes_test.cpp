// The operations as a form runs them after start-up and login: through Tdma, on dmCon's
// connection, with the logged user's rights and Tdma's datasets.
#include "core/inifile.h"
#include "data/dataset/dataset.h"
#include "data/dataset/field.h"
#include "data/dataset/register.h"
#include "data/dmcon.h"
#include "data/modules/carnedatasets.h"
#include "data/modules/dma.h"
#include "data/modules/operationdatasets.h"
#include "data/fb/dberror.h"
#include "data/operations/operationrunner.h"
#include "data/operations/payablesgeneration.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/recordingsystemmessages.h"

#include "data/operations/payablesgeneration.h"

#include <gtest/gtest.h>

namespace {

class TdmaOperacoes : public ::testing::Test {
protected:
    TdmaOperacoes()
    {
        markEveryStep(db.root());  // the start's upgrade then has nothing to send
        IniFile ini(TdmCon::arquivoEndereco());
        ini.writeString(QStringLiteral("BD"), QStringLiteral("CAMINHO"), db.path());
        EXPECT_TRUE(ini.save());
        con = std::make_unique<TdmCon>();
        EXPECT_TRUE(con->lConectado());
        exec(con->sqlCon(), {QStringLiteral("insert into lojas (loj_codigo, loj_nome, loj_nomeabr) values (1, 'MATRIZ', 'MTZ')"),
                             QStringLiteral("insert into lojas (loj_codigo, loj_nome, loj_nomeabr) values (2, 'FILIAL', 'FIL')"),
                             QStringLiteral("insert into usuarios (usu_codigo, usu_nome) values (7, 'CAIXA')")});
        // The login's result: user 7 at store 1.
        dma.sessao().usuario = 7;
        dma.sessao().loja = 1;
    }
    void perfis(const QString& usuPerfis) { dma.sessao().user[QStringLiteral("USU_PERFIS")] = usuPerfis; }
    QString one(const QString& sql) { return value(con->sqlCon(), sql); }

    TestDb db{upgradedTemplate()};
    RecordingSystemMessages messages;
    RecordingDialogs dialogs;
    std::unique_ptr<TdmCon> con;
    Tdma dma;
};

}  // namespace

TEST_F(TdmaOperacoes, AWholeStockMoveNeedsTheLoggedUsersRight8)
{
    exec(con->sqlCon(), {QStringLiteral("insert into produtos (pro_codigo) values ('P1')"),
                         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 1, 3)")});
    TGerarProcedimentosBD p;
    p.IdProc = 138;
    p.Transacionar = true;
    p.IdLoja1 = 1;
    p.IdLoja2 = 2;
    p.IdUsuario = 7;
    p.Data1 = QDate(2026, 3, 10);

    perfis(QStringLiteral("SSSSSSSNSS"));
    EXPECT_FALSE(TGerarProcedimentosBDDAO::ExecutarSql(p));
    EXPECT_EQ(dma.operacoes().MensagemErroBD, QStringLiteral("Usuário sem acesso!"));
    EXPECT_EQ(one(QStringLiteral("select count(*) from transferencias")), QStringLiteral("0"));

    perfis(QStringLiteral("NNNNNNNS"));
    EXPECT_TRUE(TGerarProcedimentosBDDAO::ExecutarSql(p)) << dma.operacoes().MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select count(*) from transferencias")), QStringLiteral("1"));
}

TEST_F(TdmaOperacoes, PendingItemsFillTdmasDatasetInTheProgramWideTransaction)
{
    exec(con->sqlCon(), {QStringLiteral("insert into solicitacoes (sol_numero, loj_codigoo, loj_codigod, sit_codigo, sol_data, sol_hora, sol_obs_origem) "
                                        "values (11, 2, 1, 1, '2026-03-01', '10:30:00', 'URGENTE')")});
    con->conexao().startTransaction();
    TGerarProcedimentosBD p;
    p.IdProc = 142;
    p.IdLoja1 = 1;
    p.IdUsuario = 7;
    ASSERT_TRUE(TGerarProcedimentosBDDAO::ExecutarSql(p)) << dma.operacoes().MensagemErroBD.toStdString();
    EXPECT_TRUE(con->conexao().inTransaction());
    EXPECT_EQ(&dma.operacoes().CodigoRetorno(), &CodigoRetorno());  // the program-wide one

    Dataset& pndc = dma.cdsPndc();
    ASSERT_TRUE(pndc.active());
    ASSERT_EQ(pndc.recordCount(), 1);
    pndc.first();
    EXPECT_EQ(pndc.fieldByName(QStringLiteral("PED_NUMERO")).value().toInt(), 11);
    EXPECT_EQ(pndc.fieldByName(QStringLiteral("PED_OBS")).value().toString(), QStringLiteral("URGENTE"));
}

namespace {

QStringList linhas(Dataset& ds, const QStringList& campos)
{
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next()) {
        QStringList valores;
        for (const QString& c : campos)
            valores << ds.fieldByName(c).asString();
        out << valores.join(QLatin1Char('|'));
    }
    return out;
}

}  // namespace

TEST_F(TdmaOperacoes, BookletAndContractDatasetsReadTheSalesTitles)
{
    exec(con->sqlCon(),
         {QStringLiteral("insert into municipios (mun_codigo, mun_nome) values (1, 'FORTALEZA')"),
          QStringLiteral("insert into municipios (mun_codigo, mun_nome) values (2, 'SOBRAL')"),
          QStringLiteral("update lojas set mun_codigo = 2 where loj_codigo = 1"),
          QStringLiteral("insert into clientes (cli_codigo, cli_nome, mun_codigo) values (1, 'JOSÉ DA SILVA', 1)"),
          QStringLiteral("insert into funcionarios (fun_codigo, fun_apelido) values (3, 'ANA')"),
          QStringLiteral("insert into formaspag (fpg_codigo, fpg_descricao, fpg_carne) values (1, 'DINHEIRO', 'N')"),
          QStringLiteral("insert into formaspag (fpg_codigo, fpg_descricao, fpg_carne) values (2, 'CARNÊ', 'S')"),
          QStringLiteral("insert into contasreceber (rec_numero, loj_codigo, cli_codigo, ven_numero, fpg_codigo, fun_codigo, rec_doc, "
                         "rec_valor, rec_situacao, rec_datavenc) values (1, 1, 1, 500, 2, 3, '500-1.2/2', 30, 'A', '2026-05-10')"),
          QStringLiteral("insert into contasreceber (rec_numero, loj_codigo, cli_codigo, ven_numero, fpg_codigo, fun_codigo, rec_doc, "
                         "rec_valor, rec_situacao, rec_datavenc) values (2, 1, 1, 500, 2, 3, '500-1.1/2', 30, 'A', '2026-04-10')"),
          QStringLiteral("insert into contasreceber (rec_numero, loj_codigo, cli_codigo, ven_numero, fpg_codigo, fun_codigo, rec_doc, "
                         "rec_valor, rec_situacao, rec_datavenc) values (3, 1, 1, 500, 1, 3, '500-2.1/1', 15.5, 'L', '2026-03-10')"),
          QStringLiteral("insert into contasreceber (rec_numero, loj_codigo, cli_codigo, ven_numero, fpg_codigo, rec_doc, rec_valor, "
                         "rec_situacao, rec_datavenc) values (4, 1, 1, 501, 2, '501-1.1/1', 99, 'A', '2026-03-10')")});
    CarneContratoDatasets& d = dma.carneContrato();

    EXPECT_EQ(d.abreCarne(1, 500).objectName(), QStringLiteral("cdsCarne"));
    EXPECT_EQ(linhas(d.cdsCarne(), {QStringLiteral("REC_DOC"), QStringLiteral("REC_VALOR")}),
              QStringList({QStringLiteral("500-1.1/2|30"), QStringLiteral("500-1.2/2|30")}))
        << "booklet forms only, by due date";
    EXPECT_EQ(linhas(d.abreContr(1, 500), {QStringLiteral("REC_DOC")}),
              QStringList({QStringLiteral("500-2.1/1"), QStringLiteral("500-1.1/2"), QStringLiteral("500-1.2/2")}));
    EXPECT_EQ(linhas(d.abreContr02(500), {QStringLiteral("REC_DOC"), QStringLiteral("FPG_DESCRICAO")}),
              QStringList({QStringLiteral("500-2.1/1|DINHEIRO"), QStringLiteral("500-1.1/2|CARNÊ"),
                           QStringLiteral("500-1.2/2|CARNÊ")}));
    EXPECT_EQ(linhas(d.abreCarn02(500), {QStringLiteral("REC_DOC"), QStringLiteral("FUN_APELIDO"), QStringLiteral("CLI_NOME"),
                                         QStringLiteral("CLI_CIDADE"), QStringLiteral("LOJ_NOMEABR"), QStringLiteral("LOJ_CIDADE"),
                                         QStringLiteral("FPG_DESCRICAO")}),
              QStringList({QStringLiteral("500-2.1/1|ANA|JOSÉ DA SILVA|FORTALEZA|MTZ|SOBRAL|DINHEIRO"),
                           QStringLiteral("500-1.1/2|ANA|JOSÉ DA SILVA|FORTALEZA|MTZ|SOBRAL|CARNÊ"),
                           QStringLiteral("500-1.2/2|ANA|JOSÉ DA SILVA|FORTALEZA|MTZ|SOBRAL|CARNÊ")}));
    EXPECT_EQ(linhas(d.abreCarn02(501), {QStringLiteral("REC_DOC")}), QStringList{QStringLiteral("501-1.1/1")})
        << "reopened for another sale";

    ASSERT_TRUE(dma.FReaderCarne(1, 500));
    EXPECT_EQ(linhas(dma.cdsCarn(), {QStringLiteral("REC_DOC"), QStringLiteral("REC_VALORSEMJUROS"), QStringLiteral("MUN_NOME"),
                                     QStringLiteral("VEN_NUMERO")}),
              QStringList({QStringLiteral("500-1.2/2|30|FORTALEZA|500"), QStringLiteral("500-1.1/2|30|FORTALEZA|500")}))
        << "the reader keeps the title order";
}

TEST_F(TdmaOperacoes, ChartTableAndEveryDatasetOfTheModuleReportARefusedChangeAlike)
{
    Dataset& graf = dma.cdsGraf();
    DatasetResultSink sink(graf);
    sink.clear();
    sink.append({{QStringLiteral("A"), QStringLiteral("JANEIRO")}, {QStringLiteral("C"), QVariant::fromValue(Currency(1234))}});
    EXPECT_EQ(linhas(graf, {QStringLiteral("A"), QStringLiteral("C")}), QStringList{QStringLiteral("JANEIRO|1234")});
    EXPECT_EQ(graf.fieldByName(QStringLiteral("C")).displayFormat(), QStringLiteral("###,##0.00"));

    QList<Dataset*> todos = {&dma.cdsMpri(), &dma.cdsPndc(), &dma.cdsCarn(), &dma.cdsGraf(), &dma.cache(QStringLiteral("cdsLoja")),
                             &dma.lista(QStringLiteral("cdsAdmc")), &dma.carneContrato().cdsContr02()};
    for (Dataset* ds : todos) {
        SCOPED_TRACE(ds->objectName().toStdString());
        ASSERT_TRUE(bool(ds->onReconcileError));
        ds->onReconcileError(*ds, QStringLiteral("violation of PRIMARY or UNIQUE KEY"));
    }
    EXPECT_EQ(dialogs.messageTexts().size(), todos.size());
    EXPECT_EQ(dialogs.messageTexts().value(0),
              QStringLiteral("Um erro ocorreu ao tentar gravar o registro!!!\rMensagem Original violation of PRIMARY or UNIQUE KEY"));
}

TEST_F(TdmaOperacoes, DashboardReadsTheLoggedSession)
{
    dma.sessao().dataServidor = QDate(2026, 3, 31);
    dma.sessao().store[QStringLiteral("LOJ_CNPJ")] = QStringLiteral("12345678000195");
    dma.sessao().params[QStringLiteral("loj_perfil103")] = QStringLiteral("S");
    dma.sessao().params[QStringLiteral("loj_perfil324valor")] = QVariant::fromValue(Currency(2));
    dma.sessao().params[QStringLiteral("loj_perfil355valor")] = QVariant::fromValue(Currency(-5));
    dma.setCnpjFornecedor(QStringLiteral("99888777000166"));
    const DadosPainel d = dma.operacoes().painelAtual();
    EXPECT_EQ(d.DataServidor, QDate(2026, 3, 31));
    EXPECT_EQ(d.cnpjLojaLogada, QStringLiteral("12345678000195"));
    EXPECT_EQ(d.cnpjFornecedor, QStringLiteral("99888777000166"));
    EXPECT_EQ(d.perfil324, std::optional<Currency>(Currency(2)));
    EXPECT_EQ(d.loj_perfil103, QStringLiteral("S"));
    EXPECT_EQ(d.MetaVendaUnidades, Currency()) << "a goal not above zero counts as none";
}

TEST_F(TdmaOperacoes, ReversalsAndTheLogRunInTheProgramWideTransaction)
{
    exec(con->sqlCon(), {QStringLiteral("insert into produtos (pro_codigo) values ('P1')"),
                         QStringLiteral("insert into acertos (ace_numero, loj_codigo, sit_codigo) values (12, 1, 1)"),
                         QStringLiteral("insert into itensace (ace_numero, iac_numero, pro_codigo, iac_qtde, iac_tipoace) "
                                        "values (12, 1, 'P1', 4, 'E')"),
                         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 1, 10)")});
    const QString stock = QStringLiteral("select cast(est_atual as integer) from estoque where loj_codigo = 1");

    con->conexao().startTransaction();
    dma.Estornar_Estoque(12, QStringLiteral("A"));
    dma.GerarLogs(7, 12, QStringLiteral("ACERTO CANCELADO"), Currency(4), Currency(), QStringLiteral("12"), 3);
    con->conexao().rollback();
    EXPECT_EQ(one(stock), QStringLiteral("10")) << "undone with the form's transaction";
    EXPECT_EQ(one(QStringLiteral("select count(*) from logs")), QStringLiteral("0"));

    dma.Estornar_Estoque(12, QStringLiteral("A"));  // no transaction open: commits on its own
    EXPECT_EQ(one(stock), QStringLiteral("6"));
    EXPECT_THROW(dma.Estornar_Estoque_insumos(12, QStringLiteral("Z")), DbError);
    EXPECT_NO_THROW(dma.Estornar_Estoque_producao(99, QStringLiteral("E")));
    EXPECT_NO_THROW(dma.Estornar_Estoque_Externo(99));
}

TEST_F(TdmaOperacoes, StatementsFillTheCurrentAccountAndVehicleDatasetsWhileTheirModulesLive)
{
    exec(con->sqlCon(), {QStringLiteral("insert into formaspag (fpg_codigo, fpg_descricao) values (1, 'DINHEIRO')"),
                         QStringLiteral("insert into ccc (ccc_numero, cli_codigo, loj_codigo, fpg_codigo, ven_numero, ccc_data, ccc_historico, "
                                        "ccc_valor, ccc_tipo, ccc_tipodoc) values (5, 1, 1, 1, 0, '2026-03-02', 'VENDA', 1234.5, 'D', 'R')"),
                         QStringLiteral("insert into ccveiculos (ccv_numero, vei_placa, loj_codigo, cli_codigo, fpg_codigo, ccv_data, ccv_tipo, "
                                        "ccv_valor, ccv_historico) values (8, 'ABC1D23', 2, 1, 1, '2026-03-03', 'C', 10, 'FRETE')")});
    TGerarProcedimentosBD p;
    p.IdCliente = 1;
    p.IDPlaca = QStringLiteral("ABC1D23");
    p.Data1 = QDate(2026, 3, 1);
    p.Data2 = QDate(2026, 3, 31);
    {
        OperationResultDataset cccl(QStringLiteral("cdsPesqCccl"), defineCdsPesqCccl);
        OperationResultDataset ccve(QStringLiteral("cdsPesqCcve"), defineCdsPesqCcve);
        for (const int code : {147, 166}) {
            p.IdProc = code;
            ASSERT_TRUE(TGerarProcedimentosBDDAO::ExecutarSql(p)) << dma.operacoes().MensagemErroBD.toStdString();
        }
        EXPECT_EQ(linhas(cccl.dataset(), {QStringLiteral("CCC_NUMERO"), QStringLiteral("VEN_NUMERO"), QStringLiteral("LOJ_NOMEABR"),
                                          QStringLiteral("CCC_HISTORICO"), QStringLiteral("CCC_TIPO"), QStringLiteral("CCC_VALOR")}),
                  QStringList({QStringLiteral("-1|||SALDO ANTERIOR|C|0"), QStringLiteral("5||MTZ|VENDA|D|1234,5"),
                               QStringLiteral("900000000||MTZ|SALDO FINAL|D|1234,5")}));
        EXPECT_EQ(linhas(ccve.dataset(), {QStringLiteral("CCV_NUMERO"), QStringLiteral("LOJ_NOMEABR"), QStringLiteral("CCV_VALOR")}),
                  QStringList({QStringLiteral("-1||0"), QStringLiteral("8|FIL|10"), QStringLiteral("900000000|FIL|10")}));
        cccl.dataset().last();
        EXPECT_EQ(cccl.dataset().fieldByName(QStringLiteral("CCC_VALOR")).displayText(), QStringLiteral("1.234,50"));
    }
    // Once the module is gone the executor falls back to its own table.
    p.IdProc = 147;
    ASSERT_TRUE(TGerarProcedimentosBDDAO::ExecutarSql(p));
    EXPECT_EQ(dma.operacoes().table(QStringLiteral("cdsPesqCccl")).rows().size(), 3);
}

TEST_F(TdmaOperacoes, PayablesGenerationAnswersInTdmasResponse)
{
    dma.lResposta = true;
    // A code outside 1 to 4 is refused before the database; the answer still reaches Tdma.
    EXPECT_FALSE(ExecutarProcFinanceiros(QStringLiteral("PES-1"), 1, 1, 0, 0, 0, 7, Currency(10), QDate(2025, 3, 10),
                                         0, 0, QString(), QString(), 9, QStringLiteral("P"), QString(), QString(), 0, 0,
                                         QString()));
    EXPECT_FALSE(dma.lResposta);
}

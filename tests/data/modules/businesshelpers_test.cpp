// The shared business helpers against a real database: the rows each writes, and what a failure
// leaves behind and says.
#include "core/paths.h"
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/modules/businesshelpers.h"
#include "data/modules/loginsession.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class BusinessHelpers : public ::testing::Test {
protected:
    BusinessHelpers()
    {
        exec(db.attachment(), {
            "insert into produtos (pro_codigo, pro_descricao) values ('P1', 'PRINCIPAL')",
            "insert into produtos (pro_codigo, pro_descricao) values ('S1', 'SIMILAR')",
            "insert into produtos (pro_codigo, pro_descricao) values ('X1', 'SOZINHO')",
            "insert into prod_similares (pro_codigo, prs_codigo) values ('P1', 'S1')",
            "insert into estoque (pro_codigo, loj_codigo, pro_preco1) values ('S1', 1, 5)",
            "insert into estoque (pro_codigo, loj_codigo, pro_preco1) values ('S1', 2, 5)",
            "insert into estoque (pro_codigo, loj_codigo, pro_preco1) values ('X1', 1, 5)",
            "insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (1, 306, 'N')",
            "insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (2, 306, 'S')",
        });
        sessao.usuario = 7;
        sessao.user[QStringLiteral("USU_PERFIS")] = QString(400, QLatin1Char('S'));
    }

    QString um(const QString& sql) { return value(db.attachment(), sql); }

    TestDb db{upgradedTemplate()};
    SqlConnection con{db.attachment()};
    RecordingDialogs dialogs;
    LoginSession sessao;
};

TEST_F(BusinessHelpers, SimilarProductsTakeThePricesInStoresWithParameter306N)
{
    PrecosEstoque p;
    p.preco = {Currency(10), Currency(11), Currency(12), Currency(13)};
    p.precoPromocional = {Currency(9), Currency(8), Currency(7), Currency(6)};
    p.desconto = {Currency(1), Currency(2)};
    p.inicioPromocao = QDate(1899, 12, 30);
    p.fimPromocao = QDate(2026, 5, 1);
    ASSERT_TRUE(AtualizaPrecosEstoque(con, QStringLiteral("P1"), p));
    EXPECT_EQ(rows(db.attachment(), "select pro_codigo, loj_codigo, pro_preco1, pro_preco4, pro_precop4, pro_desconto2, "
                                    "est_dtinipromocao, est_dtfinpromocao from estoque order by pro_codigo, loj_codigo"),
              (QStringList{"S1|1|10.0000|13.0000|6.0000|2.00|null|2026-05-01", "S1|2|5.0000|null|null|null|null|null",
                           "X1|1|5.0000|null|null|null|null|null"}));
    ASSERT_TRUE(AtualizaPrecosCompraProduto(con, QStringLiteral("P1"), Currency(3), Currency(4), Currency(5), Currency(6)));
    EXPECT_EQ(rows(db.attachment(), "select pro_codigo, pro_prccompra, pro_prccomprafiscal, pro_custofiscal, pro_prccusto "
                                    "from produtos order by pro_codigo"),
              (QStringList{"P1|null|null|null|null", "S1|3.0000|4.0000|5.0000|6.0000", "X1|null|null|null|null"}));
    // A product without similar products changes nothing.
    ASSERT_TRUE(AtualizaPrecosCompraProduto(con, QStringLiteral("X1"), Currency(1), Currency(1), Currency(1), Currency(1)));
    EXPECT_EQ(um("select pro_prccompra from produtos where pro_codigo = 'X1'"), QStringLiteral("null"));
}

TEST_F(BusinessHelpers, FailuresComeBackAsTheFlagAndTheDatabaseMessage)
{
    MovimentoCaixa m;
    m.numero = 1;
    m.loja = 1;
    m.historico = QStringLiteral("SANGRIA");
    m.valorPago = Currency(25);
    ASSERT_TRUE(InsereMovimentoCaixa(con, m));
    EXPECT_EQ(um("select cxa_historico || '|' || cxa_valorpago || '|' || cxa_juros || '|' || "
                 "trim(iif(cxa_data = current_date, 'hoje', 'antes')) from caixas"),
              QStringLiteral("SANGRIA|25.00|0.00|hoje"));
    const ResultadoBD repetido = InsereMovimentoCaixa(con, m);  // the same number again
    EXPECT_FALSE(repetido.ok);
    EXPECT_TRUE(repetido.erro.contains(QStringLiteral("PRIMARY"), Qt::CaseInsensitive)) << repetido.erro.toStdString();
    EXPECT_EQ(um("select count(*) from caixas"), QStringLiteral("1"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(BusinessHelpers, BulkSettlementChecksTheRightAndLogs)
{
    exec(db.attachment(), {
        "insert into contasreceber (rec_numero, loj_codigo, fpg_codigo, rec_situacao, rec_datavenc, rec_datalanc) "
        "values (1, 1, 3, 'A', '2026-02-10', '2026-01-01')",
        "insert into contasreceber (rec_numero, loj_codigo, fpg_codigo, rec_situacao, rec_datavenc, rec_datalanc) "
        "values (2, 1, 3, 'A', '2026-03-10', '2026-01-01')",
        "insert into contasreceber (rec_numero, loj_codigo, fpg_codigo, rec_situacao, rec_datavenc, rec_datalanc) "
        "values (3, 1, 4, 'A', '2026-02-10', '2026-01-01')",
    });
    LoginSession semDireito = sessao;
    semDireito.user[QStringLiteral("USU_PERFIS")] = QString(400, QLatin1Char('N'));
    EXPECT_EQ(LiquidaReceberPeriodo(con, semDireito, "1", "3", QDate(2026, 2, 1), QDate(2026, 2, 28), QDate(2026, 3, 1), "V"), -1);
    EXPECT_EQ(LiquidaReceberPeriodo(con, sessao, "1", "3X", QDate(2026, 2, 1), QDate(2026, 2, 28), QDate(2026, 3, 1), "V"), -1);
    EXPECT_EQ(LiquidaReceberPeriodo(con, sessao, "1", "3", QDate(2026, 2, 1), QDate(2026, 2, 28), QDate(2026, 3, 1), "V"), 1);
    EXPECT_EQ(rows(db.attachment(), "select rec_numero, rec_situacao, rec_datapag, usu_codigo, rec_diasatraso "
                                    "from contasreceber order by rec_numero"),
              (QStringList{"1|L|2026-03-01T00:00:00.000|7|0", "2|A|null|null|null", "3|A|null|null|null"}));
    EXPECT_EQ(um("select log_operacao || '|' || log_qtde || '|' || log_descricao from logs"),
              QStringLiteral("4|1.00|LIQUIDAÇÃO DE RECEBER EM LOTE - LOJA 1 - FORMA 3 - 01/02/2026 A 28/02/2026"));
    // By launch date: both titles of form 3 were launched in January.
    EXPECT_EQ(LiquidaReceberPeriodo(con, sessao, "1", "3", QDate(2026, 1, 1), QDate(2026, 1, 31), QDate(2026, 3, 1), "L"), 1);
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList{"USUÁRIO sem acesso", "Código da forma de pagamento deve ser um número inteiro!!!"}));
}

TEST_F(BusinessHelpers, BulkSettlementRollsBackWithTheMessageWhenTheLogFails)
{
    exec(db.attachment(), {"insert into contasreceber (rec_numero, loj_codigo, fpg_codigo, rec_situacao, rec_datavenc) "
                           "values (1, 1, 3, 'A', '2026-02-10')",
                           "alter table logs add constraint logs_recusa check (log_operacao <> 4)"});
    EXPECT_EQ(LiquidaReceberPeriodo(con, sessao, "1", "3", QDate(2026, 2, 1), QDate(2026, 2, 28), QDate(2026, 3, 1), "V"), -1);
    EXPECT_EQ(um("select rec_situacao from contasreceber"), QStringLiteral("A"));
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.lastMessage().startsWith(QStringLiteral("ATENÇÃO: Transação cancelada.")));
    EXPECT_TRUE(dialogs.lastMessage().contains(QStringLiteral("LOGS_RECUSA"))) << dialogs.lastMessage().toStdString();
}

TEST_F(BusinessHelpers, CommissionPostingWithAndWithoutCostCentre)
{
    ASSERT_TRUE(GerarItensCentroCustos(con, 7, "5", "0", "1", "9", "COMISSAO", "15/03/2026", Currency::fromRaw(123400)));
    ASSERT_TRUE(GerarItensCentroCustos(con, 7, "5", "2", "1", "9", "COMISSAO", "15/03/2026", Currency(10)));
    EXPECT_EQ(rows(db.attachment(), "select fun_codigo, cen_codigo, ccf_valor, ccf_tipo, ccf_tesouraria, fpg_codigo, "
                                    "ccf_data, usu_codigo, iif(ccf_documento = 'F' || ccf_numero, 'ok', ccf_documento) "
                                    "from ccf order by ccf_numero"),
              (QStringList{"5|null|12.34|C|N|1|2026-03-15|7|ok", "5|2|10.00|C|N|1|2026-03-15|7|ok"}));
    EXPECT_EQ(rows(db.attachment(), "select cen_codigo, itc_valor, itc_numlote, iif(itc_documento = 'F' || itc_numero, "
                                    "'ok', itc_documento) from itenscen"),
              QStringList{"2|10.00|9|ok"});
    EXPECT_FALSE(GerarItensCentroCustos(con, 7, "5", "2X", "1", "9", "COMISSAO", "15/03/2026", Currency(10)));
    EXPECT_EQ(um("select count(*) from ccf"), QStringLiteral("2"));
}

TEST_F(BusinessHelpers, CommissionPostingRollsBackBothRowsOnFailure)
{
    exec(db.attachment(), {"alter table itenscen add constraint itenscen_recusa check (itc_valor < 5)"});
    EXPECT_FALSE(GerarItensCentroCustos(con, 7, "5", "2", "1", "9", "COMISSAO", "15/03/2026", Currency(10)));
    EXPECT_EQ(um("select count(*) from ccf"), QStringLiteral("0"));
    EXPECT_TRUE(dialogs.lastMessage().startsWith(QStringLiteral("ATENÇÃO: transações não efetivadas no banco de dados.")));
}

TEST_F(BusinessHelpers, InputCopyAndClosedPeriod)
{
    exec(db.attachment(), {"insert into insumos (ins_codigo, ins_descricao) values (3, 'FARINHA')",
                           "insert into lojas (loj_codigo, loj_nome) values (1, 'MATRIZ')",
                           "insert into usuarios (usu_codigo, usu_nome) values (7, 'CAIXA')",
                           "insert into encerrar_periodos (ecp_numero, loj_codigo, ecp_anomes, ecp_modulo, usu_codigo) "
                           "values (1, 1, 202602, 1, 7)"});
    const int novo = DuplicaInsumo(con, 3, 7);
    EXPECT_GT(novo, 0);
    EXPECT_EQ(um(QStringLiteral("select ins_descricao || '|' || usu_codigo from insumos where ins_codigo = %1").arg(novo)),
              QStringLiteral("FARINHA|7"));
    EXPECT_EQ(DuplicaInsumo(con, 99, 7), 0);
    EXPECT_FALSE(PeriodoEncerrado(con, 1, 202603));
    EXPECT_TRUE(PeriodoEncerrado(con, 1, 202602));
    ASSERT_EQ(dialogs.messageTexts().size(), 2);
    EXPECT_TRUE(dialogs.messageTexts()[0].contains(QStringLiteral("Insumo não cadastrado")));
    EXPECT_EQ(dialogs.messageTexts()[1], QStringLiteral("Período Já Encerrardo"));
}

TEST_F(BusinessHelpers, PrintConfirmationNeverStopsButLogsItsFailure)
{
    ConfirmaImpressao(con, QStringLiteral("Z"), 10);  // a kind the procedure refuses
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    QDir logs(Paths::logsFolder());
    const QStringList arquivos = logs.entryList({QStringLiteral("ConfirmaImpressao_*.log")});
    ASSERT_EQ(arquivos.size(), 1);
    QFile f(logs.filePath(arquivos.first()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("Z 10: ")) && texto.contains(QStringLiteral("Tipo de impressão desconhecido")))
        << texto.toStdString();
}

TEST_F(BusinessHelpers, LotCheckNamesEveryItemWithoutItsLot)
{
    Dataset itens(QStringLiteral("cdsItco"));
    itens.addField(QStringLiteral("PRO_CODIGO"), FieldType::String, 14);
    itens.addField(QStringLiteral("PRO_DESCRICAO"), FieldType::String, 60);
    itens.addField(QStringLiteral("PRO_NS"), FieldType::String, 1);
    itens.addField(QStringLiteral("LOT_NUMERO"), FieldType::String, 20);
    itens.createDataSet();
    Dataset lotes(QStringLiteral("cdsLote"));
    lotes.addField(QStringLiteral("PRO_CODIGO"), FieldType::String, 14);
    lotes.addField(QStringLiteral("LOT_NUMERO"), FieldType::String, 20);
    lotes.createDataSet();
    struct Item {
        const char* codigo;
        const char* descricao;
        const char* ns;
        const char* lote;
    };
    for (const Item& i : {Item{"A", "COM LOTE NA LISTA", "L", nullptr}, Item{"B", "SEM LOTE", "L", nullptr},
                          Item{"C", "NAO CONTROLA", "N", nullptr}, Item{"D", "LOTE NO ITEM", "L", "7"},
                          Item{"E", "OUTRO SEM LOTE", "L", nullptr}}) {
        itens.append();
        itens.fieldByName(QStringLiteral("PRO_CODIGO")).setValue(QString::fromLatin1(i.codigo));
        itens.fieldByName(QStringLiteral("PRO_DESCRICAO")).setValue(QString::fromLatin1(i.descricao));
        itens.fieldByName(QStringLiteral("PRO_NS")).setValue(QString::fromLatin1(i.ns));
        if (i.lote)
            itens.fieldByName(QStringLiteral("LOT_NUMERO")).setValue(QString::fromLatin1(i.lote));
        itens.post();
    }
    lotes.append();
    lotes.fieldByName(QStringLiteral("PRO_CODIGO")).setValue(QStringLiteral("A"));
    lotes.post();
    EXPECT_FALSE(VerificaLotesItensCompra(itens, lotes));
    EXPECT_EQ(dialogs.messageTexts(), (QStringList{"Lote não informado no produto: SEM LOTE",
                                                   "Lote não informado no produto: OUTRO SEM LOTE"}));
    EXPECT_FALSE(itens.controlsDisabled());
}

}  // namespace

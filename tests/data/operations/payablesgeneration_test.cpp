// Payables of weighing entries and of service-order team members.
#include "operationstesting.h"

#include "data/fb/transaction.h"
#include "data/operations/payablesgeneration.h"

namespace {

TGerarProcFinanceiros pesagem(const char* documento, int controle)
{
    TGerarProcFinanceiros p;
    p.IdProc = 1;
    p.Pag_documento = QString::fromLatin1(documento);
    p.Pag_Numero = 12;
    p.Loj_Codigo = 2;
    p.Cen_Codigo = 4;
    p.Cre_Codigo = 6;
    p.Fpg_Codigo = 5;
    p.Usu_Codigo = 7;
    p.Pag_Valor = *Currency::parse(QStringLiteral("250.555"));
    p.Pag_DataVenc = QDate(2026, 7, 1);
    p.Pag_TipoDoc = QStringLiteral("N");
    p.Pag_Historico = QStringLiteral("REF. PESAGEM DE COMPRA NUM-12 D'OESTE");
    p.NumControle = controle;
    p.Pag_NotaFiscal = QStringLiteral("5544");
    return p;
}

}  // namespace

TEST_F(OperationsTest, WeighingPayablesAreWrittenOnceWithTheirCreditorCredit)
{
    run({QStringLiteral("insert into entradaspesagem (pes_numero, loj_codigo) values (12, 2)"),
         QStringLiteral("insert into eventoscontabil (evc_codigo) values (9)")});
    const QString cols = QStringLiteral(
        "select pag_documento, loj_codigo, cen_codigo, cre_codigo, fpg_codigo, ban_conta, pag_nf, pag_porconta, pag_valor, "
        "pag_situacao, pag_historico, pag_datavenc, pag_total, usu_codigo, pag_tipodoc, pag_pendencia, bem_numero, "
        "pcc_codigodvp, pcc_codigocdp, evc_codigo, ped_numero, iif(pag_datamov = current_date, 'hoje', '') "
        "from contaspagar order by pag_numero");
    TGerarProcFinanceiros fornecedor = pesagem("12/FO1", 1);
    TGerarProcFinanceiros carregador = pesagem("12/CA1", 3);
    carregador.Ban_Conta = QStringLiteral("001-1");
    carregador.Bem_Numero = 8;
    carregador.Evc_Codigo = 9;
    carregador.Pcc_codigodvp = QStringLiteral("1.1");
    carregador.Pcc_codigocdp = QStringLiteral("2.2");
    for (int vez = 0; vez < 2; ++vez) {  // run again: nothing doubles
        ASSERT_TRUE(executarGeracaoPagar(fornecedor, env)) << env.MensagemErroBD.toStdString();
        ASSERT_TRUE(executarGeracaoPagar(carregador, env)) << env.MensagemErroBD.toStdString();
    }
    const QString comum = QStringLiteral("|5544|0.00|250.56|A|REF. PESAGEM DE COMPRA NUM-12 D'OESTE|2026-07-01|250.56|7|N|N|");
    EXPECT_EQ(all(cols), QStringList({QStringLiteral("12/FO1|2|4|6|5|null") + comum + QStringLiteral("null|null|null|null|12|hoje"),
                                      QStringLiteral("12/CA1|2|4|6|5|001-1") + comum + QStringLiteral("8|1.1|2.2|9|12|hoje")}));
    EXPECT_EQ(all(QStringLiteral("select tcc_ci, cre_codigo, ntf_numero, usu_codigo, tcc_valor, tcc_tipo, tcc_historico, tcc_numdoc, "
                                 "tcc_notafiscal, loj_codigo from tabela_creditos_credores")),
              QStringList{QStringLiteral("12/CA1|6|12|7|250.56|C|REF. PESAGEM DE COMPRA NUM-12 D'OESTE|12/CA1|5544|2")});
    EXPECT_EQ(one(QStringLiteral("select pes_geroufinanceiro from entradaspesagem")), QStringLiteral("S"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(OperationsTest, CancelledWeighingPurchaseRemovesItsPayablesAndReturnsTheStockOfItsStore)
{
    run({QStringLiteral("insert into produtos (pro_codigo) values ('MILHO')"),
         QStringLiteral("insert into produtos (pro_codigo) values ('SOJA')"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('MILHO', 1, 5)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('MILHO', 2, 5)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo) values ('SOJA', 2)"),
         QStringLiteral("insert into compras (com_numero, loj_codigo, sit_codigo) values (30, 2, 2)"),
         QStringLiteral("insert into itenscom (com_numero, icp_numero, pro_codigo, icp_qtde) values (30, 1, 'MILHO', 100.5)"),
         QStringLiteral("insert into itenscom (com_numero, icp_numero, pro_codigo, icp_qtde) values (30, 2, 'SOJA', 7)")});
    for (const char* doc : {"12/FO1", "12/TR1", "12/CA1", "12/CO1", "13/FO1"})
        ASSERT_TRUE(executarGeracaoPagar(pesagem(doc, QByteArray(doc).endsWith("CA1") || QByteArray(doc).endsWith("CO1") ? 3 : 1), env));

    TGerarProcFinanceiros p = pesagem("", 0);
    p.IdProc = 3;
    ASSERT_TRUE(executarGeracaoPagar(p, env));
    EXPECT_EQ(all(QStringLiteral("select pag_documento from contaspagar order by pag_numero")),
              QStringList({QStringLiteral("12/FO1"), QStringLiteral("12/CA1"), QStringLiteral("12/CO1"), QStringLiteral("13/FO1")}));

    p.IdProc = 2;
    p.Com_Numero = 30;
    ASSERT_TRUE(executarGeracaoPagar(p, env)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select pag_documento from contaspagar")), QStringList{QStringLiteral("13/FO1")});
    EXPECT_EQ(one(QStringLiteral("select count(*) from tabela_creditos_credores")), QStringLiteral("0"));
    EXPECT_EQ(one(QStringLiteral("select sit_codigo from compras")), QStringLiteral("3"));
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, loj_codigo, est_atual from estoque where est_atual <> 0 order by 1, 2")),
              QStringList({QStringLiteral("MILHO|1|5.0000"), QStringLiteral("MILHO|2|105.5000"), QStringLiteral("SOJA|2|7.0000")}));
}

TEST_F(OperationsTest, TeamMemberPayableIsReplacedAndItsDuePaymentRewritten)
{
    run({QStringLiteral("insert into ordensservicos_voitensequipes (oiq_numero, ods_numero) values (3, 40)")});
    TGerarProcFinanceiros p = pesagem("40-3/PV2", 2);
    p.IdProc = 4;
    p.Pag_Numero = 3;
    p.Com_Numero = 40;
    ASSERT_TRUE(executarGeracaoPagar(p, env)) << env.MensagemErroBD.toStdString();
    p.Pag_Valor = Currency::fromUnits(99);
    ASSERT_TRUE(executarGeracaoPagar(p, env));
    EXPECT_EQ(all(QStringLiteral("select pag_numero, pag_valor, ods_numero from contaspagar")),
              QStringList{QStringLiteral("2|99.00|40")});
    EXPECT_EQ(all(QStringLiteral("select oiq_dtvenc1, oiq_valorvenc1, oiq_numdocpag1, oiq_dtvenc2, oiq_valorvenc2, oiq_numdocpag2 "
                                 "from ordensservicos_voitensequipes")),
              QStringList{QStringLiteral("null|null|null|2026-07-01|99.00|40-3/PV2")});
}

TEST_F(OperationsTest, PayablesGenerationWorksInTheCallersTransactionAndSetsTheAnswer)
{
    bool lResposta = false;
    setRespostaProcFinanceiros(&lResposta);
    Transaction caller(att());
    env.callerTransaction = [&caller] { return &caller; };
    EXPECT_TRUE(ExecutarProcFinanceiros(QStringLiteral("12/FO1"), 12, 2, 4, 6, 5, 7, Currency::fromUnits(10), QDate(2026, 7, 1), 0,
                                        0, QString(), QString(), 1, QStringLiteral("N"), QString(), QStringLiteral("H"), 0, 1,
                                        QString()));
    EXPECT_TRUE(lResposta);
    EXPECT_EQ(one(QStringLiteral("select count(*) from contaspagar")), QStringLiteral("0")) << "the caller has not committed";
    caller.rollback();

    env.MensagemErroBD = QStringLiteral("ANTERIOR");
    EXPECT_FALSE(ExecutarProcFinanceiros(QString(), 0, 0, 0, 0, 0, 0, Currency(), QDate(), 0, 0, QString(), QString(), 5,
                                         QString(), QString(), QString(), 0, 0, QString()));
    EXPECT_FALSE(lResposta);
    EXPECT_EQ(env.MensagemErroBD, QStringLiteral("Geração de contas a pagar 5 inexistente."));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    setRespostaProcFinanceiros(nullptr);
}

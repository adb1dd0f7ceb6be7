// Postings of a customer current-account entry, transfers to another customer and bank-slip
// titles from a credit (143, 146, 148).
#include "moneytesting.h"
#include "operationstesting.h"

class CurrentAccountOpsTest : public OperationsTest {
public:
    CurrentAccountOpsTest()
    {
        run({QStringLiteral("insert into clientes (cli_codigo, cli_nome) values (2, 'MARIA')"),
             QStringLiteral("insert into ccc (ccc_numero, cli_codigo, loj_codigo, fpg_codigo, ccc_valor, ccc_tipo, ccc_historico, "
                            "ccc_data, ccc_datavenc) values (345, 1, 2, 3, 80, 'C', 'CRÉDITO', '2026-04-01', '2026-04-30')"),
             QStringLiteral("insert into ccc (ccc_numero, cli_codigo, ccc_numert) values (346, 2, 345)"),
             QStringLiteral("insert into caixas (cxa_numero, ccc_numero) values (901, 345)"),
             QStringLiteral("insert into tesouraria (tes_numero, ccc_numero) values (901, 345)"),
             QStringLiteral("insert into contasreceber (rec_numero, ccc_numero) values (901, 345)"),
             QStringLiteral("insert into itensban (itb_numero, ccc_numero) values (901, 345)"),
             QStringLiteral("insert into caixas (cxa_numero, ccc_numero) values (902, 999)")});
    }
    TGerarProcedimentosBD entrada(const char* modelo, int tipo)
    {
        TGerarProcedimentosBD p = operacao(143, false);
        p.Modelo = QLatin1String(modelo);
        p.IdTipo = tipo;
        p.IdNumero = 345;
        p.IdNumero2 = 50;
        p.IdLoja1 = 2;
        p.IdUsuario = 7;
        p.IdCliente = 1;
        p.IdFormaPag = 4;
        p.Data1 = QDate(2026, 4, 1);
        p.Data2 = QDate(2026, 5, 15);
        p.Valor = dinheiro("100.00");
        p.ValorJuros = dinheiro("1.00");
        p.ValorDesconto = dinheiro("10.00");
        p.Parcela = 3;
        p.NumDias = 10;
        p.NumDoc = QStringLiteral("C/345");
        p.Historico = QStringLiteral("ENTRADA");
        p.Tipo = QStringLiteral("C");
        p.CVCartao = QStringLiteral("NSU9");
        p.NumCheque = QStringLiteral("000123");
        p.Situacao = QStringLiteral("A");
        return p;
    }
    QString contagens()
    {
        return all(QStringLiteral("select (select count(*) from caixas where ccc_numero = 345) || '/' || "
                                  "(select count(*) from tesouraria where ccc_numero = 345) || '/' || "
                                  "(select count(*) from contasreceber where ccc_numero = 345) || '/' || "
                                  "(select count(*) from ccc where ccc_numert = 345) || '/' || "
                                  "(select count(*) from itensban where ccc_numero = 345) from rdb$database"))
            .join(QString());
    }
};

TEST_F(CurrentAccountOpsTest, Op143RemovesEveryPostingOfTheEntryAndItsTransferredCopy)
{
    ASSERT_TRUE(runI(entrada("E", 0))) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(contagens(), QStringLiteral("0/0/0/0/0"));
    EXPECT_EQ(one(QStringLiteral("select count(*) from caixas")), QStringLiteral("1")) << "other entries' rows stay";
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(CurrentAccountOpsTest, Op143WritesTheCashRowAndTitlesThatAddUpToTheAmount)
{
    ASSERT_TRUE(runI(entrada("I", 1))) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(contagens(), QStringLiteral("1/0/3/0/0"));
    EXPECT_EQ(all(QStringLiteral("select usu_codigo, fpg_codigo, loj_codigo, cxa_doc, cxa_historico, cxa_data, cxa_datavenc, cxa_tipo, "
                                 "cxa_tipodoc, cxa_valordoc, cxa_valorpago, cxa_juros, cxa_desconto, cli_codigo from caixas where ccc_numero = 345")),
              QStringList{QStringLiteral("7|4|2|C/345|ENTRADA|2026-04-01|2026-04-01|C|R|100.00|100.00|1.00|10.00|1")});
    EXPECT_EQ(all(QStringLiteral("select rec_doc, ven_numero, cli_codigo, fpg_codigo, loj_codigo, usu_codigo, rec_situacao, "
                                 "rec_datalanc - current_date, rec_datavenc - current_date, rec_valor, rec_valorpago, rec_valordesc, "
                                 "rec_juros, rec_valormulta, rec_valorjuros, cba_conta, rec_cartao from contasreceber order by rec_numero")),
              QStringList({QStringLiteral("345-E/01|50|1|4|2|7|A|0|10|33.33|30.00|3.33|0.00|0.00|0.00|null|NSU9"),
                           QStringLiteral("345-E/02|50|1|4|2|7|A|0|40|33.33|30.00|3.33|0.00|0.00|0.00|null|NSU9"),
                           QStringLiteral("345-E/03|50|1|4|2|7|A|0|70|33.34|30.00|3.34|0.00|0.00|0.00|null|NSU9")}));
    EXPECT_EQ(one(QStringLiteral("select sum(rec_valor) from contasreceber")), QStringLiteral("100.00"));

    TGerarProcedimentosBD p = entrada("A", 1);
    p.Parcela = 12;
    p.Conta1 = QStringLiteral("0001-5");
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    const QStringList docs = all(QStringLiteral("select rec_doc from contasreceber order by rec_numero"));
    ASSERT_EQ(docs.size(), 12);
    EXPECT_EQ(docs[8], QStringLiteral("345-E/09"));
    EXPECT_EQ(docs[9], QStringLiteral("345-E/10"));
    EXPECT_EQ(docs[11], QStringLiteral("345-E/12"));
    EXPECT_EQ(one(QStringLiteral("select sum(rec_valor) || '/' || sum(rec_valordesc) || '/' || min(cba_conta) from contasreceber")),
              QStringLiteral("100.00/10.00/0001-5"));
}

TEST_F(CurrentAccountOpsTest, Op143TreasuryCashChequeAndBankKinds)
{
    TGerarProcedimentosBD p = entrada("I", 2);
    p.IdFormaPag = 1;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(contagens(), QStringLiteral("1/0/0/0/0")) << "cash needs no treasury row";

    p.IdFormaPag = 4;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(contagens(), QStringLiteral("1/1/0/0/0"));
    EXPECT_EQ(all(QStringLiteral("select ven_numero, tes_documento, loj_codigo, fpg_codigo, tes_valor, tes_tipo, tes_historico, "
                                 "tes_data - current_date, usu_codigo, cli_codigo, tes_confirmado, cba_conta, tes_cheque, tes_situacao, "
                                 "tes_datavenc from tesouraria")),
              QStringList{QStringLiteral("50|E345|2|4|100.00|C|ENTRADA|0|7|1|S|null|000123|A|2026-05-15")});

    ASSERT_TRUE(runI(entrada("A", 3))) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(contagens(), QStringLiteral("1/0/0/0/0"));

    run({QStringLiteral("insert into itensban (itb_numero, ccc_numero) values (905, 345)")});
    ASSERT_TRUE(runI(entrada("I", 4)));
    EXPECT_EQ(contagens(), QStringLiteral("1/0/1/0/1")) << "a cheque title replaces only the titles";
    EXPECT_EQ(all(QStringLiteral("select rec_situacao, rec_datavenc, rec_cheque, rec_valor, rec_valorpago, rec_observacoes, rec_doc "
                                 "from contasreceber")),
              QStringList{QStringLiteral("D|2026-05-15|000123|100.00|100.00|ENTRADA|345-CHQ/1")});

    ASSERT_TRUE(runI(entrada("A", 5)));
    EXPECT_EQ(contagens(), QStringLiteral("0/0/0/0/1"));
    EXPECT_EQ(all(QStringLiteral("select ban_conta, usu_codigo, fpg_codigo, loj_codigo, itb_documento, itb_historico, itb_data, itb_tipo, "
                                 "itb_valor from itensban")),
              QStringList{QStringLiteral("|7|4|2|C/345|ENTRADA|2026-04-01|C|100.00")});

    for (const auto& [modelo, tipo] : {std::pair{"X", 1}, std::pair{"I", 9}}) {
        EXPECT_FALSE(runI(entrada(modelo, tipo)));
        EXPECT_EQ(env.MensagemErroBD, QStringLiteral("Operação 143 sem comando definido."));
    }
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(CurrentAccountOpsTest, Op146CopiesTheEntryToAnotherCustomerOnceWithItsCashRow)
{
    run({QStringLiteral("alter sequence gen_numeroccc restart with 400"), QStringLiteral("delete from caixas")});
    TGerarProcedimentosBD p = operacao(146, true);
    p.IdNumero = 345;
    p.IdCliente = 2;
    p.IdUsuario = 7;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select ccc_numero, cli_codigo, ccc_documento, ccc_numert, loj_codigo, fpg_codigo, ccc_valor, ccc_tipo, "
                                 "ccc_historico, ccc_data, ccc_dataalteracao - current_date, ccc_tipodoc, usu_codigo from ccc order by 1")),
              QStringList({QStringLiteral("345|1|null|402|2|3|80.00|C|CRÉDITO|2026-04-01|null|null|null"),
                           QStringLiteral("402|2|C402|345|2|3|80.00|C|CRÉDITO|2026-04-01|0|T|7")}));
    EXPECT_EQ(all(QStringLiteral("select usu_codigo, fpg_codigo, loj_codigo, cxa_doc, cxa_historico, cxa_data, cxa_datavenc, cxa_tipo, "
                                 "cxa_tipodoc, cxa_valordoc, cxa_valorpago, cxa_juros, cxa_desconto, cli_codigo, ccc_numero from caixas")),
              QStringList{QStringLiteral("7|3|2|C/345|CRÉDITO|2026-04-01|2026-04-30|C|T|80.00|80.00|0.00|0.00|2|345")});
    EXPECT_EQ(dialogs.messageTexts(), QStringList(2, QStringLiteral("Transação realizada com sucesso")));
}

TEST_F(CurrentAccountOpsTest, Op148ReplacesTheTitlesBySlipsThatAddUpAndRefusesNoInstalments)
{
    TGerarProcedimentosBD p = entrada("", 0);
    p.IdProc = 148;
    p.Transacionar = true;
    p.Parcela = 4;
    p.NumDias = 30;
    p.NumIntervalo = 15;
    p.Valor = dinheiro("100.01");
    p.ValorDesconto = dinheiro("0.10");
    p.Conta1 = QStringLiteral("0001-5");
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select rec_doc, rec_datavenc - current_date, rec_valor, rec_valordesc, rec_valorpago, cba_conta, rec_cartao "
                                 "from contasreceber order by rec_numero")),
              QStringList({QStringLiteral("345-E/01|30|25.00|0.02|24.98|null|null"), QStringLiteral("345-E/02|45|25.00|0.02|24.98|null|null"),
                           QStringLiteral("345-E/03|60|25.00|0.02|24.98|null|null"), QStringLiteral("345-E/04|75|25.01|0.04|24.97|null|null")}));
    EXPECT_EQ(contagens(), QStringLiteral("1/1/4/1/1")) << "only the titles are replaced";

    p.Parcela = 0;
    EXPECT_FALSE(runI(p));
    EXPECT_EQ(dialogs.messageTexts().last(),
              QStringLiteral("Transação não efetivada no banco de dados. Qtd. de Parcelas deve ser maior que zero"));
    EXPECT_EQ(one(QStringLiteral("select count(*) from contasreceber")), QStringLiteral("4"));
}

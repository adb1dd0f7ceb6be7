// The financial posting executor: cost-centre and bank items of a document, payables reopened and
// split, and its own message rule.
#include "operationstesting.h"

#include "data/operations/financialposting.h"
#include "data/fb/transaction.h"

namespace {

const QString kSucesso = QStringLiteral("Transação realizada com sucesso");
const QString kFalha = QStringLiteral("Transação não efetivada no banco de dados. ");

TGerarProcFinanceiroBD lancamento(int code, const char* tipo, bool transacionar = true)
{
    TGerarProcFinanceiroBD p;
    p.IdProc = code;
    p.Tipo = QString::fromLatin1(tipo);
    p.Transacionar = transacionar;
    p.NumDoc = QStringLiteral("PAG-10");
    p.IdLoja1 = 2;
    p.IdUsuario = 7;
    p.IdFormaPag = 3;
    p.Historico = QStringLiteral("PAGTO D'AVILA; --");
    p.Data1 = QDate(2026, 6, 1);
    p.Data2 = QDate(2026, 5, 1);
    p.Data3 = QDate(2026, 6, 30);
    p.Valor = *Currency::parse(QStringLiteral("150.005"));
    p.ValorBanco = *Currency::parse(QStringLiteral("80.4"));
    p.TipoDebCred = QStringLiteral("D");
    p.IdConta = QStringLiteral("001-1");
    p.IdCheque = QStringLiteral("000123");
    return p;
}

}  // namespace

TEST_F(OperationsTest, CostCentreItemIsInsertedThenUpdatedWithItsConditionalColumns)
{
    run({QStringLiteral("insert into ordensservicos_voitensequipes (oiq_numero, ods_numero, oiq_numdocpag1, oiq_numdocpag2) values (1, 9, 'REF', 'X')"),
         QStringLiteral("insert into ordensservicos_voitensequipes (oiq_numero, ods_numero, oiq_numdocpag1, oiq_numdocpag2) values (2, 9, 'X', 'REF')"),
         QStringLiteral("insert into ordensservicos_voitensequipes (oiq_numero, ods_numero, oiq_numdocpag1) values (3, 8, 'REF')")});
    const QString cols = QStringLiteral(
        "select itc_documento, cen_codigo, itc_valor, itc_historico, fpg_codigo, itc_data, itc_datalanc, itc_datacompetencia, "
        "loj_codigo, usu_codigo, bem_numero, ods_numero from itenscen order by itc_numero");
    const QString pagamentos = QStringLiteral(
        "select oiq_numero, oiq_datapag1, oiq_datapag2 from ordensservicos_voitensequipes order by oiq_numero");

    // Without asset or order: neither column, and no team member changes.
    TGerarProcFinanceiroBD p = lancamento(1, "I");
    p.IdCentro = 4;
    p.IdOS = 0;
    p.NumDocREF = QStringLiteral("REF");
    ASSERT_TRUE(executarLancamentoFinanceiro(p, env)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(cols), QStringList{QStringLiteral("PAG-10|4|150.01|PAGTO D'AVILA; --|3|2026-06-01|2026-06-01|2026-05-01|2|7|null|null")});
    EXPECT_EQ(all(pagamentos), QStringList({QStringLiteral("1|null|null"), QStringLiteral("2|null|null"), QStringLiteral("3|null|null")}));

    // The same document again: the row is updated, the asset and order written now they are given.
    p.IdCentro = 5;
    p.IdBem = 11;
    p.IdOS = 9;
    p.Valor = Currency::fromUnits(90);
    p.Data1 = QDate(2026, 6, 2);
    p.Data2 = QDate(2020, 1, 1);  // the competence stays as inserted
    ASSERT_TRUE(executarLancamentoFinanceiro(p, env));
    EXPECT_EQ(all(cols), QStringList{QStringLiteral("PAG-10|5|90.00|PAGTO D'AVILA; --|3|2026-06-02|2026-06-01|2026-05-01|2|7|11|9")});
    EXPECT_EQ(all(pagamentos), QStringList({QStringLiteral("1|2026-06-02|null"), QStringLiteral("2|null|2026-06-02"),
                                            QStringLiteral("3|null|null")}));

    // Given as 0 on update, the asset and order keep what they had.
    p.IdBem = 0;
    p.IdOS = 0;
    ASSERT_TRUE(executarLancamentoFinanceiro(p, env));
    EXPECT_EQ(all(QStringLiteral("select bem_numero, ods_numero from itenscen")), QStringList{QStringLiteral("11|9")});

    p.Tipo = QStringLiteral("E");
    ASSERT_TRUE(executarLancamentoFinanceiro(p, env));
    EXPECT_EQ(one(QStringLiteral("select count(*) from itenscen")), QStringLiteral("0"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList(4, kSucesso));
}

TEST_F(OperationsTest, BankItemIsInsertedThenUpdatedKeepingItsChequeAndClearedFlag)
{
    const QString cols = QStringLiteral(
        "select itb_documento, loj_codigo, fpg_codigo, itb_valor, itb_tipo, itb_historico, cen_codigo, ban_conta, his_codigo, "
        "itb_data, itb_compensado, usu_codigo, itb_cheque, bem_numero, ods_numero, itb_datavenc, itb_confirmado "
        "from itensban order by itb_numero");
    TGerarProcFinanceiroBD p = lancamento(3, "I", false);
    p.IdCentro = 0;
    p.IdOS = 4;
    ASSERT_TRUE(executarLancamentoFinanceiro(p, env)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(cols), QStringList{QStringLiteral(
                             "PAG-10|2|3|80.40|D|PAGTO D'AVILA; --|null|001-1|1|2026-06-01|N|7|000123|null|4|2026-06-30|S")});
    run({QStringLiteral("update itensban set itb_compensado = 'S'")});
    p.IdCentro = 6;
    p.IdCheque = QStringLiteral("999");
    p.ValorBanco = Currency::fromUnits(10);
    p.TipoDebCred = QStringLiteral("C");
    ASSERT_TRUE(executarLancamentoFinanceiro(p, env));
    EXPECT_EQ(all(cols), QStringList{QStringLiteral(
                             "PAG-10|2|3|10.00|C|PAGTO D'AVILA; --|6|001-1|1|2026-06-01|S|7|000123|null|4|2026-06-30|S")});
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << "no messages without its own transaction";
}

TEST_F(OperationsTest, DerivedRowsOfADocumentOrABatchAreDeleted)
{
    const auto semear = [this] {
        run({QStringLiteral("delete from itenscen"), QStringLiteral("delete from itensban"), QStringLiteral("delete from tesouraria"),
             QStringLiteral("insert into itenscen (itc_numero, itc_documento, itc_numlote) values (1, 'D1', 0)"),
             QStringLiteral("insert into itenscen (itc_numero, itc_documento, itc_numlote) values (2, 'D2', 5)"),
             QStringLiteral("insert into itensban (itb_numero, itb_documento, itb_lote) values (1, 'D1', 0)"),
             QStringLiteral("insert into itensban (itb_numero, itb_documento, itb_lote) values (2, 'D2', 5)"),
             QStringLiteral("insert into tesouraria (tes_numero, tes_documento) values (1, 'D1')"),
             QStringLiteral("insert into tesouraria (tes_numero, tes_documento) values (2, 'D2')")});
    };
    const auto restantes = [this] {
        return one(QStringLiteral("select (select list(n) from (select itc_numero n from itenscen order by 1)) || '/' || "
                                  "(select list(n) from (select itb_numero n from itensban order by 1)) || '/' || "
                                  "(select list(n) from (select tes_numero n from tesouraria order by 1)) from rdb$database"));
    };
    struct Case { int code; const char* doc; int lote; const char* left; };
    const Case cases[] = {
        {4, "D1", 0, "2/2/2"},
        {5, "D1", 0, "2/2/1,2"},
        {7, "", 5, "1/1/1,2"},
        {7, "", 0, "1,2/1,2/1,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        semear();
        TGerarProcFinanceiroBD p;
        p.IdProc = c.code;
        p.NumDoc = QString::fromLatin1(c.doc);
        p.IdNumero = c.lote;
        ASSERT_TRUE(executarLancamentoFinanceiro(p, env)) << env.MensagemErroBD.toStdString();
        EXPECT_EQ(restantes(), QString::fromLatin1(c.left));
    }
}

TEST_F(OperationsTest, PayableReopenedAndItsRestSplitOff)
{
    run({QStringLiteral("insert into contaspagar (pag_numero, loj_codigo, cen_codigo, cre_codigo, fpg_codigo, ban_conta, pag_documento, "
                        "pag_porconta, pag_valor, pag_situacao, pag_historico, pag_datamov, pag_datavenc, pag_datapag, "
                        "pag_valortesouraria, pag_valorbanco, pag_total, pag_cheque, pag_tipodoc, pag_pendencia, "
                        "pag_valoracrescimo, pag_vrdescacresc, pag_valortesourariacheque) values "
                        "(1, 2, 4, 6, 3, '001-1', 'NF 10', 5, 300, 'B', 'ALUGUEL', '2026-05-01', '2026-05-10', '2026-05-12', "
                        "100, 50, 260, '77', 'N', 'S', 10, 20, 30)"),
         QStringLiteral("set generator gen_numeropag to 40")});
    TGerarProcFinanceiroBD p;
    p.IdProc = 9;
    p.IdNumero = 1;
    p.IdUsuario = 7;
    p.Valor = Currency::fromUnits(40);
    ASSERT_TRUE(executarLancamentoFinanceiro(p, env)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select pag_numero, loj_codigo, cen_codigo, cre_codigo, fpg_codigo, ban_conta, pag_documento, "
                                 "pag_porconta, pag_valor, pag_situacao, pag_historico, pag_datamov, pag_datavenc, pag_datapag, "
                                 "pag_valortesouraria, pag_valorbanco, pag_total, pag_cheque, pag_numero_ant, usu_codigo, "
                                 "pag_tipodoc, pag_pendencia, pag_valoracrescimo, pag_vrdescacresc from contaspagar where pag_numero > 1")),
              QStringList{QStringLiteral("41|2|4|6|3|001-1|NF 10|0.00|40.00|A|ALUGUEL|2026-05-01|2026-05-10|2026-05-12|"
                                         "0.00|0.00|40.00|77|1|7|N|S|0.00|0.00")});
    p.IdNumero = 99;  // no such payable: nothing copied, still true
    ASSERT_TRUE(executarLancamentoFinanceiro(p, env));
    EXPECT_EQ(one(QStringLiteral("select count(*) from contaspagar")), QStringLiteral("2"));

    p.IdProc = 10;
    p.IdNumero = 1;
    ASSERT_TRUE(executarLancamentoFinanceiro(p, env));
    EXPECT_EQ(one(QStringLiteral("select pag_situacao || '|' || pag_valortesouraria || '|' || pag_valorbanco || '|' || "
                                 "coalesce(pag_datapag, '-') || '|' || pag_total || '|' || pag_vrdescacresc || '|' || "
                                 "pag_valortesourariacheque || '|' || pag_valoracrescimo from contaspagar where pag_numero = 1")),
              QStringLiteral("A|0.00|0.00|-|300.00|0.00|0.00|0.00"));
}

TEST_F(OperationsTest, PostingRefusesCodesAndActionsItDoesNotHaveBeforeTheDatabase)
{
    struct Case { int code; const char* tipo; const char* reason; };
    const Case cases[] = {
        {0, "I", "Operação financeira 0 inexistente."},
        {12, "I", "Operação financeira 12 inexistente."},
        {2, "X", "Operação financeira 2 sem tipo \"E\" ou \"I\"."},
        {8, "", "Operação financeira 8 sem tipo \"E\" ou \"I\"."},
    };
    OperationEnvironment semBanco([]() -> Attachment& { throw std::logic_error("the database was reached"); });
    for (const Case& c : cases) {
        for (const bool transacionar : {true, false}) {
            SCOPED_TRACE(c.code);
            dialogs.clear();
            EXPECT_FALSE(executarLancamentoFinanceiro(lancamento(c.code, c.tipo, transacionar), semBanco));
            EXPECT_EQ(semBanco.MensagemErroBD, QString::fromUtf8(c.reason));
            EXPECT_EQ(dialogs.messageTexts(), transacionar ? QStringList{kFalha + QString::fromUtf8(c.reason)} : QStringList());
        }
    }
}

TEST_F(OperationsTest, PostingFailureRollsBackWholeAndTellsOnlyWithItsOwnTransaction)
{
    run({QStringLiteral("create exception e_centro 'CENTRO BLOQUEADO'"),
         QStringLiteral("create trigger t_centro for ordensservicos_voitensequipes before update as begin exception e_centro; end"),
         QStringLiteral("insert into ordensservicos_voitensequipes (oiq_numero, ods_numero, oiq_numdocpag1) values (1, 9, 'REF')")});
    TGerarProcFinanceiroBD p = lancamento(1, "I");
    p.IdOS = 9;
    p.NumDocREF = QStringLiteral("REF");
    EXPECT_FALSE(executarLancamentoFinanceiro(p, env));
    EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("CENTRO BLOQUEADO")));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{kFalha + env.MensagemErroBD});
    EXPECT_EQ(one(QStringLiteral("select count(*) from itenscen")), QStringLiteral("0")) << "the item inserted first is undone";

    dialogs.clear();
    Transaction caller(att());
    env.callerTransaction = [&caller] { return &caller; };
    p.Transacionar = false;
    EXPECT_FALSE(executarLancamentoFinanceiro(p, env));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    caller.rollback();
}

TEST_F(OperationsTest, TreasuryPostingOfCashAndOfAChequeBatch)
{
    run({QStringLiteral("insert into tesouraria (tes_numero, tes_lote, tes_situacao, loj_codigo, fpg_codigo, tes_valor, tes_cheque, cli_codigo) "
                        "values (1, 5, 'A', 1, 2, 30, 'CH1', 1)"),
         QStringLiteral("insert into tesouraria (tes_numero, tes_lote, tes_situacao, loj_codigo, fpg_codigo, tes_valor, tes_cheque) "
                        "values (2, 5, 'B', 1, 2, 40, 'CH2')"),
         QStringLiteral("insert into tesouraria (tes_numero, tes_lote, tes_situacao, tes_documento) values (3, 0, 'B', 'OUTRO')"),
         QStringLiteral("set generator gen_numerotes to 10")});
    const QString rows = QStringLiteral(
        "select tes_numero, tes_documento, tes_valor, tes_tipo, tes_historico, coalesce(cen_codigo, 0), tes_situacao, tes_lote, "
        "coalesce(tes_cheque, '-') from tesouraria order by tes_numero");

    // Both values at 0 (0.004 is 0.00): nothing.
    TGerarProcFinanceiroBD p = lancamento(2, "I", false);
    p.ValorTesourariaDinheiro = *Currency::parse(QStringLiteral("0.004"));
    p.IdLote = 5;
    ASSERT_TRUE(executarLancamentoFinanceiro(p, env)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select count(*) from tesouraria")), QStringLiteral("3"));

    p.ValorTesourariaDinheiro = Currency::fromUnits(20);
    p.ValorTesourariaCheque = *Currency::parse(QStringLiteral("0.01"));
    ASSERT_TRUE(executarLancamentoFinanceiro(p, env)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(rows), QStringList({QStringLiteral("1|null|30.00|null|null|0|B|5|CH1"), QStringLiteral("2|null|40.00|null|null|0|B|5|CH2"),
                                      QStringLiteral("3|OUTRO|null|null|null|0|B|0|-"),
                                      QStringLiteral("11|PAG-10|20.00|D|PAGTO D'AVILA; --|0|null|null|-"),
                                      QStringLiteral("12|PAG-10|30.00|D|PAGTO D'AVILA; --|0|B|5|CH1")}));

    // Again for the same document: its rows are updated, nothing inserted.
    p.IdCentro = 8;
    p.ValorTesourariaDinheiro = Currency::fromUnits(25);
    ASSERT_TRUE(executarLancamentoFinanceiro(p, env));
    EXPECT_EQ(all(QStringLiteral("select tes_valor, cen_codigo from tesouraria where tes_documento = 'PAG-10'")),
              QStringList({QStringLiteral("25.00|8"), QStringLiteral("25.00|8")}));

    // Reversed: the document's rows go and its batch reopens whole; outside a batch nothing reopens.
    p.Tipo = QStringLiteral("E");
    ASSERT_TRUE(executarLancamentoFinanceiro(p, env));
    EXPECT_EQ(all(QStringLiteral("select tes_numero, tes_situacao from tesouraria order by 1")),
              QStringList({QStringLiteral("1|A"), QStringLiteral("2|A"), QStringLiteral("3|B")}));
    p.NumDoc = QStringLiteral("OUTRO");
    p.IdLote = 0;
    ASSERT_TRUE(executarLancamentoFinanceiro(p, env));
    EXPECT_EQ(all(QStringLiteral("select tes_numero, tes_situacao from tesouraria order by 1")),
              QStringList({QStringLiteral("1|A"), QStringLiteral("2|A")}));
}

TEST_F(OperationsTest, ChequeBatchCounterEntryGoesToTheBankAndIsReversed)
{
    run({QStringLiteral("insert into tesouraria (tes_numero, tes_lote, tes_situacao, tes_tipo, loj_codigo, fpg_codigo, tes_valor, "
                        "tes_historico, tes_cheque, cli_codigo) values (1, 5, 'A', 'C', 1, 2, 30, 'CHEQUE D''ALVA', 'CH1', 1)"),
         QStringLiteral("insert into tesouraria (tes_numero, tes_lote, tes_situacao, tes_tipo, tes_valor) values (2, 5, 'B', 'C', 40)"),
         QStringLiteral("insert into tesouraria (tes_numero, tes_lote, tes_situacao, tes_tipo, tes_valor) values (3, 5, 'A', 'D', 50)"),
         QStringLiteral("insert into tesouraria (tes_numero, tes_lote, tes_situacao, tes_tipo, tes_valor) values (4, 6, 'A', 'C', 60)"),
         QStringLiteral("set generator gen_numerotes to 10")});
    TGerarProcFinanceiroBD p;
    p.IdProc = 8;
    p.Tipo = QStringLiteral("I");
    p.IdLote = 5;
    p.IdConta = QStringLiteral("341-9");
    p.IdUsuario = 7;
    p.Transacionar = true;
    ASSERT_TRUE(executarLancamentoFinanceiro(p, env)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select itb_documento, loj_codigo, fpg_codigo, itb_valor, itb_tipo, itb_historico, ban_conta, "
                                 "itb_cheque, itb_lote, usu_codigo from itensban")),
              QStringList{QStringLiteral("TL5|1|1|30.00|C|CHEQUE D'ALVA|341-9|CH1|5|7")});
    EXPECT_EQ(all(QStringLiteral("select tes_numero, coalesce(tes_documento, '-'), tes_tipo, tes_valor, tes_situacao, "
                                 "coalesce(ban_conta, '-') from tesouraria order by 1")),
              QStringList({QStringLiteral("1|-|C|30.00|B|341-9"), QStringLiteral("2|-|C|40.00|B|341-9"),
                           QStringLiteral("3|-|D|50.00|B|341-9"), QStringLiteral("4|-|C|60.00|A|-"),
                           QStringLiteral("11|TL5|D|30.00|B|341-9")}));
    p.Tipo = QStringLiteral("E");
    ASSERT_TRUE(executarLancamentoFinanceiro(p, env));
    EXPECT_EQ(one(QStringLiteral("select count(*) from itensban")), QStringLiteral("0"));
    EXPECT_EQ(all(QStringLiteral("select tes_numero, tes_situacao from tesouraria order by 1")),
              QStringList({QStringLiteral("1|A"), QStringLiteral("2|A"), QStringLiteral("3|A"), QStringLiteral("4|A")}));
    EXPECT_EQ(dialogs.messageTexts(), QStringList(2, kSucesso));
}

TEST_F(OperationsTest, ChequeAccountEntryIsCopiedWithTheNewTypeAndUser)
{
    run({QStringLiteral("insert into cccheques (ccc_numero, cli_codigo, ccc_documento, ven_numero, loj_codigo, usu_codigo, ccc_valor, "
                        "ccc_tipo, ccc_data, ccc_cheque) values (1, 1, 'DOC', 20, 2, 1, 75.5, 'C', '2026-02-03', '0001')"),
         QStringLiteral("set generator gen_numerocch to 5")});
    TGerarProcFinanceiroBD p;
    p.IdProc = 11;
    p.IdNumero = 1;
    p.IdUsuario = 7;
    p.Tipo = QStringLiteral("D");
    ASSERT_TRUE(executarLancamentoFinanceiro(p, env)) << env.MensagemErroBD.toStdString();
    p.IdNumero = 99;  // no source: nothing, still true
    ASSERT_TRUE(executarLancamentoFinanceiro(p, env));
    EXPECT_EQ(all(QStringLiteral("select ccc_numero, cli_codigo, ccc_documento, ven_numero, loj_codigo, usu_codigo, ccc_valor, ccc_tipo, "
                                 "ccc_data, ccc_cheque from cccheques order by 1")),
              QStringList({QStringLiteral("1|1|DOC|20|2|1|75.50|C|2026-02-03|0001"),
                           QStringLiteral("6|1|DOC|20|2|7|75.50|D|2026-02-03|0001")}));
}

TEST_F(OperationsTest, ServiceOrderAdvanceDebitsEachTeamMemberByTheLoggedUser)
{
    run({QStringLiteral("insert into ordensservicos_voitensequipes (oiq_numero, ods_numero, ios_numero, fun_codigo) values (1, 40, 2, 11)"),
         QStringLiteral("insert into ordensservicos_voitensequipes (oiq_numero, ods_numero, ios_numero, fun_codigo) values (2, 40, 2, 12)"),
         QStringLiteral("insert into ordensservicos_voitensequipes (oiq_numero, ods_numero, ios_numero, fun_codigo) values (3, 40, 3, 13)"),
         QStringLiteral("set generator gen_numeroccf to 20")});
    env.usuarioLogado = [] { return 1; };
    TGerarProcFinanceiroBD p;
    p.IdProc = 6;
    p.IdNumero = 40;
    p.IdNumero2 = 2;
    p.IdLoja1 = 2;
    p.IdUsuario = 7;  // not the one written
    p.Valor = Currency::fromUnits(50);
    p.Data1 = QDate(2026, 8, 1);
    ASSERT_TRUE(executarLancamentoFinanceiro(p, env)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select ccf_numero, ccf_numlote, fun_codigo, loj_codigo, fpg_codigo, ccf_documento, ccf_historico, "
                                 "ccf_valor, ccf_tipo, ccf_tesouraria, ccf_data, coalesce(cen_codigo, 0), usu_codigo from ccf order by 1")),
              QStringList({QStringLiteral("21|2|11|2|1|O21|REF. ADIANT. DESPESAS O.S: 2|50.00|D|N|2026-08-01|0|1"),
                           QStringLiteral("22|2|12|2|1|O22|REF. ADIANT. DESPESAS O.S: 2|50.00|D|N|2026-08-01|0|1")}));
}

// Receivable generation, stock reversal, the activity log and the booklet reader.
#include "operationstesting.h"

#include "data/fb/dberror.h"
#include "data/fb/transaction.h"
#include "data/operations/receivablegeneration.h"
#include "data/operations/sharedprocedures.h"

namespace {

// A sale of store 1 for customer 1 with the given lines (value, plan, form).
VendaReceber venda(std::initializer_list<std::tuple<Currency, int, int>> linhas)
{
    VendaReceber v;
    v.LOJ_CODIGO = 1;
    v.VEN_NUMERO = 500;
    v.CLI_CODIGO = 1;
    v.FUN_CODIGO = 3;
    v.CLI_NOME = QStringLiteral("JOSÉ DA SILVA");
    v.CLI_CCC = QStringLiteral("N");
    size_t n = 0;
    for (const auto& [valor, plano, forma] : linhas) {
        v.linhas[n].VEN_TOTALPP = valor;
        v.linhas[n].PP_CODIGO = plano;
        v.linhas[n].FP_CODIGO = forma;
        v.linhas[n].VEN_DATABASE = QDate(2026, 1, 31);
        ++n;
    }
    return v;
}

class Receivables : public OperationsTest {
public:
    Receivables()
    {
        run({QStringLiteral("insert into formaspag (fpg_codigo, fpg_descricao, fpg_gerarrecliq, fpg_carne) values (1, 'DINHEIRO', 'S', 'N')"),
             QStringLiteral("insert into formaspag (fpg_codigo, fpg_descricao, fpg_gerarrecliq, fpg_carne) values (2, 'CARNÊ', 'N', 'S')"),
             QStringLiteral("insert into planospag (plp_codigo, plp_descricao, plp_parcelas) values (102, 'ENTRADA + 3', 4)")});
    }

    bool gerar(const VendaReceber& v, const QString& perfil81 = QString(), const QString& cds = QStringLiteral("SC"))
    {
        Transaction tx(att());
        CadastrosReceberBanco cadastros(tx);
        const bool ok = GerarReceber(tx, {QStringLiteral("I"), cds, 7, perfil81}, v, cadastros, mensagem);
        tx.commit();
        return ok;
    }
    QString mensagem;
};

}  // namespace

TEST_F(Receivables, InstalmentsAddUpToTheLineExactly)
{
    ASSERT_TRUE(gerar(venda({{Currency::fromRaw(1000000), 3, 2}, {Currency(50), 99, 1}}))) << mensagem.toStdString();
    EXPECT_EQ(all(QStringLiteral("select rec_doc, rec_valor, rec_situacao, rec_datavenc, fpg_codigo, fun_codigo, usu_codigo, "
                                 "coalesce(rec_valorpago, 0) from contasreceber order by rec_numero")),
              QStringList({QStringLiteral("500-1.1/3|33.33|A|2026-01-31|2|3|7|0.00"),
                           QStringLiteral("500-1.2/3|33.33|A|2026-02-28|2|3|7|0.00"),
                           QStringLiteral("500-1.3/3|33.34|A|2026-03-31|2|3|7|0.00"),
                           QStringLiteral("500-2.1/1|50.00|L|2026-01-31|1|3|7|50.00")}));
    EXPECT_EQ(one(QStringLiteral("select sum(rec_valor) from contasreceber where fpg_codigo = 2")), QStringLiteral("100.00"));
}

TEST_F(Receivables, PlansGiveTheirInstalmentCount)
{
    struct Case { const char* behaviour; int plano; int parcelas; };
    const Case cases[] = {
        {"plan 99 is a single payment", 99, 1},
        {"a plan above 100 has its own count", 102, 4},
        {"an unknown plan above 100 counts as its code", 103, 103},
        {"a plan up to 100 is its count", 6, 6},
    };
    Transaction tx(att());
    CadastrosReceberBanco cadastros(tx);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(parcelasDoPlano(c.plano, cadastros), c.parcelas);
    }
}

TEST_F(Receivables, ParameterEightyOneSettlesSinglePaymentsWhateverTheForm)
{
    ASSERT_TRUE(gerar(venda({{Currency(80), 99, 2}}), QStringLiteral("P")));
    EXPECT_EQ(one(QStringLiteral("select rec_situacao from contasreceber")), QStringLiteral("L"));
}

TEST_F(Receivables, CurrentAccountStoresDebitTheCustomerUnderModelE)
{
    struct Case { const char* behaviour; QString perfil54; QString cliCcc; QString tipo; QString modelo; };
    const Case cases[] = {
        {"current-account store and customer", "2", "S", "I", "E"},
        {"current-account store, ordinary customer", "2", "N", "I", "I"},
        {"setting 3 and a sale of kind E", "3", "N", "E", "E"},
        {"setting 3 and another kind", "3", "N", "I", "I"},
        {"no setting", "", "S", "E", "I"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        run({QStringLiteral("delete from config_perfil_lojas")});
        if (!c.perfil54.isEmpty())
            run({QStringLiteral("insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (1, 54, '%1')").arg(c.perfil54)});
        VendaReceber v = venda({{Currency(30), 1, 2}});
        v.CLI_CCC = c.cliCcc;
        v.VEN_TIPO = c.tipo;
        Transaction tx(att());
        CadastrosReceberBanco cadastros(tx);
        EXPECT_EQ(modeloReceber(v, c.perfil54 == QLatin1String("2"), cadastros), c.modelo);
    }
    VendaReceber v = venda({{Currency(30), 1, 2}, {Currency(20), 99, 1}});
    v.CLI_CCC = QStringLiteral("S");
    run({QStringLiteral("insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (1, 54, '2')")});
    ASSERT_TRUE(gerar(v)) << mensagem.toStdString();
    EXPECT_EQ(one(QStringLiteral("select count(*) from contasreceber")), QStringLiteral("2"));
    EXPECT_EQ(all(QStringLiteral("select cli_codigo, ven_numero, ccc_tipo, ccc_valor, ccc_historico from ccc")),
              QStringList{QStringLiteral("1|500|D|30.00|VENDA 500")}) << "only the open line is debited";
}

TEST_F(Receivables, AFailureLeavesTheMessageAndWritesNothing)
{
    run({QStringLiteral("create exception e_sem_credito 'CLIENTE SEM CRÉDITO'"),
         QStringLiteral("create trigger t_sem_credito for contasreceber before insert as begin exception e_sem_credito; end")});
    EXPECT_FALSE(gerar(venda({{Currency(10), 1, 2}})));
    EXPECT_TRUE(mensagem.contains(QStringLiteral("CLIENTE SEM CRÉDITO"))) << mensagem.toStdString();
    EXPECT_EQ(one(QStringLiteral("select count(*) from contasreceber")), QStringLiteral("0"));
}

TEST_F(Receivables, BookletListsOpenTitlesOfBookletFormsAndSettledOnesWithParameter220)
{
    ASSERT_TRUE(gerar(venda({{Currency(90), 3, 2}, {Currency(20), 99, 1}})));
    run({QStringLiteral("update contasreceber set rec_situacao = 'L', rec_datapag = '2026-02-01 10:00:00' where rec_doc = '500-1.1/3'")});
    ResultTable cdsCarn;
    for (const bool perfil220 : {false, true}) {
        SCOPED_TRACE(perfil220 ? "220 S" : "220 N");
        Transaction tx(att());
        EXPECT_TRUE(FReaderCarne(tx, 1, 500, perfil220, cdsCarn));
        QStringList docs;
        for (const QVariantMap& r : cdsCarn.rows())
            docs << r[QStringLiteral("REC_DOC")].toString() + QLatin1Char('|') + r[QStringLiteral("REC_VALORSEMJUROS")].value<Currency>().toString(2)
                        + QLatin1Char('|') + r[QStringLiteral("CLI_NOME")].toString() + QLatin1Char('|')
                        + r[QStringLiteral("VEN_NUMERO")].toString();
        const QStringList open = {QStringLiteral("500-1.2/3|30.00|JOSÉ DA SILVA|500"), QStringLiteral("500-1.3/3|30.00|JOSÉ DA SILVA|500")};
        EXPECT_EQ(docs, perfil220 ? QStringList{QStringLiteral("500-1.1/3|30.00|JOSÉ DA SILVA|500")} + open : open);
    }
    Transaction tx(att());
    EXPECT_FALSE(FReaderCarne(tx, 1, 999, true, cdsCarn));
    EXPECT_TRUE(cdsCarn.rows().isEmpty());

    EXPECT_EQ(all(QStringLiteral("select rec_doc, rec_valor from dados_carne(1, 500)")),
              QStringList({QStringLiteral("500-1.1/3|30.00"), QStringLiteral("500-1.2/3|30.00"), QStringLiteral("500-1.3/3|30.00")}));
    EXPECT_EQ(one(QStringLiteral("select count(*) from dados_contrato(1, 500)")), QStringLiteral("4"));
}

TEST_F(OperationsTest, StockReversalUndoesEachKindOfDocumentAndRefusesOthers)
{
    run({QStringLiteral("insert into produtos (pro_codigo) values ('P1')"),
         QStringLiteral("insert into vendas (ven_numero, loj_codigo, sit_codigo) values (1, 1, 1)"),
         QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, ivd_operacao, ivd_qtde) values (1, 1, 1, 'P1', 'V', 3)"),
         QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, ivd_operacao, ivd_qtde) values (1, 2, 1, 'P1', 'D', 1)"),
         QStringLiteral("insert into transferencias (tra_numero, loj_codigoo, loj_codigod) values (2, 1, 2)"),
         QStringLiteral("insert into itenstra (tra_numero, itr_numero, pro_codigo, itr_qtde) values (2, 1, 'P1', 4)"),
         // the stock rows come after the documents, so only the reversal moves them
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 1, 10)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 2, 10)")});
    const QString stock = QStringLiteral("select loj_codigo, cast(est_atual as integer) from estoque order by 1");
    {
        Transaction tx(att());
        Estornar_Estoque(tx, 1, QStringLiteral("V"));
        tx.commit();
    }
    EXPECT_EQ(all(stock), QStringList({QStringLiteral("1|12"), QStringLiteral("2|10")}));
    {
        Transaction tx(att());
        Estornar_Estoque(tx, 2, QStringLiteral("T"));
        tx.commit();
    }
    EXPECT_EQ(all(stock), QStringList({QStringLiteral("1|16"), QStringLiteral("2|6")}));

    run({QStringLiteral("insert into compras (com_numero, loj_codigo) values (3, 1)"),
         QStringLiteral("insert into itenscom (com_numero, icp_numero, pro_codigo, icp_qtde) values (3, 1, 'P1', 5)"),
         QStringLiteral("insert into entradas_apoio (eta_numero, loj_codigo) values (4, 1)"),
         QStringLiteral("insert into itens_eta (eta_numero, ita_numero, pro_codigo, ita_qtde) values (4, 1, 'P1', 2)"),
         QStringLiteral("insert into saidas_apoio (sda_numero, loj_codigo, sit_codigo) values (5, 1, 2)"),
         QStringLiteral("insert into itens_sda (sda_numero, isa_numero, pro_codigo, isa_qtde) values (5, 1, 'P1', 3)"),
         QStringLiteral("insert into itens_sda (sda_numero, isa_numero, pro_codigo, isa_qtde, isa_cancelado) values (5, 2, 'P1', 9, 'S')"),
         QStringLiteral("insert into pedidos (ped_numero, loj_codigo, sit_codigo) values (6, 1, 1)"),
         QStringLiteral("insert into itensped (ped_numero, itp_numero, pro_codigo, itp_qtde) values (6, 1, 'P1', 6)"),
         QStringLiteral("update estoque set est_apoio = 10, est_pedido = 10")});
    const QString store1 = QStringLiteral(
        "select cast(est_atual as integer), cast(est_apoio as integer), cast(est_pedido as integer) from estoque where loj_codigo = 1");
    struct Case { const char* kind; int numero; QString expected; };
    const Case cases[] = {
        {"C", 3, "11|10|10"},  // the purchase's 5 leave again
        {"E", 4, "11|8|10"},   // the fiscal entry's 2 leave the fiscal stock
        {"S", 5, "11|11|10"},  // the fiscal exit's 3 come back; its cancelled item never left
        {"O", 6, "11|11|4"},   // the order's 6 are no longer on order
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Transaction step(att());
        Estornar_Estoque(step, c.numero, QString::fromLatin1(c.kind));
        step.commit();
        EXPECT_EQ(all(store1), QStringList{c.expected});
    }

    Transaction tx(att());
    try {
        Estornar_Estoque(tx, 1, QStringLiteral("Q"));
        ADD_FAILURE() << "an unknown kind must be refused";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Estorno de estoque indisponível para o tipo Q"))) << e.message().toStdString();
    }
}

TEST_F(OperationsTest, ActivityLogRowCarriesTheGivenValues)
{
    Transaction tx(att());
    GerarLogs(tx, 7, 123, QStringLiteral("EXCLUSÃO DO CLIENTE"), Currency(2), Currency::fromRaw(105050), QStringLiteral("DOC-1"), 1);
    tx.commit();
    EXPECT_EQ(all(QStringLiteral("select usu_codigo, log_noregistro, log_descricao, log_qtde, log_valor, log_doc, log_operacao, "
                                 "iif(log_data = current_date and log_hora is not null, 'agora', '-') from logs")),
              QStringList{QStringLiteral("7|123|EXCLUSÃO DO CLIENTE|2.00|10.51|DOC-1|1|agora")});
}

TEST_F(OperationsTest, PrintMarksAndSaleDateMoves)
{
    run({QStringLiteral("insert into vendas (ven_numero, loj_codigo, sit_codigo, ven_data) values (1, 1, 1, '2026-03-09')"),
         QStringLiteral("insert into vendas (ven_numero, loj_codigo, sit_codigo, ven_data) values (2, 1, 2, '2026-03-09')"),
         QStringLiteral("insert into vendas (ven_numero, loj_codigo, sit_codigo, ven_data) values (3, 2, 1, '2026-03-09')"),
         QStringLiteral("execute procedure conf_impressao(1, 'V')"),
         QStringLiteral("execute procedure conf_impressao(2, 'R')"),
         QStringLiteral("execute procedure alterar_data_venda(1, 7, '2026-03-09', '2026-03-10')")});
    EXPECT_EQ(all(QStringLiteral("select ven_numero, ven_imp_compvenda, ven_imp_romaneio, ven_data from vendas order by 1")),
              QStringList({QStringLiteral("1|S|N|2026-03-10"), QStringLiteral("2|N|S|2026-03-09"),
                           QStringLiteral("3|N|N|2026-03-09")}));
    EXPECT_EQ(all(QStringLiteral("select usu_codigo, cast(log_qtde as integer), log_descricao from logs")),
              QStringList{QStringLiteral("7|1|DATA DAS VENDAS ALTERADA DE 2026-03-09 PARA 2026-03-10")});
    EXPECT_THROW(run({QStringLiteral("execute procedure conf_impressao(1, 'X')")}), DbError);
}

TEST_F(OperationsTest, CustomerCreditQueries)
{
    run({QStringLiteral("insert into contasreceber (rec_numero, cli_codigo, ven_numero, rec_valor, rec_situacao, rec_datavenc) "
                        "values (1, 1, 10, 100, 'A', current_date - 12)"),
         QStringLiteral("insert into contasreceber (rec_numero, cli_codigo, ven_numero, rec_valor, rec_situacao, rec_datavenc) "
                        "values (2, 1, 11, 50.5, 'A', current_date + 400)"),
         QStringLiteral("insert into contasreceber (rec_numero, cli_codigo, ven_numero, rec_valor, rec_situacao, rec_datavenc, rec_datapag) "
                        "values (3, 1, 10, 30, 'L', current_date - 40, current_date - 35)")});
    EXPECT_EQ(all(QStringLiteral("select * from consulta_financeiro(1)")), QStringList{QStringLiteral("5|12")});
    EXPECT_EQ(one(QStringLiteral("select qtdevendas from cons_limite_venda(1)")), QStringLiteral("2"));
    EXPECT_EQ(one(QStringLiteral("select rec_valor from consulta_vlrdebito(1)")), QStringLiteral("150.50"));
    EXPECT_EQ(one(QStringLiteral("select rec_valor from consulta_vlrdebito(99)")), QStringLiteral("0.00"));
    const QString mensal = one(QStringLiteral("select valormensal from cons_valor_mensal(1)"));
    const bool sameMonth = QDate::currentDate().addDays(-12).month() == QDate::currentDate().month();
    EXPECT_EQ(mensal, sameMonth ? QStringLiteral("100.00") : QStringLiteral("0.00"));
}

TEST_F(OperationsTest, ProductPricesOfOneStoreAreWrittenWhole)
{
    run({QStringLiteral("insert into produtos (pro_codigo) values ('P1')"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, pro_preco1) values ('P1', 1, 5)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, pro_preco1) values ('P1', 2, 5)"),
         QStringLiteral("execute procedure g_atual_precos('P1', 1, 10, 11, 12, 13, 9, 1, 2, 3, 4, 30, 2, 20, 1, 5, 1.5, 2.5, 3.5, 4.5, "
                        "14, 15, 16, 17, '2026-03-01', '2026-03-31', 'A')")});
    EXPECT_EQ(all(QStringLiteral("select loj_codigo, pro_preco1, pro_preco4, pro_precominimo, pro_desconto4, est_maximo, "
                                 "pro_comissao4, pro_preco14, est_dtinipromocao, est_dtfinpromocao from estoque order by 1")),
              QStringList({QStringLiteral("1|10.0000|13.0000|9.0000|4.00|20.0000|4.50|17.0000|2026-03-01|2026-03-31"),
                           QStringLiteral("2|5.0000|null|null|null|null|null|null|null|null")}));
}

TEST_F(OperationsTest, ExpiredReservationsAndMonthlyDuesQueries)
{
    run({QStringLiteral("insert into reservas (res_numero, loj_codigo, sit_codigo, res_data) values (1, 1, 1, current_date - 3)"),
         QStringLiteral("insert into contasreceber (rec_numero, cli_codigo, loj_codigo, rec_situacao, rec_datavenc, rec_valorpago) "
                        "values (1, 1, 1, 'A', '2026-02-10', 5)"),
         QStringLiteral("insert into contasreceber (rec_numero, cli_codigo, loj_codigo, rec_situacao, rec_datavenc, rec_valorpago) "
                        "values (2, 1, 1, 'A', '2026-03-10', 7)"),
         QStringLiteral("insert into contasreceber (rec_numero, cli_codigo, loj_codigo, rec_situacao, rec_datavenc) "
                        "values (3, 1, 1, 'A', '2026-03-20')")});
    Transaction tx(att());
    EXPECT_TRUE(qrInfoCanR(tx, 1, Currency(3)));
    EXPECT_FALSE(qrInfoCanR(tx, 1, Currency(4)));
    EXPECT_FALSE(qrInfoCanR(tx, 2, Currency(0)));

    const QList<ValorMensal> meses = qrCons_ValorLimiteMensal(tx, 1, 1);
    ASSERT_EQ(meses.size(), 2);
    EXPECT_EQ(meses[0].MES, 3);
    EXPECT_EQ(meses[0].VALORMENSAL, Currency(7));
    EXPECT_EQ(meses[1].MES, 2);
    EXPECT_TRUE(qrCons_ValorLimiteMensal(tx, 1, 2).isEmpty()) << "no open titles in that store";
}

TEST_F(OperationsTest, ClosedPeriodsAndStockByAccountingCode)
{
    run({QStringLiteral("insert into encerrar_periodos (ecp_numero, ecp_anomes, loj_codigo, ecp_modulo, usu_codigo) values (1, 202602, 1, 1, 1)"),
         QStringLiteral("insert into produtos (pro_codigo, pro_codigocontabil) values ('P1', 11)"),
         QStringLiteral("insert into produtos (pro_codigo, pro_codigocontabil) values ('P2', 11)"),
         QStringLiteral("insert into produtos (pro_codigo, pro_codigocontabil) values ('P3', 12)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 1, 2)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 2, 3)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P2', 1, 4)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P3', 1, 1.5)")});
    Transaction tx(att());
    EXPECT_TRUE(qrInfoEncp(tx, 202602, 1));
    EXPECT_FALSE(qrInfoEncp(tx, 202603, 1));
    EXPECT_FALSE(qrInfoEncp(tx, 202602, 2));
    const QList<EstoquePorCodigo> codigos = qr4Prod(tx);
    ASSERT_EQ(codigos.size(), 2);
    EXPECT_EQ(codigos[0].CODIGO, 11);
    EXPECT_EQ(codigos[0].QTD, Currency(9));
    EXPECT_EQ(codigos[1].QTD, Currency::fromRaw(15000));
}

namespace {

// Runs one reversal in a transaction of its own and commits it.
void estornar(Attachment& att, const std::function<void(Transaction&)>& reversal)
{
    Transaction tx(att);
    reversal(tx);
    tx.commit();
}

}  // namespace

TEST_F(OperationsTest, StockReversalOfInvoicesReservationsProposalsAssistanceAdjustmentsAndUsedGoods)
{
    run({QStringLiteral("insert into produtos (pro_codigo, pro_kit) values ('P1', 'S')"),
         QStringLiteral("insert into notasfiscais (ntf_numero, loj_codigo) values (7, 1)"),
         QStringLiteral("insert into itensntf (ntf_numero, inf_numero, pro_codigo, inf_qtde) values (7, 1, 'P1', 2)"),
         QStringLiteral("insert into notasfiscais (ntf_numero, loj_codigo, ntf_tipo) values (8, 1, 'E')"),
         QStringLiteral("insert into itensntf (ntf_numero, inf_numero, pro_codigo, inf_qtde) values (8, 1, 'P1', 1)"),
         QStringLiteral("insert into reservas (res_numero, loj_codigo, sit_codigo) values (9, 1, 1)"),
         QStringLiteral("insert into itensres (res_numero, itr_numero, pro_codigo, itr_qtde) values (9, 1, 'P1', 3)"),
         QStringLiteral("insert into propostas (pro_numero, loj_codigo, sit_codigo) values (10, 2, 1)"),
         QStringLiteral("insert into itenspro (pro_numero, ipr_numero, loj_codigo, pro_codigo, ipr_qtde) values (10, 1, 1, 'P1', 2)"),
         QStringLiteral("insert into ped_assistencias (pas_numero, loj_codigo, sit_codigo) values (11, 1, 1)"),
         QStringLiteral("insert into itenspas (pas_numero, ipa_numero, pro_codigo, ipa_qtde) values (11, 1, 'P1', 1)"),
         QStringLiteral("insert into acertos (ace_numero, loj_codigo, sit_codigo) values (12, 1, 1)"),
         QStringLiteral("insert into itensace (ace_numero, iac_numero, pro_codigo, iac_qtde, iac_tipoace) values (12, 1, 'P1', 4, 'E')"),
         QStringLiteral("insert into itensace (ace_numero, iac_numero, pro_codigo, iac_qtde, iac_tipoace) values (12, 2, 'P1', 1, 'S')"),
         QStringLiteral("insert into entradas_ua (eua_numero, loj_codigo, sit_codigo, eua_tipo, eua_tipomov) values (13, 1, 2, 'A', 'E')"),
         QStringLiteral("insert into itens_eua (eua_numero, iua_numero, pro_codigo, iua_qtde) values (13, 1, 'P1', 2)"),
         QStringLiteral("insert into entradas_ua (eua_numero, loj_codigo, sit_codigo, eua_tipo, eua_tipomov) values (14, 1, 2, 'U', 'S')"),
         QStringLiteral("insert into itens_eua (eua_numero, iua_numero, pro_codigo, iua_qtde) values (14, 1, 'P1', 3)"),
         // the stock rows come after the documents, so only the reversal moves them
         QStringLiteral("delete from estoque"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual, est_apoio, est_reserva, est_ass, est_avaria, est_usado) "
                        "values ('P1', 1, 10, 10, 10, 10, 10, 10)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual, est_apoio, est_reserva, est_ass, est_avaria, est_usado) "
                        "values ('P1', 2, 10, 10, 10, 10, 10, 10)")});
    const QString stock = QStringLiteral(
        "select loj_codigo, cast(est_atual as integer), cast(est_apoio as integer), cast(est_reserva as integer), "
        "cast(est_ass as integer), cast(est_avaria as integer), cast(est_usado as integer) from estoque order by 1");
    struct Case { const char* behaviour; const char* kind; int numero; QString store1; };
    const Case cases[] = {
        {"an exit NF-e gives the fiscal stock back", "N", 7, "1|10|12|10|10|10|10"},
        {"an entry NF-e takes it off", "N", 8, "1|10|11|10|10|10|10"},
        {"a reservation releases what its items held", "R", 9, "1|10|11|7|10|10|10"},
        {"a proposal releases it at each item's store", "B", 10, "1|10|11|5|10|10|10"},
        {"an assistance order no longer counts its goods away", "P", 11, "1|10|11|5|9|10|10"},
        {"an adjustment takes its entries off and gives its exits back", "A", 12, "1|7|11|5|9|10|10"},
        {"a damaged-goods entry leaves the damaged stock", "H", 13, "1|7|11|5|9|8|10"},
        {"a used-goods exit comes back to the used stock", "U", 14, "1|7|11|5|9|8|13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        estornar(att(), [&](Transaction& tx) { Estornar_Estoque(tx, c.numero, QString::fromLatin1(c.kind)); });
        EXPECT_EQ(all(stock), QStringList({c.store1, QStringLiteral("2|10|10|10|10|10|10")}));
    }
}

TEST_F(OperationsTest, WarehouseReversalMovesTheSuppliesStoresAndEmployees)
{
    run({QStringLiteral("insert into insumos (ins_codigo, ins_descricao) values (1, 'LUVA')"),
         QStringLiteral("insert into entradas_almox (eal_numero, loj_codigo, sit_codigo) values (21, 1, 2)"),
         QStringLiteral("insert into itenseal (eal_numero, iea_numero, ins_codigo, iea_qtde) values (21, 1, 1, 4)"),
         QStringLiteral("insert into saidas_almox (sal_numero, loj_codigo, sit_codigo) values (22, 1, 2)"),
         QStringLiteral("insert into itenssal (sal_numero, isa_numero, ins_codigo, isa_qtde) values (22, 1, 1, 2)"),
         QStringLiteral("insert into transf_almox (tra_numero, loj_codigoo, loj_codigod, sit_codigo) values (23, 1, 2, 2)"),
         QStringLiteral("insert into itenstra_almox (tra_numero, itr_numero, ins_codigo, itr_qtde) values (23, 1, 1, 3)"),
         QStringLiteral("insert into lotacao_almox (lta_numero, loj_codigo, fun_codigo, sit_codigo, lta_tipomov) values (24, 1, 3, 2, '1')"),
         QStringLiteral("insert into lotacao_almoxitens (ila_numero, lta_numero, ins_codigo, ila_qtde) values (1, 24, 1, 2)"),
         QStringLiteral("insert into lotacao_almox (lta_numero, loj_codigo, fun_codigo, sit_codigo, lta_tipomov) values (25, 1, 3, 2, '2')"),
         QStringLiteral("insert into lotacao_almoxitens (ila_numero, lta_numero, ins_codigo, ila_qtde) values (2, 25, 1, 1)"),
         QStringLiteral("insert into entradas_producao (epd_numero, loj_codigo, sit_codigo) values (31, 1, 2)"),
         QStringLiteral("insert into itensepd (epd_numero, iep_numero, ins_codigo, iep_qtde) values (31, 1, 1, 4)"),
         QStringLiteral("insert into saidas_producao (spd_numero, loj_codigo, sit_codigo) values (32, 1, 2)"),
         QStringLiteral("insert into itensspd (spd_numero, isp_numero, ins_codigo, isp_qtde) values (32, 1, 1, 1)"),
         QStringLiteral("insert into estoque_insumos (ins_codigo, loj_codigo, est_atual, est_producao) values (1, 1, 10, 10)"),
         QStringLiteral("insert into estoque_insumos (ins_codigo, loj_codigo, est_atual, est_producao) values (1, 2, 10, 10)"),
         QStringLiteral("insert into estoqueinsumosfuncionarios (ins_codigo, fun_codigo, est_atual) values (1, 3, 5)")});
    const QString stock = QStringLiteral(
        "select 'L' || loj_codigo || ':' || cast(est_atual as integer) || '/' || cast(est_producao as integer) "
        "from estoque_insumos union all select 'F:' || cast(est_atual as integer) from estoqueinsumosfuncionarios "
        "order by 1");
    struct Case { const char* behaviour; bool producao; const char* kind; int numero; QStringList expected; };
    const Case cases[] = {
        {"an entry's supplies leave the warehouse", false, "E", 21, {"F:5", "L1:6/10", "L2:10/10"}},
        {"an output's supplies come back", false, "S", 22, {"F:5", "L1:8/10", "L2:10/10"}},
        {"a transfer goes back from the destination to the origin", false, "T", 23, {"F:5", "L1:11/10", "L2:7/10"}},
        {"a loan to an employee comes back from the employee", false, "L", 24, {"F:3", "L1:13/10", "L2:7/10"}},
        {"a return from an employee goes back to the employee", false, "L", 25, {"F:4", "L1:12/10", "L2:7/10"}},
        {"a production entry leaves the production stock", true, "E", 31, {"F:4", "L1:12/6", "L2:7/10"}},
        {"a production output comes back to it", true, "S", 32, {"F:4", "L1:12/7", "L2:7/10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const QString kind = QString::fromLatin1(c.kind);
        estornar(att(), [&](Transaction& tx) {
            if (c.producao)
                Estornar_Estoque_producao(tx, c.numero, kind);
            else
                Estornar_Estoque_insumos(tx, c.numero, kind);
        });
        EXPECT_EQ(all(stock), c.expected);
    }

    for (const bool producao : {false, true}) {
        Transaction tx(att());
        try {
            if (producao)
                Estornar_Estoque_producao(tx, 31, QStringLiteral("T"));
            else
                Estornar_Estoque_insumos(tx, 21, QStringLiteral("X"));
            ADD_FAILURE() << "an unknown kind must be refused";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("Estorno de estoque indisponível para o tipo ")))
                << e.message().toStdString();
        }
    }
}

TEST_F(OperationsTest, ExternalControlReversalMovesTheGoodsOutWithAnAsset)
{
    run({QStringLiteral("insert into produtos (pro_codigo) values ('P1')"),
         QStringLiteral("insert into cont_estoque_externo (cee_numero, loj_codigo, sit_codigo, cee_tipomov) values (41, 1, 2, 'S')"),
         QStringLiteral("insert into itenscee (cee_numero, ice_numero, pro_codigo, ice_qtde) values (41, 1, 'P1', 5)"),
         QStringLiteral("insert into cont_estoque_externo (cee_numero, loj_codigo, sit_codigo, cee_tipomov, cee_numorg) values (42, 1, 2, 'E', 41)"),
         QStringLiteral("insert into itenscee (cee_numero, ice_numero, pro_codigo, ice_qtde) values (42, 1, 'P1', 2)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual, est_externo) values ('P1', 1, 10, 5)")});
    const QString stock = QStringLiteral("select cast(est_atual as integer), cast(est_externo as integer) from estoque where loj_codigo = 1");
    estornar(att(), [](Transaction& tx) { Estornar_Estoque_Externo(tx, 41); });
    EXPECT_EQ(all(stock), QStringList{QStringLiteral("10|0")}) << "the exit no longer counts its goods out";
    estornar(att(), [](Transaction& tx) { Estornar_Estoque_Externo(tx, 42); });
    EXPECT_EQ(all(stock), QStringList{QStringLiteral("10|2")}) << "the return no longer counts them back";
}

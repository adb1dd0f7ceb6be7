// The item movement on the shared sales database: March's items by date, by seller and sale,
// and item by item, each operation moving the totals with its sign, the point of sale's exits
// and invoices, the filters and hostile text.
#include "tests/reports/sales/salelistingfixture.h"

#include "reports/sales/movementlisting.h"

namespace {

class MovementTest : public SaleListingTest {
protected:
    ListingRunner movement{con, MovementListing::declaration(), context()};

    void SetUp() override
    {
        SaleListingTest::SetUp();
        movement.context().menuCode = QStringLiteral("L6.20");
        exec(db.attachment(),
             QStringList{"insert into credores (cre_codigo, cre_nome) values (7, 'FABRICA A')",
                         "insert into credores (cre_codigo, cre_nome) values (8, 'FABRICA B')",
                         "update or insert into setores (set_codigo, set_descricao) values (1, 'CASA') matching (set_codigo)",
                         "update or insert into linhas (lin_codigo, lin_descricao, set_codigo) values (1, 'INTERIOR', 1) matching (lin_codigo)",
                         "insert into seccao (sec_codigo, sec_descricao, lin_codigo) values (1, 'SALA', 1)",
                         "update grupospro set sec_codigo = 1",
                         // Sale 2 takes back one chair (a return of 30,00 stored net).
                         "update vendas set sit_codigo = 1 where ven_numero = 2",
                         "insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, fun_codigo, ivd_operacao, ivd_qtde,"
                         " ivd_preco, ivd_total, ivd_desconto, ivd_liquido) values (2, 2, 1, 'P2', 2, 'D', 1, 30, 30, 0, 30)",
                         "update vendas set sit_codigo = 2, ven_totalbruto = 50, ven_totaldesc = 0 where ven_numero = 2",
                         "insert into naturezasfiscais (naf_cfop, naf_cfopaux) values (5102, 5102)",
                         "update itens_sda set naf_cfop = 5102",
                         "update itensntf set naf_cfop = 5102"});
    }

    // March by entry date, every store, settled sales.
    ListingOutcome list(int model, int source = 0, const QList<std::pair<const char*, QVariant>>& set = {})
    {
        FilterValues v = MovementListing::startValues(kMar, 1, QStringLiteral("S"));
        v.set(QStringLiteral("edtAte"), QDate(2024, 3, 31));
        v.set(QStringLiteral("edtCodigoLoj"), QString());
        v.set(QStringLiteral("edtCodigoSit"), QStringLiteral("2"));
        v.set(QStringLiteral("cbSistema"), source);
        return pagesOf(movement, v, model, set);
    }
};

QString movementRow(std::initializer_list<QString> cells)
{
    return QStringList(cells).join(u'|');
}

}  // namespace

TEST_F(MovementTest, ByDateEachOperationMovesTheTotalsWithItsSign)
{
    // March by entry date, types I, E, C, S: sales 1 (05/03), 2 (10/03, with its return) and 3 (15/03).
    const ListingOutcome out = list(1);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(headerLines(out.pages), QStringLiteral("1 - CENTRO|L6.20  LISTAGEM DE VENDAS POR ITEM - PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")), QStringList({"DATA: 05/03/2024", "DATA: 10/03/2024", "DATA: 15/03/2024"}));
    const QStringList rows = textsOf(out.pages, QStringLiteral("QRBand3"));
    ASSERT_EQ(rows.size(), 4);
    // The return prints "DV" with its stored net; the date's total takes it away.
    EXPECT_EQ(rows[1].section(u'|', 7, 13), movementRow({"CADEIRA", "DV", "1,00", "30,00", "30,00", "0,00", "30,00"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")).value(1), movementRow({"TOTAL DA DATA:", "0", money(2000), money(0), money(2000)}));
    const qint64 gross = 10000 + 5000 - 3000 + 3000, discount = 1000 + 500, net = 9000 + 5000 - 3000 + 2500;
    EXPECT_EQ(summary(out.pages), movementRow({"TOTAL:", "4", money(gross), money(discount), money(net)}));

    // Items waiting for the factory: sale 1's table only.
    exec(db.attachment(), QStringList{"update itensven set ivd_aguardandofabrica = 'S' where ven_numero = 1"});
    EXPECT_EQ(textsOf(list(1, 0, {{"cbAguardandoFabricaI", 0}}).pages, QStringLiteral("QRBand3")).size(), 1);
    // The operation "3 - Devoluções" keeps the return alone; "4 - Serviços" finds none.
    EXPECT_EQ(textsOf(list(1, 0, {{"cbOperacao", 2}}).pages, QStringLiteral("QRBand3")).size(), 1);
    EXPECT_EQ(list(1, 0, {{"cbOperacao", 3}}).message, QStringLiteral("Nenhum registro a ser listado!!"));
    // A payment form typed names it in the title.
    const ListingOutcome cash = list(1, 0, {{"edtCodigoFpg", "3"}, {"edtFormaFpg", "DINHEIRO"}});
    EXPECT_TRUE(headerLines(cash.pages).contains(QStringLiteral("POR ITEM - FORMA DE PAGAMENTO: DINHEIRO - PERÍODO DE")));
    // Hostile text changes nothing: lists are refused, texts are bound.
    const ListingOutcome weeks = list(1, 0, {{"edtSemanaAno", "10) or (1=1"}});
    EXPECT_TRUE(weeks.message.startsWith(QStringLiteral("Valor inválido em"))) << weeks.message.toStdString();
    EXPECT_EQ(list(1, 0, {{"edtCodigoPro", "P1' or '1'='1"}}).message, QStringLiteral("Nenhum registro a ser listado!!"));
    // The week of the sale date: 5 and 10 March 2024 are in week 10 (sale 1's item, sale 2's two), 15 March in week 11.
    EXPECT_EQ(textsOf(list(1, 0, {{"edtSemanaAno", "10"}}).pages, QStringLiteral("QRBand3")).size(), 3);
    EXPECT_EQ(textsOf(list(1, 0, {{"edtSemanaAno", "11"}}).pages, QStringLiteral("QRBand3")).size(), 1);
}

TEST_F(MovementTest, BySellerAndSaleAndItemByItem)
{
    // Sellers ANA (sales 1 and 3) and BETO (sale 2 with its return): a footer per sale and per seller.
    const ListingOutcome sellers = list(2);
    ASSERT_TRUE(sellers.message.isEmpty()) << sellers.message.toStdString();
    EXPECT_EQ(textsOf(sellers.pages, QStringLiteral("QRGroup1")), QStringList({"VENDEDOR: ANA", "VENDEDOR: BETO"}));
    EXPECT_EQ(textsOf(sellers.pages, QStringLiteral("QRGroup2")), QStringList({"NÚMERO: 1", "NÚMERO: 3", "NÚMERO: 2"}));
    EXPECT_EQ(textsOf(sellers.pages, QStringLiteral("QRBand7")).value(2), movementRow({"TOTAL DA VENDA:", money(0), money(2000)}));
    EXPECT_EQ(textsOf(sellers.pages, QStringLiteral("QRBand6")),
              QStringList({movementRow({"TOTAL DO VENDEDOR:", money(400), money(11500)}), movementRow({"TOTAL DO VENDEDOR:", money(0), money(2000)})}));
    // Unit price: net over quantity (sale 1's two tables at 90,00).
    EXPECT_EQ(textsOf(sellers.pages, QStringLiteral("QRBand3")).value(0).section(u'|', 6, 9), movementRow({"VD", "2,00", "45,00", "90,00"}));

    // Item by item: the return's net negative, the average price over signed totals.
    const ListingOutcome items = list(3);
    ASSERT_TRUE(items.message.isEmpty()) << items.message.toStdString();
    EXPECT_EQ(textsOf(items.pages, QStringLiteral("QRBand3")).size(), 4);
    const qint64 quantity = 2 + 1 - 1 + 2, gross = 10000 + 5000 - 3000 + 3000;
    EXPECT_EQ(summary(items.pages), movementRow({"TOTAL GERAL:", "4,00", money(gross / quantity), money(gross)}));
}

TEST_F(MovementTest, ThePointOfSaleListsExitsAndInvoicesAsSales)
{
    const ListingOutcome out = list(3, 1);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    QStringList numbers;
    for (const QString& r : textsOf(out.pages, QStringLiteral("QRBand3")))
        numbers << r.section(u'|', 1, 1) + u'|' + r.section(u'|', 13, 13);
    // Exit 37 and invoice 37 under 200000037, both sales.
    EXPECT_EQ(numbers, QStringList({"37|VD", "200000037|VD"}));
    EXPECT_EQ(summary(out.pages), movementRow({"TOTAL GERAL:", "3,00", "66,67", money(8000 + 12000)}));
    // The route goes through each source's own customer.
    exec(db.attachment(), QStringList{"insert into rotas (rot_codigo, rot_nome) values (4, 'NORTE')",
                                      "update clientes set rot_codigo = 4 where cli_codigo = 10"});
    EXPECT_EQ(list(3, 1, {{"edtCodigoRot", "4"}}).rows, 1);
}

TEST_F(MovementTest, PaymentSerialAndPrescriptionModelsOfTheDocumentsOnly)
{
    exec(db.attachment(), kPaymentForms + kPlans
                              + QStringList{"insert into bandeiras_cartoes (bac_codigo, bac_descricao) values (1, 'VISA')",
                                            "update formaspag set fpg_tipo = 'O' where fpg_codigo = 3",
                                            "update formaspag set fpg_tipo = 'C', bac_codigo = 1 where fpg_codigo = 5",
                                            "update planospag set plp_parcelas = 1",
                                            "update vendas set ven_cartao2 = 'CV77', fp1_codigo = 3, pp1_codigo = 10, fp2_codigo = 5, pp2_codigo = 99"
                                            " where ven_numero = 2",
                                            "update itensven set ivd_infadicionais = 'SN123' where ven_numero = 1",
                                            "update vendas set ven_tiporeceita = '1' where ven_numero in (1, 3)"});
    // Model 4: sale 1 paid in cash alone keeps its first payment; sale 2's cash comes first and a
    // card second, so the card shows.
    const ListingOutcome payments = list(4);
    ASSERT_TRUE(payments.message.isEmpty()) << payments.message.toStdString();
    const QStringList rows = textsOf(payments.pages, QStringLiteral("QRBand3"));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].section(u'|', 4, 8), movementRow({"", "", "DINHEIRO", "O", "1"}));
    EXPECT_EQ(rows[1].section(u'|', 4, 8), movementRow({"VISA", "CV77", "CARTAO DE CREDITO PARCELADO", "C", "1"})) << rows.join(u'\n').toStdString();
    EXPECT_TRUE(headerLines(payments.pages).contains(QStringLiteral("LISTAGEM DE VENDAS POR ITEM/CV - PERÍODO DE 01/03/2024")));

    // Model 5: the serial of sale 1's table, sold.
    const ListingOutcome serials = list(5);
    EXPECT_EQ(textsOf(serials.pages, QStringLiteral("QRBand3")).value(0).section(u'|', 1, 3), movementRow({"MESA", "SN123", "SOLD"}));

    // Model 6: the sales without a prescription type first, each type counting its sales.
    const ListingOutcome prescriptions = list(6);
    ASSERT_TRUE(prescriptions.message.isEmpty()) << prescriptions.message.toStdString();
    EXPECT_EQ(textsOf(prescriptions.pages, QStringLiteral("QRGroup1")),
              QStringList({"SEM TIPO DE RECEITA", "RECEITA DE CONTROLE ESPECIAL EM 2 VIAS (RECEITA BRANCA)"}));
    const QStringList footers = textsOf(prescriptions.pages, QStringLiteral("QRBand6"));
    ASSERT_EQ(footers.size(), 2);
    EXPECT_TRUE(footers[0].endsWith(QStringLiteral("QUANTIDADE DE VENDAS|1,00"))) << footers[0].toStdString();
    EXPECT_TRUE(footers[1].endsWith(QStringLiteral("QUANTIDADE DE VENDAS|2,00"))) << footers[1].toStdString();
    EXPECT_TRUE(summary(prescriptions.pages).contains(QStringLiteral("QUANTIDADE TOTAL DE VENDAS:|3,00")));

    // The point of sale has none of the three.
    for (int model : {4, 5, 6})
        EXPECT_EQ(list(model, 1).message, QStringLiteral("Listagem não existe para o sistema PDV"));
}

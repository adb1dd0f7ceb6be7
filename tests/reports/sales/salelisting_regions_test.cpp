// The layouts that place sales by the customer's state and municipality, and the item line with
// the customer's profile: their rows, group lines and totals against values computed here.
#include "tests/reports/sales/salelistingfixture.h"

#include "reports/engine/memorydatasource.h"
#include "reports/listinglayout.h"

namespace {

// num / den rounded half up, as money (num in cents); "0,00" over zero.
QString quotient(qint64 num, qint64 den)
{
    return den ? money((2 * num + den) / (2 * den)) : money(0);
}

// "BAND: texts" for each band of those names, in print order.
QStringList printed(const QList<RenderedPage>& pages, const QStringList& names)
{
    QStringList out;
    for (const RenderedPage& p : pages)
        for (const RenderedBand& b : p.bands)
            if (names.contains(b.name))
                out << b.name + QStringLiteral(": ") + b.texts().join(u'|');
    return out;
}

// A layout of the sales listing printed over rows made here, on a fixed date.
QList<RenderedPage> renderRows(const char* layout, MemoryDataSource& rows, const QDate& today = QDate(2024, 3, 5))
{
    rows.first();
    auto report = layoutReport(layout, rows);
    report->setNow(QDateTime(today, QTime(9, 0)));
    return report->render();
}

const QStringList kStateBands = {"QRGroup1", "QRGroup2", "QRBand3", "QRBand7", "QRBand6", "QRBand4"};

}  // namespace

TEST_F(SaleListingTest, StateLayoutsGroupSalesByStateAndMunicipalityWithSubtotals)
{
    // Sale 4 (CAIO, settled now) lives in CAUCAIA, a second municipality of CE.
    exec(db.attachment(),
         {"insert into municipios (mun_codigo, mun_nome) values (3, 'CAUCAIA')",
          "update clientes set cli_endereco = 'RUA DAS FLORES', cli_numero = '12', cli_cpf_cnpj = '11122233344'"
          " where cli_codigo = 10",
          "update clientes set cli_endereco = 'AV PAULISTA', cli_numero = '1000', cli_cpf_cnpj = '55566677788'"
          " where cli_codigo = 11",
          "update clientes set mun_codigo = 3, cli_endereco = 'RUA B', cli_numero = '7', cli_cpf_cnpj = '12345678000100'"
          " where cli_codigo = 12",
          "update vendas set ven_databaixa = '2024-03-20', sit_codigo = 2 where ven_numero = 4"});
    struct Customer { const char* name; const char* address; const char* cnpj; const char* uf; const char* town; int financial; };
    const QHash<int, Customer> customers = {{10, {"ANTONIO", "RUA DAS FLORES,12", "11122233344", "CE", "FORTALEZA", 10}},
                                            {11, {"BEATRIZ", "AV PAULISTA,1000", "55566677788", "SP", "SAO PAULO", 0}},
                                            {12, {"CAIO", "RUA B,7", "12345678000100", "CE", "CAUCAIA", 0}}};
    // Per sale: the customer's financial discount joins the sale's; a chair counts six units.
    struct Amounts { qint64 gross = 0, discount = 0, net = 0, units = 0; };
    const auto amounts = [&](const QList<int>& sales) {
        Amounts a;
        for (const Sale& s : kSales) {
            if (!sales.contains(s.numero))
                continue;
            const qint64 discount = s.desconto + s.bruto * customers[s.cliente].financial / 100;
            a.gross += s.bruto;
            a.discount += discount;
            a.net += s.bruto - discount;
            a.units += QByteArray(s.produto) == "P2" ? s.qtde * 6 : s.qtde;
        }
        return a;
    };
    const auto row = [&](int numero, bool withTown) {
        const Sale& s = kSales[numero - 1];
        const Customer& c = customers[s.cliente];
        const Amounts a = amounts({numero});
        const QString address = QString::fromUtf8(c.address) + (withTown ? QStringLiteral("-") + QLatin1String(c.town) : QString());
        return QStringLiteral("QRBand3: %1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12")
            .arg(numero).arg(s.data.toString(QStringLiteral("dd/MM/yyyy"))).arg(s.cliente)
            .arg(QLatin1String(c.name), address, QLatin1String(c.cnpj), quotient(a.net, a.units), money(a.units * 100),
                 money(a.gross), quotient(a.discount * 10000, a.gross), money(a.discount), money(a.net));
    };
    // A totals line: average price, quantity, gross, (gross - net) / gross, discount, net.
    const auto totals = [&](const char* band, const char* caption, const QList<int>& sales) {
        const Amounts a = amounts(sales);
        return QStringLiteral("%1: %2|%3|%4|%5|%6|%7|%8")
            .arg(QLatin1String(band), QString::fromUtf8(caption), quotient(a.net, a.units), money(a.units * 100), money(a.gross),
                 quotient((a.gross - a.net) * 10000, a.gross), money(a.discount), money(a.net));
    };
    struct Case { int model; QStringList bands; };
    const Case cases[] = {
        {21, {"QRGroup1: UF: CE", row(1, true), row(3, true), row(4, true), totals("QRBand6", "SUB-TOTAL:", {1, 3, 4}),
              // A subtotal without discount shows 0,00, right after one that had it.
              "QRGroup1: UF: SP", row(2, true), totals("QRBand6", "SUB-TOTAL:", {2}),
              totals("QRBand4", "TOTAL:", {1, 2, 3, 4})}},
        {22, {"QRGroup1: UF: CE", "QRGroup2: MUNICÍPIO: CAUCAIA-CE", row(4, false),
              totals("QRBand7", "SUB-TOTAL MUNICÍPIO:", {4}), "QRGroup2: MUNICÍPIO: FORTALEZA-CE", row(1, false),
              row(3, false), totals("QRBand7", "SUB-TOTAL MUNICÍPIO:", {1, 3}), totals("QRBand6", "SUB-TOTAL UF:", {1, 3, 4}),
              "QRGroup1: UF: SP", "QRGroup2: MUNICÍPIO: SAO PAULO-SP", row(2, false),
              totals("QRBand7", "SUB-TOTAL MUNICÍPIO:", {2}), totals("QRBand6", "SUB-TOTAL UF:", {2}),
              totals("QRBand4", "TOTAL:", {1, 2, 3, 4})}},
    };
    const QString title[] = {"AGRUPADA POR UF", "AGRUPADA POR UF/MUNICÍPIO"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const ListingOutcome out = run(c.model, march(c.model));
        ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
        ASSERT_FALSE(out.pages.isEmpty());
        EXPECT_EQ(out.pages[0].size.toSize(), QSize(279, 216));   // Letter landscape
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand1")).value(0),
                  "1 - LOJA CENTRO LTDA - CENTRO FANTASIA - CNPJ: 12345678000199 - I.E: 0612345|L6.21  LISTAGEM DE VENDAS "
                      + title[c.model - 21] + "|PERÍODO DE 01/03/2024 ATÉ 31/03/2024");
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand2")).value(0),
                  QStringLiteral("NÚM.DAV|DT.EMISSAO|CÓD.CLI.|CLIENTE|ENDEREÇO|CNPJ|PRÇ.MÉD.|QUANT.|VLR BRT.|% D/A|VLR DESC.|VLR. LÍQ."));
        EXPECT_EQ(printed(out.pages, kStateBands), c.bands);
    }
}

TEST_F(SaleListingTest, StateSubtotalsTakeTheirPercentageFromGrossLessNetAndShowZeroAveragesOverNoQuantity)
{
    // The rows' discount fields differ from gross - net; the SP sale has no quantity.
    MemoryDataSource rows({"CLI_UF", "MUN_NOME", "VEN_NUMERO", "VEN_TOTALBRUTO", "VEN_TOTALDESC", "VEN_TOTALLIQUIDO", "VEN_QUANT"});
    const auto units = [](qint64 n) { return QVariant::fromValue(Currency::fromUnits(n)); };
    rows.appendRow({"CE", "FORTALEZA", 1, units(100), units(10), units(80), units(4)});
    rows.appendRow({"CE", "FORTALEZA", 2, units(100), units(0), units(100), units(1)});
    rows.appendRow({"SP", "SANTOS", 3, units(60), units(6), units(60), units(0)});
    for (const char* amount : {"VEN_TOTALBRUTO", "VEN_TOTALDESC", "VEN_TOTALLIQUIDO", "VEN_QUANT"})
        rows.setDisplayFormat(QString::fromLatin1(amount), QStringLiteral("###,##0.00"));
    const QList<RenderedPage> pages = renderRows("TfR_Vend116", rows);
    // Row: average | quantity | gross | discount / gross | discount | net.
    const auto amounts = [](const QStringList& all) {
        QStringList out;
        for (const QString& line : all)
            out << line.section(u'|', -6);
        return out;
    };
    EXPECT_EQ(amounts(textsOf(pages, QStringLiteral("QRBand3"))),
              QStringList({"20,00|4,00|100,00|10,00|10,00|80,00", "100,00|1,00|100,00|0,00|0,00|100,00",
                           "0,00|0,00|60,00|10,00|6,00|60,00"}));
    EXPECT_EQ(textsOf(pages, QStringLiteral("QRBand6")),
              QStringList({"SUB-TOTAL:|36,00|5,00|200,00|10,00|10,00|180,00", "SUB-TOTAL:|0,00|0,00|60,00|0,00|6,00|60,00"}));
    EXPECT_EQ(summary(pages), QStringLiteral("TOTAL:|48,00|5,00|260,00|7,69|16,00|240,00"));
}

TEST_F(SaleListingTest, CustomerProfileLayoutPrintsEachItemWithTheCustomerAndTheChannel)
{
    exec(db.attachment(),
         {"update clientes set cli_bairro = 'ALDEOTA', cli_cargo = 'MEDICO', cli_sexo = 'M', cli_datanasc = '1980-06-15',"
          " cli_dtpricompra = '2020-01-10' where cli_codigo = 10",
          "update vendas set cvd_codigo = 14 where ven_numero = 1", "update vendas set cvd_codigo = 36 where ven_numero = 2",
          "update vendas set cvd_codigo = null where ven_numero = 3"});
    const ListingOutcome out = run(25, march(25));
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    ASSERT_FALSE(out.pages.isEmpty());
    EXPECT_EQ(out.pages[0].size.toSize(), QSize(297, 210));   // A4 landscape
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand1")).value(0),
              QStringLiteral("1 - CENTRO|L6.21  LISTAGEM DE VENDAS - SINTÉTICA|PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand2")).value(0),
              QStringLiteral("VENDEDOR|DT.VENDA|LJ|CÓD.|CLIENTE|BAIRRO|CIDADE|UF|PROFISSÃO|SEXO|IDADE|DT. 1a. CPR|GRUPO|CÓDIGO|"
                             "PRODUTO|QUANT.|VLR.UNIT|VLR.TOTAL|CANAL VDA"));
    // The age counts from this year, whatever the day.
    const QString age = QString::number(QDate::currentDate().year() - 1980);
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")),
              QStringList({"ANA|05/03/2024|1|10|ANTONIO|ALDEOTA|FORTALEZA|CE|MEDICO|M|" + age
                               + "|10/01/2020|MOVEIS|P1|MESA|2,00|45,00|90,00|FAXADA",
                           "BETO|10/03/2024|1|11|BEATRIZ||SAO PAULO|SP|||||MOVEIS|P1|MESA|1,00|50,00|50,00|ECOMMECE",
                           "ANA|15/03/2024|2|10|ANTONIO|ALDEOTA|FORTALEZA|CE|MEDICO|M|" + age
                               + "|10/01/2020|MOVEIS|P2|CADEIRA|2,00|12,50|25,00|NENHUM"}));
    qint64 quantity = 0;
    for (const Sale& s : kSales)
        quantity += defaultMarch(s) ? s.qtde : 0;
    const qint64 net = sum(defaultMarch, &Sale::bruto) - sum(defaultMarch, &Sale::desconto);
    EXPECT_EQ(summary(out.pages), "TOTAIS:|" + money(quantity * 100) + "|" + money(net));
}

TEST_F(SaleListingTest, CustomerProfileCellsCountAgeByCalendarYearAndNameEveryChannel)
{
    struct Case { const char* behaviour; QVariant born, channel; Currency quantity; QString age, unit, text; };
    const Case cases[] = {
        {"born on the year's last day counts the whole year", QDate(2000, 12, 31), 14, Currency::fromUnits(2), "24", "25,00", "FAXADA"},
        {"born on the first day counts the same", QDate(2000, 1, 1), 36, Currency::fromUnits(4), "24", "12,50", "ECOMMECE"},
        {"no birth date leaves the age empty", QVariant(), 99, Currency::fromRaw(5000), "", "100,00", "OUTROS"},
        {"channel 1 is the first of the table", QDate(1990, 5, 5), 1, Currency::fromUnits(1), "34", "50,00", "TELEVISÃO"},
        {"channel 31 keeps its accent", QDate(1990, 5, 5), 31, Currency::fromUnits(1), "34", "50,00", "TRÁFEGO PAGO"},
        {"channel 0 is none", QDate(1990, 5, 5), 0, Currency::fromUnits(1), "34", "50,00", "NENHUM"},
        {"channel 37 is unknown", QDate(1990, 5, 5), 37, Currency::fromUnits(1), "34", "50,00", "NENHUM"},
        {"no channel is none; no quantity, a unit value of zero", QDate(1990, 5, 5), QVariant(), Currency(), "34", "0,00", "NENHUM"},
    };
    MemoryDataSource rows({"CLI_DATANASC", "CVD_CODIGO", "IVD_QTDE", "IVD_LIQUIDO"});
    for (const Case& c : cases)
        rows.appendRow({c.born, c.channel, QVariant::fromValue(c.quantity), QVariant::fromValue(Currency::fromUnits(50))});
    const QList<RenderedPage> pages = renderRows("TfR_Vend143", rows, QDate(2024, 1, 1));
    QList<const RenderedBand*> lines;
    for (const RenderedPage& p : pages)
        for (const RenderedBand& b : p.bands)
            if (b.name == u"QRBand6")
                lines << &b;
    ASSERT_EQ(lines.size(), qsizetype(std::size(cases)));
    const auto cell = [&](qsizetype row, const char* name) {
        const RenderedItem* i = lines[row]->item(QString::fromLatin1(name));
        return i ? i->text : QStringLiteral("(no %1)").arg(QLatin1String(name));
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(cell(i, "qrIdade"), c.age);
        EXPECT_EQ(cell(i, "qrQtde"), DisplayFormat::number(c.quantity, QStringLiteral("###,##0.00")));
        EXPECT_EQ(cell(i, "qrPreco"), c.unit);
        EXPECT_EQ(cell(i, "qrCanalVenda"), c.text);
    }
    EXPECT_EQ(summary(pages), QStringLiteral("TOTAIS:|10,50|400,00"));
}

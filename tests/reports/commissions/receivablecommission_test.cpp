// The commissions on received titles: on settlements (by customer, by day, at the customer's
// percentage), the collectors' by bands of days late, and the collectors' at a typed
// percentage or on the fixed scale; rows, group lines and totals against figures worked out
// here, each filter narrowing as it should, and typed text refused before any statement.
#include "tests/reports/commissions/commissionfixture.h"

#include "reports/commissions/bandperiodcommission.h"
#include "reports/commissions/collectorcommission.h"
#include "reports/commissions/delaybandcommission.h"
#include "reports/commissions/fm_comi01.h"
#include "reports/commissions/fm_comi06.h"
#include "reports/commissions/fm_comi10.h"
#include "reports/commissions/fm_comi13.h"
#include "reports/commissions/fm_comi27.h"
#include "reports/commissions/fm_comi29.h"
#include "reports/commissions/latebandcommission.h"
#include "reports/commissions/settlementcommission.h"

#include "tests/reports/engine/readback.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

struct Title {
    int numero, loja, cliente, cobrador, vendedor, forma;
    const char* doc;
    const char* situacao;
    const char* lanc;
    const char* venc;
    const char* pag;
    const char* visita;
    const char* pago;
    const char* juros;
    const char* porConta;
};

class ReceivableCommissionTest : public CommissionTest {
protected:
    void SetUp() override
    {
        CommissionTest::SetUp();
        exec(db.attachment(), {
            "insert into municipios (mun_codigo, mun_nome, mun_uf) values (1, 'LONDRINA', 'PR')",
            "insert into rotas (rot_codigo, rot_nome) values (1, 'ROTA NORTE')",
            "update clientes set mun_codigo = 1",
            "update clientes set rot_codigo = 1, cli_comissao = 4 where cli_codigo = 10",
            "insert into formaspag (fpg_codigo, fpg_descricao) values (5, 'CREDIARIO')",
            "insert into prestadores (pre_codigo, pre_nome, pre_apelido, pre_comissao) values (20, 'JOAO COBRADOR', 'JOAO', 2.5)",
            "insert into prestadores (pre_codigo, pre_nome, pre_apelido) values (21, 'PEDRO COBRADOR', 'PEDRO')",
        });
    }

    void insert(const QList<Title>& titles)
    {
        QStringList sql;
        auto date = [](const char* d) { return d ? QStringLiteral("'%1'").arg(QLatin1String(d)) : QStringLiteral("null"); };
        for (const Title& t : titles) {
            const QDate due = QDate::fromString(QLatin1String(t.venc), Qt::ISODate);
            const QDate paid = t.pag ? QDate::fromString(QLatin1String(t.pag).left(10), Qt::ISODate) : QDate();
            sql << QStringLiteral("insert into contasreceber (rec_numero, loj_codigo, cli_codigo, pre_codigo, fun_codigo, fpg_codigo,"
                                  " fpg_codigoo, rec_doc, rec_situacao, rec_datalanc, rec_datavenc, rec_datapag, rec_datavisita,"
                                  " rec_valor, rec_valororig, rec_valorpago, rec_valorjuros, rec_valordesc, rec_porconta, rec_diasatraso)"
                                  " values (%1, %2, %3, %4, %5, %6, 5, '%7', '%8', %9, %10, %11, %12, %13, 0, %13, %14, 0, %15, %16)")
                       .arg(t.numero).arg(t.loja).arg(t.cliente)
                       .arg(t.cobrador ? QString::number(t.cobrador) : QStringLiteral("null"))
                       .arg(t.vendedor).arg(t.forma)
                       .arg(QLatin1String(t.doc), QLatin1String(t.situacao), date(t.lanc), date(t.venc), date(t.pag),
                            date(t.visita), QLatin1String(t.pago), QLatin1String(t.juros), QLatin1String(t.porConta))
                       .arg(paid.isValid() ? due.daysTo(paid) : 0);
        }
        exec(db.attachment(), sql);
    }

    ListingOutcome runWith(const ListingDeclaration& d, const QList<QPair<const char*, QVariant>>& settings, int model = 1,
                           bool freeUser = true, ListingOutput output = ListingOutput::Pages, const QString& path = QString())
    {
        ListingContext c = context();
        c.freeUser = freeUser;
        ListingRunner listing(con, d, c);
        ListingRequest r;
        r.model = model;
        r.values = defaultValues(d, kMar);
        r.values.set(d.endDate, kEnd);
        for (const auto& [control, value] : settings)
            r.values.set(QString::fromLatin1(control), value);
        r.output = output;
        r.path = path;
        return listing.run(r);
    }
};

// Settled or returned in March, one open, one in April, one at the other store by card.
const QList<Title> kSettled = {
    {1, 1, 10, 20, 1, 5, "A1-3/01", "L", "2024-02-01", "2024-03-01", "2024-03-05", nullptr, "110", "10", "0"},
    {2, 1, 11, 20, 2, 5, "B1-2/01", "L", "2024-02-01", "2024-03-10", "2024-03-10", nullptr, "200", "0", "50"},
    {3, 1, 10, 0, 1, 5, "C1-1/01", "D", "2024-01-10", "2024-02-15", "2024-03-12", nullptr, "80.4", "0", "0"},
    {4, 1, 11, 0, 1, 5, "D1-1/01", "A", "2024-01-10", "2024-03-15", nullptr, nullptr, "0", "0", "0"},
    {5, 1, 10, 0, 1, 5, "E1-1/01", "L", "2024-01-10", "2024-03-15", "2024-04-02", nullptr, "90", "0", "0"},
    // Paid in the afternoon of the period's last day.
    {6, 2, 11, 0, 2, 3, "F1-1/01", "L", "2024-02-20", "2024-03-20", "2024-03-31 15:30:00", nullptr, "300", "0", "0"},
};

}  // namespace

TEST_F(ReceivableCommissionTest, SettlementsEarnTheTypedRateOnWhatWasReceived)
{
    insert(kSettled);
    const ListingDeclaration d = SettlementCommission::declaration();
    // 2,5 % by customer: 110,00 (interest kept), 50,00 on account, 80,40 returned, 300,00.
    ListingOutcome out = runWith(d, {{"edtTaxa", "2,5"}});
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand1")).value(0),
              QStringLiteral("1 - CENTRO|L2.3.15  LISTAGEM DE COMISSÕES NA LIQUIDAÇÃO|PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")),
              QStringList({"10|ANTONIO - 10|A1-3/01|01/02/2024|01/03/2024|05/03/2024|4|110,00|2,75",
                           "10|ANTONIO - 10|C1-1/01|10/01/2024|15/02/2024|12/03/2024|26|80,40|2,01",
                           "11|BEATRIZ - 11|B1-2/01|01/02/2024|10/03/2024|10/03/2024|0|50,00|1,25",
                           "11|BEATRIZ - 11|F1-1/01|20/02/2024|20/03/2024|31/03/2024|11|300,00|7,50"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")), QStringList({"TOTAIS:|540,40|13,51"}));

    // The interest taken off: 100,00 at 2,5 %; the amount on account stays 50,00.
    out = runWith(d, {{"edtTaxa", "2,5"}, {"cbDescontarJuros", 0}, {"edtCodigoVen", "1"}, {"edtVendedor", "ANA"}});
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")).value(0),
              QStringLiteral("10|ANTONIO - 10|A1-3/01|01/02/2024|01/03/2024|05/03/2024|4|100,00|2,50"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand1")).value(0).section(QLatin1Char('|'), 2),
              QStringLiteral("VENDEDOR: ANA - PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")), QStringList({"TOTAIS:|180,40|4,51"}));

    // Day by day: a group per payment date with its subtotal.
    out = runWith(d, {{"edtTaxa", "2,5"}}, 2);
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")),
              QStringList({"DATA PAGAMENTO: 05/03/2024", "DATA PAGAMENTO: 10/03/2024", "DATA PAGAMENTO: 12/03/2024",
                           "DATA PAGAMENTO: 31/03/2024"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")),
              QStringList({"Sub-Total:|110,00|2,75", "Sub-Total:|50,00|1,25", "Sub-Total:|80,40|2,01", "Sub-Total:|300,00|7,50"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")), QStringList({"Total:|540,40|13,51"}));

    // The customer's own percentage: 4 % for ANTONIO, none for BEATRIZ, whatever was typed.
    out = runWith(d, {{"edtTaxa", "2,5"}}, 3);
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")).value(1),
              QStringLiteral("10|ANTONIO - 10|C1-1/01|10/01/2024|15/02/2024|12/03/2024|26|80,40|4,00|3,22"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")), QStringList({"TOTAIS:|540,40|7,62"}));
}

TEST_F(ReceivableCommissionTest, SettlementFiltersNarrowAndTypedTextIsRefused)
{
    insert(kSettled);
    const ListingDeclaration d = SettlementCommission::declaration();
    struct Case {
        const char* name;
        QList<QPair<const char*, QVariant>> settings;
        bool freeUser;
        QStringList docs;
    };
    const Case cases[] = {
        {"all", {}, true, {"A1-3/01", "C1-1/01", "B1-2/01", "F1-1/01"}},
        {"route", {{"edtCodigoRot", "1"}}, true, {"A1-3/01", "C1-1/01"}},
        {"collector", {{"edtCodigoCob", "20"}}, true, {"A1-3/01", "B1-2/01"}},
        {"manager names only", {{"edtCodigoGer", "2"}}, true, {"A1-3/01", "C1-1/01", "B1-2/01", "F1-1/01"}},
        {"store", {{"edtCodigoLoj", "2"}}, true, {"F1-1/01"}},
        {"bound user", {{"edtCodigoLoj", "2"}}, false, {"A1-3/01", "C1-1/01", "B1-2/01"}},
        {"current forms", {{"edtCodigosFormasPagamentos", "3"}}, true, {"F1-1/01"}},
        {"original forms", {{"edtCodigosFormasPagamentos", "3"}, {"cbFormaPagamentoOriginal", 0}}, true, {}},
        {"exception", {{"edtCodigoFormaPagamentoExcecao", "5"}}, true, {"F1-1/01"}},
        {"due period too", {{"cbPeriodos", 0}, {"edtDev", kMar}, {"edtAtev", kEnd}}, true, {"A1-3/01", "B1-2/01", "F1-1/01"}},
    };
    for (const Case& c : cases) {
        const ListingOutcome out = runWith(d, c.settings, 1, c.freeUser);
        QStringList docs;
        for (const QString& row : textsOf(out.pages, QStringLiteral("QRBand3")))
            docs << row.section(QLatin1Char('|'), 2, 2);
        EXPECT_EQ(docs, c.docs) << c.name;
        if (c.docs.isEmpty())
            EXPECT_EQ(out.message, QStringLiteral("Nenhum registro a ser listado!!")) << c.name;
    }
    // With route and collector both typed the route names the listing.
    const ListingOutcome named = runWith(d, {{"edtCodigoRot", "1"}, {"edtRota", "ROTA NORTE"}, {"edtCodigoCob", "20"},
                                            {"edtCobrador", "JOAO"}});
    EXPECT_EQ(textsOf(named.pages, QStringLiteral("QRBand1")).value(0).section(QLatin1Char('|'), 2),
              QStringLiteral("ROTA: ROTA NORTE - PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));

    const QList<QPair<const char*, QVariant>> hostile[] = {
        {{"edtTaxa", "2,5'; delete from contasreceber; --"}},
        {{"edtCodigosFormasPagamentos", "1) or (1=1"}},
        {{"edtCodigoRot", "1 or 1=1"}},
    };
    for (const auto& h : hostile) {
        const ListingOutcome out = runWith(d, h);
        EXPECT_TRUE(out.message.startsWith(QStringLiteral("Valor inválido em"))) << out.message.toStdString();
        EXPECT_TRUE(out.sql.isEmpty());
    }
    EXPECT_EQ(read("select count(*) from contasreceber"), QStringList({"6"}));
    // More than four places are rounded to four before any row is computed, not refused.
    const ListingOutcome rounded = runWith(d, {{"edtTaxa", "2,50005"}});
    EXPECT_TRUE(rounded.message.isEmpty()) << rounded.message.toStdString();
    EXPECT_EQ(rounded.params.last().second.value<Currency>(), Currency::fromRaw(25001));
}

namespace {

// Collected titles: 60, 61 and 151 days late (one with an amount on account), a renegotiated
// one paid early, one without a visit, one visited after its payment, one 9 days late, and
// one of the other store's collector.
const QList<Title> kCollected = {
    {11, 1, 10, 20, 1, 5, "G1-1/01", "L", "2023-12-01", "2024-01-01", "2024-03-01", "2024-02-28", "100", "0", "0"},
    {12, 1, 11, 20, 1, 5, "G2-1/01", "L", "2023-12-01", "2023-12-31", "2024-03-01", "2024-02-29", "200", "0", "0"},
    {13, 1, 10, 20, 1, 5, "G3-1/01", "L", "2023-09-01", "2023-10-02", "2024-03-01", "2024-03-01", "300", "0", "40"},
    {14, 1, 11, 20, 1, 5, "H1-R/01", "L", "2024-02-01", "2024-03-10", "2024-03-05", nullptr, "100", "0", "0"},
    {15, 1, 10, 20, 1, 5, "G5-1/01", "L", "2024-01-20", "2024-02-20", "2024-03-10", nullptr, "100", "0", "0"},
    {16, 1, 11, 20, 1, 5, "G6-1/01", "L", "2024-01-01", "2024-02-01", "2024-03-05", "2024-03-10", "150", "0", "0"},
    {17, 2, 11, 21, 2, 5, "P1-1/01", "L", "2024-01-01", "2024-02-01", "2024-03-15", "2024-03-14", "1000", "0", "0"},
    {18, 1, 10, 20, 1, 5, "G8-1/01", "L", "2024-02-01", "2024-03-01", "2024-03-10", "2024-03-09", "50", "0", "0"},
    {19, 1, 10, 0, 1, 5, "G9-1/01", "L", "2024-01-01", "2024-02-01", "2024-03-10", "2024-03-09", "70", "0", "0"},
};

}  // namespace

TEST_F(ReceivableCommissionTest, CollectorsEarnTheRateOfEachTitlesBandOfDaysLate)
{
    insert(kCollected);
    const ListingDeclaration d = LateBandCommission::declaration();
    ListingOutcome out = runWith(d, {});
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")), QStringList({"2-AVENID", "1-CENTRO"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup2")), QStringList({"21-PEDRO", "20-JOAO"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")),
              QStringList({"11|BEATRIZ - 11|P1-1/01|15/03/2024|01/02/2024|43|1.000,00|0,00|0,00|1.000,00|2,50|25,00",
                           "10|ANTONIO - 10|G3-1/01|01/03/2024|02/10/2023|151|300,00|0,00|0,00|40,00|9,50|3,80",
                           "11|BEATRIZ - 11|G2-1/01|01/03/2024|31/12/2023|61|200,00|0,00|0,00|200,00|3,50|7,00",
                           "10|ANTONIO - 10|G1-1/01|01/03/2024|01/01/2024|60|100,00|0,00|0,00|100,00|2,50|2,50",
                           // Renegotiated while its rate is 0: the band of its days, paid early.
                           "11|BEATRIZ - 11|H1-R/01|05/03/2024|10/03/2024|-5|100,00|0,00|0,00|100,00|0,00|0,00"}));
    auto summary = [](const char* head, const char* total, const QStringList& bands) {
        QStringList parts = {QString::fromUtf8(head), QStringLiteral("TOTAL:")};
        parts << QString::fromLatin1(total).split(QLatin1Char('|'));
        const char* captions[] = {"01 a 15 dd:", "15 a 60 dd:", "61 a 150 dd:", "151 acima dd:", "Renegociações:"};
        for (int b = 0; b < 5; ++b)
            parts << QString::fromUtf8(captions[b]) << bands[b].split(QLatin1Char('|'));
        return parts.join(QLatin1Char('|'));
    };
    const QStringList none = {"0,00|0,00", "0,00|0,00", "0,00|0,00", "0,00|0,00", "0,00|0,00"};
    QStringList pedro = none;
    pedro[1] = QStringLiteral("1.000,00|25,00");
    const QStringList joao = {"100,00|0,00", "100,00|2,50", "200,00|7,00", "40,00|3,80", "0,00|0,00"};
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")),
              QStringList({summary("RESUMO DO COBRADOR", "1.000,00|25,00", pedro), summary("RESUMO DO COBRADOR", "440,00|13,30", joao)}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand7")),
              QStringList({summary("RESUMO DA LOJA", "1.000,00|25,00", pedro), summary("RESUMO DA LOJA", "440,00|13,30", joao)}));
    const QStringList all = {"100,00|0,00", "1.100,00|27,50", "200,00|7,00", "40,00|3,80", "0,00|0,00"};
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")), QStringList({summary("RESUMO GERAL", "1.440,00|38,30", all)}));

    // A renegotiation rate above 0 takes the renegotiated title out of its band.
    out = runWith(d, {{"edtComissao5", "1,5"}, {"edtCodigoCob", "20"}, {"edtCobrador", "JOAO"}});
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")).value(3).section(QLatin1Char('|'), 10),
              QStringLiteral("1,50|1,50"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand1")).value(0).section(QLatin1Char('|'), 2),
              QStringLiteral("COBRADOR: JOAO - PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
}

TEST_F(ReceivableCommissionTest, DaysLateVisitsAndRenegotiationsSelectTheCollectedTitles)
{
    insert(kCollected);
    const ListingDeclaration d = LateBandCommission::declaration();
    struct Case {
        const char* name;
        QList<QPair<const char*, QVariant>> settings;
        QStringList docs;
    };
    const Case cases[] = {
        {"defaults", {}, {"P1-1/01", "G3-1/01", "G2-1/01", "G1-1/01", "H1-R/01"}},
        {"renegotiated left out", {{"cbRenegociados", 1}}, {"P1-1/01", "G3-1/01", "G2-1/01", "G1-1/01"}},
        {"visits not required", {{"cbSomente", 1}}, {"P1-1/01", "G3-1/01", "G2-1/01", "G1-1/01", "G6-1/01", "G5-1/01", "H1-R/01"}},
        {"not visited, no renegotiated", {{"cbSomente", 1}, {"cbRenegociados", 1}},
         {"P1-1/01", "G3-1/01", "G2-1/01", "G1-1/01", "G6-1/01", "G5-1/01"}},
        {"from 61 days", {{"edtDiasVencimento", "61"}}, {"G3-1/01", "G2-1/01", "H1-R/01"}},
        {"paid within a day of the visit", {{"edtDiasVisita", "1"}}, {"P1-1/01", "G3-1/01", "G2-1/01"}},
        {"store", {{"edtCodigoLoj", "2"}}, {"P1-1/01"}},
    };
    for (const Case& c : cases) {
        const ListingOutcome out = runWith(d, c.settings);
        QStringList docs;
        for (const QString& row : textsOf(out.pages, QStringLiteral("QRBand3")))
            docs << row.section(QLatin1Char('|'), 2, 2);
        EXPECT_EQ(docs, c.docs) << c.name;
    }
    // By payment date within each collector.
    QStringList paid;
    for (const QString& row : textsOf(runWith(d, {{"cbOrdem", 1}, {"cbSomente", 1}}).pages, QStringLiteral("QRBand3")).mid(1))
        paid << QDate::fromString(row.section(QLatin1Char('|'), 3, 3), QStringLiteral("dd/MM/yyyy")).toString(Qt::ISODate);
    QStringList sorted = paid;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(paid.size(), 6);
    EXPECT_EQ(paid, sorted);
    for (const char* hostile : {"15) or (1=1", "quinze"}) {
        const ListingOutcome out = runWith(d, {{"edtDiasVencimento", hostile}});
        EXPECT_TRUE(out.message.startsWith(QStringLiteral("Valor inválido em"))) << out.message.toStdString();
    }
    EXPECT_TRUE(runWith(d, {{"edtComissao2", "dois"}}).message.startsWith(QStringLiteral("Valor inválido em")));
}

TEST_F(ReceivableCommissionTest, CollectorsEarnATypedRateOrTheFixedScale)
{
    insert(kCollected);
    const ListingDeclaration d = CollectorCommission::declaration();
    // Visited before paying (or renegotiated), at 2,5 %.
    ListingOutcome out = runWith(d, {{"edtPerc", "2,5"}});
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand1")).value(0),
              QStringLiteral("1 - CENTRO|L2.3.15  LISTAGEM DE COMISSÕES POR COBRADOR|PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")),
              QStringList({"01/03/2024|02/10/2023|01/03/2024|151|10|ANTONIO - 10|G3-1/01|40,00|2,50|1,00",
                           "01/03/2024|31/12/2023|29/02/2024|61|11|BEATRIZ - 11|G2-1/01|200,00|2,50|5,00",
                           "01/03/2024|01/01/2024|28/02/2024|60|10|ANTONIO - 10|G1-1/01|100,00|2,50|2,50",
                           "10/03/2024|01/03/2024|09/03/2024|9|10|ANTONIO - 10|G8-1/01|50,00|2,50|1,25",
                           "05/03/2024|10/03/2024||-5|11|BEATRIZ - 11|H1-R/01|100,00|2,50|2,50",
                           "15/03/2024|01/02/2024|14/03/2024|43|11|BEATRIZ - 11|P1-1/01|1.000,00|2,50|25,00"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")), QStringList({"TOTAL:|1.490,00|37,25"}));

    // Every title paid in the period on the fixed scale, by collector: nothing up to 10 days,
    // 2 % to 60, 3 % to 150, 6 % beyond, and 2 % for an "R" document paid early.
    out = runWith(d, {{"edtPerc", "2,5"}}, 4);
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")), QStringList({"20 - JOAO", "21 - PEDRO"}));
    QStringList rates;
    for (const QString& row : textsOf(out.pages, QStringLiteral("QRBand3")))
        rates << row.section(QLatin1Char('|'), 3, 3) + QLatin1Char(':') + row.section(QLatin1Char('|'), 7);
    EXPECT_EQ(rates, QStringList({"151:40,00|6,00|2,40", "61:200,00|3,00|6,00", "60:100,00|2,00|2,00", "33:150,00|2,00|3,00",
                                  "19:100,00|2,00|2,00", "-5:100,00|2,00|2,00", "43:1.000,00|2,00|20,00"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")), QStringList({"SUB-TOTAL:|690,00|17,40", "SUB-TOTAL:|1.000,00|20,00"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")), QStringList({"TOTAL:|1.690,00|37,40"}));

    // No typed rate: commissions of 0,00; a bound user lists his store alone.
    out = runWith(d, {{"edtPerc", ""}}, 3, false);
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")), QStringList({"TOTAL:|740,00|0,00"}));
    EXPECT_EQ(runWith(d, {{"edtDe", QDate(2024, 5, 1)}, {"edtAte", QDate(2024, 5, 31)}}).message,
              QStringLiteral("Nenhum registro a ser listado"));
    EXPECT_TRUE(runWith(d, {{"edtPerc", "2,5 or 1=1"}}).message.startsWith(QStringLiteral("Valor inválido em")));
}

TEST_F(ReceivableCommissionTest, ConfirmingASellerOrCollectorProposesHisRegisterPercentage)
{
    session.jmeJuros = Currency::fromRaw(17500);
    TfM_Comi01 settlements(con, session, nullptr, QStringLiteral("L2.3.17"));
    EXPECT_EQ(settlements.values().text(QStringLiteral("edtTaxa")), QStringLiteral("1,75"));
    settlements.findChild<QLineEdit*>(QStringLiteral("edtCodigoVen"))->setText(QStringLiteral("1"));
    settlements.lookUp(QStringLiteral("edtCodigoVen"));
    EXPECT_EQ(settlements.values().text(QStringLiteral("edtVendedor")), QStringLiteral("ANA"));
    EXPECT_EQ(settlements.values().text(QStringLiteral("edtTaxa")), QStringLiteral("5,00"));
    // A code not registered changes nothing but the code.
    settlements.findChild<QLineEdit*>(QStringLiteral("edtCodigoGer"))->setText(QStringLiteral("99"));
    settlements.lookUp(QStringLiteral("edtCodigoGer"));
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("GERENTE não cadastrado"));
    EXPECT_EQ(settlements.values().text(QStringLiteral("edtTaxa")), QStringLiteral("5,00"));

    TfM_Comi10 collectors(con, session, nullptr, QStringLiteral("C6.6"));
    collectors.findChild<QLineEdit*>(QStringLiteral("edtCodigoCob"))->setText(QStringLiteral("20"));
    collectors.lookUp(QStringLiteral("edtCodigoCob"));
    EXPECT_EQ(collectors.values().text(QStringLiteral("edtPerc")), QStringLiteral("2,50"));

    // A login bound to an employee lists his own titles; the year's interest stays proposed.
    LoginSession employee = session;
    employee.user[QStringLiteral("FUL_CODIGO")] = 2;
    TfM_Comi01 own(con, employee, nullptr, QStringLiteral("L2.3.17"));
    EXPECT_FALSE(own.findChild<QLineEdit*>(QStringLiteral("edtCodigoVen"))->isEnabled());
    EXPECT_EQ(own.values().text(QStringLiteral("edtCodigoVen")), QStringLiteral("2"));
    EXPECT_EQ(own.values().text(QStringLiteral("edtTaxa")), QStringLiteral("1,75"));
    TfM_Comi06 bands(con, session, nullptr, QStringLiteral("C6.5"));
    EXPECT_EQ(bands.values().text(QStringLiteral("edtComissao4")), QStringLiteral("9,50"));
}

TEST_F(ReceivableCommissionTest, PdfAndSpreadsheetCarryEachListing)
{
    insert(kSettled);
    insert(kCollected);
    struct Case {
        ListingDeclaration declaration;
        int model;
        const char* title;
        const char* cell;
    };
    const Case cases[] = {
        {SettlementCommission::declaration(), 2, "LISTAGEM DE COMISSÕES NA LIQUIDAÇÃO", "Sub-Total:"},
        {LateBandCommission::declaration(), 1, "LISTAGEM DE COMISSÕES NA LIQUIDAÇÃO", "RESUMO DO COBRADOR"},
        {CollectorCommission::declaration(), 3, "LISTAGEM DE COMISSÕES POR COBRADOR", "SUB-TOTAL:"},
        {DelayBandCommission::declaration(), 1, "LISTAGEM DE COMISSÕES NA LIQUIDAÇÃO", "RESUMO COBRADOR:"},
    };
    exec(db.attachment(), {"update formaspag set fpg_cobranca = 'S' where fpg_codigo = 5"});
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.declaration.formClass.toStdString());
        const QString pdf = dir.filePath(c.declaration.formClass + QStringLiteral(".pdf"));
        const QString xlsx = dir.filePath(c.declaration.formClass + QStringLiteral(".xlsx"));
        ASSERT_TRUE(runWith(c.declaration, {{"edtTaxa", "2"}, {"edtPerc", "2"}}, c.model, true, ListingOutput::Pdf, pdf).message.isEmpty());
        ASSERT_TRUE(runWith(c.declaration, {{"edtTaxa", "2"}, {"edtPerc", "2"}}, c.model, true, ListingOutput::Xlsx, xlsx).message.isEmpty());
        const QString text = pdfText(pdf);
        if (!text.isNull())
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.title)));
        EXPECT_TRUE(xlsxCells(xlsx).values().contains(QString::fromUtf8(c.cell)));
    }
}

TEST_F(ReceivableCommissionTest, OverdueCollectionEarnsTheRateOfItsDelayBand)
{
    exec(db.attachment(), {"update formaspag set fpg_cobranca = 'S' where fpg_codigo = 5"});
    insert({
        {31, 1, 10, 20, 1, 5, "X1-1/01", "L", "2023-12-01", "2024-01-30", "2024-03-01", "2024-02-20", "100", "0", "0"},  // 31 days
        {32, 1, 11, 20, 1, 5, "X2-1/01", "L", "2023-12-01", "2024-01-29", "2024-03-01", "2024-02-20", "80", "0", "50"}, // 32
        {33, 1, 10, 20, 1, 5, "X3-1/01", "L", "2023-11-01", "2023-12-02", "2024-03-01", "2024-02-20", "200", "0", "0"}, // 90
        {34, 1, 11, 20, 1, 5, "X4-1/01", "L", "2023-11-01", "2023-12-01", "2024-03-01", "2024-02-20", "100", "0", "0"}, // 91
        {35, 1, 10, 20, 1, 5, "X5-1/01", "L", "2023-02-01", "2023-03-02", "2024-03-01", "2024-02-20", "100", "0", "0"}, // 365
        {36, 2, 11, 21, 2, 5, "X6-1/01", "L", "2023-02-01", "2023-03-01", "2024-03-01", "2024-02-20", "100", "0", "0"}, // 366
        {37, 1, 10, 20, 1, 5, "X7-1/01", "L", "2023-11-01", "2023-12-01", "2024-03-01", nullptr, "500", "0", "0"},      // no visit
        {38, 1, 10, 20, 1, 3, "X8-1/01", "L", "2023-11-01", "2023-12-01", "2024-03-01", "2024-02-20", "500", "0", "0"}, // card
        {39, 1, 11, 20, 1, 5, "X9-1/01", "L", "2024-01-01", "2024-02-10", "2024-03-01", "2024-02-20", "70", "0", "0"},  // 20
    });
    const ListingDeclaration d = DelayBandCommission::declaration();
    ListingOutcome out = runWith(d, {});
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")), QStringList({"20-JOAO", "21-PEDRO"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")),
              QStringList({"01/03/2024|02/03/2023|365|10|ANTONIO - 10|X5-1/01|100,00|15,00|15,00",
                           "01/03/2024|01/12/2023|91|11|BEATRIZ - 11|X4-1/01|100,00|10,00|10,00",
                           "01/03/2024|02/12/2023|90|10|ANTONIO - 10|X3-1/01|200,00|4,00|8,00",
                           "01/03/2024|29/01/2024|32|11|BEATRIZ - 11|X2-1/01|50,00|4,00|2,00",
                           "01/03/2024|01/03/2023|366|11|BEATRIZ - 11|X6-1/01|100,00|20,00|20,00"}));
    auto summary = [](const char* head, const QStringList& bands, const char* total) {
        QStringList parts = {QString::fromUtf8(head)};
        const char* captions[] = {"31 a 90 dd:", "91 a 180 dd:", "181 a 365 dd:", "366 acima dd:"};
        for (int b = 0; b < 4; ++b)
            parts << QString::fromUtf8(captions[b]) << bands[b].split(QLatin1Char('|'));
        parts << QStringLiteral("TOTAL:") << QString::fromLatin1(total).split(QLatin1Char('|'));
        return parts.join(QLatin1Char('|'));
    };
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")),
              QStringList({summary("RESUMO COBRADOR:", {"250,00|10,00", "100,00|10,00", "100,00|15,00", "0,00|0,00"}, "450,00|35,00"),
                           summary("RESUMO COBRADOR:", {"0,00|0,00", "0,00|0,00", "0,00|0,00", "100,00|20,00"}, "100,00|20,00")}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")),
              QStringList({summary("RESUMO GERAL:", {"250,00|10,00", "100,00|10,00", "100,00|15,00", "100,00|20,00"}, "550,00|55,00")}));

    // From 10 days the title 31 days late joins the first band, and one 20 days late is listed
    // without a band: it adds to the value alone.
    out = runWith(d, {{"edtDias", "10"}, {"edtCodigoCob", "20"}, {"edtCobrador", "JOAO"}});
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")).value(5),
              QStringLiteral("01/03/2024|10/02/2024|20|11|BEATRIZ - 11|X9-1/01|70,00|0,00|0,00"));
    EXPECT_TRUE(textsOf(out.pages, QStringLiteral("QRBand4")).value(0).endsWith(QStringLiteral("TOTAL:|620,00|39,00")));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand1")).value(0).section(QLatin1Char('|'), 2),
              QStringLiteral("COBRADOR: JOAO - PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    // Rates typed with decimals read in the Brazilian form; text that is no number is refused.
    out = runWith(d, {{"edtComissao1", "2,5"}, {"edtCodigoCob", "20"}});
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")).value(2).section(QLatin1Char('|'), 7), QStringLiteral("2,50|5,00"));
    for (const char* hostile : {"31 or 1=1", "trinta"})
        EXPECT_TRUE(runWith(d, {{"edtDias", hostile}}).message.startsWith(QStringLiteral("Valor inválido em")));
    EXPECT_TRUE(runWith(d, {{"edtComissao3", "15%"}}).message.startsWith(QStringLiteral("Valor inválido em")));
}

TEST_F(ReceivableCommissionTest, CollectionTableBandsOrATypedRateByCustomer)
{
    insert(kCollected);
    exec(db.attachment(), {
        "update clientes set cli_cobranca = 'S'",
        "insert into tabela_cobrancas (tco_codigo, tco_periodoinicial, tco_periodofinal, tco_aliquota) values (1, 0, 30, 1)",
        "insert into tabela_cobrancas (tco_codigo, tco_periodoinicial, tco_periodofinal, tco_aliquota) values (2, 31, 90, 2.5)",
        "insert into tabela_cobrancas (tco_codigo, tco_periodoinicial, tco_periodofinal, tco_aliquota) values (3, 91, 200, 5)",
    });
    const ListingDeclaration d = BandPeriodCommission::declaration();
    ListingOutcome out = runWith(d, {});
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    // By customer, payment date and document; the renegotiated title paid 5 days early is in
    // no band: 0,00, outside the totals.
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")),
              QStringList({"10|ANTONIO - 10|CREDIARIO|G1-1/01|01/12/2023|01/01/2024|01/03/2024|60|100,00|2,50|2,50",
                           "10|ANTONIO - 10|CREDIARIO|G3-1/01|01/09/2023|02/10/2023|01/03/2024|151|40,00|5,00|2,00",
                           "10|ANTONIO - 10|CREDIARIO|G5-1/01|20/01/2024|20/02/2024|10/03/2024|19|100,00|1,00|1,00",
                           "10|ANTONIO - 10|CREDIARIO|G8-1/01|01/02/2024|01/03/2024|10/03/2024|9|50,00|1,00|0,50",
                           "10|ANTONIO - 10|CREDIARIO|G9-1/01|01/01/2024|01/02/2024|10/03/2024|38|70,00|2,50|1,75",
                           "11|BEATRIZ - 11|CREDIARIO|G2-1/01|01/12/2023|31/12/2023|01/03/2024|61|200,00|2,50|5,00",
                           "11|BEATRIZ - 11|CREDIARIO|G6-1/01|01/01/2024|01/02/2024|05/03/2024|33|150,00|2,50|3,75",
                           "11|BEATRIZ - 11|CREDIARIO|H1-R/01|01/02/2024|10/03/2024|05/03/2024|-5|100,00|0,00|0,00",
                           "11|BEATRIZ - 11|CREDIARIO|P1-1/01|01/01/2024|01/02/2024|15/03/2024|43|1.000,00|2,50|25,00"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")), QStringList({"TOTAIS:|1.710,00|41,50"}));

    struct Case {
        const char* name;
        QList<QPair<const char*, QVariant>> settings;
        int rows;
        const char* totals;
    };
    const Case cases[] = {
        {"rows without a rate left out", {{"cbImprimir", 1}}, 8, "TOTAIS:|1.710,00|41,50"},
        {"a typed rate for every title", {{"edtTaxa", "2"}}, 9, "TOTAIS:|1.810,00|36,20"},
        {"renegotiated documents left out", {{"cbDocumentosRenegociados", 1}}, 8, "TOTAIS:|1.710,00|41,50"},
        {"renegotiated in a period", {{"cbDocumentosRenegociados", 0}}, 0, ""},
        {"customers without collection", {{"cbCobranca", 1}}, 0, ""},
        {"route", {{"edtCodigoRot", "1"}}, 5, "TOTAIS:|360,00|7,75"},
        {"current form by card", {{"cbFormaPagamentoOriginal", 1}, {"edtCodigosFormasPagamentos", "3"}}, 0, ""},
    };
    for (const Case& c : cases) {
        const ListingOutcome o = runWith(d, c.settings);
        EXPECT_EQ(textsOf(o.pages, QStringLiteral("QRBand3")).size(), c.rows) << c.name;
        if (c.rows)
            EXPECT_EQ(textsOf(o.pages, QStringLiteral("QRBand4")).value(0), QString::fromLatin1(c.totals)) << c.name;
        else
            EXPECT_EQ(o.message, QStringLiteral("Nenhum registro a ser listado!!")) << c.name;
    }
    EXPECT_TRUE(runWith(d, {{"edtCodigosFormasPagamentos", "5,x"}}).message.startsWith(QStringLiteral("Valor inválido em")));
}

TEST_F(ReceivableCommissionTest, ALoginBoundToAnEmployeeLocksTheSellerWhereTheFormHasOne)
{
    LoginSession employee = session;
    employee.user[QStringLiteral("FUL_CODIGO")] = 1;
    struct Case {
        const char* form;
        std::function<std::unique_ptr<CommissionForm>()> open;
        bool hasSeller;
    };
    const Case cases[] = {
        {"TfM_Comi01", [&] { return std::make_unique<TfM_Comi01>(con, employee, nullptr, QStringLiteral("L2.3.17")); }, true},
        {"TfM_Comi06", [&] { return std::make_unique<TfM_Comi06>(con, employee, nullptr, QStringLiteral("C6.5")); }, false},
        {"TfM_Comi10", [&] { return std::make_unique<TfM_Comi10>(con, employee, nullptr, QStringLiteral("C6.6")); }, false},
        {"TfM_Comi13", [&] { return std::make_unique<TfM_Comi13>(con, employee, nullptr, QStringLiteral("C6.4")); }, false},
        {"TfM_Comi27", [&] { return std::make_unique<TfM_Comi27>(con, employee, nullptr, QStringLiteral("L2.3.5")); }, false},
        {"TfM_Comi29", [&] { return std::make_unique<TfM_Comi29>(con, employee, nullptr, QStringLiteral("L2.3.18")); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        const auto form = c.open();
        auto* seller = form->findChild<QLineEdit*>(QStringLiteral("edtCodigoVen"));
        EXPECT_EQ(seller != nullptr, c.hasSeller);
        if (seller) {
            EXPECT_FALSE(seller->isEnabled());
            EXPECT_EQ(form->values().text(QStringLiteral("edtVendedor")), QStringLiteral("ANA"));
        }
        // The store and period stay free.
        EXPECT_TRUE(form->findChild<QLineEdit*>(QStringLiteral("edtCodigoLoj"))->isEnabled());
    }
}

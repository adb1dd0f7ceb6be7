// The charge rules of the receivables listings on hand-worked cases: days, interest, fine,
// discount and total, exact to four decimals.
#include "finance/jurosatraso.h"
#include "reports/receivables/encargosreceber.h"

#include <gtest/gtest.h>

namespace {

Currency c(const char* texto) { return *Currency::parse(QString::fromLatin1(texto)); }

struct CasoEncargos {
    const char* nome;
    RegraEncargos regra;
    const char* vencimento;
    bool descontoFinanceiro;
    const char* taxa;
    const char* multa;
    int dias;
    const char* juros;
    const char* multaValor;
    const char* desconto;
    const char* total;
};

TEST(EncargosReceber, RulesOnATableOfCases)
{
    // Server date 10/03/2026, workstation 12/03/2026; value 100, recorded discount 2,50, form 3 %.
    ParametrosEncargos p;
    p.dataServidor = QDate(2026, 3, 10);
    p.dataEstacao = QDate(2026, 3, 12);
    const CasoEncargos casos[] = {
        // Rule 1: overdue by the server date, days by the workstation's.
        {"r1 due on the server date", RegraEncargos::ComMulta, "2026-03-10", false, "3", "2", 0, "0", "0", "2.5", "97.5"},
        {"r1 one day late", RegraEncargos::ComMulta, "2026-03-09", false, "3", "2", 3, "0.3", "2", "0", "102.3"},
        {"r1 many days", RegraEncargos::ComMulta, "2025-03-12", false, "3", "2", 365, "36.5", "2", "0", "138.5"},
        {"r1 rates zero", RegraEncargos::ComMulta, "2026-01-01", false, "0", "0", 70, "0", "0", "0", "100"},
        {"r1 financial discount", RegraEncargos::ComMulta, "2026-03-09", true, "3", "2", 3, "0.3", "2", "3", "99.3"},
        {"r1 financial discount, not due", RegraEncargos::ComMulta, "2026-04-01", true, "3", "2", 0, "0", "0", "3", "97"},
        // Rule 2: workstation date, no fine; the recorded discount is ignored.
        {"r2 due on the workstation date", RegraEncargos::SoJuros, "2026-03-12", false, "3", "2", 0, "0", "0", "0", "100"},
        {"r2 one day", RegraEncargos::SoJuros, "2026-03-11", false, "3", "2", 1, "0.1", "0", "0", "100.1"},
        {"r2 financial discount", RegraEncargos::SoJuros, "2026-03-11", true, "3", "2", 1, "0.1", "0", "3", "97.1"},
        // Rule 3: the recorded discount, overdue or not.
        {"r3 overdue", RegraEncargos::JurosDescontoGravado, "2026-03-02", false, "3", "2", 10, "1", "0", "2.5", "98.5"},
        {"r3 not due", RegraEncargos::JurosDescontoGravado, "2026-03-20", false, "3", "2", 0, "0", "0", "2.5", "97.5"},
        // Rule 4: server date for both.
        {"r4 overdue", RegraEncargos::DataServidor, "2026-03-09", false, "3", "2", 1, "0.1", "0", "2.5", "97.6"},
        {"r4 due today", RegraEncargos::DataServidor, "2026-03-10", false, "3", "2", 0, "0", "0", "2.5", "97.5"},
    };
    for (const CasoEncargos& k : casos) {
        p.taxaMensal = c(k.taxa);
        p.multa = c(k.multa);
        p.descontoFinanceiro = k.descontoFinanceiro;
        TituloEncargos t{c("100"), QDate::fromString(QString::fromLatin1(k.vencimento), Qt::ISODate), c("2.5"), c("3")};
        const Encargos e = calculaEncargos(k.regra, p, t);
        EXPECT_EQ(e.dias, k.dias) << k.nome;
        EXPECT_EQ(e.juros, c(k.juros)) << k.nome;
        EXPECT_EQ(e.multa, c(k.multaValor)) << k.nome;
        EXPECT_EQ(e.desconto, c(k.desconto)) << k.nome;
        EXPECT_EQ(e.total, c(k.total)) << k.nome;
    }
    // A workstation behind the server: rule 1 finds the title overdue, counts below zero and
    // still charges the fine.
    p.dataEstacao = QDate(2026, 3, 8);
    p.descontoFinanceiro = false;
    const Encargos e = calculaEncargos(RegraEncargos::ComMulta, p, {c("100"), QDate(2026, 3, 9), c("2.5"), c("3")});
    EXPECT_EQ(e.dias, -1);
    EXPECT_EQ(e.juros, c("-0.1"));
    EXPECT_EQ(e.multa, c("2"));
    EXPECT_EQ(e.total, c("101.9"));
}

TEST(EncargosReceber, FourDecimalsTieToEvenAndTheDiscountStaysExactInTheTotal)
{
    ParametrosEncargos p;
    p.dataServidor = p.dataEstacao = QDate(2026, 3, 10);
    p.taxaMensal = c("1");
    p.multa = c("2.5");
    // 10,25 × 1 % ÷ 30 × 3 = 0,01025: a tie, kept even at 0,0102 (half away from zero would give 0,0103).
    TituloEncargos t{c("10.25"), QDate(2026, 3, 7), Currency(), Currency()};
    Encargos e = calculaEncargos(RegraEncargos::DataServidor, p, t);
    EXPECT_EQ(e.dias, 3);
    EXPECT_EQ(e.juros, c("0.0102"));
    EXPECT_EQ(jurosAtraso(c("10.25"), c("1"), 3), c("0.0103"));  // the settlement screens' rounding
    // Fine 12,35 × 2,5 % = 0,30875: a tie, kept even at 0,3088.
    t.valor = c("12.35");
    e = calculaEncargos(RegraEncargos::ComMulta, p, t);
    EXPECT_EQ(e.multa, c("0.3088"));
    // Discount 10,01 × 0,5 % = 0,05005 exactly: the sum takes 0,0500 (even), while the total
    // 10,01 − 0,05005 = 9,95995 rounds to 9,9600 from the exact discount.
    p.descontoFinanceiro = true;
    t = TituloEncargos{c("10.01"), QDate(2026, 3, 20), Currency(), c("0.5")};
    e = calculaEncargos(RegraEncargos::SoJuros, p, t);
    EXPECT_EQ(e.desconto, c("0.05"));
    EXPECT_EQ(e.total, c("9.96"));
    EXPECT_EQ(descontaPercentualPar(c("1.0001"), c("1"), c("0.005")), c("1"));  // 1,00005: tie to even
}

}  // namespace

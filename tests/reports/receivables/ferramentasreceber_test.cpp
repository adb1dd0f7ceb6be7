// The receivable tools against a real database: the titles each changes, read back by SQL, the
// count it returns, and what a refusal or a database failure leaves behind.
#include "data/dataset/sqlconnection.h"
#include "data/modules/loginsession.h"
#include "finance/dmr.h"
#include "reports/receivables/ferramentasreceber.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class FerramentasReceber : public ::testing::Test {
protected:
    FerramentasReceber()
    {
        exec(db.attachment(), {
            "update or insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores) values (71, 'CARTAO X', '4') "
            "matching (fpg_codigo)",
            "update or insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores) values (72, 'CARNE', '1') "
            "matching (fpg_codigo)",
            "insert into vendas (ven_numero) values (9)",
            "insert into vendas (ven_numero) values (11)",
            "insert into contasreceber (rec_numero, loj_codigo, fpg_codigo, ven_numero, rec_situacao, rec_datalanc, "
            "rec_datavenc, usu_codigo) values (1, 1, 71, 9, 'A', '2026-03-01', '2026-04-01', 3)",
            "insert into contasreceber (rec_numero, loj_codigo, fpg_codigo, ven_numero, rec_situacao, rec_datalanc, "
            "rec_datavenc, usu_codigo) values (2, 1, 71, 9, 'L', '2026-03-01', '2026-05-01', 3)",
            "insert into contasreceber (rec_numero, loj_codigo, fpg_codigo, ven_numero, rec_situacao, rec_datalanc, "
            "rec_datavenc, usu_codigo) values (3, 1, 72, 9, 'A', '2026-03-01', '2026-04-01', 3)",
            "insert into contasreceber (rec_numero, loj_codigo, fpg_codigo, ven_numero, rec_situacao, rec_datalanc, "
            "rec_datavenc, usu_codigo) values (4, 2, 71, 10, 'A', '2026-03-01', '2026-04-01', 3)",
            "insert into contasreceber (rec_numero, loj_codigo, fpg_codigo, ven_numero, rec_situacao, rec_datalanc, "
            "rec_datavenc, usu_codigo) values (5, 1, 71, 11, 'A', '2026-03-02', '2026-04-02', 3)",
        });
        sessao.usuario = 7;
        sessao.user[QStringLiteral("USU_PERFIS")] = QString(400, QLatin1Char('S'));
    }

    // Number, situation, form, RV, CV, user and whether it was stamped today, per title.
    QStringList titulos()
    {
        return rows(db.attachment(),
                    "select rec_numero, rec_situacao, fpg_codigo, coalesce(rec_resumocartao, '-'), "
                    "coalesce(rec_cartao, '-'), usu_codigo, iif(rec_dataalteracao = current_date, 'hoje', '-') "
                    "from contasreceber order by rec_numero");
    }

    TestDb db{upgradedTemplate()};
    SqlConnection con{db.attachment()};
    Tdmr dmr{con};
    RecordingDialogs dialogs;
    LoginSession sessao;
};

TEST_F(FerramentasReceber, CardNumbersReachEveryTitleOfTheDayOrSaleAndReturnTheCount)
{
    // The day's summary with the user's stamp: open and settled titles of store 1, form 71, 01/03.
    EXPECT_EQ(GravaResumoCartaoDia(con, dmr, sessao, "1", "71", QDate(2026, 3, 1), "RV55", CarimboResumo::ComUsuario), 2);
    EXPECT_EQ(titulos().mid(0, 2), (QStringList{"1|A|71|RV55|-|7|hoje", "2|L|71|RV55|-|7|hoje"}));
    // The number only, again: the second number stays and nobody is stamped.
    exec(db.attachment(), {"update contasreceber set usu_codigo = 3, rec_dataalteracao = null"});
    EXPECT_EQ(GravaResumoCartaoDia(con, dmr, sessao, "1", " 71", QDate(2026, 3, 1), "RV66", CarimboResumo::SoNumero), 2);
    EXPECT_EQ(titulos().mid(0, 2), (QStringList{"1|A|71|RV66|-|3|-", "2|L|71|RV66|-|3|-"}));
    // The voucher of a sale, through the update and through the procedure.
    EXPECT_EQ(GravaComprovanteCartaoVenda(con, dmr, sessao, "11", "71", "CV5"), 1);
    EXPECT_EQ(GravaDadosCartaoVenda(con, dmr, sessao, "9", "71", "CV9", QLatin1Char('C')), 2);
    EXPECT_EQ(titulos(), (QStringList{"1|A|71|RV66|CV9|7|hoje", "2|L|71|RV66|CV9|7|hoje", "3|A|72|-|-|3|-",
                                      "4|A|71|-|-|3|-", "5|A|71|-|CV5|7|hoje"}));
    // A day or a sale without titles of that form is a result: zero titles.
    EXPECT_EQ(GravaResumoCartaoDia(con, dmr, sessao, "1", "71", QDate(2026, 3, 3), "RV1", CarimboResumo::ComUsuario), 0);
    EXPECT_EQ(GravaComprovanteCartaoVenda(con, dmr, sessao, "12", "71", "CV1"), 0);
    EXPECT_EQ(textoTitulosAlterados(0), QStringLiteral("0 títulos alterados"));
    EXPECT_EQ(textoTitulosAlterados(1), QStringLiteral("1 título alterado"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join(u'|').toStdString();
}

TEST_F(FerramentasReceber, PaymentFormChangeAndSettlementCountTheirTitles)
{
    // The sale's open titles move to form 72; the settled one keeps its form.
    EXPECT_EQ(AlteraFormaPagamentoVenda(con, dmr, sessao, "9", "72"), 2);
    EXPECT_EQ(titulos().mid(0, 3), (QStringList{"1|A|72|-|-|7|hoje", "2|L|71|-|-|3|-", "3|A|72|-|-|7|hoje"}));
    // Open card titles of store 1 due in April; the store-2 title and the other form stay open.
    EXPECT_EQ(LiquidaCartoesPeriodo(con, sessao, "1", "71", QDate(2026, 4, 1), QDate(2026, 4, 30), QDate(2026, 4, 5),
                                    DataLiquidacao::Vencimento),
              1);
    EXPECT_EQ(rows(db.attachment(), "select rec_numero, rec_situacao, rec_datapag from contasreceber order by rec_numero"),
              (QStringList{"1|A|null", "2|L|null", "3|A|null", "4|A|null", "5|L|2026-04-05T00:00:00.000"}));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join(u'|').toStdString();
}

TEST_F(FerramentasReceber, RefusedInputChangesNothingAndSaysWhy)
{
    LoginSession semDireito = sessao;
    semDireito.user[QStringLiteral("USU_PERFIS")] = QString(400, QLatin1Char('N'));
    const QStringList antes = titulos();
    const QDate dia(2026, 3, 1);
    struct Caso {
        std::function<int()> roda;
        const char* mensagem;
    };
    const Caso casos[] = {
        {[&] { return GravaResumoCartaoDia(con, dmr, semDireito, "1", "71", dia, "R", CarimboResumo::ComUsuario); },
         "USUÁRIO sem acesso"},
        {[&] { return AlteraFormaPagamentoVenda(con, dmr, semDireito, "9", "72"); }, "USUÁRIO sem acesso"},
        {[&] { return AlteraFormaPagamentoVenda(con, dmr, sessao, "99", "72"); }, "VENDA não localizada!!!"},
        {[&] { return AlteraFormaPagamentoVenda(con, dmr, sessao, "9 or 1=1", "72"); },
         "Número da venda deve ser um número inteiro!!!"},
        {[&] { return AlteraFormaPagamentoVenda(con, dmr, sessao, "9", "73"); }, "FORMA DE PAGAMENTO não cadastrada!!!"},
        {[&] { return GravaDadosCartaoVenda(con, dmr, sessao, "99", "71", "X", QLatin1Char('R')); },
         "VENDA não localizada!!!"},
        {[&] { return GravaDadosCartaoVenda(con, dmr, sessao, "9", "71", " ", QLatin1Char('R')); },
         "RESUMO DE VENDA (rv) não informado!!!"},
        // The card-only check again at Ok: a code typed without Enter.
        {[&] { return GravaResumoCartaoDia(con, dmr, sessao, "1", "72", dia, "R", CarimboResumo::ComUsuario); },
         "FORMA DE PAGAMENTO não apropriada para RV!!!"},
        {[&] { return GravaResumoCartaoDia(con, dmr, sessao, "1", "72", dia, "R", CarimboResumo::SoNumero); },
         "RV não pode ser habilitado para esta forma de pagamento"},
        {[&] { return GravaResumoCartaoDia(con, dmr, sessao, "1", "71", dia, "", CarimboResumo::ComUsuario); },
         "RESUMO não inválida"},
        {[&] { return GravaResumoCartaoDia(con, dmr, sessao, "", "71", dia, "R", CarimboResumo::SoNumero); },
         "LOJA inválida"},
        {[&] { return GravaResumoCartaoDia(con, dmr, sessao, "1x", "71", dia, "R", CarimboResumo::SoNumero); },
         "Código da loja deve ser um número inteiro!!!"},
        {[&] { return GravaComprovanteCartaoVenda(con, dmr, sessao, "9", "72", "C"); },
         "FORMA DE PAGAMENTO não apropriada para CV!!!"},
        {[&] { return GravaComprovanteCartaoVenda(con, dmr, sessao, "", "71", "C"); }, "NÚM. DAV inválida"},
        {[&] {
             return LiquidaCartoesPeriodo(con, sessao, "1", "72", dia, dia, dia, DataLiquidacao::Lancamento);
         },
         "ESTA FORMA DE PAGAMENTO NÃO PODE SER\rBAIXADA AUTOMATICAMENTE."},
        {[&] {
             return LiquidaCartoesPeriodo(con, semDireito, "1", "71", dia, dia, dia, DataLiquidacao::Lancamento);
         },
         "USUÁRIO sem acesso"},
    };
    for (const Caso& k : casos) {
        dialogs.clear();
        EXPECT_EQ(k.roda(), -1) << k.mensagem;
        EXPECT_EQ(dialogs.messageTexts(), QStringList{QString::fromUtf8(k.mensagem)});
    }
    EXPECT_EQ(titulos(), antes);
}

TEST_F(FerramentasReceber, ADatabaseFailureRollsBackEveryTitleWithTheToolsMessage)
{
    // The second title of the day refuses the number: the first, already written, goes back too.
    exec(db.attachment(), {"alter table contasreceber add constraint rec_recusa_teste "
                           "check (rec_numero <> 2 or (coalesce(rec_resumocartao, '') <> 'FALHA' "
                           "and coalesce(rec_cartao, '') <> 'FALHA'))"});
    const QStringList antes = titulos();
    struct Caso {
        std::function<int()> roda;
        const char* mensagem;
    };
    const QDate dia(2026, 3, 1);
    const Caso casos[] = {
        {[&] { return GravaResumoCartaoDia(con, dmr, sessao, "1", "71", dia, "FALHA", CarimboResumo::ComUsuario); },
         "TRANSAÇAO não efetivada no banco de dados"},
        {[&] { return GravaResumoCartaoDia(con, dmr, sessao, "1", "71", dia, "FALHA", CarimboResumo::SoNumero); },
         "TRANSAÇÃO não efetivada no banco de dados"},
        {[&] { return GravaComprovanteCartaoVenda(con, dmr, sessao, "9", "71", "FALHA"); },
         "TRANSAÇÃO não efetivada no banco de dados"},
        {[&] { return GravaDadosCartaoVenda(con, dmr, sessao, "9", "71", "FALHA", QLatin1Char('R')); },
         "ATENÇÃO: Transações não efetivadas no banco de dados"},
    };
    for (const Caso& k : casos) {
        dialogs.clear();
        EXPECT_EQ(k.roda(), -1) << k.mensagem;
        ASSERT_EQ(dialogs.messageTexts().size(), 1) << k.mensagem;
        EXPECT_TRUE(dialogs.lastMessage().startsWith(QString::fromUtf8(k.mensagem))) << dialogs.lastMessage().toStdString();
        EXPECT_TRUE(dialogs.lastMessage().contains(QStringLiteral("REC_RECUSA_TESTE"))) << k.mensagem;
    }
    EXPECT_EQ(titulos(), antes);
}

}  // namespace

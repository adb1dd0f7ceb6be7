// The posting of sellers' commissions to the employees' current account, on the database:
// the rows written, a second lot, one seller refused and rolled back alone, the questions that
// stop it and the right it needs.
#include "tests/reports/commissions/commissionfixture.h"

#include "reports/commissions/commissionposting.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const char* kCurrentAccount = "select fun_codigo, loj_codigo, fpg_codigo, ccf_valor, ccf_tipo, ccf_tesouraria, ccf_data,"
                              " coalesce(cen_codigo, -1), usu_codigo, ccf_historico,"
                              " iif(ccf_documento = 'F' || ccf_numero, 'doc', ccf_documento)"
                              " from ccf order by ccf_numlote, fun_codigo";

}  // namespace

class CommissionPostingTest : public CommissionTest {
protected:
    // Model 1 to the current account with the answers given (date, cost centre).
    ListingOutcome post(const QString& date, const QString& centre, bool financed = false, int model = 1)
    {
        dialogs.answer(MsgAnswer::Sim);
        dialogs.answerText(date);
        dialogs.answerText(centre);
        FilterValues v = march(model);
        v.set(QStringLiteral("cbSaida"), SellerCommission::kOutputPosting);
        v.set(QStringLiteral("cbComissao"), financed ? 1 : 0);
        return run(model, v);
    }

    QString lot() { return value(db.attachment(), QStringLiteral("select gen_id(gen_numerolot, 0) from rdb$database")); }
};

TEST_F(CommissionPostingTest, EachSellerWithAPositiveTotalGetsOneCreditUnderTheRunsLot)
{
    const ListingOutcome out = post(QStringLiteral("31/03/2024"), QStringLiteral("0"));
    EXPECT_TRUE(out.pages.isEmpty());   // posted instead of printed
    EXPECT_EQ(dialogs.m_questions.value(0).text, QStringLiteral("Gera Comissão no Conta Corrente Funcionários ?"));
    EXPECT_EQ(dialogs.m_prompts.value(0).titulo, QStringLiteral("Data Referente ao Mês do Movimento: "));
    EXPECT_EQ(dialogs.m_prompts.value(0).proposta, QStringLiteral("31/03/2024"));
    EXPECT_EQ(dialogs.m_prompts.value(1).titulo, QStringLiteral("Centro de Custo. Informe 0 para nenhum."));
    const QString first = lot();
    EXPECT_EQ(out.message, QStringLiteral("Comissão gerada com sucesso. Lote Número: %1\nVendedores lançados: 3").arg(first));
    // DIEGO's returns leave him below zero: no row. Cost centre 0: none, and no item.
    const QString history = QStringLiteral("REF. COMISSÃO PERÍODO DE 01/03/2024 ATÉ 31/03/2024");
    EXPECT_EQ(read(kCurrentAccount),
              QStringList({"1|1|1|70.00|C|N|2024-03-31|-1|1|" + history + "|doc",
                           "2|2|1|13.50|C|N|2024-03-31|-1|1|" + history + "|doc",
                           "3|1|1|2.50|C|N|2024-03-31|-1|1|" + history + "|doc"}));
    EXPECT_EQ(read("select distinct ccf_numlote from ccf"), QStringList({first}));
    EXPECT_EQ(read("select count(*) from itenscen"), QStringList({"0"}));

    // Again, with a cost centre and the financed value: a second lot, and one item each.
    dialogs.clear();
    post(QStringLiteral("30/04/2024"), QStringLiteral("C.C. 7"), true);
    EXPECT_EQ(lot().toLongLong(), first.toLongLong() + 1);
    EXPECT_EQ(read("select fun_codigo, ccf_valor, cen_codigo from ccf where ccf_numlote = (select max(ccf_numlote) from ccf)"
                   " order by fun_codigo"),
              QStringList({"1|72.12|7", "2|13.50|7", "3|2.50|7"}));
    EXPECT_EQ(read("select itc_numlote, cen_codigo, loj_codigo, itc_valor, itc_data, usu_codigo,"
                   " iif(itc_documento = 'F' || itc_numero, 'doc', itc_documento) from itenscen order by itc_valor desc"),
              QStringList({lot() + "|7|1|72.12|2024-04-30|1|doc", lot() + "|7|2|13.50|2024-04-30|1|doc",
                           lot() + "|7|1|2.50|2024-04-30|1|doc"}));
}

TEST_F(CommissionPostingTest, ARefusedSellerIsRolledBackAloneAndTheRunSaysSo)
{
    // BETO's store refuses cost-centre items: his credit was already written when it fails.
    exec(db.attachment(), {"create exception e_centro_fechado 'CENTRO DE CUSTO FECHADO NA LOJA 2'",
                           "create trigger t_itenscen_loja2 for itenscen before insert as begin"
                           " if (new.loj_codigo = 2) then exception e_centro_fechado; end"});
    const ListingOutcome out = post(QStringLiteral("31/03/2024"), QStringLiteral("7"));
    EXPECT_EQ(read("select fun_codigo from ccf order by fun_codigo"), QStringList({"1", "3"}));
    EXPECT_EQ(read("select loj_codigo, itc_valor from itenscen order by itc_valor"), QStringList({"1|2.50", "1|70.00"}));
    const QStringList messages = dialogs.messageTexts();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("ATENÇÃO: transações não efetivadas no banco de dados.")));
    EXPECT_TRUE(messages[0].contains(QStringLiteral("CENTRO DE CUSTO FECHADO NA LOJA 2"))) << messages[0].toStdString();
    EXPECT_EQ(messages[1], QStringLiteral("Comissão gerada com falhas. Lote Número: %1\nVendedores lançados: 2\n"
                                          "Vendedores não lançados: 1").arg(lot()));
}

TEST_F(CommissionPostingTest, AnAnswerThatStopsTheRunPostsNothing)
{
    struct Case {
        const char* behaviour;
        int confirmation;
        std::optional<QString> date, centre;
        QString message;
    };
    const Case cases[] = {
        {"the confirmation declined", MsgAnswer::Nao, QStringLiteral("31/03/2024"), QStringLiteral("0"), QString()},
        {"the date cancelled", MsgAnswer::Sim, std::nullopt, QStringLiteral("0"), QString()},
        {"no date", MsgAnswer::Sim, QStringLiteral("31/02/2024"), QStringLiteral("0"), QStringLiteral("DATA inválida")},
        {"the cost centre cancelled", MsgAnswer::Sim, QStringLiteral("31/03/2024"), std::nullopt, QString()},
        {"a cost centre without a digit", MsgAnswer::Sim, QStringLiteral("31/03/2024"), QStringLiteral("nenhum"),
         QStringLiteral("Centro de custo inválido: informe o código (0 para nenhum).")},
    };
    const QString before = lot();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.behaviour);
        dialogs.clear();
        dialogs.answer(k.confirmation);
        dialogs.answerText(k.date);
        dialogs.answerText(k.centre);
        FilterValues v = march(1);
        v.set(QStringLiteral("cbSaida"), SellerCommission::kOutputPosting);
        const ListingOutcome out = run(1, v);
        EXPECT_TRUE(out.pages.isEmpty());
        EXPECT_EQ(dialogs.lastMessage(), k.message);
        EXPECT_EQ(read("select count(*) from ccf"), QStringList({"0"}));
        EXPECT_EQ(lot(), before);
    }
}

TEST_F(CommissionPostingTest, OnlyAUserWithTheRightPostsAndOnlySellerFirstModelsPost)
{
    session.usuario = 7;
    session.user[QStringLiteral("USU_PERFIS")] = QString(157, QLatin1Char('S')) + QLatin1Char('N') + QString(200, QLatin1Char('S'));
    post(QStringLiteral("31/03/2024"), QStringLiteral("0"));
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("USUÁRIO sem acesso"));
    EXPECT_TRUE(dialogs.m_questions.isEmpty());
    EXPECT_EQ(read("select count(*) from ccf"), QStringList({"0"}));

    // Model 9 lists whatever "Saída" says.
    session.user[QStringLiteral("USU_PERFIS")] = QString(400, QLatin1Char('S'));
    dialogs.clear();
    const ListingOutcome out = post(QStringLiteral("31/03/2024"), QStringLiteral("0"), false, 9);
    EXPECT_FALSE(out.pages.isEmpty());
    EXPECT_TRUE(dialogs.m_questions.isEmpty());
    EXPECT_EQ(read("select count(*) from ccf"), QStringList({"0"}));
}

TEST_F(CommissionPostingTest, TheSectionModelPostsTheSameTotals)
{
    post(QStringLiteral("31/03/2024"), QStringLiteral("0"), true, 3);
    EXPECT_EQ(read("select fun_codigo, ccf_valor from ccf order by fun_codigo"), QStringList({"1|72.12", "2|13.50", "3|2.50"}));
}

TEST_F(CommissionPostingTest, TheFormLocksTheSellerOfAnEmployeeAndThePostingOfAUserWithoutTheRight)
{
    LoginSession employee = session;
    employee.usuario = 7;
    employee.user[QStringLiteral("FUL_CODIGO")] = 2;
    employee.user[QStringLiteral("USU_PERFIS")] = QString(400, QLatin1Char('N'));
    TfM_Comi02 form(con, employee, nullptr, QStringLiteral("L2.3.15"));
    auto* seller = form.findChild<QLineEdit*>(QStringLiteral("edtCodigoVen"));
    ASSERT_NE(seller, nullptr);
    EXPECT_FALSE(seller->isEnabled());
    EXPECT_EQ(seller->text(), QStringLiteral("2"));
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("edtVendedor"))->text(), QStringLiteral("BETO"));
    EXPECT_FALSE(form.findChild<QPushButton*>(QStringLiteral("btnPesqVend"))->isEnabled());
    EXPECT_FALSE(form.findChild<QComboBox*>(QStringLiteral("cbSaida"))->isEnabled());
    EXPECT_EQ(form.values().text(QStringLiteral("edtCodigoSit")), QStringLiteral("2"));

    TfM_Comi02 free(con, session, nullptr, QStringLiteral("L2.3.15"));
    EXPECT_TRUE(free.findChild<QLineEdit*>(QStringLiteral("edtCodigoVen"))->isEnabled());
    EXPECT_NE(free.findChild<QTreeWidget*>(QStringLiteral("TreeView1")), nullptr);  // the product hierarchy
    EXPECT_TRUE(free.findChild<QComboBox*>(QStringLiteral("cbSaida"))->isEnabled());
}

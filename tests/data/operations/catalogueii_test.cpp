// The second library's codes from 10 upward: which exist, which tell the user, which are refused.
#include "operationstesting.h"

#include "data/fb/transaction.h"

#include <optional>

namespace {

const QString kSucesso = QStringLiteral("Transação realizada com sucesso");
const QString kFalha = QStringLiteral("Transação não efetivada no banco de dados. ");

}  // namespace

TEST(CatalogoII, HoldsCodesTenToFiftyFiveAndSixtyToSeventySixWithTheirMessageRule)
{
    const QSet<int> silenciosos = {14, 15, 16, 18, 19, 20, 21, 48, 52, 62, 63, 64, 65, 67, 70, 76};
    int count = 0;
    for (int code = 10; code <= 90; ++code) {
        SCOPED_TRACE(code);
        const OperationDef* def = catalogoOperacoesII().find(code);
        const bool exists = code <= 55 || (code >= 60 && code <= 76);
        ASSERT_EQ(def != nullptr, exists);
        if (!def)
            continue;
        ++count;
        EXPECT_EQ(def->silent, silenciosos.contains(code));
    }
    EXPECT_EQ(count, 63);
}

// Codes that are not operations, and codes whose statement is not written yet, are refused before
// a transaction is even opened: a broken connection is never touched.
TEST(CatalogoII, CodesWithoutAnOperationAreRefusedBeforeTheDatabase)
{
    OperationEnvironment env([]() -> Attachment& { throw std::logic_error("the database was reached"); });
    RecordingDialogs dialogs;
    for (const int code : {0, 56, 57, 58, 59, 77, 200}) {
        for (const bool transacionar : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(code).arg(transacionar).toStdString());
            dialogs.clear();
            env.MensagemErroBD = QStringLiteral("ANTERIOR");
            EXPECT_FALSE(runOperation(catalogoOperacoesII(), operacao(code, transacionar), env));
            const QString reason = QStringLiteral("Operação %1 sem comando definido.").arg(code);
            EXPECT_EQ(env.MensagemErroBD, reason);
            EXPECT_EQ(dialogs.messageTexts(), transacionar ? QStringList{kFalha + reason} : QStringList());
        }
    }
}

// The three families share the executor and differ in transaction and messages.
TEST_F(OperationsTest, EachFamilyKeepsItsOwnTransactionAndMessageRule)
{
    using P = TGerarProcedimentosBD;
    OperationCatalogue lib;
    lib.add({.code = 1,
             .sql = QStringLiteral("update lojas set loj_nomeabr = 'OK' where loj_codigo = :LOJA"),
             .bindings = {{"LOJA", &P::IdLoja1}}});
    lib.add({.code = 2,
             .sql = QStringLiteral("update lojas set loj_nomeabr = 'OK' where loj_codigo = :LOJA"),
             .bindings = {{"LOJA", &P::IdLoja1}},
             .silent = true});
    lib.add({.code = 3, .sql = QStringLiteral("update lojas set loj_codigo = 1 where loj_codigo = 2")});

    struct Case {
        const char* behaviour;
        const OperationPolicy* policy;
        int code;
        bool transacionar;
        bool callerHolds;  // a caller's transaction is open
        bool ok;
        QStringList messages;  // what the user reads ("$" stands for the database's message)
        bool committed;        // visible outside once the call returns
        bool keepsOldMessage;
    };
    const QString falha = kFalha + QStringLiteral("$");
    const Case cases[] = {
        {"library, own, success", &kPoliticaBiblioteca, 1, true, true, true, {kSucesso}, true, false},
        {"library, silent success", &kPoliticaBiblioteca, 2, true, true, true, {}, true, false},
        {"library, caller's, success", &kPoliticaBiblioteca, 1, false, true, true, {kSucesso}, false, false},
        {"library, own, failure", &kPoliticaBiblioteca, 3, true, true, false, {falha}, false, false},
        {"library, caller's, failure", &kPoliticaBiblioteca, 3, false, true, false, {}, false, false},
        {"posting, own, success", &kPoliticaLancamentoFinanceiro, 2, true, true, true, {kSucesso}, true, false},
        {"posting, caller's, success", &kPoliticaLancamentoFinanceiro, 1, false, true, true, {}, false, false},
        {"posting, own, failure", &kPoliticaLancamentoFinanceiro, 3, true, true, false, {falha}, false, false},
        {"posting, caller's, failure", &kPoliticaLancamentoFinanceiro, 3, false, true, false, {}, false, false},
        {"payables, asked for its own", &kPoliticaGeracaoPagar, 1, true, true, true, {}, false, true},
        {"payables, failure", &kPoliticaGeracaoPagar, 3, true, true, false, {}, false, false},
        {"payables, no caller: commits alone", &kPoliticaGeracaoPagar, 1, true, false, true, {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        run({QStringLiteral("update lojas set loj_nomeabr = 'MTZ' where loj_codigo = 1")});
        dialogs.clear();
        env.MensagemErroBD = QStringLiteral("ANTERIOR");
        std::optional<Transaction> caller;
        if (c.callerHolds)
            caller.emplace(att());
        env.callerTransaction = [&caller]() -> Transaction* { return caller ? &*caller : nullptr; };
        TGerarProcedimentosBD p = operacao(c.code, c.transacionar);
        p.IdLoja1 = 1;
        EXPECT_EQ(runOperation(lib, p, env, *c.policy), c.ok);
        QStringList expected = c.messages;
        expected.replaceInStrings(QStringLiteral("$"), env.MensagemErroBD);
        EXPECT_EQ(dialogs.messageTexts(), expected);
        if (c.ok) {
            EXPECT_EQ(env.MensagemErroBD, c.keepsOldMessage ? QStringLiteral("ANTERIOR") : QString());
        }
        else
            EXPECT_FALSE(env.MensagemErroBD.isEmpty() || env.MensagemErroBD == QStringLiteral("ANTERIOR"));
        EXPECT_EQ(one(QStringLiteral("select loj_nomeabr from lojas where loj_codigo = 1")),
                  c.committed ? QStringLiteral("OK") : QStringLiteral("MTZ"));
        if (caller)
            caller->rollback();
        env.callerTransaction = nullptr;
    }
}

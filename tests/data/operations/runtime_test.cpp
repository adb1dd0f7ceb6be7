// The executor's frame: transactions, messages, refusals and list parameters.
#include "operationstesting.h"

#include "data/fb/transaction.h"

namespace {

const QString kSucesso = QStringLiteral("Transação realizada com sucesso");

// Abandoned pending sale 10 of store 1 (parameter 350 at 0 minutes) with one sold item; a
// trigger refuses the cancellation, after the block has already put the stock back.
void abandonedSaleThatCannotBeCancelled(OperationsTest& t)
{
    t.run({QStringLiteral("insert into produtos (pro_codigo, pro_descricao) values ('P1', 'CADEIRA')"),
           QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 1, 5)"),
           QStringLiteral("insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil, cpl_valor) values (1, 350, 'S', 0)"),
           QStringLiteral("insert into vendas (ven_numero, loj_codigo, sit_codigo, ven_datahoraabertura) "
                          "values (10, 1, 1, dateadd(-1 hour to current_timestamp))"),
           QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, ivd_operacao, ivd_qtde) "
                          "values (10, 1, 1, 'P1', 'V', 2)"),
           QStringLiteral("create exception e_venda_travada 'VENDA TRAVADA PELA AUDITORIA'"),
           QStringLiteral("create trigger t_venda_travada for vendas before update as "
                          "begin if (new.sit_codigo = 3) then exception e_venda_travada; end")});
}

}  // namespace

TEST(ParametrosOperacao, StartsEmptyAndKeepsWhatWasSet)
{
    TGerarProcedimentosBD p;
    EXPECT_EQ(p.IdProc, 0);
    EXPECT_FALSE(p.Transacionar);
    EXPECT_EQ(p.IdNumero, 0);
    EXPECT_EQ(p.Valor, Currency());
    EXPECT_TRUE(p.LoteDocs.isEmpty());
    EXPECT_FALSE(p.Data1.isValid());

    p.IdNumero = 5;
    p.Historico = QStringLiteral("PRIMEIRA");
    p.IdProc = 6;
    p.Historico = QString();  // the last value stays, empty too
    p.IdProc = 7;              // reused for a second operation
    EXPECT_EQ(p.IdNumero, 5);
    EXPECT_TRUE(p.Historico.isEmpty());
}

TEST_F(OperationsTest, OwnTransactionCommitsAndTellsTheUserOnce)
{
    run({QStringLiteral("insert into vendas (ven_numero, loj_codigo, sit_codigo) values (20, 1, 2)"),
         QStringLiteral("insert into contasreceber (rec_numero, ven_numero, fpg_codigo) values (1, 20, 3)"),
         QStringLiteral("insert into contasreceber (rec_numero, ven_numero, fpg_codigo) values (2, 20, 4)")});
    TGerarProcedimentosBDII p = operacao(5, true);
    p.IdNumero = 20;
    p.Tabela = QStringLiteral("2");
    p.CVCartao = QStringLiteral("NSU 123456");
    p.IdFormaPag = 3;
    ASSERT_TRUE(runII(p)) << env.MensagemErroBD.toStdString();

    EXPECT_EQ(one(QStringLiteral("select ven_nsu2 from vendas where ven_numero = 20")), QStringLiteral("NSU 123456"));
    EXPECT_EQ(all(QStringLiteral("select rec_numero, rec_resumocartao from contasreceber order by 1")),
              QStringList({QStringLiteral("1|NSU 123456"), QStringLiteral("2|null")}));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{kSucesso});
}

TEST_F(OperationsTest, CallersTransactionHoldsTheWorkUntilTheCallerDecides)
{
    run({QStringLiteral("insert into vendas (ven_numero, loj_codigo, sit_codigo) values (30, 1, 2)"),
         QStringLiteral("insert into vendas_consignadas (vco_numero, ven_numero, sit_codigo) values (1, 30, 1)"),
         QStringLiteral("insert into vendas_consignadas (vco_numero, ven_numero, sit_codigo) values (2, 30, 2)")});
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "caller commits" : "caller rolls back");
        Transaction caller(att());
        env.callerTransaction = [&caller] { return &caller; };
        TGerarProcedimentosBDII p = operacao(6, false);
        p.IdNumero = 30;
        ASSERT_TRUE(runII(p));
        EXPECT_EQ(one(QStringLiteral("select sit_codigo from vendas_consignadas where vco_numero = 1")), QStringLiteral("1"))
            << "not visible before the caller commits";
        if (commit)
            caller.commit();
        else
            caller.rollback();
        EXPECT_EQ(one(QStringLiteral("select sit_codigo from vendas_consignadas where vco_numero = 1")),
                  commit ? QStringLiteral("2") : QStringLiteral("1"));
    }
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << "operation 6 is silent";
}

TEST_F(OperationsTest, FailureWithItsOwnTransactionUndoesEverythingAndSaysWhy)
{
    abandonedSaleThatCannotBeCancelled(*this);
    TGerarProcedimentosBDII p = operacao(4, true);
    p.IdUsuario = 7;
    EXPECT_FALSE(runII(p));

    EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("VENDA TRAVADA PELA AUDITORIA")))
        << env.MensagemErroBD.toStdString();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList{QStringLiteral("Transação não efetivada no banco de dados. ") + env.MensagemErroBD});
    EXPECT_EQ(one(QStringLiteral("select est_atual from estoque where pro_codigo = 'P1' and loj_codigo = 1")), QStringLiteral("5.0000"))
        << "the stock put back before the refusal is undone too";
    EXPECT_EQ(one(QStringLiteral("select sit_codigo from vendas where ven_numero = 10")), QStringLiteral("1"));

    // The next successful call leaves no stale message.
    run({QStringLiteral("drop trigger t_venda_travada")});
    EXPECT_TRUE(runII(p));
    EXPECT_TRUE(env.MensagemErroBD.isEmpty());
}

TEST_F(OperationsTest, FailureInTheCallersTransactionShowsNothingAndLeavesTheDecisionToTheCaller)
{
    abandonedSaleThatCannotBeCancelled(*this);
    Transaction caller(att());
    env.callerTransaction = [&caller] { return &caller; };
    TGerarProcedimentosBDII p = operacao(4, false);
    p.IdUsuario = 7;
    EXPECT_FALSE(runII(p));
    EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("VENDA TRAVADA PELA AUDITORIA")));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    EXPECT_TRUE(caller.isActive());
    caller.rollback();
    EXPECT_EQ(one(QStringLiteral("select est_atual from estoque where pro_codigo = 'P1' and loj_codigo = 1")), QStringLiteral("5.0000"));
}

TEST_F(OperationsTest, CodesWithoutAStatementAreRefusedNotSent)
{
    struct Case { const char* behaviour; const OperationCatalogue* library; int code; };
    const Case cases[] = {
        {"first library, unknown code", &catalogoOperacoesI(), 999},
        {"first library, code 0", &catalogoOperacoesI(), 0},
        {"second library, code 0", &catalogoOperacoesII(), 0},
        {"second library, unknown code", &catalogoOperacoesII(), 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        dialogs.clear();
        EXPECT_FALSE(runOperation(*c.library, operacao(c.code, true), env));
        const QString reason = QStringLiteral("Operação %1 sem comando definido.").arg(c.code);
        EXPECT_EQ(env.MensagemErroBD, reason);
        EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Transação não efetivada no banco de dados. ") + reason});
    }
}

TEST_F(OperationsTest, ASlotThatNamesNoColumnIsRefused)
{
    run({QStringLiteral("insert into vendas (ven_numero, loj_codigo, sit_codigo) values (20, 1, 2)")});
    for (const char* slot : {"0", "6", "1; drop table vendas", ""}) {
        SCOPED_TRACE(slot);
        TGerarProcedimentosBDII p = operacao(5, false);
        p.IdNumero = 20;
        p.Tabela = QString::fromUtf8(slot);
        p.CVCartao = QStringLiteral("X");
        EXPECT_FALSE(runII(p));
        EXPECT_EQ(env.MensagemErroBD, QStringLiteral("Posição de pagamento inválida: \"%1\"").arg(p.Tabela));
    }
    EXPECT_EQ(one(QStringLiteral("select coalesce(ven_nsu1, '') || coalesce(ven_nsu5, '') from vendas")), QString());
}

TEST_F(OperationsTest, AnOperationThatNamesARightChecksIt)
{
    run({QStringLiteral("insert into produtos (pro_codigo) values ('P1')"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 1, 3)")});
    TGerarProcedimentosBD p = operacao(138, true);
    p.IdLoja1 = 1;
    p.IdLoja2 = 2;
    p.IdUsuario = 7;
    p.Data1 = QDate(2026, 3, 10);

    EXPECT_FALSE(runI(p));
    EXPECT_EQ(env.MensagemErroBD, QStringLiteral("Usuário sem acesso!"));
    EXPECT_EQ(one(QStringLiteral("select count(*) from transferencias")), QStringLiteral("0"));

    rights.insert(8);
    EXPECT_TRUE(runI(p));
    EXPECT_EQ(one(QStringLiteral("select count(*) from transferencias")), QStringLiteral("1"));
}

TEST(ListaDeInteiros, ParsedStrictly)
{
    EXPECT_EQ(parseIntegerList(QStringLiteral(" 1, 2 ,30")), QList<int>({1, 2, 30}));
    EXPECT_EQ(parseIntegerList(QString()), QList<int>());
    for (const char* bad : {"1,,2", "1.5", "1;2", "1) or (1=1", "0x10", "99999999999", "1 2", "abc"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(parseIntegerList(QString::fromUtf8(bad)), OperationRefused);
    }
}

TEST_F(OperationsTest, AListParameterIsBoundItemByItemAndAHostileOneChangesNothing)
{
    using P = TGerarProcedimentosBD;
    OperationCatalogue lib;
    lib.add({.code = 1,
             .sql = QStringLiteral("update estoque set est_atual = 0 where loj_codigo in ({LOJAS})"),
             .bindings = {OperationBinding::listOf(QStringLiteral("LOJAS"), &P::IDsLojas)}});
    lib.add({.code = 2,
             .sql = QStringLiteral("execute block (p_valor numeric(15,2) = :VALOR{LOJAS:decl}) as begin "
                                   "update estoque set est_atual = :p_valor where loj_codigo in ({LOJAS}); end"),
             .bindings = {{"VALOR", &P::Valor}, OperationBinding::listOf(QStringLiteral("LOJAS"), &P::IDsLojas)}});
    run({QStringLiteral("insert into lojas (loj_codigo, loj_nomeabr) values (3, 'L3')"),
         QStringLiteral("insert into produtos (pro_codigo) values ('P1')"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 1, 9)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 2, 9)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 3, 9)")});
    const QString stock = QStringLiteral("select loj_codigo, cast(est_atual as integer) from estoque order by 1");

    for (const int code : {1, 2}) {
        for (const char* hostile : {"1) or (1=1", "1; delete from estoque", "2,,3", "1 or 1=1"}) {
            SCOPED_TRACE(hostile);
            TGerarProcedimentosBD p = operacao(code, true);
            p.IDsLojas = QString::fromUtf8(hostile);
            EXPECT_FALSE(runOperation(lib, p, env));
            EXPECT_EQ(env.MensagemErroBD, QStringLiteral("Lista de números inválida: \"%1\"").arg(p.IDsLojas));
            EXPECT_EQ(all(stock), QStringList({QStringLiteral("1|9"), QStringLiteral("2|9"), QStringLiteral("3|9")}));
        }
    }
    TGerarProcedimentosBD p = operacao(2, true);
    p.IDsLojas = QStringLiteral("1, 3");
    p.Valor = Currency::fromRaw(41235);  // 4.1235 goes at two places
    ASSERT_TRUE(runOperation(lib, p, env)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(stock), QStringList({QStringLiteral("1|4"), QStringLiteral("2|9"), QStringLiteral("3|4")}));
    EXPECT_EQ(one(QStringLiteral("select est_atual from estoque where loj_codigo = 1")), QStringLiteral("4.1200"));

    p = operacao(1, true);
    p.IDsLojas = QString();  // an empty list touches no row
    ASSERT_TRUE(runOperation(lib, p, env));
    EXPECT_EQ(one(QStringLiteral("select count(*) from estoque where est_atual = 0")), QStringLiteral("0"));
}

TEST_F(OperationsTest, ATextLongerThanItsParameterIsRefusedByNameBeforeTheStatement)
{
    using P = TGerarProcedimentosBD;
    OperationCatalogue lib;
    lib.add({.code = 1,
             .sql = QStringLiteral("update lojas set loj_nomeabr = :NOME where loj_codigo = :LOJA"),
             .bindings = {{"NOME", &P::Historico}, {"LOJA", &P::IdLoja1}}});
    const QString before = one(QStringLiteral("select loj_nomeabr from lojas where loj_codigo = 1"));
    const int width = one(QStringLiteral("select f.rdb$character_length from rdb$relation_fields r join rdb$fields f "
                                         "on f.rdb$field_name = r.rdb$field_source where r.rdb$relation_name = 'LOJAS' "
                                         "and r.rdb$field_name = 'LOJ_NOMEABR'")).toInt();
    ASSERT_GT(width, 0);

    TGerarProcedimentosBD p = operacao(1, true);
    p.IdLoja1 = 1;
    p.Historico = QString(70000, QLatin1Char('X'));
    EXPECT_FALSE(runOperation(lib, p, env));
    EXPECT_EQ(env.MensagemErroBD,
              QStringLiteral("O campo NOME aceita no máximo %1 caracteres; foram informados 70000.").arg(width));
    EXPECT_EQ(one(QStringLiteral("select loj_nomeabr from lojas where loj_codigo = 1")), before);

    p.Historico = QString(width, QLatin1Char('Y'));  // exactly the width still fits
    ASSERT_TRUE(runOperation(lib, p, env)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select loj_nomeabr from lojas where loj_codigo = 1")), p.Historico);
}

// What the executor can refuse by itself (a right, a kind, a slot, a missing item, a list) is
// refused before it asks for the connection or the caller's transaction: the database counts
// no transaction for it.
TEST_F(OperationsTest, RefusalsStartNoTransaction)
{
    int ligacoes = 0;
    int transacoesDoChamador = 0;
    OperationEnvironment contado([this, &ligacoes]() -> Attachment& {
        ++ligacoes;
        return db.attachment();
    });
    contado.hasRight = [](int) { return false; };
    contado.callerTransaction = [&transacoesDoChamador]() -> Transaction* {
        ++transacoesDoChamador;
        return nullptr;
    };
    using P = TGerarProcedimentosBD;
    OperationCatalogue lista;
    lista.add({.code = 1,
               .sql = QStringLiteral("update estoque set est_atual = 0 where loj_codigo in ({LOJAS})"),
               .bindings = {OperationBinding::listOf(QStringLiteral("LOJAS"), &P::IDsLojas)}});

    struct Caso {
        const char* recusa;
        const OperationCatalogue* biblioteca;
        P parametros;
        QString mensagem;
    };
    P folga = operacao(17, true);
    folga.IdTipo = 5;
    P pix = operacao(65, false);
    pix.IdNumero2 = 6;
    P fcp = operacao(19, false);
    P difal = operacao(21, true);
    P listaRuim = operacao(1, true);
    listaRuim.IDsLojas = QStringLiteral("1) or (1=1");
    P semDireito = operacao(138, true);
    const Caso casos[] = {
        {"kind of day off outside 1 to 4", &catalogoOperacoesII(), folga, QStringLiteral("Tipo de folga inválido: 5")},
        {"payment slot outside 1 to 5", &catalogoOperacoesII(), pix, QStringLiteral("Posição de pagamento inválida: \"6\"")},
        {"FCP sum without its item", &catalogoOperacoesII(), fcp, QStringLiteral("Item da nota não informado.")},
        {"DIFAL sum without its item", &catalogoOperacoesII(), difal, QStringLiteral("Item da nota não informado.")},
        {"malformed list", &lista, listaRuim, QStringLiteral("Lista de números inválida: \"1) or (1=1\"")},
        {"right the user lacks", &catalogoOperacoesI(), semDireito, QStringLiteral("Usuário sem acesso!")},
    };
    const QString transacao = QStringLiteral("select current_transaction from rdb$database");
    const qint64 antes = one(transacao).toLongLong();
    const qint64 vazio = one(transacao).toLongLong() - antes;  // what one read itself takes
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.recusa);
        dialogs.clear();
        const qint64 inicio = one(transacao).toLongLong();
        EXPECT_FALSE(runOperation(*c.biblioteca, c.parametros, contado));
        EXPECT_EQ(contado.MensagemErroBD, c.mensagem);
        EXPECT_EQ(one(transacao).toLongLong() - inicio, vazio);
        if (c.parametros.Transacionar)
            EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Transação não efetivada no banco de dados. ") + c.mensagem});
    }
    EXPECT_EQ(ligacoes, 0);
    EXPECT_EQ(transacoesDoChamador, 0);
}

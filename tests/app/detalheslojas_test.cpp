// The store's detail tables on the stores register's "Parâmetros" page: each sub-page adds,
// changes and deletes its rows with its questions, the fiscal terminal's code checks, the
// factors' replication to the other stores, and the print terminals' addresses.
#include "app/flojas.h"
#include "app/flojasconfig.h"
#include "app/paginadetalhe.h"
#include "core/currency.h"
#include "tests/app/storesframe.h"
#include "tests/support/printers.h"
#include "tests/support/thrown.h"
#include "ui/datasetgrid.h"

#include <QAction>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct DetailsFrame : StoresFrame {
    DetailsFrame()
    {
        exec(db.attachment(), {
            u"INSERT INTO EQUIP_ECF (ECF_CODIGO, ECF_DESCRICAO, LOJ_CODIGO) VALUES (1, 'BEMATECH', 1)"_s,
            u"UPDATE OR INSERT INTO PLANOSPAG (PLP_CODIGO, PLP_DESCRICAO, PLP_SITUACAO) VALUES (1, 'A VISTA', 'A') MATCHING (PLP_CODIGO)"_s,
            u"UPDATE OR INSERT INTO FORMASPAG (FPG_CODIGO, FPG_DESCRICAO) VALUES (1, 'DINHEIRO') MATCHING (FPG_CODIGO)"_s,
            u"INSERT INTO FUNCIONARIOS (FUN_CODIGO, FUN_NOME, FUN_APELIDO, LOJ_CODIGO) VALUES (7, 'MARIA LIMA', 'MARIA', 1)"_s,
            u"INSERT INTO LOJAS (LOJ_CODIGO, LOJ_NOME, LOJ_NOMEABR, GPL_CODIGO) VALUES (22, 'LOJA 22', 'L22', 1)"_s,
        });
        login(1, QString(), u"ADMIN"_s);
        dialogs.clear();
    }
    int linhas(const QString& tabela, int loja = 1)
    {
        return value(db.attachment(), u"SELECT COUNT(*) FROM %1 WHERE LOJ_CODIGO = %2"_s.arg(tabela).arg(loja)).toInt();
    }
};

using Values = QList<QPair<QString, QVariant>>;

void poe(Dataset& ds, const Values& values)
{
    for (const auto& [campo, valor] : values)
        ds.fieldByName(campo).setValue(valor);
}

Currency dinheiro(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

}  // namespace

TEST(DetalhesLojas, EverySubPageAddsChangesAndDeletesItsRows)
{
    DetailsFrame f;
    TfLojas form(f.reg, f.con);
    form.localizaCodigo(u"1"_s);
    struct Case {
        const char* stem; QString tabela; Values novo; QString depois; QStringList perguntas;
        QString coluna; QString esperado; QString campo; QVariant valor; QString alterado;
    };
    const Case cases[] = {
        {"Terf", u"TERMINAIS"_s, {{u"TER_CODIGO"_s, 7}, {u"TER_DESCRICAO"_s, u"CAIXA 7"_s}, {u"ECF_CODIGO"_s, 1}},
         u"Terminais Fiscais"_s, {u"Adiciona mais um terminal ?"_s}, u"TER_NUMINICIAL"_s, u"107000001"_s,
         u"TER_DESCRICAO"_s, u"CAIXA SETE"_s, u"CAIXA SETE"_s},
        {"Fato", u"FATORES"_s, {{u"PLP_CODIGO"_s, 1}, {u"FPG_CODIGO"_s, 1}}, u"Fatores"_s,
         {u"Adiciona esse fator para as outras lojas ?"_s, u"Altera esse fator para as outras lojas ?"_s},
         u"FAT_PRAZOMEDIO"_s, u"S"_s, u"FAT_JUROS"_s, QVariant::fromValue(dinheiro("2.5")), u"2.50"_s},
        {"Encp", u"ENCERRAR_PERIODOS"_s, {{u"ECP_MODULO"_s, 1}}, u"Encerramentos de Períodos"_s,
         {u"Adiciona mais um Encerramento ?"_s}, u"USU_CODIGO"_s, u"1"_s, u"ECP_MODULO"_s, 3, u"3"_s},
        {"Ctde", u"CONTROLE_DESCONTOS"_s, {{u"FUN_CODIGO"_s, 7}, {u"CTD_VALORESTIPULADO"_s, QVariant::fromValue(dinheiro("100"))}},
         u"Controde de Desconto"_s, {u"Adiciona mais um Desconto ?"_s}, u"CTD_VALOREFETIVADO"_s, u"0.00"_s,
         u"CTD_VALORESTIPULADO"_s, QVariant::fromValue(dinheiro("150")), u"150.00"_s},
        {"Msgc", u"MENSAGENSPARACOMPROVANTES"_s, {{u"MPC_TEXTO1"_s, u"OBRIGADO"_s}}, u"Mensagens"_s,
         {u"Adiciona mais uma Mensagem ?"_s}, u"MPC_MODULO"_s, u"D"_s, u"MPC_TEXTO2"_s, u"VOLTE SEMPRE"_s, u"VOLTE SEMPRE"_s},
        {"Timp", u"TERMINAIS_IMPRESSOES"_s, {{u"TIM_EQUIPAMENTO"_s, u"EPSON"_s}, {u"TIM_ENDERECO"_s, u"/dev/usb/lp0"_s}},
         u"Terminais de Impressões"_s, {u"Adiciona mais um terminal impressão ?"_s}, u"TIM_ENDERECO"_s, u"/dev/usb/lp0"_s,
         u"TIM_LOCALIZACAO"_s, u"BALCÃO"_s, u"BALCÃO"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stem);
        f.dialogs.clear();
        PaginaDetalhe* p = form.pagina(QLatin1String(c.stem));
        ASSERT_TRUE(p);
        p->btnAdicionarClick();
        EXPECT_EQ(p->estado(), u"Inclusão"_s);
        EXPECT_FALSE(filho<QPushButton>(form, "btnAlterar")->isEnabled());  // the store waits
        try {
            poe(p->cds(), c.novo);
        } catch (const UserError& e) {
            FAIL() << e.message().toStdString();
        }
        for (int i = 0; i < c.perguntas.size(); ++i)
            f.dialogs.answer(MsgAnswer::Nao);
        p->btnGravarClick();
        EXPECT_EQ(p->estado(), c.depois) << f.dialogs.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(f.linhas(c.tabela), 1) << f.dialogs.messageTexts().join(u'|').toStdString();
        QStringList perguntas;
        for (const auto& q : std::as_const(f.dialogs.m_questions))
            perguntas << q.text;
        EXPECT_EQ(perguntas, c.perguntas);
        EXPECT_EQ(value(f.db.attachment(), u"SELECT %1 FROM %2 WHERE LOJ_CODIGO = 1"_s.arg(c.coluna, c.tabela)), c.esperado);
        EXPECT_TRUE(filho<QPushButton>(form, "btnAlterar")->isEnabled());

        f.dialogs.clear();
        f.dialogs.answer(MsgAnswer::Nao);  // a changed factor: "Altera esse fator ...?"
        p->btnAlterarClick();
        EXPECT_EQ(p->estado(), u"Alteração"_s);
        p->cds().fieldByName(c.campo).setValue(c.valor);
        p->btnGravarClick();
        EXPECT_EQ(value(f.db.attachment(), u"SELECT %1 FROM %2 WHERE LOJ_CODIGO = 1"_s.arg(c.campo, c.tabela)), c.alterado)
            << f.dialogs.messageTexts().join(u'|').toStdString();

        f.dialogs.clear();
        f.dialogs.answer(MsgAnswer::Sim);
        f.dialogs.answer(MsgAnswer::Sim);
        p->btnExcluirClick();
        EXPECT_EQ(f.linhas(c.tabela), 0) << f.dialogs.messageTexts().join(u'|').toStdString();
    }
    f.dialogs.clear();
    form.pagina(u"Msgc"_s)->btnExcluirClick();  // nothing left to delete
    EXPECT_EQ(f.dialogs.messageTexts(), QStringList{u"Nenhum registro selecionado."_s});
    EXPECT_TRUE(f.dialogs.m_questions.isEmpty());
}

TEST(DetalhesLojas, FiscalTerminalCodeIsTheStoresOnceAndNumbersItsStart)
{
    DetailsFrame f;
    exec(f.db.attachment(), {u"INSERT INTO TERMINAIS (LOJ_CODIGO, TER_CODIGO, TER_DESCRICAO) VALUES (1, 1, 'CAIXA 1')"_s});
    TfLojas form(f.reg, f.con);
    form.localizaCodigo(u"1"_s);
    PaginaDetalhe* p = form.pagina(u"Terf"_s);
    p->btnAdicionarClick();
    Field& codigo = p->cds().fieldByName(u"TER_CODIGO"_s);
    EXPECT_EQ(thrownMessage([&] { codigo.setValue(1); }), u"TERMINAL já cadastrado"_s);
    codigo.setValue(2);
    EXPECT_EQ(p->cds().fieldByName(u"TER_NUMINICIAL"_s).asInteger(), 102000001);
    p->btnDesfazerClick();

    // From store 22 on the number no longer fits its column: the code is refused with the reason.
    form.localizaCodigo(u"22"_s);
    p->btnAdicionarClick();
    EXPECT_TRUE(thrownMessage([&] { p->cds().fieldByName(u"TER_CODIGO"_s).setValue(1); })
                    .startsWith(u"TERMINAL 1 da LOJA 22"_s));
    p->btnDesfazerClick();
}

TEST(DetalhesLojas, FactorsReplicateToTheOtherStoresWhenAsked)
{
    DetailsFrame f;
    TfLojas form(f.reg, f.con);
    form.localizaCodigo(u"1"_s);
    PaginaDetalhe* p = form.pagina(u"Fato"_s);
    p->btnAdicionarClick();
    poe(p->cds(), {{u"PLP_CODIGO"_s, 1}, {u"FPG_CODIGO"_s, 1}, {u"FAT_JUROS"_s, QVariant::fromValue(dinheiro("1.5"))}});
    f.dialogs.answer(MsgAnswer::Sim);  // "Adiciona esse fator para as outras lojas ?"
    p->btnGravarClick();
    EXPECT_EQ(f.dialogs.lastMessage(), u"Transação realizada com sucesso"_s);
    EXPECT_EQ(f.linhas(u"FATORES"_s, 2), 1);
    EXPECT_EQ(f.linhas(u"FATORES"_s, 22), 1);

    f.dialogs.clear();
    p->btnAlterarClick();
    p->cds().fieldByName(u"FAT_JUROS"_s).setValue(QVariant::fromValue(dinheiro("3")));
    f.dialogs.answer(MsgAnswer::Sim);  // "Altera esse fator para as outras lojas ?"
    p->btnGravarClick();
    EXPECT_EQ(value(f.db.attachment(), u"SELECT FAT_JUROS FROM FATORES WHERE LOJ_CODIGO = 2"_s), u"3.00"_s);

    // "Replicador Fator" on a factor whose plan is missing does nothing after its question.
    f.dialogs.clear();
    exec(f.db.attachment(), {u"DELETE FROM FATORES WHERE LOJ_CODIGO <> 1"_s});
    p->cds().edit();
    p->cds().fieldByName(u"PLP_CODIGO"_s).clear();
    f.dialogs.answer(MsgAnswer::Sim);
    p->grade()->findChild<QAction*>(u"ReplicadorFator1"_s)->trigger();
    EXPECT_EQ(f.dialogs.m_questions.size(), 1);
    EXPECT_TRUE(f.dialogs.messageTexts().isEmpty());
    EXPECT_EQ(f.linhas(u"FATORES"_s, 2), 0);
    p->btnDesfazerClick();
}

TEST(DetalhesLojas, NewRowsProposeTheWorkingMonthAndRefuseUnsafeAddresses)
{
    DetailsFrame f;
    f.dma.sessao().dataServidor = QDate(2026, 3, 15);
    TfLojas form(f.reg, f.con);
    form.localizaCodigo(u"1"_s);
    PaginaDetalhe* encp = form.pagina(u"Encp"_s);
    encp->btnAdicionarClick();
    EXPECT_EQ(encp->cds().fieldByName(u"ECP_ANOMES"_s).asInteger(), 202603);
    EXPECT_EQ(encp->cds().fieldByName(u"ECP_DATA"_s).value().toDate(), QDate(2026, 3, 15));
    encp->btnDesfazerClick();

    TfLojasConfig config(f.reg, f.con);
    EXPECT_EQ(config.windowTitle(), u"Dazuziv Ezirozired - Lojas Config"_s);
    EXPECT_EQ(config.terminais()->estado(), u"Lojas Config"_s);
    config.localizaCodigo(u"99"_s);
    EXPECT_EQ(f.dialogs.lastMessage(), u"Código não localizado"_s);
    config.localizaCodigo(u"1"_s);
    PaginaDetalhe* timp = config.terminais();
    timp->btnAdicionarClick();
    EXPECT_TRUE(thrownMessage([&] { timp->cds().fieldByName(u"TIM_ENDERECO"_s).setValue(u"/etc/passwd"_s); })
                    .startsWith(u"ENDEREÇO do equipamento não permitido"_s));
    timp->cds().fieldByName(u"TIM_ENDERECO"_s).setValue(u"192.168.0.9:9100"_s);
    f.dialogs.answer(MsgAnswer::Nao);
    timp->btnGravarClick();
    EXPECT_EQ(timp->estado(), u"Terminais de Impressões"_s);
    EXPECT_EQ(value(f.db.attachment(), u"SELECT TIM_ENDERECO FROM TERMINAIS_IMPRESSOES WHERE LOJ_CODIGO = 1"_s),
              u"192.168.0.9:9100"_s);
}

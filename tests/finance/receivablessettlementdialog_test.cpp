// The settlement of one title as the settlement dialog runs it, on a real database: the figures
// on opening, each refusal, the supervisor's releases, what G_LIQ_CR receives and a refused
// procedure that leaves nothing written.
#include "core/dialogs.h"
#include "core/formatting.h"
#include "data/dataset/dataset.h"
#include "finance/dmr.h"
#include "finance/receivables/baixatitulo.h"
#include "tests/finance/tituloliquidacao.h"
#include "tests/support/printers.h"
#include "tests/ui/search/searchfixture.h"

using namespace Qt::StringLiterals;

namespace {

const QDate kDia(2026, 3, 10);

Currency em(const char* texto)
{
    return *Currency::parse(QString::fromLatin1(texto));
}

class SettlementDialog : public SearchFixture {
protected:
    SettlementDialog()
    {
        sql({"insert into lojas (loj_codigo, loj_nome, loj_nomeabr) values (1, 'MATRIZ', 'MTZ')",
             "update or insert into usuarios (usu_codigo, usu_nome, usu_apelido, loj_codigo, usu_situacao) "
             "values (7, 'SETE', 'SETE', 1, 'A') matching (usu_codigo)",
             "insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores, fpg_desconto, fpg_tipo, fpg_situacao) "
             "values (1, 'DINHEIRO', '1', 0, 'O', 'A')",
             "insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores, fpg_desconto, fpg_tipo, fpg_situacao) "
             "values (2, 'CARTAO', '4', 0, 'C', 'A')",
             "insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores, fpg_desconto, fpg_tipo, fpg_situacao) "
             "values (5, 'CARNE', '5', 0, 'O', 'A')",
             "insert into clientes (cli_codigo, cli_nome) values (1, 'ZECA')",
             "insert into contasreceber (rec_numero, loj_codigo, cli_codigo, fpg_codigo, rec_doc, rec_situacao, "
             "rec_datalanc, rec_datavenc, rec_valor, rec_valorpago, ven_numero, rec_observacoes) values (1, 1, 1, 1, "
             "'D1', 'A', '2026-02-01', '2026-03-01', 100, 100, 50, 'PROMETEU')",
             "insert into contasreceber (rec_numero, loj_codigo, cli_codigo, fpg_codigo, rec_doc, rec_situacao, "
             "rec_datalanc, rec_datavenc, rec_valor, rec_valorpago, ven_numero) values (2, 1, 1, 5, 'D2', 'A', "
             "'2026-03-01', '2026-03-10', 200, 200, 51)",
             "set generator gen_numerorec to 100", "delete from logs"});
        dma->sessao().dataServidor = kDia;
        dma->sessao().jmeJuros = Currency(3);
        dma->sessao().user[u"USU_PERFIS"_s] = QString(400, u'S');
        dma->sessao().user[u"USU_DESC_CAIXA"_s] = QVariant::fromValue(Currency(60));
        dma->sessao().user[u"USU_DESCMAIORJUROS"_s] = QVariant::fromValue(Currency(10));
        dma->abreCaches(&con->conexao());
        parametro(8, "", 5);  // interest kept beyond 5 days late
        dmr = std::make_unique<Tdmr>();
        servico = std::make_unique<ServicoBaixaTitulo>(
            *dmr, con->conexao(),
            [this](int perfil) {
                pedidos << perfil;
                if (autoriza)
                    iUsuarioAutorizou() = 9;
                return autoriza;
            },
            [this](Currency p, const QString& campo) {
                percentuais << FormataValor(p) + u" "_s + campo;
                return autoriza;
            });
    }

    void parametro(int pfl, const char* perfil, std::optional<int> valor)
    {
        Dataset& cplo = dma->cache(u"cdsCplo"_s);
        if (cplo.locate(u"LOJ_CODIGO;PFL_CODIGO"_s, {1, pfl}))
            cplo.edit();
        else
            cplo.append();
        cplo.fieldByName(u"LOJ_CODIGO"_s).setValue(1);
        cplo.fieldByName(u"PFL_CODIGO"_s).setValue(pfl);
        cplo.fieldByName(u"CPL_PERFIL"_s).setValue(QString::fromLatin1(perfil));
        cplo.fieldByName(u"CPL_VALOR"_s).setValue(valor ? QVariant::fromValue(Currency(*valor)) : QVariant());
        cplo.post();
    }

    // The row the till or the open-titles search puts in, and the dialog opened on it.
    void abre(int numero)
    {
        const TituloLiquidacao t = numero == 1 ? tituloDoZeca(1, QDate(2026, 2, 1), QDate(2026, 3, 1), 100)
                                               : tituloDoZeca(2, QDate(2026, 3, 1), kDia, 200, 5);
        dmr->CarregaLiquidacao(t, kDia, Currency(3), Currency(5));
        Dataset& liq = dmr->cdsLiqu();
        liq.edit();
        liq.fieldByName(u"VEN_NUMERO"_s).setValue(numero == 1 ? 50 : 51);
        liq.post();
        ASSERT_TRUE(servico->abrir());
    }
    Field& campo(const char* nome) { return dmr->cdsLiqu().fieldByName(QString::fromLatin1(nome)); }
    void poe(const char* nome, const char* valor) { campo(nome).setAsCurrency(em(valor)); }
    QString banco(const QString& consulta) { return value(att(), consulta); }

    std::unique_ptr<Tdmr> dmr;
    std::unique_ptr<ServicoBaixaTitulo> servico;
    bool autoriza = true;
    QList<int> pedidos;
    QStringList percentuais;
};

}  // namespace

TEST_F(SettlementDialog, OpensWithTheDaysFiguresAndSettlesThroughTheProcedure)
{
    abre(1);
    // 9 days late, beyond the 5 of parameter 8: 100 x 3 % / 30 x 9 = 0,90 kept.
    EXPECT_EQ(campo("REC_DIAS").asInteger(), 9);
    EXPECT_EQ(campo("REC_VALORJUROS").asCurrency(), em("0.90"));
    EXPECT_EQ(campo("REC_VALORDESC").asCurrency(), Currency());
    EXPECT_EQ(campo("REC_VALORPAGO").asCurrency(), em("100.90"));
    EXPECT_EQ(servico->valorOriginal(), em("100.90"));
    poe("REC_VALORMULTA", "2");
    poe("REC_VALORDESC", "0.50");  // 55,55 % of the interest, within the cashier's 60 %
    campo("REC_OBS").setValue(u"PAGOU NO BALCAO"_s);
    dialogs.answer(MsgAnswer::Sim);
    ASSERT_EQ(servico->gravar(), ServicoBaixaTitulo::Resultado::Baixado) << dialogs.lastMessage().toStdString();
    EXPECT_TRUE(percentuais.isEmpty());
    EXPECT_TRUE(dmr->lBaixou);
    EXPECT_EQ(dmr->nValorDoc, em("102.40"));
    EXPECT_EQ(banco(u"select rec_situacao || '|' || rec_valorjuros || '|' || rec_valordesc || '|' || rec_valormulta || '|' "
                    "|| rec_valorpago || '|' || rec_observacoes || '|' || cast(cast(rec_datapag as date) as varchar(10)) "
                    "from contasreceber where rec_numero = 1"_s).toStdString(),
              "L|0.90|0.50|2.00|102.40|PROMETEU - PAGOU NO BALCAO|2026-03-10");
    EXPECT_EQ(banco(u"select usu_codigo || '|' || usu_codigl || '|' || log_operacao || '|' || log_doc || '|' || log_menu "
                    "|| '|' || log_descricao from logs"_s).toStdString(),
              "7|7|3|50|CX|CXA-D1 VL S/JUROS: 100,00 VL C/JUROS: 100,90 VL DESC: -1,50");
}

TEST_F(SettlementDialog, EachRefusalKeepsTheDialogOpenWithItsText)
{
    parametro(77, "S", std::nullopt);
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"on account below zero", [&] { poe("REC_PORCONTA", "-1"); }, "IMPOSSÍVEL efetuar baixa de POR CONTA com valor menor que zero"},
        {"card without its authorisation, blanks only",
         [&] {
             campo("FPG_CODIGO").setValue(2);
             campo("REC_CARTAO").setValue(u"   "_s);
         },
         "CV do cartão não foi digitado"},
        {"paid before it was launched", [&] { campo("REC_DATAPAG").setValue(QDate(2026, 1, 1)); },
         "Data do Pagamento Inferior a Data do Lançamento"},
        {"store carnet form", [&] { campo("FPG_CODIGO").setValue(5); }, "IMPOSSÍVEL baixar título nesta forma de pagamento!"},
        {"on account equal to the amount", [&] { poe("REC_PORCONTA", "100.90"); },
         "IMPOSSÍVEL efetuar baixa de POR CONTA maior ou igual ao VALOR A PAGAR!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        abre(1);
        c.prepara();
        EXPECT_EQ(servico->gravar(), ServicoBaixaTitulo::Resultado::Recusado);
        EXPECT_EQ(dialogs.lastMessage(), QString::fromUtf8(c.mensagem));
        servico->desfazer();
    }
    EXPECT_EQ(banco(u"select rec_situacao from contasreceber where rec_numero = 1"_s), u"A"_s);
}

TEST_F(SettlementDialog, AStoreCarnetTitleOpensInCashAndParameter410GivesItsDiscountOnly)
{
    parametro(410, "", 5);
    abre(2);  // due today, store carnet
    EXPECT_EQ(campo("FPG_CODIGO").asInteger(), 1);
    EXPECT_EQ(campo("REC_VALORDESC").asCurrency(), Currency(10));
    EXPECT_EQ(campo("REC_VALORPAGO").asCurrency(), Currency(190));
    poe("REC_VALORDESC", "10.01");
    EXPECT_EQ(servico->gravar(), ServicoBaixaTitulo::Resultado::Recusado);
    EXPECT_EQ(dialogs.lastMessage(), u"Desconto ultrapassa o permitido!"_s);
}

TEST_F(SettlementDialog, PartialSettlementNeedsRight171AndLeavesTheRestOpen)
{
    dma->sessao().user[u"USU_PERFIS"_s] = QString(170, u'S') + u"N"_s + QString(229, u'S');
    abre(1);
    poe("REC_PORCONTA", "40");
    autoriza = false;
    EXPECT_EQ(servico->gravar(), ServicoBaixaTitulo::Resultado::Recusado);
    EXPECT_EQ(pedidos, QList<int>({171}));
    autoriza = true;
    dialogs.answer(MsgAnswer::Sim);
    ASSERT_EQ(servico->gravar(), ServicoBaixaTitulo::Resultado::Baixado) << dialogs.lastMessage().toStdString();
    EXPECT_EQ(dmr->nValorDoc, Currency(40));
    EXPECT_EQ(banco(u"select list(rec_numero || '|' || rec_situacao || '|' || rec_valorpago, '#') from "
                    "(select * from contasreceber where rec_numero in (1, 101) order by rec_numero)"_s).toStdString(),
              "1|L|40.00#101|A|60.90");
}

TEST_F(SettlementDialog, DiscountsBeyondTheLimitsAskASupervisorAndARefusalClosesWithoutSettling)
{
    abre(1);
    poe("REC_VALORDESC", "1");  // 111,11 % of 0,90: 11,11 over the interest, above the 10 % allowed
    autoriza = false;
    EXPECT_EQ(servico->gravar(), ServicoBaixaTitulo::Resultado::Fechado);
    EXPECT_EQ(percentuais, QStringList({u"11,11 USU_DESCMAIORJUROS"_s}));
    EXPECT_TRUE(dialogs.lastMessage().startsWith(u"Requer Senha. 11,11 %. PERCENTUAL de descontos é maior que o % do juros: "_s));
    // With the interest status "SIM" no discount is checked.
    abre(1);
    campo("REC_STATUS").setValue(u"SIM"_s);
    poe("REC_VALORDESC", "50");
    dialogs.answer(MsgAnswer::Sim);
    EXPECT_EQ(servico->gravar(), ServicoBaixaTitulo::Resultado::Baixado);
    EXPECT_EQ(percentuais.size(), 1);
}

TEST_F(SettlementDialog, ARefusedProcedureLeavesNothingWritten)
{
    abre(1);
    sql({"update contasreceber set rec_situacao = 'C' where rec_numero = 1"});  // cancelled meanwhile
    poe("REC_VALORDESC", "0.90");
    dialogs.answer(MsgAnswer::Sim);
    EXPECT_EQ(servico->gravar(), ServicoBaixaTitulo::Resultado::Falhou);
    EXPECT_TRUE(dialogs.lastMessage().startsWith(u"ATENÇÃO: Transações não efetivadas no banco de dados. "_s));
    EXPECT_FALSE(dmr->lBaixou);
    EXPECT_EQ(banco(u"select (select count(*) from logs) || '|' || (select rec_situacao from contasreceber where "
                    "rec_numero = 1) from rdb$database"_s), u"0|C"_s);
    // "No" to the question closes without a word to the database.
    abre(2);
    dialogs.answer(MsgAnswer::Nao);
    EXPECT_EQ(servico->gravar(), ServicoBaixaTitulo::Resultado::Fechado);
    EXPECT_EQ(banco(u"select rec_situacao from contasreceber where rec_numero = 2"_s), u"A"_s);
}

TEST(SettlementObservation, TheStoredTextComesFirstAndTheWholeFitsTheColumn)
{
    EXPECT_EQ(ServicoBaixaTitulo::observacaoLiquidacao(u""_s, u"OBS"_s, u" "_s, u""_s), u"OBS"_s);
    EXPECT_EQ(ServicoBaixaTitulo::observacaoLiquidacao(u""_s, u"OBS"_s, u"123"_s, u""_s), u"OBS #123"_s);
    EXPECT_EQ(ServicoBaixaTitulo::observacaoLiquidacao(u"ANTES"_s, u"OBS"_s, u""_s, u"TX9"_s), u"ANTES - OBS #TX9"_s);
    EXPECT_EQ(ServicoBaixaTitulo::observacaoLiquidacao(QString(700, u'A'), u"OBS"_s, u""_s, u""_s).size(), 600);
}

#include "finance/fbaixatotal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TEST_F(SettlementDialog, TheWindowShowsTheTitleAndSettlesFromItsButton)
{
    const TituloLiquidacao t = tituloDoZeca(1, QDate(2026, 2, 1), QDate(2026, 3, 1), 100);
    dmr->CarregaLiquidacao(t, kDia, Currency(3), Currency(5));
    TfBaixaTotal janela(*dmr, con->conexao(), [](int) { return true; }, [](Currency, const QString&) { return true; });
    ASSERT_TRUE(janela.aberto());
    EXPECT_EQ(janela.findChild<QLabel*>(u"pnlDoc"_s)->text(), u"DOC: D1"_s);
    EXPECT_EQ(janela.findChild<QLineEdit*>(u"edREC_VALORPAGO"_s)->text(), u"100,90"_s);
    EXPECT_TRUE(janela.findChild<QLineEdit*>(u"edREC_VALORJUROS"_s)->isReadOnly());
    dialogs.answer(MsgAnswer::Sim);
    janela.findChild<QPushButton*>(u"btnGravar"_s)->click();
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    EXPECT_EQ(banco(u"select rec_situacao from contasreceber where rec_numero = 1"_s), u"L"_s);
}

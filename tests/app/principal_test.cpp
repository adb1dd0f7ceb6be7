// The main window: first showing with and without the database, the login's header, the
// rights-driven entries, the dashboard, the day's notifications, the update offer and closing.
#include "app/configestacao.h"
#include "app/flogin.h"
#include "app/fnotificacoesravo.h"
#include "data/modules/registrosbasicos.h"
#include "app/fprincipal.h"
#include "app/fsobre.h"
#include "app/painelprincipal.h"
#include "core/calendar.h"
#include "core/inifile.h"
#include "data/dataset/dataset.h"
#include "data/dataset/field.h"
#include "data/dmcon.h"
#include "data/modules/dma.h"
#include "data/senhasusuarios.h"
#include "tests/app/modal.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/recordingsystemmessages.h"

#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

void escreveIni(const QString& arquivo, const char* secao, const char* chave, const QString& valor)
{
    IniFile ini(arquivo);
    ini.writeString(QLatin1String(secao), QLatin1String(chave), valor);
    ASSERT_TRUE(ini.save());
}

// A rights text of 600 positions with "S" at the given ones.
QString direitos(std::initializer_list<int> posicoes)
{
    QString t(600, QLatin1Char('N'));
    for (int p : posicoes)
        t[p - 1] = QLatin1Char('S');
    return t;
}

class Principal : public ::testing::Test {
protected:
    explicit Principal(bool conecta = true)
    {
        markEveryStep(db.root());
        escreveIni(TdmCon::arquivoEndereco(), "BD", "CAMINHO",
                   conecta ? db.path() : QStringLiteral("/nonexistent/dazuziv.fdb"));
        escreveIni(TdmCon::arquivoEndereco(), "ATUALIZACAO", "MANIFESTO", QStringLiteral("https://atualiza.exemplo/m.txt"));
        con = std::make_unique<TdmCon>();
        dma = std::make_unique<Tdma>();
        janela = std::make_unique<TfPrincipal>();
        ServicosPrincipal s = ServicosPrincipal::padrao();
        s.internet = [] { return false; };
        s.ipLocal = [] { return QStringLiteral("10.0.0.5"); };
        s.abreEndereco = [this](const QString& e) { abertos << e; return true; };
        s.verificaAtualizacao = [](const QString&) { return VerificacaoAtualizacao{}; };
        janela->setServicos(s);
    }
    ~Principal() override { janela->hide(); }

    void dados(const QStringList& sql) { exec(con->sqlCon(), sql); }
    void usuario(int codigo, const QString& perfis, const char* livre = nullptr)
    {
        dados({QStringLiteral("insert into usuarios (usu_codigo, usu_nome, usu_apelido, loj_codigo, usu_situacao, usu_perfis, "
                              "usu_livre) values (%1, 'ANA', 'ANA', 1, 'A', '%2', %3)")
                   .arg(codigo)
                   .arg(perfis, livre ? QStringLiteral("'%1'").arg(QLatin1String(livre)) : QStringLiteral("null"))});
        AtualizaSenhasUsuarios(con->conexao(), codigo, QStringLiteral("SENHA%1").arg(codigo), QStringLiteral("I"));
    }
    // F12 with the login window driven to a successful login; the caches' window that a stale
    // users' cache brings first is closed as it is.
    void loga(int codigo)
    {
        janelasAntes.clear();
        std::function<void(QWidget*)> dirige = [this, codigo, &dirige](QWidget* w) {
            janelasAntes << QLatin1String(w->metaObject()->className());
            auto* login = qobject_cast<TfLogin*>(w);
            if (!login) {
                quandoModal(dirige);
                static_cast<QDialog*>(w)->reject();
                return;
            }
            login->findChild<QLineEdit*>(QStringLiteral("edtCodigoUsu"))->setText(QString::number(codigo));
            ASSERT_TRUE(login->edtCodigoUsuEnter());
            login->findChild<QLineEdit*>(QStringLiteral("edtSenha"))->setText(QStringLiteral("SENHA%1").arg(codigo));
            login->btnEntrarClick();
        };
        quandoModal(dirige);
        janela->entradaLogin()->trigger();
    }
    QStringList janelasAntes;
    QString rotulo(const char* nome) { return janela->findChild<QLabel*>(QLatin1String(nome))->text(); }

    TestDb db{upgradedTemplate()};
    RecordingSystemMessages messages;
    RecordingDialogs dialogs;
    std::unique_ptr<TdmCon> con;
    std::unique_ptr<Tdma> dma;
    std::unique_ptr<TfPrincipal> janela;
    QStringList abertos;
};

class PrincipalSemBanco : public Principal {
protected:
    PrincipalSemBanco() : Principal(false) {}
};

const char* const kLojas[] = {
    "insert into lojas (loj_codigo, loj_nome, loj_nomeabr, loj_situacao) values (1, 'MATRIZ', 'MTZ', 'A')",
    "insert into lojas (loj_codigo, loj_nome, loj_nomeabr, loj_situacao) values (2, 'FILIAL', 'FIL', 'A')"};

}  // namespace

TEST_F(Principal, FirstShowReadsTheServersDateAndTheWorkstationSettings)
{
    escreveIni(db.execDir() + QStringLiteral("/Ravo.ini"), "PosPrinter", "BAUDRATE", QStringLiteral("6"));
    escreveIni(db.execDir() + QStringLiteral("/Ravo.ini"), "FOCOCURSOR", "TransferenciaItens", QStringLiteral("N"));
    janela->show();
    const QDate hoje = QDate::fromString(value(con->sqlCon(), QStringLiteral("select current_date from rdb$database")),
                                         Qt::ISODate);
    ASSERT_TRUE(hoje.isValid());
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("ERP - Dazuziv Ezirozired | Versão 10.2 | 10.0.0.5"));
    EXPECT_EQ(rotulo("lblDataHora"), NomeDiaSemana(hoje.dayOfWeek() % 7 + 1) + QStringLiteral(", %1 de ").arg(hoje.day())
                                         + NomeMes(hoje.month()) + QStringLiteral(" de %1").arg(hoje.year()));
    EXPECT_EQ(janela->dDataSistema(), hoje);
    EXPECT_TRUE(janela->relogio().ajustado());
    EXPECT_EQ(janela->relogio().hoje(), hoje);
    EXPECT_TRUE(janela->lCacheDesatualizado()) << "no users' cache yet";
    EXPECT_EQ(janela->estacao().posBaudRate, QStringLiteral("9600"));
    EXPECT_EQ(janela->estacao().focoTransferenciaItens, QStringLiteral("QTD"));
    EXPECT_EQ(rotulo("lblUsuario"), QString()) << "nobody logs in at start";
    EXPECT_FALSE(janela->encerrando());
    EXPECT_TRUE(messages.m_messages.isEmpty());
    EXPECT_TRUE(dialogs.m_messages.isEmpty());
}

TEST_F(PrincipalSemBanco, FirstShowWithoutTheDatabaseSaysSoEndsAndStillReadsTheSettings)
{
    escreveIni(db.execDir() + QStringLiteral("/Ravo.ini"), "GAVETA", "GAVETA", QStringLiteral("S"));
    janela->show();
    QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);  // the quit meant for the loop
    EXPECT_TRUE(janela->encerrando());
    ASSERT_EQ(messages.m_messages.size(), 1);
    EXPECT_EQ(messages.m_messages[0].caption, QStringLiteral("Conexão"));
    EXPECT_TRUE(messages.m_messages[0].text.startsWith(
        QStringLiteral("Conexão com o banco de dados não encontrada. Verifique sua rede ou procure o responsável pela TI.")));
    EXPECT_EQ(janela->estacao().gaveta, QStringLiteral("S"));
    EXPECT_TRUE(janela->close()) << "an ended program closes without the question";
    EXPECT_TRUE(dialogs.m_questions.isEmpty());
}

TEST(ConfigEstacao, MissingKeysTakeTheirDefaultsAndListPositionsTheirValues)
{
    struct Case { const char* valor; const char* baud; const char* bits; };
    const Case cases[] = {{"6", "9600", "6"},   {"9600", "9600", "9600"}, {"", "115200", "8"}, {"12", "115200", "12"},
                          {"0", "110", "5"},    {"2", "600", "7"},        {"3", "1200", "8"},  {"13", "13", "13"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(baudRateDaLista(QLatin1String(c.valor)), QLatin1String(c.baud));
        EXPECT_EQ(dataBitsDaLista(QLatin1String(c.valor)), QLatin1String(c.bits));
    }
    QTemporaryDir vazio;
    const ConfigEstacao c = ConfigEstacao::ler(vazio.path());
    EXPECT_EQ(c.posColunas, QStringLiteral("48"));
    EXPECT_EQ(c.posCortarPapel, QStringLiteral("1"));
    EXPECT_EQ(c.posPaginaDeCodigo, QStringLiteral("2"));
    EXPECT_EQ(c.posBaudRate, QStringLiteral("115200"));
    EXPECT_EQ(c.posDataBits, QStringLiteral("8"));
    EXPECT_EQ(c.catracaEndereco, QStringLiteral("C:\\"));
    EXPECT_EQ(c.focoTransferenciaItens, QStringLiteral("SERIAL"));
    EXPECT_EQ(c.whatsappDav, QStringLiteral("N"));
    EXPECT_EQ(c.whatsappMensagem, QString());
    EXPECT_EQ(c.balModelo, QString());

    IniFile bal(vazio.path() + QStringLiteral("/Ravobal.ini"));  // the scale file in another case
    bal.writeString(QStringLiteral("BAL"), QStringLiteral("MODELO"), QStringLiteral("TOLEDO"));
    ASSERT_TRUE(bal.save());
    EXPECT_EQ(ConfigEstacao::ler(vazio.path()).balModelo, QStringLiteral("TOLEDO"));
}

TEST_F(Principal, TheLoginShowsTheUserAndStoreAndEnablesEntriesByTheRightsText)
{
    dados({QLatin1String(kLojas[0]), QLatin1String(kLojas[1])});
    usuario(5, direitos({186, 188, 191}));
    janela->show();
    loga(5);
    EXPECT_EQ(janelasAntes, QStringList({QStringLiteral("TfM_Bina01"), QStringLiteral("TfLogin")}))
        << "a users' cache not of the working day is written again first";
    EXPECT_FALSE(janela->lCacheDesatualizado());
    EXPECT_EQ(rotulo("lblUsuario"), QStringLiteral("ANA"));
    EXPECT_EQ(rotulo("lblLoja"), QStringLiteral("1-MTZ"));
    struct Case { const char* entrada; bool habilitada; };
    const Case cases[] = {{"Comisses1", true}, {"Deposito1", false}, {"Lojas2", true}, {"menu_1_61", false},
                          {"Gerenciais1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entrada);
        EXPECT_EQ(janela->entrada(QLatin1String(c.entrada))->isEnabled(), c.habilitada);
    }
    EXPECT_TRUE(janela->acao(QStringLiteral("actCaixas"))->isEnabled());
    EXPECT_TRUE(janela->entrada(QStringLiteral("Listagens1"))->isEnabled());

    // Transfers waiting to be received close the daily modules until they are.
    dma->lTransferenciaPendente = true;
    janela->HabilitaModulos(!dma->lTransferenciaPendente);
    EXPECT_FALSE(janela->acao(QStringLiteral("actCaixas"))->isEnabled());
    EXPECT_FALSE(janela->entrada(QStringLiteral("menu_2_37"))->isEnabled());
    EXPECT_TRUE(janela->entrada(QStringLiteral("Adm1"))->isEnabled()) << "only a user bound to his store loses Adm";
    bool rodou = false;
    QObject::connect(janela->acao(QStringLiteral("actProdutos")), &QAction::triggered, [&] { rodou = true; });
    janela->FormKeyDown(Qt::Key_F2, Qt::NoModifier);
    EXPECT_FALSE(rodou) << "a disabled action does not run";
    janela->HabilitaModulos(true);
    janela->FormKeyDown(Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_TRUE(rodou) << "function keys act with shift keys too";
}

TEST_F(Principal, UserOneGetsNoExceptionFromTheRightsText)
{
    dados({QLatin1String(kLojas[0])});
    usuario(1, direitos({}));
    janela->show();
    loga(1);
    EXPECT_EQ(rotulo("lblUsuario"), QStringLiteral("ANA"));
    EXPECT_FALSE(janela->entrada(QStringLiteral("Gerenciais1"))->isEnabled());
}

TEST_F(Principal, TheDashboardFillsAfterTheLoginWhenTheStoreAsksForIt)
{
    dados({QLatin1String(kLojas[0]), QLatin1String(kLojas[1]),
           QStringLiteral("insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil, cpl_valor) values (1, 416, 'S', 0)"),
           QStringLiteral("insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil, cpl_valor) values (1, 103, 'S', 0)"),
           QStringLiteral("insert into situacao (sit_codigo, sit_descricao) values (1, 'PENDENTE')"),
           QStringLiteral("insert into situacao (sit_codigo, sit_descricao) values (2, 'BAIXADO')"),
           QStringLiteral("insert into funcionarios (fun_codigo, fun_apelido) values (3, 'BIA')"),
           QStringLiteral("insert into produtos (pro_codigo, pro_descricao, pro_codigocontabil) values ('P1', 'CAIXA DE PREGOS', 11)"),
           QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 1, 30)"),
           QStringLiteral("insert into vendas (ven_numero, loj_codigo, sit_codigo, fun_codigo, ven_tipo, ven_data, ven_databaixa, "
                          "ven_horabaixa, ven_quant) values (1, 1, 1, 3, 'I', current_date, current_date, '14:10:00', 5)"),
           QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, ivd_operacao, ivd_qtde) "
                          "values (1, 1, 1, 'P1', 'V', 5)"),
           QStringLiteral("update vendas set sit_codigo = 2, ven_quant = 5 where ven_numero = 1")});
    usuario(5, direitos({}));
    janela->show();
    loga(5);
    EXPECT_EQ(rotulo("lblProdutoDisp1"), QStringLiteral("CAIXA DE PREGOS"));
    EXPECT_EQ(rotulo("lblQtdVendidaDisp1"), QStringLiteral("QTD. Vendida: 5"));
    EXPECT_EQ(rotulo("lblQtdEstoqueDisp1"), QStringLiteral("QTD. Estoque: 25")) << "30 in stock less the 5 sold";
    EXPECT_EQ(rotulo("lblQtdVdaHr1"), QStringLiteral("1 ás 14 Hrs"));
    EXPECT_EQ(rotulo("lblVendedor1"), QStringLiteral("1 BIA"));
    EXPECT_EQ(rotulo("lblQtdVdaMesBai"), QStringLiteral("1 Baixada(s) "));
    EXPECT_EQ(rotulo("lblTituloVendasMensal"), QStringLiteral("QTD. de Vendas"));
    EXPECT_TRUE(rotulo("lblQtdVdaDiaAtual").endsWith(QStringLiteral(" - 1 | 5")));
    EXPECT_TRUE(dialogs.m_questions.isEmpty()) << "a user bound to his store is not asked for all stores";
    EXPECT_EQ(janela->paineis().ultimaLoja(), 1);
}

TEST_F(Principal, TheDashboardShowsTheOperationsRowsByPanel)
{
    dma->sessao().usuario = 5;
    dma->sessao().loja = 1;
    PainelPrincipal& p = janela->paineis();
    p.setDataSistema(QDate(2026, 3, 31));
    struct Linha { int operacao, codigo; qint64 vendida, disponivel; const char* descricao; };
    auto mostra = [&](std::initializer_list<Linha> linhas, int percentual = 10) {
        Dataset& mpri = dma->cdsMpri();
        mpri.close();
        mpri.createDataSet();
        for (const Linha& l : linhas) {
            mpri.append();
            mpri.fieldByName(QStringLiteral("OPERACAO")).setValue(l.operacao);
            mpri.fieldByName(QStringLiteral("CODIGO")).setValue(l.codigo);
            mpri.fieldByName(QStringLiteral("QTDVENDIDA")).setValue(l.vendida);
            mpri.fieldByName(QStringLiteral("QTDDISPONIVEL")).setValue(l.disponivel);
            mpri.fieldByName(QStringLiteral("DESCRICAO")).setValue(QLatin1String(l.descricao));
            mpri.post();
        }
        p.mostraResultado(mpri, Currency(percentual));
    };
    auto texto = [&](const char* nome) { return p.rotulo(QLatin1String(nome))->text(); };

    mostra({{1, 11, 1500, 7, "A"}, {1, 12, 9, 8, "B"}, {1, 13, 8, 6, "C"}, {1, 14, 7, 5, "D"}, {1, 15, 6, 4, "E"},
            {4, 1, 9, 0, "ANA"}, {4, 2, 8, 0, "BIA"}, {4, 3, 7, 0, "CAU"}, {4, 4, 6, 0, "DUDU"},
            {8, 2, 0, 100, "BAIXADO"}, {9, 2, 0, 105, "BAIXADO"}, {6, 2, 3, 12, "BAIXADO"}});
    EXPECT_EQ(texto("lblQtdVendidaDisp1"), QStringLiteral("QTD. Vendida: 1.500"));
    EXPECT_EQ(texto("lblQtdEstoqueDisp1"), QStringLiteral("QTD. Estoque: 7")) << "no stock query: the operation's figure";
    EXPECT_EQ(texto("lblProdutoDisp4"), QStringLiteral("D")) << "a fifth product is not shown";
    EXPECT_EQ(texto("lblVendedor1"), QStringLiteral("6 DUDU")) << "the fourth seller overwrites the first";
    EXPECT_EQ(texto("lblVendedor3"), QStringLiteral("7 CAU"));
    EXPECT_EQ(texto("lblQtdItensMetaDefinida"), QStringLiteral("110"));
    EXPECT_EQ(texto("lblQtdItensVendaAtingir"), QStringLiteral("5"));
    EXPECT_EQ(texto("lblQtdVdaDiaAnt"), QStringLiteral("28/02/2026 - 3 | 12")) << "a month before the 31st is the month's end";
    EXPECT_EQ(texto("lblPercDescDescVendaMesAnteriorAtual"), QStringLiteral("% de Crescimento"));
    EXPECT_EQ(texto("lblPercCrescimentoDescrescimentoMesAntualAnterior"), QStringLiteral("5,00"));

    mostra({{8, 2, 0, 100, "BAIXADO"}, {9, 2, 0, 115, "BAIXADO"}});
    EXPECT_EQ(texto("lblQtdItensVendaAtingir"), QStringLiteral("Atingido"));
    EXPECT_EQ(texto("lblQtdItensVendaSuperada"), QStringLiteral("5"));
    EXPECT_EQ(texto("lblDescricaoQtdItensVendaSuperada"), QStringLiteral("QTD.  Superada"));
    EXPECT_EQ(texto("lblVendedor2"), QString()) << "a new load clears the last one's figures";
    EXPECT_EQ(texto("lblQtdVdaDiaAnt"), QStringLiteral("Não houve venda"));

    mostra({{8, 2, 0, 0, "BAIXADO"}, {9, 2, 0, 12, "BAIXADO"}});
    EXPECT_EQ(texto("lblPercCrescimentoDescrescimentoMesAntualAnterior"), QStringLiteral("0,00")) << "base 0";
    EXPECT_EQ(texto("lblPercDescDescVendaMesAnteriorAtual"), QStringLiteral("% de Crescimento"));

    mostra({{8, 2, 0, 200, "BAIXADO"}, {9, 2, 0, 150, "BAIXADO"}}, 0);
    EXPECT_EQ(texto("lblPercDescDescVendaMesAnteriorAtual"), QStringLiteral("% de Decrescimento"));
    EXPECT_EQ(texto("lblPercCrescimentoDescrescimentoMesAntualAnterior"), QStringLiteral("25,00"));
    EXPECT_EQ(texto("lblQtdVdaMesPen"), QStringLiteral("0 Pendente(s)"));
}

TEST_F(Principal, TheDaysNotificationsGoToTheMemoNewestFirst)
{
    dados({QStringLiteral("insert into notificacoesravo (nfi_codigo, nfi_data, nfi_titulo, nfi_textonoticia) "
                          "values (9, current_date - 1, 'ONTEM', 'texto de ontem')")});
    for (int i = 1; i <= 5; ++i)
        dados({QStringLiteral("insert into notificacoesravo (nfi_codigo, nfi_data, nfi_titulo, nfi_textonoticia) "
                              "values (%1, current_date, 'TÍTULO %1', 'Notícia %1')").arg(i)});
    ConnectionParams params = db.params();
    const QList<NotificacaoDia> dia = lerNotificacoesDia(params);
    ASSERT_EQ(dia.size(), 5);
    EXPECT_EQ(dia[0].titulo, QStringLiteral("TÍTULO 5"));
    const Notificacao n = notificacaoDoDia(dia, QStringLiteral("3"));
    EXPECT_EQ(n.titulo, QStringLiteral("Notificações ZENTRAVOLO"));
    EXPECT_EQ(n.texto, QStringLiteral("TÍTULO 5\rNotícia 4\rNotícia 3\rNotícia 2\rNotícia 1"));

    ServicosPrincipal s = ServicosPrincipal::padrao();
    s.internet = [] { return true; };
    s.ipLocal = [] { return QString(); };
    s.verificaAtualizacao = [](const QString&) { return VerificacaoAtualizacao{}; };
    s.lerNotificacoes = [params](const ConnectionParams&) { return lerNotificacoesDia(params); };
    janela->setServicos(s);
    janela->show();
    EXPECT_EQ(janela->mensagens()->toPlainText(),
              QStringLiteral("Notícia 5\nNotícia 4\nNotícia 3\nNotícia 2\nNotícia 1"));
    EXPECT_TRUE(messages.m_messages.isEmpty());
}

TEST(NotificacoesDia, AServerThatIsDownOrUnnamedGivesNoNotificationAndNoWait)
{
    const char* bancos[] = {"127.0.0.1/1:/srv/ravo.fdb", "", "/nao/existe/ravo.fdb"};
    for (const char* banco : bancos) {
        SCOPED_TRACE(banco);
        ConnectionParams p;
        p.database = QLatin1String(banco);
        p.connectTimeout = 60;  // the read caps it
        QElapsedTimer t;
        t.start();
        EXPECT_TRUE(lerNotificacoesDia(p, 2).isEmpty());
        EXPECT_LT(t.elapsed(), 10000);
    }
}

TEST_F(Principal, ASignedNewerVersionIsOfferedAndNothingElseIs)
{
    struct Case { const char* behaviour; DecisaoAtualizacao decisao; int mensagens; };
    const Case cases[] = {{"newer", DecisaoAtualizacao::Atualizar, 1},
                          {"same", DecisaoAtualizacao::EmDia, 0},
                          {"bad signature", DecisaoAtualizacao::AssinaturaInvalida, 0},
                          {"unreachable", DecisaoAtualizacao::Inacessivel, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        auto outra = std::make_unique<TfPrincipal>();
        QStringList lidos;
        ServicosPrincipal s = ServicosPrincipal::padrao();
        s.internet = [] { return true; };
        s.ipLocal = [] { return QString(); };
        s.lerNotificacoes = [](const ConnectionParams&) { return QList<NotificacaoDia>(); };
        s.verificaAtualizacao = [&lidos, d = c.decisao](const QString& manifesto) {
            lidos << manifesto;
            VerificacaoAtualizacao r;
            r.decisao = d;
            r.manifesto.versao = QStringLiteral("10.3");
            r.manifesto.arquivo = QStringLiteral("https://atualiza.exemplo/Ravo.tar.gz");
            return r;
        };
        outra->setServicos(s);
        messages.m_messages.clear();
        dialogs.clear();
        dialogs.answer(7);
        outra->show();
        outra->hide();
        EXPECT_EQ(lidos, QStringList{QStringLiteral("https://atualiza.exemplo/m.txt")});
        ASSERT_EQ(messages.m_messages.size(), c.mensagens);
        if (c.mensagens) {
            EXPECT_EQ(messages.m_messages[0].caption, QStringLiteral("Nova Versão"));
            EXPECT_EQ(messages.m_messages[0].text, QStringLiteral("Existe uma Versão Atualizada do Sistema..."));
            ASSERT_EQ(dialogs.m_questions.size(), 1);
            EXPECT_EQ(dialogs.m_questions[0].text, QStringLiteral("Atualiza Agora."));
        } else {
            EXPECT_TRUE(dialogs.m_questions.isEmpty());
        }
    }
}

TEST_F(Principal, ClosingAsksAndRemindsOfTheBackup)
{
    janela->show();
    dialogs.answer(MsgAnswer::Nao);
    EXPECT_FALSE(janela->close());
    ASSERT_EQ(dialogs.m_questions.size(), 1);
    EXPECT_EQ(dialogs.m_questions[0].text, QStringLiteral("Deseja Realmente Fechar a Aplicação ? "));
    EXPECT_TRUE(con->conectado()) << "Não keeps the program running with its connection";
    EXPECT_TRUE(messages.m_messages.isEmpty());

    dialogs.answer(MsgAnswer::Sim);
    EXPECT_TRUE(janela->close());
    EXPECT_FALSE(con->conectado());
    ASSERT_EQ(messages.m_messages.size(), 1);
    EXPECT_EQ(messages.m_messages[0].caption, QStringLiteral("Aviso"));
    EXPECT_EQ(messages.m_messages[0].text,
              QStringLiteral("Já fez seu backup hoje? \nNão esqueça de fazê-lo. \nO maior patrimônio da empresa é a "
                             "informação.\nImagine sua empresa sem a informação."));
}

TEST_F(Principal, AboutShowsTheVersionAndLinksGoThroughTheBrowserService)
{
    QString versao, atualizacao, titulo;
    quandoModal([&](QWidget* w) {
        titulo = w->windowTitle();
        versao = w->findChild<QLabel*>(QStringLiteral("lblVersao"))->text();
        atualizacao = w->findChild<QLabel*>(QStringLiteral("lblAtualizacao"))->text();
        w->findChild<QPushButton*>(QStringLiteral("btnFechar"))->click();
    });
    janela->abreSobre();
    EXPECT_EQ(titulo, QStringLiteral("Dazuziv Ezirozired - Sobre"));
    EXPECT_EQ(versao, QStringLiteral("10.2"));
    EXPECT_EQ(atualizacao, QStringLiteral("Atualização 2024.2 - 12.12.2024"));

    janela->abreLink(QStringLiteral("Image1"));
    EXPECT_TRUE(abertos.isEmpty()) << "an address left empty in the settings opens nothing";
}

TEST_F(Principal, EnterMovesToTheNextFieldExceptInMemos)
{
    QDialog d;
    auto* l = new QVBoxLayout(&d);
    auto* a = new QLineEdit(&d);
    auto* b = new QLineEdit(&d);
    auto* memo = new QTextEdit(&d);
    auto* c = new QLineEdit(&d);
    for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(b), static_cast<QWidget*>(memo), static_cast<QWidget*>(c)})
        l->addWidget(w);
    d.show();
    QApplication::setActiveWindow(&d);
    a->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), a);
    tecla(a, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), b);
    tecla(b, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), a);
    memo->setFocus();
    tecla(memo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), memo);
}

TEST_F(Principal, ANewNotificationStartsWithTodayTheTimeAndItsAuthor)
{
    usuario(5, direitos({}));
    dma->sessao().usuario = 5;
    const QDateTime agora(QDate(2026, 12, 17), QTime(9, 15, 30));
    RegistrosBasicos basicos(con->conexao(), listasDoLogin(), contextoDoLogin());
    TfNotificacoesRavo form(basicos, con->conexao(), nullptr, [agora] { return agora; });
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Dazuziv Ezirozired - Notificações"));
    form.btnAdicionarClick();
    EXPECT_EQ(form.cds().fieldByName(QStringLiteral("NFI_DATA")).value().toDate(), agora.date());
    EXPECT_EQ(form.cds().fieldByName(QStringLiteral("NFI_HORA")).value().toTime(), QTime(9, 15, 30));
    EXPECT_EQ(form.cds().fieldByName(QStringLiteral("USU_CODIGO")).value().toInt(), 5);
}

TEST_F(Principal, TheNotificationSearchFindsATitleWithAQuote)
{
    dados({QStringLiteral("insert into notificacoesravo (nfi_codigo, nfi_titulo) values (1, 'FERIADO D''ÁGUA')"),
           QStringLiteral("insert into notificacoesravo (nfi_codigo, nfi_titulo) values (2, 'NOVA VERSÃO')")});
    RegistrosBasicos basicos(con->conexao(), listasDoLogin(), contextoDoLogin());
    TfNotificacoesRavo form(basicos, con->conexao());
    form.findChild<QLineEdit*>(QStringLiteral("edtTexto"))->setText(QStringLiteral("D'Á"));
    form.btnPesqTextClick();
    ASSERT_EQ(form.cdsPesquisa().recordCount(), 1);
    EXPECT_EQ(form.cdsPesquisa().fieldByName(QStringLiteral("NFI_TITULO")).value().toString(), QStringLiteral("FERIADO D'ÁGUA"));
    EXPECT_TRUE(dialogs.m_messages.isEmpty());
}

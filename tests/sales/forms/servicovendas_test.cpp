// The sales form's header rules without a window: Novo's defaults, Alterar, Desfazer and every
// check of Gravar, on a real database with a scripted supervisor.
#include "sales/servicovendas.h"

#include "tests/sales/forms/vendasfixture.h"

#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

struct CasoNovo {
    const char* nome;
    QDate servidor;
    QDate estacao;
    QList<QPair<int, int>> parametros;  // number, value
    QChar tipo198;
    int funcionarioLogin;
    QDate data;
    const char* tipo;
    QDate entrega;
    QDate montagem;
    int forma;
    int cliente;  // 0: empty
    int vendedor;
};

}  // namespace

TEST(ServicoVendas, NovoStartsWithTheStoresDefaultsForEachWeekday)
{
    const QDate terca(2026, 3, 10), quarta(2026, 3, 11), sexta(2026, 3, 13), sabado(2026, 3, 14);
    const CasoNovo casos[] = {
        {"estação adiante", terca, terca.addDays(2), {{80, 1}}, u'T', 0, terca.addDays(2), "I", {}, {}, 1, 0, 0},
        {"sexta", sexta, sexta.addDays(-1), {{80, 1}, {333, 2}}, u'E', 0, sexta, "E", QDate(2026, 3, 16),
         QDate(2026, 3, 18), 1, 0, 0},
        {"sábado com padrões", sabado, sabado, {{80, 1}, {295, 5}, {167, 2}, {168, 6}}, u'C', 5, sabado, "C",
         QDate(2026, 3, 16), {}, 5, 2, 6},
        {"quarta sem previsão", quarta, quarta, {{80, 1}, {333, 2}}, u'I', 5, quarta, "I", {}, {}, 1, 0, 5},
    };
    for (const CasoNovo& c : casos) {
        SCOPED_TRACE(c.nome);
        VendasFixture f;
        f.servidor = c.servidor;
        f.estacao = c.estacao;
        f.funcionario = c.funcionarioLogin;
        f.direito(198, c.tipo198);
        for (const auto& [n, valor] : c.parametros)
            f.parametro(n, QString::number(valor));
        ServicoVendas s(f.dmv, f.con, f.ambiente());
        ASSERT_TRUE(s.novo()) << f.dialogs.lastMessage().toStdString();
        EXPECT_TRUE(s.editando());
        EXPECT_EQ(f.f("VEN_DATA").asDate(), c.data);
        EXPECT_EQ(f.f("VEN_DATABASE1").asDate(), c.data);
        EXPECT_EQ(f.f("VEN_TIPO").asString(), QLatin1String(c.tipo));
        EXPECT_EQ(f.f("VEN_DTPREVISAOENT").asDate(), c.entrega);
        EXPECT_EQ(f.f("VEN_DTPREVISAOMON").asDate(), c.montagem);
        EXPECT_EQ(f.f("FP1_CODIGO").asInteger(), c.forma);
        EXPECT_EQ(f.f("CLI_CODIGO").asInteger(), c.cliente);
        EXPECT_EQ(f.f("FUN_CODIGO").asInteger(), c.vendedor);
        EXPECT_EQ(f.f("SIT_CODIGO").asInteger(), 1);
        if (c.cliente == 0)  // a customer brings his own table
            EXPECT_EQ(f.f("VEN_PRECO").asString(), u"2"_s);
        EXPECT_EQ(f.f("CVD_CODIGO").asInteger(), 99);
        EXPECT_EQ(f.f("VEN_ENVIARCAIXA").asString(), u"N"_s);
        EXPECT_EQ(f.f("LOJ_CODIGO").asInteger(), 1);
        EXPECT_EQ(s.campoFoco(), u"CLI_CODIGO"_s);
    }
}

TEST(ServicoVendas, NovoNeedsRightTenOrASupervisorAndAnOpenCashDayWhenTheStoreAsks)
{
    VendasFixture f;
    f.direito(10, u'N');
    ServicoVendas s(f.dmv, f.con, f.ambiente());
    EXPECT_FALSE(s.novo());
    EXPECT_EQ(f.dialogs.lastMessage(), u"DAV requer senha. ENTER continua. Perfil 10"_s);
    EXPECT_EQ(f.pedidos, QList<int>{10});
    EXPECT_FALSE(s.editando());

    f.respostas = {true};
    f.parametro(94, u"S"_s);
    f.parametro(287, u"S"_s);
    ServicoVendas comCaixa(f.dmv, f.con, f.ambiente());
    EXPECT_FALSE(comCaixa.novo());
    EXPECT_EQ(f.dialogs.lastMessage(), u"Nenhum Caixa Aberto."_s);

    // A cash day of another date or a closed one does not count; today's open one does.
    exec(f.db.attachment(), {u"UPDATE OR INSERT INTO USUARIOS (USU_CODIGO, USU_APELIDO, USU_SITUACAO) VALUES (1, 'ADM', 'A') "
                             "MATCHING (USU_CODIGO)"_s,
                             u"INSERT INTO CAIXAS_DIARIO (CXD_DATAABERT, LOJ_CODIGO, USU_CODIGO, TUR_CODIGO, CXD_SITUACAO) "
                             "VALUES ('2026-03-09', 1, 1, 1, 'A')"_s,
                             u"INSERT INTO CAIXAS_DIARIO (CXD_DATAABERT, LOJ_CODIGO, USU_CODIGO, TUR_CODIGO, CXD_SITUACAO) "
                             "VALUES ('2026-03-10', 1, 1, 2, 'F')"_s});
    f.respostas = {true};
    EXPECT_FALSE(comCaixa.novo());
    exec(f.db.attachment(), {u"INSERT INTO CAIXAS_DIARIO (CXD_DATAABERT, LOJ_CODIGO, USU_CODIGO, TUR_CODIGO, CXD_SITUACAO) "
                             "VALUES ('2026-03-10', 1, 1, 1, 'A')"_s});
    f.respostas = {true};
    EXPECT_TRUE(comCaixa.novo());
}

namespace {

// One recording: what the fixture and the header hold, then the first message, the focus, the
// rights asked and whether the DAV was written.
struct CasoGravar {
    const char* nome;
    std::function<void(VendasFixture&)> antes;  // before Novo
    std::function<void(VendasFixture&)> cabecalho;  // on the new header
    const char* mensagem;  // the first message ("" none)
    const char* foco;
    QList<int> direitos;
    bool gravou;
};

}  // namespace

TEST(ServicoVendas, GravarRunsItsChecksInOrderAndStopsAtTheFirstRefusal)
{
    const auto set = [](const char* campo, QVariant valor) {
        return [campo, valor](VendasFixture& f) { f.f(campo).setValue(valor); };
    };
    const auto nada = [](VendasFixture&) {};
    const CasoGravar casos[] = {
        {"tudo certo", nada, nada, "", "", {}, true},
        {"sistema", nada, set("VEN_SISTEMA", u"X"_s), "SISTEMA inválido", "VEN_SISTEMA", {}, false},
        {"inativo", [](VendasFixture& f) { exec(f.db.attachment(), {u"UPDATE CLIENTES SET CLI_SITUACAO = 'I' WHERE CLI_CODIGO = 2"_s}); },
         nada, "Cliente está inativo", "CLI_CODIGO", {}, false},
        {"tabela fora da lista", [](VendasFixture& f) { f.tabelas = u"0102"_s; }, set("VEN_PRECO", u"3"_s),
         "TABELA de Preço não autorizada! Enter continua.", "VEN_PRECO", {}, false},
        {"tabela da lista", [](VendasFixture& f) { f.tabelas = u"0102"_s; }, set("VEN_PRECO", u"2"_s), "", "", {}, true},
        {"tabela 15", [](VendasFixture& f) { f.tabelas = u"0102"_s; }, set("VEN_PRECO", u"15"_s),
         "TABELA de Preço inválida! Enter continua.", "VEN_PRECO", {}, false},
        {"funcionário", [](VendasFixture& f) { f.clientesFuncionarios = {2}; }, nada,
         "VENDA para funcionário requer senha. Perfil Usuário 316! Enter continua.", "", {316}, false},
        {"tipo loja", [](VendasFixture& f) { f.direito(198, u'N'); }, set("VEN_TIPO", u"L"_s),
         "TIPO DE VENDA requer senha. Perfil Usuário 198! Enter continua.", "", {198}, false},
        {"entrega exigida", [](VendasFixture& f) { f.parametro(79, u"S"_s); }, nada,
         "DATA DE ENTREGA não informada. Campo Obrigatório!", "VEN_DTPREVISAOENT", {}, false},
        {"prestador exigido", [](VendasFixture& f) { f.parametro(422, u"S"_s); }, nada,
         "Preencha o Campo Prestador de Serviços. Campo Obrigatório!", "PRE_CODIGO", {}, false},
        {"crédito restrito", [](VendasFixture& f) {
             f.parametro(418, u"C"_s);
             f.parametro(347, u"1"_s);
             exec(f.db.attachment(), {u"UPDATE CLIENTES SET CLI_SPC = 'S' WHERE CLI_CODIGO = 2"_s});
         },
         nada, "[ Código do evento: CPR ]-> \r - SP=S - LN=N - BQ=N. Perfil Loja 347", "", {223}, false},
        {"crédito só informa", [](VendasFixture& f) {
             f.parametro(347, u"1"_s);
             exec(f.db.attachment(), {u"UPDATE CLIENTES SET CLI_SPC = 'S' WHERE CLI_CODIGO = 2"_s});
         },
         nada, "[ Código do evento: CPR ]-> \r - SP=S - LN=N - BQ=N", "", {}, true},
    };
    for (const CasoGravar& c : casos) {
        SCOPED_TRACE(c.nome);
        VendasFixture f;
        c.antes(f);
        ServicoVendas s(f.dmv, f.con, f.ambiente());
        ASSERT_TRUE(s.novo());
        f.f("CLI_CODIGO").setValue(2);
        f.f("FUN_CODIGO").setValue(5);
        c.cabecalho(f);
        f.dialogs.clear();
        EXPECT_EQ(s.gravar(), c.gravou);
        EXPECT_EQ(f.dialogs.messageTexts().value(0), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(s.campoFoco(), c.gravou ? s.primeiroCampo() : QString::fromUtf8(c.foco));
        EXPECT_EQ(f.pedidos, c.direitos);
        EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM VENDAS"_s), c.gravou ? 1 : 0);
        EXPECT_EQ(s.editando(), !c.gravou);
    }
}

TEST(ServicoVendas, ASupervisorsReleaseOfASpecialTypeIsLoggedWithTheRecording)
{
    VendasFixture f;
    f.direito(198, u'N');
    f.respostas = {true};
    ServicoVendas s(f.dmv, f.con, f.ambiente());
    ASSERT_TRUE(s.novo());
    f.f("CLI_CODIGO").setValue(2);
    f.f("FUN_CODIGO").setValue(5);
    f.f("VEN_TIPO").setValue(u"T"_s);
    ASSERT_TRUE(s.gravar()) << f.dialogs.lastMessage().toStdString();
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM LOGS WHERE LOG_DESCRICAO LIKE '%LIBEROU VENDA COM TIPO TROCA' "
                      "AND USU_CODIGO = 7 AND USU_CODIGL = 1"_s),
              1);
}

TEST(ServicoVendas, ThePendingDavLimitCountsTheCustomersPendingDavs)
{
    VendasFixture f;
    f.funcionario = 5;  // the login's seller fills the seller
    ServicoVendas s(f.dmv, f.con, f.ambiente());
    ASSERT_TRUE(s.novo());
    f.f("CLI_CODIGO").setValue(2);
    ASSERT_TRUE(s.gravar());

    // A limit of 2 with one pending: 2 < 2 is false, no message.
    f.parametro(288, u"2"_s);
    ServicoVendas dois(f.dmv, f.con, f.ambiente());
    ASSERT_TRUE(dois.novo());
    f.f("CLI_CODIGO").setValue(2);
    f.dialogs.clear();
    ASSERT_TRUE(dois.gravar());
    EXPECT_TRUE(f.dialogs.messageTexts().isEmpty());

    // A limit of 2 with two pending: said, and with right 347 "N" a supervisor is asked.
    f.direito(347, u'N');
    ServicoVendas tres(f.dmv, f.con, f.ambiente());
    ASSERT_TRUE(tres.novo());
    f.f("CLI_CODIGO").setValue(2);
    f.dialogs.clear();
    EXPECT_FALSE(tres.gravar());
    EXPECT_EQ(f.dialogs.messageTexts(), (QStringList{u"Cliente já possui 2 DAV(s) Pendente. Perfil loja 288 "_s,
                                                    u"Requer Senha! Perfil Usuário 347. Enter continua."_s}));
    EXPECT_EQ(f.pedidos, QList<int>{347});
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM VENDAS"_s), 2);
}

TEST(ServicoVendas, AlterarAsksRightElevenLogsTheReleaseAndKeepsSellersToTheirOwnDavs)
{
    VendasFixture f;
    ServicoVendas s(f.dmv, f.con, f.ambiente());
    ASSERT_TRUE(s.novo());
    f.f("CLI_CODIGO").setValue(2);
    f.f("FUN_CODIGO").setValue(5);
    ASSERT_TRUE(s.gravar());
    const int numero = f.f("VEN_NUMERO").asInteger();

    f.direito(11, u'N');
    ServicoVendas semDireito(f.dmv, f.con, f.ambiente());
    EXPECT_FALSE(semDireito.alterar());
    EXPECT_EQ(f.dialogs.lastMessage(), u"DAV requer senha. ENTER continua. Perfil Usuário 11"_s);
    EXPECT_FALSE(semDireito.editando());
    f.respostas = {true};
    ASSERT_TRUE(semDireito.alterar());
    EXPECT_TRUE(semDireito.editando());
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM LOGS WHERE LOG_DESCRICAO = 'DAV-%1 - LIBEROU ALTERAR DAV' "
                      "AND USU_CODIGO = 7 AND LOG_OPERACAO = 1"_s.arg(numero)),
              1);
    semDireito.desfazer();
    EXPECT_FALSE(semDireito.editando());

    f.funcionario = 6;
    f.direito(11, u'S');
    ServicoVendas outro(f.dmv, f.con, f.ambiente());
    EXPECT_FALSE(outro.alterar());
    EXPECT_EQ(f.dialogs.lastMessage(), u"Venda não pertence a este vendedor!"_s);
    EXPECT_FALSE(outro.editando());
    f.funcionario = 5;
    ServicoVendas dono(f.dmv, f.con, f.ambiente());
    ASSERT_TRUE(dono.alterar());
    EXPECT_FALSE(dono.vendedorHabilitado());
    f.f("VEN_FANTCLI").setValue(u"DOIS & CIA"_s);
    ASSERT_TRUE(dono.gravar());
    EXPECT_EQ(f.texto(u"SELECT VEN_FANTCLI FROM VENDAS"_s), u"DOIS & CIA"_s);
}

TEST(ServicoVendas, DesfazerDropsANewHeader)
{
    VendasFixture f;
    ServicoVendas s(f.dmv, f.con, f.ambiente());
    ASSERT_TRUE(s.novo());
    s.desfazer();
    EXPECT_FALSE(s.editando());
    EXPECT_TRUE(f.dmv.cdsVend().isEmpty());
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM VENDAS"_s), 0);
}

TEST(ServicoVendas, LayoutsAndTabsFollowTheStoreParameters)
{
    struct Caso {
        const char* valor;
        int cabecalho;
        int itens;
    };
    for (const Caso& c : {Caso{"3", 3, 3}, Caso{"5", 5, 5}, Caso{"7", 1, 7}, Caso{"", 1, 1}, Caso{"12", 1, 1}}) {
        VendasFixture f;
        f.parametro(161, QString::fromLatin1(c.valor));
        f.parametro(162, QString::fromLatin1(c.valor));
        ServicoVendas s(f.dmv, f.con, f.ambiente());
        EXPECT_EQ(s.layoutCabecalho(), c.cabecalho) << c.valor;
        EXPECT_EQ(s.layoutItens(), c.itens) << c.valor;
    }
    VendasFixture f;
    f.parametro(351, u"S"_s);
    f.parametro(163, u"S"_s);
    f.parametro(166, u"N"_s);
    ServicoVendas s(f.dmv, f.con, f.ambiente());
    EXPECT_EQ(s.abasFinanceiro(), (std::vector<int>{0, 1, 4, 8, 9, 10}));
    EXPECT_TRUE(s.financeiroPrimeiro());
    EXPECT_EQ(ServicoVendas::corrigeTipo(u"P"_s, 1, false), u"P"_s);
    EXPECT_EQ(ServicoVendas::corrigeTipo(u"P"_s, 2, false), u"I"_s);
    EXPECT_EQ(ServicoVendas::corrigeTipo(u"S"_s, 4, true), u"S"_s);
    EXPECT_EQ(ServicoVendas::corrigeTipo(u"X"_s, 4, false), u"I"_s);
}

TEST(ServicoVendas, TheThreeWhatsAppLinksReadBackAsABrowserDecodesThem)
{
    VendasFixture f;
    QStringList abertos;
    bool abre = true;
    AmbienteVendas a = f.ambiente();
    a.abreLink = [&](const QString& link) {
        abertos.append(link);
        return abre;
    };
    a.apelidoVendedor = [](int c) { return c == 5 ? u"ZE"_s : QString(); };
    a.fantasiaLoja = [](int c) { return c == 1 ? u"LOJA #1"_s : QString(); };
    exec(f.db.attachment(), {u"UPDATE CLIENTES SET CLI_FANTASIA = 'DOIS & CIA', CLI_CELULAR = '85999990000' "
                             "WHERE CLI_CODIGO = 2"_s});
    ServicoVendas s(f.dmv, f.con, a);
    ASSERT_TRUE(s.novo());
    f.f("CLI_CODIGO").setValue(2);
    f.f("FUN_CODIGO").setValue(5);
    ASSERT_TRUE(s.gravar());
    const int numero = f.f("VEN_NUMERO").asInteger();

    struct Caso {
        MensagemWhatsApp qual;
        QString texto;
    };
    const QString venda = u"Número da Venda: %1\nConsultor: ZE"_s.arg(numero);
    const Caso casos[] = {
        {MensagemWhatsApp::Agradecimento,
         u"DOIS & CIA, agradecemos pela confiança em nossos produtos.\n\nEstamos aqui para atendê-lo sempre da melhor "
         "forma possível.\nNão esqueça de nos seguir em nossas redes sociais, para ficar \npor dentro de todas as "
         "novidades e promoções.\n"_s + venda + u"\nEmpresa: LOJA #1"_s},
        {MensagemWhatsApp::Entrega,
         u"Seu pedido já está em separação, em breve entregaremos.\n\n"_s + venda + u"\nEmpresa: LOJA #1"_s},
        {MensagemWhatsApp::Montagem, u"Sua montagem está agendada. Nosso Montador logo estará a caminho.\n\n"_s + venda},
    };
    for (const Caso& c : casos) {
        f.dialogs.clear();
        abertos.clear();
        f.dialogs.answerText(u"(85) 99999-0000"_s);
        ASSERT_TRUE(s.enviaWhatsApp(c.qual));
        EXPECT_EQ(f.dialogs.m_prompts.value(0).proposta, u"85999990000"_s);
        ASSERT_EQ(abertos.size(), 1);
        const QUrl url(abertos[0]);
        const QUrlQuery q(url);
        EXPECT_EQ(url.path(), u"/send/"_s);
        EXPECT_EQ(q.queryItemValue(u"phone"_s, QUrl::FullyDecoded), u"5585999990000"_s);
        EXPECT_EQ(q.queryItemValue(u"text"_s, QUrl::FullyDecoded), c.texto);
        EXPECT_EQ(q.queryItems().size(), 2);
        EXPECT_EQ(f.dialogs.lastMessage(), u"Mensagem Enviada com sucesso."_s);
    }
    // Nine digits are refused; a browser that opened nothing is said so.
    f.dialogs.answerText(u"999990000"_s);
    EXPECT_FALSE(s.enviaWhatsApp(MensagemWhatsApp::Entrega));
    EXPECT_EQ(f.dialogs.lastMessage(), u"Cliente sem fone ou informado errado."_s);
    abre = false;
    f.dialogs.answerText(u"85999990000"_s);
    EXPECT_FALSE(s.enviaWhatsApp(MensagemWhatsApp::Entrega));
    EXPECT_NE(f.dialogs.lastMessage(), u"Mensagem Enviada com sucesso."_s);
}

namespace {

// DAVs of several types, dates, stores and sellers for the searches.
void davsPesquisa(VendasFixture& f)
{
    exec(f.db.attachment(), {
        u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO, VEN_DATA, FUN_CODIGO, VEN_TIPO, "
        "VEN_AGUARDAFABRICA) VALUES (601, 1, 2, 1, '2026-03-10', 5, 'I', 'S')"_s,
        u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO, VEN_DATA, FUN_CODIGO, VEN_TIPO) "
        "VALUES (602, 1, 2, 2, '2026-03-10', 6, 'E')"_s,
        u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO, VEN_DATA, FUN_CODIGO, VEN_TIPO) "
        "VALUES (603, 2, 1, 1, '2026-03-10', 5, 'R')"_s,
        u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO, VEN_DATA, FUN_CODIGO, VEN_TIPO) "
        "VALUES (604, 1, 1, 1, '2026-02-01', 5, 'I')"_s,
    });
}

QList<int> numeros(Dataset& d)
{
    QList<int> n;
    for (d.first(); !d.eof(); d.next())
        n.append(d.fieldByName(u"VEN_NUMERO"_s).asInteger());
    std::sort(n.begin(), n.end());
    return n;
}

}  // namespace

TEST(ServicoVendas, TheDavSearchNarrowsByItsFiltersAndTakesHostileTextAsText)
{
    struct Caso {
        const char* nome;
        FiltroPesquisaDav filtro;
        QList<int> respostas;  // Período ?, pendentes
        QChar tipo198;
        QList<int> achados;
    };
    const QDate dia(2026, 3, 10);
    const auto filtro = [dia](auto ajuste) {
        FiltroPesquisaDav x;
        x.de = dia;
        x.ate = dia;
        ajuste(x);
        return x;
    };
    const int sim = MsgAnswer::Sim, nao = MsgAnswer::Nao;
    const Caso casos[] = {
        {"todas sem retorno", filtro([](FiltroPesquisaDav&) {}), {nao}, u'S', {601, 602}},
        {"retorno", filtro([](FiltroPesquisaDav& x) { x.tipo = u"Retorno"_s; }), {nao}, u'S', {603}},
        {"só pendentes", filtro([](FiltroPesquisaDav&) {}), {sim}, u'S', {601}},
        {"direito 198 E", filtro([](FiltroPesquisaDav& x) { x.tipo = u"Interna"_s; }), {nao}, u'E', {602}},
        {"cliente sem período", filtro([](FiltroPesquisaDav& x) { x.cliente = u"1"_s; }), {nao, nao}, u'S', {604}},
        {"cliente no período", filtro([](FiltroPesquisaDav& x) { x.cliente = u"1"_s; x.tipo = u"Retorno"_s; }),
         {sim, nao}, u'S', {603}},
        {"loja e vendedor", filtro([](FiltroPesquisaDav& x) { x.loja = u"1"_s; x.vendedor = u"6"_s; }), {nao}, u'S',
         {602}},
        {"fábrica", filtro([](FiltroPesquisaDav& x) { x.fabrica = u"Sim"_s; }), {nao}, u'S', {601}},
        {"baixa sem pergunta", filtro([](FiltroPesquisaDav& x) { x.dataBaixa = true; }), {}, u'S', {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        VendasFixture f;
        davsPesquisa(f);
        f.direito(198, c.tipo198);
        for (int r : c.respostas)
            f.dialogs.answer(r);
        ServicoVendas s(f.dmv, f.con, f.ambiente());
        EXPECT_EQ(s.pesquisaDavs(c.filtro), !c.achados.isEmpty());
        EXPECT_EQ(numeros(f.dmv.cdsPesqVend()), c.achados);
        EXPECT_EQ(f.dialogs.m_questions.size(), c.respostas.size());
    }
    VendasFixture f;
    davsPesquisa(f);
    ServicoVendas s(f.dmv, f.con, f.ambiente());
    FiltroPesquisaDav hostil = filtro([](FiltroPesquisaDav& x) { x.cliente = u"1; DELETE FROM VENDAS"_s; });
    EXPECT_FALSE(s.pesquisaDavs(hostil));
    EXPECT_EQ(f.dialogs.lastMessage(), u"Código inválido: 1; DELETE FROM VENDAS"_s);
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM VENDAS"_s), 4);

    // The pending search: no period; a seller's login sees only his own.
    f.funcionario = 6;
    ServicoVendas vendedor(f.dmv, f.con, f.ambiente());
    f.dialogs.clear();
    EXPECT_FALSE(vendedor.pesquisaPendentes(u"Todas"_s));
    EXPECT_EQ(f.dialogs.lastMessage(), u"Busca sem resultado!"_s);
    f.funcionario = 0;
    ServicoVendas todos(f.dmv, f.con, f.ambiente());
    EXPECT_TRUE(todos.pesquisaPendentes(u"Todas"_s));
    EXPECT_EQ(numeros(f.dmv.cdsPesqVend()), (QList<int>{601, 604}));
    ASSERT_TRUE(f.dmv.cdsPesqVend().locate(u"VEN_NUMERO"_s, {604}));
    EXPECT_TRUE(todos.posicionaDav(f.dmv.cdsPesqVend()));
    EXPECT_EQ(f.f("VEN_NUMERO").asInteger(), 604);
}

TEST(ServicoVendas, TheCorrectionsOfARecordedDavAskTheirRightsAndWriteAtOnce)
{
    struct Caso {
        const char* nome;
        CorrecaoDav qual;
        QList<QPair<int, QChar>> direitos;
        QList<bool> supervisor;
        QStringList digitado;
        const char* primeiraMensagem;
        QList<int> pedidos;
        const char* consulta;  // a column of the recorded DAV
        const char* fica;
    };
    const Caso casos[] = {
        {"data sem direito", CorrecaoDav::Data, {{15, u'N'}}, {true}, {u"05/03/2026"_s}, "", {15}, "VEN_DATA", "2026-03-05"},
        {"data recusada", CorrecaoDav::Data, {{15, u'N'}}, {false}, {}, "", {15}, "VEN_DATA", "2026-03-10"},
        {"baixa", CorrecaoDav::DataBaixa, {}, {}, {u"11/03/2026"_s}, "", {}, "VEN_DATABAIXA", "2026-03-11"},
        {"cancelamento", CorrecaoDav::DataCancelamento, {{15, u'N'}}, {true}, {u"12/03/2026"_s},
         "Requer Senha. Perfil Usuário 15. Enter Continua.", {15}, "VEN_DATACANC", "2026-03-12"},
        {"caixa", CorrecaoDav::EnviarCaixa, {}, {}, {}, "", {}, "VEN_ENVIARCAIXA", "S"},
        {"intermediador", CorrecaoDav::Intermediador, {}, {true}, {u"3"_s}, "DAV requer senha. ENTER continua", {19},
         "PRE_CODIGO", "3"},
        {"intermediador inexistente", CorrecaoDav::Intermediador, {}, {true}, {u"99"_s},
         "DAV requer senha. ENTER continua", {19}, "PRE_CODIGO", ""},
        {"cliente em texto", CorrecaoDav::Cliente, {}, {true}, {u"1 OR 1=1"_s},
         "DAV requer senha. Perfil Usuário 19. ENTER continua", {19}, "CLI_CODIGO", "2"},
        {"cliente", CorrecaoDav::Cliente, {}, {true}, {u"1"_s}, "DAV requer senha. Perfil Usuário 19. ENTER continua",
         {19}, "CLI_CODIGO", "1"},
        {"vendedor", CorrecaoDav::Vendedor, {}, {true}, {u"6"_s}, "DAV requer senha. Perfil Usuário 356. ENTER continua.",
         {356}, "FUN_CODIGO", "6"},
        {"vendedor recusado", CorrecaoDav::Vendedor, {}, {false}, {u"6"_s},
         "DAV requer senha. Perfil Usuário 356. ENTER continua.", {356}, "FUN_CODIGO", "5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        VendasFixture f;
        f.funcionario = 5;
        ServicoVendas novo(f.dmv, f.con, f.ambiente());
        ASSERT_TRUE(novo.novo());
        f.f("CLI_CODIGO").setValue(2);
        ASSERT_TRUE(novo.gravar());
        const int numero = f.f("VEN_NUMERO").asInteger();
        for (const auto& [n, letra] : c.direitos)
            f.direito(n, letra);
        f.respostas = c.supervisor;
        for (const QString& t : c.digitado)
            f.dialogs.answerText(t);
        f.dialogs.clear();
        for (const QString& t : c.digitado)
            f.dialogs.answerText(t);
        ServicoVendas s(f.dmv, f.con, f.ambiente());
        s.corrige(c.qual);
        EXPECT_EQ(f.dialogs.messageTexts().value(0), QString::fromUtf8(c.primeiraMensagem));
        EXPECT_EQ(f.pedidos, c.pedidos);
        EXPECT_EQ(f.texto(u"SELECT CAST(%1 AS VARCHAR(20)) FROM VENDAS WHERE VEN_NUMERO = %2"_s.arg(
                              QLatin1String(c.consulta)).arg(numero)),
                  QString::fromUtf8(c.fica))
            << f.dialogs.messageTexts().join(u"|"_s).toStdString();
        EXPECT_FALSE(s.editando());
    }
    // The seller's change is logged with the supervisor who let it.
    VendasFixture f;
    f.funcionario = 5;
    ServicoVendas s(f.dmv, f.con, f.ambiente());
    ASSERT_TRUE(s.novo());
    f.f("CLI_CODIGO").setValue(2);
    ASSERT_TRUE(s.gravar());
    const int numero = f.f("VEN_NUMERO").asInteger();
    f.respostas = {true};
    f.dialogs.answerText(u"6"_s);
    ASSERT_TRUE(s.corrige(CorrecaoDav::Vendedor));
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM LOGS WHERE LOG_DESCRICAO = 'DAV-%1-ALTEROU VENDEDOR DE COD: 5 P/ COD: 6' "
                      "AND USU_CODIGO = 7 AND LOG_OPERACAO = 3"_s.arg(numero)),
              1);
}

TEST(ServicoVendas, ThePriceTableOfARecordedDavIsAskedCheckedAndWritten)
{
    struct Caso {
        const char* digitado;
        QString tabelas;
        QList<bool> supervisor;
        const char* mensagem;
        const char* fica;
    };
    const Caso casos[] = {
        {"03", u"010203"_s, {}, "", "3"},
        {"abc", u"0102"_s, {}, "", "2"},  // no digits: the DAV's own table
        {"13", u"0102"_s, {}, "TABELA inválida", "2"},
        {"4", u"0102"_s, {false}, "Tabela não autorizada. Requer Senha. Perfil Usuário 7. Enter Continua", "2"},
        {"4", u"0102"_s, {true}, "Tabela não autorizada. Requer Senha. Perfil Usuário 7. Enter Continua", "4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        VendasFixture f;
        f.funcionario = 5;
        f.tabelas = c.tabelas;
        ServicoVendas s(f.dmv, f.con, f.ambiente());
        ASSERT_TRUE(s.novo());
        f.f("CLI_CODIGO").setValue(2);
        f.f("VEN_PRECO").setValue(u"2"_s);
        ASSERT_TRUE(s.gravar()) << f.dialogs.lastMessage().toStdString();
        const int numero = f.f("VEN_NUMERO").asInteger();
        f.dialogs.clear();
        f.dialogs.answerText(QString::fromLatin1(c.digitado));
        f.respostas = c.supervisor;
        s.alteraTabelaPrecos();
        EXPECT_EQ(f.dialogs.messageTexts().value(0), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(f.texto(u"SELECT VEN_PRECO FROM VENDAS WHERE VEN_NUMERO = %1"_s.arg(numero)), QLatin1String(c.fica));
    }
}

TEST(ServicoVendas, ThePriceTableOfADavWithItemsRepricesInOneTransaction)
{
    VendasFixture f;
    f.funcionario = 5;
    f.tabelas = u"010203"_s;
    exec(f.db.attachment(), {u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, MAR_CODIGO, GRU_CODIGO, PRO_SITUACAO, PRO_TIPO) "
                             "VALUES ('P1', 'PRODUTO UM', 1, 1, 'A', 'P')"_s});
    ServicoVendas s(f.dmv, f.con, f.ambiente());
    ASSERT_TRUE(s.novo());
    f.f("CLI_CODIGO").setValue(2);
    f.f("VEN_PRECO").setValue(u"2"_s);
    ASSERT_TRUE(s.gravar()) << f.dialogs.lastMessage().toStdString();
    Dataset& itve = f.dmv.cdsItve();
    itve.append();
    itve.fieldByName(u"PRO_CODIGO"_s).setValue(u"P1"_s);
    itve.fieldByName(u"LOJ_CODIGO"_s).setValue(1);
    itve.fieldByName(u"IVD_QTDE"_s).setValue(1);
    itve.post();
    ASSERT_EQ(f.dmv.cdsVend().applyUpdates(0), 0) << f.dialogs.lastMessage().toStdString();
    const int numero = f.f("VEN_NUMERO").asInteger();
    ASSERT_EQ(f.conta(u"SELECT COUNT(*) FROM ITENSVEN WHERE VEN_NUMERO = %1"_s.arg(numero)), 1);

    // Answered No: nothing changes; Yes: the header and the items together.
    f.dialogs.clear();
    f.dialogs.answerText(u"3"_s);
    f.dialogs.answer(MsgAnswer::Nao);
    EXPECT_FALSE(s.alteraTabelaPrecos());
    EXPECT_EQ(f.texto(u"SELECT VEN_PRECO FROM VENDAS WHERE VEN_NUMERO = %1"_s.arg(numero)), u"2"_s);
    f.dialogs.clear();
    f.dialogs.answerText(u"3"_s);
    f.dialogs.answer(MsgAnswer::Sim);
    EXPECT_TRUE(s.alteraTabelaPrecos()) << f.dialogs.messageTexts().join(u"|"_s).toStdString();
    EXPECT_EQ(f.dialogs.lastMessage(), u"DAV atualizado com sucesso!"_s);
    EXPECT_EQ(f.texto(u"SELECT VEN_PRECO FROM VENDAS WHERE VEN_NUMERO = %1"_s.arg(numero)), u"3"_s);
    EXPECT_FALSE(f.con.inTransaction());

    // An operation that fails leaves the header as it was and says so.
    f.semOperacoes = true;
    ServicoVendas semOperacao(f.dmv, f.con, f.ambiente());
    f.dialogs.clear();
    f.dialogs.answerText(u"1"_s);
    f.dialogs.answer(MsgAnswer::Sim);
    EXPECT_FALSE(semOperacao.alteraTabelaPrecos());
    EXPECT_EQ(f.dialogs.lastMessage(), u"ATENÇÃO: Transações não efetivadas no banco de dados!"_s);
    EXPECT_EQ(f.texto(u"SELECT VEN_PRECO FROM VENDAS WHERE VEN_NUMERO = %1"_s.arg(numero)), u"3"_s);
    EXPECT_FALSE(f.con.inTransaction());
}

TEST(ServicoVendas, TheApprovalQueueNarrowsByRequestDateStoreSellerAndSituation)
{
    VendasFixture f;
    exec(f.db.attachment(), {
        u"UPDATE OR INSERT INTO SITUACAO (SIT_CODIGO, SIT_DESCRICAO) VALUES (4, 'APROVADA') MATCHING (SIT_CODIGO)"_s,
        u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO, VEN_DATA, FUN_CODIGO, VEN_TIPO, "
        "VEN_DATASOLAPROVACAO) VALUES (801, 1, 2, 4, '2026-03-01', 5, 'I', '2026-03-10')"_s,
        u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO, VEN_DATA, FUN_CODIGO, VEN_TIPO, "
        "VEN_DATASOLAPROVACAO) VALUES (802, 2, 2, 4, '2026-03-01', 6, 'I', '2026-03-10')"_s,
        u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO, VEN_DATA, FUN_CODIGO, VEN_TIPO, "
        "VEN_DATASOLAPROVACAO) VALUES (803, 1, 2, 1, '2026-03-01', 5, 'I', '2026-03-10')"_s,
        u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO, VEN_DATA, FUN_CODIGO, VEN_TIPO, "
        "VEN_DATASOLAPROVACAO) VALUES (804, 1, 2, 4, '2026-03-01', 5, 'R', '2026-03-10')"_s,
        u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO, VEN_DATA, FUN_CODIGO, VEN_TIPO, "
        "VEN_DATASOLAPROVACAO) VALUES (805, 1, 2, 4, '2026-03-01', 5, 'I', '2026-02-10')"_s,
    });
    struct Caso {
        const char* nome;
        QString livre;
        FiltroAprovacao filtro;
        QList<int> achados;
    };
    const QDate dia(2026, 3, 10);
    const Caso casos[] = {
        {"aprovados de todas as lojas", u"S"_s, {dia, dia, {}, {}, 4}, {801, 802}},
        {"loja do login", u"N"_s, {dia, dia, u"2"_s, {}, 4}, {801}},
        {"vendedor", u"S"_s, {dia, dia, {}, u"6"_s, 4}, {802}},
        {"pendentes", u"S"_s, {dia, dia, {}, {}, 1}, {803}},
        {"texto hostil", u"S"_s, {dia, dia, u"1' OR '1'='1"_s, {}, 4}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        AmbienteVendas a = f.ambiente();
        a.livre = c.livre;
        ServicoVendas s(f.dmv, f.con, a);
        EXPECT_EQ(s.pesquisaAprovacao(c.filtro), !c.achados.isEmpty());
        if (!c.achados.isEmpty())
            EXPECT_EQ(numeros(f.dmv.cdsPesqVdaa()), c.achados);
    }
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM VENDAS"_s), 5);
}

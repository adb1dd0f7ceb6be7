// The stores register and the registers beside it driven through their widgets: add, change and
// delete with their questions and messages, secrets kept encrypted, the parameter values and
// their copy between stores, and the units' CEP look-up with the service unreachable.
#include "app/fgruposlojas.h"
#include "app/flojas.h"
#include "app/flojasunidades.h"
#include "app/fperfillojas.h"
#include "app/formopener.h"
#include "app/fregionaislojas.h"
#include "app/paginadetalhe.h"
#include "core/secrets.h"
#include "data/dataset/datasethelpers.h"
#include "data/modules/registrolojas.h"
#include "platform/postalcodelookup.h"
#include "data/modules/registrosbasicos.h"
#include "stock/registrosestoqueexterno.h"
#include "tests/app/modal.h"
#include "tests/app/storesframe.h"
#include "tests/support/printers.h"
#include "tools/fm_gera05.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

TEST(TfLojas, AddsChangesAndDeletesWithItsQuestionsAndMessages)
{
    StoresFrame f;
    f.login(1, QString(), QStringLiteral("ADMIN"));
    TfLojas form(f.reg, f.con);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Dazuziv Ezirozired - Lojas"));

    clica(form, "btnAdicionar");
    EXPECT_EQ(estado(form), QStringLiteral("INCLUSÃO"));
    EXPECT_EQ(form.cds().fieldByName(QStringLiteral("LOJ_CRT")).asString(), QStringLiteral("2"));
    // Set first: a value set on the record shows again in every editor.
    form.cds().fieldByName(QStringLiteral("LOJ_UF")).setValue(QStringLiteral("CE"));
    form.cds().fieldByName(QStringLiteral("LOJ_TOKEN_KAPI")).setValue(QStringLiteral("tok-123"));
    form.cds().fieldByName(QStringLiteral("LOJ_SENHAFP")).setValue(QStringLiteral("farmacia-20-letras!!"));
    digita(form, "LOJ_CODIGO", QStringLiteral("7"));
    digita(form, "LOJ_NOME", QStringLiteral("LOJA SETE"));
    clica(form, "btnGravar");
    EXPECT_TRUE(f.dialogs.lastMessage().startsWith(QStringLiteral("Preencha o campo"))) << f.dialogs.lastMessage().toStdString();
    EXPECT_EQ(estado(form), QStringLiteral("INCLUSÃO"));

    digita(form, "LOJ_NOMEABR", QStringLiteral("LJ7"));
    digita(form, "LOJ_ENDERECO", QStringLiteral("RUA A"));
    digita(form, "LOJ_CEP", QStringLiteral("60000000"));
    digita(form, "LOJ_BAIRRO", QStringLiteral("CENTRO"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(form.editor(QStringLiteral("LOJ_SENHAFP")))->echoMode(), QLineEdit::Password);
    f.dialogs.answer(MsgAnswer::Nao);  // "Adiciona mais uma loja ?"
    clica(form, "btnGravar");
    ASSERT_EQ(estado(form), QStringLiteral("VISUALIZAÇÃO")) << f.dialogs.messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f.dialogs.m_questions.last().text, QStringLiteral("Adiciona mais uma loja ?"));
    EXPECT_EQ(f.loja(7, QStringLiteral("LOJ_CODIGOCONTABIL")), QStringLiteral("7"));
    for (const char* col : {"LOJ_TOKEN_KAPI", "LOJ_SENHAFP"}) {
        const QString stored = f.loja(7, QString::fromLatin1(col));
        EXPECT_TRUE(Secrets::isEncrypted(stored)) << col << " " << stored.toStdString();
    }
    EXPECT_EQ(f.secrets.decrypt(f.loja(7, QStringLiteral("LOJ_TOKEN_KAPI"))), QStringLiteral("tok-123"));
    EXPECT_EQ(f.secrets.decrypt(f.loja(7, QStringLiteral("LOJ_SENHAFP"))), QStringLiteral("farmacia-20-letras!!"));

    // A change keeps the encrypted values and the credentials it does not show.
    const QString cifrada = f.loja(7, QStringLiteral("LOJ_TOKEN_KAPI"));
    clica(form, "btnAlterar");
    digita(form, "LOJ_COFINS", QStringLiteral("7,6"));
    clica(form, "btnGravar");
    EXPECT_EQ(estado(form), QStringLiteral("VISUALIZAÇÃO")) << f.dialogs.lastMessage().toStdString();
    EXPECT_EQ(f.loja(7, QStringLiteral("LOJ_COFINS")), QStringLiteral("7.60"));
    EXPECT_EQ(f.loja(7, QStringLiteral("LOJ_TOKEN_KAPI")), cifrada);

    // Deleting needs right 53, is refused while anything names the store, and is logged.
    exec(f.db.attachment(), {QStringLiteral("UPDATE USUARIOS SET LOJ_CODIGO = 7 WHERE USU_CODIGO = 5")});
    f.dialogs.clear();
    clica(form, "btnExcluir");
    EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("LOJA com registros vinculados não pode ser excluída: USUARIOS"));
    EXPECT_TRUE(f.dialogs.m_questions.isEmpty());
    exec(f.db.attachment(), {QStringLiteral("UPDATE USUARIOS SET LOJ_CODIGO = 1 WHERE USU_CODIGO = 5")});
    // A delete the database refuses says the change was not made, and keeps the store.
    exec(f.db.attachment(), {QStringLiteral("CREATE EXCEPTION E_LOJA_PRESA 'loja presa'"),
                             QStringLiteral("CREATE TRIGGER TG_LOJA_PRESA FOR LOJAS BEFORE DELETE AS "
                                            "BEGIN EXCEPTION E_LOJA_PRESA; END")});
    clica(form, "btnExcluir");
    EXPECT_TRUE(f.dialogs.lastMessage().startsWith(QStringLiteral("Transação não efetivada no banco de dados !")))
        << f.dialogs.lastMessage().toStdString();
    EXPECT_EQ(f.loja(7, QStringLiteral("LOJ_NOME")), QStringLiteral("LOJA SETE"));
    exec(f.db.attachment(), {QStringLiteral("DROP TRIGGER TG_LOJA_PRESA")});
    f.dialogs.answer(MsgAnswer::Nao);
    clica(form, "btnExcluir");
    EXPECT_EQ(f.loja(7, QStringLiteral("LOJ_NOME")), QStringLiteral("LOJA SETE"));
    clica(form, "btnExcluir");
    EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("LOJA excluída com sucesso!"));
    EXPECT_EQ(f.loja(7, QStringLiteral("LOJ_NOME")), QStringLiteral("none"));
    EXPECT_EQ(rows(f.db.attachment(), QStringLiteral("SELECT USU_CODIGO, USU_CODIGL, LOG_OPERACAO, LOG_DESCRICAO, LOG_MENU "
                                                     "FROM LOGS ORDER BY LOG_NUMERO")),
              (QStringList{QStringLiteral("1|1|2|LOJ-7-LJ7 - INCLUSÃO|LJ"), QStringLiteral("1|1|3|LOJ-7-LJ7 - ALTERAÇÃO|LJ"),
                           QStringLiteral("1|1|1|LOJ-7-LJ7 - EXCLUSÃO|LJ")}));
}

TEST(TfLojas, RightsAndIdentityBelongToTheAdministration)
{
    StoresFrame f;
    f.login(5, direitos({2}));
    {
        TfLojas form(f.reg, f.con);
        clica(form, "btnAdicionar");
        EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("Acesso restrito a ZENTRAVOLO"));
        EXPECT_EQ(estado(form), QStringLiteral("VISUALIZAÇÃO"));
        form.localizaCodigo(QStringLiteral("1"));
        clica(form, "btnExcluir");
        EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("Acesso restrito a ZENTRAVOLO"));
        EXPECT_EQ(f.loja(1, QStringLiteral("LOJ_NOME")), QStringLiteral("MATRIZ"));

        // Percentages change; the name cannot be typed, nor changed by any other road.
        clica(form, "btnAlterar");
        EXPECT_TRUE(qobject_cast<QLineEdit*>(form.editor(QStringLiteral("LOJ_NOME")))->isReadOnly());
        EXPECT_FALSE(qobject_cast<QLineEdit*>(form.editor(QStringLiteral("LOJ_PIS")))->isReadOnly());
        digita(form, "LOJ_PIS", QStringLiteral("1,65"));
        clica(form, "btnGravar");
        EXPECT_EQ(f.loja(1, QStringLiteral("LOJ_PIS")), QStringLiteral("1.65")) << f.dialogs.messageTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(f.loja(1, QStringLiteral("LOJ_SENHA_PRIMARIA")), QStringLiteral("XYZ#1"));
    }
    f.reg.abre(1);
    f.reg.cdsLoja().edit();
    f.reg.cdsLoja().fieldByName(QStringLiteral("LOJ_NOME")).setValue(QStringLiteral("OUTRA"));
    EXPECT_THROW(gravaRegistro(f.reg.cdsLoja()), UserError);
    CancelaAlteracoes(f.reg.cdsLoja());
    EXPECT_EQ(f.loja(1, QStringLiteral("LOJ_NOME")), QStringLiteral("MATRIZ"));
}

TEST(TfLojas, ParameterValuesAndTheirCopyBetweenStores)
{
    StoresFrame f;
    f.login(1, QString(), QStringLiteral("ADMIN"));
    exec(f.db.attachment(), {
        QStringLiteral("INSERT INTO CONFIG_PERFIL_LOJAS (LOJ_CODIGO, PFL_CODIGO, CPL_PERFIL, CPL_VALOR) VALUES (1, 910, 'S', 3)"),
        QStringLiteral("INSERT INTO CONFIG_PERFIL_LOJAS (LOJ_CODIGO, PFL_CODIGO, CPL_PERFIL, CPL_VALOR) VALUES (2, 910, 'N', 0)"),
        QStringLiteral("INSERT INTO CONFIG_PERFIL_LOJAS (LOJ_CODIGO, PFL_CODIGO, CPL_PERFIL, CPL_VALOR) VALUES (2, 930, '1', 9)"),
    });
    TfLojas form(f.reg, f.con);
    form.localizaCodigo(QStringLiteral("1"));

    // A new parameter row starts from its definition's defaults; an unknown one is refused.
    form.btnAdicionarPerfilClick();
    Dataset& cplo = f.reg.cdsCplo();
    EXPECT_THROW(cplo.fieldByName(QStringLiteral("PFL_CODIGO")).setValue(999), UserError);
    cplo.fieldByName(QStringLiteral("PFL_CODIGO")).setValue(930);
    EXPECT_EQ(cplo.fieldByName(QStringLiteral("CPL_PERFIL")).asString(), QStringLiteral("2"));
    form.btnGravarPerfilClick();
    EXPECT_EQ(f.parametros(1), (QStringList{QStringLiteral("910|S|3.00"), QStringLiteral("930|2|5.00")}))
        << f.dialogs.lastMessage().toStdString();

    struct Case { const char* behaviour; QStringList answers; QString message; QStringList destination; };
    const Case cases[] = {
        {"the same store written two ways", {QStringLiteral("01"), QStringLiteral("1")},
         QStringLiteral("LOJA de Origem e Destino devem ser diferentes!"), {}},
        {"an unknown origin", {QStringLiteral("9"), QStringLiteral("2")}, QStringLiteral("LOJA de origem não localizada!"),
         {QStringLiteral("910|N|0.00"), QStringLiteral("930|1|9.00")}},
        {"an unknown destination", {QStringLiteral("1"), QStringLiteral("x")}, QStringLiteral("LOJA de Destino não localizada!"),
         {QStringLiteral("910|N|0.00"), QStringLiteral("930|1|9.00")}},
        {"a copy sets the shared parameters and keeps the others", {QStringLiteral("1"), QStringLiteral("2")},
         QStringLiteral("Transação realizada com sucesso"), {QStringLiteral("910|S|3.00"), QStringLiteral("930|2|5.00")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        respostas(form, c.answers);
        form.findChild<QAction*>(QStringLiteral("CopiarPerfisentreLojas1"))->trigger();
        EXPECT_EQ(f.dialogs.lastMessage(), c.message);
        if (!c.destination.isEmpty()) {
            EXPECT_EQ(f.parametros(2), c.destination);
        }
    }
    EXPECT_EQ(form.cds().fieldByName(QStringLiteral("LOJ_CODIGO")).asInteger(), 2);

    // Store 1 lacks 920 and 2 has no row of it: nothing is created, nothing wiped.
    exec(f.db.attachment(), {QStringLiteral("INSERT INTO CONFIG_PERFIL_LOJAS (LOJ_CODIGO, PFL_CODIGO, CPL_PERFIL, CPL_VALOR) "
                                            "VALUES (2, 920, 'S', 4)")});
    respostas(form, {QStringLiteral("1"), QStringLiteral("2")});
    form.findChild<QAction*>(QStringLiteral("CopiarPerfisentreLojas1"))->trigger();
    EXPECT_EQ(f.parametros(2), (QStringList{QStringLiteral("910|S|3.00"), QStringLiteral("920|S|4.00"),
                                            QStringLiteral("930|2|5.00")}));
}

TEST(TfLojasUnidades, CepLookupWithTheServiceUnreachable)
{
    StoresFrame f;
    f.login(1, QString(), QStringLiteral("ADMIN"));
    RegistrosEstoqueExterno estoque(f.con, listasDoLogin(), contextoDoLogin());
    TfLojasUnidades form(estoque, f.con);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Dazuziv Ezirozired - Lojas Unidades"));
    RecordingPostalCodeLookup cep;
    EnderecoCep e;
    e.cep = QStringLiteral("60000000");
    e.tipoLogradouro = QStringLiteral("RUA");
    e.logradouro = QStringLiteral("A");
    e.bairro = QStringLiteral("CENTRO");
    e.codigoIbge = QStringLiteral("2304400");
    e.municipio = QStringLiteral("FORTALEZA");
    e.uf = QStringLiteral("CE");

    struct Case { const char* behaviour; bool comServico; bool online; QString falha; QString digitado; QString message; };
    const Case cases[] = {
        {"no service installed", false, true, QString(), QStringLiteral("60000000"), QStringLiteral("PC sem Internet. Tente Novamente.")},
        {"offline", true, false, QString(), QStringLiteral("60000000"), QStringLiteral("PC sem Internet. Tente Novamente.")},
        {"the service fails", true, true, QStringLiteral("Não foi possível conectar ao serviço dos Correios"),
         QStringLiteral("60000000"), QStringLiteral("Não foi possível conectar ao serviço dos Correios")},
        {"seven digits", true, true, QString(), QStringLiteral("6000000"), QStringLiteral("CEP inválido")},
        {"an address found", true, true, QString(), QStringLiteral("60000-000"),
         QStringLiteral("Cep: 60000000\rEndereço: RUA A\rComplemento: \rBairro: CENTRO\rCod.IBGE: 2304400\rMunicipio: FORTALEZA/CE")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        cep.conectado = c.online;
        cep.falha = c.falha;
        cep.enderecos = {e};
        if (c.comServico)
            form.setConsultaCep(&cep);
        respostas(form, {c.digitado});
        form.findChild<QToolButton*>(QStringLiteral("btnPesqCep"))->click();
        EXPECT_EQ(f.dialogs.lastMessage(), c.message);
    }
}

TEST(RegistrosLojas, SmallRegistersAddThroughTheBaseForm)
{
    StoresFrame f;
    f.login(1, QString(), QStringLiteral("ADMIN"));
    RegistrosBasicos basicos(f.con, listasDoLogin(), contextoDoLogin());
    struct Case { const char* behaviour; std::function<TfModelo*()> criar; const char* campo; QString texto; QString sql; };
    const Case cases[] = {
        {"a store group", [&] { return new TfGruposLojas(basicos, f.con); }, "GPL_DESCRICAO", QStringLiteral("ATACADO"),
         QStringLiteral("SELECT GPL_DESCRICAO FROM GRUPOSLOJAS WHERE GPL_CODIGO > 1")},
        {"a region keeps its list as typed", [&] { return new TfRegionaisLojas(basicos, f.con); }, "RGL_IDLOJAS", QStringLiteral("1, 3"),
         QStringLiteral("SELECT RGL_IDLOJAS FROM REGIONAISLOJAS")},
        {"a parameter definition", [&] { return new TfPerfilLojas(basicos, f.con); }, "PFL_DESCRICAO", QStringLiteral("NOVO PARAMETRO"),
         QStringLiteral("SELECT PFL_DESCRICAO FROM PERFIL_LOJAS WHERE PFL_CODIGO > 1000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        std::unique_ptr<TfModelo> form(c.criar());
        clica(*form, "btnAdicionar");
        for (const FieldDeclaration& fd : form->declaration().fields()) {
            if (fd.required && !fd.readOnly)
                digita(*form, fd.name.toLatin1().constData(), QStringLiteral("REGIAO NORTE"));
        }
        digita(*form, c.campo, c.texto);
        clica(*form, "btnGravar");
        EXPECT_EQ(estado(*form), QStringLiteral("VISUALIZAÇÃO")) << f.dialogs.lastMessage().toStdString();
        EXPECT_EQ(value(f.db.attachment(), c.sql), c.texto);
    }
}

TEST(TfLojas, ShowsItsGroupsHintsAndDetailButtonsAndOpensItsModulesByName)
{
    StoresFrame f;
    f.login(1, QString(), QStringLiteral("ADMIN"));
    FormRegistry registro;
    RegistrosBasicos basicos(f.con, listasDoLogin(), contextoDoLogin());
    registro.add(QStringLiteral("TfGruposLojas"), [&] { return new TfGruposLojas(basicos, f.con); });
    TfLojas form(f.reg, f.con, &registro);

    QStringList grupos;
    for (const QLabel* l : form.findChildren<QLabel*>()) {
        if (l->objectName().startsWith(QStringLiteral("grp")))
            grupos << l->text();
    }
    grupos.sort();
    EXPECT_EQ(grupos, (QStringList{QStringLiteral("CONFIGURAÇÃO DE PONTUAÇÃO"), QStringLiteral("CONFIGURAÇÃO DO FARMÁCIA POPLULAR"),
                                   QStringLiteral("DADOS TRIBUTÁRIOS E RELACIONADOS")}));
    EXPECT_EQ(form.editor(QStringLiteral("LOJ_CPP"))->toolTip(), QStringLiteral("Contribuição Previdenciaria Patronal"));
    EXPECT_EQ(form.editor(QStringLiteral("LOJ_DESONFOLHA"))->toolTip(), QStringLiteral("Desoneração da Folha"));
    EXPECT_EQ(form.cds().fieldByName(QStringLiteral("LOJ_DESP_VARIAVEIS")).displayFormat(), QStringLiteral("##0.00"));
    EXPECT_EQ(form.cds().fieldByName(QStringLiteral("LOJ_SUPERSIMPLES")).displayFormat(), QStringLiteral("##,##0.00"));
    EXPECT_EQ(form.cds().fieldByName(QStringLiteral("LOJ_COFINS")).displayFormat(), QStringLiteral("###,##0.00"));

    QStringList botoes;
    for (const char* nome : {"btnAdicionarFato", "btnAlterarFato", "btnExcluirFato", "btnDesfazerFato", "btnGravarFato"})
        botoes << filho<QPushButton>(form, nome)->text();
    EXPECT_EQ(botoes, (QStringList{QStringLiteral("Adici&onar"), QStringLiteral("Al&terar"), QStringLiteral("&Excluir"),
                                   QStringLiteral("Des&fazer"), QStringLiteral("Gra&var")}));
    PaginaDetalhe* fatores = form.pagina(QStringLiteral("Fato"));
    ASSERT_TRUE(fatores);
    QStringList dicas;
    for (const char* campo : {"FAT_INDICEDESC", "FAT_RETENCAO", "FAT_DIASCARENCIA"})
        dicas << fatores->findChild<QWidget*>(QString::fromLatin1(campo))->toolTip();
    EXPECT_EQ(dicas, (QStringList{QStringLiteral("Índice de Desconto"), QStringLiteral("Percentual de Retenção"),
                                  QStringLiteral("Dias Carência")}));

    // "Gerar Perfis" goes through the opener by class name.
    registro.add(QStringLiteral("TfM_Gera05"), [&] { return new TfM_Gera05(f.con); });
    QAction* gerar = form.findChild<QAction*>(QStringLiteral("GerarPerfis1"));
    ASSERT_TRUE(gerar);
    EXPECT_EQ(gerar->text(), QStringLiteral("Gerar Perfis"));
    QString caption;
    quandoModal([&](QWidget* w) {
        caption = w->windowTitle();
        static_cast<QDialog*>(w)->reject();
    });
    gerar->trigger();
    EXPECT_EQ(caption, QStringLiteral("Dazuziv Ezirozired -Gerar Perfis"));
    quandoModal([&](QWidget* w) {
        caption = w->windowTitle();
        static_cast<QDialog*>(w)->reject();
    });
    form.findChild<QAction*>(QStringLiteral("GrupodeLojas1"))->trigger();
    EXPECT_EQ(caption, QStringLiteral("Dazuziv Ezirozired - Grupo de Lojas"));
}

TEST(TfLojasUnidades, HintsAndTheQuickCorrectionOfTheDocument)
{
    StoresFrame f;
    f.login(1, QString(), QStringLiteral("ADMIN"));
    exec(f.db.attachment(), {QStringLiteral("UPDATE OR INSERT INTO MUNICIPIOS (MUN_CODIGO, MUN_NOME, EST_CODIGO) "
                                            "VALUES (2304400, 'FORTALEZA', 23) MATCHING (MUN_CODIGO)"),
                             QStringLiteral("INSERT INTO LOJASUNIDADES (LUN_CODIGO, LUN_NOME, MUN_CODIGO, LUN_UF, LUN_SITUACAO, LOJ_CODIGO) "
                                            "VALUES (5, 'UNIDADE', 2304400, 'CE', 'A', 1)")});
    RegistrosEstoqueExterno estoque(f.con, listasDoLogin(), contextoDoLogin());
    TfLojasUnidades form(estoque, f.con);
    QStringList dicas;
    for (const char* campo : {"LUN_FANTASIA", "LUN_CGF", "LUN_CNPJ"})
        dicas << form.editor(QString::fromLatin1(campo))->toolTip();
    EXPECT_EQ(dicas, (QStringList{QStringLiteral("Fantasia (Informe o nome fantasia)"),
                                  QStringLiteral("IE (Informe somente números, sem ponto e traços)"),
                                  QStringLiteral("CNPJ/CPF (Informe somente números, sem ponto e traços)")}));

    form.localizaCodigo(QStringLiteral("5"));
    ASSERT_EQ(form.cds().recordCount(), 1);
    QStringList perguntas;
    form.setPedeTexto([&](const QString& titulo, const QString& texto, const QString&) -> std::optional<QString> {
        perguntas << titulo + texto;
        return QStringLiteral("11.222.333/0001-81");
    });
    QMouseEvent duplo(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.editor(QStringLiteral("LUN_CNPJ")), &duplo);
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("Digitação: CPF/CNPJ:")});
    EXPECT_EQ(value(f.db.attachment(), QStringLiteral("SELECT LUN_CNPJ FROM LOJASUNIDADES WHERE LUN_CODIGO = 5")),
              QStringLiteral("11.222.333/0001-81"));  // kept as typed, punctuation included
}

TEST(TfLojas, AFailedSaveShowsWhatTheDatabaseRefusedAndKeepsTheStoreAsItWas)
{
    StoresFrame f;
    f.login(1, QString(), QStringLiteral("ADMIN"));
    exec(f.db.attachment(), {QStringLiteral("CREATE EXCEPTION E_LOJA_PRESA 'loja presa pela auditoria'"),
                             QStringLiteral("CREATE TRIGGER TG_LOJA_PRESA FOR LOJAS BEFORE UPDATE AS "
                                            "BEGIN IF (NEW.LOJ_NOME = 'PRESA') THEN EXCEPTION E_LOJA_PRESA; END")});
    TfLojas form(f.reg, f.con);
    form.localizaCodigo(QStringLiteral("1"));
    f.dialogs.clear();
    clica(form, "btnAlterar");
    digita(form, "LOJ_NOME", QStringLiteral("PRESA"));
    clica(form, "btnGravar");
    const QStringList shown = f.dialogs.messageTexts();
    ASSERT_EQ(shown.size(), 1) << shown.join(QLatin1Char('|')).toStdString();  // one refusal, one message
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Transação não efetivada no banco de dados !\r")))
        << shown[0].toStdString();
    for (const QString& m : shown)
        EXPECT_TRUE(m.contains(QStringLiteral("loja presa pela auditoria"))) << m.toStdString();
    EXPECT_EQ(f.loja(1, QStringLiteral("LOJ_NOME")), QStringLiteral("MATRIZ"));
}

TEST(TfM_Gera05, GeneratesAStoresParametersOrCarriesThemToAnother)
{
    StoresFrame f;
    f.login(1, QString(), QStringLiteral("ADMIN"));
    exec(f.db.attachment(), {QStringLiteral("INSERT INTO CONFIG_PERFIL_LOJAS (LOJ_CODIGO, PFL_CODIGO, CPL_PERFIL, CPL_VALOR) "
                                            "VALUES (1, 910, 'N', 7)")});
    TfM_Gera05 form(f.con);
    auto texto = [&](const char* nome, const QString& t) { filho<QLineEdit>(form, nome)->setText(t); };
    auto ok = [&] { filho<QPushButton>(form, "btnOk")->click(); };

    ok();
    EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("LOJA ORIGEM não informada"));
    texto("edtCodigoLojO", QStringLiteral("9"));
    form.localizaLoja(filho<QLineEdit>(form, "edtCodigoLojO"), filho<QLineEdit>(form, "edtLojaO"));
    EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("LOJA não cadastrada"));
    EXPECT_EQ(filho<QLineEdit>(form, "edtCodigoLojO")->text(), QString());

    // Without a destination the origin gets the parameters it lacks, its own values kept.
    texto("edtCodigoLojO", QStringLiteral("1"));
    form.localizaLoja(filho<QLineEdit>(form, "edtCodigoLojO"), filho<QLineEdit>(form, "edtLojaO"));
    EXPECT_EQ(filho<QLineEdit>(form, "edtLojaO")->text(), QStringLiteral("MTZ"));
    f.dialogs.clear();
    ok();
    EXPECT_EQ(f.dialogs.m_questions.last().text, QStringLiteral("Gera Perfis ?"));
    EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("Perfis gerado com sucesso. "));
    EXPECT_EQ(value(f.db.attachment(), QStringLiteral("SELECT COUNT(*) FROM PERFIL_LOJAS P WHERE NOT EXISTS (SELECT 1 FROM "
                                                      "CONFIG_PERFIL_LOJAS C WHERE C.LOJ_CODIGO = 1 AND C.PFL_CODIGO = P.PFL_CODIGO)")),
              QStringLiteral("0"));
    EXPECT_EQ(rows(f.db.attachment(), QStringLiteral("SELECT PFL_CODIGO, CPL_PERFIL, CPL_VALOR FROM CONFIG_PERFIL_LOJAS "
                                                     "WHERE LOJ_CODIGO = 1 AND PFL_CODIGO >= 910 ORDER BY 1")),
              (QStringList{QStringLiteral("910|N|7.00"), QStringLiteral("920|N|0.00"), QStringLiteral("930|2|5.00")}));

    // "Sim" carries the origin's values to the destination.
    filho<QRadioButton>(form, "rbSim")->setChecked(true);
    ok();
    EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("LOJA de destino não informada"));
    texto("edtCodigoLojD", QStringLiteral("2"));
    f.dialogs.answer(MsgAnswer::Nao);
    ok();
    EXPECT_EQ(f.parametros(2), QStringList());
    ok();
    EXPECT_EQ(f.parametros(2), f.parametros(1));
}

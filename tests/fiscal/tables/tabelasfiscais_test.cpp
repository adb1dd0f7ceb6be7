// The tax code tables and fiscal reference registers, opened by class name and driven through
// their widgets: add, search, list, delete, and each table's own field rules.
#include "app/formopener.h"
#include "data/modules/dma.h"
#include "data/modules/registrosbasicos.h"
#include "fiscal/registrosfiscais.h"
#include "fiscal/tables/tabelasfiscais.h"
#include "registers/registrosclientes.h"
#include "reports/engine/bandreport.h"
#include "reports/engine/renderedpage.h"
#include "tests/registers/registersfixture.h"
#include "tests/support/recordingdialogs.h"
#include "core/dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct Frame {
    Frame()
        : basicos(f.con, f.resolver(), f.contexto()), clientes(f.con, f.resolver(), f.contexto()),
          fiscais(f.con, f.resolver(), f.contexto())
    {
        dma.sessao().usuario = 1;
        dma.sessao().user = {{u"USU_CODIGO"_s, 1}, {u"LOJ_CODIGO"_s, 2}, {u"USU_APELIDO"_s, u"ADMIN"_s}};
        dma.sessao().store = {{u"LOJ_NOMEABR"_s, u"MATRIZ"_s}};
        registraTabelasFiscais(
            registro, [this]() -> SqlConnection& { return f.con; },
            [this]() -> RegistrosDeclarados& { return basicos; }, [this]() -> RegistrosDeclarados& { return clientes; },
            [this]() -> RegistrosDeclarados& { return fiscais; });
    }
    std::unique_ptr<TfModelo> abre(const QString& classe)
    {
        const FormFactory* criar = registro.find(classe);
        if (!criar)
            return nullptr;
        return std::unique_ptr<TfModelo>(qobject_cast<TfModelo*>((*criar)()));
    }
    QString valor(const QString& sql) { return value(f.db.attachment(), sql); }

    RegistersFixture f;
    RecordingDialogs dialogs;
    Tdma dma;
    RegistrosBasicos basicos;
    RegistrosClientes clientes;
    RegistrosFiscais fiscais;
    FormRegistry registro;
};

void clica(QWidget& form, const char* button)
{
    form.findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

void digita(TfModelo& form, const QString& field, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(form.editor(field));
    ASSERT_TRUE(edit) << field.toStdString();
    edit->setFocus();
    edit->setText(text);
}

QString estado(TfModelo& form)
{
    return form.findChild<QLabel*>(u"plEstado"_s)->text();
}

QStringList listagem(TfModelo& form, QString* titulo)
{
    QStringList lines;
    form.setMostraRelatorio([&](BandReport& r) {
        for (const RenderedPage& p : r.render())
            lines << p.texts();
        *titulo = r.title;
    });
    form.Relatorio1Click();
    return lines;
}

using Typed = QList<QPair<QString, QString>>;

struct Case {
    const char* classe;
    const char* caption;
    const char* table;
    Typed typed;            // a valid new row, typed in this order
    const char* procura;    // part of the description, in another letter case
    const char* linha;      // its line in the listing
    const char* titulo;     // the listing's title
};

}  // namespace

TEST(TabelasFiscais, EveryWindowAddsSearchesListsAndDeletesThroughItsWidgets)
{
    const Case cases[] = {
        {"TfICMS", "Dazuziv Ezirozired - CST ICMS", "CST_ICMS",
         {{u"ICM_CODIGO"_s, u"20"_s}, {u"ICM_DESCRICAO"_s, u"COM REDUÇÃO DE BASE"_s}, {u"ICC_CODIGO"_s, u"-7"_s}},
         "redução", "COM REDUÇÃO DE BASE", "LISTAGEM DE CST ICMS"},
        {"TfIPI", "Dazuziv Ezirozired - CST IPI", "CST_IPI",
         {{u"IPI_CODIGO"_s, u"50"_s}, {u"IPI_DESCRICAO"_s, u"SAÍDA TRIBUTADA"_s}}, "saída", "SAÍDA TRIBUTADA",
         "LISTAGEM DE CST DE IPI"},
        {"TfPIS", "Dazuziv Ezirozired - CST de PIS", "CST_PIS",
         {{u"PIS_CODIGO"_s, u"6"_s}, {u"PIS_DESCRICAO"_s, u"ALÍQUOTA ZERO"_s}, {u"PCC_CODIGO"_s, u"1.1"_s}}, "zero",
         "ALÍQUOTA ZERO", "LISTAGEM DE CSTs DE PIS"},
        {"TfCOFINS", "Dazuziv Ezirozired - CST de COFINS", "CST_COFINS",
         {{u"COF_CODIGO"_s, u"7"_s}, {u"COF_DESCRICAO"_s, u"ISENTA"_s}, {u"CNR_CODIGO"_s, u"101"_s}}, "isen", "ISENTA",
         "LISTAGEM DE CSTs DE COFINS"},
        {"TfCST_IBSCBS", "Dazuziv Ezirozired - CST IBSCBS", "CST_IBSCBS",
         {{u"CIC_CODIGO"_s, u"2"_s}, {u"CIC_DESCRICAO"_s, u"IMUNE"_s}}, "imu", "IMUNE", "LISTAGEM DE CST DE IBSCBS"},
        {"TfCodigosClassifTributaria_IBSCBS", "Dazuziv Ezirozired - Códigos de Classif. Tributária",
         "CODIGOSCLASSIFTRIBUTARIA_IBSCBS",
         {{u"CCT_CODIGO"_s, u"200001"_s}, {u"CCT_DESCRICAO"_s, u"EXPORTAÇÃO"_s}, {u"CIC_CODIGO"_s, u"1"_s}}, "export",
         "EXPORTAÇÃO", "LISTAGEM DE CÓDIGOS CLASSIF. TRIBUTÁRIA"},
        {"TfTabelaCEST", "Dazuziv Ezirozired - Tabela CEST", "TABELA_CEST",
         {{u"CIS_DESCRICAO"_s, u"AUTOPEÇAS"_s}, {u"CIS_CEST"_s, u"0100100"_s}, {u"CIS_NCM"_s, u"40111000"_s}}, "peças",
         "0100100-40111000-AUTOPEÇAS", "LISTAGEM DE CÓDIGOS ESPECIFICADOR DA S.T."},
        {"TfNaturezasReceitas", "Dazuziv Ezirozired - Naturezas de Receitas", "CODIGOSNATUREZASRECEITAS",
         {{u"CNR_CODIGO"_s, u"201"_s}, {u"CNR_DESCRICAO"_s, u"VENDA DE LIVROS"_s}, {u"CST_CODIGO"_s, u"1"_s},
          {u"CNR_ID"_s, u"5"_s}},
         "livros", "VENDA DE LIVROS", "LISTAGEM DE NATUREZAS DA RECEITAS"},
        {"TfAIDF", "Dazuziv Ezirozired - Tabela de AIDFs ", "AIDF",
         {{u"AID_DESCRICAO"_s, u"BLOCO 1"_s}, {u"AID_SERIE"_s, u"1"_s}, {u"AID_INI_FORM"_s, u"1"_s},
          {u"AID_FIN_FORM"_s, u"500"_s}},
         "bloco", "BLOCO 1 - LOJA: 2 - FILIAL", "LISTAGEM DE TABELA DE AIDFs"},
        {"TfUnidadesFederativas", "Dazuziv Ezirozired - Unidades Federativas", "UNIDADESFEDERATIVAS",
         {{u"UDF_CODIGO"_s, u"23"_s}, {u"UDF_NOME"_s, u"CEARÁ"_s}, {u"UDF_UF"_s, u"CE"_s}, {u"UDF_ALIQICMSINT"_s, u"18,5"_s}},
         "ceará", "CEARÁ - CE", "LISTAGEM DE UNIDADES FEDERATIVAS"},
        {"TfMunicipios", "Dazuziv Ezirozired - Municípios", "MUNICIPIOS",
         {{u"MUN_CODIGO"_s, u"2300101"_s}, {u"MUN_NOME"_s, u"ABAIARA"_s}, {u"EST_CODIGO"_s, u"23"_s}}, "baia", "ABAIARA",
         "LISTAGEM DE MUNICÍPIOS"},
        {"TfPaises", "Dazuziv Ezirozired - Países", "PAISES", {{u"PAI_CODIGO"_s, u"1600"_s}, {u"PAI_NOME"_s, u"CHINA"_s}},
         "chin", "CHINA", "LISTAGEM DE PAISES"},
    };
    Frame fr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classe);
        std::unique_ptr<TfModelo> form = fr.abre(QString::fromLatin1(c.classe));
        ASSERT_TRUE(form);
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.caption));
        const QString table = QString::fromLatin1(c.table);
        const QString antes = fr.valor(u"SELECT COUNT(*) FROM "_s + table);

        clica(*form, "btnAdicionar");
        ASSERT_EQ(estado(*form), u"INCLUSÃO"_s);
        for (const auto& [field, text] : c.typed)
            digita(*form, field, text);
        clica(*form, "btnGravar");
        ASSERT_EQ(estado(*form), u"VISUALIZAÇÃO"_s) << fr.dialogs.lastMessage().toStdString();
        EXPECT_EQ(fr.valor(u"SELECT COUNT(*) FROM "_s + table), QString::number(antes.toInt() + 1));

        auto* texto = form->findChild<QLineEdit*>(u"edtTexto"_s);
        texto->setText(u"NADA ASSIM"_s);
        clica(*form, "btnPesqText");
        EXPECT_EQ(fr.dialogs.lastMessage(), u"Busca sem resultado!!!"_s);
        texto->setText(QString::fromUtf8(c.procura));
        clica(*form, "btnPesqText");
        EXPECT_EQ(form->cdsPesquisa().recordCount(), 1);

        QString titulo;
        const QStringList lines = listagem(*form, &titulo);
        EXPECT_EQ(titulo, QString::fromUtf8(c.titulo));
        EXPECT_TRUE(lines.contains(QString::fromUtf8(c.linha))) << lines.join(u" / "_s).toStdString();
        EXPECT_TRUE(lines.contains(u"ADMIN"_s));

        clica(*form, "btnExcluir");
        EXPECT_EQ(fr.valor(u"SELECT COUNT(*) FROM "_s + table), antes);
    }
}

TEST(TabelasFiscais, ATypedCodeIsRequiredAndAnEmptyTableListsNothing)
{
    Frame fr;
    for (const char* classe : {"TfMunicipios", "TfICMS", "TfPaises"}) {
        SCOPED_TRACE(classe);
        std::unique_ptr<TfModelo> form = fr.abre(QString::fromLatin1(classe));
        clica(*form, "btnAdicionar");
        // Never stored under a provisional code.
        EXPECT_EQ(form->cds().fieldByName(form->declaration().keyField()).value(), QVariant());
        digita(*form, form->declaration().description(), u"SEM CÓDIGO"_s);
        clica(*form, "btnGravar");
        EXPECT_EQ(fr.dialogs.lastMessage(), u"Preencha o campo \" Código\""_s);
        EXPECT_EQ(estado(*form), u"INCLUSÃO"_s);
    }
    std::unique_ptr<TfModelo> ipi = fr.abre(u"TfIPI"_s);
    QString titulo;
    EXPECT_TRUE(listagem(*ipi, &titulo).isEmpty());
    EXPECT_EQ(fr.dialogs.lastMessage(), u"Nenhum registro a ser listado!!"_s);
}

TEST(TabelasFiscais, FieldRules)
{
    Frame fr;
    struct Rule {
        const char* classe;
        Typed typed;          // typed before the field under test
        const char* field;
        const char* text;
        const char* refused;  // empty: accepted
    };
    const Rule rules[] = {
        {"TfPIS", {{u"PIS_CODIGO"_s, u"1"_s}}, "PCC_CODIGO", "9.9", "CONTA não cadastrada"},
        {"TfPIS", {{u"PIS_CODIGO"_s, u"1"_s}}, "PCD_CODIGO", "   ", ""},
        {"TfCOFINS", {{u"COF_CODIGO"_s, u"1"_s}}, "CNR_CODIGO", "999", "NATUREZA DE RECEITA não cadastrada"},
        {"TfNaturezasReceitas", {{u"CNR_CODIGO"_s, u"1"_s}}, "CST_CODIGO", "9", "CST não cadastrada"},
        {"TfCodigosClassifTributaria_IBSCBS", {{u"CCT_CODIGO"_s, u"1"_s}}, "CIC_CODIGO", "99", "CST não cadastrada"},
        {"TfICMS", {{u"ICM_CODIGO"_s, u"1"_s}}, "ICC_CODIGO", "102", ""},
    };
    for (const Rule& r : rules) {
        SCOPED_TRACE(std::string(r.classe) + " " + r.field + " " + r.text);
        std::unique_ptr<TfModelo> form = fr.abre(QString::fromLatin1(r.classe));
        clica(*form, "btnAdicionar");
        for (const auto& [field, text] : r.typed)
            digita(*form, field, text);
        fr.dialogs.clear();
        Field& field = form->cds().fieldByName(QString::fromLatin1(r.field));
        try {
            field.setAsString(QString::fromLatin1(r.text));
            EXPECT_STREQ(r.refused, "");
        } catch (const UserError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(r.refused));
        }
        EXPECT_EQ(estado(*form), u"INCLUSÃO"_s);
    }
}

TEST(TabelasFiscais, BlankAccountsAreStoredAsNull)
{
    Frame fr;
    std::unique_ptr<TfModelo> form = fr.abre(u"TfPIS"_s);
    clica(*form, "btnAdicionar");
    digita(*form, u"PIS_CODIGO"_s, u"8"_s);
    digita(*form, u"PIS_DESCRICAO"_s, u"SEM INCIDÊNCIA"_s);
    digita(*form, u"PCD_CODIGO"_s, u" "_s);
    clica(*form, "btnGravar");
    ASSERT_EQ(estado(*form), u"VISUALIZAÇÃO"_s) << fr.dialogs.lastMessage().toStdString();
    EXPECT_EQ(fr.valor(u"SELECT COALESCE(PCD_CODIGO, 'nulo') || '|' || COALESCE(PCC_CODIGO, 'nulo') FROM CST_PIS "
                       "WHERE PIS_CODIGO = 8"_s),
              u"nulo|nulo"_s);
}

TEST(TabelasFiscais, ANewAidfBelongsToTheUsersStoreAndACestNeedsItsNcm)
{
    Frame fr;
    std::unique_ptr<TfModelo> aidf = fr.abre(u"TfAIDF"_s);
    clica(*aidf, "btnAdicionar");
    EXPECT_EQ(aidf->cds().fieldByName(u"LOJ_CODIGO"_s).asInteger(), 2);
    EXPECT_EQ(aidf->cds().fieldByName(u"AID_CODIGO"_s).displayText(), QString());  // numbered when saved

    std::unique_ptr<TfModelo> cest = fr.abre(u"TfTabelaCEST"_s);
    clica(*cest, "btnAdicionar");
    digita(*cest, u"CIS_DESCRICAO"_s, u"PNEUS"_s);
    digita(*cest, u"CIS_CEST"_s, u"1600100"_s);
    clica(*cest, "btnGravar");
    EXPECT_EQ(fr.dialogs.lastMessage(), u"Preencha o campo \" NCM\""_s);
}

TEST(TabelasFiscais, AClassificationWhoseCstIsGoneNoLongerOpens)
{
    Frame fr;
    exec(fr.f.db.attachment(), {u"INSERT INTO CST_IBSCBS (CIC_CODIGO, CIC_DESCRICAO) VALUES (5, 'SUSPENSA')"_s,
                                u"INSERT INTO CODIGOSCLASSIFTRIBUTARIA_IBSCBS (CCT_CODIGO, CIC_CODIGO, CCT_DESCRICAO) "
                                "VALUES (500, 5, 'DIFERIMENTO')"_s});
    std::unique_ptr<TfModelo> form = fr.abre(u"TfCodigosClassifTributaria_IBSCBS"_s);
    form->localizaCodigo(u"500"_s);
    EXPECT_EQ(form->cds().fieldByName(u"CIC_DESCRICAO"_s).asString(), u"SUSPENSA"_s);
    EXPECT_TRUE(form->findChild<QToolButton*>(u"btnCST_IBSCBS"_s));
    exec(fr.f.db.attachment(), {u"DELETE FROM CST_IBSCBS WHERE CIC_CODIGO = 5"_s});
    form->localizaCodigo(u"500"_s);
    EXPECT_TRUE(form->cds().isEmpty());
}

TEST(TabelasFiscais, TheCodeTablesAskForTheNextCodeAfterANewOne)
{
    Frame fr;
    std::unique_ptr<TfModelo> icms = fr.abre(u"TfTabCodAjuApuIcms"_s);
    ASSERT_TRUE(icms);
    EXPECT_EQ(icms->windowTitle(), u"Dazuziv Ezirozired - TABELA DE CÓDIGOS AJUSTES DA APURAÇÃO DE ICMS"_s);
    EXPECT_TRUE(icms->findChild<QLabel*>(u"lblObservacao"_s)->text().contains(u"tabela 5.1.1."_s));
    // Text codes: "01" and "1" are two codes.
    for (const char* codigo : {"01", "1"}) {
        clica(*icms, "btnAdicionar");
        digita(*icms, u"TCA_CODIGO"_s, QString::fromLatin1(codigo));
        digita(*icms, u"TCA_DESCRICAO"_s, u"ESTORNO DE DÉBITO"_s);
        fr.dialogs.answer(MsgAnswer::Nao);
        clica(*icms, "btnGravar");
        EXPECT_EQ(fr.dialogs.m_questions.last().text, u"Cadastra mais uma tabela ?"_s);
        EXPECT_EQ(estado(*icms), u"VISUALIZAÇÃO"_s) << fr.dialogs.lastMessage().toStdString();
    }
    EXPECT_EQ(fr.valor(u"SELECT COUNT(*) FROM TC_AJ_APURICMS"_s), u"2"_s);

    std::unique_ptr<TfModelo> caps = fr.abre(u"TfCodAtivProdServicos"_s);
    clica(*caps, "btnAdicionar");
    digita(*caps, u"CAP_CODIGO"_s, u"0108"_s);
    digita(*caps, u"CAP_DESCRICAO"_s, u"MÓVEIS"_s);
    auto* aliquota = qobject_cast<QLineEdit*>(caps->editor(u"CAP_ALIQ"_s));
    aliquota->setFocus();
    aliquota->setText(u"1.5"_s);
    emit aliquota->textEdited(u"1.5"_s);  // as typed: the full stop is the decimal comma
    EXPECT_EQ(aliquota->text(), u"1,5"_s);
    fr.dialogs.answer(MsgAnswer::Sim);  // the next code starts at once
    emit qobject_cast<QLineEdit*>(caps->editor(u"CAP_TERMINO"_s))->returnPressed();
    EXPECT_EQ(estado(*caps), u"INCLUSÃO"_s);
    EXPECT_EQ(fr.valor(u"SELECT CAP_ALIQ FROM CODIGOSATIVIDADES_PROD_SERVICOS WHERE CAP_CODIGO = '0108'"_s), u"1.50"_s);
    // A change asks nothing.
    clica(*caps, "btnDesfazer");
    caps->localizaCodigo(u"0108"_s);
    fr.dialogs.clear();
    clica(*caps, "btnAlterar");
    clica(*caps, "btnGravar");
    EXPECT_TRUE(fr.dialogs.m_questions.isEmpty());
}

TEST(TabelasFiscais, ANatureIsTypedWithItsDefaultsAccountsAndCostCentre)
{
    Frame fr;
    fr.f.list(u"cdsCent"_s, {{u"CEN_CODIGO"_s, FieldType::Integer}, {u"CEN_DESCRICAO"_s, FieldType::String}},
              {{4, u"VENDAS"_s}});
    exec(fr.f.db.attachment(), {u"INSERT INTO CENTROS (CEN_CODIGO, CEN_DESCRICAO, CEN_SITUACAO) VALUES (4, 'VENDAS', 'A')"_s});
    std::unique_ptr<TfModelo> form = fr.abre(u"TfNaturezasFiscais"_s);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), u"Dazuziv Ezirozired - Naturezas Fiscais"_s);
    clica(*form, "btnAdicionar");
    Dataset& ds = form->cds();
    const Typed padroes{{u"NAF_OPERACAO"_s, u"S"_s},   {u"NAF_CALCULAICMS"_s, u"S"_s}, {u"NAF_BAIXAESTOQUE"_s, u"S"_s},
                        {u"NAF_PRECOTRANSF"_s, u"N"_s}, {u"NAF_ITENSSPED"_s, u"S"_s}};
    for (const auto& [campo, valor] : padroes)
        EXPECT_EQ(ds.fieldByName(campo).asString(), valor) << campo.toStdString();

    // An account outside the chart and a cost centre outside the list are refused as typed.
    struct Recusa {
        const char* campo;
        const char* texto;
        const char* mensagem;
    };
    for (const Recusa& r : {Recusa{"PD1_CODIGO", "9.9", "CONTA não cadastrada"},
                            Recusa{"CEN_CODIGO", "7", "CENTRO DE CUSTO não cadastro ou inativo"},
                            Recusa{"ICM_CODIGO", "99", "CST ICMS não cadastrado"}}) {
        SCOPED_TRACE(r.campo);
        fr.dialogs.clear();
        digita(*form, QString::fromLatin1(r.campo), QString::fromLatin1(r.texto));
        clica(*form, "btnGravar");  // leaves the editor first
        EXPECT_TRUE(fr.dialogs.lastMessage().contains(QString::fromUtf8(r.mensagem))) << fr.dialogs.lastMessage().toStdString();
        clica(*form, "btnDesfazer");
        clica(*form, "btnAdicionar");
    }
    digita(*form, u"NAF_CFOP"_s, u"5102"_s);
    digita(*form, u"NAF_CFOPAUX"_s, u"5102"_s);
    digita(*form, u"NAF_DESCRICAO"_s, u"VENDA DE MERCADORIA"_s);
    digita(*form, u"PD1_CODIGO"_s, u"1.1"_s);
    digita(*form, u"PC1_CODIGO"_s, u" "_s);
    digita(*form, u"CEN_CODIGO"_s, u"4"_s);
    clica(*form, "btnGravar");
    ASSERT_EQ(estado(*form), u"VISUALIZAÇÃO"_s) << fr.dialogs.lastMessage().toStdString();
    EXPECT_EQ(fr.valor(u"SELECT PD1_CODIGO || '|' || COALESCE(PC1_CODIGO, 'nulo') || '|' || CEN_CODIGO || '|' || NAF_ITENSSPED "
                       "FROM NATUREZASFISCAIS WHERE NAF_CFOP = 5102"_s),
              u"1.1|nulo|4|S"_s);
    EXPECT_EQ(ds.fieldByName(u"PD1_DESCRICAO"_s).asString(), u"CAIXA"_s);

    // F12 by the identifier, with its own texts; a text that is no number reopens nothing.
    form->localizaCodigo(u"6102"_s);
    EXPECT_EQ(fr.dialogs.lastMessage(), u"CFOP Não Localizado!"_s);
    form->localizaCodigo(u"5102"_s);
    EXPECT_EQ(ds.fieldByName(u"NAF_DESCRICAO"_s).asString(), u"VENDA DE MERCADORIA"_s);
    form->localizaCodigo(u"abc"_s);
    EXPECT_NE(fr.dialogs.lastMessage(), u"CFOP Não Localizado!"_s);
    EXPECT_EQ(ds.fieldByName(u"NAF_CFOP"_s).asInteger(), 5102);

    // The search with an empty text lists every nature.
    auto* texto = form->findChild<QLineEdit*>(u"edtTexto"_s);
    texto->clear();
    clica(*form, "btnPesqText");
    EXPECT_EQ(form->cdsPesquisa().recordCount(), 1);
}

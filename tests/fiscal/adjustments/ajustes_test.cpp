// The adjustment and credit windows: the rows of their common behaviour checked as one table,
// then each window's own rules, on a real database and through their widgets.
#include "data/modules/dma.h"
#include "fiscal/adjustments/ajustesfiscais.h"
#include "fiscal/adjustments/facobertamentos.h"
#include "fiscal/registrosfiscais.h"
#include "people/registrospatrimonio.h"
#include "tests/registers/registersfixture.h"
#include "tests/support/recordingdialogs.h"
#include "ui/datasetgrid.h"
#include "ui/datasetmodel.h"

#include <QDateEdit>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

const QDate kHoje(2026, 3, 15);
const QDate kServidor(2026, 3, 10);

struct Frame {
    Frame() : fiscais(f.con, f.resolver(), f.contexto())
    {
        exec(f.db.attachment(), {u"INSERT INTO TC_AJ_APURIPI (TCA_CODIGO, TCA_DESCRICAO) VALUES (99, 'OUTROS')"_s,
                                 u"INSERT INTO TC_AJ_APURIPI (TCA_CODIGO, TCA_DESCRICAO) VALUES (1, 'ESTORNO')"_s});
        login(u"N"_s);
    }
    void login(const QString& livre)
    {
        LoginSession& s = dma.sessao();
        s.usuario = 1;
        s.loja = 1;
        s.dataServidor = kServidor;
        s.user = {{u"USU_CODIGO"_s, 1}, {u"LOJ_CODIGO"_s, 1}, {u"USU_LIVRE"_s, livre}};
    }
    std::unique_ptr<TfJanelaAjuste> abre(const QString& classe)
    {
        auto w = std::make_unique<TfJanelaAjuste>(janelaAjuste(classe), fiscais, f.con);
        w->setHoje([] { return kHoje; });
        return w;
    }
    QString valor(const QString& sql) { return value(f.db.attachment(), sql); }

    RegistersFixture f;
    RecordingDialogs dialogs;
    Tdma dma;
    RegistrosFiscais fiscais;
};

void digita(TfJanelaAjuste& w, const QString& field, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(w.editor(field));
    ASSERT_TRUE(edit) << field.toStdString();
    edit->setFocus();
    edit->setText(text);
    emit edit->editingFinished();  // leaving the editor writes it
}

QString estado(TfJanelaAjuste& w)
{
    return w.plEstado->text();
}

struct Linha {
    const char* classe;
    const char* tabela;
    const char* inclusao;
    const char* alteracao;
    const char* visualizacao;
    const char* pergunta;
    const char* naoLocalizado;
    QColor cor;
    QDate periodo;
    QList<QPair<QString, QString>> digitados;  // completes the defaults into a valid row
    QList<QPair<QString, QString>> padroes;    // a new row's defaults, as text
};

}  // namespace

TEST(JanelasAjuste, TheirCommonBehaviourRowByRow)
{
    const Linha linhas[] = {
        {"TfAjslApurIPI", "AJ_SL_APURIPI", "INCLUSÃO", "ALTERAÇÃO", "VISUALIZAÇÃO", "Lança mais uma ajuste ?",
         "Número do Ajuste não localizado!!!", QColor(223, 239, 255), kServidor,
         {{u"LOJ_CODIGO"_s, u"1"_s}, {u"AJS_VALOR"_s, u"10,50"_s}},
         {{u"AJS_DATA"_s, u"15/03/2026"_s}, {u"AJS_TIPO"_s, u"C"_s}, {u"OPE_CODIGO"_s, u"A"_s}, {u"TCA_CODIGO"_s, u"99"_s},
          {u"AJS_IND_DOC"_s, u"9"_s}, {u"LOJ_CODIGO"_s, QString()}}},
        {"TfAjslApurPis_Cofins", "AJ_SL_APURPIS_COFINS", "Inclusão", "Alteração", "VISUALIZAÇÃO",
         "Adiciona mais um ajuste ?", "Número do Ajuste não localizado!!!", QColor(186, 220, 220), kHoje,
         {{u"AJS_VL_AJ"_s, u"1,00"_s}},
         {{u"AJS_DATA"_s, u"15/03/2026"_s}, {u"AJS_IND_AJ"_s, u"2"_s}, {u"AJS_COD_AJU"_s, u"5"_s},
          {u"AJS_DESTINO"_s, u"T"_s}, {u"LOJ_CODIGO"_s, u"1"_s}}},
        {"TfControleSaldoCredPisCofins", "CRED_SLD_ANT_PIS_COFINS", "Inclusão", "Alteração", "VISUALIZAÇÃO",
         "Adiciona mais um crédito ?", "Número do Ajuste não localizado!!!", QColor(186, 220, 220), kHoje,
         {{u"CSA_PER_APU_CRED"_s, u"012026"_s}},
         {{u"CSA_DATA"_s, u"15/03/2026"_s}, {u"CSA_ORIG_CRED"_s, u"1"_s}, {u"CSA_COD_CRED"_s, u"101"_s},
          {u"CSA_DESTINO"_s, u"T"_s}, {u"LOJ_CODIGO"_s, u"1"_s}, {u"CSA_TIPO"_s, u"1"_s}}},
    };
    Frame fr;
    for (const Linha& l : linhas) {
        SCOPED_TRACE(l.classe);
        std::unique_ptr<TfJanelaAjuste> w = fr.abre(QString::fromLatin1(l.classe));
        EXPECT_EQ(w->janela().corGrade, l.cor);
        EXPECT_EQ(w->edtDtInicial->date(), l.periodo);
        EXPECT_EQ(w->edtDtFinal->date(), l.periodo);
        EXPECT_FALSE(w->btnGravar->isEnabled());

        w->btnAdicionar->click();
        EXPECT_EQ(estado(*w), QString::fromUtf8(l.inclusao));
        EXPECT_TRUE(w->lEstado());
        EXPECT_FALSE(w->tsPesquisa->isEnabled());
        EXPECT_EQ(w->cds().fieldByName(w->cds().fields().first()->name()).displayText(), QString());  // key shown empty
        for (const auto& [campo, texto] : l.padroes)
            EXPECT_EQ(w->cds().fieldByName(campo).asString(), texto) << campo.toStdString();
        for (const auto& [campo, texto] : l.digitados)
            digita(*w, campo, texto);
        fr.dialogs.answer(MsgAnswer::Nao);
        w->btnGravar->click();
        ASSERT_EQ(estado(*w), QString::fromUtf8(l.visualizacao)) << fr.dialogs.lastMessage().toStdString();
        ASSERT_FALSE(fr.dialogs.m_questions.isEmpty());
        EXPECT_EQ(fr.dialogs.m_questions.last().text, QString::fromUtf8(l.pergunta));
        const QString tabela = QString::fromLatin1(l.tabela);
        EXPECT_EQ(fr.valor(u"SELECT COUNT(*) FROM "_s + tabela), u"1"_s);
        const qint64 numero = w->cds().fields().first()->asLargeInt();
        EXPECT_GT(numero, 0);

        // An alteration asks nothing afterwards.
        fr.dialogs.clear();
        w->btnAlterar->click();
        EXPECT_EQ(estado(*w), QString::fromUtf8(l.alteracao));
        EXPECT_FALSE(w->lEstado());
        w->btnGravar->click();
        EXPECT_TRUE(fr.dialogs.m_questions.isEmpty());

        w->localizaNumero(u"999"_s);
        EXPECT_EQ(fr.dialogs.lastMessage(), QString::fromUtf8(l.naoLocalizado));
        w->localizaNumero(QString::number(numero));
        ASSERT_EQ(w->cds().recordCount(), 1);

        // Não at either question deletes nothing; Sim twice deletes.
        for (int naoNa : {0, 1}) {
            for (int i = 0; i <= naoNa; ++i)
                fr.dialogs.answer(i == naoNa ? MsgAnswer::Nao : MsgAnswer::Sim);
            w->btnExcluir->click();
            EXPECT_EQ(fr.valor(u"SELECT COUNT(*) FROM "_s + tabela), u"1"_s);
        }
        w->btnExcluir->click();
        EXPECT_EQ(fr.valor(u"SELECT COUNT(*) FROM "_s + tabela), u"0"_s);
    }
}

TEST(JanelasAjuste, SimAfterSavingAnInclusionStartsTheNextOne)
{
    Frame fr;
    std::unique_ptr<TfJanelaAjuste> w = fr.abre(u"TfAjslApurPis_Cofins"_s);
    w->btnAdicionar->click();
    fr.dialogs.answer(MsgAnswer::Sim);
    w->btnGravar->click();
    EXPECT_EQ(estado(*w), u"Inclusão"_s);
    EXPECT_EQ(w->cds().fieldByName(u"AJS_COD_AJU"_s).asInteger(), 5);
    w->btnDesfazer->click();
    EXPECT_EQ(estado(*w), u"VISUALIZAÇÃ0"_s);  // the window's own spelling after Desfazer
    EXPECT_EQ(fr.valor(u"SELECT COUNT(*) FROM AJ_SL_APURPIS_COFINS"_s), u"1"_s);
}

TEST(JanelasAjuste, F12TakesOnlyNumbersInTheStrictWindows)
{
    Frame fr;
    std::unique_ptr<TfJanelaAjuste> ipi = fr.abre(u"TfAjslApurIPI"_s);
    ipi->localizaNumero(u"abc"_s);
    EXPECT_NE(fr.dialogs.lastMessage(), u"Número do Ajuste não localizado!!!"_s);  // refused as no number
    EXPECT_TRUE(fr.dialogs.lastMessage().contains(u"abc"_s));
    std::unique_ptr<TfJanelaAjuste> pis = fr.abre(u"TfAjslApurPis_Cofins"_s);
    pis->localizaNumero(u"abc"_s);  // taken as 0
    EXPECT_EQ(fr.dialogs.lastMessage(), u"Número do Ajuste não localizado!!!"_s);
}

TEST(JanelasAjuste, TheIpiDefaultsStopAtAMissingCode99)
{
    Frame fr;
    exec(fr.f.db.attachment(), {u"DELETE FROM TC_AJ_APURIPI WHERE TCA_CODIGO = 99"_s});
    std::unique_ptr<TfJanelaAjuste> w = fr.abre(u"TfAjslApurIPI"_s);
    w->btnAdicionar->click();
    EXPECT_EQ(fr.dialogs.lastMessage(), u"Tabela de Códigos não cadastrada"_s);
    EXPECT_EQ(w->cds().fieldByName(u"OPE_CODIGO"_s).asString(), u"A"_s);
    EXPECT_TRUE(w->cds().fieldByName(u"AJS_IND_DOC"_s).isNull());
    digita(*w, u"TCA_CODIGO"_s, u"1"_s);
    EXPECT_EQ(w->cds().fieldByName(u"TCA_DESCRICAO"_s).asString(), u"ESTORNO"_s);
}

TEST(JanelasAjuste, TheSearchKeepsABoundUserToTheLoginStore)
{
    Frame fr;
    exec(fr.f.db.attachment(),
         {u"INSERT INTO AJ_SL_APURPIS_COFINS (AJS_NUMERO, AJS_DATA, LOJ_CODIGO, AJS_IND_AJ, AJS_COD_AJU, AJS_DESTINO, "
          "AJS_DESCR_AJ) VALUES (1, '2026-03-15', 1, '1', 1, 'P', 'DA MATRIZ')"_s,
          u"INSERT INTO AJ_SL_APURPIS_COFINS (AJS_NUMERO, AJS_DATA, LOJ_CODIGO, AJS_IND_AJ, AJS_COD_AJU, AJS_DESTINO, "
          "AJS_DESCR_AJ) VALUES (2, '2026-03-15', 2, '1', 1, 'P', 'DA FILIAL')"_s,
          u"INSERT INTO AJ_SL_APURPIS_COFINS (AJS_NUMERO, AJS_DATA, LOJ_CODIGO, AJS_IND_AJ, AJS_COD_AJU, AJS_DESTINO, "
          "AJS_DESCR_AJ) VALUES (3, '2026-04-01', 2, '1', 1, 'P', 'FORA DO PERÍODO')"_s});
    struct Caso {
        const char* livre;
        const char* loja;
        int linhas;
    };
    for (const Caso& c : {Caso{"N", "2", 1}, Caso{"", "2", 1}, Caso{"S", "2", 1}, Caso{"S", "", 2}}) {
        SCOPED_TRACE(std::string(c.livre) + "/" + c.loja);
        fr.login(QString::fromLatin1(c.livre));
        std::unique_ptr<TfJanelaAjuste> w = fr.abre(u"TfAjslApurPis_Cofins"_s);
        w->edtLoja->setText(QString::fromLatin1(c.loja));
        w->btnConsultar->click();
        ASSERT_EQ(w->cdsPesquisa().recordCount(), c.linhas);
        const QString esperado = QString::fromLatin1(c.livre) == u"S"_s && c.loja == std::string("2") ? u"DA FILIAL"_s
                                                                                                     : u"DA MATRIZ"_s;
        EXPECT_EQ(w->cdsPesquisa().fieldByName(u"AJS_DESCR_AJ"_s).asString(), esperado);
    }
    std::unique_ptr<TfJanelaAjuste> w = fr.abre(u"TfAjslApurPis_Cofins"_s);
    w->edtDtInicial->setDate(QDate(2027, 1, 1));
    w->edtDtFinal->setDate(QDate(2027, 1, 31));
    w->btnConsultar->click();
    EXPECT_EQ(fr.dialogs.lastMessage(), u"Busca sem resultado!!!"_s);

    // A result row opens its adjustment on the detail tab.
    w->edtDtInicial->setDate(kHoje);
    w->edtDtFinal->setDate(kHoje);
    w->btnConsultar->click();
    w->carregaResultado();
    EXPECT_EQ(w->cds().fieldByName(u"AJS_NUMERO"_s).asInteger(), 1);
    EXPECT_EQ(w->PageControl1->currentWidget(), w->tsDetalhe);

    w->edtLoja->setText(u"7"_s);
    w->edtLojaEnter();
    EXPECT_EQ(fr.dialogs.lastMessage(), u"LOJA não cadastrada!!!"_s);
    EXPECT_TRUE(w->edtLoja->text().isEmpty());
    w->edtLoja->setText(u"2"_s);
    w->edtLojaEnter();
    EXPECT_EQ(w->edtNomeLoja->text(), u"FILIAL"_s);
}

TEST(JanelasAjuste, ARefusedSaveKeepsWhatWasTyped)
{
    Frame fr;
    std::unique_ptr<TfJanelaAjuste> w = fr.abre(u"TfControleSaldoCredPisCofins"_s);
    w->btnAdicionar->click();
    // The period is required; without it the database refuses and the row stays in editing.
    digita(*w, u"CSA_VL_CRED_APU"_s, u"250,00"_s);
    w->btnGravar->click();
    EXPECT_EQ(estado(*w), u"Inclusão"_s);
    EXPECT_EQ(fr.valor(u"SELECT COUNT(*) FROM CRED_SLD_ANT_PIS_COFINS"_s), u"0"_s);
    EXPECT_EQ(w->cds().fieldByName(u"CSA_VL_CRED_APU"_s).displayText(), u"250,00"_s);
}

TEST(JanelasAjuste, ThePresumedCreditFollowsTheOpeningStockAtTheStoresRates)
{
    Frame fr;
    fr.f.list(u"cdsLoja"_s, {{u"LOJ_CODIGO"_s, FieldType::Integer}, {u"LOJ_NOMEABR"_s, FieldType::String},
                              {u"LOJ_PIS"_s, FieldType::Numeric}, {u"LOJ_COFINS"_s, FieldType::Numeric}},
              {{1, u"MATRIZ"_s, QVariant::fromValue(Currency::fromScaled(165, 2)), QVariant::fromValue(Currency::fromScaled(76, 1))},
               {2, u"FILIAL"_s, QVariant(), QVariant()}});
    fr.f.list(u"cdsCpis"_s, {{u"PIS_CODIGO"_s, FieldType::Integer}}, {{50}});
    fr.f.list(u"cdsCcof"_s, {{u"COF_CODIGO"_s, FieldType::Integer}}, {{50}});
    std::unique_ptr<TfJanelaAjuste> w = fr.abre(u"TfCredPresumidoEstoqueAbertura"_s);
    w->btnAdicionar->click();
    Dataset& ds = w->cds();
    // A new entry: zeros, no stock total, both CST 50 and the user's store.
    EXPECT_TRUE(ds.fieldByName(u"CSE_VL_TOT_EST"_s).isNull());
    for (const char16_t* campo : {u"CSE_VL_BC_EST", u"CSE_VL_BC_MEN_EST", u"CSE_VL_CRED_PIS", u"CSE_VL_CRED_COFINS"})
        EXPECT_EQ(ds.fieldByName(QString::fromUtf16(campo)).asCurrency(), Currency()) << QString::fromUtf16(campo).toStdString();
    EXPECT_EQ(ds.fieldByName(u"PIS_CODIGO"_s).asInteger(), 50);
    EXPECT_EQ(ds.fieldByName(u"LOJ_CODIGO"_s).asInteger(), 1);

    ds.fieldByName(u"CSE_VL_TOT_EST"_s).setAsString(u"120.000,00"_s);
    ds.fieldByName(u"CSE_EST_IMP"_s).setAsString(u"24.000,00"_s);
    EXPECT_EQ(ds.fieldByName(u"CSE_VL_BC_EST"_s).asCurrency(), Currency(96000));
    EXPECT_EQ(ds.fieldByName(u"CSE_VL_BC_MEN_EST"_s).asCurrency(), Currency(8000));
    EXPECT_EQ(ds.fieldByName(u"CSE_VL_CRED_PIS"_s).asCurrency(), Currency(132));
    EXPECT_EQ(ds.fieldByName(u"CSE_VL_CRED_COFINS"_s).asCurrency(), Currency(608));

    // The monthly base typed by hand leaves the credits alone; a store without rates gives 0.
    ds.fieldByName(u"CSE_VL_BC_MEN_EST"_s).setAsString(u"1,00"_s);
    EXPECT_EQ(ds.fieldByName(u"CSE_VL_CRED_PIS"_s).asCurrency(), Currency(132));
    ds.fieldByName(u"LOJ_CODIGO"_s).setValue(2);
    ds.fieldByName(u"CSE_EST_IMP"_s).setAsString(u"0"_s);
    EXPECT_EQ(ds.fieldByName(u"CSE_VL_CRED_PIS"_s).asCurrency(), Currency());
    fr.dialogs.answer(MsgAnswer::Nao);
    w->btnGravar->click();
    EXPECT_EQ(fr.valor(u"SELECT CSE_VL_BC_MEN_EST FROM CRED_SOBRE_EST_ABERTURA"_s), u"10000.00"_s);
}

namespace {

// The ICMS window's world: an adjustment code, a product, the store list with its states and
// the species list with their models in the fiscal file.
struct FrameIcms : Frame {
    FrameIcms()
    {
        exec(f.db.attachment(), {u"INSERT INTO TC_AJ_APURICMS (TCA_CODIGO, TCA_DESCRICAO) VALUES ('CE020001', 'CRÉDITO')"_s,
                                 u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO) VALUES ('P1', 'CADEIRA')"_s});
        f.list(u"cdsLoja"_s, {{u"LOJ_CODIGO"_s, FieldType::Integer}, {u"LOJ_NOMEABR"_s, FieldType::String},
                              {u"LOJ_UF"_s, FieldType::String}},
               {{1, u"MATRIZ"_s, u"CE"_s}, {2, u"FILIAL"_s, u"PI"_s}});
        f.list(u"cdsEspe"_s, {{u"ESP_CODIGO"_s, FieldType::String}, {u"ESP_IDSPED"_s, FieldType::String}},
               {{u"1"_s, u"01"_s}, {u"2"_s, u"55"_s}, {u"9"_s, u"65"_s}});
    }
};

// An adjustment saved with Não to the documents question.
std::unique_ptr<TfJanelaAjuste> comAjuste(FrameIcms& fr)
{
    std::unique_ptr<TfJanelaAjuste> w = fr.abre(u"TfAjslApuricms"_s);
    w->btnAdicionar->click();
    digita(*w, u"TCA_CODIGO"_s, u"CE020001"_s);
    digita(*w, u"AJS_VALOR"_s, u"100,00"_s);
    fr.dialogs.answer(MsgAnswer::Nao);
    w->btnGravar->click();
    return w;
}

void digitaDoc(PaginaDetalhe& p, const QString& field, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(p.editor(field));
    ASSERT_TRUE(edit) << field.toStdString();
    edit->setText(text);
    emit edit->editingFinished();
}

}  // namespace

TEST(JanelasAjuste, AnIcmsAdjustmentTakesTheCurrentStoreAndLeadsToItsDocuments)
{
    FrameIcms fr;
    fr.f.listNamed(u"cdsLoja"_s).last();  // the shared list stands on the branch
    std::unique_ptr<TfJanelaAjuste> w = fr.abre(u"TfAjslApuricms"_s);
    EXPECT_EQ(w->edtDtInicial->date(), kServidor);
    EXPECT_EQ(w->janela().corGrade, QColor(223, 239, 255));
    w->btnAdicionar->click();
    Dataset& ds = w->cds();
    const QList<QPair<QString, QString>> padroes{{u"AJS_DATA"_s, u"15/03/2026"_s}, {u"LOJ_CODIGO"_s, u"2"_s},
                                                 {u"AJS_UF"_s, u"PI"_s},           {u"AJS_TIPO"_s, u"C"_s},
                                                 {u"OPE_CODIGO"_s, u"A"_s},        {u"AJS_APURACAO"_s, u"1"_s}};
    for (const auto& [campo, texto] : padroes)
        EXPECT_EQ(ds.fieldByName(campo).asString(), texto) << campo.toStdString();
    EXPECT_FALSE(w->paginaDetalhe()->isEnabled());  // the documents wait for the adjustment

    // Required fields are named before anything is posted; a code outside the table is refused.
    w->btnGravar->click();
    EXPECT_EQ(estado(*w), u"Inclusão"_s);
    EXPECT_EQ(fr.valor(u"SELECT COUNT(*) FROM AJ_SL_APURICMS"_s), u"0"_s);
    digita(*w, u"TCA_CODIGO"_s, u"XX999999"_s);
    EXPECT_EQ(fr.dialogs.lastMessage(), u"Tabela de Códigos não cadastrada"_s);
    digita(*w, u"TCA_CODIGO"_s, u"CE020001"_s);
    EXPECT_EQ(ds.fieldByName(u"TCA_DESCRICAO"_s).asString(), u"CRÉDITO"_s);
    digita(*w, u"AJS_VALOR"_s, u"100,00"_s);

    // Sim to the question goes straight into the first document.
    fr.dialogs.answer(MsgAnswer::Sim);
    w->btnGravar->click();
    EXPECT_EQ(fr.dialogs.m_questions.last().text, u"Lança os Documentos agora ?"_s);
    PaginaDetalhe& docs = *w->paginaDetalhe();
    ASSERT_TRUE(docs.editando());
    EXPECT_EQ(w->PageControl1->currentWidget(), &docs);
    EXPECT_EQ(estado(*w), u"Inclusão"_s);
    EXPECT_FALSE(w->tsDetalhe->isEnabled());
    EXPECT_FALSE(w->tsPesquisa->isEnabled());
    EXPECT_FALSE(w->btnAdicionar->isEnabled());
    Dataset& doc = docs.cds();
    EXPECT_EQ(doc.fieldByName(u"IDF_ESPECIE"_s).asString(), u"2"_s);
    EXPECT_EQ(doc.fieldByName(u"IDF_SERIE"_s).asString(), u"1"_s);
    EXPECT_EQ(doc.fieldByName(u"AJS_NUMERO"_s).asInteger(), ds.fieldByName(u"AJS_NUMERO"_s).asInteger());

    digitaDoc(docs, u"CLI_CODIGO"_s, u"1"_s);
    digitaDoc(docs, u"PRO_CODIGO"_s, u"P1"_s);
    EXPECT_EQ(doc.fieldByName(u"PRO_DESCRICAO"_s).asString(), u"CADEIRA"_s);
    // The key gives series, number and species: model 55, series 001, number 000000815.
    digitaDoc(docs, u"IDF_CHAVE"_s, u"23260312345678000190550010000008151000008150"_s);
    EXPECT_EQ(doc.fieldByName(u"IDF_SERIE"_s).asString(), u"1"_s);
    EXPECT_EQ(doc.fieldByName(u"IDF_NUMDOC"_s).asInteger(), 815);
    EXPECT_EQ(doc.fieldByName(u"IDF_ESPECIE"_s).asString(), u"2"_s);
    doc.fieldByName(u"IDF_DTDOC"_s).setValue(kHoje);

    // A value of zero is refused aloud and the document stays in editing.
    digitaDoc(docs, u"IDF_VALOR"_s, u"0"_s);
    docs.btnGravarClick();
    EXPECT_EQ(fr.dialogs.lastMessage(), u"Valor Inválido!"_s);
    EXPECT_TRUE(docs.editando());
    digitaDoc(docs, u"IDF_VALOR"_s, u"40,00"_s);
    fr.dialogs.answer(MsgAnswer::Nao);
    docs.btnGravarClick();
    ASSERT_FALSE(docs.editando()) << fr.dialogs.lastMessage().toStdString();
    EXPECT_EQ(fr.dialogs.m_questions.last().text, u"Lança mais um documento ?"_s);
    EXPECT_EQ(estado(*w), u"Visualização"_s);
    EXPECT_TRUE(w->btnAdicionar->isEnabled());
    EXPECT_EQ(fr.valor(u"SELECT IDF_NUMDOC || '/' || IDF_SERIE || '/' || IDF_ESPECIE FROM AJ_SL_APURICMSIDENTIFDOCFISCAL"_s),
              u"815/1/2"_s);
}

TEST(JanelasAjuste, AnIcmsKeySplitsByPosition)
{
    struct Caso {
        const char* chave;
        bool valida;
        const char* modelo;
        const char* serie;
        qint64 numero;
    };
    const Caso casos[] = {
        {"23260312345678000190550010000008151000008150", true, "55", "1", 815},
        {"23260312345678000190650990123456781000008150", true, "65", "99", 12345678},
        {"2326031234567800019055001000000815100000815", false, "", "", 0},    // 43 digits
        {"2326031234567800019055001000000815100000815X", false, "", "", 0},   // a letter
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        const ChaveDocumento d = divideChaveDocumento(QString::fromLatin1(c.chave));
        EXPECT_EQ(d.valida, c.valida);
        EXPECT_EQ(d.modelo, QString::fromLatin1(c.modelo));
        EXPECT_EQ(d.serie, QString::fromLatin1(c.serie));
        EXPECT_EQ(d.numero, c.numero);
    }
}

TEST(JanelasAjuste, AnIcmsDocumentKeepsItsSpeciesForAnUnknownModelAndGoesWithItsAdjustment)
{
    FrameIcms fr;
    std::unique_ptr<TfJanelaAjuste> w = comAjuste(fr);
    const int ajuste = w->cds().fieldByName(u"AJS_NUMERO"_s).asInteger();
    ASSERT_GT(ajuste, 0);
    PaginaDetalhe& docs = *w->paginaDetalhe();
    for (const char* chave : {"23260312345678000190570010000000011000000010", "23260312345678000190550010000000021000000020"}) {
        docs.btnAdicionarClick();
        ASSERT_TRUE(docs.editando());
        Dataset& doc = docs.cds();
        doc.fieldByName(u"IDF_ESPECIE"_s).setValue(u"9"_s);
        digitaDoc(docs, u"CLI_CODIGO"_s, u"1"_s);
        digitaDoc(docs, u"PRO_CODIGO"_s, u"P1"_s);
        digitaDoc(docs, u"IDF_CHAVE"_s, QString::fromLatin1(chave));
        doc.fieldByName(u"IDF_DTDOC"_s).setValue(kHoje);
        digitaDoc(docs, u"IDF_VALOR"_s, u"1,00"_s);
        fr.dialogs.answer(MsgAnswer::Nao);
        docs.btnGravarClick();
        ASSERT_FALSE(docs.editando()) << fr.dialogs.lastMessage().toStdString();
    }
    // Model 57 is no species of the list: the species stays as it was.
    EXPECT_EQ(fr.valor(u"SELECT LIST(IDF_ESPECIE, ',') FROM (SELECT IDF_ESPECIE FROM AJ_SL_APURICMSIDENTIFDOCFISCAL "
                       "ORDER BY IDF_NUMDOC)"_s),
              u"9,2"_s);

    // A document whose product left the register is no longer shown under its adjustment.
    exec(fr.f.db.attachment(), {u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO) VALUES ('P2', 'MESA')"_s,
                                u"UPDATE AJ_SL_APURICMSIDENTIFDOCFISCAL SET PRO_CODIGO = 'P2' WHERE IDF_NUMDOC = 2"_s,
                                u"DELETE FROM PRODUTOS WHERE PRO_CODIGO = 'P2'"_s});
    w->localizaNumero(QString::number(ajuste));
    EXPECT_EQ(docs.cds().recordCount(), 1);

    // Deleting the adjustment deletes its documents.
    fr.dialogs.answer(MsgAnswer::Sim);
    fr.dialogs.answer(MsgAnswer::Sim);
    w->btnExcluir->click();
    EXPECT_EQ(fr.valor(u"SELECT COUNT(*) FROM AJ_SL_APURICMS"_s), u"0"_s);
    EXPECT_EQ(fr.valor(u"SELECT COUNT(*) FROM AJ_SL_APURICMSIDENTIFDOCFISCAL"_s), u"0"_s);
}

namespace {

// The covering's world: assets, the situations and a covering register of the assets module.
struct FrameCobertura : Frame {
    FrameCobertura() : patrimonio(f.con, f.resolver(), f.contexto())
    {
        exec(f.db.attachment(),
             {u"INSERT INTO BENSPATRIMONIAIS (BEM_NUMERO, BEM_DESCRICAO, BEM_TIPO, BEM_ESPECIFICACAO, BEM_VALOR) "
              "VALUES (1, 'EMPILHADEIRA', 'MÁQUINAS', 'ELÉTRICA 2T', 1500.50)"_s,
              u"INSERT INTO SITUACAO (SIT_CODIGO, SIT_DESCRICAO) VALUES (1, 'PENDENTE')"_s,
              u"INSERT INTO SITUACAO (SIT_CODIGO, SIT_DESCRICAO) VALUES (2, 'BAIXADA')"_s,
              u"INSERT INTO SITUACAO (SIT_CODIGO, SIT_DESCRICAO) VALUES (3, 'CANCELADA')"_s});
    }
    std::unique_ptr<TfAcobertamentos> abreCobertura()
    {
        std::unique_ptr<TfAcobertamentos> w(
            static_cast<TfAcobertamentos*>(criaJanelaAjuste(u"TfAcobertamentos"_s, patrimonio, f.con)));
        w->setHoje([] { return kHoje; });
        return w;
    }
    RegistrosPatrimonio patrimonio;
};

}  // namespace

TEST(JanelasAjuste, ACoveringIsSavedWithItsAssetsAndAlwaysOffersItems)
{
    FrameCobertura fr;
    std::unique_ptr<TfAcobertamentos> w = fr.abreCobertura();
    EXPECT_FALSE(w->btnExcluir->isVisible() || w->btnExcluir->isVisibleTo(w.get()));  // no deleting a covering
    EXPECT_EQ(estado(*w), u"Cabeçalho"_s);
    w->btnAdicionar->click();
    Dataset& ds = w->cds();
    const QList<QPair<QString, QString>> padroes{{u"SIT_CODIGO"_s, u"1"_s},   {u"LOJ_CODIGO"_s, u"1"_s},
                                                 {u"ACO_DATA"_s, u"15/03/2026"_s}, {u"ACO_ESPECIE"_s, u"2"_s},
                                                 {u"ACO_IND_EMIT"_s, u"1"_s}, {u"ACO_SERIE"_s, u"1"_s}};
    for (const auto& [campo, texto] : padroes)
        EXPECT_EQ(ds.fieldByName(campo).asString(), texto) << campo.toStdString();
    digita(*w, u"CRE_CODIGO"_s, u"99"_s);
    EXPECT_EQ(fr.dialogs.lastMessage(), u"FORNECEDOR não cadastrado"_s);
    digita(*w, u"CRE_CODIGO"_s, u"1"_s);
    EXPECT_EQ(ds.fieldByName(u"CRE_NOME"_s).asString(), u"FORNECEDOR ATIVO"_s);
    digita(*w, u"ACO_NUM_DOC"_s, u"123"_s);
    ds.fieldByName(u"ACO_DT_DOC"_s).setValue(kHoje);

    // Sim to the question goes into the first item.
    fr.dialogs.answer(MsgAnswer::Sim);
    w->btnGravar->click();
    EXPECT_EQ(fr.dialogs.m_questions.last().text, u"Lança mais itens agora ? "_s);
    PaginaDetalhe& itens = *w->paginaDetalhe();
    ASSERT_TRUE(itens.editando()) << fr.dialogs.lastMessage().toStdString();
    EXPECT_EQ(w->PageControl1->currentWidget(), &itens);
    Dataset& item = itens.cds();
    EXPECT_EQ(item.fieldByName(u"IAC_QTDE"_s).asFloat(), 1.0);
    digitaDoc(itens, u"BEM_NUMERO"_s, u"7"_s);
    EXPECT_EQ(fr.dialogs.lastMessage(), u"BEM não cadastrado"_s);
    digitaDoc(itens, u"BEM_NUMERO"_s, u"1"_s);
    EXPECT_EQ(item.fieldByName(u"BEM_TIPO"_s).asString(), u"MÁQUINAS"_s);
    EXPECT_EQ(item.fieldByName(u"IAC_PRECO"_s).displayText(), u"1.500,50"_s);
    EXPECT_EQ(item.fieldByName(u"IAC_TOTAL"_s).displayText(), u"1.500,50"_s);
    digitaDoc(itens, u"IAC_QTDE"_s, u"2"_s);
    EXPECT_EQ(item.fieldByName(u"IAC_TOTAL"_s).displayText(), u"3.001,00"_s);

    // Sim to "Adiciona mais itens ?" starts another item of the same covering.
    fr.dialogs.answer(MsgAnswer::Sim);
    itens.btnGravarClick();
    EXPECT_EQ(fr.dialogs.m_questions.last().text, u"Adiciona mais itens ?"_s);
    EXPECT_TRUE(itens.editando());
    itens.btnDesfazerClick();
    EXPECT_EQ(fr.valor(u"SELECT IAC_TOTAL FROM ITENSACO"_s), u"3001.00"_s);

    // An alteration saved asks again.
    fr.dialogs.clear();
    w->btnAlterar->click();
    fr.dialogs.answer(MsgAnswer::Nao);
    w->btnGravar->click();
    ASSERT_FALSE(fr.dialogs.m_questions.isEmpty());
    EXPECT_EQ(fr.dialogs.m_questions.last().text, u"Lança mais itens agora ? "_s);

    // Deleting an item asks once and says so.
    fr.dialogs.answer(MsgAnswer::Sim);
    itens.btnExcluirClick();
    EXPECT_EQ(fr.dialogs.m_questions.last().text, u"Exclui Item?"_s);
    EXPECT_EQ(fr.dialogs.lastMessage(), u"Item excluído com sucesso!!!"_s);
    EXPECT_EQ(fr.valor(u"SELECT COUNT(*) FROM ITENSACO"_s), u"0"_s);
}

TEST(JanelasAjuste, ACoveringIsSettledThenCancelledAndNeverBack)
{
    FrameCobertura fr;
    exec(fr.f.db.attachment(), {u"INSERT INTO ACOBERTAMENTOS (ACO_NUMERO, ACO_DATA, SIT_CODIGO, LOJ_CODIGO, CRE_CODIGO, "
                                "ACO_NUM_DOC, ACO_IND_EMIT, ACO_DT_DOC, ACO_ESPECIE) "
                                "VALUES (5, '2026-03-15', 1, 1, 1, '10', '1', '2026-03-15', '2')"_s});
    std::unique_ptr<TfAcobertamentos> w = fr.abreCobertura();
    w->localizaNumero(u"abc"_s);  // no number: 0, none found
    EXPECT_EQ(fr.dialogs.lastMessage(), u"NÚMERO Não Localizado!!!"_s);
    w->localizaNumero(u"5"_s);
    const auto situacao = [&] { return fr.valor(u"SELECT SIT_CODIGO FROM ACOBERTAMENTOS"_s); };

    w->cancela();
    EXPECT_EQ(fr.dialogs.lastMessage(), u"DOCUMENTO está pendente."_s);
    fr.dialogs.answer(MsgAnswer::Nao);
    w->baixa();
    EXPECT_EQ(situacao(), u"1"_s);
    fr.dialogs.answer(MsgAnswer::Sim);
    w->baixa();
    EXPECT_EQ(fr.dialogs.lastMessage(), u"ACOBERTAMENTO baixado com sucesso!!!"_s);
    EXPECT_EQ(situacao(), u"2"_s);
    w->baixa();
    EXPECT_EQ(fr.dialogs.lastMessage(), u"DOCUMENTO está baixado."_s);
    fr.dialogs.answer(MsgAnswer::Sim);
    w->cancela();
    EXPECT_EQ(fr.dialogs.lastMessage(), u"ACOBERTAMENTO Cancelado com sucesso!!!"_s);
    EXPECT_EQ(situacao(), u"3"_s);
    for (auto acao : {&TfAcobertamentos::baixa, &TfAcobertamentos::cancela}) {
        ((*w).*acao)();
        EXPECT_EQ(fr.dialogs.lastMessage(), u"DOCUMENTO está cancelado."_s);
    }
    EXPECT_EQ(situacao(), u"3"_s);
}

TEST(JanelasAjuste, TheCoveringSearchNeedsASupplierAndColoursBySituation)
{
    FrameCobertura fr;
    exec(fr.f.db.attachment(),
         {u"INSERT INTO ACOBERTAMENTOS (ACO_NUMERO, ACO_DATA, SIT_CODIGO, LOJ_CODIGO, CRE_CODIGO, ACO_NUM_DOC, "
          "ACO_IND_EMIT, ACO_DT_DOC, ACO_ESPECIE) VALUES (1, '2026-03-15', 1, 1, 1, '10', '1', '2026-03-15', '2')"_s,
          u"INSERT INTO ACOBERTAMENTOS (ACO_NUMERO, ACO_DATA, SIT_CODIGO, LOJ_CODIGO, CRE_CODIGO, ACO_NUM_DOC, "
          "ACO_IND_EMIT, ACO_DT_DOC, ACO_ESPECIE) VALUES (2, '2026-03-15', 3, 2, 2, '11', '1', '2026-03-15', '2')"_s,
          // A sale: a customer and no supplier, never listed.
          u"INSERT INTO ACOBERTAMENTOS (ACO_NUMERO, ACO_DATA, SIT_CODIGO, LOJ_CODIGO, CLI_CODIGO, ACO_NUM_DOC, "
          "ACO_IND_EMIT, ACO_DT_DOC, ACO_ESPECIE) VALUES (3, '2026-03-15', 1, 1, 1, '12', '0', '2026-03-15', '2')"_s});
    std::unique_ptr<TfAcobertamentos> w = fr.abreCobertura();
    w->btnConsultar->click();
    Dataset& p = w->cdsPesquisa();
    ASSERT_EQ(p.recordCount(), 2);
    const DatasetModel& m = w->dbgPesquisa->model();
    const auto linhaDe = [&](int numero) {
        for (int r = 0; r < m.rowCount(); ++r) {
            if (p.valueAt(r, p.fieldByName(u"ACO_NUMERO"_s).index()).toInt() == numero)
                return r;
        }
        return -1;
    };
    const QModelIndex pendente = m.index(linhaDe(1), 0);
    const QModelIndex cancelada = m.index(linhaDe(2), 0);
    EXPECT_EQ(m.data(pendente, Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkGreen));
    EXPECT_TRUE(m.data(pendente, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(m.data(cancelada, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));

    // The supplier typed narrows the rows; an unknown one is refused and cleared.
    w->edtLoja->setText(u"2"_s);
    emit w->edtLoja->returnPressed();
    EXPECT_EQ(w->edtNomeLoja->text(), u"FORNECEDOR PARADO"_s);
    w->btnConsultar->click();
    EXPECT_EQ(p.recordCount(), 1);
    w->edtLoja->setText(u"77"_s);
    emit w->edtLoja->returnPressed();
    EXPECT_EQ(fr.dialogs.lastMessage(), u"FORNECEDOR não cadastrado!!!"_s);
    EXPECT_TRUE(w->edtLoja->text().isEmpty());
    w->edtDtInicial->setDate(QDate(2027, 1, 1));
    w->edtDtFinal->setDate(QDate(2027, 1, 1));
    w->btnConsultar->click();
    EXPECT_EQ(fr.dialogs.lastMessage(), u"Nenhum registro a ser listado!!!"_s);
}

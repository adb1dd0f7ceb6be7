#include "core/inifile.h"
#include "data/dataset/dataset.h"
#include "data/dataset/datasethelpers.h"
#include "labels/dmetq.h"
#include "labels/escolhasetiqueta.h"
#include "labels/labeldatasets.h"
#include "tests/labels/labelfixture.h"
#include "tests/registers/registersfixture.h"
#include "tests/support/printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Etiquetas, ANewPrinterIsNumberedOnSavingAndShowsItsStore)
{
    RegistersFixture f;
    Tdmetq dm(f.con, f.resolver(), f.contexto());
    Register& reg = dm.registros().registro(u"Etiq"_s);
    reg.openOn(QVariant());
    Dataset& etiq = dm.cdsEtiq();
    etiq.append();
    const QList<QPair<QString, QVariant>> typed{
        {u"ETQ_IMPRESSORA"_s, u"ARGOX OS-214 PLUS"_s}, {u"ETQ_MODELO"_s, u"PPLA"_s},
        {u"ETQ_PORTA"_s, u"/dev/usb/lp0"_s},          {u"ETQ_PLANO"_s, u"10 VEZES SEM JUROS"_s},
        {u"ETQ_FORMA"_s, u"CARTÃO"_s},                {u"ETQ_CBARRA"_s, u"S"_s},
        {u"LOJ_CODIGO"_s, 2}};
    for (const auto& [field, value] : typed)
        etiq.fieldByName(field).setValue(value);
    etiq.post();
    ASSERT_EQ(etiq.applyUpdates(0), 0);
    const qint64 codigo = etiq.fieldByName(u"ETQ_CODIGO"_s).asLargeInt();
    EXPECT_EQ(codigo, 101);   // the generators of the fixture restart at 100

    reg.openOn(codigo);
    ASSERT_EQ(etiq.recordCount(), 1);
    for (const auto& [field, value] : typed)
        EXPECT_EQ(etiq.fieldByName(field).asString(), value.toString()) << field.toStdString();
    EXPECT_EQ(etiq.fieldByName(u"LOJ_NOMEABR"_s).asString(), u"FILIAL"_s);
}

TEST(Etiquetas, TheLabelDatasetsOpenWithTheirDeclaredFields)
{
    struct Sample { const char* field; FieldType type; int size; };
    struct Case { const char* dataset; int fields; QList<Sample> samples; QStringList absent; };
    const Case cases[] = {
        {"cdsEtiqProd", 47,
         {{"PRO_DESCRICAO", FieldType::String, 300}, {"PRO_QTDE", FieldType::Integer, 0},
          {"PRO_PRECO5", FieldType::Numeric, 0}, {"PRO_QTDEPARC", FieldType::Integer, 0},
          {"PRO_QTDEPARC5", FieldType::Integer, 0}, {"PRO_DTULTCOMPRA", FieldType::Date, 0},
          {"COM_DATABAIXA", FieldType::String, 12}},
         {u"PRO_QTDEPARC1"_s, u"PRO_PRECO"_s}},
        {"cdsEtiqClie", 17,
         {{"CLI_NOME", FieldType::String, 75}, {"CLI_QTDE", FieldType::Numeric, 0}, {"VEN_VOL", FieldType::Integer, 0},
          {"VEN_DATA", FieldType::Date, 0}, {"CLI_DATANASC", FieldType::String, 10}},
         {}},
        {"cdsEtiq01", 8, {{"CLI_CODIGO", FieldType::Integer, 0}, {"CLI_PONTOREF", FieldType::String, 100}}, {}},
        {"cdsEtiq02", 21,
         {{"PRO_CODIGO", FieldType::String, 14}, {"PRO_CODIGO5", FieldType::String, 14},
          {"PRO_DESCRICAO3", FieldType::String, 60}, {"PRO_PRCAVISTA5", FieldType::Numeric, 0},
          {"PRO_VRPARCELA", FieldType::Numeric, 0}},
         {u"PRO_CODIGO1"_s}},
        {"cdsEtiq03", 36,
         {{"CLI_NOME_3", FieldType::String, 60}, {"DIAMES_1", FieldType::String, 5},
          {"VEN_NUMERO_2", FieldType::Integer, 0}, {"VEN_DATA_1", FieldType::Date, 0}},
         {u"VEN_NUMERO_3"_s, u"CLI_NOME"_s}},
        {"cdsEtiq04", 21, {{"PRO_MARCA_2", FieldType::String, 30}, {"PRO_PRECO2_3", FieldType::Numeric, 0}}, {}},
        {"cdsEtiqBens", 6,
         {{"BEM_TOMBO", FieldType::String, 15}, {"BEM_LOCALIZACAO", FieldType::String, 60},
          {"BEM_QTD", FieldType::Integer, 0}},
         {}},
    };
    Tdmetq dm;
    ASSERT_EQ(labelDatasetNames().size(), int(std::size(cases)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataset);
        Dataset& ds = dm.memoria(QString::fromLatin1(c.dataset));
        EXPECT_EQ(ds.objectName(), QString::fromLatin1(c.dataset));
        EXPECT_TRUE(ds.active());
        EXPECT_EQ(ds.recordCount(), 0);
        EXPECT_EQ(ds.fieldCount(), c.fields);
        for (const Sample& s : c.samples) {
            SCOPED_TRACE(s.field);
            const Field* f = ds.findField(QString::fromLatin1(s.field));
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->type(), s.type);
            if (s.type == FieldType::String) {
                EXPECT_EQ(f->size(), s.size);
            }
            if (s.type == FieldType::Numeric) {
                EXPECT_EQ(f->scale(), 2);
            }
        }
        for (const QString& name : c.absent)
            EXPECT_EQ(ds.findField(name), nullptr) << name.toStdString();
    }
    EXPECT_EQ(&dm.cdsEtiq03(), &dm.memoria(u"cdsEtiq03"_s));
    EXPECT_THROW(dm.memoria(u"cdsEtiq99"_s), std::invalid_argument);
}

TEST(Etiquetas, ARowAppendedToALabelDatasetReadsBackWhole)
{
    Tdmetq dm;
    for (const QString& name : labelDatasetNames()) {
        SCOPED_TRACE(name.toStdString());
        Dataset& ds = dm.memoria(name);
        // Every column gets a value of its own, texts filled to their full width with accents.
        auto valueOf = [](const Field& f) -> QVariant {
            switch (f.type()) {
            case FieldType::String: return QString(u"Ç"_s + QString(f.size() - 1, u'Ã')).left(f.size());
            case FieldType::Integer: return f.index() + 1;
            case FieldType::Numeric: return QVariant::fromValue(Currency::fromScaled(123400 + f.index(), 2));
            case FieldType::Date: return QDate(2026, 12, 1 + f.index() % 28);
            case FieldType::DateTime: return QDateTime(QDate(2026, 12, 17), QTime(14, 30, 5));
            default: return QVariant();
            }
        };
        ds.append();
        for (Field* f : ds.fields())
            f->setValue(valueOf(*f));
        ds.post();
        ASSERT_EQ(ds.recordCount(), 1);
        ds.first();
        for (Field* f : ds.fields()) {
            SCOPED_TRACE(f->name().toStdString());
            const QVariant expected = valueOf(*f);
            switch (f->type()) {
            case FieldType::String: EXPECT_EQ(f->asString(), expected.toString()); break;
            case FieldType::Integer: EXPECT_EQ(f->asInteger(), expected.toInt()); break;
            case FieldType::Numeric: EXPECT_EQ(f->asCurrency(), expected.value<Currency>()); break;
            case FieldType::Date: EXPECT_EQ(f->asDate(), expected.toDate()); break;
            case FieldType::DateTime: EXPECT_EQ(f->asDateTime(), expected.toDateTime()); break;
            default: ADD_FAILURE() << "undeclared type";
            }
        }
    }
}

TEST(Etiquetas, TheProductsToLabelCountTheirLabelsAndRows)
{
    Tdmetq dm;
    EXPECT_EQ(dm.PRO_QTDETQ(), 0);
    EXPECT_EQ(dm.PRO_QTDREG(), 0);
    Dataset& etiq = dm.cdsEtiqProd();
    int codigo = 1;
    for (int labels : {2, 5, 1}) {
        etiq.append();
        etiq.fieldByName(u"PRO_CODIGO"_s).setValue(QString::number(codigo++));
        etiq.fieldByName(u"PRO_DESCRICAO"_s).setValue(u"CADEIRA DE AÇO"_s);
        etiq.fieldByName(u"PRO_QTDE"_s).setValue(labels);
        etiq.post();
    }
    EXPECT_EQ(dm.PRO_QTDETQ(), 8);
    EXPECT_EQ(dm.PRO_QTDREG(), 3);
    etiq.first();
    etiq.remove();
    EXPECT_EQ(dm.PRO_QTDETQ(), 6);
    EXPECT_EQ(dm.PRO_QTDREG(), 2);
}

TEST(Etiquetas, TheProductQueriesReadOneProductByItsBoundCode)
{
    RegistersFixture f;
    exec(f.db.attachment(), {
        u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, PRO_ETIQ, MAR_CODIGO, PRO_COR, PRO_REF, PRO_CODIGOBAR) "
        "VALUES ('0001', 'CADEIRA DE AÇO', 3, 1, 'AZUL', 'REF-9', '7891234567895')"_s,
        u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, PRO_ETIQ) VALUES ('0002', 'MESA', 1)"_s,
        u"INSERT INTO ESTOQUE (PRO_CODIGO, LOJ_CODIGO, PRO_PRECO1, PRO_PRECO2, PRO_DESCONTO1, PRO_DESCONTO2, "
        "EST_DTALTERACAO, EST_DTINIPROMOCAO, EST_DTFINPROMOCAO, PRO_DTULTCOMPRA) "
        "VALUES ('0001', 1, 199.90, 219.90, 5, 7.5, '2026-12-01', '2026-12-10', '2026-12-24', '2026-11-30')"_s,
        u"INSERT INTO ESTOQUE (PRO_CODIGO, LOJ_CODIGO, PRO_PRECO1) VALUES ('0001', 2, 209.90)"_s,
        u"INSERT INTO ETIQUETAS (ETQ_CODIGO, ETQ_IMPRESSORA, LOJ_CODIGO) VALUES (1, 'ARGOX', 1)"_s,
        u"INSERT INTO ETIQUETAS (ETQ_CODIGO, ETQ_IMPRESSORA, LOJ_CODIGO) VALUES (2, 'ZEBRA', 2)"_s,
    });
    Tdmetq dm(f.con, f.resolver(), f.contexto());

    Dataset& prod = dm.qrProd(u"0001"_s);
    ASSERT_EQ(prod.recordCount(), 1);
    EXPECT_EQ(prod.fieldByName(u"PRO_DESCRICAO"_s).asString(), u"CADEIRA DE AÇO"_s);
    EXPECT_EQ(prod.fieldByName(u"PRO_ETIQ"_s).asInteger(), 3);
    EXPECT_EQ(prod.fieldByName(u"MAR_DESCRICAO"_s).asString(), u"MARCA UM"_s);
    EXPECT_EQ(prod.fieldByName(u"PRO_COR"_s).asString(), u"AZUL"_s);
    EXPECT_EQ(dm.qrProd(u"0002"_s).fieldByName(u"MAR_DESCRICAO"_s).asString(), QString());

    Dataset& prdg = dm.qrPrdg(u"0001"_s, 1);
    ASSERT_EQ(prdg.recordCount(), 1);
    const QList<QPair<QString, QString>> expected{
        {u"PRO_REF"_s, u"REF-9"_s},           {u"PRO_CODIGOBAR"_s, u"7891234567895"_s},
        {u"PRO_PRECO1"_s, u"199.90"_s},        {u"PRO_PRECO2"_s, u"219.90"_s},
        {u"PRO_DESCONTO2"_s, u"7.50"_s},       {u"EST_DTALTERACAO"_s, u"2026-12-01"_s},
        {u"EST_DTINIPROMOCAO"_s, u"2026-12-10"_s}, {u"EST_DTFINPROMOCAO"_s, u"2026-12-24"_s},
        {u"PRO_DTULTCOMPRA"_s, u"2026-11-30"_s}};
    for (const auto& [field, value] : expected) {
        const Field& fld = prdg.fieldByName(field);
        const QString got = fld.type() == FieldType::Date ? fld.asDate().toString(Qt::ISODate)
                            : fld.type() == FieldType::Numeric ? fld.asCurrency().toString()
                                                               : fld.asString();
        EXPECT_EQ(got, value) << field.toStdString();
    }
    EXPECT_EQ(dm.qrPrdg(u"0001"_s, 2).fieldByName(u"PRO_PRECO1"_s).asCurrency(), Currency::fromScaled(20990, 2));
    EXPECT_EQ(dm.qrPrdg(u"0001"_s, 9).recordCount(), 0);   // no such store, no stock row

    Dataset& impressoras = dm.qryConsulta(2);
    ASSERT_EQ(impressoras.recordCount(), 1);
    EXPECT_EQ(impressoras.fieldByName(u"ETQ_IMPRESSORA"_s).asString(), u"ZEBRA"_s);
    EXPECT_NE(impressoras.findField(u"ETQ_DLL"_s), nullptr);

    // A typed code is a value, never statement text; one longer than a code finds nothing.
    for (const QString& hostile : {u"0' OR '1'='1"_s, u"0001'; DELETE FROM PRODUTOS; --"_s}) {
        EXPECT_EQ(dm.qrProd(hostile).recordCount(), 0);
        EXPECT_EQ(dm.qrPrdg(hostile, 1).recordCount(), 0);
    }
    EXPECT_TRUE(ExisteRegistro(f.con, u"SELECT 1 FROM PRODUTOS WHERE PRO_CODIGO = :C"_s, {{u"C"_s, u"0002"_s}}));
}

// The lookups the promotion and section labels make, on the database: a product's section
// through its group, its stock row in the login store and whether the server date is in its
// promotion; a product or store without a row finds nothing.
TEST(Etiquetas, TheLabelsLookUpTheSectionAndTheLoginStoresStockRow)
{
    RegistersFixture f;
    exec(f.db.attachment(), {
        u"INSERT INTO SECCAO (SEC_CODIGO, SEC_DESCRICAO) VALUES (901, 'CALÇADOS FEMININOS INFANTIS')"_s,
        u"INSERT INTO GRUPOSPRO (GRU_CODIGO, GRU_DESCRICAO, SEC_CODIGO) VALUES (901, 'SANDÁLIAS', 901)"_s,
        u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, GRU_CODIGO) VALUES ('7891234567895', 'SANDÁLIA', 901)"_s,
        u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO) VALUES ('12345670', 'SEM GRUPO')"_s,
        u"INSERT INTO ESTOQUE (PRO_CODIGO, LOJ_CODIGO, PRO_PRECO1, EST_DTINIPROMOCAO, EST_DTFINPROMOCAO) "
        "VALUES ('7891234567895', 1, 150.00, '2024-03-05', '2024-03-07')"_s,
        u"INSERT INTO ESTOQUE (PRO_CODIGO, LOJ_CODIGO, PRO_PRECO1, EST_DTINIPROMOCAO, EST_DTFINPROMOCAO) "
        "VALUES ('12345670', 1, 99.90, '2024-02-01', '2024-03-05')"_s,
        u"INSERT INTO ESTOQUE (PRO_CODIGO, LOJ_CODIGO, PRO_PRECO1) VALUES ('7891234567895', 2, 160.00)"_s,
    });
    Tdmetq dm(f.con, f.resolver(), f.contexto());
    EscolhasEtiqueta e = escolhasPadrao(1);
    preencheConsultas(e, dm, 1);
    EXPECT_EQ(e.secaoDoProduto(u"7891234567895"_s), std::optional<QString>(u"CALÇADOS FEMININOS INFANTIS"_s));
    EXPECT_EQ(e.secaoDoProduto(u"12345670"_s), std::nullopt);
    const std::optional<EstoqueEtiqueta> est = e.estoqueNaLoja(u"7891234567895"_s);
    ASSERT_TRUE(est.has_value());
    EXPECT_EQ(est->preco1, u"150"_s);
    EXPECT_EQ(est->inicioPromocao, QDate(2024, 3, 5));
    EXPECT_EQ(e.estoqueNaLoja(u"0' OR '1'='1"_s), std::nullopt);

    struct Case { const char* behaviour; QString codigo; QStringList expected; bool promocao; };
    const Case cases[] = {
        {"in promotion on the server date", u"7891234567895"_s, {u"T f2 1x1 at 14,5 : De:150"_s, u"T f3 1x1 at 9,5 : Por:R$: 120,00"_s}, true},
        {"the promotion ended", u"12345670"_s, {u"T f3 1x1 at 9,5 : Por:R$: 120,00"_s}, false},
        {"no stock row", u"999"_s, {u"T f2 1x1 at 1,7 : 999"_s}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        ItemEtiqueta i;
        i.codigo = c.codigo;
        auto itens = itensEtiqueta({i});
        const QStringList calls = rodaLayout(u"M29 - 3.2 X 2.5 - A/Z"_s, e, *itens);
        EXPECT_TRUE(containsInOrder(calls, c.expected)) << calls.join(u'\n').toStdString();
        EXPECT_EQ(calls.contains(u"T f2 1x1 at 14,5 : De:150"_s), c.promocao);
        EXPECT_EQ(calls.filter(u"Por:"_s).isEmpty(), c.codigo == u"999"_s);
    }
    // Another store's row is another price.
    preencheConsultas(e, dm, 2);
    EXPECT_EQ(e.estoqueNaLoja(u"7891234567895"_s)->preco1, u"160"_s);
    EXPECT_FALSE(e.estoqueNaLoja(u"12345670"_s).value_or(EstoqueEtiqueta{}).inicioPromocao.isValid());
}

// The payment form of the saved model chosen: a list without rows or a model without a form reads
// as no form, and the shelf label prints its term line without one; the messages come from the
// settings file's ETQ section.
TEST(Etiquetas, TheSavedModelsFormAndTheMessagesReachThePaymentPlanLabel)
{
    RegistersFixture f;
    Tdmetq dm(f.con, f.resolver(), f.contexto());
    dm.registros().registro(u"Etiq"_s).openOn(QVariant());
    Dataset& modelos = dm.cdsEtiq();
    EscolhasEtiqueta e = escolhasPadrao(2);
    e.edtPlanoPagamento = 0;
    ItemEtiqueta semParcelas;
    semParcelas.parcelas[0] = semParcelas.parcelas[1] = semParcelas.parcelas[2] = semParcelas.parcelas[3] = 0;
    auto linhaPrazo = [&] {
        auto itens = itensEtiqueta({semParcelas});
        return rodaLayout(u"M34 - GONDULA - Z"_s, e, *itens).filter(u"at 13,55"_s);
    };
    struct Case { const char* behaviour; std::function<void()> prepara; QString expected; };
    const Case cases[] = {
        {"no saved model", [] {}, u"T f3 1x2 at 13,55 :  R$: 135,50"_s},
        {"a model without a form",
         [&] {
             modelos.append();
             modelos.fieldByName(u"ETQ_IMPRESSORA"_s).setValue(u"ARGOX"_s);
             modelos.post();
         },
         u"T f3 1x2 at 13,55 :  R$: 135,50"_s},
        {"a model with its form", [&] { modelos.edit(); modelos.fieldByName(u"ETQ_FORMA"_s).setValue(u"CARTÃO"_s); modelos.post(); },
         u"T f3 1x2 at 13,55 : CARTÃO R$: 135,50"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        c.prepara();
        e.etqForma = u"RESTO"_s;
        preencheModelo(e, modelos);
        EXPECT_EQ(linhaPrazo(), QStringList{c.expected});
    }

    QTemporaryDir dir;
    QFile ini(dir.filePath(u"etiquetas.ini"_s));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[ETQ]\nMENSAGEMETIQUETA1=OFERTA DA SEMANA\nMENSAGEMETIQUETA2=SEM ENTRADA\n");
    ini.close();
    preencheMensagens(e, IniFile(ini.fileName()));
    auto itens = itensEtiqueta({semParcelas});
    EXPECT_TRUE(rodaLayout(u"M34 - GONDULA - Z"_s, e, *itens).contains(u"T f1 1x1 at 23,6 : OFERTA DA SEMANA"_s));
    e.edtPlanoPagamento = 18;
    EXPECT_TRUE(rodaLayout(u"M34 - GONDULA - Z"_s, e, *itens).contains(u"T f1 1x1 at 23,6 : SEM ENTRADA"_s));
}

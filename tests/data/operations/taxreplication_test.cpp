// Tax codes and rates written into the chosen items of a document, and the ICMS totals recomputed.
#include "operationstesting.h"

#include <functional>

namespace {

// Document 1 has items 1 to 3, document 2 (another store) items 1 and 2; a note 5 has two items
// and note 6 one.
void documentos(OperationsTest& t)
{
    QStringList s;
    s << QStringLiteral("insert into compras (com_numero, loj_codigo) values (1, 1)")
      << QStringLiteral("insert into compras (com_numero, loj_codigo) values (2, 2)")
      << QStringLiteral("insert into entradas_apoio (eta_numero, loj_codigo) values (1, 1)")
      << QStringLiteral("insert into entradas_apoio (eta_numero, loj_codigo) values (2, 2)")
      << QStringLiteral("insert into saidas_apoio (sda_numero, loj_codigo) values (1, 1)")
      << QStringLiteral("insert into saidas_apoio (sda_numero, loj_codigo) values (2, 2)")
      << QStringLiteral("insert into notasfiscais (ntf_numero, loj_codigo) values (5, 1)")
      << QStringLiteral("insert into notasfiscais (ntf_numero, loj_codigo) values (6, 2)")
      << QStringLiteral("insert into itensntf (ntf_numero, inf_numero) values (5, 1)")
      << QStringLiteral("insert into itensntf (ntf_numero, inf_numero) values (5, 2)")
      << QStringLiteral("insert into itensntf (ntf_numero, inf_numero) values (6, 1)");
    const char* liquidos[] = {"123.45", "77.77", "10.01"};
    for (int doc = 1; doc <= 2; ++doc) {
        for (int item = 1; item <= 3 - (doc - 1); ++item) {
            const QString l = QString::fromLatin1(liquidos[item - 1]);
            const QString frete = item == 2 ? QStringLiteral("null") : QStringLiteral("1.50");
            s << QStringLiteral("insert into itenscom (com_numero, icp_numero, icp_liquido, icp_vlrfrete, icp_vlricms, icp_vlrbcicms) "
                                "values (%1, %2, %3, %4, 9.99, 99.99)").arg(doc).arg(item).arg(l, frete)
              << QStringLiteral("insert into itens_eta (eta_numero, ita_numero, ita_liquido, ita_vlrfrete, ita_vlricms, ita_vlrbcicms) "
                                "values (%1, %2, %3, %4, 9.99, 99.99)").arg(doc).arg(item).arg(l, frete)
              << QStringLiteral("insert into itens_sda (sda_numero, isa_numero, isa_liquido, isa_percicms) "
                                "values (%1, %2, %3, 7)").arg(doc).arg(item).arg(l);
        }
    }
    t.run(s);
}

// Cents of round(a * b / 100) with a and b in cents, half away from zero (the database's rounding).
qint64 percentual(qint64 a, qint64 b)
{
    return (a * b + 5000) / 10000;
}

}  // namespace

TEST_F(OperationsTest, ACodeIsWrittenIntoTheListedItemsOnly)
{
    using Set = std::function<void(TGerarProcedimentosBD&)>;
    struct Case {
        int code;
        const char* table;
        const char* columns;  // the columns the code writes, read back
        Set set;
        const char* written;  // what each changed item reads
    };
    const Set cfopEnt = [](auto& p) { p.IdCfopEnt = 1102; };
    const Set icmsEnt = [](auto& p) { p.IdIcmsEnt = 60; };
    const Set pisEnt = [](auto& p) { p.IdPisCofinsEnt = 50; };
    const Set ipi = [](auto& p) { p.IdIPIEnt = 49; };
    const Set taxa = [](auto& p) { p.Valor = *Currency::parse(QStringLiteral("12.345")); };
    const Set cfopSai = [](auto& p) { p.IdCfopSai = 5102; };
    const Set icmsSai = [](auto& p) { p.IdIcmsSai = 40; };
    const Set pisSai = [](auto& p) { p.IdPisCofinsSai = 1; };
    const Case cases[] = {
        {29, "itenscom", "naf_cfop", cfopEnt, "1102"},
        {30, "itenscom", "icm_codigo", icmsEnt, "60"},
        {31, "itenscom", "pis_codigo, cof_codigo", pisEnt, "50|50"},
        {32, "itenscom", "ipi_codigo", ipi, "49"},
        {33, "itenscom", "icp_percicmsstii", taxa, "12.35"},
        {34, "itenscom", "icp_percicmsst", taxa, "12.35"},
        {50, "itenscom", "icp_percicmsant", taxa, "12.35"},
        {35, "itens_eta", "naf_cfop", cfopEnt, "1102"},
        {36, "itens_eta", "icm_codigo", icmsEnt, "60"},
        {37, "itens_eta", "pis_codigo, cof_codigo", pisEnt, "50|50"},
        {38, "itens_eta", "ipi_codigo", ipi, "49"},
        {41, "itens_sda", "naf_cfop", cfopSai, "5102"},
        {42, "itens_sda", "icm_codigo", icmsSai, "40"},
        {43, "itens_sda", "pis_codigo, cof_codigo", pisSai, "1|1"},
        {45, "itens_sda", "cnr_codigo", [](auto& p) { p.IdCnr = 999; }, "999"},
    };
    documentos(*this);
    for (const Case& c : cases) {
        for (const bool transacionar : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.code).arg(transacionar).toStdString());
            dialogs.clear();
            const QString cols = QString::fromLatin1(c.columns);
            const QString table = QString::fromLatin1(c.table);
            run({QStringLiteral("update %1 set %2").arg(table, QString(cols).replace(QStringLiteral(","), QStringLiteral(" = null,")) + QStringLiteral(" = null"))});
            TGerarProcedimentosBDII p = operacao(c.code, transacionar);
            p.IdNumero = 1;
            p.LoteDocs = QStringLiteral(" 1 ,3");
            c.set(p);
            ASSERT_TRUE(runII(p)) << env.MensagemErroBD.toStdString();
            const QString w = QString::fromLatin1(c.written);
            const QString n = cols.count(QLatin1Char(',')) ? QStringLiteral("null|null") : QStringLiteral("null");
            const QString order = table == QStringLiteral("itenscom")    ? QStringLiteral("com_numero, icp_numero")
                                : table == QStringLiteral("itens_eta") ? QStringLiteral("eta_numero, ita_numero")
                                                                       : QStringLiteral("sda_numero, isa_numero");
            EXPECT_EQ(all(QStringLiteral("select %1 from %2 order by %3").arg(cols, table, order)),
                      QStringList({w, n, w, n, n}));
            EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Transação realizada com sucesso")});
        }
    }
}

namespace {

QString reais(qint64 cents)
{
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace

// The header totals are sums over every item of the document, listed or not.
TEST_F(OperationsTest, IcmsRateRecomputesTheDocumentTotalsOverAllItsItems)
{
    documentos(*this);
    const qint64 liq[] = {12345, 7777, 1001};
    struct Case {
        int code;
        const char* items;
        const char* header;
        const char* key;
        const char* prefix;
        const char* total;
    };
    const Case entradas[] = {{39, "itenscom", "compras", "com_numero", "icp", "com"},
                             {40, "itens_eta", "entradas_apoio", "eta_numero", "ita", "eta"}};
    for (const Case& c : entradas) {
        for (const qint64 taxa : {1234, 0}) {
            SCOPED_TRACE(QStringLiteral("%1 at %2").arg(c.code).arg(taxa).toStdString());
            TGerarProcedimentosBDII p = operacao(c.code, true);
            p.IdNumero = 1;
            p.LoteDocs = QStringLiteral("1,3");
            p.Valor = Currency::fromScaled(taxa, 2);
            ASSERT_TRUE(runII(p)) << env.MensagemErroBD.toStdString();
            const qint64 v1 = taxa > 0 ? percentual(liq[0], taxa) : 0, v3 = taxa > 0 ? percentual(liq[2], taxa) : 0;
            const qint64 b1 = taxa > 0 ? liq[0] + 150 : 0, b3 = taxa > 0 ? liq[2] + 150 : 0;
            const QString i = QString::fromLatin1(c.prefix);
            EXPECT_EQ(all(QStringLiteral("select %1_percicms, %1_vlricms, %1_vlrbcicms from %2 where %3 = 1 order by %1_numero")
                              .arg(i, QLatin1String(c.items), QLatin1String(c.key))),
                      QStringList({reais(taxa) + u'|' + reais(v1) + u'|' + reais(b1), QStringLiteral("null|9.99|99.99"),
                                   reais(taxa) + u'|' + reais(v3) + u'|' + reais(b3)}));
            EXPECT_EQ(all(QStringLiteral("select %1_vricms, %1_vrbasecalc from %2 order by %3")
                              .arg(QLatin1String(c.total), QLatin1String(c.header), QLatin1String(c.key))),
                      QStringList({reais(v1 + 999 + v3) + u'|' + reais(b1 + 9999 + b3), QStringLiteral("null|null")}));
        }
    }

    // The exit's total sums net value times rate of every item, rounded once.
    TGerarProcedimentosBDII p = operacao(44, true);
    p.IdNumero = 1;
    p.LoteDocs = QStringLiteral("1,3");
    p.Valor = Currency::fromScaled(1234, 2);
    ASSERT_TRUE(runII(p));
    EXPECT_EQ(one(QStringLiteral("select sda_vricms || '|' || sda_vrbasecalc from saidas_apoio where sda_numero = 1")),
              reais(percentual(liq[0] * 1234 + liq[1] * 700 + liq[2] * 1234, 1)) + u'|' + reais(liq[0] + liq[1] + liq[2]));
    EXPECT_EQ(all(QStringLiteral("select isa_percicms from itens_sda order by sda_numero, isa_numero")),
              QStringList({QStringLiteral("12.34"), QStringLiteral("7.00"), QStringLiteral("12.34"), QStringLiteral("7.00"),
                           QStringLiteral("7.00")}));
    // Every rate at 0: the base is 0, not empty.
    p.LoteDocs = QStringLiteral("1,2,3");
    p.Valor = Currency();
    ASSERT_TRUE(runII(p));
    EXPECT_EQ(one(QStringLiteral("select sda_vricms || '|' || sda_vrbasecalc from saidas_apoio where sda_numero = 1")),
              QStringLiteral("0.00|0.00"));
}

TEST_F(OperationsTest, NoteCodesChangeEveryItemOfTheNote)
{
    documentos(*this);
    TGerarProcedimentosBDII p = operacao(55, true);
    p.IdNumero = 5;
    p.IdPisCofinsSai = 7;
    p.LoteDocs = QStringLiteral("not a list: ignored");
    ASSERT_TRUE(runII(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select ntf_numero, inf_numero, pis_codigo, cof_codigo from itensntf order by 1, 2")),
              QStringList({QStringLiteral("5|1|7|7"), QStringLiteral("5|2|7|7"), QStringLiteral("6|1|null|null")}));
    p.IdProc = 53;
    p.IdCfopSai = 5405;
    ASSERT_TRUE(runII(p));
    p.IdProc = 54;
    p.IdIcmsSai = 60;
    ASSERT_TRUE(runII(p));
    EXPECT_EQ(all(QStringLiteral("select naf_cfop, icm_codigo from itensntf order by ntf_numero, inf_numero")),
              QStringList({QStringLiteral("5405|60"), QStringLiteral("5405|60"), QStringLiteral("null|null")}));
}

TEST_F(OperationsTest, AHostileOrMalformedItemListChangesNothing)
{
    documentos(*this);
    struct Case { const char* list; const char* reason; };
    const Case cases[] = {
        {"", "Lista de números vazia."},
        {"  ", "Lista de números vazia."},
        {"1;2", "Lista de números inválida: \"1;2\""},
        {"1,,2", "Lista de números inválida: \"1,,2\""},
        {"1,", "Lista de números inválida: \"1,\""},
        {"1) or (1=1", "Lista de números inválida: \"1) or (1=1\""},
        {"1 2", "Lista de números inválida: \"1 2\""},
        {"1,2); delete from itens_sda; --", "Lista de números inválida: \"1,2); delete from itens_sda; --\""},
    };
    for (const int code : {41, 44}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 \"%2\"").arg(code).arg(QString::fromUtf8(c.list)).toStdString());
            dialogs.clear();
            TGerarProcedimentosBDII p = operacao(code, true);
            p.IdNumero = 1;
            p.IdCfopSai = 5102;
            p.Valor = Currency::fromUnits(18);
            p.LoteDocs = QString::fromUtf8(c.list);
            EXPECT_FALSE(runII(p));
            EXPECT_EQ(env.MensagemErroBD, QString::fromUtf8(c.reason));
            EXPECT_EQ(dialogs.messageTexts(),
                      QStringList{QStringLiteral("Transação não efetivada no banco de dados. ") + QString::fromUtf8(c.reason)});
        }
    }
    EXPECT_EQ(one(QStringLiteral("select count(*) from itens_sda where naf_cfop is not null or isa_percicms <> 7")),
              QStringLiteral("0"));
    EXPECT_EQ(one(QStringLiteral("select count(*) from saidas_apoio where sda_vricms is not null")), QStringLiteral("0"));
}

TEST_F(OperationsTest, AListLongerThanTheDatabasesLimitRunsInChunks)
{
    documentos(*this);
    QStringList numeros;
    for (int i = 3500; i >= 1; --i)
        numeros << QString::number(i);
    for (const int code : {41, 44}) {
        SCOPED_TRACE(code);
        TGerarProcedimentosBDII p = operacao(code, false);
        p.IdNumero = 1;
        p.IdCfopSai = 5102;
        p.Valor = Currency::fromUnits(18);
        p.LoteDocs = numeros.join(u',');
        ASSERT_TRUE(runII(p)) << env.MensagemErroBD.toStdString();
    }
    EXPECT_EQ(all(QStringLiteral("select sda_numero, naf_cfop, isa_percicms from itens_sda order by sda_numero, isa_numero")),
              QStringList({QStringLiteral("1|5102|18.00"), QStringLiteral("1|5102|18.00"), QStringLiteral("1|5102|18.00"),
                           QStringLiteral("2|null|7.00"), QStringLiteral("2|null|7.00")}));
    EXPECT_EQ(one(QStringLiteral("select sda_vrbasecalc from saidas_apoio where sda_numero = 1")), QStringLiteral("211.23"));
}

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

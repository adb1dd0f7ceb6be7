// Record rules of blocks 0, C and H: the period and layout gates, the void document, the
// checks' messages, the hooks and the writing in batches.
#include "fiscal/sped/viruspedfiscal.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char* kChave = "26240111222333000181550010000001231000001230";

struct SpedRun {
    QTemporaryDir dir;
    TVIRuSPEDFiscal sped;
    QStringList errors;

    explicit SpedRun(QDate inicio, TVIRuVersaoLeiauteSPEDFiscal versao = vlVersao117, const char* uf = "PE")
    {
        sped.setPath(dir.path());
        sped.setArquivo(QStringLiteral("f.txt"));
        sped.setDT_INI(inicio);
        sped.setDT_FIN(QDate(inicio.year(), inicio.month(), inicio.daysInMonth()));
        sped.setOnError([this](const QString& m) { errors << m; });
        Record& r0000 = sped.Bloco_0().Registro0000();
        r0000.set(u"COD_VER", versao);
        r0000.set(u"UF", uf);
        r0000.set(u"IND_ATIV", atOutros);
        sped.Bloco_C().RegistroC001().set(u"IND_MOV", imComDados);
    }

    Record& document(const char* modelo = "55", TVIRuCodSit sit = sdRegular)
    {
        Record& doc = sped.Bloco_C().RegistroNew(u"C100");
        doc.set(u"IND_OPER", tpSaidaPrestacao);
        doc.set(u"COD_PART", "C1");
        doc.set(u"COD_MOD", modelo);
        doc.set(u"COD_SIT", sit);
        doc.set(u"SER", "1");
        doc.set(u"NUM_DOC", "9");
        doc.set(u"CHV_NFE", kChave);
        doc.set(u"DT_DOC", QDate(sped.DT_INI().year(), sped.DT_INI().month(), 10));
        doc.set(u"DT_E_S", QDate(sped.DT_INI().year(), sped.DT_INI().month(), 10));
        return doc;
    }

    QStringList save()
    {
        sped.SaveFileTXT();
        QFile f(dir.filePath(QStringLiteral("f.txt")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }

    static QString line(const QStringList& lines, const QString& code)
    {
        for (const QString& l : lines) {
            if (l.startsWith(u'|' + code + u'|'))
                return l;
        }
        return QString();
    }
};

QString fields(int n)
{
    return QString(n, u'|');
}

TEST(BlockC, VoidAndConsumerDocumentsLeaveTheirAmountsEmpty)
{
    struct Case { const char* behaviour; const char* modelo; TVIRuCodSit sit; QString expected; };
    const QString head = QStringLiteral("|C100|1|0|C1|%1|%2|1|9|") + QLatin1StringView(kChave);
    const Case cases[] = {
        {"cancelled: no dates, indicators or amounts", "55", sdCancelado,
         head.arg(QStringLiteral("55"), QStringLiteral("02")) + fields(21)},
        {"regular: zero amounts written", "55", sdRegular,
         head.arg(QStringLiteral("55"), QStringLiteral("00")) + QStringLiteral("|10012024|10012024|0,00|0|0,00|0,00|0,00|0|"
                                                    "0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|||||")},
        {"NFC-e: ST and IPI empty when zero", "65", sdRegular,
         head.arg(QStringLiteral("65"), QStringLiteral("00")) + QStringLiteral("|10012024|10012024|0,00|0|0,00|0,00|0,00|0|"
                                                    "0,00|0,00|0,00|0,00|0,00||||||||")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        SpedRun run(QDate(2024, 1, 1));
        Record& doc = run.document(c.modelo, c.sit);
        doc.set(u"IND_PGTO", tpVista);
        doc.set(u"IND_FRT", tfPorContaEmitente);
        EXPECT_EQ(SpedRun::line(run.save(), QStringLiteral("C100")), c.expected);
    }
}

TEST(BlockC, FreightAndPaymentCodesFollowThePeriod)
{
    struct Case { QDate inicio; int frete; int pagamento; const char* expected; };
    const Case cases[] = {
        {QDate(2011, 1, 1), tfProprioPorContaDestinatario, tpVista, "2|0"},
        {QDate(2015, 1, 1), tfProprioPorContaDestinatario, tpPrazo, "1|1"},
        {QDate(2018, 1, 1), tfProprioPorContaDestinatario, tpOutros, "4|2"},
        {QDate(2012, 7, 1), tfSemCobrancaFrete, tpOutros, "9|2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inicio.toString(Qt::ISODate).toStdString());
        SpedRun run(c.inicio);
        Record& doc = run.document();
        doc.set(u"IND_FRT", c.frete);
        doc.set(u"IND_PGTO", c.pagamento);
        const QString line = SpedRun::line(run.save(), QStringLiteral("C100"));
        EXPECT_EQ(line.section(u'|', 17, 17) + u'|' + line.section(u'|', 13, 13), QString::fromLatin1(c.expected));
    }
}

TEST(BlockC, APaymentWithoutCodeIsReportedAndLeftEmpty)
{
    SpedRun run(QDate(2024, 1, 1));
    run.document().set(u"IND_PGTO", tpSemPagamento);
    EXPECT_EQ(SpedRun::line(run.save(), QStringLiteral("C100")).section(u'|', 13, 13), QString());
    EXPECT_TRUE(run.errors.contains(QStringLiteral(
        "Registro C100, campo IND_PGTO: o valor 3 não tem código para o período e o leiaute do arquivo.")));
}

TEST(BlockC, ChecksReportTheirMessagesAndStillWrite)
{
    SpedRun run(QDate(2024, 1, 1));
    Record& doc = run.document();
    doc.set(u"CHV_NFE", "  ");
    run.sped.Bloco_C().RegistroNew(u"C120");
    run.sped.Bloco_C().RegistroNew(u"C120");
    run.sped.Bloco_C().RegistroNew(u"C105").set(u"UF", "XX");
    run.sped.Bloco_C().RegistroNew(u"C170");
    run.sped.Bloco_C().RegistroNew(u"C181");
    const QStringList lines = run.save();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith(u"|C120|"); }), 2);
    const QStringList blockC = run.errors.filter(QRegularExpression(QStringLiteral("^(\\(C-|O Registro)")));
    EXPECT_EQ(blockC.join(u'#').toStdString(), QStringList({
        QStringLiteral("(C-C100) Nota: 9\r\n         Série: 1\r\n         Emitida no dia: 10/01/2024\r\n"
                       "         Modelo: 55\r\n         ChaveNF:   \r\n"),
        QStringLiteral("(C-C105) UF DESTINO: A UF \"XX\" informada é inválida!"),
        QStringLiteral("O RegistroC120, não deve ser gerado em movimentações de saída, no PerfilA e no PerfilB, "
                       "conforme ATO COTEPE 09/08"),
        QStringLiteral("O RegistroC181, não deve ser gerado em movimentações de saída ou PerfilC, conforme ATO "
                       "COTEPE 09/08"),
    }).join(u'#').toStdString());
}

TEST(BlockC, LayoutAndStateGatesDecideFieldsAndRecords)
{
    struct Case { const char* behaviour; TVIRuVersaoLeiauteSPEDFiscal versao; const char* uf; int c113Fields;
                  bool c177; bool c191; int c170Fields; };
    const Case cases[] = {
        {"layout 109 in SP", vlVersao109, "SP", 9, false, false, 37},
        {"layout 111 in PE", vlVersao111, "PE", 10, true, false, 37},
        {"layout 112 in PE", vlVersao112, "PE", 10, true, true, 38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        SpedRun run(QDate(2024, 1, 1), c.versao, c.uf);
        run.document();
        TBloco_C& b = run.sped.Bloco_C();
        b.RegistroNew(u"C110");
        b.RegistroNew(u"C113");
        b.RegistroNew(u"C170");
        b.RegistroNew(u"C177").set(u"COD_INF_ITEM", "X");
        b.RegistroNew(u"C190").children(u"C191").New();
        const QStringList lines = run.save();
        EXPECT_EQ(SpedRun::line(lines, QStringLiteral("C113")).count(u'|') - 1, c.c113Fields);
        EXPECT_EQ(SpedRun::line(lines, QStringLiteral("C170")).count(u'|') - 1, c.c170Fields);
        EXPECT_EQ(!SpedRun::line(lines, QStringLiteral("C177")).isEmpty(), c.c177);
        EXPECT_EQ(!SpedRun::line(lines, QStringLiteral("C191")).isEmpty(), c.c191);
        EXPECT_EQ(lines.contains(QStringLiteral("|9900|C191|1|")), c.c191);
    }
}

TEST(BlockC, AChildWithoutItsParentIsRefused)
{
    SpedRun run(QDate(2024, 1, 1));
    try {
        run.sped.Bloco_C().RegistroNew(u"C171");
        FAIL() << "no exception";
    } catch (const EVIRuSPEDFiscalException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O registro C171 deve ser filho do registro C100, e não existe nenhum C100 pai!"));
    }
    run.document();
    try {
        run.sped.Bloco_C().RegistroNew(u"C171");
        FAIL() << "no exception";
    } catch (const EVIRuSPEDFiscalException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O registro C171 deve ser filho do registro C170, e não existe nenhum C170 pai!"));
    }
}

TEST(BlockC, EventsAddUncountedLinesAndTheCheckHookSkipsDocuments)
{
    SpedRun run(QDate(2024, 1, 1));
    run.document().set(u"NUM_DOC", "1");
    run.document().set(u"NUM_DOC", "2");
    run.sped.Bloco_C().RegistroNew(u"C170");
    run.sped.Bloco_C().setEvents(u"C170", {[](QString& l) { l = QStringLiteral("|ANTES"); },
                                           [](QString& l) { l += QStringLiteral("|X"); }, nullptr});
    run.sped.Bloco_C().setCheck(u"C100", [](Record& r, bool& abortar) { abortar = r.text(u"NUM_DOC") == u"1"; });
    const QStringList lines = run.save();
    const qsizetype c100 = lines.indexOf(SpedRun::line(lines, QStringLiteral("C100")));
    EXPECT_EQ(SpedRun::line(lines, QStringLiteral("C100")).section(u'|', 8, 8), QStringLiteral("2"));
    EXPECT_EQ(lines.at(c100 + 1), QStringLiteral("|ANTES|"));
    EXPECT_TRUE(lines.at(c100 + 2).endsWith(QStringLiteral("|X|")));
    EXPECT_TRUE(lines.contains(QStringLiteral("|C990|4|")));  // C001, C100, C170, C990
    EXPECT_TRUE(lines.contains(QStringLiteral("|9900|C100|1|")));
}

TEST(BlockC, DocumentsWrittenInBatchesShareOneOpeningAndTheirCounters)
{
    SpedRun run(QDate(2024, 1, 1));
    run.document();
    run.sped.IniciaGeracao();
    run.sped.WriteBloco_C(false);
    EXPECT_EQ(run.sped.Bloco_C().RegistroC001().children(u"C100").Count(), 0);
    run.document();
    run.document();
    const QStringList lines = run.save();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith(u"|C001|"); }), 1);
    EXPECT_TRUE(lines.contains(QStringLiteral("|9900|C100|3|")));
    EXPECT_TRUE(lines.contains(QStringLiteral("|C990|5|")));
}

TEST(Block0, PeriodAndCountryDecideFields)
{
    struct Case { QDate inicio; int itemFields; };
    for (const Case& c : {Case{QDate(2016, 1, 1), 12}, Case{QDate(2017, 1, 1), 13}}) {
        SpedRun run(c.inicio);
        TBloco_0& b = run.sped.Bloco_0();
        b.Registro0001().set(u"IND_MOV", imComDados);
        b.RegistroNew(u"0200").set(u"COD_GEN", "7");
        Record& estrangeiro = b.RegistroNew(u"0150");
        estrangeiro.set(u"COD_PAIS", "105");
        estrangeiro.set(u"COD_MUN", 2611606);
        const QStringList lines = run.save();
        const QString item = SpedRun::line(lines, QStringLiteral("0200"));
        EXPECT_EQ(item.count(u'|') - 1, c.itemFields);
        EXPECT_EQ(item.section(u'|', 10, 10), QStringLiteral("07"));
        EXPECT_EQ(SpedRun::line(lines, QStringLiteral("0150")).section(u'|', 8, 8), QStringLiteral("9999999"));
        EXPECT_TRUE(run.errors.contains(QStringLiteral("(0-0150) O nome do participante com CPF/CNPJ  é obrigatório!")));
    }
}

TEST(BlockH, TheInventoryFollowsLayoutAndPeriod)
{
    struct Case { const char* behaviour; QDate inicio; TVIRuVersaoLeiauteSPEDFiscal versao; int perfil;
                  QString h005; int h010Fields; bool h020; };
    const Case cases[] = {
        {"June 2012, layout 106", QDate(2012, 6, 1), vlVersao106, pfPerfilA, QStringLiteral("|H005|31052012|10,00|"), 10, false},
        {"old layout, profile D", QDate(2012, 6, 1), vlVersao103, pfPerfilD, QStringLiteral("|H005|31052012|10,00|05|"), 10, false},
        {"2014", QDate(2014, 1, 1), vlVersao107, pfPerfilA, QStringLiteral("|H005|31052012|10,00|02|"), 10, true},
        {"2015", QDate(2015, 1, 1), vlVersao108, pfPerfilA, QStringLiteral("|H005|31052012|10,00|02|"), 11, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        SpedRun run(c.inicio, c.versao);
        run.sped.Bloco_0().Registro0000().set(u"IND_PERFIL", c.perfil);
        TBloco_H& h = run.sped.Bloco_H();
        h.RegistroH001().set(u"IND_MOV", imComDados);
        Record& h005 = h.RegistroNew(u"H005");
        h005.set(u"DT_INV", QDate(2012, 5, 31));
        h005.set(u"VL_INV", Currency(10));
        h005.set(u"MOT_INV", miMudancaTributacao);
        h.RegistroNew(u"H010");
        h.RegistroNew(u"H020");
        const QStringList lines = run.save();
        EXPECT_EQ(SpedRun::line(lines, QStringLiteral("H005")), c.h005);
        EXPECT_EQ(SpedRun::line(lines, QStringLiteral("H010")).count(u'|') - 1, c.h010Fields);
        EXPECT_EQ(lines.contains(QStringLiteral("|9900|H020|1|")), c.h020);
    }
}

}  // namespace

namespace {

TEST(Block0, ListsFindRecordsByExactValue)
{
    TBloco_0 b;
    b.Registro0001().set(u"IND_MOV", imComDados);
    Record& first = b.RegistroNew(u"0150");
    first.set(u"COD_PART", "11144477735");
    Record& second = b.RegistroNew(u"0150");
    second.set(u"COD_PART", "P2");
    second.set(u"CPF", "11144477735");
    b.RegistroNew(u"0450").set(u"TXT", "Observação");
    const RecordList& participantes = b.Registro0001().children(u"0150");
    EXPECT_EQ(participantes.indexOfParticipant(u"11144477735"), 1);  // by CPF, not by code
    EXPECT_EQ(participantes.indexOfParticipant(u"P2"), 1);
    EXPECT_EQ(participantes.indexOfParticipant(u"p2"), -1);
    EXPECT_EQ(b.Registro0001().children(u"0450").indexOf(u"TXT", u"Observação"), 0);
}

TEST(Block0, CleaningGivesBackAFreshBlock)
{
    TBloco_0 b;
    b.Registro0001().set(u"IND_MOV", imComDados);
    b.RegistroNew(u"0190");
    b.LimpaRegistros();
    EXPECT_EQ(b.Registro0001().integer(u"IND_MOV"), imSemDados);
    EXPECT_EQ(b.Registro0001().children(u"0190").Count(), 0);
    EXPECT_EQ(b.Registro0001().children(u"0005").Count(), 1);
    EXPECT_EQ(b.count(u"0190"), 0);
    EXPECT_EQ(b.lineCount(), 0);
}

}  // namespace

namespace {

// Records written in the second half of 2010 are registered in block 9 too, so the 9900
// lines always match the file.
TEST(Block0, WhatIsWrittenIsRegisteredWhateverThePeriod)
{
    SpedRun run(QDate(2010, 7, 1));
    TBloco_0& b = run.sped.Bloco_0();
    b.Registro0001().set(u"IND_MOV", imComDados);
    b.RegistroNew(u"0300");
    b.RegistroNew(u"0305").set(u"COD_CCUS", "CC1");  // no FUNC: not written
    b.RegistroNew(u"0500");
    b.RegistroNew(u"0600");
    const QStringList lines = run.save();
    for (const char* code : {"0300", "0500", "0600"}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(SpedRun::line(lines, QString::fromLatin1(code)).isEmpty());
        EXPECT_TRUE(lines.contains(QStringLiteral("|9900|%1|1|").arg(QLatin1StringView(code))));
    }
    EXPECT_TRUE(SpedRun::line(lines, QStringLiteral("0305")).isEmpty());
    EXPECT_FALSE(lines.contains(QStringLiteral("|9900|0305|1|")));
}

}  // namespace

namespace {

// Block E's forms by layout and period: E113's key, E116 and the DIFAL/FCP branch.
struct EForm {
    TVIRuVersaoLeiauteSPEDFiscal versao;
    QDate inicio;
    const char* e113;  // empty: no line
    const char* e116;
    bool e300;
};

class BlockEForms : public ::testing::TestWithParam<EForm> {};

TEST_P(BlockEForms, FollowTheLayoutAndThePeriod)
{
    const EForm& form = GetParam();
    SpedRun run(form.inicio, form.versao);
    TBloco_E& e = run.sped.Bloco_E();
    e.RegistroE001().set(u"IND_MOV", imComDados);
    e.RegistroNew(u"E100");
    e.RegistroNew(u"E111");
    Record& e113 = e.RegistroNew(u"E113");
    e113.set(u"COD_ITEM", "P1");
    e113.set(u"CHV_NFE", "K");
    e.RegistroNew(u"E116").set(u"MES_REF", "012016");
    e.RegistroNew(u"E300").set(u"UF", "BA");
    e.RegistroNew(u"E310");
    const QStringList lines = run.save();
    EXPECT_EQ(SpedRun::line(lines, QStringLiteral("E113")), QString::fromLatin1(form.e113));
    EXPECT_EQ(SpedRun::line(lines, QStringLiteral("E116")), QString::fromLatin1(form.e116));
    EXPECT_EQ(!SpedRun::line(lines, QStringLiteral("E300")).isEmpty(), form.e300);
    EXPECT_EQ(lines.contains(QStringLiteral("|9900|E310|1|")), form.e300);
    EXPECT_TRUE(lines.contains(QStringLiteral("|9900|E110|1|")));
}

INSTANTIATE_TEST_SUITE_P(
    Sped, BlockEForms,
    ::testing::Values(
        EForm{vlVersao101, QDate(2009, 1, 1), "|E113|||||||P1|0,00|", "", false},
        EForm{vlVersao102, QDate(2010, 1, 1), "|E113|||||||K|P1|0,00|", "|E116||0,00||||0|||", false},
        EForm{vlVersao108, QDate(2015, 1, 1), "|E113|||||||P1|0,00|", "|E116||0,00||||0|||012016|", false},
        EForm{vlVersao110, QDate(2016, 12, 1), "|E113|||||||P1|0,00|", "|E116||0,00||||0|||012016|", true},
        EForm{vlVersao111, QDate(2017, 1, 1), "|E113|||||||P1|0,00|K|", "|E116||0,00||||0|||012016|", true}));

TEST(SpedBlockE, AnAdjustmentWithoutItsAssessmentIsRefused)
{
    SpedRun run(QDate(2024, 1, 1));
    try {
        run.sped.Bloco_E().RegistroNew(u"E111");
        FAIL() << "no E110 to hold it";
    } catch (const EVIRuSPEDFiscalException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O registro E111 deve ser filho do registro E110, e não existe nenhum E110 pai!"));
    }
}

// From layout 117 the simplified layout leaves the detail records of block K out, and
// block 9 counts only what was written.
TEST(SpedBlockK, TheSimplifiedLayoutLeavesDetailRecordsOut)
{
    SpedRun run(QDate(2024, 1, 1));
    TBloco_K& k = run.sped.Bloco_K();
    k.RegistroK001().set(u"IND_MOV", imComDados);
    Record& k100 = k.RegistroNew(u"K100");
    k100.set(u"DT_INI", QDate(2023, 12, 31));
    k100.set(u"DT_FIN", QDate(2024, 1, 31));
    k.RegistroNew(u"K210").set(u"COD_DOC_OS", "OS1");  // left out, so not checked
    k.RegistroNew(u"K230").set(u"COD_DOC_OP", "OP1");
    k.RegistroNew(u"K235");
    const QStringList lines = run.save();
    EXPECT_EQ(SpedRun::line(lines, QStringLiteral("K010")), QStringLiteral("|K010|0|"));
    EXPECT_FALSE(SpedRun::line(lines, QStringLiteral("K230")).isEmpty());
    EXPECT_TRUE(SpedRun::line(lines, QStringLiteral("K235")).isEmpty());
    EXPECT_FALSE(lines.contains(QStringLiteral("|9900|K235|1|")));
    EXPECT_TRUE(lines.contains(QStringLiteral("|K990|5|")));
    EXPECT_EQ(run.errors.filter(QRegularExpression(QStringLiteral("^K"))), QStringList({QStringLiteral("K100, campo DT_INI: A data inicial está fora do periodo do EFD!"),
                                       QStringLiteral("K230, campo DT_INI_OP: O campo DT_INI_OP será obrigatório "
                                                      "conforme informação do campo COD_DOC_OP ou DT_FIN_OP")}));
}


// A number field writes the places it declares; a bare L, declaring none, follows the
// writer's mask.
TEST(SpedBlockLayout, OnlyAFieldWithoutPlacesOfItsOwnFollowsTheMask)
{
    static BlockLayout layout(u'X', nullptr);
    static const bool declared = (layout.record(QStringLiteral("X001"), QStringLiteral("IND_MOV:N{2}"), {QStringLiteral("X100")})
                                      .record(QStringLiteral("X100"), QStringLiteral("QTD:L(5) VL:L(2) LIVRE:L"))
                                      .record(QStringLiteral("X990"), QStringLiteral("QTD_LIN_X:N"))
                                      .resolve(),
                                  true);
    Q_UNUSED(declared);
    const struct {
        const char* mascara;
        const char* linha;
    } cases[] = {
        {"#0.00", "|X100|1,23456|1,50|1,50|"},
        {"#0.000", "|X100|1,23456|1,50|1,500|"},
        {"#", "|X100|123456|150|2|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mascara);
        SpedBlock b(layout);
        b.setDelimitador(QStringLiteral("|"));
        b.setCurMascara(QString::fromLatin1(c.mascara));
        b.opening().set(u"IND_MOV", imComDados);
        Record& r = b.RegistroNew(u"X100");
        r.set(u"QTD", ScaledNumber(123456, 5));
        r.set(u"VL", ScaledNumber(15, 1));
        r.set(u"LIVRE", ScaledNumber(15, 1));
        b.WriteOpening();
        EXPECT_TRUE(b.Conteudo().contains(QString::fromLatin1(c.linha))) << b.Conteudo().join(u'\n').toStdString();
    }
}

}  // namespace

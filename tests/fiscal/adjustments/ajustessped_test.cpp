// One month's adjustments read straight from their tables into block E of the SPED writer: the
// lines equal lines written by hand.
#include "fiscal/ajustessped.h"
#include "fiscal/sped/blocos.h"
#include "fiscal/sped/viruspedfiscal.h"
#include "tests/data/schema/schematesting.h"
#include "data/dataset/sqlconnection.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const char kChave[] = "26260311222333000181550010000008151000008156";

QString linha(const QStringList& linhas, const QString& codigo, int ordem = 0)
{
    for (const QString& l : linhas) {
        if (l.startsWith(u'|' + codigo + u'|') && ordem-- == 0)
            return l;
    }
    return QString();
}

}  // namespace

TEST(AjustesSped, AMonthsIcmsAndIpiAdjustmentsBecomeE111E113AndE530)
{
    TestDb db(upgradedTemplate());
    SqlConnection con(db.attachment());
    exec(db.attachment(),
         {u"INSERT INTO AJ_SL_APURICMS (AJS_NUMERO, AJS_DATA, TCA_CODIGO, LOJ_CODIGO, AJS_UF, AJS_TIPO, AJS_VALOR, "
          "OPE_CODIGO, AJS_DESCR_COMPL, AJS_APURACAO) VALUES (1, '2026-03-12', 'PE020001', 1, 'PE', 'C', 150.25, 'A', "
          "'CRÉDITO PRESUMIDO', '1')"_s,
          // Another store, another month and the ST assessment stay out.
          u"INSERT INTO AJ_SL_APURICMS (AJS_NUMERO, AJS_DATA, TCA_CODIGO, LOJ_CODIGO, AJS_UF, AJS_TIPO, AJS_VALOR, "
          "OPE_CODIGO, AJS_APURACAO) VALUES (2, '2026-03-12', 'PE020001', 2, 'PE', 'C', 1, 'A', '1')"_s,
          u"INSERT INTO AJ_SL_APURICMS (AJS_NUMERO, AJS_DATA, TCA_CODIGO, LOJ_CODIGO, AJS_UF, AJS_TIPO, AJS_VALOR, "
          "OPE_CODIGO, AJS_APURACAO) VALUES (3, '2026-04-01', 'PE020001', 1, 'PE', 'C', 1, 'A', '1')"_s,
          u"INSERT INTO AJ_SL_APURICMS (AJS_NUMERO, AJS_DATA, TCA_CODIGO, LOJ_CODIGO, AJS_UF, AJS_TIPO, AJS_VALOR, "
          "OPE_CODIGO, AJS_APURACAO) VALUES (4, '2026-03-20', 'PE120001', 1, 'PE', 'D', 1, 'A', '3')"_s,
          u"INSERT INTO AJ_SL_APURICMSIDENTIFDOCFISCAL (IDF_NUMERO, AJS_NUMERO, CLI_CODIGO, IDF_ESPECIE, IDF_SERIE, "
          "IDF_NUMDOC, IDF_DTDOC, PRO_CODIGO, IDF_VALOR, IDF_CHAVE) VALUES (1, 1, 7, '2', '1', 815, '2026-03-05', "
          "'P1', 100.25, '"_s + QLatin1StringView(kChave) + u"')"_s,
          u"INSERT INTO AJ_SL_APURICMSIDENTIFDOCFISCAL (IDF_NUMERO, AJS_NUMERO, CLI_CODIGO, IDF_ESPECIE, IDF_SERIE, "
          "IDF_NUMDOC, IDF_DTDOC, PRO_CODIGO, IDF_VALOR, IDF_CHAVE) VALUES (2, 1, 8, '2', '1', 816, '2026-03-06', "
          "'P2', 50, '"_s + QLatin1StringView(kChave) + u"')"_s,
          u"INSERT INTO AJ_SL_APURIPI (AJS_NUMERO, AJS_DATA, TCA_CODIGO, LOJ_CODIGO, AJS_TIPO, AJS_VALOR, OPE_CODIGO, "
          "AJS_DESCRICAO, AJS_IND_DOC, AJS_NUM_DOC) VALUES (1, '2026-03-15', 1, 1, 'D', 32.1, 'A', 'ESTORNO', 9, 'PROC 1')"_s});

    QTemporaryDir dir;
    TVIRuSPEDFiscal sped;
    sped.setPath(dir.path());
    sped.setArquivo(u"f.txt"_s);
    sped.setDT_INI(QDate(2026, 3, 1));
    sped.setDT_FIN(QDate(2026, 3, 31));
    Record& r0000 = sped.Bloco_0().Registro0000();
    r0000.set(u"COD_VER", vlVersao117);
    r0000.set(u"UF", "PE");
    r0000.set(u"IND_ATIV", atOutros);
    TBloco_E& e = sped.Bloco_E();
    e.RegistroE001().set(u"IND_MOV", imComDados);
    e.RegistroNew(u"E100");
    e.RegistroNew(u"E110");
    EXPECT_EQ(lancaAjustesIcms(con, 1, QDate(2026, 3, 1), QDate(2026, 3, 31), e), 1);
    e.RegistroNew(u"E500");
    e.RegistroNew(u"E520");
    EXPECT_EQ(lancaAjustesIpi(con, 1, QDate(2026, 3, 1), QDate(2026, 3, 31), e), 1);
    sped.SaveFileTXT();

    QFile f(dir.filePath(u"f.txt"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromLatin1(f.readAll()).split(u"\r\n"_s);
    EXPECT_EQ(linha(linhas, u"E111"_s), u"|E111|PE020001|CRÉDITO PRESUMIDO|150,25|"_s);
    EXPECT_EQ(linha(linhas, u"E113"_s, 0),
              u"|E113|7|55|1||815|05032026|P1|100,25|"_s + QLatin1StringView(kChave) + u'|');
    EXPECT_EQ(linha(linhas, u"E113"_s, 1),
              u"|E113|8|55|1||816|06032026|P2|50,00|"_s + QLatin1StringView(kChave) + u'|');
    EXPECT_TRUE(linha(linhas, u"E113"_s, 2).isEmpty());
    EXPECT_EQ(linha(linhas, u"E530"_s), u"|E530|0|32,10|001|9|PROC 1|ESTORNO|"_s);
    EXPECT_TRUE(linhas.contains(u"|9900|E111|1|"_s));
    EXPECT_TRUE(linhas.contains(u"|9900|E113|2|"_s));
}

#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/nfe/layouttxt.h"
#include "fiscal/nfe/nfew.h"
#include "tests/fiscal/nfe/documentosteste.h"
#include "tests/support/printers.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Layout line of each register, without its marker: "I" -> "I|CPROD¨|...".
QHash<QString, QStringList> camposDoLayout(const QString& versao)
{
    QHash<QString, QStringList> r;
    for (QString linha : MontarLayoutTXT(versao).split(u'\n', Qt::SkipEmptyParts)) {
        linha = linha.trimmed();
        if (linha.isEmpty())
            continue;
        linha = linha.mid(linha.indexOf(u'>') + 1);
        QStringList partes = linha.split(u'|');
        const QString registro = partes.takeFirst();
        for (QString& p : partes)
            p.remove(QChar(0x00A8));
        r.insert(registro.toUpper(), partes);
    }
    return r;
}

} // namespace

TEST(LayoutTXT, Version400HasItsRecordsInCapitalsAndOtherTextsNone)
{
    const QStringList linhas = MontarLayoutTXT(QStringLiteral("4.00")).split(QStringLiteral("\n\r"), Qt::SkipEmptyParts);
    EXPECT_EQ(linhas.size(), 130);
    EXPECT_EQ(linhas.first(), QStringLiteral("<B>NOTA FISCAL|1"));
    EXPECT_TRUE(linhas[2].startsWith(QStringLiteral("<B01>B|CUF¨|CNF¨|NATOP¨|MOD¨")));
    for (const char* versao : {"4.0", "4", " 4.00", ""})
        EXPECT_TRUE(MontarLayoutTXT(QString::fromLatin1(versao)).isEmpty()) << versao;
    EXPECT_TRUE(MontarLayoutTXT(QStringLiteral("3.10")).contains(QStringLiteral("<B01>A|3.10|^ID^")));
    EXPECT_TRUE(MontarLayoutTXT(QStringLiteral("2.00")).startsWith(QStringLiteral("<B01>NOTA FISCAL|1\n\r<B01>A|2.00|^ID^")));
    EXPECT_TRUE(MontarLayoutTXT(QStringLiteral("1.10")).contains(QStringLiteral("|GENERO¨|")));
}

TEST(LayoutTXT, WrittenTogetherWithTheXmlEveryTxtFieldMatchesItsXmlElement)
{
    ConfiguracaoFusoHorario().setModoDeteccao(TTimeZoneModoDeteccao::tzFSC);
    for (TNFe nfe : {nfeRegimeNormal(), nfeSimplesNacional(), nfceCompleta()}) {
        TNFeW w(nfe);
        w.Opcoes.GerarTXTSimultaneamente = true;
        w.GerarXml();
        const QString xml = w.Gerador.ArquivoFormatoXML;
        const QString txt = w.Gerador.ArquivoFormatoTXT;
        SCOPED_TRACE(nfe.infNFe.ID.toStdString());
        const QStringList linhas = txt.split(u'\r', Qt::SkipEmptyParts);
        ASSERT_GE(linhas.size(), 10);
        EXPECT_EQ(linhas[0], QStringLiteral("NOTA FISCAL|1"));
        EXPECT_EQ(linhas[1], QStringLiteral("A|4.00|") + nfe.infNFe.ID);
        EXPECT_TRUE(linhas.contains(QStringLiteral("C02|11222333000181")));

        const auto layout = camposDoLayout(QStringLiteral("4.00"));
        int conferidos = 0;
        for (const QString& linha : linhas.mid(2)) {
            QStringList valores = linha.split(u'|');
            const QString registro = valores.takeFirst();
            SCOPED_TRACE(linha.toStdString());
            ASSERT_TRUE(layout.contains(registro.toUpper()));
            const QStringList campos = layout.value(registro.toUpper());
            ASSERT_EQ(valores.size(), campos.size());
            for (int k = 0; k < campos.size(); ++k) {
                if (valores[k].isEmpty() || campos[k].isEmpty())
                    continue;
                const QString v = QRegularExpression::escape(valores[k].toHtmlEscaped().replace(QLatin1String("&quot;"), QLatin1String("\"")));
                const QRegularExpression elemento(QStringLiteral("<%1>%2</%1>|%1=\"%2\"").arg(campos[k], v),
                                                  QRegularExpression::CaseInsensitiveOption);
                EXPECT_TRUE(xml.contains(elemento)) << campos[k].toStdString() << " = " << valores[k].toStdString();
                ++conferidos;
            }
        }
        EXPECT_GT(conferidos, 100);
    }
}

TEST(LayoutTXT, OlderVersionStartsWithTheHeaderAndItsVersion)
{
    ConfiguracaoFusoHorario().setModoDeteccao(TTimeZoneModoDeteccao::tzFSC);
    TNFe nfe = nfeSimples(2);
    nfe.infNFe.Versao = 2.0;
    TNFeW w(nfe);
    w.Opcoes.GerarTXTSimultaneamente = true;
    w.GerarXml();
    const QStringList linhas = w.Gerador.ArquivoFormatoTXT.split(u'\r', Qt::SkipEmptyParts);
    ASSERT_GE(linhas.size(), 3);
    EXPECT_EQ(linhas[0], QStringLiteral("NOTA FISCAL|1"));
    EXPECT_EQ(linhas[1], QStringLiteral("A|2.00|") + nfe.infNFe.ID);
    EXPECT_TRUE(linhas[2].startsWith(QStringLiteral("B|35|12345678|VENDA DE MERCADORIA|")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("H|1|")));
    EXPECT_FALSE(linhas.contains(QStringLiteral("C02a|")));
}

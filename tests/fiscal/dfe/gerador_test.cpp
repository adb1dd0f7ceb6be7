#include "core/currency.h"
#include "fiscal/dfe/gerador.h"
#include "fiscal/dfe/leitor.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

using T = TfscTipoCampo;

namespace {

struct Campo {
    const char* behaviour;
    T tipo;
    int min;
    int max;
    int ocorrencias;
    QVariant valor;
    const char* xml;     // what the writer writes
    QVariant lido;       // what the reader reads back
};

// One table for both directions: the writer writes each value, the reader reads it back.
const std::vector<Campo>& camposIdaEVolta()
{
    static const std::vector<Campo> campos = {
        {"text trimmed", T::tcStr, 1, 60, 1, QStringLiteral("  VENDA  "), "<c>VENDA</c>", QStringLiteral("VENDA")},
        {"ampersand and less-than escaped", T::tcStr, 1, 60, 1, QStringLiteral("A & B <C>"),
         "<c>A &amp; B &lt;C&gt;</c>", QStringLiteral("A & B <C>")},
        {"accent and double blank removed", T::tcStr, 1, 60, 1, QStringLiteral("AÇÃO  RÁPIDA"), "<c>ACAO RAPIDA</c>",
         QStringLiteral("ACAO RAPIDA")},
        {"line break joins the words", T::tcStr, 1, 60, 1, QStringLiteral("UM\r\nDOIS"), "<c>UMDOIS</c>", QStringLiteral("UMDOIS")},
        {"integer drops leading zeros", T::tcInt, 1, 9, 1, QStringLiteral("007"), "<c>7</c>", 7},
        {"integer filled to min", T::tcInt, 3, 3, 1, 7, "<c>007</c>", 7},
        {"64-bit integer", T::tcInt64, 1, 15, 1, qint64(123456789012), "<c>123456789012</c>", qint64(123456789012)},
        {"two decimals rounded half up", T::tcDe2, 1, 15, 1, 0.125, "<c>0.13</c>", 0.13},
        {"mandatory zero decimal", T::tcDe2, 1, 15, 1, 0, "<c>0.00</c>", 0.0},
        {"money from Currency", T::tcDe2, 1, 15, 1, QVariant::fromValue(Currency::fromRaw(12345)), "<c>1.23</c>", 1.23},
        {"ten decimals", T::tcDe10, 1, 21, 1, 10.5, "<c>10.5000000000</c>", 10.5},
        {"one decimal", T::tcDe1, 1, 15, 1, 2.25, "<c>2.3</c>", 2.3},
        {"decimal text", T::tcDe4, 1, 15, 1, QStringLiteral("1234.5"), "<c>1234.5000</c>", 1234.5},
        {"negative money rounded away from zero", T::tcDe2, 1, 15, 1, QVariant::fromValue(Currency::fromRaw(-12350)),
         "<c>-1.24</c>", -1.24},
        {"money with four places", T::tcDe4, 1, 15, 1, QVariant::fromValue(Currency::fromRaw(7)), "<c>0.0007</c>", 0.0007},
        {"rounding carries into the units", T::tcDe2, 1, 15, 1, QStringLiteral("9.995"), "<c>10.00</c>", 10.0},
        {"negative below half a cent is zero", T::tcDe2, 1, 15, 1, QStringLiteral("-0.004"), "<c>0.00</c>", 0.0},
        {"text with thousands separators", T::tcDe2, 1, 15, 1, QStringLiteral("1.234,565"), "<c>1234.57</c>", 1234.57},
        {"plain text as it is", T::tcStr, 1, 60, 1, QStringLiteral("VENDA A PRAZO 10/12"), "<c>VENDA A PRAZO 10/12</c>",
         QStringLiteral("VENDA A PRAZO 10/12")},
        {"quote and apostrophe escaped", T::tcStr, 1, 60, 1, QStringLiteral("D'AGUA \"X\""),
         "<c>D&#39;AGUA &quot;X&quot;</c>", QStringLiteral("D'AGUA \"X\"")},
        {"ISO date", T::tcDat, 10, 10, 1, QDate(2024, 1, 15), "<c>2024-01-15</c>", QDate(2024, 1, 15)},
        {"date and time", T::tcDatHor, 19, 19, 1, QDateTime(QDate(2024, 1, 15), QTime(10, 20, 30)),
         "<c>2024-01-15T10:20:30</c>", QDateTime(QDate(2024, 1, 15), QTime(10, 20, 30))},
        {"CF-e date", T::tcDatCFe, 8, 8, 1, QDate(2024, 1, 15), "<c>20240115</c>", QDate(2024, 1, 15)},
        {"due date", T::tcDatVcto, 10, 10, 1, QDate(2024, 1, 15), "<c>15/01/2024</c>", QDate(2024, 1, 15)},
        {"CF-e date and time", T::tcDatHorCFe, 14, 14, 1, QDateTime(QDate(2024, 1, 15), QTime(10, 20, 30)),
         "<c>20240115102030</c>", QDateTime(QDate(2024, 1, 15), QTime(10, 20, 30))},
        {"time", T::tcHor, 8, 8, 1, QTime(10, 20, 30), "<c>10:20:30</c>", QTime(10, 20, 30)},
        {"CF-e time", T::tcHorCFe, 6, 6, 1, QTime(10, 20, 30), "<c>102030</c>", QTime(10, 20, 30)},
        {"digits only", T::tcEsp, 15, 15, 1, QStringLiteral("123456789012345"), "<c>123456789012345</c>",
         QStringLiteral("123456789012345")},
    };
    return campos;
}

} // namespace

TEST(Gerador, ReaderAndWriterShareOneTable)
{
    for (const Campo& c : camposIdaEVolta()) {
        SCOPED_TRACE(c.behaviour);
        TGerador g;
        g.wCampo(c.tipo, QStringLiteral("X01"), QStringLiteral("c"), c.min, c.max, c.ocorrencias, c.valor, QStringLiteral("Campo"));
        EXPECT_EQ(g.ArquivoFormatoXML, QString::fromUtf8(c.xml));
        EXPECT_EQ(g.ListaDeAlertas, QStringList());
        TLeitor l;
        l.Grupo = QStringLiteral("<g>") + g.ArquivoFormatoXML + QStringLiteral("</g>");
        EXPECT_EQ(l.rCampo(c.tipo, QStringLiteral("c")), c.lido);
    }
}

TEST(Gerador, EmptyAndMandatoryFields)
{
    struct Case { const char* behaviour; T tipo; int min; int ocorrencias; QVariant valor; const char* xml; const char* alerta; };
    const Case cases[] = {
        {"optional empty text writes nothing", T::tcStr, 1, 0, QString(), "", nullptr},
        {"mandatory empty text with min 1", T::tcStr, 1, 1, QString(), "<natOp/>", "Nenhum valor informado"},
        {"mandatory empty text with min 0", T::tcStr, 0, 1, QString(), "<natOp/>", nullptr},
        {"optional zero decimal writes nothing", T::tcDe2, 1, 0, 0, "", nullptr},
        {"letters as mandatory integer write 0", T::tcInt, 1, 1, QStringLiteral("abc"), "<natOp>0</natOp>", nullptr},
        {"letters as optional integer write nothing", T::tcInt, 1, 0, QStringLiteral("abc"), "", nullptr},
        {"skipped field", T::tcStr, 1, -1, QStringLiteral("x"), "", nullptr},
        {"optional empty date", T::tcDat, 10, 0, QDate(), "", nullptr},
        {"zero date counts as empty", T::tcDat, 10, 0, QDate(1899, 12, 30), "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TGerador g;
        g.wCampo(c.tipo, QStringLiteral("B04"), QStringLiteral("natOp"), c.min, 60, c.ocorrencias, c.valor, QStringLiteral("Natureza"));
        EXPECT_EQ(g.ArquivoFormatoXML, QString::fromUtf8(c.xml));
        EXPECT_EQ(g.ListaDeAlertas.size(), c.alerta ? 1 : 0);
        if (c.alerta) {
            EXPECT_TRUE(g.ListaDeAlertas.value(0).contains(QString::fromUtf8(c.alerta)));
        }
    }
}

TEST(Gerador, AlertLinesNameTheFieldAndTheRuleBroken)
{
    TGerador g;
    g.wGrupo(QStringLiteral("consReciNFe versao=\"4.00\""));
    g.wCampo(T::tcEsp, QStringLiteral("BP04"), QStringLiteral("nRec"), 15, 15, 1, QStringLiteral("123"), QStringLiteral("Numero do recibo"));
    g.wCampo(T::tcDe2, QStringLiteral("W16"), QStringLiteral("vProd"), 1, 15, 1, 12345678901234.0, QStringLiteral("Valor"));
    g.wCampo(T::tcStr, QStringLiteral("B04"), QStringLiteral("natOp"), 1, 60, 1, QString(), QStringLiteral(" Natureza "));
    g.wCampo(T::tcEsp, QStringLiteral("C02"), QStringLiteral("CNPJ"), 14, 14, 1, QStringLiteral("12a"), QStringLiteral("CNPJ"));
    EXPECT_EQ(g.ListaDeAlertas, (QStringList{
        QStringLiteral("TAG:<consReciNFe versao=\"4.00\"> ID:BP04/nRec(Numero do recibo) - Tamanho menor que o mínimo permitido [123]."),
        QStringLiteral("TAG:<consReciNFe versao=\"4.00\"> ID:W16/vProd(Valor) - Tamanho maior que o máximo permitido [12345678901234]."),
        QStringLiteral("TAG:<consReciNFe versao=\"4.00\"> ID:B04/natOp(Natureza) - Nenhum valor informado."),
        QStringLiteral("TAG:<consReciNFe versao=\"4.00\"> ID:C02/CNPJ(CNPJ) - Conteúdo inválido."),
        QStringLiteral("TAG:<consReciNFe versao=\"4.00\"> ID:C02/CNPJ(CNPJ) - Tamanho menor que o mínimo permitido [12a]."),
    }));
    // The element is written all the same.
    EXPECT_TRUE(g.ArquivoFormatoXML.contains(QStringLiteral("<nRec>123</nRec>")));
}

TEST(Gerador, DecimalLimitsCountTheSeparator)
{
    TGerador g;
    g.wCampo(T::tcDe2, QStringLiteral("W16"), QStringLiteral("v"), 1, 15, 1, 1234567890123.0);
    EXPECT_EQ(g.ListaDeAlertas, QStringList());
    g.wCampo(T::tcDe2, QStringLiteral("W16"), QStringLiteral("v"), 1, 15, 1, 12345678901234.0);
    EXPECT_EQ(g.ListaDeAlertas.size(), 1);
    EXPECT_TRUE(g.ListaDeAlertas.value(0).endsWith(QStringLiteral(" [12345678901234].")));
}

TEST(Gerador, DecimalOptions)
{
    TGerador g;
    g.Opcoes().DecimalChar = u',';
    g.wCampo(T::tcDe2, QStringLiteral("X"), QStringLiteral("v"), 1, 15, 1, 421.5);
    EXPECT_EQ(g.ArquivoFormatoXML, QStringLiteral("<v>421,50</v>"));
    TGerador s;
    s.Opcoes().SuprimirDecimais = true;
    s.wCampo(T::tcDe2, QStringLiteral("X"), QStringLiteral("v"), 1, 15, 1, 12.0);
    s.wCampo(T::tcDe2, QStringLiteral("X"), QStringLiteral("v"), 1, 15, 1, 12.5);
    EXPECT_EQ(s.ArquivoFormatoXML, QStringLiteral("<v>12</v><v>12.50</v>"));
}

TEST(Gerador, CnpjOrCpfFromOneNumber)
{
    struct Case { const char* behaviour; const char* numero; bool obrigatorio; bool zeros; const char* xml; int alertas; };
    const Case cases[] = {
        {"CPF with marks", "529.982.247-25", true, true, "<CPF>52998224725</CPF>", 0},
        {"12 digits without zero filling", "112223330001", true, false, "<CNPJ>112223330001</CNPJ>", 2},
        {"optional empty", "", false, true, "", 0},
        {"mandatory empty filled with zeros", "", true, true, "<CNPJ>00000000000000</CNPJ>", 1},
        {"CNPJ", "11222333000181", true, true, "<CNPJ>11222333000181</CNPJ>", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TGerador g;
        g.wCampoCNPJCPF(QStringLiteral("C02"), QStringLiteral("C02a"), QString::fromUtf8(c.numero), c.obrigatorio, c.zeros);
        EXPECT_EQ(g.ArquivoFormatoXML, QString::fromUtf8(c.xml));
        EXPECT_EQ(g.ListaDeAlertas.size(), c.alertas) << g.ListaDeAlertas.join(u'\n').toStdString();
    }
}

TEST(Gerador, CnpjOfAPartyByCountry)
{
    TGerador g;
    g.wCampoCNPJ(QStringLiteral("E02"), QString(), 1058, false);
    EXPECT_EQ(g.ArquivoFormatoXML, QString());
    EXPECT_EQ(g.ListaDeAlertas.size(), 2);
    TGerador exterior;
    exterior.wCampoCNPJ(QStringLiteral("E02"), QStringLiteral("123"), 2496, true);
    EXPECT_EQ(exterior.ArquivoFormatoXML, QStringLiteral("<CNPJ/>"));
    EXPECT_EQ(exterior.ListaDeAlertas, QStringList());
}

TEST(Gerador, IndentationAndIgnoredGroups)
{
    TGerador g;
    g.Opcoes().IdentarXML = true;
    g.FIgnorarTagIdentacao = QStringLiteral("|obsCont|");
    g.wGrupo(QStringLiteral("a"));
    g.wGrupo(QStringLiteral("b"));
    g.wGrupo(QStringLiteral("c"));
    g.wGrupo(QStringLiteral("obsCont xCampo=\"x\""));
    g.wGrupo(QStringLiteral("/obsCont"));
    EXPECT_EQ(g.ArquivoFormatoXML.split(QStringLiteral("\r\n")).value(2), QStringLiteral("      <c>"));
    EXPECT_EQ(g.ArquivoFormatoXML.split(QStringLiteral("\r\n")).value(3), QStringLiteral("      <obsCont xCampo=\"x\">"));
}

TEST(Gerador, OnlyValidatingWritesNothing)
{
    TGerador g;
    g.Opcoes().SomenteValidar = true;
    g.wCampo(T::tcStr, QStringLiteral("B04"), QStringLiteral("natOp"), 1, 60, 1, QString());
    EXPECT_EQ(g.ArquivoFormatoXML, QString());
    EXPECT_EQ(g.ListaDeAlertas.size(), 1);
}

TEST(Gerador, TxtLayoutFillsItsRecords)
{
    TGerador g;
    g.LayoutArquivoTXT << QStringLiteral("<B01>  B|cUF¨|natOp¨") << QStringLiteral("<C01>  C|xNome¨");
    g.wGrupo(QStringLiteral("ide"), QStringLiteral("B01"));
    g.wCampo(T::tcInt, QStringLiteral("B02"), QStringLiteral("cUF"), 2, 2, 1, 35);
    g.wCampo(T::tcStr, QStringLiteral("B04"), QStringLiteral("natOp"), 1, 60, 1, QStringLiteral("VENDA"));
    g.wGrupo(QStringLiteral("/ide"));
    g.gtAjustarRegistros(QStringLiteral("NFe1"));
    EXPECT_EQ(g.ArquivoFormatoTXT, QStringLiteral("B|35|VENDA"));
}

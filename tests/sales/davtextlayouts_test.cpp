#include "core/win1252.h"
#include "sales/printing/davtextlayouts.h"
#include "sales/printing/textjob.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TextLayout;

namespace {

QVariant moedaLeiaute(const char* v)
{
    return QVariant::fromValue(*Currency::parse(QString::fromLatin1(v)));
}

Record itemLeiaute(const QString& code, const QString& description, const char* quantity, const char* price, const char* total,
            const QString& operation)
{
    Record r;
    r.values = {{u"PRO_CODIGO"_s, code}, {u"PRO_DESCRICAO"_s, description}, {u"IVD_QTDE"_s, moedaLeiaute(quantity)},
                {u"IVD_PRECO"_s, moedaLeiaute(price)}, {u"IVD_TOTAL"_s, moedaLeiaute(total)}, {u"IVD_OPERACAO"_s, operation}};
    return r;
}

// A small DAV: a registered customer, a discount and an advance, a description of 35 characters
// and an amount wider than its column.
Document davLeiaute()
{
    Document d;
    d.header.values = {
        {u"VEN_NUMERO"_s, 123}, {u"VEN_DATA"_s, QDate(2026, 3, 5)}, {u"VEN_HORA"_s, QTime(14, 30, 15)},
        {u"FUN_CODIGO"_s, 4}, {u"CLI_CODIGO"_s, 7}, {u"CLI_NOME"_s, u"MARIA DA SILVA"_s}, {u"VEN_FANTCLI"_s, u"MARIA"_s},
        {u"CLI_ENDERECO"_s, u"RUA A"_s}, {u"CLI_NUMERO"_s, u"10"_s}, {u"CLI_BAIRRO"_s, u"CENTRO"_s},
        {u"CLI_CPF_CNPJ"_s, u"12345678901"_s}, {u"CLI_FONE"_s, u"8533334444"_s}, {u"CLI_CELULAR"_s, u"85999998888"_s},
        {u"VEN_TOTALBRUTO"_s, moedaLeiaute("1000")}, {u"VEN_TOTALDESC"_s, moedaLeiaute("100")}, {u"VEN_TOTALLIQUIDO"_s, moedaLeiaute("900")},
        {u"VEN_PORCONTA"_s, moedaLeiaute("200")}, {u"VEN_TOTALPAGAR"_s, moedaLeiaute("700")}, {u"VEN_IMP_COMPVENDA"_s, u"N"_s}};
    Record a = itemLeiaute(u"1001"_s, u"PARAFUSO SEXTAVADO INOX 10MM CAIXAS"_s, "2", "10.5", "21", u"V"_s);
    a.values.insert(u"PRO_COR"_s, u"AZUL MARINHO"_s);
    a.values.insert(u"LOJ_CODIGO"_s, 1);
    a.values.insert(u"PRO_UNIDADE"_s, u"UN"_s);
    a.values.insert(u"PRO_PESO"_s, moedaLeiaute("1.25"));
    Record b = itemLeiaute(u"2002"_s, u"MESA"_s, "1", "1234567.89", "1234567.89", u"X"_s);
    b.values.insert(u"LOJ_CODIGO"_s, 12);
    b.values.insert(u"PRO_UNIDADE"_s, u"PC"_s);
    d.items = {a, b};
    d.store.values = {{u"LOJ_CODIGO"_s, 3}, {u"LOJ_FANTASIA"_s, u"LOJA CENTRO"_s}, {u"LOJ_ENDERECO"_s, u"AV B"_s},
                      {u"LOJ_NUMERO"_s, u"200"_s}, {u"LOJ_BAIRRO"_s, u"ALDEOTA"_s}, {u"LOJ_FONE"_s, u"8532221111"_s},
                      {u"MUN_NOME"_s, u"FORTALEZA"_s}, {u"LOJ_UF"_s, u"CE"_s}};
    d.lookups.values = {{u"FUN_APELIDO"_s, u"JOAO"_s}};
    return d;
}

const QString kSepLeiaute = QString(48, u'-');

QStringList rodapeLeiaute(int blanks)
{
    QStringList t;
    for (int i = 0; i < blanks; ++i)
        t << u" "_s;
    t << QString::fromLatin1(" \x1d" "VB\0", 5);
    return t;
}

}  // namespace

TEST(LeiauteTextoDav, Layout41PrintsTheStubItemsAndTheAdvanceAsThePartWritesThem)
{
    QStringList expected = {
        u"-------------------------------------------MV.41"_s,
        u"NUMERO.....: 123"_s,
        u"VLR.LIQUIDO: 900,00"_s,
        kSepLeiaute,
        u"-   -   -   -   -   -   -   -   -   -   -   -  -"_s,
        kSepLeiaute,
        u"           DOCUMENTO AUXILIAR DE VENDA          "_s,
        kSepLeiaute,
        u"NUM: 00000123 - DT: 05/03/2026 - HR: 14:30:15"_s,
        u"VENDEDOR: JOAO"_s,
        kSepLeiaute,
        u"NAO E DOCUMENTO FISCAL, NAO COMPROVA PAGAMENTO  "_s,
        u"         NAO E VALIDO COMO RECIBO E COMO        "_s,
        u"            GARANTIA DE MERCADORIA              "_s,
        kSepLeiaute,
        u"CODIGO        DESCRICAO                         "_s,
        u"COR      OP LJ UN      QUANT     PRECO     TOTAL"_s,
        kSepLeiaute,
        u"1001          PARAFUSO SEXTAVADO INOX 10MM CAIXA"_s,
        u"              S                                 "_s,
        u"AZUL MAR VD 01 UN       2,00     10,50     21,00"_s,
        u"2002          MESA                              "_s,
        // Wider than its column, the amount prints whole: the line grows.
        u"         DV 12 PC       1,00 1.234.567,89 1.234.567,89"_s,
        kSepLeiaute,
        u"         VALOR BRUTO-----> R$   1.000,00"_s,
        u"      VALOR DO DESCONTO--> R$     100,00"_s,
        u"      VALOR LIQUIDO(a)----> R$     900,00"_s,
        kSepLeiaute,
        u"    VALOR ADIANTADO(b)----> R$     200,00"_s,
        u"      VALOR A PAGAR(a+b)--> R$     700,00"_s,
        kSepLeiaute,
        u"    E VEDADA A AUTENTICACAO DESTE DOCUMENTO     "_s,
        u"            NAO E DOCUMENTO FISCAL              "_s,
        kSepLeiaute,
    };
    expected << rodapeLeiaute(7);
    EXPECT_EQ(render(DavTextLayouts::layout41(), davLeiaute()), expected);
}

TEST(LeiauteTextoDav, Layout41ShowsTheNetWithoutDiscountOnlyWhenItIsNegative)
{
    struct Case { const char* behaviour; const char* net; bool shown; };
    const Case cases[] = {{"positive net", "50", false}, {"zero net", "0", false}, {"negative net", "-5", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Document d = davLeiaute();
        d.header.values[u"VEN_TOTALDESC"_s] = moedaLeiaute("0");
        d.header.values[u"VEN_PORCONTA"_s] = QVariant();
        d.header.values[u"VEN_TOTALLIQUIDO"_s] = moedaLeiaute(c.net);
        const QStringList out = render(DavTextLayouts::layout41(), d);
        EXPECT_EQ(out.filter(u"VALOR LIQUIDO(a)"_s).size(), c.shown ? 1 : 0);
        EXPECT_TRUE(out.filter(u"DESCONTO"_s).isEmpty());
        EXPECT_TRUE(out.filter(u"ADIANTADO"_s).isEmpty());
    }
}

TEST(LeiauteTextoDav, Layout42PrintsTheWalkInOrderWithWeightAndReprintBanner)
{
    Document d = davLeiaute();
    d.header.values[u"CLI_CODIGO"_s] = 1;
    d.header.values[u"VEN_FANTCLI"_s] = u"BALCAO"_s;
    d.header.values[u"VEN_IMP_COMPVENDA"_s] = u"S"_s;
    d.items.pop_back();
    QStringList expected = {
        u"M. 42"_s,
        kSepLeiaute,
        u"PEDIDO DE VENDA               -     RE-IMPRESSAO"_s,
        u"LOJA....: 3 - LOJA CENTRO"_s,
        u"ENDERECO: AV B,200"_s,
        u"BAIRRO..: ALDEOTA - FONE:8532221111"_s,
        u"NUMERO..: 000123DT/HR.: 05/03/2026-14:30:15"_s,
        u"VENDEDOR: JOAO"_s,
        kSepLeiaute,
        u"CLIENTE.: BALCAO"_s,
        kSepLeiaute,
        u"CODIGO        DESCRICAO                         "_s,
        u"        TIPO       QUANT     PRECO         TOTAL"_s,
        kSepLeiaute,
        u"1001          PARAFUSO SEXTAVADO INOX 10MM CAIXA"_s,
        u"        VENDA       2,00     10,50        21,00"_s,
        kSepLeiaute,
        u"            VALOR DA VENDA-----> R$   1.000,00"_s,
        u"            VALOR DO DESCONTO--> R$     100,00"_s,
        u"        (%) PERC. DO DESCONTO-->   10,00"_s,
        u"            VALOR LIQUIDO------> R$     900,00"_s,
        kSepLeiaute,
        u"                   PESO(KG)--> 2,50"_s,
        kSepLeiaute,
        u"ASSINATURA:                                     "_s,
        u"          --------------------------------------"_s,
        QString(48, u' '),
        u"                      DOCUMENTO SEM VALOR FISCAL"_s,
        u" OBRIGADO PELA PREFERENCIA.VOLTE SEMPRE!        "_s,
    };
    expected << rodapeLeiaute(9);
    EXPECT_EQ(render(DavTextLayouts::layout42(), d), expected);
}

TEST(LeiauteTextoDav, Layout49FollowsTheStoreQuantityDecimalsAndTheTaxNumber)
{
    struct Case { int decimals; const char* quantity; QString printed; };
    const Case cases[] = {{3, "2.5", u"     2,500"_s}, {4, "2.5", u"    2,5000"_s}, {3, "0", u"         0"_s}, {2, "2.5", u"      2,50"_s}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decimals);
        Document d = davLeiaute();
        d.quantityDecimals = c.decimals;
        d.items.resize(1);
        d.items[0].values[u"IVD_QTDE"_s] = moedaLeiaute(c.quantity);
        d.items[0].values[u"PRO_REF"_s] = u"REF1"_s;
        const QStringList out = render(DavTextLayouts::layout49(), d);
        EXPECT_TRUE(out.contains(u"               VD "_s + c.printed + u"     10,50     21,00"_s)) << out.join(u'\n').toStdString();
    }
    Document d = davLeiaute();
    EXPECT_TRUE(render(DavTextLayouts::layout49(), d).contains(u"CPF...:12345678901"_s));
    d.header.values[u"CLI_CPF_CNPJ"_s] = u"12345678000199"_s;
    EXPECT_TRUE(render(DavTextLayouts::layout49(), d).contains(u"CNPJ..:12345678000199"_s));
    d.header.values[u"CLI_IDENTIDADE"_s] = u"0601"_s;
    EXPECT_TRUE(render(DavTextLayouts::layout49(), d).contains(u"CNPJ..:12345678000199 I.E.: 0601"_s));
    d.header.values[u"CLI_CPF_CNPJ"_s] = QVariant();
    EXPECT_TRUE(render(DavTextLayouts::layout49(), d).filter(u"CNPJ..:1"_s).isEmpty());
}

TEST(LeiauteTextoDav, WideLayoutsLeaveABlankAfterEvery26ItemsAndEndWithAFormFeed)
{
    for (const auto* layout : {&DavTextLayouts::layout56(), &DavTextLayouts::layout57()}) {
        SCOPED_TRACE(layout->code.toStdString());
        for (int count : {26, 27}) {
            Document d = davLeiaute();
            d.items.clear();
            for (int i = 0; i < count; ++i)
                d.items.push_back(itemLeiaute(QString::number(i + 1), u"ITEM"_s, "1", "1", "1", i == 0 ? u"Q"_s : u"V"_s));
            const QStringList out = render(*layout, d);
            const int first = int(out.indexOf(QRegularExpression(u"1 .*"_s)));
            ASSERT_GE(first, 0);
            EXPECT_EQ(out.at(first).size(), layout->code == u"56"_s ? 82 : 117);
            // An operation it does not name is blank; the next item's letter is its own.
            EXPECT_TRUE(out.at(first).endsWith(u"| "_s));
            EXPECT_TRUE(out.at(first + 1).endsWith(u"|V"_s));
            EXPECT_EQ(out.at(first + 26), u" "_s);
            EXPECT_EQ(out.last(), u"\f"_s);
        }
    }
}

TEST(LeiauteTextoDav, TextIsEncodedOnceToWindows1252WithCrLf)
{
    const QByteArray bytes = TextJob::encode({u"1ª IMPRESSAO"_s, u"€ ✓"_s, TextJob::kCutLine});
    EXPECT_EQ(bytes, QByteArray("1\xaa IMPRESSAO\r\n\x80 ?\r\n \x1dVB", 23) + QByteArray(1, '\0') + "\r\n");
    EXPECT_EQ(fromWin1252(bytes.left(14)), u"1ª IMPRESSAO\r\n"_s);
}

TEST(LeiauteTextoDav, ConsignmentLayoutsPrintOneConsignmentOrTheWholeDav)
{
    Document d = davLeiaute();
    d.header.values[u"VEN_TIPO"_s] = u"C"_s;
    d.header.values[u"SIT_CODIGO"_s] = 1;
    d.header.values[u"PP1_CODIGO"_s] = 3;
    d.header.values[u"VEN_TOTALPP1"_s] = moedaLeiaute("900");
    d.lookups.values.insert(u"FPG_DESCRICAO1"_s, u"DINHEIRO"_s);
    d.lookups.values.insert(u"PLP_DESCRICAO1"_s, u"A VISTA COM DESCONTO"_s);
    d.items[0].values[u"VCO_NUMERO"_s] = 2;
    d.items[1].values[u"VCO_NUMERO"_s] = 3;
    for (int n : {1, 2, 3}) {
        Record c;
        c.values = {{u"VCO_NUMERO"_s, n}, {u"VCO_DATA"_s, QDate(2026, 3, n)}, {u"VCO_HORA"_s, QTime(9, 0, n)},
                    {u"VCO_TOTAL"_s, moedaLeiaute("21")}};
        d.consignments.push_back(c);
    }
    for (const auto* layout : {&DavTextLayouts::layout46(), &DavTextLayouts::layout47()}) {
        SCOPED_TRACE(layout->code.toStdString());
        const QStringList all = render(*layout, d, u"0"_s);
        EXPECT_TRUE(all.filter(u"DADOS DA CONSIGNACAO"_s).isEmpty());
        EXPECT_TRUE(all.filter(u"-ESTE DOCUMENTO-"_s).isEmpty());
        EXPECT_EQ(all.filter(u"PARAFUSO"_s).size(), 1);
        EXPECT_EQ(all.filter(u"MESA"_s).size(), 1);
        EXPECT_TRUE(all.contains(u"A VISTA CO DINHEIRO"_s + QString(23, u' ') + u"900,00"_s));

        const QStringList two = render(*layout, d, u"2"_s);
        EXPECT_TRUE(two.contains(u"NUM: 2 - DT: 02/03/2026 - HR: 09:00:02"_s));
        EXPECT_TRUE(two.contains(u"                VALOR-----> R$      21,00"_s));
        EXPECT_EQ(two.filter(u"PARAFUSO"_s).size(), 1);
        EXPECT_TRUE(two.filter(u"MESA"_s).isEmpty());
        EXPECT_TRUE(two.contains(u"                   PESO(KG)--> 2,50"_s));
        EXPECT_TRUE(two.contains(u"         VALOR BRUTO------> R$    1.000,00"_s));

        // A consignment the DAV lacks: no consignment block and no value of its own.
        const QStringList none = render(*layout, d, u"9"_s);
        EXPECT_TRUE(none.filter(u"DADOS DA CONSIGNACAO"_s).isEmpty());
        EXPECT_TRUE(none.filter(u"-ESTE DOCUMENTO-"_s).isEmpty());
        EXPECT_TRUE(none.filter(u"PARAFUSO"_s).isEmpty());
    }
    const QStringList phones = render(DavTextLayouts::layout47(), d, u"0"_s);
    EXPECT_TRUE(phones.contains(u"FONES: FONE: 8533334444-85999998888"_s));
    d.header.values.remove(u"CLI_FONE"_s);
    EXPECT_TRUE(render(DavTextLayouts::layout47(), d, u"0"_s).contains(u"FONES: CEL: 85999998888"_s));
}

TEST(LeiauteTextoDav, Layout43PrintsTheCompanyLineAndOnlyTheTypedNameOfAWalkInCustomer)
{
    Document d = davLeiaute();
    d.header.values[u"CLI_CODIGO"_s] = 1;
    d.header.values[u"VEN_FANTCLI"_s] = u"BALCAO"_s;
    d.header.values[u"VEN_TOTALDESC"_s] = moedaLeiaute("0");
    d.items.pop_back();
    QStringList expected = {
        u"M. 43"_s,
        u"*********DOCUMENTO AUXILIAR DE VENDA************"_s,
        kSepLeiaute,
        u"EMPRESA: LOJA CENTRO"_s,
        u"FONE...: 8532221111-FORTALEZA-CE"_s,
        kSepLeiaute,
        u"NUMERO..: 0000123-DT/HR.: 05/03/2026-14:30:15"_s,
        u"VENDEDOR: JOAO"_s,
        kSepLeiaute,
        u"CLIENTE.: BALCAO"_s,
        kSepLeiaute,
        u"CODIGO        DESCRICAO                         "_s,
        u"        TP     QUANT UND     PRECO         TOTAL"_s,
        kSepLeiaute,
        u"1001          PARAFUSO SEXTAVADO INOX 10MM CAIXA"_s,
        u"              S"_s,  // the continuation is not filled
        u"        VD      2,00 UN      10,50        21,00"_s,
        kSepLeiaute,
        u"            VALOR DA VENDA-----> R$   1.000,00"_s,
        u"            VALOR LIQUIDO------> R$     900,00"_s,
        kSepLeiaute,
        u"ASSINATURA:                                     "_s,
        u"          --------------------------------------"_s,
        QString(48, u' '),
        u"                      DOCUMENTO SEM VALOR FISCAL"_s,
    };
    expected << rodapeLeiaute(7);
    EXPECT_EQ(render(DavTextLayouts::layout43(), d), expected);
}

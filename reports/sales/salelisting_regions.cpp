#include "reports/sales/salelisting_regions.h"

namespace SaleListing {

namespace {

LayoutColumn column(const char* caption, const char* field, qreal width, Qt::Alignment align = Qt::AlignLeft,
                    CellKind cell = CellKind::Field)
{
    LayoutColumn c;
    c.caption = QString::fromUtf8(caption);
    c.field = QString::fromUtf8(field);
    c.width = width;
    c.align = align;
    c.cell = cell;
    return c;
}

// A column summed on every totals line; its labels are qr<stem>Ger, qr<stem>Gru and qr<stem>Mun.
LayoutColumn totalled(LayoutColumn c, const char* stem)
{
    const QString s = QString::fromLatin1(stem);
    c.total = true;
    c.totalName = QStringLiteral("qr%1Ger").arg(s);
    c.groupTotalName = QStringLiteral("qr%1Gru").arg(s);
    c.innerTotalNames = {QStringLiteral("qr%1Mun").arg(s)};
    return c;
}

LayoutColumn ratio(LayoutColumn c, const char* numerator, const char* denominator)
{
    c.numerator = QString::fromLatin1(numerator);
    c.denominator = QString::fromLatin1(denominator);
    return c;
}

// The sales channel through which the customer came, by CVD_CODIGO.
QHash<int, QString> salesChannels()
{
    const char* const texts[] = {
        "TELEVISÃO",   "JORNAL",         "RÁDIO",       "PANFLETOS", "MALA DIRETA",  "AMIGOS",    "CLIENTES",
        "TELEMARKETING", "CALL CENTER",  "ATENDIMENTO", "PREÇO",     "PROMOÇÕES",    "CONCORRÊNCIA", "FAXADA",
        "ENCARTE JORNAL", "ENCARTE RUA", "EMAIL",       "SITE LOJA", "VENDEDOR",     "OFERTAS",   "GOOGLE",
        "FACEBOOK",    "INSTAGRAM",      "LINKEDIN",    "RECORRENTE", "REVISTAS",    "SMS",       "CORRETOR",
        "WHATSAPP",    "TELEGRAM",       "TRÁFEGO PAGO", "OLX",      "INDICAÇÃO",    "ARQUITETO(A)", "CONSTRUTORA",
        "ECOMMECE",
    };
    QHash<int, QString> channels;
    int code = 1;
    for (const char* t : texts)
        channels.insert(code++, QString::fromUtf8(t));
    channels.insert(99, QStringLiteral("OUTROS"));
    return channels;
}

}  // namespace

ListingLayout byState(ListingLayout l, bool municipality)
{
    constexpr Qt::Alignment R = Qt::AlignRight;
    constexpr Qt::Alignment C = Qt::AlignHCenter;
    l.landscape = true;
    // The municipality stands in its group line, so the address leaves it out there.
    LayoutColumn address = column("ENDEREÇO", "qrEndereco", 52, Qt::AlignLeft, CellKind::Pattern);
    address.pattern = municipality ? QStringLiteral("{CLI_ENDERECO},{CLI_NUMERO}") : QStringLiteral("{CLI_ENDERECO},{CLI_NUMERO}-{MUN_NOME}");
    LayoutColumn percent = totalled(column("% D/A", "qrPercentual", 11, R, CellKind::DiscountPercent), "Perc");
    percent.percentOfNet = true;
    l.columns = {column("NÚM.DAV", "VEN_NUMERO", 13, C),
                 column("DT.EMISSAO", "VEN_DATA", 17, C),
                 column("CÓD.CLI.", "CLI_CODIGO", 13, C),
                 column("CLIENTE", "CLI_NOME", 40),
                 address,
                 column("CNPJ", "CLI_CPF_CNPJ", 24),
                 totalled(ratio(column("PRÇ.MÉD.", "qrPrcMedio", 16, R, CellKind::Ratio), "VEN_TOTALLIQUIDO", "VEN_QUANT"), "PrcMed"),
                 totalled(column("QUANT.", "VEN_QUANT", 14, R), "Qtd"),
                 totalled(column("VLR BRT.", "VEN_TOTALBRUTO", 18, R), "Bru"),
                 percent,
                 totalled(column("VLR DESC.", "VEN_TOTALDESC", 16, R), "Des"),
                 totalled(column("VLR. LÍQ.", "VEN_TOTALLIQUIDO", 18, R), "Liq")};
    l.groupField = QStringLiteral("CLI_UF");
    l.groupLabel = QStringLiteral("qrUf");
    l.groupHead = QStringLiteral("UF: {CLI_UF}");
    l.groupFooterBackground = QColor(0xF9, 0xF9, 0xF9);
    l.groupTotalsCaption = municipality ? QStringLiteral("SUB-TOTAL UF:") : QStringLiteral("SUB-TOTAL:");
    if (municipality) {
        LayoutGroup town;
        town.name = QStringLiteral("QRGroup2");
        town.field = QStringLiteral("MUN_NOME");
        town.label = QStringLiteral("qrMunicipio");
        town.head = QStringLiteral("MUNICÍPIO: {MUN_NOME}-{CLI_UF}");
        town.indent = 5;
        town.footer = QStringLiteral("QRBand7");
        town.totalsCaption = QStringLiteral("SUB-TOTAL MUNICÍPIO:");
        town.footerBackground = QColor(0xF9, 0xF9, 0xF9);
        l.innerGroups = {town};
    }
    l.totalsCaption = QStringLiteral("TOTAL:");
    return l;
}

ListingLayout customerProfileItems(ListingLayout l)
{
    constexpr Qt::Alignment R = Qt::AlignRight;
    constexpr Qt::Alignment C = Qt::AlignHCenter;
    l.landscape = true;
    l.a4 = true;
    l.detailName = QStringLiteral("QRBand6");
    LayoutColumn quantity = column("QUANT.", "qrQtde", 12, R, CellKind::Amount);
    quantity.source = QStringLiteral("IVD_QTDE");
    quantity.total = true;
    quantity.totalName = QStringLiteral("qrQtdGer");
    LayoutColumn net = column("VLR.TOTAL", "IVD_LIQUIDO", 15, R);
    net.total = true;
    net.totalName = QStringLiteral("qrTotGer");
    LayoutColumn channel = column("CANAL VDA", "qrCanalVenda", 17, Qt::AlignLeft, CellKind::CodeText);
    channel.source = QStringLiteral("CVD_CODIGO");
    channel.codes = salesChannels();
    channel.otherCode = QStringLiteral("NENHUM");
    channel.points = 6;
    LayoutColumn age = column("IDADE", "qrIdade", 9, C, CellKind::Age);
    age.source = QStringLiteral("CLI_DATANASC");
    l.columns = {column("VENDEDOR", "FUN_APELIDO", 16),
                 column("DT.VENDA", "VEN_DATA", 15),
                 column("LJ", "LOJ_CODIGOC", 5),
                 column("CÓD.", "CLI_CODIGO", 9, C),
                 column("CLIENTE", "CLI_NOME", 28),
                 column("BAIRRO", "CLI_BAIRRO", 18),
                 column("CIDADE", "MUN_NOME", 18),
                 column("UF", "CLI_UF", 5),
                 column("PROFISSÃO", "CLI_CARGO", 16),
                 column("SEXO", "CLI_SEXO", 7),
                 age,
                 column("DT. 1a. CPR", "CLI_DTPRICOMPRA", 16),
                 column("GRUPO", "GRU_DESCRICAO", 16),
                 column("CÓDIGO", "PRO_CODIGO", 12, C),
                 column("PRODUTO", "PRO_DESCRICAO", 26),
                 quantity,
                 ratio(column("VLR.UNIT", "qrPreco", 13, R, CellKind::Ratio), "IVD_LIQUIDO", "IVD_QTDE"),
                 net,
                 channel};
    l.totalsCaption = QStringLiteral("TOTAIS:");
    l.summaryBackground = QColor(0xF7, 0xF7, 0xF7);
    return l;
}

}  // namespace SaleListing

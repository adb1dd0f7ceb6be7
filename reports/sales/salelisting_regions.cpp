#include "reports/sales/salelisting_regions.h"

#include "reports/sales/salelisting_columns.h"

namespace SaleListing {

namespace {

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
    LayoutColumn address = col("ENDEREÇO", "qrEndereco", 52, Qt::AlignLeft, CellKind::Pattern);
    address.pattern = municipality ? QStringLiteral("{CLI_ENDERECO},{CLI_NUMERO}") : QStringLiteral("{CLI_ENDERECO},{CLI_NUMERO}-{MUN_NOME}");
    LayoutColumn percent = totalled(col("% D/A", "qrPercentual", 11, R, "DiscountPercentOfNet"), "Perc");
    l.columns = {col("NÚM.DAV", "VEN_NUMERO", 13, C),
                 col("DT.EMISSAO", "VEN_DATA", 17, C),
                 col("CÓD.CLI.", "CLI_CODIGO", 13, C),
                 col("CLIENTE", "CLI_NOME", 40),
                 address,
                 col("CNPJ", "CLI_CPF_CNPJ", 24),
                 totalled(ratio(col("PRÇ.MÉD.", "qrPrcMedio", 16, R, CellKind::Ratio), "VEN_TOTALLIQUIDO", "VEN_QUANT"), "PrcMed"),
                 totalled(col("QUANT.", "VEN_QUANT", 14, R), "Qtd"),
                 totalled(col("VLR BRT.", "VEN_TOTALBRUTO", 18, R), "Bru"),
                 percent,
                 totalled(col("VLR DESC.", "VEN_TOTALDESC", 16, R), "Des"),
                 totalled(col("VLR. LÍQ.", "VEN_TOTALLIQUIDO", 18, R), "Liq")};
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
    LayoutColumn quantity = named(col("QUANT.", "qrQtde", 12, R, CellKind::Amount, true), "qrQtdGer");
    quantity.source = QStringLiteral("IVD_QTDE");
    LayoutColumn channel = small(col("CANAL VDA", "qrCanalVenda", 17, Qt::AlignLeft, CellKind::CodeText));
    channel.source = QStringLiteral("CVD_CODIGO");
    channel.codes = salesChannels();
    channel.otherCode = QStringLiteral("NENHUM");
    LayoutColumn age = col("IDADE", "qrIdade", 9, C, CellKind::Age);
    age.source = QStringLiteral("CLI_DATANASC");
    l.columns = {col("VENDEDOR", "FUN_APELIDO", 16),
                 col("DT.VENDA", "VEN_DATA", 15),
                 col("LJ", "LOJ_CODIGOC", 5),
                 col("CÓD.", "CLI_CODIGO", 9, C),
                 col("CLIENTE", "CLI_NOME", 28),
                 col("BAIRRO", "CLI_BAIRRO", 18),
                 col("CIDADE", "MUN_NOME", 18),
                 col("UF", "CLI_UF", 5),
                 col("PROFISSÃO", "CLI_CARGO", 16),
                 col("SEXO", "CLI_SEXO", 7),
                 age,
                 col("DT. 1a. CPR", "CLI_DTPRICOMPRA", 16),
                 col("GRUPO", "GRU_DESCRICAO", 16),
                 col("CÓDIGO", "PRO_CODIGO", 12, C),
                 col("PRODUTO", "PRO_DESCRICAO", 26),
                 quantity,
                 ratio(col("VLR.UNIT", "qrPreco", 13, R, CellKind::Ratio), "IVD_LIQUIDO", "IVD_QTDE"),
                 named(money("VLR.TOTAL", "IVD_LIQUIDO", 15), "qrTotGer"),
                 channel};
    l.totalsCaption = QStringLiteral("TOTAIS:");
    l.summaryBackground = QColor(0xF7, 0xF7, 0xF7);
    return l;
}

}  // namespace SaleListing

// ZPL II (Zebra), from its programming guide.
//
// | layouts' value          | ZPL II                                                            |
// |-------------------------|-------------------------------------------------------------------|
// | units                   | dots at the setup's resolution (mm x dpi / 25.4), origin top left |
// | vertical, horizontal    | ^FO x,y                                                           |
// | orientation             | orNormal N, or90 R, or180 I, or270 B                              |
// | font and magnification  | the scalable font 0 (^A0), height x width in dots: font 1 12x8,   |
// |                         | 2 16x10, 3 20x12, 4 24x14, 5 48x32 at 203 dpi, times multV and    |
// |                         | multH; any other font as 2                                        |
// | reverse text            | a filled box of the text's size, then ^FR over it                 |
// | data                    | ^FD ... ^FS in UTF-8 (^CI28); ^ ~ and _ go hex-escaped under ^FH  |
// | barcode                 | ^BY narrow,wide/narrow (2.0-3.0),height then the type's command;  |
// |                         | the digits are shown unless the layout says no                    |
// | barcode type            | EAN13 ^BE, EAN8 ^B8, STANDARD ^BJ, INTERLEAVED ^B2, CODE128 ^BC,  |
// |                         | CODE39 ^B3, CODE93 ^BA, UPCA ^BU, CODABAR ^BK, MSI ^BM, CODE11 ^B1 |
// | type as text            | another language's code ("E30", "F") is translated; an unknown    |
// |                         | code prints as CODE128                                            |
// | QR code                 | ^BQN,model,module with data level (L M Q H) + "A," + text         |
// | line                    | ^GB width,height,thickness (filled)                               |
// | temperature             | ~SD 00-30                                                         |
// | speed                   | ^PR n; not sent when the speed is -1                              |
// | copies                  | ^PQ n                                                             |
// | activation              | ^IDR:*.* deletes the stored objects when the memory is to be      |
// |                         | cleared                                                           |
#include "labels/printer/labellanguage.h"

#include <algorithm>
#include <cmath>

namespace {

QByteArray n(int v)
{
    return QByteArray::number(v);
}

char orientation(TVIRuETQOrientacao o)
{
    switch (o) {
    case orNormal: return 'N';
    case or90: return 'R';
    case or180: return 'I';
    case or270: return 'B';
    }
    return 'N';
}

QByteArray field(const QString& s)
{
    QByteArray b = printableText(s).toUtf8();
    if (!b.contains('^') && !b.contains('~') && !b.contains('_'))
        return "^FD" + b + "^FS";
    QByteArray esc;
    for (char c : b) {
        if (c == '^' || c == '~' || c == '_')
            esc += '_' + QByteArray::number(uchar(c), 16).toUpper();
        else
            esc += c;
    }
    return "^FH_^FD" + esc + "^FS";
}

struct FontSize {
    int height;
    int width;
};

FontSize fontSize(int font, int dpi)
{
    static constexpr FontSize sizes[] = {{16, 10}, {12, 8}, {16, 10}, {20, 12}, {24, 14}, {48, 32}};
    const FontSize s = sizes[font >= 1 && font <= 5 ? font : 0];
    return {s.height * dpi / 203, s.width * dpi / 203};
}

QByteArray barcodeCommand(TVIRuTipoCodBarra t, char o, int h, char show)
{
    const QByteArray os(1, o);
    const QByteArray hs = n(h);
    const QByteArray ss(1, show);
    switch (t) {
    case barEAN13: return "^BE" + os + "," + hs + "," + ss + ",N";
    case barEAN8: return "^B8" + os + "," + hs + "," + ss + ",N";
    case barSTANDARD: return "^BJ" + os + "," + hs + "," + ss + ",N";
    case barINTERLEAVED: return "^B2" + os + "," + hs + "," + ss + ",N,N";
    case barCODE128: return "^BC" + os + "," + hs + "," + ss + ",N,N";
    case barCODE39: return "^B3" + os + ",N," + hs + "," + ss + ",N";
    case barCODE93: return "^BA" + os + "," + hs + "," + ss + ",N,N";
    case barUPCA: return "^BU" + os + "," + hs + "," + ss + ",N,Y";
    case barCODABAR: return "^BK" + os + ",N," + hs + "," + ss + ",N,A,A";
    case barMSI: return "^BM" + os + ",B," + hs + "," + ss + ",N,N";
    case barCODE11: return "^B1" + os + ",N," + hs + "," + ss + ",N";
    }
    return {};
}

class ZplWriter : public LabelLanguageWriter {
public:
    QByteArray activation(const LabelSetup& setup) const override
    {
        return setup.limparMemoria ? QByteArray("^XA^IDR:*.*^FS^XZ\n") : QByteArray();
    }

    QByteArray label(const LabelSetup& setup, const QList<LabelElement>& elements, int copies) const override
    {
        QByteArray out = "~SD" + n(std::clamp(setup.temperatura, 0, 30)).rightJustified(2, '0') + "\n^XA\n^CI28\n";
        if (setup.velocidade >= 0)
            out += "^PR" + n(setup.velocidade) + "\n";
        out += "^LH0,0\n";
        for (const LabelElement& e : elements)
            out += command(setup.resolucao, e) + "\n";
        return out + "^PQ" + n(copies) + "\n^XZ\n";
    }

private:
    static QByteArray command(int dpi, const LabelElement& e)
    {
        const QByteArray fo = "^FO" + n(mmToDots(e.horizontal, dpi)) + "," + n(mmToDots(e.vertical, dpi));
        switch (e.kind) {
        case LabelElement::Kind::Text: {
            const FontSize base = fontSize(e.font, dpi);
            const int h = base.height * std::max(e.multV, 1);
            const int w = base.width * std::max(e.multH, 1);
            const QByteArray text = "^A0" + QByteArray(1, orientation(e.orientation)) + "," + n(h) + "," + n(w) + field(e.data);
            if (!e.reverse)
                return fo + text;
            return fo + "^GB" + n(w * std::max(int(e.data.size()), 1)) + "," + n(h) + "," + n(h) + "^FS" + fo + "^FR" + text;
        }
        case LabelElement::Kind::Barcode: {
            TVIRuTipoCodBarra t = e.type;
            if (!e.typeCode.trimmed().isEmpty() && !barcodeTypeFromCode(e.typeCode, &t))
                t = barCODE128;
            const int narrow = std::clamp(e.narrow, 1, 10);
            const double ratio = std::clamp(double(std::max(e.wide, 1)) / narrow, 2.0, 3.0);
            const int h = std::max(mmToDots(e.height, dpi), 1);
            return fo + "^BY" + n(narrow) + "," + QByteArray::number(ratio, 'f', 1) + "," + n(h)
                   + barcodeCommand(t, orientation(e.orientation), h, e.show == becNAO ? 'N' : 'Y') + field(e.data);
        }
        case LabelElement::Kind::QrCode: {
            static constexpr char levels[] = {'L', 'M', 'Q', 'H'};
            return fo + "^BQN," + n(std::clamp(e.qrType, 1, 2)) + "," + n(std::clamp(e.moduleWidth, 1, 10))
                   + field(QLatin1Char(levels[std::clamp(e.errorLevel, 0, 3)]) + QStringLiteral("A,") + e.data);
        }
        case LabelElement::Kind::Line: {
            const int w = std::max(mmToDots(e.width, dpi), 1);
            const int h = std::max(mmToDots(e.lineHeight, dpi), 1);
            return fo + "^GB" + n(w) + "," + n(h) + "," + n(std::min(w, h)) + "^FS";
        }
        }
        return {};
    }
};

}  // namespace

std::unique_ptr<LabelLanguageWriter> makeZplWriter()
{
    return std::make_unique<ZplWriter>();
}

// PPLA (Argox's form of the DPL label language), from its programming manual.
//
// | layouts' value          | PPLA                                                              |
// |-------------------------|-------------------------------------------------------------------|
// | units                   | metric mode ("m"): positions and heights in 0.1 mm, origin at     |
// |                         | the bottom left, so vertical is the row counted from the bottom   |
// | vertical, horizontal    | row, column: 4 digits of 0.1 mm                                   |
// | orientation             | orNormal 1, or90 2, or180 3, or270 4                              |
// | font 0..8               | the internal font of that number; any other font prints in 2      |
// | multH, multV            | one character each: 1-9, then A-O for 10-24                       |
// | text record             | r f h v 000 row col data                                          |
// | reverse text            | the record between "A5" (inverse) and "A2" (transparent)          |
// | barcode record          | r t wide narrow height(3 digits, 0.1 mm) row col data;            |
// |                         | t upper case with the digits shown, lower case without            |
// | barcode type            | EAN13 F, EAN8 G, STANDARD and INTERLEAVED D, CODE128 E,           |
// |                         | CODE39 A, CODE93 O, UPCA B, CODABAR I, MSI K, CODE11 E (none)     |
// | type as text            | a single letter is PPLA's own and goes as given; another          |
// |                         | language's code ("E30") is translated; unknown codes go as given  |
// | QR code                 | r W1D m m 000 row col, data "2" + level (L M Q H) + "A," + text  |
// | line                    | 1X11000 row col "l" width(4) height(4), in 0.1 mm                 |
// | temperature             | Hnn, 0 to 30                                                      |
// | speed                   | Pc, c = A + speed; not sent when the speed is -1                  |
// | copies                  | Qnnnn (a label of more copies is sent again for the rest)         |
// | code page               | ySW1 (Windows 1252); characters outside it print as "?"          |
// | activation              | <STX>m (metric); <STX>Q clears the memory modules when asked     |
#include "labels/printer/labellanguage.h"

#include "core/win1252.h"

#include <algorithm>

namespace {

constexpr char kStx = '\x02';

char rotation(TVIRuETQOrientacao o)
{
    switch (o) {
    case orNormal: return '1';
    case or90: return '2';
    case or180: return '3';
    case or270: return '4';
    }
    return '1';
}

char counter(int n, int low, int high)
{
    n = std::clamp(n, low, high);
    return n < 10 ? char('0' + n) : char('A' + n - 10);
}

QByteArray digits(double value, int width)
{
    const int max = width == 4 ? 9999 : 999;
    return QByteArray::number(std::clamp(int(std::lround(value)), 0, max)).rightJustified(width, '0');
}

QByteArray tenths(double mm, int width)
{
    return digits(mm * 10, width);
}

char barcodeLetter(TVIRuTipoCodBarra t)
{
    static constexpr char letters[] = {'F', 'G', 'D', 'D', 'E', 'A', 'O', 'B', 'I', 'K', 'E'};
    return letters[t];
}

QByteArray barcodeType(const LabelElement& e)
{
    char letter = 0;
    TVIRuTipoCodBarra t;
    const QString code = e.typeCode.trimmed();
    if (code.isEmpty())
        letter = barcodeLetter(e.type);
    else if (code.size() == 1 && code.at(0).isLetter() && code.at(0).unicode() < 0x80)
        letter = char(code.at(0).unicode());
    else if (barcodeTypeFromCode(code, &t))
        letter = barcodeLetter(t);
    else
        return code.toLatin1();
    if (e.show == becSIM || (e.show == becPadrao && e.typeCode.isEmpty()))
        return QByteArray(1, char(toupper(letter)));
    if (e.show == becNAO)
        return QByteArray(1, char(tolower(letter)));
    return QByteArray(1, letter);
}

QByteArray position(const LabelElement& e)
{
    return tenths(e.vertical, 4) + tenths(e.horizontal, 4);
}

QByteArray text(const QString& s)
{
    return toWin1252(printableText(s));
}

class PplaWriter : public LabelLanguageWriter {
public:
    QByteArray activation(const LabelSetup& setup) const override
    {
        QByteArray out = QByteArray(1, kStx) + "m\r";
        if (setup.limparMemoria)
            out += QByteArray(1, kStx) + "Q\r";
        return out;
    }

    QByteArray label(const LabelSetup& setup, const QList<LabelElement>& elements, int copies) const override
    {
        QByteArray body;
        for (const LabelElement& e : elements)
            body += record(e);
        QByteArray out;
        for (int left = copies; left > 0; left -= 9999) {
            out += QByteArray(1, kStx) + "L\r" + "D11\r" + "m\r";
            out += "H" + digits(std::clamp(setup.temperatura, 0, 30), 2) + "\r";
            if (setup.velocidade >= 0)
                out += QByteArray("P") + char('A' + std::clamp(setup.velocidade, 0, 25)) + "\r";
            out += "ySW1\r" + body;
            out += "Q" + digits(std::min(left, 9999), 4) + "\r" + "E\r";
        }
        return out;
    }

private:
    static QByteArray record(const LabelElement& e)
    {
        switch (e.kind) {
        case LabelElement::Kind::Text: {
            const char font = e.font >= 0 && e.font <= 8 ? char('0' + e.font) : '2';
            QByteArray r = QByteArray(1, rotation(e.orientation)) + font + counter(e.multH, 1, 24)
                           + counter(e.multV, 1, 24) + "000" + position(e) + text(e.data) + "\r";
            return e.reverse ? "A5\r" + r + "A2\r" : r;
        }
        case LabelElement::Kind::Barcode:
            return QByteArray(1, rotation(e.orientation)) + barcodeType(e) + counter(e.wide, 0, 35)
                   + counter(e.narrow, 0, 35) + tenths(e.height, 3) + position(e) + text(e.data) + "\r";
        case LabelElement::Kind::QrCode: {
            static constexpr char levels[] = {'L', 'M', 'Q', 'H'};
            const char m = counter(e.moduleWidth, 1, 24);
            return QByteArray("1W1D") + m + m + "000" + position(e) + "2" + levels[std::clamp(e.errorLevel, 0, 3)]
                   + "A," + text(e.data) + "\r";
        }
        case LabelElement::Kind::Line:
            return "1X11000" + position(e) + "l" + tenths(e.width, 4) + tenths(e.lineHeight, 4) + "\r";
        }
        return {};
    }
};

}  // namespace

std::unique_ptr<LabelLanguageWriter> makePplaWriter()
{
    return std::make_unique<PplaWriter>();
}

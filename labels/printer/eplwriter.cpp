// PPLB (Argox's form of EPL2) and EPL2, from their programming manuals: the same command set,
// apart from the QR code.
//
// | layouts' value          | PPLB and EPL2                                                     |
// |-------------------------|-------------------------------------------------------------------|
// | units                   | dots at the setup's resolution (mm x dpi / 25.4), origin top left |
// | vertical, horizontal    | y, x                                                              |
// | orientation             | orNormal 0, or90 1, or180 2, or270 3                              |
// | font 1..5               | the font of that number; any other font prints in 2               |
// | multH, multV            | 1-6 and 1-9                                                       |
// | text                    | A x,y,rotation,font,multH,multV,N (R reversed),"data"             |
// | barcode                 | B x,y,rotation,type,narrow,wide,height,B (digits shown) or N,     |
// |                         | "data"; the digits are shown unless the layout says no           |
// | barcode type            | EAN13 E30, EAN8 E80, STANDARD and INTERLEAVED 2, CODE128 1,       |
// |                         | CODE39 3, CODE93 9, UPCA UA0, CODABAR K, MSI L, CODE11 1 (none)   |
// | type as text            | the language's own codes go as given; PPLA's letters are          |
// |                         | translated; unknown codes go as given                             |
// | QR code                 | PPLB: W x,y,2,model,level,8,module,length,0 then the data line;   |
// |                         | EPL2: b x,y,Q,m2,s module,e level,"data"; level L M Q H           |
// | line                    | LO x,y,width,height                                               |
// | temperature             | D (density) 0-15                                                  |
// | speed                   | S n; not sent when the speed is -1                                |
// | copies                  | P n                                                               |
// | code page               | I8,A,001 (Windows 1252); characters outside it print as "?"      |
// | quotes in data          | \" and \\                                                         |
// | activation              | FK"*" deletes the stored forms when the memory is to be cleared   |
#include "labels/printer/labellanguage.h"

#include "core/win1252.h"

#include <QSet>
#include <algorithm>

namespace {

enum class Dialect { Pplb, Epl2 };

QByteArray n(int v)
{
    return QByteArray::number(v);
}

QByteArray quoted(const QString& s)
{
    QByteArray b = toWin1252(printableText(s));
    b.replace("\\", "\\\\");
    b.replace("\"", "\\\"");
    return '"' + b + '"';
}

int rotation(TVIRuETQOrientacao o)
{
    switch (o) {
    case orNormal: return 0;
    case or90: return 1;
    case or180: return 2;
    case or270: return 3;
    }
    return 0;
}

QByteArray barcodeType(const LabelElement& e)
{
    static const char* const byType[] = {"E30", "E80", "2", "2", "1", "3", "9", "UA0", "K", "L", "1"};
    static const QSet<QString> own{QStringLiteral("E30"), QStringLiteral("E32"), QStringLiteral("E35"),
                                   QStringLiteral("E80"), QStringLiteral("E82"), QStringLiteral("E85"),
                                   QStringLiteral("1"),   QStringLiteral("1A"),  QStringLiteral("1B"),
                                   QStringLiteral("1C"),  QStringLiteral("3"),   QStringLiteral("3C"),
                                   QStringLiteral("9"),   QStringLiteral("K"),   QStringLiteral("2"),
                                   QStringLiteral("2C"),  QStringLiteral("2D"),  QStringLiteral("UA0"),
                                   QStringLiteral("UE0"), QStringLiteral("L"),   QStringLiteral("P")};
    const QString code = e.typeCode.trimmed();
    if (code.isEmpty())
        return byType[e.type];
    TVIRuTipoCodBarra t;
    if (!own.contains(code) && barcodeTypeFromCode(code, &t))
        return byType[t];
    return code.toLatin1();
}

class EplWriter : public LabelLanguageWriter {
public:
    explicit EplWriter(Dialect d) : m_dialect(d) {}

    QByteArray activation(const LabelSetup& setup) const override
    {
        return setup.limparMemoria ? QByteArray("\nFK\"*\"\n") : QByteArray();
    }

    QByteArray label(const LabelSetup& setup, const QList<LabelElement>& elements, int copies) const override
    {
        QByteArray out = "\nN\nI8,A,001\nD" + n(std::clamp(setup.temperatura, 0, 15)) + "\n";
        if (setup.velocidade >= 0)
            out += "S" + n(setup.velocidade) + "\n";
        for (const LabelElement& e : elements)
            out += command(setup.resolucao, e);
        return out + "P" + n(copies) + "\n";
    }

private:
    QByteArray command(int dpi, const LabelElement& e) const
    {
        const QByteArray xy = n(mmToDots(e.horizontal, dpi)) + "," + n(mmToDots(e.vertical, dpi));
        switch (e.kind) {
        case LabelElement::Kind::Text: {
            const int font = e.font >= 1 && e.font <= 5 ? e.font : 2;
            return "A" + xy + "," + n(rotation(e.orientation)) + "," + n(font) + "," + n(std::clamp(e.multH, 1, 6))
                   + "," + n(std::clamp(e.multV, 1, 9)) + "," + (e.reverse ? "R" : "N") + "," + quoted(e.data) + "\n";
        }
        case LabelElement::Kind::Barcode:
            return "B" + xy + "," + n(rotation(e.orientation)) + "," + barcodeType(e) + "," + n(std::max(e.narrow, 1))
                   + "," + n(std::max(e.wide, 1)) + "," + n(mmToDots(e.height, dpi)) + ","
                   + (e.show == becNAO ? "N" : "B") + "," + quoted(e.data) + "\n";
        case LabelElement::Kind::QrCode: {
            static constexpr char levels[] = {'L', 'M', 'Q', 'H'};
            const char level = levels[std::clamp(e.errorLevel, 0, 3)];
            const int module = std::clamp(e.moduleWidth, 1, 10);
            if (m_dialect == Dialect::Epl2)
                return "b" + xy + ",Q,m2,s" + n(module) + ",e" + level + "," + quoted(e.data) + "\n";
            const QByteArray data = toWin1252(printableText(e.data));
            return "W" + xy + ",2," + n(std::clamp(e.qrType, 1, 2)) + "," + level + ",8," + n(module) + ","
                   + n(int(data.size())) + ",0\n" + data + "\n";
        }
        case LabelElement::Kind::Line:
            return "LO" + xy + "," + n(mmToDots(e.width, dpi)) + "," + n(mmToDots(e.lineHeight, dpi)) + "\n";
        }
        return {};
    }

    Dialect m_dialect;
};

}  // namespace

std::unique_ptr<LabelLanguageWriter> makePplbWriter()
{
    return std::make_unique<EplWriter>(Dialect::Pplb);
}

std::unique_ptr<LabelLanguageWriter> makeEpl2Writer()
{
    return std::make_unique<EplWriter>(Dialect::Epl2);
}

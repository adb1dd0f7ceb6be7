#include "labels/printer/labellanguage.h"

#include <QHash>
#include <cmath>

std::unique_ptr<LabelLanguageWriter> makePplaWriter();
std::unique_ptr<LabelLanguageWriter> makePplbWriter();
std::unique_ptr<LabelLanguageWriter> makeEpl2Writer();
std::unique_ptr<LabelLanguageWriter> makeZplWriter();

std::unique_ptr<LabelLanguageWriter> labelLanguageWriter(EtqModelo modelo)
{
    switch (modelo) {
    case etqPpla: return makePplaWriter();
    case etqPplb: return makePplbWriter();
    case etqZPLII: return makeZplWriter();
    case etqEpl2: return makeEpl2Writer();
    case etqNenhum: break;
    }
    return nullptr;
}

int mmToDots(double mm, int dpi)
{
    return int(std::lround(mm * dpi / 25.4));
}

QString printableText(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    return out;
}

bool barcodeTypeFromCode(const QString& code, TVIRuTipoCodBarra* type)
{
    // The codes the layouts pass as text: EPL2/PPLB ("E30"...) and PPLA ("F"...).
    static const QHash<QString, TVIRuTipoCodBarra> codes{
        {QStringLiteral("E30"), barEAN13}, {QStringLiteral("E80"), barEAN8},  {QStringLiteral("1"), barCODE128},
        {QStringLiteral("3"), barCODE39},  {QStringLiteral("9"), barCODE93},  {QStringLiteral("UA0"), barUPCA},
        {QStringLiteral("2"), barINTERLEAVED}, {QStringLiteral("F"), barEAN13}, {QStringLiteral("G"), barEAN8},
        {QStringLiteral("E"), barCODE128}, {QStringLiteral("A"), barCODE39},  {QStringLiteral("O"), barCODE93},
        {QStringLiteral("B"), barUPCA},
    };
    const auto it = codes.constFind(code.trimmed());
    if (it == codes.cend())
        return false;
    *type = it.value();
    return true;
}

#include "labels/printer/labelprinter.h"

void LabelPrinter::configura(const LabelSetup& setup)
{
    // One call: the component drops its port and opens the new one itself.
    m_setup = setup;
    m_ativo = true;
    aoConfigurar();
}

void LabelPrinter::IniciarEtiqueta()
{
    m_iniciada = true;
    aoIniciar();
}

void LabelPrinter::element(LabelElement e)
{
    aoElemento(e);
}

void LabelPrinter::ImprimirTexto(TVIRuETQOrientacao orientacao, int fonte, int multH, int multV, double vertical,
                                 double horizontal, const QString& texto, int subFonte, bool reverso)
{
    element({.kind = LabelElement::Kind::Text, .orientation = orientacao, .vertical = vertical, .horizontal = horizontal,
             .data = texto, .font = fonte, .multH = multH, .multV = multV, .subfont = subFonte, .reverse = reverso});
}

void LabelPrinter::ImprimirBarras(TVIRuETQOrientacao orientacao, const QString& tipo, const QString& larga,
                                  const QString& estreita, double vertical, double horizontal, const QString& texto,
                                  double altura, TVIRuETQBarraExibeCodigo exibe)
{
    element({.kind = LabelElement::Kind::Barcode, .orientation = orientacao, .vertical = vertical,
             .horizontal = horizontal, .data = texto, .typeCode = tipo, .wide = larga.trimmed().toInt(),
             .narrow = estreita.trimmed().toInt(), .height = altura, .show = exibe});
}

void LabelPrinter::ImprimirBarras(TVIRuETQOrientacao orientacao, TVIRuTipoCodBarra tipo, int larga, int estreita,
                                  double vertical, double horizontal, const QString& texto, double altura,
                                  TVIRuETQBarraExibeCodigo exibe)
{
    element({.kind = LabelElement::Kind::Barcode, .orientation = orientacao, .vertical = vertical,
             .horizontal = horizontal, .data = texto, .type = tipo, .wide = larga, .narrow = estreita, .height = altura,
             .show = exibe});
}

void LabelPrinter::ImprimirQRCode(double vertical, double horizontal, const QString& texto, int larguraModulo,
                                  int nivelErro, int tipo)
{
    element({.kind = LabelElement::Kind::QrCode, .vertical = vertical, .horizontal = horizontal, .data = texto,
             .moduleWidth = larguraModulo, .errorLevel = nivelErro, .qrType = tipo});
}

void LabelPrinter::ImprimirLinha(double vertical, double horizontal, double largura, double altura)
{
    element({.kind = LabelElement::Kind::Line, .vertical = vertical, .horizontal = horizontal, .width = largura,
             .lineHeight = altura});
}

void LabelPrinter::Imprimir(int copias, int avanco)
{
    m_iniciada = false;
    aoImprimir(copias, avanco);
}

void LabelPrinter::Desativar()
{
    m_ativo = false;
    aoDesativar();
}

void LabelPrinter::setModelo(EtqModelo modelo)
{
    m_setup.modelo = modelo;
    aoModelo(modelo);
}

void LabelPrinter::setTemperatura(int temperatura)
{
    m_setup.temperatura = temperatura;
    aoTemperatura(temperatura);
}

namespace {

QString num(double v)
{
    return QString::number(v, 'g', 10);
}

QString orientationSuffix(TVIRuETQOrientacao o)
{
    switch (o) {
    case or270: return QStringLiteral(" r270");
    case or180: return QStringLiteral(" r180");
    case or90: return QStringLiteral(" r90");
    case orNormal: break;
    }
    return {};
}

const char* const kBarcodeNames[] = {"barEAN13", "barEAN8", "barSTANDARD", "barINTERLEAVED", "barCODE128",
                                     "barCODE39", "barCODE93", "barUPCA", "barCODABAR", "barMSI", "barCODE11"};
const char* const kShowNames[] = {"std", "yes", "no"};

}  // namespace

QString labelElementNotation(const LabelElement& e)
{
    const QString at = QStringLiteral(" at %1,%2").arg(num(e.vertical), num(e.horizontal));
    switch (e.kind) {
    case LabelElement::Kind::Text:
        return QStringLiteral("T f%1 %2x%3").arg(e.font).arg(e.multH).arg(e.multV) + at + orientationSuffix(e.orientation)
               + (e.subfont ? QStringLiteral(" sub%1").arg(e.subfont) : QString())
               + (e.reverse ? QStringLiteral(" rev") : QString()) + QStringLiteral(" : ") + e.data;
    case LabelElement::Kind::Barcode: {
        const QString type = e.typeCode.isEmpty() ? QString::fromLatin1(kBarcodeNames[e.type])
                                                  : QLatin1Char('"') + e.typeCode + QLatin1Char('"');
        return QStringLiteral("B %1 %2/%3 h%4").arg(type).arg(e.wide).arg(e.narrow).arg(num(e.height)) + at
               + orientationSuffix(e.orientation) + QLatin1Char(' ') + QLatin1String(kShowNames[e.show])
               + QStringLiteral(" : ") + e.data;
    }
    case LabelElement::Kind::QrCode:
        return QStringLiteral("Q m%1 e%2 t%3").arg(e.moduleWidth).arg(e.errorLevel).arg(e.qrType) + at
               + QStringLiteral(" : ") + e.data;
    case LabelElement::Kind::Line:
        return QStringLiteral("L %1x%2").arg(num(e.width), num(e.lineHeight)) + at;
    }
    return {};
}

void RecordingLabelPrinter::aoElemento(const LabelElement& e)
{
    m_calls << labelElementNotation(e);
}

void RecordingLabelPrinter::aoImprimir(int copias, int avanco)
{
    m_calls << QStringLiteral("print %1 adv %2").arg(copias).arg(avanco);
}

#include "platform/posprinter.h"

#include "core/inifile.h"
#include "core/serialsettings.h"
#include "core/usererror.h"
#include "core/win1252.h"
#include "platform/rawprinter.h"

#include <QRegularExpression>
#include <qrencode.h>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace posprinter_cpp {

const char kEsc = 0x1b;
const char kGs = 0x1d;

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out += char(v);
    return out;
}

// ESC t n of each code page the settings name.
QByteArray selectCodePage(int page)
{
    static const int table[] = {-1, 0, 2, 18, 3, -1, 16};
    if (page < 0 || page > 6 || table[page] < 0)
        return {};
    return posprinter_cpp::bytes({kEsc, 't', char(table[page])});
}

QByteArray code39(const QByteArray& data)
{
    return posprinter_cpp::bytes({kGs, 'k', 4}) + data + QByteArray(1, '\0');
}

// The QR symbol drawn by libqrencode and sent as a raster image (GS v 0), modules of 4 dots
// with a quiet zone of 4 modules, so any ESC/POS printer prints the same symbol.
QByteArray qrCode(const QByteArray& data)
{
    QRcode* qr = QRcode_encodeString8bit(data.constData(), 0, QR_ECLEVEL_L);
    if (!qr)
        return {};
    const int scale = 4, quiet = 4;
    const int side = (qr->width + 2 * quiet) * scale;
    const int rowBytes = (side + 7) / 8;
    QByteArray image(rowBytes * side, '\0');
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int mx = x / scale - quiet, my = y / scale - quiet;
            if (mx < 0 || my < 0 || mx >= qr->width || my >= qr->width || !(qr->data[my * qr->width + mx] & 1))
                continue;
            image[y * rowBytes + x / 8] = char(uchar(image[y * rowBytes + x / 8]) | (0x80 >> (x % 8)));
        }
    }
    QRcode_free(qr);
    return bytes({kGs, 'v', '0', 0, rowBytes % 256, rowBytes / 256, side % 256, side / 256}) + image + '\n';
}

}  // namespace posprinter_cpp

void VIRuPosPrinter::ativar()
{
    if (m_ativo)
        return;
    m_sink = abreSink ? abreSink(config) : openRawPrinterPort(config.porta);
    m_ativo = true;
}

void VIRuPosPrinter::desativar()
{
    m_sink.reset();
    m_ativo = false;
}

QByteArray VIRuPosPrinter::codifica(const QString& texto) const
{
    switch (config.paginaDeCodigo) {
    case 5: return texto.toUtf8();
    case 6: return toWin1252(texto, '?');
    case 1: case 2: case 3: case 4: {
        static const char* names[] = {nullptr, "IBM437", "IBM850", "IBM852", "IBM860"};
        QStringEncoder enc(names[config.paginaDeCodigo]);
        if (enc.isValid()) {
            QByteArray out;
            for (const QChar c : texto) {
                const QByteArray b = enc.encode(QString(c));
                out += (b.isEmpty() || (b == "?" && c != u'?')) ? QByteArray("?") : b;
            }
            return out;
        }
        [[fallthrough]];
    }
    default: {
        QByteArray out;
        for (const QChar c : texto)
            out += c.unicode() < 128 ? char(c.unicode()) : '?';
        return out;
    }
    }
}

QByteArray VIRuPosPrinter::traduz(const QString& texto) const
{
    static const QRegularExpression tag(QStringLiteral("<(/?)([a-z_0-9]+)>"));
    const int cols = config.colunas > 0 ? config.colunas : 48;
    QByteArray out = posprinter_cpp::selectCodePage(config.paginaDeCodigo);
    qsizetype pos = 0;
    auto it = tag.globalMatch(texto);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString name = m.captured(2);
        const bool closing = !m.captured(1).isEmpty();
        static const QStringList known = {u"zera"_s, u"ce"_s, u"ae"_s, u"n"_s, u"linha_dupla"_s, u"linha_simples"_s,
                                          u"code39"_s, u"qrcode"_s, u"pular_linhas"_s, u"lf"_s, u"corte_total"_s,
                                          u"bmp"_s};
        if (!known.contains(name))
            continue;
        out += codifica(texto.mid(pos, m.capturedStart() - pos));
        pos = m.capturedEnd();
        if (config.ignorarTags || !config.traduzirTags) {
            if (!closing && (name == u"code39"_s || name == u"qrcode"_s || name == u"bmp"_s)) {
                // The content of a barcode tag is not text to print.
                const qsizetype end = texto.indexOf(QStringLiteral("</%1>").arg(name), pos);
                pos = end < 0 ? texto.size() : end + name.size() + 3;
                it = tag.globalMatch(texto, pos);
            }
            continue;
        }
        if (name == u"zera"_s) out += posprinter_cpp::bytes({posprinter_cpp::kEsc, '@'}) + posprinter_cpp::selectCodePage(config.paginaDeCodigo);
        else if (name == u"ce"_s) out += posprinter_cpp::bytes({posprinter_cpp::kEsc, 'a', char(closing ? 0 : 1)});
        else if (name == u"ae"_s) out += posprinter_cpp::bytes({posprinter_cpp::kEsc, 'a', 0});
        else if (name == u"n"_s) out += posprinter_cpp::bytes({posprinter_cpp::kEsc, 'E', char(closing ? 0 : 1)});
        else if (name == u"linha_dupla"_s) out += QByteArray(cols, '=') + '\n';
        else if (name == u"linha_simples"_s) out += QByteArray(cols, '-') + '\n';
        else if (name == u"pular_linhas"_s) out += QByteArray(qMax(config.linhasPular, 0), '\n');
        else if (name == u"lf"_s) out += '\n';
        else if (name == u"corte_total"_s) out += posprinter_cpp::bytes({posprinter_cpp::kGs, 'V', 0});
        else if (!closing && (name == u"code39"_s || name == u"qrcode"_s || name == u"bmp"_s)) {
            const qsizetype end = texto.indexOf(QStringLiteral("</%1>").arg(name), pos);
            const QString data = texto.mid(pos, (end < 0 ? texto.size() : end) - pos);
            pos = end < 0 ? texto.size() : end + name.size() + 3;
            it = tag.globalMatch(texto, pos);
            if (name == u"code39"_s)
                out += posprinter_cpp::code39(data.toLatin1());
            else if (name == u"qrcode"_s)
                out += posprinter_cpp::qrCode(data.toUtf8());
            // A picture is left out: the layer prints no bitmaps.
        }
    }
    out += codifica(texto.mid(pos));
    return out;
}

void VIRuPosPrinter::imprimir(const QString& texto)
{
    if (!m_ativo)
        ativar();
    m_sink->send(traduz(texto));
}

void VIRuPosPrinter::cortarPapel(bool parcial)
{
    if (!m_ativo)
        ativar();
    m_sink->send(posprinter_cpp::bytes({posprinter_cpp::kGs, 'V', char(parcial ? 1 : 0)}));
}

void VIRuPosPrinter::abrirGaveta()
{
    if (!m_ativo)
        ativar();
    m_sink->send(posprinter_cpp::bytes({posprinter_cpp::kEsc, 'p', 0, 25, char(250)}));
}

void LerINIPOSPrinter(VIRuPosPrinter& p, const QString& iniFile, int iModelo)
{
    const IniFile ini(iniFile);
    const QString s = QStringLiteral("PosPrinter");
    const QString suffix = iModelo == 0 || iModelo == 1 ? QString() : QString::number(iModelo);
    PosPrinterConfig& c = p.config;
    const int modelo = ini.readInteger(s, QStringLiteral("Modelo") + suffix, 3);
    p.desativar();
    c.modelo = modelo;
    c.porta = ini.readString(s, QStringLiteral("Porta") + suffix, QStringLiteral("COM1"));
    c.linhasBuffer = ini.readInteger(s, QStringLiteral("LinhasBuffer"), 0);
    c.linhasPular = ini.readInteger(s, QStringLiteral("LinhasPular"), 0);
    c.espacoEntreLinhas = qBound(0, ini.readInteger(s, QStringLiteral("EspacoEntreLinhas"), 0), 255);
    c.colunas = ini.readInteger(s, QStringLiteral("Colunas"), 0);
    c.cortarPapel = ini.readBool(s, QStringLiteral("CortarPapel"), false);
    c.controlePorta = ini.readBool(s, QStringLiteral("ControlePorta"), false);
    c.traduzirTags = ini.readBool(s, QStringLiteral("TraduzirTags"), false);
    c.ignorarTags = ini.readBool(s, QStringLiteral("IgnorarTags"), false);
    c.paginaDeCodigo = ini.readInteger(s, QStringLiteral("PaginaDeCodigo"), 2);
    c.baudRate = BaudRatePorIndice(ini.readInteger(s, QStringLiteral("BaudRate"), 12));
    c.dataBits = DataBitsPorIndice(ini.readInteger(s, QStringLiteral("DataBits"), 3));
    c.parity = ini.readInteger(s, QStringLiteral("Parity"), 0);
    c.stopBits = ini.readInteger(s, QStringLiteral("StopBits"), 0);
    c.handShake = ini.readInteger(s, QStringLiteral("HandShaking"), 0);
    c.hardFlow = ini.readBool(s, QStringLiteral("HardFlow"), false);
    c.softFlow = ini.readBool(s, QStringLiteral("SoftFlow"), false);
    p.ativar();
}

void LerINIPOSPrinterAuto(VIRuPosPrinter& p, int iModelo, int IBaudRate, int iDataBits, int iStopBits, int iParity,
                          int iHandShake, int iCodigoPagina, const QString& cPorta, const QString& cCortaPapel,
                          const QString& cTraduzirTags, const QString& cHardFlow, const QString& cSoftFlow)
{
    const auto on = [](const QString& v) { return v == QLatin1String("S"); };
    p.desativar();
    PosPrinterConfig& c = p.config;
    c.modelo = iModelo;
    c.porta = cPorta;
    c.linhasBuffer = 0;
    c.linhasPular = 0;
    c.espacoEntreLinhas = 0;
    c.colunas = 48;
    c.cortarPapel = on(cCortaPapel);
    c.controlePorta = false;
    c.traduzirTags = on(cTraduzirTags);
    c.paginaDeCodigo = iCodigoPagina;
    c.baudRate = BaudRatePorIndice(IBaudRate);
    c.dataBits = DataBitsPorIndice(iDataBits);
    c.parity = iParity;
    c.stopBits = iStopBits;
    c.handShake = iHandShake;
    c.hardFlow = on(cHardFlow);
    c.softFlow = on(cSoftFlow);
    p.ativar();
}

// The receipt printer: an ESC/POS writer that turns the program's formatting tags into
// printer commands, in the code page its settings name, and sends them to a sink (a serial
// port, a device file, a TCP printer, a file, a raw queue, or a recording sink for tests).
// Configured from Ravo.ini [PosPrinter] (LerINIPOSPrinter) or from arguments (LerINIPOSPrinterAuto).
#pragma once

#include "platform/rawprinter.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

struct PosPrinterConfig {
    int modelo = 3;  // 0 text, 1 ESC/POS Epson, 2 Bematech, 3 Daruma ... 13 external
    QString porta = QStringLiteral("COM1");
    int linhasBuffer = 0;
    int linhasPular = 0;
    int espacoEntreLinhas = 0;
    int colunas = 0;
    bool cortarPapel = false;
    bool controlePorta = false;
    bool traduzirTags = false;
    bool ignorarTags = false;
    int paginaDeCodigo = 2;  // 0 none, 1 437, 2 850, 3 852, 4 860, 5 UTF-8, 6 1252
    int baudRate = 115200;
    int dataBits = 8;
    int parity = 0;     // 0 none, 1 odd, 2 even, 3 mark, 4 space
    int stopBits = 0;   // 0 one, 1 one and a half, 2 two
    int handShake = 0;  // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 DTR/DSR
    bool hardFlow = false;
    bool softFlow = false;
};

// The printer's bytes go where a raw printer's go: a port or device, a file, or a raw queue.
using PosPrinterSink = RawPrinterPort;
using RecordingPosSink = RecordingPrinterPort;

class VIRuPosPrinter {
public:
    PosPrinterConfig config;
    // Opens the sink of the configured port; tests install a recording sink instead.
    std::function<std::unique_ptr<PosPrinterSink>(const PosPrinterConfig&)> abreSink;

    bool ativo() const { return m_ativo; }
    void ativar();     // throws UserError when the port cannot be opened
    void desativar();

    // The text with its tags translated (or stripped), in the configured code page.
    QByteArray traduz(const QString& texto) const;
    void imprimir(const QString& texto);
    // ESC/POS: GS V 1 for a partial cut, GS V 0 for a full cut.
    void cortarPapel(bool parcial);
    void abrirGaveta();

private:
    QByteArray codifica(const QString& texto) const;
    bool m_ativo = false;
    std::unique_ptr<PosPrinterSink> m_sink;
};

// Printer number 0 or 1 reads Modelo and Porta, any other n reads Modelo<n> and Porta<n>; a
// missing file or key gives the defaults. Leaves the printer active.
void LerINIPOSPrinter(VIRuPosPrinter& printer, const QString& iniFile, int iModelo);
// Every setting from the arguments: 48 columns, port control off, only "S" switches a flag on;
// the tag-stripping setting keeps its value. Leaves the printer active.
void LerINIPOSPrinterAuto(VIRuPosPrinter& printer, int iModelo, int IBaudRate, int iDataBits, int iStopBits, int iParity,
                          int iHandShake, int iCodigoPagina, const QString& cPorta, const QString& cCortaPapel,
                          const QString& cTraduzirTags, const QString& cHardFlow, const QString& cSoftFlow);

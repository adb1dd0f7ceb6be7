// The label printer's vocabulary: languages, orientations, barcode types and one element of a
// label (text, barcode, QR code or bar), in millimetres as the layouts give them.
#pragma once

#include <QString>

// Printer languages, numbered as the component's Modelo.
enum EtqModelo { etqNenhum = 0, etqPpla = 1, etqPplb = 2, etqZPLII = 3, etqEpl2 = 4 };
enum TVIRuETQOrientacao { orNormal = 0, or270 = 1, or180 = 2, or90 = 3 };
enum TVIRuTipoCodBarra {
    barEAN13 = 0, barEAN8, barSTANDARD, barINTERLEAVED, barCODE128, barCODE39, barCODE93, barUPCA,
    barCODABAR, barMSI, barCODE11
};
enum TVIRuETQBarraExibeCodigo { becPadrao = 0, becSIM = 1, becNAO = 2 };
enum class EtqUnidade { Milimetros };

struct LabelElement {
    enum class Kind { Text, Barcode, QrCode, Line };
    Kind kind = Kind::Text;
    TVIRuETQOrientacao orientation = orNormal;
    double vertical = 0;    // mm
    double horizontal = 0;  // mm
    QString data;
    // Text
    int font = 0;
    int multH = 1;
    int multV = 1;
    int subfont = 0;
    bool reverse = false;
    // Barcode: the language's own code when typeCode is not empty, else `type`
    QString typeCode;
    TVIRuTipoCodBarra type = barCODE128;
    int wide = 2;      // dots
    int narrow = 2;    // dots
    double height = 0; // mm
    TVIRuETQBarraExibeCodigo show = becPadrao;
    // QR code
    int moduleWidth = 3;
    int errorLevel = 1;  // 0 L, 1 M, 2 Q, 3 H
    int qrType = 2;      // model
    // Line: a filled bar
    double width = 0;   // mm
    double lineHeight = 0;  // mm
};

// What the printer setup fixes for every label until the next setup.
struct LabelSetup {
    EtqModelo modelo = etqPpla;
    QString porta;
    int avanco = 600;
    int resolucao = 203;  // dpi
    int temperatura = 15;
    int velocidade = -1;  // the printer's own
    EtqUnidade unidade = EtqUnidade::Milimetros;
    bool limparMemoria = true;
};

// A barcode type code of any of the languages that the layouts pass as text ("E30", "F"...), as
// the enumeration; false when the code is none the component knows.
bool barcodeTypeFromCode(const QString& code, TVIRuTipoCodBarra* type);

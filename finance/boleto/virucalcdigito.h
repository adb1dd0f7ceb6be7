// Modulo 10 and 11 check digits with configurable weights, as the banks compute them.
#pragma once

#include <QString>
#include <QStringView>

class TVIRuCalcDigito {
public:
    enum class Formula { frModulo11, frModulo10PIS, frModulo10 };

    // Modulo 11, weights 2 to 9 from the rightmost digit, no starting weight.
    void CalculoPadrao();
    // Weighs the digits of Documento (other characters are skipped) and sets the results.
    void Calcular();

    QString Documento;
    int MultiplicadorInicial = 2;
    int MultiplicadorFinal = 9;
    int MultiplicadorAtual = 0;   // first weight when between the two above
    Formula FormulaDigito = Formula::frModulo11;

    int SomaDigitos = 0;
    int ModuloFinal = 0;          // the remainder
    int DigitoFinal = 0;
};

namespace CalcDigito {
// The digit of modulo 10 with weights 2, 1, 2, ... from the right (sum of digits of products).
int Modulo10(QStringView digits);
// The weighted sum modulo 11 with weights from `first` to `last` (cycling) from the right.
int SomaModulo11(QStringView digits, int first, int last);
}  // namespace CalcDigito

#include "finance/boleto/virucalcdigito.h"

void TVIRuCalcDigito::CalculoPadrao()
{
    MultiplicadorInicial = 2;
    MultiplicadorFinal = 9;
    MultiplicadorAtual = 0;
    FormulaDigito = Formula::frModulo11;
}

void TVIRuCalcDigito::Calcular()
{
    const bool sobe = MultiplicadorFinal >= MultiplicadorInicial;
    const int lo = sobe ? MultiplicadorInicial : MultiplicadorFinal;
    const int hi = sobe ? MultiplicadorFinal : MultiplicadorInicial;
    int peso = MultiplicadorAtual >= lo && MultiplicadorAtual <= hi ? MultiplicadorAtual
                                                                     : MultiplicadorInicial;
    int soma = 0;
    for (qsizetype i = Documento.size() - 1; i >= 0; --i) {
        const char16_t c = Documento[i].unicode();
        if (c < '0' || c > '9')
            continue;
        int produto = (c - '0') * peso;
        if (FormulaDigito == Formula::frModulo10 && produto > 9)
            produto = produto / 10 + produto % 10;
        soma += produto;
        if (sobe)
            peso = peso >= MultiplicadorFinal ? MultiplicadorInicial : peso + 1;
        else
            peso = peso <= MultiplicadorFinal ? MultiplicadorInicial : peso - 1;
    }
    SomaDigitos = soma;
    switch (FormulaDigito) {
    case Formula::frModulo11:
        ModuloFinal = soma % 11;
        DigitoFinal = ModuloFinal <= 1 ? 0 : 11 - ModuloFinal;
        break;
    case Formula::frModulo10PIS:
        ModuloFinal = soma % 11;
        DigitoFinal = 11 - ModuloFinal > 9 ? 0 : 11 - ModuloFinal;
        break;
    case Formula::frModulo10:
        ModuloFinal = soma % 10;
        DigitoFinal = ModuloFinal == 0 ? 0 : 10 - ModuloFinal;
        break;
    }
}

namespace CalcDigito {

int Modulo10(QStringView digits)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        int produto = (digits[i].unicode() - '0') * peso;
        soma += produto > 9 ? produto - 9 : produto;
        peso = 3 - peso;
    }
    const int r = soma % 10;
    return r == 0 ? 0 : 10 - r;
}

int SomaModulo11(QStringView digits, int first, int last)
{
    int soma = 0;
    int peso = first;
    const bool sobe = last >= first;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        soma += (digits[i].unicode() - '0') * peso;
        if (sobe)
            peso = peso >= last ? first : peso + 1;
        else
            peso = peso <= last ? first : peso - 1;
    }
    return soma % 11;
}

}  // namespace CalcDigito

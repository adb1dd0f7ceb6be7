#include "fiscal/nfe/nfeclasses.h"

#include <array>

QString TveicProd::CombDescricao() const
{
    static constexpr std::array<const char*, 18> kTextos{
        "01 - ALCOOL", "02 - GASOLINA", "03 - DIESEL", "04 - GASOGENIO", "05 - GAS METANO",
        "06 - ELETRICO/FONTE INTERNA", "07 - ELETRICO/FONTE EXTERNA", "08 - GASOL/GAS NATURAL COMBUSTIVEL",
        "09 - ALCOOL/GAS NATURAL COMBUSTIVEL", "10 - DIESEL/GAS NATURAL COMBUSTIVEL", "11 - VIDE/CAMPO/OBSERVACAO",
        "12 - ALCOOL/GAS NATURAL VEICULAR", "13 - GASOLINA/GAS NATURAL VEICULAR", "14 - DIESEL/GAS NATURAL VEICULAR",
        "15 - GAS NATURAL VEICULAR", "16 - ALCOOL/GASOLINA", "17 - GASOLINA/ALCOOL/GAS NATURAL", "18 - GASOLINA/ELETRICO"};
    bool ok = false;
    const int codigo = tpComb.toInt(&ok);
    if (ok && codigo >= 1 && codigo <= 18)
        return QString::fromLatin1(kTextos[std::size_t(codigo - 1)]);
    return tpComb;
}

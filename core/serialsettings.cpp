#include "core/serialsettings.h"

#include <array>

int BaudRatePorIndice(int indice)
{
    static constexpr std::array<int, 13> kRates = {110, 300, 600, 1200, 2400, 4800, 9600,
                                                   14400, 19200, 38400, 56000, 57600, 115200};
    if (indice < 0 || indice >= int(kRates.size()))
        return 9600;
    return kRates[indice];
}

int DataBitsPorIndice(int indice)
{
    if (indice < 0 || indice > 2)
        return 8;
    return 5 + indice;
}

int DataBitsPorIndice2(int indice)
{
    return DataBitsPorIndice(indice);
}

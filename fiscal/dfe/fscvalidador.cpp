#include "fiscal/dfe/fscvalidador.h"

#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/dfe/validadordocumento.h"

#include "core/texts.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, 29> kCodigosUF{
    12, 27, 16, 13, 29, 23, 53, 32, 52, 21, 51, 50, 31, 15, 25, 41, 26, 22, 33, 24, 43, 11, 14,
    42, 35, 28, 17, 90, 91,
};
constexpr std::array<const char*, 29> kSiglasDosCodigos{
    "AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA", "PB",
    "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO", "DF", "DF",
};
constexpr std::array<const char*, 28> kSiglasAceitas{
    "AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA", "PB",
    "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO", "EX",
};

// Municipalities created after the check-digit rule, whose codes do not follow it.
constexpr std::array<int, 9> kMunicipiosSemDigito{
    2201919, 2202251, 2201988, 2611533, 3117836, 3152131, 4305871, 5203939, 5203962,
};

constexpr std::array<int, 193> kItensServico{
    101, 102, 103, 104, 105, 106, 107, 108, 201, 302, 303, 304, 305, 401, 402, 403, 404, 405,
    406, 407, 408, 409, 410, 411, 412, 413, 414, 415, 416, 417, 418, 419, 420, 421, 422, 423,
    501, 502, 503, 504, 505, 506, 507, 508, 509, 601, 602, 603, 604, 605, 701, 702, 703, 704,
    705, 706, 707, 708, 709, 710, 711, 712, 713, 716, 717, 718, 719, 720, 721, 722, 801, 802,
    901, 902, 903, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1101, 1102, 1103,
    1104, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209, 1210, 1211, 1212, 1213, 1214,
    1215, 1216, 1217, 1302, 1303, 1304, 1305, 1401, 1402, 1403, 1404, 1405, 1406, 1407, 1408,
    1409, 1410, 1411, 1412, 1413, 1501, 1502, 1503, 1504, 1505, 1506, 1507, 1508, 1509, 1510,
    1511, 1512, 1513, 1514, 1515, 1516, 1517, 1518, 1601, 1701, 1702, 1703, 1704, 1705, 1706,
    1708, 1709, 1710, 1711, 1712, 1713, 1714, 1715, 1716, 1717, 1718, 1719, 1720, 1721, 1722,
    1723, 1724, 1801, 1901, 2001, 2002, 2003, 2101, 2201, 2301, 2401, 2501, 2502, 2503, 2504,
    2601, 2701, 2801, 2901, 3001, 3101, 3201, 3301, 3401, 3501, 3601, 3701, 3801, 3901, 4001
};

constexpr std::array<int, 254> kPaises{
    9946, 132, 7560, 175, 230, 370, 400, 418, 434, 477, 531, 590, 639, 647, 655, 698, 728, 736,
    779, 809, 9950, 817, 833, 850, 876, 884, 2291, 906, 973, 990, 981, 1015, 1058, 1082, 1112,
    310, 1155, 1198, 1279, 1457, 1414, 1490, 1511, 1546, 1376, 1538, 7889, 1589, 1600, 1635,
    5118, 7412, 1651, 1694, 1732, 1775, 8885, 1830, 1872, 1902, 1937, 1961, 1988, 1953, 1996,
    2003, 2321, 7838, 2356, 2402, 6874, 2445, 2399, 2437, 2470, 2461, 2453, 2496, 2518, 7544,
    2534, 2550, 2593, 8702, 2674, 2712, 1619, 2755, 2810, 2852, 2895, 2917, 2933, 2976, 3018,
    3050, 3093, 3131, 3174, 1504, 3379, 3255, 3298, 3344, 3310, 3417, 3450, 3514, 3557, 3573,
    3611, 3654, 3727, 3697, 3751, 3794, 3832, 3867, 3913, 3999, 1508, 3964, 4030, 4111, 4200,
    4235, 4260, 4278, 4316, 4340, 4383, 4405, 4421, 4456, 4472, 4499, 4502, 4525, 4553, 4588,
    4618, 4642, 4677, 3595, 4723, 4740, 4766, 4774, 4855, 4880, 4885, 4936, 930, 4995, 4901,
    5053, 4944, 4952, 4979, 4985, 5010, 5070, 5088, 5177, 5215, 5258, 5282, 5312, 5355, 5380,
    5428, 5487, 5568, 9970, 5665, 5738, 5754, 5780, 5800, 5452, 5762, 5860, 5894, 5932, 5991,
    6033, 6114, 6076, 9903, 6238, 6254, 6289, 6408, 6475, 6602, 6700, 6750, 6769, 6858, 6781,
    6777, 6904, 6912, 6971, 7102, 7153, 6955, 6980, 6998, 699, 7005, 7200, 7056, 7285, 7358,
    7370, 7315, 7447, 7480, 7501, 7595, 7600, 7641, 7676, 7706, 7722, 7765, 7803, 7919, 7820,
    7951, 8001, 8109, 8052, 8150, 8206, 8230, 8249, 8273, 8281, 8311, 8338, 8451, 8478, 5517,
    8486, 8508, 8583, 8630, 8664, 8737, 8907, 6653, 8958
};

int anoCurto(QDate hoje)
{
    return hoje.year() % 100;
}

int digitoEm(const QString& s, int posicao1)
{
    return s.at(posicao1 - 1).unicode() - u'0';
}

// Modulo 11 with weights 1 to n from the right; remainder 0 or 1 gives 0.
int modulo11PesosCrescentes(QStringView digitos)
{
    int soma = 0;
    for (qsizetype i = 0; i < digitos.size(); ++i)
        soma += (digitos[i].unicode() - u'0') * int(digitos.size() - i);
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

} // namespace

bool CodigoUFValido(int codigo)
{
    return std::find(kCodigosUF.begin(), kCodigosUF.end(), codigo) != kCodigosUF.end();
}

bool SiglaUFValida(const QString& sigla)
{
    return std::any_of(kSiglasAceitas.begin(), kSiglasAceitas.end(),
                       [&](const char* s) { return sigla == QLatin1String(s); });
}

QString SiglaUFDoCodigo(int codigo)
{
    const auto it = std::find(kCodigosUF.begin(), kCodigosUF.end(), codigo);
    if (it == kCodigosUF.end())
        return {};
    return QString::fromLatin1(kSiglasDosCodigos[std::size_t(it - kCodigosUF.begin())]);
}

bool AAMMValido(const QString& texto)
{
    if (texto.size() != 4 || !SomenteDigitos(texto))
        return false;
    const int mes = texto.mid(2, 2).toInt();
    return mes >= 1 && mes <= 12;
}

bool CodigoMunicipioValido(int codigo)
{
    if (codigo == 9999999)
        return true;
    const QString s = QString::number(codigo);
    const QString prefixo = s.left(6);
    for (int isento : kMunicipiosSemDigito) {
        if (QString::number(isento).startsWith(prefixo) && prefixo.size() == 6)
            return std::find(kMunicipiosSemDigito.begin(), kMunicipiosSemDigito.end(), codigo)
                != kMunicipiosSemDigito.end();
    }
    if (s.size() != 7 || !CodigoUFValido(s.left(2).toInt()) || s.mid(2, 4) == QLatin1String("0000"))
        return false;
    int soma = 0;
    for (int i = 1; i <= 6; ++i) {
        const int produto = digitoEm(s, i) * (i % 2 == 1 ? 1 : 2);
        soma += produto / 10 + produto % 10;
    }
    const int r = soma % 10;
    return digitoEm(s, 7) == (r == 0 ? 0 : 10 - r);
}

int CodigoPaisValido(int codigo)
{
    const QString c = QString::number(codigo).rightJustified(4, u'0').right(4);
    if (!SomenteDigitos(c))
        return -1;
    if (std::find(kPaises.begin(), kPaises.end(), c.toInt()) != kPaises.end())
        return 1;
    const int r = (4 * digitoEm(c, 1) + 3 * digitoEm(c, 2) + 2 * digitoEm(c, 3)) % 11;
    const int d4 = digitoEm(c, 4);
    if (r <= 1 && d4 == 0)
        return 0;
    return d4 == 11 - r ? 0 : -1;
}

bool ItemListaServicosValido(int item)
{
    return std::find(kItensServico.begin(), kItensServico.end(), item) != kItensServico.end();
}

bool ModeloRefNFValido(int modelo, double versao)
{
    if (versao < 4.0)
        return modelo == 1;
    return modelo == 1 || modelo == 2;
}

bool NumeroREValido(const QString& numero, QDate hoje)
{
    if (numero.isEmpty() || numero == QLatin1String("000000000000"))
        return true;
    if (numero.size() != 12 || !SomenteDigitos(numero))
        return false;
    const int ano = numero.left(2).toInt();
    const int sequencia = numero.right(3).toInt();
    const int yy = anoCurto(hoje);
    return ano >= yy - 1 && ano <= yy + 1 && sequencia >= 1 && sequencia <= 999;
}

bool NumeroDrawbackValido(const QString& numero, QDate hoje)
{
    QString d = SomenteNumeros(numero);
    if (d.size() == 11)
        d = d.right(9);
    if (d.size() != 9)
        return false;
    const int ano = d.left(2).toInt();
    const int yy = anoCurto(hoje);
    if (ano < yy - 2 || ano > yy + 2)
        return false;
    return digitoEm(d, 9) == DigitoModulo11(QStringView(d).left(8), 9);
}

bool NumeroRECOPIValido(const QString& numero)
{
    const QString d = SomenteNumeros(numero);
    if (d.size() != 20)
        return false;
    return digitoEm(d, 19) == modulo11PesosCrescentes(QStringView(d).left(18))
        && digitoEm(d, 20) == modulo11PesosCrescentes(QStringView(d).left(19));
}

bool NVEValido(const QString& codigo)
{
    if (codigo.size() != 6)
        return false;
    for (int i = 0; i < 2; ++i) {
        const char16_t c = codigo.at(i).unicode();
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')))
            return false;
    }
    return SomenteDigitos(codigo.mid(2));
}

bool SUFRAMAValida(const QString& inscricao)
{
    const QString d = SomenteNumeros(inscricao);
    if (d.size() < 9)
        return false;
    static constexpr int kPesos[] = {9, 8, 7, 6, 5, 4, 3, 2};
    int soma = 0;
    for (int i = 0; i < 8; ++i)
        soma += digitoEm(d, i + 1) * kPesos[i];
    int dv = 11 - soma % 11;
    if (dv > 9)
        dv = 0;
    return digitoEm(d, 9) == dv;
}

bool CNPJValido(const QString& documento)
{
    return ValidarCNPJ(documento).isEmpty();
}

bool CPFValido(const QString& documento)
{
    return ValidarCPF(documento).isEmpty();
}

bool CNPJouCPFValido(const QString& documento)
{
    return SomenteNumeros(documento).size() > 11 ? CNPJValido(documento) : CPFValido(documento);
}

bool IEValida(const QString& inscricao, const QString& uf)
{
    return ValidarIE(inscricao, uf).isEmpty();
}

bool GTINValido(const QString& gtin)
{
    return ValidarGTIN(gtin).isEmpty();
}

bool PrefixoGTINValido(const QString& gtin)
{
    return ValidarPrefixoGTIN(gtin).isEmpty();
}

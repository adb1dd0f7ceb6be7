#include "core/validadordocumento.h"

#include "core/validation.h"

#include <array>
#include <initializer_list>

namespace {

bool ehMarca(QChar c)
{
    return c == u'.' || c == u'-' || c == u'/' || c == u' ';
}

// The digits of a number written with marks; nullopt when another character stands in it.
std::optional<QString> digitosDoDocumento(const QString& texto)
{
    QString digitos;
    digitos.reserve(texto.size());
    for (QChar c : texto) {
        if (c >= u'0' && c <= u'9')
            digitos.append(c);
        else if (!ehMarca(c))
            return std::nullopt;
    }
    return digitos;
}

int digito(QStringView s, qsizetype i)
{
    return s[i].unicode() - u'0';
}

// Sum of the digits of `s` (from position `inicio`) times `pesos`, left to right.
int somaPonderada(QStringView s, std::initializer_list<int> pesos, qsizetype inicio = 0)
{
    int soma = 0;
    qsizetype i = inicio;
    for (int peso : pesos)
        soma += digito(s, i++) * peso;
    return soma;
}

// The usual state rule: remainder 0 or 1 gives 0, else 11 - remainder.
int resto11(int soma)
{
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

// 11 - remainder, where 10 and 11 give 0.
int onzeMenosResto(int soma)
{
    const int d = 11 - soma % 11;
    return d >= 10 ? 0 : d;
}

bool confere(QStringView s, qsizetype posicao, int esperado)
{
    return digito(s, posicao) == esperado;
}

const std::initializer_list<int> kPesos9a2 = {9, 8, 7, 6, 5, 4, 3, 2};

// Nine digits whose last digit is the usual modulo 11 of the first eight, weights 9 to 2.
bool noveDigitosMod11(QStringView s)
{
    return s.size() == 9 && confere(s, 8, resto11(somaPonderada(s, kPesos9a2)));
}

bool ieAC(QStringView s)
{
    if (s.size() != 13 || !s.startsWith(u"01"))
        return false;
    return confere(s, 11, resto11(somaPonderada(s, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})))
        && confere(s, 12, resto11(somaPonderada(s, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool ieAL(QStringView s)
{
    if (s.size() != 9 || !s.startsWith(u"24"))
        return false;
    const int d = (somaPonderada(s, kPesos9a2) * 10) % 11;
    return confere(s, 8, d == 10 ? 0 : d);
}

bool ieAP(QStringView s)
{
    if (s.size() != 9 || !s.startsWith(u"03"))
        return false;
    const int numero = s.left(8).toInt();
    int p = 0;
    int dEspecial = 0;
    if (numero >= 3000001 && numero <= 3017000) {
        p = 5;
    } else if (numero >= 3017001 && numero <= 3019022) {
        p = 9;
        dEspecial = 1;
    }
    int d = 11 - (p + somaPonderada(s, kPesos9a2)) % 11;
    if (d == 10)
        d = 0;
    else if (d == 11)
        d = dEspecial;
    return confere(s, 8, d);
}

bool ieAM(QStringView s)
{
    if (s.size() != 9)
        return false;
    const int soma = somaPonderada(s, kPesos9a2);
    return confere(s, 8, soma < 11 ? 11 - soma : resto11(soma));
}

bool ieBA(QStringView s)
{
    if (s.size() != 8 && s.size() != 9)
        return false;
    const qsizetype n = s.size();
    const int chave = digito(s, n == 8 ? 0 : 1);
    const bool modulo10 = chave <= 5 || chave == 8;
    auto dv = [&](int soma) {
        if (modulo10) {
            const int r = soma % 10;
            return r == 0 ? 0 : 10 - r;
        }
        return resto11(soma);
    };
    // The last digit is computed first, over the base alone; the other over base and last.
    int soma2 = 0;
    int soma1 = 0;
    for (qsizetype i = 0; i < n - 2; ++i) {
        soma2 += digito(s, i) * int(n - 1 - i);
        soma1 += digito(s, i) * int(n - i);
    }
    const int d2 = dv(soma2);
    soma1 += d2 * 2;
    return confere(s, n - 1, d2) && confere(s, n - 2, dv(soma1));
}

bool ieNoveOnzeMenosResto(QStringView s)
{
    return s.size() == 9 && confere(s, 8, onzeMenosResto(somaPonderada(s, kPesos9a2)));
}

bool ieDF(QStringView s)
{
    if (s.size() != 13 || !s.startsWith(u"07"))
        return false;
    return confere(s, 11, resto11(somaPonderada(s, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})))
        && confere(s, 12, resto11(somaPonderada(s, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool ieGO(QStringView s)
{
    if (s.size() != 9)
        return false;
    const QStringView prefixo = s.left(2);
    if (prefixo != u"10" && prefixo != u"11" && prefixo != u"15" && !(prefixo >= u"20" && prefixo <= u"29"))
        return false;
    const int numero = s.left(8).toInt();
    const int r = somaPonderada(s, kPesos9a2) % 11;
    int d = 11 - r;
    if (r == 0)
        d = 0;
    else if (r == 1)
        d = numero >= 10103105 && numero <= 10119997 ? 1 : 0;
    return confere(s, 8, d);
}

bool ieMA(QStringView s)
{
    return s.startsWith(u"12") && noveDigitosMod11(s);
}

// Eleven digits, or the nine that remain without their two leading zeros; the zeros weigh
// nothing, but other lengths are no registration of the state.
bool ieMT(QStringView s)
{
    if (s.size() != 11 && s.size() != 9)
        return false;
    const QString t = s.toString().rightJustified(11, u'0');
    return confere(t, 10, resto11(somaPonderada(t, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool ieMS(QStringView s)
{
    if (s.size() != 9 || !(s.startsWith(u"28") || s.startsWith(u"50")))
        return false;
    const int r = somaPonderada(s, kPesos9a2) % 11;
    const int d = r == 0 ? 0 : (11 - r > 9 ? 0 : 11 - r);
    return confere(s, 8, d);
}

bool ieMG(QStringView s)
{
    if (s.size() != 13)
        return false;
    // First digit: a zero goes in after the municipality, then weights 1 and 2 alternating,
    // adding the digits of each product.
    const QString base = s.left(3).toString() + u'0' + s.mid(3, 8).toString();
    int soma = 0;
    for (qsizetype i = 0; i < base.size(); ++i) {
        const int produto = digito(base, i) * (i % 2 == 0 ? 1 : 2);
        soma += produto / 10 + produto % 10;
    }
    const int d1 = (10 - soma % 10) % 10;
    if (!confere(s, 11, d1))
        return false;
    return confere(s, 12, resto11(somaPonderada(s, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool iePA(QStringView s)
{
    return s.startsWith(u"15") && noveDigitosMod11(s);
}

bool iePR(QStringView s)
{
    if (s.size() != 10)
        return false;
    return confere(s, 8, resto11(somaPonderada(s, {3, 2, 7, 6, 5, 4, 3, 2})))
        && confere(s, 9, resto11(somaPonderada(s, {4, 3, 2, 7, 6, 5, 4, 3, 2})));
}

bool iePE(QStringView s)
{
    if (s.size() == 9) {
        return confere(s, 7, resto11(somaPonderada(s, {8, 7, 6, 5, 4, 3, 2})))
            && confere(s, 8, resto11(somaPonderada(s, kPesos9a2)));
    }
    if (s.size() == 14) {  // the older fourteen-digit registration
        int d = 11 - somaPonderada(s, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
        if (d > 9)
            d -= 10;
        return confere(s, 13, d);
    }
    return false;
}

bool ieRJ(QStringView s)
{
    return s.size() == 8 && confere(s, 7, resto11(somaPonderada(s, {2, 7, 6, 5, 4, 3, 2})));
}

bool ieRN(QStringView s)
{
    if ((s.size() != 9 && s.size() != 10) || !s.startsWith(u"20"))
        return false;
    const int soma = s.size() == 9 ? somaPonderada(s, kPesos9a2)
                                   : somaPonderada(s, {10, 9, 8, 7, 6, 5, 4, 3, 2});
    const int d = (soma * 10) % 11;
    return confere(s, s.size() - 1, d == 10 ? 0 : d);
}

bool ieRS(QStringView s)
{
    return s.size() == 10 && confere(s, 9, onzeMenosResto(somaPonderada(s, {2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool ieRO(QStringView s)
{
    auto dv = [](int soma) {
        const int d = 11 - soma % 11;
        return d >= 10 ? d - 10 : d;
    };
    if (s.size() == 14)
        return confere(s, 13, dv(somaPonderada(s, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
    if (s.size() == 9)  // the older form: municipality, then five digits and the check digit
        return confere(s, 8, dv(somaPonderada(s, {6, 5, 4, 3, 2}, 3)));
    return false;
}

bool ieRR(QStringView s)
{
    if (s.size() != 9 || !s.startsWith(u"24"))
        return false;
    return confere(s, 8, somaPonderada(s, {1, 2, 3, 4, 5, 6, 7, 8}) % 9);
}

bool ieSP(QStringView texto)
{
    if (texto.startsWith(u'P')) {  // rural producer: P, eight digits, check digit, three digits
        const QStringView s = texto.mid(1);
        if (s.size() != 12)
            return false;
        return confere(s, 8, somaPonderada(s, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10);
    }
    const QStringView s = texto;
    if (s.size() != 12)
        return false;
    return confere(s, 8, somaPonderada(s, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10)
        && confere(s, 11, somaPonderada(s, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10);
}

bool ieTO(QStringView s)
{
    if (s.size() == 9)
        return noveDigitosMod11(s);
    if (s.size() != 11)
        return false;
    const QStringView tipo = s.mid(2, 2);
    if (tipo != u"01" && tipo != u"02" && tipo != u"03" && tipo != u"99")
        return false;
    const QString base = s.left(2).toString() + s.mid(4).toString();  // the type does not count
    return confere(base, 8, resto11(somaPonderada(base, kPesos9a2)));
}

struct RegraIE {
    const char* uf;
    bool (*valida)(QStringView);
};

const RegraIE kRegrasIE[] = {
    {"AC", ieAC}, {"AL", ieAL}, {"AP", ieAP}, {"AM", ieAM}, {"BA", ieBA},
    {"CE", ieNoveOnzeMenosResto}, {"DF", ieDF}, {"ES", noveDigitosMod11}, {"GO", ieGO},
    {"MA", ieMA}, {"MT", ieMT}, {"MS", ieMS}, {"MG", ieMG}, {"PA", iePA},
    {"PB", ieNoveOnzeMenosResto}, {"PR", iePR}, {"PE", iePE}, {"PI", ieNoveOnzeMenosResto},
    {"RJ", ieRJ}, {"RN", ieRN}, {"RS", ieRS}, {"RO", ieRO}, {"RR", ieRR},
    {"SC", noveDigitosMod11}, {"SP", ieSP}, {"SE", ieNoveOnzeMenosResto}, {"TO", ieTO},
};

// GS1 prefixes in use (first three digits of the GTIN-13 form); the others are restricted
// circulation numbers, coupons, refund receipts or not allotted.
struct Faixa {
    int de;
    int ate;
};
constexpr Faixa kPrefixosGS1[] = {
    {0, 19}, {30, 39}, {60, 139}, {300, 380}, {383, 383}, {385, 385}, {387, 387}, {389, 390},
    {400, 440}, {450, 471}, {474, 499}, {500, 509}, {520, 521}, {528, 531}, {535, 535},
    {539, 549}, {560, 560}, {569, 579}, {590, 590}, {594, 594}, {599, 601}, {603, 604},
    {608, 609}, {611, 611}, {613, 613}, {615, 631}, {640, 649}, {680, 681}, {690, 709},
    {729, 746}, {750, 750}, {754, 755}, {759, 771}, {773, 773}, {775, 775}, {777, 780},
    {784, 784}, {786, 786}, {789, 790}, {800, 850}, {858, 860}, {865, 865}, {867, 881},
    {883, 885}, {888, 888}, {890, 890}, {893, 894}, {896, 919}, {930, 979},
};

} // namespace

int DigitoModulo11(QStringView digitos, int pesoMaximo)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += digito(digitos, i) * peso;
        peso = peso == pesoMaximo ? 2 : peso + 1;
    }
    return resto11(soma);
}

QString ValidarCNPJ(const QString& documento)
{
    const auto digitos = digitosDoDocumento(documento);
    if (!digitos || digitos->size() != 14)
        return QStringLiteral("CNPJ deve ter 14 dígitos");
    if (!CNPJValido(QStringView(*digitos)))
        return QStringLiteral("CNPJ inválido");
    return {};
}

QString ValidarCPF(const QString& documento)
{
    const auto digitos = digitosDoDocumento(documento);
    if (!digitos || digitos->size() != 11)
        return QStringLiteral("CPF deve ter 11 dígitos");
    if (!CPFValido(QStringView(*digitos)))
        return QStringLiteral("CPF inválido");
    return {};
}

bool CPFDocumentoValido(const QString& documento)
{
    return ValidarCPF(documento).isEmpty();
}

QString ValidarIE(const QString& inscricao, const QString& uf)
{
    const QString texto = inscricao.trimmed();
    if (texto.compare(QLatin1String("ISENTO"), Qt::CaseInsensitive) == 0)
        return {};
    const QString sigla = uf.trimmed().toUpper();
    for (const RegraIE& regra : kRegrasIE) {
        if (sigla != QLatin1String(regra.uf))
            continue;
        // São Paulo's rural producers carry a leading P; every other registration is digits.
        const bool produtorRural = sigla == QLatin1String("SP") && texto.startsWith(u'P', Qt::CaseInsensitive);
        const auto digitos = digitosDoDocumento(produtorRural ? texto.mid(1) : texto);
        if (!digitos || digitos->isEmpty())
            return QStringLiteral("Inscrição Estadual inválida para %1").arg(sigla);
        const QString numero = produtorRural ? u'P' + *digitos : *digitos;
        if (!regra.valida(numero))
            return QStringLiteral("Inscrição Estadual inválida para %1").arg(sigla);
        return {};
    }
    return QStringLiteral("UF inválida: %1").arg(uf);
}

QString ValidarGTIN(const QString& gtin)
{
    const auto digitos = digitosDoDocumento(gtin);
    if (!digitos || !(digitos->size() == 8 || digitos->size() == 12 || digitos->size() == 13
                      || digitos->size() == 14))
        return QStringLiteral("GTIN deve ter 8, 12, 13 ou 14 dígitos");
    const QString gtin14 = digitos->rightJustified(14, u'0');
    if (DigitoGTIN14(gtin14) != gtin14.right(1))
        return QStringLiteral("Dígito verificador do GTIN inválido");
    return {};
}

QString ValidarPrefixoGTIN(const QString& gtin)
{
    const auto digitos = digitosDoDocumento(gtin);
    if (!digitos || !(digitos->size() == 8 || digitos->size() == 12 || digitos->size() == 13
                      || digitos->size() == 14))
        return QStringLiteral("GTIN deve ter 8, 12, 13 ou 14 dígitos");
    int prefixo = 0;
    if (digitos->size() == 8) {
        // GTIN-8 numbers starting with 0 or 2 are for restricted circulation.
        if (digitos->startsWith(u'0') || digitos->startsWith(u'2'))
            return QStringLiteral("Prefixo do GTIN inválido");
        prefixo = digitos->left(3).toInt();
    } else {
        prefixo = digitos->right(13).rightJustified(13, u'0').left(3).toInt();
    }
    for (const Faixa& f : kPrefixosGS1) {
        if (prefixo >= f.de && prefixo <= f.ate)
            return {};
    }
    return QStringLiteral("Prefixo do GTIN inválido");
}

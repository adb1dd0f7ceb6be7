#include "fiscal/sped/txtvalidadores.h"

#include "core/validadordocumento.h"
#include "fiscal/sped/municipios.h"

#include <array>

namespace {

struct FaixaCEP {
    const char* uf;
    int inicio;  // first five digits
    int fim;
};

// The postal-code ranges of each state (first five digits).
constexpr FaixaCEP kFaixas[] = {
    {"SP", 1000, 19999}, {"RJ", 20000, 28999}, {"ES", 29000, 29999}, {"MG", 30000, 39999},
    {"BA", 40000, 48999}, {"SE", 49000, 49999}, {"PE", 50000, 56999}, {"AL", 57000, 57999},
    {"PB", 58000, 58999}, {"RN", 59000, 59999}, {"CE", 60000, 63999}, {"PI", 64000, 64999},
    {"MA", 65000, 65999}, {"PA", 66000, 68899}, {"AP", 68900, 68999}, {"AM", 69000, 69299},
    {"RR", 69300, 69399}, {"AM", 69400, 69899}, {"AC", 69900, 69999}, {"DF", 70000, 72799},
    {"GO", 72800, 72999}, {"DF", 73000, 73699}, {"GO", 73700, 76799}, {"RO", 76800, 76999},
    {"TO", 77000, 77999}, {"MT", 78000, 78899}, {"MS", 79000, 79999}, {"PR", 80000, 87999},
    {"SC", 88000, 89999}, {"RS", 90000, 99999},
};

constexpr std::array<const char*, 27> kUFs = {
    "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
    "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

bool soDigitos(const QString& s)
{
    for (QChar c : s) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

}  // namespace

bool TXTValidaUF(const QString& UF)
{
    for (const char* uf : kUFs) {
        if (UF == QLatin1StringView(uf))
            return true;
    }
    return false;
}

bool TXTValidaCEP(const QString& CEP, const QString& UF)
{
    QString digitos = CEP;
    digitos.remove(u'-').remove(u'.');
    if (digitos.size() != 8 || !soDigitos(digitos) || !TXTValidaUF(UF))
        return false;
    const int prefixo = digitos.left(5).toInt();
    for (const FaixaCEP& f : kFaixas) {
        if (UF == QLatin1StringView(f.uf) && prefixo >= f.inicio && prefixo <= f.fim)
            return true;
    }
    return false;
}

bool TXTValidaCNPJ(const QString& CNPJ)
{
    return CNPJ.isEmpty() || ValidarCNPJ(CNPJ).isEmpty();
}

bool TXTValidaCPF(const QString& CPF)
{
    return CPF.isEmpty() || ValidarCPF(CPF).isEmpty();
}

bool TXTValidaIE(const QString& IE, const QString& UF)
{
    if (IE.trimmed().isEmpty() || !TXTValidaUF(UF))
        return false;
    return ValidarIE(IE, UF).isEmpty();
}

bool TXTValidaClasseConsumo(const QString& modelo, const QString& classe)
{
    if (modelo == u"06" || modelo == u"28")
        return classe.size() == 2 && classe >= u"01" && classe <= u"08";
    if (modelo != u"29")
        return true;
    static const QStringList kModelo29 = {
        QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
        QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("07"),
        QStringLiteral("20"), QStringLiteral("21"), QStringLiteral("22"), QStringLiteral("23"),
        QStringLiteral("24"), QStringLiteral("25"), QStringLiteral("26"), QStringLiteral("27"),
        QStringLiteral("80"), QStringLiteral("90"), QStringLiteral("91"), QStringLiteral("92"),
        QStringLiteral("93"), QStringLiteral("94"), QStringLiteral("95"), QStringLiteral("96"),
        QStringLiteral("97"), QStringLiteral("99")};
    return kModelo29.contains(classe);
}

bool TXTValidaCodGenero(const QString& genero)
{
    return genero.size() == 2 && soDigitos(genero);
}

bool TXTValidaCodMunicipio(int codigo)
{
    return codigo > 0 && CodigoMunicipioConhecido(codigo);
}

QString TXTZerosEsquerda(const QString& texto, int tamanho)
{
    if (texto.size() >= tamanho)
        return texto;
    return QString(tamanho - texto.size(), u'0') + texto;
}

QChar TXTIfThenChar(bool condicao, QChar primeiro, QChar segundo)
{
    return condicao ? primeiro : segundo;
}

Currency TXTIfThenCurrency(bool condicao, Currency primeiro, Currency segundo)
{
    return condicao ? primeiro : segundo;
}

#include "core/validation.h"

#include "core/calendar.h"
#include "core/dialogs.h"
#include "core/storecontext.h"
#include "core/texts.h"

namespace {

bool allDigits(QStringView text)
{
    return !text.isEmpty() && EhNumerico(text);
}

bool oneRepeatedDigit(QStringView digits)
{
    return digits.count(digits.front()) == digits.size();
}

int digitAt(QStringView digits, qsizetype i)
{
    return digits[i].unicode() - u'0';
}

// Modulus 11 with weights from 2 at the right, growing to `maxWeight` and starting again at 2;
// a remainder of 0 or 1 gives 0.
int modulus11(QStringView digits, int maxWeight)
{
    int sum = 0;
    int weight = 2;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum += digitAt(digits, i) * weight;
        weight = weight == maxWeight ? 2 : weight + 1;
    }
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

// Both check digits of a CPF or CNPJ.
bool checkDigitsMatch(QStringView digits, int maxWeight)
{
    const QStringView base = digits.chopped(2);
    const int d1 = modulus11(base, maxWeight);
    const QString withD1 = base.toString() + QChar(u'0' + d1);
    const int d2 = modulus11(withD1, maxWeight);
    return digitAt(digits, digits.size() - 2) == d1 && digitAt(digits, digits.size() - 1) == d2;
}

// GS1 check digit (EAN-8, EAN-13, GTIN-14): weights 3 and 1 from the right.
int gs1Digit(QStringView digits)
{
    int sum = 0;
    int weight = 3;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum += digitAt(digits, i) * weight;
        weight = 4 - weight;
    }
    return (10 - sum % 10) % 10;
}

int number(QStringView digits)
{
    int value = 0;
    for (QChar c : digits)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

bool AnoMesValido(QStringView yymm)
{
    const int month = number(yymm.mid(2, 2));
    return month >= 1 && month <= 12;
}

bool onlyMaskCharacters(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' ' || c == u'/'; });
}

}  // namespace

bool CPFValido(QStringView digits)
{
    if (digits.size() != 11 || !allDigits(digits) || oneRepeatedDigit(digits))
        return false;
    return checkDigitsMatch(digits, 11);
}

bool CNPJValido(QStringView digits)
{
    if (digits.size() != 14 || !allDigits(digits) || oneRepeatedDigit(digits))
        return false;
    return checkDigitsMatch(digits, 9);
}

bool ValidaCPFCNPJ(QStringView text)
{
    const QString digits = SomenteNumeros(text);
    if (digits.size() == 11)
        return CPFValido(digits);
    if (digits.size() == 14)
        return CNPJValido(digits);
    return false;
}

int DigitoEAN8(QStringView digits)
{
    if (digits.size() != 7 || !allDigits(digits))
        return -1;
    return gs1Digit(digits);
}

int DigitoEAN13(QStringView digits)
{
    const QStringView first = digits.left(12);
    if (first.size() != 12 || !allDigits(first))
        return -1;
    return gs1Digit(first);
}

QString DigitoGTIN14(QStringView digits)
{
    const QStringView first = digits.left(13);
    if (first.size() != 13 || !allDigits(first))
        return QString();
    return QString::number(gs1Digit(first));
}

int DigitoChaveAcesso(QStringView digits43)
{
    if (digits43.size() != 43 || !allDigits(digits43))
        return -1;
    return modulus11(digits43, 9);
}

bool UFCodigoValido(int code)
{
    static constexpr int kCodes[] = {11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27,
                                     28, 29, 31, 32, 33, 35, 41, 42, 43, 50, 51, 52, 53};
    return std::find(std::begin(kCodes), std::end(kCodes), code) != std::end(kCodes);
}

bool ValidaChaveAcesso(QStringView text)
{
    const QString key = SomenteNumeros(text);
    if (key.size() != 44)
        return false;
    if (DigitoChaveAcesso(QStringView(key).left(43)) != digitAt(key, 43))
        return false;
    if (!UFCodigoValido(number(QStringView(key).left(2))) || !AnoMesValido(QStringView(key).mid(2, 4)))
        return false;
    const int series = number(QStringView(key).mid(22, 3));
    if (series >= 920 && series <= 969)
        return CPFValido(QStringView(key).mid(9, 11));
    return CNPJValido(QStringView(key).mid(6, 14));
}

bool ValidaEmail(QStringView text)
{
    const QString address = text.trimmed().toString().toUpper();
    const qsizetype at = address.indexOf(u'@');
    if (at < 1)
        return false;
    const QStringView domain = QStringView(address).mid(at + 1);
    return domain.indexOf(u'.', 2) >= 0;
}

bool ValidaData(QStringView text)
{
    if (parseShortDate(text))
        return true;
    MostraMensagem(QStringLiteral("DATA inválida"));
    return false;
}

DataDigitada ValidaDataCampo(QStringView text)
{
    if (onlyMaskCharacters(text))
        return {};
    if (const auto date = parseShortDate(text))
        return {date, false};
    MostraMensagem(QStringLiteral("DATA inválida. Digite novamente."));
    return {std::nullopt, true};
}

QString ValidaCFOPOperacao(QStringView cfop, QStringView direcao)
{
    if (cfop.isEmpty())
        return QString();
    const QChar first = cfop.front();
    const QStringView rest = cfop.mid(1);
    QChar to;
    bool tell = true;
    if (direcao == u"E") {
        to = first == u'5' ? u'1' : first == u'6' ? u'2' : QChar();
    } else if (direcao == u"S") {
        to = first == u'1' ? u'5' : first == u'2' ? u'6' : QChar();
    } else if (direcao == u"I") {
        tell = false;
        to = first == u'1' ? u'5' : first == u'2' ? u'6' : first == u'5' ? u'1' : first == u'6' ? u'2' : QChar();
    }
    if (to.isNull())
        return cfop.toString();
    const QString suggestion = to + rest.toString();
    if (tell)
        MostraMensagem(QStringLiteral("CFOP inválido para esta operação! Sugestão-> ") + suggestion);
    return suggestion;
}

bool ValidaCFOPUF(int loja, int cfop, QStringView ufParceiro, QStringView direcao)
{
    QString ufLoja = storeContext().ufLoja(loja).trimmed();
    if (ufLoja.isEmpty() && loja != 0)
        ufLoja = storeContext().ufLoja(0).trimmed();
    if (ufLoja.isEmpty())
        return false;
    const bool sameState = QStringView(ufLoja).compare(ufParceiro.trimmed(), Qt::CaseInsensitive) == 0;
    if (direcao == u"S")
        return sameState ? cfop >= 5001 && cfop <= 5999 : cfop >= 6001;
    if (direcao == u"E")
        return sameState ? cfop >= 1001 && cfop <= 1999 : cfop >= 2001 && cfop <= 4999;
    return false;
}

bool ConfereValores(const QString& mensagem, Currency a, Currency b)
{
    if (a == b)
        return true;
    MostraMensagem(mensagem);
    return false;
}

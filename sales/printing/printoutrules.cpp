#include "sales/printing/printoutrules.h"

#include "core/extenso.h"
#include "core/formatting.h"
#include "core/reportlogo.h"

namespace PrintoutRules {

namespace {

QString longDate(const QDate& date)
{
    return formatPicture(date, u"d 'de' mmmm 'de' yyyy");
}

QString userPrefix(bool accented)
{
    return accented ? QStringLiteral("Usuário: ") : QStringLiteral("Usuario: ");
}

struct Operation {
    char16_t letter;
    const char16_t* forms[3];  // two letters, three letters, word; empty where the table has none
};

constexpr Operation kOperations[] = {
    {u'V', {u"VD", u"VDA", u"VENDA"}},
    {u'D', {u"DV", u"DEV", u"DEVOL"}},
    {u'T', {u"TR", u"TRC", u"TROCA"}},
    {u'S', {u"SV", u"SRV", u"SERV."}},
    {u'P', {u"PM", u"", u""}},
    {u'C', {u"CM.", u"", u""}},
};

}  // namespace

QString cityDateLine(const QString& city, const QString& state, const QDate& date, QStringView separator)
{
    return city + separator.toString() + state + QStringLiteral(", ") + longDate(date);
}

std::optional<QString> storeCityDateLine(const PrintContext& context, int storeCode, const QDate& date,
                                         QStringView separator)
{
    const std::optional<StoreRow> store = context.store(storeCode);
    if (!store)
        return std::nullopt;
    return cityDateLine(store->text(QStringLiteral("MUN_NOME")), store->text(QStringLiteral("LOJ_UF")), date,
                        separator);
}

std::optional<QString> storeCodeCityDateLine(const PrintContext& context, int storeCode, const QDate& date)
{
    const std::optional<StoreRow> store = context.store(storeCode);
    if (!store)
        return std::nullopt;
    return store->text(QStringLiteral("LOJ_CODIGO")) + u'-' + store->text(QStringLiteral("LOJ_NOMEABR"))
           + QStringLiteral(" - ") + store->text(QStringLiteral("MUN_NOME")) + u'/'
           + store->text(QStringLiteral("LOJ_UF")) + QStringLiteral(", ") + longDate(date);
}

QString userLabel(const PrintContext& context, bool accented)
{
    return userPrefix(accented) + context.loggedUserNickname();
}

std::optional<QString> recordingUserLabel(const PrintContext& context, int userCode, bool accented)
{
    const std::optional<QString> nickname = context.userNickname(userCode);
    if (!nickname)
        return std::nullopt;
    return userPrefix(accented) + *nickname;
}

std::optional<PrintStoreParameter> storeParameter(const PrintContext& context, int storeCode, int parameter)
{
    return context.storeParameter(storeCode, parameter);
}

bool storeParameterIs(const PrintContext& context, int storeCode, int parameter, QStringView expected)
{
    const std::optional<PrintStoreParameter> p = context.storeParameter(storeCode, parameter);
    return p && QStringView(p->text).trimmed() == expected;
}

QString operationAbbreviation(QStringView letter, OperationColumn column, QStringView otherwise, QStringView letters)
{
    const QStringView l = letter.trimmed();
    if (l.size() != 1 || !letters.contains(l.front()))
        return otherwise.toString();
    for (const Operation& op : kOperations) {
        if (op.letter != l.front().unicode())
            continue;
        const QString form = QString::fromUtf16(op.forms[int(column)]);
        return form.isEmpty() ? otherwise.toString() : form;
    }
    return otherwise.toString();
}

QString yesNoFlag(QStringView flag)
{
    return flag == u"S" ? QStringLiteral("SIM") : QStringLiteral("NÃO");
}

QStringList logoBmp()
{
    return {QStringLiteral("IMAGENS\\LOGO.BMP")};
}

QStringList logoBmpThenJpg()
{
    return {QStringLiteral("IMAGENS\\LOGO.BMP"), QStringLiteral("Imagens\\Logo.JPG")};
}

QStringList logoAnyImage()
{
    return {QStringLiteral("IMAGENS\\LOGO.BMP"), QStringLiteral("IMAGENS\\LOGO.PNG"),
            QStringLiteral("IMAGENS\\LOGO.JPG"), QStringLiteral("IMAGENS\\LOGO.TIF")};
}

QImage storeLogo(const QString& root, const QStringList& candidates)
{
    return loadFirstImage(root, candidates);
}

QString amountInWordsLabel(Currency amount)
{
    return QStringLiteral("( ") + ValorPorExtenso(amount) + QStringLiteral(" )");
}

PrintStateTexts printStateAccented()
{
    return {QStringLiteral("1ª IMPRESSÃO"), QStringLiteral("REIMPRESSÃO")};
}

PrintStateTexts printStateHyphenated()
{
    return {QStringLiteral("1ª IMPRESSÃO"), QStringLiteral("RE-IMPRESSÃO")};
}

QString printStateLabel(QStringView printedFlag, PrintedFlagTest test, const PrintStateTexts& texts)
{
    const QStringView flag = printedFlag.trimmed();
    const bool reprint = test == PrintedFlagTest::FirstPrintWhenN ? flag != u"N" : flag == u"S";
    return reprint ? texts.reprint : texts.firstPrint;
}

}  // namespace PrintoutRules

// The rules that many document printouts share: the store's city and date line, the user
// label, store parameters, operation abbreviations, yes/no flags, the store logo, amounts in
// words and the first-print/reprint label. Text in, text out: the layouts set captions.
#pragma once

#include "core/currency.h"
#include "sales/printing/printcontext.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace PrintoutRules {

// "Fortaleza - CE, 5 de março de 2024". The separator is " - " or "-" by family.
QString cityDateLine(const QString& city, const QString& state, const QDate& date,
                     QStringView separator = u" - ");
// The same from the store's row; nullopt (the label keeps its caption) when the store is unknown.
std::optional<QString> storeCityDateLine(const PrintContext& context, int storeCode, const QDate& date,
                                         QStringView separator = u" - ");
// The delivery notes' form: "3-LOJA CENTRO - Fortaleza/CE, 5 de março de 2024".
std::optional<QString> storeCodeCityDateLine(const PrintContext& context, int storeCode, const QDate& date);

// "Usuário: " (or the unaccented "Usuario: " some layouts print) and the logged user's nickname.
QString userLabel(const PrintContext& context, bool accented = true);
// The same for the user who recorded the document; nullopt when that user is unknown.
std::optional<QString> recordingUserLabel(const PrintContext& context, int userCode, bool accented = true);

// The store's parameter; nullopt when the store lacks it (the parameter is off).
std::optional<PrintStoreParameter> storeParameter(const PrintContext& context, int storeCode, int parameter);
// True when the parameter's text is `expected` ("S" for a switch, or a model code).
bool storeParameterIs(const PrintContext& context, int storeCode, int parameter, QStringView expected = u"S");

enum class OperationColumn { TwoLetters, ThreeLetters, Word };
// The item's operation letter (V sale, D return, T exchange, S service, P, C loan) in one
// column of the abbreviation table, for the rows `letters` the layout uses; `otherwise` for a
// letter outside them or one without a form in that column.
QString operationAbbreviation(QStringView letter, OperationColumn column, QStringView otherwise,
                              QStringView letters = u"VDTSPC");

// Delivered and assembly columns: "SIM" for "S", "NÃO" for anything else.
QString yesNoFlag(QStringView flag);

// The candidate orders of the store logo rule.
QStringList logoBmp();             // IMAGENS\LOGO.BMP
QStringList logoBmpThenJpg();      // then Imagens\Logo.JPG
QStringList logoAnyImage();        // BMP, PNG, JPG, TIF
// The first candidate under `root` that exists (names matched without regard to case) and
// reads; a null image when none does, so the designed picture stays.
QImage storeLogo(const QString& root, const QStringList& candidates);

// "( Cem Reais )"; "(  )" for zero.
QString amountInWordsLabel(Currency amount);

// How a layout reads the printed flag: "N" alone means a first print, or "S" alone means a
// reprint (an empty flag is then a first print).
enum class PrintedFlagTest { FirstPrintWhenN, ReprintWhenS };
struct PrintStateTexts {
    QString firstPrint;
    QString reprint;
};
PrintStateTexts printStateAccented();     // "1ª IMPRESSÃO" / "REIMPRESSÃO"
PrintStateTexts printStateHyphenated();   // "1ª IMPRESSÃO" / "RE-IMPRESSÃO"
QString printStateLabel(QStringView printedFlag, PrintedFlagTest test, const PrintStateTexts& texts);

}  // namespace PrintoutRules

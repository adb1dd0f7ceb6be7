// Text, number and date helpers of the bank files and slips: fixed-width fills, digits,
// accent removal, Brazilian money text and exact cent conversion.
#pragma once

#include "core/currency.h"
#include "core/texts.h"

#include <QDate>
#include <QString>
#include <QStringView>

namespace BoletoTexto {

using ::SomenteNumeros;
bool SoDigitos(QStringView text);            // true for a non-empty run of 0-9 only
// Right-aligned, filled on the left with `fill` to `width`; a longer text keeps its first
// `width` characters (the bank-file rule).
QString PadLeft(QStringView text, int width, QChar fill = QLatin1Char('0'));
// Left-aligned, filled on the right.
QString PadRight(QStringView text, int width, QChar fill = QLatin1Char(' '));
// The text trimmed, then zero-filled on the left (first `width` characters when longer).
QString ZeroFill(QStringView text, int width);
QString ZeroFill(qint64 value, int width);
QString UltimosCaracteres(QStringView text, int count);  // a shorter text is returned whole
QString PrimeirosCaracteres(QStringView text, int count);

// Accents and leading zeros: core's RemoveAcentos, LetraSemAcento and RetiraZerosEsquerda.
// The text of a file: a byte-order mark selects UTF-8 or UTF-16, otherwise the Windows code page.
QString DecodificarArquivoTexto(const QByteArray& bytes);
// Upper case for the letters a to z and the accented Latin letters (é to É, ç to Ç), as the bank
// writers need: a file never carries "JOSé".
void UpperAscii(QString& text);

// Integer value of a text of digits (blanks around allowed); nullopt otherwise.
std::optional<qint64> LerInteiro(QStringView text);
// The value rounded to `decimals` places by ABNT NBR 5891: an exact half goes to the even digit.
Currency ArredondaABNT(Currency value, int decimals);
// The value times 10^decimals as an integer, an exact half going to the even integer (cents
// for 2): no binary floating point between a value and its digits.
qint64 EscalaPar(Currency value, int decimals);
inline qint64 EmCentavos(Currency value) { return EscalaPar(value, 2); }
// `percentual` per cent of `valor`, exact, rounded to cents by ABNT NBR 5891.
Currency PercentualABNT(Currency percentual, Currency valor);

// "R$ 1.234,56".
QString FormataMoeda(Currency value);
// "1.234,56" with two places.
QString FormataValorBR(Currency value);
// The shortest decimal text of the value with "," ("2,5", "1", "0,3333").
QString FormataNumeroGeral(Currency value);

// Formats with the tokens dd, mm, yy and yyyy ("ddmmyy", "ddmmyyyy", "dd/mm/yyyy"); a null
// date gives as many zeros as the date would have characters (separators kept).
QString FormataData(const QDate& date, QStringView format);
// Monday to Friday days after `from` up to and including `to` (0 when `to` is not later).
int DiasUteisEntre(const QDate& from, const QDate& to);
// `from` advanced by `days` working days (Monday to Friday, no holidays); 0 days moves a
// weekend day to the next Monday.
QDate AvancaDiasUteis(const QDate& from, int days);

// Builds a short text (up to 64 characters: nosso números, barcodes, codes) without a heap
// allocation until the final QString.
class Montador {
public:
    Montador& add(QStringView text);
    Montador& add(QChar c);
    // Right-aligned in `width`, filled with `fill`; a longer text keeps its first characters.
    Montador& padLeft(QStringView text, int width, QChar fill = QLatin1Char('0'));
    Montador& digitsOf(QStringView text);                  // only the digits of the text
    Montador& number(qint64 value, int width);             // zero-filled; a longer number is cut
    Montador& insert(int position, QChar c);
    QStringView view() const { return QStringView(m_buf, m_n); }
    int size() const { return m_n; }
    QString toString() const { return QString(reinterpret_cast<const QChar*>(m_buf), m_n); }

private:
    static constexpr int kCapacidade = 64;
    char16_t m_buf[kCapacidade];
    int m_n = 0;
};

}  // namespace BoletoTexto

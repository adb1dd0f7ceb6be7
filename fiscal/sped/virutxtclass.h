// Base of every delimited or fixed-layout text-file writer (SPED, Sintegra, PAF): buffered
// lines flushed in batches to one Windows-1252 file with CR LF, field formatters that
// return the delimiter followed by the field, and one error event for validation failures.
#pragma once

#include "core/usererror.h"
#include "fiscal/sped/scalednumber.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

using TErrorEvent = std::function<void(const QString& MsnError)>;

// A failure of the text writer itself (no file name, a non-numeric optional number, a file
// that cannot be written).
class EVIRuTXTClassErro : public UserError {
public:
    explicit EVIRuTXTClassErro(const QString& message);
};

// "%s" placeholders replaced, in order, by `args`.
QString FormataMensagem(const QString& msg, const QStringList& args);

// Low-level appenders shared by the formatters and the record writer; none cuts a value.
namespace txtfield {
// Decimal digits of the integer, a minus sign first when negative.
void appendInteger(std::string& out, qint64 v);
// The text in Windows-1252; a character the code page lacks becomes "?".
void appendWin1252(std::string& out, QStringView text);
void appendFixed(std::string& out, qint64 scaled, int places, char point);
void appendDate(std::string& out, const QDate& date, QStringView mask);
// Without the characters up to the blank at both ends.
QStringView trimmed(QStringView s);
// `scaled` holds the number times 10^places; written with `places` decimals after `point`
// (none when places is 0), a minus sign first when negative.
void appendFixed(QString& out, qint64 scaled, int places, QChar point);
// Decimal places a number mask asks for ("#0.00" gives 2, "#0" and "#" give 0).
int maskDecimals(QStringView mask);
// Day, month and year as the mask says ("ddmmyyyy" and the like; mm is the month).
void appendDate(QString& out, const QDate& date, QStringView mask);
}  // namespace txtfield

class TVIRuTXTClass {
public:
    TVIRuTXTClass();
    virtual ~TVIRuTXTClass();  // lines not yet written are lost

    QString NomeArquivo() const { return m_nomeArquivo; }
    void setNomeArquivo(const QString& v) { if (v != m_nomeArquivo) m_nomeArquivo = v; }
    int LinhasBuffer() const { return m_linhasBuffer; }
    void setLinhasBuffer(int v) { m_linhasBuffer = v < 1 ? 0 : v; }
    const QString& Delimitador() const { return m_delimitador; }
    void setDelimitador(const QString& v) { m_delimitador = v; }
    bool ReplaceDelimitador() const { return m_replaceDelimitador; }
    void setReplaceDelimitador(bool v) { m_replaceDelimitador = v; }
    bool TrimString() const { return m_trimString; }
    void setTrimString(bool v) { m_trimString = v; }
    QString CurMascara() const { return m_curMascara; }
    void setCurMascara(const QString& v) { m_curMascara = v; }
    const TErrorEvent& OnError() const { return m_onError; }
    void setOnError(TErrorEvent handler) { m_onError = std::move(handler); }
    // The lines not yet written to the file (they are held encoded).
    QStringList Conteudo() const;
    int LinhasPendentes() const { return m_pendingLines; }
    void ClearConteudo();

    // Appends one line (the closing delimiter too when asked); its index, or -1 for an empty
    // line. Flushes when LinhasBuffer lines are held.
    int Add(const QString& AString, bool AddDelimiter = true);
    // Appends the buffered lines to the file (creating it); throws EVIRuTXTClassErro without
    // a file name, and keeps the lines when the file cannot be written.
    void WriteBuffer();
    void SaveToFile() { WriteBuffer(); }
    void LoadFromFile();
    void Reset();  // clears the lines and deletes the file

    // Reports `Msg` (its "%s" filled from `Fmt`) to OnError when the condition fails.
    void Check(bool Condicao, const QString& Msg);
    void Check(bool Condicao, const QString& Msg, const QStringList& Fmt);

    QString RFill(const QString& Value, int Size = 0, QChar Caracter = u' ') const;
    QString LFill(const QString& Value, int Size = 0, bool Nulo = false, QChar Caracter = u'0') const;
    QString LFill(qint64 Value, int Size, bool Nulo = false, QChar Caracter = u'0') const;
    QString LFill(ScaledNumber Value, int Size, int Decimal = 2, bool Nulo = false,
                  QChar Caracter = u'0', const QString& Mascara = QString()) const;
    QString LFill(const QDate& Value, const QString& Mask = QStringLiteral("ddmmyyyy"),
                  bool Nulo = true) const;
    QString DFill(ScaledNumber Value, int Decimal = 2, bool Nulo = false) const;
    QString VDFill(std::optional<ScaledNumber> Value, int Decimal = 2) const;
    QString VLFill(std::optional<ScaledNumber> Value, int Size = 0, int Decimal = 2,
                   QChar Caracter = u'0', const QString& Mascara = QString()) const;

protected:
    // Appends a finished line as it is (no trimming, closing delimiter included) and flushes
    // when the batch is full: the record writer's fast path.
    void addFinished(const std::string& line);
    // The text of a value as the settings want it: trimmed, delimiters removed.
    QString cleanText(const QString& value) const;

private:
    int m_linhasBuffer = 0;
    QString m_nomeArquivo;
    TErrorEvent m_onError;
    QString m_delimitador;
    bool m_trimString = false;
    QString m_curMascara;
    bool m_replaceDelimitador = false;
    std::string m_pending;  // lines in Windows-1252, each ended by CR LF; capacity kept
    int m_pendingLines = 0;
};

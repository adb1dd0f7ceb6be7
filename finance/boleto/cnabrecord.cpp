#include "finance/boleto/cnabrecord.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/eviruboleto.h"

namespace Cnab {

namespace {

void put(QChar* at, int width, Pic pic, QStringView value)
{
    if (pic == Pic::N)
        value = value.trimmed();
    const int n = int(std::min<qsizetype>(value.size(), width));
    const bool right = pic == Pic::N || pic == Pic::Z || pic == Pic::B;
    const char16_t fill = (pic == Pic::A || pic == Pic::B) ? u' ' : u'0';
    const int pad = width - n;
    char16_t* d = reinterpret_cast<char16_t*>(at);
    const char16_t* v = reinterpret_cast<const char16_t*>(value.data());
    if (right) {
        std::fill_n(d, pad, fill);
        std::copy_n(v, n, d + pad);
    } else {
        std::copy_n(v, n, d);
        std::fill_n(d + n, pad, fill);
    }
}

}  // namespace

void FieldSink::text(QStringView value)
{
    put(m_at, m_width, m_pic, value);
}

void FieldSink::digits(QStringView value)
{
    BoletoTexto::Montador m;
    m.digitsOf(value);
    put(m_at, m_width, m_pic, m.view());
}

void digitosQueCabem(FieldSink& s, const QString& valor, const QString& nome)
{
    const QString d = BoletoTexto::SomenteNumeros(valor);
    if (d.size() > s.width())
        throw EVIRuBoleto(QStringLiteral("%1 não cabe em %2 dígitos do arquivo: %3").arg(nome).arg(s.width()).arg(valor));
    s.text(d);
}

void textoQueCabe(FieldSink& s, const QString& valor, const QString& nome)
{
    if (valor.size() > s.width())
        throw EVIRuBoleto(QStringLiteral("%1 não cabe em %2 caracteres do arquivo: %3").arg(nome).arg(s.width()).arg(valor));
    s.text(valor);
}

void FieldSink::latin1(const char* value)
{
    if (m_pic == Pic::A) {   // literals and blanks: copy, then pad
        char16_t* d = reinterpret_cast<char16_t*>(m_at);
        int i = 0;
        for (; i < m_width && value[i]; ++i)
            d[i] = char16_t(static_cast<unsigned char>(value[i]));
        std::fill_n(d + i, m_width - i, u' ');
        return;
    }
    char16_t buf[400];
    int n = 0;
    while (value[n] && n < 400) {
        buf[n] = char16_t(static_cast<unsigned char>(value[n]));
        ++n;
    }
    put(m_at, m_width, m_pic, QStringView(buf, n));
}

void FieldSink::number(qint64 value)
{
    if (value < 0)
        throw EVIRuBoleto(QStringLiteral("Valor negativo não pode ser gravado no arquivo: %1").arg(value));
    char16_t buf[20];
    int n = 0;
    do {
        buf[19 - n] = char16_t('0' + value % 10);
        value /= 10;
        ++n;
    } while (value > 0);
    if (n > m_width) {
        throw EVIRuBoleto(QStringLiteral("Valor %1 não cabe em %2 dígitos do arquivo")
                              .arg(QStringView(buf + 20 - n, n)).arg(m_width));
    }
    const int pad = m_width - n;
    for (int i = 0; i < pad; ++i)
        m_at[i] = QLatin1Char('0');
    for (int i = 0; i < n; ++i)
        m_at[pad + i] = QChar(buf[20 - n + i]);
}

void FieldSink::cents(Currency value)
{
    number(BoletoTexto::EmCentavos(value));
}

void FieldSink::date(const QDate& value)
{
    if (!value.isValid()) {
        zeros();
        return;
    }
    const int d = value.day();
    const int m = value.month();
    const int y = value.year();
    char16_t buf[8] = {char16_t('0' + d / 10), char16_t('0' + d % 10),
                       char16_t('0' + m / 10), char16_t('0' + m % 10),
                       char16_t('0' + (y / 1000) % 10), char16_t('0' + (y / 100) % 10),
                       char16_t('0' + (y / 10) % 10), char16_t('0' + y % 10)};
    if (m_width == 6) {
        buf[4] = buf[6];
        buf[5] = buf[7];
        put(m_at, m_width, Pic::A, QStringView(buf, 6));
    } else {
        put(m_at, m_width, Pic::A, QStringView(buf, 8));
    }
}

void FieldSink::zeros()
{
    std::fill_n(reinterpret_cast<char16_t*>(m_at), m_width, u'0');
}

QStringList layoutProblems(const QList<std::pair<int, int>>& fields, int length)
{
    QStringList problems;
    int next = 1;
    for (const auto& [start, width] : fields) {
        if (start != next)
            problems << QStringLiteral("campo em %1 deveria começar em %2").arg(start).arg(next);
        if (width <= 0)
            problems << QStringLiteral("campo em %1 sem largura").arg(start);
        next = start + width;
    }
    if (next != length + 1)
        problems << QStringLiteral("registro termina em %1, esperado %2").arg(next - 1).arg(length);
    return problems;
}

void LineReader::requireLength(int length) const
{
    if (m_line.size() != length) {
        fail(QStringLiteral("registro com %1 caracteres, esperado %2").arg(m_line.size()).arg(length));
    }
}

QStringView LineReader::raw(int start, int width) const
{
    const qsizetype from = start - 1;
    if (from >= m_line.size() || from < 0)
        return {};
    return QStringView(m_line).mid(from, std::min<qsizetype>(width, m_line.size() - from));
}

QChar LineReader::at(int position) const
{
    return position >= 1 && position <= m_line.size() ? m_line[position - 1] : QLatin1Char(' ');
}

void LineReader::fail(const QString& what) const
{
    throw EVIRuBoleto(QStringLiteral("Linha %1 do arquivo de retorno: %2").arg(m_lineNumber).arg(what));
}

qint64 LineReader::number(int start, int width) const
{
    return numberOr(start, width, 0);
}

qint64 LineReader::numberOr(int start, int width, qint64 blankValue) const
{
    const QStringView v = raw(start, width);
    // Banks leave blank the numbers that do not apply, and some right-align with blanks.
    qsizetype i = 0;
    while (i < v.size() && v[i] == QLatin1Char(' '))
        ++i;
    if (v.size() == width && i == v.size())
        return blankValue;
    const QStringView digitos = v.mid(i);
    if (v.size() != width || !BoletoTexto::SoDigitos(digitos) || width > 18) {
        fail(QStringLiteral("posições %1 a %2 deveriam ser numéricas (\"%3\")")
                 .arg(start).arg(start + width - 1).arg(v));
    }
    qint64 r = 0;
    for (QChar c : digitos)
        r = r * 10 + (c.unicode() - '0');
    return r;
}

Currency LineReader::amount(int start, int width) const
{
    return Currency::fromScaled(number(start, width), 2);
}

QDate LineReader::date(int start, int width) const
{
    if (number(start, width) == 0)
        return {};
    const QStringView v = raw(start, width);
    QDate d;
    if (BoletoTexto::SoDigitos(v)) {
        int year = v.mid(4).toInt();
        if (width == 6)
            year += year < 50 ? 2000 : 1900;  // the platform's two-digit-year window
        d = QDate(year, v.mid(2, 2).toInt(), v.left(2).toInt());
    }
    if (!d.isValid()) {
        fail(QStringLiteral("data inválida nas posições %1 a %2 (\"%3\")")
                 .arg(start).arg(start + width - 1).arg(v));
    }
    return d;
}

}  // namespace Cnab

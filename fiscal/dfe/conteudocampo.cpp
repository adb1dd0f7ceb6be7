#include "fiscal/dfe/conteudocampo.h"

#include "fiscal/dfe/vizadaruzudoveziv.h"

#include "core/currency.h"

#include <QDateTime>
#include <charconv>
#include <cmath>
#include <string>

namespace {

const QDate kDataZero(1899, 12, 30);

// A digit 1 to 9 anywhere: the number is not zero. (A plain scan: this runs for every
// decimal field a document writes.)
bool temDigitoNaoZero(const QString& texto)
{
    return std::any_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
}

QString valorComoTexto(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>().toString(Currency::kDecimals);
    return v.toString();
}

bool ehData(const QVariant& v)
{
    const int t = v.metaType().id();
    return t == QMetaType::QDate || t == QMetaType::QDateTime || t == QMetaType::QTime;
}

// A date-time from the value; invalid for null, empty or the zero date. A text that is not
// a date throws, as the platform's conversion would.
QDateTime paraDataHora(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.metaType().id()) {
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QDate:
        return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QTime:
        return QDateTime(kDataZero, v.toTime());
    default:
        break;
    }
    const QString texto = v.toString().trimmed();
    if (texto.isEmpty())
        return {};
    QDateTime dt = QDateTime::fromString(texto, Qt::ISODate);
    if (!dt.isValid())
        dt = QDateTime(QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
    if (!dt.isValid())
        throw EVIRuException(QStringLiteral("'%1' não é uma data e hora válida").arg(texto));
    return dt;
}

bool dataZero(const QDateTime& dt)
{
    return !dt.isValid() || dt.date() == kDataZero;
}

// Exact decimal digits of a value: sign, integer part, fraction part. Plain bytes: every
// decimal field of every document passes here.
struct Decimal {
    bool negativo = false;
    std::string inteiro;
    std::string fracao;
};

std::optional<Decimal> decimalDoTexto(QStringView s)
{
    s = s.trimmed();
    Decimal d;
    if (s.startsWith(u'-') || s.startsWith(u'+')) {
        d.negativo = s.startsWith(u'-');
        s = s.mid(1);
    }
    // Both "." and "," count as separator; all but the last are thousands separators.
    const qsizetype ultimo = std::max(s.lastIndexOf(u'.'), s.lastIndexOf(u','));
    const QStringView inteiro = ultimo >= 0 ? s.left(ultimo) : s;
    const QStringView fracao = ultimo >= 0 ? s.mid(ultimo + 1) : QStringView();
    d.inteiro.reserve(std::size_t(inteiro.size()));
    for (QChar c : inteiro) {
        if (c == u'.' || c == u',')
            continue;
        if (c < u'0' || c > u'9')
            return std::nullopt;
        d.inteiro += char(c.unicode());
    }
    d.fracao.reserve(std::size_t(fracao.size()));
    for (QChar c : fracao) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        d.fracao += char(c.unicode());
    }
    if (d.inteiro.empty() && d.fracao.empty())
        return std::nullopt;
    if (d.inteiro.empty())
        d.inteiro = "0";
    return d;
}

std::optional<Decimal> decimalDoValor(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    if (v.metaType() == QMetaType::fromType<Currency>()) {
        // Straight from the fixed-point value: its digits with four places.
        const qint64 raw = v.value<Currency>().raw();
        const quint64 magnitude = raw < 0 ? quint64(-(raw + 1)) + 1 : quint64(raw);
        std::string digitos = std::to_string(magnitude);
        if (digitos.size() <= std::size_t(Currency::kDecimals))
            digitos.insert(0, std::size_t(Currency::kDecimals) + 1 - digitos.size(), '0');
        const std::size_t tamInteiro = digitos.size() - std::size_t(Currency::kDecimals);
        Decimal d;
        d.negativo = raw < 0;
        d.inteiro = digitos.substr(0, tamInteiro);
        d.fracao = digitos.substr(tamInteiro);
        return d;
    }
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double x = v.toDouble();
        if (!std::isfinite(x))
            return std::nullopt;
        char buf[400];
        const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
        if (r.ec != std::errc())
            return std::nullopt;
        return decimalDoTexto(QString::fromLatin1(buf, int(r.ptr - buf)));
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return decimalDoTexto(v.toString());
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return decimalDoTexto(v.toString());
    default:
        return std::nullopt;
    }
}

// Rounds the digits to `casas` places, halves away from zero.
QString arredonda(const Decimal& d, int casas)
{
    std::string digitos = d.inteiro + d.fracao;
    const std::size_t tamanho = d.inteiro.size() + std::size_t(casas);
    if (digitos.size() < tamanho + 1)
        digitos.resize(tamanho + 1, '0');
    const bool sobe = digitos[tamanho] >= '5';
    digitos.resize(tamanho);
    if (sobe) {
        std::size_t i = digitos.size();
        for (; i > 0; --i) {
            if (digitos[i - 1] == '9') {
                digitos[i - 1] = '0';
            } else {
                ++digitos[i - 1];
                break;
            }
        }
        if (i == 0)
            digitos.insert(digitos.begin(), '1');
    }
    const std::size_t tamInteiro = digitos.size() - std::size_t(casas);
    std::size_t zerosAEsquerda = 0;
    while (tamInteiro - zerosAEsquerda > 1 && digitos[zerosAEsquerda] == '0')
        ++zerosAEsquerda;
    const bool zero = digitos.find_first_not_of('0') == std::string::npos;
    std::string r;
    r.reserve(digitos.size() + 2);
    if (d.negativo && !zero)
        r += '-';
    r.append(digitos, zerosAEsquerda, tamInteiro - zerosAEsquerda);
    if (casas > 0) {
        r += '.';
        r.append(digitos, tamInteiro, std::string::npos);
    }
    return QString::fromLatin1(r.data(), qsizetype(r.size()));
}

} // namespace

int CasasDecimais(TfscTipoCampo tipo)
{
    switch (tipo) {
    case TfscTipoCampo::tcDe1: return 1;
    case TfscTipoCampo::tcDe2: return 2;
    case TfscTipoCampo::tcDe3: return 3;
    case TfscTipoCampo::tcDe4: return 4;
    case TfscTipoCampo::tcDe5: return 5;
    case TfscTipoCampo::tcDe6: return 6;
    case TfscTipoCampo::tcDe7: return 7;
    case TfscTipoCampo::tcDe8: return 8;
    case TfscTipoCampo::tcDe10: return 10;
    default: return -1;
    }
}

double DecimalSeparadorLivre(QString s)
{
    const qsizetype ultimo = std::max(s.lastIndexOf(u'.'), s.lastIndexOf(u','));
    if (ultimo >= 0) {
        QString inteiro = s.left(ultimo);
        inteiro.remove(u'.');
        inteiro.remove(u',');
        s = inteiro + u'.' + s.mid(ultimo + 1);
    }
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? v : 0.0;
}

namespace {

QString preencheZeros(const QString& s, int tamanho)
{
    return s.size() < tamanho ? s.rightJustified(tamanho, u'0') : s;
}

bool somenteDigitosNaoVazio(const QString& s)
{
    if (s.isEmpty())
        return false;
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

std::optional<QString> DecimalComCasas(const QVariant& valor, int casas)
{
    const auto d = decimalDoValor(valor);
    if (!d)
        return std::nullopt;
    return arredonda(*d, casas);
}

ConteudoCampo ConteudoDoCampo(TfscTipoCampo tipo, const QVariant& valor, int min, int max,
                              int ocorrencias, const OpcoesConteudo& opcoes)
{
    using T = TfscTipoCampo;
    ConteudoCampo c;
    c.min = min;
    c.max = max;
    switch (tipo) {
    case T::tcStr:
        c.texto = valor.toString().trimmed();
        c.vazio = c.texto.isEmpty();
        break;
    case T::tcStrOrig:
        c.texto = valor.toString();
        c.vazio = c.texto.isEmpty();
        break;
    case T::tcNumStr:
        c.texto = valor.toString().trimmed();
        c.vazio = c.texto.isEmpty();
        c.texto = preencheZeros(c.texto, min);
        break;
    case T::tcInt:
    case T::tcInt64: {
        bool ok = false;
        const QString texto = ehData(valor) ? QString() : valor.toString().trimmed();
        qint64 n = tipo == T::tcInt ? texto.toInt(&ok) : texto.toLongLong(&ok);
        if (!ok) {
            // A whole-valued double ("5.0") still reads as its integer.
            const double x = texto.toDouble(&ok);
            n = ok && std::floor(x) == x && std::abs(x) < 9e18 ? qint64(x) : 0;
        }
        c.vazio = n == 0 && ocorrencias == 0;
        c.texto = preencheZeros(QString::number(n), min);
        break;
    }
    case T::tcEsp:
        c.texto = valor.isNull() ? QString() : valor.toString().trimmed();
        c.vazio = c.texto.isEmpty();
        if (!somenteDigitosNaoVazio(c.texto))
            c.alertaImediato = QStringLiteral("Conteúdo inválido");
        break;
    case T::tcDat:
    case T::tcDatCFe:
    case T::tcDatVcto:
    case T::tcDatHor:
    case T::tcDatHorCFe: {
        const QDateTime dt = paraDataHora(valor);
        c.vazio = dataZero(dt);
        if (c.vazio)
            break;
        static const QString kFormatos[] = {
            QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyyMMdd"), QStringLiteral("dd/MM/yyyy"),
            QStringLiteral("yyyy-MM-ddTHH:mm:ss"), QStringLiteral("yyyyMMddHHmmss"),
        };
        const int i = tipo == T::tcDat ? 0 : tipo == T::tcDatCFe ? 1 : tipo == T::tcDatVcto ? 2
                    : tipo == T::tcDatHor ? 3 : 4;
        c.texto = dt.toString(kFormatos[i]);
        break;
    }
    case T::tcHor:
    case T::tcHorCFe: {
        const QDateTime dt = paraDataHora(valor);
        const QTime hora = dt.isValid() ? dt.time() : QTime(0, 0);
        c.vazio = hora == QTime(0, 0);
        if (!c.vazio)
            c.texto = hora.toString(tipo == T::tcHor ? QStringLiteral("HH:mm:ss") : QStringLiteral("HHmmss"));
        break;
    }
    case T::tcBoolStr:
        c.texto = valor.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case T::tcDe1: case T::tcDe2: case T::tcDe3: case T::tcDe4: case T::tcDe5:
    case T::tcDe6: case T::tcDe7: case T::tcDe8: case T::tcDe10: {
        const int casas = CasasDecimais(tipo);
        if (!opcoes.SuprimirDecimais) {
            // The decimal separator counts in the limits.
            c.min = min + 1;
            c.max = max + 1;
        }
        const auto d = decimalDoValor(valor);
        QString texto;
        bool zero = true;
        if (!d) {
            texto = QStringLiteral("0.00");
        } else {
            texto = arredonda(*d, casas);
            zero = !temDigitoNaoZero(texto);
            if (opcoes.SuprimirDecimais && texto.endsWith(u'.' + QString(casas, u'0')))
                texto.chop(casas + 1);
        }
        if (opcoes.DecimalChar != u'.')
            texto.replace(u'.', opcoes.DecimalChar);
        c.vazio = zero && ocorrencias == 0;
        c.texto = preencheZeros(texto, c.min);
        break;
    }
    case T::tcDatBol:
        c.vazio = true;
        break;
    }
    return c;
}

QString AlertaDoCampo(const ConteudoCampo& conteudo, int ocorrencias, const QVariant& valor,
                      int minimoParaMenor)
{
    const QString kNenhum = QStringLiteral("Nenhum valor informado");
    const qsizetype tamanho = conteudo.texto.size();
    QString alerta;
    if (ocorrencias == 1 && conteudo.vazio && conteudo.min > 0)
        alerta = kNenhum;
    else if (tamanho >= minimoParaMenor && tamanho < conteudo.min)
        alerta = QStringLiteral("Tamanho menor que o mínimo permitido");
    if (tamanho > conteudo.max)
        alerta = QStringLiteral("Tamanho maior que o máximo permitido");
    if (!alerta.isEmpty() && alerta != kNenhum && !conteudo.vazio)
        alerta += QStringLiteral(" [") + valorComoTexto(valor) + u']';
    return alerta;
}

QString MontaAlerta(const QString& formato, const QString& tagNivel, const QString& tag,
                    const QString& id, const QString& alerta, const QString& descricao)
{
    QString linha = formato;
    linha.replace(QLatin1String("%TAGNIVEL%"), tagNivel);
    linha.replace(QLatin1String("%TAG%"), tag);
    linha.replace(QLatin1String("%ID%"), id);
    linha.replace(QLatin1String("%MSG%"), alerta);
    linha.replace(QLatin1String("%DESCRICAO%"), descricao.trimmed());
    return linha;
}

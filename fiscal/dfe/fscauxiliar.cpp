#include "fiscal/dfe/fscauxiliar.h"

#include "fiscal/dfe/validadordocumento.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"

#include "core/texts.h"
#include "core/win1252.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <algorithm>

namespace {

QString textoEntre(const QString& texto, const QString& inicio, const QString& fim, Qt::CaseSensitivity cs)
{
    const int a = texto.indexOf(inicio, 0, cs);
    if (a < 0)
        return {};
    const int b = texto.indexOf(fim, a + inicio.size(), cs);
    if (b < 0)
        return {};
    return texto.mid(a + inicio.size(), b - a - inicio.size());
}

// The content of the first element `nome` (case ignored), or of `prefixo:nome`.
QString conteudoDoElemento(const QString& xml, const QString& nome)
{
    const QRegularExpression inicio(
        QStringLiteral("<(?:([A-Za-z_][\\w.-]*):)?%1(?:\\s[^>]*)?>").arg(QRegularExpression::escape(nome)),
        QRegularExpression::CaseInsensitiveOption);
    // The plain name first; a prefixed one only when the plain name is absent.
    const QRegularExpression semPrefixo(
        QStringLiteral("<%1(?:\\s[^>]*)?>").arg(QRegularExpression::escape(nome)),
        QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch m = semPrefixo.match(xml);
    QString fechamento = QStringLiteral("</") + nome + QLatin1Char('>');
    if (!m.hasMatch()) {
        m = inicio.match(xml);
        if (!m.hasMatch())
            return {};
        fechamento = QStringLiteral("</") + m.captured(1) + QLatin1Char(':') + nome + QLatin1Char('>');
    }
    const int fim = xml.indexOf(fechamento, m.capturedEnd(), Qt::CaseInsensitive);
    if (fim < 0)
        return {};
    return xml.mid(m.capturedEnd(), fim - m.capturedEnd());
}

QString formataFuso(int segundos)
{
    const QChar sinal = segundos < 0 ? u'-' : u'+';
    const int minutos = std::abs(segundos) / 60;
    return QStringLiteral("%1%2:%3").arg(sinal).arg(minutos / 60, 2, 10, QLatin1Char('0')).arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

QDate nesimoDomingo(int ano, int mes, int n)
{
    QDate d(ano, mes, 1);
    while (d.dayOfWeek() != Qt::Sunday)
        d = d.addDays(1);
    return d.addDays(7 * (n - 1));
}

// Brazilian summer time of the southern, south-eastern and central-western states, as
// decreed from 2008 until it was abolished in 2019.
bool horarioDeVerao(const QString& uf, QDate data)
{
    static const QStringList kEstados = {QStringLiteral("RS"), QStringLiteral("SC"), QStringLiteral("PR"),
                                         QStringLiteral("SP"), QStringLiteral("RJ"), QStringLiteral("ES"),
                                         QStringLiteral("MG"), QStringLiteral("GO"), QStringLiteral("DF"),
                                         QStringLiteral("MT"), QStringLiteral("MS")};
    if (!kEstados.contains(uf) || data.year() < 2008 || data.year() > 2019)
        return false;
    auto inicio = [](int ano) {
        return ano == 2018 ? nesimoDomingo(2018, 11, 1) : nesimoDomingo(ano, 10, 3);
    };
    auto fim = [](int ano) {  // carnival pushed the end one week in these years
        return nesimoDomingo(ano, 2, ano == 2012 || ano == 2015 ? 4 : 3);
    };
    if (data.month() <= 6)
        return data.year() >= 2009 && data < fim(data.year());
    return data.year() <= 2018 && data >= inicio(data.year());
}

} // namespace

QString TextoEntre(const QString& texto, const QString& inicio, const QString& fim)
{
    return textoEntre(texto, inicio, fim, Qt::CaseSensitive);
}

bool DeclaraUTF8(const QString& xml)
{
    const QString inicio = xml.left(50).toLower();
    const int encoding = inicio.indexOf(QLatin1String("encoding"));
    return encoding >= 0 && inicio.indexOf(QLatin1String("utf-8"), encoding + 8) >= 0;
}

bool XmlTemAssinatura(const QString& xml)
{
    return xml.contains(QLatin1String("<signature"), Qt::CaseInsensitive);
}

QString ModeloAssinaturaXML(const QString& uri, bool adicionarX509, const QString& idSignature,
                            const QString& idSignatureValue, TSSLDgst digest)
{
    const char* metodo = XmlDSig::kRsaSha1;
    const char* digestMethod = XmlDSig::kSha1;
    if (digest == TSSLDgst::dgstSHA256) {
        metodo = XmlDSig::kRsaSha256;
        digestMethod = XmlDSig::kSha256;
    } else if (digest == TSSLDgst::dgstSHA512) {
        metodo = XmlDSig::kRsaSha512;
        digestMethod = XmlDSig::kSha512;
    }
    QString s;
    s.reserve(1024);
    s += QStringLiteral("<Signature xmlns=\"") + QLatin1String(XmlDSig::kNamespace) + QLatin1Char('"') + idSignature + QLatin1Char('>');
    s += QStringLiteral("<SignedInfo><CanonicalizationMethod Algorithm=\"") + QLatin1String(XmlDSig::kC14N) + QStringLiteral("\" />");
    s += QStringLiteral("<SignatureMethod Algorithm=\"") + QLatin1String(metodo) + QStringLiteral("\" />");
    s += QStringLiteral("<Reference URI=\"") + (uri.isEmpty() ? QString() : QLatin1Char('#') + uri) + QStringLiteral("\">");
    s += QStringLiteral("<Transforms><Transform Algorithm=\"") + QLatin1String(XmlDSig::kEnveloped) + QStringLiteral("\" />");
    s += QStringLiteral("<Transform Algorithm=\"") + QLatin1String(XmlDSig::kC14N) + QStringLiteral("\" /></Transforms>");
    s += QStringLiteral("<DigestMethod Algorithm=\"") + QLatin1String(digestMethod) + QStringLiteral("\" />");
    s += QStringLiteral("<DigestValue></DigestValue></Reference></SignedInfo>");
    s += QStringLiteral("<SignatureValue") + idSignatureValue + QStringLiteral("></SignatureValue><KeyInfo>");
    if (adicionarX509)
        s += QStringLiteral("<X509Data><X509Certificate></X509Certificate></X509Data>");
    s += QStringLiteral("</KeyInfo></Signature>");
    return s;
}

QString URIDoElemento(const QString& xml, const QString& elemento, const QString& atributoId)
{
    const QString atributo = atributoId.isEmpty() ? QStringLiteral("Id") : atributoId;
    int inicio = 0;
    if (!elemento.isEmpty()) {
        inicio = xml.indexOf(QLatin1Char('<') + elemento);
        if (inicio < 0)
            return {};
    }
    const int posAtributo = xml.indexOf(atributo + QLatin1Char('='), inicio);
    if (posAtributo < 0)
        return {};
    const int aspas1 = xml.indexOf(QLatin1Char('"'), posAtributo + 2);
    if (aspas1 < 0)
        throw VIZAdARuZudoveziv(QStringLiteral("Não encontrei inicio do URI: aspas inicial"));
    const int aspas2 = xml.indexOf(QLatin1Char('"'), aspas1 + 1);
    if (aspas2 < 0)
        throw VIZAdARuZudoveziv(QStringLiteral("Não encontrei inicio do URI: aspas final"));
    return xml.mid(aspas1 + 1, aspas2 - aspas1 - 1);
}

QString GrupoXMLComNamespace(const QString& xml, const QString& nome, const QString& ns)
{
    QString declaracao;
    const int a = xml.indexOf(QLatin1String("<?"));
    if (a >= 0) {
        const int b = xml.indexOf(QLatin1String("?>"), a);
        if (b >= 0)
            declaracao = xml.mid(a, b + 2 - a);
    }
    QString resultado;
    const QString comNamespace = textoEntre(xml, QLatin1Char('<') + nome + QStringLiteral(" xmlns"),
                                            QStringLiteral("</") + nome + QLatin1Char('>'), Qt::CaseSensitive);
    if (!comNamespace.isEmpty()) {
        resultado = QLatin1Char('<') + nome + QStringLiteral(" xmlns") + comNamespace + QStringLiteral("</") + nome + QLatin1Char('>');
    } else {
        const QString conteudo = conteudoDoElemento(xml, nome);
        if (!conteudo.isEmpty())
            resultado = QLatin1Char('<') + nome + QStringLiteral(" xmlns=\"") + ns + QStringLiteral("\">") + conteudo
                + QStringLiteral("</") + nome + QLatin1Char('>');
    }
    return resultado.isEmpty() ? QString() : declaracao + resultado;
}

QString HashCSRTDaChave(const QString& csrt, const QString& chave)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(toWin1252(csrt + chave), QCryptographicHash::Sha1).toBase64());
}

QString TextoFiltradoXML(bool retirarEspacos, const QString& texto, bool retirarAcentos,
                         bool substituirQuebrasLinha, const QString& quebraDeLinha)
{
    // Most values are plain ASCII with nothing to escape, fold or trim: every step below
    // would return them unchanged.
    bool simples = !texto.isEmpty() && texto.front() != u' ' && texto.back() != u' ';
    char16_t anterior = 0;
    for (qsizetype i = 0; simples && i < texto.size(); ++i) {
        const char16_t u = texto.at(i).unicode();
        simples = u >= u' ' && u <= u'~' && u != u'&' && u != u'<' && u != u'>' && u != u'"' && u != u'\''
                  && !(retirarEspacos && u == u' ' && anterior == u' ');
        anterior = u;
    }
    if (simples)
        return texto;

    QString s = retirarAcentos ? RemoveAcentos(texto) : texto;
    s = fromWin1252(toWin1252(s));
    QString escapado;
    escapado.reserve(s.size() + 16);
    for (QChar c : s) {
        switch (c.unicode()) {
        case u'&': escapado += QLatin1String("&amp;"); break;
        case u'<': escapado += QLatin1String("&lt;"); break;
        case u'>': escapado += QLatin1String("&gt;"); break;
        case u'"': escapado += QLatin1String("&quot;"); break;
        case u'\'': escapado += QLatin1String("&#39;"); break;
        default: escapado += c;
        }
    }
    s = escapado;
    if (retirarEspacos) {
        while (s.contains(QLatin1String("  ")))
            s.replace(QLatin1String("  "), QLatin1String(" "));
    }
    if (substituirQuebrasLinha && !s.trimmed().isEmpty()) {
        s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (quebraDeLinha != QLatin1String("\n"))
            s.replace(QLatin1Char('\n'), quebraDeLinha);
    }
    // Blanks and control characters go at both ends.
    qsizetype inicio = 0;
    qsizetype fim = s.size();
    while (inicio < fim && s.at(inicio).unicode() <= u' ')
        ++inicio;
    while (fim > inicio && s.at(fim - 1).unicode() <= u' ')
        --fim;
    return s.mid(inicio, fim - inicio);
}

int PosicaoAPartirDe(const QString& procurar, const QString& texto, int inicio)
{
    if (procurar.isEmpty() || inicio < 1)
        return 0;
    return int(texto.indexOf(procurar, inicio - 1)) + 1;
}

QString FusoHorarioLocal()
{
    return formataFuso(QDateTime::currentDateTime().offsetFromUtc());
}

QVariant VariantSeCondicao(bool condicao, const QVariant& seVerdadeiro, const QVariant& seFalso)
{
    return condicao ? seVerdadeiro : seFalso;
}

QString InteiroComZeros(qint64 valor, int tamanho)
{
    if (tamanho <= 0)
        return {};
    return (QString(tamanho, u'0') + QString::number(valor)).right(tamanho);
}

bool SomenteDigitos(const QString& texto)
{
    if (texto.isEmpty())
        return false;
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool CNPJValidoAux(const QString& cnpj)
{
    return ValidarCNPJ(cnpj).isEmpty();
}

bool CPFValidoAux(const QString& cpf)
{
    return ValidarCPF(cpf).isEmpty();
}

void TTimeZoneConf::setModoDeteccao(TTimeZoneModoDeteccao modo)
{
    if (modo == m_modo)
        return;
    m_modo = modo;
    if (m_modo != TTimeZoneModoDeteccao::tzManual)
        m_timeZoneStr.clear();
    else if (m_timeZoneStr.isEmpty())
        m_timeZoneStr = FusoHorarioLocal();
}

void TTimeZoneConf::setTimeZoneStr(const QString& valor)
{
    if (valor == m_timeZoneStr)
        return;
    if (m_modo != TTimeZoneModoDeteccao::tzManual) {
        m_timeZoneStr.clear();
        return;
    }
    if (valor.trimmed().isEmpty()) {
        m_timeZoneStr = FusoHorarioLocal();
        return;
    }
    if (valor.size() != 6)
        throw EVIRuException(QStringLiteral("Tamanho de TimeZone deve ser 6. Ex: -03:00"));
    if (valor.at(0) != u'+' && valor.at(0) != u'-')
        throw EVIRuException(QStringLiteral("Primeiro caractere deve ser \"+,-\". Ex: -03:00"));
    if (valor.at(3) != u':')
        throw EVIRuException(QStringLiteral("Quarto caractere deve ser \":\". Ex: -03:00"));
    bool ok = false;
    int horas = valor.mid(1, 2).toInt(&ok);
    if (!ok || !SomenteDigitos(valor.mid(1, 2)))
        throw EVIRuException(QStringLiteral("Hora deve estar entre -11 a +14. Ex: -03:00"));
    if (valor.at(0) == u'-')
        horas = -horas;
    if (horas < -11 || horas > 14)
        throw EVIRuException(QStringLiteral("Hora deve estar entre -11 a +14. Ex: -03:00"));
    const int minutos = valor.mid(4, 2).toInt(&ok);
    if (!ok || !SomenteDigitos(valor.mid(4, 2)) || minutos < 0 || minutos > 59)
        throw EVIRuException(QStringLiteral("Minuto deve estar entre 0 a 59. Ex: -03:00"));
    m_timeZoneStr = valor;
}

void TTimeZoneConf::Assign(const TTimeZoneConf& outra)
{
    m_modo = outra.m_modo;
    m_timeZoneStr = outra.m_timeZoneStr;
}

TTimeZoneConf& ConfiguracaoFusoHorario()
{
    static TTimeZoneConf conf;
    return conf;
}

QString FusoHorarioUF(const QString& uf, QDate data)
{
    const QString sigla = uf.toUpper();
    int horas = -3;
    if (sigla == QLatin1String("AC"))
        horas = -5;
    else if (sigla == QLatin1String("AM") || sigla == QLatin1String("RO") || sigla == QLatin1String("RR")
             || sigla == QLatin1String("MT") || sigla == QLatin1String("MS"))
        horas = -4;
    if (horarioDeVerao(sigla, data))
        horas += 1;
    return formataFuso(horas * 3600);
}

int SegundosDoFuso(const QString& fuso)
{
    const QString f = fuso.trimmed();
    if (f.isEmpty() || f.endsWith(u'Z', Qt::CaseInsensitive) || f.size() < 6)
        return 0;
    const int sinal = f.at(0) == u'-' ? -1 : 1;
    return sinal * (f.mid(1, 2).toInt() * 3600 + f.mid(4, 2).toInt() * 60);
}

QDateTime DataHoraFusoConfigurado(const TTimeZoneConf& conf, const QString& uf)
{
    const QDateTime agora = QDateTime::currentDateTime();
    if (conf.ModoDeteccao() == TTimeZoneModoDeteccao::tzSistema)
        return agora;
    ConfiguracaoFusoHorario().Assign(conf);
    const QString fuso = conf.ModoDeteccao() == TTimeZoneModoDeteccao::tzFSC ? FusoHorarioUF(uf, agora.date())
                                                                              : conf.TimeZoneStr();
    return agora.toOffsetFromUtc(SegundosDoFuso(fuso));
}

#include "fiscal/dfe/leitor.h"

#include "fiscal/dfe/conteudocampo.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"

#include "core/win1252.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>

namespace {

const QHash<QString, QChar>& entidadesNomeadas()
{
    static const QHash<QString, QChar> tabela = [] {
        QHash<QString, QChar> t{
            {QStringLiteral("nbsp"), u' '}, {QStringLiteral("amp"), u'&'}, {QStringLiteral("lt"), u'<'},
            {QStringLiteral("gt"), u'>'}, {QStringLiteral("quot"), u'"'}, {QStringLiteral("#39"), u'\''},
            {QStringLiteral("cent"), QChar(0xA2)}, {QStringLiteral("pound"), QChar(0xA3)},
            {QStringLiteral("yen"), QChar(0xA5)}, {QStringLiteral("euro"), QChar(0x20AC)},
            {QStringLiteral("copy"), QChar(0xA9)}, {QStringLiteral("reg"), QChar(0xAE)},
        };
        struct Letra {
            const char* nome;
            char16_t maiuscula;
        };
        static constexpr Letra kLetras[] = {
            {"Agrave", 0xC0}, {"Aacute", 0xC1}, {"Acirc", 0xC2}, {"Atilde", 0xC3}, {"Auml", 0xC4},
            {"Ccedil", 0xC7}, {"Egrave", 0xC8}, {"Eacute", 0xC9}, {"Ecirc", 0xCA}, {"Euml", 0xCB},
            {"Igrave", 0xCC}, {"Iacute", 0xCD}, {"Icirc", 0xCE}, {"Iuml", 0xCF}, {"Ograve", 0xD2},
            {"Oacute", 0xD3}, {"Ocirc", 0xD4}, {"Otilde", 0xD5}, {"Ouml", 0xD6}, {"Ugrave", 0xD9},
            {"Uacute", 0xDA}, {"Ucirc", 0xDB}, {"Uuml", 0xDC},
        };
        for (const Letra& l : kLetras) {
            const QString nome = QString::fromLatin1(l.nome);
            t.insert(nome, QChar(l.maiuscula));
            t.insert(nome.at(0).toLower() + nome.mid(1), QChar(l.maiuscula + 0x20));
        }
        return t;
    }();
    return tabela;
}

// A character reference "#123" or "#x7B"; nullopt when it is not one that converts.
std::optional<QString> referenciaNumerica(QStringView nome, bool aceitaDecimal)
{
    if (nome.size() < 2 || nome[0] != u'#')
        return std::nullopt;
    bool ok = false;
    uint codigo = 0;
    if (nome[1] == u'x' || nome[1] == u'X')
        codigo = nome.mid(2).toUInt(&ok, 16);
    else if (aceitaDecimal)
        codigo = nome.mid(1).toUInt(&ok, 10);
    if (!ok || codigo == 0 || codigo > 0x10FFFF || (codigo >= 0xD800 && codigo <= 0xDFFF))
        return std::nullopt;
    const char32_t c = codigo;
    return QString::fromUcs4(&c, 1);
}

// Where a comment, a processing instruction or a CDATA section opening at `i` ends (just past
// its closing mark, or the end of the text when unclosed); -1 when none opens there.
qsizetype fimDeTrechoIgnorado(QStringView t, qsizetype i, Qt::CaseSensitivity cs)
{
    auto ate = [&](qsizetype de, QStringView fecho) {
        const qsizetype f = t.indexOf(fecho, de, cs);
        return f < 0 ? t.size() : f + fecho.size();
    };
    const QStringView resto = t.mid(i);
    if (resto.startsWith(u"<!--"))
        return ate(i + 4, u"-->");
    if (resto.startsWith(u"<?"))
        return ate(i + 2, u"?>");
    if (resto.startsWith(u"<![CDATA[", cs))
        return ate(i + 9, u"]]>");
    return -1;
}

// indexOf that skips comments, processing instructions and CDATA sections: markup there is
// text, and a tag written inside one must not be read as the document's. Without regard to
// case, letters are compared one by one, so positions stay those of the text itself.
qsizetype achar(QStringView t, QStringView sub, qsizetype de = 0, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    qsizetype lido = 0;  // everything before this is known to lie outside or inside a section
    for (;;) {
        const qsizetype pos = t.indexOf(sub, de, cs);
        if (pos < 0)
            return -1;
        bool dentro = false;
        for (qsizetype lt = t.indexOf(u'<', lido); lt >= 0 && lt < pos; lt = t.indexOf(u'<', lido)) {
            const qsizetype fim = fimDeTrechoIgnorado(t, lt, cs);
            if (fim < 0) {
                lido = lt + 1;
                continue;
            }
            lido = fim;
            if (fim > pos) {
                dentro = true;
                break;
            }
        }
        if (!dentro)
            return pos;
        de = lido;
    }
}

int parte(const QString& s, int posicao1, int tamanho)
{
    const QString t = s.mid(posicao1 - 1, tamanho);
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok || t.startsWith(u'+') || t.startsWith(u'-'))
        throw EVIRuException(QStringLiteral("'%1' não é um valor inteiro válido").arg(t));
    return n;
}

int parteOuZero(const QString& s, int posicao1, int tamanho)
{
    bool ok = false;
    const int n = s.mid(posicao1 - 1, tamanho).toInt(&ok);
    return ok ? n : 0;
}

QDate data(int ano, int mes, int dia)
{
    const QDate d(ano, mes, dia);
    if (!d.isValid())
        throw EVIRuException(QStringLiteral("Data inválida: %1/%2/%3").arg(dia).arg(mes).arg(ano));
    return d;
}

QTime hora(int h, int m, int s)
{
    const QTime t(h, m, s);
    if (!t.isValid())
        throw EVIRuException(QStringLiteral("Hora inválida: %1:%2:%3").arg(h).arg(m).arg(s));
    return t;
}

QString decodificaTexto(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return decoder(bytes.mid(2));
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8(bytes);
    if (!utf8.hasError())
        return texto;
    return fromWin1252(bytes);
}

QString juntaLinhas(const QString& texto)
{
    QString t = texto;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    QStringList linhas = t.split(u'\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    QString resultado;
    for (const QString& linha : linhas)
        resultado += linha + QLatin1String("\r\n");
    return resultado;
}

} // namespace

QString TextoDoArquivoXML(const QByteArray& bytes)
{
    return decodificaTexto(bytes);
}

QString DecodificaEntidadesXML(const QString& texto)
{
    if (!texto.contains(u'&'))
        return texto;
    const auto& nomeadas = entidadesNomeadas();
    QString r;
    r.reserve(texto.size());
    qsizetype i = 0;
    while (i < texto.size()) {
        const QChar c = texto.at(i);
        if (c != u'&') {
            r += c;
            ++i;
            continue;
        }
        const qsizetype fim = texto.indexOf(u';', i + 1);
        if (fim < 0 || fim - i > 12) {
            r += c;
            ++i;
            continue;
        }
        const QString nome = texto.mid(i + 1, fim - i - 1);
        const auto it = nomeadas.constFind(nome);
        if (it != nomeadas.constEnd()) {
            r += *it;
        } else if (const auto numero = referenciaNumerica(nome, true)) {
            r += *numero;
        } else {
            r += texto.mid(i, fim - i + 1);
        }
        i = fim + 1;
    }
    return r;
}

TLeitor::TLeitor()
{
    for (int i = 0; i <= 10; ++i)
        m_niveis << QString();
}

bool TLeitor::CarregarArquivo(const QString& caminhoArquivo)
{
    QFile arquivo(caminhoArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EVIRuException(QStringLiteral("Arquivo não encontrado: %1").arg(caminhoArquivo));
    return CarregarArquivo(arquivo);
}

bool TLeitor::CarregarArquivo(QIODevice& stream)
{
    Arquivo = juntaLinhas(decodificaTexto(stream.readAll()));
    return true;
}

QString TLeitor::rExtrai(int nivel, const QString& tagInicio, const QString& tagFim, int item)
{
    if (nivel < 1 || nivel > 10)
        return {};
    m_niveis[0] = Arquivo;
    QString texto = m_niveis[nivel - 1];
    Grupo.clear();
    const QString s = tagInicio.trimmed();
    const QString e = tagFim.trimmed().isEmpty() ? s : tagFim.trimmed();
    const QString fim = QStringLiteral("</") + e + u'>';
    const QString fimPrefixado = QStringLiteral("</") + e + u':';
    const int tamE = int(e.size());

    // Positions below are 1-based, as the cuts they stand for (0: not found).
    auto posicao = [](const QString& t, const QString& sub) { return int(achar(t, sub)) + 1; };

    for (int i = 1; i < item; ++i)
        texto = texto.mid(posicao(texto, fim) + tamE + 3 - 1);

    int p = posicao(texto, fim);
    if (p == 0)
        p = posicao(texto, fimPrefixado);
    texto = texto.left(p + tamE + 3);

    int inicio = posicao(texto, u'<' + s + u'>');
    if (inicio == 0)
        inicio = posicao(texto, u'<' + s + u' ');
    if (inicio == 0)
        inicio = posicao(texto, u'<' + s + u':');
    if (inicio == 0)
        return {};

    texto = texto.mid(inicio - 1);
    p = posicao(texto, fim);
    if (p == 0)
        p = posicao(texto, fimPrefixado);
    QString resultado = texto.left(p + tamE + 2);
    while (!resultado.isEmpty() && resultado.back().unicode() <= u' ')
        resultado.chop(1);
    m_niveis[nivel] = resultado;
    Grupo = resultado;
    return resultado;
}

QVariant TLeitor::rCampo(TfscTipoCampo tipo, const QString& tag, const QString& tagParada)
{
    using T = TfscTipoCampo;
    // Tags are matched regardless of case on the text itself: an upper-cased copy may be
    // longer ("ß" becomes "SS") and its positions would cut the text in the wrong places.
    constexpr auto cs = Qt::CaseInsensitive;
    const QString t = tag.trimmed().toUpper();
    const QString& grupo = Grupo;
    const QString abre = u'<' + t + u'>';
    const QString fecha = QStringLiteral("</") + t + u'>';
    const int inicio = int(achar(grupo, abre, 0, cs)) + 1;
    int fim = 0;
    if (!tagParada.isEmpty()) {
        fim = int(achar(grupo, u'<' + tagParada.trimmed() + u'>', 0, cs)) + 1;
        if (fim == 0)
            fim = inicio;
    } else {
        fim = int(achar(grupo, fecha, 0, cs)) + 1;
    }

    QString conteudo;
    if (fim >= inicio) {
        int de = 0;  // 0-based start of the content
        if (inicio > 0) {
            de = inicio - 1 + int(abre.size());
        } else {
            const int maior = fim > 1 ? int(grupo.lastIndexOf(u'>', fim - 2)) : -1;
            de = maior + 1;
        }
        const int ate = int(achar(grupo, fecha, de, cs));
        if (ate >= 0)
            conteudo = Grupo.mid(de, ate - de).trimmed();
    }

    switch (tipo) {
    case T::tcStr:
        return DecodificaEntidadesXML(conteudo);
    case T::tcEsp:
        return conteudo;
    case T::tcInt:
    case T::tcInt64: {
        QString digitos;
        for (QChar c : conteudo) {
            if (c >= u'0' && c <= u'9')
                digitos += c;
        }
        bool ok = false;
        if (tipo == T::tcInt) {
            const int n = digitos.toInt(&ok);
            return ok ? n : 0;
        }
        const qint64 n = digitos.toLongLong(&ok);
        return ok ? n : qint64(0);
    }
    case T::tcDat:
        if (conteudo.isEmpty())
            return QDate();
        return data(parte(conteudo, 1, 4), parte(conteudo, 6, 2), parte(conteudo, 9, 2));
    case T::tcDatCFe:
        if (conteudo.isEmpty())
            return QDate();
        return data(parte(conteudo, 1, 4), parte(conteudo, 5, 2), parte(conteudo, 7, 2));
    case T::tcDatVcto:
        if (conteudo.isEmpty())
            return QDate();
        return data(parte(conteudo, 7, 4), parte(conteudo, 4, 2), parte(conteudo, 1, 2));
    case T::tcDatBol:
        if (conteudo.isEmpty())
            return QDate();
        return data(parte(conteudo, 5, 4), parte(conteudo, 3, 2), parte(conteudo, 1, 2));
    case T::tcDatHor: {
        if (conteudo.isEmpty())
            return QDateTime();
        if (conteudo.contains(u'/')) {
            const QDate d = data(parte(conteudo, 7, 4), parte(conteudo, 4, 2), parte(conteudo, 1, 2));
            const QChar sep = conteudo.size() > 10 ? conteudo.at(10) : QChar();
            const int base = sep == u'T' || sep == u' ' ? 12 : 11;
            return QDateTime(d, hora(parte(conteudo, base, 2), parte(conteudo, base + 3, 2),
                                     parteOuZero(conteudo, base + 6, 2)));
        }
        const QDate d = data(parte(conteudo, 1, 4), parte(conteudo, 6, 2), parte(conteudo, 9, 2));
        return QDateTime(d, hora(parte(conteudo, 12, 2), parte(conteudo, 15, 2), parteOuZero(conteudo, 18, 2)));
    }
    case T::tcDatHorCFe:
        if (conteudo.isEmpty())
            return QDateTime();
        return QDateTime(data(parte(conteudo, 1, 4), parte(conteudo, 5, 2), parte(conteudo, 7, 2)),
                         hora(parte(conteudo, 9, 2), parte(conteudo, 11, 2), parte(conteudo, 13, 2)));
    case T::tcHor:
        if (conteudo.isEmpty())
            return QTime(0, 0);
        return hora(parte(conteudo, 1, 2), parte(conteudo, 4, 2), parte(conteudo, 7, 2));
    case T::tcHorCFe:
        if (conteudo.isEmpty())
            return QTime(0, 0);
        return hora(parte(conteudo, 1, 2), parte(conteudo, 3, 2), parte(conteudo, 5, 2));
    case T::tcDe1: case T::tcDe2: case T::tcDe3: case T::tcDe4: case T::tcDe5:
    case T::tcDe6: case T::tcDe7: case T::tcDe8: case T::tcDe10: {
        if (!FloatIsIntString)
            return conteudo.isEmpty() ? 0.0 : DecimalSeparadorLivre(conteudo);
        const int casas = CasasDecimais(tipo);
        const QString digitos = conteudo.rightJustified(casas, u'0');
        const QString numero = digitos.left(digitos.size() - casas) + u'.' + digitos.right(casas);
        bool ok = false;
        const double v = numero.toDouble(&ok);
        if (!ok)
            throw EVIRuException(QStringLiteral("'%1' não é um valor numérico válido").arg(conteudo));
        return v;
    }
    case T::tcBoolStr:
    case T::tcStrOrig:
    case T::tcNumStr:
        break;
    }
    throw EVIRuException(QStringLiteral("Tag <%1> com conteúdo inválido. %2").arg(t, conteudo));
}

QString TLeitor::rCampoCNPJCPF(const QString& tagParada)
{
    const QString cnpj = rCampo(TfscTipoCampo::tcStr, QStringLiteral("CNPJ"), tagParada).toString();
    if (!cnpj.trimmed().isEmpty())
        return cnpj;
    return rCampo(TfscTipoCampo::tcStr, QStringLiteral("CPF"), tagParada).toString();
}

QString TLeitor::rAtributo(const QString& atributo, const QString& tag)
{
    const QString nome = atributo.trimmed();
    if (nome.isEmpty())
        return {};
    const QString t = tag.trimmed();
    const int posTag = t.isEmpty() ? -1 : int(achar(Grupo, t));

    QString procurado = nome.endsWith(u'=') ? nome : nome + u'=';
    int pos = int(achar(Grupo, procurado));
    if (pos < 0 && !nome.endsWith(u'=')) {
        procurado = nome + u' ';
        pos = int(achar(Grupo, procurado));
    }
    if (posTag >= 0 && pos >= 0 && pos < posTag)
        pos = int(achar(Grupo, procurado, posTag));
    if (pos < 0)
        return {};

    const QString depois = Grupo.mid(pos + procurado.size()).trimmed();
    const int aspasDuplas = int(depois.indexOf(u'"'));
    const int aspasSimples = int(depois.indexOf(u'\''));
    int abre = -1;
    if (aspasDuplas >= 0 && (aspasSimples < 0 || aspasDuplas < aspasSimples))
        abre = aspasDuplas;
    else
        abre = aspasSimples;
    if (abre < 0)
        return {};
    const int fecha = int(depois.indexOf(depois.at(abre), abre + 1));
    if (fecha < 0)
        return {};
    QString valor = depois.mid(abre + 1, fecha - abre - 1);
    if (valor.contains(QLatin1String("<![CDATA["))) {
        valor.remove(QLatin1String("<![CDATA["));
        valor.remove(QLatin1String("]]>"));
    } else {
        QString r;
        qsizetype i = 0;
        while (i < valor.size()) {
            if (valor.at(i) == u'&') {
                const qsizetype fim = valor.indexOf(u';', i + 1);
                if (fim > i) {
                    const QString ref = valor.mid(i + 1, fim - i - 1);
                    static const QHash<QString, QChar> kBasicas{
                        {QStringLiteral("amp"), u'&'}, {QStringLiteral("lt"), u'<'}, {QStringLiteral("gt"), u'>'},
                        {QStringLiteral("quot"), u'"'}, {QStringLiteral("#39"), u'\''},
                    };
                    if (kBasicas.contains(ref)) {
                        r += kBasicas.value(ref);
                        i = fim + 1;
                        continue;
                    }
                    if (const auto numero = referenciaNumerica(ref, false)) {
                        r += *numero;
                        i = fim + 1;
                        continue;
                    }
                }
            }
            r += valor.at(i++);
        }
        valor = r;
    }
    return valor.trimmed();
}

int TLeitor::PosLast(const QString& subStr, const QString& s)
{
    if (subStr.isEmpty())
        return 0;
    return int(s.lastIndexOf(subStr)) + 1;
}

void TLeitor::GroupStore()
{
    m_grupos.append(Grupo);
}

void TLeitor::GroupRestore(bool removerUltimo)
{
    if (m_grupos.isEmpty()) {
        Grupo = Arquivo;
        return;
    }
    Grupo = m_grupos.last();
    if (removerUltimo)
        m_grupos.removeLast();
}

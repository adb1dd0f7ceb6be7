#include "fiscal/dfe/gerador.h"

#include "fiscal/dfe/conteudocampo.h"
#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/dfe/fscvalidador.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"

#include "core/texts.h"
#include "core/win1252.h"

#include <QFile>
#include <QStringBuilder>
#include <string_view>

namespace {

std::u16string_view vista(const QString& s)
{
    return {reinterpret_cast<const char16_t*>(s.constData()), std::size_t(s.size())};
}

// True when the tag text begins with one of the "|"-separated items.
bool listaContem(const QString& lista, const QString& tag)
{
    // Every group passes here: the list is scanned in place, not split, and a tag without
    // "|" (all of them, in practice) can only match at its start.
    const std::u16string_view texto = vista(lista);
    const std::u16string_view t = vista(tag);
    const bool soNoInicio = t.find(u'|') == std::u16string_view::npos;
    for (std::size_t inicio = 0; inicio < texto.size();) {
        std::size_t fim = texto.find(u'|', inicio);
        if (fim == std::u16string_view::npos)
            fim = texto.size();
        const std::u16string_view item = texto.substr(inicio, fim - inicio);
        inicio = fim + 1;
        if (item.empty())
            continue;
        if (soNoInicio) {
            if (t.substr(0, item.size()) == item)
                return true;
            continue;
        }
        for (std::size_t pos = t.find(item); pos != std::u16string_view::npos; pos = t.find(item, pos + 1)) {
            if (pos == 0 || t[pos - 1] == u'|')
                return true;
        }
    }
    return false;
}

const QChar kMarcaCampo(0x00A8);  // "¨" closes a field name in a layout line

} // namespace

bool TGerador::contem(ListaIgnorar& cache, const QString& lista, const QString& tag)
{
    if (lista != cache.lista) {
        cache = ListaIgnorar{lista};
        const QStringView v(lista);
        for (qsizetype i = 0; i < v.size(); ++i) {
            if (v[i] == u'|' || (i > 0 && v[i - 1] != u'|'))
                continue;
            const char16_t c = v[i].unicode();
            if (c < 128)
                cache.primeiros[c / 64] |= quint64(1) << (c % 64);
            else
                cache.outros = true;
        }
    }
    // A tag without "|" matches only an item it begins with.
    if (!tag.isEmpty() && !cache.outros && !tag.contains(u'|')) {
        const char16_t c = tag.front().unicode();
        if (c >= 128 || !(cache.primeiros[c / 64] & (quint64(1) << (c % 64))))
            return false;
    }
    return listaContem(lista, tag);
}

QString TGerador::identacao() const
{
    return QString(std::max(0, m_opcoes.TamanhoIdentacao * m_opcoes.NivelIdentacao), u' ');
}

void TGerador::wGrupo(const QString& tag, const QString& id, bool identar)
{
    const bool fim = tag.startsWith(u'/');
    const QString texto = Prefixo.isEmpty() ? tag : fim ? u'/' + Prefixo + tag.mid(1) : Prefixo + tag;
    gtNivel(id);

    const bool comLayout = !LayoutArquivoTXT.isEmpty();  // else gtCampo below does nothing
    const int igual = comLayout ? texto.indexOf(QLatin1String("=\"")) : -1;
    const int igualComBranco = comLayout ? texto.indexOf(QLatin1String("= \"")) : -1;
    if (igual >= 0 || igualComBranco >= 0) {
        const int branco = texto.indexOf(u' ');
        const int sinal = branco >= 0 ? texto.indexOf(u'=', branco) : -1;
        const int aspas1 = texto.indexOf(u'"');
        const int aspas2 = aspas1 >= 0 ? texto.indexOf(u'"', aspas1 + 1) : -1;
        if (branco >= 0 && sinal > branco && aspas2 > aspas1)
            gtCampo(texto.mid(branco + 1, sinal - branco - 1), texto.mid(aspas1 + 1, aspas2 - aspas1 - 1));
    }

    if (!contem(m_ignorarNivel, FIgnorarTagNivel, texto)) {
        if (!fim) {
            m_tagNivel += u'<';
            m_tagNivel += texto;
            m_tagNivel += u'>';
        } else {
            const QString nome = texto.mid(1);
            if (nome.startsWith(QLatin1String("det"))) {
                const int det = m_tagNivel.indexOf(QLatin1String("<det"));
                if (det >= 0)
                    m_tagNivel.truncate(det);
            } else {
                const QString entrada = u'<' + nome + u'>';
                const int pos = m_tagNivel.indexOf(entrada);
                if (pos >= 0)
                    m_tagNivel.remove(pos, entrada.size());
            }
        }
    }

    if (identar && fim)
        --m_opcoes.NivelIdentacao;
    if (contem(m_ignorarIdentacao, FIgnorarTagIdentacao, texto))
        --m_opcoes.NivelIdentacao;

    // Appended in place: a plain concatenation would allocate a string per element.
    QString& x = ArquivoFormatoXML;
    if (m_opcoes.IdentarXML)
        x += identacao();
    x += u'<' % texto % u'>';
    if (m_opcoes.IdentarXML)
        x += QLatin1String("\r\n");

    if (identar && !fim)
        ++m_opcoes.NivelIdentacao;
}

void TGerador::wCampo(TfscTipoCampo tipo, const QString& id, const QString& tag, int min, int max,
                      int ocorrencias, const QVariant& valor, const QString& descricao,
                      bool parseTextoXML, const QString& atributo)
{
    if (ocorrencias < 0)
        return;
    const QString atrib = atributo.isEmpty() ? QString() : atributo.trimmed();
    const QString nomeTag = Prefixo.isEmpty() ? tag.trimmed() : Prefixo + tag.trimmed();

    OpcoesConteudo opcoes;
    opcoes.DecimalChar = m_opcoes.DecimalChar;
    opcoes.SuprimirDecimais = m_opcoes.SuprimirDecimais;
    const ConteudoCampo c = ConteudoDoCampo(tipo, valor, min, max, ocorrencias, opcoes);
    if (!c.alertaImediato.isEmpty())
        wAlerta(id.trimmed(), nomeTag, descricao, c.alertaImediato);

    const QString alerta = AlertaDoCampo(c, ocorrencias, valor, 1);
    if (!alerta.isEmpty())
        wAlerta(id.trimmed(), nomeTag, descricao, alerta);

    if (m_opcoes.SomenteValidar)
        return;
    gtCampo(nomeTag, c.vazio ? QString() : c.texto);

    // Appended in place: a plain concatenation would allocate a string per field.
    QString& x = ArquivoFormatoXML;
    if (ocorrencias == 1 && c.vazio) {
        if (m_opcoes.IdentarXML) {
            x += identacao();
            x += u'<';
            x += nomeTag;
        } else {
            x += u'<';
            x += nomeTag;
            if (!atrib.isEmpty()) {
                x += u' ';
                x += atrib;
            }
        }
        if (m_opcoes.TagVaziaNoFormatoResumido) {
            x += QLatin1String("/>");
        } else {
            x += QLatin1String("></");
            x += nomeTag;
            x += u'>';
        }
        if (m_opcoes.IdentarXML)
            x += QLatin1String("\r\n");
        return;
    }
    if (ocorrencias == 1 || !c.vazio) {
        if (m_opcoes.IdentarXML)
            x += identacao();
        const QString texto = parseTextoXML ? TextoFiltradoXML(m_opcoes.RetirarEspacos, c.texto, m_opcoes.RetirarAcentos,
                                                               true, m_opcoes.QuebraLinha)
                                            : c.texto;
        // The whole element in one append: piece by piece, each append costs more than its copy.
        if (atrib.isEmpty())
            x += u'<' % nomeTag % u'>' % texto % QLatin1String("</") % nomeTag % u'>';
        else
            x += u'<' % nomeTag % u' ' % atrib % u'>' % texto % QLatin1String("</") % nomeTag % u'>';
        if (m_opcoes.IdentarXML)
            x += QLatin1String("\r\n");
    }
}

void TGerador::wCampoCNPJCPF(const QString& id1, const QString& id2, const QString& cnpjCpf,
                             bool obrigatorio, bool preencheZeros)
{
    QString digitos = SomenteNumeros(cnpjCpf.trimmed());
    qsizetype n = digitos.size();
    const QString kInvalido = QStringLiteral("Conteúdo inválido");
    if (n >= 1 && n <= 11) {
        if (preencheZeros && n != 11) {
            digitos = digitos.rightJustified(11, u'0');
            n = 11;
        }
        wCampo(TfscTipoCampo::tcStr, id2, QStringLiteral("CPF"), 0, 11, obrigatorio ? 1 : 0, digitos);
        if (!CPFValido(digitos))
            wAlerta(id2, QStringLiteral("CPF"), QStringLiteral("CPF"), kInvalido);
    } else {
        if (preencheZeros && n != 14 && (obrigatorio || n > 0)) {
            digitos = digitos.rightJustified(14, u'0').left(14);
            n = 14;
        }
        wCampo(TfscTipoCampo::tcStr, id1, QStringLiteral("CNPJ"), 0, 14, obrigatorio ? 1 : 0, digitos);
        if (n > 0 && !CNPJValido(digitos))
            wAlerta(id1, QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), kInvalido);
    }
    if (n != 0 && n != 11 && n != 14)
        wAlerta(id1 + u'-' + id2, QStringLiteral("CNPJ-CPF"), QStringLiteral("CNPJ/CPF"), kInvalido);
}

void TGerador::wCampoCNPJ(const QString& id, const QString& cnpj, int cPais, bool obrigatorio)
{
    if (cPais != 1058) {
        wCampo(TfscTipoCampo::tcStr, id, QStringLiteral("CNPJ"), 0, 0, 1, QString());
        return;
    }
    const QString digitos = SomenteNumeros(cnpj.trimmed());
    wCampo(TfscTipoCampo::tcEsp, id, QStringLiteral("CNPJ"), 14, 14, obrigatorio ? 1 : 0, digitos, QStringLiteral("CNPJ(MF)"));
    if (!CNPJValido(digitos))
        wAlerta(id, QStringLiteral("CNPJ"), QStringLiteral("CNPJ(MF)"), QStringLiteral("Conteúdo inválido"));
}

void TGerador::wCampoCPF(const QString& id, const QString& cpf, int cPais, bool obrigatorio)
{
    if (cPais != 1058) {
        wCampo(TfscTipoCampo::tcStr, id, QStringLiteral("CPF"), 0, 0, 1, QString());
        return;
    }
    const QString digitos = SomenteNumeros(cpf.trimmed());
    wCampo(TfscTipoCampo::tcEsp, id, QStringLiteral("CPF"), 11, 11, obrigatorio ? 1 : 0, digitos, QStringLiteral("CPF"));
    if (!CPFValido(digitos))
        wAlerta(id, QStringLiteral("CPF"), QStringLiteral("CPF"), QStringLiteral("Conteúdo inválido"));
}

void TGerador::wAlerta(const QString& id, const QString& tag, const QString& descricao, const QString& alerta)
{
    if (alerta.trimmed().isEmpty())
        return;
    ListaDeAlertas << MontaAlerta(m_opcoes.FormatoAlerta, m_tagNivel, tag, id, alerta, descricao);
}

void TGerador::wTexto(const QString& texto)
{
    ArquivoFormatoXML += texto;
}

void TGerador::gtNivel(const QString& id)
{
    IDNivel = id.toUpper();
    if (LayoutArquivoTXT.isEmpty() || id.isEmpty())
        return;
    if (ArquivoFormatoTXT.isEmpty())
        m_inicioNivel.clear();  // a new document
    const QString marca = u'<' + IDNivel + u'>';
    qsizetype inicio = -1;
    for (const QString& linha : LayoutArquivoTXT) {
        if (!linha.toUpper().contains(marca))
            continue;
        if (inicio < 0)
            inicio = ArquivoFormatoTXT.count(u'\r');
        ArquivoFormatoTXT += linha + u'\r';
    }
    if (inicio >= 0)
        m_inicioNivel.insert(IDNivel, inicio);
}

void TGerador::gtCampo(const QString& tag, const QString& conteudoProcessado)
{
    if (LayoutArquivoTXT.isEmpty())
        return;
    const QString marca = u'<' + IDNivel + u'>';
    const QString marcaCampo = u'|' + tag + kMarcaCampo;
    QStringList linhas = ArquivoFormatoTXT.split(u'\r');
    // A field belongs to the group's latest occurrence: an earlier one (a party of a repeated
    // group) keeps what it had, even a placeholder it left empty.
    for (qsizetype i = m_inicioNivel.value(IDNivel, 0); i < linhas.size(); ++i) {
        QString& linha = linhas[i];
        if (!linha.contains(marca))
            continue;
        const int pos = linha.indexOf(marcaCampo, 0, Qt::CaseInsensitive);
        if (pos >= 0)
            linha.replace(pos, marcaCampo.size(), u'|' + conteudoProcessado);
    }
    ArquivoFormatoTXT = linhas.join(u'\r');
}

void TGerador::gtAjustarRegistros(const QString& id)
{
    if (LayoutArquivoTXT.isEmpty())
        return;
    // Every field placeholder the layout names.
    QStringList marcas;
    for (const QString& linha : LayoutArquivoTXT) {
        int pos = linha.indexOf(u'|');
        while (pos >= 0) {
            const int fim = linha.indexOf(kMarcaCampo, pos + 1);
            if (fim < 0)
                break;
            marcas << linha.mid(pos, fim - pos + 1);
            pos = linha.indexOf(u'|', fim + 1);
        }
    }
    QStringList resultado;
    for (QString linha : ArquivoFormatoTXT.split(u'\r', Qt::SkipEmptyParts)) {
        if (LayoutArquivoTXT.contains(linha) && linha.contains(kMarcaCampo))
            continue;  // a record none of whose fields was filled
        const int idPos = linha.indexOf(QLatin1String("^ID^"), 1);
        if (idPos >= 0)
            linha.replace(idPos, 4, id);
        for (const QString& marca : marcas) {
            const int pos = linha.indexOf(marca);
            if (pos >= 0)
                linha.replace(pos, marca.size(), QStringLiteral("|"));
        }
        const int maior = linha.indexOf(u'>');
        if (maior >= 0)
            linha = linha.mid(maior + 1).trimmed();
        const QString registro = linha.section(u'|', 0, 0);
        if (registro.size() > 2 && registro.compare(QLatin1String("NOTA FISCAL"), Qt::CaseInsensitive) != 0
            && !registro.back().isDigit()) {
            const int pos = linha.indexOf(registro, 0, Qt::CaseInsensitive);
            if (pos >= 0)
                linha[pos + registro.size() - 1] = registro.back().toLower();
        }
        resultado << linha;
    }
    ArquivoFormatoTXT = resultado.join(u'\r');
}

bool TGerador::SalvarArquivo(const QString& caminhoArquivo, TfscFormatoGravacao formato) const
{
    QFile arquivo(caminhoArquivo);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EVIRuException(QStringLiteral("Não foi possível gravar o arquivo %1").arg(caminhoArquivo));
    // The XML declares UTF-8, so it is written so; the TXT layout is a Windows file.
    if (formato == TfscFormatoGravacao::fgXML)
        arquivo.write((ArquivoFormatoXML + QStringLiteral("\r\n")).toUtf8());
    else
        arquivo.write(toWin1252(ArquivoFormatoTXT + QStringLiteral("\r\n")));
    return true;
}

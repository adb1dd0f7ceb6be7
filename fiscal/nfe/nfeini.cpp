// The NF-e INI text both ways. One description of the sections (`mapear`) serves the writer
// and the reader: it names each section and hands it a catalogue, a list or a single value,
// and the direction object writes the model into the text or reads the text into the model.
#include "fiscal/nfe/nfecatalogo.h"
#include "fiscal/nfe/nfeinireader.h"
#include "fiscal/nfe/nfeiniwriter.h"

#include "fiscal/dfe/vizadaruzudoveziv.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringConverter>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

// ---- the in-memory INI store: sections and keys in order of creation, names without case ----

class TextoIni {
public:
    void carregar(const QString& texto)
    {
        int secao = -1;
        for (QStringView linha : QStringView(texto).split(u'\n')) {
            linha = linha.trimmed();
            if (linha.isEmpty() || linha.front() == u';')
                continue;
            if (linha.front() == u'[' && linha.back() == u']') {
                secao = criar(linha.mid(1, linha.size() - 2).trimmed().toString());
                continue;
            }
            const qsizetype igual = linha.indexOf(u'=');
            if (secao < 0 || igual < 0)
                continue;
            Secao& s = m_secoes[std::size_t(secao)];
            const QString chave = linha.left(igual).trimmed().toString().toLower();
            if (!s.indice.contains(chave)) {
                s.indice.insert(chave, int(s.chaves.size()));
                s.chaves.push_back({chave, linha.mid(igual + 1).trimmed().toString()});
            }
        }
    }
    bool existe(const QString& secao) const { return m_indice.contains(secao.toLower()); }
    // The key's value; null when the section or the key is absent.
    QString valor(const QString& secao, const QString& chave) const
    {
        const auto s = m_indice.constFind(secao.toLower());
        if (s == m_indice.constEnd())
            return {};
        const Secao& sec = m_secoes[std::size_t(*s)];
        const auto k = sec.indice.constFind(chave.toLower());
        if (k == sec.indice.constEnd())
            return {};
        const QString& v = sec.chaves[std::size_t(*k)].second;
        return v.isNull() ? QStringLiteral("") : v;
    }
    void gravar(const QString& secao, const QString& chave, const QString& valor)
    {
        Secao& s = m_secoes[std::size_t(criar(secao))];
        const QString baixa = chave.toLower();
        const auto k = s.indice.constFind(baixa);
        if (k != s.indice.constEnd()) {
            s.chaves[std::size_t(*k)].second = valor;
            return;
        }
        s.indice.insert(baixa, int(s.chaves.size()));
        s.chaves.push_back({chave, valor});
    }
    QString texto() const
    {
        QString t;
        for (const Secao& s : m_secoes) {
            t += u'[' + s.nome + QStringLiteral("]\r\n");
            for (const auto& [chave, valor] : s.chaves)
                t += chave + u'=' + valor + QStringLiteral("\r\n");
        }
        // A value holding a line break splits its line; an empty line never stays.
        return t.replace(QStringLiteral("\r\n\r\n"), QStringLiteral("\r\n"));
    }

private:
    struct Secao {
        QString nome;
        std::vector<std::pair<QString, QString>> chaves;
        QHash<QString, int> indice;
    };
    int criar(const QString& nome)
    {
        const QString baixa = nome.toLower();
        const auto s = m_indice.constFind(baixa);
        if (s != m_indice.constEnd())
            return *s;
        m_secoes.push_back({nome, {}, {}});
        m_indice.insert(baixa, int(m_secoes.size()) - 1);
        return int(m_secoes.size()) - 1;
    }
    std::vector<Secao> m_secoes;
    QHash<QString, int> m_indice;
};

// ---- value forms ----

// "0.0000001" as "1E-7": one digit before the mark, the exponent without a plus sign.
QString comExpoente(const QString& simples)
{
    const bool negativo = simples.startsWith(u'-');
    const QString t = negativo ? simples.mid(1) : simples;
    const qsizetype ponto = t.contains(u'.') ? t.indexOf(u'.') : t.size();
    QString digitos = t;
    digitos.remove(u'.');
    qsizetype primeiro = 0;
    while (primeiro < digitos.size() && digitos[primeiro] == u'0')
        ++primeiro;
    QString mantissa = digitos.mid(primeiro);
    while (mantissa.endsWith(u'0'))
        mantissa.chop(1);
    QString r = negativo ? QStringLiteral("-") : QString();
    r += mantissa.left(1);
    if (mantissa.size() > 1)
        r += u',' + mantissa.mid(1);
    return r + u'E' + QString::number(ponto - primeiro - 1);
}

QString numeroIni(const Decimal& d)
{
    QString t = d.toString();
    if (t.contains(u'.')) {
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
    }
    if (t == QLatin1String("-0"))
        t = QStringLiteral("0");
    // Very small and very long numbers go in the exponent form, as other programs write them.
    const qsizetype inteiros = (t.contains(u'.') ? t.indexOf(u'.') : t.size()) - (t.startsWith(u'-') ? 1 : 0);
    if (!d.isZero() && (d.abs() < Decimal::fromScaled(1, 5) || inteiros > 15))
        return comExpoente(t);
    return t.replace(u'.', u',');
}

QString dataIni(const QDateTime& d, bool comHora, bool horaSempre = false)
{
    const QDateTime v = d.isValid() ? d : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    QString t = v.date().toString(QStringLiteral("dd/MM/yyyy"));
    if (horaSempre || (comHora && v.time() != QTime(0, 0)))
        t += v.time().toString(QStringLiteral(" HH:mm:ss"));
    return t;
}

// A number written with "," or "." as decimal mark (and the other as thousands mark) in the
// XML's form; empty when it is not a number.
QString numeroXml(const QString& texto)
{
    QString t = texto.trimmed();
    const qsizetype e = t.indexOf(u'E', 0, Qt::CaseInsensitive);
    if (e > 0) {
        // "1E-7", "1,5E20": the mantissa's point moved by the exponent, digit by digit (exact).
        bool ok = false;
        const int expoente = t.mid(e + 1).toInt(&ok);
        const QString mantissa = numeroXml(t.left(e));
        if (!ok || mantissa.isEmpty() || std::abs(expoente) > 30)
            return {};
        const bool negativo = mantissa.startsWith(u'-');
        QString m = negativo ? mantissa.mid(1) : mantissa;
        if (m.startsWith(u'+'))
            m.remove(0, 1);
        qsizetype ponto = m.contains(u'.') ? m.indexOf(u'.') : m.size();
        m.remove(u'.');
        ponto += expoente;
        if (ponto <= 0) {
            m.prepend(QString(1 - ponto, u'0'));
            ponto = 1;
        } else if (ponto > m.size()) {
            m.append(QString(ponto - m.size(), u'0'));
        }
        const QString r = (negativo ? QStringLiteral("-") : QString()) + m.left(ponto)
                          + (ponto < m.size() ? u'.' + m.mid(ponto) : QString());
        return Decimal::parse(r, QLatin1Char('.')) ? r : QString();
    }
    const qsizetype ultimo = std::max(t.lastIndexOf(u','), t.lastIndexOf(u'.'));
    if (ultimo >= 0) {
        QString inteiro = t.left(ultimo);
        inteiro.remove(u',').remove(u'.');
        t = inteiro + u'.' + t.mid(ultimo + 1);
    }
    return Decimal::parse(t, QLatin1Char('.')) ? t : QString();
}

// A date or date-time of the INI ("15/12/2026", "15-12-2026 14:05:09", "0") in the XML's
// form; throws EVIRuException for a text that is no date.
QString dataXml(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty() || t == QLatin1String("0"))
        return {};
    if (t.endsWith(u'Z'))
        t.chop(1);
    static const QRegularExpression fuso(QStringLiteral("[+-]\\d\\d:\\d\\d$"));
    if (t.size() > 10)
        t.remove(fuso);
    static const QRegularExpression forma(
        QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{4})(?:[ T](\\d{1,2})[:.](\\d{2})(?:[:.](\\d{2}))?)?$"));
    const QRegularExpressionMatch m = forma.match(t);
    if (!m.hasMatch())
        throw EVIRuException(QStringLiteral("Data inválida: ") + texto);
    const QDate data(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    const QTime hora(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!data.isValid() || !hora.isValid())
        throw EVIRuException(QStringLiteral("Data inválida: ") + texto);
    if (data == QDate(1899, 12, 30) && hora == QTime(0, 0))
        return {};
    return data.toString(Qt::ISODate) + u'T' + hora.toString(QStringLiteral("HH:mm:ss"));
}

bool ehNumero(TfscTipoCampo t)
{
    using T = TfscTipoCampo;
    return t == T::tcDe2 || t == T::tcDe3 || t == T::tcDe4 || t == T::tcDe6 || t == T::tcDe10;
}

template <class G>
bool ehDataHora(const CampoNFe<G>& c)
{
    return c.tag[0] == 'd' && c.tag[1] == 'h';
}

QString secaoNumerada(const QString& palavra, int numero, int largura)
{
    return palavra + QString::number(numero).rightJustified(largura, u'0').left(largura);
}

struct Renome {
    const char* tag;    // the catalogue's tag
    const char* chave;  // the INI key; null leaves the field out
};
using Renomes = std::initializer_list<Renome>;
// The keys whose absence or "FIM" ends a numbered list, the first found counting.
using ChavesFim = std::initializer_list<const char*>;

// Further key names the reader accepts, the writer's name first.
struct Apelido {
    const char* chave;
    const char* outra;
};

const Apelido kApelidos[] = {
    {"cNF", "Codigo"},         {"natOp", "NaturezaOperacao"},   {"indPag", "FormaPag"},   {"Modelo", "mod"},
    {"nNF", "Numero"},         {"dhEmi", "dEmi"},               {"dhEmi", "Emissao"},     {"dhSaiEnt", "dSaiEnt"},
    {"dhSaiEnt", "Saida"},     {"tpNF", "Tipo"},                {"finNFe", "Finalidade"}, {"xNome", "NomeRazao"},
    {"xFant", "NomeFantasia"}, {"xLgr", "Logradouro"},          {"nro", "Numero"},        {"xCpl", "Complemento"},
    {"xBairro", "Bairro"},     {"cMun", "CidadeCod"},           {"xMun", "Cidade"},       {"cPais", "PaisCod"},
    {"xPais", "Pais"},         {"vNF", "ValorNota"},            {"vProd", "ValorProduto"}, {"modFrete", "FretePorConta"},
    {"nFat", "Numero"},        {"vOrig", "ValorOriginal"},      {"vLiq", "ValorLiquido"}, {"nDup", "Numero"},
    {"dVenc", "DataVencimento"}, {"vDup", "Valor"},             {"infCpl", "Complemento"}, {"infAdFisco", "Fisco"},
    {"xCampo", "Campo"},       {"xTexto", "Texto"},             {"qVol", "Quantidade"},   {"esp", "Especie"},
    {"nVol", "Numeracao"},     {"pesoL", "PesoLiquido"},        {"pesoB", "PesoBruto"},   {"cProd", "Codigo"},
    {"xProd", "Descricao"},    {"uCom", "Unidade"},             {"qCom", "Quantidade"},   {"vUnCom", "ValorUnitario"},
    {"vDesc", "ValorDesconto"}, {"vFrete", "ValorFrete"},       {"vSeg", "ValorSeguro"},
};

// Sections the reader also finds under the layout's group name, used when the writer's name
// is absent; numbered ones keep their numbers.
const Apelido kSecoes[] = {
    {"Identificacao", "ide"}, {"Emitente", "emit"},   {"Destinatario", "dest"}, {"Transportador", "transp"},
    {"Fatura", "fat"},        {"Duplicata", "dup"},   {"Volume", "vol"},        {"Lacre", "lacres"},
    {"DadosAdicionais", "infAdic"}, {"InfAdic", "obsCont"}, {"ObsFisco", "obsFisco"},
};

// ---- the two directions ----

class Gravacao {
public:
    static constexpr bool lendo = false;
    explicit Gravacao(ContextoNFe& c) : ctx(c) {}

    template <class G>
    void secao(const QString& nome, CatalogoNFe<G> catalogo, G& g, Renomes renomes = {})
    {
        for (const auto& c : catalogo) {
            if (c.forma == FormaCampo::Grupo || !c.valor)
                continue;
            const char* chave = nomeDaChave(c.tag, renomes);
            if (!chave || jaGravada(nome, chave))
                continue;
            const QVariant v = c.valor(g, ctx);
            QString texto;
            if (ehNumero(c.tipo))
                texto = numeroIni(decimalDe(v));
            else if (c.tipo == TfscTipoCampo::tcDat)
                texto = dataIni(v.toDateTime(), false);
            else if (ehDataHora(c)) {
                QDateTime d;
                LerValor(d, v.toString());
                texto = dataIni(d, true, QLatin1String(c.tag) == QLatin1String("dhCont"));
            } else
                texto = v.toString();
            ini.gravar(nome, QString::fromLatin1(chave), texto);
        }
    }
    void valor(const QString& secao, const char* chave, QString& v) { ini.gravar(secao, QString::fromLatin1(chave), v); }
    void valor(const QString& secao, const char* chave, int& v) { ini.gravar(secao, QString::fromLatin1(chave), QString::number(v)); }
    void valor(const QString& secao, const char* chave, Currency& v) { ini.gravar(secao, QString::fromLatin1(chave), numeroIni(Decimal(v))); }
    void valor(const QString& secao, const char* chave, Decimal& v) { ini.gravar(secao, QString::fromLatin1(chave), numeroIni(v)); }
    void valor(const QString& secao, const char* chave, double& v)
    {
        ini.gravar(secao, QString::fromLatin1(chave), QString::number(v, 'g', 15).replace(u'.', u','));
    }
    void valor(const QString& secao, const char* chave, QDateTime& v) { ini.gravar(secao, QString::fromLatin1(chave), dataIni(v, true)); }
    template <class E>
    void codigo(const QString& secao, const char* chave, E& v, QString (*paraTexto)(E))
    {
        ini.gravar(secao, QString::fromLatin1(chave), paraTexto(v));
    }
    // Writes the entries of a list, each in its own numbered section.
    template <class T, class F>
    void lista(const QString& palavra, int largura, TColecao<T>& l, F&& entrada, ChavesFim = {})
    {
        for (int i = 0; i < l.Count(); ++i)
            entrada(l[i], secaoNumerada(palavra, i + 1, largura));
    }
    // A section written only when `escrever` holds; read whenever it exists.
    bool presente(const QString&, bool escrever) const { return escrever; }

    TextoIni ini;
    ContextoNFe& ctx;

private:
    static const char* nomeDaChave(const char* tag, Renomes renomes)
    {
        for (const Renome& r : renomes) {
            if (std::strcmp(r.tag, tag) == 0)
                return r.chave;
        }
        return tag;
    }
    bool jaGravada(const QString& secao, const char* chave) const
    {
        return !ini.valor(secao, QString::fromLatin1(chave)).isNull();
    }
    static Decimal decimalDe(const QVariant& v)
    {
        if (v.metaType() == QMetaType::fromType<Currency>())
            return Decimal(v.value<Currency>());
        return Decimal::parse(v.toString(), QLatin1Char('.')).value_or(Decimal());
    }
};

class Leitura {
public:
    static constexpr bool lendo = true;
    explicit Leitura(ContextoNFe& c) : ctx(c) {}

    // The section under the writer's name, or else under the layout's group name.
    QString secaoLida(const QString& nome) const
    {
        if (ini.existe(nome))
            return nome;
        for (const Apelido& a : kSecoes) {
            const QLatin1String palavra(a.chave);
            if (!nome.startsWith(palavra, Qt::CaseInsensitive))
                continue;
            const QString resto = nome.mid(palavra.size());
            if (!resto.isEmpty() && !resto.front().isDigit())
                continue;
            const QString outra = QString::fromLatin1(a.outra) + resto;
            if (ini.existe(outra))
                return outra;
        }
        return nome;
    }

    template <class G>
    void secao(const QString& nomeEscrito, CatalogoNFe<G> catalogo, G& g, Renomes renomes = {})
    {
        const QString nome = secaoLida(nomeEscrito);
        if (!ini.existe(nome))
            return;
        for (const auto& c : catalogo) {
            if (c.forma == FormaCampo::Grupo || !c.ler)
                continue;
            const char* chave = c.tag;
            bool omitida = false;
            for (const Renome& r : renomes) {
                if (std::strcmp(r.tag, c.tag) == 0) {
                    chave = r.chave;
                    omitida = !r.chave;
                }
            }
            if (omitida)
                continue;
            QString texto = ler(nome, chave);
            if (texto.isNull())
                continue;
            if (ehNumero(c.tipo))
                texto = numeroXml(texto);
            else if (c.tipo == TfscTipoCampo::tcDat || ehDataHora(c))
                texto = dataXml(texto);
            else if (c.tipo == TfscTipoCampo::tcInt && !inteiro(texto))
                continue;
            c.ler(g, texto, ctx);
        }
    }
    void valor(const QString& secao, const char* chave, QString& v)
    {
        const QString t = ler(secao, chave);
        if (!t.isNull())
            v = t;
    }
    void valor(const QString& secao, const char* chave, int& v)
    {
        const QString t = ler(secao, chave);
        if (!t.isNull() && inteiro(t))
            v = t.trimmed().toInt();
    }
    void valor(const QString& secao, const char* chave, Currency& v) { numero(secao, chave, v); }
    void valor(const QString& secao, const char* chave, Decimal& v) { numero(secao, chave, v); }
    void valor(const QString& secao, const char* chave, double& v) { numero(secao, chave, v); }
    void valor(const QString& secao, const char* chave, QDateTime& v)
    {
        const QString t = ler(secao, chave);
        if (!t.isNull())
            LerValor(v, dataXml(t));
    }
    template <class E>
    void codigo(const QString& secao, const char* chave, E& v, QString (*)(E))
    {
        const QString t = ler(secao, chave);
        if (!t.isNull())
            LerValor(v, t);
    }
    template <class T, class F>
    void lista(const QString& palavra, int largura, TColecao<T>& l, F&& entrada, ChavesFim fim = {})
    {
        int maximo = 1;
        for (int i = 0; i < largura; ++i)
            maximo *= 10;
        const QString primeira = secaoNumerada(palavra, 1, largura);
        if (!ini.existe(secaoLida(primeira)))
            return;
        l.Clear();
        for (int n = 1; n < maximo; ++n) {
            const QString nome = secaoNumerada(palavra, n, largura);
            if (!ini.existe(secaoLida(nome)) || encerra(nome, fim))
                break;
            entrada(l.New(), nome);
        }
    }
    // A list also ends at a section whose end key is absent or holds "FIM" (the first key
    // found counts). An empty value doesn't end it: this writer writes empty keys too.
    bool encerra(const QString& secao, ChavesFim fim) const
    {
        if (fim.size() == 0)
            return false;
        for (const char* chave : fim) {
            const QString t = ler(secao, chave);
            if (!t.isNull())
                return t.trimmed() == QLatin1String("FIM");
        }
        return true;
    }
    bool presente(const QString& secao, bool) const { return ini.existe(secaoLida(secao)); }
    // A key's text as written; empty when absent.
    QString texto(const QString& secao, const char* chave) const { return ler(secao, chave); }

    TextoIni ini;
    ContextoNFe& ctx;

private:
    // The key's value, or the value of one of its other names; null when none is there.
    QString ler(const QString& secaoEscrita, const char* chave) const
    {
        const QString secao = secaoLida(secaoEscrita);
        QString t = ini.valor(secao, QString::fromLatin1(chave));
        for (const Apelido& a : kApelidos) {
            if (!t.isNull())
                break;
            if (QLatin1String(a.chave).compare(QLatin1String(chave), Qt::CaseInsensitive) == 0)
                t = ini.valor(secao, QString::fromLatin1(a.outra));
        }
        return t;
    }
    static bool inteiro(const QString& t)
    {
        bool ok = false;
        t.trimmed().toInt(&ok);
        return ok;
    }
    template <class T>
    void numero(const QString& secao, const char* chave, T& v)
    {
        const QString t = ler(secao, chave);
        if (t.isNull())
            return;
        LerValor(v, numeroXml(t));
    }
};

QString item(const char* palavra, int i) { return secaoNumerada(QString::fromLatin1(palavra), i, 3); }

// ---- the sections of the document, once for both directions ----

// PIS and COFINS carry the values their situation has: by rate (01, 02), by quantity (03),
// none (04 to 09), every one (the other situations, as in the XML). The reader takes any.
template <class D, class G>
void secaoPorCST(D& d, const QString& nome, CatalogoNFe<G> catalogo, G& g, const QString& cst, const char* aliquota,
                 const char* valor)
{
    const int codigo = cst.toInt();
    if (D::lendo || codigo > 9 || codigo < 1)
        d.secao(nome, catalogo, g);
    else if (codigo <= 2)
        d.secao(nome, catalogo, g, {{"qBCProd", nullptr}, {"vAliqProd", nullptr}});
    else if (codigo == 3)
        d.secao(nome, catalogo, g, {{"vBC", nullptr}, {aliquota, nullptr}});
    else
        d.secao(nome, catalogo, g, {{"vBC", nullptr}, {aliquota, nullptr}, {"qBCProd", nullptr}, {"vAliqProd", nullptr},
                                    {valor, nullptr}});
}

template <class D>
void mapearItem(D& d, TDetCollectionItem& det, int i)
{
    TProd& p = det.Prod;
    const QString produto = item("Produto", i);
    d.valor(produto, "nItem", p.nItem);
    d.secao(produto, CatalogoProd(), p, {{"indTot", "IndTot"}});
    d.valor(produto, "infAdProd", det.infAdProd);
    d.valor(produto, "pDevol", det.pDevol);
    d.valor(produto, "vIPIDevol", det.vIPIDevol);
    d.valor(produto, "vTotTrib", det.Imposto.vTotTrib);
    const QString sufixo = QString::number(i).rightJustified(3, u'0');
    const auto prefixo = [&](const char* palavra) { return QString::fromLatin1(palavra) + sufixo; };

    d.lista(prefixo("NVE"), 3, p.NVE, [&](TNVECollectionItem& n, const QString& s) { d.valor(s, "NVE", n.NVE); }, {"NVE"});
    d.lista(prefixo("Rastro"), 3, p.rastro, [&](TRastroCollectionItem& r, const QString& s) { d.secao(s, CatalogoRastro(), r); });
    d.lista(prefixo("DI"), 3, p.DI, [&](TDICollectionItem& di, const QString& s) {
        d.secao(s, CatalogoDI(), di, {{"nDI", "nDi"}});
        d.lista(QStringLiteral("LADI") + s.mid(2), 3, di.adi, [&](TAdiCollectionItem& a, const QString& sa) {
            d.secao(sa, CatalogoAdi(), a, {{"nSeqAdic", "nSeqAdi"}});
        });
    });
    d.lista(prefixo("detExport"), 3, p.detExport, [&](TdetExportCollectionItem& e, const QString& s) {
        d.secao(s, CatalogoDetExport(), e);
        d.secao(s, CatalogoExportInd(), e, {{"nRE", "nRe"}});
    });
    const QString veiculo = item("Veiculo", i);
    if (d.presente(veiculo, !p.veicProd.chassi.isEmpty()))
        d.secao(veiculo, CatalogoVeicProd(), p.veicProd,
                {{"tpOp", "tpOP"}, {"chassi", "Chassi"}, {"CM3", "Cilin"}, {"cilin", "Cilin"}, {"CMKG", "CMT"}});
    // A medicine carries the keys of the document's layout version (the reader takes any).
    const bool medicamento4 = !D::lendo && d.ctx.versao >= 4;
    const bool medicamento3 = !D::lendo && d.ctx.versao < 4;
    d.lista(prefixo("Medicamento"), 3, p.med, [&](TMedCollectionItem& m, const QString& s) {
        if (medicamento4)
            d.secao(s, CatalogoMed(), m, {{"nLote", nullptr}, {"qLote", nullptr}, {"dFab", nullptr}, {"dVal", nullptr}});
        else if (medicamento3)
            d.secao(s, CatalogoMed(), m, {{"cProdANVISA", nullptr}, {"xMotivoIsencao", nullptr}});
        else
            d.secao(s, CatalogoMed(), m);
    });
    d.lista(prefixo("Arma"), 3, p.arma, [&](TArmaCollectionItem& a, const QString& s) { d.secao(s, CatalogoArma(), a); }, {"nSerie"});
    TComb& comb = p.comb;
    const QString combustivel = item("Combustivel", i);
    if (d.presente(combustivel, comb.cProdANP > 0))
        d.secao(combustivel, CatalogoComb(), comb);
    d.lista(prefixo("origComb"), 2, comb.origComb,
            [&](TorigCombCollectionItem& o, const QString& s) { d.secao(s, CatalogoOrigComb(), o); });
    d.secao(item("CIDE", i), CatalogoCIDE(), comb.CIDE, {{"qBCProd", "qBCprod"}});
    d.secao(item("encerrante", i), CatalogoEncerrante(), comb.encerrante);
    const QString icmsComb = item("ICMSComb", i);
    d.valor(icmsComb, "vBCICMS", comb.ICMS.vBCICMS);
    d.valor(icmsComb, "vICMS", comb.ICMS.vICMS);
    d.valor(icmsComb, "vBCICMSST", comb.ICMS.vBCICMSST);
    d.valor(icmsComb, "vICMSST", comb.ICMS.vICMSST);
    const QString inter = item("ICMSInter", i);
    if (d.presente(inter, comb.ICMSInter.vBCICMSSTDest > Currency())) {
        d.valor(inter, "vBCICMSSTDest", comb.ICMSInter.vBCICMSSTDest);
        d.valor(inter, "vICMSSTDest", comb.ICMSInter.vICMSSTDest);
    }
    const QString cons = item("ICMSCons", i);
    if (d.presente(cons, comb.ICMSCons.vBCICMSSTCons > Currency())) {
        d.valor(cons, "vBCICMSSTCons", comb.ICMSCons.vBCICMSSTCons);
        d.valor(cons, "vICMSSTCons", comb.ICMSCons.vICMSSTCons);
        d.valor(cons, "UFCons", comb.ICMSCons.UFcons);
    }
    d.lista(prefixo("gCred"), 1, p.CredPresumido,
            [&](TCredPresumidoCollectionItem& c, const QString& s) { d.secao(s, CatalogoGCred(), c); });

    TImposto& imp = det.Imposto;
    d.secao(item("ICMS", i), CatalogoICMS(), imp.ICMS);
    // The partition (10, 90) and the tax withheld elsewhere (41, 60) share their codes with the
    // plain situations; a key of our own keeps them apart, as the XML's group names do.
    using C = TfscCSTIcms;
    const C cst = imp.ICMS.CST;
    QString grupo = cst == C::cstPart10 || cst == C::cstPart90 ? QStringLiteral("ICMSPart")
                    : cst == C::cstRep41 || cst == C::cstRep60 ? QStringLiteral("ICMSST")
                                                               : QString();
    if (d.presente(item("ICMS", i), !grupo.isEmpty()))
        d.valor(item("ICMS", i), "grupoICMS", grupo);
    if constexpr (D::lendo) {
        TICMS& g = imp.ICMS;
        if (grupo == QLatin1String("ICMSPart") && (g.CST == C::cst10 || g.CST == C::cst90))
            g.CST = g.CST == C::cst10 ? C::cstPart10 : C::cstPart90;
        else if (grupo == QLatin1String("ICMSST") && (g.CST == C::cst41 || g.CST == C::cst60))
            g.CST = g.CST == C::cst41 ? C::cstRep41 : C::cstRep60;
    }
    d.secao(item("ICMSUFDEST", i), CatalogoICMSUFDest(), imp.ICMSUFDest);
    // IPI and import tax are written whatever their framing code and base hold, so no amount
    // is lost on the way.
    d.secao(item("IPI", i), CatalogoIPI(), imp.IPI);
    const QString ii = item("II", i);
    if (d.presente(ii, imp.II.vBc > Currency() || imp.II.vDespAdu > Currency() || imp.II.vII > Currency()
                           || imp.II.vIOF > Currency()))
        d.secao(ii, CatalogoII(), imp.II, {{"vBC", "vBc"}});
    secaoPorCST(d, item("PIS", i), CatalogoPIS(), imp.PIS, CSTPISParaTexto(imp.PIS.CST), "pPIS", "vPIS");
    d.secao(item("PISST", i), CatalogoPISST(), imp.PISST, {{"vBC", "vBc"}, {"pPIS", "pPis"}});
    secaoPorCST(d, item("COFINS", i), CatalogoCOFINS(), imp.COFINS, CSTCOFINSParaTexto(imp.COFINS.CST), "pCOFINS",
                "vCOFINS");
    d.secao(item("COFINSST", i), CatalogoCOFINSST(), imp.COFINSST);
    d.secao(item("ISSQN", i), CatalogoISSQN(), imp.ISSQN);

    TIBSCBSSel& r = imp.IBSCBSSel;
    d.secao(item("IBSCBSSel", i), CatalogoIBSCBSSel(), r);
    d.secao(item("Seletivo", i), CatalogoSeletivo(), r.seletivo);
    d.secao(item("gImpSel", i), CatalogoGImpSel(), r.seletivo.gImpSel);
    d.secao(item("gIBSCBS", i), CatalogoGIBSCBS(), r.gIBSCBS);
    d.secao(item("gIBSUF", i), CatalogoGIBSUF(), r.gIBSCBS.gIBSUF, {{"vTribOp", "vTribOP"}});
    d.secao(item("gIBSMun", i), CatalogoGIBSMun(), r.gIBSCBS.gIBSMun, {{"vTribOp", "vTribOP"}});
    d.secao(item("gIBSCredPres", i), CatalogoGCredPres(), r.gIBSCBS.gIBSCredPres);
    d.secao(item("gCBS", i), CatalogoGCBS(), r.gIBSCBS.gCBS, {{"vTribOp", "vTribOP"}});
    d.secao(item("gCBSCredPres", i), CatalogoGCredPres(), r.gIBSCBS.gCBS.gCBSCredPres);
    d.secao(item("gIBSCBSMono", i), CatalogoGIBSCBSMono(), r.gIBSCBSMono,
            {{"adRemIBSReten", "adRemIBSREten"}, {"vCredPresIBS", "vCRedPresIBS"}});

    for (auto [palavra, obs] : {std::pair{"obsContItem", &det.obsCont}, std::pair{"obsFiscoItem", &det.obsFisco}}) {
        const QString s = item(palavra, i);
        if (d.presente(s, !obs->xTexto.isEmpty())) {
            d.valor(s, "xCampo", obs->xCampo);
            d.valor(s, "xTexto", obs->xTexto);
        }
    }
    const QString dfe = item("DFeReferenciado", i);
    d.valor(dfe, "chaveAcesso", det.DFeReferenciado.chaveAcesso);
    d.valor(dfe, "nItem", det.DFeReferenciado.nItem);
}

template <class D>
void mapear(D& d, TNFe& n)
{
    const QString inf = QStringLiteral("infNFe");
    d.valor(inf, "ID", n.infNFe.ID);
    d.valor(inf, "Versao", n.infNFe.Versao);

    const QString ide = QStringLiteral("Identificacao");
    d.secao(ide, CatalogoIde(), n.Ide,
            {{"mod", "Modelo"}, {"serie", "Serie"}, {"dEmi", nullptr}, {"dSaiEnt", nullptr}, {"hSaiEnt", nullptr},
             {"cDV", nullptr}, {"tpEmis", "tpemis"}});
    d.valor(ide, "cMunFGIBS", n.Ide.cMunFGIBS);
    d.codigo(ide, "indMultaJuros", n.Ide.indMultaJuros, IndMultaJurosParaTexto);
    if (d.presente(ide, n.Ide.gCompraGov.pRedutor > Decimal())) {
        d.codigo(ide, "tpCompraGov", n.Ide.gCompraGov.tpCompraGov, TpCompraGovParaTexto);
        d.valor(ide, "pRedutor", n.Ide.gCompraGov.pRedutor);
    }
    d.valor(ide, "tipoNotaCredito", n.Ide.tipoNotaCredito);
    d.lista(QStringLiteral("NFRef"), 3, n.Ide.NFref, [&](TNFrefCollectionItem& r, const QString& s) {
        // One kind per reference: the first filled of the NF-e key, the model 1/1A note, the
        // producer's note, the CT-e key and the fiscal coupon.
        QString tipo = !r.refNFe.trimmed().isEmpty() || !r.refNFeSig.trimmed().isEmpty() ? QStringLiteral("NFe")
                       : !r.RefNF.CNPJ.trimmed().isEmpty()                                 ? QStringLiteral("NF")
                       : !r.RefNFP.CNPJCPF.trimmed().isEmpty()                             ? QStringLiteral("NFP")
                       : !r.refCTe.trimmed().isEmpty()                                     ? QStringLiteral("CTe")
                                                                                           : QStringLiteral("ECF");
        if constexpr (D::lendo) {
            // Without a kind, the first reference key present and filled tells it.
            tipo.clear();
            for (auto [chave, kind] : {std::pair{"refNFe", "NFe"}, std::pair{"refNFeSig", "NFe"}, std::pair{"refCTe", "CTe"},
                                       std::pair{"nECF", "ECF"}, std::pair{"IE", "NFP"}, std::pair{"CNPJ", "NF"}}) {
                if (tipo.isEmpty() && !d.texto(s, chave).isEmpty())
                    tipo = QString::fromLatin1(kind);
            }
            const QString escrito = d.texto(s, "Tipo");
            if (!escrito.isEmpty() && escrito != QLatin1String("FIM"))
                tipo = escrito;
        } else {
            d.valor(s, "Tipo", tipo);
        }
        tipo = tipo.toUpper();
        if (tipo == QLatin1String("NFE") || tipo == QLatin1String("SAT")) {
            if (d.presente(s, !r.refNFe.trimmed().isEmpty()))
                d.valor(s, "refNFe", r.refNFe);
            if (d.presente(s, r.refNFe.trimmed().isEmpty()))
                d.valor(s, "refNFeSig", r.refNFeSig);
        } else if (tipo == QLatin1String("NF")) {
            d.secao(s, CatalogoRefNF(), r.RefNF, {{"mod", "Modelo"}, {"serie", "Serie"}});
        } else if (tipo == QLatin1String("NFP")) {
            d.secao(s, CatalogoRefNFP(), r.RefNFP, {{"mod", "Modelo"}, {"serie", "Serie"}});
        } else if (tipo == QLatin1String("CTE")) {
            d.valor(s, "refCTe", r.refCTe);
        } else if (tipo == QLatin1String("ECF")) {
            d.secao(s, CatalogoRefECF(), r.RefECF, {{"mod", "modelo"}});
        }
    });

    const QString emitente = QStringLiteral("Emitente");
    d.secao(emitente, CatalogoEmit(), n.Emit, {{"CNPJ", "CNPJCPF"}});
    d.secao(emitente, CatalogoEnderEmit(), n.Emit.EnderEmit, {{"fone", "Fone"}});
    const QString avulsa = QStringLiteral("Avulsa");
    if (d.presente(avulsa, !n.Avulsa.CNPJ.isEmpty()))
        d.secao(avulsa, CatalogoAvulsa(), n.Avulsa);
    const QString dest = QStringLiteral("Destinatario");
    d.secao(dest, CatalogoDest(), n.Dest, {{"CNPJ", "CNPJCPF"}, {"email", "Email"}});
    d.secao(dest, CatalogoEnderDest(), n.Dest.EnderDest, {{"fone", "Fone"}});
    for (auto [nome, local] : {std::pair{"Retirada", &n.Retirada}, std::pair{"Entrega", &n.Entrega}}) {
        const QString s = QString::fromLatin1(nome);
        if (d.presente(s, !local->CNPJCPF.isEmpty()))
            d.secao(s, nome[0] == 'R' ? CatalogoRetirada() : CatalogoEntrega(), *local, {{"CNPJ", "CNPJCPF"}, {"email", "Email"}});
    }
    d.lista(QStringLiteral("autXML"), 2, n.autXML,
            [&](TautXMLCollectionItem& a, const QString& s) { d.valor(s, "CNPJCPF", a.CNPJCPF); });

    d.lista(QStringLiteral("Produto"), 3, n.Det, [&](TDetCollectionItem& det, const QString& s) {
        mapearItem(d, det, s.right(3).toInt());
    }, {"Codigo", "cProd"});

    d.secao(QStringLiteral("Total"), CatalogoICMSTot(), n.Total.ICMSTot);
    d.secao(QStringLiteral("ISSQNtot"), CatalogoISSQNtot(), n.Total.ISSQNtot);
    d.secao(QStringLiteral("retTrib"), CatalogoRetTrib(), n.Total.retTrib);

    const QString transp = QStringLiteral("Transportador");
    d.codigo(transp, "modFrete", n.Transp.modFrete, ModFreteParaTexto);
    d.secao(transp, CatalogoTransporta(), n.Transp.Transporta, {{"CNPJ", "CNPJCPF"}});
    d.secao(transp, CatalogoRetTransp(), n.Transp.retTransp);
    d.secao(transp, CatalogoVeicTransp(), n.Transp.veicTransp, {{"placa", "Placa"}, {"UF", "UFPlaca"}});
    d.valor(transp, "vagao", n.Transp.vagao);
    d.valor(transp, "balsa", n.Transp.balsa);
    d.lista(QStringLiteral("Reboque"), 3, n.Transp.Reboque,
            [&](TReboqueCollectionItem& r, const QString& s) { d.secao(s, CatalogoReboque(), r); }, {"placa"});
    d.lista(QStringLiteral("Volume"), 3, n.Transp.Vol, [&](TVolCollectionItem& v, const QString& s) {
        d.secao(s, CatalogoVol(), v);
        d.lista(QStringLiteral("Lacre") + s.right(3), 3, v.Lacres,
                [&](TLacresCollectionItem& l, const QString& sl) { d.valor(sl, "nLacre", l.nLacre); }, {"nLacre"});
    });

    d.secao(QStringLiteral("Fatura"), CatalogoFat(), n.Cobr.Fat);
    d.lista(QStringLiteral("Duplicata"), 3, n.Cobr.Dup, [&](TDupCollectionItem& p, const QString& s) { d.secao(s, CatalogoDup(), p); }, {"nDup", "Numero"});
    // The change goes with the last payment; read, the last positive one wins.
    int pagamento = 0;
    d.lista(QStringLiteral("pag"), 3, n.pag, [&](TpagCollectionItem& p, const QString& s) {
        d.secao(s, CatalogoDetPag(), p);
        d.secao(s, CatalogoCard(), p);
        if constexpr (D::lendo) {
            Currency troco;
            d.valor(s, "vTroco", troco);
            if (troco > Currency())
                n.pag.vTroco = troco;
        } else if (++pagamento == n.pag.Count()) {
            d.valor(s, "vTroco", n.pag.vTroco);
        }
    }, {"tPag"});

    d.secao(QStringLiteral("infIntermed"), CatalogoInfIntermed(), n.infIntermed);
    d.secao(QStringLiteral("DadosAdicionais"), CatalogoInfAdic(), n.InfAdic);
    for (auto [palavra, lista] : {std::pair{"InfAdic", &n.InfAdic.obsCont}, std::pair{"ObsFisco", &n.InfAdic.obsFisco}}) {
        d.lista(QString::fromLatin1(palavra), 3, *lista, [&](TobsContCollectionItem& o, const QString& s) {
            d.valor(s, "xCampo", o.xCampo);
            d.valor(s, "xTexto", o.xTexto);
        }, {"xCampo", "Campo"});
    }
    d.lista(QStringLiteral("procRef"), 3, n.InfAdic.procRef,
            [&](TprocRefCollectionItem& p, const QString& s) { d.secao(s, CatalogoProcRef(), p); }, {"nProc"});
    const QString exporta = QStringLiteral("Exporta");
    if (d.presente(exporta, !n.exporta.UFembarq.isEmpty() || !n.exporta.UFSaidaPais.isEmpty()))
        d.secao(exporta, CatalogoExporta(), n.exporta);
    const QString compra = QStringLiteral("Compra");
    // Any of the three fields gives the section, so an order without a commitment note keeps it.
    if (d.presente(compra, !(n.compra.xNEmp + n.compra.xPed + n.compra.xCont).isEmpty()))
        d.secao(compra, CatalogoCompra(), n.compra);
    d.secao(QStringLiteral("cana"), CatalogoCana(), n.cana);
    d.lista(QStringLiteral("forDia"), 3, n.cana.fordia, [&](TForDiaCollectionItem& f, const QString& s) {
        d.valor(s, "dia", f.dia);
        d.valor(s, "qtde", f.qtde);
    }, {"dia"});
    d.lista(QStringLiteral("deduc"), 3, n.cana.deduc, [&](TDeducCollectionItem& p, const QString& s) { d.secao(s, CatalogoDeduc(), p); }, {"xDed"});
    const QString supl = QStringLiteral("infNFeSupl");
    d.valor(supl, "qrCode", n.infNFeSupl.qrCode);
    d.valor(supl, "urlChave", n.infNFeSupl.urlChave);
    d.secao(QStringLiteral("infRespTec"), CatalogoInfRespTec(), n.infRespTec, {{"idCSRT", nullptr}, {"hashCSRT", nullptr}});
    d.lista(QStringLiteral("defensivo"), 2, n.agropecuario.defensivo, [&](TdefensivoCollectionItem& p, const QString& s) {
        d.valor(s, "nReceituario", p.nReceituario);
        d.valor(s, "CPFRespTec", p.CPFRespTec);
    }, {"nReceituario"});
    TguiaTransito& guia = n.agropecuario.guiaTransito;
    const QString sGuia = QStringLiteral("guiaTransito");
    if (d.presente(sGuia, guia.tpGuia != TtpGuia::tpgNenhum)) {
        d.valor(sGuia, "UFGuia", guia.UFGuia);
        d.codigo(sGuia, "tpGuia", guia.tpGuia, TpGuiaParaTexto);
        d.valor(sGuia, "serieGuia", guia.serieGuia);
        d.valor(sGuia, "nGuia", guia.nGuia);
    }

    TIBSCBSSelTot& t = n.IBSCBSSelTot;
    d.secao(QStringLiteral("IBSCSBSelTot"), CatalogoIBSCBSSelTot(), t);
    d.secao(QStringLiteral("gSel"), CatalogoGSel(), t.gSel);
    d.secao(QStringLiteral("gIBS"), CatalogoGIBSTot(), t.gIBS);
    d.secao(QStringLiteral("gIBSUFTot"), CatalogoGIBSUFTot(), t.gIBS.gIBSUFTot);
    d.secao(QStringLiteral("gIBSMunTot"), CatalogoGIBSMunTot(), t.gIBS.gIBSMunTot);
    d.secao(QStringLiteral("gCBS"), CatalogoGCBSTot(), t.gCBS);
    d.secao(QStringLiteral("gMono"), CatalogoGMono(), t.gMono);

    TProcNFe& p = n.procNFe;
    const QString proc = QStringLiteral("procNFe");
    if (d.presente(proc, !p.nProt.isEmpty())) {
        d.codigo(proc, "tpAmb", p.tpAmb, TpAmbParaTexto);
        d.valor(proc, "verAplic", p.verAplic);
        d.valor(proc, "chNFe", p.chNFe);
        d.valor(proc, "dhRecbto", p.dhRecbto);
        d.valor(proc, "nProt", p.nProt);
        d.valor(proc, "digVal", p.digVal);
        d.valor(proc, "cStat", p.cStat);
        d.valor(proc, "xMotivo", p.xMotivo);
    }
}

ContextoNFe contexto(const TNFe& n)
{
    ContextoNFe c;
    c.nfe = &n;
    c.versao = n.infNFe.Versao;
    c.modelo = n.Ide.modelo;
    c.comoNoXml = false;
    const QString chave = n.infNFe.ID.mid(3);
    c.chave = chave.size() == 44 ? chave : QString(35, u'0') + QString::number(n.Ide.cNF).rightJustified(8, u'0');
    return c;
}

} // namespace

TNFeIniWriter::TNFeIniWriter(TNFe& nfe) : NFe(nfe) {}

QString TNFeIniWriter::GravarIni() const
{
    TNFe copia = NFe;  // the description takes its groups by reference both ways
    ContextoNFe ctx = contexto(copia);
    Gravacao g(ctx);
    mapear(g, copia);
    return g.ini.texto();
}

TNFeIniReader::TNFeIniReader(TNFe& nfe) : NFe(nfe) {}

QString TextoIniNFe(const QString& textoOuArquivo)
{
    QString texto = textoOuArquivo;
    if (texto.contains(u'[') && texto.contains(u']') && texto.contains(u'=')) {
        // A text form may carry a character as "\x" and its two-digit code in the Windows code page.
        static const QRegularExpression escape(QStringLiteral("\\\\x([0-9A-Fa-f]{2})"));
        QStringDecoder w1252("windows-1252");
        QString convertido;
        qsizetype desde = 0;
        for (auto it = escape.globalMatch(texto); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const char byte = char(m.captured(1).toInt(nullptr, 16));
            convertido += QStringView(texto).mid(desde, m.capturedStart() - desde);
            convertido += w1252.isValid() ? QString(w1252.decode(QByteArrayView(&byte, 1))) : QString(QChar::fromLatin1(byte));
            desde = m.capturedEnd();
        }
        convertido += QStringView(texto).mid(desde);
        texto = convertido;
    } else {
        if (texto.isEmpty() || (texto.contains(u'<') && texto.contains(u'>')) || texto.size() >= 255)
            throw EVIRuException(QStringLiteral("String INI informada não é válida."));
        QFile f(texto);
        if (!f.exists())
            throw EVIRuException(QStringLiteral("Arquivo: %1 não encontrado.").arg(texto));
        if (!f.open(QIODevice::ReadOnly))
            throw EVIRuException(QStringLiteral("Arquivo: %1 não pôde ser lido.").arg(texto));
        // Read to the limit only: a device or a growing file never fills the memory.
        const QByteArray bytes = f.read(kMaxTamanhoIniNFe + 1);
        if (bytes.size() > kMaxTamanhoIniNFe)
            throw EVIRuException(QStringLiteral("INI recusado: maior que %1 MB").arg(kMaxTamanhoIniNFe / (1024 * 1024)));
        auto bom = QStringConverter::encodingForData(bytes);
        QStringDecoder dec(bom.value_or(QStringConverter::Latin1));
        texto = dec.decode(bytes);
        if (!bom) {
            // Without a byte-order mark the file is in the Windows code page.
            QStringDecoder w1252("windows-1252");
            if (w1252.isValid())
                texto = w1252.decode(bytes);
        }
    }
    if (texto.size() > kMaxTamanhoIniNFe)
        throw EVIRuException(QStringLiteral("INI recusado: maior que %1 MB").arg(kMaxTamanhoIniNFe / (1024 * 1024)));
    return texto;
}

QString NumeroIniNFe(const QString& texto)
{
    return numeroXml(texto);
}

bool TNFeIniReader::LerIni(const QString& textoOuArquivo)
{
    const QString texto = TextoIniNFe(textoOuArquivo);
    ContextoNFe ctx = contexto(NFe);
    Leitura l(ctx);
    l.ini.carregar(texto);
    NFe.infNFe.Versao = VersaoDFParaTexto(VersaoDF).toDouble();
    NFe.Ide.tpAmb = Ambiente == 1 ? TfscTipoAmbiente::taProducao : TfscTipoAmbiente::taHomologacao;
    LerValor(NFe.Ide.tpEmis, QString::number(tpEmis));
    mapear(l, NFe);
    return true;
}

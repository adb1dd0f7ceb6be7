#include "fiscal/dfe/arvorexml.h"

#include "fiscal/dfe/leituraxml.h"
#include "fiscal/dfe/viruxmldocument.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/uri.h>

namespace {

constexpr std::string_view kXmlNs = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view kXmlnsNs = "http://www.w3.org/2000/xmlns/";

bool branco(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool inicioNome(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
}

bool charNome(unsigned char c)
{
    return inicioNome(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool comeca(const char* p, const char* fim, std::string_view s)
{
    return std::size_t(fim - p) >= s.size() && std::memcmp(p, s.data(), s.size()) == 0;
}

bool charXml(unsigned long c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// Valid UTF-8 made only of XML characters.
bool textoValido(const char* p, const char* fim)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    const auto* f = reinterpret_cast<const unsigned char*>(fim);
    while (u < f) {
        const unsigned char c = *u;
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                return false;
            ++u;
            continue;
        }
        int n = 0;
        unsigned long cp = 0;
        if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (f - u <= n)
            return false;
        for (int i = 1; i <= n; ++i) {
            if ((u[i] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (u[i] & 0x3F);
        }
        const unsigned long minimo = n == 1 ? 0x80 : n == 2 ? 0x800 : 0x10000;
        if (cp < minimo || !charXml(cp))
            return false;
        u += n + 1;
    }
    return true;
}

void utf8(unsigned long cp, std::string& s)
{
    if (cp < 0x80) {
        s += char(cp);
    } else if (cp < 0x800) {
        s += char(0xC0 | (cp >> 6));
        s += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += char(0xE0 | (cp >> 12));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    } else {
        s += char(0xF0 | (cp >> 18));
        s += char(0x80 | ((cp >> 12) & 0x3F));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    }
}

// A reference after "&" up to ";": the predefined entities and character references.
bool referencia(const char*& p, const char* fim, std::string& s)
{
    const char* fimRef = static_cast<const char*>(std::memchr(p, ';', std::size_t(fim - p)));
    if (!fimRef || fimRef - p > 12)
        return false;
    const std::string_view nome(p + 1, std::size_t(fimRef - p - 1));
    p = fimRef + 1;
    if (nome == "lt") { s += '<'; return true; }
    if (nome == "gt") { s += '>'; return true; }
    if (nome == "amp") { s += '&'; return true; }
    if (nome == "apos") { s += '\''; return true; }
    if (nome == "quot") { s += '"'; return true; }
    if (nome.size() < 2 || nome[0] != '#')
        return false;
    const bool hexa = nome[1] == 'x';
    const std::string_view digitos = nome.substr(hexa ? 2 : 1);
    if (digitos.empty())
        return false;
    unsigned long cp = 0;
    for (char c : digitos) {
        int v = -1;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (hexa && c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (hexa && c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        if (v < 0)
            return false;
        cp = cp * (hexa ? 16 : 10) + unsigned(v);
        if (cp > 0x10FFFF)
            return false;
    }
    if (!charXml(cp))
        return false;
    utf8(cp, s);
    return true;
}

void escapaTexto(std::string_view t, std::string& s, bool saidaFinal)
{
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char* troca = nullptr;
        switch (t[i]) {
        case '&': troca = "&amp;"; break;
        case '<': troca = "&lt;"; break;
        case '>': troca = "&gt;"; break;
        case '\r': troca = "&#xD;"; break;
        case '\n': troca = saidaFinal ? "&#xA;" : nullptr; break;
        default: break;
        }
        if (troca) {
            s.append(t.data() + inicio, i - inicio);
            s += troca;
            inicio = i + 1;
        }
    }
    s.append(t.data() + inicio, t.size() - inicio);
}

void escapaAtributo(std::string_view t, std::string& s)
{
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char* troca = nullptr;
        switch (t[i]) {
        case '&': troca = "&amp;"; break;
        case '<': troca = "&lt;"; break;
        case '"': troca = "&quot;"; break;
        case '\t': troca = "&#x9;"; break;
        case '\n': troca = "&#xA;"; break;
        case '\r': troca = "&#xD;"; break;
        default: break;
        }
        if (troca) {
            s.append(t.data() + inicio, i - inicio);
            s += troca;
            inicio = i + 1;
        }
    }
    s.append(t.data() + inicio, t.size() - inicio);
}

std::string_view prefixoDe(std::string_view qname)
{
    const auto dp = qname.find(':');
    return dp == std::string_view::npos ? std::string_view() : qname.substr(0, dp);
}

std::string_view localDe(std::string_view qname)
{
    const auto dp = qname.find(':');
    return dp == std::string_view::npos ? qname : qname.substr(dp + 1);
}

// A qualified name: at most one colon, neither first nor last, and a name on each side (a
// local part may not start with a digit, "." or "-").
bool qnameValido(std::string_view n)
{
    const auto dp = n.find(':');
    if (dp == std::string_view::npos)
        return true;
    return dp != 0 && dp + 1 < n.size() && n.find(':', dp + 1) == std::string_view::npos
        && inicioNome(static_cast<unsigned char>(n[dp + 1]));
}

// A namespace name libxml2 takes as a URI reference; it finds a document holding any other
// not namespace-well-formed, and so must the tree.
bool uriValida(std::string_view uri)
{
    xmlURIPtr u = xmlParseURI(std::string(uri).c_str());
    xmlFreeURI(u);
    return u != nullptr;
}

// The namespace bound to a prefix in scope (searched from the innermost); nullptr: unbound.
const std::string_view* procurar(const std::vector<ArvoreXml::DeclaracaoNs>& escopo, std::size_t ate,
                                 std::string_view prefixo)
{
    for (std::size_t i = ate; i > 0; --i) {
        if (escopo[i - 1].prefixo == prefixo)
            return &escopo[i - 1].uri;
    }
    return nullptr;
}

// A comment at "<!--": its text, with p after "-->". Line ends inside are left to libxml2.
bool lerComentario(const char*& p, const char* fim, std::string_view& texto)
{
    const char* a = p + 4;
    const char* b = a;
    for (;;) {
        b = static_cast<const char*>(std::memchr(b, '-', std::size_t(fim - b)));
        if (!b || fim - b < 2)
            return false;
        if (b[1] == '-')
            break;
        ++b;
    }
    if (fim - b < 3 || b[2] != '>' || std::memchr(a, '\r', std::size_t(b - a)))
        return false;
    texto = std::string_view(a, std::size_t(b - a));
    p = b + 3;
    return true;
}

// A processing instruction at "<?": target and data, with p after "?>". The reserved target
// "xml" and targets with colons are refused.
bool lerInstrucao(const char*& p, const char* fim, std::string_view& alvo, std::string_view& dados)
{
    const char* n = p + 2;
    if (n >= fim || !inicioNome(static_cast<unsigned char>(*n)) || *n == ':')
        return false;
    const char* fn = n;
    while (fn < fim && charNome(static_cast<unsigned char>(*fn)) && *fn != ':')
        ++fn;
    alvo = std::string_view(n, std::size_t(fn - n));
    if (alvo.size() == 3 && std::tolower(alvo[0]) == 'x' && std::tolower(alvo[1]) == 'm' && std::tolower(alvo[2]) == 'l')
        return false;
    const char* inicioDados = fn;
    if (!comeca(fn, fim, "?>")) {
        if (fn >= fim || !branco(*fn))
            return false;
        while (inicioDados < fim && branco(*inicioDados))
            ++inicioDados;
    }
    const char* fimPi = inicioDados;
    while (fimPi && !comeca(fimPi, fim, "?>"))
        fimPi = fimPi < fim ? static_cast<const char*>(std::memchr(fimPi + 1, '?', std::size_t(fim - fimPi - 1))) : nullptr;
    if (!fimPi || std::memchr(inicioDados, '\r', std::size_t(fimPi - inicioDados)))
        return false;
    dados = std::string_view(inicioDados, std::size_t(fimPi - inicioDados));
    p = fimPi + 2;
    return true;
}

struct AtributoOrdenado {
    std::string_view uri;
    std::string_view local;
    std::string_view nome;
    std::string_view valor;
};

} // namespace

void ArvoreXml::limpar()
{
    m_nos.clear();
    m_atributos.clear();
    m_ns.clear();
    m_textos.clear();
    m_antesDaRaiz.clear();
    m_depoisDaRaiz.clear();
    m_escopo.clear();
    m_raiz = -1;
}

std::string_view ArvoreXml::guardar(std::string texto)
{
    m_textos.push_back(std::move(texto));
    return m_textos.back();
}

int ArvoreXml::novoNo(Tipo tipo, int pai)
{
    const int i = int(m_nos.size());
    m_nos.emplace_back();
    m_nos.back().tipo = tipo;
    if (pai >= 0)
        AnexarFilho(pai, i);
    return i;
}

void ArvoreXml::AnexarFilho(int pai, int filho)
{
    No& f = m_nos[std::size_t(filho)];
    No& p = m_nos[std::size_t(pai)];
    f.pai = pai;
    f.proximo = -1;
    f.anterior = p.ultimo;
    if (p.ultimo >= 0)
        m_nos[std::size_t(p.ultimo)].proximo = filho;
    else
        p.primeiro = filho;
    p.ultimo = filho;
}

void ArvoreXml::Desligar(int no)
{
    No& n = m_nos[std::size_t(no)];
    if (n.anterior >= 0)
        m_nos[std::size_t(n.anterior)].proximo = n.proximo;
    else if (n.pai >= 0)
        m_nos[std::size_t(n.pai)].primeiro = n.proximo;
    if (n.proximo >= 0)
        m_nos[std::size_t(n.proximo)].anterior = n.anterior;
    else if (n.pai >= 0)
        m_nos[std::size_t(n.pai)].ultimo = n.anterior;
    n.pai = n.anterior = n.proximo = -1;
}

void ArvoreXml::DefinirTexto(int elemento, std::string texto)
{
    m_nos[std::size_t(elemento)].primeiro = -1;
    m_nos[std::size_t(elemento)].ultimo = -1;
    const std::string_view v = guardar(std::move(texto));
    const int t = novoNo(Tipo::Texto, elemento);
    m_nos[std::size_t(t)].texto = v;
}

bool ArvoreXml::Analisar(std::string_view xml, std::string& erro)
{
    erro.clear();
    m_defeito = ConferirTextoXml(xml);
    if (m_defeito != DefeitoXml::Nenhum) {
        erro = MensagemDefeitoXml(m_defeito).toStdString();
        return false;
    }
    m_leituraDireta = analisarRapido(xml);
    if (m_leituraDireta)
        return true;
    return analisarLibXml2(xml, erro);
}

bool ArvoreXml::analisarRapido(std::string_view xml)
{
    limpar();
    const char* p = xml.data();
    const char* fim = p + xml.size();
    if (comeca(p, fim, "\xEF\xBB\xBF"))
        p += 3;
    if (!textoValido(p, fim))
        return false;
    m_nos.reserve(xml.size() / 16);
    m_atributos.reserve(16);

    if (comeca(p, fim, "<?xml") && fim - p > 5 && branco(p[5])) {
        // Only the plain forms: version 1.0, UTF-8 or no encoding, an optional standalone.
        p += 5;
        auto pseudoAtributo = [&](std::string_view nome, std::string_view& valor) -> bool {
            const char* q = p;
            while (q < fim && branco(*q))
                ++q;
            if (q == p || !comeca(q, fim, nome))
                return false;
            q += nome.size();
            while (q < fim && branco(*q))
                ++q;
            if (q >= fim || *q != '=')
                return false;
            ++q;
            while (q < fim && branco(*q))
                ++q;
            if (q >= fim || (*q != '"' && *q != '\''))
                return false;
            const char aspas = *q++;
            const char* f = static_cast<const char*>(std::memchr(q, aspas, std::size_t(fim - q)));
            if (!f)
                return false;
            valor = std::string_view(q, std::size_t(f - q));
            p = f + 1;
            return true;
        };
        std::string_view valor;
        if (!pseudoAtributo("version", valor) || valor != "1.0")
            return false;
        if (pseudoAtributo("encoding", valor)) {
            if (valor.size() != 5 || (valor[0] != 'u' && valor[0] != 'U') || (valor[1] != 't' && valor[1] != 'T')
                || (valor[2] != 'f' && valor[2] != 'F') || valor.substr(3) != "-8")
                return false;
        }
        if (pseudoAtributo("standalone", valor) && valor != "yes" && valor != "no")
            return false;
        while (p < fim && branco(*p))
            ++p;
        if (!comeca(p, fim, "?>"))
            return false;
        p += 2;
    }

    auto forasDaRaiz = [&](std::vector<int>& lista, bool antes) -> int {
        // 1: the root starts here; 0: end of text; -1: not well-formed
        for (;;) {
            while (p < fim && branco(*p))
                ++p;
            if (p == fim)
                return 0;
            if (comeca(p, fim, "<!--")) {
                std::string_view texto;
                if (!lerComentario(p, fim, texto))
                    return -1;
                const int no = novoNo(Tipo::Comentario, -1);
                m_nos[std::size_t(no)].texto = texto;
                lista.push_back(no);
                continue;
            }
            if (comeca(p, fim, "<?")) {
                std::string_view alvo;
                std::string_view dados;
                if (!lerInstrucao(p, fim, alvo, dados))
                    return -1;
                const int no = novoNo(Tipo::Instrucao, -1);
                m_nos[std::size_t(no)].nome = alvo;
                m_nos[std::size_t(no)].texto = dados;
                lista.push_back(no);
                continue;
            }
            if (antes && *p == '<' && p + 1 < fim && inicioNome(static_cast<unsigned char>(p[1])))
                return 1;
            return -1;
        }
    };

    if (forasDaRaiz(m_antesDaRaiz, true) != 1)
        return false;
    m_raiz = analisarElemento(p, fim, -1);
    if (m_raiz < 0)
        return false;
    return forasDaRaiz(m_depoisDaRaiz, false) == 0;
}

int ArvoreXml::analisarElemento(const char*& p, const char* fim, int paiInicial)
{
    struct Aberto {
        int no;
        std::size_t escopo;
    };
    std::vector<Aberto> pilha;
    pilha.reserve(16);
    // Scratch for finding a repeated attribute by sorting, not by a search per attribute.
    std::vector<std::string_view> nomesDoElemento;
    std::vector<std::pair<std::string_view, std::string_view>> nomesExpandidos;
    std::string buffer;

    // Text of an attribute value or of character data, with its references decoded.
    auto decodifica = [&](const char* a, const char* b, bool atributo, std::string_view& saida) -> bool {
        bool simples = true;
        for (const char* c = a; c < b; ++c) {
            if (*c == '&' || *c == '\r' || (atributo && (*c == '\t' || *c == '\n'))) {
                simples = false;
                break;
            }
        }
        if (simples) {
            saida = std::string_view(a, std::size_t(b - a));
            return true;
        }
        buffer.clear();
        for (const char* c = a; c < b;) {
            if (*c == '&') {
                if (!referencia(c, b, buffer))
                    return false;
                continue;
            }
            if (*c == '\r') {
                buffer += atributo ? ' ' : '\n';
                ++c;
                if (c < b && *c == '\n')
                    ++c;
                continue;
            }
            buffer += atributo && (*c == '\t' || *c == '\n') ? ' ' : *c;
            ++c;
        }
        saida = guardar(buffer);
        return true;
    };

    auto nome = [&](std::string_view& n) -> bool {
        const char* a = p;
        if (p >= fim || !inicioNome(static_cast<unsigned char>(*p)))
            return false;
        while (p < fim && charNome(static_cast<unsigned char>(*p)))
            ++p;
        n = std::string_view(a, std::size_t(p - a));
        return qnameValido(n);
    };

    for (;;) {
        // ---- a start tag, p at "<"
        if (pilha.size() >= 256)
            return -1;
        ++p;
        std::string_view qname;
        if (!nome(qname))
            return -1;
        const int pai = pilha.empty() ? paiInicial : pilha.back().no;
        const int el = novoNo(Tipo::Elemento, pai);
        m_nos[std::size_t(el)].nome = qname;
        const int atrInicio = int(m_atributos.size());
        const int nsInicio = int(m_ns.size());
        const std::size_t escopoAntes = m_escopo.size();
        nomesDoElemento.clear();
        bool vazio = false;
        for (;;) {
            const char* antes = p;
            while (p < fim && branco(*p))
                ++p;
            if (p >= fim)
                return -1;
            if (*p == '>') {
                ++p;
                break;
            }
            if (*p == '/') {
                if (p + 1 >= fim || p[1] != '>')
                    return -1;
                p += 2;
                vazio = true;
                break;
            }
            if (p == antes)
                return -1;  // attributes must be separated by white space
            std::string_view nomeAtr;
            if (!nome(nomeAtr))
                return -1;
            while (p < fim && branco(*p))
                ++p;
            if (p >= fim || *p != '=')
                return -1;
            ++p;
            while (p < fim && branco(*p))
                ++p;
            if (p >= fim || (*p != '"' && *p != '\''))
                return -1;
            const char aspas = *p++;
            const char* fimValor = static_cast<const char*>(std::memchr(p, aspas, std::size_t(fim - p)));
            if (!fimValor || std::memchr(p, '<', std::size_t(fimValor - p)))
                return -1;
            std::string_view valor;
            if (!decodifica(p, fimValor, true, valor))
                return -1;
            p = fimValor + 1;
            nomesDoElemento.push_back(nomeAtr);
            if (nomeAtr == "xmlns" || nomeAtr.substr(0, 6) == "xmlns:") {
                const std::string_view prefixo = nomeAtr == "xmlns" ? std::string_view() : nomeAtr.substr(6);
                if (prefixo == "xmlns" || prefixo == "xml" || valor == kXmlNs || valor == kXmlnsNs)
                    return -1;
                if ((!prefixo.empty() && valor.empty()) || (!valor.empty() && !uriValida(valor)))
                    return -1;
                m_ns.push_back({prefixo, valor});
                m_escopo.push_back({prefixo, valor});
            } else {
                m_atributos.push_back({nomeAtr, valor});
            }
        }
        No& n = m_nos[std::size_t(el)];
        n.atributosInicio = atrInicio;
        n.atributosQtd = int(m_atributos.size()) - atrInicio;
        n.nsInicio = nsInicio;
        n.nsQtd = int(m_ns.size()) - nsInicio;

        // No attribute written twice; prefixes must be bound; two attributes may not share an
        // expanded name.
        if (nomesDoElemento.size() > 1) {
            std::sort(nomesDoElemento.begin(), nomesDoElemento.end());
            if (std::adjacent_find(nomesDoElemento.begin(), nomesDoElemento.end()) != nomesDoElemento.end())
                return -1;
        }
        const std::string_view prefixoEl = prefixoDe(qname);
        if (!prefixoEl.empty() && (prefixoEl == "xml" || prefixoEl == "xmlns" || !procurar(m_escopo, m_escopo.size(), prefixoEl)))
            return -1;
        nomesExpandidos.clear();
        for (int i = atrInicio; i < int(m_atributos.size()); ++i) {
            const std::string_view pa = prefixoDe(m_atributos[std::size_t(i)].nome);
            if (pa.empty() || pa == "xml")
                continue;
            const std::string_view* uri = procurar(m_escopo, m_escopo.size(), pa);
            if (!uri || pa == "xmlns")
                return -1;
            nomesExpandidos.emplace_back(*uri, localDe(m_atributos[std::size_t(i)].nome));
        }
        if (nomesExpandidos.size() > 1) {
            std::sort(nomesExpandidos.begin(), nomesExpandidos.end());
            if (std::adjacent_find(nomesExpandidos.begin(), nomesExpandidos.end()) != nomesExpandidos.end())
                return -1;
        }

        if (vazio) {
            m_escopo.resize(escopoAntes);
            if (pilha.empty())
                return el;
        } else {
            pilha.push_back({el, escopoAntes});
        }

        // ---- content of the innermost open element
        bool novoInicio = false;
        while (!novoInicio) {
            if (p >= fim)
                return -1;
            const int atual = pilha.back().no;
            if (*p != '<') {
                const char* b = static_cast<const char*>(std::memchr(p, '<', std::size_t(fim - p)));
                if (!b)
                    return -1;
                const std::string_view bruto(p, std::size_t(b - p));
                if (bruto.find("]]>") != std::string_view::npos)
                    return -1;
                std::string_view texto;
                if (!decodifica(p, b, false, texto))
                    return -1;
                const int t = novoNo(Tipo::Texto, atual);
                m_nos[std::size_t(t)].texto = texto;
                p = b;
                continue;
            }
            if (p + 1 < fim && p[1] == '/') {
                m_nos[std::size_t(atual)].fechamento = p;
                p += 2;
                const No& aberto = m_nos[std::size_t(atual)];
                if (!comeca(p, fim, aberto.nome))
                    return -1;
                p += aberto.nome.size();
                while (p < fim && branco(*p))
                    ++p;
                if (p >= fim || *p != '>')
                    return -1;
                ++p;
                m_escopo.resize(pilha.back().escopo);
                pilha.pop_back();
                if (pilha.empty())
                    return atual;
                continue;
            }
            if (comeca(p, fim, "<!--")) {
                std::string_view texto;
                if (!lerComentario(p, fim, texto))
                    return -1;
                const int c = novoNo(Tipo::Comentario, atual);
                m_nos[std::size_t(c)].texto = texto;
                continue;
            }
            if (comeca(p, fim, "<![CDATA[")) {
                const char* a = p + 9;
                const char* b = a;
                while (b && !comeca(b, fim, "]]>"))
                    b = b < fim ? static_cast<const char*>(std::memchr(b + 1, ']', std::size_t(fim - b - 1))) : nullptr;
                if (!b)
                    return -1;
                std::string_view texto(a, std::size_t(b - a));
                if (texto.find('\r') != std::string_view::npos) {
                    std::string t;
                    for (std::size_t i = 0; i < texto.size(); ++i) {
                        if (texto[i] == '\r') {
                            t += '\n';
                            if (i + 1 < texto.size() && texto[i + 1] == '\n')
                                ++i;
                        } else {
                            t += texto[i];
                        }
                    }
                    texto = guardar(std::move(t));
                }
                const int t = novoNo(Tipo::Texto, atual);
                m_nos[std::size_t(t)].texto = texto;
                p = b + 3;
                continue;
            }
            if (comeca(p, fim, "<?")) {
                std::string_view alvo;
                std::string_view dados;
                if (!lerInstrucao(p, fim, alvo, dados))
                    return -1;
                const int i = novoNo(Tipo::Instrucao, atual);
                m_nos[std::size_t(i)].nome = alvo;
                m_nos[std::size_t(i)].texto = dados;
                continue;
            }
            if (p + 1 < fim && inicioNome(static_cast<unsigned char>(p[1]))) {
                novoInicio = true;
                continue;
            }
            return -1;
        }
    }
}

int ArvoreXml::AnalisarFragmento(std::string xml)
{
    const std::string_view texto = guardar(std::move(xml));
    const char* p = texto.data();
    const char* fim = p + texto.size();
    const std::size_t escopo = m_escopo.size();
    const int no = (p < fim && *p == '<') ? analisarElemento(p, fim, -1) : -1;
    m_escopo.resize(escopo);
    return no;
}

// Anything the fast parser left: libxml2 decides, and its tree is copied.
bool ArvoreXml::analisarLibXml2(std::string_view xml, std::string& erro)
{
    limpar();
    QString detalhe;
    xmlDocPtr doc = LerXmlLibXml2(xml, nullptr, m_defeito, detalhe);
    if (m_defeito != DefeitoXml::Nenhum) {
        // A canonical form of a document that is not namespace-well-formed differs between
        // implementations: a signature over it would not verify elsewhere.
        erro = (m_defeito == DefeitoXml::MalFormado ? detalhe : MensagemDefeitoXml(m_defeito, detalhe)).toStdString();
        xmlFreeDoc(doc);
        return false;
    }
    auto texto = [&](xmlChar* t) {
        std::string s = t ? reinterpret_cast<const char*>(t) : "";
        xmlFree(t);
        return guardar(std::move(s));
    };
    auto nomeCompleto = [&](xmlNodePtr n) {
        std::string s;
        if (n->ns && n->ns->prefix)
            s = std::string(reinterpret_cast<const char*>(n->ns->prefix)) + ':';
        s += reinterpret_cast<const char*>(n->name);
        return guardar(std::move(s));
    };
    struct Copia {
        ArvoreXml& a;
        std::function<std::string_view(xmlChar*)> texto;
        std::function<std::string_view(xmlNodePtr)> nome;
        int copiar(xmlNodePtr n, int pai)
        {
            int no = -1;
            switch (n->type) {
            case XML_ELEMENT_NODE: {
                no = a.novoNo(Tipo::Elemento, pai);
                a.m_nos[std::size_t(no)].nome = nome(n);
                const int atrInicio = int(a.m_atributos.size());
                for (xmlAttrPtr at = n->properties; at; at = at->next) {
                    std::string qn;
                    if (at->ns && at->ns->prefix)
                        qn = std::string(reinterpret_cast<const char*>(at->ns->prefix)) + ':';
                    qn += reinterpret_cast<const char*>(at->name);
                    const std::string_view nomeAtr = a.guardar(std::move(qn));
                    a.m_atributos.push_back({nomeAtr, texto(xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(at)))});
                }
                const int nsInicio = int(a.m_ns.size());
                for (xmlNsPtr ns = n->nsDef; ns; ns = ns->next) {
                    const std::string_view prefixo = a.guardar(ns->prefix ? reinterpret_cast<const char*>(ns->prefix) : "");
                    const std::string_view uri = a.guardar(ns->href ? reinterpret_cast<const char*>(ns->href) : "");
                    a.m_ns.push_back({prefixo, uri});
                }
                No& e = a.m_nos[std::size_t(no)];
                e.atributosInicio = atrInicio;
                e.atributosQtd = int(a.m_atributos.size()) - atrInicio;
                e.nsInicio = nsInicio;
                e.nsQtd = int(a.m_ns.size()) - nsInicio;
                for (xmlNodePtr f = n->children; f; f = f->next)
                    copiar(f, no);
                break;
            }
            case XML_TEXT_NODE:
            case XML_CDATA_SECTION_NODE:
            case XML_ENTITY_REF_NODE:
                no = a.novoNo(Tipo::Texto, pai);
                a.m_nos[std::size_t(no)].texto = texto(xmlNodeGetContent(n));
                break;
            case XML_COMMENT_NODE:
                no = a.novoNo(Tipo::Comentario, pai);
                a.m_nos[std::size_t(no)].texto = texto(xmlNodeGetContent(n));
                break;
            case XML_PI_NODE:
                no = a.novoNo(Tipo::Instrucao, pai);
                a.m_nos[std::size_t(no)].nome = a.guardar(reinterpret_cast<const char*>(n->name));
                a.m_nos[std::size_t(no)].texto = texto(xmlNodeGetContent(n));
                break;
            default:
                break;
            }
            return no;
        }
    } copia{*this, texto, nomeCompleto};
    bool depois = false;
    for (xmlNodePtr n = doc->children; n; n = n->next) {
        if (n->type == XML_ELEMENT_NODE) {
            m_raiz = copia.copiar(n, -1);
            depois = true;
            continue;
        }
        const int no = copia.copiar(n, -1);
        if (no >= 0)
            (depois ? m_depoisDaRaiz : m_antesDaRaiz).push_back(no);
    }
    xmlFreeDoc(doc);
    return m_raiz >= 0;
}

std::string_view ArvoreXml::NomeLocal(int no) const
{
    return localDe(m_nos[std::size_t(no)].nome);
}

void ArvoreXml::escopoDosAncestrais(int no, std::vector<DeclaracaoNs>& escopo) const
{
    std::vector<int> cadeia;
    for (int a = m_nos[std::size_t(no)].pai; a >= 0; a = m_nos[std::size_t(a)].pai)
        cadeia.push_back(a);
    for (auto it = cadeia.rbegin(); it != cadeia.rend(); ++it) {
        const No& n = m_nos[std::size_t(*it)];
        for (int i = 0; i < n.nsQtd; ++i)
            escopo.push_back(m_ns[std::size_t(n.nsInicio + i)]);
    }
}

std::string_view ArvoreXml::Uri(int elemento) const
{
    const std::string_view prefixo = prefixoDe(m_nos[std::size_t(elemento)].nome);
    if (prefixo == "xml")
        return kXmlNs;
    for (int a = elemento; a >= 0; a = m_nos[std::size_t(a)].pai) {
        const No& n = m_nos[std::size_t(a)];
        for (int i = n.nsQtd - 1; i >= 0; --i) {
            if (m_ns[std::size_t(n.nsInicio + i)].prefixo == prefixo)
                return m_ns[std::size_t(n.nsInicio + i)].uri;
        }
    }
    return {};
}

std::string_view ArvoreXml::ValorAtributo(int elemento, std::string_view nome) const
{
    const No& n = m_nos[std::size_t(elemento)];
    for (int i = 0; i < n.atributosQtd; ++i) {
        if (m_atributos[std::size_t(n.atributosInicio + i)].nome == nome)
            return m_atributos[std::size_t(n.atributosInicio + i)].valor;
    }
    return {};
}

int ArvoreXml::Achar(int inicio, std::string_view nomeLocal, std::string_view uri) const
{
    if (inicio < 0)
        return -1;
    // Depth-first, the node itself first, without recursion.
    int no = inicio;
    for (;;) {
        const No& n = m_nos[std::size_t(no)];
        if (n.tipo == Tipo::Elemento && localDe(n.nome) == nomeLocal && (uri.empty() || Uri(no) == uri))
            return no;
        if (n.tipo == Tipo::Elemento && n.primeiro >= 0) {
            no = n.primeiro;
            continue;
        }
        while (no != inicio && m_nos[std::size_t(no)].proximo < 0)
            no = m_nos[std::size_t(no)].pai;
        if (no == inicio)
            return -1;
        no = m_nos[std::size_t(no)].proximo;
    }
}

int ArvoreXml::AcharPorAtributo(std::string_view atributo, std::string_view valor, bool& duplicado) const
{
    duplicado = false;
    int achado = -1;
    for (int i = 0; i < int(m_nos.size()); ++i) {
        const No& n = m_nos[std::size_t(i)];
        if (n.tipo != Tipo::Elemento || (n.pai < 0 && i != m_raiz))
            continue;
        if (ValorAtributo(i, atributo) == valor && !valor.empty()) {
            if (achado >= 0)
                duplicado = true;
            else
                achado = i;
        }
    }
    return achado;
}

std::string ArvoreXml::TextoDe(int elemento) const
{
    std::string s;
    for (int f = m_nos[std::size_t(elemento)].primeiro; f >= 0; f = m_nos[std::size_t(f)].proximo) {
        const No& n = m_nos[std::size_t(f)];
        if (n.tipo == Tipo::Texto)
            s += n.texto;
        else if (n.tipo == Tipo::Elemento)
            s += TextoDe(f);
    }
    return s;
}

void ArvoreXml::escrever(int no, std::string& s, std::vector<DeclaracaoNs>& escopo, bool apice, int excluido,
                         bool comentarios, bool saidaFinal) const
{
    const No& n = m_nos[std::size_t(no)];
    switch (n.tipo) {
    case Tipo::Texto:
        escapaTexto(n.texto, s, saidaFinal);
        return;
    case Tipo::Comentario:
        if (comentarios) {
            s += "<!--";
            s += n.texto;
            s += "-->";
        }
        return;
    case Tipo::Instrucao:
        s += "<?";
        s += n.nome;
        if (!n.texto.empty()) {
            s += ' ';
            s += n.texto;
        }
        s += "?>";
        return;
    case Tipo::Elemento:
        break;
    }
    if (no == excluido)
        return;

    const std::size_t base = escopo.size();
    s += '<';
    s += n.nome;
    if (!apice && n.nsQtd == 0 && n.atributosQtd == 0) {
        s += '>';  // the common case: nothing to declare or sort
    } else {
        // Namespace declarations to write: all in scope at the apex, else those that differ
        // from the parent's; sorted by prefix, the default first.
        std::vector<DeclaracaoNs> declarar;
        for (int i = 0; i < n.nsQtd; ++i)
            escopo.push_back(m_ns[std::size_t(n.nsInicio + i)]);
        if (apice) {
            for (std::size_t i = escopo.size(); i > 0; --i) {
                const DeclaracaoNs& d = escopo[i - 1];
                const bool jaVisto = std::any_of(declarar.begin(), declarar.end(),
                                                 [&](const DeclaracaoNs& x) { return x.prefixo == d.prefixo; });
                if (!jaVisto)
                    declarar.push_back(d);
            }
            declarar.erase(std::remove_if(declarar.begin(), declarar.end(),
                                          [](const DeclaracaoNs& d) { return d.prefixo.empty() && d.uri.empty(); }),
                           declarar.end());
        } else {
            for (int i = 0; i < n.nsQtd; ++i) {
                const DeclaracaoNs& d = m_ns[std::size_t(n.nsInicio + i)];
                const std::string_view* doPai = procurar(escopo, base, d.prefixo);
                const std::string_view anterior = doPai ? *doPai : std::string_view();
                if (!doPai && d.prefixo.empty() && d.uri.empty())
                    continue;
                if (!doPai || anterior != d.uri)
                    declarar.push_back(d);
            }
        }
        std::sort(declarar.begin(), declarar.end(),
                  [](const DeclaracaoNs& a, const DeclaracaoNs& b) { return a.prefixo < b.prefixo; });
        for (const DeclaracaoNs& d : declarar) {
            s += d.prefixo.empty() ? " xmlns=\"" : " xmlns:";
            if (!d.prefixo.empty()) {
                s += d.prefixo;
                s += "=\"";
            }
            escapaAtributo(d.uri, s);
            s += '"';
        }

        std::vector<AtributoOrdenado> atributos;
        atributos.reserve(std::size_t(n.atributosQtd) + 2);
        for (int i = 0; i < n.atributosQtd; ++i) {
            const Atributo& a = m_atributos[std::size_t(n.atributosInicio + i)];
            const std::string_view prefixo = prefixoDe(a.nome);
            std::string_view uri;
            std::string_view nomeLocal = localDe(a.nome);
            if (prefixo == "xml") {
                uri = kXmlNs;
            } else {
                // A name in no namespace sorts by all of it: an unbound prefix or a stray
                // colon (only libxml2 lets either through) stays part of the name.
                const std::string_view* u = prefixo.empty() ? nullptr : procurar(escopo, escopo.size(), prefixo);
                uri = u ? *u : std::string_view();
                if (!u)
                    nomeLocal = a.nome;
            }
            atributos.push_back({uri, nomeLocal, a.nome, a.valor});
        }
        if (apice) {
            // xml:lang, xml:space and their kind are inherited by a subset's apex.
            for (int anc = n.pai; anc >= 0; anc = m_nos[std::size_t(anc)].pai) {
                const No& an = m_nos[std::size_t(anc)];
                for (int i = 0; i < an.atributosQtd; ++i) {
                    const Atributo& a = m_atributos[std::size_t(an.atributosInicio + i)];
                    if (prefixoDe(a.nome) != "xml")
                        continue;
                    const bool presente = std::any_of(atributos.begin(), atributos.end(), [&](const AtributoOrdenado& x) {
                        return x.uri == kXmlNs && x.local == localDe(a.nome);
                    });
                    if (!presente)
                        atributos.push_back({kXmlNs, localDe(a.nome), a.nome, a.valor});
                }
            }
        }
        if (atributos.size() > 1) {
            std::sort(atributos.begin(), atributos.end(), [](const AtributoOrdenado& a, const AtributoOrdenado& b) {
                return a.uri != b.uri ? a.uri < b.uri : a.local < b.local;
            });
        }
        for (const AtributoOrdenado& a : atributos) {
            s += ' ';
            s += a.nome;
            s += "=\"";
            escapaAtributo(a.valor, s);
            s += '"';
        }
        s += '>';
    }
    for (int f = n.primeiro; f >= 0; f = m_nos[std::size_t(f)].proximo)
        escrever(f, s, escopo, false, excluido, comentarios, saidaFinal);
    s += "</";
    s += n.nome;
    s += '>';
    escopo.resize(base);
}

void ArvoreXml::Canonico(int elemento, std::string& saida, int excluido) const
{
    std::vector<DeclaracaoNs> escopo;
    if (elemento >= 0) {
        escopoDosAncestrais(elemento, escopo);
        escrever(elemento, saida, escopo, true, excluido, false, false);
        return;
    }
    for (int no : m_antesDaRaiz) {
        if (m_nos[std::size_t(no)].tipo == Tipo::Comentario)
            continue;
        escrever(no, saida, escopo, false, excluido, false, false);
        saida += '\n';
    }
    escrever(m_raiz, saida, escopo, false, excluido, false, false);
    for (int no : m_depoisDaRaiz) {
        if (m_nos[std::size_t(no)].tipo == Tipo::Comentario)
            continue;
        saida += '\n';
        escrever(no, saida, escopo, false, excluido, false, false);
    }
}

void ArvoreXml::SerializarNo(int elemento, std::string& saida) const
{
    std::vector<DeclaracaoNs> escopo;
    escopoDosAncestrais(elemento, escopo);
    escrever(elemento, saida, escopo, false, -1, true, true);
}

void ArvoreXml::Serializar(std::string& saida) const
{
    std::vector<DeclaracaoNs> escopo;
    for (int no : m_antesDaRaiz)
        escrever(no, saida, escopo, false, -1, true, true);
    escrever(m_raiz, saida, escopo, false, -1, true, true);
    for (int no : m_depoisDaRaiz)
        escrever(no, saida, escopo, false, -1, true, true);
}

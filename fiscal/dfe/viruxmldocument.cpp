#include "fiscal/dfe/viruxmldocument.h"

#include "core/win1252.h"
#include "fiscal/dfe/leituraxml.h"

#include <QFile>
#include <QIODevice>
#include <QStringDecoder>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>

namespace {

const xmlChar* bx(const QByteArray& b)
{
    return reinterpret_cast<const xmlChar*>(b.constData());
}

// Library text to a string: UTF-8, or the Windows code page when that decodes to nothing.
QString deLib(const xmlChar* texto)
{
    if (!texto)
        return {};
    const char* c = reinterpret_cast<const char*>(texto);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = utf8(QByteArrayView(c));
    if (!utf8.hasError() || !s.isEmpty())
        return s;
    return fromWin1252(QByteArrayView(c));
}

QString conteudoLivre(xmlChar* texto)
{
    const QString s = deLib(texto);
    xmlFree(texto);
    return s;
}

void silencio(void*, const char*, ...)
{
}

QString converteFormatoData(const QString& formato)
{
    QString f = formato;
    f.replace(QLatin1String("YYYY"), QLatin1String("yyyy"));
    f.replace(QLatin1String("YY"), QLatin1String("yy"));
    f.replace(QLatin1String("DD"), QLatin1String("dd"));
    f.replace(QLatin1String("nn"), QLatin1String("mm"));
    f.replace(QLatin1String("NN"), QLatin1String("mm"));
    f.replace(QLatin1String("hh"), QLatin1String("HH"));
    f.replace(QLatin1String("SS"), QLatin1String("ss"));
    return f;
}

} // namespace

void InicializarLibXml2()
{
    static const bool pronto = [] {
        xmlInitParser();
        xmlSetGenericErrorFunc(nullptr, silencio);
        return true;
    }();
    (void)pronto;
}

QString UltimoErroLibXml2()
{
    const xmlError* erro = xmlGetLastError();
    if (!erro || !erro->message)
        return {};
    return QString::fromUtf8(erro->message).trimmed();
}

QString TextoErroLibXml2(const QString& texto)
{
    const xmlError* erro = xmlGetLastError();
    if (!erro || erro->code == 0)
        return texto;
    QString r = texto + QStringLiteral(" --> ") + QString::number(erro->code);
    if (erro->message)
        r += QStringLiteral(" - ") + QString::fromUtf8(erro->message).trimmed();
    return r;
}

// ---- attributes and namespaces

QString TVIRuXmlAttribute::Name() const
{
    return deLib(m_atributo->name);
}

void TVIRuXmlAttribute::setName(const QString& nome)
{
    if (nome.isEmpty())
        throw EVIRuXmlException(QStringLiteral("O nome do atributo não pode ser vazio."));
    const QString conteudo = Content();
    xmlNodePtr elemento = m_node->xmlNode();
    xmlRemoveProp(m_atributo);
    m_atributo = xmlSetProp(elemento, bx(nome.toUtf8()), bx(conteudo.toUtf8()));
    if (!m_atributo)
        throw EVIRuXmlException(QStringLiteral("Erro ao adicionar atributo"));
}

QString TVIRuXmlAttribute::Content() const
{
    return conteudoLivre(xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(m_atributo)));
}

void TVIRuXmlAttribute::setContent(const QString& conteudo)
{
    m_atributo = xmlSetProp(m_node->xmlNode(), m_atributo->name, bx(conteudo.toUtf8()));
}

QString TVIRuXmlNamespace::Prefixo() const
{
    return deLib(m_ns->prefix);
}

QString TVIRuXmlNamespace::Content() const
{
    return deLib(m_ns->href);
}

void TVIRuXmlNamespace::setPrefixo(const QString& prefixo)
{
    substituir(Content(), prefixo);
}

void TVIRuXmlNamespace::setContent(const QString& uri)
{
    substituir(uri, Prefixo());
}

// The declaration is replaced in place, so it keeps its position among the element's.
void TVIRuXmlNamespace::substituir(const QString& uri, const QString& prefixo)
{
    const QByteArray u = uri.toUtf8();
    const QByteArray p = prefixo.toUtf8();
    xmlFree(const_cast<xmlChar*>(m_ns->href));
    m_ns->href = xmlStrdup(bx(u));
    if (m_ns->prefix)
        xmlFree(const_cast<xmlChar*>(m_ns->prefix));
    m_ns->prefix = prefixo.isEmpty() ? nullptr : xmlStrdup(bx(p));
}

// ---- lists

TVIRuXMLNodeList::~TVIRuXMLNodeList()
{
    // Children first, last to first, so each unlinks from a parent that still exists.
    while (!m_itens.empty())
        m_itens.pop_back();
}

TVIRuXmlNode* TVIRuXMLNodeList::GetItem(int indice) const
{
    if (indice < 0 || indice >= Count())
        throw EVIRuXmlException(QStringLiteral("Índice fora da lista: %1").arg(indice));
    return m_itens[std::size_t(indice)].get();
}

void TVIRuXMLNodeList::Remove(TVIRuXmlNode* item)
{
    const auto it = std::find_if(m_itens.begin(), m_itens.end(), [&](const auto& p) { return p.get() == item; });
    if (it == m_itens.end())
        throw EVIRuXmlException(QStringLiteral("Item não se encontra na lista."));
    m_itens.erase(it);
}

TVIRuXmlNode* TVIRuXMLNodeList::Find(const QString& nome) const
{
    for (const auto& p : m_itens) {
        if (p->Name() == nome)
            return p.get();
    }
    return nullptr;
}

std::vector<TVIRuXmlNode*> TVIRuXMLNodeList::FindAll(const QString& nome) const
{
    std::vector<TVIRuXmlNode*> r;
    for (const auto& p : m_itens) {
        if (p->Name() == nome)
            r.push_back(p.get());
    }
    return r;
}

TVIRuXmlNode* TVIRuXMLNodeList::FindAnyNs(const QString& nome) const
{
    for (const auto& p : m_itens) {
        if (p->LocalName() == nome)
            return p.get();
    }
    return nullptr;
}

std::vector<TVIRuXmlNode*> TVIRuXMLNodeList::FindAllAnyNs(const QString& nome) const
{
    std::vector<TVIRuXmlNode*> r;
    for (const auto& p : m_itens) {
        if (p->LocalName() == nome)
            r.push_back(p.get());
    }
    return r;
}

TVIRuXmlAttribute* TVIRuXMLAttributeList::GetItem(const QString& nome) const
{
    for (const auto& p : m_itens) {
        if (p->Name() == nome)
            return p.get();
    }
    return nullptr;
}

void TVIRuXMLAttributeList::Remove(TVIRuXmlAttribute* item)
{
    const auto it = std::find_if(m_itens.begin(), m_itens.end(), [&](const auto& p) { return p.get() == item; });
    if (it == m_itens.end())
        throw EVIRuXmlException(QStringLiteral("Item não se encontra na lista."));
    xmlRemoveProp((*it)->m_atributo);
    m_itens.erase(it);
}

TVIRuXmlNamespace* TVIRuXMLNamespaceList::Add(const QString& uri, const QString& prefixo)
{
    TVIRuXmlNamespace* ns = m_parent->SetNamespace(uri, prefixo);
    xmlSetNs(m_parent->xmlNode(), ns->m_ns);
    return ns;
}

void TVIRuXMLNamespaceList::Remove(TVIRuXmlNamespace* item)
{
    const auto it = std::find_if(m_itens.begin(), m_itens.end(), [&](const auto& p) { return p.get() == item; });
    if (it == m_itens.end())
        throw EVIRuXmlException(QStringLiteral("Item não se encontra na lista."));
    xmlNodePtr elemento = m_parent->xmlNode();
    xmlNsPtr alvo = item->m_ns;
    // Unlink the declaration from the element's list; the element keeps no reference to it.
    xmlNsPtr* elo = &elemento->nsDef;
    while (*elo && *elo != alvo)
        elo = &(*elo)->next;
    if (*elo)
        *elo = alvo->next;
    if (elemento->ns == alvo)
        elemento->ns = nullptr;
    alvo->next = nullptr;
    xmlFreeNs(alvo);
    m_itens.erase(it);
}

// ---- nodes

TVIRuXmlNode::TVIRuXmlNode(TVIRuXmlDocument* documento, xmlNodePtr node)
    : m_documento(documento), m_node(node), m_namespaces(this), m_filhos(this), m_atributos(this)
{
    if (!documento)
        throw EVIRuXmlException(QStringLiteral("XmlDocument não pode ser nulo."));
    if (!node)
        throw EVIRuXmlException(QStringLiteral("XmlNode não pode ser nulo."));
    sincronizarFilhos();
    if (node->type == XML_ELEMENT_NODE) {
        for (xmlAttrPtr a = node->properties; a; a = a->next)
            m_atributos.m_itens.push_back(std::make_unique<TVIRuXmlAttribute>(this, a));
        for (xmlNsPtr ns = node->nsDef; ns; ns = ns->next)
            m_namespaces.m_itens.push_back(std::make_unique<TVIRuXmlNamespace>(this, ns));
    }
}

TVIRuXmlNode::~TVIRuXmlNode()
{
    m_atributos.m_itens.clear();
    m_namespaces.m_itens.clear();
    while (!m_filhos.m_itens.empty())
        m_filhos.m_itens.pop_back();
    if (m_node) {
        xmlUnlinkNode(m_node);
        xmlFreeNode(m_node);
    }
}

void TVIRuXmlNode::liberar()
{
    m_atributos.m_itens.clear();
    m_namespaces.m_itens.clear();
    for (auto& filho : m_filhos.m_itens)
        filho->liberar();
    m_filhos.m_itens.clear();
    m_node = nullptr;
}

// Objects for library children that have none yet, in document order.
void TVIRuXmlNode::sincronizarFilhos()
{
    if (m_node->type != XML_ELEMENT_NODE)
        return;
    std::vector<std::unique_ptr<TVIRuXmlNode>> novos;
    novos.reserve(m_filhos.m_itens.size() + 1);
    for (xmlNodePtr filho = m_node->children; filho; filho = filho->next) {
        auto it = std::find_if(m_filhos.m_itens.begin(), m_filhos.m_itens.end(),
                               [&](const auto& p) { return p && p->m_node == filho; });
        if (it != m_filhos.m_itens.end())
            novos.push_back(std::move(*it));
        else
            novos.push_back(std::make_unique<TVIRuXmlNode>(m_documento, filho));
    }
    m_filhos.m_itens = std::move(novos);
}

QString TVIRuXmlNode::Name() const
{
    const QString nome = deLib(m_node->name);
    if (m_node->ns && m_node->ns->prefix && m_node->type == XML_ELEMENT_NODE)
        return deLib(m_node->ns->prefix) + u':' + nome;
    return nome;
}

void TVIRuXmlNode::setName(const QString& nome)
{
    if (nome.isEmpty())
        throw EVIRuXmlException(QStringLiteral("O nome do nó não pode ser vazio."));
    xmlNodeSetName(m_node, bx(nome.toUtf8()));
}

QString TVIRuXmlNode::LocalName() const
{
    const QString nome = Name();
    const int doisPontos = nome.indexOf(u':');
    return doisPontos >= 0 ? nome.mid(doisPontos + 1) : nome;
}

QString TVIRuXmlNode::Content() const
{
    return conteudoLivre(xmlNodeGetContent(m_node));
}

void TVIRuXmlNode::setContent(const QString& conteudo)
{
    if (conteudo.contains(QLatin1String("CDATA"))) {
        QString dentro;
        const int a = conteudo.indexOf(QLatin1String("<![CDATA["));
        const int b = a >= 0 ? conteudo.indexOf(QLatin1String("]]>"), a) : -1;
        if (a >= 0 && b >= 0)
            dentro = conteudo.mid(a + 9, b - a - 9);
        const QByteArray u = dentro.toUtf8();
        xmlNodePtr cdata = xmlNewCDataBlock(m_node->doc, bx(u), int(u.size()));
        xmlAddChild(m_node, cdata);
    } else {
        xmlNodeAddContent(m_node, bx(conteudo.toUtf8()));
    }
    sincronizarFilhos();
}

QString TVIRuXmlNode::OuterXml() const
{
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlNodeDump(buffer, m_node->doc, m_node, 0, 0);
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    return s;
}

QString TVIRuXmlNode::InnerXml() const
{
    QString s;
    for (const auto& filho : m_filhos)
        s += filho->OuterXml();
    return s;
}

TVIRuXmlNodeType TVIRuXmlNode::NodeType() const
{
    const int tipo = int(m_node->type);
    return tipo >= 1 && tipo <= 21 ? TVIRuXmlNodeType(tipo) : TVIRuXmlNodeType::ntUnknown;
}

TVIRuXmlNode* TVIRuXmlNode::AddChild(const QString& nome, const QString& ns, const QString& prefixo)
{
    return AppendChild(m_documento->CreateElement(nome, ns, prefixo));
}

TVIRuXmlNode* TVIRuXmlNode::AppendChild(std::unique_ptr<TVIRuXmlNode> node)
{
    if (!node)
        return nullptr;
    xmlNodePtr proprio = node->m_node;
    xmlUnlinkNode(proprio);
    xmlNodePtr resultado = xmlAddChild(m_node, proprio);
    if (resultado != proprio) {
        // Merged into the previous text node, which the library freed ours into.
        node->liberar();
        return nullptr;
    }
    node->m_documento = m_documento;
    TVIRuXmlNode* r = node.get();
    m_filhos.m_itens.push_back(std::move(node));
    return r;
}

void TVIRuXmlNode::ImportXml(const QString& xml)
{
    if (xml.isEmpty())
        return;
    const QByteArray texto = "<a>" + xml.toUtf8() + "</a>";
    DefeitoXml defeito = DefeitoXml::Nenhum;
    QString detalhe;
    xmlDocPtr temporario = LerXmlLibXml2(std::string_view(texto.constData(), std::size_t(texto.size())), "UTF-8",
                                         defeito, detalhe);
    if (!temporario)
        throw EVIRuXmlException(defeito == DefeitoXml::MalFormado ? detalhe : MensagemDefeitoXml(defeito, detalhe));
    xmlNodePtr envelope = xmlDocGetRootElement(temporario);
    for (xmlNodePtr filho = envelope ? envelope->children : nullptr; filho; filho = filho->next) {
        if (filho->type != XML_ELEMENT_NODE)
            continue;
        xmlNodePtr copia = xmlDocCopyNode(filho, m_node->doc, 1);
        if (!copia)
            continue;
        xmlAddChild(m_node, copia);
    }
    xmlFreeDoc(temporario);
    sincronizarFilhos();
}

TVIRuXmlAttribute* TVIRuXmlNode::SetAttribute(const QString& nome, const QString& conteudo)
{
    xmlAttrPtr a = xmlSetProp(m_node, bx(nome.toUtf8()), bx(conteudo.toUtf8()));
    if (!a)
        throw EVIRuXmlException(QStringLiteral("Erro ao adicionar atributo"));
    for (const auto& existente : m_atributos.m_itens) {
        if (existente->m_atributo == a)
            return existente.get();
    }
    m_atributos.m_itens.push_back(std::make_unique<TVIRuXmlAttribute>(this, a));
    return m_atributos.m_itens.back().get();
}

TVIRuXmlNamespace* TVIRuXmlNode::SetNamespace(const QString& uri, const QString& prefixo)
{
    if (uri.trimmed().isEmpty())
        throw EVIRuXmlException(QStringLiteral("Erro Namespace não pode ser vazio ou nulo"));
    const QByteArray p = prefixo.trimmed().toUtf8();
    xmlNsPtr ns = xmlNewNs(m_node, bx(uri.toUtf8()), p.isEmpty() ? nullptr : bx(p));
    if (!ns)
        throw EVIRuXmlException(QStringLiteral("Erro ao adicionar namespace"));
    m_namespaces.m_itens.push_back(std::make_unique<TVIRuXmlNamespace>(this, ns));
    return m_namespaces.m_itens.back().get();
}

bool TVIRuXmlNode::GetNextChild(TVIRuXmlNode*& node)
{
    if (++m_indiceFilho < m_filhos.Count()) {
        node = m_filhos.GetItem(m_indiceFilho);
        return true;
    }
    m_indiceFilho = -1;
    node = nullptr;
    return false;
}

bool TVIRuXmlNode::GetNextAttribute(TVIRuXmlAttribute*& atributo)
{
    if (++m_indiceAtributo < m_atributos.Count()) {
        atributo = m_atributos.At(m_indiceAtributo);
        return true;
    }
    m_indiceAtributo = -1;
    atributo = nullptr;
    return false;
}

bool TVIRuXmlNode::GetNextNamespace(TVIRuXmlNamespace*& ns)
{
    if (++m_indiceNamespace < m_namespaces.Count()) {
        ns = m_namespaces.GetItem(m_indiceNamespace);
        return true;
    }
    m_indiceNamespace = -1;
    ns = nullptr;
    return false;
}

int TVIRuXmlNode::AsInteger() const
{
    bool ok = false;
    const int n = Content().trimmed().toInt(&ok);
    if (!ok)
        throw EVIRuXmlException(QStringLiteral("'%1' não é um valor inteiro válido").arg(Content()));
    return n;
}

double TVIRuXmlNode::AsDouble() const
{
    QString s = Content().trimmed();
    s.replace(u',', u'.');
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok)
        throw EVIRuXmlException(QStringLiteral("'%1' não é um valor numérico válido").arg(Content()));
    return v;
}

QDateTime TVIRuXmlNode::AsDateTime(const QString& formato) const
{
    const QDateTime dt = QDateTime::fromString(Content().trimmed(), converteFormatoData(formato));
    if (!dt.isValid())
        throw EVIRuXmlException(QStringLiteral("'%1' não é uma data e hora válida").arg(Content()));
    return dt;
}

QDate TVIRuXmlNode::AsDate(const QString& formato) const
{
    const QDate d = QDate::fromString(Content().trimmed(), converteFormatoData(formato));
    if (!d.isValid())
        throw EVIRuXmlException(QStringLiteral("'%1' não é uma data válida").arg(Content()));
    return d;
}

QTime TVIRuXmlNode::AsTime(const QString& formato) const
{
    const QTime t = QTime::fromString(Content().trimmed(), converteFormatoData(formato));
    if (!t.isValid())
        throw EVIRuXmlException(QStringLiteral("'%1' não é uma hora válida").arg(Content()));
    return t;
}

// ---- document

TVIRuXmlDocument::TVIRuXmlDocument(const QString& nome, const QString& ns, const QString& prefixo)
{
    InicializarLibXml2();
    m_doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    if (nome.isEmpty())
        return;
    auto root = CreateElement(nome, ns, prefixo);
    setRoot(std::move(root));
}

TVIRuXmlDocument::~TVIRuXmlDocument()
{
    m_root.reset();
    xmlFreeDoc(m_doc);
}

std::unique_ptr<TVIRuXmlNode> TVIRuXmlDocument::CreateElement(const QString& nome, const QString& ns, const QString& prefixo)
{
    xmlNodePtr node = xmlNewDocNode(m_doc, nullptr, bx(nome.toUtf8()), nullptr);
    if (!node)
        throw EVIRuXmlException(QStringLiteral("Erro ao criar o elemento %1").arg(nome));
    auto r = std::make_unique<TVIRuXmlNode>(this, node);
    if (!ns.isEmpty())
        r->SetNamespace(ns, prefixo);
    return r;
}

std::unique_ptr<TVIRuXmlNode> TVIRuXmlDocument::CreateCDATA(const QString& conteudo)
{
    const QByteArray u = conteudo.toUtf8();
    return std::make_unique<TVIRuXmlNode>(this, xmlNewCDataBlock(m_doc, bx(u), int(u.size())));
}

void TVIRuXmlDocument::setRoot(std::unique_ptr<TVIRuXmlNode> root)
{
    m_root.reset();
    if (!root)
        return;
    xmlUnlinkNode(root->m_node);
    xmlDocSetRootElement(m_doc, root->m_node);
    root->m_documento = this;
    m_root = std::move(root);
}

void TVIRuXmlDocument::Clear()
{
    m_root.reset();
}

QString TVIRuXmlDocument::Name() const
{
    return m_doc && m_doc->name ? QString::fromUtf8(m_doc->name) : QString();
}

QString TVIRuXmlDocument::Xml() const
{
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlSaveCtxtPtr ctx = xmlSaveToBuffer(buffer, "UTF-8", m_saveOptions);
    const long r = ctx ? xmlSaveDoc(ctx, m_doc) : -1;
    if (ctx)
        xmlSaveClose(ctx);
    if (r < 0) {
        xmlBufferFree(buffer);
        throw EVIRuXmlException(UltimoErroLibXml2());
    }
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    return s;
}

void TVIRuXmlDocument::SaveToFile(const QString& arquivo) const
{
    xmlSaveCtxtPtr ctx = xmlSaveToFilename(QFile::encodeName(arquivo).constData(), "UTF-8", m_saveOptions);
    const long r = ctx ? xmlSaveDoc(ctx, m_doc) : -1;
    const int fechou = ctx ? xmlSaveClose(ctx) : -1;
    if (r < 0 || fechou < 0)
        throw EVIRuXmlException(UltimoErroLibXml2());
}

void TVIRuXmlDocument::SaveToStream(QIODevice& stream) const
{
    stream.write(Xml().toUtf8());
}

// Parses through the checks of LerXmlLibXml2 (a document type declaration or an absurd
// attribute count is refused before libxml2 sees it) and takes the result's place.
void TVIRuXmlDocument::carregar(QByteArrayView texto, const char* encoding)
{
    DefeitoXml defeito = DefeitoXml::Nenhum;
    QString detalhe;
    xmlDocPtr novo = LerXmlLibXml2(std::string_view(texto.data(), std::size_t(texto.size())), encoding, defeito, detalhe);
    if (!novo) {
        if (defeito == DefeitoXml::MalFormado)
            throw EVIRuXmlException(detalhe.isEmpty() ? QStringLiteral("Não foi possível interpretar o XML") : detalhe);
        throw EVIRuXmlException(MensagemDefeitoXml(defeito, detalhe));
    }
    m_root.reset();
    xmlFreeDoc(m_doc);
    m_doc = novo;
    m_root = std::make_unique<TVIRuXmlNode>(this, xmlDocGetRootElement(novo));
}

void TVIRuXmlDocument::LoadFromXml(const QString& xml)
{
    // The text is already decoded, whatever its declaration says.
    carregar(xml.toUtf8(), "UTF-8");
}

void TVIRuXmlDocument::LoadFromBytes(const QByteArray& xml)
{
    carregar(xml, nullptr);
}

void TVIRuXmlDocument::LoadFromFile(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EVIRuXmlException(QStringLiteral("Não foi possível abrir o arquivo %1").arg(arquivo));
    carregar(f.readAll(), nullptr);
}

void TVIRuXmlDocument::LoadFromStream(QIODevice& stream)
{
    LoadFromBytes(stream.readAll());
}

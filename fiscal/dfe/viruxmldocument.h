// The XML document object model of the tree-based fiscal readers and writers: a thin object
// layer over libxml2 in which every node object stands for one library node, and the object
// tree mirrors the library tree. A node object owns its child, attribute and namespace
// objects; destroying a node object frees its library subtree.
#pragma once

#include "fiscal/dfe/vizadaruzudoveziv.h"

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QString>
#include <memory>
#include <vector>

class QIODevice;
struct _xmlDoc;
struct _xmlNode;
struct _xmlAttr;
struct _xmlNs;

class EVIRuXmlException : public EVIRuException {
public:
    using EVIRuException::EVIRuException;
};

// Ordinals 1 to 21 are libxml2's own node type numbers.
enum class TVIRuXmlNodeType {
    ntUnknown, ntElement, ntAttribute, ntText, ntCData, ntEntityRef, ntEntity, ntProcessingInstr,
    ntComment, ntDocument, ntDocType, ntDocFragment, ntNotation, ntHtmlDocument, ntDtd,
    ntElementDeclaration, ntAttributeDeclaration, ntEntityDeclaration, ntNamespaceDeclaration,
    ntXIncludeStart, ntXIncludeEnd, ntDocbDocument
};

// libxml2's save options, by its own flag values; a set is their sum.
namespace TSaveOptions {
enum : int {
    XML_SAVE_FORMAT = 1, XML_SAVE_NO_DECL = 2, XML_SAVE_NO_EMPTY = 4, XML_SAVE_NO_XHTML = 8,
    XML_SAVE_XHTML = 16, XML_SAVE_AS_XML = 32, XML_SAVE_AS_HTML = 64, XML_SAVE_WSNONSIG = 128
};
} // namespace TSaveOptions

class TVIRuXmlDocument;
class TVIRuXmlNode;

class TVIRuXmlAttribute {
public:
    TVIRuXmlAttribute(TVIRuXmlNode* node, _xmlAttr* atributo) : m_node(node), m_atributo(atributo) {}
    TVIRuXmlNode* Node() const { return m_node; }
    QString Name() const;
    void setName(const QString& nome);      // throws EVIRuXmlException for an empty name
    QString Content() const;
    void setContent(const QString& conteudo);

private:
    friend class TVIRuXMLAttributeList;
    friend class TVIRuXmlNode;
    TVIRuXmlNode* m_node;
    _xmlAttr* m_atributo;
};

class TVIRuXmlNamespace {
public:
    TVIRuXmlNamespace(TVIRuXmlNode* node, _xmlNs* ns) : m_node(node), m_ns(ns) {}
    TVIRuXmlNode* Node() const { return m_node; }
    QString Prefixo() const;
    void setPrefixo(const QString& prefixo);
    QString Content() const;                 // the namespace URI
    void setContent(const QString& uri);

private:
    friend class TVIRuXMLNamespaceList;
    void substituir(const QString& uri, const QString& prefixo);
    TVIRuXmlNode* m_node;
    _xmlNs* m_ns;
};

// The children of a node, in document order; every kind of library node has its object.
class TVIRuXMLNodeList {
public:
    explicit TVIRuXMLNodeList(TVIRuXmlNode* parent) : m_parent(parent) {}
    ~TVIRuXMLNodeList();
    TVIRuXmlNode* Parent() const { return m_parent; }
    int Count() const { return int(m_itens.size()); }
    TVIRuXmlNode* GetItem(int indice) const;
    TVIRuXmlNode* operator[](int indice) const { return GetItem(indice); }
    void Remove(TVIRuXmlNode* item);        // frees the item's library subtree
    TVIRuXmlNode* Find(const QString& nome) const;  // name with prefix, case-sensitive
    std::vector<TVIRuXmlNode*> FindAll(const QString& nome) const;
    TVIRuXmlNode* FindAnyNs(const QString& nome) const;  // by local name, any prefix
    std::vector<TVIRuXmlNode*> FindAllAnyNs(const QString& nome) const;

    auto begin() const { return m_itens.begin(); }
    auto end() const { return m_itens.end(); }

private:
    friend class TVIRuXmlNode;
    TVIRuXmlNode* m_parent;
    std::vector<std::unique_ptr<TVIRuXmlNode>> m_itens;
};

class TVIRuXMLAttributeList {
public:
    explicit TVIRuXMLAttributeList(TVIRuXmlNode* parent) : m_parent(parent) {}
    TVIRuXmlNode* Parent() const { return m_parent; }
    int Count() const { return int(m_itens.size()); }
    TVIRuXmlAttribute* GetItem(const QString& nome) const;  // none: nullptr
    TVIRuXmlAttribute* At(int indice) const { return m_itens.at(std::size_t(indice)).get(); }
    void Remove(TVIRuXmlAttribute* item);

private:
    friend class TVIRuXmlNode;
    friend class TVIRuXmlAttribute;
    TVIRuXmlNode* m_parent;
    std::vector<std::unique_ptr<TVIRuXmlAttribute>> m_itens;
};

class TVIRuXMLNamespaceList {
public:
    explicit TVIRuXMLNamespaceList(TVIRuXmlNode* parent) : m_parent(parent) {}
    TVIRuXmlNode* Parent() const { return m_parent; }
    int Count() const { return int(m_itens.size()); }
    TVIRuXmlNamespace* GetItem(int indice) const { return m_itens.at(std::size_t(indice)).get(); }
    // Declares the namespace on the element and puts the element into it.
    TVIRuXmlNamespace* Add(const QString& uri, const QString& prefixo = {});
    void Remove(TVIRuXmlNamespace* item);

private:
    friend class TVIRuXmlNode;
    TVIRuXmlNode* m_parent;
    std::vector<std::unique_ptr<TVIRuXmlNamespace>> m_itens;
};

class TVIRuXmlNode {
public:
    // Wraps a library node of the document; throws for a missing document or node.
    TVIRuXmlNode(TVIRuXmlDocument* documento, _xmlNode* node);
    ~TVIRuXmlNode();  // unlinks and frees the library node
    TVIRuXmlNode(const TVIRuXmlNode&) = delete;
    TVIRuXmlNode& operator=(const TVIRuXmlNode&) = delete;

    TVIRuXmlDocument* Document() const { return m_documento; }
    QString Name() const;                   // prefix included
    void setName(const QString& nome);
    QString LocalName() const;
    TVIRuXMLNamespaceList& Namespaces() { return m_namespaces; }
    TVIRuXMLNodeList& Childrens() { return m_filhos; }
    TVIRuXMLAttributeList& Attributes() { return m_atributos; }
    const TVIRuXMLNodeList& Childrens() const { return m_filhos; }
    const TVIRuXMLAttributeList& Attributes() const { return m_atributos; }
    // The text of the node and all its descendants.
    QString Content() const;
    // Appends text; a value holding "CDATA" adds a CDATA section with the text between the
    // markers instead.
    void setContent(const QString& conteudo);
    QString OuterXml() const;
    QString InnerXml() const;
    bool FloatIsIntString() const { return m_floatIsIntString; }
    void setFloatIsIntString(bool valor) { m_floatIsIntString = valor; }
    TVIRuXmlNodeType NodeType() const;

    TVIRuXmlNode* AddChild(const QString& nome, const QString& ns = {}, const QString& prefixo = {});
    // Moves the node under this one as its last child; this node then owns it. Adjacent
    // text may be merged by the library, in which case only the text survives.
    TVIRuXmlNode* AppendChild(std::unique_ptr<TVIRuXmlNode> node);
    // Parses the text as a list of elements and appends a copy of each.
    void ImportXml(const QString& xml);
    TVIRuXmlAttribute* SetAttribute(const QString& nome, const QString& conteudo);
    TVIRuXmlNamespace* SetNamespace(const QString& uri, const QString& prefixo = {});

    // Stepping through the node's own lists; at the end they answer false once and start over.
    bool GetNextChild(TVIRuXmlNode*& node);
    bool GetNextAttribute(TVIRuXmlAttribute*& atributo);
    bool GetNextNamespace(TVIRuXmlNamespace*& ns);

    QString AsString() const { return Content(); }
    int AsInteger() const;                  // throws EVIRuXmlException when not an integer
    double AsDouble() const;                // "." or "," as separator; throws when not a number
    // Formats such as "DD/MM/YYYY", "YYYY-MM-DD hh:nn:ss"; throws when the content does not fit.
    QDateTime AsDateTime(const QString& formato) const;
    QDate AsDate(const QString& formato) const;
    QTime AsTime(const QString& formato) const;

    _xmlNode* xmlNode() const { return m_node; }

private:
    friend class TVIRuXmlDocument;
    friend class TVIRuXMLNodeList;
    friend class TVIRuXMLNamespaceList;
    void sincronizarFilhos();
    void liberar();  // forget the library node without freeing it

    TVIRuXmlDocument* m_documento;
    _xmlNode* m_node;
    TVIRuXMLNamespaceList m_namespaces;
    TVIRuXMLNodeList m_filhos;
    TVIRuXMLAttributeList m_atributos;
    int m_indiceFilho = -1;
    int m_indiceAtributo = -1;
    int m_indiceNamespace = -1;
    bool m_floatIsIntString = false;
};

class TVIRuXmlDocument {
public:
    // With an empty name the document has no root.
    explicit TVIRuXmlDocument(const QString& nome = {}, const QString& ns = {}, const QString& prefixo = {});
    ~TVIRuXmlDocument();
    TVIRuXmlDocument(const TVIRuXmlDocument&) = delete;
    TVIRuXmlDocument& operator=(const TVIRuXmlDocument&) = delete;

    // New nodes of this document, not yet attached; the caller owns them until appended.
    std::unique_ptr<TVIRuXmlNode> CreateElement(const QString& nome, const QString& ns = {}, const QString& prefixo = {});
    std::unique_ptr<TVIRuXmlNode> CreateCDATA(const QString& conteudo);

    TVIRuXmlNode* Root() const { return m_root.get(); }
    void setRoot(std::unique_ptr<TVIRuXmlNode> root);  // frees the previous root
    void Clear();
    QString Name() const;
    int SaveOptions() const { return m_saveOptions; }
    void setSaveOptions(int opcoes) { m_saveOptions = opcoes; }

    QString Xml() const;                    // serialised in UTF-8 with the save options
    void SaveToFile(const QString& arquivo) const;
    void SaveToStream(QIODevice& stream) const;
    // A failed load throws EVIRuXmlException with the library's message and keeps the tree.
    void LoadFromXml(const QString& xml);
    void LoadFromBytes(const QByteArray& xml);
    void LoadFromFile(const QString& arquivo);
    void LoadFromStream(QIODevice& stream);

    _xmlDoc* xmlDoc() const { return m_doc; }

private:
    void carregar(QByteArrayView texto, const char* encoding);
    _xmlDoc* m_doc = nullptr;
    std::unique_ptr<TVIRuXmlNode> m_root;
    int m_saveOptions = TSaveOptions::XML_SAVE_FORMAT | TSaveOptions::XML_SAVE_AS_XML;
};

// libxml2 set up once per process: no network, no external entities.
void InicializarLibXml2();
// The library's last error message, trimmed; empty when there is none.
QString UltimoErroLibXml2();
// `texto` followed by " --> " and the library's last error code and " - " message, when
// there is one.
QString TextoErroLibXml2(const QString& texto);

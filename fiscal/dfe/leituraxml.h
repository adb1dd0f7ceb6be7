// Reading XML that comes from outside: the checks every parser of the fiscal core runs first,
// and libxml2 set up so that a hostile text costs no more than its size.
#pragma once

#include <QString>
#include <string_view>

struct _xmlDoc;

// What makes a text unfit to be read.
enum class DefeitoXml {
    Nenhum,
    MalFormado,       // the parser's own message says why
    TipoDeDocumento,  // a <!DOCTYPE>: fiscal documents never carry one, and its entities expand
    AtributosDemais,  // an element with more attributes than any document has
    Namespaces,       // a prefix that is not a name, an undeclared prefix, a reserved one rebound
};

// More attributes (namespace declarations included) than this on one element are refused.
constexpr int kMaxAtributosXml = 256;

// Looks for a document type declaration and for an element with too many attributes, outside
// comments, CDATA sections and processing instructions. Linear in the text; reads nothing else.
DefeitoXml ConferirTextoXml(std::string_view texto);

// The text shown for a refusal; `detalhe` is the parser's message, when there is one.
QString MensagemDefeitoXml(DefeitoXml defeito, const QString& detalhe = {});

// Parses with libxml2 after ConferirTextoXml: no network, no DTD, no entity substitution, and
// a document type declaration stops the parser where it begins. `encoding` may be null (the
// declaration decides). Null with `defeito` set when refused; a document that is well-formed
// but not namespace-well-formed is returned with `defeito` = Namespaces and `detalhe` set.
_xmlDoc* LerXmlLibXml2(std::string_view texto, const char* encoding, DefeitoXml& defeito, QString& detalhe);

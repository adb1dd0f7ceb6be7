#include "fiscal/dfe/leituraxml.h"

#include "fiscal/dfe/viruxmldocument.h"

#include <libxml/parser.h>

namespace {

constexpr int kOpcoes = XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR;

// SAX: the document type declaration has begun; nothing of it is read. Nothing else stops
// the parser, so a stopped parser means this.
void pararNoTipoDeDocumento(void* contexto, const xmlChar*, const xmlChar*, const xmlChar*)
{
    xmlStopParser(static_cast<xmlParserCtxtPtr>(contexto));
}

} // namespace

DefeitoXml ConferirTextoXml(std::string_view texto)
{
    const std::size_t n = texto.size();
    std::size_t i = 0;
    auto pular = [&](std::size_t de, std::string_view fim) {
        const std::size_t f = texto.find(fim, de);
        i = f == std::string_view::npos ? n : f + fim.size();
    };
    while (i < n) {
        const std::size_t lt = texto.find('<', i);
        if (lt == std::string_view::npos)
            break;
        const std::string_view resto = texto.substr(lt);
        if (resto.starts_with("<!--")) {
            pular(lt + 4, "-->");
        } else if (resto.starts_with("<![CDATA[")) {
            pular(lt + 9, "]]>");
        } else if (resto.starts_with("<?")) {
            pular(lt + 2, "?>");
        } else if (resto.starts_with("<!DOCTYPE")) {
            return DefeitoXml::TipoDeDocumento;
        } else if (resto.starts_with("<!") || resto.starts_with("</")) {
            i = lt + 2;
        } else {
            // A start tag: every "=" outside a quoted value is one attribute.
            int atributos = 0;
            std::size_t j = lt + 1;
            while (j < n && texto[j] != '>' && texto[j] != '<') {
                const char c = texto[j];
                if (c == '"' || c == '\'') {
                    const std::size_t fecha = texto.find(c, j + 1);
                    j = fecha == std::string_view::npos ? n : fecha + 1;
                    continue;
                }
                if (c == '=' && ++atributos > kMaxAtributosXml)
                    return DefeitoXml::AtributosDemais;
                ++j;
            }
            i = j;
        }
    }
    return DefeitoXml::Nenhum;
}

QString MensagemDefeitoXml(DefeitoXml defeito, const QString& detalhe)
{
    QString m;
    switch (defeito) {
    case DefeitoXml::Nenhum:
        return {};
    case DefeitoXml::MalFormado:
        m = QStringLiteral("XML mal formado");
        break;
    case DefeitoXml::TipoDeDocumento:
        m = QStringLiteral("XML recusado: documento com declaração de tipo (<!DOCTYPE>), que documentos fiscais não trazem");
        break;
    case DefeitoXml::AtributosDemais:
        m = QStringLiteral("XML recusado: elemento com mais de %1 atributos").arg(kMaxAtributosXml);
        break;
    case DefeitoXml::Namespaces:
        m = QStringLiteral("XML recusado: namespaces mal formados");
        break;
    }
    if (!detalhe.isEmpty())
        m += QStringLiteral(" - ") + detalhe;
    return m;
}

_xmlDoc* LerXmlLibXml2(std::string_view texto, const char* encoding, DefeitoXml& defeito, QString& detalhe)
{
    InicializarLibXml2();
    xmlResetLastError();
    detalhe.clear();
    defeito = ConferirTextoXml(texto);
    if (defeito != DefeitoXml::Nenhum)
        return nullptr;
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) {
        defeito = DefeitoXml::MalFormado;
        return nullptr;
    }
    // The scan above reads only ASCII-compatible text; this catches the declaration in any
    // other encoding.
    ctxt->sax->internalSubset = pararNoTipoDeDocumento;
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, texto.data(), int(texto.size()), nullptr, encoding, kOpcoes);
    const bool nsBemFormado = ctxt->nsWellFormed;
    const bool tipoDeDocumento = ctxt->errNo == XML_ERR_USER_STOP;
    xmlFreeParserCtxt(ctxt);
    if (tipoDeDocumento) {
        xmlFreeDoc(doc);
        defeito = DefeitoXml::TipoDeDocumento;
        return nullptr;
    }
    if (!doc || !xmlDocGetRootElement(doc)) {
        xmlFreeDoc(doc);
        detalhe = UltimoErroLibXml2();
        defeito = DefeitoXml::MalFormado;
        return nullptr;
    }
    if (!nsBemFormado) {
        detalhe = UltimoErroLibXml2();
        defeito = DefeitoXml::Namespaces;
    }
    return doc;
}

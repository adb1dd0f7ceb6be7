// Feeds arbitrary bytes, of any size, to the fiscal XML text reader, the DOM and the signer's
// canonical tree. The tree is also checked against libxml2: whatever both accept must
// canonicalise to the same bytes, and the tree's own serialisation must read back to the
// same form.
#include "fiscal/dfe/arvorexml.h"
#include "fiscal/dfe/leitor.h"
#include "fiscal/dfe/leituraxml.h"
#include "fiscal/dfe/viruxmlbase.h"
#include "fiscal/dfe/viruxmldocument.h"

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <libxml/c14n.h>
#include <libxml/parser.h>

namespace {

void leitor(const QByteArray& bytes)
{
    TLeitor l;
    l.Arquivo = TextoDoArquivoXML(bytes);
    l.Grupo = l.Arquivo;
    static const char* const kGrupos[] = {"NFe", "det", "protNFe", "a"};
    static const char* const kCampos[] = {"cStat", "xMotivo", "dhRecbto", "vProd", "a"};
    int n = 0;
    for (int nivel = 1; nivel <= 2; ++nivel) {
        for (const char* g : kGrupos) {
            for (int item = 1; item <= 2; ++item) {
                if (l.rExtrai(nivel, QString::fromLatin1(g), QString(), item).isEmpty())
                    continue;
                for (int tipo = 0; tipo <= int(TfscTipoCampo::tcDatBol); ++tipo) {
                    try {
                        l.rCampo(TfscTipoCampo(tipo), QString::fromLatin1(kCampos[n++ % 5]), item == 2 ? QStringLiteral("det") : QString());
                    } catch (const EVIRuException&) {
                    }
                }
                l.rAtributo(QStringLiteral("Id="), QString::fromLatin1(g));
                l.rAtributo(QStringLiteral("versao"), QString::fromLatin1(g));
                l.rCampoCNPJCPF();
            }
        }
    }
    l.GroupStore();
    l.GroupRestore();
    TLeitor::PosLast(QStringLiteral("<"), l.Arquivo);
}

void percorre(TVIRuXmlNode* no, int profundidade, int& visitados)
{
    no->Name();
    no->LocalName();
    no->NodeType();
    if (++visitados > 24)
        return;  // the typed readers on the first nodes only
    no->Content();
    no->OuterXml();
    for (int tipo = 0; tipo <= int(TVIRuTipoCampo::tcDatUSA); ++tipo) {
        try {
            ConteudoDoNo(no, TVIRuTipoCampo(tipo));
        } catch (const EVIRuException&) {
        }
    }
    TVIRuXmlAttribute* atributo = nullptr;
    while (no->GetNextAttribute(atributo))
        ConteudoDoAtributo(atributo);
    TVIRuXmlNamespace* ns = nullptr;
    while (no->GetNextNamespace(ns)) {
        ns->Prefixo();
        ns->Content();
    }
    if (profundidade > 64)
        return;
    for (const auto& filho : no->Childrens())
        percorre(filho.get(), profundidade + 1, visitados);
}

void dom(const QByteArray& bytes)
{
    TVIRuXmlDocument d;
    try {
        d.LoadFromBytes(bytes);
    } catch (const EVIRuException&) {
        return;
    }
    int visitados = 0;
    percorre(d.Root(), 0, visitados);
    d.Root()->InnerXml();
    CNPJCPFDoNo(d.Root());
    try {
        d.Xml();
        d.Root()->ImportXml(QString::fromUtf8(bytes.left(200)));
    } catch (const EVIRuException&) {
    }
    if (d.Root()->Childrens().Count() > 0)
        d.Root()->Childrens().Remove(d.Root()->Childrens().GetItem(0));
    d.Root()->AddChild(QStringLiteral("novo"))->setContent(QStringLiteral("<![CDATA[x]]>"));
    d.Xml();
}

// libxml2's canonical form; a document it finds not namespace-well-formed, which the tree
// accepted, is a fault of the tree (canonical forms of such documents differ).
std::string c14nLibXml2(std::string_view texto, bool& ok)
{
    ok = false;
    DefeitoXml defeito = DefeitoXml::Nenhum;
    QString detalhe;
    xmlDocPtr doc = LerXmlLibXml2(texto, nullptr, defeito, detalhe);
    if (defeito == DefeitoXml::Namespaces)
        __builtin_trap();
    if (!doc)
        return {};
    xmlChar* saida = nullptr;
    const int n = xmlC14NDocDumpMemory(doc, nullptr, XML_C14N_1_0, nullptr, 0, &saida);
    std::string r;
    if (n >= 0 && saida) {
        r.assign(reinterpret_cast<const char*>(saida), std::size_t(n));
        ok = true;
    }
    xmlFree(saida);
    xmlFreeDoc(doc);
    return r;
}

void arvore(const std::uint8_t* dados, std::size_t tamanho)
{
    const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
    ArvoreXml a;
    std::string erro;
    if (!a.Analisar(texto, erro))
        return;
    std::string canonico;
    a.Canonico(-1, canonico);
    bool ok = false;
    const std::string referencia = c14nLibXml2(texto, ok);
    if (ok && referencia != canonico) {
        if (qEnvironmentVariableIsSet("DFE_FUZZ_DEBUG"))
            fprintf(stderr, "libxml2:\n%s\narvore:\n%s\n", referencia.c_str(), canonico.c_str());
        __builtin_trap();
    }

    std::string serializado;
    a.Serializar(serializado);
    ArvoreXml b;
    if (!b.Analisar(serializado, erro))
        __builtin_trap();
    std::string outra;
    b.Canonico(-1, outra);
    if (outra != canonico)
        __builtin_trap();
    // Every element canonicalised as a subset apex, as the signer does.
    for (int i = a.Raiz(); i >= 0 && i < a.Quantidade() && i < a.Raiz() + 64; ++i) {
        std::string parte;
        if (a[i].tipo == ArvoreXml::Tipo::Elemento)
            a.Canonico(i, parte);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    InicializarLibXml2();
    const QByteArray bytes(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
    static const int partes = qEnvironmentVariableIntValue("DFE_FUZZ_PARTES") ?: 7;  // bits: reader, DOM, tree
    if (partes & 1)
        leitor(bytes);
    if (partes & 2)
        dom(bytes);
    if (partes & 4)
        arvore(dados, tamanho);
    return 0;
}

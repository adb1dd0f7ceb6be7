// Base of the tree-based document writers (the event writers of the families): builds
// elements as nodes of a document with the same field rules and alerts as the text writer,
// and the XML-DSig signature element.
#pragma once

#include "fiscal/dfe/viruxmlbase.h"
#include "fiscal/dfe/viruxmldocument.h"

#include <QStringList>
#include <memory>

class TSignature;

class TVIRuXmlWriterOptions {
public:
    virtual ~TVIRuXmlWriterOptions() = default;
    QChar DecimalChar = u'.';
    bool SomenteValidar = false;
    bool RetirarEspacos = true;
    bool RetirarAcentos = true;
    bool IdentarXML = false;       // carried for the derived writers
    bool SuprimirDecimais = false;
    QString FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    QString QuebraLinha = QStringLiteral(";");
};

class TVIRuXmlWriter {
public:
    TVIRuXmlWriter();
    virtual ~TVIRuXmlWriter();

    // Builds the document; true when no alert arose.
    virtual bool GerarXml() = 0;
    virtual QString ObterNomeArquivo() const { return {}; }

    QStringList ListaDeAlertas;
    QString PrefixoPadrao;  // prefix, without colon, of every element CriarElemento makes
    TVIRuXmlDocument& Document() { return *m_documento; }
    TVIRuXmlWriterOptions& Opcoes();

protected:
    virtual std::unique_ptr<TVIRuXmlNode> CriarElemento(const QString& nome, const QString& ns = {},
                                                        const QString& prefixo = {});
    // The element of one field, not attached; nullptr for an optional empty field, for
    // `ocorrencias` below 0 and when only validating.
    virtual std::unique_ptr<TVIRuXmlNode> CriarNoCampo(TVIRuTipoCampo tipo, const QString& id, const QString& tag,
                                                       int min, int max, int ocorrencias, const QVariant& valor,
                                                       const QString& descricao = {}, bool parseTextoXML = true,
                                                       const QString& atributo = {});
    virtual std::unique_ptr<TVIRuXmlWriterOptions> CriarOpcoes() = 0;

    void AdicionarAlerta(const QString& id, const QString& tag, const QString& descricao, const QString& alerta);
    std::unique_ptr<TVIRuXmlNode> CriarNoCNPJCPF(const QString& id1, const QString& id2, const QString& cnpjCpf,
                                                 bool obrigatorio = true, bool preencheZeros = true);
    std::unique_ptr<TVIRuXmlNode> CriarNoAssinatura(const TSignature& assinatura);

private:
    std::unique_ptr<TVIRuXmlDocument> m_documento;
    std::unique_ptr<TVIRuXmlWriterOptions> m_opcoes;
};

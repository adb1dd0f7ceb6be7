// The notes of the NF-e component's current operation: each note owns its model and the
// writer, reader and INI reader and writer bound to it, and keeps the texts made on the way to
// the authority (generated and signed XML, the writer's alerts, schema, signature and rule
// errors).
#pragma once

#include "fiscal/nfe/nfeclasses.h"

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>

class TConfiguracoesNFe;
class TNFeIniReader;
class TNFeIniWriter;
class TNFeR;
class TNFeW;
class TVIRuDFeDANFeReport;
class TVIRuNFe;

class NotaFiscal {
public:
    explicit NotaFiscal(TVIRuNFe& componente);
    ~NotaFiscal();
    NotaFiscal(const NotaFiscal&) = delete;
    NotaFiscal& operator=(const NotaFiscal&) = delete;

    TNFe NFe;
    TNFeW& NFeW() { return *m_w; }
    TNFeR& NFeR() { return *m_r; }
    TNFeIniReader& NFeIniR() { return *m_iniR; }
    TNFeIniWriter& NFeIniW() { return *m_iniW; }

    QString GerarXML();
    // The TXT layout of the note, from the same run of the writer.
    QString GerarTXT();
    // Checks the certificate's CNPJ, signs, reads the signature back and, for an NFC-e, adds
    // the QR code and query address and generates again; saves when configured.
    void Assinar();
    // Against the official schema; raises with the short or the full text by ExibirErroSchema.
    void Validar();
    bool VerificarAssinatura();
    // The authority's rejection rules; every failure, in table order, goes into
    // ErroRegrasdeNegocios. Never raises.
    bool ValidarRegrasdeNegocios();
    bool LerXML(const QString& xml);
    bool LerArqIni(const QString& ini);
    QString GerarNFeIni();
    QString CalcularNomeArquivoCompleto(QString nomeArquivo = {}, QString pathArquivo = {});
    bool GravarXML(const QString& nomeArquivo = {}, const QString& pathArquivo = {});
    // Under the XML's name with the extension ".txt".
    bool GravarTXT(const QString& nomeArquivo = {}, const QString& pathArquivo = {});
    // The note's XML as bytes, generated first when there is none.
    QByteArray GravarStream();
    // The XML (and, when asked and a printout is linked, the PDF) to the component's mail.
    void EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem = {},
                     bool enviaPDF = true, const QStringList& sCC = {}, const QStringList& anexos = {},
                     const QStringList& sReplyTo = {});
    void Imprimir();
    void ImprimirPDF();
    // Empties the destination first.
    void ImprimirPDF(QIODevice& destino);

    QString NumID() const;
    int cStat() const { return NFe.procNFe.cStat; }
    QString Msg() const { return NFe.procNFe.xMotivo; }
    bool Confirmada() const;
    bool Processada() const;
    bool Cancelada() const;

    QString XMLOriginal() const { return m_xmlOriginal; }
    // Normalised to UTF-8; the signed text follows it when it carries a signature.
    void setXMLOriginal(const QString& valor);
    // Signs first when there is no signed text yet.
    QString XMLAssinado();

    QString Alertas;
    QString ErroValidacao;
    QString ErroValidacaoCompleto;
    QString ErroRegrasdeNegocios;
    QString NomeArq;

private:
    void gerar(bool txt);
    // The NFe element with its namespace; raises "NFe não encontrada no XML" when absent.
    QString elementoNFe(const QString& texto) const;

    TVIRuNFe& m_componente;
    std::unique_ptr<TNFeW> m_w;
    std::unique_ptr<TNFeR> m_r;
    std::unique_ptr<TNFeIniReader> m_iniR;
    std::unique_ptr<TNFeIniWriter> m_iniW;
    QString m_xmlOriginal;
    QString m_xmlAssinado;
};

class TNotasFiscais {
public:
    explicit TNotasFiscais(TVIRuNFe& componente);
    ~TNotasFiscais();

    NotaFiscal& Add();
    NotaFiscal& Items(int i);
    NotaFiscal& operator[](int i) { return Items(i); }
    int Count() const { return int(m_notas.size()); }
    void Clear();

    void GerarNFe();
    void Assinar();
    // Stops at the first note that raises.
    void Validar();
    bool VerificarAssinatura(QString& erros);
    // Each note's rule text once, even when two notes give the same text.
    bool ValidarRegrasdeNegocios(QString& erros);
    // Adds one note per document of the text (nfeProc, procNFe or bare NFe, one after another).
    bool LoadFromString(QString xml, bool gerarNFe = false);
    bool LoadFromFile(const QString& caminhoArquivo, bool gerarNFe = false);
    bool LoadFromStream(QIODevice& origem, bool gerarNFe = false);
    bool LoadFromIni(const QString& ini);
    QString GerarIni();
    // An empty path gives every note its own name and folder.
    bool GravarXML(const QString& pathNomeArquivo = {});
    // Every note's TXT after the line "NOTA FISCAL|" + count; false when none gave any.
    bool GravarTXT(const QString& pathNomeArquivo = {});

    // The linked printout prints every note of the component.
    void Imprimir();
    void ImprimirCancelado();
    void ImprimirResumido();
    void ImprimirPDF();
    void ImprimirPDF(QIODevice& destino);
    void ImprimirResumidoPDF();
    void ImprimirResumidoPDF(QIODevice& destino);

private:
    TVIRuDFeDANFeReport& danfe();
    TVIRuNFe& m_componente;
    std::deque<std::unique_ptr<NotaFiscal>> m_notas;
};

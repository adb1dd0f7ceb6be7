// What the boleto component needs of a slip printing component and of a mail client. The
// printing flavours on the report engine derive from TVIRuBoletoFCClass.
#pragma once

#include <QString>
#include <QStringList>

class QIODevice;
class TVIRuBoleto;

enum class TVIRuBolLayOut {
    lPadrao, lCarne, lFatura, lPadraoEntrega, lReciboTopo, lPadraoEntrega2, lFaturaDetal,
    lTermica80mm, lPadraoPIX, lPrestaServicos, lCarneA5
};

class TVIRuBoletoFCClass {
public:
    virtual ~TVIRuBoletoFCClass() = default;

    TVIRuBolLayOut LayOut = TVIRuBolLayOut::lPadrao;
    int IndiceImprimirIndividual = -1;   // -1 prints every slip
    QString NomeArquivo;
    TVIRuBoleto* VIRuBoleto = nullptr;   // set by the component when linked

    virtual void Imprimir() = 0;
    virtual void Imprimir(QIODevice& stream) = 0;
    virtual QString GerarPDF() = 0;
    virtual void GerarPDF(QIODevice& stream) = 0;
    virtual QString GerarPDF(int indice) = 0;
    virtual void GerarPDF(int indice, QIODevice& stream) = 0;
    virtual void GerarHTML() = 0;
    virtual void GerarJPG() = 0;
    // The file name of the PDF of one slip.
    virtual QString NomeArquivoPDFIndividual(const QString& nomeArquivo, int indice) const = 0;
};

// The mail client the component sends slips with.
class TVIRuMail {
public:
    virtual ~TVIRuMail() = default;
    virtual void Clear() = 0;
    virtual void AddAddress(const QString& address) = 0;
    virtual void AddCC(const QString& address) = 0;
    virtual void SetSubject(const QString& subject) = 0;
    virtual bool IsHTML() const = 0;
    virtual void SetBody(const QStringList& lines) = 0;
    virtual void SetAltBody(const QString& text) = 0;
    virtual void ClearAttachments() = 0;
    virtual void AddAttachment(const QString& fileName, const QString& description, bool inlineDisposition) = 0;
    virtual void Send() = 0;
};

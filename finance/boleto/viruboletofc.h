// The slip printing component and the mail client the boleto component uses. The base keeps
// the print settings and the frame of every output (paper or preview, PDF to a file or a
// stream, HTML, JPEG); a flavour on the report engine draws the slips by overriding Imprimir.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;
class TVIRuBoleto;
class TVIRuTitulo;

enum class TVIRuBolLayOut {
    lPadrao, lCarne, lFatura, lPadraoEntrega, lReciboTopo, lPadraoEntrega2, lFaturaDetal,
    lTermica80mm, lPadraoPIX, lPrestaServicos, lCarneA5
};

enum class TVIRuBoletoFCFiltro { fiNenhum, fiPDF, fiHTML, fiJPG };

// Supplies the bank logo instead of the logo file.
using TVIRuBoletoFCOnObterLogo = std::function<void(QImage& pictureLogo, int numeroBanco)>;

class TVIRuBoletoFCClass {
public:
    TVIRuBoletoFCClass() = default;
    virtual ~TVIRuBoletoFCClass();
    TVIRuBoletoFCClass(const TVIRuBoletoFCClass&) = delete;
    TVIRuBoletoFCClass& operator=(const TVIRuBoletoFCClass&) = delete;

    TVIRuBoletoFCOnObterLogo OnObterLogo;
    TVIRuBolLayOut LayOut = TVIRuBolLayOut::lPadrao;
    bool MostrarPreview = true;
    bool MostrarSetup = true;
    bool MostrarProgresso = true;
    TVIRuBoletoFCFiltro Filtro = TVIRuBoletoFCFiltro::fiNenhum;
    QString SoftwareHouse;
    QString PrinterName;
    bool CalcularNomeArquivoPDFIndividual = true;
    QString PdfSenha;
    bool AlterarEscalaPadrao = false;
    int NovaEscala = 96;
    double MargemInferior = 0, MargemSuperior = 0, MargemEsquerda = 0, MargemDireita = 0;   // mm
    int IndiceImprimirIndividual = -1;   // -1 prints every slip

    // Linking sets the component's printing component to this one; the previous link goes.
    TVIRuBoleto* VIRuBoleto() const { return m_boleto; }
    void setVIRuBoleto(TVIRuBoleto* boleto);
    void Notification(TVIRuBoleto* removido);   // the linked component is going away

    int NumCopias() const { return m_numCopias; }
    void setNumCopias(int value) { m_numCopias = value < 0 ? 0 : value; }
    // Never empty in use: "boleto" in the executable's folder when nothing else was given.
    QString NomeArquivo() const;
    void setNomeArquivo(const QString& value);
    QString DirLogo() const;
    void setDirLogo(const QString& value);
    QString TituloPreview() const { return m_tituloPreview; }
    void setTituloPreview(const QString& value) { m_tituloPreview = value; }
    QString ArquivoLogo() const;

    void CarregaLogo(QImage& pictureLogo, int numeroBanco) const;
    QString TituloRelatorio() const;
    QString AceiteTitulo(const TVIRuTitulo& titulo) const;
    QString NomeArquivoPDFIndividual(const QString& nomeArquivo, int indice) const;

    // The flavour draws; these base versions make the checks every flavour starts with.
    virtual void Imprimir();
    virtual void Imprimir(QIODevice* stream);
    QString GerarPDF();
    QString GerarPDF(int indice);
    void GerarPDF(QIODevice* stream);
    void GerarPDF(int indice, QIODevice* stream);
    void GerarHTML();
    void GerarJPG();

protected:
    // The folder outputs and logos default to.
    static QString pastaExecutavel();
    // The name without its last extension ("x/boleto.pdf" gives "x/boleto").
    static QString semExtensao(const QString& nome);

private:
    void gerarArquivo(TVIRuBoletoFCFiltro filtro, const QString& extensao);

    TVIRuBoleto* m_boleto = nullptr;
    int m_numCopias = 1;
    QString m_nomeArquivo;
    mutable QString m_nomeArquivoCompleto;
    mutable QString m_dirLogo;
    QString m_tituloPreview;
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

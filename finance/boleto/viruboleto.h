// The bank-slip component: a bank, a beneficiary and a list of slips, and the jobs the boleto
// form asks of it: write a CNAB remittance, read a return file, send slips through the bank's
// API, print or mail them, read and write its INI document. It knows no bank format itself;
// every record is the business of the bank selector and its bank class.
#pragma once

#include "core/currency.h"
#include "finance/boleto/configuracoes.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/virutitulo.h"
#include "finance/boleto/virutypes.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QIODevice;
class TVIRuBoletoFCClass;
class TVIRuMail;

struct TVIRuOcorrenciaRemessa {
    TVIRuTipoOcorrencia Tipo;
    QString Descricao;
};
using TVIRuOcorrenciaRetorno = TVIRuOcorrenciaRemessa;

// The bank-API dispatcher of the web-service clients, created for one send.
class TVIRuBoletoDespachante {
public:
    virtual ~TVIRuBoletoDespachante() = default;
    virtual bool Enviar() = 0;
    // The bank's answer to the failed request, when it gave one (code and message).
    virtual std::optional<std::pair<int, QString>> RetornoBanco() const { return std::nullopt; }
};

class TVIRuBoleto {
public:
    TVIRuBoleto();
    ~TVIRuBoleto();
    TVIRuBoleto(const TVIRuBoleto&) = delete;
    TVIRuBoleto& operator=(const TVIRuBoleto&) = delete;

    bool Homologacao = false;
    QString PrefixArqRemessa;
    QString NomeArqRemessa;
    QString DirArqRemessa;
    QString NomeArqRetorno;
    QString DirArqRetorno;
    int NumeroArquivo = 0;
    QDate DataArquivo;
    QDate DataCreditoLanc;
    bool LeCedenteRetorno = false;
    TVIRuLayoutRemessa LayoutRemessa = TVIRuLayoutRemessa::c400;
    bool ImprimirMensagemPadrao = true;
    bool RemoveAcentosArqRemessa = false;
    bool LerNossoNumeroCompleto = false;
    QString KeySoftwareHouse;
    std::function<void(QString& token, QDateTime& validade)> OnAntesAutenticar;
    std::function<void(const QString& token, const QDateTime& validade)> OnDepoisAutenticar;
    // Creates the bank-API dispatcher for a send; without one, sending raises the settings'
    // "Método Enviar não implementado no VIRuBoleto!".
    std::function<std::unique_ptr<TVIRuBoletoDespachante>(TVIRuBoleto&)> CriarDespachante;

    TVIRuBanco& Banco() { return *m_banco; }
    const TVIRuBanco& Banco() const { return *m_banco; }
    TVIRuCedente& Cedente() { return *m_cedente; }
    const TVIRuCedente& Cedente() const { return *m_cedente; }
    TConfiguracoes& Configuracoes() { return m_configuracoes; }
    TListadeBoletos& ListadeBoletos() { return m_titulos; }
    const TListadeBoletos& ListadeBoletos() const { return m_titulos; }
    TListaVIRuBoletoRetornoWS& ListaConsultaRetornoWeb() { return m_consultaRetornoWeb; }

    // Linked components, not owned.
    TVIRuBoletoFCClass* VIRuBoletoFC() const { return m_fc; }
    void setVIRuBoletoFC(TVIRuBoletoFCClass* fc);
    TVIRuMail* MAIL() const { return m_mail; }
    void setMAIL(TVIRuMail* mail) { m_mail = mail; }

    TVIRuTitulo& CriarTituloNaLista();
    // Today's local date. The system is asked once, and again only once local midnight has
    // passed: reading the time zone for every title costs more than building the title.
    QDate Hoje() const;
    TVIRuBoletoRetornoWS& CriarRetornoWebNaLista();
    int TotalListaRetornoWeb() const { return int(m_titulos.size()); }
    TVIRuBoletoRetornoWS& GetListaRetornoWeb(int indice);
    int IndiceDe(const TVIRuTitulo& titulo) const;   // -1 when not in the list

    // Writes the remittance file (created whole, only after all content was produced) and
    // returns its name.
    QString GerarRemessa(int numeroRemessa);
    // Writes the remittance content into the stream and returns the name the file would have.
    QString GerarRemessaStream(int numeroRemessa, QIODevice& stream);
    // The remittance as the bytes of the file: Windows-1252, every line ended by CR LF.
    QByteArray GerarRemessaBytes(int numeroRemessa, QString* nomeArquivo = nullptr);
    // Reads NomeArqRetorno (or the stream) into the slip list, which the file's titles replace.
    // A refusal throws EVIRuBoleto; when no title of the file was read yet the list stays as it was.
    void LerRetorno(QIODevice* stream = nullptr);
    // Reads the lines of a return file already split; the list as with LerRetorno.
    void LerRetornoLinhas(const QStringList& linhas, const QString& caminho = {});

    bool Enviar();
    bool EnviarBoleto() { return Enviar(); }

    void ChecarDadosObrigatorios();
    void EhObrigatorioAgencia();
    void EhObrigatorioAgenciaDV();
    void EhObrigatorioConta();
    void EhObrigatorioContaDV();
    void EhObrigatorioNomeBeneficiario();

    void Imprimir();
    void Imprimir(QIODevice& stream);
    void Imprimir(int indice);
    void Imprimir(int indice, QIODevice& stream);
    QString GerarPDF();
    void GerarPDF(QIODevice& stream);
    QString GerarPDF(int indice);
    void GerarPDF(int indice, QIODevice& stream);
    void GerarHTML();
    void GerarJPG();
    void EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList* sMensagem,
                     bool enviaPDF, const QStringList* sCC = nullptr, const QStringList* anexos = nullptr,
                     const QStringList* aReplyTo = nullptr);

    void AdicionarMensagensPadroes(TVIRuTitulo& titulo, QStringList& linhas);
    std::vector<TVIRuOcorrenciaRemessa> GetOcorrenciasRemessa() const;
    std::vector<TVIRuOcorrenciaRetorno> GetOcorrenciasRetorno() const;
    static QDate CalcularVencimentoBoletoFatorParaData(quint32 fatorVencimento, bool reset22Fev2025);
    static TVIRuTipoCobranca GetTipoCobranca(int numeroBanco, const QString& carteira = {});

    // INI document of settings and slips.
    bool LerArqIni(const QString& iniBoletos);
    bool LerConfiguracao(const QString& iniBoletos) { return LerArqIni(iniBoletos); }
    QString GravarArqIni(const QString& dirIniRetorno, const QString& nomeArquivo, bool somenteConfig = false);
    bool GravarConfiguracao(const QString& dirIniRetorno, const QString& nomeArquivo);

private:
    void exigirFC(bool exigirBanco);
    QStringList linhasRemessa(int numeroRemessa, QString& nomeArquivo);
    void lerRetornoLinhas(const QStringList& linhas, const QString& caminho);

    std::unique_ptr<TVIRuBanco> m_banco;
    std::unique_ptr<TVIRuCedente> m_cedente;
    TConfiguracoes m_configuracoes;
    TVIRuTitulosArena m_arena;         // outlives the titles: declared before them
    TListadeBoletos m_titulos;
    TListaVIRuBoletoRetornoWS m_consultaRetornoWeb;
    TVIRuBoletoFCClass* m_fc = nullptr;
    TVIRuMail* m_mail = nullptr;
    mutable QDate m_hoje;
    mutable qint64 m_hojeDesdeMs = 0;  // UTC milliseconds of the local midnights around m_hoje
    mutable qint64 m_hojeAteMs = 0;
};

// One bank slip (title) with its payer, occurrence and settlement data, as the component owns
// it. The setters apply the chosen bank's rules, so choose the bank and fill the beneficiary's
// Convenio and ResponEmissao before filling titles. Rates and percentages are exact decimals.
#pragma once

#include "core/currency.h"
#include "finance/boleto/viruboletoretornows.h"
#include "finance/boleto/virutypes.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TVIRuBoleto;
class TVIRuTitulo;

struct TVIRuSacadoAvalista {
    TVIRuPessoa Pessoa = TVIRuPessoa::pFisica;
    QString NomeAvalista, CNPJCPF, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP, Email,
        Fone, InscricaoNr;
};

struct TVIRuSacado {
    TVIRuPessoa Pessoa = TVIRuPessoa::pFisica;
    TVIRuSacadoAvalista SacadoAvalista;
    QString NomeSacado, CNPJCPF, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP, Email,
        Fone, Mensagem;

    const QString& Avalista() const { return SacadoAvalista.NomeAvalista; }
    void setAvalista(const QString& value) { SacadoAvalista.NomeAvalista = value; }
};

struct TVIRuTituloLiquidacao {
    int Banco = 0;
    QString Agencia, Origem, FormaPagto;
};

struct TVIRuDadosNFe {
    QString ChaveNFe;
    QDate EmissaoNFe;
    QString NumNFe;
    Currency ValorNFe;
};
using TVIRuListadeNFes = std::vector<std::unique_ptr<TVIRuDadosNFe>>;

// The PIX copy-and-paste code printed as a QR code on the slip.
class TVIRuBoletoPIXQRCode {
public:
    QString emv, url, txId;
    // Builds a dynamic PIX BR Code for the location `aUrl` with the title's beneficiary.
    void PIXQRCodeDinamico(const QString& aUrl, const QString& aTxId, const TVIRuTitulo& titulo);
};

// The command sent or the occurrence returned.
class TVIRuOcorrencia {
public:
    explicit TVIRuOcorrencia(const TVIRuBoleto& boleto) : m_boleto(&boleto) {}
    TVIRuTipoOcorrencia Tipo = TVIRuTipoOcorrencia::toRemessaRegistrar;
    TVIRuComplementoOcorrenciaOutrosDados ComplementoOutrosDados =
        TVIRuComplementoOcorrenciaOutrosDados::TCompDesconto;
    QString CodigoBanco() const;   // the bank's code of Tipo
    QString Descricao() const;     // the bank's text of Tipo

private:
    const TVIRuBoleto* m_boleto;
};

class TVIRuTitulo {
public:
    explicit TVIRuTitulo(TVIRuBoleto& boleto);
    TVIRuTitulo(const TVIRuTitulo&) = delete;
    TVIRuTitulo& operator=(const TVIRuTitulo&) = delete;
    ~TVIRuTitulo();

    TVIRuBoleto& VIRuBoleto() const { return *m_boleto; }

    QString LocalPagamento;
    QDate DataDocumento;
    QString NumeroDocumento;
    QString EspecieDoc = QStringLiteral("DM");
    TVIRuAceiteTitulo Aceite = TVIRuAceiteTitulo::atNao;
    QDate DataProcessamento;
    QString NossoNumeroCorrespondente;
    QString UsoBanco;
    TVIRuCarteiraEnvio CarteiraEnvio;
    TVIRuCodigoDesconto CodigoDesconto = TVIRuCodigoDesconto::cdSemDesconto;
    TVIRuCodigoJuros CodigoMoraJuros = TVIRuCodigoJuros::cjValorDia;
    TVIRuCodigoMulta CodigoMulta = TVIRuCodigoMulta::cmValorFixo;
    TVIRuCodigoNegativacao CodigoNegativacao = TVIRuCodigoNegativacao::cnNenhum;
    QString EspecieMod;
    QStringList Mensagem;
    QStringList Informativo;
    QString Instrucao1, Instrucao2, Instrucao3, Instrucao4, Instrucao5;
    TVIRuSacado Sacado;
    QString CodigoLiquidacao, CodigoLiquidacaoDescricao;
    QStringList Detalhamento;
    bool Verso = false;
    QString ArquivoLogoEmp;
    QString Competencia;
    TVIRuOcorrencia OcorrenciaOriginal;
    TVIRuTipoDesconto TipoDesconto = TVIRuTipoDesconto::tdNaoConcederDesconto;
    TVIRuTipoDesconto TipoDesconto2 = TVIRuTipoDesconto::tdNaoConcederDesconto;
    TVIRuTipoDesconto TipoDesconto3 = TVIRuTipoDesconto::tdNaoConcederDesconto;
    QStringList MotivoRejeicaoComando;
    QStringList DescricaoMotivoRejeicaoComando;
    QDate DataOcorrencia, DataCredito, DataAbatimento, DataDesconto, DataDesconto2, DataDesconto3,
        DataMoraJuros, DataMulta;
    QString OrgaoNegativador;
    QDate DataBaixa, DataLimitePagto;
    QString HoraBaixa;
    Currency ValorDespesaCobranca, ValorAbatimento, ValorDesconto, ValorDesconto2, ValorDesconto3;
    Currency ValorMoraJuros;     // a value or a rate, by CodigoMoraJuros
    Currency ValorIOF, ValorOutrasDespesas, ValorOutrosCreditos, ValorPago, ValorRecebido;
    QString Referencia, Versao, SeuNumero;
    Currency PercentualMulta;    // a percentage, or a value when MultaValorFixo
    bool MultaValorFixo = false;
    Currency ValorDescontoAntDia;
    QString TextoLivre;
    TVIRuTipoImpressao TipoImpressao = TVIRuTipoImpressao::tipNormal;
    TVIRuTituloLiquidacao Liquidacao;
    TVIRuCaracTitulo CaracTitulo;
    TTipo_Pagamento TipoPagamento = TTipo_Pagamento::tpAceita_Qualquer_Valor;
    int QtdePagamentoParcial = 0;
    int QtdeParcelas = 0;
    Currency ValorMinPagamento, ValorMaxPagamento, PercentualMinPagamento, PercentualMaxPagamento;
    TVIRuListadeNFes ListaDadosNFe;

    // Keeps the digits, zero-filled to the bank's size; more digits throw "Tamanho Máximo do
    // Nosso Número é: n". An all-zero number reads as the bank API's number when there is one.
    QString NossoNumero() const;
    void setNossoNumero(const QString& value);
    // A number is zero-filled to the bank's portfolio size; other text stays as given.
    const QString& Carteira() const { return m_carteira; }
    void setCarteira(const QString& value);
    const QDate& Vencimento() const { return m_vencimento; }
    void setVencimento(const QDate& value);           // recomputes protest and negativation dates
    Currency ValorDocumento() const { return m_valorDocumento; }
    void setValorDocumento(Currency value);           // rounded to cents, halves to even
    const QString& CodigoMora() const { return m_codigoMora; }
    void setCodigoMora(const QString& value);         // must be one of the bank's codes
    const QString& CodigoGeracao() const { return m_codigoGeracao; }
    void setCodigoGeracao(const QString& value);
    int Parcela() const { return m_parcela; }
    void setParcela(int value);
    int TotalParcelas() const { return m_totalParcelas; }
    void setTotalParcelas(int value);

    const QDate& DataProtesto() const { return m_protesto.data; }
    void setDataProtesto(const QDate& value);
    int DiasDeProtesto() const { return m_protesto.dias; }
    void setDiasDeProtesto(int value);
    TVIRuTipoDiasIntrucao TipoDiasProtesto() const { return m_protesto.tipo; }
    void setTipoDiasProtesto(TVIRuTipoDiasIntrucao value);
    const QDate& DataNegativacao() const { return m_negativacao.data; }
    void setDataNegativacao(const QDate& value);
    int DiasDeNegativacao() const { return m_negativacao.dias; }
    void setDiasDeNegativacao(int value);
    TVIRuTipoDiasIntrucao TipoDiasNegativacao() const { return m_negativacao.tipo; }
    void setTipoDiasNegativacao(TVIRuTipoDiasIntrucao value);

    const QString& LinhaDigitada() const { return m_linhaDigitada; }

    TVIRuBoletoPIXQRCode& QrCode();
    void setQrCode(std::unique_ptr<TVIRuBoletoPIXQRCode> value);
    // Created when first asked for: most titles never meet a bank API, and the answer is large.
    TVIRuBoletoRetornoWS& RetornoWeb();
    const TVIRuBoletoRetornoWS& RetornoWeb() const { return const_cast<TVIRuTitulo*>(this)->RetornoWeb(); }
    TVIRuDadosNFe& CriarNFeNaLista();

private:
    struct Instrucao {
        QDate data;
        int dias = 0;
        TVIRuTipoDiasIntrucao tipo = TVIRuTipoDiasIntrucao::diCorridos;
    };
    void recalcula(Instrucao& i) const;
    void setData(Instrucao& i, const QDate& value);
    void setDias(Instrucao& i, int value);
    void setTipo(Instrucao& i, TVIRuTipoDiasIntrucao value);
    int tamanhoNossoNumero(const QString& numero) const;

    TVIRuBoleto* m_boleto;
    mutable QString m_nossoNumero;
    QString m_carteira;
    QDate m_vencimento;
    Currency m_valorDocumento;
    QString m_codigoMora;
    QString m_codigoGeracao = QStringLiteral("2");
    int m_parcela = 0;
    int m_totalParcelas = 0;
    Instrucao m_protesto;
    Instrucao m_negativacao;
    QString m_linhaDigitada;
    std::unique_ptr<TVIRuBoletoPIXQRCode> m_qrCode;
    mutable std::unique_ptr<TVIRuBoletoRetornoWS> m_retornoWeb;
};

// Where a component keeps its titles: slots in blocks of 64, reused once freed and given back
// with the component. Thousands of large titles built and freed one by one through the
// allocator cost more than filling them.
class TVIRuTitulosArena {
public:
    TVIRuTitulosArena() = default;
    TVIRuTitulosArena(const TVIRuTitulosArena&) = delete;
    TVIRuTitulosArena& operator=(const TVIRuTitulosArena&) = delete;
    ~TVIRuTitulosArena();                // every title of it must be gone

    void* Reservar();                    // room for one title; throws std::bad_alloc
    void Devolver(void* slot) noexcept;

private:
    struct Livre {
        Livre* proximo;
    };
    Livre* m_livres = nullptr;
    std::vector<void*> m_blocos;
};

// Frees a title in its component's storage (or on the heap, without one).
struct TVIRuTituloDeleter {
    TVIRuTitulosArena* arena = nullptr;
    void operator()(TVIRuTitulo* titulo) const noexcept;
};

using TListadeBoletos = std::vector<std::unique_ptr<TVIRuTitulo, TVIRuTituloDeleter>>;

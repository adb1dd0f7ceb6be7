// The answer of a bank API for one slip or one query entry, as the web-service readers fill
// it, and the fixed texts with which requests and answers carry six enumerations.
#pragma once

#include "core/currency.h"
#include "finance/boleto/virutypes.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TVIRuBoletoHeader {
public:
    QString Versao, Autenticacao, Usuario_Servico, Usuario;
    TOperacao Operacao = TOperacao::tpInclui;
    int Indice = 0;
    QString Sistema_Origem;
    QString Id_Origem;
    QDateTime Data_Hora;
    QString Id_Processo, CNPJCPF_Beneficiario;

    const QString& Agencia() const { return m_agencia; }
    const QString& ContaCorrente() const { return m_contaCorrente; }
    // An empty value leaves the previous one.
    void setAgencia(const QString& value);
    void setContaCorrente(const QString& value);
    void Assign(const TVIRuBoletoHeader& source);

private:
    QString m_agencia, m_contaCorrente;
};

struct TVIRuBoletoControleNegocial {
    QString OriRetorno, CodRetorno, NSU, Retorno;
};

struct TVIRuBoletoComprovante {
    QString Hora;
    QDate Data;
};

struct TVIRuBoletoIDBoleto {
    QString CodBarras, LinhaDig, NossoNum, URL, IDBoleto, URLPDF;
};

struct TVIRuBoletoSacadoRet {
    TVIRuPessoa Pessoa = TVIRuPessoa::pFisica;
    QString NomeSacado, CNPJCPF, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP, Email, Fone;
};

struct TVIRuBoletoSacadoAvalistaRet {
    TVIRuPessoa Pessoa = TVIRuPessoa::pFisica;
    QString NomeAvalista, CNPJCPF;
};

// The slip as the bank knows it. Rates and percentages are exact decimals (Currency).
class TVIRuBoletoTituloRet {
public:
    QString CodBarras, LinhaDig, URL, Instrucao1, Instrucao2, Instrucao3;
    int Parcela = 0;
    Currency PercentualMulta;
    bool MultaValorFixo = false;
    QString SeuNumero;
    TVIRuTipoDiasIntrucao TipoDiasProtesto = TVIRuTipoDiasIntrucao::diCorridos;
    Currency ValorTarifa;
    QDate Vencimento, DataDocumento;
    QString NumeroDocumento, EspecieDoc;
    TVIRuAceiteTitulo Aceite = TVIRuAceiteTitulo::atSim;
    QDate DataProcessamento;
    QString NossoNumero, UsoBanco, Carteira, EspecieMod;
    Currency ValorDocumento;
    QStringList Mensagem, Informativo, Instrucoes;
    TVIRuBoletoSacadoRet Sacado;
    TVIRuBoletoSacadoAvalistaRet SacadoAvalista;
    QDate DataCredito, DataAbatimento, DataDesconto, DataDesconto2, DataDesconto3, DataMoraJuros,
        DataMulta, DataProtesto;
    int DiasDeProtesto = 0;
    QDate DataBaixa;
    QString HoraBaixa;
    QDate DataLimitePagto;
    Currency ValorDespesaCobranca, ValorAbatimento, valorAbatimentoTituloCobranca, ValorDesconto,
        ValorDesconto2, ValorDesconto3, ValorMoraJuros, ValorMulta, ValorIOF, ValorOutrasDespesas,
        ValorOutrosCreditos, ValorRecebido;
    QString CodigoMora;
    TVIRuCarteiraEnvio CarteiraEnvio = TVIRuCarteiraEnvio::tceCedente;
    TVIRuCodigoNegativacao CodigoNegativacao = TVIRuCodigoNegativacao::cnNenhum;
    TVIRuCodigoDesconto CodigoDesconto = TVIRuCodigoDesconto::cdSemDesconto;
    TVIRuCodigoJuros CodigoMoraJuros = TVIRuCodigoJuros::cjValorDia;
    TVIRuCodigoMulta CodigoMulta = TVIRuCodigoMulta::cmValorFixo;
    Currency ValorPago;
    TVIRuCaracTitulo CaracTitulo = TVIRuCaracTitulo::tcSimples;
    TTipo_Pagamento TipoPagamento = TTipo_Pagamento::tpAceita_Qualquer_Valor;
    int QtdePagamentoParcial = 0, QtdeParcelas = 0;
    Currency ValorMinPagamento, ValorMaxPagamento, PercentualMinPagamento, PercentualMaxPagamento;
    int Modalidade = 0;
    QString CodigoCliente;   // an identifier, kept as its digits
    QDate DataRegistro;
    Currency ValorAtual;
    QString Contrato, CodigoEstadoTituloCobranca, EstadoTituloCobranca;
    QDate DataMovimento;
    QString EMV, UrlPix, TxId;
    QString CodigoOcorrenciaCartorio, CodigoCanalTituloCobranca, NossoNumeroCorrespondente;
    TVIRuResponEmissao ResponsavelPelaEmissao = TVIRuResponEmissao::tbCliEmite;
    int LiquidadoBanco = 0;

    // Every field except ValorTarifa, valorAbatimentoTituloCobranca, CodigoOcorrenciaCartorio and
    // ResponsavelPelaEmissao, which keep this object's values.
    void Assign(const TVIRuBoletoTituloRet& source);
};

struct TVIRuBoletoDadosRet {
    TVIRuBoletoControleNegocial ControleNegocial;
    TVIRuBoletoComprovante Comprovante;
    QString Excecao;
    TVIRuBoletoIDBoleto IDBoleto;
    TVIRuBoletoTituloRet TituloRet;

    void Assign(const TVIRuBoletoDadosRet& source);
};

struct TVIRuBoletoRejeicao {
    QString Campo, Mensagem, Valor, Codigo, Versao, Ocorrencia;
};

class TVIRuBoletoRetornoWS {
public:
    TVIRuBoletoHeader Header;
    QString CodRetorno, OriRetorno, MsgRetorno;
    TVIRuBoletoDadosRet DadosRet;
    std::vector<TVIRuBoletoRejeicao> ListaRejeicao;
    int HTTPResultCode = 0;
    QString JSON, JSONEnvio;
    bool indicadorContinuidade = false;
    int proximoIndice = 0;

    TVIRuBoletoRejeicao& CriarRejeicaoLista();
    // Copies the answer; the source's rejections are appended to the ones this object has, and
    // JSONEnvio is not copied.
    void Assign(const TVIRuBoletoRetornoWS& source);
};

using TListaVIRuBoletoRetornoWS = std::vector<std::unique_ptr<TVIRuBoletoRetornoWS>>;

// Enumeration texts of the bank APIs. A text that matches nothing (case ignored) gives the
// first value with `ok` false; a value without text gives empty text.
TOperacao StrToOperacao(const QString& text, bool* ok = nullptr);
QString OperacaoToStr(TOperacao value);
TVIRuCodigoJuros StrToCodigoJuros(const QString& text, bool* ok = nullptr);
QString CodigoJurosToStr(TVIRuCodigoJuros value);
TVIRuCodigoNegativacao StrToCodigoNegativacao(const QString& text, bool* ok = nullptr);
TTipo_Pagamento StrToTipoPagamento(const QString& text, bool* ok = nullptr);
QString TipoPagamentoToStr(TTipo_Pagamento value);
TVIRuAceiteTitulo StrToAceite(const QString& text, bool* ok = nullptr);
QString AceiteToStr(TVIRuAceiteTitulo value);
QString MetodoHTTPToStr(TMetodoHTTP value);

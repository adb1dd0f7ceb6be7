// The contract every bank layout implements, with the behaviour of a bank that changes
// nothing: slip arithmetic (barcode, digitable line, due-date factor, check digits), the CNAB
// field codes, the frame records of CNAB 400 and 240 remittances, the return readers and the
// remittance file name. A bank sets its identity in its constructor and overrides only what
// its layout does differently; its records are tables of the record engine (cnabrecord.h).
#pragma once

#include "core/currency.h"
#include "finance/boleto/virucalcdigito.h"
#include "finance/boleto/virutypes.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class TVIRuBanco;
class TVIRuBoleto;
class TVIRuCedente;
class TVIRuTitulo;
namespace Cnab { class LineReader; }

// The beneficiary fields a bank may require before it writes or sends anything.
enum class TVIRuCampoObrigatorio { NomeBeneficiario, Conta, ContaDV, Agencia, AgenciaDV };

class TVIRuBancoClass {
public:
    explicit TVIRuBancoClass(TVIRuBanco& owner);
    virtual ~TVIRuBancoClass();
    TVIRuBancoClass(const TVIRuBancoClass&) = delete;
    TVIRuBancoClass& operator=(const TVIRuBancoClass&) = delete;

    // Identity, sizes and codes (set by each bank's constructor).
    int Digito() const { return fpDigito; }
    const QString& Nome() const { return fpNome; }
    int Numero() const { return fpNumero; }
    TVIRuCalcDigito& Modulo() { return fpModulo; }
    int TamanhoAgencia() const { return fpTamanhoAgencia; }
    int TamanhoCarteira() const { return fpTamanhoCarteira; }
    int TamanhoConta() const { return fpTamanhoConta; }
    TVIRuBanco& VIRuBanco() const { return *fpVIRuBanco; }
    int TamanhoMaximoNossoNum() const { return fpTamanhoMaximoNossoNum; }
    void setTamanhoMaximoNossoNum(int value) { fpTamanhoMaximoNossoNum = value; }
    int TamanhoNumeroDocumento() const { return fpTamanhoNumeroDocumento; }
    QStringList& OrientacoesBanco() { return fpOrientacoesBanco; }
    const QString& CodigosMoraAceitos() const { return fpCodigosMoraAceitos; }
    const QString& CodigosGeracaoAceitos() const { return fpCodigosGeracaoAceitos; }
    int NumeroCorrespondente() const { return fpNumeroCorrespondente; }
    int LayoutVersaoArquivo() const { return fpLayoutVersaoArquivo; }
    void setLayoutVersaoArquivo(int value) { fpLayoutVersaoArquivo = value; }
    int LayoutVersaoLote() const { return fpLayoutVersaoLote; }
    void setLayoutVersaoLote(int value) { fpLayoutVersaoLote = value; }
    int CasasDecimaisMoraJuros() const { return fpCasasDecimaisMoraJuros; }
    void setCasasDecimaisMoraJuros(int value) { fpCasasDecimaisMoraJuros = value; }
    const QString& DensidadeGravacao() const { return fpDensidadeGravacao; }
    void setDensidadeGravacao(const QString& value) { fpDensidadeGravacao = value; }
    const QString& CodParametroMovimento() const { return fpCodParametroMovimento; }
    int QtdRegsLote = 0;          // detail records of the 240 batch (the trailer consumes it)
    int QtdRegsCobranca = 0;      // slips counted by a 240 writer
    Currency VlrRegsCobranca;     // their total
    QString LocalPagamento() { return GetLocalPagamento(); }

    // The overridable operations, in the fixed order of the contract.
    virtual QString GetLocalPagamento();
    virtual QString CalcularDigitoCodigoBarras(const QString& codigoBarras43);
    virtual QString CalcularFatorVencimento(const QDate& vencimento);
    virtual QString DefineValorMoraJuros(int width, const TVIRuTitulo& titulo);
    virtual QString DefineDoctoDigitoNossoNumero(const TVIRuTitulo& titulo);
    virtual QString ConverterDigitoFinal();
    virtual QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo);
    virtual void DefineNossoNumeroRemessa(const TVIRuTitulo& titulo, QString& nossoNumero, QString& digito);
    virtual QString MontaInstrucoesCNAB400(const TVIRuTitulo& titulo, int nRegistro);
    virtual QString DefineEspecieDoc(const TVIRuTitulo& titulo);
    virtual QString DefineTipoSacado(const TVIRuTitulo& titulo);
    virtual QString DefineTipoSacadoAvalista(const TVIRuTitulo& titulo);
    virtual QString DefineCarteiraEnvio(const TVIRuTitulo& titulo);
    virtual QString DefineInstrucoesProtesto(const TVIRuTitulo& titulo);
    virtual QString DefineCaracteristicaTitulo(const TVIRuTitulo& titulo);
    virtual QString DefineCodigoProtesto(const TVIRuTitulo& titulo);
    virtual QString DefineTipoDiasProtesto(const TVIRuTitulo& titulo);
    virtual QString DefineAceite(const TVIRuTitulo& titulo);
    virtual QString DefineCodigoMoraJuros(const TVIRuTitulo& titulo);
    virtual QString DefineDataMoraJuros(const TVIRuTitulo& titulo, QStringView formato);
    virtual QString DefineCodigoDesconto(const TVIRuTitulo& titulo);
    virtual QString DefineDataDesconto(const TVIRuTitulo& titulo, QStringView formato);
    virtual QString DefineCodigoMulta(const TVIRuTitulo& titulo);
    virtual QString DefineDataMulta(const TVIRuTitulo& titulo, QStringView formato);
    virtual QString DefineNossoNumeroRetorno(const Cnab::LineReader& linha);
    virtual int DefineTamanhoContaCNAB();
    virtual int DefineTamanhoAgenciaCNAB();
    virtual int DefinePosicaoNossoNumeroRetorno();
    virtual int DefineTamanhoNossoNumeroRetorno();
    virtual int DefinePosicaoCarteiraRetorno();
    virtual QDate DefineDataOcorrenciaRetorno(const Cnab::LineReader& linha);
    virtual QString DefineSeuNumeroRetorno(const Cnab::LineReader& linha);
    virtual QString DefinerCnpjCPFRetorno240(const Cnab::LineReader& linha);
    virtual QString DefineNumeroDocumentoRetorno(const Cnab::LineReader& linha);
    virtual void DefineRejeicaoComplementoRetorno(const Cnab::LineReader& linha, TVIRuTitulo& titulo);
    virtual void DefineCanalLiquidacaoRetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo);
    virtual QString DefineTipoInscricao();
    virtual QString DefineResponsEmissao();
    virtual QString DefineCampoConvenio(int width);
    virtual QString DefineCampoDigitoAgencia();
    virtual QString DefineCampoDigitoConta();
    virtual QString DefineCampoDigitoAgenciaConta();
    virtual QString DefineCamposReservadosHeader240();
    virtual QString DefineCodigoBeneficiarioHeader();
    virtual QString DefineTipoDocumento();
    virtual QString DefineAceiteSN(const TVIRuTitulo& titulo);
    // The beneficiary's required fields, one row each of the base's table (field, message);
    // each raises the field's message when the bank requires it (CampoObrigatorio) and it is empty.
    void EhObrigatorioAgencia() { ExigirCampo(TVIRuCampoObrigatorio::Agencia); }
    void EhObrigatorioAgenciaDV() { ExigirCampo(TVIRuCampoObrigatorio::AgenciaDV); }
    void EhObrigatorioConta() { ExigirCampo(TVIRuCampoObrigatorio::Conta); }
    void EhObrigatorioContaDV() { ExigirCampo(TVIRuCampoObrigatorio::ContaDV); }
    void EhObrigatorioNomeBeneficiario() { ExigirCampo(TVIRuCampoObrigatorio::NomeBeneficiario); }
    void ExigirCampo(TVIRuCampoObrigatorio campo);
    void ExigirCampos();   // every row, in the table's order
    // Whether this bank requires the field; the base requires every one.
    virtual bool CampoObrigatorio(TVIRuCampoObrigatorio campo);
    virtual QString CalcularDigitoVerificador(const TVIRuTitulo& titulo);
    virtual int CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero,
                                             const QString& convenio);
    virtual QString TipoDescontoToString(TVIRuTipoDesconto value);
    virtual QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo);
    virtual TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo);
    virtual QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo);
    virtual QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo);
    virtual QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& motivo);
    virtual QString CompOcorrenciaOutrosDadosToDescricao(TVIRuComplementoOcorrenciaOutrosDados comp);
    virtual QString CompOcorrenciaOutrosDadosToCodigo(TVIRuComplementoOcorrenciaOutrosDados comp);
    virtual TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo);
    virtual QString TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo);
    virtual QString MontarCodigoBarras(const TVIRuTitulo& titulo);
    virtual QString MontarCampoNossoNumero(const TVIRuTitulo& titulo);
    // The title may be absent: the base builds the line from the barcode alone.
    virtual QString MontarLinhaDigitavel(const QString& codigoBarras, const TVIRuTitulo* titulo);
    virtual QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo);
    virtual QString MontarCampoCarteira(const TVIRuTitulo& titulo);
    virtual void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa);
    virtual QString GerarRegistroHeader240(int numeroRemessa);
    virtual void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa);
    virtual QString GerarRegistroTransacao240(TVIRuTitulo& titulo);
    virtual void GerarRegistroTrailler400(QStringList& remessa);
    virtual QString GerarRegistroTrailler240(const QStringList& remessa);
    virtual void LerRetorno400(const QStringList& retorno);
    virtual void LerRetorno240(const QStringList& retorno);
    virtual void LerRetorno400Transacao4(TVIRuTitulo* titulo, const Cnab::LineReader& linha);
    virtual Currency CalcularPadraoJuros(const TVIRuTitulo& titulo);
    virtual Currency CalcularPadraoMulta(const TVIRuTitulo& titulo);
    virtual QString CalcularNomeArquivoRemessa();
    virtual bool ValidarDadosRetorno(const QString& agencia, const QString& contaCedente,
                                     const QString& cnpjcpf = {}, bool validaCodCedente = false);

protected:
    TVIRuBoleto& boleto() const;
    TVIRuCedente& cedente() const;
    TVIRuLayoutRemessa layout() const;
    // The steps of the return readers, for a bank to replace the ones its layout changes.
    //
    // LerRetorno240: LerCabecalhoRetorno240 reads the file header; the slip list is emptied; then
    // every detail record ("3" at 8) between the header and the trailer: a segment "T" creates
    // a title and LerSegmentoTRetorno240 fills it; any other segment goes to
    // LerSegmentoURetorno240 with the title of the last "T" (skipped before the first "T").
    //
    // LerRetorno400: LerCabecalhoRetorno400 reads the header (and, in the base, the first
    // detail); the slip list is emptied; then every line between the header and the trailer:
    // when AbreTituloRetorno400 says so it creates a title that LerDetalheRetorno400 fills; a
    // "4" goes to LerRetorno400Transacao4 with the most recent title; any other line goes to
    // LerComplementoRetorno400 with the most recent title (skipped before the first title).
    //
    // A step refuses a field by throwing EVIRuBoleto (the LineReader does it for a number or date
    // that is not one). A refusal in a header step stops the reading. A refusal in a line drops
    // the title that line was filling, and the reading goes on; at the end the refusals are
    // raised together, one line each, with the good titles left in the list.
    virtual void LerCabecalhoRetorno240(const Cnab::LineReader& header);
    virtual void LerSegmentoTRetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo);
    virtual void LerSegmentoURetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo);
    virtual void LerCabecalhoRetorno400(const QStringList& retorno);
    virtual bool AbreTituloRetorno400(const Cnab::LineReader& linha);
    virtual void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo);
    virtual void LerComplementoRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo);   // none in the base

    // Helpers of those steps.
    // Raises "<NomeArqRetorno>não é um arquivo de retorno do <Nome>" unless the code matches.
    void conferirBancoRetorno(qint64 codigoBanco) const;
    // Checks the bank of a 240 file header and keeps the file's date and number.
    void lerHeaderArquivo240(const Cnab::LineReader& header) const;
    // The dates and amounts a 400 detail keeps at the common positions (occurrence date, due
    // date, value, IOF, rebate, discount, amount received, interest, other credits).
    static void lerDatasValores400(const Cnab::LineReader& linha, TVIRuTitulo& titulo);
    // Whether the last line of a return is its trailer: "9" at 1 (400) or at 8 (240).
    virtual bool EhTrailerRetorno(const Cnab::LineReader& linha, int tamanho) const;
    // The modulo 11 digit as several banks print it: 0 for a remainder of 0, "P" for 1, else
    // 11 less the remainder (of the last calculation in fpModulo).
    QString DigitoFinalComP() const;

    TVIRuBanco* fpVIRuBanco;
    int fpDigito = 0;
    QString fpNome = QStringLiteral("Não definido");
    int fpNumero = 0;
    TVIRuCalcDigito fpModulo;
    int fpTamanhoAgencia = 4;
    int fpTamanhoCarteira = 0;
    int fpTamanhoConta = 10;
    int fpTamanhoMaximoNossoNum = 10;
    int fpTamanhoNumeroDocumento = 15;
    QStringList fpOrientacoesBanco;
    QString fpCodigosMoraAceitos = QStringLiteral("12");
    QString fpCodigosGeracaoAceitos = QStringLiteral("0123456789");
    int fpNumeroCorrespondente = 0;
    int fpLayoutVersaoArquivo = 0;
    int fpLayoutVersaoLote = 0;
    int fpCasasDecimaisMoraJuros = 2;
    int fpModuloMultiplicadorInicial = 0;
    int fpModuloMultiplicadorFinal = 0;
    int fpModuloMultiplicadorAtual = 0;
    QString fpCodParametroMovimento;
    QString fpDensidadeGravacao;
    int fpDigitosSequencialArquivoRemessa = 2;
    QString fpLoteRetorno240;   // the batch header (second line) of the 240 return being read

private:
    // A return needs its header, at least one more line and its trailer; the trailer must be
    // the last line, so a truncated file is refused instead of read short.
    void conferirEstruturaRetorno(const QStringList& retorno, int tamanho) const;
    // The detail loop shared by both readers (see the steps above): `abre` says whether a line
    // creates a title, `ler` reads the line into the current title (null before the first).
    void lerTitulos(const QStringList& retorno, int tamanho,
                    const std::function<bool(const Cnab::LineReader&)>& abre,
                    const std::function<void(const Cnab::LineReader&, TVIRuTitulo*)>& ler);
};

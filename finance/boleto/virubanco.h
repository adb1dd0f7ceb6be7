// The chosen bank of a boleto component: holds one bank class, replaces it when the charge
// type changes, and forwards every bank-dependent operation to it.
#pragma once

#include "finance/boleto/virubancoclass.h"
#include "finance/boleto/virutypes.h"

#include <QString>
#include <QStringList>
#include <memory>

class TVIRuBoleto;

class TVIRuBanco {
public:
    explicit TVIRuBanco(TVIRuBoleto& boleto);
    virtual ~TVIRuBanco();
    TVIRuBanco(const TVIRuBanco&) = delete;
    TVIRuBanco& operator=(const TVIRuBanco&) = delete;

    TVIRuBoleto& VIRuBoleto() const { return *m_boleto; }
    TVIRuBancoClass& BancoClass() const { return *m_bancoClass; }

    TVIRuTipoCobranca TipoCobranca() const { return m_tipoCobranca; }
    // A different value replaces the bank class; a payment place that was the old bank's
    // default is cleared so the new bank's default is taken.
    void setTipoCobranca(TVIRuTipoCobranca value);

    int Numero() const { return m_bancoClass->Numero(); }
    int Digito() const { return m_bancoClass->Digito(); }
    QString Nome() const { return m_bancoClass->Nome(); }
    int TamanhoMaximoNossoNum() const { return m_bancoClass->TamanhoMaximoNossoNum(); }
    void setTamanhoMaximoNossoNum(int value) { m_bancoClass->setTamanhoMaximoNossoNum(value); }
    QStringList OrientacoesBanco() const { return m_bancoClass->OrientacoesBanco(); }
    void setOrientacoesBanco(const QStringList& value) { m_bancoClass->OrientacoesBanco() = value; }
    QString LocalPagamento();
    void setLocalPagamento(const QString& value);
    int NumeroCorrespondente() const { return m_bancoClass->NumeroCorrespondente(); }
    int LayoutVersaoArquivo() const { return m_bancoClass->LayoutVersaoArquivo(); }
    void setLayoutVersaoArquivo(int value) { m_bancoClass->setLayoutVersaoArquivo(value); }
    int LayoutVersaoLote() const { return m_bancoClass->LayoutVersaoLote(); }
    void setLayoutVersaoLote(int value) { m_bancoClass->setLayoutVersaoLote(value); }
    int CasasDecimaisMoraJuros() const { return m_bancoClass->CasasDecimaisMoraJuros(); }
    void setCasasDecimaisMoraJuros(int value) { m_bancoClass->setCasasDecimaisMoraJuros(value); }
    QString DensidadeGravacao() const { return m_bancoClass->DensidadeGravacao(); }
    void setDensidadeGravacao(const QString& value) { m_bancoClass->setDensidadeGravacao(value); }
    QString CIP;
    int TamanhoAgencia() const { return m_bancoClass->TamanhoAgencia(); }
    int TamanhoConta() const { return m_bancoClass->TamanhoConta(); }
    int TamanhoCarteira() const { return m_bancoClass->TamanhoCarteira(); }
    QString CodigosMoraAceitos() const { return m_bancoClass->CodigosMoraAceitos(); }
    QString CodigosGeracaoAceitos() const { return m_bancoClass->CodigosGeracaoAceitos(); }
    int TamanhoNumeroDocumento() const { return m_bancoClass->TamanhoNumeroDocumento(); }

    // Forwarded to the bank class.
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) const { return m_bancoClass->TipoOcorrenciaToDescricao(tipo); }
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) const { return m_bancoClass->CodOcorrenciaToTipo(codigo); }
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) const { return m_bancoClass->TipoOcorrenciaToCod(tipo); }
    virtual QString CompOcorrenciaOutrosDadosToDescricao(TVIRuComplementoOcorrenciaOutrosDados c) const { return m_bancoClass->CompOcorrenciaOutrosDadosToDescricao(c); }
    virtual QString CompOcorrenciaOutrosDadosToCodigo(TVIRuComplementoOcorrenciaOutrosDados c) const { return m_bancoClass->CompOcorrenciaOutrosDadosToCodigo(c); }
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) const { return m_bancoClass->CodMotivoRejeicaoToDescricao(tipo, motivo); }
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) const { return m_bancoClass->CodOcorrenciaToTipoRemessa(codigo); }
    QString TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo) const { return m_bancoClass->TipoOcorrenciaToCodRemessa(tipo); }
    QString CalcularDigitoVerificador(const TVIRuTitulo& t) const { return m_bancoClass->CalcularDigitoVerificador(t); }
    int CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero, const QString& convenio) const
    {
        return m_bancoClass->CalcularTamMaximoNossoNumero(carteira, nossoNumero, convenio);
    }
    QString MontarCampoCarteira(const TVIRuTitulo& t) const { return m_bancoClass->MontarCampoCarteira(t); }
    QString MontarCampoNossoNumero(const TVIRuTitulo& t) const { return m_bancoClass->MontarCampoNossoNumero(t); }
    QString MontarCodigoBarras(const TVIRuTitulo& t) const { return m_bancoClass->MontarCodigoBarras(t); }
    QString MontarLinhaDigitavel(const QString& codigoBarras, const TVIRuTitulo* t) const { return m_bancoClass->MontarLinhaDigitavel(codigoBarras, t); }
    QString MontarCampoCodigoCedente(const TVIRuTitulo& t) const { return m_bancoClass->MontarCampoCodigoCedente(t); }
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) const { m_bancoClass->GerarRegistroHeader400(numeroRemessa, remessa); }
    QString GerarRegistroHeader240(int numeroRemessa) const { return m_bancoClass->GerarRegistroHeader240(numeroRemessa); }
    void GerarRegistroTransacao400(TVIRuTitulo& t, QStringList& remessa) const { m_bancoClass->GerarRegistroTransacao400(t, remessa); }
    QString GerarRegistroTransacao240(TVIRuTitulo& t) const { return m_bancoClass->GerarRegistroTransacao240(t); }
    void GerarRegistroTrailler400(QStringList& remessa) const { m_bancoClass->GerarRegistroTrailler400(remessa); }
    QString GerarRegistroTrailler240(const QStringList& remessa) const { return m_bancoClass->GerarRegistroTrailler240(remessa); }
    void LerRetorno400(const QStringList& retorno) const { m_bancoClass->LerRetorno400(retorno); }
    void LerRetorno240(const QStringList& retorno) const { m_bancoClass->LerRetorno240(retorno); }
    QString CalcularNomeArquivoRemessa() const { return m_bancoClass->CalcularNomeArquivoRemessa(); }
    bool ValidarDadosRetorno(const QString& agencia, const QString& conta, const QString& cnpjcpf = {},
                             bool validaCodCedente = false) const
    {
        return m_bancoClass->ValidarDadosRetorno(agencia, conta, cnpjcpf, validaCodCedente);
    }
    // The barcode's digitable line reduced to its digits (47 for a 44-digit barcode).
    QString ConverterCodigoBarrasITF25ParaLinhaDigitavel(const QString& codigoBarras) const;

private:
    TVIRuBoleto* m_boleto;
    TVIRuTipoCobranca m_tipoCobranca = TVIRuTipoCobranca::cobNenhum;
    std::unique_ptr<TVIRuBancoClass> m_bancoClass;
    QString m_localPagamento;
};

// The bank class a charge type creates (the base class for types without a bank class yet).
std::unique_ptr<TVIRuBancoClass> CriarBancoClass(TVIRuTipoCobranca tipo, TVIRuBanco& owner);

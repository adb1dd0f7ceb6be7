// The beneficiary of the slips (the company), one per boleto component.
#pragma once

#include "finance/boleto/virutypes.h"

#include <QString>

class TVIRuBoleto;

// Credentials of the bank API; ClientSecret and KeyUser are secrets (never written to INI).
struct TVIRuCedenteWS {
    QString ClientID, ClientSecret, KeyUser, Scope;
    bool IndicadorPix = false;
    bool IndicadorEmail = false;
    bool IndicadorSMS = false;
};

struct TVIRuBoletoChavePIX {
    TVIRuPIXTipoChave TipoChavePIX = TVIRuPIXTipoChave::tchNenhuma;
    QString Chave;
};

class TVIRuCedente {
public:
    explicit TVIRuCedente(TVIRuBoleto& boleto) : m_boleto(&boleto) {}
    TVIRuBoleto& VIRuBoleto() const { return *m_boleto; }

    QString Nome, FantasiaCedente, CodigoCedente, CodigoTransmissao;
    QString AgenciaDigito, ContaDigito, Modalidade;
    QString Convenio;            // also decides the slip-number size of some banks
    TVIRuTipoCarteira TipoCarteira = TVIRuTipoCarteira::tctSimples;
    TVIRuResponEmissao ResponEmissao = TVIRuResponEmissao::tbCliEmite;
    TVIRuCaracTitulo CaracTitulo = TVIRuCaracTitulo::tcSimples;
    QString Logradouro, NumeroRes, Complemento, Bairro, Cidade, UF, CEP, Telefone;
    QString CodigoFlash, DigitoVerificadorAgenciaConta;
    TVIRuCedenteWS CedenteWS;
    TVIRuIdentDistribuicao IdentDistribuicao = TVIRuIdentDistribuicao::tbClienteDistribui;
    QString Operacao;
    TVIRuBoletoChavePIX PIX;
    TVIRuIntegradoraBoleto IntegradoraBoleto = TVIRuIntegradoraBoleto::tibNenhum;
    int TipoDocumento = 1;       // document-kind code, 1 or 2

    // A number is zero-filled to the bank's agency and account sizes; other text stays as given.
    // A number with more significant digits than the size throws EVIRuBoleto and keeps the old value.
    const QString& Agencia() const { return m_agencia; }
    void setAgencia(const QString& value);
    const QString& Conta() const { return m_conta; }
    void setConta(const QString& value);
    // Throws EVIRuBoleto when the stored agency or account no longer fits the bank (the bank was
    // changed after they were set); the stored values are never cut.
    void ConferirTamanhos() const;

    // Stored punctuated after its check digits passed; an invalid number throws and keeps the
    // old value. Eleven digits are always a CPF.
    const QString& CNPJCPF() const { return m_cnpjcpf; }
    void setCNPJCPF(const QString& value);
    // pFisica or pJuridica.
    TVIRuPessoa TipoInscricao() const { return m_tipoInscricao; }
    void setTipoInscricao(TVIRuPessoa value) { m_tipoInscricao = value; }

private:
    TVIRuBoleto* m_boleto;
    QString m_agencia;
    QString m_conta;
    QString m_cnpjcpf;
    TVIRuPessoa m_tipoInscricao = TVIRuPessoa::pJuridica;
};

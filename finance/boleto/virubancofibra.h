// Banco Fibra (bank 224): carteiras known by letter and code, the modulo 10 slip digit, the CNAB
// 400 remittance (detail, NF-e records three to a line, guarantor record) and return.
#pragma once

#include "finance/boleto/virubancoclass.h"

struct TVIRuDadosNFe;

class TVIRuBancoFibra : public TVIRuBancoClass {
public:
    explicit TVIRuBancoFibra(TVIRuBanco& owner);

    QString GetLocalPagamento() override;
    // The inherited modulo 11 digit gives "P" for remainder 1.
    QString ConverterDigitoFinal() override;
    // Agency, carteira code, operation (7), nosso número (10) and the slip digit.
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString DefineEspecieDoc(const TVIRuTitulo& titulo) override;
    int DefinePosicaoNossoNumeroRetorno() override;
    bool CampoObrigatorio(TVIRuCampoObrigatorio campo) override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    // The inverse of CodOcorrenciaToTipo, so each return type has its bank code and text.
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    QString TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    // The detail, its NF-e records and the guarantor record, appended together.
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;

    // The slip digit: modulo 10 over agency (4), carteira code (3) and nosso número (10).
    QString DigitoNossoNumero(const TVIRuTitulo& titulo);
    // "110" for carteira D, "121" for 6, else the carteira.
    static QString CodigoCarteira(const QString& carteira);
    // "D" for 110, "6" for 121, else the carteira.
    static QString LetraCarteira(const QString& carteira);
    static QStringList ProblemasDeLayout();
    // One NF-e record: up to three invoices (null slots are empty), numbered `sequencia`.
    // Banco Industrial do Brasil writes the same record.
    static QString RegistroNFe400(const TVIRuDadosNFe* const (&nfes)[3], int sequencia);

protected:
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;

private:
    QString m_nomeCedenteRetorno;
};

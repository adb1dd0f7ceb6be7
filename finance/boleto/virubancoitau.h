// Banco Itaú (bank 341): the nosso número check digit (modulo 10 over carteira and number, with
// agency and account for most carteiras), the barcode's free field, CNAB 400 remittance ("1"
// with its "2", "3", "5" companions, or "61"/"62" for a few carteiras) and return, CNAB 240
// segments P, Q, R read back by the base reader, and the bank's occurrence and command tables.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBancoItau : public TVIRuBancoClass {
public:
    explicit TVIRuBancoItau(TVIRuBanco& owner);

    // The title being written: its command code, and its protest or negativação date and days.
    QString TipoOcorrenciaRemessa = QStringLiteral("01");
    QDate DataProtestoNegativacao;
    QString DiasProtestoNegativacao;

    QString DefineDoctoDigitoNossoNumero(const TVIRuTitulo& titulo) override;
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString CalcularDigitoVerificador(const TVIRuTitulo& titulo) override;   // modulo 10 of the string above
    QString MontaInstrucoesCNAB400(const TVIRuTitulo& titulo, int nRegistro) override;
    QString DefineEspecieDoc(const TVIRuTitulo& titulo) override;
    QString DefineTipoSacado(const TVIRuTitulo& titulo) override;
    QString DefineInstrucoesProtesto(const TVIRuTitulo& titulo) override;
    int DefinePosicaoNossoNumeroRetorno() override;
    int DefinePosicaoCarteiraRetorno() override;
    QString DefineCampoConvenio(int width) override;
    QString DefineCampoDigitoAgencia() override;
    QString DefineCampoDigitoConta() override;
    QString DefineCampoDigitoAgenciaConta() override;
    QString DefineCamposReservadosHeader240() override;
    bool CampoObrigatorio(TVIRuCampoObrigatorio campo) override;   // the agency digit is not
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    // The motive's text in the occurrence's group, else "NN - Outros Motivos".
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    QString TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroTransacao240(TVIRuTitulo& titulo) override;

    // The text of a settlement channel code ("BL", "B1"...); empty when unknown.
    static QString CodigoLiquidacao_Descricao(const QString& codigo);
    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();

protected:
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    bool AbreTituloRetorno400(const Cnab::LineReader& linha) override;   // "1"
    void LerComplementoRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;   // "3": PIX code
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    void DefineRejeicaoComplementoRetorno(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;

    // Refuses a 400 return whose header (bank at 77-79) is not this bank's.
    virtual void conferirBancoRetorno400(const Cnab::LineReader& header);
    // The inscription code of the 400 detail: the guarantor's ("3" CPF, "4" CNPJ) when there
    // is one, else the beneficiary's.
    QString DefineCodigoInscricao400(const TVIRuTitulo& titulo);
    // Puts the protest instruction in an empty first instruction; a given one is kept.
    void instrucaoProtesto(TVIRuTitulo& titulo);
    // Sets DataProtestoNegativacao and DiasProtestoNegativacao for the title.
    void DefineProtestoNegativacao(const TVIRuTitulo& titulo);
    // The protest term the writers print: the days when the date falls after the due date.
    QString prazoProtesto(const TVIRuTitulo& titulo) const;
};

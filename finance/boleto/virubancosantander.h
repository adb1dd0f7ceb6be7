// Banco Santander (bank 033): nosso número with a modulo 11 digit (over seven digits in CNAB 400,
// twelve in CNAB 240), the barcode's free field built from the beneficiary code and modality,
// CNAB 400 remittance ("1" detail, "2" messages, "8" PIX) and return, CNAB 240 remittance
// (segments P, Q, R, Y-03, S) and return, and the bank's code tables.
#pragma once

#include "finance/boleto/codetable.h"
#include "finance/boleto/virubancoclass.h"

#include <array>

class TVIRuBancoSantander : public TVIRuBancoClass {
public:
    explicit TVIRuBancoSantander(TVIRuBanco& owner);

    QString DefineDoctoDigitoNossoNumero(const TVIRuTitulo& titulo) override;
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString DefineEspecieDoc(const TVIRuTitulo& titulo) override;
    QString DefineTipoSacado(const TVIRuTitulo& titulo) override;
    // Protest days (400) or protest code, days and write-off code (240); see the .cpp.
    QString DefineInstrucoesProtesto(const TVIRuTitulo& titulo) override;
    QString DefineCaracteristicaTitulo(const TVIRuTitulo& titulo) override;
    QString DefineTipoDiasProtesto(const TVIRuTitulo& titulo) override;
    QString DefineNossoNumeroRetorno(const Cnab::LineReader& linha) override;
    int DefinePosicaoNossoNumeroRetorno() override;
    QString TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo) override;
    using TVIRuBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo) override;
    TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
    QString TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TVIRuTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;

    // The document kind of a CNAB 400 return code ("01" "DM"...); empty when unknown.
    static QString CodEspecieDocToTipo(const QString& codigo);
    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();

protected:
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    bool AbreTituloRetorno400(const Cnab::LineReader& linha) override;   // "1"
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    void LerCabecalhoRetorno240(const Cnab::LineReader& header) override;
    void LerSegmentoTRetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    void LerSegmentoURetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;   // "U", "Y" 03

    // Header bank numbers a return may carry: 033, and 353 of the former Banco Santander Brasil.
    virtual void conferirBancoRetorno400(const Cnab::LineReader& header);
    // The carteira code of the 400 detail (position 108) for the title's carteira.
    int CarteiraCodigo400(const TVIRuTitulo& titulo);
    // Sets the printed carteira from its short code (Santander: "4" -> "102", "5" -> "101",
    // "6" -> "201").
    using Carteiras = std::array<Cnab::Code<int, const char*>, 3>;
    static constexpr Carteiras kCarteirasImpressas{{{4, "102"}, {5, "101"}, {6, "201"}}};
    static void NormalizarCarteira(const TVIRuTitulo& titulo, const Carteiras& carteiras);
    // Whether the printed nosso número and the barcode go without the check digit.
    virtual bool NossoNumeroSemDigito();

    Currency FvTotalTitulos;   // of the 400 details since the last header
    int fpSegmentos240 = 0;    // segments of the 240 batch, from its header to its trailer
};

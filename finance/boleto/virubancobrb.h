// BRB (bank 070): the barcode's free field is the 25-digit ASBACE key (agency, account,
// modality, a six-digit number and the bank number, closed by a modulo 10 and a modulo 11
// digit); the same key gives the printed nosso número.
#pragma once

#include "finance/boleto/virubancoclass.h"

class TVIRuBancoBRB : public TVIRuBancoClass {
public:
    explicit TVIRuBancoBRB(TVIRuBanco& owner);

    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TVIRuTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TVIRuTitulo& titulo) override;

    TVIRuTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;

    QString MontarChaveASBACE(const TVIRuTitulo& titulo);
    // The two check digits of the key's first 23 digits.
    static QString CalculaDigitosChaveASBACE(const QString& digitos23);

    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();

protected:
    void LerCabecalhoRetorno400(const QStringList& retorno) override;
    void LerDetalheRetorno400(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
};

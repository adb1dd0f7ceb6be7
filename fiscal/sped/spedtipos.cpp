#include "fiscal/sped/spedtipos.h"

#include <initializer_list>

EVIRuSPEDException::EVIRuSPEDException(const QString& message)
    : UserError(message)
{
}

namespace {

QString pick(int v, std::initializer_list<const char*> codes)
{
    if (v < 0 || v >= int(codes.size()))
        return QString();
    return QString::fromLatin1(codes.begin()[v]);
}

}  // namespace

QString CodigoVersaoLeiaute(int v)
{
    if (v < vlVersao100 || v > vlVersao118)
        return QString();
    return QStringLiteral("%1").arg(v + 1, 3, 10, QLatin1Char('0'));
}

QString CodigoIndOper(int v) { return pick(v, {"0", "1"}); }
QString CodigoIndEmit(int v) { return pick(v, {"0", "1"}); }
QString CodigoSituacao(int v) { return pick(v, {"00", "01", "02", "03", "04", "05", "06", "07", "08"}); }

QString CodigoGrupoTensao(int v)
{
    if (v <= gtNenhum || v > gtB4b)
        return QString();
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

QString CodigoPerfil(int v) { return pick(v, {"A", "B", "C", "D", ""}); }
QString CodigoMovimentoBens(int v) { return pick(v, {"SI", "IM", "IA", "CI", "MC", "BA", "AT", "PE", "OT"}); }

QString CodigoMotivoRessarcimento(int v)
{
    if ((v >= 1 && v <= 6) || v == 9)
        return QString::number(v);
    return QString();
}

QString CodigoIndicadorDeducao(int v) { return pick(v, {"0", "1", "2", "9"}); }
QString CodigoIndicadorProcesso(int v) { return pick(v, {"0", "1", "2", "9"}); }
QString CodigoIndicadorObrigacao(int v) { return pick(v, {"0", "1", "2"}); }
int CodigoTipoLigacao(int v) { return v >= tlNenhum && v <= tlTrifasico ? v : 0; }

QString CodigoFinalidadeDocEletronico(int v)
{
    if (v < fedcNaoDefinida || v > fedcNormalComAjuste)
        throw EVIRuSPEDFiscalException(
            QStringLiteral("TVIRuFinalidadeEmissaoDocumentoEletronico com valor inválido."));
    return pick(v, {"", "1", "2", "3"});
}

int CodigoDestinatarioAcessante(int v)
{
    constexpr int codes[] = {1, 2, 9};
    if (v < 0 || v > 2)
        throw EVIRuSPEDFiscalException(
            QStringLiteral("TVIRuIndicadorDestinatarioAcessante com valor inválido."));
    return codes[v];
}

QString CodigoFinalidadeFatura(int v)
{
    if (v < ffcNaoDefinida || v > ffcAjuste)
        throw EVIRuSPEDFiscalException(QStringLiteral("TVIRuFinEmissaoFaturaEletronica com valor inválido"));
    return pick(v, {"", "0", "3", "4"});
}

QString CodigoTipoFaturamento(int v) { return pick(v, {"0", "1", "2"}); }
QString CodigoFormaPagto(int v) { return pick(v, {"0", "1"}); }
QString CodigoTipoOperacaoST(int v) { return pick(v, {"0", "1", "2"}); }

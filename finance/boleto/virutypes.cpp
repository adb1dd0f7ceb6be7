#include "finance/boleto/virutypes.h"

namespace {

struct TipoOcorrenciaTexto {
    const char* nome;
    const char16_t* descricao;
};

#define VIRU_TEXT_ENTRY(name, description) {#name, description},
constexpr TipoOcorrenciaTexto kTextos[] = {VIRU_TIPOS_OCORRENCIA(VIRU_TEXT_ENTRY)};
#undef VIRU_TEXT_ENTRY
static_assert(std::size(kTextos) == kTiposOcorrencia);

const TipoOcorrenciaTexto* textoDe(TVIRuTipoOcorrencia tipo)
{
    const int i = int(tipo);
    return i >= 0 && i < kTiposOcorrencia ? &kTextos[i] : nullptr;
}

}  // namespace

QString TipoOcorrenciaNome(TVIRuTipoOcorrencia tipo)
{
    const auto* t = textoDe(tipo);
    return t ? QString::fromLatin1(t->nome) : QString();
}

QString TipoOcorrenciaDescricaoPadrao(TVIRuTipoOcorrencia tipo)
{
    const auto* t = textoDe(tipo);
    return t ? QString::fromUtf16(t->descricao) : QString();
}

bool EhTipoRemessa(TVIRuTipoOcorrencia tipo)
{
    return int(tipo) <= int(TVIRuTipoOcorrencia::toRemessaHibrido);
}

bool EhTipoRetorno(TVIRuTipoOcorrencia tipo)
{
    return !EhTipoRemessa(tipo) && tipo != TVIRuTipoOcorrencia::toTipoOcorrenciaNenhum
        && int(tipo) < kTiposOcorrencia;
}

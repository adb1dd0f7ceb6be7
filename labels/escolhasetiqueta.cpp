#include "labels/escolhasetiqueta.h"

#include "data/dataset/dataset.h"
#include "data/modules/dma.h"

namespace {

LojaEtiqueta lojaAtual(const Dataset& lojas)
{
    if (!lojas.hasCurrent())
        return {};
    return {lojas.fieldByName(QStringLiteral("LOJ_FANTASIA")).asString(),
            lojas.fieldByName(QStringLiteral("LOJ_FONE")).asString(),
            lojas.fieldByName(QStringLiteral("LOJ_NOMEABR")).asString()};
}

}  // namespace

void preencheLojas(EscolhasEtiqueta& escolhas, Tdma& dma)
{
    Dataset& lojas = dma.cache(QStringLiteral("cdsLoja"));
    escolhas.lojaCorrente = lojaAtual(lojas);
    if (lojas.locate(QStringLiteral("LOJ_CODIGO"), {dma.sessao().loja}))
        escolhas.lojaLogin = lojaAtual(lojas);
}

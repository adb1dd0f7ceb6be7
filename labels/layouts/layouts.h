// The label layouts, one function per group; the dispatcher gathers them by name.
#pragma once

#include "labels/layouts/labelframe.h"

namespace etq {

std::vector<Layout> layoutsGondula();       // shelf labels
std::vector<Layout> layoutsTresColunas();   // small labels three across
std::vector<Layout> layoutsDuasColunas();   // two-across and square labels
std::vector<Layout> layoutsTags();          // hanging tags
std::vector<Layout> layoutsGrandes();       // large single labels and volume labels
std::vector<Layout> layoutsGondulaPreco();  // shelf labels of one price and the 80 x 40 label
std::vector<Layout> layoutsPequenas();      // 2.8 x 1.5, 3.5 x 1.5 and 3.0 x 2.0 three across
std::vector<Layout> layoutsTagsLargas();    // 3.4 x 7.0 tags, 3.2 x 2.5 and 10.0 x 5.0 across
std::vector<Layout> layoutsCaixa();         // price strips, shelf, product and box labels
std::vector<Layout> layoutsDuasPreco();     // two-across price and product labels
std::vector<Layout> layoutsTresPequenas();  // three-across 2.8 x 1.5 and 3.0 x 2.0
std::vector<Layout> layoutsTresProduto();   // three-across 3.2 x 2.5 and 3.4 x 7.0 product labels
std::vector<Layout> layoutsMulti();         // 3.2 x 2.5, 5.0 x 2.5 and 2.0 x 3.0 across
std::vector<Layout> layoutsGondulaUnica();  // shelf labels with one price
std::vector<Layout> layoutsPlanoVolume();   // payment-plan shelf labels and volume labels

// Shared by layouts of several groups.
Tx precoAV();  // the price of the "AV" table
std::vector<Ramo> ramosDescricaoEPrecoGrande(const Tx& d2, const Tx& pr);
std::vector<Ramo> ramosCodigoEBarras(const Tx& preco, int multV, const Tx& descPplb, Linhas topoPpla);

}  // namespace etq

// The label layouts, one function per group; the dispatcher gathers them by name.
#pragma once

#include "labels/layouts/labelframe.h"

namespace etq {

std::vector<Layout> layoutsGondula();       // shelf labels
std::vector<Layout> layoutsTresColunas();   // small labels three across
std::vector<Layout> layoutsDuasColunas();   // two-across and square labels
std::vector<Layout> layoutsTags();          // hanging tags
std::vector<Layout> layoutsGrandes();       // large single labels and volume labels

}  // namespace etq

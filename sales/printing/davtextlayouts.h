// The DAV's text layouts, as declarations over the text-layout runtime, by print model code.
#pragma once

#include "sales/printing/textlayout.h"

#include <QString>
#include <QStringList>

namespace DavTextLayouts {

const TextLayout::Layout& layout41();
const TextLayout::Layout& layout43();  // the text choice of model 43
const TextLayout::Layout& layout49();
const TextLayout::Layout& layout42();
const TextLayout::Layout& layout52();
const TextLayout::Layout& layout46();  // argument: the consignment, "0" for all
const TextLayout::Layout& layout47();
const TextLayout::Layout& layout56();
const TextLayout::Layout& layout57();
// The text layout of a code ("41", "43", "49", "42", "52", "56", "57"); null for any other.
const TextLayout::Layout* byCode(const QString& code);

}  // namespace DavTextLayouts

// The code(F) conversions that the record tables of the SPED ICMS/IPI blocks name.
#pragma once

#include "fiscal/sped/recordlayout.h"

// The conversion of that name, or nullptr.
CodeFn codigoSped(QStringView name);

// Amounts written as the user reads them.
#pragma once

#include "core/currency.h"

#include <QString>

inline Currency dinheiro(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

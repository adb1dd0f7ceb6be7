// The two check digits of the ASBACE key, shared by the state banks that use it (BRB, Banrisul,
// Banese, Banestes): a modulo 10 digit, then a modulo 11 digit over the digits and the first one.
#pragma once

#include <QString>
#include <QStringView>

namespace ChaveASBACE {
// The two digits of a run of decimal digits. A modulo 11 remainder of 1 has no digit: the first
// digit then moves on by one (9 wraps to 0) and the second is worked out again.
QString Digitos(QStringView digitos);
}  // namespace ChaveASBACE

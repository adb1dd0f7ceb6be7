// The second library's codes from 10 upward: which exist and which stay silent on success. A code
// whose statement has not been written yet is entered without one and is refused like a code the
// library does not know.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"

#include <stdexcept>

namespace {

struct Codigo {
    int code;
    bool silent;
};

// 56 to 59 are not operations; nothing above 76 is.
constexpr Codigo kCodigos[] = {
    {10, false}, {11, false}, {12, false}, {13, false}, {14, true},  {15, true},  {16, true},
    {17, false}, {18, true},  {19, true},  {20, true},  {21, true},  {22, false}, {23, false},
    {24, false}, {25, false}, {26, false}, {27, false}, {28, false}, {29, false}, {30, false},
    {31, false}, {32, false}, {33, false}, {34, false}, {35, false}, {36, false}, {37, false},
    {38, false}, {39, false}, {40, false}, {41, false}, {42, false}, {43, false}, {44, false},
    {45, false}, {46, false}, {47, false}, {48, true},  {49, false}, {50, false}, {51, false},
    {52, true},  {53, false}, {54, false}, {55, false}, {60, false}, {61, false}, {62, true},
    {63, true},  {64, true},  {65, true},  {66, false}, {67, true},  {68, false}, {69, false},
    {70, true},  {71, false}, {72, false}, {73, false}, {74, false}, {75, false}, {76, true},
};

}  // namespace

void completeCatalogueII(OperationCatalogue& c)
{
    for (const Codigo& k : kCodigos) {
        if (const OperationDef* def = c.find(k.code)) {
            if (def->silent != k.silent)  // a family's row must keep the code's message rule
                throw std::logic_error("operation with the wrong message rule: " + std::to_string(k.code));
            continue;
        }
        c.add({.code = k.code, .silent = k.silent});
    }
}

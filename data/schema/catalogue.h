// The schema upgrade's catalogue: every dated step, in running order (not the order of the keys).
#pragma once

#include "data/schema/schemastep.h"

// One function per period; each lives in its own source file.
SchemaCatalogue stepsApril2016();     // 01-05.04.2016 .. 01-11.06.2016
SchemaCatalogue stepsJune2016();      // 01-16.06.2016 .. 01-01.11.2016
SchemaCatalogue stepsNovember2016();  // 01-10.11.2016 .. 02-25.01.2017
SchemaCatalogue stepsLateJanuary2017();  // 01-27.01.2017 .. 01-16.06.2017
SchemaCatalogue steps2024();             // 01-01.01.2024 .. 01-12.12.2024
SchemaCatalogue steps2025();             // 01-03.01.2025 .. 01-25.04.2025
SchemaCatalogue steps2026();             // 01-17.12.2026

// The whole catalogue, the periods one after the other.
SchemaCatalogue catalogoAtualizacao();

#include "data/schema/catalogue.h"

SchemaCatalogue catalogoAtualizacao()
{
    SchemaCatalogue all;
    for (SchemaCatalogue (*period)() : {stepsApril2016, stepsJune2016, stepsNovember2016, stepsLateJanuary2017,
                                          steps2024, steps2025, steps2026}) {
        SchemaCatalogue steps = period();
        all.insert(all.end(), std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end()));
    }
    return all;
}

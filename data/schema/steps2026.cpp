// Catalogue steps of 2026, in running order: the last of the catalogue.
#include "data/schema/catalogue.h"
#include "data/schema/steplist.h"

SchemaCatalogue steps2026()
{
    StepList s;
    // The popular-pharmacy password is kept encrypted, which needs far more than its 20 characters.
    s.step("01-17.12.2026", "ALTERAR CAMPO LOJ_SENHAFP DE 20 PARA 200", StepGuard::none())
        .sql("alter table lojas alter loj_senhafp type varchar(200)");
    return s.take();
}

// The month's assessment adjustments of a store, read from their tables into block E of the
// SPED ICMS/IPI writer: each ICMS adjustment as E111 with its documents as E113, each IPI
// adjustment as E530. The columns already hold what the records carry, so no conversion is
// made beyond the record's own formatting. The caller has opened E110 and E520.
#pragma once

#include <QDate>

class SqlConnection;
class TBloco_E;

// ICMS adjustments of the normal assessment ("1", or none given) in [inicio, fim]; the number of
// E111 records written.
int lancaAjustesIcms(SqlConnection& con, int loja, const QDate& inicio, const QDate& fim, TBloco_E& bloco);
// IPI adjustments in [inicio, fim]; the number of E530 records written.
int lancaAjustesIpi(SqlConnection& con, int loja, const QDate& inicio, const QDate& fim, TBloco_E& bloco);

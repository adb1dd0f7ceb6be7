// Full names of the unit abbreviations, as labels and accounting exports print them.
#pragma once

#include <QString>
#include <QStringView>

// Exact match on the stored abbreviation ("KG" gives "QUILOGRAMA"); any other text, the
// empty one included, gives "UNIDADE " with its trailing space.
QString DescricaoUnidade(QStringView abreviacao);

#include "app/fregionaislojas.h"

#include "data/modules/registrosdeclarados.h"

using namespace Qt::StringLiterals;

TfRegionaisLojas::TfRegionaisLojas(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent)
    : TfModelo(registros.declaracao(u"Rglj"_s), registros.registro(u"Rglj"_s), con, parent)
{
    gravaComEnter(u"RGL_IDLOJAS"_s);
}

#include "app/fgruposlojas.h"

#include "data/modules/registrosdeclarados.h"

using namespace Qt::StringLiterals;

TfGruposLojas::TfGruposLojas(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent)
    : TfModelo(registros.declaracao(u"GpLj"_s), registros.registro(u"GpLj"_s), con, parent)
{
}

#include "app/fperfillojas.h"

#include "data/modules/registrosdeclarados.h"

using namespace Qt::StringLiterals;

TfPerfilLojas::TfPerfilLojas(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent)
    : TfModelo(registros.declaracao(u"Pfll"_s), registros.registro(u"Pfll"_s), con, parent)
{
}

void TfPerfilLojas::btnAdicionarClick()
{
    TfModelo::btnAdicionarClick();
    if (QWidget* e = editor(u"PFL_DESCRICAO"_s); e && editando())
        e->setFocus();
}

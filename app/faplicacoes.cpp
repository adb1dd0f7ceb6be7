#include "app/faplicacoes.h"

#include "data/modules/registrosdeclarados.h"

using namespace Qt::StringLiterals;

TfAplicacoes::TfAplicacoes(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent)
    : TfModelo(registros.declaracao(u"Apli"_s), registros.registro(u"Apli"_s), con, parent)
{
    gravaComEnter(u"APL_DESCRICAO"_s);
}

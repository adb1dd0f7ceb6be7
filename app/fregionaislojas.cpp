#include "app/fregionaislojas.h"

const RegisterDeclaration& registroRegionaisLojas()
{
    static const RegisterDeclaration decl =
        RegisterDeclaration(QStringLiteral("Rglj"), QStringLiteral("REGIONAISLOJAS"), QStringLiteral("RGL_CODIGO"))
            .caption(QStringLiteral("Dazuziv Ezirozired - Regionais Lojas"))
            .generator(QStringLiteral("GEN_CODIGORGL"))
            .module(2)
            .descriptionField(QStringLiteral("RGL_DESCRICAO"))
            .listing(QStringLiteral("LISTAGEM DE REGIÕES LOJAS"))
            .field(QStringLiteral("RGL_CODIGO"), QStringLiteral("Código")).readOnly().width(8)
            .field(QStringLiteral("RGL_DESCRICAO"), QStringLiteral("Descrição")).required().upperCase().width(60)
            // Kept as typed ("1, 3"); the listings that read it take the codes apart.
            .field(QStringLiteral("RGL_IDLOJAS"), QStringLiteral("Informe as lojas da região separadas por vírgula(,)")).width(60);
    return decl;
}

TfRegionaisLojas::TfRegionaisLojas(SqlConnection& con, QWidget* parent) : TfModelo(registroRegionaisLojas(), con, parent)
{
    gravaComEnter(QStringLiteral("RGL_IDLOJAS"));
}

#include "app/fgruposlojas.h"

const RegisterDeclaration& registroGruposLojas()
{
    static const RegisterDeclaration decl =
        RegisterDeclaration(QStringLiteral("GpLj"), QStringLiteral("GRUPOSLOJAS"), QStringLiteral("GPL_CODIGO"))
            .caption(QStringLiteral("Dazuziv Ezirozired - Grupo de Lojas"))
            .generator(QStringLiteral("GEN_CODIGOGPL"))
            .module(2)
            .descriptionField(QStringLiteral("GPL_DESCRICAO"))
            .listing(QStringLiteral("LISTAGEM DE GRUPOS DE LOJAS"))
            .field(QStringLiteral("GPL_CODIGO"), QStringLiteral("Código")).readOnly().width(8)
            .field(QStringLiteral("GPL_DESCRICAO"), QStringLiteral("Descrição")).required().upperCase().width(40)
            .field(QStringLiteral("GPL_OBS"), QStringLiteral("Observações")).multiLine().notInGrid();
    return decl;
}

TfGruposLojas::TfGruposLojas(SqlConnection& con, QWidget* parent) : TfModelo(registroGruposLojas(), con, parent) {}

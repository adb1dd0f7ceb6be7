#include "app/fperfillojas.h"

const RegisterDeclaration& registroPerfilLojas()
{
    static const RegisterDeclaration decl =
        RegisterDeclaration(QStringLiteral("Pfll"), QStringLiteral("PERFIL_LOJAS"), QStringLiteral("PFL_CODIGO"))
            .caption(QStringLiteral("Dazuziv Ezirozired - Perfis Lojas"))
            .generator(QStringLiteral("GEN_CODIGOPFL"))
            .module(53)
            .descriptionField(QStringLiteral("PFL_DESCRICAO"))
            .listing(QStringLiteral("LISTAGEM DE PERFIL LOJAS"))
            .field(QStringLiteral("PFL_CODIGO"), QStringLiteral("Código")).readOnly().width(8)
            .field(QStringLiteral("PFL_DESCRICAO"), QStringLiteral("Descrição")).required().upperCase().width(60)
            .field(QStringLiteral("PFL_PERFIL"), QStringLiteral("Perfil")).upperCase().width(2)
            .field(QStringLiteral("PFL_VALOR"), QStringLiteral("Valor")).mask(QStringLiteral("##0.00")).width(12)
            .field(QStringLiteral("PFL_DEFINICOES"), QStringLiteral("Definições do Perfil")).multiLine().notInGrid();
    return decl;
}

TfPerfilLojas::TfPerfilLojas(SqlConnection& con, QWidget* parent) : TfModelo(registroPerfilLojas(), con, parent) {}

void TfPerfilLojas::btnAdicionarClick()
{
    TfModelo::btnAdicionarClick();
    if (QWidget* e = editor(QStringLiteral("PFL_DESCRICAO")); e && editando())
        e->setFocus();
}

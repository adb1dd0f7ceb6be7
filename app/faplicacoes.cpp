#include "app/faplicacoes.h"

const RegisterDeclaration& registroAplicacoes()
{
    static const RegisterDeclaration decl = RegisterDeclaration(QStringLiteral("Apli"), QStringLiteral("APLICACOES"),
                                                  QStringLiteral("APL_CODIGO"))
                                         .caption(QStringLiteral("Dazuziv Ezirozired - Aplicações"))
                                         .generator(QStringLiteral("GEN_CODIGOAPL"))
                                         .module(42)
                                         .descriptionField(QStringLiteral("APL_DESCRICAO"))
                                         .listing(QStringLiteral("LISTAGEM DE APLICAÇÕES"))
                                         .field(QStringLiteral("APL_CODIGO"), QStringLiteral("Código")).readOnly().width(8)
                                         .field(QStringLiteral("APL_DESCRICAO"), QStringLiteral("Descrição"))
                                         .required().upperCase().width(60);
    return decl;
}

TfAplicacoes::TfAplicacoes(SqlConnection& con, QWidget* parent) : TfModelo(registroAplicacoes(), con, parent)
{
    gravaComEnter(QStringLiteral("APL_DESCRICAO"));
}

#include "app/fmodulossistema.h"

#include "app/faplicacoes.h"
#include "app/formopener.h"
#include "data/dataset/register.h"

#include <QToolButton>

const RegisterDeclaration& registroModulosSistema()
{
    static const RegisterDeclaration decl =
        RegisterDeclaration(QStringLiteral("Mdsi"), QStringLiteral("MODULOSSISTEMA"), QStringLiteral("MDS_CODIGO"))
            .caption(QStringLiteral("Dazuziv Ezirozired - Módulos"))
            .generator(QStringLiteral("GEN_CODIGOMDS"))
            .module(53)
            .descriptionField(QStringLiteral("MDS_DESCRICAO"))
            .listing(QStringLiteral("LISTAGEM DE MÓDULOS DO SISTEMA"))
            .field(QStringLiteral("MDS_CODIGO"), QStringLiteral("Código")).readOnly().width(8)
            .field(QStringLiteral("MDS_DESCRICAO"), QStringLiteral("Descrição")).required().upperCase().width(60)
            .field(QStringLiteral("APL_CODIGO"), QStringLiteral("Descrição Aplicação")).required().width(8)
            .lookup({QStringLiteral("APLICACOES"), QStringLiteral("APL_CODIGO"), QStringLiteral("APL_DESCRICAO"),
                     QStringLiteral("APL_DESCRICAO"), QStringLiteral("Aplicação Não Cadastrada."), QStringLiteral("Apli"),
                     QStringLiteral("Pesquisa ( aplicações )")})
            .field(QStringLiteral("APL_DESCRICAO"), QStringLiteral("Aplicação")).readOnly().at(2, 1).width(50);
    return decl;
}

TfModulosSistema::TfModulosSistema(SqlConnection& con, QWidget* parent) : TfModelo(registroModulosSistema(), con, parent)
{
    gravaComEnter(QStringLiteral("APL_CODIGO"));
    QToolButton* cadastro = botaoAoLado(QStringLiteral("APL_CODIGO"), QStringLiteral("btnCadAplicacao"),
                                        QStringLiteral("Cadastro ( aplicações )"));
    connect(cadastro, &QToolButton::clicked, this, &TfModulosSistema::btnCadAplicacaoClick);
}

void TfModulosSistema::btnCadAplicacaoClick()
{
    CodigoRetorno() = 0;
    SqlConnection& con = conexao();
    AbreFormPerfil([&con] { return new TfAplicacoes(con); }, QStringLiteral("USU_PERFIS"), QString(), 42);
    if (!editando() || CodigoRetorno() < 1)
        return;
    cds().fieldByName(QStringLiteral("APL_CODIGO")).setValue(CodigoRetorno());
    if (QWidget* e = editor(QStringLiteral("APL_CODIGO")))
        e->setFocus();
}

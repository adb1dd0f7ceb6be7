#include "app/fperfismodulossistema.h"

#include "app/fmodulossistema.h"
#include "app/formopener.h"

#include <QToolButton>

namespace {

const QList<QPair<QString, QString>> kSimNao = {{QStringLiteral("S"), QStringLiteral("SIM")},
                                                {QStringLiteral("N"), QStringLiteral("NÃO")}};

}  // namespace

const RegisterDeclaration& registroPerfisModulosSistema()
{
    static const RegisterDeclaration decl =
        RegisterDeclaration(QStringLiteral("Pmsi"), QStringLiteral("PERFIL_MODULOSSISTEMA"), QStringLiteral("PMS_CODIGO"))
            .caption(QStringLiteral("Perfis Módulos do Sistema"))
            .generator(QStringLiteral("GEN_CODIGOPMS"))
            .module(53)
            .descriptionField(QStringLiteral("PMS_DESCRICAO"))
            .listing(QStringLiteral("LISTAGEM DE PERFIS DOS MÓDULOS DO SISTEMA"))
            .field(QStringLiteral("PMS_CODIGO"), QStringLiteral("Código")).readOnly().width(8)
            .field(QStringLiteral("PMS_DESCRICAO"), QStringLiteral("Descrição")).required().upperCase().width(80)
            .field(QStringLiteral("MDS_CODIGO"), QStringLiteral("Módulo")).required().width(8)
            .lookup({QStringLiteral("MODULOSSISTEMA"), QStringLiteral("MDS_CODIGO"), QStringLiteral("MDS_DESCRICAO"),
                     QStringLiteral("MDS_DESCRICAO"), QStringLiteral("MÓDULO não cadastrado"), QStringLiteral("MDSI"),
                     QStringLiteral("Pesquisa ( módulos do sistema )")})
            .field(QStringLiteral("MDS_DESCRICAO"), QStringLiteral("Descrição Módulo")).readOnly().at(2, 1).width(50)
            .field(QStringLiteral("PMS_PERFIL"), QStringLiteral("Perfil")).choices(kSimNao).at(3, 0)
            .field(QStringLiteral("PMS_LIVRE"), QStringLiteral("Livre")).choices(kSimNao).at(3, 1)
            .field(QStringLiteral("PMS_DEFINICOES"), QStringLiteral("Definições")).multiLine().notInGrid();
    return decl;
}

TfPerfisModulosSistema::TfPerfisModulosSistema(SqlConnection& con, QWidget* parent)
    : TfModelo(registroPerfisModulosSistema(), con, parent)
{
    QToolButton* cadastro = botaoAoLado(QStringLiteral("MDS_CODIGO"), QStringLiteral("btnCadModulo"),
                                        QStringLiteral("Cadastro ( módulos do sistema )"));
    connect(cadastro, &QToolButton::clicked, this, &TfPerfisModulosSistema::btnCadModuloClick);
}

void TfPerfisModulosSistema::btnAdicionarClick()
{
    TfModelo::btnAdicionarClick();
    if (!editando())
        return;
    if (QWidget* e = editor(QStringLiteral("PMS_DESCRICAO")))
        e->setFocus();
    cds().fieldByName(QStringLiteral("PMS_LIVRE")).setValue(QStringLiteral("S"));
}

void TfPerfisModulosSistema::btnCadModuloClick()
{
    SqlConnection& con = conexao();
    AbreFormPerfil([&con] { return new TfModulosSistema(con); }, QStringLiteral("USU_PERFIS"), QString(), 53);
}

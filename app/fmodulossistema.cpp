#include "app/fmodulossistema.h"

#include "app/faplicacoes.h"
#include "app/formopener.h"
#include "data/dataset/register.h"
#include "data/modules/registrosdeclarados.h"

#include <QToolButton>

using namespace Qt::StringLiterals;

TfModulosSistema::TfModulosSistema(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent)
    : TfModelo(registros.declaracao(u"Mdsi"_s), registros.registro(u"Mdsi"_s), con, parent), m_registros(registros)
{
    gravaComEnter(u"APL_CODIGO"_s);
    QToolButton* cadastro = botaoAoLado(u"APL_CODIGO"_s, u"btnCadAplicacao"_s, u"Cadastro ( aplicações )"_s);
    connect(cadastro, &QToolButton::clicked, this, &TfModulosSistema::btnCadAplicacaoClick);
}

void TfModulosSistema::btnCadAplicacaoClick()
{
    CodigoRetorno() = 0;
    SqlConnection& con = conexao();
    RegistrosDeclarados& registros = m_registros;
    AbreFormPerfil([&registros, &con] { return new TfAplicacoes(registros, con); }, u"USU_PERFIS"_s, QString(), 42);
    if (!editando() || CodigoRetorno() < 1)
        return;
    cds().fieldByName(u"APL_CODIGO"_s).setValue(CodigoRetorno());
    if (QWidget* e = editor(u"APL_CODIGO"_s))
        e->setFocus();
}

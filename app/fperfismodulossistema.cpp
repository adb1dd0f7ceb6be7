#include "app/fperfismodulossistema.h"

#include "app/fmodulossistema.h"
#include "app/formopener.h"
#include "data/modules/registrosdeclarados.h"

#include <QToolButton>

using namespace Qt::StringLiterals;

TfPerfisModulosSistema::TfPerfisModulosSistema(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent)
    : TfModelo(registros.declaracao(u"Pmsi"_s), registros.registro(u"Pmsi"_s), con, parent), m_registros(registros)
{
    QToolButton* cadastro = botaoAoLado(u"MDS_CODIGO"_s, u"btnCadModulo"_s, u"Cadastro ( módulos do sistema )"_s);
    connect(cadastro, &QToolButton::clicked, this, &TfPerfisModulosSistema::btnCadModuloClick);
}

void TfPerfisModulosSistema::btnAdicionarClick()
{
    TfModelo::btnAdicionarClick();
    if (!editando())
        return;
    if (QWidget* e = editor(u"PMS_DESCRICAO"_s))
        e->setFocus();
    cds().fieldByName(u"PMS_LIVRE"_s).setValue(u"S"_s);
}

void TfPerfisModulosSistema::btnCadModuloClick()
{
    SqlConnection& con = conexao();
    RegistrosDeclarados& registros = m_registros;
    AbreFormPerfil([&registros, &con] { return new TfModulosSistema(registros, con); }, u"USU_PERFIS"_s, QString(), 53);
}

#include "app/ftopicos.h"

#include "app/fmodulossistema.h"
#include "app/formopener.h"
#include "data/modules/registrosdeclarados.h"

#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

TfTopicos::TfTopicos(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent)
    : TfModelo(registros.declaracao(u"Topi"_s), registros.registro(u"Topi"_s), con, parent), m_registros(registros)
{
    setObjectName(u"fTopicos"_s);
    gravaComEnter(u"MDS_CODIGO"_s);
    QToolButton* cadastro = botaoAoLado(u"MDS_CODIGO"_s, u"btnModulos"_s, u"Cadastro ( módulos )"_s);
    connect(cadastro, &QToolButton::clicked, this, &TfTopicos::btnModulosClick);
    QToolButton* pesquisa = botaoAoLado(u"MDS_CODIGO"_s, u"btnPesqModu"_s, u"Pesquisa ( módulos )"_s);
    connect(pesquisa, &QToolButton::clicked, this, &TfTopicos::btnPesqModuClick);
    btnAlterar->setToolTip(u"Alterar ( tópico )"_s);
    btnExcluir->setToolTip(u"Excluir ( tópico )"_s);
    btnDesfazer->setToolTip(u"Desfazer ( tópico )"_s);
    btnGravar->setToolTip(u"Gravar ( tópico )"_s);
}

void TfTopicos::btnModulosClick()
{
    CodigoRetorno() = 0;
    SqlConnection& con = conexao();
    RegistrosDeclarados& registros = m_registros;
    AbreFormPerfil([&registros, &con] { return new TfModulosSistema(registros, con); }, u"USU_PERFIS"_s, QString(), 42);
    if (!editando() || CodigoRetorno() < 1)
        return;
    cds().fieldByName(u"MDS_CODIGO"_s).setValue(CodigoRetorno());
    if (QWidget* e = editor(u"MDS_CODIGO"_s))
        e->setFocus();
}

void TfTopicos::btnPesqModuClick()
{
    poeCodigoPesquisado(u"MDSI"_s, u"MDS_CODIGO"_s);
}

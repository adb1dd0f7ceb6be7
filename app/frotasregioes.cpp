#include "app/frotasregioes.h"

#include "app/formopener.h"
#include "app/paginadetalhe.h"
#include "data/dataset/dataset.h"
#include "data/dataset/register.h"
#include "data/modules/registrosdeclarados.h"
#include "ui/datasetgrid.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// A list of a route: its own mode texts, the question after a new row, the box Enter records in.
PaginaDetalheDeclaracao listaDaRota(const QString& campo, const QString& pergunta,
                                   QList<QPair<QString, QString>> colunas)
{
    PaginaDetalheDeclaracao p;
    p.estadoCriacao = p.estadoDepois = u"VISUALIZAÇÃO"_s;
    p.estadoInclusao = u"INCLUSÃO"_s;
    p.estadoAlteracao = u"ALTERAÇÃO"_s;
    p.perguntaNova = pergunta;
    p.primeiroCampo = p.ultimoCampo = campo;
    p.alterarExigeLinha = true;
    p.colunasGrade = std::move(colunas);
    return p;
}

}  // namespace

TfRotas::TfRotas(RegistrosDeclarados& clientes, SqlConnection& con, const FormRegistry* forms, QWidget* parent)
    : TfModelo(clientes.declaracao(u"Rota"_s), clientes.registro(u"Rota"_s), con, parent), m_forms(forms)
{
    setObjectName(u"fRotas"_s);
    paginaDetalhe(u"Bair"_s,
                  listaDaRota(u"BAI_NOME"_s, u"Adiciona mais um bairro ?"_s,
                              {{u"BAI_CODIGO"_s, u"Código"_s}, {u"BAI_NOME"_s, u"Bairro"_s}}),
                  true);
    paginaDetalhe(u"Ltpr"_s,
                  listaDaRota(u"PRE_CODIGO"_s, u"Adiciona mais um prestador ?"_s,
                              {{u"PRE_CODIGO"_s, u"Código"_s}, {u"PRE_APELIDO"_s, u"Apelido"_s}}),
                  true);
    paginaDetalhe(u"Ltfu"_s,
                  listaDaRota(u"FUN_CODIGO"_s, u"Adiciona mais um funcionário ?"_s,
                              {{u"FUN_CODIGO"_s, u"Código"_s}, {u"FUN_APELIDO"_s, u"Apelido"_s}}),
                  true);
    QToolButton* pesquisa = botaoAoLado(u"ZON_CODIGO"_s, u"btnPesqZona"_s, u"Pesquisa ( zona )"_s);
    connect(pesquisa, &QToolButton::clicked, this, &TfRotas::btnPesqZonaClick);
    QToolButton* cadastro = botaoAoLado(u"ZON_CODIGO"_s, u"btnZonas"_s, u"Cadastro ( Zonas )"_s);
    connect(cadastro, &QToolButton::clicked, this, &TfRotas::btnZonasClick);
    if (auto* listagem = findChild<QAction*>(u"Relatorio1"_s))
        listagem->setText(u"&Listagem de Rotas"_s);
    // The second listing: routes and zones, a listing form of its own.
    if (MainMenu1 && !MainMenu1->actions().isEmpty()) {
        if (QMenu* arquivo = MainMenu1->actions().first()->menu()) {
            QAction* rotasZonas = arquivo->addAction(u"Listagem Rotas e Zonas"_s);
            connect(rotasZonas, &QAction::triggered, this, [this] {
                if (m_forms)
                    AbreFormPorNome(*m_forms, u"TfM_Rota01"_s, u"Listagem Rotas e Zonas"_s, u"USU_PERFIS"_s,
                                    QString(), 31);
            });
        }
    }
}

void TfRotas::btnAdicionarClick()
{
    TfModelo::btnAdicionarClick();
    if (cds().state() == Dataset::State::Insert)
        cds().fieldByName(u"ROT_VLRENTREGA"_s).setValue(0);
}

void TfRotas::Relatorio1Click()
{
    const std::optional<QString> ordem =
        pedeTexto(u"Ordem de  Impressão"_s,
                  u"Modelo\r=================\r1 - Numérica     \r2 - Alfabetica   \r================="_s, u"1"_s);
    if (!ordem)
        return;
    // The description begins with the route's name: any answer but "1" sorts by it.
    listaCodigoDescricao(u"SELECT ROT_CODIGO AS CODIGO, ROT_NOME || ' - VLR: ' || "
                         u"REPLACE(CAST(COALESCE(ROT_VLRENTREGA, 0) AS VARCHAR(20)), '.', ',') "
                         u"AS DESCRICAO FROM ROTAS ORDER BY "_s
                             + (ordem->trimmed() == u"1"_s ? u"1"_s : u"2"_s),
                         u"LISTAGEM DE ROTAS"_s);
}

void TfRotas::btnPesqZonaClick() { poeCodigoPesquisado(u"ZONA"_s, u"ZON_CODIGO"_s); }

void TfRotas::btnZonasClick()
{
    if (!m_forms)
        return;
    CodigoRetorno() = 0;
    AbreFormPorNome(*m_forms, u"TfZonas"_s, u"Zonas"_s, u"USU_PERFIS"_s, QString(), 3);
    if (!editando() || CodigoRetorno() < 1)
        return;
    cds().fieldByName(u"ZON_CODIGO"_s).setValue(CodigoRetorno());
    if (QWidget* e = editor(u"ZON_CODIGO"_s))
        e->setFocus();
}

TfRegioes::TfRegioes(RegistrosDeclarados& fiscais, SqlConnection& con, QWidget* parent)
    : TfModelo(fiscais.declaracao(u"Regi"_s), fiscais.registro(u"Regi"_s), con, parent)
{
    setObjectName(u"fRegioes"_s);
    PaginaDetalheDeclaracao p;
    p.estadoCriacao = p.estadoDepois = u"Cabeçalho"_s;
    p.perguntaNova = u"Adiciona mais uma UF ?"_s;
    p.primeiroCampo = u"RUF_UF"_s;
    p.ultimoCampo = u"RUF_PERCFISCAL"_s;
    p.campoFixo = u"RUF_UF"_s;
    p.alterarExigeLinha = true;
    p.colunasGrade = {{u"RUF_UF"_s, u"UF"_s}, {u"RUF_PERCFISCAL"_s, u"%"_s}};
    paginaDetalhe(u"Rguf"_s, p, true);
}

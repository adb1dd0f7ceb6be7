#include "app/flojas.h"

#include "app/formopener.h"
#include "app/paginasloja.h"
#include "core/dialogs.h"
#include "core/usererror.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/dberror.h"
#include "data/modules/dma.h"
#include "data/modules/registrolojas.h"
#include "ui/datasetgrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kAcessoRestrito = QStringLiteral("Acesso restrito a ZENTRAVOLO");

}  // namespace

TfLojas::TfLojas(RegistroLojas& lojas, SqlConnection& con, const FormRegistry* formularios, QWidget* parent)
    : TfModelo(registroLojas(), lojas.reg(), con, parent), m_lojas(lojas), m_formularios(formularios)
{
    setObjectName(QStringLiteral("fLojas"));
    // Only user 1 changes a store's identity.
    m_lojas.bloqueiaIdentidade(sessao().usuario != 1);
    montaPerfis();
    montaParametros();
    montaMenu();
    Panel2->setText(QStringLiteral("[ Ins-Novo | Del-Excluir ] [ Pesquisas: F11-Fantasia | F12-Código ]"));
    estadoMudou(false);
}

TfLojas::~TfLojas()
{
    m_lojas.bloqueiaIdentidade(false);
}

void TfLojas::montaMenu()
{
    QMenu* modulos = MainMenu1->addMenu(QStringLiteral("Módulos"));
    struct Item { const char* nome; const char* texto; const char* classe; int modulo; bool exigeRestrito; };
    const Item itens[] = {
        {"GerarPerfis1", "Gerar Perfis", "TfM_Gera05", 53, false},
        {"GrupodeLojas1", "Grupo de Lojas", "TfGruposLojas", 2, false},
        {"CadastrodePerfis1", "Cadastro de Perfis", "TfPerfilLojas", 53, true},
        {"Regionais1", "Regionais", "TfRegionaisLojas", 2, false},
        {"Unidades1", "Unidades", "TfLojasUnidades", 2, false},
    };
    for (const Item& i : itens) {
        const QString texto = QString::fromUtf8(i.texto);
        QAction* a = modulos->addAction(texto);
        a->setObjectName(QString::fromLatin1(i.nome));
        const QString classe = QString::fromLatin1(i.classe);
        const int modulo = i.modulo;
        const bool restrito = i.exigeRestrito;
        connect(a, &QAction::triggered, this, [this, texto, classe, modulo, restrito] {
            if (restrito) {
                if (!sessao().logged()) {
                    MostraMensagem(QStringLiteral("Nenhum Usuário Logado"));
                    return;
                }
                if (!sessao().hasRight(53)) {
                    MostraMensagem(kAcessoRestrito);
                    return;
                }
            }
            AbreFormPorNome(m_formularios ? *m_formularios : FormRegistry(), classe, texto, QStringLiteral("USU_PERFIS"),
                            QString(), modulo);
        });
    }
}

void TfLojas::montaPerfis()
{
    TabPerfis = new QWidget(this);
    TabPerfis->setObjectName(QStringLiteral("TabPerfis"));
    auto* v = new QVBoxLayout(TabPerfis);
    auto* barra = new QHBoxLayout;
    struct Botao { const char* nome; const char* texto; void (TfLojas::*acao)(); };
    const Botao botoes[] = {{"btnAdicionarPerfil", "Adicionar", &TfLojas::btnAdicionarPerfilClick},
                            {"btnExcluirPerfil", "Excluir", &TfLojas::btnExcluirPerfilClick},
                            {"btnDesfazerPerfil", "Desfazer", &TfLojas::btnDesfazerPerfilClick},
                            {"btnGravarPerfil", "Gravar", &TfLojas::btnGravarPerfilClick}};
    for (const Botao& b : botoes) {
        auto* w = new QPushButton(QString::fromUtf8(b.texto), TabPerfis);
        w->setObjectName(QString::fromLatin1(b.nome));
        w->setAutoDefault(false);
        auto acao = b.acao;
        connect(w, &QPushButton::clicked, this, [this, acao] { (this->*acao)(); });
        barra->addWidget(w);
        m_botoesPerfis << w;
    }
    barra->addStretch();
    v->addLayout(barra);
    dbgPerfis = new DatasetGrid(m_lojas.cdsCplo(), TabPerfis);
    dbgPerfis->setObjectName(QStringLiteral("dbgPerfis"));
    dbgPerfis->setShade(QColor(186, 220, 220));
    dbgPerfis->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                               | QAbstractItemView::AnyKeyPressed);
    dbgPerfis->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copia = new QAction(QStringLiteral("Copiar Perfis entre Lojas"), dbgPerfis);
    copia->setObjectName(QStringLiteral("CopiarPerfisentreLojas1"));
    connect(copia, &QAction::triggered, this, [this] { CopiarPerfisentreLojasClick(); });
    dbgPerfis->addAction(copia);
    v->addWidget(dbgPerfis, 1);
    memPermissoes = new QPlainTextEdit(TabPerfis);
    memPermissoes->setObjectName(QStringLiteral("memPermissoes"));
    memPermissoes->setReadOnly(true);
    memPermissoes->setMaximumHeight(80);
    v->addWidget(memPermissoes);
    PageControl1->insertTab(PageControl1->indexOf(TabSheet2), TabPerfis, QStringLiteral("Perfis"));
}

void TfLojas::montaParametros()
{
    TabParametros = new QWidget(this);
    TabParametros->setObjectName(QStringLiteral("TabParametros"));
    auto* v = new QVBoxLayout(TabParametros);
    pgcParametros = new QTabWidget(TabParametros);
    pgcParametros->setObjectName(QStringLiteral("pgcParametros"));
    v->addWidget(pgcParametros);
    for (const char* stem : {"Terf", "Fato", "Encp", "Ctde", "Msgc", "Timp"}) {
        PaginaDetalhe* p = criaPaginaLoja(QLatin1String(stem), m_lojas, conexao(), pgcParametros);
        pgcParametros->addTab(p, p->estado());
        connect(p, &PaginaDetalhe::estadoMudou, this, [this, p](bool editando) { subPaginaEditando(p, editando); });
        m_paginas << p;
    }
    PaginaDetalhe* fatores = pagina(QStringLiteral("Fato"));
    fatores->grade()->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* replicador = new QAction(QStringLiteral("Replicador Fator"), fatores->grade());
    replicador->setObjectName(QStringLiteral("ReplicadorFator1"));
    connect(replicador, &QAction::triggered, this, [this, fatores] { ReplicadorFatorClick(conexao(), fatores->cds()); });
    fatores->grade()->addAction(replicador);
    PageControl1->insertTab(PageControl1->indexOf(TabSheet2), TabParametros, QStringLiteral("Parâmetros"));
}

PaginaDetalhe* TfLojas::pagina(const QString& stem) const
{
    for (PaginaDetalhe* p : m_paginas) {
        if (p->objectName() == QStringLiteral("Tab") + stem)
            return p;
    }
    return nullptr;
}

// While a sub-page edits, the store, the other tabs and the other sub-pages wait.
void TfLojas::subPaginaEditando(PaginaDetalhe* origem, bool editando)
{
    for (PaginaDetalhe* p : std::as_const(m_paginas)) {
        if (p != origem)
            p->habilitaBotoes(!editando);
    }
    for (int i = 0; i < PageControl1->count(); ++i) {
        if (PageControl1->widget(i) != TabParametros)
            PageControl1->setTabEnabled(i, !editando);
    }
    for (int i = 0; i < pgcParametros->count(); ++i) {
        if (pgcParametros->widget(i) != origem)
            pgcParametros->setTabEnabled(i, !editando);
    }
    for (QPushButton* b : {btnAdicionar, btnAlterar, btnExcluir})
        b->setEnabled(!editando);
}

void TfLojas::estadoMudou(bool editando)
{
    if (!TabPerfis)
        return;
    PageControl1->setTabEnabled(PageControl1->indexOf(TabPerfis), !editando);
    if (TabParametros)
        PageControl1->setTabEnabled(PageControl1->indexOf(TabParametros), !editando);
}

void TfLojas::btnAdicionarClick()
{
    if (!sessao().hasRight(53)) {
        MostraMensagem(kAcessoRestrito);
        return;
    }
    TfModelo::btnAdicionarClick();
}

void TfLojas::btnGravarClick()
{
    const bool nova = cds().state() == Dataset::State::Insert;
    TfModelo::btnGravarClick();
    if (editando())
        return;  // the failure was shown; what was typed stays
    if (nova && PerguntaConfirmacao(QStringLiteral("Adiciona mais uma loja ?")) == MsgAnswer::Sim)
        btnAdicionarClick();
}

void TfLojas::btnDesfazerClick()
{
    TfModelo::btnDesfazerClick();
}

void TfLojas::btnExcluirClick()
{
    m_lojas.exclui(sessao());
}

// --- the store's parameter values ----------------------------------------------------------------

void TfLojas::btnAdicionarPerfilClick()
{
    if (!RegistroSelecionado(cds()) || !cds().hasCurrent())
        return;
    try {
        m_lojas.cdsCplo().append();
    } catch (const UserError& e) {
        MostraMensagem(textoDoErro(e));
    }
    dbgPerfis->setFocus();
}

void TfLojas::btnExcluirPerfilClick()
{
    Dataset& c = m_lojas.cdsCplo();
    if (!c.active() || !c.hasCurrent()) {
        MostraMensagem(QStringLiteral("Nenhum registro selecionado."));
        return;
    }
    if (PerguntaConfirmacao(QStringLiteral("Exclui ?")) != MsgAnswer::Sim
        || PerguntaConfirmacao(QStringLiteral("Confirma ?")) != MsgAnswer::Sim)
        return;
    c.remove();
    btnGravarPerfilClick();
}

void TfLojas::btnDesfazerPerfilClick()
{
    m_lojas.cdsCplo().cancel();
    CancelaAlteracoes(cds());
}

void TfLojas::btnGravarPerfilClick()
{
    Dataset& c = m_lojas.cdsCplo();
    const QVariant parametro = c.hasCurrent() ? c.fieldByName(QStringLiteral("PFL_CODIGO")).value() : QVariant();
    try {
        c.post();
    } catch (const UserError& e) {
        MostraMensagem(textoDoErro(e));
        return;
    }
    if (!VerificaCamposObrigatorios(c))
        return;
    QString falha;
    try {
        IniciaTransacaoGlobal(conexao());
        gravaRegistro(cds());
        conexao().commit();
    } catch (const UserError& e) {   // a DbError too
        falha = textoDoErro(e);
    }
    if (!falha.isEmpty()) {
        DesfazTransacaoGlobal(conexao(), false, &cds());
        MostraMensagem(falha);
        return;
    }
    if (!parametro.isNull())
        c.locate(QStringLiteral("PFL_CODIGO"), {parametro});
}

void TfLojas::CopiarPerfisentreLojasClick()
{
    const QString atual = cds().active() && cds().hasCurrent() ? cds().fieldByName(QStringLiteral("LOJ_CODIGO")).asString()
                                                               : QString();
    const std::optional<QString> origem =
        pedeTexto(QStringLiteral("Localiza"), QStringLiteral("Informe o Código da Loja de Origem:"), atual);
    if (!origem)
        return;
    const std::optional<QString> destino =
        pedeTexto(QStringLiteral("Localiza"), QStringLiteral("Informe o Código da Loja de Destino:"));
    if (!destino)
        return;
    int para = 0;
    try {
        para = RegistroLojas::copiaPerfis(conexao(), sessao(), *origem, *destino);
    } catch (const UserError& e) {
        MostraMensagem(textoDoErro(e));
        return;
    }
    MostraMensagem(QStringLiteral("Transação realizada com sucesso"));
    AbreCdsParamInteiro(cds(), para, QStringLiteral("LOJ_CODIGO"));
}

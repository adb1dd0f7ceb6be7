#include "app/fmodelo.h"

#include "app/paginadetalhe.h"

#include "data/fb/dberror.h"

#include "app/formopener.h"
#include "core/dialogs.h"
#include "core/userfeedback.h"
#include "data/activitylog.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/sqlprovider.h"
#include "data/dmcon.h"
#include "data/modules/dma.h"
#include "data/modules/dmp.h"
#include "data/search/searchkind.h"
#include "reports/datasetreportsource.h"
#include "reports/engine/listingheader.h"
#include "reports/engine/reportpreview.h"
#include "reports/fr_dive01.h"
#include "ui/datasetgrid.h"
#include "ui/gridhelpers.h"
#include "ui/datasetmodel.h"
#include "ui/fieldbinder.h"
#include "ui/lookupeditor.h"
#include "ui/search/fpesquisas.h"
#include "ui/windowfit.h"

#include <QEvent>
#include <cmath>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor kFoco(255, 255, 128);
const QColor kVerde(47, 149, 136);
const QColor kAmarelo(251, 176, 3);

// Every editor a key of the form reaches through a child (the form sees keys first).
bool teclaDoFormulario(int key)
{
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_F2:
    case Qt::Key_F3:
    case Qt::Key_F11:
    case Qt::Key_F12:
        return true;
    default:
        return false;
    }
}

QPushButton* botao(QWidget* parent, const char* name, const QString& caption, const QColor& shape)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setStyleSheet(estiloBotaoRegistro(shape));
    return b;
}

void pinta(QWidget* w, const QColor& color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, color);
    w->setPalette(p);
}

int logado()
{
    return Tdma::exists() ? dma().sessao().usuario : 0;
}

}  // namespace

double contrasteCores(const QColor& a, const QColor& b)
{
    auto luminancia = [](const QColor& c) {
        auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
    };
    const double la = luminancia(a);
    const double lb = luminancia(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QString estiloBotaoRegistro(const QColor& face)
{
    // A border makes every style paint the face; the text is white where it reads on the face,
    // else dark.
    const QColor texto = contrasteCores(face, Qt::white) >= 3.0 ? QColor(Qt::white) : QColor(32, 32, 32);
    return QStringLiteral("QPushButton { background-color: %1; color: %2; font-weight: bold; padding: 4px 10px;"
                          " border: 1px solid %3; border-radius: 3px; }"
                          "QPushButton:hover { border: 1px solid #202020; }"
                          "QPushButton:pressed { background-color: %3; }"
                          "QPushButton:disabled { background-color: #dcdcdc; color: #606060; border: 1px solid #b4b4b4; }")
        .arg(face.name(), texto.name(), face.darker(130).name());
}

TfModelo::TfModelo(const RegisterDeclaration& decl, SqlConnection& con, QWidget* parent)
    : QDialog(parent), m_decl(decl), m_con(con), m_proprio(std::make_unique<Register>(con, m_decl)), m_reg(*m_proprio)
{
    logRegisterChanges(m_reg, m_decl, [] { return logado(); });
    monta();
}

TfModelo::TfModelo(const RegisterDeclaration& decl, Register& reg, SqlConnection& con, QWidget* parent)
    : QDialog(parent), m_decl(decl), m_con(con), m_reg(reg)
{
    monta();
}

void TfModelo::monta()
{
    setObjectName(QStringLiteral("f") + m_decl.stem());
    setWindowTitle(m_decl.captionText().isEmpty() ? QStringLiteral("Dazuziv Ezirozired - Modelo") : m_decl.captionText());
    m_cdsPesquisa = std::make_unique<Dataset>(QStringLiteral("cdsPesquisa"));
    m_dspPesquisa = std::make_unique<SqlProvider>(m_con, QStringLiteral("qrPesquisa"), m_decl.textSearchSql());
    m_cdsPesquisa->setProvider(m_dspPesquisa.get());
    // The search grid titles its columns with the register's captions, not the column names.
    m_cdsPesquisa->afterOpen = [this](Dataset& ds) { aplicaTitulos(ds); };
    m_mostraRelatorio = [this](BandReport& r) { ReportPreview::showModal(r, this); };
    m_pedeTexto = [](const QString& titulo, const QString& texto, const QString& proposta) {
        return ::PedeTexto(titulo, texto, proposta);
    };
    // A register a module owns is decorated by its own declaration; the form's captions name
    // its fields in the messages and grids while the form is open.
    if (!m_proprio) {
        m_aposAbrirDoModulo = cds().afterOpen;
        cds().afterOpen = [this, doModulo = m_aposAbrirDoModulo](Dataset& ds) {
            if (doModulo)
                doModulo(ds);
            aplicaTitulos(ds);
        };
    }
    // Opened empty, so the fields the query defines exist for the editors.
    m_reg.openOn(QVariant());
    aplicaTitulos(cds());
    buildWidgets();
    if (!m_decl.saveOnEnterField().isEmpty())
        gravaComEnter(m_decl.saveOnEnterField());
    AtualizaEstado(false, QStringLiteral("VISUALIZAÇÃO"));
}

LoginSession& TfModelo::sessao()
{
    static LoginSession ninguem;  // never written: no session module, nobody logged in
    return Tdma::exists() ? dma().sessao() : ninguem;
}

QString TfModelo::textoDoErro(const UserError& e)
{
    return e.cause().isEmpty() ? e.message() : e.message() + QStringLiteral("\r") + e.cause();
}

QString textoFalhaGravacao(const UserError& e)
{
    if (const auto* db = dynamic_cast<const DbError*>(&e))
        return mensagemErroBanco(*db);
    return e.cause().isEmpty() ? e.message() : e.message() + QStringLiteral("\r\rMensagem Original:\r") + e.cause();
}

bool GravaNaTransacaoGlobal(SqlConnection& con, Dataset& ds, const std::function<QString(const UserError&)>& falha)
{
    QString failure;
    try {
        IniciaTransacaoGlobal(con);
        gravaRegistro(ds);
        con.commit();
    } catch (const UserError& e) {
        failure = falha(e);
    }
    if (failure.isEmpty())
        return true;
    con.rollback();
    if (ds.hasCurrent() && ds.state() == Dataset::State::Browse)
        ds.edit();  // the user corrects and records again
    MostraMensagem(failure);
    return false;
}

QString TfModelo::falhaGravacao(const UserError& e) const
{
    return textoFalhaGravacao(e);
}

std::optional<QString> TfModelo::pedeTexto(const QString& titulo, const QString& texto, const QString& proposta)
{
    return m_pedeTexto(titulo, texto, proposta);
}

void TfModelo::aplicaTitulos(Dataset& ds) const
{
    for (Field* f : ds.fields()) {
        if (const FieldDeclaration* d = m_decl.findField(f->name()); d && !d->label.isEmpty())
            f->setDisplayLabel(d->label);
    }
}

TfModelo::~TfModelo()
{
    if (!m_proprio)
        cds().afterOpen = m_aposAbrirDoModulo;
    m_cdsPesquisa->close();
    cds().close();
}

void TfModelo::buildWidgets()
{
    auto* root = new QVBoxLayout(this);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* arquivo = MainMenu1->addMenu(QStringLiteral("&Arquivo"));
    QAction* relatorio = arquivo->addAction(QStringLiteral("&Relatório"));
    relatorio->setObjectName(QStringLiteral("Relatorio1"));
    connect(relatorio, &QAction::triggered, this, [this] { Relatorio1Click(); });
    QAction* sair = arquivo->addAction(QStringLiteral("&Sair"));
    sair->setObjectName(QStringLiteral("Sair1"));
    connect(sair, &QAction::triggered, this, &TfModelo::reject);
    root->setMenuBar(MainMenu1);

    auto* barra = new QHBoxLayout;
    btnAdicionar = botao(this, "btnAdicionar", QStringLiteral("&Adicionar"), kVerde);
    btnAlterar = botao(this, "btnAlterar", QStringLiteral("Al&terar"), kVerde);
    btnExcluir = botao(this, "btnExcluir", QStringLiteral("&Excluir"), kAmarelo);
    btnDesfazer = botao(this, "btnDesfazer", QStringLiteral("&Desfazer"), kAmarelo);
    btnGravar = botao(this, "btnGravar", QStringLiteral("&Gravar"), kVerde);
    for (QPushButton* b : {btnAdicionar, btnAlterar, btnExcluir, btnDesfazer, btnGravar})
        barra->addWidget(b);
    barra->addStretch();
    plEstado = new QLabel(this);
    plEstado->setObjectName(QStringLiteral("plEstado"));
    plEstado->setStyleSheet(QStringLiteral("background-color: %1; color: white; font-weight: bold; padding: 4px 12px;")
                                .arg(kVerde.name()));
    barra->addWidget(plEstado);
    root->addLayout(barra);
    connect(btnAdicionar, &QPushButton::clicked, this, [this] { btnAdicionarClick(); });
    connect(btnAlterar, &QPushButton::clicked, this, [this] { btnAlterarClick(); });
    connect(btnExcluir, &QPushButton::clicked, this, [this] { btnExcluirClick(); });
    connect(btnDesfazer, &QPushButton::clicked, this, [this] { btnDesfazerClick(); });
    connect(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = buildDadosPage();
    PageControl1->addTab(TabSheet1, m_decl.pageCaption(0));
    for (QWidget* extra : std::as_const(m_extraPages))
        PageControl1->addTab(extra, extra->windowTitle());
    TabSheet2 = buildPesquisasPage();
    PageControl1->addTab(TabSheet2, QStringLiteral("Pesquisas"));
    // The pages scroll, so that the buttons and the keys line stay on a small screen.
    auto* rolagem = new QScrollArea(this);
    rolagem->setObjectName(QStringLiteral("sbPaginas"));
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(PageControl1);
    root->addWidget(rolagem, 1);

    Panel2 = new QLabel(m_decl.keysLineText().isEmpty()
                            ? QStringLiteral("[ Ins-Novo | F2-Pesquisas | F3-Dados | F11-Descrição  | F12-Código ]")
                            : m_decl.keysLineText(),
                        this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    root->addWidget(Panel2);
}

QWidget* TfModelo::buildDadosPage()
{
    // Page 0 is "Dados"; a declaration's further pages follow it, each with its own rows.
    struct Page {
        QWidget* widget = nullptr;
        QGridLayout* grid = nullptr;
        QHash<int, QHBoxLayout*> rows;
        int lastRow = -1;
    };
    QList<Page> pages;
    auto pageFor = [&](int index) -> Page& {
        while (pages.size() <= index) {
            Page p;
            p.widget = new QWidget(this);
            const int n = int(pages.size());
            p.widget->setObjectName(n == 0 ? QStringLiteral("TabSheet1") : QStringLiteral("TabDados%1").arg(n + 1));
            p.widget->setWindowTitle(m_decl.pageCaption(n));
            p.grid = new QGridLayout(p.widget);
            pages.append(p);
        }
        return pages[index];
    };
    pageFor(0);
    m_binder = new FieldBinder(cds(), this);
    m_binder->setEditableInBrowse(false);
    for (const FieldDeclaration& f : m_decl.fields()) {
        Page& page = pageFor(qMax(0, f.page));
        const int row = f.row >= 0 ? f.row : page.lastRow + 1;
        page.lastRow = qMax(page.lastRow, row);
        QHBoxLayout*& line = page.rows[row];
        QLabel* group = nullptr;
        if (!f.group.isEmpty()) {
            group = new QLabel(f.group, page.widget);
            group->setObjectName(QStringLiteral("grp") + f.name);
            QFont bold = group->font();
            bold.setBold(true);
            group->setFont(bold);
        }
        if (!line) {
            line = new QHBoxLayout;
            if (group) {
                auto* block = new QVBoxLayout;  // the group's caption over its first row
                block->addWidget(group);
                block->addLayout(line);
                page.grid->addLayout(block, row, 0);
            } else {
                page.grid->addLayout(line, row, 0);
            }
        } else if (group) {
            line->addWidget(group);
        }
        auto* cell = new QVBoxLayout;
        auto* label = new QLabel(f.label, page.widget);
        cell->addWidget(label);
        auto* editorRow = new QHBoxLayout;
        QWidget* e = buildEditor(f);
        e->setParent(page.widget);
        label->setBuddy(e);
        editorRow->addWidget(e);
        cell->addLayout(editorRow);
        line->addLayout(cell);
        m_editors.insert(f.name.toUpper(), e);
        m_editorRows.insert(f.name.toUpper(), editorRow);
        if (!f.code.searchKind.isEmpty()) {
            QToolButton* b = botaoAoLado(f.name, QStringLiteral("btnPesq") + f.name,
                                          f.code.searchHint.isEmpty() ? QStringLiteral("Pesquisa") : f.code.searchHint);
            const QString kind = f.code.searchKind;
            const QString name = f.name;
            connect(b, &QToolButton::clicked, this, [this, kind, name] { poeCodigoPesquisado(kind, name); });
        }
    }
    for (Page& page : pages) {
        for (auto* line : std::as_const(page.rows))
            line->addStretch();
        page.grid->setRowStretch(page.lastRow + 1, 1);
    }
    for (const DetailDeclaration& d : m_decl.details()) {
        if (!d.ownPage)
            pages[0].grid->addWidget(buildDetail(d, pages[0].widget), ++pages[0].lastRow, 0);
    }
    btnPesq = new QToolButton(pages[0].widget);
    btnPesq->setObjectName(QStringLiteral("btnPesq"));
    btnPesq->setText(QStringLiteral("..."));
    btnPesq->setToolTip(QStringLiteral("Pesquisa"));
    connect(btnPesq, &QToolButton::clicked, this, [this] { btnPesqClick(); });
    pages[0].grid->addWidget(btnPesq, 0, 1, Qt::AlignTop);
    for (int i = 1; i < pages.size(); ++i)
        m_extraPages.append(pages[i].widget);
    return pages[0].widget;
}

QWidget* TfModelo::buildDetail(const DetailDeclaration& d, QWidget* page)
{
    auto* box = new QWidget(page);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(d.caption.isEmpty() ? d.table : d.caption, box));
    top->addStretch();
    Dataset& detail = m_reg.detail(d.stem);
    auto* incluir = new QToolButton(box);
    incluir->setObjectName(QStringLiteral("btnIncluir") + d.stem);
    incluir->setText(QStringLiteral("+"));
    incluir->setToolTip(QStringLiteral("Incluir item"));
    auto* excluir = new QToolButton(box);
    excluir->setObjectName(QStringLiteral("btnExcluir") + d.stem);
    excluir->setText(QStringLiteral("-"));
    excluir->setToolTip(QStringLiteral("Excluir item"));
    top->addWidget(incluir);
    top->addWidget(excluir);
    v->addLayout(top);
    auto* grid = new DatasetGrid(detail, box);
    grid->setObjectName(QStringLiteral("dbg") + d.stem);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::AnyKeyPressed);
    grid->setShade(QColor(186, 220, 220));
    v->addWidget(grid);
    connect(incluir, &QToolButton::clicked, this, [this, &detail] {
        // A detail row needs its master's row posted; the master stays open for editing.
        if (!VerificaCamposObrigatoriosDS(cds()))
            return;
        try {
            detail.append();
            if (cds().state() == Dataset::State::Browse && cds().hasCurrent())
                cds().edit();
        } catch (const UserError& e) {
            MostraMensagem(e.message());
        }
    });
    connect(excluir, &QToolButton::clicked, this, [&detail] {
        if (detail.active() && detail.hasCurrent())
            detail.remove();
    });
    m_detailGrids << grid << incluir << excluir;
    return box;
}

QWidget* criaEditorCampo(const FieldDeclaration& f, Dataset& ds, FieldBinder& binder)
{
    QWidget* w = nullptr;
    if (!f.choices.isEmpty()) {
        auto* combo = new LookupEditor;
        combo->setCodes(f.choices);
        binder.bind(combo, f.name);
        w = combo;
    } else if (f.multiLine) {
        auto* text = new QPlainTextEdit;
        binder.bind(text, f.name);
        w = text;
    } else {
        auto* edit = new QLineEdit;
        const Field* field = ds.findField(f.name);
        const bool numeric = field && (field->type() == FieldType::Numeric || field->type() == FieldType::Float);
        if (f.upperCase || numeric) {
            QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, upper = f.upperCase, numeric](const QString& t) {
                const int pos = edit->cursorPosition();
                QString v = upper ? t.toUpper() : t;
                if (numeric)
                    v.replace(QLatin1Char('.'), QLatin1Char(','));  // typed "." is the decimal comma
                edit->setText(v);
                edit->setCursorPosition(pos);
            });
        }
        if (f.secret)
            edit->setEchoMode(QLineEdit::Password);  // shown masked, never in clear
        const int chars = f.width > 0 ? f.width : (field && field->size() > 0 ? qMin(field->size(), 60) : 10);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('M')) * chars / 2 + 12);
        binder.bind(edit, f.name);
        w = edit;
    }
    w->setObjectName(f.name);
    if (!f.hint.isEmpty())
        w->setToolTip(f.hint);
    return w;
}

QWidget* TfModelo::buildEditor(const FieldDeclaration& f)
{
    QWidget* w = criaEditorCampo(f, cds(), *m_binder);
    w->installEventFilter(this);
    ColoreCampoFoco(w, false);
    return w;
}

QToolButton* TfModelo::botaoAoLado(const QString& field, const QString& name, const QString& hint)
{
    QHBoxLayout* line = m_editorRows.value(field.toUpper());
    QWidget* e = editor(field);
    auto* b = new QToolButton(e && e->parentWidget() ? e->parentWidget() : this);
    b->setObjectName(name);
    b->setText(QStringLiteral("..."));
    b->setToolTip(hint);
    if (line)
        line->addWidget(b);
    return b;
}

void TfModelo::gravaComEnter(const QString& field)
{
    auto* edit = qobject_cast<QLineEdit*>(editor(field));
    if (!edit)
        return;
    connect(edit, &QLineEdit::returnPressed, this, [this] {
        if (editando())
            btnGravarClick();
    });
}

QWidget* TfModelo::buildPesquisasPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabSheet2"));
    auto* v = new QVBoxLayout(page);
    v->addWidget(new QLabel(QStringLiteral("Informe o texto a pesquisar"), page));
    auto* linha = new QHBoxLayout;
    edtTexto = new QLineEdit(page);
    edtTexto->setObjectName(QStringLiteral("edtTexto"));
    edtTexto->setToolTip(QStringLiteral("Informe ( o texto e pressione [ENTER] para buscar )"));
    connect(edtTexto, &QLineEdit::textEdited, edtTexto, [this](const QString& t) {
        const int pos = edtTexto->cursorPosition();
        edtTexto->setText(t.toUpper());
        edtTexto->setCursorPosition(pos);
    });
    connect(edtTexto, &QLineEdit::returnPressed, this, [this] {
        if (!edtTexto->text().isEmpty())
            btnPesqTextClick();
    });
    linha->addWidget(edtTexto, 1);
    btnPesqText = new QPushButton(QStringLiteral("Consulta"), page);
    btnPesqText->setObjectName(QStringLiteral("btnPesqText"));
    btnPesqText->setToolTip(QStringLiteral("Pesquisa"));
    btnPesqText->setAutoDefault(false);
    connect(btnPesqText, &QPushButton::clicked, this, [this] { btnPesqTextClick(); });
    linha->addWidget(btnPesqText);
    v->addLayout(linha);
    dbgPesquisas = new DatasetGrid(*m_cdsPesquisa, page);
    dbgPesquisas->setObjectName(QStringLiteral("dbgPesquisas"));
    dbgPesquisas->setShade(QColor(186, 220, 220));
    connect(dbgPesquisas, &DatasetGrid::activated, this, &TfModelo::CarregaRegistroPesquisa);
    v->addWidget(dbgPesquisas, 1);
    QBoxLayout* nav = navegador(page, *m_cdsPesquisa);
    nav->addStretch();
    nav->addWidget(new QLabel(QStringLiteral("Registros:"), page));
    edtRDe = new QLineEdit(page);
    edtRDe->setObjectName(QStringLiteral("edtRDe"));
    edtRAte = new QLineEdit(page);
    edtRAte->setObjectName(QStringLiteral("edtRAte"));
    for (QLineEdit* e : {edtRDe, edtRAte}) {
        e->setFrame(false);
        e->setReadOnly(true);
        e->setMaximumWidth(60);
    }
    nav->addWidget(edtRDe);
    nav->addWidget(new QLabel(QStringLiteral(" de "), page));
    nav->addWidget(edtRAte);
    v->addLayout(nav);
    connect(m_cdsPesquisa.get(), &Dataset::currentChanged, this, &TfModelo::atualizaContagem);
    connect(m_cdsPesquisa.get(), &Dataset::layoutChanged, this, &TfModelo::atualizaContagem);
    return page;
}

QWidget* TfModelo::editor(const QString& field) const
{
    return m_editors.value(field.toUpper());
}

bool TfModelo::editando() const
{
    return m_reg.cds().state() == Dataset::State::Insert || m_reg.cds().state() == Dataset::State::Edit;
}

// --- state and colours ------------------------------------------------------------------------

void TfModelo::AtualizaEstado(bool editando, const QString& texto)
{
    userFeedback().beep();
    m_editando = editando;
    plEstado->setText(texto);
    for (QWidget* w : {static_cast<QWidget*>(btnAdicionar), static_cast<QWidget*>(btnAlterar),
                       static_cast<QWidget*>(btnExcluir), static_cast<QWidget*>(btnPesq),
                       static_cast<QWidget*>(dbgPesquisas)})
        w->setEnabled(!editando);
    PageControl1->setTabEnabled(PageControl1->indexOf(TabSheet2), !editando);
    btnDesfazer->setEnabled(editando);
    btnGravar->setEnabled(editando);
    for (QWidget* w : std::as_const(m_detailGrids))
        w->setEnabled(editando);
    for (PaginaDetalhe* p : std::as_const(m_esperamCabecalho)) {
        PageControl1->setTabEnabled(PageControl1->indexOf(p), !editando);
        p->habilitaBotoes(!editando);
    }
    estadoMudou(editando);
}

PaginaDetalhe* TfModelo::paginaDetalhe(const QString& stem, const PaginaDetalheDeclaracao& declaracao,
                                       bool esperaCabecalho)
{
    for (const DetailDeclaration& d : m_decl.details()) {
        if (d.stem != stem)
            continue;
        auto* pagina = new PaginaDetalhe(d, declaracao, cds(), detalhe(stem), m_con, PageControl1);
        pagina->setWindowTitle(d.caption);
        PageControl1->insertTab(PageControl1->indexOf(TabSheet2), pagina, d.caption);
        connect(pagina, &PaginaDetalhe::estadoMudou, this, [this, pagina](bool ed) { paginaEditando(pagina, ed); });
        m_paginasDetalhe << pagina;
        if (esperaCabecalho)
            m_esperamCabecalho << pagina;
        return pagina;
    }
    return nullptr;
}

void TfModelo::paginaEditando(PaginaDetalhe* pagina, bool editando)
{
    for (int i = 0; i < PageControl1->count(); ++i) {
        if (PageControl1->widget(i) != pagina)
            PageControl1->setTabEnabled(i, !editando);
    }
    for (QWidget* w : {static_cast<QWidget*>(btnAdicionar), static_cast<QWidget*>(btnAlterar),
                       static_cast<QWidget*>(btnExcluir), static_cast<QWidget*>(btnPesq)})
        w->setEnabled(!editando);
    for (PaginaDetalhe* outra : std::as_const(m_paginasDetalhe)) {
        if (outra != pagina)
            outra->habilitaBotoes(!editando);
    }
    plEstado->setText(editando ? pagina->estado() : QStringLiteral("VISUALIZAÇÃO"));
}

void TfModelo::ColoreCampoFoco(QWidget* w, bool focused)
{
    pinta(w, focused ? kFoco : QColor(Qt::white));
}

bool TfModelo::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* w = qobject_cast<QWidget*>(watched); w && m_editors.key(w).size() > 0) {
        if (event->type() == QEvent::FocusIn)
            ColoreCampoFoco(w, true);
        else if (event->type() == QEvent::FocusOut)
            ColoreCampoFoco(w, false);
        // The form sees its keys first: an editor that only shows the record while browsing
        // (or Esc while editing) passes them to the form.
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() == Qt::NoModifier && teclaDoFormulario(key->key())
                && (!editando() || key->key() == Qt::Key_Escape)) {
                keyPressEvent(key);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfModelo::retomaTeclado()
{
    // After a box of its own closed the register takes the keyboard back, so its keys (Esc
    // among them) keep working without a click.
    activateWindow();
    QWidget* alvo = focusWidget();
    if (!alvo || !alvo->isVisible() || !alvo->isEnabled())
        alvo = PageControl1->currentWidget();
    if (alvo)
        alvo->setFocus(Qt::OtherFocusReason);
}

void TfModelo::atualizaContagem()
{
    const Dataset& p = *m_cdsPesquisa;
    edtRDe->setText(p.active() ? QString::number(p.recNo()) : QString());
    edtRAte->setText(p.active() ? QString::number(p.recordCount()) : QString());
}

// --- buttons ----------------------------------------------------------------------------------

void TfModelo::btnAdicionarClick()
{
    if (TdmCon::exists() && dmCon().lModoLocal()) {
        MostraMensagem(QStringLiteral("Cadastramento somente no Modo ON-LINE"));
        return;
    }
    AtualizaEstado(true, QStringLiteral("INCLUSÃO"));
    IncluiRegistroCds(cds(), m_decl.keyField());
    PageControl1->setCurrentIndex(0);
    static const QStringList semFoco = {QStringLiteral("IPG"), QStringLiteral("DAD"), QStringLiteral("CCT"),
                                        QStringLiteral("CNO")};
    if (semFoco.contains(m_decl.stem().left(3).toUpper()))
        return;
    if (QWidget* e = editor(m_decl.focusOnAddField())) {
        e->setFocus();
        return;
    }
    // The first field after the key takes the focus.
    for (const FieldDeclaration& f : m_decl.fields()) {
        if (f.name.compare(m_decl.keyField(), Qt::CaseInsensitive) == 0 || f.readOnly)
            continue;
        if (QWidget* e = editor(f.name)) {
            e->setFocus();
            break;
        }
    }
}

void TfModelo::btnAlterarClick()
{
    if (!RegistroSelecionado(cds()) || !cds().hasCurrent())
        return;
    AtualizaEstado(true, QStringLiteral("ALTERAÇÃO"));
    cds().edit();
}

void TfModelo::btnExcluirClick()
{
    if (!podeExcluir())
        return;
    plEstado->setText(QStringLiteral("EXCLUSÃO"));
    if (RegistroSelecionado(cds()))
        ExcluirRegistro(cds());
    plEstado->setText(QStringLiteral("VISUALIZAÇÃO"));
}

void TfModelo::btnDesfazerClick()
{
    AtualizaEstado(false, QStringLiteral("VISUALIZAÇÃO"));
    CancelaAlteracoes(cds());
}

void TfModelo::btnGravarClick()
{
    // A detail row being typed is part of the record; then what the cursor's editor still
    // holds, then the required fields.
    for (const DetailDeclaration& d : m_decl.details()) {
        Dataset& detail = m_reg.detail(d.stem);
        if (!detail.active())
            continue;
        try {
            detail.post();
        } catch (const UserError& e) {
            MostraMensagem(e.message());
            return;
        }
    }
    if (!VerificaCamposObrigatoriosDS(cds()))
        return;
    const bool inclusao = cds().state() == Dataset::State::Insert;
    if (!GravaNaTransacaoGlobal(m_con, cds(), [this](const UserError& e) { return falhaGravacao(e); }))
        return;
    AtualizaEstado(false, QStringLiteral("VISUALIZAÇÃO"));
    if (inclusao && !m_decl.questionAfterInsertText().isEmpty()
        && PerguntaConfirmacao(m_decl.questionAfterInsertText()) == MsgAnswer::Sim)
        btnAdicionarClick();
}

void TfModelo::btnPesqClick()
{
    if (editando()) {
        MostraMensagem(QStringLiteral("Impossível pesquisar. TABELA está modo de edição!!!"));
        return;
    }
    // The register's own kind in the generic search window; a register without one searches
    // on its text page.
    const bool generica = Tdmp::exists() && genericSearchKind(m_decl.stem());
    if (!m_pesquisa && !generica) {
        PageControl1->setCurrentWidget(TabSheet2);
        edtTexto->setFocus();
        return;
    }
    const QString kind = m_decl.stem();
    const std::optional<qint64> code = m_pesquisa ? m_pesquisa(kind) : PesquisaCodigoGenerica(kind);
    if (code)
        AbreCdsParamInteiro(cds(), *code, m_decl.keyField());
}

std::optional<qint64> PesquisaCodigoGenerica(const QString& kind)
{
    if (!Tdmp::exists())
        return std::nullopt;
    dmp().sTabela = kind;
    int codigo = 0;
    QString descricao;
    if (!TfPesquisas::Pesquisa(codigo, descricao))
        return std::nullopt;
    return codigo;
}

void TfModelo::poeCodigoPesquisado(const QString& kind, const QString& field)
{
    // A look-up button opens its kind's search window unless the form has a search of its own.
    const std::optional<qint64> code = m_pesquisa ? m_pesquisa(kind) : PesquisaCodigoGenerica(kind);
    if (!code || *code <= 0 || !editando())
        return;
    try {
        cds().fieldByName(field).setValue(*code);
    } catch (const UserError& e) {
        MostraMensagem(e.message());
    }
    if (QWidget* e = editor(field))
        e->setFocus();
}

void TfModelo::btnPesqTextClick()
{
    Dataset& p = *m_cdsPesquisa;
    p.close();
    p.setParam(QStringLiteral("TEXTO"), edtTexto->text());
    try {
        p.open();
    } catch (const UserError& e) {
        MostraMensagem(e.message());
        return;
    }
    if (p.isEmpty()) {
        MostraMensagem(m_semResultado);
        edtTexto->setFocus();
        return;
    }
    dbgPesquisas->setFocus();
}

void TfModelo::CarregaRegistroPesquisa()
{
    Dataset& p = *m_cdsPesquisa;
    if (!p.active() || !p.hasCurrent())
        return;
    if (chaveTexto())
        AbreCdsParamTexto(cds(), p.fieldByName(m_decl.keyField()).asString(), m_decl.keyField());
    else
        AbreCdsParamInteiro(cds(), p.fieldByName(m_decl.keyField()).asLargeInt(), m_decl.keyField());
    edtTexto->clear();
    PageControl1->setCurrentIndex(0);
}

bool TfModelo::chaveTexto() const
{
    const Field* key = m_reg.cds().findField(m_decl.keyField());
    return key && (key->type() == FieldType::String || key->type() == FieldType::FixedChar);
}

void TfModelo::localizaCodigo(const QString& texto)
{
    if (chaveTexto()) {
        // A typed code is found whatever the letter case it was typed in.
        if (AbreCdsParamTexto(cds(), texto.trimmed().toUpper(), m_decl.keyField()) && cds().isEmpty())
            MostraMensagem(QStringLiteral("Código não localizado"));
        return;
    }
    bool ok = false;
    const qint64 code = texto.trimmed().toLongLong(&ok);
    if (!ok) {
        MostraMensagem(QStringLiteral("CÓDIGO não localizado!!!"));
        return;
    }
    if (AbreCdsParamInteiro(cds(), code, m_decl.keyField()) && cds().isEmpty())
        MostraMensagem(QStringLiteral("CÓDIGO não localizado!!!"));
}

void TfModelo::Relatorio1Click()
{
    listaCodigoDescricao(m_decl.listingSql(), m_decl.listingDeclaration().title);
}

void TfModelo::listaCodigoDescricao(const QString& sql, const QString& titulo)
{
    // The registers with a typed text code list through the second generic dataset and layout.
    const bool segundo = chaveTexto();
    Dataset cdsDive01(segundo ? QStringLiteral("cdsDive02") : QStringLiteral("cdsDive01"));
    SqlProvider qrDive01(m_con, segundo ? QStringLiteral("qrDive02") : QStringLiteral("qrDive01"), sql);
    cdsDive01.setProvider(&qrDive01);
    try {
        cdsDive01.open();
    } catch (const UserError& e) {
        MostraMensagem(e.message());
        return;
    }
    if (cdsDive01.isEmpty()) {
        MostraMensagem(QStringLiteral("Nenhum registro a ser listado!!"));
        return;
    }
    DatasetReportSource source(cdsDive01);
    std::unique_ptr<TfR_Dive01> layout = segundo ? std::make_unique<TfR_Dive02>(source) : std::make_unique<TfR_Dive01>(source);
    TfR_Dive01& listagem = *layout;
    if (Tdma::exists()) {
        listagem.qrLoja->caption = dma().sessao().storeText(QStringLiteral("LOJ_NOMEABR"));
        listagem.qrUsuario->caption = dma().sessao().user.value(QStringLiteral("USU_APELIDO")).toString();
    }
    listagem.qrTitulo->caption = ListingHeader::title(sCodigoMenu(), titulo);
    m_mostraRelatorio(listagem.qrR_Dive01);
}

// --- keys -------------------------------------------------------------------------------------

void TfModelo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (editando()) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            return;  // never a default button
        QDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Insert:
        PageControl1->setCurrentIndex(0);
        btnAdicionarClick();
        return;
    case Qt::Key_F2:
        PageControl1->setCurrentWidget(TabSheet2);
        edtTexto->setFocus();
        return;
    case Qt::Key_F3:
        PageControl1->setCurrentIndex(0);
        return;
    case Qt::Key_F11:
        btnPesqClick();
        return;
    case Qt::Key_Delete:
        btnExcluirClick();
        retomaTeclado();
        return;
    case Qt::Key_F12: {
        if (const std::optional<QString> texto = pedeTexto(QStringLiteral("Localizar"), QStringLiteral("Informe o Código:")))
            localizaCodigo(*texto);
        retomaTeclado();
        return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TfModelo::showEvent(QShowEvent* event)
{
    // Opened as large as its pages want, within the screen; the pages scroll beyond that.
    if (!m_dimensionado && !testAttribute(Qt::WA_Resized)) {
        const QSize paginas = PageControl1->sizeHint();
        const QSize rolagem = findChild<QScrollArea*>(QStringLiteral("sbPaginas"))->sizeHint();
        const QSize quer = sizeHint() + (paginas - rolagem).expandedTo(QSize(0, 0)) + QSize(24, 4);
        resize(quer.boundedTo(roomOnScreen(this)));
    }
    m_dimensionado = true;
    QDialog::showEvent(event);
}

void TfModelo::reject()
{
    if (editando()) {
        if (PerguntaConfirmacao(QStringLiteral("Descartar as alterações não gravadas?"), MsgKind::Confirmacao, 3, 1)
            != MsgAnswer::Sim)
            return;
        CancelaAlteracoes(cds());
        AtualizaEstado(false, QStringLiteral("VISUALIZAÇÃO"));
    }
    QDialog::reject();
}

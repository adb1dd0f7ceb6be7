#include "fiscal/adjustments/janelaajuste.h"

#include "app/fmodelo.h"
#include "core/dialogs.h"
#include "core/usererror.h"
#include "data/dataset/dataset.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/register.h"
#include "data/dataset/registerdeclaration.h"
#include "data/dataset/sqlconnection.h"
#include "data/dataset/sqlprovider.h"
#include "data/modules/dma.h"
#include "data/modules/loginsession.h"
#include "data/modules/registrosdeclarados.h"
#include "platform/gui/calculadora.h"
#include "ui/datasetgrid.h"
#include "ui/datasetmodel.h"
#include "ui/fieldbinder.h"
#include "ui/gridhelpers.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfJanelaAjuste::TfJanelaAjuste(const JanelaAjuste& janela, RegistrosDeclarados& registros, SqlConnection& con,
                               QWidget* parent)
    : QDialog(parent),
      m_janela(janela),
      m_registros(registros),
      m_decl(registros.declaracao(janela.stem)),
      m_reg(registros.registro(janela.stem)),
      m_con(con),
      m_hoje([] { return QDate::currentDate(); })
{
    monta();
}

TfJanelaAjuste::~TfJanelaAjuste()
{
    // Closing the window closes its register.
    cds().close();
}

Dataset& TfJanelaAjuste::cds()
{
    return m_reg.cds();
}

QWidget* TfJanelaAjuste::editor(const QString& field) const
{
    return m_editors.value(field.toUpper());
}

LoginSession& TfJanelaAjuste::sessao()
{
    static LoginSession ninguem;
    return Tdma::exists() ? dma().sessao() : ninguem;
}

void TfJanelaAjuste::monta()
{
    setObjectName(u"f"_s + m_janela.classe.mid(2));
    setWindowTitle(m_janela.titulo);
    m_pesquisa = std::make_unique<Dataset>(u"cdsPesq"_s + m_janela.stem);
    m_reg.openOn(QVariant());  // the fields exist for the editors

    auto* root = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    int ordem = 0;
    const auto botao = [&](const QString& nome, const QString& padrao, void (TfJanelaAjuste::*acao)()) {
        const QString texto = ordem < m_janela.textosBotoes.size() ? m_janela.textosBotoes.at(ordem) : padrao;
        ++ordem;
        auto* b = new QPushButton(texto.isEmpty() ? padrao : texto, this);
        b->setVisible(!texto.isEmpty());
        b->setObjectName(nome);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, acao] { (this->*acao)(); });
        barra->addWidget(b);
        return b;
    };
    btnAdicionar = botao(u"btnAdicionar"_s, u"&Adicionar"_s, &TfJanelaAjuste::btnAdicionarClick);
    btnAlterar = botao(u"btnAlterar"_s, u"Al&terar"_s, &TfJanelaAjuste::btnAlterarClick);
    btnExcluir = botao(u"btnExcluir"_s, u"&Excluir"_s, &TfJanelaAjuste::btnExcluirClick);
    btnDesfazer = botao(u"btnDesfazer"_s, u"&Desfazer"_s, &TfJanelaAjuste::btnDesfazerClick);
    btnGravar = botao(u"btnGravar"_s, u"&Gravar"_s, &TfJanelaAjuste::btnGravarClick);
    btnCalculadora = new QPushButton(u"Calc&uladora"_s, this);
    btnCalculadora->setObjectName(u"btnCalculadora"_s);
    btnCalculadora->setAutoDefault(false);
    connect(btnCalculadora, &QPushButton::clicked, this, [this] {
        TCalculadora calculadora(QString(), this);
        calculadora.exec();
    });
    barra->addWidget(btnCalculadora);
    plEstado = new QLabel(this);
    plEstado->setObjectName(u"plEstado"_s);
    plEstado->setAlignment(Qt::AlignCenter);
    plEstado->setMinimumWidth(160);
    plEstado->setStyleSheet(u"QLabel { background: #2F9588; color: white; font-weight: bold; padding: 4px; }"_s);
    barra->addStretch();
    barra->addWidget(plEstado);
    root->addLayout(barra);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(u"PageControl1"_s);
    tsDetalhe = new QWidget(PageControl1);
    tsDetalhe->setObjectName(u"tsDetalhe"_s);
    // One editor a line; fields placed by row and column share lines (the covering's header).
    auto* form = new QFormLayout;
    auto* grade = new QGridLayout;
    auto* pagina = new QVBoxLayout(tsDetalhe);
    pagina->addLayout(form);
    pagina->addLayout(grade);
    m_binder = new FieldBinder(cds(), this);
    m_binder->setEditableInBrowse(false);
    for (const FieldDeclaration& f : m_decl.fields()) {
        QWidget* e = criaEditorCampo(f, cds(), *m_binder);
        e->setParent(tsDetalhe);
        if (f.readOnly) {
            if (auto* edit = qobject_cast<QLineEdit*>(e))
                edit->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
        m_editors.insert(f.name.toUpper(), e);
        auto* linha = new QHBoxLayout;
        linha->addWidget(e, 1);
        if (!f.code.searchKind.isEmpty()) {
            auto* b = new QToolButton(tsDetalhe);
            b->setObjectName(u"btnPesq"_s + f.name);
            b->setText(u"..."_s);
            b->setToolTip(f.code.searchHint);
            b->setFocusPolicy(Qt::NoFocus);
            connect(b, &QToolButton::clicked, this,
                    [this, kind = f.code.searchKind, name = f.name] { pesquisaCampo(kind, name); });
            linha->addWidget(b);
        }
        if (f.row < 0) {
            form->addRow(f.label, linha);
            continue;
        }
        if (!f.label.isEmpty())
            grade->addWidget(new QLabel(f.label, tsDetalhe), f.row, 2 * f.column);
        grade->addLayout(linha, f.row, 2 * f.column + 1);
    }
    if (auto* ultimo = qobject_cast<QLineEdit*>(editor(m_janela.campoGravaComEnter))) {
        connect(ultimo, &QLineEdit::returnPressed, this, [this] {
            if (m_editando)
                btnGravarClick();
        });
    }
    if (m_janela.camposNoCabecalho)
        root->addWidget(tsDetalhe);
    else
        PageControl1->addTab(tsDetalhe, m_janela.paginaDetalhe);

    if (m_janela.detalhe) {
        const DetalheAjuste& d = *m_janela.detalhe;
        const DetailDeclaration* declarado = nullptr;
        for (const DetailDeclaration& dd : m_decl.details()) {
            if (dd.stem == d.stem)
                declarado = &dd;
        }
        Q_ASSERT(declarado);
        m_pagina = new PaginaDetalhe(*declarado, d.pagina, cds(), m_reg.detail(d.stem), m_con, PageControl1);
        tsItens = m_pagina;
        if (d.aoIncluir)
            m_pagina->aoIncluir = [this, f = d.aoIncluir](Dataset& linha) { f(linha, cds()); };
        m_pagina->podeGravar = d.podeGravar;
        connect(m_pagina, &PaginaDetalhe::estadoMudou, this, &TfJanelaAjuste::detalheEditando);
        PageControl1->addTab(m_pagina, declarado->caption);
    }

    tsPesquisa = new QWidget(PageControl1);
    tsPesquisa->setObjectName(u"tsPesquisa"_s);
    auto* v = new QVBoxLayout(tsPesquisa);
    auto* filtro = new QHBoxLayout;
    edtDtInicial = new QDateEdit(tsPesquisa);
    edtDtInicial->setObjectName(u"edtDtInicial"_s);
    edtDtFinal = new QDateEdit(tsPesquisa);
    edtDtFinal->setObjectName(u"edtDtFinal"_s);
    for (QDateEdit* d : {edtDtInicial, edtDtFinal}) {
        d->setDisplayFormat(u"dd/MM/yyyy"_s);
        d->setCalendarPopup(true);
    }
    edtLoja = new QLineEdit(tsPesquisa);
    edtLoja->setObjectName(u"edtLoja"_s);
    edtLoja->setToolTip(m_janela.filtro ? m_janela.filtro->dica : u"Informe ( o código da loja )"_s);
    edtLoja->setMaximumWidth(60);
    connect(edtLoja, &QLineEdit::returnPressed, this, m_janela.filtro ? &TfJanelaAjuste::filtroEnter : &TfJanelaAjuste::edtLojaEnter);
    edtNomeLoja = new QLineEdit(tsPesquisa);
    edtNomeLoja->setObjectName(u"edtNomeLoja"_s);
    edtNomeLoja->setReadOnly(true);
    edtNomeLoja->setFocusPolicy(Qt::NoFocus);
    btnConsultar = new QPushButton(u"Consultar"_s, tsPesquisa);
    btnConsultar->setObjectName(u"btnConsultar"_s);
    btnConsultar->setAutoDefault(false);
    connect(btnConsultar, &QPushButton::clicked, this, &TfJanelaAjuste::btnConsultarClick);
    filtro->addWidget(new QLabel(m_janela.rotulosPeriodo.value(0), tsPesquisa));
    filtro->addWidget(edtDtInicial);
    filtro->addWidget(new QLabel(m_janela.rotulosPeriodo.value(1), tsPesquisa));
    filtro->addWidget(edtDtFinal);
    filtro->addWidget(new QLabel(m_janela.filtro ? u"Código"_s : u"Loja"_s, tsPesquisa));
    filtro->addWidget(edtLoja);
    if (m_janela.filtro) {
        auto* b = new QToolButton(tsPesquisa);
        b->setObjectName(u"btnPesqFiltro"_s);
        b->setText(u"..."_s);
        b->setToolTip(m_janela.filtro->dicaPesquisa);
        connect(b, &QToolButton::clicked, this, [this] {
            const std::optional<QString> codigo = m_pesquisaJanela ? m_pesquisaJanela(m_janela.filtro->tipoPesquisa)
                                                                   : std::nullopt;
            if (!codigo || codigo->toLongLong() <= 0)
                return;
            edtLoja->setText(*codigo);
            filtroEnter();
            edtDtInicial->setFocus();
        });
        btnPesqFiltro = b;
        filtro->addWidget(b);
    }
    filtro->addWidget(edtNomeLoja, 1);
    filtro->addWidget(btnConsultar);
    v->addLayout(filtro);
    dbgPesquisa = new DatasetGrid(*m_pesquisa, tsPesquisa);
    dbgPesquisa->setObjectName(u"dbgPesquisa"_s);
    dbgPesquisa->setShade(m_janela.corGrade);
    dbgPesquisa->setToolTip(u"Click no cabeçalho da coluna para ordenação"_s);
    if (m_janela.corLinha) {
        dbgPesquisa->model().setTextColor([regra = m_janela.corLinha](const Dataset& ds, int linha, const Field&) {
            return regra(ds, linha);
        });
        dbgPesquisa->model().setBoldWhenColored(true);
    }
    connect(dbgPesquisa, &DatasetGrid::activated, this, &TfJanelaAjuste::carregaResultado);
    v->addWidget(dbgPesquisa, 1);
    v->addLayout(navegador(tsPesquisa, *m_pesquisa));
    PageControl1->addTab(tsPesquisa, m_janela.paginaPesquisa);
    periodoInicial();
    root->addWidget(PageControl1, 1);
    if (!m_janela.rodape.isEmpty()) {
        auto* rodape = new QLabel(m_janela.rodape, this);
        rodape->setObjectName(u"Panel2"_s);
        root->addWidget(rodape);
    }
    AtualizaEstado(false, m_janela.visualizacao);
    if (!m_janela.textoInicial.isEmpty())
        plEstado->setText(m_janela.textoInicial);
}

void TfJanelaAjuste::setPesquisa(Pesquisa pesquisa)
{
    m_pesquisaJanela = pesquisa;
    if (m_pagina)
        m_pagina->pesquisa = std::move(pesquisa);
}

void TfJanelaAjuste::setHoje(std::function<QDate()> hoje)
{
    m_hoje = std::move(hoje);
    periodoInicial();
}

void TfJanelaAjuste::periodoInicial()
{
    const QDate servidor = sessao().dataServidor;
    const QDate inicio = m_janela.periodoDataServidor && servidor.isValid() ? servidor : m_hoje();
    edtDtInicial->setDate(inicio);
    edtDtFinal->setDate(inicio);
}

void TfJanelaAjuste::AtualizaEstado(bool editando, const QString& texto)
{
    if (texto == m_janela.inclusao)
        m_lEstado = true;
    else if (texto == m_janela.alteracao)
        m_lEstado = false;
    m_editando = editando;
    plEstado->setText(texto);
    tsPesquisa->setEnabled(!editando);
    btnAdicionar->setEnabled(!editando);
    btnAlterar->setEnabled(!editando);
    btnExcluir->setEnabled(!editando);
    btnDesfazer->setEnabled(editando);
    btnGravar->setEnabled(editando);
    if (m_pagina) {
        m_pagina->habilitaBotoes(!editando);
        m_pagina->setEnabled(!editando);
    }
    m_binder->setEditableInBrowse(false);
    m_binder->refresh();
    if (editando) {
        if (m_janela.camposNoCabecalho) {
            if (m_pagina)
                PageControl1->setCurrentWidget(m_pagina);
        } else {
            PageControl1->setCurrentWidget(tsDetalhe);
        }
        for (const FieldDeclaration& f : m_decl.fields()) {
            QWidget* e = editor(f.name);
            if (e && !f.readOnly) {
                e->setFocus();  // the date comes first in every window
                break;
            }
        }
    }
}

// A row of the detail page being edited locks the adjustment, its buttons and the search.
void TfJanelaAjuste::detalheEditando(bool editando)
{
    const QString texto = m_pagina->estado();
    if (texto == m_janela.inclusao)
        m_lEstado = true;
    else if (texto == m_janela.alteracao)
        m_lEstado = false;
    plEstado->setText(texto);
    tsDetalhe->setEnabled(!editando);
    tsPesquisa->setEnabled(!editando);
    btnAdicionar->setEnabled(!editando);
    btnAlterar->setEnabled(!editando);
    btnExcluir->setEnabled(!editando);
    btnDesfazer->setEnabled(false);
    btnGravar->setEnabled(false);
    if (editando)
        PageControl1->setCurrentWidget(m_pagina);
}

void TfJanelaAjuste::aplicaPadroes()
{
    if (!m_janela.padroes)
        return;
    try {
        m_janela.padroes(cds(), sessao(), m_hoje(), m_registros);
    } catch (const UserError& e) {
        MostraMensagem(e.message());  // the defaults set before it stay
    }
    m_binder->refresh();
}

void TfJanelaAjuste::btnAdicionarClick()
{
    AtualizaEstado(true, m_janela.inclusao);
    IncluiRegistroCds(cds(), m_decl.keyField());
    aplicaPadroes();
    if (QWidget* e = editor(m_janela.focoAoIncluir))
        e->setFocus();
}

void TfJanelaAjuste::btnAlterarClick()
{
    if (!RegistroSelecionado(cds()) || !cds().hasCurrent())
        return;
    AtualizaEstado(true, m_janela.alteracao);
    cds().edit();
}

void TfJanelaAjuste::btnExcluirClick()
{
    if (!RegistroSelecionado(cds()) || !cds().hasCurrent())
        return;
    ExcluirRegistro(cds());
    m_binder->refresh();
}

void TfJanelaAjuste::btnGravarClick()
{
    if (m_janela.verificaObrigatorios && !VerificaCamposObrigatorios(cds()))
        return;
    // A refusal keeps what was typed, in editing, to be corrected.
    if (!GravaNaTransacaoGlobal(m_con, cds()))
        return;
    const bool inclusao = m_lEstado || m_janela.perguntaSempre;
    AtualizaEstado(false, m_janela.visualizacao);
    if (inclusao && !m_janela.pergunta.isEmpty() && PerguntaConfirmacao(m_janela.pergunta) == MsgAnswer::Sim) {
        if (m_pagina)
            m_pagina->btnAdicionarClick();  // the new adjustment's first row
        else
            btnAdicionarClick();
    }
}

void TfJanelaAjuste::btnDesfazerClick()
{
    CancelaAlteracoes(cds());
    AtualizaEstado(false, m_janela.visualizacaoAoDesfazer.isEmpty() ? m_janela.visualizacao
                                                                     : m_janela.visualizacaoAoDesfazer);
}

void TfJanelaAjuste::localizaNumero(const QString& texto)
{
    bool numero = false;
    qint64 valor = texto.trimmed().toLongLong(&numero);
    if (!numero) {
        if (m_janela.numeroEstrito) {
            MostraMensagem(u"'%1' não é um número válido."_s.arg(texto));
            return;  // nothing is loaded
        }
        valor = 0;
    }
    AbreCdsParamInteiro(cds(), valor, m_decl.keyField());
    m_binder->refresh();
    if (!cds().active() || cds().isEmpty())
        MostraMensagem(m_janela.naoLocalizado);
}

void TfJanelaAjuste::carregaResultado()
{
    if (!m_pesquisa->active() || !m_pesquisa->hasCurrent())
        return;
    AbreCdsParamInteiro(cds(), m_pesquisa->fieldByName(m_decl.keyField()).asLargeInt(), m_decl.keyField());
    m_binder->refresh();
    if (m_janela.camposNoCabecalho && m_pagina)
        PageControl1->setCurrentWidget(m_pagina);
    else
        PageControl1->setCurrentWidget(tsDetalhe);
}

void TfJanelaAjuste::edtLojaEnter()
{
    const QString texto = edtLoja->text().trimmed();
    if (texto.isEmpty()) {
        edtNomeLoja->clear();
        return;
    }
    bool numero = false;
    const int loja = texto.toInt(&numero);
    // The login's store list gives the name; a code that is no number finds none.
    const QString encontrado = numero ? m_registros.colunaLoja(loja, u"LOJ_NOMEABR"_s).toString() : QString();
    if (encontrado.isEmpty()) {
        MostraMensagem(m_janela.lojaNaoCadastrada);
        edtLoja->clear();
        edtNomeLoja->clear();
        edtLoja->setFocus();
        return;
    }
    edtNomeLoja->setText(encontrado);
}

void TfJanelaAjuste::btnConsultarClick()
{
    if (m_janela.filtro) {
        consultaPorFiltro();
        return;
    }
    // The user bound to the login store sees only its rows, whatever store is typed.
    const LoginSession& s = sessao();
    const QString livre = s.user.value(u"USU_LIVRE"_s).toString();
    QVariant loja;
    if (livre.isEmpty() || livre == u"N"_s) {
        loja = s.loja;
    } else if (!edtLoja->text().trimmed().isEmpty()) {
        bool numero = false;
        const int codigo = edtLoja->text().trimmed().toInt(&numero);
        if (!numero) {
            MostraMensagem(u"Código da loja inválido: %1"_s.arg(edtLoja->text()));
            return;
        }
        loja = codigo;
    }
    QString sql = m_janela.pesquisaSelect + u" WHERE "_s + m_janela.colunaData + u" BETWEEN :INICIO AND :FIM"_s;
    if (!loja.isNull())
        sql += u" AND "_s + m_janela.colunaLoja + u" = :LOJA"_s;
    if (m_janela.ordenaPesquisa)
        sql += u" ORDER BY "_s + m_janela.colunaLoja + u", "_s + m_janela.colunaData;
    abrePesquisa(sql, u"LOJA"_s, loja);
}

void TfJanelaAjuste::consultaPorFiltro()
{
    QVariant codigo;
    const QString texto = edtLoja->text().trimmed();
    if (!texto.isEmpty()) {
        bool numero = false;
        codigo = texto.toLongLong(&numero);
        if (!numero) {
            MostraMensagem(u"Código inválido: %1"_s.arg(edtLoja->text()));
            return;
        }
    }
    QString sql = m_janela.pesquisaSelect + u" WHERE "_s + m_janela.colunaData + u" BETWEEN :INICIO AND :FIM"_s;
    if (!codigo.isNull())
        sql += u" AND "_s + m_janela.filtro->coluna + u" = :CODIGO"_s;
    abrePesquisa(sql, u"CODIGO"_s, codigo);
}

void TfJanelaAjuste::abrePesquisa(const QString& sql, const QString& parametro, const QVariant& valor)
{
    m_pesquisa->close();
    m_dspPesquisa = std::make_unique<SqlProvider>(m_con, u"qrPesq"_s + m_janela.stem, sql);
    m_pesquisa->setProvider(m_dspPesquisa.get());
    m_pesquisa->setParam(u"INICIO"_s, edtDtInicial->date());
    m_pesquisa->setParam(u"FIM"_s, edtDtFinal->date());
    if (!valor.isNull())
        m_pesquisa->setParam(parametro, valor);
    try {
        m_pesquisa->open();
    } catch (const UserError& e) {
        MostraMensagem(e.message());
        return;
    }
    for (const auto& [campo, titulo] : m_janela.colunasResultado) {
        if (Field* f = m_pesquisa->findField(campo))
            f->setDisplayLabel(titulo);
    }
    for (Field* f : m_pesquisa->fields()) {
        bool mostra = false;
        for (const auto& c : m_janela.colunasResultado)
            mostra = mostra || c.first.compare(f->name(), Qt::CaseInsensitive) == 0;
        f->setVisible(mostra);
    }
    if (m_pesquisa->isEmpty())
        MostraMensagem(m_janela.pesquisaVazia);
}

// The filter's code confirmed: its name, or the refusal; an empty code clears the name.
void TfJanelaAjuste::filtroEnter()
{
    const QString texto = edtLoja->text().trimmed();
    if (texto.isEmpty()) {
        edtNomeLoja->clear();
        return;
    }
    bool numero = false;
    const qint64 codigo = texto.toLongLong(&numero);
    const QString nome = numero ? primeiroValor(m_con, m_janela.filtro->sqlNome, codigo) : QString();
    edtNomeLoja->setText(nome);
    if (nome.isEmpty()) {
        MostraMensagem(m_janela.filtro->naoCadastrado);
        edtLoja->clear();
    }
}

void TfJanelaAjuste::pesquisaCampo(const QString& kind, const QString& field)
{
    if (!m_pesquisaJanela)
        return;
    const std::optional<QString> codigo = m_pesquisaJanela(kind);
    const bool alterando = cds().state() == Dataset::State::Insert || cds().state() == Dataset::State::Edit;
    if (!codigo || codigo->trimmed().isEmpty() || !alterando)
        return;
    try {
        cds().fieldByName(field).setAsString(*codigo);
    } catch (const UserError& e) {
        MostraMensagem(e.message());
    }
    m_binder->refresh();
    if (QWidget* e = editor(field))
        e->setFocus();
}

void TfJanelaAjuste::keyPressEvent(QKeyEvent* event)
{
    const bool alterando = cds().state() == Dataset::State::Insert || cds().state() == Dataset::State::Edit;
    switch (event->key()) {
    case Qt::Key_Insert:
        if (!alterando)
            btnAdicionarClick();
        return;
    case Qt::Key_Delete:
        if (!alterando)
            btnExcluirClick();
        return;
    case Qt::Key_F1:
        if (!m_janela.tipoAtalhos.isEmpty() && m_abreAtalhos)
            m_abreAtalhos(m_janela.tipoAtalhos);
        return;
    case Qt::Key_F11:
        if (!m_editando && !(m_pagina && m_pagina->editando())) {
            PageControl1->setCurrentWidget(tsPesquisa);
            edtDtInicial->setFocus();
        }
        return;
    case Qt::Key_F12:
        if (!alterando) {
            if (const std::optional<QString> texto = PedeTexto(u"Localizar"_s, u"Informe o Número:"_s))
                localizaNumero(*texto);
        }
        return;
    case Qt::Key_Escape:
        if (m_editando)
            return;  // Desfazer first
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

#include "app/paginadetalhe.h"

#include "app/fmodelo.h"
#include "core/dialogs.h"
#include "core/usererror.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/registerdeclaration.h"
#include "data/dataset/sqlconnection.h"
#include "ui/datasetgrid.h"
#include "ui/datasetmodel.h"
#include "ui/fieldbinder.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PaginaDetalhe::PaginaDetalhe(const DetailDeclaration& detalhe, PaginaDetalheDeclaracao pagina, Dataset& mestre,
                             Dataset& cds, SqlConnection& con, QWidget* parent)
    : QWidget(parent), m_pagina(std::move(pagina)), m_mestre(mestre), m_cds(cds), m_con(con)
{
    setObjectName(u"Tab"_s + detalhe.stem);
    auto* v = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    struct Botao { const char* nome; const char* texto; void (PaginaDetalhe::*acao)(); };
    const Botao botoes[] = {{"btnAdicionar", "Adici&onar", &PaginaDetalhe::btnAdicionarClick},
                            {"btnAlterar", "Al&terar", &PaginaDetalhe::btnAlterarClick},
                            {"btnExcluir", "&Excluir", &PaginaDetalhe::btnExcluirClick},
                            {"btnDesfazer", "Des&fazer", &PaginaDetalhe::btnDesfazerClick},
                            {"btnGravar", "Gra&var", &PaginaDetalhe::btnGravarClick}};
    for (const Botao& b : botoes) {
        const qsizetype i = &b - botoes;
        // A page may rename its buttons; an empty text leaves the button out.
        const QString padrao = QString::fromUtf8(b.texto);
        const QString texto = i < m_pagina.textosBotoes.size() ? m_pagina.textosBotoes.at(i) : padrao;
        auto* w = new QPushButton(texto.isEmpty() ? padrao : texto, this);
        w->setVisible(!texto.isEmpty());
        w->setObjectName(QLatin1String(b.nome) + detalhe.stem);
        w->setAutoDefault(false);
        auto acao = b.acao;
        connect(w, &QPushButton::clicked, this, [this, acao] { (this->*acao)(); });
        barra->addWidget(w);
        m_botoes << w;
    }
    m_desfazer = m_botoes.at(3);
    m_gravar = m_botoes.at(4);
    m_desfazer->setEnabled(false);
    m_gravar->setEnabled(false);
    barra->addStretch();
    m_estado = new QLabel(m_pagina.estadoCriacao, this);
    m_estado->setObjectName(u"plEstado"_s + detalhe.stem);
    barra->addWidget(m_estado);
    v->addLayout(barra);

    m_binder = new FieldBinder(m_cds, this);
    auto* campos = new QFormLayout;
    for (const FieldDeclaration& f : detalhe.fields) {
        QWidget* e = criaEditorCampo(f, m_cds, *m_binder);
        e->setParent(this);
        e->setEnabled(false);
        e->installEventFilter(this);
        m_editores.insert(f.name.toUpper(), e);
        if (f.code.searchKind.isEmpty()) {
            campos->addRow(f.label, e);
            continue;
        }
        auto* linha = new QHBoxLayout;
        linha->addWidget(e, 1);
        auto* b = new QToolButton(this);
        b->setObjectName(u"btnPesq"_s + f.name);
        b->setText(u"..."_s);
        b->setToolTip(f.code.searchHint);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, kind = f.code.searchKind, name = f.name] { pesquisaCampo(kind, name); });
        linha->addWidget(b);
        campos->addRow(f.label, linha);
    }
    v->addLayout(campos);
    m_grade = new DatasetGrid(m_cds, this);
    m_grade->setObjectName(u"dbg"_s + detalhe.stem);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setShade(m_pagina.corGrade);
    if (!m_pagina.colunasGrade.isEmpty())
        m_grade->model().setColumns(m_pagina.colunasGrade);
    v->addWidget(m_grade, 1);
}

// The code chosen in the search window goes to the row being edited.
void PaginaDetalhe::pesquisaCampo(const QString& kind, const QString& campo)
{
    if (!pesquisa || !m_editando)
        return;
    const std::optional<QString> codigo = pesquisa(kind);
    if (!codigo || codigo->trimmed().isEmpty())
        return;
    try {
        m_cds.fieldByName(campo).setAsString(*codigo);
    } catch (const UserError& e) {
        MostraMensagem(e.message());
    }
    m_binder->refresh();
    if (QWidget* e = editor(campo))
        e->setFocus();
}

QWidget* PaginaDetalhe::editor(const QString& campo) const
{
    return m_editores.value(campo.toUpper());
}

QString PaginaDetalhe::estado() const
{
    return m_estado->text();
}

void PaginaDetalhe::habilitaBotoes(bool on)
{
    for (QPushButton* b : std::as_const(m_botoes))
        b->setEnabled(on && (b == m_desfazer || b == m_gravar ? m_editando : !m_editando));
    m_grade->setEnabled(on && !m_editando);
}

void PaginaDetalhe::mudaEstado(bool editando, const QString& texto)
{
    m_editando = editando;
    m_estado->setText(texto);
    for (QWidget* e : std::as_const(m_editores))
        e->setEnabled(editando);
    habilitaBotoes(true);
    emit estadoMudou(editando);
}

void PaginaDetalhe::btnAdicionarClick()
{
    if (!RegistroSelecionado(m_mestre))
        return;
    mudaEstado(true, m_pagina.estadoInclusao);
    try {
        if (!m_cds.active())
            m_cds.open();
        m_cds.append();
        if (aoIncluir)
            aoIncluir(m_cds);
    } catch (const UserError& e) {
        mudaEstado(false, m_pagina.estadoDepois);
        MostraMensagem(e.fullText());
        return;
    }
    if (QWidget* e = editor(m_pagina.primeiroCampo))
        e->setFocus();
}

void PaginaDetalhe::btnAlterarClick()
{
    if (!RegistroSelecionado(m_pagina.alterarExigeLinha ? m_cds : m_mestre))
        return;
    mudaEstado(true, m_pagina.estadoAlteracao);
    try {
        if (!m_cds.active())
            m_cds.open();
        if (m_cds.isEmpty())
            m_cds.append();  // nothing to change yet: a new row
        else
            m_cds.edit();
    } catch (const UserError& e) {
        mudaEstado(false, m_pagina.estadoDepois);
        MostraMensagem(e.fullText());
        return;
    }
    if (!m_pagina.campoFixo.isEmpty() && m_cds.state() == Dataset::State::Edit) {
        if (QWidget* e = editor(m_pagina.campoFixo))
            e->setEnabled(false);  // the typed key stays until Gravar or Desfazer
    }
    const QString foco = m_pagina.campoAlterar.isEmpty() ? m_pagina.primeiroCampo : m_pagina.campoAlterar;
    if (QWidget* e = editor(foco))
        e->setFocus();
}

void PaginaDetalhe::btnExcluirClick()
{
    if (!RegistroSelecionado(m_cds))
        return;
    if (!m_pagina.perguntaExcluir.isEmpty()) {
        if (PerguntaConfirmacao(m_pagina.perguntaExcluir) != MsgAnswer::Sim)
            return;
    } else if (PerguntaConfirmacao(u"Exclui ?"_s) != MsgAnswer::Sim
               || PerguntaConfirmacao(m_pagina.segundaPerguntaExcluir) != MsgAnswer::Sim) {
        return;
    }
    m_cds.remove();
    if (grava() && !m_pagina.mensagemExcluido.isEmpty())
        MostraMensagem(m_pagina.mensagemExcluido);
}

void PaginaDetalhe::btnDesfazerClick()
{
    m_novaRecusada = false;
    mudaEstado(false, m_pagina.estadoDepois);
    CancelaAlteracoes(m_cds);
}

void PaginaDetalhe::btnGravarClick()
{
    if (!VerificaCamposObrigatorios(m_cds))
        return;
    if (podeGravar && !podeGravar(m_cds))
        return;
    const bool nova = m_cds.state() == Dataset::State::Insert || m_novaRecusada;
    m_novaRecusada = false;
    try {
        m_cds.post();
    } catch (const UserError& e) {
        MostraMensagem(e.fullText());
        return;  // still editing: the user corrects it
    }
    const auto linha = m_cds.bookmark();
    mudaEstado(false, m_pagina.estadoDepois);
    if (!grava(m_pagina.mantemRecusada)) {
        if (m_pagina.mantemRecusada && m_cds.gotoBookmark(linha)) {
            // Back to the row as it was typed; Gravar sends it again, Desfazer drops it.
            mudaEstado(true, nova ? u"Inclusão"_s : u"Alteração"_s);
            m_cds.edit();
            m_novaRecusada = nova;
        }
        return;
    }
    if (depoisDeGravar) {
        depoisDeGravar(nova);
        return;
    }
    if (nova && !m_pagina.perguntaNova.isEmpty() && PerguntaConfirmacao(m_pagina.perguntaNova) == MsgAnswer::Sim)
        btnAdicionarClick();
}

bool PaginaDetalhe::grava(bool manter)
{
    QString falha;
    try {
        IniciaTransacaoGlobal(m_con);
        gravaRegistro(m_mestre);
        m_con.commit();
        return true;
    } catch (const UserError& e) {  // the database's refusals too, with its message
        falha = e.fullText();
    }
    // The page's pending changes are discarded (or kept, when the page says so); the
    // database's reason is shown.
    m_con.rollback();
    if (!manter)
        CancelaAlteracoes(m_cds);
    MostraMensagem(falha);
    return false;
}

bool PaginaDetalhe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && m_editando) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && watched == editor(m_pagina.ultimoCampo)) {
            btnGravarClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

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
#include "ui/fieldbinder.h"
#include "ui/gridhelpers.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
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
    const auto botao = [&](const QString& nome, const QString& texto, void (TfJanelaAjuste::*acao)()) {
        auto* b = new QPushButton(texto, this);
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
    auto* form = new QFormLayout(tsDetalhe);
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
        form->addRow(f.label, e);
        m_editors.insert(f.name.toUpper(), e);
    }
    if (auto* ultimo = qobject_cast<QLineEdit*>(editor(m_janela.campoGravaComEnter))) {
        connect(ultimo, &QLineEdit::returnPressed, this, [this] {
            if (m_editando)
                btnGravarClick();
        });
    }
    PageControl1->addTab(tsDetalhe, m_janela.paginaDetalhe);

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
    edtLoja->setToolTip(u"Informe ( o código da loja )"_s);
    edtLoja->setMaximumWidth(60);
    connect(edtLoja, &QLineEdit::returnPressed, this, &TfJanelaAjuste::edtLojaEnter);
    edtNomeLoja = new QLineEdit(tsPesquisa);
    edtNomeLoja->setObjectName(u"edtNomeLoja"_s);
    edtNomeLoja->setReadOnly(true);
    edtNomeLoja->setFocusPolicy(Qt::NoFocus);
    btnConsultar = new QPushButton(u"Consultar"_s, tsPesquisa);
    btnConsultar->setObjectName(u"btnConsultar"_s);
    btnConsultar->setAutoDefault(false);
    connect(btnConsultar, &QPushButton::clicked, this, &TfJanelaAjuste::btnConsultarClick);
    filtro->addWidget(new QLabel(u"Data inicial"_s, tsPesquisa));
    filtro->addWidget(edtDtInicial);
    filtro->addWidget(new QLabel(u"Data final"_s, tsPesquisa));
    filtro->addWidget(edtDtFinal);
    filtro->addWidget(new QLabel(u"Loja"_s, tsPesquisa));
    filtro->addWidget(edtLoja);
    filtro->addWidget(edtNomeLoja, 1);
    filtro->addWidget(btnConsultar);
    v->addLayout(filtro);
    dbgPesquisa = new DatasetGrid(*m_pesquisa, tsPesquisa);
    dbgPesquisa->setObjectName(u"dbgPesquisa"_s);
    dbgPesquisa->setShade(m_janela.corGrade);
    dbgPesquisa->setToolTip(u"Click no cabeçalho da coluna para ordenação"_s);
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
    m_binder->setEditableInBrowse(false);
    m_binder->refresh();
    if (editando) {
        PageControl1->setCurrentWidget(tsDetalhe);
        for (const FieldDeclaration& f : m_decl.fields()) {
            QWidget* e = editor(f.name);
            if (e && !f.readOnly) {
                e->setFocus();  // the date comes first in every window
                break;
            }
        }
    }
}

void TfJanelaAjuste::aplicaPadroes()
{
    if (!m_janela.padroes)
        return;
    try {
        m_janela.padroes(cds(), sessao(), m_hoje());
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
    const bool inclusao = m_lEstado;
    AtualizaEstado(false, m_janela.visualizacao);
    if (inclusao && !m_janela.pergunta.isEmpty() && PerguntaConfirmacao(m_janela.pergunta) == MsgAnswer::Sim)
        btnAdicionarClick();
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
    sql += u" ORDER BY "_s + m_janela.colunaLoja + u", "_s + m_janela.colunaData;
    m_pesquisa->close();
    m_dspPesquisa = std::make_unique<SqlProvider>(m_con, u"qrPesq"_s + m_janela.stem, sql);
    m_pesquisa->setProvider(m_dspPesquisa.get());
    m_pesquisa->setParam(u"INICIO"_s, edtDtInicial->date());
    m_pesquisa->setParam(u"FIM"_s, edtDtFinal->date());
    if (!loja.isNull())
        m_pesquisa->setParam(u"LOJA"_s, loja);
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
        MostraMensagem(u"Busca sem resultado!!!"_s);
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
        if (!m_editando) {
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

#include "finance/fbaixatotal.h"

#include "core/dialogs.h"
#include "data/dataset/dataset.h"
#include "data/dmcon.h"
#include "data/modules/dma.h"
#include "finance/dmr.h"
#include "finance/receivables/freceber.h"
#include "finance/regrasreceber.h"
#include "ui/fieldbinder.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace fbaixatotal_detail {

// The money boxes, where a typed "." is the decimal comma.
const QStringList kDinheiro = {u"REC_VALORMULTA"_s, u"REC_VALORDESC"_s, u"REC_PORCONTA"_s, u"REC_JUROS"_s};

}  // namespace fbaixatotal_detail

using namespace fbaixatotal_detail;

TfBaixaTotal::TfBaixaTotal(QWidget* parent) : TfBaixaTotal(dmr(), dmCon().conexao(), {}, {}, parent) {}

TfBaixaTotal::TfBaixaTotal(Tdmr& dm, SqlConnection& con, ServicoBaixaTitulo::Supervisor supervisor,
                           ServicoBaixaTitulo::SupervisorPercentual percentual, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_dm(dm)
{
    setObjectName(u"TfBaixaTotal"_s);
    setWindowTitle(u"Dazuziv Ezirozired - Baixas de Títulos"_s);
    // The PIX charge window opens by its class name; until it answers, a charge counts as unpaid.
    auto pix = [](Currency, const QString&, QString&) {
        if (TfReceber::abreFormulario())
            TfReceber::abreFormulario()(u"TfRecebimentosPix"_s, u"Recebimentos PIX"_s, 155);
        return false;
    };
    m_servico = std::make_unique<ServicoBaixaTitulo>(dm, con, std::move(supervisor), std::move(percentual), pix);
    monta();
    m_aberto = m_servico->abrir();
    atualiza();
}

void TfBaixaTotal::atualiza()
{
    m_binder->refresh();
    // The binder opens every box while the row is edited; the figures the rules work stay shut.
    for (QLineEdit* e : m_somenteLeitura)
        e->setReadOnly(true);
    if (m_aberto && m_servico->dataEditavel())
        for (const char* campo : {"edREC_DATAPAG", "edREC_JUROS"})
            if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(campo)))
                e->setReadOnly(false);
    if (regras::parametroLoja(regras::lojaLogada(), 58, "CPL_PERFIL").toString().trimmed() == u"S"_s)
        if (auto* e = findChild<QLineEdit*>(u"edPRE_CODIGO"_s))
            e->setReadOnly(true);
}

TfBaixaTotal::~TfBaixaTotal() = default;

void TfBaixaTotal::monta()
{
    Dataset& liq = m_dm.cdsLiqu();
    m_binder = new FieldBinder(liq, this);
    pnlDoc = new QLabel(this);
    pnlDoc->setObjectName(u"pnlDoc"_s);
    pnlDoc->setAlignment(Qt::AlignCenter);
    pnlDoc->setStyleSheet(u"font-size: 14pt; font-weight: bold; border: 1px solid gray; padding: 4px;"_s);
    lblCliente = new QLabel(this);
    lblCliente->setObjectName(u"lblCliente"_s);
    lblCliente->setStyleSheet(u"font-weight: bold;"_s);
    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(10);
    struct Caixa {
        const char* campo;
        const char* legenda;
        int linha, coluna;
        bool leitura;
    };
    const Caixa caixas[] = {
        {"REC_NUMERO", "Nosso Número", 0, 0, true},        {"REC_DATAVENC", "Dt. Venc. Atual", 0, 1, true},
        {"REC_DATAPAG", "Data Pag", 0, 2, true},           {"REC_DIAS", "Dias", 0, 3, true},
        {"REC_JUROS", "% Juros", 0, 4, true},              {"REC_VALOR", "Valor Título", 1, 0, true},
        {"REC_VALORJUROS", "Valor Juros", 1, 1, true},     {"REC_VALORMULTA", "Valor Multa", 1, 2, false},
        {"REC_VALORDESC", "Valor Desc.", 1, 3, false},     {"REC_PORCONTA", "Valor por Conta", 1, 4, false},
        {"REC_VALORPAGO", "Valor a Pagar", 2, 4, true},    {"FPG_CODIGO", "Forma de Pagamento", 2, 0, false},
        {"PRE_CODIGO", "Cobrador", 2, 2, false},           {"BAN_CONTA", "C/B da Loja", 2, 3, false},
        {"REC_CARTAO", "Num. Autorização", 3, 0, false},   {"REC_CHEQUE", "Cheque", 3, 2, true},
        {"REC_STATUS", "Sem Juros", 3, 3, true},
    };
    for (const Caixa& c : caixas) {
        auto* e = new QLineEdit(this);
        const QString campo = QString::fromLatin1(c.campo);
        e->setObjectName(u"ed"_s + campo);
        if (c.leitura)
            m_somenteLeitura << e;
        e->setMinimumWidth(110);
        if (kDinheiro.contains(campo))
            e->installEventFilter(this);
        m_binder->bind(e, campo);
        grade->addWidget(new QLabel(QString::fromUtf8(c.legenda), this), c.linha * 2, c.coluna);
        grade->addWidget(e, c.linha * 2 + 1, c.coluna);
    }
    lblForma = new QLabel(this);
    lblForma->setObjectName(u"lblForma"_s);
    grade->addWidget(lblForma, 5, 1);
    edtObs = new QLineEdit(this);
    edtObs->setObjectName(u"edREC_OBS"_s);
    m_binder->bind(edtObs, u"REC_OBS"_s);
    grade->addWidget(new QLabel(u"Observação"_s, this), 8, 0, 1, 5);
    grade->addWidget(edtObs, 9, 0, 1, 5);
    pnlMensagem = new QLabel(this);
    pnlMensagem->setObjectName(u"pnlMensagem"_s);
    pnlMensagem->setWordWrap(true);
    btnGravar = new QPushButton(u"&Gravar"_s, this);
    btnGravar->setObjectName(u"btnGravar"_s);
    btnDesfazer = new QPushButton(u"&Desfazer"_s, this);
    btnDesfazer->setObjectName(u"btnDesfazer"_s);
    btnCalculadora = new QPushButton(u"Calculadora"_s, this);
    btnCalculadora->setObjectName(u"btnCalculadora"_s);
    for (QPushButton* b : {btnGravar, btnDesfazer, btnCalculadora})
        b->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(pnlMensagem, 1);
    for (QPushButton* b : {btnGravar, btnDesfazer, btnCalculadora})
        botoes->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pnlDoc);
    layout->addWidget(lblCliente);
    layout->addLayout(grade);
    layout->addStretch(1);
    layout->addLayout(botoes);
    connect(btnGravar, &QPushButton::clicked, this, &TfBaixaTotal::btnGravarClick);
    connect(btnDesfazer, &QPushButton::clicked, this, &TfBaixaTotal::btnDesfazerClick);
    connect(edtObs, &QLineEdit::returnPressed, this, [this] {
        if (m_dm.cdsLiqu().state() == Dataset::State::Edit)
            btnGravarClick();
    });
    const Dataset& ds = liq;
    if (ds.active() && !ds.isEmpty()) {
        pnlDoc->setText(u"DOC: "_s + ds.fieldByName(u"REC_DOC"_s).asString());
        lblCliente->setText(ds.fieldByName(u"CLI_CODIGO"_s).asString() + u" - "_s
                            + ds.fieldByName(u"CLI_NOME"_s).asString());
        const QVariant descricao = regras::campoForma(ds.fieldByName(u"FPG_CODIGO"_s).value(), "FPG_DESCRICAO");
        lblForma->setText(descricao.toString());
    }
    resize(760, 360);
}

void TfBaixaTotal::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_aberto) {
        // The row could not be prepared: the dialog does not stay.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    atualiza();
    if (auto* juros = findChild<QLineEdit*>(u"edREC_JUROS"_s))
        juros->setFocus();
}

void TfBaixaTotal::fecha(bool baixou)
{
    m_fechando = true;
    if (baixou)
        accept();
    else
        reject();
}

void TfBaixaTotal::btnGravarClick()
{
    // A value still being typed is written first.
    if (QWidget* foco = focusWidget())
        foco->clearFocus();
    const ServicoBaixaTitulo::Resultado r = m_servico->gravar();
    atualiza();
    if (r != ServicoBaixaTitulo::Resultado::Recusado)
        fecha(r == ServicoBaixaTitulo::Resultado::Baixado);
}

void TfBaixaTotal::btnDesfazerClick()
{
    btnGravar->setEnabled(false);
    btnDesfazer->setEnabled(false);
    m_servico->desfazer();
    fecha(false);
}

void TfBaixaTotal::closeEvent(QCloseEvent* event)
{
    if (!m_fechando && m_aberto) {
        event->ignore();  // Alt+F4
        return;
    }
    QDialog::closeEvent(event);
}

void TfBaixaTotal::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F6) {
        btnCalculadora->click();
        return;
    }
    if (event->key() == Qt::Key_Escape)
        return;  // left through its buttons only
    QDialog::keyPressEvent(event);
}

bool TfBaixaTotal::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == u"."_s) {
        if (auto* e = qobject_cast<QLineEdit*>(watched)) {
            e->insert(u","_s);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

#include "finance/receivables/fbaixascr.h"

#include "core/dialogs.h"
#include "data/dataset/dataset.h"
#include "data/modules/dma.h"
#include "finance/dmr.h"
#include "finance/regrasreceber.h"
#include "ui/search/searchwidgets.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace fbaixascr_detail {

QButtonGroup* grupo(QWidget* pai, QBoxLayout* layout, const QStringList& textos, const QString& nome)
{
    auto* g = new QButtonGroup(pai);
    g->setObjectName(nome);
    for (int i = 0; i < textos.size(); ++i) {
        auto* r = new QRadioButton(textos[i], pai);
        r->setObjectName(nome + QString::number(i));
        g->addButton(r, i);
        layout->addWidget(r);
    }
    return g;
}

}  // namespace fbaixascr_detail

using namespace fbaixascr_detail;

TfBaixasCR::TfBaixasCR(Tdmr& dm, SqlConnection& con, QWidget* parent)
    : QDialog(parent), m_dm(dm), m_servico(dm, con)
{
    setObjectName(u"TfBaixasCR"_s);
    setWindowTitle(u"Dazuziv Ezirozired - Baixar de Títulos"_s);
    pnlModo = new QLabel(u"Baixar"_s, this);
    pnlModo->setObjectName(u"pnlModo"_s);
    pnlModo->setAlignment(Qt::AlignCenter);
    pnlModo->setStyleSheet(u"font-weight: bold; border: 1px solid gray; padding: 4px;"_s);
    btnBaixar = new QPushButton(u"&Baixar"_s, this);
    btnGravar = new QPushButton(u"&Gravar"_s, this);
    btnDesfazer = new QPushButton(u"&Desfazer"_s, this);
    btnCalculadora = new QPushButton(u"Calculadora"_s, this);
    btnBaixar->setObjectName(u"btnBaixar"_s);
    btnGravar->setObjectName(u"btnGravar"_s);
    btnDesfazer->setObjectName(u"btnDesfazer"_s);
    auto* topo = new QHBoxLayout;
    for (QPushButton* b : {btnBaixar, btnGravar, btnDesfazer, btnCalculadora}) {
        b->setAutoDefault(false);
        topo->addWidget(b);
    }
    topo->addWidget(pnlModo, 1);

    edtDataPag = new QDateEdit(this);
    edtDataPag->setObjectName(u"edtDataPag"_s);
    edtDataPag->setCalendarPopup(true);
    auto linha = [this](const QString& nome, int largura) {
        auto* e = new QLineEdit(this);
        e->setObjectName(nome);
        e->setMaximumWidth(largura);
        return e;
    };
    edtForma = linha(u"edtForma"_s, 60);
    edtLoja = linha(u"edtLoja"_s, 60);
    edtConta = linha(u"edtConta"_s, 120);
    edtDestino = linha(u"edtDestino"_s, 60);
    edtEvento = linha(u"edtEvento"_s, 60);
    edtTarifa = linha(u"edtTarifa"_s, 100);
    edtObs = new QLineEdit(this);
    edtObs->setObjectName(u"edtObs"_s);
    edtObs->setMaxLength(40);
    auto* grade = new QGridLayout;
    grade->addLayout(rotulado(u"Data Pagamento"_s, edtDataPag), 0, 0);
    grade->addLayout(rotulado(u"Forma de Pagamento"_s, edtForma), 0, 1);
    grade->addLayout(rotulado(u"Loja"_s, edtLoja), 0, 2);
    grade->addLayout(rotulado(u"C/B"_s, edtConta), 0, 3);
    grade->addLayout(rotulado(u"Destino"_s, edtDestino), 1, 0);
    grade->addLayout(rotulado(u"Evento Contábil de Tarifa"_s, edtEvento), 1, 1);
    grade->addLayout(rotulado(u"Tarifa de Serviços"_s, edtTarifa), 1, 2);
    grade->addLayout(rotulado(u"Observação"_s, edtObs), 2, 0, 1, 4);

    auto* caixaSaida = new QGroupBox(u"Saída Financeira"_s, this);
    auto* hs = new QHBoxLayout(caixaSaida);
    grpSaida = grupo(caixaSaida, hs, {u"Banco"_s, u"Tesouraria"_s, u"Terceiros"_s, u"Outros"_s}, u"rgSaida"_s);
    auto* caixaUnifica = new QGroupBox(u"Unifica Documentos (Perfil 221)"_s, this);
    auto* hu = new QHBoxLayout(caixaUnifica);
    grpUnifica = grupo(caixaUnifica, hu, {u"Sim"_s, u"Não"_s}, u"rgUnifica"_s);
    auto* caixaTarifa = new QGroupBox(u"Tarifa s/Valor"_s, this);
    auto* ht = new QHBoxLayout(caixaTarifa);
    grpTarifa = grupo(caixaTarifa, ht, {u"Bruto"_s, u"Líquido"_s}, u"rgTarifa"_s);
    grpTarifa->button(0)->setChecked(true);
    auto* opcoes = new QHBoxLayout;
    opcoes->addWidget(caixaSaida, 2);
    opcoes->addWidget(caixaUnifica, 1);
    opcoes->addWidget(caixaTarifa, 1);

    auto* total = new QLabel(this);
    total->setObjectName(u"lblTotal"_s);
    total->setText(u"Títulos: %1   Total: %2"_s.arg(m_dm.agregado(u"LOT_QTDREG"_s).toInt())
                       .arg(m_dm.agregado(u"REC_VALORLIQUIDOTOTAL"_s).value<Currency>().toString(2, u',')));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addLayout(grade);
    layout->addLayout(opcoes);
    layout->addWidget(total);
    layout->addStretch(1);

    connect(btnBaixar, &QPushButton::clicked, this, &TfBaixasCR::btnBaixarClick);
    connect(btnGravar, &QPushButton::clicked, this, &TfBaixasCR::btnGravarClick);
    connect(btnDesfazer, &QPushButton::clicked, this, &TfBaixasCR::btnDesfazerClick);
    connect(edtObs, &QLineEdit::returnPressed, this, [this] {
        if (btnGravar->isEnabled())
            btnGravarClick();
    });
    connect(edtConta, &QLineEdit::editingFinished, this, [this] {
        // A known account switches the exit to the bank.
        const QString conta = edtConta->text().trimmed();
        if (conta.isEmpty() || !Tdma::exists())
            return;
        if (dma().cache(u"cdsBanc"_s).lookup(u"BAN_CONTA"_s, {conta}, u"BAN_CONTA"_s).isNull()) {
            MostraMensagem(u"CONTA BANCÁRIA não cadastrada"_s);
            edtConta->clear();
            return;
        }
        grpSaida->button(0)->setChecked(true);
    });
    const int loja = regras::lojaLogada();
    grpUnifica->button(ServicoBaixaLote::unificaPadrao(loja) ? 0 : 1)->setChecked(true);
    HabilitaBaixa(false, u"Baixar"_s);
    resize(820, 330);
}

void TfBaixasCR::HabilitaBaixa(bool on, const QString& legenda)
{
    pnlModo->setText(legenda);
    btnBaixar->setEnabled(!on);
    btnGravar->setEnabled(on);
    btnDesfazer->setEnabled(on);
}

void TfBaixasCR::btnBaixarClick()
{
    HabilitaBaixa(true, u"Baixando"_s);
    edtDataPag->setDate(QDate::currentDate());
    const int loja = regras::lojaLogada();
    edtLoja->setText(QString::number(loja));
    const QString saida = ServicoBaixaLote::saidaPadrao(loja);
    const int indice = QStringList{u"B"_s, u"T"_s, u"D"_s, u"O"_s}.indexOf(saida);
    if (indice >= 0)
        grpSaida->button(indice)->setChecked(true);
    edtDataPag->setFocus();
}

void TfBaixasCR::btnDesfazerClick()
{
    HabilitaBaixa(false, u"BAIXAS"_s);
    edtDataPag->setFocus();
}

BaixaLote TfBaixasCR::pedido() const
{
    BaixaLote b;
    b.dataPagamento = edtDataPag->date();
    b.forma = edtForma->text().trimmed().toInt();
    b.loja = edtLoja->text().trimmed().toInt();
    b.conta = edtConta->text().trimmed();
    const int saida = grpSaida->checkedId();
    b.saida = saida >= 0 ? QStringList{u"B"_s, u"T"_s, u"D"_s, u"O"_s}.at(saida) : QString();
    b.destino = edtDestino->text().trimmed().toInt();
    b.evento = edtEvento->text().trimmed().toInt();
    b.tarifa = Currency::parse(edtTarifa->text().trimmed().remove(u'.'), u',').value_or(Currency());
    b.observacao = edtObs->text();
    b.unifica = grpUnifica->checkedId() == 0;
    b.liquido = grpTarifa->checkedId() == 1;
    return b;
}

void TfBaixasCR::btnGravarClick()
{
    const BaixaLote b = pedido();
    const QString recusa = m_servico.recusa(b);
    if (!recusa.isEmpty()) {
        MostraMensagem(recusa);
        return;
    }
    if (PerguntaConfirmacao(u"Confirma Baixas"_s) != MsgAnswer::Sim)
        return;
    HabilitaBaixa(false, u"BAIXAS"_s);
    m_dm.lBaixou = m_servico.baixar(b) > 0;
    accept();
}

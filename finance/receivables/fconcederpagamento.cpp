#include "finance/receivables/fconcederpagamento.h"

#include "core/dialogs.h"
#include "core/formatting.h"
#include "finance/dmr.h"
#include "ui/search/searchwidgets.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfConceder_Pagamento::TfConceder_Pagamento(Tdmr& dm, SqlConnection& con, ServicoConcedeData::Supervisor supervisor,
                                           QWidget* parent)
    : QDialog(parent), m_servico(dm, con, std::move(supervisor))
{
    setObjectName(u"TfConceder_Pagamento"_s);
    setWindowTitle(u"Dazuziv Ezirozired - Concedimentos de Data para Pagamento"_s);
    edtCodigoCli = new QLineEdit(this);
    edtCodigoCli->setObjectName(u"edtCodigoCli"_s);
    edtCodigoCli->setMaximumWidth(90);
    edtCliente = new QLineEdit(this);
    edtCliente->setObjectName(u"edtCliente"_s);
    edtCliente->setReadOnly(true);
    edtDataConcedida = new QDateEdit(dm.dataServidor(), this);
    edtDataConcedida->setObjectName(u"edtDataConcedida"_s);
    edtDataConcedida->setCalendarPopup(true);
    edtObs = new QLineEdit(this);
    edtObs->setObjectName(u"edtObs"_s);
    auto* cabecalho = new QHBoxLayout;
    cabecalho->addLayout(rotulado(u"Código"_s, edtCodigoCli));
    cabecalho->addLayout(rotulado(u"Cliente"_s, edtCliente), 2);
    cabecalho->addLayout(rotulado(u"Data Concedida"_s, edtDataConcedida));
    cabecalho->addLayout(rotulado(u"Observações"_s, edtObs), 2);
    dbgVencimentos = new QTableWidget(0, 10, this);
    dbgVencimentos->setObjectName(u"dbgVencimentos"_s);
    dbgVencimentos->setHorizontalHeaderLabels({u"Nosso Núm."_s, u"Núm. Tít."_s, u"Lj"_s, u"St."_s, u"Dt. Lanç."_s,
                                               u"Valor"_s, u"Dt. Venc."_s, u"Dt. Pag."_s, u"Dt. Conced."_s,
                                               u"Observações"_s});
    dbgVencimentos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgVencimentos->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgVencimentos->setAlternatingRowColors(true);
    dbgVencimentos->setStyleSheet(u"alternate-background-color: rgb(223, 239, 255);"_s);
    dbgVencimentos->horizontalHeader()->setStretchLastSection(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"F10 - Lançamento"_s, this));
    layout->addLayout(cabecalho);
    layout->addWidget(dbgVencimentos, 1);
    layout->addWidget(new QLabel(u"[ F5-Limpar Datas | F6-Conceder Título Selecionado | F7 - Concedar Todas Datas | "
                                 "F8-Pesquisa Cliente | F9-Cadastro Cliente | F11-Código Cliente"_s,
                                 this));
    connect(edtCodigoCli, &QLineEdit::returnPressed, this, &TfConceder_Pagamento::carregaCliente);
    connect(edtDataConcedida, &QDateEdit::editingFinished, this, [this] {
        if (edtDataConcedida->hasFocus() && m_cliente > 0 && !m_titulos.isEmpty()
            && m_servico.liberaReconcessao(m_titulos))
            ConcedeData(u'T');
    });
    connect(dbgVencimentos, &QTableWidget::cellDoubleClicked, this, [this](int linha) {
        if (linha >= 0 && linha < m_titulos.size() && m_servico.liberaReconcessao({m_titulos[linha]}))
            ConcedeData(u'P');
    });
    resize(1000, 560);
}

void TfConceder_Pagamento::carregaCliente()
{
    const QString nome = m_servico.cliente(edtCodigoCli->text());
    if (nome.isEmpty()) {
        if (!edtCodigoCli->text().trimmed().isEmpty()) {
            edtCodigoCli->clear();
            edtCliente->clear();
        }
        m_cliente = 0;
        edtCodigoCli->setFocus();
        return;
    }
    edtCliente->setText(nome);
    m_cliente = edtCodigoCli->text().trimmed().toInt();
    CarregaVencimentos();
}

void TfConceder_Pagamento::CarregaVencimentos(int manter)
{
    m_titulos = m_servico.vencidos(m_cliente);
    dbgVencimentos->setRowCount(int(m_titulos.size()));
    const QDate hoje = QDate::currentDate();
    for (int i = 0; i < m_titulos.size(); ++i) {
        const TituloConcedido& t = m_titulos[i];
        const QStringList textos = {QString::number(t.numero), t.documento, QString::number(t.loja), t.situacao,
                                    t.lancamento.toString(u"dd/MM/yyyy"_s), FormataValor(t.valorPago),
                                    t.vencimento.toString(u"dd/MM/yyyy"_s), t.pagamento.toString(u"dd/MM/yyyy"_s),
                                    t.concedida.toString(u"dd/MM/yyyy"_s), t.observacoes};
        for (int c = 0; c < textos.size(); ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            if (t.situacao == u"A"_s)
                item->setForeground(hoje > t.vencimento ? QColor(Qt::darkGreen) : QColor(Qt::red));
            dbgVencimentos->setItem(i, c, item);
        }
        if (t.numero == manter)
            dbgVencimentos->selectRow(i);
    }
    dbgVencimentos->resizeColumnsToContents();
    edtObs->setFocus();
}

void TfConceder_Pagamento::ConcedeData(QChar tipo)
{
    const int linha = dbgVencimentos->currentRow();
    if (linha < 0 || linha >= m_titulos.size()) {
        MostraMensagem(u"Nenhum registro selecionado."_s);
        return;
    }
    const int numero = m_titulos[linha].numero;
    if (m_servico.concede(tipo, m_cliente, numero, edtDataConcedida->date(), edtObs->text()))
        CarregaVencimentos(numero);
}

void TfConceder_Pagamento::keyPressEvent(QKeyEvent* event)
{
    const int linha = dbgVencimentos->currentRow();
    switch (event->key()) {
    case Qt::Key_F5:
        if (m_cliente <= 0)
            MostraMensagem(u"Nenhum cliente Informado"_s);
        else
            ConcedeData(u'L');
        return;
    case Qt::Key_F6:
        if (linha >= 0 && linha < m_titulos.size() && m_servico.liberaReconcessao({m_titulos[linha]}))
            ConcedeData(u'P');
        return;
    case Qt::Key_F7:
        if (m_cliente <= 0)
            MostraMensagem(u"Nenhum cliente Informado"_s);
        else if (m_servico.liberaReconcessao(m_titulos))
            ConcedeData(u'T');
        return;
    case Qt::Key_F11:
        edtCodigoCli->setFocus();
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

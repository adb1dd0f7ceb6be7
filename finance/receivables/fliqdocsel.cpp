#include "finance/receivables/fliqdocsel.h"

#include "core/dialogs.h"
#include "core/formatting.h"
#include "data/modules/dma.h"
#include "finance/dmr.h"
#include "ui/search/searchwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfLiqDocSel::TfLiqDocSel(Tdmr& dm, SqlConnection& con, ServicoDocumentosSelecionados::Supervisor supervisor,
                         QWidget* parent)
    : QDialog(parent), m_servico(dm, con, std::move(supervisor))
{
    setObjectName(u"TfLiqDocSel"_s);
    setWindowTitle(u"Razadud Ezadiziru - Liquidações e Cancelamentos "_s);
    auto linha = [this](const QString& nome, int largura) {
        auto* e = new QLineEdit(this);
        e->setObjectName(nome);
        e->setMaximumWidth(largura);
        return e;
    };
    edtCodigoCli = linha(u"edtCodigoCli"_s, 90);
    edtCodigoCli->setToolTip(u"Informe ( o código do cliente e pressione [ENTER] para buscar )"_s);
    edtCliente = new QLineEdit(this);
    edtCliente->setObjectName(u"edtCliente"_s);
    edtCliente->setReadOnly(true);
    cbData = new QCheckBox(u"Utiliza data na Pesquisa"_s, this);
    cbData->setObjectName(u"cbData"_s);
    const QDate hoje = dm.dataServidor();
    edtDe = new QDateEdit(hoje, this);
    edtDe->setObjectName(u"edtDe"_s);
    edtAte = new QDateEdit(hoje, this);
    edtAte->setObjectName(u"edtAte"_s);
    cbSelecao = new QCheckBox(u"Selecionar Todos"_s, this);
    cbSelecao->setObjectName(u"cbSelecao"_s);
    cbSelecao->setChecked(true);
    auto* busca = new QHBoxLayout;
    busca->addLayout(rotulado(u"Código"_s, edtCodigoCli));
    busca->addLayout(rotulado(u"Cliente"_s, edtCliente), 2);
    busca->addWidget(cbData, 0, Qt::AlignBottom);
    busca->addLayout(rotulado(u"Data inicial"_s, edtDe));
    busca->addLayout(rotulado(u"Data final"_s, edtAte));
    busca->addWidget(cbSelecao, 0, Qt::AlignBottom);

    dbgDocumentos = new QTableWidget(0, 14, this);
    dbgDocumentos->setObjectName(u"dbgDocumentos"_s);
    dbgDocumentos->setHorizontalHeaderLabels({u"Documento"_s, u"Forma Pag"_s, u"Num. Venda"_s, u"Lj"_s, u"Dt. Lanç"_s,
                                              u"Dt. Venc"_s, u"D.Atr"_s, u"Valor"_s, u"Vr. Juros"_s, u"Total"_s,
                                              u"Núm.CV"_s, u"Observações"_s, u"Sel"_s, u"Carnê"_s});
    dbgDocumentos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgDocumentos->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgDocumentos->setAlternatingRowColors(true);
    dbgDocumentos->setStyleSheet(u"alternate-background-color: rgb(223, 239, 255);"_s);

    auto* paginas = new QTabWidget(this);
    auto* totais = new QWidget(paginas);
    auto* gt = new QGridLayout(totais);
    auto rotulo = [totais](const QString& nome) {
        auto* l = new QLabel(u"0,00"_s, totais);
        l->setObjectName(nome);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    lblTotal = rotulo(u"lblTotal"_s);
    lblJuros = rotulo(u"lblJuros"_s);
    lblPagar = rotulo(u"lblPagar"_s);
    lblTotalS = rotulo(u"lblTotalS"_s);
    lblJurosS = rotulo(u"lblJurosS"_s);
    lblPagarS = rotulo(u"lblPagarS"_s);
    gt->addWidget(new QLabel(u"VALOR S/JUROS"_s, totais), 0, 1);
    gt->addWidget(new QLabel(u"VALOR JUROS"_s, totais), 0, 2);
    gt->addWidget(new QLabel(u"VALOR A PAGAR"_s, totais), 0, 3);
    gt->addWidget(new QLabel(u"TODOS:"_s, totais), 1, 0);
    gt->addWidget(new QLabel(u"SELECIONADOS:"_s, totais), 2, 0);
    for (auto [l, r, c] : {std::tuple{lblTotal, 1, 1}, {lblJuros, 1, 2}, {lblPagar, 1, 3}, {lblTotalS, 2, 1},
                           {lblJurosS, 2, 2}, {lblPagarS, 2, 3}})
        gt->addWidget(l, r, c);
    paginas->addTab(totais, u"TOTAL"_s);
    auto* financeiro = new QWidget(paginas);
    edtDataPag = new QDateEdit(QDate::currentDate(), financeiro);
    edtDataPag->setObjectName(u"edtDataPag"_s);
    edtCodigoLoj = linha(u"edtCodigoLoj"_s, 60);
    edtCodigoFor = linha(u"edtCodigoFor"_s, 60);
    edtCodigoFor->setText(u"5"_s);
    edtCodigoCob = linha(u"edtCodigoCob"_s, 60);
    cbSituacao = new QComboBox(financeiro);
    cbSituacao->setObjectName(u"cbSituacao"_s);
    cbSituacao->addItems({u"1 - LIQUIDAR"_s, u"2 - CANCELAR"_s, u"3 - DEVOLVER"_s});
    btnOk = new QPushButton(u"&Ok"_s, financeiro);
    btnOk->setObjectName(u"btnOk"_s);
    btnOk->setAutoDefault(false);
    auto* hf = new QHBoxLayout(financeiro);
    hf->addLayout(rotulado(u"Data Pagamento"_s, edtDataPag));
    hf->addLayout(rotulado(u"Loja"_s, edtCodigoLoj));
    hf->addLayout(rotulado(u"Forma de Pagamento"_s, edtCodigoFor));
    hf->addLayout(rotulado(u"Cobrador"_s, edtCodigoCob));
    hf->addLayout(rotulado(u"Situação"_s, cbSituacao));
    hf->addWidget(btnOk, 0, Qt::AlignBottom);
    hf->addStretch(1);
    paginas->addTab(financeiro, u"FINANCEIRO"_s);
    if (Tdma::exists())
        edtCodigoLoj->setText(QString::number(dma().sessao().loja));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(busca);
    layout->addWidget(dbgDocumentos, 1);
    layout->addWidget(new QLabel(u"F2-Código | F3-Grid | F5-Financeiro | F7-Marcar...Desmarcar Um | F10-Clientes | "
                                 "F11-Marcar...Desmarcar Todos  | Esc - Sair"_s,
                                 this));
    layout->addWidget(paginas);
    connect(edtCodigoCli, &QLineEdit::returnPressed, this, &TfLiqDocSel::carregaCliente);
    connect(edtCodigoCob, &QLineEdit::returnPressed, this, &TfLiqDocSel::btnOkClick);
    connect(btnOk, &QPushButton::clicked, this, &TfLiqDocSel::btnOkClick);
    connect(cbSelecao, &QCheckBox::clicked, this, &TfLiqDocSel::MarcaTodos);
    connect(dbgDocumentos, &QTableWidget::cellDoubleClicked, this, [this](int linha, int coluna) {
        if (linha < 0 || linha >= m_docs.size())
            return;
        if (coluna == 12)
            m_docs[linha].selecionado = !m_docs[linha].selecionado;
        else if (coluna == 13)
            m_docs[linha].carne = !m_docs[linha].carne;
        mostraLista();
        AtualizaTotais();
    });
    resize(1200, 600);
}

void TfLiqDocSel::carregaCliente()
{
    const QString codigo = edtCodigoCli->text().trimmed();
    if (codigo.isEmpty())
        return;
    bool ok = false;
    const int cliente = codigo.toInt(&ok);
    QString nome;
    if (ok && Tdma::exists()) {
        // The name through the customers' list of the login is not kept: read it here.
        nome = m_servico.nomeCliente(cliente);
    }
    if (nome.isEmpty()) {
        MostraMensagem(u"CLIENTE não cadastrado"_s);
        edtCodigoCli->clear();
        edtCliente->clear();
        edtCodigoCli->setFocus();
        return;
    }
    edtCliente->setText(nome);
    CarregaTitulos(cbData->isChecked());
    edtDataPag->setFocus();
}

void TfLiqDocSel::CarregaTitulos(bool comDatas)
{
    const int cliente = edtCodigoCli->text().trimmed().toInt();
    m_docs = comDatas ? m_servico.carrega(cliente, std::pair{edtDe->date(), edtAte->date()}) : m_servico.carrega(cliente);
    if (m_docs.isEmpty())
        edtCodigoCli->setFocus();
    mostraLista();
    AtualizaTotais();
}

void TfLiqDocSel::mostraLista()
{
    dbgDocumentos->setRowCount(int(m_docs.size()));
    const QDate hoje = QDate::currentDate();
    for (int i = 0; i < m_docs.size(); ++i) {
        const DocumentoSelecionado& d = m_docs[i];
        const QStringList textos = {d.documento, d.forma, QString::number(d.venda), QString::number(d.loja),
                                    d.lancamento.toString(u"dd/MM/yyyy"_s), d.vencimento.toString(u"dd/MM/yyyy"_s),
                                    QString::number(d.diasAtraso), FormataValor(d.valor), FormataValor(d.juros),
                                    FormataValor(d.pagar), d.cartao, d.observacoes,
                                    d.selecionado ? u"S"_s : u"N"_s, d.carne ? u"S"_s : u"N"_s};
        for (int c = 0; c < textos.size(); ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            item->setForeground(d.vencimento < hoje ? QColor(Qt::red) : QColor(Qt::darkGreen));
            dbgDocumentos->setItem(i, c, item);
        }
    }
    dbgDocumentos->resizeColumnsToContents();
}

void TfLiqDocSel::AtualizaTotais()
{
    const TotaisDocumentos t = ServicoDocumentosSelecionados::totais(m_docs);
    lblTotal->setText(FormataValor(t.valor));
    lblJuros->setText(FormataValor(t.juros));
    lblPagar->setText(FormataValor(t.valor + t.juros));
    lblTotalS->setText(FormataValor(t.valorSelecionados));
    lblJurosS->setText(FormataValor(t.jurosSelecionados));
    lblPagarS->setText(FormataValor(t.valorSelecionados + t.jurosSelecionados));
}

void TfLiqDocSel::MarcaTodos(bool marcar)
{
    for (DocumentoSelecionado& d : m_docs)
        d.selecionado = marcar;
    mostraLista();
    AtualizaTotais();
}

void TfLiqDocSel::MarcaDesmarcaAtual()
{
    const int linha = dbgDocumentos->currentRow();
    if (linha < 0 || linha >= m_docs.size())
        return;
    m_docs[linha].selecionado = !m_docs[linha].selecionado;
    mostraLista();
    AtualizaTotais();
}

void TfLiqDocSel::btnOkClick()
{
    const OperacaoDocumentos op{edtCodigoCli->text(), edtCodigoLoj->text(), edtCodigoFor->text(), edtCodigoCob->text(),
                                edtDataPag->date(),
                                ServicoDocumentosSelecionados::situacaoDoItem(cbSituacao->currentIndex())};
    if (m_servico.executa(m_docs, op) && !edtCodigoCli->text().trimmed().isEmpty())
        CarregaTitulos(false);
    edtCodigoCli->setFocus();
}

void TfLiqDocSel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F2:
        edtCodigoCli->clear();
        edtCliente->clear();
        edtCodigoCli->setFocus();
        return;
    case Qt::Key_F3:
        dbgDocumentos->setFocus();
        return;
    case Qt::Key_F5:
        edtCodigoLoj->setFocus();
        return;
    case Qt::Key_F7:
        MarcaDesmarcaAtual();
        return;
    case Qt::Key_F11:
        if (m_docs.isEmpty()) {
            MostraMensagem(u"Nenhum Documento Selecionado"_s);
            return;
        }
        cbSelecao->setChecked(!cbSelecao->isChecked());
        MarcaTodos(cbSelecao->isChecked());
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

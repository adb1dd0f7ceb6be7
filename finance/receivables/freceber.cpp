#include "finance/receivables/freceber.h"

#include "core/dialogs.h"
#include "core/formatting.h"
#include "data/dataset/dataset.h"
#include "data/dataset/datasethelpers.h"
#include "data/dmcon.h"
#include "data/fb/dberror.h"
#include "data/modules/dma.h"
#include "data/modules/dmp.h"
#include "finance/dmr.h"
#include "ui/datasetmodel.h"
#include "ui/fieldbinder.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QList<SearchColumn> kGrade = {
    {u"REC_NUMERO"_s, u"Número"_s, 60},     {u"REC_DATALANC"_s, u"Data Lanç."_s, 85},
    {u"LOJ_CODIGO"_s, u"Lj"_s, 25},          {u"REC_DOC"_s, u"Núm. Título ( doc )"_s, 110},
    {u"VEN_NUMERO"_s, u"No. DAV"_s, 60},     {u"REC_NUMNF"_s, u"Num.NF"_s, 60},
    {u"FPG_CODIGO"_s, u"Cód"_s, 35},         {u"FPG_DESCRICAO"_s, u"Forma Pag."_s, 110},
    {u"CLI_CODIGO"_s, u"Código"_s, 55},      {u"CLI_NOME"_s, u"Cliente"_s, 180},
    {u"REC_SITUACAO"_s, u"St"_s, 25},        {u"REC_DATAVENC"_s, u"Data Venc"_s, 85},
    {u"REC_DATAPAG"_s, u"Data Pag"_s, 85},       {u"REC_VALOR"_s, u"Vlr Bruto"_s, 80, u"###,##0.00"_s},
    {u"REC_VALORDESC"_s, u"Vlr Desc"_s, 70, u"###,##0.00"_s},
    {u"REC_VALORPAGO"_s, u"Vlr Líq"_s, 80, u"###,##0.00"_s},
};

const QList<SearchColumn> kLoteados = {
    {u"REC_NUMERO"_s, u"Número"_s},       {u"REC_DATALANC"_s, u"Dt. Lanç."_s},  {u"REC_DOC"_s, u"REC_DOC"_s, 110},
    {u"LOJ_NOMEABR"_s, u"Loja"_s},        {u"CLI_CODIGO"_s, u"CLI_CODIGO"_s},   {u"CLI_NOME"_s, u"CLI_NOME"_s, 180},
    {u"REC_SITUACAO"_s, u"St"_s, 25},     {u"REC_DATAVENC"_s, u"Dt. Venc"_s},
    {u"REC_VALOR"_s, u"Valor Brt"_s, 80, u"###,##0.00"_s},
    {u"REC_VALORDESC"_s, u"Vlr Desc"_s, 70, u"###,##0.00"_s},
    {u"REC_VALORLIQUIDO"_s, u"Vlr. Líq."_s, 80, u"###,##0.00"_s},
};

QStringList nomes(const QList<SearchColumn>& grade)
{
    QStringList n;
    for (const SearchColumn& c : grade)
        n << c.name();
    return n;
}

QDate dataServidor()
{
    const QDate d = Tdma::exists() ? dma().sessao().dataServidor : QDate();
    return d.isValid() ? d : QDate::currentDate();
}

QLineEdit* caixa(QWidget* pai, const QString& nome, int largura = 70)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setMaximumWidth(largura);
    return e;
}

QPushButton* botao(QWidget* pai, const QString& texto, const QString& nome)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

QList<int> linhasSelecionadas(QTableView* grade)
{
    QList<int> linhas;
    for (const QModelIndex& i : grade->selectionModel()->selectedRows())
        linhas << i.row() + 1;
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

}  // namespace

TfReceber::TfReceber(Tdmr& dm, SqlConnection& con, QWidget* parent)
    : QDialog(parent), m_dm(dm), m_servico(dm, con)
{
    setObjectName(u"TfReceber"_s);
    setWindowTitle(u"Dazuziv Ezirozired - Contas a Receber"_s);
    m_pedeTexto = pedeTextoPadrao(this);

    btnAdicionar = botao(this, u"&Adicionar"_s, u"btnAdicionar"_s);
    btnAlterar = botao(this, u"Al&terar"_s, u"btnAlterar"_s);
    btnDesfazer = botao(this, u"&Desfazer"_s, u"btnDesfazer"_s);
    btnGravar = botao(this, u"&Gravar"_s, u"btnGravar"_s);
    pnlCabecalho = new QLabel(u"Cabeçalho"_s, this);
    pnlCabecalho->setObjectName(u"pnlCabecalho"_s);
    pnlCabecalho->setAlignment(Qt::AlignCenter);
    pnlCabecalho->setStyleSheet(u"font-weight: bold; border: 1px solid gray; padding: 4px;"_s);
    auto* topo = new QHBoxLayout;
    for (QPushButton* b : {btnAdicionar, btnAlterar, btnDesfazer, btnGravar})
        topo->addWidget(b);
    topo->addWidget(pnlCabecalho, 1);

    pgcPaginas = new QTabWidget(this);
    pgcPaginas->setObjectName(u"pgcPaginas"_s);

    // Dados Lançamento: the title's own fields.
    Dataset& rece = m_dm.cdsRece();
    if (!rece.active()) {
        rece.setParam(u"REC_NUMERO"_s, QVariant());
        rece.open();
    }
    m_binder = new FieldBinder(rece, this);
    auto* dados = new QWidget(pgcPaginas);
    auto* grade = new QGridLayout(dados);
    const QList<QPair<QString, QString>> campos = {
        {u"REC_NUMERO"_s, u"Número"_s},          {u"REC_DOC"_s, u"Documento"_s},
        {u"LOJ_CODIGO"_s, u"Loja"_s},            {u"REC_SITUACAO"_s, u"Situação"_s},
        {u"REC_DATALANC"_s, u"Data do Lançamento"_s}, {u"REC_DATAVENC"_s, u"Data do Vencimento"_s},
        {u"CLI_CODIGO"_s, u"CLIENTE/VEÍCULO"_s}, {u"CLI_NOME"_s, u"Nome"_s},
        {u"FUN_CODIGO"_s, u"VENDEDOR"_s},        {u"FPG_CODIGO"_s, u"FORMA DE PAGAMENTO"_s},
        {u"REC_VALOR"_s, u"Valor"_s},            {u"REC_VALORPAGO"_s, u"Valor a Pagar"_s},
        {u"REC_JUROS"_s, u"Juros (%)"_s},        {u"REC_VALORMULTA"_s, u"Multa"_s},
        {u"CBA_CONTA"_s, u"C/B Cliente"_s},      {u"BAN_CONTA"_s, u"C/B Loja"_s},
        {u"REC_STATUS"_s, u"Status"_s},          {u"REC_DATAPAG"_s, u"Data Pagamento"_s},
    };
    for (int i = 0; i < campos.size(); ++i) {
        auto* e = new QLineEdit(dados);
        e->setObjectName(u"ed"_s + campos[i].first);
        m_binder->bind(e, campos[i].first);
        auto* rotulo = new QLabel(campos[i].second, dados);
        grade->addWidget(rotulo, (i / 2) * 2, i % 2);
        grade->addWidget(e, (i / 2) * 2 + 1, i % 2);
    }
    btnStatus = botao(dados, u"L"_s, u"btnStatus"_s);
    btnStatus->setToolTip(u"L"_s);
    btnStatus->setMaximumWidth(30);
    grade->addWidget(btnStatus, int(campos.size() / 2) * 2, 0, Qt::AlignLeft);
    grade->setRowStretch(int(campos.size() / 2) * 2 + 1, 1);
    pgcPaginas->addTab(dados, u"Dados Lançamento"_s);

    // F11-Pesquisas: the filters, the result and its totals.
    auto* pesquisa = new QWidget(pgcPaginas);
    cbData = new QComboBox(pesquisa);
    cbData->setObjectName(u"cbData"_s);
    cbData->addItems({u"Lanç."_s, u"Venc."_s, u"Pagto."_s, u"Todas"_s});
    cbData->setCurrentIndex(PeriodoReceber::TodasDatas);
    cbSituacao = new QComboBox(pesquisa);
    cbSituacao->setObjectName(u"cbSituacao"_s);
    cbSituacao->addItems({u"Aberto"_s, u"Liquid."_s, u"Canc."_s, u"Vencidos"_s, u"Todas"_s});
    edtDe = new QDateEdit(dataServidor(), pesquisa);
    edtDe->setObjectName(u"edtDe"_s);
    edtAte = new QDateEdit(dataServidor(), pesquisa);
    edtAte->setObjectName(u"edtAte"_s);
    edtLoja = caixa(pesquisa, u"edtLoja"_s, 50);
    edtForma = caixa(pesquisa, u"edtForma"_s, 50);
    edtCliente = caixa(pesquisa, u"edtCliente"_s);
    edtDestino = caixa(pesquisa, u"edtDestino"_s, 50);
    edtConta = caixa(pesquisa, u"edtConta"_s, 100);
    btnPesquisa = botao(pesquisa, u"Pesquisa ( período )"_s, u"btnPesquisa"_s);
    btnTotal = botao(pesquisa, u"Total Selecionado"_s, u"btnTotal"_s);
    auto* filtros = new QHBoxLayout;
    filtros->addLayout(rotulado(u"Data"_s, cbData));
    filtros->addLayout(rotulado(u"De"_s, edtDe));
    filtros->addLayout(rotulado(u"Até"_s, edtAte));
    filtros->addLayout(rotulado(u"Situação"_s, cbSituacao));
    filtros->addLayout(rotulado(u"Loja"_s, edtLoja));
    filtros->addLayout(rotulado(u"Forma Pag."_s, edtForma));
    filtros->addLayout(rotulado(u"Cliente"_s, edtCliente));
    filtros->addLayout(rotulado(u"Destino"_s, edtDestino));
    filtros->addLayout(rotulado(u"C/B"_s, edtConta));
    filtros->addWidget(btnPesquisa, 0, Qt::AlignBottom);
    filtros->addStretch(1);
    dbgReceber = gradePesquisa(pesquisa);
    dbgReceber->setObjectName(u"dbgReceber"_s);
    dbgReceber->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgReceber->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_modelo = new DatasetModel(dmp().cdsPesqRec(), this);
    ligaGrade(dbgReceber, m_modelo);
    m_modelo->setTextColor([](const Dataset& ds, int linha, const Field&) {
        const Field* sit = ds.findField(u"REC_SITUACAO"_s);
        const Field* venc = ds.findField(u"REC_DATAVENC"_s);
        if (!sit || !venc)
            return QColor();
        return corTitulo(ds.valueAt(linha, sit->index()).toString(), ds.valueAt(linha, venc->index()).toDate(),
                         dataServidor());
    });
    dbgReceber->setContextMenuPolicy(Qt::CustomContextMenu);
    lblRegistros = new QLabel(pesquisa);
    lblRegistros->setObjectName(u"lblRegistros"_s);
    lblTotalBruto = new QLabel(pesquisa);
    lblTotalBruto->setObjectName(u"lblTotalBruto"_s);
    lblTotalDesc = new QLabel(pesquisa);
    lblTotalDesc->setObjectName(u"lblTotalDesc"_s);
    lblTotalLiq = new QLabel(pesquisa);
    lblTotalLiq->setObjectName(u"lblTotalLiq"_s);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(lblRegistros, 1);
    rodape->addWidget(btnTotal);
    for (QLabel* l : {lblTotalBruto, lblTotalDesc, lblTotalLiq})
        rodape->addWidget(l);
    auto* vp = new QVBoxLayout(pesquisa);
    vp->addLayout(filtros);
    vp->addWidget(dbgReceber, 1);
    vp->addLayout(rodape);
    pgcPaginas->addTab(pesquisa, u"F11-Pesquisas"_s);

    // Títulos Loteados: the batch kept while the program runs.
    auto* loteados = new QWidget(pgcPaginas);
    dbgLoteados = gradePesquisa(loteados);
    dbgLoteados->setObjectName(u"dbgLoteados"_s);
    Dataset& lote = m_dm.cdsLoteRece();
    if (!lote.active())
        lote.createDataSet();
    auto* modeloLote = new DatasetModel(lote, this);
    ligaGrade(dbgLoteados, modeloLote);
    aplicaColunasPorNome(lote, dbgLoteados, modeloLote, kLoteados, nomes(kLoteados));
    lblLote = new QLabel(loteados);
    lblLote->setObjectName(u"lblLote"_s);
    auto* vl = new QVBoxLayout(loteados);
    vl->addWidget(dbgLoteados, 1);
    vl->addWidget(lblLote);
    pgcPaginas->addTab(loteados, u"Títulos Loteados"_s);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(pgcPaginas, 1);
    layout->addWidget(new QLabel(
        u"[ Ins-Novo ] [ F3-Duplicar ] [ F8-Cancelar ] [ F10-Pagamento ] [ F11-Período ] [ F12-Pesquisas ]"_s, this));
    resize(1280, 700);

    connect(btnAdicionar, &QPushButton::clicked, this, &TfReceber::btnAdicionarClick);
    connect(btnAlterar, &QPushButton::clicked, this, &TfReceber::btnAlterarClick);
    connect(btnGravar, &QPushButton::clicked, this, &TfReceber::btnGravarClick);
    connect(btnDesfazer, &QPushButton::clicked, this, &TfReceber::btnDesfazerClick);
    connect(btnStatus, &QPushButton::clicked, this, &TfReceber::alteraStatus);
    connect(btnPesquisa, &QPushButton::clicked, this, &TfReceber::pesquisaPeriodo);
    connect(btnTotal, &QPushButton::clicked, this, &TfReceber::totalSelecionado);
    connect(edtAte, &QDateEdit::editingFinished, this, [this] {
        if (edtAte->hasFocus())
            pesquisaPeriodo();
    });
    connect(dbgReceber, &QTableView::doubleClicked, this, &TfReceber::carregaTitulo);
    connect(dbgReceber, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu(this);
        menu.addAction(u"Enviar para Loteamento"_s, this, &TfReceber::enviaParaLote);
        menu.exec(dbgReceber->viewport()->mapToGlobal(p));
    });
    ModoCabecalho(false, u"Cabeçalho"_s);
    atualizaRodape();
}

TfReceber::~TfReceber()
{
    m_dm.cdsRece().close();
    dmp().cdsPesqRec().close();
}

void TfReceber::Executar(int APessoa)
{
    TfReceber form(dmr(), dmCon().conexao());
    form.setPessoa(APessoa);
    form.exec();
}

void TfReceber::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_pessoa > 0) {
        AbreCdsParamInteiro(m_dm.cdsRece(), m_pessoa, u"REC_NUMERO"_s);
        m_binder->refresh();
    }
}

bool TfReceber::editando() const
{
    const Dataset::State s = m_dm.cdsRece().state();
    return s == Dataset::State::Edit || s == Dataset::State::Insert;
}

void TfReceber::ModoCabecalho(bool editar, const QString& legenda)
{
    QApplication::beep();
    pnlCabecalho->setText(legenda);
    btnDesfazer->setEnabled(editar);
    btnGravar->setEnabled(editar);
    for (QWidget* w : std::initializer_list<QWidget*>{btnAdicionar, btnAlterar, btnStatus})
        w->setEnabled(!editar);
    pgcPaginas->setTabEnabled(1, !editar);
    pgcPaginas->setTabEnabled(2, !editar);
    if (editar)
        pgcPaginas->setCurrentIndex(0);
    m_binder->refresh();
}

void TfReceber::btnAdicionarClick()
{
    m_servico.adicionar();
    ModoCabecalho(true, u"Inclusão"_s);
}

void TfReceber::btnAlterarClick()
{
    if (m_servico.alterar())
        ModoCabecalho(true, u"Alteração"_s);
}

void TfReceber::btnGravarClick()
{
    if (m_servico.gravar() || !editando())
        ModoCabecalho(false, u"Cabeçalho"_s);
}

void TfReceber::btnDesfazerClick()
{
    m_servico.desfazer();
    ModoCabecalho(false, u"Cabeçalho"_s);
}

PeriodoReceber TfReceber::periodo() const
{
    PeriodoReceber p;
    p.tipoData = PeriodoReceber::TipoData(cbData->currentIndex());
    p.situacao = PeriodoReceber::Situacao(cbSituacao->currentIndex());
    p.de = edtDe->date();
    p.ate = edtAte->date();
    if (Tdma::exists()) {
        p.usuLivre = dma().sessao().user.value(u"USU_LIVRE"_s).toString();
        p.lojaLogada = dma().sessao().loja;
    }
    p.loja = edtLoja->text();
    p.forma = edtForma->text();
    p.cliente = edtCliente->text();
    p.destino = edtDestino->text();
    p.contaBanco = edtConta->text();
    p.dataServidor = dataServidor();
    return p;
}

void TfReceber::pesquisaPeriodo()
{
    const ConsultaReceber c = consultaPeriodo(periodo());
    if (!c.valida()) {
        MostraMensagem(c.erro);
        return;
    }
    try {
        dmp().PesquisasReceber(c.filtro, c.ordem);
    } catch (const DbError& e) {
        MostraMensagem(e.message());
    }
    aplicaColunasPorNome(dmp().cdsPesqRec(), dbgReceber, m_modelo, kGrade, nomes(kGrade));
    atualizaRodape();
}

void TfReceber::pesquisaChave()
{
    const std::optional<QString> chave = m_pedeTexto(u"Pesquisas"_s, textoChavesReceber(), u"2"_s);
    if (!chave)
        return;
    const std::optional<QString> texto = m_pedeTexto(u"Localizar"_s, u"Informe o Texto:"_s, QString());
    if (!texto)
        return;
    bool ok = false;
    const int numero = chave->trimmed().toInt(&ok);
    const ConsultaReceber c = consultaChave(ok ? numero : 0, *texto);
    if (!c.valida()) {
        MostraMensagem(c.erro);
        return;
    }
    if (consultaVazia(c))
        return;
    try {
        if (c.numeroTitulo) {
            Dataset& rece = m_dm.cdsRece();
            if (AbreCdsParamInteiro(rece, *c.numeroTitulo, u"REC_NUMERO"_s) && rece.isEmpty())
                MostraMensagem(u"NÚMERO Não Localizado"_s);
            m_binder->refresh();
            return;
        }
        dmp().PesquisasReceber(c.filtro, c.ordem);
    } catch (const DbError& e) {
        MostraMensagem(e.message());
    }
    aplicaColunasPorNome(dmp().cdsPesqRec(), dbgReceber, m_modelo, kGrade, nomes(kGrade));
    atualizaRodape();
}

void TfReceber::carregaTitulo()
{
    Dataset& res = dmp().cdsPesqRec();
    if (!res.active() || res.isEmpty()) {
        MostraMensagem(u"Nenhum registro selecionado."_s);
        return;
    }
    AbreCdsParamInteiro(m_dm.cdsRece(), res.fieldByName(u"REC_NUMERO"_s).asInteger(), u"REC_NUMERO"_s);
    m_binder->refresh();
    pgcPaginas->setCurrentIndex(0);
}

void TfReceber::totalSelecionado()
{
    const TotaisReceber t = ::totalSelecionado(dmp().cdsPesqRec(), linhasSelecionadas(dbgReceber));
    lblTotalBruto->setText(FormataValor(t.bruto));
    lblTotalDesc->setText(FormataValor(t.desconto));
    lblTotalLiq->setText(FormataValor(t.liquido));
}

void TfReceber::enviaParaLote()
{
    ::enviaParaLote(dmp().cdsPesqRec(), linhasSelecionadas(dbgReceber), m_dm.cdsLoteRece());
    atualizaRodape();
}

void TfReceber::alteraStatus()
{
    const QString linha(26, u'=');
    const QString texto = QStringList{linha, u"N - INCIDENCIA DE JUROS"_s.leftJustified(26),
                                      u"S - NÃO COBRAR JUROS"_s.leftJustified(26), u"I - INATIVAR"_s.leftJustified(26), linha}
                              .join(u'\r');
    const std::optional<QString> status = m_pedeTexto(u"STATUS DO DOCUMENTO"_s, texto, QString());
    if (status && m_servico.alterarStatus(*status))
        m_binder->refresh();
}

void TfReceber::geraParcelas()
{
    Dataset& rece = m_dm.cdsRece();
    if (!rece.active() || rece.isEmpty())
        return;
    const std::optional<QString> parcelas = m_pedeTexto(u"Parcelas"_s, u"Informe o No. de Parcelas:"_s, QString());
    if (!parcelas)
        return;
    const std::optional<QString> inicial = m_pedeTexto(u"Parcelas:"_s, u"Informe o No. da Parcela Inicial:"_s, u"2"_s);
    if (!inicial)
        return;
    const QString proposta = rece.fieldByName(u"REC_DATAVENC"_s).asDate().addDays(30).toString(u"dd/MM/yyyy"_s);
    const std::optional<QString> venc =
        m_pedeTexto(u"Primeiro Vencimento: "_s, u"Informe a Data(99/99/9999):"_s, proposta);
    if (!venc)
        return;
    const QDate data = QDate::fromString(venc->trimmed(), u"dd/MM/yyyy"_s);
    if (!data.isValid()) {
        MostraMensagem(u"DATA inválida!"_s);
        return;
    }
    m_servico.gerarParcelas(*parcelas, *inicial, data);
}

void TfReceber::atualizaRodape()
{
    Dataset& res = dmp().cdsPesqRec();
    Currency total;
    int n = 0;
    if (res.active()) {
        n = res.recordCount();
        total = ::totalSelecionado(res, [n] {
            QList<int> todas;
            for (int i = 1; i <= n; ++i)
                todas << i;
            return todas;
        }()).bruto;
    }
    lblRegistros->setText(u"Registros: %1   Total: %2"_s.arg(n).arg(FormataValor(total)));
    lblLote->setText(u"Títulos: %1   Bruto: %2   Desconto: %3   Líquido: %4"_s.arg(
        m_dm.agregado(u"LOT_QTDREG"_s).toInt())
                         .arg(FormataValor(m_dm.agregado(u"REC_VALORTOTAL"_s).value<Currency>()),
                              FormataValor(m_dm.agregado(u"REC_VALORDESCTOTAL"_s).value<Currency>()),
                              FormataValor(m_dm.agregado(u"REC_VALORLIQUIDOTOTAL"_s).value<Currency>())));
}

void TfReceber::keyPressEvent(QKeyEvent* event)
{
    if (!editando()) {
        switch (event->key()) {
        case Qt::Key_Insert:
            btnAdicionarClick();
            return;
        case Qt::Key_F2:
            geraParcelas();
            return;
        case Qt::Key_F3:
            if (RegistroSelecionado(m_dm.cdsRece())
                && PerguntaConfirmacao(u"Confirma Duplicação ?"_s) == MsgAnswer::Sim)
                m_servico.duplicar();
            m_binder->refresh();
            return;
        case Qt::Key_F8:
            m_servico.cancelar();
            m_binder->refresh();
            return;
        case Qt::Key_F11:
            pgcPaginas->setCurrentIndex(1);
            edtDe->setFocus();
            return;
        case Qt::Key_F12:
            pgcPaginas->setCurrentIndex(1);
            pesquisaChave();
            return;
        default:
            break;
        }
    }
    QDialog::keyPressEvent(event);
}

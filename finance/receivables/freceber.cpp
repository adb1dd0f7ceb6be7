#include "finance/receivables/freceber.h"
#include "platform/gui/calculadora.h"
#include "ui/search/fpesquisastexto.h"

#include "app/fmodelo.h"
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
#include <QToolButton>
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
    btnCalculadora = botao(this, u"Calc&uladora"_s, u"btnCalculadora"_s);
    btnEspelho = botao(this, u"Es&pelho"_s, u"btnEspelho"_s);
    btnEtiquetas = botao(this, u"Eti&quetas"_s, u"btnEtiquetas"_s);
    btnListagens = botao(this, u"&Listagens"_s, u"btnListagens"_s);
    btnModulos = botao(this, u"Módulos"_s, u"btnModulos"_s);
    auto* modulos = new QMenu(btnModulos);
    modulos->setObjectName(u"mnuModulos"_s);
    struct EntradaModulo {
        QString texto, classe;
        int modulo;
    };
    const QList<EntradaModulo> entradas = {
        {u"Conciliação Bancária"_s, u"TfBancos"_s, 103},
        {u"Emissão de Boleto Bancário"_s, u"TfBoletos"_s, 48},
        {u"Integração de Conciliações com Cartões"_s, u"TfIntegracao_eXML"_s, 167},
        {u"Tesouraria"_s, u"TfTesouraria"_s, 147},
        {u"Renegociação"_s, u"TfRenegociacoes"_s, 110},
        {u"Liquidações por Cliente/Documento"_s, u"TfLiqDocSel"_s, 110},
        {u"Concedimentos de Datas"_s, u"TfConceder_Pagamento"_s, 90},
    };
    for (const EntradaModulo& e : entradas)
        modulos->addAction(e.texto, this, [this, e] { abreModulo(e.classe, e.texto, e.modulo); });
    QMenu* listagens = modulos->addMenu(u"Listagens"_s);
    listagens->addAction(u"Analítica Clientes..Vencimentos"_s, this,
                         [this] { abreModulo(u"TfM_Rece16"_s, u"Analítica Clientes..Vencimentos"_s, 48); });
    listagens->addAction(u"Analítica Vencto/Pagto/Lançto."_s, this,
                         [this] { abreModulo(u"TfM_Rece01"_s, u"Listagens de Contas a Receber"_s, 48); });
    btnModulos->setMenu(modulos);
    auto* topo = new QHBoxLayout;
    for (QPushButton* b : {btnAdicionar, btnAlterar, btnDesfazer, btnGravar, btnCalculadora, btnEspelho, btnEtiquetas,
                           btnListagens, btnModulos})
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
    // The payment date is a timestamp; the clerk reads the day.
    rece.fieldByName(u"REC_DATAPAG"_s).setDisplayFormat(u"dd/MM/yyyy"_s);
    m_binder = new FieldBinder(rece, this);
    auto* dados = new QWidget(pgcPaginas);
    auto* grade = new QGridLayout(dados);
    grade->setHorizontalSpacing(8);
    // Row by row as the title is read: identity, dates, the three panels, money, accounts.
    const QList<QList<CampoTela>> linhasDados = {
        {{u"REC_NUMERO"_s, u"Nosso Número"_s, 90}, {u"REC_DOC"_s, u"Núm. Título ( doc )"_s, 140},
         {u"LOJ_CODIGO"_s, u"Loja"_s, 50}, {u"REC_SITUACAO"_s, u"Situação"_s, 40}, {u"REC_STATUS"_s, u"Status"_s, 40}},
        {{u"REC_DATALANC"_s, u"Data do Lançamento"_s, 100}, {u"REC_DATAVENC"_s, u"Data do Vencimento"_s, 100},
         {u"REC_DATAVENCORIG"_s, u"Venc. Original"_s, 100}, {u"REC_VALORORIG"_s, u"Valor Original"_s, 100},
         {u"REC_MESREF"_s, u"Mês Ref."_s, 70}},
        {{u"CLI_CODIGO"_s, u"CLIENTE/VEÍCULO"_s, 80, u"Clie"_s}, {u"CLI_NOME"_s, u"Nome"_s, 320},
         {u"VEI_PLACA"_s, u"Placa"_s, 80, u"Veículos"_s}, {u"CLI_FONE"_s, u"Fone"_s, 120}},
        {{u"FUN_CODIGO"_s, u"VENDEDOR"_s, 80, u"Vend"_s}, {u"PRE_CODIGO"_s, u"Cobrador"_s, 80, u"Pres"_s},
         {u"COR_CODIGO"_s, u"Corretor"_s, 80, u"Pres"_s}, {u"FPG_CODIGO"_s, u"FORMA DE PAGAMENTO"_s, 80, u"fpga"_s}},
        {{u"REC_VALOR"_s, u"Valor"_s, 100}, {u"REC_JUROS"_s, u"Juros (%)"_s, 70},
         {u"REC_VALORMULTA"_s, u"Multa"_s, 90}, {u"REC_VALORDESC"_s, u"Desconto"_s, 90},
         {u"REC_VALORPAGO"_s, u"Valor a Pagar"_s, 100}},
        {{u"CBA_CONTA"_s, u"C/B Cliente"_s, 110, u"BANC"_s}, {u"CBA_TITULAR"_s, u"Titular"_s, 240},
         {u"REC_CHEQUE"_s, u"Cheque"_s, 110}, {u"BAN_CONTA"_s, u"C/B Loja"_s, 110}},
        {{u"PCC_CODIGOCDP"_s, u"Conta Contábil Cliente"_s, 120, u"PLCC"_s},
         {u"PCC_CODIGODVP"_s, u"Conta Contábil Devolução"_s, 120, u"PLCC"_s},
         {u"BEM_NUMERO"_s, u"Bem"_s, 80, u"Bens"_s}, {u"MTC_CODIGO"_s, u"Motivo"_s, 60, u"mtca"_s}},
    };
    montaLinhas(dados, grade, linhasDados, 0);
    btnStatus = botao(dados, u"L"_s, u"btnStatus"_s);
    btnStatus->setToolTip(u"Status do documento"_s);
    btnStatus->setMaximumWidth(30);
    grade->addWidget(btnStatus, 1, 10, Qt::AlignLeft | Qt::AlignBottom);
    auto* obs = new QPlainTextEdit(dados);
    obs->setObjectName(u"edREC_OBSERVACOES"_s);
    obs->setMaximumHeight(70);
    m_binder->bind(obs, u"REC_OBSERVACOES"_s);
    grade->addWidget(new QLabel(u"Observações"_s, dados), int(linhasDados.size()) * 2, 0, 1, 10);
    grade->addWidget(obs, int(linhasDados.size()) * 2 + 1, 0, 1, 10);
    grade->setRowStretch(int(linhasDados.size()) * 2 + 2, 1);
    grade->setColumnStretch(11, 1);
    pgcPaginas->addTab(dados, u"Dados Lançamento"_s);

    // Informações Auxiliares: references, reversal, collection and transfer data.
    auto* auxiliares = new QWidget(pgcPaginas);
    auxiliares->setObjectName(u"tsAuxiliares"_s);
    auto* gradeAux = new QGridLayout(auxiliares);
    gradeAux->setHorizontalSpacing(8);
    const QList<QList<CampoTela>> linhasAux = {
        {{u"VEN_NUMERO"_s, u"No. DAV"_s, 90}, {u"NTF_NUMERO"_s, u"NF-e"_s, 90}, {u"REC_NUMNF"_s, u"Num. NF"_s, 90},
         {u"CCC_NUMERO"_s, u"Conta Corrente"_s, 90}, {u"REC_NUMPEDEXT"_s, u"Pedido Ext."_s, 90}},
        {{u"REC_CARTAO"_s, u"Autorização"_s, 160}, {u"REC_RESUMOCARTAO"_s, u"NSU / Resumo"_s, 160},
         {u"REC_DOCORIGEM"_s, u"Origem"_s, 50}, {u"REC_AUTENTICADO"_s, u"Autenticado"_s, 50}},
        {{u"REC_DATAESTORNO"_s, u"Data Estorno"_s, 100}, {u"REC_DATAVISITA"_s, u"Data Visita"_s, 100},
         {u"REC_DATACONC"_s, u"Data Concedida"_s, 100}, {u"REC_DATACONCILIACAO"_s, u"Data Conciliação"_s, 100}},
        {{u"REC_PROTESTO"_s, u"Protesto"_s, 40}, {u"REC_INCOBRAVEL"_s, u"Incobrável"_s, 40},
         {u"REC_COBRANCATERCEIROS"_s, u"Cobr. Terceiros"_s, 40}, {u"REC_LOC_NA_VISITA"_s, u"Loc. na Visita"_s, 40},
         {u"REC_GEROUREMESSABANCO"_s, u"Remessa Banco"_s, 40}},
        {{u"CLI_CODIGOANT"_s, u"Cliente Anterior"_s, 90}, {u"REC_NUMTRANSFERENCIA"_s, u"Transferência"_s, 90},
         {u"REC_DATATRANSF"_s, u"Data Transf."_s, 100}, {u"REC_NUMRENEGOCIACAO"_s, u"Renegociação"_s, 90},
         {u"REC_DATARENEG"_s, u"Data Reneg."_s, 100}},
    };
    montaLinhas(auxiliares, gradeAux, linhasAux, 0);
    gradeAux->setRowStretch(int(linhasAux.size()) * 2, 1);
    gradeAux->setColumnStretch(11, 1);
    pgcPaginas->addTab(auxiliares, u"Informações Auxiliares"_s);

    // Pagamento: the settlement of the loaded title and the reversals.
    pagPagamento = new QWidget(pgcPaginas);
    pagPagamento->setObjectName(u"tsPagamento"_s);
    btnBaixar = botao(pagPagamento, u"&Baixar"_s, u"btnBaixar"_s);
    btnDesfazerBaixa = botao(pagPagamento, u"Des&fazer"_s, u"btnDesfazerBaixa"_s);
    btnGravarBaixa = botao(pagPagamento, u"Gra&var"_s, u"btnGravarBaixa"_s);
    btnEstornarTitulo = botao(pagPagamento, u"Estornar Título"_s, u"btnEstornarTitulo"_s);
    btnEstornarLote = botao(pagPagamento, u"Estornar Lote"_s, u"btnEstornarLote"_s);
    btnCobrTerceiros = botao(pagPagamento, u"Sel. Cobr. Terceiros"_s, u"btnCobrTerceiros"_s);
    pnlBaixas = new QLabel(u"Baixas"_s, pagPagamento);
    pnlBaixas->setObjectName(u"pnlBaixas"_s);
    pnlBaixas->setAlignment(Qt::AlignCenter);
    pnlBaixas->setStyleSheet(u"font-weight: bold; border: 1px solid gray; padding: 4px;"_s);
    auto* botoesBaixa = new QHBoxLayout;
    for (QPushButton* b : {btnBaixar, btnDesfazerBaixa, btnGravarBaixa, btnEstornarTitulo, btnEstornarLote,
                           btnCobrTerceiros})
        botoesBaixa->addWidget(b);
    botoesBaixa->addWidget(pnlBaixas, 1);
    auto* gradePag = new QGridLayout;
    gradePag->setHorizontalSpacing(8);
    const QList<QList<CampoTela>> linhasPag = {
        {{u"REC_DATAPAG"_s, u"Data Pagamento"_s, 100}, {u"REC_DIASATRASO"_s, u"Dias Atraso"_s, 60},
         {u"REC_SITUACAO"_s, u"Situação"_s, 40}, {u"REC_LOTE"_s, u"Lote"_s, 80}},
        {{u"REC_VALOR"_s, u"Valor"_s, 100}, {u"REC_VALORJUROS"_s, u"Juros"_s, 90}, {u"REC_VALORDESC"_s, u"Desconto"_s, 90},
         {u"REC_VALORMULTA"_s, u"Multa"_s, 90}, {u"REC_VALORTARIFA"_s, u"Tarifa"_s, 90}},
        {{u"REC_PORCONTA"_s, u"Por Conta"_s, 100}, {u"REC_VALORPAGO"_s, u"Total a Pagar"_s, 100},
         {u"DES_CODIGO"_s, u"Destino"_s, 60, u"Dest"_s}, {u"DES_DESCRICAO"_s, u"Descrição"_s, 200},
         {u"BAN_CONTA"_s, u"C/B Loja"_s, 110}},
    };
    montaLinhas(pagPagamento, gradePag, linhasPag, 0, u"pg"_s);
    edtObsBaixa = new QLineEdit(pagPagamento);
    edtObsBaixa->setObjectName(u"pgREC_OBSERVACOES"_s);
    m_binder->bind(edtObsBaixa, u"REC_OBSERVACOES"_s);
    gradePag->addWidget(new QLabel(u"Observações"_s, pagPagamento), int(linhasPag.size()) * 2, 0, 1, 10);
    gradePag->addWidget(edtObsBaixa, int(linhasPag.size()) * 2 + 1, 0, 1, 10);
    gradePag->setColumnStretch(11, 1);
    auto* vPag = new QVBoxLayout(pagPagamento);
    vPag->addLayout(botoesBaixa);
    vPag->addLayout(gradePag);
    vPag->addStretch(1);
    pgcPaginas->addTab(pagPagamento, u"Pagamento"_s);

    // F11-Pesquisas: the filters, the result and its totals.
    auto* pesquisa = new QWidget(pgcPaginas);
    pagPesquisa = pesquisa;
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
    pagLote = loteados;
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
    connect(btnBaixar, &QPushButton::clicked, this, &TfReceber::btnBaixarClick);
    connect(btnGravarBaixa, &QPushButton::clicked, this, &TfReceber::btnGravarBaixaClick);
    connect(btnDesfazerBaixa, &QPushButton::clicked, this, &TfReceber::btnDesfazerBaixaClick);
    connect(btnEstornarTitulo, &QPushButton::clicked, this, &TfReceber::btnEstornarTituloClick);
    connect(btnEstornarLote, &QPushButton::clicked, this, &TfReceber::btnEstornarLoteClick);
    connect(btnCobrTerceiros, &QPushButton::clicked, this, [this] { m_servico.marcaCobrancaTerceiros(); });
    connect(btnCalculadora, &QPushButton::clicked, this, [this] {
        TCalculadora calculadora(QString(), this);
        calculadora.exec();
    });
    connect(edtObsBaixa, &QLineEdit::returnPressed, this, [this] {
        if (m_servico.modo() == u"B"_s)
            btnGravarBaixaClick();
    });
    connect(btnListagens, &QPushButton::clicked, this,
            [this] { abreModulo(u"TfM_Rece01"_s, u"Listagens de Contas a Receber"_s, 48); });
    dbgLoteados->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgLoteados->setSelectionMode(QAbstractItemView::ExtendedSelection);
    dbgLoteados->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dbgLoteados, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu(this);
        menu.addAction(u"Excluir  Título Selecionado"_s, this, [this] { excluiDoLote(false); });
        menu.addAction(u"Excluir Todos Título Selecionados..."_s, this, [this] { excluiDoLote(true); });
        menu.addSeparator();
        menu.addAction(u"Baixas"_s, this, &TfReceber::abreBaixasLote);
        menu.exec(dbgLoteados->viewport()->mapToGlobal(p));
    });
    m_pesquisa = PesquisaCodigoGenerica;
    m_pesquisaTexto = [](const QString& tipo) -> std::optional<QString> {
        if (!Tdmp::exists())
            return std::nullopt;
        dmp().sTabela = tipo;
        QString codigo, descricao;
        const bool escolheu = tipo == u"PLCC"_s ? TfPesquisas9::Pesquisa(codigo, descricao) : TfPesquisas2::Pesquisa(codigo);
        return escolheu ? std::optional(codigo) : std::nullopt;
    };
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
    for (QWidget* w : std::initializer_list<QWidget*>{btnBaixar, btnEstornarTitulo, btnEstornarLote, btnCobrTerceiros,
                                                       btnListagens, btnEspelho, btnEtiquetas})
        w->setEnabled(!editar);
    btnDesfazerBaixa->setEnabled(false);
    btnGravarBaixa->setEnabled(false);
    pgcPaginas->setTabEnabled(pgcPaginas->indexOf(pagPagamento), !editar);
    pgcPaginas->setTabEnabled(pgcPaginas->indexOf(pagPesquisa), !editar);
    pgcPaginas->setTabEnabled(pgcPaginas->indexOf(pagLote), !editar);
    if (editar)
        pgcPaginas->setCurrentIndex(0);
    m_binder->refresh();
}

void TfReceber::ModoBaixa(bool editar, const QString& legenda)
{
    QApplication::beep();
    pnlBaixas->setText(legenda);
    btnDesfazerBaixa->setEnabled(editar);
    btnGravarBaixa->setEnabled(editar);
    for (QWidget* w : std::initializer_list<QWidget*>{btnAdicionar, btnAlterar, btnStatus, btnBaixar, btnEstornarTitulo,
                                                       btnEstornarLote, btnCobrTerceiros, btnListagens, btnEspelho,
                                                       btnEtiquetas})
        w->setEnabled(!editar);
    pgcPaginas->setTabEnabled(0, !editar);
    pgcPaginas->setTabEnabled(pgcPaginas->indexOf(pagPesquisa), !editar);
    pgcPaginas->setCurrentWidget(pagPagamento);
    m_binder->refresh();
    if (editar)
        if (QWidget* w = pagPagamento->findChild<QWidget*>(u"pgREC_DATAPAG"_s))
            w->setFocus();
}

void TfReceber::btnBaixarClick()
{
    if (m_servico.baixar())
        ModoBaixa(true, u"Liquidação"_s);
}

void TfReceber::btnGravarBaixaClick()
{
    ModoBaixa(false, u"Baixas"_s);
    m_servico.gravarBaixa();
    m_binder->refresh();
}

void TfReceber::btnDesfazerBaixaClick()
{
    ModoBaixa(false, u"Baixas"_s);
    m_servico.desfazer();
    m_binder->refresh();
}

void TfReceber::btnEstornarTituloClick()
{
    m_servico.estornarTitulo();
    m_binder->refresh();
}

void TfReceber::btnEstornarLoteClick()
{
    const std::optional<QString> texto = m_pedeTexto(u"LOTE"_s, u"Informe o Núm. Lote:"_s, QString());
    if (!texto)
        return;
    bool ok = false;
    const int lote = texto->trimmed().toInt(&ok);
    if (!ok) {
        MostraMensagem(u"Número do lote inválido!"_s);
        return;
    }
    m_servico.estornarLote(lote);
}

void TfReceber::montaLinhas(QWidget* pai, QGridLayout* grade, const QList<QList<CampoTela>>& linhas, int linhaInicial,
                            const QString& prefixo)
{
    for (int l = 0; l < linhas.size(); ++l) {
        int coluna = 0;
        for (const CampoTela& c : linhas[l]) {
            auto* e = new QLineEdit(pai);
            e->setObjectName(prefixo + c.campo);
            e->setMinimumWidth(c.largura);
            e->setMaximumWidth(c.largura + 40);
            m_binder->bind(e, c.campo);
            auto* caixaCampo = new QHBoxLayout;
            caixaCampo->setSpacing(2);
            caixaCampo->addWidget(e);
            if (!c.pesquisa.isEmpty()) {
                auto* b = new QToolButton(pai);
                b->setText(u"..."_s);
                b->setObjectName(u"btnPesq"_s + c.campo);
                b->setToolTip(dicaPesquisa(c.pesquisa));
                caixaCampo->addWidget(b);
                connect(b, &QToolButton::clicked, this, [this, c, e] { pesquisaCampo(c.pesquisa, c.campo, e); });
            }
            grade->addWidget(new QLabel(c.legenda, pai), linhaInicial + l * 2, coluna * 2, 1, 2);
            grade->addLayout(caixaCampo, linhaInicial + l * 2 + 1, coluna * 2, 1, 2, Qt::AlignLeft);
            ++coluna;
        }
    }
}

QString TfReceber::dicaPesquisa(const QString& tipo)
{
    static const QHash<QString, QString> dicas{
        {u"Clie"_s, u"Pesquisa ( cliente )"_s}, {u"Vend"_s, u"Pesquisa ( vendedor )"_s},
        {u"Pres"_s, u"Pesquisa ( cobrador )"_s}, {u"fpga"_s, u"Pesquisa ( forma de pagamento )"_s},
        {u"Bens"_s, u"Pesquisa ( bem )"_s}, {u"BANC"_s, u"Pesquisa ( conta bancária )"_s},
        {u"Dest"_s, u"Pesquisa ( destino )"_s}, {u"mtca"_s, u"Pesquisa ( motivos )"_s},
        {u"PLCC"_s, u"Pesquisa ( plano de conta contábil )"_s}, {u"Veículos"_s, u"Pesquisa ( veículo )"_s}};
    return dicas.value(tipo);
}

void TfReceber::pesquisaCampo(const QString& tipo, const QString& campo, QWidget* foco)
{
    // A chosen code is written only while the title is being edited.
    if (!editando())
        return;
    QVariant valor;
    if (tipo == u"PLCC"_s || tipo == u"Veículos"_s) {
        const std::optional<QString> texto = m_pesquisaTexto ? m_pesquisaTexto(tipo) : std::nullopt;
        if (!texto || texto->trimmed().isEmpty())
            return;  // only a code that came back
        valor = *texto;
    } else {
        const std::optional<qint64> codigo = m_pesquisa ? m_pesquisa(tipo) : std::nullopt;
        if (!codigo || *codigo <= 0)
            return;
        valor = *codigo;
    }
    try {
        m_dm.cdsRece().fieldByName(campo).setValue(valor);
    } catch (const std::exception& e) {
        MostraMensagem(QString::fromUtf8(e.what()));
    }
    m_binder->refresh();
    foco->setFocus();
}

std::function<void(const QString&, const QString&, int)>& TfReceber::abreFormulario()
{
    static std::function<void(const QString&, const QString&, int)> abre;
    return abre;
}

void TfReceber::abreModulo(const QString& classe, const QString& titulo, int modulo)
{
    if (abreFormulario())
        abreFormulario()(classe, titulo, modulo);
}

void TfReceber::excluiDoLote(bool todos)
{
    Dataset& lote = m_dm.cdsLoteRece();
    const QModelIndexList marcadas = dbgLoteados->selectionModel()->selectedRows();
    if (!lote.active() || marcadas.isEmpty()) {
        MostraMensagem(u"Nenhum Título Selecionado"_s);
        return;
    }
    if (PerguntaConfirmacao(todos ? u"Exclui Todos ?"_s : u"Exclui ?"_s) != MsgAnswer::Sim)
        return;
    QList<int> linhas;
    for (const QModelIndex& i : marcadas)
        linhas << i.row();
    if (!todos)
        linhas = {dbgLoteados->currentIndex().isValid() ? dbgLoteados->currentIndex().row() : linhas.first()};
    std::sort(linhas.begin(), linhas.end(), std::greater<>());
    for (int linha : linhas) {
        lote.setRecNo(linha + 1);
        lote.remove();
    }
    atualizaRodape();
}

void TfReceber::abreBaixasLote()
{
    if (!RegistroSelecionado(m_dm.cdsLoteRece()))
        return;
    m_dm.lBaixou = false;
    abreModulo(u"TfBaixasCR"_s, u"Baixar de Títulos"_s, 52);
    atualizaRodape();
    if (m_dm.lBaixou)
        pesquisaPeriodo();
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
        case Qt::Key_F10:
            pgcPaginas->setCurrentWidget(pagPagamento);
            return;
        case Qt::Key_F11:
            pgcPaginas->setCurrentWidget(pagPesquisa);
            edtDe->setFocus();
            return;
        case Qt::Key_F12:
            pgcPaginas->setCurrentWidget(pagPesquisa);
            pesquisaChave();
            return;
        default:
            break;
        }
    }
    QDialog::keyPressEvent(event);
}

#include "finance/fpesquisas6.h"

#include "app/formopener.h"
#include "core/dialogs.h"
#include "core/formatting.h"
#include "data/dataset/dataset.h"
#include "data/dmcon.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/dma.h"
#include "data/modules/dmp.h"
#include "finance/dmr.h"
#include "finance/fbaixatotal.h"
#include "ui/datasetmodel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QList<SearchColumn> kGrade = {
    {QStringLiteral("REC_NUMERO"), QStringLiteral("Número")},
    {QStringLiteral("VEN_NUMERO"), QStringLiteral("Venda"), 65},
    {QStringLiteral("LOJ_CODIGO"), QStringLiteral("Lj"), 15},
    {QStringLiteral("FPG_DESCRICAO"), QStringLiteral("Forma Pag."), 118},
    {QStringLiteral("REC_DOC"), QStringLiteral("Documento"), 79},
    {QStringLiteral("REC_CARTAO"), QStringLiteral("Núm. da Autor."), 79},
    {QStringLiteral("REC_RESUMOCARTAO"), QStringLiteral("NSU"), 77},
    {QStringLiteral("REC_SITUACAO"), QStringLiteral("St")},
    {QStringLiteral("REC_DATALANC"), QStringLiteral("Data Lanç")},
    {QStringLiteral("REC_DATAVENC"), QStringLiteral("Data Venc."), 80},
    {QStringLiteral("CLI_NOME"), QStringLiteral("Cliente"), 119},
    {QStringLiteral("REC_VALOR"), QStringLiteral("Vlr. Brt"), 58, QStringLiteral("###,##0.00")},
    {QStringLiteral("REC_VALORDESC"), QStringLiteral("Vlr.Desc"), 55, QStringLiteral("###,##0.00")},
    {QStringLiteral("REC_VALORPAGO"), QStringLiteral("Vlr. Líq."), 60, QStringLiteral("###,##0.00")},
};

QDate dataPrograma()
{
    const QDate d = Tdma::exists() ? dma().sessao().dataServidor : QDate();
    return d.isValid() ? d : QDate::currentDate();
}

// The payment form's description: from the cache when it is open, else from the table.
std::optional<QString> formaPagamento(qint64 codigo)
{
    if (Tdma::exists()) {
        Dataset& cache = dma().cache(QStringLiteral("cdsForm"));
        if (cache.active()) {
            const QVariant d = cache.lookup(QStringLiteral("FPG_CODIGO"), {codigo}, QStringLiteral("FPG_DESCRICAO"));
            if (d.isNull())
                return std::nullopt;
            return d.toString();
        }
    }
    Transaction tx(dmCon().sqlCon(), TxOptions::readOnlyCommitted());
    Statement q(tx, QStringLiteral("SELECT FPG_DESCRICAO FROM FORMASPAG WHERE FPG_CODIGO = :FPG_CODIGO"));
    q.bind(QStringLiteral("FPG_CODIGO"), codigo);
    q.execute();
    if (!q.fetch())
        return std::nullopt;
    return q.asString(0);
}

// Days of grace of the logged store (parameter 8); none when the store lacks the row.
std::optional<Currency> carencia()
{
    if (!Tdma::exists())
        return std::nullopt;
    Dataset& cplo = dma().cache(QStringLiteral("cdsCplo"));
    if (!cplo.active())
        return std::nullopt;
    const QString chaves = QStringLiteral("LOJ_CODIGO;PFL_CODIGO");
    const QVariantList valores = {dma().sessao().loja, 8};
    if (cplo.lookup(chaves, valores, QStringLiteral("PFL_CODIGO")).isNull())
        return std::nullopt;
    const QVariant v = cplo.lookup(chaves, valores, QStringLiteral("CPL_VALOR"));
    return v.isNull() ? Currency() : v.value<Currency>();
}

TituloLiquidacao tituloAtual(const Dataset& ds)
{
    auto f = [&](const char* n) -> const Field& { return ds.fieldByName(QString::fromLatin1(n)); };
    TituloLiquidacao t;
    t.recNumero = f("REC_NUMERO").asInteger();
    t.lojCodigo = f("LOJ_CODIGO").asInteger();
    t.cliCodigo = f("CLI_CODIGO").asInteger();
    t.cliNome = f("CLI_NOME").asString();
    t.recDoc = f("REC_DOC").asString();
    t.recSituacao = f("REC_SITUACAO").asString();
    t.recDataLanc = f("REC_DATALANC").asDate();
    t.recDataVenc = f("REC_DATAVENC").asDate();
    t.recValor = f("REC_VALOR").asCurrency();
    if (!f("REC_VALORMULTA").isNull())
        t.recValorMulta = f("REC_VALORMULTA").asCurrency();
    t.fpgCodigo = f("FPG_CODIGO").asInteger();
    t.preCodigo = f("PRE_CODIGO").value();
    return t;
}

}  // namespace

TfPesquisas6::TfPesquisas6(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfPesquisas6"));
    setWindowTitle(QStringLiteral("[ PESQUISAS ]"));
    m_pedeTexto = pedeTextoPadrao(this);
    cbModelo = new QComboBox(this);
    cbModelo->setObjectName(QStringLiteral("cbModelo"));
    cbModelo->addItems({QStringLiteral("1 - Forma de Pagamento..Data"), QStringLiteral("2 - Forma de Pagamento..Data/Valor"),
                        QStringLiteral("3 - Data..Valor")});
    edtCodigoFor = editMaiusculo(this, QStringLiteral("edtCodigoFor"));
    edtCodigoFor->setToolTip(QStringLiteral("Informe ( o código da forma de pagamento e pressione [ENTER] para buscar )"));
    edtFormaPag = new QLineEdit(this);
    edtFormaPag->setObjectName(QStringLiteral("edtFormaPag"));
    edtFormaPag->setReadOnly(true);
    edtFormaPag->setFocusPolicy(Qt::ClickFocus);
    cbData = new QComboBox(this);
    cbData->setObjectName(QStringLiteral("cbData"));
    cbData->addItems({QStringLiteral("1 - Lançamento"), QStringLiteral("2 - Vencimento"), QStringLiteral("3 - Pagamento")});
    edtDe = new QDateEdit(this);
    edtDe->setObjectName(QStringLiteral("edtDe"));
    edtAte = new QDateEdit(this);
    edtAte->setObjectName(QStringLiteral("edtAte"));
    edtValor = new QLineEdit(QStringLiteral("0"), this);
    edtValor->setObjectName(QStringLiteral("edtValor"));
    edtValor->setToolTip(QStringLiteral("Informe o Valor em R$"));
    btnPesquisa = new QPushButton(QStringLiteral("..."), this);
    btnPesquisa->setObjectName(QStringLiteral("btnPesquisa"));
    btnPesquisa->setToolTip(QStringLiteral("Busca"));
    btnPesquisa->setAutoDefault(false);

    dbgReceber = gradePesquisa(this);
    dbgReceber->setObjectName(QStringLiteral("dbgReceber"));
    m_model = new DatasetModel(dmp().cdsPesqCart(), this);
    m_model->setAlternateColor(QColor(0xDF, 0xEF, 0xFF));
    ligaGrade(dbgReceber, m_model);
    lblQtdReg = new QLabel(this);
    lblQtdReg->setObjectName(QStringLiteral("lblQtdReg"));
    lblVlrTotal = new QLabel(this);
    lblVlrTotal->setObjectName(QStringLiteral("lblVlrTotal"));

    auto* topo = new QHBoxLayout;
    topo->addLayout(rotulado(QStringLiteral("Modelo"), cbModelo));
    topo->addLayout(rotulado(QStringLiteral("Código"), edtCodigoFor));
    topo->addLayout(rotulado(QStringLiteral("Forma de Pagamento"), edtFormaPag), 1);
    topo->addLayout(rotulado(QStringLiteral("Data"), cbData));
    topo->addLayout(rotulado(QStringLiteral("Data inicial"), edtDe));
    topo->addLayout(rotulado(QStringLiteral("Data final"), edtAte));
    topo->addLayout(rotulado(QStringLiteral("Valor R$"), edtValor));
    topo->addWidget(btnPesquisa);
    topo->addWidget(new QLabel(QStringLiteral("PESQUISA"), this));
    auto* base = new QHBoxLayout;
    base->addLayout(navegador(this, dmp().cdsPesqCart()));
    base->addWidget(new QLabel(QStringLiteral("Quant. de Registros:"), this));
    base->addWidget(lblQtdReg);
    base->addWidget(new QLabel(QStringLiteral("[ Ins-Novo ] [ Pesquisas:  F10-No. Autorização | F11-NSU  | F12-No. Venda ]"),
                               this), 1);
    base->addWidget(lblVlrTotal);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(dbgReceber, 1);
    layout->addLayout(base);

    connect(btnPesquisa, &QPushButton::clicked, this, &TfPesquisas6::btnPesquisaClick);
    connect(dbgReceber, &QTableView::doubleClicked, this, &TfPesquisas6::liquidaTitulo);
    for (QWidget* w : std::initializer_list<QWidget*>{cbModelo, edtCodigoFor, cbData, edtDe, edtAte, edtValor, btnPesquisa,
                                                      dbgReceber})
        w->installEventFilter(this);
}

void TfPesquisas6::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    edtDe->setDate(dataPrograma());
    edtAte->setDate(dataPrograma());
}

void TfPesquisas6::localizaFormaPagamento()
{
    const QString texto = edtCodigoFor->text().trimmed();
    if (texto.isEmpty()) {
        edtFormaPag->clear();
        return;
    }
    const std::optional<qint64> codigo = parseCode(texto);
    std::optional<QString> descricao;
    if (codigo) {
        try {
            descricao = formaPagamento(*codigo);
        } catch (const DbError& e) {
            MostraMensagem(e.message());
            return;
        }
    }
    if (!codigo) {
        MostraMensagem(invalidPaymentFormMessage());
    } else if (descricao) {
        edtFormaPag->setText(*descricao);
        return;
    } else {
        MostraMensagem(QStringLiteral("FORMA DE PAGAMENTO não cadastrada!!!"));
    }
    edtCodigoFor->clear();
    edtCodigoFor->setFocus();
}

void TfPesquisas6::btnPesquisaClick()
{
    OpenTitlesRequest pedido;
    pedido.modelo = cbModelo->currentIndex() + 1;
    pedido.codigo = edtCodigoFor->text();
    pedido.data = cbData->currentIndex() + 1;
    pedido.de = edtDe->date();
    pedido.ate = edtAte->date();
    pedido.valor = edtValor->text();
    executa(openTitlesStatement(pedido));
}

void TfPesquisas6::pergunta(const QString& texto, SearchStatement (*monta)(const QString&))
{
    const std::optional<QString> resposta = m_pedeTexto(QStringLiteral("Localizar"), texto, QString());
    if (resposta)
        executa(monta(*resposta));
}

void TfPesquisas6::pesquisaAutorizacao() { pergunta(QStringLiteral("Núm da Autorização: "), openTitlesByAuthorisation); }
void TfPesquisas6::pesquisaNsu() { pergunta(QStringLiteral("Núm. do NSU:"), openTitlesByNsu); }
void TfPesquisas6::pesquisaVenda() { pergunta(QStringLiteral("No da Venda:"), openTitlesBySale); }

void TfPesquisas6::executa(const SearchStatement& st)
{
    if (!st.refusal.isEmpty()) {
        MostraMensagem(st.refusal);
        return;
    }
    if (st.sql.isEmpty())
        return;
    Dataset& ds = dmp().cdsPesqCart();
    try {
        dmp().abreResultado(ds, st.sql, st.params);
    } catch (const DbError& e) {
        atualizaTotais();
        MostraMensagem(e.message());
        return;
    }
    QStringList ordem;
    for (const SearchColumn& c : kGrade)
        ordem << c.expr;
    aplicaColunasPorNome(ds, dbgReceber, m_model, kGrade, ordem);
    atualizaTotais();
    if (ds.isEmpty())
        MostraMensagem(QStringLiteral("Busca sem resultado!!!"));
}

void TfPesquisas6::atualizaTotais()
{
    Dataset& ds = dmp().cdsPesqCart();
    int quantidade = 0;
    Currency total;
    if (ds.active()) {
        const int valor = ds.fieldByName(QStringLiteral("REC_VALOR")).index();
        for (int i = 0; i < ds.viewCount(); ++i) {
            ++quantidade;
            total += ds.valueAt(i, valor).value<Currency>();
        }
    }
    lblQtdReg->setText(QString::number(quantidade));
    lblVlrTotal->setText(FormataValor(total));
}

void TfPesquisas6::liquidaTitulo()
{
    Dataset& ds = dmp().cdsPesqCart();
    if (!ds.active() || ds.isEmpty()) {
        MostraMensagem(QStringLiteral("Nenhum registro selecionado"));
        return;
    }
    // The settlement list is written only for a user who may open the settlement.
    if (!Tdma::exists() || !dma().sessao().hasRight(155)) {
        MostraMensagem(QStringLiteral("Usuário sem acesso!"));
        return;
    }
    try {
        const LoginSession& s = dma().sessao();
        dmr().CarregaLiquidacao(tituloAtual(ds), dataPrograma(), s.jmeJuros, carencia());
    } catch (const std::exception& e) {
        MostraMensagem(QStringLiteral("Não foi possível preparar a baixa do título: ") + QString::fromUtf8(e.what()));
        return;
    }
    AbreFormPerfil([] { return new TfBaixaTotal; }, QStringLiteral("USU_PERFIS"), sCodigoMenu(), 155);
}

void TfPesquisas6::keyPressEvent(QKeyEvent* event)
{
    if (!tecla(this, event->key()))
        QDialog::keyPressEvent(event);
}

bool TfPesquisas6::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && tecla(watched, static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

bool TfPesquisas6::tecla(QObject* watched, int key)
{
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Insert:
        return true;  // no effect: the window closes with its close box
    case Qt::Key_F10:
        pesquisaAutorizacao();
        return true;
    case Qt::Key_F11:
        pesquisaNsu();
        return true;
    case Qt::Key_F12:
        pesquisaVenda();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (watched == edtCodigoFor) {
            localizaFormaPagamento();
            return true;
        }
        if (watched == edtValor) {
            btnPesquisaClick();
            return true;
        }
        if (watched == dbgReceber) {
            liquidaTitulo();
            return true;
        }
        return false;
    default:
        return false;
    }
}

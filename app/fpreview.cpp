#include "app/fpreview.h"

#include "data/dataset/dataset.h"
#include "data/dataset/field.h"
#include "data/modules/dma.h"
#include "reports/datasetreportsource.h"
#include "reports/engine/reportpreview.h"
#include "reports/fr_prev01.h"
#include "ui/datasetgrid.h"
#include "ui/datasetmodel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

TfPreview::TfPreview(Dataset& cdsPndc, QWidget* parent)
    : QDialog(parent), m_pndc(cdsPndc)
{
    setObjectName(QStringLiteral("fPreview"));
    setWindowTitle(QStringLiteral("Dazuziv Ezirozired - Pendências"));
    resize(800, 450);
    mostraRelatorio = [this](BandReport& r) { ReportPreview::showModal(r, this); };
    auto* layout = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    QAction* imprime = menu->addAction(QStringLiteral("Imprimir"));
    imprime->setObjectName(QStringLiteral("Imprimir"));
    connect(imprime, &QAction::triggered, this, &TfPreview::imprimir);
    layout->setMenuBar(menu);

    struct Titulo { const char* campo; const char* titulo; };
    for (const Titulo& t : {Titulo{"PED_OPERACAO", "Operação"}, Titulo{"PED_LOJA", "Loja"}, Titulo{"PED_NUMERO", "Número"},
                            Titulo{"PED_DATA", "Data"}, Titulo{"PED_HORA", "Hora"}, Titulo{"PED_OBS", "Obs"}}) {
        if (Field* f = m_pndc.findField(QLatin1String(t.campo)))
            f->setDisplayLabel(QString::fromUtf8(t.titulo));
    }
    m_pndc.first();
    dbgPendencias = new DatasetGrid(m_pndc, this);
    dbgPendencias->setObjectName(QStringLiteral("dbgPendencias"));
    dbgPendencias->setShade(QColor(218, 243, 240));
    dbgPendencias->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(dbgPendencias);

    auto* barra = new QHBoxLayout;
    barra->addWidget(new QLabel(QStringLiteral("Registros:"), this));
    edtDe = new QLineEdit(QStringLiteral("0"), this);
    edtDe->setObjectName(QStringLiteral("edtDe"));
    edtDe->setReadOnly(true);
    edtDe->setMaximumWidth(60);
    barra->addWidget(edtDe);
    barra->addWidget(new QLabel(QStringLiteral("de"), this));
    lblTotal = new QLabel(QString::number(m_pndc.recordCount()), this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    barra->addWidget(lblTotal);
    barra->addStretch();
    auto* btnFechar = new QPushButton(QStringLiteral("&Fechar ( Esc-fecha)"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    btnFechar->setAutoDefault(false);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    barra->addWidget(btnFechar);
    layout->addLayout(barra);

    connect(dbgPendencias->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { atualizaPosicao(); });
}

void TfPreview::atualizaPosicao()
{
    edtDe->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(m_pndc.recNo()));
}

void TfPreview::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfPreview::imprimir()
{
    const LoginSession& s = dma().sessao();
    DatasetReportSource fonte(m_pndc);
    TfR_Prev01 listagem(fonte);
    listagem.qrLoja->caption = s.text(QStringLiteral("Loj_Codigo_A")) + QStringLiteral("- ") +
                               s.text(QStringLiteral("Loj_Nomeabr"));
    listagem.qrTitulo->caption = QStringLiteral("LISTAGEM DE PENDÊNCIAS");
    const int atual = m_pndc.recNo();
    mostraRelatorio(listagem.qrR_Prev);
    if (atual > 0)
        m_pndc.setRecNo(atual);
}

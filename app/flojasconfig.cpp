#include "app/flojasconfig.h"

#include "app/paginadetalhe.h"
#include "app/paginasloja.h"
#include "core/dialogs.h"
#include "data/dataset/datasethelpers.h"
#include "data/modules/registrolojas.h"
#include "ui/fieldbinder.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfLojasConfig::TfLojasConfig(RegistroLojas& lojas, SqlConnection& con, QWidget* parent)
    : QDialog(parent), m_lojas(lojas)
{
    setObjectName(u"fLojasConfig"_s);
    setWindowTitle(u"Dazuziv Ezirozired - Lojas Config"_s);
    auto* v = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(u"PageControl1"_s);
    v->addWidget(PageControl1);

    TabLojas = new QWidget(PageControl1);
    TabLojas->setObjectName(u"TabLojas"_s);
    auto* form = new QFormLayout(TabLojas);
    m_binder = new FieldBinder(m_lojas.cdsLoja(), this);
    const std::pair<const char*, const char*> campos[] = {{"LOJ_CODIGO", "Código Loja"}, {"LOJ_NOME", "Nome"},
                                                          {"LOJ_FANTASIA", "Fantasia"}, {"LOJ_NOMEABR", "Nome Abreviado"},
                                                          {"LOJ_SITUACAO", "Situação"}};
    for (const auto& [campo, rotulo] : campos) {
        auto* e = new QLineEdit(TabLojas);
        e->setObjectName(QLatin1String(campo));
        e->setReadOnly(true);  // the store is shown, never changed here
        m_binder->bind(e, QLatin1String(campo));
        form->addRow(QString::fromUtf8(rotulo), e);
    }
    auto* pesquisa = new QToolButton(TabLojas);
    pesquisa->setObjectName(u"btnPesqLoja"_s);
    pesquisa->setText(u"..."_s);
    pesquisa->setToolTip(u"Pesquisa ( loja )"_s);
    connect(pesquisa, &QToolButton::clicked, this, &TfLojasConfig::btnPesqLojaClick);
    form->addRow(QString(), pesquisa);
    auto* barra = new QLabel(u"[ Pesquisas: F11-Fantasia | F12-Código ]"_s, TabLojas);
    barra->setObjectName(u"Panel2"_s);
    form->addRow(barra);
    PageControl1->addTab(TabLojas, u"Lojas"_s);

    m_terminais = criaPaginaLoja(u"Timp"_s, m_lojas, con, PageControl1, u"Lojas Config"_s);
    PageControl1->addTab(m_terminais, u"Terminais de Impressões"_s);
    connect(m_terminais, &PaginaDetalhe::estadoMudou, this, [this](bool editando) {
        if (editando)
            PageControl1->setCurrentWidget(m_terminais);
        PageControl1->setTabEnabled(PageControl1->indexOf(TabLojas), !editando);
    });
    PageControl1->setCurrentWidget(TabLojas);
    resize(720, 480);
}

TfLojasConfig::~TfLojasConfig()
{
    m_lojas.cdsLoja().close();
}

bool TfLojasConfig::lojaEditando() const
{
    const Dataset::State s = m_lojas.cdsLoja().state();
    return s == Dataset::State::Edit || s == Dataset::State::Insert;
}

void TfLojasConfig::localizaCodigo(const QString& texto)
{
    const qint64 codigo = texto.trimmed().toLongLong();  // not a number: 0
    if (!AbreCdsParamInteiro(m_lojas.cdsLoja(), codigo, u"LOJ_CODIGO"_s) || m_lojas.cdsLoja().isEmpty())
        MostraMensagem(u"Código não localizado"_s);
}

void TfLojasConfig::btnPesqLojaClick()
{
    if (lojaEditando()) {
        MostraMensagem(u"Impossível pesquisar em modo de edição!!!"_s);
        return;
    }
    if (!m_pesquisa)
        return;
    const std::optional<qint64> codigo = m_pesquisa(u"LOJA"_s);
    if (codigo && *codigo > 0)
        AbreCdsParamInteiro(m_lojas.cdsLoja(), *codigo, u"LOJ_CODIGO"_s);
}

void TfLojasConfig::keyPressEvent(QKeyEvent* event)
{
    if (!lojaEditando() && event->key() == Qt::Key_F11) {
        btnPesqLojaClick();
        return;
    }
    if (!lojaEditando() && event->key() == Qt::Key_F12) {
        const std::optional<QString> texto = m_pedeTexto ? m_pedeTexto(u"Localizar"_s, u"Informe o Código:"_s, QString())
                                                         : ::PedeTexto(u"Localizar"_s, u"Informe o Código:"_s);
        if (texto)
            localizaCodigo(*texto);
        return;
    }
    QDialog::keyPressEvent(event);
}

#include "app/fm_bina01.h"

#include "core/dialogs.h"
#include "core/usererror.h"
#include "data/modules/localcaches.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The caption of a cache's box: the names the users know, else the file's name.
QString legenda(const QString& arquivo)
{
    if (arquivo == u"Lojas.cds")
        return QStringLiteral("Lojas");
    if (arquivo == u"Term_Imp.cds")
        return QStringLiteral("Terminais de Impressões");
    if (arquivo == u"RegionaisLojas.cds")
        return QStringLiteral("Tabela Regionais de Lojas");
    return arquivo.chopped(4);
}

}  // namespace

TfM_Bina01::TfM_Bina01(SqlConnection& con, QWidget* parent) : QDialog(parent), m_con(con)
{
    setObjectName(QStringLiteral("fM_Bina01"));
    setWindowTitle(QStringLiteral("Dazuziv Ezirozired - Gerar Arquivos Binários"));

    auto* grade = new QGridLayout;
    for (const CacheDefinition& def : cacheDefinitions()) {
        if (!def.has(CacheExportable) || !def.producible())
            continue;
        const QString arquivo = def.fileName();
        // The store parameters travel with the stores' box.
        if (arquivo == u"PerfilLojas.cds") {
            for (Caixa& c : m_caixas) {
                if (c.arquivos.first() == u"Lojas.cds")
                    c.arquivos << arquivo;
            }
            continue;
        }
        bool jaTem = false;
        for (const Caixa& c : m_caixas)
            jaTem = jaTem || c.arquivos.contains(arquivo);
        if (jaTem)
            continue;
        auto* box = new QCheckBox(legenda(arquivo), this);
        box->setObjectName(QStringLiteral("cb") + arquivo.chopped(4));
        box->setChecked(true);
        const int n = int(m_caixas.size());
        grade->addWidget(box, n / 3, n % 3);
        m_caixas.append({box, {arquivo}});
    }

    m_progresso = new QProgressBar(this);
    m_progresso->setObjectName(QStringLiteral("pbProgresso"));
    m_progresso->setValue(0);
    m_gerar = new QPushButton(QStringLiteral("&Gerar"), this);
    m_gerar->setObjectName(QStringLiteral("btnGerar"));
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    connect(m_gerar, &QPushButton::clicked, this, [this] { gerar(); });
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_gerar);
    botoes->addWidget(fechar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(grade);
    raiz->addWidget(m_progresso);
    raiz->addLayout(botoes);
}

QStringList TfM_Bina01::caixas() const
{
    QStringList out;
    for (const Caixa& c : m_caixas)
        out << c.box->text();
    return out;
}

void TfM_Bina01::marcar(const QString& caixa, bool marcado)
{
    for (Caixa& c : m_caixas) {
        if (c.box->text() == caixa)
            c.box->setChecked(marcado);
    }
}

void TfM_Bina01::marcarTodas(bool marcadas)
{
    for (Caixa& c : m_caixas)
        c.box->setChecked(marcadas);
}

bool TfM_Bina01::gerar()
{
    QList<const CacheDefinition*> fila;
    for (const Caixa& c : m_caixas) {
        if (!c.box->isChecked())
            continue;
        for (const QString& arquivo : c.arquivos)
            fila << findCache(arquivo);
    }
    if (fila.isEmpty()) {
        MostraMensagem(QStringLiteral("Marque ao menos um arquivo para gerar."), MsgKind::Erro);
        return false;
    }

    m_gerar->setEnabled(false);
    m_progresso->setRange(0, int(fila.size()));
    m_progresso->setValue(0);
    bool ok = true;
    for (const CacheDefinition* def : fila) {
        try {
            produceCache(m_con, *def);
        } catch (const UserError& e) {
            MostraMensagem(QStringLiteral("Não foi possível gerar o arquivo %1.\n%2").arg(def->fileName(), e.fullText()),
                           MsgKind::Erro);
            ok = false;
            break;
        }
        m_progresso->setValue(m_progresso->value() + 1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    m_gerar->setEnabled(true);
    if (ok)
        MostraMensagem(QStringLiteral("Arquivos gerados com sucesso."));
    return ok;
}

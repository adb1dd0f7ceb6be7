#include "app/fsobre.h"

#include "platform/gui/navegador.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfSobre::TfSobre(const QString& versao, const QString& atualizacao, const QString& enderecoManual, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_enderecoManual(enderecoManual)
{
    setObjectName(QStringLiteral("fSobre"));
    setWindowTitle(QStringLiteral("Dazuziv Ezirozired - Sobre"));
    auto* l = new QVBoxLayout(this);
    auto* nome = new QLabel(QStringLiteral("DAZUZIV EZIROZIRED"), this);
    QFont f = nome->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 6);
    nome->setFont(f);
    l->addWidget(nome, 0, Qt::AlignHCenter);
    lblVersao = new QLabel(versao, this);
    lblVersao->setObjectName(QStringLiteral("lblVersao"));
    l->addWidget(lblVersao, 0, Qt::AlignHCenter);
    lblAtualizacao = new QLabel(atualizacao, this);
    lblAtualizacao->setObjectName(QStringLiteral("lblAtualizacao"));
    l->addWidget(lblAtualizacao, 0, Qt::AlignHCenter);
    l->addWidget(new QLabel(QStringLiteral("Suporte: procure o revendedor que instalou o sistema."), this));
    l->addWidget(new QLabel(QStringLiteral("Todos os direitos reservados à Dazuziv Ezirozired."), this));
    auto* manual = new QPushButton(QStringLiteral("Manual"), this);
    manual->setObjectName(QStringLiteral("Image7"));
    manual->setFlat(true);
    manual->setToolTip(QStringLiteral("Manual do Vururidavo"));
    manual->setCursor(Qt::PointingHandCursor);
    connect(manual, &QPushButton::clicked, this, &TfSobre::Image7Click);
    l->addWidget(manual, 0, Qt::AlignHCenter);
    btnFechar = new QPushButton(QStringLiteral("Sair"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    l->addWidget(btnFechar, 0, Qt::AlignHCenter);
}

void TfSobre::Image7Click()
{
    if (!m_enderecoManual.isEmpty())
        Navegador::abre(m_enderecoManual);
}

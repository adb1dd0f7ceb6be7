#include "app/fclientescontatosemails.h"

#include "data/dataset/dataset.h"
#include "ui/datasetgrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfClientesContatosEmails::TfClientesContatosEmails(Dataset& contatos, bool& resposta, QWidget* parent)
    : JanelaEscolha(contatos, u"[ Contatos do Cliente ]"_s,
                    {{u"CTC_NOME"_s, u"Nome"_s},
                     {u"CTC_DEPARTAMENTO"_s, u"Departamento"_s},
                     {u"CTC_CARGO"_s, u"Cargo"_s},
                     {u"CTC_EMAIL"_s, u"Email"_s}},
                    parent),
      m_resposta(resposta)
{
    setObjectName(u"fClientesContatosEmails"_s);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* barra = new QHBoxLayout;
    const struct { const char* nome; const char* texto; void (Dataset::*passo)(); } botoes[] = {
        {"btnPrimeiro", "|<", &Dataset::first},
        {"btnAnterior", "<", &Dataset::prior},
        {"btnProximo", ">", &Dataset::next},
        {"btnUltimo", ">|", &Dataset::last},
    };
    for (const auto& b : botoes) {
        auto* botao = new QPushButton(QString::fromLatin1(b.texto), this);
        botao->setObjectName(QString::fromLatin1(b.nome));
        botao->setFocusPolicy(Qt::NoFocus);
        const auto passo = b.passo;
        connect(botao, &QPushButton::clicked, this, [this, passo] {
            if (dataset().active())
                (dataset().*passo)();
        });
        barra->addWidget(botao);
    }
    barra->addStretch();
    auto* teclas = new QLabel(u"Enter - Seleciona Email e Sair| Esc-Sair"_s, this);
    teclas->setObjectName(u"lblTeclas"_s);
    barra->addWidget(teclas);
    static_cast<QVBoxLayout*>(layout())->addLayout(barra);
}

void TfClientesContatosEmails::accept()
{
    m_resposta = true;
    JanelaEscolha::accept();
}

void TfClientesContatosEmails::reject()
{
    m_resposta = false;
    JanelaEscolha::reject();
}

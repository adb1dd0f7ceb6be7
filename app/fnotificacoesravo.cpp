#include "app/fnotificacoesravo.h"

#include "data/dataset/dataset.h"
#include "data/dataset/field.h"
#include "data/modules/dma.h"

#include <QLabel>

const RegisterDeclaration& registroNotificacoesRavo()
{
    static const RegisterDeclaration decl =
        RegisterDeclaration(QStringLiteral("Nfin"), QStringLiteral("NOTIFICACOESRAVO"), QStringLiteral("NFI_CODIGO"))
            .caption(QStringLiteral("Dazuziv Ezirozired - Notificações"))
            .generator(QStringLiteral("GEN_CODIGONFI"))
            .module(2)
            .descriptionField(QStringLiteral("NFI_TITULO"))
            .listing(QStringLiteral("LISTAGEM DE NOTIFICAÇÕES"))
            .field(QStringLiteral("NFI_CODIGO"), QStringLiteral("Codigo")).readOnly().width(8)
            .field(QStringLiteral("NFI_TITULO"), QStringLiteral("Título da Notificação")).required().upperCase().width(60)
            .field(QStringLiteral("NFI_DATA"), QStringLiteral("Data")).width(10)
            .field(QStringLiteral("NFI_HORA"), QStringLiteral("Hora")).width(8).at(2, 1)
            .field(QStringLiteral("USU_CODIGO"), QStringLiteral("Usuário")).readOnly().width(6).notInGrid()
            .lookup({QStringLiteral("USUARIOS"), QStringLiteral("USU_CODIGO"), QStringLiteral("USU_APELIDO"),
                     QStringLiteral("USU_APELIDO"), QStringLiteral("Usuário Não Cadastrado."), QString(), QString()})
            .field(QStringLiteral("USU_APELIDO"), QStringLiteral("Apelido")).readOnly().at(3, 1).width(20).notInGrid()
            .field(QStringLiteral("NFI_TEXTONOTICIA"), QStringLiteral("Texto Noticia da Notificação")).multiLine().notInGrid();
    return decl;
}

TfNotificacoesRavo::TfNotificacoesRavo(SqlConnection& con, QWidget* parent, std::function<QDateTime()> agora)
    : TfModelo(registroNotificacoesRavo(), con, parent)
    , m_agora(std::move(agora))
{
    Panel2->setText(QStringLiteral("[ Ins-Novo | F2-Pesquisas | F3-Dados | F11-Nome  | F12-Código ]"));
}

void TfNotificacoesRavo::btnAdicionarClick()
{
    TfModelo::btnAdicionarClick();
    if (!editando())
        return;  // refused (local mode)
    const QDateTime agora = m_agora();
    cds().fieldByName(QStringLiteral("NFI_DATA")).setValue(agora.date());
    cds().fieldByName(QStringLiteral("NFI_HORA")).setValue(QTime(agora.time().hour(), agora.time().minute(),
                                                                 agora.time().second()));
    if (Tdma::exists() && dma().sessao().logged())
        cds().fieldByName(QStringLiteral("USU_CODIGO")).setValue(dma().sessao().usuario);
}

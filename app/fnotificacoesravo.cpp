#include "app/fnotificacoesravo.h"

#include "data/dataset/dataset.h"
#include "data/dataset/field.h"
#include "data/modules/dma.h"
#include "data/modules/registrosdeclarados.h"

#include <QLabel>

TfNotificacoesRavo::TfNotificacoesRavo(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent,
                                       std::function<QDateTime()> agora)
    : TfModelo(registros.declaracao(QStringLiteral("Nfin")), registros.registro(QStringLiteral("Nfin")), con, parent)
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

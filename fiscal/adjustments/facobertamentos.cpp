#include "fiscal/adjustments/facobertamentos.h"

#include "app/fmodelo.h"
#include "core/dialogs.h"
#include "data/dataset/dataset.h"
#include "data/dataset/datasethelpers.h"

#include <QKeyEvent>
#include <QTabWidget>

using namespace Qt::StringLiterals;

TfAcobertamentos::TfAcobertamentos(const JanelaAjuste& janela, RegistrosDeclarados& registros, SqlConnection& con,
                                   QWidget* parent)
    : TfJanelaAjuste(janela, registros, con, parent), m_conexao(con)
{
}

bool TfAcobertamentos::alterando()
{
    return cds().state() == Dataset::State::Insert || cds().state() == Dataset::State::Edit;
}

bool TfAcobertamentos::mudaSituacao(int situacao, const QString& pergunta, const QString& sucesso)
{
    if (PerguntaConfirmacao(pergunta) != MsgAnswer::Sim)
        return false;
    cds().edit();
    cds().fieldByName(u"SIT_CODIGO"_s).setValue(situacao);
    // A refused change is dropped: the situation stays as stored.
    if (!GravaNaTransacaoGlobal(m_conexao, cds())) {
        CancelaAlteracoes(cds());
        return false;
    }
    AbreCdsParamInteiro(cds(), cds().fieldByName(u"ACO_NUMERO"_s).asLargeInt(), u"ACO_NUMERO"_s);
    MostraMensagem(sucesso);
    return true;
}

void TfAcobertamentos::baixa()
{
    if (alterando() || !VerificaDocBaixadoCancelado(cds()))
        return;
    mudaSituacao(2, u"Baixa ?"_s, u"ACOBERTAMENTO baixado com sucesso!!!"_s);
}

void TfAcobertamentos::cancela()
{
    if (alterando())
        return;
    if (cds().active() && cds().isEmpty()) {
        MostraMensagem(u"Nenhum registro selecionado."_s);
        return;
    }
    if (!VerificaDocPendenteCancelado(cds()))
        return;
    mudaSituacao(3, u"Cancela ?"_s, u"ACOBERTAMENTO Cancelado com sucesso!!!"_s);
}

void TfAcobertamentos::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F2:
        baixa();
        return;
    case Qt::Key_F3:
        cancela();
        return;
    case Qt::Key_F10:
        if (paginaDetalhe())
            PageControl1->setCurrentWidget(paginaDetalhe());
        return;
    default:
        TfJanelaAjuste::keyPressEvent(event);
    }
}

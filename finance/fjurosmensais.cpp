#include "finance/fjurosmensais.h"

#include "core/dialogs.h"
#include "data/dataset/dataset.h"
#include "data/dataset/datasethelpers.h"
#include "data/modules/dma.h"
#include "data/modules/localcaches.h"
#include "data/modules/registrosdeclarados.h"

#include <QKeyEvent>
#include <QLabel>

using namespace Qt::StringLiterals;

void atualizaJurosDoAno(SqlConnection& con, int ano, Currency juros, Currency multa, Currency descontoLoja,
                        Currency descontoBanco)
{
    if (!Tdma::exists())
        return;
    LoginSession& s = dma().sessao();
    const int anoCorrente = s.dataServidor.isValid() ? s.dataServidor.year() : QDate::currentDate().year();
    if (ano != anoCorrente)
        return;
    s.jmeJuros = juros;
    s.jmeMulta = multa;
    s.jmeDescontoAntecipado = descontoLoja;
    s.jmeDescontoAntecipadoBanco = descontoBanco;
    const CacheDefinition* def = findCache(u"cdsJuro"_s);
    if (!def)
        return;
    produceCache(con, *def);
    Dataset& cache = dma().cache(u"cdsJuro"_s);
    cache.close();
    loadCache(cache, *def, &con);
}

TfJurosMensais::TfJurosMensais(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent)
    : TfModelo(registros.declaracao(u"Juro"_s), registros.registro(u"Juro"_s), con, parent)
{
    setObjectName(u"fJurosMensais"_s);
    setWindowTitle(declaration().captionText());
    Panel2->setText(u"[ Ins-Novo | Del-Excluir ] [ Pesquisa: F12-Código ]"_s);
    gravaComEnter(u"JME_DESCONTOANTECIPADOBANCO"_s);
}

void TfJurosMensais::btnAdicionarClick()
{
    m_inclusao = true;
    AtualizaEstado(true, u"Inclusão"_s);
    IncluiRegistroCds(cds(), u"JME_ANO"_s);
    for (const char* taxa : {"JME_JUROS", "JME_MULTA", "JME_DESCONTOANTECIPADO", "JME_DESCONTOANTECIPADOBANCO"})
        cds().fieldByName(QString::fromLatin1(taxa)).setAsCurrency(Currency());
    if (QWidget* ano = editor(u"JME_ANO"_s))
        ano->setFocus();
}

void TfJurosMensais::btnAlterarClick()
{
    if (!RegistroSelecionado(cds()) || !cds().hasCurrent())
        return;
    m_inclusao = false;
    AtualizaEstado(true, u"Alteração"_s);
    cds().edit();
    if (QWidget* ano = editor(u"JME_ANO"_s))
        ano->setFocus();
}

void TfJurosMensais::btnGravarClick()
{
    TfModelo::btnGravarClick();
    if (editando())
        return;  // refused: what was typed stays to be corrected
    Dataset& d = cds();
    try {
        atualizaJurosDoAno(conexao(), d.fieldByName(u"JME_ANO"_s).asInteger(), d.fieldByName(u"JME_JUROS"_s).asCurrency(),
                           d.fieldByName(u"JME_MULTA"_s).asCurrency(),
                           d.fieldByName(u"JME_DESCONTOANTECIPADO"_s).asCurrency(),
                           d.fieldByName(u"JME_DESCONTOANTECIPADOBANCO"_s).asCurrency());
    } catch (const UserError& e) {
        MostraMensagem(e.message());
    }
    const bool inclusao = m_inclusao;
    m_inclusao = false;
    if (inclusao && PerguntaConfirmacao(u"Adiciona mais um Ano ?"_s, MsgKind::Confirmacao, 3, 0) == MsgAnswer::Sim)
        btnAdicionarClick();
}

void TfJurosMensais::localizaAno(const QString& texto)
{
    bool ok = false;
    const int ano = texto.trimmed().toInt(&ok);
    if (!ok) {
        MostraMensagem(u"Ano inválido: informe o ano com números, sem casas decimais."_s);
        return;
    }
    if (AbreCdsParamInteiro(cds(), ano, u"JME_ANO"_s) && cds().isEmpty())
        MostraMensagem(u"Ano Não Localizado!!!"_s);
}

void TfJurosMensais::keyPressEvent(QKeyEvent* event)
{
    if (!editando()) {
        if (event->key() == Qt::Key_F12) {
            if (const std::optional<QString> texto = pedeTexto(u"Localizar"_s, u"Informe o Ano:"_s))
                localizaAno(*texto);
            return;
        }
        if (event->key() == Qt::Key_Delete) {
            btnExcluirClick();
            return;
        }
    } else if (event->key() == Qt::Key_Insert || event->key() == Qt::Key_Delete) {
        return;  // nothing while a year is being edited
    }
    TfModelo::keyPressEvent(event);
}

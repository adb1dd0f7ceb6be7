#include "app/fgradestamanhos.h"

#include "app/formopener.h"
#include "app/paginadetalhe.h"
#include "core/dialogs.h"
#include "core/usererror.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/sqlconnection.h"
#include "data/modules/dmp.h"
#include "ui/search/fpesquisastexto.h"
#include "platform/gui/calculadora.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

TfGradesTamanhos::TfGradesTamanhos(RegistrosDeclarados& registros, SqlConnection& con, const FormRegistry* forms,
                                   QWidget* parent)
    : TfNivelProduto(u"Prgt"_s, registros, con, forms, parent), m_forms(forms)
{
    setObjectName(u"fGradesTamanhos"_s);
    m_paginasEsperamCabecalho = true;
    if (Tdmp::exists())
        pesquisaTexto = &TfPesquisas4::PesquisaTipo;
    m_itens = criaPagina(u"Ipgt"_s, u"TAM_CODIGO"_s, u"PGT_ORDEM"_s, u"Adiciona mais tamanhos ?"_s, u"Exclui Tamanho ?"_s,
                         u"Tamanho excluído com sucesso"_s);
    if (m_itens) {
        // A new size goes after the ones the grid holds.
        m_itens->aoIncluir = [](Dataset& ds) { ds.fieldByName(u"PGT_ORDEM"_s).setValue(ds.recordCount() + 1); };
    }
    auto* imprimir = new QPushButton(u"Imprimir"_s, this);
    imprimir->setObjectName(u"btnImprimir"_s);
    imprimir->setAutoDefault(false);
    if (auto* raiz = qobject_cast<QBoxLayout*>(layout())) {
        if (auto* barra = qobject_cast<QBoxLayout*>(raiz->itemAt(0)->layout()))
            barra->insertWidget(5, imprimir);  // after Gravar
    }
    connect(imprimir, &QPushButton::clicked, this, &TfGradesTamanhos::btnImprimirClick);
    if (m_itens) {
        auto* calculadora = new QPushButton(u"Calculadora"_s, m_itens);
        calculadora->setObjectName(u"btnCalculadora"_s);
        calculadora->setAutoDefault(false);
        if (auto* v = qobject_cast<QBoxLayout*>(m_itens->layout()))
            v->addWidget(calculadora, 0, Qt::AlignRight);
        connect(calculadora, &QPushButton::clicked, this, [this] {
            TCalculadora calc(QString(), this);
            calc.exec();
        });
    }
}

void TfGradesTamanhos::btnGravarClick()
{
    const bool nova = cds().state() == Dataset::State::Insert;
    TfNivelProduto::btnGravarClick();
    if (editando() || !nova || !m_itens)
        return;
    if (PerguntaConfirmacao(u"Adicionar os tamanhos agora ?"_s) != MsgAnswer::Sim)
        return;
    PageControl1->setCurrentWidget(m_itens);
    m_itens->btnAdicionarClick();
}

void TfGradesTamanhos::btnExcluirClick()
{
    if (!RegistroSelecionado(cds()))
        return;
    if (PerguntaConfirmacao(u"Exclui Grade ?"_s) != MsgAnswer::Sim)
        return;
    QString falha;
    try {
        IniciaTransacaoGlobal(conexao());
        cds().remove();
        gravaRegistro(cds());
        conexao().commit();
    } catch (const UserError& e) {
        falha = e.fullText();
    }
    if (!falha.isEmpty()) {
        // The grid stays; the database says why.
        conexao().rollback();
        CancelaAlteracoes(cds());
        MostraMensagem(falha);
        return;
    }
    MostraMensagem(u"Grade excluída com sucesso"_s);
}

void TfGradesTamanhos::btnImprimirClick()
{
    if (m_forms)
        AbreFormPorNome(*m_forms, u"TfM_Prgt01"_s, u"Grades de Tamanhos"_s, u"USU_PERFIS"_s, QString(), 3);
}

void TfGradesTamanhos::localizaGrade(const QString& texto)
{
    bool ok = false;
    const qint64 numero = texto.trimmed().toLongLong(&ok);
    if (!ok) {
        MostraMensagem(u"GRADE não localizada!"_s);
        return;
    }
    if (AbreCdsParamInteiro(cds(), numero, declaration().keyField()) && cds().isEmpty())
        MostraMensagem(u"GRADE não localizada!"_s);
}

void TfGradesTamanhos::pesquisaTamanho()
{
    if (!pesquisaTexto || !m_itens)
        return;
    const std::optional<QString> codigo = pesquisaTexto(u"TAMA"_s);
    if (!m_itens->editando())
        return;
    QWidget* campo = m_itens->editor(u"TAM_CODIGO"_s);
    if (!codigo || codigo->isEmpty()) {
        if (campo)
            campo->setFocus();
        return;
    }
    try {
        m_itens->cds().fieldByName(u"TAM_CODIGO"_s).setValue(*codigo);  // the size check runs
    } catch (const UserError& e) {
        MostraMensagem(e.message());
        if (campo)
            campo->setFocus();
        return;
    }
    if (QWidget* ordem = m_itens->editor(u"PGT_ORDEM"_s))
        ordem->setFocus();
}

void TfGradesTamanhos::btnTamanhosClick()
{
    if (m_forms)
        AbreFormPorNome(*m_forms, u"TfTamanhos"_s, u"Tamanhos"_s, u"USU_PERFIS"_s, QString(), 3);
}

void TfGradesTamanhos::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F10) {
        pesquisaTamanho();
        return;
    }
    if (event->key() == Qt::Key_F9) {
        btnTamanhosClick();
        return;
    }
    if (event->key() == Qt::Key_F12 && !editando()) {
        if (const std::optional<QString> texto = pedeTexto(u"Localiza"_s, u"Informe o Número:"_s))
            localizaGrade(*texto);
        return;
    }
    TfNivelProduto::keyPressEvent(event);
}

#include "app/fcadastrosproduto.h"

#include "core/dialogs.h"
#include "data/dataset/datasethelpers.h"
#include "data/modules/dmp.h"
#include "data/modules/registrosdeclarados.h"
#include "ui/search/fpesquisastexto.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

const QList<CadastroProduto>& cadastrosProduto()
{
    static const QList<CadastroProduto> linhas = {
        {"TfMarcas", "Marc", false, "Busca sem resultado", "", ""},
        {"TfCores", "Core", true, "Busca sem resultado!!!", "", ""},
        {"TfPes", "Pese", false, "Busca sem resultado!!!", "", ""},
        {"TfTecidos", "Teci", false, "Busca sem resultado!!!", "", ""},
        {"TfGeneros", "Gene", false, "Busca sem resultado!!!", "", ""},
        {"TfAmbientes", "Ambi", false, "Busca sem resultado!!!", "", ""},
        {"TfConcorrentes", "Conc", false, "Busca sem resultado!!!", "", ""},
        {"TfEnderecamentos", "Ende", true, "Busca sem resultado", "", ""},
        {"TfUnidades", "Unid", true, "Busca sem resultado!!!", "Adiciona mais uma Unidade?", "UNID"},
        {"TfTamanhos", "Tama", true, "Busca sem resultado!!!", "Adiciona mais um Tamanho?", "TAMA"},
    };
    return linhas;
}

const CadastroProduto* cadastroProduto(const QString& classe)
{
    for (const CadastroProduto& c : cadastrosProduto()) {
        if (classe == QLatin1String(c.classe))
            return &c;
    }
    return nullptr;
}

TfCadastroProduto::TfCadastroProduto(const CadastroProduto& linha, RegistrosDeclarados& registros, SqlConnection& con,
                                     QWidget* parent)
    : TfModelo(registros.declaracao(QLatin1String(linha.stem)), registros.registro(QLatin1String(linha.stem)), con, parent),
      m_linha(linha)
{
    setObjectName(u"f"_s + QLatin1String(linha.classe).mid(2));
    setTextoSemResultado(QString::fromUtf8(linha.semResultado));
    gravaComEnter(declaration().description());
    if (*linha.kindTexto && Tdmp::exists())
        pesquisaTexto = &TfPesquisas4::PesquisaTipo;
    if (chaveTexto()) {
        btnAdicionar->setToolTip(u"Adicionar ( registro )"_s);
        btnAlterar->setToolTip(u"Alterar ( registro )"_s);
        btnExcluir->setToolTip(u"Excluir ( registro )"_s);
        btnDesfazer->setToolTip(u"Desfazer ( registro )"_s);
        btnGravar->setToolTip(u"Gravar ( registro )"_s);
        Panel2->setText(u"[ Ins-Novo | Del-Excluir [ Pesquisas: F11 - Descrição | F12 - Código ]"_s);
    }
}

void TfCadastroProduto::codigoEditavel(bool sim)
{
    if (auto* e = qobject_cast<QLineEdit*>(editor(declaration().keyField())); e && chaveTexto())
        e->setReadOnly(!sim);
}

void TfCadastroProduto::btnAlterarClick()
{
    TfModelo::btnAlterarClick();
    if (!editando())
        return;
    codigoEditavel(false);  // a typed code stays what it was
    if (QWidget* e = editor(declaration().description()))
        e->setFocus();
}

void TfCadastroProduto::btnDesfazerClick()
{
    TfModelo::btnDesfazerClick();
    codigoEditavel(true);
}

void TfCadastroProduto::btnPesqClick()
{
    if (!*m_linha.kindTexto || !pesquisaTexto) {
        TfModelo::btnPesqClick();
        return;
    }
    if (editando()) {
        MostraMensagem(u"Impossível pesquisar em modo de edição"_s);
        return;
    }
    const std::optional<QString> codigo = pesquisaTexto(QLatin1String(m_linha.kindTexto));
    if (!codigo || codigo->isEmpty())
        return;
    AbreCdsParamTexto(cds(), *codigo, declaration().keyField());
    if (QWidget* e = editor(declaration().keyField()))
        e->setFocus();
}

void TfCadastroProduto::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && !editando() && chaveTexto()) {
        btnExcluirClick();
        return;
    }
    TfModelo::keyPressEvent(event);
}

void TfCadastroProduto::btnGravarClick()
{
    const bool nova = cds().state() == Dataset::State::Insert;
    TfModelo::btnGravarClick();
    if (editando())
        return;
    codigoEditavel(true);
    if (nova && *m_linha.perguntaNova && PerguntaConfirmacao(QString::fromUtf8(m_linha.perguntaNova)) == MsgAnswer::Sim)
        btnAdicionarClick();
}

#include "tools/fm_gera05.h"

#include "core/dialogs.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

void geraPerfisLojas(SqlConnection& con, int origem, int destino)
{
    Transaction tx(con.attachment());
    Statement st(tx, QStringLiteral("EXECUTE PROCEDURE G_PERFIL_LOJAS(:ORIGEM, :DESTINO)"));
    st.bind("ORIGEM", origem);
    st.bind("DESTINO", destino);
    st.execute();
    tx.commit();
}

namespace {

QLineEdit* campo(QGridLayout* g, int coluna, const char* rotulo, const char* nome, QWidget* pai)
{
    g->addWidget(new QLabel(QString::fromUtf8(rotulo), pai), 0, coluna);
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    g->addWidget(e, 1, coluna);
    return e;
}

}  // namespace

TfM_Gera05::TfM_Gera05(SqlConnection& con, QWidget* parent) : QDialog(parent), m_con(con)
{
    setObjectName(QStringLiteral("fM_Gera05"));
    setWindowTitle(QStringLiteral("Dazuziv Ezirozired -Gerar Perfis"));
    auto* v = new QVBoxLayout(this);
    auto* transferencia = new QGroupBox(QStringLiteral("Transferência de Perfis"), this);
    auto* h = new QHBoxLayout(transferencia);
    rbSim = new QRadioButton(QStringLiteral("Sim"), transferencia);
    rbSim->setObjectName(QStringLiteral("rbSim"));
    rbNao = new QRadioButton(QStringLiteral("Não"), transferencia);
    rbNao->setObjectName(QStringLiteral("rbNao"));
    rbNao->setChecked(true);
    h->addWidget(rbSim);
    h->addWidget(rbNao);
    v->addWidget(transferencia);

    auto* origem = new QGroupBox(QStringLiteral("Origem"), this);
    auto* go = new QGridLayout(origem);
    edtCodigoLojO = campo(go, 0, "Código*", "edtCodigoLojO", origem);
    edtLojaO = campo(go, 1, "Loja", "edtLojaO", origem);
    edtLojaO->setReadOnly(true);
    v->addWidget(origem);
    auto* destino = new QGroupBox(QStringLiteral("Destino"), this);
    auto* gd = new QGridLayout(destino);
    edtCodigoLojD = campo(gd, 0, "Código*", "edtCodigoLojD", destino);
    edtLojaD = campo(gd, 1, "Loja", "edtLojaD", destino);
    edtLojaD->setReadOnly(true);
    gbDestino = destino;
    gbDestino->setVisible(false);
    v->addWidget(destino);
    connect(rbSim, &QRadioButton::toggled, gbDestino, &QWidget::setVisible);
    connect(edtCodigoLojO, &QLineEdit::returnPressed, this, [this] { localizaLoja(edtCodigoLojO, edtLojaO); });
    connect(edtCodigoLojD, &QLineEdit::returnPressed, this, [this] { localizaLoja(edtCodigoLojD, edtLojaD); });

    auto* botoes = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TfM_Gera05::btnOkClick);
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("btnCancelar"));
    fechar->setAutoDefault(false);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(fechar);
    v->addLayout(botoes);
}

void TfM_Gera05::localizaLoja(QLineEdit* codigo, QLineEdit* nome)
{
    const QString texto = codigo->text().trimmed();
    if (texto.isEmpty()) {
        codigo->clear();
        nome->clear();
        return;
    }
    bool ok = false;
    const int loja = texto.toInt(&ok);
    const bool existe = ok && ExisteRegistro(m_con, QStringLiteral("SELECT 1 FROM LOJAS WHERE LOJ_CODIGO = :C"),
                                             {{QStringLiteral("C"), loja}});
    if (!existe) {
        MostraMensagem(QStringLiteral("LOJA não cadastrada"));
        codigo->clear();
        nome->clear();
        codigo->setFocus();
        return;
    }
    nome->setText(ConsultaCampo(m_con, QStringLiteral("LOJAS"), QStringLiteral("LOJ_NOMEABR"), QStringLiteral("LOJ_CODIGO"), loja));
}

void TfM_Gera05::btnOkClick()
{
    if (edtCodigoLojO->text().trimmed().isEmpty()) {
        MostraMensagem(QStringLiteral("LOJA ORIGEM não informada"));
        edtCodigoLojO->setFocus();
        return;
    }
    if (rbSim->isChecked() && edtCodigoLojD->text().trimmed().isEmpty()) {
        MostraMensagem(QStringLiteral("LOJA de destino não informada"));
        edtCodigoLojD->setFocus();
        return;
    }
    if (PerguntaConfirmacao(QStringLiteral("Gera Perfis ?")) != MsgAnswer::Sim)
        return;
    try {
        geraPerfisLojas(m_con, edtCodigoLojO->text().trimmed().toInt(), edtCodigoLojD->text().trimmed().toInt());
    } catch (const DbError& e) {
        MostraMensagem(kTransacoesNaoEfetivadas + QStringLiteral(". ") + mensagemErroBanco(e));
        return;
    }
    MostraMensagem(QStringLiteral("Perfis gerado com sucesso. "));
}

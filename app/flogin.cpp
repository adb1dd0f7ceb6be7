#include "app/flogin.h"

#include "app/fpreview.h"
#include "app/parametroloja.h"
#include "core/dialogs.h"
#include "data/activitylog.h"
#include "data/dataset/dataset.h"
#include "data/dataset/field.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/modules/dma.h"
#include "data/modules/localcaches.h"
#include "data/operations/operationrunner.h"
#include "data/senhasusuarios.h"
#include "platform/gui/notifier.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

QDate dataDoServidor(SqlConnection& con)
{
    QDate data = QDate::currentDate();
    withTransaction(con, [&](Transaction& tx) {
        Statement st(tx, QStringLiteral("SELECT CURRENT_DATE FROM RDB$DATABASE"));
        st.execute();
        if (st.fetch())
            data = st.asDate(0);
        st.close();
    });
    return data;
}

LoginSources fontes(SqlConnection& con, const QDate& data)
{
    Tdma& m = dma();
    return LoginSources{m.cache(QStringLiteral("cdsLogin")), m.cache(QStringLiteral("cdsLoja")),
                        m.cache(QStringLiteral("cdsCplo")),  m.cache(QStringLiteral("cdsJuro")),
                        &m.lista(QStringLiteral("cdsApeg")),  &con, data};
}

}  // namespace

TfLogin::TfLogin(SqlConnection& con, QWidget* parent)
    : QDialog(parent), m_con(con)
{
    setObjectName(QStringLiteral("fLogin"));
    setWindowTitle(QStringLiteral("Dazuziv Ezirozired - Login"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("ENTRE COM O LOGIN DE ACESSO"), this), 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Código:"), this), 1, 0);
    edtCodigoUsu = new QLineEdit(this);
    edtCodigoUsu->setObjectName(QStringLiteral("edtCodigoUsu"));
    edtCodigoUsu->setEchoMode(QLineEdit::Password);
    edtCodigoUsu->setToolTip(QStringLiteral("Informe (seu código)"));
    edtCodigoUsu->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), edtCodigoUsu));
    grid->addWidget(edtCodigoUsu, 1, 1);
    edtUsuario = new QLineEdit(this);
    edtUsuario->setObjectName(QStringLiteral("edtUsuario"));
    edtUsuario->setReadOnly(true);
    grid->addWidget(edtUsuario, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Senha:"), this), 2, 0);
    edtSenha = new QLineEdit(this);
    edtSenha->setObjectName(QStringLiteral("edtSenha"));
    edtSenha->setEchoMode(QLineEdit::Password);
    edtSenha->setMaxLength(10);
    edtSenha->setToolTip(QStringLiteral("Informe (sua senha)"));
    connect(edtSenha, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = edtSenha->cursorPosition();
        edtSenha->setText(t.toUpper());
        edtSenha->setCursorPosition(pos);
    });
    grid->addWidget(edtSenha, 2, 1, 1, 2);
    btnEntrar = new QPushButton(QStringLiteral("&Entrar"), this);
    btnEntrar->setObjectName(QStringLiteral("btnEntrar"));
    btnEntrar->setAutoDefault(false);
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    btnFechar->setAutoDefault(false);
    grid->addWidget(btnEntrar, 3, 1);
    grid->addWidget(btnFechar, 3, 2);
    connect(btnEntrar, &QPushButton::clicked, this, &TfLogin::btnEntrarClick);
    connect(btnFechar, &QPushButton::clicked, this, &TfLogin::FecharLogin);
    connect(edtCodigoUsu, &QLineEdit::returnPressed, this, [this] { edtCodigoUsuEnter(); });
    connect(edtUsuario, &QLineEdit::returnPressed, this, [this] { edtCodigoUsuEnter(); });
    connect(edtSenha, &QLineEdit::returnPressed, this, &TfLogin::edtSenhaEnter);

    try {
        dma().abreCaches(&m_con);
    } catch (const std::exception& e) {
        MostraMensagem(QString::fromUtf8(e.what()));
    }
}

void TfLogin::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    try {
        lFlags = dailyRefreshDue(dataDoServidor(m_con));
    } catch (const DbError&) {
        lFlags = true;
    }
    edtCodigoUsu->setFocus();
}

void TfLogin::closeEvent(QCloseEvent* event)
{
    if (!m_fechando)
        event->ignore();
}

void TfLogin::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        FecharLogin();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;  // the boxes handle Enter themselves
    QDialog::keyPressEvent(event);
}

bool TfLogin::edtCodigoUsuEnter()
{
    const QString typed = edtCodigoUsu->text().trimmed();
    // A fresh session: a refused code, or a user without a store, never keeps what the previous
    // login left.
    LoginSession nova;
    QString erro;
    try {
        erro = fillLoginSession(nova, typed, fontes(m_con, dataDoServidor(m_con)));
    } catch (const DbError& e) {
        erro = e.message();
    }
    if (!erro.isEmpty()) {
        m_pendente = LoginSession();
        edtUsuario->clear();
        MostraMensagem(erro);
        if (erro == u"Código não Localizado!")
            edtCodigoUsu->clear();
        edtCodigoUsu->setFocus();
        return false;
    }
    m_pendente = nova;
    edtUsuario->setText(nova.user.value(QStringLiteral("USU_APELIDO")).toString());
    edtSenha->setFocus();
    return true;
}

void TfLogin::edtSenhaEnter()
{
    if (edtSenha->text().isEmpty()) {
        MostraMensagem(QStringLiteral("Senha a ser buscada não foi digitada!"));
        edtSenha->setFocus();
        return;
    }
    btnEntrarClick();
}

void TfLogin::btnEntrarClick()
{
    // The password is always checked for the code in the box, found again now.
    if (!edtCodigoUsuEnter())
        return;
    const int codigo = m_pendente.usuario;
    PasswordAttempts& tentativas = dma().tentativasSenha();
    guardaTentativasNoBanco(tentativas, m_con);  // the count every workstation sees
    if (const qint64 espera = tentativas.waitFor(codigo); espera > 0) {
        MostraMensagem(QStringLiteral("Senha incorreta repetidas vezes. Aguarde %1 segundo(s) e tente novamente.")
                           .arg((espera + 999) / 1000));
        edtSenha->setFocus();
        return;
    }
    if (edtSenha->text().isEmpty()) {
        MostraMensagem(QStringLiteral("Senha a ser buscada não foi digitada!"));
        edtSenha->setFocus();
        return;
    }
    SenhaConferida conferida = SenhaConferida::UsuarioAusente;
    try {
        conferida = conferirSenhaUsuario(m_con, codigo, edtSenha->text());
    } catch (const DbError& e) {
        MostraMensagem(e.message());
        return;
    }
    if (conferida == SenhaConferida::UsuarioAusente) {
        MostraMensagem(QStringLiteral("Acesso ao sistema negado."));
        FecharLogin();
        return;
    }
    if (conferida == SenhaConferida::NaoConfere) {
        tentativas.failed(codigo);
        registraTentativa(codigo, QStringLiteral("LOG-SENHA INVÁLIDA NO LOGIN-USUÁRIO: "));
        MostraMensagem(QStringLiteral("Senha do Usuário Inválida!"));
        edtSenha->clear();
        edtSenha->setFocus();
        return;
    }
    tentativas.succeeded(codigo);
    entra(codigo);
}

void TfLogin::registraTentativa(int codigo, const QString& descricao)
{
    const QString apelido = m_pendente.user.value(QStringLiteral("USU_APELIDO")).toString();
    dma().lResposta = GerarLogUsuario(m_con, codigo, codigo, LogOperacao::Login, codigo, descricao + apelido,
                                      QStringLiteral("LG"), QString::number(codigo), Currency(1), Currency(1), 0);
}

void TfLogin::entra(int codigo)
{
    Tdma& m = dma();
    m.sessao() = m_pendente;
    m.setUsuarioLogado(codigo);
    m.cache(QStringLiteral("cdsLogin")).locate(QStringLiteral("USU_CODIGO"), {codigo});
    m.dDataBasePlano = QDate(1900, 1, 1);
    m.lTransferenciaPendente = false;
    const QString apelido = m_pendente.user.value(QStringLiteral("USU_APELIDO")).toString();
    Notifier::apresenta({QStringLiteral("SejaBemVindo"), QStringLiteral("Mensagem"),
                         QStringLiteral("Oi, seja bem-vindo(a): ") + apelido});
    // The administration user's own logins are not logged.
    if (codigo >= 2)
        registraTentativa(codigo, QStringLiteral("LOG-LOGOU NO VURURIDAVO-USUÁRIO: "));
    if (lFlags) {
        try {
            runDailyRefresh(m_con);
            lFlags = false;
        } catch (const std::exception& e) {
            MostraMensagem(QString::fromUtf8(e.what()));
        }
    }
    rodaOperacoesDeEntrada(codigo);
    m_fechando = true;
    accept();
    m_fechando = false;
}

void TfLogin::rodaOperacoesDeEntrada(int codigo)
{
    Tdma& m = dma();
    const LoginSession& s = m.sessao();
    Dataset& cplo = m.cache(QStringLiteral("cdsCplo"));
    if (!cplo.active())
        return;
    TGerarProcedimentosBD base;
    base.IdLoja1 = s.loja;
    base.IdUsuario = codigo;

    if (parametroLoja(cplo, s.loja, 323).valor > Currency(0)) {
        TGerarProcedimentosBD p = base;
        p.IdProc = 87;
        p.Condicao = QStringLiteral("CANCELOU LOGANDO PERFIL 323");
        p.Transacionar = true;
        TGerarProcedimentosBDDAO::ExecutarSql(p);
    }
    const Parametro p350 = parametroLoja(cplo, s.loja, 350);
    if (p350.valor > Currency(0) && p350.perfil == u"S") {
        TGerarProcedimentosBDII p = base;
        p.IdProc = 4;
        p.Transacionar = true;
        TGerarProcedimentosBDIIDAO::ExecutarSql(p);
    }
    if (!s.hasRight(140))
        return;
    TGerarProcedimentosBD p142 = base;
    p142.IdProc = 142;
    TGerarProcedimentosBDDAO::ExecutarSql(p142);
    m.lTransferenciaPendente = false;
    Dataset& pndc = m.cdsPndc();
    if (pndc.active() && pndc.recordCount() > 0) {
        const QString livre = s.user.value(QStringLiteral("USU_LIVRE")).toString();
        if (codigo >= 2 && (livre.isEmpty() || livre == u"N") && parametroLoja(cplo, s.loja, 269).perfil == u"S")
            m.lTransferenciaPendente = pndc.locate(QStringLiteral("PED_OPERACAO"), {QStringLiteral("TRANSFÊRENCIAS")});
        TfPreview preview(pndc, this);
        preview.exec();
    }
    const int dias = s.integer(QStringLiteral("loj_NoDiasCancReservas"));
    if (s.hasRight(108) && dias > 0) {
        bool vencidas = false;
        withTransaction(m_con, [&](Transaction& tx) {
            Statement st(tx, QStringLiteral("SELECT FIRST 1 RES_NUMERO FROM RESERVAS WHERE LOJ_CODIGO = :LOJ AND "
                                            "SIT_CODIGO = 1 AND RES_DATA <= CURRENT_DATE - :DIAS"));
            st.bind(QStringLiteral("LOJ"), DbValue(s.loja));
            st.bind(QStringLiteral("DIAS"), DbValue(dias));
            st.execute();
            vencidas = st.fetch();
            st.close();
        });
        if (vencidas) {
            TGerarProcedimentosBD p = base;
            p.IdProc = 15;
            p.Transacionar = true;
            p.NumDias = dias;
            TGerarProcedimentosBDDAO::ExecutarSql(p);
        }
    }
}

void TfLogin::FecharLogin()
{
    Tdma& m = dma();
    m.fechaCaches();
    m.sessao() = LoginSession();
    m.setUsuarioLogado(0);
    m_fechando = true;
    reject();
    m_fechando = false;
}

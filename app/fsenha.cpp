#include "app/fsenha.h"

#include "core/dialogs.h"
#include "data/dataset/field.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/catalog.h"
#include "data/fb/statement.h"
#include "data/modules/dma.h"
#include "data/senhasusuarios.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

struct Supervisor {
    bool found = false;
    QString apelido;
    QVariant valor;  // the column the dialog tests
};

// The active user's row as the database holds it now.
Supervisor readSupervisor(SqlConnection& con, int codigo, const QString& campo)
{
    const bool withColumn = !campo.isEmpty();
    if (withColumn)
        Catalog::requireIdentifier(campo);
    Supervisor s;
    withTransaction(con, [&](Transaction& tx) {
        Statement st(tx, QStringLiteral("SELECT USU_APELIDO%1 FROM USUARIOS WHERE USU_CODIGO = :USU_CODIGO "
                                        "AND USU_SITUACAO = 'A'")
                             .arg(withColumn ? QStringLiteral(", ") + campo : QString()));
        st.bind(QStringLiteral("USU_CODIGO"), DbValue(codigo));
        st.execute();
        if (st.fetch()) {
            s.found = true;
            s.apelido = st.asString(0);
            if (withColumn)
                s.valor = st.value(1);
        }
        st.close();
    });
    return s;
}

int logado()
{
    return Tdma::exists() ? dma().sessao().usuario : 0;
}

Currency asCurrency(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    return Currency::parse(v.toString()).value_or(Currency());
}

}  // namespace

TfSenhaBase::TfSenhaBase(SqlConnection& con, const QString& caption, Textos textos)
    : m_con(con), m_textos(std::move(textos))
{
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* grid = new QGridLayout(this);
    auto* titulo = new QLabel(QStringLiteral("ENTRE COM O LOGIN E SENHA"), this);
    grid->addWidget(titulo, 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Código:"), this), 1, 0);
    edtCodigo = new QLineEdit(this);
    edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
    edtCodigo->setEchoMode(QLineEdit::Password);
    edtCodigo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), edtCodigo));
    grid->addWidget(edtCodigo, 1, 1);
    lblApelido = new QLabel(this);
    lblApelido->setObjectName(QStringLiteral("lblApelido"));
    grid->addWidget(lblApelido, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Senha:"), this), 2, 0);
    edtSenha = new QLineEdit(this);
    edtSenha->setObjectName(QStringLiteral("edtSenha"));
    edtSenha->setEchoMode(QLineEdit::Password);
    edtSenha->setMaxLength(10);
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
    connect(btnEntrar, &QPushButton::clicked, this, &TfSenhaBase::btnEntrarClick);
    connect(btnFechar, &QPushButton::clicked, this, &TfSenhaBase::btnFecharClick);
    connect(edtCodigo, &QLineEdit::returnPressed, this, [this] {
        if (edtCodigoEnter())
            edtSenha->setFocus();
    });
    connect(edtSenha, &QLineEdit::returnPressed, this, &TfSenhaBase::btnEntrarClick);
}

void TfSenhaBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    edtCodigo->setFocus();
}

void TfSenhaBase::closeEvent(QCloseEvent* event)
{
    if (!m_fechando)
        event->ignore();
}

void TfSenhaBase::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        btnFecharClick();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;  // the edits handle Enter themselves; never the default button
    QDialog::keyPressEvent(event);
}

bool TfSenhaBase::edtCodigoEnter()
{
    if (edtCodigo->text().trimmed().isEmpty()) {
        MostraMensagem(QStringLiteral("Código a ser buscado não foi digitado!!!"));
        edtCodigo->setFocus();
        return false;
    }
    const Supervisor s = readSupervisor(m_con, edtCodigo->text().toInt(), QString());
    if (!s.found) {
        lblApelido->clear();
        MostraMensagem(m_textos.usuarioNaoCadastrado);
        edtCodigo->setFocus();
        return false;
    }
    lblApelido->setText(s.apelido);
    return true;
}

void TfSenhaBase::btnEntrarClick()
{
    iUsuarioAutorizou() = logado();
    if (!edtCodigoEnter())
        return;
    const int codigo = edtCodigo->text().toInt();
    PasswordAttempts& tentativas = dma().tentativasSenha();
    guardaTentativasNoBanco(tentativas, m_con);  // the count every workstation sees
    if (const qint64 espera = tentativas.waitFor(codigo); espera > 0) {
        MostraMensagem(QStringLiteral("Senha incorreta repetidas vezes. Aguarde %1 segundo(s) e tente novamente.")
                           .arg((espera + 999) / 1000));
        edtSenha->setFocus();
        return;
    }
    if (edtSenha->text().isEmpty()) {
        dma().lResposta = false;
        MostraMensagem(m_textos.senhaNaoInformada);
        edtSenha->setFocus();
        return;
    }
    if (conferirSenhaUsuario(m_con, codigo, edtSenha->text()) != SenhaConferida::Confere) {
        tentativas.failed(codigo);
        dma().lResposta = false;
        MostraMensagem(m_textos.senhaIncorreta);
        edtSenha->clear();
        edtSenha->setFocus();
        return;
    }
    tentativas.succeeded(codigo);
    const Supervisor s = readSupervisor(m_con, codigo, dma().sCampo);
    if (!autoriza(s.valor)) {
        fecha(false);
        return;
    }
    iUsuarioAutorizou() = codigo;
    fecha(true);
}

void TfSenhaBase::btnFecharClick()
{
    iUsuarioAutorizou() = logado();
    fecha(false);
}

void TfSenhaBase::fecha(bool autorizado)
{
    dma().lResposta = autorizado;
    m_fechando = true;
    done(autorizado ? QDialog::Accepted : QDialog::Rejected);
    m_fechando = false;
}

// --- the three tests --------------------------------------------------------------------------

TfSenha10::TfSenha10(SqlConnection& con)
    : TfSenhaBase(con, QStringLiteral("Sistema RavoPDV-e - Senha"),
                  {QStringLiteral("USUÁRIO não cadastrado"), QStringLiteral("SENHA não informada"),
                   QStringLiteral("SENHA Incorreta")})
{
    setObjectName(QStringLiteral("fSenha10"));
}

bool TfSenha10::autoriza(const QVariant& valor)
{
    const QString perfis = valor.toString();
    const int n = dma().iPerfil;
    const QChar c = n >= 1 && n <= perfis.size() ? perfis.at(n - 1) : QChar();
    if (c == QLatin1Char('S') || c == QLatin1Char('T'))
        return true;
    MostraMensagem(QStringLiteral("Usuário sem autorização para efetuar esta operação!!!"));
    return false;
}

TfSenha2::TfSenha2(SqlConnection& con)
    : TfSenhaBase(con, QStringLiteral("Dazuziv Ezirozired - Senha"),
                  {QStringLiteral("USUÁRIO não cadastrado"), QStringLiteral("SENHA não informada!"),
                   QStringLiteral("SENHA Incorreta!")})
{
    setObjectName(QStringLiteral("fSenha2"));
}

bool TfSenha2::autoriza(const QVariant& valor)
{
    const Currency limite = asCurrency(valor);
    const Currency pedido = dma().nDesconto.truncated(2);
    if (limite >= pedido || limite >= Currency(100))
        return true;
    const QString mask = QStringLiteral("###,##0.00");
    MostraMensagem(formatNumberMask(pedido, mask) + QStringLiteral(" %  de desconto desta operação é superior ")
                   + QStringLiteral(" ao estabelecido para esta senha que é de ") + formatNumberMask(limite, mask)
                   + QStringLiteral(" % "));
    return false;
}

TfSenha1::TfSenha1(SqlConnection& con)
    : TfSenhaBase(con, QStringLiteral("Dazuziv Ezirozired - Senha"),
                  {QStringLiteral("USUÁRIO não cadastrado."), QStringLiteral("SENHA não informada!!!"),
                   QStringLiteral("SENHA Incorreta!!!")})
{
    setObjectName(QStringLiteral("fSenha1"));
}

bool TfSenha1::autoriza(const QVariant& valor)
{
    const Currency limite = asCurrency(valor);
    if (limite >= dma().nDesconto || dma().nDesconto <= dma().nDescontoGerente)
        return true;
    MostraMensagem(QStringLiteral("Percentual de desconto desta senha é inferior ao estabelecido para transação!!!"));
    return false;
}

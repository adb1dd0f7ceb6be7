#include "app/flojasunidades.h"

#include "core/dialogs.h"
#include "core/usererror.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/modules/dma.h"
#include "data/modules/registrosdeclarados.h"
#include "platform/consultacep.h"

#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

QString digitos(const QString& texto)
{
    QString d;
    for (QChar c : texto) {
        if (c.isDigit())
            d += c;
    }
    return d;
}

}  // namespace

TfLojasUnidades::TfLojasUnidades(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent)
    : TfModelo(registros.declaracao(QStringLiteral("Lund")), registros.registro(QStringLiteral("Lund")), con, parent),
      m_cep(&servicoCep())
{
    if (auto* cnpj = qobject_cast<QLineEdit*>(editor(QStringLiteral("LUN_CNPJ"))))
        cnpj->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), cnpj));
    QToolButton* cep = botaoAoLado(QStringLiteral("LUN_CEP"), QStringLiteral("btnPesqCep"),
                                   QStringLiteral("Pesquisa CEP pelo WebService dos Correios"));
    connect(cep, &QToolButton::clicked, this, [this] { btnPesqCepClick(); });
    gravaComEnter(QStringLiteral("LUN_SITUACAO"));
    Panel2->setText(QStringLiteral("[ Ins-Novo ] [ F2-Pesquisas | F3-Dados Cadastrais | F11-Nome  | F12-Código ]"));
}

void TfLojasUnidades::btnAdicionarClick()
{
    TfModelo::btnAdicionarClick();
    if (!editando())
        return;  // refused (local mode)
    Dataset& u = cds();
    u.fieldByName(QStringLiteral("LUN_SITUACAO")).setValue(QStringLiteral("A"));
    u.fieldByName(QStringLiteral("LUN_DATACADASTRO")).setValue(QDate::currentDate());
    u.fieldByName(QStringLiteral("LUN_DATAALTERACAO")).setValue(QDate::currentDate());
    if (Tdma::exists()) {
        const LoginSession& s = dma().sessao();
        const QVariant municipio = s.store.value(QStringLiteral("MUN_CODIGO"));
        if (municipio.toInt() > 0) {
            try {
                u.fieldByName(QStringLiteral("MUN_CODIGO")).setValue(municipio);
            } catch (const UserError&) {
                // a store's municipality missing from the table leaves the field to be typed
            }
        }
        if (!s.storeText(QStringLiteral("LOJ_UF")).isEmpty())
            u.fieldByName(QStringLiteral("LUN_UF")).setValue(s.storeText(QStringLiteral("LOJ_UF")));
        if (s.loja > 0)
            u.fieldByName(QStringLiteral("LOJ_CODIGO")).setValue(s.loja);
    }
    if (QWidget* e = editor(QStringLiteral("LUN_NOME")))
        e->setFocus();
}

void TfLojasUnidades::btnAlterarClick()
{
    TfModelo::btnAlterarClick();
    if (!editando())
        return;
    cds().fieldByName(QStringLiteral("LUN_DATAALTERACAO")).setValue(QDate::currentDate());
    if (QWidget* e = editor(QStringLiteral("LUN_NOME")))
        e->setFocus();
}

void TfLojasUnidades::btnPesqCepClick()
{
    if (!m_cep->online()) {
        MostraMensagem(QStringLiteral("PC sem Internet. Tente Novamente."));
        return;
    }
    QString cep;
    if (cds().active() && cds().hasCurrent())
        cep = digitos(cds().fieldByName(QStringLiteral("LUN_CEP")).asString());
    if (auto* e = qobject_cast<QLineEdit*>(editor(QStringLiteral("LUN_CEP"))); e && editando() && !e->text().isEmpty())
        cep = digitos(e->text());
    if (cep.isEmpty()) {
        const std::optional<QString> t = pedeTexto(QStringLiteral("CEP"), QStringLiteral("Informe o Número do CEP:"));
        if (!t)
            return;
        cep = digitos(*t);
    }
    if (cep.size() != 8) {
        MostraMensagem(QStringLiteral("CEP inválido"));
        return;
    }
    try {
        MostraMensagem(textoEnderecosCep(m_cep->consulta(cep)));
    } catch (const PostalCodeError& e) {
        MostraMensagem(e.message());
    }
}

void TfLojasUnidades::pesquisaDocumento()
{
    const std::optional<QString> modelo = pedeTexto(
        QStringLiteral("Modelo"),
        QStringLiteral("=================\r1 - CNPJ/CPF     \r2 - CGF          \r=================\rInforme o Modelo "),
        QStringLiteral("1"));
    if (!modelo)
        return;
    const std::optional<QString> texto = pedeTexto(QStringLiteral("Localizar"), QStringLiteral("Informe o Texto:"));
    if (!texto)
        return;
    QString coluna;
    if (modelo->trimmed() == QLatin1String("1"))
        coluna = QStringLiteral("LUN_CNPJ");
    else if (modelo->trimmed() == QLatin1String("2"))
        coluna = QStringLiteral("LUN_CGF");
    else
        return;
    qint64 codigo = 0;
    try {
        withTransaction(conexao(), [&](Transaction& tx) {
            Statement st(tx, QStringLiteral("SELECT FIRST 1 LUN_CODIGO FROM LOJASUNIDADES WHERE %1 = :TEXTO "
                                            "ORDER BY LUN_CODIGO").arg(coluna));
            st.bind("TEXTO", *texto);
            st.execute();
            if (st.fetch())
                codigo = st.asInt64(0);
        });
    } catch (const DbError& e) {
        MostraMensagem(e.message());
        return;
    }
    AbreCdsParamInteiro(cds(), codigo, QStringLiteral("LUN_CODIGO"));
    if (cds().isEmpty())
        MostraMensagem(QStringLiteral("Nenhum Registro Encontrado!"));
}

void TfLojasUnidades::corrigeDocumento()
{
    if (editando() || !cds().active() || !cds().hasCurrent())
        return;
    const std::optional<QString> texto = pedeTexto(QStringLiteral("Digitação: "), QStringLiteral("CPF/CNPJ:"));
    if (!texto)
        return;
    // Kept as typed: punctuation is allowed here, unlike in the edit.
    cds().edit();
    cds().fieldByName(QStringLiteral("LUN_CNPJ")).setValue(*texto);
    cds().post();
    if (!GravaRegistroCds(cds()))
        CancelaAlteracoes(cds());
}

bool TfLojasUnidades::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && watched == editor(QStringLiteral("LUN_CNPJ"))) {
        corrigeDocumento();
        return true;
    }
    return TfModelo::eventFilter(watched, event);
}

void TfLojasUnidades::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F10 && !editando()) {
        pesquisaDocumento();
        return;
    }
    TfModelo::keyPressEvent(event);
}

#include "data/schema/atualizarbanco.h"

#include "data/fb/attachment.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/schema/baseschema.h"
#include "data/schema/catalogtests.h"
#include "data/schema/catalogue.h"
#include "data/schema/installationpath.h"
#include "data/schema/schemacheck.h"
#include "data/schema/steplist.h"
#include "data/schema/upgrademarker.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <stdexcept>

namespace {

// Engine codes of a DROP that finds nothing to drop.
constexpr qint64 kTriggerNotFound = 336068755;
constexpr qint64 kColumnNotFound = 336068784;
constexpr qint64 kTableNotFound = 336397206;

bool isSelect(const QString& sql)
{
    return sql.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive);
}

bool isInsert(const QString& sql)
{
    return sql.trimmed().startsWith(QLatin1String("insert"), Qt::CaseInsensitive);
}

bool isDrop(const QString& sql)
{
    static const QRegularExpression drop(QStringLiteral("^\\s*(drop\\s|alter\\s+table\\s+\\S+\\s+drop\\s)"),
                                         QRegularExpression::CaseInsensitiveOption);
    return drop.match(sql).hasMatch();
}

// The statement's aim is already reached: the object or row exists, or a dropped object is
// already gone. Such a failure does not leave the step undone.
bool alreadyDone(const DbError& e, const QString& sql)
{
    // A duplicate in the engine's own tables (RDB$...) is DDL meeting an existing object.
    if (e.isAlreadyExists() || e.message().contains(QLatin1String(" already exists"))
        || (e.isUniqueViolation() && e.message().contains(QLatin1String("on table \"RDB$"))))
        return true;
    // A parameter row that is there already; a unique index refused for duplicate data is not.
    if (e.isUniqueViolation() && isInsert(sql))
        return true;
    if (!isDrop(sql))
        return false;
    if (e.hasGdsCode(kTriggerNotFound) || e.hasGdsCode(kColumnNotFound) || e.hasGdsCode(kTableNotFound))
        return true;
    // Other kinds (generator, procedure, index) say so in words only.
    const QString message = e.message();
    return message.contains(QLatin1String(" not found"), Qt::CaseInsensitive)
        || message.contains(QLatin1String(" does not exist"), Qt::CaseInsensitive)
        || message.contains(QLatin1String(" is not defined"), Qt::CaseInsensitive);
}

QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1String(" | "));
}

}  // namespace

QStringList pastasDeTrabalho()
{
    return {QStringLiteral("Ged/Pesagem"), QStringLiteral("Ged/Vendas"), QStringLiteral("Ged/OS"),
            QStringLiteral("Ged/Produtos"), QStringLiteral("Ged/Insumos"), QStringLiteral("Ged/Clientes"),
            QStringLiteral("Ged/Funcionarios"), QStringLiteral("Backups"), QStringLiteral("XmlDownload"),
            QStringLiteral("XMLe"), QStringLiteral("XMLs"), QStringLiteral("AtualizaRAVO"),
            QStringLiteral("XMLs/SNGPC"), QStringLiteral("Logs")};
}

void GarantirPastas(const QString& raiz)
{
    for (const QString& pasta : pastasDeTrabalho())
        QDir().mkpath(underInstallation(raiz, pasta));
}

AtualizacaoBanco::AtualizacaoBanco(Attachment& att, const QString& raiz)
    : m_att(att)
    , m_raiz(raiz)
    , m_marcador(std::make_unique<MarcadorAtualizacao>(raiz))
{
}

AtualizacaoBanco::~AtualizacaoBanco() = default;

QString AtualizacaoBanco::arquivoLog() const
{
    return underInstallation(m_raiz, QStringLiteral("Logs/AtualizaBanco_%1.log")
                                         .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
}

void AtualizacaoBanco::aplicarEsquemaBase()
{
    aplicarEsquemaBase(baseSchemaBlocks());
}

void AtualizacaoBanco::aplicarEsquemaBase(const QList<BaseBlock>& blocos)
{
    SchemaSnapshot presentes;
    {
        Transaction tx(m_att, TxOptions::readOnlyCommitted());
        presentes.load(tx);
        tx.commit();
    }
    for (const BaseBlock& bloco : blocos) {
        if (presentes.has(bloco))
            continue;
        if (executar(QStringLiteral("BASE %1 %2").arg(bloco.origin, bloco.name), bloco.sql))
            presentes.add(bloco);
    }
}

void AtualizacaoBanco::executarCatalogo(const SchemaCatalogue& passos)
{
    for (const SchemaStep& passo : passos) {
        if (m_marcador->LerAtualizacao(passo.key) == passo.description)
            continue;
        bool feito = true;
        if (!guardaEncontraObjeto(passo.guard)) {
            for (const QString& sql : passo.statements) {
                if (!executar(passo.key, sql))
                    feito = false;
            }
        }
        if (!feito)
            continue;
        if (!m_marcador->GravarAtualizacao(passo.key, passo.description))
            throw std::runtime_error(m_marcador->errorString().toStdString());
    }
}

QStringList AtualizacaoBanco::verificarObjetos(const SchemaCatalogue& passos)
{
    QStringList ausentes;
    {
        Transaction tx(m_att, TxOptions::readOnlyCommitted());
        ausentes = objetosAusentes(tx, passos);
        tx.commit();
    }
    if (ausentes.isEmpty())
        return ausentes;
    QFile log(arquivoLog());
    QDir().mkpath(QFileInfo(log.fileName()).absolutePath());
    if (log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        const QString when = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        for (const QString& objeto : ausentes)
            log.write(QStringLiteral("%1 objeto ausente: %2\n").arg(when, objeto).toUtf8());
    }
    return ausentes;
}

bool AtualizacaoBanco::guardaEncontraObjeto(const StepGuard& guarda)
{
    using Kind = StepGuard::Kind;
    if (guarda.kind == Kind::None)
        return false;
    Transaction tx(m_att, TxOptions::readOnlyCommitted());
    bool presente = false;
    switch (guarda.kind) {
    case Kind::None: break;
    case Kind::Column: presente = !CampoInexistente(tx, guarda.relation, guarda.name); break;
    case Kind::Index: presente = !IndiceNaoExiste(tx, guarda.relation, guarda.name); break;
    case Kind::Procedure: presente = !ObjetoInexistente(tx, guarda.name, QStringLiteral("P")); break;
    case Kind::Generator: presente = !ObjetoInexistente(tx, guarda.name, QStringLiteral("G")); break;
    case Kind::Table: presente = !ObjetoInexistente(tx, guarda.name, QStringLiteral("T")); break;
    case Kind::Trigger: presente = !ObjetoInexistente(tx, guarda.name, QStringLiteral("R")); break;
    case Kind::StoreParameter:
        presente = !ConsultaCampo(tx, QStringLiteral("perfil_lojas"), QStringLiteral("pfl_descricao"),
                                  QStringLiteral("pfl_codigo"), guarda.code).isEmpty();
        break;
    case Kind::UserPermission:
        presente = !ConsultaCampo(tx, QStringLiteral("perfil_modulossistema"), QStringLiteral("pms_descricao"),
                                  QStringLiteral("pms_codigo"), guarda.code).isEmpty();
        break;
    case Kind::State: {
        Statement q(tx, guarda.name);
        q.execute();
        presente = q.fetch() && !q.isNull(0) && q.asInt64(0) != 0;
        break;
    }
    }
    tx.commit();
    return presente;
}

bool AtualizacaoBanco::executar(const QString& origem, const QString& sql)
{
    ++m_enviados;
    try {
        Transaction tx(m_att, TxOptions::readCommitted());
        if (isSelect(sql)) {
            Statement q(tx, sql);
            q.execute();
            while (q.fetch()) {
            }
        } else {
            tx.executeImmediate(sql);
        }
        tx.commit();  // DDL is checked here: a failed commit is a failed statement
        return true;
    } catch (const DbError& e) {
        if (alreadyDone(e, sql))
            return true;
        registrarFalha(origem, sql, e.message());
        return false;
    }
}

void AtualizacaoBanco::registrarFalha(const QString& origem, const QString& sql, const QString& mensagem)
{
    m_falhas << origem + QLatin1String(": ") + oneLine(mensagem);
    QFile log(arquivoLog());
    QDir().mkpath(QFileInfo(log.fileName()).absolutePath());
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;  // the failure is still in the result
    const QString entry = QStringLiteral("%1 passo %2\ncomando: %3\nerro: %4\n\n")
                              .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                                   origem, sql, mensagem);
    log.write(entry.toUtf8());
}

ResultadoAtualizacao AtualizarBanco(Attachment& att, const QString& raiz)
{
    ResultadoAtualizacao resultado;
    GarantirPastas(raiz);
    AtualizacaoBanco atualizacao(att, raiz);
    try {
        atualizacao.aplicarEsquemaBase();
        const SchemaCatalogue passos = catalogoAtualizacao();
        atualizacao.executarCatalogo(passos);
        resultado.ausentes = atualizacao.verificarObjetos(passos);
    } catch (const DbError& e) {
        resultado.ok = false;
        resultado.erro = e.message();
    } catch (const std::exception& e) {
        resultado.ok = false;
        resultado.erro = QString::fromUtf8(e.what());
    }
    resultado.falhas = atualizacao.falhas();
    resultado.comandosEnviados = atualizacao.comandosEnviados();
    return resultado;
}

QString versaoEsquema()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& file : baseSchemaFiles())
        hash.addData(schemaSqlFile(QStringLiteral("base/") + file).toUtf8());
    for (const SchemaStep& step : catalogoAtualizacao()) {
        hash.addData((step.key + step.description + step.guard.toString()).toUtf8());
        for (const QString& sql : step.statements)
            hash.addData(sql.toUtf8());
    }
    return QString::fromLatin1(hash.result().toHex().left(12));
}

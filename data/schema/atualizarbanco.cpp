#include "data/schema/atualizarbanco.h"

#include "core/paths.h"
#include "core/userfeedback.h"
#include "data/fb/attachment.h"
#include "data/fb/catalog.h"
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
#include <QSet>
#include <algorithm>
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

QStringList pastasPrivadas()
{
    return {QStringLiteral("Ged/Clientes"), QStringLiteral("Ged/Funcionarios"), QStringLiteral("XMLs"),
            QStringLiteral("Backups"), QStringLiteral("Logs")};
}

void GarantirPastas(const QString& raiz)
{
    const QStringList privadas = pastasPrivadas();
    for (const QString& pasta : pastasDeTrabalho()) {
        const QString caminho = underInstallation(raiz, pasta);
        if (privadas.contains(pasta))
            Paths::makePrivateFolder(caminho);
        else
            QDir().mkpath(caminho);
    }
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
        userFeedback().stillWorking();
        if (bloco.kind == BaseBlock::Kind::Row) {
            Transaction tx(m_att, TxOptions::readOnlyCommitted());
            const bool presente = presentes.hasRow(tx, bloco);
            tx.commit();
            if (presente)
                continue;
        } else if (presentes.has(bloco)) {
            continue;
        }
        if (criarBloco(bloco))
            presentes.add(bloco);
    }
}

// Each block is one statement in one transaction, so it is there whole or not at all. It counts
// as created only when the catalogue shows its object: "already exists" about another object
// (a system index name still taken by the work of a start that was killed) is not enough. Such a
// block is tried again after the index catalogue is read through, which clears what is left.
bool AtualizacaoBanco::criarBloco(const BaseBlock& bloco)
{
    const QString origem = QStringLiteral("BASE %1 %2").arg(bloco.origin, bloco.name);
    constexpr int kTentativas = 3;
    for (int tentativa = 1;; ++tentativa) {
        ++m_enviados;
        QString erro;
        try {
            Transaction tx(m_att, TxOptions::readCommitted());
            tx.executeImmediate(bloco.sql);
            tx.commit();
        } catch (const DbError& e) {
            erro = e.message();
        }
        if (blocoPresente(bloco))
            return true;
        if (erro.isEmpty())
            erro = QStringLiteral("o comando não criou %1").arg(bloco.name);
        const bool nomeDoSistema = erro.contains(QLatin1String("cannot create index"), Qt::CaseInsensitive)
                                || erro.contains(QLatin1String("RDB$PRIMARY")) || erro.contains(QLatin1String("RDB$FOREIGN"));
        if (!nomeDoSistema || tentativa == kTentativas) {
            registrarFalha(origem, bloco.sql, erro);
            return false;
        }
        Transaction tx(m_att, TxOptions::readCommitted());
        for (const char* sql : {"select count(*) from rdb$indices", "select count(*) from rdb$index_segments",
                                "select count(*) from rdb$relation_constraints"}) {
            Statement q(tx, QString::fromLatin1(sql));
            q.execute();
            q.fetch();
        }
        tx.commit();
    }
}

bool AtualizacaoBanco::blocoPresente(const BaseBlock& bloco)
{
    Transaction tx(m_att, TxOptions::readOnlyCommitted());
    bool presente = false;
    switch (bloco.kind) {
    case BaseBlock::Kind::Table: presente = Catalog::tableExists(tx, bloco.name); break;
    case BaseBlock::Kind::Column: presente = Catalog::fieldExists(tx, bloco.relation, bloco.name); break;
    case BaseBlock::Kind::Generator: presente = Catalog::generatorExists(tx, bloco.name); break;
    case BaseBlock::Kind::Procedure: presente = Catalog::procedureExists(tx, bloco.name); break;
    case BaseBlock::Kind::Trigger: presente = Catalog::triggerExists(tx, bloco.name); break;
    case BaseBlock::Kind::Index: presente = Catalog::indexExists(tx, bloco.name); break;
    case BaseBlock::Kind::Exception: presente = Catalog::exceptionExists(tx, bloco.name); break;
    case BaseBlock::Kind::Row: {
        SchemaSnapshot tabelas;
        tabelas.load(tx);
        presente = tabelas.hasRow(tx, bloco);
        break;
    }
    }
    tx.commit();
    return presente;
}

void AtualizacaoBanco::executarCatalogo(const SchemaCatalogue& passos)
{
    m_esperados = objetosEsperados(passos);
    m_presentesLidos = false;
    for (const SchemaStep& passo : passos) {
        if (m_marcador->LerAtualizacao(passo.key) == passo.description)
            continue;
        userFeedback().stillWorking();
        const bool feito = guardaEncontraObjeto(passo.guard) ? completarPasso(passo) : executarPasso(passo);
        if (!feito)
            continue;
        if (!m_marcador->GravarAtualizacao(passo.key, passo.description))
            throw std::runtime_error(m_marcador->errorString().toStdString());
    }
}

bool AtualizacaoBanco::executarPasso(const SchemaStep& passo)
{
    bool feito = true;
    for (const QString& sql : passo.statements) {
        if (!executar(passo.key, sql))
            feito = false;
    }
    return feito;
}

// The guard found the step's first object, but a crash or a refused statement may have left
// the rest out: only the statements whose objects or rows are absent are sent again, with
// the updates that fill a column or table created now and the drops whose objects no later
// step creates again. Other statements (updates of what was there) are not repeated.
bool AtualizacaoBanco::completarPasso(const SchemaStep& passo)
{
    if (!m_presentesLidos) {
        Transaction tx(m_att, TxOptions::readOnlyCommitted());
        m_presentes.load(tx, m_esperados);
        tx.commit();
        m_presentesLidos = true;
    }
    QList<QList<ObjetoEsperado>> porComando(passo.statements.size());
    bool falta = false;
    for (const ObjetoEsperado& o : m_esperados) {
        if (o.step != passo.key || o.comando < 0 || o.comando >= porComando.size())
            continue;
        porComando[o.comando] << o;
        falta = falta || !m_presentes.has(o);
    }
    if (!falta)
        return true;

    static const QRegularExpression palavra(QStringLiteral("\\W+"));
    QSet<QString> criados;  // names of the objects sent in this pass
    bool feito = true;
    for (int i = 0; i < passo.statements.size(); ++i) {
        const QString& sql = passo.statements[i];
        bool enviar = false;
        if (!objetosCriados(sql).isEmpty()) {
            enviar = std::any_of(porComando[i].begin(), porComando[i].end(),
                                 [&](const ObjetoEsperado& o) { return !m_presentes.has(o); });
        } else if (const QList<ObjetoEsperado> removidos = objetosRemovidos(sql); !removidos.isEmpty()) {
            enviar = std::none_of(removidos.begin(), removidos.end(), [&](const ObjetoEsperado& r) {
                return std::any_of(m_esperados.begin(), m_esperados.end(), [&](const ObjetoEsperado& o) {
                    return o.kind == r.kind && o.name == r.name;
                });
            });
        } else if (sql.trimmed().startsWith(QLatin1String("update"), Qt::CaseInsensitive)) {
            const QStringList palavras = sql.toUpper().split(palavra, Qt::SkipEmptyParts);
            enviar = std::any_of(palavras.begin(), palavras.end(),
                                 [&](const QString& p) { return criados.contains(p); });
        }
        if (!enviar)
            continue;
        if (!executar(passo.key, sql)) {
            feito = false;
            continue;
        }
        for (const ObjetoEsperado& o : objetosCriados(sql))
            criados.insert(o.name.section(QLatin1Char('.'), -1).section(QLatin1Char('('), 0, 0));
    }
    return feito;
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
    const QString when = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    QString texto;
    for (const QString& objeto : ausentes)
        texto += QStringLiteral("%1 objeto ausente: %2\n").arg(when, objeto);
    gravarLog(texto);
    return ausentes;
}

void AtualizacaoBanco::gravarLog(const QString& texto)
{
    QFile log(arquivoLog());
    Paths::makePrivateFolder(QFileInfo(log.fileName()).absolutePath());
    if (log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text) && log.write(texto.toUtf8()) >= 0
        && log.flush()) {
        Paths::makePrivateFile(log.fileName());
        return;
    }
    if (m_erroLog.isEmpty())
        m_erroLog = QStringLiteral("Não foi possível gravar o registro da atualização do banco de dados em %1: %2")
                        .arg(QDir::toNativeSeparators(log.fileName()), log.errorString());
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
        m_presentes.aplicar(sql);
        return true;
    } catch (const DbError& e) {
        if (alreadyDone(e, sql)) {
            m_presentes.aplicar(sql);
            return true;
        }
        registrarFalha(origem, sql, e.message());
        return false;
    }
}

void AtualizacaoBanco::registrarFalha(const QString& origem, const QString& sql, const QString& mensagem)
{
    m_falhas << origem + QLatin1String(": ") + oneLine(mensagem);
    gravarLog(QStringLiteral("%1 passo %2\ncomando: %3\nerro: %4\n\n")
                  .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), origem, sql,
                       mensagem));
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
    resultado.arquivoLog = atualizacao.arquivoLog();
    resultado.erroLog = atualizacao.erroLog();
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

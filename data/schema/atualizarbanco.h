// The schema upgrade that runs after every connection: the working folders, the base schema,
// then the dated catalogue, marking each step done in the installation's marker file.
#pragma once

#include "data/schema/baseschema.h"
#include "data/schema/schemacheck.h"
#include "data/schema/schemastep.h"

#include <QString>
#include <QStringList>
#include <memory>

class Attachment;
class MarcadorAtualizacao;

struct ResultadoAtualizacao {
    // False when the upgrade stopped: a catalogue query failed (lost connection) or the
    // marker file could not be written. The connection attempt then counts as failed.
    bool ok = true;
    QString erro;
    // Statements that failed and were passed over, "<step key>: <database's message>"; their
    // steps stay unmarked and are tried again on the next start. Also written under Logs/.
    QStringList falhas;
    int comandosEnviados = 0;  // statements sent to the database
    // Objects that a step creates and the database lacks after the catalogue, "<kind> <name>
    // (<step key>)"; also written under Logs/. They do not make the upgrade fail.
    QStringList ausentes;
    QString arquivoLog;  // where failures and absent objects are written
    // Set when that file could not be written: what the user is told instead.
    QString erroLog;
};

// The whole upgrade on the installation root `raiz`. Never throws.
ResultadoAtualizacao AtualizarBanco(Attachment& att, const QString& raiz);

// The working folders under the root, created when missing; one that cannot be is passed over.
void GarantirPastas(const QString& raiz);
QStringList pastasDeTrabalho();
QStringList pastasPrivadas();  // of pastasDeTrabalho(), the owner's only

// The mechanism on its own, for the real catalogue or another one.
class AtualizacaoBanco {
public:
    AtualizacaoBanco(Attachment& att, const QString& raiz);
    ~AtualizacaoBanco();

    // Creates each base-schema object that is absent (the compiled-in blocks by default).
    // Throws DbError when the database's catalogue cannot be read.
    void aplicarEsquemaBase();
    void aplicarEsquemaBase(const QList<BaseBlock>& blocos);
    // Visits every step in order. Throws DbError when a guard's query fails and
    // std::runtime_error when the marker file cannot be written; the step is then unmarked.
    void executarCatalogo(const SchemaCatalogue& passos);

    // Lists (and logs) the objects the steps create that the database lacks. Throws DbError.
    QStringList verificarObjetos(const SchemaCatalogue& passos);

    const QStringList& falhas() const { return m_falhas; }
    // Empty, or why the log file could not be written (the first time it could not).
    const QString& erroLog() const { return m_erroLog; }
    int comandosEnviados() const { return m_enviados; }
    QString arquivoLog() const;  // Logs/AtualizaBanco_<yyyy-MM-dd>.log under the root

private:
    bool guardaEncontraObjeto(const StepGuard& guarda);
    bool criarBloco(const BaseBlock& bloco);       // false when it failed (also logged)
    bool blocoPresente(const BaseBlock& bloco);
    bool executarPasso(const SchemaStep& passo);   // every statement; false when one failed
    bool completarPasso(const SchemaStep& passo);  // what a started step lacks
    // Runs one statement in its own transaction; false when it failed for a reason that
    // leaves the step undone (also logged).
    bool executar(const QString& origem, const QString& sql);
    void registrarFalha(const QString& origem, const QString& sql, const QString& mensagem);
    void gravarLog(const QString& texto);

    Attachment& m_att;
    QString m_raiz;
    std::unique_ptr<MarcadorAtualizacao> m_marcador;
    QStringList m_falhas;
    QString m_erroLog;
    int m_enviados = 0;
    QList<ObjetoEsperado> m_esperados;  // of the catalogue being run
    ObjetosPresentes m_presentes;       // read once per catalogue, then kept up to date
    bool m_presentesLidos = false;
};

// A fingerprint of the base schema and the catalogue: changes whenever either does.
QString versaoEsquema();

// The schema upgrade that runs after every connection: the working folders, the base schema,
// then the dated catalogue, marking each step done in the installation's marker file.
#pragma once

#include "data/schema/baseschema.h"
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
};

// The whole upgrade on the installation root `raiz`. Never throws.
ResultadoAtualizacao AtualizarBanco(Attachment& att, const QString& raiz);

// The working folders under the root, created when missing; one that cannot be is passed over.
void GarantirPastas(const QString& raiz);
QStringList pastasDeTrabalho();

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
    int comandosEnviados() const { return m_enviados; }
    QString arquivoLog() const;  // Logs/AtualizaBanco_<yyyy-MM-dd>.log under the root

private:
    bool guardaEncontraObjeto(const StepGuard& guarda);
    // Runs one statement in its own transaction; false when it failed for a reason that
    // leaves the step undone (also logged).
    bool executar(const QString& origem, const QString& sql);
    void registrarFalha(const QString& origem, const QString& sql, const QString& mensagem);

    Attachment& m_att;
    QString m_raiz;
    std::unique_ptr<MarcadorAtualizacao> m_marcador;
    QStringList m_falhas;
    int m_enviados = 0;
};

// A fingerprint of the base schema and the catalogue: changes whenever either does.
QString versaoEsquema();

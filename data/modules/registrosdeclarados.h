// A data module's registers built from their declarations, each on first use: the triple
// cds/dsp/qr of a stem, its checks against the login's lists, and the rules a declaration
// cannot say, added by the module once the register exists.
#pragma once

#include "data/dataset/register.h"
#include "data/dataset/registerdeclaration.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

class SqlConnection;

// What the registers' rules read of the logged session.
struct ContextoCadastros {
    std::function<int()> lojaLogada;          // the logged store's code
    std::function<QStringList()> hierarquia;  // "Setor", "Linha", "Seção" as the login named them
};

class RegistrosDeclarados {
public:
    RegistrosDeclarados(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto);
    virtual ~RegistrosDeclarados();

    // The register of a stem ("Marc"); throws DatasetError for one the module does not hold.
    Register& registro(const QString& stem);
    Dataset& cds(const QString& stem) { return registro(stem).cds(); }
    QStringList stems() const;
    const RegisterDeclaration& declaracao(const QString& stem) const;

    // CPL_PERFIL of the logged store's parameter, from the store parameters list (cdsCplo).
    QString perfilLoja(int parametro) const;
    // A column of a store's row in the store list (cdsLoja); null when the store is not there.
    QVariant colunaLoja(int loja, const QString& coluna) const;
    Dataset& lista(const QString& nome) const { return m_listas(nome); }
    SqlConnection& conexao() const { return m_con; }
    const ContextoCadastros& contexto() const { return m_contexto; }

    // A query of the module by name ("cdsFich01"), built on first use and reopened with the
    // parameters bound; `tabela` and `chave` make its rows writable, empty: read only.
    Dataset& consulta(const QString& nome, const QString& sql, const QString& tabela, const QString& chave,
                      const QList<QPair<QString, QVariant>>& parametros);
    // That query as its last caller left it (a picker shows what its caller prepared); null
    // before its first use.
    Dataset* consultaAberta(const QString& nome) const;

protected:
    void declara(RegisterDeclaration decl);
    // The module's own rules of a register, run once when it is built.
    virtual void regras(const QString& stem, Register& reg) { Q_UNUSED(stem) Q_UNUSED(reg) }

private:
    SqlConnection& m_con;
    Register::ListResolver m_listas;
    ContextoCadastros m_contexto;
    QList<RegisterDeclaration> m_declaracoes;
    QHash<QString, std::shared_ptr<Register>> m_registros;
    struct Consulta;
    QHash<QString, std::shared_ptr<Consulta>> m_consultas;
};

// Runs `regras` each time the register opens, after the declaration has decorated its fields:
// the module's own checks replace or add to the declared ones.
void aoAbrir(Register& reg, std::function<void(Dataset&)> regras);

// The text of a one-row query of the program's own constants, first column; empty when none.
QString primeiroValor(SqlConnection& con, const QString& sql, const QVariant& parametro);
QString primeiroValor(SqlConnection& con, const QString& sql, const QList<QPair<QString, QVariant>>& parametros);

// The lists of the logged session (Tdma's caches, then its code lists; cdsUsua is the users'
// cache) and what the rules read of it.
Register::ListResolver listasDoLogin();
ContextoCadastros contextoDoLogin();

// The small pieces the modules' declarations share.
namespace declaracoes {
using Pares = QList<QPair<QString, QString>>;
const Pares& situacoes();  // "A" ATIVO, "I" INATIVO
const Pares& simNao();     // "S" SIM, "N" NÃO
// A code in a cached list of the login; `copias` are (record field, list column).
CodeCheck naLista(const QString& lista, const QString& chave, const QString& mensagem, Pares copias = {});
// The entries of a built-in code list as a field's choices (code column, text column).
Pares daListaFixa(const QString& lista, const QString& codigo, const QString& texto);
// A code's description read from one column of its table into `campo`.
CodeCheck descricao(const QString& tabela, const QString& chave, const QString& coluna, const QString& campo,
                    const QString& mensagem);
// A code-and-description register, numbered from its generator when one is named.
RegisterDeclaration simples(const QString& stem, const QString& tabela, const QString& chave, const QString& gerador,
                            const QString& campo, const QString& rotulo, bool obrigatorio = true);
// A detail read by its own select; `campoUnico` is a code it must not hold twice.
DetailDeclaration detalhe(const QString& stem, const QString& tabela, const QString& chaves, const QString& sql,
                          const QString& gerador = QString(), const QString& campoUnico = QString(),
                          const QString& mensagemRepetido = QString());
}  // namespace declaracoes

#include "data/modules/registrosdeclarados.h"

#include "data/codelists.h"
#include "data/dataset/sqlconnection.h"
#include "data/dataset/sqlprovider.h"
#include "data/modules/dma.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"

struct RegistrosDeclarados::Consulta {
    std::unique_ptr<SqlProvider> provider;
    std::unique_ptr<Dataset> dataset;
};

RegistrosDeclarados::RegistrosDeclarados(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto)
    : m_con(con), m_listas(std::move(listas)), m_contexto(std::move(contexto))
{
}

RegistrosDeclarados::~RegistrosDeclarados() = default;

void RegistrosDeclarados::declara(RegisterDeclaration decl)
{
    m_declaracoes.append(std::move(decl));
}

const RegisterDeclaration& RegistrosDeclarados::declaracao(const QString& stem) const
{
    for (const RegisterDeclaration& d : m_declaracoes) {
        if (d.stem() == stem)
            return d;
    }
    throw DatasetError(QStringLiteral("cadastro %1 inexistente").arg(stem));
}

QStringList RegistrosDeclarados::stems() const
{
    QStringList all;
    for (const RegisterDeclaration& d : m_declaracoes)
        all << d.stem();
    return all;
}

Register& RegistrosDeclarados::registro(const QString& stem)
{
    auto it = m_registros.find(stem);
    if (it != m_registros.end())
        return **it;
    auto reg = std::make_shared<Register>(m_con, declaracao(stem), m_listas);
    m_registros.insert(stem, reg);
    regras(stem, *reg);
    return *reg;
}

QString RegistrosDeclarados::perfilLoja(int parametro) const
{
    const int loja = m_contexto.lojaLogada ? m_contexto.lojaLogada() : 0;
    return m_listas(QStringLiteral("cdsCplo"))
        .lookup(QStringLiteral("LOJ_CODIGO;PFL_CODIGO"), {loja, parametro}, QStringLiteral("CPL_PERFIL"))
        .toString()
        .trimmed();
}

QVariant RegistrosDeclarados::colunaLoja(int loja, const QString& coluna) const
{
    return m_listas(QStringLiteral("cdsLoja")).lookup(QStringLiteral("LOJ_CODIGO"), {loja}, coluna);
}

void aoAbrir(Register& reg, std::function<void(Dataset&)> regras)
{
    auto previous = reg.cds().afterOpen;
    reg.cds().afterOpen = [previous, regras = std::move(regras)](Dataset& ds) {
        if (previous)
            previous(ds);
        regras(ds);
    };
}

QString primeiroValor(SqlConnection& con, const QString& sql, const QVariant& parametro)
{
    return primeiroValor(con, sql, QList<QPair<QString, QVariant>>{{QStringLiteral("CODIGO"), parametro}});
}

QString primeiroValor(SqlConnection& con, const QString& sql, const QList<QPair<QString, QVariant>>& parametros)
{
    auto read = [&](Transaction& tx) {
        Statement q(tx, sql);
        for (const auto& [nome, valor] : parametros)
            q.bind(nome, DbValue(valor));
        q.execute();
        return q.fetch() && !q.isNull(0) ? q.asString(0) : QString();
    };
    if (con.inTransaction())
        return read(*con.transaction());
    Transaction tx(con.attachment(), TxOptions::readOnlyCommitted());
    return read(tx);
}

Register::ListResolver listasDoLogin()
{
    return [](const QString& nome) -> Dataset& {
        const Tdma& a = dma();
        for (const QString& cache : {nome, nome == QStringLiteral("cdsUsua") ? QStringLiteral("cdsLogin") : QString()}) {
            if (cache.isEmpty())
                continue;
            try {
                return a.cache(cache);
            } catch (const DatasetError&) {
            }
        }
        return a.lista(nome);
    };
}

ContextoCadastros contextoDoLogin()
{
    return {[] { return dma().sessao().loja; }, [] { return dma().sessao().hierarchy; }};
}

namespace declaracoes {

const Pares& situacoes()
{
    static const Pares pares{{QStringLiteral("A"), QStringLiteral("ATIVO")}, {QStringLiteral("I"), QStringLiteral("INATIVO")}};
    return pares;
}

const Pares& simNao()
{
    static const Pares pares{{QStringLiteral("S"), QStringLiteral("SIM")}, {QStringLiteral("N"), QStringLiteral("NÃO")}};
    return pares;
}

Pares daListaFixa(const QString& lista, const QString& codigo, const QString& texto)
{
    Pares p;
    if (const std::unique_ptr<Dataset> ds = makeCodeList(lista)) {
        for (ds->first(); !ds->eof(); ds->next())
            p.append({ds->fieldByName(codigo).asString(), ds->fieldByName(texto).asString()});
    }
    return p;
}

CodeCheck naLista(const QString& lista, const QString& chave, const QString& mensagem, Pares copias)
{
    return CodeCheck::inList(lista, chave, mensagem, std::move(copias));
}

CodeCheck descricao(const QString& tabela, const QString& chave, const QString& coluna, const QString& campo,
                    const QString& mensagem)
{
    return CodeCheck::byColumn(tabela, chave, coluna, campo, mensagem);
}

RegisterDeclaration simples(const QString& stem, const QString& tabela, const QString& chave, const QString& gerador,
                            const QString& campo, const QString& rotulo, bool obrigatorio)
{
    RegisterDeclaration d(stem, tabela, chave);
    d.descriptionField(campo).field(chave, QStringLiteral("Código"));
    if (gerador.isEmpty())
        d.required();  // an official code, typed
    else
        d.generator(gerador).readOnly();  // numbered on saving
    d.field(campo, rotulo);
    if (obrigatorio)
        d.required();
    return d;
}

DetailDeclaration detalhe(const QString& stem, const QString& tabela, const QString& chaves, const QString& sql,
                          const QString& gerador, const QString& campoUnico, const QString& mensagemRepetido)
{
    DetailDeclaration d;
    d.stem = stem;
    d.table = tabela;
    d.keyFields = chaves;
    d.sql = sql;
    d.generator = gerador;
    d.duplicateField = campoUnico;
    d.duplicateMessage = mensagemRepetido;
    return d;
}

}  // namespace declaracoes

Dataset* RegistrosDeclarados::consultaAberta(const QString& nome) const
{
    const auto c = m_consultas.value(nome);
    return c ? c->dataset.get() : nullptr;
}

Dataset& RegistrosDeclarados::consulta(const QString& nome, const QString& sql, const QString& tabela,
                                       const QString& chave, const QList<QPair<QString, QVariant>>& parametros)
{
    auto& c = m_consultas[nome];
    if (!c) {
        c = std::make_shared<Consulta>();
        c->provider = std::make_unique<SqlProvider>(m_con, QStringLiteral("qr") + nome.mid(3), sql, tabela);
        c->provider->setKeyFields(chave);
        c->provider->setUpdateMode(SqlProvider::UpdateMode::WhereKeyOnly);
        c->dataset = std::make_unique<Dataset>(nome);
        c->dataset->setProvider(c->provider.get());
        c->dataset->onReconcileError = MostraErroGravacao;
    }
    Dataset& ds = *c->dataset;
    ds.close();
    for (const auto& [param, valor] : parametros)
        ds.setParam(param, valor);
    ds.open();
    return ds;
}

#include "data/modules/registrosdeclarados.h"

#include "data/dataset/sqlconnection.h"
#include "data/modules/dma.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"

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

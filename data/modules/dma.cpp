#include "data/modules/dma.h"

#include "data/codelists.h"
#include "data/dataset/dataset.h"
#include "data/modules/localcaches.h"

#include <QFileInfo>

Tdma::Tdma(QObject* owner) : QObject(owner)
{
    for (const QString& nome : codeListNames()) {
        auto lista = std::make_unique<Dataset>(nome);
        buildCodeList(nome, *lista);
        m_listas.push_back(std::move(lista));
    }
    for (const CacheDefinition& def : cacheDefinitions())
        m_caches.push_back(std::make_unique<Dataset>(def.datasetName()));
    m_caches.push_back(std::make_unique<Dataset>(QStringLiteral("cdsUsua")));  // reads the login's file
    // The fiscal checks ask the logged session about stores; before the login it knows none.
    installStoreContext(&m_sessao);
}

Tdma::~Tdma()
{
    if (&storeContext() == &m_sessao)
        installStoreContext(nullptr);
}

Dataset& Tdma::lista(const QString& nome) const
{
    for (const auto& l : m_listas) {
        if (l->objectName() == nome)
            return *l;
    }
    throw DatasetError(QStringLiteral("lista %1 inexistente").arg(nome));
}

Dataset& Tdma::cache(const QString& nome) const
{
    for (const auto& c : m_caches) {
        if (c->objectName() == nome)
            return *c;
    }
    throw DatasetError(QStringLiteral("Arquivo local %1 desconhecido").arg(nome));
}

int Tdma::abreCaches(SqlConnection* con)
{
    int produced = 0;
    for (const auto& c : m_caches) {
        const CacheDefinition& def = *findCache(c->objectName());
        if (!def.has(CacheOpenAtLogin) || c->active())
            continue;
        if (loadCache(*c, def, con) != CacheLoad::Loaded && QFileInfo::exists(cacheFilePath(def)))
            ++produced;
    }
    return produced;
}

void Tdma::fechaCaches()
{
    for (const auto& c : m_caches)
        c->close();
}

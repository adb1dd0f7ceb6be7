#include "data/modules/dma.h"

#include "data/codelists.h"
#include "data/dataset/dataset.h"
#include "data/dataset/register.h"
#include "data/dmcon.h"
#include "data/modules/localcaches.h"
#include "data/modules/operationdatasets.h"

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
    ligaOperacoes();
}

void Tdma::ligaOperacoes()
{
    m_cdsMpri = std::make_unique<Dataset>(QStringLiteral("cdsMpri"));
    defineCdsMpri(*m_cdsMpri);
    m_cdsPndc = std::make_unique<Dataset>(QStringLiteral("cdsPndc"));
    defineCdsPndc(*m_cdsPndc);
    m_sinkMpri = std::make_unique<DatasetResultSink>(*m_cdsMpri);
    m_sinkPndc = std::make_unique<DatasetResultSink>(*m_cdsPndc);
    // dmCon is read at each run, not now: the modules' creation order does not matter.
    m_operacoes = std::make_unique<OperationEnvironment>([]() -> Attachment& { return dmCon().sqlCon(); });
    m_operacoes->callerTransaction = []() -> Transaction* {
        if (!TdmCon::exists() || !dmCon().conexao().inTransaction())
            return nullptr;
        return dmCon().conexao().transaction();
    };
    m_operacoes->hasRight = [this](int right) { return m_sessao.logged() && m_sessao.hasRight(right); };
    m_operacoes->setCodigoRetorno(&CodigoRetorno());
    m_operacoes->setSink(QStringLiteral("cdsMpri"), m_sinkMpri.get());
    m_operacoes->setSink(QStringLiteral("cdsPndc"), m_sinkPndc.get());
}

int& iUsuarioAutorizou()
{
    static int value = 0;  // the one program-wide value
    return value;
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

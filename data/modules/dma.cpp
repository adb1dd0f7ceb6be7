#include "data/modules/dma.h"

#include "data/codelists.h"
#include "data/dataset/dataset.h"

Tdma::Tdma(QObject* owner) : QObject(owner)
{
    for (const QString& nome : codeListNames()) {
        auto lista = std::make_unique<Dataset>(nome);
        buildCodeList(nome, *lista);
        m_listas.push_back(std::move(lista));
    }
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

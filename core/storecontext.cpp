#include "core/storecontext.h"

#include <QString>

namespace {

class NoStores final : public StoreContext {
public:
    int lojaLogada() const override { return 0; }
    QString ufLoja(int) const override { return {}; }
};

const NoStores g_noStores;
const StoreContext* g_context = &g_noStores;

}  // namespace

void installStoreContext(StoreContext* context)
{
    g_context = context ? context : &g_noStores;
}

const StoreContext& storeContext()
{
    return *g_context;
}

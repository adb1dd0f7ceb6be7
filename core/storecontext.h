// What the shared routines may ask about the stores without knowing the data modules.
// Start-up installs the implementation that reads the stores' data; until then (and in
// tests that install nothing) the default knows no store.
#pragma once

class QString;

class StoreContext {
public:
    virtual ~StoreContext() = default;
    // The logged store's code; 0 before the login.
    virtual int lojaLogada() const = 0;
    // The state (UF) of store `loja`, or of the logged store when `loja` is 0; empty when unknown.
    virtual QString ufLoja(int loja = 0) const = 0;
};

// Installs the context; null restores the default that knows nothing.
void installStoreContext(StoreContext* context);
const StoreContext& storeContext();

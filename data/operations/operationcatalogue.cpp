#include "data/operations/operationcatalogue.h"

#include "data/operations/families.h"

#include <algorithm>
#include <stdexcept>

OperationCatalogue& OperationCatalogue::add(OperationDef def)
{
    if (m_defs.contains(def.code))
        throw std::logic_error("operation defined twice: " + std::to_string(def.code));
    const int code = def.code;
    m_defs.insert(code, std::move(def));
    return *this;
}

const OperationDef* OperationCatalogue::find(int code) const
{
    const auto it = m_defs.constFind(code);
    return it == m_defs.constEnd() ? nullptr : &it.value();
}

QList<int> OperationCatalogue::codes() const
{
    QList<int> all = m_defs.keys();
    std::sort(all.begin(), all.end());
    return all;
}

const OperationCatalogue& catalogoOperacoesI()
{
    static const OperationCatalogue catalogue = [] {
        OperationCatalogue c;
        addTransferStockOperations(c);
        addSimulatorOperations(c);
        addDashboardOperations(c);
        addPromotionTransferPendingOperations(c);
        addPurchaseOperations(c);
        addStockUtilityOperations(c);
        addProductionOperations(c);
        addSaleRequestOperations(c);
        addReceivableTreasuryOperations(c);
        addPriceLotBankOperations(c);
        addCurrentAccountOperations(c);
        addStatementChequeLotOperations(c);
        addBankPostingOperations(c);
        addVehicleOperations(c);
        addServiceOrderOperations(c);
        addServiceOrderAllowanceOperations(c);
        addSaleDocumentOperations(c);
        addDeliveryAssemblyOperations(c);
        addSalesDeliveryCallCentreOperations(c);
        addInvoiceOperations(c);
        addFiscalDocumentOperations(c);
        addMassReplicationOperations(c);
        return c;
    }();
    return catalogue;
}

const OperationCatalogue& catalogoOperacoesII()
{
    static const OperationCatalogue catalogue = [] {
        OperationCatalogue c;
        addSmallSalesOperations(c);
        addTaxReplicationOperations(c);
        addSmallOperationFamiliesII(c);
        addNoteTaxOperations(c);
        addSaleSettlementOperations(c);
        addDocumentNoteOperations(c);
        addProductionOrderOperations(c);
        addPurchaseTransferPriceOperations(c);
        addDeliveryItemOperations(c);
        completeCatalogueII(c);
        return c;
    }();
    return catalogue;
}

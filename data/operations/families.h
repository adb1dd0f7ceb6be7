// Each operation family adds its rows to its library's catalogue.
#pragma once

class OperationCatalogue;

// First library.
void addTransferStockOperations(OperationCatalogue& c);          // 11 to 15, 19 to 23, 25, 26
void addSimulatorOperations(OperationCatalogue& c);              // 57, 58, 63, 85, 87 to 89
void addDashboardOperations(OperationCatalogue& c);              // 131
void addPromotionTransferPendingOperations(OperationCatalogue& c);  // 132, 138, 139, 142
void addPurchaseOperations(OperationCatalogue& c);               // 1 to 10, 17, 18, 45
void addStockUtilityOperations(OperationCatalogue& c);           // 65 to 70, 72, 73
void addProductionOperations(OperationCatalogue& c);             // 133, 134, 136, 137
void addSaleRequestOperations(OperationCatalogue& c);            // 173, 176, 177, 191
void addReceivableTreasuryOperations(OperationCatalogue& c);      // 64, 74, 98, 102, 105
void addPriceLotBankOperations(OperationCatalogue& c);            // 111, 115, 116, 117, 120, 121
void addCurrentAccountOperations(OperationCatalogue& c);          // 143, 146, 148
void addStatementChequeLotOperations(OperationCatalogue& c);      // 144, 145, 147, 151
void addBankPostingOperations(OperationCatalogue& c);             // 165, 178, 189, 192
void addVehicleOperations(OperationCatalogue& c);                 // 166, 167, 179
void addServiceOrderOperations(OperationCatalogue& c);            // 108, 110, 113, 114, 119, 126, 127, 128
void addServiceOrderAllowanceOperations(OperationCatalogue& c);   // 135, 149
void addSaleDocumentOperations(OperationCatalogue& c);            // 16, 28 to 30, 42 to 44
void addDeliveryAssemblyOperations(OperationCatalogue& c);        // 75 to 84, 92, 94 to 97, 99, 103, 104
void addSalesDeliveryCallCentreOperations(OperationCatalogue& c);  // 106, 107, 109, 112, 118
void addInvoiceOperations(OperationCatalogue& c);                 // 46, 47, 71, 86, 90, 91, 93, 100, 101, 140, 141, 150, 190
void addFiscalDocumentOperations(OperationCatalogue& c);          // 168 to 172, 175, 185 to 188
void addMassReplicationOperations(OperationCatalogue& c);  // 31 to 41, 48 to 56, 59 to 62, 122 to 125, 129, 130, 152 to 164, 174, 180 to 184

// Second library.
void addSmallSalesOperations(OperationCatalogue& c);  // 3 to 7
void addTaxReplicationOperations(OperationCatalogue& c);  // 29 to 45, 50, 53 to 55
void addNoteTaxOperations(OperationCatalogue& c);  // 18 to 21, 68
void addSmallOperationFamiliesII(OperationCatalogue& c);  // 10, 11, 13 to 15, 17, 26, 27, 46, 47, 52, 65, 70
void addSaleSettlementOperations(OperationCatalogue& c);  // 8, 9, 12, 16, 75, 76
void addDocumentNoteOperations(OperationCatalogue& c);  // 1, 2, 25, 51, 69
void addProductionOrderOperations(OperationCatalogue& c);  // 22 to 24, 48, 66
void addPurchaseTransferPriceOperations(OperationCatalogue& c);  // 28, 49, 63, 64, 67
void addDeliveryItemOperations(OperationCatalogue& c);  // 60 to 62, 71 to 74
// Enters the remaining codes 10 to 76 without a statement, after every family has added its rows.
void completeCatalogueII(OperationCatalogue& c);

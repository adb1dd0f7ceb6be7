// Each operation family adds its rows to its library's catalogue.
#pragma once

class OperationCatalogue;

// First library.
void addTransferStockOperations(OperationCatalogue& c);          // 11 to 15, 19 to 23, 25, 26
void addSimulatorOperations(OperationCatalogue& c);              // 87
void addDashboardOperations(OperationCatalogue& c);              // 131
void addPromotionTransferPendingOperations(OperationCatalogue& c);  // 132, 138, 139, 142
void addPurchaseOperations(OperationCatalogue& c);               // 1 to 10, 17, 18, 45
void addStockUtilityOperations(OperationCatalogue& c);           // 65 to 70, 72, 73
void addProductionOperations(OperationCatalogue& c);             // 133, 134, 136, 137
void addSaleRequestOperations(OperationCatalogue& c);            // 173, 176, 177, 191

// Second library.
void addSmallSalesOperations(OperationCatalogue& c);  // 3 to 7

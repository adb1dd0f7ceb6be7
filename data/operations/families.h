// Each operation family adds its rows to its library's catalogue.
#pragma once

class OperationCatalogue;

// First library.
void addTransferStockOperations(OperationCatalogue& c);          // 15
void addSimulatorOperations(OperationCatalogue& c);              // 87
void addDashboardOperations(OperationCatalogue& c);              // 131
void addPromotionTransferPendingOperations(OperationCatalogue& c);  // 132, 138, 139, 142

// Second library.
void addSmallSalesOperations(OperationCatalogue& c);  // 3 to 7
void addTaxReplicationOperations(OperationCatalogue& c);  // 29 to 45, 50, 53 to 55
void addNoteTaxOperations(OperationCatalogue& c);  // 18 to 21, 68
void addSmallOperationFamiliesII(OperationCatalogue& c);  // 10, 11, 13 to 15, 17, 26, 27, 46, 47, 52, 65, 70
// Enters the remaining codes 10 to 76 without a statement, after every family has added its rows.
void completeCatalogueII(OperationCatalogue& c);

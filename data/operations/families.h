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
// Enters the remaining codes 10 to 76 without a statement, after every family has added its rows.
void completeCatalogueII(OperationCatalogue& c);

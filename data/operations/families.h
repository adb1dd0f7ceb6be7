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

// The commission by sale's window ("Listagem de Comissões").
#pragma once

#include "reports/commissions/commissionform.h"

class TfM_Comi03 : public CommissionForm {
public:
    TfM_Comi03(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
};

// Options 01 to 06 on a store of the point-of-sale system (parameter 103 "N" or "1") are refused.
void installSaleCommissionGuard(ListingRunner& runner, const QString& storeParam103);

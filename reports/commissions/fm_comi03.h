// The commission by sale's window ("Listagem de Comissões"): the listing form over the sale
// commission declaration; a user bound to an employee lists only his own sales.
#pragma once

#include "reports/listingform.h"

#include <memory>

class Dataset;
class LoginSession;

class TfM_Comi03 : public ListingForm {
public:
    TfM_Comi03(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
    ~TfM_Comi03() override;

private:
    struct Parts;
    TfM_Comi03(const LoginSession& session, SqlConnection& connection, std::unique_ptr<Parts> parts, QWidget* parent);
    std::unique_ptr<Parts> m_parts;
};

// Options 01 to 06 on a store of the point-of-sale system (parameter 103 "N" or "1") are refused.
void installSaleCommissionGuard(ListingRunner& runner, const QString& storeParam103);

// The general sales listing's window ("Listagem de Vendas"): the listing form over the sales
// declaration, with the logged session's store, rights and menu code.
#pragma once

#include "reports/listingform.h"

#include <memory>

class Dataset;
class LoginSession;

// The two menu entries that open it.
struct SaleListingMenuEntry {
    const char* caption;
    int module;               // the right
    const char* menuCode;
};
inline constexpr SaleListingMenuEntry kSaleListingMenu[] = {
    {"2.20.1 - Analítica e Sintética (PED/PDV)", 185, "L2.20.1"},
    {"6.21 - Vendas por Venda - (PED/PDV)", 188, "L6.21"},
};

// The form's starting values for the session.
FilterValues saleListingStart(const LoginSession& session);

class TfM_Vend01 : public ListingForm {
public:
    TfM_Vend01(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
    ~TfM_Vend01() override;

private:
    TfM_Vend01(SqlConnection& connection, std::unique_ptr<ListingRunner> runner, const FilterValues& start,
               QWidget* parent);
    std::unique_ptr<ListingRunner> m_runner;
};

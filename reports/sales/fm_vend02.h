// The sales by payment form's window ("Listagens de Vendas por Formas de Pagamentos"): the
// listing form over its declaration, with the session's store, the store list and the menu
// code; its chart goes to Tdma.cdsGraf and the chart window.
#pragma once

#include "reports/listingform.h"

#include <memory>

class Dataset;
class LoginSession;

class TfM_Vend02 : public ListingForm {
public:
    TfM_Vend02(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               Dataset* chartTable = nullptr, QWidget* parent = nullptr);
    ~TfM_Vend02() override;

    ListingRunner& runner() { return *m_runner; }

private:
    TfM_Vend02(SqlConnection& connection, std::unique_ptr<ListingRunner> runner, const FilterValues& start, Dataset* chartTable,
               QWidget* parent);
    std::unique_ptr<ListingRunner> m_runner;
};

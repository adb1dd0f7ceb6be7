// The sales by date and period window ("Listagem de Vendas"): the
// listing form over its declaration; its chart goes to Tdma.cdsGraf and the chart window.
#pragma once

#include "reports/listingform.h"

#include <memory>

class Dataset;
class LoginSession;

class TfM_Vend10 : public ListingForm {
public:
    TfM_Vend10(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               Dataset* chartTable = nullptr, QWidget* parent = nullptr);
    ~TfM_Vend10() override;

private:
    TfM_Vend10(SqlConnection& connection, std::unique_ptr<ListingRunner> runner, const FilterValues& start, Dataset* chartTable,
               QWidget* parent);
    std::unique_ptr<ListingRunner> m_runner;
};

// The main receivables listing's window: the listing form over its declaration, with the
// session's stores, menu code and dates; the debtor spreadsheet's folder is a setting.
#pragma once

#include "reports/listingform.h"

#include <memory>

class Dataset;
class LoginSession;

class TfM_Rece01 : public ListingForm {
public:
    TfM_Rece01(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
    ~TfM_Rece01() override;

private:
    TfM_Rece01(SqlConnection& connection, const LoginSession& session, std::unique_ptr<ListingRunner> runner,
               QWidget* parent);
    std::unique_ptr<ListingRunner> m_runner;
};

// The receivables listings' and tools' windows, by class name.
class FormRegistry;
void registraFormsReceber(FormRegistry& registro);

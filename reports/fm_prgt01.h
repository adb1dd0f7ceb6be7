// The size-grid listing form: every grid (or the one chosen) with its sizes in order, on the one
// parameter form of the declared listings.
#pragma once

#include "reports/listagensprodutos.h"
#include "reports/listingform.h"

#include <memory>

class TfM_Prgt01 : public ListingForm {
    Q_OBJECT
public:
    TfM_Prgt01(SqlConnection& connection, const ListingContext& context, QWidget* parent = nullptr);
    ~TfM_Prgt01() override;

private:
    TfM_Prgt01(SqlConnection& connection, std::unique_ptr<ListingRunner> runner, QWidget* parent);
    std::unique_ptr<ListingRunner> m_runner;
};

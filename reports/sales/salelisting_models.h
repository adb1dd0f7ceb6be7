// The models of the general sales listing and their layouts, as data.
#pragma once

#include "reports/listingdeclaration.h"

namespace SaleListing {

QList<ListingModel> saleModels();
// A layout by its class name ("TfR_Vend04"): the second layout of a model that asks which.
ListingLayout saleModelLayout(const QString& name);

}

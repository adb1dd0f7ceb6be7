// The store-first models of the commission by seller: sales and the insurance sold with them,
// by store and below it by seller, section and group. They list only, never post.
#pragma once

#include "reports/listingdeclaration.h"

namespace StoreCommission {

// Models 4 to 8; their statements read the sale condition at {WHERE} and, for the insurance
// half, at {WHERE_SEG}.
QList<ListingModel> models(const QString& sectionPlural, const QString& groupPlural);

}  // namespace StoreCommission

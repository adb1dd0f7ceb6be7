// The sales layouts that place a sale by where its customer lives: grouped by state (and by
// municipality), and the item line with the customer's profile.
#pragma once

#include "reports/listinglayout.h"

namespace SaleListing {

// One line per sale under its state, or under its municipality inside the state: address,
// average price, quantity, amounts, discount percentage, a subtotal per level and a total.
ListingLayout byState(ListingLayout header, bool municipality);   // TfR_Vend116, TfR_Vend117
// One line per item with the seller, the customer's profile, the product and the sales channel.
ListingLayout customerProfileItems(ListingLayout header);        // TfR_Vend143

}

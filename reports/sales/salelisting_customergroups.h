// The layouts that group the sales by customer group: "8 - Agrupada por Grupo de Clientes e DAV"
// (a line per sale), "9 -  Agrupada por Grupo de Clientes e Clientes" (a line per customer) and
// "10 - ... Grupos de Produtos e Produtos" (a line per product under customer group, customer
// and product group), each with sub-totals per level; and the synthesis of models 11 and 12 (a
// line per customer group or customer with its share of the listing and its bonus).
#pragma once

#include "reports/listinglayout.h"

namespace SaleListing {

enum class CustomerGroupRows { Documents, Customers, Products };

ListingLayout::Bands customerGroupSales(CustomerGroupRows rows);   // TfR_Vend83, TfR_Vend84, TfR_Vend85
ListingLayout::Bands customerSynthesis();                         // TfR_Vend86

}

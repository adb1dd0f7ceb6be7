// The sales layouts that total by seller or by customer with rules of their own: "14 - Vendas
// Conta Corrrente" (each seller's sales against their value at table price, as a credit or a
// debit), "20 - Agrupada por Clientes e Produtos" (the products each customer bought, with
// average prices) and "26 - Agrupada por Cliente e Venda" (each customer's sales and their items).
#pragma once

#include "reports/listinglayout.h"

namespace SaleListing {

ListingLayout::Bands sellerCurrentAccount(bool analytic);   // TfR_Vend88 (analytic), TfR_Vend89
ListingLayout::Bands byCustomerAndProduct();                // TfR_Vend112
ListingLayout::Bands byCustomerAndSale();                   // TfR_Vend146

}

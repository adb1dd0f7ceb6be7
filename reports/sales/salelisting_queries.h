// The fixed statement shapes of the sales documents source, one per kind of row.
#pragma once

#include <QString>

namespace SaleQueries {

enum class DocumentVariant { BlankNotes, Notes, OwnCommission };

QString itemRows();                          // cdsVend06: one row per item
QString documentRows(DocumentVariant v);     // cdsVend01: one row per document
QString sellerSynthesis();                   // cdsVend05: store and seller
QString documentsByGroup();                  // cdsVend25
QString customersByGroup();                  // cdsVend26
QString customersAndProducts();              // cdsVend27
QString groupTotals(bool byCustomer);        // cdsVend28
QString dateAndSeller();                     // cdsVend29: {DATA} is the date column
QString sellerBySaleType();                  // cdsVend31
QString brokerTotals();                      // cdsVend01 of dmVRel
QString documentsBySaleType();               // cdsVend34

// The exits and invoices source: exits take {WHERE}, invoices {WHERE2}; invoices are numbered
// 200000000 plus their number so the two never meet.
QString exitDocumentRows();                  // cdsVend01
QString exitSellerSynthesis();               // cdsVend05
QString exitItemRows();                      // cdsVend06
QString exitDateAndSeller();                 // cdsVend29: {DATA_SDA} and {DATA_NTF} are the date columns
QString exitSellerTotals();                  // cdsVend31
QString exitDocumentsByGroup();              // cdsVend25
QString exitCustomersByGroup();              // cdsVend26
QString exitCustomersAndProducts();          // cdsVend27
QString exitGroupTotals(bool byCustomer);    // cdsVend28

}

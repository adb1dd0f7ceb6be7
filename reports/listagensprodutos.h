// The listings of the product hierarchy and of the size grids as declarations of the listing
// runtime: lines (TfR_Linh01), sections (TfR_Seca01), groups with commission and markup
// (TfR_Grup01, alphabetical or numerical) and the size grids with their sizes in order
// (TfM_Prgt01). The level names head the columns as the login named them.
#pragma once

#include "reports/listingdeclaration.h"

// `niveis`: the singular names of the levels ("Setor", "Linha", "Seção", "Grupo").
ListingDeclaration listagemLinhas(const QStringList& niveis);
ListingDeclaration listagemSecoes(const QStringList& niveis);
// The order control "rgOrdem": item 0 alphabetical, 1 numerical, any other no order.
ListingDeclaration listagemGrupos(const QStringList& niveis);
// The size grids; the optional code edit "edtGrade" limits it to one grid.
ListingDeclaration listagemGrades();

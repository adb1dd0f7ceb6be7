// The shared routines forms use on their grids.
#pragma once

class Dataset;
class DatasetModel;

// Sorts by the clicked column's field and paints its title; blob, memo, calculated and lookup
// columns only reset the titles.
void OrdenaGridTitulo(Dataset& ds, DatasetModel& grid, int coluna);

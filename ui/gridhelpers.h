// The shared routines forms use on their grids.
#pragma once

class Dataset;
class DatasetModel;
class QBoxLayout;
class QWidget;

// Sorts by the clicked column's field and paints its title; blob, memo, calculated and lookup
// columns only reset the titles.
void OrdenaGridTitulo(Dataset& ds, DatasetModel& grid, int coluna);

// First, prior, next and last over a result, as tool buttons named btnPrimeiro, btnAnterior,
// btnProximo and btnUltimo; they do nothing while it is closed.
QBoxLayout* navegador(QWidget* parent, Dataset& ds);

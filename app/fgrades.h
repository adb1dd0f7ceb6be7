// The grid pickers: one grid item of a product (TfGrades, over Tdmb's cdsGrad) or one grid item
// with its stock in a store (TfGradesEstoque, over cdsInfoEstg). The caller opens the dataset;
// the row current when the window closes is the choice and stays current in the dataset.
#pragma once

#include "ui/janelaescolha.h"

class TfGrades : public JanelaEscolha {
    Q_OBJECT
public:
    explicit TfGrades(Dataset& cdsGrad, QWidget* parent = nullptr);
};

class TfGradesEstoque : public JanelaEscolha {
    Q_OBJECT
public:
    explicit TfGradesEstoque(Dataset& cdsInfoEstg, QWidget* parent = nullptr);
};

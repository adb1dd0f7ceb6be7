// The total settlement window: the titles of Tdmr.cdsLiqu with interest, fine and discount.
#pragma once

#include <QDialog>

class QTableView;

class TfBaixaTotal : public QDialog {
    Q_OBJECT
public:
    explicit TfBaixaTotal(QWidget* parent = nullptr);

private:
    QTableView* dbgLiquida;
};

// One picker window: a read-only grid over a dataset its caller prepared. Enter (or a double
// click) closes it and the current row is the choice; Alt+F4 is ignored; even rows shaded, and
// an optional colour per cell.
#pragma once

#include "ui/datasetmodel.h"

#include <QDialog>

class Dataset;
class DatasetGrid;

struct ColunaEscolha {
    QString campo;
    QString titulo;
};

class JanelaEscolha : public QDialog {
    Q_OBJECT
public:
    JanelaEscolha(Dataset& ds, const QString& titulo, const QList<ColunaEscolha>& colunas, QWidget* parent = nullptr);

    DatasetGrid* grade() const { return m_grade; }
    Dataset& dataset() const { return m_ds; }
    void setCorCelula(DatasetModel::CellColor regra);
    // On show the first row becomes current.
    bool vaiAoPrimeiro = false;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Dataset& m_ds;
    DatasetGrid* m_grade = nullptr;
};

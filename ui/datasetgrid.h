// A grid over a dataset: the model, the current row kept in step both ways (a click moves the
// dataset, a dataset move selects the row), sorting by a title click and shaded alternate rows.
#pragma once

#include <QColor>
#include <QTableView>

class Dataset;
class DatasetModel;

class DatasetGrid : public QTableView {
    Q_OBJECT
public:
    explicit DatasetGrid(Dataset& dataset, QWidget* parent = nullptr);

    Dataset& dataset() const { return m_dataset; }
    DatasetModel& model() const { return *m_model; }
    // Rows with an even record number are filled with this colour (none when invalid).
    void setShade(const QColor& color);

signals:
    void activated();  // Enter or a double click on a row

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void followDataset();
    Dataset& m_dataset;
    DatasetModel* m_model;
    bool m_following = false;
};

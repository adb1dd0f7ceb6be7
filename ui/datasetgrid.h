// A grid over a dataset: the model, the current row kept in step both ways (a click moves the
// dataset, a dataset move selects the row), sorting by a title click, shaded alternate rows, and
// columns titled with the fields' captions, each wide enough for its whole title.
#pragma once

#include <QColor>
#include <QStringList>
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
    static constexpr int kWidestColumnChars = 50;  // a long text column stops here, its title never
    void followDataset();
    void sizeColumns();
    QStringList m_sizedTitles;
    bool m_sizedWithRows = false;
    Dataset& m_dataset;
    DatasetModel* m_model;
    bool m_following = false;
};

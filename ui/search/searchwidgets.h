// The pieces the search windows share: upper-case edits, the result grid over the shared result
// dataset (current row, title sort, column layout) and the reading of the confirmed row.
#pragma once

#include "ui/gridhelpers.h"

#include "data/search/searchkind.h"

#include <QString>
#include <functional>
#include <optional>

class Dataset;
class DatasetModel;
class Field;
class QBoxLayout;
class QComboBox;
class QLayout;
class QLineEdit;
class QTableView;
class QWidget;

QLineEdit* editMaiusculo(QWidget* parent, const QString& name);
QComboBox* comboMaiusculo(QWidget* parent, const QString& name);  // editable, upper case
// A caption over a control (or a row of controls).
QBoxLayout* rotulado(const QString& caption, QWidget* control);
QBoxLayout* rotulado(const QString& caption, QLayout* controls);

// The read-only result grid `dbgPesquisas`.
QTableView* gradePesquisa(QWidget* parent);
// Binds the grid to the model: the dataset follows the grid's current row, a title click sorts.
void ligaGrade(QTableView* grade, DatasetModel* model);
// Titles, display formats and widths by column position (an empty title keeps the column's name).
void aplicaColunas(Dataset& ds, QTableView* grade, DatasetModel* model, const QList<SearchColumn>& layout);

bool isTextField(const Field& field);

// The confirmed row as the callers read it.
struct LinhaEscolhida {
    std::optional<int> codigo;        // the first column as a whole number, when it is one
    QString codigoTexto;              // the first column as written
    std::optional<QString> descricao; // the second column, when it is a text column
};
LinhaEscolhida linhaEscolhida(const Dataset& ds);

// The input box (caption, prompt, proposal): the typed text, nothing when cancelled. Tests
// answer it; by default it asks through the dialog service.
using FuncaoPedeTexto = std::function<std::optional<QString>(const QString& titulo, const QString& texto,
                                                             const QString& proposta)>;
FuncaoPedeTexto pedeTextoPadrao(QWidget* parent);

// Titles, widths and masks by column name (columns the statement left out are skipped); grid
// columns not in `grade` are hidden, the others shown in its order.
void aplicaColunasPorNome(Dataset& ds, QTableView* grade, DatasetModel* model, const QList<SearchColumn>& layout,
                          const QStringList& ordem);

// A panel of read-only boxes over the current row: each caption shows its field's text, blank
// when the field is not in the result (left out for lack of a right) or there is no row.
// The boxes are named "ed" + field name.
QWidget* painelDetalhe(QWidget* parent, Dataset& ds, const QList<QPair<QString, QString>>& campos, int colunas = 4);


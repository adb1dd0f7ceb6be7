// The one parameter form of the declared listings: filters on the left built from the
// declaration's controls, the models ("Listar por") and the store list on the right, "&Ok" and
// "&Fechar" below. "&Ok" hands the values to the runner; Enter in a code edit looks the code up,
// its search button opens the search window.
#pragma once

#include "reports/listingrunner.h"

#include <QDialog>
#include <QHash>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class SqlConnection;

class ListingForm : public QDialog {
    Q_OBJECT
public:
    ListingForm(SqlConnection& connection, ListingRunner& runner, const FilterValues& start, QWidget* parent = nullptr);

    // What the controls hold now, as the runner reads them.
    FilterValues values() const;
    void setValues(const FilterValues& values);
    // "&Ok": runs the chosen model to `output` (the preview by default).
    ListingOutcome run(ListingOutput output = ListingOutput::Preview, const QString& path = QString());
    // Enter in a code edit: the name beside it, or the declared message and an empty code.
    void lookUp(const QString& control);
    // The search button beside a code edit: the search window of its kind; a chosen row fills
    // the code (or joins a list) and the name, and the focus moves on. Nothing changes otherwise.
    void search(const QString& control);

    // The code the form holds stays: its edit and search button are disabled, its name shown.
    void fixCode(const QString& control);

    ListingOutcome lastOutcome() const { return m_last; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void fillStoreTree();
    void fillHierarchyTree();
    // The looked-up name of a code, and the field it fills elsewhere; empty when not found.
    QStringList lookUpRow(const ListingControl& c, const QString& code);

    SqlConnection& m_con;
    ListingRunner& m_runner;
    const ListingDeclaration& m_decl;
    QHash<QString, QWidget*> m_controls;
    QListWidget* m_models = nullptr;
    QTreeWidget* m_stores = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_close = nullptr;
    ListingOutcome m_last;
};

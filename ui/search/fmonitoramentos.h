// The activity-log monitor: the log rows of a period, filtered by store, user, record number,
// operation and module; and the window that shows the rows of one sales document.
#pragma once

#include <QDialog>

class DatasetModel;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class SearchFilter;

// The module list of the filter: items in order and the code each compares with LOG_MENU
// (empty for "Todos").
struct ModuloLog {
    const char* item;
    const char* codigo;
};
QList<ModuloLog> modulosLog();

class TfMonitoramentos : public QDialog {
    Q_OBJECT
public:
    explicit TfMonitoramentos(QWidget* parent = nullptr);

    // The filter of the boxes as they stand (what "Consultar" searches).
    SearchFilter filtro() const;
    void btnPesqDataClick();
    void edtLojaEnter();
    void edtUsuarioEnter();
    void btnPesqUsuarioClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool tecla(int key);
    void mostraContagem();

    QDateEdit* edtDe;
    QDateEdit* edtAte;
    QLineEdit* edtLoja;
    QLabel* lblLoja;
    QLineEdit* edtUsuario;
    QLabel* lblUsuario;
    QLineEdit* edtNoLanc;
    QComboBox* cbOperacao;
    QComboBox* cbModulo;
    QPushButton* btnPesqData;
    QPushButton* btnPesqUsuario;
    QTableView* dbgMonitor;
    DatasetModel* m_model;
    QLabel* lblQtdReg;
};

class TfPesqLogs : public QDialog {
    Q_OBJECT
public:
    explicit TfPesqLogs(QWidget* parent = nullptr);
    ~TfPesqLogs() override;

    // What the sales document form runs: the document's log rows ("VD"); the window when there
    // are rows, else "Busca sem resultado!".
    static void MostraLogsDocumento(int venNumero);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTableView* dbgMonitor;
    DatasetModel* m_model;
};

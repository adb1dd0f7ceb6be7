// The window that writes the local reference cache files again on request: one box per cache
// (the stores' box also writes the store parameters), a button and the progress of the work.
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QProgressBar;
class QPushButton;
class SqlConnection;

class TfM_Bina01 : public QDialog {
    Q_OBJECT
public:
    explicit TfM_Bina01(SqlConnection& con, QWidget* parent = nullptr);

    // The captions of the boxes, in order.
    QStringList caixas() const;
    void marcar(const QString& caixa, bool marcado);
    void marcarTodas(bool marcadas);
    // Writes the files of the ticked boxes; tells the user how it ended. False when a file
    // could not be written (those written before it stay written; none is left half-written).
    bool gerar();

private:
    struct Caixa {
        QCheckBox* box;
        QStringList arquivos;  // the cache files the box writes
    };
    SqlConnection& m_con;
    QList<Caixa> m_caixas;
    QProgressBar* m_progresso;
    QPushButton* m_gerar;
};

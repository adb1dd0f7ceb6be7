// What every search window shares: the window and each child it watches hand their keys to the
// window's own `tecla` first; Esc cancels; Enter on the last stop cancels on "Cancelar" and
// otherwise takes the row when Ok is enabled.
#pragma once

#include <QDialog>

class QPushButton;

class JanelaPesquisa : public QDialog {
    Q_OBJECT
public:
    explicit JanelaPesquisa(QWidget* parent = nullptr);
    // Shows the window modally: true when a row was taken.
    bool escolhe();

protected:
    // The window's own keys, after Esc; true when handled.
    virtual bool tecla(QObject* watched, int key) = 0;
    // Enter on the last stop: "Cancelar" (when given) cancels; an enabled Ok takes the row.
    bool enterFinal(QObject* watched, QPushButton* cancelar, QPushButton* ok);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool teclaComum(QObject* watched, int key);
};

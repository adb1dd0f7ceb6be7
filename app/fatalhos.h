// The F1 help of a screen: its own keyboard shortcuts, by the screen key the screen puts in
// Tdma::sTipo before opening the window.
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

// The lines of a screen key, exactly as shown; empty for a key without lines. Keys match whole
// and with their case.
QStringList linhasAtalhos(const QString& chave);
// A screen of a later area adds its own key and lines (or replaces them).
void registraAtalhos(const QString& chave, const QStringList& linhas);

class TfAtalhos : public QDialog {
    Q_OBJECT
public:
    explicit TfAtalhos(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QListWidget* lbAjuda;
};

#include "ui/search/janelapesquisa.h"

#include <QKeyEvent>
#include <QPushButton>

JanelaPesquisa::JanelaPesquisa(QWidget* parent) : QDialog(parent) {}

bool JanelaPesquisa::escolhe()
{
    return exec() == QDialog::Accepted;
}

bool JanelaPesquisa::enterFinal(QObject* watched, QPushButton* cancelar, QPushButton* ok)
{
    if (cancelar && watched == cancelar) {
        reject();
        return true;
    }
    if (ok->isEnabled())
        accept();
    return true;
}

bool JanelaPesquisa::teclaComum(QObject* watched, int key)
{
    if (key == Qt::Key_Escape) {
        reject();
        return true;
    }
    return tecla(watched, key);
}

bool JanelaPesquisa::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && teclaComum(watched, static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

void JanelaPesquisa::keyPressEvent(QKeyEvent* event)
{
    if (!teclaComum(this, event->key()))
        QDialog::keyPressEvent(event);
}

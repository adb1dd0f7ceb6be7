// The main window's dashboard: six sales panels of the logged store (or of all stores) filled
// from the rows of the dashboard operation, with the figures over time also drawn as bar charts.
#pragma once

#include "core/currency.h"

#include <QDate>
#include <QHash>
#include <QWidget>

class Dataset;
class GraficoBarras;
class QGroupBox;
class QLabel;

class PainelPrincipal : public QWidget {
    Q_OBJECT
public:
    explicit PainelPrincipal(QWidget* parent = nullptr);

    // Runs the dashboard operation for `loja` (0: all stores; a user who is not free always
    // gets his own store) and shows its rows. A failed operation leaves the panels as they were.
    void CarregaPaineis(int loja);
    // Shows the rows the operation left in cdsMpri; `percentual` is the goal's growth percentage.
    void mostraResultado(const Dataset& mpri, Currency percentual);

    void setDataSistema(const QDate& data) { m_dataSistema = data; }
    Currency nMetaLoja() const { return m_nMetaLoja; }
    int ultimaLoja() const { return m_ultimaLoja; }
    QLabel* rotulo(const QString& nome) const { return m_rotulos.value(nome); }

signals:
    // A refresh picture of a panel was clicked.
    void atualizar();

private:
    QLabel* novo(const QString& nome, QWidget* pai);
    QGroupBox* grupo(const QString& nome, const QString& titulo);
    void texto(const QString& nome, const QString& valor);
    void limpa();
    void mostraEstoque(const Dataset& mpri, QHash<int, qint64>* estoque, bool* aberto);

    QHash<QString, QLabel*> m_rotulos;
    QGroupBox* plTop4 = nullptr;
    QGroupBox* plMelhoresHorarios = nullptr;
    QGroupBox* plMelhoresVendedores = nullptr;
    QGroupBox* plVendasMensais = nullptr;
    QGroupBox* plComparativo = nullptr;
    QGroupBox* plMetas = nullptr;
    GraficoBarras* m_graficoHoras = nullptr;
    GraficoBarras* m_graficoDia = nullptr;
    GraficoBarras* m_graficoMeta = nullptr;
    QDate m_dataSistema = QDate::currentDate();
    Currency m_nMetaLoja;
    int m_ultimaLoja = 0;
};

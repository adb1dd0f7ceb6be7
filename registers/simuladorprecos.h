// The sale-price simulator's arithmetic: from a purchase price through costs, credits and the
// sale-side percentages to a sale price, its cash price and instalments. It reads and writes
// the simulator's fields by name through two functions, so the same calculator runs over
// cdsSimp (each write runs the field's own check, as a form's typing does) or over a table in
// a test. A typed value goes through `digitado`, which runs that field's row of handlers.
#pragma once

#include "core/currency.h"
#include "core/decimal.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class SimuladorPrecos {
public:
    using Le = std::function<Currency(const QString& campo)>;
    // Writes a field; the writer calls `digitado` for it (cdsSimp does, through the field's check).
    using Grava = std::function<void(const QString& campo, Currency valor)>;
    struct Fator {
        int plano = 0;          // PLP_CODIGO
        Decimal indice;         // FAT_INDICEACRESC
    };

    // `variante` is store parameter 74: "33", "34", "38", "40", "89", anything else the standard.
    SimuladorPrecos(QString variante, Le le, Grava grava);

    void setFatores(QList<Fator> fatores) { m_fatores = std::move(fatores); }  // cdsFato, in order
    void setParcelasDesligadas(bool sim) { m_semParcelas = sim; }  // store parameter 82 is "D"

    // The field `campo` takes `valor` (its new value, read by the field's handlers in its place).
    void digitado(const QString& campo, Currency valor);

    // The 107 fields of cdsSimp, with their PRO_ prefix.
    static const QStringList& campos();

private:
    Currency v(const QString& campo) const;
    void set(const QString& campo, Currency valor);
    void reatribui(const QString& campo);

    void compraLiquida();
    void creditos();
    void creditosIpi();
    void custoLiquido();
    void icmsStCompraII(Currency p);
    void recalculaCompra();
    void precoVenda();
    void parcelas();
    Currency custoModelo89() const;
    Currency baseVenda89() const;
    void custoVariavel89();

    bool eh(const char* variante) const { return m_variante == QLatin1String(variante); }
    bool comCustoLiquido() const { return eh("33") || eh("34") || eh("38") || eh("40"); }

    QString m_variante;
    Le m_le;
    Grava m_grava;
    QList<Fator> m_fatores;
    bool m_semParcelas = false;
    QHash<QString, Currency> m_digitando;  // fields in their own handler: their new value
};

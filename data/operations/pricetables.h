// The SQL that picks one of a store's price tables (estoque.pro_preco1 .. pro_preco12) by a
// table number, for the operations that re-price sales documents and proposals.
#pragma once

#include <QString>
#include <QStringList>

// "decode(<selector>, <1>, <expr of 1>, ..., <last>, <expr of last>, <otherwise>)". `expr` holds
// %1 where the table's number goes; `textual` compares the selector with '1', '2' ... instead of
// 1, 2 ...
inline QString precoPorTabela(const QString& selector, bool textual, int last, const QString& expr,
                              const QString& otherwise)
{
    QStringList parts{selector};
    for (int t = 1; t <= last; ++t) {
        parts << (textual ? QStringLiteral("'%1'").arg(t) : QString::number(t));
        parts << expr.arg(t);
    }
    parts << otherwise;
    return QStringLiteral("decode(%1)").arg(parts.join(QStringLiteral(", ")));
}

// A price table number typed as text ("1" .. "12"), as an integer; 0 when it is none.
inline int numeroDaTabela(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

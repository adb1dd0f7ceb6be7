#include "reports/vendaloja.h"

#include "data/dataset/sqlconnection.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "reports/engine/displayformat.h"

VendaLoja SqlVendaLoja(SqlConnection& connection, const SqlFilter& condicaoA, const SqlFilter& condicaoB,
                       const SqlFilter& condicaoC, const QString& origemRat, int idLoja, const QString& perfil103)
{
    const bool hasA = !condicaoA.isEmpty();
    const bool hasC = !condicaoC.isEmpty();
    const QString sales = QStringLiteral("select loj_codigo codigo, sum(ven_totalliquido) valorvda, cast(0 as numeric(18,2)) valorrec"
                                         " from vendas where %1 group by 1").arg(condicaoA.text());
    const QString exits = QStringLiteral("select loj_codigo codigo, sum(sda_liquido) valorvda, cast(0 as numeric(18,2)) valorrec"
                                         " from saidas_apoio where %1 group by 1").arg(condicaoA.text());
    const QString invoices = QStringLiteral("select loj_codigo codigo, sum(ntf_liquido) valorvda, cast(0 as numeric(18,2)) valorrec"
                                            " from notasfiscais where %1 group by 1").arg(condicaoB.text());
    const QString receipts = QStringLiteral("select loj_codigo codigo, cast(0 as numeric(18,2)) valorvda,"
                                            " sum(case when rec_porconta > 0 then rec_porconta else rec_valorpago end) valorrec"
                                            " from contasreceber where %1 group by 1").arg(condicaoC.text());
    QStringList parts;
    BoundValues params;
    if (hasA) {
        if (perfil103 != u"N") {
            parts << sales;
        } else {
            parts << exits;
            // Invoices only under a condition of their own: none would sum every invoice ever.
            if (!condicaoB.isEmpty()) {
                parts << invoices;
                params << condicaoB.values();
            }
        }
        params << condicaoA.values();
    }
    if (hasC) {
        parts << receipts;
        params << condicaoC.values();
    }
    VendaLoja out;
    if (parts.isEmpty())
        return out;
    const QString sql = QStringLiteral("select r.codigo, sum(r.valorvda) valorvda, sum(r.valorrec) valorrec from (%1) r"
                                       " group by 1 order by 1")
                            .arg(parts.join(QStringLiteral(" union all ")));
    withTransaction(connection, [&](Transaction& tx) {
        Statement q(tx, sql);
        for (const auto& [name, value] : params)
            q.bind(name, DbValue(value));
        q.execute();
        while (q.fetch()) {
            VendaLojaRow row;
            row.codigo = q.asInt(0);
            row.valorVda = q.isNull(1) ? Currency() : q.asCurrency(1);
            row.valorRec = q.isNull(2) ? Currency() : q.asCurrency(2);
            out.rows << row;
        }
    });
    for (const VendaLojaRow& row : out.rows) {
        out.totalVendas += row.valorVda;
        out.totalRecebimentos += row.valorRec;
        if (row.codigo == idLoja)
            out.participacao += origemRat == u"V" ? row.valorVda : origemRat == u"R" ? row.valorRec : Currency();
    }
    // A share over an empty base stays 0: nothing is divided by zero.
    const Currency base = origemRat == u"V" ? out.totalVendas : out.totalRecebimentos;
    if (out.participacao > Currency() && base > Currency())
        out.participacao = out.participacao * Currency::fromUnits(100) / base;
    return out;
}

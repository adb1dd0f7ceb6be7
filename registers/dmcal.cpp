#include "registers/dmcal.h"

#include "data/dataset/sqlconnection.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/registrosbasicos.h"

QString TdmCal::aplicacao(SqlConnection& con, qint64 aplCodigo)
{
    return primeiroValor(con, QString::fromLatin1(kAplicacao), aplCodigo);
}

TdmCal::Modulo TdmCal::modulo(SqlConnection& con, qint64 mdsCodigo)
{
    Transaction tx(con.attachment(), TxOptions::readOnlyCommitted());
    Statement q(tx, QString::fromLatin1(kModuloComAplicacao));
    q.bind(QStringLiteral("CODIGO"), DbValue(mdsCodigo));
    q.execute();
    Modulo m;
    if (!q.fetch())
        return m;
    m.found = true;
    m.descricao = q.asString(0);
    m.aplCodigo = q.value(1);
    m.aplDescricao = q.asString(2);
    return m;
}

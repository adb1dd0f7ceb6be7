#include "data/search/receivablesearch.h"

#include "core/currency.h"

namespace {

const QString kSelect = QStringLiteral(
    "SELECT REC.REC_NUMERO, REC.VEN_NUMERO, REC.FPG_CODIGO, REC.LOJ_CODIGO, REC.REC_DOC, REC.REC_CARTAO, "
    "REC.REC_RESUMOCARTAO, REC.REC_DATALANC, REC.REC_DATAVENC, REC.REC_DATAPAG, REC.REC_SITUACAO, REC.REC_VALOR, "
    "REC.REC_VALORDESC, REC.REC_VALOR - COALESCE(REC.REC_VALORDESC, 0) AS REC_VALORPAGO, REC.PRE_CODIGO, "
    "FPG.FPG_DESCRICAO, CLI.CLI_NOME, REC.REC_VALORMULTA, REC.CLI_CODIGO "
    "FROM CONTASRECEBER REC INNER JOIN FORMASPAG FPG ON FPG.FPG_CODIGO = REC.FPG_CODIGO "
    "INNER JOIN CLIENTES CLI ON CLI.CLI_CODIGO = REC.CLI_CODIGO "
    "WHERE REC.REC_SITUACAO = 'A' AND ");

SearchStatement statement(const SqlFilter& where, const QString& order = QString())
{
    SearchStatement st;
    st.sql = kSelect + where.joined(QStringLiteral(" AND ")) + order;
    st.params = where.values();
    return st;
}

SearchStatement refused(const QString& message)
{
    SearchStatement st;
    st.refusal = message;
    return st;
}

}  // namespace

QString noPaymentFormMessage() { return QStringLiteral("Forma de pagamento não informada!!!"); }
QString invalidPaymentFormMessage() { return QStringLiteral("Código da forma de pagamento deve ser um número inteiro!!!"); }
QString invalidValueMessage() { return QStringLiteral("Valor informado inválido!!!"); }
QString invalidSaleMessage() { return QStringLiteral("Número da venda deve ser um número inteiro!!!"); }

SearchStatement openTitlesStatement(const OpenTitlesRequest& request)
{
    if (request.modelo < 1 || request.modelo > 3)
        return {};
    SqlFilter where;
    if (request.modelo != 3) {
        if (request.codigo.trimmed().isEmpty())
            return refused(noPaymentFormMessage());
        const std::optional<qint64> code = parseCode(request.codigo);
        if (!code)
            return refused(invalidPaymentFormMessage());
        where.add(QStringLiteral("REC.FPG_CODIGO = ?"), {QVariant(*code)});
    }
    if (request.modelo != 1) {
        const std::optional<Currency> value = Currency::parse(request.valor.trimmed(), QLatin1Char(','));
        if (!value)
            return refused(invalidValueMessage());
        where.add(QStringLiteral("REC.REC_VALOR = ?"), {QVariant::fromValue(*value)});
    }
    static const QStringList columns = {QStringLiteral("REC.REC_DATALANC"), QStringLiteral("REC.REC_DATAVENC"),
                                        QStringLiteral("REC.REC_DATAPAG")};
    QString order;
    if (request.data >= 1 && request.data <= 3) {
        const QString column = columns.at(request.data - 1);
        where.add(column + QStringLiteral(" BETWEEN ? AND ?"), {QVariant(request.de), QVariant(request.ate)});
        order = QStringLiteral(" ORDER BY ") + column;
    }
    return statement(where, order);
}

SearchStatement openTitlesByAuthorisation(const QString& text)
{
    SqlFilter where;
    where.add(QStringLiteral("REC.REC_CARTAO = ?"), {QVariant(text)});
    return statement(where);
}

SearchStatement openTitlesByNsu(const QString& text)
{
    SqlFilter where;
    where.add(QStringLiteral("REC.REC_RESUMOCARTAO = ?"), {QVariant(text)});
    return statement(where);
}

SearchStatement openTitlesBySale(const QString& text)
{
    const std::optional<qint64> sale = parseCode(text);
    if (!sale)
        return refused(invalidSaleMessage());
    SqlFilter where;
    where.add(QStringLiteral("REC.VEN_NUMERO = ?"), {QVariant(*sale)});
    return statement(where);
}

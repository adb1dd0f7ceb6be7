#include "data/search/productsearch.h"

namespace {

const QString kPromocao = QStringLiteral("CURRENT_DATE BETWEEN EST.EST_DTINIPROMOCAO AND EST.EST_DTFINPROMOCAO");

// The right that shows price table n: 194 to 197 for the first four, 260 to 267 for the rest.
int priceRight(int n) { return n <= 4 ? 193 + n : 255 + n; }

// Price of table n as the store's parameters 108 and 119 decide, inside and outside a promotion.
QString priceExpr(int n)
{
    const QString price = QStringLiteral("EST.PRO_PRECO%1").arg(n);
    const QString net = QStringLiteral("(COALESCE(EST.PRO_PRECO%1, 0) - COALESCE(EST.PRO_DESCONTO%1, 0))").arg(n);
    const QString promo = QStringLiteral("EST.PRO_PRECOP%1").arg(n);
    return QStringLiteral(
               "CASE WHEN %1 THEN "
               "CASE WHEN CPL108.CPL_PERFIL IN ('S', 'D') AND CPL119.CPL_PERFIL = 'S' THEN %2 "
               "WHEN CPL108.CPL_PERFIL IN ('S', 'D') AND CPL119.CPL_PERFIL = 'N' THEN %3 ELSE %4 END "
               "ELSE CASE WHEN CPL108.CPL_PERFIL = 'N' AND CPL119.CPL_PERFIL = 'S' THEN %2 ELSE %3 END END "
               "AS PRO_PRECO%5")
        .arg(kPromocao, net, price, promo)
        .arg(n);
}

// Stock less damaged (106), used (250) and, when asked, external (256) stock, by the row's store.
QString availableExpr(bool external)
{
    QString e = QStringLiteral(
        "COALESCE(EST.EST_ATUAL, 0) - CASE WHEN CPL106.CPL_PERFIL = 'S' THEN COALESCE(EST.EST_AVARIA, 0) ELSE 0 END "
        "- CASE WHEN CPL250.CPL_PERFIL = 'S' THEN COALESCE(EST.EST_USADO, 0) ELSE 0 END");
    if (external)
        e += QStringLiteral(" - CASE WHEN CPL256.CPL_PERFIL = 'S' THEN COALESCE(EST.EST_EXTERNO, 0) ELSE 0 END");
    return e;
}

QString parameterJoins(std::initializer_list<int> numbers)
{
    QString joins;
    for (int n : numbers)
        joins += QStringLiteral(" INNER JOIN CONFIG_PERFIL_LOJAS CPL%1 ON CPL%1.LOJ_CODIGO = EST.LOJ_CODIGO "
                                "AND CPL%1.PFL_CODIGO = %1")
                     .arg(n);
    return joins;
}

const QString kGradeJoins = QStringLiteral(
    " LEFT JOIN ESTOQUE_GRADES ESG ON ESG.PRO_CODIGO = EST.PRO_CODIGO AND ESG.LOJ_CODIGO = EST.LOJ_CODIGO"
    " LEFT JOIN CORES COR ON COR.COR_CODIGO = ESG.COR_CODIGO"
    " LEFT JOIN TAMANHOS %1 ON %1.TAM_CODIGO = CAST(ESG.TAM_CODIGO AS VARCHAR(6))");

void addSegment(SqlFilter& where, const ProductSearchUser& user)
{
    if (!user.segment.isNull() && user.segment.toString() != QLatin1String("9"))
        where.addNamed(QStringLiteral("PRO.PRO_SEGMENTO = :SEGMENTO"),
                       {qMakePair(QStringLiteral("SEGMENTO"), QVariant(user.segment.toString()))});
}

// The stock filter on the stock row's own figure, by the item's text.
void addStockFilter(SqlFilter& where, const QString& item)
{
    if (item.startsWith(QLatin1String("POSITIVO")))
        where.add(QStringLiteral("COALESCE(EST.EST_ATUAL, 0) > 0"));
    else if (item == QLatin1String("NEGATIVO"))
        where.add(QStringLiteral("COALESCE(EST.EST_ATUAL, 0) < 0"));
    else if (item == QLatin1String("ZERADO"))
        where.add(QStringLiteral("COALESCE(EST.EST_ATUAL, 0) = 0"));
}

void addSituation(SqlFilter& where, const QString& item)
{
    if (item.startsWith(QLatin1String("ATIVO")))
        where.add(QStringLiteral("PRO.PRO_SITUACAO = 'A'"));
    else if (item.startsWith(QLatin1String("INATIVO")))
        where.add(QStringLiteral("PRO.PRO_SITUACAO = 'I'"));
}

void addStore(SqlFilter& where, int store)
{
    where.addNamed(QStringLiteral("EST.LOJ_CODIGO = :LOJA"), {qMakePair(QStringLiteral("LOJA"), QVariant(store))});
}

SearchStatement finish(const QString& select, const QString& from, const SqlFilter& where, const QString& tail)
{
    SearchStatement st;
    st.sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3%4").arg(select, from, where.joined(QStringLiteral(" AND ")), tail);
    st.params = where.values();
    return st;
}

// --- price and volume search ---

QString priceFrom(bool gradeMode)
{
    QString from = QStringLiteral(
                       "PRODUTOS PRO INNER JOIN MARCAS MAR ON MAR.MAR_CODIGO = PRO.MAR_CODIGO "
                       "INNER JOIN CREDORES CRE ON CRE.CRE_CODIGO = PRO.CRE_CODIGO "
                       "INNER JOIN ESTOQUE EST ON EST.PRO_CODIGO = PRO.PRO_CODIGO")
                   + parameterJoins({106, 108, 119, 250, 256});
    if (gradeMode)
        from += kGradeJoins.arg(QStringLiteral("TAM"));
    return from;
}

const QString kPriceOrder = QStringLiteral(" ORDER BY PRO.PRO_DESCRICAO");

// The column "Buscar por" compares; empty for a text that is none of the items.
QString priceSearchedColumn(const QString& item)
{
    static const QList<QPair<QString, QString>> columns = {
        {QStringLiteral("DESCRIÇÃO"), QStringLiteral("PRO.PRO_DESCRICAO")},
        {QStringLiteral("DESCRIÇÃO FISCAL"), QStringLiteral("PRO.PRO_DESCFISCAL")},
        {QStringLiteral("MARCA"), QStringLiteral("MAR.MAR_DESCRICAO")},
        {QStringLiteral("REFERÊNCIA"), QStringLiteral("PRO.PRO_REF")},
        {QStringLiteral("FORNECEDOR"), QStringLiteral("CRE.CRE_NOME")},
        {QStringLiteral("APLICAÇÃO"), QStringLiteral("PRO.PRO_APLICACAO")},
    };
    for (const auto& c : columns) {
        if (c.first == item)
            return c.second;
    }
    return QString();
}

QString descriptionExpr(bool fiscal)
{
    return fiscal ? QStringLiteral("PRO.PRO_DESCFISCAL AS PRO_DESCRICAO") : QStringLiteral("PRO.PRO_DESCRICAO");
}

}  // namespace

const QStringList& priceSearchItems()
{
    static const QStringList items = {QStringLiteral("DESCRIÇÃO"), QStringLiteral("DESCRIÇÃO FISCAL"),
                                      QStringLiteral("MARCA"),     QStringLiteral("REFERÊNCIA"),
                                      QStringLiteral("FORNECEDOR"), QStringLiteral("APLICAÇÃO")};
    return items;
}

const QStringList& priceSituationItems()
{
    static const QStringList items = {QStringLiteral("ATIVO"), QStringLiteral("INATIVO"), QStringLiteral("TODOS")};
    return items;
}

const QStringList& priceVolumeItems()
{
    static const QStringList items = {QStringLiteral("POSITIVO"), QStringLiteral("NEGATIVO"), QStringLiteral("ZERADO"),
                                      QStringLiteral("TODOS")};
    return items;
}

QList<SearchColumn> priceSearchColumns(bool gradeMode, bool fiscalDescription)
{
    const QString qtd = QString();  // quantity masks come from the store at showing time
    QList<SearchColumn> c = {
        {QStringLiteral("PRO.PRO_CODIGO"), QStringLiteral("Código"), 98, qtd},
        {descriptionExpr(fiscalDescription), QStringLiteral("Descrição"), 298, qtd},
        {gradeMode ? QStringLiteral("COALESCE(COR.COR_DESCRICAO, PRO.PRO_COR) AS PRO_COR") : QStringLiteral("PRO.PRO_COR"),
         QStringLiteral("Cor"), 56, qtd},
        {gradeMode ? QStringLiteral("COALESCE(CAST(ESG.TAM_CODIGO AS VARCHAR(6)), PRO.PRO_TAM) AS PRO_TAM")
                   : QStringLiteral("PRO.PRO_TAM"),
         QStringLiteral("Tam"), 22, qtd},
        {QStringLiteral("MAR.MAR_DESCRICAO"), QStringLiteral("Marca"), 67, qtd},
    };
    for (int n = 1; n <= 12; ++n) {
        SearchColumn p{priceExpr(n), n <= 9 ? QStringLiteral("Preço %1").arg(n) : QStringLiteral("Preço%1").arg(n), 62,
                       qtd};
        p.right = priceRight(n);
        c << p;
    }
    c << SearchColumn{availableExpr(true) + QStringLiteral(" AS EST_ATUAL"), QStringLiteral("Est.Provisão"), 83, qtd}
      << SearchColumn{QStringLiteral("EST.EST_APOIO"), QStringLiteral("Est.Fisco"), 79, qtd};
    SearchColumn avaria{QStringLiteral("EST.EST_AVARIA"), QStringLiteral("Est.Avaria"), 67, qtd};
    avaria.right = 334;
    SearchColumn externo{QStringLiteral("EST.EST_EXTERNO"), QStringLiteral("Est.Externo"), 62, qtd};
    externo.right = 335;
    SearchColumn reserva{QStringLiteral("EST.EST_RESERVA"), QStringLiteral("Est.Resva"), 55, qtd};
    reserva.right = 336;
    c << avaria << externo << reserva;
    c << SearchColumn{gradeMode ? QStringLiteral("ESG.ESG_ATUAL") : QStringLiteral("CAST(0 AS NUMERIC(15,4)) AS ESG_ATUAL"),
                      QStringLiteral("Est.Grade"), 56, qtd}
      << SearchColumn{QStringLiteral("PRO.PRO_ROTATIVIDADE"), QStringLiteral("R"), -1, qtd}
      << SearchColumn{QStringLiteral("EST.EST_DATAPREVISAO"), QStringLiteral("Dt. Previsão"), 76, qtd}
      << SearchColumn{QStringLiteral("EST.EST_PEDIDO"), QStringLiteral("Est.Pedido"), 67, qtd}
      << SearchColumn{QStringLiteral("PRO.PRO_ESPECIFICACAO"), QStringLiteral("Especificações"), 350, qtd}
      << SearchColumn{QStringLiteral("PRO.PRO_CODIGOCONTABIL"), QString(), -1, qtd}
      << SearchColumn{QStringLiteral("PRO.PRO_REF"), QString(), -1, qtd}
      << SearchColumn{QStringLiteral("PRO.PRO_APLICACAO"), QString(), -1, qtd}
      << SearchColumn{QStringLiteral("EST.PRO_RUA"), QString(), -1, qtd}
      << SearchColumn{QStringLiteral("EST.PRO_ENDERECO"), QStringLiteral("Endereço"), 64, qtd}
      << SearchColumn{QStringLiteral("PRO.PRO_CODIGOBAR"), QString(), -1, qtd}
      << SearchColumn{QStringLiteral("PRO.PRO_EMBALAGEM"), QStringLiteral("Emb"), 25, qtd}
      << SearchColumn{QStringLiteral("PRO.PRO_UNIDADE"), QStringLiteral("Und"), 24, qtd}
      << SearchColumn{gradeMode ? QStringLiteral("ESG.PRG_CODIGO") : QStringLiteral("CAST(NULL AS VARCHAR(14)) AS PRG_CODIGO"),
                      QStringLiteral("Cód.Grade"), 97, qtd}
      << SearchColumn{QStringLiteral("EST.EST_DTALTERACAO"), QString(), -1, qtd}
      << SearchColumn{gradeMode ? QStringLiteral("TAM.TAM_DESCRICAO")
                                : QStringLiteral("CAST(NULL AS VARCHAR(100)) AS TAM_DESCRICAO"),
                      QStringLiteral("Desc.Tam"), 49, qtd}
      << SearchColumn{QStringLiteral("PRO.PRO_FARMAPOPULAR"), QString(), -1, qtd}
      << SearchColumn{QStringLiteral("PRO.CLT_CODIGO"), QString(), -1, qtd}
      << SearchColumn{QStringLiteral("PRO.PRO_FOTO"), QString(), -1, qtd}
      << SearchColumn{QStringLiteral("PRO.PRO_KIT"), QString(), -1, qtd}
      << SearchColumn{QStringLiteral("EST.EST_FORNECEDOR"), QStringLiteral("Est. Fornec."), 61, qtd};
    SearchColumn custo{QStringLiteral("PRO.PRO_PRCCUSTO"), QString(), -1, qtd};
    custo.right = 193;
    c << custo;
    return c;
}

SearchStatement priceSearchStatement(const PriceSearchRequest& request, const ProductSearchUser& user)
{
    const QString column = priceSearchedColumn(request.buscarPor);
    if (column.isEmpty()) {
        SearchStatement refused;
        refused.refusal = invalidFieldMessage();
        return refused;
    }
    SqlFilter where;
    addStore(where, user.stockStore);
    addSegment(where, user);
    addSituation(where, request.situacao);
    addStockFilter(where, request.volumes);

    const bool description = column == QLatin1String("PRO.PRO_DESCRICAO") || column == QLatin1String("PRO.PRO_DESCFISCAL");
    // A description fragment "=" an application fragment; only an "=" among the first 61 characters splits.
    const qsizetype split = request.text.left(61).lastIndexOf(QLatin1Char('='));
    BoundValues values;
    if (description && split >= 0) {
        const QString left = modeCondition(column, request.mode, request.text.left(split), QStringLiteral("TEXTO"), values);
        const QString right = modeCondition(QStringLiteral("PRO.PRO_APLICACAO"), request.mode,
                                            request.text.mid(split + 1, 100), QStringLiteral("APLICACAO"), values);
        where.addNamed(left + QStringLiteral(" AND ") + right, values);
    } else {
        where.addNamed(modeCondition(column, request.mode, request.text, QStringLiteral("TEXTO"), values), values);
    }
    const bool fiscal = request.buscarPor == QStringLiteral("DESCRIÇÃO FISCAL");
    return finish(selectList(priceSearchColumns(user.gradeMode, fiscal), user.hasRight), priceFrom(user.gradeMode), where,
                  kPriceOrder);
}

SearchStatement priceLocateStatement(const QString& model, const QString& code, const QString& volumes,
                                     const ProductSearchUser& user)
{
    SqlFilter where;
    addStore(where, user.stockStore);
    const QVariant anywhere(QLatin1Char('%') + code + QLatin1Char('%'));
    if (model == QLatin1String("1")) {
        if (user.gradeMode)
            where.addNamed(QStringLiteral("(PRO.PRO_CODIGO LIKE :CODIGO OR EXISTS (SELECT 1 FROM PROD_GRADES PRG "
                                          "WHERE PRG.PRO_CODIGO = PRO.PRO_CODIGO AND PRG.PRG_CODIGO LIKE :CODIGO))"),
                           {qMakePair(QStringLiteral("CODIGO"), anywhere)});
        else
            where.addNamed(QStringLiteral("PRO.PRO_CODIGO LIKE :CODIGO"), {qMakePair(QStringLiteral("CODIGO"), anywhere)});
    } else if (model == QLatin1String("2")) {
        const std::optional<qint64> n = parseCode(code);
        if (!n) {
            SearchStatement refused;
            refused.refusal = invalidCodeMessage();
            return refused;
        }
        where.addNamed(QStringLiteral("PRO.PRO_CODIGOCONTABIL = :CODIGO"), {qMakePair(QStringLiteral("CODIGO"), QVariant(*n))});
    } else if (model == QLatin1String("3")) {
        where.addNamed(QStringLiteral("PRO.PRO_CODIGOBAR LIKE :CODIGO"), {qMakePair(QStringLiteral("CODIGO"), anywhere)});
    } else if (model == QLatin1String("4")) {
        if (user.stockStoreIsLogin)
            where.addNamed(QStringLiteral("PRO.PRO_REF LIKE :CODIGO"), {qMakePair(QStringLiteral("CODIGO"), anywhere)});
        else
            where.addNamed(QStringLiteral("PRO.PRO_REF = :CODIGO"), {qMakePair(QStringLiteral("CODIGO"), QVariant(code))});
    } else if (model == QLatin1String("5") && user.gradeMode) {
        where.addNamed(QStringLiteral("ESG.PRG_CODIGO = :CODIGO"), {qMakePair(QStringLiteral("CODIGO"), QVariant(code))});
    }
    addStockFilter(where, volumes);
    addSegment(where, user);
    return finish(selectList(priceSearchColumns(user.gradeMode, false), user.hasRight), priceFrom(user.gradeMode), where,
                  kPriceOrder);
}

SearchStatement storeVolumesStatement(const QString& product, int loginStore, bool freeUser)
{
    const QString provision =
        freeUser ? QStringLiteral("EST.EST_ATUAL")
                 : QStringLiteral("CASE WHEN C406.LOJ_CODIGO IS NULL OR EST.LOJ_CODIGO = :LOJA OR C406.CPL_VALOR = :LOJA "
                                  "OR C406.CPL_PERFIL = 'S' THEN EST.EST_ATUAL END AS EST_ATUAL");
    SearchStatement st;
    st.sql = QStringLiteral(
                 "SELECT LOJ.LOJ_NOMEABR, %1, EST.EST_APOIO, EST.EST_RESERVA, EST.EST_AVARIA, EST.EST_USADO, "
                 "EST.EST_TRANSITO, EST.EST_EXTERNO, EST.EST_DATAPREVISAO, EST.EST_PEDIDO, EST.LOJ_CODIGO "
                 "FROM ESTOQUE EST INNER JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO = EST.LOJ_CODIGO "
                 "LEFT JOIN CONFIG_PERFIL_LOJAS C406 ON C406.LOJ_CODIGO = EST.LOJ_CODIGO AND C406.PFL_CODIGO = 406 "
                 "WHERE EST.PRO_CODIGO = :PRODUTO ORDER BY EST.LOJ_CODIGO")
                 .arg(provision);
    st.params << qMakePair(QStringLiteral("PRODUTO"), QVariant(product));
    if (!freeUser)
        st.params << qMakePair(QStringLiteral("LOJA"), QVariant(loginStore));
    return st;
}

// --- cost and margin search ---

namespace {

// Margin of table n over the purchase price (parameter 147 "1") or the cost price.
QString marginExpr(int n)
{
    const QString base = QStringLiteral("(CASE WHEN CPL147.CPL_PERFIL = '1' THEN PRO.PRO_PRCCOMPRA ELSE PRO.PRO_PRCCUSTO END)");
    const QString price = QStringLiteral("COALESCE(EST.PRO_PRECO%1, 0)").arg(n);
    const QString net = QStringLiteral("(%1 - COALESCE(EST.PRO_DESCONTO%2, 0))").arg(price).arg(n);
    const QString promo = QStringLiteral("COALESCE(EST.PRO_PRECOP%1, 0)").arg(n);
    auto pct = [&](const QString& value) {
        return QStringLiteral("CAST(((%1 - %2) * 100) / %2 AS NUMERIC(15,4))").arg(value, base);
    };
    return QStringLiteral(
               "CASE WHEN NOT (COALESCE(PRO.PRO_PRCCOMPRA, 0) > 0 AND %1 > 0 AND COALESCE(PRO.PRO_PRCCUSTO, 0) > 0) "
               "THEN CAST(0 AS NUMERIC(15,4)) "
               "WHEN %2 THEN CASE WHEN CPL108.CPL_PERFIL = 'S' THEN %3 ELSE %4 END "
               "ELSE CASE WHEN CPL108.CPL_PERFIL = 'N' THEN %3 ELSE %5 END END AS PRO_MPRECO%6")
        .arg(price, kPromocao, pct(net), pct(promo), pct(price))
        .arg(n);
}

QString costFrom()
{
    return QStringLiteral(
               "PRODUTOS PRO INNER JOIN MARCAS MAR ON MAR.MAR_CODIGO = PRO.MAR_CODIGO "
               "INNER JOIN ESTOQUE EST ON EST.PRO_CODIGO = PRO.PRO_CODIGO")
           + parameterJoins({106, 108, 147, 250}) + kGradeJoins.arg(QStringLiteral("TMN"));
}

SearchColumn withRight(const QString& expr, int right)
{
    SearchColumn c{expr, QString(), -1, QString()};
    c.right = right;
    return c;
}

SearchColumn plain(const QString& expr) { return SearchColumn{expr, QString(), -1, QString()}; }

}  // namespace

const QStringList& costSearchItems()
{
    static const QStringList items = {QStringLiteral("DESCRIÇÃO"), QStringLiteral("DESCRIÇÃO FISCAL"),
                                      QStringLiteral("REFERÊNCIA"), QStringLiteral("CÓDIGO"),
                                      QStringLiteral("MARCA"),      QStringLiteral("APLICAÇÃO"),
                                      QStringLiteral("CÓDIGO GRADE")};
    return items;
}

const QStringList& costSituationItems()
{
    static const QStringList items = {QStringLiteral("ATIVOS"), QStringLiteral("INATIVOS"), QStringLiteral("TODOS")};
    return items;
}

const QStringList& costStockItems()
{
    static const QStringList items = {QStringLiteral("POSITIVO I"), QStringLiteral("NEGATIVO"), QStringLiteral("ZERADO"),
                                      QStringLiteral("POSITIVO T"), QStringLiteral("TODOS")};
    return items;
}

QList<SearchColumn> costSearchColumns(bool fiscalDescription)
{
    // Purchase and cost prices, markups and margins reveal the cost: right 193.
    QList<SearchColumn> c = {
        plain(QStringLiteral("PRO.PRO_CODIGO")),
        plain(QStringLiteral("PRO.PRO_REF")),
        plain(descriptionExpr(fiscalDescription)),
        plain(QStringLiteral("MAR.MAR_DESCRICAO")),
        plain(QStringLiteral("COALESCE(COR.COR_DESCRICAO, PRO.PRO_COR) AS PRO_COR")),
        plain(QStringLiteral("COALESCE(TMN.TAM_DESCRICAO, PRO.PRO_TAM) AS PRO_TAM")),
        withRight(QStringLiteral("PRO.PRO_PRCCOMPRA"), 193),
        withRight(QStringLiteral("PRO.PRO_PRCCUSTO"), 193),
        withRight(QStringLiteral("PRO.PRO_PRCCOMPRAFISCAL"), 193),
        withRight(QStringLiteral("EST.PRO_PRECO1"), priceRight(1)),
        withRight(QStringLiteral("EST.PRO_PRECO2"), priceRight(2)),
        plain(QStringLiteral("EST.EST_APOIO")),
        plain(QStringLiteral("ESG.ESG_ATUAL")),
        plain(QStringLiteral("EST.PRO_RUA")),
        plain(QStringLiteral("EST.PRO_ENDERECO")),
        plain(QStringLiteral("PRO.PRO_APLICACAO")),
        plain(QStringLiteral("PRO.PRO_CODIGOCONTABIL")),
    };
    for (int n = 3; n <= 12; ++n)
        c << withRight(QStringLiteral("EST.PRO_PRECO%1").arg(n), priceRight(n));
    c << withRight(QStringLiteral("PRO.PRO_MAVISTA"), 193) << withRight(QStringLiteral("PRO.PRO_MAPRAZO"), 193)
      << withRight(marginExpr(1), 193) << withRight(marginExpr(2), 193) << plain(QStringLiteral("EST.EST_DTALTERACAO"))
      << plain(QStringLiteral("PRO.PRO_ICMS")) << plain(QStringLiteral("PRO.PRO_FRETEFISCAL"))
      << plain(QStringLiteral("PRO.PRO_IPI")) << plain(QStringLiteral("PRO.PRO_PERCDIFICMS"))
      << plain(QStringLiteral("PRO.PRO_ICMSANT")) << plain(QStringLiteral("PRO.PRO_ICMSST"))
      << withRight(QStringLiteral("PRO.PRO_CUSTOFISCAL"), 193) << withRight(QStringLiteral("PRO.PRO_MPRECO3"), 193)
      << withRight(QStringLiteral("PRO.PRO_MPRECO4"), 193) << plain(QStringLiteral("PRO.PRO_ROTATIVIDADE"))
      << plain(QStringLiteral("PRO.PRO_UNIDADE")) << plain(QStringLiteral("PRO.PRO_EMBALAGEM"))
      << plain(QStringLiteral("ESG.PRG_CODIGO"));
    return c;
}

SearchStatement costSearchStatement(const CostSearchRequest& request, const ProductSearchUser& user)
{
    static const QList<QPair<QString, QString>> anywhere = {
        {QStringLiteral("DESCRIÇÃO"), QStringLiteral("PRO.PRO_DESCRICAO")},
        {QStringLiteral("DESCRIÇÃO FISCAL"), QStringLiteral("PRO.PRO_DESCFISCAL")},
        {QStringLiteral("REFERÊNCIA"), QStringLiteral("PRO.PRO_REF")},
        {QStringLiteral("CÓDIGO"), QStringLiteral("PRO.PRO_CODIGO")},
        {QStringLiteral("MARCA"), QStringLiteral("MAR.MAR_DESCRICAO")},
        {QStringLiteral("APLICAÇÃO"), QStringLiteral("PRO.PRO_APLICACAO")},
    };
    SqlFilter where;
    BoundValues values;
    QString condition;
    for (const auto& a : anywhere) {
        if (a.first == request.buscarPor)
            condition = modeCondition(a.second, SearchMode::Anywhere, request.text, QStringLiteral("TEXTO"), values);
    }
    if (request.buscarPor == QStringLiteral("CÓDIGO GRADE"))
        condition = modeCondition(QStringLiteral("ESG.PRG_CODIGO"), SearchMode::Exact, request.text,
                                  QStringLiteral("TEXTO"), values);
    if (condition.isEmpty()) {
        SearchStatement refused;
        refused.refusal = invalidFieldMessage();
        return refused;
    }
    where.addNamed(condition, values);
    addStore(where, user.loginStore);
    addSituation(where, request.situacao);
    addSegment(where, user);
    addStockFilter(where, request.estoque);

    const bool fiscal = request.buscarPor == QStringLiteral("DESCRIÇÃO FISCAL");
    const QList<SearchColumn> columns = costSearchColumns(fiscal);
    QString select = selectList(columns, user.hasRight);
    QString tail = QStringLiteral(" ORDER BY PRO.PRO_DESCRICAO");
    const QString available = availableExpr(false);
    if (request.estoque == QLatin1String("POSITIVO T")) {
        // One row per product over its grade rows, the available stock summed.
        QStringList positions;
        for (qsizetype i = 1; i <= allowedColumns(columns, user.hasRight).size(); ++i)
            positions << QString::number(i);
        select += QStringLiteral(", SUM(%1) AS EST_ATUAL").arg(available);
        tail = QStringLiteral(" GROUP BY %1%2").arg(positions.join(QStringLiteral(", ")), tail);
    } else {
        select += QStringLiteral(", %1 AS EST_ATUAL").arg(available);
    }
    return finish(select, costFrom(), where, tail);
}

SearchStatement costLocateStatement(const QString& code, const ProductSearchUser& user)
{
    SqlFilter where;
    addStore(where, user.loginStore);
    where.addNamed(QStringLiteral("PRO.PRO_CODIGO LIKE :CODIGO"),
                   {qMakePair(QStringLiteral("CODIGO"), QVariant(QLatin1Char('%') + code + QLatin1Char('%')))});
    addSegment(where, user);
    return finish(selectList(costSearchColumns(false), user.hasRight) + QStringLiteral(", %1 AS EST_ATUAL").arg(availableExpr(false)),
                  costFrom(), where, QString());
}

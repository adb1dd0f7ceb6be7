#include "data/modules/loginsession.h"

#include "data/dataset/dataset.h"
#include "data/dataset/field.h"
#include "data/dataset/sqlprovider.h"
#include "data/modules/localcaches.h"

namespace {

const StoreParameter kParameters[] = {
    {1, "loj_perfil1", ParamKind::Text},
    {5, "loj_perfil5", ParamKind::Text},
    {6, "loj_impcompcaixainst", ParamKind::Text},
    {9, "loj_dias_pri_parcela", ParamKind::Real},
    {12, "loj_estoquetransf", ParamKind::Text},
    {13, "Loj_codigo_estoque", ParamKind::StockStore},
    {18, "Loj_NoRomaneio", ParamKind::Text},
    {19, "Loj_NoComp_montagem", ParamKind::Text},
    {20, "loj_perfil20", ParamKind::Text},
    {22, "loj_perfil22", ParamKind::Text},
    {27, "loj_dias_provisaodesconto", ParamKind::Real},
    {28, "loj_perfil28", ParamKind::TextAndReal, "loj_perfil28valor"},
    {29, "loj_perfil29", ParamKind::Text},
    {30, "loj_perfil30", ParamKind::Text},
    {31, "loj_perc_renda", ParamKind::Real},
    {32, "loj_perfil32", ParamKind::Text},
    {33, "Loj_Obrigar_CCCaixa", ParamKind::Text},
    {34, "Loj_DestinoCaixa", ParamKind::Text},
    {35, "loj_saldoanterior", ParamKind::Text},
    {39, "Loj_Qtdecimalquant", ParamKind::Integer},
    {40, "Loj_Qtdecimalpreco", ParamKind::PriceDecimals},
    {44, "Loj_limite_Venda", ParamKind::Integer},
    {45, "loj_limite_parcela", ParamKind::Real},
    {51, "Loj_spcserasa", ParamKind::Text},
    {52, "loj_codcodigobarras", ParamKind::Text},
    {60, "loj_perfil60", ParamKind::TextAndInteger, "loj_PerfilValor60"},
    {61, "loj_perfil61", ParamKind::Text},
    {64, "loj_perfil64", ParamKind::TextAndReal, "loj_perfil64valor"},
    {65, "loj_perfil65", ParamKind::Text},
    {69, "loj_crt", ParamKind::Text},
    {71, "loj_vendatecpe", ParamKind::Text},
    {74, "loj_markup", ParamKind::Text},
    {80, "Loj_perfil80", ParamKind::Integer},
    {81, "Loj_perfil81", ParamKind::Text},
    {82, "Loj_perfil82", ParamKind::Text},
    {83, "loj_descantmensal", ParamKind::Real},
    {84, "loj_diasCarencia", ParamKind::Real},
    {85, "loj_nocontratoseguro", ParamKind::Text},
    {86, "loj_perfil86", ParamKind::Text},
    {87, "loj_modpesquisa", ParamKind::Text},
    {88, "Loj_preconoacertoestoque", ParamKind::Text},
    {89, "loj_perfil89", ParamKind::Text},
    {90, "loj_seguro", ParamKind::Real},
    {91, "loj_perfil91", ParamKind::Text},
    {92, "loj_departamental", ParamKind::Text},
    {94, "loj_perfil94", ParamKind::Text},
    {98, "loj_obrigamotivoacerto", ParamKind::Text},
    {99, "loj_fixacobradorbxtitulo", ParamKind::Text},
    {102, "loj_popularizaIcmsXML", ParamKind::Text},
    {103, "loj_perfil103", ParamKind::Text},
    {105, "loj_NoDiasCancReservas", ParamKind::Real},
    {106, "loj_perfil106", ParamKind::Text},
    {108, "loj_perfil108", ParamKind::Text},
    {110, "Loj_Segmento", ParamKind::Text},
    {113, "loj_gtipovendaloja", ParamKind::Text},
    {114, "loj_perfil114", ParamKind::Text},
    {115, "loj_perfil115", ParamKind::Text},
    {116, "loj_adicchqvenda", ParamKind::Text},
    {117, "loj_estminimo", ParamKind::Text},
    {120, "loj_calcicmsst", ParamKind::Text},
    {122, "loj_itensrepetidosvenda", ParamKind::Text},
    {124, "loj_cnffluxotesouraria", ParamKind::Text},
    {125, "loj_ambiente", ParamKind::Text},
    {126, "loj_prioriaprecopdv", ParamKind::Text},
    {128, "loj_perfil128", ParamKind::Text},
    {129, "loj_perfil129", ParamKind::Text},
    {133, "loj_nopagamento", ParamKind::Text},
    {134, "loj_valores_signacao", ParamKind::Text},
    {135, "loj_vendas_especiais", ParamKind::Text},
    {140, "loj_perfil140", ParamKind::TextOrN},
    {143, "loj_perfil143", ParamKind::TextOrN},
    {152, "loj_perfil152", ParamKind::Text},
    {155, "loj_cnffluxobanco", ParamKind::Text},
    {156, "loj_perfil156", ParamKind::Text},
    {161, "loj_Perfil161", ParamKind::Text},
    {162, "loj_Perfil162", ParamKind::Text},
    {179, "loj_autoselecionarbaixasreceber", ParamKind::Text},
    {194, "loj_BaixaSerialLote", ParamKind::Text},
    {195, "loj_perfil195", ParamKind::Text},
    {197, "loj_perfil197", ParamKind::Text},
    {198, "loj_perfil198", ParamKind::Text},
    {220, "loj_perfil220", ParamKind::Text},
    {224, "loj_perfil224", ParamKind::Text},
    {225, "loj_perfil225", ParamKind::Text},
    {226, "loj_itensrepetidosacerto", ParamKind::Text},
    {239, "loj_Perfil_ItensProposta", ParamKind::Text},
    {248, "loj_perfil248", ParamKind::Text},
    {249, "loj_perfil249", ParamKind::Text},
    {287, "loj_perfil287", ParamKind::Text},
    {296, "loj_perfil296", ParamKind::Text},
    {301, "loj_perfil301", ParamKind::Text},
    {302, "loj_perfil302", ParamKind::Text},
    {309, "loj_perfil309", ParamKind::Text},
    {310, "loj_perfil310", ParamKind::Text},
    {313, "hierarquia", ParamKind::Hierarchy},
    {318, "loj_perfil318", ParamKind::Text},
    {321, "loj_perfil321", ParamKind::Text},
    {322, "loj_perfil322", ParamKind::Text},
    {324, "loj_perfil324", ParamKind::TextAndReal, "loj_perfil324valor"},
    {325, "loj_perfil325", ParamKind::Text},
    {330, "loj_perfil330", ParamKind::Text},
    {331, "loj_perfil331", ParamKind::Text},
    {333, "Loj_perfil333", ParamKind::Integer},
    {336, "loj_perfil336", ParamKind::Text},
    {337, "loj_perfil337", ParamKind::Text},
    {340, "loj_perfil340", ParamKind::Text},
    {344, "loj_perfil344", ParamKind::Text},
    {349, "loj_perfil349", ParamKind::Text},
    {355, "loj_perfil355valor", ParamKind::Real},
    {371, "loj_perfil371", ParamKind::Text},
    {378, "loj_perfil378valor", ParamKind::Real},
    {401, "loj_perfil401", ParamKind::Text},
    {402, "loj_perfil402", ParamKind::Text},
    {403, "loj_perfil403", ParamKind::Text},
    {404, "loj_perfil404", ParamKind::Text},
    {413, "loj_perfil413", ParamKind::Text},
};

QVariantMap rowOf(const Dataset& ds)
{
    QVariantMap row;
    for (const Field* f : ds.fields())
        row.insert(f->name(), f->value());
    return row;
}

// The user's row as the database holds it now, with the columns of the login cache; empty when
// the user is absent or not active.
QVariantMap userFromDatabase(SqlConnection& con, int codigo)
{
    const CacheDefinition& def = *findCache(QStringLiteral("cdsLogin"));
    QString sql = QString::fromLatin1(def.source);
    sql.truncate(sql.indexOf(QLatin1String(" WHERE ")));
    sql += QStringLiteral(" WHERE U.USU_CODIGO = :USU_CODIGO");
    Dataset ds;
    defineCacheFields(ds, def);
    SqlProvider provider(con, QStringLiteral("qrLogin"), sql);
    ds.setProvider(&provider);
    ds.setParam(QStringLiteral("USU_CODIGO"), codigo);
    ds.open();
    if (ds.isEmpty() || ds.fieldByName(QStringLiteral("USU_SITUACAO")).asString() != QLatin1String("A"))
        return {};
    return rowOf(ds);
}

// The scheme's text split at ";": a name counts only once its ";" is reached; eight at most.
void applyHierarchy(QStringList& names, const QString& scheme)
{
    QString current;
    int index = 0;
    for (const QChar c : scheme) {
        if (c != QLatin1Char(';')) {
            current += c;
            continue;
        }
        if (index < names.size())
            names[index] = current;
        ++index;
        current.clear();
    }
}

// The logged store's variables, each a copy of one column of its cdsLoja row.
struct StoreVariable {
    const char* variable;
    const char* column;
};
constexpr StoreVariable kStoreVariables[] = {
    {"Loj_Codigo_I", "LOJ_CODIGO"}, {"Loj_Codigo_A", "LOJ_CODIGO"}, {"Loj_Nome", "LOJ_NOME"},
    {"Loj_Fantasia", "LOJ_FANTASIA"}, {"Loj_Nomeabr", "LOJ_NOMEABR"}, {"Loj_Endereco", "LOJ_ENDERECO"},
    {"Loj_Cep", "LOJ_CEP"}, {"Loj_Bairro", "LOJ_BAIRRO"}, {"Loj_Cidade", "MUN_NOME"}, {"Loj_Uf", "LOJ_UF"},
    {"Loj_Fone", "LOJ_FONE"}, {"Loj_Fax", "LOJ_FAX"}, {"Loj_Celular", "LOJ_CELULAR"}, {"Loj_Cnpj", "LOJ_CNPJ"},
    {"Loj_Cgf", "LOJ_CGF"}, {"Loj_Email", "LOJ_EMAIL"}, {"Loj_Contato", "LOJ_CONTATO"},
    {"loj_numero", "LOJ_NUMERO"}, {"Mun_codigo", "MUN_CODIGO"}, {"Loj_Site", "LOJ_SITE"},
    {"Loj_Compl_Endereco", "LOJ_COMPL_ENDERECO"}, {"Loj_Cert_Autorizacao_secap", "LOJ_CERT_AUTORIZACAO_SECAP"},
    {"loj_margemfiscal", "LOJ_MARGEMFISCAL"},
};

// The "not set" value of each variable, so a parameter absent for the store never keeps another
// store's value.
void resetParameters(QHash<QString, QVariant>& params, int loja)
{
    const QVariant zero = QVariant::fromValue(Currency());
    for (const StoreParameter& p : kParameters) {
        const QString var = QString::fromLatin1(p.variable);
        switch (p.kind) {
        case ParamKind::Text: params[var] = QString(); break;
        case ParamKind::TextOrN: params[var] = QStringLiteral("N"); break;
        case ParamKind::Integer: params[var] = 0; break;
        case ParamKind::Real: params[var] = zero; break;
        case ParamKind::TextAndReal:
            params[var] = QString();
            params[QString::fromLatin1(p.second)] = zero;
            break;
        case ParamKind::TextAndInteger:
            params[var] = QString();
            params[QString::fromLatin1(p.second)] = 0;
            break;
        case ParamKind::StockStore: params[var] = loja; break;
        case ParamKind::PriceDecimals: params[var] = 2; break;
        case ParamKind::Hierarchy: break;
        }
    }
}

void applyParameter(LoginSession& s, const StoreParameter& p, const QString& perfil, Currency valor,
                    const Dataset* esquemas)
{
    const QString var = QString::fromLatin1(p.variable);
    const int whole = int(valor.toScaled(0));
    switch (p.kind) {
    case ParamKind::Text: s.params[var] = perfil; break;
    case ParamKind::TextOrN: s.params[var] = perfil.trimmed().isEmpty() ? QStringLiteral("N") : perfil; break;
    case ParamKind::Integer: s.params[var] = whole; break;
    case ParamKind::Real: s.params[var] = QVariant::fromValue(valor); break;
    case ParamKind::TextAndReal:
        s.params[var] = perfil;
        s.params[QString::fromLatin1(p.second)] = QVariant::fromValue(valor);
        break;
    case ParamKind::TextAndInteger:
        s.params[var] = perfil;
        s.params[QString::fromLatin1(p.second)] = whole;
        break;
    case ParamKind::StockStore: s.params[var] = valor < Currency(1) ? s.loja : whole; break;
    case ParamKind::PriceDecimals: s.params[var] = valor > Currency(1) ? whole : 2; break;
    case ParamKind::Hierarchy:
        if (valor > Currency(0) && esquemas) {
            applyHierarchy(s.hierarchy, esquemas->lookup(QStringLiteral("APG_CODIGO"), {whole},
                                                         QStringLiteral("APG_DESCRICAO")).toString());
        }
        break;
    }
}

}  // namespace

std::span<const StoreParameter> storeParameterTable()
{
    return kParameters;
}

const QStringList& LoginSession::defaultHierarchy()
{
    static const QStringList names = {QStringLiteral("Setor"),  QStringLiteral("Linha"),   QStringLiteral("Seção"),
                                      QStringLiteral("Grupo"),  QStringLiteral("Setores"), QStringLiteral("Linhas"),
                                      QStringLiteral("Seções"), QStringLiteral("Grupos")};
    return names;
}

Currency LoginSession::real(const QString& variable) const
{
    return params.value(variable).value<Currency>();
}

bool LoginSession::hasRight(int n) const
{
    if (usuario == 1)
        return true;
    const QString perfis = user.value(QStringLiteral("USU_PERFIS")).toString();
    return n >= 1 && n <= perfis.size() && perfis.at(n - 1) == QLatin1Char('S');
}

QString LoginSession::ufLoja(int codigo) const
{
    if (codigo == 0 || codigo == loja)
        return store.value(QStringLiteral("LOJ_UF")).toString();
    if (!m_lojas || !m_lojas->active())
        return {};
    return m_lojas->lookup(QStringLiteral("LOJ_CODIGO"), {codigo}, QStringLiteral("LOJ_UF")).toString();
}

QString fillLoginSession(LoginSession& session, const QString& code, const LoginSources& src)
{
    const QString typed = code.trimmed();
    if (typed.isEmpty())
        return QStringLiteral("Código a ser buscado não foi digitado!");
    const QString notFound = QStringLiteral("Código não Localizado!");
    bool ok = false;
    const int usuario = typed.toInt(&ok);
    if (!ok || usuario <= 0)
        return notFound;
    const bool inCache = src.login.locate(QStringLiteral("USU_CODIGO"), {usuario});
    // The rights, situation, store and limits are the database's when it answers: a user made
    // inactive or given fewer rights since the cache was written is seen at once.
    QVariantMap user;
    if (src.con)
        user = userFromDatabase(*src.con, usuario);
    else if (inCache)
        user = rowOf(src.login);
    if (user.isEmpty())
        return notFound;
    // Without its store the user would work under the previous login's store and parameters.
    const int loja = user.value(QStringLiteral("LOJ_CODIGO")).toInt();
    if (!src.lojas.active() || !src.lojas.locate(QStringLiteral("LOJ_CODIGO"), {loja}))
        return QStringLiteral("Loja do usuário não cadastrada!");

    LoginSession s;  // nothing of the previous login stays
    s.setStoreList(&src.lojas);
    s.usuario = usuario;
    s.user = user;
    s.loja = loja;
    s.store = rowOf(src.lojas);
    for (const StoreVariable& v : kStoreVariables) {
        const QVariant valor = s.store.value(QLatin1String(v.column));
        const QString nome = QLatin1String(v.variable);
        if (nome == u"Loj_Codigo_I")
            s.params.insert(nome, valor.toInt());
        else if (nome == u"loj_margemfiscal")
            s.params.insert(nome, valor);
        else
            s.params.insert(nome, valor.isNull() ? QString() : valor.toString());
    }
    resetParameters(s.params, loja);
    Dataset& cplo = src.perfis;
    const int fLoja = cplo.fieldByName(QStringLiteral("LOJ_CODIGO")).index();
    const int fNum = cplo.fieldByName(QStringLiteral("PFL_CODIGO")).index();
    const int fPerfil = cplo.fieldByName(QStringLiteral("CPL_PERFIL")).index();
    const int fValor = cplo.fieldByName(QStringLiteral("CPL_VALOR")).index();
    for (cplo.first(); !cplo.eof(); cplo.next()) {
        if (cplo.field(fLoja).asInteger() != loja)
            continue;
        const int number = cplo.field(fNum).asInteger();
        for (const StoreParameter& p : kParameters) {
            if (p.number == number)
                applyParameter(s, p, cplo.field(fPerfil).asString(), cplo.field(fValor).asCurrency(), src.esquemas);
        }
    }
    const QString perfis = user.value(QStringLiteral("USU_PERFIS")).toString();
    s.usuVisualizarSaldoCaixa = perfis.mid(172, 1);
    // Each interest setting from its own column; a year without a row gives zeros.
    int year = src.serverDate.year();
    if (year < 100)
        year += 2000;
    if (src.juros.active() && src.juros.locate(QStringLiteral("JME_ANO"), {year})) {
        s.jmeJuros = src.juros.fieldByName(QStringLiteral("JME_JUROS")).asCurrency();
        s.jmeMulta = src.juros.fieldByName(QStringLiteral("JME_MULTA")).asCurrency();
        s.jmeDescontoAntecipado = src.juros.fieldByName(QStringLiteral("JME_DESCONTOANTECIPADO")).asCurrency();
        s.jmeDescontoAntecipadoBanco = src.juros.fieldByName(QStringLiteral("JME_DESCONTOANTECIPADOBANCO")).asCurrency();
    }
    s.dataServidor = src.serverDate;
    session = s;
    return {};
}

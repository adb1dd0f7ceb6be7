// Fiscal codes replicated into document items and per-store product rows, product and NCM
// substitution, and the product tax, price and promotion mass updates. Nearly all are one or a few
// updates of a table under conditions, so each is written as data: the table, what it sets and
// which conditions hold; one builder turns that into the statement, binding every value by name.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"

#include <QRegularExpression>
#include <QSet>
#include <vector>

namespace {
using P = TGerarProcedimentosBD;

// The products register: a mass update of every product or store checks it here as well.
constexpr int kDireitoProdutos = 3;
// The fiscal entries form: filling every fiscal item table of all stores checks it here as well.
constexpr int kDireitoEntradasFiscais = 135;

// The parameter object's properties that a statement may name as :Property.
struct Propriedade {
    const char* nome;
    OperationBinding::Property membro;
};

const Propriedade kPropriedades[] = {
    {"IdLoja1", &P::IdLoja1},
    {"IdNumero", &P::IdNumero},
    {"IdNumero2", &P::IdNumero2},
    {"Data1", &P::Data1},
    {"Data2", &P::Data2},
    {"IdProduto", &P::IdProduto},
    {"IdProdutoDestino", &P::IdProdutoDestino},
    {"IdCfopEnt", &P::IdCfopEnt},
    {"IdCfopSai", &P::IdCfopSai},
    {"UF", &P::UF},
    {"IdPisCofinsEnt", &P::IdPisCofinsEnt},
    {"IdPisCofinsSai", &P::IdPisCofinsSai},
    {"IdPisCofinsEntNew", &P::IdPisCofinsEntNew},
    {"IdPisCofinsSaiNew", &P::IdPisCofinsSaiNew},
    {"IdCnr", &P::IdCnr},
    {"IdIcmsEnt", &P::IdIcmsEnt},
    {"IdIcmsSai", &P::IdIcmsSai},
    {"IdIPIEnt", &P::IdIPIEnt},
    {"IdIPISai", &P::IdIPISai},
    {"SituacaoICMSEnt", &P::SituacaoICMSEnt},
    {"SituacaoICMSSai", &P::SituacaoICMSSai},
    {"Valor", &P::Valor},
    {"Valor2", &P::Valor2},
};

// The first and last day of the month of Data1, bound by the builder.
const QString kMesInicio = QStringLiteral("MesInicio");
const QString kMesFim = QStringLiteral("MesFim");

// A document header joined to its items by the document number.
struct Cabecalho {
    const char* tabela;
    const char* chave;
    const char* data;
};

constexpr Cabecalho kEntradas{"entradas_apoio", "eta_numero", "eta_data"};
constexpr Cabecalho kSaidas{"saidas_apoio", "sda_numero", "sda_data"};
constexpr Cabecalho kNotas{"notasfiscais", "ntf_numero", "ntf_data"};

// Conditions on the header.
enum Filtro : unsigned {
    Loja = 1,          // loj_codigo = IdLoja1
    Periodo = 2,       // date from Data1 to Data2
    Mes = 4,           // date in the month of Data1
    Numero = 8,        // the document IdNumero
    Entrada = 16,      // ntf_tipo "E"
    Saida = 32,        // ntf_tipo "S"
    UfIgual = 64,      // supplier's cre_uf = UF
    UfDiferente = 128, // supplier's cre_uf other than UF (a supplier without one is left out)
};

enum class Grupos {
    Nenhum,
    DoProduto,  // the row's product (produtos by pro_codigo) has its group in IDsGrupos
    Proprio,    // the row's own gru_codigo is in IDsGrupos
};

// One update: the table, what it sets, and the conditions its rows must meet.
struct Atualizacao {
    QString tabela;
    QString valores;                    // the set clause, values as :Property
    QString condicao;                   // on the table's own columns; empty: none
    const Cabecalho* cabecalho = nullptr;
    unsigned filtro = 0;                // on the header
    bool lojas = false;                 // loj_codigo above 0 and in IDsLojas unless it is "0"
    Grupos grupos = Grupos::Nenhum;     // unless IDsGrupos is "0"
};

struct Operacao {
    int code;
    std::vector<Atualizacao> passos;  // run in this order, in one block when more than one
    int right = 0;
    bool silent = false;
};

// The nature of revenue written with an exit CST: the code when above 0, else none.
const QString kCnr = QStringLiteral("cnr_codigo = iif(cast(:IdCnr as integer) > 0, cast(:IdCnr as integer), null)");

QString mesmoValor(const char* a, const char* b, const char* propriedade)
{
    return QStringLiteral("%1 = :%3, %2 = :%3").arg(QLatin1String(a), QLatin1String(b), QLatin1String(propriedade));
}

QString pisCofins(const char* propriedade) { return mesmoValor("pis_codigo", "cof_codigo", propriedade); }
QString pisCofinsSaida(const char* propriedade) { return pisCofins(propriedade) + QStringLiteral(", ") + kCnr; }
QString ambosIguais(const char* propriedade)
{
    return QStringLiteral("pis_codigo = :%1 and cof_codigo = :%1").arg(QLatin1String(propriedade));
}

// Every listed column that is null becomes 0.
QString zerados(const char* prefixo, std::initializer_list<const char*> colunas)
{
    QStringList sets;
    for (const char* c : colunas)
        sets << QStringLiteral("%1_%2 = coalesce(%1_%2, 0)").arg(QLatin1String(prefixo), QLatin1String(c));
    return sets.join(QStringLiteral(", "));
}

QString totalDoPreco(const char* p)
{
    return QStringLiteral("%1_total = cast(coalesce(%1_preco, 0) * coalesce(%1_qtde, 0) as numeric(18,4))")
        .arg(QLatin1String(p));
}

const QString kProduto = QStringLiteral("pro_codigo = :IdProduto");
const QString kSubstitui = QStringLiteral("pro_codigo = :IdProdutoDestino");

std::vector<Operacao> operacoes()
{
    const QString eta = QStringLiteral("itens_eta");
    const QString sda = QStringLiteral("itens_sda");
    const QString ntf = QStringLiteral("itensntf");
    const QString com = QStringLiteral("itenscom");
    const QString est = QStringLiteral("estoque");
    const QString pro = QStringLiteral("produtos");
    const auto q = [](const char* s) { return QString::fromLatin1(s); };
    // The four sides of a product in one store's month: entries, exits, entry and exit invoices.
    const auto quatroLados = [&](QString entrada, QString saida) {
        return std::vector<Atualizacao>{
            {eta, entrada, kProduto, &kEntradas, Loja | Mes},
            {sda, saida, kProduto, &kSaidas, Loja | Mes},
            {ntf, entrada, kProduto, &kNotas, Loja | Mes | Entrada},
            {ntf, saida, kProduto, &kNotas, Loja | Mes | Saida},
        };
    };
    const auto estoque = [&](QString valores, QString condicao = {}, Grupos g = Grupos::DoProduto) {
        return std::vector<Atualizacao>{{est, valores, condicao, nullptr, 0, true, g}};
    };
    const auto produtos = [&](QString valores, QString condicao = {}) {
        return std::vector<Atualizacao>{{pro, valores, condicao, nullptr, 0, false, Grupos::Proprio}};
    };
    const auto entradas = [&](QString valores, unsigned filtro, QString condicao = {}) {
        return std::vector<Atualizacao>{{eta, valores, condicao, &kEntradas, filtro}};
    };
    const Atualizacao substituiEntradas{eta, kSubstitui, kProduto};
    const Atualizacao substituiNotasEntrada{ntf, kSubstitui, kProduto, &kNotas, Entrada};
    const Atualizacao substituiSaidas{sda, kSubstitui, kProduto};
    const Atualizacao substituiNotasSaida{ntf, kSubstitui, kProduto, &kNotas, Saida};

    const QString ipiEnt = q("ipi_codigo = :IdIPIEnt");
    const QString ipiSai = q("ipi_codigo = :IdIPISai");

    return {
        // Tax codes of the fiscal entries, exits and invoices.
        {31, quatroLados(pisCofins("IdPisCofinsEnt"), pisCofinsSaida("IdPisCofinsSai"))},
        {32, entradas(pisCofins("IdPisCofinsEnt"), Numero)},
        {33, entradas(pisCofins("IdPisCofinsEnt"), Loja | Periodo)},
        {34, quatroLados(q("icm_codigo = :IdIcmsEnt"), q("icm_codigo = :IdIcmsSai"))},
        {35, entradas(q("icm_codigo = :IdIcmsEnt"), Numero)},
        {36, entradas(q("icm_codigo = :IdIcmsEnt"), Loja | Periodo)},
        {37, entradas(q("naf_cfop = :IdCfopEnt"), Loja, kProduto)},
        {38, entradas(q("naf_cfop = :IdCfopEnt"), Numero)},
        {39, entradas(q("naf_cfop = :IdCfopEnt"), Loja | Periodo | UfIgual)},
        {40, entradas(q("naf_cfop = :IdCfopEnt"), Loja | Periodo | UfDiferente)},
        {41,
         {
             {com, zerados("icp", {"percicmsst", "percicmsant", "percdificms", "percfreteavulso", "percfretefiscal",
                                   "total", "preco", "qtde", "liquido", "vlrfrete", "vlrdesconto", "vlroutras",
                                   "vlrbcicms", "vlricms", "vlripi", "vlrtotal", "vlrbcicmssubst", "vlricmssubst",
                                   "vlrbcipi", "vlrindtot"})},
             {com, totalDoPreco("icp"), q("icp_total = 0")},
             {com, zerados("icp", {"vlrii"})},
             {eta, zerados("ita", {"total", "qtde", "preco", "vlrfrete", "vlrdesconto", "vlroutras", "vlrbcicms",
                                   "vlricms", "vlripi", "vlrtotal", "vlrbcicmssubst", "vlricmssubst", "vlrbcipi",
                                   "liquido", "vlrindtot", "vlricmsdeson", "perc_red_icms", "percicms",
                                   "percicmsst", "percipi", "percfrete"})},
             {eta, totalDoPreco("ita"), q("ita_total = 0")},
             {eta, zerados("ita", {"vlrii"})},
             {ntf, zerados("inf", {"qtde", "preco", "total", "percicms", "percipi", "perc_red_icms", "valordesc",
                                   "percdesc", "liquido", "vricmsst", "vrbcst", "percst", "vrfrete", "vrbc",
                                   "vrbcipi", "vroutras", "descdi", "prccompra", "vrfcp", "vricmsdeson",
                                   "vricms_oper", "perc_difer"})},
         },
         kDireitoEntradasFiscais},

        // Per-store product fiscal data, product and NCM substitution.
        {48, estoque(mesmoValor("pis_codigoent", "cof_codigoent", "IdPisCofinsEnt")), kDireitoProdutos},
        {49, estoque(pisCofinsSaida("IdPisCofinsSai")), kDireitoProdutos},
        {50, estoque(q("naf_cfopent = :IdCfopEnt")), kDireitoProdutos},
        {51, estoque(q("naf_cfop = :IdCfopSai")), kDireitoProdutos},
        {52, estoque(q("icm_codigo = :IdIcmsSai")), kDireitoProdutos},
        {53, estoque(q("icm_codigo = :IdIcmsEnt"), q("icm_codigo = :IdIcmsSai"), Grupos::Nenhum), kDireitoProdutos},
        {54, estoque(q("pro_imposto = :SituacaoICMSEnt")), kDireitoProdutos},
        {55, estoque(q("pro_imposto = :SituacaoICMSEnt"), q("pro_imposto = :SituacaoICMSSai"), Grupos::Nenhum),
         kDireitoProdutos},
        // Only an NCM whose first two characters are digits gives a gender.
        {56,
         produtos(q("gen_codigo = cast(substring(pro_ncm from 1 for 2) as integer)"),
                  q("pro_situacao = 'A' and char_length(pro_ncm) = 8 and substring(pro_ncm from 1 for 2) similar to "
                    "'[0-9][0-9]'")),
         kDireitoProdutos},
        {59, {substituiEntradas, substituiNotasEntrada}, kDireitoProdutos},
        {60, {substituiSaidas, substituiNotasSaida}, kDireitoProdutos},
        {61, {substituiEntradas, substituiNotasEntrada, substituiSaidas, substituiNotasSaida}, kDireitoProdutos},
        {62, {{pro, q("pro_ncm = :IdProdutoDestino"), q("pro_ncm = :IdProduto")}}, kDireitoProdutos},

        // PIS/COFINS CST of the items of one store's period.
        {122, entradas(pisCofins("IdPisCofinsEnt"), Loja | Periodo, kProduto)},
        {123, {{sda, pisCofinsSaida("IdPisCofinsSai"), kProduto, &kSaidas, Loja | Periodo}}},
        {124, entradas(pisCofins("IdPisCofinsEnt"), Loja | Periodo, q("naf_cfop = :IdCfopEnt"))},
        {125, {{sda, pisCofinsSaida("IdPisCofinsSai"), q("naf_cfop = :IdCfopSai"), &kSaidas, Loja | Periodo}}},
        {129,
         {
             {eta, pisCofins("IdPisCofinsEntNew"), ambosIguais("IdPisCofinsEnt"), &kEntradas, Loja | Periodo},
             {ntf, pisCofins("IdPisCofinsEntNew"), ambosIguais("IdPisCofinsEnt"), &kNotas, Loja | Periodo | Entrada},
         }},
        {130,
         {
             {sda, pisCofinsSaida("IdPisCofinsSaiNew"), ambosIguais("IdPisCofinsSai"), &kSaidas, Loja | Periodo},
             {ntf, pisCofinsSaida("IdPisCofinsSaiNew"), ambosIguais("IdPisCofinsSai"), &kNotas,
              Loja | Periodo | Saida},
         },
         0,
         true},

        // IPI CST of the items.
        {152, entradas(ipiEnt, Loja | Mes, kProduto)},
        {153, entradas(ipiEnt, Numero)},
        {154, entradas(ipiEnt, Loja | Periodo)},
        {155, entradas(ipiEnt, Loja | Periodo, kProduto)},
        {156, {{ntf, ipiSai, kProduto, &kNotas, Loja | Periodo | Saida}}},
        {157, entradas(ipiEnt, Loja | Periodo, q("naf_cfop = :IdCfopEnt"))},
        {158, {{ntf, ipiSai, q("naf_cfop = :IdCfopSai"), &kNotas, Loja | Periodo}}},
        {159,
         {
             {eta, ipiSai, q("ipi_codigo = :IdIPIEnt"), &kEntradas, Loja | Periodo},
             {ntf, ipiSai, q("ipi_codigo = :IdIPIEnt"), &kNotas, Loja | Periodo | Entrada},
         }},
        {160, {{ntf, ipiSai, q("ipi_codigo = :IdIPIEnt"), &kNotas, Loja | Periodo | Saida}}},

        // Product tax and price mass updates.
        {161, estoque(q("ipi_cod_ent = :IdIPIEnt")), kDireitoProdutos},
        {162, estoque(q("ipi_cod_sai = :IdIPISai")), kDireitoProdutos},
        {163, produtos(q("pro_margemvaloragregado = :Valor")), kDireitoProdutos},
        {164, produtos(q("pro_perccargaefetiva = :Valor")), kDireitoProdutos},
        {174, {{est, q("pro_preco1 = :Valor"), q("pro_codigo = :IdProduto and loj_codigo = :IdLoja1")}}, 0, true},
        {180, {{est, q("est_hrinipromocao = null, est_hrfinpromocao = null")}}, kDireitoProdutos},
    };
}

// Whether a typed list means every code.
bool todos(const QString& lista)
{
    return parseIntegerList(lista) == QList<int>{0};
}

QString cabecalho(const QString& tabela, const Cabecalho& c, unsigned filtro)
{
    const QString data = QStringLiteral("h.") + QLatin1String(c.data);
    QStringList conds{QStringLiteral("h.%1 = %2.%1").arg(QLatin1String(c.chave), tabela)};
    if (filtro & Numero)
        conds << QStringLiteral("h.%1 = :IdNumero").arg(QLatin1String(c.chave));
    if (filtro & Loja)
        conds << QStringLiteral("h.loj_codigo = :IdLoja1");
    if (filtro & Periodo)
        conds << data + QStringLiteral(" between :Data1 and :Data2");
    if (filtro & Mes)
        conds << data + QStringLiteral(" between :%1 and :%2").arg(kMesInicio, kMesFim);
    if (filtro & Entrada)
        conds << QStringLiteral("h.ntf_tipo = 'E'");
    if (filtro & Saida)
        conds << QStringLiteral("h.ntf_tipo = 'S'");
    if (filtro & (UfIgual | UfDiferente))
        conds << QStringLiteral("exists (select 1 from credores c where c.cre_codigo = h.cre_codigo and c.cre_uf %1 :UF)")
                     .arg(filtro & UfIgual ? QStringLiteral("=") : QStringLiteral("<>"));
    return QStringLiteral("exists (select 1 from %1 h where %2)")
        .arg(QLatin1String(c.tabela), conds.join(QStringLiteral(" and ")));
}

// The update's text; a list left out when it names every code.
QString comando(const Atualizacao& a, bool todasLojas, bool todosGrupos)
{
    QStringList conds;
    if (!a.condicao.isEmpty())
        conds << a.condicao;
    if (a.cabecalho)
        conds << cabecalho(a.tabela, *a.cabecalho, a.filtro);
    if (a.lojas) {
        conds << QStringLiteral("loj_codigo > 0");
        if (!todasLojas)
            conds << QStringLiteral("loj_codigo in ({IDsLojas})");
    }
    if (a.grupos == Grupos::Proprio && !todosGrupos)
        conds << QStringLiteral("gru_codigo in ({IDsGrupos})");
    if (a.grupos == Grupos::DoProduto && !todosGrupos)
        conds << QStringLiteral("exists (select 1 from produtos g where g.pro_codigo = %1.pro_codigo "
                                "and g.gru_codigo in ({IDsGrupos}))")
                     .arg(a.tabela);
    QString sql = QStringLiteral("update %1 set %2").arg(a.tabela, a.valores);
    if (!conds.isEmpty())
        sql += QStringLiteral(" where ") + conds.join(QStringLiteral(" and "));
    return sql;
}

const Propriedade* propriedade(const QString& nome)
{
    for (const Propriedade& p : kPropriedades) {
        if (nome == QLatin1String(p.nome))
            return &p;
    }
    return nullptr;
}

QString tipo(const OperationBinding::Property& membro)
{
    switch (membro.index()) {
    case 0: return QStringLiteral("integer");
    case 1: return QStringLiteral("varchar(60)");
    case 2: return QStringLiteral("numeric(15,2)");
    default: return QStringLiteral("date");
    }
}

// The :names a text uses, each once, in order.
QStringList nomes(const QString& sql)
{
    static const QRegularExpression marca(QStringLiteral(":([A-Za-z][A-Za-z0-9]*)"));
    QStringList out;
    for (const QRegularExpressionMatch& m : marca.globalMatch(sql)) {
        if (!out.contains(m.captured(1)))
            out << m.captured(1);
    }
    return out;
}

// One update as a plain statement; several as one block whose inputs carry the same names, so
// the updates' texts read the same in both.
QString texto(const Operacao& op, bool todasLojas, bool todosGrupos)
{
    QStringList updates;
    for (const Atualizacao& a : op.passos)
        updates << comando(a, todasLojas, todosGrupos);
    if (updates.size() == 1)
        return updates.first();
    const QString corpo = updates.join(QStringLiteral("; "));
    QStringList entradas;
    for (const QString& n : nomes(corpo)) {
        const Propriedade* p = propriedade(n);
        entradas << QStringLiteral("%1 %2 = :%1").arg(n, p ? tipo(p->membro) : QStringLiteral("date"));
    }
    return QStringLiteral("execute block %1as begin %2; end")
        .arg(entradas.isEmpty() ? QString() : QLatin1Char('(') + entradas.join(QStringLiteral(", ")) + QStringLiteral(") "),
             corpo);
}

OperationDef definicao(const Operacao& op)
{
    bool lojas = false;
    bool grupos = false;
    for (const Atualizacao& a : op.passos) {
        lojas = lojas || a.lojas;
        grupos = grupos || a.grupos != Grupos::Nenhum;
    }
    if ((lojas || grupos) && op.passos.size() > 1)
        throw std::logic_error("a block cannot take a list: " + std::to_string(op.code));

    QList<OperationBinding> bindings;
    for (const QString& n : nomes(texto(op, false, false))) {
        if (const Propriedade* p = propriedade(n))
            bindings.append({n, p->membro});
    }
    if (lojas)
        bindings << OperationBinding::requiredListOf(QStringLiteral("IDsLojas"), &P::IDsLojas);
    if (grupos)
        bindings << OperationBinding::requiredListOf(QStringLiteral("IDsGrupos"), &P::IDsGrupos);

    OperationDef def{.code = op.code, .bindings = bindings, .silent = op.silent, .right = op.right};
    def.build = [op, lojas, grupos](const TGerarProcedimentosBD& p, const OperationEnvironment&) {
        BuiltStatement s(texto(op, lojas && todos(p.IDsLojas), grupos && todos(p.IDsGrupos)));
        if (s.sql.contains(QLatin1Char(':') + kMesInicio)) {
            const QDate inicio(p.Data1.year(), p.Data1.month(), 1);
            s.values.append({kMesInicio, inicio});
            s.values.append({kMesFim, inicio.addMonths(1).addDays(-1)});
        }
        return s;
    };
    return def;
}

// Fills a promotion rule with the active products of one unit of the hierarchy; a product
// already in the rule is not added again.
const char* const kRegraPromocao = R"(
execute block (p_regra integer = :IdNumero, p_unidade integer = :IdNumero2,
               p_desconto numeric(15,2) = :Valor, p_compara numeric(15,2) = :Valor2)
as
declare variable pro_codigo varchar(14);
begin
  for select p.pro_codigo from produtos p %1
      where p.pro_situacao = 'A' and %2
        and not exists (select 1 from regras_promocoesitens r
                        where r.rpr_numero = :p_regra and r.pro_codigo = p.pro_codigo)
      into :pro_codigo do
    insert into regras_promocoesitens (rpi_numero, rpr_numero, pro_codigo, rpi_desconto, rpi_compara)
    values (gen_id(gen_numerorpi, 1), :p_regra, :pro_codigo, :p_desconto, :p_compara);
end)";

struct Unidade {
    int code;
    const char* juncao;
    const char* membro;
};

constexpr Unidade kUnidades[] = {
    {181, "join grupospro g on g.gru_codigo = p.gru_codigo join seccao s on s.sec_codigo = g.sec_codigo "
          "join linhas l on l.lin_codigo = s.lin_codigo", "s.lin_codigo = :p_unidade"},
    {182, "", "p.gru_codigo = :p_unidade"},
    {183, "join grupospro g on g.gru_codigo = p.gru_codigo", "g.sec_codigo = :p_unidade"},
    {184, "join grupospro g on g.gru_codigo = p.gru_codigo join seccao s on s.sec_codigo = g.sec_codigo "
          "join linhas l on l.lin_codigo = s.lin_codigo", "l.set_codigo = :p_unidade"},
};

}  // namespace

void addMassReplicationOperations(OperationCatalogue& c)
{
    for (const Operacao& op : operacoes())
        c.add(definicao(op));
    for (const Unidade& u : kUnidades) {
        c.add({.code = u.code,
               .sql = QString::fromLatin1(kRegraPromocao).arg(QLatin1String(u.juncao), QLatin1String(u.membro)),
               .bindings = {{QStringLiteral("IdNumero"), &P::IdNumero},
                            {QStringLiteral("IdNumero2"), &P::IdNumero2},
                            {QStringLiteral("Valor"), &P::Valor},
                            {QStringLiteral("Valor2"), &P::Valor2}}});
    }
}

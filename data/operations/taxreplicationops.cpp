// One tax code or rate, typed once, written into the chosen items of a purchase, a fiscal entry or
// a fiscal exit, or into every item of a note. All 21 operations share one statement shape; the
// rate operations also recompute the document's ICMS totals over all its items.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"

namespace {
using P = TGerarProcedimentosBD;

enum class Forma {
    Colunas,      // the value into each column
    IcmsEntrada,  // rate, value and base of the items, then the document's totals
    IcmsSaida,    // rate of the items, then the document's totals
};

struct Documento {
    const char* itens;      // item table
    const char* chave;      // the document's number in both tables
    const char* numero;     // the item's number, restricted by the list; null: every item
    const char* cabecalho;  // header table
    const char* prefixo;    // of the item's amount columns
    const char* total;      // prefix of the header's total columns
};

constexpr Documento kCompra{"itenscom", "com_numero", "icp_numero", "compras", "icp", "com"};
constexpr Documento kEntrada{"itens_eta", "eta_numero", "ita_numero", "entradas_apoio", "ita", "eta"};
constexpr Documento kSaida{"itens_sda", "sda_numero", "isa_numero", "saidas_apoio", "isa", "sda"};
constexpr Documento kNota{"itensntf", "ntf_numero", nullptr, "notasfiscais", "inf", "ntf"};

struct Replicacao {
    int code;
    const Documento* documento;
    const char* colunas;  // comma-separated
    OperationBinding::Property valor;
    Forma forma = Forma::Colunas;
};

const Replicacao kReplicacoes[] = {
    {29, &kCompra, "naf_cfop", &P::IdCfopEnt},
    {30, &kCompra, "icm_codigo", &P::IdIcmsEnt},
    {31, &kCompra, "pis_codigo,cof_codigo", &P::IdPisCofinsEnt},
    {32, &kCompra, "ipi_codigo", &P::IdIPIEnt},
    {33, &kCompra, "icp_percicmsstii", &P::Valor},
    {34, &kCompra, "icp_percicmsst", &P::Valor},
    {39, &kCompra, nullptr, &P::Valor, Forma::IcmsEntrada},
    {50, &kCompra, "icp_percicmsant", &P::Valor},
    {35, &kEntrada, "naf_cfop", &P::IdCfopEnt},
    {36, &kEntrada, "icm_codigo", &P::IdIcmsEnt},
    {37, &kEntrada, "pis_codigo,cof_codigo", &P::IdPisCofinsEnt},
    {38, &kEntrada, "ipi_codigo", &P::IdIPIEnt},
    {40, &kEntrada, nullptr, &P::Valor, Forma::IcmsEntrada},
    {41, &kSaida, "naf_cfop", &P::IdCfopSai},
    {42, &kSaida, "icm_codigo", &P::IdIcmsSai},
    {43, &kSaida, "pis_codigo,cof_codigo", &P::IdPisCofinsSai},
    {44, &kSaida, nullptr, &P::Valor, Forma::IcmsSaida},
    {45, &kSaida, "cnr_codigo", &P::IdCnr},
    {53, &kNota, "naf_cfop", &P::IdCfopSai},
    {54, &kNota, "icm_codigo", &P::IdIcmsSai},
    {55, &kNota, "pis_codigo,cof_codigo", &P::IdPisCofinsSai},
};

QString onde(const Documento& d, const QString& documento)
{
    QString where = QStringLiteral("%1 = %2").arg(QLatin1String(d.chave), documento);
    if (d.numero)
        where += QStringLiteral(" and %1 in ({ITENS})").arg(QLatin1String(d.numero));
    return where;
}

QString comando(const Replicacao& r)
{
    const Documento& d = *r.documento;
    const QString i = QLatin1String(d.prefixo);
    const QString t = QLatin1String(d.total);
    switch (r.forma) {
    case Forma::Colunas: {
        QStringList sets;
        for (const QString& c : QString::fromLatin1(r.colunas).split(QLatin1Char(',')))
            sets << c + QStringLiteral(" = :VALOR");
        return QStringLiteral("update %1 set %2 where %3")
            .arg(QLatin1String(d.itens), sets.join(QStringLiteral(", ")), onde(d, QStringLiteral(":NUMERO")));
    }
    case Forma::IcmsEntrada:
        return QStringLiteral(
                   "execute block (p_doc integer = :NUMERO, p_taxa numeric(15,2) = :VALOR{ITENS:decl}) as begin "
                   "update %1 set %2_percicms = :p_taxa, "
                   "%2_vlricms = iif(:p_taxa > 0, coalesce(%2_liquido, 0) * :p_taxa / 100, 0), "
                   "%2_vlrbcicms = iif(:p_taxa > 0, coalesce(%2_liquido, 0) + coalesce(%2_vlrfrete, 0), 0) "
                   "where %3; "
                   "update %4 set "
                   "%5_vricms = (select coalesce(sum(coalesce(%2_vlricms, 0)), 0) from %1 where %6 = :p_doc), "
                   "%5_vrbasecalc = (select coalesce(sum(coalesce(%2_vlrbcicms, 0)), 0) from %1 where %6 = :p_doc) "
                   "where %6 = :p_doc; end")
            .arg(QLatin1String(d.itens), i, onde(d, QStringLiteral(":p_doc")), QLatin1String(d.cabecalho), t,
                 QLatin1String(d.chave));
    case Forma::IcmsSaida:
        // The products are summed before the division so the total is rounded once.
        return QStringLiteral(
                   "execute block (p_doc integer = :NUMERO, p_taxa numeric(15,2) = :VALOR{ITENS:decl}) as begin "
                   "update %1 set %2_percicms = :p_taxa where %3; "
                   "update %4 set "
                   "%5_vricms = (select coalesce(sum(coalesce(%2_liquido, 0) * coalesce(%2_percicms, 0)), 0) / 100 "
                   "from %1 where %6 = :p_doc), "
                   "%5_vrbasecalc = (select coalesce(sum(coalesce(%2_liquido, 0)), 0) from %1 "
                   "where %6 = :p_doc and %2_percicms > 0) "
                   "where %6 = :p_doc; end")
            .arg(QLatin1String(d.itens), i, onde(d, QStringLiteral(":p_doc")), QLatin1String(d.cabecalho), t,
                 QLatin1String(d.chave));
    }
    return {};
}

}  // namespace

void addTaxReplicationOperations(OperationCatalogue& c)
{
    for (const Replicacao& r : kReplicacoes) {
        QList<OperationBinding> bindings = {{QStringLiteral("NUMERO"), &P::IdNumero}, {QStringLiteral("VALOR"), r.valor}};
        if (r.documento->numero)
            bindings << OperationBinding::requiredListOf(QStringLiteral("ITENS"), &P::LoteDocs);
        c.add({.code = r.code, .sql = comando(r), .bindings = bindings});
    }
}

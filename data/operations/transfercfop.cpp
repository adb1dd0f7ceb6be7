#include "data/operations/transfercfop.h"

#include <QStringList>
#include <initializer_list>
#include <vector>

namespace {

enum class Tributo { Qualquer, S, LetraST, OutraLetra };  // OutraLetra: any letter but "S"
enum class Estado { Qualquer, Mesmo, Outro };

// "C if in (list), else X": an empty list keeps C always.
struct Resultado {
    std::vector<int> mantem;
    int senao = 0;
};

struct Regra {
    Tributo tributo;
    Estado estado;
    std::vector<int> base;     // the rule holds only for these base CFOPs; empty: any
    bool cfopEstoqueST;        // the stock row's CFOP must be 5405 or 5403
    Resultado item;            // unused in the nature table
    Resultado icms;            // unused in the item table
    Resultado pisCofins;
};

const Resultado kMantem{};

// The line's CFOP; the first rule that holds applies, the last row is "otherwise".
const std::vector<Regra>& regrasItem()
{
    static const std::vector<Regra> r = {
        {Tributo::Qualquer, Estado::Mesmo, {5906, 5905}, false, kMantem, {}, {}},
        {Tributo::Qualquer, Estado::Outro, {6906, 6905}, false, kMantem, {}, {}},
        {Tributo::S, Estado::Mesmo, {}, false, {{5906, 5905, 5102, 5403, 5405, 5409, 5411}, 5409}, {}, {}},
        {Tributo::S, Estado::Outro, {}, false, {{6906, 6905, 6102, 6403, 5409, 5411, 6152}, 6409}, {}, {}},
        {Tributo::LetraST, Estado::Mesmo, {}, true, kMantem, {}, {}},
        {Tributo::OutraLetra, Estado::Mesmo, {}, false, {{5102}, 5152}, {}, {}},
        {Tributo::OutraLetra, Estado::Outro, {}, false, {{6102}, 6152}, {}, {}},
        {Tributo::Qualquer, Estado::Qualquer, {}, false, {{5102, 5403, 5405}, 5152}, {}, {}},
    };
    return r;
}

// The CFOPs whose fiscal natures give the ICMS code and the PIS and COFINS codes.
const std::vector<Regra>& regrasNatureza()
{
    static const std::vector<Regra> r = {
        {Tributo::Qualquer, Estado::Qualquer, {6906, 5906, 6905, 5905}, false, {}, kMantem, kMantem},
        {Tributo::S, Estado::Mesmo, {}, false, {}, {{5102, 5403, 5405, 5411, 5409}, 5409}, {{5102, 5403, 5405, 5409, 5411}, 5409}},
        {Tributo::S, Estado::Outro, {}, false, {}, {{6102, 6403, 6411, 6409, 6152}, 6409}, {{6102, 6403, 6405, 6409, 6411}, 6409}},
        {Tributo::LetraST, Estado::Mesmo, {}, true, {}, kMantem, kMantem},
        {Tributo::OutraLetra, Estado::Mesmo, {}, false, {}, {{5102, 5403, 5405}, 5152}, {{5102, 5403, 5405}, 5152}},
        {Tributo::OutraLetra, Estado::Outro, {}, false, {}, {{6102, 6403}, 6152}, {{6102, 6403}, 6152}},
        {Tributo::Qualquer, Estado::Qualquer, {}, false, {}, {{5102, 5403}, 5152}, {{5102, 5403, 5405}, 5152}},
    };
    return r;
}

// The tax letters of goods under tax substitution.
const char* const kLetrasST = "'0', 'D', 'E', 'F', 'G', 'H', 'J', 'L', 'M', 'P', 'O', 'Q', 'R'";

QString lista(const std::vector<int>& codes)
{
    QStringList out;
    for (int c : codes)
        out << QString::number(c);
    return out.join(QStringLiteral(", "));
}

QString condicao(const Regra& r, const TermosCfop& t)
{
    QStringList parts;
    switch (r.tributo) {
    case Tributo::Qualquer: break;
    case Tributo::S: parts << t.tributo + QStringLiteral(" = 'S'"); break;
    case Tributo::LetraST: parts << QStringLiteral("%1 in (%2)").arg(t.tributo, QLatin1String(kLetrasST)); break;
    case Tributo::OutraLetra: parts << t.tributo + QStringLiteral(" <> 'S'"); break;
    }
    switch (r.estado) {
    case Estado::Qualquer: break;
    case Estado::Mesmo: parts << t.mesmaUf + QStringLiteral(" = 1"); break;
    case Estado::Outro: parts << t.mesmaUf + QStringLiteral(" = 0"); break;
    }
    if (!r.base.empty())
        parts << QStringLiteral("%1 in (%2)").arg(t.base, lista(r.base));
    if (r.cfopEstoqueST)
        parts << t.cfopEstoque + QStringLiteral(" in (5405, 5403)");
    return parts.join(QStringLiteral(" and "));
}

QString resultado(const Resultado& r, const QString& base)
{
    if (r.mantem.empty())
        return base;
    return QStringLiteral("iif(%1 in (%2), %1, %3)").arg(base, lista(r.mantem)).arg(r.senao);
}

struct Aliquota {
    const char* letra;
    const char* taxa;
};

// The rate by the destination stock row's tax letter; any other letter is 0.
constexpr Aliquota kAliquotas[] = {
    {"J", "19.50"}, {"H", "22"},  {"G", "20.50"}, {"F", "21"},   {"E", "20"},   {"D", "19"},
    {"0", "18"},    {"1", "17"},  {"2", "25"},    {"3", "7"},    {"4", "12"},   {"5", "27"},
    {"6", "7.37"},  {"7", "5.60"}, {"8", "8.80"}, {"9", "4"},    {"A", "5.93"}, {"B", "9.32"},
};

// The letters whose goods under a tax-substituted CFOP move without ICMS.
const char* const kLetrasSemIcms = "'0', 'D', 'E', 'F', 'G', 'H', 'J', 'L', 'M', 'P', 'O', '1'";

}  // namespace

QString casoCfopTransferencia(CfopTransferencia which, const TermosCfop& termos)
{
    const std::vector<Regra>& regras = which == CfopTransferencia::Item ? regrasItem() : regrasNatureza();
    QString out = QStringLiteral("case");
    for (size_t i = 0; i < regras.size(); ++i) {
        const Regra& r = regras[i];
        const Resultado& res = which == CfopTransferencia::Item ? r.item
                             : which == CfopTransferencia::Icms ? r.icms
                                                                : r.pisCofins;
        if (i + 1 == regras.size())
            out += QStringLiteral(" else %1").arg(resultado(res, termos.base));
        else
            out += QStringLiteral(" when %1 then %2").arg(condicao(r, termos), resultado(res, termos.base));
    }
    return out + QStringLiteral(" end");
}

QString casoAliquotaTransferencia(const QString& aliqAux, const QString& cfopEstoque, const QString& tributo)
{
    QString out = QStringLiteral("case when %1 > 0 then %1 when %2 in (5405, 5403) and %3 in (%4) then 0")
                      .arg(aliqAux, cfopEstoque, tributo, QLatin1String(kLetrasSemIcms));
    for (const Aliquota& a : kAliquotas)
        out += QStringLiteral(" when %1 = '%2' then %3").arg(tributo, QLatin1String(a.letra), QLatin1String(a.taxa));
    return out + QStringLiteral(" else 0 end");
}

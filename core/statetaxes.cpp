#include "core/statetaxes.h"

#include <QString>

#include <array>
#include <initializer_list>

namespace {

// Rates in hundredths of a percent.
struct State {
    const char* uf;
    const char* ibge;
    int icms;         // AliquotaICMSUF
    int icmsInterna;  // AliquotaICMSInternaUF
    int adicional;    // PercentualAdicionalUF
};

constexpr State kStates[] = {
    {"RO", "11", 1950, 1950, 0},    {"AC", "12", 1700, 1900, 0},    {"AM", "13", 1700, 2000, 0},
    {"RR", "14", 1700, 1700, 0},    {"PA", "15", 1700, 1900, 0},    {"AP", "16", 1700, 1800, 0},
    {"TO", "17", 1700, 2000, 100},  {"MA", "21", 2200, 2300, 0},    {"PI", "22", 1800, 2250, 200},
    {"CE", "23", 2000, 2000, 258},  {"RN", "24", 1800, 1800, 200},  {"PB", "25", 1800, 2000, 200},
    {"PE", "26", 2050, 2050, 200},  {"AL", "27", 1800, 1900, 0},    {"SE", "28", 1800, 1900, 200},
    {"BA", "29", 1800, 2050, 200},  {"MG", "31", 1800, 1800, 1200}, {"ES", "32", 1700, 1700, 200},
    {"RJ", "33", 1900, 2000, 100},  {"SP", "35", 1800, 1800, 100},  {"PR", "41", 1800, 1900, 200},
    {"SC", "42", 1700, 1700, 200},  {"RS", "43", 1700, 1800, 0},    {"MS", "50", 1700, 1700, 0},
    {"MT", "51", 1700, 1700, 1000}, {"GO", "52", 1700, 1700, 200},  {"DF", "53", 1700, 2000, 0},
};

const State* byUf(const QString& uf)
{
    for (const State& s : kStates) {
        if (uf == QLatin1String(s.uf))
            return &s;
    }
    return nullptr;
}

Currency percent(int hundredths)
{
    return Currency::fromRaw(qint64(hundredths) * (Currency::kScale / 100));
}

bool isOneOf(const QString& uf, std::initializer_list<const char*> list)
{
    for (const char* item : list) {
        if (uf == QLatin1String(item))
            return true;
    }
    return false;
}

}  // namespace

QString UFParaCodigoIBGE(const QString& uf)
{
    const State* s = byUf(uf);
    return s ? QString::fromLatin1(s->ibge) : uf;
}

QString CodigoIBGEParaUF(const QString& codigo)
{
    for (const State& s : kStates) {
        if (codigo == QLatin1String(s.ibge))
            return QString::fromLatin1(s.uf);
    }
    return {};
}

Currency AliquotaICMSUF(const QString& uf)
{
    const State* s = byUf(uf);
    return s ? percent(s->icms) : Currency();
}

Currency AliquotaICMSInternaUF(const QString& uf)
{
    const State* s = byUf(uf);
    return s ? percent(s->icmsInterna) : Currency();
}

Currency AliquotaInterestadual(const QString& uf)
{
    if (!byUf(uf))
        return {};
    return isOneOf(uf, {"MG", "RJ", "SP", "PR", "SC", "RS"}) ? Currency(7) : Currency(12);
}

Currency AliquotaICMSOperacao(const QString& ufOrigem, const QString& ufDestino)
{
    struct Origin { const char* uf; int rate; };
    static constexpr Origin kOrigins[] = {{"CE", 20}, {"PE", 18}, {"RN", 18}, {"PI", 18}, {"MA", 18}};
    if (!byUf(ufDestino))
        return {};
    for (const Origin& o : kOrigins) {
        if (ufOrigem == QLatin1String(o.uf))
            return ufDestino == ufOrigem ? Currency(o.rate) : Currency(12);
    }
    return {};
}

Currency PercentualAdicionalUF(const QString& uf)
{
    const State* s = byUf(uf);
    return s ? percent(s->adicional) : Currency();
}

QString CodigoReceitaPorUF(const QString& uf)
{
    struct Code { const char* uf; const char* code; };
    static constexpr Code kCodes[] = {{"PB", "1107"}, {"RN", "1220"},   {"ES", "137-6"},
                                      {"SC", "100048"}, {"SP", "119-3"}, {"PA", "100080"}};
    for (const Code& c : kCodes) {
        if (uf == QLatin1String(c.uf))
            return QString::fromLatin1(c.code);
    }
    return QStringLiteral("1031");
}

QString CodigoReceitaSTPorUF(const QString& uf, const QString& tipo)
{
    // Checked in this order: MG with "F" before the shared "D" rule.
    struct Rule { std::array<const char*, 4> ufs; const char* tipo; const char* code; };
    static constexpr Rule kRules[] = {
        {{"MG"}, "F", "100129"},
        {{"SC"}, "D", "100048"},
        {{"PA"}, "D", "100080"},
        {{"BA", "CE", "MG", "RN"}, "D", "100102"},
    };
    for (const Rule& r : kRules) {
        if (tipo != QLatin1String(r.tipo))
            continue;
        for (const char* state : r.ufs) {
            if (state && uf == QLatin1String(state))
                return QString::fromLatin1(r.code);
        }
    }
    return QStringLiteral("000000");
}

QString CodigoAjusteApuracaoPorUF(const QString& uf, const QString& tipo)
{
    if (uf == QLatin1String("CE")) {
        if (tipo == QLatin1String("2"))
            return QStringLiteral("CE040002");
        if (tipo == QLatin1String("3"))
            return QStringLiteral("CE050003");
        if (tipo == QLatin1String("4"))
            return QStringLiteral("CE020005");
    }
    return QStringLiteral("CE020002");
}

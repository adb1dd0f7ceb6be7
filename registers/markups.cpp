#include "registers/markups.h"

#include "core/widemath.h"

#include <cstring>
#include <stdexcept>

namespace {

using WideMath::Int128;
using WideMath::divRoundAway;

// A model that cannot price these percentages (a zero divisor): the message a user reads.
struct Recusa {
    QString mensagem;
};

Int128 raw(Currency c) { return c.raw(); }

bool cabe64(Int128 v) { return v >= std::numeric_limits<qint64>::min() && v <= std::numeric_limits<qint64>::max(); }

// num / den in raw units, halves to even: how every stored intermediate is kept.
Currency quatro(Int128 num, Int128 den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    if (cabe64(num) && cabe64(den)) {  // the usual case, without 128-bit division
        const qint64 n = qint64(num), dd = qint64(den);
        qint64 q = n / dd, rest = n % dd;
        if (rest < 0) {
            q -= 1;
            rest += dd;
        }
        if (2 * rest > dd || (2 * rest == dd && (q & 1)))
            q += 1;
        return Currency::fromRaw(q);
    }
    Int128 q = num / den;
    Int128 rest = num % den;
    if (rest < 0) {
        q -= 1;
        rest += den;
    }
    if (2 * rest > den || (2 * rest == den && (q & 1)))
        q += 1;
    if (q > std::numeric_limits<qint64>::max() || q < std::numeric_limits<qint64>::min())
        throw NumberOutOfRange(QStringLiteral("Preço fora do limite de valores aceito pelo sistema."));
    return Currency::fromRaw(qint64(q));
}

// num / den in raw units, rounded to cents half away from zero (R2).
Currency dois(Int128 num, Int128 den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    den *= 100;
    if (cabe64(num) && cabe64(den)) {
        const qint64 n = qint64(num), dd = qint64(den);
        qint64 q = n / dd;
        const qint64 rest = n % dd;
        if (2 * (rest < 0 ? -rest : rest) >= dd)
            q += n < 0 ? -1 : 1;
        return Currency::fromRaw(q * 100);
    }
    return Currency::fromRaw(qint64(divRoundAway(num, den) * 100));
}

Currency pct(Currency p, Currency b) { return quatro(raw(b) * raw(p), Int128(1000000)); }
Currency pctSe(Currency p, Currency b) { return p > 0 ? pct(p, b) : Currency(); }
Currency eleva(Currency b, Currency p) { return b + pct(p, b); }
Currency elevaSe(Currency b, Currency p) { return p > 0 ? eleva(b, p) : Currency(); }
Currency vezes(Currency a, Currency b) { return quatro(raw(a) * raw(b), Int128(Currency::kScale)); }
// a × 100 / b, the value of "a over what b leaves of 100 %".
Currency sobreCem(Currency a, Currency b) { return quatro(raw(a) * 100 * Currency::kScale, raw(b)); }
Currency r2(Currency x) { return x.rounded(2); }
Currency r2pct(Currency p, Currency b) { return dois(raw(b) * raw(p), Int128(1000000)); }
// p / 100 kept to four places.
Currency fracao(Currency p) { return quatro(raw(p), 100); }

QString pc(Currency v) { return v.toString(2, QLatin1Char(',')); }

[[noreturn]] void recusa(const TMarkups& m, const QString& detalhe)
{
    throw Recusa{QStringLiteral("Modelo de markup \"%1\": %2; os preços não foram formados.")
                     .arg(m.Modelo, detalhe)};
}

const char* const kPreco[12] = {"PRO_PRECO1", "PRO_PRECO2", "PRO_PRECO3", "PRO_PRECO4",
                                "PRO_PRECO5", "PRO_PRECO6", "PRO_PRECO7", "PRO_PRECO8",
                                "PRO_PRECO9", "PRO_PRECO10", "PRO_PRECO11", "PRO_PRECO12"};

void precos(ResultadoMarkup& r, const Currency* p, int n)
{
    for (int i = 0; i < n; ++i)
        r.estoque.push_back({kPreco[i], p[i]});
}

// Prices 1 to 4, and price 1 again in 5 to 12.
void precosComPreco1(ResultadoMarkup& r, const Currency p[4])
{
    precos(r, p, 4);
    for (int i = 4; i < 12; ++i)
        r.estoque.push_back({kPreco[i], p[0]});
}

// The common price statement of the cost-composition models: a price 2 to 4 not above zero
// takes price 1.
void precoComum(ResultadoMarkup& r, const Currency p[4])
{
    Currency q[4] = {p[0], p[1] > 0 ? p[1] : p[0], p[2] > 0 ? p[2] : p[0], p[3] > 0 ? p[3] : p[0]};
    precosComPreco1(r, q);
}

void col(ResultadoMarkup& r, const char* c, Currency v, int dec = 2) { r.produtos.push_back({c, v, dec}); }

void zeros(ResultadoMarkup& r, std::initializer_list<const char*> cols)
{
    for (const char* c : cols)
        col(r, c, Currency());
}

// PRO_PRCCOMPRA, PRO_PRCCOMPRAFISCAL and PRO_PRCCOMPRAANT.
void colunasCompra(ResultadoMarkup& r, const TMarkups& m, bool fiscal = true)
{
    col(r, "PRO_PRCCOMPRA", m.PrcCompraUnitPedido);
    if (fiscal)
        col(r, "PRO_PRCCOMPRAFISCAL", m.PrcCompraUnitFiscal);
    r.guardaCompraAnterior = true;
}

// ---- markup models ----

void modeloG(const TMarkups& m, ResultadoMarkup& r)
{
    const Currency custo = m.PercIcmsAnt > 0 ? eleva(m.PrcCompraUnitPedido, m.PercIcmsAnt) : m.PrcCompraUnitPedido;
    Currency p[12];
    for (int i = 0; i < 12; ++i)
        p[i] = elevaSe(custo, m.PercPreco[i]);
    col(r, "PRO_PRCCUSTO", custo);
    precos(r, p, 12);
}

void modeloK(const TMarkups& m, ResultadoMarkup& r)
{
    const Currency cf = eleva(m.PrcCompraUnitFiscal, m.PercPreco[0]);
    col(r, "PRO_CUSTOFISCAL", cf);
    col(r, "PRO_PRCCOMPRAFISCAL", cf);
}

void modeloS(const TMarkups& m, ResultadoMarkup& r)
{
    const Currency encargos = m.PercEntrega + m.PercComissao + m.PercPremiacao + m.PercDespesasAdm + m.PercJuros
                              + m.PercInadimplencia + m.PercImpostos + m.PercPreco[0];
    const Currency divisor = quatro(Int128(100) * Currency::kScale - raw(encargos), 100);
    if (divisor.isZero())
        recusa(m, QStringLiteral("os encargos somam %1% e não deixam divisor").arg(pc(encargos)));
    const Currency mult = quatro(Int128(Currency::kScale) * Currency::kScale, raw(divisor));
    const Currency op = m.PrcCompraUnitPedido;
    const Currency p1 = vezes(op, mult);
    col(r, "PRO_PRCCOMPRABRUTO", op);
    col(r, "PRO_VLRENTREGAVENDA", pctSe(m.PercEntrega, p1));
    col(r, "PRO_VLRCOMISSAOVENDA", pctSe(m.PercComissao, p1));
    col(r, "PRO_VLRPREMIACAO", pctSe(m.PercPremiacao, p1));
    col(r, "PRO_VLRJUROS", pctSe(m.PercJuros, p1));
    col(r, "PRO_VLRINADIMPLENCIA", pctSe(m.PercInadimplencia, p1));
    col(r, "PRO_VLRIMPOSTOS", pctSe(m.PercImpostos, p1));
    col(r, "PRO_VLRDESPADMVENDA", pctSe(m.PercDespesasAdm, p1));
    col(r, "PRO_MARKUPMULTIPLICADOR", mult, 4);
    zeros(r, {"PRO_DESCONTOCOMPRA", "PRO_OUTRASDESPCOMPRA", "PRO_SEGUROCOMPRA", "PRO_FRETEFISCAL",
              "PRO_FRETEAVULSO", "PRO_IPI", "PRO_ICMS", "PRO_PERCDIFICMS", "PRO_PERCPISCOFINSCOMPRA",
              "PRO_VLROUTRASDESPCOMPRA", "PRO_VLRSEGUROCOMPRA", "PRO_VLRFRETEFISCALCOMPRA",
              "PRO_VLRFRETEAVULSOCOMPRA", "PRO_VLRDESCONTOCOMPRA", "PRO_VLRIPICOMPRA", "PRO_CREDITOICMS",
              "PRO_VLRDIFICMSCOMPRA", "PRO_VLRPISCOFINSCOMPRA", "PRO_VLRIPIVENDA", "PRO_VLRICMSVENDA",
              "PRO_VLRPISCOFINSVENDA", "PRO_VLRMONTAGEMVENDA", "PRO_VLRCUSTOFINANCEIROVENDA", "PRO_VLRIRPJVENDA",
              "PRO_VLRCSLLVENDA", "PRO_VLRSUPERSIMPLESVENDA", "PRO_VLRDESPVARVENDA", "PRO_VLRDESONFOLHAVENDA",
              "PRO_VLRSEGUROVENDA", "PRO_PERCCUSTOFINANCEIROVENDA", "PRO_PERCDESPVARVENDA",
              "PRO_PERCOUTROSCUSTOS", "PRO_VLROUTROSCUSTOS"});
    precos(r, &p1, 1);
}

void modelo16(const TMarkups& m, ResultadoMarkup& r)
{
    Currency p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = eleva(m.PrcCompraUnitFiscal, m.PercPreco[i]);
    precos(r, p, 4);
}

void modelo94(const TMarkups& m, ResultadoMarkup& r)
{
    const Currency fp = m.PrcCompraUnitFiscal;
    if (m.TipoEntrada != QLatin1String("F") && m.TipoEntrada != QLatin1String("A"))
        recusa(m, QStringLiteral("o tipo de entrada \"%1\" não é \"F\" nem \"A\"").arg(m.TipoEntrada));
    const Currency avulso = pctSe(m.PercFreteAvulso, fp);
    const Currency antecipacao = pctSe(m.PercIcmsAnt, fp);
    const Currency cf = fp + m.PercIpiCompra + m.PercFreteFiscal + m.PercOutrosCustos;
    const Currency custo = fp + m.PercIpiCompra + m.PercFreteFiscal + antecipacao + avulso + m.PercOutrosCustos;
    const Currency preco = elevaSe(cf, m.PercPreco[0]);
    r.forma += m.TipoEntrada;
    col(r, "PRO_PRCCUSTO", custo);
    if (m.TipoEntrada == QLatin1String("F")) {
        col(r, "PRO_CUSTOFISCAL", cf);
        col(r, "PRO_PRCCOMPRAFISCAL", fp);
    } else {
        colunasCompra(r, m, false);
    }
    r.estoque.push_back({"PRO_PRECO12", preco});
}

void modelo95(const TMarkups& m, ResultadoMarkup& r)
{
    const Currency custo = m.ValorTotal + pct(m.PercIcmsAnt + m.PercFreteAvulso + m.PercDifIcms, m.PrcCompraUnitFiscal);
    col(r, "PRO_PRCCUSTO", custo);
    r.bloco = false;
}

void modelo96(const TMarkups& m, ResultadoMarkup& r)
{
    const Currency cf = eleva(m.PrcCompraUnitFiscal, m.PercDifIcms + m.PercIpiCompra);
    Currency p[4];
    p[0] = eleva(cf, m.PercPreco[0]);
    for (int i = 1; i < 4; ++i)
        p[i] = eleva(p[0], m.PercPreco[i]);
    precosComPreco1(r, p);
}

void modelo97(const TMarkups& m, ResultadoMarkup& r)
{
    Currency p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = eleva(m.PrcCompraUnitFiscal, m.PercPreco[i]);
    precosComPreco1(r, p);
}

void modelo99(const TMarkups& m, ResultadoMarkup& r)
{
    const Currency fp = m.PrcCompraUnitFiscal;
    const Currency op = m.PrcCompraUnitPedido;
    const Currency cf = op + pctSe(m.PercFreteFiscal, op) + pctSe(m.PercCofins, op) + pctSe(m.PercIcmsAnt, fp)
                        + pctSe(m.PercPis, op) + (m.PercImpostos > 0 ? m.PercImpostos : Currency())
                        + pctSe(m.PercIpiCompra, fp) - m.PercJuros;
    const Currency custo = cf + pctSe(m.PercFreteAvulso, op);
    col(r, "PRO_PRCCUSTO", custo);
    col(r, "PRO_CUSTOFISCAL", cf);
    colunasCompra(r, m, false);
    Currency p[2];
    precos(r, p, 2);
}

void modelo9091(const TMarkups& m, ResultadoMarkup& r, bool comIcms)
{
    const Currency fp = m.PrcCompraUnitFiscal;
    const Currency custo = m.PrcCompraUnitPedido + pct(m.PercFreteAvulso, fp)
                           + (comIcms ? pct(m.PercIcmsCompra, fp) : Currency()) + pct(m.PercIcmsAnt, fp)
                           + pct(m.PercSuperSimples, fp);
    Currency p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = eleva(custo, m.PercPreco[i]);
    precos(r, p, 4);
}
void modelo90(const TMarkups& m, ResultadoMarkup& r) { modelo9091(m, r, true); }
void modelo91(const TMarkups& m, ResultadoMarkup& r) { modelo9091(m, r, false); }

void modelo93(const TMarkups& m, ResultadoMarkup& r)
{
    const Currency custo = m.PrcCompraUnitPedido;
    const Currency fator
        = quatro(Int128(200) * Currency::kScale - raw(m.PercOutrosCustos + m.PercSuperSimples + m.PercPreco[0]), 100);
    const Currency p1 = vezes(custo, fator);
    const Currency p[4] = {p1, p1, p1, p1};
    col(r, "PRO_PRCCUSTO", custo);
    col(r, "PRO_CUSTOFISCAL", custo);
    col(r, "PRO_PRCCOMPRA", custo);
    col(r, "PRO_PRCCOMPRAFISCAL", custo);
    r.guardaCompraAnterior = true;
    precos(r, p, 4);
}

void modelo98(const TMarkups& m, ResultadoMarkup& r)
{
    const Currency op = m.PrcCompraUnitPedido;
    const Currency antecipacao = pct(m.PercIcmsAnt + m.PercIcmsAntCredor, op);
    const Currency avulso = pct(m.PercFreteAvulso, op - m.PercImpostos);
    Currency custo = op + avulso + antecipacao;
    const Currency outros = vezes(custo, fracao(m.PercOutrosCustos));
    custo += outros;
    const Currency simples = vezes(custo, fracao(m.PercSuperSimples));
    custo += simples;
    const Currency acrescimos = antecipacao + avulso + outros + m.PercImpostos + simples;
    const Currency p1 = custo + vezes(custo, fracao(m.PercPreco[1]));
    const Currency p2 = custo + vezes(custo, fracao(m.PercPreco[2]));
    col(r, "PRO_PRCCUSTO", custo);
    col(r, "PRO_CUSTOFISCAL", custo - acrescimos);
    if (m.ValorMarkup == 2) {
        r.forma += QLatin1Char('C');
        return;
    }
    const Currency p[4] = {p1, p2, p1, p1};
    precos(r, p, 4);
}

void modeloML(const TMarkups& m, ResultadoMarkup& r) { precos(r, m.PercPreco, 4); }

void modeloA(const TMarkups& m, ResultadoMarkup& r)
{
    col(r, "PRO_PRCCUSTO", m.PrcCompraUnitPedido);
    precos(r, m.PercPreco, 2);
}

// ---- cost-composition models ----

void modelo2(const TMarkups& m, ResultadoMarkup& r)
{
    const Currency fp = m.PrcCompraUnitFiscal;
    const Currency op = m.PrcCompraUnitPedido;
    const Currency ipi = pctSe(m.PercIpiCompra, fp), ff = pctSe(m.PercFreteFiscal, fp), dif = pctSe(m.PercDifIcms, fp);
    const Currency fa = pctSe(m.PercFreteAvulso, op), st = pctSe(m.PercIcmsSt, op),
                   bon = pctSe(m.PercBonificacaoCredor, op);
    const Currency cf = fp + ipi + dif + ff + st;
    const Currency pauta = (m.PercPautaFiscal > 0 && cf > 0) ? pct(m.PercPautaFiscal, cf) : Currency();
    const Currency simples = pctSe(m.PercSuperSimples, cf + pauta);
    const Currency custo = op + ipi + fa + dif + bon + ff + st;
    const Currency pis = pct(m.PercPis, op), cofins = pct(m.PercCofins, op);
    Currency p[4];
    for (int i = 0; i < 3; ++i)
        p[i] = op + pis + cofins + simples + ipi + fa + dif + bon + ff + st + pct(m.PercPreco[i], custo);
    p[3] = cf + pauta;
    col(r, "PRO_PRCCUSTO", custo);
    col(r, "PRO_CUSTOFISCAL", cf);
    col(r, "PRO_FRETEFISCAL", m.PercFreteFiscal);
    col(r, "PRO_FRETEAVULSO", m.PercFreteAvulso);
    col(r, "PRO_IPI", m.PercIpiCompra);
    precoComum(r, p);
}

void modelo9(const TMarkups& m, ResultadoMarkup& r)
{
    const Currency fp = m.PrcCompraUnitFiscal;
    const Currency ff = pctSe(m.PercFreteFiscal, fp), fa = pctSe(m.PercFreteAvulso, fp),
                   ipi = pctSe(m.PercIpiCompra, fp), dif = pctSe(m.PercDifIcms, fp);
    const Currency ant = pctSe(m.PercIcmsAnt, fp + ipi);
    const Currency cf = fp + ff + fa + ipi;
    const Currency custo = m.PrcCompraUnitPedido + ipi + ff + fa + dif + ant;
    Currency p[4];
    for (int i = 0; i < 4; ++i) {
        const Currency resto = Currency(100) - m.PercPreco[i];
        if (resto.isZero())
            recusa(m, QStringLiteral("a margem %1 de %2% não deixa divisor").arg(i + 1).arg(pc(m.PercPreco[i])));
        const Currency base = sobreCem(custo, resto);
        p[i] = base + (m.PercPautaFiscal > 0 ? pctSe(m.PercSuperSimples, base) : Currency());
    }
    col(r, "PRO_PRCCUSTO", custo);
    col(r, "PRO_CUSTOFISCAL", cf);
    colunasCompra(r, m, false);
    precoComum(r, p);
}

void modelo13(const TMarkups& m, ResultadoMarkup& r)
{
    const Currency op = m.PrcCompraUnitPedido;
    const Currency custo = op + pctSe(m.PercFreteFiscal, op) + pctSe(m.PercFreteAvulso, op)
                           + pctSe(m.PercIpiCompra, op) + pctSe(m.PercIcmsSt, op) + pctSe(m.PercDifIcms, op)
                           + pctSe(m.PercSuperSimples, op) + pctSe(m.PercDespesasAdm, op);
    Currency p[4];
    for (int i = 0; i < 3; ++i)
        p[i] = elevaSe(custo, m.PercPreco[i]);
    p[3] = elevaSe(m.PrcCompraUnitFiscal, m.PercPreco[3]);
    // The fiscal cost is not a figure of this model: PRO_CUSTOFISCAL keeps what it holds.
    col(r, "PRO_PRCCUSTO", custo);
    colunasCompra(r, m);
    precoComum(r, p);
}

void modelo14(const TMarkups& m, ResultadoMarkup& r)
{
    const Currency soma = m.PercFreteAvulso + m.PercIcmsAnt + m.PercSuperSimples + m.PercFreteFiscal + m.PercIpiCompra;
    const Currency resto = Currency(100) - soma;
    if (resto.isZero())
        recusa(m, QStringLiteral("os percentuais da compra somam %1% e não deixam divisor").arg(pc(soma)));
    const Currency op = m.PrcCompraUnitPedido;
    const Currency custo = sobreCem(op, resto);
    Currency p[4];
    for (int i = 0; i < 4; ++i) {
        if (!(m.PercPreco[i] > 0))
            continue;
        if (resto == m.PercPreco[i])
            recusa(m, QStringLiteral("a margem %1 de %2% iguala o que resta dos percentuais da compra")
                          .arg(i + 1)
                          .arg(pc(m.PercPreco[i])));
        p[i] = sobreCem(op, resto - m.PercPreco[i]);
    }
    col(r, "PRO_PRCCUSTO", custo);
    col(r, "PRO_CUSTOFISCAL", custo);
    precoComum(r, p);
}

void modelo15(const TMarkups& m, ResultadoMarkup& r)
{
    const Currency op = m.PrcCompraUnitPedido;
    const Currency custo = op + pctSe(m.PercIpiCompra, op) + pctSe(m.PercFreteFiscal, op)
                           + pctSe(m.PercFreteAvulsoCredor, op) + pctSe(m.PercIcmsAntCredor, op);
    Currency p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = m.PercLucroCredor > 0 ? eleva(custo, m.PercLucroCredor) : elevaSe(custo, m.PercPreco[i]);
    col(r, "PRO_PRCCUSTO", custo);
    col(r, "PRO_CUSTOFISCAL", custo);
    colunasCompra(r, m);
    precoComum(r, p);
}

void modelo35(const TMarkups& m, ResultadoMarkup& r)
{
    const Currency op = m.PrcCompraUnitPedido;
    const Currency ipi = pctSe(m.PercIpiCompra, op);
    const Currency custo = op + ipi + pctSe(m.PercFreteFiscal, op) + pctSe(m.PercFreteAvulsoCredor, op)
                           + pctSe(m.PercIcmsSt, op) + pctSe(m.PercIcmsCompra, op);
    Currency p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = elevaSe(custo, m.PercPreco[i]);
    col(r, "PRO_PRCCUSTO", custo);
    col(r, "PRO_CUSTOFISCAL", op + ipi);
    colunasCompra(r, m);
    precoComum(r, p);
}

void modelo36(const TMarkups& m, ResultadoMarkup& r)
{
    const Currency op = m.PrcCompraUnitPedido;
    const Currency ipi = pctSe(m.PercIpiCompra, op), outras = pctSe(m.PercOutrasDespesasCompra, op),
                   st = pctSe(m.PercIcmsSt, op);
    const Currency custo = op + ipi + st + outras;
    const Currency frete = m.PercFreteFiscal > 0 ? pct(m.PercFreteAvulso + m.PercFreteFiscal, custo) : Currency();
    Currency base = custo + frete;
    auto soma = [&base](Currency p) {
        const Currency v = pctSe(p, base);
        base += v;
        return v;
    };
    const Currency cofins = soma(m.PercCofins), pis = soma(m.PercPis), irpj = soma(m.PercIRPJ), csll = soma(m.PercCSLL),
                   icms = soma(m.PercIcmsCompra), simples = soma(m.PercSuperSimples);
    Currency p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = elevaSe(base, m.PercPreco[i]);
    for (const char* c : {"PRO_PRCCUSTO", "PRO_CUSTOFISCAL", "PRO_PRCCOMPRA", "PRO_PRCCOMPRAFISCAL"})
        col(r, c, custo);
    col(r, "PRO_VLRIPICOMPRA", ipi);
    col(r, "PRO_VLROUTRASDESPCOMPRA", outras);
    col(r, "PRO_VLRICMSSTCOMPRA", st);
    col(r, "PRO_VLRPISCOFINSCOMPRA", cofins + pis);
    col(r, "PRO_VLRIRPJVENDA", irpj);
    col(r, "PRO_VLRCSLLVENDA", csll);
    col(r, "PRO_CREDITOICMS", icms);
    col(r, "PRO_VLRSUPERSIMPLESVENDA", simples);
    col(r, "PRO_IPI", m.PercIpiCompra);
    r.guardaCompraAnterior = true;
    precoComum(r, p);
}

void modelo37(const TMarkups& m, ResultadoMarkup& r)
{
    auto positivo = [](Currency v) { return v > 0 ? v : Currency(); };
    const Currency custo
        = m.PrcCompraUnitPedido + positivo(m.PercIpiCompra) + positivo(m.PercIcmsSt) + positivo(m.PercIcmsAnt);
    Currency p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = elevaSe(custo, m.PercPreco[i]);
    precoComum(r, p);
}

void modelo89(const TMarkups& m, ResultadoMarkup& r)
{
    const Currency fp = m.PrcCompraUnitFiscal;
    const Currency ipi = pctSe(m.PercIpiCompra, fp);
    const Currency dif = pctSe(m.PercDifIcms, fp + ipi), ff = pctSe(m.PercFreteFiscal, fp + ipi);
    const Currency custo = fp + ipi + dif + ff;
    Currency p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = elevaSe(custo, m.PercPreco[i]);
    const Currency simples = pctSe(m.PercSuperSimples, p[0]), devolucao = pctSe(m.PercDevolucao, p[0]),
                   entrega = pctSe(m.PercEntrega, p[0]), comissao = pctSe(m.PercComissao, p[0]),
                   propaganda = pctSe(m.PercPropaganda, p[0]), premiacao = pctSe(m.PercPremiacao, p[0]),
                   outros = pctSe(m.PercOutrosCustos, p[0]);
    const Currency lucro = p[0] - (custo + simples + devolucao + entrega + comissao + propaganda + premiacao + outros);
    col(r, "PRO_PRCCOMPRABRUTO", m.PrcCompraUnitPedido);
    col(r, "PRO_PRCCUSTO", custo);
    col(r, "PRO_FRETEFISCAL", m.PercFreteFiscal);
    col(r, "PRO_IPI", m.PercIpiCompra);
    col(r, "PRO_PERCDIFICMS", m.PercDifIcms);
    col(r, "PRO_VLRFRETEFISCALCOMPRA", ff);
    col(r, "PRO_VLRIPICOMPRA", ipi);
    col(r, "PRO_VLRDIFICMSCOMPRA", dif);
    col(r, "PRO_VLRENTREGAVENDA", entrega);
    col(r, "PRO_VLRCOMISSAOVENDA", comissao);
    col(r, "PRO_VLRSUPERSIMPLESVENDA", simples);
    col(r, "PRO_VLRLUCROPRECO1", lucro);
    col(r, "PRO_PERCENTREGA", m.PercEntrega);
    col(r, "PRO_PERCCOMISSAOVENDA", m.PercComissao);
    col(r, "PRO_PERCSUPERSIMPLESVENDA", m.PercSuperSimples);
    col(r, "PRO_PERCDEVOLUCAOVENDA", m.PercDevolucao);
    col(r, "PRO_VLRDEVOLUCAOVENDA", devolucao);
    col(r, "PRO_PERCPROPAGANDA", m.PercPropaganda);
    col(r, "PRO_VLRPROPAGANDA", propaganda);
    col(r, "PRO_PERCPREMIACAO", m.PercPremiacao);
    col(r, "PRO_VLRPREMIACAO", premiacao);
    col(r, "PRO_PERCOUTROSCUSTOS", m.PercOutrosCustos);
    col(r, "PRO_VLROUTROSCUSTOS", outros);
    zeros(r, {"PRO_DESCONTOCOMPRA", "PRO_OUTRASDESPCOMPRA", "PRO_SEGUROCOMPRA", "PRO_FRETEAVULSO", "PRO_ICMS",
              "PRO_PERCPISCOFINSCOMPRA", "PRO_VLROUTRASDESPCOMPRA", "PRO_VLRSEGUROCOMPRA",
              "PRO_VLRFRETEAVULSOCOMPRA", "PRO_VLRDESCONTOCOMPRA", "PRO_CREDITOICMS", "PRO_VLRPISCOFINSCOMPRA",
              "PRO_VLRIPIVENDA", "PRO_VLRICMSVENDA", "PRO_VLRPISCOFINSVENDA", "PRO_VLRMONTAGEMVENDA",
              "PRO_VLRCUSTOFINANCEIROVENDA", "PRO_VLRIRPJVENDA", "PRO_VLRCSLLVENDA", "PRO_VLRDESPADMVENDA",
              "PRO_VLRDESPVARVENDA", "PRO_VLRDESONFOLHAVENDA", "PRO_VLRSEGUROVENDA"});
    col(r, "PRO_MARKUPMULTIPLICADOR", Currency(), 4);
    col(r, "PRO_MARKUPMULTIPLICADOR2", Currency(), 4);
    zeros(r, {"PRO_VLRLUCROPRECO2", "PRO_PERCMONTAGEM", "PRO_PERCSEGUROVENDA", "PRO_PERCCUSTOFINANCEIROVENDA",
              "PRO_PERCDESPADMVENDA", "PRO_PERCDESPVARVENDA", "PRO_PERCIRPJVENDA", "PRO_PERCCSLLVENDA",
              "PRO_PERCPISCOFINSVENDA", "PRO_PERCDESONFOLHAVENDA"});
    precoComum(r, p);
}

// ---- divisor and multiplier models ----

enum class Div { M33, M34, M38, M40 };

void divisor(const TMarkups& entrada, ResultadoMarkup& r, Div d)
{
    TMarkups m = entrada;  // "34" and "38" clear the purchase ICMS rate for the rest of the model
    const Currency op = m.PrcCompraUnitPedido, fp = m.PrcCompraUnitFiscal;
    const bool de34ou38 = d == Div::M34 || d == Div::M38;
    const Currency outras = r2pct(m.PercOutrasDespesasCompra, op);
    const Currency seguro = r2pct(m.PercSeguroCompra, op);
    const Currency desconto = r2pct(m.PercDescontoCompra, op);
    const Currency ipi = r2pct(m.PercIpiCompra, op - desconto);
    const Currency ff = r2pct(m.PercFreteFiscal, de34ou38 ? fp + ipi : fp);
    const Currency fa = r2pct(m.PercFreteAvulso, de34ou38 ? op + ipi : op);
    Currency bruto;
    if (de34ou38)
        bruto = op + outras + seguro + ff + fa + ipi - desconto;
    else if (d == Div::M40)
        bruto = op + outras + seguro + ff + ipi - desconto;
    Currency st, st2, pisCofins, financeiro;
    switch (d) {
    case Div::M33:
        st = r2pct(m.PercIcmsStCompra, op);
        st2 = r2pct(m.PercIcmsStCompraII, op);
        break;
    case Div::M34:
        st = m.PercIcmsStCompra;
        st2 = r2pct(m.PercIcmsStCompraII, bruto);
        break;
    case Div::M38:
        st = r2pct(m.PercIcmsStCompra, bruto);
        st2 = r2pct(m.PercIcmsStCompraII, bruto);
        break;
    case Div::M40:
        st = r2pct(m.PercIcmsStCompra, bruto);
        break;
    }
    pisCofins = d == Div::M40 ? r2pct(m.PercPisCofinsCompra, op + outras + seguro + ipi + ff - desconto)
                              : r2pct(m.PercPisCofinsCompra, op - desconto);
    if (d == Div::M33)
        financeiro = r2pct(m.PercCustoFinanceiro, op - desconto);
    else if (d == Div::M34)
        financeiro = r2pct(m.PercCustoFinanceiro, bruto - pisCofins + st2);

    Currency base, credito, diferenca, taxaDif, creditoFrete;
    if (d != Div::M40) {
        base = r2(op + outras + seguro + ff + st + fa - desconto) + (de34ou38 ? st2 : Currency());
        credito = r2pct(m.PercIcmsCompra, base);
        if (de34ou38 && st + st2 > 0) {
            credito = Currency();
            m.PercIcmsCompra = Currency();
        }
        if (m.PercIcmsVenda > 0)
            diferenca = r2pct(m.PercIcmsVenda, base + ipi) - r2pct(m.PercIcmsCompra, base);
        if (diferenca > 0) {
            const Currency sobre = op + ff + fa - desconto;
            if (sobre.isZero())
                recusa(m, QStringLiteral("a diferença de ICMS de %1 não tem base de compra").arg(pc(diferenca)));
            taxaDif = dois(raw(diferenca) * 100 * Currency::kScale, raw(sobre));
        }
        creditoFrete = r2pct(m.PercIcmsCompra, ff);
    }

    Currency cf, p[4];
    if (d == Div::M33)
        cf = r2(base + st2 + ipi - (credito + diferenca + pisCofins + creditoFrete));
    else if (de34ou38)
        cf = base + ipi - (credito + diferenca + pisCofins + creditoFrete);
    else
        cf = r2(op + outras + seguro + ff + st + ipi + fa - (desconto + pisCofins));
    if (d != Div::M40)
        p[3] = dois(raw(base) * (100 * Currency::kScale + raw(m.PercPautaFiscal)), Int128(100) * Currency::kScale);

    const Currency semMargem = r2(m.PercSeguroAdm + m.PercPremiacao + m.PercImpostos + m.PercInadimplencia + m.PercJuros
                                  + m.PercDesoneracaoFolha + m.PercDespesasVar + m.PercDespesasAdm + m.PercSuperSimples
                                  + m.PercCSLL + m.PercIRPJ + m.PercComissaoVenda + m.PercMontagemVenda
                                  + m.PercEntregaVenda + m.PercPisCofinsVenda + m.PercIcmsVenda + m.PercIPIVenda
                                  + (d == Div::M38 ? m.PercCustoFinanceiro + m.PercIcmsStCompraExtraApuracao
                                                   : Currency()));
    Currency mult[3];
    Currency valores[17];
    Currency lucro1, lucro2, lucroZero;
    if (d != Div::M40) {
        Currency encargos[3];
        encargos[0] = r2(m.PercPreco[0] + m.PercPremiacao + m.PercImpostos + m.PercInadimplencia + m.PercJuros
                         + m.PercDespesasVar + m.PercDespesasAdm + m.PercSuperSimples + m.PercSeguroAdm
                         + m.PercDesoneracaoFolha + m.PercCSLL + m.PercIRPJ + m.PercPisCofinsVenda
                         + m.PercComissaoVenda + m.PercMontagemVenda + m.PercEntregaVenda + m.PercIcmsVenda
                         + m.PercIPIVenda + (d == Div::M34 ? m.PercIcmsStCompraExtraApuracao : Currency())
                         + (d == Div::M38 ? m.PercCustoFinanceiro : Currency()));
        encargos[1] = encargos[0] - m.PercPreco[0] + m.PercPreco[1];
        encargos[2] = encargos[0] - m.PercPreco[0] + m.PercPreco[2];
        const Currency sobre = d == Div::M38 ? cf : cf + financeiro;
        for (int i = 0; i < 3; ++i) {
            const Currency resto = Currency(100) - encargos[i];
            if (resto.isZero())
                recusa(m, QStringLiteral("os encargos do preço %1 somam %2% e não deixam divisor")
                              .arg(i + 1)
                              .arg(pc(encargos[i])));
            mult[i] = sobreCem(Currency(1), resto);
            p[i] = dois(raw(sobre) * raw(mult[i]), Int128(Currency::kScale));
        }
        const Currency perc[17] = {m.PercIPIVenda, m.PercIcmsVenda, m.PercPisCofinsVenda, m.PercEntregaVenda,
                                   m.PercMontagemVenda, m.PercComissaoVenda, m.PercIRPJ, m.PercCSLL,
                                   m.PercSuperSimples, m.PercDespesasAdm, m.PercDespesasVar, m.PercDesoneracaoFolha,
                                   m.PercSeguroAdm, m.PercPremiacao, m.PercJuros, m.PercInadimplencia,
                                   m.PercImpostos};
        for (int i = 0; i < 17; ++i)
            valores[i] = r2pct(perc[i], p[0]);
        lucro1 = r2pct(m.PercPreco[0], p[0]);
        lucro2 = r2pct(m.PercPreco[1], p[1]);
        if (d == Div::M38)
            financeiro = r2pct(m.PercCustoFinanceiro, p[0]);
        if (sobre > 0) {
            const Currency resto = Currency(100) - semMargem;
            if (resto.isZero())
                recusa(m, QStringLiteral("os encargos sem margem somam %1% e não deixam divisor").arg(pc(semMargem)));
            lucroZero = dois(raw(sobre) * 100 * Currency::kScale, raw(resto));
        }
    } else {
        const Currency resto = Currency(100) - m.PercPisCofinsVenda;
        if (resto.isZero())
            recusa(m, QStringLiteral("o PIS/COFINS da venda de %1% não deixa divisor").arg(pc(m.PercPisCofinsVenda)));
        const Currency comMargem = dois(raw(cf) * (100 * Currency::kScale + raw(m.PercPreco[0])),
                                        Int128(100) * Currency::kScale);
        p[0] = dois(raw(comMargem) * 100 * Currency::kScale, raw(resto));
        valores[2] = r2pct(m.PercPisCofinsVenda, p[0]);
        lucroZero = cf;
    }
    const Currency liquido = d == Div::M40 ? Currency()
                                           : op - desconto + ff + seguro + outras + fa + ipi - pisCofins - credito
                                                 - diferenca + financeiro - creditoFrete + st + st2;

    col(r, "PRO_PRCCOMPRABRUTO", op);
    col(r, "PRO_PRCCOMPRA", op);
    col(r, "PRO_PRCCOMPRAFISCAL", fp);
    col(r, "PRO_DESCONTOCOMPRA", m.PercDescontoCompra);
    col(r, "PRO_OUTRASDESPCOMPRA", m.PercOutrasDespesasCompra);
    col(r, "PRO_SEGUROCOMPRA", m.PercSeguroCompra);
    col(r, "PRO_FRETEFISCAL", m.PercFreteFiscal);
    col(r, "PRO_FRETEAVULSO", m.PercFreteAvulso);
    col(r, "PRO_IPI", m.PercIpiCompra);
    col(r, "PRO_ICMS", m.PercIcmsCompra);
    col(r, "PRO_PERCDIFICMS", taxaDif > 0 ? taxaDif : m.PercDifIcms);
    col(r, "PRO_PERCPISCOFINSCOMPRA", m.PercPisCofinsCompra);
    col(r, "PRO_VLROUTRASDESPCOMPRA", outras);
    col(r, "PRO_VLRSEGUROCOMPRA", seguro);
    col(r, "PRO_VLRFRETEFISCALCOMPRA", ff);
    col(r, "PRO_VLRFRETEAVULSOCOMPRA", fa);
    col(r, "PRO_VLRDESCONTOCOMPRA", desconto);
    col(r, "PRO_VLRIPICOMPRA", ipi);
    col(r, "PRO_CREDITOICMS", credito);
    col(r, "PRO_VLRDIFICMSCOMPRA", diferenca);
    col(r, "PRO_VLRPISCOFINSCOMPRA", pisCofins);
    col(r, "PRO_VLRIPIVENDA", valores[0]);
    col(r, "PRO_VLRICMSVENDA", valores[1]);
    col(r, "PRO_VLRPISCOFINSVENDA", valores[2]);
    col(r, "PRO_VLRMONTAGEMVENDA", valores[4]);
    col(r, "PRO_VLRENTREGAVENDA", valores[3]);
    col(r, "PRO_VLRCOMISSAOVENDA", valores[5]);
    col(r, "PRO_VLRCUSTOFINANCEIROVENDA", financeiro);
    col(r, "PRO_VLRIRPJVENDA", valores[6]);
    col(r, "PRO_VLRCSLLVENDA", valores[7]);
    col(r, "PRO_VLRSUPERSIMPLESVENDA", valores[8]);
    col(r, "PRO_VLRDESPADMVENDA", valores[9]);
    col(r, "PRO_VLRDESPVARVENDA", valores[10]);
    col(r, "PRO_VLRDESONFOLHAVENDA", valores[11]);
    col(r, "PRO_VLRSEGUROVENDA", valores[12]);
    col(r, "PRO_MARKUPMULTIPLICADOR", mult[0], 4);
    col(r, "PRO_MARKUPMULTIPLICADOR2", mult[1], 4);
    col(r, "PRO_VLRLUCROPRECO1", lucro1);
    col(r, "PRO_VLRLUCROPRECO2", lucro2);
    col(r, "PRO_PERCENTREGA", m.PercEntregaVenda);
    col(r, "PRO_PERCMONTAGEM", m.PercMontagemVenda);
    col(r, "PRO_PERCCOMISSAOVENDA", m.PercComissaoVenda);
    col(r, "PRO_PERCSEGUROVENDA", m.PercSeguroAdm);
    col(r, "PRO_PERCCUSTOFINANCEIROVENDA", m.PercCustoFinanceiro);
    col(r, "PRO_PERCDESPADMVENDA", m.PercDespesasAdm);
    col(r, "PRO_PERCDESPVARVENDA", m.PercDespesasVar);
    col(r, "PRO_PERCIRPJVENDA", m.PercIRPJ);
    col(r, "PRO_PERCCSLLVENDA", m.PercCSLL);
    col(r, "PRO_PERCPISCOFINSVENDA", m.PercPisCofinsVenda);
    col(r, "PRO_PERCSUPERSIMPLESVENDA", m.PercSuperSimples);
    col(r, "PRO_PERCDESONFOLHAVENDA", m.PercDesoneracaoFolha);
    col(r, "PRO_PERCICMSSTCOMPRA",
        m.PercIcmsStCompraExtraApuracao > 0 ? m.PercIcmsStCompraExtraApuracao : m.PercIcmsStCompra);
    col(r, "PRO_VLRCREDITOICMSFRETE", creditoFrete);
    col(r, "PRO_CUSTOFISCAL", cf);
    col(r, "PRO_PRCCUSTO", lucroZero);
    col(r, "PRO_PRCVENDALUCROZERO", lucroZero);
    col(r, "PRO_PRCCOMPRALIQUIDO", liquido);
    col(r, "PRO_PERCICMSSTCOMPRAII", m.PercIcmsStCompraII);
    col(r, "PRO_VLRICMSSTCOMPRAII", st2);
    col(r, "PRO_PERCJUROS", m.PercJuros);
    col(r, "PRO_PERCINADIMPLENCIA", m.PercInadimplencia);
    col(r, "PRO_PERCIMPOSTOS", m.PercImpostos);
    col(r, "PRO_PERCPREMIACAO", m.PercPremiacao);
    col(r, "PRO_VLRJUROS", valores[14]);
    col(r, "PRO_VLRINADIMPLENCIA", valores[15]);
    col(r, "PRO_VLRIMPOSTOS", valores[16]);
    col(r, "PRO_VLRPREMIACAO", valores[13]);
    col(r, "PRO_VLRICMSSTCOMPRA", st);
    if (m.AtualizaPrecoVenda != QLatin1String("S"))
        return;
    r.forma += QLatin1Char('S');
    // "40" forms price 1 only: the other prices of those stores stay as they are.
    precos(r, p, d == Div::M40 ? 1 : 4);
}
void modelo33(const TMarkups& m, ResultadoMarkup& r) { divisor(m, r, Div::M33); }
void modelo34(const TMarkups& m, ResultadoMarkup& r) { divisor(m, r, Div::M34); }
void modelo38(const TMarkups& m, ResultadoMarkup& r) { divisor(m, r, Div::M38); }
void modelo40(const TMarkups& m, ResultadoMarkup& r) { divisor(m, r, Div::M40); }

}  // namespace

Currency ResultadoMarkup::valor(const char* coluna) const
{
    for (const auto* lista : {&produtos, &estoque})
        for (const ValorColuna& v : *lista)
            if (std::strcmp(v.coluna, coluna) == 0)
                return v.valor.rounded(v.decimais);
    return Currency();
}

bool ResultadoMarkup::escreve(const char* coluna) const
{
    for (const auto* lista : {&produtos, &estoque})
        for (const ValorColuna& v : *lista)
            if (std::strcmp(v.coluna, coluna) == 0)
                return true;
    return false;
}

const std::vector<ModeloMarkup>& modelosMarkup()
{
    using M = MetodoMarkup;
    using E = EscopoPreco;
    static const std::vector<ModeloMarkup> modelos = {
        {"G", M::Markup, modeloG, E::TodasLojas, true},
        {"K", M::Markup, modeloK, E::TodasLojas, false},
        {"S", M::Markup, modeloS, E::TodasLojas, true},
        {"16", M::Markup, modelo16, E::TodasLojas, false},
        {"94", M::Markup, modelo94, E::Loja, true},
        {"95", M::Markup, modelo95, E::TodasLojas, false},
        {"96", M::Markup, modelo96, E::TodasLojas, true},
        {"97", M::Markup, modelo97, E::TodasLojas, true},
        {"99", M::Markup, modelo99, E::TodasLojas, true},
        {"90", M::Markup, modelo90, E::TodasLojas, true},
        {"91", M::Markup, modelo91, E::TodasLojas, true},
        {"93", M::Markup, modelo93, E::TodasLojas, true},
        {"98", M::Markup, modelo98, E::TodasLojas, true},
        {"ML", M::Markup, modeloML, E::Loja, false},
        {"A", M::Markup, modeloA, E::TodasLojas, false},
        {"2", M::Markup, modelo2, E::TodasLojas, true},
        {"9", M::Markup, modelo9, E::TodasLojas, true},
        {"13", M::Markup, modelo13, E::TodasLojas, true},
        {"14", M::Markup, modelo14, E::TodasLojas, true},
        {"15", M::Markup, modelo15, E::TodasLojas, true},
        {"35", M::Markup, modelo35, E::TodasLojas, true},
        {"36", M::Markup, modelo36, E::TodasLojas, true},
        {"37", M::Markup, modelo37, E::TodasLojas, true},
        {"89", M::Markup, modelo89, E::TodasLojas, true},
        {"33", M::DivisorMultiplicador, modelo33, E::Parametro328, true},
        {"34", M::DivisorMultiplicador, modelo34, E::Parametro328, true},
        {"38", M::DivisorMultiplicador, modelo38, E::Parametro328, true},
        {"40", M::DivisorMultiplicador, modelo40, E::Parametro328, true},
    };
    return modelos;
}

const ModeloMarkup* modeloMarkup(const QString& codigo, MetodoMarkup metodo)
{
    for (const ModeloMarkup& m : modelosMarkup())
        if (m.metodo == metodo && codigo == QLatin1String(m.codigo))
            return &m;
    return nullptr;
}

ResultadoMarkup calculaMarkup(const TMarkups& m, MetodoMarkup metodo)
{
    ResultadoMarkup r;
    const ModeloMarkup* modelo = modeloMarkup(m.Modelo, metodo);
    if (!modelo) {
        r.erro = QStringLiteral("Modelo de markup \"%1\" desconhecido; os preços não foram formados.").arg(m.Modelo);
        return r;
    }
    r.forma = QLatin1String(modelo->codigo);
    r.escopo = modelo->escopo;
    r.cast = modelo->cast;
    r.produtos.reserve(72);  // the divisor models' whole composition
    r.estoque.reserve(12);
    try {
        modelo->calcula(m, r);
    } catch (const Recusa& e) {
        ResultadoMarkup recusado;
        recusado.erro = e.mensagem;
        return recusado;
    }
    r.ok = true;
    return r;
}

#include "registers/calculospreco.h"

#include "core/rounding.h"

#include <cstdlib>

namespace precos {

Currency arredonda4(const Decimal& exato)
{
    if (exato.scale() <= Currency::kDecimals)
        return exato.toCurrency();
    qint64 passo = 1;
    for (int i = Currency::kDecimals; i < exato.scale(); ++i)
        passo *= 10;
    const qint64 m = exato.mantissa();
    qint64 q = m / passo;
    const qint64 resto = std::llabs(m % passo);
    const bool acima = resto > passo - resto;
    const bool meio = resto == passo - resto;
    if (acima || (meio && (q % 2 != 0)))
        q += m < 0 ? -1 : 1;
    return Currency::fromRaw(q);
}

Currency r2(const Decimal& exato)
{
    return ArredondaValor(2, exato).toCurrency();
}

Decimal vezes(Currency a, Currency b)
{
    return Decimal(a) * Decimal(b);
}

Decimal porCento(Currency base, Currency percentual)
{
    const Decimal p = vezes(base, percentual);
    if (p.scale() + 2 <= Decimal::kMaxScale)
        return Decimal::fromScaled(p.mantissa(), p.scale() + 2);
    return Decimal::divide(p, Decimal(100), Decimal::kMaxScale);
}

Currency percentual4(Currency base, Currency percentual)
{
    return arredonda4(porCento(base, percentual));
}

Currency divide4(Currency a, Currency b)
{
    return arredonda4(Decimal::divide(Decimal(a), Decimal(b), 12));
}

}  // namespace precos

using namespace precos;

namespace calculos {

namespace {

// base x (1 + p/100), four places.
Currency acrescido(Currency base, Currency percentual)
{
    return base + percentual4(base, percentual);
}

// base / (1 - p/100), four places; the caller has checked p < 100.
Currency semOPercentual(Currency base, Currency percentual)
{
    return divide4(base * 100, Currency(100) - percentual);
}

}  // namespace

Currency valorDoPercentual(Currency prcCompra, Currency percentual)
{
    return percentual4(prcCompra, percentual);
}

ValoresCompra atualizaValoresCompra(const CompraProduto& c)
{
    auto v = [&](Currency p) { return r2(porCento(c.prcCompra, p)); };
    return {v(c.descontoCompra), v(c.outrasDespCompra), v(c.seguroCompra),
            v(c.freteFiscal),    v(c.freteAvulso),      v(c.percIcmsStCompra)};
}

Currency valorIpiCompra(const CompraProduto& c)
{
    const Currency base = c.prcCompra - c.vlrDescontoCompra + c.vlrOutrasDespCompra + c.vlrSeguroCompra
                          + c.vlrFreteFiscalCompra;
    return percentual4(base, c.ipi);
}

CreditosCompra creditosIcms(const CompraProduto& c, std::optional<Currency> pisCofinsLoja)
{
    const Currency p = c.prcCompra;
    const Currency desconto = percentual4(p, c.descontoCompra);
    const Currency avulso = percentual4(p, c.freteAvulso);
    const Currency fiscal = percentual4(p, c.freteFiscal);
    const Currency seguro = percentual4(p, c.seguroCompra);
    const Currency outras = percentual4(p, c.outrasDespCompra);
    Currency base = p - desconto + avulso + fiscal + seguro + outras;
    base += percentual4(base, c.ipi);
    CreditosCompra r{percentual4(base, c.icms), Currency()};
    if (pisCofinsLoja)
        r.vlrPisCofinsCompra = percentual4(base, *pisCofinsLoja);
    return r;
}

Currency custoModeloB(const CompraProduto& c)
{
    Currency custo = acrescido(c.prcCompra, c.ipi);
    custo = acrescido(custo, c.freteFiscal);
    custo = acrescido(custo, c.icms);
    custo = acrescido(custo, c.percDifIcms);
    return acrescido(custo, c.icmsSt);
}

std::optional<SugestaoModelo5> sugestaoModelo5(const CompraProduto& c, Currency despAdm, Currency despVariaveis)
{
    for (Currency divisor : {c.icmsAnt, despAdm, despVariaveis, c.maVista, c.maPrazo}) {
        if (divisor >= Currency(100))
            return std::nullopt;  // nothing would be left of the price to divide by
    }
    const Currency p = c.prcCompra;
    const Currency ipi = c.ipi > Currency() ? percentual4(p, c.ipi) : Currency();
    const Currency fretes = c.freteFiscal + c.freteAvulso;
    const Currency frete = fretes > Currency() ? percentual4(p, fretes) : Currency();
    const Currency g = c.icmsAnt > Currency() ? semOPercentual(p + ipi, c.icmsAnt) : p + ipi;
    SugestaoModelo5 r;
    r.custoFiscal = frete + g;
    Currency b = despAdm > Currency() ? semOPercentual(r.custoFiscal, despAdm) : r.custoFiscal;
    if (despVariaveis > Currency())
        b = semOPercentual(b, despVariaveis);
    auto margem = [&](Currency markup) { return markup > Currency() ? semOPercentual(b, markup) - b : Currency(); };
    auto diferencial = [&](Currency markup, Currency m) {
        return markup > Currency() && c.creDifIcms > Currency() ? percentual4(m, c.creDifIcms) : Currency();
    };
    const Currency m1 = margem(c.maVista);
    const Currency d1 = diferencial(c.maVista, m1);
    r.precoSugerido1 = b + d1 + m1 + c.vrMontagem + c.vrEntrega;
    const Currency m2 = margem(c.maPrazo);
    const Currency d2 = diferencial(c.maPrazo, m2);
    r.prcCusto = b + d1;
    r.custoFiscal += d1;
    r.precoSugerido2 = b + d2 + m2 + c.vrMontagem + c.vrEntrega;
    return r;
}

std::optional<MargemPreco> margemPreco(Currency liquido, Currency custo)
{
    if (custo <= Currency())
        return std::nullopt;
    if (liquido <= Currency())
        return MargemPreco{};
    const Currency lucro = liquido - custo;
    return MargemPreco{lucro, divide4(lucro * 100, custo)};
}

PrecosPeloPreco2 precosPeloPreco2(Currency liquido2, Currency maVista, Currency mPreco3, Currency mPreco4)
{
    return {liquido2 - percentual4(liquido2, maVista), acrescido(liquido2, mPreco3), acrescido(liquido2, mPreco4)};
}

MargemPreco margemLida(const PrecoLoja& p)
{
    const Currency custo = p.perfil147 == QLatin1String("1") ? p.prcCompra : p.prcCusto;
    if (p.prcCompra <= Currency() || p.preco <= Currency() || p.prcCusto <= Currency() || custo <= Currency())
        return {};
    const Currency liquido = p.preco - p.desconto;
    Currency venda;
    if (p.emPromocao)
        venda = (p.perfil108 == QLatin1String("S") || p.perfil108 == QLatin1String("D")) ? liquido : p.promocional;
    else
        venda = p.perfil108 == QLatin1String("N") ? liquido : p.preco;
    const Currency lucro = venda - custo;
    return {lucro.rounded(2), Decimal::divide(Decimal(lucro) * Decimal(100), Decimal(custo), 12).toCurrency().rounded(2)};
}

Currency margemSobreVenda(Currency lucro, Currency precoLiquido)
{
    if (lucro <= Currency() || precoLiquido == Currency())
        return Currency();
    return divide4(lucro * 100, precoLiquido);
}

}  // namespace calculos

// The arithmetic of a product's purchase costs, credits, cost models and store prices, without
// datasets or windows: the products module's field handlers call it with what the record holds
// (the field being typed with its new value) and write back what it returns.
#pragma once

#include "core/currency.h"
#include "core/decimal.h"

#include <QString>
#include <optional>

// Price arithmetic rounds every intermediate result to four places with halves to even; R2 is
// two places with halves away from zero (ArredondaValor).
namespace precos {
Currency arredonda4(const Decimal& exato);          // halves to even
Currency r2(const Decimal& exato);                  // halves away from zero
Decimal vezes(Currency a, Currency b);              // exact
Decimal porCento(Currency base, Currency percentual);  // base x percentual / 100, exact
Currency percentual4(Currency base, Currency percentual);  // arredonda4(porCento)
Currency divide4(Currency a, Currency b);           // throws std::domain_error on zero
}  // namespace precos

// The purchase side of a product as cdsProd holds it: percentages and the values they drive.
struct CompraProduto {
    Currency prcCompra;
    Currency descontoCompra, seguroCompra, outrasDespCompra, freteAvulso, freteFiscal;  // percent
    Currency ipi, icms, percIcmsStCompra, percDifIcms, icmsSt, icmsAnt;                // percent
    Currency vlrDescontoCompra, vlrSeguroCompra, vlrOutrasDespCompra, vlrFreteFiscalCompra;
    Currency creDifIcms;                       // the supplier's ICMS differential, percent
    Currency maVista, maPrazo, mPreco3, mPreco4;  // markups, percent
    Currency vrMontagem, vrEntrega;
};

struct ValoresCompra {
    Currency vlrDescontoCompra, vlrOutrasDespCompra, vlrSeguroCompra, vlrFreteFiscalCompra, vlrFreteAvulsoCompra,
        vlrIcmsStCompra;
};

struct CreditosCompra {
    Currency creditoIcms;
    Currency vlrPisCofinsCompra;
};

struct SugestaoModelo5 {
    Currency custoFiscal;
    Currency prcCusto;
    Currency precoSugerido1;  // nPrecoSugerido1, cash
    Currency precoSugerido2;  // nPrecoSugerido2, instalments
};

struct MargemPreco {
    Currency lucro;   // PRO_LPRECOn
    Currency margem;  // PRO_MPRECOn, percent over the cost
};

namespace calculos {
// A purchase value from its percentage as it is typed (four places).
Currency valorDoPercentual(Currency prcCompra, Currency percentual);
// A new purchase price: the six values again, each R2.
ValoresCompra atualizaValoresCompra(const CompraProduto& c);
// The IPI value over price less discount plus other expenses, insurance and fiscal freight.
Currency valorIpiCompra(const CompraProduto& c);
// ICMS credit over the base rebuilt from the percentages with IPI; PIS/COFINS credit only for a
// store of regime 2 whose entry PIS code is 50 or 51 (pisCofinsLoja is its PIS + COFINS).
CreditosCompra creditosIcms(const CompraProduto& c, std::optional<Currency> pisCofinsLoja);
// Cost model "B": the price carried through IPI, fiscal freight, ICMS, differential and ICMS-ST.
Currency custoModeloB(const CompraProduto& c);
// Model "5": none when a percentage it divides by leaves nothing of 100 (ICMS of the earlier
// stage, the store's ADM and VAR, the two markups): the fields stay as they were.
std::optional<SugestaoModelo5> sugestaoModelo5(const CompraProduto& c, Currency despAdm, Currency despVariaveis);
// Margin and profit of a net store price over the cost basis; none when the basis is not above 0.
std::optional<MargemPreco> margemPreco(Currency liquido, Currency custo);
// Model "V": prices 1, 3 and 4 from the net of price 2.
struct PrecosPeloPreco2 {
    Currency preco1, preco3, preco4;
};
PrecosPeloPreco2 precosPeloPreco2(Currency liquido2, Currency maVista, Currency mPreco3, Currency mPreco4);
// The margin and profit a store row shows for one of its prices when it is read, at two places:
// the cost basis by store parameter 147 ("1" the purchase price, else the cost), the sale value by
// parameter 108 and the promotion; zero unless purchase price, price and cost are all above 0.
struct PrecoLoja {
    Currency prcCompra, prcCusto;
    Currency preco, desconto, promocional;
    bool emPromocao = false;
    QString perfil108, perfil147;
};
MargemPreco margemLida(const PrecoLoja& p);
// Margin over the net sale price of a stock row's calculated fields; 0 without profit or net price.
Currency margemSobreVenda(Currency lucro, Currency precoLiquido);
}  // namespace calculos

#include "registers/simuladorprecos.h"

#include "registers/calculospreco.h"

#include <optional>

using namespace precos;

namespace {

QString pro(const char* nome)
{
    return QStringLiteral("PRO_") + QLatin1String(nome);
}

// Sale-side percentages that standard and 89 both recalculate from (89 also values them).
const char* const kVendaComValor89[] = {"COMISSAO", "CSLL", "DESONFOLHA", "DESPADM", "DESPVAR",
                                        "ENTREGA", "IRPJ", "MONTAGEM", "SEGUROADM", "SUPERSIMPLES"};
// Valued only by 89.
const char* const kSo89[] = {"DEVOLUCAOVENDA", "OUTROSCUSTOS", "PREMIACAO", "PROPAGANDA"};

}  // namespace

const QStringList& SimuladorPrecos::campos()
{
    static const QStringList todos = [] {
        QStringList c;
        c << pro("PRCCOMPRA");
        for (const char* par : {"DESCONTO", "OUTRASDESP", "SEGURO", "FRTFISCAL", "FRTAVULSO", "IPICOMPRA",
                                "ICMSSTCOMPRA", "ICMSSTCOMPRAII", "ICMSCOMPRA", "DIFICMSCOMPRA", "COFINSPISCOMPRA",
                                "CUSTOFINANCEIRO", "IPIVENDA", "ICMSVENDA", "COFINSPISVENDA", "MONTAGEM", "ENTREGA",
                                "COMISSAO", "DESPADM", "DESPVAR", "IRPJ", "CSLL", "SUPERSIMPLES", "DESONFOLHA",
                                "SEGUROADM", "DEVOLUCAOVENDA", "PROPAGANDA", "PREMIACAO", "OUTROSCUSTOS",
                                "LUCROPRECO1", "JUROS", "INADIMPLECIA", "IMPOSTOS"}) {
            c << pro("PERC") + QLatin1String(par) << pro("VLR") + QLatin1String(par);
        }
        for (const char* s : {"VLRCREDITOICMSFRETE", "TOTALCREDCOMPRA", "PERCCREDCOMPRA", "PRCCOMPRALIQUIDOI",
                              "PRCCOMPRALIQUIDOII", "PRCCOMPRALIQUIDOIII", "PERCDESPESASVENDA", "TOTALDESPESASVENDA",
                              "MARKUPMULTIPLICADOR", "PRECOVENDA1", "VALORMARGEMCONTRIBUICAO", "VALORVENDAMARGEMZERO",
                              "VALORCUSTODAVENDA", "VLRCUSTOVARIAVEL", "PRECOAVISTA", "PRCVENDASIMULAR"})
            c << pro(s);
        for (int i = 1; i <= 12; ++i)
            c << pro("VALORPARCELA") + QString::number(i) << pro("TOTALPARCELA") + QString::number(i);
        return c;
    }();
    return todos;
}

SimuladorPrecos::SimuladorPrecos(QString variante, Le le, Grava grava)
    : m_variante(std::move(variante)), m_le(std::move(le)), m_grava(std::move(grava))
{
}

Currency SimuladorPrecos::v(const QString& campo) const
{
    const auto it = m_digitando.constFind(campo);
    return it != m_digitando.constEnd() ? *it : m_le(campo);
}

void SimuladorPrecos::set(const QString& campo, Currency valor)
{
    m_grava(campo, valor);
}

void SimuladorPrecos::reatribui(const QString& campo)
{
    set(campo, v(campo));
}

void SimuladorPrecos::digitado(const QString& campo, Currency p)
{
    // While its handlers run the field reads as its new value, as an on-validate event sees it.
    const std::optional<Currency> anterior =
        m_digitando.contains(campo) ? std::optional<Currency>(m_digitando.value(campo)) : std::nullopt;
    m_digitando.insert(campo, p);
    struct Restaura {
        QHash<QString, Currency>& h;
        const QString& c;
        const std::optional<Currency>& a;
        ~Restaura()
        {
            if (a)
                h.insert(c, *a);
            else
                h.remove(c);
        }
    } restaura{m_digitando, campo, anterior};

    const QString nome = campo.startsWith(QLatin1String("PRO_")) ? campo.mid(4) : campo;
    const Currency prc = v(pro("PRCCOMPRA"));
    const bool v89 = eh("89");
    const QString stII = pro("PERCICMSSTCOMPRAII");

    if (nome == QLatin1String("PRCCOMPRA")) {
        recalculaCompra();
    } else if (nome == QLatin1String("PERCDESCONTO") || nome == QLatin1String("PERCOUTRASDESP")
               || nome == QLatin1String("PERCSEGURO")) {
        if (!v89)
            set(pro("VLR") + nome.mid(4), r2(porCento(prc, p)));
        compraLiquida();
        reatribui(stII);
    } else if (nome == QLatin1String("PERCFRTAVULSO")) {
        set(pro("VLRFRTAVULSO"), v89 ? r2(porCento(v(pro("VLRIPICOMPRA")) + prc, p)) : r2(porCento(prc, p)));
        compraLiquida();
        reatribui(stII);
    } else if (nome == QLatin1String("PERCFRTFISCAL")) {
        if (eh("40")) {
            set(pro("VLRFRTFISCAL"), r2(porCento(prc, p)));
        } else if (v89) {
            set(pro("VLRFRTFISCAL"), r2(porCento(prc + r2(porCento(prc, v(pro("PERCIPICOMPRA")))), p)));
        } else {
            set(pro("VLRFRTFISCAL"), r2(porCento(prc, p)));
            set(pro("VLRCREDITOICMSFRETE"), r2(porCento(v(pro("VLRFRTFISCAL")), v(pro("PERCICMSCOMPRA")))));
            set(pro("VLRFRTFISCAL"), r2(porCento(v(pro("VLRIPICOMPRA")) + prc, p)));
        }
        compraLiquida();
        reatribui(stII);
    } else if (nome == QLatin1String("PERCICMSSTCOMPRA")) {
        if (eh("40"))
            set(pro("VLRICMSSTCOMPRA"), r2(porCento(v(pro("VLRIPICOMPRA")) + v(pro("VLRFRTFISCAL")) + prc
                                                         - v(pro("VLRDESCONTO")),
                                                     p)));
        else if (!v89)
            set(pro("VLRICMSSTCOMPRA"), r2(porCento(prc, p)));
        compraLiquida();
    } else if (nome == QLatin1String("PERCIPICOMPRA")) {
        if (v89) {
            set(pro("VLRIPICOMPRA"), r2(porCento(prc, p)));
        } else {
            set(pro("VLRIPICOMPRA"), r2(porCento(prc - v(pro("VLRDESCONTO")), p)));
        }
        const Currency base = eh("40") ? prc : v(pro("VLRIPICOMPRA")) + prc;
        set(pro("VLRFRTFISCAL"), r2(porCento(base, v(pro("PERCFRTFISCAL")))));
        set(pro("VLRFRTAVULSO"), r2(porCento(base, v(pro("PERCFRTAVULSO")))));
        creditosIpi();
        custoLiquido();
        reatribui(stII);
    } else if (nome == QLatin1String("PERCICMSCOMPRA")) {
        if (!v89)
            set(pro("VLRICMSCOMPRA"), r2(porCento(v(pro("PRCCOMPRALIQUIDOI")), p)));
        custoLiquido();
        reatribui(stII);
    } else if (nome == QLatin1String("PERCDIFICMSCOMPRA")) {
        if (v89)
            set(pro("VLRDIFICMSCOMPRA"), r2(porCento(prc + r2(porCento(prc, v(pro("PERCIPICOMPRA")))), p)));
        else
            set(pro("VLRDIFICMSCOMPRA"), r2(porCento(v(pro("VLRFRTAVULSO")) + v(pro("VLRFRTFISCAL")) + prc
                                                          - v(pro("VLRDESCONTO")),
                                                      p)));
        custoLiquido();
        reatribui(stII);
    } else if (nome == QLatin1String("PERCCOFINSPISCOMPRA")) {
        if (eh("40"))
            set(pro("VLRCOFINSPISCOMPRA"),
                r2(porCento(v(pro("VLRFRTFISCAL")) + v(pro("VLRIPICOMPRA")) + v(pro("VLRSEGURO"))
                                + v(pro("VLROUTRASDESP")) + prc - v(pro("VLRDESCONTO")),
                            p)));
        else if (!v89)
            set(pro("VLRCOFINSPISCOMPRA"), r2(porCento(prc - v(pro("VLRDESCONTO")), p)));
        custoLiquido();
        reatribui(stII);
    } else if (nome == QLatin1String("PERCICMSSTCOMPRAII")) {
        icmsStCompraII(p);
        custoLiquido();
    } else if (nome == QLatin1String("PRCCOMPRALIQUIDOI") || nome == QLatin1String("PRCCOMPRALIQUIDOII")
               || nome == QLatin1String("PERCIPIVENDA") || nome == QLatin1String("PERCICMSVENDA")
               || nome == QLatin1String("PERCCOFINSPISVENDA") || nome == QLatin1String("PERCLUCROPRECO1")
               || nome == QLatin1String("PERCCREDCOMPRA")) {
        precoVenda();
    } else if (nome == QLatin1String("PERCCUSTOFINANCEIRO")) {
        if (!v89)
            precoVenda();
    } else if (nome == QLatin1String("PRCVENDASIMULAR")) {
        if (p > Currency()) {
            const Decimal liquido = porCento(p, Currency(100) - v(pro("PERCDESPESASVENDA")))
                                    - Decimal(v(pro("PRCCOMPRALIQUIDOIII")));
            set(pro("PERCLUCROPRECO1"), arredonda4(Decimal::divide(liquido * Decimal(100), Decimal(p), 12)));
        }
    } else {
        for (const char* s : kVendaComValor89) {
            if (nome == QLatin1String("PERC") + QLatin1String(s)) {
                if (!v89) {
                    precoVenda();
                    return;
                }
                set(pro("VLR") + QLatin1String(s), percentual4(baseVenda89(), p));
                custoVariavel89();
                return;
            }
        }
        for (const char* s : kSo89) {
            if (v89 && nome == QLatin1String("PERC") + QLatin1String(s)) {
                set(pro("VLR") + QLatin1String(s), percentual4(baseVenda89(), p));
                custoVariavel89();
                return;
            }
        }
    }
}

void SimuladorPrecos::compraLiquida()
{
    const Currency prc = v(pro("PRCCOMPRA"));
    if (eh("89")) {
        const Currency ipi = r2(porCento(prc, v(pro("PERCIPICOMPRA"))));
        set(pro("PRCCOMPRALIQUIDOI"), r2(Decimal(prc + r2(porCento(prc + ipi, v(pro("PERCFRTFISCAL")))))));
        creditos();
        custoLiquido();
        set(pro("PRECOAVISTA"), r2(porCento(v(pro("PRCCOMPRALIQUIDOII")), Currency(100) + v(pro("PERCLUCROPRECO1")))));
        set(pro("PRECOVENDA1"), v(pro("PRECOAVISTA")));
        return;
    }
    set(pro("PRCCOMPRALIQUIDOI"),
        r2(Decimal(v(pro("VLRFRTAVULSO")) + v(pro("VLRFRTFISCAL")) + v(pro("VLRICMSSTCOMPRA")) + v(pro("VLRSEGURO"))
                   + v(pro("VLROUTRASDESP")) + prc - v(pro("VLRDESCONTO")))));
    creditos();
    custoLiquido();
}

void SimuladorPrecos::creditos()
{
    const Currency prc = v(pro("PRCCOMPRA"));
    if (eh("89")) {
        set(pro("VLRIPICOMPRA"), r2(porCento(prc, v(pro("PERCIPICOMPRA")))));
        const Currency base = prc + v(pro("VLRIPICOMPRA"));
        set(pro("VLRDIFICMSCOMPRA"), r2(porCento(base, v(pro("PERCDIFICMSCOMPRA")))));
        set(pro("VLRFRTFISCAL"), r2(porCento(base, v(pro("PERCFRTFISCAL")))));
        return;
    }
    if (!eh("40")) {
        reatribui(pro("PERCIPICOMPRA"));
        set(pro("VLRIPICOMPRA"), r2(porCento(prc - v(pro("VLRDESCONTO")), v(pro("PERCIPICOMPRA")))));
    }
    creditosIpi();
}

void SimuladorPrecos::creditosIpi()
{
    const Currency prc = v(pro("PRCCOMPRA"));
    const Currency desconto = v(pro("VLRDESCONTO"));
    if (eh("89")) {
        set(pro("VLRDIFICMSCOMPRA"),
            r2(porCento(v(pro("VLRIPICOMPRA")) + v(pro("PRCCOMPRALIQUIDOI")), v(pro("PERCDIFICMSCOMPRA")))));
        return;
    }
    if (eh("40")) {
        set(pro("VLRCOFINSPISCOMPRA"),
            r2(porCento(v(pro("VLRFRTFISCAL")) + v(pro("VLRIPICOMPRA")) + v(pro("VLRSEGURO")) + v(pro("VLROUTRASDESP"))
                            + prc - desconto,
                        v(pro("PERCCOFINSPISCOMPRA")))));
        return;
    }
    set(pro("VLRICMSCOMPRA"), r2(porCento(v(pro("PRCCOMPRALIQUIDOI")), v(pro("PERCICMSCOMPRA")))));
    set(pro("VLRDIFICMSCOMPRA"), r2(porCento(v(pro("VLRFRTAVULSO")) + v(pro("VLRFRTFISCAL")) + prc - desconto,
                                             v(pro("PERCDIFICMSCOMPRA")))));
    set(pro("VLRCOFINSPISCOMPRA"), r2(porCento(prc - desconto, v(pro("PERCCOFINSPISCOMPRA")))));
}

Currency SimuladorPrecos::custoModelo89() const
{
    const Currency prc = v(pro("PRCCOMPRA"));
    const Currency ipi = r2(porCento(prc, v(pro("PERCIPICOMPRA"))));
    return prc + ipi + r2(porCento(prc + ipi, v(pro("PERCDIFICMSCOMPRA"))))
           + r2(porCento(prc + ipi, v(pro("PERCFRTFISCAL"))));
}

void SimuladorPrecos::custoLiquido()
{
    if (eh("89")) {
        const Currency c = custoModelo89();
        set(pro("PRCCOMPRALIQUIDOII"), r2(Decimal(c)));
        set(pro("PRCCOMPRALIQUIDOIII"), r2(porCento(c, Currency(100) + v(pro("PERCCUSTOFINANCEIRO")))));
        set(pro("PRECOAVISTA"), r2(porCento(v(pro("PRCCOMPRALIQUIDOII")), Currency(100) + v(pro("PERCLUCROPRECO1")))));
        return;
    }
    if (!comCustoLiquido())
        return;  // the standard keeps net price II as typed
    const Currency creditos = v(pro("VLRICMSCOMPRA")) + v(pro("VLRDIFICMSCOMPRA")) + v(pro("VLRCREDITOICMSFRETE"))
                              + v(pro("VLRCOFINSPISCOMPRA"));
    set(pro("PRCCOMPRALIQUIDOII"), r2(Decimal(v(pro("PRCCOMPRALIQUIDOI")) + v(pro("VLRIPICOMPRA"))
                                               + v(pro("VLRICMSSTCOMPRAII")) - creditos)));
    set(pro("TOTALCREDCOMPRA"), r2(Decimal(creditos)));
    set(pro("PERCCREDCOMPRA"), r2(Decimal(v(pro("PERCICMSCOMPRA")) + v(pro("PERCDIFICMSCOMPRA"))
                                           + v(pro("PERCCOFINSPISCOMPRA")))));
}

void SimuladorPrecos::icmsStCompraII(Currency p)
{
    const Currency base = v(pro("VLRICMSSTCOMPRA")) + v(pro("VLRIPICOMPRA")) + v(pro("VLRFRTAVULSO"))
                          + v(pro("VLRFRTFISCAL")) + v(pro("VLRSEGURO")) + v(pro("VLROUTRASDESP"))
                          + v(pro("PRCCOMPRA")) - v(pro("VLRDESCONTO"));
    set(pro("VLRICMSSTCOMPRAII"), percentual4(base, p));
}

void SimuladorPrecos::recalculaCompra()
{
    const Currency prc = v(pro("PRCCOMPRA"));
    if (eh("89")) {
        compraLiquida();
        return;
    }
    // The IPI takes the discount value as it stood before the new price.
    set(pro("VLRIPICOMPRA"), r2(porCento(prc - v(pro("VLRDESCONTO")), v(pro("PERCIPICOMPRA")))));
    // A new price recomputes the discount from its percentage in every variant.
    set(pro("VLRDESCONTO"), r2(porCento(prc, v(pro("PERCDESCONTO")))));
    const Currency baseFrete = eh("40") ? prc - v(pro("VLRDESCONTO")) : v(pro("VLRIPICOMPRA")) + prc;
    set(pro("VLRFRTAVULSO"), r2(porCento(baseFrete, v(pro("PERCFRTAVULSO")))));
    set(pro("VLRFRTFISCAL"), r2(porCento(baseFrete, v(pro("PERCFRTFISCAL")))));
    if (!eh("40"))
        set(pro("VLRCREDITOICMSFRETE"), r2(porCento(v(pro("VLRFRTFISCAL")), v(pro("PERCICMSCOMPRA")))));
    set(pro("VLROUTRASDESP"), r2(porCento(prc, v(pro("PERCOUTRASDESP")))));
    set(pro("VLRSEGURO"), r2(porCento(prc, v(pro("PERCSEGURO")))));
    if (eh("40"))
        set(pro("VLRICMSSTCOMPRA"),
            percentual4(v(pro("VLRIPICOMPRA")) + v(pro("VLRSEGURO")) + v(pro("VLROUTRASDESP")) + v(pro("VLRFRTFISCAL"))
                            + prc - v(pro("VLRDESCONTO")),
                        v(pro("PERCICMSSTCOMPRA"))));
    set(pro("PRCCOMPRALIQUIDOI"),
        r2(Decimal(v(pro("VLRFRTAVULSO")) + v(pro("VLRFRTFISCAL")) + v(pro("VLRICMSSTCOMPRA")) + v(pro("VLRSEGURO"))
                   + v(pro("VLROUTRASDESP")) + prc - v(pro("VLRDESCONTO")))));
    creditos();
}

void SimuladorPrecos::precoVenda()
{
    if (eh("89"))
        return;
    Currency s;
    for (const char* p : {"DESPVAR", "DESPADM", "SUPERSIMPLES", "CSLL", "SEGUROADM", "DESONFOLHA", "IRPJ",
                          "COFINSPISVENDA", "COMISSAO", "MONTAGEM", "ENTREGA", "ICMSVENDA", "IPIVENDA"})
        s += v(pro("PERC") + QLatin1String(p));
    if (eh("38"))
        s += v(pro("PERCCUSTOFINANCEIRO"));
    const Currency lucro = v(pro("PERCLUCROPRECO1"));
    const Currency despesas = r2(Decimal(s + v(pro("PERCPREMIACAO"))));
    const Currency comLucro = r2(Decimal(s + lucro));
    // What is left of 100 divides the prices: at 100 or more nothing is computed.
    if (despesas >= Currency(100) || (!eh("40") && comLucro >= Currency(100))
        || (eh("40") && v(pro("PERCCOFINSPISVENDA")) >= Currency(100)))
        return;

    set(pro("PERCDESPESASVENDA"), despesas);
    const Currency liquidoII = v(pro("PRCCOMPRALIQUIDOII"));
    const Currency prc = v(pro("PRCCOMPRA"));
    if (eh("33"))
        set(pro("VLRCUSTOFINANCEIRO"), r2(porCento(prc - v(pro("VLRDESCONTO")), v(pro("PERCCUSTOFINANCEIRO")))));
    if (eh("34"))
        set(pro("VLRCUSTOFINANCEIRO"),
            r2(porCento(v(pro("VLRICMSSTCOMPRAII")) + v(pro("VLRIPICOMPRA")) + v(pro("VLRFRTAVULSO"))
                            + v(pro("VLRFRTFISCAL")) + v(pro("VLRSEGURO")) + v(pro("VLROUTRASDESP")) + prc
                            - (v(pro("VLRCOFINSPISCOMPRA")) + v(pro("VLRDESCONTO"))),
                        v(pro("PERCCUSTOFINANCEIRO")))));
    set(pro("PRCCOMPRALIQUIDOIII"), eh("38") ? liquidoII : v(pro("VLRCUSTOFINANCEIRO")) + liquidoII);

    if (eh("40")) {
        const Currency bruto = percentual4(liquidoII, Currency(100) + lucro);
        set(pro("PRECOVENDA1"), r2(Decimal::divide(Decimal(bruto) * Decimal(100),
                                                   Decimal(Currency(100) - v(pro("PERCCOFINSPISVENDA"))), 12)));
    } else {
        const Currency markup = divide4(Currency(100), Currency(100) - comLucro);
        set(pro("MARKUPMULTIPLICADOR"), markup);
        const Currency base = (eh("33") || eh("34")) ? v(pro("VLRCUSTOFINANCEIRO")) + liquidoII : liquidoII;
        set(pro("PRECOVENDA1"), r2(vezes(markup, base)));
    }
    const Currency venda = v(pro("PRECOVENDA1"));
    Currency total;
    if (eh("38")) {
        set(pro("VLRCUSTOFINANCEIRO"), r2(porCento(venda, v(pro("PERCCUSTOFINANCEIRO")))));
        total += v(pro("VLRCUSTOFINANCEIRO"));
    }
    for (const char* p : {"IPIVENDA", "ICMSVENDA", "COFINSPISVENDA", "ENTREGA", "MONTAGEM", "COMISSAO", "IRPJ", "CSLL",
                          "SUPERSIMPLES", "DESPADM", "DESPVAR", "DESONFOLHA", "SEGUROADM"}) {
        Currency perc = v(pro("PERC") + QLatin1String(p));
        if (qstrcmp(p, "DESPADM") == 0)
            perc = r2(Decimal(perc));
        const Currency valor = r2(porCento(venda, perc));
        set(pro("VLR") + QLatin1String(p), valor);
        total += valor;
    }
    set(pro("VLRLUCROPRECO1"), r2(porCento(venda, lucro)));
    set(pro("TOTALDESPESASVENDA"), total);
    set(pro("VALORMARGEMCONTRIBUICAO"), venda - total);
    const Currency liquidoIII = v(pro("PRCCOMPRALIQUIDOIII"));
    if (eh("38"))
        set(pro("VALORVENDAMARGEMZERO"), r2(Decimal(venda - v(pro("VLRLUCROPRECO1")))));
    else
        set(pro("VALORVENDAMARGEMZERO"),
            r2(Decimal::divide(Decimal(liquidoIII) * Decimal(100), Decimal(Currency(100) - despesas), 12)));
    set(pro("VALORCUSTODAVENDA"), liquidoIII + total);
    parcelas();
}

void SimuladorPrecos::parcelas()
{
    const Currency venda = v(pro("PRECOVENDA1"));
    for (const Fator& f : m_fatores) {
        if (f.plano == 99) {
            set(pro("PRECOAVISTA"), arredonda4(Decimal(venda) * f.indice));
            break;
        }
    }
    if (m_semParcelas)
        return;
    for (const Fator& f : m_fatores) {
        if (f.plano < 1 || f.plano > 12)
            continue;
        const QString k = QString::number(f.plano);
        if (f.plano == 12) {
            set(pro("VALORPARCELA") + k, divide4(venda, Currency(12)));
            set(pro("TOTALPARCELA") + k, venda);
            continue;
        }
        set(pro("VALORPARCELA") + k, arredonda4(Decimal(venda) * f.indice));
        set(pro("TOTALPARCELA") + k, v(pro("VALORPARCELA") + k) * qint64(f.plano));
    }
}

Currency SimuladorPrecos::baseVenda89() const
{
    return r2(porCento(custoModelo89(), Currency(100) + v(pro("PERCLUCROPRECO1"))));
}

void SimuladorPrecos::custoVariavel89()
{
    Currency soma = v(pro("PRCCOMPRALIQUIDOII"));
    for (const char* p : {"DESONFOLHA", "CSLL", "IRPJ", "DESPVAR", "DESPADM", "SEGUROADM", "MONTAGEM", "ENTREGA",
                          "OUTROSCUSTOS", "PREMIACAO", "PROPAGANDA", "DEVOLUCAOVENDA", "COMISSAO"})
        soma += v(pro("VLR") + QLatin1String(p));
    set(pro("VLRCUSTOVARIAVEL"), r2(Decimal(soma)));
    const Currency margem = v(pro("PRECOVENDA1")) - v(pro("VLRCUSTOVARIAVEL"));
    set(pro("VALORMARGEMCONTRIBUICAO"), margem);
    set(pro("VLRLUCROPRECO1"), margem);
}

#include "reports/receivables/encargosreceber.h"

#include "finance/jurosatraso.h"

// The interest is the receivables module's days-late interest (monthly rate over 30 days, per
// day); only its rounding differs from the settlement screens: four decimals, ties to even.
Encargos calculaEncargos(RegraEncargos regra, const ParametrosEncargos& p, const TituloEncargos& t)
{
    Encargos e;
    const bool vencido = t.vencimento.isValid()
        && (regra == RegraEncargos::ComMulta || regra == RegraEncargos::DataServidor
                ? t.vencimento < p.dataServidor
                : p.dataEstacao > t.vencimento);
    if (vencido) {
        // Rule 1 tests against the server's date but counts by the workstation's: the count may
        // come out zero or below while the fine is due.
        const QDate contagem = regra == RegraEncargos::DataServidor ? p.dataServidor : p.dataEstacao;
        e.dias = int(t.vencimento.daysTo(contagem));
        e.juros = jurosDiasAtraso(t.valor, p.taxaMensal, e.dias, ArredondamentoJuros::QuatroCasasPar);
        if (regra == RegraEncargos::ComMulta)
            e.multa = percentualDoValor(t.valor, p.multa, ArredondamentoJuros::QuatroCasasPar);
    }
    const Currency base = t.valor + e.juros + e.multa;
    if (p.descontoFinanceiro) {
        e.desconto = percentualDoValor(t.valor, t.percentualDesconto, ArredondamentoJuros::QuatroCasasPar);
        e.total = descontaPercentualPar(base, t.valor, t.percentualDesconto);
        return e;
    }
    switch (regra) {
    case RegraEncargos::ComMulta:
        e.desconto = vencido ? Currency() : t.descontoGravado;
        break;
    case RegraEncargos::SoJuros:
        break;
    case RegraEncargos::JurosDescontoGravado:
        e.desconto = t.descontoGravado;
        break;
    case RegraEncargos::DataServidor:
        e.desconto = t.descontoGravado > Currency() ? t.descontoGravado : Currency();
        break;
    }
    e.total = base - e.desconto;
    return e;
}

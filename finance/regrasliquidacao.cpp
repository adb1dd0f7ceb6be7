// The rules of a settlement row (cdsLiqu): days late, interest and the part of it given back,
// the amount to pay, the payment form's financial discount and the receiving bank account.
#include "core/usererror.h"
#include "data/dataset/dataset.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/dataset/sqlconnection.h"
#include "data/modules/dma.h"
#include "finance/dmr.h"
#include "finance/jurosatraso.h"
#include "finance/regrasreceber.h"

using namespace Qt::StringLiterals;
using namespace regras;

namespace {

bool semJuros(const QVariant& forma)
{
    const QVariant tipo = campoForma(forma, "FPG_CODIGORES");
    return !tipo.isValid() || tipo.toString().trimmed() == u"4"_s || tipo.toString().trimmed() == u"6"_s;
}

Currency jurosDoRow(const Dataset& d, Currency taxa, int dias)
{
    return jurosDiasAtraso(d.fieldByName(u"REC_VALOR"_s).asCurrency(), taxa, dias,
                           ArredondamentoJuros::QuatroCasasETrunca);
}

// The days late the store's parameter counts against, or none when the store lacks it.
std::optional<Currency> diasParametro(int parametro)
{
    const QVariant v = parametroLoja(lojaLogada(), parametro, "CPL_VALOR");
    if (!v.isValid())
        return std::nullopt;
    return vazio(v) ? Currency() : v.value<Currency>();
}

Currency descontoFinanceiro(Tdmr& dm, const QVariant& loja, const QVariant& forma)
{
    if (parametroLoja(loja.toInt(), 291, "CPL_PERFIL").toString().trimmed() == u"2"_s) {
        Currency d;
        withTransaction(dm.conexao(), [&](Transaction& tx) {
            Statement st(tx, u"SELECT FIF_DESCONTODEBAIXA FROM FORMASPAGITENSFINANCEIRO "
                             u"WHERE LOJ_CODIGO = :LOJ_CODIGO AND FPG_CODIGO = :FPG_CODIGO"_s);
            st.bind(u"LOJ_CODIGO"_s, DbValue(loja));
            st.bind(u"FPG_CODIGO"_s, DbValue(forma));
            st.execute();
            if (st.fetch() && !st.isNull(0))
                d = st.asCurrency(0);
        });
        return d;
    }
    const QVariant v = campoForma(forma, "FPG_DESCONTOFINANCEIRO");
    return v.isValid() && !vazio(v) ? v.value<Currency>() : Currency();
}

}  // namespace

void regrasLiquidacao(Tdmr& dm, Dataset& ds, const bool* carregando)
{
    Tdmr* m = &dm;
    auto ativa = [carregando](const QVariant& v) { return !v.isNull() && !*carregando; };

    depois(ds, "REC_DATAPAG", [m, ativa](Field& f, const QVariant& v) {
        if (!ativa(v))
            return;
        Dataset& d = f.dataset();
        const QDate venc = d.fieldByName(u"REC_DATAVENC"_s).asDate();
        const QDate hoje = m->dataServidor();
        const int dias = venc.isValid() ? int(venc.daysTo(hoje)) : 0;
        d.fieldByName(u"REC_DIAS"_s).setAsInteger(dias);
        QString tipo = u"1"_s;
        if (const QVariant t = campoForma(d.fieldByName(u"FPG_CODIGOO"_s).value(), "FPG_CODIGORES"); t.isValid())
            tipo = t.toString().trimmed();
        const QVariant forma = d.fieldByName(u"FPG_CODIGO"_s).value();
        Field& juros = d.fieldByName(u"REC_VALORJUROS"_s);
        if (dias <= 0 || semJuros(forma)) {
            juros.setAsCurrency(Currency());
        } else if ((venc.dayOfWeek() == 6 || venc.dayOfWeek() == 7) && hoje.dayOfWeek() == 1 && tipo == u"7"_s
                   && (dias == 1 || dias == 2)) {
            juros.setAsCurrency(Currency());  // fell due on the weekend, paid on Monday
        } else {
            // The fine already typed stays in the amount due (the interest alone must not drop it).
            juros.setAsCurrency(jurosDoRow(d, d.fieldByName(u"REC_JUROS"_s).asCurrency(), dias));
            recalculaPago(juros, juros.value());
        }
        // Within the store's days the interest is given back as a discount.
        const QVariant descontoForma = campoForma(forma, "FPG_DESCONTO");
        if (!descontoForma.isValid() || (!vazio(descontoForma) && descontoForma.value<Currency>() != Currency()))
            return;
        const auto limite = diasParametro(8);
        Field& desconto = d.fieldByName(u"REC_VALORDESC"_s);
        if (limite && Currency(dias) > *limite)
            desconto.setAsCurrency(Currency());
        else
            desconto.setAsCurrency(juros.asCurrency());
    });

    depois(ds, "REC_JUROS", [m, ativa](Field& f, const QVariant& taxa) {
        if (!ativa(taxa))
            return;
        Dataset& d = f.dataset();
        const QDate venc = d.fieldByName(u"REC_DATAVENC"_s).asDate();
        const int dias = venc.isValid() ? int(venc.daysTo(m->dataServidor())) : 0;
        d.fieldByName(u"REC_DIAS"_s).setAsInteger(dias);
        const QVariant forma = d.fieldByName(u"FPG_CODIGO"_s).value();
        Field& juros = d.fieldByName(u"REC_VALORJUROS"_s);
        if (dias <= 0 || semJuros(forma)) {
            juros.setAsCurrency(Currency());
        } else {
            const auto carencia = diasParametro(84);
            if (carencia && Currency(dias) > *carencia)
                juros.setAsCurrency(jurosDoRow(d, taxa.value<Currency>(), dias));
            d.fieldByName(u"REC_VALORPAGO"_s)
                .setAsCurrency(d.fieldByName(u"REC_VALOR"_s).asCurrency() + juros.asCurrency());
        }
        const auto limite = diasParametro(8);
        Field& desconto = d.fieldByName(u"REC_VALORDESC"_s);
        if (limite && Currency(dias) > *limite && !semJuros(forma))
            desconto.setAsCurrency(Currency());
        else
            desconto.setAsCurrency(juros.asCurrency());
    });

    for (const char* campo : {"REC_VALORDESC", "REC_VALORMULTA"})
        depois(ds, campo, [](Field& f, const QVariant& v) {
            if (!v.isNull())
                recalculaPago(f, v);
        });

    depois(ds, "REC_PORCONTA", [ativa](Field& f, const QVariant& v) {
        if (!ativa(v))
            return;
        Dataset& d = f.dataset();
        const LoginSession* s = Tdma::exists() ? &dma().sessao() : nullptr;
        const QDate venc = d.fieldByName(u"REC_DATAVENC"_s).asDate();
        const bool antecipado = s && s->real(u"loj_descantmensal"_s) > Currency()
                                && s->real(u"loj_diasCarencia"_s) == Currency()
                                && s->real(u"loj_dias_provisaodesconto"_s) == Currency() && venc.isValid()
                                && venc >= QDate::currentDate();
        const Currency base = d.fieldByName(u"REC_VALOR"_s).asCurrency() + d.fieldByName(u"REC_VALORJUROS"_s).asCurrency()
                              + d.fieldByName(u"REC_VALORMULTA"_s).asCurrency();
        if (antecipado) {
            // Paying on account loses the early-payment discount.
            d.fieldByName(u"REC_VALORDESC"_s).setAsCurrency(Currency());
            d.fieldByName(u"REC_VALORPAGO"_s).setAsCurrency(base);
        } else {
            d.fieldByName(u"REC_VALORPAGO"_s).setAsCurrency(base - d.fieldByName(u"REC_VALORDESC"_s).asCurrency());
        }
    });

    depois(ds, "FPG_CODIGO", [m, carregando](Field& f, const QVariant& forma) {
        if (*carregando)
            return;
        m->nDescontoFinanceiro = Currency();
        if (forma.isNull())
            return;
        if (!formaExiste(forma))
            throw ValidationError(u"FORMA DE PAGAMENTO Não Cadastrada"_s);
        m->nDescontoFinanceiro = descontoFinanceiro(*m, f.dataset().fieldByName(u"LOJ_CODIGO"_s).value(), forma);
        const QVariant conta = campoForma(forma, "BAN_CONTA");
        if (conta.isValid() && !conta.toString().trimmed().isEmpty())
            f.dataset().fieldByName(u"BAN_CONTA"_s).setValue(conta);
    });
    confere(dm, ds, "BAN_CONTA", lista("cdsBanc", "BAN_CONTA", "CONTA BANCÁRIA não cadastrada"));
}

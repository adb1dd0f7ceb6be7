// The extended-warranty insurance lines of a DAV or a simulation: the insured product and its
// warranty periods,
// and the premium by the method of store parameter 86 ("1" the group's bands, "2" the store's
// monthly rate, "3" the insurance product's percentage).
#include "sales/dmv.h"

#include "core/rounding.h"
#include "data/dataset/dataset.h"
#include "data/modules/dma.h"

using namespace Qt::StringLiterals;

namespace dmvseguros {

// The premium parts a band gives, with the band's column of each.
const char* const kPartes[][2] = {
    {"SEG_VRUNIT", "FSG_PREMIOTOTAL"},     {"SEG_VRTOTAL", "FSG_PREMIOTOTAL"},
    {"SEG_VRIOF", "FSG_IOF"},              {"SEG_PISCOFINS", "FSG_PISCOFINS"},
    {"SEG_VRPREMIOLIQUIDO", "FSG_PREMIOLIQUIDO"}, {"SEG_VRREMUNERACAO", "FSG_REMUNERACAO"},
};

}  // namespace dmvseguros


QString Tdmv::metodoSeguro() const { return perfilLogado(u"loj_perfil86"_s); }

// The unit value of the document item: its net over its quantity; an item of quantity 0 has none.
Currency Tdmv::valorUnitarioItem(Dataset& itens)
{
    const bool dav = itens.findField(u"IVD_QTDE"_s) != nullptr;
    const Currency qtde = valorMoeda(itens.fieldByName(dav ? u"IVD_QTDE"_s : u"ISM_QTDE"_s).value());
    if (qtde.isZero())
        throw ValidationError(u"O item do produto no documento tem quantidade 0: não há valor a segurar."_s);
    return valorMoeda(itens.fieldByName(dav ? u"IVD_LIQUIDO"_s : u"ISM_LIQUIDO"_s).value()) / qtde;
}

// A simulation's lines have the product, insurance product and quantity handlers; a DAV's also
// the insured value, unit premium, warranty start, operation and serial.
void Tdmv::ligaSeguros(Dataset& segu, Dataset& itens)
{
    Dataset* s = &segu;
    Dataset* i = &itens;
    const bool dav = segu.findField(u"VEN_NUMERO"_s) != nullptr;
    if (dav)
        segu.fieldByName(u"SEG_OPERACAO"_s).setOnGetText([](const Field&, const QVariant& x) {
        const QString o = x.toString();
        return o == QLatin1String("V") ? u"VENDA"_s : o == QLatin1String("T") ? u"TROCA"_s
                                                   : o == QLatin1String("D") ? u"DEVOL"_s
                                                                             : QString();
    });
    segu.fieldByName(u"PRO_CODIGO"_s).setOnValidate([this, s, i, dav](Field&, const QVariant& x) {
        if (x.isNull())
            return;
        const auto produto = umaLinha(u"SELECT PRO_DESCRICAO, PRO_PRAZOGARANTIA, GRU_CODIGO FROM PRODUTOS "
                                      u"WHERE PRO_CODIGO = :PRO_CODIGO"_s,
                                      {{u"PRO_CODIGO"_s, x}});
        if (!produto)
            throw ValidationError(u"PRODUTO não cadastrado"_s);
        m_grupoSeguro = produto->value(u"GRU_CODIGO"_s);
        s->fieldByName(u"PRO_DESCRICAO"_s).setValue(produto->value(u"PRO_DESCRICAO"_s));
        if (metodoSeguro() == QLatin1String("3"))
            return;
        const int prazo = produto->value(u"PRO_PRAZOGARANTIA"_s).toInt();
        s->fieldByName(u"PRO_PRAZOGARANTIA"_s).setValue(prazo < 1 ? 12 : prazo);
        s->fieldByName(u"SEG_INIC_GAR_FAB"_s).setValue(hoje());
        if (i->active() && i->locate(u"PRO_CODIGO"_s, {x})) {
            s->fieldByName(u"SEG_VRPRODUTO"_s).setValue(QVariant::fromValue(valorUnitarioItem(*i)));
            if (dav)
                s->fieldByName(u"SEG_NOSERIE"_s).setValue(i->fieldByName(u"IVD_INFADICIONAIS"_s).asString().left(30));
        }
        periodosGarantia(*s, 12);
    });
    segu.fieldByName(u"PSG_CODIGO"_s).setOnValidate([this, s, i](Field&, const QVariant& x) {
        if (x.isNull())
            return;
        const auto psg = umaLinha(u"SELECT PSG_DESCRICAO, PSG_VALOR, PSG_PERCENTUAL, PSG_TEMPOGARANTIA, PSG_SITUACAO "
                                  u"FROM PRODUTOSSEGUROS WHERE PSG_CODIGO = :PSG_CODIGO"_s,
                                  {{u"PSG_CODIGO"_s, x}});
        if (!psg)
            throw ValidationError(u"Produto Seguro não cadastrado"_s);
        s->fieldByName(u"PSG_DESCRICAO"_s).setValue(psg->value(u"PSG_DESCRICAO"_s));
        s->fieldByName(u"PSG_PERCENTUAL"_s).setValue(psg->value(u"PSG_PERCENTUAL"_s));
        if (metodoSeguro() != QLatin1String("3"))
            return;
        const int prazo = psg->value(u"PSG_TEMPOGARANTIA"_s).toInt();
        s->fieldByName(u"PRO_PRAZOGARANTIA"_s).setValue(prazo < 1 ? 12 : prazo);
        s->fieldByName(u"SEG_INIC_GAR_FAB"_s).setValue(hoje());
        const Currency v = valorUnitarioItem(*i);
        // The unit premium is cut to cents; the total is that times the quantity.
        const Currency unit = TruncaFracao(2, valorMoeda(psg->value(u"PSG_PERCENTUAL"_s)) * v / Currency(100));
        s->fieldByName(u"SEG_VRUNIT"_s).setValue(QVariant::fromValue(unit));
        s->fieldByName(u"SEG_VRTOTAL"_s)
            .setValue(QVariant::fromValue(unit * valorMoeda(s->fieldByName(u"SEG_QTDE"_s).value())));
        s->fieldByName(u"SEG_VRPRODUTO"_s).setValue(QVariant::fromValue(v));
        periodosGarantia(*s, prazo < 1 ? 12 : prazo);
    });
    segu.fieldByName(u"SEG_QTDE"_s).setOnValidate([this, s](Field&, const QVariant&) {
        if (metodoSeguro() == QLatin1String("3"))
            CalcularValorSeguro(*s);
        else
            CalcularPremioSeguro(*s);
    });
    if (!dav)
        return;
    segu.fieldByName(u"SEG_VRPRODUTO"_s).setOnValidate([this, s](Field&, const QVariant&) { CalcularPremioSeguro(*s); });
    segu.fieldByName(u"SEG_VRUNIT"_s).setOnValidate([this, s](Field&, const QVariant&) {
        if (metodoSeguro() == QLatin1String("3"))
            CalcularValorSeguro(*s);
    });
    segu.fieldByName(u"SEG_INIC_GAR_FAB"_s).setOnValidate([s](Field&, const QVariant& x) {
        if (x.isNull())
            return;
        s->fieldByName(u"SEG_FIM_GAR_FAB"_s)
            .setValue(x.toDate().addMonths(s->fieldByName(u"PRO_PRAZOGARANTIA"_s).asInteger()));
    });
}

// The manufacturer's warranty from its start for the line's months, the insurance from its end.
void Tdmv::periodosGarantia(Dataset& segu, int mesesSeguro)
{
    const QDate inicio = segu.fieldByName(u"SEG_INIC_GAR_FAB"_s).asDate();
    const QDate fimFabrica = inicio.addMonths(segu.fieldByName(u"PRO_PRAZOGARANTIA"_s).asInteger());
    segu.fieldByName(u"SEG_FIM_GAR_FAB"_s).setValue(fimFabrica);
    segu.fieldByName(u"SEG_INIC_GAR_SEG"_s).setValue(fimFabrica);
    segu.fieldByName(u"SEG_FIM_GAR_SEG"_s).setValue(fimFabrica.addMonths(mesesSeguro));
}

void Tdmv::CalcularPremioSeguro(Dataset& segu)
{
    const QString metodo = metodoSeguro();
    const Currency p = valorMoeda(segu.fieldByName(u"SEG_VRPRODUTO"_s).value());
    if (metodo == QLatin1String("2")) {
        const Currency taxa = Currency::parse(perfilLogado(u"loj_seguro"_s)).value_or(Currency());
        segu.fieldByName(u"SEG_VRUNIT"_s).setValue(QVariant::fromValue(p * taxa / Currency(1200)));
        return;
    }
    if (metodo != QLatin1String("1"))
        return;
    const Currency q = valorMoeda(segu.fieldByName(u"SEG_QTDE"_s).value());
    const auto faixa = umaLinha(u"SELECT FIRST 1 * FROM FAIXASEGUROGRUPO WHERE GRU_CODIGO = :GRU_CODIGO "
                                u"AND FSG_INICIO <= :VALOR AND FSG_FINAL >= :VALOR ORDER BY FSG_INICIO"_s,
                                {{u"GRU_CODIGO"_s, m_grupoSeguro}, {u"VALOR"_s, QVariant::fromValue(p)}});
    // Up to 12 units the first set over 12, above it the second over 24; the product by the
    // quantity is the only rounding.
    const bool ate12 = q <= Currency(12);
    const QString sufixo = ate12 ? QString() : u"2"_s;
    const Currency divisor = ate12 ? Currency(12) : Currency(24);
    for (const auto& parte : dmvseguros::kPartes) {
        const Currency x = faixa ? valorMoeda(faixa->value(QLatin1String(parte[1]) + sufixo)) : Currency();
        segu.fieldByName(QLatin1String(parte[0])).setValue(QVariant::fromValue(q * x / divisor));
    }
}

void Tdmv::CalcularValorSeguro(Dataset& segu)
{
    const Currency v = valorMoeda(segu.fieldByName(u"SEG_VRPRODUTO"_s).value());
    const Currency perc = valorMoeda(segu.fieldByName(u"PSG_PERCENTUAL"_s).value());
    const Currency q = valorMoeda(segu.fieldByName(u"SEG_QTDE"_s).value());
    // Rounded to the cent as a whole, not cut per unit.
    segu.fieldByName(u"SEG_VRTOTAL"_s).setValue(QVariant::fromValue(Arredonda(2, v * perc * q / Currency(100))));
}

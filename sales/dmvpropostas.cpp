// A sales proposal's header rules: the customer with its price table and default seller, the
// payment form, the three payment lines (plan, form, base date, the split of the net total and
// each line's discount), the proposal discount by parameter 61, and the lines' instalments.
#include "sales/dmv.h"

#include "data/dataset/dataset.h"
#include "data/dataset/register.h"
#include "data/dataset/registerdeclaration.h"
#include "data/modules/dma.h"
#include "sales/payment/paymentfactors.h"
#include "sales/registrosvendas.h"

using namespace Qt::StringLiterals;

namespace dmvpropostas {

QString campo(const char* modelo, int n) { return QString::fromLatin1(modelo).arg(n); }

}  // namespace dmvpropostas


Dataset& Tdmv::cdsProp() { return registros().cds(u"Prop"_s); }

// A store parameter of the proposal's store (empty when the row is missing).
QString Tdmv::perfilProposta(int parametro) const
{
    return lista(u"cdsCplo"_s)
        .lookup(u"LOJ_CODIGO;PFL_CODIGO"_s, {m_registros->cds(u"Prop"_s).fieldByName(u"LOJ_CODIGO"_s).asInteger(), parametro},
                u"CPL_PERFIL"_s)
        .toString()
        .trimmed();
}

// The price of a proposal item's product under parameter 114 and the promotion of the store's
// stock row; the row is kept for the item's price-table handler.
void Tdmv::precoItemProposta(Dataset& prop, Dataset& itpr, const QVariantMap& produto)
{
    const int loja = prop.fieldByName(u"LOJ_CODIGO"_s).asInteger();
    if (lista(u"cdsLoja"_s).lookup(u"LOJ_CODIGO"_s, {loja}, u"LOJ_CODIGO"_s).isNull())
        return;
    m_estoqueProposta = umaLinha(u"SELECT FIRST 1 E.* FROM ESTOQUE E WHERE E.PRO_CODIGO = :PRO_CODIGO "
                                 u"ORDER BY IIF(E.LOJ_CODIGO = :LOJ_CODIGO, 0, 1), E.LOJ_CODIGO"_s,
                                 {{u"PRO_CODIGO"_s, produto.value(u"PRO_CODIGO"_s)}, {u"LOJ_CODIGO"_s, loja}});
    if (!m_estoqueProposta)
        return;
    const QVariantMap& est = *m_estoqueProposta;
    auto coluna = [&est](const char* nome, int n) { return valorMoeda(est.value(QString::fromLatin1(nome) + QString::number(n))); };
    const QString textoT = prop.fieldByName(u"PRO_PRECO"_s).isNull() ? u"1"_s : prop.fieldByName(u"PRO_PRECO"_s).asString();
    const int t = tabelaPreco(textoT, u"tabela da proposta"_s);
    const QString p114 = perfilLogado(u"loj_perfil114"_s);
    Field& preco = itpr.fieldByName(u"IPR_PRECO"_s);
    int tp = t, td = 0;
    if (p114 == QLatin1String("1") || p114 == QLatin1String("2")) {
        td = tabelaPreco(perfilLogado(u"loj_perfil5"_s), u"parâmetro 5 da loja"_s);
    } else if (p114 == QLatin1String("3")) {
        td = t;
    } else if (p114 == QLatin1String("4")) {
        const QVariant doItem = itpr.fieldByName(u"IPR_TABELAPRECO"_s).value();
        tp = tabelaPreco(doItem.isNull() ? u"1"_s : doItem.toString(), u"tabela do item"_s);
        td = tp;
    } else {
        preco.setValue(QVariant::fromValue(coluna("PRO_PRECO", t)));
    }
    if (td > 0) {
        // An empty start counts as long ago; an empty end never lets a promotion run.
        const QDate ini = est.value(u"EST_DTINIPROMOCAO"_s).toDate();
        const QDate fim = est.value(u"EST_DTFINPROMOCAO"_s).toDate();
        const bool promocao = fim.isValid() && (!ini.isValid() || ini <= hoje()) && hoje() <= fim;
        const QString p108 = perfilLogado(u"loj_perfil108"_s);
        if (!promocao)
            preco.setValue(QVariant::fromValue(coluna("PRO_PRECO", tp)));
        else if (p108 == QLatin1String("S"))
            preco.setValue(QVariant::fromValue(coluna("PRO_PRECO", tp) - coluna("PRO_DESCONTO", td)));
        else if (p108 == QLatin1String("O") || p108 == QLatin1String("D"))
            preco.setValue(QVariant::fromValue(coluna("PRO_PRECOP", tp)));
    }
    itpr.fieldByName(u"IPR_PRCVENDADIA"_s).setValue(preco.value());
}

void Tdmv::ligaItensProposta(Dataset& prop, Dataset& itpr)
{
    Dataset* p = &prop;
    Dataset* i = &itpr;
    ChaveProvisoriaEmBranco(itpr, u"IPR_NUMERO"_s);
    auto moeda = [i](const char* nome) { return valorMoeda(i->fieldByName(QLatin1String(nome)).value()); };
    auto poe = [i](const char* nome, Currency x) { i->fieldByName(QLatin1String(nome)).setValue(QVariant::fromValue(x)); };
    auto totaliza = [moeda, poe](Field&, const QVariant&) {
        const Currency total = moeda("IPR_QTDE") * moeda("IPR_PRECO");
        poe("IPR_TOTAL", total);
        poe("IPR_LIQUIDO", total - moeda("IPR_DESCONTO"));
    };
    itpr.fieldByName(u"IPR_QTDE"_s).setOnValidate(totaliza);
    itpr.fieldByName(u"IPR_PRECO"_s).setOnValidate(totaliza);
    // The quantity from the measures by the product's measure rule.
    for (const char* medida : {"IPR_ALTURA", "IPR_LARGURA", "IPR_QTDEUNT"})
        itpr.fieldByName(QLatin1String(medida)).setOnValidate([i, moeda, poe](Field&, const QVariant& x) {
            if (valorMoeda(x) <= Currency())
                return;
            const QString regra = i->fieldByName(u"PRO_UNIDMEDIDA"_s).asString().trimmed();
            const Currency a = moeda("IPR_ALTURA"), l = moeda("IPR_LARGURA"), u = moeda("IPR_QTDEUNT");
            poe("IPR_QTDE", regra == QLatin1String("2")   ? a * l * u
                            : regra == QLatin1String("3") ? (Currency(2) * a + l) * u
                            : regra == QLatin1String("4") ? l * u
                                                          : u);
        });
    itpr.fieldByName(u"PRO_CODIGO"_s).setOnValidate([this, p, i](Field& f, const QVariant& x) {
        if (x.isNull())
            return;
        if (perfilLogado(u"loj_itensrepetidosvenda"_s) == QLatin1String("N"))
            duplicateInDetail(*i, u"PRODUTO já existente nesta Proposta"_s)(f, x);
        const auto produto = umaLinha(u"SELECT * FROM PRODUTOS WHERE PRO_CODIGO = :PRO_CODIGO"_s, {{u"PRO_CODIGO"_s, x}});
        if (!produto)
            throw ValidationError(u"PRODUTO não cadastrado"_s);
        for (const char* c : {"PRO_DESCRICAO", "PRO_COR", "PRO_TAM", "PRO_REF", "PRO_GRADE", "PRO_UNIDMEDIDA",
                              "PRO_UNIDADE", "PRO_PESO", "PRO_PESOLIQUIDO", "PRO_FRACIONADO", "PRO_METRAGEM"})
            i->fieldByName(QLatin1String(c)).setValue(produto->value(QLatin1String(c)));
        if (produto->value(u"PRO_SITUACAO"_s).toString() == QLatin1String("I"))
            throw ValidationError(u"PRODUTO não Inativo"_s);
        precoItemProposta(*p, *i, *produto);
    });
    itpr.fieldByName(u"IPR_TABELAPRECO"_s).setOnValidate([this, i](Field&, const QVariant& x) {
        if (lista(u"cdsTabP"_s).lookup(u"TBP_CODIGO"_s, {x.toString()}, u"TBP_CODIGO"_s).isNull())
            throw ValidationError(u"Tabela inválida"_s);
        if (!m_estoqueProposta || i->fieldByName(u"PRO_CODIGO"_s).isNull())
            return;
        const int t = tabelaPreco(x.toString(), u"tabela do item"_s);
        const QVariantMap& est = *m_estoqueProposta;
        i->fieldByName(u"IPR_PRECO"_s)
            .setValue(QVariant::fromValue(valorMoeda(est.value(u"PRO_PRECO%1"_s.arg(t)))
                                          - valorMoeda(est.value(u"PRO_DESCONTO%1"_s.arg(t)))));
    });
    // The item discount by value (parameter 61 "1") or percentage ("2"); a total of 0 gives 0.
    itpr.fieldByName(u"IPR_DESCONTO"_s).setOnValidate([this, moeda, poe](Field&, const QVariant& x) {
        const Currency d = valorMoeda(x);
        if (d < Currency() || perfilProposta(61) != QLatin1String("1"))
            return;
        const Currency total = moeda("IPR_TOTAL");
        poe("IPR_LIQUIDO", total - d);
        poe("IPR_PERCDESCONTO", d > Currency() && !total.isZero() ? d / total * Currency(100) : Currency());
    });
    itpr.fieldByName(u"IPR_PERCDESCONTO"_s).setOnValidate([this, moeda, poe](Field&, const QVariant& x) {
        const Currency pc = valorMoeda(x);
        if (pc < Currency() || perfilProposta(61) != QLatin1String("2"))
            return;
        const Currency total = moeda("IPR_TOTAL");
        const Currency d = total * pc / Currency(100);
        poe("IPR_DESCONTO", d);
        poe("IPR_LIQUIDO", total - d);
    });
}

void Tdmv::ligaProposta(Register& reg)
{
    // A handler reads its own field as the value being typed; the cascades of the lines need it.
    reg.cds().setValidatesInRecord(true);
    reg.cds().onReconcileError = [this](Dataset& ds, const QString& m) { TratarErroAtualizacao(ds, m); };
    Dataset* itpr = &reg.detail(u"Itpr"_s);
    itpr->setValidatesInRecord(true);
    aoAbrir(reg, [this, itpr](Dataset& prop) {
        Dataset* p = &prop;
        ChaveProvisoriaEmBranco(prop, u"PRO_NUMERO"_s);
        ligaItensProposta(prop, *itpr);
        auto moeda = [p](const QString& nome) { return valorMoeda(p->fieldByName(nome).value()); };
        auto poe = [p](const QString& nome, Currency x) { p->fieldByName(nome).setValue(QVariant::fromValue(x)); };

        prop.fieldByName(u"CLI_CODIGO"_s).setOnValidate([this, p](Field&, const QVariant& x) {
            if (x.isNull())
                return;
            const auto cliente = umaLinha(u"SELECT * FROM CLIENTES WHERE CLI_CODIGO = :CLI_CODIGO"_s, {{u"CLI_CODIGO"_s, x}});
            if (!cliente)
                throw ValidationError(u"CLIENTE não cadastrado"_s);
            for (const char* c : {"CLI_NOME", "CLI_FANTASIA", "CLI_ENDERECO", "CLI_BAIRRO", "CLI_CEP", "CLI_NUMERO",
                                  "MUN_CODIGO", "CLI_UF", "CLI_FONE", "CLI_CELULAR", "CLI_FAX", "CLI_CPF_CNPJ",
                                  "CLI_IDENTIDADE", "CLI_COMPL_ENDERECO", "CLI_PRECO", "CLI_PONTOREF", "CLI_TIPOCAD",
                                  "CLI_SPC", "CLI_LN", "CLI_BLOQUEIO"})
                p->fieldByName(QLatin1String(c)).setValue(cliente->value(QLatin1String(c)));
            p->fieldByName(u"PRO_FANTCLI"_s).setValue(cliente->value(u"CLI_FANTASIA"_s));
            const QString p114 = perfilLogado(u"loj_perfil114"_s);
            if (p114 == QLatin1String("1")) {
                p->fieldByName(u"PRO_PRECO"_s).setValue(cliente->value(u"CLI_PRECO"_s));
            } else if (p114 == QLatin1String("2")) {
                const QString p5 = perfilProposta(5);
                if (!p5.isEmpty()) {
                    p->fieldByName(u"PRO_PRECO"_s).setValue(p5);
                    p->fieldByName(u"CLI_PRECO"_s).setValue(p5);
                }
            }
            const QString p157 = perfilProposta(157);
            const int vendedor = p157 == QLatin1String("2")   ? cliente->value(u"FUN_CODIGO"_s).toInt()
                                 : p157 == QLatin1String("3") ? m_dma->sessao().user.value(u"FUN_CODIGO"_s).toInt()
                                                              : 0;
            if (vendedor > 0)
                p->fieldByName(u"FUN_CODIGO"_s).setValue(vendedor);
        });
        prop.fieldByName(u"FPG_CODIGO"_s).setOnValidate([this](Field&, const QVariant& x) {
            if (x.isNull())
                return;
            const QVariant situacao = lista(u"cdsForm"_s).lookup(u"FPG_CODIGO"_s, {x.toInt()}, u"FPG_SITUACAO"_s);
            if (lista(u"cdsForm"_s).lookup(u"FPG_CODIGO"_s, {x.toInt()}, u"FPG_CODIGO"_s).isNull())
                throw ValidationError(u"Forma de Pagamento não cadastrado"_s);
            if (situacao.toString() != QLatin1String("A"))
                throw ValidationError(u"Forma de Pagamento Inativa"_s);
        });
        for (int n = 1; n <= 3; ++n) {
            prop.fieldByName(dmvpropostas::campo("FP%1_CODIGO", n)).setOnValidate([this, p, n](Field&, const QVariant& x) {
                if (x.isNull())
                    return;
                Dataset& formas = lista(u"cdsForm"_s);
                if (formas.lookup(u"FPG_CODIGO"_s, {x.toInt()}, u"FPG_CODIGO"_s).isNull())
                    throw ValidationError(u"Forma de Pagamento não cadastrada"_s);
                if (formas.lookup(u"FPG_CODIGO"_s, {x.toInt()}, u"FPG_SITUACAO"_s).toString() != QLatin1String("A"))
                    throw ValidationError(u"Forma de Pagamento Inativa"_s);
                if (perfilProposta(419) != QLatin1String("S"))
                    return;
                // The plan-and-form discount, when the proposal reaches its minimum value.
                const auto ppf = umaLinha(u"SELECT PPF_VALOR, PPF_PERCDESC FROM PLANOSPAG_FORMASPAGAMENTOS "
                                          u"WHERE PLP_CODIGO = :PLP_CODIGO AND FPG_CODIGO = :FPG_CODIGO"_s,
                                          {{u"PLP_CODIGO"_s, p->fieldByName(dmvpropostas::campo("PP%1_CODIGO", n)).value()},
                                           {u"FPG_CODIGO"_s, x}});
                const bool vale = ppf && valorMoeda(ppf->value(u"PPF_VALOR"_s))
                                             <= valorMoeda(p->fieldByName(u"PRO_TOTALLIQUIDO"_s).value());
                p->fieldByName(dmvpropostas::campo("PRO_PERCDESC%1", n))
                    .setValue(QVariant::fromValue(vale ? valorMoeda(ppf->value(u"PPF_PERCDESC"_s)) : Currency()));
            });
            prop.fieldByName(dmvpropostas::campo("PP%1_CODIGO", n)).setOnValidate([this, p, n](Field&, const QVariant& x) {
                if (x.isNull())
                    return;
                Dataset& planos = lista(u"cdsPlan"_s);
                const int plano = x.toInt();
                if (planos.lookup(u"PLP_CODIGO"_s, {plano}, u"PLP_CODIGO"_s).isNull())
                    throw ValidationError(u"PLANO DE PAGAMENTO não cadastrado"_s);
                if (planos.lookup(u"PLP_CODIGO"_s, {plano}, u"PLP_SITUACAO"_s).toString() != QLatin1String("A"))
                    throw ValidationError(u"PLANO DE PAGAMENTO Inativo"_s);
                const bool p81N = perfilLogado(u"loj_perfil81"_s) == QLatin1String("N");
                Field& forma = p->fieldByName(dmvpropostas::campo("FP%1_CODIGO", n));
                if (plano >= 100) {
                    if (n == 1)
                        forma.setValue(5);
                } else if (p81N) {
                    forma.setValue(plano == 99 ? 1 : 5);
                }
                Field& base = p->fieldByName(dmvpropostas::campo("PRO_DATABASE%1", n));
                if (n == 1 || plano > 0)
                    base.setValue(hoje());
                else
                    base.setValue(QVariant());
            });
            prop.fieldByName(dmvpropostas::campo("PRO_PERCDESC%1", n)).setOnValidate([p, n, moeda, poe](Field&, const QVariant& x) {
                const Currency desconto = moeda(dmvpropostas::campo("PRO_TOTALPPA%1", n)) * valorMoeda(x) / Currency(100);
                poe(dmvpropostas::campo("PRO_TOTALDESC%1", n), desconto);
                poe(dmvpropostas::campo("PRO_TOTALPP%1", n), moeda(dmvpropostas::campo("PRO_TOTALPPA%1", n)) - desconto);
                Q_UNUSED(p);
            });
        }
        // The split of the net total: what line 1 leaves goes to line 2, what 1 and 2 leave to 3.
        auto aDividir = [moeda] { return moeda(u"PRO_TOTALBRUTO"_s) - moeda(u"PRO_TOTALDESC"_s); };
        auto esvazia = [p, poe](int n, bool comData) {
            for (const char* c : {"PRO_PERCDESC%1", "PRO_TOTALPP%1", "PRO_TOTALPPA%1"})
                poe(dmvpropostas::campo(c, n), Currency());
            p->fieldByName(dmvpropostas::campo("PP%1_CODIGO", n)).setValue(QVariant());
            p->fieldByName(dmvpropostas::campo("FP%1_CODIGO", n)).setValue(QVariant());
            if (comData)
                p->fieldByName(dmvpropostas::campo("PRO_DATABASE%1", n)).setValue(QVariant());
        };
        prop.fieldByName(u"PRO_TOTALPPA1"_s).setOnValidate([p, poe, aDividir, esvazia](Field&, const QVariant& x) {
            const Currency v = valorMoeda(x);
            if (v < Currency())
                return;
            poe(u"PRO_TOTALPP1"_s, v);
            p->fieldByName(u"FP1_CODIGO"_s).setValue(QVariant());
            poe(u"PRO_PERCDESC1"_s, Currency());
            const Currency total = aDividir();
            if (v < total) {
                poe(u"PRO_TOTALPPA2"_s, total - v);
                poe(u"PRO_TOTALPP2"_s, total - v);
            } else {
                esvazia(2, false);
                esvazia(3, true);
            }
        });
        prop.fieldByName(u"PRO_TOTALPPA2"_s).setOnValidate([p, poe, moeda, aDividir, esvazia](Field&, const QVariant& x) {
            const Currency v = valorMoeda(x);
            if (v < Currency())
                return;
            poe(u"PRO_TOTALPP2"_s, v);
            p->fieldByName(u"FP2_CODIGO"_s).setValue(QVariant());
            poe(u"PRO_PERCDESC2"_s, Currency());
            const Currency usado = moeda(u"PRO_TOTALPPA1"_s) + v;
            const Currency total = aDividir();
            if (usado < total) {
                poe(u"PRO_TOTALPPA3"_s, total - usado);
                poe(u"PRO_TOTALPP3"_s, total - usado);
            } else if (moeda(u"PRO_TOTALPPA3"_s) > Currency()) {
                esvazia(3, true);
            }
        });
        // The proposal discount: by value under parameter 61 "1", by percentage under "2".
        prop.fieldByName(u"PRO_TOTALDESC"_s).setOnValidate([this, moeda, poe](Field&, const QVariant& x) {
            const Currency d = valorMoeda(x);
            if (m_dma->lDesconto || perfilProposta(61) != QLatin1String("1") || d < Currency())
                return;
            const Currency bruto = moeda(u"PRO_TOTALBRUTO"_s);
            // A gross of 0 has no percentage to give.
            poe(u"PRO_PERCDESC"_s, d > Currency() && !bruto.isZero() ? d / bruto * Currency(100) : Currency());
            poe(u"PRO_TOTALLIQUIDO"_s, bruto - d);
        });
        prop.fieldByName(u"PRO_PERCDESC"_s).setOnValidate([this, moeda, poe](Field&, const QVariant& x) {
            const Currency pc = valorMoeda(x);
            if (!m_dma->lDesconto || m_dma->lRecalculando || perfilProposta(61) != QLatin1String("2") || pc < Currency())
                return;
            const Currency bruto = moeda(u"PRO_TOTALBRUTO"_s);
            const Currency d = pc > Currency() ? bruto * pc / Currency(100) : Currency();
            poe(u"PRO_TOTALDESC"_s, d);
            poe(u"PRO_TOTALLIQUIDO"_s, bruto - d);
        });
        // Instalments: empty while the net is not positive; a plan without instalments shows 0.
        for (int n = 1; n <= 3; ++n)
            prop.fieldByName(dmvpropostas::campo("PRO_P%1", n)).makeCalculated([this, n](const Dataset& ds) -> QVariant {
                if (valorMoeda(ds.fieldByName(u"PRO_TOTALLIQUIDO"_s).value()) <= Currency())
                    return {};
                const Currency valor = valorMoeda(ds.fieldByName(dmvpropostas::campo("PRO_TOTALPP%1", n)).value());
                const int plano = ds.fieldByName(dmvpropostas::campo("PP%1_CODIGO", n)).asInteger();
                if (valor <= Currency() || plano <= 0)
                    return QVariant::fromValue(Currency());
                const int parcelas = PaymentFactors::ParcelasPlano(
                    plano, lista(u"cdsPlan"_s).lookup(u"PLP_CODIGO"_s, {plano}, u"PLP_PARCELAS"_s).toInt());
                return QVariant::fromValue(parcelas > 0 ? valor / Currency(parcelas) : Currency());
            });
    });
}

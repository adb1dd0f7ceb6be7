// The fiscal exit's rules that a declaration cannot say: the store's nature, the CFOP direction
// warning, species and issue mode, the discount pairs by parameter 61, the items' arithmetic, and
// a product's price (parameter 65) and tax codes under the exit's nature.
#include "sales/dmv.h"

#include "core/dialogs.h"
#include "core/validation.h"
#include "data/dataset/dataset.h"
#include "data/dataset/register.h"
#include "data/modules/dma.h"
#include "data/modules/registrosdeclarados.h"

using namespace Qt::StringLiterals;

namespace dmvfisco {

// The CFOPs whose PIS and COFINS come from the nature, not from the product.
bool cfopDaNatureza(int cfop) { return cfop == 5152 || cfop == 5949 || cfop == 5409 || cfop == 5904; }

struct Aliquota {
    const char* imposto;
    const char* taxa;
};

const Aliquota kAliquotas[] = {
    {"0", "18.00"}, {"1", "17.00"}, {"2", "25.00"}, {"3", "7.00"},  {"4", "12.00"}, {"5", "27.00"}, {"6", "7.37"},
    {"7", "5.60"},  {"8", "8.80"},  {"9", "4.00"},  {"A", "5.93"},  {"B", "9.32"},  {"C", "28.00"}, {"D", "19.00"},
    {"E", "20.00"}, {"F", "21.00"}, {"G", "20.50"}, {"H", "22.00"}, {"J", "19.50"}, {"L", "6.22"},  {"M", "9.78"},
    {"O", "7.78"},  {"P", "14.49"},
};

}  // namespace dmvfisco



bool Tdmv::AliquotaICMS(const QString& imposto, Currency reducaoProduto, bool entradaProduto, Currency& aliquota,
                        Currency& reducao)
{
    const QString letra = imposto.trimmed();
    if (letra == QLatin1String("I") || letra == QLatin1String("S")) {
        aliquota = Currency();
        reducao = Currency();
        return true;
    }
    if (!entradaProduto && (letra == QLatin1String("O") || letra == QLatin1String("P")))
        return false;
    for (const auto& a : dmvfisco::kAliquotas) {
        if (letra == QLatin1String(a.imposto)) {
            aliquota = *Currency::parse(QLatin1String(a.taxa));
            reducao = reducaoProduto;
            return true;
        }
    }
    return false;
}

void Tdmv::ligaFisco(Register& reg)
{
    Dataset& saia = reg.cds();
    Dataset& itsa = reg.detail(u"Itsa"_s);
    auto erro = [this](Dataset& ds, const QString& m) { TratarErroAtualizacao(ds, m); };
    saia.onReconcileError = erro;
    saia.setValidatesInRecord(true);
    for (const char* stem : {"Itsa", "Fisa", "Tefs"}) {
        reg.detail(QLatin1String(stem)).onReconcileError = erro;
        reg.detail(QLatin1String(stem)).setValidatesInRecord(true);
    }
    Dataset* s = &saia;
    Dataset* i = &itsa;
    Register* r = &reg;
    aoAbrir(reg, [this, s, i, r](Dataset&) {
        ChaveProvisoriaEmBranco(*s, u"SDA_NUMERO"_s);
        ChaveProvisoriaEmBranco(*i, u"ISA_NUMERO"_s);
        ChaveProvisoriaEmBranco(r->detail(u"Fisa"_s), u"FIN_NUMERO"_s);
        ChaveProvisoriaEmBranco(r->detail(u"Tefs"_s), u"TEF_NUMERO"_s);
        ligaCabecalhoFisco(*s);
        ligaItensFisco(*s, *i);
    });
}

void Tdmv::ligaCabecalhoFisco(Dataset& saia)
{
    Dataset* s = &saia;
    saia.fieldByName(u"LOJ_CODIGO"_s).setOnValidate([this, s](Field&, const QVariant& x) {
        if (x.isNull())
            return;
        if (lista(u"cdsLoja"_s).lookup(u"LOJ_CODIGO"_s, {x.toInt()}, u"LOJ_CODIGO"_s).isNull())
            throw ValidationError(u"LOJA não cadastrada"_s);
        Dataset& p = lista(u"cdsCplo"_s);
        if (!p.findField(u"CPL_VALOR"_s))
            return;
        const QVariant natureza = p.lookup(u"LOJ_CODIGO;PFL_CODIGO"_s, {x.toInt(), 217}, u"CPL_VALOR"_s);
        if (!natureza.isNull() && valorMoeda(natureza) > Currency())
            s->fieldByName(u"NAF_CFOP"_s).setValue(int(valorMoeda(natureza).toDouble()));
    });
    saia.fieldByName(u"NAF_CFOP"_s).setOnValidate([this](Field&, const QVariant& x) {
        if (x.isNull())
            return;
        validaNaturezaFisco(x.toInt());
    });
    saia.fieldByName(u"VEN_NUMERO"_s).setOnValidate([this, s](Field&, const QVariant& x) {
        if (x.isNull() || s->state() != Dataset::State::Insert)
            return;
        if (umaLinha(u"SELECT FIRST 1 SDA_NUMERO FROM SAIDAS_APOIO WHERE VEN_NUMERO = :VEN_NUMERO"_s,
                     {{u"VEN_NUMERO"_s, x.toInt()}}))
            MostraMensagem(u"No. desta VENDA já está lançado em outro fisco!!!"_s, MsgKind::Informacao);
    });
    saia.fieldByName(u"SDA_ESPECIE"_s).setOnValidate([s](Field&, const QVariant& x) {
        const QString e = x.toString().trimmed();
        const QString operacao = e == QLatin1String("5") ? u"C"_s
                                 : e == QLatin1String("1") ? u"1"_s
                                 : e == QLatin1String("4") ? u"4"_s
                                                           : QString();
        if (!operacao.isEmpty())
            s->fieldByName(u"SDA_OPERACAO"_s).setValue(operacao);
    });
    saia.fieldByName(u"SDA_FORMAEMISSAO"_s).setOnValidate([s](Field&, const QVariant& x) {
        if (x.isNull() || x.toString().isEmpty())
            return;
        const QString f = x.toString();
        QString texto;
        if (f == QLatin1String("0"))
            texto = u"SEM EMISSÃO"_s;
        else if (f == QLatin1String("1"))
            texto = u"NORMAL"_s;
        else if (f == QLatin1String("2"))
            texto = u"CONTIGÊNCIA"_s;
        else
            throw ValidationError(u"Forma de Emissão inválida"_s);
        s->fieldByName(u"SDA_FORMAEMISSAODESCRICAO"_s).setValue(texto);
    });
    ligaDescontoFisco(saia, u"SDA_DESCONTO"_s, u"SDA_PERCDESC"_s, u"SDA_TOTAL"_s, u"SDA_LIQUIDO"_s);
}

// Discount by value (parameter 61 "1") or by percentage ("2"); the net is total less discount.
void Tdmv::ligaDescontoFisco(Dataset& ds, const QString& desconto, const QString& perc, const QString& total,
                             const QString& liquido)
{
    Dataset* d = &ds;
    ds.fieldByName(desconto).setOnValidate([this, d, perc, total, liquido](Field&, const QVariant& x) {
        const Currency valor = valorMoeda(x);
        if (perfilLogado(u"loj_perfil61"_s) != QLatin1String("1") || valor < Currency())
            return;
        const Currency bruto = valorMoeda(d->fieldByName(total).value());
        if (valor > Currency()) {
            d->fieldByName(liquido).setValue(QVariant::fromValue(bruto - valor));
            // A total of 0 has no percentage to give.
            d->fieldByName(perc).setValue(QVariant::fromValue(bruto.isZero() ? Currency() : valor / bruto * Currency(100)));
        } else {
            d->fieldByName(liquido).setValue(QVariant::fromValue(bruto));
            d->fieldByName(perc).setValue(QVariant::fromValue(Currency()));
        }
    });
    ds.fieldByName(perc).setOnValidate([this, d, desconto, total, liquido](Field&, const QVariant& x) {
        const Currency p = valorMoeda(x);
        if (perfilLogado(u"loj_perfil61"_s) != QLatin1String("2") || p < Currency())
            return;
        const Currency bruto = valorMoeda(d->fieldByName(total).value());
        const Currency valor = p > Currency() ? bruto * p / Currency(100) : Currency();
        d->fieldByName(desconto).setValue(QVariant::fromValue(valor));
        d->fieldByName(liquido).setValue(QVariant::fromValue(bruto - valor));
    });
}

void Tdmv::validaNaturezaFisco(int cfop)
{
    if (lista(u"cdsNatu"_s).lookup(u"NAF_CFOP"_s, {cfop}, u"NAF_CFOP"_s).isNull())
        throw ValidationError(u"NATUREZA FISCAL não cadastrada"_s);
    // Only a warning: the typed CFOP stays.
    ValidaCFOPOperacao(QString::number(cfop), u"S");
}

void Tdmv::ligaItensFisco(Dataset& saia, Dataset& itsa)
{
    Dataset* s = &saia;
    Dataset* i = &itsa;
    auto totaliza = [i](Field&, const QVariant&) {
        const Currency total = valorMoeda(i->fieldByName(u"ISA_QTDE"_s).value()) * valorMoeda(i->fieldByName(u"ISA_PRECO"_s).value());
        i->fieldByName(u"ISA_TOTAL"_s).setValue(QVariant::fromValue(total));
        i->fieldByName(u"ISA_LIQUIDO"_s)
            .setValue(QVariant::fromValue(total + valorMoeda(i->fieldByName(u"ISA_ACRESCIMO"_s).value())
                                          - valorMoeda(i->fieldByName(u"ISA_DESCONTO"_s).value())));
    };
    for (const char* campo : {"ISA_QTDE", "ISA_PRECO", "ISA_ACRESCIMO"})
        itsa.fieldByName(QLatin1String(campo)).setOnValidate(totaliza);
    ligaDescontoFisco(itsa, u"ISA_DESCONTO"_s, u"ISA_PERCDESC"_s, u"ISA_TOTAL"_s, u"ISA_LIQUIDO"_s);
    itsa.fieldByName(u"PRO_CODIGO"_s).setOnValidate([this, s, i](Field&, const QVariant& x) {
        if (x.isNull() || x.toString().trimmed().isEmpty())
            return;
        produtoDoFisco(*s, *i, x.toString());
    });
    itsa.fieldByName(u"NAF_CFOP"_s).setOnValidate([this, s, i](Field&, const QVariant& x) {
        if (x.isNull() || x.toInt() < 1 || i->state() != Dataset::State::Insert)
            return;
        const int cfop = x.toInt();
        validaNaturezaFisco(cfop);
        Dataset& natu = lista(u"cdsNatu"_s);
        auto nat = [&](const char* campo) { return natu.lookup(u"NAF_CFOP"_s, {cfop}, QLatin1String(campo)); };
        if (dmvfisco::cfopDaNatureza(cfop)) {
            if (nat("PIS_CODIGO").toInt() > 0)
                i->fieldByName(u"PIS_CODIGO"_s).setValue(nat("PIS_CODIGO"));
            if (nat("COF_CODIGO").toInt() > 0)
                i->fieldByName(u"COF_CODIGO"_s).setValue(nat("COF_CODIGO"));
        }
        if (!nat("ICM_CODIGO").isNull())
            i->fieldByName(u"ICM_CODIGO"_s).setValue(nat("ICM_CODIGO"));
        if (nat("NAF_CALCULAICMS").toString() == QLatin1String("N")) {
            i->fieldByName(u"ISA_PERCICMS"_s).setValue(QVariant::fromValue(Currency()));
            i->fieldByName(u"ISA_PERC_RED_ICMS"_s).setValue(QVariant::fromValue(Currency()));
        } else if (m_estoqueFisco) {
            aplicaAliquota(*i, false);
        }
        Q_UNUSED(s);
    });
    itsa.fieldByName(u"PIS_CODIGO"_s).setOnValidate([this, i](Field&, const QVariant& x) {
        if (x.isNull() || x.toInt() <= 0)
            return;
        Dataset& cpis = lista(u"cdsCpis"_s);
        if (cpis.lookup(u"PIS_CODIGO"_s, {x.toInt()}, u"PIS_CODIGO"_s).isNull())
            throw ValidationError(u"CST DE PIS não cadastrada"_s);
        // The revenue nature follows the CST: only CSTs 4 to 9 have one.
        const int cst = x.toInt();
        Field& cnr = i->fieldByName(u"CNR_CODIGO"_s);
        if (cst < 4 || cst > 9) {
            cnr.setValue(QVariant());
        } else if (i->state() == Dataset::State::Insert) {
            const int doEstoque = m_estoqueFisco ? m_estoqueFisco->value(u"CNR_CODIGO"_s).toInt() : 0;
            const int daCst = cpis.lookup(u"PIS_CODIGO"_s, {cst}, u"CNR_CODIGO"_s).toInt();
            if (doEstoque >= 1)
                cnr.setValue(doEstoque);
            else if (daCst > 0)
                cnr.setValue(daCst);
        } else {
            cnr.setValue(292);
        }
    });
    itsa.fieldByName(u"CNR_CODIGO"_s).setOnValidate([this, i](Field&, const QVariant& x) {
        if (x.isNull() || x.toInt() <= 0)
            return;
        Dataset& cnre = lista(u"cdsCnre"_s);
        if (cnre.lookup(u"CNR_CODIGO"_s, {x.toInt()}, u"CNR_CODIGO"_s).isNull())
            throw ValidationError(u"CÓDIGO DE NATUREZA RECEITA não cadastrada"_s);
        if (i->state() == Dataset::State::Insert
            && cnre.lookup(u"CST_CODIGO;CNR_CODIGO"_s, {i->fieldByName(u"PIS_CODIGO"_s).value().toInt(), x.toInt()},
                           u"CNR_CODIGO"_s)
                   .isNull())
            throw ValidationError(u"CÓDIGO DE NATUREZA RECEITA não cadastrada na CST de PIS/COFINS"_s);
    });
}

// The rate of the product's tax letter of the stock row last read; a letter without a rate
// leaves the item's as it was.
void Tdmv::aplicaAliquota(Dataset& itsa, bool entradaProduto)
{
    Currency aliquota, reducao;
    if (AliquotaICMS(m_estoqueFisco->value(u"PRO_IMPOSTO"_s).toString(), valorMoeda(m_estoqueFisco->value(u"PRO_REDUCAOICMS"_s)),
                     entradaProduto, aliquota, reducao)) {
        itsa.fieldByName(u"ISA_PERCICMS"_s).setValue(QVariant::fromValue(aliquota));
        itsa.fieldByName(u"ISA_PERC_RED_ICMS"_s).setValue(QVariant::fromValue(reducao));
    }
}

// The price source of parameter 65: "0" the fiscal purchase price with the fiscal margin, "1" the
// table of parameter 128, "2" to "13" table value - 1. An empty parameter becomes "2" for the run.
int Tdmv::tabelaDoFisco(Dataset& saia, bool& custoFiscal)
{
    custoFiscal = false;
    QString p65 = perfilLogado(u"loj_perfil65"_s);
    if (p65.isEmpty()) {
        m_dma->sessao().params.insert(u"loj_perfil65"_s, u"2"_s);
        p65 = u"2"_s;
    }
    bool ok = false;
    const int v = p65.toInt(&ok);
    if (!ok)
        throw ValidationError(u"Parâmetro 65 da loja inválido: \"%1\" (esperado um número)."_s.arg(p65));
    if (v == 0) {
        custoFiscal = true;
        return 0;
    }
    if (v == 1) {
        const QString p128 = perfilLogado(u"loj_perfil128"_s);
        if (p128 == QLatin1String("1")) {
            QString digitos;
            for (QChar c : saia.fieldByName(u"CLI_PRECO"_s).asString())
                if (c.isDigit())
                    digitos += c;
            if (digitos.isEmpty())
                throw ValidationError(u"Parâmetro 128 da loja: o cliente não tem tabela de preço."_s);
            return tabelaPreco(digitos, u"tabela do cliente, parâmetro 128"_s);
        }
        if (p128 == QLatin1String("2")) {
            QString digitos;
            for (QChar c : perfilLogado(u"loj_perfil129"_s))
                if (c.isDigit())
                    digitos += c;
            return digitos.isEmpty() ? 1 : tabelaPreco(digitos, u"parâmetro 129 da loja"_s);
        }
        return 1;
    }
    return v >= 2 && v <= 13 ? v - 1 : 1;
}

void Tdmv::produtoDoFisco(Dataset& saia, Dataset& itsa, const QString& codigo)
{
    const auto produto = umaLinha(u"SELECT PRO_SITUACAO, PRO_DESCFISCAL, PRO_NS, PRO_TITULONS, PRO_NCM, PRO_TAM, "
                                  u"PRO_PRCCOMPRA, PRO_PRCCUSTO, PRO_PRCCOMPRAFISCAL, PRO_REDUCAOICMS FROM PRODUTOS "
                                  u"WHERE PRO_CODIGO = :PRO_CODIGO"_s,
                                  {{u"PRO_CODIGO"_s, codigo}});
    if (!produto)
        throw ValidationError(u"PRODUTO não cadastrado"_s);
    if (produto->value(u"PRO_SITUACAO"_s).toString() == QLatin1String("I"))
        throw ValidationError(u"PRODUTO não Inativo"_s);
    bool custoFiscal = false;
    const int tabela = tabelaDoFisco(saia, custoFiscal);
    for (const char* campo : {"PRO_DESCFISCAL", "PRO_NS", "PRO_TITULONS", "PRO_NCM", "PRO_TAM"})
        itsa.fieldByName(QLatin1String(campo)).setValue(produto->value(QLatin1String(campo)));
    itsa.fieldByName(u"ISA_PRCCOMPRA"_s).setValue(produto->value(u"PRO_PRCCOMPRA"_s));
    itsa.fieldByName(u"ISA_PRCCUSTO"_s).setValue(produto->value(u"PRO_PRCCUSTO"_s));
    itsa.fieldByName(u"ISA_PERCIPI"_s).setValue(QVariant::fromValue(Currency()));

    // The store's stock row, or the product's first when the store has none.
    const int loja = saia.fieldByName(u"LOJ_CODIGO"_s).asInteger();
    m_estoqueFisco = umaLinha(u"SELECT FIRST 1 E.* FROM ESTOQUE E WHERE E.PRO_CODIGO = :PRO_CODIGO "
                              u"ORDER BY IIF(E.LOJ_CODIGO = :LOJ_CODIGO, 0, 1), E.LOJ_CODIGO"_s,
                              {{u"PRO_CODIGO"_s, codigo}, {u"LOJ_CODIGO"_s, loja}});
    if (!m_estoqueFisco)
        m_estoqueFisco = QVariantMap();
    m_estoqueFisco->insert(u"PRO_REDUCAOICMS"_s, produto->value(u"PRO_REDUCAOICMS"_s));
    const QVariantMap& est = *m_estoqueFisco;
    const QString imposto = est.value(u"PRO_IMPOSTO"_s).toString().trimmed();
    itsa.fieldByName(u"ISA_SIT_TRIB"_s).setValue(imposto.left(1));
    if (est.value(u"CIS_CODIGO"_s).toInt() > 0)
        itsa.fieldByName(u"CIS_CODIGO"_s).setValue(est.value(u"CIS_CODIGO"_s));

    if (custoFiscal) {
        const Currency compra = valorMoeda(produto->value(u"PRO_PRCCOMPRAFISCAL"_s));
        const Currency margem = Currency::parse(perfilLogado(u"loj_margemfiscal"_s)).value_or(Currency());
        itsa.fieldByName(u"ISA_PRECO"_s).setValue(QVariant::fromValue(compra + compra * margem / Currency(100)));
    } else {
        itsa.fieldByName(u"ISA_PRECO"_s).setValue(QVariant::fromValue(valorMoeda(est.value(u"PRO_PRECO%1"_s.arg(tabela)))));
    }

    const QVariant cfopSaida = saia.fieldByName(u"NAF_CFOP"_s).value();
    Dataset& natu = lista(u"cdsNatu"_s);
    if (cfopSaida.isNull() || natu.lookup(u"NAF_CFOP"_s, {cfopSaida.toInt()}, u"NAF_CFOP"_s).isNull())
        return;
    const int cfop = cfopSaida.toInt();
    auto nat = [&](const char* campo) { return natu.lookup(u"NAF_CFOP"_s, {cfop}, QLatin1String(campo)); };
    const bool daNatureza = dmvfisco::cfopDaNatureza(cfop);
    const QVariant pis = daNatureza ? nat("PIS_CODIGO") : est.value(u"PIS_CODIGO"_s);
    const QVariant cof = daNatureza ? nat("COF_CODIGO") : est.value(u"COF_CODIGO"_s);
    if (pis.toInt() > 0)
        itsa.fieldByName(u"PIS_CODIGO"_s).setValue(pis);
    if (cof.toInt() > 0)
        itsa.fieldByName(u"COF_CODIGO"_s).setValue(cof);
    if (!nat("ICM_CODIGO").isNull())
        itsa.fieldByName(u"ICM_CODIGO"_s).setValue(nat("ICM_CODIGO"));
    if (nat("NAF_CALCULAICMS").toString() == QLatin1String("N")) {
        itsa.fieldByName(u"ISA_PERCICMS"_s).setValue(QVariant::fromValue(Currency()));
        itsa.fieldByName(u"ISA_PERC_RED_ICMS"_s).setValue(QVariant::fromValue(Currency()));
        return;
    }
    aplicaAliquota(itsa, true);
    if (imposto == QLatin1String("S"))
        itsa.fieldByName(u"NAF_CFOP"_s).setValue(5405);
}

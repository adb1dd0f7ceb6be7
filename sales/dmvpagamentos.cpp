// The DAV's five payment lines, their instalment values, the header discount and surcharge, the
// discount by environment, and the database procedures that write a DAV's receivables, spread an
// environment discount and reprice its items.
#include "sales/dmv.h"

#include "core/dialogs.h"
#include "core/rounding.h"
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/statement.h"
#include "data/modules/dma.h"
#include "sales/payment/paymentfactors.h"
#include "sales/paymenttables.h"
#include "sales/registrosvendas.h"

using namespace Qt::StringLiterals;

namespace {

QString linha(const char* campo, int n) { return QString::fromLatin1(campo).arg(n); }

Currency moeda(const QVariant& x) { return x.isNull() ? Currency() : x.value<Currency>(); }

}  // namespace

void Tdmv::ligaPagamentos(Dataset& vend)
{
    for (int n = 1; n <= 5; ++n) {
        if (n <= 4)
            vend.fieldByName(linha("VEN_TOTALPPA%1", n)).setOnValidate([this, n](Field&, const QVariant& x) {
                validaValorLinha(n, x);
            });
        vend.fieldByName(linha("PP%1_CODIGO", n)).setOnValidate([this, n](Field&, const QVariant& x) { validaPlano(n, x); });
        vend.fieldByName(linha("FP%1_CODIGO", n)).setOnValidate([this, n](Field&, const QVariant& x) { validaForma(n, x); });
        vend.fieldByName(linha("VEN_PERCDESC%1", n)).setOnValidate([this, n](Field&, const QVariant& x) {
            validaPercDescLinha(n, x);
        });
    }
}

// One instalment's value per line; VEN_TOTALCACRESC is the last line with an amount and a plan.
void Tdmv::ligaCalculados(Dataset& vend)
{
    auto parcelas = [this](const Dataset& ds, int n) {
        const int plano = ds.fieldByName(linha("PP%1_CODIGO", n)).asInteger();
        const QVariant doPlano = lista(u"cdsPlan"_s).lookup(u"PLP_CODIGO"_s, {plano}, u"PLP_PARCELAS"_s);
        return PaymentFactors::ParcelasPlano(plano, doPlano.toInt());
    };
    // A plan above 100 without instalments shows 0 instead of dividing by it.
    auto parcela = [parcelas](const Dataset& ds, int n) {
        if (ds.fieldByName(u"VEN_TOTALLIQUIDO"_s).asCurrency() <= Currency())
            return Currency();
        const Currency valor = ds.fieldByName(linha("VEN_TOTALPP%1", n)).asCurrency();
        if (valor <= Currency() || ds.fieldByName(linha("PP%1_CODIGO", n)).asInteger() <= 0)
            return Currency();
        const int quantas = parcelas(ds, n);
        return quantas > 0 ? valor / Currency(quantas) : Currency();
    };
    for (int n = 1; n <= 5; ++n)
        vend.fieldByName(linha("VEN_P%1", n)).makeCalculated([parcela, n](const Dataset& ds) {
            return QVariant::fromValue(parcela(ds, n));
        });
    vend.fieldByName(u"VEN_TOTALCACRESC"_s).makeCalculated([parcela, parcelas](const Dataset& ds) {
        Currency total;
        for (int n = 1; n <= 5; ++n) {
            const Currency p = parcela(ds, n);
            if (p > Currency())
                total = p * Currency(parcelas(ds, n));
        }
        return QVariant::fromValue(total);
    });
    vend.fieldByName(u"VEN_TOTALFPG"_s).makeCalculated([](const Dataset& ds) {
        Currency total;
        for (int n = 1; n <= 5; ++n)
            total += ds.fieldByName(linha("VEN_TOTALPP%1", n)).asCurrency();
        return QVariant::fromValue(total);
    });
}

void Tdmv::validaValorLinha(int n, const QVariant& x)
{
    const Currency valor = moeda(x);
    if (valor < Currency())
        return;
    const Currency resto = c(u"VEN_TOTALBRUTO"_s) + c(u"VEN_TOTALACRESC"_s) - (c(u"VEN_TOTALDESC"_s) + c(u"VEN_PORCONTA"_s));
    set(linha("VEN_TOTALPP%1", n), QVariant::fromValue(valor));
    set(linha("FP%1_CODIGO", n), QVariant());
    set(linha("VEN_PERCDESC%1", n), QVariant::fromValue(Currency()));
    Currency ate;
    for (int k = 1; k <= n; ++k)
        ate += c(linha("VEN_TOTALPPA%1", k));
    if (ate < resto) {
        set(linha("VEN_TOTALPPA%1", n + 1), QVariant::fromValue(resto - ate));
        set(linha("VEN_TOTALPP%1", n + 1), v(linha("VEN_TOTALPPA%1", n + 1)));
        return;
    }
    if (n == 1 || c(linha("VEN_TOTALPPA%1", n + 1)) > Currency()) {
        for (int k = n + 1; k <= 5; ++k)
            esvaziaLinha(k);
    }
}

void Tdmv::esvaziaLinha(int n)
{
    set(linha("VEN_PERCDESC%1", n), QVariant::fromValue(Currency()));
    set(linha("VEN_TOTALPP%1", n), QVariant::fromValue(Currency()));
    set(linha("VEN_TOTALPPA%1", n), QVariant::fromValue(Currency()));
    set(linha("PP%1_CODIGO", n), QVariant());
    set(linha("FP%1_CODIGO", n), QVariant());
    set(linha("VEN_DATABASE%1", n), QVariant());
    set(linha("VEN_CARTAO%1", n), QVariant());
}

void Tdmv::validaPlano(int n, const QVariant& x)
{
    if (x.isNull())
        return;
    const int plano = x.toInt();
    Dataset& planos = lista(u"cdsPlan"_s);
    const QVariantList chave{plano};
    if (planos.lookup(u"PLP_CODIGO"_s, chave, u"PLP_CODIGO"_s).isNull())
        throw ValidationError(u"PLANO DE PAGAMENTO não cadastrado"_s);
    if (planos.lookup(u"PLP_CODIGO"_s, chave, u"PLP_SITUACAO"_s).toString() != QLatin1String("A"))
        throw ValidationError(u"PLANO DE PAGAMENTO Inativo"_s);
    const QString data = linha("VEN_DATABASE%1", n);
    if (plano >= 100) {
        if (n == 1)
            set(u"FP1_CODIGO"_s, 5);
        else
            set(data, hoje());
        return;
    }
    const QDate fixa = planos.lookup(u"PLP_CODIGO"_s, chave, u"PLP_DATABASE"_s).toDate();
    auto dataBase = [&] {
        if (plano <= 0 && n > 1)
            set(data, QVariant());
        else
            set(data, fixa.isValid() && fixa > hoje() ? fixa : hoje());
    };
    const bool metodoN = perfilLogado(u"Loj_perfil81"_s) == QLatin1String("N");
    const int padrao = plano == 99 ? 1 : 5;
    if (n > 1)
        dataBase();
    if (metodoN && plano > 0)
        set(linha("FP%1_CODIGO", n), padrao);
    if (n == 1)
        dataBase();
}

Currency Tdmv::CalcularAcrescimoFinanceiro(Currency valor, int forma) const
{
    const Currency perc = moeda(lista(u"cdsForm"_s).lookup(u"FPG_CODIGO"_s, {forma}, u"FPG_ACRESCFINANCEIRO"_s));
    return valor * perc / Currency(100) + valor;
}

void Tdmv::validaForma(int n, const QVariant& x)
{
    if (x.isNull())
        return;
    const int forma = x.toInt();
    Dataset& formas = lista(u"cdsForm"_s);
    if (formas.lookup(u"FPG_CODIGO"_s, {forma}, u"FPG_CODIGO"_s).isNull())
        throw ValidationError(u"Forma de Pagamento não cadastrada"_s);
    if (formas.lookup(u"FPG_CODIGO"_s, {forma}, u"FPG_SITUACAO"_s).toString() != QLatin1String("A"))
        throw ValidationError(u"Forma de Pagamento Inativa"_s);
    const QString ppa = linha("VEN_TOTALPPA%1", n), pp = linha("VEN_TOTALPP%1", n);
    if (forma == 88) {
        set(u"VEN_VALORPENDENTE"_s, v(n <= 2 ? ppa : pp));
        return;
    }
    if (forma == 99) {
        const Currency credito = c(u"CLI_VLRCREDITO"_s);
        if (credito <= Currency())
            throw ValidationError(u"CLIENTE não possui crédito"_s);
        if (c(ppa) >= credito) {
            set(ppa, QVariant::fromValue(credito));
            set(pp, QVariant::fromValue(credito));
            return;
        }
        if (n == 1) {
            const Currency falta = c(u"VEN_TOTALLIQUIDO"_s) - c(u"VEN_PORCONTA"_s);
            if (c(ppa) < falta) {
                set(pp, v(ppa));
            } else {
                set(ppa, QVariant::fromValue(falta));
                set(pp, QVariant::fromValue(falta));
            }
            return;
        }
        Currency antes;
        for (int k = 1; k < n; ++k)
            antes += c(linha("VEN_TOTALPPA%1", k));
        const Currency falta = c(u"VEN_TOTALLIQUIDO"_s) - antes - c(u"VEN_PORCONTA"_s);
        set(ppa, QVariant::fromValue(falta));
        set(pp, QVariant::fromValue(falta));
        return;
    }
    const QString metodo = perfilLogado(u"Loj_perfil81"_s);
    const bool emEdicao = m_dma->lEmEdicao;
    const int plano = v(linha("PP%1_CODIGO", n)).toInt();
    if (forma != 1 && forma != 2 && forma > 0 && emEdicao
        && (metodo == QLatin1String("P") || metodo == QLatin1String("G") || metodo == QLatin1String("H"))) {
        const int parcelas =
            plano < 101 ? plano : lista(u"cdsPlan"_s).lookup(u"PLP_CODIGO"_s, {plano}, u"PLP_PARCELAS"_s).toInt();
        const int loja = v(u"LOJ_CODIGO"_s).toInt();
        const PaymentFactors::Tables tabelas = tabelasFatores(lista(u"cdsFato"_s), formas, m_dma->sessao());
        const Currency valor = PaymentFactors::CalculaValorFator(tabelas, loja, parcelas, plano, forma,
                                                                 v(u"FEN_CODIGO"_s).toString(), c(ppa));
        if (valor != c(ppa)) {
            set(pp, QVariant::fromValue(valor));
            set(linha("FAT_CODIGO%1", n), lista(u"cdsFato"_s).lookup(u"LOJ_CODIGO;PLP_CODIGO;FPG_CODIGO"_s,
                                                                      {loja, plano, forma}, u"FAT_CODIGO"_s));
        } else {
            set(pp, v(ppa));
            if (n == 3)
                set(u"FAT_CODIGO3"_s, QVariant());
        }
        return;
    }
    if (metodo == QLatin1String("F") && forma > 0 && emEdicao) {
        if (moeda(formas.lookup(u"FPG_CODIGO"_s, {forma}, u"FPG_ACRESCFINANCEIRO"_s)) > Currency())
            set(pp, QVariant::fromValue(CalcularAcrescimoFinanceiro(c(ppa), forma)));
        return;
    }
    if (perfil(419) != QLatin1String("S"))
        return;
    const auto desconto = umaLinha(u"SELECT PPF_VALOR, PPF_PERCDESC FROM PLANOSPAG_FORMASPAGAMENTOS "
                                   u"WHERE PLP_CODIGO = :PLP_CODIGO AND FPG_CODIGO = :FPG_CODIGO"_s,
                                   {{u"PLP_CODIGO"_s, plano}, {u"FPG_CODIGO"_s, forma}});
    const bool vale = desconto && moeda(desconto->value(u"PPF_VALOR"_s)) <= c(u"VEN_TOTALLIQUIDO"_s);
    set(linha("VEN_PERCDESC%1", n), QVariant::fromValue(vale ? moeda(desconto->value(u"PPF_PERCDESC"_s)) : Currency()));
}

void Tdmv::validaPercDescLinha(int n, const QVariant& x)
{
    const Currency valor = c(linha("VEN_TOTALPPA%1", n));
    const Currency desconto = valor * moeda(x) / Currency(100);
    set(linha("VEN_TOTALDESC%1", n), QVariant::fromValue(desconto));
    set(linha("VEN_TOTALPP%1", n), QVariant::fromValue(valor - desconto));
}

bool Tdmv::Gerar_Financeiro_Dav()
{
    try {
        // In the procedure's order: the parties, then each group of five lines.
        QList<QPair<QString, QVariant>> p{{u"VEN_NUMERO"_s, v(u"VEN_NUMERO"_s)}, {u"CLI_CODIGO"_s, v(u"CLI_CODIGO"_s)}};
        for (int n = 1; n <= 5; ++n)
            p << qMakePair(linha("FPG_CODIGO%1", n), QVariant(v(linha("FP%1_CODIGO", n)).toInt()));
        p << qMakePair(u"FUN_CODIGO"_s, v(u"FUN_CODIGO"_s)) << qMakePair(u"LOJ_CODIGO"_s, v(u"LOJ_CODIGO"_s))
          << qMakePair(u"USU_CODIGO"_s, QVariant(m_dma->sessao().usuario));
        for (int n = 1; n <= 5; ++n)
            p << qMakePair(linha("REC_VALOR%1", n), QVariant::fromValue(c(linha("VEN_TOTALPP%1", n))));
        for (int n = 1; n <= 5; ++n)
            p << qMakePair(linha("DATABASE%1", n), v(linha("VEN_DATABASE%1", n)));
        for (int n = 1; n <= 5; ++n) {
            const int plano = v(linha("PP%1_CODIGO", n)).toInt();
            const QVariant doPlano = lista(u"cdsPlan"_s).lookup(u"PLP_CODIGO"_s, {plano}, u"PLP_PARCELAS"_s);
            p << qMakePair(linha("PARCELA_P%1", n), QVariant(PaymentFactors::ParcelasPlano(plano, doPlano.toInt())));
        }
        for (int n = 1; n <= 5; ++n) {
            const int forma = v(linha("FP%1_CODIGO", n)).toInt();
            const bool liquida = lista(u"cdsForm"_s).lookup(u"FPG_CODIGO"_s, {forma}, u"FPG_GERARRECLIQ"_s).toString()
                                 == QLatin1String("S");
            p << qMakePair(linha("REC_SITUACAO%1", n), QVariant(liquida ? u"L"_s : u"A"_s));
        }
        p << qMakePair(u"REC_INTERVALODIAS"_s, QVariant(30)) << qMakePair(u"TIPO"_s, QVariant(u"I"_s))
          << qMakePair(u"MODELO"_s, QVariant(u"I"_s));
        QStringList nomes;
        for (const auto& par : p)
            nomes << u":"_s + par.first;
        withTransaction(conexao(), [&](Transaction& tx) {
            Statement st(tx, u"EXECUTE PROCEDURE GERAR_VENC_RC(%1)"_s.arg(nomes.join(u", "_s)));
            for (const auto& [nome, valor] : p)
                st.bind(nome, DbValue(valor));
            st.execute();
        });
    } catch (const UserError& e) {
        m_dma->cMensagemErro = e.message();
        m_dma->lResposta = false;
        return false;
    } catch (const std::exception& e) {
        m_dma->cMensagemErro = QString::fromUtf8(e.what());
        m_dma->lResposta = false;
        return false;
    }
    m_dma->lResposta = true;
    return true;
}

// --- header discount and surcharge ------------------------------------------------------------------

void Tdmv::ligaDescontos(Dataset& vend)
{
    vend.fieldByName(u"VEN_TOTALDESC"_s).setOnValidate([this](Field&, const QVariant& x) { validaTotalDesc(x); });
    vend.fieldByName(u"VEN_PERCDESC"_s).setOnValidate([this](Field&, const QVariant& x) { validaPercDesc(x); });
    vend.fieldByName(u"VEN_TOTALACRESC"_s).setOnValidate([this](Field&, const QVariant& x) { validaTotalAcresc(x); });
    vend.fieldByName(u"VEN_PERCACRESC"_s).setOnValidate([this](Field&, const QVariant& x) { validaPercAcresc(x); });
}

void Tdmv::reiniciaLinha1()
{
    set(u"VEN_TOTALPP1"_s, v(u"VEN_TOTALLIQUIDO"_s));
    set(u"VEN_TOTALPPA1"_s, v(u"VEN_TOTALLIQUIDO"_s));
}

void Tdmv::validaTotalDesc(const QVariant& x)
{
    const Currency desconto = moeda(x);
    if (desconto < Currency() || m_dma->lDesconto)
        return;
    const Currency zero;
    if (desconto.isZero()) {
        set(u"VEN_TOTALACRESC"_s, QVariant::fromValue(zero));
        set(u"VEN_TOTALLIQUIDO"_s, v(u"VEN_TOTALBRUTO"_s));
        reiniciaLinha1();
        set(u"VEN_PERCDESC"_s, QVariant::fromValue(zero));
        return;
    }
    if (perfil(362) == QLatin1String("S")) {
        const Currency base = m_dma->nTotalItensVenda - m_dma->nTotalTrocas;
        set(u"VEN_TOTALLIQUIDO"_s, QVariant::fromValue(base - desconto));
        set(u"VEN_PERCDESC"_s, QVariant::fromValue(base.isZero() ? zero : desconto / base * Currency(100)));
        reiniciaLinha1();
        set(u"VEN_TOTALACRESC"_s, QVariant::fromValue(zero));
        return;
    }
    const Currency comercial = m_dma->nValorComercial;
    if (desconto > comercial && c(u"VEN_TOTALDESCPROMOCIONAL"_s).isZero())
        throw ValidationError(u"Total do Desconto não pode ser maior do que o valor Comercial"_s);
    const Currency perc = comercial > zero ? desconto / comercial * Currency(100) : zero;
    // The returns are already out of the commercial value: one net formula for both paths.
    set(u"VEN_TOTALLIQUIDO"_s, QVariant::fromValue(c(u"VEN_PROMOCIONAL"_s) + comercial - desconto
                                                   + c(u"VEN_TOTALREGRAPROMOCIONAL"_s)
                                                   - c(u"VEN_TOTALDESCPROMOCIONAL"_s)));
    set(u"VEN_PERCDESC"_s, QVariant::fromValue(perc));
    reiniciaLinha1();
    set(u"VEN_TOTALACRESC"_s, QVariant::fromValue(zero));
}

void Tdmv::validaPercDesc(const QVariant& x)
{
    const Currency perc = moeda(x);
    if (!m_dma->lValidaPercDesc || perc < Currency() || !m_dma->lDesconto)
        return;
    const Currency zero;
    if (perc.isZero()) {
        set(u"VEN_TOTALLIQUIDO"_s, v(u"VEN_TOTALBRUTO"_s));
        set(u"VEN_TOTALDESC"_s, QVariant::fromValue(zero));
        reiniciaLinha1();
        set(u"VEN_TOTALACRESC"_s, QVariant::fromValue(zero));
        return;
    }
    if (perfil(362) == QLatin1String("S")) {
        const Currency base = m_dma->nTotalItensVenda - m_dma->nTotalTrocas;
        const Currency desconto = TruncaFracao(2, perc * base / Currency(100));
        set(u"VEN_TOTALLIQUIDO"_s, QVariant::fromValue(base - desconto));
        set(u"VEN_TOTALDESC"_s, QVariant::fromValue(desconto));
        reiniciaLinha1();
        set(u"VEN_TOTALACRESC"_s, QVariant::fromValue(zero));
        return;
    }
    if (m_dma->lRecalculando)
        return;
    const Currency comercial = m_dma->nValorComercial;
    const Currency desconto = TruncaFracao(2, perc * comercial / Currency(100));
    set(u"VEN_TOTALLIQUIDO"_s, QVariant::fromValue(c(u"VEN_PROMOCIONAL"_s) + comercial - desconto
                                                   + c(u"VEN_TOTALREGRAPROMOCIONAL"_s)
                                                   - c(u"VEN_TOTALDESCPROMOCIONAL"_s)));
    set(u"VEN_TOTALDESC"_s, QVariant::fromValue(desconto));
    reiniciaLinha1();
    set(u"VEN_TOTALACRESC"_s, QVariant::fromValue(zero));
}

void Tdmv::validaTotalAcresc(const QVariant& x)
{
    const Currency acrescimo = moeda(x);
    if (acrescimo < Currency() || perfilLogado(u"loj_perfil249"_s) != QLatin1String("1"))
        return;
    const Currency base = c(u"VEN_TOTALBRUTO"_s) - c(u"VEN_TOTALDESC"_s);
    if (acrescimo.isZero()) {
        set(u"VEN_TOTALLIQUIDO"_s, QVariant::fromValue(base));
        reiniciaLinha1();
        set(u"VEN_PERCACRESC"_s, QVariant::fromValue(Currency()));
        return;
    }
    set(u"VEN_PERCACRESC"_s, QVariant::fromValue(base.isZero() ? Currency() : acrescimo / base * Currency(100)));
    set(u"VEN_TOTALLIQUIDO"_s, QVariant::fromValue(base + acrescimo));
    reiniciaLinha1();
}

void Tdmv::validaPercAcresc(const QVariant& x)
{
    const Currency perc = moeda(x);
    if (!m_dma->lValidaPercDesc || perc < Currency() || perfilLogado(u"loj_perfil249"_s) != QLatin1String("2"))
        return;
    const Currency base = c(u"VEN_TOTALBRUTO"_s) - c(u"VEN_TOTALDESC"_s);
    if (perc.isZero()) {
        set(u"VEN_TOTALLIQUIDO"_s, QVariant::fromValue(base));
        reiniciaLinha1();
        set(u"VEN_TOTALACRESC"_s, QVariant::fromValue(Currency()));
        return;
    }
    set(u"VEN_TOTALACRESC"_s, QVariant::fromValue(base * perc / Currency(100)));
    set(u"VEN_TOTALLIQUIDO"_s, QVariant::fromValue(base + c(u"VEN_TOTALACRESC"_s)));
    reiniciaLinha1();
}

// --- discount by environment ------------------------------------------------------------------------

void Tdmv::ligaDescontoAmbiente(Dataset& desc)
{
    auto valor = [&desc](const char* campo) { return moeda(desc.fieldByName(QLatin1String(campo)).value()); };
    desc.fieldByName(u"DES_TOTALDESC"_s).setOnValidate([this, &desc, valor](Field&, const QVariant& x) {
        if (perfilLogado(u"loj_perfil61"_s) != QLatin1String("1"))
            return;
        const Currency bruto = valor("DES_TOTALBRT"), desconto = moeda(x);
        if (desconto <= Currency()) {
            desc.fieldByName(u"DES_TOTALLIQ"_s).setValue(QVariant::fromValue(bruto));
            desc.fieldByName(u"DES_PERCDESC"_s).setValue(QVariant::fromValue(Currency()));
            return;
        }
        desc.fieldByName(u"DES_TOTALLIQ"_s).setValue(QVariant::fromValue(bruto - desconto));
        desc.fieldByName(u"DES_PERCDESC"_s)
            .setValue(QVariant::fromValue(bruto.isZero() ? Currency() : desconto / bruto * Currency(100)));
    });
    desc.fieldByName(u"DES_PERCDESC"_s).setOnValidate([this, &desc, valor](Field&, const QVariant& x) {
        if (perfilLogado(u"loj_perfil61"_s) != QLatin1String("2"))
            return;
        const Currency bruto = valor("DES_TOTALBRT"), perc = moeda(x);
        if (perc <= Currency()) {
            desc.fieldByName(u"DES_TOTALLIQ"_s).setValue(QVariant::fromValue(bruto));
            desc.fieldByName(u"DES_TOTALDESC"_s).setValue(QVariant::fromValue(Currency()));
            return;
        }
        desc.fieldByName(u"DES_TOTALDESC"_s).setValue(QVariant::fromValue(bruto * perc / Currency(100)));
        desc.fieldByName(u"DES_TOTALLIQ"_s).setValue(QVariant::fromValue(bruto - valor("DES_TOTALDESC")));
    });
}

void Tdmv::GDescontoAmbiente(int numero, int ambiente, int grupo, const QString& tipo)
{
    Dataset& desc = cdsDesc();
    withTransaction(conexao(), [&](Transaction& tx) {
        Statement st(tx, u"EXECUTE PROCEDURE G_DESCONTO_AMBIENTE(:NUMERO, :AMB_CODIGO, :GRU_CODIGO, :DES_TOTALDESC, "
                         u":DES_PERCDESC, :DES_TIPO)"_s);
        st.bind("NUMERO", numero);
        st.bind("AMB_CODIGO", ambiente);
        st.bind("GRU_CODIGO", grupo);
        st.bind("DES_TOTALDESC", DbValue(desc.fieldByName(u"DES_TOTALDESC"_s).value()));
        st.bind("DES_PERCDESC", DbValue(desc.fieldByName(u"DES_PERCDESC"_s).value()));
        st.bind("DES_TIPO", tipo);
        st.execute();
    });
}

void Tdmv::AtualizarPrecoTabelaDav(int venda, const QString& tabela)
{
    bool ok = false;
    const int n = tabela.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > 12)
        throw UserError(u"Tabela de preço do DAV inválida: \"%1\" (de 1 a 12)."_s.arg(tabela));
    withTransaction(conexao(), [&](Transaction& tx) {
        Statement st(tx, u"EXECUTE PROCEDURE G_ATUALIZAR_PRECO_DAV(:VEN_NUMERO, :VEN_PRECO)"_s);
        st.bind("VEN_NUMERO", venda);
        st.bind("VEN_PRECO", QString::number(n));
        st.execute();
    });
}

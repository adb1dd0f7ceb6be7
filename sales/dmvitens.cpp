// The DAV items: product entry (prices from the store's tables, promotions, customer surcharge,
// batches, scale labels) and the arithmetic of quantity, measures, price and discount.
#include "sales/dmv.h"

#include "core/rounding.h"
#include "core/texts.h"
#include "data/dataset/dataset.h"
#include "data/dataset/sqlprovider.h"
#include "data/modules/dma.h"
#include "sales/registrosvendas.h"

using namespace Qt::StringLiterals;

namespace {

Currency moeda(const QVariant& x) { return x.isNull() ? Currency() : x.value<Currency>(); }

bool devolucaoOuTroca(const QString& op) { return op == QLatin1String("D") || op == QLatin1String("T"); }

}  // namespace

// --- wiring and readings ----------------------------------------------------------------------------

void Tdmv::ligaItens(Dataset& itve)
{
    itve.fieldByName(u"PRO_CODIGO"_s).setOnValidate([this](Field& f, const QVariant& x) { validaProduto(f, x); });
    itve.fieldByName(u"IVD_QTDE"_s).setOnValidate([this](Field&, const QVariant&) { RecalcularItemVenda(); });
    for (const char* medida : {"IVD_QTDEUNT", "IVD_ALTURA", "IVD_LARGURA"})
        itve.fieldByName(QLatin1String(medida)).setOnValidate([this](Field&, const QVariant& x) {
            if (moeda(x) > Currency())
                CalcularQtdeMedida();
        });
    for (const char* receita : {"IVD_QTDEAPRESENTADA", "IVD_QTDEDIARIA"})
        itve.fieldByName(QLatin1String(receita)).setOnValidate([this](Field&, const QVariant& x) {
            if (moeda(x) > Currency())
                CalcularQtdeFarmaciaPopular();
        });
    itve.fieldByName(u"IVD_PRECO"_s).setOnValidate([this](Field&, const QVariant& x) { validaPreco(x); });
    itve.fieldByName(u"IVD_DESCONTO"_s).setOnValidate([this](Field&, const QVariant& x) { validaDescontoItem(x); });
    itve.fieldByName(u"IVD_PERCDESCONTO"_s).setOnValidate([this](Field&, const QVariant& x) {
        validaPercDescontoItem(x);
    });
}

Dataset& Tdmv::cdsEsto()
{
    if (!m_cdsEsto) {
        m_cdsEsto = std::make_unique<Dataset>(u"cdsEsto"_s);
        m_dspEsto = std::make_unique<SqlProvider>(conexao(), u"qrEsto"_s,
                                                  u"SELECT * FROM ESTOQUE WHERE PRO_CODIGO = :PRO_CODIGO"_s);
        m_cdsEsto->setProvider(m_dspEsto.get());
    }
    return *m_cdsEsto;
}

QVariant Tdmv::item(const QString& campo) const { return m_registros->registro(u"Vend"_s).detail(u"Itve"_s).fieldByName(campo).value(); }

Currency Tdmv::ci(const QString& campo) const { return moeda(item(campo)); }

void Tdmv::seti(const QString& campo, const QVariant& valor)
{
    m_registros->registro(u"Vend"_s).detail(u"Itve"_s).fieldByName(campo).setValue(valor);
}

void Tdmv::setim(const QString& campo, Currency valor) { seti(campo, QVariant::fromValue(valor)); }

Currency Tdmv::ce(const QString& campo) const { return moeda(m_cdsEsto->fieldByName(campo).value()); }

Currency Tdmv::ce(const char* campo, int tabela) const
{
    return ce(QLatin1String(campo) + QString::number(tabela));
}

bool Tdmv::estoqueNaLoja()
{
    Dataset& e = cdsEsto();
    return e.active() && e.locate(u"LOJ_CODIGO"_s, {v(u"LOJ_CODIGO"_s).toInt()});
}

bool Tdmv::promocaoVigente() const
{
    const QDate ini = m_cdsEsto->fieldByName(u"EST_DTINIPROMOCAO"_s).asDate();
    const QDate fim = m_cdsEsto->fieldByName(u"EST_DTFINPROMOCAO"_s).asDate();
    return ini.isValid() && fim.isValid() && ini <= hoje() && hoje() <= fim;
}

// A price table: text that is no number counts as table 1; a number outside 1 to 12 is refused,
// naming where it came from, so no column name is ever built from it.
int Tdmv::tabelaPreco(const QString& texto, const QString& origem) const
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok)
        return 1;
    if (n < 1 || n > 12)
        throw ValidationError(u"Tabela de preço %1 inválida (%2): as tabelas vão de 1 a 12."_s.arg(texto.trimmed(), origem));
    return n;
}

// The table of the unit price (parameter 114) or of a promotion (115): the customer's, the
// store's (parameter 5) or the document's.
int Tdmv::tabelaPorParametro(const QString& parametro) const
{
    const QString p = perfilLogado(parametro);
    if (p == QLatin1String("1"))
        return tabelaPreco(v(u"CLI_PRECO"_s).toString(), u"tabela do cliente"_s);
    if (p == QLatin1String("2"))
        return tabelaPreco(perfilLogado(u"loj_perfil5"_s), u"parâmetro 5 da loja"_s);
    if (p == QLatin1String("3"))
        return tabelaPreco(v(u"VEN_PRECO"_s).toString(), u"tabela do DAV"_s);
    return 1;
}

Currency Tdmv::arredondaPreco(Currency x) const
{
    const QString casas = perfilLogado(u"Loj_Qtdecimalpreco"_s);
    return ArredondaValor(casas.isEmpty() ? 2 : casas.toInt(), x);
}

Currency Tdmv::arredonda248(Currency x) const
{
    const QString modo = perfilLogado(u"loj_perfil248"_s);
    if (modo == QLatin1String("A"))
        return Arredonda(2, x);
    if (modo == QLatin1String("T"))
        return TruncaFracao(2, x);
    return x;
}

// A pending scale label turns its printed value into the quantity at the unit price.
void Tdmv::ajusteBalanca()
{
    if (sCodigoEtiquetaBalanca.isEmpty())
        return;
    const Currency preco = ci(u"IVD_PRECO"_s);
    if (preco <= Currency())
        throw ValidationError(u"Etiqueta de balança em produto sem preço: informe o preço antes da etiqueta."_s);
    nValorEtiquetaBalanca = nValorEtiquetaBalanca / preco;
    setim(u"IVD_QTDE"_s, nValorEtiquetaBalanca);
}

// --- arithmetic ---------------------------------------------------------------------------------------

void Tdmv::CalcularQtdeMedida()
{
    const QString medida = item(u"PRO_UNIDMEDIDA"_s).toString();
    const Currency unidades = ci(u"IVD_QTDEUNT"_s), altura = ci(u"IVD_ALTURA"_s), largura = ci(u"IVD_LARGURA"_s);
    Currency qtde = unidades;
    if (medida == QLatin1String("2"))
        qtde = largura * altura * unidades;
    else if (medida == QLatin1String("3"))
        qtde = (altura * Currency(2) + largura) * unidades;
    else if (medida == QLatin1String("4"))
        qtde = largura * unidades;
    setim(u"IVD_QTDE"_s, qtde);
}

void Tdmv::CalcularQtdeFarmaciaPopular()
{
    const Currency diaria = ci(u"IVD_QTDEDIARIA"_s);
    setim(u"IVD_QTDE"_s, diaria > Currency() && ci(u"IVD_QTDEAPRESENTADA"_s) > Currency() ? diaria : Currency(1));
}

void Tdmv::RecalcularItemVenda()
{
    if (item(u"PRO_CODIGO"_s).toString().isEmpty())
        return;
    auto r2 = [](Currency x) { return ArredondaValor(2, x); };
    const QString op = item(u"IVD_OPERACAO"_s).toString();
    const bool troca = op.startsWith(QLatin1Char('T'));
    const QString medida = item(u"PRO_UNIDMEDIDA"_s).toString();
    const bool medido = !medida.isEmpty() && medida != QLatin1String("1");
    const bool aberto = cdsEsto().active();
    const bool naLoja = aberto && estoqueNaLoja();
    const bool promocao = naLoja && promocaoVigente();
    auto qp = [&] { return ci(u"IVD_QTDE"_s) * ci(u"IVD_PRECO"_s); };
    auto percentual = [&] { return r2(ci(u"IVD_QTDE"_s) * (ci(u"IVD_PRECO"_s) * ci(u"IVD_PERCDESCONTO"_s) / Currency(100))); };
    if (naLoja) {
        if (medido) {
            setim(u"IVD_TOTAL"_s, r2(qp()));
            setim(u"IVD_LIQUIDO"_s, r2(ci(u"IVD_TOTAL"_s) - ci(u"IVD_DESCONTO"_s)));
        } else {
            setim(u"IVD_TOTAL"_s, r2(qp()));
            setim(u"IVD_LIQUIDO"_s, r2(qp()));
            const QString modo = perfilLogado(u"loj_perfil108"_s);
            if (v(u"VEN_TIPO"_s).toString() != QLatin1String("I")) {
                setim(u"IVD_DESCONTO"_s, Currency());
                nPrecoVenda = Currency();
            } else if (troca) {
                setim(u"IVD_DESCONTO"_s, percentual());
                nPrecoVenda = r2(ci(u"IVD_PRECO"_s) - ci(u"IVD_DESCONTO"_s));
            } else if (promocao) {
                const int t = tabelaPorParametro(u"loj_perfil115"_s);
                const Currency qtde = ci(u"IVD_QTDE"_s);
                if (modo == QLatin1String("O")) {
                    if (!devolucaoOuTroca(op)) {
                        setim(u"IVD_DESCONTO"_s, Currency());
                        Currency p = arredondaPreco(ce("PRO_PRECOP", t));
                        const Currency digitado = ci(u"IVD_PRECO"_s);
                        if (m_dma->sessao().hasRight(20) || digitado > p)
                            p = digitado;
                        setim(u"IVD_TOTAL"_s, r2(qtde * p));
                        setim(u"IVD_LIQUIDO"_s, ci(u"IVD_TOTAL"_s));
                        setim(u"IVD_PROMOCIONAL"_s, ci(u"IVD_TOTAL"_s));
                        setim(u"IVD_PRCVENDADIA"_s, ce("PRO_PRECOP", t));
                        const Currency vr = r2(qtde * (ce("PRO_PRECO", t) - ce("PRO_PRECOP", t)));
                        setim(u"IVD_VRDESC_AVISTA"_s, vr);
                        setim(u"IVD_VRDESC_PROM"_s, vr);
                    }
                } else {
                    setim(u"IVD_DESCONTO"_s, modo == QLatin1String("D") ? r2(qtde * ce("PRO_DESCONTO", t)) : Currency());
                    setim(u"IVD_TOTAL"_s, r2(qp()));
                    setim(u"IVD_LIQUIDO"_s, r2(ci(u"IVD_TOTAL"_s) - ci(u"IVD_DESCONTO"_s)));
                    setim(u"IVD_PROMOCIONAL"_s, ci(u"IVD_LIQUIDO"_s));
                    setim(u"IVD_VRDESC_AVISTA"_s, r2(qtde * ce("PRO_DESCONTO", 1)));
                    setim(u"IVD_VRDESC_PROM"_s, r2(qtde * ce("PRO_DESCONTO", t)));
                }
            } else if (item(u"PRO_PRECOESCALONADO"_s).toString() == QLatin1String("S")) {
                // A later matching band wins.
                const Currency qtde = ci(u"IVD_QTDE"_s);
                for (int i = 1; i <= 12; ++i) {
                    if (ce("EST_QTDINI", i) <= qtde && qtde <= ce("EST_QTDFIN", i))
                        setim(u"IVD_PRECO"_s, r2(ce("PRO_PRECO", i)));
                }
            } else {
                setim(u"IVD_DESCONTO"_s, percentual());
                nPrecoVenda = r2(ci(u"IVD_PRECO"_s) - ci(u"IVD_DESCONTO"_s));
            }
        }
    } else if (aberto) {
        nPrecoVenda = Currency();
        setim(u"IVD_DESCONTO"_s, Currency());
    }
    if (ci(u"IVD_DESCONTO"_s) > Currency() && !troca) {
        if (perfil(61) == QLatin1String("1")) {
            const Currency total = ci(u"IVD_TOTAL"_s);
            setim(u"IVD_PERCDESCONTO"_s,
                  total.isZero() ? Currency() : r2(ci(u"IVD_DESCONTO"_s) / total * Currency(100)));
        } else if (promocao) {
            setim(u"IVD_DESCONTO"_s, r2(ci(u"IVD_QTDE"_s) * ce("PRO_DESCONTO", tabelaPorParametro(u"loj_perfil115"_s))));
        } else {
            setim(u"IVD_DESCONTO"_s, percentual());
        }
        setim(u"IVD_LIQUIDO"_s, r2(ci(u"IVD_TOTAL"_s) - ci(u"IVD_DESCONTO"_s)));
        if (perfil(61) != QLatin1String("1") && promocao)
            setim(u"IVD_PROMOCIONAL"_s, ci(u"IVD_LIQUIDO"_s));
        return;
    }
    if (!medido)
        setim(u"IVD_LIQUIDO"_s, r2(qp()));
}

void Tdmv::validaPreco(const QVariant& x)
{
    const Currency preco = moeda(x);
    const QString p61 = perfil(61);
    if (preco <= Currency() || !cdsEsto().active()) {
        if (p61 == QLatin1String("1"))
            setim(u"IVD_DESCONTO"_s, Currency());
        else if (p61 == QLatin1String("2"))
            setim(u"IVD_PERCDESCONTO"_s, Currency());
        setim(u"IVD_LIQUIDO"_s, Currency());
        setim(u"IVD_TOTAL"_s, Currency());
        return;
    }
    const bool naLoja = estoqueNaLoja();
    if (naLoja && item(u"IVD_OPERACAO"_s).toString() == QLatin1String("V")) {
        const QString tipo = v(u"VEN_TIPO"_s).toString();
        if (tipo == QLatin1String("I")) {
            const QString p28 = perfilLogado(u"loj_perfil28"_s), p108 = perfilLogado(u"loj_perfil108"_s);
            const bool modoPromocao =
                p28 != QLatin1String("2")
                && (p108 == QLatin1String("S") || p108 == QLatin1String("O") || p108 == QLatin1String("D"));
            const bool aplica = modoPromocao && promocaoVigente();
            auto promocional = [&](int t) {
                if (p108 == QLatin1String("S"))
                    return ce("PRO_PRECO", t) - ce("PRO_DESCONTO", t);
                return ce("PRO_PRECOP", t);
            };
            const QString p114 = perfilLogado(u"loj_perfil114"_s);
            std::optional<Currency> referencia;
            if (p114 == QLatin1String("1") || p114 == QLatin1String("4")) {
                const int t = tabelaPreco(v(u"CLI_PRECO"_s).toString(), u"tabela do cliente"_s);
                if (!aplica)
                    referencia = ce("PRO_PRECO", t);
                else if (p108 == QLatin1String("O") && ce("PRO_PRECOP", t).isZero())
                    referencia = ce("PRO_PRECO", t);
                else
                    referencia = promocional(t);
            } else if (p114 == QLatin1String("2")) {
                const int t = tabelaPreco(perfilLogado(u"loj_perfil5"_s), u"parâmetro 5 da loja"_s);
                referencia = aplica ? promocional(t) : ce("PRO_PRECO", t);
            } else if (p114 == QLatin1String("3")) {
                const int t = tabelaPreco(v(u"VEN_PRECO"_s).toString(), u"tabela do DAV"_s);
                referencia = aplica ? promocional(t) : modoPromocao ? ce("PRO_PRECO", t) : Currency();
            }
            if (referencia)
                bPrecoAceito = preco >= *referencia;
        } else if (tipo == QLatin1String("E")) {
            bPrecoAceito = true;
        }
    }
    if (naLoja && ce("PRO_DESCONTO", 1) > Currency() && preco > nPrecoVenda) {
        cdsItve().fieldByName(u"IVD_DESCONTO"_s).setReadOnly(false);
        setim(u"IVD_DESCONTO"_s, Currency());
    }
    if (item(u"PRO_PRECOESCALONADO"_s).toString() == QLatin1String("S")) {
        setim(u"IVD_TOTAL"_s, ci(u"IVD_QTDE"_s) * preco);
        setim(u"IVD_LIQUIDO"_s, ci(u"IVD_QTDE"_s) * preco);
        return;
    }
    RecalcularItemVenda();
}

void Tdmv::validaDescontoItem(const QVariant& x)
{
    const Currency desconto = moeda(x);
    if (desconto < Currency() || ci(u"IVD_QTDE"_s) * ci(u"IVD_PRECO"_s) <= Currency() || perfil(61) != QLatin1String("1"))
        return;
    const Currency total = ci(u"IVD_TOTAL"_s);
    if (desconto.isZero()) {
        setim(u"IVD_PERCDESCONTO"_s, Currency());
        setim(u"IVD_LIQUIDO"_s, total);
        if (perfilLogado(u"loj_perfil108"_s) == QLatin1String("D"))
            setim(u"IVD_PROMOCIONAL"_s, Currency());
        return;
    }
    setim(u"IVD_LIQUIDO"_s, arredonda248(total - desconto));
    setim(u"IVD_PERCDESCONTO"_s, total.isZero() ? Currency() : desconto / total * Currency(100));
}

void Tdmv::validaPercDescontoItem(const QVariant& x)
{
    const Currency perc = moeda(x);
    if (perc < Currency() || perfil(61) != QLatin1String("2"))
        return;
    const Currency total = ci(u"IVD_TOTAL"_s);
    if (perc > Currency() && !item(u"IVD_OPERACAO"_s).toString().startsWith(QLatin1Char('T'))) {
        setim(u"IVD_DESCONTO"_s, total * perc / Currency(100));
        setim(u"IVD_LIQUIDO"_s, arredonda248(total - ci(u"IVD_DESCONTO"_s)));
        return;
    }
    setim(u"IVD_DESCONTO"_s, Currency());
    setim(u"IVD_LIQUIDO"_s, total);
    if (perfilLogado(u"loj_perfil108"_s) == QLatin1String("D"))
        setim(u"IVD_PROMOCIONAL"_s, Currency());
}

// --- product entry ------------------------------------------------------------------------------------

Dataset& Tdmv::cdsLote()
{
    if (!m_cdsLote) {
        m_cdsLote = std::make_unique<Dataset>(u"cdsLote"_s);
        m_dspLote = std::make_unique<SqlProvider>(
            conexao(), u"qrLote"_s,
            u"SELECT LOT_NUMERO, LOT_DATAVAL, LOT_DATAFAB, LOT_QTDE, LOT_ESTOQUE, LOJ_CODIGO, "
            u"DATEDIFF(DAY FROM CURRENT_DATE TO LOT_DATAVAL) AS DIASVCT FROM LOTESPRO "
            u"WHERE PRO_CODIGO = :PRO_CODIGO AND LOT_ESTOQUE > 0 ORDER BY LOT_DATAVAL"_s);
        m_cdsLote->setProvider(m_dspLote.get());
    }
    return *m_cdsLote;
}

void Tdmv::validaProduto(Field& f, const QVariant& x)
{
    const QString codigo = x.toString().trimmed();
    if (codigo.isEmpty())
        return;
    Dataset& itve = f.dataset();
    const QString tipoVenda = v(u"VEN_TIPO"_s).toString();
    if (perfilLogado(u"loj_itensrepetidosvenda"_s) == QLatin1String("N") && tipoVenda != QLatin1String("C"))
        duplicateInDetail(itve, u"PRODUTO já existente neste DAV"_s)(f, x);
    const auto produto = umaLinha(u"SELECT P.*, G.GRU_DESCONTO FROM PRODUTOS P "
                                  u"LEFT JOIN GRUPOSPRO G ON G.GRU_CODIGO = P.GRU_CODIGO WHERE P.PRO_CODIGO = :PRO_CODIGO"_s,
                                  {{u"PRO_CODIGO"_s, codigo}});
    if (!produto)
        throw ValidationError(u"PRODUTO não cadastrado"_s);
    const QVariantMap& pro = *produto;
    if (pro.value(u"PRO_SITUACAO"_s).toString() == QLatin1String("I"))
        throw ValidationError(u"PRODUTO Inativo"_s);
    Dataset& esto = cdsEsto();
    esto.close();
    esto.setParam(u"PRO_CODIGO"_s, codigo);
    esto.open();
    const int loja = v(u"LOJ_CODIGO"_s).toInt();
    if (!esto.locate(u"LOJ_CODIGO"_s, {loja}))
        throw ValidationError(u"PRODUTO sem Loja Cadastrada. Para resolver vá até ADM,Parâmetros de Produtos,Gerações "
                              u"e gere o estoque da loja: "_s
                              + QString::number(loja));
    nPercDesc7 = Currency();
    auto copia = [&](const char* destino, const char* origem) {
        seti(QLatin1String(destino), pro.value(QLatin1String(origem)));
    };
    for (const char* c : {"PRO_KIT", "PRO_DESCRICAO", "PRO_UNIDMEDIDA", "PRO_LARGURA", "PRO_ALTURA", "PRO_METRAGEM",
                          "PRO_COMPRIMENTO", "PRO_AGUARDAFABRICA", "CLT_CODIGO", "PRO_UNIDBAIXA"})
        copia(c, c);
    seti(u"PRK_CODIGO"_s, codigo);
    copia("IVD_PRCCUSTOFISCAL", "PRO_CUSTOFISCAL");
    copia("IVD_PRCCOMPRALIQUIDO", "PRO_PRCCOMPRALIQUIDO");

    auto r2 = [](Currency c) { return ArredondaValor(2, c); };
    const QString p128 = perfilLogado(u"loj_perfil128"_s);
    int fiscal = 1;
    if (p128 == QLatin1String("1"))
        fiscal = tabelaPreco(SomenteNumeros(v(u"CLI_PRECO"_s).toString()), u"tabela do cliente"_s);
    else if (p128 == QLatin1String("2"))
        fiscal = tabelaPreco(SomenteNumeros(perfilLogado(u"loj_perfil129"_s)), u"parâmetro 129 da loja"_s);
    setim(u"IVD_PRCFISCAL"_s, r2(ce("PRO_PRECO", fiscal)));
    copia("IVD_PRCCOMPRA", "PRO_PRCCOMPRA");
    copia("IVD_PRCCUSTO", "PRO_PRCCUSTO");
    Field& montagem = itve.fieldByName(u"IVD_MONTAGEM"_s);
    montagem.setReadOnly(false);
    montagem.setValue(pro.value(u"PRO_MONTAGEM"_s));
    montagem.setReadOnly(pro.value(u"PRO_MONTAGEM"_s).toString() == QLatin1String("N"));
    for (const char* c : {"PRO_TIPO", "PRO_ESTOQUE", "GRU_CODIGO", "GRU_DESCONTO", "PRO_SITUACAO", "PRO_UNIDADE",
                          "PRO_ETIQ", "PRO_COR", "PRO_GRADE", "PRO_PESO", "PRO_ROTATIVIDADE", "PRO_NS", "PRO_BALANCA",
                          "PRO_TAM", "PRO_EMBALAGEM", "PRO_FRACIONADO", "PRO_PRECOESCALONADO", "PRO_REF",
                          "PRO_GARANTIAESTENDIDA", "PRO_PRECOFARMAPOPULAR", "PRO_FARMAPOPULAR", "PRO_PRAZOGARANTIA"})
        copia(c, c);
    seti(u"IVD_SIT_TRIB"_s, esto.fieldByName(u"PRO_IMPOSTO"_s).value());
    setim(u"IVD_DESCONTO"_s, Currency());
    const Currency unidFarma = moeda(pro.value(u"PRO_UNIDFARMAPOPULAR"_s));
    setim(u"IVD_QTDEAPRESENTADA"_s, unidFarma > Currency() ? unidFarma : Currency());
    setim(u"IVD_QTDEDIARIA"_s, unidFarma > Currency() ? Currency(1) : Currency());
    setim(u"IVD_PRCTABELA"_s, ce("PRO_PRECO", 1));
    setim(u"IVD_VRDESC_AVISTA"_s, Currency());
    setim(u"IVD_VRDESC_PROM"_s, Currency());
    const QString emite = esto.fieldByName(u"PRO_EMITEFISCO"_s).asString();
    if (emite == QLatin1String("S"))
        seti(u"IVD_TIPO"_s, u"F"_s);
    else if (emite == QLatin1String("N"))
        seti(u"IVD_TIPO"_s, u"A"_s);
    if (pro.value(u"PRO_TIPO"_s).toString() == QLatin1String("S"))
        seti(u"IVD_OPERACAO"_s, u"S"_s);
    else if (item(u"IVD_OPERACAO"_s).toString().isEmpty())
        seti(u"IVD_OPERACAO"_s, u"V"_s);
    const QString op = item(u"IVD_OPERACAO"_s).toString();
    const bool dt = devolucaoOuTroca(op);

    if (!lista(u"cdsLoja"_s).lookup(u"LOJ_CODIGO"_s, {loja}, u"LOJ_CODIGO"_s).isNull())
        precosDaEntrada(pro, dt);

    if (pro.value(u"PRO_NS"_s).toString() != QLatin1String("L")) {
        seti(u"LOT_NUMERO"_s, QVariant());
    } else {
        Dataset& lotes = cdsLote();
        lotes.close();
        lotes.setParam(u"PRO_CODIGO"_s, codigo);
        lotes.open();
        if (!lotes.isEmpty() && abreLotes) {
            abreLotes(lotes);
            if (lotes.hasCurrent() && !lotes.fieldByName(u"LOT_NUMERO"_s).asString().isEmpty())
                seti(u"LOT_NUMERO"_s, lotes.fieldByName(u"LOT_NUMERO"_s).value());
        }
        lotes.close();
    }
    if (ci(u"IVD_QTDE"_s).isZero())
        setim(u"IVD_QTDE"_s, Currency(1));

    const QString p162 = perfilLogado(u"loj_Perfil162"_s);
    if ((p162 == QLatin1String("2") || p162 == QLatin1String("3")) && !dt) {
        const Currency qtde = ci(u"IVD_QTDE"_s), preco = ci(u"IVD_PRECO"_s);
        if (ci(u"IVD_PERCDESCONTO"_s) <= Currency() && ci(u"IVD_DESCONTO"_s) > Currency()) {
            // A unit discount above the unit price is dropped: the net never goes negative.
            if (ci(u"IVD_DESCONTO"_s) > preco)
                setim(u"IVD_DESCONTO"_s, Currency());
            setim(u"IVD_LIQUIDO"_s, arredondaPreco(qtde * preco - qtde * ci(u"IVD_DESCONTO"_s)));
        } else if (ci(u"IVD_PERCDESCONTO"_s) > Currency()) {
            setim(u"IVD_DESCONTO"_s, ci(u"IVD_PERCDESCONTO"_s) * qtde * preco / Currency(100));
            setim(u"IVD_LIQUIDO"_s, arredondaPreco(qtde * preco - ci(u"IVD_DESCONTO"_s)));
        }
    }
}

// Step 13 of product entry: unit, cash, fiscal and reference prices, promotion, table discounts
// and the customer's surcharge, for a DAV whose store is in the store list.
void Tdmv::precosDaEntrada(const QVariantMap& pro, bool devolucao)
{
    auto r = [this](Currency c) { return arredondaPreco(c); };
    auto r2 = [](Currency c) { return ArredondaValor(2, c); };
    const QVariant v296 = valorPerfil(296);
    const int avista = moeda(v296) > Currency() ? tabelaPreco(QString::number(moeda(v296).toDouble(), 'f', 0),
                                                              u"parâmetro 296 da loja"_s)
                                                : 0;
    setim(u"IVD_PRCAVISTA"_s, avista > 0 ? r(ce("PRO_PRECO", avista) - ce("PRO_DESCONTO", avista))
                                         : r(ce("PRO_PRECO", 1) - ce("PRO_DESCONTO", 1)));
    const QString tipo = v(u"VEN_TIPO"_s).toString();
    const QString p108 = perfilLogado(u"loj_perfil108"_s), p28 = perfilLogado(u"loj_perfil28"_s);
    if (tipo != QLatin1String("L")) {
        const int n = tabelaPorParametro(u"loj_perfil114"_s);
        if (!devolucao) {
            setim(u"IVD_PRECO"_s, r(ce("PRO_PRECO", n)));
            ajusteBalanca();
        } else {
            if (ci(u"IVD_PRECO"_s).isZero())
                setim(u"IVD_PRECO"_s, r(ce("PRO_PRECO", n)));
            if (ci(u"IVD_PRECO"_s) > Currency()) {
                setim(u"IVD_TOTAL"_s, r(ci(u"IVD_QTDE"_s) * ci(u"IVD_PRECO"_s)));
                setim(u"IVD_LIQUIDO"_s, ci(u"IVD_TOTAL"_s));
            }
        }
        const int t = avista > 0 ? avista : n;
        setim(u"IVD_PRCAVISTA"_s, r(ce("PRO_PRECO", t) - ce("PRO_DESCONTO", t)));
        if (p108 == QLatin1String("N") && p28 == QLatin1String("1")) {
            if (!devolucao)
                setim(u"IVD_DESCONTO"_s, ce("PRO_DESCONTO", n));
            setim(u"IVD_PRCVENDADIA"_s, r(ce("PRO_PRECO", n) - ce("PRO_DESCONTO", n)));
        } else {
            setim(u"IVD_PRCVENDADIA"_s, r(ce("PRO_PRECO", n)));
        }
    } else {
        const QString base = perfil(146).isEmpty() ? u"31"_s : perfil(146);
        const char* coluna = base == QLatin1String("31")   ? "PRO_PRCCOMPRA"
                             : base == QLatin1String("32") ? "PRO_PRCCOMPRAFISCAL"
                             : base == QLatin1String("33") ? "PRO_CUSTOFISCAL"
                             : base == QLatin1String("34") ? "PRO_PRCCUSTO"
                                                           : nullptr;
        if (coluna) {
            const Currency valor = moeda(pro.value(QLatin1String(coluna)));
            const bool custo = base == QLatin1String("34");
            setim(u"IVD_PRCAVISTA"_s, custo ? r(valor) : valor);
            setim(u"IVD_PRCVENDADIA"_s, custo ? r(valor) : valor);
            setim(u"IVD_PRECO"_s, r(valor));
        } else {
            bool ok = false;
            const int i = base.toInt(&ok);
            if (ok && i >= 1 && i <= 12) {
                setim(u"IVD_PRCAVISTA"_s, r(ce("PRO_PRECO", i)));
                setim(u"IVD_PRCVENDADIA"_s, r(ce("PRO_PRECO", i)));
                setim(u"IVD_PRECO"_s, r(ce("PRO_PRECO", i)));
            }
        }
    }
    if (p28 != QLatin1String("2") && tipo != QLatin1String("L")
        && (p108 == QLatin1String("S") || p108 == QLatin1String("D") || p108 == QLatin1String("O"))
        && promocaoVigente()) {
        const int n = tabelaPorParametro(u"loj_perfil115"_s);
        seti(u"IVD_DTINIPROMOCAO"_s, cdsEsto().fieldByName(u"EST_DTINIPROMOCAO"_s).value());
        seti(u"IVD_DTFINPROMOCAO"_s, cdsEsto().fieldByName(u"EST_DTFINPROMOCAO"_s).value());
        seti(u"IVD_DTPROMOCAO"_s, hoje());
        if (!devolucao) {
            if (p108 == QLatin1String("O"))
                setim(u"IVD_PRECO"_s, r(ce("PRO_PRECOP", n).isZero() ? ce("PRO_PRECO", n) : ce("PRO_PRECOP", n)));
            else if (p108 == QLatin1String("D"))
                setim(u"IVD_PRECO"_s, r(ce("PRO_PRECO", n)));
            else
                setim(u"IVD_PRECO"_s, r(ce("PRO_PRECO", n)) - ce("PRO_DESCONTO", n));
            if (p108 == QLatin1String("D")) {
                setim(u"IVD_DESCONTO"_s, ce("PRO_DESCONTO", n));
                nDescontoUnitPromocao = ci(u"IVD_DESCONTO"_s);
            } else if (p108 == QLatin1String("S")) {
                setim(u"IVD_DESCONTO"_s, Currency());
            }
            setim(u"IVD_TOTAL"_s, r(ci(u"IVD_QTDE"_s) * ci(u"IVD_PRECO"_s)));
            setim(u"IVD_LIQUIDO"_s, p108 == QLatin1String("O") ? ci(u"IVD_TOTAL"_s)
                                                               : r(ci(u"IVD_TOTAL"_s) - ci(u"IVD_DESCONTO"_s)));
            setim(u"IVD_PROMOCIONAL"_s, ci(u"IVD_LIQUIDO"_s));
            ajusteBalanca();
        }
        setim(u"IVD_VRDESC_AVISTA"_s, Currency());
        setim(u"IVD_PRCVENDADIA"_s, p108 == QLatin1String("O") ? ce("PRO_PRECOP", n)
                                                                : ce("PRO_PRECO", n) - ce("PRO_DESCONTO", n));
    }
    const QString cliPreco = v(u"CLI_PRECO"_s).toString().trimmed();
    const Currency gruDesconto = moeda(pro.value(u"GRU_DESCONTO"_s));
    if (!(p108 == QLatin1String("S") && p28 == QLatin1String("2"))) {
        if (p108 == QLatin1String("N") && p28 == QLatin1String("7")) {
            Currency perc = ce("PRO_DESCONTO", 1);
            bool arredondaDia = true;
            if (cliPreco == QLatin1String("2")) {
                perc = ce("PRO_DESCONTO", 2) <= Currency() ? gruDesconto : ce("PRO_DESCONTO", 2);
                arredondaDia = ce("PRO_DESCONTO", 2) > Currency();
            }
            const Currency p = r(ci(u"IVD_PRECO"_s) * perc / Currency(100));
            if (!devolucao)
                setim(u"IVD_PERCDESCONTO"_s, perc);
            const Currency dia = ci(u"IVD_PRCVENDADIA"_s) - p;
            setim(u"IVD_PRCVENDADIA"_s, arredondaDia ? r(dia) : dia);
        }
    } else if (!devolucao && gruDesconto > Currency() && cliPreco == QLatin1String("2")) {
        const Currency d = ce("PRO_DESCONTO", 2) > Currency() ? ce("PRO_DESCONTO", 2) : gruDesconto;
        const Currency p = ci(u"IVD_PRECO"_s) * d / Currency(100);
        setim(u"IVD_PERCDESCONTO"_s, d);
        setim(u"IVD_PRCVENDADIA"_s, ci(u"IVD_PRCVENDADIA"_s) - p);
    }
    const Currency acrescimo = c(u"CLI_PERCACRESC"_s);
    if (acrescimo > Currency() && !devolucao)
        setim(u"IVD_PRECO"_s, r2(ci(u"IVD_PRECO"_s) + ci(u"IVD_PRECO"_s) * acrescimo / Currency(100)));
}

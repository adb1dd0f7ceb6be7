#include "registers/markupsdao.h"

#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/dma.h"
#include "data/operations/operationrunner.h"
#include "registers/dmpr.h"

#include <QStringList>

namespace {

QString nomeParametro(char tabela, int i) { return QStringLiteral("%1%2").arg(QLatin1Char(tabela)).arg(i); }

bool executa(const TMarkups& m, MetodoMarkup metodo, OperationEnvironment& env, MarkupsWriter& writer)
{
    env.MensagemErroBD.clear();
    const ResultadoMarkup r = calculaMarkup(m, metodo);
    if (!r.ok) {
        env.MensagemErroBD = r.erro;
        return false;
    }
    Transaction* tx = env.callerTransaction ? env.callerTransaction() : nullptr;
    if (!tx) {
        env.MensagemErroBD = QStringLiteral("Não há transação aberta para gravar os preços.");
        return false;
    }
    try {
        writer.grava(*tx, m, r);
    } catch (const DbError& e) {
        env.MensagemErroBD = e.message();
        return false;
    } catch (const std::exception& e) {  // a value too large for the columns
        env.MensagemErroBD = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

MarkupsWriter& escritorDaAplicacao()
{
    return dmpr().escritorMarkups;
}

void respostaDaAplicacao(bool resposta)
{
    if (Tdma::exists())
        dma().lResposta = resposta;
}

}  // namespace

MarkupsWriter::MarkupsWriter() = default;
MarkupsWriter::~MarkupsWriter() = default;

QString MarkupsWriter::texto(const ResultadoMarkup& r)
{
    QStringList cabecalho{QStringLiteral("p_pro varchar(14) = :pro_codigo")};
    if (r.escopo == EscopoPreco::Loja && !r.estoque.empty())
        cabecalho << QStringLiteral("p_loj integer = :loj_codigo");
    QStringList produtos;
    for (int i = 0; i < int(r.produtos.size()); ++i) {
        const QString p = nomeParametro('v', i);
        cabecalho << QStringLiteral("%1 numeric(18,4) = :%1").arg(p);
        produtos << QStringLiteral("%1 = :%2").arg(QLatin1String(r.produtos[i].coluna), p);
    }
    // Every right-hand side reads the row as it was: this is the purchase price before the update.
    if (r.guardaCompraAnterior)
        produtos << QStringLiteral("PRO_PRCCOMPRAANT = PRO_PRCCOMPRA");
    QStringList estoque;
    for (int i = 0; i < int(r.estoque.size()); ++i) {
        const QString p = nomeParametro('e', i);
        cabecalho << QStringLiteral("%1 numeric(18,4) = :%1").arg(p);
        estoque << (r.cast ? QStringLiteral("%1 = cast(:%2 as numeric(15,2))")
                           : QStringLiteral("%1 = :%2"))
                       .arg(QLatin1String(r.estoque[i].coluna), p);
    }
    if (!r.bloco)  // one plain update of the product
        return QStringLiteral("update PRODUTOS set %1 where PRO_CODIGO = :pro_codigo")
            .arg(produtos.join(QStringLiteral(", ")));
    QString corpo;
    if (!produtos.isEmpty())
        corpo += QStringLiteral("  update PRODUTOS set %1 where PRO_CODIGO = :p_pro;\n")
                     .arg(produtos.join(QStringLiteral(", ")));
    if (!estoque.isEmpty()) {
        QString onde = QStringLiteral("PRO_CODIGO = :p_pro");
        if (r.escopo == EscopoPreco::Loja)
            onde += QStringLiteral(" and LOJ_CODIGO = :p_loj");
        else if (r.escopo == EscopoPreco::Parametro328)
            onde += QStringLiteral(" and LOJ_CODIGO in (select c.LOJ_CODIGO from CONFIG_PERFIL_LOJAS c"
                                   " where c.PFL_CODIGO = 328 and c.CPL_PERFIL = 'S')");
        corpo += QStringLiteral("  update ESTOQUE set %1 where %2;\n").arg(estoque.join(QStringLiteral(", ")), onde);
    }
    return QStringLiteral("execute block (%1)\nas\nbegin\n%2end").arg(cabecalho.join(QStringLiteral(", ")), corpo);
}

void MarkupsWriter::grava(Transaction& tx, const TMarkups& m, const ResultadoMarkup& r)
{
    // Statements are prepared on the transaction's attachment: another transaction prepares anew.
    if (m_tx != tx.serial()) {
        m_blocos.clear();
        m_tx = tx.serial();
    }
    std::shared_ptr<Statement>& st = m_blocos[r.forma];
    if (!st)
        st = std::make_shared<Statement>(tx, texto(r));
    st->bind("pro_codigo", m.ProCodigo);
    if (st->hasParam("loj_codigo"))
        st->bind("loj_codigo", m.LojCodigo);
    for (int i = 0; i < int(r.produtos.size()); ++i)
        st->bind(nomeParametro('v', i), r.produtos[i].valor.rounded(r.produtos[i].decimais));
    for (int i = 0; i < int(r.estoque.size()); ++i)
        st->bind(nomeParametro('e', i), r.estoque[i].valor.rounded(r.estoque[i].decimais));
    st->execute();
}

bool TMarkupsDAO::Executar(const TMarkups& Markups, OperationEnvironment& env, MarkupsWriter& writer)
{
    return executa(Markups, MetodoMarkup::Markup, env, writer);
}

bool TMarkupsDAO::ExecutarDivisorMultiplicador(const TMarkups& Markups, OperationEnvironment& env,
                                               MarkupsWriter& writer)
{
    return executa(Markups, MetodoMarkup::DivisorMultiplicador, env, writer);
}

bool TMarkupsDAO::Executar(const TMarkups& Markups)
{
    return Executar(Markups, operationEnvironment(), escritorDaAplicacao());
}

bool TMarkupsDAO::ExecutarDivisorMultiplicador(const TMarkups& Markups)
{
    return ExecutarDivisorMultiplicador(Markups, operationEnvironment(), escritorDaAplicacao());
}

bool ExecutarMarkup(int LojCodigo, int CreCodigo, const QString& Modelo, const QString& ProCodigo,
                    const QString& TipoEntrada, Currency PrcCompraUnitFiscal, Currency PrcCompraUnitPedido,
                    Currency PercIpiCompra, Currency PercFreteFiscal, Currency PercFreteAvulso, Currency PercIcmsSt,
                    Currency PercDifIcms, Currency PercSuperSimples, Currency PercDespesasAdm, Currency PercIcmsAnt,
                    Currency PercPautaFiscal, Currency PercIcmsCompra, Currency PercPis, Currency PercCofins,
                    Currency PercIpiCredor, Currency PercFreteFiscalCredor, Currency PercFreteAvulsoCredor,
                    Currency PercIcmsAntCredor, Currency PercLucroCredor, Currency PercDifIcmsCredor,
                    Currency PercBonificacaoCredor, Currency PercEntrega, Currency PercDevolucao,
                    Currency PercComissao, Currency PercPremiacao, Currency PercPropaganda,
                    Currency PercOutrosCustos, Currency PercJuros, Currency PercInadimplencia,
                    Currency PercImpostos, Currency PercOutrasDespesasCompra, Currency PercIRPJ, Currency PercCSLL,
                    Currency ValorTotal, Currency PercPreco1, Currency PercPreco2, Currency PercPreco3,
                    Currency PercPreco4, Currency PercPreco5, Currency PercPreco6, Currency PercPreco7,
                    Currency PercPreco8, Currency PercPreco9, Currency PercPreco10, Currency PercPreco11,
                    Currency PercPreco12, Currency ValorMarkup)
{
    TMarkups m;
    m.LojCodigo = LojCodigo;
    m.CreCodigo = CreCodigo;
    m.Modelo = Modelo;
    m.ProCodigo = ProCodigo;
    m.TipoEntrada = TipoEntrada;
    m.PrcCompraUnitFiscal = PrcCompraUnitFiscal;
    m.PrcCompraUnitPedido = PrcCompraUnitPedido;
    m.PercIpiCompra = PercIpiCompra;
    m.PercFreteFiscal = PercFreteFiscal;
    m.PercFreteAvulso = PercFreteAvulso;
    m.PercIcmsSt = PercIcmsSt;
    m.PercDifIcms = PercDifIcms;
    m.PercSuperSimples = PercSuperSimples;
    m.PercDespesasAdm = PercDespesasAdm;
    m.PercIcmsAnt = PercIcmsAnt;
    m.PercPautaFiscal = PercPautaFiscal;
    m.PercIcmsCompra = PercIcmsCompra;
    m.PercPis = PercPis;
    m.PercCofins = PercCofins;
    m.PercIpiCredor = PercIpiCredor;
    m.PercFreteFiscalCredor = PercFreteFiscalCredor;
    m.PercFreteAvulsoCredor = PercFreteAvulsoCredor;
    m.PercIcmsAntCredor = PercIcmsAntCredor;
    m.PercLucroCredor = PercLucroCredor;
    m.PercDifIcmsCredor = PercDifIcmsCredor;
    m.PercBonificacaoCredor = PercBonificacaoCredor;
    m.PercEntrega = PercEntrega;
    m.PercDevolucao = PercDevolucao;
    m.PercComissao = PercComissao;
    m.PercPremiacao = PercPremiacao;
    m.PercPropaganda = PercPropaganda;
    m.PercOutrosCustos = PercOutrosCustos;
    m.PercJuros = PercJuros;
    m.PercInadimplencia = PercInadimplencia;
    m.PercImpostos = PercImpostos;
    m.PercOutrasDespesasCompra = PercOutrasDespesasCompra;
    m.PercIRPJ = PercIRPJ;
    m.PercCSLL = PercCSLL;
    m.ValorTotal = ValorTotal;
    const Currency precos[12] = {PercPreco1, PercPreco2, PercPreco3, PercPreco4,  PercPreco5,  PercPreco6,
                                 PercPreco7, PercPreco8, PercPreco9, PercPreco10, PercPreco11, PercPreco12};
    std::copy(std::begin(precos), std::end(precos), m.PercPreco);
    m.ValorMarkup = ValorMarkup;
    const bool ok = TMarkupsDAO::Executar(m);
    respostaDaAplicacao(ok);
    return ok;
}

bool ExecutarMarkupDivisorMultiplicador(
    const QString& Modelo, int LojCodigo, const QString& ProCodigo, Currency PrcCompraUnitFiscal,
    Currency PrcCompraUnitPedido, Currency PrcCompraUnitFiscalLiquido, Currency PercDescontoCompra,
    Currency PercOutrasDespesasCompra, Currency PercSeguroCompra, Currency PercFreteFiscal, Currency PercFreteAvulso,
    Currency PercIpiCompra, Currency PercIcmsCompra, Currency PercDifIcms, Currency PercPisCofinsCompra,
    Currency PercIPIVenda, Currency PercIcmsVenda, Currency PercPisCofinsVenda, Currency PercEntregaVenda,
    Currency PercMontagemVenda, Currency PercComissaoVenda, Currency PercSeguroAdm, Currency PercCustoFinanceiro,
    Currency PercDespesasAdm, Currency PercDespesasVar, Currency PercIRPJ, Currency PercCSLL,
    Currency PercSuperSimples, Currency PercDesoneracaoFolha, Currency PercIcmsStCompra, Currency PercPreco1,
    Currency PercPreco2, Currency PercPreco3, Currency PercPreco4, Currency PercPreco5, Currency PercPreco6,
    Currency PercPreco7, Currency PercPreco8, Currency PercPreco9, Currency PercPreco10, Currency PercPreco11,
    Currency PercPreco12, Currency PercPautaFiscal, Currency PercIcmsStCompraII,
    Currency PercIcmsStCompraExtraApuracao, const QString& AtualizaPrecoVenda)
{
    TMarkups m;
    m.Modelo = Modelo;
    m.LojCodigo = LojCodigo;
    m.ProCodigo = ProCodigo;
    m.PrcCompraUnitFiscal = PrcCompraUnitFiscal;
    m.PrcCompraUnitPedido = PrcCompraUnitPedido;
    m.PrcCompraUnitFiscalLiquido = PrcCompraUnitFiscalLiquido;
    m.PercDescontoCompra = PercDescontoCompra;
    m.PercOutrasDespesasCompra = PercOutrasDespesasCompra;
    m.PercSeguroCompra = PercSeguroCompra;
    m.PercFreteFiscal = PercFreteFiscal;
    m.PercFreteAvulso = PercFreteAvulso;
    m.PercIpiCompra = PercIpiCompra;
    m.PercIcmsCompra = PercIcmsCompra;
    m.PercDifIcms = PercDifIcms;
    m.PercPisCofinsCompra = PercPisCofinsCompra;
    m.PercIPIVenda = PercIPIVenda;
    m.PercIcmsVenda = PercIcmsVenda;
    m.PercPisCofinsVenda = PercPisCofinsVenda;
    m.PercEntregaVenda = PercEntregaVenda;
    m.PercMontagemVenda = PercMontagemVenda;
    m.PercComissaoVenda = PercComissaoVenda;
    m.PercSeguroAdm = PercSeguroAdm;
    m.PercCustoFinanceiro = PercCustoFinanceiro;
    m.PercDespesasAdm = PercDespesasAdm;
    m.PercDespesasVar = PercDespesasVar;
    m.PercIRPJ = PercIRPJ;
    m.PercCSLL = PercCSLL;
    m.PercSuperSimples = PercSuperSimples;
    m.PercDesoneracaoFolha = PercDesoneracaoFolha;
    m.PercIcmsStCompra = PercIcmsStCompra;
    const Currency precos[12] = {PercPreco1, PercPreco2, PercPreco3, PercPreco4,  PercPreco5,  PercPreco6,
                                 PercPreco7, PercPreco8, PercPreco9, PercPreco10, PercPreco11, PercPreco12};
    std::copy(std::begin(precos), std::end(precos), m.PercPreco);
    m.PercPautaFiscal = PercPautaFiscal;
    m.PercIcmsStCompraII = PercIcmsStCompraII;
    m.PercIcmsStCompraExtraApuracao = PercIcmsStCompraExtraApuracao;
    m.AtualizaPrecoVenda = AtualizaPrecoVenda;
    const bool ok = TMarkupsDAO::ExecutarDivisorMultiplicador(m);
    respostaDaAplicacao(ok);
    return ok;
}

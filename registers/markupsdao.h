// The writer of price formation and the two pricing methods with their entry routines. Both
// methods join the caller's transaction and never begin or end one.
#pragma once

#include "registers/markups.h"

#include <QHash>
#include <QtGlobal>
#include <memory>

class OperationEnvironment;
class Statement;
class Transaction;

// Turns a pricing result into its block: one text per form of a model, prepared once on the
// caller's transaction and reused for every product; every value a bound parameter.
class MarkupsWriter {
public:
    MarkupsWriter();
    ~MarkupsWriter();
    // Writes the result in `tx`, all or nothing. Throws DbError.
    void grava(Transaction& tx, const TMarkups& m, const ResultadoMarkup& r);
    // The statement text of a result's form (the same for every product).
    static QString texto(const ResultadoMarkup& r);

private:
    quint64 m_tx = 0;  // the serial of the transaction the statements were prepared in
    QHash<QString, std::shared_ptr<Statement>> m_blocos;
};

struct TMarkupsDAO {
    // Computes and writes the model of Markups.Modelo in the environment's caller transaction.
    // False with env.MensagemErroBD set when the model refuses, is unknown or the write failed.
    static bool Executar(const TMarkups& Markups, OperationEnvironment& env, MarkupsWriter& writer);
    static bool ExecutarDivisorMultiplicador(const TMarkups& Markups, OperationEnvironment& env,
                                             MarkupsWriter& writer);
    // The same through the application's operation environment and the products module's writer.
    static bool Executar(const TMarkups& Markups);
    static bool ExecutarDivisorMultiplicador(const TMarkups& Markups);
};

// The entry routines: fill a record, run the method, leave the result in Tdma.lResposta.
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
                    Currency PercPreco12, Currency ValorMarkup);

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
    Currency PercIcmsStCompraExtraApuracao, const QString& AtualizaPrecoVenda);

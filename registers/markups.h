// Price formation: the parameter record of a purchase item, the pricing models and what each
// model writes. Pure computation; MarkupsDAO (markupsdao.h) puts a result into the database.
#pragma once

#include "core/currency.h"

#include <QString>
#include <vector>

// The parameter record of both pricing methods. Percentages in percent (12.5 is 12.5 %); some
// models carry amounts per unit in a percentage property.
struct TMarkups {
    int LojCodigo = 0;
    int CreCodigo = 0;
    QString Modelo;
    QString ProCodigo;
    Currency PrcCompraUnitFiscal;
    Currency PrcCompraUnitPedido;
    Currency PrcCompraUnitFiscalLiquido;
    Currency PercIpiCompra;
    Currency PercFreteFiscal;
    Currency PercFreteAvulso;
    Currency PercIcmsSt;
    Currency PercIcmsStII;
    Currency PercDifIcms;
    Currency PercSuperSimples;
    Currency PercDespesasAdm;
    Currency PercIcmsAnt;
    Currency PercPautaFiscal;
    Currency PercIcmsCompra;
    Currency PercPis;
    Currency PercCofins;
    Currency PercPreco[12];  // PercPreco1 .. PercPreco12 (in "ML" and "A" the prices themselves)
    Currency ValorMarkup;
    Currency PercIpiCredor;
    Currency PercFreteFiscalCredor;
    Currency PercFreteAvulsoCredor;
    Currency PercIcmsAntCredor;
    Currency PercLucroCredor;
    Currency PercDifIcmsCredor;
    Currency PercBonificacaoCredor;
    Currency ValorTotal;
    Currency PercDescontoCompra;
    Currency PercOutrasDespesasCompra;
    Currency PercSeguroCompra;
    Currency PercPisCofinsCompra;
    Currency PercIPIVenda;
    Currency PercIcmsVenda;
    Currency PercPisCofinsVenda;
    Currency PercEntregaVenda;
    Currency PercMontagemVenda;
    Currency PercComissaoVenda;
    Currency PercSeguroAdm;
    Currency PercCustoFinanceiro;
    Currency PercDespesasVar;
    Currency PercIRPJ;
    Currency PercCSLL;
    Currency PercDesoneracaoFolha;
    Currency PercEntrega;
    Currency PercDevolucao;
    Currency PercComissao;
    Currency PercPremiacao;
    Currency PercPropaganda;
    Currency PercOutrosCustos;
    QString AtualizaPrecoVenda;
    Currency PercIcmsStCompra;
    Currency PercIcmsStCompraII;
    Currency PercIcmsStCompraExtraApuracao;
    Currency PercJuros;
    Currency PercInadimplencia;
    Currency PercImpostos;
    QString TipoEntrada;
};

// Which ESTOQUE rows of the product receive the prices.
enum class EscopoPreco {
    TodasLojas,    // every store of the product
    Loja,          // the store LojCodigo only
    Parametro328,  // the stores whose parameter 328 is "S"
};

enum class MetodoMarkup { Markup, DivisorMultiplicador };

// One column and the value a model sends to it (rounded to `decimais` places, half away from zero).
struct ValorColuna {
    const char* coluna;
    Currency valor;
    int decimais = 2;
};

// What a model computed. `forma` names the statement the values fit: the model code plus its
// variant ("94F", "98C"); equal forms give equal statement texts.
struct ResultadoMarkup {
    bool ok = false;
    QString erro;                      // the refusal a user reads, when not ok
    QString forma;
    std::vector<ValorColuna> produtos;  // PRODUTOS columns, where PRO_CODIGO is the product
    bool guardaCompraAnterior = false;  // PRO_PRCCOMPRAANT takes the PRO_PRCCOMPRA held before
    std::vector<ValorColuna> estoque;   // ESTOQUE price columns
    EscopoPreco escopo = EscopoPreco::TodasLojas;
    bool cast = false;                  // prices cast to numeric(15,2) in the statement
    bool bloco = true;                  // false: one plain update ("95")

    Currency valor(const char* coluna) const;  // the value sent to a column; zero when absent
    bool escreve(const char* coluna) const;
};

// One pricing model: a row of the model table.
struct ModeloMarkup {
    const char* codigo;
    MetodoMarkup metodo;
    void (*calcula)(const TMarkups& m, ResultadoMarkup& r);
    EscopoPreco escopo;
    bool cast;
};

// The model table, and the row of a code of the given method (nullptr when there is none).
const std::vector<ModeloMarkup>& modelosMarkup();
const ModeloMarkup* modeloMarkup(const QString& codigo, MetodoMarkup metodo);

// Computes the model named by m.Modelo. A code of another method or none, and a zero divisor,
// give ok = false with the message.
ResultadoMarkup calculaMarkup(const TMarkups& m, MetodoMarkup metodo);

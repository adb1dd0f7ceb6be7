// The open title of customer 1 (ZECA) of store 1, cash form, as the till hands it to the settlement.
#pragma once

#include "finance/dmr.h"

inline TituloLiquidacao tituloDoZeca(int numero, const QDate& lancamento, const QDate& vencimento, int valor, int forma = 1)
{
    TituloLiquidacao t;
    t.recNumero = numero;
    t.lojCodigo = 1;
    t.cliCodigo = 1;
    t.cliNome = QStringLiteral("ZECA");
    t.recDoc = QStringLiteral("D%1").arg(numero);
    t.recSituacao = QStringLiteral("A");
    t.recDataLanc = lancamento;
    t.recDataVenc = vencimento;
    t.recValor = Currency(valor);
    t.fpgCodigo = forma;
    return t;
}

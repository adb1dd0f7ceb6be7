// The CFOP rules of a transfer note made from a sale, and the ICMS rate of a transfer made from a
// purchase, held as tables; the blocks get them as SQL CASE expressions built from the tables.
#pragma once

#include <QString>

// What a transfer-note rule gives: the line's CFOP, the CFOP whose fiscal nature gives the ICMS
// code, or the one that gives the PIS and COFINS codes.
enum class CfopTransferencia { Item, Icms, PisCofins };

// The expressions a rule reads, as SQL over the block's own values: the base CFOP, the stock row's
// tax letter (null when empty), 1 / 0 / null for same state / other state / a state unknown, and
// the stock row's CFOP.
struct TermosCfop {
    QString base;
    QString tributo;
    QString mesmaUf;
    QString cfopEstoque;
};

QString casoCfopTransferencia(CfopTransferencia which, const TermosCfop& termos);

// The ICMS rate of a purchase line moved to the destination store: its auxiliary rate first, then
// 0 for the tax-substituted CFOPs, then by the stock row's tax letter.
QString casoAliquotaTransferencia(const QString& aliqAux, const QString& cfopEstoque, const QString& tributo);

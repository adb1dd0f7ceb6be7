// Fixed per-state (UF) tax tables for fiscal documents and bookkeeping files. States are the
// 27 upper-case abbreviations, compared exactly; rates are percentages (19.5 is 19.5%).
#pragma once

#include "core/currency.h"

class QString;

// The two-digit IBGE code; any other text comes back unchanged.
QString UFParaCodigoIBGE(const QString& uf);
// The state of a two-digit IBGE code; empty for a text that is no state code.
QString CodigoIBGEParaUF(const QString& codigo);

// The rate tables give 0 for a text that is no state.
Currency AliquotaICMSUF(const QString& uf);
Currency AliquotaICMSInternaUF(const QString& uf);
// 7 for MG, RJ, SP, PR, SC and RS; 12 for the other states.
Currency AliquotaInterestadual(const QString& uf);
// For the origins CE, PE, RN, PI and MA: the origin's rate inside the state, else 12.
// 0 for other origins and for a destination that is no state.
Currency AliquotaICMSOperacao(const QString& ufOrigem, const QString& ufDestino);
// The poverty-fund percentage added to the ICMS rate.
Currency PercentualAdicionalUF(const QString& uf);

QString CodigoReceitaPorUF(const QString& uf);
// `tipo` is the kind letter ("D", "F"); "000000" when no code applies.
QString CodigoReceitaSTPorUF(const QString& uf, const QString& tipo);
QString CodigoAjusteApuracaoPorUF(const QString& uf, const QString& tipo);

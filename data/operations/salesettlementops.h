// The date a sales document is settled or reversed on, as the program decides it.
#pragma once

#include <QDate>

struct DadosCaixaAberto;

// The open cash day's date when the login store dates its sales by it (parameter 94 "S" and
// parameter 161 "10", or also "11" for a settlement) and a cash day is open; otherwise a null date,
// which the database reads as its own today.
QDate dataBaixaVenda(const DadosCaixaAberto& caixa, bool estorno);

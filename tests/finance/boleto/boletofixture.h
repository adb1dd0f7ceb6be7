// Shared set-up of the boleto tests: a beneficiary at Banco do Brasil and titles to fill.
#pragma once

#include "finance/boleto/viruboleto.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <functional>

namespace BoletoTeste {

// Banco do Brasil (or the given charge type), agency 1234-5, account 12345-6, a valid CNPJ.
void configurar(TVIRuBoleto& boleto, const QString& convenio,
                TVIRuTipoCobranca tipo = TVIRuTipoCobranca::cobBancoDoBrasil);
// A title with payer, amount and due date; carteira before the nosso número, as banks need.
TVIRuTitulo& titulo(TVIRuBoleto& boleto, const QString& carteira, const QString& nossoNumero,
                    Currency valor, const QDate& vencimento);
QByteArray lerArquivo(const QString& nomeRelativo);   // from tests/finance/boleto/data
QString caminhoDados(const QString& nomeRelativo);
// Replaces the characters at 1-based positions of one line (counted from 1) with '#', for the
// volatile parts of a file (the day and time it was written).
QByteArray mascarar(const QByteArray& conteudo, int linha, const QList<std::pair<int, int>>& posicoes);
// The message of the EVIRuBoleto the call raises, or "(nenhuma mensagem)" when it raises none.
QString msg(const std::function<void()>& f);
// Gives barcodes and digitable lines (pairs) to boleto-brasileiro-validator under node; empty
// when node or the package is absent (the test skips), else "ok" or the codes it refused.
QString validarExternamente(const QList<std::pair<QString, QString>>& barrasLinhas);
// The same for a table of slips with Latin-1 `barras` and `linha`.
template <class Slip, std::size_t N>
QString validarExternamente(const Slip (&slips)[N])
{
    QList<std::pair<QString, QString>> pares;
    for (const Slip& s : slips)
        pares.append({QLatin1String(s.barras), QLatin1String(s.linha)});
    return validarExternamente(pares);
}

}  // namespace BoletoTeste

// The occurrence codes of Bic's layout, which other banks (Bradesco through Sicoob among them)
// use whole or with their changes stated as Cnab::Changes: one return table with its texts and
// one remittance table.
#pragma once

#include "finance/boleto/layoutbradesco.h"

namespace LayoutBic {

using LayoutBradesco::CodigoOcorrencia;
using TabelaOcorrencias = Cnab::Changes<int, LayoutBradesco::Ocorrencia>;

std::span<const CodigoOcorrencia> ocorrencias();
// The type of a return code: 99 is a refused entry (a code without a row of its own), any other
// code without a row is "other occurrences".
TVIRuTipoOcorrencia tipo(const TabelaOcorrencias& tabela, int codigo);
// The two-digit code of a type, `semCodigo` for a type without a row.
QString codigo(const TabelaOcorrencias& tabela, TVIRuTipoOcorrencia tipo, const QString& semCodigo);
// The text of a code ("06"); empty for a code without a row or a text that is no number.
QString descricao(const TabelaOcorrencias& tabela, const QString& codigo);

using CodigoRemessa = Cnab::Code<int, TVIRuTipoOcorrencia>;
std::span<const CodigoRemessa> tiposRemessa();

// Bradesco's motive texts with the rows that name Bradesco's own channels (Telebradesco,
// Bradesco Expresso), as the banks of this layout word them.
const LayoutBradesco::TabelaMotivos& motivos();

}  // namespace LayoutBic

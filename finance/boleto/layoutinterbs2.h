// The occurrence and reason tables Inter and BS2 share: one table each, with the single row
// where the two banks differ (the code of a simple write-off) chosen by the caller. Most motive
// lists are Itaú's, whose layout the two banks follow.
#pragma once

#include "finance/boleto/virutypes.h"

#include <QString>

namespace LayoutInterBS2 {

// The two-character return code of a type; "02" for a type the table does not hold.
// `codigoBaixaSimples` is the bank's own code of toRetornoBaixaSimples.
QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo, const char* codigoBaixaSimples);
// The text of a return code (only four have one).
QString DescricaoDoCodigo(const QString& codigo);
TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo);
// The reason's text within its type, or "NN - Outros Motivos".
QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo);

}  // namespace LayoutInterBS2

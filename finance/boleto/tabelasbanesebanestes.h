// The return code tables Banese and Banestes share: occurrence codes with their types and texts,
// and the motive lists (rejections, settlements and write-offs, charges). Each bank reads the
// part of a list it uses.
#pragma once

#include "finance/boleto/virutypes.h"

#include <QString>
#include <optional>
#include <span>

namespace Cnab { class LineReader; }

namespace TabelasBaneseBanestes {

struct Ocorrencia {
    int codigo;
    TVIRuTipoOcorrencia tipo;
    const char16_t* descricao;
    bool so240 = false;   // Banese knows the code only in its CNAB 240 files
};
std::span<const Ocorrencia> Ocorrencias();

// The text of a motive, or nothing when the list has no row for it.
std::optional<QString> MotivoRejeicao(int motivo);          // 1 to 86, 92 and 98
std::optional<QString> MotivoLiquidacaoBaixa(int motivo);   // 1 to 8 settlements, 9 to 15 write-offs
std::optional<QString> MotivoTarifa(int motivo);            // 1 to 20
// The document kind of a CNAB 400 return detail (positions 174-175).
QString EspecieRetorno400(const Cnab::LineReader& linha);

}  // namespace TabelasBaneseBanestes

// The code tables that the banks of Bradesco's layout share (Bradesco itself, Uniprime, Sisprime,
// the Cresol classes and others): return occurrence codes per layout, remittance codes and the
// motive texts. Each bank uses them whole or states its changed rows as Cnab::Changes over them.
#pragma once

#include "finance/boleto/codetable.h"
#include "finance/boleto/virutypes.h"

#include <QString>
#include <span>

class TVIRuTitulo;

namespace LayoutBradesco {

struct Ocorrencia {
    TVIRuTipoOcorrencia tipo;
    const char16_t* descricao;
};
using CodigoOcorrencia = Cnab::Code<int, Ocorrencia>;
using TabelaOcorrencias = Cnab::Changes<int, Ocorrencia>;

// The nosso número check digit: modulo 11 of the digits, weights 2 to 7 from the right; a
// remainder of 1 gives "P", 0 gives "0", any other r gives 11 - r.
QString digitoNossoNumero(QStringView digitos);
// The barcode's free field: agency (4 digits), carteira (2 digits), nosso número (11), the
// account's last 7 characters, "0". A carteira that is not two digits is refused.
QString campoLivre(QStringView agencia, const QString& carteira, QStringView nossoNumero, QStringView conta);

// The four characters of the instructions of a CNAB 400 detail: "06" and the days to the
// protest when it is after the due date; "9999" for occurrence "31"; else the title's first two
// instruction codes as two digits each. Days or codes that do not fit are refused, not cut.
QString instrucoes400(const TVIRuTitulo& titulo, const QString& ocorrencia, const QString& banco);

// The shared return codes: one table per layout and one common to both, with no code in both.
std::span<const CodigoOcorrencia> ocorrenciasComuns();
std::span<const CodigoOcorrencia> ocorrencias400();
std::span<const CodigoOcorrencia> ocorrencias240();

// A bank's return codes: the table of the layout in use is searched before the common one, so
// one code may mean one thing in a CNAB 400 return and another in a CNAB 240 return.
struct Ocorrencias {
    TabelaOcorrencias comum;
    TabelaOcorrencias c400;
    TabelaOcorrencias c240;

    const CodigoOcorrencia* porCodigo(TVIRuLayoutRemessa layout, int codigo) const;
    const CodigoOcorrencia* porTipo(TVIRuLayoutRemessa layout, TVIRuTipoOcorrencia tipo) const;
    // toRetornoOutrasOcorrencias for a code without a row.
    TVIRuTipoOcorrencia tipo(TVIRuLayoutRemessa layout, int codigo) const;
    // The two-digit code of the type; `semCodigo` for a type without a row.
    QString codigo(TVIRuLayoutRemessa layout, TVIRuTipoOcorrencia tipo, const QString& semCodigo) const;
    // The text of a code ("06"); empty for a code without a row or a text that is no number.
    QString descricao(TVIRuLayoutRemessa layout, const QString& codigo) const;
};
const Ocorrencias& ocorrencias();   // the shared tables unchanged

// Remittance codes read back as types (toRemessaRegistrar for a code without a row).
using CodigoRemessa = Cnab::Code<int, TVIRuTipoOcorrencia>;
std::span<const CodigoRemessa> tiposRemessa();
TVIRuTipoOcorrencia tipoRemessa(const Cnab::Changes<int, TVIRuTipoOcorrencia>& tabela, int codigo);

// Motive texts, by the title's occurrence type and the motive's number.
struct ChaveMotivo {
    TVIRuTipoOcorrencia tipo;
    int codigo;
    bool operator==(const ChaveMotivo&) const = default;
};
using Motivo = Cnab::Code<ChaveMotivo, const char16_t*>;
using TabelaMotivos = Cnab::Changes<ChaveMotivo, const char16_t*>;
std::span<const Motivo> motivos();
// The row's text, else the code as two digits followed by " - Outros Motivos".
QString motivo(const TabelaMotivos& tabela, TVIRuTipoOcorrencia tipo, int codigo);

}  // namespace LayoutBradesco

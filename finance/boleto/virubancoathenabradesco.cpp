#include "finance/boleto/virubancoathenabradesco.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/viruboleto.h"

#include <QDateTime>

using Cnab::Field;
using Cnab::FieldSink;
using Cnab::Pic;

namespace bancoathenabradesco {
namespace {

struct HeaderCtx {
    const TVIRuCedente* cedente;
    QString parametro;
    int numeroRemessa;
    QDate hoje;
};

constexpr Field<HeaderCtx> kHeader400[] = {
    Cnab::lit<HeaderCtx>(1, 11, "01REMESSA01"),
    Cnab::lit<HeaderCtx>(12, 15, "COBRANCA"),
    {27, 20, Pic::Z, [](const HeaderCtx& c, FieldSink& s) { s.text(c.cedente->CodigoCedente); }},
    {47, 30, Pic::A, [](const HeaderCtx& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<HeaderCtx>(77, 3, "000"),
    Cnab::lit<HeaderCtx>(80, 15, "ATHENABANCO"),
    {95, 6, Pic::N, [](const HeaderCtx& c, FieldSink& s) { s.date(c.hoje); }},
    Cnab::blanks<HeaderCtx>(101, 7),
    {108, 3, Pic::B, [](const HeaderCtx& c, FieldSink& s) { s.text(c.parametro); }},
    {111, 7, Pic::N, [](const HeaderCtx& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::blanks<HeaderCtx>(118, 277),
    Cnab::lit<HeaderCtx>(395, 6, "000001"),
};

// Athena's changes to Bradesco's type 1 detail: no carteira, agency or account.
struct SemConta {};
constexpr Field<SemConta> kSemConta[] = {Cnab::zeros<SemConta>(21, 17)};

}  // namespace
}  // namespace bancoathenabradesco

void TVIRuBancoAthenaBradesco::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa)
{
    // The day the file is written, whatever file date the component holds.
    const bancoathenabradesco::HeaderCtx ctx{&cedente(), fpCodParametroMovimento, numeroRemessa, QDate::currentDate()};
    QString linha = Cnab::fill<bancoathenabradesco::HeaderCtx>(bancoathenabradesco::kHeader400, ctx, 400);
    BoletoTexto::UpperAscii(linha);
    remessa.append(linha);
}

void TVIRuBancoAthenaBradesco::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    QString linha = MontarRegistroDetalhe400(titulo, int(remessa.size()));
    Cnab::fillInto<bancoathenabradesco::SemConta>(linha, bancoathenabradesco::kSemConta,
                                                  bancoathenabradesco::SemConta{});
    BoletoTexto::UpperAscii(linha);
    remessa.append(linha);
}

QStringList TVIRuBancoAthenaBradesco::ProblemasDeLayout()
{
    return Cnab::layoutProblems("header 400 Athena", 400, bancoathenabradesco::kHeader400);
}

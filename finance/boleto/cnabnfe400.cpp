#include "finance/boleto/cnabnfe400.h"

#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/virutitulo.h"

using Cnab::Field;
using Cnab::FieldSink;
using Cnab::Pic;

namespace {

// Three NF-e to a record; a slot without one holds blanks and zeros.
struct NFeCtx {
    const TVIRuDadosNFe* nfe[3];
    int sequencia;
};

template <int I>
constexpr Field<NFeCtx> nfeNumero() {
    return {quint16(2 + 80 * I), 15, Pic::A, [](const NFeCtx& c, FieldSink& s) {
                if (c.nfe[I])
                    s.text(c.nfe[I]->NumNFe);
            }};
}
template <int I>
constexpr Field<NFeCtx> nfeValor() {
    return {quint16(17 + 80 * I), 13, Pic::N, [](const NFeCtx& c, FieldSink& s) {
                s.cents(c.nfe[I] ? c.nfe[I]->ValorNFe : Currency());
            }};
}
template <int I>
constexpr Field<NFeCtx> nfeEmissao() {
    return {quint16(30 + 80 * I), 8, Pic::N, [](const NFeCtx& c, FieldSink& s) {
                s.date(c.nfe[I] ? c.nfe[I]->EmissaoNFe : QDate());
            }};
}
template <int I>
constexpr Field<NFeCtx> nfeChave() {
    return {quint16(38 + 80 * I), 44, Pic::Z, [](const NFeCtx& c, FieldSink& s) {
                if (c.nfe[I])
                    s.text(c.nfe[I]->ChaveNFe);
                else
                    s.zeros();
            }};
}

constexpr Field<NFeCtx> kNFe400[] = {
    Cnab::lit<NFeCtx>(1, 1, "4"),
    nfeNumero<0>(), nfeValor<0>(), nfeEmissao<0>(), nfeChave<0>(),
    nfeNumero<1>(), nfeValor<1>(), nfeEmissao<1>(), nfeChave<1>(),
    nfeNumero<2>(), nfeValor<2>(), nfeEmissao<2>(), nfeChave<2>(),
    Cnab::blanks<NFeCtx>(242, 153),
    {395, 6, Pic::N, [](const NFeCtx& c, FieldSink& s) { s.number(c.sequencia); }},
};

}  // namespace

namespace Cnab {

QStringList registrosNFe400(const TVIRuTitulo& titulo, int linhas)
{
    QStringList registros;
    const auto& lista = titulo.ListaDadosNFe;
    for (std::size_t i = 0; i < lista.size(); i += 3) {
        NFeCtx ctx{{lista[i].get(), i + 1 < lista.size() ? lista[i + 1].get() : nullptr,
                    i + 2 < lista.size() ? lista[i + 2].get() : nullptr},
                   linhas + int(registros.size()) + 1};
        registros.append(Cnab::fill<NFeCtx>(kNFe400, ctx, 400));
    }
    return registros;
}

QStringList problemasNFe400()
{
    return layoutProblems("NF-e", 400, kNFe400);
}

}  // namespace Cnab

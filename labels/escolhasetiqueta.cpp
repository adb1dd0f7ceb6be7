#include "labels/escolhasetiqueta.h"

#include "data/dataset/dataset.h"
#include "core/dialogs.h"
#include "core/inifile.h"
#include "data/fb/dberror.h"
#include "data/modules/dma.h"
#include "labels/dmetq.h"
#include "labels/layouts/labelframe.h"

namespace {

LojaEtiqueta lojaAtual(const Dataset& lojas)
{
    if (!lojas.hasCurrent())
        return {};
    return {lojas.fieldByName(QStringLiteral("LOJ_FANTASIA")).asString(),
            lojas.fieldByName(QStringLiteral("LOJ_FONE")).asString(),
            lojas.fieldByName(QStringLiteral("LOJ_NOMEABR")).asString()};
}

}  // namespace

void preencheLojas(EscolhasEtiqueta& escolhas, Tdma& dma)
{
    Dataset& lojas = dma.cache(QStringLiteral("cdsLoja"));
    escolhas.lojaCorrente = lojaAtual(lojas);
    if (lojas.locate(QStringLiteral("LOJ_CODIGO"), {dma.sessao().loja}))
        escolhas.lojaLogin = lojaAtual(lojas);
}

namespace {

// Runs a lookup; a database error is shown as information and finds nothing.
template <typename F>
auto consulta(F&& f) -> decltype(f())
{
    try {
        return f();
    } catch (const DbError& e) {
        MostraMensagem(e.message(), MsgKind::Informacao);
        return std::nullopt;
    }
}

}  // namespace

void preencheConsultas(EscolhasEtiqueta& escolhas, Tdmetq& dm, int loja)
{
    escolhas.secaoDoProduto = [&dm](const QString& codigo) {
        return consulta([&]() -> std::optional<QString> {
            Dataset& q = dm.qrSecao(codigo);
            if (q.recordCount() == 0)
                return std::nullopt;
            q.first();
            return q.fieldByName(QStringLiteral("SEC_DESCRICAO")).asString();
        });
    };
    escolhas.estoqueNaLoja = [&dm, loja](const QString& codigo) {
        return consulta([&]() -> std::optional<EstoqueEtiqueta> {
            Dataset& q = dm.qrPrdg(codigo, loja);
            if (q.recordCount() == 0)
                return std::nullopt;
            q.first();
            auto data = [&q](const char* campo) {
                const Field& f = q.fieldByName(QLatin1String(campo));
                return f.isNull() ? QDate() : f.asDate();
            };
            return EstoqueEtiqueta{data("EST_DTINIPROMOCAO"), data("EST_DTFINPROMOCAO"),
                                   etq::valorSimples(q.fieldByName(QStringLiteral("PRO_PRECO1")))};
        });
    };
}

void preencheModelo(EscolhasEtiqueta& escolhas, const Dataset& cdsEtiq)
{
    escolhas.etqForma.clear();
    if (cdsEtiq.hasCurrent() && !cdsEtiq.fieldByName(QStringLiteral("ETQ_FORMA")).isNull())
        escolhas.etqForma = cdsEtiq.fieldByName(QStringLiteral("ETQ_FORMA")).asString();
}

void preencheMensagens(EscolhasEtiqueta& escolhas, const IniFile& ini)
{
    escolhas.mensagem1 = ini.readString(QStringLiteral("ETQ"), QStringLiteral("MENSAGEMETIQUETA1"));
    escolhas.mensagem2 = ini.readString(QStringLiteral("ETQ"), QStringLiteral("MENSAGEMETIQUETA2"));
}

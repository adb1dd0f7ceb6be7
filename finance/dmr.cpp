#include "finance/dmr.h"

#include "core/usererror.h"
#include "data/dataset/dataset.h"

#include <limits>
#include <stdexcept>

namespace {

__extension__ typedef __int128 Int128;

void defineCdsLiqu(Dataset& ds)
{
    const QString mask = QStringLiteral("###,##0.00");
    ds.addField(QStringLiteral("REC_NUMERO"), FieldType::Integer);
    ds.addField(QStringLiteral("LOJ_CODIGO"), FieldType::Integer);
    ds.addField(QStringLiteral("CLI_CODIGO"), FieldType::Integer);
    ds.addField(QStringLiteral("CLI_NOME"), FieldType::String, 60);
    ds.addField(QStringLiteral("REC_DOC"), FieldType::String, 30);
    ds.addField(QStringLiteral("REC_SITUACAO"), FieldType::String, 1);
    ds.addField(QStringLiteral("REC_DATALANC"), FieldType::Date);
    ds.addField(QStringLiteral("REC_DATAVENC"), FieldType::Date);
    for (const char* name : {"REC_VALOR", "REC_VALORMULTA", "REC_JUROS"})
        ds.addField(QString::fromLatin1(name), FieldType::Numeric, 15, 4).setDisplayFormat(mask);
    ds.addField(QStringLiteral("REC_DIAS"), FieldType::Integer);
    for (const char* name : {"REC_VALORJUROS", "REC_VALORDESC", "REC_VALORPAGO"})
        ds.addField(QString::fromLatin1(name), FieldType::Numeric, 15, 4).setDisplayFormat(mask);
    ds.addField(QStringLiteral("FPG_CODIGO"), FieldType::Integer);
    ds.addField(QStringLiteral("PRE_CODIGO"), FieldType::Integer);
    ds.addField(QStringLiteral("REC_STATUS"), FieldType::String, 3);

    // A fine or discount being set: the amount to pay follows, with the new value in its place.
    auto recalcula = [](Field& f, const QVariant& novo) {
        if (novo.isNull())
            return;
        Dataset& d = f.dataset();
        auto valor = [&](const char* name) {
            const QString n = QString::fromLatin1(name);
            if (n == f.name())
                return novo.value<Currency>();
            return d.fieldByName(n).asCurrency();
        };
        d.fieldByName(QStringLiteral("REC_VALORPAGO"))
            .setAsCurrency(valor("REC_VALOR") + valor("REC_VALORJUROS") + valor("REC_VALORMULTA") - valor("REC_VALORDESC"));
    };
    ds.fieldByName(QStringLiteral("REC_VALORMULTA")).setOnValidate(recalcula);
    ds.fieldByName(QStringLiteral("REC_VALORDESC")).setOnValidate(recalcula);
}

}  // namespace

Currency jurosAtraso(Currency valor, Currency jurosMes, int dias)
{
    // raw(valor) * raw(juros) carries 8 places; per day over 100 and 30 days, back to 4 places.
    const Int128 exato = Int128(valor.raw()) * jurosMes.raw() * dias;
    const Int128 divisor = Int128(Currency::kScale) * 3000;
    Int128 q = exato / divisor;
    const Int128 r = exato % divisor;
    if (2 * (r < 0 ? -r : r) >= divisor)
        q += exato < 0 ? -1 : 1;
    if (q > std::numeric_limits<qint64>::max() || q < std::numeric_limits<qint64>::min())
        throw NumberOutOfRange(QStringLiteral("juros do título fora do limite de valores"));
    return Currency::fromRaw(qint64(q));
}

Tdmr::Tdmr(QObject* owner) : QObject(owner), m_cdsLiqu(std::make_unique<Dataset>(QStringLiteral("cdsLiqu")))
{
    defineCdsLiqu(*m_cdsLiqu);
}

Tdmr::~Tdmr() = default;

void Tdmr::CarregaLiquidacao(const TituloLiquidacao& t, const QDate& hoje, Currency jurosMes,
                             std::optional<Currency> carencia)
{
    Dataset& ds = *m_cdsLiqu;
    if (ds.active()) {
        ds.first();
        while (!ds.isEmpty())
            ds.remove();
    } else {
        ds.createDataSet();
    }
    ds.append();
    try {
        ds.fieldByName(QStringLiteral("REC_NUMERO")).setAsInteger(t.recNumero);
        ds.fieldByName(QStringLiteral("LOJ_CODIGO")).setAsInteger(t.lojCodigo);
        ds.fieldByName(QStringLiteral("CLI_CODIGO")).setAsInteger(t.cliCodigo);
        ds.fieldByName(QStringLiteral("CLI_NOME")).setValue(t.cliNome);
        ds.fieldByName(QStringLiteral("REC_DOC")).setValue(t.recDoc);
        ds.fieldByName(QStringLiteral("REC_SITUACAO")).setValue(t.recSituacao);
        ds.fieldByName(QStringLiteral("REC_DATALANC")).setValue(t.recDataLanc);
        ds.fieldByName(QStringLiteral("REC_DATAVENC")).setValue(t.recDataVenc);
        ds.fieldByName(QStringLiteral("REC_VALOR")).setAsCurrency(t.recValor);
        ds.fieldByName(QStringLiteral("REC_VALORMULTA"))
            .setValue(t.recValorMulta ? QVariant::fromValue(*t.recValorMulta) : QVariant());
        ds.fieldByName(QStringLiteral("FPG_CODIGO")).setAsInteger(t.fpgCodigo);
        ds.fieldByName(QStringLiteral("PRE_CODIGO")).setValue(t.preCodigo);
        ds.fieldByName(QStringLiteral("REC_STATUS")).setValue(QStringLiteral("NÃO"));
        ds.fieldByName(QStringLiteral("REC_JUROS")).setAsCurrency(jurosMes);

        int dias = 0;
        Currency juros, desconto;
        if (t.recDataVenc.isValid() && hoje > t.recDataVenc) {
            dias = int(t.recDataVenc.daysTo(hoje));
            juros = jurosAtraso(t.recValor, jurosMes, dias);
            if (carencia && *carencia > Currency(dias))
                desconto = juros;  // within the grace days the interest is waived
        } else if (t.recDataVenc.isValid()) {
            dias = int(hoje.daysTo(t.recDataVenc));
        }
        ds.fieldByName(QStringLiteral("REC_DIAS")).setAsInteger(dias);
        ds.fieldByName(QStringLiteral("REC_VALORJUROS")).setAsCurrency(juros);
        ds.fieldByName(QStringLiteral("REC_VALORDESC")).setAsCurrency(desconto);
        ds.fieldByName(QStringLiteral("REC_VALORPAGO")).setAsCurrency(t.recValor + juros - desconto);
        ds.post();
    } catch (...) {
        ds.cancel();
        throw;
    }
}

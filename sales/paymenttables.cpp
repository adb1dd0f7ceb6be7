#include "sales/paymenttables.h"

#include "data/dataset/dataset.h"
#include "data/modules/loginsession.h"

namespace {

// A column of the row; null when the cache does not have it.
QVariant valor(const Dataset& ds, int linha, const QString& campo)
{
    const Field* f = ds.findField(campo);
    return f ? ds.valueAt(linha, f->index()) : QVariant();
}

Decimal decimal(const QVariant& v)
{
    if (v.userType() == qMetaTypeId<Decimal>())
        return v.value<Decimal>();
    if (v.userType() == qMetaTypeId<Currency>())
        return Decimal(v.value<Currency>());
    return Decimal();
}

}  // namespace

PaymentFactors::Tables tabelasFatores(const Dataset& cdsFato, const Dataset& cdsForm, const LoginSession& sessao)
{
    PaymentFactors::Tables t;
    if (cdsFato.active()) {
        for (int i = 0; i < cdsFato.viewCount(); ++i) {
            PaymentFactors::FactorRow r;
            r.code = valor(cdsFato, i, QStringLiteral("FAT_CODIGO")).toInt();
            r.store = valor(cdsFato, i, QStringLiteral("LOJ_CODIGO")).toInt();
            r.plan = valor(cdsFato, i, QStringLiteral("PLP_CODIGO")).toInt();
            r.form = valor(cdsFato, i, QStringLiteral("FPG_CODIGO")).toInt();
            r.interest = valor(cdsFato, i, QStringLiteral("FAT_JUROS")).value<Currency>();
            r.increase = decimal(valor(cdsFato, i, QStringLiteral("FAT_INDICEACRESC")));
            r.entryIncrease = decimal(valor(cdsFato, i, QStringLiteral("FAT_INDICEACRESC_ENT")));
            r.discount = decimal(valor(cdsFato, i, QStringLiteral("FAT_INDICEDESC")));
            r.averageTerm = valor(cdsFato, i, QStringLiteral("FAT_PRAZOMEDIO")).toString();
            t.factors << r;
        }
    }
    if (cdsForm.active()) {
        for (int i = 0; i < cdsForm.viewCount(); ++i) {
            PaymentFactors::PaymentForm f;
            f.code = valor(cdsForm, i, QStringLiteral("FPG_CODIGO")).toInt();
            f.summary = valor(cdsForm, i, QStringLiteral("FPG_CODIGORES")).toString();
            f.type = valor(cdsForm, i, QStringLiteral("FPG_TIPO")).toString();
            f.priceTable = valor(cdsForm, i, QStringLiteral("FPG_TABPRECOVENDA")).toString();
            t.forms << f;
        }
    }
    t.method81 = sessao.text(QStringLiteral("Loj_perfil81"));
    t.method82 = sessao.text(QStringLiteral("Loj_perfil82"));
    return t;
}

#include "data/modules/storeparameters.h"

#include "core/usererror.h"
#include "data/dataset/dataset.h"

namespace {

QVariant parameterValue(const Dataset& cdsCplo, int store, int parameter)
{
    return cdsCplo.lookup(QStringLiteral("LOJ_CODIGO;PFL_CODIGO"), {store, parameter}, QStringLiteral("CPL_PERFIL"));
}

}  // namespace

bool VerificaPerfilLoja(const Dataset& cdsCplo, int store, int parameter)
{
    return parameterValue(cdsCplo, store, parameter).toString() == QLatin1String("S");
}

QString ValorPerfilLoja135(const Dataset& cdsCplo, const QString& storeText, int loginStore)
{
    int store = loginStore;
    if (!storeText.trimmed().isEmpty()) {
        bool ok = false;
        store = storeText.trimmed().toInt(&ok);
        if (!ok)
            throw UserError(QStringLiteral("'%1' is not a valid integer value").arg(storeText));
    }
    const QVariant value = parameterValue(cdsCplo, store, 135);
    return value.isValid() && !value.isNull() ? value.toString() : QStringLiteral("9");
}

#include "app/parametroloja.h"

#include "data/dataset/dataset.h"

#include <QVariant>

Parametro parametroLoja(const Dataset& cplo, int loja, int numero)
{
    Parametro p;
    if (!cplo.active())
        return p;
    const QString chave = QStringLiteral("LOJ_CODIGO;PFL_CODIGO");
    const QVariant perfil = cplo.lookup(chave, {loja, numero}, QStringLiteral("CPL_PERFIL"));
    const QVariant valor = cplo.lookup(chave, {loja, numero}, QStringLiteral("CPL_VALOR"));
    p.existe = perfil.isValid() || valor.isValid();
    p.perfil = perfil.toString();
    if (valor.metaType() == QMetaType::fromType<Currency>())
        p.valor = valor.value<Currency>();
    else
        p.valor = Currency::parse(valor.toString()).value_or(Currency());
    return p;
}

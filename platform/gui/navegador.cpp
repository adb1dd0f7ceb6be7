#include "platform/gui/navegador.h"

#include <QDesktopServices>
#include <QUrl>

namespace Navegador {

bool aceita(const QString& endereco)
{
    const QUrl url(endereco.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString esquema = url.scheme().toLower();
    if (esquema == QLatin1String("file"))
        return url.isLocalFile();
    return (esquema == QLatin1String("http") || esquema == QLatin1String("https")) && !url.host().isEmpty();
}

bool abre(const QString& endereco)
{
    if (!aceita(endereco))
        return false;
    return QDesktopServices::openUrl(QUrl(endereco.trimmed()));
}

}  // namespace Navegador

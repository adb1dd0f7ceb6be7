#include "core/linkconversa.h"

#include <QUrl>

QString linkConversa(const QString& base, const QString& telefone, const QString& texto)
{
    return base + QStringLiteral("/send/?phone=") + QString::fromLatin1(QUrl::toPercentEncoding(telefone))
           + QStringLiteral("&text=") + QString::fromLatin1(QUrl::toPercentEncoding(texto));
}

QString mensagemAniversario(const QString& modelo, const QString& extra, const QString& fantasiaLoja,
                            const QString& celularLoja, const QString& foneLoja)
{
    QString m = modelo.isEmpty()
                    ? QStringLiteral("Estimado cliente, é com muita alegria que hoje felicitamos \nvocê, neste dia "
                                     "especial. Parabéns por completar mais um \nano de vida, e muitas felicidades, "
                                     "caro cliente! Você é \nespecial para a nossa empresa, e sua preferência muito "
                                     "\napreciada. Tenha um dia muito feliz e uma vida repleta \nde felicidade, amor, "
                                     "paz e saúde.\n\n")
                    : modelo + QLatin1Char('\n');
    if (!extra.isEmpty())
        m += extra + QStringLiteral("\n\n");
    m += QStringLiteral("Empresa: ") + fantasiaLoja + QLatin1Char('\n') + QStringLiteral("Fones: ") + celularLoja
         + QStringLiteral(" - ") + foneLoja + QLatin1Char('\n');
    return m;
}

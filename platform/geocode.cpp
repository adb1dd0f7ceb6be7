#include "platform/geocode.h"

#include "platform/httpcliente.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

QString TGeoCode::enderecoPadrao() { return QStringLiteral("https://maps.googleapis.com"); }

TGeoCode::TGeoCode() : idHTTP(std::make_unique<HttpCliente>())
{
    idHTTP->Cabecalhos = {QStringLiteral("User-Agent: Mozilla/5.0 (Windows NT 6.1) AppleWebKit/537.36 (KHTML, like "
                                         "Gecko) Chrome/41.0.2228.0 Safari/537.36")};
}

TGeoCode::~TGeoCode() = default;

bool TGeoCode::DoGeocode(const QString& Endereco)
{
    try {
        QString url = EnderecoBase + QStringLiteral("/maps/api/geocode/json?address=")
                      + QString::fromLatin1(QUrl::toPercentEncoding(Endereco));
        if (!APIKey.isEmpty())
            url += QStringLiteral("&key=") + QString::fromLatin1(QUrl::toPercentEncoding(APIKey));
        idHTTP->TimeOut = TempoLimite;
        const HttpResposta r = idHTTP->Executar(QStringLiteral("GET"), url, QByteArray());
        if (r.erroTransporte != 0 || r.status < 200 || r.status >= 300)
            return false;
        // The answer is read as 7-bit text: anything else becomes "?", as the service only
        // sends ASCII in the members read here.
        QByteArray ascii = r.corpo;
        for (char& c : ascii)
            if (static_cast<unsigned char>(c) > 127)
                c = '?';
        const QJsonDocument doc = QJsonDocument::fromJson(ascii);
        if (!doc.isObject())
            return false;
        const QJsonObject raiz = doc.object();
        if (!raiz.value(QStringLiteral("status")).isString())
            return false;
        LastStatus = raiz.value(QStringLiteral("status")).toString();
        if (LastStatus != QStringLiteral("OK"))
            return false;
        const QJsonArray resultados = raiz.value(QStringLiteral("results")).toArray();
        if (resultados.isEmpty() || !resultados.at(0).isObject())
            return false;
        const QJsonObject local = resultados.at(0)
                                      .toObject()
                                      .value(QStringLiteral("geometry"))
                                      .toObject()
                                      .value(QStringLiteral("location"))
                                      .toObject();
        const QJsonValue lng = local.value(QStringLiteral("lng"));
        const QJsonValue lat = local.value(QStringLiteral("lat"));
        if (!lng.isDouble())
            return false;
        Longitude = lng.toDouble();
        if (!lat.isDouble())
            return false;
        Latitude = lat.toDouble();
        return true;
    } catch (...) {
        return false;
    }
}

// An address to latitude and longitude, by one request to a maps geocoding web service (JSON).
// Always over HTTPS: the base address is a setting (tests point it at a local server). The key,
// when there is one, is a secret: it goes percent-encoded in the query and is never logged.
#pragma once

#include <QString>
#include <memory>

class HttpCliente;

class TGeoCode {
public:
    // The base address of the service when no setting names another.
    static QString enderecoPadrao();

    TGeoCode();
    ~TGeoCode();
    TGeoCode(const TGeoCode&) = delete;
    TGeoCode& operator=(const TGeoCode&) = delete;

    double Latitude = 0;
    double Longitude = 0;
    QString LastStatus;
    QString APIKey;
    QString EnderecoBase = enderecoPadrao();
    int TempoLimite = 5000;  // ms to wait for the answer

    // True when the service answered "OK" and the first result's coordinates were read; false in
    // every other case (no answer within TempoLimite included). Never throws.
    bool DoGeocode(const QString& Endereco);

private:
    std::unique_ptr<HttpCliente> idHTTP;
};

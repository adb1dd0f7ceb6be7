// The secure-transport choices shared by the fiscal documents' certificate facade and the bank
// web services: the back-end enumerations and the proxy, time-out and certificate-store settings.
#pragma once

#include <QString>

enum class TSSLCryptLib { cryNone, cryOpenSSL, cryCapicom, cryWinCrypt };
enum class TSSLHttpLib { httpNone, httpWinINet, httpWinHttp, httpOpenSSL, httpIndy };
enum class TSSLXmlSignLib { xsNone, xsXmlSec, xsMsXml, xsMsXmlCapicom, xsLibXml2 };
enum class TSSLStoreLocation { slMemory, slLocalMachine, slCurrentUser, slActiveDirectory, slSmartCard };
enum class TSSLType { LT_all, LT_SSLv2, LT_SSLv3, LT_TLSv1, LT_TLSv1_1, LT_TLSv1_2, LT_TLSv1_3, LT_SSHv2 };

// Proxy, protocol, time-out and certificate store of one secure transport.
struct SslTransportSettings {
    QString ProxyHost;
    QString ProxyPort;
    QString ProxyUser;
    QString ProxyPass;           // a secret: keep it out of logs and clear-text settings
    TSSLType SSLType = TSSLType::LT_TLSv1_2;
    TSSLStoreLocation StoreLocation = TSSLStoreLocation::slCurrentUser;
    QString StoreName = QStringLiteral("My");
    int TimeOut = 5000;          // milliseconds
    bool TimeOutPorThread = false;
};

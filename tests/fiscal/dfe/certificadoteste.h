// A throw-away company certificate made with the openssl command for the signing tests:
// RSA-2048, subject "EMPRESA TESTE LTDA:11222333000181", in a PFX with password "1234".
#pragma once

#include <QByteArray>
#include <QString>

struct CertificadoTeste {
    QString pasta;     // holds cert.pem, key.pem and cert.pfx
    QString pem;
    QString pfx;
    QByteArray dadosPfx;
    QString senha = QStringLiteral("1234");
};

// Made once per test program; empty `pfx` when the openssl command is missing.
const CertificadoTeste& certificadoTeste();

// An NF-e-shaped document of `itens` items written with the element writer.
QString nfeDeTeste(int itens, const QString& xNome = QStringLiteral("EMPRESA TESTE LTDA"));

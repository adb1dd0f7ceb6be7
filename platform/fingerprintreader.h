// The fingerprint reader: one capture gives a template to store, or nothing. The vendor's SDK
// does not exist on Linux; a reader is installed at start-up and tests install the recording one.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

class FingerprintReader {
public:
    virtual ~FingerprintReader() = default;
    // Waits for one finger; the template extracted from it, nothing when none could be taken
    // (no reader, cancelled, extraction failed: `erro` says which).
    virtual std::optional<QByteArray> captura(QString* erro = nullptr) = 0;
};

// No reader on this machine: every capture fails with "Leitor biométrico não disponível".
class NoFingerprintReader : public FingerprintReader {
public:
    std::optional<QByteArray> captura(QString* erro = nullptr) override;
};

// Hands out the templates it was given, in order, and counts the captures.
class RecordingFingerprintReader : public FingerprintReader {
public:
    void poe(const QByteArray& modelo) { m_fila.append(modelo); }
    std::optional<QByteArray> captura(QString* erro = nullptr) override;
    int capturas() const { return m_capturas; }

private:
    QList<QByteArray> m_fila;
    int m_capturas = 0;
};

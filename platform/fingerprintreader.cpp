#include "platform/fingerprintreader.h"

std::optional<QByteArray> NoFingerprintReader::captura(QString* erro)
{
    if (erro)
        *erro = QStringLiteral("Leitor biométrico não disponível");
    return std::nullopt;
}

std::optional<QByteArray> RecordingFingerprintReader::captura(QString* erro)
{
    ++m_capturas;
    if (m_fila.isEmpty()) {
        if (erro)
            *erro = QStringLiteral("Nenhuma digital capturada");
        return std::nullopt;
    }
    return m_fila.takeFirst();
}

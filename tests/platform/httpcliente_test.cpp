// The answer text of the HTTP client: compressed bodies are inflated within a limit.
#include "platform/httpcliente.h"

#include <gtest/gtest.h>

namespace {

// The zlib stream of the bytes (qCompress puts their length in front of it).
QByteArray comprimido(const QByteArray& dados)
{
    return qCompress(dados, 9).mid(4);
}

QString mensagem(const QByteArray& corpo, qsizetype limite)
{
    try {
        TextoDaResposta(corpo, limite);
    } catch (const RespostaExcessiva& e) {
        return e.message();
    }
    return QStringLiteral("(aceita)");
}

}  // namespace

TEST(TextoDaResposta, CompressedAnswerIsInflatedUpToTheLimitAndRefusedBeyond)
{
    EXPECT_EQ(TextoDaResposta(comprimido("{\"codigo\":\"ação\"}")), QStringLiteral("{\"codigo\":\"ação\"}"));
    const QByteArray exato(4096, 'a');
    EXPECT_EQ(TextoDaResposta(comprimido(exato), 4096), QString::fromLatin1(exato));

    // 16 MB of blanks compress to some 16 KB: refused at the limit, never inflated whole.
    const QByteArray bomba = comprimido(QByteArray(16 * 1024 * 1024, ' '));
    ASSERT_LT(bomba.size(), 32 * 1024);
    EXPECT_EQ(mensagem(bomba, 1024 * 1024),
              QStringLiteral("Resposta do servidor recusada: passa de 1 MB depois de descomprimida"));
    EXPECT_EQ(mensagem(comprimido(exato + 'b'), 4096),
              QStringLiteral("Resposta do servidor recusada: passa de 4096 bytes depois de descomprimida"));
    // A plain answer is not inflated: its size is the transport's business.
    EXPECT_EQ(TextoDaResposta(QByteArray(8192, 'x'), 4096).size(), 8192);
}

#include "app/atualizacao.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>
#include <openssl/evp.h>

namespace {

// A signing key made for the test; the program's own key is pinned and never in the tests.
class ChaveTeste {
public:
    ChaveTeste()
    {
        std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                        EVP_PKEY_CTX_free);
        EVP_PKEY_keygen_init(ctx.get());
        EVP_PKEY_keygen(ctx.get(), &m_chave);
    }
    ~ChaveTeste() { EVP_PKEY_free(m_chave); }

    QByteArray publica() const
    {
        QByteArray raw(32, '\0');
        size_t n = 32;
        EVP_PKEY_get_raw_public_key(m_chave, reinterpret_cast<unsigned char*>(raw.data()), &n);
        return raw;
    }
    QByteArray assina(const QByteArray& corpo) const
    {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> md(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        EVP_DigestSignInit(md.get(), nullptr, nullptr, nullptr, m_chave);
        QByteArray sig(64, '\0');
        size_t n = 64;
        EVP_DigestSign(md.get(), reinterpret_cast<unsigned char*>(sig.data()), &n,
                       reinterpret_cast<const unsigned char*>(corpo.constData()), static_cast<size_t>(corpo.size()));
        return corpo + "assinatura=" + sig.toBase64() + "\n";
    }

private:
    EVP_PKEY* m_chave = nullptr;
};

QByteArray corpo(const char* versao)
{
    return QByteArray("versao=") + versao + "\n"
           "atualizacao=Atualização 2025.1 - 01.02.2025\n"
           "arquivo=https://atualiza.exemplo/Ravo.tar.gz\n"
           "sha256=" + QByteArray(64, 'a') + "\n";
}

}  // namespace

TEST(Atualizacao, OffersOnlyASignedNewerVersion)
{
    ChaveTeste chave, outra;
    struct Case { const char* behaviour; QByteArray manifesto; DecisaoAtualizacao decisao; };
    const Case cases[] = {
        {"newer and signed", chave.assina(corpo("10.3")), DecisaoAtualizacao::Atualizar},
        {"a two-digit part is newer", chave.assina(corpo("10.10")), DecisaoAtualizacao::Atualizar},
        {"the same version", chave.assina(corpo("10.2")), DecisaoAtualizacao::EmDia},
        {"the same version with a zero part", chave.assina(corpo("10.2.0")), DecisaoAtualizacao::EmDia},
        {"an older version", chave.assina(corpo("9.9")), DecisaoAtualizacao::EmDia},
        {"signed by another key", outra.assina(corpo("10.3")), DecisaoAtualizacao::AssinaturaInvalida},
        {"changed after signing", chave.assina(corpo("10.3")).replace("10.3", "99.0"), DecisaoAtualizacao::AssinaturaInvalida},
        {"no signature", corpo("10.3"), DecisaoAtualizacao::AssinaturaInvalida},
        {"signature not base64", corpo("10.3") + "assinatura=!!!\n", DecisaoAtualizacao::AssinaturaInvalida},
        {"empty", QByteArray(), DecisaoAtualizacao::AssinaturaInvalida},
        {"signed but without a version", chave.assina("arquivo=x\nsha256=" + QByteArray(64, 'a') + "\n"),
         DecisaoAtualizacao::ManifestoInvalido},
        {"signed but with a short digest", chave.assina(corpo("10.3").replace(QByteArray(64, 'a'), "abc")),
         DecisaoAtualizacao::ManifestoInvalido},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const VerificacaoAtualizacao r = decideAtualizacao(c.manifesto, QStringLiteral("10.2"), chave.publica());
        EXPECT_EQ(static_cast<int>(r.decisao), static_cast<int>(c.decisao));
        if (r.decisao == DecisaoAtualizacao::Atualizar) {
            EXPECT_EQ(r.manifesto.arquivo, QStringLiteral("https://atualiza.exemplo/Ravo.tar.gz"));
            EXPECT_EQ(r.manifesto.atualizacao, QStringLiteral("Atualização 2025.1 - 01.02.2025"));
        }
    }
    // The program's own key is a valid key: a manifest signed by the test key fails with it.
    EXPECT_EQ(chavePublicaAtualizacao().size(), 32);
    EXPECT_EQ(static_cast<int>(decideAtualizacao(chave.assina(corpo("10.3")), QStringLiteral("10.2")).decisao),
              static_cast<int>(DecisaoAtualizacao::AssinaturaInvalida));
}

TEST(Atualizacao, ReadsTheManifestThroughCurlAndNeverOverPlainHttp)
{
    ChaveTeste chave;
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("manifesto.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(chave.assina(corpo("10.3")));
    f.close();
    const QString local = QUrl::fromLocalFile(f.fileName()).toString();

    VerificacaoAtualizacao r = VerificaAtualizacao(local, QStringLiteral("10.2"), chave.publica());
    EXPECT_EQ(static_cast<int>(r.decisao), static_cast<int>(DecisaoAtualizacao::Atualizar));
    EXPECT_EQ(r.manifesto.versao, QStringLiteral("10.3"));
    r = VerificaAtualizacao(local, QStringLiteral("10.3"), chave.publica());
    EXPECT_EQ(static_cast<int>(r.decisao), static_cast<int>(DecisaoAtualizacao::EmDia));

    const char* inacessiveis[] = {"http://127.0.0.1:1/manifesto.txt", "https://127.0.0.1:1/manifesto.txt",
                                  "ftp://127.0.0.1/manifesto.txt", "file:///nao/existe/manifesto.txt", ""};
    for (const char* endereco : inacessiveis) {
        SCOPED_TRACE(endereco);
        r = VerificaAtualizacao(QLatin1String(endereco), QStringLiteral("10.2"), chave.publica(), 2000);
        EXPECT_EQ(static_cast<int>(r.decisao), static_cast<int>(DecisaoAtualizacao::Inacessivel));
    }
}

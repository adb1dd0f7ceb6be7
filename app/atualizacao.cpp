#include "app/atualizacao.h"

#include <QList>
#include <algorithm>
#include <cctype>
#include <QStringList>
#include <curl/curl.h>
#include <memory>
#include <openssl/evp.h>

namespace {

constexpr unsigned char kChave[32] = {0xe1, 0x9e, 0xe0, 0x2f, 0x64, 0xbc, 0x9f, 0xa1, 0x22, 0x79, 0x62,
                                      0x5f, 0x1e, 0x89, 0xe0, 0x8c, 0x21, 0xa6, 0xa1, 0xc2, 0x18, 0xe9,
                                      0xe0, 0x68, 0xf7, 0x59, 0xcd, 0x6a, 0x8f, 0xbd, 0xba, 0x6c};

constexpr qsizetype kTamanhoMaximo = 64 * 1024;  // a manifest is a few lines

bool verificaEd25519(const QByteArray& dados, const QByteArray& assinatura, const QByteArray& chave)
{
    if (chave.size() != 32 || assinatura.size() != 64)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(chave.constData()),
                                    static_cast<size_t>(chave.size())),
        EVP_PKEY_free);
    if (!pkey)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1)
        return false;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(assinatura.constData()),
                            static_cast<size_t>(assinatura.size()),
                            reinterpret_cast<const unsigned char*>(dados.constData()),
                            static_cast<size_t>(dados.size()))
           == 1;
}

QList<int> partes(const QString& versao, bool* ok)
{
    QList<int> numeros;
    *ok = !versao.isEmpty();
    for (const QString& p : versao.split(QLatin1Char('.'))) {
        bool n = false;
        numeros << p.toInt(&n);
        *ok = *ok && n && !p.isEmpty() && numeros.last() >= 0;
    }
    return numeros;
}

size_t recebe(char* dados, size_t tamanho, size_t n, void* destino)
{
    auto* buffer = static_cast<QByteArray*>(destino);
    const size_t total = tamanho * n;
    if (buffer->size() + static_cast<qsizetype>(total) > kTamanhoMaximo)
        return 0;  // stops the transfer: nothing this large is a manifest
    buffer->append(dados, static_cast<qsizetype>(total));
    return total;
}

}  // namespace

QByteArray chavePublicaAtualizacao()
{
    return QByteArray(reinterpret_cast<const char*>(kChave), sizeof kChave);
}

int comparaVersoes(const QString& a, const QString& b)
{
    bool okA = false, okB = false;
    QList<int> pa = partes(a, &okA), pb = partes(b, &okB);
    while (pa.size() < pb.size())
        pa << 0;
    while (pb.size() < pa.size())
        pb << 0;
    for (qsizetype i = 0; i < pa.size(); ++i) {
        if (pa[i] != pb[i])
            return pa[i] < pb[i] ? -1 : 1;
    }
    return 0;
}

VerificacaoAtualizacao decideAtualizacao(const QByteArray& manifesto, const QString& versaoLocal,
                                       const QByteArray& chavePublica)
{
    VerificacaoAtualizacao r;
    r.decisao = DecisaoAtualizacao::AssinaturaInvalida;
    const QByteArray marca = "assinatura=";
    const qsizetype pos = manifesto.startsWith(marca) ? 0 : manifesto.lastIndexOf("\n" + marca);
    if (pos < 0)
        return r;
    const qsizetype inicioAssinatura = pos == 0 ? 0 : pos + 1;
    const QByteArray assinado = manifesto.left(inicioAssinatura);
    const QByteArray assinatura = QByteArray::fromBase64(
        manifesto.mid(inicioAssinatura + marca.size()).trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!verificaEd25519(assinado, assinatura, chavePublica))
        return r;

    ManifestoAtualizacao m;
    for (const QByteArray& linha : assinado.split('\n')) {
        const qsizetype igual = linha.indexOf('=');
        if (igual <= 0)
            continue;
        const QByteArray chave = linha.left(igual).trimmed();
        const QString valor = QString::fromUtf8(linha.mid(igual + 1)).trimmed();
        if (chave == "versao")
            m.versao = valor;
        else if (chave == "atualizacao")
            m.atualizacao = valor;
        else if (chave == "arquivo")
            m.arquivo = valor;
        else if (chave == "sha256")
            m.sha256 = valor.toLatin1().toLower();
    }
    bool versaoOk = false;
    partes(m.versao, &versaoOk);
    const bool hashOk = m.sha256.size() == 64
                        && std::all_of(m.sha256.begin(), m.sha256.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!versaoOk || !hashOk || m.arquivo.isEmpty()) {
        r.decisao = DecisaoAtualizacao::ManifestoInvalido;
        return r;
    }
    r.manifesto = m;
    r.decisao = comparaVersoes(m.versao, versaoLocal) > 0 ? DecisaoAtualizacao::Atualizar : DecisaoAtualizacao::EmDia;
    return r;
}

VerificacaoAtualizacao VerificaAtualizacao(const QString& endereco, const QString& versaoLocal,
                                         const QByteArray& chavePublica, int prazoMs, const QString& certificadosCA)
{
    VerificacaoAtualizacao r;
    const QString e = endereco.trimmed();
    const bool https = e.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    const bool arquivo = e.startsWith(QLatin1String("file://"), Qt::CaseInsensitive);
    if (!https && !arquivo)
        return r;  // a plain http (or any other) address is never read

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        return r;
    QByteArray corpo;
    const QByteArray url = e.toUtf8();
    const QByteArray ca = certificadosCA.toLocal8Bit();
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.constData());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, https ? "https" : "file");
    curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::min(prazoMs, 2000)));
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(prazoMs));
    curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl.get(), CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2);
    if (!ca.isEmpty())
        curl_easy_setopt(curl.get(), CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, recebe);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &corpo);
    if (curl_easy_perform(curl.get()) != CURLE_OK)
        return r;
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (https && status != 200)
        return r;
    return decideAtualizacao(corpo, versaoLocal, chavePublica);
}

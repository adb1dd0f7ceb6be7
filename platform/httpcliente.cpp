#include "platform/httpcliente.h"

#include "core/win1252.h"

#include <QStringDecoder>
#include <curl/curl.h>
#include <zlib.h>

#include <memory>

namespace {

struct CurlInit {
    CurlInit() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

struct DestinoCorpo {
    QByteArray* corpo;
    qsizetype limite;   // 0: none
    bool excedido = false;
};

size_t receberCorpo(char* dados, size_t tamanho, size_t n, void* destino)
{
    auto* d = static_cast<DestinoCorpo*>(destino);
    const qsizetype bytes = qsizetype(tamanho * n);
    if (d->limite > 0 && d->corpo->size() + bytes > d->limite) {
        d->excedido = true;
        return 0;   // libcurl ends the exchange with a write error
    }
    d->corpo->append(dados, bytes);
    return tamanho * n;
}

size_t receberCabecalho(char* dados, size_t tamanho, size_t n, void* destino)
{
    auto* resposta = static_cast<HttpResposta*>(destino);
    const QString linha = QString::fromLatin1(dados, qsizetype(tamanho * n)).trimmed();
    if (linha.startsWith(QLatin1String("HTTP/"))) {
        // a new status line (after a redirect or 100 Continue) starts the headers again
        resposta->cabecalhos.clear();
        const QStringList partes = linha.split(u' ');
        resposta->protocolo = partes.value(0).mid(5);
        resposta->razao = partes.mid(2).join(u' ');
    }
    if (!linha.isEmpty())
        resposta->cabecalhos.append(linha);
    return tamanho * n;
}

int conferirAbortar(void* abortar, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<std::atomic<bool>*>(abortar)->load() ? 1 : 0;
}

bool ehPem(const QByteArray& dados) { return dados.contains("-----BEGIN"); }

QByteArray inflar(const QByteArray& dados, qsizetype limite)
{
    z_stream z{};
    if (inflateInit2(&z, 15 + 32) != Z_OK)   // 32: gzip or zlib header, detected
        return {};
    QByteArray saida;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    z.avail_in = uInt(dados.size());
    char bloco[16384];
    int rc = Z_OK;
    do {
        z.next_out = reinterpret_cast<Bytef*>(bloco);
        z.avail_out = sizeof bloco;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&z);
            return {};
        }
        const qsizetype produzidos = qsizetype(sizeof bloco - z.avail_out);
        if (saida.size() + produzidos > limite) {
            inflateEnd(&z);
            throw RespostaExcessiva(QStringLiteral("Resposta do servidor recusada: passa de %1 depois de descomprimida")
                                        .arg(TamanhoLegivel(limite)));
        }
        saida.append(bloco, produzidos);
    } while (rc != Z_STREAM_END && z.avail_in > 0);
    inflateEnd(&z);
    return saida;
}

}  // namespace

struct HttpCliente::Conexao {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl{curl_easy_init(), &curl_easy_cleanup};
};

HttpCliente::HttpCliente() = default;
HttpCliente::~HttpCliente() = default;

void HttpCliente::FecharConexao()
{
    m_conexao.reset();
}

void HttpCliente::LimparCertificados()
{
    Certificado.clear();
    ChavePrivada.clear();
    ArquivoCRT.clear();
    ArquivoKEY.clear();
}

HttpResposta HttpCliente::Executar(const QString& metodo, const QString& url, const QByteArray& corpo)
{
    static CurlInit init;
    HttpResposta resposta;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> avulsa(nullptr, &curl_easy_cleanup);
    CURL* c = nullptr;
    if (ManterConexao) {
        if (!m_conexao)
            m_conexao = std::make_unique<Conexao>();
        c = m_conexao->curl.get();
        curl_easy_reset(c);   // options start afresh; the open connection stays
    } else {
        m_conexao.reset();
        avulsa.reset(curl_easy_init());
        c = avulsa.get();
    }
    const QByteArray urlBytes = url.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(TimeOut > 0 ? TimeOut : 0));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = ArquivoCA.toLocal8Bit();
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());

    curl_blob certBlob{}, keyBlob{};
    const QByteArray crtArquivo = ArquivoCRT.toLocal8Bit(), keyArquivo = ArquivoKEY.toLocal8Bit();
    if (!Certificado.isEmpty()) {
        certBlob = {const_cast<char*>(Certificado.constData()), size_t(Certificado.size()), CURL_BLOB_NOCOPY};
        curl_easy_setopt(c, CURLOPT_SSLCERT_BLOB, &certBlob);
        curl_easy_setopt(c, CURLOPT_SSLCERTTYPE, ehPem(Certificado) ? "PEM" : "DER");
    } else if (!crtArquivo.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_SSLCERT, crtArquivo.constData());
    }
    if (!ChavePrivada.isEmpty()) {
        keyBlob = {const_cast<char*>(ChavePrivada.constData()), size_t(ChavePrivada.size()), CURL_BLOB_NOCOPY};
        curl_easy_setopt(c, CURLOPT_SSLKEY_BLOB, &keyBlob);
        curl_easy_setopt(c, CURLOPT_SSLKEYTYPE, ehPem(ChavePrivada) ? "PEM" : "DER");
    } else if (!keyArquivo.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_SSLKEY, keyArquivo.constData());
    }

    QByteArray proxy, proxyUsuario, proxySenha;
    if (!ProxyHost.isEmpty()) {
        proxy = (ProxyHost + (ProxyPort.isEmpty() ? QString() : u':' + ProxyPort)).toUtf8();
        curl_easy_setopt(c, CURLOPT_PROXY, proxy.constData());
        if (!ProxyUser.isEmpty()) {
            proxyUsuario = ProxyUser.toUtf8();
            proxySenha = ProxyPass.toUtf8();
            curl_easy_setopt(c, CURLOPT_PROXYUSERNAME, proxyUsuario.constData());
            curl_easy_setopt(c, CURLOPT_PROXYPASSWORD, proxySenha.constData());
        }
    }

    curl_slist* lista = nullptr;
    QList<QByteArray> guardadas;
    auto juntar = [&](const QString& linha) {
        guardadas.append(linha.toUtf8());
        lista = curl_slist_append(lista, guardadas.last().constData());
    };
    for (const QString& linha : Cabecalhos)
        juntar(linha);
    juntar(ContentType.isEmpty() ? QStringLiteral("Content-Type:") : QStringLiteral("Content-Type: ") + ContentType);
    juntar(QStringLiteral("Expect:"));
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> guardaLista(lista, &curl_slist_free_all);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, lista);

    const QByteArray metodoBytes = metodo.toUpper().toLatin1();
    if (metodoBytes == "GET" && corpo.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, long(corpo.size()));
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, corpo.constData());
        if (metodoBytes != "POST")
            curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, metodoBytes.constData());
    }

    m_abortar->store(false);
    const std::shared_ptr<std::atomic<bool>> abortar = m_abortar;
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, conferirAbortar);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, abortar.get());
    DestinoCorpo destino{&resposta.corpo, LimiteCorpo};
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, receberCorpo);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &destino);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, receberCabecalho);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &resposta);
    char erro[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);

    const CURLcode rc = curl_easy_perform(c);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    resposta.status = int(status);
    if (rc != CURLE_OK) {
        resposta.erroTransporte = int(rc);
        resposta.corpoCortado = destino.excedido;
        resposta.erroTexto = destino.excedido
            ? QStringLiteral("Resposta do servidor recusada: passa de %1").arg(TamanhoLegivel(LimiteCorpo))
            : QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(rc));
    }
    return resposta;
}

QString TamanhoLegivel(qsizetype bytes)
{
    constexpr qsizetype mb = 1024 * 1024;
    return bytes > 0 && bytes % mb == 0 ? QStringLiteral("%1 MB").arg(bytes / mb) : QStringLiteral("%1 bytes").arg(bytes);
}

QString TextoDaResposta(const QByteArray& corpo, qsizetype limite)
{
    QByteArray bytes = corpo;
    const bool gzip = bytes.size() > 2 && uchar(bytes[0]) == 0x1f && uchar(bytes[1]) == 0x8b;
    const bool zlib = bytes.size() > 2 && uchar(bytes[0]) == 0x78
        && ((uchar(bytes[0]) << 8) | uchar(bytes[1])) % 31 == 0;
    if (gzip || zlib) {
        const QByteArray inflado = inflar(bytes, limite);
        if (!inflado.isEmpty())
            bytes = inflado;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8(bytes);
    if (utf8.hasError())
        texto = fromWin1252(bytes);
    return texto;
}

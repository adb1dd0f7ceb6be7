#include "platform/consultacep.h"

#include "platform/estacao.h"
#include "platform/httpcliente.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

std::unique_ptr<PostalCodeLookup>& servicoInstalado()
{
    static std::unique_ptr<PostalCodeLookup> servico;
    return servico;
}

}  // namespace

QString ConsultaCepViaCep::enderecoPadrao() { return QStringLiteral("https://viacep.com.br"); }

ConsultaCepViaCep::ConsultaCepViaCep() = default;

ConsultaCepViaCep::~ConsultaCepViaCep() = default;

bool ConsultaCepViaCep::online() const { return Estacao::conectadoInternet(); }

QList<EnderecoCep> ConsultaCepViaCep::consulta(const QString& cep)
{
    // Only the eight digits reach the address of the request.
    static const QRegularExpression oitoDigitos(QStringLiteral("^[0-9]{8}$"));
    if (!oitoDigitos.match(cep).hasMatch())
        throw PostalCodeError(QStringLiteral("CEP inválido"));
    // The client is made on the first look-up: the program installs this service at start.
    if (!m_http)
        m_http = std::make_unique<HttpCliente>();
    m_http->TimeOut = TempoLimite;
    const HttpResposta r =
        m_http->Executar(QStringLiteral("GET"), EnderecoBase + QStringLiteral("/ws/") + cep + QStringLiteral("/json/"),
                         QByteArray());
    if (r.erroTransporte != 0)
        throw PostalCodeError(QStringLiteral("Serviço de CEP indisponível: ") + r.erroTexto);
    if (r.status < 200 || r.status >= 300)
        throw PostalCodeError(QStringLiteral("Serviço de CEP recusou a consulta (HTTP %1)").arg(r.status));
    const QJsonDocument doc = QJsonDocument::fromJson(r.corpo);
    if (!doc.isObject())
        throw PostalCodeError(QStringLiteral("Resposta inválida do serviço de CEP"));
    const QJsonObject o = doc.object();
    // An unknown CEP comes back as {"erro": true} (or "true" as text).
    const QJsonValue erro = o.value(QStringLiteral("erro"));
    if (erro.toBool() || erro.toString() == QStringLiteral("true"))
        return {};
    const auto texto = [&o](const char* chave) { return o.value(QLatin1String(chave)).toString().trimmed(); };
    EnderecoCep e;
    e.cep = texto("cep").remove(u'-');
    e.logradouro = texto("logradouro");
    e.complemento = texto("complemento");
    e.bairro = texto("bairro");
    e.codigoIbge = texto("ibge");
    e.municipio = texto("localidade");
    e.uf = texto("uf");
    if (e.cep.isEmpty() && e.logradouro.isEmpty() && e.municipio.isEmpty())
        return {};
    return {e};
}

PostalCodeLookup& servicoCep()
{
    static NoPostalCodeLookup semServico;
    return servicoInstalado() ? *servicoInstalado() : semServico;
}

void instalaServicoCep(std::unique_ptr<PostalCodeLookup> servico) { servicoInstalado() = std::move(servico); }

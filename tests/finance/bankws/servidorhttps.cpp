#include "tests/finance/bankws/servidorhttps.h"

#include "finance/bankws/boletows.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrlQuery>

struct ServidorHttps::Impl {
    QTemporaryDir pasta;
    QProcess processo;
    QString host;
    ~Impl()
    {
        if (processo.state() != QProcess::NotRunning) {
            processo.kill();
            processo.waitForFinished(5000);
        }
    }
};

namespace {

QString fonte(const QString& relativo)
{
    return qEnvironmentVariable("DZ_SOURCE_DIR", QStringLiteral(DZ_SOURCE_DIR_FALLBACK)) + u'/' + relativo;
}

}  // namespace

QString PedidoRecebido::cabecalho(const QString& nome) const
{
    for (const auto& [n, v] : cabecalhos)
        if (n.compare(nome, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

QStringList PedidoRecebido::nomesCabecalhos() const
{
    QStringList nomes;
    for (const auto& par : cabecalhos)
        nomes.append(par.first);
    return nomes;
}

QString PedidoRecebido::corpoFormulario(const QString& chave) const
{
    return QUrlQuery(corpo).queryItemValue(chave, QUrl::FullyDecoded);
}

ServidorHttps& ServidorHttps::instancia()
{
    static ServidorHttps servidor;
    return servidor;
}

ServidorHttps::ServidorHttps() : d(std::make_shared<Impl>())
{
    const QString p = d->pasta.path();
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), p + QStringLiteral("/chave.pem"), QStringLiteral("-out"),
                   p + QStringLiteral("/certificado.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1")});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
        m_erro = QStringLiteral("openssl: ") + QString::fromLocal8Bit(openssl.readAllStandardError());
        return;
    }
    d->processo.setProcessChannelMode(QProcess::SeparateChannels);
    d->processo.start(QStringLiteral("python3"), {fonte(QStringLiteral("tests/finance/bankws/data/servidor_https.py")), p,
                                                  p + QStringLiteral("/certificado.pem"), p + QStringLiteral("/chave.pem")});
    // readiness: the server prints its port once it listens
    QByteArray saida;
    while (!saida.contains('\n') && d->processo.waitForReadyRead(30000))
        saida += d->processo.readAllStandardOutput();
    const QList<QByteArray> partes = saida.trimmed().split(' ');
    if (partes.size() != 2 || partes[0] != "PRONTO") {
        m_erro = QStringLiteral("servidor: ") + QString::fromLocal8Bit(d->processo.readAllStandardError());
        return;
    }
    d->host = QStringLiteral("127.0.0.1:") + QString::fromLatin1(partes[1]);
}

QString ServidorHttps::host() const { return d->host; }
QString ServidorHttps::pasta() const { return d->pasta.path(); }
QString ServidorHttps::arquivoCA() const { return d->pasta.path() + QStringLiteral("/certificado.pem"); }
QString ServidorHttps::arquivoChave() const { return d->pasta.path() + QStringLiteral("/chave.pem"); }

void ServidorHttps::limpar()
{
    QFile::remove(pasta() + QStringLiteral("/respostas.jsonl"));
    QFile::remove(pasta() + QStringLiteral("/pedidos.jsonl"));
}

void ServidorHttps::responder(int status, const QString& corpo, const QJsonObject& extras)
{
    QJsonObject r = extras;
    r.insert(QStringLiteral("status"), status);
    r.insert(QStringLiteral("corpo"), corpo);
    QFile f(pasta() + QStringLiteral("/respostas.jsonl"));
    if (f.open(QIODevice::Append))
        f.write(QJsonDocument(r).toJson(QJsonDocument::Compact) + '\n');
}

QList<PedidoRecebido> ServidorHttps::pedidos() const
{
    QList<PedidoRecebido> lista;
    QFile f(pasta() + QStringLiteral("/pedidos.jsonl"));
    if (!f.open(QIODevice::ReadOnly))
        return lista;
    for (const QByteArray& linha : f.readAll().split('\n')) {
        if (linha.trimmed().isEmpty())
            continue;
        const QJsonObject o = QJsonDocument::fromJson(linha).object();
        PedidoRecebido p;
        p.metodo = o.value(QLatin1String("metodo")).toString();
        p.caminho = o.value(QLatin1String("caminho")).toString();
        for (const QJsonValue& v : o.value(QLatin1String("cabecalhos")).toArray())
            p.cabecalhos.append({v.toArray().at(0).toString(), v.toArray().at(1).toString()});
        p.corpo = o.value(QLatin1String("corpo")).toString();
        p.certificadoCliente = o.value(QLatin1String("certificadoCliente")).toString();
        lista.append(p);
    }
    return lista;
}

namespace BankWsTeste {

void configurar(TVIRuBoleto& boleto, TVIRuTipoCobranca tipo)
{
    ServidorHttps& s = ServidorHttps::instancia();
    boleto.Banco().setTipoCobranca(tipo);
    TVIRuCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Loja Exemplo Ltda");
    c.setTipoInscricao(TVIRuPessoa::pJuridica);
    c.setCNPJCPF(QStringLiteral("11222333000181"));
    c.setAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.setConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.Convenio = QStringLiteral("3128557");
    c.Modalidade = QStringLiteral("35");
    c.CodigoCedente = QStringLiteral("123456");
    c.CedenteWS.ClientID = QStringLiteral("cliente-id");
    c.CedenteWS.ClientSecret = QStringLiteral("segredo-do-cliente");
    c.CedenteWS.Scope = QStringLiteral("cobrancas.boletos-requisicao");
    c.CedenteWS.KeyUser = QStringLiteral("chave-app-dev");
    TVIRuWebService& ws = boleto.Configuracoes().WebService;
    ws.ArquivoCA = s.arquivoCA();
    ws.ArquivoCRT = s.arquivoCA();
    ws.ArquivoKEY = s.arquivoChave();
    ws.Ambiente = TTipoAmbienteWS::tawsHomologacao;
    ws.TimeOut = 20000;
    static int n = 0;
    const QString log = s.pasta() + QStringLiteral("/log%1").arg(++n);
    boleto.Configuracoes().Arquivos.PathGravarRegistro = log;
    boleto.Configuracoes().Arquivos.LogNivel = TNivelLog::logParanoico;
    boleto.CriarDespachante = [](TVIRuBoleto& b) -> std::unique_ptr<TVIRuBoletoDespachante> {
        auto ws = std::make_unique<TBoletoWS>(b);
        apontarHosts(*ws);
        return ws;
    };
}

TVIRuTitulo& titulo(TVIRuBoleto& boleto, const QString& nossoNumero)
{
    TVIRuTitulo& t = boleto.CriarTituloNaLista();
    t.setCarteira(QStringLiteral("17"));
    t.setNossoNumero(nossoNumero);
    t.setVencimento(QDate(2026, 5, 20));
    t.DataDocumento = QDate(2026, 4, 20);
    t.setValorDocumento(Currency::fromRaw(1234500));   // 123,45
    t.NumeroDocumento = QStringLiteral("NF 1234/a");
    t.SeuNumero = QStringLiteral("pedido-77");
    t.EspecieDoc = QStringLiteral("DM");
    TVIRuSacado& s = t.Sacado;
    s.Pessoa = TVIRuPessoa::pFisica;
    s.NomeSacado = QStringLiteral("José da Silva");
    s.CNPJCPF = QStringLiteral("123.456.789-09");
    s.Logradouro = QStringLiteral("Rua das Flores");
    s.Numero = QStringLiteral("10");
    s.Bairro = QStringLiteral("Centro");
    s.Cidade = QStringLiteral("Curitiba");
    s.UF = QStringLiteral("PR");
    s.CEP = QStringLiteral("80010-000");
    return t;
}

void apontarHosts(TBoletoWS& ws)
{
    const QString host = ServidorHttps::instancia().host();
    for (const char* chave : {"bb.api.producao", "bb.api.homologacao", "bb.oauth.producao", "bb.oauth.sandbox",
                              "bb.ws.producao", "bb.ws.homologacao", "bb.ws.oauth.producao", "bb.ws.oauth.homologacao",
                              "caixa.servico", "itau.gerador", "itau.oauth", "sicredi.api", "sicredi.ecomm", "safra.producao", "safra.homologacao",
                              "pensebank.producao", "pensebank.sandbox", "santander.cobranca", "santander.ticket",
                              "credisis.servico", "santander.api.producao", "santander.api.sandbox",
                              "sicoob.api", "sicoob.sandbox", "sicoob.auth"})
        ws.Hosts.insert(QLatin1String(chave), host);
}

QString textoLog(const TVIRuBoleto& boleto)
{
    QFile f(const_cast<TVIRuBoleto&>(boleto).Configuracoes().Arquivos.PathGravarRegistro + QStringLiteral("/ArqBoletoWS.log"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

QString xmllint(const QString& xml)
{
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("-")});
    if (!p.waitForStarted(10000))
        return QStringLiteral("xmllint ausente");
    p.write(xml.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
}

QString msg(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EVIRuBoleto& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(nenhuma mensagem)");
}

}  // namespace BankWsTeste

#include "finance/bankws/boletows.h"

#include "core/win1252.h"
#include "finance/bankws/bancobrasilapi.h"
#include "finance/bankws/bancobrasilws.h"
#include "finance/bankws/caixa.h"
#include "finance/bankws/credisis.h"
#include "finance/bankws/itau.h"
#include "finance/bankws/oauth.h"
#include "finance/bankws/pensebank.h"
#include "finance/bankws/safra.h"
#include "finance/bankws/santander.h"
#include "finance/bankws/sicoob.h"
#include "finance/bankws/sicredi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QTimeZone>

QString MsgMetodoNaoImplementado(const QString& rotulo)
{
    return QStringLiteral("Metodo %1 nao Implementado ").arg(rotulo);
}

QString MsgOperacaoNaoImplementada(TOperacao operacao)
{
    return QStringLiteral("Operação %1 nao Implementado para este Banco").arg(OperacaoToStr(operacao));
}

QString MascararSegredos(QString texto)
{
    // A name that carries a credential: keys, tokens, secrets, passwords, cookies, assertions.
    // Header lines, JSON members, XML elements and form or query parameters of such a name keep
    // their name and lose their value.
    static const QString nome = QStringLiteral(
        "[A-Za-z0-9_.-]*(?:authorization|token|username|secret|senha|password|passwd|assertion|apikey|api[-_]key|"
        "app[-_]key|chave|cookie|credential)[A-Za-z0-9_.-]*");
    using O = QRegularExpression;
    static const QRegularExpression cabecalho(
        QStringLiteral("((?<![A-Za-z0-9_.\"-])%1\\s*:[ \t]*)[^\\r\\n]*").arg(nome), O::CaseInsensitiveOption);
    static const QRegularExpression json(
        QStringLiteral("(\"%1\"\\s*:\\s*\")(?:[^\"\\\\]|\\\\.)*").arg(nome), O::CaseInsensitiveOption);
    static const QRegularExpression xml(
        QStringLiteral("(<((?:[A-Za-z0-9_]+:)?%1)(?:\\s[^>]*)?>)[^<]*(?=</\\2>)").arg(nome), O::CaseInsensitiveOption);
    static const QRegularExpression formulario(
        QStringLiteral("((?<![A-Za-z0-9_.-])%1=)[^&\\s\"]*").arg(nome), O::CaseInsensitiveOption);
    texto.replace(json, QStringLiteral("\\1****"));
    texto.replace(xml, QStringLiteral("\\1****"));
    texto.replace(formulario, QStringLiteral("\\1****"));
    texto.replace(cabecalho, QStringLiteral("\\1****"));
    return texto;
}

// ---- TBoletoWSClass ----

TBoletoWSClass::TBoletoWSClass(TBoletoWS& boletoWS, TVIRuBoleto& boleto)
    : FBoleto(&boleto), FBoletoWS(boletoWS)
{
    FHTTPSend.TimeOut = boleto.Configuracoes().WebService.TimeOut;
    FOAuth = std::make_unique<TOAuth>(&FHTTPSend, boleto, &boletoWS);
}

TBoletoWSClass::~TBoletoWSClass() = default;

QString TBoletoWSClass::GerarRemessa() { NaoImplementado(QStringLiteral("Gerar Remessa")); }
bool TBoletoWSClass::Enviar() { NaoImplementado(QStringLiteral("Enviar")); }

void TBoletoWSClass::NaoImplementado(const QString& rotulo) const
{
    throw EVIRuBoletoWSException(NomeClasse() + MsgMetodoNaoImplementado(rotulo));
}

void TBoletoWSClass::OperacaoNaoImplementada() const
{
    throw EVIRuBoletoWSException(NomeClasse() + MsgOperacaoNaoImplementada(Operacao()));
}

QString TBoletoWSClass::TextoResposta(const QByteArray& corpo) const
{
    try {
        return TextoDaResposta(corpo, FBoletoWS.LimiteResposta);
    } catch (const RespostaExcessiva& e) {
        throw EVIRuBoletoWSException(e.message());
    }
}

TVIRuWebService& TBoletoWSClass::WebService() const { return FBoleto->Configuracoes().WebService; }
TOperacao TBoletoWSClass::Operacao() const { return WebService().Operacao; }
TRetornoEnvioClass* TBoletoWSClass::Leitor() const { return FBoletoWS.Leitor(); }
void TBoletoWSClass::DoLog(const QString& texto, TNivelLog nivel) const { FBoletoWS.DoLog(texto, nivel); }

void TBoletoWSClass::CarregarCertificadosSSL()
{
    const TVIRuWebService& ws = WebService();
    FHTTPSend.LimparCertificados();
    if (!ws.ChavePrivada().isEmpty())
        FHTTPSend.ChavePrivada = ws.ChavePrivada();
    else
        FHTTPSend.ArquivoKEY = ws.ArquivoKEY;
    if (!ws.Certificado().isEmpty())
        FHTTPSend.Certificado = ws.Certificado();
    else
        FHTTPSend.ArquivoCRT = ws.ArquivoCRT;
    FHTTPSend.ArquivoCA = ws.ArquivoCA;
}

// ---- TRetornoEnvioClass ----

TRetornoEnvioClass::TRetornoEnvioClass(TVIRuBoleto& boleto) : FVIRuBoleto(boleto) {}

bool TRetornoEnvioClass::LerListaRetorno() { NaoImplementado(QStringLiteral("LerListaRetorno")); }
bool TRetornoEnvioClass::LerRetorno(TVIRuBoletoRetornoWS&) { NaoImplementado(QStringLiteral("LerRetorno")); }

bool TRetornoEnvioClass::RetornoEnvio(int indice)
{
    FVIRuTitulo = FVIRuBoleto.ListadeBoletos().at(size_t(indice)).get();
    NaoImplementado(QStringLiteral("Retorno Envio"));
}

void TRetornoEnvioClass::NaoImplementado(const QString& rotulo) const
{
    throw EVIRuBoletoWSException(NomeClasse() + MsgMetodoNaoImplementado(rotulo));
}

TOperacao TRetornoEnvioClass::Operacao() const { return FVIRuBoleto.Configuracoes().WebService.Operacao; }

// ---- TBoletoWS ----

TBoletoWS::TBoletoWS(TVIRuBoleto& boleto) : m_boleto(boleto)
{
    TVIRuArquivos& arquivos = boleto.Configuracoes().Arquivos;
    if (arquivos.LogNivel > TNivelLog::logNenhum && !arquivos.PathGravarRegistro.isEmpty()
        && !QDir(arquivos.PathGravarRegistro).exists())
        QDir().mkpath(arquivos.PathGravarRegistro);
    if (arquivos.NomeArquivoLog.isEmpty())
        arquivos.NomeArquivoLog = QStringLiteral("ArqBoletoWS.log");
    if (!arquivos.PathGravarRegistro.isEmpty() && QDir(arquivos.PathGravarRegistro).exists())
        m_arqLog = QDir(arquivos.PathGravarRegistro).filePath(QFileInfo(arquivos.NomeArquivoLog).fileName());
    else
        m_arqLog = arquivos.NomeArquivoLog;
    Pausar = [](quint32 ms) { QThread::msleep(ms); };
    m_cliente = std::make_unique<TBoletoWSClass>(*this, boleto);
}

TBoletoWS::~TBoletoWS() = default;

QString TBoletoWS::Host(const QString& chave) const
{
    static const QHash<QString, QString> padroes = {
        {QStringLiteral("bb.api.producao"), QStringLiteral("api.bb.com.br")},
        {QStringLiteral("bb.api.homologacao"), QStringLiteral("api.hm.bb.com.br")},
        {QStringLiteral("bb.oauth.producao"), QStringLiteral("oauth.bb.com.br")},
        {QStringLiteral("bb.oauth.sandbox"), QStringLiteral("oauth.sandbox.bb.com.br")},
        {QStringLiteral("bb.ws.producao"), QStringLiteral("cobranca.bb.com.br")},
        {QStringLiteral("bb.ws.homologacao"), QStringLiteral("cobranca.homologa.bb.com.br")},
        {QStringLiteral("bb.ws.oauth.producao"), QStringLiteral("oauth.bb.com.br")},
        {QStringLiteral("bb.ws.oauth.homologacao"), QStringLiteral("oauth.hm.bb.com.br")},
        {QStringLiteral("bb.ws.namespace"), QStringLiteral("www.tibco.com")},
        {QStringLiteral("caixa.servico"), QStringLiteral("barramento.caixa.gov.br")},
        {QStringLiteral("caixa.namespace"), QStringLiteral("caixa.gov.br")},
        {QStringLiteral("itau.gerador"), QStringLiteral("gerador-boletos.itau.com.br")},
        {QStringLiteral("itau.oauth"), QStringLiteral("oauth.itau.com.br")},
        {QStringLiteral("credisis.servico"), QStringLiteral("credisis.com.br")},
        {QStringLiteral("pensebank.producao"), QStringLiteral("api.pensebank.com.br")},
        {QStringLiteral("pensebank.sandbox"), QStringLiteral("sandbox.pensebank.com.br")},
        {QStringLiteral("safra.producao"), QStringLiteral("api.safra.com.br")},
        {QStringLiteral("safra.homologacao"), QStringLiteral("api-hml.safra.com.br")},
        {QStringLiteral("santander.api.producao"), QStringLiteral("trust-open.api.santander.com.br")},
        {QStringLiteral("santander.api.sandbox"), QStringLiteral("trust-sandbox.api.santander.com.br")},
        {QStringLiteral("santander.cobranca"), QStringLiteral("ymbcash.santander.com.br")},
        {QStringLiteral("santander.ticket"), QStringLiteral("ymbdlb.santander.com.br")},
        {QStringLiteral("santander.ns.cobranca"), QStringLiteral("impl.webservice.ymb.app.bsbr.altec.com")},
        {QStringLiteral("santander.ns.ticket"), QStringLiteral("impl.webservice.dl.app.bsbr.altec.com")},
        {QStringLiteral("sicoob.api"), QStringLiteral("api.sicoob.com.br")},
        {QStringLiteral("sicoob.sandbox"), QStringLiteral("sandbox.sicoob.com.br")},
        {QStringLiteral("sicoob.auth"), QStringLiteral("auth.sicoob.com.br")},
        {QStringLiteral("sicredi.api"), QStringLiteral("api-parceiro.sicredi.com.br")},
        {QStringLiteral("sicredi.ecomm"), QStringLiteral("cobrancaonline.sicredi.com.br")},
    };
    const QString valor = Hosts.value(chave);
    return valor.isEmpty() ? padroes.value(chave) : valor;
}

void TBoletoWS::SelecionarBanco(TVIRuTipoCobranca tipo)
{
    if (tipo == m_banco)
        return;
    m_banco = tipo;
    m_leitor.reset();
    m_cliente.reset();
    const QString versao = m_boleto.Configuracoes().WebService.VersaoDF.toUpper();
    bool ok = false;
    int numero = versao.toInt(&ok);
    if (!ok)
        numero = 0;
    using T = TVIRuTipoCobranca;
    switch (tipo) {
    case T::cobBancoDoBrasilAPI:
        m_cliente = std::make_unique<TBoletoW_BancoBrasil_API>(*this, m_boleto);
        m_leitor = std::make_unique<TRetornoEnvio_BancoBrasil_API>(m_boleto);
        break;
    case T::cobBancoDoBrasilWS:
        m_cliente = std::make_unique<TBoletoW_BancoBrasil>(*this, m_boleto);
        m_leitor = std::make_unique<TRetornoEnvio_BancoBrasil>(m_boleto);
        break;
    case T::cobCaixaEconomica:
        m_cliente = std::make_unique<TBoletoW_Caixa>(*this, m_boleto);
        m_leitor = std::make_unique<TRetornoEnvio_Caixa>(m_boleto);
        break;
    case T::cobItau:
        if (versao != QLatin1String("V2") && numero != 2) {
            m_cliente = std::make_unique<TBoletoW_Itau>(*this, m_boleto);
            m_leitor = std::make_unique<TRetornoEnvio_Itau>(m_boleto);
        }
        break;
    case T::cobCrediSIS:
        m_cliente = std::make_unique<TBoletoW_Credisis>(*this, m_boleto);
        m_leitor = std::make_unique<TRetornoEnvio_Credisis>(m_boleto);
        break;
    case T::cobPenseBankAPI:
        m_cliente = std::make_unique<TBoletoW_PenseBank_API>(*this, m_boleto);
        m_leitor = std::make_unique<TRetornoEnvio_PenseBank_API>(m_boleto);
        break;
    case T::cobBancoSafra:
        m_cliente = std::make_unique<TBoletoW_Safra>(*this, m_boleto);
        m_leitor = std::make_unique<TRetornoEnvio_Safra>(m_boleto);
        break;
    case T::cobSantander:
        if (versao == QLatin1String("V1") || numero == 1) {
            m_cliente = std::make_unique<TBoletoW_Santander_API>(*this, m_boleto);
            m_leitor = std::make_unique<TRetornoEnvio_Santander_API>(m_boleto);
        } else {
            m_cliente = std::make_unique<TBoletoW_Santander>(*this, m_boleto);
            m_leitor = std::make_unique<TRetornoEnvio_Santander>(m_boleto);
        }
        break;
    case T::cobBancoob:
    case T::cobBancoSicoob:
        if (versao != QLatin1String("V3") && numero != 3) {
            m_cliente = std::make_unique<TBoletoW_Sicoob>(*this, m_boleto);
            m_leitor = std::make_unique<TRetornoEnvio_Sicoob>(m_boleto);
        }
        break;
    case T::cobSicred:
        if (versao == QLatin1String("V2") || numero == 2) {
            m_cliente = std::make_unique<TBoletoW_Sicredi_APIV2>(*this, m_boleto);
            m_leitor = std::make_unique<TRetornoEnvio_Sicredi_APIV2>(m_boleto);
        } else {
            m_cliente = std::make_unique<TBoletoW_Sicredi_APIECOMM>(*this, m_boleto);
            m_leitor = std::make_unique<TRetornoEnvio_Sicredi_APIECOMM>(m_boleto);
        }
        break;
    default:
        break;
    }
    if (!m_cliente) {
        m_cliente = std::make_unique<TBoletoWSClass>(*this, m_boleto);
        m_leitor = std::make_unique<TRetornoEnvioClass>(m_boleto);
    }
}

bool TBoletoWS::Enviar()
{
    SelecionarBanco(m_boleto.Banco().TipoCobranca());
    bool resultado = false;
    try {
        m_cliente->FHTTPSend.TimeOut = m_boleto.Configuracoes().WebService.TimeOut;
        m_cliente->FHTTPSend.LimiteCorpo = LimiteResposta;
        TListadeBoletos& titulos = m_boleto.ListadeBoletos();
        if (titulos.empty()) {
            if (m_boleto.Configuracoes().WebService.Operacao != TOperacao::tpConsulta)
                return false;
            m_cliente->FTitulo = nullptr;
            m_cliente->GerarRemessa();
            resultado = m_cliente->Enviar();
            m_retornoWS = m_cliente->FRetornoWS;
            m_leitor->setRetWS(m_retornoWS);
            m_leitor->RetornoEnvio(0);
            return resultado;
        }
        for (size_t i = 0; i < titulos.size(); ++i) {
            m_cliente->FTitulo = titulos[i].get();
            // a title refused before its request is sent must not report the previous answer
            m_leitor->FCodRetorno = 0;
            m_leitor->FMsg.clear();
            const QString corpo = m_cliente->GerarRemessa();
            resultado = m_cliente->Enviar();
            m_retornoWS = m_cliente->FRetornoWS;
            m_leitor->setRetWS(m_retornoWS);
            m_leitor->FEnvWS = corpo;
            m_leitor->RetornoEnvio(int(i));
            const quint32 grupo = m_cliente->FQuantidadeMaximoEnvioIntervalo;
            if (grupo > 0 && i > 0 && i % grupo == 0 && m_cliente->FIntervaloEnvio > 0)
                Pausar(m_cliente->FIntervaloEnvio);
        }
    } catch (const std::exception& e) {
        const QString mensagem = dynamic_cast<const EVIRuBoleto*>(&e)
            ? static_cast<const EVIRuBoleto&>(e).message() : QString::fromUtf8(e.what());
        if (m_leitor && (m_leitor->FCodRetorno != 0 || !m_leitor->FMsg.trimmed().isEmpty()))
            DoLog(QStringLiteral("Erro Envio: %1\r\n%2\r\n%3").arg(m_leitor->FCodRetorno).arg(m_leitor->FMsg, mensagem),
                  TNivelLog::logSimples);
        else
            DoLog(QStringLiteral("Falha Envio: ") + mensagem, TNivelLog::logSimples);
        throw;
    }
    return resultado;
}

std::optional<std::pair<int, QString>> TBoletoWS::RetornoBanco() const
{
    if (!m_leitor)
        return std::nullopt;
    return std::make_pair(m_leitor->FCodRetorno, m_leitor->FMsg);
}

void TBoletoWS::DoLog(const QString& texto, TNivelLog nivel) const
{
    if (nivel == TNivelLog::logNenhum)
        return;
    const TVIRuArquivos& arquivos = m_boleto.Configuracoes().Arquivos;
    const QString linha = MascararSegredos(texto);
    bool tratado = false;
    if (arquivos.OnGravarLog)
        arquivos.OnGravarLog(linha, tratado);
    if (tratado || arquivos.LogNivel >= nivel)
        gravarLog(linha);
}

void TBoletoWS::gravarLog(const QString& linha) const
{
    if (m_arqLog.isEmpty())
        return;
    QFile arquivo(m_arqLog);
    if (!arquivo.open(QIODevice::Append | QIODevice::WriteOnly))
        return;
    arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QDateTime agora = QDateTime::currentDateTime();
    const int offset = agora.offsetFromUtc();
    const int absoluto = offset < 0 ? -offset : offset;
    const QString fuso = QStringLiteral("%1%2:%3").arg(offset < 0 ? u'-' : u'+')
        .arg(absoluto / 3600, 2, 10, QLatin1Char('0')).arg((absoluto % 3600) / 60, 2, 10, QLatin1Char('0'));
    arquivo.write(toWin1252(agora.toString(QStringLiteral("dd/MM/yy hh:mm:ss:zzz")) + u' ' + fuso
                            + QStringLiteral(" - ") + linha + QStringLiteral("\r\n")));
}

std::unique_ptr<TVIRuBoletoDespachante> CriarBoletoWS(TVIRuBoleto& boleto)
{
    return std::make_unique<TBoletoWS>(boleto);
}

#include "finance/bankws/boletowssoap.h"

#include "core/win1252.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStringDecoder>

TBoletoWSSOAP::TBoletoWSSOAP(TBoletoWS& boletoWS, TVIRuBoleto& boleto) : TBoletoWSClass(boletoWS, boleto)
{
    FTipoRegistro = QStringLiteral("xml");
    FPSoapAction = OperacaoToStr(TOperacao::tpInclui);
}

void TBoletoWSSOAP::DefinirEnvelopeSoap() { NaoImplementado(QStringLiteral("DefinirEnvelopeSoap")); }
void TBoletoWSSOAP::DefinirURL() { NaoImplementado(QStringLiteral("DefinirURL")); }
void TBoletoWSSOAP::DefinirServicoEAction() { NaoImplementado(QStringLiteral("DefinirServicoEAction")); }
void TBoletoWSSOAP::DefinirRootElement() { NaoImplementado(QStringLiteral("RootElement")); }
void TBoletoWSSOAP::DefinirAuthorization() { NaoImplementado(QStringLiteral("Authorization")); }
void TBoletoWSSOAP::GerarHeader() { NaoImplementado(QStringLiteral("GerarHeader")); }
void TBoletoWSSOAP::GerarDados() { NaoImplementado(QStringLiteral("GerarDados")); }
QString TBoletoWSSOAP::DefinirAtributosEnvelope() { NaoImplementado(QStringLiteral("DefinirAtributosEnvelope")); }

void TBoletoWSSOAP::DefinirContentType()
{
    if (FPContentType.isEmpty())
        FPContentType = QStringLiteral("text/xml; charset=utf-8");
}

void TBoletoWSSOAP::DefinirMimeType()
{
    if (FPMimeType.isEmpty())
        FPMimeType = QStringLiteral("text/xml");
}

QString TBoletoWSSOAP::CalcularHash(const QString& texto) const
{
    return QString::fromLatin1(QCryptographicHash::hash(toWin1252(texto), QCryptographicHash::Sha256).toBase64());
}

QString TBoletoWSSOAP::DadosSemDeclaracao() const
{
    QString dados = FPDadosMsg;
    const qsizetype inicio = dados.indexOf(QLatin1String("<?"));
    if (inicio >= 0) {
        const qsizetype fim = dados.indexOf(QLatin1String("?>"), inicio);
        if (fim >= 0)
            dados.remove(inicio, fim + 2 - inicio);
    }
    return dados;
}

QString TBoletoWSSOAP::GerarRemessa()
{
    FGerador.ListaDeAlertas.clear();
    FGerador.ArquivoFormatoXML.clear();
    DefinirRootElement();
    if (!FPRootElement.isEmpty())
        FGerador.wGrupo(FPRootElement);
    GerarHeader();
    GerarDados();
    if (!FPCloseRootElement.isEmpty())
        FGerador.wGrupo(u'/' + FPCloseRootElement);
    FPDadosMsg = FGerador.ArquivoFormatoXML;
    return FPDadosMsg;
}

bool TBoletoWSSOAP::Enviar()
{
    TRetornoEnvioClass* leitor = Leitor();
    leitor->FCodRetorno = 0;
    leitor->FMsg.clear();
    FPAuthorization.clear();
    DefinirURL();
    DefinirEnvelopeSoap();
    DoLog(QStringLiteral("Comando Enviar: ") + NomeClasse(), TNivelLog::logSimples);
    DoLog(QStringLiteral("Envelope Enviar: ") + FPEnvelopeSoap, TNivelLog::logParanoico);
    enviarSOAP();
    const int codigo = leitor->FHTTPResultCode;
    const bool resultado = codigo >= 200 && codigo <= 202;
    leitor->FMsg = MascararSegredos(QStringLiteral("HTTP_Code=%1 %2").arg(codigo).arg(FRetornoWS)).trimmed();
    DoLog(QStringLiteral("Retorno Envio: ") + NomeClasse(), TNivelLog::logSimples);
    DoLog(QStringLiteral("Código do Envio: %1").arg(codigo), TNivelLog::logSimples);
    if (resultado) {
        DoLog(QStringLiteral("Retorno Envio: ") + FRetornoWS, TNivelLog::logParanoico);
    } else {
        QString linha = QStringLiteral("Retorno Envio: ");
        if (leitor->FCodRetorno > 0)
            linha += QStringLiteral("\r\nErrorCode=%1").arg(leitor->FCodRetorno);
        DoLog(linha + QStringLiteral("\r\nResult=") + FRetornoWS, TNivelLog::logParanoico);
    }
    if (leitor->FCodRetorno != 0 && codigo == 0)
        throw EVIRuBoletoWSException(QStringLiteral("Falha de comunicação com o banco: ") + m_erroTransporte);
    return resultado;
}

void TBoletoWSSOAP::enviarSOAP()
{
    FRetornoWS.clear();
    CarregarCertificadosSSL();
    const TVIRuWebService& ws = WebService();
    FHTTPSend.TimeOut = ws.TimeOut;
    FHTTPSend.ProxyHost = ws.ProxyHost;
    FHTTPSend.ProxyPort = ws.ProxyPort;
    FHTTPSend.ProxyUser = ws.ProxyUser;
    FHTTPSend.ProxyPass = ws.ProxyPass;
    FHTTPSend.Cabecalhos.clear();
    if (!FPAuthorization.isEmpty())
        FHTTPSend.Cabecalhos.append(FPAuthorization);
    FHTTPSend.Cabecalhos.append(QStringLiteral("SOAPAction: \"%1\"").arg(FPSoapAction));
    FHTTPSend.ContentType = FPContentType;
    // A status outside 200 to 202 is no exception here: the reader turns the service's answer
    // (a SOAP fault, usually) into the title's rejection.
    const HttpResposta resposta = FHTTPSend.Executar(QStringLiteral("POST"), FPURL, FPEnvelopeSoap.toUtf8());
    if (resposta.corpoCortado)
        throw EVIRuBoletoWSException(QStringLiteral("Falha de comunicação com o banco: ") + resposta.erroTexto);
    FRetornoWS = resposta.corpo.isEmpty() ? QString() : TextoResposta(resposta.corpo);
    m_razao = resposta.razao;
    m_erroTransporte = resposta.erroTexto;
    TRetornoEnvioClass* leitor = Leitor();
    leitor->FCodRetorno = resposta.erroTransporte;
    leitor->FHTTPResultCode = resposta.status;
    leitor->FHTTPRazao = resposta.razao;
}

QString TRetornoEnvioSOAP::ConteudoDe(const QString& texto, const QString& tag)
{
    const QRegularExpression abre(QStringLiteral("<%1(\\s[^>]*)?>").arg(QRegularExpression::escape(tag)),
                                  QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = abre.match(texto);
    if (!m.hasMatch())
        return {};
    const qsizetype inicio = m.capturedEnd();
    const qsizetype fim = texto.indexOf(QStringLiteral("</") + tag, inicio, Qt::CaseInsensitive);
    return fim < 0 ? QString() : texto.mid(inicio, fim - inicio);
}

bool TRetornoEnvioSOAP::RetornoEnvio(int indice)
{
    FLeitor.Arquivo = DecodificaEntidadesXML(FRetWS);
    FLeitor.Grupo = FLeitor.Arquivo;
    if (FVIRuBoleto.ListadeBoletos().empty())
        return LerListaRetorno();
    return LerRetorno(FVIRuBoleto.ListadeBoletos().at(size_t(indice))->RetornoWeb());
}

QString TRetornoEnvioSOAP::TextoDoErro(const QString& resposta, const QString& razao)
{
    QString texto = ConteudoDe(resposta, QStringLiteral("faultstring")).trimmed();
    if (texto.isEmpty())
        texto = ConteudoDe(DecodificaEntidadesXML(resposta), QStringLiteral("faultstring")).trimmed();
    if (texto.isEmpty() && resposta.contains(QLatin1String("<html"), Qt::CaseInsensitive)) {
        // A proxy's or server's error page: its readable text, without head, scripts and tags.
        static const QRegularExpression fora(QStringLiteral("<(head|script|style)\\b.*?</\\1\\s*>"),
                                             QRegularExpression::CaseInsensitiveOption
                                                 | QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression marcacao(QStringLiteral("<[^>]*>"));
        static const QRegularExpression brancos(QStringLiteral("\\s+"));
        QString corpo = resposta;
        corpo.remove(fora).replace(marcacao, QStringLiteral(" "));
        texto = DecodificaEntidadesXML(corpo).replace(brancos, QStringLiteral(" ")).trimmed();
        if (texto.isEmpty())
            texto = ConteudoDe(resposta, QStringLiteral("title")).trimmed();
    }
    if (texto.isEmpty())
        texto = resposta.trimmed();
    if (texto.isEmpty())
        texto = razao.trimmed().isEmpty() ? QStringLiteral("Resposta vazia do banco") : razao.trimmed();
    return MascararSegredos(texto.left(1000));
}

void TRetornoEnvioSOAP::RejeitarSeErroHTTP(TVIRuBoletoRetornoWS& retorno) const
{
    if (FHTTPResultCode >= 200 && FHTTPResultCode <= 299)
        return;
    // The whole answer: a reader may have cut it down to a SOAP body the answer never had.
    TVIRuBoletoRejeicao& r = retorno.CriarRejeicaoLista();
    r.Codigo = QString::number(FHTTPResultCode);
    r.Mensagem = TextoDoErro(FRetWSOriginal.isEmpty() ? FRetWS : FRetWSOriginal, FHTTPRazao);
}

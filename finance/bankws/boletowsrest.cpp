#include "finance/bankws/boletowsrest.h"

#include "finance/bankws/leitorjson.h"
#include "finance/bankws/oauth.h"

#include <QJsonObject>

TBoletoWSREST::TBoletoWSREST(TBoletoWS& boletoWS, TVIRuBoleto& boleto) : TBoletoWSClass(boletoWS, boleto)
{
    FTipoRegistro = QStringLiteral("json");
}

QString TBoletoWSREST::GerarRemessa()
{
    FHTTPSend.Cabecalhos.clear();
    GerarHeader();
    GerarDados();
    return FPDadosMsg;
}

TBoletoWSREST& TBoletoWSREST::AddHeaderParam(const QString& nome, const QString& valor)
{
    FHeaderParamsList.emplace_back(nome, valor);
    return *this;
}

void TBoletoWSREST::DefinirAuthorization() { NaoImplementado(QStringLiteral("Authorization")); }
void TBoletoWSREST::DefinirURL() { NaoImplementado(QStringLiteral("DefinirURL")); }
void TBoletoWSREST::GerarHeader() { NaoImplementado(QStringLiteral("GerarHeader")); }
void TBoletoWSREST::GerarDados() { NaoImplementado(QStringLiteral("GerarDados")); }

void TBoletoWSREST::DefinirContentType()
{
    if (FPContentType.isEmpty())
        FPContentType = QStringLiteral("text/xml; charset=utf-8");
}

QString TBoletoWSREST::GerarTokenAutenticacao()
{
    DoLog(QStringLiteral("Autenticando Token... "), TNivelLog::logSimples);
    DefinirParamOAuth();
    OAuth().ParamsOAuth = FParamsOAuth;
    if (OAuth().GerarToken())
        return OAuth().Token;
    DoLog(QStringLiteral("Erro ao gerar token de Autenticação: %1").arg(OAuth().ErroComunicacao), TNivelLog::logSimples);
    return {};
}

void TBoletoWSREST::DefinirParamOAuth()
{
    CarregarCertificadosSSL();
    FParamsOAuth = QStringLiteral("grant_type=") + OAuth().GrantType() + QStringLiteral("&scope=") + OAuth().Scope();
}

bool TBoletoWSREST::Enviar()
{
    TRetornoEnvioClass* leitor = Leitor();
    leitor->FCodRetorno = 0;
    leitor->FMsg.clear();
    DefinirAuthorization();
    DefinirURL();
    DefinirContentType();
    CarregarCertificadosSSL();
    const TVIRuWebService& ws = WebService();
    FHTTPSend.ProxyHost = ws.ProxyHost;
    FHTTPSend.ProxyPort = ws.ProxyPort;
    FHTTPSend.ProxyUser = ws.ProxyUser;
    FHTTPSend.ProxyPass = ws.ProxyPass;
    DoLog(QStringLiteral("Comando Enviar: ") + NomeClasse(), TNivelLog::logSimples);
    DoLog(QStringLiteral("Comando Enviar: ") + FPDadosMsg, TNivelLog::logSimples);
    executarRequisicao();
    const int codigo = leitor->FHTTPResultCode;
    const bool resultado = codigo >= 200 && codigo <= 207;
    DoLog(QStringLiteral("Retorno Envio: ") + NomeClasse(), TNivelLog::logSimples);
    DoLog(QStringLiteral("Código do Envio: %1 1.1 %2").arg(codigo).arg(m_razao), TNivelLog::logSimples);
    if (resultado) {
        DoLog(QStringLiteral("Retorno Envio: ") + FRetornoWS, TNivelLog::logParanoico);
    } else {
        QString linha = QStringLiteral("Retorno Envio: ");
        if (leitor->FCodRetorno > 0)
            linha += QStringLiteral("\r\nErrorCode=%1").arg(leitor->FCodRetorno);
        DoLog(linha + QStringLiteral("\r\nResult=") + FRetornoWS, TNivelLog::logParanoico);
    }
    DoLog(QStringLiteral("Header:\r\n") + m_cabecalhosResposta.join(QStringLiteral("\r\n")), TNivelLog::logParanoico);
    return resultado;
}

void TBoletoWSREST::executarRequisicao()
{
    FHTTPSend.TimeOut = WebService().TimeOut;
    QStringList& linhas = FHTTPSend.Cabecalhos;
    linhas.clear();
    if (!FPAccept.isEmpty())
        linhas.append(QStringLiteral("Accept: ") + FPAccept);
    for (const QString* linha : {&FPAuthorization, &FPKeyUser, &FPIdentificador})
        if (!linha->isEmpty())
            linhas.append(*linha);
    linhas.append(FPHeaders);
    for (const auto& [nome, valor] : FHeaderParamsList)
        linhas.append(nome + QStringLiteral(": ") + valor);
    FHTTPSend.ContentType = FPContentType;
    const QString metodo = MetodoHTTPToStr(FMetodoHTTP);
    DoLog(QStringLiteral("URL: [%1] %2").arg(metodo, FPURL), TNivelLog::logSimples);
    DoLog(QStringLiteral("Header:\r\n") + linhas.join(QStringLiteral("\r\n")), TNivelLog::logParanoico);
    const HttpResposta resposta = FHTTPSend.Executar(metodo, FPURL, FPDadosMsg.toUtf8());
    // No answer at all (refused connection, unverifiable certificate, time-out) or one cut off
    // at the size limit is no bank answer a reader could turn into rejections: it stops the
    // send with the transport's text.
    if (resposta.erroTransporte != 0 && (resposta.status == 0 || resposta.corpoCortado))
        throw EVIRuBoletoWSException(QStringLiteral("Falha de comunicação com o banco: ") + resposta.erroTexto);
    FRetornoWS = resposta.corpo.isEmpty() ? QString() : TextoResposta(resposta.corpo);
    m_razao = resposta.razao;
    m_cabecalhosResposta = resposta.cabecalhos;
    TRetornoEnvioClass* leitor = Leitor();
    leitor->FCodRetorno = resposta.erroTransporte;
    leitor->FMsg = MascararSegredos(QStringLiteral("HTTP_Code=%1 %2 %3").arg(resposta.status).arg(resposta.razao, FRetornoWS))
                       .trimmed();
    leitor->FHTTPResultCode = resposta.status;
    leitor->FHTTPRazao = resposta.razao;
}

bool TRetornoEnvioREST::RetornoEnvio(int indice)
{
    if (FVIRuBoleto.ListadeBoletos().empty() || Operacao() == TOperacao::tpConsulta)
        return LerListaRetorno();
    FVIRuTitulo = FVIRuBoleto.ListadeBoletos().at(size_t(indice)).get();
    const bool resultado = LerRetorno(FVIRuTitulo->RetornoWeb());
    FVIRuTitulo->QrCode();   // takes the PIX data of the answer when the title has none
    return resultado;
}

TVIRuBoletoRetornoWS& TRetornoEnvioREST::NovoRegistroLista()
{
    TVIRuBoletoRetornoWS& r = FVIRuBoleto.CriarRetornoWebNaLista();
    r.HTTPResultCode = FHTTPResultCode;
    r.JSONEnvio = FEnvWS;
    return r;
}

TVIRuBoletoRejeicao& TRetornoEnvioREST::Rejeitar(TVIRuBoletoRetornoWS& r, const QString& codigo, const QString& versao,
                                                  const QString& mensagem, const QString& ocorrencia)
{
    TVIRuBoletoRejeicao& j = r.CriarRejeicaoLista();
    j.Codigo = codigo;
    j.Versao = versao;
    j.Mensagem = MascararSegredos(mensagem);
    j.Ocorrencia = ocorrencia;
    return j;
}

void TRetornoEnvioREST::RejeitarSemCorpo(TVIRuBoletoRetornoWS& r, int status, const QString& sigla, const QString& banco)
{
    if (status == 404)
        Rejeitar(r, QStringLiteral("404"), {}, QStringLiteral("NÃO ENCONTRADO. O servidor não conseguiu encontrar o recurso solicitado."));
    else if (status == 503)
        Rejeitar(r, QStringLiteral("503"), QStringLiteral("ERRO INTERNO ") + sigla,
                 QStringLiteral("SERVIÇO INDISPONÍVEL. O servidor está impossibilitado de lidar com a requisição no momento. "
                                "Tente mais tarde."),
                 QStringLiteral("ERRO INTERNO nos servidores do %1.").arg(banco));
}

bool TRetornoEnvioREST::LerObjeto(TVIRuBoletoRetornoWS& r, const QString& texto, QJsonObject& o) const
{
    if (LeitorJson::Objeto(texto, o))
        return true;
    Rejeitar(r, QString::number(FHTTPResultCode), {}, texto.left(1000));
    return false;
}

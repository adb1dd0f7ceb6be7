#include "finance/bankws/bancobrasilws.h"

#include "finance/bankws/oauth.h"
#include "finance/bankws/utilws.h"

#include <QRegularExpression>

#include <iterator>

using namespace BoletoWSUtil;

namespace {

const QString kDataBB = QStringLiteral("dd.MM.yyyy");

QString namespaceRegistro(const TBoletoWS& ws)
{
    return QStringLiteral("http://") + ws.Host(QStringLiteral("bb.ws.namespace"))
        + QStringLiteral("/schemas/bws_registro_cbr/Recursos/XSD/Schema.xsd");
}

int especieBB(const QString& especie)
{
    static const char* const kEspecies[] = {"CH", "DM", "DMI", "DS", "DSI", "DR", "LC", "NCC", "NCE", "NCI",
                                            "NCR", "NP", "NPR", "TM", "TS", "NS", "RC", "FAT", "ND", "AP",
                                            "ME", "PC"};
    for (int i = 0; i < int(std::size(kEspecies)); ++i)
        if (especie == QLatin1String(kEspecies[i]))
            return i + 1;
    return especie.toInt();
}

// A date the title left empty goes as the service's zero date, 30.12.1899.
QString dataBB(const QDate& data)
{
    return (data.isValid() ? data : QDate(1899, 12, 30)).toString(kDataBB);
}

}  // namespace

TBoletoW_BancoBrasil::TBoletoW_BancoBrasil(TBoletoWS& boletoWS, TVIRuBoleto& boleto) : TBoletoWSSOAP(boletoWS, boleto)
{
    const bool producao = OAuth().Ambiente() == TTipoAmbienteWS::tawsProducao;
    OAuth().setURL(QStringLiteral("https://")
                   + boletoWS.Host(producao ? QStringLiteral("bb.ws.oauth.producao") : QStringLiteral("bb.ws.oauth.homologacao"))
                   + QStringLiteral("/oauth/token"));
    IniciarEnvelope();
}

QString TBoletoW_BancoBrasil::DefinirAtributosEnvelope()
{
    return QStringLiteral("xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:sch=\"%1\"")
        .arg(namespaceRegistro(FBoletoWS));
}

void TBoletoW_BancoBrasil::DefinirURL()
{
    FPURL.clear();
    DefinirServicoEAction();
    DefinirAuthorization();
    FPVersaoServico = WebService().VersaoDF;
}

void TBoletoW_BancoBrasil::DefinirServicoEAction()
{
    if (Operacao() != TOperacao::tpInclui)
        OperacaoNaoImplementada();
    const bool producao = WebService().Ambiente == TTipoAmbienteWS::tawsProducao;
    FPServico = QStringLiteral("https://")
        + FBoletoWS.Host(producao ? QStringLiteral("bb.ws.producao") : QStringLiteral("bb.ws.homologacao"))
        + QStringLiteral(":7101/registrarBoleto");
    // a test host given with its own port replaces the service's fixed one
    if (FPServico.count(u':') > 2)
        FPServico.remove(QStringLiteral(":7101"));
    FPURL = FPServico;
    FPSoapAction = QStringLiteral("registrarBoleto");
}

void TBoletoW_BancoBrasil::DefinirRootElement()
{
    FPRootElement.clear();
    FPCloseRootElement.clear();
}

void TBoletoW_BancoBrasil::DefinirAuthorization()
{
    OAuth().setGrantType(QStringLiteral("client_credentials"));
    OAuth().ParamsOAuth = QStringLiteral("grant_type=") + OAuth().GrantType() + QStringLiteral("&scope=") + OAuth().Scope();
    CarregarCertificadosSSL();
    if (!OAuth().GerarToken())
        throw EVIRuBoletoWSException(NomeClasse()
                                     + QStringLiteral("Erro ao gerar token de Autenticação: %1").arg(OAuth().ErroComunicacao));
    FPAuthorization = QStringLiteral("Authorization: Bearer ") + OAuth().Token;
}

void TBoletoW_BancoBrasil::GerarHeader() {}

void TBoletoW_BancoBrasil::DefinirEnvelopeSoap()
{
    FPEnvelopeSoap = QStringLiteral("<soapenv:Envelope ") + FPSoapEnvelopeAtributtes
        + QStringLiteral("><soapenv:Header/><soapenv:Body>") + DadosSemDeclaracao()
        + QStringLiteral("</soapenv:Body></soapenv:Envelope>");
}

void TBoletoW_BancoBrasil::GerarDados()
{
    if (!FTitulo)
        return;
    if (Operacao() != TOperacao::tpInclui)
        OperacaoNaoImplementada();
    const TVIRuTitulo& t = *FTitulo;
    const TVIRuCedente& c = FBoleto->Cedente();
    TGerador& g = FGerador;
    using C = TfscTipoCampo;
    const auto campo = [&g](const char* tag, int max, const QVariant& valor, C tipo = C::tcStr) {
        g.wCampo(tipo, QString(), QStringLiteral("sch:") + QLatin1String(tag), 0, max, 1, valor);
    };
    const auto moeda = [](Currency v) { return QVariant::fromValue(v); };
    g.wGrupo(QStringLiteral("sch:requisicao"));
    campo("numeroConvenio", 9, c.Convenio);
    campo("numeroCarteira", 4, t.Carteira());
    campo("numeroVariacaoCarteira", 4, c.Modalidade);
    campo("codigoModalidadeTitulo", 1, c.CaracTitulo == TVIRuCaracTitulo::tcVinculada ? QStringLiteral("4") : QStringLiteral("1"));
    campo("dataEmissaoTitulo", 10, dataBB(t.DataDocumento));
    campo("dataVencimentoTitulo", 10, dataBB(t.Vencimento()));
    campo("valorOriginalTitulo", 15, moeda(t.ValorDocumento()), C::tcDe2);
    const bool comDesconto = t.ValorDesconto > Currency();
    QString codigoDesconto = QStringLiteral("0");
    if (comDesconto)
        codigoDesconto = t.TipoDesconto == TVIRuTipoDesconto::tdValorAntecipacaoDiaCorrido
                || t.TipoDesconto == TVIRuTipoDesconto::tdValorAntecipacaoDiaUtil
            ? QStringLiteral("3") : QStringLiteral("2");
    campo("codigoTipoDesconto", 1, codigoDesconto);
    if (comDesconto) {
        campo("dataDescontoTitulo", 10, dataBB(t.DataDesconto));
        if (codigoDesconto == QLatin1String("3"))
            campo("valorDescontoTitulo", 15, moeda(t.ValorDesconto), C::tcDe2);
        else
            campo("percentualDescontoTitulo", 15, moeda(t.ValorDesconto), C::tcDe4);
    }
    campo("valorAbatimentoTitulo", 15, moeda(t.ValorAbatimento), C::tcDe2);
    if (t.DiasDeProtesto() > 0)
        campo("quantidadeDiaProtesto", 3, t.DiasDeProtesto(), C::tcInt);
    int juros = 0;
    switch (t.CodigoMoraJuros) {
    case TVIRuCodigoJuros::cjValorDia: juros = 1; break;
    case TVIRuCodigoJuros::cjTaxaMensal: juros = 2; break;
    case TVIRuCodigoJuros::cjIsento: juros = 3; break;
    default: break;
    }
    campo("codigoTipoJuroMora", 1, QString::number(juros));
    if (juros == 2)
        campo("percentualJuroMoraTitulo", 5, moeda(t.ValorMoraJuros), C::tcDe2);
    else
        campo("valorJuroMoraTitulo", 19, moeda(t.ValorMoraJuros), C::tcDe2);
    const bool comMulta = t.PercentualMulta > Currency() && t.DataMulta.isValid();
    campo("codigoTipoMulta", 1, !comMulta ? QStringLiteral("0") : t.MultaValorFixo ? QStringLiteral("1") : QStringLiteral("2"));
    if (comMulta) {
        campo("dataMultaTitulo", 10, dataBB(t.DataMulta));
        if (t.MultaValorFixo)
            campo("valorMultaTitulo", 19, moeda(t.PercentualMulta), C::tcDe2);
        else
            campo("percentualMultaTitulo", 7, moeda(t.PercentualMulta), C::tcDe2);
    }
    campo("codigoAceiteTitulo", 1, t.Aceite == TVIRuAceiteTitulo::atSim ? QStringLiteral("A") : QStringLiteral("N"));
    campo("codigoTipoTitulo", 4, QString::number(especieBB(t.EspecieDoc)));
    campo("textoDescricaoTipoTitulo", 30, t.EspecieDoc);
    campo("indicadorPermissaoRecebimentoParcial", 1,
          t.TipoPagamento == TTipo_Pagamento::tpNao_Aceita_Valor_Divergente ? QStringLiteral("N") : QStringLiteral("S"));
    campo("textoNumeroTituloBeneficiario", 15, t.SeuNumero);
    campo("textoCampoUtilizacaoBeneficiario", 25, c.CodigoCedente);
    campo("codigoTipoContaCaucao", 1, QStringLiteral("0"));
    campo("textoNumeroTituloCliente", 20, QStringLiteral("000") + c.Convenio.rightJustified(7, u'0').left(7)
                                              + t.NossoNumero().rightJustified(10, u'0').left(10));
    if (!t.Mensagem.isEmpty())
        campo("textoMensagemBloquetoOcorrencia", 220, t.Mensagem.join(QStringLiteral("\n")));
    const TVIRuSacado& s = t.Sacado;
    campo("codigoTipoInscricaoPagador", 1, s.Pessoa == TVIRuPessoa::pFisica ? QStringLiteral("1") : QStringLiteral("2"));
    campo("numeroInscricaoPagador", 15, Digitos(s.CNPJCPF));
    campo("nomePagador", 60, s.NomeSacado);
    campo("textoEnderecoPagador", 60, s.Logradouro);
    campo("numeroCepPagador", 8, s.CEP);
    campo("nomeMunicipioPagador", 20, s.Cidade);
    campo("nomeBairroPagador", 20, s.Bairro);
    campo("siglaUfPagador", 2, s.UF);
    if (!s.Fone.trimmed().isEmpty())
        campo("textoNumeroTelefonePagador", 12, s.Fone);
    const TVIRuSacadoAvalista& a = s.SacadoAvalista;
    if (!a.CNPJCPF.trimmed().isEmpty()) {
        campo("codigoTipoInscricaoAvalista", 1, a.Pessoa == TVIRuPessoa::pFisica ? QStringLiteral("1") : QStringLiteral("2"));
        campo("numeroInscricaoAvalista", 15, Digitos(a.CNPJCPF));
        campo("nomeAvalistaTitulo", 60, a.NomeAvalista);
    }
    campo("codigoChaveUsuario", 8, c.CedenteWS.KeyUser.isEmpty() ? FBoletoWS.ChaveUsuarioBBPadrao : c.CedenteWS.KeyUser);
    campo("codigoTipoCanalSolicitacao", 1, QStringLiteral("5"));
    g.wGrupo(QStringLiteral("/sch:requisicao"));
}

bool TRetornoEnvio_BancoBrasil::RetornoEnvio(int indice)
{
    FRetWS = ConteudoDe(FRetWS, QStringLiteral("SOAP-ENV:Body")).trimmed();
    return TRetornoEnvioSOAP::RetornoEnvio(indice);
}

bool TRetornoEnvio_BancoBrasil::LerRetorno(TVIRuBoletoRetornoWS& r)
{
    TLeitor& l = FLeitor;
    l.Arquivo.remove(QStringLiteral("ns0:"));
    static const QRegularExpression declaracao(QStringLiteral(" xmlns:ns0=\"[^\"]*\""));
    l.Arquivo.remove(declaracao);
    l.Grupo = l.Arquivo;
    try {
        if (l.rExtrai(1, QStringLiteral("resposta")).isEmpty()) {
            r.HTTPResultCode = FHTTPResultCode;
            RejeitarSeErroHTTP(r);
            return true;
        }
        r.HTTPResultCode = FHTTPResultCode;
        r.JSONEnvio = FEnvWS;
        r.Header.Operacao = Operacao();
        const auto texto = [&l](const char* tag) { return l.rCampo(TfscTipoCampo::tcStr, QLatin1String(tag)).toString(); };
        r.CodRetorno = texto("codigoRetornoPrograma");
        r.OriRetorno = texto("nomeProgramaErro");
        r.MsgRetorno = texto("textoMensagemErro");
        r.DadosRet.Excecao = texto("numeroPosicaoErroPrograma");
        r.DadosRet.ControleNegocial.OriRetorno = texto("codigoCliente");
        r.DadosRet.ControleNegocial.CodRetorno = texto("numeroContratoCobranca");
        r.DadosRet.IDBoleto.CodBarras = texto("codigoBarraNumerico");
        r.DadosRet.IDBoleto.LinhaDig = texto("linhaDigitavel");
        r.DadosRet.IDBoleto.NossoNum = texto("textoNumeroTITULOCobrancaBb");
        // the program's own refusal (a code other than 0) reaches the title as a rejection
        if (!r.CodRetorno.isEmpty() && r.CodRetorno.toInt() != 0) {
            TVIRuBoletoRejeicao& j = r.CriarRejeicaoLista();
            j.Codigo = r.CodRetorno;
            j.Mensagem = r.MsgRetorno.trimmed();
            j.Campo = r.OriRetorno;
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

#include "finance/bankws/caixa.h"

#include "finance/bankws/utilws.h"

#include <QDateTime>
#include <functional>
#include <iterator>

using namespace BoletoWSUtil;

namespace {

const QString kEnvelopeSoap11 = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

QString especieCaixa(const QString& especie)
{
    static const char* const kEspecies[] = {"CH", "DM", "DMI", "DS", "DSI", "DR", "LC", "NCC", "NCE",
                                            "NCI", "NCR", "NP", "NPR", "TM", "TS", "NS", "RC", "FAT",
                                            "ND", "AP", "ME", "PC", "NF", "DD", "CPR"};
    for (int i = 0; i < int(std::size(kEspecies)); ++i)
        if (especie.compare(QLatin1String(kEspecies[i]), Qt::CaseInsensitive) == 0)
            return QString::number(i + 1).rightJustified(2, u'0');
    return QStringLiteral("99");
}

QVariant moeda(Currency c) { return QVariant::fromValue(c); }

}  // namespace

TBoletoW_Caixa::TBoletoW_Caixa(TBoletoWS& boletoWS, TVIRuBoleto& boleto) : TBoletoWSSOAP(boletoWS, boleto)
{
    IniciarEnvelope();
}

QString TBoletoW_Caixa::DefinirAtributosEnvelope()
{
    return QStringLiteral("xmlns:soapenv=\"%1\"").arg(kEnvelopeSoap11);
}

void TBoletoW_Caixa::DefinirURL()
{
    FPURL.clear();
    DefinirServicoEAction();
}

void TBoletoW_Caixa::DefinirServicoEAction()
{
    QString caminho;
    switch (Operacao()) {
    case TOperacao::tpInclui:
    case TOperacao::tpAltera:
    case TOperacao::tpBaixa:
        caminho = QStringLiteral("ManutencaoCobrancaBancaria/Boleto/Externo");
        FPSoapAction = OperacaoToStr(Operacao());
        break;
    case TOperacao::tpConsultaDetalhe:
        caminho = QStringLiteral("ConsultaCobrancaBancaria/Boleto");
        FPSoapAction = OperacaoToStr(TOperacao::tpConsulta);
        break;
    case TOperacao::tpConsulta:
        throw EVIRuBoletoWSException(MsgMetodoNaoImplementado(QStringLiteral("tpConsulta"))
                                     + QStringLiteral("utilizar tpConsultaDetalhe."));
    default:
        OperacaoNaoImplementada();
    }
    FPServico = QStringLiteral("https://") + FBoletoWS.Host(QStringLiteral("caixa.servico")) + QStringLiteral("/sibar/") + caminho;
    FPURL = FPServico;
}

void TBoletoW_Caixa::DefinirRootElement()
{
    const QString dominio = QStringLiteral("http://") + FBoletoWS.Host(QStringLiteral("caixa.namespace"));
    FPVersaoServico = FBoleto->Cedente().CedenteWS.IndicadorPix ? QStringLiteral("3.2") : QStringLiteral("3.0");
    QString prefixo = QStringLiteral("manutencaocobrancabancaria");
    QString caminho = QStringLiteral("/sibar/manutencao_cobranca_bancaria/boleto/externo");
    if (Operacao() == TOperacao::tpConsultaDetalhe) {
        FPVersaoServico = QStringLiteral("5.4");
        prefixo = QStringLiteral("consultacobrancabancaria");
        caminho = QStringLiteral("/sibar/consulta_cobranca_bancaria/boleto");
    }
    WebService().VersaoDF = FPVersaoServico;
    FPRootElement = QStringLiteral("%1:SERVICO_ENTRADA xmlns:%1=\"%2%3\" xmlns:sib=\"%2/sibar\"").arg(prefixo, dominio, caminho);
    FPCloseRootElement = prefixo + QStringLiteral(":SERVICO_ENTRADA");
}

void TBoletoW_Caixa::DefinirEnvelopeSoap()
{
    FPEnvelopeSoap = QStringLiteral("<soapenv:Envelope ") + FPSoapEnvelopeAtributtes + QStringLiteral("><soapenv:Body>")
        + DadosSemDeclaracao() + QStringLiteral("</soapenv:Body></soapenv:Envelope>");
}

QString TBoletoW_Caixa::nossoNumero17() const
{
    const QString numero = FTitulo->NossoNumero();
    return QStringLiteral("14") + numero.rightJustified(15, u'0').left(15);
}

QString TBoletoW_Caixa::TextoAutenticacao() const
{
    if (!FTitulo)
        return {};
    const TVIRuCedente& c = FBoleto->Cedente();
    bool ok = false;
    const qint64 beneficiario = c.CodigoCedente.trimmed().toLongLong(&ok);
    if (!ok)
        throw EVIRuBoletoWSException(NomeClasse() + QStringLiteral(" Código do beneficiário \"%1\" não é um número. ").arg(c.CodigoCedente));
    const QString documento = Digitos(c.CNPJCPF());
    if (documento.isEmpty())
        throw EVIRuBoletoWSException(NomeClasse() + QStringLiteral(" CNPJ/CPF do beneficiário não informado. "));
    const QString numero = FTitulo->NossoNumero().size() == 17 ? FTitulo->NossoNumero() : nossoNumero17();
    const QString codigo = QString::number(beneficiario).rightJustified(7, u'0');
    const QString doc14 = documento.rightJustified(14, u'0');
    switch (Operacao()) {
    case TOperacao::tpInclui:
    case TOperacao::tpAltera:
        return codigo + numero + FTitulo->Vencimento().toString(QStringLiteral("ddMMyyyy"))
            + Centavos(FTitulo->ValorDocumento(), 15) + doc14;
    case TOperacao::tpBaixa:
    case TOperacao::tpConsultaDetalhe:
        return codigo + numero + QString(8, u'0') + QString(15, u'0') + doc14;
    default:
        return {};
    }
}

void TBoletoW_Caixa::GerarHeader()
{
    const TVIRuCedente& c = FBoleto->Cedente();
    const TOperacao op = Operacao();
    FGerador.wGrupo(QStringLiteral("sib:HEADER"));
    FGerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("#01"), QStringLiteral("VERSAO"), 1, 10, 1, WebService().VersaoDF);
    if (FTitulo)
        FGerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("#02"), QStringLiteral("AUTENTICACAO"), 1, 64, 1,
                        CalcularHash(TextoAutenticacao()));
    const QString usuario = c.CedenteWS.ClientID.isEmpty() ? FBoletoWS.UsuarioServicoCaixaPadrao : c.CedenteWS.ClientID;
    FGerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("#03"), QStringLiteral("USUARIO_SERVICO"), 1, 8, 1, usuario);
    FGerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("#04"), QStringLiteral("OPERACAO"), 1, 50, 1,
                    OperacaoToStr(op == TOperacao::tpConsultaDetalhe ? TOperacao::tpConsulta : op));
    FGerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("#05"), QStringLiteral("SISTEMA_ORIGEM"), 1, 5, 1, QStringLiteral("SIGCB"));
    FGerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("#06"), QStringLiteral("UNIDADE"), 1, 4, 1, c.Agencia());
    FGerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("#07"), QStringLiteral("DATA_HORA"), 14, 14, 1,
                    QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")));
    FGerador.wGrupo(QStringLiteral("/sib:HEADER"));
}

void TBoletoW_Caixa::GerarDados()
{
    if (!FTitulo)
        return;
    const TOperacao op = Operacao();
    FGerador.wGrupo(QStringLiteral("DADOS"));
    const QString codigo = FBoleto->Cedente().CodigoCedente;
    switch (op) {
    case TOperacao::tpInclui:
    case TOperacao::tpAltera: {
        const QString grupo = op == TOperacao::tpInclui ? QStringLiteral("INCLUI_BOLETO") : QStringLiteral("ALTERA_BOLETO");
        FGerador.wGrupo(grupo);
        FGerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("#10"), QStringLiteral("CODIGO_BENEFICIARIO"), 1, 7, 1, codigo);
        gerarTitulo();
        FGerador.wGrupo(u'/' + grupo);
        break;
    }
    case TOperacao::tpBaixa:
    case TOperacao::tpConsultaDetalhe: {
        const QString grupo = op == TOperacao::tpBaixa ? QStringLiteral("BAIXA_BOLETO") : QStringLiteral("CONSULTA_BOLETO");
        FGerador.wGrupo(grupo);
        FGerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("#10"), QStringLiteral("CODIGO_BENEFICIARIO"), 1, 7, 1, codigo);
        FGerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("#11"), QStringLiteral("NOSSO_NUMERO"), 17, 17, 1, nossoNumero17());
        FGerador.wGrupo(u'/' + grupo);
        break;
    }
    default:
        break;
    }
    FGerador.wGrupo(QStringLiteral("/DADOS"));
}

void TBoletoW_Caixa::gerarTitulo()
{
    TGerador& g = FGerador;
    const TVIRuTitulo& t = *FTitulo;
    const bool pix = FBoleto->Cedente().CedenteWS.IndicadorPix;
    const bool inclui = Operacao() == TOperacao::tpInclui;
    using C = TfscTipoCampo;
    g.wGrupo(QStringLiteral("TITULO"));
    g.wCampo(C::tcStr, QStringLiteral("#20"), QStringLiteral("NOSSO_NUMERO"), 17, 17, 1, nossoNumero17());
    if (pix)
        g.wCampo(C::tcStr, QStringLiteral("#21"), QStringLiteral("TIPO"), 1, 10, 1, QStringLiteral("HIBRIDO"));
    g.wCampo(C::tcStr, QStringLiteral("#22"), QStringLiteral("NUMERO_DOCUMENTO"), 1, 11, 1, t.NumeroDocumento);
    g.wCampo(C::tcDat, QStringLiteral("#23"), QStringLiteral("DATA_VENCIMENTO"), 10, 10, 1, t.Vencimento());
    g.wCampo(C::tcDe2, QStringLiteral("#24"), QStringLiteral("VALOR"), 1, 15, 1, moeda(t.ValorDocumento()));
    g.wCampo(C::tcStr, QStringLiteral("#25"), QStringLiteral("TIPO_ESPECIE"), 2, 2, 1, especieCaixa(t.EspecieDoc));
    g.wCampo(C::tcStr, QStringLiteral("#26"), QStringLiteral("FLAG_ACEITE"), 1, 1, 1, AceiteToStr(t.Aceite));
    if (inclui)
        g.wCampo(C::tcDat, QStringLiteral("#27"), QStringLiteral("DATA_EMISSAO"), 10, 10, 1, t.DataDocumento);

    g.wGrupo(QStringLiteral("JUROS_MORA"));
    g.wCampo(C::tcStr, QStringLiteral("#30"), QStringLiteral("TIPO"), 1, 20, 1, CodigoJurosToStr(t.CodigoMoraJuros));
    if (t.CodigoMoraJuros != TVIRuCodigoJuros::cjIsento)
        g.wCampo(C::tcDat, QStringLiteral("#31"), QStringLiteral("DATA"), 10, 10, 1, t.DataMoraJuros);
    if (t.CodigoMoraJuros == TVIRuCodigoJuros::cjTaxaMensal)
        g.wCampo(C::tcDe4, QStringLiteral("#32"), QStringLiteral("PERCENTUAL"), 1, 10, 1, moeda(t.ValorMoraJuros));
    else
        g.wCampo(C::tcDe2, QStringLiteral("#33"), QStringLiteral("VALOR"), 1, 15, 1, moeda(t.ValorMoraJuros));
    g.wGrupo(QStringLiteral("/JUROS_MORA"));
    g.wCampo(C::tcDe2, QStringLiteral("#34"), QStringLiteral("VALOR_ABATIMENTO"), 1, 15, 1, moeda(t.ValorAbatimento));

    g.wGrupo(QStringLiteral("POS_VENCIMENTO"));
    const bool protestar = t.CodigoNegativacao == TVIRuCodigoNegativacao::cnProtestarCorrido
        || t.CodigoNegativacao == TVIRuCodigoNegativacao::cnProtestarUteis;
    int dias = protestar ? t.DiasDeProtesto() : 0;
    if (!protestar && t.DataBaixa.isValid() && t.DataBaixa > t.Vencimento())
        dias = DiasEntre(t.Vencimento(), t.DataBaixa);
    g.wCampo(C::tcStr, QStringLiteral("#40"), QStringLiteral("ACAO"), 1, 10, 1,
             protestar ? QStringLiteral("PROTESTAR") : QStringLiteral("DEVOLVER"));
    g.wCampo(C::tcStr, QStringLiteral("#41"), QStringLiteral("NUMERO_DIAS"), 3, 3, 1, QString::number(dias).rightJustified(3, u'0'));
    g.wGrupo(QStringLiteral("/POS_VENCIMENTO"));
    if (inclui)
        g.wCampo(C::tcStr, QStringLiteral("#42"), QStringLiteral("CODIGO_MOEDA"), 1, 1, 1, QStringLiteral("9"));

    const TVIRuSacado& s = t.Sacado;
    const auto documento = [&g](const QString& doc, const QString& id) {
        const QString digitos = Digitos(doc);
        if (!digitos.isEmpty() && digitos.size() <= 11)
            g.wCampo(C::tcStr, id, QStringLiteral("CPF"), 11, 11, 1, digitos.rightJustified(11, u'0'));
        else
            g.wCampo(C::tcStr, id, QStringLiteral("CNPJ"), 14, 14, 1, digitos.rightJustified(14, u'0'));
    };
    g.wGrupo(QStringLiteral("PAGADOR"));
    if (inclui)
        documento(s.CNPJCPF, QStringLiteral("#50"));
    g.wCampo(C::tcStr, QStringLiteral("#51"), s.Pessoa == TVIRuPessoa::pFisica ? QStringLiteral("NOME") : QStringLiteral("RAZAO_SOCIAL"),
             1, 40, 1, s.NomeSacado);
    g.wGrupo(QStringLiteral("ENDERECO"));
    g.wCampo(C::tcStr, QStringLiteral("#52"), QStringLiteral("LOGRADOURO"), 1, 40, 1, s.Logradouro);
    g.wCampo(C::tcStr, QStringLiteral("#53"), QStringLiteral("BAIRRO"), 1, 15, 1, s.Bairro);
    g.wCampo(C::tcStr, QStringLiteral("#54"), QStringLiteral("CIDADE"), 1, 15, 1, s.Cidade);
    g.wCampo(C::tcStr, QStringLiteral("#55"), QStringLiteral("UF"), 2, 2, 1, s.UF);
    g.wCampo(C::tcStr, QStringLiteral("#56"), QStringLiteral("CEP"), 8, 8, 1, s.CEP);
    g.wGrupo(QStringLiteral("/ENDERECO"));
    g.wGrupo(QStringLiteral("/PAGADOR"));

    const TVIRuSacadoAvalista& a = s.SacadoAvalista;
    if (!a.CNPJCPF.isEmpty()) {
        g.wGrupo(QStringLiteral("SACADOR_AVALISTA"));
        documento(a.CNPJCPF, QStringLiteral("#60"));
        g.wCampo(C::tcStr, QStringLiteral("#61"), a.Pessoa == TVIRuPessoa::pFisica ? QStringLiteral("NOME") : QStringLiteral("RAZAO_SOCIAL"),
                 1, 40, 1, a.NomeAvalista);
        g.wGrupo(QStringLiteral("/SACADOR_AVALISTA"));
    }
    if (t.PercentualMulta > Currency() && t.DataMulta.isValid()) {
        g.wGrupo(QStringLiteral("MULTA"));
        g.wCampo(C::tcDat, QStringLiteral("#70"), QStringLiteral("DATA"), 10, 10, 1, t.DataMulta);
        if (t.MultaValorFixo)
            g.wCampo(C::tcDe2, QStringLiteral("#71"), QStringLiteral("VALOR"), 1, 15, 1, moeda(t.PercentualMulta));
        else
            g.wCampo(C::tcDe4, QStringLiteral("#72"), QStringLiteral("PERCENTUAL"), 1, 10, 1, moeda(t.PercentualMulta));
        g.wGrupo(QStringLiteral("/MULTA"));
    }
    if (t.ValorDesconto > Currency()) {
        // a fixed-amount discount type sends VALOR, any other PERCENTUAL
        const auto desconto = [&g](const QDate& data, TVIRuTipoDesconto tipo, Currency valor) {
            using D = TVIRuTipoDesconto;
            const bool valorFixo = tipo == D::tdValorFixoAteDataInformada || tipo == D::tdValorAntecipacaoDiaCorrido
                || tipo == D::tdValorAntecipacaoDiaUtil;
            g.wGrupo(QStringLiteral("DESCONTO"));
            g.wCampo(C::tcDat, QStringLiteral("#80"), QStringLiteral("DATA"), 10, 10, 1, data);
            if (valorFixo)
                g.wCampo(C::tcDe2, QStringLiteral("#81"), QStringLiteral("VALOR"), 1, 15, 1, moeda(valor));
            else
                g.wCampo(C::tcDe4, QStringLiteral("#82"), QStringLiteral("PERCENTUAL"), 1, 10, 1, moeda(valor));
            g.wGrupo(QStringLiteral("/DESCONTO"));
        };
        g.wGrupo(QStringLiteral("DESCONTOS"));
        desconto(t.DataDesconto, t.TipoDesconto, t.ValorDesconto);
        if (t.ValorDesconto2 > Currency() && !pix)
            desconto(t.DataDesconto2, t.TipoDesconto2, t.ValorDesconto2);
        g.wGrupo(QStringLiteral("/DESCONTOS"));
    }
    if (!t.ValorIOF.isZero())
        g.wCampo(C::tcDe2, QStringLiteral("#90"), QStringLiteral("VALOR_IOF"), 1, 15, 0, moeda(t.ValorIOF));
    if (!t.SeuNumero.isEmpty())
        g.wCampo(C::tcStr, QStringLiteral("#91"), QStringLiteral("IDENTIFICACAO_EMPRESA"), 1, 25, 0, t.SeuNumero);
    if (!t.Mensagem.isEmpty()) {
        g.wGrupo(QStringLiteral("FICHA_COMPENSACAO"));
        g.wGrupo(QStringLiteral("MENSAGENS"));
        for (const QString& linha : t.Mensagem)
            if (!linha.trimmed().isEmpty())
                g.wCampo(C::tcStr, QStringLiteral("#92"), QStringLiteral("MENSAGEM"), 1, 40, 1, linha);
        g.wGrupo(QStringLiteral("/MENSAGENS"));
        g.wGrupo(QStringLiteral("/FICHA_COMPENSACAO"));
    }
    if (!t.Instrucao1.isEmpty()) {
        g.wGrupo(QStringLiteral("RECIBO_PAGADOR"));
        g.wGrupo(QStringLiteral("MENSAGENS"));
        for (const QString* i : {&t.Instrucao1, &t.Instrucao2, &t.Instrucao3})
            if (!i->isEmpty())
                g.wCampo(C::tcStr, QStringLiteral("#93"), QStringLiteral("MENSAGEM"), 1, 40, 1, *i);
        g.wGrupo(QStringLiteral("/MENSAGENS"));
        g.wGrupo(QStringLiteral("/RECIBO_PAGADOR"));
    }
    if (!pix) {
        g.wGrupo(QStringLiteral("PAGAMENTO"));
        if (t.QtdePagamentoParcial != 0)
            g.wCampo(C::tcInt, QStringLiteral("#94"), QStringLiteral("QUANTIDADE_PERMITIDA"), 1, 2, 0, t.QtdePagamentoParcial);
        g.wCampo(C::tcStr, QStringLiteral("#95"), QStringLiteral("TIPO"), 1, 40, 1, TipoPagamentoToStr(t.TipoPagamento));
        if (t.ValorMinPagamento > Currency() || t.ValorMaxPagamento > Currency()) {
            g.wCampo(C::tcDe2, QStringLiteral("#96"), QStringLiteral("VALOR_MINIMO"), 1, 15, 1, moeda(t.ValorMinPagamento));
            g.wCampo(C::tcDe2, QStringLiteral("#97"), QStringLiteral("VALOR_MAXIMO"), 1, 15, 1, moeda(t.ValorMaxPagamento));
        } else {
            g.wCampo(C::tcDe4, QStringLiteral("#98"), QStringLiteral("PERCENTUAL_MINIMO"), 1, 10, 1, moeda(t.PercentualMinPagamento));
            g.wCampo(C::tcDe4, QStringLiteral("#99"), QStringLiteral("PERCENTUAL_MAXIMO"), 1, 10, 1, moeda(t.PercentualMaxPagamento));
        }
        g.wGrupo(QStringLiteral("/PAGAMENTO"));
    }
    g.wGrupo(QStringLiteral("/TITULO"));
}

// ---- answer reader ----

QString TRetornoEnvio_Caixa::CodigoSituacao(const QString& situacao)
{
    const QString s = situacao.toUpper();
    if (s.contains(QLatin1String("EM ABERTO")))
        return QStringLiteral("01");
    if (s.contains(QLatin1String("BAIXA POR DEVOLUCAO")) || s.contains(QLatin1String("BAIXA POR ESTORNO")))
        return QStringLiteral("07");
    if (s.contains(QLatin1String("BAIXA POR PROTESTO")))
        return QStringLiteral("13");
    if (s.contains(QLatin1String("ENVIADO AO CARTORIO")))
        return QStringLiteral("02");
    if (s.contains(QLatin1String("LIQUIDADO NO CARTORIO")))
        return QStringLiteral("10");
    if (s.contains(QLatin1String("LIQUIDADO")) || s.contains(QLatin1String("TITULO JA PAGO NO DIA")))
        return QStringLiteral("06");
    return {};
}

bool TRetornoEnvio_Caixa::RetornoEnvio(int indice)
{
    FRetWS = ConteudoDe(FRetWS, QStringLiteral("soapenv:Body")).trimmed();
    return TRetornoEnvioSOAP::RetornoEnvio(indice);
}

bool TRetornoEnvio_Caixa::LerRetorno(TVIRuBoletoRetornoWS& r)
{
    using C = TfscTipoCampo;
    TLeitor& l = FLeitor;
    l.Arquivo.remove(QStringLiteral("sibar_base:"));
    l.Grupo = l.Arquivo;
    r.HTTPResultCode = FHTTPResultCode;
    r.JSONEnvio = FEnvWS;
    r.Header.Operacao = Operacao();
    const bool pix = FVIRuBoleto.Cedente().CedenteWS.IndicadorPix;
    const auto texto = [&l](const char* tag) { return l.rCampo(C::tcStr, QLatin1String(tag)).toString(); };
    const auto moedaDe = [&](const char* tag) { return MoedaDeTexto(texto(tag)); };
    const auto data = [&](const char* tag) { return l.rCampo(C::tcDat, QLatin1String(tag)).toDate(); };
    try {
        r.CodRetorno = texto("COD_RETORNO");
        r.OriRetorno = texto("ORIGEM_RETORNO");
        r.MsgRetorno = texto("MSG_RETORNO");
        if (!l.rExtrai(1, QStringLiteral("HEADER")).isEmpty()) {
            TVIRuBoletoHeader& h = r.Header;
            h.Versao = texto("VERSAO");
            h.Autenticacao = texto("AUTENTICACAO");
            h.Usuario_Servico = texto("USUARIO_SERVICO");
            h.Usuario = texto("USUARIO");
            h.Operacao = StrToOperacao(texto("OPERACAO"));
            h.Indice = texto("INDICE").toInt();
            h.Sistema_Origem = texto("SISTEMA_ORIGEM");
            const QString unidade = Digitos(texto("UNIDADE"));
            h.setAgencia(unidade.isEmpty() ? QString() : QString::number(unidade.toLongLong()));
            h.Id_Origem = texto("IDENTIFICADOR_ORIGEM");
            h.Data_Hora = QDateTime::fromString(texto("DATA_HORA"), QStringLiteral("yyyyMMddhhmmss"));
            h.Id_Processo = texto("ID_PROCESSO");
        }
        if (l.rExtrai(1, QStringLiteral("DADOS")).isEmpty()) {
            RejeitarSeErroHTTP(r);
            return true;
        }
        TVIRuBoletoDadosRet& d = r.DadosRet;
        d.Excecao = texto("EXCECAO");
        if (!l.rExtrai(2, QStringLiteral("CONTROLE_NEGOCIAL")).isEmpty()) {
            d.ControleNegocial.OriRetorno = texto("ORIGEM_RETORNO");
            d.ControleNegocial.CodRetorno = texto("COD_RETORNO");
            d.ControleNegocial.NSU = texto("NSU");
            if (!l.rExtrai(3, QStringLiteral("MENSAGENS")).isEmpty())
                d.ControleNegocial.Retorno = texto("RETORNO");
        }
        if (!l.rExtrai(2, QStringLiteral("COMPROVANTE")).isEmpty()) {
            d.Comprovante.Data = data("DATA");
            d.Comprovante.Hora = texto("HORA");
        }
        for (const char* grupo : {"INCLUI_BOLETO", "BAIXA_BOLETO", "ALTERA_BOLETO"}) {
            if (l.rExtrai(2, QLatin1String(grupo)).isEmpty())
                continue;
            d.IDBoleto.CodBarras = texto("CODIGO_BARRAS");
            d.IDBoleto.LinhaDig = texto("LINHA_DIGITAVEL");
            d.IDBoleto.NossoNum = texto("NOSSO_NUMERO");
            d.IDBoleto.URL = texto("URL");
            if (pix)
                d.TituloRet.EMV = texto("QRCODE");
            break;
        }
        if (!l.rExtrai(2, QStringLiteral("CONSULTA_BOLETO")).isEmpty() && !l.rExtrai(3, QStringLiteral("TITULO")).isEmpty()) {
            TVIRuBoletoTituloRet& t = d.TituloRet;
            const QString situacao = texto("SITUACAO");
            d.ControleNegocial.Retorno = situacao;
            t.EstadoTituloCobranca = situacao;
            t.CodigoEstadoTituloCobranca = CodigoSituacao(situacao);
            t.NumeroDocumento = texto("NUMERO_DOCUMENTO");
            t.Vencimento = data("DATA_VENCIMENTO");
            t.ValorDocumento = moedaDe("VALOR");
            t.EspecieDoc = texto("TIPO_ESPECIE");
            t.Aceite = StrToAceite(texto("FLAG_ACEITE"));
            t.DataDocumento = data("DATA_EMISSAO");
            t.DataRegistro = t.DataDocumento;
            t.ValorAbatimento = moedaDe("VALOR_ABATIMENTO");
            t.EspecieMod = QString::number(texto("CODIGO_MOEDA").toInt());
            t.ValorIOF = moedaDe("VALOR_IOF");
            t.SeuNumero = texto("IDENTIFICACAO_EMPRESA");
            t.CodBarras = texto("CODIGO_BARRAS");
            t.LinhaDig = texto("LINHA_DIGITAVEL");
            t.URL = texto("URL");
            t.ValorPago = moedaDe("VALOR_PAGO");
            const QDateTime pagamento = l.rCampo(C::tcDatHor, QStringLiteral("DATA_HORA_PAGAMENTO")).toDateTime();
            t.DataCredito = pagamento.date();
            t.DataBaixa = pagamento.date();
            if (pix)
                t.EMV = texto("QRCODE");
            if (!l.rExtrai(4, QStringLiteral("JUROS_MORA")).isEmpty()) {
                t.CodigoMoraJuros = StrToCodigoJuros(texto("TIPO"));
                t.DataMoraJuros = data("DATA");
                t.ValorMoraJuros = moedaDe(t.CodigoMoraJuros == TVIRuCodigoJuros::cjValorDia ? "VALOR" : "PERCENTUAL");
            }
            if (!l.rExtrai(4, QStringLiteral("POS_VENCIMENTO")).isEmpty()) {
                t.CodigoNegativacao = StrToCodigoNegativacao(texto("ACAO"));
                t.DiasDeProtesto = texto("NUMERO_DIAS").toInt();
            }
            if (!l.rExtrai(4, QStringLiteral("PAGADOR")).isEmpty()) {
                t.Sacado.CNPJCPF = l.rCampoCNPJCPF();
                t.Sacado.NomeSacado = texto("NOME").isEmpty() ? texto("RAZAO_SOCIAL") : texto("NOME");
                if (!l.rExtrai(5, QStringLiteral("ENDERECO")).isEmpty()) {
                    t.Sacado.Logradouro = texto("LOGRADOURO");
                    t.Sacado.Bairro = texto("BAIRRO");
                    t.Sacado.Cidade = texto("CIDADE");
                    t.Sacado.UF = texto("UF");
                    t.Sacado.CEP = texto("CEP");
                }
            }
            if (!l.rExtrai(4, QStringLiteral("SACADOR_AVALISTA")).isEmpty()) {
                t.SacadoAvalista.CNPJCPF = l.rCampoCNPJCPF();
                t.SacadoAvalista.NomeAvalista = texto("NOME").isEmpty() ? texto("RAZAO_SOCIAL") : texto("NOME");
            }
            if (!l.rExtrai(4, QStringLiteral("MULTA")).isEmpty()) {
                t.DataMulta = data("DATA");
                t.PercentualMulta = moedaDe("VALOR");
                t.CodigoMulta = TVIRuCodigoMulta::cmValorFixo;
                if (t.PercentualMulta.isZero()) {
                    t.PercentualMulta = moedaDe("PERCENTUAL");
                    t.CodigoMulta = TVIRuCodigoMulta::cmPercentual;
                }
            }
            if (!l.rExtrai(4, QStringLiteral("DESCONTOS")).isEmpty()) {
                // a discount given as PERCENTUAL is kept in the amount with the percentage code,
                // as the fine of the same answer is
                const auto desconto = [&](int item, QDate& dataDesconto, Currency& valor) {
                    if (l.rExtrai(5, QStringLiteral("DESCONTO"), {}, item).isEmpty())
                        return;
                    dataDesconto = data("DATA");
                    valor = moedaDe("VALOR");
                    if (!valor.isZero()) {
                        t.CodigoDesconto = TVIRuCodigoDesconto::cdValorFixo;
                    } else if (!moedaDe("PERCENTUAL").isZero()) {
                        valor = moedaDe("PERCENTUAL");
                        t.CodigoDesconto = TVIRuCodigoDesconto::cdPercentual;
                    }
                };
                desconto(1, t.DataDesconto, t.ValorDesconto);
                l.rExtrai(4, QStringLiteral("DESCONTOS"));
                desconto(2, t.DataDesconto2, t.ValorDesconto2);
            }
            const auto mensagens = [&](const char* grupo, const std::function<void(int, const QString&)>& guardar) {
                if (l.rExtrai(4, QLatin1String(grupo)).isEmpty() || l.rExtrai(5, QStringLiteral("MENSAGENS")).isEmpty())
                    return;
                for (int i = 1;; ++i) {
                    const QString m = l.rExtrai(6, QStringLiteral("MENSAGEM"), {}, i);
                    if (m.isEmpty())
                        break;
                    l.rExtrai(5, QStringLiteral("MENSAGENS"));
                    guardar(i, ConteudoDe(m, QStringLiteral("MENSAGEM")).trimmed());
                }
            };
            mensagens("FICHA_COMPENSACAO", [&t](int, const QString& m) { t.Mensagem.append(m); });
            mensagens("RECIBO_PAGADOR", [&t](int i, const QString& m) {
                if (i == 1) t.Instrucao1 = m;
                else if (i == 2) t.Instrucao2 = m;
                else if (i == 3) t.Instrucao3 = m;
            });
            if (!l.rExtrai(4, QStringLiteral("PAGAMENTO")).isEmpty()) {
                t.QtdePagamentoParcial = texto("QUANTIDADE_PERMITIDA").toInt();
                t.TipoPagamento = StrToTipoPagamento(texto("TIPO"));
                t.ValorMinPagamento = moedaDe("VALOR_MINIMO");
                t.ValorMaxPagamento = moedaDe("VALOR_MAXIMO");
                t.PercentualMinPagamento = moedaDe("PERCENTUAL_MINIMO");
                t.PercentualMaxPagamento = moedaDe("PERCENTUAL_MAXIMO");
            }
        }
        // the service's own refusal (a return code other than zero) reaches the title as a rejection
        const auto naoZero = [](const QString& c) {
            const QString t = c.trimmed();
            return !t.isEmpty() && t != QString(t.size(), u'0');
        };
        if (naoZero(r.CodRetorno) || naoZero(d.ControleNegocial.CodRetorno)) {
            TVIRuBoletoRejeicao& j = r.CriarRejeicaoLista();
            j.Codigo = naoZero(r.CodRetorno) ? r.CodRetorno : d.ControleNegocial.CodRetorno;
            j.Mensagem = !d.ControleNegocial.Retorno.isEmpty() ? d.ControleNegocial.Retorno : r.MsgRetorno;
        }
        RejeitarSeErroHTTP(r);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

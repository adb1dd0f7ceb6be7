#include "finance/bankws/credisis.h"

#include <QRegularExpression>

TBoletoW_Credisis::TBoletoW_Credisis(TBoletoWS& boletoWS, TVIRuBoleto& boleto) : TBoletoWSSOAP(boletoWS, boleto)
{
    IniciarEnvelope();
}

QString TBoletoW_Credisis::DefinirAtributosEnvelope()
{
    return QStringLiteral("xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:urn=\"urn:CredisisBoletoInterface\" "
                          "xmlns:urn1=\"urn:CredisisBoletoInterface-CredisisWebService\"");
}

void TBoletoW_Credisis::DefinirURL()
{
    FPURL.clear();
    DefinirServicoEAction();
}

void TBoletoW_Credisis::DefinirServicoEAction()
{
    if (Operacao() != TOperacao::tpInclui)
        OperacaoNaoImplementada();
    FPServico = QStringLiteral("https://") + FBoletoWS.Host(QStringLiteral("credisis.servico")) + QStringLiteral("/v2/ws?wsdl");
    FPURL = FPServico;
    FPSoapAction = QStringLiteral("INCLUSAO");
}

void TBoletoW_Credisis::DefinirRootElement()
{
    FPRootElement.clear();
    FPCloseRootElement.clear();
}

void TBoletoW_Credisis::GerarHeader() {}

void TBoletoW_Credisis::DefinirEnvelopeSoap()
{
    // the token and the agreement are escaped: a "<" or "&" in them cannot break the envelope
    const TVIRuCedente& c = FBoleto->Cedente();
    FPEnvelopeSoap = QStringLiteral("<soapenv:Envelope ") + FPSoapEnvelopeAtributtes + QStringLiteral(">")
        + QStringLiteral("  <soapenv:Header>") + QStringLiteral("    <urn:Chave>")
        + QStringLiteral("      <token>") + c.CedenteWS.ClientSecret.toHtmlEscaped() + QStringLiteral("</token>")
        + QStringLiteral("      <convenio>") + c.Convenio.toHtmlEscaped() + QStringLiteral("</convenio>")
        + QStringLiteral("    </urn:Chave>") + QStringLiteral("  </soapenv:Header>") + QStringLiteral("<soapenv:Body>")
        + QStringLiteral("  <urn1:gerarBoletos>") + QStringLiteral("     <layout>default</layout>") + DadosSemDeclaracao()
        + QStringLiteral("  </urn1:gerarBoletos>") + QStringLiteral("</soapenv:Body>") + QStringLiteral("</soapenv:Envelope>");
    FPMimeType.clear();
}

QString TBoletoW_Credisis::NossoNumeroRegistro(const QString& agencia, const QString& convenio, const QString& nossoNumero)
{
    int soma = 0, peso = 2;
    for (qsizetype i = nossoNumero.size() - 1; i >= 0; --i) {
        if (!nossoNumero.at(i).isDigit())
            continue;
        soma += nossoNumero.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    const QString digito = resto == 0 ? QStringLiteral("1") : resto == 1 ? QStringLiteral("0") : QString::number(11 - resto);
    return QStringLiteral("097") + digito + agencia.rightJustified(4, u'0', true) + convenio.rightJustified(6, u'0', true)
        + nossoNumero.rightJustified(6, u'0', true);
}

void TBoletoW_Credisis::GerarDados()
{
    if (!FTitulo)
        return;
    if (Operacao() != TOperacao::tpInclui)
        OperacaoNaoImplementada();
    const TVIRuTitulo& t = *FTitulo;
    const TVIRuCedente& c = FBoleto->Cedente();
    const TVIRuSacado& s = t.Sacado;
    TGerador& g = FGerador;
    using C = TfscTipoCampo;
    const auto campo = [&g](C tipo, const char* id, const char* tag, int min, int max, const QVariant& valor, const char* rotulo) {
        g.wCampo(tipo, QLatin1String(id), QLatin1String(tag), min, max, 1, valor, QString::fromUtf8(rotulo));
    };
    const auto moeda = [](Currency v) { return QVariant::fromValue(v); };
    g.wGrupo(QStringLiteral("boletos"));
    g.wGrupo(QStringLiteral("boleto"));
    const TVIRuSacadoAvalista& a = s.SacadoAvalista;
    if (!a.CNPJCPF.isEmpty()) {
        g.wGrupo(QStringLiteral("avalista"));
        campo(C::tcStr, "#A1", "nome", 1, 40, a.NomeAvalista, "Nome Avalista");
        g.wCampoCNPJCPF(QStringLiteral("#A2"), QStringLiteral("#A2"), a.CNPJCPF);
        g.wGrupo(QStringLiteral("/avalista"));
    }
    g.wGrupo(QStringLiteral("pagador"));
    campo(C::tcStr, "#P01", "nome", 1, 60, s.NomeSacado, "Nome do Sacado");
    if (s.Pessoa == TVIRuPessoa::pJuridica)
        campo(C::tcStr, "#P02", "nomeFantasia", 1, 60, s.NomeSacado, "Nome do Sacado");
    campo(C::tcStr, "#P03", "cpfCnpj", 1, 14, s.CNPJCPF, "CPF");
    g.wGrupo(QStringLiteral("endereco"));
    campo(C::tcStr, "#E01", "endereco", 1, 40, s.Logradouro, "Logradouro do Sacado");
    campo(C::tcStr, "#E02", "bairro", 1, 15, s.Bairro, "Bairro do Sacado");
    campo(C::tcStr, "#E03", "cep", 8, 8, s.CEP, "CEP do Sacado");
    campo(C::tcStr, "#E04", "cidade", 1, 15, s.Cidade, "Cidade do Sacado");
    campo(C::tcStr, "#E05", "uf", 2, 2, s.UF, "UF do Sacado");
    campo(C::tcStr, "#E06", "numero", 2, 10, s.Numero, "Número do Endereço do Sacado");
    g.wGrupo(QStringLiteral("/endereco"));
    if (!s.Fone.isEmpty()) {
        g.wGrupo(QStringLiteral("contatos"));
        g.wGrupo(QStringLiteral("item"));
        campo(C::tcStr, "#C01", "contato", 2, 10, s.Fone, "Fone do Sacado");
        campo(C::tcInt, "#C02", "tipoContato", 1, 10, 1, "Fone do Sacado");
        g.wGrupo(QStringLiteral("/item"));
        g.wGrupo(QStringLiteral("/contatos"));
    }
    g.wGrupo(QStringLiteral("/pagador"));
    campo(C::tcStr, "#B01", "documento", 11, 11, t.NumeroDocumento, "Número do Documento");
    campo(C::tcDat, "#B02", "dataEmissao", 10, 10, t.DataDocumento, "Data Documento");
    campo(C::tcDat, "#B03", "dataVencimento", 10, 10, t.Vencimento(), "Vencimento Título");
    campo(C::tcDat, "#B04", "dataLimitePagamento", 10, 10, t.DataLimitePagto, "Data limite para pagamento");
    campo(C::tcDe2, "#B05", "valor", 1, 15, moeda(t.ValorDocumento()), "Valor do Título");
    campo(C::tcStr, "#B07", "nossonumero", 1, 30, NossoNumeroRegistro(c.Agencia(), c.Convenio, t.NossoNumero()), "Nosso Número");
    campo(C::tcInt, "#B08", "quantidadeParcelas", 1, 1, t.Parcela(), "Numero inicial");
    campo(C::tcInt, "#B09", "intervaloParcela", 1, 1, t.TotalParcelas(), "Numero final");
    static const std::pair<const char*, const char*> kEspecies[] = {
        {"DMI", "03"}, {"DSI", "05"}, {"NP", "12"}, {"RC", "17"}, {"AP", "20"}, {"ME", "21"}, {"NF", "23"}};
    for (const auto& [sigla, codigo] : kEspecies)
        if (t.EspecieDoc == QLatin1String(sigla))
            campo(C::tcStr, "#B10", "codigoEspecie", 1, 15, QLatin1String(codigo), "Tipo Especie");
    g.wGrupo(QStringLiteral("protesto"));
    const TVIRuCodigoNegativacao n = t.CodigoNegativacao;
    campo(C::tcStr, "#P1", "tipo", 1, 1,
          n == TVIRuCodigoNegativacao::cnProtestarCorrido ? QStringLiteral("2")
              : n == TVIRuCodigoNegativacao::cnNegativarUteis ? QStringLiteral("0") : QStringLiteral("1"),
          "Número Dias Protesto");
    campo(C::tcInt, "#P2", "dias", 1, 2, t.DiasDeProtesto(), "Número Dias Protesto");
    g.wGrupo(QStringLiteral("/protesto"));
    campo(C::tcStr, "#B11", "instrucao", 1, 100, t.Mensagem.join(QStringLiteral("\n")), "Instrução 1");
    if (t.PercentualMulta > Currency() && t.DataMulta.isValid()) {
        const int codigo = t.CodigoMulta == TVIRuCodigoMulta::cmValorFixo ? 1 : t.CodigoMulta == TVIRuCodigoMulta::cmPercentual ? 2 : 3;
        g.wGrupo(QStringLiteral("multa"));
        campo(C::tcDe2, "#M1", "valor", 1, 15, moeda(t.PercentualMulta), "Percentual Multa");
        g.wGrupo(QStringLiteral("carencia"));
        campo(C::tcInt, "#MC1", "dias", 1, 10, qAbs(t.DataMulta.daysTo(t.Vencimento())), "Número Dias Protesto");
        campo(C::tcInt, "#MC2", "tipo", 1, 10, codigo, "Número Dias Protesto");
        g.wGrupo(QStringLiteral("/carencia"));
        campo(C::tcInt, "#M2", "tipo", 1, 10, codigo, "Número Dias Protesto");
        g.wGrupo(QStringLiteral("/multa"));
    }
    if (t.ValorMoraJuros > Currency() && t.DataMoraJuros.isValid()) {
        using J = TVIRuCodigoJuros;
        const J j = t.CodigoMoraJuros;
        const int codigo = j == J::cjTaxaMensal || j == J::cjTaxaDiaria ? 2 : j == J::cjIsento ? 3 : 1;
        g.wGrupo(QStringLiteral("juros"));
        campo(C::tcDe2, "#J1", "valor", 1, 15, moeda(t.ValorMoraJuros), "Valor Mora Juros");
        g.wGrupo(QStringLiteral("carencia"));
        campo(C::tcInt, "#JC1", "dias", 1, 10, qAbs(t.DataMoraJuros.daysTo(t.Vencimento())), "Número Dias Protesto");
        campo(C::tcInt, "#JC2", "tipo", 1, 10, codigo, "Código Mora Juros");
        g.wGrupo(QStringLiteral("/carencia"));
        campo(C::tcInt, "#J2", "tipo", 1, 10, codigo, "Código Mora Juros");
        g.wGrupo(QStringLiteral("/juros"));
    }
    const int codigoDesconto = t.CodigoDesconto == TVIRuCodigoDesconto::cdSemDesconto ? 3
        : t.CodigoDesconto == TVIRuCodigoDesconto::cdValorFixo ? 2 : 1;
    const std::pair<Currency, QDate> descontos[] = {
        {t.ValorDesconto, t.DataDesconto}, {t.ValorDesconto2, t.DataDesconto2}, {t.ValorDesconto3, t.DataDesconto3}};
    for (int i = 0; i < 3; ++i) {
        if (descontos[i].first <= Currency())
            continue;
        const QString grupo = QStringLiteral("desconto%1").arg(i + 1);
        g.wGrupo(grupo);
        g.wCampo(C::tcDe2, QStringLiteral("#D%1").arg(3 * i + 1, 2, 10, QLatin1Char('0')), QStringLiteral("valor"), 1, 15, 1,
                 moeda(descontos[i].first), QStringLiteral("Valor Desconto"));
        g.wCampo(C::tcDat, QStringLiteral("#D%1").arg(3 * i + 2, 2, 10, QLatin1Char('0')), QStringLiteral("data"), 10, 10, 1,
                 descontos[i].second, QStringLiteral("Data Desconto"));
        g.wCampo(C::tcInt, QStringLiteral("#D%1").arg(3 * i + 3, 2, 10, QLatin1Char('0')), QStringLiteral("tipo"), 1, 10, 1,
                 codigoDesconto, QStringLiteral("Data Desconto"));
        g.wGrupo(u'/' + grupo);
    }
    g.wGrupo(QStringLiteral("/boleto"));
    g.wGrupo(QStringLiteral("/boletos"));
}

bool TRetornoEnvio_Credisis::RetornoEnvio(int indice)
{
    FRetWS = ConteudoDe(FRetWS, QStringLiteral("SOAP-ENV:Body")).trimmed();
    return TRetornoEnvioSOAP::RetornoEnvio(indice);
}

bool TRetornoEnvio_Credisis::LerRetorno(TVIRuBoletoRetornoWS& r)
{
    r.HTTPResultCode = FHTTPResultCode;
    r.JSONEnvio = FEnvWS;
    r.Header.Operacao = Operacao();
    TLeitor& l = FLeitor;
    l.Arquivo.remove(QStringLiteral("ns1:"));
    static const QRegularExpression envelope(QStringLiteral("<SOAP-ENV:Envelope(\\s+xmlns:[\\w-]+=\"[^\"]*\")*\\s*>"));
    l.Arquivo.remove(envelope);
    l.Grupo = l.Arquivo;
    using C = TfscTipoCampo;
    try {
        const auto texto = [&l](const char* tag) { return l.rCampo(C::tcStr, QLatin1String(tag)).toString(); };
        if (!l.rExtrai(1, QStringLiteral("gerarBoletosResponse")).isEmpty()) {
            r.DadosRet.ControleNegocial.OriRetorno = texto("idWeb");
            r.DadosRet.ControleNegocial.NSU = texto("numeroSequencial");
            r.DadosRet.IDBoleto.NossoNum = texto("nossonumero");
            r.DadosRet.IDBoleto.LinhaDig = texto("linhaDigitavel");
            r.DadosRet.IDBoleto.CodBarras = texto("codigoBarras");
            r.DadosRet.TituloRet.DataLimitePagto = l.rCampo(C::tcDat, QStringLiteral("dataLimitePagamento")).toDate();
            r.CodRetorno = texto("code");
            r.DadosRet.Excecao = texto("message");
            return true;
        }
        l.Grupo = l.Arquivo;
        if (!l.rExtrai(1, QStringLiteral("buscarBoletosResponse")).isEmpty() && !l.rExtrai(2, QStringLiteral("item")).isEmpty()) {
            r.DadosRet.ControleNegocial.OriRetorno = texto("idWeb");
            r.DadosRet.TituloRet.Sacado.CNPJCPF = texto("cpfCnpj");
            r.DadosRet.IDBoleto.NossoNum = texto("nossonumero");
            r.DadosRet.TituloRet.NumeroDocumento = texto("documento");
            r.DadosRet.TituloRet.Parcela = l.rCampo(C::tcInt, QStringLiteral("parcela")).toInt();
            return true;
        }
        // neither answer: a fault or an error page reaches the title as a rejection
        RejeitarSeErroHTTP(r);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

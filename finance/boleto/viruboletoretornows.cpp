#include "finance/boleto/viruboletoretornows.h"

void TVIRuBoletoHeader::setAgencia(const QString& value)
{
    if (!value.isEmpty() && value != m_agencia)
        m_agencia = value;
}

void TVIRuBoletoHeader::setContaCorrente(const QString& value)
{
    if (!value.isEmpty() && value != m_contaCorrente)
        m_contaCorrente = value;
}

void TVIRuBoletoHeader::Assign(const TVIRuBoletoHeader& s)
{
    Versao = s.Versao;
    Autenticacao = s.Autenticacao;
    Usuario_Servico = s.Usuario_Servico;
    Usuario = s.Usuario;
    Operacao = s.Operacao;
    Indice = s.Indice;
    Sistema_Origem = s.Sistema_Origem;
    setAgencia(s.m_agencia);
    setContaCorrente(s.m_contaCorrente);
    Id_Origem = s.Id_Origem;
    Data_Hora = s.Data_Hora;
    Id_Processo = s.Id_Processo;
    CNPJCPF_Beneficiario = s.CNPJCPF_Beneficiario;
}

void TVIRuBoletoTituloRet::Assign(const TVIRuBoletoTituloRet& source)
{
    const Currency tarifa = ValorTarifa;
    const Currency abatimentoCobranca = valorAbatimentoTituloCobranca;
    const QString ocorrenciaCartorio = CodigoOcorrenciaCartorio;
    const TVIRuResponEmissao responsavel = ResponsavelPelaEmissao;
    *this = source;
    ValorTarifa = tarifa;
    valorAbatimentoTituloCobranca = abatimentoCobranca;
    CodigoOcorrenciaCartorio = ocorrenciaCartorio;
    ResponsavelPelaEmissao = responsavel;
}

void TVIRuBoletoDadosRet::Assign(const TVIRuBoletoDadosRet& s)
{
    Excecao = s.Excecao;
    ControleNegocial = s.ControleNegocial;
    Comprovante = s.Comprovante;
    IDBoleto = s.IDBoleto;
    TituloRet.Assign(s.TituloRet);
}

TVIRuBoletoRejeicao& TVIRuBoletoRetornoWS::CriarRejeicaoLista()
{
    ListaRejeicao.emplace_back();
    return ListaRejeicao.back();
}

void TVIRuBoletoRetornoWS::Assign(const TVIRuBoletoRetornoWS& s)
{
    CodRetorno = s.CodRetorno;
    OriRetorno = s.OriRetorno;
    MsgRetorno = s.MsgRetorno;
    HTTPResultCode = s.HTTPResultCode;
    JSON = s.JSON;
    indicadorContinuidade = s.indicadorContinuidade;
    proximoIndice = s.proximoIndice;
    Header.Assign(s.Header);
    DadosRet.Assign(s.DadosRet);
    const std::vector<TVIRuBoletoRejeicao> fonte = s.ListaRejeicao;  // s may be this object
    for (const TVIRuBoletoRejeicao& r : fonte)
        CriarRejeicaoLista() = r;
}

namespace {

template <class E>
struct Texto {
    E value;
    const char* text;
};

template <class E, size_t N>
E fromText(const Texto<E> (&table)[N], const QString& text, bool* ok)
{
    for (const auto& t : table) {
        if (text.compare(QLatin1String(t.text), Qt::CaseInsensitive) == 0) {
            if (ok)
                *ok = true;
            return t.value;
        }
    }
    if (ok)
        *ok = false;
    return table[0].value;
}

template <class E, size_t N>
QString toText(const Texto<E> (&table)[N], E value)
{
    for (const auto& t : table) {
        if (t.value == value)
            return QLatin1String(t.text);
    }
    return {};
}

constexpr Texto<TOperacao> kOperacoes[] = {
    {TOperacao::tpInclui, "INCLUI_BOLETO"},
    {TOperacao::tpAltera, "ALTERA_BOLETO"},
    {TOperacao::tpBaixa, "BAIXA_BOLETO"},
    {TOperacao::tpConsulta, "CONSULTA_BOLETO"},
    {TOperacao::tpTicket, "GERA_TICKET"},
    {TOperacao::tpConsultaDetalhe, "CONSULTA_BOLETO_DETALHE"},
    {TOperacao::tpPIXCriar, "PIX_CRIAR"},
    {TOperacao::tpPIXCancelar, "PIX_CANCELAR"},
    {TOperacao::tpPIXConsultar, "PIX_CONSULTAR"},
    {TOperacao::tpCancelar, "CANCELAR_BOLETO"},
};

constexpr Texto<TVIRuCodigoJuros> kJuros[] = {
    {TVIRuCodigoJuros::cjValorDia, "VALOR_POR_DIA"},
    {TVIRuCodigoJuros::cjTaxaMensal, "TAXA_MENSAL"},
    {TVIRuCodigoJuros::cjIsento, "ISENTO"},
    {TVIRuCodigoJuros::cjValorMensal, "VALOR_MENSAL"},
    {TVIRuCodigoJuros::cjTaxaDiaria, "TAXA_DIARIA"},
};

constexpr Texto<TVIRuCodigoNegativacao> kNegativacao[] = {
    {TVIRuCodigoNegativacao::cnNenhum, "NENHUM"},
    {TVIRuCodigoNegativacao::cnProtestarCorrido, "PROTESTAR"},
    {TVIRuCodigoNegativacao::cnProtestarUteis, "PROTESTAR_UTEIS"},
    {TVIRuCodigoNegativacao::cnNaoProtestar, "DEVOLVER"},
    {TVIRuCodigoNegativacao::cnNegativar, "NEGATIVAR"},
    {TVIRuCodigoNegativacao::cnNaoNegativar, "NAO_NEGATIVAR"},
    {TVIRuCodigoNegativacao::cnCancelamento, "CANCELAMENTO"},
    {TVIRuCodigoNegativacao::cnNegativarUteis, "NEGATIVAR_UTEIS"},
};

constexpr Texto<TTipo_Pagamento> kPagamento[] = {
    {TTipo_Pagamento::tpAceita_Qualquer_Valor, "ACEITA_QUALQUER_VALOR"},
    {TTipo_Pagamento::tpAceita_Valores_entre_Minimo_Maximo, "ACEITA_VALORES_ENTRE_MINIMO_MAXIMO"},
    {TTipo_Pagamento::tpNao_Aceita_Valor_Divergente, "NAO_ACEITA_VALOR_DIVERGENTE"},
    {TTipo_Pagamento::tpSomente_Valor_Minimo, "SOMENTE_VALOR_MINIMO"},
};

constexpr Texto<TVIRuAceiteTitulo> kAceite[] = {
    {TVIRuAceiteTitulo::atSim, "S"},
    {TVIRuAceiteTitulo::atNao, "N"},
};

constexpr Texto<TMetodoHTTP> kMetodos[] = {
    {TMetodoHTTP::htPOST, "POST"},
    {TMetodoHTTP::htGET, "GET"},
    {TMetodoHTTP::htPATCH, "PATCH"},
    {TMetodoHTTP::htPUT, "PUT"},
    {TMetodoHTTP::htDELETE, "DELETE"},
};

}  // namespace

TOperacao StrToOperacao(const QString& text, bool* ok) { return fromText(kOperacoes, text, ok); }
QString OperacaoToStr(TOperacao value) { return toText(kOperacoes, value); }
TVIRuCodigoJuros StrToCodigoJuros(const QString& text, bool* ok) { return fromText(kJuros, text, ok); }
QString CodigoJurosToStr(TVIRuCodigoJuros value) { return toText(kJuros, value); }
TVIRuCodigoNegativacao StrToCodigoNegativacao(const QString& text, bool* ok) { return fromText(kNegativacao, text, ok); }
TTipo_Pagamento StrToTipoPagamento(const QString& text, bool* ok) { return fromText(kPagamento, text, ok); }
QString TipoPagamentoToStr(TTipo_Pagamento value) { return toText(kPagamento, value); }
TVIRuAceiteTitulo StrToAceite(const QString& text, bool* ok) { return fromText(kAceite, text, ok); }
QString AceiteToStr(TVIRuAceiteTitulo value) { return toText(kAceite, value); }
QString MetodoHTTPToStr(TMetodoHTTP value) { return toText(kMetodos, value); }

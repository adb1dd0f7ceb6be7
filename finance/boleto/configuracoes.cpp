#include "finance/boleto/configuracoes.h"

#include "finance/boleto/eviruboleto.h"

void TVIRuArquivos::Assign(const TVIRuArquivos& source)
{
    LogNivel = source.LogNivel;
    PathGravarRegistro = source.PathGravarRegistro;
    NomeArquivoLog = source.NomeArquivoLog;
}

void TVIRuBoletoWSFiltroConsulta::Clear()
{
    indicadorSituacao = TVIRuIndicadorSituacaoBoleto::isbNenhum;
    boletoVencido = TVIRuIndicadorBoletoVencido::ibvNenhum;
    contaCaucao = 0;
    codigoEstadoTituloCobranca = 0;
    modalidadeCobranca = 0;
    carteira = 0;
    carteiraVariacao = 0;
    NumeroProtocolo = 0;
    indiceContinuidade = 0;
    cnpjCpfPagador.clear();
    Identificador.clear();
    dataVencimento = {};
    dataRegistro = {};
    dataMovimento = {};
}

void TVIRuWebService::setCertificado(const QByteArray& value)
{
    m_certificado = value;
    ArquivoCRT.clear();
}

void TVIRuWebService::setChavePrivada(const QByteArray& value)
{
    m_chavePrivada = value;
    ArquivoKEY.clear();
}

bool TVIRuWebService::Enviar()
{
    throw EVIRuBoleto(QStringLiteral("Método Enviar não implementado no VIRuBoleto!"));
}

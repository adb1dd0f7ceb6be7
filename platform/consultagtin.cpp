#include "platform/consultagtin.h"

#include "platform/httpcliente.h"

#include <QXmlStreamReader>
#include <algorithm>

using namespace Qt::StringLiterals;

QString ConsultaGtinSefaz::enderecoPadrao()
{
    return u"https://dfe-servico.svrs.rs.gov.br/ws/ccgConsGTIN/ccgConsGTIN.asmx"_s;
}

ConsultaGtinSefaz::ConsultaGtinSefaz() : m_http(std::make_unique<HttpCliente>()) {}
ConsultaGtinSefaz::~ConsultaGtinSefaz() = default;

RetornoGtin ConsultaGtinSefaz::consulta(const QString& gtin)
{
    const QString g = gtin.trimmed();
    const bool digitos = std::all_of(g.begin(), g.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digitos || !QList<qsizetype>{8, 12, 13, 14}.contains(g.size()))
        throw UserError(u"GTIN inválido: "_s + gtin);
    const QByteArray corpo =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
        "<soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
        "<soap12:Body><ccgConsGTIN xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/ccgConsGtin\"><nfeDadosMsg>"
        "<consGTIN versao=\"1.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><GTIN>"
        + g.toLatin1() + "</GTIN></consGTIN></nfeDadosMsg></ccgConsGTIN></soap12:Body></soap12:Envelope>";
    m_http->TimeOut = TempoLimite;
    m_http->Certificado = CertificadoPem;
    m_http->ChavePrivada = ChavePem;
    m_http->ContentType = u"application/soap+xml; charset=utf-8"_s;
    const HttpResposta r = m_http->Executar(u"POST"_s, Endereco, corpo);
    if (r.erroTransporte != 0 || r.status == 0)
        throw UserError(u"Serviço de consulta de GTIN indisponível: "_s + r.erroTexto);
    if (r.status != 200)
        throw UserError(u"Serviço de consulta de GTIN recusou a consulta (HTTP %1)"_s.arg(r.status));
    RetornoGtin ret;
    bool achou = false;
    QXmlStreamReader xml(r.corpo);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView nome = xml.name();
        if (nome == u"retConsGTIN") {
            achou = true;
            continue;
        }
        QString* alvo = nome == u"dhResp" ? &ret.dhResp : nome == u"cStat" ? &ret.cStat : nome == u"xMotivo" ? &ret.xMotivo
            : nome == u"tpGTIN" ? &ret.tpGTIN : nome == u"xProd" ? &ret.xProd : nome == u"NCM" ? &ret.ncm
            : nome == u"CEST" ? &ret.cest : nullptr;
        if (alvo && achou)
            *alvo = xml.readElementText();
    }
    if (!achou || ret.cStat.isEmpty())
        throw UserError(u"Resposta inválida do serviço de consulta de GTIN"_s);
    return ret;
}

QStringList linhasConsultaGtin(const QString& gtin, const RetornoGtin& r)
{
    return {u"GTIN Consultado: "_s + gtin, u"--- Retorno ---"_s, u"Retorno..: "_s + r.dhResp,
            u"Status...: "_s + r.cStat,    u"Motivo...: "_s + r.xMotivo, u"Tipo GTIN: "_s + r.tpGTIN,
            u"Produto..: "_s + r.xProd,    u"NCM......: "_s + r.ncm,    u"CEST.....: "_s + r.cest};
}

// The GTIN consultation against a local server that answers as the tax authority's service does.
#include "platform/consultagtin.h"
#include "tests/support/servidorhttplocal.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ConsultaGtinSefaz, AnswersBecomeTheMemosLines)
{
    ServidorHttpLocal s;
    ASSERT_FALSE(s.url().isEmpty());
    ConsultaGtinSefaz c;
    c.Endereco = s.url() + u"/ws/ccgConsGTIN/ccgConsGTIN.asmx"_s;
    s.responde(200, R"(<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="http://www.w3.org/2003/05/soap-envelope"><soap:Body>)"
                    R"(<ccgConsGTINResponse xmlns="http://www.portalfiscal.inf.br/nfe/wsdl/ccgConsGtin"><nfeResultMsg>)"
                    R"(<retConsGTIN versao="1.00" xmlns="http://www.portalfiscal.inf.br/nfe"><verAplic>1.0</verAplic>)"
                    R"(<cStat>9490</cStat><xMotivo>Consulta realizada com sucesso</xMotivo><dhResp>2026-12-18T10:00:00-03:00</dhResp>)"
                    R"(<GTIN>7891000100103</GTIN><tpGTIN>13</tpGTIN><xProd>LEITE CONDENSADO</xProd><NCM>04029900</NCM>)"
                    R"(<CEST>1702100</CEST></retConsGTIN></nfeResultMsg></ccgConsGTINResponse></soap:Body></soap:Envelope>)",
                "application/soap+xml");
    const RetornoGtin r = c.consulta(u"7891000100103"_s);
    EXPECT_EQ(QStringList({u"GTIN Consultado: 7891000100103"_s, u"--- Retorno ---"_s,
                           u"Retorno..: 2026-12-18T10:00:00-03:00"_s, u"Status...: 9490"_s,
                           u"Motivo...: Consulta realizada com sucesso"_s, u"Tipo GTIN: 13"_s,
                           u"Produto..: LEITE CONDENSADO"_s, u"NCM......: 04029900"_s, u"CEST.....: 1702100"_s}),
              linhasConsultaGtin(u"7891000100103"_s, r));
    EXPECT_EQ(u"/ws/ccgConsGTIN/ccgConsGTIN.asmx"_s, s.pedidos().value(0));

    const int antes = s.pedidos().size();
    EXPECT_THROW(c.consulta(u"78910<x>"_s), UserError);
    EXPECT_EQ(antes, s.pedidos().size());  // never asked
    s.responde(500, "<html/>", "text/html");
    EXPECT_THROW(c.consulta(u"7891000100103"_s), UserError);
    s.responde(200, "<html>ok</html>", "text/html");
    EXPECT_THROW(c.consulta(u"7891000100103"_s), UserError);
}

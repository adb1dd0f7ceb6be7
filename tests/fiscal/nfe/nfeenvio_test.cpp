// Sending batches, polling their receipts and voiding numbers against the local stand-in of
// the tax authorities, over mutual TLS; every request is checked against its official schema
// and its signature by xmlsec1, and the waits of the polling go through the component's clock.
#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/dfe/retconsrecidfe.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "fiscal/nfe/notasfiscais.h"
#include "fiscal/nfe/nfewebservices.h"
#include "tests/fiscal/nfe/documentosteste.h"
#include "tests/fiscal/nfe/sefazteste.h"
#include "tests/support/outsidetool.h"
#include "tests/support/servidorsefaz.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

ServidorSefaz& sefaz()
{
    ServidorSefaz& s = ServidorSefaz::instancia();
    if (s.url().isEmpty())
        ADD_FAILURE() << "stand-in not started: " << s.erro().toStdString();
    return s;
}


// A component at the stand-in with the official schemas, whose pauses are recorded.
struct Envio : NFeDeTeste {
    QList<int> pausas;
    Envio()
    {
        ConfiguracaoFusoHorario().setModoDeteccao(TTimeZoneModoDeteccao::tzFSC);
        nfe.Configuracoes().WebServices().TimeZoneConf.setModoDeteccao(TTimeZoneModoDeteccao::tzFSC);
        if (!ServidorSefaz::pastaSchemas().isEmpty())
            nfe.Configuracoes().Arquivos().setPathSchemas(ServidorSefaz::pastaSchemas());
        nfe.Espera = [this](int ms) { pausas.append(ms); };
    }
    NotaFiscal& nota(int numero, int modelo = 55)
    {
        NotaFiscal& n = nfe.NotasFiscais().Add();
        n.NFe = modelo == 65 ? nfceCompleta() : nfeSimples(2);
        n.NFe.Ide.nNF = numero;
        n.NFe.Ide.cNF = 10000000 + numero;
        return n;
    }
};

bool schemasPresentes()
{
    return !ServidorSefaz::pastaSchemas().isEmpty();
}

// Every request the stand-in received is valid and every signature it carried verifies.
void conferirPedidos(const QList<PedidoSefaz>& pedidos, const QString& elementoAssinado)
{
    for (const PedidoSefaz& p : pedidos) {
        if (!p.validado)
            std::printf("[ NOTICE ] official NF-e schemas absent ($DZ_NPM_NFE): request not validated\n");
        EXPECT_TRUE(p.erroSchema.isEmpty()) << p.erroSchema.toStdString();
        EXPECT_TRUE(p.erroSchemaResposta.isEmpty()) << "answer: " << p.erroSchemaResposta.toStdString();
        EXPECT_EQ(p.respostaValidada, p.validado) << p.soapAction.toStdString();
        if (elementoAssinado.isEmpty() || !p.mensagem.contains(QLatin1String("<Signature")))
            continue;
        static const QRegularExpression assinado(QStringLiteral("<(NFe|inutNFe)[\\s>].*?</\\1>"),
                                                 QRegularExpression::DotMatchesEverythingOption);
        auto it = assinado.globalMatch(p.mensagem);
        while (it.hasNext()) {
            const Verificacao v = verificaAssinatura(it.next().captured(0), sefaz().certificados().arquivoCA, elementoAssinado);
            if (v.disponivel) {
                EXPECT_TRUE(v.aceito) << v.saida.toStdString();
            }
        }
    }
}

}  // namespace

TEST(EnvioNFe, ASynchronousBatchOfOneComesBackAuthorisedAndProcessed)
{
    if (!schemasPresentes())
        TOOL_ABSENT() << "NF-e schemas not installed";
    Envio t;
    NotaFiscal& n = t.nota(1);
    ASSERT_TRUE(t.nfe.Enviar(QStringLiteral("1"), false, true));
    TNFeRecepcao& env = t.nfe.WebServices().Enviar;
    EXPECT_EQ(env.cStat, 100);
    EXPECT_FALSE(env.Protocolo.isEmpty());
    EXPECT_TRUE(n.Confirmada());
    EXPECT_EQ(n.NFe.procNFe.nProt, env.Protocolo);
    EXPECT_EQ(n.NFe.procNFe.digVal, n.NFe.signature.DigestValue);
    EXPECT_TRUE(n.XMLOriginal().contains(QLatin1String("<nfeProc versao=\"4.00\"")));
    const Verificacao proc = validaSchema(n.XMLOriginal(), QStringLiteral("procNFe_v4.00.xsd"));
    if (proc.disponivel) {
        EXPECT_TRUE(proc.aceito) << proc.saida.toStdString();
    }
    EXPECT_TRUE(QFile::exists(n.NomeArq)) << n.NomeArq.toStdString();
    EXPECT_TRUE(n.NomeArq.endsWith(n.NumID() + QStringLiteral("-nfe.xml")));
    EXPECT_EQ(t.nfe.Status(), TStatusVIRuNFe::stIdle);

    const QList<PedidoSefaz> pedidos = sefaz().pedidos();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_TRUE(pedidos[0].mensagem.contains(QLatin1String("<indSinc>1</indSinc>")));
    EXPECT_EQ(pedidos[0].elementoCorpo, QStringLiteral("nfeDadosMsg"));
    conferirPedidos(pedidos, QStringLiteral("infNFe"));
}

TEST(EnvioNFe, AnNFCeIsAlwaysSentSynchronouslyWithItsQRCode)
{
    Envio t;
    TConfiguracoesNFe& c = t.nfe.Configuracoes();
    c.Geral().setModeloDF(TfscModeloDF::moNFCe);
    c.Geral().setIdCSC(QStringLiteral("1"));
    c.Geral().setCSC(QStringLiteral("CSC-DE-TESTE-0001"));
    NotaFiscal& n = t.nota(1, 65);
    n.NFe.infNFeSupl = TinfNFeSupl();
    ASSERT_TRUE(t.nfe.WebServices().Envia(QStringLiteral("2"), false));
    EXPECT_TRUE(t.nfe.WebServices().Enviar.Sincrono);
    EXPECT_TRUE(n.Confirmada());
    EXPECT_TRUE(n.XMLOriginal().contains(QLatin1String("<qrCode>")));
    const QList<PedidoSefaz> pedidos = sefaz().pedidos();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_TRUE(pedidos[0].mensagem.contains(QLatin1String("<indSinc>1</indSinc>")));
    conferirPedidos(pedidos, QStringLiteral("infNFe"));
}

TEST(EnvioNFe, OlderLayoutsKeepTheirHeaderServiceAndAsynchronousReading)
{
    Envio t;
    QStringList& tabela = t.nfe.Configuracoes().WebServices().Params;
    const int sp = int(tabela.indexOf(QStringLiteral("[NFe_SP_H]")));
    ASSERT_GE(sp, 0);
    tabela.insert(sp + 1, QStringLiteral("NfeRecepcao_2.00=https://sefaz.exemplo/recepcao2"));
    tabela.insert(sp + 1, QStringLiteral("NFeAutorizacao_3.10=https://sefaz.exemplo/autorizacao"));
    struct Envelope {
        QString dados, url, acao;
    } enviado;
    t.nfe.OnTransmit = [&enviado](const QString& dados, const QString& url, const QString& acao, const QString&,
                                  QString& resposta, int&, int&) {
        enviado = {dados, url, acao};
        resposta = QStringLiteral("<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
                                  "<nfeResultMsg><retEnviNFe versao=\"2.00\"><tpAmb>2</tpAmb><verAplic>T</verAplic>"
                                  "<cStat>103</cStat><xMotivo>Lote recebido com sucesso</xMotivo><cUF>35</cUF>"
                                  "<infRec><nRec>351000000000009</nRec><tMed>2</tMed></infRec></retEnviNFe>"
                                  "</nfeResultMsg></soap:Body></soap:Envelope>");
    };
    struct Caso {
        double versao;
        QString url, acao;
        bool indSinc;
    };
    const Caso casos[] = {
        {2.00, QStringLiteral("https://sefaz.exemplo/recepcao2"),
         QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NfeRecepcao2"), false},
        {3.10, QStringLiteral("https://sefaz.exemplo/autorizacao"),
         QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NfeAutorizacao"), true},
    };
    for (const Caso& c : casos) {
        t.nfe.NotasFiscais().Clear();
        NotaFiscal& n = t.nota(1);
        n.NFe.infNFe.Versao = c.versao;
        n.setXMLOriginal(QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe1\"/>"
                                        "<Signature/></NFe>"));
        TNFeRecepcao& env = t.nfe.WebServices().Enviar;
        env.Clear();
        env.Sincrono = true;   // a receipt in the answer is kept for the polling in both readings
        EXPECT_TRUE(env.Executar()) << c.versao;
        EXPECT_EQ(enviado.url, c.url);
        EXPECT_EQ(enviado.acao, c.acao);
        EXPECT_EQ(enviado.dados.contains(QLatin1String("<indSinc>")), c.indSinc) << c.versao;
        EXPECT_TRUE(enviado.dados.contains(QLatin1String("<nfeCabecMsg"))) << c.versao;
        EXPECT_EQ(env.Recibo(), QStringLiteral("351000000000009"));
    }
}

TEST(EnvioNFe, FiftyAsynchronousNotesArePolledAndStored)
{
    if (!schemasPresentes())
        TOOL_ABSENT() << "NF-e schemas not installed";
    Envio t;
    AutorizacaoSefaz a;
    a.consultasEmProcessamento = 2;
    sefaz().definirAutorizacao(a);
    t.nfe.Configuracoes().WebServices().AguardarConsultaRet = 2500;
    t.nfe.Configuracoes().WebServices().setIntervaloTentativas(500);
    for (int i = 1; i <= 50; ++i)
        t.nota(i);
    ASSERT_TRUE(t.nfe.Enviar(qint64(77), false));
    for (int i = 0; i < 50; ++i) {
        NotaFiscal& n = t.nfe.NotasFiscais()[i];
        EXPECT_TRUE(n.Confirmada()) << i;
        EXPECT_TRUE(n.XMLOriginal().contains(QLatin1String("<protNFe"))) << i;
        EXPECT_TRUE(QFile::exists(n.NomeArq)) << i;
    }
    // The first wait, then two pauses of at least a second between the three queries.
    EXPECT_EQ(t.pausas, (QList<int>{2500, 1000, 1000}));
    EXPECT_EQ(sefaz().consultasDeRecibo(), 3);
    const QList<PedidoSefaz> pedidos = sefaz().pedidos();
    ASSERT_EQ(pedidos.size(), 4);
    EXPECT_TRUE(pedidos[0].mensagem.contains(QLatin1String("<indSinc>0</indSinc>")));
    EXPECT_TRUE(pedidos[1].soapAction.endsWith(QLatin1String("/nfeRetAutorizacaoLote")));
    conferirPedidos(pedidos, QStringLiteral("infNFe"));
    // The saved receipt files are named after the receipt.
    const QString recibo = t.nfe.WebServices().Retorno.Recibo;
    EXPECT_TRUE(QFile::exists(QDir(t.pastaSalvar()).filePath(recibo + QStringLiteral("-pro-rec.xml"))));
    EXPECT_EQ(t.nfe.Status(), TStatusVIRuNFe::stIdle);
}

TEST(EnvioNFe, ADeniedNoteIsListedAndOnlyTheAuthorisedOneIsProcessed)
{
    Envio t;
    AutorizacaoSefaz a;
    a.negadas.insert(2, {302, QStringLiteral("Uso Denegado : Irregularidade fiscal do destinatário")});
    sefaz().definirAutorizacao(a);
    t.nota(1);
    t.nota(2);
    ASSERT_TRUE(t.nfe.WebServices().Envia(QStringLiteral("5")));
    TNFeRetRecepcao& ret = t.nfe.WebServices().Retorno;
    EXPECT_EQ(ret.Msg, QStringLiteral("Nota(s) não confirmadas:\r\n2->302-Uso Denegado : Irregularidade fiscal do destinatário\r\n"));
    NotaFiscal& autorizada = t.nfe.NotasFiscais()[0];
    NotaFiscal& negada = t.nfe.NotasFiscais()[1];
    EXPECT_TRUE(autorizada.XMLOriginal().contains(QLatin1String("<nfeProc")));
    EXPECT_FALSE(negada.XMLOriginal().contains(QLatin1String("<nfeProc")));
    EXPECT_EQ(negada.cStat(), 302);
    EXPECT_EQ(ret.ChaveNFe, autorizada.NumID());
    EXPECT_EQ(ret.cStat, 100);
    conferirPedidos(sefaz().pedidos(), QStringLiteral("infNFe"));
}

TEST(EnvioNFe, ASynchronousSendAnsweredWithAReceiptIsPolled)
{
    Envio t;
    AutorizacaoSefaz a;
    a.sincronoComRecibo = true;
    sefaz().definirAutorizacao(a);
    NotaFiscal& n = t.nota(1);
    ASSERT_TRUE(t.nfe.WebServices().Envia(QStringLiteral("4"), true));
    EXPECT_EQ(t.nfe.WebServices().Enviar.cStat, 103);
    EXPECT_EQ(sefaz().consultasDeRecibo(), 1);
    EXPECT_TRUE(n.Confirmada());
}

TEST(EnvioNFe, AnAuthorityStillProcessingAfterTheLastAttemptGivesFalse)
{
    Envio t;
    AutorizacaoSefaz a;
    a.consultasEmProcessamento = -1;
    sefaz().definirAutorizacao(a);
    t.nfe.Configuracoes().WebServices().setTentativas(5);
    t.nfe.Configuracoes().WebServices().setIntervaloTentativas(3000);
    t.nota(1);
    EXPECT_EQ(mensagemDoErro([&] { t.nfe.WebServices().Envia(QStringLiteral("6")); }), QStringLiteral("Lote em processamento"));
    EXPECT_EQ(sefaz().consultasDeRecibo(), 6);
    EXPECT_EQ(t.pausas, (QList<int>{3000, 3000, 3000, 3000, 3000}));
    conferirPedidos(sefaz().pedidos(), QString());
    EXPECT_FALSE(t.nfe.NotasFiscais()[0].Confirmada());
    EXPECT_EQ(t.nfe.Status(), TStatusVIRuNFe::stIdle);
}

TEST(EnvioNFe, AWrongDigestRaisesAndSetsNoProtocol)
{
    for (bool sincrono : {true, false}) {
        Envio t;
        AutorizacaoSefaz a;
        a.digValErrado = true;
        sefaz().definirAutorizacao(a);
        NotaFiscal& n = t.nota(1);
        const QString m = mensagemDoErro([&] { t.nfe.WebServices().Envia(QStringLiteral("7"), sincrono); });
        EXPECT_EQ(m, QStringLiteral("DigestValue do documento ") + n.NumID() + QStringLiteral(" não confere.")) << sincrono;
        EXPECT_TRUE(n.NFe.procNFe.nProt.isEmpty());
        EXPECT_FALSE(n.Confirmada());
        EXPECT_FALSE(n.XMLOriginal().contains(QLatin1String("<protNFe")));
        EXPECT_EQ(t.nfe.Status(), TStatusVIRuNFe::stIdle);
    }
}

TEST(EnvioNFe, AZippedBatchTravelsAsBase64GzipWithItsOwnAction)
{
    Envio t;
    t.nota(1);
    ASSERT_TRUE(t.nfe.WebServices().Envia(QStringLiteral("8"), true, true));
    const QList<PedidoSefaz> pedidos = sefaz().pedidos();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].elementoCorpo, QStringLiteral("nfeDadosMsgZip"));
    EXPECT_TRUE(pedidos[0].soapAction.endsWith(QLatin1String("nfeAutorizacaoLoteZIP"))) << pedidos[0].soapAction.toStdString();
    EXPECT_TRUE(pedidos[0].mensagem.startsWith(QLatin1String("<enviNFe")));
    EXPECT_TRUE(t.nfe.NotasFiscais()[0].Confirmada());
    conferirPedidos(pedidos, QStringLiteral("infNFe"));
}

TEST(EnvioNFe, OversizedBatchesAreRefusedBeforeAnythingIsSignedOrSent)
{
    Envio t;
    for (int i = 1; i <= 51; ++i)
        t.nota(i);
    EXPECT_EQ(mensagemDoErro([&] { t.nfe.Enviar(QStringLiteral("9")); }),
              QStringLiteral("ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. Quantidade atual: 51"));
    EXPECT_TRUE(t.nfe.NotasFiscais()[0].NFe.signature.DigestValue.isEmpty());

    Envio c;
    c.nfe.Configuracoes().Geral().setModeloDF(TfscModeloDF::moNFCe);
    c.nota(1, 65);
    c.nota(2, 65);
    EXPECT_EQ(mensagemDoErro([&] { c.nfe.WebServices().Envia(QStringLiteral("9")); }),
              QStringLiteral("ERRO: Conjunto de NFC-e transmitidas (máximo de 1 NFC-e) excedido. Quantidade atual: 2"));
    EXPECT_EQ(mensagemDoErro([&] { Envio v; v.nfe.Enviar(QStringLiteral("1")); }),
              QStringLiteral("ERRO: Nenhuma NF-e adicionada ao Lote"));
    EXPECT_TRUE(sefaz().pedidos().isEmpty());
}

TEST(EnvioNFe, BadAnswersNeverReportSuccessNorStoreAProtocol)
{
    struct Caso {
        ServidorSefaz::Modo modo;
        QString inicio;
    };
    const Caso casos[] = {
        {ServidorSefaz::Modo::CorpoVazio, QStringLiteral("Erro ao obter resposta do webservice.")},
        {ServidorSefaz::Modo::PaginaHtml, QStringLiteral("Erro ao obter resposta do webservice.")},
        {ServidorSefaz::Modo::FalhaSoap, QString()},
        {ServidorSefaz::Modo::Parado, QStringLiteral("Connection Time Out")},
    };
    for (const Caso& c : casos) {
        Envio t;
        t.nfe.Configuracoes().WebServices().setTimeOut(300);
        NotaFiscal& n = t.nota(1);
        sefaz().definirModo(c.modo);
        bool sucesso = false;
        const QString m = mensagemDoErro([&] { sucesso = t.nfe.WebServices().Envia(QStringLiteral("3"), true); });
        EXPECT_FALSE(sucesso);
        EXPECT_FALSE(m.isEmpty());
        if (!c.inicio.isEmpty()) {
            EXPECT_TRUE(m.startsWith(c.inicio)) << m.toStdString();
        }
        EXPECT_TRUE(n.NFe.procNFe.nProt.isEmpty());
        EXPECT_FALSE(n.Confirmada());
        EXPECT_EQ(t.nfe.Status(), TStatusVIRuNFe::stIdle);
        sefaz().limpar();
    }
    // A failing query ends the polling at once and leaves the component idle.
    Envio t;
    t.nota(1);
    t.nfe.WebServices().Retorno.Recibo = QStringLiteral("351000000000001");
    sefaz().definirModo(ServidorSefaz::Modo::CorpoVazio);
    EXPECT_TRUE(mensagemDoErro([&] { t.nfe.WebServices().Retorno.Executar(); }).startsWith(QLatin1String("Erro ao obter resposta")));
    EXPECT_EQ(sefaz().pedidos().size(), 1);
    EXPECT_EQ(t.nfe.Status(), TStatusVIRuNFe::stIdle);
    sefaz().limpar();
}

TEST(EnvioNFe, AReceiptQueryReadsTheAnswerAndChangesNoNote)
{
    Envio t;
    t.nota(1);
    ASSERT_TRUE(t.nfe.WebServices().Enviar.Executar());
    const QString recibo = t.nfe.WebServices().Enviar.Recibo();
    ASSERT_FALSE(recibo.isEmpty());
    TNFeRecibo& r = t.nfe.WebServices().Recibo;
    r.Recibo = recibo;
    EXPECT_TRUE(r.Executar());
    EXPECT_EQ(r.cStat, 104);
    ASSERT_EQ(r.NFeRetorno().ProtDFe.Count(), 1);
    EXPECT_EQ(r.NFeRetorno().ProtDFe.GetItem(0)->cStat, 100);
    EXPECT_EQ(t.nfe.NotasFiscais()[0].cStat(), 0);
}

TEST(InutilizacaoNFe, VoidsARangeAndKeepsTheProcessedVoiding)
{
    Envio t;
    TWebServices& ws = t.nfe.WebServices();
    EXPECT_EQ(mensagemDoErro([&] { ws.Inutiliza(QStringLiteral("11.222.333/0001-81"), QStringLiteral("numeracao pula"), 2025, 55, 1, 10, 12); }),
              QStringLiteral("A Justificativa para Inutilização de numeração da Nota Fiscal Eletronica deve ter no minimo 15 caracteres"));
    EXPECT_EQ(mensagemDoErro([&] { ws.Inutiliza(QStringLiteral("11.222.333/0001-82"), QStringLiteral("numeracao pulada"), 2025, 55, 1, 10, 12); }),
              QStringLiteral("CNPJ: 11222333000182, inválido."));
    EXPECT_TRUE(sefaz().pedidos().isEmpty());

    ASSERT_TRUE(t.nfe.Inutilizar(QStringLiteral("11.222.333/0001-81"), QStringLiteral("  numeracao pulad  "), 2025, 1, 10, 12));
    TNFeInutilizacao& inu = ws.Inutilizacao;
    EXPECT_EQ(inu.Justificativa(), QStringLiteral("numeracao pulad"));
    EXPECT_EQ(inu.ID, QStringLiteral("ID35251122233300018155001000000010000000012"));
    EXPECT_EQ(inu.cStat, 102);
    EXPECT_FALSE(inu.Protocolo.isEmpty());
    EXPECT_TRUE(inu.NomeArquivo.endsWith(QStringLiteral("35251122233300018155001000000010000000012-procInutNFe.xml")));
    QFile f(inu.NomeArquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString proc = QString::fromUtf8(f.readAll());
    EXPECT_EQ(proc, inu.XML_ProcInutNFe);
    const Verificacao v = validaSchema(proc, QStringLiteral("procInutNFe_v4.00.xsd"));
    if (v.disponivel) {
        EXPECT_TRUE(v.aceito) << v.saida.toStdString();
    }
    const QList<PedidoSefaz> pedidos = sefaz().pedidos();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_TRUE(pedidos[0].mensagem.contains(QLatin1String("<ano>25</ano>")));
    conferirPedidos(pedidos, QStringLiteral("infInut"));

    // A stored voiding reads back with its answer.
    TinutNFe lido;
    ASSERT_TRUE(lido.LerXML(inu.NomeArquivo));
    EXPECT_EQ(lido.ID, inu.ID);
    EXPECT_EQ(lido.nNFIni, 10);
    EXPECT_EQ(lido.RetInutNFe.cStat, 102);
    EXPECT_EQ(lido.RetInutNFe.nProt, inu.Protocolo);
}

TEST(InutilizacaoNFe, Code563StoresTheVoidingAndStillFails)
{
    Envio t;
    AutorizacaoSefaz a;
    a.cStatInutilizacao = 563;
    a.xMotivoInutilizacao = QStringLiteral("Rejeição: Já existe pedido de inutilização com a mesma faixa de inutilização");
    sefaz().definirAutorizacao(a);
    EXPECT_EQ(mensagemDoErro([&] { t.nfe.Inutilizar(QStringLiteral("11222333000181"), QStringLiteral("numeracao pulada"), 2025, 1, 10, 12); }),
              a.xMotivoInutilizacao);
    EXPECT_TRUE(QFile::exists(t.nfe.WebServices().Inutilizacao.NomeArquivo));

    // A justification is text: its marks cannot open an element of the signed request.
    TinutNFe marcas;
    marcas.xJust = QStringLiteral("faixa <perdida> & sem uso");
    EXPECT_TRUE(marcas.GerarXML().contains(QLatin1String("<xJust>faixa &lt;perdida&gt; &amp; sem uso</xJust>")));
    TinutNFe relido;
    ASSERT_TRUE(relido.LerXMLFromString(marcas.GerarXML()));
    EXPECT_EQ(relido.xJust, marcas.xJust);

    TinutNFe mt;
    mt.cUF = 51;
    mt.ano = 2025;
    mt.CNPJ = QStringLiteral("52998224725");
    mt.serie = 2;
    mt.nNFIni = 1;
    mt.nNFFin = 1;
    const QString xml = mt.GerarXML();
    EXPECT_EQ(mt.ID, QStringLiteral("ID") + QStringLiteral("5125") + QStringLiteral("00052998224725") + QStringLiteral("55002")
                         + QStringLiteral("000000001000000001"));
    EXPECT_TRUE(xml.contains(QLatin1String("<CPF>52998224725</CPF>")));
}

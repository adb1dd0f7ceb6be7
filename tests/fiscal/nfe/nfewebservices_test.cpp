// The NF-e status, registry and generic-send services against the local stand-in of the tax
// authorities, over mutual TLS, with every request body checked against its official schema.
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "fiscal/nfe/nfewebservices.h"
#include "tests/fiscal/nfe/sefazteste.h"
#include "tests/support/servidorsefaz.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

ServidorSefaz& servidor()
{
    ServidorSefaz& s = ServidorSefaz::instancia();
    if (s.url().isEmpty())
        ADD_FAILURE() << "stand-in not started: " << s.erro().toStdString();
    return s;
}

// The request reached the stand-in and, when the schemas are installed, is valid.
void conferirSchema(const PedidoSefaz& p)
{
    if (!p.validado) {
        std::printf("[ NOTICE ] official NF-e schemas absent ($DZ_NPM_NFE): request not validated\n");
        return;
    }
    EXPECT_TRUE(p.erroSchema.isEmpty()) << p.erroSchema.toStdString() << "\n" << p.mensagem.toStdString();
}

template <typename F>
QString mensagemDe(F&& f)
{
    try {
        f();
    } catch (const VIZAdARuZudoveziv& e) {
        return e.message();
    }
    return QStringLiteral("(nenhuma mensagem)");
}

}  // namespace

TEST(StatusServicoNFe, AnswersTrueOnlyFor107WithTheReasonInMsg)
{
    struct Caso {
        int cStat;
        QString xMotivo;
        bool resultado;
    };
    const Caso casos[] = {{107, QStringLiteral("Serviço em Operação"), true},
                          {108, QStringLiteral("Serviço Paralisado Momentaneamente (curto prazo)"), false},
                          {109, QStringLiteral("Serviço Paralisado sem Previsão"), false}};
    for (const Caso& caso : casos) {
        NFeDeTeste t;
        servidor().definirResposta(caso.cStat, caso.xMotivo, 1, QString());
        TNFeStatusServico& ws = t.nfe.WebServices().StatusServico;
        EXPECT_EQ(ws.Executar(), caso.resultado) << caso.cStat;
        EXPECT_EQ(ws.cStat, caso.cStat);
        EXPECT_EQ(ws.Msg, caso.xMotivo + QStringLiteral("\r\n"));   // no xObs: ends in CR LF
        EXPECT_EQ(t.nfe.Status(), TStatusVIRuNFe::stIdle);
        const QList<PedidoSefaz> pedidos = servidor().pedidos();
        ASSERT_EQ(pedidos.size(), 1);
        EXPECT_TRUE(pedidos[0].certificadoCliente.contains(QStringLiteral("EMPRESA TESTE LTDA:11222333000181")));
        EXPECT_EQ(pedidos[0].soapAction,
                  QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4/nfeStatusServicoNF"));
        conferirSchema(pedidos[0]);
    }
}

TEST(StatusServicoNFe, LogsTheTenResultLinesAndTunesTheReceiptWait)
{
    NFeDeTeste t;
    servidor().definirResposta(107, QStringLiteral("Serviço em Operação"), 3, QStringLiteral("Tudo certo"));
    const QDateTime dh(QDate(2026, 3, 10), QTime(10, 20, 30), QTimeZone(-3 * 3600));
    servidor().definirDhRecbto(dh);
    t.nfe.Configuracoes().WebServices().AjustaAguardaConsultaRet = true;
    TNFeStatusServico& ws = t.nfe.WebServices().StatusServico;
    ASSERT_TRUE(ws.Executar());
    EXPECT_EQ(t.nfe.Configuracoes().WebServices().AguardarConsultaRet, 3000);
    EXPECT_EQ(ws.Msg, QStringLiteral("Serviço em Operação\r\nTudo certo"));
    const QString esperado = QStringLiteral("Versão Layout: 4.00 \r\nAmbiente: 2\r\nVersão Aplicativo: SVRS202401 \r\n"
                                            "Status Código: 107\r\nStatus Descrição: Serviço em Operação\r\nUF: SP\r\n"
                                            "Recebimento: %1\r\nTempo Médio: 3\r\nRetorno: \r\nObservação: Tudo certo\r\n")
                                 .arg(ws.dhRecbto.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    EXPECT_TRUE(t.log.contains(esperado)) << t.log.join(QStringLiteral("|")).toStdString();
    EXPECT_EQ(t.log.value(0), QStringLiteral("Inicio TNFeStatusServico"));
    // The reader keeps the authority's wall-clock time.
    EXPECT_EQ(ws.dhRecbto.toString(Qt::ISODate).left(19), QStringLiteral("2026-03-10T10:20:30"));
}

TEST(StatusServicoNFe, CorrectsAnSvrsReceiptTimeAnHourAheadOutsideSummerTime)
{
    struct Caso {
        QString uf;
        QString esperado;
    };
    // The local clock reads 12:00; the authority answers 13:01 of the same wall clock.
    for (const Caso& caso : {Caso{QStringLiteral("AC"), QStringLiteral("2026-06-15T12:01:00")},
                             Caso{QStringLiteral("SP"), QStringLiteral("2026-06-15T13:01:00")}}) {
        NFeDeTeste t;
        t.agora = QDateTime(QDate(2026, 6, 15), QTime(12, 0));
        servidor().definirDhRecbto(QDateTime(QDate(2026, 6, 15), QTime(13, 1), QTimeZone(-3 * 3600)));
        t.nfe.Configuracoes().WebServices().setUF(caso.uf);
        TNFeStatusServico& ws = t.nfe.WebServices().StatusServico;
        ASSERT_TRUE(ws.Executar()) << caso.uf.toStdString();
        EXPECT_EQ(ws.dhRecbto.toString(Qt::ISODate).left(19), caso.esperado) << caso.uf.toStdString();
    }
}

TEST(StatusServicoNFe, Version400HasNoSoapHeaderAnd310CarriesUfAndDataVersion)
{
    NFeDeTeste t;
    TNFeStatusServico& ws = t.nfe.WebServices().StatusServico;
    ASSERT_TRUE(ws.Executar());
    EXPECT_FALSE(ws.EnvelopeSoap.contains(QStringLiteral(":Header>")));
    EXPECT_TRUE(ws.EnvelopeSoap.contains(QStringLiteral("<soap12:Body><nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4\"><consStatServ")));

    t.nfe.Configuracoes().Geral().VersaoDF = TfscVersaoDF::ve310;
    ws.Executar();
    EXPECT_TRUE(ws.EnvelopeSoap.contains(QStringLiteral("<soap12:Header><nfeCabecMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NfeStatusServico2\">"
                                                        "<cUF>35</cUF><versaoDados>3.10</versaoDados></nfeCabecMsg></soap12:Header>")))
        << ws.EnvelopeSoap.toStdString();
    EXPECT_EQ(ws.HeaderElement, QStringLiteral("nfeCabecMsg"));
}

TEST(StatusServicoNFe, SavesRequestAndAnswerOwnerOnlyWithoutSecrets)
{
    NFeDeTeste t;
    t.agora = QDateTime(QDate(2026, 5, 4), QTime(3, 2, 1));
    t.nfe.Configuracoes().WebServices().Salvar = true;
    ASSERT_TRUE(t.nfe.WebServices().StatusServico.Executar());
    const QStringList arquivos = QDir(t.pastaSalvar()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(arquivos, (QStringList{QStringLiteral("20260504030201-ped-sta-soap.xml"), QStringLiteral("20260504030201-ped-sta.xml"),
                                     QStringLiteral("20260504030201-sta-soap.xml"), QStringLiteral("20260504030201-sta.xml")}));
    for (const QString& a : arquivos) {
        QFile f(t.pastaSalvar() + u'/' + a);
        EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions()) << a.toStdString();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray conteudo = f.readAll();
        EXPECT_TRUE(conteudo.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") || conteudo.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
        EXPECT_FALSE(conteudo.contains("PRIVATE KEY"));
        EXPECT_FALSE(conteudo.contains("1234</"));
    }
    for (const QString& linha : t.log)
        EXPECT_FALSE(linha.contains(QStringLiteral("PRIVATE KEY")));
}

TEST(StatusServicoNFe, FailuresGiveTheirMessageAndNeverSuccess)
{
    const CertificadosSefaz& certs = servidor().certificados();
    for (const bool outraAC : {true, false}) {
        NFeDeTeste t;   // a server certificate of another CA, or of our CA for another host
        if (outraAC)
            servidor().usarCertificadoDeOutraAC(true);
        else
            servidor().usarCertificadoDeOutroNome(true);
        const QString m = mensagemDe([&] { t.nfe.WebServices().StatusServico.Executar(); });
        EXPECT_TRUE(m.startsWith(QStringLiteral("Erro Interno: 60"))) << m.toStdString();
        EXPECT_TRUE(servidor().pedidos().isEmpty());
    }
    {
        NFeDeTeste t;   // an expired company certificate: nothing is sent
        t.nfe.Configuracoes().Certificados().setDadosPFX(certs.pfxVencido);
        const QString m = mensagemDe([&] { t.nfe.WebServices().StatusServico.Executar(); });
        EXPECT_EQ(m, QStringLiteral("Data de Validade do Certificado já expirou: ")
                         + certs.vencimentoVencido.toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_TRUE(servidor().pedidos().isEmpty());
    }
    {
        NFeDeTeste t;   // a stalled authority
        servidor().definirModo(ServidorSefaz::Modo::Parado);
        t.nfe.Configuracoes().WebServices().setTimeOut(300);
        bool tempoEsgotado = false;
        try {
            t.nfe.WebServices().StatusServico.Executar();
        } catch (const VIZAdARuZudovezivTimeOut& e) {
            tempoEsgotado = e.message() == QStringLiteral("Connection Time Out");
        }
        EXPECT_TRUE(tempoEsgotado);
        EXPECT_TRUE(t.log.contains(QStringLiteral("ERRO: Connection Time Out")));
    }
    {
        NFeDeTeste t;   // a SOAP fault keeps its reason in Msg
        servidor().definirModo(ServidorSefaz::Modo::FalhaSoap);
        TNFeStatusServico& ws = t.nfe.WebServices().StatusServico;
        const QString m = mensagemDe([&] { ws.Executar(); });
        EXPECT_TRUE(m.contains(QStringLiteral("Erro HTTP: 500"))) << m.toStdString();
        EXPECT_EQ(ws.Msg, QStringLiteral("Servidor não pôde processar a requisição"));
    }
    struct Caso {
        ServidorSefaz::Modo modo;
        QString trecho;
    };
    for (const Caso& caso : {Caso{ServidorSefaz::Modo::CorpoVazio, QString()},
                             Caso{ServidorSefaz::Modo::PaginaHtml, QStringLiteral("<h1>Serviço em manutenção</h1>")}}) {
        NFeDeTeste t;
        servidor().definirModo(caso.modo);
        const QString m = mensagemDe([&] { t.nfe.WebServices().StatusServico.Executar(); });
        EXPECT_TRUE(m.startsWith(QStringLiteral("Erro ao obter resposta do webservice."))) << m.toStdString();
        EXPECT_TRUE(m.contains(caso.trecho)) << m.toStdString();
    }
    {
        NFeDeTeste t;   // a gzip answer is read
        servidor().definirModo(ServidorSefaz::Modo::Gzip);
        EXPECT_TRUE(t.nfe.WebServices().StatusServico.Executar());
    }
}

TEST(ConsultaCadastroNFe, SendsOneIdentifierAndReadsTheRecords)
{
    struct Caso {
        QString campo;
        QString valor;
    };
    for (const Caso& caso : {Caso{QStringLiteral("IE"), QStringLiteral("110042490114")},
                             Caso{QStringLiteral("CNPJ"), QStringLiteral("11222333000181")},
                             Caso{QStringLiteral("CPF"), QStringLiteral("12345678909")}}) {
        NFeDeTeste t;
        servidor().definirResposta(112, QStringLiteral("Consulta cadastro com mais de uma ocorrência"));
        TNFeConsultaCadastro& ws = t.nfe.WebServices().ConsultaCadastro;
        ws.setIE(QStringLiteral("999"));
        if (caso.campo == QLatin1String("IE"))
            ws.setIE(caso.valor);
        else if (caso.campo == QLatin1String("CNPJ"))
            ws.setCNPJ(caso.valor);
        else
            ws.setCPF(caso.valor);
        ASSERT_TRUE(ws.Executar()) << ws.Msg.toStdString();
        EXPECT_EQ(ws.cStat, 112);
        EXPECT_EQ(ws.Msg, QStringLiteral("Consulta cadastro com mais de uma ocorrência"));
        EXPECT_EQ(ws.RetConsCad().InfCad.Count(), 2);
        EXPECT_EQ(ws.RetConsCad().InfCad[0]->xNome, QStringLiteral("EMPRESA TESTE LTDA"));
        const PedidoSefaz p = servidor().pedidos().value(0);
        EXPECT_EQ(p.elementoCorpo, QStringLiteral("nfeDadosMsg"));
        EXPECT_EQ(p.mensagem, QStringLiteral("<ConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><infCons>"
                                             "<xServ>CONS-CAD</xServ><UF>SP</UF><%1>%2</%1></infCons></ConsCad>")
                                  .arg(caso.campo, caso.valor));
        EXPECT_EQ(p.soapAction, QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro4/consultaCadastro"));
        conferirSchema(p);
    }
}

TEST(ConsultaCadastroNFe, MatoGrossoWrapsTheMessageAndTheBodyElementComesBack)
{
    NFeDeTeste t;
    servidor().definirResposta(111, QStringLiteral("Consulta cadastro com uma ocorrência"));
    TNFeConsultaCadastro& ws = t.nfe.WebServices().ConsultaCadastro;
    ws.UF = QStringLiteral("mt");
    ws.setCNPJ(QStringLiteral("11222333000181"));
    ASSERT_TRUE(ws.Executar()) << ws.Msg.toStdString();
    const PedidoSefaz p = servidor().pedidos().value(0);
    EXPECT_EQ(p.elementoCorpo, QStringLiteral("consultaCadastro"));
    EXPECT_TRUE(p.corpo.contains(QStringLiteral("<consultaCadastro xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro4\"><nfeDadosMsg><ConsCad")));
    EXPECT_EQ(ws.BodyElement, QStringLiteral("nfeDadosMsg"));
    EXPECT_EQ(ws.RetConsCad().InfCad.Count(), 1);
}

TEST(EnvioWebServiceNFe, ReturnsTheAnswerBodyUnchanged)
{
    NFeDeTeste t;
    TNFeEnvioWebService& ws = t.nfe.WebServices().EnvioWebService;
    ws.URLEnvio = servidor().url(QStringLiteral("/ws/nfestatusservico4.asmx"));
    ws.SoapActionEnvio = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4/nfeStatusServicoNF");
    ws.XMLEnvio = QStringLiteral("<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
                                 "<cUF>35</cUF><xServ>STATUS</xServ></consStatServ>");
    servidor().definirResposta(108, QStringLiteral("Serviço Paralisado"));
    EXPECT_TRUE(ws.Executar());
    EXPECT_EQ(ws.Versao(), QStringLiteral("4.00"));
    EXPECT_TRUE(ws.RetWS.startsWith(QStringLiteral("<nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4\"><retConsStatServ")))
        << ws.RetWS.toStdString();
    EXPECT_TRUE(ws.RetWS.endsWith(QStringLiteral("</retConsStatServ></nfeResultMsg>")));
    EXPECT_EQ(servidor().pedidos().value(0).mensagem, ws.XMLEnvio);

    ws.URLEnvio.clear();
    EXPECT_EQ(mensagemDe([&] { ws.Executar(); }), QStringLiteral("URL não definida para: TNFeEnvioWebService"));
}

TEST(StatusServicoNFe, ReusesOneTlsConnectionForQueriesInARow)
{
    NFeDeTeste t;
    TNFeStatusServico& ws = t.nfe.WebServices().StatusServico;
    ASSERT_TRUE(ws.Executar());
    const int antes = servidor().conexoesAceitas();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(ws.Executar());
    EXPECT_EQ(servidor().conexoesAceitas(), antes);
}

TEST(TabelaServicosNFe, TheCompiledTableRedirectsStatesToTheSharedAuthorities)
{
    QTemporaryDir pasta;
    QFile xsd(pasta.filePath(QStringLiteral("consStatServ_v4.00.xsd")));   // the lookup reads schema names
    ASSERT_TRUE(xsd.open(QIODevice::WriteOnly));
    xsd.close();
    TVIRuNFe nfe;
    nfe.Configuracoes().Arquivos().setIniServicos(pasta.filePath(QStringLiteral("ausente.ini")));
    nfe.Configuracoes().Arquivos().setPathSchemas(pasta.path());
    struct Caso {
        QString modelo;
        QString uf;
        QString servico;
        QString url;
    };
    const Caso casos[] = {
        {QStringLiteral("NFe"), QStringLiteral("AC"), QStringLiteral("NfeStatusServico"),
         QStringLiteral("https://nfe-homologacao.svrs.rs.gov.br/ws/NfeStatusServico/NfeStatusServico4.asmx")},
        {QStringLiteral("NFe"), QStringLiteral("MA"), QStringLiteral("NfeStatusServico"),
         QStringLiteral("https://hom.sefazvirtual.fazenda.gov.br/NFeStatusServico4/NFeStatusServico4.asmx")},
        {QStringLiteral("NFe"), QStringLiteral("SP"), QStringLiteral("NfeConsultaCadastro"),
         QStringLiteral("https://homologacao.nfe.fazenda.sp.gov.br/ws/cadconsultacadastro4.asmx")},
        {QStringLiteral("NFCe"), QStringLiteral("BA"), QStringLiteral("NFeAutorizacao"),
         QStringLiteral("https://nfce-homologacao.svrs.rs.gov.br/ws/NfeAutorizacao/NFeAutorizacao4.asmx")},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(nfe.LerURLDeParams(caso.modelo, caso.uf, TfscTipoAmbiente::taHomologacao, caso.servico, 4.00), caso.url)
            << caso.uf.toStdString();

    // An external file of the same name replaces the compiled table.
    const QString externo = pasta.filePath(QStringLiteral("VIRuNFeServicos.ini"));
    QFile f(externo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[NFe_AC_H]\nNfeStatusServico_4.00=https://local/status\n");
    f.close();
    TVIRuNFe outro;
    outro.Configuracoes().Arquivos().setIniServicos(externo);
    outro.Configuracoes().Arquivos().setPathSchemas(pasta.path());
    EXPECT_EQ(outro.LerURLDeParams(QStringLiteral("NFe"), QStringLiteral("AC"), TfscTipoAmbiente::taHomologacao,
                                   QStringLiteral("NfeStatusServico"), 4.00),
              QStringLiteral("https://local/status"));
}

TEST(StatusServicoNFe, AStalledSendThreadIsAbortedWithoutTouchingFreedState)
{
    NFeDeTeste t;
    servidor().definirModo(ServidorSefaz::Modo::Parado);
    // The thread's deadline (whole seconds) comes before the transport's own time-out.
    t.nfe.Configuracoes().WebServices().setTimeOut(1500);
    t.nfe.Configuracoes().WebServices().setTimeOutPorThread(true);
    const QString m = mensagemDe([&] { t.nfe.WebServices().StatusServico.Executar(); });
    EXPECT_EQ(m, QStringLiteral("Timeout - Não foi possível obter a resposta do servidor"));
    servidor().limpar();
    t.nfe.Configuracoes().WebServices().setTimeOutPorThread(false);
    EXPECT_TRUE(t.nfe.WebServices().StatusServico.Executar());
}

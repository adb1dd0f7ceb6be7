// The fiscal-document component base and the SOAP call frame without a network: the
// service-address lookup by table, the envelope, the files, the refusals and the Windows-only
// transports.
#include "fiscal/dfe/dfecomponente.h"
#include "fiscal/dfe/dfeconfiguracoes.h"
#include "fiscal/dfe/dfessl.h"
#include "fiscal/dfe/dfewebservice.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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

// A component whose table is given as text.
struct Componente : TVIRuDFe {
    explicit Componente(const QString& tabela)
    {
        Configuracoes().WebServices().ResourceName = QStringLiteral("TabelaTeste");
        Configuracoes().WebServices().Params = tabela.split(u'\n');
    }
    QString GetNameSpaceURI() const override { return QStringLiteral("http://www.portalfiscal.inf.br/nfe"); }
};

const QString kTabela = QStringLiteral(
    "[NFe_SP_H]\n"
    "NfeStatusServico_3.10=https://sp/310\n"
    "NfeStatusServico_4.00=https://sp/400\n"
    "NfeConsultaCadastro_2.00=https://sp/cad200\n"
    "NfeConsultaCadastro_3.10=https://sp/cad310\n"
    "URL-QRCode=https://sp/qrcode\n"
    "NFeAutorizacao_4.00=\n"
    "Usar=NFe_SVRS_H\n"
    "[NFe_AC_H]\n"
    "Usar=NFe_SVRS_H\n"
    "[NFe_SVRS_H]\n"
    "NfeStatusServico_4.00=https://svrs/400\n"
    "NFeAutorizacao_4.00=https://svrs/autorizacao\n"
    "[NFe_PA_H]\n"
    "Usar=NFe_PB_H\n"
    "[NFe_PB_H]\n"
    "Usar=NFe_PA_H\n"
    "[NFe_RO_H]\n"
    "Usar=NFe_XX_H\n"
    "[NFe_MG_H]\n"
    "NfeStatusServico_4.00=https://mg/400\n"
    "[NFe_BA_H]\n"
    "NfeStatusServico_4.00=https://ba/400\n"
    "WSDL=WSDL_BA\n"
    "SoapAction=SOAP_BA\n"
    "[WSDL_BA]\n"
    "NfeStatusServico_4.00=urn:ba:servico\n"
    "[SOAP_BA]\n"
    "NfeStatusServico_4.00=urn:ba:acao\n");

// A service that answers through the owner's transmit event.
struct ServicoTeste : TDFeWebService {
    using TDFeWebService::TDFeWebService;
    QString NomeClasse() const override { return QStringLiteral("ServicoTeste"); }
    bool versaoDefinida = true;
    QString acao = QStringLiteral("urn:acao");

protected:
    void DefinirURL() override { URL = QStringLiteral("https://sefaz/ws"); }
    void DefinirServicoEAction() override
    {
        Servico = QStringLiteral("urn:servico");
        SoapAction = acao;
    }
    void DefinirDadosMsg() override { DadosMsg = QStringLiteral("<consulta versao=\"4.00\"/>"); }
    QString GerarVersaoDadosSoap() override
    {
        return versaoDefinida ? QStringLiteral("<versaoDados>4.00</versaoDados>") : TDFeWebService::GerarVersaoDadosSoap();
    }
    bool TratarResposta() override
    {
        RetWS = ConteudoDoElemento(RetornoWS, {QStringLiteral("nfeResultMsg")});
        ExigirRetornoWS();
        return true;
    }
};

}  // namespace

TEST(FrameDFe, ServiceLookupFollowsTheTable)
{
    Componente c(kTabela);
    struct Caso {
        QString uf;
        QString servico;
        double desejada;
        QString url;        // or the message
        double encontrada;
    };
    const Caso casos[] = {
        {QStringLiteral("SP"), QStringLiteral("NfeStatusServico"), 4.00, QStringLiteral("https://sp/400"), 4.00},
        {QStringLiteral("SP"), QStringLiteral("NfeConsultaCadastro"), 4.00, QStringLiteral("https://sp/cad310"), 3.10},
        {QStringLiteral("SP"), QStringLiteral("URL-QRCode"), 2.00, QStringLiteral("https://sp/qrcode"), 2.00},
        {QStringLiteral("SP"), QStringLiteral("NFeAutorizacao"), 4.00, QStringLiteral("https://svrs/autorizacao"), 4.00},
        {QStringLiteral("AC"), QStringLiteral("NfeStatusServico"), 4.00, QStringLiteral("https://svrs/400"), 4.00},
        {QStringLiteral("PA"), QStringLiteral("NfeStatusServico"), 4.00,
         QStringLiteral("Redirecionamento circular detectado: Sessão \"NFe_PA_H\" no arquivo \"TabelaTeste\""), 0},
        {QStringLiteral("RO"), QStringLiteral("NfeStatusServico"), 4.00,
         QStringLiteral("Sessão \"NFe_XX_H\", não encontrada no arquivo \"TabelaTeste\""), 0},
        {QStringLiteral("TO"), QStringLiteral("NfeStatusServico"), 4.00,
         QStringLiteral("Sessão \"NFe_TO_H\", não encontrada no arquivo \"TabelaTeste\""), 0},
        {QStringLiteral("MG"), QStringLiteral("NfeConsultaCadastro"), 4.00,
         QStringLiteral("URL para o serviço \"NfeConsultaCadastro\" não encontrada na sessão \"NFe_MG_H\" no arquivo \"TabelaTeste\""), 0},
        {QString(), QStringLiteral("NfeStatusServico"), 4.00, QStringLiteral("UF não pode ser vazia"), 0},
    };
    for (const Caso& caso : casos) {
        double versao = caso.desejada;
        QString url;
        const QString m = mensagemDe([&] {
            c.LerServicoDeParams(QStringLiteral("NFe"), caso.uf, TfscTipoAmbiente::taHomologacao, caso.servico, versao, url);
        });
        if (caso.encontrada > 0) {
            EXPECT_EQ(url, caso.url) << caso.uf.toStdString() << " " << caso.servico.toStdString();
            EXPECT_DOUBLE_EQ(versao, caso.encontrada) << caso.uf.toStdString() << " " << caso.servico.toStdString();
        } else {
            EXPECT_EQ(m, caso.url) << caso.uf.toStdString();
        }
    }
    double v = 4.0;
    QString url, servico, acao;
    c.LerServicoDeParams(QStringLiteral("NFe"), QStringLiteral("BA"), TfscTipoAmbiente::taHomologacao,
                         QStringLiteral("NfeStatusServico"), v, url, servico, acao);
    EXPECT_EQ(servico, QStringLiteral("urn:ba:servico"));
    EXPECT_EQ(acao, QStringLiteral("urn:ba:acao"));
    EXPECT_EQ(mensagemDe([&] { c.LerServicoDeParams(QString(), QStringLiteral("SP"), TfscTipoAmbiente::taHomologacao,
                                                    QStringLiteral("NfeStatusServico"), v, url); }),
              QStringLiteral("ModeloDFe não pode ser vazio"));
}

TEST(FrameDFe, EnvelopeHeaderFilesAndStarAction)
{
    QTemporaryDir pasta;
    Componente c(kTabela);
    c.Configuracoes().Arquivos().setPathSalvar(pasta.filePath(QStringLiteral("Salvos")));
    c.Configuracoes().WebServices().Salvar = true;
    c.Relogio = [] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)); };
    QString acaoEnviada = QStringLiteral("(nada)");
    c.OnTransmit = [&](const QString&, const QString&, const QString& acao, const QString&, QString& resposta, int& http, int&) {
        acaoEnviada = acao;
        http = 200;
        resposta = QStringLiteral("<soap:Envelope><soap:Body><nfeResultMsg><ret/></nfeResultMsg></soap:Body></soap:Envelope>");
    };
    ServicoTeste ws(c);
    ws.acao = QStringLiteral("*");
    ws.ArqEnv = QStringLiteral("ped-sta");
    ws.ArqResp = QStringLiteral("sta");
    ASSERT_TRUE(ws.Executar());
    EXPECT_EQ(acaoEnviada, QString());
    EXPECT_EQ(ws.EnvelopeSoap,
              QStringLiteral("<soap12:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                             "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
                             "<soap12:Header><nfeCabecMsg xmlns=\"urn:servico\"><cUF>35</cUF><versaoDados>4.00</versaoDados></nfeCabecMsg>"
                             "</soap12:Header><soap12:Body><nfeDadosMsg xmlns=\"urn:servico\"><consulta versao=\"4.00\"/></nfeDadosMsg>"
                             "</soap12:Body></soap12:Envelope>"));
    EXPECT_EQ(QDir(pasta.filePath(QStringLiteral("Salvos"))).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("20260102030405-ped-sta-soap.xml"), QStringLiteral("20260102030405-ped-sta.xml"),
                           QStringLiteral("20260102030405-sta-soap.xml"), QStringLiteral("20260102030405-sta.xml")}));

    ws.versaoDefinida = false;
    EXPECT_EQ(mensagemDe([&] { ws.Executar(); }), QStringLiteral("GerarVersaoDadosSoap não implementado para: ServicoTeste"));
}

TEST(FrameDFe, AnswersWithoutTheElementAndTransmitErrorsAreReported)
{
    Componente c(kTabela);
    c.Configuracoes().Geral().Salvar = false;
    int chamadas = 0;
    c.OnTransmit = [&](const QString&, const QString&, const QString&, const QString&, QString& resposta, int&, int& erro) {
        ++chamadas;
        resposta = QStringLiteral("<html>fora do ar</html>");
        erro = chamadas == 1 ? 0 : 5;
    };
    ServicoTeste ws(c);
    EXPECT_EQ(mensagemDe([&] { ws.Executar(); }),
              QStringLiteral("Erro ao obter resposta do webservice.\r\n<html>fora do ar</html>"));
    EXPECT_EQ(mensagemDe([&] { ws.Executar(); }), QStringLiteral("Erro ao Transmitir"));

    // A handler that takes the failure makes the result false, never true.
    c.OnGerarLog = [](const QString&, bool& tratado) { tratado = true; };
    EXPECT_FALSE(ws.Executar());
}

TEST(FrameDFe, WindowsTransportsRefuseNamingThemselves)
{
    struct Caso {
        TSSLHttpLib lib;
        QString classe;
    };
    for (const Caso& caso : {Caso{TSSLHttpLib::httpWinINet, QStringLiteral("TDFeHttpWinHttp (WinINet)")},
                             Caso{TSSLHttpLib::httpWinHttp, QStringLiteral("TDFeHttpWinHttp (WinHTTP)")},
                             Caso{TSSLHttpLib::httpIndy, QStringLiteral("TDFeHttpIndy")}}) {
        TDFeSSL ssl;
        ssl.UseCertificateHTTP = false;
        ssl.setSSLHttpLib(caso.lib);
        EXPECT_EQ(ssl.SSLHttpClass().NomeClasse(), caso.classe.section(u' ', 0, 0));
        const QString m = mensagemDe([&] { ssl.Enviar(QStringLiteral("<a/>"), QStringLiteral("https://127.0.0.1:9/"), QString()); });
        EXPECT_TRUE(m.contains(caso.classe + QStringLiteral(": transporte exclusivo do Windows"))) << m.toStdString();
    }
    TDFeSSL ssl;
    ssl.setSSLHttpLib(TSSLHttpLib::httpOpenSSL);
    EXPECT_EQ(ssl.SSLHttpClass().NomeClasse(), QStringLiteral("TDFeHttpOpenSSL"));
}

TEST(FrameDFe, SavingAndMailFollowTheirRules)
{
    QTemporaryDir pasta;
    Componente c(kTabela);
    c.Configuracoes().Arquivos().setPathSalvar(pasta.filePath(QStringLiteral("Padrao")));
    EXPECT_EQ(mensagemDe([&] { c.Gravar(QString(), QStringLiteral("<a/>")); }), QStringLiteral("Nome de arquivo não informado"));
    ASSERT_TRUE(c.Gravar(QStringLiteral("um.xml"), QStringLiteral("<a>ç<-><-></a>")));
    QFile um(pasta.filePath(QStringLiteral("Padrao/um.xml")));
    ASSERT_TRUE(um.open(QIODevice::ReadOnly));
    EXPECT_EQ(um.readAll(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xc3\xa7</a>"));
    const QString proprio = pasta.filePath(QStringLiteral("Outra/dois.xml"));
    ASSERT_TRUE(c.Gravar(proprio, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><b/>"), pasta.filePath(QStringLiteral("Ignorada"))));
    EXPECT_TRUE(QFile::exists(proprio));
    EXPECT_FALSE(QDir(pasta.filePath(QStringLiteral("Ignorada"))).exists());

    EXPECT_EQ(mensagemDe([&] { c.EnviarEmail(QStringLiteral("a@b.c"), QStringLiteral("NF-e")); }),
              QStringLiteral("Componente VIRuMail não associado"));

    // A linked mail component receives the message in the Part's order.
    struct MailGravado : TVIRuMail {
        QStringList passos;
        void Clear() override { passos << QStringLiteral("limpar"); }
        void AddAddress(const QString& e) override { passos << QStringLiteral("para ") + e; }
        void AddCC(const QString& e) override { passos << QStringLiteral("cc ") + e; }
        void AddBCC(const QString& e) override { passos << QStringLiteral("cco ") + e; }
        void AddReplyTo(const QString& e) override { passos << QStringLiteral("responder ") + e; }
        void setSubject(const QString& a) override { passos << QStringLiteral("assunto ") + a; }
        void setBody(const QString& html, const QString& simples) override { passos << html + u'|' + simples; }
        void ClearAttachments() override { passos << QStringLiteral("sem anexos"); }
        void AddAttachment(const QByteArray& d, const QString& n) override { passos << n + u'=' + QString::fromUtf8(d); }
        void AddAttachmentFile(const QString& a) override { passos << QStringLiteral("arquivo ") + a; }
        void Send() override { passos << QStringLiteral("enviar"); }
    } mail;
    c.MAIL = &mail;
    const QByteArray xml("<nfe/>");
    c.EnviarEmail(QStringLiteral("a@b.c"), QStringLiteral("NF-e"), {QStringLiteral("<b>Olá</b>")}, {QStringLiteral("c@d.e")},
                  {QStringLiteral("/tmp/danfe.pdf")}, &xml, QStringLiteral("nota.xml"), {}, {QStringLiteral("f@g.h")});
    EXPECT_EQ(mail.passos, (QStringList{QStringLiteral("limpar"), QStringLiteral("para a@b.c"), QStringLiteral("assunto NF-e"),
                                        QStringLiteral("<b>Olá</b>|Olá"), QStringLiteral("sem anexos"), QStringLiteral("nota.xml=<nfe/>"),
                                        QStringLiteral("arquivo /tmp/danfe.pdf"), QStringLiteral("cc c@d.e"), QStringLiteral("cco f@g.h"),
                                        QStringLiteral("enviar")}));
}

#include "tests/fiscal/nfe/sefazteste.h"

#include "tests/support/servidorsefaz.h"

#include <QDir>
#include <QFile>

QString tabelaDeTeste(const ServidorSefaz& s)
{
    const QString svrs = s.url(QStringLiteral("/nfe-homologacao.svrs.rs.gov.br/ws/NfeStatusServico4.asmx"));
    return QStringLiteral("[NFe_SP_H]\n"
                          "NfeStatusServico_4.00=%1\n"
                          "NfeStatusServico_3.10=%1\n"
                          "NfeConsultaCadastro_4.00=%2\n"
                          "NfeConsultaCadastro_2.00=%2\n"
                          "NFeAutorizacao_4.00=%5\n"
                          "NFeRetAutorizacao_4.00=%6\n"
                          "NfeInutilizacao_4.00=%7\n"
                          "RecepcaoEvento_4.00=%8\n"
                          "NfeConsultaProtocolo_4.00=%13\n"
                          "[NFCe_SP_H]\n"
                          "RecepcaoEvento_4.00=%8\n"
                          "EventoEPEC_4.00=%11\n"
                          "AdministrarCSCNFCe_1.00=%15\n"
                          "NFeAutorizacao_4.00=%5\n"
                          "NFeRetAutorizacao_4.00=%6\n"
                          "NfeInutilizacao_4.00=%7\n"
                          "URL-QRCode=https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode\n"
                          "URL-ConsultaNFCe=https://www.homologacao.nfce.fazenda.sp.gov.br/consulta\n"
                          "[NFe_MT_H]\n"
                          "NfeConsultaCadastro_4.00=%3\n"
                          "[NFe_AC_H]\n"
                          "Usar=NFe_SVRS_H\n"
                          "[NFe_SVRS_H]\n"
                          "NfeStatusServico_4.00=%4\n"
                          "RecepcaoEvento_4.00=%10\n"
                          "[NFe_AN_H]\n"
                          "RecepcaoEvento_4.00=%9\n"
                          "NFeDistribuicaoDFe_1.01=%14\n"
                          "[NFCe_AN_H]\n"
                          "RecepcaoEvento_4.00=%9\n"
                          "[NFe_SVC-AN_H]\n"
                          "RecepcaoEvento_4.00=%12\n")
        .arg(s.url(QStringLiteral("/ws/nfestatusservico4.asmx")), s.url(QStringLiteral("/ws/cadconsultacadastro4.asmx")),
             s.url(QStringLiteral("/mt/CadConsultaCadastro4")), svrs)
        .arg(s.url(QStringLiteral("/ws/nfeautorizacao4.asmx")), s.url(QStringLiteral("/ws/nferetautorizacao4.asmx")),
             s.url(QStringLiteral("/ws/nfeinutilizacao4.asmx")))
        .arg(s.url(QStringLiteral("/ws/nferecepcaoevento4.asmx")), s.url(QStringLiteral("/an/NFeRecepcaoEvento4.asmx")),
             s.url(QStringLiteral("/svrs/NFeRecepcaoEvento4.asmx")), s.url(QStringLiteral("/ws/eventoepec.asmx")),
             s.url(QStringLiteral("/svcan/NFeRecepcaoEvento4.asmx")))
        .arg(s.url(QStringLiteral("/ws/nfeconsultaprotocolo4.asmx")), s.url(QStringLiteral("/an/NFeDistribuicaoDFe.asmx")),
             s.url(QStringLiteral("/ws/cscnfce.asmx")));
}

NFeDeTeste::NFeDeTeste()
{
    ServidorSefaz& s = ServidorSefaz::instancia();
    s.limpar();
    TConfiguracoesNFe& c = nfe.Configuracoes();
    c.ArquivoChaveSegredos = pasta.filePath(QStringLiteral("Chaves/instalacao.key"));
    c.Geral().setSSLLib(TSSLLib::libOpenSSL);
    c.Certificados().setDadosPFX(s.certificados().pfxEmpresa);
    c.Certificados().setSenha(s.certificados().senha.toUtf8());
    c.WebServices().setArquivoCA(s.certificados().arquivoCA);
    c.WebServices().setUF(QStringLiteral("SP"));
    c.WebServices().Ambiente = TfscTipoAmbiente::taHomologacao;
    c.WebServices().setTimeOut(5000);
    c.WebServices().Params = tabelaDeTeste(s).split(u'\n');
    c.Arquivos().setPathSalvar(pastaSalvar());
    // The schema lookup needs only the names of the files.
    const QString schemas = pasta.filePath(QStringLiteral("Schemas"));
    QDir().mkpath(schemas);
    for (const QString& nome : {QStringLiteral("consStatServ_v4.00.xsd"), QStringLiteral("consStatServ_v3.10.xsd"),
                                QStringLiteral("consCad_v2.00.xsd")}) {
        QFile f(schemas + u'/' + nome);
        f.open(QIODevice::WriteOnly);
    }
    c.Arquivos().setPathSchemas(schemas);
    nfe.Relogio = [this] { return agora; };
    nfe.OnGerarLog = [this](const QString& linha, bool&) { log.append(linha); };
}

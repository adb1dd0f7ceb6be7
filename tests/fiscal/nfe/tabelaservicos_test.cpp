// The compiled-in service-address table: its size, its redirections and, for every state,
// environment and model, an address that resolves to the authority that serves it.
#include "fiscal/nfe/virunfe.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ContagemTabela {
    int secoes = 0;
    int chaves = 0;
    int usar = 0;
    int vazias = 0;
};

ContagemTabela contarTabela()
{
    ContagemTabela c;
    QFile f(QStringLiteral(":/dfe/servicos/VIRUNFESERVICOS.INI"));
    if (!f.open(QIODevice::ReadOnly))
        return c;
    const QStringList linhas = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
    for (QString l : linhas) {
        l = l.trimmed();
        if (l.isEmpty() || l.startsWith(QLatin1Char(';')))
            continue;
        if (l.startsWith(QLatin1Char('['))) {
            ++c.secoes;
            continue;
        }
        const int igual = l.indexOf(QLatin1Char('='));
        if (igual <= 0)
            continue;
        ++c.chaves;
        if (l.left(igual).compare(QLatin1String("Usar"), Qt::CaseInsensitive) == 0)
            ++c.usar;
        if (l.mid(igual + 1).trimmed().isEmpty())
            ++c.vazias;
    }
    return c;
}

const QStringList kUFs = QStringLiteral("AC AL AP AM BA CE DF ES GO MA MT MS MG PA PB PR PE PI RJ RN RS RO RR SC SP SE TO")
                             .split(QLatin1Char(' '));
const QStringList kNFeProprias = QStringLiteral("AM BA GO MG MS MT PE PR RS SP").split(QLatin1Char(' '));
const QStringList kNFCeProprias = QStringLiteral("AM CE GO MG MS MT PR RS SP").split(QLatin1Char(' '));

// A component that reads the compiled table (no external file) with an empty schema folder
// but for one name, so that the table's versions are the ones returned.
struct ComponenteTabela {
    QTemporaryDir pasta;
    TVIRuNFe nfe;
    ComponenteTabela()
    {
        QFile xsd(pasta.filePath(QStringLiteral("nenhum_v1.00.xsd")));
        if (xsd.open(QIODevice::WriteOnly))
            xsd.close();
        nfe.Configuracoes().Arquivos().setIniServicos(pasta.filePath(QStringLiteral("ausente.ini")));
        nfe.Configuracoes().Arquivos().setPathSchemas(pasta.path());
    }
};

}  // namespace

TEST(TabelaServicosNFe, HoldsEverySectionKeyAndRedirection)
{
    const ContagemTabela c = contarTabela();
    EXPECT_EQ(c.secoes, 127);
    EXPECT_EQ(c.chaves, 1047);
    EXPECT_EQ(c.usar, 70);
    EXPECT_EQ(c.vazias, 2);
}

TEST(TabelaServicosNFe, EveryStateEnvironmentAndModelResolvesToItsAuthority)
{
    ComponenteTabela t;
    struct Ambiente {
        TfscTipoAmbiente tipo;
        QString svrsNFe, svrsNFCe, svan;
    };
    const Ambiente ambientes[] = {
        {TfscTipoAmbiente::taProducao, QStringLiteral("https://nfe.svrs.rs.gov.br/"),
         QStringLiteral("https://nfce.svrs.rs.gov.br/"), QStringLiteral("https://www.sefazvirtual.fazenda.gov.br/")},
        {TfscTipoAmbiente::taHomologacao, QStringLiteral("https://nfe-homologacao.svrs.rs.gov.br/"),
         QStringLiteral("https://nfce-homologacao.svrs.rs.gov.br/"), QStringLiteral("https://hom.sefazvirtual.fazenda.gov.br/")},
    };
    const QStringList servicos{QStringLiteral("NfeStatusServico"), QStringLiteral("NFeAutorizacao"),
                               QStringLiteral("NFeRetAutorizacao"), QStringLiteral("NfeInutilizacao"),
                               QStringLiteral("NfeConsultaProtocolo"), QStringLiteral("RecepcaoEvento")};
    for (const Ambiente& a : ambientes) {
        for (const QString& uf : kUFs) {
            const QString proprio = u'.' + uf.toLower() + QStringLiteral(".gov.br/");
            for (const QString& servico : servicos) {
                const QString nfe = t.nfe.LerURLDeParams(QStringLiteral("NFe"), uf, a.tipo, servico, 4.00);
                if (kNFeProprias.contains(uf))
                    EXPECT_TRUE(nfe.startsWith(QLatin1String("https://")) && nfe.contains(proprio))
                        << uf.toStdString() << " " << servico.toStdString() << " " << nfe.toStdString();
                else
                    EXPECT_TRUE(nfe.startsWith(uf == QLatin1String("MA") ? a.svan : a.svrsNFe))
                        << uf.toStdString() << " " << servico.toStdString() << " " << nfe.toStdString();
                const QString nfce = t.nfe.LerURLDeParams(QStringLiteral("NFCe"), uf, a.tipo, servico, 4.00);
                if (kNFCeProprias.contains(uf))
                    EXPECT_TRUE(nfce.startsWith(QLatin1String("https://")) && nfce.contains(proprio))
                        << uf.toStdString() << " " << servico.toStdString() << " " << nfce.toStdString();
                else
                    EXPECT_TRUE(nfce.startsWith(a.svrsNFCe))
                        << uf.toStdString() << " " << servico.toStdString() << " " << nfce.toStdString();
            }
            // Every state prints its own QR code and query page, also when a shared authority authorises.
            for (const QString& chave : {QStringLiteral("URL-QRCode"), QStringLiteral("URL-ConsultaNFCe")}) {
                for (double versao : {1.00, 2.00}) {
                    const QString url = t.nfe.LerURLDeParams(QStringLiteral("NFCe"), uf, a.tipo, chave, versao);
                    EXPECT_FALSE(url.isEmpty()) << uf.toStdString() << " " << chave.toStdString();
                    if (a.tipo == TfscTipoAmbiente::taProducao) {
                        EXPECT_TRUE(url.contains(u'.' + uf.toLower() + QStringLiteral(".gov.br")))
                            << uf.toStdString() << " " << url.toStdString();
                    }
                }
            }
        }
    }
}

TEST(TabelaServicosNFe, OlderLayoutsSharedServicesAndEmptyKeys)
{
    ComponenteTabela t;
    const auto h = TfscTipoAmbiente::taHomologacao;
    const auto p = TfscTipoAmbiente::taProducao;
    struct Caso {
        QString modelo, uf;
        TfscTipoAmbiente amb;
        QString servico;
        double pedida;
        double obtida;
        QString url;
    };
    const Caso casos[] = {
        {QStringLiteral("NFe"), QStringLiteral("SP"), p, QStringLiteral("NFeAutorizacao"), 3.10, 3.10,
         QStringLiteral("https://nfe.fazenda.sp.gov.br/ws/nfeautorizacao.asmx")},
        {QStringLiteral("NFe"), QStringLiteral("PR"), h, QStringLiteral("NfeRecepcao"), 2.00, 2.00,
         QStringLiteral("https://homologacao.nfe.sefa.pr.gov.br/nfe/NfeRecepcao2")},
        // 3.10 asked where the section has 2.00 and 3.10: the highest not above.
        {QStringLiteral("NFe"), QStringLiteral("RS"), p, QStringLiteral("NfeStatusServico"), 3.50, 3.10,
         QStringLiteral("https://nfe.sefazrs.rs.gov.br/ws/NfeStatusServico/NfeStatusServico2.asmx")},
        // An own empty key follows the section's redirection.
        {QStringLiteral("NFe"), QStringLiteral("CE"), h, QStringLiteral("NfeConsultaCadastro"), 4.00, 4.00,
         QStringLiteral("https://cad-homologacao.svrs.rs.gov.br/ws/cadconsultacadastro/cadconsultacadastro4.asmx")},
        {QStringLiteral("NFe"), QStringLiteral("AN"), p, QStringLiteral("NFeDistribuicaoDFe"), 1.01, 1.01,
         QStringLiteral("https://www1.nfe.fazenda.gov.br/NFeDistribuicaoDFe/NFeDistribuicaoDFe.asmx")},
        {QStringLiteral("NFe"), QStringLiteral("SVC-AN"), h, QStringLiteral("NFeAutorizacao"), 4.00, 4.00,
         QStringLiteral("https://hom.svc.fazenda.gov.br/NFeAutorizacao4/NFeAutorizacao4.asmx")},
        {QStringLiteral("NFe"), QStringLiteral("SVC-RS"), p, QStringLiteral("NFeRetAutorizacao"), 4.00, 4.00,
         QStringLiteral("https://nfe.svrs.rs.gov.br/ws/NfeRetAutorizacao/NFeRetAutorizacao4.asmx")},
        {QStringLiteral("NFCe"), QStringLiteral("AM"), h, QStringLiteral("NfeRecepcao"), 3.10, 3.10,
         QStringLiteral("https://homnfce.sefaz.am.gov.br/nfce-services/services/NfeRecepcao2")},
        {QStringLiteral("NFCe"), QStringLiteral("TO"), p, QStringLiteral("AdministrarCSCNFCe"), 1.00, 1.00,
         QStringLiteral("https://nfce.svrs.rs.gov.br/ws/CscNFCe/CscNFCe.asmx")},
        {QStringLiteral("NFCe"), QStringLiteral("SP"), h, QStringLiteral("EventoEPEC"), 1.00, 1.00,
         QStringLiteral("https://homologacao.nfce.fazenda.sp.gov.br/ws/recepcaoevento.asmx")},
    };
    for (const Caso& c : casos) {
        double versao = c.pedida;
        QString url;
        t.nfe.LerServicoDeParams(c.modelo, c.uf, c.amb, c.servico, versao, url);
        EXPECT_EQ(url, c.url) << c.uf.toStdString() << " " << c.servico.toStdString();
        EXPECT_DOUBLE_EQ(versao, c.obtida) << c.uf.toStdString() << " " << c.servico.toStdString();
    }

    // Bahia's NF-e names its own actions; the other states take the services' defaults.
    double versao = 4.00;
    QString url, servico, acao;
    t.nfe.LerServicoDeParams(QStringLiteral("NFe"), QStringLiteral("BA"), p, QStringLiteral("NfeStatusServico"), versao,
                             url, servico, acao);
    EXPECT_EQ(acao, QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4/NfeStatusServicoNF"));
    acao.clear();
    t.nfe.LerServicoDeParams(QStringLiteral("NFe"), QStringLiteral("SP"), p, QStringLiteral("NfeStatusServico"), versao,
                             url, servico, acao);
    EXPECT_TRUE(acao.isEmpty());
}

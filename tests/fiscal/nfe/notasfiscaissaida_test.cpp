// The ways a note leaves the collection besides its XML file: the TXT layout, a byte stream,
// e-mail through the component's mail, and the collection's printouts.
#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "fiscal/nfe/notasfiscais.h"
#include "fiscal/nfe/virunfe.h"
#include "tests/fiscal/nfe/danfegravador.h"
#include "tests/fiscal/nfe/documentosteste.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A mail component that keeps what it was given.
struct CorreioGravador : TVIRuMail {
    QStringList para, copias, copiasOcultas, responderA, arquivos;
    QString assunto, html, texto;
    QList<QPair<QString, QByteArray>> anexos;
    int envios = 0;
    TStatusVIRuNFe statusNoEnvio = TStatusVIRuNFe::stIdle;
    TVIRuNFe* nfe = nullptr;
    void Clear() override
    {
        for (QStringList* l : {&para, &copias, &copiasOcultas, &responderA, &arquivos})
            l->clear();
        assunto.clear();
        html.clear();
        texto.clear();
        anexos.clear();
    }
    void AddAddress(const QString& e) override { para << e; }
    void AddCC(const QString& e) override { copias << e; }
    void AddBCC(const QString& e) override { copiasOcultas << e; }
    void AddReplyTo(const QString& e) override { responderA << e; }
    void setSubject(const QString& a) override { assunto = a; }
    void setBody(const QString& h, const QString& t) override
    {
        html = h;
        texto = t;
    }
    void ClearAttachments() override
    {
        anexos.clear();
        arquivos.clear();
    }
    void AddAttachment(const QByteArray& dados, const QString& nome) override { anexos.append({nome, dados}); }
    void AddAttachmentFile(const QString& arquivo) override { arquivos << arquivo; }
    void Send() override
    {
        ++envios;
        if (nfe)
            statusNoEnvio = nfe->Status();
    }
};

struct Saida {
    QTemporaryDir pasta;
    TVIRuNFe nfe;
    Saida()
    {
        ConfiguracaoFusoHorario().setModoDeteccao(TTimeZoneModoDeteccao::tzFSC);
        TConfiguracoesNFe& c = nfe.Configuracoes();
        c.ArquivoChaveSegredos = pasta.filePath(QStringLiteral("Chaves/instalacao.key"));
        c.WebServices().TimeZoneConf.setModoDeteccao(TTimeZoneModoDeteccao::tzFSC);
        c.WebServices().setUF(QStringLiteral("SP"));
        c.WebServices().Ambiente = TfscTipoAmbiente::taHomologacao;
        c.Arquivos().setPathSalvar(pasta.filePath(QStringLiteral("Docs")));
    }
    NotaFiscal& nota(int numero)
    {
        NotaFiscal& n = nfe.NotasFiscais().Add();
        n.NFe = nfeSimples(1);
        n.NFe.Ide.nNF = numero;
        return n;
    }
};


}  // namespace

TEST(NotasFiscaisSaida, TxtOfANoteAndOfTheCollection)
{
    Saida s;
    NotaFiscal& n = s.nota(1);
    s.nota(2);
    const QString txt = n.GerarTXT();
    EXPECT_TRUE(txt.contains(QStringLiteral("A|4.00|"))) << txt.left(200).toStdString();
    EXPECT_FALSE(n.XMLOriginal().isEmpty());   // the same run writes the XML

    ASSERT_TRUE(n.GravarTXT());
    const QString arquivoTxt = n.NomeArq.left(n.NomeArq.size() - 4) + QStringLiteral(".txt");
    EXPECT_TRUE(n.NomeArq.endsWith(n.NumID() + QStringLiteral("-nfe.xml")));
    EXPECT_TRUE(QFile::exists(arquivoTxt)) << arquivoTxt.toStdString();

    ASSERT_TRUE(s.nfe.NotasFiscais().GravarTXT());
    QFile lote(s.pasta.filePath(QStringLiteral("Docs/NFe.TXT")));
    ASSERT_TRUE(lote.open(QIODevice::ReadOnly));
    const QString conteudo = QString::fromUtf8(lote.readAll());
    EXPECT_TRUE(conteudo.startsWith(QStringLiteral("NOTA FISCAL|2\r\n"))) << conteudo.left(60).toStdString();
    EXPECT_EQ(conteudo.count(QStringLiteral("A|4.00|")), 2);

    Saida vazia;
    EXPECT_FALSE(vazia.nfe.NotasFiscais().GravarTXT());
}

TEST(NotasFiscaisSaida, StreamRoundTripAndEMail)
{
    Saida s;
    NotaFiscal& n = s.nota(7);
    const QByteArray bytes = n.GravarStream();
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(bytes.size());
    Saida outra;
    ASSERT_TRUE(outra.nfe.NotasFiscais().LoadFromStream(buffer));
    EXPECT_EQ(outra.nfe.NotasFiscais()[0].NFe.Ide.nNF, 7);

    EXPECT_EQ(mensagemDoErro([&] { n.EnviarEmail(QStringLiteral("cliente@exemplo.com.br"), QStringLiteral("NF-e")); }),
              QStringLiteral("Componente VIRuMail não associado"));
    CorreioGravador correio;
    correio.nfe = &s.nfe;
    s.nfe.MAIL = &correio;
    DANFEGravador danfe;
    danfe.ArquivoPDF = s.pasta.filePath(QStringLiteral("danfe.pdf"));
    s.nfe.setDANFE(&danfe);
    n.EnviarEmail(QStringLiteral("cliente@exemplo.com.br"), QStringLiteral("Sua NF-e"),
                  {QStringLiteral("<p>Segue a nota.</p>")}, true, {QStringLiteral("copia@exemplo.com.br")},
                  {QStringLiteral("/tmp/condicoes.pdf")}, {QStringLiteral("vendas@exemplo.com.br")});
    EXPECT_EQ(correio.envios, 1);
    EXPECT_EQ(correio.statusNoEnvio, TStatusVIRuNFe::stNFeEmail);
    EXPECT_EQ(s.nfe.Status(), TStatusVIRuNFe::stIdle);
    EXPECT_EQ(correio.para, QStringList{QStringLiteral("cliente@exemplo.com.br")});
    EXPECT_EQ(correio.copias, QStringList{QStringLiteral("copia@exemplo.com.br")});
    EXPECT_TRUE(correio.copiasOcultas.isEmpty());
    EXPECT_EQ(correio.responderA, QStringList{QStringLiteral("vendas@exemplo.com.br")});
    ASSERT_EQ(correio.anexos.size(), 1);
    EXPECT_EQ(correio.anexos[0].first, n.NumID() + QStringLiteral("-nfe.xml"));
    EXPECT_EQ(correio.anexos[0].second, bytes);
    EXPECT_EQ(correio.arquivos, (QStringList{QStringLiteral("/tmp/condicoes.pdf"), danfe.ArquivoPDF}));
    EXPECT_EQ(danfe.pedidos, QStringList{QStringLiteral("DANFEPDF(nota)")});
    s.nfe.setDANFE(nullptr);
}

TEST(NotasFiscaisSaida, TheCollectionPrintsEveryNoteThroughTheLinkedPrintout)
{
    Saida s;
    s.nota(1);
    EXPECT_EQ(mensagemDoErro([&] { s.nfe.NotasFiscais().Imprimir(); }), QStringLiteral("Componente DANFE não associado."));
    DANFEGravador danfe;
    s.nfe.setDANFE(&danfe);
    TNotasFiscais& notas = s.nfe.NotasFiscais();
    QBuffer pdf;
    pdf.open(QIODevice::ReadWrite);
    notas.Imprimir();
    notas.ImprimirCancelado();
    notas.ImprimirResumido();
    notas.ImprimirPDF();
    notas.ImprimirPDF(pdf);
    notas.ImprimirResumidoPDF();
    notas.ImprimirResumidoPDF(pdf);
    EXPECT_EQ(danfe.pedidos, (QStringList{QStringLiteral("DANFE(todas)"), QStringLiteral("DANFECancelado(todas)"),
                                          QStringLiteral("DANFEResumido(todas)"), QStringLiteral("DANFEPDF(todas)"),
                                          QStringLiteral("DANFEPDFStream(todas)"), QStringLiteral("DANFEResumidoPDF(todas)"),
                                          QStringLiteral("DANFEResumidoPDFStream(todas)")}));
    // A note's PDF into a stream empties it first.
    QBuffer destino;
    destino.open(QIODevice::ReadWrite);
    destino.write("lixo antigo");
    notas[0].ImprimirPDF(destino);
    EXPECT_EQ(destino.data(), QByteArray("%PDF"));
    s.nfe.setDANFE(nullptr);
}

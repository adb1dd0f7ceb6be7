// NF-e events: the model's derived values, the batch writer, the readers of answers and of
// stored events, and batches sent to the local stand-in over mutual TLS, each request checked
// against the official schemas and each signature by xmlsec1.
#include "core/texts.h"
#include "fiscal/dfe/chaveacesso.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "fiscal/dfe/distdfe.h"
#include "fiscal/nfe/nfeevento.h"
#include "fiscal/nfe/nfewebservices.h"
#include "fiscal/nfe/notasfiscais.h"
#include "tests/fiscal/nfe/documentosteste.h"
#include "tests/fiscal/nfe/sefazteste.h"
#include "tests/support/servidorsefaz.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

ServidorSefaz& sefazEventos()
{
    ServidorSefaz& s = ServidorSefaz::instancia();
    if (s.url().isEmpty())
        ADD_FAILURE() << "stand-in not started: " << s.erro().toStdString();
    return s;
}

QString chaveTeste(int uf, int modelo, qint64 numero, int serie = 1, const QString& doc = QStringLiteral("11222333000181"))
{
    return MontarChaveAcesso(uf, doc, serie, QDate(2025, 6, 10), numero, 1, 10000000 + numero, modelo);
}

struct Eventos : NFeDeTeste {
    Eventos()
    {
        ConfiguracaoFusoHorario().setModoDeteccao(TTimeZoneModoDeteccao::tzFSC);
        nfe.Configuracoes().WebServices().TimeZoneConf.setModoDeteccao(TTimeZoneModoDeteccao::tzFSC);
        if (!ServidorSefaz::pastaSchemas().isEmpty())
            nfe.Configuracoes().Arquivos().setPathSchemas(ServidorSefaz::pastaSchemas());
        nfe.Configuracoes().Arquivos().SalvarEvento = true;
    }
    TInfEvento& novo(TfscTpEvento tipo, const QString& chave)
    {
        TInfEventoCollectionItem& item = nfe.EventoNFe().Evento.New();
        TInfEvento& ev = item.InfEvento;
        ev.tpEvento = tipo;
        ev.chNFe = chave;
        ev.CNPJ = QStringLiteral("11222333000181");
        ev.dhEvento = QDateTime(QDate(2025, 6, 11), QTime(10, 30));
        ev.nSeqEvento = 1;
        return ev;
    }
};

// The request of a kind validates against its own full schema, and every signed event verifies.
void conferirEnvio(const PedidoSefaz& p, const QString& schemaDoTipo)
{
    EXPECT_TRUE(p.validado) << "official schemas absent";
    EXPECT_TRUE(p.erroSchema.isEmpty()) << p.erroSchema.toStdString();
    EXPECT_TRUE(p.erroSchemaResposta.isEmpty()) << p.erroSchemaResposta.toStdString();
    const Verificacao v = validaSchema(p.mensagem, schemaDoTipo);
    if (v.disponivel) {
        EXPECT_TRUE(v.aceito) << schemaDoTipo.toStdString() << ": " << v.saida.toStdString();
    }
    static const QRegularExpression evento(QStringLiteral("<evento[\\s>].*?</evento>"), QRegularExpression::DotMatchesEverythingOption);
    auto it = evento.globalMatch(p.mensagem);
    int assinados = 0;
    while (it.hasNext()) {
        const Verificacao a = verificaAssinatura(it.next().captured(0), sefazEventos().certificados().arquivoCA,
                                                 QStringLiteral("infEvento"));
        ++assinados;
        if (a.disponivel) {
            EXPECT_TRUE(a.aceito) << a.saida.toStdString();
        }
    }
    EXPECT_GT(assinados, 0);
}

QString lerArquivo(const QString& nome)
{
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

TEST(EventoNFeModelo, DerivedValuesFollowTheTypeTable)
{
    TInfEvento ev;
    ev.chNFe = chaveTeste(35, 55, 1);
    EXPECT_EQ(ev.cOrgao(), 35);
    ev.setcOrgao(91);
    EXPECT_EQ(ev.cOrgao(), 91);
    TInfEvento vazio;
    EXPECT_EQ(vazio.cOrgao(), 0);

    TDetEvento det;
    det.setxCondUso(QString());
    EXPECT_TRUE(det.xCondUso().startsWith(QLatin1String("A Carta de Correcao e disciplinada")));
    det.setxCondUso(QStringLiteral("outra"));
    EXPECT_EQ(det.xCondUso(), QStringLiteral("outra"));

    struct Caso {
        TfscTpEvento tipo;
        const char* desc;
        const char* impressa;
    };
    const Caso casos[] = {
        {TfscTpEvento::teCCe, "Carta de Correcao", "CARTA DE CORREÇÃO ELETRÔNICA"},
        {TfscTpEvento::teCancSubst, "Cancelamento por substituicao", "Cancelamento por substituicao"},
        {TfscTpEvento::teEncerramento, "Encerramento", "ENCERRAMENTO"},
        {TfscTpEvento::teNaoMapeado, "", "Não Definido"},
        {TfscTpEvento::teRegistroPassagemMDFe, "", "Não Definido"},
    };
    for (const Caso& c : casos) {
        TInfEvento e;
        e.tpEvento = c.tipo;
        EXPECT_EQ(e.DescEvento(), QString::fromUtf8(c.desc));
        EXPECT_EQ(TInfEvento::DescricaoTipoEvento(c.tipo), QString::fromUtf8(c.impressa));
    }
    TInfEvento subst;
    subst.tpEvento = TfscTpEvento::teCancSubst;
    EXPECT_EQ(subst.TipoEvento(), QStringLiteral("110112"));
}

TEST(EventoNFeEscrita, WritesIdentifiersDetailsAndAlerts)
{
    TEventoNFe lote;
    lote.idLote = 15;
    TInfEvento& cce = lote.Evento.New().InfEvento;
    const QString chave = chaveTeste(41, 55, 7);
    cce.chNFe = chave;
    cce.tpEvento = TfscTpEvento::teCCe;
    cce.nSeqEvento = 1;
    cce.dhEvento = QDateTime(QDate(2025, 6, 11), QTime(9, 0));
    cce.detEvento.xCorrecao = QStringLiteral("Peso <b>bruto</b> & líquido corrigidos");
    lote.GerarXml();
    EXPECT_EQ(cce.id, QStringLiteral("ID110110") + chave + QStringLiteral("01"));
    EXPECT_TRUE(lote.ListaDeAlertas.isEmpty()) << lote.ListaDeAlertas.join(u'|').toStdString();
    EXPECT_TRUE(lote.XmlEnvio.contains(QLatin1String("<cOrgao>41</cOrgao>")));
    EXPECT_TRUE(lote.XmlEnvio.contains(QLatin1String("<CNPJ>11222333000181</CNPJ>")));   // taken from the key
    // The correction is text: its marks cannot open elements of the signed event.
    EXPECT_TRUE(lote.XmlEnvio.contains(QLatin1String("<xCorrecao>Peso &lt;b&gt;bruto&lt;/b&gt; &amp; liquido corrigidos</xCorrecao>")))
        << lote.XmlEnvio.toStdString();
    EXPECT_FALSE(lote.XmlEnvio.contains(u'\n'));
    EXPECT_EQ(lote.ObterNomeArquivo(TfscTpEvento::teCCe), QStringLiteral("15-cce.xml"));
    EXPECT_EQ(mensagemDoErro([&] { lote.ObterNomeArquivo(TfscTpEvento::teEncerramento); }),
              QStringLiteral("Obter nome do arquivo de Evento não Implementado!"));

    cce.chNFe = chave.left(43);
    lote.GerarXml();
    EXPECT_EQ(cce.id.size(), 53);
    EXPECT_TRUE(lote.ListaDeAlertas.join(u'|').contains(QStringLiteral("ID de Evento inválido")));

    // EPEC: model 65 without a recipient writes the totals in the detail; model 55 in dest.
    TEventoNFe epec;
    TInfEvento& e65 = epec.Evento.New().InfEvento;
    e65.chNFe = chaveTeste(35, 65, 8);
    e65.tpEvento = TfscTpEvento::teEPECNFe;
    e65.detEvento.vNF = Currency(100);
    epec.GerarXml();
    EXPECT_FALSE(epec.XmlEnvio.contains(QLatin1String("<dest>")));
    EXPECT_TRUE(epec.XmlEnvio.contains(QLatin1String("<vNF>100.00</vNF><vICMS>0.00</vICMS></detEvento>")));
    e65.chNFe = chaveTeste(35, 55, 8);
    e65.detEvento.dest.UF = QStringLiteral("SP");
    e65.detEvento.dest.CNPJCPF = QStringLiteral("52998224725");
    epec.GerarXml();
    EXPECT_TRUE(epec.XmlEnvio.contains(QLatin1String("<dest><UF>SP</UF><CPF>52998224725</CPF><vNF>100.00</vNF><vICMS>0.00</vICMS>"
                                                     "<vST>0.00</vST></dest>")));

    // A key of series 920 (a CPF issuer) writes the CPF inside the CNPJ, except for manifestations.
    TEventoNFe cpf;
    TInfEvento& c1 = cpf.Evento.New().InfEvento;
    c1.chNFe = chaveTeste(35, 55, 9, 920, QStringLiteral("00052998224725"));
    c1.CNPJ = QStringLiteral("00052998224725");
    c1.tpEvento = TfscTpEvento::teCancelamento;
    TInfEvento& c2 = cpf.Evento.New().InfEvento;
    c2.chNFe = c1.chNFe;
    c2.CNPJ = c1.CNPJ;
    c2.tpEvento = TfscTpEvento::teManifDestCiencia;
    cpf.GerarXml();
    EXPECT_EQ(cpf.XmlEnvio.count(QLatin1String("<CPF>52998224725</CPF>")), 1);
    EXPECT_EQ(cpf.XmlEnvio.count(QLatin1String("<CNPJ>00052998224725</CNPJ>")), 1);

    // 21 events are all written, with one alert.
    TEventoNFe muitos;
    for (int i = 0; i < 21; ++i) {
        TInfEvento& e = muitos.Evento.New().InfEvento;
        e.chNFe = chave;
        e.tpEvento = TfscTpEvento::teCCe;
    }
    muitos.GerarXml();
    EXPECT_EQ(muitos.XmlEnvio.count(QLatin1String("<evento ")), 21);
    EXPECT_EQ(muitos.ListaDeAlertas.filter(QStringLiteral("Máximo 20")).size(), 1);

    // An unsupported type writes no detail.
    TEventoNFe enc;
    TInfEvento& en = enc.Evento.New().InfEvento;
    en.chNFe = chave;
    en.tpEvento = TfscTpEvento::teEncerramento;
    enc.GerarXml();
    EXPECT_FALSE(enc.XmlEnvio.contains(QLatin1String("detEvento")));
}

TEST(EventoNFeServico, SendsSignedEventsAndKeepsTheProcessedOnes)
{
    Eventos t;
    const QString k1 = chaveTeste(35, 55, 21);
    const QString k2 = chaveTeste(35, 55, 22);
    struct Caso {
        const char* nome;
        std::function<void(Eventos&)> montar;
        const char* schemaTipo;
        const char* caminho;
    };
    const QList<Caso> casos{
        {"carta de correção",
         [&](Eventos& e) { e.novo(TfscTpEvento::teCCe, k1).detEvento.xCorrecao = QStringLiteral("Endereço <de> entrega corrigido"); },
         "envCCe_v1.00.xsd", "/ws/nferecepcaoevento4.asmx"},
        {"cancelamento",
         [&](Eventos& e) {
             TInfEvento& ev = e.novo(TfscTpEvento::teCancelamento, k1);
             ev.detEvento.nProt = QStringLiteral("135250000000001");
             ev.detEvento.xJust = QStringLiteral("Pedido cancelado pelo cliente");
         },
         "envEventoCancNFe_v1.00.xsd", "/ws/nferecepcaoevento4.asmx"},
        {"manifestação",
         [&](Eventos& e) {
             TInfEvento& ev = e.novo(TfscTpEvento::teManifDestCiencia, k1);
             ev.setcOrgao(91);
         },
         "envConfRecebto_v1.00.xsd", "/an/NFeRecepcaoEvento4.asmx"},
        {"EPEC 55",
         [&](Eventos& e) {
             TInfEvento& ev = e.novo(TfscTpEvento::teEPECNFe, k1);
             ev.setcOrgao(91);
             TDetEvento& d = ev.detEvento;
             d.cOrgaoAutor = 35;
             d.verAplic = QStringLiteral("DZ1.0");
             d.dhEmi = QDateTime(QDate(2025, 6, 10), QTime(8, 0));
             d.IE = QStringLiteral("110042490114");
             d.dest.UF = QStringLiteral("SP");
             d.dest.CNPJCPF = QStringLiteral("52998224725");
             d.vNF = Currency(150);
             d.vICMS = Currency(18);
         },
         "envEPEC_v1.00.xsd", "/an/NFeRecepcaoEvento4.asmx"},
        {"EPEC 65",
         [&](Eventos& e) {
             TInfEvento& ev = e.novo(TfscTpEvento::teEPECNFe, chaveTeste(35, 65, 23));
             ev.setcOrgao(91);
             TDetEvento& d = ev.detEvento;
             d.cOrgaoAutor = 35;
             d.verAplic = QStringLiteral("DZ1.0");
             d.dhEmi = QDateTime(QDate(2025, 6, 10), QTime(8, 0));
             d.IE = QStringLiteral("110042490114");
             d.dest.UF = QStringLiteral("SP");   // the official NFC-e schema asks for the consumer
             d.dest.CNPJCPF = QStringLiteral("52998224725");
             d.vNF = Currency(30);
             d.vICMS = Currency(3);
         },
         "envEvento_v1.00.xsd", "/an/NFeRecepcaoEvento4.asmx"},
        {"dois eventos",
         [&](Eventos& e) {
             e.novo(TfscTpEvento::teCCe, k1).detEvento.xCorrecao = QStringLiteral("Primeira correção do texto");
             e.novo(TfscTpEvento::teCCe, k2).detEvento.xCorrecao = QStringLiteral("Segunda correção do texto");
         },
         "envCCe_v1.00.xsd", "/ws/nferecepcaoevento4.asmx"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sefazEventos().limpar();
        t.nfe.EventoNFe().Evento.Clear();
        c.montar(t);
        ASSERT_TRUE(t.nfe.EnviarEvento(7)) << c.nome;
        TNFeEnvEvento& ws = t.nfe.WebServices().EnvEvento;
        EXPECT_EQ(ws.cStat, 128);
        EXPECT_TRUE(ws.URL.endsWith(QLatin1String(c.caminho))) << ws.URL.toStdString();
        const QList<PedidoSefaz> pedidos = sefazEventos().pedidos();
        ASSERT_EQ(pedidos.size(), 1);
        conferirEnvio(pedidos[0], QString::fromLatin1(c.schemaTipo));
        for (const auto& item : t.nfe.EventoNFe().Evento) {
            const TRetInfEvento& r = item->RetInfEvento;
            EXPECT_EQ(r.cStat, 135);
            EXPECT_EQ(r.nProt.size(), 15);
            EXPECT_TRUE(pedidos[0].mensagem.contains(QStringLiteral("Id=\"") + item->InfEvento.id + u'"'));
            EXPECT_EQ(QFileInfo(r.NomeArquivo).fileName(),
                      item->InfEvento.id.mid(2) + QStringLiteral("-procEventoNFe.xml"));
            const QString proc = lerArquivo(r.NomeArquivo);
            ASSERT_FALSE(proc.isEmpty());
            const Verificacao v = validaSchema(proc, QStringLiteral("procEventoNFe_v1.00.xsd"));
            if (v.disponivel) {
                EXPECT_TRUE(v.aceito) << v.saida.toStdString();
            }
            // The stored event reads back with its identification, signature and result.
            TEventoNFe lido;
            EXPECT_TRUE(lido.LerXML(r.NomeArquivo));
            ASSERT_EQ(lido.Evento.Count(), 1);
            EXPECT_EQ(lido.Evento[0].InfEvento.id, item->InfEvento.id);
            EXPECT_EQ(lido.Evento[0].InfEvento.tpEvento, item->InfEvento.tpEvento);
            EXPECT_EQ(lido.Evento[0].RetInfEvento.nProt, r.nProt);
            // Written without accents, as the writer's options ask; the marks stay text.
            EXPECT_EQ(lido.Evento[0].InfEvento.detEvento.xCorrecao, RemoveAcentos(item->InfEvento.detEvento.xCorrecao));
        }
    }
}

TEST(EventoNFeServico, RefusesBeforeSendingAndKeepsRejections)
{
    Eventos t;
    const QString k1 = chaveTeste(35, 55, 31);
    for (int i = 0; i < 21; ++i)
        t.novo(TfscTpEvento::teCCe, k1).detEvento.xCorrecao = QStringLiteral("Correção de teste longa");
    EXPECT_FALSE(mensagemDoErro([&] { t.nfe.EnviarEvento(1); }).isEmpty());
    t.nfe.EventoNFe().Evento.Clear();
    t.novo(TfscTpEvento::teEncerramento, k1);
    const QString semSchema = mensagemDoErro([&] { t.nfe.EnviarEvento(1); });
    EXPECT_TRUE(semSchema.startsWith(QStringLiteral("Falha na validação da Mensagem do Evento: "))) << semSchema.toStdString();
    // A correction shorter than the schema allows fails the detail's own schema.
    t.nfe.EventoNFe().Evento.Clear();
    t.novo(TfscTpEvento::teCCe, k1).detEvento.xCorrecao = QStringLiteral("curta");
    const QString curta = mensagemDoErro([&] { t.nfe.EnviarEvento(1); });
    EXPECT_TRUE(curta.startsWith(QStringLiteral("Falha na validação dos dados do Evento: "))) << curta.toStdString();
    EXPECT_TRUE(sefazEventos().pedidos().isEmpty());

    // A rejected event fills its status only; nothing is saved.
    AutorizacaoSefaz a;
    a.eventosRecusados[k1] = {573, QStringLiteral("Rejeição: Duplicidade de Evento")};
    sefazEventos().definirAutorizacao(a);
    t.nfe.EventoNFe().Evento.Clear();
    t.novo(TfscTpEvento::teCCe, k1).detEvento.xCorrecao = QStringLiteral("Correção de teste longa");
    ASSERT_TRUE(t.nfe.EnviarEvento(2));
    const TRetInfEvento& r = t.nfe.EventoNFe().Evento[0].RetInfEvento;
    EXPECT_EQ(r.cStat, 573);
    EXPECT_EQ(r.xMotivo, QStringLiteral("Rejeição: Duplicidade de Evento"));
    EXPECT_TRUE(r.NomeArquivo.isEmpty());
    EXPECT_TRUE(r.XML.isEmpty());

    // A correction letter given to the component's holder goes as a correction letter.
    TInfEvento& carta = t.nfe.CartaCorrecao().CCe.Evento.New().InfEvento;
    carta.chNFe = chaveTeste(35, 55, 32);
    carta.tpEvento = TfscTpEvento::teCancelamento;
    carta.dhEvento = QDateTime(QDate(2025, 6, 11), QTime(11, 0));
    carta.detEvento.xCorrecao = QStringLiteral("Correcao enviada pelo portador");
    ASSERT_TRUE(t.nfe.EnviarCartaCorrecao(4));
    ASSERT_EQ(t.nfe.EventoNFe().Evento.Count(), 1);
    EXPECT_EQ(t.nfe.EventoNFe().Evento[0].InfEvento.tpEvento, TfscTpEvento::teCCe);
    EXPECT_EQ(t.nfe.EventoNFe().Evento[0].RetInfEvento.cStat, 135);
    EXPECT_EQ(t.nfe.EventoNFe().Evento[0].InfEvento.nSeqEvento, 1);   // sequence 0 goes as 1

    // A refused batch raises with the authority's reason.
    a.cStatLoteEvento = 489;
    sefazEventos().definirAutorizacao(a);
    EXPECT_EQ(mensagemDoErro([&] { t.nfe.EnviarEvento(3); }), QStringLiteral("Rejeição: lote recusado"));
}

TEST(EventoNFeServico, RoutesByTheFirstEventsType)
{
    struct Caso {
        TfscTpEvento tipo;
        int modeloChave;
        TfscModeloDF modeloConfig;
        TfscTipoEmissao emissao;
        const char* area;
    };
    const Caso casos[] = {
        {TfscTpEvento::teCCe, 55, TfscModeloDF::moNFe, TfscTipoEmissao::teNormal, "SP"},
        {TfscTpEvento::teManifDestConfirmacao, 55, TfscModeloDF::moNFe, TfscTipoEmissao::teNormal, "AN"},
        {TfscTpEvento::teInsucessoEntregaNFe, 55, TfscModeloDF::moNFe, TfscTipoEmissao::teNormal, "SVRS"},
        {TfscTpEvento::teConcFinanceira, 55, TfscModeloDF::moNFe, TfscTipoEmissao::teNormal, "SVRS"},
        {TfscTpEvento::teConcFinanceira, 65, TfscModeloDF::moNFCe, TfscTipoEmissao::teNormal, "SP"},
        {TfscTpEvento::teCancelamento, 55, TfscModeloDF::moNFe, TfscTipoEmissao::teSVCAN, "SVC-AN"},
        {TfscTpEvento::teEPECNFe, 65, TfscModeloDF::moNFCe, TfscTipoEmissao::teNormal, "SP"},
    };
    for (const Caso& c : casos) {
        Eventos t;
        t.nfe.Configuracoes().Geral().setModeloDF(c.modeloConfig);
        t.nfe.Configuracoes().Geral().FormaEmissao = c.emissao;
        t.novo(c.tipo, chaveTeste(35, c.modeloChave, 41));
        // Only the address matters here: whatever follows may fail.
        try {
            t.nfe.EnviarEvento(1);
        } catch (const std::exception&) {
        }
        EXPECT_EQ(t.nfe.WebServices().EnvEvento.Area, QString::fromLatin1(c.area)) << TpEventoParaTexto(c.tipo).toStdString();
    }
}

TEST(EventoNFeLeitura, ReadsAnswersStoredEventsAndTheSituation)
{
    TRetEventoNFe vazio;
    EXPECT_FALSE(vazio.LerXml());

    TRetEventoNFe r;
    r.XmlRetorno = QStringLiteral(
        "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>9</idLote><tpAmb>2</tpAmb>"
        "<verAplic>X</verAplic><cOrgao>35</cOrgao><cStat>128</cStat><xMotivo>Lote processado</xMotivo>"
        "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>X</verAplic><cOrgao>35</cOrgao><cStat>135</cStat>"
        "<xMotivo>ok</xMotivo><chNFe>1</chNFe><chNFePend>A</chNFePend><chNFePend>B</chNFePend></infEvento></retEvento>"
        "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>X</verAplic><cOrgao>35</cOrgao><cStat>573</cStat>"
        "<xMotivo>dup</xMotivo><chNFe>2</chNFe><CPFDest>52998224725</CPFDest></infEvento></retEvento></retEnvEvento>");
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.idLote, 9);
    ASSERT_EQ(r.retEvento.Count(), 2);
    EXPECT_EQ(r.retEvento[0].RetInfEvento.chNFePend.Count(), 2);
    EXPECT_EQ(r.retEvento[1].RetInfEvento.chNFePend.Count(), 0);
    EXPECT_EQ(r.retEvento[1].RetInfEvento.CNPJDest, QStringLiteral("52998224725"));
    EXPECT_TRUE(r.retEvento[1].RetInfEvento.XML.contains(QLatin1String("<cStat>573</cStat>")));

    const QString chave = chaveTeste(35, 55, 51);
    const QString evento = QStringLiteral("<evento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><infEvento Id=\"ID110110")
        + chave + QStringLiteral("01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chNFe>") + chave
        + QStringLiteral("</chNFe><dhEvento>2025-06-11T10:00:00-03:00</dhEvento><tpEvento>110110</tpEvento><nSeqEvento>1</nSeqEvento>"
                         "<verEvento>1.00</verEvento><detEvento versao=\"1.00\"><descEvento>Carta de Correcao</descEvento>"
                         "<xCorrecao>Texto corrigido</xCorrecao></detEvento></infEvento>"
                         "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><Reference URI=\"#ID1\">"
                         "<DigestValue>abc</DigestValue></Reference></SignedInfo><SignatureValue>sig</SignatureValue>"
                         "</Signature></evento>");
    TEventoNFe lido;
    EXPECT_TRUE(lido.LerXMLFromString(evento));
    EXPECT_TRUE(lido.LerXMLFromString(QStringLiteral("<envEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
                                                     "<idLote>3</idLote>")
                                      + evento + QStringLiteral("</envEvento>")));
    EXPECT_FALSE(lido.LerXMLFromString(QStringLiteral("<evento><sem fim")));
    ASSERT_EQ(lido.Evento.Count(), 3);
    EXPECT_EQ(lido.Evento[0].signature.URI, QStringLiteral("#ID1"));
    EXPECT_EQ(lido.Evento[0].InfEvento.detEvento.xCorrecao, QStringLiteral("Texto corrigido"));
    EXPECT_EQ(lido.Evento[0].InfEvento.detEvento.xCondUso(), TDetEvento::CondicaoDeUsoCCe());
    EXPECT_TRUE(lido.Evento[1].signature.URI.isEmpty());
    EXPECT_EQ(lido.Evento[1].InfEvento.chNFe, chave);

    // The situation answer.
    const QString proc = QStringLiteral("<procEventoNFe versao=\"1.00\">") + evento
        + QStringLiteral("<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>X</verAplic><cOrgao>35</cOrgao>"
                         "<cStat>135</cStat><xMotivo>ok</xMotivo><chNFe>")
        + chave + QStringLiteral("</chNFe><tpEvento>110111</tpEvento><nProt>135250000000009</nProt></infEvento></retEvento></procEventoNFe>");
    auto situacao = [&](int cStat) {
        return QStringLiteral("<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
                              "<verAplic>SP</verAplic><cStat>")
            + QString::number(cStat) + QStringLiteral("</cStat><xMotivo>m</xMotivo><cUF>35</cUF><dhRecbto>2025-06-12T10:00:00-03:00</dhRecbto><chNFe>")
            + chave
            + QStringLiteral("</chNFe><protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP</verAplic><chNFe>") + chave
            + QStringLiteral("</chNFe><dhRecbto>2025-06-10T10:00:00-03:00</dhRecbto><nProt>135250000000001</nProt>"
                             "<digVal>dig=</digVal><cStat>100</cStat><xMotivo>Autorizado</xMotivo></infProt></protNFe>"
                             "<infCanc><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>101</cStat><xMotivo>Cancelada</xMotivo>"
                             "<cUF>35</cUF><chNFe>")
            + chave + QStringLiteral("</chNFe><nProt>135250000000002</nProt></infCanc>") + proc + proc
            + QStringLiteral("</retConsSitNFe>");
    };
    TRetConsSitNFe sit;
    sit.XmlRetorno = situacao(101);
    ASSERT_TRUE(sit.LerXml());
    EXPECT_EQ(sit.protNFe.nProt, QStringLiteral("135250000000001"));
    EXPECT_FALSE(sit.XMLprotNFe.isEmpty());
    EXPECT_EQ(sit.retCancNFe.cStat, 101);
    EXPECT_EQ(sit.retCancNFe.nProt, QStringLiteral("135250000000002"));
    ASSERT_EQ(sit.procEventoNFe.Count(), 2);
    EXPECT_EQ(sit.procEventoNFe[0].RetEventoNFe.InfEvento.chNFe, chave);
    EXPECT_EQ(sit.procEventoNFe[0].RetEventoNFe.retEvento[0].RetInfEvento.nProt, QStringLiteral("135250000000009"));
    TRetConsSitNFe rej;
    rej.XmlRetorno = situacao(217);
    ASSERT_TRUE(rej.LerXml());
    EXPECT_TRUE(rej.protNFe.nProt.isEmpty());
    EXPECT_TRUE(rej.XMLprotNFe.isEmpty());
    EXPECT_EQ(rej.retCancNFe.cStat, 0);
    EXPECT_EQ(rej.procEventoNFe.Count(), 2);
}

TEST(EventoNFeLeitura, ReadsIniDescriptions)
{
    TEventoNFe lote;
    EXPECT_TRUE(lote.LerFromIni(QStringLiteral("[EVENTO]\nidLote=5\n[EVENTO002]\nchNFe=1\n")));
    EXPECT_EQ(lote.Evento.Count(), 0);
    EXPECT_EQ(lote.idLote, 5);
    try {
        lote.LerFromIni(QStringLiteral("/nao/existe/eventos.ini"));
        ADD_FAILURE() << "a missing file was read";
    } catch (const EVIRuException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Arquivo: /nao/existe/eventos.ini não encontrado."));
    }

    const QString chave = chaveTeste(35, 55, 61);
    const QString ini = QStringLiteral("[CCE]\nidLote=12\n"
                                       "[EVENTO001]\nchNFe=%1\ntpEvento=111500\nnProt=135250000000001\ndhEvento=11/06/2025 10:30:00\n"
                                       "[itemPedido001]\nqtdeItem=1,5\nnumItem=1\n[itemPedido002]\nqtdeItem=1.5\nnumItem=2\n"
                                       "[EVENTO002]\nchNFe=%1\ntpEvento=110192\ntpMotivo=4\nxJustMotivo=Cliente ausente no endereço\n"
                                       "[EVENTO003]\nchNFe=%1\ntpEvento=110750\n[detPag001]\nvPag=150.00\ntPag=03\n"
                                       "[EVENTO004]\nchNFe=%1\ntpEvento=110140\nvNF=10,25\n[DEST]\nDestUF=RJ\nDestCNPJCPF=52998224725\n")
                            .arg(chave);
    ASSERT_TRUE(lote.LerFromIni(ini));
    EXPECT_EQ(lote.idLote, 12);
    ASSERT_EQ(lote.Evento.Count(), 4);
    const TInfEvento& p = lote.Evento[0].InfEvento;
    EXPECT_EQ(p.tpEvento, TfscTpEvento::tePedProrrog1);
    EXPECT_EQ(p.dhEvento, QDateTime(QDate(2025, 6, 11), QTime(10, 30)));
    ASSERT_EQ(p.detEvento.itemPedido.Count(), 2);
    EXPECT_EQ(p.detEvento.itemPedido[0].qtdeItem, Currency::fromDouble(1.5));
    EXPECT_EQ(p.detEvento.itemPedido[1].qtdeItem, Currency::fromDouble(1.5));
    const TInfEvento& ins = lote.Evento[1].InfEvento;
    EXPECT_EQ(ins.detEvento.cOrgaoAutor, 92);
    EXPECT_EQ(ins.detEvento.tpMotivo, TtpMotivo::tmOutro);
    EXPECT_EQ(ins.detEvento.nTentativa, 1);
    ASSERT_EQ(lote.Evento[2].InfEvento.detEvento.detPag.Count(), 1);
    EXPECT_EQ(lote.Evento[2].InfEvento.detEvento.detPag[0].vPag, Currency(150));
    EXPECT_EQ(lote.Evento[3].InfEvento.detEvento.vNF, Currency::fromDouble(10.25));
    EXPECT_EQ(lote.Evento[3].InfEvento.detEvento.dest.UF, QStringLiteral("RJ"));

    // The correction-letter flag makes every event a correction letter.
    ASSERT_TRUE(lote.LerFromIni(ini, true));
    for (const auto& e : lote.Evento) {
        EXPECT_EQ(e->InfEvento.tpEvento, TfscTpEvento::teCCe);
        EXPECT_EQ(e->InfEvento.detEvento.xCondUso(), TDetEvento::CondicaoDeUsoCCe());
    }
}

TEST(ConsultaNFe, AnAuthorisedThenCancelledNoteAnswersWithItsCancellation)
{
    Eventos t;
    NotaFiscal& n = t.nfe.NotasFiscais().Add();
    n.NFe = nfeSimples(2);
    n.NFe.Ide.nNF = 71;
    n.NFe.Ide.cNF = 10000071;
    ASSERT_TRUE(t.nfe.Enviar(QStringLiteral("1"), false, true));
    const QString chave = n.NumID();
    const QString protAutorizacao = n.NFe.procNFe.nProt;

    TInfEvento& canc = t.novo(TfscTpEvento::teCancelamento, chave);
    canc.detEvento.nProt = protAutorizacao;
    canc.detEvento.xJust = QStringLiteral("Venda desfeita pelo cliente");
    ASSERT_TRUE(t.nfe.EnviarEvento(3));
    const QString protCancelamento = t.nfe.EventoNFe().Evento[0].RetInfEvento.nProt;

    // A key given with blanks is kept as its 44 digits.
    QString comEspacos;
    for (int i = 0; i < 44; i += 4)
        comEspacos += chave.mid(i, 4) + u' ';
    ASSERT_TRUE(t.nfe.Consultar(comEspacos, true));
    TNFeConsulta& c = t.nfe.WebServices().Consulta;
    EXPECT_EQ(c.NFeChave(), chave);
    EXPECT_EQ(c.cStat, 101);
    EXPECT_EQ(c.Protocolo, protCancelamento);
    EXPECT_EQ(c.Msg, QStringLiteral("Evento registrado e vinculado a NF-e"));
    ASSERT_EQ(c.Retorno().procEventoNFe.Count(), 1);
    // The cancellation leaves the authorisation protocol in the note's text.
    EXPECT_TRUE(n.XMLOriginal().contains(protAutorizacao));
    EXPECT_FALSE(c.RetNFeDFe.isEmpty());
    const QList<PedidoSefaz> pedidos = sefazEventos().pedidos();
    ASSERT_FALSE(pedidos.isEmpty());
    EXPECT_TRUE(pedidos.last().validado);
    EXPECT_TRUE(pedidos.last().erroSchema.isEmpty()) << pedidos.last().erroSchema.toStdString();
    EXPECT_TRUE(pedidos.last().erroSchemaResposta.isEmpty()) << pedidos.last().erroSchemaResposta.toStdString();

    EXPECT_EQ(mensagemDoErro([&] { t.nfe.Consultar(QStringLiteral("3525")); }), QStringLiteral("Chave \"3525\" inválida."));
}

TEST(ConsultaNFe, RebuildsTheProcessedNoteAndChecksItsDigest)
{
    Eventos t;
    NotaFiscal& n = t.nfe.NotasFiscais().Add();
    n.NFe = nfeSimples(2);
    n.NFe.Ide.nNF = 72;
    n.NFe.Ide.cNF = 10000072;
    ASSERT_TRUE(t.nfe.Enviar(QStringLiteral("1"), false, true));
    const QString chave = n.NumID();

    AutorizacaoSefaz a;
    a.situacaoComAspasSimples = true;
    sefazEventos().definirAutorizacao(a);
    ASSERT_TRUE(t.nfe.Consultar(chave));
    EXPECT_EQ(t.nfe.WebServices().Consulta.cStat, 100);
    EXPECT_FALSE(n.XMLOriginal().contains(u'\''));
    EXPECT_TRUE(n.XMLOriginal().contains(QLatin1String("<protNFe versao=\"4.00\">")));
    const Verificacao proc = validaSchema(n.XMLOriginal(), QStringLiteral("procNFe_v4.00.xsd"));
    if (proc.disponivel) {
        EXPECT_TRUE(proc.aceito) << proc.saida.toStdString();
    }

    a.digValErrado = true;
    sefazEventos().definirAutorizacao(a);
    EXPECT_EQ(mensagemDoErro([&] { t.nfe.Consultar(chave); }),
              QStringLiteral("DigestValue do documento ") + chave + QStringLiteral(" não confere."));

    // A key the authority does not know: false, with its reason.
    EXPECT_EQ(mensagemDoErro([&] { t.nfe.Consultar(chaveTeste(35, 55, 99)); }),
              QStringLiteral("Rejeição: NF-e não consta na base de dados da SEFAZ"));
}

namespace {

QString resNFe(const QString& chave, const QString& xNome)
{
    return QStringLiteral("<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><chNFe>") + chave
        + QStringLiteral("</chNFe><CNPJ>11222333000181</CNPJ><xNome>") + xNome
        + QStringLiteral("</xNome><IE>110042490114</IE><dhEmi>2025-06-10T10:00:00-03:00</dhEmi><tpNF>1</tpNF><vNF>100.00</vNF>"
                         "<digVal>abc=</digVal><dhRecbto>2025-06-10T10:01:00-03:00</dhRecbto><nProt>135250000000001</nProt>"
                         "<cSitNFe>1</cSitNFe></resNFe>");
}

QStringList arquivosSob(const QString& pasta)
{
    QStringList todos;
    QDirIterator it(pasta, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        todos.append(it.next());
    return todos;
}

}  // namespace

TEST(DistribuicaoDFe, NamesAndSavesTheDeliveredDocumentsFromDigitsOnly)
{
    Eventos t;
    const QString k = chaveTeste(35, 55, 81);
    const QString resEvento = QStringLiteral("<resEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><cOrgao>91</cOrgao>"
                                             "<CNPJ>11222333000181</CNPJ><chNFe>")
        + k + QStringLiteral("</chNFe><dhEvento>2025-06-11T10:00:00-03:00</dhEvento><tpEvento>210210</tpEvento><nSeqEvento>1</nSeqEvento>"
                             "<xEvento>Ciencia da Operacao</xEvento><dhRecbto>2025-06-11T10:00:05-03:00</dhRecbto>"
                             "<nProt>891250000000001</nProt></resEvento>");
    AutorizacaoSefaz a;
    a.documentosDistribuidos = {
        {QStringLiteral("resNFe_v1.01.xsd"), ServidorSefaz::compactar(resNFe(k, QStringLiteral("../../FORNECEDOR")).toUtf8())},
        {QStringLiteral("resEvento_v1.01.xsd"), ServidorSefaz::compactar(resEvento.toUtf8())},
        // A hostile key names nothing.
        {QStringLiteral("resNFe_v1.01.xsd"), ServidorSefaz::compactar(resNFe(QStringLiteral("../../../../tmp/invasor"), QStringLiteral("X")).toUtf8())},
        {QStringLiteral("procCTe_v3.00.xsd"), ServidorSefaz::compactar(QByteArrayLiteral("<cteProc versao=\"3.00\"><CTe/></cteProc>"))},
    };
    sefazEventos().definirAutorizacao(a);
    ASSERT_TRUE(t.nfe.DistribuicaoDFePorUltNSU(35, QStringLiteral("11.222.333/0001-81"), QStringLiteral("456")));
    TDistribuicaoDFe& d = t.nfe.WebServices().DistribuicaoDFe;
    ASSERT_EQ(d.retDistDFeInt().docZip.size(), 4u);
    ASSERT_EQ(d.ListaArqs.size(), 2);
    EXPECT_TRUE(d.ListaArqs[0].endsWith(u'/' + k + QStringLiteral("-resNFe.xml"))) << d.ListaArqs[0].toStdString();
    EXPECT_TRUE(d.ListaArqs[1].endsWith(u'/' + QStringLiteral("210210") + k + QStringLiteral("01-resEventoNFe.xml")));
    for (const QString& arq : d.ListaArqs) {
        EXPECT_TRUE(QFile::exists(arq)) << arq.toStdString();
        EXPECT_TRUE(QFileInfo(arq).absoluteFilePath().startsWith(QFileInfo(t.pastaSalvar()).absoluteFilePath()));
    }
    EXPECT_EQ(arquivosSob(t.pasta.path()).filter(QStringLiteral("-res")).size(), 2) << arquivosSob(t.pasta.path()).join(u' ').toStdString();
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/invasor-resNFe.xml")));
    EXPECT_EQ(d.retDistDFeInt().docZip[0]->resDFe.vNF, Currency(100));
    EXPECT_TRUE(d.retDistDFeInt().docZip[3]->NomeArq.isEmpty());
    QList<PedidoSefaz> pedidos = sefazEventos().pedidos();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_TRUE(pedidos[0].validado);
    EXPECT_TRUE(pedidos[0].erroSchema.isEmpty()) << pedidos[0].erroSchema.toStdString();
    EXPECT_TRUE(pedidos[0].erroSchemaResposta.isEmpty()) << pedidos[0].erroSchemaResposta.toStdString();
    EXPECT_TRUE(pedidos[0].mensagem.contains(QLatin1String("<distNSU><ultNSU>000000000000456</ultNSU></distNSU>")));
    EXPECT_TRUE(pedidos[0].mensagem.contains(QLatin1String("<cUFAutor>35</cUFAutor>")));

    // By one NSU and by key; a second query lists only its own documents.
    a.documentosDistribuidos.clear();
    sefazEventos().definirAutorizacao(a);
    ASSERT_TRUE(t.nfe.DistribuicaoDFePorNSU(35, QStringLiteral("11222333000181"), QStringLiteral("12")));
    EXPECT_TRUE(d.ListaArqs.isEmpty());
    ASSERT_TRUE(t.nfe.DistribuicaoDFePorChaveNFe(35, QStringLiteral("11222333000181"), k));
    pedidos = sefazEventos().pedidos();
    ASSERT_EQ(pedidos.size(), 3);
    EXPECT_TRUE(pedidos[1].mensagem.contains(QLatin1String("<consNSU><NSU>000000000000012</NSU></consNSU>")));
    EXPECT_TRUE(pedidos[2].mensagem.contains(QStringLiteral("<consChNFe><chNFe>") + k + QStringLiteral("</chNFe></consChNFe>")));
    for (const PedidoSefaz& p : pedidos)
        EXPECT_TRUE(p.erroSchema.isEmpty()) << p.erroSchema.toStdString();
}

TEST(DistribuicaoDFe, RefusesCorruptAndOversizedDocuments)
{
    struct Caso {
        QString conteudo;
        QString mensagem;
    };
    QByteArray grande = "<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><xNome>";
    grande += QByteArray(11 * 1024 * 1024, 'A');
    grande += "</xNome></resNFe>";
    const QList<Caso> casos{
        {QString::fromLatin1(QByteArray("isto nao e gzip").toBase64()),
         QStringLiteral("Documento distribuído recusado: falha ao descompactar.")},
        {ServidorSefaz::compactar(grande), QStringLiteral("Documento distribuído recusado: maior que 10 MB.")},
    };
    for (const Caso& c : casos) {
        Eventos t;
        AutorizacaoSefaz a;
        a.documentosDistribuidos = {{QStringLiteral("resNFe_v1.01.xsd"), c.conteudo}};
        sefazEventos().definirAutorizacao(a);
        EXPECT_EQ(mensagemDoErro([&] { t.nfe.DistribuicaoDFePorUltNSU(35, QStringLiteral("11222333000181"), QStringLiteral("0")); }),
                  c.mensagem);
        EXPECT_TRUE(arquivosSob(t.pastaSalvar()).filter(QStringLiteral("resNFe")).isEmpty());
    }
}

TEST(CSCNFCe, ListsAsksForAndRevokesCodes)
{
    Eventos t;
    t.nfe.Configuracoes().Geral().setModeloDF(TfscModeloDF::moNFCe);
    TWebServices& ws = t.nfe.WebServices();
    ASSERT_TRUE(ws.AdministraCSC(QStringLiteral("11222333"), TfscIndOperacao::ioConsultaCSC));
    const TRetAdmCSCNFCe& r = ws.AdministrarCSCNFCe.retAdmCSCNFCe;
    EXPECT_EQ(r.cStat, 150);
    ASSERT_EQ(r.dadosCsc.size(), 2);
    EXPECT_EQ(r.dadosCsc[0].idCsc, 1);
    EXPECT_EQ(r.dadosCsc[1].codigoCsc, QStringLiteral("CODIGO-DOIS"));
    ASSERT_TRUE(ws.AdministraCSC(QStringLiteral("11222333"), TfscIndOperacao::ioRevogaCSC, 2, QStringLiteral("CODIGO-DOIS")));
    EXPECT_EQ(ws.AdministrarCSCNFCe.retAdmCSCNFCe.cStat, 152);
    const QList<PedidoSefaz> pedidos = sefazEventos().pedidos();
    ASSERT_EQ(pedidos.size(), 2);
    // Field by field, as no schema of these messages ships.
    EXPECT_EQ(pedidos[0].mensagem, QStringLiteral("<admCscNFCe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><tpAmb>2</tpAmb>"
                                                  "<indOp>1</indOp><raizCNPJ>11222333</raizCNPJ></admCscNFCe>"));
    EXPECT_TRUE(pedidos[1].mensagem.contains(QLatin1String("<indOp>3</indOp><raizCNPJ>11222333</raizCNPJ><dadosCsc><idCsc>000002</idCsc>"
                                                           "<codigoCsc>CODIGO-DOIS</codigoCsc></dadosCsc>")));
    EXPECT_TRUE(pedidos[1].corpo.contains(QLatin1String("nfeCabecMsg")));

    TRetAdmCSCNFCe vazio;
    EXPECT_FALSE(vazio.LerXml());
}

TEST(EventoNFeServico, ABadOrMissingAnswerIsNeverASuccess)
{
    const ServidorSefaz::Modo modos[] = {ServidorSefaz::Modo::CorpoVazio, ServidorSefaz::Modo::PaginaHtml,
                                         ServidorSefaz::Modo::FalhaSoap};
    for (ServidorSefaz::Modo modo : modos) {
        Eventos t;
        sefazEventos().definirModo(modo);
        const QString k = chaveTeste(35, 55, 91);
        t.novo(TfscTpEvento::teCCe, k).detEvento.xCorrecao = QStringLiteral("Correção de teste longa");
        bool ok = true;
        try {
            ok = t.nfe.EnviarEvento(1);
        } catch (const std::exception&) {
            ok = false;
        }
        EXPECT_FALSE(ok);
        EXPECT_TRUE(t.nfe.EventoNFe().Evento[0].RetInfEvento.NomeArquivo.isEmpty());
        bool consultou = true;
        try {
            consultou = t.nfe.Consultar(k);
        } catch (const std::exception&) {
            consultou = false;
        }
        EXPECT_FALSE(consultou);
        bool distribuiu = true;
        try {
            distribuiu = t.nfe.DistribuicaoDFePorUltNSU(35, QStringLiteral("11222333000181"), QStringLiteral("0"));
        } catch (const std::exception&) {
            distribuiu = false;
        }
        EXPECT_FALSE(distribuiu);
    }
    sefazEventos().limpar();
}

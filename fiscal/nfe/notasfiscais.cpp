#include "fiscal/nfe/notasfiscais.h"

#include "core/texts.h"
#include "fiscal/dfe/dfessl.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/nfe/danfereport.h"
#include "fiscal/nfe/nfeinireader.h"
#include "fiscal/nfe/nfeiniwriter.h"
#include "fiscal/nfe/nfer.h"
#include "fiscal/nfe/nfew.h"
#include "fiscal/nfe/procnfe.h"
#include "fiscal/nfe/virunfe.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString kDeclaracaoUTF8 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

QString semDeclaracao(const QString& xml)
{
    QString t = xml.trimmed();
    if (t.startsWith(QLatin1String("<?xml"))) {
        const qsizetype f = t.indexOf(QLatin1String("?>"));
        if (f >= 0)
            t = t.mid(f + 2).trimmed();
    }
    return t;
}

QString comDeclaracaoUTF8(const QString& xml)
{
    return DeclaraUTF8(xml) ? xml : kDeclaracaoUTF8 + semDeclaracao(xml);
}

} // namespace

// ---- NotaFiscal ----

NotaFiscal::NotaFiscal(TVIRuNFe& componente)
    : m_componente(componente)
{
    m_w = std::make_unique<TNFeW>(NFe);
    m_r = std::make_unique<TNFeR>(NFe);
    m_iniR = std::make_unique<TNFeIniReader>(NFe);
    m_iniW = std::make_unique<TNFeIniWriter>(NFe);

    TConfiguracoesNFe& c = componente.Configuracoes();
    NFe.Ide.tpNF = TfscTipoNFe::tnSaida;
    NFe.Ide.indPag = TfscIndicadorPagamento::ipVista;
    NFe.Ide.verProc = QStringLiteral("VIRuNFe");
    NFe.Emit.EnderEmit.xPais = QStringLiteral("BRASIL");
    NFe.Emit.EnderEmit.cPais = 1058;
    NFe.Emit.EnderEmit.nro = QStringLiteral("SEM NUMERO");
    NFe.Dest.EnderDest.xPais = QStringLiteral("BRASIL");
    NFe.Dest.EnderDest.cPais = 1058;
    NFe.Ide.modelo = c.Geral().ModeloDFCodigo();
    NFe.infNFe.Versao = VersaoDFParaNumero(c.Geral().VersaoDF);
    NFe.Ide.tpAmb = c.WebServices().Ambiente;
    NFe.Ide.tpEmis = c.Geral().FormaEmissao;
    if (componente.DANFE())
        NFe.Ide.tpImp = componente.DANFE()->TipoDANFE;
}

NotaFiscal::~NotaFiscal()
{
    m_w.reset();
    m_r.reset();
    m_iniR.reset();
    m_iniW.reset();
}

QString NotaFiscal::NumID() const
{
    return SomenteNumeros(NFe.infNFe.ID);
}

bool NotaFiscal::Confirmada() const { return TVIRuNFe::CstatConfirmada(cStat()); }
bool NotaFiscal::Processada() const { return TVIRuNFe::CstatProcessado(cStat()); }
bool NotaFiscal::Cancelada() const { return TVIRuNFe::CstatCancelada(cStat()); }

void NotaFiscal::setXMLOriginal(const QString& valor)
{
    m_xmlOriginal = comDeclaracaoUTF8(valor);
    m_xmlAssinado = XmlTemAssinatura(m_xmlOriginal) ? m_xmlOriginal : QString();
}

QString NotaFiscal::XMLAssinado()
{
    if (m_xmlAssinado.isEmpty())
        Assinar();
    return m_xmlAssinado;
}

QString NotaFiscal::GerarXML()
{
    gerar(false);
    return m_xmlOriginal;
}

QString NotaFiscal::GerarTXT()
{
    gerar(true);
    return m_w->Gerador.ArquivoFormatoTXT;
}

// One run of the writer with the configuration's options; the TXT run keeps the line break,
// the time zone and the technical responsible as they are.
void NotaFiscal::gerar(bool txt)
{
    TConfiguracoesNFe& c = m_componente.Configuracoes();
    TGeradorOpcoes& g = m_w->Gerador.Opcoes();
    g.FormatoAlerta = c.Geral().FormatoAlerta();
    g.RetirarAcentos = c.Geral().RetirarAcentos;
    g.RetirarEspacos = c.Geral().RetirarEspacos;
    g.IdentarXML = c.Geral().IdentarXML;
    if (!txt)
        g.QuebraLinha = c.WebServices().QuebradeLinha;
    m_w->Opcoes.NormatizarMunicipios = c.Arquivos().NormatizarMunicipios;
    m_w->Opcoes.PathArquivoMunicipios = c.Arquivos().PathArquivoMunicipios;
    m_w->Opcoes.CamposFatObrigatorios = c.Geral().CamposFatObrigatorios;
    m_w->Opcoes.ForcarGerarTagRejeicao938 = c.Geral().ForcarGerarTagRejeicao938;
    m_w->Opcoes.ForcarGerarTagRejeicao906 = c.Geral().ForcarGerarTagRejeicao906;
    m_w->Opcoes.GerarTXTSimultaneamente = txt;
    if (!txt) {
        m_w->IdCSRT = c.RespTec().IdCSRT;
        m_w->CSRT = c.RespTec().CSRT;
        ConfiguracaoFusoHorario().Assign(c.WebServices().TimeZoneConf);
    }

    const QString idAnterior = NFe.infNFe.ID;
    m_w->GerarXml();
    setXMLOriginal(m_w->Gerador.ArquivoFormatoXML);
    if (!NomeArq.isEmpty() && idAnterior != NFe.infNFe.ID)
        NomeArq = CalcularNomeArquivoCompleto(QString(), QFileInfo(NomeArq).path());
    Alertas = m_w->Gerador.ListaDeAlertas.join(QStringLiteral("\r\n"));
}

void NotaFiscal::Assinar()
{
    TDFeSSL& ssl = m_componente.SSL();
    if (!ssl.AntesDeAssinar)
        ssl.ValidarCNPJCertificado(NFe.Emit.CNPJCPF);

    const QString xml = comDeclaracaoUTF8(GerarXML());
    const QString assinado = ssl.Assinar(xml, QStringLiteral("NFe"), QStringLiteral("infNFe"));
    setXMLOriginal(assinado);
    m_xmlAssinado = m_xmlOriginal;

    NFe.signature.URI = TextoEntre(assinado, QStringLiteral("Reference URI=\""), QStringLiteral("\""));
    NFe.signature.DigestValue = TextoEntre(assinado, QStringLiteral("<DigestValue>"), QStringLiteral("</DigestValue>"));
    NFe.signature.SignatureValue =
        TextoEntre(assinado, QStringLiteral("<SignatureValue>"), QStringLiteral("</SignatureValue>"));
    NFe.signature.X509Certificate =
        TextoEntre(assinado, QStringLiteral("<X509Certificate>"), QStringLiteral("</X509Certificate>"));

    if (NFe.Ide.modelo == 65) {
        NFe.infNFeSupl.qrCode = m_componente.GetURLQRCode(NFe);
        if (NFe.infNFe.Versao >= 4)
            NFe.infNFeSupl.urlChave = m_componente.GetURLConsultaNFCe(NFe.Ide.cUF, NFe.Ide.tpAmb, NFe.infNFe.Versao);
        GerarXML();
    }

    TConfiguracoesNFe& c = m_componente.Configuracoes();
    if (c.Arquivos().Salvar && !c.Arquivos().SalvarApenasNFeProcessadas)
        m_componente.Gravar(NomeArq.isEmpty() ? CalcularNomeArquivoCompleto() : NomeArq, m_xmlAssinado);
}

QString NotaFiscal::elementoNFe(const QString& texto) const
{
    const QString nfe = GrupoXMLComNamespace(texto, QStringLiteral("NFe"), QString::fromUtf16(kNamespaceNFe));
    if (nfe.isEmpty())
        throw EVIRuNFeException(QStringLiteral("NFe não encontrada no XML"));
    return nfe;
}

void NotaFiscal::Validar()
{
    const QString texto = m_xmlAssinado.isEmpty() ? m_xmlOriginal : m_xmlAssinado;
    bool ok = false;
    const TfscVersaoDF versao = NumeroParaVersaoDF(ok, NFe.infNFe.Versao);
    const TfscModeloDF modelo = NFe.Ide.modelo == 65 ? TfscModeloDF::moNFCe : TfscModeloDF::moNFe;
    const TLayOut layout = TVIRuNFe::EhAutorizacao(ok ? versao : TfscVersaoDF::ve400, modelo, NFe.Ide.cUF)
                               ? TLayOut::LayNfeAutorizacao
                               : TLayOut::LayNfeRecepcao;
    const QString nfe = elementoNFe(texto);
    QString erro;
    if (m_componente.SSL().Validar(nfe, m_componente.GerarNomeArqSchema(layout, NFe.infNFe.Versao), erro))
        return;
    ErroValidacao = QStringLiteral("Falha na validação dos dados da nota: ") + QString::number(NFe.Ide.nNF)
                    + QStringLiteral("\r\n") + Alertas;
    ErroValidacaoCompleto = ErroValidacao + QStringLiteral("\r\n") + erro;
    throw EVIRuNFeException(m_componente.Configuracoes().Geral().ExibirErroSchema ? ErroValidacaoCompleto
                                                                                  : ErroValidacao);
}

bool NotaFiscal::VerificarAssinatura()
{
    const QString texto = m_xmlAssinado.isEmpty() ? m_xmlOriginal : m_xmlAssinado;
    const QString nfe = elementoNFe(texto);
    QString erro;
    if (m_componente.SSL().VerificarAssinatura(nfe, erro, QStringLiteral("infNFe")))
        return true;
    ErroValidacao = QStringLiteral("Falha na validação da assinatura da nota: ") + QString::number(NFe.Ide.nNF)
                    + QStringLiteral("\r\n") + erro;
    return false;
}

bool NotaFiscal::LerXML(const QString& xml)
{
    setXMLOriginal(xml);
    // The reader parses the text itself, entities included: unescaping first would break it.
    QString texto = xml;
    texto.remove(QStringLiteral(" xmlns=\"") + QString::fromUtf16(kNamespaceNFe) + QLatin1Char('"'));
    m_r->Leitor.Arquivo = texto;
    m_r->LerXml();
    return true;
}

bool NotaFiscal::LerArqIni(const QString& ini)
{
    TConfiguracoesNFe& c = m_componente.Configuracoes();
    m_iniR->VersaoDF = c.Geral().VersaoDF;
    m_iniR->Ambiente = c.WebServices().Ambiente == TfscTipoAmbiente::taProducao ? 1 : 2;
    m_iniR->tpEmis = c.Geral().FormaEmissaoCodigo();
    m_iniR->LerIni(ini);
    GerarXML();
    return true;
}

QString NotaFiscal::GerarNFeIni()
{
    return m_iniW->GravarIni();
}

QString NotaFiscal::CalcularNomeArquivoCompleto(QString nomeArquivo, QString pathArquivo)
{
    if (nomeArquivo.isEmpty()) {
        if (NumID().isEmpty())
            throw EVIRuNFeException(QStringLiteral("ID Inválido. Impossível Salvar XML"));
        nomeArquivo = NumID() + QStringLiteral("-nfe.xml");
    }
    if (nomeArquivo.contains(u'/') || nomeArquivo.contains(u'\\'))
        return nomeArquivo;
    if (pathArquivo.isEmpty()) {
        TConfiguracoesNFe& c = m_componente.Configuracoes();
        const QDateTime data = c.Arquivos().EmissaoPathNFe ? NFe.Ide.dEmi : m_componente.Agora();
        pathArquivo = c.Arquivos().GetPathNFe(data, NFe.Emit.CNPJCPF, NFe.Emit.IE, NFe.Ide.modelo);
    }
    if (!pathArquivo.endsWith(u'/'))
        pathArquivo += u'/';
    return pathArquivo + nomeArquivo;
}

bool NotaFiscal::GravarXML(const QString& nomeArquivo, const QString& pathArquivo)
{
    if (m_xmlOriginal.isEmpty())
        GerarXML();
    NomeArq = CalcularNomeArquivoCompleto(nomeArquivo, pathArquivo);
    return m_componente.Gravar(NomeArq, m_xmlOriginal);
}

void NotaFiscal::Imprimir()
{
    if (!m_componente.DANFE())
        throw EVIRuNFeException(QStringLiteral("Componente DA") + m_componente.GetNomeModeloDFe()
                                + QStringLiteral(" não associado."));
    m_componente.DANFE()->ImprimirDANFE(&NFe);
}

void NotaFiscal::ImprimirPDF()
{
    if (!m_componente.DANFE())
        throw EVIRuNFeException(QStringLiteral("Componente DA") + m_componente.GetNomeModeloDFe()
                                + QStringLiteral(" não associado."));
    m_componente.DANFE()->ImprimirDANFEPDF(&NFe);
}

void NotaFiscal::ImprimirPDF(QIODevice& destino)
{
    if (!m_componente.DANFE())
        throw EVIRuNFeException(QStringLiteral("Componente DA") + m_componente.GetNomeModeloDFe()
                                + QStringLiteral(" não associado."));
    if (destino.isOpen() && !destino.isSequential())
        destino.seek(0);
    if (auto* arquivo = qobject_cast<QFileDevice*>(&destino))
        arquivo->resize(0);
    else if (auto* memoria = qobject_cast<QBuffer*>(&destino))
        memoria->buffer().clear();
    m_componente.DANFE()->ImprimirDANFEPDF(destino, &NFe);
}

bool NotaFiscal::GravarTXT(const QString& nomeArquivo, const QString& pathArquivo)
{
    NomeArq = CalcularNomeArquivoCompleto(nomeArquivo, pathArquivo);
    const QString txt = GerarTXT();
    const QFileInfo fi(NomeArq);
    return m_componente.Gravar(fi.path() + u'/' + fi.completeBaseName() + QStringLiteral(".txt"), txt, {}, true);
}

QByteArray NotaFiscal::GravarStream()
{
    if (m_xmlOriginal.isEmpty())
        GerarXML();
    // The text declares UTF-8, so its bytes are UTF-8.
    return m_xmlOriginal.toUtf8();
}

void NotaFiscal::EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem,
                             bool enviaPDF, const QStringList& sCC, const QStringList& anexos,
                             const QStringList& sReplyTo)
{
    if (!m_componente.MAIL)
        throw VIZAdARuZudoveziv(QStringLiteral("Componente VIRuMail não associado"));
    QStringList arquivos = anexos;
    const QByteArray xml = GravarStream();
    if (enviaPDF && m_componente.DANFE()) {
        m_componente.DANFE()->ImprimirDANFEPDF(&NFe);
        if (!m_componente.DANFE()->ArquivoPDF.isEmpty())
            arquivos.append(m_componente.DANFE()->ArquivoPDF);
    }
    m_componente.EnviarEmail(sPara, sAssunto, sMensagem, sCC, arquivos, &xml, NumID() + QStringLiteral("-nfe.xml"),
                             sReplyTo);
}

// ---- TNotasFiscais ----

TNotasFiscais::TNotasFiscais(TVIRuNFe& componente)
    : m_componente(componente)
{
}

TNotasFiscais::~TNotasFiscais() = default;

NotaFiscal& TNotasFiscais::Add()
{
    m_notas.push_back(std::make_unique<NotaFiscal>(m_componente));
    return *m_notas.back();
}

NotaFiscal& TNotasFiscais::Items(int i)
{
    if (i < 0 || i >= Count())
        throw std::out_of_range("list index out of range");
    return *m_notas[std::size_t(i)];
}

void TNotasFiscais::Clear()
{
    m_notas.clear();
}

void TNotasFiscais::GerarNFe()
{
    for (auto& n : m_notas)
        n->GerarXML();
}

void TNotasFiscais::Assinar()
{
    for (auto& n : m_notas)
        n->Assinar();
}

void TNotasFiscais::Validar()
{
    for (auto& n : m_notas)
        n->Validar();
}

bool TNotasFiscais::VerificarAssinatura(QString& erros)
{
    if (m_notas.empty()) {
        erros = QStringLiteral("Nenhuma ") + m_componente.GetNomeModeloDFe() + QStringLiteral(" carregada");
        return false;
    }
    bool ok = true;
    for (auto& n : m_notas) {
        if (!n->VerificarAssinatura()) {
            erros += n->ErroValidacao + QStringLiteral("\r\n");
            ok = false;
        }
    }
    return ok;
}

bool TNotasFiscais::LoadFromString(QString xml, bool gerarNFe)
{
    if (xml.startsWith(QChar(0xFEFF)))
        xml.remove(0, 1);
    xml = semDeclaracao(xml);
    const QString fimNFe = QStringLiteral("</NFe>");
    while (xml.contains(fimNFe)) {
        QString fim = fimNFe;
        if (xml.contains(QLatin1String("</nfeProc>")))
            fim = QStringLiteral("</nfeProc>");
        else if (xml.contains(QLatin1String("</procNFe>")))
            fim = QStringLiteral("</procNFe>");
        const qsizetype p = xml.indexOf(fim) + fim.size();
        const QString documento = xml.left(p);
        xml = xml.mid(p).trimmed();
        NotaFiscal& n = Add();
        n.LerXML(documento);
        if (gerarNFe)
            n.GerarXML();
    }
    return Count() > 0;
}

// A file's or stream's bytes: UTF-8 when declared or undeclared, else 8-bit text.
static QString textoDosBytesDaNota(const QByteArray& bytes)
{
    return DeclaraUTF8(QString::fromLatin1(bytes.left(60))) || !bytes.startsWith("<?xml") ? QString::fromUtf8(bytes)
                                                                                          : QString::fromLatin1(bytes);
}

bool TNotasFiscais::LoadFromStream(QIODevice& origem, bool gerarNFe)
{
    if (!origem.isSequential())
        origem.seek(0);
    return LoadFromString(textoDosBytesDaNota(origem.readAll()), gerarNFe);
}

bool TNotasFiscais::LoadFromFile(const QString& caminhoArquivo, bool gerarNFe)
{
    QFile f(caminhoArquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EVIRuNFeException(QStringLiteral("Não foi possível ler o arquivo: ") + caminhoArquivo);
    const QString texto = textoDosBytesDaNota(f.readAll());
    const int antes = Count();
    const bool ok = LoadFromString(texto, gerarNFe);
    if (ok)
        for (int i = antes; i < Count(); ++i)
            Items(i).NomeArq = caminhoArquivo;
    return ok;
}

bool TNotasFiscais::LoadFromIni(const QString& ini)
{
    Add().LerArqIni(ini);
    return Count() > 0;
}

QString TNotasFiscais::GerarIni()
{
    return m_notas.empty() ? QString() : m_notas.front()->GerarNFeIni();
}

bool TNotasFiscais::GravarXML(const QString& pathNomeArquivo)
{
    QString nome;
    QString pasta;
    if (!pathNomeArquivo.isEmpty()) {
        const QFileInfo fi(pathNomeArquivo);
        nome = fi.fileName();
        pasta = pathNomeArquivo.contains(u'/') ? fi.path() : QString();
    }
    bool ok = true;
    for (auto& n : m_notas) {
        if (!ok)
            break;
        ok = n->GravarXML(nome, pasta);
    }
    return ok;
}

bool TNotasFiscais::GravarTXT(const QString& pathNomeArquivo)
{
    QStringList linhas;
    for (auto& n : m_notas) {
        const QString txt = n->GerarTXT();
        if (!txt.isEmpty())
            linhas.append(txt);
    }
    if (linhas.isEmpty())
        return false;
    linhas.prepend(QStringLiteral("NOTA FISCAL|") + QString::number(Count()));
    QString destino = pathNomeArquivo;
    if (destino.isEmpty()) {
        QString pasta = m_componente.Configuracoes().Arquivos().PathSalvar();
        if (!pasta.endsWith(u'/') && !pasta.endsWith(u'\\'))
            pasta += u'/';
        destino = pasta + QStringLiteral("NFe.TXT");
    }
    // Only the folder of a path is created; the name is the caller's.
    const QFileInfo fi(destino);
    QDir().mkpath(fi.path());
    QFile f(destino);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EVIRuNFeException(QStringLiteral("Não foi possível gravar o arquivo: ") + destino);
    f.write(linhas.join(QStringLiteral("\r\n")).toUtf8());
    return true;
}

TVIRuDFeDANFeReport& TNotasFiscais::danfe()
{
    if (!m_componente.DANFE())
        throw EVIRuNFeException(QStringLiteral("Componente DANFE não associado."));
    return *m_componente.DANFE();
}

void TNotasFiscais::Imprimir() { danfe().ImprimirDANFE(); }
void TNotasFiscais::ImprimirCancelado() { danfe().ImprimirDANFECancelado(); }
void TNotasFiscais::ImprimirResumido() { danfe().ImprimirDANFEResumido(); }
void TNotasFiscais::ImprimirPDF() { danfe().ImprimirDANFEPDF(); }
void TNotasFiscais::ImprimirPDF(QIODevice& destino) { danfe().ImprimirDANFEPDF(destino); }
void TNotasFiscais::ImprimirResumidoPDF() { danfe().ImprimirDANFEResumidoPDF(); }
void TNotasFiscais::ImprimirResumidoPDF(QIODevice& destino) { danfe().ImprimirDANFEResumidoPDF(destino); }

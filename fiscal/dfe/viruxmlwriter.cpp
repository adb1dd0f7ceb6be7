#include "fiscal/dfe/viruxmlwriter.h"

#include "fiscal/dfe/conteudocampo.h"
#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/dfe/fscvalidador.h"
#include "fiscal/dfe/signature.h"

#include "core/texts.h"

namespace {

TfscTipoCampo tipoDoTexto(TVIRuTipoCampo tipo)
{
    using V = TVIRuTipoCampo;
    using F = TfscTipoCampo;
    switch (tipo) {
    case V::tcStr: return F::tcStr;
    case V::tcInt: return F::tcInt;
    case V::tcInt64: return F::tcInt64;
    case V::tcDat: return F::tcDat;
    case V::tcDatHor: return F::tcDatHor;
    case V::tcEsp: return F::tcEsp;
    case V::tcDe2: return F::tcDe2;
    case V::tcDe3: return F::tcDe3;
    case V::tcDe4: return F::tcDe4;
    case V::tcDe5: return F::tcDe5;
    case V::tcDe6: return F::tcDe6;
    case V::tcDe7: return F::tcDe7;
    case V::tcDe8: return F::tcDe8;
    case V::tcDe10: return F::tcDe10;
    case V::tcHor: return F::tcHor;
    case V::tcDatCFe: return F::tcDatCFe;
    case V::tcHorCFe: return F::tcHorCFe;
    case V::tcDatVcto: return F::tcDatVcto;
    case V::tcBoolStr: return F::tcBoolStr;
    case V::tcStrOrig: return F::tcStrOrig;
    case V::tcNumStr: return F::tcNumStr;
    case V::tcDatHorCFe:
    case V::tcDatUSA:
        break;
    }
    return F::tcDatBol;  // no written form: empty content
}

// The tree's filter: no escaping here, the library escapes on output.
QString filtraParaArvore(const QString& texto, const TVIRuXmlWriterOptions& opcoes)
{
    QString s = opcoes.RetirarAcentos ? RemoveAcentos(texto) : texto;
    if (opcoes.RetirarEspacos) {
        while (s.contains(QLatin1String("  ")))
            s.replace(QLatin1String("  "), QLatin1String(" "));
    }
    s.replace(QLatin1String("\r\n"), opcoes.QuebraLinha);
    s.replace(u'\r', opcoes.QuebraLinha);
    s.replace(u'\n', opcoes.QuebraLinha);
    return s.trimmed();
}

// name="value" split at the first "="; a quoted value may hold "=" and doubled quotes.
std::pair<QString, QString> divideAtributo(const QString& atributo)
{
    const int igual = atributo.indexOf(u'=');
    if (igual < 0)
        return {atributo.trimmed(), QString()};
    const QString nome = atributo.left(igual).trimmed();
    const QString resto = atributo.mid(igual + 1).trimmed();
    if (!resto.startsWith(u'"')) {
        const int outro = resto.indexOf(u'=');
        return {nome, (outro >= 0 ? resto.left(outro) : resto).trimmed()};
    }
    QString valor;
    for (qsizetype i = 1; i < resto.size(); ++i) {
        if (resto.at(i) == u'"') {
            if (i + 1 < resto.size() && resto.at(i + 1) == u'"') {
                valor += u'"';
                ++i;
                continue;
            }
            break;
        }
        valor += resto.at(i);
    }
    return {nome, valor.trimmed()};
}

} // namespace

TVIRuXmlWriter::TVIRuXmlWriter()
    : m_documento(std::make_unique<TVIRuXmlDocument>())
{
    m_documento->setSaveOptions(TSaveOptions::XML_SAVE_NO_DECL | TSaveOptions::XML_SAVE_NO_EMPTY);
}

TVIRuXmlWriter::~TVIRuXmlWriter() = default;

TVIRuXmlWriterOptions& TVIRuXmlWriter::Opcoes()
{
    if (!m_opcoes)
        m_opcoes = CriarOpcoes();  // the derived writer's own options class
    return *m_opcoes;
}

std::unique_ptr<TVIRuXmlNode> TVIRuXmlWriter::CriarElemento(const QString& nome, const QString& ns, const QString& prefixo)
{
    const QString completo = PrefixoPadrao.isEmpty() ? nome : PrefixoPadrao + u':' + nome;
    return m_documento->CreateElement(completo, ns, prefixo);
}

std::unique_ptr<TVIRuXmlNode> TVIRuXmlWriter::CriarNoCampo(TVIRuTipoCampo tipo, const QString& id, const QString& tag,
                                                           int min, int max, int ocorrencias, const QVariant& valor,
                                                           const QString& descricao, bool parseTextoXML,
                                                           const QString& atributo)
{
    if (ocorrencias < 0)
        return nullptr;
    TVIRuXmlWriterOptions& opcoes = Opcoes();
    OpcoesConteudo oc;
    oc.DecimalChar = opcoes.DecimalChar;
    oc.SuprimirDecimais = opcoes.SuprimirDecimais;
    const ConteudoCampo c = ConteudoDoCampo(tipoDoTexto(tipo), valor, min, max, ocorrencias, oc);
    if (!c.alertaImediato.isEmpty())
        AdicionarAlerta(id, tag, descricao, c.alertaImediato);
    const QString alerta = AlertaDoCampo(c, ocorrencias, valor, 2);
    if (!alerta.isEmpty())
        AdicionarAlerta(id, tag, descricao, alerta);

    if (opcoes.SomenteValidar || (ocorrencias == 0 && c.vazio))
        return nullptr;
    auto elemento = CriarElemento(tag.trimmed());
    if (!c.vazio)
        elemento->setContent(parseTextoXML ? filtraParaArvore(c.texto, opcoes) : c.texto);
    if (!atributo.trimmed().isEmpty()) {
        const auto [nome, conteudo] = divideAtributo(atributo);
        elemento->SetAttribute(nome, conteudo);
    }
    return elemento;
}

void TVIRuXmlWriter::AdicionarAlerta(const QString& id, const QString& tag, const QString& descricao, const QString& alerta)
{
    if (alerta.trimmed().isEmpty())
        return;
    // The tree keeps no path of open groups, so the path placeholder names the tag.
    ListaDeAlertas << MontaAlerta(Opcoes().FormatoAlerta, tag, tag, id, alerta, descricao);
}

std::unique_ptr<TVIRuXmlNode> TVIRuXmlWriter::CriarNoCNPJCPF(const QString& id1, const QString& id2,
                                                             const QString& cnpjCpf, bool obrigatorio, bool preencheZeros)
{
    QString digitos = SomenteNumeros(cnpjCpf.trimmed());
    qsizetype n = digitos.size();
    const QString kInvalido = QStringLiteral("Conteúdo inválido");
    std::unique_ptr<TVIRuXmlNode> no;
    if (n >= 1 && n <= 11) {
        if (preencheZeros && n != 11) {
            digitos = digitos.rightJustified(11, u'0');
            n = 11;
        }
        no = CriarNoCampo(TVIRuTipoCampo::tcStr, id2, QStringLiteral("CPF"), 0, 11, obrigatorio ? 1 : 0, digitos);
        if (!CPFValido(digitos))
            AdicionarAlerta(id2, QStringLiteral("CPF"), QStringLiteral("CPF"), kInvalido);
    } else {
        if (preencheZeros && n != 14 && (obrigatorio || n > 0)) {
            digitos = digitos.rightJustified(14, u'0').left(14);
            n = 14;
        }
        no = CriarNoCampo(TVIRuTipoCampo::tcStr, id1, QStringLiteral("CNPJ"), 0, 14, obrigatorio ? 1 : 0, digitos);
        if (n > 0 && !CNPJValido(digitos))
            AdicionarAlerta(id1, QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), kInvalido);
    }
    if (n != 0 && n != 11 && n != 14)
        AdicionarAlerta(id1 + u'-' + id2, QStringLiteral("CNPJ-CPF"), QStringLiteral("CNPJ/CPF"), kInvalido);
    return no;
}

std::unique_ptr<TVIRuXmlNode> TVIRuXmlWriter::CriarNoAssinatura(const TSignature& assinatura)
{
    const QString c14n = QLatin1String(XmlDSig::kC14N);
    auto signature = m_documento->CreateElement(QStringLiteral("Signature"), QLatin1String(XmlDSig::kNamespace));
    TVIRuXmlNode* signedInfo = signature->AddChild(QStringLiteral("SignedInfo"));
    signedInfo->AddChild(QStringLiteral("CanonicalizationMethod"))->SetAttribute(QStringLiteral("Algorithm"), c14n);
    signedInfo->AddChild(QStringLiteral("SignatureMethod"))->SetAttribute(QStringLiteral("Algorithm"), QLatin1String(XmlDSig::kRsaSha1));
    TVIRuXmlNode* reference = signedInfo->AddChild(QStringLiteral("Reference"));
    reference->SetAttribute(QStringLiteral("URI"), assinatura.URI);
    TVIRuXmlNode* transforms = reference->AddChild(QStringLiteral("Transforms"));
    transforms->AddChild(QStringLiteral("Transform"))->SetAttribute(QStringLiteral("Algorithm"), QLatin1String(XmlDSig::kEnveloped));
    transforms->AddChild(QStringLiteral("Transform"))->SetAttribute(QStringLiteral("Algorithm"), c14n);
    reference->AddChild(QStringLiteral("DigestMethod"))->SetAttribute(QStringLiteral("Algorithm"), QLatin1String(XmlDSig::kSha1));
    reference->AddChild(QStringLiteral("DigestValue"))->setContent(assinatura.DigestValue);
    signature->AddChild(QStringLiteral("SignatureValue"))->setContent(assinatura.SignatureValue);
    TVIRuXmlNode* x509Data = signature->AddChild(QStringLiteral("KeyInfo"))->AddChild(QStringLiteral("X509Data"));
    x509Data->AddChild(QStringLiteral("X509Certificate"))->setContent(assinatura.X509Certificate);
    return signature;
}

#include "fiscal/dfe/signature.h"

#include "fiscal/dfe/fscauxiliar.h"

void TSignature::Clear()
{
    URI.clear();
    DigestValue.clear();
    SignatureValue.clear();
    X509Certificate.clear();
}

void TSignature::Assign(const TSignature& outra)
{
    URI = outra.URI;
    DigestValue = outra.DigestValue;
    SignatureValue = outra.SignatureValue;
    X509Certificate = outra.X509Certificate;
}

bool TSignature::GerarXML()
{
    const QString c14n = QLatin1String(XmlDSig::kC14N);
    const QString referencia = QStringLiteral("Reference URI=\"%1\"").arg(URI);
    const QString metodo = QStringLiteral("SignatureMethod Algorithm=\"%1\"").arg(QLatin1String(XmlDSig::kRsaSha1));
    const QString transformC14N = QStringLiteral("Transform Algorithm=\"%1\"").arg(c14n);

    Gerador.ArquivoFormatoXML.clear();
    Gerador.Opcoes().TagVaziaNoFormatoResumido = false;
    // The self-closing groups above would otherwise push the indentation of what follows.
    Gerador.FIgnorarTagIdentacao = u'|' + referencia + u'|' + metodo + u'|' + transformC14N
        + QStringLiteral("|/Transforms|/Reference|");

    Gerador.wGrupo(QStringLiteral("Signature xmlns=\"%1\"").arg(QLatin1String(XmlDSig::kNamespace)), QStringLiteral("XS01"));
    Gerador.wGrupo(QStringLiteral("SignedInfo"), QStringLiteral("XS02"));
    Gerador.wGrupo(QStringLiteral("CanonicalizationMethod Algorithm=\"%1\"/").arg(c14n), QStringLiteral("XS03"));
    Gerador.wGrupo(metodo + u'/', QStringLiteral("XS05"));
    Gerador.wGrupo(referencia, QStringLiteral("XS07"));
    Gerador.wGrupo(QStringLiteral("Transforms"), QStringLiteral("XS10"));
    Gerador.wGrupo(QStringLiteral("Transform Algorithm=\"%1\"/").arg(QLatin1String(XmlDSig::kEnveloped)), QStringLiteral("SX12"));
    Gerador.wGrupo(transformC14N + u'/', QStringLiteral("SX12"));
    Gerador.wGrupo(QStringLiteral("/Transforms"));
    Gerador.wGrupo(QStringLiteral("DigestMethod Algorithm=\"%1\"/").arg(QLatin1String(XmlDSig::kSha1)), QStringLiteral("XS15"));
    Gerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("XS17"), QStringLiteral("DigestValue"), 0, 999, 1,
                   DigestValue, QStringLiteral("Digest Value"), false);
    Gerador.wGrupo(QStringLiteral("/Reference"));
    Gerador.wGrupo(QStringLiteral("/SignedInfo"));
    Gerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("XS18"), QStringLiteral("SignatureValue"), 0, 999, 1,
                   SignatureValue, QStringLiteral("Signature Value"), false);
    Gerador.wGrupo(QStringLiteral("KeyInfo"), QStringLiteral("XS19"));
    Gerador.wGrupo(QStringLiteral("X509Data"), QStringLiteral("XS20"));
    Gerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("XS21"), QStringLiteral("X509Certificate"), 0, 999, 1,
                   X509Certificate, QStringLiteral("X509 Certificate"), false);
    Gerador.wGrupo(QStringLiteral("/X509Data"));
    Gerador.wGrupo(QStringLiteral("/KeyInfo"));
    Gerador.wGrupo(QStringLiteral("/Signature"));
    return Gerador.ListaDeAlertas.isEmpty();
}

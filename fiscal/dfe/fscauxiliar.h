// Small routines that signing, validating and sending share: signature detection and
// template, the identifier of the element to sign, a group cut with its namespace, the CSRT
// hash, the text filter of every XML text element, time-zone settings and offsets.
#pragma once

#include "fiscal/dfe/dfessltypes.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

// The XML-DSig identifiers the fiscal documents use.
namespace XmlDSig {
inline constexpr char kNamespace[] = "http://www.w3.org/2000/09/xmldsig#";
inline constexpr char kC14N[] = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
inline constexpr char kEnveloped[] = "http://www.w3.org/2000/09/xmldsig#enveloped-signature";
inline constexpr char kRsaSha1[] = "http://www.w3.org/2000/09/xmldsig#rsa-sha1";
inline constexpr char kSha1[] = "http://www.w3.org/2000/09/xmldsig#sha1";
inline constexpr char kRsaSha256[] = "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256";
inline constexpr char kSha256[] = "http://www.w3.org/2001/04/xmlenc#sha256";
inline constexpr char kRsaSha512[] = "http://www.w3.org/2001/04/xmldsig-more#rsa-sha512";
inline constexpr char kSha512[] = "http://www.w3.org/2001/04/xmlenc#sha512";
} // namespace XmlDSig

// The text after the first `inicio` up to the next `fim`; empty when either is absent.
QString TextoEntre(const QString& texto, const QString& inicio, const QString& fim);

// True when the first 50 characters, lower-cased, hold "encoding" and later "utf-8".
bool DeclaraUTF8(const QString& xml);

// True when the lower-case text holds "<signature" anywhere.
bool XmlTemAssinatura(const QString& xml);

// The empty enveloped-signature template, one line. `idSignature` and `idSignatureValue` are
// extra attribute texts with their own leading blank.
QString ModeloAssinaturaXML(const QString& uri, bool adicionarX509, const QString& idSignature = {},
                            const QString& idSignatureValue = {}, TSSLDgst digest = TSSLDgst::dgstSHA1);

// The value of the identifier attribute (`atributoId`, "Id" when empty) of the first element
// named `elemento`; empty when absent. Throws VIZAdARuZudoveziv for an unclosed value.
QString URIDoElemento(const QString& xml, const QString& elemento, const QString& atributoId = {});

// The group `nome` of the document, with its own namespace or else `ns`, preceded by the
// document's XML declaration; empty when the group is absent.
QString GrupoXMLComNamespace(const QString& xml, const QString& nome, const QString& ns);

// Base64 of the SHA-1 of the CSRT token followed by the access key (28 characters).
QString HashCSRTDaChave(const QString& csrt, const QString& chave);

// The filter of every text element: accents, the 8-bit code page, XML escaping, double
// blanks, line breaks, trimming.
QString TextoFiltradoXML(bool retirarEspacos, const QString& texto, bool retirarAcentos = true,
                         bool substituirQuebrasLinha = true, const QString& quebraDeLinha = QStringLiteral(";"));

// 1-based position of `procurar` in `texto` at or after `inicio`; 0 when absent.
int PosicaoAPartirDe(const QString& procurar, const QString& texto, int inicio = 1);

QString FusoHorarioLocal();  // the machine's current offset, "-03:00"
QVariant VariantSeCondicao(bool condicao, const QVariant& seVerdadeiro, const QVariant& seFalso);
QString InteiroComZeros(qint64 valor, int tamanho);  // the last `tamanho` characters

bool SomenteDigitos(const QString& texto);  // not empty, digits 0-9 only
bool CNPJValidoAux(const QString& cnpj);
bool CPFValidoAux(const QString& cpf);

enum class TTimeZoneModoDeteccao { tzSistema, tzFSC, tzManual };

// How the web services' time zone is found: the machine's, the state's or a typed offset.
class TTimeZoneConf {
public:
    TTimeZoneModoDeteccao ModoDeteccao() const { return m_modo; }
    void setModoDeteccao(TTimeZoneModoDeteccao modo);
    QString TimeZoneStr() const { return m_timeZoneStr; }
    // Checked in manual mode; throws EVIRuException with the reason for a malformed offset.
    void setTimeZoneStr(const QString& valor);
    void Assign(const TTimeZoneConf& outra);

private:
    TTimeZoneModoDeteccao m_modo = TTimeZoneModoDeteccao::tzSistema;
    QString m_timeZoneStr;
};

// The program-wide time-zone setting of the XML routines.
TTimeZoneConf& ConfiguracaoFusoHorario();

// The UTC offset of a state on a date, "-03:00" (summer time of the years that had it).
QString FusoHorarioUF(const QString& uf, QDate data);
// Seconds of an offset text such as "-03:00"; "Z" counts as zero.
int SegundosDoFuso(const QString& fuso);

// Now, in the zone the configuration names (`uf` for the state mode).
QDateTime DataHoraFusoConfigurado(const TTimeZoneConf& conf, const QString& uf);

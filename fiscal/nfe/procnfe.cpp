#include "fiscal/nfe/procnfe.h"

#include "fiscal/dfe/fscauxiliar.h"

#include <QFile>

namespace {

// The text after the first `inicio` up to the first `fim` after it; empty when either is absent.
QString entre(const QString& texto, const QString& inicio, const QString& fim)
{
    const int a = texto.indexOf(inicio);
    if (a < 0)
        return {};
    const int b = texto.indexOf(fim, a + inicio.size());
    if (b < 0)
        return {};
    return texto.mid(a + inicio.size(), b - a - inicio.size());
}

// `<tag>`, what the text holds between the tags (nothing when absent), `</tag>`.
QString copiaElemento(const QString& tag, const QString& texto)
{
    const QString abre = u'<' + tag + u'>';
    const QString fecha = QStringLiteral("</") + tag + u'>';
    return abre + entre(texto, abre, fecha) + fecha;
}

QString lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace

QString DataHoraNFe(const QDateTime& dataHora, const QString& uf, bool comFuso)
{
    const QDateTime dh = dataHora.isValid() ? dataHora : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    QString texto = dh.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss"));
    if (!comFuso)
        return texto;
    const TTimeZoneConf& conf = ConfiguracaoFusoHorario();
    switch (conf.ModoDeteccao()) {
    case TTimeZoneModoDeteccao::tzManual:
        return texto + conf.TimeZoneStr();
    case TTimeZoneModoDeteccao::tzFSC:
        return texto + FusoHorarioUF(uf.isEmpty() ? QStringLiteral("DF") : uf, dh.date());
    case TTimeZoneModoDeteccao::tzSistema:
        break;
    }
    return texto + FusoHorarioLocal();
}

void TProcNFe::Assign(const TProcNFe& o)
{
    PathNFe = o.PathNFe;
    PathRetConsReciNFe = o.PathRetConsReciNFe;
    PathRetConsSitNFe = o.PathRetConsSitNFe;
    tpAmb = o.tpAmb;
    verAplic = o.verAplic;
    chNFe = o.chNFe;
    dhRecbto = o.dhRecbto;
    nProt = o.nProt;
    digVal = o.digVal;
    cStat = o.cStat;
    xMotivo = o.xMotivo;
    Versao = o.Versao;
    cMsg = o.cMsg;
    xMsg = o.xMsg;
    XML_NFe = o.XML_NFe;
    XML_prot = o.XML_prot;
}

bool TProcNFe::GerarXML()
{
    const QString kNaoEncontrado = QStringLiteral("Arquivo não encontrado");
    const QString kSemValor = QStringLiteral("Nenhum valor informado");
    Gerador.ListaDeAlertas.clear();

    if (XML_NFe.isEmpty() && XML_prot.isEmpty()) {
        QString n;
        QString p;
        bool doProprio = false;
        if (QFile::exists(PathNFe))
            n = lerArquivo(PathNFe);
        else
            Gerador.wAlerta(QStringLiteral("XR04"), QStringLiteral("NFE"), QStringLiteral("NFE"), kNaoEncontrado);

        chNFe = entre(n, QStringLiteral("Id=\"NFe"), QStringLiteral("\""));
        if (chNFe.trimmed().isEmpty())
            Gerador.wAlerta(QStringLiteral("XR01"), QStringLiteral("ID/NFE"), QStringLiteral("Numero da chave da NFe"), kSemValor);

        const bool comRecibo = !PathRetConsReciNFe.isEmpty();
        const bool comSituacao = !PathRetConsSitNFe.isEmpty();
        if (!comRecibo && !comSituacao) {
            if (chNFe.isEmpty() && nProt.isEmpty())
                Gerador.wAlerta(QStringLiteral("XR06"), QStringLiteral("RECIBO/SITUAÇÃO"), QStringLiteral("RECIBO/SITUAÇÃO"), kNaoEncontrado);
            else
                doProprio = true;
        }
        if (comRecibo && !comSituacao) {
            if (!QFile::exists(PathRetConsReciNFe)) {
                Gerador.wAlerta(QStringLiteral("XR06"), QStringLiteral("PROTOCOLO"), QStringLiteral("PROTOCOLO"), kNaoEncontrado);
            } else {
                const QString r = lerArquivo(PathRetConsReciNFe);
                int pos = 0;
                for (;;) {
                    const int a = r.indexOf(QLatin1String("<protNFe"), pos);
                    if (a < 0)
                        break;
                    const int b = r.indexOf(QLatin1String("</protNFe>"), a);
                    if (b < 0)
                        break;
                    const QString prot = r.mid(a, b + 10 - a);
                    pos = b + 10;
                    if (entre(prot, QStringLiteral("<chNFe>"), QStringLiteral("</chNFe>")) == chNFe)
                        nProt = entre(prot, QStringLiteral("<nProt>"), QStringLiteral("</nProt>"));
                    if (!nProt.trimmed().isEmpty()) {
                        p = prot;
                        Gerador.ListaDeAlertas.clear();
                        break;
                    }
                    Gerador.wAlerta(QStringLiteral("XR01"), QStringLiteral("PROTOCOLO/NFe"), QStringLiteral("Numero do protocolo"), kSemValor);
                }
            }
        }
        if (comSituacao && !comRecibo) {
            if (!QFile::exists(PathRetConsSitNFe)) {
                Gerador.wAlerta(QStringLiteral("XR06"), QStringLiteral("SITUAÇÃO"), QStringLiteral("SITUAÇÃO"), kNaoEncontrado);
            } else {
                const QString s = lerArquivo(PathRetConsSitNFe);
                const QString c = entre(s, QStringLiteral("<cStat>"), QStringLiteral("</cStat>")).trimmed();
                const bool cancelada = c == QLatin1String("101") || c == QLatin1String("151") || c == QLatin1String("155");
                const QString bloco = cancelada ? entre(s, QStringLiteral("<infCanc"), QStringLiteral("</infCanc>"))
                                                : entre(s, QStringLiteral("<infProt"), QStringLiteral("</infProt>"));
                const QString n2 = entre(bloco, QStringLiteral("<nProt>"), QStringLiteral("</nProt>"));
                p = QStringLiteral("<protNFe versao=\"") + Versao + QStringLiteral("\"><infProt Id=\"ID") + n2 + QStringLiteral("\">")
                    + copiaElemento(QStringLiteral("tpAmb"), s) + copiaElemento(QStringLiteral("verAplic"), s)
                    + copiaElemento(QStringLiteral("chNFe"), s) + copiaElemento(QStringLiteral("dhRecbto"), bloco)
                    + copiaElemento(QStringLiteral("nProt"), bloco) + copiaElemento(QStringLiteral("digVal"), s)
                    + copiaElemento(QStringLiteral("cStat"), s) + copiaElemento(QStringLiteral("xMotivo"), s)
                    + copiaElemento(QStringLiteral("cMsg"), s) + copiaElemento(QStringLiteral("xMsg"), s)
                    + QStringLiteral("</infProt></protNFe>");
            }
        }
        if (doProprio) {
            QString uf = verAplic.left(2);
            if (uf == QLatin1String("SV") || uf.size() < 2) {
                bool ok = false;
                const int codigo = chNFe.left(2).toInt(&ok);
                uf = SiglaUFPorCodigo(ok ? codigo : 0);
            }
            const QString id = nProt.contains(QLatin1String("ID")) ? nProt : QStringLiteral("ID") + nProt;
            const auto el = [](const char* tag, const QString& valor) {
                return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), valor);
            };
            p = QStringLiteral("<protNFe versao=\"") + Versao + QStringLiteral("\"><infProt Id=\"") + id + QStringLiteral("\">")
                + el("tpAmb", TpAmbParaTexto(tpAmb)) + el("verAplic", verAplic) + el("chNFe", chNFe)
                + el("dhRecbto", DataHoraNFe(dhRecbto, uf, Versao >= QLatin1String("3.10"))) + el("nProt", nProt)
                + el("digVal", digVal) + el("cStat", QString::number(cStat)) + el("xMotivo", xMotivo);
            // An empty xMsg breaks the schema; the message pair goes out only when there is one.
            if (cMsg > 0 || !xMsg.isEmpty())
                p += el("cMsg", QString::number(cMsg)) + el("xMsg", xMsg);
            p += QStringLiteral("</infProt></protNFe>");
        }
        XML_NFe = n;
        XML_prot = p;
    }

    if (Gerador.ListaDeAlertas.isEmpty() && !XML_NFe.isEmpty() && !XML_prot.isEmpty()) {
        Gerador.ArquivoFormatoXML.clear();
        Gerador.wTexto(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        Gerador.wGrupo(QStringLiteral("nfeProc versao=\"") + Versao + QStringLiteral("\" xmlns=\"")
                       + QString::fromUtf16(kNamespaceNFe) + u'"');
        Gerador.wTexto(QStringLiteral("<NFe xmlns") + entre(XML_NFe, QStringLiteral("<NFe xmlns"), QStringLiteral("</NFe>"))
                       + QStringLiteral("</NFe>"));
        Gerador.wTexto(XML_prot);
        Gerador.wGrupo(QStringLiteral("/nfeProc"));
    }
    return Gerador.ListaDeAlertas.isEmpty();
}

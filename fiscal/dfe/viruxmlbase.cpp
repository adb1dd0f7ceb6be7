#include "fiscal/dfe/viruxmlbase.h"

#include "fiscal/dfe/conteudocampo.h"
#include "fiscal/dfe/signature.h"
#include "fiscal/dfe/viruxmldocument.h"

namespace {

int casasDoTipo(TVIRuTipoCampo tipo)
{
    switch (tipo) {
    case TVIRuTipoCampo::tcDe2: return 2;
    case TVIRuTipoCampo::tcDe3: return 3;
    case TVIRuTipoCampo::tcDe4: return 4;
    case TVIRuTipoCampo::tcDe5: return 5;
    case TVIRuTipoCampo::tcDe6: return 6;
    case TVIRuTipoCampo::tcDe7: return 7;
    case TVIRuTipoCampo::tcDe8: return 8;
    case TVIRuTipoCampo::tcDe10: return 10;
    default: return -1;
    }
}

int numero(const QString& s)
{
    bool ok = false;
    const int n = s.toInt(&ok);
    if (!ok)
        throw EVIRuException(QStringLiteral("'%1' não é um valor inteiro válido").arg(s));
    return n;
}

QTime horaDoTexto(const QString& s, int h, int m, int seg)
{
    const int segundos = [&] {
        bool ok = false;
        const int v = s.mid(seg, 2).toInt(&ok);
        return ok ? v : 0;
    }();
    const QTime t(numero(s.mid(h, 2)), numero(s.mid(m, 2)), segundos);
    if (!t.isValid())
        throw EVIRuException(QStringLiteral("'%1' não é uma hora válida").arg(s));
    return t;
}

const TVIRuXmlNode* filho(const TVIRuXmlNode* node, const char* nome)
{
    return node ? node->Childrens().FindAnyNs(QLatin1String(nome)) : nullptr;
}

} // namespace

QDateTime NormalizaDataHora(const QString& texto, TOrdemData ordem)
{
    QString s = texto.trimmed().toUpper();
    s.remove(u'Z');
    if (s.size() == 14 && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); }))
        s = s.left(8) + u' ' + s.mid(8, 2) + u':' + s.mid(10, 2) + u':' + s.mid(12, 2);
    int corte = s.indexOf(u'T');
    const int branco = s.indexOf(u' ');
    if (corte < 0 || (branco >= 0 && branco < corte))
        corte = branco;
    QString parteData = corte >= 0 ? s.left(corte) : s;
    QString parteHora = corte >= 0 ? s.mid(corte + 1).trimmed() : QString();
    parteData.replace(u'-', u'/');
    const int fimHora = [&] {
        int fim = int(parteHora.size());
        for (QChar c : {QChar(u'+'), QChar(u'-'), QChar(u' '), QChar(u'.')}) {
            const int p = parteHora.indexOf(c);
            if (p >= 0 && p < fim)
                fim = p;
        }
        return fim;
    }();
    parteHora.truncate(fimHora);

    int ano = 0;
    int mes = 0;
    int dia = 0;
    if (!parteData.contains(u'/') && parteData.size() == 8) {
        ano = numero(parteData.left(4));
        mes = numero(parteData.mid(4, 2));
        dia = numero(parteData.mid(6, 2));
    } else if (!parteData.contains(u'/') && parteData.size() == 6) {
        ano = numero(parteData.left(4));
        mes = numero(parteData.mid(4, 2));
        dia = 1;
    } else {
        const QStringList p = parteData.split(u'/');
        if (p.size() != 3)
            throw EVIRuException(QStringLiteral("'%1' não é uma data válida").arg(texto));
        if (ordem == TOrdemData::AnoMesDia) {
            ano = numero(p[0]); mes = numero(p[1]); dia = numero(p[2]);
        } else if (ordem == TOrdemData::DiaMesAno) {
            dia = numero(p[0]); mes = numero(p[1]); ano = numero(p[2]);
        } else {
            mes = numero(p[0]); dia = numero(p[1]); ano = numero(p[2]);
        }
        if (p[ordem == TOrdemData::AnoMesDia ? 0 : 2].size() <= 2)
            ano += 2000;
    }
    if (ano == 0)
        return {};
    const QDate d(ano, mes, dia);
    if (!d.isValid())
        throw EVIRuException(QStringLiteral("'%1' não é uma data válida").arg(texto));
    QTime t(0, 0);
    if (!parteHora.isEmpty()) {
        const QStringList h = parteHora.split(u':');
        t = QTime(numero(h.value(0)), h.size() > 1 ? numero(h[1]) : 0, h.size() > 2 ? numero(h[2]) : 0);
        if (!t.isValid())
            throw EVIRuException(QStringLiteral("'%1' não é uma hora válida").arg(texto));
    }
    return QDateTime(d, t);
}

QVariant ConteudoDoNo(const TVIRuXmlNode* node, TVIRuTipoCampo tipo)
{
    using T = TVIRuTipoCampo;
    const QString texto = node ? node->Content().trimmed() : QString();
    const bool implicitas = node && node->FloatIsIntString();
    switch (tipo) {
    case T::tcStr:
    case T::tcEsp:
    case T::tcStrOrig:
    case T::tcNumStr:
        return texto;
    case T::tcInt:
    case T::tcInt64: {
        QString digitos;
        for (QChar c : texto) {
            if (c.isDigit() && c.unicode() < 128)
                digitos += c;
        }
        bool ok = false;
        if (tipo == T::tcInt) {
            const int n = digitos.toInt(&ok);
            return ok ? n : 0;
        }
        const qint64 n = digitos.toLongLong(&ok);
        return ok ? n : qint64(0);
    }
    case T::tcDe2: case T::tcDe3: case T::tcDe4: case T::tcDe5:
    case T::tcDe6: case T::tcDe7: case T::tcDe8: case T::tcDe10: {
        if (texto.isEmpty())
            return 0.0;
        if (implicitas) {
            const int casas = casasDoTipo(tipo);
            const QString d = texto.rightJustified(casas, u'0');
            bool ok = false;
            const double v = (d.left(d.size() - casas) + u'.' + d.right(casas)).toDouble(&ok);
            return ok ? v : 0.0;
        }
        return DecimalSeparadorLivre(texto);
    }
    case T::tcHor:
        if (texto.isEmpty())
            return QTime(0, 0);
        return horaDoTexto(texto, 0, 3, 6);
    case T::tcHorCFe:
        if (texto.isEmpty())
            return QTime(0, 0);
        return horaDoTexto(texto, 0, 2, 4);
    case T::tcDat:
    case T::tcDatCFe:
        return texto.isEmpty() ? QDate() : NormalizaDataHora(texto, TOrdemData::AnoMesDia).date();
    case T::tcDatHor:
    case T::tcDatHorCFe:
        return texto.isEmpty() ? QDateTime() : NormalizaDataHora(texto, TOrdemData::AnoMesDia);
    case T::tcDatVcto:
        return texto.isEmpty() ? QDate() : NormalizaDataHora(texto, TOrdemData::DiaMesAno).date();
    case T::tcDatUSA:
        return texto.isEmpty() ? QDate() : NormalizaDataHora(texto, TOrdemData::MesDiaAno).date();
    case T::tcBoolStr:
        return !texto.isEmpty() && texto.toLower() == QLatin1String("true");
    }
    throw EVIRuException(QStringLiteral("Node <%1> com conteúdo inválido. %2").arg(node ? node->Name() : QString(), texto));
}

QString ConteudoDoAtributo(const TVIRuXmlAttribute* atributo)
{
    return atributo ? atributo->Content().trimmed() : QString();
}

QString CNPJCPFDoNo(const TVIRuXmlNode* node)
{
    if (!node)
        return {};
    const QString cnpj = ConteudoDoNo(node->Childrens().Find(QStringLiteral("CNPJ")), TVIRuTipoCampo::tcStr).toString();
    if (!cnpj.trimmed().isEmpty())
        return cnpj;
    return ConteudoDoNo(node->Childrens().Find(QStringLiteral("CPF")), TVIRuTipoCampo::tcStr).toString();
}

QString TipoAmbienteParaTexto(TVIRuTipoAmbiente tpAmb)
{
    return tpAmb == TVIRuTipoAmbiente::taProducao ? QStringLiteral("1") : QStringLiteral("2");
}

TVIRuTipoAmbiente TextoParaTipoAmbiente(bool& ok, const QString& texto)
{
    ok = true;
    if (texto.compare(QLatin1String("1"), Qt::CaseInsensitive) == 0)
        return TVIRuTipoAmbiente::taProducao;
    if (texto.compare(QLatin1String("2"), Qt::CaseInsensitive) == 0)
        return TVIRuTipoAmbiente::taHomologacao;
    ok = false;
    return TVIRuTipoAmbiente::taProducao;
}

void AssinaturaDoNo(const TVIRuXmlNode* node, TSignature& assinatura)
{
    if (!node)
        return;
    const TVIRuXmlNode* reference = filho(filho(node, "SignedInfo"), "Reference");
    const TVIRuXmlNode* x509Data = filho(filho(node, "KeyInfo"), "X509Data");
    const TVIRuXmlAttribute* uri = reference ? reference->Attributes().GetItem(QStringLiteral("URI")) : nullptr;
    assinatura.URI = ConteudoDoAtributo(uri);
    assinatura.DigestValue = ConteudoDoNo(filho(reference, "DigestValue"), TVIRuTipoCampo::tcStr).toString();
    assinatura.SignatureValue = ConteudoDoNo(filho(node, "SignatureValue"), TVIRuTipoCampo::tcStr).toString();
    assinatura.X509Certificate = ConteudoDoNo(filho(x509Data, "X509Certificate"), TVIRuTipoCampo::tcStr).toString();
}

// The texts the authority prescribes outside the XML: the NFC-e QR code, the query address
// printed under it and the key of a DANFE printed in contingency.
#include "fiscal/nfe/virunfe.h"

#include "core/texts.h"
#include "fiscal/dfe/dfessl.h"
#include "fiscal/dfe/fscconversao.h"
#include "fiscal/nfe/nfeclasses.h"
#include "fiscal/nfe/procnfe.h"

#include <QCryptographicHash>

namespace {

QString hexDoTexto(const QString& texto, bool minusculas)
{
    const QByteArray hex = texto.toLatin1().toHex();
    return QString::fromLatin1(minusculas ? hex : hex.toUpper());
}

// States 35, 41 and 50 read the version-1 hex fields in lower case.
bool hexMinusculo(int cUF)
{
    return cUF == 35 || cUF == 41 || cUF == 50;
}

QString ambiente(TfscTipoAmbiente tpAmb)
{
    return tpAmb == TfscTipoAmbiente::taProducao ? QStringLiteral("1") : QStringLiteral("2");
}

int idToken(const QString& idCSC)
{
    bool ok = false;
    const int n = idCSC.trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString digestQR(const QString& parametros, const QString& token, const QString& csc)
{
    return QString::fromLatin1(
        QCryptographicHash::hash((parametros + token + csc).toLatin1(), QCryptographicHash::Sha1).toHex().toUpper());
}

// A CSC built from the key would be a digest anyone can forge and the authority refuses.
QString cscExigido(TVIRuNFe& nfe)
{
    const QString csc = nfe.Configuracoes().Geral().CSC();
    if (csc.isEmpty())
        throw EVIRuNFeException(QStringLiteral("CSC não configurado: impossível gerar o QR Code da NFC-e."));
    return csc;
}

QString comSeparador(const QString& endereco, const QString& marca, const QString& outra)
{
    return endereco + (endereco.contains(marca) ? outra : marca);
}

QString diaDoMes(const QDateTime& dh)
{
    return dh.toString(QStringLiteral("dd"));
}

// The pipe form of versions 2 and 3 from loose values; off-line keys carry day, total and digest.
QString formaBarra(const QString& endereco, const QString& chave, QChar versao, TfscTipoAmbiente tpAmb,
                   const QDateTime& dEmi, Currency vNF, const QString& digVal, const QString& token,
                   const QString& csc)
{
    QString p = chave + QLatin1Char('|') + versao + QLatin1Char('|') + ambiente(tpAmb) + QLatin1Char('|');
    if (chave.mid(34, 1) == QLatin1String("9"))
        p += diaDoMes(dEmi) + QLatin1Char('|') + vNF.toString(2) + QLatin1Char('|') + digVal + QLatin1Char('|');
    return comSeparador(endereco, QStringLiteral("?p="), {}) + p + token + QLatin1Char('|') + digestQR(p, token, csc);
}

QString formaV1(const QString& endereco, const QString& chave, TfscTipoAmbiente tpAmb, const QString& dest,
                const QString& dhEmi, Currency vNF, Currency vICMS, const QString& digVal, const QString& token,
                const QString& csc)
{
    QString p = QStringLiteral("chNFe=") + chave + QStringLiteral("&nVersao=100&tpAmb=") + ambiente(tpAmb);
    if (!dest.isEmpty())
        p += QStringLiteral("&cDest=") + dest;
    p += QStringLiteral("&dhEmi=") + dhEmi + QStringLiteral("&vNF=") + vNF.toString(2) + QStringLiteral("&vICMS=")
         + vICMS.toString(2) + QStringLiteral("&digVal=") + digVal + QStringLiteral("&cIdToken=");
    return comSeparador(endereco, QStringLiteral("?"), QStringLiteral("&")) + p + token
           + QStringLiteral("&cHashQRCode=") + digestQR(p, token, csc);
}

TfscVersaoDF versaoDoLayout(double versao)
{
    bool ok = false;
    const TfscVersaoDF v = NumeroParaVersaoDF(ok, versao);
    return ok ? v : TfscVersaoDF::ve400;
}

int modulo11(const QString& digitos)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += digitos.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto <= 1 ? 0 : 11 - resto;
}

// Cents of a four-place value, a half cent going to the even neighbour.
qint64 centavosParaPar(Currency valor)
{
    const qint64 raw = valor.raw();
    qint64 q = raw / 100;
    const qint64 r = raw % 100;
    if (r > 50 || (r == 50 && q % 2 != 0))
        ++q;
    else if (r < -50 || (r == -50 && q % 2 != 0))
        --q;
    return q;
}

} // namespace

TfscVersaoQrCode TVIRuNFe::AjustarVersaoQRCode(TfscVersaoQrCode versaoQRCode, TfscVersaoDF versaoXML)
{
    if (versaoXML <= TfscVersaoDF::ve310)
        return TfscVersaoQrCode::veqr000;
    if (versaoQRCode == TfscVersaoQrCode::veqr000 || versaoQRCode == TfscVersaoQrCode::veqr100)
        return TfscVersaoQrCode::veqr100;
    return versaoQRCode;
}

QString TVIRuNFe::GetURLQRCode(const TNFe& nfe)
{
    const TfscVersaoQrCode versao =
        AjustarVersaoQRCode(Configuracoes().Geral().VersaoQRCode, versaoDoLayout(nfe.infNFe.Versao));
    const QString uf = SiglaUFPorCodigo(nfe.Ide.cUF);
    const QString chave = SomenteNumeros(nfe.infNFe.ID);
    const QString idEstrangeiro = nfe.Dest.idEstrangeiro.trimmed();
    const QString docDest = SomenteNumeros(nfe.Dest.CNPJCPF);
    const bool minusculas = hexMinusculo(nfe.Ide.cUF);
    const QString digVal = hexDoTexto(nfe.signature.DigestValue, minusculas);
    const TICMSTot& tot = nfe.Total.ICMSTot;
    const int token = idToken(Configuracoes().Geral().IdCSC());

    switch (versao) {
    case TfscVersaoQrCode::veqr200: {
        const QString endereco =
            LerURLDeParams(QStringLiteral("NFCe"), uf, nfe.Ide.tpAmb, QStringLiteral("URL-QRCode"), 2);
        return formaBarra(endereco, chave, QLatin1Char('2'), nfe.Ide.tpAmb, nfe.Ide.dEmi, tot.vNF, digVal,
                          QString::number(token), cscExigido(*this));
    }
    case TfscVersaoQrCode::veqr300: {
        QString p = chave + QStringLiteral("|3|") + ambiente(nfe.Ide.tpAmb);
        if (chave.mid(34, 1) == QLatin1String("9")) {
            QString tipo;
            if (!idEstrangeiro.isEmpty())
                tipo = QStringLiteral("3");
            if (docDest.size() == 11)
                tipo = QStringLiteral("2");
            else if (docDest.size() == 14)
                tipo = QStringLiteral("1");
            const QString dest = idEstrangeiro.isEmpty() ? docDest : idEstrangeiro;
            p += QLatin1Char('|') + diaDoMes(nfe.Ide.dEmi) + QLatin1Char('|') + tot.vNF.toString(2)
                 + QLatin1Char('|') + tipo + QLatin1Char('|') + dest;
            p += QLatin1Char('|')
                 + QString::fromLatin1(SSL().CalcHash(p.toLatin1(), TSSLDgst::dgstSHA1, TSSLHashOutput::outBase64, true));
        }
        const QString endereco =
            LerURLDeParams(QStringLiteral("NFCe"), uf, nfe.Ide.tpAmb, QStringLiteral("URL-QRCode"), 3);
        return comSeparador(endereco, QStringLiteral("?p="), {}) + p;
    }
    default: {
        const QString endereco =
            LerURLDeParams(QStringLiteral("NFCe"), uf, nfe.Ide.tpAmb, QStringLiteral("URL-QRCode"), 1);
        const QString dest = idEstrangeiro.isEmpty() ? docDest : idEstrangeiro;
        return formaV1(endereco, chave, nfe.Ide.tpAmb, dest, hexDoTexto(DataHoraNFe(nfe.Ide.dEmi, uf), minusculas),
                       tot.vNF, tot.vICMS, digVal, QStringLiteral("%1").arg(token, 6, 10, QLatin1Char('0')),
                       cscExigido(*this));
    }
    }
}

QString TVIRuNFe::GetURLQRCode(int cUF, TfscTipoAmbiente tipoAmbiente, const QString& chaveNFe,
                               const QString& destinatario, const QDateTime& dataHoraEmissao, Currency valorTotalNF,
                               Currency valorTotalICMS, const QString& digestValue, double versao)
{
    const TfscVersaoQrCode v = AjustarVersaoQRCode(Configuracoes().Geral().VersaoQRCode, versaoDoLayout(versao));
    const QString uf = SiglaUFPorCodigo(cUF);
    const QString chave = SomenteNumeros(chaveNFe);
    const QString digVal = hexDoTexto(digestValue, false);
    const int token = idToken(Configuracoes().Geral().IdCSC());
    const QString endereco = LerURLDeParams(QStringLiteral("NFCe"), uf, tipoAmbiente, QStringLiteral("URL-QRCode"),
                                            VersaoQrCodeParaNumero(v));
    if (v == TfscVersaoQrCode::veqr200 || v == TfscVersaoQrCode::veqr300)
        return formaBarra(endereco, chave, v == TfscVersaoQrCode::veqr200 ? QLatin1Char('2') : QLatin1Char('3'),
                          tipoAmbiente, dataHoraEmissao, valorTotalNF, digVal, QString::number(token),
                          cscExigido(*this));
    return formaV1(endereco, chave, tipoAmbiente, destinatario.trimmed(),
                   hexDoTexto(DataHoraNFe(dataHoraEmissao, uf), false), valorTotalNF, valorTotalICMS, digVal,
                   QStringLiteral("%1").arg(token, 6, 10, QLatin1Char('0')), cscExigido(*this));
}

QString TVIRuNFe::GetURLConsultaNFCe(int cUF, TfscTipoAmbiente tipoAmbiente, double versao)
{
    const TfscVersaoQrCode v = AjustarVersaoQRCode(Configuracoes().Geral().VersaoQRCode, versaoDoLayout(versao));
    return LerURLDeParams(QStringLiteral("NFCe"), SiglaUFPorCodigo(cUF), tipoAmbiente,
                          QStringLiteral("URL-ConsultaNFCe"), VersaoQrCodeParaNumero(v));
}

QString TVIRuNFe::GerarChaveContingencia(const TNFe& nfe)
{
    // A short key would print as a barcode no reader can check: a missing field refuses it.
    auto falta = [](const QString& campo) {
        return EVIRuNFeException(QStringLiteral("Chave de contingência não gerada: falta ") + campo + QLatin1Char('.'));
    };
    const bool exterior = nfe.Dest.EnderDest.UF == QLatin1String("EX");
    QString uf;
    if (exterior) {
        uf = QStringLiteral("99");
    } else {
        const bool saida = nfe.Ide.tpNF == TfscTipoNFe::tnSaida;
        const int cMun = saida ? nfe.Dest.EnderDest.cMun : nfe.Emit.EnderEmit.cMun;
        if (cMun < 1000000)
            throw falta(saida ? QStringLiteral("o município do destinatário (UF)")
                              : QStringLiteral("o município do emitente (UF)"));
        uf = QString::number(cMun).left(2);
    }

    QString tipo = QStringLiteral("0");
    switch (nfe.Ide.tpEmis) {
    case TfscTipoEmissao::teContingencia:
    case TfscTipoEmissao::teFSDA:
    case TfscTipoEmissao::teSVCAN:
    case TfscTipoEmissao::teSVCRS:
        tipo = TpEmisParaTexto(nfe.Ide.tpEmis);
        break;
    default:
        break;
    }

    QString documento = QString(14, QLatin1Char('0'));
    if (!exterior) {
        const QString doc = SomenteNumeros(nfe.Dest.CNPJCPF);
        if (doc.isEmpty())
            throw falta(QStringLiteral("o CNPJ/CPF do destinatário"));
        documento = doc.size() >= 14 ? doc.left(14) : doc.rightJustified(14, QLatin1Char('0'));
    }

    const TICMSTot& tot = nfe.Total.ICMSTot;
    if (tot.vNF.isZero() || tot.vNF.isNegative())
        throw falta(QStringLiteral("o valor total da nota"));
    if (!nfe.Ide.dEmi.isValid())
        throw falta(QStringLiteral("a data de emissão"));

    const QString chave = uf + tipo + documento
                          + QString::number(centavosParaPar(tot.vNF)).rightJustified(14, QLatin1Char('0'))
                          + (tot.vICMS.isZero() ? QStringLiteral("2") : QStringLiteral("1"))
                          + (tot.vST.isZero() ? QStringLiteral("2") : QStringLiteral("1"))
                          + diaDoMes(nfe.Ide.dEmi);
    return chave + QString::number(modulo11(chave));
}

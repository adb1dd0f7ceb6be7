#include "fiscal/dfe/chaveacesso.h"

#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/dfe/fscvalidador.h"
#include "fiscal/dfe/validadordocumento.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"

#include "core/texts.h"

#include <QRandomGenerator>
#include <array>

namespace {

// Left-filled with zeros; a longer value keeps its first characters.
QString campo(qint64 valor, int largura)
{
    return QString::number(valor).rightJustified(largura, u'0').left(largura);
}

// The codes of one repeated digit, then the windows of the cyclic sequence 1234567890.
std::array<qint64, 20> codigosProibidos(int digitos)
{
    std::array<qint64, 20> codigos{};
    for (int d = 0; d <= 9; ++d)
        codigos[std::size_t(d)] = QString(digitos, QChar(u'0' + d)).toLongLong();
    const QString ciclo = QStringLiteral("12345678901234567890");
    for (int i = 0; i < 10; ++i)
        codigos[std::size_t(10 + i)] = ciclo.mid(i, digitos).toLongLong();
    return codigos;
}

// A part of the key as a number; 0 when it is not one.
qint64 numeroOuZero(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.toLongLong(&ok);
    return ok && SomenteDigitos(texto) ? n : 0;
}

} // namespace

QString MontarChaveAcesso(int codigoUF, const QString& documento, int serie, QDate emissao,
                          qint64 numero, int tipoEmissao, qint64 codigoNumerico, int modelo,
                          int digitoExtra)
{
    if (codigoNumerico == -1 || codigoNumerico == 0)
        codigoNumerico = SortearCodigoNumerico(numero, 8);
    else if (codigoNumerico < -1)
        codigoNumerico = 0;
    QString chave;
    chave.reserve(44);
    chave += campo(codigoUF, 2);
    chave += emissao.toString(QStringLiteral("yyMM"));
    chave += SomenteNumeros(documento).rightJustified(14, u'0').left(14);
    chave += campo(modelo, 2);
    chave += campo(serie, 3);
    chave += campo(numero, 9);
    chave += campo(tipoEmissao, 1);
    if (digitoExtra == -1) {
        chave += campo(codigoNumerico, 8);
    } else {
        chave += campo(digitoExtra, 1);
        chave += campo(codigoNumerico, 7);
    }
    chave += QString::number(DigitoModulo11(chave, 9));
    return chave;
}

qint64 SortearCodigoNumerico(qint64 numeroDocumento, int digitos)
{
    const qint64 limite = QString(digitos, u'9').toLongLong();
    for (;;) {
        const qint64 codigo = QRandomGenerator::global()->bounded(limite);
        if (CodigoNumericoValido(codigo, numeroDocumento, digitos))
            return codigo;
    }
}

bool CodigoNumericoValido(qint64 codigo, qint64 numeroDocumento, int digitos)
{
    if (digitos != 7 && digitos != 8)
        return false;
    if (codigo == numeroDocumento)
        return false;
    const auto proibidos = codigosProibidos(digitos);
    return std::find(proibidos.begin(), proibidos.end(), codigo) == proibidos.end();
}

QString ModeloDaChave(const QString& chave)
{
    return chave.mid(20, 2);
}

int CodigoUFDaChave(const QString& chave)
{
    return int(numeroOuZero(SomenteNumeros(chave).left(2)));
}

qint64 SerieDaChave(const QString& chave)
{
    const QString d = SomenteNumeros(chave);
    return numeroOuZero(ModeloDaChave(chave) == QLatin1String("59") ? d.mid(22, 9) : d.mid(22, 3));
}

int TipoEmissaoDaChave(const QString& chave)
{
    if (ModeloDaChave(chave) == QLatin1String("59"))
        return 0;
    return int(numeroOuZero(SomenteNumeros(chave).mid(34, 1)));
}

qint64 CodigoNumericoDaChave(const QString& chave)
{
    const QString textoModelo = ModeloDaChave(chave);
    bool ok = false;
    const int modelo = textoModelo.toInt(&ok);
    if (!ok)
        throw EVIRuException(QStringLiteral("'%1' não é um valor inteiro válido").arg(textoModelo));
    const QString d = SomenteNumeros(chave);
    switch (modelo) {
    case 59:
        return numeroOuZero(d.mid(37, 6));
    case 62:
    case 66:
    case 99:
        return numeroOuZero(d.mid(36, 7));
    default:
        return numeroOuZero(d.mid(35, 8));
    }
}

int DigitoDaChave(const QString& chave)
{
    const QString d = SomenteNumeros(chave);
    return d.isEmpty() ? 0 : d.right(1).toInt();
}

QString CNPJCPFDaChave(const QString& chave)
{
    const QString modelo = ModeloDaChave(chave);
    const qint64 serie = SerieDaChave(chave);
    const int tipoEmissao = TipoEmissaoDaChave(chave);
    bool cpf = false;
    if (modelo == QLatin1String("55") || modelo == QLatin1String("65")) {
        cpf = tipoEmissao == 3 ? chave.mid(29, 1) == QLatin1String("2") : serie >= 910 && serie <= 969;
    } else if (modelo == QLatin1String("57")) {
        cpf = tipoEmissao == 3;
    } else if (modelo == QLatin1String("58")) {
        cpf = serie >= 920 && serie <= 969;
    } else {
        return SomenteNumeros(chave).mid(6, 14);
    }
    return cpf ? chave.mid(9, 11) : chave.mid(6, 14);
}

bool ChaveDFeValida(const QString& chave)
{
    try {
        const QString d = SomenteNumeros(chave);
        if (d.size() != 44)
            return false;
        if (DigitoModulo11(QStringView(d).left(43), 9) != d.right(1).toInt())
            return false;
        if (!CodigoUFValido(d.left(2).toInt()) || !AAMMValido(d.mid(2, 4)))
            return false;
        const QString documento = CNPJCPFDaChave(d);
        return documento.size() == 11 ? CPFDocumentoValido(documento) : CNPJValido(documento);
    } catch (const std::exception&) {
        return false;
    }
}

bool ChaveAcessoValida(const QString& chave)
{
    return ChaveDFeValida(chave);
}

QString ChaveAcessoFormatada(const QString& chave)
{
    const QString d = SomenteNumeros(chave);
    QStringList grupos;
    for (qsizetype i = 0; i < d.size(); i += 4)
        grupos << d.mid(i, 4);
    return grupos.join(QLatin1Char(' '));
}

QString NumeroDocumentoFormatado(const QString& numero)
{
    const QString n = numero.trimmed().rightJustified(9, u'0');
    return n.left(3) + u'.' + n.mid(3, 3) + u'.' + n.mid(6);
}

QString FormataNumeroNFSe(const QString& numero)
{
    const QString n = numero.trimmed().rightJustified(15, u'0');
    return n.left(4) + u'.' + n.mid(4);
}

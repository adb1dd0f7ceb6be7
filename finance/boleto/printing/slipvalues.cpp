#include "finance/boleto/printing/slipvalues.h"

#include "core/formatting.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/viruboletofc.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/virutitulo.h"

namespace SlipValues {

QString data(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString valor(Currency v)
{
    return formatPicture(v, u"###,###,##0.00");
}

QString documento(const QString& cnpjcpf)
{
    QString alfanumericos;
    QString digitos;
    for (QChar c : cnpjcpf) {
        if (c.isLetterOrNumber())
            alfanumericos += c;
        if (c.isDigit())
            digitos += c;
    }
    if (alfanumericos.isEmpty())
        return QString();
    if (alfanumericos.size() == 14) {
        const QString& a = alfanumericos;
        return a.left(2) + u'.' + a.mid(2, 3) + u'.' + a.mid(5, 3) + u'/' + a.mid(8, 4) + u'-' + a.mid(12, 2);
    }
    const QString d = digitos.rightJustified(11, u'0');
    return d.left(3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
}

QString codigoBanco(int numero, int digito)
{
    return QStringLiteral("%1-").arg(numero, 3, 10, QLatin1Char('0'))
        + (digito >= 10 ? QStringLiteral("X") : QString::number(digito));
}

namespace {

QString prefixoPessoa(TVIRuPessoa p)
{
    switch (p) {
    case TVIRuPessoa::pFisica:
        return QStringLiteral("CPF: ");
    case TVIRuPessoa::pJuridica:
        return QStringLiteral("CNPJ: ");
    default:
        return QStringLiteral("DOC.: ");
    }
}

QString juntar(std::initializer_list<QString> partes)
{
    QString out;
    for (const QString& p : partes)
        out += p;
    return out;
}

}  // namespace

QHash<QString, QString> calcular(TVIRuBoleto& boleto, const TVIRuBoletoFCClass& fc, int indice, const QDate& hoje)
{
    TVIRuTitulo& t = *boleto.ListadeBoletos()[size_t(indice)];
    const TVIRuBanco& b = boleto.Banco();
    const TVIRuCedente& c = boleto.Cedente();
    const TVIRuSacado& s = t.Sacado;
    const TVIRuSacadoAvalista& g = s.SacadoAvalista;
    QHash<QString, QString> v;

    const QString barras = b.MontarCodigoBarras(t);
    v[u"codigoBarras"_qs] = barras;
    v[u"linhaDigitavel"_qs] = b.MontarLinhaDigitavel(barras, &t);
    v[u"codigoBanco"_qs] = codigoBanco(b.Numero(), b.Digito());
    v[u"codigoCedente"_qs] = b.MontarCampoCodigoCedente(t);
    v[u"nossoNumero"_qs] = b.MontarCampoNossoNumero(t);
    v[u"carteira"_qs] = b.MontarCampoCarteira(t);
    v[u"carteiraTitulo"_qs] = t.Carteira();
    QString carteiraModalidade = t.Carteira();
    if (b.Numero() == 1 && !c.Modalidade.trimmed().isEmpty())
        carteiraModalidade += u'/' + QString::number(c.Modalidade.trimmed().toInt());
    v[u"carteiraModalidade"_qs] = carteiraModalidade;

    v[u"vencimento"_qs] = data(t.Vencimento());
    v[u"dataDocumento"_qs] = data(t.DataDocumento);
    v[u"dataProcessamento"_qs] = data(t.DataProcessamento.isValid() ? t.DataProcessamento : hoje);
    v[u"dataProcessamentoTitulo"_qs] = data(t.DataProcessamento);
    v[u"aceite"_qs] = fc.AceiteTitulo(t);
    v[u"aceiteTitulo"_qs] = t.Aceite == TVIRuAceiteTitulo::atSim ? QStringLiteral("S") : QStringLiteral("N");
    v[u"moeda"_qs] = t.EspecieMod.trimmed().isEmpty() ? QStringLiteral("R$") : t.EspecieMod;
    v[u"valor"_qs] = valor(t.ValorDocumento());
    v[u"valorOuVazio"_qs] = t.ValorDocumento() > Currency() ? valor(t.ValorDocumento()) : QString();
    v[u"valorPix"_qs] = QStringLiteral("R$ ") + valor(t.ValorDocumento());
    v[u"numeroDocumento"_qs] = t.NumeroDocumento;
    v[u"especieDoc"_qs] = t.EspecieDoc;
    v[u"usoBanco"_qs] = t.UsoBanco;
    v[u"localPagamento"_qs] = t.LocalPagamento;
    v[u"cip"_qs] = b.CIP;
    v[u"parcela"_qs] = QStringLiteral("%1 /%2").arg(t.Parcela(), 3, 10, QLatin1Char('0')).arg(t.TotalParcelas(), 3, 10, QLatin1Char('0'));

    const QString prefixoCedente = prefixoPessoa(c.TipoInscricao());
    v[u"beneficiario"_qs] = c.Nome + QStringLiteral(" - ") + prefixoCedente + c.CNPJCPF();
    v[u"beneficiarioNome"_qs] = c.Nome.toUpper();
    v[u"beneficiarioDocumento"_qs] = c.CNPJCPF();
    v[u"beneficiarioEndereco"_qs] = juntar({c.Logradouro, u","_qs, c.NumeroRes, u" "_qs,
                                             c.Complemento.isEmpty() ? QString() : c.Complemento + u' ', c.Bairro,
                                             u", "_qs, c.Cidade, u"/"_qs, c.UF, u" "_qs, c.CEP, u" Fone: "_qs, c.Telefone});
    v[u"beneficiarioEnderecoCurto"_qs] = juntar({c.Logradouro, u" "_qs, c.NumeroRes, u" "_qs, c.Complemento, u" "_qs,
                                                  c.Bairro, u" "_qs, c.Cidade, u" "_qs, c.UF, u" "_qs, c.CEP});
    v[u"beneficiarioEnderecoEntrega"_qs] = juntar({c.Logradouro, u" "_qs, c.NumeroRes, u" - "_qs, c.Complemento, u" "_qs,
                                                    c.Bairro, u", "_qs, c.Cidade, u" / "_qs, c.UF, u" - "_qs, c.CEP});
    v[u"beneficiarioEnderecoPix"_qs] = juntar({c.Logradouro, u" "_qs, c.NumeroRes, u" "_qs, c.Complemento, u"  CEP: "_qs,
                                                c.CEP, u",  "_qs, c.Bairro, u", "_qs, c.Cidade, u" "_qs, c.UF});
    v[u"beneficiarioCarne"_qs] = juntar({u"Beneficiário: "_qs, c.Nome, u" - "_qs, v[u"beneficiarioEnderecoCurto"_qs],
                                          u" "_qs, prefixoCedente, c.CNPJCPF()});

    v[u"pagadorNome"_qs] = s.NomeSacado;
    v[u"pagadorDocumento"_qs] = documento(s.CNPJCPF);
    v[u"pagadorEndereco"_qs] = juntar({s.Logradouro, u" "_qs, s.Numero, u" "_qs, s.Complemento, u" - "_qs, s.Bairro,
                                        u", "_qs, s.Cidade, u" / "_qs, s.UF, u" - "_qs, s.CEP});
    v[u"pagadorEntrega2"_qs] = s.NomeSacado + QStringLiteral(" - ")
        + (s.CNPJCPF.size() < 12 ? QStringLiteral("CPF: ") : QStringLiteral("CNPJ: ")) + documento(s.CNPJCPF);
    v[u"pagadorEnderecoCarne"_qs] = juntar({s.Logradouro, u","_qs, s.Numero, u", "_qs, s.Complemento, u", "_qs,
                                             s.Bairro, u", "_qs, s.Cidade, u"- "_qs, s.UF, u"- "_qs, s.CEP});
    v[u"pagadorCpfCnpj"_qs] = QStringLiteral("CPF/CNPJ: ") + documento(s.CNPJCPF);
    v[u"pagadorRotulo"_qs] = QStringLiteral("Pagador: ") + s.NomeSacado;

    if (!g.NomeAvalista.isEmpty()) {
        v[u"avalista"_qs] = g.NomeAvalista + QStringLiteral(" - ") + prefixoPessoa(g.Pessoa) + u' ' + documento(g.CNPJCPF);
        v[u"avalistaEndereco"_qs] = juntar({g.Logradouro, u" "_qs, g.Numero, u" "_qs, g.Complemento, u" - "_qs, g.Bairro,
                                             u", "_qs, g.Cidade, u" / "_qs, g.UF, u" - "_qs, g.CEP});
    }
    v[u"avalistaCompleto"_qs] = v.value(u"avalista"_qs)
        + (g.NomeAvalista.isEmpty() ? QString() : u' ' + v.value(u"avalistaEndereco"_qs));

    QStringList instrucoes = t.Mensagem;
    boleto.AdicionarMensagensPadroes(t, instrucoes);
    v[u"instrucoes"_qs] = instrucoes.join(u'\n');
    v[u"orientacoes"_qs] = b.OrientacoesBanco().join(u'\n');
    v[u"pixEmv"_qs] = t.QrCode().emv;
    // The mailing cover on the back of the detailed invoice.
    if (t.Verso)
        v[u"verso"_qs] = QStringLiteral("S");
    v[u"fantasia"_qs] = c.FantasiaCedente;
    v[u"versoPagadorEndereco"_qs] = juntar({s.Logradouro, u"  "_qs, s.Numero, u"  "_qs, s.Complemento});
    v[u"pagadorBairro"_qs] = s.Bairro;
    v[u"pagadorCidadeUF"_qs] = s.Cidade + u' ' + s.UF;
    v[u"pagadorCEP"_qs] = s.CEP;
    v[u"versoRemetente"_qs] = c.FantasiaCedente + QStringLiteral("  ") + c.Telefone;
    v[u"versoBeneficiarioEndereco"_qs] = juntar({c.Logradouro, u" "_qs, c.NumeroRes, u" "_qs, c.Complemento});
    v[u"beneficiarioBairro"_qs] = c.Bairro;
    v[u"beneficiarioCidadeUF"_qs] = c.Cidade + u' ' + c.UF;
    v[u"beneficiarioCEP"_qs] = c.CEP;
    v[u"competencia"_qs] = t.Competencia;
    v[u"detalhamento"_qs] = t.Detalhamento.join(u'\n');
    v[u"softwareHouse"_qs] = fc.SoftwareHouse;
    return v;
}

}  // namespace SlipValues

#include "finance/boleto/virubancobrb.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/chaveasbace.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

#include <QDateTime>

using namespace BoletoTexto;

namespace bancobrb {
namespace {

// A value longer than its place in the key is refused: cut, it would name another account or title.
QString campoNumerico(const QString& valor, int tamanho, const QString& nome)
{
    const QString digitos = SomenteNumeros(valor);
    if (digitos.size() > tamanho || digitos.size() != valor.trimmed().size())
        throw EVIRuBoleto(QStringLiteral("%1 deve ter até %2 %3 para o BRB: %4")
                              .arg(nome)
                              .arg(tamanho)
                              .arg(tamanho == 1 ? QStringLiteral("dígito") : QStringLiteral("dígitos"))
                              .arg(valor));
    return PadLeft(digitos, tamanho, QLatin1Char('0'));
}

// The title's number is stored padded to twelve; its value must fit the key's six digits.
QString numeroNaChave(const QString& nossoNumero)
{
    QString digitos = nossoNumero.trimmed();
    if (digitos.isEmpty() || !SoDigitos(digitos))
        throw EVIRuBoleto(QStringLiteral("Nosso número inválido para o BRB: %1").arg(nossoNumero));
    while (digitos.size() > 1 && digitos.front() == QLatin1Char('0'))
        digitos.remove(0, 1);
    if (digitos.size() > 6)
        throw EVIRuBoleto(QStringLiteral("Nosso número deve ter até 6 dígitos para o BRB: %1").arg(digitos));
    return PadLeft(digitos, 6, QLatin1Char('0'));
}

}  // namespace
}  // namespace bancobrb

TVIRuBancoBRB::TVIRuBancoBRB(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpDigito = 1;
    fpNome = QStringLiteral("BRB");
    fpNumero = 70;
    fpTamanhoMaximoNossoNum = 12;
    fpTamanhoAgencia = 3;
    fpTamanhoConta = 6;
    fpTamanhoCarteira = 3;
    fpLayoutVersaoArquivo = 75;
}

QString TVIRuBancoBRB::CalculaDigitosChaveASBACE(const QString& digitos23)
{
    return ChaveASBACE::Digitos(digitos23);
}

QString TVIRuBancoBRB::MontarChaveASBACE(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const QString modalidade = c.Modalidade.trimmed();
    if (modalidade.isEmpty())
        throw EVIRuBoleto(QStringLiteral("Campo Modalidade não informado, impossivel continuar."));
    if (modalidade.size() > 1)
        throw EVIRuBoleto(QStringLiteral("Modalidade deve ter 1 caractere para o BRB: %1").arg(modalidade));
    const QString digitos = QStringLiteral("000") + bancobrb::campoNumerico(c.Agencia(), 3, QStringLiteral("Agência"))
        + bancobrb::campoNumerico(c.Conta(), 6, QStringLiteral("Conta"))
        + bancobrb::campoNumerico(c.ContaDigito, 1, QStringLiteral("Dígito da conta")) + modalidade
        + bancobrb::numeroNaChave(titulo.NossoNumero()) + ZeroFill(fpNumero, 3);
    return digitos + CalculaDigitosChaveASBACE(digitos);
}

QString TVIRuBancoBRB::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    return MontarChaveASBACE(titulo);
}

QString TVIRuBancoBRB::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return MontarChaveASBACE(titulo).mid(13, 12);
}

QString TVIRuBancoBRB::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    const QString conta = bancobrb::campoNumerico(c.Conta(), 6, QStringLiteral("Conta"));
    return QStringLiteral("000-") + bancobrb::campoNumerico(c.Agencia(), 3, QStringLiteral("Agência"))
        + QLatin1Char('.') + conta.left(3) + QLatin1Char('.') + conta.mid(3) + QLatin1Char('-')
        + bancobrb::campoNumerico(c.ContaDigito, 1, QStringLiteral("Dígito da conta"));
}

TVIRuTipoOcorrencia TVIRuBancoBRB::CodOcorrenciaToTipo(int codigo)
{
    using T = TVIRuTipoOcorrencia;
    switch (codigo) {
    case 0: return T::toRetornoBaixadoPorDevolucao;
    case 2: return T::toRetornoRegistroConfirmado;
    case 5: return T::toRetornoLiquidadoSemRegistro;
    case 6: case 9: return T::toRetornoLiquidado;
    default: return T::toRetornoOutrasOcorrencias;
    }
}

// ---------------------------------------------------------------------------------------------
// Remittance: a 39-character header, one 400-character detail per title, the common trailer.

namespace bancobrb {
namespace {

using Cnab::Field;
using Cnab::FieldSink;
using Cnab::Pic;

struct H4 {
    QString agencia, conta, digito;
    int versao = 0;
    QDateTime agora;
    int titulos = 0;
};

constexpr Field<H4> kHeader400[] = {
    Cnab::lit<H4>(1, 6, "DCB001"),
    {7, 3, Pic::N, [](const H4& c, FieldSink& s) { s.number(c.versao); }},
    {10, 3, Pic::N, [](const H4& c, FieldSink& s) { s.text(c.agencia); }},
    {13, 6, Pic::N, [](const H4& c, FieldSink& s) { s.text(c.conta); }},
    {19, 1, Pic::N, [](const H4& c, FieldSink& s) { s.text(c.digito); }},
    {20, 8, Pic::A, [](const H4& c, FieldSink& s) { s.text(c.agora.toString(QStringLiteral("yyyyMMdd"))); }},
    {28, 6, Pic::A, [](const H4& c, FieldSink& s) { s.text(c.agora.toString(QStringLiteral("hhmmss"))); }},
    {34, 6, Pic::N, [](const H4& c, FieldSink& s) { s.number(c.titulos + 1); }},
};

struct D4 {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString agencia, conta, digito, tipoSacado, especie, convenio, nossoNumero, codigoJuros;
    QString codigoDesconto, dataDesconto, instrucao1, prazo1, instrucao2, prazo2;
};

QString endereco(const TVIRuSacado& s)
{
    return s.Logradouro + QStringLiteral(", ") + s.Numero + QLatin1Char(' ') + s.Complemento;
}

constexpr Field<D4> kDetalhe400[] = {
    Cnab::lit<D4>(1, 2, "01"),
    {3, 3, Pic::N, [](const D4& c, FieldSink& s) { s.text(c.agencia); }},
    {6, 6, Pic::N, [](const D4& c, FieldSink& s) { s.text(c.conta); }},
    {12, 1, Pic::N, [](const D4& c, FieldSink& s) { s.text(c.digito); }},
    {13, 14, Pic::A, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {27, 35, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {62, 35, Pic::A, [](const D4& c, FieldSink& s) { s.text(endereco(c.titulo->Sacado)); }},
    {97, 15, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {112, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {114, 8, Pic::F, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {122, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.tipoSacado); }},
    {123, 13, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {136, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.cedente->Modalidade.trimmed()); }},
    {137, 8, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {145, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.especie); }},
    Cnab::lit<D4>(147, 7, "0002070"),
    {154, 4, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.convenio); }},
    Cnab::blanks<D4>(158, 30),
    {188, 8, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {196, 14, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    {210, 12, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.nossoNumero); }},
    {222, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.codigoJuros); }},
    {224, 14, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {238, 14, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {252, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.codigoDesconto); }},
    {254, 8, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.dataDesconto); }},
    {262, 14, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {276, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.instrucao1); }},
    {278, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.prazo1); }},
    {280, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.instrucao2); }},
    {282, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.prazo2); }},
    {284, 5, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->PercentualMulta); }},
    {289, 40, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::blanks<D4>(329, 72),
};

template <class Ctx, std::size_t N>
QString registro(const Field<Ctx> (&tabela)[N], const Ctx& ctx, int tamanho)
{
    return Cnab::fill<Ctx>(tabela, ctx, tamanho).toUpper();
}

// Days as two digits; more than 99 would not fit and is refused, not cut.
QString prazo(qint64 dias)
{
    if (dias < 0 || dias > 99)
        throw EVIRuBoleto(QStringLiteral("Prazo acima de 99 dias para o BRB: %1").arg(dias));
    return ZeroFill(dias, 2);
}

}  // namespace
}  // namespace bancobrb

void TVIRuBancoBRB::GerarRegistroHeader400(int, QStringList& remessa)
{
    const TVIRuCedente& c = cedente();
    const bancobrb::H4 ctx{bancobrb::campoNumerico(c.Agencia(), 3, QStringLiteral("Agência")),
                           bancobrb::campoNumerico(c.Conta(), 6, QStringLiteral("Conta")),
                           bancobrb::campoNumerico(c.ContaDigito, 1, QStringLiteral("Dígito da conta")),
                           fpLayoutVersaoArquivo,
                           QDateTime::currentDateTime(),
                           int(boleto().ListadeBoletos().size())};
    remessa.append(bancobrb::registro(bancobrb::kHeader400, ctx, 39));
}

void TVIRuBancoBRB::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    const TVIRuCedente& c = cedente();
    bancobrb::D4 ctx{&titulo, &c};
    ctx.agencia = bancobrb::campoNumerico(c.Agencia(), 3, QStringLiteral("Agência"));
    ctx.conta = bancobrb::campoNumerico(c.Conta(), 6, QStringLiteral("Conta"));
    ctx.digito = bancobrb::campoNumerico(c.ContaDigito, 1, QStringLiteral("Dígito da conta"));
    const QString especie = titulo.EspecieDoc.toUpper();
    ctx.especie = especie == u"DM" ? QStringLiteral("21")
        : especie == u"NP"         ? QStringLiteral("22")
        : especie == u"RC"         ? QStringLiteral("25")
        : especie == u"DP"         ? QStringLiteral("31")
                                   : QStringLiteral("39");
    const int modalidade = LerInteiro(c.Modalidade.trimmed()).value_or(1);
    ctx.nossoNumero = (modalidade == 1 || modalidade == 2) ? PadLeft(MontarCampoNossoNumero(titulo), 12, QLatin1Char('0'))
                                                           : QString(12, QLatin1Char('0'));
    const bool juros = titulo.ValorMoraJuros > Currency();
    ctx.codigoJuros = juros ? QStringLiteral("50") : QStringLiteral("00");
    ctx.instrucao1 = juros ? QStringLiteral("01") : QStringLiteral("00");
    ctx.prazo1 = QStringLiteral("00");
    ctx.instrucao2 = titulo.PercentualMulta > Currency() ? QStringLiteral("03") : QStringLiteral("00");
    ctx.prazo2 = QStringLiteral("00");
    if (titulo.DataLimitePagto.isValid()) {
        const QString dias = bancobrb::prazo(titulo.Vencimento().daysTo(titulo.DataLimitePagto));
        const QString instrucao = titulo.DataLimitePagto == titulo.Vencimento() ? QStringLiteral("13") : QStringLiteral("94");
        if (ctx.instrucao1 == u"00") {
            ctx.instrucao1 = instrucao;
            ctx.prazo1 = dias;
        } else if (ctx.instrucao2 == u"00") {
            ctx.instrucao2 = instrucao;
            ctx.prazo2 = dias;
        }
    }
    if (titulo.DataProtesto().isValid() && titulo.DataProtesto() > titulo.Vencimento()) {
        const QString dias = titulo.TipoDiasProtesto() == TVIRuTipoDiasIntrucao::diUteis
            ? bancobrb::prazo(titulo.DiasDeProtesto())
            : bancobrb::prazo(titulo.Vencimento().daysTo(titulo.DataProtesto()));
        if (ctx.instrucao1 != u"00") {
            ctx.instrucao2 = ctx.instrucao1;
            ctx.prazo2 = ctx.prazo1;
        }
        ctx.instrucao1 = QStringLiteral("09");
        ctx.prazo1 = dias;
    }
    if (titulo.ValorDesconto > Currency()) {
        ctx.codigoDesconto = QStringLiteral("53");
        ctx.dataDesconto = FormataData(titulo.DataDesconto, u"ddmmyyyy");
    } else {
        ctx.codigoDesconto = QStringLiteral("00");
        ctx.dataDesconto = QStringLiteral("00000000");
    }
    // A longer agreement cut to four would name another one.
    ctx.convenio = c.Convenio.trimmed().isEmpty() ? QStringLiteral("0050") : c.Convenio.trimmed();
    if (ctx.convenio.size() > 4)
        throw EVIRuBoleto(QStringLiteral("Convênio deve ter até 4 caracteres para o BRB: %1").arg(ctx.convenio));
    ctx.tipoSacado = titulo.Sacado.Pessoa == TVIRuPessoa::pFisica ? QStringLiteral("1")
        : titulo.Sacado.Pessoa == TVIRuPessoa::pJuridica           ? QStringLiteral("2")
                                                                   : QStringLiteral("9");
    // The record is built whole before it reaches the file or the title.
    const QString linha = bancobrb::registro(bancobrb::kDetalhe400, ctx, 400);
    titulo.Instrucao1 = ctx.instrucao1;
    titulo.Instrucao2 = ctx.instrucao2;
    remessa.append(linha);
}

QStringList TVIRuBancoBRB::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header", 39, bancobrb::kHeader400);
    p += Cnab::layoutProblems("detalhe 400", 400, bancobrb::kDetalhe400);
    return p;
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 return. The beneficiary is neither checked against the file nor read from it.

void TVIRuBancoBRB::LerCabecalhoRetorno400(const QStringList& retorno)
{
    const Cnab::LineReader header(retorno.value(0), 1);
    if (header.text(3, 7).toUpper() != u"RETORNO")
        throw EVIRuBoleto(boleto().NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + fpNome);
    header.requireLength(400);
    const QDate data = header.date(95, 8);
    boleto().DataArquivo = data;
}

void TVIRuBancoBRB::LerDetalheRetorno400(const Cnab::LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.text(93, 13);
    t.NumeroDocumento = l.text(129, 12);
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.number(109, 2)));
    t.DataOcorrencia = l.date(111, 8);
    if (const QDate v = l.date(149, 8); v.isValid())
        t.setVencimento(v);
    t.setValorDocumento(l.amount(157, 13));
    t.ValorIOF = l.amount(219, 13);
    t.ValorAbatimento = l.amount(232, 13);
    t.ValorDesconto = l.amount(245, 13);
    t.ValorMoraJuros = l.amount(206, 13);
    t.ValorOutrosCreditos = l.amount(284, 13);
    t.ValorRecebido = l.amount(258, 13);
    l.number(71, 12);   // a nosso número with letters is refused, not read as another
    t.setNossoNumero(l.text(71, 12));
    t.ValorDespesaCobranca = l.amount(180, 13);
    if (const QDate d = l.date(300, 8); d.isValid())
        t.DataBaixa = d;
}

#include "finance/boleto/virubancouniprime.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/virutitulo.h"

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::LineReader;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;
using R4 = TVIRuBancoUniprime::Registro400;
using H4 = TVIRuBancoUniprime::Header400;

TVIRuBancoUniprime::TVIRuBancoUniprime(TVIRuBanco& owner) : TVIRuBancoLayoutBradesco(owner)
{
    fpNumero = 99;
    fpDigito = 10;
    fpNome = QStringLiteral("Uniprime");
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
}

void TVIRuBancoUniprime::DefineNossoNumeroRemessa(const TVIRuTitulo& titulo, QString& nossoNumero, QString& digito)
{
    const QString nn = titulo.NossoNumero();
    const bool semNumero = nn.isEmpty() || LerInteiro(nn).value_or(1) == 0;
    if (nn.isEmpty() || (semNumero && cedente().ResponEmissao == TVIRuResponEmissao::tbBancoEmite)) {
        nossoNumero = QString(fpTamanhoMaximoNossoNum, QLatin1Char('0'));
        digito = QStringLiteral("0");
        return;
    }
    nossoNumero = nn;
    digito = CalcularDigitoVerificador(titulo);
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 remittance

namespace bancouniprime {
namespace {

qint64 inteiroDosDigitos(const QString& texto)
{
    return LerInteiro(SomenteNumeros(texto)).value_or(0);
}

qint64 carteiraNumero(const TVIRuTitulo& t)
{
    return LerInteiro(t.Carteira().trimmed()).value_or(0);
}

// A code of the file: its text must fit the field whole.
void inteiro(FieldSink& s, const QString& valor)
{
    if (valor.trimmed().size() > s.width())
        throw EVIRuBoleto(QStringLiteral("Valor \"%1\" não cabe em %2 posições do arquivo").arg(valor.trimmed()).arg(s.width()));
    s.text(valor);
}

QString juntar(std::initializer_list<QStringView> partes)
{
    QString r;
    for (QStringView p : partes) {
        if (!r.isNull())
            r += QLatin1Char(' ');
        r += p;
    }
    return r;
}

void contaDigito(const R4& c, FieldSink& s)
{
    // One character: a longer digit would push every later field out of its place.
    if (c.cedente->ContaDigito.size() > 1)
        throw EVIRuBoleto(QStringLiteral("Dígito da conta deve ter 1 caractere para o %1: %2")
                              .arg(c.banco->Nome(), c.cedente->ContaDigito));
    s.text(c.cedente->ContaDigito);
}

void carteira(const R4& c, FieldSink& s) { s.number(carteiraNumero(*c.titulo)); }
void agencia(const R4& c, FieldSink& s) { s.number(inteiroDosDigitos(c.cedente->Agencia())); }
void conta(const R4& c, FieldSink& s) { s.number(inteiroDosDigitos(c.cedente->Conta())); }
void nossoNumero(const R4& c, FieldSink& s) { s.text(c.nossoNumero); }
void digito(const R4& c, FieldSink& s) { s.text(c.digito); }

template <int N>
void linhaMensagem(const R4& c, FieldSink& s)
{
    if (c.titulo->Mensagem.size() > N)
        s.text(c.titulo->Mensagem.at(N));
}

constexpr Field<H4> kHeader400[] = {
    Cnab::lit<H4>(1, 11, "01REMESSA01"),
    Cnab::lit<H4>(12, 15, "COBRANCA"),
    {27, 20, Pic::N, [](const H4& c, FieldSink& s) { inteiro(s, c.cedente->CodigoCedente); }},
    {47, 30, Pic::A, [](const H4& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    {77, 3, Pic::N, [](const H4& c, FieldSink& s) { s.number(c.banco->Numero()); }},
    {80, 15, Pic::A, [](const H4& c, FieldSink& s) { s.text(c.banco->Nome()); }},
    {95, 6, Pic::N, [](const H4& c, FieldSink& s) { s.date(c.hoje); }},
    Cnab::blanks<H4>(101, 8),
    Cnab::lit<H4>(109, 2, "MX"),
    {111, 7, Pic::N, [](const H4& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::blanks<H4>(118, 277),
    Cnab::lit<H4>(395, 6, "000001"),
};

constexpr Field<R4> kDetalhe400[] = {
    Cnab::lit<R4>(1, 1, "1"),
    Cnab::blanks<R4>(2, 19),
    Cnab::lit<R4>(21, 1, "0"),
    {22, 3, Pic::N, carteira},
    {25, 5, Pic::N, agencia},
    {30, 7, Pic::N, conta},
    {37, 1, Pic::A, contaDigito},
    {38, 25, Pic::A, [](const R4& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    Cnab::lit<R4>(63, 3, "000"),
    {66, 1, Pic::A, [](const R4& c, FieldSink& s) { s.text(c.multa > Currency() ? u"2" : u"0"); }},
    {67, 4, Pic::N, [](const R4& c, FieldSink& s) { s.cents(c.multa); }},
    {71, 11, Pic::Z, nossoNumero},
    {82, 1, Pic::A, digito},
    {83, 10, Pic::N, [](const R4& c, FieldSink& s) { s.cents(c.titulo->ValorDescontoAntDia); }},
    {93, 1, Pic::A, [](const R4& c, FieldSink& s) {
         s.text(c.titulo->CarteiraEnvio == TVIRuCarteiraEnvio::tceCedente ? u"2" : u"1");
     }},
    Cnab::blanks<R4>(94, 12),
    Cnab::lit<R4>(106, 1, "2"),
    Cnab::blanks<R4>(107, 2),
    {109, 2, Pic::A, [](const R4& c, FieldSink& s) { s.text(c.ocorrencia); }},
    {111, 10, Pic::A, [](const R4& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {121, 6, Pic::N, [](const R4& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const R4& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::zeros<R4>(140, 8),
    {148, 2, Pic::A, [](const R4& c, FieldSink& s) { s.text(c.especie); }},
    Cnab::lit<R4>(150, 1, "N"),
    {151, 6, Pic::N, [](const R4& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 4, Pic::A, [](const R4& c, FieldSink& s) { s.text(c.instrucoes); }},
    {161, 13, Pic::N, [](const R4& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::N, [](const R4& c, FieldSink& s) {
         const QDate& d = c.titulo->DataDesconto;
         if (d.isValid() && d >= QDate(2000, 1, 1))
             s.date(d);
         else
             s.zeros();
     }},
    {180, 13, Pic::N, [](const R4& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {193, 13, Pic::N, [](const R4& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {206, 13, Pic::N, [](const R4& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::A, [](const R4& c, FieldSink& s) { s.text(c.tipoSacado); }},
    {221, 14, Pic::Z, [](const R4& c, FieldSink& s) { inteiro(s, SomenteNumeros(c.titulo->Sacado.CNPJCPF)); }},
    {235, 40, Pic::A, [](const R4& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {275, 40, Pic::A, [](const R4& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(juntar({p.Logradouro, p.Numero, p.Bairro, p.Cidade, p.UF}));
     }},
    Cnab::blanks<R4>(315, 12),
    // The CEP's digits: "80010-000" as given would lose its last digit in eight places.
    {327, 8, Pic::Z, [](const R4& c, FieldSink& s) { inteiro(s, SomenteNumeros(c.titulo->Sacado.CEP)); }},
    {335, 60, Pic::A, linhaMensagem<0>},
    {395, 6, Pic::N, [](const R4& c, FieldSink& s) { s.number(c.linhas + 1); }},
};

constexpr Field<R4> kMensagem400[] = {
    Cnab::lit<R4>(1, 1, "2"),
    {2, 80, Pic::A, linhaMensagem<1>},
    {82, 80, Pic::A, linhaMensagem<2>},
    {162, 80, Pic::A, linhaMensagem<3>},
    {242, 80, Pic::A, linhaMensagem<4>},
    Cnab::blanks<R4>(322, 45),
    {367, 3, Pic::N, carteira},
    {370, 5, Pic::N, agencia},
    {375, 7, Pic::N, conta},
    {382, 1, Pic::A, contaDigito},
    {383, 11, Pic::Z, nossoNumero},
    {394, 1, Pic::A, digito},
    {395, 6, Pic::N, [](const R4& c, FieldSink& s) { s.number(c.linhas + 2); }},
};

constexpr Cnab::Code<T, const char*> kCodigosRemessa[] = {
    {T::toRemessaBaixar, "02"}, {T::toRemessaProtestoFinsFalimentares, "03"},
    {T::toRemessaConcederAbatimento, "04"}, {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaAlterarVencimento, "06"}, {T::toRemessaAlterarControleParticipante, "07"},
    {T::toRemessaAlterarNumeroControle, "08"}, {T::toRemessaProtestar, "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "18"}, {T::toRemessaCancelarInstrucaoProtesto, "19"},
    {T::toRemessaAlterarValorTitulo, "20"}, {T::toRemessaTransferenciaCarteira, "23"},
    {T::toRemessaDevTransferenciaCarteira, "24"}, {T::toRemessaOutrasOcorrencias, "31"},
};

constexpr Cnab::Code<QStringView, const char*> kEspecies[] = {
    {u"DM", "01"}, {u"NP", "02"}, {u"NS", "03"}, {u"CS", "04"}, {u"REC", "05"},
    {u"LC", "10"}, {u"ND", "11"}, {u"DS", "12"}, {u"Outros", "99"},
};

}  // namespace
}  // namespace bancouniprime

std::span<const Field<H4>> TVIRuBancoUniprime::CamposHeader400() { return bancouniprime::kHeader400; }
std::span<const Field<R4>> TVIRuBancoUniprime::CamposDetalhe400() { return bancouniprime::kDetalhe400; }
std::span<const Field<R4>> TVIRuBancoUniprime::CamposMensagem400() { return bancouniprime::kMensagem400; }

QString TVIRuBancoUniprime::CodigoRemessa400(TVIRuTipoOcorrencia tipo) const
{
    return Cnab::lookup(bancouniprime::kCodigosRemessa, tipo).value_or(QStringLiteral("01"));
}

QString TVIRuBancoUniprime::EspecieRemessa400(const TVIRuTitulo& titulo) const
{
    const QString especie = titulo.EspecieDoc.trimmed();
    return Cnab::lookup(bancouniprime::kEspecies, especie).value_or(titulo.EspecieDoc);
}

QString TVIRuBancoUniprime::InstrucoesRemessa400(const TVIRuTitulo& titulo, const QString& ocorrencia) const
{
    return LayoutBradesco::instrucoes400(titulo, ocorrencia, fpNome);
}

Currency TVIRuBancoUniprime::MultaRemessa400(const TVIRuTitulo& titulo) const
{
    return titulo.PercentualMulta;
}

QString TVIRuBancoUniprime::MontarHeader400(const Header400& ctx) const
{
    return Cnab::fill<H4>(bancouniprime::kHeader400, ctx, 400);
}

QString TVIRuBancoUniprime::MontarDetalhe400(const Registro400& ctx) const
{
    return Cnab::fill<R4>(bancouniprime::kDetalhe400, ctx, 400);
}

QString TVIRuBancoUniprime::MontarMensagem400(const Registro400& ctx) const
{
    if (ctx.titulo->Mensagem.size() < 2)
        return {};
    return Cnab::fill<R4>(bancouniprime::kMensagem400, ctx, 400);
}

void TVIRuBancoUniprime::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa)
{
    QString linha = MontarHeader400({this, &cedente(), numeroRemessa, QDate::currentDate()});
    UpperAscii(linha);
    remessa.append(linha);
}

void TVIRuBancoUniprime::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    R4 ctx{this, &titulo, &cedente(), {}, {}, CodigoRemessa400(titulo.OcorrenciaOriginal.Tipo),
           EspecieRemessa400(titulo), {}, {}, MultaRemessa400(titulo), int(remessa.size())};
    DefineNossoNumeroRemessa(titulo, ctx.nossoNumero, ctx.digito);
    ctx.instrucoes = InstrucoesRemessa400(titulo, ctx.ocorrencia);
    switch (titulo.Sacado.Pessoa) {
    case TVIRuPessoa::pFisica: ctx.tipoSacado = QStringLiteral("01"); break;
    case TVIRuPessoa::pJuridica: ctx.tipoSacado = QStringLiteral("02"); break;
    default: ctx.tipoSacado = QStringLiteral("99"); break;
    }
    QString detalhe = MontarDetalhe400(ctx);
    QString mensagem = MontarMensagem400(ctx);
    UpperAscii(detalhe);
    remessa.append(detalhe);
    if (!mensagem.isEmpty()) {
        UpperAscii(mensagem);
        remessa.append(mensagem);
    }
}

QStringList TVIRuBancoUniprime::ProblemasDeLayout()
{
    using Cnab::layoutProblems;
    return layoutProblems("header 400", 400, bancouniprime::kHeader400)
        + layoutProblems("detalhe 400", 400, bancouniprime::kDetalhe400)
        + layoutProblems("mensagem 400", 400, bancouniprime::kMensagem400);
}

// ---------------------------------------------------------------------------------------------
// CNAB 240 return

int TVIRuBancoUniprime::DefinePosicaoNossoNumeroRetorno()
{
    return layout() == TVIRuLayoutRemessa::c240 ? 38 : 71;
}

void TVIRuBancoUniprime::LerCabecalhoRetorno240(const LineReader& header)
{
    if (!LeRetorno240Proprio())
        return TVIRuBancoClass::LerCabecalhoRetorno240(header);
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    lerHeaderArquivo240(header);
    const QString documento = SomenteNumeros(header.raw(19, 14));
    if (!b.LeCedenteRetorno && documento != SomenteNumeros(c.CNPJCPF()))
        throw EVIRuBoleto(QStringLiteral("CNPJ\\CPF do arquivo inválido"));
    if (b.LeCedenteRetorno) {
        c.Nome = header.trimmed(73, 30);
        c.setCNPJCPF(documento);
        c.Convenio = header.trimmed(33, 20);
    }
    c.setTipoInscricao(LerInteiro(header.raw(18, 1)).value_or(0) == 1 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
}

void TVIRuBancoUniprime::LerSegmentoTRetorno240(const LineReader& l, TVIRuTitulo& t)
{
    if (!LeRetorno240Proprio())
        return TVIRuBancoClass::LerSegmentoTRetorno240(l, t);
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.number(16, 2)));
    t.setNossoNumero(DefineNossoNumeroRetorno(l));
    t.setCarteira(l.text(58, 1));
    t.NumeroDocumento = l.text(59, 15);
    if (const QDate d = l.date(74, 8); d.isValid())
        t.setVencimento(d);
    t.setValorDocumento(l.amount(82, 15));
    t.SeuNumero = l.text(106, 25);
    t.ValorDespesaCobranca = l.amount(199, 15);
    DefineRejeicaoComplementoRetorno(l, t);
}

void TVIRuBancoUniprime::DefineRejeicaoComplementoRetorno(const LineReader& l, TVIRuTitulo& t)
{
    if (!LeRetorno240Proprio())
        return TVIRuBancoClass::DefineRejeicaoComplementoRetorno(l, t);
    for (int pos = 214; pos <= 222; pos += 2) {
        const QString codigo = l.text(pos, 2);
        if (codigo.trimmed().isEmpty())
            continue;
        t.MotivoRejeicaoComando.append(codigo);
        t.DescricaoMotivoRejeicaoComando.append(
            CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, int(l.number(pos, 2))));
    }
}

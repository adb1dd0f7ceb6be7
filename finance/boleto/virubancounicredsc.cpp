#include "finance/boleto/virubancounicredsc.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/virutitulo.h"

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::Pic;

TVIRuBancoUnicredSC::TVIRuBancoUnicredSC(TVIRuBanco& owner) : TVIRuBancoUnicredRS(owner)
{
    fpNumero = 237;
    fpDigito = 2;
    fpNome = QStringLiteral("BRADESCO");
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 3;
    fpCodParametroMovimento = QStringLiteral("MX");
    fpModuloMultiplicadorFinal = 7;
}

namespace bancounicredsc {
namespace {

constexpr Cnab::Code<QStringView, const char*> kEspecies[] = {
    {u"DM", "01"}, {u"NP", "02"}, {u"NS", "03"}, {u"CS", "04"}, {u"REC", "05"},
    {u"LC", "10"}, {u"ND", "11"}, {u"DS", "12"}, {u"OU", "99"},
};

QString digitos(const QString& valor, int largura, const char* nome)
{
    return TVIRuBancoUnicredRS::DigitosQueCabem(valor, largura, nome);
}

}  // namespace
}  // namespace bancounicredsc

QString TVIRuBancoUnicredSC::DefineEspecieDoc(const TVIRuTitulo& titulo)
{
    if (const auto codigo = Cnab::lookup(bancounicredsc::kEspecies, titulo.EspecieDoc.trimmed()))
        return *codigo;
    // Two places in the detail: a longer species would push every field after it.
    if (titulo.EspecieDoc.size() > 2)
        throw EVIRuBoleto(QStringLiteral("Espécie do documento não cabe em 2 caracteres para a Unicred: %1").arg(titulo.EspecieDoc));
    return titulo.EspecieDoc;
}

QString TVIRuBancoUnicredSC::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    return bancounicredsc::digitos(c.Agencia(), 4, "Agência") + ZeroFill(carteiraDoNossoNumero(titulo), 2)
        + bancounicredsc::digitos(titulo.NossoNumero(), 11, "Nosso número")
        + bancounicredsc::digitos(c.Conta(), 7, "Conta") + QLatin1Char('0');
}

namespace bancounicredsc {
namespace {

struct Detalhe {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString nossoNumero;
    QString digito;
    QString ocorrencia;
    QString especie;
    QString instrucoes;
    QString tipoSacado;
    int sequencia;
};
using D = Detalhe;

template <Currency TVIRuTitulo::*Valor>
void centavos(const D& c, FieldSink& s) { s.cents(c.titulo->*Valor); }

constexpr Field<D> kDetalhe400[] = {
    Cnab::lit<D>(1, 1, "1"),
    Cnab::blanks<D>(2, 19),
    Cnab::lit<D>(21, 4, "0009"),
    Cnab::lit<D>(25, 1, "0"),
    {26, 4, Pic::Z, [](const D& c, FieldSink& s) { s.text(digitos(c.cedente->Agencia(), 4, "Agência")); }},
    {30, 7, Pic::Z, [](const D& c, FieldSink& s) { s.text(digitos(c.cedente->Conta(), 7, "Conta")); }},
    {37, 1, Pic::A, [](const D& c, FieldSink& s) {
         if (c.cedente->ContaDigito.size() > 1)
             throw EVIRuBoleto(QStringLiteral("Dígito da conta deve ter 1 caractere para a Unicred: %1").arg(c.cedente->ContaDigito));
         s.text(c.cedente->ContaDigito);
     }},
    {38, 25, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    Cnab::lit<D>(63, 3, "000"),
    {66, 1, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->PercentualMulta > Currency() ? u"2" : u"0"); }},
    {67, 4, Pic::N, [](const D& c, FieldSink& s) {
         s.number(c.titulo->PercentualMulta > Currency() ? EmCentavos(c.titulo->PercentualMulta) : 0);
     }},
    {71, 11, Pic::Z, [](const D& c, FieldSink& s) { s.text(c.nossoNumero); }},
    {82, 1, Pic::A, [](const D& c, FieldSink& s) { s.text(c.digito); }},
    {83, 10, Pic::N, centavos<&TVIRuTitulo::ValorDescontoAntDia>},
    Cnab::lit<D>(93, 1, "2"),
    Cnab::blanks<D>(94, 12),
    Cnab::lit<D>(106, 1, "2"),
    Cnab::blanks<D>(107, 2),
    {109, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.ocorrencia); }},
    {111, 10, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {121, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::zeros<D>(140, 8),
    {148, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.especie); }},
    Cnab::lit<D>(150, 1, "N"),
    {151, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 4, Pic::A, [](const D& c, FieldSink& s) { s.text(c.instrucoes); }},
    {161, 13, Pic::N, centavos<&TVIRuTitulo::ValorMoraJuros>},
    {174, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->DataDesconto); }},
    {180, 13, Pic::N, centavos<&TVIRuTitulo::ValorDesconto>},
    {193, 13, Pic::N, centavos<&TVIRuTitulo::ValorIOF>},
    {206, 13, Pic::N, centavos<&TVIRuTitulo::ValorAbatimento>},
    {219, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.tipoSacado); }},
    {221, 14, Pic::Z, [](const D& c, FieldSink& s) { s.text(digitos(c.titulo->Sacado.CNPJCPF, 14, "CNPJ/CPF do pagador")); }},
    {235, 40, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {275, 40, Pic::A, [](const D& c, FieldSink& s) {
         s.text(c.titulo->Sacado.Logradouro + QLatin1Char(' ') + c.titulo->Sacado.Numero);
     }},
    {315, 12, Pic::A, [](const D& c, FieldSink& s) {
         if (!c.titulo->Mensagem.isEmpty())
             s.text(c.titulo->Mensagem.first());
     }},
    // The CEP's digits: "80010-000" cut to eight would lose its last digit.
    {327, 8, Pic::Z, [](const D& c, FieldSink& s) { s.text(digitos(c.titulo->Sacado.CEP, 8, "CEP")); }},
    {335, 20, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {355, 38, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {393, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {395, 6, Pic::N, [](const D& c, FieldSink& s) { s.number(c.sequencia); }},
};

}  // namespace
}  // namespace bancounicredsc

void TVIRuBancoUnicredSC::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    bancounicredsc::D ctx{&titulo, &cedente(), {}, {}, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
                          DefineEspecieDoc(titulo), instrucoes400(titulo), DefineTipoSacado(titulo),
                          int(remessa.size()) + 1};
    DefineNossoNumeroRemessa(titulo, ctx.nossoNumero, ctx.digito);
    anexar400(titulo, remessa, Cnab::fill<bancounicredsc::D>(bancounicredsc::kDetalhe400, ctx, 400), ctx.sequencia);
}

QStringList TVIRuBancoUnicredSC::ProblemasDeLayout()
{
    return Cnab::layoutProblems("detalhe 400", 400, bancounicredsc::kDetalhe400);
}

#include "finance/boleto/virubancocresolscrs.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubancobradesco.h"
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

TVIRuBancoCresolSCRS::TVIRuBancoCresolSCRS(TVIRuBanco& owner) : TVIRuBancoUniprime(owner)
{
    fpNumero = 237;
    fpDigito = 2;
    fpNome = QStringLiteral("Bradesco");
    fpNumeroCorrespondente = 133;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 5;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
}

namespace bancocresolscrs {
namespace {

// The agency as a number of at most four digits: a longer one is refused, not cut.
QString agenciaQuatroDigitos(const QString& agencia)
{
    const qint64 numero = LerInteiro(agencia).value_or(0);
    if (numero > 9999)
        throw EVIRuBoleto(QStringLiteral("Agência deve ter até 4 dígitos para o código de barras: %1").arg(agencia));
    return ZeroFill(numero, 4);
}

constexpr Field<H4> kHeaderProprio400[] = {
    // The agreement's digits, as the return's company code is compared with them.
    {27, 20, Pic::Z, [](const H4& c, FieldSink& s) {
         const QString digitos = SomenteNumeros(c.cedente->Convenio);
         if (digitos.size() > 20)
             throw EVIRuBoleto(QStringLiteral("Convênio não cabe em 20 posições do arquivo: %1").arg(c.cedente->Convenio));
         s.text(digitos);
     }},
    {47, 30, Pic::B, [](const H4& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::blanks<H4>(109, 2),
};

constexpr Field<R4> kDetalheProprio400[] = {
    Cnab::blanks<R4>(63, 3),
    Cnab::blanks<R4>(83, 10),
    Cnab::blanks<R4>(140, 8),
    Cnab::blanks<R4>(150, 1),
    Cnab::blanks<R4>(157, 4),
    Cnab::blanks<R4>(335, 60),
};

constexpr Field<R4> kMensagemPropria400[] = {
    Cnab::zeros<R4>(322, 38),
};

constexpr Cnab::Code<T, const char*> kCodigosRemessa[] = {
    {T::toRemessaBaixar, "02"}, {T::toRemessaProtestoFinsFalimentares, "03"},
    {T::toRemessaConcederAbatimento, "04"}, {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaAlterarVencimento, "06"}, {T::toRemessaAlterarControleParticipante, "07"},
    {T::toRemessaAlterarNumeroControle, "08"}, {T::toRemessaProtestar, "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "10"}, {T::toRemessaCancelarInstrucaoProtesto, "11"},
    {T::toRemessaAlterarValorTitulo, "20"}, {T::toRemessaTransferenciaCarteira, "23"},
    {T::toRemessaDevTransferenciaCarteira, "24"}, {T::toRemessaOutrasOcorrencias, "31"},
};

constexpr Cnab::Code<QStringView, const char*> kEspecies[] = {
    {u"CH", "01"}, {u"DM", "02"}, {u"DS", "04"}, {u"DR", "06"}, {u"LC", "07"}, {u"NP", "12"}, {u"RC", "17"},
    {u"ND", "19"}, {u"WR", "26"}, {u"DE", "27"}, {u"DAM", "28"}, {u"DU", "29"}, {u"EC", "30"}, {u"OU", "99"},
};

// The shared remittance codes read back, with 10 and 11 where the layout has 18 and 19.
constexpr Cnab::Code<int, T> kTiposRemessaProprios[] = {
    {10, T::toRemessaCancelarInstrucaoProtestoBaixa}, {11, T::toRemessaCancelarInstrucaoProtesto},
};
constexpr int kTiposRemessaSem[] = {18, 19};

}  // namespace
}  // namespace bancocresolscrs

QString TVIRuBancoCresolSCRS::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    return LayoutBradesco::campoLivre(bancocresolscrs::agenciaQuatroDigitos(cedente().Agencia()), titulo.Carteira(),
                                      titulo.NossoNumero(), cedente().Conta());
}

QString TVIRuBancoCresolSCRS::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    return bancocresolscrs::agenciaQuatroDigitos(c.Agencia()) + QLatin1Char('-') + c.AgenciaDigito + QLatin1Char('/')
        + c.Conta() + QLatin1Char('-') + c.ContaDigito;
}

QString TVIRuBancoCresolSCRS::GerarRegistroTransacao240(TVIRuTitulo&)
{
    throw EVIRuBoleto(QStringLiteral("CNAB 240 não implementado para esse Banco!"));
}

const Cnab::Changes<int, TVIRuTipoOcorrencia>& TVIRuBancoCresolSCRS::TiposRemessa() const
{
    static const Cnab::Changes<int, TVIRuTipoOcorrencia> tabela{
        LayoutBradesco::tiposRemessa(), bancocresolscrs::kTiposRemessaProprios, bancocresolscrs::kTiposRemessaSem};
    return tabela;
}

QString TVIRuBancoCresolSCRS::CodigoEmpresaRetorno400() const
{
    return PadLeft(SomenteNumeros(cedente().Convenio), 20, QLatin1Char('0'));
}

void TVIRuBancoCresolSCRS::DefineRejeicaoComplementoRetorno(const LineReader& l, TVIRuTitulo& t)
{
    for (int pos = 214; pos <= 222; pos += 2) {
        const QString codigo = l.text(pos, 2);
        if (codigo.trimmed().isEmpty() || codigo.trimmed() == QLatin1String("00"))
            continue;
        t.MotivoRejeicaoComando.append(codigo);
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, codigo));
    }
}

QString TVIRuBancoCresolSCRS::CodigoRemessa400(TVIRuTipoOcorrencia tipo) const
{
    return Cnab::lookup(bancocresolscrs::kCodigosRemessa, tipo).value_or(QStringLiteral("01"));
}

QString TVIRuBancoCresolSCRS::EspecieRemessa400(const TVIRuTitulo& titulo) const
{
    return Cnab::lookup(bancocresolscrs::kEspecies, titulo.EspecieDoc.trimmed()).value_or(titulo.EspecieDoc);
}

QString TVIRuBancoCresolSCRS::InstrucoesRemessa400(const TVIRuTitulo&, const QString&) const
{
    return {};   // the layout leaves 157-160 blank
}

Currency TVIRuBancoCresolSCRS::MultaRemessa400(const TVIRuTitulo& titulo) const
{
    return TVIRuBancoBradesco::CalcularPercentualMulta(titulo);
}

QString TVIRuBancoCresolSCRS::MontarHeader400(const Header400& ctx) const
{
    return Cnab::fillLayers(ctx, 400, CamposHeader400(), bancocresolscrs::kHeaderProprio400);
}

QString TVIRuBancoCresolSCRS::MontarDetalhe400(const Registro400& ctx) const
{
    return Cnab::fillLayers(ctx, 400, CamposDetalhe400(), bancocresolscrs::kDetalheProprio400);
}

QString TVIRuBancoCresolSCRS::MontarMensagem400(const Registro400& ctx) const
{
    if (ctx.titulo->Mensagem.size() < 2)
        return {};
    return Cnab::fillLayers(ctx, 400, CamposMensagem400(), bancocresolscrs::kMensagemPropria400);
}

#include "finance/boleto/virubancosisprime.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/virutitulo.h"

#include <cstdlib>

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;
using R4 = TVIRuBancoUniprime::Registro400;

TVIRuBancoSisprime::TVIRuBancoSisprime(TVIRuBanco& owner) : TVIRuBancoUniprime(owner)
{
    fpNumero = 84;
    fpDigito = 1;
    fpNome = QStringLiteral("SISPRIME");
}

namespace bancosisprime {
namespace {

constexpr LayoutBradesco::Motivo kMotivosProprios[] = {
    {{T::toRetornoBaixaRejeitada, 42}, u"42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {{T::toRetornoComandoRecusado, 28}, u"28-Código de desconto via Telebradesco inválido"},
    {{T::toRetornoDebitoTarifas, 13}, u"13-Tarifa titulo pago no banco cedente"},
    {{T::toRetornoDebitoTarifas, 110}, u"110-Tarifa reg/pagto Bradesco Expresso"},
    {{T::toRetornoRegistroConfirmado, 27}, u"27-Valor/taxa de juros mora inválido"},
    {{T::toRetornoRegistroRecusado, 45}, u"Nome do pagador nao informado"},
};

template <QString TVIRuSacado::*Campo>
void doSacado(const R4& c, FieldSink& s)
{
    s.text(c.titulo->Sacado.*Campo);
}

// Laid over Uniprime's detail: the fields Sisprime fills otherwise.
constexpr Field<R4> kDetalheProprio400[] = {
    Cnab::lit<R4>(63, 3, "084"),
    Cnab::blanks<R4>(83, 10),
    Cnab::blanks<R4>(94, 15),
    Cnab::blanks<R4>(140, 8),
    Cnab::blanks<R4>(193, 13),
    {275, 40, Pic::A, [](const R4& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(p.Logradouro + QLatin1Char(' ') + p.Numero + QLatin1Char(' ') + p.Complemento);
     }},
    {335, 20, Pic::A, doSacado<&TVIRuSacado::Bairro>},
    {355, 38, Pic::A, doSacado<&TVIRuSacado::Cidade>},
    {393, 2, Pic::A, doSacado<&TVIRuSacado::UF>},
};

template <int N>
void linhaMensagem(const R4& c, FieldSink& s)
{
    if (c.titulo->Mensagem.size() > N)
        s.text(c.titulo->Mensagem.at(N));
}

constexpr Field<R4> kMensagem400[] = {
    Cnab::lit<R4>(1, 1, "2"),
    {2, 80, Pic::A, linhaMensagem<0>},
    {82, 80, Pic::A, linhaMensagem<1>},
    {162, 80, Pic::A, linhaMensagem<2>},
    {242, 80, Pic::A, linhaMensagem<3>},
    Cnab::blanks<R4>(322, 73),
    {395, 6, Pic::N, [](const R4& c, FieldSink& s) { s.number(c.linhas + 2); }},
};

qint64 diasEntre(const QDate& de, const QDate& ate)
{
    return de.isValid() && ate.isValid() ? std::llabs(de.daysTo(ate)) : 0;
}

}  // namespace
}  // namespace bancosisprime

const LayoutBradesco::TabelaMotivos& TVIRuBancoSisprime::Motivos() const
{
    static const LayoutBradesco::TabelaMotivos tabela{LayoutBradesco::motivos(), bancosisprime::kMotivosProprios};
    return tabela;
}

QString TVIRuBancoSisprime::CodigoEmpresaRetorno400() const
{
    return PadLeft(cedente().Convenio, 20, QLatin1Char('0'));
}

QString TVIRuBancoSisprime::InstrucoesRemessa400(const TVIRuTitulo& t, const QString&) const
{
    qint64 codigo = LerInteiro(t.Instrucao1.trimmed()).value_or(0);
    if (codigo == 0) {
        if (t.DiasDeProtesto() >= 1)
            codigo = t.TipoDiasProtesto() == TVIRuTipoDiasIntrucao::diCorridos ? 1 : 2;
        else
            codigo = t.DiasDeNegativacao() >= 1 ? 7 : 3;
    }
    qint64 dias = 0;
    switch (codigo) {
        case 1:
            dias = bancosisprime::diasEntre(t.Vencimento(), t.DataProtesto());
            break;
        case 2: dias = t.Vencimento().isValid() && t.DataProtesto().isValid() ? DiasUteisEntre(t.Vencimento(), t.DataProtesto()) : 0; break;
        case 7:
            dias = bancosisprime::diasEntre(t.Vencimento(), t.DataNegativacao());
            break;
        case 3:
        case 99:
            break;
        default:
            codigo = 0;
            break;
    }
    // The whole term is checked, so a term of 105 days is not taken for 10.
    if ((codigo == 1 || codigo == 2 || codigo == 7) && (dias < 5 || dias > 55))
        throw EVIRuBoleto(QStringLiteral("O número de dias a protestar / negativar deve ser mínimo 05 a máximo 55 dias"));
    return ZeroFill(codigo, 2) + ZeroFill(dias, 2);
}

QString TVIRuBancoSisprime::MontarDetalhe400(const Registro400& ctx) const
{
    return Cnab::fillLayers(ctx, 400, CamposDetalhe400(), bancosisprime::kDetalheProprio400);
}

QString TVIRuBancoSisprime::MontarMensagem400(const Registro400& ctx) const
{
    if (ctx.titulo->Mensagem.isEmpty())
        return {};
    return Cnab::fill<R4>(bancosisprime::kMensagem400, ctx, 400);
}

QStringList TVIRuBancoSisprime::ProblemasDeLayout()
{
    return Cnab::layoutProblems("mensagem 400", 400, bancosisprime::kMensagem400);
}

int TVIRuBancoSisprime::DefinePosicaoNossoNumeroRetorno()
{
    return TVIRuBancoClass::DefinePosicaoNossoNumeroRetorno();
}

#include "finance/boleto/virubancobradescosicoob.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/layoutbic.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/virutitulo.h"

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::LineReader;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoBradescoSICOOB::TVIRuBancoBradescoSICOOB(TVIRuBanco& owner) : TVIRuBancoLayoutBradesco(owner)
{
    fpNumero = 237;
    fpDigito = 2;
    fpNome = QStringLiteral("Bradesco");
    fpNumeroCorrespondente = 756;
    fpTamanhoMaximoNossoNum = 6;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
}

QString TVIRuBancoBradescoSICOOB::CorpoNossoNumero(const TVIRuTitulo& titulo) const
{
    if (!titulo.DataDocumento.isValid())
        throw EVIRuBoleto(QStringLiteral("Data do documento não informada: o nosso número do %1 começa pelo seu ano").arg(fpNome));
    const QString convenio = cedente().Convenio.trimmed();
    if (convenio.size() > 3)   // cut, it would name another agreement
        throw EVIRuBoleto(QStringLiteral("Convênio deve ter até 3 caracteres para o %1: %2").arg(fpNome, convenio));
    return FormataData(titulo.DataDocumento, u"yy") + PadLeft(convenio, 3, QLatin1Char('0'))
        + PadLeft(titulo.NossoNumero(), 6, QLatin1Char('0'));
}

QString TVIRuBancoBradescoSICOOB::DefineDoctoDigitoNossoNumero(const TVIRuTitulo& titulo)
{
    return QLatin1Char('9') + CorpoNossoNumero(titulo);
}

QString TVIRuBancoBradescoSICOOB::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return CorpoNossoNumero(titulo) + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoBradescoSICOOB::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    return LayoutBradesco::campoLivre(SomenteNumeros(cedente().Agencia()), PadLeft(SomenteNumeros(titulo.Carteira()), 2),
                                      CorpoNossoNumero(titulo), cedente().Conta());
}

// ---------------------------------------------------------------------------------------------
// Code tables: Bic's occurrence codes without the row of code 29, and "02" for a type without
// a row; the motive texts of Bradesco's layout for the codes this bank has.

namespace bancobradescosicoob {
namespace {

constexpr int kSemOcorrencias[] = {29};

const LayoutBic::TabelaOcorrencias& ocorrencias()
{
    static const LayoutBic::TabelaOcorrencias tabela{LayoutBic::ocorrencias(), {}, kSemOcorrencias};
    return tabela;
}

constexpr LayoutBradesco::Motivo kMotivosProprios[] = {
    {{T::toRetornoBaixadoInstAgencia, 0}, u"00-Baixa Comandada"},
    {{T::toRetornoComandoRecusado, 28}, u"28-Código de desconto via Telebradesco inválido"},
    {{T::toRetornoBaixaRejeitada, 42}, u"42-Codigo para baixa/devolucao via Telebradesco invalido"},
};

constexpr int kAlteracaoOutrosDados[] = {1, 4, 5, 8, 15, 16, 17, 18, 24, 29, 30, 31, 33, 34, 38, 39, 40, 42, 60, 85};
constexpr int kBaixadoInstAgencia[] = {0, 14, 15};
constexpr int kBaixadoViaArquivo[] = {10};
constexpr int kBaixaRejeitada[] = {4, 7, 8, 10, 15, 40, 42, 60, 77, 85};
constexpr int kComandoRecusado[] = {1, 2, 4, 5, 7, 8, 10, 15, 16, 17, 18, 20, 21, 22, 24, 28, 29, 30,
                                    31, 33, 34, 36, 38, 39, 40, 41, 42, 45, 46, 47, 48, 50, 53, 60, 85, 86};
constexpr int kDebitoTarifas[] = {3, 4, 8};
constexpr int kDesagendamento[] = {81, 82};
constexpr int kCepIrregular[] = {48};
constexpr int kRegistroConfirmado[] = {0, 17, 21, 24, 38, 39, 43, 45, 46, 47, 48, 50, 53, 54, 67, 68, 69, 70, 71, 72, 73, 75, 86};
constexpr int kRegistroRecusado[] = {2, 3, 4, 5, 7, 8, 9, 10, 16, 18, 20, 21, 22, 24, 38, 44, 50, 63, 68, 69, 70, 71, 72, 73, 74, 75};

// The motive codes the bank names, by occurrence type.
const Cnab::Code<T, std::span<const int>> kCodigosMotivo[] = {
    {T::toRetornoAlteracaoOutrosDadosRejeitada, kAlteracaoOutrosDados}, {T::toRetornoBaixadoInstAgencia, kBaixadoInstAgencia},
    {T::toRetornoBaixadoViaArquivo, kBaixadoViaArquivo},   {T::toRetornoBaixaRejeitada, kBaixaRejeitada},
    {T::toRetornoComandoRecusado, kComandoRecusado},       {T::toRetornoDebitoTarifas, kDebitoTarifas},
    {T::toRetornoDesagendamentoDebitoAutomatico, kDesagendamento},
    {T::toRetornoEntradaRejeitaCEPIrregular, kCepIrregular}, {T::toRetornoRegistroConfirmado, kRegistroConfirmado},
    {T::toRetornoRegistroRecusado, kRegistroRecusado},
};

}  // namespace
}  // namespace bancobradescosicoob

TVIRuTipoOcorrencia TVIRuBancoBradescoSICOOB::CodOcorrenciaToTipo(int codigo)
{
    return LayoutBic::tipo(bancobradescosicoob::ocorrencias(), codigo);
}

QString TVIRuBancoBradescoSICOOB::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    return LayoutBic::codigo(bancobradescosicoob::ocorrencias(), tipo, QStringLiteral("02"));
}

QString TVIRuBancoBradescoSICOOB::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    return LayoutBic::descricao(bancobradescosicoob::ocorrencias(), TipoOcorrenciaToCod(tipo));
}

TVIRuTipoOcorrencia TVIRuBancoBradescoSICOOB::CodOcorrenciaToTipoRemessa(int codigo)
{
    return LayoutBradesco::tipoRemessa({LayoutBic::tiposRemessa()}, codigo);
}

QString TVIRuBancoBradescoSICOOB::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    static const LayoutBradesco::TabelaMotivos tabela{LayoutBradesco::motivos(), bancobradescosicoob::kMotivosProprios};
    const std::optional<std::span<const int>> codigos = Cnab::lookup(bancobradescosicoob::kCodigosMotivo, tipo);
    const bool temTexto = codigos && std::find(codigos->begin(), codigos->end(), motivo) != codigos->end();
    return LayoutBradesco::motivo(temTexto ? tabela : LayoutBradesco::TabelaMotivos{}, tipo, motivo);
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 remittance

namespace bancobradescosicoob {
namespace {

struct H {
    const TVIRuBancoBradescoSICOOB* banco;
    const TVIRuCedente* cedente;
    int numeroRemessa;
    QDate hoje;
};

struct D {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString corpo;
    QString digito;
    QString ocorrencia;
    QString especie;
    QString instrucoes;
    int linhas;
};

QString tipoPessoa(TVIRuPessoa p)
{
    return p == TVIRuPessoa::pFisica ? QStringLiteral("01") : p == TVIRuPessoa::pJuridica ? QStringLiteral("02") : QStringLiteral("00");
}

template <int N>
void linhaMensagem(const D& c, FieldSink& s)
{
    if (c.titulo->Mensagem.size() > N)
        s.text(c.titulo->Mensagem.at(N));
}

void agenciaComDigito(FieldSink& s, const TVIRuCedente& c)
{
    digitosQueCabem(s, c.Agencia() + c.AgenciaDigito, QStringLiteral("Agência"));
}

constexpr Field<H> kHeader400[] = {
    Cnab::lit<H>(1, 11, "01REMESSA01"),
    Cnab::lit<H>(12, 15, "COBRANCA"),
    {27, 13, Pic::Z, [](const H& c, FieldSink& s) { agenciaComDigito(s, *c.cedente); }},
    {40, 7, Pic::Z, [](const H& c, FieldSink& s) { digitosQueCabem(s, c.cedente->CodigoCedente, QStringLiteral("Código do cedente")); }},
    {47, 30, Pic::A, [](const H& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    {77, 3, Pic::N, [](const H& c, FieldSink& s) { s.number(c.banco->NumeroCorrespondente()); }},
    Cnab::lit<H>(80, 15, "BANCOOB"),
    {95, 6, Pic::N, [](const H& c, FieldSink& s) { s.date(c.hoje); }},
    Cnab::blanks<H>(101, 8),
    Cnab::lit<H>(109, 2, "SX"),
    {111, 7, Pic::N, [](const H& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::blanks<H>(118, 277),
    Cnab::lit<H>(395, 6, "000001"),
};

constexpr Field<D> kDetalhe400[] = {
    Cnab::lit<D>(1, 1, "1"),
    Cnab::zeros<D>(2, 19),
    {21, 10, Pic::Z, [](const D& c, FieldSink& s) { agenciaComDigito(s, *c.cedente); }},
    {31, 7, Pic::Z, [](const D& c, FieldSink& s) { digitosQueCabem(s, c.cedente->CodigoCedente, QStringLiteral("Código do cedente")); }},
    {38, 25, Pic::A, [](const D& c, FieldSink& s) {
         s.text(c.titulo->SeuNumero.isEmpty() ? c.titulo->NumeroDocumento : c.titulo->SeuNumero);
     }},
    Cnab::zeros<D>(63, 8),
    {71, 11, Pic::A, [](const D& c, FieldSink& s) { s.text(c.corpo); }},
    {82, 1, Pic::A, [](const D& c, FieldSink& s) { s.text(c.digito); }},
    {83, 10, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorDescontoAntDia); }},
    {93, 1, Pic::A, [](const D& c, FieldSink& s) {
         s.text(c.cedente->ResponEmissao == TVIRuResponEmissao::tbCliEmite ? u"2" : u"1");
     }},
    Cnab::lit<D>(94, 1, "N"),
    Cnab::blanks<D>(95, 14),
    {109, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.ocorrencia); }},
    {111, 10, Pic::A, [](const D& c, FieldSink& s) {
         s.text(c.titulo->NumeroDocumento.isEmpty() ? c.titulo->SeuNumero : c.titulo->NumeroDocumento);
     }},
    {121, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::zeros<D>(140, 8),
    {148, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.especie); }},
    Cnab::lit<D>(150, 1, "N"),
    {151, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 4, Pic::A, [](const D& c, FieldSink& s) { s.text(c.instrucoes); }},
    {161, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::N, [](const D& c, FieldSink& s) {
         const QDate& d = c.titulo->DataDesconto;
         if (d.isValid() && d >= QDate(2000, 1, 1))
             s.date(d);
         else
             s.zeros();
     }},
    {180, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    Cnab::zeros<D>(193, 13),
    {206, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(tipoPessoa(c.titulo->Sacado.Pessoa)); }},
    {221, 14, Pic::Z, [](const D& c, FieldSink& s) { digitosQueCabem(s, c.titulo->Sacado.CNPJCPF, QStringLiteral("CNPJ/CPF do pagador")); }},
    {235, 40, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {275, 40, Pic::A, [](const D& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(p.Logradouro + QLatin1Char(' ') + p.Numero + QLatin1Char(' ') + p.Bairro + QLatin1Char(' ') + p.Cidade
                + QLatin1Char(' ') + p.UF);
     }},
    {315, 12, Pic::A, linhaMensagem<0>},
    // The CEP's digits: "80010-000" cut to eight would lose its last digit.
    {327, 8, Pic::Z, [](const D& c, FieldSink& s) { digitosQueCabem(s, c.titulo->Sacado.CEP, QStringLiteral("CEP")); }},
    Cnab::blanks<D>(335, 1),
    {336, 14, Pic::Z, [](const D& c, FieldSink& s) {
         digitosQueCabem(s, c.titulo->Sacado.SacadoAvalista.CNPJCPF, QStringLiteral("CNPJ/CPF do avalista"));
     }},
    {350, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(tipoPessoa(c.titulo->Sacado.SacadoAvalista.Pessoa)); }},
    {352, 43, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }},
    {395, 6, Pic::N, [](const D& c, FieldSink& s) { s.number(c.linhas + 1); }},
};

constexpr Field<D> kMensagem400[] = {
    Cnab::lit<D>(1, 1, "2"),
    {2, 80, Pic::A, linhaMensagem<1>},
    {82, 80, Pic::A, linhaMensagem<2>},
    {162, 80, Pic::A, linhaMensagem<3>},
    {242, 80, Pic::A, linhaMensagem<4>},
    Cnab::blanks<D>(322, 45),
    {367, 3, Pic::N, [](const D& c, FieldSink& s) { s.number(LerInteiro(c.titulo->Carteira().trimmed()).value_or(0)); }},
    Cnab::zeros<D>(370, 25),
    {395, 6, Pic::N, [](const D& c, FieldSink& s) { s.number(c.linhas + 2); }},
};

constexpr Cnab::Code<QStringView, const char*> kEspecies[] = {
    {u"DM", "01"}, {u"NP", "02"}, {u"NS", "03"}, {u"CS", "04"}, {u"ND", "11"}, {u"DS", "12"}, {u"OU", "99"},
};

}  // namespace
}  // namespace bancobradescosicoob

void TVIRuBancoBradescoSICOOB::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa)
{
    QString linha = Cnab::fill<bancobradescosicoob::H>(bancobradescosicoob::kHeader400,
                                                       {this, &cedente(), numeroRemessa, QDate::currentDate()}, 400);
    UpperAscii(linha);
    remessa.append(linha);
}

void TVIRuBancoBradescoSICOOB::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    // The remittance codes are Bic's, read the other way; a type without one registers.
    const std::optional<int> codigo = Cnab::reverseLookup(Cnab::Changes<int, T>{LayoutBic::tiposRemessa()},
                                                          titulo.OcorrenciaOriginal.Tipo);
    bancobradescosicoob::D ctx{&titulo, &cedente(), CorpoNossoNumero(titulo), CalcularDigitoVerificador(titulo),
                               codigo ? ZeroFill(*codigo, 2) : QStringLiteral("01"),
                               Cnab::lookup(bancobradescosicoob::kEspecies, titulo.EspecieDoc.trimmed()).value_or(titulo.EspecieDoc),
                               {}, int(remessa.size())};
    ctx.instrucoes = LayoutBradesco::instrucoes400(titulo, ctx.ocorrencia, fpNome);
    QString detalhe = Cnab::fill<bancobradescosicoob::D>(bancobradescosicoob::kDetalhe400, ctx, 400);
    QString mensagem = titulo.Mensagem.size() >= 2
        ? Cnab::fill<bancobradescosicoob::D>(bancobradescosicoob::kMensagem400, ctx, 400)
        : QString();
    UpperAscii(detalhe);
    remessa.append(detalhe);
    if (!mensagem.isEmpty()) {
        UpperAscii(mensagem);
        remessa.append(mensagem);
    }
}

QStringList TVIRuBancoBradescoSICOOB::ProblemasDeLayout()
{
    using Cnab::layoutProblems;
    return layoutProblems("header 400", 400, bancobradescosicoob::kHeader400)
        + layoutProblems("detalhe 400", 400, bancobradescosicoob::kDetalhe400)
        + layoutProblems("mensagem 400", 400, bancobradescosicoob::kMensagem400);
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 return

void TVIRuBancoBradescoSICOOB::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const LineReader header(retorno.value(0), 1);
    if (header.numberOr(77, 3, -1) != fpNumeroCorrespondente)
        throw EVIRuBoleto(b.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + fpNome);
    if (retorno.size() < 2)
        header.fail(QStringLiteral("o arquivo termina sem o registro trailer; o arquivo está incompleto"));
    const LineReader primeiro(retorno.at(1), 2);
    primeiro.requireLength(400);
    const QString agencia = header.trimmed(101, fpTamanhoAgencia);
    const QString conta = header.trimmed(106, fpTamanhoConta);
    const QString cnpjcpf = primeiro.text(4, 14);
    b.NumeroArquivo = int(header.numberOr(109, 5, 0));
    b.DataArquivo = header.date(95, 6);
    ValidarDadosRetorno(agencia, conta, SomenteNumeros(cnpjcpf), false);
    // The file names the beneficiary, configured or not.
    c.Nome = header.trimmed(47, 30);
    c.setCNPJCPF(cnpjcpf);
    c.setAgencia(agencia);
    c.AgenciaDigito = header.text(105, 1);
    c.setConta(conta);
    c.ContaDigito = header.text(113, 1);
    c.setTipoInscricao(primeiro.numberOr(2, 2, 0) == 1 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
}

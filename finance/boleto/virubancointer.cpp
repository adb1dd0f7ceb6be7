#include "finance/boleto/virubancointer.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/layoutinterbs2.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::LineReader;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoInter::TVIRuBancoInter(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNome = QStringLiteral("INTER");
    fpNumero = 77;
    fpDigito = 9;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 9;
    fpTamanhoCarteira = 3;
    fpCodigosMoraAceitos = QStringLiteral("012");
}

namespace bancointer {
namespace {

bool carteira112(const QString& carteira) { return carteira.trimmed() == QLatin1String("112"); }

struct Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    int numeroRemessa;
    QString nossoNumero;   // number and digit, 11 wide
    QString codigoJuros;
    qint64 juros;
    QString dataJuros;
    QString codigoDesconto;
    qint64 diasBaixa;
    QString especie;
    int sequencia;
};

QString semAcentos(const QString& s) { return RemoveAcentos(s); }
// Parts joined by single blanks; empty parts leave no double blank.
QString juntar(const QStringList& partes) { return semAcentos(partes.join(QLatin1Char(' '))).simplified(); }
void sequencia(const Ctx& c, FieldSink& s) { s.number(c.sequencia); }

constexpr Field<Ctx> kHeader400[] = {
    Cnab::lit<Ctx>(1, 11, "01REMESSA01"),
    Cnab::lit<Ctx>(12, 15, "COBRANCA"),
    Cnab::blanks<Ctx>(27, 20),
    {47, 30, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<Ctx>(77, 3, "077"),
    Cnab::lit<Ctx>(80, 15, "INTER"),
    {95, 6, Pic::N, [](const Ctx&, FieldSink& s) { s.date(QDate::currentDate()); }},
    Cnab::blanks<Ctx>(101, 10),
    {111, 7, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::blanks<Ctx>(118, 277),
    Cnab::lit<Ctx>(395, 6, "000001"),
};

constexpr Field<Ctx> kDetalhe400[] = {
    Cnab::lit<Ctx>(1, 1, "1"),
    Cnab::blanks<Ctx>(2, 19),
    {21, 3, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Carteira().trimmed()); }},
    Cnab::lit<Ctx>(24, 4, "0001"),
    {28, 10, Pic::N, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->Conta() + c.cedente->ContaDigito); }},
    {38, 25, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    Cnab::blanks<Ctx>(63, 3),
    {66, 1, Pic::A, [](const Ctx& c, FieldSink& s) {
         s.latin1(c.titulo->PercentualMulta <= Currency() ? "0" : c.titulo->MultaValorFixo ? "1" : "2");
     }},
    {67, 13, Pic::N, [](const Ctx& c, FieldSink& s) {
         s.number(c.titulo->MultaValorFixo && c.titulo->PercentualMulta > Currency() ? EscalaPar(c.titulo->PercentualMulta, 2) : 0);
     }},
    {80, 4, Pic::N, [](const Ctx& c, FieldSink& s) {
         s.number(!c.titulo->MultaValorFixo && c.titulo->PercentualMulta > Currency() ? EscalaPar(c.titulo->PercentualMulta, 2) : 0);
     }},
    {84, 6, Pic::N, [](const Ctx& c, FieldSink& s) {
         s.date(c.titulo->PercentualMulta > Currency() ? c.titulo->DataMulta : QDate());
     }},
    {90, 11, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.nossoNumero); }},
    Cnab::blanks<Ctx>(101, 8),
    Cnab::lit<Ctx>(109, 2, "01"),
    {111, 10, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {121, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    {140, 2, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.diasBaixa); }},
    Cnab::blanks<Ctx>(142, 6),
    {148, 2, Pic::B, [](const Ctx& c, FieldSink& s) { s.text(c.especie); }},
    Cnab::lit<Ctx>(150, 1, "N"),
    Cnab::blanks<Ctx>(151, 9),
    {160, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.codigoJuros); }},
    {161, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.codigoJuros == QLatin1String("1") ? c.juros : 0); }},
    {174, 4, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.codigoJuros == QLatin1String("2") ? c.juros : 0); }},
    {178, 6, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.dataJuros); }},
    {184, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.codigoDesconto); }},
    {185, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    Cnab::zeros<Ctx>(198, 4),
    {202, 6, Pic::N, [](const Ctx& c, FieldSink& s) {
         s.date(c.titulo->ValorDesconto > Currency() ? c.titulo->DataDesconto : QDate());
     }},
    {208, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {221, 2, Pic::A, [](const Ctx& c, FieldSink& s) {
         const TVIRuPessoa p = c.titulo->Sacado.Pessoa;
         s.latin1(p == TVIRuPessoa::pFisica ? "01" : p == TVIRuPessoa::pJuridica ? "02" : "99");
     }},
    {223, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {237, 40, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(semAcentos(c.titulo->Sacado.NomeSacado)); }},
    {277, 40, Pic::A, [](const Ctx& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(juntar({p.Logradouro, p.Numero, p.Complemento, p.Bairro, p.Cidade, p.UF}));
     }},
    {317, 8, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {325, 70, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Mensagem.join(QLatin1Char(' '))); }},
    {395, 6, Pic::N, sequencia},
};

constexpr Field<Ctx> kEmailAvalista400[] = {
    Cnab::lit<Ctx>(1, 1, "3"),
    {2, 50, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.Email); }},
    Cnab::blanks<Ctx>(52, 343),
    {395, 6, Pic::N, sequencia},
};

// Laid over the e-mail record when there is a guarantor.
constexpr Field<Ctx> kAvalista400[] = {
    {62, 2, Pic::A, [](const Ctx& c, FieldSink& s) {
         s.latin1(c.titulo->Sacado.SacadoAvalista.Pessoa == TVIRuPessoa::pFisica ? "01" : "02");
     }},
    {64, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CNPJCPF); }},
    {78, 60, Pic::B, [](const Ctx& c, FieldSink& s) { s.text(semAcentos(c.titulo->Sacado.SacadoAvalista.NomeAvalista)); }},
    {138, 60, Pic::A, [](const Ctx& c, FieldSink& s) {
         const TVIRuSacadoAvalista& a = c.titulo->Sacado.SacadoAvalista;
         s.text(juntar({a.Logradouro, a.Numero, a.Complemento}));
     }},
    {198, 45, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.Bairro); }},
    {243, 8, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CEP); }},
    {251, 30, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.Cidade); }},
    {281, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.UF); }},
};

constexpr Cnab::Code<int, T> kRetorno[] = {
    {2, T::toRetornoRegistroConfirmado}, {3, T::toRetornoRegistroRecusado},
    {6, T::toRetornoLiquidado}, {7, T::toRetornoBaixaSimples},
};

const QString kSem240 = QStringLiteral("Não permitido para o layout deste banco.");

}  // namespace
}  // namespace bancointer

QString TVIRuBancoInter::GetLocalPagamento()
{
    return QStringLiteral("Pagavel em qualquer banco até o vencimento.");
}

int TVIRuBancoInter::CalcularTamMaximoNossoNumero(const QString& carteira, const QString&, const QString&)
{
    fpTamanhoMaximoNossoNum = carteira == QLatin1String("112") ? 11 : 10;
    return fpTamanhoMaximoNossoNum;
}

QString TVIRuBancoInter::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    const int tamanho = CalcularTamMaximoNossoNumero(titulo.Carteira(), {}, {});
    return QString::number(CalcDigito::Modulo10(cedente().Agencia() + titulo.Carteira() + PadLeft(titulo.NossoNumero(), tamanho)));
}

QString TVIRuBancoInter::MontarCodigoBarras(const TVIRuTitulo& titulo)
{
    if (LerInteiro(titulo.NossoNumero()).value_or(0) == 0)
        throw EVIRuBoleto(QStringLiteral("Banco ") + fpNome + QStringLiteral(" Nosso Número não Informado"));
    return TVIRuBancoClass::MontarCodigoBarras(titulo);
}

QString TVIRuBancoInter::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    // Carteira 112's number carries its own digit; the others take theirs as in the remittance.
    const QString numero = bancointer::carteira112(titulo.Carteira())
        ? PadLeft(titulo.NossoNumero(), 11)
        : PadLeft(titulo.NossoNumero(), 10) + CalcularDigitoVerificador(titulo);
    const QString livre = c.Agencia() + titulo.Carteira() + PadLeft(c.CodigoCedente, 7) + numero;
    // A longer code would be cut into another beneficiary's.
    if (c.CodigoCedente.size() > 7 || livre.size() != 25 || !SoDigitos(livre))
        throw EVIRuBoleto(QStringLiteral("Agência (4), carteira (3) e código do beneficiário (7) do Inter devem ser só dígitos: %1 %2 %3")
                              .arg(c.Agencia(), titulo.Carteira(), c.CodigoCedente));
    return livre;
}

QString TVIRuBancoInter::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const bool c112 = bancointer::carteira112(titulo.Carteira());
    const QString n = PadLeft(titulo.NossoNumero(), c112 ? 11 : 10);
    return c.Agencia() + c.AgenciaDigito + QLatin1Char('/') + titulo.Carteira() + QLatin1Char('/') + n.left(10)
        + QLatin1Char('-') + (c112 ? n.mid(10, 1) : CalcularDigitoVerificador(titulo));
}

QString TVIRuBancoInter::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    return c.Agencia() + c.AgenciaDigito + QLatin1Char('/') + c.Conta();
}

TVIRuTipoOcorrencia TVIRuBancoInter::CodOcorrenciaToTipo(int codigo)
{
    return Cnab::lookup(bancointer::kRetorno, codigo).value_or(T::toTipoOcorrenciaNenhum);
}

QString TVIRuBancoInter::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    return LayoutInterBS2::TipoOcorrenciaToCod(tipo, "07");
}

QString TVIRuBancoInter::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    return LayoutInterBS2::DescricaoDoCodigo(TipoOcorrenciaToCod(tipo));
}

TVIRuTipoOcorrencia TVIRuBancoInter::CodOcorrenciaToTipoRemessa(int codigo)
{
    return LayoutInterBS2::CodOcorrenciaToTipoRemessa(codigo);
}

QString TVIRuBancoInter::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    return LayoutInterBS2::CodMotivoRejeicaoToDescricao(tipo, motivo);
}

QString TVIRuBancoInter::CalcularNomeArquivoRemessa()
{
    TVIRuBoleto& b = boleto();
    if (b.NumeroArquivo < 0 || b.NumeroArquivo > 9999999)
        throw EVIRuBoleto(QStringLiteral("Número da remessa não cabe no nome do arquivo do Inter: %1").arg(b.NumeroArquivo));
    b.NomeArqRemessa = QStringLiteral("CI400_001_") + ZeroFill(b.NumeroArquivo, 7) + QStringLiteral(".rem");
    const QString pasta = b.DirArqRemessa.endsWith(QLatin1Char('/')) ? b.DirArqRemessa.chopped(1) : b.DirArqRemessa;
    return pasta + QLatin1Char('/') + b.NomeArqRemessa;
}

// ---- remittance ----------------------------------------------------------------------------------

void TVIRuBancoInter::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa)
{
    bancointer::Ctx ctx{};
    ctx.cedente = &cedente();
    ctx.numeroRemessa = numeroRemessa;
    QString linha = Cnab::fill<bancointer::Ctx>(bancointer::kHeader400, ctx, 400);
    UpperAscii(linha);
    remessa.append(linha);
}

void TVIRuBancoInter::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    bancointer::Ctx ctx{};
    ctx.titulo = &titulo;
    ctx.cedente = &cedente();
    // Carteira 112 is numbered by the bank: zeros go, and the title keeps its own number.
    ctx.nossoNumero = bancointer::carteira112(titulo.Carteira())
        ? QString(11, QLatin1Char('0'))
        : PadLeft(PadLeft(titulo.NossoNumero(), 10) + CalcularDigitoVerificador(titulo), 11);
    ctx.codigoJuros = titulo.ValorMoraJuros <= Currency() ? QStringLiteral("0")
        : titulo.CodigoMoraJuros == TVIRuCodigoJuros::cjValorDia ? QStringLiteral("1") : QStringLiteral("2");
    ctx.juros = titulo.ValorMoraJuros > Currency() ? EscalaPar(titulo.ValorMoraJuros, 2) : 0;
    ctx.dataJuros = DefineDataMoraJuros(titulo, u"ddmmyy");
    static constexpr Cnab::Code<TVIRuTipoDesconto, const char*> kDescontos[] = {
        {TVIRuTipoDesconto::tdValorFixoAteDataInformada, "1"}, {TVIRuTipoDesconto::tdValorAntecipacaoDiaCorrido, "2"},
        {TVIRuTipoDesconto::tdValorAntecipacaoDiaUtil, "3"}, {TVIRuTipoDesconto::tdPercentualAteDataInformada, "4"},
        {TVIRuTipoDesconto::tdPercentualSobreValorNominalDiaCorrido, "5"},
        {TVIRuTipoDesconto::tdPercentualSobreValorNominalDiaUtil, "6"},
    };
    ctx.codigoDesconto = Cnab::lookup(kDescontos, titulo.TipoDesconto).value_or(QStringLiteral("0"));
    const qint64 dias = titulo.Vencimento().isValid() && titulo.DataLimitePagto.isValid()
        ? titulo.Vencimento().daysTo(titulo.DataLimitePagto) : 0;
    ctx.diasBaixa = dias == 30 || dias == 60 ? dias : 0;
    ctx.especie = titulo.EspecieDoc == QLatin1String("DM") ? QStringLiteral("01") : titulo.EspecieDoc.trimmed();
    // A wider kind would be cut into another kind's code.
    if (ctx.especie.size() > 2)
        throw EVIRuBoleto(QStringLiteral("Espécie do documento não cabe em 2 posições do arquivo do Inter: %1").arg(titulo.EspecieDoc));
    const int linhas = int(remessa.size());
    ctx.sequencia = linhas + 1;
    QStringList registros{Cnab::fill<bancointer::Ctx>(bancointer::kDetalhe400, ctx, 400)};
    const bool avalista = !titulo.Sacado.SacadoAvalista.CNPJCPF.trimmed().isEmpty();
    if (!titulo.Sacado.Email.isEmpty() || avalista) {
        ctx.sequencia = linhas + 2;
        registros.append(avalista ? Cnab::fillLayers<bancointer::Ctx>(ctx, 400, bancointer::kEmailAvalista400,
                                                                      bancointer::kAvalista400)
                                  : Cnab::fill<bancointer::Ctx>(bancointer::kEmailAvalista400, ctx, 400));
    }
    for (QString& r : registros)
        UpperAscii(r);
    remessa += registros;
}

void TVIRuBancoInter::GerarRegistroTrailler400(QStringList& remessa)
{
    remessa.append(QLatin1Char('9') + ZeroFill(remessa.size() - 1, 6) + QString(387, QLatin1Char(' '))
                   + ZeroFill(remessa.size() + 1, 6));
}

QString TVIRuBancoInter::GerarRegistroHeader240(int) { throw EVIRuBoleto(bancointer::kSem240); }

void TVIRuBancoInter::LerRetorno240(const QStringList&) { throw EVIRuBoleto(bancointer::kSem240); }

QStringList TVIRuBancoInter::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header", 400, bancointer::kHeader400);
    p += Cnab::layoutProblems("detalhe", 400, bancointer::kDetalhe400);
    p += Cnab::layoutProblems("email/avalista", 400, bancointer::kEmailAvalista400);
    return p;
}

// ---- return ------------------------------------------------------------------------------------------

void TVIRuBancoInter::LerCabecalhoRetorno400(const QStringList& retorno)
{
    const LineReader header(retorno.value(0), 1);
    conferirBancoRetorno(header.numberOr(77, 3, -1));
    if (retorno.size() < 2)
        header.fail(QStringLiteral("o arquivo termina sem o registro trailer; o arquivo está incompleto"));
    m_nomeCedenteRetorno = header.trimmed(47, 30);
    boleto().DataArquivo = header.date(95, 6);
}

void TVIRuBancoInter::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    if (boleto().LeCedenteRetorno) {
        TVIRuCedente& c = cedente();
        c.Nome = m_nomeCedenteRetorno;
        c.setAgencia(l.trimmed(24, 4));
        // The remittance wrote the account with its digit in these ten places.
        c.setConta(l.trimmed(28, 9));
        c.ContaDigito = l.text(37, 1);
    }
    t.SeuNumero = l.text(38, 25);
    t.NumeroDocumento = l.text(98, 10);
    t.setCarteira(l.text(87, 3));
    const T tipo = CodOcorrenciaToTipo(int(l.numberOr(90, 2, 0)));
    t.OcorrenciaOriginal.Tipo = tipo;
    if (tipo == T::toRetornoRegistroRecusado && !l.trimmed(241, 140).isEmpty())
        t.DescricaoMotivoRejeicaoComando.append(l.trimmed(241, 140));
    t.DataOcorrencia = l.date(92, 6);
    t.EspecieDoc = QStringLiteral("DM");
    if (const QDate d = l.date(119, 6); d.isValid())
        t.setVencimento(d);
    t.setValorDocumento(l.amount(125, 13));
    t.ValorRecebido = l.amount(160, 13);
    const bool completo = boleto().LerNossoNumeroCompleto || bancointer::carteira112(t.Carteira());
    t.setNossoNumero(l.text(71, completo ? 11 : 10));
    t.Sacado.NomeSacado = l.trimmed(182, 40);
    t.Sacado.CNPJCPF = l.trimmed(227, 14);
    if (const QDate d = l.date(173, 6); d.isValid())
        t.DataCredito = d;
}

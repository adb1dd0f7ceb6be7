#include "finance/boleto/virubancobs2.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/layoutinterbs2.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

#include <QFileInfo>

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::LineReader;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoBS2::TVIRuBancoBS2(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNome = QStringLiteral("Banco Bs2");
    fpNumero = 218;
    fpDigito = 6;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 8;
    fpTamanhoCarteira = 2;
    fpCodigosMoraAceitos = QStringLiteral("012");
    fpLayoutVersaoArquivo = 1;
}

namespace bancobs2 {
namespace {

struct Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    const TVIRuBancoClass* banco;
    int numeroRemessa;
    QString nossoNumero;
    QString comando;
    int sequencia;
};

QString semAcentos(const QString& s) { return RemoveAcentos(s); }
void sequencia(const Ctx& c, FieldSink& s) { s.number(c.sequencia); }
bool versaoAntiga(const Ctx& c) { return c.banco->LayoutVersaoArquivo() < 2; }

constexpr Field<Ctx> kHeader400[] = {
    Cnab::lit<Ctx>(1, 11, "01REMESSA01"),
    Cnab::lit<Ctx>(12, 15, "COBRANCA"),
    {27, 14, Pic::A, [](const Ctx& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    Cnab::blanks<Ctx>(41, 6),
    {47, 30, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<Ctx>(77, 3, "218"),
    Cnab::lit<Ctx>(80, 15, "BS2"),
    {95, 8, Pic::N, [](const Ctx&, FieldSink& s) { s.date(QDate::currentDate()); }},
    Cnab::zeros<Ctx>(103, 9),
    Cnab::zeros<Ctx>(112, 8),
    {120, 3, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(LerInteiro(c.banco->DensidadeGravacao()).value_or(0)); }},
    Cnab::blanks<Ctx>(123, 164),
    {287, 3, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.banco->LayoutVersaoArquivo()); }},
    Cnab::blanks<Ctx>(290, 100),
    {390, 5, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::lit<Ctx>(395, 6, "000001"),
};

qint64 multa(const TVIRuTitulo& t) { return EscalaPar(t.PercentualMulta, 2); }

constexpr Field<Ctx> kDetalhe400[] = {
    Cnab::lit<Ctx>(1, 1, "1"),
    Cnab::zeros<Ctx>(2, 10),
    Cnab::blanks<Ctx>(12, 5),
    {17, 1, Pic::A, [](const Ctx& c, FieldSink& s) {
         const TVIRuSacadoAvalista& a = c.titulo->Sacado.SacadoAvalista;
         const QString doc = SomenteNumeros(a.CNPJCPF);
         if (doc.isEmpty())
             return s.latin1("0");
         if (a.Pessoa == TVIRuPessoa::pFisica || a.Pessoa == TVIRuPessoa::pJuridica)
             return s.latin1(a.Pessoa == TVIRuPessoa::pFisica ? "1" : "2");
         s.latin1(doc.size() == 11 ? "1" : "2");   // no kind given: the document tells
     }},
    {18, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CNPJCPF); }},
    Cnab::blanks<Ctx>(32, 3),
    {35, 25, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {60, 11, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.nossoNumero); }},
    {71, 10, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->CodigoCedente); }},
    Cnab::blanks<Ctx>(81, 10),
    {91, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.latin1(c.titulo->MultaValorFixo ? "1" : "2"); }},
    {92, 12, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.titulo->MultaValorFixo ? multa(*c.titulo) : 0); }},
    {104, 4, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.titulo->MultaValorFixo ? 0 : multa(*c.titulo)); }},
    {108, 2, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Carteira().trimmed()); }},
    {110, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.comando); }},
    {112, 10, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {122, 8, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {130, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::blanks<Ctx>(143, 5),
    {148, 1, Pic::A, [](const Ctx& c, FieldSink& s) {
         if (versaoAntiga(c))
             return s.latin1("0");
         s.latin1(c.cedente->ResponEmissao == TVIRuResponEmissao::tbCliEmite ? "N" : "M");
     }},
    {149, 1, Pic::A, [](const Ctx& c, FieldSink& s) {
         const QString e = c.titulo->EspecieDoc.toUpper();
         s.latin1(e == QLatin1String("DM") ? "0" : e == QLatin1String("DS") ? "6" : "9");
     }},
    {150, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.latin1(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? "A" : "N"); }},
    {151, 8, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    Cnab::blanks<Ctx>(159, 2),
    Cnab::lit<Ctx>(161, 1, "0"),
    {162, 12, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 8, Pic::N, [](const Ctx& c, FieldSink& s) {
         s.date(c.titulo->ValorDesconto > Currency() ? c.titulo->DataDesconto : QDate());
     }},
    {182, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {195, 11, Pic::A, [](const Ctx& c, FieldSink& s) {
         if (versaoAntiga(c))
             s.text(ZeroFill(multa(*c.titulo), 11));
     }},
    {206, 13, Pic::A, [](const Ctx& c, FieldSink& s) {
         if (versaoAntiga(c))
             s.text(FormataData(c.titulo->DataLimitePagto, u"ddmmyyyy").rightJustified(8, QLatin1Char('0')) + QStringLiteral("00000"));
         else
             s.text(ZeroFill(EmCentavos(c.titulo->ValorAbatimento), 13));
     }},
    {219, 2, Pic::A, [](const Ctx& c, FieldSink& s) {
         const TVIRuPessoa p = c.titulo->Sacado.Pessoa;
         s.latin1(p == TVIRuPessoa::pFisica ? "01" : p == TVIRuPessoa::pJuridica ? "02" : "99");
     }},
    {221, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {235, 40, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(semAcentos(c.titulo->Sacado.NomeSacado)); }},
    {275, 40, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(semAcentos(c.titulo->Sacado.Logradouro)); }},
    {315, 12, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(semAcentos(c.titulo->Sacado.Bairro)); }},
    {327, 8, Pic::A, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {335, 15, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(semAcentos(c.titulo->Sacado.Cidade)); }},
    {350, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(semAcentos(c.titulo->Sacado.UF)); }},
    {352, 40, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(semAcentos(c.titulo->Sacado.NomeSacado)); }},
    Cnab::lit<Ctx>(392, 2, "00"),
    Cnab::lit<Ctx>(394, 1, "0"),
    {395, 6, Pic::N, sequencia},
};

constexpr Field<Ctx> kEmailNFe400[] = {
    Cnab::lit<Ctx>(1, 1, "2"),
    {2, 120, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.Email); }},
    Cnab::blanks<Ctx>(122, 229),
    {351, 44, Pic::Z, [](const Ctx& c, FieldSink& s) {
         const auto& nfes = c.titulo->ListaDadosNFe;
         s.text(nfes.empty() ? QString() : nfes.front()->ChaveNFe);
     }},
    {395, 6, Pic::N, sequencia},
};

constexpr Cnab::Code<int, T> kRetorno[] = {
    {2, T::toRetornoRegistroConfirmado}, {3, T::toRetornoRegistroRecusado}, {6, T::toRetornoLiquidado},
    {9, T::toRetornoBaixaManualConfirmada}, {10, T::toRetornoBaixaAutomatica}, {99, T::toRetornoInstrucaoRejeitada},
};

const QString kSem240 = QStringLiteral("Não permitido para o layout deste banco.");

}  // namespace
}  // namespace bancobs2

QString TVIRuBancoBS2::GetLocalPagamento()
{
    return QStringLiteral("Pagável em qualquer banco, mesmo após vencimento");
}

QString TVIRuBancoBS2::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    const int r = CalcDigito::SomaModulo11(PadLeft(titulo.NossoNumero(), 11), 2, 9) % 11;
    if (r == 0 || r == 1)
        return fpLayoutVersaoArquivo < 6 ? QStringLiteral("1") : QStringLiteral("0");
    return QString::number(11 - r);
}

QString TVIRuBancoBS2::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return PadLeft(titulo.NossoNumero(), 11).mid(1) + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoBS2::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const QString codigo = cedente().CodigoCedente.trimmed();
    // A longer code would be cut into another beneficiary's.
    if (codigo.size() > 10 || !SoDigitos(codigo))
        throw EVIRuBoleto(QStringLiteral("Código do beneficiário do BS2 deve ter até 10 dígitos: %1").arg(codigo));
    return QStringLiteral("001") + PadLeft(codigo, 10) + MontarCampoNossoNumero(titulo) + QLatin1Char('8');
}

QString TVIRuBancoBS2::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    return cedente().Agencia() + QLatin1Char('/') + cedente().CodigoCedente;
}

TVIRuTipoOcorrencia TVIRuBancoBS2::CodOcorrenciaToTipo(int codigo)
{
    return Cnab::lookup(bancobs2::kRetorno, codigo).value_or(T::toTipoOcorrenciaNenhum);
}

QString TVIRuBancoBS2::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    return LayoutInterBS2::TipoOcorrenciaToCod(tipo, "09");
}

QString TVIRuBancoBS2::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    return LayoutInterBS2::DescricaoDoCodigo(TipoOcorrenciaToCod(tipo));
}

TVIRuTipoOcorrencia TVIRuBancoBS2::CodOcorrenciaToTipoRemessa(int codigo)
{
    return LayoutInterBS2::CodOcorrenciaToTipoRemessa(codigo);
}

QString TVIRuBancoBS2::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    return LayoutInterBS2::CodMotivoRejeicaoToDescricao(tipo, motivo);
}

QString TVIRuBancoBS2::CalcularNomeArquivoRemessa()
{
    const TVIRuBoleto& b = boleto();
    const QString pasta = b.DirArqRemessa.endsWith(QLatin1Char('/')) ? b.DirArqRemessa.chopped(1) : b.DirArqRemessa;
    if (!b.NomeArqRemessa.isEmpty())
        return pasta + QLatin1Char('/') + b.NomeArqRemessa;
    const QString base = pasta + QStringLiteral("/BS2_REM_") + FormataData(QDate::currentDate(), u"ddmmyyyy") + QLatin1Char('_');
    for (int n = 0; n < 100; ++n) {
        const QString candidato = base + ZeroFill(n, 2) + QStringLiteral(".rem");
        if (!QFileInfo::exists(candidato))
            return candidato;
    }
    throw EVIRuBoleto(QStringLiteral("Não há nome livre para o arquivo de remessa de hoje em %1").arg(pasta));
}

// ---- remittance ----------------------------------------------------------------------------------

void TVIRuBancoBS2::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa)
{
    bancobs2::Ctx ctx{};
    ctx.cedente = &cedente();
    ctx.banco = this;
    ctx.numeroRemessa = numeroRemessa;
    QString linha = Cnab::fill<bancobs2::Ctx>(bancobs2::kHeader400, ctx, 400);
    UpperAscii(linha);
    remessa.append(linha);
}

void TVIRuBancoBS2::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    const T tipo = titulo.OcorrenciaOriginal.Tipo;
    // Anything but a write-off goes as "01": a change sent so would register the title again.
    if (tipo != T::toRemessaRegistrar && tipo != T::toRemessaBaixar)
        throw EVIRuBoleto(QStringLiteral("O Banco BS2 só aceita registro e baixa na remessa: %1").arg(titulo.SeuNumero));
    bancobs2::Ctx ctx{};
    ctx.titulo = &titulo;
    ctx.cedente = &cedente();
    ctx.banco = this;
    ctx.nossoNumero = MontarCampoNossoNumero(titulo);
    ctx.comando = tipo == T::toRemessaBaixar ? QStringLiteral("09") : QStringLiteral("01");
    const int linhas = int(remessa.size());
    ctx.sequencia = linhas + 1;
    QStringList registros{Cnab::fill<bancobs2::Ctx>(bancobs2::kDetalhe400, ctx, 400)};
    if (titulo.Carteira().trimmed() == QLatin1String("41")) {
        ctx.sequencia = linhas + 2;
        registros.append(Cnab::fill<bancobs2::Ctx>(bancobs2::kEmailNFe400, ctx, 400));
    }
    for (QString& r : registros)
        UpperAscii(r);
    remessa += registros;
}

QString TVIRuBancoBS2::GerarRegistroHeader240(int) { throw EVIRuBoleto(bancobs2::kSem240); }

void TVIRuBancoBS2::LerRetorno240(const QStringList&) { throw EVIRuBoleto(bancobs2::kSem240); }

QStringList TVIRuBancoBS2::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header", 400, bancobs2::kHeader400);
    p += Cnab::layoutProblems("detalhe", 400, bancobs2::kDetalhe400);
    p += Cnab::layoutProblems("email/nfe", 400, bancobs2::kEmailNFe400);
    return p;
}

// ---- return ------------------------------------------------------------------------------------------

void TVIRuBancoBS2::LerCabecalhoRetorno400(const QStringList& retorno)
{
    const LineReader header(retorno.value(0), 1);
    conferirBancoRetorno(header.numberOr(77, 3, -1));
    if (retorno.size() < 2)
        header.fail(QStringLiteral("o arquivo termina sem o registro trailer; o arquivo está incompleto"));
    boleto().DataArquivo = header.date(95, 8);
}

void TVIRuBancoBS2::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.trimmed(120, 10);
    t.NumeroDocumento = t.SeuNumero;
    t.setCarteira(l.text(108, 2));
    // 60-70 is the printed field (number without its first digit, then the check digit):
    // the number is the first ten.
    t.setNossoNumero(l.text(60, 10));
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.numberOr(110, 2, 0)));
    const qint64 especie = l.numberOr(175, 1, 0);
    t.EspecieDoc = especie == 0 ? QStringLiteral("DM") : especie == 1 ? QStringLiteral("DS") : QStringLiteral("OUT");
    t.setValorDocumento(l.amount(154, 13));
    t.ValorRecebido = l.amount(253, 13);
    t.DataOcorrencia = l.date(112, 8);
    if (const QDate d = l.date(146, 8); d.isValid())
        t.setVencimento(d);
    if (const QDate d = l.date(81, 8); d.isValid())
        t.DataCredito = d;
}

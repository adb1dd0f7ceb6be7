#include "finance/boleto/virubancobradescomoneyplus.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/layoutbradesco.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/virubancobradesco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoBradescoMoneyPlus::TVIRuBancoBradescoMoneyPlus(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNome = QStringLiteral("MONEYPLUS");
    fpNumero = 274;
    fpDigito = 7;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 84;
    fpLayoutVersaoLote = 42;
    fpDensidadeGravacao = QStringLiteral("06250");
    fpModuloMultiplicadorInicial = 2;
    fpModuloMultiplicadorFinal = 7;
    fpCodParametroMovimento = QStringLiteral("MX");
    fpDigitosSequencialArquivoRemessa = 7;
}

namespace bancobradescomoneyplus {
namespace {

struct Ctx {
    TVIRuBancoBradescoMoneyPlus* banco;
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    int versao;
    QString nossoNumero;
    QString digito;
    QString ocorrencia;
    QString especie;
    qint64 multa;
    int sequencia;
};

bool v2(const Ctx& c) { return c.versao == 2; }
void sequencia(const Ctx& c, FieldSink& s) { s.number(c.sequencia); }
qint64 numeroOuZero(const QString& text) { return LerInteiro(SomenteNumeros(text)).value_or(0); }
QString juntar(const QString& a, const QString& b, const QString& c)
{
    return a + QLatin1Char(' ') + b + QLatin1Char(' ') + c;
}

constexpr Field<Ctx> kDetalhe400[] = {
    Cnab::lit<Ctx>(1, 1, "1"),
    Cnab::zeros<Ctx>(2, 19),
    Cnab::lit<Ctx>(21, 1, "0"),
    {22, 3, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(LerInteiro(c.titulo->Carteira()).value_or(0)); }},
    {25, 5, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(numeroOuZero(c.cedente->Agencia())); }},
    {30, 7, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(numeroOuZero(c.cedente->Conta())); }},
    {37, 1, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->ContaDigito.trimmed()); }},
    {38, 15, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    Cnab::blanks<Ctx>(53, 10),
    {63, 3, Pic::A, [](const Ctx& c, FieldSink& s) { s.latin1(v2(c) ? "274" : "000"); }},
    {66, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.latin1(c.titulo->PercentualMulta > Currency() ? "2" : "0"); }},
    {67, 4, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.multa); }},
    {71, 11, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.nossoNumero); }},
    {82, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.digito); }},
    {83, 10, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDescontoAntDia); }},
    {93, 1, Pic::A, [](const Ctx& c, FieldSink& s) {
         if (!v2(c))
             s.text(c.banco->DefineCarteiraEnvio(*c.titulo));
     }},
    {94, 1, Pic::A, [](const Ctx& c, FieldSink& s) {
         if (!v2(c))
             s.latin1("N");
     }},
    Cnab::blanks<Ctx>(95, 11),
    {106, 1, Pic::A, [](const Ctx& c, FieldSink& s) {
         if (!v2(c))
             s.latin1("2");
     }},
    {107, 2, Pic::A, [](const Ctx& c, FieldSink& s) {
         if (v2(c))
             s.latin1("01");
     }},
    {109, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.ocorrencia); }},
    {111, 10, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {121, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::zeros<Ctx>(140, 8),
    {148, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.especie); }},
    Cnab::lit<Ctx>(150, 1, "N"),
    {151, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 4, Pic::A, [](const Ctx& c, FieldSink& s) {
         if (!v2(c))
             s.text(c.banco->DefineInstrucoesProtesto(*c.titulo));
     }},
    {161, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::N, [](const Ctx& c, FieldSink& s) {
         const QDate& d = c.titulo->DataDesconto;
         s.date(d.isValid() && d >= QDate(2000, 1, 1) ? d : QDate());
     }},
    {180, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {193, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {206, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.banco->DefineTipoSacado(*c.titulo)); }},
    {221, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {235, 40, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {275, 40, Pic::A, [](const Ctx& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(juntar(p.Logradouro, p.Numero, p.Complemento));
     }},
    {315, 12, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.Mensagem); }},
    // Digits only: a CEP kept with its hyphen would lose its last digit in eight places.
    {327, 8, Pic::A, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {335, 60, Pic::A, [](const Ctx& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         if (v2(c)) {
             s.text(t.Mensagem.value(0));
             return;
         }
         const TVIRuSacadoAvalista& a = t.Sacado.SacadoAvalista;
         s.text(c.banco->DefineTipoSacadoAvalista(t) + PadLeft(SomenteNumeros(a.CNPJCPF), 14) + PadRight(a.NomeAvalista, 40));
     }},
    {395, 6, Pic::N, sequencia},
};

constexpr Field<Ctx> kChaveNFe400[] = {
    {401, 44, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->ListaDadosNFe.front()->ChaveNFe); }},
};

template <int N>
void linhaMensagem(const Ctx& c, FieldSink& s)
{
    s.text(c.titulo->Mensagem.value(N));
}

// Version 3: the messages with the payer's address, after the base's message record.
constexpr Field<Ctx> kMensagemEndereco400[] = {
    Cnab::lit<Ctx>(1, 1, "2"),
    {2, 80, Pic::A, linhaMensagem<0>},
    {82, 80, Pic::A, linhaMensagem<1>},
    {162, 80, Pic::A, linhaMensagem<2>},
    {242, 80, Pic::A, linhaMensagem<3>},
    {322, 6, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.Numero); }},
    {328, 20, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {348, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {350, 30, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    Cnab::blanks<Ctx>(380, 15),
    {395, 6, Pic::N, sequencia},
};

// Version 2: the guarantor's address.
constexpr Field<Ctx> kAvalista400[] = {
    Cnab::lit<Ctx>(1, 1, "7"),
    {2, 45, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.Logradouro); }},
    {47, 8, Pic::A, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CEP); }},
    {55, 20, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.Cidade); }},
    {75, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.UF); }},
    Cnab::blanks<Ctx>(77, 290),
    {367, 3, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Carteira()); }},
    {370, 5, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.cedente->Agencia()); }},
    {375, 7, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->Conta()); }},
    {382, 1, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->ContaDigito); }},
    {383, 11, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->NossoNumero()); }},
    {394, 1, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.digito); }},
    {395, 6, Pic::N, sequencia},
};

// ---- CNAB 240 segments -------------------------------------------------------------------------

struct S2 {
    TVIRuBancoBradescoMoneyPlus* banco;
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString ocorrencia;
    QString digito;
    int registro;
};

template <const char* Segmento>
constexpr std::array<Field<S2>, 6> inicio240()
{
    return {{
        {1, 3, Pic::N, [](const S2& c, FieldSink& s) { s.number(c.banco->Numero()); }},
        Cnab::lit<S2>(4, 5, "00013"),
        {9, 5, Pic::N, [](const S2& c, FieldSink& s) { s.number(c.registro); }},
        Cnab::lit<S2>(14, 1, Segmento),
        Cnab::blanks<S2>(15, 1),
        {16, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.ocorrencia); }},
    }};
}

constexpr char kP[] = "P";
constexpr char kQ[] = "Q";
constexpr char kR[] = "R";
constexpr auto kInicioP = inicio240<kP>();
constexpr auto kInicioQ = inicio240<kQ>();
constexpr auto kInicioR = inicio240<kR>();

void dataLonga(const S2& c, FieldSink& s, const QString& texto)
{
    Q_UNUSED(c);
    s.text(texto);
}

constexpr Field<S2> kSegmentoP[] = {
    {18, 5, Pic::Z, [](const S2& c, FieldSink& s) { s.digits(c.cedente->Agencia()); }},
    {23, 1, Pic::Z, [](const S2& c, FieldSink& s) { s.text(c.cedente->AgenciaDigito); }},
    {24, 12, Pic::Z, [](const S2& c, FieldSink& s) { s.text(c.cedente->Conta()); }},
    {36, 1, Pic::Z, [](const S2& c, FieldSink& s) { s.text(c.cedente->ContaDigito); }},
    Cnab::blanks<S2>(37, 1),
    {38, 3, Pic::Z, [](const S2& c, FieldSink& s) { s.text(c.titulo->Carteira()); }},
    Cnab::zeros<S2>(41, 5),
    {46, 11, Pic::Z, [](const S2& c, FieldSink& s) { s.text(c.titulo->NossoNumero()); }},
    {57, 1, Pic::Z, [](const S2& c, FieldSink& s) { s.text(c.digito); }},
    {58, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.banco->DefineCaracteristicaTitulo(*c.titulo)); }},
    Cnab::lit<S2>(59, 2, "11"),
    {61, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.banco->DefineResponsEmissao()); }},
    {62, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.banco->DefineResponsEmissao()); }},
    {63, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {78, 8, Pic::N, [](const S2& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {86, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::zeros<S2>(101, 6),
    {107, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.banco->DefineEspecieDoc(*c.titulo)); }},
    {109, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.banco->DefineAceite(*c.titulo)); }},
    {110, 8, Pic::N, [](const S2& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {118, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.banco->DefineCodigoMoraJuros(*c.titulo)); }},
    {119, 8, Pic::A, [](const S2& c, FieldSink& s) { dataLonga(c, s, c.banco->DefineDataMoraJuros(*c.titulo, u"ddmmyyyy")); }},
    {127, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(qMax(c.titulo->ValorMoraJuros, Currency())); }},
    {142, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.banco->DefineCodigoDesconto(*c.titulo)); }},
    {143, 8, Pic::A, [](const S2& c, FieldSink& s) { dataLonga(c, s, c.banco->DefineDataDesconto(*c.titulo, u"ddmmyyyy")); }},
    {151, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(qMax(c.titulo->ValorDesconto, Currency())); }},
    {166, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {181, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {196, 25, Pic::A, [](const S2& c, FieldSink& s) {
         s.text(c.titulo->SeuNumero.isEmpty() ? c.titulo->NumeroDocumento : c.titulo->SeuNumero);
     }},
    {221, 3, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         if (t.DataProtesto().isValid() && t.DiasDeProtesto() > 0)
             s.text(c.banco->DefineTipoDiasProtesto(t) + ZeroFill(t.DiasDeProtesto(), 2));
         else
             s.latin1("300");
     }},
    {224, 4, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         if (t.DataBaixa.isValid() && t.DataBaixa > t.Vencimento())
             s.text(QLatin1Char('1') + ZeroFill(t.Vencimento().daysTo(t.DataBaixa), 3));
         else
             s.latin1("2000");
     }},
    Cnab::lit<S2>(228, 2, "09"),
    Cnab::zeros<S2>(230, 10),
    Cnab::blanks<S2>(240, 1),
};

constexpr Field<S2> kSegmentoQ[] = {
    {18, 1, Pic::A, [](const S2& c, FieldSink& s) { s.latin1(c.titulo->Sacado.Pessoa == TVIRuPessoa::pJuridica ? "2" : "1"); }},
    {19, 15, Pic::Z, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {34, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {74, 40, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(juntar(p.Logradouro, p.Numero, p.Complemento));
     }},
    {114, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {129, 8, Pic::Z, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {137, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {152, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    Cnab::zeros<S2>(154, 16),
    Cnab::blanks<S2>(170, 40),
    Cnab::zeros<S2>(210, 3),
    Cnab::blanks<S2>(213, 28),
};

constexpr Field<S2> kSegmentoR[] = {
    Cnab::zeros<S2>(18, 48),
    {66, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.banco->DefineCodigoMulta(*c.titulo)); }},
    {67, 8, Pic::A, [](const S2& c, FieldSink& s) { dataLonga(c, s, c.banco->DefineDataMulta(*c.titulo, u"ddmmyyyy")); }},
    {75, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(qMax(c.titulo->PercentualMulta, Currency())); }},
    Cnab::blanks<S2>(90, 110),
    Cnab::zeros<S2>(200, 16),
    Cnab::blanks<S2>(216, 1),
    Cnab::zeros<S2>(217, 12),
    Cnab::blanks<S2>(229, 2),
    Cnab::lit<S2>(231, 1, "3"),
    Cnab::blanks<S2>(232, 9),
};

// ---- code tables -------------------------------------------------------------------------------

struct Comando {
    T tipo;
    const char* c240;
    const char* c400;
};

constexpr Comando kComandos[] = {
    {T::toRemessaBaixar, "02", "02"},
    {T::toRemessaConcederAbatimento, "04", "04"},
    {T::toRemessaCancelarAbatimento, "05", "05"},
    {T::toRemessaAlterarVencimento, "06", "06"},
    {T::toRemessaConcederDesconto, "07", "01"},
    {T::toRemessaCancelarDesconto, "08", "01"},
    {T::toRemessaProtestar, "09", "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "10", "18"},
    {T::toRemessaCancelarInstrucaoProtesto, "11", "19"},
    {T::toRemessaDispensarJuros, "13", "01"},
    {T::toRemessaDispensarMulta, "15", "01"},
    {T::toRemessaAlterarNomeEnderecoSacado, "31", "01"},
    {T::toRemessaNegativacaoSemProtesto, "45", "01"},
    {T::toRemessaBaixaTituloNegativadoSemProtesto, "46", "01"},
    {T::toRemessaProtestoFinsFalimentares, "01", "03"},
    {T::toRemessaAlterarControleParticipante, "01", "07"},
    {T::toRemessaAlterarNumeroControle, "01", "08"},
    {T::toRemessaAlterarValorTitulo, "01", "20"},
    {T::toRemessaTransferenciaCarteira, "01", "23"},
    {T::toRemessaDevTransferenciaCarteira, "01", "24"},
    {T::toRemessaOutrasOcorrencias, "01", "31"},
};

constexpr Cnab::Code<int, T> kRemessaPorCodigo[] = {
    {2, T::toRemessaBaixar},
    {3, T::toRemessaProtestoFinsFalimentares},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaAlterarControleParticipante},
    {8, T::toRemessaAlterarNumeroControle},
    {9, T::toRemessaProtestar},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {19, T::toRemessaCancelarInstrucaoProtesto},
    {22, T::toRemessaTransfCessaoCreditoIDProd10},
    {23, T::toRemessaTransferenciaCarteira},
    {24, T::toRemessaDevTransferenciaCarteira},
    {31, T::toRemessaOutrasOcorrencias},
    {68, T::toRemessaAcertarRateioCredito},
    {69, T::toRemessaCancelarRateioCredito},
};

constexpr Cnab::Code<int, T> kRetorno240[] = {
    {4, T::toRetornoTransferenciaCarteiraEntrada},
    {5, T::toRetornoTransferenciaCarteiraBaixa},
    {7, T::toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, T::toRetornoRecebimentoInstrucaoCancelarDesconto},
    {15, T::toRetornoBaixadoFrancoPagamento},
    {24, T::toRetornoRetiradoDeCartorio},
    {25, T::toRetornoBaixaPorProtesto},
    {26, T::toRetornoComandoRecusado},
    {27, T::toRetornoRecebimentoInstrucaoAlterarDados},
    {33, T::toRetornoAcertoDadosRateioCredito},
    {34, T::toRetornoCancelamentoDadosRateio},
    {36, T::toRetornoConfirmacaoEmailSMS},
    {37, T::toRetornoEmailSMSRejeitado},
    {38, T::toRetornoAlterarPrazoLimiteRecebimento},
    {39, T::toRetornoDispensarPrazoLimiteRecebimento},
    {40, T::toRetornoAlteracaoSeuNumero},
    {41, T::toRetornoAcertoControleParticipante},
    {42, T::toRetornoRecebimentoInstrucaoAlterarNomeSacado},
    {43, T::toRetornoAlterarSacadorAvalista},
    {44, T::toRetornoChequeDevolvido},
    {45, T::toRetornoChequeCompensado},
    {46, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {47, T::toRetornoProtestoImediatoFalencia},
    {48, T::toRemessaTransferenciaCarteira},
    {49, T::toRetornoTipoCobrancaAlterado},
    {50, T::toRetornoChequePendenteCompensacao},
    {51, T::toRetornoTituloDDAReconhecidoPagador},
    {52, T::toRetornoTituloDDANaoReconhecidoPagador},
    {53, T::toRetornoTituloDDARecusadoCIP},
    {54, T::toRetornoBaixaTituloNegativadoSemProtesto},
};

constexpr Cnab::Code<int, T> kRetorno400[] = {
    {10, T::toRetornoBaixadoInstAgencia},
    {15, T::toRetornoLiquidadoEmCartorio},
    {16, T::toRetornoTituloPagoEmCheque},
    {18, T::toRetornoAcertoDepositaria},
    {21, T::toRetornoAcertoControleParticipante},
    {22, T::toRetornoTituloPagamentoCancelado},
    {24, T::toRetornoEntradaRejeitaCEPIrregular},
    {25, T::toRetornoProtestoImediatoFalencia},
    {27, T::toRetornoBaixaRejeitada},
    {32, T::toRetornoComandoRecusado},
    {33, T::toRetornoRecebimentoInstrucaoAlterarDados},
    {34, T::toRetornoRetiradoDeCartorio},
    {40, T::toRetornoEstornoPagamento},
    {55, T::toRetornoTituloSustadoJudicialmente},
    {68, T::toRetornoAcertoDadosRateioCredito},
    {69, T::toRetornoCancelamentoDadosRateio},
    {74, T::toRetornoConfirmacaoPedidoExclNegativacao},
};

constexpr Cnab::Code<int, T> kRetornoComum[] = {
    {2, T::toRetornoRegistroConfirmado},
    {3, T::toRetornoRegistroRecusado},
    {6, T::toRetornoLiquidado},
    {9, T::toRetornoBaixadoViaArquivo},
    {11, T::toRetornoTituloEmSer},
    {12, T::toRetornoAbatimentoConcedido},
    {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, T::toRetornoEncaminhadoACartorio},
    {28, T::toRetornoDebitoTarifas},
    {29, T::toRetornoOcorrenciasDoSacado},
    {30, T::toRetornoAlteracaoOutrosDadosRejeitada},
    {35, T::toRetornoDesagendamentoDebitoAutomatico},
    {73, T::toRetornoConfirmacaoRecebPedidoNegativacao},
};

constexpr Cnab::Code<int, const char16_t*> kTexto240[] = {
    {4, u"04-Transferência de Carteira/Entrada"},
    {5, u"05-Transferência de Carteira/Baixa"},
    {7, u"07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {15, u"15-Franco de Pagamento"},
    {24, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, u"25-Protestado e Baixado"},
    {26, u"26-Instrução Rejeitada"},
    {27, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {33, u"33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, u"34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {36, u"36-Confirmação de Envio de E-mail/SMS"},
    {37, u"37-Envio de E-mail/SMS Rejeitado"},
    {38, u"38-Confirmação de Alteração do Prazo Limite de Recebimento"},
    {39, u"39-Confirmação de Dispensa de Prazo Limite de Recebimento"},
    {40, u"40-Confirmação da Alteração do Número do Título Dado pelo Beneficiario"},
    {41, u"41-Confirmação da Alteração do Número Controle do Participante"},
    {42, u"42-Confirmação da Alteração dos Dados do Pagador"},
    {43, u"43-Confirmação da Alteração dos Dados do Sacador/Avalista"},
    {44, u"44-Título Pago com Cheque Devolvido"},
    {45, u"45-Título Pago com Cheque Compensado"},
    {46, u"46-Instrução para Cancelar Protesto Confirmada"},
    {47, u"47-Instrução para Protesto para Fins Falimentares Confirmada"},
    {48, u"48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
    {49, u"49-Alteração de Contrato de Cobrança"},
    {50, u"50-Título Pago com Cheque Pendente de Liquidação"},
    {51, u"51-Título DDA Reconhecido pelo Pagador"},
    {52, u"52-Título DDA não Reconhecido pelo Pagador"},
    {53, u"53-Título DDA recusado pela CIP"},
    {54, u"54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
};

constexpr Cnab::Code<int, const char16_t*> kTexto400[] = {
    {10, u"10-Baixado Conforme Instruções da Agência"},
    {15, u"15-Liquidação em Cartório"},
    {16, u"16-Titulo Pago em Cheque - Vinculado"},
    {18, u"18-Acerto de Depositária"},
    {21, u"21-Acerto do Controle do Participante"},
    {22, u"22-Titulo com Pagamento Cancelado"},
    {24, u"24-Entrada Rejeitada por CEP Irregular"},
    {25, u"25-Confirmação Recebimento Instrução de Protesto Falimentar"},
    {27, u"27-Baixa Rejeitada"},
    {32, u"32-Instrução Rejeitada"},
    {33, u"33-Confirmação Pedido Alteração Outros Dados"},
    {34, u"34-Retirado de Cartório e Manutenção Carteira"},
    {40, u"40-Estorno de Pagamento"},
    {55, u"55-Sustado Judicial"},
    {68, u"68-Acerto dos Dados do Rateio de Crédito"},
    {69, u"69-Cancelamento dos Dados do Rateio"},
    {74, u"74-Confirmação Pedido de Exclusão de Negatativação"},
};

constexpr Cnab::Code<int, const char16_t*> kTextoComum[] = {
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {6, u"06-Liquidação Normal"},
    {9, u"09-Baixado Automaticamente via Arquivo"},
    {11, u"11-Em Ser - Arquivo de Títulos Pendentes"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Vencimento Alterado"},
    {17, u"17-Liquidação após baixa ou Título não registrado"},
    {19, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, u"20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {23, u"23-Entrada do Título em Cartório"},
    {28, u"28-Débito de tarifas/custas"},
    {29, u"29-Ocorrências do Pagador"},
    {30, u"30-Alteração de Outros Dados Rejeitados"},
    {35, u"35-Desagendamento do débito automático"},
    {73, u"73-Confirmação Recebimento Pedido de Negativação"},
};

// The motive texts are the Bradesco layout's, but for the rows the bank words its own way.
constexpr LayoutBradesco::Motivo kMotivosProprios[] = {
    {{T::toRetornoAlteracaoOutrosDadosRejeitada, 46}, u"46-Tipo/número de inscrição do sacado inválidos"},
    {{T::toRetornoAlteracaoOutrosDadosRejeitada, 53}, u"53-Tipo/Número de inscrição do sacador/avalista inválidos"},
    {{T::toRetornoAlteracaoOutrosDadosRejeitada, 54}, u"54-Sacador/avalista não informado"},
    {{T::toRetornoAlteracaoOutrosDadosRejeitada, 88}, u"88-E-mail Sacado não lido no prazo 5 dias"},
    {{T::toRetornoAlteracaoOutrosDadosRejeitada, 91}, u"91-E-mail sacado não recebido"},
    {{T::toRetornoBaixaRejeitada, 42}, u"42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {{T::toRetornoComandoRecusado, 28}, u"28-Código de desconto via Telebradesco inválido"},
    {{T::toRetornoComandoRecusado, 45}, u"45-Nome do Sacado não informado"},
    {{T::toRetornoComandoRecusado, 46}, u"46-Tipo/número de inscrição do Sacado inválidos"},
    {{T::toRetornoComandoRecusado, 47}, u"47-Endereço do Sacado não informado"},
    {{T::toRetornoComandoRecusado, 53}, u"53-Tipo de inscrição do sacador avalista inválidos"},
    {{T::toRetornoDebitoTarifas, 13}, u"13-Tarifa titulo pago no Bradesco"},
    {{T::toRetornoDebitoTarifas, 110}, u"110-Tarifa reg/pagto Bradesco Expresso"},
    {{T::toRetornoRegistroConfirmado, 45}, u"45-Nome do Sacado inválido"},
    {{T::toRetornoRegistroConfirmado, 46}, u"46-Tipo/num. de inscrição do Sacado inválidos"},
    {{T::toRetornoRegistroConfirmado, 47}, u"47-Endereço do Sacado não informado"},
    {{T::toRetornoRegistroConfirmado, 53}, u"53-Nº de inscrição do Sacador/avalista inválidos (CPF/CNPJ)"},
    {{T::toRetornoRegistroConfirmado, 54}, u"54-Sacador/avalista não informado"},
    {{T::toRetornoRegistroConfirmado, 69}, u"69-Débito não agendado - Sacado não consta no cadastro de autorizante"},
    {{T::toRetornoRegistroConfirmado, 70}, u"70-Débito não agendado - Cedente não autorizado pelo Sacado"},
    {{T::toRetornoRegistroConfirmado, 75}, u"75-Débito não agendado - Tipo do número de inscrição do sacado debitado inválido"},
    {{T::toRetornoRegistroConfirmado, 76}, u"76-Pagador Eletrônico DDA (NOVO)- Esse motivo somente será disponibilizado no arquivo retorno para as empresas cadastradas nessa condição"},
    {{T::toRetornoRegistroConfirmado, 89}, u"89-Email sacado nao enviado - Titulo com debito automatico"},
    {{T::toRetornoRegistroConfirmado, 90}, u"90-Email sacado nao enviado - Titulo com cobranca sem registro"},
};

}  // namespace
}  // namespace bancobradescomoneyplus

QString TVIRuBancoBradescoMoneyPlus::ConverterDigitoFinal()
{
    return DigitoFinalComP();
}

QString TVIRuBancoBradescoMoneyPlus::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const QString agencia = SomenteNumeros(c.Agencia());
    // A longer agency or another carteira width would move the nosso número inside the barcode.
    if (agencia.size() > 4 || titulo.Carteira().size() != 2 || !SoDigitos(titulo.Carteira()))
        throw EVIRuBoleto(QStringLiteral("Agência (até 4 dígitos) e carteira (2 dígitos) da MoneyPlus inválidas: %1 %2")
                              .arg(c.Agencia(), titulo.Carteira()));
    return PadLeft(agencia, 4) + titulo.Carteira() + titulo.NossoNumero() + PadLeft(UltimosCaracteres(c.Conta(), 7), 7)
        + QLatin1Char('0');
}

QString TVIRuBancoBradescoMoneyPlus::DefineEspecieDoc(const TVIRuTitulo& titulo)
{
    if (layout() == TVIRuLayoutRemessa::c240 || fpLayoutVersaoArquivo == 2)
        return TVIRuBancoClass::DefineEspecieDoc(titulo);
    static constexpr Cnab::Code<const char*, const char*> kEspecies[] = {
        {"CH", "01"}, {"DM", "02"}, {"DMI", "03"}, {"DS", "04"}, {"DSI", "05"}, {"DR", "06"}, {"LC", "07"},
        {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"}, {"NPR", "13"}, {"TM", "14"},
        {"TS", "15"}, {"NS", "16"}, {"RC", "17"}, {"FAT", "18"}, {"ND", "19"}, {"AP", "20"}, {"ME", "21"},
        {"PC", "22"}, {"PF", "23"}, {"DD", "24"}, {"CPR", "25"}, {"WT", "26"}, {"DAE", "27"}, {"DAM", "28"},
        {"DAU", "29"}, {"EC", "30"}, {"CC", "31"}, {"BP", "32"}, {"OU", "99"}};
    for (const auto& e : kEspecies) {
        if (titulo.EspecieDoc.compare(QLatin1String(e.key), Qt::CaseInsensitive) == 0)
            return QLatin1String(e.value);
    }
    return {};
}

QString TVIRuBancoBradescoMoneyPlus::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return titulo.Carteira() + QLatin1Char('/') + titulo.NossoNumero() + QLatin1Char('-') + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoBradescoMoneyPlus::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    return UltimosCaracteres(c.Agencia(), 4) + QStringLiteral(" / ") + QString::number(LerInteiro(c.Conta()).value_or(0))
        + QLatin1Char('-') + c.ContaDigito;
}

TVIRuTipoOcorrencia TVIRuBancoBradescoMoneyPlus::CodOcorrenciaToTipoRemessa(int codigo)
{
    return Cnab::lookup(bancobradescomoneyplus::kRemessaPorCodigo, codigo).value_or(T::toRemessaRegistrar);
}

QString TVIRuBancoBradescoMoneyPlus::TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo)
{
    const bool c240 = layout() == TVIRuLayoutRemessa::c240;
    for (const bancobradescomoneyplus::Comando& c : bancobradescomoneyplus::kComandos) {
        if (c.tipo == tipo)
            return QLatin1String(c240 ? c.c240 : c.c400);
    }
    return QStringLiteral("01");
}

TVIRuTipoOcorrencia TVIRuBancoBradescoMoneyPlus::CodOcorrenciaToTipo(int codigo)
{
    const auto proprio = layout() == TVIRuLayoutRemessa::c240
        ? Cnab::lookup(bancobradescomoneyplus::kRetorno240, codigo)
        : Cnab::lookup(bancobradescomoneyplus::kRetorno400, codigo);
    return proprio.value_or(
        Cnab::lookup(bancobradescomoneyplus::kRetornoComum, codigo).value_or(T::toRetornoOutrasOcorrencias));
}

QString TVIRuBancoBradescoMoneyPlus::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    const auto proprio = layout() == TVIRuLayoutRemessa::c240
        ? Cnab::reverseLookup(bancobradescomoneyplus::kRetorno240, tipo)
        : Cnab::reverseLookup(bancobradescomoneyplus::kRetorno400, tipo);
    return ZeroFill(proprio.value_or(Cnab::reverseLookup(bancobradescomoneyplus::kRetornoComum, tipo).value_or(2)), 2);
}

QString TVIRuBancoBradescoMoneyPlus::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    const int codigo = TipoOcorrenciaToCod(tipo).toInt();
    const auto proprio = layout() == TVIRuLayoutRemessa::c240 ? Cnab::lookup(bancobradescomoneyplus::kTexto240, codigo)
                                                              : Cnab::lookup(bancobradescomoneyplus::kTexto400, codigo);
    return proprio.value_or(Cnab::lookup(bancobradescomoneyplus::kTextoComum, codigo).value_or(QString()));
}

QString TVIRuBancoBradescoMoneyPlus::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    static const LayoutBradesco::TabelaMotivos tabela{LayoutBradesco::motivos(),
                                                      bancobradescomoneyplus::kMotivosProprios};
    return LayoutBradesco::motivo(tabela, tipo, motivo);
}

// ---- remittance ----------------------------------------------------------------------------------

void TVIRuBancoBradescoMoneyPlus::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    const int linhas = int(remessa.size());
    bancobradescomoneyplus::Ctx ctx{this, &titulo, &cedente(), fpLayoutVersaoArquivo, {}, {},
                                    TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
                                    DefineEspecieDoc(titulo),
                                    EscalaPar(TVIRuBancoBradesco::CalcularPercentualMulta(titulo), 2), linhas + 1};
    DefineNossoNumeroRemessa(titulo, ctx.nossoNumero, ctx.digito);
    // A kind outside the tables goes as it stands: it must fill its two positions exactly.
    if (ctx.especie.size() > 2)
        throw EVIRuBoleto(QStringLiteral("Espécie do documento deve ter 2 caracteres para a MoneyPlus: %1").arg(ctx.especie));
    QString detalhe = Cnab::fill<bancobradescomoneyplus::Ctx>(bancobradescomoneyplus::kDetalhe400, ctx,
                                                              titulo.ListaDadosNFe.empty() ? 400 : 444);
    if (!titulo.ListaDadosNFe.empty())
        Cnab::fillInto<bancobradescomoneyplus::Ctx>(detalhe, bancobradescomoneyplus::kChaveNFe400, ctx);
    QStringList registros{detalhe};
    if (QString m = MontaInstrucoesCNAB400(titulo, linhas + int(registros.size())); !m.isEmpty())
        registros.append(m);
    if (!titulo.Sacado.SacadoAvalista.NomeAvalista.isEmpty() && (fpLayoutVersaoArquivo == 3 || fpLayoutVersaoArquivo == 2)) {
        ctx.sequencia = linhas + int(registros.size()) + 1;
        registros.append(
            fpLayoutVersaoArquivo == 3
                ? Cnab::fill<bancobradescomoneyplus::Ctx>(bancobradescomoneyplus::kMensagemEndereco400, ctx, 400)
                : Cnab::fill<bancobradescomoneyplus::Ctx>(bancobradescomoneyplus::kAvalista400, ctx, 400));
    }
    for (QString& r : registros)
        UpperAscii(r);
    remessa += registros;
}

QString TVIRuBancoBradescoMoneyPlus::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    const auto& lista = boleto().ListadeBoletos();
    const auto it = std::find_if(lista.begin(), lista.end(), [&](const auto& t) { return t.get() == &titulo; });
    // The segments are numbered by the title's place in the list.
    if (it == lista.end())
        throw EVIRuBoleto(QStringLiteral("O título %1 não está na lista de boletos").arg(titulo.SeuNumero));
    const int n = int(it - lista.begin());
    bancobradescomoneyplus::S2 ctx{this, &titulo, &cedente(),
                                   TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
                                   CalcularDigitoVerificador(titulo), 3 * n + 1};
    QString texto = Cnab::fillLayers(ctx, 240, bancobradescomoneyplus::kInicioP, bancobradescomoneyplus::kSegmentoP);
    ctx.registro = 3 * n + 2;
    texto += QStringLiteral("\r\n")
        + Cnab::fillLayers(ctx, 240, bancobradescomoneyplus::kInicioQ, bancobradescomoneyplus::kSegmentoQ);
    ctx.registro = 3 * n + 3;
    texto += QStringLiteral("\r\n")
        + Cnab::fillLayers(ctx, 240, bancobradescomoneyplus::kInicioR, bancobradescomoneyplus::kSegmentoR);
    return texto;
}

QStringList TVIRuBancoBradescoMoneyPlus::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("detalhe 400", 400, bancobradescomoneyplus::kDetalhe400);
    p += Cnab::layoutProblems("detalhe 400 com NF-e", 444, bancobradescomoneyplus::kDetalhe400,
                              bancobradescomoneyplus::kChaveNFe400);
    p += Cnab::layoutProblems("mensagem e endereço", 400, bancobradescomoneyplus::kMensagemEndereco400);
    p += Cnab::layoutProblems("avalista", 400, bancobradescomoneyplus::kAvalista400);
    p += Cnab::layoutProblems("segmento P", 240, bancobradescomoneyplus::kInicioP, bancobradescomoneyplus::kSegmentoP);
    p += Cnab::layoutProblems("segmento Q", 240, bancobradescomoneyplus::kInicioQ, bancobradescomoneyplus::kSegmentoQ);
    p += Cnab::layoutProblems("segmento R", 240, bancobradescomoneyplus::kInicioR, bancobradescomoneyplus::kSegmentoR);
    return p;
}

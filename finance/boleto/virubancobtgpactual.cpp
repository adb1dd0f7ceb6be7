#include "finance/boleto/virubancobtgpactual.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubancoailos.h"
#include "finance/boleto/virubancobrasil.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/virutitulo.h"

#include <QDateTime>

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoBTGPactual::TVIRuBancoBTGPactual(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNome = QStringLiteral("BTG Pactual");
    fpNumero = 208;
    fpDigito = 1;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoNumeroDocumento = 20;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpDensidadeGravacao = QStringLiteral("01600");
    fpModuloMultiplicadorFinal = 7;
    fpLayoutVersaoLote = 60;
    fpLayoutVersaoArquivo = 103;
}

namespace bancobtgpactual {
namespace {

constexpr Cnab::Code<int, T> kOcorrencias[] = {
    {2, T::toRetornoRegistroConfirmado},
    {3, T::toRetornoRegistroRecusado},
    {4, T::toRetornoTransferenciaCarteiraEntrada},
    {5, T::toRetornoTransferenciaCarteiraBaixa},
    {6, T::toRetornoLiquidado},
    {7, T::toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, T::toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, T::toRetornoBaixaAutomatica},
    {11, T::toRetornoTituloEmSer},
    {12, T::toRetornoAbatimentoConcedido},
    {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado},
    {15, T::toRetornoBaixadoFrancoPagamento},
    {17, T::toRetornoLiquidadoSemRegistro},
    {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, T::toRetornoEntradaEmCartorio},
    {24, T::toRetornoRetiradoDeCartorio},
    {25, T::toRetornoBaixaPorProtesto},
    {26, T::toRetornoInstrucaoRejeitada},
    {27, T::toRetornoAlteracaoUsoCedente},
    {28, T::toRetornoDebitoTarifas},
    {29, T::toRetornoOcorrenciasDoSacado},
    {30, T::toRetornoAlteracaoDadosRejeitados},
    {33, T::toRetornoAcertoDadosRateioCredito},
    {34, T::toRetornoCancelamentoDadosRateio},
    {35, T::toRetornoDesagendamentoDebitoAutomatico},
    {36, T::toRetornoConfirmacaoEmailSMS},
    {37, T::toRetornoEmailSMSRejeitado},
    {38, T::toRetornoAlterarPrazoLimiteRecebimento},
    {39, T::toRetornoDispensarPrazoLimiteRecebimento},
    {40, T::toRetornoAlteracaoSeuNumero},
    {41, T::toRetornoAcertoControleParticipante},
    {42, T::toRetornoDadosAlterados},
    {43, T::toRetornoAlterarSacadorAvalista},
    {44, T::toRetornoChequeDevolvido},
    {45, T::toRetornoChequeCompensado},
    {46, T::toRetornoProtestoSustado},
    {47, T::toRetornoProtestoImediatoFalencia},
    {48, T::toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
    {49, T::toRetornoTipoCobrancaAlterado},
    {50, T::toRetornoChequePendenteCompensacao},
    {51, T::toRetornoTituloDDAReconhecidoPagador},
    {52, T::toRetornoTituloDDANaoReconhecidoPagador},
    {53, T::toRetornoTituloDDARecusadoCIP},
    {54, T::toRetornoBaixaTituloNegativadoSemProtesto},
    {55, T::toRetornoConfirmacaoPedidoDispensaMulta},
    {56, T::toRetornoConfirmacaoPedidoCobrancaMulta},
    {57, T::toRetornoRecebimentoInstrucaoAlterarJuros},
    {58, T::toRetornoAlterarDataDesconto},
    {59, T::toRetornoConfirmacaoPedidoAlteracaoBeneficiarioTitulo},
    {60, T::toRetornoRecebimentoInstrucaoDispensarJuros},
    {61, T::toRetornoConfirmacaoAlteracaoValorNominal},
    {63, T::toRetornoTituloSustadoJudicialmente},
    {64, T::toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual},
    {65, T::toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual},
};

// The layout's rejection motives as Ailos words them, but for the rows the bank words anew.
constexpr Cnab::Code<int, const char16_t*> kRejeicoesProprias[] = {
    {6, u"06-Tipo/Número de Inscrição do Beneficiário Inválidos"},
    {13, u"13-Identificação da Emissão do Boleto de Pagamento Inválida"},
    {14, u"14-Identificação da Distribuição do Boleto de Pagamento Inválida"},
    {45, u"45-Nome do Pagador Não Informado"},
    {46, u"46-Tipo/Número de Inscrição do Pagador Inválidos"},
    {47, u"47-Endereço do Pagador Não Informado"},
    {67, u"67-Dados para Débito incompatível com a Identificação da Emissão do Boleto de Pagamento"},
    {70, u"70-Débito Não Agendado - Pagador Não Consta do Cadastro de Autorizante"},
    {71, u"71-Débito Não Agendado - Beneficiário Não Autorizado pelo Pagador"},
    {72, u"72-Débito Não Agendado - Beneficiário Não Participa da Modalidade Débito"},
    {87, u"87--mail/SMS enviado"},
    {88, u"88--mail Lido"},
    {89, u"89--mail/SMS devolvido - endereço de e-mail ou número do celular incorreto ‘90’= e-mail devolvido - caixa postal cheia"},
    {91, u"91--mail/número do celular do Pagador não informado"},
    {92, u"92-agador optante por Boleto de Pagamento Eletrônico - e-mail não enviado"},
    {93, u"93-ódigo para emissão de Boleto de Pagamento não permite envio de e-mail"},
    {94, u"94-ódigo da Carteira inválido para envio e-mail."},
    {95, u"95-ntrato não permite o envio de e-mail"},
    {96, u"96-úmero de contrato inválido"},
    {97, u"97-Rejeição da alteração do prazo limite de recebimento (a data deve ser informada no campo 28.3.p)"},
    {98, u"98-Rejeição de dispensa de prazo limite de recebimento"},
    {99, u"99-Rejeição da alteração do número do título dado pelo Beneficiário"},
};
constexpr int kSemRejeicao[] = {90};

constexpr Cnab::Code<T, const char*> kMovimentos[] = {
    {T::toRemessaBaixar, "02"},           {T::toRemessaConcederAbatimento, "04"}, {T::toRemessaAlterarVencimento, "06"},
    {T::toRemessaConcederDesconto, "07"}, {T::toRemessaProtestar, "09"},          {T::toRemessaSustarProtesto, "11"},
};

constexpr const char* kEspecies[] = {"CH",  "DM", "DMI", "DS", "DSI", "DR", "LC",  "NCC", "NCE", "NCI", "NCR",
                                     "NP",  "NPR", "TM", "TS", "NS",  "RC", "FAT", "ND",  "AP",  "ME",  "PC",
                                     "NF",  "DD", "CPR", "WAA", "DAE", "DAM", "DAU", "EC", "CCC", "DPD", "BDA"};

QString semCnab400()
{
    return QStringLiteral("Não permitido para o layout CNAB400 deste banco.");
}

int carteiraInteira(const TVIRuTitulo& titulo)
{
    bool ok = false;
    const int c = titulo.Carteira().trimmed().toInt(&ok);
    if (!ok || c < 0)
        throw EVIRuBoleto(QStringLiteral("Carteira inválida: %1").arg(titulo.Carteira()));
    return c;
}

// An identifying text (document number, seu número): refused when longer than its field; this
// bank's message counts positions.
void textoQueCabeEmPosicoes(FieldSink& s, const QString& valor, const QString& nome)
{
    if (valor.size() > s.width())
        throw EVIRuBoleto(QStringLiteral("%1 não cabe em %2 posições do arquivo: %3").arg(nome).arg(s.width()).arg(valor));
    s.text(valor);
}

QString tipoCedente(const TVIRuCedente& c)
{
    return c.TipoInscricao() == TVIRuPessoa::pFisica ? QStringLiteral("1") : QStringLiteral("2");
}

QString tipoPessoa(TVIRuPessoa p)
{
    return p == TVIRuPessoa::pFisica ? QStringLiteral("1") : p == TVIRuPessoa::pJuridica ? QStringLiteral("2") : QStringLiteral("9");
}

// Lines first..first+count-1 of the message, 40 characters each; blanks when there is no line at all.
QString mensagem(const TVIRuTitulo& t, int parte)
{
    if (t.Mensagem.isEmpty())
        return QString(80, QLatin1Char(' '));
    const int primeira = parte == 1 ? 0 : 2, quantas = parte == 1 ? 2 : 5;
    QString texto;
    for (int i = primeira; i < primeira + quantas; ++i)
        texto += PadRight(i < t.Mensagem.size() ? t.Mensagem.at(i).left(40) : QString(), 40, QLatin1Char(' '));
    return texto;
}

struct H {
    const TVIRuCedente* cedente;
    int numeroRemessa;
    QDateTime agora;
};

struct S {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString movimento, especie, jurosData, desconto, protesto, baixa, seuNumero;
    int registro = 0;
};

struct R {
    int registros;
    Currency total;
};

constexpr Field<H> kHeaderArquivo[] = {
    Cnab::lit<H>(1, 8, "20800000"),
    Cnab::blanks<H>(9, 9),
    {18, 1, Pic::A, [](const H& c, FieldSink& s) { s.text(tipoCedente(*c.cedente)); }},
    {19, 14, Pic::Z, [](const H& c, FieldSink& s) { digitosQueCabem(s, c.cedente->CNPJCPF(), QStringLiteral("CNPJ/CPF do cedente")); }},
    {33, 20, Pic::A, [](const H& c, FieldSink& s) { textoQueCabeEmPosicoes(s, c.cedente->Convenio, QStringLiteral("Convênio")); }},
    {53, 5, Pic::Z, [](const H& c, FieldSink& s) { digitosQueCabem(s, c.cedente->Agencia(), QStringLiteral("Agência")); }},
    {58, 1, Pic::A, [](const H& c, FieldSink& s) { s.text(c.cedente->AgenciaDigito); }},
    {59, 12, Pic::Z, [](const H& c, FieldSink& s) { digitosQueCabem(s, c.cedente->Conta(), QStringLiteral("Conta")); }},
    {71, 1, Pic::A, [](const H& c, FieldSink& s) { s.text(c.cedente->ContaDigito); }},
    Cnab::blanks<H>(72, 1),
    {73, 30, Pic::A, [](const H& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<H>(103, 30, "BANCO BTG PACTUAL S.A."),
    Cnab::blanks<H>(133, 10),
    Cnab::lit<H>(143, 1, "1"),
    {144, 8, Pic::N, [](const H& c, FieldSink& s) { s.date(c.agora.date()); }},
    {152, 6, Pic::A, [](const H& c, FieldSink& s) { s.text(c.agora.time().toString(QStringLiteral("hhmmss"))); }},
    {158, 6, Pic::N, [](const H& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::lit<H>(164, 8, "10301600"),
    Cnab::blanks<H>(172, 69),
};

constexpr Field<H> kHeaderLote[] = {
    Cnab::lit<H>(1, 11, "20800011R01"),
    Cnab::blanks<H>(12, 2),
    Cnab::lit<H>(14, 3, "060"),
    Cnab::blanks<H>(17, 1),
    {18, 1, Pic::A, [](const H& c, FieldSink& s) { s.text(tipoCedente(*c.cedente)); }},
    {19, 15, Pic::Z, [](const H& c, FieldSink& s) { digitosQueCabem(s, c.cedente->CNPJCPF(), QStringLiteral("CNPJ/CPF do cedente")); }},
    {34, 20, Pic::A, [](const H& c, FieldSink& s) { textoQueCabeEmPosicoes(s, c.cedente->Convenio, QStringLiteral("Convênio")); }},
    {54, 5, Pic::Z, [](const H& c, FieldSink& s) { digitosQueCabem(s, c.cedente->Agencia(), QStringLiteral("Agência")); }},
    {59, 1, Pic::B, [](const H& c, FieldSink& s) { s.text(c.cedente->AgenciaDigito); }},
    {60, 12, Pic::Z, [](const H& c, FieldSink& s) { digitosQueCabem(s, c.cedente->Conta(), QStringLiteral("Conta")); }},
    {72, 1, Pic::A, [](const H& c, FieldSink& s) { s.text(c.cedente->ContaDigito); }},
    {73, 1, Pic::A, [](const H& c, FieldSink& s) { s.text(c.cedente->DigitoVerificadorAgenciaConta); }},
    {74, 30, Pic::A, [](const H& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::blanks<H>(104, 80),
    Cnab::lit<H>(184, 8, "00000000"),
    {192, 8, Pic::N, [](const H& c, FieldSink& s) { s.date(c.agora.date()); }},
    Cnab::lit<H>(200, 8, "00000000"),
    Cnab::blanks<H>(208, 33),
};

constexpr Field<S> kSegmentoP[] = {
    Cnab::lit<S>(1, 8, "20800013"),
    {9, 5, Pic::N, [](const S& c, FieldSink& s) { s.number(c.registro); }},
    Cnab::lit<S>(14, 1, "P"),
    Cnab::blanks<S>(15, 1),
    {16, 2, Pic::A, [](const S& c, FieldSink& s) { s.text(c.movimento); }},
    {18, 5, Pic::Z, [](const S& c, FieldSink& s) { digitosQueCabem(s, c.cedente->Agencia(), QStringLiteral("Agência")); }},
    Cnab::blanks<S>(23, 1),
    {24, 12, Pic::Z, [](const S& c, FieldSink& s) { digitosQueCabem(s, c.cedente->Conta(), QStringLiteral("Conta")); }},
    {36, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(c.cedente->ContaDigito); }},
    Cnab::blanks<S>(37, 1),
    {38, 20, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->NossoNumero()); }},
    {58, 1, Pic::A, [](const S& c, FieldSink& s) {
         switch (c.titulo->CaracTitulo) {
         case TVIRuCaracTitulo::tcVinculada: s.text(u"2"); break;
         case TVIRuCaracTitulo::tcCaucionada: s.text(u"3"); break;
         case TVIRuCaracTitulo::tcDescontada: s.text(u"4"); break;
         case TVIRuCaracTitulo::tcVendor: s.text(u"5"); break;
         default: s.text(u"1"); break;
         }
     }},
    {59, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(c.cedente->TipoCarteira == TVIRuTipoCarteira::tctSimples ? u"2" : u"1"); }},
    {60, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(c.cedente->TipoDocumento == 2 ? u"2" : u"1"); }},
    {61, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(c.cedente->ResponEmissao == TVIRuResponEmissao::tbBancoEmite ? u"1" : u"2"); }},
    {62, 1, Pic::A, [](const S& c, FieldSink& s) {
         s.text(c.cedente->IdentDistribuicao == TVIRuIdentDistribuicao::tbBancoDistribui ? u"1" : u"2");
     }},
    {63, 15, Pic::A, [](const S& c, FieldSink& s) { textoQueCabeEmPosicoes(s, c.titulo->NumeroDocumento, QStringLiteral("Número do documento")); }},
    {78, 8, Pic::N, [](const S& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {86, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<S>(101, 5, "00000"),
    Cnab::blanks<S>(106, 1),
    {107, 2, Pic::A, [](const S& c, FieldSink& s) { s.text(c.especie); }},
    {109, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N"); }},
    {110, 8, Pic::N, [](const S& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {118, 1, Pic::A, [](const S& c, FieldSink& s) { textoQueCabeEmPosicoes(s, c.titulo->CodigoMora().trimmed(), QStringLiteral("Código de mora")); }},
    {119, 8, Pic::N, [](const S& c, FieldSink& s) { s.text(c.jurosData); }},
    {127, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {142, 9, Pic::A, [](const S& c, FieldSink& s) { s.text(c.desconto); }},
    {151, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {166, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {181, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {196, 25, Pic::A, [](const S& c, FieldSink& s) { textoQueCabeEmPosicoes(s, c.seuNumero, QStringLiteral("Seu número")); }},
    {221, 3, Pic::A, [](const S& c, FieldSink& s) { s.text(c.protesto); }},
    {224, 4, Pic::A, [](const S& c, FieldSink& s) { s.text(c.baixa); }},
    Cnab::lit<S>(228, 12, "090000000000"),
    Cnab::blanks<S>(240, 1),
};

constexpr Field<S> kSegmentoQ[] = {
    Cnab::lit<S>(1, 8, "20800013"),
    {9, 5, Pic::N, [](const S& c, FieldSink& s) { s.number(c.registro + 1); }},
    Cnab::lit<S>(14, 1, "Q"),
    Cnab::blanks<S>(15, 1),
    {16, 2, Pic::A, [](const S& c, FieldSink& s) { s.text(c.movimento); }},
    {18, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(tipoPessoa(c.titulo->Sacado.Pessoa)); }},
    {19, 15, Pic::Z, [](const S& c, FieldSink& s) { digitosQueCabem(s, c.titulo->Sacado.CNPJCPF, QStringLiteral("CNPJ/CPF do pagador")); }},
    {34, 40, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {74, 40, Pic::A, [](const S& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text((p.Numero.isEmpty() ? p.Logradouro : p.Logradouro + QStringLiteral(", ") + p.Numero).trimmed());
     }},
    {114, 15, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {129, 8, Pic::Z, [](const S& c, FieldSink& s) { digitosQueCabem(s, c.titulo->Sacado.CEP, QStringLiteral("CEP")); }},
    {137, 15, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {152, 2, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {154, 1, Pic::A, [](const S& c, FieldSink& s) {
         const TVIRuSacadoAvalista& a = c.titulo->Sacado.SacadoAvalista;
         s.text(LerInteiro(SomenteNumeros(a.CNPJCPF)).value_or(0) == 0 ? QStringLiteral("0") : tipoPessoa(a.Pessoa));
     }},
    // The guarantor's digits: a mask ("529.982.247-25") would put its dots in a number field.
    {155, 15, Pic::F, [](const S& c, FieldSink& s) {
         digitosQueCabem(s, c.titulo->Sacado.SacadoAvalista.CNPJCPF, QStringLiteral("CNPJ/CPF do avalista"));
     }},
    {170, 40, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }},
    Cnab::zeros<S>(210, 23),
    Cnab::blanks<S>(233, 8),
};

constexpr Field<S> kSegmentoR[] = {
    Cnab::lit<S>(1, 8, "20800013"),
    {9, 5, Pic::N, [](const S& c, FieldSink& s) { s.number(c.registro + 2); }},
    Cnab::lit<S>(14, 1, "R"),
    Cnab::blanks<S>(15, 1),
    {16, 2, Pic::A, [](const S& c, FieldSink& s) { s.text(c.movimento); }},
    Cnab::zeros<S>(18, 48),
    {66, 1, Pic::A, [](const S& c, FieldSink& s) {
         s.text(c.titulo->PercentualMulta <= Currency() ? u"0" : c.titulo->MultaValorFixo ? u"1" : u"2");
     }},
    {67, 8, Pic::N, [](const S& c, FieldSink& s) {
         if (c.titulo->PercentualMulta > Currency())
             s.date(c.titulo->DataMulta);
         else
             s.zeros();
     }},
    {75, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->PercentualMulta); }},
    Cnab::blanks<S>(90, 10),
    {100, 80, Pic::A, [](const S& c, FieldSink& s) { s.text(mensagem(*c.titulo, 1)); }},
    Cnab::blanks<S>(180, 20),
    Cnab::zeros<S>(200, 16),
    Cnab::blanks<S>(216, 1),
    Cnab::zeros<S>(217, 12),
    Cnab::blanks<S>(229, 2),
    Cnab::lit<S>(231, 1, "0"),
    Cnab::blanks<S>(232, 9),
};

constexpr Field<S> kSegmentoS[] = {
    Cnab::lit<S>(1, 8, "20800013"),
    {9, 5, Pic::N, [](const S& c, FieldSink& s) { s.number(c.registro + 3); }},
    Cnab::lit<S>(14, 1, "S"),
    Cnab::blanks<S>(15, 1),
    {16, 2, Pic::A, [](const S& c, FieldSink& s) { s.text(c.movimento); }},
    Cnab::lit<S>(18, 1, "2"),
    {19, 200, Pic::A, [](const S& c, FieldSink& s) { s.text(mensagem(*c.titulo, 2)); }},
    Cnab::blanks<S>(219, 22),
};

constexpr Field<R> kTrailerLote[] = {
    Cnab::lit<R>(1, 8, "20800015"),
    Cnab::blanks<R>(9, 9),
    {18, 6, Pic::N, [](const R& c, FieldSink& s) { s.number(c.registros + 2); }},
    Cnab::zeros<R>(24, 6),
    {30, 17, Pic::N, [](const R& c, FieldSink& s) { s.cents(c.total); }},
    Cnab::zeros<R>(47, 69),
    Cnab::blanks<R>(116, 125),
};

constexpr Field<R> kTrailerArquivo[] = {
    Cnab::lit<R>(1, 8, "20899999"),
    Cnab::blanks<R>(9, 9),
    Cnab::lit<R>(18, 6, "000001"),
    {24, 6, Pic::N, [](const R& c, FieldSink& s) { s.number(c.registros + 4); }},
    Cnab::zeros<R>(30, 6),
    Cnab::blanks<R>(36, 205),
};

}  // namespace
}  // namespace bancobtgpactual

bool TVIRuBancoBTGPactual::CampoObrigatorio(TVIRuCampoObrigatorio campo)
{
    return campo != TVIRuCampoObrigatorio::AgenciaDV && campo != TVIRuCampoObrigatorio::ContaDV;
}

QString TVIRuBancoBTGPactual::ConverterDigitoFinal()
{
    return DigitoFinalComP();
}

QString TVIRuBancoBTGPactual::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const QString agencia = SomenteNumeros(cedente().Agencia());
    const QString conta = SomenteNumeros(cedente().Conta());
    // A wider agency or carteira, or a short account, would shift the whole barcode.
    if (agencia.size() != 4 || agencia != cedente().Agencia().trimmed())
        throw EVIRuBoleto(QStringLiteral("Agência deve ter 4 dígitos para o código de barras do BTG Pactual: %1").arg(cedente().Agencia()));
    const int carteira = bancobtgpactual::carteiraInteira(titulo);
    if (carteira > 99)
        throw EVIRuBoleto(QStringLiteral("Carteira deve ter até 2 dígitos para o BTG Pactual: %1").arg(titulo.Carteira()));
    if (conta.size() < 7 || SomenteNumeros(titulo.NossoNumero()).size() != 11)
        throw EVIRuBoleto(QStringLiteral("Conta deve ter ao menos 7 dígitos para o código de barras do BTG Pactual: %1").arg(cedente().Conta()));
    return agencia + ZeroFill(carteira, 2) + titulo.NossoNumero() + conta.right(7) + QLatin1Char('0');
}

QDate TVIRuBancoBTGPactual::DefineDataOcorrenciaRetorno(const Cnab::LineReader& linha)
{
    const QString dia = linha.text(158, 2).trimmed();
    return !dia.isEmpty() && dia != QLatin1String("00") ? linha.date(158, 8) : linha.date(138, 8);
}

TVIRuTipoOcorrencia TVIRuBancoBTGPactual::CodOcorrenciaToTipo(int codigo)
{
    if (codigo <= 0)
        return T::toTipoOcorrenciaNenhum;
    if (codigo == 62)
        return T::toRetornoTituloSustadoJudicialmente;
    return Cnab::lookup(bancobtgpactual::kOcorrencias, codigo).value_or(T::toRetornoOutrasOcorrencias);
}

QString TVIRuBancoBTGPactual::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    const auto codigo = Cnab::reverseLookup(bancobtgpactual::kOcorrencias, tipo);
    return codigo ? ZeroFill(*codigo, 2) : QString();
}

QString TVIRuBancoBTGPactual::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    return TVIRuBancoBrasil::Texto(TVIRuBancoBrasil::Textos::Descricao240, TipoOcorrenciaToCod(tipo).toInt()).value_or(QString());
}

QString TVIRuBancoBTGPactual::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    switch (tipo) {
    case T::toRetornoAlteracaoDadosRejeitados:
    case T::toRetornoInstrucaoRejeitada:
    case T::toRetornoRegistroConfirmado:
    case T::toRetornoRegistroRecusado:
        return Cnab::lookup(Cnab::Changes<int, const char16_t*>{TVIRuBancoAilos::Rejeicoes240(),
                                                                bancobtgpactual::kRejeicoesProprias,
                                                                bancobtgpactual::kSemRejeicao},
                            motivo)
            .value_or(QStringLiteral("XX-Outros motivos"));
    case T::toRetornoBaixaAutomatica:
    case T::toRetornoLiquidado:
    case T::toRetornoLiquidadoSemRegistro:
        return Cnab::lookup(Cnab::Changes<int, const char16_t*>{TVIRuBancoAilos::Liquidacoes240()}, motivo).value_or(QString());
    case T::toRetornoDebitoTarifas:
        return TVIRuBancoBrasil::Texto(TVIRuBancoBrasil::Textos::Tarifas240, motivo).value_or(QString());
    default:
        return QString();
    }
}

QString TVIRuBancoBTGPactual::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return ZeroFill(bancobtgpactual::carteiraInteira(titulo), 3) + QLatin1Char('/') + titulo.NossoNumero()
        + QLatin1Char('-') + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoBTGPactual::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    return UltimosCaracteres(cedente().Agencia(), 4) + QLatin1Char('/') + cedente().CodigoCedente;
}

void TVIRuBancoBTGPactual::GerarRegistroHeader400(int, QStringList&)
{
    throw EVIRuBoleto(bancobtgpactual::semCnab400());
}

void TVIRuBancoBTGPactual::LerRetorno400(const QStringList&) { throw EVIRuBoleto(bancobtgpactual::semCnab400()); }

QString TVIRuBancoBTGPactual::GerarRegistroHeader240(int numeroRemessa)
{
    const bancobtgpactual::H ctx{&cedente(), numeroRemessa, QDateTime::currentDateTime()};
    const QString texto = Cnab::fill<bancobtgpactual::H>(bancobtgpactual::kHeaderArquivo, ctx, 240)
        + QStringLiteral("\r\n") + Cnab::fill<bancobtgpactual::H>(bancobtgpactual::kHeaderLote, ctx, 240);
    // A new file starts its own batch: an earlier file that stopped before its trailers must
    // not leave its slips in this one's totals.
    m_totalDocumentos = Currency();
    QtdRegsLote = 0;
    return texto;
}

QString TVIRuBancoBTGPactual::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    bancobtgpactual::S ctx{&titulo, &cedente()};
    ctx.registro = QtdRegsLote + 1;
    ctx.movimento =
        Cnab::lookup(bancobtgpactual::kMovimentos, titulo.OcorrenciaOriginal.Tipo).value_or(QStringLiteral("01"));
    const QString especie = titulo.EspecieDoc.trimmed().toUpper();
    ctx.especie = QStringLiteral("99");
    for (int i = 0; i < int(std::size(bancobtgpactual::kEspecies)); ++i) {
        if (especie == QLatin1String(bancobtgpactual::kEspecies[i]))
            ctx.especie = ZeroFill(i + 1, 2);
    }
    const QString ddmmaaaa = QStringLiteral("ddMMyyyy");
    ctx.jurosData = titulo.ValorMoraJuros > Currency() && titulo.DataMoraJuros.isValid() ? titulo.DataMoraJuros.toString(ddmmaaaa)
                                                                                          : QStringLiteral("00000000");
    if (titulo.ValorDesconto > Currency() && titulo.DataDesconto.isValid())
        ctx.desconto = (titulo.TipoDesconto == TVIRuTipoDesconto::tdPercentualAteDataInformada ? QLatin1Char('2') : QLatin1Char('1')) + titulo.DataDesconto.toString(ddmmaaaa);
    else
        ctx.desconto = (titulo.ValorDesconto > Currency() ? QLatin1Char('3') : QLatin1Char('0')) + QStringLiteral("00000000");
    const QDate& vencimento = titulo.Vencimento();
    const QDate& protesto = titulo.DataProtesto();
    ctx.protesto = QStringLiteral("300");
    if (protesto.isValid() && protesto > vencimento) {
        const qint64 dias = vencimento.daysTo(protesto);
        if (dias > 99)
            throw EVIRuBoleto(QStringLiteral("Prazo de protesto não cabe em 2 dígitos do arquivo: %1 dias").arg(dias));
        ctx.protesto = QLatin1Char('1') + ZeroFill(dias, 2);
    }
    ctx.baixa = titulo.DataBaixa.isValid() && titulo.DataBaixa > vencimento ? QStringLiteral("1") : QStringLiteral("2");
    const QDate limite = std::max(titulo.DataBaixa, titulo.DataLimitePagto);
    if (ctx.movimento == u"01" && limite.isValid() && vencimento < limite) {
        const qint64 dias = vencimento.daysTo(limite);
        if (dias > 999)
            throw EVIRuBoleto(QStringLiteral("Prazo de baixa não cabe em 3 dígitos do arquivo: %1 dias").arg(dias));
        ctx.baixa += ZeroFill(dias, 3);
    } else {
        ctx.baixa += QStringLiteral("   ");
    }
    ctx.seuNumero = titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero;

    // The whole title first: a refused field leaves neither a half title nor moved counters.
    QString texto = Cnab::fill<bancobtgpactual::S>(bancobtgpactual::kSegmentoP, ctx, 240) + QStringLiteral("\r\n")
        + Cnab::fill<bancobtgpactual::S>(bancobtgpactual::kSegmentoQ, ctx, 240);
    int segmentos = 2;
    if (titulo.PercentualMulta > Currency() || !titulo.Mensagem.isEmpty()) {
        texto += QStringLiteral("\r\n") + Cnab::fill<bancobtgpactual::S>(bancobtgpactual::kSegmentoR, ctx, 240);
        ++segmentos;
    }
    if (titulo.Mensagem.size() > 2) {
        texto += QStringLiteral("\r\n") + Cnab::fill<bancobtgpactual::S>(bancobtgpactual::kSegmentoS, ctx, 240);
        ++segmentos;
    }
    QtdRegsLote += segmentos;
    m_totalDocumentos += titulo.ValorDocumento();
    return texto;
}

QString TVIRuBancoBTGPactual::GerarRegistroTrailler240(const QStringList&)
{
    const bancobtgpactual::R ctx{QtdRegsLote, m_totalDocumentos};
    const QString texto = Cnab::fill<bancobtgpactual::R>(bancobtgpactual::kTrailerLote, ctx, 240)
        + QStringLiteral("\r\n") + Cnab::fill<bancobtgpactual::R>(bancobtgpactual::kTrailerArquivo, ctx, 240);
    m_totalDocumentos = Currency();
    QtdRegsLote = 0;
    return texto;
}

QStringList TVIRuBancoBTGPactual::ProblemasDeLayout()
{
    using Cnab::layoutProblems;
    return layoutProblems("header de arquivo", 240, bancobtgpactual::kHeaderArquivo)
        + layoutProblems("header de lote", 240, bancobtgpactual::kHeaderLote)
        + layoutProblems("segmento P", 240, bancobtgpactual::kSegmentoP)
        + layoutProblems("segmento Q", 240, bancobtgpactual::kSegmentoQ)
        + layoutProblems("segmento R", 240, bancobtgpactual::kSegmentoR)
        + layoutProblems("segmento S", 240, bancobtgpactual::kSegmentoS)
        + layoutProblems("trailer de lote", 240, bancobtgpactual::kTrailerLote)
        + layoutProblems("trailer de arquivo", 240, bancobtgpactual::kTrailerArquivo);
}

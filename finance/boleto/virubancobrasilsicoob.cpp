#include "finance/boleto/virubancobrasilsicoob.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/virubancobrasil.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

#include <QDateTime>

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::LineReader;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoBrasilSICOOB::TVIRuBancoBrasilSICOOB(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNumero = 1;
    fpDigito = 9;
    fpNome = QStringLiteral("Banco do Brasil");
    fpTamanhoMaximoNossoNum = 7;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 8;
    fpTamanhoCarteira = 2;
    fpNumeroCorrespondente = 756;
}

namespace bancobrasilsicoob {
namespace {

// Exactly `tamanho` digits: any other length would move every field after it.
QString digitosExatos(const QString& valor, int tamanho, const QString& nome)
{
    const QString v = valor.trimmed();
    if (v.size() != tamanho || !SoDigitos(v))
        throw EVIRuBoleto(QStringLiteral("%1 deve ter %2 dígitos para o Banco do Brasil via Sicoob: %3").arg(nome).arg(tamanho).arg(v));
    return v;
}

// Up to `tamanho` digits, zero-filled; more would be cut into another code or account.
QString digitosAte(const QString& valor, int tamanho, const QString& nome)
{
    const QString v = valor.trimmed();
    if (v.size() > tamanho || (!v.isEmpty() && !SoDigitos(v)))
        throw EVIRuBoleto(QStringLiteral("%1 deve ter até %2 dígitos para o Banco do Brasil via Sicoob: %3").arg(nome).arg(tamanho).arg(v));
    return PadLeft(v, tamanho, QLatin1Char('0'));
}

}  // namespace
}  // namespace bancobrasilsicoob

QString TVIRuBancoBrasilSICOOB::MontarNossoNumeroConvenio(const TVIRuTitulo& titulo)
{
    return bancobrasilsicoob::digitosAte(cedente().Convenio, 10, QStringLiteral("Convênio")) + titulo.NossoNumero();
}

// Modulo 11 with weights 9 down to 2 from the last digit; the remainder is the digit, 10 gives 0.
QString TVIRuBancoBrasilSICOOB::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    const int r = CalcDigito::SomaModulo11(MontarNossoNumeroConvenio(titulo), 9, 2);
    return QString::number(r == 10 ? 0 : r);
}

QString TVIRuBancoBrasilSICOOB::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const QString livre = QStringLiteral("000000") + cedente().Convenio.trimmed() + titulo.NossoNumero()
        + PadRight(PrimeirosCaracteres(titulo.Carteira(), 2), 2, QLatin1Char('0'));
    // Ten digits of convênio and seven of number make the 25; any other length breaks the barcode.
    if (livre.size() != 25 || !SoDigitos(livre))
        throw EVIRuBoleto(QStringLiteral("Convênio (10 dígitos), nosso número (7) e carteira (2) não formam o campo livre do "
                                         "Banco do Brasil via Sicoob: %1").arg(livre));
    return livre;
}

QString TVIRuBancoBrasilSICOOB::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return MontarNossoNumeroConvenio(titulo);
}

QString TVIRuBancoBrasilSICOOB::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    return c.Agencia() + QLatin1Char('-') + c.AgenciaDigito + QLatin1Char('/')
        + ZeroFill(LerInteiro(c.Conta()).value_or(0), 8) + QLatin1Char('-') + c.ContaDigito;
}

// ---------------------------------------------------------------------------------------------
// CNAB 240 remittance

namespace bancobrasilsicoob {
namespace {

struct BBSicoob240 {
    TVIRuBancoBrasilSICOOB* banco;
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    int numeroRemessa = 0;
    QDate hoje;
    int registro = 0;
    QString movimento, especie, codigoJuros, dias, nossoNumero;
    Currency juros;
};
using S2 = BBSicoob240;

constexpr Field<S2> kHeader240[] = {
    Cnab::lit<S2>(1, 3, "756"),
    Cnab::lit<S2>(4, 13, "00001R0000000"),
    Cnab::blanks<S2>(17, 2),
    {19, 4, Pic::A, [](const S2& c, FieldSink& s) {
         s.text(digitosExatos(SomenteNumeros(c.cedente->Agencia()), 4, QStringLiteral("Agência")));
     }},
    {23, 7, Pic::N, [](const S2& c, FieldSink& s) {
         s.text(digitosAte(c.cedente->CodigoTransmissao, 7, QStringLiteral("Código de transmissão")));
     }},
    {30, 11, Pic::N, [](const S2& c, FieldSink& s) {
         s.text(digitosAte(SomenteNumeros(c.cedente->Conta()) + c.cedente->ContaDigito, 11, QStringLiteral("Conta com dígito")));
     }},
    Cnab::blanks<S2>(41, 30),
    {71, 30, Pic::A, [](const S2& c, FieldSink& s) {
         QString nome = RemoveAcentos(PrimeirosCaracteres(c.cedente->Nome, 30));
         UpperAscii(nome);
         s.text(nome);
     }},
    Cnab::blanks<S2>(101, 80),
    {181, 8, Pic::N, [](const S2& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {189, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.hoje); }},
    Cnab::lit<S2>(197, 11, "00000000000"),
    Cnab::blanks<S2>(208, 33),
};

template <char Segmento>
constexpr std::array<Field<S2>, 5> inicio240()
{
    return {{
        Cnab::lit<S2>(1, 8, "00000003"),
        {9, 5, Pic::N, [](const S2& c, FieldSink& s) { s.number(c.registro); }},
        Cnab::lit<S2>(14, 1, Segmento == 'P' ? "P" : "Q"),
        Cnab::blanks<S2>(15, 1),
        {16, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.movimento); }},
    }};
}
constexpr auto kInicioP = inicio240<'P'>();
constexpr auto kInicioQ = inicio240<'Q'>();

constexpr Field<S2> kSegmentoP[] = {
    Cnab::blanks<S2>(18, 23),
    {41, 17, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.nossoNumero); }},
    Cnab::lit<S2>(58, 1, "9"),
    {59, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.especie); }},
    Cnab::lit<S2>(61, 1, "2"),
    Cnab::blanks<S2>(62, 1),
    {63, 15, Pic::B, [](const S2& c, FieldSink& s) { s.text(PrimeirosCaracteres(c.titulo->SeuNumero, 15)); }},
    {78, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {86, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<S2>(101, 6, "000000"),
    {107, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N"); }},
    Cnab::blanks<S2>(108, 2),
    {110, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->DataProcessamento); }},
    {118, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.codigoJuros); }},
    {119, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.juros); }},
    Cnab::lit<S2>(134, 9, "000000000"),
    {143, 8, Pic::A, [](const S2& c, FieldSink& s) {
         s.date(c.titulo->ValorDesconto > Currency() ? c.titulo->DataDesconto : QDate());
     }},
    {151, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    Cnab::blanks<S2>(166, 15),
    {181, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {196, 25, Pic::B, [](const S2& c, FieldSink& s) { s.text(PrimeirosCaracteres(c.titulo->NumeroDocumento, 25)); }},
    {221, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.dias == QLatin1String("00") ? u"0" : u"1"); }},
    {222, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.dias); }},
    Cnab::lit<S2>(224, 6, "000009"),
    Cnab::lit<S2>(230, 11, "00000000000"),
};

QString pessoa2(TVIRuPessoa p)
{
    return p == TVIRuPessoa::pFisica ? QStringLiteral("01") : p == TVIRuPessoa::pJuridica ? QStringLiteral("02")
                                                                                           : QStringLiteral("09");
}

constexpr Field<S2> kSegmentoQ[] = {
    {18, 2, Pic::A, [](const S2& c, FieldSink& s) {
         s.text(c.titulo->Sacado.Pessoa == TVIRuPessoa::pFisica ? u"01" : u"02");
     }},
    {20, 14, Pic::Z, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {34, 40, Pic::B, [](const S2& c, FieldSink& s) { s.text(PrimeirosCaracteres(c.titulo->Sacado.NomeSacado, 40)); }},
    {74, 40, Pic::B, [](const S2& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         QString e = p.Logradouro + QStringLiteral(", ") + p.Numero;
         if (!p.Complemento.isEmpty())
             e += QStringLiteral(", ") + p.Complemento;
         s.text(PrimeirosCaracteres(e, 40));
     }},
    {114, 15, Pic::B, [](const S2& c, FieldSink& s) { s.text(PrimeirosCaracteres(c.titulo->Sacado.Bairro, 15)); }},
    {129, 8, Pic::A, [](const S2& c, FieldSink& s) {
         s.text(digitosExatos(SomenteNumeros(c.titulo->Sacado.CEP), 8, QStringLiteral("CEP do pagador")));
     }},
    {137, 15, Pic::B, [](const S2& c, FieldSink& s) { s.text(PrimeirosCaracteres(c.titulo->Sacado.Cidade, 15)); }},
    {152, 2, Pic::B, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {154, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(pessoa2(c.titulo->Sacado.SacadoAvalista.Pessoa)); }},
    // The document's digits as a number: its dots and dash would not be one.
    {156, 14, Pic::Z, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CNPJCPF); }},
    {170, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }},
    Cnab::blanks<S2>(210, 31),
};

struct Trailler240 {
    qint64 entradas;
    Currency total;
};

constexpr Field<Trailler240> kTrailler240[] = {
    Cnab::lit<Trailler240>(1, 8, "00000005"),
    Cnab::blanks<Trailler240>(9, 9),
    {18, 6, Pic::N, [](const Trailler240& c, FieldSink& s) { s.number(2 * c.entradas); }},
    {24, 17, Pic::N, [](const Trailler240& c, FieldSink& s) { s.cents(c.total); }},
    Cnab::lit<Trailler240>(41, 6, "000000"),
    Cnab::blanks<Trailler240>(47, 194),
};

QString movimento240(T tipo)
{
    static constexpr Cnab::Code<T, const char*> kCodigos[] = {
        {T::toRemessaRegistrar, "01"}, {T::toRemessaBaixar, "02"}, {T::toRemessaConcederAbatimento, "04"},
        {T::toRemessaCancelarAbatimento, "05"}, {T::toRemessaAlterarVencimento, "06"},
        {T::toRemessaConcederDesconto, "07"}, {T::toRemessaCancelarDesconto, "08"}, {T::toRemessaProtestar, "09"},
        {T::toRemessaCancelarInstrucaoProtestoBaixa, "10"}, {T::toRemessaOutrasOcorrencias, "31"},
    };
    return Cnab::lookup(kCodigos, tipo).value_or(QStringLiteral("01"));
}

}  // namespace
}  // namespace bancobrasilsicoob

QString TVIRuBancoBrasilSICOOB::GerarRegistroHeader240(int numeroRemessa)
{
    bancobrasilsicoob::S2 ctx{this, nullptr, &cedente()};
    ctx.numeroRemessa = numeroRemessa;
    ctx.hoje = QDate::currentDate();
    return Cnab::fill<bancobrasilsicoob::S2>(bancobrasilsicoob::kHeader240, ctx, 240);
}

QString TVIRuBancoBrasilSICOOB::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    bancobrasilsicoob::S2 ctx{this, &titulo, &cedente()};
    ctx.movimento = bancobrasilsicoob::movimento240(titulo.OcorrenciaOriginal.Tipo);
    static constexpr Cnab::Code<const char*, const char*> kEspecies[] = {
        {"DM", "02"}, {"LC", "07"}, {"RC", "17"}, {"NP", "12"}, {"NS", "20"}, {"ND", "19"}, {"DS", "04"},
    };
    ctx.especie = titulo.EspecieDoc;
    for (const auto& e : kEspecies) {
        if (titulo.EspecieDoc == QLatin1String(e.key))
            ctx.especie = QLatin1String(e.value);
    }
    // Two places: a species of another length would move the rest of the segment.
    if (ctx.especie.size() != 2)
        throw EVIRuBoleto(QStringLiteral("Espécie do título deve ter 2 caracteres para o Banco do Brasil via Sicoob: %1").arg(ctx.especie));
    if (titulo.PercentualMulta > Currency()) {
        ctx.codigoJuros = QStringLiteral("3");
        ctx.juros = titulo.PercentualMulta;
    } else if (titulo.ValorMoraJuros > Currency()) {
        ctx.codigoJuros = QStringLiteral("2");
        ctx.juros = titulo.ValorMoraJuros;
    } else {
        ctx.codigoJuros = QStringLiteral("1");
    }
    ctx.dias = QStringLiteral("00");
    if (titulo.DataProtesto().isValid()) {
        const qint64 dias = std::abs(titulo.Vencimento().daysTo(titulo.DataProtesto()));
        if (dias > 99)
            throw EVIRuBoleto(QStringLiteral("Prazo acima de 99 dias para o Banco do Brasil via Sicoob: %1").arg(dias));
        ctx.dias = ZeroFill(dias, 2);
    }
    ctx.nossoNumero = bancobrasilsicoob::digitosExatos(MontarNossoNumeroConvenio(titulo), 17,
                                                       QStringLiteral("Nosso número com convênio"));
    const TListadeBoletos& lista = boleto().ListadeBoletos();
    int indice = -1;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        if (lista[i].get() == &titulo)
            indice = int(i);
    }
    if (indice < 0)
        throw EVIRuBoleto(QStringLiteral("Título fora da lista de boletos: sem número de registro no lote"));
    ctx.registro = 2 * indice + 1;
    QString texto = Cnab::fillLayers(ctx, 240, bancobrasilsicoob::kInicioP, bancobrasilsicoob::kSegmentoP);
    ctx.registro = 2 * indice + 2;
    texto +=
        QStringLiteral("\r\n") + Cnab::fillLayers(ctx, 240, bancobrasilsicoob::kInicioQ, bancobrasilsicoob::kSegmentoQ);
    titulo.EspecieDoc = ctx.especie;
    return texto;
}

QString TVIRuBancoBrasilSICOOB::GerarRegistroTrailler240(const QStringList& remessa)
{
    Currency total;
    for (const auto& t : boleto().ListadeBoletos())
        total += t->ValorDocumento();
    const bancobrasilsicoob::Trailler240 ctx{remessa.size(), total};
    return Cnab::fill<bancobrasilsicoob::Trailler240>(bancobrasilsicoob::kTrailler240, ctx, 240);
}

QStringList TVIRuBancoBrasilSICOOB::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header 240", 240, bancobrasilsicoob::kHeader240);
    p += Cnab::layoutProblems("segmento P", 240, bancobrasilsicoob::kInicioP, bancobrasilsicoob::kSegmentoP);
    p += Cnab::layoutProblems("segmento Q", 240, bancobrasilsicoob::kInicioQ, bancobrasilsicoob::kSegmentoQ);
    p += Cnab::layoutProblems("trailer 240", 240, bancobrasilsicoob::kTrailler240);
    return p;
}

// ---------------------------------------------------------------------------------------------
// CNAB 240 return

void TVIRuBancoBrasilSICOOB::LerRetorno240(const QStringList& retorno)
{
    struct Volta {
        TVIRuBancoBrasilSICOOB& b;
        ~Volta()
        {
            b.m_retorno = nullptr;
            b.fpTamanhoMaximoNossoNum = 7;
        }
    } volta{*this};
    m_retorno = &retorno;
    TVIRuBancoClass::LerRetorno240(retorno);
}

bool TVIRuBancoBrasilSICOOB::EhTrailerRetorno(const LineReader& linha, int tamanho) const
{
    return tamanho == 240 && (linha.at(8) == QLatin1Char('5') || linha.at(8) == QLatin1Char('9'));
}

void TVIRuBancoBrasilSICOOB::LerCabecalhoRetorno240(const LineReader& header)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    if (header.numberOr(1, 3, -1) != fpNumeroCorrespondente)
        throw EVIRuBoleto(b.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + fpNome);
    header.requireLength(240);
    const LineReader segunda(m_retorno ? m_retorno->value(1) : QString(), 2);
    const QDate data = header.date(189, 8);
    const int numero = int(header.number(158, 6));
    const QString nome = header.trimmed(71, 30);
    const QString documento = SomenteNumeros(segunda.raw(136, 14));
    const bool fisica = segunda.numberOr(134, 2, 0) == 1;
    ValidarDadosRetorno({}, {}, documento, false);
    b.DataArquivo = data;
    b.NumeroArquivo = numero;
    if (b.LeCedenteRetorno) {
        c.Nome = nome;
        c.setCNPJCPF(documento);
        c.setTipoInscricao(fisica ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
    }
    fpTamanhoMaximoNossoNum = 20;
}

void TVIRuBancoBrasilSICOOB::LerSegmentoTRetorno240(const LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.text(106, 25);
    t.NumeroDocumento = l.text(60, 15);
    t.setCarteira(l.text(58, 2));
    if (const QDate d = l.date(75, 8); d.isValid())
        t.setVencimento(d);
    t.setValorDocumento(l.amount(83, 15));
    l.number(38, 18);   // a number with letters would be stored as another one
    l.number(56, 2);
    t.setNossoNumero(l.text(38, 20));
    t.ValorDespesaCobranca = l.amount(200, 15);
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.number(16, 2)));
    for (int pos = 215; pos <= 223; pos += 2) {
        const QString motivo = l.text(pos, 2);
        if (motivo.trimmed().isEmpty())
            continue;
        t.MotivoRejeicaoComando.append(motivo);
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, int(l.number(pos, 2))));
    }
}

void TVIRuBancoBrasilSICOOB::LerSegmentoURetorno240(const LineReader& l, TVIRuTitulo& t)
{
    t.ValorMoraJuros = l.amount(18, 15);
    t.ValorDesconto = l.amount(33, 15);
    t.ValorAbatimento = l.amount(48, 15);
    t.ValorIOF = l.amount(63, 15);
    t.ValorRecebido = l.amount(78, 15);
    t.ValorOutrosCreditos = l.amount(123, 15);
    if (const QDate d = l.date(138, 8); d.isValid())
        t.DataOcorrencia = d;
    if (const QDate d = l.date(146, 8); d.isValid())
        t.DataCredito = d;
}

// ---------------------------------------------------------------------------------------------
// Code tables

namespace bancobrasilsicoob {
namespace {

struct Ocorrencia {
    T tipo;
    int codigo;
    const char16_t* texto;
};

constexpr Ocorrencia kOcorrencias[] = {
    {T::toRetornoComandoRecusado, 3, u"03-Comando recusado"},
    {T::toRetornoLiquidadoSemRegistro, 5, u"05-Liquidado sem registro"},
    {T::toRetornoLiquidado, 6, u"06-Liquidação Normal"},
    {T::toRetornoLiquidadoPorConta, 7, u"07-Liquidação por Conta"},
    {T::toRetornoBaixado, 9, u"09-Baixa de Título"},
    {T::toRetornoBaixaSolicitada, 10, u"10-Baixa Solicitada"},
    {T::toRetornoTituloEmSer, 11, u"11-Titulos em Ser"},
    {T::toRetornoAbatimentoConcedido, 12, u"12-Abatimento Concedido"},
    {T::toRetornoAbatimentoCancelado, 13, u"13-Abatimento Cancelado"},
    {T::toRetornoVencimentoAlterado, 14, u"14-Alteração de Vencimento do Titulo"},
    {T::toRetornoLiquidadoEmCartorio, 15, u"15-Liquidação em Cartório"},
    {T::toRetornoRecebimentoInstrucaoProtestar, 19, u"19-Confirmação de recebimento de instruções para protesto"},
    {T::toRetornoDebitoEmConta, 20, u"20-Débito em Conta"},
    {T::toRetornoRecebimentoInstrucaoAlterarNomeSacado, 21, u"21-Alteração do Nome do Sacado"},
    {T::toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, 22, u"22-Alteração do Endereço do Sacado"},
    {T::toRetornoEncaminhadoACartorio, 23, u"23-Indicação de encaminhamento a cartório"},
    {T::toRetornoProtestoSustado, 24, u"24-Sustar Protesto"},
    {T::toRetornoJurosDispensados, 25, u"25-Dispensar Juros"},
    {T::toRetornoManutencaoTituloVencido, 28, u"28-Manutenção de titulo vencido"},
    {T::toRetornoDescontoConcedido, 31, u"31-Conceder desconto"},
    {T::toRetornoDescontoCancelado, 32, u"32-Não conceder desconto"},
    {T::toRetornoAcertoControleParticipante, 41, u"41-Alteração do número do controle do participante (25 posições)"},
    {T::toRetornoTituloPagoEmCheque, 46, u"46-Título pago com cheque, aguardando compensação"},
    {T::toRetornoTipoCobrancaAlterado, 72, u"72-Alteração de tipo de cobrança"},
    {T::toRetornoDespesasProtesto, 96, u"96-Despesas de Protesto"},
    {T::toRetornoDespesasSustacaoProtesto, 97, u"97-Despesas de Sustação de Protesto"},
    {T::toRetornoDebitoCustasAntecipadas, 98, u"98-Débito de Custas Antecipadas"},
};

constexpr Cnab::Code<int, T> kTipos[] = {
    {2, T::toRetornoRegistroConfirmado},
    {3, T::toRetornoComandoRecusado},
    {5, T::toRetornoLiquidadoSemRegistro},
    {6, T::toRetornoLiquidado},
    {7, T::toRetornoLiquidadoPorConta},
    {9, T::toRetornoBaixado},
    {10, T::toRetornoBaixaSolicitada},
    {11, T::toRetornoTituloEmSer},
    {12, T::toRetornoAbatimentoConcedido},
    {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado},
    {15, T::toRetornoLiquidadoEmCartorio},
    {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {21, T::toRetornoRecebimentoInstrucaoAlterarNomeSacado},
    {22, T::toRetornoRecebimentoInstrucaoAlterarEnderecoSacado},
    {23, T::toRetornoEncaminhadoACartorio},
    {24, T::toRetornoProtestoSustado},
    {25, T::toRetornoJurosDispensados},
    {28, T::toRetornoManutencaoTituloVencido},
    {31, T::toRetornoDescontoConcedido},
    {96, T::toRetornoDespesasProtesto},
    {97, T::toRetornoDespesasSustacaoProtesto},
    {98, T::toRetornoDebitoCustasAntecipadas},
};

constexpr Cnab::Code<int, T> kTiposRemessa[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaConcederDesconto},
    {8, T::toRemessaCancelarDesconto},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {31, T::toRemessaOutrasOcorrencias},
};

using Texto = Cnab::Code<int, const char16_t*>;

constexpr Texto kBaixas[] = {{0, u"00-Solicitada pelo cliente"}, {15, u"15-Protestado"}, {90, u"90-Baixa automática"}};
constexpr Texto kLiquidacoes[] = {{1, u"01-Liquidação normal"}, {9, u"09-Liquidação em cartório"}};
constexpr Texto kRecusas[] = {
    {1, u"01 – Código do banco inválido"},
    {2, u"02 – Código do registro detalhe inválido"},
    {3, u"03 – Código do segmento inválido"},
    {4, u"04 – Código do movimento não permitido para a carteira"},
    {5, u"05 – Código de movimento inválido"},
    {6, u"06 – Tipo/número de inscrição do cedente inválidos"},
    {7, u"07 – Agência / código / dv inválido"},
    {8, u"08 – Nosso número inválido"},
    {9, u"09 – Nosso número duplicado"},
    {10, u"10 – Carteira inválida"},
    {11, u"11 – Forma de cadastramento do título inválida"},
    {12, u"12 – Tipo de documento inválido"},
    {13, u"13 – Identificação da emissão do bloqueto inválida"},
    {14, u"14 - Identificação da distribuição do bloqueto inválida"},
    {15, u"15 – Características da cobrança incompatíveis"},
    {16, u"16 – Data de vencimento inválida"},
    {17, u"17 – Data de vencimento anterior à data de emissão"},
    {18, u"18 – Vencimento fora do prazo de operação"},
    {19, u"19 – Título a cargo de Bancos Correspondentes com vencimento inferior"},
    {20, u"20 – Valor do título inválido"},
    {21, u"21 – Espécie do título inválida"},
    {22, u"22 – Espécie não permitida para a carteira"},
    {23, u"23 – Aceite inválido"},
    {24, u"24 – Data da emissão inválida"},
    {25, u"25 – Data da emissão posterior à data de entrada"},
    {26, u"26 – Código de juros de mora inválido"},
    {27, u"27 – Valor/taxa de juros de mora inválido"},
    {28, u"28 – Código do desconto inválido"},
    {29, u"29 – Valor do desconto maior ou igual ao valor do título"},
    {30, u"30 – Desconto a conceder não confere"},
    {31, u"31 – Concessão de desconto - já existe desconto anterior"},
    {32, u"32 – Valor do IOF inválido"},
    {33, u"33 – Valor do abatimento inválido"},
    {34, u"34 – Valor do abatimento maior ou igual ao valor do título"},
    {35, u"35 – Abatimento a conceder não confere"},
    {36, u"36 – Concessão de abatimento - já existe abatimento anterior"},
    {37, u"37 – Código para protesto inválido"},
    {38, u"38 – Prazo para protesto inválido"},
    {39, u"39 – Pedido de protesto não permitido para o título"},
    {40, u"40 – Título com ordem de protesto emitida"},
    {41, u"41 – Pedido de cancelamento/sustação para títulos sem instrução de protesto"},
    {42, u"42 – Código para baixa/devolução inválido"},
    {43, u"43 – Prazo para baixa/devolução inválido"},
    {44, u"44 – Código da moeda inválido"},
    {45, u"45 – Nome do Pagador não informado"},
    {46, u"46 – Tipo/número de inscrição do Pagador inválidos"},
    {47, u"47 – Endereço do Pagador não informado"},
    {48, u"48 – CEP inválido"},
    {49, u"49 – CEP sem praça de cobrança (não localizado)"},
    {50, u"50 – CEP referente a um banco correspondente"},
    {51, u"51 – CEP incompatível com a unidade da federação"},
    {52, u"52 – Unidade da federação inválida"},
    {53, u"53 – Tipo/número de inscrição do sacador/avalista inválidos"},
    {54, u"54 – Sacador/avalista não informado"},
    {55, u"55 – Nosso número no banco correspondente não informado"},
    {56, u"56 – Código do banco correspondente não informado"},
    {57, u"57 – Código da multa inválido"},
    {58, u"58 – Data da multa inválida"},
    {59, u"59 – Valor/percentual da multa inválido"},
    {60, u"60 – Movimento para título não cadastrado"},
    {61, u"61 – Alteração da agência cobradora/dv inválida"},
    {62, u"62 – Tipo de impressão inválido"},
    {63, u"63 – Entrada para título já cadastrado"},
    {64, u"64 – Número da linha inválido"},
    {65, u"65 – Código do banco para débito inválido"},
    {66, u"66 – Agência/conta/dv para débito inválido"},
    {67, u"67 – Dados para débito incompatível com a identificação da emissão do bloqueto"},
    {88, u"88 – Arquivo em duplicidade"},
    {99, u"99 – Contrato inexistente"},
};

}  // namespace
}  // namespace bancobrasilsicoob

QString TVIRuBancoBrasilSICOOB::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    for (const bancobrasilsicoob::Ocorrencia& o : bancobrasilsicoob::kOcorrencias) {
        if (o.tipo == tipo)
            return ZeroFill(o.codigo, 2);
    }
    return QStringLiteral("02");
}

QString TVIRuBancoBrasilSICOOB::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    for (const bancobrasilsicoob::Ocorrencia& o : bancobrasilsicoob::kOcorrencias) {
        if (o.tipo == tipo)
            return QString::fromUtf16(o.texto);
    }
    return QStringLiteral("02-Confirmação de Entrada de Título");
}

TVIRuTipoOcorrencia TVIRuBancoBrasilSICOOB::CodOcorrenciaToTipo(int codigo)
{
    return Cnab::lookup(bancobrasilsicoob::kTipos, codigo).value_or(T::toRetornoOutrasOcorrencias);
}

TVIRuTipoOcorrencia TVIRuBancoBrasilSICOOB::CodOcorrenciaToTipoRemessa(int codigo)
{
    return Cnab::lookup(bancobrasilsicoob::kTiposRemessa, codigo).value_or(T::toRemessaRegistrar);
}

QString TVIRuBancoBrasilSICOOB::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    std::optional<QString> texto;
    switch (tipo) {
    case T::toRetornoBaixado:
    case T::toRetornoBaixaSolicitada:
        texto = Cnab::lookup(bancobrasilsicoob::kBaixas, motivo);
        break;
    case T::toRetornoComandoRecusado:
        texto = Cnab::lookup(bancobrasilsicoob::kRecusas, motivo);
        break;
    case T::toRetornoLiquidado:
    case T::toRetornoLiquidadoEmCartorio:
        texto = Cnab::lookup(bancobrasilsicoob::kLiquidacoes, motivo);
        break;
    case T::toRetornoRegistroConfirmado: texto = TVIRuBancoBrasil::Texto(TVIRuBancoBrasil::Textos::Entrada240, motivo); break;
    default: break;
    }
    return texto.value_or(QString());
}

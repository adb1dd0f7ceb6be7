#include "finance/boleto/virubancosafrabradesco.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/layoutbradesco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/virutitulo.h"

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::LineReader;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoSafraBradesco::TVIRuBancoSafraBradesco(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNumero = 237;
    fpDigito = 2;
    fpNome = QStringLiteral("Banco Safra");
    fpNumeroCorrespondente = 422;
    fpTamanhoMaximoNossoNum = 9;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
}

QString TVIRuBancoSafraBradesco::AnoDocumento(const TVIRuTitulo& titulo)
{
    return titulo.DataDocumento.isValid() ? FormataData(titulo.DataDocumento, u"yy") : QStringLiteral("99");
}

QString TVIRuBancoSafraBradesco::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    return LayoutBradesco::digitoNossoNumero(titulo.Carteira() + AnoDocumento(titulo) + titulo.NossoNumero());
}

QString TVIRuBancoSafraBradesco::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    return LayoutBradesco::campoLivre(SomenteNumeros(cedente().Agencia()), titulo.Carteira(),
                                      AnoDocumento(titulo) + titulo.NossoNumero(), cedente().Conta());
}

QString TVIRuBancoSafraBradesco::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return titulo.Carteira() + QLatin1Char('/') + AnoDocumento(titulo) + QLatin1Char(' ') + titulo.NossoNumero()
        + QLatin1Char('-') + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoSafraBradesco::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    return c.Agencia() + QLatin1Char('-') + c.AgenciaDigito + QLatin1Char('/') + c.Conta() + QLatin1Char('-') + c.ContaDigito;
}

// ---------------------------------------------------------------------------------------------
// Code tables

namespace bancosafrabradesco {
namespace {

using LayoutBradesco::CodigoOcorrencia;

constexpr CodigoOcorrencia kOcorrencias[] = {
    {2, {T::toRetornoRegistroConfirmado, u"02-Entrada Confirmada"}},
    {3, {T::toRetornoRegistroRecusado, u"03-Entrada Rejeitada"}},
    {6, {T::toRetornoLiquidado, u"06-Liquidacao Normal"}},
    {7, {T::toRetornoLiquidadoParcialmente, u"07-Liquidacao Parcial"}},
    {9, {T::toRetornoBaixaAutomatica, u"09-Baixado Automaticamente"}},
    {10, {T::toRetornoBaixadoInstAgencia, u"10-Baixado Conforme Instrucoes"}},
    {11, {T::toRetornoTituloEmSer, u"11-Titulos em Ser (Para Arquivo Mensal)"}},
    {12, {T::toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"}},
    {13, {T::toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"}},
    {14, {T::toRetornoVencimentoAlterado, u"14-Vencimento Alterado"}},
    {15, {T::toRetornoLiquidadoEmCartorio, u"15-Liquidacao em Cartorio"}},
    {16, {T::toRetornoBaixadoFrancoPagamento, u"16-Baixado por Entrega Franco de Pagamento"}},
    {19, {T::toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmacao de Instrucao de Protesto"}},
    {20, {T::toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirmacao de Instrucao de Sustacao de Protesto"}},
    {23, {T::toRetornoEncaminhadoACartorio, u"23-Titulo Enviado a Cartorio"}},
    {40, {T::toRetornoBaixaPorProtesto, u"40-Baixa de Titulo Protestado"}},
    {41, {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, u"41-Liquidacao de Titulo Baixado"}},
    {42, {T::toRetornoRetiradoDeCartorio, u"42-Titulo Retirado do Cartorio"}},
    {43, {T::toRetornoDespesasProtesto, u"43-Despesa de Cartorio"}},
};

// The codes read back from a remittance; the writer also has 16 and 31, which read as a
// registration.
constexpr LayoutBradesco::CodigoRemessa kRemessa[] = {
    {2, T::toRemessaBaixar},          {4, T::toRemessaConcederAbatimento}, {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento}, {7, T::toRemessaAlterarUsoEmpresa}, {8, T::toRemessaAlterarSeuNumero},
    {9, T::toRemessaProtestar},       {10, T::toRemessaNaoProtestar},      {11, T::toRemessaDispensarJuros},
};
constexpr LayoutBradesco::CodigoRemessa kSoNaRemessa[] = {
    {16, T::toRemessaCobrarJurosMora},
    {31, T::toRemessaAlterarValorTitulo},
};

constexpr Cnab::Code<int, const char16_t*> kMotivos[] = {
    {1, u"001-Moeda Invalida"},
    {8, u"008-Valor Juros ao Dia Maior que 5% do Valor do Titulo"},
    {16, u"016-CEP Nao Consta na Tabela Safra"},
    {19, u"019-Protesto Impraticavel"},
    {26, u"026-Codigo de Operacao/Ocorrencia Invalido"},
    {29, u"029-Nosso Numero Com Digito de Controle Errado"},
    {37, u"037-Data de Vencimento Invalida"},
    {42, u"042-Especie de Titulo Invalido"},
    {54, u"054-Nome do Sacado em Branco"},
    {80, u"080-Titulo Ja Baixado"},
    {86, u"086-Abatimento Maior Que Valor do Titulo"},
    {97, u"097-Moeda Invalida Para Banco Correspondente"},
    {99, u"099-Inclusao de Terceira Moeda Invalida"},
    {115, u"115-Especie Doc Invalido Para Modal/Ramo de Atividade (Reservador Cto)"},
};

}  // namespace
}  // namespace bancosafrabradesco

TVIRuTipoOcorrencia TVIRuBancoSafraBradesco::CodOcorrenciaToTipo(int codigo)
{
    const std::optional<LayoutBradesco::Ocorrencia> o = Cnab::lookup(bancosafrabradesco::kOcorrencias, codigo);
    return o ? o->tipo : T::toRetornoOutrasOcorrencias;
}

QString TVIRuBancoSafraBradesco::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    for (const bancosafrabradesco::CodigoOcorrencia& o : bancosafrabradesco::kOcorrencias) {
        if (o.value.tipo == tipo)
            return ZeroFill(o.key, 2);
    }
    return QStringLiteral("02");
}

QString TVIRuBancoSafraBradesco::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    const std::optional<LayoutBradesco::Ocorrencia> o =
        Cnab::lookup(bancosafrabradesco::kOcorrencias, int(LerInteiro(TipoOcorrenciaToCod(tipo)).value_or(0)));
    return o ? QString::fromUtf16(o->descricao) : QString();
}

TVIRuTipoOcorrencia TVIRuBancoSafraBradesco::CodOcorrenciaToTipoRemessa(int codigo)
{
    return LayoutBradesco::tipoRemessa({bancosafrabradesco::kRemessa}, codigo);
}

QString TVIRuBancoSafraBradesco::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia, int motivo)
{
    if (const std::optional<QString> texto = Cnab::lookup(bancosafrabradesco::kMotivos, motivo))
        return *texto;
    // The bank numbers its refusals from 1 to 99; those without a text of their own here are
    // still named as refusals, by their number.
    if (motivo >= 1 && motivo <= 99)
        return ZeroFill(motivo, 3) + QStringLiteral("-Rejeição ") + ZeroFill(motivo, 3) + QStringLiteral(" do Banco Safra");
    return ZeroFill(std::max(motivo, 0), 3) + QStringLiteral(" - Outros Motivos");
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 remittance

namespace bancosafrabradesco {
namespace {

struct H {
    const TVIRuCedente* cedente;
    int numeroRemessa;
    QDate hoje;
};

struct D {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString ocorrencia;
    QString especie;
    QString diasProtesto;
    int numeroRemessa;
    int linhas;
};

struct R {
    int quantidade;
    Currency total;
    int numeroRemessa;
    int linhas;
};

void codigoCedente(FieldSink& s, const TVIRuCedente& c)
{
    digitosQueCabem(s, c.CodigoCedente, QStringLiteral("Código do cedente"));
}

void instrucao(FieldSink& s, const QString& valor)
{
    const QString v = valor.trimmed();
    if (!v.isEmpty() && !SoDigitos(v))
        throw EVIRuBoleto(QStringLiteral("Instrução deve ter até 2 dígitos para o Banco Safra: %1").arg(valor));
    digitosQueCabem(s, v, QStringLiteral("Instrução"));
}

void dataOuZeros(FieldSink& s, const QDate& d)
{
    if (d.isValid())
        s.date(d);
    else
        s.zeros();
}

QString tipoPessoa(TVIRuPessoa p)
{
    return p == TVIRuPessoa::pFisica ? QStringLiteral("01") : p == TVIRuPessoa::pJuridica ? QStringLiteral("02") : QStringLiteral("03");
}

constexpr Field<H> kHeader400[] = {
    Cnab::lit<H>(1, 19, "01REMESSA01COBRANCA"),
    Cnab::blanks<H>(20, 7),
    {27, 14, Pic::Z, [](const H& c, FieldSink& s) { codigoCedente(s, *c.cedente); }},
    Cnab::blanks<H>(41, 6),
    {47, 30, Pic::A, [](const H& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<H>(77, 3, "422"),
    Cnab::lit<H>(80, 11, "BANCO SAFRA"),
    Cnab::blanks<H>(91, 4),
    {95, 6, Pic::N, [](const H& c, FieldSink& s) { s.date(c.hoje); }},
    Cnab::blanks<H>(101, 291),
    {392, 3, Pic::N, [](const H& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::lit<H>(395, 6, "000001"),
};

constexpr Field<D> kDetalhe400[] = {
    Cnab::lit<D>(1, 1, "1"),
    {2, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(tipoPessoa(c.titulo->Sacado.Pessoa)); }},
    {4, 14, Pic::Z, [](const D& c, FieldSink& s) { digitosQueCabem(s, c.cedente->CNPJCPF(), QStringLiteral("CNPJ/CPF do cedente")); }},
    {18, 14, Pic::Z, [](const D& c, FieldSink& s) { codigoCedente(s, *c.cedente); }},
    Cnab::blanks<D>(32, 31),
    {63, 9, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->NossoNumero()); }},
    Cnab::blanks<D>(72, 30),
    Cnab::lit<D>(102, 3, "000"),
    Cnab::blanks<D>(105, 1),
    {106, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.diasProtesto); }},
    {108, 1, Pic::A, [](const D& c, FieldSink& s) {
         // Only these two have a code; another one would leave the record a character short.
         switch (c.titulo->CaracTitulo) {
         case TVIRuCaracTitulo::tcSimples: s.text(u"1"); break;
         case TVIRuCaracTitulo::tcVinculada: s.text(u"2"); break;
         default: throw EVIRuBoleto(QStringLiteral("Característica do título não aceita pelo Banco Safra: só simples ou vinculada"));
         }
     }},
    {109, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.ocorrencia); }},
    {111, 10, Pic::A, [](const D& c, FieldSink& s) { textoQueCabe(s, c.titulo->SeuNumero, QStringLiteral("Seu número")); }},
    {121, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<D>(140, 3, "237"),
    {143, 5, Pic::F, [](const D& c, FieldSink& s) {
         textoQueCabe(s, c.cedente->Agencia() + c.cedente->AgenciaDigito, QStringLiteral("Agência"));
     }},
    {148, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.especie); }},
    {150, 1, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N"); }},
    {151, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 2, Pic::Z, [](const D& c, FieldSink& s) { instrucao(s, c.titulo->Instrucao1); }},
    {159, 2, Pic::Z, [](const D& c, FieldSink& s) { instrucao(s, c.titulo->Instrucao2); }},
    {161, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::N, [](const D& c, FieldSink& s) { dataOuZeros(s, c.titulo->DataDesconto); }},
    {180, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    Cnab::zeros<D>(193, 13),
    {206, 6, Pic::N, [](const D& c, FieldSink& s) { dataOuZeros(s, c.titulo->DataMulta); }},
    {212, 4, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->PercentualMulta); }},
    // Three digits of abatement: a larger one is refused rather than cut to its first digits.
    {216, 3, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(tipoPessoa(c.titulo->Sacado.Pessoa)); }},
    {221, 14, Pic::Z, [](const D& c, FieldSink& s) { digitosQueCabem(s, c.titulo->Sacado.CNPJCPF, QStringLiteral("CNPJ/CPF do pagador")); }},
    {235, 40, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {275, 40, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.Logradouro + QLatin1Char(' ') + c.titulo->Sacado.Numero); }},
    {315, 10, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    Cnab::blanks<D>(325, 2),
    {327, 8, Pic::F, [](const D& c, FieldSink& s) { digitosQueCabem(s, c.titulo->Sacado.CEP, QStringLiteral("CEP")); }},
    {335, 15, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {350, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {352, 30, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }},
    Cnab::blanks<D>(382, 7),
    Cnab::lit<D>(389, 3, "422"),
    {392, 3, Pic::N, [](const D& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {395, 6, Pic::N, [](const D& c, FieldSink& s) { s.number(c.linhas + 1); }},
};

constexpr Field<R> kTrailer400[] = {
    Cnab::lit<R>(1, 1, "9"),
    Cnab::blanks<R>(2, 367),
    {369, 8, Pic::N, [](const R& c, FieldSink& s) { s.number(c.quantidade); }},
    {377, 15, Pic::N, [](const R& c, FieldSink& s) { s.cents(c.total); }},
    {392, 3, Pic::N, [](const R& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {395, 6, Pic::N, [](const R& c, FieldSink& s) { s.number(c.linhas + 1); }},
};

constexpr Cnab::Code<QStringView, const char*> kEspecies[] = {
    {u"DM", "01"}, {u"NP", "02"}, {u"NS", "03"}, {u"RC", "05"}, {u"DS", "09"},
};

}  // namespace
}  // namespace bancosafrabradesco

void TVIRuBancoSafraBradesco::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa)
{
    QString linha = Cnab::fill<bancosafrabradesco::H>(bancosafrabradesco::kHeader400,
                                                      {&cedente(), numeroRemessa, QDate::currentDate()}, 400);
    UpperAscii(linha);
    m_numeroRemessa = numeroRemessa;
    m_quantidade = 0;
    m_total = Currency();
    remessa.append(linha);
}

void TVIRuBancoSafraBradesco::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    bancosafrabradesco::D ctx{&titulo, &cedente(), {}, {}, QStringLiteral("00"), m_numeroRemessa, int(remessa.size())};
    const std::optional<int> codigo =
        Cnab::reverseLookup(Cnab::Changes<int, T>{bancosafrabradesco::kRemessa, bancosafrabradesco::kSoNaRemessa},
                            titulo.OcorrenciaOriginal.Tipo);
    ctx.ocorrencia = codigo ? ZeroFill(*codigo, 2) : QStringLiteral("01");
    const QString especie = titulo.EspecieDoc.trimmed().toUpper();
    const std::optional<QString> codigoEspecie = Cnab::lookup(bancosafrabradesco::kEspecies, QStringView(especie));
    if (!codigoEspecie && especie.size() > 2)   // "DMI" cut to "DM" would be another species
        throw EVIRuBoleto(QStringLiteral("Espécie do documento não cabe em 2 caracteres do arquivo: %1").arg(titulo.EspecieDoc));
    ctx.especie = codigoEspecie ? *codigoEspecie : titulo.EspecieDoc.trimmed();
    const QDate& protesto = titulo.DataProtesto();
    if (titulo.Instrucao2.trimmed().toUpper() == u"10" && protesto.isValid() && protesto > titulo.Vencimento()) {
        const qint64 dias = titulo.Vencimento().daysTo(protesto);
        if (dias > 99)
            throw EVIRuBoleto(QStringLiteral("Prazo de protesto não cabe em 2 dígitos do arquivo: %1 dias").arg(dias));
        ctx.diasProtesto = ZeroFill(dias, 2);
    }
    QString linha = Cnab::fill<bancosafrabradesco::D>(bancosafrabradesco::kDetalhe400, ctx, 400);
    UpperAscii(linha);
    remessa.append(linha);
    ++m_quantidade;
    m_total += titulo.ValorDocumento();
}

void TVIRuBancoSafraBradesco::GerarRegistroTrailler400(QStringList& remessa)
{
    QString linha = Cnab::fill<bancosafrabradesco::R>(
        bancosafrabradesco::kTrailer400, {m_quantidade, m_total, m_numeroRemessa, int(remessa.size())}, 400);
    remessa.append(linha);
}

QStringList TVIRuBancoSafraBradesco::ProblemasDeLayout()
{
    using Cnab::layoutProblems;
    return layoutProblems("header 400", 400, bancosafrabradesco::kHeader400)
        + layoutProblems("detalhe 400", 400, bancosafrabradesco::kDetalhe400)
        + layoutProblems("trailer 400", 400, bancosafrabradesco::kTrailer400);
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 return (Safra's, under 422)

void TVIRuBancoSafraBradesco::LerCabecalhoRetorno400(const QStringList& retorno)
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
    const QString codigoEmpresa = header.trimmed(27, 14);
    const QString agencia = header.trimmed(27, fpTamanhoAgencia);
    const QString conta = header.trimmed(32, fpTamanhoConta);
    const bool cpf = primeiro.numberOr(2, 2, 0) == 1;
    const QString documento = cpf ? primeiro.text(7, 11) : primeiro.text(4, 14);
    b.NumeroArquivo = int(header.numberOr(392, 3, 0));
    b.DataArquivo = header.date(95, 6);
    ValidarDadosRetorno(agencia, conta, {}, false);
    if (!b.LeCedenteRetorno && PadLeft(c.CodigoCedente, 14, QLatin1Char('0')) != codigoEmpresa)
        throw EVIRuBoleto(QStringLiteral("Código da Empresa do arquivo inválido."));
    c.setTipoInscricao(cpf ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
    if (!b.LeCedenteRetorno)
        return;
    try {
        c.setCNPJCPF(documento);
    } catch (const EVIRuBoleto&) {
        // a number the beneficiary refuses keeps the previous one
    }
    c.CodigoCedente = codigoEmpresa;
    c.Nome = header.trimmed(47, 30);
    c.setAgencia(agencia);
    c.setConta(conta);
    c.ContaDigito = header.trimmed(40, 1);
}

void TVIRuBancoSafraBradesco::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.text(38, 25);
    t.setCarteira(l.text(108, 1));
    t.setNossoNumero(l.text(63, 9));
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.number(109, 2)));
    t.DataOcorrencia = l.date(111, 6);
    t.NumeroDocumento = l.text(117, 10);
    if (l.text(147, 2) != u"00")
        t.setVencimento(l.date(147, 6));
    t.setValorDocumento(l.amount(153, 13));
    t.ValorDespesaCobranca = l.amount(176, 13);
    t.ValorOutrasDespesas = l.amount(189, 13);
    t.ValorIOF = l.amount(215, 13);
    t.ValorAbatimento = l.amount(228, 13);
    t.ValorDesconto = l.amount(241, 13);
    t.ValorRecebido = l.amount(254, 13);
    t.ValorMoraJuros = l.amount(267, 13);
    t.ValorOutrosCreditos = l.amount(280, 13);
    if (l.number(296, 6) != 0)
        t.DataCredito = l.date(296, 6);
    const qint64 motivo = l.number(105, 3);
    if (motivo > 0) {
        t.MotivoRejeicaoComando.append(l.text(105, 3));
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, int(motivo)));
    }
}

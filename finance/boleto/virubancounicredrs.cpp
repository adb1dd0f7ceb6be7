#include "finance/boleto/virubancounicredrs.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/virutitulo.h"

#include <array>

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoUnicredRS::TVIRuBancoUnicredRS(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNumero = 91;
    fpDigito = 4;
    fpNome = QStringLiteral("UNICRED");
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 3;
    fpCodParametroMovimento = QStringLiteral("113");
    fpModuloMultiplicadorInicial = 0;
    fpModuloMultiplicadorFinal = 7;
}

QString TVIRuBancoUnicredRS::DigitosQueCabem(const QString& valor, int largura, const char* nome)
{
    // Zeros on the left change nothing: an account stored zero-filled to ten still fits with its digit.
    QString d = SomenteNumeros(valor);
    while (d.size() > largura && d.startsWith(QLatin1Char('0')))
        d.remove(0, 1);
    if (d.size() > largura)
        throw EVIRuBoleto(QStringLiteral("%1 não cabe em %2 dígitos para a Unicred: %3").arg(QString::fromUtf8(nome)).arg(largura).arg(valor));
    return ZeroFill(d, largura);
}

QString TVIRuBancoUnicredRS::carteiraDoNossoNumero(const TVIRuTitulo& titulo)
{
    return ZeroFill(titulo.Carteira().trimmed(), 3).mid(1, 2);
}

QString TVIRuBancoUnicredRS::DefineDoctoDigitoNossoNumero(const TVIRuTitulo& titulo)
{
    return carteiraDoNossoNumero(titulo) + titulo.NossoNumero();
}

QString TVIRuBancoUnicredRS::ConverterDigitoFinal()
{
    return fpModulo.ModuloFinal == 1 ? QStringLiteral("0") : QString::number(fpModulo.DigitoFinal);
}

namespace bancounicredrs {
namespace {

QString digitosQueCabem(const QString& valor, int largura, const char* nome)
{
    return TVIRuBancoUnicredRS::DigitosQueCabem(valor, largura, nome);
}

// A one-character digit; a longer one would push the fields after it.
QString umCaractere(const QString& valor, const char* nome)
{
    if (valor.size() > 1)
        throw EVIRuBoleto(QStringLiteral("%1 deve ter 1 caractere para a Unicred: %2").arg(QString::fromUtf8(nome), valor));
    return valor;
}

}  // namespace
}  // namespace bancounicredrs

QString TVIRuBancoUnicredRS::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    return bancounicredrs::digitosQueCabem(c.Agencia(), 4, "Agência")
        + bancounicredrs::digitosQueCabem(
               UltimosCaracteres(c.Conta(), 10) + bancounicredrs::umCaractere(c.ContaDigito, "Dígito da conta"), 10,
               "Conta com dígito")
        + bancounicredrs::digitosQueCabem(titulo.NossoNumero(), 10, "Nosso número") + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoUnicredRS::DefineCodigoMoraJuros(const TVIRuTitulo& titulo)
{
    switch (titulo.CodigoMoraJuros) {
    case TVIRuCodigoJuros::cjValorDia: return QStringLiteral("1");
    case TVIRuCodigoJuros::cjTaxaMensal: return QStringLiteral("2");
    case TVIRuCodigoJuros::cjTaxaDiaria: return QStringLiteral("4");
    default: return QStringLiteral("5");
    }
}

QString TVIRuBancoUnicredRS::DefineCodigoDesconto(const TVIRuTitulo& titulo)
{
    return titulo.CodigoDesconto == TVIRuCodigoDesconto::cdSemDesconto ? QStringLiteral("0") : QStringLiteral("1");
}

QString TVIRuBancoUnicredRS::DefineCodigoMulta(const TVIRuTitulo& titulo)
{
    switch (titulo.CodigoMulta) {
    case TVIRuCodigoMulta::cmValorFixo: return QStringLiteral("1");
    case TVIRuCodigoMulta::cmPercentual: return QStringLiteral("2");
    default: return QStringLiteral("3");
    }
}

int TVIRuBancoUnicredRS::DefineTamanhoContaCNAB() { return 7; }

QString TVIRuBancoUnicredRS::DefineCodigoBeneficiarioHeader() { return cedente().CodigoCedente; }

QString TVIRuBancoUnicredRS::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return carteiraDoNossoNumero(titulo) + QLatin1Char('/') + titulo.NossoNumero() + QLatin1Char('-')
        + CalcularDigitoVerificador(titulo);
}

// ---------------------------------------------------------------------------------------------
// Code tables

namespace bancounicredrs {
namespace {

struct Ocorrencia {
    const char* codigo;
    const char16_t* descricao;
};

constexpr Cnab::Code<T, Ocorrencia> kRetornos[] = {
    {T::toRetornoRegistroConfirmado, {"02", u"02-Entrada Confirmada"}},
    {T::toRetornoRegistroRecusado, {"03", u"03-Entrada Rejeitada"}},
    {T::toRetornoLiquidado, {"06", u"06-Liquidação Normal"}},
    {T::toRetornoBaixadoViaArquivo, {"09", u"09-Baixado Automaticamente via Arquivo"}},
    {T::toRetornoBaixadoInstAgencia, {"10", u"10-Baixado conforme instruções da Agência"}},
    {T::toRetornoAbatimentoConcedido, {"12", u"12-Abatimento Concedido"}},
    {T::toRetornoAbatimentoCancelado, {"13", u"13-Abatimento Cancelado"}},
    {T::toRetornoVencimentoAlterado, {"14", u"14-Vencimento Alterado"}},
    {T::toRetornoLiquidadoEmCartorio, {"15", u"15-Liquidação em Cartório"}},
    {T::toRetornoRecebimentoInstrucaoProtestar, {"19", u"19-Confirmação Recebimento Instrução de Protesto"}},
    {T::toRetornoRecebimentoInstrucaoSustarProtesto, {"20", u"20-Confirmação Recebimento Instrução Sustação de Protesto"}},
    {T::toRetornoAcertoControleParticipante, {"21", u"21-Confirma Recebimento de Instrução de Não Protestar"}},
    {T::toRetornoEntradaRejeitaCEPIrregular, {"24", u"24-Entrada rejeitada por CEP Irregular"}},
    {T::toRetornoBaixaRejeitada, {"27", u"27-Baixa Rejeitada"}},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, {"30", u"30-Alteração de Outros Dados Rejeitados"}},
    {T::toRetornoInstrucaoRejeitada, {"32", u"32-Instrução Rejeitada"}},
    {T::toRetornoRecebimentoInstrucaoAlterarDados, {"33", u"33-Confirmação Pedido Alteração Outros Dados"}},
};

const Ocorrencia* porCodigo(int codigo)
{
    for (const auto& row : kRetornos) {
        if (QLatin1String(row.value.codigo).toInt() == codigo)
            return &row.value;
    }
    return nullptr;
}

// Instruction codes by layout: CNAB 240, CNAB 400.
struct CodigosRemessa {
    const char* c240;
    const char* c400;
};
constexpr Cnab::Code<T, CodigosRemessa> kInstrucoes[] = {
    {T::toRemessaBaixar, {"02", "02"}},
    {T::toRemessaConcederAbatimento, {"04", "04"}},
    {T::toRemessaCancelarAbatimento, {"05", "05"}},
    {T::toRemessaAlterarVencimento, {"06", "06"}},
    {T::toRemessaProtestar, {"09", "09"}},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, {"25", "18"}},
    {T::toRemessaCancelarInstrucaoProtesto, {"11", "19"}},
    {T::toRemessaAlterarControleParticipante, {"22", "01"}},
    {T::toRemessaAlterarDadosPagador, {"23", "01"}},
    {T::toRemessaAlterarNumeroControle, {"01", "08"}},
    {T::toRemessaOutrasOcorrencias, {"01", "31"}},
    {T::toRemessaNaoProtestar, {"01", "10"}},
    {T::toRemessaPedidoNegativacao, {"01", "45"}},
    {T::toRemessaExcluirNegativacaoBaixar, {"01", "46"}},
    {T::toRemessaExcluirNegativacaoManterEmCarteira, {"01", "47"}},
};

constexpr Cnab::Code<int, T> kRemessaPorCodigo[] = {
    {2, T::toRemessaBaixar}, {3, T::toRemessaProtestoFinsFalimentares}, {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento}, {6, T::toRemessaAlterarVencimento}, {7, T::toRemessaAlterarControleParticipante},
    {8, T::toRemessaAlterarNumeroControle}, {9, T::toRemessaProtestar}, {18, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {19, T::toRemessaCancelarInstrucaoProtesto}, {22, T::toRemessaTransfCessaoCreditoIDProd10},
    {23, T::toRemessaTransferenciaCarteira}, {24, T::toRemessaDevTransferenciaCarteira},
    {31, T::toRemessaOutrasOcorrencias}, {68, T::toRemessaAcertarRateioCredito}, {69, T::toRemessaCancelarRateioCredito},
};

using Texto = Cnab::Code<int, const char16_t*>;

// Rejections of a CNAB 240 entry.
constexpr Texto kRecusas240[] = {
    {1, u"01 - Código do Banco Inválido"}, {4, u"04-Código de Movimento não permitido para a carteira"},
    {5, u"05-Código de Movimento Inválido"}, {6, u"06-Número de Inscrição do Beneficiário Inválido"},
    {7, u"07-Agência - Conta - Dígito Inválido"}, {8, u"08-Nosso Número Inválido"}, {9, u"09-Nosso Número Duplicado"},
    {10, u"10-Carteira Inválida"}, {12, u"12-Tipo de Documento Inválido"},
    {15, u"15-Data de Vencimento inferior a 5 dias uteis para remessa gráfica"},
    {16, u"16-Data de Vencimento Inválida"}, {17, u"17-Data de Vencimento Anterior a Data de Emissão"},
    {18, u"18-Vencimento Fora do Prazo de Operação"}, {20, u"20-Valor do Título Inválido"},
    {24, u"24-Data de Emissão Inválida"}, {25, u"25-Data de Emissão Posterior a Data de Entrada"},
    {26, u"26-Código de Juros de Mora Inválido"}, {27, u"27–Valor de juros inválido"},
    {28, u"28–Código do Desconto Inválido"}, {29, u"29–Valor do Desconto Maior ou Igual ao Valor do Título"},
    {30, u"30-Desconto a Conceder Não Confere"}, {33, u"33-Valor do Abatimento Inválido"},
    {34, u"34-Valor do Abatimento Maior ou Igual ao Valor do Título"}, {37, u"37-Código para Protesto Inválido"},
    {38, u"38-Prazo para Protesto Inválido"}, {39, u"39-Pedido de Protesto Não Permitido para o Título"},
    {40, u"40-Título com Ordem de Protesto Emitida"},
    {41, u"41-Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {45, u"45-Nome Sacado nao informado"}, {46, u"46-Tipo/Número de Inscrição do Sacado Inválidos"},
    {47, u"47-Endereço do Sacado Não Informado"}, {48, u"48-CEP Inválido"}, {52, u"52-Unidade da Federação Inválida"},
    {57, u"57–Código da Multa Inválido"}, {58, u"58–Data da Multa Inválida"},
    {59, u"59–Valor/Percentual da Multa Inválido"}, {60, u"60-Movimento para Título Não Cadastrado"},
    {63, u"63-Entrada para Título já Cadastrado"}, {79, u"79–Data de Juros de Mora Inválida"},
    {80, u"80–Data do Desconto Inválida"}, {86, u"86-Seu Número Inválido"},
};

// The CNAB 400 texts the rejection groups share; a group lists which of them it uses.
constexpr Texto kTextos400[] = {
    {1, u"01-Codigo do banco invalido"}, {2, u"02-Codigo do registro detalhe invalido"},
    {3, u"03-Codigo da ocorrencia invalido"}, {4, u"04-Codigo de ocorrencia nao permitida para a carteira"},
    {5, u"05-Codigo de ocorrencia nao numerico"}, {7, u"07-Agencia\\Conta\\Digito invalidos"},
    {8, u"08-Nosso numero invalido"}, {9, u"09-Nosso numero duplicado"}, {10, u"10-Carteira invalida"},
    {15, u"15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"}, {16, u"16-Data de vencimento invalida"},
    {17, u"17-Data de vencimento anterior a data de emissao"}, {18, u"18-Vencimento fora do prazo de operacao"},
    {20, u"20-Valor do titulo invalido"}, {21, u"21-Especie do titulo invalida"},
    {22, u"22-Especie nao permitida para a carteira"}, {24, u"24-Data de emissao invalida"},
    {28, u"28-Codigo do desconto invalido"}, {29, u"29-Valor do desconto maior ou igual ao valor do titulo"},
    {30, u"30-Desconto a conceder nao confere"}, {31, u"31-Concessao de desconto - ja existe desconto anterior"},
    {33, u"33-Valor do abatimento invalido"}, {34, u"34-Valor do abatimento maior ou igual ao valor do titulo"},
    {36, u"36-Concessao de abatimento - ja existe abatimento anterior"}, {38, u"38-Prazo para protesto invalido"},
    {39, u"39-Pedido de protesto nao permitido para o titulo"}, {40, u"40-Titulo com ordem de protesto emitida"},
    {41, u"41-Pedido de cancelamento/sustacao para titulos sem instrucao de protesto"},
    {42, u"42-Codigo para baixa/devolucao invalido"}, {44, u"44-Agencia cedente nao prevista"},
    {45, u"45-Nome do sacado nao informado"}, {46, u"46-Tipo/numero de inscricao do sacado invalidos"},
    {47, u"47-Endereco do sacado nao informado"}, {48, u"48-CEP invalido"},
    {60, u"60-Movimento para titulo nao cadastrado"}, {63, u"63-Entrada para titulo ja cadastrado"},
    {85, u"85-Titulo com pagamento vinculado"}, {86, u"86-Seu numero invalido"},
};

// One occurrence's motives: the shared codes it uses and the texts only it has.
struct Grupo {
    T tipo;
    std::span<const int> compartilhados;
    std::span<const Texto> proprios;
};

constexpr int kAlteracaoRejeitada[] = {1, 4, 5, 8, 15, 16, 17, 18, 24, 29, 30, 31, 33, 34, 38, 39, 40, 42, 60};
constexpr Texto kAlteracaoRejeitadaPropria[] = {{85, u"85-Título com Pagamento Vinculado."}};
constexpr int kBaixaRejeitada[] = {4, 7, 8, 10, 15, 40, 60, 85};
constexpr Texto kBaixaRejeitadaPropria[] = {{77, u"70-Transferencia para desconto nao permitido para a carteira"}};
constexpr int kInstrucaoRejeitada[] = {1, 2, 4, 5, 7, 8, 10, 15, 16, 17, 18, 20, 21, 22, 24, 28, 29,
                                       30, 31, 33, 34, 36, 38, 39, 40, 41, 42, 45, 46, 47, 48, 60, 85, 86};
constexpr int kRegistroRecusado[] = {2, 3, 4, 5, 7, 8, 9, 10, 16, 18, 20, 21, 22, 24, 38, 44, 45, 46, 47, 48, 63};
constexpr Texto kBaixadoAgencia[] = {{0, u"00-Baixado comandada"}};
constexpr Texto kBaixadoArquivo[] = {{0, u"00-Ocorrencia aceita"}, {10, u"10=Baixa comandada pelo cliente"}};
constexpr Texto kCepIrregular[] = {{0, u"00-CEP invalido"}};
constexpr Texto kLiquidado[] = {{0, u"00-Titulo pago com dinheiro"}, {15, u"15-Titulo pago com cheque"},
                                {42, u"42-Rateio nao efetuado"}};
constexpr Texto kLiquidadoCartorio[] = {{0, u"00-Pago com dinheiro"}, {15, u"15-Pago com cheque"}};
constexpr Texto kAceita[] = {{0, u"00-Ocorrencia aceita"}};

const Grupo kGrupos400[] = {
    {T::toRetornoAlteracaoOutrosDadosRejeitada, kAlteracaoRejeitada, kAlteracaoRejeitadaPropria},
    {T::toRetornoBaixadoInstAgencia, {}, kBaixadoAgencia},
    {T::toRetornoBaixadoViaArquivo, {}, kBaixadoArquivo},
    {T::toRetornoBaixaRejeitada, kBaixaRejeitada, kBaixaRejeitadaPropria},
    {T::toRetornoEntradaRejeitaCEPIrregular, {}, kCepIrregular},
    {T::toRetornoInstrucaoRejeitada, kInstrucaoRejeitada, {}},
    {T::toRetornoLiquidado, {}, kLiquidado},
    {T::toRetornoLiquidadoEmCartorio, {}, kLiquidadoCartorio},
    {T::toRetornoRegistroConfirmado, {}, kAceita},
    {T::toRetornoRegistroRecusado, kRegistroRecusado, {}},
};

std::optional<QString> textoDoGrupo(const Grupo& g, std::span<const Texto> compartilhados, int motivo)
{
    for (const Texto& t : g.proprios) {
        if (t.key == motivo)
            return QString::fromUtf16(t.value);
    }
    if (std::find(g.compartilhados.begin(), g.compartilhados.end(), motivo) == g.compartilhados.end())
        return std::nullopt;
    for (const Texto& t : compartilhados) {
        if (t.key == motivo)
            return QString::fromUtf16(t.value);
    }
    return std::nullopt;
}

}  // namespace
}  // namespace bancounicredrs

std::optional<QString> TVIRuBancoUnicredRS::textoRecusa240(int motivo)
{
    return Cnab::lookup(bancounicredrs::kRecusas240, motivo);
}

TVIRuTipoOcorrencia TVIRuBancoUnicredRS::CodOcorrenciaToTipo(int codigo)
{
    for (const auto& row : bancounicredrs::kRetornos) {
        if (QLatin1String(row.value.codigo).toInt() == codigo)
            return row.key;
    }
    return T::toRetornoOutrasOcorrencias;
}

QString TVIRuBancoUnicredRS::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    const auto row = Cnab::lookup(bancounicredrs::kRetornos, tipo);
    return row ? QLatin1String(row->codigo) : QStringLiteral("02");
}

QString TVIRuBancoUnicredRS::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    const bancounicredrs::Ocorrencia* row =
        bancounicredrs::porCodigo(int(LerInteiro(TipoOcorrenciaToCod(tipo)).value_or(0)));
    return row ? QString::fromUtf16(row->descricao) : QString();
}

TVIRuTipoOcorrencia TVIRuBancoUnicredRS::CodOcorrenciaToTipoRemessa(int codigo)
{
    return Cnab::lookup(bancounicredrs::kRemessaPorCodigo, codigo).value_or(T::toRemessaRegistrar);
}

QString TVIRuBancoUnicredRS::TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo)
{
    const auto row = Cnab::lookup(bancounicredrs::kInstrucoes, tipo);
    if (!row)
        return QStringLiteral("01");
    return QLatin1String(layout() == TVIRuLayoutRemessa::c240 ? row->c240 : row->c400);
}

QString TVIRuBancoUnicredRS::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    // The whole code: cut to two digits, 123 would be told as motive 12.
    const QString outros = QString::number(motivo).rightJustified(2, QLatin1Char('0')) + QStringLiteral(" - Outros Motivos");
    if (layout() == TVIRuLayoutRemessa::c240) {
        if (tipo == T::toRetornoRegistroConfirmado)
            return motivo == 0 ? QStringLiteral("00-Ocorrencia aceita") : outros;
        if (tipo == T::toRetornoRegistroRecusado)
            return Cnab::lookup(bancounicredrs::kRecusas240, motivo).value_or(outros);
        return {};
    }
    for (const bancounicredrs::Grupo& g : bancounicredrs::kGrupos400) {
        if (g.tipo == tipo)
            return bancounicredrs::textoDoGrupo(g, bancounicredrs::kTextos400, motivo).value_or(outros);
    }
    return outros;
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 detail

namespace bancounicredrs {
namespace {

struct Detalhe400 {
    const TVIRuBancoUnicredRS* banco;
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString nossoNumero;
    QString digito;
    QString ocorrencia;
    QString instrucoes;
    QString tipoSacado;
    int sequencia;
};
using D = Detalhe400;

qint64 numeroDosDigitos(const QString& texto)
{
    return LerInteiro(SomenteNumeros(texto)).value_or(0);
}

void agencia5(const D& c, FieldSink& s) { s.number(numeroDosDigitos(c.cedente->Agencia())); }
void contaDigito(const D& c, FieldSink& s) { s.text(umCaractere(c.cedente->ContaDigito, "Dígito da conta")); }

template <Currency TVIRuTitulo::*Valor>
void centavos(const D& c, FieldSink& s) { s.cents(c.titulo->*Valor); }

constexpr Field<D> kDetalhe400[] = {
    Cnab::lit<D>(1, 1, "1"),
    {2, 5, Pic::N, agencia5},
    {7, 1, Pic::A, [](const D& c, FieldSink& s) { s.text(umCaractere(c.cedente->AgenciaDigito, "Dígito da agência")); }},
    {8, 12, Pic::N, [](const D& c, FieldSink& s) { s.number(numeroDosDigitos(c.cedente->Conta())); }},
    {20, 1, Pic::A, contaDigito},
    Cnab::lit<D>(21, 1, "0"),
    {22, 3, Pic::N, [](const D& c, FieldSink& s) { s.number(LerInteiro(c.titulo->Carteira().trimmed()).value_or(0)); }},
    {25, 5, Pic::N, agencia5},
    {30, 7, Pic::N, [](const D& c, FieldSink& s) { s.number(numeroDosDigitos(c.cedente->Conta())); }},
    {37, 1, Pic::A, contaDigito},
    {38, 25, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {63, 3, Pic::N, [](const D& c, FieldSink& s) { s.number(c.banco->Numero()); }},
    Cnab::lit<D>(66, 2, "00"),
    {68, 15, Pic::Z, [](const D& c, FieldSink& s) { s.text(c.nossoNumero + c.digito); }},
    {83, 10, Pic::N, centavos<&TVIRuTitulo::ValorDescontoAntDia>},
    Cnab::lit<D>(93, 1, "0"),
    Cnab::blanks<D>(94, 12),
    Cnab::lit<D>(106, 1, "0"),
    Cnab::blanks<D>(107, 2),
    {109, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.ocorrencia); }},
    {111, 10, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {121, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::zeros<D>(140, 11),
    {151, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 4, Pic::A, [](const D& c, FieldSink& s) { s.text(c.instrucoes); }},
    {161, 13, Pic::N, centavos<&TVIRuTitulo::ValorMoraJuros>},
    {174, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->DataDesconto); }},
    {180, 13, Pic::N, centavos<&TVIRuTitulo::ValorDesconto>},
    {193, 10, Pic::Z, [](const D& c, FieldSink& s) { s.text(c.nossoNumero); }},
    {203, 1, Pic::A, [](const D& c, FieldSink& s) { s.text(c.digito); }},
    Cnab::lit<D>(204, 2, "00"),
    {206, 13, Pic::N, centavos<&TVIRuTitulo::ValorAbatimento>},
    {219, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.tipoSacado); }},
    {221, 14, Pic::Z, [](const D& c, FieldSink& s) {
         s.text(digitosQueCabem(c.titulo->Sacado.CNPJCPF, 14, "CNPJ/CPF do pagador"));
     }},
    {235, 40, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {275, 40, Pic::A, [](const D& c, FieldSink& s) {
         s.text(c.titulo->Sacado.Logradouro + QLatin1Char(' ') + c.titulo->Sacado.Numero);
     }},
    {315, 12, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    // The CEP's digits: "80010-000" cut to eight would lose its last digit.
    {327, 8, Pic::Z, [](const D& c, FieldSink& s) { s.text(digitosQueCabem(c.titulo->Sacado.CEP, 8, "CEP")); }},
    {335, 20, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {355, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    Cnab::blanks<D>(357, 38),
    {395, 6, Pic::N, [](const D& c, FieldSink& s) { s.number(c.sequencia); }},
};

}  // namespace
}  // namespace bancounicredrs

void TVIRuBancoUnicredRS::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    bancounicredrs::D ctx{this, &titulo, &cedente(), {}, {}, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
                          instrucoes400(titulo), DefineTipoSacado(titulo), int(remessa.size()) + 1};
    DefineNossoNumeroRemessa(titulo, ctx.nossoNumero, ctx.digito);
    anexar400(titulo, remessa, Cnab::fill<bancounicredrs::D>(bancounicredrs::kDetalhe400, ctx, 400), ctx.sequencia);
}

QString TVIRuBancoUnicredRS::instrucoes400(const TVIRuTitulo& titulo)
{
    // Two instructions of two digits each: a term over 99 days would be cut to another term.
    const QDate& venc = titulo.Vencimento();
    for (const QDate& data : {titulo.DataProtesto(), titulo.DataBaixa}) {
        if (data.isValid() && data > venc && venc.daysTo(data) > 99)
            throw EVIRuBoleto(QStringLiteral("Prazo de %1 dias não cabe em 2 dígitos para a Unicred").arg(venc.daysTo(data)));
    }
    const QString instrucoes = DefineInstrucoesProtesto(titulo);
    if (instrucoes.size() != 4 || !SoDigitos(instrucoes))
        throw EVIRuBoleto(QStringLiteral("Instruções de protesto não cabem em 4 dígitos para a Unicred: %1").arg(instrucoes));
    return instrucoes;
}

void TVIRuBancoUnicredRS::anexar400(const TVIRuTitulo& titulo, QStringList& remessa, QString detalhe, int sequencia)
{
    QString mensagem = MontaInstrucoesCNAB400(titulo, sequencia);
    UpperAscii(detalhe);
    UpperAscii(mensagem);
    remessa.append(detalhe);
    if (!mensagem.isEmpty())
        remessa.append(mensagem);
}

// ---------------------------------------------------------------------------------------------
// CNAB 240 segments

namespace bancounicredrs {
namespace {

struct Segmento {
    const TVIRuBancoUnicredRS* banco;
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString movimento;
    QString nossoNumero;   // with its digit
    QString aceite;
    QString codigoMora;
    QString codigoDesconto;
    QString codigoMulta;
    const TVIRuBancoUnicredRS::Ajustes240* ajustes;
    int registro;
};
using S = Segmento;

template <char Letra>
constexpr std::array<Field<S>, 7> inicio()
{
    constexpr const char* kLetra = Letra == 'P' ? "P" : Letra == 'Q' ? "Q" : "R";
    return {{
        {1, 3, Pic::N, [](const S& c, FieldSink& s) { s.number(c.banco->Numero()); }},
        Cnab::lit<S>(4, 4, "0001"),
        Cnab::lit<S>(8, 1, "3"),
        {9, 5, Pic::N, [](const S& c, FieldSink& s) { s.number(c.registro); }},
        Cnab::lit<S>(14, 1, kLetra),
        Cnab::blanks<S>(15, 1),
        {16, 2, Pic::A, [](const S& c, FieldSink& s) { s.text(c.movimento); }},
    }};
}
constexpr auto kInicioP = inicio<'P'>();
constexpr auto kInicioQ = inicio<'Q'>();
constexpr auto kInicioR = inicio<'R'>();

template <Currency TVIRuTitulo::*Valor>
void sePositivo(const S& c, FieldSink& s)
{
    if (c.titulo->*Valor > Currency())
        s.cents(c.titulo->*Valor);
    else
        s.zeros();
}

constexpr Field<S> kSegmentoP[] = {
    {18, 5, Pic::Z, [](const S& c, FieldSink& s) { s.text(digitosQueCabem(c.cedente->Agencia(), 5, "Agência")); }},
    {23, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(umCaractere(c.cedente->AgenciaDigito, "Dígito da agência")); }},
    {24, 12, Pic::Z, [](const S& c, FieldSink& s) { s.text(digitosQueCabem(c.cedente->Conta(), 12, "Conta")); }},
    {36, 1, Pic::Z, [](const S& c, FieldSink& s) { s.text(umCaractere(c.cedente->ContaDigito, "Dígito da conta")); }},
    Cnab::lit<S>(37, 1, "0"),
    {38, 11, Pic::F, [](const S& c, FieldSink& s) { s.text(c.nossoNumero); }},
    Cnab::blanks<S>(49, 8),
    {57, 2, Pic::N, [](const S& c, FieldSink& s) { s.number(LerInteiro(c.titulo->Carteira().trimmed()).value_or(0)); }},
    Cnab::blanks<S>(59, 4),
    {63, 15, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {78, 8, Pic::N, [](const S& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {86, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::blanks<S>(101, 6),
    Cnab::lit<S>(107, 1, "N"),
    {108, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(c.ajustes->caucionada); }},
    {109, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(c.aceite); }},
    {110, 8, Pic::N, [](const S& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {118, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(c.codigoMora); }},
    Cnab::blanks<S>(119, 8),
    {127, 15, Pic::N, [](const S& c, FieldSink& s) {
         if (c.ajustes->semMora)
             s.zeros();
         else
             sePositivo<&TVIRuTitulo::ValorMoraJuros>(c, s);
     }},
    {142, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(c.codigoDesconto); }},
    {143, 8, Pic::N, [](const S& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         if (t.ValorDesconto > Currency() && t.DataDesconto.isValid())
             s.date(t.DataDesconto);
         else
             s.zeros();
     }},
    {151, 15, Pic::N, sePositivo<&TVIRuTitulo::ValorDesconto>},
    Cnab::blanks<S>(166, 15),
    {181, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {196, 25, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {221, 3, Pic::A, [](const S& c, FieldSink& s) { s.text(c.ajustes->protesto); }},
    Cnab::blanks<S>(224, 4),
    Cnab::lit<S>(228, 2, "09"),
    Cnab::zeros<S>(230, 10),
    Cnab::blanks<S>(240, 1),
};

constexpr Field<S> kSegmentoQ[] = {
    {18, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.Pessoa == TVIRuPessoa::pJuridica ? u"2" : u"1"); }},
    {19, 15, Pic::Z, [](const S& c, FieldSink& s) { s.text(digitosQueCabem(c.titulo->Sacado.CNPJCPF, 15, "CNPJ/CPF do pagador")); }},
    {34, 40, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {74, 40, Pic::A, [](const S& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(p.Logradouro + QLatin1Char(' ') + p.Numero + QLatin1Char(' ') + p.Complemento);
     }},
    {114, 15, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {129, 8, Pic::Z, [](const S& c, FieldSink& s) { s.text(digitosQueCabem(c.titulo->Sacado.CEP, 8, "CEP")); }},
    {137, 15, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {152, 2, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {154, 1, Pic::A, [](const S& c, FieldSink& s) {
         const TVIRuSacadoAvalista& a = c.titulo->Sacado.SacadoAvalista;
         s.text(a.Pessoa == TVIRuPessoa::pJuridica ? u"2" : a.CNPJCPF.isEmpty() ? u"0" : u"1");
     }},
    {155, 15, Pic::Z, [](const S& c, FieldSink& s) {
         s.text(digitosQueCabem(c.titulo->Sacado.SacadoAvalista.CNPJCPF, 15, "CNPJ/CPF do avalista"));
     }},
    {170, 40, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }},
    Cnab::blanks<S>(210, 31),
};

constexpr Field<S> kSegmentoR[] = {
    Cnab::blanks<S>(18, 48),
    {66, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(c.codigoMulta); }},
    Cnab::blanks<S>(67, 8),
    {75, 15, Pic::Z, [](const S& c, FieldSink& s) { s.text(c.ajustes->multa); }},
    Cnab::blanks<S>(90, 151),
};

}  // namespace
}  // namespace bancounicredrs

QString TVIRuBancoUnicredRS::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    Ajustes240 ajustes;
    if (titulo.DataProtesto().isValid() && titulo.DiasDeProtesto() > 0) {
        if (titulo.DiasDeProtesto() > 99)
            throw EVIRuBoleto(QStringLiteral("Prazo de protesto de %1 dias não cabe em 2 dígitos para a Unicred").arg(titulo.DiasDeProtesto()));
        ajustes.protesto = DefineTipoDiasProtesto(titulo) + ZeroFill(titulo.DiasDeProtesto(), 2);
    }
    if (titulo.PercentualMulta > Currency()) {
        const int codigo = int(LerInteiro(DefineCodigoMulta(titulo)).value_or(3));
        if (codigo == 1)
            ajustes.multa = ZeroFill(EmCentavos(PercentualABNT(titulo.PercentualMulta, titulo.ValorDocumento())), 15);
        else if (codigo == 2)
            ajustes.multa = ZeroFill(EmCentavos(titulo.PercentualMulta), 15);
    }
    return montarSegmentos240(titulo, ajustes);
}

QString TVIRuBancoUnicredRS::montarSegmentos240(const TVIRuTitulo& titulo, const Ajustes240& ajustes)
{
    const TListadeBoletos& lista = boleto().ListadeBoletos();
    const auto onde = std::find_if(lista.begin(), lista.end(), [&](const auto& t) { return t.get() == &titulo; });
    if (onde == lista.end())
        throw EVIRuBoleto(QStringLiteral("Título fora da lista de boletos"));
    bancounicredrs::S ctx{this, &titulo, &cedente(), TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo), {},
                          DefineAceite(titulo), DefineCodigoMoraJuros(titulo), DefineCodigoDesconto(titulo),
                          DefineCodigoMulta(titulo), &ajustes, 3 * int(onde - lista.begin()) + 1};
    QString nn, digito;
    DefineNossoNumeroRemessa(titulo, nn, digito);
    ctx.nossoNumero = nn + digito;
    if (ctx.nossoNumero.size() > 11)
        throw EVIRuBoleto(QStringLiteral("Nosso número não cabe em 11 dígitos para a Unicred: %1").arg(ctx.nossoNumero));
    QString texto = Cnab::fillLayers(ctx, 240, bancounicredrs::kInicioP, bancounicredrs::kSegmentoP);
    ++ctx.registro;
    texto += QStringLiteral("\r\n") + Cnab::fillLayers(ctx, 240, bancounicredrs::kInicioQ, bancounicredrs::kSegmentoQ);
    if (titulo.PercentualMulta > Currency()) {
        ++ctx.registro;
        texto +=
            QStringLiteral("\r\n") + Cnab::fillLayers(ctx, 240, bancounicredrs::kInicioR, bancounicredrs::kSegmentoR);
    }
    return texto;
}

QStringList TVIRuBancoUnicredRS::ProblemasDeLayout()
{
    using Cnab::layoutProblems;
    return layoutProblems("detalhe 400", 400, bancounicredrs::kDetalhe400)
        + layoutProblems("segmento P", 240, bancounicredrs::kInicioP, bancounicredrs::kSegmentoP)
        + layoutProblems("segmento Q", 240, bancounicredrs::kInicioQ, bancounicredrs::kSegmentoQ)
        + layoutProblems("segmento R", 240, bancounicredrs::kInicioR, bancounicredrs::kSegmentoR);
}

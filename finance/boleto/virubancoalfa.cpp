#include "finance/boleto/virubancoalfa.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoAlfa::TVIRuBancoAlfa(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNome = QStringLiteral("BANCO ALFA S.A.");
    fpNumero = 25;
    fpDigito = 2;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 5;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpCodParametroMovimento = QStringLiteral("32");
    fpModuloMultiplicadorFinal = 7;
}

namespace bancoalfa {
namespace {

struct Ctx {
    TVIRuBancoAlfa* banco;
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString nossoNumero;
    QString digito;
    int sequencia;
};

qint64 numeroOuZero(const QString& text) { return LerInteiro(SomenteNumeros(text)).value_or(0); }
void carteira3(const Ctx& c, FieldSink& s) { s.number(LerInteiro(c.titulo->Carteira().trimmed()).value_or(0)); }
void agencia5(const Ctx& c, FieldSink& s) { s.number(numeroOuZero(c.cedente->Agencia())); }
void conta7(const Ctx& c, FieldSink& s) { s.number(numeroOuZero(c.cedente->Conta())); }
void nossoNumero(const Ctx& c, FieldSink& s) { s.text(c.nossoNumero); }
void digito(const Ctx& c, FieldSink& s) { s.text(c.digito); }
void sequencia(const Ctx& c, FieldSink& s) { s.number(c.sequencia); }

constexpr Field<Ctx> kDetalhe400[] = {
    Cnab::lit<Ctx>(1, 1, "1"),
    Cnab::blanks<Ctx>(2, 19),
    Cnab::lit<Ctx>(21, 1, "0"),
    {22, 3, Pic::N, carteira3},
    {25, 5, Pic::N, agencia5},
    {30, 7, Pic::N, conta7},
    {37, 1, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->ContaDigito.trimmed()); }},
    {38, 25, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    Cnab::lit<Ctx>(63, 3, "025"),
    Cnab::zeros<Ctx>(66, 5),
    {71, 11, Pic::Z, nossoNumero},
    {82, 1, Pic::A, digito},
    {83, 10, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDescontoAntDia); }},
    {93, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.banco->DefineCarteiraEnvio(*c.titulo)); }},
    Cnab::blanks<Ctx>(94, 1),
    {95, 10, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->Operacao); }},
    Cnab::blanks<Ctx>(105, 4),
    {109, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.banco->TipoOcorrenciaToCodRemessa(c.titulo->OcorrenciaOriginal.Tipo)); }},
    {111, 10, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {121, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::zeros<Ctx>(140, 8),
    {148, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.banco->DefineEspecieDoc(*c.titulo)); }},
    {150, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.banco->DefineAceite(*c.titulo)); }},
    {151, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 4, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.banco->DefineInstrucoesProtesto(*c.titulo)); }},
    {161, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.banco->DefineDataDesconto(*c.titulo, u"ddmmyy")); }},
    {180, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {193, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {206, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.banco->DefineTipoSacado(*c.titulo)); }},
    {221, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {235, 40, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {275, 40, Pic::A, [](const Ctx& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(p.Logradouro + QLatin1Char(' ') + p.Numero + QLatin1Char(' ') + p.Complemento);
     }},
    Cnab::blanks<Ctx>(315, 12),
    // Digits only: a CEP kept with its hyphen would lose its last digit in eight places.
    {327, 8, Pic::A, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {335, 15, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CNPJCPF); }},
    Cnab::blanks<Ctx>(350, 2),
    {352, 43, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }},
    {395, 6, Pic::N, sequencia},
};

template <int N>
void linhaMensagem(const Ctx& c, FieldSink& s)
{
    s.text(RemoveAcentos(c.titulo->Mensagem.value(N)));
}

constexpr Field<Ctx> kMensagem400[] = {
    Cnab::lit<Ctx>(1, 1, "2"),
    {2, 80, Pic::A, linhaMensagem<1>},
    {82, 80, Pic::A, linhaMensagem<2>},
    {162, 80, Pic::A, linhaMensagem<3>},
    {242, 80, Pic::A, linhaMensagem<4>},
    Cnab::blanks<Ctx>(322, 45),
    {367, 3, Pic::N, carteira3},
    {370, 5, Pic::N, agencia5},
    {375, 7, Pic::N, conta7},
    {382, 1, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(numeroOuZero(c.cedente->ContaDigito)); }},
    {383, 11, Pic::Z, nossoNumero},
    {394, 1, Pic::A, digito},
    {395, 6, Pic::N, sequencia},
};

constexpr Cnab::Code<int, T> kComando[] = {
    {2, T::toRemessaBaixar}, {4, T::toRemessaConcederAbatimento}, {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento}, {7, T::toRemessaAlterarExclusivoCliente},
    {8, T::toRemessaAlterarNumeroTituloBeneficiario}, {9, T::toRemessaProtestar}, {10, T::toRemessaNaoProtestar},
    {18, T::toRemessaSustarProtestoBaixarTitulo}, {19, T::toRemessaSustarProtestoManterCarteira},
    {31, T::toRemessaAlterarOutrosDados},
};

struct Ocorrencia {
    T tipo;
    const char16_t* descricao;
};

struct Motivo {
    T tipo;
    int codigo;
    const char16_t* texto;
};

constexpr Cnab::Code<int, Ocorrencia> kRetorno[] = {
    {2, {T::toRetornoRegistroConfirmado, u"02-Entrada Confirmada"}},
    {3, {T::toRetornoRegistroRecusado, u"03-Entrada Rejeitada"}},
    {6, {T::toRetornoLiquidado, u"06-Liquidação normal"}},
    {7, {T::toRetornoLiquidadoPorConta, u"07-Liquidação por conta"}},
    {9, {T::toRetornoBaixadoViaArquivo, u"09-Baixado Automaticamente via Arquivo"}},
    {10, {T::toRetornoBaixadoInstAgencia, u"10-Baixado conforme instruções da Agência"}},
    {11, {T::toRetornoTituloEmSer, u"11-Em Ser – Arquivo de títulos pendentes"}},
    {12, {T::toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"}},
    {13, {T::toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"}},
    {14, {T::toRetornoVencimentoAlterado, u"14-Vencimento Alterado"}},
    {15, {T::toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"}},
    {16, {T::toRetornoTituloPagoEmCheque, u"16-Título Pago em Cheque – Vinculado"}},
    {17, {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após baixa ou Título não registrado"}},
    {18, {T::toRetornoAcertoDepositaria, u"18-Acerto de Depositária"}},
    {19, {T::toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"}},
    {20, {T::toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirmação Recebimento Instrução Sustação de Protesto"}},
    {21, {T::toRetornoAcertoControleParticipante, u"21-Acerto do Controle do Participante"}},
    {22, {T::toRetornoTituloPagamentoCancelado, u"22-Título Com Pagamento Cancelado"}},
    {23, {T::toRetornoEncaminhadoACartorio, u"23-Entrada do Título em Cartório"}},
    {24, {T::toRetornoEntradaRejeitaCEPIrregular, u"24-Entrada rejeitada por CEP Irregular"}},
    {27, {T::toRetornoBaixaRejeitada, u"27-Baixa Rejeitada"}},
    {28, {T::toRetornoDebitoTarifas, u"28-Débito de tarifas/custas"}},
    {30, {T::toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Outros Dados Rejeitados"}},
    {32, {T::toRetornoInstrucaoRejeitada, u"32-Instrução Rejeitada"}},
    {33, {T::toRetornoRecebimentoInstrucaoAlterarDados, u"33-Confirmação Pedido Alteração Outros Dados"}},
    {34, {T::toRetornoRetiradoDeCartorio, u"34-Retirado de Cartório e Manutenção Carteira"}},
    {35, {T::toRetornoDesagendamentoDebitoAutomatico, u"35-Desagendamento do débito automático"}},
    {68, {T::toRetornoAcertoDadosRateioCredito, u"68-Acerto dos dados do rateio de Crédito"}},
    {69, {T::toRetornoCancelamentoDadosRateio, u"69-Cancelamento dos dados do rateio"}},
};

constexpr Motivo kMotivos[] = {
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 1, u"01- Código do Banco inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 4, u"04- Código de ocorrência não permitido para a carteira"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 5, u"05- Código da ocorrência não numérico"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 8, u"08- Nosso número inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 15, u"15- Característica da cobrança incompatível"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 16, u"16- Data de vencimento inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 17, u"17- Data de vencimento anterior a data de emissão"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 18, u"18- Vencimento fora do prazo de operação"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 24, u"24- Data de emissão Inválida"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 29, u"29- Valor do desconto maior/igual ao valor do Título"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 30, u"30- Desconto a conceder não confere"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 31, u"31- Concessão de desconto já existente ( Desconto anterior )"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 33, u"33- Valor do abatimento inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 34, u"34- Valor do abatimento maior/igual ao valor do Título"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 38, u"38- Prazo para protesto inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 39, u"39- Pedido de protesto não permitido para o Título"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 40, u"40- Título com ordem de protesto emitido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 42, u"42- Código para baixa/devolução inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 60, u"60- Movimento para Título não cadastrado"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 85, u"85- Título com Pagamento Vinculado."},
    {T::toRetornoBaixadoInstAgencia, 0, u"00- Baixado conforme instrucoes na agencia"},
    {T::toRetornoBaixadoInstAgencia, 14, u"14- Titulo protestado"},
    {T::toRetornoBaixadoInstAgencia, 15, u"15- Titulo excluido"},
    {T::toRetornoBaixadoInstAgencia, 16, u"16- Titulo baixado pelo banco por decurso de prazo"},
    {T::toRetornoBaixadoInstAgencia, 20, u"20- Titulo baixado e transferido para desconto"},
    {T::toRetornoBaixadoViaArquivo, 10, u"10- Baixa comandada pelo cliente"},
    {T::toRetornoBaixaRejeitada, 4, u"04- Codigo de ocorrencia nao permitido para a carteira"},
    {T::toRetornoBaixaRejeitada, 7, u"07- Agencia\\Conta\\Digito invalidos"},
    {T::toRetornoBaixaRejeitada, 8, u"08- Nosso numero invalido"},
    {T::toRetornoBaixaRejeitada, 10, u"10- Carteira invalida"},
    {T::toRetornoBaixaRejeitada, 15, u"15- Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
    {T::toRetornoBaixaRejeitada, 40, u"40- Titulo com ordem de protesto emitido"},
    {T::toRetornoBaixaRejeitada, 42, u"42- Codigo para baixa/devolucao via Telebradesco invalido"},
    {T::toRetornoBaixaRejeitada, 60, u"60- Movimento para titulo nao cadastrado"},
    {T::toRetornoBaixaRejeitada, 77, u"77- Transferencia para desconto nao permitido para a carteira"},
    {T::toRetornoBaixaRejeitada, 85, u"85- Titulo com pagamento vinculado"},
    {T::toRetornoDebitoTarifas, 3, u"03- Tarifa de sustação"},
    {T::toRetornoDebitoTarifas, 4, u"04- Tarifa de protesto"},
    {T::toRetornoDebitoTarifas, 8, u"08- Custas de protesto"},
    {T::toRetornoDesagendamentoDebitoAutomatico, 81, u"81- Tentativas esgotadas, baixado"},
    {T::toRetornoDesagendamentoDebitoAutomatico, 82, u"82- Tentativas esgotadas, pendente"},
    {T::toRetornoEntradaRejeitaCEPIrregular, 48, u"48- CEP invalido"},
    {T::toRetornoInstrucaoRejeitada, 1, u"01- Código do Banco inválido"},
    {T::toRetornoInstrucaoRejeitada, 2, u"02- Código do registro detalhe inválido"},
    {T::toRetornoInstrucaoRejeitada, 4, u"04- Código de ocorrência não permitido para a carteira"},
    {T::toRetornoInstrucaoRejeitada, 5, u"05- Código de ocorrência não numérico"},
    {T::toRetornoInstrucaoRejeitada, 7, u"07- Agência/Conta/dígito inválidos"},
    {T::toRetornoInstrucaoRejeitada, 8, u"08- Nosso número inválido"},
    {T::toRetornoInstrucaoRejeitada, 10, u"10- Carteira inválida"},
    {T::toRetornoInstrucaoRejeitada, 15, u"15- Características da cobrança incompatíveis"},
    {T::toRetornoInstrucaoRejeitada, 16, u"16- Data de vencimento inválida"},
    {T::toRetornoInstrucaoRejeitada, 17, u"17- Data de vencimento anterior a data de emissão"},
    {T::toRetornoInstrucaoRejeitada, 18, u"18- Vencimento fora do prazo de operação"},
    {T::toRetornoInstrucaoRejeitada, 20, u"20- Valor do título inválido"},
    {T::toRetornoInstrucaoRejeitada, 21, u"21- Espécie do Título inválida"},
    {T::toRetornoInstrucaoRejeitada, 22, u"22- Espécie não permitida para a carteira"},
    {T::toRetornoInstrucaoRejeitada, 24, u"24- Data de emissão inválida"},
    {T::toRetornoInstrucaoRejeitada, 28, u"28- Código de desconto via Telebradesco inválido"},
    {T::toRetornoInstrucaoRejeitada, 29, u"29- Valor do desconto maior/igual ao valor do Título"},
    {T::toRetornoInstrucaoRejeitada, 30, u"30- Desconto a conceder não confere"},
    {T::toRetornoInstrucaoRejeitada, 31, u"31- Concessão de desconto - Já existe desconto anterior"},
    {T::toRetornoInstrucaoRejeitada, 33, u"33- Valor do abatimento inválido"},
    {T::toRetornoInstrucaoRejeitada, 34, u"34- Valor do abatimento maior/igual ao valor do Título"},
    {T::toRetornoInstrucaoRejeitada, 36, u"36- Concessão abatimento - Já existe abatimento anterior"},
    {T::toRetornoInstrucaoRejeitada, 38, u"38- Prazo para protesto inválido"},
    {T::toRetornoInstrucaoRejeitada, 39, u"39- Pedido de protesto não permitido para o Título"},
    {T::toRetornoInstrucaoRejeitada, 40, u"40- Título com ordem de protesto emitido"},
    {T::toRetornoInstrucaoRejeitada, 41, u"41- Pedido cancelamento/sustação para Título sem instrução de protesto"},
    {T::toRetornoInstrucaoRejeitada, 42, u"42- Código para baixa/devolução inválido"},
    {T::toRetornoInstrucaoRejeitada, 45, u"45- Nome do Sacado não informado"},
    {T::toRetornoInstrucaoRejeitada, 46, u"46- Tipo/número de inscrição do Sacado inválidos"},
    {T::toRetornoInstrucaoRejeitada, 47, u"47- Endereço do Sacado não informado"},
    {T::toRetornoInstrucaoRejeitada, 48, u"48- CEP Inválido"},
    {T::toRetornoInstrucaoRejeitada, 50, u"50- CEP referente a um Banco correspondente"},
    {T::toRetornoInstrucaoRejeitada, 53, u"53- Tipo de inscrição do sacador avalista inválidos"},
    {T::toRetornoInstrucaoRejeitada, 60, u"60- Movimento para Título não cadastrado"},
    {T::toRetornoInstrucaoRejeitada, 77, u"77- Transferência para desconto não permitido para a carteira"},
    {T::toRetornoInstrucaoRejeitada, 85, u"85- Título com pagamento vinculado"},
    {T::toRetornoInstrucaoRejeitada, 86, u"86- Seu número inválido"},
    {T::toRetornoLiquidado, 0, u"00- Titulo pago com dinheiro"},
    {T::toRetornoLiquidado, 15, u"15- Titulo pago com cheque"},
    {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, 0, u"00- Pago com dinheiro"},
    {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, 15, u"15- Pago com cheque"},
    {T::toRetornoLiquidadoEmCartorio, 0, u"00- Pago com dinheiro"},
    {T::toRetornoLiquidadoEmCartorio, 15, u"15- Pago com cheque"},
    {T::toRetornoRegistroConfirmado, 0, u"00-Ocorrencia aceita"},
    {T::toRetornoRegistroConfirmado, 1, u"01-Codigo de banco inválido"},
    {T::toRetornoRegistroConfirmado, 4, u"04-Cod. movimentacao nao permitido p/ a carteira"},
    {T::toRetornoRegistroConfirmado, 15, u"15-Caracteristicas de Cobranca Imcompativeis"},
    {T::toRetornoRegistroConfirmado, 17, u"17-Data de vencimento anterior a data de emissão"},
    {T::toRetornoRegistroConfirmado, 21, u"21-Espécie do Título inválido"},
    {T::toRetornoRegistroConfirmado, 24, u"24-Data da emissão inválida"},
    {T::toRetornoRegistroConfirmado, 38, u"38-Prazo para protesto inválido"},
    {T::toRetornoRegistroConfirmado, 39, u"39-Pedido para protesto não permitido para título"},
    {T::toRetornoRegistroConfirmado, 43, u"43-Prazo para baixa e devolução inválido"},
    {T::toRetornoRegistroConfirmado, 45, u"45-Nome do Sacado inválido"},
    {T::toRetornoRegistroConfirmado, 46, u"46-Tipo/num. de inscrição do Sacado inválidos"},
    {T::toRetornoRegistroConfirmado, 47, u"47-Endereço do Sacado não informado"},
    {T::toRetornoRegistroConfirmado, 48, u"48-CEP invalido"},
    {T::toRetornoRegistroConfirmado, 50, u"50-CEP referente a Banco correspondente"},
    {T::toRetornoRegistroConfirmado, 53, u"53-Nº de inscrição do Sacador/avalista inválidos (CPF/CNPJ)"},
    {T::toRetornoRegistroConfirmado, 54, u"54-Sacador/avalista não informado"},
    {T::toRetornoRegistroConfirmado, 67, u"67-Débito automático agendado"},
    {T::toRetornoRegistroConfirmado, 68, u"68-Débito não agendado - erro nos dados de remessa"},
    {T::toRetornoRegistroConfirmado, 69, u"69-Débito não agendado - Sacado não consta no cadastro de autorizante"},
    {T::toRetornoRegistroConfirmado, 70, u"70-Débito não agendado - Cedente não autorizado pelo Sacado"},
    {T::toRetornoRegistroConfirmado, 71, u"71-Débito não agendado - Cedente não participa da modalidade de débito automático"},
    {T::toRetornoRegistroConfirmado, 72, u"72-Débito não agendado - Código de moeda diferente de R$"},
    {T::toRetornoRegistroConfirmado, 73, u"73-Débito não agendado - Data de vencimento inválida"},
    {T::toRetornoRegistroConfirmado, 75, u"75-Débito não agendado - Tipo do número de inscrição do sacado debitado inválido"},
    {T::toRetornoRegistroConfirmado, 76, u"76-Pagador Eletrônico DDA (NOVO)- Esse motivo somente será disponibilizado no arquivo retorno para as empresas cadastradas nessa condição"},
    {T::toRetornoRegistroConfirmado, 86, u"86-Seu número do documento inválido"},
    {T::toRetornoRegistroConfirmado, 89, u"89-Email sacado nao enviado - Titulo com debito automatico"},
    {T::toRetornoRegistroConfirmado, 90, u"90-Email sacado nao enviado - Titulo com cobranca sem registro"},
    {T::toRetornoRegistroRecusado, 2, u"02– Código do registro detalhe inválido"},
    {T::toRetornoRegistroRecusado, 3, u"03– Código da ocorrência inválida"},
    {T::toRetornoRegistroRecusado, 4, u"04– Código de ocorrência não permitida para a carteira"},
    {T::toRetornoRegistroRecusado, 5, u"05– Código de ocorrência não numérico"},
    {T::toRetornoRegistroRecusado, 7, u"07– Agência/conta/Digito - |Inválido"},
    {T::toRetornoRegistroRecusado, 8, u"08– Nosso número inválido"},
    {T::toRetornoRegistroRecusado, 9, u"09– Nosso número duplicado"},
    {T::toRetornoRegistroRecusado, 10, u"10– Carteira inválida"},
    {T::toRetornoRegistroRecusado, 16, u"16– Data de vencimento inválida"},
    {T::toRetornoRegistroRecusado, 18, u"18– Vencimento fora do prazo de operação"},
    {T::toRetornoRegistroRecusado, 20, u"20– Valor do Título inválido"},
    {T::toRetornoRegistroRecusado, 21, u"21– Espécie do Título inválida"},
    {T::toRetornoRegistroRecusado, 22, u"22– Espécie não permitida para a carteira"},
    {T::toRetornoRegistroRecusado, 24, u"24– Data de emissão inválida"},
    {T::toRetornoRegistroRecusado, 38, u"38– Prazo para protesto inválido"},
    {T::toRetornoRegistroRecusado, 44, u"44– Agência Cedente não prevista"},
    {T::toRetornoRegistroRecusado, 50, u"50– CEP irregular - Banco Correspondente"},
    {T::toRetornoRegistroRecusado, 63, u"63– Entrada para Título já cadastrado"},
    {T::toRetornoRegistroRecusado, 65, u"65– Título rejeitado na operação - Cevar."},
    {T::toRetornoRegistroRecusado, 68, u"68– Débito não agendado – erro nos dados de remessa"},
    {T::toRetornoRegistroRecusado, 69, u"69– Débito não agendado – Sacado não consta no cadastro de autorizante"},
    {T::toRetornoRegistroRecusado, 70, u"70– Débito não agendado – Cedente não autorizado pelo Sacado"},
    {T::toRetornoRegistroRecusado, 71, u"71– Débito não agendado – Cedente não participa do débito Automático"},
    {T::toRetornoRegistroRecusado, 72, u"72– Débito não agendado – Código de moeda diferente de R$"},
    {T::toRetornoRegistroRecusado, 73, u"73– Débito não agendado – Data de vencimento inválida"},
    {T::toRetornoRegistroRecusado, 74, u"74– Débito não agendado – Conforme seu pedido, Título não registrado"},
    {T::toRetornoRegistroRecusado, 75, u"75– Débito não agendado – Tipo de número de inscrição do debitado inválido"},
};

}  // namespace
}  // namespace bancoalfa

QString TVIRuBancoAlfa::GetLocalPagamento()
{
    return QStringLiteral("Pagável em qualquer Banco, mesmo após o vencimento.");
}

QString TVIRuBancoAlfa::DefineDoctoDigitoNossoNumero(const TVIRuTitulo& titulo)
{
    static const QStringList kCarteirasZeradas{QStringLiteral("11"), QStringLiteral("21"), QStringLiteral("31"),
                                               QStringLiteral("41")};
    const QString prefixo = kCarteirasZeradas.contains(titulo.Carteira()) ? QStringLiteral("00") : titulo.Carteira();
    return prefixo + PadLeft(titulo.NossoNumero(), 11);
}

QString TVIRuBancoAlfa::ConverterDigitoFinal()
{
    const int r = fpModulo.ModuloFinal;
    return r <= 1 ? QStringLiteral("0") : QString::number(11 - r);
}

QString TVIRuBancoAlfa::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    QString nn;
    QString dv;
    DefineNossoNumeroRemessa(titulo, nn, dv);
    const TVIRuCedente& c = cedente();
    const qint64 agencia = bancoalfa::numeroOuZero(c.Agencia());
    const qint64 carteira = LerInteiro(titulo.Carteira()).value_or(-1);
    const qint64 numero = LerInteiro(nn).value_or(-1);
    // Each part must fit its own positions; a cut one would pay another title.
    if (agencia > 9999 || carteira < 0 || carteira > 99 || numero < 0 || numero > 9999999999LL)
        throw EVIRuBoleto(QStringLiteral("Agência (4), carteira (2) e nosso número (10) do Alfa não cabem no código de barras: %1 %2 %3")
                              .arg(c.Agencia(), titulo.Carteira(), nn));
    return ZeroFill(agencia, 4) + ZeroFill(carteira, 2) + ZeroFill(numero, 10) + dv
        + PadLeft(UltimosCaracteres(c.Conta() + c.ContaDigito, 7), 7) + QLatin1Char('0');
}

QString TVIRuBancoAlfa::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    const qint64 numero = LerInteiro(SomenteNumeros(titulo.NossoNumero())).value_or(0);
    if (numero > 9999999999LL)
        throw EVIRuBoleto(QStringLiteral("Nosso número do Alfa deve ter até 10 dígitos: %1").arg(titulo.NossoNumero()));
    return ZeroFill(numero, 10) + QLatin1Char('-') + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoAlfa::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    return ZeroFill(bancoalfa::numeroOuZero(c.Agencia()), 4) + QLatin1Char('/')
        + ZeroFill(bancoalfa::numeroOuZero(c.Conta()), 7) + c.ContaDigito;
}

QString TVIRuBancoAlfa::DefineEspecieDoc(const TVIRuTitulo& titulo)
{
    static constexpr Cnab::Code<const char*, const char*> kEspecies[] = {
        {"DM", "01"}, {"NP", "02"}, {"RC", "03"}, {"NS", "04"}, {"CH", "05"}};
    const QString sigla = titulo.EspecieDoc.trimmed();
    for (const auto& e : kEspecies) {
        if (sigla == QLatin1String(e.key))
            return QLatin1String(e.value);
    }
    return QStringLiteral("99");
}

TVIRuTipoOcorrencia TVIRuBancoAlfa::CodOcorrenciaToTipoRemessa(int codigo)
{
    return Cnab::lookup(bancoalfa::kComando, codigo).value_or(T::toRemessaRegistrar);
}

QString TVIRuBancoAlfa::TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo)
{
    return ZeroFill(Cnab::reverseLookup(bancoalfa::kComando, tipo).value_or(1), 2);
}

TVIRuTipoOcorrencia TVIRuBancoAlfa::CodOcorrenciaToTipo(int codigo)
{
    const auto o = Cnab::lookup(bancoalfa::kRetorno, codigo);
    return o ? o->tipo : T::toRetornoOutrasOcorrencias;
}

QString TVIRuBancoAlfa::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    for (const auto& row : bancoalfa::kRetorno) {
        if (row.value.tipo == tipo)
            return ZeroFill(row.key, 2);
    }
    return QStringLiteral("02");
}

QString TVIRuBancoAlfa::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    const auto o = Cnab::lookup(bancoalfa::kRetorno, TipoOcorrenciaToCod(tipo).toInt());
    return o ? QString::fromUtf16(o->descricao) : QString();
}

QString TVIRuBancoAlfa::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    for (const bancoalfa::Motivo& m : bancoalfa::kMotivos) {
        if (m.tipo == tipo && m.codigo == motivo)
            return QString::fromUtf16(m.texto);
    }
    return QStringLiteral("%1").arg(motivo, 2, 10, QLatin1Char('0')) + QStringLiteral(" - Outros Motivos");
}

QString TVIRuBancoAlfa::MontaInstrucoesCNAB400(const TVIRuTitulo& titulo, int nRegistro)
{
    if (titulo.Mensagem.size() < 2)
        return {};
    bancoalfa::Ctx ctx{this, &titulo, &cedente(), {}, {}, nRegistro + 1};
    DefineNossoNumeroRemessa(titulo, ctx.nossoNumero, ctx.digito);
    return Cnab::fill<bancoalfa::Ctx>(bancoalfa::kMensagem400, ctx, 400);
}

void TVIRuBancoAlfa::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    const int linhas = int(remessa.size());
    bancoalfa::Ctx ctx{this, &titulo, &cedente(), {}, {}, linhas + 1};
    DefineNossoNumeroRemessa(titulo, ctx.nossoNumero, ctx.digito);
    QStringList registros{Cnab::fill<bancoalfa::Ctx>(bancoalfa::kDetalhe400, ctx, 400)};
    if (QString m = MontaInstrucoesCNAB400(titulo, linhas + 1); !m.isEmpty())
        registros.append(m);
    for (QString& r : registros)
        UpperAscii(r);
    remessa += registros;
}

void TVIRuBancoAlfa::LerRetorno400(const QStringList& retorno)
{
    struct Restaura {
        int& tamanho;
        ~Restaura() { tamanho = 5; }
    } restaura{fpTamanhoAgencia};
    fpTamanhoAgencia = 4;
    TVIRuBancoClass::LerRetorno400(retorno);
}

QStringList TVIRuBancoAlfa::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("detalhe", 400, bancoalfa::kDetalhe400);
    p += Cnab::layoutProblems("mensagem", 400, bancoalfa::kMensagem400);
    return p;
}

#include "finance/boleto/virubancocaixasicob.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virucalcdigito.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/virutitulo.h"

#include <QDateTime>
#include <algorithm>
#include <array>
#include <span>

using namespace BoletoTexto;

namespace bancocaixasicob {
namespace {

// Weights 2 to 9 from the right; 11 minus the remainder, 0 or 1 giving 0.
QString digitoPesos2a9(const QString& digitos)
{
    const int resto = CalcDigito::SomaModulo11(digitos, 2, 9);
    return QString::number(resto < 2 ? 0 : 11 - resto);
}

}  // namespace
}  // namespace bancocaixasicob

TVIRuCaixaEconomicaSICOB::TVIRuCaixaEconomicaSICOB(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpDigito = 0;
    fpNome = QStringLiteral("Caixa Economica Federal");
    fpNumero = 104;
    fpTamanhoMaximoNossoNum = 0;
    fpTamanhoAgencia = 5;
    fpTamanhoConta = 8;
    fpOrientacoesBanco.clear();
    fpOrientacoesBanco.append(
        QStringLiteral("SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
                       "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
                       "Ouvidoria: 0800 725 7474\r\n")
        + QString(5, QLatin1Char(' ')) + kEnderecoWeb + QString(6, QLatin1Char(' ')));
}

QString TVIRuCaixaEconomicaSICOB::GetLocalPagamento()
{
    return QStringLiteral("Preferencialmente nas Casas Lotéricas até o valor limite");
}

// A beneficiary without an agency check digit is accepted.
bool TVIRuCaixaEconomicaSICOB::CampoObrigatorio(TVIRuCampoObrigatorio campo)
{
    return campo != TVIRuCampoObrigatorio::AgenciaDV && TVIRuBancoClass::CampoObrigatorio(campo);
}

int TVIRuCaixaEconomicaSICOB::convenio() const
{
    bool ok = false;
    const int n = cedente().Convenio.left(3).toInt(&ok);
    return ok ? n : 0;
}

int TVIRuCaixaEconomicaSICOB::CalcularTamMaximoNossoNumero(const QString& carteira, const QString&,
                                                          const QString& conv)
{
    bool ok = false;
    const int n = conv.left(3).toInt(&ok);
    return ok && n == 870 && carteira == QLatin1String("SR") ? 15 : 10;
}

QString TVIRuCaixaEconomicaSICOB::MontarNossoNumeroComCarteira(const TVIRuTitulo& titulo)
{
    const QString n = SomenteNumeros(titulo.NossoNumero());
    const QString carteira = titulo.Carteira();
    if (carteira == QLatin1String("SR")) {
        if (convenio() == 870 && cedente().TipoCarteira == TVIRuTipoCarteira::tctEletronica)
            return QLatin1Char('8') + UltimosCaracteres(n, 14).rightJustified(14, QLatin1Char(' '));
        return QStringLiteral("82") + UltimosCaracteres(n, 8).rightJustified(8, QLatin1Char(' '));
    }
    if (carteira == QLatin1String("CS"))
        return UltimosCaracteres(n, 10).rightJustified(10, QLatin1Char('0'));
    return QLatin1Char('9') + UltimosCaracteres(n, 9).rightJustified(9, QLatin1Char('0'));
}

// Weights 9 down to 2 from the right; the digit is the remainder, 10 giving 0.
QString TVIRuCaixaEconomicaSICOB::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    const int resto = CalcDigito::SomaModulo11(SomenteNumeros(MontarNossoNumeroComCarteira(titulo)), 9, 2);
    return QString::number(resto == 10 ? 0 : resto);
}

QString TVIRuCaixaEconomicaSICOB::CalcularDVCedente(bool usaAgencia)
{
    const TVIRuCedente& c = cedente();
    const QString documento = usaAgencia ? UltimosCaracteres(c.Agencia(), 4) + UltimosCaracteres(c.CodigoCedente, 11)
                                         : UltimosCaracteres(c.CodigoCedente, 8);
    return bancocaixasicob::digitoPesos2a9(SomenteNumeros(documento));
}

QString TVIRuCaixaEconomicaSICOB::CalcularDVAgenciaConta(bool contaCurta)
{
    const TVIRuCedente& c = cedente();
    return bancocaixasicob::digitoPesos2a9(SomenteNumeros(
        c.Agencia() + UltimosCaracteres(c.CodigoCedente, 8).rightJustified(contaCurta ? 8 : 12, QLatin1Char('0'))));
}

int TVIRuCaixaEconomicaSICOB::CarteiraToCodigo(const QString& carteira)
{
    if (carteira == QLatin1String("CR"))
        return 12;
    if (carteira == QLatin1String("SR"))
        return 14;
    if (carteira == QLatin1String("DE"))
        return 41;
    return 11;
}

QString TVIRuCaixaEconomicaSICOB::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return MontarNossoNumeroComCarteira(titulo) + QLatin1Char('-') + CalcularDigitoVerificador(titulo);
}

QString TVIRuCaixaEconomicaSICOB::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    const QString codigo = c.CodigoCedente;
    const QString operacao = codigo.mid(qMax(0, int(codigo.size()) - 11), 3);
    return UltimosCaracteres(c.Agencia(), 4) + QLatin1Char('.') + operacao + QLatin1Char('.')
        + UltimosCaracteres(codigo, 8) + QLatin1Char('-') + CalcularDVCedente(true);
}

// A code or agency that would not fit is refused: cut, the barcode and the files would name
// another beneficiary.
QString TVIRuCaixaEconomicaSICOB::codigoCedente11() const
{
    const QString codigo = cedente().CodigoCedente.trimmed();
    if (codigo.size() > 11 || !SoDigitos(codigo))
        throw EVIRuBoleto(QStringLiteral("Código do beneficiário deve ter até 11 dígitos para a Caixa SICOB: %1")
                              .arg(codigo));
    return codigo.rightJustified(11, QLatin1Char('0'));
}

QString TVIRuCaixaEconomicaSICOB::agencia4() const
{
    const QString agencia = SomenteNumeros(cedente().Agencia());
    if (agencia.size() > 4 && agencia.left(agencia.size() - 4).toInt() != 0)
        throw EVIRuBoleto(QStringLiteral("Agência deve ter até 4 dígitos para a Caixa SICOB: %1").arg(cedente().Agencia()));
    return agencia.right(4).rightJustified(4, QLatin1Char('0'));
}

// A number short of digits is refused too: blank-filled, the barcode would not scan.
QString TVIRuCaixaEconomicaSICOB::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const QString k = codigoCedente11();
    const QString a = agencia4();
    const QString n = MontarNossoNumeroComCarteira(titulo);
    if (!SoDigitos(n))
        throw EVIRuBoleto(QStringLiteral("Nosso número incompleto para a Caixa SICOB: %1").arg(n.trimmed()));
    if (n.size() <= 11)
        return n + a + k;
    return k.right(5) + a + QStringLiteral("87") + n.right(14);
}

// ---------------------------------------------------------------------------------------------
// Code tables

namespace bancocaixasicob {
namespace {

using T = TVIRuTipoOcorrencia;
using Texto = Cnab::Code<int, const char16_t*>;

struct Ocorrencia {
    int codigo;
    T tipo;
    const char16_t* descricao;
};

constexpr Ocorrencia kOcorrencias240[] = {
    {2, T::toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {4, T::toRetornoTransferenciaCarteiraEntrada, u"04-Transferência de Carteira/Entrada"},
    {5, T::toRetornoTransferenciaCarteiraBaixa, u"05-Transferência de Carteira/Baixa"},
    {6, T::toRetornoLiquidado, u"06-Liquidação"},
    {9, T::toRetornoBaixado, u"09-Baixa"},
    {12, T::toRetornoRecebimentoInstrucaoConcederAbatimento, u"12-Confirmação Recebimento Instrução de Abatimento"},
    {13, T::toRetornoRecebimentoInstrucaoCancelarAbatimento, u"13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, T::toRetornoRecebimentoInstrucaoAlterarVencimento, u"14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, T::toRetornoEncaminhadoACartorio, u"23-Remessa a Cartório"},
    {24, T::toRetornoRetiradoDeCartorio, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, T::toRetornoBaixaPorProtesto, u"25-Protestado e Baixado"},
    {26, T::toRetornoInstrucaoRejeitada, u"26-Instrução Rejeitada"},
    {27, T::toRetornoAlteracaoUsoCedente, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, T::toRetornoDebitoTarifas, u"28-Débito de Tarifas/Custas"},
    {30, T::toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Dados Rejeitada"},
    {36, T::toRetornoConfirmacaoEmailSMS, u"36-Confirmação de envio de e-mail/SMS"},
    {37, T::toRetornoEmailSMSRejeitado, u"37-Envio de e-mail/SMS rejeitado"},
    {43, T::toRetornoEstornoProtesto, u"43-Estorno de Protesto/Sustação"},
    {44, T::toRetornoEstornoBaixaLiquidacao, u"44-Estorno de Baixa/Liquidação"},
    {45, T::toRetornoRecebimentoInstrucaoAlterarDados, u"45-Alteração de Dados"},
    {51, T::toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA reconhecido pelo sacado"},
    {52, T::toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA não reconhecido pelo sacado"},
    {53, T::toRetornoTituloDDARecusadoCIP, u"53-Título DDA recusado pela CIP"},
};

constexpr Ocorrencia kOcorrencias400[] = {
    {1, T::toRetornoRegistroConfirmado, u"01-Entrada Confirmada"},
    {2, T::toRetornoBaixado, u"02-Baixa Confirmada"},
    {3, T::toRetornoAbatimentoConcedido, u"03-Abatimento Concedido"},
    {4, T::toRetornoAbatimentoCancelado, u"04-Abatimento Cancelado"},
    {5, T::toRetornoVencimentoAlterado, u"05-Vencimento Alterado"},
    {6, T::toRetornoAlteracaoUsoCedente, u"06-Uso da Empresa Alterado"},
    {7, T::toRetornoPrazoProtestoAlterado, u"07-Prazo de Protesto Alterado"},
    {8, T::toRetornoPrazoDevolucaoAlterado, u"08-Prazo de Devolução Alterado"},
    {9, T::toRetornoDadosAlterados, u"09-Alteração Confirmada"},
    {10, T::toRetornoAlteracaoReemissaoBloquetoConfirmada, u"10-Alteração com Reemissão de Bloqueto Confirmada"},
    {11, T::toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada, u"11-Alteração da Opção de Protesto para Devolução"},
    {12, T::toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada, u"12-Alteração da Opção de Devolução para Protesto"},
    {20, T::toRetornoTituloEmSer, u"20-Em Ser"},
    {21, T::toRetornoLiquidado, u"21-Liquidação"},
    {22, T::toRetornoLiquidadoEmCartorio, u"22-Liquidação em Cartório"},
    {23, T::toRetornoBaixadoPorDevolucao, u"23-Baixa por Devolução"},
    {24, T::toRetornoBaixadoFrancoPagamento, u"24-Baixa por Franco Pagamento"},
    {25, T::toRetornoBaixaPorProtesto, u"25-Baixa por Protesto"},
    {26, T::toRetornoEncaminhadoACartorio, u"26-Título Enviado para Cartório"},
    {27, T::toRetornoProtestoSustado, u"27-Sustação de Protesto"},
    {28, T::toRetornoEstornoProtesto, u"28-Estorno de Protesto"},
    {29, T::toRetornoProtestoOuSustacaoEstornado, u"29-Estorno de Sustação de Protesto"},
    {30, T::toRetornoRecebimentoInstrucaoAlterarDados, u"30-Alteração de Título"},
    {31, T::toRetornoTarifaDeManutencaoDeTitulosVencidos, u"31-Tarifa sobre Título Vencido"},
    {32, T::toRetornoOutrasTarifasAlteracao, u"32-Outras Tarifas de Alteração"},
    {33, T::toRetornoEstornoBaixaLiquidacao, u"33-Estorno de Baixa / Liquidação"},
    {34, T::toRetornoTransferenciaCarteiraEntrada, u"34-Transferência de Carteira/Entrada"},
    {35, T::toRetornoTransferenciaCarteiraBaixa, u"35-Transferência de Carteira/Baixa"},
    {99, T::toRetornoRegistroRecusado, u"99-Rejeição do Título"},
};

constexpr Texto kRejeicoes[] = {
    {1, u"01-Código do banco inválido"},
    {2, u"02-Código do registro inválido."},
    {3, u"03-Código do segmento inválido."},
    {4, u"04-Transferência de Carteira/Entrada."},
    {5, u"05-Código de movimento inválido."},
    {6, u"06-Tipo/número de inscrição do cedente inválido."},
    {7, u"07-Agência/Conta/DV inválido."},
    {8, u"08-Nosso número inválido."},
    {9, u"09-Nosso número duplicado."},
    {10, u"10-Carteira inválida."},
    {11, u"11-Forma de cadastramento do título inválido."},
    {12, u"12-Tipo de documento inválido."},
    {13, u"13-Identificação da emissão do bloqueto inválida."},
    {14, u"14-Identificação da distribuição do bloqueto inválida."},
    {15, u"15-Características da cobrança incompatíveis."},
    {16, u"16-Data de vencimento inválida."},
    {20, u"20-Valor do título inválido."},
    {21, u"21-Espécie do título inválida."},
    {23, u"23-Aceite inválido."},
    {24, u"24-Data da emissão inválida."},
    {26, u"26-Código de juros de mora inválido."},
    {27, u"27-Valor/Taxa de juros de mora inválido."},
    {28, u"28-Código do desconto inválido."},
    {29, u"29-Valor do desconto maior ou igual ao valor do título."},
    {30, u"30-Desconto a conceder não confere."},
    {32, u"32-Valor do IOF inválido."},
    {33, u"33-Valor do abatimento inválido."},
    {37, u"37-Código para protesto inválido."},
    {38, u"38-Prazo para protesto inválido."},
    {40, u"40-Título com ordem de protesto emitida."},
    {42, u"42-Código para baixa/devolução inválido."},
    {43, u"43-Prazo para baixa/devolução inválido."},
    {44, u"44-Código da moeda inválido."},
    {45, u"45-Nome do sacado não informado."},
    {46, u"46-Tipo/número de inscrição do sacado inválido."},
    {47, u"47-Endereço do sacado não informado."},
    {48, u"48-CEP inválido."},
    {49, u"49-CEP sem praça de cobrança (não localizado)."},
    {52, u"52-Unidade da federação inválida."},
    {53, u"53-Tipo/número de inscrição do sacador/avalista inválido."},
    {57, u"57-Código da multa inválido."},
    {58, u"58-Data da multa inválida."},
    {59, u"59-Valor/Percentual da multa inválido."},
    {60, u"60-Movimento para título não cadastrado. Erro genérico para as situações:\r\n“Cedente não cadastrado” ou\r\n“Agência Cedente não cadastrada ou desativada”."},
    {61, u"61-Agência cobradora inválida."},
    {62, u"62-Tipo de impressão inválido."},
    {63, u"63-Entrada para título já cadastrado."},
    {68, u"68-Movimentação inválida para o título."},
    {69, u"69-Alteração de dados inválida."},
    {70, u"70-Apelido do cliente não cadastrado."},
    {71, u"71-Erro na composição do arquivo."},
    {72, u"72-Lote de serviço inválido."},
    {73, u"73-Código do cedente inválido."},
    {74, u"74-Cedente não pertence a cobrança eletrônica/apelido não confere com cedente."},
    {75, u"75-Nome da empresa inválido."},
    {76, u"76-Nome do banco inválido."},
    {77, u"77-Código da remessa inválido"},
    {78, u"78-Data/Hora de geração do arquivo inválida."},
    {79, u"79-Número seqüencial do arquivo inválido."},
    {80, u"80-Número da versão do Layout do arquivo/lote inválido."},
    {81, u"81-Literal ‘REMESSA-TESTE’ válida somente para fase de testes."},
    {82, u"82-Literal ‘REMESSA-TESTE’ obrigatório para fase de testes."},
    {83, u"83-Tipo/número de inscrição da empresa inválido."},
    {84, u"84-Tipo de operação inválido."},
    {85, u"85-Tipo de serviço inválido."},
    {86, u"86-Forma de lançamento inválido."},
    {87, u"87-Número da remessa inválido."},
    {88, u"88-Número da remessa menor/igual que da remessa anterior."},
    {89, u"89-Lote de serviço divergente."},
    {90, u"90-Número seqüencial do registro inválido."},
    {91, u"91-Erro na seqüência de segmento do registro detalhe."},
    {92, u"92-Código de movimento divergente entre grupo de segmentos."},
    {93, u"93-Quantidade de registros no lote inválido."},
    {94, u"94-Quantidade de registros no lote divergente."},
    {95, u"95-Quantidade de lotes do arquivo inválido."},
    {96, u"96-Quantidade de lotes no arquivo divergente."},
    {97, u"97-Quantidade de registros no arquivo inválido."},
    {98, u"98-Quantidade de registros no arquivo divergente."},
};

constexpr Texto kCanais[] = {
    {2, u"02-Casas Lotéricas."},
    {3, u"03-Liquidação no próprio Banco."},
    {4, u"04-Compensação Eletrônica."},
    {5, u"05-Compensação Convencional."},
    {6, u"06-Outros Canais."},
    {7, u"07-Correspondente Não Bancário."},
    {8, u"08-Em Cartório."},
    {9, u"09-Comandada Banco."},
    {10, u"10-Comandada Cliente Arquivo."},
};

constexpr Texto kTarifas[] = {
    {1, u"01-Tarifa de Extrato de Posição"},
    {2, u"02-Tarifa de Manutenção de Título Vencido"},
    {3, u"03-Tarifa de Sustação"},
    {4, u"04-Tarifa de Protesto"},
    {5, u"05-Tarifa de Outras Instruções"},
    {6, u"06-Tarifa de Outras Ocorrências"},
    {7, u"07-Tarifa de Envio de Duplicata ao Sacado"},
    {8, u"08-Custas de Protesto"},
    {9, u"09-Custas de Sustação de Protesto"},
    {10, u"10-Custas de Cartório Distribuidor"},
    {11, u"11-Custas de Edital"},
};

constexpr Cnab::Code<int, T> kRemessa[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaAlterarControleParticipante},
    {8, T::toRemessaAlterarNumeroControle},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {11, T::toRemessaDispensarJuros},
    {12, T::toRemessaAlterarNomeEnderecoSacado},
    {31, T::toRemessaOutrasOcorrencias},
    {32, T::toRemessaCancelarDesconto},
};

std::span<const Ocorrencia> ocorrencias(TVIRuLayoutRemessa layout)
{
    if (layout == TVIRuLayoutRemessa::c240)
        return kOcorrencias240;
    return kOcorrencias400;
}

}  // namespace
}  // namespace bancocaixasicob

TVIRuTipoOcorrencia TVIRuCaixaEconomicaSICOB::CodOcorrenciaToTipo(int codigo)
{
    for (const bancocaixasicob::Ocorrencia& o : bancocaixasicob::ocorrencias(layout())) {
        if (o.codigo == codigo)
            return o.tipo;
    }
    return bancocaixasicob::T::toTipoOcorrenciaNenhum;
}

QString TVIRuCaixaEconomicaSICOB::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    for (const bancocaixasicob::Ocorrencia& o : bancocaixasicob::ocorrencias(layout())) {
        if (o.tipo == tipo)
            return ZeroFill(o.codigo, 2);
    }
    return {};
}

QString TVIRuCaixaEconomicaSICOB::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    const QString codigo = TipoOcorrenciaToCod(tipo);
    if (codigo.isEmpty())
        return {};
    const int n = codigo.toInt();
    for (const bancocaixasicob::Ocorrencia& o : bancocaixasicob::ocorrencias(layout())) {
        if (o.codigo == n)
            return QString::fromUtf16(o.descricao);
    }
    return {};
}

TVIRuTipoOcorrencia TVIRuCaixaEconomicaSICOB::CodOcorrenciaToTipoRemessa(int codigo)
{
    return Cnab::lookup(bancocaixasicob::kRemessa, codigo).value_or(bancocaixasicob::T::toRemessaRegistrar);
}

QString TVIRuCaixaEconomicaSICOB::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    switch (tipo) {
        case bancocaixasicob::T::toRetornoAlteracaoOutrosDadosRejeitada:
        case bancocaixasicob::T::toRetornoInstrucaoRejeitada:
        case bancocaixasicob::T::toRetornoRegistroConfirmado:
        case bancocaixasicob::T::toRetornoRegistroRecusado:
            return Cnab::lookup(bancocaixasicob::kRejeicoes, motivo).value_or(QString());
        case bancocaixasicob::T::toRetornoBaixado:
        case bancocaixasicob::T::toRetornoLiquidado:
        case bancocaixasicob::T::toRetornoLiquidadoAposBaixaOuNaoRegistro:
            return Cnab::lookup(bancocaixasicob::kCanais, motivo).value_or(QString());
        case bancocaixasicob::T::toRetornoDebitoTarifas:
            return Cnab::lookup(bancocaixasicob::kTarifas, motivo).value_or(QString());
        default:
            return {};
    }
}

// ---------------------------------------------------------------------------------------------
// Remittance commands

namespace bancocaixasicob {
namespace {

using Comando = Cnab::Code<T, const char*>;

constexpr Comando kComandos240[] = {
    {T::toRemessaBaixar, "02"},
    {T::toRemessaConcederAbatimento, "04"},
    {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaConcederDesconto, "07"},
    {T::toRemessaCancelarDesconto, "08"},
    {T::toRemessaAlterarVencimento, "06"},
    {T::toRemessaProtestar, "09"},
    {T::toRemessaCancelarInstrucaoProtesto, "10"},
    {T::toRemessaDispensarJuros, "31"},
};

constexpr Comando kComandos400[] = {
    {T::toRemessaBaixar, "02"},
    {T::toRemessaConcederAbatimento, "04"},
    {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaCancelarDesconto, "32"},
    {T::toRemessaAlterarVencimento, "06"},
    {T::toRemessaProtestar, "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "10"},
    {T::toRemessaCancelarInstrucaoProtesto, "10"},
    {T::toRemessaDispensarJuros, "11"},
    {T::toRemessaAlterarNomeEnderecoSacado, "12"},
    {T::toRemessaAlterarNumeroControle, "08"},
    {T::toRemessaOutrasOcorrencias, "31"},
    {T::toRemessaAlterarControleParticipante, "07"},
};

}  // namespace
}  // namespace bancocaixasicob

QString TVIRuCaixaEconomicaSICOB::TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo)
{
    const auto codigo = layout() == TVIRuLayoutRemessa::c240 ? Cnab::lookup(bancocaixasicob::kComandos240, tipo)
                                                             : Cnab::lookup(bancocaixasicob::kComandos400, tipo);
    return codigo.value_or(QStringLiteral("01"));
}

// ---------------------------------------------------------------------------------------------
// CNAB 240 remittance: one batch; a title is always segments P, Q and R, so the sequence of its
// records and the trailer's counts follow from positions in the list.

namespace bancocaixasicob {
namespace {

using Cnab::Field;
using Cnab::FieldSink;
using Cnab::Pic;

const QString kFimDeLinha = QStringLiteral("\r\n");

QString inscricao(TVIRuPessoa p)
{
    switch (p) {
    case TVIRuPessoa::pFisica: return QStringLiteral("1");
    case TVIRuPessoa::pJuridica: return QStringLiteral("2");
    case TVIRuPessoa::pOutras: return QStringLiteral("9");
    case TVIRuPessoa::pNenhum: break;
    }
    return {};
}

// A value that must keep all its digits in a numeric field.
QString numerico(const QString& valor, int tamanho, const QString& nome)
{
    const QString digitos = SomenteNumeros(valor);
    if (digitos.size() > tamanho)
        throw EVIRuBoleto(QStringLiteral("%1 deve ter até %2 %3 para a Caixa SICOB: %4")
                              .arg(nome)
                              .arg(tamanho)
                              .arg(tamanho == 1 ? QStringLiteral("dígito") : QStringLiteral("dígitos"))
                              .arg(valor));
    return digitos;
}

struct Arquivo240Ctx {
    const TVIRuCedente* cedente;
    QString ag4, codigo11, agencia, agenciaDigito, code8, d1, d2, d3;
    int numeroRemessa;
    bool homologacao;
    QDateTime agora;
};
using A2 = Arquivo240Ctx;

void tipoInscricao(const A2& c, FieldSink& s)
{
    s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pFisica ? u"1" : u"2");
}
void cnpj(const A2& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }
void nome(const A2& c, FieldSink& s) { s.text(c.cedente->Nome); }

constexpr Field<A2> kHeaderArquivo240[] = {
    Cnab::lit<A2>(1, 8, "10400000"),
    Cnab::blanks<A2>(9, 9),
    {18, 1, Pic::A, tipoInscricao},
    {19, 14, Pic::N, cnpj},
    {33, 4, Pic::N, [](const A2& c, FieldSink& s) { s.text(c.ag4); }},
    {37, 11, Pic::F, [](const A2& c, FieldSink& s) { s.text(c.cedente->CodigoCedente.trimmed()); }},
    {48, 1, Pic::N, [](const A2& c, FieldSink& s) { s.text(c.d1); }},
    Cnab::blanks<A2>(49, 4),
    {53, 5, Pic::N, [](const A2& c, FieldSink& s) { s.text(c.agencia); }},
    {58, 1, Pic::N, [](const A2& c, FieldSink& s) { s.text(c.agenciaDigito); }},
    {59, 12, Pic::N, [](const A2& c, FieldSink& s) { s.text(c.code8); }},
    {71, 1, Pic::N, [](const A2& c, FieldSink& s) { s.text(c.d2); }},
    {72, 1, Pic::A, [](const A2& c, FieldSink& s) { s.text(c.d3); }},
    {73, 30, Pic::A, nome},
    Cnab::lit<A2>(103, 40, "CAIXA ECONOMICA FEDERAL"),
    Cnab::lit<A2>(143, 1, "1"),
    {144, 8, Pic::A, [](const A2& c, FieldSink& s) { s.date(c.agora.date()); }},
    {152, 6, Pic::A, [](const A2& c, FieldSink& s) { s.text(c.agora.time().toString(QStringLiteral("hhmmss"))); }},
    {158, 6, Pic::N, [](const A2& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::lit<A2>(164, 8, "03000000"),
    Cnab::blanks<A2>(172, 20),
    {192, 20, Pic::A, [](const A2& c, FieldSink& s) { s.text(c.homologacao ? u"REMESSA-TESTE" : u"REMESSA-PRODUCAO"); }},
    Cnab::blanks<A2>(212, 29),
};

constexpr Field<A2> kHeaderLote240[] = {
    Cnab::lit<A2>(1, 16, "10400011R0100020"),
    Cnab::blanks<A2>(17, 1),
    {18, 1, Pic::A, tipoInscricao},
    {19, 15, Pic::N, cnpj},
    {34, 4, Pic::N, [](const A2& c, FieldSink& s) { s.text(c.ag4); }},
    {38, 11, Pic::F, [](const A2& c, FieldSink& s) { s.text(c.cedente->CodigoCedente.trimmed()); }},
    {49, 1, Pic::N, [](const A2& c, FieldSink& s) { s.text(c.d1); }},
    Cnab::blanks<A2>(50, 4),
    {54, 5, Pic::N, [](const A2& c, FieldSink& s) { s.text(c.agencia); }},
    {59, 1, Pic::N, [](const A2& c, FieldSink& s) { s.text(c.agenciaDigito); }},
    {60, 12, Pic::N, [](const A2& c, FieldSink& s) { s.text(c.code8); }},
    {72, 1, Pic::A, [](const A2& c, FieldSink& s) { s.text(c.d2); }},
    {73, 1, Pic::A, [](const A2& c, FieldSink& s) { s.text(c.d3); }},
    {74, 30, Pic::A, nome},
    Cnab::blanks<A2>(104, 80),
    {184, 8, Pic::N, [](const A2& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {192, 8, Pic::A, [](const A2& c, FieldSink& s) { s.date(c.agora.date()); }},
    Cnab::lit<A2>(200, 8, "00000000"),
    Cnab::blanks<A2>(208, 33),
};

struct Segmento240Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString agencia, agenciaDigito, code8, d2, d4, nnd, movimento;
    int registro = 0;
};
using S2 = Segmento240Ctx;

template <char Letra>
constexpr std::array<Field<S2>, 5> inicioSegmento()
{
    constexpr const char* kLetras[] = {"P", "Q", "R"};
    constexpr int i = Letra == 'P' ? 0 : Letra == 'Q' ? 1 : 2;
    return {{
        Cnab::lit<S2>(1, 8, "10400013"),
        {9, 5, Pic::N, [](const S2& c, FieldSink& s) { s.number(c.registro); }},
        Cnab::lit<S2>(14, 1, kLetras[i]),
        Cnab::blanks<S2>(15, 1),
        {16, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.movimento); }},
    }};
}
constexpr auto kInicioP = inicioSegmento<'P'>();
constexpr auto kInicioQ = inicioSegmento<'Q'>();
constexpr auto kInicioR = inicioSegmento<'R'>();

QString especie240(const QString& especie)
{
    static constexpr Cnab::Code<const char*, const char*> kEspecies[] = {
        {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"},  {"DSI", "05"}, {"DR", "06"},
        {"LC", "07"},  {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"},
        {"NPR", "13"}, {"TM", "14"},  {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"},
        {"ND", "19"},  {"AP", "20"},  {"ME", "21"},  {"PC", "22"},
    };
    for (const auto& e : kEspecies) {
        if (especie == QLatin1String(e.key))
            return QLatin1String(e.value);
    }
    return QStringLiteral("99");
}

QString emissao(TVIRuResponEmissao r)
{
    switch (r) {
    case TVIRuResponEmissao::tbCliEmite: return QStringLiteral("22");
    case TVIRuResponEmissao::tbBancoEmite: return QStringLiteral("11");
    case TVIRuResponEmissao::tbBancoReemite: return QStringLiteral("41");
    case TVIRuResponEmissao::tbBancoNaoReemite: return QStringLiteral("52");
    case TVIRuResponEmissao::tbBancoPreEmite: return QStringLiteral("11");   // the bank prints it as well
    }
    return QStringLiteral("22");
}

bool comJuros(const TVIRuTitulo& t) { return t.ValorMoraJuros > Currency(); }
bool comDesconto(const TVIRuTitulo& t) { return t.ValorDesconto > Currency(); }
bool comMulta(const TVIRuTitulo& t) { return t.PercentualMulta > Currency(); }
bool comProtesto(const TVIRuTitulo& t) { return t.DataProtesto().isValid() && t.DataProtesto() > t.Vencimento(); }
bool comBaixa(const TVIRuTitulo& t) { return t.DataBaixa.isValid() && t.DataBaixa > t.Vencimento(); }
QDate diaSeguinte(const TVIRuTitulo& t, const QDate& data) { return data.isValid() ? data : t.Vencimento().addDays(1); }

constexpr Field<S2> kSegmentoP[] = {
    {18, 5, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.agencia); }},
    {23, 1, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.agenciaDigito); }},
    {24, 12, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.code8); }},
    {36, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.d2); }},
    {37, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.d4); }},
    Cnab::blanks<S2>(38, 9),
    {47, 11, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.nnd); }},
    Cnab::lit<S2>(58, 3, "112"),
    {61, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(emissao(c.cedente->ResponEmissao)); }},
    {63, 11, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    Cnab::blanks<S2>(74, 4),
    {78, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {86, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<S2>(101, 6, "000000"),
    {107, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(especie240(c.titulo->EspecieDoc)); }},
    {109, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N"); }},
    {110, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {118, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(comJuros(*c.titulo) ? u"1" : u"0"); }},
    {119, 8, Pic::A, [](const S2& c, FieldSink& s) {
         s.date(comJuros(*c.titulo) ? diaSeguinte(*c.titulo, c.titulo->DataMoraJuros) : QDate());
     }},
    {127, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {142, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(comDesconto(*c.titulo) ? u"1" : u"0"); }},
    {143, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(comDesconto(*c.titulo) ? c.titulo->DataDesconto : QDate()); }},
    {151, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {166, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {181, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {196, 25, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.text(t.SeuNumero.trimmed().isEmpty() ? t.NumeroDocumento : t.SeuNumero);
     }},
    {221, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(comProtesto(*c.titulo) ? u"1" : u"3"); }},
    {222, 2, Pic::N, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.number(comProtesto(t) ? t.Vencimento().daysTo(t.DataProtesto()) : 0);
     }},
    {224, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(comBaixa(*c.titulo) ? u"1" : u"2"); }},
    {225, 3, Pic::N, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.number(comBaixa(t) ? t.Vencimento().daysTo(t.DataBaixa) : 0);
     }},
    Cnab::lit<S2>(228, 2, "09"),
    Cnab::blanks<S2>(230, 11),
};

constexpr Field<S2> kSegmentoQ[] = {
    {18, 1, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuPessoa p = c.titulo->Sacado.Pessoa;
         s.text(p == TVIRuPessoa::pNenhum ? QStringLiteral("0") : inscricao(p));
     }},
    {19, 15, Pic::N, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {34, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {74, 40, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(p.Logradouro + QLatin1Char(' ') + p.Numero + QLatin1Char(' ') + p.Complemento);
     }},
    {114, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {129, 8, Pic::N, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {137, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {152, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {154, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(inscricao(c.titulo->Sacado.SacadoAvalista.Pessoa)); }},
    {155, 15, Pic::N, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CNPJCPF); }},
    {170, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }},
    Cnab::blanks<S2>(210, 31),
};

constexpr Field<S2> kSegmentoR[] = {
    Cnab::blanks<S2>(18, 48),
    {66, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(comMulta(*c.titulo) ? u"2" : u"0"); }},
    {67, 8, Pic::A, [](const S2& c, FieldSink& s) {
         s.date(comMulta(*c.titulo) ? diaSeguinte(*c.titulo, c.titulo->DataMulta) : QDate());
     }},
    {75, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->PercentualMulta); }},
    Cnab::blanks<S2>(90, 151),
};

struct Trailer240Ctx {
    int itens;   // remittance items: the header pair and one per title
};
using T2 = Trailer240Ctx;

constexpr Field<T2> kTrailerLote240[] = {
    Cnab::lit<T2>(1, 8, "10400015"),
    Cnab::blanks<T2>(9, 9),
    {18, 6, Pic::N, [](const T2& c, FieldSink& s) { s.number(c.itens * 3 - 1); }},
    Cnab::lit<T2>(24, 23, "00000000000000000000000"),
    Cnab::blanks<T2>(47, 23),
    Cnab::lit<T2>(70, 23, "00000000000000000000000"),
    Cnab::blanks<T2>(93, 148),
};

constexpr Field<T2> kTrailerArquivo240[] = {
    Cnab::lit<T2>(1, 8, "10499999"),
    Cnab::blanks<T2>(9, 9),
    Cnab::lit<T2>(18, 6, "000001"),
    {24, 6, Pic::N, [](const T2& c, FieldSink& s) { s.number(c.itens * 3 + 1); }},
    Cnab::blanks<T2>(30, 211),
};

}  // namespace
}  // namespace bancocaixasicob

QString TVIRuCaixaEconomicaSICOB::GerarRegistroHeader240(int numeroRemessa)
{
    const TVIRuCedente& c = cedente();
    bancocaixasicob::A2 ctx{&c};
    ctx.ag4 = agencia4();
    codigoCedente11();
    ctx.agencia = bancocaixasicob::numerico(c.Agencia(), 5, QStringLiteral("Agência"));
    ctx.agenciaDigito = bancocaixasicob::numerico(c.AgenciaDigito, 1, QStringLiteral("Dígito da agência"));
    ctx.code8 = UltimosCaracteres(c.CodigoCedente.trimmed(), 8);
    ctx.d1 = CalcularDVCedente(true);
    ctx.d2 = CalcularDVCedente(false);
    ctx.d3 = CalcularDVAgenciaConta(true);
    ctx.numeroRemessa = numeroRemessa;
    ctx.homologacao = boleto().Homologacao;
    ctx.agora = QDateTime::currentDateTime();
    return Cnab::fillLayers(ctx, 240, bancocaixasicob::kHeaderArquivo240) + bancocaixasicob::kFimDeLinha
        + Cnab::fillLayers(ctx, 240, bancocaixasicob::kHeaderLote240);
}

QString TVIRuCaixaEconomicaSICOB::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const auto& lista = boleto().ListadeBoletos();
    const auto pos = std::find_if(lista.begin(), lista.end(), [&](const auto& t) { return t.get() == &titulo; });
    if (pos == lista.end())
        throw EVIRuBoleto(QStringLiteral("Título fora da lista de boletos não pode ser gravado na remessa"));
    bancocaixasicob::S2 ctx{&titulo, &c};
    codigoCedente11();
    ctx.agencia = bancocaixasicob::numerico(c.Agencia(), 5, QStringLiteral("Agência"));
    ctx.agenciaDigito = bancocaixasicob::numerico(c.AgenciaDigito, 1, QStringLiteral("Dígito da agência"));
    ctx.code8 = UltimosCaracteres(c.CodigoCedente.trimmed(), 8);
    ctx.d2 = CalcularDVCedente(false);
    ctx.d4 = CalcularDVAgenciaConta(false);
    // The electronic number of convênio 870 has sixteen characters with its digit: cut to the
    // field's eleven it would name another title.
    ctx.nnd = MontarNossoNumeroComCarteira(titulo) + CalcularDigitoVerificador(titulo);
    if (ctx.nnd.size() > 11)
        throw EVIRuBoleto(QStringLiteral("Nosso número %1 não cabe nas 11 posições da remessa CNAB 240 da Caixa SICOB")
                              .arg(ctx.nnd));
    ctx.movimento = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    const int i = int(pos - lista.begin());
    QStringList segmentos;
    auto segmento = [&](const auto& inicio, const auto& tabela) {
        ctx.registro = 3 * i + int(segmentos.size()) + 1;
        segmentos.append(Cnab::fillLayers(ctx, 240, inicio, tabela));
    };
    segmento(bancocaixasicob::kInicioP, bancocaixasicob::kSegmentoP);
    segmento(bancocaixasicob::kInicioQ, bancocaixasicob::kSegmentoQ);
    segmento(bancocaixasicob::kInicioR, bancocaixasicob::kSegmentoR);
    return segmentos.join(bancocaixasicob::kFimDeLinha);
}

QString TVIRuCaixaEconomicaSICOB::GerarRegistroTrailler240(const QStringList& remessa)
{
    const bancocaixasicob::T2 ctx{int(remessa.size())};
    return Cnab::fillLayers(ctx, 240, bancocaixasicob::kTrailerLote240) + bancocaixasicob::kFimDeLinha
        + Cnab::fillLayers(ctx, 240, bancocaixasicob::kTrailerArquivo240);
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 remittance

namespace bancocaixasicob {
namespace {

struct Header400Ctx {
    const TVIRuCedente* cedente;
    QString codigoCedente;
    int numeroRemessa;
    QDate hoje;
};
using H4 = Header400Ctx;

constexpr Field<H4> kHeader400[] = {
    Cnab::lit<H4>(1, 26, "01REMESSA01COBRANCA"),
    {27, 16, Pic::N, [](const H4& c, FieldSink& s) { s.digits(c.codigoCedente); }},
    Cnab::blanks<H4>(43, 4),
    {47, 30, Pic::A, [](const H4& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<H4>(77, 18, "104C ECON FEDERAL"),
    {95, 6, Pic::A, [](const H4& c, FieldSink& s) { s.date(c.hoje); }},
    Cnab::blanks<H4>(101, 289),
    {390, 5, Pic::N, [](const H4& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::lit<H4>(395, 6, "000001"),
};

struct Detalhe400Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString tipoRegistro, codigoCedente, nossoNumero, digito, mensagem, movimento, instrucao1;
    int carteira = 0;
    int sequencia = 0;
};
using D4 = Detalhe400Ctx;

QString especie400(const QString& especie)
{
    static constexpr Cnab::Code<const char*, const char*> kEspecies[] = {
        {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"LC", "08"}, {"DS", "12"}, {"ND", "13"},
    };
    for (const auto& e : kEspecies) {
        if (especie == QLatin1String(e.key))
            return QLatin1String(e.value);
    }
    return QStringLiteral("00");
}

constexpr Field<D4> kDetalhe400[] = {
    {1, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.tipoRegistro); }},
    {2, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pFisica ? u"01" : u"02"); }},
    {4, 14, Pic::N, [](const D4& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    {18, 16, Pic::N, [](const D4& c, FieldSink& s) { s.digits(c.codigoCedente); }},
    Cnab::blanks<D4>(34, 2),
    Cnab::lit<D4>(36, 2, "00"),
    {38, 25, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {63, 10, Pic::B, [](const D4& c, FieldSink& s) { s.text(c.nossoNumero); }},
    {73, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.digito); }},
    Cnab::blanks<D4>(74, 3),
    {77, 30, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.mensagem); }},
    {107, 2, Pic::N, [](const D4& c, FieldSink& s) { s.number(c.carteira); }},
    {109, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.movimento); }},
    {111, 10, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {121, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<D4>(140, 8, "10400000"),
    {148, 2, Pic::N, [](const D4& c, FieldSink& s) { s.text(especie400(c.titulo->EspecieDoc)); }},
    {150, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N"); }},
    {151, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 2, Pic::N, [](const D4& c, FieldSink& s) { s.text(c.instrucao1); }},
    {159, 2, Pic::N, [](const D4& c, FieldSink& s) { s.text(c.titulo->Instrucao2); }},
    {161, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::A, [](const D4& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         if (!comDesconto(t))
             s.zeros();
         else if (t.DataDesconto > QDate(2000, 1, 1))
             s.date(t.DataDesconto);
         else
             s.text(u"777777");
     }},
    {180, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {193, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {206, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Pessoa == TVIRuPessoa::pFisica ? u"01" : u"02"); }},
    {221, 14, Pic::N, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {235, 40, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {275, 40, Pic::A, [](const D4& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(p.Logradouro.trimmed() + QStringLiteral(", ") + p.Numero.trimmed() + QLatin1Char(' ') + p.Complemento.trimmed());
     }},
    {315, 12, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {327, 8, Pic::B, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {335, 15, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade.trimmed()); }},
    {350, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {352, 6, Pic::A, [](const D4& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.date(comJuros(t) ? t.DataMoraJuros : QDate());
     }},
    {358, 10, Pic::N, [](const D4& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.cents(t.ValorDocumento() * t.PercentualMulta / 100);
     }},
    {368, 22, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    Cnab::lit<D4>(390, 2, "00"),
    {392, 2, Pic::N, [](const D4& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.number(comProtesto(t) ? t.Vencimento().daysTo(t.DataProtesto()) : 0);
     }},
    Cnab::lit<D4>(394, 1, "1"),
    {395, 6, Pic::N, [](const D4& c, FieldSink& s) { s.number(c.sequencia); }},
};

}  // namespace
}  // namespace bancocaixasicob

void TVIRuCaixaEconomicaSICOB::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa)
{
    const auto& lista = boleto().ListadeBoletos();
    if (lista.empty())
        throw EVIRuBoleto(QStringLiteral("Nenhum título na lista para gerar a remessa"));
    const bancocaixasicob::H4 ctx{&cedente(), MontarCampoCodigoCedente(*lista.front()), numeroRemessa,
                                  QDate::currentDate()};
    QString linha = Cnab::fillLayers(ctx, 400, bancocaixasicob::kHeader400);
    UpperAscii(linha);
    remessa.append(linha);
}

void TVIRuCaixaEconomicaSICOB::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    const TVIRuCedente& c = cedente();
    bancocaixasicob::D4 ctx{&titulo, &c};
    ctx.tipoRegistro = c.Convenio.trimmed().size() > 6 ? QStringLiteral("7") : QStringLiteral("1");
    ctx.codigoCedente = MontarCampoCodigoCedente(titulo);
    ctx.carteira = CarteiraToCodigo(titulo.Carteira());
    if (ctx.carteira == 11 || (ctx.carteira == 12 && c.ResponEmissao != TVIRuResponEmissao::tbCliEmite)) {
        ctx.nossoNumero = QStringLiteral("0000000000");
        ctx.digito = QStringLiteral(" ");
    } else {
        ctx.nossoNumero = MontarNossoNumeroComCarteira(titulo);
        if (ctx.nossoNumero.size() > 10)
            throw EVIRuBoleto(QStringLiteral("Nosso número %1 não cabe nas 10 posições da remessa CNAB 400 da Caixa SICOB")
                                  .arg(ctx.nossoNumero.trimmed()));
        ctx.digito = CalcularDigitoVerificador(titulo);
    }
    ctx.mensagem = titulo.Mensagem.value(0);
    ctx.movimento = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    ctx.instrucao1 = bancocaixasicob::comProtesto(titulo) ? titulo.Instrucao1 : QStringLiteral("07");
    ctx.sequencia = int(remessa.size()) + 1;
    // The record is built whole before it reaches the file or the title.
    QString linha = Cnab::fillLayers(ctx, 400, bancocaixasicob::kDetalhe400);
    UpperAscii(linha);
    titulo.Instrucao1 = ctx.instrucao1;
    remessa.append(linha);
}

QStringList TVIRuCaixaEconomicaSICOB::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header de arquivo 240", 240, bancocaixasicob::kHeaderArquivo240);
    p += Cnab::layoutProblems("header de lote 240", 240, bancocaixasicob::kHeaderLote240);
    p += Cnab::layoutProblems("segmento P", 240, bancocaixasicob::kInicioP, bancocaixasicob::kSegmentoP);
    p += Cnab::layoutProblems("segmento Q", 240, bancocaixasicob::kInicioQ, bancocaixasicob::kSegmentoQ);
    p += Cnab::layoutProblems("segmento R", 240, bancocaixasicob::kInicioR, bancocaixasicob::kSegmentoR);
    p += Cnab::layoutProblems("trailer de lote 240", 240, bancocaixasicob::kTrailerLote240);
    p += Cnab::layoutProblems("trailer de arquivo 240", 240, bancocaixasicob::kTrailerArquivo240);
    p += Cnab::layoutProblems("header 400", 400, bancocaixasicob::kHeader400);
    p += Cnab::layoutProblems("detalhe 400", 400, bancocaixasicob::kDetalhe400);
    return p;
}

// ---------------------------------------------------------------------------------------------
// CNAB 240 return

void TVIRuCaixaEconomicaSICOB::LerCabecalhoRetorno240(const Cnab::LineReader& header)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    conferirBancoRetorno(header.numberOr(1, 3, -1));
    if (header.at(143) != QLatin1Char('2'))
        throw EVIRuBoleto(b.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + fpNome);
    header.requireLength(240);
    const Cnab::LineReader lote(fpLoteRetorno240, 2);
    lote.requireLength(240);
    const QString agencia = header.trimmed(53, 5);
    const QString conta = header.trimmed(63, 8);
    const QString contaDigito = header.text(72, 1);
    const QString nome = header.trimmed(73, 30);
    const QDate dataArquivo = header.date(144, 8);
    const int numeroArquivo = int(header.number(158, 6));
    const QDate dataCredito = lote.date(200, 8);
    const TVIRuPessoa pessoa = lote.at(18) == QLatin1Char('1') ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica;
    const QString cnpjcpf = pessoa == TVIRuPessoa::pJuridica ? UltimosCaracteres(lote.trimmed(19, 15), 14)
                                                             : UltimosCaracteres(lote.trimmed(23, 11), 11);
    ValidarDadosRetorno(agencia, conta, cnpjcpf, false);
    c.setTipoInscricao(pessoa);   // after the check: a refused file changes nothing
    b.DataArquivo = dataArquivo;
    b.NumeroArquivo = numeroArquivo;
    if (dataCredito.isValid())
        b.DataCreditoLanc = dataCredito;
    if (!b.LeCedenteRetorno)
        return;
    c.Nome = nome;
    try {
        c.setCNPJCPF(cnpjcpf);
    } catch (const EVIRuBoleto&) {
        // a number the beneficiary refuses keeps the previous one
    }
    c.setAgencia(agencia);
    c.AgenciaDigito = QStringLiteral("0");
    c.setConta(conta);
    c.ContaDigito = contaDigito;
}

void TVIRuCaixaEconomicaSICOB::LerSegmentoTRetorno240(const Cnab::LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.text(59, 11);
    t.NumeroDocumento = l.text(106, 25);
    l.number(47, 10);   // a number with letters is refused, not read as another
    t.setNossoNumero(l.text(47, 10));
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.number(16, 2)));
    if (const int motivo = int(l.number(214, 2)); motivo != 0) {
        t.MotivoRejeicaoComando.append(l.text(214, 2));
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo));
    }
    t.setVencimento(l.date(74, 8));
    t.setValorDocumento(l.amount(82, 15));
    t.ValorDespesaCobranca = l.amount(199, 15);
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 return

void TVIRuCaixaEconomicaSICOB::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const Cnab::LineReader header(retorno.value(0), 1);
    conferirBancoRetorno(header.numberOr(77, 3, -1));
    header.requireLength(400);
    const QString nome = header.trimmed(47, 30);
    const QString agencia = header.trimmed(27, 4);
    const QString agenciaDigito = header.text(31, 1);
    const QString conta = header.trimmed(32, 8);
    const QString contaDigito = header.text(40, 1);
    const QString codigo = header.text(150, 7);
    const int numeroArquivo = int(header.number(101, 7));
    const QDate dataArquivo = header.date(95, 6);
    ValidarDadosRetorno(agencia, conta, {}, false);
    b.NumeroArquivo = numeroArquivo;
    b.DataArquivo = dataArquivo;
    // The file names the beneficiary only when the user asked for it to be read.
    if (!b.LeCedenteRetorno)
        return;
    c.Nome = nome;
    c.setAgencia(agencia);
    c.AgenciaDigito = agenciaDigito;
    c.setConta(conta);
    c.ContaDigito = contaDigito;
    c.CodigoCedente = codigo;
}

bool TVIRuCaixaEconomicaSICOB::AbreTituloRetorno400(const Cnab::LineReader& linha)
{
    return linha.at(1) == QLatin1Char('1') || linha.at(1) == QLatin1Char('7');
}

void TVIRuCaixaEconomicaSICOB::LerDetalheRetorno400(const Cnab::LineReader& l, TVIRuTitulo& t)
{
    t.setCarteira(l.text(107, 2));
    t.SeuNumero = l.text(39, 24);   // position 63 opens the nosso número
    t.NumeroDocumento = l.text(117, 10);
    const int codigo = int(l.number(109, 2));
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigo);
    if (codigo >= 2 && codigo <= 10) {
        t.MotivoRejeicaoComando.append(l.text(87, 2));
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, int(l.number(87, 2))));
    }
    t.DataOcorrencia = l.date(111, 6);
    t.setVencimento(l.date(147, 6));
    t.setValorDocumento(l.amount(153, 13));
    t.ValorIOF = l.amount(215, 13);
    t.ValorAbatimento = l.amount(228, 13);
    t.ValorDesconto = l.amount(241, 13);
    t.ValorRecebido = l.amount(254, 13);
    t.ValorMoraJuros = l.amount(267, 13);
    t.ValorOutrosCreditos = l.amount(280, 13);
    // Eleven positions: leading zeros are not digits of the number, so a full field still fits.
    t.setNossoNumero(QString::number(l.number(63, 11)));
    t.ValorDespesaCobranca = l.amount(182, 7);
    t.ValorOutrasDespesas = l.amount(189, 13);
    if (l.number(176, 6) != 0)
        t.DataCredito = l.date(294, 6);
}

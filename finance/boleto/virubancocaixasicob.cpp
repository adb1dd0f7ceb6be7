#include "finance/boleto/virubancocaixasicob.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virucalcdigito.h"
#include "finance/boleto/virutitulo.h"

#include <span>

using namespace BoletoTexto;

namespace {

// Weights 2 to 9 from the right; 11 minus the remainder, 0 or 1 giving 0.
QString digitoPesos2a9(const QString& digitos)
{
    const int resto = CalcDigito::SomaModulo11(digitos, 2, 9);
    return QString::number(resto < 2 ? 0 : 11 - resto);
}

}  // namespace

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
    return digitoPesos2a9(SomenteNumeros(documento));
}

QString TVIRuCaixaEconomicaSICOB::CalcularDVAgenciaConta(bool contaCurta)
{
    const TVIRuCedente& c = cedente();
    return digitoPesos2a9(SomenteNumeros(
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

// A code or agency that would not fit, or a number short of digits, is refused: cut or
// blank-filled, the barcode would pay another beneficiary or not scan at all.
QString TVIRuCaixaEconomicaSICOB::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const QString codigo = c.CodigoCedente.trimmed();
    const QString agencia = SomenteNumeros(c.Agencia());
    if (codigo.size() > 11 || !SoDigitos(codigo))
        throw EVIRuBoleto(QStringLiteral("Código do beneficiário deve ter até 11 dígitos para a Caixa SICOB: %1")
                              .arg(codigo));
    if (agencia.size() > 4 && agencia.left(agencia.size() - 4).toInt() != 0)
        throw EVIRuBoleto(QStringLiteral("Agência deve ter até 4 dígitos para a Caixa SICOB: %1").arg(c.Agencia()));
    const QString n = MontarNossoNumeroComCarteira(titulo);
    if (!SoDigitos(n))
        throw EVIRuBoleto(QStringLiteral("Nosso número incompleto para a Caixa SICOB: %1").arg(n.trimmed()));
    const QString k = codigo.rightJustified(11, QLatin1Char('0'));
    const QString a = agencia.right(4).rightJustified(4, QLatin1Char('0'));
    if (n.size() <= 11)
        return n + a + k;
    return k.right(5) + a + QStringLiteral("87") + n.right(14);
}

// ---------------------------------------------------------------------------------------------
// Code tables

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

TVIRuTipoOcorrencia TVIRuCaixaEconomicaSICOB::CodOcorrenciaToTipo(int codigo)
{
    for (const Ocorrencia& o : ocorrencias(layout())) {
        if (o.codigo == codigo)
            return o.tipo;
    }
    return T::toTipoOcorrenciaNenhum;
}

QString TVIRuCaixaEconomicaSICOB::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    for (const Ocorrencia& o : ocorrencias(layout())) {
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
    for (const Ocorrencia& o : ocorrencias(layout())) {
        if (o.codigo == n)
            return QString::fromUtf16(o.descricao);
    }
    return {};
}

TVIRuTipoOcorrencia TVIRuCaixaEconomicaSICOB::CodOcorrenciaToTipoRemessa(int codigo)
{
    return Cnab::lookup(kRemessa, codigo).value_or(T::toRemessaRegistrar);
}

QString TVIRuCaixaEconomicaSICOB::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    switch (tipo) {
    case T::toRetornoAlteracaoOutrosDadosRejeitada:
    case T::toRetornoInstrucaoRejeitada:
    case T::toRetornoRegistroConfirmado:
    case T::toRetornoRegistroRecusado:
        return Cnab::lookup(kRejeicoes, motivo).value_or(QString());
    case T::toRetornoBaixado:
    case T::toRetornoLiquidado:
    case T::toRetornoLiquidadoAposBaixaOuNaoRegistro:
        return Cnab::lookup(kCanais, motivo).value_or(QString());
    case T::toRetornoDebitoTarifas:
        return Cnab::lookup(kTarifas, motivo).value_or(QString());
    default:
        return {};
    }
}

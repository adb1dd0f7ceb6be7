// Bradesco's motive texts of the return files, one table per occurrence group (CNAB 240 and 400
// alike). The texts are the bank's, kept exactly, also where they do not begin with their code.
#include "finance/boleto/virubancobradesco.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/codetable.h"

#include <QByteArray>

#include <algorithm>
#include <span>

using T = TVIRuTipoOcorrencia;

namespace {

using Motivo = Cnab::Code<const char*, const char16_t*>;

constexpr Motivo kAbatimentoCancelado[] = {
    {"P8", u"P8-Alteração não Permitida - QR CODE Pago ou Cancelado"},
};

constexpr Motivo kAlteracaoOutrosDadosRejeitada[] = {
    {"01", u"01-Código do Banco inválido"},
    {"04", u"04-Código de ocorrência não permitido para a carteira"},
    {"05", u"05-Código da ocorrência não numérico"},
    {"08", u"08-Nosso número inválido"},
    {"15", u"15-Característica da cobrança incompatível"},
    {"16", u"16-Data de vencimento inválido"},
    {"17", u"17-Data de vencimento anterior a data de emissão"},
    {"18", u"18-Vencimento fora do prazo de operação"},
    {"24", u"24-Data de emissão Inválida"},
    {"26", u"26-Código de juros de mora inválido"},
    {"27", u"27-Valor/taxa de juros de mora inválido"},
    {"28", u"28-Código de desconto inválido"},
    {"29", u"29-Valor do desconto maior/igual ao valor do Título"},
    {"30", u"30-Desconto a conceder não confere"},
    {"31", u"31-Concessão de desconto já existente ( Desconto anterior )"},
    {"32", u"32-Valor do IOF inválido"},
    {"33", u"33-Valor do abatimento inválido"},
    {"34", u"34-Valor do abatimento maior/igual ao valor do Título"},
    {"38", u"38-Prazo para protesto inválido"},
    {"39", u"39-Pedido de protesto não permitido para o Título"},
    {"40", u"40-Título com ordem de protesto emitido"},
    {"42", u"42-Código para baixa/devolução inválido"},
    {"46", u"46-Tipo/número de inscrição do pagador inválidos"},
    {"48", u"48-Cep Inválido"},
    {"53", u"53-Tipo/Número de inscrição do beneficiário final inválidos"},
    {"54", u"54-Beneficiário Final não informado"},
    {"57", u"57-Código da multa inválido"},
    {"58", u"58-Data da multa inválida"},
    {"60", u"60-Movimento para Título não cadastrado"},
    {"79", u"79-Data de Juros de mora Inválida"},
    {"80", u"80-Data do desconto inválida"},
    {"85", u"85-Título com Pagamento Vinculado."},
    {"88", u"88-E-mail Pagador não lido no prazo 5 dias"},
    {"91", u"91-E-mail Pagador não recebido"},
};

constexpr Motivo kBaixadoInstAgencia[] = {
    {"00", u"00-Baixado conforme instrucoes na agencia"},
    {"14", u"14-Titulo protestado"},
    {"15", u"15-Titulo excluido"},
    {"16", u"16-Titulo baixado pelo banco por decurso de prazo"},
    {"20", u"20-Titulo baixado e transferido para desconto"},
};

constexpr Motivo kBaixadoViaArquivo[] = {
    {"10", u"10=Baixa comandada pelo cliente"},
    {"00", u"00-Ocorrencia aceita"},
};

constexpr Motivo kBaixaRejeitada[] = {
    {"04", u"04-Codigo de ocorrencia nao permitido para a carteira"},
    {"07", u"07-Agencia\\Conta\\Digito invalidos"},
    {"08", u"08-Nosso numero invalido"},
    {"10", u"10-Carteira invalida"},
    {"15", u"15-Carteira\\Agencia\\Conta\\Nosso Numero invalidos"},
    {"40", u"40-Titulo com ordem de protesto emitido"},
    {"42", u"42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {"60", u"60-Movimento para titulo nao cadastrado"},
    {"77", u"70-Transferencia para desconto nao permitido para a carteira"},
    {"85", u"85-Titulo com pagamento vinculado"},
};

constexpr Motivo kComandoRecusado[] = {
    {"01", u"01-Código do Banco inválido"},
    {"02", u"02-Código do registro detalhe inválido"},
    {"04", u"04-Código de ocorrência não permitido para a carteira"},
    {"05", u"05-Código de ocorrência não numérico"},
    {"07", u"07-Agência/Conta/dígito inválidos"},
    {"08", u"08-Nosso número inválido"},
    {"10", u"10-Carteira inválida"},
    {"15", u"15-Características da cobrança incompatíveis"},
    {"16", u"16-Data de vencimento inválida"},
    {"17", u"17-Data de vencimento anterior a data de emissão"},
    {"18", u"18-Vencimento fora do prazo de operação"},
    {"20", u"20-Valor do título inválido"},
    {"21", u"21-Espécie do Título inválida"},
    {"22", u"22-Espécie não permitida para a carteira"},
    {"24", u"24-Data de emissão inválida"},
    {"28", u"28-Código de desconto via Telebradesco inválido"},
    {"29", u"29-Valor do desconto maior/igual ao valor do Título"},
    {"30", u"30-Desconto a conceder não confere"},
    {"31", u"31-Concessão de desconto - Já existe desconto anterior"},
    {"33", u"33-Valor do abatimento inválido"},
    {"34", u"34-Valor do abatimento maior/igual ao valor do Título"},
    {"36", u"36-Concessão abatimento - Já existe abatimento anterior"},
    {"38", u"38-Prazo para protesto inválido"},
    {"39", u"39-Pedido de protesto não permitido para o Título"},
    {"40", u"40-Título com ordem de protesto emitido"},
    {"41", u"41-Pedido cancelamento/sustação para Título sem instrução de protesto"},
    {"42", u"42-Código para baixa/devolução inválido"},
    {"45", u"45-Nome do Pagador não informado"},
    {"46", u"46-Tipo/número de inscrição do Pagador inválidos"},
    {"47", u"47-Endereço do Pagador não informado"},
    {"48", u"48-CEP Inválido"},
    {"50", u"50-CEP referente a um Banco correspondente"},
    {"53", u"53-Tipo de inscrição do Beneficiário Final inválidos"},
    {"60", u"60-Movimento para Título não cadastrado"},
    {"85", u"85-Título com pagamento vinculado"},
    {"86", u"86-Seu número inválido"},
    {"94", u"94-Título Penhorado – Instrução Não Liberada pela Agência"},
};

constexpr Motivo kDebitoTarifas[] = {
    {"02", u"02-Tarifa de permanência título cadastrado"},
    {"03", u"03-Tarifa de sustação"},
    {"04", u"04-Tarifa de protesto"},
    {"05", u"05-Tarifa de outras instrucoes"},
    {"06", u"06-Tarifa de outras ocorrências"},
    {"08", u"08-Custas de protesto"},
    {"12", u"12-Tarifa de registro"},
    {"13", u"13-Tarifa titulo pago no Bradesco"},
    {"14", u"14-Tarifa titulo pago compensacao"},
    {"15", u"15-Tarifa título baixado não pago"},
    {"16", u"16-Tarifa alteracao de vencimento"},
    {"17", u"17-Tarifa concessão abatimento"},
    {"18", u"18-Tarifa cancelamento de abatimento"},
    {"19", u"19-Tarifa concessão desconto"},
    {"20", u"20-Tarifa cancelamento desconto"},
    {"21", u"21-Tarifa título pago cics"},
    {"22", u"22-Tarifa título pago Internet"},
    {"23", u"23-Tarifa título pago term. gerencial serviços"},
    {"24", u"24-Tarifa título pago Pág-Contas"},
    {"25", u"25-Tarifa título pago Fone Fácil"},
    {"26", u"26-Tarifa título Déb. Postagem"},
    {"27", u"27-Tarifa impressão de títulos pendentes"},
    {"28", u"28-Tarifa título pago BDN"},
    {"29", u"29-Tarifa título pago Term. Multi Funcao"},
    {"30", u"30-Impressão de títulos baixados"},
    {"31", u"31-Impressão de títulos pagos"},
    {"32", u"32-Tarifa título pago Pagfor"},
    {"33", u"33-Tarifa reg/pgto – guichê caixa"},
    {"34", u"34-Tarifa título pago vururidavo"},
    {"35", u"35-Tarifa título pago Subcentro"},
    {"36", u"36-Tarifa título pago Cartao de Credito"},
    {"37", u"37-Tarifa título pago Comp Eletrônica"},
    {"38", u"38-Tarifa título Baix. Pg. Cartorio"},
    {"39", u"39-Tarifa título baixado acerto BCO"},
    {"40", u"40-Baixa registro em duplicidade"},
    {"41", u"41-Tarifa título baixado decurso prazo"},
    {"42", u"42-Tarifa título baixado Judicialmente"},
    {"43", u"43-Tarifa título baixado via remessa"},
    {"44", u"44-Tarifa título baixado rastreamento"},
    {"45", u"45-Tarifa título baixado conf. Pedido"},
    {"46", u"46-Tarifa título baixado protestado"},
    {"47", u"47-Tarifa título baixado p/ devolucao"},
    {"48", u"48-Tarifa título baixado franco pagto"},
    {"49", u"49-Tarifa título baixado SUST/RET/CARTÓRIO"},
    {"50", u"50-Tarifa título baixado SUS/SEM/REM/CARTÓRIO"},
    {"51", u"51-Tarifa título transferido desconto"},
    {"52", u"52-Cobrado baixa manual"},
    {"53", u"53-Baixa por acerto cliente"},
    {"54", u"54-Tarifa baixa por contabilidade"},
    {"55", u"55-BIFAX"},
    {"56", u"56-Consulta informações via internet"},
    {"57", u"57-Arquivo retorno via internet"},
    {"58", u"58-Tarifa emissão Papeleta"},
    {"59", u"59-Tarifa fornec papeleta semi preenchida"},
    {"60", u"60-Acondicionador de papeletas (RPB)S"},
    {"61", u"61-Acond. De papelatas (RPB)s PERSONAL"},
    {"62", u"62-Papeleta formulário branco"},
    {"63", u"63-Formulário A4 serrilhado"},
    {"64", u"64-Fornecimento de softwares transmiss"},
    {"65", u"65-Fornecimento de softwares consulta"},
    {"66", u"66-Fornecimento Micro Completo"},
    {"67", u"67-Fornecimento MODEN"},
    {"68", u"68-Fornecimento de máquina FAX"},
    {"69", u"69-Fornecimento de maquinas oticas"},
    {"70", u"70-Fornecimento de Impressoras"},
    {"71", u"71-Reativação de título"},
    {"72", u"72-Alteração de produto negociado"},
    {"73", u"73-Tarifa emissao de contra recibo"},
    {"74", u"74-Tarifa emissao 2ª via papeleta"},
    {"75", u"75-Tarifa regravação arquivo retorno"},
    {"76", u"76-Arq. Títulos a vencer mensal"},
    {"77", u"77-Listagem auxiliar de crédito"},
    {"78", u"78-Tarifa cadastro cartela instrução permanente"},
    {"79", u"79-Canalização de Crédito"},
    {"80", u"80-Cadastro de Mensagem Fixa"},
    {"81", u"81-Tarifa reapresentação automática título"},
    {"82", u"82-Tarifa registro título déb. Automático"},
    {"83", u"83-Tarifa Rateio de Crédito"},
    {"84", u"84-Emissão papeleta sem valor"},
    {"85", u"85-Sem uso"},
    {"86", u"86-Cadastro de reembolso de diferença"},
    {"87", u"87-Relatório fluxo de pagto"},
    {"88", u"88-Emissão Extrato mov. Carteira"},
    {"89", u"89-Mensagem campo local de pagto"},
    {"90", u"90-Cadastro Concessionária serv. Publ."},
    {"91", u"91-Classif. Extrato Conta Corrente"},
    {"92", u"92-Contabilidade especial"},
    {"93", u"93-Realimentação pagto"},
    {"94", u"94-Repasse de Créditos"},
    {"95", u"95-Tarifa reg. pagto Banco Postal"},
    {"96", u"96-Tarifa reg. Pagto outras mídias"},
    {"97", u"97-Tarifa Reg/Pagto – Net Empresa"},
    {"98", u"98-Tarifa título pago vencido"},
    {"99", u"99-TR Tít. Baixado por decurso prazo"},
    {"100", u"100-Arquivo Retorno Antecipado"},
    {"101", u"101-Arq retorno Hora/Hora"},
    {"102", u"102-TR. Agendamento Déb Aut"},
    {"103", u"103-TR. Tentativa cons Déb Aut"},
    {"104", u"104-TR Crédito on-line"},
    {"105", u"105-TR. Agendamento rat. Crédito"},
    {"106", u"106-TR Emissão aviso rateio"},
    {"107", u"107-Extrato de protesto"},
    {"110", u"110-Tarifa reg/pagto Bradesco Expresso"},
};

constexpr Motivo kDesagendamentoDebitoAutomatico[] = {
    {"81", u"81-Tentativas esgotadas, baixado"},
    {"82", u"82-Tentativas esgotadas, pendente"},
    {"83", u"83-Cancelado pelo Pagador e Mantido Pendente, conforme negociação"},
    {"84", u"84-Cancelado pelo Pagador e baixado, conforme negociação"},
};

constexpr Motivo kEntradaRejeitaCEPIrregular[] = {
    {"48", u"48-CEP invalido"},
};

constexpr Motivo kLiquidado[] = {
    {"15", u"15-Titulo pago com cheque"},
    {"42", u"42-Rateio nao efetuado"},
    {"00", u"00-Titulo pago com dinheiro"},
};

constexpr Motivo kLiquidadoAposBaixaOuNaoRegistro[] = {
    {"15", u"15-Pago com cheque"},
    {"00", u"00-Pago com dinheiro"},
};

constexpr Motivo kLiquidadoEmCartorio[] = {
    {"15", u"15-Pago com cheque"},
    {"00", u"00-Pago com dinheiro"},
};

constexpr Motivo kOcorrenciasDoSacado[] = {
    {"78", u"78-Pagador alega que faturamento e indevido"},
    {"116", u"116-Pagador aceita/reconhece o faturamento"},
};

constexpr Motivo kRegistroConfirmado[] = {
    {"00", u"00-Ocorrencia aceita"},
    {"01", u"01-Codigo de banco inválido"},
    {"04", u"04-Cod. movimentacao nao permitido p/ a carteira"},
    {"15", u"15-Caracteristicas de Cobranca Imcompativeis"},
    {"17", u"17-Data de vencimento anterior a data de emissão"},
    {"21", u"21-Espécie do Título inválido"},
    {"24", u"24-Data da emissão inválida"},
    {"38", u"38-Prazo para protesto inválido"},
    {"39", u"39-Pedido para protesto não permitido para título"},
    {"43", u"43-Prazo para baixa e devolução inválido"},
    {"45", u"45-Nome do Pagador inválido"},
    {"46", u"46-Tipo/num. de inscrição do Pagador inválidos"},
    {"47", u"47-Endereço do Pagador não informado"},
    {"48", u"48-CEP invalido"},
    {"50", u"50-CEP referente a Banco correspondente"},
    {"53", u"53-Nº de inscrição do Beneficiário Final inválidos (CPF/CNPJ)"},
    {"54", u"54-Beneficiário Final não informado"},
    {"67", u"67-Débito automático agendado"},
    {"68", u"68-Débito não agendado - erro nos dados de remessa"},
    {"69", u"69-Débito não agendado - Pagador não consta no cadastro de autorizante"},
    {"70", u"70-Débito não agendado - Cedente não autorizado pelo Pagador"},
    {"71", u"71-Débito não agendado - Cedente não participa da modalidade de débito automático"},
    {"72", u"72-Débito não agendado - Código de moeda diferente de R$"},
    {"73", u"73-Débito não agendado - Data de vencimento inválida"},
    {"75", u"75-Débito não agendado - Tipo do número de inscrição do pagador debitado inválido"},
    {"76", u"76-Pagador Eletrônico DDA (NOVO)- Esse motivo somente será disponibilizado no arquivo retorno para as empresas cadastradas nessa condição"},
    {"86", u"86-Seu número do documento inválido"},
    {"89", u"89-Email pagador nao enviado - Titulo com debito automatico"},
    {"90", u"90-Email pagador nao enviado - Titulo com cobranca sem registro"},
    {"P1", u"P1-Registrado com QR CODE PIX"},
    {"P2", u"P2-Registrado sem QR CODE PIX"},
    {"P3", u"P3-Chave Pix Inválida"},
    {"P4", u"P4-Chave Pix sem Cadastro no DICT"},
    {"P5", u"P5-Chave Pix não Compatível CNPJ/CPF ou Agência/Conta Informada"},
    {"P6", u"P6-Identificador (TXID) em Duplicidade"},
    {"P7", u"P7-Identificador (TXID) Inválido ou Não Encontrado"},
    {"P8", u"P8-Alteração Não Permitida - QR CODE concluído, removido pelo PSP ou removido pelo usuário recebedor"},
};

constexpr Motivo kRegistroRecusado[] = {
    {"02", u"02-Codigo do registro detalhe invalido"},
    {"03", u"03-Codigo da Ocorrencia Invalida"},
    {"04", u"04-Codigo da Ocorrencia nao permitida para a carteira"},
    {"05", u"05-Codigo de Ocorrencia nao numerico"},
    {"07", u"Agencia\\Conta\\Digito invalido"},
    {"08", u"Nosso numero invalido"},
    {"09", u"Nosso numero duplicado"},
    {"10", u"Carteira invalida"},
    {"13", u"Idetificacao da emissao do boleto invalida"},
    {"16", u"Data de vencimento invalida"},
    {"18", u"Vencimento fora do prazo de operacao"},
    {"20", u"Valor do titulo invalido"},
    {"21", u"Especie do titulo invalida"},
    {"22", u"Especie nao permitida para a carteira"},
    {"24", u"Data de emissao invalida"},
    {"28", u"Codigo de desconto invalido"},
    {"38", u"Prazo para protesto invalido"},
    {"44", u"Agencia cedente nao prevista"},
    {"45", u"Nome cedente nao informado"},
    {"46", u"Tipo/numero inscricao pagador invalido"},
    {"47", u"Endereco pagador nao informado"},
    {"48", u"CEP invalido"},
    {"50", u"CEP irregular - Banco correspondente"},
    {"63", u"Entrada para titulo ja cadastrado"},
    {"65", u"Limite excedido"},
    {"66", u"Numero autorizacao inexistente"},
    {"68", u"Debito nao agendado - Erro nos dados da remessa"},
    {"69", u"Debito nao agendado - Pagador nao consta no cadastro de autorizante"},
    {"70", u"Debito nao agendado - Cedente nao autorizado pelo pagador"},
    {"71", u"Debito nao agendado - Cedente nao participa de debito automatico"},
    {"72", u"Debito nao agendado - Codigo de moeda diferente de R$"},
    {"73", u"Debito nao agendado - Data de vencimento invalida"},
    {"74", u"Debito nao agendado - Conforme seu pedido titulo nao registrado"},
    {"75", u"Debito nao agendado - Tipo de numero de inscricao de debitado invalido"},
};

struct Grupo {
    T tipos[3];   // the first `quantos`
    int quantos;
    std::span<const Motivo> motivos;
};

const Grupo kGrupos[] = {
    {{T::toRetornoAbatimentoCancelado, T::toRetornoAbatimentoConcedido, T::toRetornoVencimentoAlterado}, 3, kAbatimentoCancelado},
    {{T::toRetornoAlteracaoOutrosDadosRejeitada}, 1, kAlteracaoOutrosDadosRejeitada},
    {{T::toRetornoBaixadoInstAgencia}, 1, kBaixadoInstAgencia},
    {{T::toRetornoBaixadoViaArquivo}, 1, kBaixadoViaArquivo},
    {{T::toRetornoBaixaRejeitada}, 1, kBaixaRejeitada},
    {{T::toRetornoComandoRecusado}, 1, kComandoRecusado},
    {{T::toRetornoDebitoTarifas}, 1, kDebitoTarifas},
    {{T::toRetornoDesagendamentoDebitoAutomatico}, 1, kDesagendamentoDebitoAutomatico},
    {{T::toRetornoEntradaRejeitaCEPIrregular}, 1, kEntradaRejeitaCEPIrregular},
    {{T::toRetornoLiquidado}, 1, kLiquidado},
    {{T::toRetornoLiquidadoAposBaixaOuNaoRegistro}, 1, kLiquidadoAposBaixaOuNaoRegistro},
    {{T::toRetornoLiquidadoEmCartorio}, 1, kLiquidadoEmCartorio},
    {{T::toRetornoOcorrenciasDoSacado}, 1, kOcorrenciasDoSacado},
    {{T::toRetornoRegistroConfirmado}, 1, kRegistroConfirmado},
    {{T::toRetornoRegistroRecusado}, 1, kRegistroRecusado},
};

bool numerico(const char* codigo)
{
    for (; *codigo; ++codigo) {
        if (*codigo < '0' || *codigo > '9')
            return false;
    }
    return true;
}

}  // namespace

QString TVIRuBancoBradesco::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& motivo)
{
    const QString outros = motivo + QStringLiteral(" - Outros Motivos");
    const Grupo* grupo = nullptr;
    for (const Grupo& g : kGrupos) {
        if (std::find(g.tipos, g.tipos + g.quantos, tipo) != g.tipos + g.quantos)
            grupo = &g;
    }
    if (!grupo)
        return outros;
    // The PIX motives ("P1" to "P8") are compared as text, exactly as written.
    const auto porTexto = [&]() -> QString {
        for (const Motivo& m : grupo->motivos) {
            if (!numerico(m.key) && motivo == QLatin1String(m.key))
                return QString::fromUtf16(m.value);
        }
        return outros;
    };
    if (grupo->motivos.data() == kAbatimentoCancelado)
        return porTexto();
    const qint64 numero = BoletoTexto::LerInteiro(motivo).value_or(999);
    for (const Motivo& m : grupo->motivos) {
        if (numerico(m.key) && QByteArray(m.key).toLongLong() == numero)
            return QString::fromUtf16(m.value);
    }
    return tipo == T::toRetornoRegistroConfirmado ? porTexto() : outros;
}

QString TVIRuBancoBradesco::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    const QString codigo = QString::number(motivo);
    return CodMotivoRejeicaoToDescricao(tipo, codigo.size() < 2 ? QLatin1Char('0') + codigo : codigo);
}

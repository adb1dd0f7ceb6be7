// Bradesco's motive texts of the return files (CNAB 240 and 400 alike): the layout's shared table
// with the rows Bradesco words its own way, and the PIX motives ("P1" to "P8"), which are text.
#include "finance/boleto/virubancobradesco.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/layoutbradesco.h"

using T = TVIRuTipoOcorrencia;

namespace bancobradescomotivos {
namespace {

constexpr LayoutBradesco::Motivo kProprios[] = {
    {{T::toRetornoBaixaRejeitada, 15}, u"15-Carteira\\Agencia\\Conta\\Nosso Numero invalidos"},
    {{T::toRetornoBaixaRejeitada, 42}, u"42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {{T::toRetornoComandoRecusado, 28}, u"28-Código de desconto via Telebradesco inválido"},
    {{T::toRetornoDebitoTarifas, 13}, u"13-Tarifa titulo pago no Bradesco"},
    {{T::toRetornoDebitoTarifas, 110}, u"110-Tarifa reg/pagto Bradesco Expresso"},
    {{T::toRetornoDesagendamentoDebitoAutomatico, 83}, u"83-Cancelado pelo Pagador e Mantido Pendente, conforme negociação"},
    {{T::toRetornoDesagendamentoDebitoAutomatico, 84}, u"84-Cancelado pelo Pagador e baixado, conforme negociação"},
    {{T::toRetornoOcorrenciasDoSacado, 78}, u"78-Pagador alega que faturamento e indevido"},
    {{T::toRetornoOcorrenciasDoSacado, 116}, u"116-Pagador aceita/reconhece o faturamento"},
    {{T::toRetornoRegistroConfirmado, 76}, u"76-Pagador Eletrônico DDA (NOVO)- Esse motivo somente será disponibilizado no arquivo retorno para as empresas cadastradas nessa condição"},
    {{T::toRetornoRegistroRecusado, 46}, u"Tipo/numero inscricao pagador invalido"},
    {{T::toRetornoRegistroRecusado, 47}, u"Endereco pagador nao informado"},
    {{T::toRetornoRegistroRecusado, 69}, u"Debito nao agendado - Pagador nao consta no cadastro de autorizante"},
    {{T::toRetornoRegistroRecusado, 70}, u"Debito nao agendado - Cedente nao autorizado pelo pagador"},
};

struct ChavePix {
    T tipo;
    QStringView codigo;
    bool operator==(const ChavePix&) const = default;
};

constexpr Cnab::Code<ChavePix, const char16_t*> kPix[] = {
    {{T::toRetornoAbatimentoCancelado, u"P8"}, u"P8-Alteração não Permitida - QR CODE Pago ou Cancelado"},
    {{T::toRetornoAbatimentoConcedido, u"P8"}, u"P8-Alteração não Permitida - QR CODE Pago ou Cancelado"},
    {{T::toRetornoVencimentoAlterado, u"P8"}, u"P8-Alteração não Permitida - QR CODE Pago ou Cancelado"},
    {{T::toRetornoRegistroConfirmado, u"P1"}, u"P1-Registrado com QR CODE PIX"},
    {{T::toRetornoRegistroConfirmado, u"P2"}, u"P2-Registrado sem QR CODE PIX"},
    {{T::toRetornoRegistroConfirmado, u"P3"}, u"P3-Chave Pix Inválida"},
    {{T::toRetornoRegistroConfirmado, u"P4"}, u"P4-Chave Pix sem Cadastro no DICT"},
    {{T::toRetornoRegistroConfirmado, u"P5"}, u"P5-Chave Pix não Compatível CNPJ/CPF ou Agência/Conta Informada"},
    {{T::toRetornoRegistroConfirmado, u"P6"}, u"P6-Identificador (TXID) em Duplicidade"},
    {{T::toRetornoRegistroConfirmado, u"P7"}, u"P7-Identificador (TXID) Inválido ou Não Encontrado"},
    {{T::toRetornoRegistroConfirmado, u"P8"}, u"P8-Alteração Não Permitida - QR CODE concluído, removido pelo PSP ou removido pelo usuário recebedor"},
};

}  // namespace
}  // namespace bancobradescomotivos

QString TVIRuBancoBradesco::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& motivo)
{
    if (const auto pix = Cnab::lookup(bancobradescomotivos::kPix, bancobradescomotivos::ChavePix{tipo, motivo}))
        return *pix;
    static const LayoutBradesco::TabelaMotivos tabela{LayoutBradesco::motivos(), bancobradescomotivos::kProprios};
    const std::optional<qint64> numero = BoletoTexto::LerInteiro(motivo);
    if (numero && *numero <= 999) {
        if (const auto texto = Cnab::lookup(tabela, {tipo, int(*numero)}))
            return *texto;
    }
    return motivo + QStringLiteral(" - Outros Motivos");
}

QString TVIRuBancoBradesco::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    const QString codigo = QString::number(motivo);
    return CodMotivoRejeicaoToDescricao(tipo, codigo.size() < 2 ? QLatin1Char('0') + codigo : codigo);
}

#include "finance/boleto/virubancooriginal.h"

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
using Cnab::LineReader;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoOriginal::TVIRuBancoOriginal(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNome = QStringLiteral("ORIGINAL");
    fpNumero = 212;
    fpDigito = 7;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 3;
}

namespace bancooriginal {
namespace {

struct Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString empresa;
    QString digito;
    QString ocorrencia;
    QString codigoMulta;
    qint64 multa;
    qint64 diasProtesto;
    int sequencia;
};

QString semAcentos(const QString& s) { return RemoveAcentos(s); }

constexpr Field<Ctx> kHeader400[] = {
    Cnab::lit<Ctx>(1, 11, "01REMESSA01"),
    Cnab::lit<Ctx>(12, 15, "COBRANCA"),
    {27, 20, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.empresa); }},
    {47, 30, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<Ctx>(77, 3, "212"),
    Cnab::lit<Ctx>(80, 15, "BANCO ORIGINAL"),
    {95, 6, Pic::N, [](const Ctx&, FieldSink& s) { s.date(QDate::currentDate()); }},
    Cnab::blanks<Ctx>(101, 294),
    Cnab::lit<Ctx>(395, 6, "000001"),
};

void sequencia(const Ctx& c, FieldSink& s) { s.number(c.sequencia); }

constexpr Field<Ctx> kDetalhe400[] = {
    Cnab::lit<Ctx>(1, 1, "1"),
    {2, 2, Pic::A, [](const Ctx& c, FieldSink& s) {
         s.latin1(c.cedente->TipoInscricao() == TVIRuPessoa::pFisica ? "01" : "02");
     }},
    {4, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    {18, 20, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.empresa); }},
    {38, 25, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {63, 10, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->NossoNumero()); }},
    {73, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.digito); }},
    Cnab::blanks<Ctx>(74, 16),
    {90, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.codigoMulta); }},
    {91, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.multa); }},
    {104, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.latin1(c.multa > 0 ? "01" : "00"); }},
    Cnab::blanks<Ctx>(106, 2),
    {108, 1, Pic::A, [](const Ctx& c, FieldSink& s) {
         const TVIRuResponEmissao r = c.cedente->ResponEmissao;
         s.latin1(r == TVIRuResponEmissao::tbBancoEmite || r == TVIRuResponEmissao::tbBancoReemite ? "1" : "D");
     }},
    {109, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.ocorrencia); }},
    {111, 10, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {121, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<Ctx>(140, 3, "212"),
    Cnab::zeros<Ctx>(143, 5),
    {148, 2, Pic::A, [](const Ctx& c, FieldSink& s) {
         static constexpr Cnab::Code<const char*, const char*> kEspecies[] = {
             {"DM", "01"}, {"NP", "02"}, {"CH", "03"}, {"LC", "04"}, {"RC", "05"}, {"AP", "08"}, {"DS", "12"}};
         for (const auto& e : kEspecies) {
             if (c.titulo->EspecieDoc == QLatin1String(e.key))
                 return s.latin1(e.value);
         }
         s.latin1("99");
     }},
    {150, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.latin1(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? "A" : "N"); }},
    {151, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.latin1(c.diasProtesto < 1 ? "10" : "00"); }},
    Cnab::zeros<Ctx>(159, 2),
    {161, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->DataDesconto); }},
    {180, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    Cnab::zeros<Ctx>(193, 13),
    {206, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::A, [](const Ctx& c, FieldSink& s) {
         s.latin1(c.titulo->Sacado.Pessoa == TVIRuPessoa::pFisica ? "01" : "02");
     }},
    {221, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {235, 30, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(semAcentos(c.titulo->Sacado.NomeSacado)); }},
    Cnab::blanks<Ctx>(265, 10),
    {275, 40, Pic::A, [](const Ctx& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(semAcentos(p.Logradouro) + QLatin1Char(' ') + p.Numero + QLatin1Char(' ') + p.Complemento);
     }},
    {315, 12, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(semAcentos(c.titulo->Sacado.Bairro)); }},
    {327, 8, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {335, 15, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(semAcentos(c.titulo->Sacado.Cidade)); }},
    {350, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(semAcentos(c.titulo->Sacado.UF)); }},
    Cnab::blanks<Ctx>(352, 40),
    {392, 2, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.diasProtesto >= 1 ? c.diasProtesto : 0); }},
    Cnab::lit<Ctx>(394, 1, "0"),
    {395, 6, Pic::N, sequencia},
};

template <int N>
void linhaInformativo(const Ctx& c, FieldSink& s)
{
    if (c.titulo->Informativo.size() > N)
        s.text(semAcentos(c.titulo->Informativo.at(N)));
}

constexpr Field<Ctx> kInformativo400[] = {
    Cnab::lit<Ctx>(1, 2, "20"),
    {3, 69, Pic::A, linhaInformativo<0>},
    {72, 69, Pic::A, linhaInformativo<1>},
    {141, 69, Pic::A, linhaInformativo<2>},
    {210, 69, Pic::A, linhaInformativo<3>},
    {279, 69, Pic::A, linhaInformativo<4>},
    Cnab::blanks<Ctx>(348, 47),
    {395, 6, Pic::N, sequencia},
};

struct Ocorrencia {
    T tipo;
    const char16_t* descricao;
};

constexpr Cnab::Code<int, T> kRetorno[] = {
    {1, T::toRetornoEntradaConfirmadaNaCip}, {2, T::toRetornoRegistroConfirmado}, {3, T::toRetornoRegistroRecusado},
    {5, T::toRetornoDadosAlterados}, {6, T::toRetornoLiquidado}, {8, T::toRetornoLiquidadoEmCartorio},
    {9, T::toRetornoBaixaAutomatica}, {10, T::toRetornoBaixaPorTerSidoLiquidado},
    {12, T::toRetornoAbatimentoConcedido}, {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado}, {15, T::toRetornoBaixaRejeitada}, {16, T::toRetornoInstrucaoRejeitada},
    {19, T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {20, T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente}, {22, T::toRetornoAlteracaoSeuNumero},
    {23, T::toRetornoEncaminhadoACartorio}, {24, T::toRetornoRecebimentoInstrucaoNaoProtestar},
    {40, T::toRetornoDebitoTarifas}, {43, T::toRetornoBaixaPorProtesto},
    {96, T::toRetornoDebitoMensalTarifasOutrasInstrucoes}, {97, T::toRetornoDebitoMensalTarifasOutrasInstrucoes},
    {98, T::toRetornoDebitoMensalTarifasOutrasInstrucoes}, {99, T::toRetornoDebitoMensalTarifasSustacaoProtestos},
};

constexpr Cnab::Code<T, const char16_t*> kDescricao[] = {
    {T::toRetornoEntradaConfirmadaNaCip, u"01-Confirma Entrada Título na CIP"},
    {T::toRetornoRegistroConfirmado, u"02–Entrada Confirmada"},
    {T::toRetornoRegistroRecusado, u"03–Entrada Rejeitada"},
    {T::toRetornoDadosAlterados, u"05-Campo Livre Alterado"},
    {T::toRetornoLiquidado, u"06-Liquidação Normal"},
    {T::toRetornoLiquidadoEmCartorio, u"08-Liquidação em Cartório"},
    {T::toRetornoBaixaAutomatica, u"09-Baixa Automática"},
    {T::toRetornoBaixaPorTerSidoLiquidado, u"10-Baixa por ter sido liquidado"},
    {T::toRetornoAbatimentoConcedido, u"12-Confirma Abatimento"},
    {T::toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
    {T::toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
    {T::toRetornoBaixaRejeitada, u"15-Baixa Rejeitada"},
    {T::toRetornoInstrucaoRejeitada, u"16-Instrução Rejeitadas"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, u"19-Confirma Recebimento de Ordem de Protesto"},
    {T::toRetornoAlteracaoSeuNumero, u"22-Seu número alterado"},
    {T::toRetornoEncaminhadoACartorio, u"23-Título enviado para cartório"},
    {T::toRetornoRecebimentoInstrucaoNaoProtestar, u"24-Confirma recebimento de ordem de não protestar"},
    {T::toRetornoDebitoTarifas, u"40-Tarifa de Entrada (debitada na Liquidação)"},
    {T::toRetornoBaixaPorProtesto, u"43-Baixado por ter sido protestado"},
    {T::toRetornoDebitoMensalTarifasOutrasInstrucoes, u"96, 97 e 98-Tarifas - Mês Anterior"},
    {T::toRetornoDebitoMensalTarifasSustacaoProtestos, u"99-Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior"},
};

using Motivo = Cnab::Code<const char*, const char16_t*>;

constexpr Motivo kMotivosBaixa[] = {
    {"05", u"05 - Solicitação de baixa para título já baixado ou liquidado"},
    {"06", u"06 - Solicitação de baixa para título não registrado no sistema"},
    {"08", u"08 - Solicitação de baixa para título em float"},
};

constexpr Motivo kMotivosInstrucao[] = {
    {"04", u"04 - Data de vencimento não numérica ou inválida"},
    {"05", u"05 - Data de Vencimento inválida ou fora do prazo mínimo"},
    {"14", u"14 - Registro em duplicidade"},
    {"19", u"19 - Data de desconto inválida ou maior que a data de vencimento"},
    {"20", u"20 - Campo livre não informado"},
    {"21", u"21 - Título não registrado no sistema"},
    {"22", u"22 - Título baixado ou liquidado"},
    {"26", u"26 - Espécie de documento inválida"},
    {"27", u"27 - Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"},
    {"28", u"28 - Título tem instrução de cartório ativa"},
    {"29", u"29 - Título não tem instrução de carteira ativa"},
    {"30", u"30 - Existe instrução de não protestar, ativa para o título"},
    {"36", u"36 - Valor de permanência (mora) não numérico"},
    {"37", u"37 - Título Descontado – Instrução não permitida para a carteira"},
    {"38", u"38 - Valor do abatimento não numérico ou maior que a soma do valor do título permanência + multa"},
    {"39", u"39 - Título em cartório"},
    {"40", u"40 - Instrução recusada – Reprovado no Represamento para Análise"},
    {"44", u"44 - Título zerado ou em branco; ou não numérico na remessa"},
    {"51", u"51 - Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {"53", u"53 - Prazo de vencimento do título excede ao da contratação"},
    {"57", u"57 - Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto inválido"},
    {"AA", u"AA - Serviço de cobrança inválido"},
    {"AE", u"AE - Título não possui abatimento"},
    {"AG", u"AG - Movimento não permitido – Título à vista ou contra apresentação"},
    {"AH", u"AH - Cancelamento de valores inválidos"},
    {"AI", u"AI - Nossa carteira inválida"},
    {"AK", u"AK - Título pertence a outro cliente"},
    {"AU", u"AU - Data da ocorrência inválida"},
    {"AY", u"AY - Título deve estar em aberto e vencido para acatar protesto"},
    {"CB", u"CB - Título possui protesto efetivado/a efetivar hoje"},
    {"CT", u"CT - Título já baixado"},
    {"CW", u"CW - Título já transferido"},
    {"DO", u"DO - Título em Prejuízo"},
    {"JK", u"JK - Produto não permite alteração de valor de título"},
    {"JQ", u"JQ - Título em Correspondente – Não alterar Valor"},
    {"JS", u"JS - Título possui Descontos/Abto/Mora/Multa"},
    {"JT", u"JT - Título possui Agenda de Protesto/Devolução"},
};

constexpr Motivo kMotivosEntrada[] = {
    {"03", u"03 - CEP inválido – Não temos cobrador – Cobrador não Localizado"},
    {"04", u"04 - Sigla do Estado inválida"},
    {"05", u"05 - Data de Vencimento inválida ou fora do prazo mínimo"},
    {"06", u"06 - Código do Banco inválido"},
    {"08", u"08 - Nome do sacado não informado"},
    {"10", u"10 - Logradouro não informado"},
    {"14", u"14 - Registro em duplicidade"},
    {"19", u"19 - Data de desconto inválida ou maior que a data de vencimento"},
    {"20", u"20 - Valor de IOF não numérico"},
    {"21", u"21 - Movimento para título não cadastrado no sistema"},
    {"22", u"22 - Valor de desconto + abatimento maior que o valor do título"},
    {"23", u"25 - CNPJ ou CPF do sacado inválido (aceito com restrições)"},
    {"26", u"26 - Espécie de documento inválida"},
    {"27", u"27 - Data de emissão do título inválida"},
    {"28", u"28 - Seu número não informado"},
    {"29", u"29 - CEP é igual a espaço ou zeros; ou não numérico"},
    {"30", u"30 - Valor do título não numérico ou inválido"},
    {"36", u"36 - Valor de permanência (mora) não numérico "},
    {"37", u"37 - Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor do título"},
    {"38", u"38 - Valor de desconto/abatimento não numérico ou inválido"},
    {"39", u"39 - Valor de abatimento não numérico"},
    {"42", u"42 - Título já existente em nossos registros. Nosso número não aceito "},
    {"43", u"43 - Título enviado em duplicidade nesse movimento"},
    {"44", u"44 - Título zerado ou em branco; ou não numérico na remessa"},
    {"46", u"46 - Título enviado fora da faixa de Nosso Número, es1ipulada para o cliente."},
    {"51", u"51 - Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {"52", u"52 - Sacador/Avalista não informado"},
    {"53", u"53 - Prazo de vencimento do título excede ao da contratação"},
    {"54", u"54 - Banco informado não é nosso correspondente 140-142"},
    {"55", u"55 - Banco correspondente informado não cobra este CEP ou não possui faixas de CEP cadastradas"},
    {"56", u"56 - Nosso número no correspondente não foi informado"},
    {"57", u"57 - Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto inválido."},
    {"58", u"58 - Entradas Rejeitadas – Reprovado no Represamento para Análise"},
    {"60", u"60 - CNPJ/CPF do sacado inválido – título recusado"},
    {"87", u"87 - Excede Prazo máximo entre emissão e vencimento"},
    {"AA", u"AA - Serviço de cobrança inválido"},
    {"AB", u"AB - Serviço de \"0\" ou \"5\" e banco cobrador <> zeros"},
    {"AE", u"AE - Título não possui abatimento"},
    {"AG", u"AG - Movto não permitido para título À Vista/Contra Apresentação"},
    {"AH", u"AH - Cancelamento de Valores Inválidos"},
    {"AI", u"AI - Nossa carteira inválida"},
    {"AJ", u"AJ - Modalidade com bancos correspondentes inválida"},
    {"AK", u"AK - Título pertence a outro cliente"},
    {"AL", u"AL - Sacado impedido de entrar nesta cobrança"},
    {"AT", u"AT - Valor Pago Inválido"},
    {"AU", u"AU - Data da ocorrência inválida"},
    {"AV", u"AV - Valor da tarifa de cobrança inválida"},
    {"AX", u"AX - Título em pagamento parcial"},
    {"AY", u"AY - Título em Aberto e Vencido para acatar protestol"},
    {"BA", u"BA - Banco Correspondente Recebedor não é o Cobrador Atual"},
    {"BB", u"BB - Título deve estar em cartório para baixar"},
    {"BC", u"BC - Análise gerencial-sacado inválido p/operação crédito"},
    {"BD", u"BD - Análise gerencial-sacado inadimplente"},
    {"BE", u"BE - Análise gerencial-sacado difere do exigido"},
    {"BF", u"BF - Análise gerencial-vencto excede vencto da operação de crédito"},
    {"BG", u"BG - Análise gerencial-sacado com baixa liquidez"},
    {"BH", u"BH - Análise gerencial-sacado excede concentração"},
    {"CC", u"CC - Valor de iof incompatível com a espécie documento"},
    {"CD", u"CD - Efetivação de protesto sem agenda válida"},
    {"CE", u"CE - Título não aceito - pessoa física"},
    {"CF", u"CF - Excede prazo máximo da entrada ao vencimento"},
    {"CG", u"CG - Título não aceito – por análise gerencial"},
    {"CH", u"CH - Título em espera – em análise pelo banco"},
    {"CJ", u"CJ - Análise gerencial-vencto do titulo abaixo przcurto"},
    {"CK", u"CK - Análise gerencial-vencto do titulo abaixo przlongo"},
    {"CS", u"CS - Título rejeitado pela checagem de duplicatas"},
    {"DA", u"DA - Análise gerencial – Entrada de Título Descontado com limite cancelado"},
    {"DB", u"DB - Análise gerencial – Entrada de Título Descontado com limite vencido"},
    {"DC", u"DC - Análise gerencial - cedente com limite cancelado"},
    {"DD", u"DD - Análise gerencial – cedente é sacado e teve seu limite cancelado"},
    {"DE", u"DE - Análise gerencial - apontamento no Serasa"},
    {"DG", u"DG - Endereço sacador/avalista não informado"},
    {"DH", u"DH - Cep do sacador/avalista não informado"},
    {"DI", u"DI - Cidade do sacador/avalista não informado"},
    {"DJ", u"DJ - Estado do sacador/avalista inválido ou n informado"},
    {"DM", u"DM - Cliente sem Código de Flash cadastrado no cobrador"},
    {"DN", u"DN - Título Descontado com Prazo ZERO – Recusado"},
    {"DP", u"DP - Data de Referência menor que a Data de Emissão do Título"},
    {"DT", u"DT - Nosso Número do Correspondente não deve ser informado"},
    {"EB", u"EB - HSBC não aceita endereço de sacado com mais de 38 caracteres"},
    {"G1", u"G1 - Endereço do sacador incompleto ( lei 12.039)"},
    {"G2", u"G2 - Sacador impedido de movimentar"},
    {"G3", u"G3 - Concentração de cep não permitida"},
    {"G4", u"G4 - Valor do título não permitido"},
    {"HA", u"HA - Serviço e Modalidade Incompatíveis"},
    {"HB", u"HB - Inconsistências entre Registros Título e Sacador"},
    {"HC", u"HC - Ocorrência não disponível"},
    {"HD", u"HD - Título com Aceite"},
    {"HF", u"HF - Baixa Liquidez do Sacado"},
    {"HG", u"HG - Sacado Informou que não paga Boletos"},
    {"HH", u"HH - Sacado não confirmou a Nota Fiscal"},
    {"HI", u"HI - Checagem Prévia não Efetuada"},
    {"HJ", u"HJ - Sacado desconhece compra e Nota Fiscal"},
    {"HK", u"HK - Compra e Nota Fiscal canceladas pelo sacado"},
    {"HL", u"HL - Concentração além do permitido pela área de Crédito"},
    {"HM", u"HM - Vencimento acima do permitido pelo área de Crédito"},
    {"HN", u"HN - Excede o prazo limite da operação"},
    {"IX", u"IX - Título de Cartão de Crédito não aceita instruções"},
    {"JB", u"JB - Título de Cartão de Crédito inválido para o Produto"},
    {"JC", u"JC - Produto somente para Cartão de Crédito"},
    {"JH", u"JH - CB Direta com operação de Desconto Automático"},
    {"JI", u"JI - Espécie de Documento incompatível para produto de Cartão de Crédito"},
};

// A numeric code is looked up by its number, a lettered one as written.
template <std::size_t N>
std::optional<QString> motivo(const Motivo (&tabela)[N], const QString& codigo)
{
    const std::optional<qint64> numero = LerInteiro(codigo);
    for (const Motivo& row : tabela) {
        const QString chave = QLatin1String(row.key);
        if (numero ? LerInteiro(chave) == numero : codigo == chave)
            return QString::fromUtf16(row.value);
    }
    return std::nullopt;
}

}  // namespace
}  // namespace bancooriginal

QString TVIRuBancoOriginal::GetLocalPagamento()
{
    return QStringLiteral("Pagavel em qualquer banco até o vencimento.");
}

QString TVIRuBancoOriginal::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    return QString::number(
        CalcDigito::Modulo10(cedente().Agencia() + titulo.Carteira() + PadLeft(titulo.NossoNumero(), 10)));
}

QString TVIRuBancoOriginal::MontarCodigoBarras(const TVIRuTitulo& titulo)
{
    if (LerInteiro(titulo.NossoNumero()).value_or(0) == 0)
        throw EVIRuBoleto(QStringLiteral("Banco ") + fpNome + QStringLiteral(":: Nosso Número não Informado"));
    return TVIRuBancoClass::MontarCodigoBarras(titulo);
}

QString TVIRuBancoOriginal::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const QString livre = c.Agencia() + titulo.Carteira() + c.Operacao + titulo.NossoNumero()
        + CalcularDigitoVerificador(titulo);
    // Agency 4, carteira 3 and operation 7 make the 25 digits; any other size would move the
    // nosso número inside the barcode.
    if (livre.size() != 25 || !SoDigitos(livre))
        throw EVIRuBoleto(QStringLiteral("Agência (4), carteira (3) e operação (7) do Original devem ser só dígitos: %1 %2 %3")
                              .arg(c.Agencia(), titulo.Carteira(), c.Operacao));
    return livre;
}

QString TVIRuBancoOriginal::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    return c.Agencia() + c.AgenciaDigito + QLatin1Char('/') + titulo.Carteira() + QLatin1Char('/')
        + PadLeft(titulo.NossoNumero(), 10) + QLatin1Char('-') + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoOriginal::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    return c.Agencia() + c.AgenciaDigito + QLatin1Char('/') + c.CodigoCedente;
}

QString TVIRuBancoOriginal::MontarCodigoEmpresa()
{
    const TVIRuCedente& c = cedente();
    // Each part must fill its own positions: a longer one would name another company.
    if (c.Agencia().trimmed().size() > 4 || c.AgenciaDigito.trimmed().size() > 1 || c.Operacao.trimmed().size() > 7)
        throw EVIRuBoleto(QStringLiteral("Agência (4), dígito (1) e operação (7) não cabem no código da empresa do Original: %1 %2 %3")
                              .arg(c.Agencia(), c.AgenciaDigito, c.Operacao));
    return QStringLiteral("090") + ZeroFill(c.Agencia(), 4) + ZeroFill(c.AgenciaDigito, 1) + ZeroFill(c.Operacao, 7);
}

TVIRuTipoOcorrencia TVIRuBancoOriginal::CodOcorrenciaToTipo(int codigo)
{
    return Cnab::lookup(bancooriginal::kRetorno, codigo).value_or(T::toTipoOcorrenciaNenhum);
}

QString TVIRuBancoOriginal::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    return Cnab::lookup(bancooriginal::kDescricao, tipo).value_or(QStringLiteral("Outras ocorrências"));
}

QString TVIRuBancoOriginal::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& codigo)
{
    std::optional<QString> texto;
    switch (tipo) {
    case T::toRetornoBaixaRejeitada: {
        const QString numero = ZeroFill(LerInteiro(codigo).value_or(0), 2);
        texto = bancooriginal::motivo(bancooriginal::kMotivosBaixa, numero);
        break;
    }
    case T::toRetornoInstrucaoRejeitada:
        texto = bancooriginal::motivo(bancooriginal::kMotivosInstrucao, codigo);
        break;
    case T::toRetornoRegistroRecusado:
        texto = bancooriginal::motivo(bancooriginal::kMotivosEntrada, codigo);
        break;
    default: return {};
    }
    return texto.value_or(PadLeft(codigo, 2) + QStringLiteral(" - Outros motivos"));
}

// ---- remittance ----------------------------------------------------------------------------------

void TVIRuBancoOriginal::GerarRegistroHeader400(int, QStringList& remessa)
{
    const bancooriginal::Ctx ctx{nullptr, &cedente(), MontarCodigoEmpresa(), {}, {}, {}, 0, 0, 1};
    QString linha = Cnab::fill<bancooriginal::Ctx>(bancooriginal::kHeader400, ctx, 400);
    UpperAscii(linha);
    remessa.append(linha);
}

void TVIRuBancoOriginal::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    // The layout writes every title as a registration; sending a write-off or a change as one
    // would register the title again.
    if (titulo.OcorrenciaOriginal.Tipo != T::toRemessaRegistrar)
        throw EVIRuBoleto(QStringLiteral("O Banco Original só aceita títulos para registro na remessa: %1 (%2)")
                              .arg(titulo.SeuNumero, TipoOcorrenciaToDescricao(titulo.OcorrenciaOriginal.Tipo)));
    QString codigoMulta = QStringLiteral("0");
    qint64 multa = 0;
    if (titulo.PercentualMulta > Currency()) {
        codigoMulta = QStringLiteral("2");
        multa = EscalaPar(titulo.PercentualMulta, 2);
    } else if (titulo.MultaValorFixo) {
        codigoMulta = QStringLiteral("1");
    }
    qint64 dias = titulo.DiasDeProtesto();
    if (dias == 0 && titulo.DataProtesto().isValid())
        dias = titulo.Vencimento().daysTo(titulo.DataProtesto());
    const int linhas = int(remessa.size());
    bancooriginal::Ctx ctx{&titulo, &cedente(), MontarCodigoEmpresa(), CalcularDigitoVerificador(titulo),
                           QStringLiteral("01"), codigoMulta, multa, dias, linhas + 1};
    QStringList registros{Cnab::fill<bancooriginal::Ctx>(bancooriginal::kDetalhe400, ctx, 400)};
    if (!titulo.Informativo.join(QString()).isEmpty()) {
        ctx.sequencia = linhas + 2;
        registros.append(Cnab::fill<bancooriginal::Ctx>(bancooriginal::kInformativo400, ctx, 400));
    }
    for (QString& r : registros)
        UpperAscii(r);
    remessa += registros;
}

QStringList TVIRuBancoOriginal::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header", 400, bancooriginal::kHeader400);
    p += Cnab::layoutProblems("detalhe", 400, bancooriginal::kDetalhe400);
    p += Cnab::layoutProblems("informativo", 400, bancooriginal::kInformativo400);
    return p;
}

// ---- return ------------------------------------------------------------------------------------------

void TVIRuBancoOriginal::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const LineReader header(retorno.value(0), 1);
    conferirBancoRetorno(header.numberOr(77, 3, -1));
    if (retorno.size() < 2)
        header.fail(QStringLiteral("o arquivo termina sem o registro trailer; o arquivo está incompleto"));
    const LineReader primeiro(retorno.at(1), 2);
    primeiro.requireLength(400);
    const QString cnpjcpf = primeiro.trimmed(4, 14);
    const QDate dataArquivo = header.date(95, 6);
    // Another beneficiary's file is refused; the beneficiary is taken from the file only when asked.
    if (!b.LeCedenteRetorno && LerInteiro(SomenteNumeros(cnpjcpf)) != LerInteiro(SomenteNumeros(c.CNPJCPF())))
        throw EVIRuBoleto(QStringLiteral("CNPJ\\CPF: %1 do arquivo não corresponde aos dados do Cedente!").arg(cnpjcpf));
    b.DataArquivo = dataArquivo;
    c.setTipoInscricao(primeiro.numberOr(2, 2, 0) == 1 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
    if (!b.LeCedenteRetorno)
        return;
    c.Nome = header.trimmed(47, 30);
    c.setCNPJCPF(cnpjcpf);
    c.Operacao = primeiro.trimmed(26, 12);
}

void TVIRuBancoOriginal::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    switch (l.number(108, 1)) {
    case 1: t.CaracTitulo = TVIRuCaracTitulo::tcSimples; break;
    case 2: t.CaracTitulo = TVIRuCaracTitulo::tcVinculada; break;
    case 3: t.CaracTitulo = TVIRuCaracTitulo::tcCaucionada; break;
    case 4: t.CaracTitulo = TVIRuCaracTitulo::tcDescontada; break;
    default: break;
    }
    t.SeuNumero = l.text(117, 10);
    t.NumeroDocumento = l.text(38, 25);
    t.setCarteira(l.text(83, 3));
    const T tipo = CodOcorrenciaToTipo(int(l.number(109, 2)));
    t.OcorrenciaOriginal.Tipo = tipo;
    if (tipo == T::toRetornoBaixaRejeitada || tipo == T::toRetornoInstrucaoRejeitada || tipo == T::toRetornoRegistroRecusado) {
        for (int pos = 378; pos <= 382; pos += 2) {
            const QString codigo = l.text(pos, 2);
            if (codigo == QLatin1String("00"))
                continue;
            t.MotivoRejeicaoComando.append(codigo);
            t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(tipo, codigo));
        }
    }
    t.DataOcorrencia = l.date(111, 6);
    static constexpr Cnab::Code<int, const char*> kEspecies[] = {
        {1, "DM"}, {2, "NP"}, {3, "CH"}, {4, "LC"}, {5, "RC"}, {8, "AS"}, {12, "DS"}, {31, "CC"}, {99, "Outros"}};
    if (const auto e = Cnab::lookup(kEspecies, int(l.number(174, 2))))
        t.EspecieDoc = *e;
    if (const QDate d = l.date(147, 6); d.isValid())
        t.setVencimento(d);
    t.setValorDocumento(l.amount(153, 13));
    t.ValorRecebido = l.amount(254, 13);
    t.ValorAbatimento = l.amount(228, 13);
    t.ValorDesconto = l.amount(241, 13);
    t.ValorMoraJuros = l.amount(267, 13);
    t.ValorDespesaCobranca = l.amount(176, 13);
    t.setNossoNumero(l.text(63, 10));
    if (const QDate d = l.date(386, 6); d.isValid())
        t.DataCredito = d;
}

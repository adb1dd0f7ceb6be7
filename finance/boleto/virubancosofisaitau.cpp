#include "finance/boleto/virubancosofisaitau.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

#include <span>

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::LineReader;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

// Itaú's constructor sets the bank number (341, which the barcode keeps) and the sizes.
TVIRuBancoSofisaItau::TVIRuBancoSofisaItau(TVIRuBanco& owner) : TVIRuBancoItau(owner)
{
    fpNome = QStringLiteral("BANCO SOFISA SA");
    fpNumeroCorrespondente = 637;
}

namespace bancosofisaitau {
namespace {

struct Header400Ctx {
    const TVIRuCedente* cedente;
    QDate hoje;
};
using H4 = Header400Ctx;

constexpr Field<H4> kHeader400[] = {
    Cnab::lit<H4>(1, 11, "01REMESSA01"),
    Cnab::lit<H4>(12, 15, "COBRANCA"),
    {27, 20, Pic::A, [](const H4& c, FieldSink& s) { s.text(c.cedente->CodigoTransmissao); }},
    {47, 30, Pic::A, [](const H4& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<H4>(77, 3, "637"),
    Cnab::lit<H4>(80, 15, "BANCO SOFISA SA"),
    {95, 6, Pic::A, [](const H4& c, FieldSink& s) { s.date(c.hoje); }},
    Cnab::blanks<H4>(101, 294),
    Cnab::lit<H4>(395, 6, "000001"),
};

struct Detalhe400Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString comando;
    QString especie;
    int sequencia;
};
using D4 = Detalhe400Ctx;

bool depoisDoVencimento(const TVIRuTitulo& t, const QDate& d)
{
    return d.isValid() && t.Vencimento().isValid() && d > t.Vencimento();
}

void sequencia(const D4& c, FieldSink& s) { s.number(c.sequencia); }

// 444 positions: the record and the NF-e access key after it.
constexpr Field<D4> kDetalhe400[] = {
    Cnab::lit<D4>(1, 1, "1"),
    {2, 2, Pic::A, [](const D4& c, FieldSink& s) {
         s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pJuridica ? u"02" : u"01");
     }},
    {4, 14, Pic::Z, [](const D4& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    {18, 20, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.cedente->CodigoTransmissao.trimmed()); }},
    {38, 25, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    Cnab::zeros<D4>(63, 11),
    {74, 13, Pic::Z, [](const D4& c, FieldSink& s) { s.text(UltimosCaracteres(c.titulo->NossoNumero(), 13)); }},
    Cnab::blanks<D4>(87, 3),
    {90, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->PercentualMulta > Currency() ? u"2" : u"0"); }},
    {91, 13, Pic::N, [](const D4& c, FieldSink& s) {
         const Currency multa = std::max(c.titulo->PercentualMulta, Currency());
         s.number(EscalaPar(multa, c.titulo->MultaValorFixo ? 2 : 4));
     }},
    {104, 2, Pic::N, [](const D4& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.number(depoisDoVencimento(t, t.DataMulta) ? t.Vencimento().daysTo(t.DataMulta) : 0);
     }},
    Cnab::blanks<D4>(106, 2),
    Cnab::lit<D4>(108, 1, "4"),
    {109, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.comando); }},
    {111, 10, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {121, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<D4>(140, 3, "341"),
    Cnab::zeros<D4>(143, 5),
    {148, 2, Pic::B, [](const D4& c, FieldSink& s) { s.text(c.especie); }},
    Cnab::lit<D4>(150, 1, "N"),
    {151, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 2, Pic::Z, [](const D4& c, FieldSink& s) { s.text(c.titulo->Instrucao1.trimmed()); }},
    {159, 2, Pic::Z, [](const D4& c, FieldSink& s) { s.text(c.titulo->Instrucao2.trimmed()); }},
    {161, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::A, [](const D4& c, FieldSink& s) {
         const QDate& d = c.titulo->DataDesconto;
         s.date(d.isValid() && d >= QDate(2000, 1, 1) ? d : QDate());
     }},
    {180, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {193, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {206, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::A, [](const D4& c, FieldSink& s) {
         const TVIRuPessoa p = c.titulo->Sacado.Pessoa;
         s.text(p == TVIRuPessoa::pFisica ? u"01" : p == TVIRuPessoa::pJuridica ? u"02" : u"99");
     }},
    {221, 14, Pic::Z, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {235, 40, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {275, 40, Pic::A, [](const D4& c, FieldSink& s) {
         s.text(c.titulo->Sacado.Logradouro + QLatin1Char(' ') + c.titulo->Sacado.Numero);
     }},
    {315, 12, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {327, 8, Pic::A, [](const D4& c, FieldSink& s) { s.text(SomenteNumeros(c.titulo->Sacado.CEP)); }},
    {335, 15, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {350, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {352, 30, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    Cnab::blanks<D4>(382, 10),
    {392, 2, Pic::N, [](const D4& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.number(depoisDoVencimento(t, t.DataProtesto()) ? t.Vencimento().daysTo(t.DataProtesto()) : 0);
     }},
    Cnab::lit<D4>(394, 1, "0"),
    {395, 6, Pic::N, sequencia},
    {401, 44, Pic::Z, [](const D4& c, FieldSink& s) {
         const TVIRuListadeNFes& notas = c.titulo->ListaDadosNFe;
         s.text(notas.empty() ? QString() : notas.front()->ChaveNFe);
     }},
};

template <int N>
void linhaMensagem(const D4& c, FieldSink& s)
{
    if (c.titulo->Mensagem.size() > N)
        s.text(c.titulo->Mensagem.at(N));
}

constexpr Field<D4> kMensagem400[] = {
    Cnab::lit<D4>(1, 2, "20"),
    {3, 69, Pic::A, linhaMensagem<0>},
    {72, 69, Pic::A, linhaMensagem<1>},
    {141, 69, Pic::A, linhaMensagem<2>},
    {210, 69, Pic::A, linhaMensagem<3>},
    {279, 69, Pic::A, linhaMensagem<4>},
    Cnab::blanks<D4>(348, 47),
    {395, 6, Pic::N, sequencia},
};

constexpr Cnab::Code<T, const char*> kComandos[] = {
    {T::toRemessaBaixar, "02"}, {T::toRemessaConcederAbatimento, "04"}, {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaAlterarVencimento, "06"}, {T::toRemessaProtestar, "09"},
    {T::toRemessaCancelarInstrucaoProtesto, "18"}, {T::toRemessaNaoProtestar, "10"},
};

constexpr Cnab::Code<const char*, const char*> kEspecies[] = {
    {"DM", "01"}, {"NP", "02"}, {"CH", "03"}, {"LC", "04"}, {"RC", "05"}, {"AP", "08"}, {"DS", "12"},
};

using Tipo = Cnab::Code<int, T>;
using Texto = Cnab::Code<int, const char16_t*>;
using MotivoSofisa = Cnab::Code<const char*, const char16_t*>;

constexpr Tipo kOcorrenciasSofisa[] = {
    {1, T::toRetornoEntradaConfirmadaNaCip},
    {2, T::toRetornoRegistroConfirmado},
    {3, T::toRetornoRegistroRecusado},
    {5, T::toRetornoDadosAlterados},
    {6, T::toRetornoLiquidado},
    {8, T::toRetornoLiquidadoEmCartorio},
    {9, T::toRetornoBaixaAutomatica},
    {10, T::toRetornoBaixaPorTerSidoLiquidado},
    {12, T::toRetornoAbatimentoConcedido},
    {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado},
    {15, T::toRetornoBaixaRejeitada},
    {16, T::toRetornoInstrucaoRejeitada},
    {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {22, T::toRetornoDadosAlterados},
    {23, T::toRetornoEncaminhadoACartorio},
    {24, T::toRetornoRecebimentoInstrucaoNaoProtestar},
    {28, T::toRetornoDebitoTarifas},
    {40, T::toRetornoTarifaDeRelacaoDasLiquidacoes},
    {43, T::toRetornoBaixaPorProtesto},
    {96, T::toRetornoDebitoMensalTarifasOutrasInstrucoes},
    {97, T::toRetornoTarifaMensalBaixasCarteira},
    {98, T::toRetornoTarifaMensalRefEntradasBancosCorrespCarteira},
    {99, T::toRetornoDebitoMensalTarifasSustacaoProtestos},
};
constexpr Texto kOcorrenciasSofisaTextos[] = {
    {1, u"01-Confirma Entrada Título na CIP"},
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {5, u"05-Campo Livre Alterado"},
    {6, u"06-Liquidação Normal"},
    {8, u"08-Liquidação em Cartório"},
    {9, u"09-Baixa Automática"},
    {10, u"10-Baixa por ter sido liquidado"},
    {12, u"12-Confirma Abatimento"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Vencimento Alterado"},
    {15, u"15-Baixa Rejeitada"},
    {16, u"16-Instrução Rejeitada"},
    {19, u"19-Confirma Recebimento de Ordem de Protesto"},
    {20, u"20-Confirma Recebimento de Ordem de Sustação"},
    {22, u"22-Seu número alterado"},
    {23, u"23-Título enviado para cartório"},
    {24, u"24-Confirma recebimento de ordem de não protestar"},
    {28, u"28-Débito de Tarifas/Custas – Correspondentes"},
    {40, u"40-Tarifa de Entrada (debitada na Liquidação)"},
    {43, u"43-Baixado por ter sido protestado"},
    {96, u"96-Tarifa Sobre Instruções – Mês anterior"},
    {97, u"97-Tarifa Sobre Baixas – Mês Anterior"},
    {98, u"98-Tarifa Sobre Entradas – Mês Anterior"},
    {99, u"99-Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior"},
};
constexpr MotivoSofisa kMotivosSofisa0[] = {
    {"05", u"Solicitação de baixa para título já baixado ou liquidado"},
    {"06", u"Solicitação de baixa para título não registrado no sistema"},
    {"08", u"Solicitação de baixa para título em float"},
};
constexpr MotivoSofisa kMotivosSofisa1[] = {
    {"03", u"CEP inválido – Não temos cobrador – Cobrador não Localizado"},
    {"04", u"Sigla do Estado inválida"},
    {"05", u"Data de Vencimento inválida ou fora do prazo mínimo"},
    {"06", u"Código do Banco inválido"},
    {"08", u"Nome do sacado não informado"},
    {"10", u"Logradouro não informado"},
    {"14", u"Registro em duplicidade"},
    {"19", u"Data de desconto inválida ou maior que a data de vencimento"},
    {"20", u"Valor de IOF não numérico"},
    {"21", u"Movimento para título não cadastrado no sistema"},
    {"22", u"Valor de desconto + abatimento maior que o valor do título"},
    {"25", u"CNPJ ou CPF do sacado inválido (aceito com restrições)"},
    {"26", u"Espécie de documento inválida"},
    {"27", u"Data de emissão do título inválida"},
    {"28", u"Seu número não informado"},
    {"29", u"CEP é igual a espaço ou zeros ou não numérico"},
    {"30", u"Valor do título não numérico ou inválido"},
    {"36", u"Valor de permanência (mora) não numérico"},
    {"37", u"Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor do título"},
    {"38", u"Valor de desconto/abatimento não numérico ou inválido"},
    {"39", u"Valor de abatimento não numérico"},
    {"42", u"Título já existente em nossos registros. Nosso número não aceito"},
    {"43", u"Título enviado em duplicidade nesse movimento"},
    {"44", u"Título zerado ou em branco ou não numérico na remessa"},
    {"46", u"Título enviado fora da faixa de Nosso Número, estipulada para o cliente."},
    {"51", u"Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {"52", u"Sacador/Avalista não informado"},
    {"53", u"Prazo de vencimento do título excede ao da contratação"},
    {"54", u"Banco informado não é nosso correspondente 140-142"},
    {"55", u"Banco correspondente informado não cobra este CEP ou não possui faixas de CEP cadastradas"},
    {"56", u"Nosso número no correspondente não foi informado"},
    {"57", u"Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto inválido."},
    {"58", u"Entradas Rejeitadas – Reprovado no Represamento para Análise"},
    {"60", u"CNPJ/CPF do sacado inválido – título recusado"},
    {"87", u"Excede Prazo máximo entre emissão e vencimento"},
    {"AA", u"Serviço de cobrança inválido"},
    {"AB", u"Serviço de \"0\" ou \"5\" e banco cobrador <> zeros"},
    {"AE", u"Título não possui abatimento"},
    {"AG", u"Movto não permitido para título À Vista/Contra Apresentação"},
    {"AH", u"Cancelamento de Valores Inválidos"},
    {"AI", u"Nossa carteira inválida"},
    {"AJ", u"Modalidade com bancos correspondentes inválida"},
    {"AK", u"Título pertence a outro cliente"},
    {"AL", u"Sacado impedido de entrar nesta cobrança"},
    {"AT", u"Valor Pago Inválido"},
    {"AU", u"Data da ocorrência inválida"},
    {"AV", u"Valor da tarifa de cobrança inválida"},
    {"AX", u"Título em pagamento parcial"},
    {"AY", u"Título em Aberto e Vencido para acatar protestol"},
    {"BA", u"Banco Correspondente Recebedor não é o Cobrador Atual"},
    {"BB", u"Título deve estar em cartório para baixar"},
    {"BC", u"Análise gerencial-sacado inválido p/operação crédito"},
    {"BD", u"Análise gerencial-sacado inadimplente"},
    {"BE", u"Análise gerencial-sacado difere do exigido"},
    {"BF", u"Análise gerencial-vencto excede vencto da operação de crédito"},
    {"BG", u"Análise gerencial-sacado com baixa liquidez"},
    {"BH", u"Análise gerencial-sacado excede concentração"},
    {"CC", u"Valor de iof incompatível com a espécie documento"},
    {"CD", u"Efetivação de protesto sem agenda válida"},
    {"CE", u"Título não aceito - pessoa física"},
    {"CF", u"Excede prazo máximo da entrada ao vencimento"},
    {"CG", u"Título não aceito – por análise gerencial"},
    {"CH", u"Título em espera – em análise pelo banco"},
    {"CJ", u"Análise gerencial-vencto do titulo abaixo przcurto"},
    {"CK", u"Análise gerencial-vencto do titulo abaixo przlongo CS Título rejeitado pela checagem de duplicatas"},
    {"DA", u"Análise gerencial – Entrada de Título Descontado com limite cancelado"},
    {"DB", u"Análise gerencial – Entrada de Título Descontado com limite vencido"},
    {"DC", u"Análise gerencial - cedente com limite cancelado"},
    {"DD", u"Análise gerencial – cedente é sacado e teve seu limite cancelado"},
    {"DE", u"Análise gerencial - apontamento no Serasa"},
    {"DG", u"Endereço sacador/avalista não informado"},
    {"DH", u"Cep do sacador/avalista não informado"},
    {"DI", u"Cidade do sacador/avalista não informado"},
    {"DJ", u"Estado do sacador/avalista inválido ou n informado"},
    {"DM", u"Cliente sem Código de Flash cadastrado no cobrador"},
    {"DN", u"Título Descontado com Prazo ZERO – Recusado"},
    {"DP", u"Data de Referência menor que a Data de Emissão do Título"},
    {"DT", u"Nosso Número do Correspondente não deve ser informado"},
    {"EB", u"HSBC não aceita endereço de sacado com mais de 38 caracteres"},
    {"G1", u"Endereço do sacador incompleto ( lei 12.039)"},
    {"G2", u"Sacador impedido de movimentar"},
    {"G3", u"Concentração de cep não permitida"},
    {"G4", u"Valor do título não permitido"},
    {"HA", u"Serviço e Modalidade Incompatíveis"},
    {"HB", u"Inconsistências entre Registros Título e Sacador"},
    {"HC", u"Ocorrência não disponível"},
    {"HD", u"Título com Aceite"},
    {"HF", u"Baixa Liquidez do Sacado"},
    {"HG", u"Sacado Informou que não paga Boletos"},
    {"HH", u"Sacado não confirmou a Nota Fiscal"},
    {"HI", u"Checagem Prévia não Efetuada"},
    {"HJ", u"Sacado desconhece compra e Nota Fiscal"},
    {"HK", u"Compra e Nota Fiscal canceladas pelo sacado"},
    {"HL", u"Concentração além do permitido pela área de Crédito"},
    {"HM", u"Vencimento acima do permitido pelo área de Crédito"},
    {"HN", u"Excede o prazo limite da operação"},
    {"IX", u"Título de Cartão de Crédito não aceita instruções"},
    {"JB", u"Título de Cartão de Crédito inválido para o Produto"},
    {"JC", u"Produto somente para Cartão de Crédito"},
    {"JH", u"CB Direta com operação de Desconto Automático"},
    {"JI", u"Espécie de Documento incompatível para produto de Cartão de Crédito"},
};
constexpr MotivoSofisa kMotivosSofisa2[] = {
    {"04", u"Data de vencimento não numérica ou inválida"},
    {"05", u"Data de Vencimento inválida ou fora do prazo mínimo"},
    {"14", u"Registro em duplicidade"},
    {"19", u"Data de desconto inválida ou maior que a data de vencimento"},
    {"20", u"Campo livre não informado"},
    {"21", u"Título não registrado no sistema"},
    {"22", u"Título baixado ou liquidado"},
    {"26", u"Espécie de documento inválida"},
    {"27", u"Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"},
    {"28", u"Título tem instrução de cartório ativa"},
    {"29", u"Título não tem instrução de carteira ativa"},
    {"30", u"Existe instrução de não protestar, ativa para o título"},
    {"36", u"Valor de permanência (mora) não numérico"},
    {"37", u"Título Descontado – Instrução não permitida para a carteira"},
    {"38", u"Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa"},
    {"39", u"Título em cartório"},
    {"40", u"Instrução recusada – Reprovado no Represamento para Análise"},
    {"44", u"Título zerado ou em branco ou não numérico na remessa"},
    {"51", u"Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {"53", u"Prazo de vencimento do título excede ao da contratação"},
    {"57", u"Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto inválido."},
    {"AA", u"Serviço de cobrança inválido"},
    {"AE", u"Título não possui abatimento"},
    {"AG", u"Movimento não permitido – Título à vista ou contra apresentação"},
    {"AH", u"Cancelamento de valores inválidos"},
    {"AI", u"Nossa carteira inválida"},
    {"AK", u"Título pertence a outro cliente"},
    {"AU", u"Data da ocorrência inválida"},
    {"AY", u"Título deve estar em aberto e vencido para acatar protesto"},
    {"CB", u"Título possui protesto efetivado/a efetivar hoje"},
    {"CT", u"Título já baixado"},
    {"CW", u"Título já transferido"},
    {"DO", u"Título em Prejuízo"},
    {"JK", u"Produto não permite alteração de valor de título"},
    {"JQ", u"Título em Correspondente – Não alterar Valor"},
    {"JS", u"Título possui Descontos/Abto/Mora/Multa"},
    {"JT", u"Título possui Agenda de Protesto/Devolução"},
    {"99", u"Ocorrência desconhecida na remessa"},
};
constexpr Cnab::Code<T, std::span<const MotivoSofisa>> kGruposMotivosSofisa[] = {
    {T::toRetornoBaixaRejeitada, kMotivosSofisa0},
    {T::toRetornoComandoRecusado, kMotivosSofisa1},
    {T::toRetornoRegistroRecusado, kMotivosSofisa1},
    {T::toRetornoInstrucaoRejeitada, kMotivosSofisa2},
};

}  // namespace
}  // namespace bancosofisaitau

QString TVIRuBancoSofisaItau::Header400Sofisa(const TVIRuCedente& cedente)
{
    QString linha = Cnab::fill<bancosofisaitau::H4>(bancosofisaitau::kHeader400,
                                                    bancosofisaitau::H4{&cedente, QDate::currentDate()}, 400);
    UpperAscii(linha);
    return linha;
}

void TVIRuBancoSofisaItau::GerarRegistroHeader400(int, QStringList& remessa)
{
    remessa.append(Header400Sofisa(cedente()));
}

QString TVIRuBancoSofisaItau::GerarRegistroHeader240(int)
{
    throw EVIRuBoleto(QStringLiteral("Não permitido para o layout deste banco."));
}

void TVIRuBancoSofisaItau::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    if (LerInteiro(titulo.Carteira().trimmed()).value_or(0) != 109)
        throw EVIRuBoleto(QStringLiteral("Carteira não permitida, aceita por enquanto apenas carteira 109(Código 4)."));
    bancosofisaitau::D4 ctx{
        &titulo,
        &cedente(),
        Cnab::lookup(bancosofisaitau::kComandos, titulo.OcorrenciaOriginal.Tipo).value_or(QStringLiteral("01")),
        {},
        int(remessa.size()) + 1};
    const QString especie = titulo.EspecieDoc.trimmed();
    ctx.especie = especie;
    for (const auto& e : bancosofisaitau::kEspecies) {
        if (especie == QLatin1String(e.key))
            ctx.especie = QLatin1String(e.value);
    }
    if (bancosofisaitau::depoisDoVencimento(titulo, titulo.DataProtesto())) {
        const QString i1 = titulo.Instrucao1.trimmed();
        const QString i2 = titulo.Instrucao2.trimmed();
        const QString seis = QStringLiteral("06");
        if (i1 != seis && i2 != seis) {
            if (i1.isEmpty())
                titulo.Instrucao1 = seis;
            else
                titulo.Instrucao2 = seis;
        }
    }
    QString linha = Cnab::fill<bancosofisaitau::D4>(bancosofisaitau::kDetalhe400, ctx, 444);
    UpperAscii(linha);
    if (titulo.Mensagem.isEmpty()) {
        remessa.append(linha);
        return;
    }
    ctx.sequencia += 1;
    QString mensagem = Cnab::fill<bancosofisaitau::D4>(bancosofisaitau::kMensagem400, ctx, 400);
    UpperAscii(mensagem);
    remessa.append(linha);
    remessa.append(mensagem);
}

TVIRuTipoOcorrencia TVIRuBancoSofisaItau::CodOcorrenciaToTipo(int codigo)
{
    return Cnab::lookup(bancosofisaitau::kOcorrenciasSofisa, codigo).value_or(T::toRetornoOutrasOcorrencias);
}

// The first code of the member gives the text: "05-Campo Livre Alterado" for both 05 and 22.
QString TVIRuBancoSofisaItau::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    for (const bancosofisaitau::Tipo& row : bancosofisaitau::kOcorrenciasSofisa) {
        if (row.value == tipo)
            return Cnab::lookup(bancosofisaitau::kOcorrenciasSofisaTextos, row.key).value_or(QString());
    }
    return {};
}

QString TVIRuBancoSofisaItau::CodMotivoRejeicaoToDescricaoSofisa(TVIRuTipoOcorrencia tipo, const QString& motivo)
{
    const auto grupo = Cnab::lookup(bancosofisaitau::kGruposMotivosSofisa, tipo);
    if (!grupo)
        return motivo + QStringLiteral(" - Outros Motivos");
    for (const bancosofisaitau::MotivoSofisa& row : *grupo) {
        if (motivo == QLatin1String(row.key))
            return QString::fromUtf16(row.value);
    }
    return {};
}

void TVIRuBancoSofisaItau::conferirBancoRetorno400(const LineReader& header)
{
    if (header.numberOr(77, 3, -1) != fpNumeroCorrespondente)
        throw EVIRuBoleto(boleto().NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + fpNome);
}

void TVIRuBancoSofisaItau::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBancoItau::LerCabecalhoRetorno400(retorno);
    if (retorno.size() > 2)
        cedente().CodigoCedente = LineReader(retorno.at(1), 2).trimmed(18, 20);
}

QStringList TVIRuBancoSofisaItau::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header 400 Sofisa", 400, bancosofisaitau::kHeader400);
    p += Cnab::layoutProblems("detalhe 400 Sofisa", 444, bancosofisaitau::kDetalhe400);
    p += Cnab::layoutProblems("mensagens 400 Sofisa", 400, bancosofisaitau::kMensagem400);
    return p;
}

#include "finance/boleto/virubancodaycoval.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabnfe400.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

#include <QFileInfo>

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::LineReader;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoDaycoval::TVIRuBancoDaycoval(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNome = QStringLiteral("Banco Daycoval");
    fpNumero = 707;
    fpDigito = 2;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 3;
    fpTamanhoNumeroDocumento = 10;
}

namespace bancodaycoval {
namespace {

// Carteiras whose check digit leaves the agency out.
constexpr const char* kCarteirasSemAgencia[] = {"116", "117", "119", "134", "135", "136", "104", "147", "105",
                                                "212", "166", "113", "126", "131", "145", "150", "168"};

bool carteiraSemAgencia(const QString& carteira)
{
    for (const char* c : kCarteirasSemAgencia) {
        if (carteira == QLatin1String(c))
            return true;
    }
    return false;
}

// ---- remittance records ----------------------------------------------------------------------

struct Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString tipoInscricao;
    QString nossoNumero10;
    QString carteiraEnvio;
    QString ocorrencia;
    QString especie;
    int sequencia;
};

QString juntar(const QString& a, const QString& b, const QString& c)
{
    return a + QLatin1Char(' ') + b + QLatin1Char(' ') + c;
}

constexpr Field<Ctx> kHeader400[] = {
    Cnab::lit<Ctx>(1, 11, "01REMESSA01"),
    Cnab::lit<Ctx>(12, 15, "COBRANCA"),
    {27, 20, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->CodigoCedente); }},
    {47, 30, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<Ctx>(77, 3, "707"),
    Cnab::lit<Ctx>(80, 15, "BANCO DAYCOVAL"),
    {95, 6, Pic::N, [](const Ctx&, FieldSink& s) { s.date(QDate::currentDate()); }},
    Cnab::blanks<Ctx>(101, 294),
    Cnab::lit<Ctx>(395, 6, "000001"),
};

void sequencia(const Ctx& c, FieldSink& s) { s.number(c.sequencia); }

constexpr Field<Ctx> kDetalhe400[] = {
    Cnab::lit<Ctx>(1, 1, "1"),
    {2, 2, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.tipoInscricao); }},
    {4, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    {18, 20, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->CodigoCedente); }},
    {38, 25, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {63, 8, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(QStringView(c.nossoNumero10).mid(2)); }},
    {71, 13, Pic::A, [](const Ctx& c, FieldSink& s) {
         if (c.carteiraEnvio == QLatin1String("4"))
             s.text(QStringLiteral("00000") + c.nossoNumero10.mid(2));
     }},
    Cnab::blanks<Ctx>(84, 24),
    {108, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.carteiraEnvio); }},
    {109, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.ocorrencia); }},
    {111, 10, Pic::A, [](const Ctx& c, FieldSink& s) {
         s.text(c.titulo->NumeroDocumento.isEmpty() ? c.titulo->SeuNumero : c.titulo->NumeroDocumento);
     }},
    {121, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<Ctx>(140, 3, "707"),
    Cnab::lit<Ctx>(143, 5, "00000"),
    {148, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.especie); }},
    Cnab::lit<Ctx>(150, 1, "N"),
    {151, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    Cnab::zeros<Ctx>(157, 4),
    Cnab::zeros<Ctx>(161, 13),
    {174, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->DataDesconto); }},
    {180, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    Cnab::zeros<Ctx>(193, 26),
    {219, 2, Pic::A, [](const Ctx& c, FieldSink& s) {
         switch (c.titulo->Sacado.Pessoa) {
         case TVIRuPessoa::pFisica: s.latin1("01"); break;
         case TVIRuPessoa::pJuridica: s.latin1("02"); break;
         default: s.latin1("03"); break;
         }
     }},
    {221, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {235, 30, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    Cnab::blanks<Ctx>(265, 10),
    {275, 40, Pic::A, [](const Ctx& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(juntar(p.Logradouro, p.Numero, p.Complemento));
     }},
    {315, 12, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {327, 8, Pic::F, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {335, 15, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {350, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {352, 30, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }},
    Cnab::blanks<Ctx>(382, 10),
    Cnab::lit<Ctx>(392, 3, "000"),
    {395, 6, Pic::N, sequencia},
};

template <int N>
void linhaMensagem(const Ctx& c, FieldSink& s)
{
    if (c.titulo->Mensagem.size() > N)
        s.text(c.titulo->Mensagem.at(N));
}

constexpr Field<Ctx> kMensagem400[] = {
    Cnab::lit<Ctx>(1, 2, "20"),
    {3, 69, Pic::A, linhaMensagem<0>},
    {72, 69, Pic::A, linhaMensagem<1>},
    {141, 69, Pic::A, linhaMensagem<2>},
    {210, 69, Pic::A, linhaMensagem<3>},
    Cnab::blanks<Ctx>(279, 116),
    {395, 6, Pic::N, sequencia},
};

// ---- code tables -------------------------------------------------------------------------------

constexpr Cnab::Code<T, const char*> kComandoRemessa[] = {
    {T::toRemessaBaixar, "02"}, {T::toRemessaConcederAbatimento, "04"},
    {T::toRemessaCancelarAbatimento, "05"}, {T::toRemessaAlterarVencimento, "06"},
    {T::toRemessaAlterarUsoEmpresa, "07"}, {T::toRemessaAlterarSeuNumero, "08"},
    {T::toRemessaProtestar, "09"}, {T::toRemessaNaoProtestar, "10"},
    {T::toRemessaDispensarJuros, "11"}, {T::toRemessaSustarProtesto, "18"},
};

constexpr Cnab::Code<int, T> kRemessaPorCodigo[] = {
    {2, T::toRemessaBaixar}, {4, T::toRemessaConcederAbatimento}, {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento}, {7, T::toRemessaAlterarUsoEmpresa}, {8, T::toRemessaAlterarSeuNumero},
    {9, T::toRemessaProtestar}, {10, T::toRemessaCancelarInstrucaoProtesto},
    {11, T::toRemessaProtestoFinsFalimentares}, {18, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {30, T::toRemessaExcluirSacadorAvalista}, {31, T::toRemessaOutrasAlteracoes},
    {34, T::toRemessaBaixaporPagtoDiretoCedente}, {35, T::toRemessaCancelarInstrucao},
    {37, T::toRemessaAlterarVencimentoSustarProtesto}, {38, T::toRemessaCedenteDiscordaSacado},
    {47, T::toRemessaCedenteSolicitaDispensaJuros},
};

constexpr Cnab::Code<int, T> kRetornoPorCodigo[] = {
    {1, T::toRetornoEntradaConfirmadaNaCip}, {2, T::toRetornoRegistroConfirmado},
    {3, T::toRetornoRegistroRecusado}, {5, T::toRetornoAlteracaoSeuNumero}, {22, T::toRetornoAlteracaoSeuNumero},
    {6, T::toRetornoLiquidado}, {8, T::toRetornoLiquidadoEmCartorio}, {9, T::toRetornoBaixaAutomatica},
    {10, T::toRetornoBaixaPorTerSidoLiquidado}, {12, T::toRetornoAbatimentoConcedido},
    {13, T::toRetornoAbatimentoCancelado}, {14, T::toRetornoVencimentoAlterado},
    {15, T::toRetornoBaixaRejeitada}, {16, T::toRetornoInstrucaoRejeitada},
    {19, T::toRetornoRecebimentoInstrucaoProtestar}, {20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, T::toRetornoEncaminhadoACartorio}, {24, T::toRetornoRecebimentoInstrucaoNaoProtestar},
    {28, T::toRetornoDebitoTarifas}, {40, T::toRetornoDebitoTarifas}, {96, T::toRetornoDebitoTarifas},
    {97, T::toRetornoDebitoTarifas}, {98, T::toRetornoDebitoTarifas}, {99, T::toRetornoDebitoTarifas},
    {43, T::toRetornoProtestado},
};

// The code a type is written back as (the first code of the table above wins for 5/22 and 28...99).
constexpr Cnab::Code<int, const char16_t*> kDescricao[] = {
    {1, u"01 Entrada Confirmada na CIP"}, {2, u"02 Entrada Confirmada"}, {3, u"03 Entrada Rejeitada"},
    {5, u"05 Campo Livre Alterado"}, {6, u"06 Liquidação Normal"}, {8, u"08 Liquidação em Cartório"},
    {9, u"09 Baixa Automática"}, {10, u"10 Baixa pôr ter sido liquidado"}, {12, u"12 Confirma Abatimento"},
    {13, u"13 Abatimento Cancelado"}, {14, u"14 Vencimento Alterado"}, {15, u"15 Baixa Rejeitada"},
    {16, u"16 Instrução Rejeitada"}, {19, u"19 Confirma Recebimento de Ordem de Protesto"},
    {20, u"20 Confirma Recebimento de Ordem de Sustação"}, {23, u"23 Título enviado para Cartório"},
    {24, u"24 Confirma recebimento de ordem de não protestar"},
    {28, u"28 Débito de tarifas/custas – Correspondentes"}, {43, u"43 Baixado por ter sido protestado"},
};

constexpr Cnab::Code<const char*, const char16_t*> kMotivosBaixa[] = {
    {"05", u"05-Solicitação de baixa para título já baixado ou liquidado"},
    {"06", u"06-Solicitação de baixa para título não registrado no sistema"},
    {"08", u"08-Solicitação de baixa para título em float"},
};

constexpr Cnab::Code<const char*, const char16_t*> kMotivosInstrucao[] = {
    {"04", u"04-Data de Vencimento não numérica ou inválida"},
    {"05", u"05-Data de vencimento inválida ou fora do prazo mínimo"},
    {"14", u"14-Registro em duplicidade"},
    {"19", u"19-Data de desconto inválida ou maior que a data de vencimento"},
    {"20", u"20-Campo livre informado"},
    {"21", u"21-Título não registrado no sistema"},
    {"22", u"22-Título baixada ou liquidado"},
    {"26", u"26-Espécie de documento inválida"},
    {"27", u"27-Instrução não aceita, pôr não ter sido emitida ordem de protesto ao cartório"},
    {"28", u"28-Título tem instrução de cartório ativa"},
    {"29", u"29-Título não tem instrução de cartório ativa"},
    {"30", u"30-Existe instrução de não protestar, ativa para o título"},
    {"36", u"36-Valor de permanência (mora) não numérico"},
    {"37", u"37-Título Descontado Instrução não permitida para a carteira"},
    {"38", u"38-Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa"},
    {"39", u"39-Título em cartório"},
    {"40", u"40-Instrução recusada - cobrança vinculada / caucionada"},
    {"44", u"44-Título zerado ou em brancos ou não numérico na remessa"},
    {"99", u"99-Ocorrência desconhecida na remessa"},
};

constexpr Cnab::Code<const char*, const char16_t*> kMotivosEntrada[] = {
    {"03", u"03-CEP inválido – Não temos cobrador – Cobrador não Localizado"},
    {"04", u"04-Sigla do Estado inválida"},
    {"05", u"05-Data de Vencimento inválida ou fora do prazo mínimo"},
    {"06", u"06-Código do Banco inválido"},
    {"08", u"08-Nome do sacado não informado"},
    {"10", u"10-Logradouro não informado"},
    {"14", u"14-Registro em duplicidade"},
    {"19", u"19-Data de desconto inválida ou maior que a data de vencimento"},
    {"20", u"20-Valor de IOF não numérico"},
    {"21", u"21-Movimento para título não cadastrado no sistema"},
    {"22", u"22-Valor de desconto + abatimento maior que o valor do título"},
    {"25", u"25-CNPJ ou CPF do sacado inválido (aceito com restrições)"},
    {"26", u"26-Espécies de documento inválida (difere de 01...10,13 e 99)"},
    {"27", u"27-Data de emissão do título inválida"},
    {"28", u"28-Seu número não informado"},
    {"29", u"29-CEP é igual a espaço ou zeros; ou não numérico"},
    {"30", u"30-Valor do título não numérico ou inválido"},
    {"36", u"36-Valor de permanência não numérico"},
    {"37", u"37-Valor de permanência inconsistente, pois, dentro de um  mês, será maior que o valor do título"},
    {"15", u"15-37"},
    {"Va", u"Valor -or de permanência inconsistente, pois, dentro de um mês, será maior que o valor do título"},
    {"38", u"38-Valor de desconto/abatimento não numérico ou inválido"},
    {"39", u"39-Valor de abatimento não numérico"},
    {"42", u"42-Título já existente em nossos registros. Nosso número não aceito"},
    {"43", u"43-Título enviado em duplicidade nesse movimento"},
    {"44", u"44-Título zerado ou em branco; ou não numérico na remessa"},
    {"46", u"46-Título enviado fora da faixa de Nosso Número, estipulada para o cliente."},
    {"51", u"51-Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {"52", u"52-Sacador/Avalista não informado"},
    {"53", u"53-Prazo de vencimento do título excede ao da contratação"},
    {"54", u"54-Banco informado não é nosso correspondente 140-142"},
    {"55", u"55-Banco correspondente informado não cobra este CEP ou não possui faixas de CEP cadastradas"},
    {"56", u"56-Nosso número no correspondente não foi informado"},
    {"57", u"57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto inválido."},
    {"58", u"58-Entradas Rejeitadas – Reprovado no Represamento para Análise"},
    {"60", u"60-CNPJ/CPF do sacado inválido – título recusado"},
    {"87", u"87-Excede Prazo máximo entre emissão e vencimento"},
    {"99", u"99-Título não acatado pelo banco – entrar em contato Gerente da conta"},
    {"AA", u"AA-Serviço de Cobrança inválido"},
    {"AB", u"AB-Nossa Carteira inválida"},
    {"AE", u"AE-Título não possui abatimento"},
    {"AG", u"AG-Movimento não permitido – Título à vista ou contra apresentação"},
    {"AI", u"AI-Nossa Cobrança inválida"},
    {"AJ", u"AJ-Modalidade com bancos correspondentes inválida"},
    {"AK", u"AK-Título pertence a outro cliente"},
    {"AL", u"AL-Sacado impedido de entrar nesta cobrança"},
    {"AU", u"AU-Data de ocorrência inválida"},
    {"AV", u"AV-Valor de tarifa de cobrança inválida"},
    {"AX", u"AX-Título em pagamento parcial"},
    {"AY", u"AY-Título deve estar em aberto e vencido para acatar protesto"},
    {"BC", u"BC-Análise gerencial-sacado inválido p/operação crédito"},
    {"BD", u"BD-Análise gerencial-sacado inadimplente"},
    {"BE", u"BE-Análise gerencial-sacado difere do exigido"},
    {"BF", u"BF-Análise gerencial-vencto excede vencto da operação de crédito"},
    {"BG", u"BG-Análise gerencial-sacado com baixa liquidez"},
    {"BH", u"BH-Análise gerencial-sacado excede concentração"},
    {"CB", u"CB-Título possui protesto efetivado/a efetivar hoje"},
    {"CC", u"CC-Valor de iof incompatível com a espécie documento"},
    {"CD", u"CD-Efetivação de protesto sem agenda válida"},
    {"CE", u"CE-Título não aceito - pessoa física"},
    {"CF", u"CF-Excede prazo máximo da entrada ao vencimento"},
    {"CG", u"CG-Título não aceito – por análise gerencial"},
    {"CH", u"CH-Título em espera – em análise pelo banco"},
    {"CJ", u"CJ-Análise gerencial-vencto do titulo abaixo przcurto"},
    {"CK", u"CK-Análise gerencial-vencto do titulo abaixo przlongo"},
    {"CS", u"CS-Título rejeitado pela checagem de duplicatas"},
    {"CT", u"CT-Título já baixado"},
    {"DA", u"DA-Análise gerencial – Entrada de Título Descontado com limite cancelado"},
    {"DB", u"DB-Análise gerencial – Entrada de Título Descontado com limite vencido"},
    {"DC", u"DC-Análise gerencial - cedente com limite cancelado"},
    {"DD", u"DD-Análise gerencial – cedente é sacado e teve seu limite cancelado"},
    {"DE", u"DE-Análise gerencial - apontamento no Serasa"},
    {"DG", u"DG-Endereço sacador/avalista não informado"},
    {"DH", u"DH-Cep do sacador/avalista não informado"},
    {"DI", u"DI-Cidade do sacador/avalista não informado"},
    {"DJ", u"DJ-Estado do sacador/avalista inválido ou n informado"},
    {"DM", u"DM-Cliente sem Código de Flash cadastrado no cobrador"},
    {"DN", u"DN-Título Descontado com Prazo ZERO – Recusado"},
    {"DO", u"DO-Título em Prejuízo"},
    {"DP", u"DP-Data de Referência menor que a Data de Emissão do Título"},
    {"DT", u"DT-Nosso Número do Correspondente não deve ser informado"},
    {"EB", u"EB-HSBC não aceita endereço de sacado com mais de 38 caracteres"},
};

template <std::size_t N>
std::optional<QString> motivo(const Cnab::Code<const char*, const char16_t*> (&tabela)[N], const QString& codigo)
{
    for (const auto& row : tabela) {
        if (codigo == QLatin1String(row.key))
            return QString::fromUtf16(row.value);
    }
    return std::nullopt;
}

}  // namespace
}  // namespace bancodaycoval

QString TVIRuBancoDaycoval::GetLocalPagamento()
{
    return QStringLiteral("Pagavel em toda rede bancaria");
}

QString TVIRuBancoDaycoval::DefineDoctoDigitoNossoNumero(const TVIRuTitulo& titulo)
{
    const QString nossoNumero = PadLeft(titulo.NossoNumero(), 10);
    if (bancodaycoval::carteiraSemAgencia(titulo.Carteira()))
        return titulo.Carteira() + nossoNumero;
    return cedente().Agencia() + titulo.Carteira() + nossoNumero;
}

QString TVIRuBancoDaycoval::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    return QString::number(CalcDigito::Modulo10(DefineDoctoDigitoNossoNumero(titulo)));
}

QString TVIRuBancoDaycoval::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const QString livre = c.Agencia() + titulo.Carteira() + c.Operacao + PadLeft(titulo.NossoNumero(), 10)
        + CalcularDigitoVerificador(titulo);
    // Agency 4, carteira 3 and operation 7 make the 25 digits; any other size would move the
    // nosso número inside the barcode.
    if (livre.size() != 25 || !SoDigitos(livre))
        throw EVIRuBoleto(QStringLiteral("Agência (4), carteira (3) e operação (7) do Daycoval devem ser só dígitos: %1 %2 %3")
                              .arg(c.Agencia(), titulo.Carteira(), c.Operacao));
    return livre;
}

QString TVIRuBancoDaycoval::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    QString texto = titulo.Carteira() + PadLeft(titulo.NossoNumero(), 10);
    texto.insert(3, QLatin1Char('/'));
    texto.insert(14, QLatin1Char('-'));
    return texto + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoDaycoval::TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo)
{
    return Cnab::lookup(bancodaycoval::kComandoRemessa, tipo).value_or(QStringLiteral("01"));
}

TVIRuTipoOcorrencia TVIRuBancoDaycoval::CodOcorrenciaToTipoRemessa(int codigo)
{
    return Cnab::lookup(bancodaycoval::kRemessaPorCodigo, codigo).value_or(T::toRemessaRegistrar);
}

TVIRuTipoOcorrencia TVIRuBancoDaycoval::CodOcorrenciaToTipo(int codigo)
{
    return Cnab::lookup(bancodaycoval::kRetornoPorCodigo, codigo).value_or(T::toRetornoOutrasOcorrencias);
}

QString TVIRuBancoDaycoval::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    if (tipo == T::toRetornoRegistroConfirmado)
        return QStringLiteral("02");
    return ZeroFill(Cnab::reverseLookup(bancodaycoval::kRetornoPorCodigo, tipo).value_or(2), 2);
}

QString TVIRuBancoDaycoval::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    return Cnab::lookup(bancodaycoval::kDescricao, TipoOcorrenciaToCod(tipo).toInt()).value_or(QString());
}

QString TVIRuBancoDaycoval::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& codigo)
{
    std::optional<QString> texto;
    switch (tipo) {
        case T::toRetornoBaixaRejeitada:
            texto = bancodaycoval::motivo(bancodaycoval::kMotivosBaixa, codigo);
            break;
        case T::toRetornoInstrucaoRejeitada:
            texto = bancodaycoval::motivo(bancodaycoval::kMotivosInstrucao, codigo);
            break;
        case T::toRetornoRegistroRecusado:
            texto = bancodaycoval::motivo(bancodaycoval::kMotivosEntrada, codigo);
            break;
        default:
            return {};
    }
    return texto.value_or(codigo + QStringLiteral("-Motivo desconhecido"));
}

// ---- remittance ----------------------------------------------------------------------------------

QString TVIRuBancoDaycoval::CalcularNomeArquivoRemessa()
{
    TVIRuBoleto& b = boleto();
    const QString pasta = b.DirArqRemessa.endsWith(QLatin1Char('/')) ? b.DirArqRemessa.chopped(1) : b.DirArqRemessa;
    if (!b.NomeArqRemessa.isEmpty())
        return pasta + QLatin1Char('/') + b.NomeArqRemessa;
    const QString base = pasta + QLatin1Char('/') + (b.PrefixArqRemessa.isEmpty() ? QStringLiteral("2HQ") : b.PrefixArqRemessa)
        + FormataData(QDate::currentDate(), u"ddmm");
    for (int n = 1; n < 100000; ++n) {
        const QString candidato = base + QString::number(n) + QStringLiteral(".txt");
        if (!QFileInfo::exists(candidato))
            return candidato;
    }
    throw EVIRuBoleto(QStringLiteral("Não há nome livre para o arquivo de remessa de hoje em %1").arg(pasta));
}

void TVIRuBancoDaycoval::GerarRegistroHeader400(int, QStringList& remessa)
{
    const bancodaycoval::Ctx ctx{nullptr, &cedente(), {}, {}, {}, {}, {}, 1};
    QString linha = Cnab::fill<bancodaycoval::Ctx>(bancodaycoval::kHeader400, ctx, 400);
    UpperAscii(linha);
    remessa.append(linha);
}

QString TVIRuBancoDaycoval::MontaInstrucoesCNAB400(const TVIRuTitulo& titulo, int nRegistro)
{
    if (titulo.Mensagem.isEmpty())
        return {};
    const bancodaycoval::Ctx ctx{&titulo, &cedente(), {}, {}, {}, {}, {}, nRegistro};
    return Cnab::fill<bancodaycoval::Ctx>(bancodaycoval::kMensagem400, ctx, 400);
}

QStringList TVIRuBancoDaycoval::GerarRegistrosNFe(const TVIRuTitulo& titulo, int linhas)
{
    return Cnab::registrosNFe400(titulo, linhas);
}

void TVIRuBancoDaycoval::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    const int versao = fpLayoutVersaoLote;
    QString especie = titulo.EspecieDoc;
    static constexpr Cnab::Code<const char*, const char*> kEspecies[] = {
        {"DM", "01"}, {"RC", "05"}, {"DS", "12"}, {"OU", "99"}};
    for (const auto& e : kEspecies) {
        if (especie.compare(QLatin1String(e.key), Qt::CaseInsensitive) == 0)
            especie = QLatin1String(e.value);
    }
    // Any other kind goes as it stands: it must fill its two positions exactly.
    if (especie.size() != 2)
        throw EVIRuBoleto(QStringLiteral("Espécie do documento deve ter 2 caracteres para o Daycoval: %1").arg(especie));

    const int linhas = int(remessa.size());
    const bancodaycoval::Ctx ctx{&titulo, &cedente(), DefineTipoInscricao(), PadLeft(titulo.NossoNumero(), 10),
                                 versao == 3 ? QStringLiteral("3") : versao == 4 ? QStringLiteral("4") : QStringLiteral("6"),
                                 TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo), especie, linhas + 1};
    QStringList registros{Cnab::fill<bancodaycoval::Ctx>(bancodaycoval::kDetalhe400, ctx, 400)};
    if (QString mensagem = MontaInstrucoesCNAB400(titulo, linhas + 2); !mensagem.isEmpty())
        registros.append(mensagem);
    for (QString& r : registros)
        UpperAscii(r);
    registros += GerarRegistrosNFe(titulo, linhas + int(registros.size()));
    remessa += registros;
}

QStringList TVIRuBancoDaycoval::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header", 400, bancodaycoval::kHeader400);
    p += Cnab::layoutProblems("detalhe", 400, bancodaycoval::kDetalhe400);
    p += Cnab::layoutProblems("mensagem", 400, bancodaycoval::kMensagem400);
    p += Cnab::problemasNFe400();
    return p;
}

// ---- return ----------------------------------------------------------------------------------------

int TVIRuBancoDaycoval::DefinePosicaoNossoNumeroRetorno()
{
    if (boleto().LerNossoNumeroCompleto && fpLayoutVersaoArquivo == 3)
        return 86;
    if (boleto().LerNossoNumeroCompleto && fpLayoutVersaoArquivo == 4)
        return 84;
    return 63;
}

int TVIRuBancoDaycoval::DefineTamanhoNossoNumeroRetorno()
{
    // Versions 3 and 4 carry the last 8 digits; any other reads the whole 10.
    return fpLayoutVersaoArquivo == 3 || fpLayoutVersaoArquivo == 4 ? 8 : 10;
}

void TVIRuBancoDaycoval::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const LineReader header(retorno.value(0), 1);
    conferirBancoRetorno(header.numberOr(77, 3, -1));
    if (retorno.size() < 2)
        header.fail(QStringLiteral("o arquivo termina sem o registro trailer; o arquivo está incompleto"));
    const LineReader primeiro(retorno.at(1), 2);
    primeiro.requireLength(400);
    const QString codigo = header.trimmed(27, 20);
    const QString nome = header.trimmed(47, 30);
    const int numeroArquivo = int(header.numberOr(109, 5, 0));
    const QDate dataArquivo = header.date(95, 6);
    const qint64 tipo = primeiro.numberOr(2, 2, 0);
    const QString cnpjcpf = tipo == 1 ? primeiro.text(7, 11) : primeiro.text(4, 14);
    if (!b.LeCedenteRetorno && PadLeft(codigo, 20) != PadLeft(c.CodigoCedente, 20))
        throw EVIRuBoleto(QStringLiteral("Código da Empresa do arquivo inválido."));
    b.NumeroArquivo = numeroArquivo;
    b.DataArquivo = dataArquivo;
    c.setTipoInscricao(tipo == 1 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
    if (!b.LeCedenteRetorno)
        return;
    c.setCNPJCPF(cnpjcpf);
    c.CodigoCedente = codigo;
    c.Nome = nome;
}

void TVIRuBancoDaycoval::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.text(38, 25);
    t.NumeroDocumento = l.text(117, fpTamanhoNumeroDocumento);
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.number(109, 2)));
    t.DataOcorrencia = l.date(111, 6);
    if (const QDate d = l.date(147, 6); d.isValid())   // zeros or blanks leave the title's own date
        t.setVencimento(d);
    t.setValorDocumento(l.amount(153, 13));
    t.ValorIOF = l.amount(215, 13);
    t.ValorAbatimento = l.amount(228, 13);
    t.ValorDesconto = l.amount(241, 13);
    t.ValorMoraJuros = l.amount(267, 13);
    t.ValorRecebido = l.amount(254, 13);
    t.setNossoNumero(DefineNossoNumeroRetorno(l));
    t.setCarteira(l.text(83, 3));
    t.ValorDespesaCobranca = l.amount(176, 13);
    t.NossoNumeroCorrespondente = l.text(95, 13);
    switch (l.at(108).unicode()) {
    case u'1': t.CaracTitulo = TVIRuCaracTitulo::tcSimples; break;
    case u'2': t.CaracTitulo = TVIRuCaracTitulo::tcVinculada; break;
    case u'3': t.CaracTitulo = TVIRuCaracTitulo::tcCaucionada; break;
    case u'4': t.CaracTitulo = TVIRuCaracTitulo::tcDescontada; break;
    case u'5': t.CaracTitulo = TVIRuCaracTitulo::tcDiretaEspecial; break;
    default: break;
    }
    t.Liquidacao.Banco = int(l.numberOr(166, 3, -1));
    t.Liquidacao.Agencia = l.text(169, 4);
    t.Liquidacao.Origem.clear();
    t.Liquidacao.FormaPagto.clear();
    DefineRejeicaoComplementoRetorno(l, t);
}

void TVIRuBancoDaycoval::DefineRejeicaoComplementoRetorno(const LineReader& l, TVIRuTitulo& t)
{
    for (int pos = 378; pos <= 384; pos += 2) {
        const QString codigo = l.trimmed(pos, 2);
        if (codigo.isEmpty() || codigo == QLatin1String("00"))
            continue;
        t.MotivoRejeicaoComando.append(codigo);
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, codigo));
    }
}

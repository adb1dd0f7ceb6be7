#include "finance/boleto/virubancoabcbrasil.h"

#include "core/texts.h"
#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubancosafra.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virucalcdigito.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/virutitulo.h"

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::LineReader;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoABCBrasil::TVIRuBancoABCBrasil(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNome = QStringLiteral("ABC Brasil");
    fpNumero = 246;
    fpDigito = 2;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 8;
    fpTamanhoCarteira = 3;
}

QString TVIRuBancoABCBrasil::GetLocalPagamento()
{
    return QStringLiteral("Pagavel em toda rede bancaria");
}

namespace bancoabcbrasil {
namespace {

// A number that must fit its width: cut, it would name another agency, carteira or operation.
QString numero(const QString& valor, int largura, const QString& nome)
{
    QString d = SomenteNumeros(valor);
    while (d.size() > largura && d.startsWith(QLatin1Char('0')))
        d.remove(0, 1);
    if (d.size() > largura)
        throw EVIRuBoleto(QStringLiteral("%1 não cabe em %2 dígitos para o ABC Brasil: %3").arg(nome).arg(largura).arg(valor));
    return PadLeft(d, largura, QLatin1Char('0'));
}

}  // namespace
}  // namespace bancoabcbrasil

QString TVIRuBancoABCBrasil::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    const QString digitos = cedente().Agencia() + titulo.Carteira()
        + bancoabcbrasil::numero(titulo.NossoNumero(), 10, QStringLiteral("Nosso número"));
    if (!SoDigitos(digitos))
        throw EVIRuBoleto(QStringLiteral("Agência, carteira e nosso número devem ser só dígitos para o ABC Brasil: %1").arg(digitos));
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const int p = digitos.at(i).digitValue() * peso;
        soma += p > 9 ? p / 10 + p % 10 : p;
        peso = peso == 2 ? 1 : 2;
    }
    const int resto = soma % 10;
    return QString::number(resto == 0 ? 0 : 10 - resto);
}

QString TVIRuBancoABCBrasil::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    return bancoabcbrasil::numero(cedente().Agencia(), 4, QStringLiteral("Agência"))
        + bancoabcbrasil::numero(titulo.Carteira(), 3, QStringLiteral("Carteira"))
        + bancoabcbrasil::numero(cedente().Operacao, 7, QStringLiteral("Operação"))
        + bancoabcbrasil::numero(titulo.NossoNumero(), 10, QStringLiteral("Nosso número"))
        + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoABCBrasil::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return cedente().Agencia() + cedente().AgenciaDigito + QLatin1Char('/') + titulo.Carteira() + QLatin1Char('/')
        + bancoabcbrasil::numero(titulo.NossoNumero(), 10, QStringLiteral("Nosso número")) + QLatin1Char('-')
        + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoABCBrasil::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    return cedente().Agencia() + cedente().AgenciaDigito + QLatin1Char('/') + cedente().CodigoCedente;
}

// ---------------------------------------------------------------------------------------------
// Occurrence codes

namespace bancoabcbrasil {
namespace {

using Ocorrencia = Cnab::Code<int, T>;
using CodigoDeVolta = Cnab::Code<T, int>;

constexpr Ocorrencia kOcorrencias240[] = {
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro}, {24, T::toRetornoRetiradoDeCartorio}, {25, T::toRetornoBaixaPorProtesto},
    {26, T::toRetornoInstrucaoRejeitada},             {35, T::toRetornoTituloDDAReconhecidoPagador},
    {36, T::toRetornoTituloDDANaoReconhecidoPagador}, {37, T::toRetornoTituloDDARecusadoCIP},
};
constexpr Ocorrencia kOcorrencias400[] = {
    {17, T::toRetornoLiquidadoEmCartorio},            {24, T::toRetornoCustasCartorio},
    {25, T::toRetornoRecebimentoInstrucaoProtestar},  {26, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {51, T::toRetornoTituloDDAReconhecidoPagador},    {52, T::toRetornoTituloDDANaoReconhecidoPagador},
    {53, T::toRetornoTituloDDARecusadoCIP},
};
constexpr Ocorrencia kOcorrenciasComuns[] = {
    {1, T::toRetornoTituloNaoExiste},
    {2, T::toRetornoRegistroConfirmado},
    {3, T::toRetornoRegistroRecusado},
    {4, T::toRetornoTransferenciaCarteiraEntrada},
    {5, T::toRetornoTransferenciaCarteiraBaixa},
    {6, T::toRetornoLiquidado},
    {7, T::toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, T::toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, T::toRetornoBaixaAutomatica},
    {10, T::toRetornoBaixadoInstAgencia},
    {11, T::toRetornoTituloEmSer},
    {12, T::toRetornoAbatimentoConcedido},
    {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado},
    {15, T::toRetornoProtestado},
    {16, T::toRetornoTituloJaBaixado},
    {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, T::toRetornoEncaminhadoACartorio},
    {22, T::toRetornoRetiradoDeCartorio},
    {23, T::toRetornoEntradaEmCartorio},
    {27, T::toRetornoAlteracaoUsoCedente},
    {28, T::toRetornoDebitoTarifas},
    {29, T::toRetornoOcorrenciasDoSacado},
    {30, T::toRetornoAlteracaoDadosRejeitados},
    {53, T::toRetornoTituloDDARecusadoCIP},
    {94, T::toRemessaAlterarVencSustarProtesto},
    {96, T::toRemessaAlterarSeuNumero},
    {98, T::toRetornoConfirmacaoAlteracaoJurosMora},
};

// The codes given back, by layout and then common; a type in none has no code.
constexpr CodigoDeVolta kVolta240[] = {
    {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, 17}, {T::toRetornoRetiradoDeCartorio, 24}, {T::toRetornoBaixaPorProtesto, 25},
    {T::toRetornoRecebimentoInstrucaoProtestar, 19},   {T::toRetornoInstrucaoRejeitada, 26},
    {T::toRetornoRecebimentoInstrucaoSustarProtesto, 20},
};
constexpr CodigoDeVolta kVolta400[] = {
    {T::toRetornoLiquidadoEmCartorio, 17},           {T::toRetornoCustasCartorio, 24},
    {T::toRetornoRecebimentoInstrucaoProtestar, 25}, {T::toRetornoRecebimentoInstrucaoSustarProtesto, 26},
};
// Types whose code depends on the layout: without a row in the layout's table they have none.
constexpr T kSoPorLayout[] = {
    T::toRetornoLiquidadoAposBaixaOuNaoRegistro, T::toRetornoLiquidadoEmCartorio, T::toRetornoRetiradoDeCartorio,
    T::toRetornoCustasCartorio, T::toRetornoBaixaPorProtesto, T::toRetornoInstrucaoRejeitada,
};
constexpr CodigoDeVolta kVoltaComum[] = {
    {T::toRetornoTituloNaoExiste, 1},
    {T::toRetornoRegistroConfirmado, 2},
    {T::toRetornoRegistroRecusado, 3},
    {T::toRetornoTransferenciaCarteiraEntrada, 4},
    {T::toRetornoTransferenciaCarteiraBaixa, 5},
    {T::toRetornoLiquidado, 6},
    {T::toRetornoRecebimentoInstrucaoConcederDesconto, 7},
    {T::toRetornoRecebimentoInstrucaoCancelarDesconto, 8},
    {T::toRetornoBaixaAutomatica, 9},
    {T::toRetornoTituloEmSer, 11},
    {T::toRetornoAbatimentoConcedido, 12},
    {T::toRetornoAbatimentoCancelado, 13},
    {T::toRetornoVencimentoAlterado, 14},
    {T::toRetornoEntradaEmCartorio, 23},
    {T::toRetornoAlteracaoUsoCedente, 27},
    {T::toRetornoDebitoTarifas, 28},
    {T::toRetornoOcorrenciasDoSacado, 29},
    {T::toRetornoAlteracaoDadosRejeitados, 30},
    {T::toRetornoTituloDDARecusadoCIP, 53},
    {T::toRemessaAlterarVencSustarProtesto, 94},
    {T::toRemessaAlterarSeuNumero, 96},
    {T::toRetornoConfirmacaoAlteracaoJurosMora, 98},
};

constexpr Cnab::Code<int, const char16_t*> kDescricoes[] = {
    {1, u"01-Título Não Existe"},
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {4, u"04-Transferência de Carteira/Entrada"},
    {5, u"05-Transferência de Carteira/Baixa"},
    {6, u"06-Liquidação"},
    {7, u"07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, u"09-Baixa"},
    {11, u"11-Títulos em Carteira (Em Ser)"},
    {12, u"12-Confirmação Recebimento Instrução de Abatimento"},
    {13, u"13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, u"14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, u"20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, u"23-Remessa a Cartório (Aponte em Cartório)"},
    {24, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, u"25-Protestado e Baixado (Baixa por Ter Sido Protestado)"},
    {26, u"26-Instrução Rejeitada"},
    {27, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, u"28-Débito de Tarifas/Custas"},
    {29, u"29-Ocorrências do Sacado"},
    {30, u"30-Alteração de Dados Rejeitada"},
    {53, u"53-Título DDA recusado pela CIP"},
    {94, u"94-Confirma Recebimento de Instrução de Sustar e Alterar Vencimento"},
    {96, u"96-Confirma Recebimento de Instrução de Alteração do \u2018Seu Número\u2019"},
    {98, u"98-Confirma Recebimento de Instrução de Alteração de Mora"},
};

}  // namespace
}  // namespace bancoabcbrasil

TVIRuTipoOcorrencia TVIRuBancoABCBrasil::CodOcorrenciaToTipo(int codigo)
{
    const std::optional<T> porLayout = layout() == TVIRuLayoutRemessa::c240
        ? Cnab::lookup(bancoabcbrasil::kOcorrencias240, codigo)
        : Cnab::lookup(bancoabcbrasil::kOcorrencias400, codigo);
    return porLayout.value_or(
        Cnab::lookup(bancoabcbrasil::kOcorrenciasComuns, codigo).value_or(T::toRetornoOutrasOcorrencias));
}

QString TVIRuBancoABCBrasil::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    std::optional<int> codigo = layout() == TVIRuLayoutRemessa::c240 ? Cnab::lookup(bancoabcbrasil::kVolta240, tipo)
                                                                     : Cnab::lookup(bancoabcbrasil::kVolta400, tipo);
    if (!codigo
        && std::find(std::begin(bancoabcbrasil::kSoPorLayout), std::end(bancoabcbrasil::kSoPorLayout), tipo)
            == std::end(bancoabcbrasil::kSoPorLayout))
        codigo = Cnab::lookup(bancoabcbrasil::kVoltaComum, tipo);
    if (!codigo)
        throw EVIRuBoleto(QStringLiteral("Tipo de Ocorrência de Retorno não suportada!"));
    return ZeroFill(*codigo, 2);
}

QString TVIRuBancoABCBrasil::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    return Cnab::lookup(bancoabcbrasil::kDescricoes, TipoOcorrenciaToCod(tipo).toInt()).value_or(QString());
}

// ---------------------------------------------------------------------------------------------
// Motives

namespace bancoabcbrasil {
namespace {

using Motivo = Cnab::Code<QStringView, const char16_t*>;

constexpr Motivo kRejeicoes[] = {
    {u"01", u"BANCO INVÁLIDO"},
    {u"02", u"CÓDIGO DO REGISTRO DETALHE INVÁLIDO"},
    {u"08", u"NOSSO NÚMERO INVÁLIDO/DV INVÁLIDO"},
    {u"09", u"NOSSO NÚMERO DUPLICADO"},
    {u"19", u"TÍTULO A CARGO DE BANCOS E VENCTO < XX DIAS"},
    {u"41", u"PEDIDO DE CANCEL/SUSTAÇÃO  P/ TÍTULO SEM INSTRUÇÃO"},
    {u"76", u"DÉBITO NÃO AGEND., TIPO/NUM. INSCR. DEBITADO INVÁL"},
    {u"78", u"DATA INF. OU IGUAL AO VENC. PARA DÉBITO AUTOMATICO"},
    {u"AA", u"SERVIÇO DE COBRANÇA INVÁLIDO"},
    {u"AB", u"SERVIÇO DE \"0\" OU \"5\" E BANCO COBRADOR <> ZEROS"},
    {u"CO", u"VALOR DA TARIFA É MAIOR OU IGUAL AO VALOR NOMINAL."},
    {u"DP", u"DATA DEREFERÊNCIA MENOR QUE DATA DE EMISSÃO DO TÍTULO"},
    {u"EB", u"HSBC NÃO ACEITA ENDEREÇO SACADO COM MAIS DE 38 CARACTERES"},
    {u"G1", u"ENDEREÇO DO SACADOR INCOMPLETO ( LEI 12.039)"},
    {u"HD", u"TÍTULO COM ACEITE"},
};

constexpr Motivo kTarifas[] = {
    {u"01", u"Tarifa de Extrato de Posição"},
    {u"02", u"Tarifa de Manutenção de Título Vencido"},
    {u"03", u"Tarifa de Sustação"},
    {u"04", u"Tarifa de Protesto"},
    {u"05", u"Tarifa de Outras Instruções"},
    {u"06", u"Tarifa de Outras Ocorrências"},
    {u"07", u"Tarifa de Envio de Duplicata ao Sacado"},
    {u"08", u"Custas de Protesto"},
    {u"09", u"Custas de Sustação de Protesto"},
    {u"10", u"Custas de Cartório Distribuidor"},
    {u"11", u"Custas de Edital"},
    {u"12", u"Tarifa Sobre Devolução de Título Vencido"},
    {u"13", u"Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {u"16", u"Tarifa Sobre Informações Via Fax"},
    {u"17", u"Tarifa Sobre Prorrogação de Vencimento"},
    {u"18", u"Tarifa Sobre Alteração de Abatimento/Desconto"},
    {u"19", u"Tarifa Sobre Arquivo mensal (Em Ser)"},
    {u"20", u"Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
    {u"96", u"Tarifa Sobre Instruções \u2013 Mês anterior"},
    {u"97", u"Tarifa Sobre Baixas \u2013 Mês anterior"},
    {u"98", u"Tarifa Sobre Entradas \u2013 Mês anterior"},
    {u"99", u"Tarifa Sobre Instruções de Protesto/Sustação \u2013 Mês anterior"},
};

constexpr Motivo kCanais[] = {
    {u"01", u"Por Saldo"},
    {u"02", u"Por Conta"},
    {u"03", u"No Próprio Banco"},
    {u"04", u"Compensação Eletrônica"},
    {u"05", u"Compensação Convencional"},
    {u"06", u"Por Meio Eletrônico"},
    {u"07", u"Após Feriado Local"},
    {u"08", u"Em Cartório"},
    {u"09", u"Comandada Banco"},
    {u"10", u"Comandada Cliente Arquivo"},
    {u"11", u"Comandada Cliente On-line"},
    {u"12", u"Decurso Prazo - Cliente"},
    {u"13", u"Decurso Prazo - Banco"},
    {u"14", u"Protestado"},
    {u"15", u"Título Excluído"},
};

}  // namespace
}  // namespace bancoabcbrasil

QString TVIRuBancoABCBrasil::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& motivo)
{
    const QString codigo = TipoOcorrenciaToCod(tipo);
    std::span<const bancoabcbrasil::Motivo> tabela;
    if (codigo == u"02" || codigo == u"03" || codigo == u"26" || codigo == u"30")
        tabela = bancoabcbrasil::kRejeicoes;
    else if (codigo == u"28")
        tabela = bancoabcbrasil::kTarifas;
    else if (codigo == u"06" || codigo == u"09" || codigo == u"17")
        tabela = bancoabcbrasil::kCanais;
    else
        return motivo + QStringLiteral(" - Outros Motivos");
    for (const bancoabcbrasil::Motivo& m : tabela) {
        if (m.key == motivo)
            return QString::fromUtf16(m.value);
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 remittance

namespace bancoabcbrasil {
namespace {

struct H {
    const TVIRuCedente* cedente;
    QDate hoje;
};

struct D {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString inscricao;   // type and digits, 16 characters
    QString digito;
    QString multa;       // code, value and flag, 16 characters
    QString carteira;
    QString ocorrencia;
    QString especie;
    int diasProtesto;
    int linha;           // sequence of this record
};

QString endereco(const QString& logradouro, const QString& numero, const QString& complemento)
{
    return RemoveAcentos(logradouro) + QLatin1Char(' ') + numero + QLatin1Char(' ') + complemento;
}

void sequencia(const D& c, FieldSink& s)
{
    s.number(c.linha);
}

constexpr Field<H> kHeader400[] = {
    Cnab::lit<H>(1, 11, "01REMESSA01"),
    Cnab::lit<H>(12, 15, "COBRANCA"),
    {27, 20, Pic::A, [](const H& c, FieldSink& s) { textoQueCabe(s, c.cedente->CodigoTransmissao, QStringLiteral("Código de transmissão")); }},
    {47, 30, Pic::A, [](const H& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<H>(77, 3, "246"),
    Cnab::lit<H>(80, 15, "ABC Brasil"),
    {95, 6, Pic::N, [](const H& c, FieldSink& s) { s.date(c.hoje); }},
    Cnab::blanks<H>(101, 294),
    Cnab::lit<H>(395, 6, "000001"),
};

constexpr Field<D> kDetalhe400[] = {
    Cnab::lit<D>(1, 1, "1"),
    {2, 16, Pic::A, [](const D& c, FieldSink& s) { s.text(c.inscricao); }},
    {18, 20, Pic::A, [](const D& c, FieldSink& s) { textoQueCabe(s, c.cedente->CodigoTransmissao, QStringLiteral("Código de transmissão")); }},
    {38, 25, Pic::A, [](const D& c, FieldSink& s) { textoQueCabe(s, c.titulo->SeuNumero, QStringLiteral("Seu número")); }},
    {63, 10, Pic::Z, [](const D& c, FieldSink& s) { s.text(c.titulo->NossoNumero()); }},
    {73, 1, Pic::A, [](const D& c, FieldSink& s) { s.text(c.digito); }},
    Cnab::blanks<D>(74, 16),
    {90, 16, Pic::A, [](const D& c, FieldSink& s) { s.text(c.multa); }},
    Cnab::blanks<D>(106, 2),
    {108, 1, Pic::A, [](const D& c, FieldSink& s) { s.text(c.carteira); }},
    {109, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.ocorrencia); }},
    {111, 10, Pic::A, [](const D& c, FieldSink& s) { textoQueCabe(s, c.titulo->NumeroDocumento, QStringLiteral("Número do documento")); }},
    {121, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<D>(140, 8, "24600000"),
    {148, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.especie); }},
    {150, 1, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N"); }},
    {151, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 4, Pic::A, [](const D& c, FieldSink& s) { s.text(c.diasProtesto < 1 ? u"1000" : u"0000"); }},
    {161, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->DataDesconto); }},
    {180, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {193, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {206, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.Pessoa == TVIRuPessoa::pFisica ? u"01" : u"02"); }},
    {221, 14, Pic::Z, [](const D& c, FieldSink& s) { digitosQueCabem(s, c.titulo->Sacado.CNPJCPF, QStringLiteral("CNPJ/CPF do pagador")); }},
    {235, 30, Pic::A, [](const D& c, FieldSink& s) { s.text(RemoveAcentos(c.titulo->Sacado.NomeSacado)); }},
    Cnab::blanks<D>(265, 10),
    {275, 40, Pic::A, [](const D& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(endereco(p.Logradouro, p.Numero, p.Complemento));
     }},
    {315, 12, Pic::A, [](const D& c, FieldSink& s) { s.text(RemoveAcentos(c.titulo->Sacado.Bairro)); }},
    {327, 8, Pic::Z, [](const D& c, FieldSink& s) { digitosQueCabem(s, c.titulo->Sacado.CEP, QStringLiteral("CEP")); }},
    {335, 15, Pic::A, [](const D& c, FieldSink& s) { s.text(RemoveAcentos(c.titulo->Sacado.Cidade)); }},
    {350, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(RemoveAcentos(c.titulo->Sacado.UF)); }},
    {352, 30, Pic::B, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista.left(30)); }},
    Cnab::blanks<D>(382, 10),
    {392, 2, Pic::N, [](const D& c, FieldSink& s) { s.number(std::max(c.diasProtesto, 0)); }},
    Cnab::lit<D>(394, 1, "0"),
    {395, 6, Pic::N, sequencia},
};

constexpr Field<D> kBeneficiarioFinal400[] = {
    Cnab::lit<D>(1, 1, "5"),
    Cnab::blanks<D>(2, 120),
    {122, 16, Pic::A, [](const D& c, FieldSink& s) { s.text(c.inscricao); }},
    {138, 40, Pic::A, [](const D& c, FieldSink& s) {
         const TVIRuSacadoAvalista& a = c.titulo->Sacado.SacadoAvalista;
         s.text(endereco(a.Logradouro, a.Numero, a.Complemento));
     }},
    {178, 12, Pic::A, [](const D& c, FieldSink& s) { s.text(RemoveAcentos(c.titulo->Sacado.SacadoAvalista.Bairro)); }},
    {190, 8, Pic::Z, [](const D& c, FieldSink& s) { digitosQueCabem(s, c.titulo->Sacado.SacadoAvalista.CEP, QStringLiteral("CEP do avalista")); }},
    {198, 15, Pic::A, [](const D& c, FieldSink& s) { s.text(RemoveAcentos(c.titulo->Sacado.SacadoAvalista.Cidade)); }},
    {213, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(RemoveAcentos(c.titulo->Sacado.SacadoAvalista.UF)); }},
    Cnab::blanks<D>(215, 180),
    {395, 6, Pic::N, sequencia},
};

// The message lines: Informativo when it has text, else Mensagem.
template <int N>
void linhaMensagem(const D& c, FieldSink& s)
{
    const QStringList& fonte = c.titulo->Informativo.join(QString()).isEmpty() ? c.titulo->Mensagem : c.titulo->Informativo;
    s.text(RemoveAcentos(fonte.value(N)));
}

constexpr Field<D> kMensagem400[] = {
    Cnab::lit<D>(1, 2, "20"),
    {3, 69, Pic::A, linhaMensagem<0>},
    {72, 69, Pic::A, linhaMensagem<1>},
    {141, 69, Pic::A, linhaMensagem<2>},
    {210, 69, Pic::A, linhaMensagem<3>},
    {279, 69, Pic::A, linhaMensagem<4>},
    Cnab::blanks<D>(348, 47),
    {395, 6, Pic::N, sequencia},
};

constexpr Cnab::Code<T, const char*> kOcorrencias[] = {
    {T::toRemessaRegistrar, "01"},          {T::toRemessaBaixar, "02"},          {T::toRemessaConcederAbatimento, "04"},
    {T::toRemessaCancelarAbatimento, "05"}, {T::toRemessaAlterarVencimento, "06"}, {T::toRemessaProtestar, "09"},
    {T::toRemessaSustarProtesto, "18"},     {T::toRemessaNaoProtestar, "10"},    {T::toRemessaAlterarValorTitulo, "47"},
};

constexpr Cnab::Code<QStringView, const char*> kEspecies[] = {
    {u"DM", "01"}, {u"NP", "02"}, {u"CHQ", "03"}, {u"LC", "04"}, {u"RC", "05"},
    {u"AS", "08"}, {u"DS", "12"}, {u"CC", "31"}, {u"OUT", "99"},
};

// Three invoices per record, each number (15), value (13), issue date (8) and key (44).
QString registroNFe(const TVIRuListadeNFes& notas, size_t primeira, int sequencia)
{
    QString linha = QStringLiteral("4");
    for (size_t i = primeira; i < primeira + 3; ++i) {
        if (i >= notas.size()) {
            linha += QString(15, QLatin1Char(' ')) + QString(65, QLatin1Char('0'));
            continue;
        }
        const TVIRuDadosNFe& n = *notas[i];
        const QString chave = SomenteNumeros(n.ChaveNFe);
        const qint64 centavos = EmCentavos(n.ValorNFe);
        if (n.NumNFe.size() > 15 || chave.size() > 44 || centavos < 0 || centavos > 9999999999999LL)
            throw EVIRuBoleto(QStringLiteral("Nota fiscal não cabe no registro do arquivo: %1").arg(n.NumNFe));
        linha += n.NumNFe.leftJustified(15, QLatin1Char(' ')) + ZeroFill(centavos, 13) + FormataData(n.EmissaoNFe, u"ddmmyyyy")
            + PadLeft(chave, 44, QLatin1Char('0'));
    }
    return linha + QString(153, QLatin1Char(' ')) + ZeroFill(sequencia, 6);
}

}  // namespace
}  // namespace bancoabcbrasil

void TVIRuBancoABCBrasil::GerarRegistroHeader400(int, QStringList& remessa)
{
    QString linha = Cnab::fill<bancoabcbrasil::H>(bancoabcbrasil::kHeader400, {&cedente(), QDate::currentDate()}, 400);
    UpperAscii(linha);
    remessa.append(linha);
}

void TVIRuBancoABCBrasil::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    const TVIRuCedente& c = cedente();
    const TVIRuSacadoAvalista& avalista = titulo.Sacado.SacadoAvalista;
    const bool comAvalista = !avalista.CNPJCPF.trimmed().isEmpty();
    bancoabcbrasil::D ctx{&titulo, &c, {}, CalcularDigitoVerificador(titulo), {}, QStringLiteral("0"),
                          Cnab::lookup(bancoabcbrasil::kOcorrencias, titulo.OcorrenciaOriginal.Tipo).value_or(QStringLiteral("01")),
                          {}, 0, int(remessa.size()) + 1};
    const QString documento = SomenteNumeros(comAvalista ? avalista.CNPJCPF : c.CNPJCPF());
    if (documento.size() > 14)
        throw EVIRuBoleto(QStringLiteral("CNPJ/CPF não cabe em 14 dígitos do arquivo: %1").arg(documento));
    const TVIRuPessoa pessoa = comAvalista ? avalista.Pessoa : c.TipoInscricao();
    const int tipo = (comAvalista ? 3 : 1) + (pessoa == TVIRuPessoa::pFisica ? 0 : 1);
    ctx.inscricao = ZeroFill(tipo, 2) + PadLeft(documento, 14, QLatin1Char('0'));

    qint64 valorMulta = 0;
    QChar codigoMulta = QLatin1Char('0');
    if (titulo.MultaValorFixo) {
        codigoMulta = QLatin1Char('1');
        valorMulta = EmCentavos(titulo.ValorDocumento() * titulo.PercentualMulta / qint64(100));
    } else if (titulo.PercentualMulta > Currency()) {
        codigoMulta = QLatin1Char('2');
        valorMulta = EscalaPar(titulo.PercentualMulta, 4);
    }
    if (valorMulta > 9999999999999LL)
        throw EVIRuBoleto(QStringLiteral("Multa não cabe em 13 dígitos do arquivo: %1").arg(FormataValorBR(titulo.PercentualMulta)));
    ctx.multa = codigoMulta + ZeroFill(valorMulta, 13) + (valorMulta < 1 ? QStringLiteral("00") : QStringLiteral("01"));

    const int carteira = int(LerInteiro(titulo.Carteira().trimmed()).value_or(0));
    ctx.carteira = carteira == 4 || carteira == 110 ? QStringLiteral("4") : carteira == 6 || carteira == 121 ? QStringLiteral("6") : QStringLiteral("0");

    const std::optional<QString> especie = Cnab::lookup(bancoabcbrasil::kEspecies, QStringView(titulo.EspecieDoc));
    if (!especie && titulo.EspecieDoc.size() != 2)   // the field takes exactly two characters
        throw EVIRuBoleto(QStringLiteral("Espécie do documento deve ter 2 caracteres para o ABC Brasil: %1").arg(titulo.EspecieDoc));
    ctx.especie = especie ? *especie : titulo.EspecieDoc;

    ctx.diasProtesto = titulo.DiasDeProtesto();
    if (ctx.diasProtesto == 0 && titulo.DataProtesto().isValid())
        ctx.diasProtesto = int(titulo.Vencimento().daysTo(titulo.DataProtesto()));
    if (ctx.diasProtesto > 99)
        throw EVIRuBoleto(QStringLiteral("Prazo de protesto não cabe em 2 dígitos do arquivo: %1 dias").arg(ctx.diasProtesto));

    // Every record of the title is built before the first is appended.
    QStringList registros{Cnab::fill<bancoabcbrasil::D>(bancoabcbrasil::kDetalhe400, ctx, 400)};
    if (comAvalista) {
        ++ctx.linha;
        registros.append(Cnab::fill<bancoabcbrasil::D>(bancoabcbrasil::kBeneficiarioFinal400, ctx, 400));
    }
    const QStringList& fonte = titulo.Informativo.join(QString()).isEmpty() ? titulo.Mensagem : titulo.Informativo;
    if (!fonte.join(QString()).isEmpty()) {
        ++ctx.linha;
        registros.append(Cnab::fill<bancoabcbrasil::D>(bancoabcbrasil::kMensagem400, ctx, 400));
    }
    for (QString& r : registros)
        UpperAscii(r);
    for (size_t i = 0; i < titulo.ListaDadosNFe.size(); i += 3)
        registros.append(bancoabcbrasil::registroNFe(titulo.ListaDadosNFe, i, ++ctx.linha));
    remessa.append(registros);
}

// ---------------------------------------------------------------------------------------------
// CNAB 240 remittance

namespace bancoabcbrasil {
namespace {

struct H240 {
    const TVIRuCedente* cedente;
    int numeroRemessa;
    QDateTime agora;
};

struct S240 {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString ocorrencia;
    QString digito;
    QString caracteristica;
    QString protesto;   // code and days
    QString baixa;      // code and days
    int registro;
};

QString tipoInscricao(TVIRuPessoa p)
{
    return p == TVIRuPessoa::pFisica ? QStringLiteral("1") : p == TVIRuPessoa::pJuridica ? QStringLiteral("2") : QStringLiteral("9");
}

void nomeCedente(FieldSink& s, const TVIRuCedente& c)
{
    s.text(RemoveAcentos(c.Nome).toUpper());
}

void convenio(FieldSink& s, const TVIRuCedente& c)
{
    textoQueCabe(s, c.Convenio, QStringLiteral("Convênio"));
}

constexpr Field<H240> kHeaderArquivo240[] = {
    Cnab::lit<H240>(1, 8, "24600000"),
    Cnab::blanks<H240>(9, 9),
    {18, 1, Pic::A, [](const H240& c, FieldSink& s) { s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pFisica ? u"1" : u"2"); }},
    {19, 14, Pic::Z, [](const H240& c, FieldSink& s) { digitosQueCabem(s, c.cedente->CNPJCPF(), QStringLiteral("CNPJ/CPF do cedente")); }},
    {33, 20, Pic::A, [](const H240& c, FieldSink& s) { convenio(s, *c.cedente); }},
    {53, 20, Pic::A, [](const H240& c, FieldSink& s) { convenio(s, *c.cedente); }},
    {73, 30, Pic::A, [](const H240& c, FieldSink& s) { nomeCedente(s, *c.cedente); }},
    Cnab::lit<H240>(103, 30, "BANCO ABC BRASIL"),
    Cnab::blanks<H240>(133, 10),
    Cnab::lit<H240>(143, 1, "1"),
    {144, 8, Pic::N, [](const H240& c, FieldSink& s) { s.date(c.agora.date()); }},
    {152, 6, Pic::A, [](const H240& c, FieldSink& s) { s.text(c.agora.time().toString(QStringLiteral("hhmmss"))); }},
    {158, 6, Pic::N, [](const H240& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::lit<H240>(164, 8, "04000000"),
    Cnab::blanks<H240>(172, 69),
};

constexpr Field<H240> kHeaderLote240[] = {
    Cnab::lit<H240>(1, 13, "24600011R01  "),
    Cnab::lit<H240>(14, 3, "030"),
    Cnab::blanks<H240>(17, 1),
    {18, 1, Pic::A, [](const H240& c, FieldSink& s) { s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pFisica ? u"1" : u"2"); }},
    {19, 15, Pic::Z, [](const H240& c, FieldSink& s) { digitosQueCabem(s, c.cedente->CNPJCPF(), QStringLiteral("CNPJ/CPF do cedente")); }},
    {34, 20, Pic::A, [](const H240& c, FieldSink& s) { convenio(s, *c.cedente); }},
    {54, 20, Pic::A, [](const H240& c, FieldSink& s) { convenio(s, *c.cedente); }},
    {74, 30, Pic::A, [](const H240& c, FieldSink& s) { nomeCedente(s, *c.cedente); }},
    Cnab::blanks<H240>(104, 80),
    {184, 8, Pic::N, [](const H240& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {192, 8, Pic::N, [](const H240& c, FieldSink& s) { s.date(c.agora.date()); }},
    Cnab::lit<H240>(200, 8, "00000000"),
    Cnab::blanks<H240>(208, 33),
};

// Positions 1 to 17 of every segment; `letra` at 14.
template <char letra>
constexpr Field<S240> kInicioSegmento[] = {
    Cnab::lit<S240>(1, 8, "24600013"),
    {9, 5, Pic::N, [](const S240& c, FieldSink& s) { s.number(c.registro); }},
    {14, 1, Pic::A, [](const S240&, FieldSink& s) { s.text(QString(QLatin1Char(letra))); }},
    Cnab::blanks<S240>(15, 1),
    {16, 2, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.ocorrencia); }},
};

constexpr Field<S240> kSegmentoP240[] = {
    {18, 20, Pic::A, [](const S240& c, FieldSink& s) { convenio(s, *c.cedente); }},
    Cnab::lit<S240>(38, 6, "500000"),
    {44, 3, Pic::Z, [](const S240& c, FieldSink& s) { digitosQueCabem(s, c.cedente->Modalidade, QStringLiteral("Modalidade")); }},
    {47, 10, Pic::Z, [](const S240& c, FieldSink& s) { digitosQueCabem(s, c.titulo->NossoNumero(), QStringLiteral("Nosso número")); }},
    {57, 1, Pic::N, [](const S240& c, FieldSink& s) { s.text(c.digito); }},
    {58, 1, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.caracteristica); }},
    // Registered, document kind 2, issued by the beneficiary: the only form the bank takes here.
    Cnab::lit<S240>(59, 3, "122"),
    {62, 1, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.cedente->IdentDistribuicao == TVIRuIdentDistribuicao::tbBancoDistribui ? u"1" : u"2"); }},
    {63, 15, Pic::A, [](const S240& c, FieldSink& s) { textoQueCabe(s, c.titulo->SeuNumero, QStringLiteral("Seu número")); }},
    {78, 8, Pic::N, [](const S240& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {86, 15, Pic::N, [](const S240& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<S240>(101, 8, "00000002"),
    {109, 1, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"S" : u"N"); }},
    {110, 8, Pic::N, [](const S240& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {118, 1, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.titulo->ValorMoraJuros > Currency() ? u"1" : u"3"); }},
    {119, 8, Pic::N, [](const S240& c, FieldSink& s) {
         if (c.titulo->ValorMoraJuros > Currency())
             s.date(c.titulo->DataMoraJuros);
         else
             s.zeros();
     }},
    {127, 15, Pic::N, [](const S240& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {142, 1, Pic::A, [](const S240& c, FieldSink& s) {
         s.text(c.titulo->ValorDesconto > Currency() && c.titulo->DataDesconto.isValid() ? u"1" : u"0");
     }},
    {143, 8, Pic::N, [](const S240& c, FieldSink& s) {
         if (c.titulo->ValorDesconto > Currency())
             s.date(c.titulo->DataDesconto);
         else
             s.zeros();
     }},
    {151, 15, Pic::N, [](const S240& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {166, 15, Pic::N, [](const S240& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {181, 15, Pic::N, [](const S240& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {196, 25, Pic::A, [](const S240& c, FieldSink& s) { textoQueCabe(s, c.titulo->NossoNumero() + c.digito, QStringLiteral("Nosso número")); }},
    {221, 3, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.protesto); }},
    {224, 4, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.baixa); }},
    Cnab::lit<S240>(228, 12, "090000000000"),
    Cnab::blanks<S240>(240, 1),
};

constexpr Field<S240> kSegmentoQ240[] = {
    {18, 1, Pic::A, [](const S240& c, FieldSink& s) { s.text(tipoInscricao(c.titulo->Sacado.Pessoa)); }},
    {19, 15, Pic::Z, [](const S240& c, FieldSink& s) { digitosQueCabem(s, c.titulo->Sacado.CNPJCPF, QStringLiteral("CNPJ/CPF do pagador")); }},
    {34, 40, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado.trimmed()); }},
    {74, 40, Pic::A, [](const S240& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text((p.Logradouro.trimmed() + QLatin1Char(' ') + p.Numero.trimmed() + p.Complemento.trimmed()).trimmed());
     }},
    {114, 15, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro.trimmed()); }},
    {129, 8, Pic::Z, [](const S240& c, FieldSink& s) { digitosQueCabem(s, c.titulo->Sacado.CEP, QStringLiteral("CEP")); }},
    {137, 15, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade.trimmed()); }},
    {152, 2, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {154, 1, Pic::A, [](const S240& c, FieldSink& s) {
         const TVIRuSacadoAvalista& a = c.titulo->Sacado.SacadoAvalista;
         s.text(a.CNPJCPF.trimmed().isEmpty() ? QStringLiteral("0") : a.Pessoa == TVIRuPessoa::pNenhum ? QStringLiteral(" ") : tipoInscricao(a.Pessoa));
     }},
    {155, 15, Pic::Z, [](const S240& c, FieldSink& s) {
         digitosQueCabem(s, c.titulo->Sacado.SacadoAvalista.CNPJCPF, QStringLiteral("CNPJ/CPF do avalista"));
     }},
    {170, 40, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }},
    Cnab::lit<S240>(210, 3, "000"),
    Cnab::blanks<S240>(213, 28),
};

constexpr Field<S240> kSegmentoR240[] = {
    Cnab::lit<S240>(18, 1, "0"),
    Cnab::zeros<S240>(19, 23),
    Cnab::lit<S240>(42, 1, "0"),
    Cnab::zeros<S240>(43, 23),
    {66, 1, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.titulo->PercentualMulta > Currency() ? u"2" : u"0"); }},
    {67, 8, Pic::N, [](const S240& c, FieldSink& s) {
         if (c.titulo->PercentualMulta > Currency())
             s.date(c.titulo->DataMulta);
         else
             s.zeros();
     }},
    {75, 15, Pic::N, [](const S240& c, FieldSink& s) {
         if (c.titulo->PercentualMulta > Currency())
             s.number(EscalaPar(c.titulo->PercentualMulta, 4));
         else
             s.zeros();
     }},
    Cnab::blanks<S240>(90, 151),
};

template <int N>
void linhaMensagem240(const S240& c, FieldSink& s)
{
    s.text(c.titulo->Mensagem.value(N));
}

constexpr Field<S240> kSegmentoS240[] = {
    Cnab::lit<S240>(18, 3, "101"),
    {21, 70, Pic::A, linhaMensagem240<0>},
    {91, 70, Pic::A, linhaMensagem240<1>},
    Cnab::lit<S240>(161, 2, "01"),
    Cnab::blanks<S240>(163, 78),
};

// An invoice of segment Y: number (15), value (15), issue date (8) and key (44).
template <int N>
void notaFiscal(const S240& c, FieldSink& s)
{
    const TVIRuListadeNFes& notas = c.titulo->ListaDadosNFe;
    if (size_t(N) >= notas.size()) {
        s.text(QString(15, QLatin1Char(' ')) + QString(67, QLatin1Char('0')));
        return;
    }
    const TVIRuDadosNFe& n = *notas[N];
    const QString chave = SomenteNumeros(n.ChaveNFe);
    const qint64 centavos = EmCentavos(n.ValorNFe);
    if (n.NumNFe.size() > 15 || chave.size() > 44 || centavos < 0 || QString::number(centavos).size() > 15)
        throw EVIRuBoleto(QStringLiteral("Nota fiscal não cabe no registro do arquivo: %1").arg(n.NumNFe));
    s.text(n.NumNFe.leftJustified(15, QLatin1Char(' ')) + ZeroFill(centavos, 15) + FormataData(n.EmissaoNFe, u"ddmmyyyy")
           + chave.leftJustified(44, QLatin1Char(' ')));
}

constexpr Field<S240> kSegmentoY240[] = {
    Cnab::lit<S240>(18, 2, "52"),
    {20, 82, Pic::A, notaFiscal<0>},
    {102, 82, Pic::A, notaFiscal<1>},
    Cnab::blanks<S240>(184, 57),
};

constexpr Cnab::Code<T, const char*> kOcorrenciasRemessa240[] = {
    {T::toRemessaBaixar, "02"},
    {T::toRemessaConcederAbatimento, "04"},
    {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaConcederDesconto, "07"},
    {T::toRemessaCancelarDesconto, "08"},
    {T::toRemessaAlterarVencimento, "06"},
    {T::toRemessaProtestar, "09"},
    {T::toRemessaSustarProtestoBaixarTitulo, "10"},
    {T::toRemessaSustarProtestoManterCarteira, "11"},
    {T::toRemessaRecusaAlegacaoSacado, "30"},
};

}  // namespace
}  // namespace bancoabcbrasil

QString TVIRuBancoABCBrasil::GerarRegistroHeader240(int numeroRemessa)
{
    const bancoabcbrasil::H240 ctx{&cedente(), numeroRemessa, QDateTime::currentDateTime()};
    const QString texto = Cnab::fill<bancoabcbrasil::H240>(bancoabcbrasil::kHeaderArquivo240, ctx, 240)
        + QStringLiteral("\r\n") + Cnab::fill<bancoabcbrasil::H240>(bancoabcbrasil::kHeaderLote240, ctx, 240);
    m_sequencia240 = 0;
    std::fill(std::begin(m_quantidade240), std::end(m_quantidade240), 0);
    std::fill(std::begin(m_valor240), std::end(m_valor240), Currency());
    return texto;
}

QString TVIRuBancoABCBrasil::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    bancoabcbrasil::S240 ctx{&titulo, &cedente(),
                             Cnab::lookup(bancoabcbrasil::kOcorrenciasRemessa240, titulo.OcorrenciaOriginal.Tipo).value_or(QStringLiteral("01")),
                             CalcularDigitoVerificador(titulo), {}, {}, {}, 0};
    int indice = -1;
    switch (titulo.CaracTitulo) {
    case TVIRuCaracTitulo::tcSimples: indice = 0; ctx.caracteristica = QStringLiteral("1"); break;
    case TVIRuCaracTitulo::tcVinculada: indice = 1; ctx.caracteristica = QStringLiteral("5"); break;
    case TVIRuCaracTitulo::tcCaucionada: indice = 2; ctx.caracteristica = QStringLiteral("3"); break;
    case TVIRuCaracTitulo::tcDescontada: indice = 3; ctx.caracteristica = QStringLiteral("4"); break;
    default:   // no code of the bank's: the slip would go to another portfolio
        throw EVIRuBoleto(QStringLiteral("Característica do título não aceita pelo ABC Brasil no CNAB 240"));
    }

    // The codes are kept in the slip, but only once its records exist.
    QString instrucao1 = titulo.Instrucao1.trimmed();
    QString instrucao2 = titulo.Instrucao2.trimmed();
    const QDate& protesto = titulo.DataProtesto();
    if (!protesto.isValid() || protesto <= titulo.Vencimento()) {
        instrucao1 = QStringLiteral("3");
        ctx.protesto = QStringLiteral("300");
    } else {
        if (instrucao1.isEmpty())
            instrucao1 = QStringLiteral("1");
        else if ((instrucao1.size() != 1 || !QStringView(u"01239").contains(instrucao1.at(0))))
            throw EVIRuBoleto(QStringLiteral("Código de protesto informado incorretamente!"));
        const qint64 dias = titulo.Vencimento().daysTo(protesto);
        if (dias > 99)   // "12" for 120 days would protest on another day
            throw EVIRuBoleto(QStringLiteral("Prazo de protesto não cabe em 2 dígitos do arquivo: %1 dias").arg(dias));
        ctx.protesto = instrucao1 + ZeroFill(dias, 2);
    }
    if (instrucao2.isEmpty())
        instrucao2 = QStringLiteral("2");
    else if ((instrucao2.size() != 1 || !QStringView(u"123").contains(instrucao2.at(0))))
        throw EVIRuBoleto(QStringLiteral("Código de Baixa/Devolução informado incorretamente!"));
    ctx.baixa = instrucao2;
    if (titulo.DataBaixa.isValid()) {
        const qint64 dias = titulo.Vencimento().daysTo(titulo.DataBaixa);
        if (dias < 0 || dias > 999)
            throw EVIRuBoleto(QStringLiteral("Prazo de baixa não cabe em 3 dígitos do arquivo: %1").arg(dias));
        ctx.baixa += ZeroFill(dias, 3);
    } else {
        ctx.baixa += QStringLiteral("000");
    }

    QStringList registros;
    const auto segmento = [&](const auto&... tabelas) {
        ctx.registro = m_sequencia240 + int(registros.size()) + 1;
        registros.append(Cnab::fillLayers<bancoabcbrasil::S240>(ctx, 240, tabelas...));
    };
    segmento(bancoabcbrasil::kInicioSegmento<'P'>, bancoabcbrasil::kSegmentoP240);
    segmento(bancoabcbrasil::kInicioSegmento<'Q'>, bancoabcbrasil::kSegmentoQ240);
    segmento(bancoabcbrasil::kInicioSegmento<'R'>, bancoabcbrasil::kSegmentoR240);
    segmento(bancoabcbrasil::kInicioSegmento<'S'>, bancoabcbrasil::kSegmentoS240);
    if (!titulo.ListaDadosNFe.empty())
        segmento(bancoabcbrasil::kInicioSegmento<'Y'>, bancoabcbrasil::kSegmentoY240);

    // Every record of the slip exists: only now does it count.
    m_sequencia240 += int(registros.size());
    ++m_quantidade240[indice];
    m_valor240[indice] += titulo.ValorDocumento();
    titulo.Instrucao1 = instrucao1;
    titulo.Instrucao2 = instrucao2;
    return registros.join(QStringLiteral("\r\n"));
}

QString TVIRuBancoABCBrasil::GerarRegistroTrailler240(const QStringList&)
{
    return TVIRuBancoSafra::Trailers240(fpNumero, m_sequencia240, m_quantidade240, m_valor240);
}

QStringList TVIRuBancoABCBrasil::ProblemasDeLayout()
{
    using Cnab::layoutProblems;
    return layoutProblems("header 400", 400, bancoabcbrasil::kHeader400)
        + layoutProblems("detalhe 400", 400, bancoabcbrasil::kDetalhe400)
        + layoutProblems("beneficiário final 400", 400, bancoabcbrasil::kBeneficiarioFinal400)
        + layoutProblems("mensagem 400", 400, bancoabcbrasil::kMensagem400)
        + layoutProblems("header de arquivo 240", 240, bancoabcbrasil::kHeaderArquivo240)
        + layoutProblems("header de lote 240", 240, bancoabcbrasil::kHeaderLote240)
        + layoutProblems("segmento P", 240, bancoabcbrasil::kInicioSegmento<'P'>, bancoabcbrasil::kSegmentoP240)
        + layoutProblems("segmento Q", 240, bancoabcbrasil::kInicioSegmento<'Q'>, bancoabcbrasil::kSegmentoQ240)
        + layoutProblems("segmento R", 240, bancoabcbrasil::kInicioSegmento<'R'>, bancoabcbrasil::kSegmentoR240)
        + layoutProblems("segmento S", 240, bancoabcbrasil::kInicioSegmento<'S'>, bancoabcbrasil::kSegmentoS240)
        + layoutProblems("segmento Y", 240, bancoabcbrasil::kInicioSegmento<'Y'>, bancoabcbrasil::kSegmentoY240);
}

// ---------------------------------------------------------------------------------------------
// Returns

namespace bancoabcbrasil {
namespace {

constexpr Cnab::Code<int, const char*> kEspeciesRetorno[] = {
    {1, "DM"}, {2, "NP"}, {3, "CH"}, {4, "LC"}, {5, "RC"}, {8, "AS"}, {12, "DS"}, {31, "CC"}, {99, "OUT"},
};

}  // namespace
}  // namespace bancoabcbrasil

void TVIRuBancoABCBrasil::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const LineReader header(retorno.value(0), 1);
    conferirBancoRetorno(header.numberOr(77, 3, -1));
    if (retorno.size() < 2)
        header.fail(QStringLiteral("o arquivo termina sem o registro trailer; o arquivo está incompleto"));
    const LineReader primeiro(retorno.at(1), 2);
    primeiro.requireLength(400);
    b.DataArquivo = header.date(95, 6);
    if (b.LeCedenteRetorno) {
        c.Nome = header.trimmed(47, 30);
        c.setCNPJCPF(primeiro.trimmed(4, 14));
        c.CodigoCedente = primeiro.trimmed(18, 20);
    }
    if (c.CodigoCedente.trimmed() != primeiro.trimmed(18, 20))
        throw EVIRuBoleto(QStringLiteral("O Código de cedente do arquivo %1 não é o mesmo do componente %2.")
                              .arg(primeiro.text(18, 20), c.CodigoCedente));
    c.setTipoInscricao(primeiro.numberOr(2, 2, 0) == 1 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
}

void TVIRuBancoABCBrasil::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.text(38, 25);
    t.setCarteira(l.text(83, 3));
    t.setNossoNumero(l.text(63, fpTamanhoMaximoNossoNum));
    t.NumeroDocumento = l.text(117, 10);
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.number(109, 2)));
    const T tipo = t.OcorrenciaOriginal.Tipo;
    if (tipo == T::toRetornoBaixaRejeitada || tipo == T::toRetornoInstrucaoRejeitada || tipo == T::toRetornoRegistroRecusado) {
        for (int pos = 378; pos < 384; pos += 2) {
            const QString motivo = l.text(pos, 2);
            if (motivo == u"00")
                continue;
            t.MotivoRejeicaoComando.append(motivo);
            t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(tipo, motivo));
        }
    }
    t.DataOcorrencia = l.date(111, 6);
    if (const std::optional<QString> especie = Cnab::lookup(bancoabcbrasil::kEspeciesRetorno, int(l.number(174, 2))))
        t.EspecieDoc = *especie;
    switch (l.number(108, 1)) {
    case 1: t.CaracTitulo = TVIRuCaracTitulo::tcSimples; break;
    case 2: t.CaracTitulo = TVIRuCaracTitulo::tcVinculada; break;
    case 3: t.CaracTitulo = TVIRuCaracTitulo::tcCaucionada; break;
    case 4: t.CaracTitulo = TVIRuCaracTitulo::tcDescontada; break;
    default: break;
    }
    if (l.number(147, 6) != 0)
        t.setVencimento(l.date(147, 6));
    t.setValorDocumento(l.amount(153, 13));
    t.ValorDespesaCobranca = l.amount(176, 13);
    t.ValorIOF = l.amount(215, 13);
    t.ValorAbatimento = l.amount(228, 13);
    t.ValorDesconto = l.amount(241, 13);
    t.ValorRecebido = l.amount(254, 13);
    t.ValorMoraJuros = l.amount(267, 13);
    if (l.number(386, 6) != 0)
        t.DataCredito = l.date(386, 6);
}

void TVIRuBancoABCBrasil::LerCabecalhoRetorno240(const LineReader& header)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    if (header.text(1, 3) != u"246")
        throw EVIRuBoleto(b.NomeArqRetorno + QStringLiteral(" não é um arquivo de retorno do banco\r\nBanco ABC Brasil"));
    const QString documento = UltimosCaracteres(SomenteNumeros(header.text(19, 14)), 14);
    if (!b.LeCedenteRetorno && documento != SomenteNumeros(c.CNPJCPF()))
        throw EVIRuBoleto(QStringLiteral("CNPJ\\CPF do arquivo inválido"));
    c.Nome = header.text(73, 30);
    c.CodigoCedente = header.text(33, 20);
    c.setCNPJCPF(documento);
    c.setTipoInscricao(header.numberOr(18, 1, 0) == 1 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
    b.DataArquivo = header.date(144, 8);
    b.NumeroArquivo = int(header.numberOr(158, 6, 0));
}

void TVIRuBancoABCBrasil::LerSegmentoTRetorno240(const LineReader& l, TVIRuTitulo& t)
{
    t.setCarteira(l.text(58, 1));
    t.setNossoNumero(l.text(47, fpTamanhoMaximoNossoNum));
    t.SeuNumero = l.text(59, 15);
    t.NumeroDocumento = t.SeuNumero;
    t.setValorDocumento(l.amount(82, 15));
    t.ValorDespesaCobranca = l.amount(199, 15);
    t.setVencimento(l.date(74, 8));
    t.Sacado.Pessoa = l.at(133) == QLatin1Char('1') ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica;
    t.Sacado.CNPJCPF = l.trimmed(134, 15);
    t.Sacado.NomeSacado = l.trimmed(149, 40);
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.number(16, 2)));
    t.MotivoRejeicaoComando.clear();
    t.DescricaoMotivoRejeicaoComando.clear();
    if (t.OcorrenciaOriginal.Tipo == T::toRetornoTituloDDARecusadoCIP) {
        t.MotivoRejeicaoComando.append(l.text(214, 8));
        t.DescricaoMotivoRejeicaoComando.append(l.text(214, 8));
        return;
    }
    for (int pos = 214; pos < 224; pos += 2) {
        const QString motivo = l.text(pos, 2);
        if (motivo.trimmed().isEmpty() || motivo.trimmed() == u"00")
            continue;
        t.MotivoRejeicaoComando.append(motivo);
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo));
    }
}

void TVIRuBancoABCBrasil::LerSegmentoURetorno240(const LineReader& l, TVIRuTitulo& t)
{
    if (l.at(14) != QLatin1Char('U'))
        return;
    t.ValorMoraJuros = l.amount(18, 15);
    t.ValorDesconto = l.amount(33, 15);
    t.ValorAbatimento = l.amount(48, 15);
    t.ValorIOF = l.amount(63, 15);
    t.ValorPago = l.amount(78, 15);
    t.ValorRecebido = t.ValorPago;
    t.ValorOutrasDespesas = l.amount(108, 15);
    t.ValorOutrosCreditos = l.amount(123, 15);
    t.DataOcorrencia = l.date(138, 8);
    t.DataCredito = l.date(146, 8);
}

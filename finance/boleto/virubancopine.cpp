#include "finance/boleto/virubancopine.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabnfe400.h"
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

TVIRuBancoPine::TVIRuBancoPine(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNome = QStringLiteral("Pine");
    fpNumero = 643;
    fpDigito = 2;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 6;
    fpTamanhoCarteira = 3;
}

TVIRuBancoPineBradesco::TVIRuBancoPineBradesco(TVIRuBanco& owner) : TVIRuBancoPine(owner)
{
    fpNome = QStringLiteral("Bradesco");
    fpNumero = 237;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoCarteira = 2;
    fpNumeroCorrespondente = 643;
    fCorrespondente = true;
}

namespace bancopine {
namespace {

struct Ctx {
    TVIRuBancoPine* banco;
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString nossoNumero;
    QString emissao;
    QString ocorrencia;
    QString especie;
    QString multa;          // code, value and days (16)
    QString avalistaOuMensagem;
    QStringList mensagens;  // the lines of the type 2 record
    int sequencia;
};

void sequencia(const Ctx& c, FieldSink& s) { s.number(c.sequencia); }

constexpr Field<Ctx> kHeader400[] = {
    Cnab::lit<Ctx>(1, 11, "01REMESSA01"),
    Cnab::lit<Ctx>(12, 15, "COBRANCA"),
    {27, 20, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->CodigoCedente); }},
    {47, 30, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<Ctx>(77, 3, "643"),
    Cnab::lit<Ctx>(80, 15, "BANCO PINE"),
    {95, 6, Pic::N, [](const Ctx&, FieldSink& s) { s.date(QDate::currentDate()); }},
    Cnab::blanks<Ctx>(101, 294),
    Cnab::lit<Ctx>(395, 6, "000001"),
};

constexpr Field<Ctx> kDetalhe400[] = {
    Cnab::lit<Ctx>(1, 1, "1"),
    {2, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.latin1(c.cedente->TipoInscricao() == TVIRuPessoa::pFisica ? "01" : "02"); }},
    {4, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    {18, 20, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->CodigoCedente); }},
    {38, 25, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {63, 27, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.nossoNumero); }},
    {90, 16, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.multa); }},
    Cnab::blanks<Ctx>(106, 2),
    {108, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.emissao); }},
    {109, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.ocorrencia); }},
    {111, 10, Pic::A, [](const Ctx& c, FieldSink& s) {
         s.text(c.titulo->SeuNumero.isEmpty() ? c.titulo->NumeroDocumento : c.titulo->SeuNumero);
     }},
    {121, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    {140, 3, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.banco->Numero()); }},
    Cnab::zeros<Ctx>(143, 5),
    {148, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.especie); }},
    {150, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.latin1(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? "A" : "N"); }},
    {151, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 2, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Instrucao1.trimmed()); }},
    {159, 2, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Instrucao2.trimmed()); }},
    {161, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::N, [](const Ctx& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.date(t.ValorDesconto > Currency() && t.DataDesconto.isValid() ? t.DataDesconto : QDate());
     }},
    {180, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {193, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {206, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.latin1(c.titulo->Sacado.Pessoa == TVIRuPessoa::pFisica ? "01" : "02"); }},
    {221, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {235, 30, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    Cnab::blanks<Ctx>(265, 10),
    {275, 40, Pic::A, [](const Ctx& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(p.Logradouro + QLatin1Char(' ') + p.Numero + QLatin1Char(' ') + p.Complemento);
     }},
    {315, 12, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {327, 8, Pic::B, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {335, 15, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {350, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {352, 40, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.avalistaOuMensagem); }},
    {392, 2, Pic::N, [](const Ctx& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.number(t.DataProtesto().isValid() ? qAbs(t.DataProtesto().daysTo(t.Vencimento())) : 0);
     }},
    Cnab::lit<Ctx>(394, 1, "0"),
    {395, 6, Pic::N, sequencia},
};

template <int N>
void linhaMensagem(const Ctx& c, FieldSink& s)
{
    s.text(c.mensagens.value(N));
}

constexpr Field<Ctx> kMensagem400[] = {
    Cnab::lit<Ctx>(1, 2, "20"),
    {3, 69, Pic::A, linhaMensagem<0>},
    {72, 69, Pic::A, linhaMensagem<1>},
    {141, 69, Pic::A, linhaMensagem<2>},
    {210, 69, Pic::A, linhaMensagem<3>},
    {279, 69, Pic::A, linhaMensagem<4>},
    Cnab::blanks<Ctx>(348, 47),
    {395, 6, Pic::N, sequencia},
};

constexpr Field<Ctx> kAvalista400[] = {
    Cnab::lit<Ctx>(1, 1, "5"),
    Cnab::blanks<Ctx>(2, 120),
    {122, 2, Pic::A, [](const Ctx& c, FieldSink& s) {
         s.latin1(c.titulo->Sacado.SacadoAvalista.Pessoa == TVIRuPessoa::pFisica ? "01" : "02");
     }},
    {124, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CNPJCPF); }},
    {138, 40, Pic::A, [](const Ctx& c, FieldSink& s) {
         const TVIRuSacadoAvalista& a = c.titulo->Sacado.SacadoAvalista;
         s.text(a.Logradouro + QLatin1Char(' ') + a.Numero + QLatin1Char(' ') + a.Complemento);
     }},
    {178, 12, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.Bairro); }},
    {190, 8, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CEP); }},
    {198, 15, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.Cidade); }},
    {213, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.UF); }},
    Cnab::blanks<Ctx>(215, 180),
    {395, 6, Pic::N, sequencia},
};

constexpr Cnab::Code<T, const char*> kComando[] = {
    {T::toRemessaBaixar, "02"}, {T::toRemessaConcederAbatimento, "04"}, {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaAlterarVencimento, "06"}, {T::toRemessaProtestar, "09"}, {T::toRemessaNaoProtestar, "10"},
    {T::toRemessaSustarProtesto, "18"}, {T::toRemessaAlterarValorTitulo, "47"},
};

constexpr Cnab::Code<const char*, const char*> kEspecies[] = {
    {"DM", "01"}, {"NP", "02"}, {"CH", "03"}, {"LC", "04"}, {"RE", "05"}, {"AS", "08"}, {"DS", "12"}, {"CD", "31"}, {"OU", "99"}};

constexpr Cnab::Code<int, const char*> kEspeciesRetorno[] = {
    {1, "DM"}, {2, "NP"}, {3, "CH"}, {4, "LC"}, {5, "RE"}, {8, "AS"}, {12, "DS"}, {31, "CD"}};

constexpr Cnab::Code<int, T> kRetorno[] = {
    {2, T::toRetornoRegistroConfirmado}, {1, T::toRetornoRegistroConfirmado}, {3, T::toRetornoRegistroRecusado},
    {6, T::toRetornoLiquidado}, {8, T::toRetornoLiquidadoEmCartorio}, {9, T::toRetornoBaixaAutomatica},
    {10, T::toRetornoBaixaPorTerSidoLiquidado}, {12, T::toRetornoAbatimentoConcedido},
    {13, T::toRetornoAbatimentoCancelado}, {14, T::toRetornoVencimentoAlterado}, {15, T::toRetornoBaixaRejeitada},
    {16, T::toRetornoInstrucaoRejeitada}, {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto}, {22, T::toRetornoAlteracaoSeuNumero},
    {23, T::toRetornoEncaminhadoACartorio}, {24, T::toRetornoRecebimentoInstrucaoNaoProtestar},
    {28, T::toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira}, {40, T::toRetornoTarifaDeRelacaoDasLiquidacoes},
    {43, T::toRetornoBaixaPorProtesto}, {96, T::toRetornoTarifaInstrucao}, {97, T::toRetornoTarifaMensalBaixasCarteira},
};

constexpr Cnab::Code<int, const char16_t*> kDescricao[] = {
    {2, u"Entrada Confirmada"}, {3, u"Entrada Rejeitada"}, {6, u"Liquidação Normal"}, {8, u"Liquidação em Cartório"},
    {9, u"Baixa Automática"}, {10, u"Baixa por ter sido liquidado"}, {12, u"Confirma Abatimento"},
    {13, u"Abatimento Cancelado"}, {14, u"Vencimento Alterado"}, {15, u"Baixa Rejeitada"},
    {16, u"Instrução Rejeitada"}, {19, u"Confirma Recebimento de Ordem de Protesto"},
    {20, u"Confirma Recebimento de Ordem de Sustação"}, {22, u"Seu número alterado"},
    {23, u"Título enviado para cartório"}, {24, u"Confirma recebimento de ordem de não protestar"},
    {28, u"Débito de Tarifas/Custas – Correspondentes"}, {40, u"Tarifa de Entrada (debitada na Liquidação)"},
    {43, u"Baixado por ter sido protestado"}, {96, u"Tarifa Sobre Instruções – Mês anterior"},
    {97, u"Tarifa Sobre Baixas – Mês Anterior"},
};

constexpr Cnab::Code<int, const char16_t*> kMotivosBaixa[] = {
    {5, u"05-Solicitação de baixa para título já baixado ou liquidado"},
    {6, u"06-Solicitação de baixa para título não registrado no sistema"},
    {8, u"08-Solicitação de baixa para título em float"},
};

constexpr Cnab::Code<int, const char16_t*> kMotivosInstrucao[] = {
    {4, u"04-Data de vencimento não numérica ou inválida"},
    {5, u"05-Data de Vencimento inválida ou fora do prazo mínimo s"},
    {14, u"14-Registro em duplicidade"},
    {19, u"19-Data de desconto inválida ou maior que a data de vencimento"},
    {20, u"20-Campo livre não informado"},
    {21, u"21-Título não registrado no sistema"},
    {22, u"22-Título baixado ou liquidado"},
    {26, u"26-Espécie de documento inválida "},
    {27, u"27-Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"},
    {28, u"28-Título tem instrução de cartório ativa"},
    {29, u"29-Título não tem instrução de carteira ativa"},
    {36, u"36-Valor de permanência (mora) não numérico"},
    {37, u"37-Título Descontado – Instrução não permitida para a carteira"},
    {38, u"38-Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa"},
    {39, u"39-Título em cartório"},
    {40, u"40-Instrução recusada – Reprovado no Represamento para Análise"},
    {44, u"44-Título zerado ou em branco; ou não numérico na remessa"},
    {51, u"51-Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {53, u"53-Prazo de vencimento do título excede ao da contratação"},
    {57, u"57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto inválido."},
    {99, u"99-Ocorrência desconhecida na remessa."},
};

constexpr Cnab::Code<int, const char16_t*> kMotivosEntrada[] = {
    {3, u"03-CEP inválido – Não temos cobrador – Cobrador não Localizado "},
    {4, u"04-Sigla do Estado inválida "},
    {5, u"05-Data de Vencimento inválida ou fora do prazo mínimo s"},
    {6, u"06-Código do Banco inválido "},
    {8, u"08-Nome do sacado não informado "},
    {10, u"10-Logradouro não informado"},
    {14, u"14-Registro em duplicidade"},
    {19, u"19-Data de desconto inválida ou maior que a data de vencimento"},
    {20, u"20-Valor de IOF não numérico"},
    {21, u"21-Movimento para título não cadastrado no sistema "},
    {22, u"22-Valor de desconto + abatimento maior que o valor do título "},
    {25, u"25-CNPJ ou CPF do sacado inválido (aceito com restrições) "},
    {26, u"26-Espécie de documento inválida "},
    {27, u"27-Data de emissão do título inválida"},
    {28, u"28-Seu número não informado"},
    {29, u"29-CEP é igual a espaço ou zeros; ou não numérico"},
    {30, u"30-Valor do título não numérico ou inválido "},
    {36, u"36-Valor de permanência (mora) não numérico"},
    {37, u"37-Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor do título "},
    {38, u"38-Valor de desconto/abatimento não numérico ou inválido"},
    {39, u"39-Valor de abatimento não numérico"},
    {42, u"42-Título já existente em nossos registros. Nosso número não aceito "},
    {43, u"43-Título enviado em duplicidade nesse movimento "},
    {44, u"44-Título zerado ou em branco; ou não numérico na remessa "},
    {46, u"46-Título enviado fora da faixa de Nosso Número, estipulada para o cliente"},
    {51, u"51-Tipo/Número de Inscrição Sacador/Avalista Inválido "},
    {52, u"52-Sacador/Avalista não informado"},
    {53, u"53-Prazo de vencimento do título excede ao da contratação"},
    {54, u"54-Banco informado não é nosso correspondente 140-142"},
    {55, u"55-Banco correspondente informado não cobra este CEP ou não possui faixas de CEP cadastradas"},
    {56, u"56-Nosso número no correspondente não foi informado"},
    {57, u"57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto inválido"},
    {58, u"58-Entradas Rejeitadas – Reprovado no Represamento para Análise"},
    {60, u"60-CNPJ/CPF do sacado inválido – título recusado"},
    {87, u"87-Excede Prazo máximo entre emissão e vencimento"},
};

}  // namespace
}  // namespace bancopine

QString TVIRuBancoPine::GetLocalPagamento()
{
    return fCorrespondente ? QStringLiteral("Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso")
                           : QStringLiteral("Canais eletrônicos, agências ou correspondentes bancários de todo o BRASIL");
}

QString TVIRuBancoPine::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    return QString::number(CalcDigito::Modulo10(cedente().Agencia() + titulo.Carteira() + titulo.NossoNumero()));
}

QString TVIRuBancoPineBradesco::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    const int r = CalcDigito::SomaModulo11(titulo.Carteira() + titulo.NossoNumero(), 2, 7);
    return r == 1 ? QStringLiteral("P") : r == 0 ? QStringLiteral("0") : QString::number(11 - r);
}

namespace bancopine {
namespace {

// The free field's parts must fill their own positions: a cut one would pay another title.
void exigirCampoLivre(const QString& livre, const QString& carteira)
{
    if (livre.size() != 25 || !SoDigitos(livre))
        throw EVIRuBoleto(QStringLiteral("Campo livre do código de barras inválido para a carteira %1: %2").arg(carteira, livre));
}

}  // namespace
}  // namespace bancopine

QString TVIRuBancoPine::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const QString livre = PadLeft(SomenteNumeros(c.Agencia()), 4) + titulo.Carteira()
        + PadLeft(UltimosCaracteres(c.Operacao, 7), 7) + titulo.NossoNumero() + CalcularDigitoVerificador(titulo);
    bancopine::exigirCampoLivre(livre, titulo.Carteira());
    return livre;
}

QString TVIRuBancoPineBradesco::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const QString livre = PadLeft(SomenteNumeros(c.Agencia()), 4) + titulo.Carteira() + titulo.NossoNumero()
        + PadLeft(UltimosCaracteres(c.Conta(), 7), 7) + QLatin1Char('0');
    bancopine::exigirCampoLivre(livre, titulo.Carteira());
    return livre;
}

QString TVIRuBancoPine::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return titulo.NossoNumero() + QLatin1Char('-') + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoPineBradesco::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return titulo.Carteira() + QLatin1Char('/') + titulo.NossoNumero() + QLatin1Char('-') + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoPine::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    return cedente().Agencia() + QLatin1Char('/') + cedente().CodigoCedente;
}

QString TVIRuBancoPineBradesco::MontarCampoCodigoCedente(const TVIRuTitulo& titulo)
{
    return TVIRuBancoClass::MontarCampoCodigoCedente(titulo);
}

QString TVIRuBancoPine::MontarNossoNumeroRemessa(const TVIRuTitulo& titulo)
{
    const QString numero = cedente().ResponEmissao == TVIRuResponEmissao::tbCliEmite
        ? titulo.NossoNumero() + CalcularDigitoVerificador(titulo) : QString(11, QLatin1Char('0'));
    return numero + QString(16, QLatin1Char(' '));
}

QString TVIRuBancoPineBradesco::MontarNossoNumeroRemessa(const TVIRuTitulo& titulo)
{
    const QString numero = cedente().ResponEmissao == TVIRuResponEmissao::tbCliEmite
        ? PadLeft(titulo.NossoNumero() + CalcularDigitoVerificador(titulo), 13) : QString(13, QLatin1Char('0'));
    return QString(11, QLatin1Char('0')) + numero + QString(3, QLatin1Char(' '));
}

QString TVIRuBancoPine::DefineTipoEmissao(const TVIRuTitulo&)
{
    return cedente().ResponEmissao == TVIRuResponEmissao::tbCliEmite ? QStringLiteral("D") : QStringLiteral("1");
}

QString TVIRuBancoPineBradesco::DefineTipoEmissao(const TVIRuTitulo&)
{
    return cedente().ResponEmissao == TVIRuResponEmissao::tbCliEmite ? QStringLiteral("4") : QStringLiteral("7");
}

void TVIRuBancoPine::LerNossoNumeroRetorno(const LineReader& l, TVIRuTitulo& t)
{
    t.setNossoNumero(l.text(63, 10));
}

void TVIRuBancoPineBradesco::LerNossoNumeroRetorno(const LineReader& l, TVIRuTitulo& t)
{
    TVIRuBancoPine::LerNossoNumeroRetorno(l, t);
    t.NossoNumeroCorrespondente = l.text(95, fpTamanhoMaximoNossoNum);
}

TVIRuTipoOcorrencia TVIRuBancoPine::CodOcorrenciaToTipo(int codigo)
{
    return Cnab::lookup(bancopine::kRetorno, codigo).value_or(T::toTipoOcorrenciaNenhum);
}

QString TVIRuBancoPine::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    const auto codigo = Cnab::reverseLookup(bancopine::kRetorno, tipo);
    return codigo ? ZeroFill(*codigo, 2) : QString();
}

QString TVIRuBancoPine::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    const QString codigo = TipoOcorrenciaToCod(tipo);
    return codigo.isEmpty() ? QString() : Cnab::lookup(bancopine::kDescricao, codigo.toInt()).value_or(QString());
}

QString TVIRuBancoPine::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    std::optional<QString> texto;
    if (tipo == T::toRetornoBaixaRejeitada)
        texto = Cnab::lookup(bancopine::kMotivosBaixa, motivo);
    else if (tipo == T::toRetornoInstrucaoRejeitada)
        texto = Cnab::lookup(bancopine::kMotivosInstrucao, motivo);
    else if (tipo == T::toRetornoRegistroRecusado)
        texto = Cnab::lookup(bancopine::kMotivosEntrada, motivo);
    return texto.value_or(ZeroFill(motivo, 2) + QStringLiteral(" - Outros Motivos"));
}

// ---- remittance ----------------------------------------------------------------------------------

void TVIRuBancoPine::GerarRegistroHeader400(int, QStringList& remessa)
{
    const bancopine::Ctx ctx{this, nullptr, &cedente(), {}, {}, {}, {}, {}, {}, {}, 1};
    QString linha = Cnab::fill<bancopine::Ctx>(bancopine::kHeader400, ctx, 400);
    UpperAscii(linha);
    remessa.append(linha);
}

void TVIRuBancoPine::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    const QString sigla = titulo.EspecieDoc.trimmed();
    QString especie = sigla;
    for (const auto& e : bancopine::kEspecies) {
        if (sigla == QLatin1String(e.key))
            especie = QLatin1String(e.value);
    }
    // Kinds and states outside the tables go as they stand: they must fill their two positions.
    if (especie.size() != 2 || titulo.Sacado.UF.size() != 2)
        throw EVIRuBoleto(QStringLiteral("Espécie do documento e UF do sacado devem ter 2 caracteres para o Pine: %1 %2")
                              .arg(especie, titulo.Sacado.UF));
    QString multa = QStringLiteral("0") + QString(13, QLatin1Char('0'));
    if (titulo.PercentualMulta > Currency()) {
        const bool fixa = titulo.CodigoMulta == TVIRuCodigoMulta::cmValorFixo;
        const qint64 valor = EscalaPar(titulo.PercentualMulta, fixa ? 2 : 4);
        if (valor > 9999999999999LL)
            throw EVIRuBoleto(QStringLiteral("Multa não cabe no registro do Pine: %1").arg(FormataValorBR(titulo.PercentualMulta)));
        multa = (fixa ? QStringLiteral("1") : QStringLiteral("2")) + ZeroFill(valor, 13);
    }
    const qint64 diasMulta = titulo.DataMulta.isValid() ? qAbs(titulo.DataMulta.daysTo(titulo.Vencimento())) : 0;
    if (diasMulta > 99)
        throw EVIRuBoleto(QStringLiteral("Dias de multa não cabem no registro do Pine: %1").arg(diasMulta));
    multa += ZeroFill(diasMulta, 2);
    const bool instrucao94 = titulo.Instrucao1 == QLatin1String("94") || titulo.Instrucao2 == QLatin1String("94");
    const int linhas = int(remessa.size());
    bancopine::Ctx ctx{this, &titulo, &cedente(), MontarNossoNumeroRemessa(titulo), DefineTipoEmissao(titulo),
                       Cnab::lookup(bancopine::kComando, titulo.OcorrenciaOriginal.Tipo).value_or(QStringLiteral("01")),
                       especie, multa,
                       instrucao94 ? titulo.Mensagem.value(0) : titulo.Sacado.SacadoAvalista.NomeAvalista,
                       instrucao94 ? titulo.Mensagem.mid(1) : titulo.Mensagem, linhas + 1};
    QStringList registros{Cnab::fill<bancopine::Ctx>(bancopine::kDetalhe400, ctx, 400)};
    if (!ctx.mensagens.isEmpty()) {
        ctx.sequencia = linhas + int(registros.size()) + 1;
        registros.append(Cnab::fill<bancopine::Ctx>(bancopine::kMensagem400, ctx, 400));
    }
    if (!fCorrespondente && !titulo.Sacado.SacadoAvalista.NomeAvalista.trimmed().isEmpty()) {
        ctx.sequencia = linhas + int(registros.size()) + 1;
        registros.append(Cnab::fill<bancopine::Ctx>(bancopine::kAvalista400, ctx, 400));
    }
    for (QString& r : registros)
        UpperAscii(r);
    registros += Cnab::registrosNFe400(titulo, linhas + int(registros.size()));
    remessa += registros;
}

QStringList TVIRuBancoPine::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header", 400, bancopine::kHeader400);
    p += Cnab::layoutProblems("detalhe", 400, bancopine::kDetalhe400);
    p += Cnab::layoutProblems("mensagem", 400, bancopine::kMensagem400);
    p += Cnab::layoutProblems("avalista", 400, bancopine::kAvalista400);
    return p;
}

// ---- return ------------------------------------------------------------------------------------------

void TVIRuBancoPine::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const LineReader header(retorno.value(0), 1);
    if (header.numberOr(77, 3, -1) != 643)
        throw EVIRuBoleto(b.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do Banco Pine"));
    if (retorno.size() < 2)
        header.fail(QStringLiteral("o arquivo termina sem o registro trailer; o arquivo está incompleto"));
    const LineReader primeiro(retorno.at(1), 2);
    primeiro.requireLength(400);
    const QString codigo = header.trimmed(27, 20);
    const qint64 tipo = primeiro.numberOr(2, 2, 0);
    const QString cnpjcpf = tipo == 1 ? primeiro.text(7, 11) : primeiro.text(4, 14);
    ValidarDadosRetorno({}, {}, cnpjcpf);
    if (!b.LeCedenteRetorno && c.CodigoCedente.trimmed() != codigo)
        throw EVIRuBoleto(QStringLiteral("Código da Empresa do arquivo inválido ") + codigo + QStringLiteral(" c:") + c.CodigoCedente);
    b.NumeroArquivo = int(header.numberOr(109, 5, 0));
    b.DataArquivo = header.date(95, 6);
    c.setTipoInscricao(tipo == 1 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
    if (!b.LeCedenteRetorno)
        return;
    c.setCNPJCPF(cnpjcpf);
    c.CodigoCedente = codigo;
    c.Nome = header.trimmed(47, 30);
}

void TVIRuBancoPine::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    t.NumeroDocumento = l.text(38, 25);
    t.SeuNumero = l.text(117, 10);
    t.setCarteira(l.text(83, 3));
    t.EspecieDoc = Cnab::lookup(bancopine::kEspeciesRetorno, int(l.number(174, 2))).value_or(QStringLiteral("OU"));
    LerNossoNumeroRetorno(l, t);
    switch (l.at(108).unicode()) {
    case u'1': t.CaracTitulo = TVIRuCaracTitulo::tcSimples; break;
    case u'2': t.CaracTitulo = TVIRuCaracTitulo::tcVinculada; break;
    case u'3': t.CaracTitulo = TVIRuCaracTitulo::tcCaucionada; break;
    default: t.CaracTitulo = TVIRuCaracTitulo::tcDireta; break;
    }
    t.setValorDocumento(l.amount(153, 13));
    t.ValorAbatimento = l.amount(228, 13);
    t.ValorDesconto = l.amount(241, 13);
    t.ValorPago = l.amount(254, 13);
    t.ValorMoraJuros = l.amount(267, 13);
    t.ValorRecebido = t.ValorPago + t.ValorMoraJuros;
    if (const QDate d = l.date(147, 6); d.isValid())   // zeros or blanks leave the title's own date
        t.setVencimento(d);
    if (const QDate d = l.date(386, 6); d.isValid())
        t.DataCredito = d;
    const int codigo = int(l.number(109, 2));
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigo);
    t.DataOcorrencia = l.date(111, 6);
    if (codigo != 3 && codigo != 15 && codigo != 16)
        return;
    for (int pos = 378; pos <= 386; pos += 2) {
        const qint64 motivo = l.number(pos, 2);
        if (motivo <= 0)
            continue;
        t.MotivoRejeicaoComando.append(l.text(pos, 2));
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, int(motivo)));
    }
}

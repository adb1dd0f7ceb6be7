#include "finance/boleto/virubanconordeste.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virucalcdigito.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

#include <span>

using namespace BoletoTexto;

namespace banconordeste {
namespace {

// Digits that must all fit their field: cut, they would name another account.
QString numerico(const QString& valor, int tamanho, const QString& nome)
{
    const QString digitos = QString::number(LerInteiro(SomenteNumeros(valor)).value_or(0));
    if (digitos.size() > tamanho)
        throw EVIRuBoleto(QStringLiteral("%1 deve ter até %2 %3 para o Banco do Nordeste: %4")
                              .arg(nome)
                              .arg(tamanho)
                              .arg(tamanho == 1 ? QStringLiteral("dígito") : QStringLiteral("dígitos"))
                              .arg(valor));
    return PadLeft(digitos, tamanho, QLatin1Char('0'));
}

}  // namespace
}  // namespace banconordeste

TVIRuBancoNordeste::TVIRuBancoNordeste(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpDigito = 3;
    fpNome = QStringLiteral("Banco do Nordeste");
    fpNumero = 4;
    fpTamanhoMaximoNossoNum = 7;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
}

QString TVIRuBancoNordeste::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    const int resto = CalcDigito::SomaModulo11(SomenteNumeros(titulo.NossoNumero()), 2, 8);
    return QString::number(resto <= 1 ? 0 : 11 - resto);
}

QString TVIRuBancoNordeste::CarteiraToTipoOperacao(const QString& carteira)
{
    static constexpr Cnab::Code<const char*, const char*> kTipos[] = {
        {"01", "21"}, {"02", "41"}, {"04", "21"}, {"05", "41"}, {"06", "31"}, {"I", "51"},
    };
    for (const auto& t : kTipos) {
        if (carteira == QLatin1String(t.key))
            return QLatin1String(t.value);
    }
    return carteira;
}

QString TVIRuBancoNordeste::MontarCampoCarteira(const TVIRuTitulo& titulo)
{
    return CarteiraToTipoOperacao(titulo.Carteira());
}

QString TVIRuBancoNordeste::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return titulo.NossoNumero() + QLatin1Char('-') + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoNordeste::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    return c.Agencia() + QStringLiteral(" / ") + c.Conta() + QLatin1Char('-') + c.ContaDigito;
}

// A carteira outside the known ones must still give two digits, or the barcode would not have 44.
QString TVIRuBancoNordeste::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const QString operacao = CarteiraToTipoOperacao(titulo.Carteira());
    if (operacao.size() != 2 || !SoDigitos(operacao))
        throw EVIRuBoleto(QStringLiteral("Carteira inválida para o Banco do Nordeste: %1").arg(titulo.Carteira()));
    return banconordeste::numerico(c.Agencia(), 4, QStringLiteral("Agência"))
        + banconordeste::numerico(c.Conta(), 7, QStringLiteral("Conta"))
        + banconordeste::numerico(c.ContaDigito, 1, QStringLiteral("Dígito da conta")) + titulo.NossoNumero()
        + CalcularDigitoVerificador(titulo) + operacao + QStringLiteral("000");
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 remittance

namespace banconordeste {
namespace {

using Cnab::Field;
using Cnab::FieldSink;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

struct Header400Ctx {
    const TVIRuCedente* cedente;
    QString agencia, conta, digito;
    QDate hoje;
};
using H4 = Header400Ctx;

constexpr Field<H4> kHeader400[] = {
    Cnab::lit<H4>(1, 26, "01REMESSA01COBRANCA"),
    {27, 4, Pic::N, [](const H4& c, FieldSink& s) { s.text(c.agencia); }},
    Cnab::lit<H4>(31, 2, "00"),
    {33, 7, Pic::N, [](const H4& c, FieldSink& s) { s.text(c.conta); }},
    {40, 1, Pic::N, [](const H4& c, FieldSink& s) { s.text(c.digito); }},
    Cnab::blanks<H4>(41, 6),
    {47, 30, Pic::A, [](const H4& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<H4>(77, 18, "004B. DO NORDESTE"),
    {95, 6, Pic::A, [](const H4& c, FieldSink& s) { s.date(c.hoje); }},
    Cnab::blanks<H4>(101, 294),
    Cnab::lit<H4>(395, 6, "000001"),
};

struct Detalhe400Ctx {
    const TVIRuTitulo* titulo;
    QString agencia, conta, digito, digitoNossoNumero, operacao, movimento, instrucoes, mensagem;
    qint64 multa = 0;
    int diasProtesto = 99;
    int sequencia = 0;
};
using D4 = Detalhe400Ctx;

constexpr Cnab::Code<T, const char*> kComandos[] = {
    {T::toRemessaBaixar, "02"},
    {T::toRemessaConcederAbatimento, "04"},
    {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaAlterarVencimento, "06"},
    {T::toRemessaProtestar, "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "18"},
    {T::toRemessaCancelarInstrucaoProtesto, "19"},
    {T::toRemessaAlterarNumeroControle, "08"},
    {T::toRemessaOutrasOcorrencias, "31"},
};

QString especie(const QString& e)
{
    static constexpr Cnab::Code<const char*, const char*> kEspecies[] = {
        {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"ND", "11"}, {"DS", "12"},
    };
    for (const auto& k : kEspecies) {
        if (e.trimmed() == QLatin1String(k.key))
            return QLatin1String(k.value);
    }
    return e;
}

constexpr Field<D4> kDetalhe400[] = {
    Cnab::lit<D4>(1, 17, "1"),
    {18, 4, Pic::N, [](const D4& c, FieldSink& s) { s.text(c.agencia); }},
    Cnab::lit<D4>(22, 2, "00"),
    {24, 7, Pic::N, [](const D4& c, FieldSink& s) { s.text(c.conta); }},
    {31, 1, Pic::N, [](const D4& c, FieldSink& s) { s.text(c.digito); }},
    {32, 2, Pic::N, [](const D4& c, FieldSink& s) { s.number(c.multa); }},
    Cnab::blanks<D4>(34, 4),
    {38, 25, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {63, 7, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->NossoNumero()); }},
    {70, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.digitoNossoNumero); }},
    Cnab::lit<D4>(71, 16, "0000000000000000"),
    {87, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    Cnab::blanks<D4>(100, 8),
    {108, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.operacao); }},
    {109, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.movimento); }},
    {111, 10, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {121, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<D4>(140, 8, "0000000"),
    {148, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(especie(c.titulo->EspecieDoc)); }},
    {150, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"S" : u"N"); }},
    {151, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 4, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.instrucoes); }},
    {161, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::A, [](const D4& c, FieldSink& s) {
         const QDate d = c.titulo->DataDesconto;
         s.date(d.isValid() && d >= QDate(2000, 1, 1) ? d : QDate());
     }},
    {180, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {193, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {206, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::A, [](const D4& c, FieldSink& s) {
         const TVIRuPessoa p = c.titulo->Sacado.Pessoa;
         s.text(p == TVIRuPessoa::pFisica ? u"01" : p == TVIRuPessoa::pJuridica ? u"02" : u"99");
     }},
    {221, 14, Pic::N, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {235, 40, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {275, 40, Pic::A, [](const D4& c, FieldSink& s) {
         s.text(c.titulo->Sacado.Logradouro + QLatin1Char(' ') + c.titulo->Sacado.Numero);
     }},
    {315, 12, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Complemento); }},
    {327, 8, Pic::N, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {335, 15, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {350, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {352, 40, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.mensagem); }},
    {392, 2, Pic::N, [](const D4& c, FieldSink& s) { s.number(c.diasProtesto); }},
    Cnab::lit<D4>(394, 1, "0"),
    {395, 6, Pic::N, [](const D4& c, FieldSink& s) { s.number(c.sequencia); }},
};

}  // namespace
}  // namespace banconordeste

void TVIRuBancoNordeste::GerarRegistroHeader400(int, QStringList& remessa)
{
    const TVIRuCedente& c = cedente();
    const banconordeste::H4 ctx{&c, banconordeste::numerico(c.Agencia(), 4, QStringLiteral("Agência")),
                                banconordeste::numerico(c.Conta(), 7, QStringLiteral("Conta")),
                                banconordeste::numerico(c.ContaDigito, 1, QStringLiteral("Dígito da conta")),
                                QDate::currentDate()};
    QString linha = Cnab::fillLayers(ctx, 400, banconordeste::kHeader400);
    UpperAscii(linha);
    remessa.append(linha);
}

void TVIRuBancoNordeste::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    const TVIRuCedente& c = cedente();
    banconordeste::D4 ctx{&titulo};
    ctx.agencia = banconordeste::numerico(c.Agencia(), 4, QStringLiteral("Agência"));
    ctx.conta = banconordeste::numerico(c.Conta(), 7, QStringLiteral("Conta"));
    ctx.digito = banconordeste::numerico(c.ContaDigito, 1, QStringLiteral("Dígito da conta"));
    ctx.digitoNossoNumero = CalcularDigitoVerificador(titulo);
    const bool bancoEmite = c.ResponEmissao == TVIRuResponEmissao::tbBancoEmite;
    switch (titulo.CaracTitulo) {
    case TVIRuCaracTitulo::tcSimples: ctx.operacao = bancoEmite ? QStringLiteral("1") : QStringLiteral("4"); break;
    case TVIRuCaracTitulo::tcVinculada: ctx.operacao = bancoEmite ? QStringLiteral("2") : QStringLiteral("5"); break;
    default: ctx.operacao = QStringLiteral("I"); break;
    }
    ctx.movimento =
        Cnab::lookup(banconordeste::kComandos, titulo.OcorrenciaOriginal.Tipo).value_or(QStringLiteral("01"));
    const QString i1 = titulo.Instrucao1.trimmed();
    const QString i2 = titulo.Instrucao2.trimmed();
    if (i1.size() > 2 || i2.size() > 2)
        throw EVIRuBoleto(QStringLiteral("Instruções devem ter até 2 caracteres para o Banco do Nordeste: %1 %2").arg(i1, i2));
    ctx.instrucoes = i1.isEmpty() && i2.isEmpty() ? QStringLiteral("0000") : PadLeft(i1, 2, QLatin1Char('0')) + PadLeft(i2, 2, QLatin1Char('0'));
    // The whole percentage: a fixed fine is turned into its share of the face value.
    Currency percentual = titulo.PercentualMulta;
    if (titulo.MultaValorFixo)
        percentual = titulo.ValorDocumento() > Currency() ? titulo.PercentualMulta * 100 / titulo.ValorDocumento() : Currency();
    ctx.multa = EmCentavos(percentual) / 100;
    if (titulo.DiasDeProtesto() >= 1) {
        if (titulo.DiasDeProtesto() > 99)
            throw EVIRuBoleto(QStringLiteral("Prazo de protesto acima de 99 dias para o Banco do Nordeste: %1").arg(titulo.DiasDeProtesto()));
        ctx.diasProtesto = titulo.DiasDeProtesto();
    }
    ctx.mensagem = titulo.Mensagem.join(QString()).isEmpty() ? QString() : titulo.Mensagem.value(0);
    ctx.sequencia = int(remessa.size()) + 1;
    QString linha = Cnab::fillLayers(ctx, 400, banconordeste::kDetalhe400);
    UpperAscii(linha);
    remessa.append(linha);
}

QStringList TVIRuBancoNordeste::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header 400", 400, banconordeste::kHeader400);
    p += Cnab::layoutProblems("detalhe 400", 400, banconordeste::kDetalhe400);
    return p;
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 return

void TVIRuBancoNordeste::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const Cnab::LineReader header(retorno.value(0), 1);
    conferirBancoRetorno(header.numberOr(77, 3, -1));
    header.requireLength(400);
    const Cnab::LineReader primeiro(retorno.value(1), 2);
    primeiro.requireLength(400);
    const QString nome = header.trimmed(47, 30);
    const QString agencia = header.trimmed(27, 4);
    const QString conta = header.trimmed(33, 7);
    const QString contaDigito = header.text(40, 1);
    const int numeroArquivo = int(header.number(109, 5));
    const qint64 tipo = primeiro.number(2, 2);
    const QString cnpjcpf = tipo == 11 ? primeiro.text(7, 11) : primeiro.text(4, 14);
    const QDate dataArquivo = header.date(95, 6);
    const QDate dataCredito = header.date(120, 6);
    ValidarDadosRetorno(agencia, conta, cnpjcpf, false);
    b.NumeroArquivo = numeroArquivo;
    if (dataArquivo.isValid())
        b.DataArquivo = dataArquivo;
    if (dataCredito.isValid())
        b.DataCreditoLanc = dataCredito;
    // The file names the beneficiary only when the user asked for it to be read.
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
    if (tipo == 1 || tipo == 11)
        c.setTipoInscricao(TVIRuPessoa::pFisica);
    else if (tipo == 2 || tipo == 14)
        c.setTipoInscricao(TVIRuPessoa::pJuridica);
}

void TVIRuBancoNordeste::LerDetalheRetorno400(const Cnab::LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.text(38, 25);
    t.NumeroDocumento = l.text(117, 10);
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.number(109, 2)));
    const bool liquidado = t.OcorrenciaOriginal.Tipo == TVIRuTipoOcorrencia::toRetornoLiquidado;
    for (int coluna = 280; coluna <= 356; ++coluna) {
        if (liquidado && coluna >= 296 && coluna <= 301)
            continue;   // the credit date sits there
        if (l.at(coluna) == QLatin1Char('1'))
            t.DescricaoMotivoRejeicaoComando.append(MotivoRejeicaoColuna(coluna));
    }
    if (const QDate d = l.date(111, 6); d.isValid())
        t.DataOcorrencia = d;
    if (const QDate v = l.date(147, 6); v.isValid())
        t.setVencimento(v);
    t.setValorDocumento(l.amount(153, 13));
    t.ValorDespesaCobranca = l.amount(176, 13);
    t.ValorOutrasDespesas = l.amount(189, 13);
    t.ValorIOF = l.amount(215, 13);
    t.ValorAbatimento = l.amount(228, 13);
    t.ValorDesconto = l.amount(241, 13);
    t.ValorRecebido = l.amount(254, 13);
    t.ValorMoraJuros = l.amount(267, 13);
    l.number(63, 7);   // a number with letters is refused, not read as another
    t.setNossoNumero(l.text(63, 7));
    t.setCarteira(l.text(108, 1));
    if (liquidado && l.number(296, 6) != 0)
        t.DataCredito = l.date(296, 6);
}

// ---------------------------------------------------------------------------------------------
// Code tables

namespace banconordeste {
namespace {

struct Ocorrencia {
    int codigo;
    T tipo;
    const char16_t* descricao;
};

using Texto = Cnab::Code<int, const char16_t*>;

struct Grupo {
    T tipo;
    std::span<const Texto> motivos;
};

// The bank's texts, kept exactly.
constexpr Ocorrencia kOcorrencias[] = {
    {2, T::toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {4, T::toRetornoAlteracaoUsoCedente, u"04-Alteraçao"},
    {6, T::toRetornoLiquidado, u"06-Liquidação normal"},
    {7, T::toRetornoLiquidadoPorConta, u"07-Pagamento por Conta"},
    {8, T::toRetornoLiquidadoEmCartorio, u"08-Liquidação em Cartório"},
    {9, T::toRetornoBaixaSimples, u"09-Baixa Simples"},
    {10, T::toRetornoBaixaPorProtesto, u"10-Devolvido/Protestado"},
    {11, T::toRetornoTituloEmSer, u"11-Titulo em Ser"},
    {12, T::toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
    {13, T::toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
    {15, T::toRetornoBaixaAutomatica, u"15-Baixa Automática"},
    {18, T::toRetornoAcertoDepositaria, u"18-Acerto de Depositária"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirmação de Sustar Protesto"},
    {21, T::toRetornoAcertoControleParticipante, u"21-Acerto do Controle do Participante"},
    {22, T::toRetornoAlteracaoSeuNumero, u"22-Alteração de Seu Número"},
    {51, T::toRetornoRegistroRecusado, u"51-Entrada Rejeitada"},
};

constexpr Texto kColunas[] = {
    {280, u"01-Falta valor do IOC."},
    {281, u"02-Não permite desconto/ abatimento."},
    {282, u"03-Código do serviço inválido"},
    {283, u"04-Novo vencimento igual/ menor que o da entrada."},
    {284, u"05-Novo vencimento igual ao do Título."},
    {285, u"06-Espécie Documento Inválida."},
    {286, u"07-Espécie Documento Inexistente."},
    {287, u"08-Tipo Operação Inválida."},
    {288, u"09-Tipo Operação Inexistente."},
    {289, u"10-Contrato Proibido para esta Carteira."},
    {290, u"11-Falta Número do Contrato."},
    {291, u"12-Proibido Informar Tipo de Conta."},
    {292, u"13-Tipo de Conta do Contrato Inexistente."},
    {293, u"14-Dígito de Contrato não confere."},
    {294, u"15-Contrato Inexistente."},
    {295, u"16-Data de Emissão Inválida."},
    {296, u"17-Falta Valor do Título."},
    {297, u"18-Vencimento Inválido."},
    {298, u"19-Data Vencimento Anterior a Emissão."},
    {299, u"20-Falta Vencimento Desconto."},
    {300, u"21-Data Desconto Inválida."},
    {301, u"22-Data Desconto Posterior ao Vencimento."},
    {302, u"23-Falta Valor Desconto."},
    {303, u"24-Falta Mora-1-Dia."},
    {304, u"25-Banco/Agência Cobrador Inexistente."},
    {305, u"26-BCO/AGE Cobrador não Cadastrado."},
    {306, u"27-Código Pessoa Inválido."},
    {307, u"28-Falta CEP, Banco e Agência Cobrador."},
    {308, u"29-Falta Nome Sacado."},
    {309, u"30-Falta Endereço."},
    {310, u"31-Falta Cidade."},
    {311, u"32-Falta Estado."},
    {312, u"33-Estado Inválido."},
    {313, u"34-Falta CPF/ CGC do Sacado."},
    {314, u"35-Falta numeração - Bloquete emitido."},
    {315, u"36-Título Pré-Numerado já Existente."},
    {316, u"37-Dígito do Título Não Confere."},
    {317, u"38-Proibido Protestar."},
    {318, u"39-Proibido título pré-numerado p/ Correspondente."},
    {319, u"40-Dígito Cliente/ Contrato com Erro."},
    {320, u"41-Dígito Nosso Número com Erro."},
    {321, u"42-Título Inexistente."},
    {322, u"43-Título Liquidado."},
    {323, u"44-Título Não Pode Ser Baixado."},
    {324, u"45-Valor Nominal Incorreto."},
    {325, u"46-Proibido Taxa – Multa p/ Correspondente."},
    {326, u"47-Falta Tipo de Conta do Contrato."},
    {327, u"48-Tipo de Conta Inexistente."},
    {328, u"49-Dígito Contrato Não Confere."},
    {329, u"50-Dígito do Título Não Confere."},
    {330, u"51-Título Inexistente ou Liquidado."},
    {331, u"52-Valor Abatimento Inválido."},
    {332, u"53-Data Vencimento Inválida."},
    {333, u"54-Estado Inválido."},
    {334, u"55-Falta Tipo de Pessoa P/ Alteração de CGC/ CPF."},
    {335, u"56-CPF/ CGC com Erro."},
    {336, u"57-Data Emissão Inválida."},
    {337, u"58-Data Vencimento Desconto Inválida."},
    {338, u"59-Aceite Inválido para Espécie Documento."},
    {339, u"60-Não Aceite Inválido para Espécie Documento."},
    {340, u"61-Banco/ Agência Cobrador Inválido."},
    {341, u"62-Limite Operacional Não Cadastrado."},
    {342, u"63-Título já em situação de protesto."},
    {343, u"64-Proibido alterar vencimento título descontado."},
    {344, u"65-Proibido informar nosso número p/ cod. carteira."},
    {345, u"66-Falta vencimento desconto-2."},
    {346, u"67-Data desconto-2 inválida."},
    {347, u"68-Data desconto-2 posterior ao vencimento."},
    {348, u"69-Falta valor desconto-2."},
    {349, u"70-Data vencimento desconto-2 inválida."},
    {350, u"71-IOC maior que valor do título."},
    {351, u"72-CEP não pertence ao Estado."},
    {352, u"73-Seu número já existente."},
    {353, u"74-Moeda Inválida para o tipo de Operação."},
    {354, u"75-Moeda inexistente."},
    {355, u"76-Nosso número/ dígito com erro."},
    {356, u"77-Dias vencidos superior ao prazo de devolução."},
};

constexpr Texto kMotivosAlteracaoOutrosDadosRejeitada[] = {
    {1, u"01-Código do Banco inválido"},
    {4, u"04-Código de ocorrência não permitido para a carteira"},
    {5, u"05-Código da ocorrência não numérico"},
    {8, u"08-Nosso número inválido"},
    {15, u"15-Característica da cobrança incompatível"},
    {16, u"16-Data de vencimento inválido"},
    {17, u"17-Data de vencimento anterior a data de emissão"},
    {18, u"18-Vencimento fora do prazo de operação"},
    {24, u"24-Data de emissão Inválida"},
    {26, u"26-Código de juros de mora inválido"},
    {27, u"27-Valor/taxa de juros de mora inválido"},
    {28, u"28-Código de desconto inválido"},
    {29, u"29-Valor do desconto maior/igual ao valor do Título"},
    {30, u"30-Desconto a conceder não confere"},
    {31, u"31-Concessão de desconto já existente ( Desconto anterior )"},
    {32, u"32-Valor do IOF inválido"},
    {33, u"33-Valor do abatimento inválido"},
    {34, u"34-Valor do abatimento maior/igual ao valor do Título"},
    {38, u"38-Prazo para protesto inválido"},
    {39, u"39-Pedido de protesto não permitido para o Título"},
    {40, u"40-Título com ordem de protesto emitido"},
    {42, u"42-Código para baixa/devolução inválido"},
    {46, u"46-Tipo/número de inscrição do sacado inválidos"},
    {48, u"48-Cep Inválido"},
    {53, u"53-Tipo/Número de inscrição do sacador/avalista inválidos"},
    {54, u"54-Sacador/avalista não informado"},
    {57, u"57-Código da multa inválido"},
    {58, u"58-Data da multa inválida"},
    {60, u"60-Movimento para Título não cadastrado"},
    {79, u"79-Data de Juros de mora Inválida"},
    {80, u"80-Data do desconto inválida"},
    {85, u"85-Título com Pagamento Vinculado."},
    {88, u"88-E-mail Sacado não lido no prazo 5 dias"},
    {91, u"91-E-mail sacado não recebido"},
};

constexpr Texto kMotivosBaixadoInstAgencia[] = {
    {0, u"00-Baixado conforme instrucoes na agencia"},
    {14, u"14-Titulo protestado"},
    {15, u"15-Titulo excluido"},
    {16, u"16-Titulo baixado pelo banco por decurso de prazo"},
    {20, u"20-Titulo baixado e transferido para desconto"},
};

constexpr Texto kMotivosBaixadoViaArquivo[] = {
    {0, u"00-Ocorrencia aceita"},
    {10, u"10=Baixa comandada pelo cliente"},
};

constexpr Texto kMotivosBaixaRejeitada[] = {
    {4, u"04-Codigo de ocorrencia nao permitido para a carteira"},
    {7, u"07-Agencia\\Conta\\Digito invalidos"},
    {8, u"08-Nosso numero invalido"},
    {10, u"10-Carteira invalida"},
    {15, u"15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
    {40, u"40-Titulo com ordem de protesto emitido"},
    {42, u"42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {60, u"60-Movimento para titulo nao cadastrado"},
    {77, u"70-Transferencia para desconto nao permitido para a carteira"},
    {85, u"85-Titulo com pagamento vinculado"},
};

constexpr Texto kMotivosComandoRecusado[] = {
    {1, u"01-Código do Banco inválido"},
    {2, u"02-Código do registro detalhe inválido"},
    {4, u"04-Código de ocorrência não permitido para a carteira"},
    {5, u"05-Código de ocorrência não numérico"},
    {7, u"07-Agência/Conta/dígito inválidos"},
    {8, u"08-Nosso número inválido"},
    {10, u"10-Carteira inválida"},
    {15, u"15-Características da cobrança incompatíveis"},
    {16, u"16-Data de vencimento inválida"},
    {17, u"17-Data de vencimento anterior a data de emissão"},
    {18, u"18-Vencimento fora do prazo de operação"},
    {20, u"20-Valor do título inválido"},
    {21, u"21-Espécie do Título inválida"},
    {22, u"22-Espécie não permitida para a carteira"},
    {24, u"24-Data de emissão inválida"},
    {28, u"28-Código de desconto via Telebradesco inválido"},
    {29, u"29-Valor do desconto maior/igual ao valor do Título"},
    {30, u"30-Desconto a conceder não confere"},
    {31, u"31-Concessão de desconto - Já existe desconto anterior"},
    {33, u"33-Valor do abatimento inválido"},
    {34, u"34-Valor do abatimento maior/igual ao valor do Título"},
    {36, u"36-Concessão abatimento - Já existe abatimento anterior"},
    {38, u"38-Prazo para protesto inválido"},
    {39, u"39-Pedido de protesto não permitido para o Título"},
    {40, u"40-Título com ordem de protesto emitido"},
    {41, u"41-Pedido cancelamento/sustação para Título sem instrução de protesto"},
    {42, u"42-Código para baixa/devolução inválido"},
    {45, u"45-Nome do Sacado não informado"},
    {46, u"46-Tipo/número de inscrição do Sacado inválidos"},
    {47, u"47-Endereço do Sacado não informado"},
    {48, u"48-CEP Inválido"},
    {50, u"50-CEP referente a um Banco correspondente"},
    {53, u"53-Tipo de inscrição do sacador avalista inválidos"},
    {60, u"60-Movimento para Título não cadastrado"},
    {85, u"85-Título com pagamento vinculado"},
    {86, u"86-Seu número inválido"},
    {94, u"94-Título Penhorado – Instrução Não Liberada pela Agência"},
};

constexpr Texto kMotivosDebitoTarifas[] = {
    {2, u"02-Tarifa de permanência título cadastrado"},
    {3, u"03-Tarifa de sustação"},
    {4, u"04-Tarifa de protesto"},
    {5, u"05-Tarifa de outras instrucoes"},
    {6, u"06-Tarifa de outras ocorrências"},
    {8, u"08-Custas de protesto"},
    {12, u"12-Tarifa de registro"},
    {13, u"13-Tarifa titulo pago no Bradesco"},
    {14, u"14-Tarifa titulo pago compensacao"},
    {15, u"15-Tarifa título baixado não pago"},
    {16, u"16-Tarifa alteracao de vencimento"},
    {17, u"17-Tarifa concessão abatimento"},
    {18, u"18-Tarifa cancelamento de abatimento"},
    {19, u"19-Tarifa concessão desconto"},
    {20, u"20-Tarifa cancelamento desconto"},
    {21, u"21-Tarifa título pago cics"},
    {22, u"22-Tarifa título pago Internet"},
    {23, u"23-Tarifa título pago term. gerencial serviços"},
    {24, u"24-Tarifa título pago Pág-Contas"},
    {25, u"25-Tarifa título pago Fone Fácil"},
    {26, u"26-Tarifa título Déb. Postagem"},
    {27, u"27-Tarifa impressão de títulos pendentes"},
    {28, u"28-Tarifa título pago BDN"},
    {29, u"29-Tarifa título pago Term. Multi Funcao"},
    {30, u"30-Impressão de títulos baixados"},
    {31, u"31-Impressão de títulos pagos"},
    {32, u"32-Tarifa título pago Pagfor"},
    {33, u"33-Tarifa reg/pgto – guichê caixa"},
    {34, u"34-Tarifa título pago vururidavo"},
    {35, u"35-Tarifa título pago Subcentro"},
    {36, u"36-Tarifa título pago Cartao de Credito"},
    {37, u"37-Tarifa título pago Comp Eletrônica"},
    {38, u"38-Tarifa título Baix. Pg. Cartorio"},
    {39, u"39-Tarifa título baixado acerto BCO"},
    {40, u"40-Baixa registro em duplicidade"},
    {41, u"41-Tarifa título baixado decurso prazo"},
    {42, u"42-Tarifa título baixado Judicialmente"},
    {43, u"43-Tarifa título baixado via remessa"},
    {44, u"44-Tarifa título baixado rastreamento"},
    {45, u"45-Tarifa título baixado conf. Pedido"},
    {46, u"46-Tarifa título baixado protestado"},
    {47, u"47-Tarifa título baixado p/ devolucao"},
    {48, u"48-Tarifa título baixado franco pagto"},
    {49, u"49-Tarifa título baixado SUST/RET/CARTÓRIO"},
    {50, u"50-Tarifa título baixado SUS/SEM/REM/CARTÓRIO"},
    {51, u"51-Tarifa título transferido desconto"},
    {52, u"52-Cobrado baixa manual"},
    {53, u"53-Baixa por acerto cliente"},
    {54, u"54-Tarifa baixa por contabilidade"},
    {55, u"55-BIFAX"},
    {56, u"56-Consulta informações via internet"},
    {57, u"57-Arquivo retorno via internet"},
    {58, u"58-Tarifa emissão Papeleta"},
    {59, u"59-Tarifa fornec papeleta semi preenchida"},
    {60, u"60-Acondicionador de papeletas (RPB)S"},
    {61, u"61-Acond. De papelatas (RPB)s PERSONAL"},
    {62, u"62-Papeleta formulário branco"},
    {63, u"63-Formulário A4 serrilhado"},
    {64, u"64-Fornecimento de softwares transmiss"},
    {65, u"65-Fornecimento de softwares consulta"},
    {66, u"66-Fornecimento Micro Completo"},
    {67, u"67-Fornecimento MODEN"},
    {68, u"68-Fornecimento de máquina FAX"},
    {69, u"69-Fornecimento de maquinas oticas"},
    {70, u"70-Fornecimento de Impressoras"},
    {71, u"71-Reativação de título"},
    {72, u"72-Alteração de produto negociado"},
    {73, u"73-Tarifa emissao de contra recibo"},
    {74, u"74-Tarifa emissao 2ª via papeleta"},
    {75, u"75-Tarifa regravação arquivo retorno"},
    {76, u"76-Arq. Títulos a vencer mensal"},
    {77, u"77-Listagem auxiliar de crédito"},
    {78, u"78-Tarifa cadastro cartela instrução permanente"},
    {79, u"79-Canalização de Crédito"},
    {80, u"80-Cadastro de Mensagem Fixa"},
    {81, u"81-Tarifa reapresentação automática título"},
    {82, u"82-Tarifa registro título déb. Automático"},
    {83, u"83-Tarifa Rateio de Crédito"},
    {84, u"84-Emissão papeleta sem valor"},
    {85, u"85-Sem uso"},
    {86, u"86-Cadastro de reembolso de diferença"},
    {87, u"87-Relatório fluxo de pagto"},
    {88, u"88-Emissão Extrato mov. Carteira"},
    {89, u"89-Mensagem campo local de pagto"},
    {90, u"90-Cadastro Concessionária serv. Publ."},
    {91, u"91-Classif. Extrato Conta Corrente"},
    {92, u"92-Contabilidade especial"},
    {93, u"93-Realimentação pagto"},
    {94, u"94-Repasse de Créditos"},
    {95, u"95-Tarifa reg. pagto Banco Postal"},
    {96, u"96-Tarifa reg. Pagto outras mídias"},
    {97, u"97-Tarifa Reg/Pagto – Net Empresa"},
    {98, u"98-Tarifa título pago vencido"},
    {99, u"99-TR Tít. Baixado por decurso prazo"},
    {100, u"100-Arquivo Retorno Antecipado"},
    {101, u"101-Arq retorno Hora/Hora"},
    {102, u"102-TR. Agendamento Déb Aut"},
    {103, u"103-TR. Tentativa cons Déb Aut"},
    {104, u"104-TR Crédito on-line"},
    {105, u"105-TR. Agendamento rat. Crédito"},
    {106, u"106-TR Emissão aviso rateio"},
    {107, u"107-Extrato de protesto"},
    {110, u"110-Tarifa reg/pagto Bradesco Expresso"},
};

constexpr Texto kMotivosDesagendamentoDebitoAutomatico[] = {
    {81, u"81-Tentativas esgotadas, baixado"},
    {82, u"82-Tentativas esgotadas, pendente"},
    {83, u"83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação"},
    {84, u"84-Cancelado pelo sacado e baixado, conforme negociação"},
};

constexpr Texto kMotivosEntradaRejeitaCEPIrregular[] = {
    {48, u"48-CEP invalido"},
};

constexpr Texto kMotivosLiquidado[] = {
    {0, u"00-Titulo pago com dinheiro"},
    {15, u"15-Titulo pago com cheque"},
    {42, u"42-Rateio nao efetuado"},
};

constexpr Texto kMotivosLiquidadoAposBaixaOuNaoRegistro[] = {
    {0, u"00-Pago com dinheiro"},
    {15, u"15-Pago com cheque"},
};

constexpr Texto kMotivosLiquidadoEmCartorio[] = {
    {0, u"00-Pago com dinheiro"},
    {15, u"15-Pago com cheque"},
};

constexpr Texto kMotivosOcorrenciasDoSacado[] = {
    {78, u"78-Sacado alega que faturamento e indevido"},
    {116, u"116-Sacado aceita/reconhece o faturamento"},
};

constexpr Texto kMotivosRegistroConfirmado[] = {
    {0, u"00-Ocorrencia aceita"},
    {1, u"01-Codigo de banco inválido"},
    {4, u"04-Cod. movimentacao nao permitido p/ a carteira"},
    {15, u"15-Caracteristicas de Cobranca Imcompativeis"},
    {17, u"17-Data de vencimento anterior a data de emissão"},
    {21, u"21-Espécie do Título inválido"},
    {24, u"24-Data da emissão inválida"},
    {38, u"38-Prazo para protesto inválido"},
    {39, u"39-Pedido para protesto não permitido para título"},
    {43, u"43-Prazo para baixa e devolução inválido"},
    {45, u"45-Nome do Sacado inválido"},
    {46, u"46-Tipo/num. de inscrição do Sacado inválidos"},
    {47, u"47-Endereço do Sacado não informado"},
    {48, u"48-CEP invalido"},
    {50, u"50-CEP referente a Banco correspondente"},
    {53, u"53-Nº de inscrição do Sacador/avalista inválidos (CPF/CNPJ)"},
    {54, u"54-Sacador/avalista não informado"},
    {67, u"67-Débito automático agendado"},
    {68, u"68-Débito não agendado - erro nos dados de remessa"},
    {69, u"69-Débito não agendado - Sacado não consta no cadastro de autorizante"},
    {70, u"70-Débito não agendado - Cedente não autorizado pelo Sacado"},
    {71, u"71-Débito não agendado - Cedente não participa da modalidade de débito automático"},
    {72, u"72-Débito não agendado - Código de moeda diferente de R$"},
    {73, u"73-Débito não agendado - Data de vencimento inválida"},
    {75, u"75-Débito não agendado - Tipo do número de inscrição do sacado debitado inválido"},
    {86, u"86-Seu número do documento inválido"},
    {89, u"89-Email sacado nao enviado - Titulo com debito automatico"},
    {90, u"90-Email sacado nao enviado - Titulo com cobranca sem registro"},
};

constexpr Texto kMotivosRegistroRecusado[] = {
    {2, u"02-Codigo do registro detalhe invalido"},
    {3, u"03-Codigo da Ocorrencia Invalida"},
    {4, u"04-Codigo da Ocorrencia nao permitida para a carteira"},
    {5, u"05-Codigo de Ocorrencia nao numerico"},
    {7, u"Agencia\\Conta\\Digito invalido"},
    {8, u"Nosso numero invalido"},
    {9, u"Nosso numero duplicado"},
    {10, u"Carteira invalida"},
    {13, u"Idetificacao da emissao do boleto invalida"},
    {16, u"Data de vencimento invalida"},
    {18, u"Vencimento fora do prazo de operacao"},
    {20, u"Valor do titulo invalido"},
    {21, u"Especie do titulo invalida"},
    {22, u"Especie nao permitida para a carteira"},
    {24, u"Data de emissao invalida"},
    {28, u"Codigo de desconto invalido"},
    {38, u"Prazo para protesto invalido"},
    {44, u"Agencia cedente nao prevista"},
    {45, u"Nome cedente nao informado"},
    {46, u"Tipo/numero inscricao sacado invalido"},
    {47, u"Endereco sacado nao informado"},
    {48, u"CEP invalido"},
    {50, u"CEP irregular - Banco correspondente"},
    {63, u"Entrada para titulo ja cadastrado"},
    {65, u"Limite excedido"},
    {66, u"Numero autorizacao inexistente"},
    {68, u"Debito nao agendado - Erro nos dados da remessa"},
    {69, u"Debito nao agendado - Sacado nao consta no cadastro de autorizante"},
    {70, u"Debito nao agendado - Cedente nao autorizado pelo sacado"},
    {71, u"Debito nao agendado - Cedente nao participa de debito automatico"},
    {72, u"Debito nao agendado - Codigo de moeda diferente de R$"},
    {73, u"Debito nao agendado - Data de vencimento invalida"},
    {74, u"Debito nao agendado - Conforme seu pedido titulo nao registrado"},
    {75, u"Debito nao agendado - Tipo de numero de inscricao de debitado invalido"},
};

const Grupo kGrupos[] = {
    {T::toRetornoAlteracaoOutrosDadosRejeitada, kMotivosAlteracaoOutrosDadosRejeitada},
    {T::toRetornoBaixadoInstAgencia, kMotivosBaixadoInstAgencia},
    {T::toRetornoBaixadoViaArquivo, kMotivosBaixadoViaArquivo},
    {T::toRetornoBaixaRejeitada, kMotivosBaixaRejeitada},
    {T::toRetornoComandoRecusado, kMotivosComandoRecusado},
    {T::toRetornoDebitoTarifas, kMotivosDebitoTarifas},
    {T::toRetornoDesagendamentoDebitoAutomatico, kMotivosDesagendamentoDebitoAutomatico},
    {T::toRetornoEntradaRejeitaCEPIrregular, kMotivosEntradaRejeitaCEPIrregular},
    {T::toRetornoLiquidado, kMotivosLiquidado},
    {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, kMotivosLiquidadoAposBaixaOuNaoRegistro},
    {T::toRetornoLiquidadoEmCartorio, kMotivosLiquidadoEmCartorio},
    {T::toRetornoOcorrenciasDoSacado, kMotivosOcorrenciasDoSacado},
    {T::toRetornoRegistroConfirmado, kMotivosRegistroConfirmado},
    {T::toRetornoRegistroRecusado, kMotivosRegistroRecusado},
};

constexpr Cnab::Code<int, T> kRemessa[] = {
    {2, T::toRemessaBaixar}, {4, T::toRemessaConcederAbatimento}, {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento}, {8, T::toRemessaAlterarNumeroControle}, {9, T::toRemessaProtestar},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa}, {19, T::toRemessaCancelarInstrucaoProtesto},
    {31, T::toRemessaOutrasOcorrencias},
};

}  // namespace
}  // namespace banconordeste

TVIRuTipoOcorrencia TVIRuBancoNordeste::CodOcorrenciaToTipo(int codigo)
{
    for (const banconordeste::Ocorrencia& o : banconordeste::kOcorrencias) {
        if (o.codigo == codigo)
            return o.tipo;
    }
    return banconordeste::T::toRetornoOutrasOcorrencias;
}

QString TVIRuBancoNordeste::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    for (const banconordeste::Ocorrencia& o : banconordeste::kOcorrencias) {
        if (o.tipo == tipo)
            return ZeroFill(o.codigo, 2);
    }
    return QStringLiteral("02");
}

QString TVIRuBancoNordeste::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    const int codigo = int(LerInteiro(TipoOcorrenciaToCod(tipo)).value_or(0));
    for (const banconordeste::Ocorrencia& o : banconordeste::kOcorrencias) {
        if (o.codigo == codigo)
            return QString::fromUtf16(o.descricao);
    }
    return {};
}

TVIRuTipoOcorrencia TVIRuBancoNordeste::CodOcorrenciaToTipoRemessa(int codigo)
{
    return Cnab::lookup(banconordeste::kRemessa, codigo).value_or(banconordeste::T::toRemessaRegistrar);
}

QString TVIRuBancoNordeste::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    for (const banconordeste::Grupo& g : banconordeste::kGrupos) {
        if (g.tipo != tipo)
            continue;
        for (const banconordeste::Texto& m : g.motivos) {
            if (m.key == motivo)
                return QString::fromUtf16(m.value);
        }
    }
    return ZeroFill(motivo, 2) + QStringLiteral(" - Outros Motivos");
}

QString TVIRuBancoNordeste::MotivoRejeicaoColuna(int coluna)
{
    return Cnab::lookup(banconordeste::kColunas, coluna).value_or(QString());
}

#include "finance/boleto/virubancosofisasantander.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/virubancosofisaitau.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::LineReader;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoSofisaSantander::TVIRuBancoSofisaSantander(TVIRuBanco& owner) : TVIRuBancoSantander(owner)
{
    fpNome = QStringLiteral("Banco Sofisa");
    fpTamanhoCarteira = 4;
    fpTamanhoConta = 10;
    fpNumeroCorrespondente = 637;
    // What Santander sets and Sofisa does not.
    fpCodigosMoraAceitos = QStringLiteral("12");
    fpLayoutVersaoArquivo = 0;
    fpLayoutVersaoLote = 0;
    fpDensidadeGravacao.clear();
    fpModuloMultiplicadorFinal = 0;
}

QString TVIRuBancoSofisaSantander::DefineDoctoDigitoNossoNumero(const TVIRuTitulo& titulo)
{
    return titulo.NossoNumero();
}

QString TVIRuBancoSofisaSantander::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    // Sofisa's short codes 4 and 5 are Santander's the other way round.
    static constexpr Carteiras kCarteiras{{{4, "101"}, {5, "102"}, {6, "201"}}};
    NormalizarCarteira(titulo, kCarteiras);
    return PadLeft(titulo.NossoNumero(), 12, QLatin1Char('0')) + QLatin1Char(' ') + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoSofisaSantander::MontarCampoCodigoCedente(const TVIRuTitulo& titulo)
{
    if (cedente().AgenciaDigito.isEmpty())
        return cedente().CodigoCedente;
    return TVIRuBancoSantander::MontarCampoCodigoCedente(titulo);
}

QString TVIRuBancoSofisaSantander::DefineTipoSacado(const TVIRuTitulo& titulo)
{
    switch (titulo.Sacado.Pessoa) {
    case TVIRuPessoa::pFisica: return QStringLiteral("01");
    case TVIRuPessoa::pJuridica: return QStringLiteral("02");
    default: return QStringLiteral("99");
    }
}

QString TVIRuBancoSofisaSantander::DefineInstrucoesProtesto(const TVIRuTitulo& tituloConst)
{
    TVIRuTitulo& titulo = const_cast<TVIRuTitulo&>(tituloConst);
    QString dias = QStringLiteral("00");
    const QDate& venc = titulo.Vencimento();
    if (titulo.DataProtesto().isValid() && titulo.DataProtesto() > venc) {
        const qint64 n = venc.daysTo(titulo.DataProtesto());
        if (n > 99)
            throw EVIRuBoleto(QStringLiteral("Dias de protesto acima de 99 não cabem no arquivo do Banco Sofisa"));
        dias = ZeroFill(n, 2);
        if (titulo.Instrucao1.trimmed() != QLatin1String("06") && titulo.Instrucao2.trimmed() != QLatin1String("06")
            && titulo.Instrucao1.trimmed().isEmpty())
            titulo.Instrucao1 = QStringLiteral("06");
    }
    titulo.Instrucao2 = QStringLiteral("00");
    return dias;
}

QString TVIRuBancoSofisaSantander::GerarRegistroHeader240(int)
{
    throw EVIRuBoleto(QStringLiteral("Não permitido para o layout deste banco."));
}

// Refused before anything is read, so the component keeps its titles and beneficiary.
void TVIRuBancoSofisaSantander::LerRetorno240(const QStringList&)
{
    throw EVIRuBoleto(QStringLiteral("Leitura de retorno padrão CNAB 240 não implementada para Sofisa AutBank!"));
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 remittance

namespace bancosofisasantander {
namespace {

struct Detalhe400Ctx {
    TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    int carteira;
    QString digito;
    QString comando;
    QString especie;
    QString tipoSacado;
    QString prazo;
    int diasMulta;
    int sequencia;
};
using D4 = Detalhe400Ctx;

void sequencia(const D4& c, FieldSink& s) { s.number(c.sequencia); }

constexpr Field<D4> kDetalhe400[] = {
    Cnab::lit<D4>(1, 1, "1"),
    {2, 2, Pic::A, [](const D4& c, FieldSink& s) {
         s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pJuridica ? u"02" : u"01");
     }},
    {4, 14, Pic::Z, [](const D4& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    {18, 20, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.cedente->CodigoTransmissao.trimmed()); }},
    {38, 25, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    Cnab::zeros<D4>(63, 11),
    {74, 12, Pic::Z, [](const D4& c, FieldSink& s) { s.text(UltimosCaracteres(c.titulo->NossoNumero(), 12)); }},
    {86, 1, Pic::Z, [](const D4& c, FieldSink& s) { s.text(c.digito); }},
    Cnab::blanks<D4>(87, 3),
    {90, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->PercentualMulta > Currency() ? u"2" : u"0"); }},
    {91, 13, Pic::N, [](const D4& c, FieldSink& s) {
         // A fixed fine in cents, a percentage with four decimals.
         const TVIRuTitulo& t = *c.titulo;
         s.number(t.MultaValorFixo ? EmCentavos(t.PercentualMulta) : EscalaPar(t.PercentualMulta, 4));
     }},
    {104, 2, Pic::N, [](const D4& c, FieldSink& s) { s.number(c.diasMulta); }},
    Cnab::blanks<D4>(106, 2),
    {108, 1, Pic::N, [](const D4& c, FieldSink& s) { s.number(c.carteira); }},
    {109, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.comando); }},
    {111, 10, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {121, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<D4>(140, 3, "033"),
    {143, 5, Pic::Z, [](const D4& c, FieldSink& s) {
         if (c.carteira == 5)
             s.text(SomenteNumeros(c.cedente->Agencia()) + c.cedente->AgenciaDigito);
         else
             s.zeros();
     }},
    {148, 2, Pic::B, [](const D4& c, FieldSink& s) { s.text(c.especie); }},
    Cnab::lit<D4>(150, 1, "N"),
    {151, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 2, Pic::N, [](const D4& c, FieldSink& s) { s.text(c.titulo->Instrucao1); }},
    {159, 2, Pic::N, [](const D4& c, FieldSink& s) { s.text(c.titulo->Instrucao2); }},
    {161, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::A, [](const D4& c, FieldSink& s) {
         const QDate& d = c.titulo->DataDesconto;
         s.date(d.isValid() && d >= QDate(2000, 1, 1) ? d : QDate());
     }},
    {180, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {193, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {206, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::Z, [](const D4& c, FieldSink& s) { s.text(c.tipoSacado); }},
    {221, 14, Pic::Z, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {235, 40, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {275, 40, Pic::A, [](const D4& c, FieldSink& s) {
         s.text(c.titulo->Sacado.Logradouro + QLatin1Char(' ') + c.titulo->Sacado.Numero);
     }},
    {315, 12, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {327, 8, Pic::A, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {335, 15, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {350, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {352, 30, Pic::A, [](const D4& c, FieldSink& s) {
         const QString& avalista = c.titulo->Sacado.SacadoAvalista.NomeAvalista;
         s.text(avalista.isEmpty() ? c.cedente->Nome : avalista);
     }},
    Cnab::blanks<D4>(382, 10),
    {392, 2, Pic::N, [](const D4& c, FieldSink& s) { s.text(c.prazo); }},
    Cnab::lit<D4>(394, 1, "0"),
    {395, 6, Pic::N, sequencia},
};

template <int linha>
void mensagem(const D4& c, FieldSink& s)
{
    s.text(c.titulo->Mensagem.value(linha));
}

constexpr Field<D4> kMensagem400[] = {
    Cnab::lit<D4>(1, 2, "20"),
    {3, 69, Pic::A, mensagem<0>},
    {72, 69, Pic::A, mensagem<1>},
    {141, 69, Pic::A, mensagem<2>},
    {210, 69, Pic::A, mensagem<3>},
    {279, 69, Pic::A, mensagem<4>},
    Cnab::blanks<D4>(348, 47),
    {395, 6, Pic::N, sequencia},
};

struct Trailer400Ctx {
    int sequencia;
};
constexpr Field<Trailer400Ctx> kTrailer400[] = {
    Cnab::lit<Trailer400Ctx>(1, 1, "9"),
    Cnab::blanks<Trailer400Ctx>(2, 393),
    {395, 6, Pic::N, [](const Trailer400Ctx& c, FieldSink& s) { s.number(c.sequencia); }},
};

template <class Ctx, std::size_t N>
QString registro(const Field<Ctx> (&tabela)[N], const Ctx& ctx)
{
    QString linha = Cnab::fill<Ctx>(tabela, ctx, 400);
    UpperAscii(linha);
    return linha;
}

int carteiraCodigo(const TVIRuTitulo& t)
{
    const int carteira = int(LerInteiro(t.Carteira().trimmed()).value_or(0));
    static constexpr Cnab::Code<int, int> kCodigos[] = {{102, 5}, {201, 6}, {101, 4}};
    return Cnab::lookup(kCodigos, carteira).value_or(carteira);
}

}  // namespace
}  // namespace bancosofisasantander

void TVIRuBancoSofisaSantander::GerarRegistroHeader400(int, QStringList& remessa)
{
    remessa.append(TVIRuBancoSofisaItau::Header400Sofisa(cedente()));
}

void TVIRuBancoSofisaSantander::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    bancosofisasantander::D4 ctx{
        &titulo, &cedente(), bancosofisasantander::carteiraCodigo(titulo), {}, {}, {}, {}, {}, 0, 0};
    ctx.digito = CalcularDigitoVerificador(titulo);
    ctx.comando = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    ctx.especie = DefineEspecieDoc(titulo);
    ctx.prazo = DefineInstrucoesProtesto(titulo);
    ctx.tipoSacado = DefineTipoSacado(titulo);
    if (titulo.DataMulta.isValid() && titulo.DataMulta > titulo.Vencimento())
        ctx.diasMulta = int(titulo.Vencimento().daysTo(titulo.DataMulta));

    // Built whole before any line reaches the file.
    ctx.sequencia = int(remessa.size()) + 1;
    QString detalhe = bancosofisasantander::registro(bancosofisasantander::kDetalhe400, ctx);
    if (!titulo.ListaDadosNFe.empty()) {
        QString chave = PadRight(titulo.ListaDadosNFe.front()->ChaveNFe, 44);
        UpperAscii(chave);
        detalhe += chave.left(44);
    }
    QString mensagens;
    if (!titulo.Mensagem.isEmpty()) {
        ctx.sequencia = int(remessa.size()) + 2;
        mensagens = bancosofisasantander::registro(bancosofisasantander::kMensagem400, ctx);
    }
    remessa.append(detalhe);
    if (!mensagens.isEmpty())
        remessa.append(mensagens);
}

void TVIRuBancoSofisaSantander::GerarRegistroTrailler400(QStringList& remessa)
{
    remessa.append(bancosofisasantander::registro(bancosofisasantander::kTrailer400,
                                                  bancosofisasantander::Trailer400Ctx{int(remessa.size()) + 1}));
}

QStringList TVIRuBancoSofisaSantander::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("detalhe 400 tipo 1", 400, bancosofisasantander::kDetalhe400);
    p += Cnab::layoutProblems("mensagens 400 tipo 20", 400, bancosofisasantander::kMensagem400);
    p += Cnab::layoutProblems("trailer 400", 400, bancosofisasantander::kTrailer400);
    return p;
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 return

void TVIRuBancoSofisaSantander::conferirBancoRetorno400(const LineReader& header)
{
    const qint64 banco = header.numberOr(77, 3, -1);
    conferirBancoRetorno(banco == fpNumeroCorrespondente ? fpNumero : banco);
}

void TVIRuBancoSofisaSantander::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const LineReader header(retorno.value(0), 1);
    conferirBancoRetorno400(header);
    header.requireLength(400);
    const QString nome = header.trimmed(47, 30);
    const QDate dataArquivo = header.date(95, 6);
    qint64 tipoInscricao = 2;
    QString cnpjcpf, agencia, agenciaDigito;
    if (retorno.size() > 2 && retorno.at(1).startsWith(QLatin1Char('1'))) {
        const LineReader primeiro(retorno.at(1), 2);
        tipoInscricao = primeiro.number(2, 2);
        cnpjcpf = tipoInscricao == 1 ? primeiro.text(7, 11) : primeiro.text(4, 14);
        agencia = primeiro.trimmed(169, 4);
        agenciaDigito = primeiro.text(173, 1);
    }
    b.DataCreditoLanc = dataArquivo;
    // The file carries no account: only the CNPJ/CPF can be checked.
    ValidarDadosRetorno(agencia, QString(), cnpjcpf, false);

    c.Nome = nome;
    if (!cnpjcpf.isEmpty()) {
        try {
            c.setCNPJCPF(cnpjcpf);
        } catch (const EVIRuBoleto&) {
            // a number the beneficiary refuses keeps the previous one
        }
    }
    c.setAgencia(agencia);
    c.AgenciaDigito = agenciaDigito;
    c.setConta(QString());
    c.ContaDigito.clear();
    c.setTipoInscricao(tipoInscricao == 1 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
    b.DataArquivo = dataArquivo;
}

void TVIRuBancoSofisaSantander::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    static constexpr Cnab::Code<int, const char*> kEspecies[] = {
        {1, "DM"}, {2, "NP"}, {3, "CH"}, {4, "LC"}, {5, "RC"}, {8, "AS"}, {12, "DS"}, {31, "CC"}, {99, "OU"},
    };
    l.number(63, 11);   // a nosso número with letters is refused, not cut to its digits
    t.SeuNumero = l.text(38, 25);
    t.setNossoNumero(l.text(63, 11));
    t.NossoNumeroCorrespondente = l.text(95, 12);
    t.setCarteira(l.text(108, 1));
    const int ocorrencia = int(l.number(109, 2));
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
    t.DataOcorrencia = l.date(111, 6);
    t.NumeroDocumento = l.text(117, 10);
    t.setVencimento(l.date(147, 6));
    t.setValorDocumento(l.amount(153, 13));
    if (const auto especie = Cnab::lookup(kEspecies, int(l.number(174, 2))))
        t.EspecieDoc = *especie;
    t.ValorDespesaCobranca = l.amount(176, 13);
    t.ValorIOF = l.amount(215, 13);
    t.ValorAbatimento = l.amount(228, 13);
    t.ValorDesconto = l.amount(241, 13);
    t.ValorRecebido = l.amount(254, 13);
    t.ValorMoraJuros = l.amount(267, 13);
    if (l.number(386, 6) != 0)
        t.DataCredito = l.date(386, 6);
    if (ocorrencia > 0) {
        for (int p = 378; p <= 384; p += 2) {
            const QString motivo = l.text(p, 2);
            if (motivo == QLatin1String("00"))
                continue;
            t.MotivoRejeicaoComando.append(motivo);
            t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Code tables (CNAB 400 only)

namespace bancosofisasantander {
namespace {

using Tipo = Cnab::Code<int, T>;

constexpr Tipo kOcorrencias[] = {
    {2, T::toRetornoEntradaConfirmadaNaCip}, {3, T::toRetornoRemessaRejeitada}, {6, T::toRetornoLiquidado},
    {10, T::toRetornoLiquidado}, {8, T::toRetornoLiquidadoEmCartorio}, {9, T::toRetornoBaixaAutomatica},
    {12, T::toRetornoAbatimentoConcedido}, {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado}, {15, T::toRetornoBaixaRejeitada}, {16, T::toRetornoInstrucaoRejeitada},
    {19, T::toRetornoConfInstrucaoProtesto}, {20, T::toRetornoConfInstrucaoSustacaoProtesto},
    {22, T::toRetornoAlteracaoSeuNumero}, {23, T::toRetornoEncaminhadoACartorio},
    {24, T::toRetornoRecebimentoInstrucaoNaoProtestar}, {28, T::toRetornoDebitoTarifas},
    {40, T::toRetornoDebitoTarifas}, {43, T::toRetornoBaixaPorProtesto},
};

constexpr Cnab::Code<int, const char16_t*> kDescricoes[] = {
    {2, u"Entrada Confirmada"}, {3, u"Entrada Rejeitada - ver motivo"}, {6, u"Liquidação Normal"},
    {8, u"Liquidação em Cartório"}, {9, u"Baixa Automática"}, {12, u"Confirma Abatimento"},
    {13, u"Abatimento Cancelado"}, {14, u"Vencimento Alterado"}, {15, u"Baixa Rejeitada - ver motivo"},
    {16, u"Instrução Rejeitada - ver motivo"}, {19, u"Confirma Recebimento de Ordem de Protesto"},
    {20, u"Confirma Recebimento de Ordem de Sustação"}, {22, u"Seu número alterado"},
    {23, u"Título enviado para cartório"}, {24, u"Confirma recebimento de ordem de não protestar"},
    {28, u"Débito de Tarifas/Custas – Correspondentes"}, {43, u"Baixado por ter sido protestado"},
};

constexpr Tipo kComandosLidos[] = {
    {2, T::toRemessaBaixar}, {4, T::toRemessaConcederAbatimento}, {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento}, {7, T::toRemessaAlterarControleParticipante},
    {8, T::toRemessaAlterarNumeroControle}, {9, T::toRemessaProtestar},
    {18, T::toRemessaCancelarInstrucaoProtesto}, {98, T::toRemessaNaoProtestar},
};

constexpr Cnab::Code<T, const char*> kComandos[] = {
    {T::toRemessaBaixar, "02"}, {T::toRemessaConcederAbatimento, "04"}, {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaAlterarVencimento, "06"}, {T::toRemessaProtestar, "09"},
    {T::toRemessaCancelarInstrucaoProtesto, "18"}, {T::toRemessaNaoProtestar, "10"},
};

constexpr const char16_t* kMotivosRemessaRejeitada[] = {
    u"03 CEP inválido – Não temos cobrador – Cobrador não Localizado",
    u"04 Sigla do Estado inválida",
    u"05 Data de Vencimento inválida ou fora do prazo mínimo",
    u"06 Código do Banco inválido",
    u"08 Nome do sacado não informado",
    u"10 Logradouro não informado",
    u"14 Registro em duplicidade",
    u"19 Data de desconto inválida ou maior que a data de vencimento",
    u"20 Valor de IOF não numérico",
    u"21 Movimento para título não cadastrado no sistema",
    u"22 Valor de desconto + abatimento maior que o valor do título",
    u"25 CNPJ ou CPF do sacado inválido (aceito com restrições)",
    u"26 Espécie de documento inválida",
    u"27 Data de emissão do título inválida",
    u"28 Seu número não informado",
    u"29 CEP é igual a espaço ou zeros; ou não numérico",
    u"30 Valor do título não numérico ou inválido",
    u"36 Valor de permanência (mora) não numérico",
    u"37 Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor do título",
    u"38 Valor de desconto/abatimento não numérico ou inválido",
    u"39 Valor de abatimento não numérico",
    u"42 Título já existente em nossos registros. Nosso número não aceito",
    u"43 Título enviado em duplicidade nesse movimento",
    u"44 Título zerado ou em branco; ou não numérico na remessa",
    u"46 Título enviado fora da faixa de Nosso Número, estipulada para o cliente",
    u"51 Tipo/Número de Inscrição Sacador/Avalista Inválido",
    u"52 Sacador/Avalista não informado",
    u"53 Prazo de vencimento do título excede ao da contratação",
    u"54 Banco informado não é nosso correspondente 140-142",
    u"55 Banco correspondente informado não cobra este CEP ou não possui faixas de CEP cadastradas",
    u"56 Nosso número no correspondente não foi informado",
    u"57 Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto inválido",
    u"58 Entradas Rejeitadas – Reprovado no Represamento para Análise",
    u"60 CNPJ/CPF do sacado inválido – título recusado",
    u"87 Excede Prazo máximo entre emissão e vencimento",
    u"AA Serviço de cobrança inválido",
    u"AB Serviço de \"0\" ou \"5\" e banco cobrador <> zeros",
    u"AE Título não possui abatimento",
    u"AG Movto não permitido para título À Vista/Contra Apresentação",
    u"AH Cancelamento de Valores Inválidos",
    u"AI Nossa carteira inválida",
    u"AJ Modalidade com bancos correspondentes inválida",
    u"AK Título pertence a outro cliente",
    u"AL Sacado impedido de entrar nesta cobrança",
    u"AT Valor Pago Inválido",
    u"AU Data da ocorrência inválida",
    u"AV Valor da tarifa de cobrança inválida",
    u"AX Título em pagamento parcial",
    u"AY Título em Aberto e Vencido para acatar protestol",
    u"BA Banco Correspondente Recebedor não é o Cobrador Atual",
    u"BB Título deve estar em cartório para baixar",
    u"BC Análise gerencial-sacado inválido p/operação crédito",
    u"BD Análise gerencial-sacado inadimplente",
    u"BE Análise gerencial-sacado difere do exigido",
    u"BF Análise gerencial-vencto excede vencto da operação de crédito",
    u"BG Análise gerencial-sacado com baixa liquidez",
    u"BH Análise gerencial-sacado excede concentração",
    u"CC Valor de iof incompatível com a espécie documento",
    u"CD Efetivação de protesto sem agenda válida",
    u"CE Título não aceito - pessoa física",
    u"CF Excede prazo máximo da entrada ao vencimento",
    u"CG Título não aceito – por análise gerencial",
    u"CH Título em espera – em análise pelo banco",
    u"CJ Análise gerencial-vencto do titulo abaixo przcurto",
    u"CK Análise gerencial-vencto do titulo abaixo przlongo",
    u"CS Título rejeitado pela checagem de duplicatas",
    u"DA Análise gerencial – Entrada de Título Descontado com limite cancelado",
    u"DB Análise gerencial – Entrada de Título Descontado com limite vencido",
    u"DC Análise gerencial - cedente com limite cancelado",
    u"DD Análise gerencial – cedente é sacado e teve seu limite cancelado",
    u"DE Análise gerencial - apontamento no Serasa",
    u"DG Endereço sacador/avalista não informado",
    u"DH Cep do sacador/avalista não informado",
    u"DI Cidade do sacador/avalista não informado",
    u"DJ Estado do sacador/avalista inválido ou n informado",
    u"DM Cliente sem Código de Flash cadastrado no cobrador",
    u"DN Título Descontado com Prazo ZERO – Recusado",
    u"DP Data de Referência menor que a Data de Emissão do Título",
    u"DT Nosso Número do Correspondente não deve ser informado",
    u"EB HSBC não aceita endereço de sacado com mais de 38 caracteres",
    u"G1 Endereço do sacador incompleto (lei 12.039)",
    u"G2 Sacador impedido de movimentar",
    u"G3 Concentração de cep não permitida",
    u"G4 Valor do título não permitido",
    u"HA Serviço e Modalidade Incompatíveis",
    u"HB Inconsistências entre Registros Título e Sacador",
    u"HC Ocorrência não disponível",
    u"HD Título com Aceite",
    u"HF Baixa Liquidez do Sacado",
    u"HG Sacado Informou que não paga Boletos",
    u"HH Sacado não confirmou a Nota Fiscal",
    u"HI Checagem Prévia não Efetuada",
    u"HJ Sacado desconhece compra e Nota Fiscal",
    u"HK Compra e Nota Fiscal canceladas pelo sacado",
    u"HL Concentração além do permitido pela área de Crédito",
    u"HM Vencimento acima do permitido pelo área de Crédito",
    u"HN Excede o prazo limite da operação",
    u"IX Título de Cartão de Crédito não aceita instruções",
    u"JB Título de Cartão de Crédito inválido para o Produto",
    u"JC Produto somente para Cartão de Crédito",
    u"JH CB Direta com operação de Desconto Automático",
    u"JI Espécie de Documento incompatível para produto de Cartão de Crédito",
};
constexpr const char16_t* kMotivosBaixaRejeitada[] = {
    u"05 Solicitação de baixa para título já baixado ou liquidado",
    u"06 Solicitação de baixa para título não registrado no sistema",
    u"08 Solicitação de baixa para título em float",
};
constexpr const char16_t* kMotivosInstrucaoRejeitada[] = {
    u"04 Data de vencimento não numérica ou inválida",
    u"05 Data de Vencimento inválida ou fora do prazo mínimo",
    u"14 Registro em duplicidade",
    u"19 Data de desconto inválida ou maior que a data de vencimento",
    u"20 Campo livre não informado",
    u"21 Título não registrado no sistema",
    u"22 Título baixado ou liquidado",
    u"26 Espécie de documento inválida",
    u"27 Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório",
    u"28 Título tem instrução de cartório ativa",
    u"29 Título não tem instrução de carteira ativa",
    u"30 Existe instrução de não protestar, ativa para o título",
    u"36 Valor de permanência (mora) não numérico",
    u"37 Título Descontado – Instrução não permitida para a carteira",
    u"38 Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa",
    u"39 Título em cartório",
    u"40 Instrução recusada – Reprovado no Represamento para Análise",
    u"44 Título zerado ou em branco; ou não numérico na remessa",
    u"51 Tipo/Número de Inscrição Sacador/Avalista Inválido",
    u"53 Prazo de vencimento do título excede ao da contratação",
    u"57 Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto inválido.",
    u"AA Serviço de cobrança inválido",
    u"AE Título não possui abatimento",
    u"AG Movimento não permitido – Título à vista ou contra apresentação",
    u"AH Cancelamento de valores inválidos",
    u"AI Nossa carteira inválida",
    u"AK Título pertence a outro cliente",
    u"AU Data da ocorrência inválida",
    u"AY Título deve estar em aberto e vencido para acatar protesto",
    u"CB Título possui protesto efetivado/a efetivar hoje",
    u"CT Título já baixado",
    u"CW Título já transferido",
    u"DO Título em Prejuízo",
    u"JK Produto não permite alteração de valor de título",
    u"JQ Título em Correspondente – Não alterar Valor",
    u"JS Título possui Descontos/Abto/Mora/Multa",
    u"JT Título possui Agenda de Protesto/Devolução",
    u"99 Ocorrência desconhecida na remessa",
};

constexpr Cnab::Code<T, std::span<const char16_t* const>> kMotivos[] = {
    {T::toRetornoRemessaRejeitada, kMotivosRemessaRejeitada},
    {T::toRetornoBaixaRejeitada, kMotivosBaixaRejeitada},
    {T::toRetornoInstrucaoRejeitada, kMotivosInstrucaoRejeitada},
};

}  // namespace
}  // namespace bancosofisasantander

void TVIRuBancoSofisaSantander::exigirCnab400(const char* mensagem) const
{
    if (layout() == TVIRuLayoutRemessa::c240)
        throw EVIRuBoleto(QString::fromUtf8(mensagem));
}

TVIRuTipoOcorrencia TVIRuBancoSofisaSantander::CodOcorrenciaToTipo(int codigo)
{
    exigirCnab400("Código de ocorrência não implementado para c240!");
    return Cnab::lookup(bancosofisasantander::kOcorrencias, codigo).value_or(T::toRetornoOutrasOcorrencias);
}

QString TVIRuBancoSofisaSantander::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    exigirCnab400("c240 não implementado!");
    for (const bancosofisasantander::Tipo& row : bancosofisasantander::kOcorrencias) {
        if (row.value == tipo)
            return ZeroFill(row.key, 2);
    }
    throw EVIRuBoleto(QStringLiteral("Código de tipo de ocorrência identerminado!"));
}

// A type the bank never reports has no text: the title is still shown, with an empty description.
QString TVIRuBancoSofisaSantander::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    exigirCnab400("c240 não implementado!");
    for (const bancosofisasantander::Tipo& row : bancosofisasantander::kOcorrencias) {
        if (row.value == tipo)
            return Cnab::lookup(bancosofisasantander::kDescricoes, row.key).value_or(QString());
    }
    return {};
}

TVIRuTipoOcorrencia TVIRuBancoSofisaSantander::CodOcorrenciaToTipoRemessa(int codigo)
{
    return Cnab::lookup(bancosofisasantander::kComandosLidos, codigo).value_or(T::toRemessaRegistrar);
}

QString TVIRuBancoSofisaSantander::TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo)
{
    return Cnab::lookup(bancosofisasantander::kComandos, tipo).value_or(QStringLiteral("01"));
}

QString TVIRuBancoSofisaSantander::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia, int)
{
    return {};
}

QString TVIRuBancoSofisaSantander::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& motivo)
{
    exigirCnab400("cnab 240 não implementado!");
    const auto lista = Cnab::lookup(bancosofisasantander::kMotivos, tipo);
    if (!lista)
        return {};
    if (!motivo.isEmpty()) {
        for (const char16_t* texto : *lista) {
            const QString t = QString::fromUtf16(texto);
            if (t.startsWith(motivo))
                return t;
        }
    }
    return QStringLiteral("?? Código de motivo não reconhecido!");
}

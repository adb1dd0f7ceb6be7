#include "finance/boleto/virubancorendimento.h"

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

TVIRuBancoRendimento::TVIRuBancoRendimento(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNome = QStringLiteral("RENDIMENTO");
    fpNumero = 633;
    fpDigito = 2;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpModuloMultiplicadorInicial = 2;
    fpModuloMultiplicadorFinal = 7;
}

namespace bancorendimento {
namespace {

struct Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString tipoSacado;
    QString caracteristica;
    QString ocorrencia;
    QString especie;
    qint64 multa;   // percentage with four decimals
    int sequencia;
};

void tipoSacado(const Ctx& c, FieldSink& s) { s.text(c.tipoSacado); }
void sequencia(const Ctx& c, FieldSink& s) { s.number(c.sequencia); }

constexpr Field<Ctx> kHeader400[] = {
    Cnab::lit<Ctx>(1, 11, "01REMESSA01"),
    Cnab::lit<Ctx>(12, 15, "COBRANCA"),
    {27, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->CodigoCedente); }},
    Cnab::blanks<Ctx>(41, 6),
    {47, 30, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<Ctx>(77, 3, "633"),
    Cnab::lit<Ctx>(80, 15, "RENDIMENTO"),
    {95, 6, Pic::N, [](const Ctx&, FieldSink& s) { s.date(QDate::currentDate()); }},
    Cnab::blanks<Ctx>(101, 294),
    Cnab::lit<Ctx>(395, 6, "000001"),
};

constexpr Field<Ctx> kDetalhe400[] = {
    Cnab::lit<Ctx>(1, 1, "1"),
    {2, 2, Pic::A, tipoSacado},
    {4, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    {18, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->CodigoCedente); }},
    Cnab::blanks<Ctx>(32, 31),
    // The title's own number: with zeros here the bank could not tell the titles apart.
    {63, 11, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->NossoNumero()); }},
    Cnab::blanks<Ctx>(74, 16),
    {90, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.latin1(c.titulo->PercentualMulta > Currency() ? "2" : "0"); }},
    {91, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.multa); }},
    Cnab::lit<Ctx>(104, 2, "01"),
    Cnab::blanks<Ctx>(106, 2),
    {108, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.caracteristica); }},
    {109, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.ocorrencia); }},
    {111, 9, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    Cnab::blanks<Ctx>(120, 1),
    {121, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<Ctx>(140, 3, "633"),
    Cnab::zeros<Ctx>(143, 5),
    {148, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.especie); }},
    Cnab::lit<Ctx>(150, 1, "N"),
    {151, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    Cnab::zeros<Ctx>(157, 4),
    {161, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::N, [](const Ctx& c, FieldSink& s) {
         const QDate& d = c.titulo->DataDesconto;
         s.date(d.isValid() && d >= QDate(2000, 1, 1) ? d : QDate());
     }},
    {180, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {193, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {206, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::A, tipoSacado},
    {221, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {235, 40, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {275, 40, Pic::A, [](const Ctx& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(p.Logradouro + QLatin1Char(' ') + p.Numero + QLatin1Char(' ') + p.Complemento);
     }},
    {315, 12, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    // Digits only: a CEP kept with its hyphen would lose its last digit in eight places.
    {327, 8, Pic::A, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {335, 15, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {350, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {352, 30, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }},
    Cnab::blanks<Ctx>(382, 10),
    {392, 2, Pic::N, [](const Ctx& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.number(t.DataProtesto().isValid() && t.DataProtesto() > t.Vencimento()
                      ? t.Vencimento().daysTo(t.DataProtesto()) : 0);
     }},
    {394, 7, Pic::N, sequencia},
};

template <int N>
void linhaMensagem(const Ctx& c, FieldSink& s)
{
    if (c.titulo->Mensagem.size() > N)
        s.text(c.titulo->Mensagem.at(N));
}

constexpr Field<Ctx> kMensagem400[] = {
    Cnab::lit<Ctx>(1, 2, "20"),
    {3, 80, Pic::A, linhaMensagem<1>},
    {83, 80, Pic::A, linhaMensagem<2>},
    {163, 80, Pic::A, linhaMensagem<3>},
    {243, 80, Pic::A, linhaMensagem<4>},
    Cnab::blanks<Ctx>(323, 72),
    {395, 6, Pic::N, sequencia},
};

constexpr Cnab::Code<T, const char*> kComando[] = {
    {T::toRemessaBaixar, "02"}, {T::toRemessaProtestoFinsFalimentares, "03"},
    {T::toRemessaConcederAbatimento, "04"}, {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaAlterarVencimento, "06"}, {T::toRemessaAlterarControleParticipante, "07"},
    {T::toRemessaAlterarNumeroControle, "08"}, {T::toRemessaProtestar, "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "18"}, {T::toRemessaCancelarInstrucaoProtesto, "19"},
    {T::toRemessaAlterarValorTitulo, "20"}, {T::toRemessaTransferenciaCarteira, "23"},
    {T::toRemessaDevTransferenciaCarteira, "24"}, {T::toRemessaOutrasOcorrencias, "31"},
};

constexpr Cnab::Code<int, T> kRemessaPorCodigo[] = {
    {2, T::toRemessaBaixar}, {4, T::toRemessaConcederAbatimento}, {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento}, {7, T::toRemessaAlterarControleParticipante},
    {8, T::toRemessaAlterarNumeroControle}, {9, T::toRemessaProtestar}, {10, T::toRemessaNaoProtestar},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa}, {47, T::toRemessaAlterarValorTitulo},
};

constexpr Cnab::Code<int, T> kRetorno[] = {
    {2, T::toRetornoRegistroConfirmado}, {3, T::toRetornoRegistroRecusado}, {6, T::toRetornoLiquidado},
    {7, T::toRetornoLiquidadoParcialmente}, {9, T::toRetornoBaixaAutomatica}, {10, T::toRetornoBaixadoInstAgencia},
    {11, T::toRetornoTituloEmSer}, {12, T::toRetornoAbatimentoConcedido}, {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado}, {15, T::toRetornoLiquidadoEmCartorio},
    {16, T::toRetornoBaixadoFrancoPagamento}, {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto}, {23, T::toRetornoEncaminhadoACartorio},
    {40, T::toRetornoBaixaPorProtesto}, {41, T::toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {42, T::toRetornoRetiradoDeCartorio}, {43, T::toRetornoDespesasProtesto},
};

constexpr Cnab::Code<int, const char16_t*> kDescricao[] = {
    {2, u"02-Entrada Confirmada"}, {3, u"03-Entrada Rejeitada"}, {6, u"06-Liquidacao Normal"},
    {9, u"09-Baixa Automática"}, {10, u"10-Baixa por ter sido liquidado"}, {12, u"12-Confirma Abatimento"},
    {13, u"13-Abatimento Cancelado"}, {14, u"14-Vencimento Alterado"}, {15, u"15-Baixa Rejeitada"},
    {16, u"16-Instrução Rejeitada"}, {19, u"19-Confirma Recebimento de Ordem de Protesto"},
    {20, u"20-Confirma Recebimento de Ordem de Sustação"}, {23, u"23-Título enviado para cartório"},
    {40, u"40-Tarifa de Entrada (debitada na Liquidação) "}, {43, u"43-Baixado por ter sido protestado"},
};

constexpr Cnab::Code<int, const char16_t*> kMotivosEntrada[] = {
    {3, u"03-CEP inválido – Não temos cobrador – Cobrador não Localizado"},
    {4, u"04-Sigla do Estado inválida"},
    {5, u"05-Data de Vencimento inválida ou fora do prazo mínimo"},
    {6, u"06-Código do Banco inválido"},
    {8, u"08-Nome do sacado não informado"},
    {10, u"10-Logradouro não informado "},
    {14, u"14-Registro em duplicidade"},
    {19, u"19-Data de desconto inválida ou maior que a data de vencimento"},
    {20, u"20-Valor de IOF não numérico"},
    {21, u"21-Movimento para título não cadastrado no sistema"},
    {22, u"22-Valor de desconto + abatimento maior que o valor do título"},
    {25, u"25-CNPJ ou CPF do sacado inválido (aceito com restrições)"},
    {26, u"26-Espécie de documento inválida"},
    {27, u"27-Data de emissão do título inválida"},
    {28, u"28-Seu número não informado"},
    {29, u"29-CEP é igual a espaço ou zeros; ou não numérico"},
    {30, u"30-Valor do título não numérico ou inválido"},
    {36, u"36-Valor de permanência (mora) não numérico"},
    {37, u"37-Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor do título"},
    {38, u"38-Valor de desconto/abatimento não numérico ou inválido"},
    {39, u"39-Valor de abatimento não numérico"},
    {42, u"42-Título já existente em nossos registros. Nosso número não aceito"},
    {43, u"43-Título enviado em duplicidade nesse movimento"},
    {44, u"44-Título zerado ou em branco; ou não numérico na remessa"},
    {46, u"46-Título enviado fora da faixa de Nosso Número, estipulada para o cliente"},
    {51, u"51-Tipo/Número de Inscrição Sacador/Avalista Inválido"},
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

constexpr Cnab::Code<int, const char16_t*> kMotivosCartorio[] = {
    {5, u"05-Solicitação de baixa para título já baixado ou liquidado"},
    {6, u"06-Solicitação de baixa para título não registrado no sistema"},
    {8, u"08-Solicitação de baixa para título em float"},
};

constexpr Cnab::Code<int, const char16_t*> kMotivosFranco[] = {
    {4, u"04-Data de vencimento não numérica ou inválida"},
    {5, u"05-Data de Vencimento inválida ou fora do prazo mínimo"},
    {14, u"14-Registro em duplicidade"},
    {19, u"19-Data de desconto inválida ou maior que a data de vencimento"},
    {20, u"20-Campo livre não informado"},
    {21, u"21-Título não registrado no sistema"},
    {22, u"22-Título baixado ou liquidado"},
    {26, u"26-Espécie de documento inválida "},
    {27, u"27-Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"},
    {28, u"28-Título tem instrução de cartório ativa"},
    {29, u"29-Título não tem instrução de carteira ativa"},
    {30, u"30-Existe instrução de não protestar, ativa para o título"},
    {36, u"36-Valor de permanência (mora) não numérico"},
    {37, u"37-Título Descontado – Instrução não permitida para a carteira"},
    {38, u"Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa"},
    {39, u"39-Título em cartório"},
    {40, u"40-Instrução recusada – Reprovado no Represamento para Análise"},
    {44, u"44-Título zerado ou em branco; ou não numérico na remessa "},
    {51, u"51-Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {53, u"53-Prazo de vencimento do título excede ao da contratação"},
    {57, u"57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto inválido"},
    {99, u"99-Ocorrência desconhecida na remessa"},
};

}  // namespace
}  // namespace bancorendimento

QString TVIRuBancoRendimento::ConverterDigitoFinal()
{
    return DigitoFinalComP();
}

QString TVIRuBancoRendimento::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const QString agencia = SomenteNumeros(c.Agencia());
    const QString carteira = titulo.Carteira();
    // A longer agency or another carteira width would move the nosso número inside the barcode.
    if (agencia.size() > 4 || carteira.size() != 2 || !SoDigitos(carteira))
        throw EVIRuBoleto(QStringLiteral("Agência (até 4 dígitos) e carteira (2 dígitos) do Rendimento inválidas: %1 %2")
                              .arg(c.Agencia(), carteira));
    return PadLeft(agencia, 4) + carteira + titulo.NossoNumero() + PadLeft(UltimosCaracteres(c.Conta(), 7), 7)
        + QLatin1Char('0');
}

QString TVIRuBancoRendimento::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return titulo.Carteira() + QLatin1Char('/') + titulo.NossoNumero() + QLatin1Char('-') + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoRendimento::TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo)
{
    return Cnab::lookup(bancorendimento::kComando, tipo).value_or(QStringLiteral("01"));
}

TVIRuTipoOcorrencia TVIRuBancoRendimento::CodOcorrenciaToTipoRemessa(int codigo)
{
    return Cnab::lookup(bancorendimento::kRemessaPorCodigo, codigo).value_or(T::toRemessaRegistrar);
}

TVIRuTipoOcorrencia TVIRuBancoRendimento::CodOcorrenciaToTipo(int codigo)
{
    return Cnab::lookup(bancorendimento::kRetorno, codigo).value_or(T::toRetornoOutrasOcorrencias);
}

QString TVIRuBancoRendimento::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    return ZeroFill(Cnab::reverseLookup(bancorendimento::kRetorno, tipo).value_or(2), 2);
}

QString TVIRuBancoRendimento::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    return Cnab::lookup(bancorendimento::kDescricao, TipoOcorrenciaToCod(tipo).toInt()).value_or(QString());
}

QString TVIRuBancoRendimento::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    std::optional<QString> texto;
    switch (tipo) {
        case T::toRetornoRegistroRecusado:
            texto = Cnab::lookup(bancorendimento::kMotivosEntrada, motivo);
            break;
        case T::toRetornoLiquidadoEmCartorio:
            texto = Cnab::lookup(bancorendimento::kMotivosCartorio, motivo);
            break;
        case T::toRetornoBaixadoFrancoPagamento:
            texto = Cnab::lookup(bancorendimento::kMotivosFranco, motivo);
            break;
        default:
            return {};
    }
    return texto.value_or(QStringLiteral("%1").arg(motivo, 3, 10, QLatin1Char('0')) + QStringLiteral(" - Outros Motivos"));
}

// ---- remittance ----------------------------------------------------------------------------------

void TVIRuBancoRendimento::GerarRegistroHeader400(int, QStringList& remessa)
{
    const bancorendimento::Ctx ctx{nullptr, &cedente(), {}, {}, {}, {}, 0, 1};
    QString linha = Cnab::fill<bancorendimento::Ctx>(bancorendimento::kHeader400, ctx, 400);
    UpperAscii(linha);
    remessa.append(linha);
}

void TVIRuBancoRendimento::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    QString caracteristica;
    if (titulo.CaracTitulo == TVIRuCaracTitulo::tcSimples)
        caracteristica = QStringLiteral("1");
    else if (titulo.CaracTitulo == TVIRuCaracTitulo::tcVinculada)
        caracteristica = QStringLiteral("2");
    else   // the layout has no code for it; a guessed one would file the title in another portfolio
        throw EVIRuBoleto(QStringLiteral("O Rendimento aceita só títulos de cobrança simples ou vinculada: %1").arg(titulo.SeuNumero));
    static constexpr Cnab::Code<const char*, const char*> kEspecies[] = {
        {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"ND", "11"}, {"DS", "12"}, {"OU", "99"}};
    const QString sigla = titulo.EspecieDoc.trimmed();
    QString especie = sigla;
    for (const auto& e : kEspecies) {
        if (sigla == QLatin1String(e.key))
            especie = QLatin1String(e.value);
    }
    if (especie.size() != 2)
        throw EVIRuBoleto(QStringLiteral("Espécie do documento deve ter 2 caracteres para o Rendimento: %1").arg(especie));
    QString tipo = QStringLiteral("04");
    if (titulo.Sacado.Pessoa == TVIRuPessoa::pFisica)
        tipo = QStringLiteral("01");
    else if (titulo.Sacado.Pessoa == TVIRuPessoa::pJuridica)
        tipo = QStringLiteral("02");
    Currency percentual = titulo.PercentualMulta;
    if (titulo.MultaValorFixo)
        percentual = titulo.ValorDocumento() > Currency() ? titulo.PercentualMulta * 100 / titulo.ValorDocumento() : Currency();
    const int linhas = int(remessa.size());
    bancorendimento::Ctx ctx{&titulo, &cedente(), tipo, caracteristica,
                             TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo), especie,
                             EscalaPar(percentual, 4), linhas + 1};
    QStringList registros{Cnab::fill<bancorendimento::Ctx>(bancorendimento::kDetalhe400, ctx, 400)};
    if (titulo.Mensagem.size() >= 2) {
        ctx.sequencia = linhas + 2;
        registros.append(Cnab::fill<bancorendimento::Ctx>(bancorendimento::kMensagem400, ctx, 400));
    }
    for (QString& r : registros)
        UpperAscii(r);
    remessa += registros;
}

QStringList TVIRuBancoRendimento::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header", 400, bancorendimento::kHeader400);
    p += Cnab::layoutProblems("detalhe", 400, bancorendimento::kDetalhe400);
    p += Cnab::layoutProblems("mensagem", 400, bancorendimento::kMensagem400);
    return p;
}

// ---- return ------------------------------------------------------------------------------------------

void TVIRuBancoRendimento::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const LineReader header(retorno.value(0), 1);
    if (header.numberOr(77, 3, -1) != fpNumero)
        throw EVIRuBoleto(b.NomeArqRetorno + QStringLiteral(" não é um arquivo de retorno do ") + fpNome);
    if (retorno.size() < 2)
        header.fail(QStringLiteral("o arquivo termina sem o registro trailer; o arquivo está incompleto"));
    const LineReader primeiro(retorno.at(1), 2);
    primeiro.requireLength(400);
    const QString codigo = header.trimmed(27, 20);
    const qint64 tipo = primeiro.numberOr(2, 2, 0);
    const QString cnpjcpf = tipo == 1 ? primeiro.text(7, 11) : primeiro.text(4, 14);
    if (!b.LeCedenteRetorno && codigo != PadLeft(c.CodigoCedente, 14))
        throw EVIRuBoleto(QStringLiteral("Código da Empresa do arquivo inválido."));
    b.NumeroArquivo = int(header.numberOr(109, 5, 0));
    b.DataArquivo = header.date(95, 6);
    c.setTipoInscricao(tipo == 1 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
    if (!b.LeCedenteRetorno)
        return;
    c.setCNPJCPF(cnpjcpf);
    c.CodigoCedente = codigo;
    c.Nome = header.trimmed(47, 30);
    c.setAgencia(header.trimmed(27, fpTamanhoAgencia));
    c.setConta(header.trimmed(31, fpTamanhoConta));
}

void TVIRuBancoRendimento::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.text(38, 25);
    t.NumeroDocumento = l.trimmed(117, 10);
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.number(109, 2)));
    if (const qint64 motivo = l.number(378, 8); motivo > 0) {
        t.MotivoRejeicaoComando.append(l.text(378, 8));
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, int(motivo)));
    }
    t.DataOcorrencia = l.date(111, 6);
    if (const QDate d = l.date(147, 6); d.isValid())   // zeros or blanks leave the title's own date
        t.setVencimento(d);
    t.setValorDocumento(l.amount(153, 13));
    t.ValorIOF = l.amount(215, 13);
    t.ValorAbatimento = l.amount(228, 13);
    t.ValorDesconto = l.amount(241, 13);
    t.ValorMoraJuros = l.amount(267, 13);
    t.ValorOutrosCreditos = l.amount(280, 13);
    t.ValorRecebido = l.amount(254, 13);
    t.setNossoNumero(l.text(63, 9));
    t.setCarteira(l.text(108, 1));
    t.ValorDespesaCobranca = l.amount(176, 13);
    // The credit date at the usual place of a 400 return.
    if (const QDate d = l.date(296, 6); d.isValid())
        t.DataCredito = d;
}

#include "finance/boleto/virubancovotorantim.h"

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

TVIRuBancoVotorantim::TVIRuBancoVotorantim(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNome = QStringLiteral("Banco Votorantim");
    fpNumero = 655;
    fpDigito = 6;
    fpTamanhoAgencia = 5;
    fpTamanhoConta = 10;
    fpTamanhoCarteira = 3;
    fpTamanhoMaximoNossoNum = 10;
    fpLayoutVersaoArquivo = 87;
    fpLayoutVersaoLote = 45;
}

namespace bancovotorantim {
namespace {

struct Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    int numeroRemessa;
    int sequencia;
};

void sequencia(const Ctx& c, FieldSink& s) { s.number(c.sequencia); }

constexpr Field<Ctx> kHeader400[] = {
    Cnab::lit<Ctx>(1, 11, "01REMESSA01"),
    Cnab::lit<Ctx>(12, 15, "COBRANCA"),
    Cnab::blanks<Ctx>(27, 20),
    {47, 30, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<Ctx>(77, 3, "655"),
    Cnab::lit<Ctx>(80, 20, "BANCO VOTORANTIM S/A"),
    {100, 6, Pic::N, [](const Ctx&, FieldSink& s) { s.date(QDate::currentDate()); }},
    Cnab::blanks<Ctx>(106, 284),
    Cnab::lit<Ctx>(390, 2, "CL"),
    {392, 3, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::lit<Ctx>(395, 6, "000001"),
};

constexpr Field<Ctx> kDetalhe400[] = {
    Cnab::lit<Ctx>(1, 1, "1"),
    {2, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.latin1(c.cedente->TipoInscricao() == TVIRuPessoa::pFisica ? "01" : "02"); }},
    {4, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    Cnab::lit<Ctx>(18, 2, "00"),
    {20, 10, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->Convenio); }},
    Cnab::blanks<Ctx>(30, 8),
    {38, 25, Pic::B, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {63, 10, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->NossoNumero()); }},
    {73, 3, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Carteira()); }},
    {76, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(TVIRuBancoVotorantim::CodigoComando(c.titulo->OcorrenciaOriginal.Tipo)); }},
    {78, 10, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {88, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {94, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<Ctx>(107, 3, "655"),
    {110, 5, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(UltimosCaracteres(c.cedente->Agencia(), 5)); }},
    {115, 2, Pic::A, [](const Ctx& c, FieldSink& s) {
         const QString e = c.titulo->EspecieDoc.trimmed();
         s.latin1(e == QLatin1String("DS") ? "08" : e == QLatin1String("CC") ? "31" : "01");
     }},
    {117, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.latin1(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? "A" : "N"); }},
    {118, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {124, 2, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Instrucao1.trimmed()); }},
    {126, 2, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Instrucao2.trimmed()); }},
    Cnab::blanks<Ctx>(128, 10),
    {138, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {151, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->DataDesconto); }},
    {157, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {170, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {183, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {196, 2, Pic::A, [](const Ctx& c, FieldSink& s) {
         const TVIRuPessoa p = c.titulo->Sacado.Pessoa;
         s.latin1(p == TVIRuPessoa::pFisica ? "01" : p == TVIRuPessoa::pJuridica ? "02" : "03");
     }},
    {198, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {212, 40, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {252, 37, Pic::A, [](const Ctx& c, FieldSink& s) {
         s.text(c.titulo->Sacado.Logradouro.trimmed() + QLatin1Char(' ') + c.titulo->Sacado.Numero.trimmed());
     }},
    Cnab::blanks<Ctx>(289, 3),
    {292, 12, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {304, 8, Pic::A, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {312, 15, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {327, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {329, 40, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }},
    {369, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {375, 2, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.titulo->DiasDeProtesto()); }},
    Cnab::lit<Ctx>(377, 1, "0"),
    Cnab::blanks<Ctx>(378, 17),
    {395, 6, Pic::N, sequencia},
};

struct Ocorrencia {
    int codigo;
    T lido;      // the type a return code reads as
    T escrito;   // the type the code is given for
    const char16_t* texto;
};

using Motivo = Cnab::Code<int, const char16_t*>;

constexpr Ocorrencia kOcorrencias[] = {
    {2, T::toRetornoRegistroConfirmado, T::toRetornoRegistroConfirmado, u"02-ENTRADA CONFIRMADA"},
    {3, T::toRetornoRegistroRecusado, T::toRetornoRegistroRecusado, u"03-ENTRADA REJEITADA"},
    {6, T::toRetornoLiquidado, T::toRetornoLiquidado, u"06-LIQUIDAÇÃO NORMAL"},
    {7, T::toRetornoLiquidadoParcialmente, T::toRetornoLiquidadoParcialmente, u"07-LIQUIDAÇÃO PARCIAL"},
    {8, T::toRetornoLiquidadoEmCartorio, T::toRetornoLiquidadoEmCartorio, u"08-LIQUIDAÇÃO EM CARTÓRIO"},
    {9, T::toRetornoBaixaAutomatica, T::toRetornoBaixaAutomatica, u"09-BAIXA SIMPLES"},
    {12, T::toRetornoAbatimentoConcedido, T::toRetornoAbatimentoConcedido, u"12-ABATIMENTO CONCEDIDO"},
    {14, T::toRetornoVencimentoAlterado, T::toRetornoVencimentoAlterado, u"14-VENCIMENTO ALTERADO"},
    {16, T::toRetornoInstrucaoRejeitada, T::toRetornoInstrucaoRejeitada, u"16-INSTRUÇÕES REJEITADAS"},
    {18, T::toRetornoConfAlteracaoDiasBaixaAutomatica, T::toRetornoConfInstrucaoAlteracaoDiasBaixaAutomatica, u"18-CONFIRMAÇÃO DA INSTRUÇÃO DE ALTERAÇÃO DE DIAS PARA BAIXA AUTOMATICA"},
    {19, T::toRetornoConfInstrucaoProtesto, T::toRetornoConfInstrucaoProtesto, u"19-CONFIRMAÇÃO DA INSTRUÇÃO DE PROTESTO"},
    {20, T::toRetornoConfInstrucaoSustacaoProtesto, T::toRetornoConfInstrucaoSustacaoProtesto, u"20-CONFIRMAÇÃO DA INSTRUÇÃO DE SUSTAÇÃO DE PROTESTO"},
    {21, T::toRetornoConfInstrucaoNaoProtestar, T::toRetornoConfInstrucaoNaoProtestar, u"21-CONFIRMAÇÃO DA INSTRUÇÃO DE NÃO PROTESTAR"},
    {22, T::toRetornoConfInstrucaoNaoBaixarAutomaticamente, T::toRetornoConfInstrucaoNaoBaixarAutomaticamente, u"22-CONFIRMAÇÃO DA INSTRUÇÃO DE NÃO BAIXAR AUTOMATICAMENTE"},
    {23, T::toRetornoEncaminhadoACartorio, T::toRetornoEncaminhadoACartorio, u"23-PROTESTO ENVIADO A CARTÓRIO"},
    {24, T::toRetornoConfAlteracaoDiasBaixaAutomatica, T::toRetornoConfAlteracaoDiasBaixaAutomatica, u"24-CONFIRMAÇÃO DE ALTERAÇÃO DE DIAS PARA BAIXA AUTOMATICA"},
    {25, T::toRetornoConfirmacaoCancelamentoBaixaAutomatica, T::toRetornoConfirmacaoCancelamentoBaixaAutomatica, u"25-CONFIRMAÇÃO DE CANCELAMENTO DE BAIXA AUTOMATICA"},
    {26, T::toRetornoConfirmacaoAlteracaoValorNominal, T::toRetornoConfirmacaoAlteracaoValorNominal, u"26-CONFIRMAÇÃO DE ALTERAÇÃO DO VALOR NOMINAL"},
    {27, T::toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual, T::toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual, u"27-CONFIRMAÇÃO DE ALTERAÇÃO DE VALOR/PERCENTUAL MINIMO"},
    {28, T::toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual, T::toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual, u"28-CONFIRMAÇÃO DE ALTERAÇÃO DE VALOR/PERCENTUAL MAXIMO"},
    {29, T::toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo, T::toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo, u"29-CONFIRMAÇÃO DE ALTERAÇÃO DE VALOR/PERCENTUAL MÍNIMO E MAXIMO"},
    {32, T::toRetornoBaixaPorProtesto, T::toRetornoBaixaPorProtesto, u"32-BAIXA POR TER SIDO PROTESTADO"},
    {33, T::toRetornoConfirmacaoProtesto, T::toRetornoConfirmacaoProtesto, u"33-CONFIRMAÇÃO DE PROTESTO"},
    {34, T::toRetornoConfirmacaoSustacao, T::toRetornoConfirmacaoSustacao, u"34-CONFIRMAÇÃO DE SUSTAÇÃO"},
    {35, T::toRetornoProtestoSustadoJudicialmente, T::toRetornoProtestoSustadoJudicialmente, u"35-PROTESTO SUSTADO JUDICIALMENTE"},
    {47, T::toRetornoTransferenciaCarteira, T::toRetornoTransferenciaCarteira, u"47-TRANSFERÊNCIA DE CARTEIRA"},
    {48, T::toRetornoAlteracaoPercentualMinimoMaximo, T::toRetornoAlteracaoPercentualMinimoMaximo, u"48-ALTERAÇÃO DE PERCENTUAL MÍNIMO/ MÁXIMO"},
    {49, T::toRetornoAlteracaoPercentualMinimo, T::toRetornoAlteracaoPercentualMinimo, u"49-ALTERAÇÃO DE PERCENTUAL MÍNIMO"},
    {50, T::toRetornoAlteracaoPercentualMaximo, T::toRetornoAlteracaoPercentualMaximo, u"50-ALTERAÇÃO DE PERCENTUAL MÁXIMO"},
    {51, T::toRetornoAlteracaoQuantidadeParcela, T::toRetornoAlteracaoQuantidadeParcela, u"51-ALTERAÇÃO DA QUANTIDADE DE PARCELAS"},
};

constexpr Motivo kMotivosInstrucaoRejeitada[] = {
    {36, u"036-ABATIMENTO: VALOR DE ABATIMENTO INVÁLIDO"},
    {37, u"037-ALTERAÇÃO DE VALOR: VALOR NOMINAL INVÁLIDO"},
    {38, u"038-PRORROGAÇÃO: DATA DE PRORROGAÇÃO INVÁLIDA"},
    {39, u"039-ALTERAÇÃO DE VENCIMENTO: DATA DE VENCIMENTO MENOR QUE A DATA ATUAL OU INVÁLIDA"},
    {40, u"040-ALTERAÇÃO DE VALOR MINIMO: VALOR MINIMO INVÁLIDO"},
    {41, u"041-ALTERAÇÃO DE VALOR MAXIMO: VALOR MAXIMO INVÁLIDO"},
    {42, u"042-ALTERAÇÃO DE VALOR MINIMO E MAXIMO: VALOR MINIMO E/O MAXIMO INVÁLIDO(S)"},
    {43, u"043-BAIXA: TITULO JÁ BAIXADO, LIQUIDADO, COM INSTRUÇAÕ DE PROTESTO OU RECUSADA PELO BANCO"},
    {44, u"044-ALTERAÇÃO DE BAIXA AUTOMATICA: NUMERO DE DIAS PARA BAIXA AUTOMÁTICA INVÁLIDO"},
    {45, u"045-NÃO PROTESTAR: TITULO SEM INSTRUÇÃO DE PROTESTO OU BAIXADO/LIQUIDADO"},
    {46, u"046-SUSTAR PROTESTO: SUSTAÇÃO DE PROTESTO NÃO PERMITIDA PARA O TITULO"},
    {47, u"047-NÃO BAIXAR AUTOMATICAMENTE: TITULO SEM INSTRUÇÃO E BAIXA AUTOMÁTICA OU JÁ BAIXADO/LIQUIDADO"},
    {48, u"048-RECUSADO CARTÓRIO: RECUSADO CARTÓRIO SEM CUSTAS"},
    {49, u"049-RECUSADO CARTÓRIO: RECUSADO CARTÓRIO COM CUSTAS"},
    {51, u"051-PROTESTO RECUSADO: PROTESTO RECUSADO PELO CARTÓRIO"},
    {52, u"052-QUANTIDADE DE PARCELAS INVÁLIDA: QUANTIDADE DE PARCELAS INVÁLIDA"},
};

constexpr Motivo kMotivosRegistroRecusado[] = {
    {1, u"001-VALOR DO ABATIMENTO INVÁLIDO"},
    {2, u"002-AGENCIA ENCARREGADA DA COBRANCA EM BRANCO OU INVÁLIDO"},
    {3, u"003-BAIRRO DO SACADO EM BRANCO OU INVÁLIDO"},
    {4, u"004-CARTEIRA INVÁLIDA"},
    {5, u"005-CEP NÃO NUMÉRICO OU INVALIDO"},
    {6, u"006-CIDADE DO SACADO EM BRANCO OU INVÁLIDO"},
    {7, u"007-INAPTO CNPJ DO CEDENTE INAPTO"},
    {8, u"008-CNPJ/CPF DO SACADO NÃO NUMÉRICO OU IGUAL A ZEROS"},
    {9, u"009-MENSAGEM DE COBRANÇA EM BRANCO OU INVÁLIDA PARA REGISTRO DO TIPO 7"},
    {10, u"010-DATA DE EMISSÃO DE TITULO EM BRANCO OU INVÁLIDO"},
    {11, u"011-DATA DE MORA EM BRANCO OU INVÁLIDO"},
    {12, u"012-DATA DE MULTA INVALIDA/INFERIOR AO VENCIMENTO DO TÍTULO"},
    {13, u"013-INVALIDA/FORA DE PRAZO DE OPERAÇÃO (MÍNIMO OU MÁXIMO)"},
    {14, u"014-DATA LIMITE PARA CONCESSÃO DE DESCONTO INVÁLIDO"},
    {15, u"015-SIGLA DO ESTADO INVÁLIDA"},
    {16, u"016-CEP INCOMPATÍVEL COM A SIGLA DO ESTADO"},
    {17, u"017-IDENTIFICA A ESPECIE DO TITULO EM BRANCO OU INVÁLIDO"},
    {18, u"018-IDENTIFICAÇÃO DO TIPO INSCRIÇÃO DO SACADO EM BRANCO OU INVÁLIDO"},
    {19, u"019-INSTRUÇÃO DE COBRANCA INVÁLIDA"},
    {20, u"020-JUROS DE MORA MAIOR QUE O PERMITIDO"},
    {21, u"021-LOGRADOURO NÃO INFORMADO OU DESLOCADO"},
    {22, u"022-NOME DO SACADO NÃO INFORMADO OU DESLOCADO"},
    {23, u"023-NOSSO NÚMERO JÁ REGISTRADO OU INVÁLIDO"},
    {24, u"024-NUMERO DA INSCRIÇÃO DO SACADO EM BRANCO OU INVÁLIDO"},
    {25, u"025-NUMERO DE INSCRIÇÃO DA EMPRESA EM BRANCO OU INVÁLIDO"},
    {26, u"026-OCORRÊNCIA INVÁLIDA"},
    {27, u"027-PRAZO PARA PROTESTO EM BRANCO OU INVÁLIDO"},
    {28, u"028-NOME NÃO INFORMADO OU DESLOCADO (BANCOS CORRESPONDENTES)"},
    {29, u"029-SEU NUMERO EM BRANCO"},
    {30, u"030-VALOR DE MULTA INVÁLIDO OU MAIOR QUE O PERMITIDO"},
    {31, u"031-VALOR DE MORA POR DIA DE ATRASO EM BRANCO OU INVÁLIDO"},
    {32, u"032-VALOR DO ABATIMENTO A SER CONCEDIDO INVÁLIDO"},
    {33, u"033-VALOR DE DESCONTO A SER CONCEDIDO INVÁLIDO"},
    {34, u"034-VALOR DO ABATIMENTO A SER CONCEDIDO INVÁLIDO"},
    {35, u"035-VALOR NOMINAL DO TITULO EM BRANCO OU INVÁLIDO"},
    {36, u"036-VALOR DE ABATIMENTO INVÁLIDO"},
    {37, u"037-VALOR NOMINAL INVÁLIDO"},
    {38, u"038-DATA DE PRORROGAÇÃO INVÁLIDA"},
    {39, u"039-DATA DE VENCIMENTO MENOR QUE A DATA ATUAL OU INVÁLIDA"},
    {40, u"040-VALOR MINIMO INVÁLIDO"},
    {41, u"041-VALOR MAXIMO INVÁLIDO"},
    {42, u"042-VALOR MINIMO E/O MAXIMO INVÁLIDO(S)"},
    {43, u"043-TITULO JÁ BAIXADO, LIQUIDADO, COM INSTRUÇÃO DE PROTESTO OU RECUSADA PELO BANCO"},
    {44, u"044-NUMERO DE DIAS PARA BAIXA AUTOMÁTICA INVÁLIDO"},
    {45, u"045-TITULO SEM INSTRUÇÃO DE PROTESTO OU BAIXADO/LIQUIDADO"},
    {46, u"046-SUSTAÇÃO DE PROTESTO NÃO PERMITIDA PARA O TITULO"},
    {47, u"047-TITULO SEM INSTRUÇÃO E BAIXA AUTOMÁTICA OU JÁ BAIXADO/LIQUIDADO"},
    {48, u"048-RECUSADO CARTÓRIO SEM CUSTAS"},
    {49, u"049-RECUSADO CARTÓRIO COM CUSTAS"},
    {50, u"050-CONVÊNIO SEM CÓDIGO DO BOLETO PERSONALIZADO CADASTRADO OU CÓDIGO INFORMADO DIFERENTE DO CADASTRADO"},
    {51, u"051-PROTESTO RECUSADO PELO CARTÓRIO"},
    {52, u"052-QUANTIDADE DE PARCELAS INVÁLIDA"},
    {53, u"053-ARQUIVO EXCEDEU A QUANTIDADE DE LINHAS PERMITIDAS"},
    {54, u"054-CONVENIO NÃO PERMITE MENSAGEM PERSONALIZADA"},
};

constexpr Cnab::Code<T, const char*> kComandos[] = {
    {T::toRemessaBaixar, "02"}, {T::toRemessaConcederAbatimento, "04"}, {T::toRemessaProrrogarVencimento, "06"},
    {T::toRemessaAlteracaoValorNominal, "07"}, {T::toRemessaAlterarVencimento, "08"},
    {T::toRemessaNaoBaixarAutomaticamente, "09"}, {T::toRemessaNaoProtestar, "10"},
    {T::toRemessaAlterarNumeroDiasProtesto, "11"}, {T::toRemessaAlteracaoPercentualParaMinimo, "12"},
    {T::toRemessaAlteracaoPercentualParaMaximo, "13"}, {T::toRemessaAlteracaoPercentualParaMinimoMaximo, "14"},
    {T::toRemessaAlteracaoQuantidadeParcela, "15"}, {T::toRemessaSustarProtesto, "18"},
    {T::toRemessaProtestarUrgente, "36"}, {T::toRemessaRegistrarDireta, "48"},
};

constexpr Cnab::Code<int, T> kTiposRemessa[] = {
    {2, T::toRemessaBaixar}, {4, T::toRemessaConcederAbatimento}, {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaAlterarExclusivoCliente}, {8, T::toRemessaAlterarVencimento},
    {9, T::toRemessaCancelarInstrucaoProtestoBaixa}, {10, T::toRemessaNaoProtestar},
    {11, T::toRemessaAlterarNumeroDiasBaixa}, {12, T::toRemessaAlterarValorMinimo}, {13, T::toRemessaAlterarValorMaximo},
    {14, T::toRemessaAlterarValorMinimoMaximo}, {15, T::toRemessaAlteracaoQuantidadeParcela},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa}, {36, T::toRemessaProtestarUrgente}, {48, T::toRemessaRegistrarDireta},
};

const QString kSem240 = QStringLiteral("CNAB 240 não implementado.");

}  // namespace
}  // namespace bancovotorantim

QString TVIRuBancoVotorantim::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    const int r = CalcDigito::SomaModulo11(titulo.NossoNumero(), 2, 9) % 11;
    return r == 0 ? QStringLiteral("1") : r == 1 ? QStringLiteral("0") : QString::number(11 - r);
}

QString TVIRuBancoVotorantim::MontarCodigoBarras(const TVIRuTitulo& titulo)
{
    const QString numero = PadLeft(titulo.NossoNumero(), 10);
    const QString convenio = cedente().Convenio.trimmed();
    if (numero.at(0) != QLatin1Char('0'))
        throw EVIRuBoleto(QStringLiteral("O código de barras do Votorantim leva só 9 dígitos do Nosso Número: %1").arg(numero));
    if (convenio.size() > 10 || !SoDigitos(PadLeft(convenio, 10)))
        throw EVIRuBoleto(QStringLiteral("Convênio do Votorantim deve ter até 10 dígitos: %1").arg(convenio));
    const qint64 centavos = EmCentavos(titulo.ValorDocumento());
    if (centavos < 0 || centavos > 9999999999LL)
        throw EVIRuBoleto(QStringLiteral("Valor do documento não cabe no código de barras: %1").arg(FormataValorBR(titulo.ValorDocumento())));
    QString codigo = QStringLiteral("6559") + CalcularFatorVencimento(titulo.Vencimento()) + ZeroFill(centavos, 10)
        + PadLeft(convenio, 10) + QStringLiteral("500") + numero + QStringLiteral("00");
    codigo.insert(4, CalcularDigitoCodigoBarras(codigo));
    return codigo;
}

QString TVIRuBancoVotorantim::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return PadLeft(UltimosCaracteres(titulo.NossoNumero(), 9), 9);
}

QString TVIRuBancoVotorantim::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    // The account is stored zero-filled to 10: only leading zeros give way to the 8 places.
    QString conta = c.Conta();
    while (conta.size() > 8 && conta.startsWith(QLatin1Char('0')))
        conta.remove(0, 1);
    return PadLeft(UltimosCaracteres(c.Agencia(), 5), 5) + QStringLiteral(" / ") + (conta.size() > 8 ? conta : PadLeft(conta, 8))
        + c.ContaDigito;
}

TVIRuTipoOcorrencia TVIRuBancoVotorantim::CodOcorrenciaToTipo(int codigo)
{
    for (const bancovotorantim::Ocorrencia& o : bancovotorantim::kOcorrencias) {
        if (o.codigo == codigo)
            return o.lido;
    }
    return T::toRetornoOutrasOcorrencias;
}

QString TVIRuBancoVotorantim::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    for (const bancovotorantim::Ocorrencia& o : bancovotorantim::kOcorrencias) {
        if (o.escrito == tipo)
            return ZeroFill(o.codigo, 2);
    }
    return QStringLiteral("02");
}

QString TVIRuBancoVotorantim::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    const int codigo = TipoOcorrenciaToCod(tipo).toInt();
    for (const bancovotorantim::Ocorrencia& o : bancovotorantim::kOcorrencias) {
        if (o.codigo == codigo)
            return QString::fromUtf16(o.texto);
    }
    return {};
}

QString TVIRuBancoVotorantim::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    std::optional<QString> texto;
    if (tipo == T::toRetornoInstrucaoRejeitada)
        texto = Cnab::lookup(bancovotorantim::kMotivosInstrucaoRejeitada, motivo);
    else if (tipo == T::toRetornoRegistroRecusado)
        texto = Cnab::lookup(bancovotorantim::kMotivosRegistroRecusado, motivo);
    else
        return {};
    return texto.value_or(QStringLiteral("%1 - Outros Motivos").arg(motivo, 3, 10, QLatin1Char('0')));
}

TVIRuTipoOcorrencia TVIRuBancoVotorantim::CodOcorrenciaToTipoRemessa(int codigo)
{
    return Cnab::lookup(bancovotorantim::kTiposRemessa, codigo).value_or(T::toRemessaRegistrar);
}

QString TVIRuBancoVotorantim::CodigoComando(TVIRuTipoOcorrencia tipo)
{
    return Cnab::lookup(bancovotorantim::kComandos, tipo).value_or(QStringLiteral("01"));
}

// ---- remittance ----------------------------------------------------------------------------------

void TVIRuBancoVotorantim::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa)
{
    bancovotorantim::Ctx ctx{};
    ctx.cedente = &cedente();
    ctx.numeroRemessa = numeroRemessa;
    QString linha = Cnab::fill<bancovotorantim::Ctx>(bancovotorantim::kHeader400, ctx, 400);
    UpperAscii(linha);
    remessa.append(linha);
}

void TVIRuBancoVotorantim::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    const QString convenio = cedente().Convenio.trimmed();
    // A longer agreement would be cut into another beneficiary's.
    if (convenio.size() > 10)
        throw EVIRuBoleto(QStringLiteral("Convênio do Votorantim deve ter até 10 dígitos: %1").arg(convenio));
    const bancovotorantim::Ctx ctx{&titulo, &cedente(), 0, int(remessa.size()) + 1};
    remessa.append(Cnab::fill<bancovotorantim::Ctx>(bancovotorantim::kDetalhe400, ctx, 400));
}

QString TVIRuBancoVotorantim::GerarRegistroHeader240(int) { throw EVIRuBoleto(bancovotorantim::kSem240); }
QString TVIRuBancoVotorantim::GerarRegistroTransacao240(TVIRuTitulo&) { throw EVIRuBoleto(bancovotorantim::kSem240); }
QString TVIRuBancoVotorantim::GerarRegistroTrailler240(const QStringList&)
{
    throw EVIRuBoleto(bancovotorantim::kSem240);
}
void TVIRuBancoVotorantim::LerRetorno240(const QStringList&) { throw EVIRuBoleto(bancovotorantim::kSem240); }

QStringList TVIRuBancoVotorantim::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header", 400, bancovotorantim::kHeader400);
    p += Cnab::layoutProblems("detalhe", 400, bancovotorantim::kDetalhe400);
    return p;
}

// ---- return ------------------------------------------------------------------------------------------

void TVIRuBancoVotorantim::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const LineReader header(retorno.value(0), 1);
    conferirBancoRetorno(header.numberOr(77, 3, -1));
    if (retorno.size() < 2)
        header.fail(QStringLiteral("o arquivo termina sem o registro trailer; o arquivo está incompleto"));
    const LineReader primeiro(retorno.at(1), 2);
    primeiro.requireLength(400);
    const QString codigo = header.trimmed(27, 10);
    const QDate data = header.date(100, 6);
    const int numero = int(header.numberOr(395, 6, 0));
    if (!b.LeCedenteRetorno && codigo != PadLeft(c.CodigoCedente.trimmed(), 10))
        throw EVIRuBoleto(QStringLiteral("Código do Cedente do arquivo inválido ") + codigo);
    b.DataArquivo = data;
    b.NumeroArquivo = numero;
    c.setTipoInscricao(primeiro.numberOr(2, 2, 0) == 1 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
    if (!b.LeCedenteRetorno)
        return;
    try {
        c.setCNPJCPF(primeiro.text(4, 14));
    } catch (const EVIRuBoleto&) {
        // a number the beneficiary refuses keeps the previous one
    }
    c.CodigoCedente = codigo;
}

void TVIRuBancoVotorantim::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.text(38, 25);
    t.setNossoNumero(l.text(63, 10));
    t.setCarteira(l.text(99, 2));
    const int codigo = int(l.numberOr(101, 2, 0));
    const T tipo = CodOcorrenciaToTipo(codigo);
    t.OcorrenciaOriginal.Tipo = tipo;
    t.DataOcorrencia = l.date(111, 6);
    t.NumeroDocumento = l.text(117, 10);
    if (l.text(147, 2) != QLatin1String("00"))
        t.setVencimento(l.date(147, 6));
    t.setValorDocumento(l.amount(153, 13));
    static constexpr Cnab::Code<int, const char*> kEspecies[] = {{1, "DM"}, {8, "DS"}, {31, "CC"}};
    t.EspecieDoc = Cnab::lookup(kEspecies, int(l.numberOr(174, 2, 0))).value_or(l.text(174, 2));
    t.ValorDespesaCobranca = l.amount(176, 13);
    t.ValorOutrasDespesas = l.amount(189, 13);
    t.ValorIOF = l.amount(215, 13);
    t.ValorAbatimento = l.amount(228, 13);
    t.ValorDesconto = l.amount(241, 13);
    t.ValorPago = l.amount(254, 13);
    t.ValorMoraJuros = l.amount(267, 13);
    t.ValorOutrosCreditos = l.amount(280, 13);
    if (l.text(296, 2) != QLatin1String("00"))
        t.DataCredito = l.date(296, 6);
    if (codigo == 3 || codigo == 16) {
        for (int pos = 367; pos <= 373; pos += 2) {
            const QString motivo = l.text(pos, 2);
            if (motivo == QLatin1String("00"))
                continue;
            t.MotivoRejeicaoComando.append(motivo);
            t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(tipo, int(l.number(pos, 2))));
        }
    }
}

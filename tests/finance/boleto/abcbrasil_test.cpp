// ABC Brasil: the modulo 10 digit and the barcode worked by hand, the slip fields, and the CNAB
// 400 remittance with its final-beneficiary, message and invoice records against a reference file.
#include "finance/boleto/virubancoabcbrasil.h"
#include "finance/boleto/viruboleto.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <QFile>
#include <gtest/gtest.h>

using BoletoTeste::configurar;
using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;

namespace {

void abc(TVIRuBoleto& boleto)
{
    configurar(boleto, {}, TVIRuTipoCobranca::cobBancoABCBrasil);
    boleto.Cedente().Operacao = QStringLiteral("1234567");
    boleto.Cedente().CodigoTransmissao = QStringLiteral("ABC123");
}

}  // namespace

TEST(ABCBrasil, RecordTablesCoverEveryPositionOnce)
{
    EXPECT_EQ(TVIRuBancoABCBrasil::ProblemasDeLayout(), QStringList());
}

TEST(ABCBrasil, DigitBarcodeAndFieldsWorkedByHand)
{
    TVIRuBoleto boleto;
    abc(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("110"), QStringLiteral("71"), Currency(150), QDate(2025, 3, 10));
    // 1234 110 0000000071 with weights 2 and 1 from the right sums 16: the digit is 4.
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("12345/110/0000000071-4"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("12345/5678"));
    EXPECT_EQ(boleto.Banco().BancoClass().GetLocalPagamento(), QStringLiteral("Pagavel em toda rede bancaria"));
    t.setNossoNumero(QStringLiteral("6"));   // a sum that is a multiple of 10
    EXPECT_EQ(boleto.Banco().BancoClass().CalcularDigitoVerificador(t), QStringLiteral("0"));
    t.setNossoNumero(QStringLiteral("71"));
    const QString barras = boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(barras, QStringLiteral("24697101600000150001234110123456700000000714"));
    const QString validador = BoletoTeste::validarExternamente({{barras, boleto.Banco().MontarLinhaDigitavel(barras, &t)}});
    if (!validador.isEmpty()) {
        EXPECT_EQ(validador, QStringLiteral("ok"));
    }
    boleto.Cedente().Operacao = QStringLiteral("12345678");
    EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().DefineCampoLivreCodigoBarras(t); }),
              QStringLiteral("Operação não cabe em 7 dígitos para o ABC Brasil: 12345678"));
}

TEST(ABCBrasil, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    abc(boleto);
    TVIRuTitulo& t1 = titulo(boleto, QStringLiteral("110"), QStringLiteral("71"), Currency(150), QDate(2025, 3, 10));
    t1.EspecieDoc = QStringLiteral("DM");
    t1.MultaValorFixo = true;
    t1.PercentualMulta = Currency(2);
    t1.setDataProtesto(QDate(2025, 3, 15));
    TVIRuSacadoAvalista& a = t1.Sacado.SacadoAvalista;
    a.NomeAvalista = QStringLiteral("Mercado Boa Vista");
    a.Pessoa = TVIRuPessoa::pJuridica;
    a.CNPJCPF = QStringLiteral("11.444.777/0001-61");
    a.Logradouro = QStringLiteral("Avenida São João");
    a.Numero = QStringLiteral("50");
    a.Bairro = QStringLiteral("Centro");
    a.CEP = QStringLiteral("01010-000");
    a.Cidade = QStringLiteral("São Paulo");
    a.UF = QStringLiteral("SP");
    t1.Informativo << QStringLiteral("Informação um") << QStringLiteral("Informação dois");
    t1.Mensagem << QStringLiteral("m1") << QStringLiteral("m2") << QStringLiteral("m3") << QStringLiteral("m4");
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("121"), QStringLiteral("72"), Currency(100), QDate(2025, 3, 10));
    t2.EspecieDoc = QStringLiteral("ME");
    t2.PercentualMulta = Currency(2);
    t2.OcorrenciaOriginal.Tipo = T::toRemessaAlterarValorTitulo;
    for (int i = 1; i <= 4; ++i) {
        auto nota = std::make_unique<TVIRuDadosNFe>();
        nota->NumNFe = QStringLiteral("NF-%1").arg(i);
        nota->ValorNFe = Currency(10 * i);
        nota->EmissaoNFe = QDate(2025, 1, 2);
        nota->ChaveNFe = QStringLiteral("35250311222333000181550010000012341000012345");
        t2.ListaDadosNFe.push_back(std::move(nota));
    }
    TVIRuTitulo& t3 = titulo(boleto, QStringLiteral("109"), QStringLiteral("73"), Currency::fromScaled(9990, 2), QDate(2025, 3, 10));
    t3.EspecieDoc = QStringLiteral("DM");
    const QByteArray gerado = BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}});
    BoletoTeste::esperarReferencia(gerado, QStringLiteral("abcbrasil_remessa_400.rem"));
}

TEST(ABCBrasil, RemittanceRefusesWhatDoesNotFit)
{
    struct Caso {
        const char* nome;
        std::function<void(TVIRuTitulo&)> mudar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"a species of three letters without a code", [](TVIRuTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); },
         "Espécie do documento deve ter 2 caracteres para o ABC Brasil: DMI"},
        {"protest after 120 days", [](TVIRuTitulo& t) { t.setDataProtesto(QDate(2025, 7, 8)); },
         "Prazo de protesto não cabe em 2 dígitos do arquivo: 120 dias"},
        {"an own number of 26 characters", [](TVIRuTitulo& t) { t.SeuNumero = QString(26, QLatin1Char('X')); },
         "Seu número não cabe em 25 caracteres do arquivo: XXXXXXXXXXXXXXXXXXXXXXXXXX"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TVIRuBoleto boleto;
        abc(boleto);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("110"), QStringLiteral("71"), Currency(150), QDate(2025, 3, 10));
        t.EspecieDoc = QStringLiteral("DM");
        c.mudar(t);
        QStringList remessa{QStringLiteral("header")};
        EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().GerarRegistroTransacao400(t, remessa); }), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(remessa.size(), 1);
    }
}

TEST(ABCBrasil, Remittance240MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    abc(boleto);
    boleto.Cedente().Convenio = QStringLiteral("987654");
    boleto.Cedente().ResponEmissao = TVIRuResponEmissao::tbBancoEmite;
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    TVIRuTitulo& t1 = titulo(boleto, QStringLiteral("110"), QStringLiteral("71"), Currency(150), QDate(2025, 3, 10));
    t1.CaracTitulo = TVIRuCaracTitulo::tcSimples;
    t1.ValorMoraJuros = Currency::fromScaled(5, 2);
    t1.DataMoraJuros = QDate(2025, 3, 11);
    t1.setDataProtesto(QDate(2025, 3, 15));
    t1.Instrucao2 = QStringLiteral(" 3 ");
    t1.PercentualMulta = Currency(2);
    t1.MultaValorFixo = true;   // no effect here: the fine is always a rate
    t1.DataMulta = QDate(2025, 3, 11);
    t1.Mensagem = {QStringLiteral("Pagar até o vencimento")};
    auto nota = std::make_unique<TVIRuDadosNFe>();
    nota->NumNFe = QStringLiteral("NF-1");
    nota->ValorNFe = Currency(10);
    nota->EmissaoNFe = QDate(2025, 1, 2);
    nota->ChaveNFe = QStringLiteral("35250311222333000181550010000012341000012345");
    t1.ListaDadosNFe.push_back(std::move(nota));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("110"), QStringLiteral("72"), Currency(225), QDate(2025, 3, 10));
    t2.CaracTitulo = TVIRuCaracTitulo::tcSimples;
    t2.OcorrenciaOriginal.Tipo = T::toRemessaBaixar;
    t2.setDataProtesto(QDate(2025, 3, 10));   // on the due date: no protest
    // Masked on purpose: the headers carry the moment the file is written.
    auto mascarada = [](const QByteArray& r) { return BoletoTeste::mascarar(BoletoTeste::mascarar(r, 1, {{144, 14}}), 2, {{192, 8}}); };
    const QByteArray gerado = mascarada(boleto.GerarRemessaBytes(7));
    const QByteArray esperado = BoletoTeste::lerArquivo(QStringLiteral("abcbrasil_remessa_240.rem"));
    if (gerado != esperado) {
        QFile got(QStringLiteral("abcbrasil_remessa_240.rem.got"));
        if (got.open(QIODevice::WriteOnly))
            got.write(gerado);
    }
    EXPECT_EQ(gerado, esperado);
    // The codes written stay in the slip; the beneficiary's own settings are left alone.
    EXPECT_EQ(t1.Instrucao1, QStringLiteral("1"));
    EXPECT_EQ(t1.Instrucao2, QStringLiteral("3"));
    EXPECT_EQ(t2.Instrucao1, QStringLiteral("3"));
    EXPECT_EQ(t2.Instrucao2, QStringLiteral("2"));
    EXPECT_EQ(boleto.Cedente().ResponEmissao, TVIRuResponEmissao::tbBancoEmite);
    EXPECT_EQ(mascarada(boleto.GerarRemessaBytes(7)), esperado);
}

TEST(ABCBrasil, Remittance240RefusesWhatDoesNotFit)
{
    struct Caso {
        const char* nome;
        std::function<void(TVIRuTitulo&)> mudar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"a protest code outside the bank's", [](TVIRuTitulo& t) { t.setDataProtesto(QDate(2025, 3, 15)); t.Instrucao1 = QStringLiteral("7"); },
         "Código de protesto informado incorretamente!"},
        {"a write-off code outside the bank's", [](TVIRuTitulo& t) { t.Instrucao2 = QStringLiteral("5"); },
         "Código de Baixa/Devolução informado incorretamente!"},
        {"protest after 120 days", [](TVIRuTitulo& t) { t.setDataProtesto(QDate(2025, 7, 8)); },
         "Prazo de protesto não cabe em 2 dígitos do arquivo: 120 dias"},
        {"an own number of 16 characters", [](TVIRuTitulo& t) { t.SeuNumero = QString(16, QLatin1Char('X')); },
         "Seu número não cabe em 15 caracteres do arquivo: XXXXXXXXXXXXXXXX"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TVIRuBoleto boleto;
        abc(boleto);
        TVIRuBancoClass& b = boleto.Banco().BancoClass();
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("110"), QStringLiteral("71"), Currency(150), QDate(2025, 3, 10));
        t.CaracTitulo = TVIRuCaracTitulo::tcSimples;
        b.GerarRegistroHeader240(1);
        c.mudar(t);
        const QString instrucao2 = t.Instrucao2;
        EXPECT_EQ(msg([&] { b.GerarRegistroTransacao240(t); }), QString::fromUtf8(c.mensagem));
        // Nothing of the refused slip reaches the trailer's counts or the slip.
        EXPECT_TRUE(b.GerarRegistroTrailler240({}).startsWith(QStringLiteral("24600015         000002000000")));
        EXPECT_EQ(t.Instrucao2, instrucao2);
    }
}

TEST(ABCBrasil, OccurrenceCodesDependOnTheLayout)
{
    TVIRuBoleto boleto;
    abc(boleto);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    EXPECT_EQ(b.CodOcorrenciaToTipo(17), T::toRetornoLiquidadoAposBaixaOuNaoRegistro);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoLiquidadoAposBaixaOuNaoRegistro), QStringLiteral("17"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(37), T::toRetornoTituloDDARecusadoCIP);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoTituloDDARecusadoCIP), QStringLiteral("53"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoRetiradoDeCartorio), QStringLiteral("24"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoRecebimentoInstrucaoProtestar), QStringLiteral("19"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoInstrucaoRejeitada), QStringLiteral("26-Instrução Rejeitada"));
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c400;
    EXPECT_EQ(b.CodOcorrenciaToTipo(17), T::toRetornoLiquidadoEmCartorio);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoLiquidadoEmCartorio), QStringLiteral("17"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(37), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoTituloDDARecusadoCIP), QStringLiteral("53"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoRecebimentoInstrucaoProtestar), QStringLiteral("25"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoRecebimentoInstrucaoProtestar),
              QStringLiteral("25-Protestado e Baixado (Baixa por Ter Sido Protestado)"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(18), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(msg([&] { b.TipoOcorrenciaToDescricao(T::toRetornoOutrasOcorrencias); }),
              QStringLiteral("Tipo de Ocorrência de Retorno não suportada!"));
    EXPECT_EQ(msg([&] { b.TipoOcorrenciaToCod(T::toRetornoRetiradoDeCartorio); }),
              QStringLiteral("Tipo de Ocorrência de Retorno não suportada!"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(96), T::toRemessaAlterarSeuNumero);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRemessaAlterarSeuNumero), QStringLiteral("96"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRemessaAlterarSeuNumero),
              QString::fromUtf8("96-Confirma Recebimento de Instrução de Alteração do \xE2\x80\x98Seu Número\xE2\x80\x99"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoLiquidado), QStringLiteral("06-Liquidação"));
}

TEST(ABCBrasil, MotiveTablesFollowTheOccurrence)
{
    TVIRuBoleto boleto;
    abc(boleto);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    struct Caso {
        T tipo;
        const char* motivo;
        const char* texto;
    };
    const Caso casos[] = {
        {T::toRetornoRegistroRecusado, "08", "NOSSO NÚMERO INVÁLIDO/DV INVÁLIDO"},
        {T::toRetornoRegistroRecusado, "77", ""},
        {T::toRetornoRegistroRecusado, "a1", ""},
        {T::toRetornoRegistroRecusado, "AB", "SERVIÇO DE \"0\" OU \"5\" E BANCO COBRADOR <> ZEROS"},
        {T::toRetornoDebitoTarifas, "02", "Tarifa de Manutenção de Título Vencido"},
        {T::toRetornoDebitoTarifas, "14", ""},
        {T::toRetornoDebitoTarifas, "96", "Tarifa Sobre Instruções \xE2\x80\x93 Mês anterior"},
        {T::toRetornoLiquidado, "03", "No Próprio Banco"},
        {T::toRetornoTituloNaoExiste, "05", "05 - Outros Motivos"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(c.tipo, QLatin1String(c.motivo)), QString::fromUtf8(c.texto)) << c.motivo;
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoInstrucaoRejeitada, QStringLiteral("01")), QStringLiteral("BANCO INVÁLIDO"));
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c400;
    EXPECT_EQ(msg([&] { b.CodMotivoRejeicaoToDescricao(T::toRetornoInstrucaoRejeitada, QStringLiteral("01")); }),
              QStringLiteral("Tipo de Ocorrência de Retorno não suportada!"));
}

TEST(ABCBrasil, Return400)
{
    TVIRuBoleto boleto;
    abc(boleto);
    boleto.Cedente().CodigoCedente = QStringLiteral("ABC123");
    boleto.NomeArqRetorno = BoletoTeste::caminhoDados(QStringLiteral("abcbrasil_retorno_400.ret"));
    ASSERT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("(nenhuma mensagem)"));
    const auto& l = boleto.ListadeBoletos();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0]->NossoNumero(), QStringLiteral("0000000071"));
    EXPECT_EQ(l[0]->Carteira(), QStringLiteral("110"));
    EXPECT_EQ(l[0]->EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(l[0]->DataCredito, QDate(2025, 3, 12));
    EXPECT_TRUE(l[0]->MotivoRejeicaoComando.isEmpty());
    EXPECT_EQ(l[1]->MotivoRejeicaoComando, QStringList{QStringLiteral("A1")});
    EXPECT_EQ(l[1]->DescricaoMotivoRejeicaoComando, QStringList{QString()});
    EXPECT_EQ(l[1]->CaracTitulo, TVIRuCaracTitulo::tcVinculada);
    EXPECT_EQ(l[1]->EspecieDoc, QStringLiteral("OUT"));
    EXPECT_FALSE(l[1]->Vencimento().isValid());

    TVIRuBoleto outro;
    abc(outro);
    outro.Cedente().CodigoCedente = QStringLiteral("XYZ");
    outro.NomeArqRetorno = boleto.NomeArqRetorno;
    EXPECT_EQ(msg([&] { outro.LerRetorno(); }),
              QStringLiteral("O Código de cedente do arquivo ABC123               não é o mesmo do componente XYZ."));
    outro.LeCedenteRetorno = true;
    EXPECT_EQ(msg([&] { outro.LerRetorno(); }), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(outro.Cedente().CodigoCedente, QStringLiteral("ABC123"));

    TVIRuBoleto ruim;
    abc(ruim);
    ruim.Cedente().CodigoCedente = QStringLiteral("ABC123");
    ruim.NomeArqRetorno = BoletoTeste::caminhoDados(QStringLiteral("abcbrasil_retorno_400_caracteristica_invalida.ret"));
    EXPECT_TRUE(msg([&] { ruim.LerRetorno(); }).contains(QStringLiteral("Linha 3 ")));
    EXPECT_EQ(ruim.ListadeBoletos().size(), 1u);
}

TEST(ABCBrasil, Return240)
{
    TVIRuBoleto boleto;
    abc(boleto);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c400;
    boleto.NomeArqRetorno = BoletoTeste::caminhoDados(QStringLiteral("abcbrasil_retorno_240.ret"));
    ASSERT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("(nenhuma mensagem)"));
    const auto& l = boleto.ListadeBoletos();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0]->OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(l[0]->ValorRecebido, Currency::fromScaled(15120, 2));
    EXPECT_EQ(l[0]->ValorPago, l[0]->ValorRecebido);
    EXPECT_EQ(l[0]->MotivoRejeicaoComando, QStringList{QStringLiteral("03")});
    EXPECT_EQ(l[0]->DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("No Próprio Banco")});
    EXPECT_EQ(l[0]->Sacado.Pessoa, TVIRuPessoa::pFisica);
    EXPECT_EQ(l[1]->OcorrenciaOriginal.Tipo, T::toRetornoTituloDDARecusadoCIP);
    EXPECT_EQ(l[1]->MotivoRejeicaoComando, QStringList{QStringLiteral("ABCDEFGH")});
    EXPECT_EQ(l[1]->DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("ABCDEFGH")});
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("ABC123              "));
    EXPECT_EQ(boleto.NumeroArquivo, 7);

    TVIRuBoleto outro;
    abc(outro);
    outro.Cedente().setCNPJCPF(QStringLiteral("11444777000161"));
    outro.NomeArqRetorno = boleto.NomeArqRetorno;
    EXPECT_EQ(msg([&] { outro.LerRetorno(); }), QStringLiteral("CNPJ\\CPF do arquivo inválido"));
}

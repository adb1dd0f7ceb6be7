// CresolSCRS (Cresol through Bradesco) and Cresol (133): slips worked by hand, the CNAB 400
// remittance against a reference file, the layout's return with text motive codes, the bank's
// motive texts, and Cresol's CNAB 240 remittance and return.
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/virubancocresol.h"
#include "finance/boleto/viruboleto.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

using BoletoTeste::configurar;
using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;
using TC = TVIRuTipoCobranca;

namespace {

void cresol(TVIRuBoleto& boleto, TC tipo = TC::cobBancoCresolSCRS)
{
    configurar(boleto, QStringLiteral("704-50"), tipo);
}

// A plain title; one with a fixed fine, an instruction to cancel the protest and three message
// lines; one whose species is not in the bank's list.
void tresTitulos(TVIRuBoleto& boleto)
{
    titulo(boleto, QStringLiteral("09"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("09"), QStringLiteral("2"), Currency(200), QDate(2025, 3, 20));
    t2.MultaValorFixo = true;
    t2.PercentualMulta = Currency(5);
    t2.OcorrenciaOriginal.Tipo = T::toRemessaCancelarInstrucaoProtesto;
    t2.EspecieDoc = QStringLiteral("XY");
    t2.setDiasDeProtesto(120);   // no instruction field in this layout: nothing to refuse
    t2.Mensagem << QStringLiteral("Linha um") << QStringLiteral("Linha dois") << QStringLiteral("Linha tres");
    TVIRuTitulo& t3 = titulo(boleto, QStringLiteral("09"), QStringLiteral("3"), Currency(999), QDate(2025, 4, 5));
    t3.EspecieDoc = QStringLiteral("DMI");
    t3.Mensagem << QStringLiteral("Uma linha só");
}

}  // namespace

TEST(CresolSCRS, SlipsWorkedByHand)
{
    TVIRuBoleto boleto;
    cresol(boleto);
    const std::pair<const char*, const char*> casos[] = {{"2", "09/00000000002-P"}, {"7", "09/00000000007-0"},
                                                         {"1", "09/00000000001-1"}};
    for (const auto& [nn, campo] : casos) {
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QLatin1String(nn), Currency(100), QDate(2025, 3, 10));
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QLatin1String(campo));
    }
    TVIRuTitulo& t = *boleto.ListadeBoletos().front();
    t.setNossoNumero(QStringLiteral("2"));
    const QString barras = boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(barras, QStringLiteral("23793101600000100001234090000000000200123450"));
    const QString validador = BoletoTeste::validarExternamente({{barras, boleto.Banco().MontarLinhaDigitavel(barras, &t)}});
    if (!validador.isEmpty()) {
        EXPECT_EQ(validador, QStringLiteral("ok"));
    }
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/0012345-6"));
    boleto.Cedente().setAgencia(QStringLiteral("12345"));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Agência deve ter até 4 dígitos para o código de barras: 12345"));
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(1); }), QStringLiteral("CNAB 240 não implementado para esse Banco!"));
}

TEST(CresolSCRS, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    cresol(boleto);
    tresTitulos(boleto);
    // Masked on purpose: the header carries the day the file is written.
    const QByteArray gerado = BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}});
    BoletoTeste::esperarReferencia(gerado, QStringLiteral("cresolscrs_remessa_400.rem"));
}

TEST(CresolSCRS, Return400ReadsTextMotivesAndChecksTheAgreement)
{
    TVIRuBoleto boleto;
    cresol(boleto);
    boleto.NomeArqRetorno = BoletoTeste::caminhoDados(QStringLiteral("cresolscrs_retorno_400.ret"));
    ASSERT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("(nenhuma mensagem)"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 4u);
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.MotivoRejeicaoComando, QStringList{QStringLiteral("00")});
    EXPECT_EQ(t1.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("00-Ocorrência aceita, liquidação normal")});
    const TVIRuTitulo& t2 = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(t2.OcorrenciaOriginal.Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(t2.MotivoRejeicaoComando, QStringList{QStringLiteral("A1")});
    EXPECT_EQ(t2.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("A1-Rejeição da alteração do número controle do participante")});
    EXPECT_EQ(boleto.ListadeBoletos()[2]->DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("A - Aceito")});
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("5678"));

    boleto.Cedente().Convenio.clear();
    EXPECT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("Código da Empresa do arquivo inválido"));
    boleto.LeCedenteRetorno = true;
    EXPECT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("5678"));   // never taken from this header
    EXPECT_EQ(boleto.Cedente().Agencia(), QStringLiteral("01234"));
}

TEST(CresolSCRS, RemittanceCodesReadBackWithTenAndEleven)
{
    TVIRuBoleto boleto;
    cresol(boleto);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(10), T::toRemessaCancelarInstrucaoProtestoBaixa);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(11), T::toRemessaCancelarInstrucaoProtesto);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(18), T::toRemessaRegistrar);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(19), T::toRemessaRegistrar);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(69), T::toRemessaCancelarRateioCredito);
    EXPECT_EQ(b.CodOcorrenciaToTipo(6), T::toRetornoLiquidado);
}

TEST(CresolSCRS, MotiveTextsByGroup)
{
    TVIRuBoleto boleto;
    cresol(boleto);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    struct Caso {
        T tipo;
        const char* motivo;
        const char* texto;
    };
    const Caso casos[] = {
        {T::toRetornoRegistroRecusado, "A1", "A1-Rejeição da alteração do número controle do participante"},
        {T::toRetornoRegistroRecusado, "a1", "a1 - Outros Motivos"},
        {T::toRetornoRegistroRecusado, "48", "48-CEP Inválido"},
        {T::toRetornoComandoRecusado, "20", "20-Valor do título inválido"},
        {T::toRetornoLiquidado, "00", "00-Ocorrência aceita, liquidação normal"},
        {T::toRetornoLiquidado, "20", "20 - Outros Motivos"},
        {T::toRetornoLiquidado, "7", "07-Após Feriado Local"},
        {T::toRetornoOcorrenciasDoSacado, "116", "116-Sacado aceita/reconhece o faturamento"},
        {T::toRetornoOcorrenciasDoSacado, "M2", "M2-Não reconhecimento da dívida pelo sacado"},
        {T::toRetornoEntradaNegativacaoRejeitada, "S2", "S2 - Motivos não identificados"},
        {T::toRetornoEntradaNegativacaoRejeitada, "S1", "S1 – Rejeitado pela empresa de negativação parceira."},
        {T::toRetornoTituloEmSer, "05", "05 - Motivos não identificados"},
        {T::toRetornoAbatimentoCancelado, "XX", "XX - Outros Motivos"},
        {T::toRetornoAbatimentoCancelado, "7", "07 - Outros Motivos"},
        {T::toRetornoBaixadoInstAgencia, "16", "16-Titulo baixado pelo banco por decurso de prazo"},
        {T::toRetornoEntradaEmCartorio, "G2", "G2-Título aceito: sem a assinatura do sacado"},
        {T::toRetornoOcorrenciaInfOutrosMotivos, "N1", "N1 - Outros Motivos"},
        {T::toRetornoOcorrenciaInfOutrosMotivos, "N5", "N5-Diversos"},
        {T::toRetornoRecebimentoInstrucaoProtestar, "A", "A-Aceito"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(c.tipo, QString::fromUtf8(c.motivo)), QString::fromUtf8(c.texto)) << c.motivo;
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoLiquidado, 0), QString());
}

TEST(Cresol, RecordTablesCoverEveryPositionOnce)
{
    EXPECT_EQ(TVIRuBancoCresol::ProblemasDeLayout(), QStringList());
}

TEST(Cresol, SlipsAndCnab400UnderItsOwnNumber)
{
    TVIRuBoleto boleto;
    cresol(boleto, TC::cobBancoCresol);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QStringLiteral("2"), Currency(100), QDate(2025, 3, 10));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("00000000002-P"));
    const QString barras = boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(barras, QStringLiteral("13394101600000100001234090000000000200123450"));
    const QString validador = BoletoTeste::validarExternamente({{barras, boleto.Banco().MontarLinhaDigitavel(barras, &t)}});
    if (!validador.isEmpty()) {
        EXPECT_EQ(validador, QStringLiteral("ok"));
    }
    EXPECT_EQ(boleto.Banco().BancoClass().LocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do Cresol"));
    boleto.ListadeBoletos().clear();
    tresTitulos(boleto);
    const QByteArray gerado = BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}});
    BoletoTeste::esperarReferencia(gerado, QStringLiteral("cresol_remessa_400.rem"));
}

TEST(Cresol, Remittance240SegmentsMatchTheReferenceFile)
{
    TVIRuBoleto boleto;
    cresol(boleto, TC::cobBancoCresol);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    TVIRuTitulo& t1 = titulo(boleto, QStringLiteral("09"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    t1.Sacado.Pessoa = TVIRuPessoa::pJuridica;   // an eleven-digit document makes it a person
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("09"), QStringLiteral("2"), Currency(100), QDate(2025, 3, 20));
    t2.PercentualMulta = Currency(2);
    t2.CodigoMoraJuros = TVIRuCodigoJuros::cjTaxaMensal;
    t2.ValorMoraJuros = Currency::fromRaw(3300);
    t2.setDiasDeProtesto(5);
    t2.Aceite = TVIRuAceiteTitulo::atSim;
    t2.TipoDesconto = TVIRuTipoDesconto::tdValorFixoAteDataInformada;
    t2.ValorDesconto = Currency(5);
    t2.DataDesconto = QDate(2025, 3, 15);
    t2.Sacado.CNPJCPF = QStringLiteral("11.444.777/0001-61");
    t2.Sacado.NomeSacado = QStringLiteral("Mercado Boa Vista Ltda");
    TVIRuTitulo& t3 = titulo(boleto, QStringLiteral("09"), QStringLiteral("0"), Currency(999), QDate(2025, 4, 5));
    t3.OcorrenciaOriginal.Tipo = T::toRemessaBaixar;
    t3.EspecieDoc = QStringLiteral("XX");
    const QStringList l = QString::fromLatin1(boleto.GerarRemessaBytes(7)).split(QStringLiteral("\r\n"));
    ASSERT_GE(l.size(), 11);
    EXPECT_EQ(l[0].mid(102, 30), QStringLiteral("CRESOL CONFEDERAÇÃO           "));
    EXPECT_EQ(l[0].mid(163, 3), QStringLiteral("084"));
    EXPECT_EQ(l[1].mid(13, 3), QStringLiteral("042"));
    EXPECT_EQ(boleto.Banco().BancoClass().Nome(), QStringLiteral("Cresol"));
    // The common headers are the base's; the segments and trailers are compared whole.
    const QByteArray gerado = l.mid(2).join(QStringLiteral("\r\n")).toLatin1();
    BoletoTeste::esperarReferencia(gerado, QStringLiteral("cresol_remessa_240_segmentos.rem"));
    EXPECT_EQ(t1.Sacado.Pessoa, TVIRuPessoa::pFisica);
    EXPECT_EQ(t2.CodigoMora(), QStringLiteral("2"));
    EXPECT_EQ(boleto.Banco().BancoClass().QtdRegsLote, 0);   // the trailer starts the next file afresh
}

TEST(Cresol, Remittance240RefusesInterestWithoutAKnownCode)
{
    TVIRuBoleto boleto;
    cresol(boleto, TC::cobBancoCresol);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    t.ValorMoraJuros = Currency(1);
    t.CodigoMoraJuros = TVIRuCodigoJuros::cjIsento;
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(1); }), QStringLiteral("Informar CodigoMoraJuros (cjValordia/cjTaxaMensal) !"));
}

TEST(Cresol, Return240ReadsTextMotivesAndTheCommonSegments)
{
    TVIRuBoleto boleto;
    cresol(boleto, TC::cobBancoCresol);
    boleto.NomeArqRetorno = BoletoTeste::caminhoDados(QStringLiteral("cresol_retorno_240.ret"));
    ASSERT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("(nenhuma mensagem)"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.OcorrenciaOriginal.Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("00000000001"));
    EXPECT_EQ(t1.CaracTitulo, TVIRuCaracTitulo::tcSimples);
    EXPECT_EQ(t1.MotivoRejeicaoComando, QStringList({QStringLiteral("A1"), QStringLiteral("03")}));
    EXPECT_EQ(t1.DescricaoMotivoRejeicaoComando.first(),
              QStringLiteral("A1-Rejeição da alteração do número controle do participante"));
    const TVIRuTitulo& t2 = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(t2.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t2.MotivoRejeicaoComando, QStringList());
    EXPECT_EQ(t2.ValorRecebido, Currency(100));   // the Y line's amount, then the U line's
    EXPECT_EQ(t2.DataCredito, QDate(2025, 3, 12));

    boleto.Cedente().setCNPJCPF(QStringLiteral("11444777000161"));
    EXPECT_EQ(msg([&] { boleto.LerRetorno(); }),
              QStringLiteral("CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do Cedente!"));

    QString header(240, QLatin1Char(' '));
    header.replace(17, 15, QStringLiteral("1000") + QStringLiteral("52998224725"));
    EXPECT_EQ(boleto.Banco().BancoClass().DefinerCnpjCPFRetorno240(Cnab::LineReader(header, 1)), QStringLiteral("52998224725"));
    header[17] = QLatin1Char('2');
    EXPECT_EQ(boleto.Banco().BancoClass().DefinerCnpjCPFRetorno240(Cnab::LineReader(header, 1)),
              QStringLiteral("00052998224725"));
}

TEST(Cresol, Return400UnderItsOwnNumber)
{
    TVIRuBoleto boleto;
    cresol(boleto, TC::cobBancoCresol);
    boleto.NomeArqRetorno = BoletoTeste::caminhoDados(QStringLiteral("cresol_retorno_400.ret"));
    ASSERT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("(nenhuma mensagem)"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 4u);
    EXPECT_EQ(boleto.ListadeBoletos()[1]->MotivoRejeicaoComando, QStringList{QStringLiteral("A1")});
    // Through Bradesco, a file of Cresol's own number is not this bank's.
    TVIRuBoleto scrs;
    cresol(scrs);
    scrs.NomeArqRetorno = boleto.NomeArqRetorno;
    EXPECT_EQ(msg([&] { scrs.LerRetorno(); }), scrs.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do Bradesco"));
}

// Unicred (UnicredRS and the banks built on it): slips worked by hand, the CNAB 400 and 240
// remittances against reference files, the code tables, and returns built independently and read
// back through the common readers.
#include "finance/boleto/virubancounicredes.h"
#include "finance/boleto/virubancounicredsc.h"
#include "finance/boleto/virubancosulcredi.h"
#include "finance/boleto/viruboleto.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace unicred_test {

using BoletoTeste::configurar;
using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;
using TC = TVIRuTipoCobranca;

namespace {

// A plain title; a company's title with interest, a discount, a rebate, a protest and three
// message lines; a title whose instruction is "other occurrences" with one message line.
void tresTitulos400(TVIRuBoleto& boleto)
{
    titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("1"), QStringLiteral("27518"), Currency(200), QDate(2025, 3, 20));
    t2.Sacado.Pessoa = TVIRuPessoa::pJuridica;
    t2.Sacado.CNPJCPF = QStringLiteral("11.444.777/0001-61");
    t2.Sacado.NomeSacado = QStringLiteral("Mercado Boa Vista Ltda");
    t2.ValorMoraJuros = Currency::fromRaw(11000);
    t2.ValorDesconto = Currency(5);
    t2.DataDesconto = QDate(2025, 3, 15);
    t2.ValorAbatimento = Currency::fromRaw(25000);
    t2.setDiasDeProtesto(5);
    t2.Mensagem << QStringLiteral("Linha um") << QStringLiteral("Linha dois") << QStringLiteral("Linha três");
    TVIRuTitulo& t3 = titulo(boleto, QStringLiteral("1"), QStringLiteral("3"), Currency(999), QDate(2025, 4, 5));
    t3.OcorrenciaOriginal.Tipo = T::toRemessaOutrasOcorrencias;
    t3.Mensagem << QStringLiteral("Só esta linha");
}

// A title without a fine (no R); a company's title with a fixed fine, interest, a discount, a
// protest and a company guarantor; a write-off with a percentage fine and a person guarantor.
void tresTitulos240(TVIRuBoleto& boleto)
{
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("1"), QStringLiteral("27518"), Currency(150), QDate(2025, 3, 20));
    t2.Sacado.Pessoa = TVIRuPessoa::pJuridica;
    t2.Sacado.CNPJCPF = QStringLiteral("11.444.777/0001-61");
    t2.Sacado.NomeSacado = QStringLiteral("Mercado Boa Vista Ltda");
    t2.Aceite = TVIRuAceiteTitulo::atSim;
    t2.CodigoMoraJuros = TVIRuCodigoJuros::cjTaxaMensal;
    t2.ValorMoraJuros = Currency::fromRaw(3300);
    t2.CodigoDesconto = TVIRuCodigoDesconto::cdValorFixo;
    t2.ValorDesconto = Currency(5);
    t2.DataDesconto = QDate(2025, 3, 15);
    t2.setDiasDeProtesto(5);
    t2.CodigoMulta = TVIRuCodigoMulta::cmValorFixo;
    t2.PercentualMulta = Currency(2);
    t2.Sacado.SacadoAvalista.Pessoa = TVIRuPessoa::pJuridica;
    t2.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("11.222.333/0001-81");
    t2.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Avalista SA");
    TVIRuTitulo& t3 = titulo(boleto, QStringLiteral("1"), QStringLiteral("3"), Currency(999), QDate(2025, 4, 5));
    t3.OcorrenciaOriginal.Tipo = T::toRemessaBaixar;
    t3.CodigoMulta = TVIRuCodigoMulta::cmPercentual;
    t3.PercentualMulta = Currency(2);
    t3.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("529.982.247-25");
    t3.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Maria Souza");
}

}  // namespace

TEST(UnicredRS, RecordTablesCoverEveryPositionOnce)
{
    EXPECT_EQ(TVIRuBancoUnicredRS::ProblemasDeLayout(), QStringList());
}

TEST(UnicredRS, CheckDigitsAndSlipFieldsWorkedByHand)
{
    TVIRuBoleto boleto;
    configurar(boleto, {}, TC::cobUnicredRS);
    // 01 + nosso número, weights 2..7 from the right: remainder 1 and 0 give "0", 2 gives "9".
    const std::pair<const char*, const char*> casos[] = {
        {"1", "01/0000000001-3"},      // sum 8, remainder 8
        {"27518", "01/0000027518-7"},
        {"3", "01/0000000003-0"},      // remainder 1
        {"8", "01/0000000008-0"},      // remainder 0
        {"9", "01/0000000009-9"},      // remainder 2
    };
    for (const auto& [nn, campo] : casos) {
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QLatin1String(nn), Currency(100), QDate(2025, 3, 10));
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QLatin1String(campo));
    }
    TVIRuTitulo& t = *boleto.ListadeBoletos()[1];
    const QString barras = boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(barras, QStringLiteral("09197101600000100001234000012345600000275187"));
    const QString validador = BoletoTeste::validarExternamente({{barras, boleto.Banco().MontarLinhaDigitavel(barras, &t)}});
    if (!validador.isEmpty()) {
        EXPECT_EQ(validador, QStringLiteral("ok"));
    }
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/0012345-6"));
    EXPECT_EQ(boleto.Banco().BancoClass().LocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do UNICRED"));

    boleto.Cedente().setAgencia(QStringLiteral("0123"));
    boleto.Cedente().setConta(QStringLiteral("27518"));
    EXPECT_EQ(boleto.Banco().BancoClass().DefineCampoLivreCodigoBarras(t).left(14), QStringLiteral("01230000275186"));
    boleto.Cedente().ContaDigito = QStringLiteral("12");
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }), QStringLiteral("Dígito da conta deve ter 1 caractere para a Unicred: 12"));
    boleto.Cedente().ContaDigito = QStringLiteral("6");
    boleto.Cedente().setAgencia(QStringLiteral("12345-X"));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }), QStringLiteral("Agência não cabe em 4 dígitos para a Unicred: 12345-X"));
}

TEST(UnicredRS, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurar(boleto, {}, TC::cobUnicredRS);
    tresTitulos400(boleto);
    // Masked on purpose: the header carries the day the file is written.
    const QByteArray gerado = BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}});
    BoletoTeste::esperarReferencia(gerado, QStringLiteral("unicredrs_remessa_400.rem"));
}

TEST(UnicredRS, Remittance400WhenTheBankIssues)
{
    TVIRuBoleto boleto;
    configurar(boleto, {}, TC::cobUnicredRS);
    boleto.Cedente().ResponEmissao = TVIRuResponEmissao::tbBancoEmite;
    titulo(boleto, QStringLiteral("1"), QStringLiteral("27518"), Currency(150), QDate(2025, 3, 10));
    const QStringList l = QString::fromLatin1(boleto.GerarRemessaBytes(1)).split(QStringLiteral("\r\n"));
    ASSERT_GE(l.size(), 3);
    EXPECT_EQ(l[1].mid(67, 15), QString(15, QLatin1Char('0')));
    EXPECT_EQ(l[1].mid(192, 13), QStringLiteral("0000000000000"));
    EXPECT_EQ(l[1].mid(394, 6), QStringLiteral("000002"));
}

TEST(UnicredRS, Remittance400RefusesWhatDoesNotFit)
{
    struct Caso {
        const char* comportamento;
        void (*muda)(TVIRuBoleto&, TVIRuTitulo&);
        const char* mensagem;
    };
    const Caso casos[] = {
        {"protest days over 99 would push the next field", [](TVIRuBoleto&, TVIRuTitulo& t) { t.setDiasDeProtesto(120); },
         "Prazo de 120 dias não cabe em 2 dígitos para a Unicred"},
        {"an agency digit of two characters", [](TVIRuBoleto& b, TVIRuTitulo&) { b.Cedente().AgenciaDigito = QStringLiteral("5X"); },
         "Dígito da agência deve ter 1 caractere para a Unicred: 5X"},
        {"a CEP with a ninth digit", [](TVIRuBoleto&, TVIRuTitulo& t) { t.Sacado.CEP = QStringLiteral("80010-0000"); },
         "CEP não cabe em 8 dígitos para a Unicred: 80010-0000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comportamento);
        TVIRuBoleto boleto;
        configurar(boleto, {}, TC::cobUnicredRS);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("27518"), Currency(150), QDate(2025, 3, 10));
        c.muda(boleto, t);
        EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(1); }), QString::fromUtf8(c.mensagem));
    }
}

TEST(UnicredRS, Remittance240SegmentsMatchTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurar(boleto, {}, TC::cobUnicredRS);
    tresTitulos240(boleto);
    const QStringList l = QString::fromLatin1(boleto.GerarRemessaBytes(7)).split(QStringLiteral("\r\n"));
    ASSERT_GE(l.size(), 12);
    // The common headers carry the beneficiary code in place of the account.
    EXPECT_EQ(l[0].mid(58, 14), QStringLiteral("00000000005678"));
    EXPECT_EQ(l[0].mid(102, 7), QStringLiteral("UNICRED"));
    EXPECT_EQ(l[0].mid(163, 8), QStringLiteral("00000000"));
    const QByteArray gerado = l.mid(2).join(QStringLiteral("\r\n")).toLatin1();
    BoletoTeste::esperarReferencia(gerado, QStringLiteral("unicredrs_remessa_240_segmentos.rem"));

    boleto.ListadeBoletos()[1]->setDiasDeProtesto(100);
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(7); }), QStringLiteral("Prazo de protesto de 100 dias não cabe em 2 dígitos para a Unicred"));
}

TEST(UnicredRS, CodeTables)
{
    TVIRuBoleto boleto;
    configurar(boleto, {}, TC::cobUnicredRS);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    EXPECT_EQ(b.CodOcorrenciaToTipo(21), T::toRetornoAcertoControleParticipante);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoAcertoControleParticipante), QStringLiteral("21"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoAcertoControleParticipante),
              QStringLiteral("21-Confirma Recebimento de Instrução de Não Protestar"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoTituloEmSer), QStringLiteral("02"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoTituloEmSer), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(11), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(3), T::toRemessaProtestoFinsFalimentares);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(1), T::toRemessaRegistrar);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(99), T::toRemessaRegistrar);
    // Every return row reads back to its own code.
    for (int codigo : {2, 3, 6, 9, 10, 12, 13, 14, 15, 19, 20, 21, 24, 27, 30, 32, 33})
        EXPECT_EQ(b.TipoOcorrenciaToCod(b.CodOcorrenciaToTipo(codigo)).toInt(), codigo);

    struct Caso {
        TVIRuLayoutRemessa layout;
        T tipo;
        int motivo;
        const char* texto;
    };
    using L = TVIRuLayoutRemessa;
    const Caso casos[] = {
        {L::c400, T::toRetornoLiquidado, 0, "00-Titulo pago com dinheiro"},
        {L::c400, T::toRetornoLiquidado, 7, "07 - Outros Motivos"},
        {L::c400, T::toRetornoTituloEmSer, 5, "05 - Outros Motivos"},
        {L::c400, T::toRetornoBaixaRejeitada, 77, "70-Transferencia para desconto nao permitido para a carteira"},
        {L::c400, T::toRetornoBaixaRejeitada, 7, "07-Agencia\\Conta\\Digito invalidos"},
        {L::c400, T::toRetornoBaixaRejeitada, 44, "44 - Outros Motivos"},
        {L::c400, T::toRetornoAlteracaoOutrosDadosRejeitada, 85, "85-Título com Pagamento Vinculado."},
        {L::c400, T::toRetornoInstrucaoRejeitada, 85, "85-Titulo com pagamento vinculado"},
        {L::c400, T::toRetornoRegistroRecusado, 44, "44-Agencia cedente nao prevista"},
        {L::c400, T::toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
        {L::c400, T::toRetornoLiquidado, 123, "123 - Outros Motivos"},
        {L::c240, T::toRetornoLiquidado, 7, ""},
        {L::c240, T::toRetornoRegistroRecusado, 2, "02 - Outros Motivos"},
        {L::c240, T::toRetornoRegistroRecusado, 1, "01 - Código do Banco Inválido"},
        {L::c240, T::toRetornoRegistroRecusado, 27, "27–Valor de juros inválido"},
        {L::c240, T::toRetornoRegistroConfirmado, 0, "00-Ocorrencia aceita"},
    };
    for (const Caso& c : casos) {
        boleto.LayoutRemessa = c.layout;
        EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(c.tipo, c.motivo), QString::fromUtf8(c.texto)) << c.motivo;
    }
    boleto.LayoutRemessa = L::c240;
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaCancelarInstrucaoProtesto), QStringLiteral("11"));
    boleto.LayoutRemessa = L::c400;
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaCancelarInstrucaoProtesto), QStringLiteral("19"));
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaRegistrar), QStringLiteral("01"));
}

TEST(UnicredRS, Return400ReadThroughTheCommonReader)
{
    TVIRuBoleto boleto;
    configurar(boleto, {}, TC::cobUnicredRS);
    boleto.NomeArqRetorno = BoletoTeste::caminhoDados(QStringLiteral("unicredrs_retorno_400.ret"));
    ASSERT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("(nenhuma mensagem)"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 3u);
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("0000000001"));
    EXPECT_EQ(t1.ValorRecebido, Currency::fromRaw(1512000));
    EXPECT_EQ(t1.DescricaoMotivoRejeicaoComando,
              QStringList({QStringLiteral("00-Titulo pago com dinheiro"), QStringLiteral("15-Titulo pago com cheque")}));
    const TVIRuTitulo& t2 = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(t2.OcorrenciaOriginal.Tipo, T::toRetornoBaixaRejeitada);
    EXPECT_EQ(t2.DescricaoMotivoRejeicaoComando,
              QStringList({QStringLiteral("70-Transferencia para desconto nao permitido para a carteira"),
                           QStringLiteral("08-Nosso numero invalido"), QStringLiteral("12 - Outros Motivos")}));
    EXPECT_EQ(boleto.ListadeBoletos()[2]->OcorrenciaOriginal.Tipo, T::toRetornoOutrasOcorrencias);

    boleto.Cedente().setConta(QStringLiteral("12346"));
    EXPECT_EQ(msg([&] { boleto.LerRetorno(); }),
              QStringLiteral("Agencia: 1234 \\ Conta: 0012345 do arquivo não correspondem aos dados do Cedente!"));
}

TEST(UnicredRS, Return400DamagedFilesAreRefused)
{
    struct Caso {
        const char* arquivo;
        const char* mensagem;
        std::size_t titulosBons;
    };
    const Caso casos[] = {
        {"unicredrs_retorno_400_truncado.ret",
         "Linha 4 do arquivo de retorno: o arquivo termina sem o registro trailer; o arquivo está incompleto", 2},
        {"unicredrs_retorno_400_valor_nao_numerico.ret",
         "Linha 3 do arquivo de retorno: posições 153 a 165 deveriam ser numéricas (\"00000000X0000\")", 2},
    };
    for (const Caso& c : casos) {
        TVIRuBoleto boleto;
        configurar(boleto, {}, TC::cobUnicredRS);
        boleto.NomeArqRetorno = BoletoTeste::caminhoDados(QLatin1String(c.arquivo));
        EXPECT_EQ(msg([&] { boleto.LerRetorno(); }), QString::fromUtf8(c.mensagem)) << c.arquivo;
        EXPECT_EQ(boleto.ListadeBoletos().size(), c.titulosBons) << c.arquivo;
    }
}

TEST(UnicredRS, Return240ReadThroughTheCommonReader)
{
    TVIRuBoleto boleto;
    configurar(boleto, {}, TC::cobUnicredRS);
    boleto.NomeArqRetorno = BoletoTeste::caminhoDados(QStringLiteral("unicredrs_retorno_240.ret"));
    ASSERT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("(nenhuma mensagem)"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.OcorrenciaOriginal.Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("0000000001"));
    EXPECT_EQ(t1.DescricaoMotivoRejeicaoComando,
              QStringList({QStringLiteral("01 - Código do Banco Inválido"), QStringLiteral("45-Nome Sacado nao informado"),
                           QStringLiteral("99 - Outros Motivos")}));
    const TVIRuTitulo& t2 = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(t2.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t2.ValorRecebido, Currency::fromRaw(2012000));
    EXPECT_EQ(t2.DataCredito, QDate(2025, 3, 12));

    boleto.LeCedenteRetorno = true;
    boleto.Cedente().CodigoCedente.clear();
    boleto.Cedente().CodigoCedente = QStringLiteral("1");
    ASSERT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("00000000005678"));
}

TEST(UnicredSC, RecordTablesCoverEveryPositionOnce)
{
    EXPECT_EQ(TVIRuBancoUnicredSC::ProblemasDeLayout(), QStringList());
}

TEST(UnicredSC, SlipsThroughBradescoWorkedByHand)
{
    TVIRuBoleto boleto;
    configurar(boleto, {}, TC::cobUnicredSC);
    // 09 + 00000000002: 2×2 + 9×7 = 67, remainder 1, digit "0".
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QStringLiteral("2"), Currency(100), QDate(2025, 3, 10));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("09/00000000002-0"));
    const QString barras = boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(barras, QStringLiteral("23793101600000100001234090000000000200123450"));
    const QString validador = BoletoTeste::validarExternamente({{barras, boleto.Banco().MontarLinhaDigitavel(barras, &t)}});
    if (!validador.isEmpty()) {
        EXPECT_EQ(validador, QStringLiteral("ok"));
    }
    t.setCarteira(QStringLiteral("009"));
    EXPECT_EQ(boleto.Banco().BancoClass().DefineCampoLivreCodigoBarras(t).mid(4, 2), QStringLiteral("09"));

    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    const std::pair<const char*, const char*> especies[] = {{" NP ", "02"}, {"DM", "01"}, {"REC", "05"}, {"dm", "dm"}, {"XY", "XY"}};
    for (const auto& [especie, codigo] : especies) {
        t.EspecieDoc = QLatin1String(especie);
        EXPECT_EQ(b.DefineEspecieDoc(t), QLatin1String(codigo)) << especie;
    }
    t.EspecieDoc = QStringLiteral("DMI");
    EXPECT_EQ(msg([&] { b.DefineEspecieDoc(t); }), QStringLiteral("Espécie do documento não cabe em 2 caracteres para a Unicred: DMI"));
    boleto.Cedente().setConta(QStringLiteral("1234567-89"));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }), QStringLiteral("Conta não cabe em 7 dígitos para a Unicred: 1234567-89"));
}

TEST(UnicredSC, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurar(boleto, {}, TC::cobUnicredSC);
    titulo(boleto, QStringLiteral("09"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("09"), QStringLiteral("2"), Currency(200), QDate(2025, 3, 20));
    t2.EspecieDoc = QStringLiteral(" NP ");
    t2.PercentualMulta = Currency::fromRaw(25000);
    t2.Mensagem << QStringLiteral("A") << QStringLiteral("B");
    TVIRuTitulo& t3 = titulo(boleto, QStringLiteral("09"), QStringLiteral("3"), Currency(999), QDate(2025, 4, 5));
    t3.EspecieDoc = QStringLiteral("dm");
    t3.OcorrenciaOriginal.Tipo = T::toRemessaBaixar;
    // Masked on purpose: the header carries the day the file is written.
    const QByteArray gerado = BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}});
    BoletoTeste::esperarReferencia(gerado, QStringLiteral("unicredsc_remessa_400.rem"));
}

TEST(UnicredSC, Return400UnderBradescoWithItsSevenDigitAccount)
{
    TVIRuBoleto boleto;
    configurar(boleto, {}, TC::cobUnicredSC);
    boleto.NomeArqRetorno = BoletoTeste::caminhoDados(QStringLiteral("unicredsc_retorno_400.ret"));
    ASSERT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("(nenhuma mensagem)"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 3u);
    EXPECT_EQ(boleto.ListadeBoletos()[0]->NossoNumero(), QStringLiteral("00000000001"));
    EXPECT_EQ(boleto.ListadeBoletos()[1]->OcorrenciaOriginal.Tipo, T::toRetornoBaixaRejeitada);
    // The same file is not Unicred's own (091).
    TVIRuBoleto rs;
    configurar(rs, {}, TC::cobUnicredRS);
    rs.NomeArqRetorno = boleto.NomeArqRetorno;
    EXPECT_EQ(msg([&] { rs.LerRetorno(); }), QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
}

TEST(UnicredES, RecordTablesCoverEveryPositionOnce)
{
    EXPECT_EQ(TVIRuBancoUnicredES::ProblemasDeLayout(), QStringList());
}

TEST(UnicredES, SlipsWorkedByHand)
{
    TVIRuBoleto boleto;
    configurar(boleto, {}, TC::cobUnicredES);
    // The nosso número alone, weights 2..9: 1×2 = 2, remainder 2, digit 9.
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QStringLiteral("1"), Currency(100), QDate(2025, 3, 10));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("0000000001-9"));
    const QString barras = boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(barras, QStringLiteral("13693101600000100001234000012345600000000019"));
    const QString validador = BoletoTeste::validarExternamente({{barras, boleto.Banco().MontarLinhaDigitavel(barras, &t)}});
    if (!validador.isEmpty()) {
        EXPECT_EQ(validador, QStringLiteral("ok"));
    }
    EXPECT_EQ(boleto.Banco().BancoClass().LocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do UNICRED DO BRASIL"));
}

TEST(UnicredES, Remittance400Fields)
{
    TVIRuBoleto boleto;
    configurar(boleto, {}, TC::cobUnicredES);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    t.PercentualMulta = Currency(2);
    t.CodigoMulta = TVIRuCodigoMulta::cmPercentual;
    t.MultaValorFixo = true;
    t.CodigoMoraJuros = TVIRuCodigoJuros::cjTaxaMensal;
    t.ValorMoraJuros = Currency::fromRaw(5000);
    t.EspecieDoc = QStringLiteral("CC");
    t.CaracTitulo = TVIRuCaracTitulo::tcCaucionada;
    t.DataDesconto = QDate(1999, 12, 31);
    t.ValorAbatimento = Currency(3);
    boleto.Banco().setLayoutVersaoLote(944);
    const QStringList l = QString::fromLatin1(boleto.GerarRemessaBytes(1)).split(QStringLiteral("\r\n"));
    ASSERT_GE(l.size(), 3);
    EXPECT_EQ(l[0].mid(76, 18), QStringLiteral("136UNICRED        "));
    EXPECT_EQ(boleto.Banco().BancoClass().Nome(), QStringLiteral("UNICRED DO BRASIL"));
    const QString& d = l[1];
    EXPECT_EQ(d.mid(93, 12), QStringLiteral("100000003002"));   // fixed fine: the percentage's amount; interest "2"
    EXPECT_EQ(d.mid(106, 1), QStringLiteral("N"));                // CC is never pledged
    EXPECT_EQ(d.mid(157, 3), QStringLiteral("300"));
    EXPECT_EQ(d.mid(173, 6), QStringLiteral("000000"));           // a discount date before 2000
    EXPECT_EQ(d.mid(192, 11), QStringLiteral("00000000019"));
    EXPECT_EQ(d.mid(205, 13), QStringLiteral("0000000000000"));   // a rebate only with occurrence 04
    EXPECT_EQ(t.CodigoMulta, TVIRuCodigoMulta::cmValorFixo);
    EXPECT_EQ(d.size(), 400);
}

TEST(UnicredES, Remittance240HeadersAndProtestTerms)
{
    TVIRuBoleto boleto;
    configurar(boleto, {}, TC::cobUnicredES);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    boleto.Cedente().CodigoCedente = QStringLiteral("  27518 ");
    boleto.Cedente().UF = QStringLiteral("SC");
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    t.NumeroDocumento = QStringLiteral("ABCDEFGHIJKL");
    t.CaracTitulo = TVIRuCaracTitulo::tcCaucionada;
    t.CodigoNegativacao = TVIRuCodigoNegativacao::cnNegativar;
    t.setDiasDeNegativacao(10);
    const QStringList l = QString::fromLatin1(boleto.GerarRemessaBytes(3)).split(QStringLiteral("\r\n"));
    ASSERT_GE(l.size(), 6);
    EXPECT_EQ(l[0].mid(58, 14), QStringLiteral("00000000027518"));
    EXPECT_EQ(l[0].mid(102, 30).trimmed(), QStringLiteral("UNICRED DO BRASIL"));
    EXPECT_EQ(l[0].mid(163, 3), QStringLiteral("085"));
    EXPECT_EQ(l[0].mid(174, 17), QStringLiteral("REMESSA-PRODUCAO "));
    EXPECT_EQ(l[1].mid(13, 3), QStringLiteral("044"));
    EXPECT_EQ(l[2].mid(62, 15), QStringLiteral("     ABCDEFGHIJ"));
    EXPECT_EQ(l[2].mid(107, 1), QStringLiteral("S"));
    EXPECT_EQ(l[2].mid(220, 3), QStringLiteral("410"));
    EXPECT_EQ(t.NumeroDocumento, QStringLiteral("     ABCDEFGHIJ"));
    for (const QString& linha : l.mid(0, 6))
        EXPECT_EQ(linha.size(), 240);

    t.setDiasDeNegativacao(0);
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(3); }), QStringLiteral("Informar a propriedade DiasDeNegativacao !"));
    t.CodigoNegativacao = TVIRuCodigoNegativacao::cnProtestarCorrido;
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(3); }), QStringLiteral("Informar a propriedade DiasDeProtesto !"));
}

TEST(UnicredES, CodeTables)
{
    TVIRuBoleto boleto;
    configurar(boleto, {}, TC::cobUnicredES);
    TVIRuBancoUnicredES& b = static_cast<TVIRuBancoUnicredES&>(boleto.Banco().BancoClass());
    const std::pair<const char*, const char*> complementos[] = {
        {"00", "00 - Sem Complemento a informar"}, {"05", "05 - Código de Movimento Inválido"},
        {"1", "01 - Código do Banco Inválido"}, {"27", "27 - Valor de juros inválido"}, {"A5", "A5 - Título Liquidado"},
        {"99", ""}, {"0", ""}, {"ZZ", ""}, {"E26", ""}, {"101", "101 - Data da apresentação inferior à data de vencimento"},
        {"E23", "E23 – Quantidade de pagamentos parciais, deve ser 99"},
    };
    for (const auto& [codigo, texto] : complementos)
        EXPECT_EQ(b.CodComplementoMovimento(QString::fromUtf8(codigo)), QString::fromUtf8(texto)) << codigo;
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoLiquidado, 3), QStringLiteral("XX – Evento Não Mapeado"));
    EXPECT_EQ(b.CodigoLiquidacaoDescricao(333), QStringLiteral("333 Pix"));
    EXPECT_EQ(b.CodigoLiquidacaoDescricao(169), QString());
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c400;
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRemessaProtestoAutomatico), QStringLiteral("26-Protesto automático"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoLiquidado), QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoRegistroConfirmado), QStringLiteral("02-Instrução Confirmada"));
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaProtestoAutomatico), QStringLiteral("26"));
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaProtestoAutomatico), QStringLiteral("01"));
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaAlterarControleParticipante), QStringLiteral("22"));
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(22), T::toRemessaAlterarSeuNumero);
}

TEST(UnicredES, ReturnsBuiltIndependently)
{
    TVIRuBoleto boleto;
    configurar(boleto, {}, TC::cobUnicredES);
    boleto.NomeArqRetorno = BoletoTeste::caminhoDados(QStringLiteral("unicredes_retorno_400.ret"));
    ASSERT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("(nenhuma mensagem)"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("00000000000027518"));
    EXPECT_EQ(t1.MotivoRejeicaoComando, QStringList({QStringLiteral("00"), QStringLiteral("05"), QStringLiteral("A5"), QStringLiteral("00")}));
    EXPECT_EQ(t1.DescricaoMotivoRejeicaoComando,
              QStringList({QStringLiteral("05 - Código de Movimento Inválido"), QStringLiteral("A5 - Título Liquidado")}));
    EXPECT_EQ(t1.ValorRecebido, Currency::fromRaw(1512000));
    EXPECT_EQ(boleto.ListadeBoletos()[1]->OcorrenciaOriginal.Tipo, T::toRemessaBaixar);
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 10);

    boleto.Cedente().CodigoCedente = QStringLiteral("5679");
    EXPECT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("Código da Empresa do arquivo inválido"));
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 10);

    boleto.NomeArqRetorno = BoletoTeste::caminhoDados(QStringLiteral("unicredes_retorno_240.ret"));
    ASSERT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("(nenhuma mensagem)"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 1u);
    const TVIRuTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000000000000027518"));
    EXPECT_EQ(t.SeuNumero, QStringLiteral("TIT-27518      "));
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList{QStringLiteral("A5")});
    EXPECT_EQ(t.CodigoLiquidacao, QStringLiteral("163"));
    EXPECT_EQ(t.CodigoLiquidacaoDescricao, QStringLiteral("163 Caixa"));
    EXPECT_EQ(t.ValorOutrasDespesas, Currency());
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 10);
}

TEST(Sulcredi, RecordTablesCoverEveryPositionOnce)
{
    EXPECT_EQ(TVIRuBancoSulcredi::ProblemasDeLayout(), QStringList());
}

TEST(Sulcredi, CheckDigitsAndBarcodeWorkedByHand)
{
    TVIRuBoleto boleto;
    configurar(boleto, QStringLiteral("123"), TC::cobBancoSulcredi);
    // 0000123 9 00000000045, weights 2,1 from the right: sum 24, digit 6.
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("45"), Currency(100), QDate(2025, 3, 10));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("0000123900000000045-6"));
    EXPECT_EQ(boleto.Banco().BancoClass().DefineCampoLivreCodigoBarras(t), QStringLiteral("0100000001239000000000456"));
    const QString barras = boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(barras, QStringLiteral("32292101600000100000100000001239000000000456"));
    const QString validador = BoletoTeste::validarExternamente({{barras, boleto.Banco().MontarLinhaDigitavel(barras, &t)}});
    if (!validador.isEmpty()) {
        EXPECT_EQ(validador, QStringLiteral("ok"));
    }
    // No agreement, nosso número 18: 8×2 = 16 counts 7, 1×1, the "9" counts 9; sum 17, digit 3.
    boleto.Cedente().Convenio.clear();
    t.setNossoNumero(QStringLiteral("18"));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("0000000900000000018-3"));
    boleto.Cedente().Convenio = QStringLiteral("12345678");
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCampoNossoNumero(t); }), QStringLiteral("Convênio não cabe em 7 dígitos para a Sulcredi: 12345678"));
}

TEST(Sulcredi, Remittance240SegmentsAndRunningTrailer)
{
    TVIRuBoleto boleto;
    configurar(boleto, QStringLiteral("123"), TC::cobBancoSulcredi);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    TVIRuTitulo& t1 = titulo(boleto, QStringLiteral("1"), QStringLiteral("45"), Currency(10), QDate(2025, 3, 10));
    t1.ValorMoraJuros = Currency::fromRaw(40);   // 0.004: no interest to charge
    t1.DataBaixa = QDate(2025, 3, 15);
    t1.Sacado.CEP = QStringLiteral("90.010-150");
    t1.Sacado.Pessoa = TVIRuPessoa::pOutras;
    t1.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("11.222.333/0001-81");
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("1"), QStringLiteral("46"), Currency::fromRaw(205000), QDate(2025, 3, 20));
    t2.PercentualMulta = Currency(2);
    t2.OcorrenciaOriginal.Tipo = T::toRemessaHibrido;
    const QStringList l = QString::fromLatin1(boleto.GerarRemessaBytes(7)).split(QStringLiteral("\r\n"));
    ASSERT_GE(l.size(), 10);
    EXPECT_EQ(l[0].mid(32, 20), QStringLiteral("                 123"));
    EXPECT_EQ(l[0].mid(163, 3), QStringLiteral("103"));
    EXPECT_EQ(l[1].mid(13, 3), QStringLiteral("060"));
    const QString& p1 = l[2];
    EXPECT_EQ(p1.mid(8, 6), QStringLiteral("00001P"));
    EXPECT_EQ(p1.mid(37, 20), QStringLiteral("00001239000000000456"));
    EXPECT_EQ(p1.mid(117, 9), QStringLiteral("300000000"));
    EXPECT_EQ(p1.mid(220, 7), QStringLiteral("3001005"));
    EXPECT_EQ(l[3].mid(17, 1), QStringLiteral("9"));
    EXPECT_EQ(l[3].mid(128, 8), QStringLiteral("90010150"));
    EXPECT_EQ(l[3].mid(154, 15), QStringLiteral("011222333000181"));
    EXPECT_EQ(l[4].mid(8, 6), QStringLiteral("00003R"));
    EXPECT_EQ(l[5].mid(8, 9), QStringLiteral("00004P 61"));
    EXPECT_EQ(l[5].mid(220, 7), QStringLiteral("300    "));
    EXPECT_EQ(l[7].mid(65, 24), QStringLiteral("221032025000000000000200"));
    // The batch's records: its header, six segments and the trailer itself.
    EXPECT_EQ(l[8].mid(17, 29), QStringLiteral("00000800000200000000000003050"));
    EXPECT_EQ(l[9].mid(23, 6), QStringLiteral("000010"));
    for (const QString& linha : l.mid(0, 10))
        EXPECT_EQ(linha.size(), 240);
    EXPECT_EQ(boleto.Banco().BancoClass().QtdRegsLote, 0);
}

TEST(Sulcredi, CodeTablesFromTheSharedLayouts)
{
    TVIRuBoleto boleto;
    configurar(boleto, {}, TC::cobBancoSulcredi);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoRegistroConfirmado), QStringLiteral("02"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoTituloNaoExiste), QStringLiteral("02"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoTituloNaoExiste), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(99), T::toRetornoRegistroRecusado);
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaHibrido), QStringLiteral("61"));
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaRegistrar), QStringLiteral("01"));
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(25), T::toRemessaRegistrar);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(44), T::toRemessaAlterarContratoCobran);
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoDebitoTarifas, 13), QStringLiteral("13-Tarifa titulo pago no Bradesco"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoDebitoTarifas, 110), QStringLiteral("110-Tarifa reg/pagto Bradesco Expresso"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoBaixaRejeitada, 8), QStringLiteral("08-Nosso numero invalido"));
}

TEST(Sulcredi, Return240BuiltIndependently)
{
    TVIRuBoleto boleto;
    configurar(boleto, QStringLiteral("123"), TC::cobBancoSulcredi);
    boleto.NomeArqRetorno = BoletoTeste::caminhoDados(QStringLiteral("sulcredi_retorno_240.ret"));
    ASSERT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("(nenhuma mensagem)"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);   // the U before any T makes none
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("00000027518"));
    EXPECT_EQ(t1.NumeroDocumento, QStringLiteral("00000027518"));
    EXPECT_EQ(t1.MotivoRejeicaoComando, QStringList{QStringLiteral("00")});
    EXPECT_EQ(t1.DescricaoMotivoRejeicaoComando.size(), 1);
    EXPECT_EQ(t1.DataCredito, QDate());
    const TVIRuTitulo& t2 = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(t2.OcorrenciaOriginal.Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(t2.MotivoRejeicaoComando, QStringList({QStringLiteral("08"), QStringLiteral("17")}));
    EXPECT_EQ(t2.DescricaoMotivoRejeicaoComando.first(), boleto.Banco().CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, 8));

    boleto.Cedente().setCNPJCPF(QStringLiteral("11444777000161"));
    EXPECT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("CNPJ\\CPF do arquivo inválido"));
    TVIRuBoleto outro;
    configurar(outro, {}, TC::cobUnicredES);
    outro.NomeArqRetorno = boleto.NomeArqRetorno;
    EXPECT_EQ(msg([&] { outro.LerRetorno(); }), QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
}

}  // namespace unicred_test

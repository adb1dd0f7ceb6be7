// BTG Pactual: the nosso número digit and barcode worked by hand, the CNAB 240 segments field by
// field, values that do not fit refused whole, and the occurrence and reason tables.
#include "finance/boleto/virubancobtgpactual.h"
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

void btg(TVIRuBoleto& boleto)
{
    configurar(boleto, {}, TVIRuTipoCobranca::cobBTGPactual);
    boleto.Cedente().Convenio = QStringLiteral("CONV77");
    boleto.Cedente().setConta(QStringLiteral("1234567"));
    boleto.Cedente().ContaDigito = QStringLiteral("8");
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
}

QString campo(const QString& registro, int inicio, int tamanho)
{
    return registro.mid(inicio - 1, tamanho);
}

}  // namespace

TEST(BTGPactual, RecordTablesCoverEveryPositionOnce)
{
    EXPECT_EQ(TVIRuBancoBTGPactual::ProblemasDeLayout(), QStringList());
}

TEST(BTGPactual, CheckDigitBarcodeAndFieldsWorkedByHand)
{
    TVIRuBoleto boleto;
    btg(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    // "1" + "00000000001": 1x2 + 1x7 = 9, remainder 9, digit 2.
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("001/00000000001-2"));
    t.setNossoNumero(QStringLiteral("8"));   // 8x2 + 7 = 23, remainder 1
    EXPECT_EQ(boleto.Banco().BancoClass().CalcularDigitoVerificador(t), QStringLiteral("P"));
    t.setNossoNumero(QStringLiteral("2"));   // 2x2 + 7 = 11, remainder 0
    EXPECT_EQ(boleto.Banco().BancoClass().CalcularDigitoVerificador(t), QStringLiteral("0"));
    t.setNossoNumero(QStringLiteral("1"));
    // Free field: agency 1234, carteira 01, nosso número, account 1234567, "0".
    const QString barras = boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(barras, QStringLiteral("20892101600000150001234010000000000112345670"));
    const QString validador = BoletoTeste::validarExternamente({{barras, boleto.Banco().MontarLinhaDigitavel(barras, &t)}});
    if (!validador.isEmpty()) {
        EXPECT_EQ(validador, QStringLiteral("ok"));
    }
    boleto.Cedente().CodigoCedente = QStringLiteral("998877");
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234/998877"));
    EXPECT_FALSE(boleto.Banco().BancoClass().CampoObrigatorio(TVIRuCampoObrigatorio::AgenciaDV));
    EXPECT_FALSE(boleto.Banco().BancoClass().CampoObrigatorio(TVIRuCampoObrigatorio::ContaDV));
    QStringList nada;
    EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().GerarRegistroHeader400(1, nada); }),
              QStringLiteral("Não permitido para o layout CNAB400 deste banco."));
}

TEST(BTGPactual, SegmentsFieldByField)
{
    TVIRuBoleto boleto;
    btg(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency::fromScaled(12345, 2), QDate(2025, 3, 10));
    t.NumeroDocumento = QStringLiteral("NF-77");
    t.EspecieDoc = QStringLiteral("bda");
    t.Aceite = TVIRuAceiteTitulo::atSim;
    t.DataDocumento = QDate(2025, 3, 1);
    t.setDataProtesto(QDate(2025, 3, 15));
    t.DataBaixa = QDate(2025, 4, 9);
    t.ValorDesconto = Currency(5);
    t.DataDesconto = QDate(2025, 3, 5);
    t.PercentualMulta = Currency(2);
    t.DataMulta = QDate(2025, 3, 11);
    t.Mensagem = QStringList{QStringLiteral("Linha um"), QStringLiteral("Linha dois"), QStringLiteral("Linha três")};
    t.Sacado.Logradouro = QStringLiteral("Rua A");
    t.Sacado.Numero = QStringLiteral("10");
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    const QStringList seg = b.GerarRegistroTransacao240(t).split(QStringLiteral("\r\n"));
    ASSERT_EQ(seg.size(), 4);
    for (const QString& s : seg)
        EXPECT_EQ(s.size(), 240);
    const QString& p = seg[0];
    EXPECT_EQ(campo(p, 1, 17), QStringLiteral("2080001300001P 01"));
    EXPECT_EQ(campo(p, 18, 20), QStringLiteral("01234 0000012345678 "));
    EXPECT_EQ(campo(p, 38, 25), QStringLiteral("00000000001         12122"));
    EXPECT_EQ(campo(p, 63, 38), QStringLiteral("NF-77          10032025000000000012345"));
    EXPECT_EQ(campo(p, 107, 11), QStringLiteral("33A01032025"));
    EXPECT_EQ(campo(p, 142, 24), QStringLiteral("105032025000000000000500"));
    EXPECT_EQ(campo(p, 196, 25), QStringLiteral("TIT-1                    "));   // SeuNumero first
    EXPECT_EQ(campo(p, 221, 19), QStringLiteral("1051030090000000000"));
    const QString& q = seg[1];
    EXPECT_EQ(campo(q, 9, 10), QStringLiteral("00002Q 011"));
    EXPECT_EQ(campo(q, 19, 15), QStringLiteral("000052998224725"));
    EXPECT_EQ(campo(q, 74, 10), QStringLiteral("Rua A, 10 "));
    EXPECT_EQ(campo(q, 154, 16), QStringLiteral("0000000000000000"));
    const QString& r = seg[2];
    EXPECT_EQ(campo(r, 9, 9), QStringLiteral("00003R 01"));
    EXPECT_EQ(campo(r, 66, 24), QStringLiteral("211032025000000000000200"));
    EXPECT_EQ(campo(r, 100, 80), QStringLiteral("Linha um").leftJustified(40) + QStringLiteral("Linha dois").leftJustified(40));
    const QString& s = seg[3];
    EXPECT_EQ(campo(s, 9, 10), QStringLiteral("00004S 012"));
    EXPECT_EQ(campo(s, 19, 200), QStringLiteral("Linha três").leftJustified(200));
    EXPECT_EQ(b.QtdRegsLote, 4);
    const QStringList trailers = b.GerarRegistroTrailler240({}).split(QStringLiteral("\r\n"));
    EXPECT_EQ(campo(trailers[0], 1, 46), QStringLiteral("20800015         00000600000000000000000012345"));
    EXPECT_EQ(campo(trailers[1], 1, 35), QStringLiteral("20899999         000001000008000000"));
    EXPECT_EQ(b.QtdRegsLote, 0);
}

TEST(BTGPactual, RemittanceRefusesWhatDoesNotFit)
{
    TVIRuBoleto boleto;
    btg(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    t.NumeroDocumento = QStringLiteral("1234567890123456");
    EXPECT_EQ(msg([&] { b.GerarRegistroTransacao240(t); }),
              QStringLiteral("Número do documento não cabe em 15 posições do arquivo: 1234567890123456"));
    t.NumeroDocumento = QStringLiteral("1");
    t.setDataProtesto(QDate(2025, 7, 8));
    EXPECT_EQ(msg([&] { b.GerarRegistroTransacao240(t); }),
              QStringLiteral("Prazo de protesto não cabe em 2 dígitos do arquivo: 120 dias"));
    EXPECT_EQ(b.QtdRegsLote, 0);
}

TEST(BTGPactual, OccurrenceAndReasonTables)
{
    TVIRuBoleto boleto;
    btg(boleto);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    EXPECT_EQ(b.CodOcorrenciaToTipo(62), T::toRetornoTituloSustadoJudicialmente);
    EXPECT_EQ(b.CodOcorrenciaToTipo(63), T::toRetornoTituloSustadoJudicialmente);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoTituloSustadoJudicialmente), QStringLiteral("63"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(0), T::toTipoOcorrenciaNenhum);
    EXPECT_EQ(b.CodOcorrenciaToTipo(10), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoOutrasOcorrencias), QString());
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoOutrasOcorrencias), QString());
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoBaixaAutomatica), QStringLiteral("09 – Baixa"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoRecebimentoInstrucaoConcederDesconto), QString());
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, 90), QStringLiteral("XX-Outros motivos"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, 8), QStringLiteral("08-Nosso Número Inválido"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoLiquidado, 16), QString());
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoLiquidado, 4), QStringLiteral("04-Compensação Eletrônica"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoDebitoTarifas, 8), QStringLiteral("08-Custas de Protesto"));
}

TEST(BTGPactual, ReturnReadFromABuiltFile)
{
    TVIRuBoleto boleto;
    btg(boleto);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    const auto linha = [](QList<std::pair<int, QString>> campos) {
        QString l(240, QLatin1Char(' '));
        for (const auto& [inicio, valor] : campos)
            l.replace(inicio - 1, valor.size(), valor);
        return l;
    };
    QStringList arquivo = b.GerarRegistroHeader240(3).split(QStringLiteral("\r\n"));
    arquivo << linha({{1, QStringLiteral("20800013")}, {14, QStringLiteral("T 06")}, {38, QStringLiteral("00000000001")},
                      {58, QStringLiteral("01")}, {74, QStringLiteral("10032025000000000012345")}, {214, QStringLiteral("04")}})
            << linha({{1, QStringLiteral("20800013")}, {14, QStringLiteral("U 06")}, {78, QStringLiteral("000000000012345")},
                      {138, QStringLiteral("10032025")}, {158, QStringLiteral("00000000")}})
            << linha({{1, QStringLiteral("20800013")}, {14, QStringLiteral("T 03")}, {38, QStringLiteral("00000000002")},
                      {58, QStringLiteral("01")}, {214, QStringLiteral("90")}})
            << linha({{1, QStringLiteral("20800013")}, {14, QStringLiteral("U 03")}, {138, QStringLiteral("10032025")},
                      {158, QStringLiteral("12032025")}});
    arquivo << b.GerarRegistroTrailler240({}).split(QStringLiteral("\r\n"));
    ASSERT_EQ(msg([&] { b.LerRetorno240(arquivo); }), QStringLiteral("(nenhuma mensagem)"));
    const auto& l = boleto.ListadeBoletos();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0]->NossoNumero(), QStringLiteral("00000000001"));
    EXPECT_EQ(l[0]->Carteira(), QStringLiteral("01"));
    EXPECT_EQ(l[0]->OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(l[0]->DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("04-Compensação Eletrônica")});
    EXPECT_EQ(l[0]->DataOcorrencia, QDate(2025, 3, 10));
    EXPECT_EQ(l[1]->OcorrenciaOriginal.Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(l[1]->DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("XX-Outros motivos")});
    EXPECT_EQ(l[1]->DataOcorrencia, QDate(2025, 3, 12));
}

TEST(BTGPactual, RemittanceAndReturnMatchTheReferenceFiles)
{
    TVIRuBoleto boleto;
    btg(boleto);
    titulo(boleto, QStringLiteral("01"), QStringLiteral("1"), Currency::fromScaled(12345, 2), QDate(2025, 3, 10));
    TVIRuTitulo& b = titulo(boleto, QStringLiteral("01"), QStringLiteral("2"), Currency(250), QDate(2025, 4, 20));
    b.Sacado.Pessoa = TVIRuPessoa::pJuridica;
    b.Sacado.NomeSacado = QStringLiteral("Mercado Boa Vista Ltda");
    b.Sacado.CNPJCPF = QStringLiteral("11444777000161");
    b.PercentualMulta = Currency(2);
    b.DataMulta = QDate(2025, 4, 21);
    // Masked on purpose: the headers carry the day and time the file is written.
    const QByteArray bytes = BoletoTeste::mascarar(BoletoTeste::mascarar(boleto.GerarRemessaBytes(3), 1, {{144, 14}}), 2,
                                                   {{192, 8}});
    BoletoTeste::esperarReferencia(bytes, QStringLiteral("btgpactual_remessa_240.rem"));

    ASSERT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("btgpactual_retorno_240.ret")), QString());
    const auto& l = boleto.ListadeBoletos();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0]->NossoNumero(), QStringLiteral("00000000001"));
    EXPECT_EQ(l[0]->OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(l[0]->ValorRecebido, Currency::fromScaled(12345, 2));
    EXPECT_EQ(l[0]->DataOcorrencia, QDate(2025, 3, 10));
    EXPECT_EQ(l[1]->NossoNumero(), QStringLiteral("00000000002"));
    EXPECT_EQ(l[1]->OcorrenciaOriginal.Tipo, T::toRetornoRegistroRecusado);
}

// Bradesco: nosso número check digit, barcode and digitable line worked by hand, the CNAB 400
// remittance compared with a reference file written from the layout, and returns read back.
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubancobradesco.h"
#include "finance/boleto/viruboleto.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"
#include "tests/support/outsidetool.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace bradesco_test {

using BoletoTeste::configurar;
using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;
using TC = TVIRuTipoCobranca;

namespace {

QString SomenteDigitos(const QString& texto)
{
    QString r;
    for (QChar c : texto) {
        if (c.isDigit())
            r += c;
    }
    return r;
}

void bradesco(TVIRuBoleto& boleto, TC tipo = TC::cobBradesco)
{
    configurar(boleto, QString(), tipo);
}

// The titles of the reference remittance: a plain one; one with a fixed fine, monthly interest,
// discounts and two message lines; one with a guarantor and NF-e data.
void tresTitulos(TVIRuBoleto& boleto)
{
    titulo(boleto, QStringLiteral("09"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("09"), QStringLiteral("2"), Currency(100), QDate(2025, 3, 20));
    t2.MultaValorFixo = true;
    t2.PercentualMulta = Currency(2);
    t2.CodigoMoraJuros = TVIRuCodigoJuros::cjTaxaMensal;
    t2.ValorMoraJuros = Currency(3);
    t2.ValorDesconto = Currency(5);
    t2.DataDesconto = QDate(2025, 3, 15);
    t2.ValorDesconto2 = Currency::fromRaw(25000);
    t2.DataDesconto2 = QDate(2025, 3, 25);
    t2.Sacado.Pessoa = TVIRuPessoa::pJuridica;
    t2.Sacado.CNPJCPF = QStringLiteral("11.444.777/0001-61");
    t2.Sacado.NomeSacado = QStringLiteral("Mercado Boa Vista Ltda");
    t2.Mensagem << QStringLiteral("Linha um") << QStringLiteral("Não receber após o vencimento");
    TVIRuTitulo& t3 = titulo(boleto, QStringLiteral("09"), QStringLiteral("3"), Currency(999), QDate(2025, 4, 5));
    TVIRuSacadoAvalista& a = t3.Sacado.SacadoAvalista;
    a.NomeAvalista = QStringLiteral("Maria Souza");
    a.CNPJCPF = QStringLiteral("529.982.247-25");
    a.Logradouro = QStringLiteral("Av Brasil");
    a.Numero = QStringLiteral("50");
    a.Bairro = QStringLiteral("Jardim");
    a.CEP = QStringLiteral("01310-100");
    a.Cidade = QStringLiteral("Sao Paulo");
    a.UF = QStringLiteral("SP");
    t3.CriarNFeNaLista().ChaveNFe = QStringLiteral("41250311222333000181550010000010011000010010");
}

}  // namespace

TEST(Bradesco, RecordTablesCoverEveryPositionOnce)
{
    EXPECT_EQ(TVIRuBancoBradesco::ProblemasDeLayout(), QStringList());
}

TEST(Bradesco, NossoNumeroCheckDigitWorkedByHand)
{
    TVIRuBoleto boleto;
    bradesco(boleto);
    // Carteira 09 with weights 2 to 7 from the right; remainder 1 gives "P", remainder 0 gives "0".
    const std::pair<const char*, const char*> casos[] = {{"1", "1"}, {"2", "P"}, {"3", "8"}, {"7", "0"}};
    for (const auto& [nn, digito] : casos) {
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QLatin1String(nn), Currency(1), QDate(2025, 3, 10));
        EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), QLatin1String(digito)) << nn;
    }
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QStringLiteral("2"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("09/00000000002-P"));
}

TEST(Bradesco, BarcodeAndDigitableLineWorkedByHand)
{
    struct Caso {
        const char* carteira;
        const char* nossoNumero;
        const char* conta;
        Currency valor;
        QDate vencimento;
        const char* barras;
        const char* linha;
    };
    const Caso casos[] = {
        {"09", "2", "12345", Currency(100), QDate(2025, 3, 10), "23793101600000100001234090000000000200123450",
         "23791.23405 90000.000001 02001.234505 3 10160000010000"},
        {"06", "12345", "1234567", Currency::fromRaw(12345600), QDate(2025, 12, 31),
         "23793131200001234561234060000001234512345670", "23791.23405 60000.001234 45123.456704 3 13120000123456"},
    };
    for (const Caso& c : casos) {
        TVIRuBoleto boleto;
        bradesco(boleto);
        boleto.Cedente().setConta(QLatin1String(c.conta));
        TVIRuTitulo& t = titulo(boleto, QLatin1String(c.carteira), QLatin1String(c.nossoNumero), c.valor, c.vencimento);
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(c.barras));
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(c.linha));
    }
}

TEST(Bradesco, NossoNumeroOfTheRemittanceLines)
{
    TVIRuBoleto boleto;
    bradesco(boleto);
    TVIRuBancoClass& banco = boleto.Banco().BancoClass();
    TVIRuTitulo& vazio = titulo(boleto, QStringLiteral("09"), QString(), Currency(1), QDate(2025, 3, 10));
    TVIRuTitulo& dois = titulo(boleto, QStringLiteral("09"), QStringLiteral("2"), Currency(1), QDate(2025, 3, 10));
    QString nn, dv;
    boleto.Cedente().ResponEmissao = TVIRuResponEmissao::tbBancoEmite;
    banco.DefineNossoNumeroRemessa(vazio, nn, dv);
    EXPECT_EQ(nn + u'|' + dv, QStringLiteral("00000000000|0"));
    banco.DefineNossoNumeroRemessa(dois, nn, dv);
    EXPECT_EQ(nn + u'|' + dv, QStringLiteral("00000000002|P"));
    boleto.Cedente().ResponEmissao = TVIRuResponEmissao::tbCliEmite;
    banco.DefineNossoNumeroRemessa(dois, nn, dv);
    EXPECT_EQ(nn + u'|' + dv, QStringLiteral("00000000002|P"));
}

TEST(Bradesco, CarteiraThatIsNotTwoDigitsIsRefusedForTheBarcode)
{
    TVIRuBoleto boleto;
    bradesco(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("X9"), QStringLiteral("2"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Carteira inválida para o código de barras: \"X9\"; informe dois dígitos."));
}

TEST(Bradesco, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    bradesco(boleto);
    tresTitulos(boleto);
    const QByteArray bytes = boleto.GerarRemessaBytes(7);
    // Masked on purpose: the header carries the day the file is written.
    const QByteArray gerado = BoletoTeste::mascarar(bytes, 1, {{95, 6}});
    BoletoTeste::esperarReferencia(gerado, QStringLiteral("bradesco_remessa_400.rem"));
    // The type 2 record upper-cased the title's messages and took their accents away.
    EXPECT_EQ(boleto.ListadeBoletos()[1]->Mensagem,
              QStringList({QStringLiteral("LINHA UM"), QStringLiteral("NAO RECEBER APOS O VENCIMENTO")}));
}

TEST(Bradesco, Remittance240MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    bradesco(boleto);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    tresTitulos(boleto);
    boleto.ListadeBoletos()[1]->TipoDesconto2 = TVIRuTipoDesconto::tdValorFixoAteDataInformada;
    boleto.ListadeBoletos()[2]->DataBaixa = QDate(2025, 5, 5);
    const QByteArray bytes = boleto.GerarRemessaBytes(7);
    // Masked on purpose: file date and time (header) and the batch header's date.
    const QByteArray gerado = BoletoTeste::mascarar(BoletoTeste::mascarar(bytes, 1, {{144, 14}}), 2, {{192, 8}});
    BoletoTeste::esperarReferencia(gerado, QStringLiteral("bradesco_remessa_240.rem"));
}

TEST(Bradesco, FineAndInterestOfTheDetail)
{
    TVIRuBoleto boleto;
    bradesco(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QStringLiteral("1"), Currency(300), QDate(2025, 3, 10));
    t.CodigoMoraJuros = TVIRuCodigoJuros::cjTaxaMensal;
    t.ValorMoraJuros = Currency(3);
    EXPECT_EQ(TVIRuBancoBradesco::CalcularMoraDiaria(t), Currency::fromRaw(3000));
    t.CodigoMoraJuros = TVIRuCodigoJuros::cjIsento;
    EXPECT_EQ(TVIRuBancoBradesco::CalcularMoraDiaria(t), Currency());
    t.MultaValorFixo = true;
    t.PercentualMulta = Currency(2);
    t.setValorDocumento(Currency());
    EXPECT_EQ(TVIRuBancoBradesco::CalcularPercentualMulta(t), Currency());
    // A daily interest that does not fit its 13 digits is refused, not cut.
    t.setValorDocumento(Currency(100));
    t.CodigoMoraJuros = TVIRuCodigoJuros::cjValorDia;
    t.ValorMoraJuros = Currency::fromUnits(100000000000LL);
    auto& banco = static_cast<TVIRuBancoBradesco&>(boleto.Banco().BancoClass());
    EXPECT_NE(msg([&] { banco.MontarRegistroDetalhe400(t, 1); }), QStringLiteral("(nenhuma mensagem)"));
}

TEST(Bradesco, OccurrenceCodesDependOnTheLayout)
{
    TVIRuBoleto boleto;
    bradesco(boleto);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    EXPECT_EQ(b.CodOcorrenciaToTipo(20), T::toRetornoRecebimentoInstrucaoSustarProtesto);
    EXPECT_EQ(b.CodOcorrenciaToTipo(46), T::toRetornoRecebimentoInstrucaoSustarProtesto);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoRecebimentoInstrucaoSustarProtesto), QStringLiteral("46"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoRecebimentoInstrucaoSustarProtesto),
              QStringLiteral("46-Instrução para Cancelar Protesto Confirmada"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoBaixadoInstAgencia), QStringLiteral("02"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoBaixadoInstAgencia), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(48), T::toRemessaTransferenciaCarteira);
    EXPECT_EQ(b.CodOcorrenciaToTipo(99), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaDispensarJuros), QStringLiteral("13"));
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c400;
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoRecebimentoInstrucaoSustarProtesto), QStringLiteral("20"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoLiquidado), QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaDispensarJuros), QStringLiteral("01"));
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaCancelarInstrucaoProtesto), QStringLiteral("19"));
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(22), T::toRemessaTransfCessaoCreditoIDProd10);
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaTransfCessaoCreditoIDProd10), QStringLiteral("01"));
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(20), T::toRemessaRegistrar);
}

TEST(Bradesco, Return400GivesEachTitleItsOccurrenceValuesAndPix)
{
    TVIRuBoleto boleto;
    bradesco(boleto);
    boleto.Cedente().CodigoCedente = QStringLiteral("5678");
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("bradesco_retorno_400.ret")), QString());
    ASSERT_EQ(boleto.ListadeBoletos().size(), 3u);
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.SeuNumero.trimmed(), QStringLiteral("TIT-1"));
    EXPECT_EQ(t1.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("00000000001"));
    EXPECT_EQ(t1.ValorDocumento(), Currency(150));
    EXPECT_EQ(t1.ValorRecebido, Currency::fromRaw(1512000));
    EXPECT_EQ(t1.ValorMoraJuros, Currency::fromRaw(12000));
    EXPECT_EQ(t1.Vencimento(), QDate(2025, 3, 10));
    EXPECT_EQ(t1.DataCredito, QDate(2025, 3, 12));
    EXPECT_EQ(const_cast<TVIRuTitulo&>(t1).QrCode().url, QStringLiteral("pix.example.com/qr/v2/cobv/abc123"));
    EXPECT_EQ(const_cast<TVIRuTitulo&>(t1).QrCode().txId, QStringLiteral("TX0001ABC"));
    EXPECT_EQ(boleto.ListadeBoletos()[1]->OcorrenciaOriginal.Tipo, T::toRetornoRegistroConfirmado);
    EXPECT_EQ(boleto.ListadeBoletos()[1]->NossoNumero(), QStringLiteral("00000000002"));
    EXPECT_EQ(boleto.ListadeBoletos()[2]->OcorrenciaOriginal.Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(boleto.ListadeBoletos()[2]->ValorDocumento(), Currency(999));
    EXPECT_EQ(boleto.ListadeBoletos()[2]->MotivoRejeicaoComando, QStringList{QStringLiteral("07")});
    EXPECT_EQ(boleto.ListadeBoletos()[2]->DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("Agencia\\Conta\\Digito invalido")});
    EXPECT_EQ(boleto.Banco().BancoClass().TamanhoMaximoNossoNum(), 11);
}

TEST(Bradesco, CompleteNossoNumeroReadsTheDigitToo)
{
    TVIRuBoleto boleto;
    bradesco(boleto);
    boleto.Cedente().CodigoCedente = QStringLiteral("5678");
    boleto.LerNossoNumeroCompleto = true;
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("bradesco_retorno_400.ret")), QString());
    ASSERT_EQ(boleto.ListadeBoletos().size(), 3u);
    EXPECT_EQ(boleto.ListadeBoletos()[0]->NossoNumero(), QStringLiteral("000000000011"));
    EXPECT_EQ(boleto.ListadeBoletos()[1]->NossoNumero(), QStringLiteral("000000000002"));   // "P" is no digit
    EXPECT_EQ(boleto.Banco().BancoClass().TamanhoMaximoNossoNum(), 11);
}

TEST(Bradesco, DamagedReturnsAreRefusedNamingTheLine)
{
    struct Caso {
        const char* arquivo;
        const char* mensagem;
        size_t titulos;
    };
    const Caso casos[] = {
        {"bradesco_retorno_400_truncado.ret",
         "Linha 5 do arquivo de retorno: o arquivo termina sem o registro trailer; o arquivo está incompleto", 2},
        {"bradesco_retorno_400_sem_trailer.ret",
         "Linha 5 do arquivo de retorno: o arquivo termina sem o registro trailer; o arquivo está incompleto", 2},
        {"bradesco_retorno_400_valor_nao_numerico.ret", "Linha 4 ", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        TVIRuBoleto boleto;
        bradesco(boleto);
        boleto.Cedente().CodigoCedente = QStringLiteral("5678");
        const QString m = BoletoTeste::lerRetornoDe(boleto, QLatin1String(c.arquivo));
        EXPECT_FALSE(m.isEmpty());
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.mensagem))) << m.toStdString();
        EXPECT_EQ(boleto.ListadeBoletos().size(), c.titulos);
    }
    TVIRuBoleto boleto;
    bradesco(boleto);
    boleto.Cedente().CodigoCedente = QStringLiteral("5678");
    boleto.NomeArqRetorno = BoletoTeste::caminhoDados(QStringLiteral("bradesco_retorno_400_outro_banco.ret"));
    EXPECT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
}

// An outside check of the slips: the npm boleto validators, installed into a scratch folder
// (DZ_NPM_CHECK_DIR, default /tmp/npmcheck2) with
//   npm install --no-audit --no-fund boleto-brasileiro-validator @brazilian-utils/brazilian-utils
TEST(Bradesco, IndependentValidatorAcceptsTheBarcodesAndLines)
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    const QString pasta = qEnvironmentVariable("DZ_NPM_CHECK_DIR", QStringLiteral("/tmp/npmcheck2"));
    if (node.isEmpty() || !QDir(pasta + QStringLiteral("/node_modules/boleto-brasileiro-validator")).exists()
        || !QDir(pasta + QStringLiteral("/node_modules/@brazilian-utils/brazilian-utils")).exists())
        TOOL_ABSENT() << "node or the npm boleto validators are not installed in " << pasta.toStdString();
    QStringList codigos;
    const TC tipos[] = {TC::cobBradesco, TC::cobBancoQITechSCD, TC::cobBancoUY3, TC::cobBancoBocomBBM};
    for (TC tipo : tipos) {
        TVIRuBoleto boleto;
        configurar(boleto, QString(), tipo);
        tresTitulos(boleto);
        titulo(boleto, QStringLiteral("06"), QStringLiteral("12345"), Currency::fromRaw(12345600), QDate(2025, 12, 31));
        for (const auto& t : boleto.ListadeBoletos()) {
            const QString barras = boleto.Banco().MontarCodigoBarras(*t);
            codigos << barras << SomenteDigitos(boleto.Banco().MontarLinhaDigitavel(barras, t.get()));
        }
    }
    const QString script = QStringLiteral(
        "const v=require('boleto-brasileiro-validator');const bu=require('@brazilian-utils/brazilian-utils');"
        "const bad=process.argv.slice(1).filter(c=>!v.boleto(c)||(c.length===47&&!bu.isValidBoleto(c)));"
        "console.log(bad.join(' '));process.exit(bad.length?1:0);");
    QProcess p;
    p.setWorkingDirectory(pasta);
    p.start(node, QStringList{QStringLiteral("-e"), script} + codigos);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << "refused: " << p.readAllStandardOutput().toStdString()
                               << p.readAllStandardError().toStdString();
    EXPECT_EQ(codigos.size(), 32);
}

TEST(Bradesco, MotiveTextsByOccurrenceGroup)
{
    TVIRuBoleto boleto;
    bradesco(boleto);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    struct Caso {
        T tipo;
        const char* motivo;
        const char* texto;
    };
    const Caso casos[] = {
        {T::toRetornoBaixaRejeitada, "77", "70-Transferencia para desconto nao permitido para a carteira"},
        {T::toRetornoBaixaRejeitada, "70", "70 - Outros Motivos"},
        {T::toRetornoRegistroRecusado, "07", "Agencia\\Conta\\Digito invalido"},
        {T::toRetornoRegistroConfirmado, "P3", "P3-Chave Pix Inválida"},
        {T::toRetornoRegistroConfirmado, "p3", "p3 - Outros Motivos"},
        {T::toRetornoVencimentoAlterado, "P8", "P8-Alteração não Permitida - QR CODE Pago ou Cancelado"},
        {T::toRetornoRegistroConfirmado, "P8",
         "P8-Alteração Não Permitida - QR CODE concluído, removido pelo PSP ou removido pelo usuário recebedor"},
        {T::toRetornoAlteracaoOutrosDadosRejeitada, "AB", "AB - Outros Motivos"},
        {T::toRetornoBaixadoViaArquivo, "00", "00-Ocorrencia aceita"},
        {T::toRetornoOcorrenciasDoSacado, "116", "116-Pagador aceita/reconhece o faturamento"},
        {T::toRetornoLiquidado, "", " - Outros Motivos"},
        {T::toRetornoDebitoTarifas, "13", "13-Tarifa titulo pago no Bradesco"},
        {T::toRetornoTituloEmSer, "01", "01 - Outros Motivos"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(c.tipo, QString::fromUtf8(c.motivo)), QString::fromUtf8(c.texto)) << c.motivo;

    TVIRuBoleto qi;
    configurar(qi, QString(), TC::cobBancoQITechSCD);
    TVIRuBancoClass& q = qi.Banco().BancoClass();
    EXPECT_EQ(q.CodMotivoRejeicaoToDescricao(T::toRetornoDebitoTarifas, QStringLiteral("13")),
              QStringLiteral("13-Tarifa titulo pago no QI Tech"));
    EXPECT_TRUE(q.CodMotivoRejeicaoToDescricao(T::toRetornoBaixaRejeitada, QStringLiteral("42")).contains(u"TeleQI Tech"));
}

TEST(Bradesco, Return240IsReadWithTheLayoutsOwnCodes)
{
    TVIRuBoleto boleto;
    bradesco(boleto);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("bradesco_retorno_240.ret")), QString());
    EXPECT_EQ(boleto.LayoutRemessa, TVIRuLayoutRemessa::c240);
    ASSERT_EQ(boleto.ListadeBoletos().size(), 3u);
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.SeuNumero.trimmed(), QStringLiteral("TIT-1"));
    EXPECT_EQ(t1.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("00000000001"));
    EXPECT_EQ(t1.ValorDocumento(), Currency(150));
    EXPECT_EQ(t1.ValorRecebido, Currency::fromRaw(1512000));
    EXPECT_EQ(t1.DataCredito, QDate(2025, 3, 12));
    // 46 is a CNAB 240 code only.
    EXPECT_EQ(boleto.ListadeBoletos()[1]->OcorrenciaOriginal.Tipo, T::toRetornoRecebimentoInstrucaoSustarProtesto);
    const TVIRuTitulo& t3 = *boleto.ListadeBoletos()[2];
    EXPECT_EQ(t3.OcorrenciaOriginal.Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(t3.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("Nosso numero invalido")});

    TVIRuBoleto ruim;
    bradesco(ruim);
    const QString m = BoletoTeste::lerRetornoDe(ruim, QStringLiteral("bradesco_retorno_240_valor_nao_numerico.ret"));
    EXPECT_TRUE(m.startsWith(QStringLiteral("Linha 5 "))) << m.toStdString();
    EXPECT_EQ(ruim.ListadeBoletos().size(), 2u);
}

}  // namespace bradesco_test

// The banks built on Bradesco: QI Tech and UY3 under their own numbers, Athena's header and
// single detail line, and Bocom BBM's header, detail changes, return number and code table.
#include "finance/boleto/boletotexto.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubancoathenabradesco.h"
#include "finance/boleto/virubancobocombbm.h"
#include "finance/boleto/virubancobradesco.h"
#include "finance/boleto/viruboleto.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

using BoletoTeste::configurar;
using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;
using TC = TVIRuTipoCobranca;

namespace {

QStringList linhas(const QByteArray& bytes)
{
    QStringList r = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    r.removeAll(QString());
    return r;
}

// A title with two message lines and a guarantor, so every record of Bradesco's layout applies.
TVIRuTitulo& tituloCompleto(TVIRuBoleto& boleto)
{
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QStringLiteral("2"), Currency(100), QDate(2025, 3, 20));
    t.Mensagem << QStringLiteral("Linha um") << QStringLiteral("Linha dois");
    t.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Maria Souza");
    t.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("52998224725");
    t.CodigoMoraJuros = TVIRuCodigoJuros::cjTaxaMensal;
    t.ValorMoraJuros = Currency(3);
    return t;
}

}  // namespace

TEST(BradescoDerivados, RecordTablesCoverEveryPositionOnce)
{
    EXPECT_EQ(TVIRuBancoAthenaBradesco::ProblemasDeLayout() + TVIRuBancoBocomBBM::ProblemasDeLayout(), QStringList());
}

TEST(BradescoDerivados, QITechAndUY3CarryTheirOwnNumbersAndNames)
{
    struct Caso {
        TC tipo;
        const char* nome;
        const char* prefixo;
    };
    const Caso casos[] = {{TC::cobBancoQITechSCD, "QI SCD", "329"}, {TC::cobBancoUY3, "UY3", "457"}};
    for (const Caso& c : casos) {
        TVIRuBoleto boleto;
        configurar(boleto, QString(), c.tipo);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QStringLiteral("2"), Currency(100), QDate(2025, 3, 10));
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_TRUE(barras.startsWith(QLatin1String(c.prefixo))) << barras.toStdString();
        EXPECT_EQ(barras.mid(19), QStringLiteral("1234090000000000200123450"));   // Bradesco's free field
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("09/00000000002-P"));
        const QStringList l = linhas(boleto.GerarRemessaBytes(1));
        EXPECT_EQ(l.first().mid(76, 18), QLatin1String(c.prefixo) + BoletoTexto::PadRight(QString::fromLatin1(c.nome), 15));
    }
    TVIRuBoleto qi;
    configurar(qi, QString(), TC::cobBancoQITechSCD);
    EXPECT_EQ(qi.Banco().BancoClass().LocalPagamento(), QStringLiteral("Pagável preferencialmente na QI SCD"));
}

TEST(BradescoDerivados, UY3RefusesAReturnOfBradesco)
{
    TVIRuBoleto boleto;
    configurar(boleto, QString(), TC::cobBancoUY3);
    boleto.NomeArqRetorno = BoletoTeste::caminhoDados(QStringLiteral("bradesco_retorno_400.ret"));
    EXPECT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
}

TEST(BradescoDerivados, AthenaWritesItsHeaderAndOneLinePerTitle)
{
    TVIRuBoleto bradesco;
    configurar(bradesco, QString(), TC::cobBradesco);
    tituloCompleto(bradesco);
    TVIRuBoleto athena;
    configurar(athena, QString(), TC::cobBancoAthenaBradesco);
    tituloCompleto(athena).CriarNFeNaLista().ChaveNFe = QStringLiteral("41250311222333000181550010000010011000010010");
    bradesco.ListadeBoletos().front()->CriarNFeNaLista().ChaveNFe = QStringLiteral("41250311222333000181550010000010011000010010");
    const QStringList b = linhas(bradesco.GerarRemessaBytes(3));
    const QStringList a = linhas(athena.GerarRemessaBytes(3));
    ASSERT_EQ(a.size(), 3);   // header, one detail, trailer
    EXPECT_EQ(a[0].left(46), QStringLiteral("01REMESSA01COBRANCA       00000000000000005678"));
    EXPECT_EQ(a[0].mid(76, 18), QStringLiteral("000ATHENABANCO    "));
    EXPECT_EQ(a[0].mid(94, 6), QDate::currentDate().toString(QStringLiteral("ddMMyy")));
    EXPECT_EQ(a[0].mid(107, 10), QStringLiteral(" MX0000003"));
    ASSERT_EQ(a[1].size(), 444);
    EXPECT_EQ(a[1].mid(20, 17), QString(17, QLatin1Char('0')));
    EXPECT_EQ(a[1].left(20), b[1].left(20));
    EXPECT_EQ(a[1].mid(37), b[1].mid(37));
    EXPECT_EQ(a[2], QLatin1Char('9') + QString(393, QLatin1Char(' ')) + QStringLiteral("000003"));
}

TEST(BradescoDerivados, BocomWritesBradescoWithItsOwnFields)
{
    TVIRuBoleto boleto;
    configurar(boleto, QString(), TC::cobBancoBocomBBM);
    boleto.DataArquivo = QDate(2025, 3, 11);
    TVIRuTitulo& t = tituloCompleto(boleto);
    t.SeuNumero.clear();
    TVIRuTitulo& semAvalista = titulo(boleto, QStringLiteral("09"), QStringLiteral("3"), Currency(10), QDate(2025, 3, 20));
    semAvalista.NumeroDocumento.clear();
    semAvalista.Mensagem << QStringLiteral("Só esta linha");
    const QStringList l = linhas(boleto.GerarRemessaBytes(5));
    ASSERT_EQ(l.size(), 6);   // header, detail + type 2 + type 7, detail, trailer
    // The first title's guarantor names the company; Bradesco's number and name.
    EXPECT_EQ(l[0].mid(46, 48), QStringLiteral("MARIA SOUZA                   237BRADESCO       "));
    EXPECT_EQ(l[0].mid(94, 23), QStringLiteral("110325        MX0000005"));
    const QString& d = l[1];
    EXPECT_EQ(d.mid(37, 25), QStringLiteral("NF1001-1                 "));   // no SeuNumero: the document
    EXPECT_EQ(d.mid(62, 3), QStringLiteral("237"));
    EXPECT_EQ(d.mid(93, 1), QStringLiteral("N"));
    EXPECT_EQ(d.mid(105, 1), QStringLiteral(" "));
    EXPECT_EQ(d.mid(160, 13), QStringLiteral("0000000000300"));   // the monthly rate itself
    EXPECT_EQ(d.mid(326, 8), QStringLiteral("80010-00"));           // the CEP as held
    EXPECT_EQ(d.mid(334, 60), QStringLiteral("000052998224725  MARIA SOUZA") + QString(32, QLatin1Char(' ')));
    EXPECT_EQ(l[2].mid(1, 20), QStringLiteral("LINHA DOIS          "));
    EXPECT_EQ(l[3].left(1), QStringLiteral("7"));
    // Without a guarantor: zeros and blanks, not the message; no NumeroDocumento: SeuNumero twice.
    EXPECT_EQ(l[4].mid(334, 60), QString(15, QLatin1Char('0')) + QString(45, QLatin1Char(' ')));
    EXPECT_EQ(l[4].mid(110, 10), QStringLiteral("TIT-3     "));
    EXPECT_EQ(l[4].mid(37, 5), QStringLiteral("TIT-3"));
    // The held messages are left as they were.
    EXPECT_EQ(t.Mensagem.at(1), QStringLiteral("Linha dois"));

    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().GerarRegistroHeader240(1); }),
              QStringLiteral("Não permitido para o layout deste banco."));
}

TEST(BradescoDerivados, BocomReadsReturnsAs107AndKeepsBradescoForRemittances)
{
    TVIRuBoleto boleto;
    configurar(boleto, QString(), TC::cobBancoBocomBBM);
    TVIRuBancoClass& banco = boleto.Banco().BancoClass();
    boleto.NomeArqRetorno = BoletoTeste::caminhoDados(QStringLiteral("bocom_retorno_400.ret"));
    QStringList arquivo = QString::fromLatin1(BoletoTeste::lerArquivo(QStringLiteral("bocom_retorno_400.ret")))
                              .split(QStringLiteral("\r\n"));
    arquivo.removeAll(QString());
    boleto.Cedente().CodigoCedente = QStringLiteral("5678");
    EXPECT_EQ(msg([&] { banco.LerRetorno400(arquivo); }), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(boleto.ListadeBoletos().size(), 3u);
    EXPECT_EQ(boleto.ListadeBoletos()[0]->OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(banco.Numero(), 237);

    arquivo[0].replace(76, 3, QStringLiteral("237"));
    EXPECT_EQ(msg([&] { banco.LerRetorno400(arquivo); }),
              boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do BoComBBM"));
    EXPECT_EQ(banco.Numero(), 237);
    EXPECT_EQ(banco.Nome(), QStringLiteral("BRADESCO"));

    EXPECT_EQ(banco.CodOcorrenciaToTipo(32), T::toRetornoInstrucaoRejeitada);
    EXPECT_EQ(banco.TipoOcorrenciaToCod(T::toRetornoTituloEmSer), QString());
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(T::toRetornoTituloEmSer), QString());
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(T::toRetornoBaixadoInstAgencia),
              QStringLiteral("10-Baixado Conforme Instruções da Agência"));
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    EXPECT_EQ(banco.TipoOcorrenciaToCodRemessa(T::toRemessaCancelarInstrucaoProtesto), QStringLiteral("19"));
}

TEST(BradescoDerivados, BocomMotiveTextsDifferFromBradescosWhereTheBankSaysSo)
{
    TVIRuBoleto boleto;
    configurar(boleto, QString(), TC::cobBancoBocomBBM);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    struct Caso {
        T tipo;
        const char* motivo;
        const char* texto;
    };
    const Caso casos[] = {
        {T::toRetornoVencimentoAlterado, "P8", "P8 - Outros Motivos"},
        {T::toRetornoRegistroConfirmado, "P3", "P3 - Outros Motivos"},
        {T::toRetornoBaixadoViaArquivo, "10", "10-Baixa comandada pelo cliente"},
        {T::toRetornoComandoRecusado, "98", "98-Inclusão Bloqueada face a determinação Judicial"},
        {T::toRetornoDebitoTarifas, "110", "110 - Outros Motivos"},
        {T::toRetornoDebitoTarifas, "13", "13-Tarifa titulo pago no Bradesco"},
        {T::toRetornoLiquidado, "42", "42-Rateio não efetuado"},
        {T::toRetornoBaixadoViaArquivo, "00", "00-Ocorrencia aceita"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(c.tipo, QString::fromUtf8(c.motivo)), QString::fromUtf8(c.texto)) << c.motivo;
}

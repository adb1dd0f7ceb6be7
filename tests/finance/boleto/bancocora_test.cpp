// Cora: slips worked by hand (CNPJ root, nosso número, carteira) and every CNAB operation refused.
#include "finance/boleto/virubancocora.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace bancocora_test {

using BoletoTeste::msg;
using BoletoTeste::titulo;

namespace {

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"40391101600000123450000011222333000000012301", "40390.00007 11222.333004 00000.123018 1 10160000012345"},
    {"40393132700009999990000052998224000000456702", "40390.00007 52998.224001 00004.567020 3 13270000999999"},
};

}  // namespace

TEST(BancoCora, IdentityAndSelector)
{
    TVIRuBoleto boleto;
    BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobBancoCora);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("CORA"));
    EXPECT_EQ(boleto.Banco().Numero(), 403);
    EXPECT_EQ(boleto.Banco().Digito(), 9);
    EXPECT_EQ(TVIRuBoleto::GetTipoCobranca(403, QString()), TVIRuTipoCobranca::cobBancoCora);
}

TEST(BancoCora, BarcodesLinesAndPrintedFieldsWorkedByHand)
{
    struct Case {
        const char* cnpjcpf;
        const char* nossoNumero;
        const char* carteira;
        QDate vencimento;
        Currency valor;
        const char* impresso;
    };
    const Case cases[] = {
        {"11.222.333/0001-81", "123", "01", QDate(2025, 3, 10), Currency::fromScaled(12345, 2), "112223330000000123"},
        {"529.982.247-25", "4567", "02", QDate(2026, 1, 15), Currency::fromScaled(999999, 2), "529982240000004567"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        TVIRuBoleto boleto;
        BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobBancoCora);
        boleto.Cedente().setCNPJCPF(QString::fromLatin1(c.cnpjcpf));
        TVIRuTitulo& t = titulo(boleto, QString::fromLatin1(c.carteira), QString::fromLatin1(c.nossoNumero), c.valor,
                                c.vencimento);
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QString::fromLatin1(c.impresso));
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QString::fromLatin1(kSlips[i].barras));
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QString::fromLatin1(kSlips[i].linha));
        EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234"));
    }
}

TEST(BancoCora, BarcodesAndLinesPassAnOutsideValidator)
{
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

// A carteira of another width would shift the free field: the slip would not be Cora's.
TEST(BancoCora, CarteiraOfAnotherWidthIsRefused)
{
    TVIRuBoleto boleto;
    BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobBancoCora);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("A1"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Carteira deve ter 2 dígitos para a Cora: A1"));
}

TEST(BancoCora, EveryCnabOperationIsRefusedBeforeWritingALine)
{
    TVIRuBoleto boleto;
    BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobBancoCora);
    TVIRuBancoClass& banco = boleto.Banco().BancoClass();
    QStringList remessa;
    struct Case {
        const char* operacao;
        std::function<void()> chamada;
    };
    const Case cases[] = {
        {"Remessa 400", [&] { banco.GerarRegistroHeader400(1, remessa); }},
        {"Remessa 240", [&] { banco.GerarRegistroHeader240(1); }},
        {"Retorno 400", [&] { banco.LerRetorno400({}); }},
        {"Retorno 240", [&] { banco.LerRetorno240({}); }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(msg(c.chamada), QStringLiteral("ESSE METODO TVIRuBancoCora %1 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE")
                                      .arg(QLatin1String(c.operacao)));
    }
    EXPECT_TRUE(remessa.isEmpty());
}

}  // namespace bancocora_test

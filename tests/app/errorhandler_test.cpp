// Every error a user can read reaches the main window's handler as one kind of error and shows
// its own Portuguese words; nothing else does.
#include "app/fprincipal.h"
#include "core/currency.h"
#include "core/scrambler.h"
#include "core/usererror.h"
#include "finance/boleto/printing/viruboletofcfortes.h"
#include "finance/dmr.h"
#include "fiscal/sped/virutxtclass.h"
#include "fiscal/sped/viruspedfiscal.h"
#include "platform/postalcodelookup.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"

#include <QBuffer>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

TEST(ErrorHandler, EveryUserErrorShowsItsOwnText)
{
    struct Case { const char* behaviour; std::function<void()> raise; QString shown; };
    const Case cases[] = {
        {"an unknown scrambling mode", [] { Embaralhar(QStringLiteral("X"), QStringLiteral("abc")); },
         QStringLiteral("Embaralhar: modo \"X\" desconhecido; use \"C\" ou \"D\".")},
        {"money divided by zero", [] { (void)(Currency(1) / Currency(0)); }, QStringLiteral("Divisão por zero.")},
        {"money beyond its range", [] { (void)Currency::fromDouble(1e300); },
         QStringLiteral("Valor fora do limite aceito pelo sistema.")},
        {"interest of a title beyond the range",
         [] { (void)jurosAtraso(Currency::fromUnits(100000000000000LL), Currency(100), 365); },
         QStringLiteral("juros do título fora do limite de valores")},
        {"the postal-code service", [] { NoPostalCodeLookup().consulta(QStringLiteral("01001000")); },
         QStringLiteral("Serviço de CEP indisponível")},
        {"a text file without a name", [] { TVIRuTXTClass().WriteBuffer(); },
         QStringLiteral("\"NomeArquivo\" não especificado")},
        {"a SPED file without dates", [] { TVIRuSPEDFiscal().IniciaGeracao(); },
         QStringLiteral("Informe a data inicial das informações contidas no arquivo!")},
        {"a slip printed to a stream without a boleto",
         [] {
             QBuffer buffer;
             buffer.open(QIODevice::WriteOnly);
             TVIRuBoletoFCFortes().Imprimir(&buffer);
         },
         QStringLiteral("Componente não está associado a VIRuBoleto")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        try {
            c.raise();
            ADD_FAILURE() << "nothing was thrown";
        } catch (const UserError&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not a UserError: " << e.what();
        }
        RecordingDialogs dialogs;
        EXPECT_FALSE(TfPrincipal::ExecutaProtegido(c.raise));
        ASSERT_EQ(dialogs.m_messages.size(), 1);
        EXPECT_EQ(dialogs.m_messages.first().text, c.shown);
        EXPECT_EQ(dialogs.m_messages.first().kind, MsgKind::Erro);
    }
}

TEST(ErrorHandler, ACauseFollowsOnItsOwnLineAndOtherErrorsSaySoPlainly)
{
    RecordingDialogs dialogs;
    TfPrincipal::ExecutaProtegido([] { throw UserError(QStringLiteral("Não gravou."), QStringLiteral("disco cheio")); });
    TfPrincipal::ExecutaProtegido([] { throw std::logic_error("bad state"); });
    EXPECT_TRUE(TfPrincipal::ExecutaProtegido([] {}));
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList({QStringLiteral("Não gravou.\ndisco cheio"), QStringLiteral("Erro inesperado: bad state")}));
}

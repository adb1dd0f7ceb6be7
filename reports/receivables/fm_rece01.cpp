#include "reports/receivables/fm_rece01.h"

#include "app/formopener.h"
#include "core/settings.h"
#include "data/dmcon.h"
#include "data/modules/dma.h"
#include "data/modules/loginsession.h"
#include "reports/receivables/receivableslisting.h"

#include <QDir>

TfM_Rece01::TfM_Rece01(SqlConnection& connection, const LoginSession& session, const Dataset* stores,
                       const QString& menuCode, QWidget* parent)
    : TfM_Rece01(connection, session,
                 std::make_unique<ListingRunner>(connection, ReceivablesListing::declaration(),
                                                 listingContext(session, stores, menuCode)),
                 parent)
{
}

TfM_Rece01::TfM_Rece01(SqlConnection& connection, const LoginSession& session, std::unique_ptr<ListingRunner> runner,
                       QWidget* parent)
    : ListingForm(connection, *runner, ReceivablesListing::startValues(session.dataServidor), parent),
      m_runner(std::move(runner))
{
    ReceivablesListing::setUp(*m_runner, [] { return QDateTime::currentDateTime(); }, [] {
        // The folder of the debtor spreadsheets, taken as a path; the user's home when unset.
        const QString pasta =
            LerIni(QStringLiteral("Relatorios.ini"), QStringLiteral("Cobranca"), QStringLiteral("PastaPlanilhas")).trimmed();
        return pasta.isEmpty() ? QDir::homePath() : pasta;
    });
}

TfM_Rece01::~TfM_Rece01() = default;

void registraFormsReceber(FormRegistry& registro)
{
    registro.add(QStringLiteral("TfM_Rece01"), [] {
        return new TfM_Rece01(dmCon().conexao(), dma().sessao(), &dma().cache(QStringLiteral("cdsLoja")), sCodigoMenu());
    });
}

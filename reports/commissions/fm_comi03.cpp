#include "reports/commissions/fm_comi03.h"

#include "data/modules/loginsession.h"
#include "reports/commissions/salecommission.h"
#include "reports/sales/fm_vend01.h"


struct TfM_Comi03::Parts {
    ListingDeclaration declaration = SaleCommission::declaration();
    std::unique_ptr<ListingRunner> runner;
};

void installSaleCommissionGuard(ListingRunner& runner, const QString& storeParam103)
{
    const bool pointOfSale = storeParam103 == u"N" || storeParam103 == u"1";
    runner.guard = [pointOfSale](const ListingModel& model, const FilterValues&) {
        return pointOfSale && SaleCommission::orderSystemOnly(model.number) ? QStringLiteral("Modelos feitos para o Sistema PED!!")
                                                                            : QString();
    };
}

TfM_Comi03::TfM_Comi03(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       QWidget* parent)
    : TfM_Comi03(session, connection, [&] {
          auto parts = std::make_unique<Parts>();
          parts->runner = std::make_unique<ListingRunner>(connection, parts->declaration,
                                                          saleListingContext(session, stores, menuCode));
          installSaleCommissionGuard(*parts->runner, session.text(QStringLiteral("loj_perfil103")));
          return parts;
      }(), parent)
{
}

TfM_Comi03::TfM_Comi03(const LoginSession& session, SqlConnection& connection, std::unique_ptr<Parts> parts, QWidget* parent)
    : ListingForm(connection, *parts->runner,
                  SaleCommission::startValues(session.dataServidor, session.user.value(QStringLiteral("FUL_CODIGO")).toInt()),
                  parent),
      m_parts(std::move(parts))
{
    if (session.user.value(QStringLiteral("FUL_CODIGO")).toInt() > 0)
        fixCode(QStringLiteral("edtCodigoVen"));
}

TfM_Comi03::~TfM_Comi03() = default;

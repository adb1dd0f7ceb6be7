#include "reports/commissions/fm_comi03.h"

#include "data/modules/loginsession.h"
#include "reports/commissions/salecommission.h"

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
    : CommissionForm(connection, session, stores, menuCode,
                     SaleCommission::declaration(SaleCommission::pointOfSaleSystem(session.text(QStringLiteral("loj_perfil103")))),
                     parent)
{
    installSaleCommissionGuard(runner(), session.text(QStringLiteral("loj_perfil103")));
}

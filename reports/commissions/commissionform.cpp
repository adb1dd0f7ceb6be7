#include "reports/commissions/commissionform.h"

#include "data/modules/loginsession.h"
#include "reports/commissions/commissionpieces.h"
#include "reports/sales/fm_vend01.h"

namespace {

int loginEmployee(const LoginSession& session)
{
    return session.user.value(QStringLiteral("FUL_CODIGO")).toInt();
}

}  // namespace

std::unique_ptr<CommissionForm::Parts> CommissionForm::parts(SqlConnection& connection, const LoginSession& session,
                                                             const Dataset* stores, const QString& menuCode,
                                                             ListingDeclaration declaration)
{
    auto p = std::make_unique<Parts>();
    p->declaration = std::move(declaration);
    p->runner = std::make_unique<ListingRunner>(connection, p->declaration, listingContext(session, stores, menuCode));
    return p;
}

CommissionForm::CommissionForm(SqlConnection& connection, const LoginSession& session, const Dataset* stores,
                               const QString& menuCode, ListingDeclaration declaration, QWidget* parent)
    : CommissionForm(connection, session, parts(connection, session, stores, menuCode, std::move(declaration)), parent)
{
}

CommissionForm::CommissionForm(SqlConnection& connection, const LoginSession& session, std::unique_ptr<Parts> p,
                               QWidget* parent)
    : ListingForm(connection, *p->runner,
                  CommissionPieces::startValues(p->declaration, session.dataServidor, loginEmployee(session)), parent),
      m_parts(std::move(p))
{
    if (loginEmployee(session) > 0)
        fixCode(QStringLiteral("edtCodigoVen"));
}

CommissionForm::~CommissionForm() = default;

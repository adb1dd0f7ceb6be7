// The frame the sales listings follow, once for the table of forms that follow it: the store
// rule of free and bound users, the situation's fallback, and the code lookups on Enter.
#include "tests/reports/sales/salelistingfixture.h"

#include "reports/sales/conditionlisting.h"
#include "reports/sales/inactivelisting.h"
#include "reports/sales/profitlisting.h"
#include "reports/sales/salesframe.h"
#include "reports/sales/sellerlisting.h"

namespace {

struct FrameForm {
    const char* name;
    const ListingDeclaration& (*declaration)();
    bool situation;         // has the situation edit
    bool upToTwo;           // an empty situation keeps the pending and settled sales
    const char* storeMissing;   // the lookup's message for an unknown store
};

const FrameForm kForms[] = {
    {"TfM_Vend06", &InactiveListing::declaration, false, false, "Loja não cadastrada"},
    {"TfM_Vend07", &SellerListing::declaration, true, false, "Loja não cadastrada!"},
    {"TfM_Vend09", &ConditionListing::declaration, true, true, "Loja não cadastrada"},
    {"TfM_Vend12", &ConditionListing::storeDeclaration, true, true, "Loja não cadastrada"},
    {"TfM_Vend13", &ProfitListing::declaration, true, true, "LOJA não cadastrada!"},
};

QList<QVariant> bound(const ListingStatement& s)
{
    QList<QVariant> out;
    for (const auto& [name, value] : s.params)
        out << value;
    return out;
}

}  // namespace

TEST_F(SaleListingTest, TheFrameFormsShareTheStoreRuleTheSituationAndTheLookups)
{
    for (const FrameForm& f : kForms) {
        SCOPED_TRACE(f.name);
        const ListingDeclaration& decl = f.declaration();
        EXPECT_EQ(decl.formClass, QLatin1String(f.name));
        const ListingModel& model = decl.models.first();
        FilterValues v = SalesFrame::defaultValues(decl);
        v.set(QStringLiteral("edtDe"), kMar);
        v.set(QStringLiteral("edtAte"), kMar);
        v.set(QStringLiteral("edtCodigoLoj"), QStringLiteral("2"));
        v.set(QStringLiteral("edtCodigoSit"), QString());

        // A free user lists the store typed; a bound one the login store, whatever was typed.
        ListingContext free = context();
        const ListingStatement typed = buildListingStatement(decl, model, v, free);
        ASSERT_TRUE(typed.refusal.isEmpty()) << typed.refusal.toStdString();
        EXPECT_TRUE(bound(typed).contains(QVariant(2)) || bound(typed).contains(QVariant(qlonglong(2))));
        ListingContext bound1 = context();
        bound1.freeUser = false;
        const ListingStatement login = buildListingStatement(decl, model, v, bound1);
        EXPECT_FALSE(bound(login).contains(QVariant(2)) || bound(login).contains(QVariant(qlonglong(2))));
        EXPECT_TRUE(bound(login).contains(QVariant(1)) || bound(login).contains(QVariant(qlonglong(1))));
        // A free user with no store: no store condition at all.
        v.set(QStringLiteral("edtCodigoLoj"), QString());
        const ListingStatement all = buildListingStatement(decl, model, v, free);
        EXPECT_EQ(all.sql.count(QStringLiteral("LOJ_CODIGO=:")) + all.sql.count(QStringLiteral("LOJ_CODIGO IN")), 0);

        // The situation: typed, bound; empty, up to 2 in the forms that keep it, else nothing.
        EXPECT_EQ(decl.control(QStringLiteral("edtCodigoSit")) != nullptr, f.situation);
        if (f.situation) {
            EXPECT_EQ(decl.control(QStringLiteral("edtCodigoSit"))->defaultText, QStringLiteral("2"));
            EXPECT_EQ(all.sql.contains(QStringLiteral("SIT_CODIGO<=2")), f.upToTwo) << all.sql.toStdString();
            v.set(QStringLiteral("edtCodigoSit"), QStringLiteral("3"));
            const ListingStatement three = buildListingStatement(decl, model, v, free);
            EXPECT_TRUE(three.sql.contains(QStringLiteral("SIT_CODIGO=:"))) << three.sql.toStdString();
            EXPECT_FALSE(three.sql.contains(QStringLiteral("SIT_CODIGO<=2")));
            // Anything but a whole number is refused before a statement, naming the field.
            v.set(QStringLiteral("edtCodigoSit"), QStringLiteral("2 OR 1=1"));
            const ListingStatement refused = buildListingStatement(decl, model, v, free);
            EXPECT_TRUE(refused.sql.isEmpty());
            EXPECT_FALSE(refused.refusal.isEmpty());
        }

        // Enter in the store edit: the store's short name, or the form's message and an empty code.
        ListingRunner runner(con, decl, free);
        ListingForm form(con, runner, SalesFrame::defaultValues(decl));
        auto* code = form.findChild<QLineEdit*>(QStringLiteral("edtCodigoLoj"));
        auto* name = form.findChild<QLineEdit*>(QStringLiteral("edtLoja"));
        ASSERT_TRUE(code && name);
        EXPECT_TRUE(name->isReadOnly());
        code->setText(QStringLiteral("2"));
        form.lookUp(QStringLiteral("edtCodigoLoj"));
        EXPECT_EQ(name->text(), QStringLiteral("AVENID"));
        code->setText(QStringLiteral("9"));
        form.lookUp(QStringLiteral("edtCodigoLoj"));
        EXPECT_EQ(dialogs.lastMessage(), QString::fromUtf8(f.storeMissing));
        EXPECT_TRUE(code->text().isEmpty());
        EXPECT_TRUE(name->text().isEmpty());
        // Every combo takes only its items: no typed text reaches a condition.
        for (QComboBox* combo : form.findChildren<QComboBox*>())
            EXPECT_FALSE(combo->isEditable()) << combo->objectName().toStdString();
    }
}

#include "core/storecontext.h"
#include "tests/support/printers.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

class OneStore final : public StoreContext {
public:
    int lojaLogada() const override { return 3; }
    QString ufLoja(int loja) const override { return loja == 0 || loja == 3 ? QStringLiteral("CE") : QString(); }
};

}  // namespace

TEST(StoreContext, DefaultKnowsNoStoreAndInstalledOneAnswers)
{
    EXPECT_EQ(storeContext().ufLoja(), QString());
    EXPECT_EQ(storeContext().lojaLogada(), 0);
    OneStore store;
    installStoreContext(&store);
    EXPECT_EQ(storeContext().ufLoja(), QStringLiteral("CE"));
    EXPECT_EQ(storeContext().ufLoja(9), QString());
    installStoreContext(nullptr);
    EXPECT_EQ(storeContext().ufLoja(), QString());
}

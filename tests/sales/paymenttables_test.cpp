// The factor tables read from the login's caches.
#include "data/dataset/dataset.h"
#include "data/modules/localcaches.h"
#include "data/modules/loginsession.h"
#include "sales/payment/paymentfactors.h"
#include "sales/paymenttables.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

TEST(PaymentTables, CachesBecomeTheFactorTables)
{
    // The columns of the login's own cache: its indices keep six places.
    Dataset fato(QStringLiteral("cdsFato"));
    defineCacheFields(fato, *findCache(QStringLiteral("cdsFato")));
    fato.createDataSet();
    fato.append();
    fato.fieldByName(QStringLiteral("FAT_CODIGO")).setAsInteger(1);
    fato.fieldByName(QStringLiteral("LOJ_CODIGO")).setAsInteger(2);
    fato.fieldByName(QStringLiteral("PLP_CODIGO")).setAsInteger(3);
    fato.fieldByName(QStringLiteral("FPG_CODIGO")).setAsInteger(4);
    fato.fieldByName(QStringLiteral("FAT_JUROS")).setAsCurrency(Currency::fromRaw(25000));
    fato.fieldByName(QStringLiteral("FAT_INDICEACRESC")).setAsDecimal(*Decimal::parse(u"1.123456"));
    fato.fieldByName(QStringLiteral("FAT_INDICEACRESC_ENT")).setAsDecimal(*Decimal::parse(u"1.000001"));
    fato.fieldByName(QStringLiteral("FAT_INDICEDESC")).setAsDecimal(*Decimal::parse(u"0.987654"));
    fato.fieldByName(QStringLiteral("FAT_PRAZOMEDIO")).setValue(QStringLiteral("S"));
    fato.post();
    Dataset forma(QStringLiteral("cdsForm"));
    forma.addField(QStringLiteral("FPG_CODIGO"), FieldType::Integer);
    forma.addField(QStringLiteral("FPG_CODIGORES"), FieldType::String, 1);
    forma.addField(QStringLiteral("FPG_TIPO"), FieldType::String, 1);
    forma.createDataSet();
    forma.append();
    forma.fieldByName(QStringLiteral("FPG_CODIGO")).setAsInteger(4);
    forma.fieldByName(QStringLiteral("FPG_CODIGORES")).setValue(QStringLiteral("2"));
    forma.fieldByName(QStringLiteral("FPG_TIPO")).setValue(QStringLiteral("D"));
    forma.post();
    LoginSession s;
    s.params[QStringLiteral("Loj_perfil81")] = QStringLiteral("2");
    s.params[QStringLiteral("Loj_perfil82")] = QStringLiteral("3");

    const PaymentFactors::Tables t = tabelasFatores(fato, forma, s);
    ASSERT_EQ(t.factors.size(), 1);
    EXPECT_EQ(t.factors[0].plan, 3);
    EXPECT_EQ(t.factors[0].interest, Currency::fromRaw(25000));
    EXPECT_EQ(t.factors[0].increase, *Decimal::parse(u"1.123456"));
    EXPECT_EQ(t.factors[0].entryIncrease, *Decimal::parse(u"1.000001"));
    EXPECT_EQ(t.factors[0].discount, *Decimal::parse(u"0.987654"));
    EXPECT_EQ(t.factors[0].averageTerm, QStringLiteral("S"));
    ASSERT_EQ(t.forms.size(), 1);
    EXPECT_EQ(t.forms[0].summary, QStringLiteral("2"));
    EXPECT_EQ(t.forms[0].priceTable, QString());  // a cache without the column reads empty
    EXPECT_EQ(t.method81, QStringLiteral("2"));
    EXPECT_EQ(t.method82, QStringLiteral("3"));

    // A price from the factor: 1000 x 1.123456, not 1000 x 1.12.
    PaymentFactors::Tables precos = t;
    precos.method81 = QStringLiteral("P");
    precos.factors[0].averageTerm = QStringLiteral("N");
    precos.factors[0].discount = Decimal();
    EXPECT_EQ(PaymentFactors::CalculaValorFator(precos, 2, 3, 3, 4, QStringLiteral("N"), Currency(1000)),
              *Currency::parse(QStringLiteral("1123.456")));
}

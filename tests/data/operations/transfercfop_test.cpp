// The CFOP rules of the transfer note of a sale and the ICMS rate of a transfer from a purchase,
// evaluated by the database from the generated CASE expressions and compared with the rules
// written out here one by one.
#include "operationstesting.h"

#include "core/decimal.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/operations/transfercfop.h"

#include <optional>
#include <set>

namespace {

struct Cfops {
    int item;
    int icms;
    int pisCofins;
};

bool in(int c, std::initializer_list<int> list)
{
    return std::find(list.begin(), list.end(), c) != list.end();
}

// The rules as the fiscal staff state them. `t` empty is an empty tax letter; `mesma` unset is
// a state unknown on either side.
Cfops esperado(int c, const QString& t, std::optional<bool> mesma, int cfopEstoque)
{
    const bool ehS = t == QLatin1String("S");
    const bool letraST = !t.isEmpty() && QStringLiteral("0DEFGHJLMPOQR").contains(t);
    const bool outra = !t.isEmpty() && !ehS;
    const bool igual = mesma.has_value() && *mesma;
    const bool difer = mesma.has_value() && !*mesma;
    const bool estoqueST = cfopEstoque == 5405 || cfopEstoque == 5403;
    auto ou = [c](std::initializer_list<int> list, int senao) { return in(c, list) ? c : senao; };

    Cfops r{};
    if (igual && in(c, {5906, 5905}))
        r.item = c;
    else if (difer && in(c, {6906, 6905}))
        r.item = c;
    else if (ehS && igual)
        r.item = ou({5906, 5905, 5102, 5403, 5405, 5409, 5411}, 5409);
    else if (ehS && difer)
        r.item = ou({6906, 6905, 6102, 6403, 5409, 5411, 6152}, 6409);
    else if (letraST && igual && estoqueST)
        r.item = c;
    else if (outra && igual)
        r.item = ou({5102}, 5152);
    else if (outra && difer)
        r.item = ou({6102}, 6152);
    else
        r.item = ou({5102, 5403, 5405}, 5152);

    if (in(c, {6906, 5906, 6905, 5905})) {
        r.icms = r.pisCofins = c;
    } else if (ehS && igual) {
        r.icms = ou({5102, 5403, 5405, 5411, 5409}, 5409);
        r.pisCofins = ou({5102, 5403, 5405, 5409, 5411}, 5409);
    } else if (ehS && difer) {
        r.icms = ou({6102, 6403, 6411, 6409, 6152}, 6409);
        r.pisCofins = ou({6102, 6403, 6405, 6409, 6411}, 6409);
    } else if (letraST && igual && estoqueST) {
        r.icms = r.pisCofins = c;
    } else if (outra && igual) {
        r.icms = r.pisCofins = ou({5102, 5403, 5405}, 5152);
    } else if (outra && difer) {
        r.icms = r.pisCofins = ou({6102, 6403}, 6152);
    } else {
        r.icms = ou({5102, 5403}, 5152);
        r.pisCofins = ou({5102, 5403, 5405}, 5152);
    }
    return r;
}

}  // namespace

TEST_F(OperationsTest, TransferNoteCfopsFollowTheStatesTaxLetterAndBaseCfop)
{
    const TermosCfop termos{QStringLiteral("cast(:C as integer)"), QStringLiteral("nullif(trim(cast(:T as varchar(1))), '')"),
                            QStringLiteral("cast(:M as integer)"), QStringLiteral("cast(:E as integer)")};
    const QString sql = QStringLiteral("select %1, %2, %3 from rdb$database")
                            .arg(casoCfopTransferencia(CfopTransferencia::Item, termos),
                                 casoCfopTransferencia(CfopTransferencia::Icms, termos),
                                 casoCfopTransferencia(CfopTransferencia::PisCofins, termos));
    const int bases[] = {5905, 5906, 6905, 6906, 5102, 5152, 5403, 5405, 5409, 5411,
                         6102, 6152, 6403, 6405, 6409, 6411, 5949, 0};
    const char* const letras[] = {"S", "F", "0", "R", "T", "1", "", " "};
    const std::optional<bool> estados[] = {true, false, std::nullopt};
    Transaction tx(att(), TxOptions::readOnlyCommitted());
    Statement q(tx, sql);
    int casos = 0;
    for (int c : bases) {
        for (const char* letra : letras) {
            for (const std::optional<bool>& mesma : estados) {
                for (int estoque : {5405, 5403, 5102}) {
                    const QString t = QString::fromLatin1(letra).trimmed();
                    SCOPED_TRACE(QStringLiteral("C %1, T '%2', %3, stock %4")
                                     .arg(c).arg(t)
                                     .arg(mesma ? (*mesma ? QStringLiteral("same state") : QStringLiteral("other state"))
                                                : QStringLiteral("state unknown"))
                                     .arg(estoque).toStdString());
                    q.bind(QStringLiteral("C"), c);
                    q.bind(QStringLiteral("T"), QString::fromLatin1(letra));
                    q.bind(QStringLiteral("M"), mesma ? DbValue(*mesma ? 1 : 0) : DbValue());
                    q.bind(QStringLiteral("E"), estoque);
                    q.execute();
                    ASSERT_TRUE(q.fetch());
                    const Cfops e = esperado(c, t, mesma, estoque);
                    EXPECT_EQ(q.asInt(0), e.item);
                    EXPECT_EQ(q.asInt(1), e.icms);
                    EXPECT_EQ(q.asInt(2), e.pisCofins);
                    ++casos;
                }
            }
        }
    }
    EXPECT_EQ(casos, 18 * 8 * 3 * 3);
}

TEST_F(OperationsTest, TransferRateComesFromTheAuxiliaryRateThenTheSubstitutionThenTheLetter)
{
    const QString sql = QStringLiteral("select %1 from rdb$database")
                            .arg(casoAliquotaTransferencia(QStringLiteral("cast(:A as numeric(15,2))"),
                                                           QStringLiteral("cast(:E as integer)"),
                                                           QStringLiteral("cast(:T as varchar(1))")));
    struct Case {
        const char* behaviour;
        const char* aliqAux;  // null: empty
        int cfopEstoque;
        const char* letra;
        const char* taxa;
    };
    const Case cases[] = {
        {"the auxiliary rate wins over everything", "4.50", 5405, "J", "4.50"},
        {"an auxiliary rate of 0 does not count", "0", 5102, "J", "19.50"},
        {"substituted CFOP 5405 with letter J: none", nullptr, 5405, "J", "0"},
        {"substituted CFOP 5403 with letter 1: none", nullptr, 5403, "1", "0"},
        {"substituted CFOP with letter 2 keeps its rate", nullptr, 5405, "2", "25"},
        {"J", nullptr, 5102, "J", "19.50"}, {"H", nullptr, 5102, "H", "22"}, {"G", nullptr, 5102, "G", "20.50"},
        {"F", nullptr, 5102, "F", "21"}, {"E", nullptr, 5102, "E", "20"}, {"D", nullptr, 5102, "D", "19"},
        {"0", nullptr, 5102, "0", "18"}, {"1", nullptr, 5102, "1", "17"}, {"2", nullptr, 5102, "2", "25"},
        {"3", nullptr, 5102, "3", "7"}, {"4", nullptr, 5102, "4", "12"}, {"5", nullptr, 5102, "5", "27"},
        {"6", nullptr, 5102, "6", "7.37"}, {"7", nullptr, 5102, "7", "5.60"}, {"8", nullptr, 5102, "8", "8.80"},
        {"9", nullptr, 5102, "9", "4"}, {"A", nullptr, 5102, "A", "5.93"}, {"B", nullptr, 5102, "B", "9.32"},
        {"any other letter", nullptr, 5102, "S", "0"}, {"no letter", nullptr, 5102, nullptr, "0"},
    };
    Transaction tx(att(), TxOptions::readOnlyCommitted());
    Statement q(tx, sql);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        q.bind(QStringLiteral("A"), c.aliqAux ? DbValue(*Decimal::parse(QString::fromLatin1(c.aliqAux))) : DbValue());
        q.bind(QStringLiteral("E"), c.cfopEstoque);
        q.bind(QStringLiteral("T"), c.letra ? DbValue(c.letra) : DbValue());
        q.execute();
        ASSERT_TRUE(q.fetch());
        EXPECT_EQ(Decimal::parse(q.asString(0))->normalized(), Decimal::parse(QString::fromLatin1(c.taxa))->normalized());
    }
}

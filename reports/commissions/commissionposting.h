// The posting of sellers' commissions to the employees' current account: the listed rows are
// walked seller by seller and each positive total becomes one credit (and, with a cost centre,
// one cost-centre item) under one lot number of the run. Each seller is committed on his own,
// so a refused seller is rolled back alone and the others stay posted. UI-free: the questions
// go through the dialog service.
#pragma once

#include "core/currency.h"

#include <QDate>
#include <QList>
#include <QString>

class Dataset;
class LoginSession;
class SqlConnection;

// The right that lets a user post commissions.
inline constexpr int kDireitoComissaoContaCorrente = 158;

struct CommissionPostingRun {
    bool started = false;     // the questions were answered and a lot was drawn
    qint64 lot = 0;
    int posted = 0;           // sellers credited
    int failed = 0;           // sellers the database refused
    QString message;          // the closing message shown
};

// One seller's total in the listed rows (Commission::financedCommission of each row, added up).
struct SellerTotal {
    int seller = 0;
    Currency total;
};

class CommissionPosting {
public:
    CommissionPosting(SqlConnection& connection, const LoginSession& session);

    // The sellers' totals, one per run of consecutive rows of the same seller, in row order.
    static QList<SellerTotal> totals(Dataset& rows);

    // Asks the questions, then posts. The period names the history; `workingDate` is proposed
    // as the reference date. A user without the right posts nothing.
    CommissionPostingRun post(Dataset& rows, const QDate& from, const QDate& to, const QDate& workingDate);

private:
    SqlConnection& m_con;
    const LoginSession& m_session;
};

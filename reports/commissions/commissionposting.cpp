#include "reports/commissions/commissionposting.h"

#include "core/dialogs.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "core/validation.h"
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/businesshelpers.h"
#include "data/modules/loginsession.h"
#include "reports/commissions/commissionrules.h"

#include <optional>

namespace {

const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

Currency value(Dataset& rows, const char* field)
{
    return Commission::fourPlaces(rows.fieldByName(QString::fromLatin1(field)).value());
}

// The employee's own store, or nothing when he is not registered.
std::optional<int> employeeStore(SqlConnection& con, int seller)
{
    Transaction tx(con.attachment());
    Statement q(tx, QStringLiteral("SELECT COALESCE(LOJ_CODIGO, 0) FROM FUNCIONARIOS WHERE FUN_CODIGO = :FUN"));
    q.bind(QStringLiteral("FUN"), seller);
    q.execute();
    if (!q.fetch())
        return std::nullopt;
    return q.asInt(0);
}

qint64 newLot(SqlConnection& con)
{
    Transaction tx(con.attachment());
    Statement g(tx, QStringLiteral("SELECT GEN_ID(GEN_NUMEROLOT, 1) FROM RDB$DATABASE"));
    g.execute();
    g.fetch();
    const qint64 lot = g.asInt64(0);
    g.close();
    tx.commit();
    return lot;
}

}  // namespace

CommissionPosting::CommissionPosting(SqlConnection& connection, const LoginSession& session)
    : m_con(connection), m_session(session)
{
}

QList<SellerTotal> CommissionPosting::totals(Dataset& rows)
{
    QList<SellerTotal> out;
    for (rows.first(); !rows.eof(); rows.next()) {
        const int seller = rows.fieldByName(QStringLiteral("FUN_CODIGO")).value().toInt();
        if (out.isEmpty() || out.constLast().seller != seller)
            out << SellerTotal{seller, Currency()};
        const Commission::SellerRow row{value(rows, "GRU_COMISSAO"), value(rows, "VEN_VLRFIN"), value(rows, "VEN_VLRLIQUIDO"),
                                        value(rows, "IVD_VENDA"), value(rows, "IVD_COMISSAO")};
        out.last().total += Commission::financedCommission(row);
    }
    return out;
}

CommissionPostingRun CommissionPosting::post(Dataset& rows, const QDate& from, const QDate& to, const QDate& workingDate)
{
    CommissionPostingRun run;
    if (!m_session.hasRight(kDireitoComissaoContaCorrente)) {
        run.message = QStringLiteral("USUÁRIO sem acesso");
        MostraMensagem(run.message);
        return run;
    }
    if (PerguntaConfirmacao(QStringLiteral("Gera Comissão no Conta Corrente Funcionários ?"), MsgKind::Confirmacao, 3, 1)
        != MsgAnswer::Sim)
        return run;
    const std::optional<QString> typedDate = PedeTexto(QStringLiteral("Data Referente ao Mês do Movimento: "),
                                                       QStringLiteral("Informe a Data(99/99/9999: "),
                                                       workingDate.toString(kDateFormat));
    if (!typedDate || !ValidaData(typedDate->trimmed()))
        return run;
    const QDate reference = QDate::fromString(typedDate->trimmed(), kDateFormat);
    if (!reference.isValid()) {
        MostraMensagem(QStringLiteral("DATA inválida"));
        return run;
    }
    const QString history = QStringLiteral("REF. COMISSÃO PERÍODO DE ") + from.toString(kDateFormat) + QStringLiteral(" ATÉ ")
                            + to.toString(kDateFormat);
    const std::optional<QString> typedCentre = PedeTexto(QStringLiteral("Centro de Custo. Informe 0 para nenhum."),
                                                         QStringLiteral("Informe o Código: "), QStringLiteral("0"));
    if (!typedCentre)
        return run;
    // An answer without a digit is no code: refused rather than read as "none".
    const QString centre = SomenteNumeros(*typedCentre);
    if (centre.isEmpty()) {
        MostraMensagem(QStringLiteral("Centro de custo inválido: informe o código (0 para nenhum)."));
        return run;
    }

    const QList<SellerTotal> sellers = totals(rows);
    try {
        run.lot = newLot(m_con);
    } catch (const DbError& e) {
        MostraMensagem(QStringLiteral("ATENÇÃO: transações não efetivadas no banco de dados.") + e.message());
        return run;
    }
    run.started = true;
    const QString lot = QString::number(run.lot);
    const QString date = reference.toString(kDateFormat);
    for (const SellerTotal& s : sellers) {
        if (s.total <= Currency())
            continue;
        std::optional<int> store;
        try {
            store = employeeStore(m_con, s.seller);
        } catch (const DbError& e) {
            MostraMensagem(QStringLiteral("ATENÇÃO: transações não efetivadas no banco de dados.") + e.message());
            ++run.failed;
            continue;
        }
        if (!store)
            continue;
        // Each seller in a transaction of his own: a refusal rolls back his rows only.
        if (GerarItensCentroCustos(m_con, m_session.usuario, QString::number(s.seller), centre, QString::number(*store), lot,
                                   history, date, Arredonda(2, s.total)))
            ++run.posted;
        else
            ++run.failed;
    }
    if (run.posted == 0 && run.failed == 0)
        run.message = QStringLiteral("Nenhuma comissão a gerar no período.");
    else if (run.failed == 0)
        run.message = QStringLiteral("Comissão gerada com sucesso. Lote Número: ") + lot
                      + QStringLiteral("\nVendedores lançados: %1").arg(run.posted);
    else
        run.message = QStringLiteral("Comissão gerada com falhas. Lote Número: ") + lot
                      + QStringLiteral("\nVendedores lançados: %1\nVendedores não lançados: %2").arg(run.posted).arg(run.failed);
    MostraMensagem(run.message);
    return run;
}

// The database every commission test runs on: sellers of two stores, product groups with and
// without a commission rate, sales with returns, a document discount, services, a pending, a
// cancelled and an out-of-period sale, and the runner over the commission by seller.
#pragma once

#include "data/dataset/sqlconnection.h"
#include "data/modules/loginsession.h"
#include "reports/commissions/fm_comi02.h"
#include "reports/commissions/sellercommission.h"
#include "reports/engine/renderedpage.h"
#include "tests/data/schema/schematesting.h"
#include "tests/reports/engine/reporttesting.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"

#include <gtest/gtest.h>

namespace CommissionTesting {

struct Item {
    const char* operacao;
    const char* produto;
    int qtde;
    const char* total;
    const char* desconto;
    const char* liquido;
};

struct Sale {
    int numero, loja, vendedor, situacao;
    const char* tipo;
    QDate data;
    const char* totalDesc;      // the document discount
    const char* liquido;        // VEN_TOTALLIQUIDO
    const char* pp1;            // what the payment plan carries (the financed value)
    QList<Item> items;
};

inline const QDate kMar(2024, 3, 1);
inline const QDate kEnd(2024, 3, 31);

// Groups: 1 MESAS 5 % (section 1, pays on cancellations), 2 CADEIRAS 2,5 % (section 2),
// 3 BRINDES without a rate. Chairs are sold for assembly.
inline const QList<Sale> kSales = {
    {1, 1, 1, 2, "I", QDate(2024, 3, 5), "0", "1400", "1400",
     {{"V", "P1", 2, "1000", "0", "1000"}, {"V", "P2", 1, "400", "0", "400"}}},
    // A return of one table, and a gift without commission.
    {2, 1, 1, 2, "E", QDate(2024, 3, 9), "0", "250", "300",
     {{"V", "P1", 1, "300", "0", "300"}, {"D", "P1", 1, "100", "0", "100"}, {"V", "P3", 1, "50", "0", "50"}}},
    // 10 % off the document, none on the items: 90 % of 600.
    {3, 2, 2, 2, "I", QDate(2024, 3, 12), "60", "540", "540", {{"V", "P2", 3, "600", "0", "600"}}},
    // Pending: the default situation leaves it out.
    {4, 1, 2, 1, "C", QDate(2024, 3, 14), "0", "200", "200", {{"S", "P1", 1, "200", "0", "200"}}},
    // Cancelled on 20/03.
    {5, 2, 2, 3, "I", QDate(2024, 3, 2), "0", "800", "800", {{"V", "P1", 1, "800", "0", "800"}}},
    // April.
    {6, 1, 1, 2, "I", QDate(2024, 4, 2), "0", "900", "900", {{"V", "P1", 1, "900", "0", "900"}}},
    {7, 1, 3, 2, "I", QDate(2024, 3, 15), "0", "100", "100", {{"V", "P2", 1, "100", "0", "100"}}},
    // A store sale: kind "8 - Vendas (0,1,6 )" leaves it out.
    {8, 1, 1, 2, "L", QDate(2024, 3, 16), "0", "700", "700", {{"V", "P1", 1, "700", "0", "700"}}},
    // Only a return: a negative commission.
    {9, 1, 4, 2, "I", QDate(2024, 3, 18), "0", "0", "0", {{"D", "P1", 1, "200", "0", "200"}}},
};

class CommissionTest : public ::testing::Test {
protected:
    TestDb db{upgradedTemplate()};
    SqlConnection con{db.attachment()};
    RecordingDialogs dialogs;
    ListingDeclaration declaration = SellerCommission::declaration();
    ListingRunner runner{con, declaration, context()};
    LoginSession session;

    static ListingContext context()
    {
        ListingContext c;
        c.loginStore = 1;
        c.loginStoreAbbrev = QStringLiteral("CENTRO");
        c.menuCode = QStringLiteral("L2.3.15");
        c.stores = {ListingStore{1, "LOJA CENTRO LTDA", "", "CENTRO"}, ListingStore{2, "LOJA AVENIDA LTDA", "", "AVENID"}};
        return c;
    }

    void SetUp() override
    {
        session.usuario = 1;
        session.loja = 1;
        session.dataServidor = kEnd;
        session.user[QStringLiteral("USU_PERFIS")] = QString(400, QLatin1Char('S'));
        installCommissionPosting(runner, con, session);
        QStringList sql = {
            "insert into situacao (sit_codigo, sit_descricao) values (1, 'PENDENTE')",
            "insert into situacao (sit_codigo, sit_descricao) values (2, 'BAIXADA')",
            "insert into situacao (sit_codigo, sit_descricao) values (3, 'CANCELADA')",
            "insert into lojas (loj_codigo, loj_nomeabr, loj_fantasia, loj_cnpj) values (1, 'CENTRO', 'CENTRO FANTASIA', '111')",
            "insert into lojas (loj_codigo, loj_nomeabr, loj_fantasia, loj_cnpj) values (2, 'AVENID', 'AVENIDA FANTASIA', '222')",
            "update or insert into usuarios (usu_codigo, usu_apelido) values (1, 'ZENTRAVOLO') matching (usu_codigo)",
            "insert into funcionarios (fun_codigo, fun_nome, fun_apelido, loj_codigo, fun_comissao)"
            " values (1, 'ANA SILVA', 'ANA', 1, 5)",
            "insert into funcionarios (fun_codigo, fun_nome, fun_apelido, loj_codigo, fun_comissao)"
            " values (2, 'BETO SOUZA', 'BETO', 2, 2)",
            "insert into funcionarios (fun_codigo, fun_nome, fun_apelido, loj_codigo) values (3, 'CAIO LIMA', 'CAIO', 1)",
            "insert into funcionarios (fun_codigo, fun_nome, fun_apelido, loj_codigo, fun_comissao)"
            " values (4, 'DIEGO RAMOS', 'DIEGO', 1, 1)",
            "insert into clientes (cli_codigo, cli_nome) values (10, 'ANTONIO')",
            "insert into clientes (cli_codigo, cli_nome) values (11, 'BEATRIZ')",
            "insert into formaspag (fpg_codigo, fpg_descricao, fpg_taxaadm, fpg_acrescfinanceiro) values (3, 'CARTAO', 3, 2)",
            "insert into seccao (sec_codigo, sec_descricao) values (1, 'SALA')",
            "insert into seccao (sec_codigo, sec_descricao) values (2, 'COZINHA')",
            "insert into grupospro (gru_codigo, gru_descricao, gru_comissao, gru_comissaoseguro, sec_codigo, gru_geracomissao)"
            " values (1, 'MESAS', 5, 10, 1, 'S')",
            "insert into grupospro (gru_codigo, gru_descricao, gru_comissao, sec_codigo) values (2, 'CADEIRAS', 2.5, 2)",
            "insert into grupospro (gru_codigo, gru_descricao, gru_comissao, gru_comissaoseguro, sec_codigo)"
            " values (3, 'BRINDES', 0, 20, 1)",
            "insert into produtos (pro_codigo, pro_descricao, gru_codigo) values ('P1', 'MESA', 1)",
            "insert into produtos (pro_codigo, pro_descricao, gru_codigo) values ('P2', 'CADEIRA', 2)",
            "insert into produtos (pro_codigo, pro_descricao, gru_codigo) values ('P3', 'CANETA', 3)",
        };
        for (const Sale& s : kSales) {
            // Items go in while the sale is pending; its totals after them (the item trigger
            // recomputes them).
            sql << QStringLiteral("insert into vendas (ven_numero, sit_codigo) values (%1, 1)").arg(s.numero);
            int n = 0;
            for (const Item& i : s.items)
                sql << QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, fun_codigo,"
                                      " ivd_operacao, ivd_qtde, ivd_preco, ivd_total, ivd_desconto, ivd_liquido, ivd_montagem)"
                                      " values (%1, %2, %3, '%4', %5, '%6', %7, %8, %8, %9, %10,"
                                      " iif('%4' = 'P2', 'S', 'N'))")
                           .arg(s.numero).arg(++n).arg(s.loja).arg(QLatin1String(i.produto)).arg(s.vendedor)
                           .arg(QLatin1String(i.operacao)).arg(i.qtde)
                           .arg(QLatin1String(i.total), QLatin1String(i.desconto), QLatin1String(i.liquido));
            const QString day = QStringLiteral("'%1'").arg(s.data.toString(Qt::ISODate));
            sql << QStringLiteral("update vendas set loj_codigo = %1, fun_codigo = %2, sit_codigo = %3, usu_codigo = 1,"
                                  " cli_codigo = 10 + mod(ven_numero, 2), ven_totalbruto = %9 + %8,"
                                  " ven_tipo = '%4', ven_data = %5, ven_databaixa = %6, ven_datacanc = %7,"
                                  " ven_totaldesc = %8, ven_totalliquido = %9, fp1_codigo = 3, pp1_codigo = 1,"
                                  " ven_totalpp1 = %10 where ven_numero = %11")
                       .arg(s.loja).arg(s.vendedor).arg(s.situacao).arg(QLatin1String(s.tipo), day,
                            s.situacao == 2 ? day : QStringLiteral("null"),
                            s.situacao == 3 ? QStringLiteral("'2024-03-20'") : QStringLiteral("null"),
                            QLatin1String(s.totalDesc), QLatin1String(s.liquido), QLatin1String(s.pp1))
                       .arg(s.numero);
        }
        // Insurance: one sold and one taken back on sale 1's tables, one on BETO's chairs, and
        // one on a gift whose group pays no commission.
        const char* insurance = "insert into seguros (seg_numero, ven_numero, pro_codigo, seg_operacao, seg_vrtotal)"
                                " values (%1, %2, '%3', '%4', %5)";
        sql << QString::fromLatin1(insurance).arg(1).arg(1).arg("P1", "V", "150")
            << QString::fromLatin1(insurance).arg(2).arg(1).arg("P1", "D", "50")
            << QString::fromLatin1(insurance).arg(3).arg(3).arg("P2", "V", "80")
            << QString::fromLatin1(insurance).arg(4).arg(2).arg("P3", "V", "40");
        exec(db.attachment(), sql);
    }

    // March, all stores, the form's defaults otherwise.
    FilterValues march(int model) const
    {
        FilterValues v = SellerCommission::startValues(kMar, 0);
        v.set(QStringLiteral("edtAte"), kEnd);
        v.set(QStringLiteral("cbModelo"), model);
        return v;
    }

    ListingOutcome run(int model, const FilterValues& values, ListingOutput output = ListingOutput::Pages,
                       const QString& path = QString())
    {
        ListingRequest r;
        r.model = model;
        r.values = values;
        r.output = output;
        r.path = path;
        return runner.run(r);
    }

    // The pages of another commission listing's model (its first by default) over March, its
    // defaults otherwise.
    ListingOutcome runOnly(const ListingDeclaration& other, const QList<QPair<const char*, QVariant>>& settings = {},
                           int model = 1)
    {
        ListingRunner listing(con, other, context());
        ListingRequest r;
        r.model = model;
        r.values = defaultValues(other, kMar);
        r.values.set(QStringLiteral("edtAte"), kEnd);
        for (const auto& [control, value] : settings)
            r.values.set(QString::fromLatin1(control), value);
        r.output = ListingOutput::Pages;
        return listing.run(r);
    }

    QStringList read(const char* sql) { return rows(db.attachment(), QString::fromUtf8(sql)); }
};

}  // namespace CommissionTesting

using namespace CommissionTesting;

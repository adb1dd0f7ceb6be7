// The triggers of the 2024 and 2025 steps by their effect on rows: sale items, proposals,
// manifests and users' rights; and the steps that must not repeat on a new marker file.
#include "data/fb/dberror.h"
#include "data/schema/upgrademarker.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/printers.h"

#include <QDate>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class Triggers : public ::testing::Test {
protected:
    Triggers() : db(upgradedTemplate()) {}

    void run(const QStringList& statements) { exec(db.attachment(), statements); }
    QString one(const QString& sql) { return value(db.attachment(), sql); }
    QStringList all(const QString& sql) { return rows(db.attachment(), sql); }

    // The database's message when the statement is refused; empty when it is accepted.
    QString refusal(const QString& sql)
    {
        try {
            run({sql});
        } catch (const DbError& e) {
            return e.message();
        }
        return {};
    }

    // Store 1 controls stock; sale 1 is open with a payment plan built on its old totals.
    void openSale()
    {
        run({"insert into lojas (loj_codigo, loj_nomeabr) values (1, 'LJ1')",
             "insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (1, 103, 'S')",
             "insert into produtos (pro_codigo, pro_descricao) values ('P1', 'CANETA')",
             "insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 1, 100)",
             "insert into vendas (ven_numero, loj_codigo, sit_codigo, ven_tipo, ven_data, ven_totalpp2, pp2_codigo, "
             "fp2_codigo, ven_database2) values (1, 1, 1, 'N', '2025-03-01', 50, 3, 4, '2025-04-01')"});
    }

    QString item(int number, const char* product, const char* operation, const char* qty, const char* total,
                 const char* discount = "0", const char* extra = "", const char* extraValues = "")
    {
        return QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, ivd_operacao, "
                              "ivd_qtde, ivd_total, ivd_desconto, ivd_liquido%1) values (1, %2, 1, '%3', '%4', %5, %6, "
                              "%7, %6 - %7%8)")
            .arg(QLatin1String(extra))
            .arg(number)
            .arg(QLatin1String(product), QLatin1String(operation), QLatin1String(qty), QLatin1String(total),
                 QLatin1String(discount), QLatin1String(extraValues));
    }

    const QString totals = "select ven_totalbruto, ven_totaldesc, ven_totalliquido, ven_quant, ven_percdesc, "
                           "ven_totalpp1, ven_totalpp2, coalesce(pp2_codigo, 0), coalesce(fp2_codigo, 0), "
                           "coalesce(ven_database2, '-') from vendas where ven_numero = 1";
    const QString stock = "select est_atual, coalesce(pro_qtultvenda, 0), coalesce(pro_numultvenda, 0), "
                          "coalesce(pro_dtultvenda, '-') from estoque where pro_codigo = 'P1'";

    TestDb db;
};

}  // namespace

TEST_F(Triggers, SaleItemsKeepTheSaleTotalsAndTheStock)
{
    openSale();
    const QString today = QDate::currentDate().toString(Qt::ISODate);

    run({item(1, "P1", "V", "2", "100", "10")});
    EXPECT_EQ(all(totals), QStringList({"100.00|10.00|90.00|2.0000|10.00|90.00|0.00|0|0|-"}));
    EXPECT_EQ(all(stock), QStringList({"98.0000|2.0000|1|" + today}));

    // A quantity change moves the stock by the difference.
    run({"update itensven set ivd_qtde = 3, ivd_total = 150, ivd_desconto = 30, ivd_liquido = 120 "
         "where ven_numero = 1 and ivd_numero = 1"});
    EXPECT_EQ(all(totals), QStringList({"150.00|30.00|120.00|3.0000|20.00|120.00|0.00|0|0|-"}));
    EXPECT_EQ(all(stock), QStringList({"97.0000|3.0000|1|" + today}));

    // An item without a total counts only in the quantity; the plan is kept.
    run({"update vendas set ven_totalpp2 = 60, pp2_codigo = 5 where ven_numero = 1", item(2, "P1", "V", "1", "0")});
    EXPECT_EQ(all(totals), QStringList({"150.00|30.00|120.00|4.0000|20.00|120.00|60.00|5|0|-"}));
    EXPECT_EQ(all(stock), QStringList({"96.0000|1.0000|1|" + today}));

    // The product's only sale loses its item: no last sale is left.
    run({"delete from itensven where ven_numero = 1 and ivd_numero = 1"});
    EXPECT_EQ(all(totals), QStringList({"0.00|0.00|0.00|1.0000|0.00|0.00|0.00|0|0|-"}));
    EXPECT_EQ(all(stock), QStringList({"99.0000|0.0000|0|-"}));
}

TEST_F(Triggers, SaleItemsMoveGridBatchSerialAggregateAndKitStock)
{
    openSale();
    run({"insert into produtos (pro_codigo, pro_descricao) values ('CAMISA', 'CAMISA')",
         "insert into produtos (pro_codigo, pro_descricao) values ('CAMISA-P', 'CAMISA P')",
         "insert into prod_agregados (pra_codigo, pro_codigo) values ('CAMISA-P', 'CAMISA')",
         "insert into estoque (pro_codigo, loj_codigo, est_atual) values ('CAMISA', 1, 10)",
         "insert into estoque_grades (loj_codigo, pro_codigo, tam_codigo, cor_codigo, esg_atual) "
         "values (1, 'CAMISA', 1, 2, 5)",
         "insert into produtos (pro_codigo, pro_descricao) values ('REMEDIO', 'REMEDIO')",
         "insert into lotespro (pro_codigo, lot_numero, lot_estoque) values ('REMEDIO', 'L1', 20)",
         "insert into produtos (pro_codigo, pro_descricao, pro_ns) values ('TV', 'TV', 'S')",
         "insert into seriais (pro_codigo, ser_numero, ser_situacao) values ('TV', 'SN1', 'P')",
         "insert into produtos (pro_codigo, pro_descricao, pro_kit) values ('KIT', 'KIT', 'S')",
         "insert into produtos (pro_codigo, pro_descricao) values ('C1', 'C1')",
         "insert into produtos (pro_codigo, pro_descricao) values ('C2', 'C2')",
         "insert into kitsprodutos (pro_codigo, prk_codigo, prk_qtde) values ('KIT', 'C1', 2)",
         "insert into kitsprodutos (pro_codigo, prk_codigo, prk_qtde) values ('KIT', 'C2', 1)",
         "insert into estoque (pro_codigo, loj_codigo, est_atual) values ('C1', 1, 10)",
         "insert into estoque (pro_codigo, loj_codigo, est_atual) values ('C2', 1, 10)"});

    run({item(1, "CAMISA-P", "V", "2", "40", "0", ", tam_codigo, cor_codigo", ", 1, 2"),
         item(2, "REMEDIO", "V", "5", "50", "0", ", lot_numero", ", 'L1'"),
         item(3, "TV", "V", "1", "2000", "0", ", ivd_infadicionais", ", 'SN1'"),
         item(4, "KIT", "V", "3", "90")});
    // The aggregate moves its main product; the batch, the serial and the kit their own.
    EXPECT_EQ(one("select est_atual from estoque where pro_codigo = 'CAMISA'"), "8.0000");
    EXPECT_EQ(one("select esg_atual from estoque_grades"), "3.0000");
    EXPECT_EQ(one("select lot_estoque from lotespro"), "15.0000");
    EXPECT_EQ(all("select ser_situacao, ven_numero from seriais"), QStringList({"V|1"}));
    EXPECT_EQ(all("select pro_codigo, est_atual from estoque where pro_codigo in ('C1', 'C2') order by 1"),
              QStringList({"C1|4.0000", "C2|7.0000"}));

    // A returned shirt comes back to the main product and its grid.
    run({item(5, "CAMISA-P", "D", "1", "20", "0", ", tam_codigo, cor_codigo", ", 1, 2")});
    EXPECT_EQ(one("select est_atual from estoque where pro_codigo = 'CAMISA'"), "9.0000");
    EXPECT_EQ(one("select esg_atual from estoque_grades"), "4.0000");
    EXPECT_EQ(one("select ven_totalbruto from vendas"), "2160.00");

    run({"delete from itensven where ivd_numero in (2, 3, 4)"});
    EXPECT_EQ(one("select lot_estoque from lotespro"), "20.0000");
    EXPECT_EQ(all("select ser_situacao, coalesce(ven_numero, 0) from seriais"), QStringList({"P|0"}));
    EXPECT_EQ(all("select pro_codigo, est_atual from estoque where pro_codigo in ('C1', 'C2') order by 1"),
              QStringList({"C1|10.0000", "C2|10.0000"}));
}

TEST_F(Triggers, GuaranteedItemLeavesTheStockAsItIsBothWays)
{
    openSale();
    run({item(1, "P1", "V", "4", "40", "0", ", ivd_garanteestoque", ", 'S'")});
    EXPECT_EQ(one("select est_atual from estoque where pro_codigo = 'P1'"), "100.0000");
    run({"delete from itensven"});
    EXPECT_EQ(one("select est_atual from estoque where pro_codigo = 'P1'"), "100.0000");
}

TEST_F(Triggers, SettledSaleRefusesItemChangesWithItsMessage)
{
    openSale();
    run({item(1, "P1", "V", "2", "100", "0", ", fun_codigo, ivd_qtdeentregue", ", 1, 0"),
         "update vendas set sit_codigo = 2 where ven_numero = 1"});
    const QString before = all(totals).join(';') + all(stock).join(';');

    struct Case { const char* behaviour; const char* sql; bool refused; };
    const Case cases[] = {
        {"a new item", "insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, ivd_operacao, ivd_qtde, "
                       "ivd_total) values (1, 2, 1, 'P1', 'V', 1, 10)", true},
        {"another employee", "update itensven set fun_codigo = 7", false},
        {"a delivered quantity up to the quantity", "update itensven set ivd_qtdeentregue = 2", false},
        {"a delivered quantity above the quantity", "update itensven set ivd_qtdeentregue = 3", true},
        {"another quantity", "update itensven set ivd_qtde = 5", true},
        {"another total with a new employee", "update itensven set ivd_total = 1, fun_codigo = 8", true},
        {"a deleted item", "delete from itensven", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const QString message = refusal(QString::fromUtf8(c.sql));
        if (c.refused)
            EXPECT_TRUE(message.contains("DAV BAIXADO OU CANCELADO: SEUS ITENS NÃO PODEM SER ALTERADOS"))
                << message.toStdString();
        else
            EXPECT_EQ(message, QString());
        EXPECT_EQ(all(totals).join(';') + all(stock).join(';'), before);
    }

    run({"update vendas set sit_codigo = 3 where ven_numero = 1"});
    EXPECT_TRUE(refusal("update itensven set fun_codigo = 9").contains("DAV BAIXADO OU CANCELADO"));
}

TEST_F(Triggers, RightsTextsFollowGrantsAtTheirOwnPosition)
{
    struct Case { const char* behaviour; const char* before; int permission; const char* grant; QString after; };
    const Case cases[] = {
        {"a null grant inside the text", "SSSSSSS", 5, "null", "SSSSNSS"},
        {"past the end pads with N", "SSSSS", 12, "'S'", "SSSSSNNNNNNS"},
        {"the first position of an empty text", nullptr, 1, "'S'", "S"},
        {"blanks inside are kept", "SS SS", 5, "'N'", "SS SN"},
        {"a blank right before the position stays", "SSS SS", 5, "'N'", "SSS NS"},
        {"the last position", nullptr, 600, "'S'", QString(599, 'N') + 'S'},
    };
    int user = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        ++user;
        run({QStringLiteral("insert into usuarios (usu_codigo, usu_apelido, usu_perfis) values (%1, 'U', %2)")
                 .arg(user)
                 .arg(c.before ? "'" + QString::fromUtf8(c.before) + "'" : QStringLiteral("null")),
             QStringLiteral("insert into config_perfil_usuarios (usu_codigo, pms_codigo, cpu_perfil) values (%1, %2, %3)")
                 .arg(user)
                 .arg(c.permission)
                 .arg(QLatin1String(c.grant))});
        EXPECT_EQ(one(QStringLiteral("select usu_perfis from usuarios where usu_codigo = %1").arg(user)), c.after);
    }

    // A revoked and a withdrawn grant, and the free flags beside them.
    run({"update config_perfil_usuarios set cpu_perfil = 'S', cpu_livre = 'N' where usu_codigo = 1 and pms_codigo = 5"});
    EXPECT_EQ(all("select usu_perfis, usu_perfislivre from usuarios where usu_codigo = 1"),
              QStringList({"SSSSSSS|NNNNN"}));
    run({"delete from config_perfil_usuarios where usu_codigo = 1"});
    EXPECT_EQ(all("select usu_perfis, usu_perfislivre from usuarios where usu_codigo = 1"),
              QStringList({"SSSS#SS|NNNN#"}));
}

TEST_F(Triggers, ProposalItemsKeepTheProposalTotals)
{
    run({"insert into produtos (pro_codigo, pro_descricao) values ('P1', 'CANETA')",
         "insert into propostas (pro_numero, loj_codigo, sit_codigo) values (1, 1, 1)",
         "insert into propostas (pro_numero, loj_codigo, sit_codigo) values (2, 1, 2)"});
    const QString header = "select pro_totalbruto, pro_totaldesc, pro_totalliquido, pro_quant, pro_percdesc "
                           "from propostas where pro_numero = 1";

    run({"insert into itenspro (pro_numero, ipr_numero, loj_codigo, pro_codigo, ipr_qtde, ipr_total, ipr_desconto) "
         "values (1, 1, 1, 'P1', 2, 200, 30)"});
    EXPECT_EQ(all(header), QStringList({"200.00|30.00|170.00|2.0000|15.00"}));
    run({"insert into itenspro (pro_numero, ipr_numero, loj_codigo, pro_codigo, ipr_qtde, ipr_total) "
         "values (1, 2, 1, 'P1', 1, 100)"});
    EXPECT_EQ(all(header), QStringList({"300.00|30.00|270.00|3.0000|10.00"}));
    run({"update itenspro set ipr_desconto = 0 where ipr_numero = 1"});
    EXPECT_EQ(all(header), QStringList({"300.00|0.00|300.00|3.0000|0.00"}));
    run({"delete from itenspro"});
    EXPECT_EQ(all(header), QStringList({"0.00|0.00|0.00|0.0000|0.00"}));

    EXPECT_TRUE(refusal("insert into itenspro (pro_numero, ipr_numero, pro_codigo, ipr_total) values (2, 1, 'P1', 5)")
                    .contains("PROPOSTA BAIXADA OU CANCELADA: SEUS ITENS NÃO PODEM SER ALTERADOS"));
}

TEST_F(Triggers, ManifestDocumentsKeepItsWeightAndCargoTotals)
{
    run({"insert into manifestoseletronicos (mne_numero) values (1)",
         "insert into itensmne (mne_numero, ime_numero, ime_pesobruto, ime_totalcarga) values (1, 1, 10.5, 100)",
         "insert into itensmne (mne_numero, ime_numero, ime_pesobruto) values (1, 2, 2)"});
    const QString header = "select mne_pesobruto, mne_totalcarga from manifestoseletronicos";
    EXPECT_EQ(all(header), QStringList({"12.50|100.00"}));
    run({"update itensmne set ime_totalcarga = 40 where ime_numero = 2"});
    EXPECT_EQ(all(header), QStringList({"12.50|140.00"}));
    run({"delete from itensmne where ime_numero = 1"});
    EXPECT_EQ(all(header), QStringList({"2.00|40.00"}));
}

// A new marker file on a workstation visits every step again; the database's own state keeps
// the withdrawal of permission 144 and the drop of the promotion tables from repeating.
TEST_F(Triggers, NewMarkerFileRepeatsNoDestructiveStep)
{
    run({"update perfil_modulossistema set pms_descricao = 'CREDORES' where pms_codigo = 144",
         "insert into usuarios (usu_codigo, usu_apelido) values (2, 'ANA')",
         "insert into config_perfil_usuarios (usu_codigo, pms_codigo, cpu_perfil) values (2, 144, 'S')",
         "insert into prod_scann (prs_codigo, prs_descricao) values ('A1', 'OFERTA')"});
    ASSERT_TRUE(AtualizarBanco(db.attachment(), db.root()).ok);
    EXPECT_EQ(one("select cpu_perfil from config_perfil_usuarios"), "N");
    EXPECT_EQ(one("select substring(usu_perfis from 144 for 1) from usuarios where usu_codigo = 2"), "N");

    run({"update config_perfil_usuarios set cpu_perfil = 'S'"});
    QFile::remove(MarcadorAtualizacao::caminho(db.root()));
    const ResultadoAtualizacao again = AtualizarBanco(db.attachment(), db.root());
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(again.falhas, QStringList());
    EXPECT_EQ(one("select cpu_perfil from config_perfil_usuarios"), "S");
    EXPECT_EQ(one("select prs_descricao from prod_scann"), "OFERTA");

    // Tables of the older layout are replaced by the current one, empty.
    run({"drop table condicao_scann", "drop table beneficio_scann", "drop table prod_scann",
         "create table prod_scann (prs_codigo varchar(30) not null, pro_codigo varchar(14))",
         "insert into prod_scann (prs_codigo) values ('OLD')"});
    QFile::remove(MarcadorAtualizacao::caminho(db.root()));
    const ResultadoAtualizacao third = AtualizarBanco(db.attachment(), db.root());
    EXPECT_EQ(third.falhas, QStringList());
    EXPECT_EQ(third.ausentes, QStringList());
    EXPECT_EQ(one("select count(*) from prod_scann"), "0");
    EXPECT_EQ(one("select count(*) from rdb$relation_constraints where rdb$constraint_name = 'FK_BENEFICIO_SCANN_1'"),
              "1");
}

TEST_F(Triggers, ObjectMissingAfterTheCatalogueIsListedInTheLog)
{
    ASSERT_TRUE(AtualizarBanco(db.attachment(), db.root()).ok);
    run({"alter table lojas drop loj_google_maps_key"});

    const ResultadoAtualizacao r = AtualizarBanco(db.attachment(), db.root());
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.comandosEnviados, 0);
    EXPECT_EQ(r.ausentes, QStringList({"column LOJAS.LOJ_GOOGLE_MAPS_KEY (01-11.11.2024)"}));
    QFile log(db.root() + "/Logs/AtualizaBanco_" + QDate::currentDate().toString("yyyy-MM-dd") + ".log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("objeto ausente: column LOJAS.LOJ_GOOGLE_MAPS_KEY (01-11.11.2024)"));
}

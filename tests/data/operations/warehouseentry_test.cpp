// The warehouse entry the database writes from a fiscal entry or a purchase (1): each product
// line enters as its linked supply, the source keeps the entry's number, and a refusal leaves
// nothing behind.
#include "operationstesting.h"
#include "tests/support/printers.h"

namespace {

// Purchase 60 (P1 and P2), fiscal entry 61 (P1) and purchase 62 whose P3 has no supply; P1 is
// linked to supplies 21 and 20 (the lowest is taken), P2 to 22.
class WarehouseEntryTest : public OperationsTest {
public:
    WarehouseEntryTest()
    {
        run({QStringLiteral("insert into departamentos (dep_codigo) values (3)"),
             QStringLiteral("insert into insumos (ins_codigo, ins_descricao, pro_codigo) values (21, 'TÁBUA B', 'P1')"),
             QStringLiteral("insert into insumos (ins_codigo, ins_descricao, pro_codigo) values (20, 'TÁBUA', 'P1')"),
             QStringLiteral("insert into insumos (ins_codigo, ins_descricao, pro_codigo) values (22, 'PREGO', 'P2')"),
             QStringLiteral("insert into compras (com_numero, loj_codigo, cre_codigo) values (60, 2, 5)"),
             QStringLiteral("insert into itenscom (com_numero, icp_numero, pro_codigo, icp_qtde, icp_preco, icp_total) "
                            "values (60, 1, 'P1', 4, 12.5, 50)"),
             QStringLiteral("insert into itenscom (com_numero, icp_numero, pro_codigo, icp_qtde, icp_preco, icp_total) "
                            "values (60, 2, 'P2', 100, 0.1, 10)"),
             QStringLiteral("insert into entradas_apoio (eta_numero, loj_codigo, cre_codigo) values (61, 1, 6)"),
             QStringLiteral("insert into itens_eta (eta_numero, ita_numero, pro_codigo, ita_qtde, ita_preco, ita_total) "
                            "values (61, 1, 'P1', 2, 11, 22)"),
             QStringLiteral("insert into compras (com_numero, loj_codigo, cre_codigo) values (62, 2, 5)"),
             QStringLiteral("insert into itenscom (com_numero, icp_numero, pro_codigo, icp_qtde, icp_preco, icp_total) "
                            "values (62, 1, 'P2', 1, 1, 1)"),
             QStringLiteral("insert into itenscom (com_numero, icp_numero, pro_codigo, icp_qtde, icp_preco, icp_total) "
                            "values (62, 2, 'P3', 1, 1, 1)")});
    }
    TGerarProcedimentosBD op(int numero, int tipo, int departamento = 3)
    {
        TGerarProcedimentosBD p = operacao(1, true);
        p.IdNumero = numero;
        p.IdUsuario = 7;
        p.IdDepartamento = departamento;
        p.IdTipo = tipo;
        return p;
    }
};

}  // namespace

TEST_F(WarehouseEntryTest, EntersTheLinesOfAPurchaseOrAFiscalEntryAsTheirSupplies)
{
    struct Case {
        int numero;
        int tipo;
        const char* origem;
        const char* cabecalho;
        QStringList itens;
    };
    const Case casos[] = {
        {60, 2, "compras where com_numero = 60", "3|2|2|5|7|60.00|104.0000|COMPRA NÚMERO: 60",
         {QStringLiteral("20|4.0000|12.5000|50.00"), QStringLiteral("22|100.0000|0.1000|10.00")}},
        {61, 1, "entradas_apoio where eta_numero = 61", "3|2|1|6|7|22.00|2.0000|ENTRADA FISCAL NÚMERO: 61",
         {QStringLiteral("20|2.0000|11.0000|22.00")}},
    };
    for (const Case& c : casos) {
        SCOPED_TRACE(c.numero);
        ASSERT_TRUE(runI(op(c.numero, c.tipo))) << env.MensagemErroBD.toStdString();
        const QString eal = one(QStringLiteral("select eal_numero from %1").arg(QLatin1String(c.origem)));
        EXPECT_EQ(one(QStringLiteral("select dep_codigo || '|' || sit_codigo || '|' || loj_codigo || '|' || cre_codigo || '|' || "
                                     "usu_codigo || '|' || eal_total || '|' || eal_quantidade || '|' || eal_obs from entradas_almox "
                                     "where eal_numero = %1").arg(eal)),
                  QString::fromUtf8(c.cabecalho));
        EXPECT_EQ(all(QStringLiteral("select ins_codigo, iea_qtde, iea_preco, iea_total from itenseal where eal_numero = %1 "
                                     "order by iea_numero").arg(eal)),
                  c.itens);
    }

    const QString compra = one(QStringLiteral("select eal_numero from compras where com_numero = 60"));
    struct Recusa {
        const char* behaviour;
        TGerarProcedimentosBD p;
        QString mensagem;
    };
    const Recusa recusas[] = {
        {"an entry given already", op(60, 2), QStringLiteral("Entrada já foi gerada no Almoxarifado. Núm. Entrada: %1").arg(compra)},
        {"a product without a supply", op(62, 2), QStringLiteral("Produto P3 sem insumo vinculado.")},
        {"an unknown department", op(62, 2, 9), QStringLiteral("Departamento 9 não cadastrado.")},
        {"an unknown purchase", op(99, 2), QStringLiteral("Compra 99 não cadastrada.")},
        {"an unknown kind", op(60, 3), QStringLiteral("Tipo de documento 3 inválido para o almoxarifado.")},
    };
    const QString antes = one(QStringLiteral("select (select count(*) from entradas_almox) || '|' || (select count(*) from itenseal) || "
                                             "'|' || (select coalesce(eal_numero, 0) from compras where com_numero = 62) from rdb$database"));
    for (const Recusa& r : recusas) {
        SCOPED_TRACE(r.behaviour);
        EXPECT_FALSE(runI(r.p));
        EXPECT_TRUE(env.MensagemErroBD.contains(r.mensagem)) << env.MensagemErroBD.toStdString();
        EXPECT_EQ(one(QStringLiteral("select (select count(*) from entradas_almox) || '|' || (select count(*) from itenseal) || '|' || "
                                     "(select coalesce(eal_numero, 0) from compras where com_numero = 62) from rdb$database")),
                  antes);
    }
}

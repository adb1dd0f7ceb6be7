// The purchase entry, entry invoice and sales document the database writes from a weighing ticket
// (20 to 22): the weighed lines with the net weight as quantity, the number kept on the ticket,
// and the refusals that leave nothing behind.
#include "operationstesting.h"
#include "tests/support/printers.h"

namespace {

// Purchase ticket 50 from supplier 5, whose CNPJ customer 4 shares (P2 was never weighed); sale
// ticket 51 to customer 1; purchase tickets 52 pending, 53 cancelled, 54 without weight and 55 from
// supplier 8, who is no customer; sale ticket 56 without a customer.
class WeighingDocumentsTest : public OperationsTest {
public:
    WeighingDocumentsTest()
    {
        run({QStringLiteral("insert into clientes (cli_codigo, cli_nome, cli_cpf_cnpj) values (4, 'SERRARIA', '11222333000181')"),
             QStringLiteral("insert into credores (cre_codigo, cre_nome, cre_cnpj, cre_situacao) values (5, 'SERRARIA', '11222333000181', 'A')"),
             QStringLiteral("insert into credores (cre_codigo, cre_nome, cre_cnpj, cre_situacao) values (8, 'SITIO', '99888777000166', 'A')"),
             QStringLiteral("alter sequence gen_numerontf restart with 100")});
        pesagem(50, 1, "1", 2, "5, null", "P1", 1200.5, 0.8, 960.40);
        run({QStringLiteral("insert into entradaspesagemitens (epe_numero, ipe_numero, pro_codigo, ipe_pesoliquido, ipe_preco, ipe_total) "
                            "values (50, 502, 'P2', 0, 1, 0)")});
        pesagem(51, 2, "2", 2, "null, 1", "P1", 300, 1.5, 450);
        pesagem(52, 1, "1", 1, "5, null", "P1", 10, 1, 10);
        pesagem(53, 1, "1", 3, "5, null", "P1", 10, 1, 10);
        pesagem(54, 1, "1", 2, "5, null", "P1", 0, 1, 0);
        pesagem(55, 1, "1", 2, "8, null", "P1", 10, 1, 10);
        pesagem(56, 1, "2", 2, "null, null", "P1", 10, 1, 10);
    }
    void pesagem(int numero, int loja, const char* tipomov, int situacao, const char* partes, const char* produto, double peso,
                 double preco, double total)
    {
        run({QStringLiteral("insert into entradaspesagem (pes_numero, loj_codigo, pes_tipomov, sit_codigo, cre_codigo, cli_codigo, "
                            "naf_cfop, pes_pesoliquido, pes_total) values (%1, %2, '%3', %4, %5, %6, %7, %8)")
                 .arg(numero).arg(loja).arg(QLatin1String(tipomov)).arg(situacao).arg(QLatin1String(partes))
                 .arg(*tipomov == '1' ? 1102 : 5102).arg(peso).arg(total),
             QStringLiteral("insert into entradaspesagemitens (epe_numero, ipe_numero, pro_codigo, ipe_pesoliquido, ipe_preco, ipe_total, "
                            "naf_cfop) values (%1, %1 * 10 + 1, '%2', %3, %4, %5, 1101)")
                 .arg(numero).arg(QLatin1String(produto)).arg(peso).arg(preco).arg(total)});
    }
    TGerarProcedimentosBD op(int code, int pesagem)
    {
        TGerarProcedimentosBD p = operacao(code, true);
        p.IdNumero = pesagem;
        p.IdUsuario = 7;
        p.IdLoja1 = 2;
        return p;
    }
    QString contagem()
    {
        return one(QStringLiteral("select (select count(*) from compras) || '|' || (select count(*) from itenscom) || '|' || "
                                  "(select count(*) from vendas) || '|' || (select count(*) from itensven) || '|' || "
                                  "(select count(*) from notasfiscais) || '|' || (select count(*) from itensntf) || '|' || "
                                  "(select list(coalesce(com_numero, 0) || coalesce(ven_numero, 0) || coalesce(ntf_numero, 0), ',') "
                                  "from entradaspesagem) from rdb$database"));
    }
};

}  // namespace

TEST_F(WeighingDocumentsTest, PurchaseSaleAndEntryInvoiceOfATicket)
{
    ASSERT_TRUE(runI(op(22, 50))) << env.MensagemErroBD.toStdString();
    const QString com = one(QStringLiteral("select com_numero from entradaspesagem where pes_numero = 50"));
    EXPECT_EQ(one(QStringLiteral("select cre_codigo || '|' || sit_codigo || '|' || loj_codigo || '|' || naf_cfop || '|' || usu_codigo "
                                 "|| '|' || com_tipocompra || '|' || com_quantidade || '|' || com_total || '|' || com_vrtotalnf || '|' || "
                                 "iif(com_data = current_date, 'hoje', '-') from compras where com_numero = %1").arg(com)),
              QStringLiteral("5|2|1|1102|7|1|1200.5000|960.40|960.40|hoje"));
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, icp_qtde, icp_preco, icp_total, naf_cfop, icp_liquido from itenscom "
                                 "where com_numero = %1").arg(com)),
              QStringList{QStringLiteral("P1|1200.5000|0.8000|960.40|1101|960.40")});

    ASSERT_TRUE(runI(op(21, 50))) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select p.ntf_numero || '|' || iif(p.ntf_notafiscal = n.ntf_notafiscal, 'igual', '-') || '|' || n.cli_codigo || '|' || "
                                 "n.ntf_tipo || '|' || n.naf_cfop || '|' || n.loj_codigo || '|' || n.ntf_emitida || '|' || n.ntf_total || "
                                 "'|' || n.ntf_quantidade from entradaspesagem p join notasfiscais n on n.ntf_numero = p.ntf_numero "
                                 "where p.pes_numero = 50")),
              QStringLiteral("101|igual|4|E|1102|2|N|960.40|1200.5000"));
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, inf_qtde, inf_preco, inf_total, naf_cfop from itensntf where ntf_numero = 101")),
              QStringList{QStringLiteral("P1|1200.5000|0.8000|960.40|1102")});

    ASSERT_TRUE(runI(op(20, 51))) << env.MensagemErroBD.toStdString();
    const QString ven = one(QStringLiteral("select ven_numero from entradaspesagem where pes_numero = 51"));
    EXPECT_EQ(one(QStringLiteral("select loj_codigo || '|' || cli_codigo || '|' || sit_codigo || '|' || usu_codigo || '|' || ven_quant "
                                 "|| '|' || ven_total || '|' || ven_totalliquido || '|' || ven_obs from vendas where ven_numero = %1").arg(ven)),
              QStringLiteral("2|1|1|7|300.0000|450.00|450.00|PESAGEM 51"));
    EXPECT_EQ(all(QStringLiteral("select loj_codigo, pro_codigo, ivd_operacao, ivd_qtde, ivd_preco, ivd_total, ivd_liquido from itensven "
                                 "where ven_numero = %1").arg(ven)),
              QStringList{QStringLiteral("2|P1|V|300.0000|1.5000|450.00|450.00")});
}

TEST_F(WeighingDocumentsTest, RefusalsLeaveNothingBehind)
{
    ASSERT_TRUE(runI(op(22, 50))) << env.MensagemErroBD.toStdString();
    ASSERT_TRUE(runI(op(21, 50))) << env.MensagemErroBD.toStdString();
    ASSERT_TRUE(runI(op(20, 51))) << env.MensagemErroBD.toStdString();
    const QString com = one(QStringLiteral("select com_numero from entradaspesagem where pes_numero = 50"));
    const QString ven = one(QStringLiteral("select ven_numero from entradaspesagem where pes_numero = 51"));
    struct Recusa {
        const char* behaviour;
        int code;
        int pesagem;
        QString mensagem;
    };
    const Recusa recusas[] = {
        {"a purchase entry given already", 22, 50, QStringLiteral("Entrada Avulsa já foi gerada: %1").arg(com)},
        {"an entry invoice given already", 21, 50, QStringLiteral("Nota Fiscal de Entrada já foi gerada: 101")},
        {"a sale given already", 20, 51, QStringLiteral("Venda já foi gerada: %1").arg(ven)},
        {"a sale ticket for a purchase", 22, 51, QStringLiteral("Tipo de Movimento deve ser de compra")},
        {"a sale ticket for an entry invoice", 21, 51, QStringLiteral("Tipo de Movimento deve ser de compra")},
        {"a purchase ticket for a sale", 20, 50, QStringLiteral("Tipo de Movimento deve ser de Venda")},
        {"a pending ticket", 22, 52, QStringLiteral("DOCUMENTO está pendente.")},
        {"a cancelled ticket", 21, 53, QStringLiteral("DOCUMENTO está cancelado.")},
        {"a ticket without weight", 22, 54, QStringLiteral("Pesagem 54 sem peso.")},
        {"a supplier who is no customer", 21, 55, QStringLiteral("Fornecedor não cadastrado como Cliente.")},
        {"a sale without a customer", 20, 56, QStringLiteral("Pesagem 56 sem cliente.")},
        {"an unknown ticket", 20, 99, QStringLiteral("Pesagem 99 não cadastrada.")},
    };
    const QString antes = contagem();
    for (const Recusa& r : recusas) {
        SCOPED_TRACE(r.behaviour);
        EXPECT_FALSE(runI(op(r.code, r.pesagem)));
        EXPECT_TRUE(env.MensagemErroBD.contains(r.mensagem)) << env.MensagemErroBD.toStdString();
        EXPECT_EQ(contagem(), antes);
    }
}

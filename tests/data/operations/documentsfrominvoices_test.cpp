// The purchase, purchase return and fiscal entry the database writes from an invoice (first
// library, 8 to 10): the supplier under the customer's CNPJ, the invoice's lines, the link kept on
// the invoice, and the refusals that leave nothing behind.
#include "operationstesting.h"
#include "tests/support/printers.h"

namespace {

// Entry invoice 1 and return invoice 2 of customer 4, whose CNPJ two active suppliers share
// (6 and 5: the lowest code is taken) beside an inactive 3; invoice 3 has a customer without one.
class DocumentsFromInvoicesTest : public OperationsTest {
public:
    DocumentsFromInvoicesTest()
    {
        run({QStringLiteral("insert into clientes (cli_codigo, cli_nome, cli_cpf_cnpj) values (4, 'ATACADO', '11222333000181')"),
             QStringLiteral("insert into credores (cre_codigo, cre_nome, cre_cnpj, cre_situacao) values (3, 'INATIVO', '11222333000181', 'I')"),
             QStringLiteral("insert into credores (cre_codigo, cre_nome, cre_cnpj, cre_situacao) values (6, 'ATACADO 2', '11222333000181', 'A')"),
             QStringLiteral("insert into credores (cre_codigo, cre_nome, cre_cnpj, cre_situacao) values (5, 'ATACADO', '11222333000181', 'A')")});
        nota(1, 4, "E");
        nota(2, 4, "S");
        nota(3, 1, "E");
    }
    void nota(int numero, int cliente, const char* tipo)
    {
        run({QStringLiteral("insert into notasfiscais (ntf_numero, ntf_notafiscal, cli_codigo, loj_codigo, ntf_tipo, naf_cfop, ntf_data, "
                            "ntf_total, ntf_totaldesc, ntf_vripi, ntf_vrfretenf, ntf_especie, ntf_serie, ntf_chave) "
                            "values (%1, %1%1, %2, 1, '%3', 1102, '2026-03-01', 130, 5, 2, 3, 'NFE', '1', 'CHAVE%1')")
                 .arg(numero).arg(cliente).arg(QLatin1String(tipo)),
             QStringLiteral("insert into itensntf (ntf_numero, inf_numero, inf_item, pro_codigo, inf_qtde, inf_preco, inf_total, "
                            "inf_valordesc, inf_liquido, naf_cfop, icm_codigo, pis_codigo, cof_codigo, ipi_codigo, inf_percicms, inf_vrbc, "
                            "inf_vricms, inf_vrfrete) values (%1, %1 * 10 + 1, 1, 'P1', 2, 50, 100, 5, 95, 1102, 0, 50, 50, 49, 18, 95, 17.1, 3)")
                 .arg(numero),
             QStringLiteral("insert into itensntf (ntf_numero, inf_numero, inf_item, pro_codigo, inf_qtde, inf_preco, inf_total, "
                            "inf_liquido, naf_cfop) values (%1, %1 * 10 + 2, 2, 'P2', 1, 30, 30, 30, 1403)").arg(numero)});
    }
    TGerarProcedimentosBD op(int code, int nota)
    {
        TGerarProcedimentosBD p = operacao(code, true);
        p.IdNumero = nota;
        p.IdUsuario = 7;
        p.IdLoja1 = 2;
        return p;
    }
    QString contagem()
    {
        return one(QStringLiteral("select (select count(*) from compras) || '|' || (select count(*) from itenscom) || '|' || "
                                  "(select count(*) from entradas_apoio) || '|' || (select count(*) from itens_eta) from rdb$database"));
    }
};

}  // namespace

TEST_F(DocumentsFromInvoicesTest, PurchaseAndPurchaseReturnFromAnInvoice)
{
    struct Case {
        int code;
        int nota;
        const char* tipoCompra;
    };
    for (const Case& c : {Case{10, 1, "1"}, Case{8, 2, "2"}}) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(runI(op(c.code, c.nota))) << env.MensagemErroBD.toStdString();
        const QString com = one(QStringLiteral("select com_numerogerada from notasfiscais where ntf_numero = %1").arg(c.nota));
        EXPECT_EQ(one(QStringLiteral("select com_numeronf || '|' || cre_codigo || '|' || sit_codigo || '|' || loj_codigo || '|' || naf_cfop "
                                     "|| '|' || usu_codigo || '|' || com_tipo || '|' || com_tipocompra || '|' || com_dataemissaonf || '|' || "
                                     "com_especie || '|' || com_chave || '|' || com_total || '|' || com_vrdesconto || '|' || com_vrtotalnf "
                                     "from compras where com_numero = %1").arg(com)),
                  QStringLiteral("%1%1|5|2|2|1102|7|A|%2|2026-03-01|NFE|CHAVE%1|130.00|5.00|130.00").arg(c.nota).arg(QLatin1String(c.tipoCompra)));
        EXPECT_EQ(all(QStringLiteral("select pro_codigo, icp_qtde, icp_preco, icp_total, naf_cfop, pis_codigo, ipi_codigo, icp_percicms, "
                                     "icp_vlrbcicms, icp_vlricms, icp_vlrdesconto, icp_liquido, icp_vlrtotal from itenscom "
                                     "where com_numero = %1 order by icp_numero").arg(com)),
                  QStringList({QStringLiteral("P1|2.0000|50.0000|100.00|1102|50|49|18.00|95.00|17.10|5.00|95.00|98.00"),
                               QStringLiteral("P2|1.0000|30.0000|30.00|1403|null|null|0.00|0.00|0.00|0.00|30.00|30.00")}));
    }

    struct Recusa {
        const char* behaviour;
        int code;
        int nota;
        const char* mensagem;
    };
    const Recusa recusas[] = {
        {"an invoice carried over already", 10, 1, "Compra já gerada da nota fiscal 1"},
        {"a return invoice for a purchase", 10, 2, "Nota fiscal 2 não é de entrada."},
        {"an entry invoice for a purchase return", 8, 1, "Nota fiscal 1 não é de saída."},
        {"a customer without an active supplier", 10, 3, "Cliente da nota fiscal 3 sem fornecedor ativo com o mesmo CNPJ/CPF."},
        {"an unknown invoice", 10, 99, "Nota fiscal 99 não cadastrada."},
    };
    const QString antes = contagem();
    for (const Recusa& r : recusas) {
        SCOPED_TRACE(r.behaviour);
        EXPECT_FALSE(runI(op(r.code, r.nota)));
        EXPECT_TRUE(env.MensagemErroBD.contains(QString::fromUtf8(r.mensagem))) << env.MensagemErroBD.toStdString();
        EXPECT_EQ(contagem(), antes);
    }
}

TEST_F(DocumentsFromInvoicesTest, FiscalEntryFromAnEntryInvoice)
{
    ASSERT_TRUE(runI(op(9, 1))) << env.MensagemErroBD.toStdString();
    const QString eta = one(QStringLiteral("select eta_numero from notasfiscais where ntf_numero = 1"));
    EXPECT_EQ(one(QStringLiteral("select eta_numeronf || '|' || cre_codigo || '|' || sit_codigo || '|' || loj_codigo || '|' || naf_cfop || "
                                 "'|' || usu_codigo || '|' || eta_tipomov || '|' || eta_dataemissaonf || '|' || eta_total || '|' || "
                                 "eta_vrtotalnf || '|' || eta_gerou_nf from entradas_apoio where eta_numero = %1").arg(eta)),
              QStringLiteral("11|5|2|2|1102|7|1|2026-03-01|130.00|130.00|N"));
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, ita_qtde, ita_preco, ita_total, naf_cfop, ita_percicms, ita_vlricms, ita_liquido, "
                                 "ita_vlrtotal from itens_eta where eta_numero = %1 order by ita_numero").arg(eta)),
              QStringList({QStringLiteral("P1|2.0000|50.0000|100.00|1102|18.00|17.10|95.00|98.00"),
                           QStringLiteral("P2|1.0000|30.0000|30.00|1403|0.00|0.00|30.00|30.00")}));
    EXPECT_FALSE(runI(op(9, 1)));
    EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("Entrada já gerada da nota fiscal 1: %1.").arg(eta)));
    EXPECT_FALSE(runI(op(9, 2)));
    EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("Nota fiscal 2 não é de entrada.")));
    EXPECT_EQ(one(QStringLiteral("select count(*) from entradas_apoio")), QStringLiteral("1"));
}

// 13: the fiscal exit of a fiscal transfer, once.
TEST_F(OperationsTest, FiscalExitOfAFiscalTransfer)
{
    run({QStringLiteral("update lojas set loj_uf = 'SP' where loj_codigo = 1"),
         QStringLiteral("update lojas set loj_uf = 'RJ', cli_codigo = 1 where loj_codigo = 2"),
         QStringLiteral("insert into transferencias (tra_numero, loj_codigoo, loj_codigod, tra_tipo) values (30, 1, 2, 'F')"),
         QStringLiteral("insert into itenstra (tra_numero, itr_numero, pro_codigo, itr_qtde, itr_preco, itr_total, itr_percicms) "
                        "values (30, 1, 'P1', 3, 12.5, 37.5, 12)"),
         QStringLiteral("insert into itenstra (tra_numero, itr_numero, pro_codigo, itr_qtde, itr_preco, itr_total) "
                        "values (30, 2, 'P2', 1, 10, 10)"),
         QStringLiteral("insert into transferencias (tra_numero, loj_codigoo, loj_codigod, tra_tipo) values (31, 1, 2, 'N')")});
    TGerarProcedimentosBD p = operacao(13, true);
    p.IdNumero = 30;
    p.IdLoja1 = 1;
    p.IdUsuario = 7;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select loj_codigo, cli_codigo, sit_codigo, naf_cfop, usu_codigo, sda_tipomov, sda_total, sda_quantidade, "
                                 "iif(sda_data = current_date, 'hoje', '-') from saidas_apoio")),
              QStringList{QStringLiteral("1|1|2|6152|7|1|47.50|4.0000|hoje")});
    EXPECT_EQ(all(QStringLiteral("select isa_item, pro_codigo, isa_qtde, isa_preco, isa_total, isa_liquido, isa_percicms, naf_cfop "
                                 "from itens_sda order by isa_numero")),
              QStringList({QStringLiteral("1|P1|3.0000|12.5000|37.50|37.50|12.00|6152"),
                           QStringLiteral("2|P2|1.0000|10.0000|10.00|10.00|0.00|6152")}));
    EXPECT_EQ(one(QStringLiteral("select tra_gerou_apoio from transferencias where tra_numero = 30")), QStringLiteral("S"));
    EXPECT_FALSE(runI(p));
    EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("Fisco de saída já gerado da transferência 30."))) << env.MensagemErroBD.toStdString();
    p.IdNumero = 31;
    EXPECT_FALSE(runI(p));
    EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("TIPO deve ser fiscal.")));
    EXPECT_EQ(one(QStringLiteral("select count(*) from saidas_apoio")), QStringLiteral("1"));
}

// 14: the invoice of a used or damaged goods movement, once, never of a cancelled one.
TEST_F(DocumentsFromInvoicesTest, InvoiceOfAUsedGoodsMovement)
{
    run({QStringLiteral("update lojas set cli_codigo = 1 where loj_codigo = 2"),
         QStringLiteral("alter sequence gen_numerontf restart with 100"),
         QStringLiteral("insert into entradas_ua (eua_numero, loj_codigo, sit_codigo, cre_codigo, eua_tipomov) values (40, 2, 2, 5, 'S')"),
         QStringLiteral("insert into itens_eua (eua_numero, iua_numero, pro_codigo, iua_qtde, iua_preco, iua_total) values (40, 1, 'P1', 2, 7.5, 15)"),
         QStringLiteral("insert into entradas_ua (eua_numero, loj_codigo, sit_codigo, eua_tipomov) values (41, 2, 2, 'E')"),
         QStringLiteral("insert into itens_eua (eua_numero, iua_numero, pro_codigo, iua_qtde, iua_preco, iua_total) values (41, 1, 'P2', 1, 4, 4)"),
         QStringLiteral("insert into entradas_ua (eua_numero, loj_codigo, sit_codigo, eua_tipomov) values (42, 2, 3, 'S')")});
    struct Case {
        int movimento;
        const char* nota;  // customer|type|CFOP|store
    };
    for (const Case& c : {Case{40, "4|S|5949|2"}, Case{41, "1|E|1949|2"}}) {
        SCOPED_TRACE(c.movimento);
        ASSERT_TRUE(runI(op(14, c.movimento))) << env.MensagemErroBD.toStdString();
        const QString ntf = one(QStringLiteral("select ntf_numero from entradas_ua where eua_numero = %1").arg(c.movimento));
        EXPECT_EQ(one(QStringLiteral("select cli_codigo || '|' || ntf_tipo || '|' || naf_cfop || '|' || loj_codigo from notasfiscais "
                                     "where ntf_numero = %1").arg(ntf)),
                  QLatin1String(c.nota));
        EXPECT_EQ(all(QStringLiteral("select count(*) from itensntf where ntf_numero = %1").arg(ntf)), QStringList{QStringLiteral("1")});
    }
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, inf_qtde, inf_total from itensntf i join entradas_ua m on m.ntf_numero = i.ntf_numero "
                                 "order by m.eua_numero")),
              QStringList({QStringLiteral("P1|2.0000|15.00"), QStringLiteral("P2|1.0000|4.00")}));
    EXPECT_FALSE(runI(op(14, 40)));
    EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("Nota Fiscal já gerada.")));
    EXPECT_FALSE(runI(op(14, 42)));
    EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("Movimento 42 cancelado.")));
}

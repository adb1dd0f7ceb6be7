// Invoices written by the database: per-store printed numbers, invoices of sales, deliveries,
// transfers and returns, copies, instalment splits, coupons gathered into an NF-e, manifest
// copies and platform identifiers.
#include "operationstesting.h"
#include "data/fb/dberror.h"
#include "data/schema/atualizarbanco.h"
#include "tests/support/printers.h"

namespace {

const QString kFalha = QStringLiteral("Transação não efetivada no banco de dados. ");

class InvoiceOperationsTest : public OperationsTest {
public:
    InvoiceOperationsTest()
    {
        // Store 40 lies outside every range of stores the old statements numbered.
        run({QStringLiteral("update lojas set loj_uf = 'CE', loj_crt = '2', cli_codigo = 50 where loj_codigo = 1"),
             QStringLiteral("update lojas set loj_uf = 'CE', loj_crt = '1', cli_codigo = 51 where loj_codigo = 2"),
             QStringLiteral("insert into lojas (loj_codigo, loj_nome, loj_nomeabr, loj_uf, loj_crt, cli_codigo) "
                            "values (40, 'LOJA 40', 'L40', 'CE', '1', 52)"),
             QStringLiteral("update clientes set cli_uf = 'CE' where cli_codigo = 1"),
             QStringLiteral("insert into clientes (cli_codigo, cli_nome, cli_uf) values (2, 'ANA PERNAMBUCO', 'PE')"),
             QStringLiteral("insert into clientes (cli_codigo, cli_nome, cli_uf) values (50, 'MATRIZ', 'CE')"),
             QStringLiteral("insert into clientes (cli_codigo, cli_nome, cli_uf) values (51, 'FILIAL', 'CE')"),
             QStringLiteral("insert into produtos (pro_codigo, pro_prccompra, pro_prccomprafiscal, pro_prccusto, pro_custofiscal) "
                            "values ('P1', 10, 0, 12, 0)"),
             QStringLiteral("insert into produtos (pro_codigo, pro_prccompra, pro_prccomprafiscal, pro_prccusto, pro_custofiscal) "
                            "values ('P2', 20, 22, 25, 26)"),
             QStringLiteral("insert into estoque (pro_codigo, loj_codigo, cis_codigo) values ('P1', 1, 301)"),
             QStringLiteral("insert into estoque (pro_codigo, loj_codigo, cis_codigo) values ('P2', 1, 302)"),
             QStringLiteral("insert into estoque (pro_codigo, loj_codigo, cis_codigo) values ('P1', 2, 311)"),
             QStringLiteral("insert into estoque (pro_codigo, loj_codigo, cis_codigo) values ('P1', 40, 341)"),
             QStringLiteral("insert into tributacaoestadualicms (tei_codigo, tei_percentual) values ('T', 18)")});
        for (int cfop : {5922, 6922, 5117, 6117, 5409, 1202, 12022, 5152, 5153, 5102, 6102, 5405, 2202})
            run({QStringLiteral("insert into naturezasfiscais (naf_cfop, icm_codigo, pis_codigo, cof_codigo, ipi_codigo, "
                                "cnr_codigo, naf_imposto) values (%1, 60, 1, 1, 53, 999, %2)")
                     .arg(cfop)
                     .arg(cfop == 5922 || cfop == 6922 ? QStringLiteral("null") : QStringLiteral("'T'"))});
    }

    // Sale `venda` of store `loja` for `cliente`: 2 × P1 at 15.00 (1.00 off) and 1 × P2 at 40.00.
    void venda(int venda, int loja, int cliente = 1)
    {
        run({QStringLiteral("insert into vendas (ven_numero, loj_codigo, cli_codigo, sit_codigo, ven_obs) "
                            "values (%1, %2, %3, 1, 'OBS %1')").arg(venda).arg(loja).arg(cliente),
             QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, ivd_operacao, ivd_qtde, "
                            "ivd_preco, ivd_total, ivd_desconto, ivd_percdesc, ivd_liquido) "
                            "values (%1, 1, %2, 'P1', 'V', 2, 15, 30, 1, 3.33, 29)").arg(venda).arg(loja),
             QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, ivd_operacao, ivd_qtde, "
                            "ivd_preco, ivd_total, ivd_desconto, ivd_percdesc, ivd_liquido) "
                            "values (%1, 2, %2, 'P2', 'V', 1, 40, 40, 0, 0, 40)").arg(venda).arg(loja)});
    }

    TGerarProcedimentosBD op(int code, int numero = 0, int loja = 1)
    {
        TGerarProcedimentosBD p = operacao(code, true);
        p.IdNumero = numero;
        p.IdLoja1 = loja;
        p.IdUsuario = 7;
        return p;
    }

    bool ok(const TGerarProcedimentosBD& p)
    {
        const bool done = runI(p);
        EXPECT_TRUE(done) << env.MensagemErroBD.toStdString();
        return done;
    }

    QString nota(int numero, const char* columns)
    {
        return one(QStringLiteral("select %1 from notasfiscais where ntf_numero = %2").arg(QLatin1String(columns)).arg(numero));
    }
    QStringList itens(int numero, const char* columns)
    {
        return all(QStringLiteral("select %1 from itensntf where ntf_numero = %2 order by inf_numero")
                       .arg(QLatin1String(columns))
                       .arg(numero));
    }
    // The next printed number of a store, drawn the way the operations draw it.
    QString numeroDaLoja(const QString& loja)
    {
        return one(QStringLiteral("execute block returns (n integer) as begin "
                                  "execute procedure g_numero_nf_loja(%1) returning_values :n; suspend; end").arg(loja));
    }
    int ultimaNota() { return one(QStringLiteral("select coalesce(max(ntf_numero), 0) from notasfiscais")).toInt(); }
};

}  // namespace

TEST_F(InvoiceOperationsTest, EveryStoreGetsItsNumberGeneratorWhenInsertedAndByTheUpgrade)
{
    EXPECT_EQ(all(QStringLiteral("select trim(rdb$generator_name) from rdb$generators "
                                 "where rdb$generator_name starting with 'GEN_NUMERONTF' "
                                 "and rdb$generator_name not starting with 'GEN_NUMERONTFS' order by 1")),
              QStringList({QStringLiteral("GEN_NUMERONTF"), QStringLiteral("GEN_NUMERONTF1"), QStringLiteral("GEN_NUMERONTF2"),
                           QStringLiteral("GEN_NUMERONTF40")}));

    // A database from before the mechanism: stores without generators and no trigger.
    run({QStringLiteral("drop trigger tg_lojas_numeracao_nf"),
         QStringLiteral("insert into lojas (loj_codigo, loj_nome) values (77, 'ANTIGA')")});
    EXPECT_EQ(one(QStringLiteral("select count(*) from rdb$generators where rdb$generator_name = 'GEN_NUMERONTF77'")),
              QStringLiteral("0"));
    AtualizacaoBanco upgrade(att(), db.root());
    upgrade.aplicarEsquemaBase();
    EXPECT_EQ(upgrade.falhas(), QStringList());
    EXPECT_EQ(one(QStringLiteral("select count(*) from rdb$generators where rdb$generator_name = 'GEN_NUMERONTF77'")),
              QStringLiteral("1"));
    run({QStringLiteral("insert into lojas (loj_codigo, loj_nome) values (78, 'NOVA')"),
         QStringLiteral("update lojas set loj_codigo = 79 where loj_codigo = 78")});
    EXPECT_EQ(all(QStringLiteral("select trim(rdb$generator_name) from rdb$generators "
                                 "where rdb$generator_name in ('GEN_NUMERONTF78', 'GEN_NUMERONTF79') order by 1")),
              QStringList({QStringLiteral("GEN_NUMERONTF78"), QStringLiteral("GEN_NUMERONTF79")}));
}

TEST_F(InvoiceOperationsTest, TheNumberHelperDrawsOnlyFromAStoresOwnGenerator)
{
    run({QStringLiteral("alter sequence gen_numerontf40 restart with 700")});
    EXPECT_EQ(numeroDaLoja(QStringLiteral("40")), QStringLiteral("701"));
    for (const char* loja : {"999", "0", "-1", "null"}) {
        SCOPED_TRACE(loja);
        try {
            numeroDaLoja(QString::fromUtf8(loja));
            ADD_FAILURE() << "a store without a generator gave a number";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral(" sem gerador de número de nota fiscal."))) << e.message().toStdString();
        }
    }
}

TEST_F(InvoiceOperationsTest, Op86BillsASaleOnceWithItsStoresNextNumber)
{
    struct Case { int loja; int cliente; const char* cfop; const char* icmssn; };
    const Case cases[] = {{1, 1, "5922", "S"}, {40, 2, "6922", "N"}};
    int numeroVenda = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loja);
        run({QStringLiteral("alter sequence gen_numerontf%1 restart with 10").arg(c.loja)});
        venda(++numeroVenda, c.loja, c.cliente);
        env.CodigoRetorno() = -5;
        ASSERT_TRUE(ok(op(86, numeroVenda)));
        const int numero = ultimaNota();
        EXPECT_EQ(env.CodigoRetorno(), numero);
        EXPECT_EQ(nota(numero, "ntf_notafiscal || '|' || naf_cfop || '|' || ntf_tipo || '|' || loj_codigo || '|' || cli_codigo "
                               "|| '|' || ntf_icmssn || '|' || ven_numero || '|' || ntf_obs || '|' || ntf_emitida || '|' || "
                               "sit_codigo || '|' || ntf_total || '|' || ntf_prazo || ntf_especie || ntf_serie || '|' || usu_codigo"),
                  QStringLiteral("11|%1|S|%2|%3|%4|%5|OBS %5|N|1|0.00|021|7").arg(QLatin1String(c.cfop)).arg(c.loja).arg(c.cliente)
                      .arg(QLatin1String(c.icmssn)).arg(numeroVenda));
        EXPECT_EQ(itens(numero, "inf_item, pro_codigo, inf_qtde, inf_preco, inf_total, inf_valordesc, inf_liquido, naf_cfop, "
                                "icm_codigo, ipi_codigo, cnr_codigo, coalesce(cis_codigo, 0), inf_vrbc, coalesce(inf_sit_trib, '-'), "
                                "inf_prccompra, inf_prccusto"),
                  QStringList({QStringLiteral("1|P1|2.0000|15.0000|30.00|1.00|29.00|%1|60|53|999|%2|0.00|-|10.0000|12.0000")
                                   .arg(QLatin1String(c.cfop)).arg(c.loja == 1 ? 301 : 341),
                               QStringLiteral("2|P2|1.0000|40.0000|40.00|0.00|40.00|%1|60|53|999|%2|0.00|-|22.0000|26.0000")
                                   .arg(QLatin1String(c.cfop)).arg(c.loja == 1 ? 302 : 0)}));
        EXPECT_EQ(one(QStringLiteral("select ntf_numero || '|' || ven_nofisco from vendas where ven_numero = %1").arg(numeroVenda)),
                  QStringLiteral("%1|11").arg(numero));

        // Already billed: no row, nothing written, no number drawn.
        env.CodigoRetorno() = -5;
        ASSERT_TRUE(ok(op(86, numeroVenda)));
        EXPECT_EQ(env.CodigoRetorno(), -5);
        EXPECT_EQ(ultimaNota(), numero);
        EXPECT_EQ(numeroDaLoja(QString::number(c.loja)), QStringLiteral("12"));
    }
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << "86 is silent";
}

TEST_F(InvoiceOperationsTest, Op90DeliveryInvoiceFollowsTheBillingInvoiceOnce)
{
    venda(200, 40);
    ASSERT_TRUE(ok(op(86, 200)));
    const int faturamento = env.CodigoRetorno();
    run({QStringLiteral("update itensven set ivd_loteentrega = 3 where ven_numero = 200 and ivd_numero = 2")});
    ASSERT_TRUE(ok(op(90, faturamento)));
    EXPECT_EQ(env.CodigoRetorno(), -1) << "goods already in a delivery lot";
    EXPECT_EQ(ultimaNota(), faturamento);

    run({QStringLiteral("update itensven set ivd_loteentrega = 0 where ven_numero = 200")});
    ASSERT_TRUE(ok(op(90, faturamento)));
    const int entrega = env.CodigoRetorno();
    EXPECT_EQ(entrega, ultimaNota());
    EXPECT_EQ(nota(entrega, "ntf_notafiscal || '|' || naf_cfop || '|' || ntf_numerontf || '|' || ven_numero || '|' || ntf_obs"),
              QStringLiteral("2|5117|%1|200|OBS 200").arg(faturamento));
    EXPECT_EQ(itens(entrega, "inf_item, pro_codigo, inf_liquido, inf_percicms, inf_vrbc, inf_vricms, inf_sit_trib"),
              QStringList({QStringLiteral("1|P1|29.00|18.00|29.00|5.22|T"), QStringLiteral("2|P2|40.00|18.00|40.00|7.20|T")}));
    EXPECT_EQ(one(QStringLiteral("select ntf_numeroent || '|' || ven_nocoo from vendas where ven_numero = 200")),
              QStringLiteral("%1|2").arg(entrega));

    ASSERT_TRUE(ok(op(90, faturamento)));
    EXPECT_EQ(env.CodigoRetorno(), 0) << "the delivery invoice exists";
    ASSERT_TRUE(ok(op(90, 99999)));
    EXPECT_EQ(env.CodigoRetorno(), 0) << "no billing invoice";
    EXPECT_EQ(ultimaNota(), entrega);
}

TEST_F(InvoiceOperationsTest, Op91And190TransferTheListedSalesOneLinePerProduct)
{
    struct Case { int code; const char* linhas; };
    // 190 leaves out the lines another store supplies.
    const Case cases[] = {{91, "P1|5.0000|10.0000|50.00|18.00|50.00|9.00"}, {190, "P1|4.0000|10.0000|40.00|18.00|40.00|7.20"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const int base = c.code * 10;
        venda(base + 1, 40);
        venda(base + 2, 40);
        venda(base + 3, 40);
        run({QStringLiteral("update itensven set ivd_operacao = 'D' where ven_numero = %1 and pro_codigo = 'P2'").arg(base + 1),
             QStringLiteral("update itensven set ivd_operacao = 'D' where ven_numero = %1 and pro_codigo = 'P2'").arg(base + 2),
             QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, ivd_operacao, ivd_qtde, ivd_total) "
                            "values (%1, 3, 1, 'P1', 'V', 1, 15)").arg(base + 2),
             QStringLiteral("alter sequence gen_lotenfe restart with 40")});
        TGerarProcedimentosBD p = op(c.code, 0, 2);
        p.IdLoja2 = 40;
        p.Condicao = QStringLiteral("%1, %2").arg(base + 1).arg(base + 2);
        ASSERT_TRUE(ok(p));
        const int numero = ultimaNota();
        EXPECT_EQ(nota(numero, "loj_codigo || '|' || cli_codigo || '|' || naf_cfop || '|' || ntf_icmssn || '|' || ntf_obs || '|' || "
                               "ntf_numlotenf || '|' || coalesce(ven_numero, 0)"),
                  QStringLiteral("40|51|5409|S|REF. LOTE NÚM: 41 - 2|41|0"));
        EXPECT_EQ(itens(numero, "pro_codigo, inf_qtde, inf_preco, inf_total, inf_percicms, inf_vrbc, inf_vricms"),
                  QStringList{QString::fromUtf8(c.linhas)});
        EXPECT_EQ(all(QStringLiteral("select ven_numero, coalesce(ntf_numerotra, 0) from vendas where ven_numero > %1 order by 1").arg(base)),
                  QStringList({QStringLiteral("%1|%2").arg(base + 1).arg(numero), QStringLiteral("%1|%2").arg(base + 2).arg(numero),
                               QStringLiteral("%1|0").arg(base + 3)}));
    }
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Transação realizada com sucesso")}) << "91 is silent";
}

TEST_F(InvoiceOperationsTest, SaleListsAreIntegersBoundOneByOne)
{
    venda(300, 1);
    struct Case { const char* condicao; const char* mensagem; };
    const Case cases[] = {
        {"", "Lista de números vazia."},
        {"300) or (1=1", "Lista de números inválida: \"300) or (1=1\""},
        {"300; delete from vendas", "Lista de números inválida: \"300; delete from vendas\""},
    };
    for (int code : {91, 93, 190}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(code) + " " + c.condicao);
            TGerarProcedimentosBD p = op(code, 0, 2);
            p.IdLoja2 = 1;
            p.Situacao = QStringLiteral("S");
            p.Condicao = QString::fromUtf8(c.condicao);
            EXPECT_FALSE(runI(p));
            EXPECT_EQ(env.MensagemErroBD, QString::fromUtf8(c.mensagem));
        }
    }
    EXPECT_EQ(ultimaNota(), 0);
    EXPECT_EQ(one(QStringLiteral("select count(*) from vendas")), QStringLiteral("1"));
}

TEST_F(InvoiceOperationsTest, Op93FlagsOnlyTheListedSales)
{
    venda(301, 1);
    venda(302, 1);
    venda(303, 1);
    TGerarProcedimentosBD p = op(93);
    p.Condicao = QStringLiteral("301,303");
    p.Situacao = QStringLiteral("S");
    ASSERT_TRUE(ok(p));
    EXPECT_EQ(all(QStringLiteral("select ven_selnfe from vendas order by ven_numero")),
              QStringList({QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("S")}));
    p.Situacao = QStringLiteral("X");
    EXPECT_FALSE(runI(p));
    EXPECT_EQ(env.MensagemErroBD, QStringLiteral("Situação de seleção inválida: \"X\"."));
}

TEST_F(InvoiceOperationsTest, Op100ReturnInvoiceCfopFollowsTheOriginsDeliveryInvoice)
{
    struct Case { int origem; int entrega; const char* cfop; };
    const Case cases[] = {{401, 0, "12022"}, {402, 9, "1202"}};
    int troca = 410;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cfop);
        venda(c.origem, 1);
        venda(++troca, 40, 2);
        run({QStringLiteral("update vendas set ntf_numeroent = %1 where ven_numero = %2").arg(c.entrega).arg(c.origem),
             QStringLiteral("update itensven set ivd_operacao = iif(ivd_numero = 1, 'D', 'T') where ven_numero = %1").arg(troca)});
        TGerarProcedimentosBD p = op(100, troca);
        p.IdNumero2 = c.origem;
        p.NumDoc = QStringLiteral("23260112345678000199550010000000111000000111");
        ASSERT_TRUE(ok(p));
        const int numero = env.CodigoRetorno();
        EXPECT_EQ(numero, ultimaNota());
        EXPECT_EQ(nota(numero, "naf_cfop || '|' || ntf_tipo || '|' || ntf_finalidade || '|' || ntf_numdocref || '|' || ntf_mod_ref "
                               "|| '|' || loj_codigo || '|' || cli_codigo || '|' || ven_numero || '|' || ntf_notafiscal"),
                  QStringLiteral("%1|E|4|23260112345678000199550010000000111000000111|55|40|2|%2|%3")
                      .arg(QLatin1String(c.cfop)).arg(troca).arg(troca - 410));
        EXPECT_EQ(itens(numero, "inf_item, pro_codigo, inf_liquido, inf_vrbc, inf_vricms"),
                  QStringList({QStringLiteral("1|P1|29.00|29.00|5.22"), QStringLiteral("2|P2|40.00|40.00|7.20")}));
        EXPECT_EQ(one(QStringLiteral("select ntf_numerodev from vendas where ven_numero = %1").arg(c.origem)),
                  QString::number(numero));
    }
}

TEST_F(InvoiceOperationsTest, Op101TransfersReturnedGoodsUnderTheStoresTransferCfop)
{
    struct Case { const char* parametro; const char* cfop; };
    // A store without parameter 219 transfers under 5152 instead of writing an invoice with no CFOP.
    const Case cases[] = {{nullptr, "5152"}, {"5153", "5153"}};
    int troca = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cfop);
        if (c.parametro)
            run({QStringLiteral("insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_valor) values (40, 219, %1)")
                     .arg(QLatin1String(c.parametro))});
        venda(++troca, 40);
        run({QStringLiteral("update itensven set ivd_operacao = 'D' where ven_numero = %1 and ivd_numero = 1").arg(troca)});
        TGerarProcedimentosBD p = op(101, troca, 40);
        p.IdLoja2 = 1;
        venda(450 + troca, 1);
        p.IdNumero2 = 450 + troca;
        ASSERT_TRUE(ok(p));
        const int numero = env.CodigoRetorno();
        EXPECT_EQ(nota(numero, "naf_cfop || '|' || loj_codigo || '|' || cli_codigo || '|' || ntf_icmssn || '|' || ntf_obs"),
                  QStringLiteral("%1|40|50|S|REF. DAV DE DEVOLUÇÃO-%2").arg(QLatin1String(c.cfop)).arg(troca));
        EXPECT_EQ(itens(numero, "inf_item, pro_codigo, inf_preco, inf_total, inf_vrbc, inf_vricms, coalesce(cis_codigo, 0)"),
                  QStringList{QStringLiteral("1|P1|10.0000|20.00|20.00|3.60|341")});
        EXPECT_EQ(one(QStringLiteral("select ntf_numerotrt from vendas where ven_numero = %1").arg(450 + troca)),
                  QString::number(numero));
    }
}

TEST_F(InvoiceOperationsTest, Op71CopiesAnInvoiceUnderTheGivenPrintedNumber)
{
    venda(600, 1);
    ASSERT_TRUE(ok(op(86, 600)));
    const int origem = env.CodigoRetorno();
    run({QStringLiteral("update notasfiscais set ntf_total = 70, ntf_marca = 'MARCA', sit_codigo = 2 where ntf_numero = %1").arg(origem),
         QStringLiteral("update itensntf set inf_vrfcp = 1.5 where ntf_numero = %1").arg(origem)});
    TGerarProcedimentosBD p = op(71, origem);
    p.IdNumero2 = 9123;
    p.IdUsuario = 1;
    ASSERT_TRUE(ok(p));
    const int copia = ultimaNota();
    EXPECT_NE(copia, origem);
    EXPECT_EQ(nota(copia, "ntf_notafiscal || '|' || sit_codigo || '|' || usu_codigo || '|' || ntf_total || '|' || ntf_marca || '|' "
                          "|| naf_cfop || '|' || cli_codigo || '|' || coalesce(ven_numero, 0)"),
              QStringLiteral("9123|1|1|0.00|MARCA|5922|1|0"));
    const char* colunas = "inf_item, pro_codigo, inf_qtde, inf_liquido, naf_cfop, inf_vrfcp, inf_prccompra";
    EXPECT_EQ(itens(copia, "inf_item, pro_codigo, inf_qtde, inf_liquido, naf_cfop, inf_vrfcp"),
              itens(origem, "inf_item, pro_codigo, inf_qtde, inf_liquido, naf_cfop, inf_vrfcp"));
    EXPECT_NE(itens(copia, colunas), itens(origem, colunas)) << "purchase prices are not part of the copy";
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("Transação realizada com sucesso"));
}

TEST_F(InvoiceOperationsTest, Op140SplitsAnInstalmentToTheCent)
{
    const QDate hoje = QDate::fromString(one(QStringLiteral("select current_date from rdb$database")), Qt::ISODate);
    run({QStringLiteral("insert into notasfiscais (ntf_numero) values (1)"),
         QStringLiteral("insert into financeirontf (ntf_numero, fnf_numero, fpg_codigo, plp_codigo, fnf_dtvenc, fnf_valor) "
                        "values (1, 1, 4, 3, '2020-01-01', 100)"),
         QStringLiteral("insert into financeirontf (ntf_numero, fnf_numero, fnf_valor) values (1, 2, 5)"),
         QStringLiteral("alter sequence gen_numerofnf restart with 10")});
    struct Case { const char* behaviour; QDate vencimento; int parcelas; QStringList esperado; };
    const QDate futuro = hoje.addDays(10);
    const Case cases[] = {
        {"due in the future: from its date", futuro, 3,
         {QStringLiteral("4|1|%1|33.33").arg(futuro.toString(Qt::ISODate)),
          QStringLiteral("4|1|%1|33.33").arg(futuro.addDays(30).toString(Qt::ISODate)),
          QStringLiteral("4|1|%1|33.34").arg(futuro.addDays(60).toString(Qt::ISODate))}},
        {"due already: from today", hoje.addDays(-3), 2,
         {QStringLiteral("4|1|%1|50.00").arg(hoje.addDays(30).toString(Qt::ISODate)),
          QStringLiteral("4|1|%1|50.00").arg(hoje.addDays(60).toString(Qt::ISODate))}},
        {"one instalment", futuro, 1, {QStringLiteral("4|1|%1|100.00").arg(futuro.toString(Qt::ISODate))}},
    };
    int parcela = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TGerarProcedimentosBD p = op(140, 1);
        p.IdNumero2 = parcela;
        p.IdFormaPag = 4;
        p.IdLote = c.parcelas;
        p.Parcela = 30;
        p.Data1 = c.vencimento;
        p.Valor = Currency(100);
        ASSERT_TRUE(ok(p));
        EXPECT_EQ(all(QStringLiteral("select fpg_codigo, plp_codigo, fnf_dtvenc, fnf_valor from financeirontf "
                                     "where ntf_numero = 1 and fnf_numero <> 2 order by fnf_numero")),
                  c.esperado);
        parcela = all(QStringLiteral("select max(fnf_numero) from financeirontf")).first().toInt();
        run({QStringLiteral("delete from financeirontf where fnf_numero not in (2, %1)").arg(parcela),
             QStringLiteral("update financeirontf set fnf_valor = 100 where fnf_numero = %1").arg(parcela)});
    }
    EXPECT_EQ(one(QStringLiteral("select fnf_valor from financeirontf where fnf_numero = 2")), QStringLiteral("5.00"));

    for (int parcelas : {0, -1}) {
        SCOPED_TRACE(parcelas);
        dialogs.clear();
        TGerarProcedimentosBD p = op(140, 1);
        p.IdNumero2 = parcela;
        p.IdLote = parcelas;
        p.Valor = Currency(100);
        EXPECT_FALSE(runI(p));
        EXPECT_EQ(dialogs.messageTexts(), QStringList{kFalha + QStringLiteral("Informe ao menos uma parcela.")});
    }
    EXPECT_EQ(one(QStringLiteral("select count(*) || '|' || sum(fnf_valor) from financeirontf")), QStringLiteral("2|105.00"))
        << "the instalment is kept";

    TGerarProcedimentosBD p = op(140, 1);
    p.IdNumero2 = 999;
    p.IdLote = 2;
    p.Valor = Currency(100);
    ASSERT_TRUE(ok(p));
    EXPECT_EQ(one(QStringLiteral("select count(*) from financeirontf")), QStringLiteral("2"))
        << "an instalment the invoice lacks creates no money";
}

TEST_F(InvoiceOperationsTest, SaleInvoiceProceduresWriteTheInvoiceTheFormLooksUp)
{
    struct Case { int code; const char* cfop; const char* valores; bool silent; };
    // The sale's net total is 60.00 after a header discount of 9.00 on 69.00.
    const Case cases[] = {
        {46, "5102", "1|P1|30.00|1.00|29.00;2|P2|40.00|0.00|40.00", false},
        {141, "5102", "1|P1|30.00|1.00|29.00;2|P2|40.00|0.00|40.00", true},
        {168, "5405", "1|P1|30.00|1.00|29.00;2|P2|40.00|0.00|40.00", false},
        {171, "5102", "1|P1|30.00|1.00|29.00;2|P2|40.00|0.00|40.00", false},
        {172, "5102", "1|P1|30.00|1.00|29.00;2|P2|40.00|0.00|40.00", false},
        {185, "5102", "1|P1|30.00|4.29|25.71;2|P2|40.00|5.71|34.29", false},
    };
    int numeroVenda = 700;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        venda(++numeroVenda, 40);
        run({QStringLiteral("update vendas set ven_totalliquido = 60 where ven_numero = %1").arg(numeroVenda),
             QStringLiteral("alter sequence gen_numerontf40 restart with 0")});
        dialogs.clear();
        ASSERT_TRUE(ok(op(c.code, numeroVenda, 40)));
        const QStringList notas = all(QStringLiteral("select ntf_numero from notasfiscais where ven_numero = %1").arg(numeroVenda));
        ASSERT_EQ(notas.size(), 1);
        const int numero = notas.first().toInt();
        EXPECT_EQ(nota(numero, "ntf_notafiscal || '|' || naf_cfop || '|' || ntf_tipo || '|' || ntf_finalidade || '|' || loj_codigo "
                               "|| '|' || ntf_emitida || sit_codigo || '|' || usu_codigo || '|' || ntf_total || '|' || ntf_liquido"),
                  QStringLiteral("1|%1|S|1|40|N1|7|70.00|%2").arg(QLatin1String(c.cfop), c.code == 185 ? QStringLiteral("60.00")
                                                                                                       : QStringLiteral("69.00")));
        EXPECT_EQ(itens(numero, "inf_item, pro_codigo, inf_total, inf_valordesc, inf_liquido").join(QLatin1Char(';')),
                  QString::fromUtf8(c.valores));
        EXPECT_EQ(dialogs.messageTexts().isEmpty(), c.silent);

        dialogs.clear();
        EXPECT_FALSE(runI(op(c.code, numeroVenda, 40)));
        ASSERT_EQ(dialogs.messageTexts().size(), 1);
        EXPECT_TRUE(dialogs.messageTexts().first().startsWith(kFalha));
        EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("Já existe nota fiscal não emitida do DAV %1 na loja 40.").arg(numeroVenda)))
            << env.MensagemErroBD.toStdString();
    }
}

TEST_F(InvoiceOperationsTest, Op150InvoicesTheLinesAnotherStoreSupplies)
{
    venda(800, 1);
    run({QStringLiteral("update itensven set loj_codigo = 40 where ven_numero = 800 and ivd_numero = 2")});
    ASSERT_TRUE(ok(op(46, 800, 1)));
    TGerarProcedimentosBD p = op(150, 800, 1);
    p.IdLoja2 = 40;
    ASSERT_TRUE(ok(p));
    EXPECT_EQ(all(QStringLiteral("select n.loj_codigo, n.ntf_notafiscal, i.pro_codigo from notasfiscais n "
                                 "join itensntf i on i.ntf_numero = n.ntf_numero where n.ven_numero = 800 order by 1")),
              QStringList({QStringLiteral("1|1|P1"), QStringLiteral("40|1|P2")}));
    p.IdLoja2 = 2;
    EXPECT_FALSE(runI(p));
    EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("DAV 800 sem itens da loja 2 para a nota fiscal.")))
        << env.MensagemErroBD.toStdString();
}

TEST_F(InvoiceOperationsTest, Ops47And169WriteTheEntryInvoiceOfAReturnDocument)
{
    for (int code : {47, 169}) {
        SCOPED_TRACE(code);
        venda(code, 1, 2);
        run({QStringLiteral("update itensven set ivd_operacao = 'D' where ven_numero = %1 and ivd_numero = 1").arg(code)});
        ASSERT_TRUE(ok(op(code, code, 1)));
        const QString numero = one(QStringLiteral("select ntf_numero from notasfiscais where ven_numero = %1").arg(code));
        EXPECT_EQ(nota(numero.toInt(), "naf_cfop || '|' || ntf_tipo || '|' || ntf_finalidade || '|' || cli_codigo"),
                  QStringLiteral("2202|E|4|2"));
        EXPECT_EQ(itens(numero.toInt(), "pro_codigo, inf_qtde"), QStringList{QStringLiteral("P1|2.0000")});
    }
}

TEST_F(InvoiceOperationsTest, Op170CopiesAnExitWithZeroTotals)
{
    run({QStringLiteral("insert into saidas_apoio (sda_numero, cli_codigo, loj_codigo, sit_codigo, naf_cfop, sda_data, sda_total, "
                        "sda_liquido, sda_especie, sda_percdesc) values (5, 1, 1, 2, 5102, '2026-03-02', 70, 69, '9', 1.5)"),
         QStringLiteral("insert into itens_sda (sda_numero, isa_numero, pro_codigo, isa_qtde, isa_preco, isa_total, isa_liquido, "
                        "isa_desconto, isa_item, cis_codigo) values (5, 1, 'P1', 2, 15, 30, 29, 1, 1, 301)"),
         QStringLiteral("insert into financeirosda (sda_numero, fin_numero, fpg_codigo, plp_codigo, fin_valorfpg, fin_valorpago) "
                        "values (5, 1, 4, 2, 69, 70)"),
         QStringLiteral("alter sequence gen_numerosda restart with 20")});
    TGerarProcedimentosBD p = op(170, 5);
    ASSERT_TRUE(ok(p));
    EXPECT_EQ(one(QStringLiteral("select sit_codigo || '|' || usu_codigo || '|' || sda_total || '|' || sda_liquido || '|' || sda_data "
                                 "|| '|' || sda_especie || '|' || sda_percdesc from saidas_apoio where sda_numero = 21")),
              QStringLiteral("1|7|0.00|0.00|2026-03-02|9|1.50000"));
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, isa_qtde, isa_total, isa_liquido, isa_desconto, isa_item, cis_codigo "
                                 "from itens_sda where sda_numero = 21")),
              QStringList{QStringLiteral("P1|2.0000|30.00|29.00|1.00|1|301")});
    EXPECT_EQ(all(QStringLiteral("select fpg_codigo, plp_codigo, fin_valorfpg, fin_valorpago from financeirosda where sda_numero = 21")),
              QStringList{QStringLiteral("4|2|69.00|70.00")});
}

TEST_F(InvoiceOperationsTest, Op175GathersTheCustomersCouponsOfThePeriod)
{
    const char* const chaveSat = "2326031234567800019959000123456781000000011";
    run({QStringLiteral("insert into saidas_apoio (sda_numero, cli_codigo, loj_codigo, sit_codigo, sda_data, sda_especie, sda_chave) "
                        "values (1, 1, 40, 2, '2026-03-02', '9', null)"),
         QStringLiteral("insert into saidas_apoio (sda_numero, cli_codigo, loj_codigo, sit_codigo, sda_data, sda_especie) "
                        "values (2, 1, 40, 2, '2026-03-10', '9')"),
         QStringLiteral("insert into saidas_apoio (sda_numero, cli_codigo, loj_codigo, sit_codigo, sda_data, sda_especie) "
                        "values (3, 1, 40, 2, '2026-04-10', '9')"),  // after the period
         QStringLiteral("insert into saidas_apoio (sda_numero, cli_codigo, loj_codigo, sit_codigo, sda_data, sda_especie, sda_chave) "
                        "values (4, 1, 40, 2, '2026-03-05', '2', '%1')").arg(QLatin1String(chaveSat)),
         QStringLiteral("insert into itens_sda (sda_numero, isa_numero, pro_codigo, isa_qtde, isa_preco, isa_total, isa_liquido, "
                        "isa_desconto, isa_percdesc) values (1, 1, 'P1', 1, 15, 15, 14, 1, 6.67)"),
         QStringLiteral("insert into itens_sda (sda_numero, isa_numero, pro_codigo, isa_qtde, isa_preco, isa_total, isa_liquido, "
                        "isa_cancelado) values (1, 2, 'P2', 1, 40, 40, 40, 'S')"),
         QStringLiteral("insert into itens_sda (sda_numero, isa_numero, pro_codigo, isa_qtde, isa_preco, isa_total, isa_liquido) "
                        "values (2, 3, 'P2', 2, 40, 80, 80)"),
         QStringLiteral("insert into itens_sda (sda_numero, isa_numero, pro_codigo, isa_qtde, isa_preco, isa_total, isa_liquido) "
                        "values (4, 4, 'P1', 3, 15, 45, 45)"),
         QStringLiteral("alter sequence gen_numerontf40 restart with 0")});
    TGerarProcedimentosBD p = op(175, 0, 40);
    p.IdCliente = 1;
    p.Data1 = QDate(2026, 3, 1);
    p.Data2 = QDate(2026, 3, 31);
    p.NumDoc = QStringLiteral("N");
    ASSERT_TRUE(ok(p));
    const int numero = env.CodigoRetorno();
    EXPECT_EQ(nota(numero, "ntf_notafiscal || '|' || naf_cfop || '|' || cli_codigo || '|' || loj_codigo || '|' || ntf_obs || '|' || "
                           "ntf_mod_ref || '|' || coalesce(ntf_numsat, '-') || '|' || ntf_sistema"),
              QStringLiteral("1|5929|1|40|NF-e gerada em periodo de 01/03/2026 ate 31/03/2026|65|-|N"));
    EXPECT_EQ(itens(numero, "inf_item, pro_codigo, inf_qtde, inf_liquido, inf_valordesc, naf_cfop, icm_codigo, pis_codigo, "
                            "inf_sit_trib, inf_adicionais"),
              QStringList({QStringLiteral("1|P1|1.0000|14.00|1.00|5929|41|49|N|NOSSO NÚM: 1"),
                           QStringLiteral("2|P2|2.0000|80.00|null|5929|41|49|N|NOSSO NÚM: 2")}))
        << "the cancelled line stays out";
    EXPECT_EQ(all(QStringLiteral("select sda_numero, coalesce(ntf_numero, 0) from saidas_apoio order by 1")),
              QStringList({QStringLiteral("1|%1").arg(numero), QStringLiteral("2|%1").arg(numero), QStringLiteral("3|0"),
                           QStringLiteral("4|0")}));

    // The SAT module's coupons, by the nine characters of the key from position 23.
    p.NumDoc = QStringLiteral("000123456");
    ASSERT_TRUE(ok(p));
    const int sat = env.CodigoRetorno();
    EXPECT_EQ(nota(sat, "ntf_notafiscal || '|' || ntf_mod_ref || '|' || ntf_numsat"), QStringLiteral("2|59|000123456"));
    EXPECT_EQ(itens(sat, "pro_codigo, inf_qtde"), QStringList{QStringLiteral("P1|3.0000")});

    // Nothing left: the numbers are drawn, nothing is written.
    p.NumDoc = QStringLiteral("N");
    ASSERT_TRUE(ok(p));
    EXPECT_EQ(env.CodigoRetorno(), sat + 1);
    EXPECT_EQ(ultimaNota(), sat);
}

TEST_F(InvoiceOperationsTest, Op186CopiesAManifestWithoutDoublingItsTotals)
{
    run({QStringLiteral("insert into manifestoseletronicos (mne_numero, loj_codigo, mne_data, sit_codigo, mne_numme, mne_ciot, "
                        "mne_ufcarga, reb_placa2, mne_rntrc_contratante) values (3, 1, '2026-01-05', 2, 44, 'CIOT1', 'CE', 'ABC1234', 'R1')"),
         QStringLiteral("insert into itensmne (mne_numero, ime_numero, ime_chave, ime_pesobruto, ime_totalcarga, ime_segcodbarra) "
                        "values (3, 1, 'K1', 100, 1000, 'S1')"),
         QStringLiteral("insert into itensmne (mne_numero, ime_numero, ime_chave, ime_pesobruto, ime_totalcarga) "
                        "values (3, 2, 'K2', 50, 500)"),
         QStringLiteral("alter sequence gen_numeromne restart with 8")});
    ASSERT_EQ(one(QStringLiteral("select mne_pesobruto || '|' || mne_totalcarga from manifestoseletronicos where mne_numero = 3")),
              QStringLiteral("150.00|1500.00"));
    TGerarProcedimentosBD p = op(186, 3);
    p.IdNumero2 = 45;
    ASSERT_TRUE(ok(p));
    EXPECT_EQ(one(QStringLiteral("select sit_codigo || '|' || mne_numme || '|' || usu_codigo || '|' || mne_ciot || '|' || mne_ufcarga "
                                 "|| '|' || reb_placa2 || '|' || mne_rntrc_contratante || '|' || mne_pesobruto || '|' || mne_totalcarga "
                                 "|| '|' || iif(mne_data = current_date, 'S', 'N') from manifestoseletronicos where mne_numero = 9")),
              QStringLiteral("1|45|7|CIOT1|CE|ABC1234|R1|150.00|1500.00|S"));
    EXPECT_EQ(all(QStringLiteral("select ime_chave, ime_pesobruto, coalesce(ime_segcodbarra, '-') from itensmne "
                                 "where mne_numero = 9 order by ime_numero")),
              QStringList({QStringLiteral("K1|100.00|S1"), QStringLiteral("K2|50.00|-")}));
}

TEST_F(InvoiceOperationsTest, Ops187And188KeepThePlatformsXmlIdentifiers)
{
    run({QStringLiteral("insert into saidas_apoio (sda_numero, sda_idxml) values (8, 'ANTES')"),
         QStringLiteral("insert into notasfiscais (ntf_numero) values (8)")});
    struct Case { int code; int motivo; const char* select; const char* esperado; };
    const Case cases[] = {
        {187, 3, "select sda_idxml || '|' || sda_idxmlcanc from saidas_apoio", "ANTES|ID'CANC"},
        {187, 2, "select sda_idxml || '|' || sda_idxmlcanc from saidas_apoio", "ID'AUT|ID'CANC"},
        {188, 2, "select ntf_idxml from notasfiscais", "ID'AUT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + "/" + std::to_string(c.motivo));
        TGerarProcedimentosBD p = op(c.code, 8);
        p.IdMotivo = c.motivo;
        p.NumDoc = c.motivo == 2 ? QStringLiteral("ID'AUT") : QStringLiteral("ID'CANC");
        ASSERT_TRUE(ok(p));
        EXPECT_EQ(one(QString::fromUtf8(c.select)), QString::fromUtf8(c.esperado));
    }
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << "both are silent";

    TGerarProcedimentosBD p = op(188, 8);
    p.IdMotivo = 3;
    p.NumDoc = QStringLiteral("OUTRO");
    EXPECT_FALSE(runI(p));
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList{kFalha + QStringLiteral("Motivo 3 não aceito: a nota fiscal guarda só o identificador do XML de "
                                                  "autorização (motivo 2).")});
    EXPECT_EQ(one(QStringLiteral("select ntf_idxml from notasfiscais")), QStringLiteral("ID'AUT"));
}

TEST_F(InvoiceOperationsTest, AFailureRollsBackTheWholeInvoiceWithItsMessage)
{
    venda(900, 1);
    venda(901, 1);
    // The issuing store does not exist: nothing of the transfer stays, and the user reads why.
    TGerarProcedimentosBD p = op(190, 0, 2);
    p.IdLoja2 = 555;
    p.Condicao = QStringLiteral("900,901");
    EXPECT_FALSE(runI(p));
    EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("Loja não informada ou não cadastrada: sem gerador de número de nota fiscal."))) << env.MensagemErroBD.toStdString();
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts().first().startsWith(kFalha));
    EXPECT_EQ(ultimaNota(), 0);
    EXPECT_EQ(one(QStringLiteral("select count(*) from vendas where ntf_numerotra is not null")), QStringLiteral("0"));

    // Lines refused after the header was written leave neither behind, nor the sale's link.
    run({QStringLiteral("alter table itensntf add constraint ck_teste_qtde check (inf_qtde < 100)"),
         QStringLiteral("update itensven set ivd_qtde = 200 where ven_numero = 901 and ivd_numero = 2")});
    for (int code : {86, 46}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(runI(op(code, 901, 1)));
        EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("CK_TESTE_QTDE"))) << env.MensagemErroBD.toStdString();
        EXPECT_EQ(ultimaNota(), 0);
    }
    EXPECT_EQ(one(QStringLiteral("select coalesce(ntf_numero, 0) || '|' || coalesce(ven_nofisco, 0) from vendas where ven_numero = 901")),
              QStringLiteral("0|0"));
}

// The second library's notes from fiscal exits, sales and stock adjustments, its production-order,
// purchase-transfer and price operations, and its delivery and assembly operations: every row they
// write against values worked out here with exact decimals.
#include "operationstesting.h"

#include "core/decimal.h"
#include "tests/support/printers.h"

namespace {

const QString kSucesso = QStringLiteral("Transação realizada com sucesso");
const QString kFalha = QStringLiteral("Transação não efetivada no banco de dados. ");

Decimal dec(const char* text)
{
    return *Decimal::parse(QString::fromLatin1(text));
}

// The header discount of a fiscal exit record as the note's share of one item: the percentage at
// six places, the share at two.
QString partilha(const char* desconto, const char* total, const char* item)
{
    const Decimal perc = Decimal::divide(dec(desconto) * Decimal(100), dec(total), 8).truncated(6);
    return (Decimal::divide(perc, Decimal(100), 8) * dec(item)).rounded(2).toString(2);
}

QString menos(const char* a, const QString& b)
{
    return (dec(a) - *Decimal::parse(b)).toString(2);
}

// Stores 1 (SP, Simples Nacional) and 2 (RJ), store 40 (SP), each with its own note numbers;
// store 2's customer record; products P1 to P3 with stock rows in stores 1 and 2 (P3 only in 1).
class DocumentOperationsTest : public OperationsTest {
public:
    DocumentOperationsTest()
    {
        run({QStringLiteral("update lojas set loj_uf = 'SP', loj_crt = '2', loj_cnpj = '11111111000111', cli_codigo = 8, "
                            "cre_codigo = 9 where loj_codigo = 1"),
             QStringLiteral("update lojas set loj_uf = 'RJ', loj_crt = '1', loj_cnpj = '22222222000122' where loj_codigo = 2"),
             QStringLiteral("insert into lojas (loj_codigo, loj_nome, loj_nomeabr, loj_uf, loj_cnpj) "
                            "values (40, 'LOJA 40', 'L40', 'SP', '40404040000140')"),
             QStringLiteral("insert into clientes (cli_codigo, cli_nome, cli_uf, cli_cpf_cnpj) values (5, 'FILIAL RJ', 'RJ', '22222222000122')"),
             QStringLiteral("insert into clientes (cli_codigo, cli_nome, cli_uf, cli_cpf_cnpj) values (6, 'FILIAL SP', 'SP', '40404040000140')"),
             QStringLiteral("insert into clientes (cli_codigo, cli_nome, cli_uf, cli_cpf_cnpj) values (3, 'SEM UF', null, '33333333000133')"),
             QStringLiteral("insert into produtos (pro_codigo, pro_prccompra, pro_prccomprafiscal, pro_prccusto, pro_custofiscal, "
                            "pro_reducaoicms) values ('P1', 10, 12.3456, 11, 0, 0)"),
             QStringLiteral("insert into produtos (pro_codigo, pro_prccompra, pro_prccomprafiscal, pro_prccusto, pro_custofiscal, "
                            "pro_reducaoicms) values ('P2', 20, 0, 25, 26, 33.33)"),
             QStringLiteral("insert into produtos (pro_codigo, pro_prccompra, pro_prccomprafiscal, pro_prccusto, pro_custofiscal) "
                            "values ('P3', 5, 4.5, 6, 0)"),
             QStringLiteral("insert into estoque (pro_codigo, loj_codigo, pro_imposto, naf_cfop, pro_aliqaux, ipi_cod_sai, cis_codigo, "
                            "pis_codigoent, cof_codigoent, pro_preco1) values ('P1', 1, 'S', 5102, 0, 53, 301, 50, 51, 19.9)"),
             QStringLiteral("insert into estoque (pro_codigo, loj_codigo, pro_imposto, naf_cfop, pro_aliqaux, ipi_cod_sai, cis_codigo, "
                            "pis_codigoent, cof_codigoent, pro_preco1) values ('P2', 1, 'F', 5405, 0, 99, 302, 70, 71, 29.9)"),
             QStringLiteral("insert into estoque (pro_codigo, loj_codigo, pro_imposto, naf_cfop, pro_aliqaux, ipi_cod_sai, cis_codigo, "
                            "pis_codigoent, cof_codigoent, pro_preco1) values ('P3', 1, 'T', 5102, 4.5, 50, 303, 50, 51, 9.9)"),
             QStringLiteral("insert into estoque (pro_codigo, loj_codigo, pro_imposto, naf_cfop, pro_aliqaux, cis_codigo, "
                            "pis_codigoent, cof_codigoent, pro_preco1) values ('P1', 2, 'J', 5405, 0, 311, 52, 53, 21)"),
             QStringLiteral("insert into estoque (pro_codigo, loj_codigo, pro_imposto, naf_cfop, pro_aliqaux, cis_codigo, "
                            "pis_codigoent, cof_codigoent, pro_preco1) values ('P2', 2, '6', 5102, null, 312, 52, 53, 31)"),
             // Only the rows above: several cases are about a product with no row in a store, so
             // the empty rows the stock triggers give every product and store go.
             QStringLiteral("delete from estoque where pro_preco1 is null")});
        // Fiscal natures: each CFOP's codes are its own, so a line shows which nature it took them from.
        for (int cfop : {5929, 5949, 5409, 5905, 6409, 6102, 5152, 6152, 1202})
            run({QStringLiteral("insert into naturezasfiscais (naf_cfop, icm_codigo, pis_codigo, cof_codigo, ipi_codigo, cnr_codigo) "
                                "values (%1, %2, %3, %4, %5, %6)")
                     .arg(cfop).arg(cfop % 100).arg(cfop % 1000 / 10).arg(cfop % 1000 / 10 + 1).arg(cfop % 97).arg(cfop + 1)});
        env.crtLojaAtual = [this] { return crt; };
        env.usuarioLogado = [] { return 7; };
    }

    TGerarProcedimentosBDII op(int code, int numero = 0)
    {
        TGerarProcedimentosBDII p = operacao(code, true);
        p.IdNumero = numero;
        p.IdUsuario = 7;
        return p;
    }
    bool ok(const TGerarProcedimentosBDII& p)
    {
        const bool done = runII(p);
        EXPECT_TRUE(done) << env.MensagemErroBD.toStdString();
        return done;
    }
    int ultimaNota() { return one(QStringLiteral("select max(ntf_numero) from notasfiscais")).toInt(); }
    QString nota(int numero, const char* columns)
    {
        return one(QStringLiteral("select %1 from notasfiscais where ntf_numero = %2").arg(QLatin1String(columns)).arg(numero));
    }
    QStringList itens(int numero, const char* columns)
    {
        return all(QStringLiteral("select %1 from itensntf where ntf_numero = %2 order by inf_numero")
                       .arg(QLatin1String(columns)).arg(numero));
    }
    QString numeroLoja(int loja)
    {
        return one(QStringLiteral("select gen_id(gen_numerontf%1, 0) from rdb$database").arg(loja));
    }

    // A fiscal exit record with its items (product, total, own discount) and one payment.
    struct ItemFisco {
        const char* produto;
        const char* total;
        const char* desconto;
        const char* percicms;
    };
    void fisco(int numero, int loja, int situacao, const char* total, const char* desconto, std::initializer_list<ItemFisco> itens,
               const char* chave = "35260111111111000111590010000012341234567890")
    {
        run({QStringLiteral("insert into saidas_apoio (sda_numero, loj_codigo, sit_codigo, cli_codigo, sda_total, sda_desconto, "
                            "sda_percdesc, sda_numeronf, sda_chave, sda_obs) values (%1, %2, %3, 5, %4, %5, 2.5, %6, '%7', 'OBS %1')")
                 .arg(numero).arg(loja).arg(situacao).arg(QLatin1String(total), QLatin1String(desconto)).arg(numero + 1000)
                 .arg(QLatin1String(chave)),
             QStringLiteral("insert into financeirosda (sda_numero, fin_numero, plp_codigo, fpg_codigo, fin_valorfpg) "
                            "values (%1, %1, 3, 4, %2)").arg(numero).arg(QLatin1String(total))});
        int n = 0;
        for (const ItemFisco& i : itens) {
            ++n;
            const Decimal liquido = dec(i.total) - dec(i.desconto);
            run({QStringLiteral("insert into itens_sda (sda_numero, isa_numero, isa_item, pro_codigo, isa_qtde, isa_preco, isa_total, "
                                "isa_desconto, isa_percdesc, isa_liquido, isa_percicms, icm_codigo) "
                                "values (%1, %2, %3, '%4', 2, %5 / 2.0, %5, %6, 1.5, %7, %8, 60)")
                     .arg(numero).arg(numero * 10 + n).arg(n).arg(QLatin1String(i.produto), QLatin1String(i.total),
                                                                 QLatin1String(i.desconto), liquido.toString(2),
                                                                 QLatin1String(i.percicms))});
        }
    }

    QString crt = QStringLiteral("2");
};

}  // namespace

// 1: settled records become exit notes; the header discount goes to the items that carry none.
TEST_F(DocumentOperationsTest, Op1ExitNoteSharesTheRecordDiscount)
{
    struct Case {
        const char* behaviour;
        int numero;
        int loja;
        const char* total;
        const char* desconto;
        std::initializer_list<ItemFisco> itens;
        QStringList esperado;  // inf_item|product|total|discount|net
    };
    const Case cases[] = {
        {"no item has its own discount: each gets the header percentage", 10, 1, "300.00", "30.00",
         {{"P1", "100.00", "0", "0"}, {"P2", "200.00", "0", "0"}},
         {QStringLiteral("1|P1|100.00|%1|%2").arg(partilha("30", "300", "100"), menos("100", partilha("30", "300", "100"))),
          QStringLiteral("2|P2|200.00|%1|%2").arg(partilha("30", "300", "200"), menos("200", partilha("30", "300", "200")))}},
        {"a percentage of recurring places rounds each share", 11, 2, "90.00", "10.00",
         {{"P1", "30.00", "0", "0"}, {"P2", "60.00", "0", "0"}},
         {QStringLiteral("1|P1|30.00|%1|%2").arg(partilha("10", "90", "30"), menos("30", partilha("10", "90", "30"))),
          QStringLiteral("2|P2|60.00|%1|%2").arg(partilha("10", "90", "60"), menos("60", partilha("10", "90", "60")))}},
        {"items with their own discount: the others get none", 12, 1, "100.00", "5.00",
         {{"P1", "50.00", "5.00", "0"}, {"P3", "50.00", "0", "0"}},
         {QStringLiteral("1|P1|50.00|5.00|45.00"), QStringLiteral("2|P3|50.00|0.00|50.00")}},
        {"a record of total 0 has no share instead of failing", 14, 40, "0", "0",
         {{"P1", "0", "0", "0"}},
         {QStringLiteral("1|P1|0.00|0.00|0.00")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        fisco(c.numero, c.loja, 2, c.total, c.desconto, c.itens);
        const QString antes = numeroLoja(c.loja);
        dialogs.clear();
        ASSERT_TRUE(ok(op(1, c.numero)));
        EXPECT_EQ(dialogs.messageTexts(), QStringList{kSucesso});
        const int n = ultimaNota();
        EXPECT_EQ(nota(n, "ntf_notafiscal"), QString::number(antes.toInt() + 1)) << "the store's own number";
        EXPECT_EQ(numeroLoja(c.loja), QString::number(antes.toInt() + 1));
        EXPECT_EQ(nota(n, "cli_codigo || '|' || loj_codigo || '|' || sit_codigo || '|' || naf_cfop || '|' || ntf_tipo || '|' || "
                          "ven_numero || '|' || ntf_cf_vinculado || '|' || ntf_numdocref || '|' || ntf_mod_ref || '|' || "
                          "ntf_numsat || '|' || ntf_icmssn || '|' || ntf_emitida || '|' || ntf_especie || '|' || ntf_prazo || '|' || "
                          "ntf_serie || '|' || ntf_obs || '|' || usu_codigo || '|' || ntf_total || '|' || tra_codigo || '|' || "
                          "iif(ntf_data = current_date and ntf_databaixa = current_date, 'hoje', '-')"),
                  QStringLiteral("5|%1|1|5929|S|%2|%3|%3|59|001000001|S|N|2|0|1|OBS %2|7|0.00|1|hoje")
                      .arg(c.loja).arg(c.numero).arg(c.numero + 1000));
        EXPECT_EQ(itens(n, "inf_item, pro_codigo, inf_total, inf_valordesc, inf_liquido"), c.esperado);
        EXPECT_EQ(itens(n, "distinct naf_cfop || '|' || icm_codigo || '|' || pis_codigo || '|' || cof_codigo || '|' || ipi_codigo "
                           "|| '|' || cnr_codigo || '|' || inf_percdesc || '|' || inf_vrbc"),
                  QStringList{QStringLiteral("5929|29|92|93|12|5930|0.00|0.00")});
        EXPECT_EQ(all(QStringLiteral("select plp_codigo, fpg_codigo, fnf_valor from financeirontf where ntf_numero = %1").arg(n)),
                  QStringList{QStringLiteral("3|4|%1").arg(dec(c.total).toString(2))});
        EXPECT_EQ(one(QStringLiteral("select ntf_numero from saidas_apoio where sda_numero = %1").arg(c.numero)), QString::number(n));
    }
}

TEST_F(DocumentOperationsTest, Op1And2WriteNothingForARecordNotSettledAndStillSucceed)
{
    fisco(13, 1, 1, "10.00", "0", {{"P1", "10.00", "0", "0"}});
    for (int code : {1, 2}) {
        dialogs.clear();
        ASSERT_TRUE(ok(op(code, 13)));
        EXPECT_EQ(dialogs.messageTexts(), QStringList{kSucesso});
    }
    EXPECT_EQ(one(QStringLiteral("select count(*) from notasfiscais")), QStringLiteral("0"));
    EXPECT_EQ(numeroLoja(1), QStringLiteral("0"));
}

// 2: the return entry of a record, its items in the store's stock only, with the record's discount.
TEST_F(DocumentOperationsTest, Op2ReturnEntryOfARecordKeepsItsValuesAndDiscount)
{
    crt = QStringLiteral("1");
    fisco(20, 2, 2, "150.00", "7.50", {{"P1", "100.00", "5.00", "12"}, {"P2", "40.00", "0", "18"}, {"P3", "10.00", "0", "0"}});
    ASSERT_TRUE(ok(op(2, 20)));
    const int n = ultimaNota();
    EXPECT_EQ(nota(n, "cli_codigo || '|' || loj_codigo || '|' || naf_cfop || '|' || ntf_tipo || '|' || ntf_finalidade || '|' || "
                      "ven_numero || '|' || ntf_cf_vinculado || '|' || ntf_mod_ref || '|' || ntf_icmssn || '|' || ntf_emitida || '|' || "
                      "ntf_totaldesc || '|' || ntf_percdesc || '|' || coalesce(ntf_numsat, '-') || '|' || coalesce(ntf_numdocref, '-') || '|' || ntf_notafiscal"),
              QStringLiteral("5|2|1202|E|4|20|1020|2D|N|N|7.50|2.50|-|-|1"));
    // P3 has no stock row in store 2; P1 is sold there under tax substitution.
    EXPECT_EQ(itens(n, "inf_item, pro_codigo, inf_qtde, inf_total, inf_valordesc, inf_percdesc, inf_liquido, inf_percicms, naf_cfop, "
                       "icm_codigo, pis_codigo, cof_codigo, inf_vrbc"),
              QStringList({QStringLiteral("1|P1|2.0000|100.00|5.00|1.50|95.00|12.00|1411|60|52|53|95.00"),
                           QStringLiteral("2|P2|2.0000|40.00|0.00|1.50|40.00|18.00|1202|60|52|53|40.00")}));
    EXPECT_EQ(one(QStringLiteral("select ntf_numero from saidas_apoio where sda_numero = 20")), QString::number(n));
    EXPECT_EQ(all(QStringLiteral("select fnf_valor from financeirontf where ntf_numero = %1").arg(n)), QStringList{QStringLiteral("150.00")});
}

// 69: one return note for the listed exits of one store that no note holds yet.
TEST_F(DocumentOperationsTest, Op69GathersTheListedExitsOfOneStore)
{
    crt = QStringLiteral("2");
    fisco(30, 1, 2, "100.00", "10.00", {{"P1", "100.00", "10.00", "0"}});
    fisco(31, 1, 2, "50.00", "2.00", {{"P3", "50.00", "0", "12"}});
    fisco(32, 2, 2, "80.00", "0", {{"P1", "80.00", "0", "0"}});
    fisco(33, 1, 2, "70.00", "0", {{"P1", "70.00", "0", "0"}});
    run({QStringLiteral("update saidas_apoio set ntf_numero = 999 where sda_numero = 33")});
    const QString intocado = QStringLiteral("0|0");
    auto estado = [this] {
        return one(QStringLiteral("select (select count(*) from notasfiscais) || '|' || (select count(*) from itensntf) from rdb$database"));
    };

    struct Recusa {
        const char* behaviour;
        const char* lista;
        const char* mensagem;
    };
    const Recusa recusas[] = {
        {"exits of two stores", "30, 32", "Os fiscos de saídas informados são de lojas diferentes: gere uma nota de devolução por loja."},
        {"a statement in the list", "30); delete from saidas_apoio where (1=1", "Lista de números inválida"},
        {"a condition in the list", "30 or 1=1", "Lista de números inválida"},
        {"a quote in the list", "30,'31'", "Lista de números inválida"},
    };
    for (const Recusa& r : recusas) {
        SCOPED_TRACE(r.behaviour);
        TGerarProcedimentosBDII p = op(69);
        p.LoteDocs = QString::fromUtf8(r.lista);
        dialogs.clear();
        EXPECT_FALSE(runII(p));
        EXPECT_TRUE(env.MensagemErroBD.contains(QString::fromUtf8(r.mensagem))) << env.MensagemErroBD.toStdString();
        ASSERT_EQ(dialogs.messageTexts().size(), 1);
        EXPECT_TRUE(dialogs.messageTexts().first().startsWith(kFalha));
        EXPECT_EQ(estado(), intocado);
        EXPECT_EQ(one(QStringLiteral("select count(*) from saidas_apoio")), QStringLiteral("4"));
    }

    TGerarProcedimentosBDII p = op(69);
    p.LoteDocs = QStringLiteral("30, 31,33");
    ASSERT_TRUE(ok(p));
    const int n = ultimaNota();
    const QString perc = Decimal::divide(dec("12.00") * Decimal(100), dec("150.00"), 8).rounded(2).toString(2);
    EXPECT_EQ(nota(n, "cli_codigo || '|' || loj_codigo || '|' || naf_cfop || '|' || ntf_tipo || '|' || ntf_finalidade || '|' || "
                      "ntf_emitida || '|' || ntf_icmssn || '|' || ntf_mod_ref || '|' || ntf_especie || '|' || ntf_totaldesc || '|' || "
                      "ntf_percdesc || '|' || ntf_notafiscal"),
              QStringLiteral("1|1|1202|E|4|S|S|2D|2|12.00|%1|1").arg(perc));
    EXPECT_EQ(itens(n, "inf_item, pro_codigo, inf_total, inf_valordesc, inf_liquido, inf_percicms, naf_cfop, pis_codigo, cof_codigo, inf_vrbc"),
              QStringList({QStringLiteral("1|P1|100.00|10.00|90.00|0.00|1202|50|51|0.00"),
                           QStringLiteral("1|P3|50.00|0.00|50.00|12.00|1202|50|51|50.00")}));
    EXPECT_EQ(all(QStringLiteral("select ntf_numero from saidas_apoio order by sda_numero")),
              QStringList({QString::number(n), QString::number(n), QStringLiteral("null"), QStringLiteral("999")}));

    // Run again: everything listed is in a note already; nothing is written and it still succeeds.
    dialogs.clear();
    ASSERT_TRUE(ok(p));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{kSucesso});
    EXPECT_EQ(ultimaNota(), n);
}

// 25: the transfer note of a sale's own goods; the CFOPs come from the states and tax letters.
TEST_F(DocumentOperationsTest, Op25TransferNoteOfASale)
{
    run({QStringLiteral("insert into vendas (ven_numero, loj_codigo, cli_codigo, sit_codigo) values (50, 1, 1, 1)"),
         QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, ivd_operacao, ivd_qtde) values (50, 1, 1, 'P1', 'V', 3)"),
         QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, ivd_operacao, ivd_qtde) values (50, 2, 1, 'P2', 'V', 1.5)"),
         QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, ivd_operacao, ivd_qtde) values (50, 3, 1, 'P3', 'V', 2)"),
         QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, ivd_operacao, ivd_qtde) values (50, 4, 2, 'P1', 'V', 9)"),
         QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, ivd_operacao, ivd_qtde) values (50, 5, 1, 'P1', 'D', 9)")});
    struct Case {
        const char* behaviour;
        const char* cfop219;  // null: no row
        const char* cnpj2;
        QStringList esperado;  // item|product|qty|price|total|CFOP|ICMS|PIS|COFINS|cnr|ipi|cis
        const char* cabecalho;  // customer|CFOP
    };
    const QString p1 = QStringLiteral("|P1|3.0000|12.3456|37.04|");
    const Case cases[] = {
        {"no parameter row: 5409 as for an empty value, other state", nullptr, "22222222000122",
         {QStringLiteral("1") + p1 + QStringLiteral("5409|9|40|41|5410|53|301"),
          QStringLiteral("2|P2|1.5000|0.0000|0.00|6152|20|15|16|5410|99|302"),
          QStringLiteral("3|P3|2.0000|4.5000|9.00|6152|20|15|16|5410|50|303")},
         "5|5409"},
        {"5905 in the same state is kept on every line", "5905", "40404040000140",
         {QStringLiteral("1") + p1 + QStringLiteral("5905|5|90|91|5906|53|301"),
          QStringLiteral("2|P2|1.5000|0.0000|0.00|5905|5|90|91|5906|99|302"),
          QStringLiteral("3|P3|2.0000|4.5000|9.00|5905|20|90|91|5906|50|303")},
         "6|5905"},
        {"6102 to another state: S keeps it, ST letter and other letter too", "6102", "22222222000122",
         {QStringLiteral("1") + p1 + QStringLiteral("6102|2|10|11|6103|53|301"),
          QStringLiteral("2|P2|1.5000|0.0000|0.00|6102|20|10|11|6103|99|302"),
          QStringLiteral("3|P3|2.0000|4.5000|9.00|6102|20|10|11|6103|50|303")},
         "5|6102"},
        {"a customer without a state: the last rule", "5409", "33333333000133",
         {QStringLiteral("1") + p1 + QStringLiteral("5152|52|15|16|5410|53|301"),
          QStringLiteral("2|P2|1.5000|0.0000|0.00|5152|20|15|16|5410|99|302"),
          QStringLiteral("3|P3|2.0000|4.5000|9.00|5152|20|15|16|5410|50|303")},
         "3|5409"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        run({QStringLiteral("delete from config_perfil_lojas")});
        if (c.cfop219)
            run({QStringLiteral("insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_valor) values (1, 219, %1)")
                     .arg(QLatin1String(c.cfop219))});
        TGerarProcedimentosBDII p = op(25, 50);
        p.CNPJ = QStringLiteral("11111111000111");
        p.CNPJ2 = QString::fromLatin1(c.cnpj2);
        const QString antes = numeroLoja(1);
        ASSERT_TRUE(ok(p));
        const int n = ultimaNota();
        EXPECT_EQ(nota(n, "cli_codigo || '|' || naf_cfop"), QString::fromLatin1(c.cabecalho));
        EXPECT_EQ(nota(n, "ntf_notafiscal || '|' || loj_codigo || '|' || ntf_tipo || '|' || ntf_serie || '|' || ntf_prazo || '|' || "
                          "ven_numero || '|' || ntf_consumidorfinal || '|' || sit_codigo || '|' || ntf_total || '|' || usu_codigo"),
                  QStringLiteral("%1|1|S|1|3|50|N|1|0.00|7").arg(antes.toInt() + 1));
        EXPECT_EQ(itens(n, "inf_item, pro_codigo, inf_qtde, inf_preco, inf_total, naf_cfop, icm_codigo, pis_codigo, cof_codigo, "
                           "cnr_codigo, ipi_codigo, cis_codigo"),
                  c.esperado);
        EXPECT_EQ(itens(n, "distinct iif(inf_liquido = inf_total, 'ok', 'diferente')"), QStringList{QStringLiteral("ok")});
        EXPECT_EQ(one(QStringLiteral("select ntf_numerotra from vendas where ven_numero = 50")), QString::number(n));
    }
}

// 51: the note of a stock adjustment, its lines numbered from 1.
TEST_F(DocumentOperationsTest, Op51NoteOfAStockAdjustment)
{
    run({QStringLiteral("insert into acertos (ace_numero, loj_codigo) values (60, 40)"),
         QStringLiteral("insert into itensace (ace_numero, iac_numero, pro_codigo, iac_qtde, iac_preco) values (60, 1, 'P1', 2.5, 3.3333)"),
         QStringLiteral("insert into itensace (ace_numero, iac_numero, pro_codigo, iac_qtde, iac_preco) values (60, 2, 'P2', 1, 7)"),
         QStringLiteral("insert into itensace (ace_numero, iac_numero, pro_codigo, iac_qtde, iac_preco) values (60, 3, 'P3', 4, 0.5)"),
         QStringLiteral("insert into acertos (ace_numero, loj_codigo) values (61, 2)"),
         QStringLiteral("insert into itensace (ace_numero, iac_numero, pro_codigo, iac_qtde, iac_preco) values (61, 1, 'P1', 1, 1)"),
         QStringLiteral("delete from naturezasfiscais where naf_cfop = 5949")});
    TGerarProcedimentosBDII p = op(51, 60);
    p.IdLoja1 = 1;
    ASSERT_TRUE(ok(p));
    const int n = ultimaNota();
    EXPECT_EQ(nota(n, "cli_codigo || '|' || loj_codigo || '|' || naf_cfop || '|' || ntf_tipo || '|' || ntf_especie || '|' || "
                      "ntf_prazo || '|' || ntf_icmssn || '|' || ntf_emitida || '|' || tra_codigo || '|' || ntf_notafiscal"),
              QStringLiteral("6|1|5949|S|1|0|S|N|1|1"));
    const QString total1 = (dec("2.5") * dec("3.3333")).rounded(2).toString(2);
    EXPECT_EQ(itens(n, "inf_item, pro_codigo, inf_qtde, inf_preco, inf_total, inf_liquido, naf_cfop, icm_codigo, pis_codigo, "
                       "cof_codigo, ipi_codigo, coalesce(cnr_codigo, 0), cis_codigo, inf_sit_trib, inf_prccompra, inf_prccusto"),
              QStringList({QStringLiteral("1|P1|2.5000|3.3333|%1|%1|5949|41|7|7|53|0|301|N|12.3456|11.0000").arg(total1),
                           QStringLiteral("2|P2|1.0000|7.0000|7.00|7.00|5949|41|7|7|53|0|302|N|20.0000|26.0000"),
                           QStringLiteral("3|P3|4.0000|0.5000|2.00|2.00|5949|41|7|7|53|0|303|N|4.5000|6.0000")}));
    EXPECT_EQ(one(QStringLiteral("select ace_geroufisco || '|' || ntf_numero from acertos where ace_numero = 60")),
              QStringLiteral("S|%1").arg(n));

    // Store 2 has no customer record of its own, nor a regime: customer 1, not Simples Nacional.
    p = op(51, 61);
    p.IdLoja1 = 2;
    run({QStringLiteral("update lojas set loj_crt = null where loj_codigo = 2"),
         QStringLiteral("delete from clientes where cli_codigo = 5")});
    ASSERT_TRUE(ok(p));
    EXPECT_EQ(nota(ultimaNota(), "cli_codigo || '|' || ntf_icmssn || '|' || ntf_notafiscal"), QStringLiteral("1|N|1"));
}

// Every store numbers its notes from its own generator, whatever its code; a store without one
// is refused and nothing is written.
TEST_F(DocumentOperationsTest, NotesTakeTheNumberOfTheirStoreOnly)
{
    run({QStringLiteral("alter sequence gen_numerontf1 restart with 500"),
         QStringLiteral("alter sequence gen_numerontf2 restart with 700"),
         QStringLiteral("insert into acertos (ace_numero, loj_codigo) values (60, 1)"),
         QStringLiteral("insert into itensace (ace_numero, iac_numero, pro_codigo, iac_qtde, iac_preco) values (60, 1, 'P1', 1, 1)")});
    struct Case {
        int loja;
        const char* numero;
    };
    for (const Case& c : {Case{2, "701"}, Case{1, "501"}, Case{40, "1"}, Case{2, "702"}}) {
        SCOPED_TRACE(c.loja);
        TGerarProcedimentosBDII p = op(51, 60);
        p.IdLoja1 = c.loja;
        ASSERT_TRUE(ok(p));
        EXPECT_EQ(nota(ultimaNota(), "ntf_notafiscal"), QLatin1String(c.numero));
    }
    EXPECT_EQ(numeroLoja(1) + QLatin1Char('|') + numeroLoja(2) + QLatin1Char('|') + numeroLoja(40), QStringLiteral("501|702|1"));

    TGerarProcedimentosBDII p = op(51, 60);
    p.IdLoja1 = 77;
    dialogs.clear();
    EXPECT_FALSE(runII(p));
    EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("Loja 77 sem gerador de número de nota fiscal."))) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{kFalha + env.MensagemErroBD});
    EXPECT_EQ(one(QStringLiteral("select count(*) from notasfiscais")), QStringLiteral("4"));
    EXPECT_EQ(one(QStringLiteral("select count(*) from itensntf")), QStringLiteral("4"));
}

namespace {

// (quantity + loss % of it) × quantity to make at six places, and its total at the input's price.
QPair<QString, QString> consumo(const char* quant, const char* perda, const char* qtd, const char* preco)
{
    const Decimal q = dec(quant);
    const Decimal qtde = ((q + Decimal::divide(q * dec(perda), Decimal(100), 12)) * dec(qtd)).rounded(6);
    return {qtde.toString(6), (qtde * dec(preco)).rounded(6).toString(6)};
}

// Order 70 of store 1 makes PA from P1 (2 units, 10 % loss), P2 (0.3333, 7.5 %) and P3 (1.25, no loss).
class ProductionOrderTest : public DocumentOperationsTest {
public:
    ProductionOrderTest()
    {
        run({QStringLiteral("insert into produtos (pro_codigo, pro_prccomprafiscal) values ('PA', 100.5)"),
             QStringLiteral("insert into produtosfichatecnica (pro_codigo, pft_codigo, fct_quant, fct_perda) values ('PA', 'P1', 2, 10)"),
             QStringLiteral("insert into produtosfichatecnica (pro_codigo, pft_codigo, fct_quant, fct_perda) values ('PA', 'P2', 0.3333, 7.5)"),
             QStringLiteral("insert into produtosfichatecnica (pro_codigo, pft_codigo, fct_quant, fct_perda) values ('PA', 'P3', 1.25, null)"),
             QStringLiteral("insert into ordensproducao (orp_numero, loj_codigo) values (70, 1)")});
    }
    TGerarProcedimentosBDII carga(const char* produto, const char* qtd)
    {
        TGerarProcedimentosBDII p = op(22, 70);
        p.IdProduto = QString::fromLatin1(produto);
        p.Qtd = *Currency::parse(QLatin1String(qtd));
        return p;
    }
    QStringList consumoGravado()
    {
        return all(QStringLiteral("select pro_codigo, opi_qtde, opi_preco, opi_total from ordensproducaoitens where orp_numero = 70 order by opi_numero"));
    }
};

}  // namespace

TEST_F(ProductionOrderTest, Op22LoadsTheSheetWithItsLossAndOp23ClearsIt)
{
    ASSERT_TRUE(ok(carga("PA", "2.5")));
    QStringList esperado;
    for (const auto& [produto, quant, perda, preco] : {std::tuple{"P1", "2", "10", "12.3456"}, std::tuple{"P2", "0.3333", "7.5", "0"},
                                                       std::tuple{"P3", "1.25", "0", "4.5"}}) {
        const auto [qtde, total] = consumo(quant, perda, "2.5", preco);
        esperado << QStringLiteral("%1|%2|%3|%4").arg(QLatin1String(produto), qtde, dec(preco).toString(4), total);
    }
    EXPECT_EQ(consumoGravado(), esperado);
    EXPECT_EQ(consumo("2", "10", "3", "1").first, QStringLiteral("6.600000")) << "2 units with 10 % loss for 3 make 6.6";

    ASSERT_TRUE(ok(carga("P1", "5"))) << "a product without a sheet loads nothing";
    ASSERT_TRUE(ok(carga("PA", "1")));
    EXPECT_EQ(consumoGravado().size(), 6) << "rows already in the order stay";

    run({QStringLiteral("insert into ordensproducaoitens (opi_numero, orp_numero, pro_codigo) values (900, 71, 'P1')")});
    ASSERT_TRUE(ok(op(23, 70)));
    EXPECT_EQ(consumoGravado(), QStringList());
    EXPECT_EQ(one(QStringLiteral("select count(*) from ordensproducaoitens")), QStringLiteral("1"));
}

// 24 posts the inputs' exit and the product's entry and, under parameter 103, a purchase too.
TEST_F(ProductionOrderTest, Op24PostsTheProductionByStoreParameter103)
{
    struct Case {
        const char* behaviour;
        const char* perfil103;  // null: no row
        bool compra;
    };
    const Case cases[] = {{"S makes a purchase", "S", true}, {"P makes a purchase", "P", true}, {"L makes a purchase", "L", true},
                          {"N does not", "N", false}, {"no row does not", nullptr, false}};
    ASSERT_TRUE(ok(carga("PA", "2.5")));
    int rodada = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        ++rodada;
        run({QStringLiteral("delete from config_perfil_lojas"),
             QStringLiteral("update ordensproducao set sda_numero = null, eta_numero = null, com_numero = null")});
        if (c.perfil103)
            run({QStringLiteral("insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (1, 103, '%1')")
                     .arg(QLatin1String(c.perfil103))});
        TGerarProcedimentosBDII p = op(24, 70);
        p.IdLoja1 = 1;
        p.IdProduto = QStringLiteral("PA");
        p.Qtd = *Currency::parse(QStringLiteral("2.5"));
        p.IdNumero2 = 1949;
        p.IdNumero3 = 5927;
        p.IdUsuario = 99;  // the user comes from the login record
        ASSERT_TRUE(ok(p));
        const QString sda = one(QStringLiteral("select max(sda_numero) from saidas_apoio"));
        const QString eta = one(QStringLiteral("select max(eta_numero) from entradas_apoio"));
        EXPECT_EQ(one(QStringLiteral("select sda_tipomov || '|' || sit_codigo || '|' || loj_codigo || '|' || usu_codigo || '|' || "
                                     "cli_codigo || '|' || naf_cfop || '|' || iif(sda_data = current_date and sda_databaixa = current_date "
                                     "and sda_dataemissaonf = current_date, 'hoje', '-') from saidas_apoio where sda_numero = %1").arg(sda)),
                  QStringLiteral("2|2|1|7|8|5927|hoje"));
        QStringList saida;
        for (const auto& [produto, quant, perda, preco] : {std::tuple{"P1", "2", "10", "12.3456"}, std::tuple{"P2", "0.3333", "7.5", "0"},
                                                           std::tuple{"P3", "1.25", "0", "4.5"}}) {
            const auto [qtde, total] = consumo(quant, perda, "2.5", preco);
            const QString total2 = Decimal::parse(total)->rounded(2).toString(2);
            saida << QStringLiteral("%1|5927|41|49|49|%2|%3|%4|%4").arg(QLatin1String(produto), Decimal::parse(qtde)->rounded(4).toString(4),
                                                                        dec(preco).toString(4), total2);
        }
        EXPECT_EQ(all(QStringLiteral("select pro_codigo, naf_cfop, icm_codigo, pis_codigo, cof_codigo, isa_qtde, isa_preco, isa_total, "
                                     "isa_liquido from itens_sda where sda_numero = %1 order by isa_numero").arg(sda)),
                  saida);
        EXPECT_EQ(one(QStringLiteral("select eta_tipomov || '|' || sit_codigo || '|' || loj_codigo || '|' || usu_codigo || '|' || "
                                     "cre_codigo || '|' || naf_cfop from entradas_apoio where eta_numero = %1").arg(eta)),
                  QStringLiteral("2|2|1|7|9|1949"));
        EXPECT_EQ(all(QStringLiteral("select pro_codigo, naf_cfop, icm_codigo, pis_codigo, cof_codigo, ita_qtde, ita_preco, ita_total, "
                                     "ita_liquido from itens_eta where eta_numero = %1").arg(eta)),
                  QStringList{QStringLiteral("PA|1949|41|98|98|2.5000|100.5000|251.25|251.25")});
        const QString compras = one(QStringLiteral("select count(*) from compras"));
        EXPECT_EQ(compras, QString::number(c.compra ? (rodada <= 3 ? rodada : 3) : 3));
        const QString links = one(QStringLiteral("select sda_numero || '|' || eta_numero || '|' || coalesce(com_numero, 0) from ordensproducao "
                                                 "where orp_numero = 70"));
        if (!c.compra) {
            EXPECT_EQ(links, QStringLiteral("%1|%2|0").arg(sda, eta));
            continue;
        }
        const QString com = one(QStringLiteral("select max(com_numero) from compras"));
        EXPECT_EQ(links, QStringLiteral("%1|%2|%3").arg(sda, eta, com));
        EXPECT_EQ(one(QStringLiteral("select com_tipo || '|' || com_tipocompra || '|' || sit_codigo || '|' || loj_codigo || '|' || "
                                     "usu_codigo || '|' || cre_codigo || '|' || naf_cfop from compras where com_numero = %1").arg(com)),
                  QStringLiteral("A|8|2|1|7|9|1949"));
        EXPECT_EQ(all(QStringLiteral("select pro_codigo, naf_cfop, icm_codigo, pis_codigo, cof_codigo, icp_qtde, icp_preco, icp_total, "
                                     "icp_liquido from itenscom where com_numero = %1").arg(com)),
                  QStringList{QStringLiteral("PA|1949|41|98|98|2.5000|100.5000|251.25|251.25")});
    }
}

TEST_F(ProductionOrderTest, Op66PostsTheInputsExitAsAPurchaseDocument)
{
    ASSERT_TRUE(ok(carga("PA", "2.5")));
    ASSERT_TRUE(ok(op(66, 70)));
    const QString com = one(QStringLiteral("select max(com_numero) from compras"));
    EXPECT_EQ(one(QStringLiteral("select com_numero2 from ordensproducao where orp_numero = 70")), com);
    EXPECT_EQ(one(QStringLiteral("select com_tipo || '|' || com_tipocompra || '|' || sit_codigo || '|' || loj_codigo || '|' || "
                                 "usu_codigo || '|' || cre_codigo || '|' || naf_cfop from compras where com_numero = %1").arg(com)),
              QStringLiteral("A|2|2|1|7|9|5101"));
    QStringList esperado;
    for (const QString& linha : all(QStringLiteral("select pro_codigo, opi_qtde, opi_preco, opi_total from ordensproducaoitens order by opi_numero"))) {
        const QStringList c = linha.split(QLatin1Char('|'));
        const QString total = Decimal::parse(c[3])->rounded(2).toString(2);
        esperado << QStringLiteral("%1|5101|41|98|98|%2|%3|%4|%4").arg(c[0], Decimal::parse(c[1])->rounded(4).toString(4), c[2], total);
    }
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, naf_cfop, icm_codigo, pis_codigo, cof_codigo, icp_qtde, icp_preco, icp_total, "
                                 "icp_liquido from itenscom where com_numero = %1 order by icp_numero").arg(com)),
              esperado);
}

TEST_F(DocumentOperationsTest, Op48GivesEveryActiveEmployeeEveryActiveInputOnce)
{
    run({QStringLiteral("insert into insumos (ins_codigo, ins_situacao) values (1, 'A')"),
         QStringLiteral("insert into insumos (ins_codigo, ins_situacao) values (2, 'A')"),
         QStringLiteral("insert into insumos (ins_codigo, ins_situacao) values (3, 'I')"),
         QStringLiteral("insert into funcionarios (fun_codigo, fun_situacao) values (1, 'A')"),
         QStringLiteral("insert into funcionarios (fun_codigo, fun_situacao) values (2, 'I')"),
         QStringLiteral("insert into funcionarios (fun_codigo, fun_situacao) values (3, 'A')"),
         QStringLiteral("insert into estoqueinsumosfuncionarios (ins_codigo, fun_codigo, est_atual) values (1, 1, 5)")});
    for (int vez = 0; vez < 2; ++vez) {
        dialogs.clear();
        ASSERT_TRUE(ok(op(48)));
        EXPECT_EQ(dialogs.messageTexts(), QStringList());
    }
    EXPECT_EQ(all(QStringLiteral("select ins_codigo, fun_codigo, est_atual from estoqueinsumosfuncionarios order by 1, 2")),
              QStringList({QStringLiteral("1|1|5.0000"), QStringLiteral("1|3|0.0000"), QStringLiteral("2|1|0.0000"),
                           QStringLiteral("2|3|0.0000")}));
}

// 49: the lines the destination stocks move at their unit cost and the destination's rate.
TEST_F(DocumentOperationsTest, Op49TransfersAPurchaseToAnotherStore)
{
    run({QStringLiteral("insert into compras (com_numero, loj_codigo, sit_codigo) values (80, 1, 2)"),
         QStringLiteral("insert into itenscom (com_numero, icp_numero, pro_codigo, icp_qtde, icp_vlrtotal) values (80, 1, 'P1', 4, 50)"),
         QStringLiteral("insert into itenscom (com_numero, icp_numero, pro_codigo, icp_qtde, icp_vlrtotal) values (80, 2, 'P2', 3, 10)"),
         QStringLiteral("insert into itenscom (com_numero, icp_numero, pro_codigo, icp_qtde, icp_vlrtotal) values (80, 3, 'P3', 0, 10)"),
         QStringLiteral("insert into compras (com_numero, loj_codigo, sit_codigo) values (81, 1, 2)"),
         QStringLiteral("insert into itenscom (com_numero, icp_numero, pro_codigo, icp_qtde, icp_vlrtotal) values (81, 1, 'P2', 1, 10)"),
         QStringLiteral("insert into itenscom (com_numero, icp_numero, pro_codigo, icp_qtde, icp_vlrtotal) values (81, 2, 'P1', 0, 10)")});
    auto transferir = [this](int compra) {
        TGerarProcedimentosBDII p = op(49, compra);
        p.IdLoja1 = 1;
        p.IdLoja2 = 2;
        return p;
    };

    dialogs.clear();
    EXPECT_FALSE(runII(transferir(81)));
    EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("Transferência não gerada: o produto P1 está com quantidade 0.")))
        << env.MensagemErroBD.toStdString();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{kFalha + env.MensagemErroBD});
    EXPECT_EQ(one(QStringLiteral("select (select count(*) from transferencias) || '|' || (select count(*) from itenstra) || '|' || "
                                 "coalesce((select tra_numero from compras where com_numero = 81), 0) from rdb$database")),
              QStringLiteral("0|0|0"));

    // P3 (quantity 0) has no stock row in store 2: left out, as it would be with any quantity.
    ASSERT_TRUE(ok(transferir(80)));
    const QString tra = one(QStringLiteral("select max(tra_numero) from transferencias"));
    EXPECT_EQ(one(QStringLiteral("select loj_codigoo || '|' || loj_codigod || '|' || sit_codigo || '|' || usu_codigo || '|' || tra_tipo "
                                 "|| '|' || tra_vricms || '|' || tra_vripi || '|' || tra_vrbasecalc || '|' || tra_vrtotalnf || '|' || "
                                 "tra_cfop || '|' || tra_gerou_apoio || '|' || tra_gerou_nf || '|' || com_numero || '|' || "
                                 "iif(tra_data = current_date and tra_dataalteracao = current_date, 'hoje', '-') "
                                 "from transferencias where tra_numero = %1").arg(tra)),
              QStringLiteral("1|2|1|7|F|0.00|0.00|0.00|0.00|5152|N|N|80|hoje"));
    const QString escala = one(QStringLiteral("select f.rdb$field_scale from rdb$relation_fields rf join rdb$fields f on "
                                              "f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = 'ITENSTRA' "
                                              "and rf.rdb$field_name = 'ITR_PRECO'"));
    const int casas = -escala.toInt();
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, itr_qtde, itr_preco, itr_total, itr_percicms, itr_percipi, itr_perc_red_icms "
                                 "from itenstra where tra_numero = %1 order by itr_numero").arg(tra)),
              QStringList({QStringLiteral("P1|4.0000|%1|50.00|0.0000|0.0000|0.0000").arg(Decimal::divide(dec("50"), dec("4"), casas).toString(casas)),
                           QStringLiteral("P2|3.0000|%1|10.00|7.3700|0.0000|33.3300").arg(Decimal::divide(dec("10"), dec("3"), casas).toString(casas))}));
    EXPECT_EQ(one(QStringLiteral("select tra_numero from compras where com_numero = 80")), tra);

    // The origin store's transfer CFOP when it has one.
    run({QStringLiteral("insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_valor) values (1, 219, 5409)"),
         QStringLiteral("update compras set tra_numero = null")});
    ASSERT_TRUE(ok(transferir(80)));
    EXPECT_EQ(one(QStringLiteral("select tra_cfop from transferencias where tra_numero = (select max(tra_numero) from transferencias)")),
              QStringLiteral("5409"));
}

TEST_F(DocumentOperationsTest, Ops28_63_64_67WriteSalePrices)
{
    run({QStringLiteral("insert into itensped (ped_numero, itp_numero, pro_codigo, itp_preco1) values (90, 1, 'P1', 1)"),
         QStringLiteral("insert into itensped (ped_numero, itp_numero, pro_codigo, itp_preco1) values (90, 2, 'P3', 1)"),
         QStringLiteral("insert into itensped (ped_numero, itp_numero, pro_codigo, itp_preco1) values (91, 1, 'P1', 1)"),
         QStringLiteral("insert into itens_eta (eta_numero, ita_numero, pro_codigo) values (1, 1, 'P1')"),
         QStringLiteral("insert into itens_eta (eta_numero, ita_numero, pro_codigo) values (1, 2, 'P1')"),
         QStringLiteral("insert into itenscom (com_numero, icp_numero, pro_codigo) values (1, 1, 'P1')"),
         QStringLiteral("insert into itenscom (com_numero, icp_numero, pro_codigo) values (1, 2, 'P1')")});
    TGerarProcedimentosBDII p = op(28, 90);
    p.IdLoja1 = 2;
    dialogs.clear();
    ASSERT_TRUE(ok(p));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{kSucesso});
    EXPECT_EQ(all(QStringLiteral("select ped_numero, pro_codigo, itp_preco1 from itensped order by ped_numero, itp_numero")),
              QStringList({QStringLiteral("90|P1|21.00"), QStringLiteral("90|P3|null"), QStringLiteral("91|P1|1.00")}));

    dialogs.clear();
    p = op(63, 2);
    p.Preco = *Currency::parse(QStringLiteral("19.995"));
    ASSERT_TRUE(ok(p));
    p.IdProc = 67;
    p.IdNumero = 1;
    ASSERT_TRUE(ok(p));
    EXPECT_EQ(all(QStringLiteral("select coalesce(ita_preco1, 0) from itens_eta order by ita_numero")),
              QStringList({QStringLiteral("0.00"), QStringLiteral("20.00")}));
    EXPECT_EQ(all(QStringLiteral("select coalesce(icp_preco1, 0) from itenscom order by icp_numero")),
              QStringList({QStringLiteral("20.00"), QStringLiteral("0.00")}));

    run({QStringLiteral("update estoque set est_dtalteracao = '2020-01-01'")});
    p = op(64);
    p.IdProduto = QStringLiteral("P1");
    p.Preco = *Currency::parse(QStringLiteral("25.5"));
    p.IdTipo = 0;
    p.IdLoja1 = 2;
    ASSERT_TRUE(ok(p));
    const QString precos = QStringLiteral("select pro_codigo, loj_codigo, pro_preco1, iif(est_dtalteracao = current_date, 'hoje', '-') "
                                          "from estoque order by pro_codigo, loj_codigo");
    EXPECT_EQ(all(precos), QStringList({QStringLiteral("P1|1|19.9000|-"), QStringLiteral("P1|2|25.5000|hoje"), QStringLiteral("P2|1|29.9000|-"),
                                        QStringLiteral("P2|2|31.0000|-"), QStringLiteral("P3|1|9.9000|-")}));
    p.IdTipo = 1;
    p.Preco = *Currency::parse(QStringLiteral("26"));
    ASSERT_TRUE(ok(p));
    EXPECT_EQ(all(precos), QStringList({QStringLiteral("P1|1|26.0000|hoje"), QStringLiteral("P1|2|26.0000|hoje"), QStringLiteral("P2|1|29.9000|-"),
                                        QStringLiteral("P2|2|31.0000|-"), QStringLiteral("P3|1|9.9000|-")}));
    EXPECT_EQ(dialogs.messageTexts(), QStringList()) << "63, 64 and 67 leave the telling to their forms";
}

// 60 to 62: the delivered quantities of one sale item.
TEST_F(DocumentOperationsTest, Ops60To62RecordUndoAndFlagDeliveredQuantities)
{
    run({QStringLiteral("insert into vendas (ven_numero, loj_codigo, cli_codigo, sit_codigo) values (100, 1, 1, 1)"),
         QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, ivd_qtde) values (100, 1, 1, 'P1', 10)"),
         QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, ivd_qtde) values (100, 2, 1, 'P2', 10)")});
    auto entrega = [this](int code, const char* qtde, const char* qtdeCliente, int linha = 0) {
        TGerarProcedimentosBDII p = op(code, 100);
        p.IdNumero2 = 1;
        p.IdNumero3 = linha;
        p.IdProduto = QStringLiteral("P1");
        p.Valor = *Currency::parse(QLatin1String(qtde));
        p.Valor2 = *Currency::parse(QLatin1String(qtdeCliente));
        p.IdUsuario = 99;  // 60 records the logged user
        return ok(p);
    };
    const QString item = QStringLiteral("select coalesce(ivd_qtdeentregue, -1) || '|' || coalesce(ivd_ultqtdentregueentregador, -1) "
                                        "|| '|' || coalesce(ivd_ultqtdentreguecliente, -1) from itensven where ven_numero = 100 and ivd_numero = %1");
    ASSERT_TRUE(entrega(60, "4", "3"));
    ASSERT_TRUE(entrega(60, "2.5", "2.5"));
    EXPECT_EQ(one(item.arg(1)), QStringLiteral("5.5000|2.5000|2.5000"));
    EXPECT_EQ(one(item.arg(2)), QStringLiteral("-1.0000|-1.0000|-1.0000"));
    const QString linhas = QStringLiteral("select eti_numero, ven_numero, ivd_numero, pro_codigo, eti_qtde, eti_qtdecliente, usu_codigo, "
                                          "eti_imprimir, iif(eti_data = current_date and eti_hora is not null, 'hoje', '-') "
                                          "from entregasitens order by eti_numero");
    EXPECT_EQ(all(linhas), QStringList({QStringLiteral("1|100|1|P1|4.0000|3.0000|7|N|hoje"),
                                        QStringLiteral("2|100|1|P1|2.5000|2.5000|7|N|hoje")}));
    dialogs.clear();
    ASSERT_TRUE(ok(op(62, 100)));
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
    EXPECT_EQ(all(QStringLiteral("select eti_imprimir from entregasitens")), QStringList(2, QStringLiteral("S")));

    ASSERT_TRUE(entrega(61, "0", "3", 1));
    EXPECT_EQ(one(item.arg(1)), QStringLiteral("2.5000|0.0000|0.0000"));
    EXPECT_EQ(all(QStringLiteral("select eti_numero from entregasitens")), QStringList{QStringLiteral("2")});
    ASSERT_TRUE(entrega(61, "0", "9", 2));
    EXPECT_EQ(one(item.arg(1)), QStringLiteral("0.0000|0.0000|0.0000")) << "undoing more than was delivered stops at 0";
    EXPECT_EQ(all(QStringLiteral("select eti_numero from entregasitens")), QStringList());
}

// 71 to 74: the deliveries and assembly jobs of a load or batch, once each, then settled.
TEST_F(DocumentOperationsTest, Ops71To74GenerateAndSettleLoadsAndBatches)
{
    run({QStringLiteral("insert into vendas (ven_numero, loj_codigo, ven_loteentrega, ven_lotemontagem) values (101, 1, 7, 7)"),
         QStringLiteral("insert into vendas (ven_numero, loj_codigo, ven_loteentrega, ven_lotemontagem) values (102, 1, 7, 7)"),
         QStringLiteral("insert into vendas (ven_numero, loj_codigo, ven_loteentrega, ven_lotemontagem) values (103, 1, 7, 7)"),
         QStringLiteral("insert into vendas (ven_numero, loj_codigo, ven_loteentrega, ven_lotemontagem) values (104, 1, 8, 8)"),
         QStringLiteral("insert into entregas (ent_numero, ven_numero, sit_codigo, ent_loteentrega) values (500, 102, 1, 6)"),
         QStringLiteral("insert into montagens (mon_numero, ven_numero, sit_codigo, mon_numlote) values (500, 102, 1, 6)")});
    const QString hostil = QStringLiteral("O'BRIEN'); delete from entregas; --");
    struct Tabela {
        int gerar;
        int baixar;
        const char* select;
        const char* esperado;
    };
    const Tabela tabelas[] = {
        {71, 72,
         "select ven_numero, pre_codigo, aju_codigo, coalesce(vei_placa, 'null'), tbs_codigo, sit_codigo, ent_obs, ent_loteentrega, "
         "usu_codigo, ent_data, usu_codigobxa, ent_databaixa from entregas where ent_numero <> 500 order by ven_numero, ent_numero",
         "%1|3|null|null|5|1|%2|7|7|2026-02-10|null|null"},
        {73, 74,
         "select ven_numero, pre_codigo, pr2_codigo, 'null', tbs_codigo, sit_codigo, mon_obs, mon_numlote, usu_codigo, mon_data, "
         "usu_codigobxa, mon_databaixa from montagens where mon_numero <> 500 order by ven_numero, mon_numero",
         "%1|3|null|null|5|1|%2|7|7|2026-02-10|null|null"},
    };
    for (const Tabela& t : tabelas) {
        SCOPED_TRACE(t.gerar);
        TGerarProcedimentosBDII p = op(t.gerar, 7);
        p.IdNumero2 = 3;
        p.IdNumero3 = 0;
        p.IdNumero4 = 5;
        p.NumDoc = QStringLiteral(" ");
        p.Historico = hostil;
        p.Data1 = QDate(2026, 2, 10);
        ASSERT_TRUE(ok(p));
        ASSERT_TRUE(ok(p)) << "twice makes nothing new";
        const QString linha = QString::fromLatin1(t.esperado);
        EXPECT_EQ(all(QString::fromLatin1(t.select)), QStringList({linha.arg(101).arg(hostil), linha.arg(103).arg(hostil)}));

        // An empty plate is written as given; the single blank observation is none.
        p.IdNumero = 8;
        p.NumDoc = QString();
        p.Historico = QStringLiteral(" ");
        p.IdNumero2 = 0;
        p.IdNumero4 = 0;
        ASSERT_TRUE(ok(p));
        const QString lote8 = all(QString::fromLatin1(t.select)).last();
        EXPECT_EQ(lote8, t.gerar == 71 ? QStringLiteral("104|null|null||null|1|null|8|7|2026-02-10|null|null")
                                       : QStringLiteral("104|null|null|null|null|1|null|8|7|2026-02-10|null|null"));

        // Settle load 7: keep the table and observation when not given, then give them.
        TGerarProcedimentosBDII b = op(t.baixar, 7);
        b.IdNumero2 = 2;
        b.Data1 = QDate(2026, 2, 12);
        b.IdNumero3 = 0;
        b.Historico = QStringLiteral(" ");
        b.IdUsuario = 1;
        ASSERT_TRUE(ok(b));
        EXPECT_EQ(all(QString::fromLatin1(t.select)).first(),
                  QStringLiteral("101|3|null|null|5|2|%1|7|7|2026-02-10|1|2026-02-12").arg(hostil));
        b.IdNumero3 = 6;
        b.Historico = QStringLiteral("ENTREGUE");
        ASSERT_TRUE(ok(b));
        EXPECT_EQ(all(QString::fromLatin1(t.select)).mid(0, 2),
                  QStringList({QStringLiteral("101|3|null|null|6|2|ENTREGUE|7|7|2026-02-10|1|2026-02-12"),
                               QStringLiteral("103|3|null|null|6|2|ENTREGUE|7|7|2026-02-10|1|2026-02-12")}));
        EXPECT_EQ(all(QString::fromLatin1(t.select)).last(), lote8) << "another load stays as it was";
    }
    EXPECT_EQ(one(QStringLiteral("select sit_codigo || '|' || ent_loteentrega from entregas where ent_numero = 500")), QStringLiteral("1|6"));
}

// Settling a sales document (8) and reversing it (9): every row written, recomputed here with
// exact decimals and dates from the database's today.
#include "operationstesting.h"

#include "data/fb/transaction.h"
#include "data/operations/salesettlementops.h"
#include "moneytesting.h"

namespace {

struct Slot {
    int plano;
    int forma;
    const char* valor;
    QDate base;
};

QString iso(const QDate& d)
{
    return d.toString(Qt::ISODate);
}

// An instalment's share: the value divided and rounded to the cent, the last one taking the rest.
QList<Currency> partes(Currency valor, int n)
{
    const Currency parte = (valor / qint64(n)).rounded(2);
    QList<Currency> out;
    for (int i = 1; i <= n; ++i)
        out.append(i == n ? valor - parte * qint64(n - 1) : parte);
    return out;
}

// A Saturday or Sunday moves to the Monday after.
QDate diaUtil(const QDate& d)
{
    return d.dayOfWeek() > 5 ? d.addDays(8 - d.dayOfWeek()) : d;
}

Currency percentual(Currency valor, Currency perc)
{
    return (valor * perc / Currency(100)).rounded(2);
}

}  // namespace

class SettlementTest : public OperationsTest {
public:
    SettlementTest()
    {
        h = QDate::fromString(one(QStringLiteral("select current_date from rdb$database")), Qt::ISODate);
        run({QStringLiteral("insert into clientes (cli_codigo, cli_nome, cli_tipocad) values (5, 'MARIA DE SOUZA', 'J')"),
             QStringLiteral("insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores, fpg_gerarrecliq) values (1, 'DINHEIRO', '1', 'S')"),
             QStringLiteral("insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores) values (2, 'CHEQUE', '1')"),
             QStringLiteral("insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores, fpg_desconto, fpg_tipo) values (4, 'CREDIARIO', '1', 2, 'C')"),
             QStringLiteral("insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores) values (5, 'CONTA FUNCIONARIO', '1')"),
             QStringLiteral("insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores) values (7, 'CHEQUE PRE', '7')"),
             QStringLiteral("insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores, fpg_tipo) values (8, 'CARTAO DEBITO', '0', 'D')"),
             QStringLiteral("insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores) values (99, 'CREDITO', '1')"),
             QStringLiteral("insert into planospag (plp_codigo, plp_intervalo, plp_intervaloinicial) values (91, 15, 0)"),
             QStringLiteral("insert into planospag (plp_codigo, plp_intervalo) values (99, 30)"),
             QStringLiteral("insert into planospag (plp_codigo, plp_parcelas, plp_intervalo, plp_intervaloinicial) values (105, 2, 30, 10)"),
             QStringLiteral("insert into formaspagtaxajuros (fpg_codigo, plp_codigo, ftj_jurosdebito, ftj_juroscredito) values (8, 105, 1.5, 9)")});
    }

    // A pending document of customer 5 in store 1, opened by user 7, with its payment posicoes.
    void venda(int numero, const QList<Slot>& posicoes, const char* liquido = "100.00", const QString& extra = QString())
    {
        QStringList cols = {QStringLiteral("ven_numero"), QStringLiteral("loj_codigo"), QStringLiteral("cli_codigo"),
                            QStringLiteral("usu_codigo"), QStringLiteral("sit_codigo"), QStringLiteral("ven_data"),
                            QStringLiteral("ven_totalliquido")};
        QStringList vals = {QString::number(numero), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("7"),
                            QStringLiteral("1"), QStringLiteral("current_date"), QLatin1String(liquido)};
        for (int k = 0; k < posicoes.size(); ++k) {
            const QString n = QString::number(k + 1);
            cols << QStringLiteral("pp%1_codigo").arg(n) << QStringLiteral("fp%1_codigo").arg(n)
                 << QStringLiteral("ven_totalpp%1").arg(n) << QStringLiteral("ven_database%1").arg(n)
                 << QStringLiteral("ven_cartao%1").arg(n) << QStringLiteral("ven_nsu%1").arg(n);
            vals << QString::number(posicoes[k].plano) << QString::number(posicoes[k].forma) << QLatin1String(posicoes[k].valor)
                 << (posicoes[k].base.isValid() ? QLatin1Char('\'') + iso(posicoes[k].base) + QLatin1Char('\'') : QStringLiteral("null"))
                 << QStringLiteral("'CARTAO%1'").arg(n) << QStringLiteral("'NSU%1'").arg(n);
        }
        run({QStringLiteral("insert into vendas (%1) values (%2)").arg(cols.join(QLatin1Char(',')), vals.join(QLatin1Char(',')))});
        if (!extra.isEmpty())
            run({QStringLiteral("update vendas set %1 where ven_numero = %2").arg(extra).arg(numero)});
    }

    void parametro(int codigo, const char* perfil, const char* valor = "0")
    {
        run({QStringLiteral("update or insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil, cpl_valor) "
                            "values (1, %1, '%2', %3) matching (loj_codigo, pfl_codigo)")
                 .arg(codigo).arg(QLatin1String(perfil), QLatin1String(valor))});
    }

    bool baixar(int numero, const char* modelo = "I", const char* tipo = "I")
    {
        TGerarProcedimentosBDII p = operacao(8, false);
        p.IdNumero = numero;
        p.IdUsuario = 1;
        p.Tipo = QLatin1String(tipo);
        p.Modelo = QLatin1String(modelo);
        return runII(p);
    }

    bool estornar(int numero, const char* modelo = "I")
    {
        TGerarProcedimentosBDII p = operacao(9, false);
        p.IdNumero = numero;
        p.IdUsuario = 1;
        p.Modelo = QLatin1String(modelo);
        return runII(p);
    }

    QStringList titulos(int venda)
    {
        return all(QStringLiteral(
                       "select rec_doc, cli_codigo, fpg_codigo, fpg_codigoo, fun_codigo, loj_codigo, rec_situacao, rec_datalanc, "
                       "rec_datavenc, rec_valor, rec_valorpago, usu_codigo, cast(rec_datapag as date), rec_valorjuros, rec_juros, "
                       "rec_valormulta, rec_porconta, rec_diasatraso, rec_valordesc, rec_cartao, rec_tipomov, rec_datavencorig, "
                       "rec_percdescfinanceiro, rec_resumocartao from contasreceber where ven_numero = %1 order by rec_numero")
                       .arg(venda));
    }

    QDate h;
};

TEST_F(SettlementTest, ModelIWritesTitlesAndCashOfEachSlotWithExactCents)
{
    venda(500, {{3, 4, "100.00", QDate()}, {99, 1, "50.00", h}, {105, 8, "20.01", h}}, "170.01",
          QStringLiteral("ven_percdescfinanceiro = 10, fun_codigo = 0"));
    ASSERT_TRUE(baixar(500)) << env.MensagemErroBD.toStdString();

    const Currency dez = dinheiro("10");
    QStringList esperado;
    auto titulo = [&](const QString& doc, int forma, const QString& situacao, const QDate& venc, Currency valor,
                      Currency perc, const QString& pag, const QString& tipomov, Currency percfin, int slot) {
        const Currency desc = percentual(valor, perc);
        esperado << QStringList{doc, QStringLiteral("5"), QString::number(forma), QString::number(forma), QStringLiteral("null"),
                                QStringLiteral("1"), situacao, iso(h), iso(venc), valor.toString(), (valor - desc).toString(),
                                QStringLiteral("1"), pag, QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("0.00"),
                                QStringLiteral("0.00"), QStringLiteral("0"), desc.toString(), QStringLiteral("CARTAO%1").arg(slot),
                                tipomov, iso(venc), percfin.toString(), QStringLiteral("NSU%1").arg(slot)}
                        .join(QLatin1Char('|'));
    };
    // Slot 1: no base date counts as today; crediário's own 2 % plus the financial 10 %.
    const QList<Currency> s1 = partes(dinheiro("100.00"), 3);
    EXPECT_EQ(s1, QList<Currency>({dinheiro("33.33"), dinheiro("33.33"), dinheiro("33.34")}));
    const QDate v1[] = {h.addMonths(1), h.addDays(60), h.addDays(90)};
    for (int i = 0; i < 3; ++i)
        titulo(QStringLiteral("500-1-3/0%1").arg(i + 1), 4, QStringLiteral("A"), v1[i], s1[i], dinheiro("12"), QStringLiteral("null"),
               QStringLiteral("null"), dez, 1);
    // Slot 2: cash, settled at once and due today.
    titulo(QStringLiteral("500-2-1/01"), 1, QStringLiteral("L"), h, dinheiro("50.00"), dez, iso(h), QStringLiteral("E"), dez, 2);
    // Slot 3: plan 105 in two, debit card with its 1.5 % rate, R "0" due today and then by the interval.
    const QList<Currency> s3 = partes(dinheiro("20.01"), 2);
    EXPECT_EQ(s3, QList<Currency>({dinheiro("10.01"), dinheiro("10.00")}));
    titulo(QStringLiteral("500-3-2/01"), 8, QStringLiteral("A"), h, s3[0], dinheiro("11.5"), QStringLiteral("null"), QStringLiteral("null"),
           dinheiro("11.5"), 3);
    titulo(QStringLiteral("500-3-2/02"), 8, QStringLiteral("A"), h.addDays(30), s3[1], dinheiro("11.5"), QStringLiteral("null"),
           QStringLiteral("null"), dinheiro("11.5"), 3);
    EXPECT_EQ(titulos(500), esperado);

    EXPECT_EQ(all(QStringLiteral("select cxa_doc, ven_numero, usu_codigo, fpg_codigo, loj_codigo, cxa_historico, cxa_data, cxa_datavenc, "
                                 "cxa_tipo, cxa_tipodoc, cxa_valordoc, cxa_valorpago, cxa_juros, cxa_desconto, cxa_cartao "
                                 "from caixas order by cxa_numero")),
              QStringList({QStringLiteral("500/P1-3-6|500|1|4|1|MARIA DE SOUZA|%1|%1|C|P|90.00|90.00|0.00|0.00|CARTAO1").arg(iso(h)),
                           QStringLiteral("500/P2-1-6|500|1|1|1|MARIA DE SOUZA|%1|%1|C|E|45.00|45.00|0.00|0.00|CARTAO2").arg(iso(h)),
                           QStringLiteral("500/P3-2-6|500|1|8|1|MARIA DE SOUZA|%1|%1|C|P|18.01|18.01|0.00|0.00|CARTAO3").arg(iso(h))}));
    EXPECT_EQ(one(QStringLiteral("select sit_codigo || '|' || ven_databaixa || '|' || tur_codigo || '|' || ven_database1 "
                                 "|| '|' || iif(ven_horabaixa is null, 'N', 'S') from vendas where ven_numero = 500")),
              QStringLiteral("2|%1|9|%1|S").arg(iso(h)));
    EXPECT_EQ(one(QStringLiteral("select cli_vlrultcompra || '|' || cli_dtultcompra || '|' || cli_numultcompra || '|' || cli_vlrpricompra "
                                 "|| '|' || cli_numpricompra from clientes where cli_codigo = 5")),
              QStringLiteral("170.01|%1|500|170.01|500").arg(iso(h)));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(SettlementTest, ModelEPostsTheCurrentAccountAndPreDatedChequeTitles)
{
    venda(501, {{3, 7, "100.00", h.addDays(-3)}, {2, 4, "40.00", h}}, "140.00", QStringLiteral("fun_codigo = 3"));
    ASSERT_TRUE(baixar(501, "E")) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select ven_numero, cli_codigo, fpg_codigo, usu_codigo, loj_codigo, ccc_tipo, ccc_data, ccc_valor, "
                                 "ccc_documento, ccc_historico from ccc order by ccc_numero")),
              QStringList({QStringLiteral("501|5|7|1|1|D|%1|100.00|501-1-3/1| REF. VENDA NUM-501").arg(iso(h)),
                           QStringLiteral("501|5|7|1|1|C|%1|100.00|501-1-3/1|REF. PAG CHEQUE PRE PRE-DATADO. VENDA NUM-501").arg(iso(h)),
                           QStringLiteral("501|5|4|1|1|D|%1|40.00|501-2-2/1|REF. VENDA NUM-501").arg(iso(h))}));
    const QList<Currency> s1 = partes(dinheiro("100.00"), 3);
    QStringList esperado;
    for (int i = 0; i < 3; ++i)
        esperado << QStringLiteral("501-1-3/0%1|5|7|3|A|%2|%3|%4|%4|null|CARTAO1")
                        .arg(i + 1).arg(iso(h), iso(h.addDays(-3 + 30 * (i + 1))), s1[i].toString());
    EXPECT_EQ(all(QStringLiteral("select rec_doc, cli_codigo, fpg_codigo, fun_codigo, rec_situacao, rec_datalanc, rec_datavenc, "
                                 "rec_valor, rec_valorpago, rec_datapag, rec_cartao from contasreceber order by rec_numero")),
              esperado);
}

TEST_F(SettlementTest, StoreParametersShapeWhatTheSettlementWrites)
{
    struct Case {
        const char* behaviour;
        QStringList preparo;  // besides document 502 below
        QString extra;        // columns of the document
        QList<Slot> posicoes;
        QStringList consultas;
        QStringList esperado;
    };
    const QString hoje = iso(h);
    const Case cases[] = {
        {"111 and 112: a pending delivery and an assembly order for items not delivered or to assemble",
         {QStringLiteral("update or insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (1, 111, 'S') matching (loj_codigo, pfl_codigo)"),
          QStringLiteral("update or insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (1, 112, 'S') matching (loj_codigo, pfl_codigo)"),
          QStringLiteral("insert into itensven (ven_numero, ivd_numero, ivd_entregue, ivd_montagem) values (502, 1, 'N', 'S')")},
         {}, {{1, 1, "10.00", h}},
         {QStringLiteral("select 'E', ven_numero, sit_codigo, usu_codigo, ent_imprimir, tbs_codigo, ent_data from entregas"),
          QStringLiteral("select 'M', ven_numero, sit_codigo, usu_codigo, '', tbs_codigo, mon_data from montagens")},
         {QStringLiteral("E|502|1|7|N|1|") + hoje, QStringLiteral("M|502|1|7||1|") + hoje}},
        {"116: the sale's cheques become confirmed cash and open titles; slots paid by cheque write nothing",
         {QStringLiteral("update or insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (1, 116, 'S') matching (loj_codigo, pfl_codigo)"),
          QStringLiteral("insert into loteschequesvendas (ven_numero, lcv_numero, fpg_codigo, cba_conta, lcv_nocheque, lcv_dtemis, lcv_dtvenc, lcv_valor) "
                         "values (502, 1, 2, '001-1', '000123', '2026-01-02', '2027-03-04', 60.50)")},
         {}, {{1, 2, "60.50", h}, {1, 1, "10.00", h}},
         {QStringLiteral("select cxa_doc, fpg_codigo, cxa_historico, cxa_tipo, cxa_tipodoc, cxa_valordoc, cxa_confirmado, cli_codigo, "
                         "tur_codigo, cxa_data from caixas order by cxa_numero"),
          QStringLiteral("select rec_doc, fpg_codigo, rec_situacao, rec_datavenc, rec_valor, rec_cheque, rec_dataemissaochq, cba_conta, "
                         "cli_codigo, rec_datalanc, fpg_codigoo from contasreceber order by rec_numero")},
         {QStringLiteral("502-1|2|MARIA DE SOUZA|C|V|60.50|S|5|9|%1").arg(hoje),
          QStringLiteral("502/P2-1-2|1|MARIA DE SOUZA|C|P|10.00|null|null|9|%1").arg(hoje),
          QStringLiteral("502-1|2|A|2027-03-04|60.50|000123|2026-01-02|001-1|5|%1|2").arg(hoje),
          QStringLiteral("502-2-1/01|1|L|%1|10.00|null|null|null|5|%1|1").arg(hoje)}},
        {"206 L: liquid total over the amount per unit, each rounded, fraction dropped, times the store's points",
         {QStringLiteral("update or insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil, cpl_valor) values (1, 206, 'L', 100.4) matching (loj_codigo, pfl_codigo)"),
          QStringLiteral("update lojas set loj_qtdpontosporvalor = 3 where loj_codigo = 1")},
         QStringLiteral("ven_totalliquido = 1234.56"), {{1, 1, "1234.56", h}},
         {QStringLiteral("select cli_qtdpontos, cli_valpontos from clientes where cli_codigo = 5")},
         {QStringLiteral("36|") + iso(h.addYears(1))}},
        {"206 P: each sold item's product points once, returns subtracted",
         {QStringLiteral("update or insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (1, 206, 'P') matching (loj_codigo, pfl_codigo)"),
          QStringLiteral("insert into produtos (pro_codigo, pro_qtdpontosporvalor) values ('A', 5)"),
          QStringLiteral("insert into produtos (pro_codigo, pro_qtdpontosporvalor) values ('B', 3)"),
          QStringLiteral("insert into itensven (ven_numero, ivd_numero, pro_codigo, ivd_operacao, ivd_qtde) values (502, 1, 'A', 'V', 4)"),
          QStringLiteral("insert into itensven (ven_numero, ivd_numero, pro_codigo, ivd_operacao) values (502, 2, 'A', 'V')"),
          QStringLiteral("insert into itensven (ven_numero, ivd_numero, pro_codigo, ivd_operacao) values (502, 3, 'B', 'D')")},
         {}, {{1, 1, "10.00", h}},
         {QStringLiteral("select cli_qtdpontos from clientes where cli_codigo = 5")}, {QStringLiteral("7")}},
        {"260: a sale that already has titles gets no more, but its cash still",
         {QStringLiteral("update or insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (1, 260, 'S') matching (loj_codigo, pfl_codigo)"),
          QStringLiteral("insert into contasreceber (rec_numero, ven_numero, loj_codigo, rec_doc) values (9000, 502, 1, 'ANTIGO')")},
         {}, {{2, 4, "10.00", h}},
         {QStringLiteral("select rec_doc from contasreceber"), QStringLiteral("select cxa_doc from caixas")},
         {QStringLiteral("ANTIGO"), QStringLiteral("502/P1-2-2")}},
        {"358: the earlier document's pending delivery is cancelled and both are marked",
         {QStringLiteral("update or insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (1, 358, 'S') matching (loj_codigo, pfl_codigo)"),
          QStringLiteral("insert into vendas (ven_numero, loj_codigo) values (400, 1)"),
          QStringLiteral("insert into entregas (ent_numero, ven_numero, sit_codigo, tbs_codigo) values (1, 400, 1, 1)")},
         QStringLiteral("ven_numeroref = 400"), {{1, 1, "10.00", h}},
         {QStringLiteral("select ven_numero, ven_retornoentrega from vendas order by ven_numero"),
          QStringLiteral("select ven_numero, sit_codigo || '/' || tbs_codigo from entregas")},
         {QStringLiteral("400|C"), QStringLiteral("502|T"), QStringLiteral("400|3/6")}},
        {"405: a liquid total not below the minimum earns the store's credit percentage",
         {QStringLiteral("update or insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil, cpl_valor) values (1, 405, 'N', 100) matching (loj_codigo, pfl_codigo)"),
          QStringLiteral("update lojas set loj_perccreditocliente = 5 where loj_codigo = 1")},
         QStringLiteral("ven_totalliquido = 200.10"), {{1, 1, "200.10", h}},
         {QStringLiteral("select cli_codigo, ven_numero, usu_codigo, ctc_valor, ctc_tipo, ctc_historico, ctc_data, loj_codigo, ctc_ci from contcreditos")},
         {QStringLiteral("5|502|1|10.01|C|REF CREDITO DE VENDA|%1|1|V502").arg(hoje)}},
        {"94: the shift of the user's latest open cash day",
         {QStringLiteral("update or insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (1, 94, 'S') matching (loj_codigo, pfl_codigo)"),
          QStringLiteral("insert into caixas_diario (cxd_dataabert, loj_codigo, usu_codigo, tur_codigo, cxd_situacao) values ('2026-01-01', 1, 1, 2, 'A')"),
          QStringLiteral("insert into caixas_diario (cxd_dataabert, loj_codigo, usu_codigo, tur_codigo, cxd_situacao) values ('2026-01-02', 1, 1, 3, 'A')"),
          QStringLiteral("insert into caixas_diario (cxd_dataabert, loj_codigo, usu_codigo, tur_codigo, cxd_situacao) values ('2026-01-03', 1, 1, 4, 'F')")},
         {}, {{1, 1, "10.00", h}},
         {QStringLiteral("select tur_codigo from vendas where ven_numero = 502")}, {QStringLiteral("3")}},
        {"352: monthly titles step by calendar months",
         {QStringLiteral("update or insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (1, 352, 'S') matching (loj_codigo, pfl_codigo)")},
         {}, {{2, 4, "10.00", h}},
         {QStringLiteral("select rec_datavenc from contasreceber order by rec_numero")}, {iso(h.addMonths(1)), iso(h.addMonths(2))}},
        {"81 with delivery kind C: due dates count from the base date",
         {QStringLiteral("update or insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (1, 81, 'G') matching (loj_codigo, pfl_codigo)")},
         QStringLiteral("fen_codigo = 'C'"), {{2, 4, "10.00", h.addDays(-40)}},
         {QStringLiteral("select rec_datavenc from contasreceber order by rec_numero")}, {iso(h.addDays(-40)), iso(h.addDays(-40).addMonths(1))}},
        {"forms with R 4 skip holidays of types 1 and 3, then the weekend",
         {QStringLiteral("insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores) values (6, 'BOLETO', '4')"),
          QStringLiteral("insert into feriados (fer_data, fer_tipo) values (current_date + 30, '1')"),
          QStringLiteral("insert into feriados (fer_data, fer_tipo) values (current_date + 31, '3')")},
         {}, {{2, 6, "30.00", h}},
         {QStringLiteral("select rec_doc, rec_datavenc, rec_datavencorig, rec_valor from contasreceber order by rec_numero")},
         {QStringLiteral("502-1-2/01|%1|%1|15.00").arg(iso(diaUtil(h.addDays(32)))),
          QStringLiteral("502-1-2/02|%1|%1|15.00").arg(iso(diaUtil(h.addDays(60))))}},
        {"the customer's employee paying with form 5 is debited in his account instead of a title",
         {QStringLiteral("insert into funcionarios (fun_codigo, fun_nome, cli_codigo) values (12, 'PEDRO', 5)")},
         {}, {{3, 5, "100.00", h}},
         {QStringLiteral("select fun_codigo, ccf_documento, loj_codigo, ccf_valor, ccf_data, usu_codigo, ccf_tipo from ccf order by ccf_numero"),
          QStringLiteral("select count(*) from contasreceber")},
         {QStringLiteral("12|502-1-3/01|1|33.33|%1|1|D").arg(iso(h.addMonths(1))),
          QStringLiteral("12|502-1-3/02|1|33.33|%1|1|D").arg(iso(h.addDays(60))),
          QStringLiteral("12|502-1-3/03|1|33.34|%1|1|D").arg(iso(h.addDays(90))),
          QStringLiteral("0")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        run({QStringLiteral("update vendas set sit_codigo = 1"),  // a settled sale's items cannot be removed
             QStringLiteral("delete from config_perfil_lojas"), QStringLiteral("delete from caixas"), QStringLiteral("delete from contasreceber"),
             QStringLiteral("delete from itensven"), QStringLiteral("delete from entregas"), QStringLiteral("delete from montagens"),
             QStringLiteral("delete from loteschequesvendas"), QStringLiteral("delete from contcreditos"), QStringLiteral("delete from ccf"),
             QStringLiteral("delete from funcionarios"), QStringLiteral("delete from vendas"), QStringLiteral("delete from caixas_diario"),
             QStringLiteral("delete from produtos"),
             QStringLiteral("update lojas set loj_qtdpontosporvalor = null, loj_perccreditocliente = null"),
             QStringLiteral("update clientes set cli_qtdpontos = null, cli_valpontos = null")});
        venda(502, c.posicoes, "10.00", c.extra);
        run(c.preparo);
        ASSERT_TRUE(baixar(502)) << env.MensagemErroBD.toStdString();
        QStringList linhas;
        for (const QString& consulta : c.consultas)
            linhas << all(consulta);
        EXPECT_EQ(linhas.join(QLatin1Char('\n')).toStdString(), c.esperado.join(QLatin1Char('\n')).toStdString());
    }
}

TEST_F(SettlementTest, ADocumentNotPendingIsRefusedAndTheCallersTransactionRollsBackWhole)
{
    venda(503, {{1, 1, "10.00", h}});
    venda(504, {{1, 1, "10.00", h}});
    venda(505, {{1, 1, "10.00", h}}, "10.00", QStringLiteral("pp1_codigo = null"));
    {
        Transaction tx(att());
        env.callerTransaction = [&tx]() { return &tx; };
        ASSERT_TRUE(baixar(503)) << env.MensagemErroBD.toStdString();
        ASSERT_TRUE(baixar(504));
        EXPECT_FALSE(baixar(504));  // already settled
        EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("ERRO_BAIXA_VENDA"), Qt::CaseInsensitive)) << env.MensagemErroBD.toStdString();
        EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("VENDA 504 NÃO PODE SER BAIXADA"))) << env.MensagemErroBD.toStdString();
        EXPECT_FALSE(baixar(505));  // no plan
        EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("VENDA 505 NÃO PODE SER BAIXADA"))) << env.MensagemErroBD.toStdString();
        tx.rollback();
        env.callerTransaction = nullptr;
    }
    EXPECT_EQ(all(QStringLiteral("select ven_numero, sit_codigo from vendas order by ven_numero")),
              QStringList({QStringLiteral("503|1"), QStringLiteral("504|1"), QStringLiteral("505|1")}));
    EXPECT_EQ(one(QStringLiteral("select count(*) from caixas")) + one(QStringLiteral("select count(*) from contasreceber")),
              QStringLiteral("00"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());

    // Another kind letter only reads; a model other than E or I is refused.
    ASSERT_TRUE(baixar(503, "I", "A"));
    EXPECT_FALSE(baixar(503, "X"));
    EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("MODELO FINANCEIRO INVÁLIDO: X"))) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select sit_codigo from vendas where ven_numero = 503")), QStringLiteral("1"));
}

TEST_F(SettlementTest, TheOpenCashDayDatesTheSettlementWhenTheStoreSaysSo)
{
    struct Case { const char* behaviour; const char* p94; const char* p161; QDate caixa; bool estorno; QDate esperado; };
    const QDate dia(2026, 5, 4);
    const Case cases[] = {
        {"94 S and 161 10", "S", "10", dia, false, dia},
        {"161 11 settles by the cash day", "S", "11", dia, false, dia},
        {"but a reversal with 161 11 is today", "S", "11", dia, true, QDate()},
        {"94 N", "N", "10", dia, false, QDate()},
        {"no parameter 161", "S", "", dia, false, QDate()},
        {"no cash day open", "S", "10", QDate(1900, 1, 1), false, QDate()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(dataBaixaVenda({QLatin1String(c.p94), QLatin1String(c.p161), c.caixa}, c.estorno), c.esperado);
    }
    venda(506, {{2, 4, "10.00", h}});
    env.lerCaixaAberto = [&] { return DadosCaixaAberto{QStringLiteral("S"), QStringLiteral("10"), dia}; };
    ASSERT_TRUE(baixar(506)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select ven_databaixa from vendas union all select rec_datalanc from contasreceber "
                                 "union all select cxa_data from caixas")),
              QStringList({iso(dia), iso(dia), iso(dia), iso(dia)}));
}

TEST_F(SettlementTest, ReversalAfterSettlementNetsEveryAccountBack)
{
    parametro(206, "L", "10");
    run({QStringLiteral("update lojas set loj_qtdpontosporvalor = 1 where loj_codigo = 1"),
         QStringLiteral("update clientes set cli_qtdpontos = 100 where cli_codigo = 5"),
         QStringLiteral("insert into funcionarios (fun_codigo, fun_nome, cli_codigo) values (12, 'PEDRO', 5)")});
    venda(510, {{3, 7, "100.00", h}}, "100.00");
    venda(511, {{3, 5, "200.00", h}, {99, 99, "15.55", h}, {99, 1, "10.00", h}}, "225.55");
    ASSERT_TRUE(baixar(510, "E")) << env.MensagemErroBD.toStdString();
    ASSERT_TRUE(baixar(511, "I")) << env.MensagemErroBD.toStdString();
    run({QStringLiteral("insert into itensban (itb_numero, ven_numero, itb_valor) values (1, 511, 10)"),
         QStringLiteral("insert into itensban (itb_numero, ven_numero, itb_valor) values (2, 600, 10)")});
    EXPECT_EQ(one(QStringLiteral("select cli_qtdpontos from clientes where cli_codigo = 5")), QStringLiteral("132"));  // 10 + 22
    EXPECT_EQ(all(QStringLiteral("select ccf_valor from ccf order by ccf_numero")),
              QStringList({QStringLiteral("66.67"), QStringLiteral("66.67"), QStringLiteral("66.66")}));

    ASSERT_TRUE(estornar(510, "E")) << env.MensagemErroBD.toStdString();
    ASSERT_TRUE(estornar(511, "I")) << env.MensagemErroBD.toStdString();

    EXPECT_EQ(one(QStringLiteral("select cli_qtdpontos from clientes where cli_codigo = 5")), QStringLiteral("100"));
    EXPECT_EQ(all(QStringLiteral("select ccc_tipo, ccc_valor, ccc_documento, ccc_historico from ccc where ccc_historico starting 'REF. CANC' "
                                 "order by ccc_numero")),
              QStringList({QStringLiteral("C|100.00|510-1-3/1|REF. CANCELAMENTO VENDA NUM-510"),
                           QStringLiteral("D|100.00|510-1-3/1|REF. CANCELAMENTO VENDA NUM-510")}));
    const char* const saldos[] = {
        "select sum(iif(ccc_tipo = 'D', -ccc_valor, ccc_valor)) from ccc where cli_codigo = 5",
        "select sum(iif(ccf_tipo = 'D', -ccf_valor, ccf_valor)) from ccf where fun_codigo = 12",
        "select sum(iif(ctc_tipo = 'D', -ctc_valor, ctc_valor)) from contcreditos where cli_codigo = 5",
        "select sum(iif(cxa_tipo = 'C', cxa_valorpago, -cxa_valorpago)) from caixas where ven_numero = 510",
        "select sum(iif(cxa_tipo = 'C', cxa_valorpago, -cxa_valorpago)) from caixas where ven_numero = 511",
    };
    for (const char* saldo : saldos)
        EXPECT_EQ(one(QString::fromLatin1(saldo)), QStringLiteral("0.00")) << saldo;
    EXPECT_EQ(all(QStringLiteral("select ccf_documento, ccf_tipo, ccf_valor, ccf_data from ccf where ccf_tipo = 'C' order by ccf_numero")),
              QStringList({QStringLiteral("511-1-3/01C|C|66.67|%1").arg(iso(h.addMonths(1))),
                           QStringLiteral("511-1-3/02C|C|66.67|%1").arg(iso(h.addDays(60))),
                           QStringLiteral("511-1-3/03C|C|66.66|%1").arg(iso(h.addDays(90)))}));
    EXPECT_EQ(all(QStringLiteral("select cxa_doc, cxa_historico, cxa_tipo, cxa_tipodoc, cxa_valorpago from caixas "
                                 "where cxa_tipo = 'D' order by cxa_numero")),
              QStringList({QStringLiteral("510/C-P1|CANC. MARIA DE SOUZA|D|X|100.00"), QStringLiteral("511/C-P1|CANC. MARIA DE SOUZA|D|X|200.00"),
                           QStringLiteral("511/C-P2|CANC. MARIA DE SOUZA|D|X|15.55"), QStringLiteral("511/C-P3|CANC. MARIA DE SOUZA|D|X|10.00")}));
    // Open titles are cancelled, settled ones stay; the sale's bank items go.
    EXPECT_EQ(all(QStringLiteral("select rec_doc, rec_situacao, usu_codigo, cast(rec_datapag as date) from contasreceber order by rec_numero")),
              QStringList({QStringLiteral("510-1-3/01|C|1|") + iso(h), QStringLiteral("510-1-3/02|C|1|") + iso(h),
                           QStringLiteral("510-1-3/03|C|1|") + iso(h), QStringLiteral("511-2-1/01|C|1|") + iso(h),
                           QStringLiteral("511-3-1/01|L|1|") + iso(h)}));
    EXPECT_EQ(all(QStringLiteral("select ven_numero from itensban")), QStringList{QStringLiteral("600")});
    EXPECT_EQ(all(QStringLiteral("select sit_codigo from vendas order by ven_numero")), QStringList({QStringLiteral("2"), QStringLiteral("2")}));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(SettlementTest, ReversalOfAPendingDocumentOnlyCancelsItsDeliveriesWithTheRight)
{
    venda(512, {{1, 1, "10.00", h}});
    venda(513, {{1, 1, "10.00", h}}, "10.00", QStringLiteral("sit_codigo = 3"));
    run({QStringLiteral("insert into entregas (ent_numero, ven_numero, sit_codigo) values (1, 512, 1)"),
         QStringLiteral("insert into entregas (ent_numero, ven_numero, sit_codigo) values (2, 513, 1)")});
    ASSERT_TRUE(estornar(512));
    EXPECT_EQ(one(QStringLiteral("select sit_codigo from entregas where ent_numero = 1")), QStringLiteral("1"));
    run({QStringLiteral("insert into config_perfil_usuarios (usu_codigo, pms_codigo, cpu_perfil) values (1, 232, 'S')")});
    ASSERT_TRUE(estornar(512));
    ASSERT_TRUE(estornar(513));
    EXPECT_EQ(all(QStringLiteral("select sit_codigo from entregas order by ent_numero")), QStringList({QStringLiteral("3"), QStringLiteral("1")}));
    EXPECT_EQ(one(QStringLiteral("select count(*) from caixas")), QStringLiteral("0"));
}

TEST_F(SettlementTest, ReversingAnEarlierDaysDocumentWritesTheCounterEntryWhenTheStoreSaysSo)
{
    parametro(339, "S");
    venda(514, {{1, 4, "80.00", h}, {1, 4, "20.00", h}}, "100.00", QStringLiteral("ven_data = current_date - 1"));
    ASSERT_TRUE(baixar(514)) << env.MensagemErroBD.toStdString();
    ASSERT_TRUE(estornar(514)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select cxa_doc, cxa_historico, cxa_data, cxa_tipo, cxa_tipodoc, cxa_valorpago from caixas order by cxa_numero")),
              QStringList({QStringLiteral("514/P1-1-2|MARIA DE SOUZA|%1|C|P|80.00").arg(iso(h)),
                           QStringLiteral("514/P2-1-2|MARIA DE SOUZA|%1|C|P|20.00").arg(iso(h)),
                           QStringLiteral("514/C-P1|CANC. MARIA DE SOUZA|%1|D|X|80.00").arg(iso(h)),
                           QStringLiteral("514/P-P1|C/PART. MARIA DE SOUZA|%1|C|P|80.00").arg(iso(h)),
                           QStringLiteral("514/C-P2|CANC. MARIA DE SOUZA|%1|D|X|20.00").arg(iso(h)),
                           QStringLiteral("514/P-P2|C/PART. MARIA DE SOUZA|%1|C|P|20.00").arg(iso(h))}));
}

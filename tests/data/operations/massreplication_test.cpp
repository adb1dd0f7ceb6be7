// Fiscal codes replicated into the items of entries, exits and invoices of two stores and two
// months, into per-store product rows, product and NCM substitution, and the product mass updates.
// Every case compares every watched column of every row before and after, so what must stay
// unchanged is checked as strictly as what must change.
#include "operationstesting.h"

#include <QMap>
#include <functional>

namespace {

using Set = std::function<void(TGerarProcedimentosBD&)>;

// Entries: 1 store 1 on 1 Jan (supplier in SP), 2 store 1 on 31 Jan (MG), 3 store 1 on 1 Feb (SP),
// 4 store 2 in January (SP), 5 store 1 in January (supplier without a state). Exits: 1 store 1
// January, 2 store 1 February, 3 store 2 January. Invoices: 1 store 1 January entry, 2 store 1
// January exit, 3 store 1 February exit, 4 store 2 January exit, 5 store 1 February entry.
// Every document has item 1 of product A and item 2 of product B; item 2 of entry 2 carries PIS
// 1 and COFINS 2.
void dados(OperationsTest& t)
{
    QStringList s{
        QStringLiteral("delete from regras_promocoesitens"), QStringLiteral("delete from itens_eta"), QStringLiteral("delete from entradas_apoio"),
        QStringLiteral("delete from itens_sda"), QStringLiteral("delete from saidas_apoio"),
        QStringLiteral("delete from itensntf"), QStringLiteral("delete from notasfiscais"),
        QStringLiteral("delete from itenscom"), QStringLiteral("delete from compras"),
        QStringLiteral("delete from estoque"), QStringLiteral("delete from produtos"),
        QStringLiteral("delete from credores"),
        QStringLiteral("delete from regras_promocoes"), QStringLiteral("delete from grupospro"),
        QStringLiteral("update or insert into setores (set_codigo, set_descricao) values (3000, 'VAREJO') matching (set_codigo)"),
        QStringLiteral("update or insert into linhas (lin_codigo, lin_descricao, set_codigo) values (300, 'BEBIDAS', 3000) matching (lin_codigo)"),
        QStringLiteral("update or insert into seccao (sec_codigo, sec_descricao, lin_codigo) values (30, 'SUCOS', 300) matching (sec_codigo)"),
        QStringLiteral("update or insert into seccao (sec_codigo, sec_descricao, lin_codigo) values (10, 'AVULSOS', null) matching (sec_codigo)"),
        QStringLiteral("insert into grupospro (gru_codigo, gru_descricao, sec_codigo) values (3, 'GRUPO 3', 30)"),
        QStringLiteral("insert into grupospro (gru_codigo, gru_descricao, sec_codigo) values (1, 'GRUPO 1', 10)"),
        QStringLiteral("insert into grupospro (gru_codigo, gru_descricao, sec_codigo) values (2, 'GRUPO 2', null)"),
        QStringLiteral("insert into regras_promocoes (rpr_numero) values (9)"),
        QStringLiteral("insert into credores (cre_codigo, cre_nome, cre_uf) values (1, 'PAULISTA', 'SP')"),
        QStringLiteral("insert into credores (cre_codigo, cre_nome, cre_uf) values (2, 'MINEIRO', 'MG')"),
        QStringLiteral("insert into credores (cre_codigo, cre_nome, cre_uf) values (3, 'SEM UF', null)"),
    };
    const char* entradas[] = {"1, 1, '2026-01-01', 1", "2, 1, '2026-01-31', 2", "3, 1, '2026-02-01', 1",
                              "4, 2, '2026-01-15', 1", "5, 1, '2026-01-20', 3"};
    for (const char* e : entradas)
        s << QStringLiteral("insert into entradas_apoio (eta_numero, loj_codigo, eta_data, cre_codigo) values (%1)").arg(QLatin1String(e));
    const char* saidas[] = {"1, 1, '2026-01-10'", "2, 1, '2026-02-10'", "3, 2, '2026-01-10'"};
    for (const char* e : saidas)
        s << QStringLiteral("insert into saidas_apoio (sda_numero, loj_codigo, sda_data) values (%1)").arg(QLatin1String(e));
    const char* notas[] = {"1, 1, '2026-01-05', 'E'", "2, 1, '2026-01-06', 'S'", "3, 1, '2026-02-07', 'S'",
                           "4, 2, '2026-01-08', 'S'", "5, 1, '2026-02-01', 'E'"};
    for (const char* e : notas)
        s << QStringLiteral("insert into notasfiscais (ntf_numero, loj_codigo, ntf_data, ntf_tipo) values (%1)").arg(QLatin1String(e));
    for (int item = 1; item <= 2; ++item) {
        const QString pro = item == 1 ? QStringLiteral("'A'") : QStringLiteral("'B'");
        for (int doc = 1; doc <= 5; ++doc) {
            const int cof = doc == 2 && item == 2 ? 2 : 1;
            s << QStringLiteral("insert into itens_eta (eta_numero, ita_numero, pro_codigo, pis_codigo, cof_codigo, "
                                "icm_codigo, naf_cfop, ipi_codigo) values (%1, %2, %3, 1, %4, 10, 1102, 0)")
                     .arg(doc).arg(item).arg(pro).arg(cof);
            const bool entrada = doc == 1 || doc == 5;
            s << QStringLiteral("insert into itensntf (ntf_numero, inf_numero, pro_codigo, pis_codigo, cof_codigo, "
                                "cnr_codigo, icm_codigo, naf_cfop, ipi_codigo) values (%1, %2, %3, 1, 1, 5, 10, %4, 0)")
                     .arg(doc).arg(item).arg(pro).arg(entrada ? 1102 : 5102);
        }
        for (int doc = 1; doc <= 3; ++doc)
            s << QStringLiteral("insert into itens_sda (sda_numero, isa_numero, pro_codigo, pis_codigo, cof_codigo, "
                                "cnr_codigo, icm_codigo, naf_cfop) values (%1, %2, %3, 1, 1, 5, 10, 5102)")
                     .arg(doc).arg(item).arg(pro);
    }
    // Products A (group 1, active), B (group 2, active), C (group 1, inactive), D (group 2, NCM of
    // ten digits), E (group 3, section 30 of line 300 of sector 3000); rows in stores 0, 1, 2.
    const char* produtos[] = {"'A', 1, 'A', '12345678'", "'B', 2, 'A', '87654321'", "'C', 1, 'I', '12345678'",
                              "'D', 2, 'A', '1234567890'", "'E', 3, 'A', null"};
    for (const char* p : produtos)
        s << QStringLiteral("insert into produtos (pro_codigo, gru_codigo, pro_situacao, pro_ncm) values (%1)").arg(QLatin1String(p));
    // The database gives every new product a row per store; D and E are the products without any.
    s << QStringLiteral("delete from estoque where pro_codigo in ('D', 'E')");
    for (const char* p : {"A", "B", "C"}) {
        for (int loja = 0; loja <= 2; ++loja)
            s << QStringLiteral("insert into estoque (pro_codigo, loj_codigo, icm_codigo, pro_imposto, est_hrinipromocao, "
                                "est_hrfinpromocao) values ('%1', %2, %3, 'T', '08:00', '10:00')")
                     .arg(QLatin1String(p)).arg(loja).arg(loja == 2 ? 20 : 10);
    }
    t.run(s);
}

// Every watched column of every row, as "table key column=value".
QMap<QString, QString> retrato(OperationsTest& t)
{
    struct Tabela {
        const char* nome;
        const char* chave;
        const char* colunas;
    };
    const Tabela tabelas[] = {
        {"itens_eta", "eta_numero || '/' || ita_numero", "pro_codigo,pis_codigo,cof_codigo,icm_codigo,naf_cfop,ipi_codigo"},
        {"itens_sda", "sda_numero || '/' || isa_numero", "pro_codigo,pis_codigo,cof_codigo,cnr_codigo,icm_codigo,naf_cfop"},
        {"itensntf", "ntf_numero || '/' || inf_numero",
         "pro_codigo,pis_codigo,cof_codigo,cnr_codigo,icm_codigo,naf_cfop,ipi_codigo"},
        {"estoque", "pro_codigo || '/' || loj_codigo",
         "pis_codigoent,cof_codigoent,pis_codigo,cof_codigo,cnr_codigo,naf_cfopent,naf_cfop,icm_codigo,pro_imposto,"
         "ipi_cod_ent,ipi_cod_sai,pro_preco1,est_hrinipromocao,est_hrfinpromocao"},
        {"produtos", "pro_codigo", "pro_ncm,gen_codigo,pro_margemvaloragregado,pro_perccargaefetiva"},
        {"regras_promocoesitens", "rpr_numero || '/' || pro_codigo", "rpi_desconto,rpi_compara"},
    };
    QMap<QString, QString> out;
    for (const Tabela& tb : tabelas) {
        const QStringList colunas = QString::fromLatin1(tb.colunas).split(QLatin1Char(','));
        for (const QString& linha : t.all(QStringLiteral("select %1, %2 from %3")
                                              .arg(QLatin1String(tb.chave), colunas.join(QStringLiteral(", ")),
                                                   QLatin1String(tb.nome)))) {
            const QStringList v = linha.split(QLatin1Char('|'));
            for (int i = 0; i < colunas.size(); ++i)
                out.insert(QStringLiteral("%1 %2 %3").arg(QLatin1String(tb.nome), v[0], colunas[i]), v[i + 1]);
        }
    }
    return out;
}

// What changed between two pictures, as "table key column=new value", sorted.
QStringList mudancas(const QMap<QString, QString>& antes, const QMap<QString, QString>& depois)
{
    QStringList out;
    for (auto it = depois.cbegin(); it != depois.cend(); ++it) {
        if (!antes.contains(it.key()) || antes.value(it.key()) != it.value())
            out << it.key() + QLatin1Char('=') + it.value();
    }
    for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
        if (!depois.contains(it.key()))
            out << it.key() + QStringLiteral(" gone");
    }
    out.sort();
    return out;
}

// The expected changes: the same columns of several rows of one table.
QStringList em(const char* tabela, std::initializer_list<const char*> chaves, std::initializer_list<const char*> valores)
{
    QStringList out;
    for (const char* k : chaves) {
        for (const char* v : valores)
            out << QStringLiteral("%1 %2 %3").arg(QLatin1String(tabela), QLatin1String(k), QLatin1String(v));
    }
    out.sort();
    return out;
}

QStringList juntos(std::initializer_list<QStringList> partes)
{
    QStringList out;
    for (const QStringList& p : partes)
        out += p;
    out.sort();
    return out;
}

struct Caso {
    int code;
    const char* comportamento;
    Set set;
    QStringList esperado;
    const char* mensagem = "Transação realizada com sucesso";
};

const Set lojaMes = [](TGerarProcedimentosBD& p) {
    p.IdLoja1 = 1;
    p.Data1 = QDate(2026, 1, 31);
    p.IdProduto = QStringLiteral("A");
};
const Set lojaPeriodo = [](TGerarProcedimentosBD& p) {
    p.IdLoja1 = 1;
    p.Data1 = QDate(2026, 1, 1);
    p.Data2 = QDate(2026, 1, 31);
};

Set mais(Set a, Set b)
{
    return [a, b](TGerarProcedimentosBD& p) {
        a(p);
        b(p);
    };
}

void executa(OperationsTest& t, const Caso& c)
{
    SCOPED_TRACE(QStringLiteral("%1: %2").arg(c.code).arg(QLatin1String(c.comportamento)).toStdString());
    dados(t);
    t.dialogs.clear();
    const QMap<QString, QString> antes = retrato(t);
    TGerarProcedimentosBD p = operacao(c.code, true);
    c.set(p);
    EXPECT_TRUE(t.runI(p)) << t.env.MensagemErroBD.toStdString();
    EXPECT_EQ(mudancas(antes, retrato(t)).join(QLatin1Char('\n')).toStdString(), c.esperado.join(QLatin1Char('\n')).toStdString());
    const QStringList mensagens = c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{};
    EXPECT_EQ(t.dialogs.messageTexts(), mensagens);
}

}  // namespace

TEST_F(OperationsTest, TaxCodesReachTheItemsOfTheChosenStoreAndPeriodOnly)
{
    const Caso casos[] = {
        {31, "a product's PIS/COFINS in one store's month, revenue nature on the exit side",
         mais(lojaMes, [](auto& p) { p.IdPisCofinsEnt = 50; p.IdPisCofinsSai = 6; p.IdCnr = 7; }),
         juntos({em("itens_eta", {"1/1", "2/1", "5/1"}, {"pis_codigo=50", "cof_codigo=50"}),
                 em("itens_sda", {"1/1"}, {"pis_codigo=6", "cof_codigo=6", "cnr_codigo=7"}),
                 em("itensntf", {"1/1"}, {"pis_codigo=50", "cof_codigo=50"}),
                 em("itensntf", {"2/1"}, {"pis_codigo=6", "cof_codigo=6", "cnr_codigo=7"})})},
        {31, "a revenue nature of 0 clears it on the exit side",
         mais(lojaMes, [](auto& p) { p.IdPisCofinsEnt = 1; p.IdPisCofinsSai = 1; p.IdCnr = 0; }),
         juntos({em("itens_sda", {"1/1"}, {"cnr_codigo=null"}), em("itensntf", {"2/1"}, {"cnr_codigo=null"})})},
        {32, "every item of one entry", [](auto& p) { p.IdNumero = 3; p.IdPisCofinsEnt = 50; },
         em("itens_eta", {"3/1", "3/2"}, {"pis_codigo=50", "cof_codigo=50"})},
        {33, "the entries of one store's period, both end days included",
         mais(lojaPeriodo, [](auto& p) { p.IdPisCofinsEnt = 50; }),
         juntos({em("itens_eta", {"1/1", "1/2", "5/1", "5/2"}, {"pis_codigo=50", "cof_codigo=50"}),
                 em("itens_eta", {"2/1"}, {"pis_codigo=50", "cof_codigo=50"}),
                 em("itens_eta", {"2/2"}, {"pis_codigo=50", "cof_codigo=50"})})},
        {34, "a product's ICMS code in one store's month",
         mais(lojaMes, [](auto& p) { p.IdIcmsEnt = 60; p.IdIcmsSai = 40; }),
         juntos({em("itens_eta", {"1/1", "2/1", "5/1"}, {"icm_codigo=60"}), em("itens_sda", {"1/1"}, {"icm_codigo=40"}),
                 em("itensntf", {"1/1"}, {"icm_codigo=60"}), em("itensntf", {"2/1"}, {"icm_codigo=40"})})},
        {35, "ICMS of every item of one entry", [](auto& p) { p.IdNumero = 4; p.IdIcmsEnt = 60; },
         em("itens_eta", {"4/1", "4/2"}, {"icm_codigo=60"})},
        {36, "ICMS of the entries of one store's period", mais(lojaPeriodo, [](auto& p) { p.IdIcmsEnt = 60; }),
         em("itens_eta", {"1/1", "1/2", "2/1", "2/2", "5/1", "5/2"}, {"icm_codigo=60"})},
        {37, "CFOP of a product in every entry of one store, whatever the date",
         [](auto& p) { p.IdLoja1 = 1; p.IdProduto = QStringLiteral("A"); p.IdCfopEnt = 1403; },
         em("itens_eta", {"1/1", "2/1", "3/1", "5/1"}, {"naf_cfop=1403"})},
        {38, "CFOP of every item of one entry", [](auto& p) { p.IdNumero = 1; p.IdCfopEnt = 1403; },
         em("itens_eta", {"1/1", "1/2"}, {"naf_cfop=1403"})},
        {39, "CFOP of the period's entries from suppliers of the state",
         mais(lojaPeriodo, [](auto& p) { p.UF = QStringLiteral("SP"); p.IdCfopEnt = 1403; }),
         em("itens_eta", {"1/1", "1/2"}, {"naf_cfop=1403"})},
        {40, "CFOP of the period's entries from suppliers of another state, not those without one",
         mais(lojaPeriodo, [](auto& p) { p.UF = QStringLiteral("SP"); p.IdCfopEnt = 2403; }),
         em("itens_eta", {"2/1", "2/2"}, {"naf_cfop=2403"})},
    };
    for (const Caso& c : casos)
        executa(*this, c);
}

TEST_F(OperationsTest, PisCofinsAndIpiCodesReachTheChosenItemsOnly)
{
    const Caso casos[] = {
        {122, "entry CST of a product", mais(lojaPeriodo, [](auto& p) { p.IdProduto = QStringLiteral("B"); p.IdPisCofinsEnt = 50; }),
         em("itens_eta", {"1/2", "2/2", "5/2"}, {"pis_codigo=50", "cof_codigo=50"})},
        {123, "exit CST and a cleared revenue nature of a product",
         mais(lojaPeriodo, [](auto& p) { p.IdProduto = QStringLiteral("A"); p.IdPisCofinsSai = 6; p.IdCnr = 0; }),
         em("itens_sda", {"1/1"}, {"pis_codigo=6", "cof_codigo=6", "cnr_codigo=null"})},
        {124, "entry CST of a CFOP", mais(lojaPeriodo, [](auto& p) { p.IdCfopEnt = 1102; p.IdPisCofinsEnt = 50; }),
         em("itens_eta", {"1/1", "1/2", "2/1", "2/2", "5/1", "5/2"}, {"pis_codigo=50", "cof_codigo=50"})},
        {125, "exit CST of a CFOP", mais(lojaPeriodo, [](auto& p) { p.IdCfopSai = 5102; p.IdPisCofinsSai = 6; p.IdCnr = 7; }),
         em("itens_sda", {"1/1", "1/2"}, {"pis_codigo=6", "cof_codigo=6", "cnr_codigo=7"})},
        {129, "an entry CST replaced where PIS and COFINS both carry it",
         mais(lojaPeriodo, [](auto& p) { p.IdPisCofinsEnt = 1; p.IdPisCofinsEntNew = 50; }),
         juntos({em("itens_eta", {"1/1", "1/2", "2/1", "5/1", "5/2"}, {"pis_codigo=50", "cof_codigo=50"}),
                 em("itensntf", {"1/1", "1/2"}, {"pis_codigo=50", "cof_codigo=50"})})},
        {130, "an exit CST replaced, silently",
         mais(lojaPeriodo, [](auto& p) { p.IdPisCofinsSai = 1; p.IdPisCofinsSaiNew = 6; p.IdCnr = 7; }),
         juntos({em("itens_sda", {"1/1", "1/2"}, {"pis_codigo=6", "cof_codigo=6", "cnr_codigo=7"}),
                 em("itensntf", {"2/1", "2/2"}, {"pis_codigo=6", "cof_codigo=6", "cnr_codigo=7"})}),
         nullptr},
        {152, "IPI of a product in the month of the 17th",
         [](auto& p) { p.IdLoja1 = 1; p.Data1 = QDate(2026, 1, 17); p.IdProduto = QStringLiteral("A"); p.IdIPIEnt = 49; },
         em("itens_eta", {"1/1", "2/1", "5/1"}, {"ipi_codigo=49"})},
        {153, "IPI of every item of one entry", [](auto& p) { p.IdNumero = 2; p.IdIPIEnt = 49; },
         em("itens_eta", {"2/1", "2/2"}, {"ipi_codigo=49"})},
        {154, "IPI of the store's period", mais(lojaPeriodo, [](auto& p) { p.IdIPIEnt = 49; }),
         em("itens_eta", {"1/1", "1/2", "2/1", "2/2", "5/1", "5/2"}, {"ipi_codigo=49"})},
        {155, "IPI of a product in the period", mais(lojaPeriodo, [](auto& p) { p.IdProduto = QStringLiteral("B"); p.IdIPIEnt = 49; }),
         em("itens_eta", {"1/2", "2/2", "5/2"}, {"ipi_codigo=49"})},
        {156, "exit IPI of a product in exit invoices only",
         mais(lojaPeriodo, [](auto& p) { p.IdProduto = QStringLiteral("A"); p.IdIPISai = 99; }),
         em("itensntf", {"2/1"}, {"ipi_codigo=99"})},
        {157, "IPI of a CFOP in the entries", mais(lojaPeriodo, [](auto& p) { p.IdCfopEnt = 1102; p.IdIPIEnt = 49; }),
         em("itens_eta", {"1/1", "1/2", "2/1", "2/2", "5/1", "5/2"}, {"ipi_codigo=49"})},
        {158, "IPI of a CFOP in invoices of either kind",
         mais(lojaPeriodo, [](auto& p) { p.IdCfopSai = 1102; p.IdIPISai = 99; }),
         em("itensntf", {"1/1", "1/2"}, {"ipi_codigo=99"})},
        {159, "an IPI code replaced in entries and entry invoices",
         mais(lojaPeriodo, [](auto& p) { p.IdIPIEnt = 0; p.IdIPISai = 49; }),
         juntos({em("itens_eta", {"1/1", "1/2", "2/1", "2/2", "5/1", "5/2"}, {"ipi_codigo=49"}),
                 em("itensntf", {"1/1", "1/2"}, {"ipi_codigo=49"})})},
        {160, "an IPI code replaced in exit invoices", mais(lojaPeriodo, [](auto& p) { p.IdIPIEnt = 0; p.IdIPISai = 99; }),
         em("itensntf", {"2/1", "2/2"}, {"ipi_codigo=99"})},
        {160, "the same code as old and new changes nothing",
         mais(lojaPeriodo, [](auto& p) { p.IdIPIEnt = 0; p.IdIPISai = 0; }), {}},
        {154, "a period without documents changes nothing",
         [](auto& p) { p.IdLoja1 = 2; p.Data1 = QDate(2026, 3, 1); p.Data2 = QDate(2026, 3, 31); p.IdIPIEnt = 49; }, {}},
    };
    for (const Caso& c : casos)
        executa(*this, c);
}

TEST_F(OperationsTest, ProductRowsOfTheListedStoresAndGroupsAreSet)
{
    rights.insert(3);
    const auto listas = [](const char* lojas, const char* grupos) {
        return [lojas, grupos](TGerarProcedimentosBD& p) {
            p.IDsLojas = QString::fromLatin1(lojas);
            p.IDsGrupos = QString::fromLatin1(grupos);
        };
    };
    const Caso casos[] = {
        {48, "all stores above 0 and all groups", mais(listas("0", "0"), [](auto& p) { p.IdPisCofinsEnt = 50; }),
         em("estoque", {"A/1", "A/2", "B/1", "B/2", "C/1", "C/2"}, {"pis_codigoent=50", "cof_codigoent=50"})},
        {49, "listed stores, exit CST and revenue nature", mais(listas(" 2 ", "0"), [](auto& p) { p.IdPisCofinsSai = 6; p.IdCnr = 7; }),
         em("estoque", {"A/2", "B/2", "C/2"}, {"pis_codigo=6", "cof_codigo=6", "cnr_codigo=7"})},
        {50, "listed groups", mais(listas("0", "2"), [](auto& p) { p.IdCfopEnt = 1102; }),
         em("estoque", {"B/1", "B/2"}, {"naf_cfopent=1102"})},
        {51, "stores 1,2 of group 1", mais(listas("1,2", "1"), [](auto& p) { p.IdCfopSai = 5405; }),
         em("estoque", {"A/1", "A/2", "C/1", "C/2"}, {"naf_cfop=5405"})},
        {52, "ICMS code", mais(listas("1", "0"), [](auto& p) { p.IdIcmsSai = 60; }),
         em("estoque", {"A/1", "B/1", "C/1"}, {"icm_codigo=60"})},
        {53, "only rows carrying the old code, groups ignored", mais(listas("0", "999"), [](auto& p) { p.IdIcmsEnt = 60; p.IdIcmsSai = 20; }),
         em("estoque", {"A/2", "B/2", "C/2"}, {"icm_codigo=60"})},
        {54, "fiscal situation", mais(listas("2", "2"), [](auto& p) { p.SituacaoICMSEnt = QStringLiteral("F"); }),
         em("estoque", {"B/2"}, {"pro_imposto=F"})},
        {55, "one fiscal situation replaced", mais(listas("1", "0"), [](auto& p) { p.SituacaoICMSEnt = QStringLiteral("I"); p.SituacaoICMSSai = QStringLiteral("T"); }),
         em("estoque", {"A/1", "B/1", "C/1"}, {"pro_imposto=I"})},
        {56, "gender of active products with an 8-character NCM", listas("0", "0"),
         juntos({em("produtos", {"A"}, {"gen_codigo=12"}), em("produtos", {"B"}, {"gen_codigo=87"})})},
        {56, "gender restricted to the listed groups", listas("0", "2"), em("produtos", {"B"}, {"gen_codigo=87"})},
        {161, "entry IPI of every store above 0", mais(listas("0", "0"), [](auto& p) { p.IdIPIEnt = 49; }),
         em("estoque", {"A/1", "A/2", "B/1", "B/2", "C/1", "C/2"}, {"ipi_cod_ent=49"})},
        {162, "exit IPI of stores 1 and 3", mais(listas("1,3", "0"), [](auto& p) { p.IdIPISai = 99; }),
         em("estoque", {"A/1", "B/1", "C/1"}, {"ipi_cod_sai=99"})},
        {163, "margin of every product, rounded to two places",
         mais(listas("0", "0"), [](auto& p) { p.Valor = *Currency::parse(QStringLiteral("12.346")); }),
         em("produtos", {"A", "B", "C", "D", "E"}, {"pro_margemvaloragregado=12.35"})},
        {164, "effective load of group 1", mais(listas("0", "1"), [](auto& p) { p.Valor = *Currency::parse(QStringLiteral("0")); }),
         em("produtos", {"A", "C"}, {"pro_perccargaefetiva=0.00"})},
        {180, "every row leaves the promotion by hours", [](auto&) {},
         em("estoque", {"A/0", "A/1", "A/2", "B/0", "B/1", "B/2", "C/0", "C/1", "C/2"},
            {"est_hrinipromocao=null", "est_hrfinpromocao=null"})},
    };
    for (const Caso& c : casos)
        executa(*this, c);
}

TEST_F(OperationsTest, ProductAndNcmSubstitutionReachTheChosenSides)
{
    rights.insert(3);
    const Set aPorZ = [](auto& p) { p.IdProduto = QStringLiteral("A"); p.IdProdutoDestino = QStringLiteral("Z"); };
    const QStringList entradas = juntos({em("itens_eta", {"1/1", "2/1", "3/1", "4/1", "5/1"}, {"pro_codigo=Z"}),
                                         em("itensntf", {"1/1", "5/1"}, {"pro_codigo=Z"})});
    const QStringList saidas = juntos({em("itens_sda", {"1/1", "2/1", "3/1"}, {"pro_codigo=Z"}),
                                       em("itensntf", {"2/1", "3/1", "4/1"}, {"pro_codigo=Z"})});
    const Caso casos[] = {
        {59, "entries and entry invoices", aPorZ, entradas},
        {60, "exits and exit invoices", aPorZ, saidas},
        {61, "all four", aPorZ, juntos({entradas, saidas})},
        {62, "an NCM in every product",
         [](auto& p) { p.IdProduto = QStringLiteral("12345678"); p.IdProdutoDestino = QStringLiteral("11112222"); },
         em("produtos", {"A", "C"}, {"pro_ncm=11112222"})},
    };
    for (const Caso& c : casos)
        executa(*this, c);
}

TEST_F(OperationsTest, PriceOfOneProductInOneStoreIsSetSilently)
{
    const Set preco = [](auto& p) { p.IdLoja1 = 2; p.Valor = *Currency::parse(QStringLiteral("9.999")); };
    const Caso casos[] = {
        {174, "the row of that store", mais(preco, [](auto& p) { p.IdProduto = QStringLiteral("B"); }),
         em("estoque", {"B/2"}, {"pro_preco1=10.0000"}), nullptr},
        {174, "a product without a row there changes nothing", mais(preco, [](auto& p) { p.IdProduto = QStringLiteral("D"); }),
         {}, nullptr},
    };
    for (const Caso& c : casos)
        executa(*this, c);
}

TEST_F(OperationsTest, PromotionRuleGetsTheActiveProductsOfAUnitOnce)
{
    const auto regra = [](int unidade) {
        return [unidade](TGerarProcedimentosBD& p) {
            p.IdNumero = 9;
            p.IdNumero2 = unidade;
            p.Valor = *Currency::parse(QStringLiteral("100"));
            p.Valor2 = *Currency::parse(QStringLiteral("3"));
        };
    };
    const QStringList soE = em("regras_promocoesitens", {"9/E"}, {"rpi_desconto=100.00", "rpi_compara=3.00"});
    const Caso casos[] = {
        {181, "a line through group and section", regra(300), soE},
        {182, "a group, inactive products left out", regra(1),
         em("regras_promocoesitens", {"9/A"}, {"rpi_desconto=100.00", "rpi_compara=3.00"})},
        {182, "a group without active products adds nothing", regra(77), {}},
        {183, "a section", regra(30), soE},
        {184, "a sector", regra(3000), soE},
        {181, "a section without a line adds nothing", regra(999), {}},
    };
    for (const Caso& c : casos)
        executa(*this, c);

    // A second run finds every product already in the rule.
    TGerarProcedimentosBD p = operacao(184, true);
    regra(3000)(p);
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select count(*) from regras_promocoesitens")), QStringLiteral("1"));
}

TEST_F(OperationsTest, ZeroFillingEmptiesNoFilledAmountAndComputesMissingTotals)
{
    rights.insert(135);
    run({QStringLiteral("insert into itenscom (com_numero, icp_numero, icp_preco, icp_qtde) values (1, 1, 2, 3)"),
         QStringLiteral("insert into itenscom (com_numero, icp_numero, icp_preco, icp_qtde, icp_total, icp_vlrii) values (1, 2, 2, 3, 5, 1.5)"),
         QStringLiteral("insert into entradas_apoio (eta_numero, loj_codigo) values (1, 2)"),
         QStringLiteral("insert into itens_eta (eta_numero, ita_numero, ita_preco) values (1, 1, 4)"),
         QStringLiteral("insert into itensntf (ntf_numero, inf_numero, inf_preco) values (1, 1, 7)")});
    ASSERT_TRUE(runI(operacao(41, true))) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select icp_total, icp_vlrii, icp_percdificms, icp_vlrindtot from itenscom order by icp_numero")),
              QStringList({QStringLiteral("6.00|0.00|0.00|0.00"), QStringLiteral("5.00|1.50|0.00|0.00")}));
    EXPECT_EQ(all(QStringLiteral("select ita_total, ita_qtde, ita_percicmsst, ita_vlrii from itens_eta")),
              QStringList({QStringLiteral("0.00|0.0000|0.00|0.00")}));
    EXPECT_EQ(all(QStringLiteral("select inf_preco, inf_qtde, inf_perc_difer, inf_prccompra from itensntf")),
              QStringList({QStringLiteral("7.0000|0.0000|0.00|0.0000")}));
}

TEST_F(OperationsTest, MassUpdatesNeedTheirRight)
{
    const int codes[] = {41, 48, 49, 50, 51, 52, 53, 54, 55, 56, 59, 60, 61, 62, 161, 162, 163, 164, 180};
    dados(*this);
    const QMap<QString, QString> antes = retrato(*this);
    for (const int code : codes) {
        SCOPED_TRACE(code);
        dialogs.clear();
        TGerarProcedimentosBD p = operacao(code, true);
        p.IDsLojas = p.IDsGrupos = QStringLiteral("0");
        p.IdProduto = QStringLiteral("A");
        p.IdProdutoDestino = QStringLiteral("Z");
        EXPECT_FALSE(runI(p));
        EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Transação não efetivada no banco de dados. Usuário sem acesso!")});
    }
    EXPECT_EQ(mudancas(antes, retrato(*this)), QStringList());
}

TEST_F(OperationsTest, HostileStoreAndGroupListsChangeNothing)
{
    rights.insert(3);
    const char* hostis[] = {"", "1 or 1=1", "1) or (1=1", "1;delete from estoque", "1,,2", "0 --", "1.5", "x", "99999999999", "'1'"};
    const int codes[] = {48, 53, 56, 161, 163};
    dados(*this);
    const QMap<QString, QString> antes = retrato(*this);
    for (const int code : codes) {
        for (const char* h : hostis) {
            for (const bool lojas : {true, false}) {
                SCOPED_TRACE(QStringLiteral("%1 [%2] %3").arg(code).arg(QLatin1String(h)).arg(lojas).toStdString());
                TGerarProcedimentosBD p = operacao(code, false);
                p.IdPisCofinsEnt = p.IdIcmsEnt = p.IdIPIEnt = 50;
                p.Valor = *Currency::parse(QStringLiteral("1"));
                p.IDsLojas = lojas ? QString::fromLatin1(h) : QStringLiteral("0");
                p.IDsGrupos = lojas ? QStringLiteral("0") : QString::fromLatin1(h);
                const bool usaLojas = code != 56 && code != 163;
                const bool usaGrupos = code != 53;
                if ((lojas && !usaLojas) || (!lojas && !usaGrupos))
                    continue;
                EXPECT_FALSE(runI(p));
                EXPECT_FALSE(env.MensagemErroBD.isEmpty());
            }
        }
    }
    EXPECT_EQ(mudancas(antes, retrato(*this)), QStringList());
}

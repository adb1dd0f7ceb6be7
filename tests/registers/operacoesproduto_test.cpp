#include "core/usererror.h"
#include "data/dataset/dataset.h"
#include "registers/operacoesproduto.h"
#include "registers/dmpr.h"
#include "tests/registers/produtosfixture.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"

#include <gtest/gtest.h>

namespace {

// The products module on the fixture's database with a session the test sets.
struct Operacoes : ProdutosFixture {
    Operacoes() : dm(con, resolver(), contexto(), ambiente())
    {
        list(u"cdsSitt"_s, {{u"STT_CODIGO"_s, FieldType::String}, {u"STT_PERC"_s, FieldType::Numeric}},
             {{u"1"_s, 17}, {u"S"_s, 0}});
        list(u"cdsNatu"_s, {{u"NAF_CFOP"_s, FieldType::Integer}}, {{5102}, {1102}, {1403}, {5405}});
        list(u"cdsGene"_s, {{u"GEN_CODIGO"_s, FieldType::Integer}}, {{1}, {2}, {22}, {94}});
        exec(db.attachment(), {u"UPDATE PRODUTOS SET PRO_NCM = '94036000', GEN_CODIGO = 94 WHERE PRO_CODIGO IN ('P1', 'P2')"_s,
                               u"UPDATE OR INSERT INTO GENEROS (GEN_CODIGO, GEN_DESCRICAO) VALUES (94, 'MÓVEIS') MATCHING (GEN_CODIGO)"_s,
                               u"INSERT INTO UNIDADES (UND_CODIGO, UND_DESCRICAO) VALUES ('CX', 'CAIXA')"_s});
        sessao.usuario = 1;
        sessao.dataServidor = QDate(2026, 12, 17);
        sessao.direito = [this](int n) { return direitos.contains(n); };
        sessao.perfil = [this](int n) { return dm.registros().perfilLoja(n); };
        sessao.temPerfil = [this](int n) { return listNamed(u"cdsCplo"_s).locate(u"LOJ_CODIGO;PFL_CODIGO"_s, {1, n}); };
        sessao.valor = [this](int n) {
            Dataset& p = listNamed(u"cdsCplo"_s);
            return p.locate(u"LOJ_CODIGO;PFL_CODIGO"_s, {1, n}) ? p.fieldByName(u"CPL_VALOR"_s).asCurrency() : Currency();
        };
        sessao.loja = [this](const QString& c) { return lojaRow.value(c); };
    }
    OperacoesProduto cadastro() { return OperacoesProduto(dm, con, sessao); }
    void setValue(int number, const char* valor)
    {
        setParameter(number, QString());
        Dataset& p = listNamed(u"cdsCplo"_s);
        p.locate(u"LOJ_CODIGO;PFL_CODIGO"_s, {1, number});
        p.edit();
        p.fieldByName(u"CPL_VALOR"_s).setValue(cur(valor));
        p.post();
    }
    Dataset& esto() { return dm.registros().registro(u"Prod"_s).detail(u"Esto"_s); }
    QString prod(const char* campo) { return dm.cdsProd().fieldByName(QLatin1String(campo)).asString(); }

    Tdmpr dm;
    SessaoProduto sessao;
    QList<int> direitos;
    QVariantMap lojaRow{{u"LOJ_ESTOQUEAPOIO"_s, u"X"_s}, {u"LOJ_PERCICMSST"_s, QVariant::fromValue(money("4.5"))}};
};

}  // namespace

// Code modes "0", "1" and "2", the XML barcode and the value too wide for the mode.
TEST(OperacoesProduto, NewCodesFollowTheStoresMode)
{
    struct Caso { const char* modo; qint64 valor; const char* xml; const char* codigo; };
    for (const Caso& c : {Caso{"0", 42, "", "42"}, {"1", 42, "", "60000422"}, {"2", 42, "", "6890000000421"},
                          {"2", 42, "7896500887004", "7896500887004"}, {"2", 42, "78965A", "6890000000421"},
                          {"1", 42, "123", "123"}, {"0", 42, "7896500887004", "42"}, {"1", 999999, "", "69999994"}}) {
        SCOPED_TRACE(c.modo);
        EXPECT_EQ(QString::fromLatin1(c.codigo), codigoNovoProduto(QString::fromLatin1(c.modo), c.valor,
                                                                    QString::fromLatin1(c.xml)).value_or(u"?"_s));
    }
    EXPECT_FALSE(codigoNovoProduto(u"3"_s, 42).has_value());
    EXPECT_THROW(codigoNovoProduto(u"1"_s, 1000000), UserError);
    EXPECT_THROW(codigoNovoProduto(u"2"_s, 1000000000), UserError);
    EXPECT_NO_THROW(codigoNovoProduto(u"0"_s, 1000000000));
}

// The new product's defaults, plain and from the XML hand-over, with parameters 216, 375, 389
// and 399 and the segment question; then its record with the form's checks.
TEST(OperacoesProduto, NewProductTakesItsDefaultsAndRecords)
{
    Operacoes f;
    RecordingDialogs dialogs;
    f.setParameter(52, u"1"_s);
    f.setParameter(389, u"S"_s);
    f.setValue(216, "22");
    f.sessao.segmento = u"9"_s;
    dialogs.answerText(u"x"_s);
    OperacoesProduto c = f.cadastro();
    ASSERT_TRUE(c.novo(42));
    EXPECT_EQ(u"60000422"_s, f.prod("PRO_CODIGO"));
    EXPECT_EQ(u"Segmento Inválido"_s, dialogs.lastMessage());
    EXPECT_EQ(u"1|S|P|22|UN|12|A|4.50|42|00|0"_s,
              QStringList({f.prod("PRO_SEGMENTO"), f.prod("PRO_MOBILE"), f.prod("PRO_ESTOQUE"),
                           f.prod("GEN_CODIGO"), f.prod("PRO_UNIDADE"), f.prod("PRO_PRAZOGARANTIA"), f.prod("PRO_SITUACAO"),
                           f.dm.cdsProd().fieldByName(u"PRO_PERCICMSSTCOMPRAII"_s).asCurrency().toString(),
                           f.prod("PRO_CODIGOCONTABIL"), f.prod("PRO_TIPOITEM"), f.prod("PRO_IPI")})
                  .join(u'|'));
    Dataset& p = f.dm.cdsProd();
    p.fieldByName(u"PRO_DESCRICAO"_s).setValue(u"CADEIRA"_s);
    p.fieldByName(u"GRU_CODIGO"_s).setValue(1);
    p.fieldByName(u"MAR_CODIGO"_s).setValue(1);
    p.fieldByName(u"CRE_CODIGO"_s).setValue(1);
    // NCM checks keep the edit open; a service records without one.
    struct Caso { const char* ncm; int genero; const char* mensagem; };
    for (const Caso& k : {Caso{"2203000", 22, "NCM deve conter 8 caracteres."},
                          {"22030000", 2, "Código do Gênero diferente dos 2(dois) primeiros caracteres do NCM "}}) {
        p.fieldByName(u"PRO_NCM"_s).setValue(QString::fromLatin1(k.ncm));
        p.fieldByName(u"GEN_CODIGO"_s).setValue(k.genero);
        EXPECT_FALSE(c.grava(true));
        EXPECT_EQ(QString::fromUtf8(k.mensagem), dialogs.lastMessage());
        EXPECT_EQ(Dataset::State::Insert, p.state());
    }
    p.fieldByName(u"PRO_NCM"_s).setValue(u"94036000"_s);
    p.fieldByName(u"GEN_CODIGO"_s).setValue(94);
    p.fieldByName(u"ICA_CODIGO"_s).setValue(9);
    EXPECT_FALSE(c.grava(true));
    EXPECT_EQ(u"Valor Tabela de Origem de Mercadorias Inválida.Valores válidos [0..8]"_s, dialogs.lastMessage());
    p.fieldByName(u"ICA_CODIGO"_s).setValue(8);
    ASSERT_TRUE(c.grava(true)) << dialogs.lastMessage().toStdString();
    EXPECT_EQ(u"CADEIRA"_s, f.val(u"SELECT PRO_DESCRICAO FROM PRODUTOS WHERE PRO_CODIGO = '60000422'"_s));
    EXPECT_EQ(u"60000422"_s, f.dm.xCodigoPro);
    EXPECT_TRUE(f.dm.ProdutoXmlGravado);

    // From the XML hand-over: its columns replace the plain defaults, its NCM gives the genre.
    f.dm.ProdutoViaXml = true;
    f.dm.xCodigo = u"7896500887004"_s;
    f.dm.xNcm = u"9403600012"_s;
    f.dm.xDescricao = QString(70, u'D');
    f.dm.xUnd = u"CXA"_s;
    f.dm.xCodigoFor = 1;
    f.dm.xVlrUnitCompra = money("12.5");
    f.sessao.segmento = u"3"_s;
    f.setParameter(375, u"N"_s);
    OperacoesProduto x = f.cadastro();
    ASSERT_TRUE(x.novo(43));
    EXPECT_EQ(u"7896500887004|94036000|CX|3|94|N|12.50|1|1"_s,
              QStringList({f.prod("PRO_CODIGO"), f.prod("PRO_NCM"), f.prod("PRO_UNIDADE"), f.prod("PRO_SEGMENTO"),
                           f.prod("GEN_CODIGO"), f.prod("PRO_ESTOQUE"),
                           f.dm.cdsProd().fieldByName(u"PRO_PRCCOMPRAANT"_s).asCurrency().toString(), f.prod("PRO_METRAGEM"), f.prod("CRE_CODIGO")})
                  .join(u'|'));
    EXPECT_EQ(60, f.prod("PRO_DESCRICAO").size());
}

// A change updates the similar products' purchase prices on Sim; a failing markup procedure
// undoes everything with the module's message.
TEST(OperacoesProduto, RecordUpdatesSimilarsAndRollsBackOnMarkupFailure)
{
    Operacoes f;
    RecordingDialogs dialogs;
    OperacoesProduto c = f.cadastro();
    f.dm.registros().registro(u"Prod"_s).openOn(u"P1"_s);
    Dataset& p = f.dm.cdsProd();
    p.edit();
    p.fieldByName(u"PRO_PRCCOMPRA"_s).setValue(cur("55.555"));
    dialogs.answer(MsgAnswer::Sim);
    ASSERT_TRUE(c.grava(false)) << dialogs.lastMessage().toStdString();
    EXPECT_EQ(u"Atualiza preço de compra dos similares ?"_s, dialogs.m_questions.value(0).text);
    EXPECT_EQ(u"55.5600"_s, f.val(u"SELECT PRO_PRCCOMPRA FROM PRODUTOS WHERE PRO_CODIGO = 'P2'"_s));

    f.setParameter(74, u"B"_s);
    exec(f.db.attachment(), {u"CREATE OR ALTER PROCEDURE MARKUP_B (PRO_CODIGO VARCHAR(14), PRO_PRCCUSTO NUMERIC(15,4), "
                             "PRO_PRECO1 NUMERIC(15,4), PRO_PRECO2 NUMERIC(15,4), PRO_PRECO3 NUMERIC(15,4), "
                             "PRO_PRECO4 NUMERIC(15,4)) AS DECLARE X INTEGER; BEGIN X = 1 / 0; END"_s});
    p.edit();
    p.fieldByName(u"PRO_DESCRICAO"_s).setValue(u"NÃO FICA"_s);
    p.fieldByName(u"PRO_PRCCOMPRA"_s).setValue(cur("70"));
    dialogs.answer(MsgAnswer::Sim);
    EXPECT_FALSE(c.grava(false));
    EXPECT_TRUE(dialogs.lastMessage().startsWith(u"Problemas na Atualização de Marcação. "_s)) << dialogs.lastMessage().toStdString();
    EXPECT_EQ(u"MESA"_s, f.val(u"SELECT PRO_DESCRICAO FROM PRODUTOS WHERE PRO_CODIGO = 'P1'"_s));
    EXPECT_EQ(u"55.5600"_s, f.val(u"SELECT PRO_PRCCOMPRA FROM PRODUTOS WHERE PRO_CODIGO = 'P2'"_s));
    EXPECT_EQ(Dataset::State::Browse, p.state());
}

// Every store-row check, with and without right 297: the messages in order, whether it records.
TEST(OperacoesProduto, StoreRowFiscalChecks)
{
    struct Caso {
        const char* nome;
        int cofEnt, pisEnt, cof, pis, cnr, cfopEnt, cfop, icm;
        const char* imposto;
        bool direito;
        bool ok;
        const char* mensagens;
        const char* campo;
    };
    const Caso casos[] = {
        {"valid", 50, 50, 1, 1, 0, 1102, 5102, 0, "T", false, true, "", ""},
        {"cst 06 no nature", 50, 50, 6, 6, 0, 1102, 5102, 0, "T", false, false,
         "Para essa CST de PIS/COFINS é necessário o informar o código da natureza da receita", "CNR_CODIGO"},
        {"cst 06 no nature, 297", 50, 50, 6, 6, 0, 1102, 5102, 0, "T", true, true,
         "Para essa CST de PIS/COFINS é necessário o informar o código da natureza da receita", ""},
        {"exit pis cofins differ", 50, 50, 1, 2, 0, 1102, 5102, 0, "T", false, false,
         "CST DE PIS e COFINS devem ser iguais (na saída).", "COF_CODIGO"},
        {"entry pis cofins differ", 50, 51, 1, 1, 0, 1102, 5102, 0, "T", false, false,
         "CST DE PIS e COFINS devem ser iguais (na entrada).", "COF_CODIGOENT"},
        {"entry cfop 5102, 297", 50, 50, 1, 1, 0, 5102, 5102, 0, "T", true, false, "CFOP de Entrada inválido", "NAF_CFOPENT"},
        {"exit cfop 1102", 50, 50, 1, 1, 0, 1102, 1102, 0, "T", true, false, "CFOP de Saída inválido", "NAF_CFOP"},
        {"entry pis 49", 49, 49, 1, 1, 0, 1102, 5102, 0, "T", true, false, "CST DE PIS inválido para o CFOP de Entrada",
         "PIS_CODIGOENT"},
        {"entry pis 98", 98, 98, 1, 1, 0, 1102, 5102, 0, "T", false, true, "", ""},
        {"exit pis 50", 50, 50, 50, 50, 0, 1102, 5102, 0, "T", true, false, "CST DE PIS inválido para o CFOP de Saída",
         "PIS_CODIGO"},
        {"5405 with cst 00", 50, 50, 1, 1, 0, 1102, 5405, 0, "T", false, false,
         "CST de ICMS/CSOSN inválida para o CFOP de Saída", "ICM_CODIGO"},
        {"5405 with cst 00, 297", 50, 50, 1, 1, 0, 1102, 5405, 0, "T", true, true, "", ""},
        {"5405 with cst 60 not S", 50, 50, 1, 1, 0, 1102, 5405, 60, "T", false, false, "Situação Fiscal Inválida para ",
         "PRO_IMPOSTO"},
        {"5405 with cst 60 not S, 297", 50, 50, 1, 1, 0, 1102, 5405, 60, "T", true, true, "", ""},
        {"5405 with cst 60 S", 50, 50, 1, 1, 0, 1102, 5405, 60, "S", false, true, "", ""},
        {"5102 with cst 60", 50, 50, 1, 1, 0, 1102, 5102, 60, "T", false, false,
         "CST de ICMS/CSOSN inválida para o CFOP de saída", "ICM_CODIGO"},
        {"5102 with cst 60 S, 297", 50, 50, 1, 1, 0, 1102, 5102, 60, "S", true, true, "", ""},
        {"5102 with S", 50, 50, 1, 1, 0, 1102, 5102, 0, "S", true, false, "Situação Fiscal Inválida para o CFOP",
         "PRO_IMPOSTO"},
    };
    Dataset e;
    for (const char* c : {"COF_CODIGOENT", "PIS_CODIGOENT", "COF_CODIGO", "PIS_CODIGO", "CNR_CODIGO", "NAF_CFOPENT",
                          "NAF_CFOP", "ICM_CODIGO"})
        e.addField(QLatin1String(c), FieldType::Integer);
    e.addField(u"PRO_IMPOSTO"_s, FieldType::String, 1);
    e.createDataSet();
    e.append();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        RecordingDialogs dialogs;
        const QList<int> v{c.cofEnt, c.pisEnt, c.cof, c.pis, c.cnr, c.cfopEnt, c.cfop, c.icm};
        for (int i = 0; i < v.size(); ++i)
            e.field(i).setValue(v[i]);
        e.fieldByName(u"PRO_IMPOSTO"_s).setValue(QString::fromLatin1(c.imposto));
        const ResultadoFiscal r = verificaFiscalEstoque(e, c.direito);
        EXPECT_EQ(c.ok, r.ok);
        EXPECT_EQ(QString::fromUtf8(c.mensagens), dialogs.messageTexts().join(u'|'));
        EXPECT_EQ(QString::fromLatin1(c.campo), r.campo);
    }
}

// The markup window's figures recomputed with exact decimals, and what no setting computes.
TEST(OperacoesProduto, MarkupWindowPrices)
{
    EntradaMarkup e;
    e.compra = money("100");
    e.ipi = money("10");
    e.icms = money("18");
    e.frete = money("5");
    e.mAVista = money("50");
    e.mAPrazo = money("60");
    PrecosMarkup r = calculaMarkup(u"12"_s, e);
    EXPECT_EQ(money("133"), r.custo);
    EXPECT_EQ(money("199.5"), r.preco1);
    EXPECT_EQ(money("212.8"), r.preco2);
    e.superSimples = money("4");
    EXPECT_EQ(money("207.48"), calculaMarkup(u"-1"_s, e).preco1);

    e.mAVista = money("40");
    e.pis = money("1");
    e.cofins = money("3");
    e.csll = money("3");
    e.irpj = money("3");
    r = calculaMarkup(u"8"_s, e);
    EXPECT_EQ(money("136.29"), r.custo);
    EXPECT_EQ(money("272.58"), r.preco1);
    // 136.29 / (1 - 0.70) = 454.3 exactly.
    EXPECT_EQ(money("454.3"), r.preco2);
    e.mAPrazo = money("90");
    r = calculaMarkup(u"8"_s, e);
    EXPECT_FALSE(r.calculado);
    EXPECT_FALSE(r.erro.isEmpty());
    EXPECT_FALSE(calculaMarkup(u"N"_s, e).calculado);
}

namespace {
// Prices of table 1, discount % 1 and minimum stock of P1 and P2 per store ("P1:1=120/5/4").
QString precosLojas(Operacoes& f)
{
    return f.val(u"SELECT LIST(PRO_CODIGO || ':' || LOJ_CODIGO || '=' || COALESCE(PRO_PRECO1, 0) || '/' || "
                 "COALESCE(PRO_PERCDESC1, 0) || '/' || COALESCE(EST_MINIMO, 0), ' ') FROM (SELECT * FROM ESTOQUE "
                 "WHERE PRO_CODIGO IN ('P1', 'P2') ORDER BY PRO_CODIGO, LOJ_CODIGO)"_s);
}
void fiscalValido(Operacoes& f)
{
    exec(f.db.attachment(), {u"UPDATE ESTOQUE SET COF_CODIGOENT = 50, PIS_CODIGOENT = 50, COF_CODIGO = 1, PIS_CODIGO = 1, "
                             "NAF_CFOPENT = 1102, NAF_CFOP = 5102, ICM_CODIGO = 0, PRO_IMPOSTO = 'T'"_s});
    for (const char* p : {"(2, 222, 'S')", "(3, 222, 'S')", "(3, 411, 'S')", "(2, 284, 'S')"})
        exec(f.db.attachment(), {u"INSERT INTO CONFIG_PERFIL_LOJAS (LOJ_CODIGO, PFL_CODIGO, CPL_PERFIL) VALUES "_s +
                                 QLatin1String(p)});
}
}  // namespace

// Statement A (first pricing) copies discount percentages and the limits to stores with 284;
// statement B (a price changed) reaches stores with 222 and 411, fills only empty limits, and
// both reach every store row of the similar products. Without right 272 nothing is copied.
TEST(OperacoesProduto, StoreRowRecordCopiesPricesByStatementsAAndB)
{
    Operacoes f;
    fiscalValido(f);
    exec(f.db.attachment(), {u"UPDATE ESTOQUE SET PRO_PRECO1 = 0 WHERE PRO_CODIGO = 'P1'"_s,
                             u"UPDATE ESTOQUE SET EST_MINIMO = 9 WHERE LOJ_CODIGO = 3"_s});
    RecordingDialogs dialogs;
    OperacoesProduto c = f.cadastro();
    f.dm.registros().registro(u"Prod"_s).openOn(u"P1"_s);
    auto muda = [&](const char* preco) {
        ASSERT_TRUE(f.esto().locate(u"LOJ_CODIGO"_s, {1}));
        f.esto().edit();
        f.esto().fieldByName(u"PRO_PRECO1"_s).setValue(cur(preco));
        f.esto().fieldByName(u"PRO_PERCDESC1"_s).setValue(cur("5"));
        f.esto().fieldByName(u"EST_MINIMO"_s).setValue(cur("4"));
    };
    muda("120");
    ASSERT_TRUE(c.gravaEstoque(Currency()));  // without 272: recorded, not copied
    EXPECT_TRUE(dialogs.m_questions.isEmpty());
    EXPECT_EQ(u"P1:1=120.0000/5.00/4.0000 P1:2=0.0000/0.00/0.0000 P1:3=0.0000/0.00/9.0000 P2:1=0.0000/0.00/0.0000 "
              "P2:2=0.0000/0.00/0.0000 P2:3=0.0000/0.00/9.0000"_s,
              precosLojas(f));

    f.direitos = {272};
    muda("120");
    dialogs.answer(MsgAnswer::Sim);
    ASSERT_TRUE(c.gravaEstoque(Currency())) << dialogs.lastMessage().toStdString();
    EXPECT_EQ(u"Preços atualizado com sucesso!"_s, dialogs.lastMessage());
    EXPECT_EQ(u"P1:1=120.0000/5.00/4.0000 P1:2=120.0000/5.00/4.0000 P1:3=120.0000/5.00/9.0000 "
              "P2:1=120.0000/5.00/0.0000 P2:2=120.0000/5.00/4.0000 P2:3=120.0000/5.00/9.0000"_s,
              precosLojas(f));

    exec(f.db.attachment(), {u"UPDATE ESTOQUE SET EST_MINIMO = 0, PRO_PERCDESC1 = 0 WHERE LOJ_CODIGO <> 1"_s});
    f.dm.registros().registro(u"Prod"_s).openOn(u"P1"_s);
    muda("130");
    f.esto().fieldByName(u"PRO_PERCDESC1"_s).setValue(cur("7"));
    dialogs.answer(MsgAnswer::Sim);
    ASSERT_TRUE(c.gravaEstoque(money("120"))) << dialogs.lastMessage().toStdString();
    EXPECT_EQ(u"P1:1=130.0000/7.00/4.0000 P1:2=120.0000/0.00/0.0000 P1:3=130.0000/0.00/4.0000 "
              "P2:1=130.0000/5.00/4.0000 P2:2=130.0000/0.00/4.0000 P2:3=130.0000/0.00/4.0000"_s,
              precosLojas(f));
    EXPECT_EQ(u"2026-12-17"_s, f.val(u"SELECT PRO_DATAALTERACAO FROM PRODUTOS WHERE PRO_CODIGO = 'P1'"_s));

    // A refused fiscal check keeps the row in edit and names the field.
    muda("140");
    f.esto().fieldByName(u"NAF_CFOP"_s).setValue(1102);
    EXPECT_FALSE(c.gravaEstoque(money("130")));
    EXPECT_EQ(u"NAF_CFOP"_s, c.campoFalha);
    EXPECT_EQ(Dataset::State::Edit, f.esto().state());
}

// The fiscal copy writes the replacements of zero source values and copies the others, to every
// other store; the group's fiscal data loads into the row being edited.
TEST(OperacoesProduto, FiscalCopyAndGroupData)
{
    Operacoes f;
    fiscalValido(f);
    exec(f.db.attachment(), {u"UPDATE ESTOQUE SET COF_CODIGOENT = 0, PIS_CODIGOENT = 50, COF_CODIGO = 0, IPI_COD_SAI = 0, "
                             "NAF_CFOP = 0, ICM_CODIGO = 60, PRO_IMPOSTO = 'S', CAP_CODIGO = NULL, PRO_ALIQAUX = 0 "
                             "WHERE PRO_CODIGO = 'P1' AND LOJ_CODIGO = 1"_s});
    RecordingDialogs dialogs;
    OperacoesProduto c = f.cadastro();
    f.dm.registros().registro(u"Prod"_s).openOn(u"P1"_s);
    ASSERT_TRUE(f.esto().locate(u"LOJ_CODIGO"_s, {1}));
    dialogs.answer(MsgAnswer::Nao);
    EXPECT_FALSE(c.copiaFiscal());
    dialogs.answer(MsgAnswer::Sim);
    ASSERT_TRUE(c.copiaFiscal()) << dialogs.lastMessage().toStdString();
    EXPECT_EQ(u"Configuração Fiscal Atualizada com sucesso!"_s, dialogs.lastMessage());
    EXPECT_EQ(u"1:0/50/0/0/0/60/S 2:70/50/7/53/5102/60/S 3:70/50/7/53/5102/60/S"_s,
              f.val(u"SELECT LIST(LOJ_CODIGO || ':' || COF_CODIGOENT || '/' || PIS_CODIGOENT || '/' || COF_CODIGO || '/' || "
                    "IPI_COD_SAI || '/' || NAF_CFOP || '/' || ICM_CODIGO || '/' || PRO_IMPOSTO, ' ') FROM (SELECT * FROM "
                    "ESTOQUE WHERE PRO_CODIGO = 'P1' ORDER BY LOJ_CODIGO)"_s));
    EXPECT_EQ(u"0"_s, f.val(u"SELECT COUNT(*) FROM ESTOQUE WHERE PRO_CODIGO = 'P1' AND LOJ_CODIGO <> 1 AND "
                           "(CAP_CODIGO IS NOT NULL OR PRO_ALIQAUX IS NOT NULL)"_s));

    exec(f.db.attachment(), {u"UPDATE GRUPOSPRO SET COF_CODIGOENT = 98, PIS_CODIGOENT = 98, PIS_CODIGO = 49, "
                             "COF_CODIGO = 49, CNR_CODIGO = 0, NAF_CFOPENT = 1403, NAF_CFOP = 5405, GRU_PERCIPI = 3, "
                             "GRU_IMPOSTO = 'S' WHERE GRU_CODIGO = 1"_s});
    f.dm.registros().registro(u"Prod"_s).openOn(u"P1"_s);
    ASSERT_TRUE(f.esto().locate(u"LOJ_CODIGO"_s, {2}));
    EXPECT_FALSE(c.carregaFiscalGrupo());  // only while the row is in edit
    f.esto().edit();
    ASSERT_TRUE(c.carregaFiscalGrupo());
    QStringList v;
    for (const char* campo : {"COF_CODIGOENT", "PIS_CODIGO", "NAF_CFOPENT", "NAF_CFOP", "ICM_CODIGO", "PRO_IMPOSTO", "PRO_PERCIPI"})
        v << f.esto().fieldByName(QLatin1String(campo)).asString();
    EXPECT_EQ(u"98|49|1403|5405|60|S|3"_s, v.join(u'|'));
}

// The markup window's Gravar: with Sim both prices and today's date go into every store row,
// with Não only the product; a price 1 of zero writes no store row.
TEST(OperacoesProduto, MarkupWindowRecord)
{
    Operacoes f;
    RecordingDialogs dialogs;
    OperacoesProduto c = f.cadastro();
    exec(f.db.attachment(), {u"UPDATE ESTOQUE SET EST_DTALTERACAO = DATE '2020-01-01'"_s});
    const QString estoque = u"SELECT LIST(PRO_PRECO1 || '/' || PRO_PRECO2 || '/' || EST_DTALTERACAO, ' ') FROM "
                            "(SELECT * FROM ESTOQUE WHERE PRO_CODIGO = 'P1' ORDER BY LOJ_CODIGO)"_s;
    const QString antes = f.val(estoque);
    f.dm.registros().registro(u"Prod"_s).openOn(u"P1"_s);
    struct Caso { int resposta; const char* preco1; const char* ipi; bool muda; };
    for (const Caso& k : {Caso{MsgAnswer::Nao, "150", "3", false}, {MsgAnswer::Sim, "0", "4", false},
                          {MsgAnswer::Sim, "150.555", "5", true}}) {
        f.dm.cdsProd().edit();
        f.dm.cdsProd().fieldByName(u"PRO_IPI"_s).setValue(cur(k.ipi));
        dialogs.answer(k.resposta);
        EXPECT_TRUE(c.gravaMarkup(money(k.preco1), money("160")));
        EXPECT_EQ(QString::fromLatin1(k.ipi) + u".00"_s, f.val(u"SELECT PRO_IPI FROM PRODUTOS WHERE PRO_CODIGO = 'P1'"_s));
        if (!k.muda)
            EXPECT_EQ(antes, f.val(estoque));
    }
    const QString hoje = QDate::currentDate().toString(u"yyyy-MM-dd"_s);
    EXPECT_EQ(QStringList({u"150.5600/160.0000/"_s + hoje, u"150.5600/160.0000/"_s + hoje, u"150.5600/160.0000/"_s + hoje})
                  .join(u' '),
              f.val(estoque));
}

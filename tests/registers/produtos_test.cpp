#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/registrosbasicos.h"
#include "registers/calculospreco.h"
#include "registers/dmpr.h"
#include "registers/registrosprodutos.h"
#include "tests/registers/produtosfixture.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/thrown.h"

#include <gtest/gtest.h>

namespace {

Dataset& detalhe(RegistrosProdutos& r, const char* stem)
{
    return r.registro(u"Prod"_s).detail(QString::fromLatin1(stem));
}

}  // namespace

// The database gives every product one stock row per store, for a new product and a new store,
// and a writer still inserting the row of its new product replaces the empty one.
TEST(Produtos, EveryProductHasOneStockRowPerStore)
{
    ProdutosFixture f;
    EXPECT_EQ(f.val(u"SELECT COUNT(*) FROM LOJAS"_s), f.val(u"SELECT COUNT(*) FROM ESTOQUE WHERE PRO_CODIGO = 'P2'"_s));
    exec(f.db.attachment(), {u"INSERT INTO LOJAS (LOJ_CODIGO, LOJ_NOME, LOJ_NOMEABR, LOJ_SITUACAO) VALUES (9, 'NOVA', 'NOVA', 'A')"_s});
    EXPECT_EQ(f.val(u"SELECT COUNT(*) FROM PRODUTOS"_s), f.val(u"SELECT COUNT(*) FROM ESTOQUE WHERE LOJ_CODIGO = 9"_s));
    EXPECT_EQ(u"0"_s, f.val(u"SELECT COUNT(*) FROM (SELECT PRO_CODIGO, LOJ_CODIGO FROM ESTOQUE GROUP BY 1, 2 HAVING COUNT(*) > 1)"_s));

    exec(f.db.attachment(), {u"INSERT INTO ESTOQUE (PRO_CODIGO, LOJ_CODIGO, EST_ATUAL) VALUES ('P2', 9, 12)"_s});
    EXPECT_EQ(u"12.0000"_s, f.val(u"SELECT EST_ATUAL FROM ESTOQUE WHERE PRO_CODIGO = 'P2' AND LOJ_CODIGO = 9"_s));
    // A row holding stock is no empty row: a second insert is still refused.
    EXPECT_THROW(exec(f.db.attachment(), {u"INSERT INTO ESTOQUE (PRO_CODIGO, LOJ_CODIGO) VALUES ('P2', 9)"_s}), DbError);
}

// MARKUP_B puts the markups of prices 1 to 4 over the cost, in cents; a markup not above zero
// leaves its price unchanged. Every store row it writes takes today as its change date; a call
// that writes no price leaves the date alone.
TEST(Produtos, MarkupBTakesThePositiveMarkupsOverTheCost)
{
    ProdutosFixture f;
    exec(f.db.attachment(), {u"UPDATE ESTOQUE SET PRO_PRECO2 = 77, PRO_PRECO4 = 44, EST_DTALTERACAO = NULL WHERE PRO_CODIGO = 'P2'"_s,
                             u"UPDATE ESTOQUE SET EST_DTALTERACAO = DATE '2020-01-02' WHERE PRO_CODIGO = 'P1'"_s,
                             u"EXECUTE PROCEDURE MARKUP_B('P2', 33.3333, 20, 0, 50, -1)"_s,
                             u"EXECUTE PROCEDURE MARKUP_B('P1', 100, 0, 0, -5, 0)"_s});
    EXPECT_EQ(u"40.0000|77.0000|50.0000|44.0000"_s,
              f.val(u"SELECT PRO_PRECO1 || '|' || PRO_PRECO2 || '|' || PRO_PRECO3 || '|' || PRO_PRECO4 FROM ESTOQUE "
                    "WHERE PRO_CODIGO = 'P2' AND LOJ_CODIGO = 2"_s));
    EXPECT_NE(u"0"_s, f.val(u"SELECT COUNT(*) FROM ESTOQUE WHERE PRO_CODIGO = 'P2'"_s));
    EXPECT_EQ(u"0"_s, f.val(u"SELECT COUNT(*) FROM ESTOQUE WHERE PRO_CODIGO = 'P2' "
                           "AND EST_DTALTERACAO IS DISTINCT FROM CURRENT_DATE"_s));
    EXPECT_EQ(u"0"_s, f.val(u"SELECT COUNT(*) FROM ESTOQUE WHERE PRO_CODIGO = 'P1' "
                           "AND EST_DTALTERACAO IS DISTINCT FROM DATE '2020-01-02'"_s));
}

// G_LOTACAOPRODFORN for store 0 gives each active product its main supplier's row under its
// reference and returns all rows; another store only reads the products stocked there.
TEST(Produtos, SupplierAllocationWritesOnlyForStoreZero)
{
    ProdutosFixture f;
    EXPECT_EQ(u"P1:1:F-MESA"_s, f.rows(u"SELECT PRO_CODIGO || ':' || CRE_CODIGO || ':' || PRA_CODIGO "
                                       "FROM G_LOTACAOPRODFORN(1)"_s));
    EXPECT_EQ(u"1"_s, f.val(u"SELECT COUNT(*) FROM PROD_FORNEC"_s));
    EXPECT_EQ(u"P'4:null|P1:F-MESA|P2:REF-P2"_s,
              f.rows(u"SELECT PRO_CODIGO || ':' || COALESCE(PRA_CODIGO, 'null') FROM G_LOTACAOPRODFORN(0)"_s));
    EXPECT_EQ(u"FORNECEDOR ATIVO"_s, f.rows(u"SELECT CRE_NOME FROM G_LOTACAOPRODFORN(0) WHERE PRO_CODIGO = 'P1'"_s));
    EXPECT_EQ(u"3"_s, f.val(u"SELECT COUNT(*) FROM PROD_FORNEC"_s));
}

// Opening a product loads every satellite; changes to the product and several satellites go in
// one apply, new rows numbered by their generators and provisional keys shown blank.
TEST(Produtos, OpensAndAppliesTheProductWithItsSatellites)
{
    ProdutosFixture f;
    RecordingDialogs dialogs;
    RegistrosProdutos r(f.con, f.resolver(), f.contexto(), f.ambiente());
    r.registro(u"Prod"_s).openOn(u"P1"_s);
    Dataset& prod = r.cds(u"Prod"_s);
    ASSERT_EQ(1, prod.recordCount());
    EXPECT_EQ(u"MARCA UM|FORNECEDOR ATIVO|GERAL|SALA|MÓVEIS|UNIDADE|CAMISAS"_s,
              QStringList({prod.fieldByName(u"MAR_DESCRICAO"_s).asString(), prod.fieldByName(u"CRE_NOME"_s).asString(),
                           prod.fieldByName(u"GRU_DESCRICAO"_s).asString(), prod.fieldByName(u"LIN_DESCRICAO"_s).asString(),
                           prod.fieldByName(u"SET_DESCRICAO"_s).asString(), prod.fieldByName(u"UND_DESCRICAO"_s).asString(),
                           prod.fieldByName(u"PGT_DESCRICAO"_s).asString()})
                  .join(u'|'));
    struct Count { const char* stem; int rows; };
    // Store 3 is inactive: no stock row shows for it.
    for (const Count& c : {Count{"Esto", 2}, {"Kits", 1}, {"Proa", 1}, {"Peca", 1}, {"Pros", 1}, {"Prdc", 1}, {"Prof", 1},
                           {"Lote", 1}, {"Grad", 1}, {"Estg", 1}, {"Prft", 1}, {"ProdScan", 1}}) {
        SCOPED_TRACE(c.stem);
        EXPECT_EQ(c.rows, detalhe(r, c.stem).recordCount());
    }
    EXPECT_EQ(u"7.500000"_s, detalhe(r, "Prdc").fieldByName(u"PRC_TOTAL"_s).value().value<Decimal>().toString());
    EXPECT_EQ(money("8"), detalhe(r, "Prft").fieldByName(u"PFT_TOTAL"_s).asCurrency());
    Dataset& prdc = detalhe(r, "Prdc");
    prdc.edit();
    prdc.fieldByName(u"PRC_QUANT"_s).setValue(cur("4.125"));
    EXPECT_EQ(u"10.312500"_s, prdc.fieldByName(u"PRC_TOTAL"_s).value().value<Decimal>().toString());
    prdc.cancel();
    // Margin of price 1 over the purchase price (parameter 147 = "1"): 100 over 50.
    EXPECT_EQ(money("100"), detalhe(r, "Esto").fieldByName(u"PRO_MPRECO1"_s).asCurrency());

    prod.edit();
    prod.fieldByName(u"PRO_DESCRICAO"_s).setValue(u"MESA REDONDA"_s);
    Dataset& peca = detalhe(r, "Peca");
    peca.append();
    EXPECT_EQ(QString(), peca.fieldByName(u"PCA_CODIGO"_s).displayText());  // provisional -1
    peca.fieldByName(u"PCA_DESCRICAO"_s).setValue(u"ARRUELA"_s);
    peca.fieldByName(u"PCA_QTDE"_s).setValue(cur("4"));
    peca.post();
    Dataset& kits = detalhe(r, "Kits");
    kits.edit();
    kits.fieldByName(u"PRK_QTDE"_s).setValue(cur("6"));
    kits.post();
    Dataset& lote = detalhe(r, "Lote");
    lote.append();
    lote.fieldByName(u"LOT_NUMERO"_s).setValue(u"L2"_s);
    lote.fieldByName(u"PRO_CODIGO"_s).setValue(u"P1"_s);
    lote.fieldByName(u"LOJ_CODIGO"_s).setValue(2);
    lote.post();
    prod.post();
    const ResultadoGravacao g = r.aplicaProduto();
    EXPECT_EQ(0, g.erros);
    EXPECT_EQ(QStringList(), dialogs.messageTexts());
    EXPECT_EQ(u"MESA REDONDA"_s, f.val(u"SELECT PRO_DESCRICAO FROM PRODUTOS WHERE PRO_CODIGO = 'P1'"_s));
    EXPECT_EQ(f.val(u"SELECT GEN_ID(GEN_CODIGOPCA, 0) FROM RDB$DATABASE"_s),
              f.val(u"SELECT PCA_CODIGO FROM PECAS_ASSIST WHERE PCA_DESCRICAO = 'ARRUELA'"_s));
    EXPECT_EQ(u"6.0000"_s, f.val(u"SELECT PRK_QTDE FROM KITSPRODUTOS WHERE PRO_CODIGO = 'P1'"_s));
    EXPECT_EQ(u"2"_s, f.val(u"SELECT LOJ_CODIGO FROM LOTESPRO WHERE LOT_NUMERO = 'L2' AND PRO_CODIGO = 'P1'"_s));
}

// A row the database refuses undoes the whole apply and tells why.
TEST(Produtos, ARefusedRowRollsTheWholeApplyBack)
{
    ProdutosFixture f;
    RecordingDialogs dialogs;
    RegistrosProdutos r(f.con, f.resolver(), f.contexto(), f.ambiente());
    r.registro(u"Prod"_s).openOn(u"P1"_s);
    Dataset& prod = r.cds(u"Prod"_s);
    prod.edit();
    prod.fieldByName(u"PRO_DESCRICAO"_s).setValue(u"NÃO GRAVA"_s);
    Dataset& pros = detalhe(r, "Pros");
    pros.append();
    pros.fieldByName(u"PRS_CODIGO"_s).setValue(u"P3"_s);
    pros.post();
    exec(f.db.attachment(), {u"INSERT INTO PROD_SIMILARES (PRO_CODIGO, PRS_CODIGO) VALUES ('P1', 'P3')"_s});
    prod.post();
    EXPECT_EQ(1, r.aplicaProduto().erros);
    EXPECT_EQ(u"MESA"_s, f.val(u"SELECT PRO_DESCRICAO FROM PRODUTOS WHERE PRO_CODIGO = 'P1'"_s));
    ASSERT_EQ(1, dialogs.messageTexts().size());
    EXPECT_TRUE(dialogs.lastMessage().startsWith(u"Um erro ocorreu ao tentar gravar o registro!!!\rMensagem Original "_s))
        << dialogs.lastMessage().toStdString();
    EXPECT_TRUE(dialogs.lastMessage().contains(u"PROD_SIMILARES"_s, Qt::CaseInsensitive)) << dialogs.lastMessage().toStdString();
}

// The first changed price stamps the stock row with the server's date; other changes do not.
TEST(Produtos, APriceChangeStampsTheStockRow)
{
    ProdutosFixture f;
    f.setParameter(147, u"1"_s);
    RegistrosProdutos r(f.con, f.resolver(), f.contexto(), f.ambiente());
    r.registro(u"Prod"_s).openOn(u"P1"_s);
    Dataset& esto = detalhe(r, "Esto");
    ASSERT_TRUE(esto.locate(u"LOJ_CODIGO"_s, {1}));
    esto.edit();
    esto.fieldByName(u"PRO_PRECO7"_s).setValue(cur("75"));
    esto.post();
    ASSERT_TRUE(esto.locate(u"LOJ_CODIGO"_s, {2}));
    esto.edit();
    esto.fieldByName(u"EST_MINIMO"_s).setValue(cur("3"));
    esto.post();
    EXPECT_EQ(0, r.aplicaProduto().erros);
    EXPECT_EQ(u"1:2026-12-17|2:null"_s,
              f.val(u"SELECT LIST(LOJ_CODIGO || ':' || COALESCE(CAST(EST_DTALTERACAO AS VARCHAR(10)), 'null'), '|') "
                    "FROM (SELECT * FROM ESTOQUE WHERE PRO_CODIGO = 'P1' AND LOJ_CODIGO IN (1, 2) ORDER BY LOJ_CODIGO)"_s));
}

// Under parameter 74 "B" the apply runs MARKUP_B before the product row; its failure comes back
// with the apply, which still writes the product. Other values do not run it.
TEST(Produtos, MarkupProcedureFollowsParameter74AndReportsItsFailure)
{
    ProdutosFixture f;
    RegistrosProdutos r(f.con, f.resolver(), f.contexto(), f.ambiente());
    auto aplicaMarkup = [&](const char* markup) {
        r.registro(u"Prod"_s).openOn(u"P1"_s);
        Dataset& prod = r.cds(u"Prod"_s);
        prod.edit();
        prod.fieldByName(u"PRO_MAVISTA"_s).setValue(cur(markup));
        prod.post();
        return r.aplicaProduto();
    };
    f.setParameter(74, u"N"_s);
    EXPECT_TRUE(aplicaMarkup("10").markupOk);
    EXPECT_EQ(u"100.0000"_s, f.val(u"SELECT PRO_PRECO1 FROM ESTOQUE WHERE PRO_CODIGO = 'P1' AND LOJ_CODIGO = 1"_s));

    f.setParameter(74, u"B"_s);
    // The markup also sets the model "B" cost from the purchase price (50, no percentages).
    EXPECT_TRUE(aplicaMarkup("25").markupOk);
    EXPECT_EQ(u"62.5000"_s, f.val(u"SELECT PRO_PRECO1 FROM ESTOQUE WHERE PRO_CODIGO = 'P1' AND LOJ_CODIGO = 2"_s));

    exec(f.db.attachment(), {u"CREATE OR ALTER PROCEDURE MARKUP_B (PRO_CODIGO VARCHAR(14), PRO_PRCCUSTO NUMERIC(15,4), "
                             "PRO_PRECO1 NUMERIC(15,4), PRO_PRECO2 NUMERIC(15,4), PRO_PRECO3 NUMERIC(15,4), "
                             "PRO_PRECO4 NUMERIC(15,4)) AS DECLARE X INTEGER; BEGIN X = 1 / 0; END"_s});
    const ResultadoGravacao g = aplicaMarkup("30");
    EXPECT_FALSE(g.markupOk);
    EXPECT_EQ(0, g.erros);
    EXPECT_TRUE(g.mensagemMarkup.contains(u"divide by zero"_s, Qt::CaseInsensitive)) << g.mensagemMarkup.toStdString();
    EXPECT_FALSE(r.lResposta);
    EXPECT_EQ(g.mensagemMarkup, r.sMensagemErro);
    EXPECT_EQ(u"30.00"_s, f.val(u"SELECT PRO_MAVISTA FROM PRODUTOS WHERE PRO_CODIGO = 'P1'"_s).left(5));
}

// New colours take the colour generator (CodigoRetorno too); a discount batch's items leave
// CodigoRetorno at the last item applied.
TEST(Produtos, SmallRegistersNumberTheirNewRows)
{
    ProdutosFixture f;
    RegistrosProdutos r(f.con, f.resolver(), f.contexto(), f.ambiente());
    Register& core = r.registro(u"Core"_s);
    core.openOn(QVariant());
    core.cds().append();
    EXPECT_EQ(QString(), core.cds().fieldByName(u"COR_CODIGO"_s).displayText());
    core.cds().fieldByName(u"COR_DESCRICAO"_s).setValue(u"VERDE"_s);
    core.cds().post();
    EXPECT_EQ(0, core.cds().applyUpdates(0));
    EXPECT_EQ(u"VERDE"_s, f.val(u"SELECT COR_DESCRICAO FROM CORES WHERE COR_CODIGO = %1"_s.arg(CodigoRetorno())));

    Register& numd = r.registro(u"Numd"_s);
    numd.openOn(QVariant());
    numd.cds().append();
    numd.cds().post();
    Dataset& itens = numd.detail(u"Itnd"_s);
    for (const char* p : {"P1", "P2", "P1"}) {
        itens.append();
        itens.fieldByName(u"PRO_CODIGO"_s).setValue(QString::fromLatin1(p));
        itens.post();
    }
    EXPECT_EQ(0, numd.cds().applyUpdates(0));
    EXPECT_EQ(f.val(u"SELECT MAX(NDI_NUMERO) FROM NUMEROS_DESCONTOITENS"_s), QString::number(CodigoRetorno()));
    EXPECT_EQ(u"3"_s, f.val(u"SELECT COUNT(*) FROM NUMEROS_DESCONTOITENS"_s));
}

// The master-data module's product writes the stock row of a new product over the one the
// trigger made.
TEST(Produtos, TheBasicProductWriterUpdatesTheTriggersStockRow)
{
    ProdutosFixture f;
    RegistrosBasicos basicos(f.con, f.resolver(), f.contexto());
    Register& reg = basicos.registro(u"Prod"_s);
    reg.openOn(QVariant());
    Dataset& prod = reg.cds();
    prod.append();
    for (const auto& [campo, valor] : QList<QPair<QString, QVariant>>{
             {u"PRO_CODIGO"_s, u"P9"_s}, {u"PRO_DESCRICAO"_s, u"NOVO"_s}, {u"MAR_CODIGO"_s, 1}, {u"GRU_CODIGO"_s, 1},
             {u"CRE_CODIGO"_s, 1}, {u"PRO_DESCFISCAL"_s, u"NOVO"_s}, {u"PRO_TABELA"_s, u"S"_s},
             {u"PRO_SITUACAO"_s, u"A"_s}, {u"PRO_TIPO"_s, u"P"_s}, {u"PRO_MONTAGEM"_s, u"N"_s}, {u"PRO_ESTOQUE"_s, u"P"_s},
             {u"PRO_IAT"_s, u"A"_s}, {u"PRO_BALANCA"_s, u"N"_s}, {u"PRO_UNIDADE"_s, u"UN"_s},
             {u"PRO_PESO"_s, QVariant::fromValue(Currency(1))}})
        prod.fieldByName(campo).setValue(valor);
    prod.post();
    Dataset& esto = reg.detail(u"Esto"_s);
    esto.append();
    esto.fieldByName(u"LOJ_CODIGO"_s).setValue(1);
    esto.fieldByName(u"PRO_PRECO1"_s).setValue(cur("19.9"));
    esto.post();
    EXPECT_EQ(0, prod.applyUpdates(0));
    EXPECT_EQ(u"19.9000"_s, f.val(u"SELECT PRO_PRECO1 FROM ESTOQUE WHERE PRO_CODIGO = 'P9' AND LOJ_CODIGO = 1"_s));
    EXPECT_EQ(f.val(u"SELECT COUNT(*) FROM LOJAS"_s), f.val(u"SELECT COUNT(*) FROM ESTOQUE WHERE PRO_CODIGO = 'P9'"_s));
}

// Every check of the products' fields: accepted with what it fills, or refused with its first
// failing message in the order the checks run; the field keeps its old value.
TEST(Produtos, FieldChecksRefuseInOrderAndFill)
{
    ProdutosFixture f;
    RecordingDialogs dialogs;
    f.setParameter(52, u"0"_s);
    RegistrosProdutos r(f.con, f.resolver(), f.contexto(), f.ambiente());
    r.registro(u"Prod"_s).openOn(u"P1"_s);
    struct Case {
        const char* behaviour;
        const char* dataset;  // a stem of Prod's satellites, "Prod", or a small register
        bool insert;          // a new row (else the current one, edited)
        QString field;
        QVariant value;
        QString refusal;      // empty: accepted
        QString filled;       // field=value filled on acceptance
    };
    const Case cases[] = {
        {"a new product's code in use", "Prod*", true, u"PRO_CODIGO"_s, u"P2"_s, u"PRODUTO já cadastrado"_s, {}},
        {"a new product's code used by a grid item", "Prod*", true, u"PRO_CODIGO"_s, u"G1"_s,
         u"PRODUTO já cadastrado na grade"_s, {}},
        {"an unknown brand", "Prod", false, u"MAR_CODIGO"_s, 99, u"MARCA não cadastrada"_s, {}},
        {"a brand fills its name", "Prod", false, u"MAR_CODIGO"_s, 1, {}, u"MAR_DESCRICAO=MARCA UM"_s},
        {"an unknown unit", "Prod", false, u"PRO_UNIDADE"_s, u"XX"_s, u"Unidade Medida não cadastrada"_s, {}},
        {"an unknown supplier", "Prod", false, u"CRE_CODIGO"_s, 99, u"FORNECEDOR não cadastrado"_s, {}},
        {"an inactive supplier", "Prod", false, u"CRE_CODIGO"_s, 2, u"FORNECEDOR inativo"_s, {}},
        {"an active supplier", "Prod", false, u"CRE_CODIGO"_s, 1, {}, u"CRE_NOME=FORNECEDOR ATIVO"_s},
        {"an unknown colour", "Prod", false, u"COR_CODIGO"_s, 99, u"COR não cadastrada"_s, {}},
        {"an unknown address", "Prod", false, u"END_CODIGO"_s, 99, u"ENDEREÇAMENTO não cadastrado"_s, {}},
        {"an unknown benefit table", "Prod", false, u"BEN_CODIGO"_s, u"X'1"_s, u"Tabela não cadastrada"_s, {}},
        {"an unknown size grid", "Prod", false, u"PGT_NUMERO"_s, 99, u"GRADE de tamanho não cadastrada"_s, {}},
        {"an unknown asset", "Prod", false, u"BEM_NUMERO"_s, 99, u"BEM não cadastrado"_s, {}},
        {"an unknown genre", "Prod", false, u"GEN_CODIGO"_s, 99, u"GÊNERO não cadastrado"_s, {}},
        {"an unknown group", "Prod", false, u"GRU_CODIGO"_s, 99, u"Grupo não cadastrado"_s, {}},
        {"a group fills its hierarchy", "Prod", false, u"GRU_CODIGO"_s, 1, {}, u"SET_DESCRICAO=MÓVEIS"_s},
        {"an activity code not listed", "Esto", false, u"CAP_CODIGO"_s, u"9999"_s,
         u"CÓDIGO DE ATIVIDADE não cadastrada"_s, {}},
        {"a revenue nature not listed", "Esto", false, u"CNR_CODIGO"_s, 999,
         u"CÓDIGO DE NATUREZA RECEITA não cadastrada"_s, {}},
        {"a revenue nature of another CST", "Esto", false, u"CNR_CODIGO"_s, 101,
         u"CÓDIGO DE NATUREZA RECEITA não cadastrada na CST de PIS/COFINS"_s, {}},
        {"an ICMS CST not listed", "Esto", false, u"ICM_CODIGO"_s, 99, u"CST não cadastrada"_s, {}},
        {"an IPI CST not registered", "Esto", false, u"IPI_COD_ENT"_s, 99, u"CST IPI não cadastrada"_s, {}},
        {"an exit IPI CST registered", "Esto", false, u"IPI_COD_SAI"_s, 50, {}, {}},
        {"a CFOP not listed", "Esto", false, u"NAF_CFOPENT"_s, 1102, u"NATUREZA FISCAL não cadastrada"_s, {}},
        {"the kit's own code", "Kits", true, u"PRK_CODIGO"_s, u"P1"_s, u"PRODUTO não pode participar do KIT"_s, {}},
        {"a component twice", "Kits", true, u"PRK_CODIGO"_s, u"P2"_s, u"PRODUTO já existente"_s, {}},
        {"the row's own component again", "Kits", false, u"PRK_CODIGO"_s, u"P2"_s, {}, u"PRO_DESCRICAO=PÉ DE MESA"_s},
        {"an unknown component", "Kits", true, u"PRK_CODIGO"_s, u"P8"_s, u"PRODUTO não cadastrado"_s, {}},
        {"a code with an apostrophe matches exactly", "Kits", true, u"PRK_CODIGO"_s, u"P'4"_s, {},
         u"PRO_DESCRICAO=COM APÓSTROFO"_s},
        {"an unknown aggregate", "Proa", true, u"PRA_CODIGO"_s, u"P8"_s, u"PRODUTO não cadastrado"_s, {}},
        {"a similar product twice", "Pros", true, u"PRS_CODIGO"_s, u"P2"_s, u"PRODUTO já existente"_s, {}},
        {"an input twice", "Prdc", true, u"INS_CODIGO"_s, 1, u"INSUMO já existente neste PRODUTO"_s, {}},
        {"an unknown input", "Prdc", true, u"INS_CODIGO"_s, 9, u"INSUMO não cadastrado"_s, {}},
        {"an inactive supplier of a code", "Prof", true, u"CRE_CODIGO"_s, 2, u"FORNECEDOR inativo"_s, {}},
        {"an unknown size", "Grad", true, u"TAM_CODIGO"_s, 9, u"TAMANHO não cadastrado"_s, {}},
        {"a size outside the product's grid", "Grad", true, u"TAM_CODIGO"_s, 2,
         u"TAMANHO não cadastrado na Grade de Tamanhos"_s, u"TAM_DESCRICAO="_s},
        {"an unknown grid colour", "Grad", true, u"COR_CODIGO"_s, 99, u"COR não cadastrada"_s, {}},
        {"a grid item code used by a product", "Grad", true, u"PRG_CODIGO"_s, u"P2"_s,
         u"PRODUTO já cadastrado com pai de grade"_s, {}},
        {"an unknown sheet component", "Prft", true, u"PFT_CODIGO"_s, u"P8"_s, u"PRODUTO não cadastrado"_s, {}},
        {"an inactive sheet component", "Prft", true, u"PFT_CODIGO"_s, u"P3"_s, u"PRODUTO não Inativo"_s, {}},
        {"a sheet component of item type 04", "Prft", true, u"PFT_CODIGO"_s, u"P'4"_s,
         u"O Tipo de Produto deve ser Materia-Prima ou Embalagem"_s, {}},
        {"a raw material sheet component", "Prft", true, u"PFT_CODIGO"_s, u"P2"_s, {}, u"PRO_DESCRICAO=PÉ DE MESA"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        QString stem = QString::fromLatin1(c.dataset);
        const bool novoProduto = stem.endsWith(u'*');
        stem.remove(u'*');
        Dataset& prod = r.cds(u"Prod"_s);
        if (novoProduto) {
            prod.append();
        } else if (prod.state() == Dataset::State::Browse) {
            prod.edit();
        }
        Dataset& ds = stem == u"Prod"_s ? prod : detalhe(r, c.dataset);
        if (stem != u"Prod"_s) {
            if (c.insert)
                ds.append();
            else
                ds.edit();
        }
        Field& field = ds.fieldByName(c.field);
        const QVariant before = field.value();
        EXPECT_EQ(c.refusal, thrownMessage([&] { field.setValue(c.value); }).replace(u"(nothing thrown)"_s, QString()));
        if (!c.refusal.isEmpty() && c.filled.isEmpty()) {
            EXPECT_EQ(before, field.value());
        }
        if (!c.filled.isEmpty()) {
            const QStringList kv = c.filled.split(u'=');
            EXPECT_EQ(kv[1], ds.fieldByName(kv[0]).asString().trimmed());
        }
        if (stem != u"Prod"_s)
            ds.cancel();
        prod.cancel();
        if (prod.isEmpty() || prod.fieldByName(u"PRO_CODIGO"_s).asString() != u"P1"_s)
            r.registro(u"Prod"_s).openOn(u"P1"_s);
    }
    EXPECT_EQ(QStringList(), dialogs.messageTexts());  // no check spoke; they only refused
}

// The barcode only warns, and only when it changes to one another product uses.
TEST(Produtos, BarcodeOnlyWarns)
{
    ProdutosFixture f;
    RecordingDialogs dialogs;
    RegistrosProdutos r(f.con, f.resolver(), f.contexto(), f.ambiente());
    r.registro(u"Prod"_s).openOn(u"P1"_s);
    Dataset& prod = r.cds(u"Prod"_s);
    r.sCodigoBarAnterior = u"7890000000001"_s;
    prod.edit();
    prod.fieldByName(u"PRO_CODIGOBAR"_s).setValue(u"7890000000001"_s);
    EXPECT_EQ(QStringList(), dialogs.messageTexts());
    prod.fieldByName(u"PRO_CODIGOBAR"_s).setValue(u"7890000000002"_s);
    EXPECT_EQ(QStringList{u"CÓDIGO já cadastrado"_s}, dialogs.messageTexts());
    EXPECT_EQ(u"7890000000002"_s, prod.fieldByName(u"PRO_CODIGOBAR"_s).asString());
}

// Grid item codes in the three formats of parameter 52; a colour typed into a grid row takes the
// next number of its generator.
TEST(Produtos, GridItemCodesFollowParameter52)
{
    struct Case { const char* formato; qint64 numero; qint64 cor; const char* codigo; };
    const Case cases[] = {
        {"0", 42, 7, "42"},
        {"1", 42, 7, "00000420"},
        {"2", 2468, 7, "5800246800076"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(QString::fromLatin1(c.codigo), codigoItemGrade(QString::fromLatin1(c.formato), c.numero, c.cor).value());
    }
    EXPECT_FALSE(codigoItemGrade(u"9"_s, 1, 1).has_value());

    ProdutosFixture f;
    f.setParameter(52, u"2"_s);
    RegistrosProdutos r(f.con, f.resolver(), f.contexto(), f.ambiente());
    r.registro(u"Prod"_s).openOn(u"P1"_s);
    Dataset& grad = detalhe(r, "Grad");
    grad.append();
    grad.fieldByName(u"COR_CODIGO"_s).setValue(7);
    EXPECT_EQ(*codigoItemGrade(u"2"_s, CodigoRetorno(), 7), grad.fieldByName(u"PRG_CODIGO"_s).asString());
    EXPECT_EQ(u"AZUL"_s, grad.fieldByName(u"COR_DESCRICAO"_s).asString());
}

// The cost handlers run as the fields are typed in the product: purchase values, the model "B"
// cost, the ICMS credit, a store price's margin, and model "5"'s suggestion from the login store.
TEST(Produtos, CostsAndPricesFollowTheTypedFields)
{
    ProdutosFixture f;
    RecordingDialogs dialogs;
    f.setParameter(74, u"B"_s);
    f.setParameter(147, u"1"_s);
    RegistrosProdutos r(f.con, f.resolver(), f.contexto(), f.ambiente());
    r.registro(u"Prod"_s).openOn(u"P1"_s);
    Dataset& prod = r.cds(u"Prod"_s);
    prod.edit();
    prod.fieldByName(u"PRO_PRCCOMPRA"_s).setValue(cur("100"));
    prod.fieldByName(u"PRO_DESCONTOCOMPRA"_s).setValue(cur("5"));
    EXPECT_EQ(money("5"), prod.fieldByName(u"PRO_VLRDESCONTOCOMPRA"_s).asCurrency());
    prod.fieldByName(u"PRO_PRCCOMPRA"_s).setValue(cur("200"));
    EXPECT_EQ(money("10"), prod.fieldByName(u"PRO_VLRDESCONTOCOMPRA"_s).asCurrency());
    prod.fieldByName(u"PRO_PRCCOMPRA"_s).setValue(cur("100"));
    prod.fieldByName(u"PRO_DESCONTOCOMPRA"_s).setValue(cur("0"));
    prod.fieldByName(u"PRO_IPI"_s).setValue(cur("10"));
    prod.fieldByName(u"PRO_FRETEFISCAL"_s).setValue(cur("5"));
    prod.fieldByName(u"PRO_ICMS"_s).setValue(cur("12"));
    EXPECT_EQ(money("129.36"), prod.fieldByName(u"PRO_PRCCUSTO"_s).asCurrency());
    EXPECT_EQ(money("129.36"), prod.fieldByName(u"PRO_CUSTOFISCAL"_s).asCurrency());
    EXPECT_EQ(precos::percentual4(money("115.5"), money("12")), prod.fieldByName(u"PRO_CREDITOICMS"_s).asCurrency());

    Dataset& esto = detalhe(r, "Esto");
    esto.edit();
    esto.fieldByName(u"PRO_PRECO1"_s).setValue(cur("180"));
    EXPECT_EQ(money("80"), esto.fieldByName(u"PRO_LPRECO1"_s).asCurrency());
    EXPECT_EQ(money("80"), esto.fieldByName(u"PRO_MPRECO1"_s).asCurrency());
    esto.cancel();

    // Model "5" reads the login store's expenses (store 1 in the list), whatever row the list is on.
    f.setParameter(74, u"5"_s);
    f.listNamed(u"cdsLoja"_s).last();
    r.registro(u"Prod"_s).openOn(u"P1"_s);
    prod.edit();
    prod.fieldByName(u"PRO_IPI"_s).setValue(cur("0"));
    prod.fieldByName(u"PRO_FRETEFISCAL"_s).setValue(cur("0"));
    prod.fieldByName(u"PRO_MAVISTA"_s).setValue(cur("20"));
    EXPECT_EQ(u"PREÇO 1:62,50\r PREÇO 2:50,00"_s, dialogs.lastMessage());
    EXPECT_EQ(money("62.5"), r.nPrecoSugerido1);
    prod.fieldByName(u"PRO_MAPRAZO"_s).setValue(cur("100"));  // nothing left of 100: no suggestion
    EXPECT_EQ(1, dialogs.messageTexts().size());
}

// The simulator's dataset: each typed field runs its calculation, as the form's typing does.
TEST(Produtos, SimulatorRunsThroughItsDataset)
{
    ProdutosFixture f;
    Tdmpr dm(f.con, f.resolver(), f.contexto(), f.ambiente());
    Dataset& simp = dm.cdsSimp();
    EXPECT_EQ(107, simp.fieldCount());
    simp.append();
    simp.fieldByName(u"PRO_PRCCOMPRALIQUIDOII"_s).setValue(cur("100"));
    simp.fieldByName(u"PRO_PERCICMSVENDA"_s).setValue(cur("10"));
    simp.fieldByName(u"PRO_PERCCOMISSAO"_s).setValue(cur("5"));
    simp.fieldByName(u"PRO_PERCLUCROPRECO1"_s).setValue(cur("15"));
    EXPECT_EQ(money("142.86"), simp.fieldByName(u"PRO_PRECOVENDA1"_s).asCurrency());
    EXPECT_EQ(u"142,86"_s, simp.fieldByName(u"PRO_PRECOVENDA1"_s).displayText());
    EXPECT_EQ(money("117.65"), simp.fieldByName(u"PRO_VALORVENDAMARGEMZERO"_s).asCurrency());
    simp.fieldByName(u"PRO_PRCVENDASIMULAR"_s).setValue(cur("200"));
    EXPECT_EQ(money("200"), simp.fieldByName(u"PRO_PRECOVENDA1"_s).asCurrency());
}

namespace {
// `campos` of every row of `ds`, the fields of a row joined by ":" and the rows by "|".
QString linhas(Dataset& ds, const QStringList& campos)
{
    QStringList r;
    for (ds.first(); !ds.eof(); ds.next()) {
        QStringList l;
        for (const QString& c : campos)
            l << ds.fieldByName(c).asString();
        r << l.join(u':');
    }
    return r.join(u'|');
}
}  // namespace

// The histories read the product's own rows, newest first, bound by the typed code, with their
// count: purchases only of kinds 1 and 5 in situations 1 and 2, the last year's distinct sale prices.
TEST(Produtos, HistoriesReadTheProductsDocumentsNewestFirst)
{
    ProdutosFixture f;
    exec(f.db.attachment(), {
        u"INSERT INTO COMPRAS (COM_NUMERO, LOJ_CODIGO, CRE_CODIGO, COM_NUMERONF, COM_TIPO, COM_DATA, SIT_CODIGO) "
        "VALUES (1, 1, 1, '100', '1', '2026-01-10', 2)"_s,
        u"INSERT INTO COMPRAS (COM_NUMERO, LOJ_CODIGO, CRE_CODIGO, COM_NUMERONF, COM_TIPO, COM_DATA, SIT_CODIGO) "
        "VALUES (2, 1, 1, '101', '5', '2026-03-10', 1)"_s,
        u"INSERT INTO COMPRAS (COM_NUMERO, LOJ_CODIGO, CRE_CODIGO, COM_NUMERONF, COM_TIPO, COM_DATA, SIT_CODIGO) "
        "VALUES (3, 1, 1, '102', '2', '2026-04-10', 2)"_s,
        u"INSERT INTO COMPRAS (COM_NUMERO, LOJ_CODIGO, CRE_CODIGO, COM_NUMERONF, COM_TIPO, COM_DATA, SIT_CODIGO) "
        "VALUES (4, 1, 1, '103', '1', '2026-05-10', 3)"_s,
        u"INSERT INTO ITENSCOM (COM_NUMERO, ICP_NUMERO, PRO_CODIGO, ICP_QTDE) VALUES (1, 1, 'P1', 2)"_s,
        u"INSERT INTO ITENSCOM (COM_NUMERO, ICP_NUMERO, PRO_CODIGO, ICP_QTDE) VALUES (2, 1, 'P1', 3)"_s,
        u"INSERT INTO ITENSCOM (COM_NUMERO, ICP_NUMERO, PRO_CODIGO, ICP_QTDE) VALUES (2, 2, 'P2', 9)"_s,
        u"INSERT INTO ITENSCOM (COM_NUMERO, ICP_NUMERO, PRO_CODIGO, ICP_QTDE) VALUES (3, 1, 'P1', 4)"_s,
        u"INSERT INTO ITENSCOM (COM_NUMERO, ICP_NUMERO, PRO_CODIGO, ICP_QTDE) VALUES (4, 1, 'P1', 5)"_s,
        u"INSERT INTO ENTRADAS_APOIO (ETA_NUMERO, LOJ_CODIGO, CRE_CODIGO, ETA_NUMERONF, ETA_DATA) VALUES (7, 2, 1, '9', '2026-02-01')"_s,
        u"INSERT INTO ITENS_ETA (ETA_NUMERO, ITA_NUMERO, PRO_CODIGO, ITA_QTDE) VALUES (7, 1, 'P''4', 6)"_s,
        u"INSERT INTO TRANSFERENCIAS (TRA_NUMERO, LOJ_CODIGO, LOJ_CODIGOD, TRA_DATA) VALUES (8, 1, 2, '2026-06-01')"_s,
        u"INSERT INTO ITENSTRA (TRA_NUMERO, ITR_NUMERO, PRO_CODIGO, ITR_QTDE) VALUES (8, 1, 'P1', 1)"_s,
    });
    // Sales: a price sold twice the same day counts once; an open document, a return, one
    // older than a year and one after today do not count.
    int venda = 0;
    auto vende = [&](const char* data, int situacao, const char* operacao, const char* preco) {
        ++venda;
        exec(f.db.attachment(),
             {u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, SIT_CODIGO) VALUES (%1, 1, 1)"_s.arg(venda),
              u"INSERT INTO ITENSVEN (VEN_NUMERO, IVD_NUMERO, PRO_CODIGO, IVD_OPERACAO, IVD_PRECO) "
              "VALUES (%1, 1, 'P1', '%2', %3)"_s.arg(venda).arg(QString::fromLatin1(operacao), QString::fromLatin1(preco)),
              u"UPDATE VENDAS SET SIT_CODIGO = %2, VEN_DATABAIXA = '%3' WHERE VEN_NUMERO = %1"_s.arg(venda).arg(situacao)
                  .arg(QString::fromLatin1(data))});
    };
    vende("2026-12-01", 2, "V", "99.90");
    vende("2026-12-01", 2, "V", "99.90");
    vende("2026-11-01", 2, "V", "95");
    vende("2026-11-15", 1, "V", "80");
    vende("2026-11-16", 2, "D", "81");
    vende("2025-12-01", 2, "V", "70");
    vende("2026-12-18", 2, "V", "60");

    RegistrosProdutos r(f.con, f.resolver(), f.contexto(), f.ambiente());
    EXPECT_EQ(u"2:101:MATRIZ:FORNECEDOR ATIVO:2|1:100:MATRIZ:FORNECEDOR ATIVO:2"_s,
              linhas(r.cdsFich01(u"P1"_s), {u"COM_NUMERO"_s, u"COM_NUMERONF"_s, u"LOJ_NOMEABR"_s, u"CRE_NOME"_s, u"ICP_QTDREG"_s}));
    EXPECT_EQ(u"7:FILIAL:1"_s, linhas(r.cdsFich02(u"P'4"_s), {u"ETA_NUMERO"_s, u"LOJ_NOMEABR"_s, u"ITA_QTDREG"_s}));
    EXPECT_TRUE(r.cdsFich02(u"P1"_s).isEmpty());
    EXPECT_EQ(u"8:MATRIZ:FILIAL:1"_s,
              linhas(r.cdsFich03(u"P1"_s), {u"TRA_NUMERO"_s, u"LOJ_ORIGEM"_s, u"LOJ_DESTINO"_s, u"ITR_QTDREG"_s}));
    EXPECT_EQ(u"99,9:01/12/2026:2|95:01/11/2026:2"_s,
              linhas(r.cdsUppv01(u"P1"_s, QDate(2026, 12, 17)), {u"IVD_PRECO"_s, u"VEN_DATABAIXA"_s, u"IVD_QTDREG"_s}));
    EXPECT_EQ(u"1:AZUL:2"_s, linhas(r.cdsEstoGrad(1, u"P1"_s), {u"TAM_CODIGO"_s, u"COR_DESCRICAO"_s, u"ESG_ATUAL"_s}));
    EXPECT_TRUE(r.cdsEstoGrad(2, u"P1"_s).isEmpty());
}

// The look-ups of the product form: the product with one store's row, its cost columns, the
// accounting codes held twice and the supplier codes of a store (store 0 writes the missing ones).
TEST(Produtos, ProductLookupsReadWhatTheFormShows)
{
    ProdutosFixture f;
    exec(f.db.attachment(), {u"UPDATE PRODUTOS SET PRO_CODIGOCONTABIL = 41, PRO_DATAALTERACAO = '2026-01-01' WHERE PRO_CODIGO = 'P1'"_s,
                             u"UPDATE PRODUTOS SET PRO_CODIGOCONTABIL = 41, PRO_DATAALTERACAO = '2026-02-01' WHERE PRO_CODIGO = 'P2'"_s,
                             u"UPDATE PRODUTOS SET PRO_CODIGOCONTABIL = 42 WHERE PRO_CODIGO = 'P3'"_s});
    RegistrosProdutos r(f.con, f.resolver(), f.contexto(), f.ambiente());
    EXPECT_EQ(u"MESA:1:100:5"_s,
              linhas(r.qrInfoProd(u"P1"_s, 1), {u"PRO_DESCRICAO"_s, u"LOJ_CODIGO"_s, u"PRO_PRECO1"_s, u"EST_ATUAL"_s}));
    EXPECT_EQ(u"COM APÓSTROFO:2"_s, linhas(r.qrInfoProd(u"P'4"_s, 2), {u"PRO_DESCRICAO"_s, u"LOJ_CODIGO"_s}));
    EXPECT_EQ(u"P1:50:60"_s, linhas(r.qrRelcPrec(u"P1"_s), {u"PRO_CODIGO"_s, u"PRO_PRCCOMPRA"_s, u"PRO_PRCCUSTO"_s}));
    EXPECT_EQ(u"P2:41|P1:41"_s, linhas(r.qrTemp(), {u"PRO_CODIGO"_s, u"PRO_CODIGOCONTABIL"_s}));

    EXPECT_EQ(u"P1:1:FORNECEDOR ATIVO:F-MESA"_s,
              linhas(r.qrGProf(1), {u"PRO_CODIGO"_s, u"CRE_CODIGO"_s, u"CRE_NOME"_s, u"PRA_CODIGO"_s}));
    EXPECT_EQ(u"1"_s, f.val(u"SELECT COUNT(*) FROM PROD_FORNEC"_s));
    EXPECT_EQ(u"P'4:|P1:F-MESA|P2:REF-P2"_s, linhas(r.qrGProf(0), {u"PRO_CODIGO"_s, u"PRA_CODIGO"_s}));
    EXPECT_EQ(u"3"_s, f.val(u"SELECT COUNT(*) FROM PROD_FORNEC"_s));
}

// Each price table's net price and margin over it follow the typed price and discount, and are
// never written back.
TEST(Produtos, StockRowShowsNetPriceAndMarginOverIt)
{
    ProdutosFixture f;
    f.setParameter(147, u"1"_s);
    RegistrosProdutos r(f.con, f.resolver(), f.contexto(), f.ambiente());
    r.registro(u"Prod"_s).openOn(u"P1"_s);
    Dataset& esto = detalhe(r, "Esto");
    ASSERT_TRUE(esto.locate(u"LOJ_CODIGO"_s, {1}));
    auto valor = [&](const QString& campo) { return esto.fieldByName(campo).asCurrency(); };
    // Price 100 over a purchase price of 50 (parameter 147 = "1"): profit 50, half of the price.
    EXPECT_EQ(money("100"), valor(u"PRO_PRECO1DESC"_s));
    EXPECT_EQ(money("50"), valor(u"PRO_MPVPRECO1"_s));
    EXPECT_EQ(Currency(), valor(u"PRO_PRECO2DESC"_s));
    EXPECT_EQ(Currency(), valor(u"PRO_MPVPRECO2"_s));  // no profit: 0

    esto.edit();
    esto.fieldByName(u"PRO_DESCONTO1"_s).setValue(cur("10"));
    esto.fieldByName(u"PRO_PRECO1"_s).setValue(cur("130"));
    EXPECT_EQ(money("120"), valor(u"PRO_PRECO1DESC"_s));
    EXPECT_EQ(money("70"), valor(u"PRO_LPRECO1"_s));
    EXPECT_EQ(money("58.3333"), valor(u"PRO_MPVPRECO1"_s));  // 70 × 100 / 120, to four places
    esto.post();
    EXPECT_EQ(money("58.3333"), valor(u"PRO_MPVPRECO1"_s));
    EXPECT_EQ(0, r.aplicaProduto().erros);
    EXPECT_EQ(u"130|10"_s, f.val(u"SELECT CAST(PRO_PRECO1 AS INTEGER) || '|' || CAST(PRO_DESCONTO1 AS INTEGER) FROM ESTOQUE "
                                          "WHERE PRO_CODIGO = 'P1' AND LOJ_CODIGO = 1"_s));
}

// The satellites keep their totals over their rows, and money shows two places.
TEST(Produtos, SatellitesKeepTheirTotals)
{
    ProdutosFixture f;
    exec(f.db.attachment(), {u"UPDATE ESTOQUE SET EST_ATUAL = 2.5, EST_APOIO = 1 WHERE PRO_CODIGO = 'P1' AND LOJ_CODIGO = 2"_s,
                             u"UPDATE PRODUTOS SET PRO_VLRIPICOMPRA = 1234.5 WHERE PRO_CODIGO = 'P1'"_s});
    RegistrosProdutos r(f.con, f.resolver(), f.contexto(), f.ambiente());
    r.registro(u"Prod"_s).openOn(u"P1"_s);
    auto texto = [&](const char* stem, const char* campo) {
        return detalhe(r, stem).fieldByName(QString::fromLatin1(campo)).displayText();
    };
    struct Caso {
        const char* stem;
        const char* campo;
        QString texto;
    };
    const Caso casos[] = {
        {"Esto", "EST_QTDLOJA", u"2"_s},  // stores 1 and 2; store 3 is inactive
        {"Esto", "EST_QTDFISICO", u"7,5000"_s},
        {"Esto", "EST_QTDFISCO", u"1,0000"_s},
        {"Esto", "PRO_PRECO1", u"100,00"_s},
        {"Kits", "PRK_QTDREG", u"1"_s},
        {"Kits", "PRK_QTTITEM", u"4,0000"_s},
        {"Kits", "PRK_TOTAL", u"40,00"_s},
        {"Prft", "FCT_TOTALPROD", u"8,00"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        EXPECT_EQ(c.texto, texto(c.stem, c.campo));
    }
    EXPECT_EQ(u"7.500000"_s, detalhe(r, "Prdc").fieldByName(u"PRC_TOTALGER"_s).value().value<Decimal>().toString());
    EXPECT_EQ(u"1.234,50"_s, r.cds(u"Prod"_s).fieldByName(u"PRO_VLRIPICOMPRA"_s).displayText());
    EXPECT_EQ(u"###,##0.0000"_s, r.cds(u"Prod"_s).fieldByName(u"PRO_PRCCUSTO"_s).displayFormat());
    r.registro(u"Prgt"_s).openOn(1);
    EXPECT_EQ(u"1"_s, r.registro(u"Prgt"_s).detail(u"Ipgt"_s).fieldByName(u"PGT_QTDREG"_s).displayText());

    // A new kit row counts once posted.
    Dataset& kits = detalhe(r, "Kits");
    kits.append();
    kits.fieldByName(u"PRK_CODIGO"_s).setValue(u"P'4"_s);
    kits.fieldByName(u"PRK_QTDE"_s).setValue(cur("1.5"));
    kits.fieldByName(u"PRK_PRECO"_s).setValue(cur("3"));
    kits.post();
    EXPECT_EQ(u"2"_s, texto("Kits", "PRK_QTDREG"));
    EXPECT_EQ(u"44,50"_s, texto("Kits", "PRK_TOTAL"));
    EXPECT_EQ(0, r.aplicaProduto().erros);
}

// The product's net purchase prices, sale prices and sale expenses follow its columns.
TEST(Produtos, ProductKeepsNetPurchaseAndSalePrices)
{
    ProdutosFixture f;
    exec(f.db.attachment(), {u"UPDATE PRODUTOS SET PRO_VLRFRETEFISCALCOMPRA = 5, PRO_VLRSEGUROCOMPRA = 1, "
                             "PRO_VLRFRETEAVULSOCOMPRA = 2, PRO_VLRICMSSTCOMPRA = 3, PRO_VLRDESCONTOCOMPRA = 4, "
                             "PRO_CREDITOICMS = 6, PRO_VLRIPICOMPRA = 7, PRO_VLROUTRASDESPCOMPRA = 0.5, "
                             "PRO_VLRCUSTOFINANCEIROVENDA = 1.5, PRO_MARKUPMULTIPLICADOR = 1.3333, PRO_MARKUPMULTIPLICADOR2 = 2, "
                             "PRO_PERCPREMIACAO = 1, PRO_PERCJUROS = 2.5, PRO_VLRPREMIACAO = 1.2, PRO_VLRICMSVENDA = 10 "
                             "WHERE PRO_CODIGO = 'P1'"_s});
    RegistrosProdutos r(f.con, f.resolver(), f.contexto(), f.ambiente());
    r.registro(u"Prod"_s).openOn(u"P1"_s);
    Dataset& prod = r.cds(u"Prod"_s);
    struct Caso {
        const char* campo;
        const char* valor;
    };
    // Purchase price 50.
    const Caso casos[] = {
        {"PRO_PRCCOMPRALIQ1", "57"},    // 50 + 5 + 1 + 2 + 3 - 4
        {"PRO_PRCCOMPRALIQ2", "58.5"},  // 50 - 4 - 6 + 5 + 1 + 0,5 + 2 + 7 + 3
        {"PRO_PRCCOMPRALIQ3", "60"},    // + 1,5
        {"PRO_PRCVENDA1", "79.998"},    // 60 × 1,3333
        {"PRO_PRCVENDA2", "120"},
        {"PRO_PERCDESPESASVENDA", "3.5"},
        {"PRO_VLRDESPESASVENDA", "11.2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        EXPECT_EQ(money(c.valor), prod.fieldByName(QString::fromLatin1(c.campo)).asCurrency());
    }
    prod.edit();
    prod.fieldByName(u"PRO_VLRSEGUROCOMPRA"_s).setValue(cur("11"));
    EXPECT_EQ(money("67"), prod.fieldByName(u"PRO_PRCCOMPRALIQ1"_s).asCurrency());
    prod.post();
    EXPECT_EQ(0, r.aplicaProduto().erros);
    EXPECT_EQ(u"11"_s, f.val(u"SELECT CAST(PRO_VLRSEGUROCOMPRA AS INTEGER) FROM PRODUTOS WHERE PRO_CODIGO = 'P1'"_s));
}

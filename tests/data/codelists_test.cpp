#include "data/codelists.h"

#include "core/currency.h"
#include "data/dataset/dataset.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

// Each list with the number of rows it holds, in the order the lists are built. cdsErro holds
// only the partner return codes whose texts are known.
struct ListCount {
    const char* name;
    int rows;
};
const ListCount kListCounts[] = {
    {"cdsAdmc", 35}, {"cdsApeg", 3}, {"cdsApic", 3}, {"cdsAten", 9}, {"cdsBala", 3}, {"cdsCace", 5},
    {"cdsCaeb", 3}, {"cdsCanv", 37}, {"cdsCati", 9}, {"cdsCbol", 2}, {"cdsCcns", 5}, {"cdsClaT", 3},
    {"cdsCmvl", 36}, {"cdsCodd", 4}, {"cdsComb", 12}, {"cdsCore", 16}, {"cdsCrtc", 3},
    {"cdsCrti", 4}, {"cdsCsdo", 9}, {"cdsCtmu", 7}, {"cdsDccc", 6}, {"cdsDcom", 2}, {"cdsDoco", 6},
    {"cdsDSem", 7}, {"cdsDstd", 3}, {"cdsDtct", 3}, {"cdsEbem", 4}, {"cdsEcpm", 4}, {"cdsErro", 5},
    {"cdsEspe", 32}, {"cdsEspv", 6}, {"cdsEsta", 27}, {"cdsFent", 2}, {"cdsFine", 6},
    {"cdsFpCt", 3}, {"cdsGanp", 2}, {"cdsHand", 4}, {"cdsIapc", 2}, {"cdsIBem", 7}, {"cdsIcma", 9},
    {"cdsIdtb", 2}, {"cdsInde", 2}, {"cdsIndp", 6}, {"cdsInpb", 6}, {"cdsIntp", 5}, {"cdsIocr", 2},
    {"cdsIodi", 4}, {"cdsIvei", 8}, {"cdsKitp", 3}, {"cdsMbol", 5}, {"cdsMdal", 5}, {"cdsMDRe", 6},
    {"cdsMedc", 27}, {"cdsMicd", 13}, {"cdsModa", 6}, {"cdsModc", 4}, {"cdsModi", 3},
    {"cdsModp", 3}, {"cdsMovi", 2}, {"cdsMtdi", 9}, {"cdsNatc", 3}, {"cdsNbcc", 19}, {"cdsNtcc", 3},
    {"cdsObem", 2}, {"cdsOdcf", 4}, {"cdsOptf", 6}, {"cdsOrgm", 3}, {"cdsPagc", 7}, {"cdsPard", 6},
    {"cdsPari", 5}, {"cdsPess", 5}, {"cdsPint", 2}, {"cdsPrct", 14}, {"cdsProd", 3}, {"cdsPrzp", 4},
    {"cdsQCum", 6}, {"cdsRati", 5}, {"cdsRcte", 3}, {"cdsRect", 2}, {"cdsReme", 2}, {"cdsRemi", 4},
    {"cdsRest", 6}, {"cdsReti", 3}, {"cdsRpag", 4}, {"cdsRpse", 6}, {"cdsRseg", 2}, {"cdsSexo", 2},
    {"cdsSide", 4}, {"cdsSitf", 5}, {"cdsSitt", 28}, {"cdsStap", 7}, {"cdsStch", 3}, {"cdsStde", 4},
    {"cdsStdm", 7}, {"cdsStfa", 7}, {"cdsStfp", 4}, {"cdsStop", 3}, {"cdsStpa", 2}, {"cdsStsd", 4},
    {"cdsSvnf", 6}, {"cdsTabl", 2}, {"cdsTabP", 12}, {"cdsTace", 10}, {"cdsTapc", 6},
    {"cdsTbim", 11}, {"cdsTbrm", 3}, {"cdsTcabcc", 5}, {"cdsTcar", 4}, {"cdsTcob", 57},
    {"cdsTcpc", 2}, {"cdsTcst", 4}, {"cdsTctc", 27}, {"cdsTcte", 4}, {"cdsTdep", 6}, {"cdsTdoc", 7},
    {"cdsTemc", 2}, {"cdsTent", 2}, {"cdsTfrt", 6}, {"cdsTipa", 7}, {"cdsTipc", 8}, {"cdsTipd", 2},
    {"cdsTipi", 12}, {"cdsTipv", 14}, {"cdsTmes", 2}, {"cdsTmua", 2}, {"cdsTmvc", 9},
    {"cdsTmve", 3}, {"cdsTmvs", 6}, {"cdsToms", 5}, {"cdsTPag", 21}, {"cdsTpca", 6}, {"cdsTpcc", 2},
    {"cdsTpce", 3}, {"cdsTpcf", 5}, {"cdsTpcg", 4}, {"cdsTpcn", 2}, {"cdsTpdp", 3}, {"cdsTped", 6},
    {"cdsTpfo", 3}, {"cdsTpos", 3}, {"cdsTppr", 3}, {"cdsTprc", 2}, {"cdsTpro", 3}, {"cdsTprv", 6},
    {"cdsTpSg", 3}, {"cdsTpsi", 5}, {"cdsTpun", 2}, {"cdsTput", 7}, {"cdsTpvd", 3}, {"cdsTpve", 2},
    {"cdsTrod", 6}, {"cdsTsct", 8}, {"cdsTspd", 4}, {"cdsTtra", 4}, {"cdsTucg", 4}, {"cdsTurn", 4},
    {"cdsTvda", 10}, {"cdsTvos", 5}, {"cdsUbem", 4}, {"cdsUfme", 4}, {"cdsUnip", 3}, {"cdsVcfu", 3},
};

// Moves to a row by its position in the list, counted from 1.
Dataset& atRow(Dataset& ds, int row)
{
    ds.setRecNo(row);
    return ds;
}

TEST(CodeLists, EveryListBuildsOpenOnItsFirstRowWithItsEntries)
{
    ASSERT_EQ(std::size(kListCounts), size_t(162));
    QStringList expectedNames;
    for (const ListCount& c : kListCounts)
        expectedNames << QLatin1String(c.name);
    EXPECT_EQ(codeListNames(), expectedNames);

    for (const ListCount& c : kListCounts) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Dataset> ds = makeCodeList(QLatin1String(c.name));
        ASSERT_TRUE(ds);
        EXPECT_EQ(ds->objectName(), QLatin1String(c.name));
        EXPECT_EQ(ds->state(), Dataset::State::Browse);
        EXPECT_EQ(ds->recordCount(), c.rows);
        EXPECT_EQ(ds->recNo(), 1);
        EXPECT_EQ(ds->changeCount(), 0);  // a fixed list has nothing to write back
    }
}

TEST(CodeLists, TextFieldsAreCutAtTheirPositionsAndWidth)
{
    const QString nbsp(QChar(0x00A0));
    struct Case {
        const char* behaviour;
        const char* list;
        int row;
        const char* field;
        QString expected;
    };
    const Case cases[] = {
        {"one-character code", "cdsSitf", 4, "STF_CODIGO", QStringLiteral("L")},
        {"text runs from after the hyphen", "cdsSitf", 4, "STF_DESCRICAO", QStringLiteral("LIQUIDAÇÃO")},
        {"trailing blank of an entry stays", "cdsAdmc", 4, "ADC_DESCRICAO", QStringLiteral("BANCO GE - CAPITAL ")},
        {"trailing blank after a code that is a digit", "cdsKitp", 2, "MKP_DESCRICAO", QStringLiteral("SEM ITEM PAI ")},
        {"text longer than its field is cut at the width", "cdsNbcc", 12, "NBC_DESCRICAO",
         QStringLiteral("CREDITO DE AMORTIZACAO/DEPRECIAÇÃO IMOVE")},
        {"cut at a width of thirty", "cdsOrgm", 3, "ORG_DESCRICAO", QStringLiteral("ESTRANGEIRA ADQUIRIDA MERC.INT")},
        {"cut at a width of sixty", "cdsTctc", 12, "TCT_DESCRICAO",
         QStringLiteral("203 - ALIQUOTA POR UNID DE PROD - NAO TRIB. NO MERCADO INTER")},
        {"text with a named last character", "cdsTpca", 5, "TPC_DESCRICAO", QStringLiteral("PORTACONTA")},
        {"entry shorter than the named last character", "cdsTpca", 1, "TPC_DESCRICAO", QStringLiteral("NENHUMA")},
        {"a dash as separator is just a character", "cdsTcst", 1, "TST_DESCRICAO", QStringLiteral("AGREGAÇÃO")},
        {"a hyphen can be the code", "cdsCmvl", 35, "CVL_CODIGO", QStringLiteral("-")},
        {"a hyphen code keeps the text after it", "cdsCmvl", 35, "CVL_DESCRICAO", QStringLiteral("CONSTRUTORA")},
        {"two-character code", "cdsMDRe", 2, "MDR_CODIGO", QStringLiteral("2D")},
        {"two characters in a three-character field", "cdsTmvc", 4, "TMC_CODIGO", QStringLiteral("CI")},
        {"text keeps a dash inside", "cdsTmvc", 4, "TMC_DESCRICAO",
         QStringLiteral("CI = Conclusão de Imobilização em Andamento – Bem Resultante")},
        {"fifteen-character code", "cdsErro", 2, "ERR_CODIGO", QStringLiteral("100000000000013")},
        {"words separated by no-break spaces", "cdsErro", 2, "ERR_DESCRICAO",
         QStringLiteral("CNPJ inválido. Todo conteúdo foi rejeitado").replace(QLatin1Char(' '), nbsp)},
        {"success text of the partner file", "cdsErro", 3, "ERR_DESCRICAO",
         QStringLiteral("Operação efetuada com sucesso..").replace(QLatin1Char(' '), nbsp)},
        {"number kept as text without leading zeros", "cdsTabP", 1, "TBP_CODIGO", QStringLiteral("1")},
        {"two-digit number kept as text", "cdsTabP", 12, "TBP_CODIGO", QStringLiteral("12")},
        {"price table text", "cdsTabP", 1, "TBP_DESCRICAO", QStringLiteral("PREÇO 1")},
        {"serial parity number kept as text", "cdsPari", 5, "PAR_CODIGO", QStringLiteral("4")},
        {"text after a two-character code", "cdsPagc", 7, "PAG_DESCRICAO", QStringLiteral("pc1252")},
        {"name field of the NF-e purpose", "cdsFine", 4, "FIN_NOME", QStringLiteral("DEVOLUÇÃO/RETORNO")},
        {"state list takes the whole entry", "cdsEsta", 6, "EST_CODIGO", QStringLiteral("DF")},
        {"states stay in entry order", "cdsEsta", 7, "EST_CODIGO", QStringLiteral("CE")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        std::unique_ptr<Dataset> ds = makeCodeList(QLatin1String(c.list));
        ASSERT_TRUE(ds);
        EXPECT_EQ(atRow(*ds, c.row).fieldByName(QLatin1String(c.field)).asString(), c.expected);
    }
}

TEST(CodeLists, NumericCodesAreStoredAsIntegers)
{
    struct Case {
        const char* behaviour;
        const char* list;
        int row;
        const char* field;
        int expected;
    };
    const Case cases[] = {
        {"three digits with leading zeros", "cdsAdmc", 1, "ADC_CODIGO", 1},
        {"three digits", "cdsAdmc", 35, "ADC_CODIGO", 999},
        {"three-digit credit kind", "cdsTctc", 27, "TCT_CODIGO", 399},
        {"two digits with a leading zero", "cdsTurn", 4, "TUR_CODIGO", 9},
        {"zero", "cdsHand", 1, "HAN_CODIGO", 0},
        {"one digit", "cdsDSem", 7, "DIA_CODIGO", 7},
        {"one digit without the words as a number", "cdsAten", 7, "ATE_CODIGO", 6},
        {"code page from the second character only", "cdsPagc", 7, "PAG_CODIGO", 6},
        {"module field of the accounting export", "cdsEcpm", 3, "ECP_MODULO", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        std::unique_ptr<Dataset> ds = makeCodeList(QLatin1String(c.list));
        ASSERT_TRUE(ds);
        const Field& field = atRow(*ds, c.row).fieldByName(QLatin1String(c.field));
        EXPECT_EQ(field.type(), FieldType::Integer);
        EXPECT_EQ(field.value().typeId(), QMetaType::Int);
        EXPECT_EQ(field.asInteger(), c.expected);
    }
}

TEST(CodeLists, FieldsAreDeclaredWithTheirTypesAndWidths)
{
    struct Case {
        const char* list;
        const char* field;
        FieldType type;
        int size;
    };
    const Case cases[] = {
        {"cdsAdmc", "ADC_CODIGO", FieldType::Integer, 0},
        {"cdsAdmc", "ADC_DESCRICAO", FieldType::String, 100},
        {"cdsTabP", "TBP_CODIGO", FieldType::String, 2},
        {"cdsTmvc", "TMC_CODIGO", FieldType::String, 3},
        {"cdsErro", "ERR_CODIGO", FieldType::String, 15},
        {"cdsErro", "ERR_DESCRICAO", FieldType::String, 255},
        {"cdsOptf", "OPT_NOME", FieldType::String, 25},
        {"cdsSitt", "STT_PERC", FieldType::Numeric, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + "." + c.field);
        std::unique_ptr<Dataset> ds = makeCodeList(QLatin1String(c.list));
        ASSERT_TRUE(ds);
        const Field& field = ds->fieldByName(QLatin1String(c.field));
        EXPECT_EQ(field.type(), c.type);
        EXPECT_EQ(field.size(), c.size);
    }
    struct Shape {
        const char* list;
        int fields;
    };
    for (const Shape s : {Shape{"cdsEspe", 4}, Shape{"cdsSitt", 3}, Shape{"cdsEsta", 1}, Shape{"cdsSexo", 2}}) {
        SCOPED_TRACE(s.list);
        EXPECT_EQ(makeCodeList(QLatin1String(s.list))->fieldCount(), s.fields);
    }
}

TEST(CodeLists, DocumentSpeciesAreCutIntoFourColumns)
{
    struct Case {
        int row;
        const char* code;
        const char* text;
        const char* especificacao;
        const char* sped;
    };
    const Case cases[] = {
        {3, "2", "NFe", "NOTA FISCAL ELETRONICA (NFe)", "55"},
        {6, "5", "CF", "CUPOM FISCAL", "2D"},
        {9, "8", "NFPe", " NOTA FISCAL DE PRODUTOR", "04"},
        {27, "Q", "NFCFGC", "NOTA FISCAL/CONTA DE FORNECIMENTO DE GAS CANALIZADO", "28"},
        {31, "X", "DDO", "DEMAIS DOCUMENTOS GERADOR CONTRIBUIÇÃO OU CRÉDITO PIS/COFINS", "00"},
        {32, "Z", "NF3-e", "NOTA FISCAL DE ENERGIA ELÉTRICA ELETRÔNICA", "66"},
    };
    std::unique_ptr<Dataset> ds = makeCodeList(QStringLiteral("cdsEspe"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        atRow(*ds, c.row);
        EXPECT_EQ(ds->fieldByName(QStringLiteral("ESP_CODIGO")).asString(), QString::fromUtf8(c.code));
        EXPECT_EQ(ds->fieldByName(QStringLiteral("ESP_DESCRICAO")).asString(), QString::fromUtf8(c.text));
        EXPECT_EQ(ds->fieldByName(QStringLiteral("ESP_ESPECIFICACAO")).asString(), QString::fromUtf8(c.especificacao));
        EXPECT_EQ(ds->fieldByName(QStringLiteral("ESP_IDSPED")).asString(), QString::fromUtf8(c.sped));
    }
}

TEST(CodeLists, TaxSituationsCarryTheirRateAsMoney)
{
    struct Case {
        int row;
        const char* code;
        const char* text;
        Currency rate;
    };
    const Case cases[] = {
        {1, "1", "1-17.00", Currency::fromUnits(17)},
        {6, "6", "6-07.37", Currency::fromRaw(73700)},
        {12, "B", "B-09.32", Currency::fromRaw(93200)},
        {26, "I", "I-ISENTO", Currency()},
        {28, "N", "N-NÃO TRIB.", Currency()},
    };
    std::unique_ptr<Dataset> ds = makeCodeList(QStringLiteral("cdsSitt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        atRow(*ds, c.row);
        EXPECT_EQ(ds->fieldByName(QStringLiteral("STT_CODIGO")).asString(), QString::fromUtf8(c.code));
        EXPECT_EQ(ds->fieldByName(QStringLiteral("STT_DESCRICAO")).asString(), QString::fromUtf8(c.text));
        EXPECT_FALSE(ds->fieldByName(QStringLiteral("STT_PERC")).isNull());
        EXPECT_EQ(ds->fieldByName(QStringLiteral("STT_PERC")).asCurrency(), c.rate);
    }
}

TEST(CodeLists, RowsStayInEntryOrderNotCodeOrder)
{
    std::unique_ptr<Dataset> ds = makeCodeList(QStringLiteral("cdsTipv"));
    QList<int> codes;
    for (ds->first(); !ds->eof(); ds->next())
        codes << ds->fieldByName(QStringLiteral("TPV_CODIGO")).asInteger();
    EXPECT_EQ(codes, (QList<int>{2, 3, 4, 5, 6, 7, 8, 10, 14, 13, 17, 22, 24, 23}));

    std::unique_ptr<Dataset> kit = makeCodeList(QStringLiteral("cdsKitp"));
    QStringList kitCodes;
    for (kit->first(); !kit->eof(); kit->next())
        kitCodes << kit->fieldByName(QStringLiteral("MKP_CODIGO")).asString();
    EXPECT_EQ(kitCodes, (QStringList{QStringLiteral("S"), QStringLiteral("1"), QStringLiteral("N")}));
}

TEST(CodeLists, ACodeIsFoundByLocateAndAMissingOneShowsNoText)
{
    std::unique_ptr<Dataset> ds = makeCodeList(QStringLiteral("cdsTPag"));
    EXPECT_TRUE(ds->locate(QStringLiteral("TPG_CODIGO"), {17}));
    EXPECT_EQ(ds->fieldByName(QStringLiteral("TPG_DESCRICAO")).asString(),
              QStringLiteral("17 - PAG. PIX INSTANTANEO DINÂMICO"));
    EXPECT_TRUE(ds->lookup(QStringLiteral("TPG_CODIGO"), {6}, QStringLiteral("TPG_DESCRICAO")).isNull());
}

TEST(CodeLists, BuildingAgainReplacesFieldsAndRows)
{
    Dataset target(QStringLiteral("cdsAdmc"));
    target.addField(QStringLiteral("OUTRO"), FieldType::String, 5);
    target.createDataSet();
    target.append();
    target.fieldByName(QStringLiteral("OUTRO")).setValue(QStringLiteral("X"));
    target.post();

    CarregaAdministradoraCartao(target);
    target.last();
    CarregaAdministradoraCartao(target);

    EXPECT_EQ(target.findField(QStringLiteral("OUTRO")), nullptr);
    EXPECT_EQ(target.fieldCount(), 2);
    EXPECT_EQ(target.recordCount(), 35);
    EXPECT_EQ(target.recNo(), 1);
    EXPECT_EQ(target.fieldByName(QStringLiteral("ADC_DESCRICAO")).asString(),
              QStringLiteral("ADMINISTRADORA DE CARTÕES SICREDI LTDA."));
}

TEST(CodeLists, ThePublicLoadersFillTheirLists)
{
    Dataset cancel, origin;
    CarregaCodCanc_NFS_E(cancel);
    CarregaOrigemDocumentoReceber(origin);
    EXPECT_EQ(cancel.recordCount(), 5);
    EXPECT_EQ(cancel.fieldByName(QStringLiteral("CCS_DESCRICAO")).asString(), QStringLiteral("REGULAR"));
    EXPECT_EQ(origin.recordCount(), 6);
    EXPECT_EQ(origin.fieldByName(QStringLiteral("DCR_DESCRICAO")).asString(), QStringLiteral("VENDAS"));
}

TEST(CodeLists, AnUnknownNameBuildsNothing)
{
    Dataset target(QStringLiteral("cdsXyzw"));
    target.addField(QStringLiteral("KEEP"), FieldType::String, 5);
    target.createDataSet();

    EXPECT_FALSE(buildCodeList(QStringLiteral("cdsXyzw"), target));
    EXPECT_FALSE(buildCodeList(QStringLiteral("cdsadmc"), target));  // names are exact
    EXPECT_EQ(target.fieldCount(), 1);
    EXPECT_TRUE(target.active());
    EXPECT_EQ(makeCodeList(QStringLiteral("cdsXyzw")), nullptr);
}

}  // namespace

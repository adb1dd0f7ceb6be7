// Whole SPED files: every record of blocks 0, C (goods documents), H and 9, recounted here
// independently of the writer's own counters, compared with hand-written lines and decoded
// by iconv.
#include "core/win1252.h"
#include "fiscal/sped/viruspedfiscal.h"
#include "tests/support/outsidetool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

const char* kChave = "26240111222333000181550010000001231000001230";

Currency money(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

ScaledNumber number(const char* text)
{
    return *ScaledNumber::parse(QString::fromLatin1(text));
}

class SpedFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        sped.setPath(dir.path());
        sped.setArquivo(QStringLiteral("SPEDFISCAL.TXT"));
        sped.setDT_INI(QDate(2024, 1, 1));
        sped.setDT_FIN(QDate(2024, 1, 31));
        sped.setOnError([this](const QString& m) { errors << m; });
        Record& r0000 = sped.Bloco_0().Registro0000();
        r0000.set(u"COD_VER", vlVersao117);
        r0000.set(u"COD_FIN", raOriginal);
        r0000.set(u"NOME", "Loja Ação Ltda");
        r0000.set(u"CNPJ", "11222333000181");
        r0000.set(u"UF", "PE");
        r0000.set(u"IE", "0321418-40");
        r0000.set(u"COD_MUN", 2611606);
        r0000.set(u"IND_PERFIL", pfPerfilA);
        r0000.set(u"IND_ATIV", atIndustrial);
    }

    QByteArray save()
    {
        sped.SaveFileTXT();
        QFile f(dir.filePath(QStringLiteral("SPEDFISCAL.TXT")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    static QStringList lines(const QByteArray& bytes)
    {
        QStringList out = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        EXPECT_EQ(out.last(), QString());  // every line, the last too, ends with CR LF
        out.removeLast();
        return out;
    }

    void fillBlock0()
    {
        TBloco_0& b = sped.Bloco_0();
        b.Registro0001().set(u"IND_MOV", imComDados);
        b.RegistroNew(u"0002").set(u"CLAS_ESTAB_IND", "01");
        Record& r0005 = b.RegistroNew(u"0005");
        r0005.set(u"FANTASIA", "Loja");
        r0005.set(u"CEP", "50030230");
        b.RegistroNew(u"0015").set(u"UF_ST", "SP");
        Record& r0100 = b.RegistroNew(u"0100");
        r0100.set(u"NOME", "Contador");
        r0100.set(u"CPF", "11144477735");
        r0100.set(u"COD_MUN", 2611606);
        Record& r0150 = b.RegistroNew(u"0150");
        r0150.set(u"COD_PART", "C1");
        r0150.set(u"NOME", "Cliente");
        r0150.set(u"COD_PAIS", "1058");
        r0150.set(u"COD_MUN", 2611606);
        r0150.set(u"ENDERECO", "Rua");
        Record& r0175 = b.RegistroNew(u"0175");
        r0175.set(u"DT_ALT", QDate(2024, 1, 31));
        r0175.set(u"NR_CAMPO", "3");
        b.RegistroNew(u"0190").set(u"UNID", "KG");
        Record& r0200 = b.RegistroNew(u"0200");
        r0200.set(u"COD_ITEM", "P1");
        r0200.set(u"DESCR_ITEM", "Café torrado");
        r0200.set(u"TIPO_ITEM", tiMercadoriaRevenda);
        r0200.set(u"COD_GEN", "9");
        b.RegistroNew(u"0205").set(u"DESCR_ANT_ITEM", "Café");
        b.RegistroNew(u"0206").set(u"COD_COMB", "1");
        b.RegistroNew(u"0210").set(u"QTD_COMP", number("0.5"));
        b.RegistroNew(u"0220").set(u"FAT_CONV", number("1000"));
        b.RegistroNew(u"0221").set(u"QTDE_CONTIDA", number("2"));
        b.RegistroNew(u"0300").set(u"NR_PARC", number("48"));
        Record& r0305 = b.RegistroNew(u"0305");
        r0305.set(u"COD_CCUS", "CC1");
        r0305.set(u"FUNC", "Uso");
        r0305.set(u"VIDA_UTIL", 10);
        b.RegistroNew(u"0400").set(u"COD_NAT", "N1");
        b.RegistroNew(u"0450").set(u"COD_INF", "I1");
        b.RegistroNew(u"0460").set(u"COD_OBS", "O1");
        Record& r0500 = b.RegistroNew(u"0500");
        r0500.set(u"COD_NAT_CC", "01");
        r0500.set(u"IND_CTA", "A");
        b.RegistroNew(u"0600").set(u"COD_CCUS", "CC1");
    }

    void fillDocument()
    {
        TBloco_C& c = sped.Bloco_C();
        c.RegistroC001().set(u"IND_MOV", imComDados);
        Record& doc = c.RegistroNew(u"C100");
        doc.set(u"IND_OPER", tpEntradaAquisicao);
        doc.set(u"IND_EMIT", edTerceiros);
        doc.set(u"COD_PART", "C1");
        doc.set(u"COD_MOD", "55");
        doc.set(u"COD_SIT", sdRegular);
        doc.set(u"SER", "1");
        doc.set(u"NUM_DOC", "123");
        doc.set(u"CHV_NFE", kChave);
        doc.set(u"DT_DOC", QDate(2024, 1, 10));
        doc.set(u"DT_E_S", QDate(2024, 1, 11));
        doc.set(u"VL_DOC", money("1000"));
        doc.set(u"IND_PGTO", tpPrazo);
        doc.set(u"VL_MERC", money("1000"));
        doc.set(u"IND_FRT", tfSemCobrancaFrete);
        doc.set(u"VL_BC_ICMS", money("1000"));
        doc.set(u"VL_ICMS", money("180"));
        doc.set(u"VL_PIS", money("16.5"));
        doc.set(u"VL_COFINS", money("76"));
        c.RegistroNew(u"C101").set(u"VL_FCP_UF_DEST", money("1"));
        Record& c105 = c.RegistroNew(u"C105");
        c105.set(u"OPER", toLeasingVeiculos);
        c105.set(u"UF", "SP");
        c.RegistroNew(u"C110").set(u"COD_INF", "I1");
        for (const char16_t* code : {u"C111", u"C112", u"C113", u"C114", u"C115", u"C116", u"C120", u"C130",
                                     u"C140", u"C141", u"C160", u"C165"})
            c.RegistroNew(code);
        Record& item = c.RegistroNew(u"C170");
        item.set(u"NUM_ITEM", "1");
        item.set(u"COD_ITEM", "P1");
        item.set(u"DESCR_COMPL", "Café torrado");
        item.set(u"QTD", number("2.5"));
        item.set(u"UNID", "KG");
        item.set(u"VL_ITEM", money("1000"));
        item.set(u"IND_MOV", mfSim);
        item.set(u"CST_ICMS", "0");
        item.set(u"CFOP", "5102");
        item.set(u"VL_BC_ICMS", money("1000"));
        item.set(u"ALIQ_ICMS", money("18"));
        item.set(u"VL_ICMS", money("180"));
        item.set(u"IND_APUR", iaNenhum);
        item.set(u"CST_PIS", "1");
        item.set(u"VL_BC_PIS", money("1000"));
        item.set(u"ALIQ_PIS_PERC", money("1.65"));
        item.set(u"VL_PIS", money("16.5"));
        item.set(u"CST_COFINS", "01");
        item.set(u"VL_BC_COFINS", money("1000"));
        item.set(u"ALIQ_COFINS_PERC", money("7.6"));
        item.set(u"VL_COFINS", money("76"));
        for (const char16_t* code : {u"C171", u"C172", u"C173", u"C174", u"C175", u"C176", u"C177", u"C178",
                                     u"C179", u"C180", u"C181", u"C185", u"C186"})
            c.RegistroNew(code);
        Record& c190 = c.RegistroNew(u"C190");
        c190.set(u"CST_ICMS", "0");
        c190.set(u"CFOP", "5102");
        c190.set(u"ALIQ_ICMS", money("18"));
        c190.set(u"VL_OPR", money("1000"));
        c190.set(u"VL_BC_ICMS", money("1000"));
        c190.set(u"VL_ICMS", money("180"));
        c190.children(u"C191").New().set(u"VL_FCP_OP", money("10"));
        c.RegistroNew(u"C195").set(u"COD_OBS", "O1");
        c.RegistroNew(u"C197").set(u"COD_AJ", "PE10000001");
    }

    void fillInventory()
    {
        TBloco_H& h = sped.Bloco_H();
        h.RegistroH001().set(u"IND_MOV", imComDados);
        Record& h005 = h.RegistroNew(u"H005");
        h005.set(u"DT_INV", QDate(2023, 12, 31));
        h005.set(u"VL_INV", money("12.96"));
        h005.set(u"MOT_INV", miFinalPeriodo);
        Record& h010 = h.RegistroNew(u"H010");
        h010.set(u"COD_ITEM", "P1");
        h010.set(u"UNID", "KG");
        h010.set(u"QTD", number("10.5"));
        h010.set(u"VL_UNIT", number("1.234567"));
        h010.set(u"VL_ITEM", money("12.96"));
        h010.set(u"IND_PROP", piInformante);
        h010.set(u"VL_ITEM_IR", money("12.96"));
        h.RegistroNew(u"H011").set(u"CNPJ", "11222333000181");
        h.RegistroNew(u"H020").set(u"CST_ICMS", "000");
        h.RegistroNew(u"H030").set(u"VL_FCP", number("0.01"));
    }

    // Every record of block E, each adjustment under its assessment.
    void fillAssessments()
    {
        TBloco_E& e = sped.Bloco_E();
        e.RegistroE001().set(u"IND_MOV", imComDados);
        Record& e100 = e.RegistroNew(u"E100");
        e100.set(u"DT_INI", QDate(2024, 1, 1));
        e100.set(u"DT_FIN", QDate(2024, 1, 31));
        Record& e110 = e.RegistroNew(u"E110");
        e110.set(u"VL_TOT_DEBITOS", money("180"));
        e110.set(u"VL_SLD_APURADO", money("180"));
        e110.set(u"VL_ICMS_RECOLHER", money("180"));
        Record& e111 = e.RegistroNew(u"E111");
        e111.set(u"COD_AJ_APUR", "PE020001");
        e111.set(u"VL_AJ_APUR", money("1.5"));
        Record& e112 = e.RegistroNew(u"E112");
        e112.set(u"NUM_PROC", "77");
        e112.set(u"IND_PROC", opNenhum);
        Record& e113 = e.RegistroNew(u"E113");
        e113.set(u"COD_PART", "C1");
        e113.set(u"COD_MOD", "55");
        e113.set(u"DT_DOC", QDate(2024, 1, 10));
        e113.set(u"CHV_NFE", kChave);
        e.RegistroNew(u"E115").set(u"COD_INF_ADIC", "PE000001");
        Record& e116 = e.RegistroNew(u"E116");
        e116.set(u"COD_OR", "000");
        e116.set(u"VL_OR", money("180"));
        e116.set(u"DT_VCTO", QDate(2024, 2, 15));
        e116.set(u"IND_PROC", opOutros);
        e116.set(u"MES_REF", "012024");
        e.RegistroNew(u"E200").set(u"UF", "SP");
        e.RegistroNew(u"E210").set(u"IND_MOV_ST", 1);
        e.RegistroNew(u"E220").set(u"COD_AJ_APUR", "SP120001");
        e.RegistroNew(u"E230").set(u"IND_PROC", opNenhum);
        e.RegistroNew(u"E240").set(u"CHV_NFE", kChave);
        e.RegistroNew(u"E250").set(u"COD_OR", "999");
        e.RegistroNew(u"E300").set(u"UF", "BA");
        e.RegistroNew(u"E310").set(u"VL_RECOL_FCP", money("2"));
        e.RegistroNew(u"E311").set(u"COD_AJ_APUR", "BA020001");
        e.RegistroNew(u"E312");
        e.RegistroNew(u"E313").set(u"CHV_DOCe", kChave);
        e.RegistroNew(u"E316").set(u"COD_OR", "006");
        Record& e500 = e.RegistroNew(u"E500");
        e500.set(u"IND_APUR", iaMensal);
        e500.set(u"DT_INI", QDate(2024, 1, 1));
        e500.set(u"DT_FIN", QDate(2024, 1, 31));
        Record& e510 = e.RegistroNew(u"E510");
        e510.set(u"CFOP", "5101");
        e510.set(u"CST_IPI", "50");
        e510.set(u"VL_IPI", money("10"));
        e.RegistroNew(u"E520").set(u"VL_DEB_IPI", money("10"));
        Record& e530 = e.RegistroNew(u"E530");
        e530.set(u"IND_AJ", 1);
        e530.set(u"IND_DOC", 4);  // others: 9
        e.RegistroNew(u"E531").set(u"COD_PART", "C1");
    }

    // Every record of block 1; the Pernambuco programmes need the state of 0000.
    void fillOther()
    {
        TBloco_1& b = sped.Bloco_1();
        b.Registro1001().set(u"IND_MOV", imComDados);
        b.RegistroNew(u"1010").set(u"IND_EXP", "N");
        Record& r1100 = b.RegistroNew(u"1100");
        r1100.set(u"TP_CHC", ceComatBL);
        r1100.set(u"PAIS", "249");
        b.RegistroNew(u"1105").set(u"COD_MOD", "55");
        b.RegistroNew(u"1110").set(u"QTD", number("1.5"));
        for (const char16_t* code : {u"1200", u"1210", u"1250", u"1255", u"1300", u"1310", u"1320", u"1350",
                                     u"1360", u"1370", u"1390", u"1391"})
            b.RegistroNew(code);
        Record& r1400 = b.RegistroNew(u"1400");
        r1400.set(u"COD_ITEM", " X1 ");
        r1400.set(u"MUN", "2611606");
        r1400.set(u"VALOR", money("100"));
        Record& r1500 = b.RegistroNew(u"1500");
        r1500.set(u"COD_CONS", ccResidencial);
        r1500.set(u"TP_LIGACAO", tlNenhum);
        r1500.set(u"VL_DOC", money("100"));
        r1500.set(u"VL_DESC", money("5"));
        b.RegistroNew(u"1510").set(u"CFOP", "1253");
        b.RegistroNew(u"1600").set(u"COD_PART", "C1");
        b.RegistroNew(u"1601").set(u"COD_PART_IP", "C1");
        Record& r1700 = b.RegistroNew(u"1700");
        r1700.set(u"COD_DISP", cdaBlocos);
        r1700.set(u"NUM_DOC_INI", " 345 ");
        r1700.set(u"NUM_DOC_FIN", "34A");
        r1700.set(u"NUM_AUT", "9");
        Record& r1710 = b.RegistroNew(u"1710");
        r1710.set(u"NUM_DOC_INI", "1");
        r1710.set(u"NUM_DOC_FIN", "2");
        b.RegistroNew(u"1800");
        for (const char16_t* code : {u"1900", u"1910", u"1920", u"1921", u"1922", u"1923", u"1925", u"1926",
                                     u"1960", u"1970", u"1975", u"1980"})
            b.RegistroNew(code);
    }

    // Every record of block D; one transport document is void.
    void fillServices()
    {
        TBloco_D& d = sped.Bloco_D();
        d.RegistroD001().set(u"IND_MOV", imComDados);
        Record& d100 = d.RegistroNew(u"D100");
        d100.set(u"COD_MOD", "57");
        d100.set(u"COD_SIT", sdCancelado);
        d100.set(u"CHV_CTE", kChave);
        d100.set(u"VL_DOC", money("150"));
        d100.set(u"IND_FRT", tfSemCobrancaFrete);
        for (const char16_t* code : {u"D101", u"D110", u"D120", u"D130", u"D140", u"D150", u"D160", u"D161",
                                     u"D162", u"D170", u"D180", u"D190", u"D195", u"D197", u"D300", u"D301",
                                     u"D310", u"D350", u"D355", u"D360", u"D365", u"D370", u"D390", u"D400",
                                     u"D410", u"D411", u"D420", u"D500", u"D510", u"D530", u"D590", u"D600",
                                     u"D610", u"D690", u"D695", u"D696", u"D697"})
            d.RegistroNew(code);
        Record& d700 = d.RegistroNew(u"D700");
        d700.set(u"COD_MOD", "62");
        d700.set(u"NUM_DOC", "77");
        d700.set(u"FIN_DOCe", ffcNormal);
        d700.set(u"TIP_FAT", tfdeFaturamentoNormal);
        for (const char16_t* code : {u"D730", u"D731", u"D735", u"D737", u"D750", u"D760", u"D761"})
            d.RegistroNew(code);
    }

    // Every record of block K under the complete layout; the joint production has a zero
    // quantity, which is reported and written.
    void fillStock()
    {
        TBloco_K& k = sped.Bloco_K();
        k.RegistroK001().set(u"IND_MOV", imComDados);
        k.RegistroNew(u"K010").set(u"IND_TIPO_LEIAUTE", 1);
        Record& k100 = k.RegistroNew(u"K100");
        k100.set(u"DT_INI", QDate(2024, 1, 1));
        k100.set(u"DT_FIN", QDate(2024, 1, 31));
        Record& k200 = k.RegistroNew(u"K200");
        k200.set(u"DT_EST", QDate(2024, 1, 31));
        k200.set(u"COD_ITEM", "P1");
        k200.set(u"QTD", number("12.5"));
        for (const char16_t* code : {u"K210", u"K215"})
            k.RegistroNew(code);
        k.RegistroNew(u"K220").set(u"DT_MOV", QDate(2024, 1, 5));
        Record& k230 = k.RegistroNew(u"K230");
        k230.set(u"COD_DOC_OP", "OP1");
        k230.set(u"DT_INI_OP", QDate(2024, 1, 2));
        k230.set(u"QTD_ENC", number("3"));
        k.RegistroNew(u"K235").set(u"DT_SAIDA", QDate(2024, 1, 3));
        k.RegistroNew(u"K250").set(u"DT_PROD", QDate(2024, 1, 5));
        for (const char16_t* code : {u"K255", u"K260", u"K265", u"K270", u"K275"})
            k.RegistroNew(code);
        k.RegistroNew(u"K280").set(u"DT_EST", QDate(2023, 12, 31));
        Record& k290 = k.RegistroNew(u"K290");
        k290.set(u"COD_DOC_OP", "OP2");
        k290.set(u"DT_INI_OP", QDate(2024, 1, 2));
        k.RegistroNew(u"K291").set(u"QTD", number("1"));
        k.RegistroNew(u"K292");  // no quantity
        k.RegistroNew(u"K300").set(u"DT_PROD", QDate(2024, 1, 6));
        k.RegistroNew(u"K301").set(u"QTD", number("0.0002"));
        k.RegistroNew(u"K302").set(u"QTD", number("2"));
    }

    // Every CF-e SAT record of block C: a cancelled coupon and a daily summary.
    void fillSat()
    {
        TBloco_C& c = sped.Bloco_C();
        Record& c800 = c.RegistroNew(u"C800");
        c800.set(u"COD_MOD", "59");
        c800.set(u"COD_SIT", sdCancelado);
        c800.set(u"NUM_CFE", "123");
        c800.set(u"VL_PIS", money("1.65"));
        c800.set(u"NR_SAT", "900001234");
        Record& c810 = c.RegistroNew(u"C810");
        c810.set(u"NUM_ITEM", "1");
        c810.set(u"QTD", number("1.5"));
        c.RegistroNew(u"C815").set(u"VL_UNIT_ICMS_ST_CONV_REST", number("0.123456"));
        for (const char16_t* code : {u"C850", u"C855", u"C857", u"C860", u"C870", u"C880", u"C890", u"C895",
                                     u"C897"})
            c.RegistroNew(code);
    }

    // Every consumer-note and fiscal-printer record of block C.
    void fillEcf()
    {
        TBloco_C& c = sped.Bloco_C();
        Record& c300 = c.RegistroNew(u"C300");
        c300.set(u"COD_MOD", "02");
        c300.set(u"SER", "1");
        c300.set(u"NUM_DOC_INI", "100");
        c300.set(u"NUM_DOC_FIN", "180");
        c300.set(u"DT_DOC", QDate(2024, 5, 2));
        c300.set(u"VL_DOC", money("1500"));
        for (const char16_t* code : {u"C310", u"C320", u"C321", u"C330", u"C350", u"C370", u"C380", u"C390"})
            c.RegistroNew(code);
        Record& c400 = c.RegistroNew(u"C400");
        c400.set(u"COD_MOD", "2D");
        c400.set(u"ECF_FAB", "BE0123456789");
        Record& c405 = c.RegistroNew(u"C405");
        c405.set(u"CRO", 1);
        c405.set(u"CRZ", 245);
        c405.set(u"NUM_COO_FIN", 12345);
        c405.set(u"VL_BRT", money("1500"));
        Record& c460 = c.RegistroNew(u"C460");
        c460.set(u"COD_MOD", "2D");
        c460.set(u"NUM_DOC", "77");
        for (const char16_t* code : {u"C410", u"C420", u"C425", u"C430", u"C465", u"C470", u"C480", u"C490",
                                     u"C495"})
            c.RegistroNew(code);
    }

    // Every utility-bill record of block C: an electricity bill of an unknown class.
    void fillEnergia()
    {
        TBloco_C& c = sped.Bloco_C();
        Record& c500 = c.RegistroNew(u"C500");
        c500.set(u"IND_OPER", tpSaidaPrestacao);
        c500.set(u"COD_MOD", "06");
        c500.set(u"COD_CONS", "99");
        c500.set(u"NUM_DOC", "4512");
        c500.set(u"VL_DOC", money("230.4"));
        c500.set(u"TP_LIGACAO", tlBifasico);
        c500.set(u"COD_GRUPO_TENSAO", gtB107);
        c500.set(u"ENER_INJET", money("12"));
        for (const char16_t* code : {u"C510", u"C590", u"C591", u"C595", u"C597", u"C600", u"C601", u"C610",
                                     u"C690", u"C700", u"C790", u"C791"})
            c.RegistroNew(code);
    }

    // Every record of block B; written only for the Federal District.
    void fillIss()
    {
        TBloco_B& b = sped.Bloco_B();
        b.RegistroB001().set(u"IND_MOV", imComDados);
        for (const char16_t* code : {u"B020", u"B025", u"B030", u"B035", u"B350", u"B420", u"B440", u"B460",
                                     u"B470", u"B500", u"B510"})
            b.RegistroNew(code);
    }

    // Every record of block G.
    void fillCiap()
    {
        TBloco_G& g = sped.Bloco_G();
        g.RegistroG001().set(u"IND_MOV", imComDados);
        Record& g110 = g.RegistroNew(u"G110");
        g110.set(u"IND_PER_SAI", number("0.12345678"));
        Record& g125 = g.RegistroNew(u"G125");
        g125.set(u"TIPO_MOV", mbcIM);
        g125.set(u"NUM_PARC", 7);
        g.RegistroNew(u"G126");
        g.RegistroNew(u"G130").set(u"NUM_DA", "1");
        Record& g140 = g.RegistroNew(u"G140");
        g140.set(u"NUM_ITEM", "1");
        g140.set(u"COD_ITEM", "P1");
        g140.set(u"QTDE", number("2"));
    }

    // The recount a validator would make: 9900 per code, every X990 and 9999.
    static void expectRecount(const QStringList& file)
    {
        QMap<QString, int> counted;
        for (const QString& line : file)
            ++counted[line.section(u'|', 1, 1)];
        QMap<QString, int> registered;
        for (const QString& line : file) {
            if (line.section(u'|', 1, 1) == u"9900")
                registered[line.section(u'|', 2, 2)] = line.section(u'|', 3, 3).toInt();
        }
        EXPECT_EQ(registered, counted);
        for (const QString& line : file) {
            const QString code = line.section(u'|', 1, 1);
            if (code.endsWith(QStringLiteral("990"))) {
                const QChar block = code[0];
                const auto inBlock = std::count_if(file.begin(), file.end(), [&](const QString& l) {
                    return l.section(u'|', 1, 1)[0] == block;
                });
                EXPECT_EQ(line.section(u'|', 2, 2).toInt(), int(inBlock)) << code.toStdString();
            }
        }
        EXPECT_EQ(file.last(), QStringLiteral("|9999|%1|").arg(file.size()));
    }

    QTemporaryDir dir;
    TVIRuSPEDFiscal sped;
    QStringList errors;
};

QString reg(const QString& line)
{
    return line.section(u'|', 1, 1);
}

TEST_F(SpedFile, EveryRecordIsWrittenAndTheTotalsAgreeWithARecount)
{
    fillBlock0();
    fillDocument();
    fillEcf();
    fillEnergia();
    fillSat();
    fillInventory();
    fillServices();
    fillIss();
    fillAssessments();
    fillCiap();
    fillStock();
    fillOther();
    const QStringList file = lines(save());

    QMap<QString, int> counted;
    for (const QString& line : file)
        ++counted[reg(line)];
    const QStringList expectedCodes = QStringLiteral(
        "0000 0001 0002 0005 0015 0100 0150 0175 0190 0200 0205 0206 0210 0220 0221 0300 0305 0400 0450 0460 0500 "
        "0600 0990 B001 B990 C001 C100 C101 C105 C110 C111 C112 C113 C114 C115 C116 C120 C130 C140 C141 C160 C165 C170 C171 "
        "C172 C173 C174 C175 C176 C177 C178 C179 C180 C181 C185 C186 C190 C191 C195 C197 C300 C310 C320 C321 C330 C350 C370 C380 C390 C400 C405 C410 C420 C425 C430 C460 C465 C470 C480 C490 C495 C500 C510 C590 C591 C595 C597 C600 C601 C610 C690 C700 C790 C791 C800 C810 C815 C850 "
        "C855 C857 C860 C870 C880 C890 C895 C897 C990 H001 H005 H010 H011 "
        "H020 H030 H990 D001 D100 D101 D110 D120 D130 D140 D150 D160 D161 D162 D170 D180 D190 D195 D197 D300 D301 "
        "D310 D350 D355 D360 D365 D370 D390 D400 D410 D411 D420 D500 D510 D530 D590 D600 D610 D690 D695 D696 D697 "
        "D700 D730 D731 D735 D737 D750 D760 D761 D990 E001 E100 E110 E111 E112 E113 E115 E116 E200 E210 E220 E230 E240 E250 E300 E310 E311 "
        "E312 E313 E316 E500 E510 E520 E530 E531 E990 G001 G110 G125 G126 G130 G140 G990 K001 K010 K100 K200 K210 K215 K220 K230 K235 K250 K255 K260 "
        "K265 K270 K275 K280 K290 K291 K292 K300 K301 K302 K990 1001 1010 1100 1105 1110 1200 1210 1250 1255 1300 1310 1320 "
        "1350 1360 1370 1390 1391 1400 1500 1510 1600 1601 1700 1710 1800 1900 1910 1920 1921 1922 1923 1925 1926 "
        "1960 1970 1975 1980 1990 9001 9900 9990 9999").split(u' ');
    EXPECT_EQ(QStringList(counted.keys()), [&] { QStringList s = expectedCodes; s.sort(); return s; }());

    // 9900: one line per code, with the number of lines of that code.
    QMap<QString, int> registered;
    for (const QString& line : file) {
        if (reg(line) == u"9900")
            registered[line.section(u'|', 2, 2)] = line.section(u'|', 3, 3).toInt();
    }
    EXPECT_EQ(registered, counted);

    // Every closing record holds its block's lines; 9999 the file's.
    for (const QString& line : file) {
        const QString code = reg(line);
        if (code.endsWith(QStringLiteral("990"))) {
            const QChar block = code[0];
            const auto inBlock = std::count_if(file.begin(), file.end(), [&](const QString& l) {
                return reg(l)[0] == block;
            });
            EXPECT_EQ(line.section(u'|', 2, 2).toInt(), int(inBlock)) << code.toStdString();
        }
    }
    EXPECT_EQ(file.last(), QStringLiteral("|9999|%1|").arg(file.size()));
    // The blocks follow one another in the order of the file.
    QString order;
    for (const QString& line : file) {
        if (!order.endsWith(line[1]))
            order += line[1];
    }
    EXPECT_EQ(order, QStringLiteral("0BCDEGHK19"));
    // Outside the Federal District block B opens without data, whatever was added.
    EXPECT_TRUE(file.contains(QStringLiteral("|B001|1|")));
    EXPECT_EQ(errors.filter(QStringLiteral("K292, campo QTD:")).size(), 1);
    EXPECT_TRUE(errors.filter(QStringLiteral("K")).size() == 1) << errors.join(u'\n').toStdString();
}

// The whole file with every block, checked line by line by hand and kept beside this test
// (UTF-8, CR LF). Dates (ddmmyyyy) become "DDMMAAAA", so the reference does not move with the
// calendar.
QString maskDates(QString text)
{
    static const QRegularExpression date(QStringLiteral("\\|(0[1-9]|[12][0-9]|3[01])(0[1-9]|1[0-2])(19|20)[0-9]{2}(?=\\|)"));
    return text.replace(date, QStringLiteral("|DDMMAAAA"));
}

TEST_F(SpedFile, TheWholeFileMatchesTheCheckedReference)
{
    fillBlock0();
    fillDocument();
    fillEcf();
    fillEnergia();
    fillSat();
    fillInventory();
    fillServices();
    fillAssessments();
    fillCiap();
    fillStock();
    fillOther();
    const QString written = maskDates(fromWin1252(save()));
    QFile reference(qEnvironmentVariable("DZ_SOURCE_DIR", QStringLiteral(DZ_SOURCE_DIR_FALLBACK)) + QStringLiteral("/tests/fiscal/sped/referencia_completa.txt"));
    ASSERT_TRUE(reference.open(QIODevice::ReadOnly));
    const QString expected = QString::fromUtf8(reference.readAll());
    EXPECT_EQ(written.split(QStringLiteral("\r\n")), expected.split(QStringLiteral("\r\n")));
    // The bill of an unknown consumption class is reported and written as given.
    EXPECT_EQ(errors.filter(QStringLiteral("Registro C500 : Se o modelo for 06")).size(), 1);
    // Profile A keeps no consolidated bills: once per list.
    EXPECT_EQ(errors.filter(QStringLiteral("no PerfilA , conforme ATO COTEPE 09/08")).size(), 4);
}

TEST_F(SpedFile, SettingsRefuseEmptyValuesWithTheirMessages)
{
    const auto message = [](const std::function<void()>& set) {
        try {
            set();
        } catch (const EVIRuSPEDFiscalException& e) {
            return e.message();
        }
        return QString();
    };
    EXPECT_EQ(message([&] { sped.setPath(QStringLiteral("  ")); }), QStringLiteral("Campo não pode ser vazio!"));
    EXPECT_EQ(message([&] { sped.setDelimitador(QString()); }), QStringLiteral("Campo não pode ser vazio!"));
    EXPECT_EQ(message([&] { sped.setCurMascara(QString()); }),
              QStringLiteral("Campo não pode ser vazio! Para deixar sem mascara digite #"));
    EXPECT_EQ(sped.Delimitador(), QStringLiteral("|"));
    EXPECT_EQ(sped.CurMascara(), QStringLiteral("#0.00"));
    // Every block writes with the component's settings.
    sped.setDelimitador(QStringLiteral(";"));
    fillAssessments();
    const QStringList file = lines(save());
    EXPECT_TRUE(file.contains(QStringLiteral(";E001;0;")));
    EXPECT_TRUE(file.contains(QStringLiteral(";9999;%1;").arg(file.size())));
}

TEST_F(SpedFile, TheFederalDistrictWritesBlockB)
{
    sped.Bloco_0().Registro0000().set(u"UF", "DF");
    fillIss();
    Record& b020 = sped.Bloco_B().RegistroB001().children(u"B020")[0];
    b020.set(u"COD_SIT", sdRegular);
    b020.set(u"VL_CONT", money("100"));
    const QStringList file = lines(save());
    expectRecount(file);
    const QStringList b = file.filter(QRegularExpression(QStringLiteral("^\\|B")));
    EXPECT_EQ(b.size(), 13);
    EXPECT_TRUE(file.contains(QStringLiteral("|B020|0|0|||00||||||100,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00||")));
    EXPECT_TRUE(file.contains(QStringLiteral("|B030||||||0,00||||||")));
    EXPECT_TRUE(file.contains(QStringLiteral("|B350|||00000000|0,00|0000|0,00|0,00|0,00|0,00||")));
    EXPECT_TRUE(file.contains(QStringLiteral("|B990|13|")));
}

// Blocks are kept from the year the layout brought them in.
TEST_F(SpedFile, BlocksBeforeTheirFirstYearAreLeftOut)
{
    sped.setDT_INI(QDate(2015, 1, 1));
    sped.setDT_FIN(QDate(2015, 1, 31));
    sped.Bloco_0().Registro0000().set(u"COD_VER", vlVersao109);
    fillIss();
    fillCiap();
    fillStock();
    const QStringList file = lines(save());
    expectRecount(file);
    EXPECT_TRUE(file.filter(QRegularExpression(QStringLiteral("^\\|[BK]"))).isEmpty());
    EXPECT_TRUE(file.filter(QRegularExpression(QStringLiteral("^\\|9900\\|[BK]"))).isEmpty());
    EXPECT_TRUE(file.contains(QStringLiteral("|G990|7|")));
    // Layout 109: G140 without the quantities of layout 113.
    EXPECT_TRUE(file.contains(QStringLiteral("|G140|001|P1|")));
}

TEST_F(SpedFile, RecordsAreWrittenByteForByte)
{
    fillBlock0();
    fillDocument();
    fillEcf();
    fillInventory();
    fillServices();
    fillAssessments();
    fillCiap();
    fillStock();
    fillOther();
    const QByteArray bytes = save();
    const QStringList expected = {
        QStringLiteral("|0000|018|0|01012024|31012024|Loja A\u00E7\u00E3o Ltda|11222333000181||PE|0321418-40|2611606|||A|0|"),
        QStringLiteral("|0200|P1|Caf\u00E9 torrado||||00|||09||||"),
        QStringLiteral("|C100|0|1|C1|55|00|1|123|%1|10012024|11012024|1000,00|1|0,00|0,00|1000,00|9|0,00|0,00|0,00|"
                       "1000,00|180,00|0,00|0,00|0,00|16,50|76,00|||").arg(QLatin1StringView(kChave)),
        QStringLiteral("|C170|1|P1|Caf\u00E9 torrado|2,50000|KG|1000,00|0,00|0|000|5102||1000,00|18,00|180,00|0,00|"
                       "0,00|0,00||||0,00|0,00|0,00|01|1000,00|1,6500|||16,50|01|1000,00|7,6000|||76,00|||"),
        QStringLiteral("|C190|000|5102|18,00|1000,00|1000,00|180,00|0,00|0,00|0,00|0,00||"),
        QStringLiteral("|C191|10,00|0,00|0,00|"),
        QStringLiteral("|C300|02|1||100|180|02052024|1500,00|0,00|0,00||"),
        QStringLiteral("|H005|31122023|12,96|01|"),
        QStringLiteral("|H010|P1|KG|10,500|1,234567|12,96|0||||12,96|"),
        QStringLiteral("|E110|180,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|180,00|0,00|180,00|0,00|0,00|"),
        QStringLiteral("|E112||77||||"),
        QStringLiteral("|E113|C1|55||||10012024||0,00|%1|").arg(QLatin1StringView(kChave)),
        QStringLiteral("|E116|000|180,00|15022024|||9|||012024|"),
        QStringLiteral("|E230|||9|||"),
        QStringLiteral("|E310|0|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"
                       "0,00|2,00|0,00|0,00|"),
        QStringLiteral("|E510|5101|50|0,00|0,00|10,00|"),
        QStringLiteral("|E530|1|0,00||9|||"),
        QStringLiteral("|1100|0|||0||||||16|249|"),
        QStringLiteral("|1400|X1|2611606|100,00|"),
        QStringLiteral("|1500|||||00|||06||||100,00|5,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00||0,00|0,00|1||"),
        QStringLiteral("|1700|04|00|0000|000|000000000345|00000000034A|%1|").arg(QStringLiteral("9").rightJustified(60, u'0')),
        QStringLiteral("|1800||||||||||"),
        QStringLiteral("|1990|38|"),
        QStringLiteral("|K010|1|"),
        QStringLiteral("|G110|||0,00|0,00|0,00|0,00|0,12345678|0,00|0,00|"),
        QStringLiteral("|G125|||IM|0,00|0,00|0,00|0,00|007|0,00|"),
        QStringLiteral("|G130|0|||||||1|"),
        QStringLiteral("|G140|001|P1|2,00||0,00|0,00|0,00|0,00|"),
        QStringLiteral("|K200|31012024|P1|12,500|0||"),
        QStringLiteral("|K220|05012024|||0,000000|0,000000|"),
        QStringLiteral("|K270||||||||"),
        QStringLiteral("|K301||0,000200|"),
        QStringLiteral("|D100|0|0||57|02||||%1|||||150,00||9|||||||||").arg(QLatin1StringView(kChave)),
        QStringLiteral("|D110|000||0,00|0,00|"),
        QStringLiteral("|D500|0|0|||00||||||0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00||||||"),
        QStringLiteral("|D600|"),
        QStringLiteral("|D700|0|0||62|00||000000077|||0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|||||0|0||||||||"),
    };
    for (const QString& line : expected) {
        SCOPED_TRACE(line.toStdString());
        const QByteArray wanted = toWin1252(line) + "\r\n";
        EXPECT_TRUE(bytes.contains(wanted));
    }
    // Printed-document numbers are checked, reported with their value and written as given.
    EXPECT_TRUE(errors.contains(
        QStringLiteral("(1-1700) Documento Fiscal: Numeração incorreta \"34A\" para Documento Final")));
    EXPECT_FALSE(errors.contains(
        QStringLiteral("(1-1700) Documento Fiscal: Numeração incorreta \" 345 \" para Documento Inicial")));
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.startsWith("|0000|"));
}

TEST_F(SpedFile, TheFileIsWindows1252ForIconv)
{
    const QString iconv = QStandardPaths::findExecutable(QStringLiteral("iconv"));
    if (iconv.isEmpty())
        TOOL_ABSENT() << "iconv is not installed";
    fillBlock0();
    save();
    QProcess p;
    p.start(iconv, {QStringLiteral("-f"), QStringLiteral("WINDOWS-1252"), QStringLiteral("-t"), QStringLiteral("UTF-8"),
                    dir.filePath(QStringLiteral("SPEDFISCAL.TXT"))});
    ASSERT_TRUE(p.waitForFinished());
    EXPECT_EQ(p.exitCode(), 0);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("|Loja Ação Ltda|")));
    EXPECT_TRUE(text.contains(QStringLiteral("|0200|P1|Café torrado|")));
}

TEST_F(SpedFile, AFieldOverItsSizeIsReportedAndWrittenWhole)
{
    fillDocument();
    sped.Bloco_C().RegistroC001().children(u"C100")[0].children(u"C170")[0].set(u"CST_ICMS", "1234");
    const QByteArray bytes = save();
    EXPECT_TRUE(bytes.contains("|0,00|0|1234|5102|"));
    EXPECT_TRUE(errors.contains(
        QStringLiteral("Registro C170, campo CST_ICMS: \"1234\" passa de 3 caracteres e foi gravado sem corte.")));
}

TEST_F(SpedFile, EmptyBlocksStillCloseAndRegister)
{
    const QStringList file = lines(save());
    EXPECT_TRUE(file.contains(QStringLiteral("|C001|1|")));
    EXPECT_TRUE(file.contains(QStringLiteral("|C990|2|")));
    EXPECT_TRUE(file.contains(QStringLiteral("|H001|1|")));
    EXPECT_TRUE(file.contains(QStringLiteral("|H990|2|")));
    EXPECT_TRUE(file.contains(QStringLiteral("|0990|4|")));  // 0000, 0001, 0002 and itself
    EXPECT_TRUE(file.contains(QStringLiteral("|0002||")));
    EXPECT_TRUE(errors.contains(QStringLiteral("(0-0002) Contribuinte Industrial ou equiparado a industrial deve ser "
                                               "informada a classificação do estabelecimento conforme tabela 4.5.5!")));
    EXPECT_FALSE(file.contains(QStringLiteral("|9900|0100|1|")));
    EXPECT_EQ(file.last(), QStringLiteral("|9999|%1|").arg(file.size()));
}


// Quantities and unit values keep the places of their field; money keeps two.
TEST_F(SpedFile, NumbersKeepThePlacesTheirFieldDeclares)
{
    fillDocument();
    sped.Bloco_C().RegistroC001().children(u"C100")[0].children(u"C170")[0].set(u"QTD", number("1.23456"));
    TBloco_C& c = sped.Bloco_C();
    c.RegistroNew(u"C800").set(u"COD_SIT", sdRegular);
    Record& c810 = c.RegistroNew(u"C810");
    c810.set(u"NUM_ITEM", "1");
    c810.set(u"QTD", number("1.23456"));
    c810.set(u"VL_ITEM", money("10"));
    Record& c815 = c.RegistroNew(u"C815");
    c815.set(u"QUANT_CONV", number("0.123456"));
    c815.set(u"VL_UNIT_ICMS_OP_CONV", number("2.5"));
    const QStringList file = lines(save());
    EXPECT_TRUE(file.contains(QStringLiteral("|C810|1||1,23456||10,00|||")));
    EXPECT_TRUE(file.contains(QStringLiteral("|C815||0,123456||0,000000||2,500000||||||||")));
    EXPECT_FALSE(file.filter(QStringLiteral("|C170|1|P1|Caf\u00E9 torrado|1,23456|KG|1000,00|")).isEmpty());
}

// A number field takes a number or a text that reads as one; any other text is refused,
// naming record and field, while the records are filled, never halfway through the file.
TEST_F(SpedFile, ANumberFieldRefusesAText)
{
    sped.Bloco_C().RegistroC001().set(u"IND_MOV", imComDados);
    Record& c800 = sped.Bloco_C().RegistroNew(u"C800");
    const struct {
        const char* texto;
        const char* erro;
    } cases[] = {
        {"abc", "Registro C800, campo VL_PIS: \"abc\" não é um valor numérico."},
        {"1.2.3", "Registro C800, campo VL_PIS: \"1.2.3\" não é um valor numérico."},
        {"1,65", ""},
        {" 1.65 ", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texto);
        QString erro;
        try {
            c800.set(u"VL_PIS", c.texto);
        } catch (const EVIRuSPEDException& e) {
            erro = e.message();
        }
        EXPECT_EQ(erro, QString::fromUtf8(c.erro));
    }
    EXPECT_TRUE(std::holds_alternative<std::monostate>(c800.value(u"VL_PIS")));  // the blank text
    c800.set(u"VL_PIS", "1,65");
    EXPECT_THROW(c800.set(u"VL_COFINS", QDate(2024, 1, 5)), EVIRuSPEDException);
    c800.set(u"COD_SIT", sdRegular);
    const QStringList file = lines(save());
    EXPECT_EQ(file.filter(QStringLiteral("|C800|")).value(0).section(u'|', 7, 8), QStringLiteral("1,65|"));
}

// A generation that fails partway deletes the file it began; a start refused before any
// line leaves an earlier file alone.
TEST_F(SpedFile, AFailedGenerationLeavesNoFile)
{
    const QString path = dir.filePath(QStringLiteral("SPEDFISCAL.TXT"));
    fillBlock0();
    // A quantity too large to write stops the generation inside block C.
    Record& c170 = (fillDocument(), sped.Bloco_C().RegistroC001().children(u"C100")[0].children(u"C170")[0]);
    c170.set(u"QTD", number("999999999999999999"));
    try {
        sped.SaveFileTXT();
        ADD_FAILURE() << "the generation should fail";
    } catch (const EVIRuTXTClassErro& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Registro C170, campo QTD: o valor é grande demais para as casas decimais do campo."));
    }
    EXPECT_FALSE(QFile::exists(path));
    // Stopped by hand after block 0 was written.
    sped.IniciaGeracao();
    sped.WriteBloco_0();
    ASSERT_TRUE(QFile::exists(path));
    sped.CancelaGeracao();
    EXPECT_FALSE(QFile::exists(path));
    // A finished file stays; so does it when the next start is refused for lack of a date.
    save();
    sped.setDT_INI(QDate());
    EXPECT_THROW(sped.SaveFileTXT(), EVIRuSPEDFiscalException);
    EXPECT_TRUE(QFile::exists(path));
}

}  // namespace

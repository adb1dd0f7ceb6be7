// Block C, CF-e SAT coupons (C800 to C857) and the daily summaries of a SAT equipment
// (C860 to C897). Every item has exactly one tax-substitution detail (C815, C880).
#include "fiscal/sped/blocos.h"

#include "fiscal/sped/spedtipos.h"

void declareBlocoCSat(BlockLayout& b)
{
    const QString detalheSt = QStringLiteral(
        "COD_MOT_REST_COMPL:T QUANT_CONV:L(6) UNID:T VL_UNIT_CONV:L(6) VL_UNIT_ICMS_NA_OPERACAO_CONV:VL(6) "
        "VL_UNIT_ICMS_OP_CONV:VL(6) VL_UNIT_ICMS_OP_ESTOQUE_CONV:VL(6) VL_UNIT_ICMS_ST_ESTOQUE_CONV:VL(6) "
        "VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV:VL(6) VL_UNIT_ICMS_ST_CONV_REST:V(6) VL_UNIT_FCP_ST_CONV_REST:V(6) "
        "VL_UNIT_ICMS_ST_CONV_COMPL:V(6) VL_UNIT_FCP_ST_CONV_COMPL:V(6)");
    const QString analitico = QStringLiteral(
        "CST_ICMS:T(3) CFOP:T(4) ALIQ_ICMS:L(6,2) VL_OPR:L(2) VL_BC_ICMS:L(2) VL_ICMS:L(2) COD_OBS:T");
    const QString ajuste = QStringLiteral(
        "COD_AJ:T DESCR_COMPL_AJ:T COD_ITEM:T VL_BC_ICMS:L(2) ALIQ_ICMS:L(6,2) VL_ICMS:L(2) VL_OUTROS:L(2)");
    b.record(QStringLiteral("C800"),
             QStringLiteral("COD_MOD:T(2) COD_SIT:code(CodSit) NUM_CFE:T(6) DT_DOC:DT VL_CFE:L(2)?void VL_PIS:VL(2) "
                            "VL_COFINS:VL(2) CNPJ_CPF:T NR_SAT:T(9) CHV_CFE:T VL_DESC:L(2)?void VL_MERC:L(2)?void "
                            "VL_OUT_DA:L(2)?void VL_ICMS:L(2)?void VL_PIS_ST:VL(2) VL_COFINS_ST:VL(2)"),
             {QStringLiteral("C810"), QStringLiteral("C850"), QStringLiteral("C855")})
        .record(QStringLiteral("C810"),
                QStringLiteral("NUM_ITEM:T COD_ITEM:T QTD:L(5) UNID:T VL_ITEM:L(2) CST_ICMS:T CFOP:T"),
                {QStringLiteral("C815")})
        .record(QStringLiteral("C815"), detalheSt)
        .present(QStringLiteral("C815"))
        .record(QStringLiteral("C850"), analitico)
        .record(QStringLiteral("C855"), QStringLiteral("COD_OBS:T TXT_COMPL:T"), {QStringLiteral("C857")})
        .gate(QStringLiteral("C855"), QStringLiteral("[v116]"))
        .record(QStringLiteral("C857"), ajuste)
        .record(QStringLiteral("C860"), QStringLiteral("COD_MOD:T(2) NR_SAT:T DT_DOC:DT DOC_INI:T DOC_FIN:T"),
                {QStringLiteral("C870"), QStringLiteral("C890"), QStringLiteral("C895")})
        .record(QStringLiteral("C870"), QStringLiteral("COD_ITEM:T QTD:L(5) UNID:T CST_ICMS:T CFOP:T"),
                {QStringLiteral("C880")})
        .record(QStringLiteral("C880"), detalheSt)
        .present(QStringLiteral("C880"))
        .record(QStringLiteral("C890"), analitico)
        .record(QStringLiteral("C895"), QStringLiteral("COD_OBS:T TXT_COMPL:T"), {QStringLiteral("C897")})
        .gate(QStringLiteral("C895"), QStringLiteral("[v116]"))
        .record(QStringLiteral("C897"), ajuste);
    // A cancelled coupon carries no PIS or COFINS and leaves its zero amounts empty; a
    // coupon without a date writes the date empty, never a made-up one.
    b.prepare(QStringLiteral("C800"), {QStringLiteral("void")}, [](Record& r, const SpedContext&, quint32& flags) {
        const qint64 sit = r.integer(u"COD_SIT");
        if (sit >= sdCancelado && sit <= sdDoctoNumInutilizada) {
            flags |= 1;
            for (const char16_t* f : {u"VL_PIS", u"VL_COFINS", u"VL_PIS_ST", u"VL_COFINS_ST"})
                r.set(f, FieldValue());
        }
    });
}

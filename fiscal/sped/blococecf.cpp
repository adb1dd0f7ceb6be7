// Block C, retail sales to consumers: consumer-sale notes and their daily summaries (C300
// to C390), fiscal printers (ECF) with their Z reductions, totalizers, documents and
// analytical lines (C400 to C490), and the monthly item summary C495.
#include "fiscal/sped/blocos.h"

#include "fiscal/sped/spedtipos.h"

namespace {

// Records an output movement of that profile should not carry, reported once per list.
RecordLayout::ListCheck notInProfile(const char* code, TVIRuIndPerfil perfil, const char* name)
{
    return [code, perfil, name](const Record&, const SpedContext& c) {
        c.check(c.perfil != perfil,
                QStringLiteral("O Registro%1, não deve ser gerado em movimentações de saída, no %s, conforme ATO "
                               "COTEPE 09/08")
                    .arg(QLatin1StringView(code)),
                {QString::fromLatin1(name)});
    };
}

RecordLayout::ListCheck notInProfileB(const char* code)
{
    return notInProfile(code, pfPerfilB, "PerfilB");
}

// The tax-substitution details of an item; the ECF and note items add CST and CFOP.
const char* const kDetalheSt =
    "COD_MOT_REST_COMPL:T QUANT_CONV:L(6) UNID:T VL_UNIT_CONV:L(6) VL_UNIT_ICMS_NA_OPERACAO_CONV:L(6) "
    "VL_UNIT_ICMS_OP_CONV:L(6) VL_UNIT_ICMS_OP_ESTOQUE_CONV:L(6) VL_UNIT_ICMS_ST_ESTOQUE_CONV:L(6) "
    "VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV:L(6) VL_UNIT_ICMS_ST_CONV_REST:V(6) VL_UNIT_FCP_ST_CONV_REST:V(6) "
    "VL_UNIT_ICMS_ST_CONV_COMPL:V(6) VL_UNIT_FCP_ST_CONV_COMPL:V(6)";

}  // namespace

void declareBlocoCConsumidor(BlockLayout& b)
{
    b.record(QStringLiteral("C300"),
             QStringLiteral("COD_MOD:T(2) SER:T SUB:T NUM_DOC_INI:T NUM_DOC_FIN:T DT_DOC:DT VL_DOC:L(2) VL_PIS:L(2) "
                            "VL_COFINS:L(2) COD_CTA:T"),
             {QStringLiteral("C310"), QStringLiteral("C320")})
        .record(QStringLiteral("C310"), QStringLiteral("NUM_DOC_CANC:T"))
        .record(QStringLiteral("C320"),
                QStringLiteral("CST_ICMS:T(3) CFOP:T(4) ALIQ_ICMS:L(6,2) VL_OPR:L(2) VL_BC_ICMS:L(2) VL_ICMS:L(2) "
                               "VL_RED_BC:L(2) COD_OBS:T"),
                {QStringLiteral("C321")})
        .record(QStringLiteral("C321"),
                QStringLiteral("COD_ITEM:T QTD:D(3) UNID:T VL_ITEM:L(2) VL_DESC:L(2) VL_BC_ICMS:L(2) VL_ICMS:L(2) "
                               "VL_PIS:L(2) VL_COFINS:L(2)"),
                {QStringLiteral("C330")})
        .record(QStringLiteral("C330"), QString::fromLatin1(kDetalheSt))
        .record(QStringLiteral("C350"),
                QStringLiteral("SER:T SUB_SER:T NUM_DOC:T DT_DOC:DT CNPJ_CPF:T VL_MERC:L(2) VL_DOC:L(2) VL_DESC:L(2) "
                               "VL_PIS:L(2) VL_COFINS:L(2) COD_CTA:T"),
                {QStringLiteral("C370"), QStringLiteral("C390")})
        .record(QStringLiteral("C370"),
                QStringLiteral("NUM_ITEM:T(3) COD_ITEM:T QTD:D(3) UNID:T VL_ITEM:L(2) VL_DESC:L(2)"),
                {QStringLiteral("C380")})
        .record(QStringLiteral("C380"), QString::fromLatin1(kDetalheSt) + QStringLiteral(" CST_ICMS:T CFOP:T"))
        .record(QStringLiteral("C390"),
                QStringLiteral("CST_ICMS:T(3) CFOP:T(4) ALIQ_ICMS:L(2) VL_OPR:L(2) VL_BC_ICMS:L(2) VL_ICMS:L(2) "
                               "VL_RED_BC:L(2) COD_OBS:T"));
    for (const char* code : {"C300", "C310", "C320", "C321"})
        b.listCheck(QString::fromLatin1(code), notInProfile(code, pfPerfilA, "PerfilA"));
    for (const char* code : {"C350", "C370", "C390"})
        b.listCheck(QString::fromLatin1(code), notInProfileB(code));
}

void declareBlocoCEcf(BlockLayout& b)
{
    const QString detalheSt = QString::fromLatin1(kDetalheSt) + QStringLiteral(" CST_ICMS:T CFOP:T");
    b.record(QStringLiteral("C400"), QStringLiteral("COD_MOD:T ECF_MOD:T ECF_FAB:T ECF_CX:T"), {QStringLiteral("C405")})
        // The operation counter grew to nine digits in October 2013.
        .record(QStringLiteral("C405"),
                QStringLiteral("DT_DOC:DT CRO:N(3) CRZ:N(6) NUM_COO_FIN:N(6)[<2013-10-01] NUM_COO_FIN:N(9)[2013-10-01] "
                               "GT_FIN:L(2) VL_BRT:L(2)"),
                {QStringLiteral("C410"), QStringLiteral("C420"), QStringLiteral("C460"), QStringLiteral("C490")})
        .record(QStringLiteral("C410"), QStringLiteral("VL_PIS:L(2) VL_COFINS:L(2)"))
        .record(QStringLiteral("C420"), QStringLiteral("COD_TOT_PAR:T VLR_ACUM_TOT:L(2) NR_TOT:N(2)? DESCR_NR_TOT:T"),
                {QStringLiteral("C425")})
        .record(QStringLiteral("C425"),
                QStringLiteral("COD_ITEM:T QTD:D(3) UNID:T VL_ITEM:L(2) VL_PIS:L(2) VL_COFINS:L(2)"),
                {QStringLiteral("C430")})
        .record(QStringLiteral("C430"), detalheSt)
        .record(QStringLiteral("C460"),
                QStringLiteral("COD_MOD:T COD_SIT:code(CodSit) NUM_DOC:T(6)[<2013-10-01] NUM_DOC:T(9)[2013-10-01] "
                               "DT_DOC:DT VL_DOC:L(2)? VL_PIS:L(2)? VL_COFINS:L(2)? CPF_CNPJ:T NOM_ADQ:T"),
                {QStringLiteral("C470"), QStringLiteral("C465")})
        .record(QStringLiteral("C465"), QStringLiteral("CHV_CFE:T NUM_CCF:T"))
        .record(QStringLiteral("C470"),
                QStringLiteral("COD_ITEM:T QTD:D(3) QTD_CANC:D(3) UNID:T VL_ITEM:L(2) CST_ICMS:T(3) CFOP:T(4) "
                               "ALIQ_ICMS:L(6,2) VL_PIS:L(2) VL_COFINS:L(2)"),
                {QStringLiteral("C480")})
        .record(QStringLiteral("C480"), detalheSt)
        .record(QStringLiteral("C490"),
                QStringLiteral("CST_ICMS:T(3) CFOP:T(4) ALIQ_ICMS:L(6,2) VL_OPR:L(2) VL_BC_ICMS:L(2) VL_ICMS:L(2) "
                               "COD_OBS:T"))
        .record(QStringLiteral("C495"),
                QStringLiteral("ALIQ_ICMS:L(6,2) COD_ITEM:T QTD:D(3) QTD_CANC:D(3) UNID:T VL_ITEM:L(2) VL_DESC:L(2) "
                               "VL_CANC:L(2) VL_ACMO:L(2) VL_BC_ICMS:L(2) VL_ICMS:L(2) VL_ISEN:L(2) VL_NT:L(2) "
                               "VL_ICMS_ST:L(2)"));
    b.listCheck(QStringLiteral("C425"), [](const Record&, const SpedContext& c) {
        c.check(c.perfil != pfPerfilA, QStringLiteral("O RegistroC425, não é obrigatório no %s."),
                {QStringLiteral("PerfilA")});
    });
    b.listCheck(QStringLiteral("C460"), notInProfileB("C460"));
    b.listCheck(QStringLiteral("C465"), notInProfileB("C465"));
    b.listCheck(QStringLiteral("C470"), notInProfileB("C470"));
    b.listCheck(QStringLiteral("C495"), [](const Record&, const SpedContext& c) {
        c.check(!(c.dtIni >= QDate(2014, 1, 1) && c.uf == u"BA"),
                QStringLiteral("A partir de 01/01/2014, os contribuintes situados na Bahia obrigados a este registro "
                               "devem apresentar o registro C425."));
    });
}

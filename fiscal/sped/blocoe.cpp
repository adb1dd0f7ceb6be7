// Block E: the assessments of the period (ICMS, ICMS-ST per state, DIFAL/FCP per state, IPI).
// Values are written as the caller computed them; the block checks no total.
#include "fiscal/sped/blocos.h"

#include "fiscal/sped/spedcodigos.h"

namespace {

QString amounts(const char* names)
{
    QString out;
    for (const QString& n : QString::fromLatin1(names).split(u' ', Qt::SkipEmptyParts))
        out += n + QStringLiteral(":L(2) ");
    return out.trimmed();
}

void declare(BlockLayout& b)
{
    // The adjustment documents: the key moves with the layout and only exists from 2017.
    const QString docAjuste = QStringLiteral(
        "COD_PART:T COD_MOD:T SER:T SUB:T NUM_DOC:T DT_DOC:DT CHV_NFE:T[v102][<v103] COD_ITEM:T VL_AJ_ITEM:L(2) "
        "CHV_NFE:T[v103][2017-01-01] CHV_NFE:T[<v102][2017-01-01]");
    const QString obrigacao = QStringLiteral(
        "COD_OR:T VL_OR:L(2) DT_VCTO:DT COD_REC:T NUM_PROC:T IND_PROC:code(OrigemProcesso) PROC:T TXT_COMPL:T "
        "MES_REF:T[v103]");
    b.record(QStringLiteral("E001"), QStringLiteral("IND_MOV:N{2}"),
             {QStringLiteral("E100"), QStringLiteral("E200"), QStringLiteral("E300"), QStringLiteral("E500")})
        .record(QStringLiteral("E100"), QStringLiteral("DT_INI:DT DT_FIN:DT"), {QStringLiteral("E110")})
        .record(QStringLiteral("E110"),
                amounts("VL_TOT_DEBITOS VL_AJ_DEBITOS VL_TOT_AJ_DEBITOS VL_ESTORNOS_CRED VL_TOT_CREDITOS "
                        "VL_AJ_CREDITOS VL_TOT_AJ_CREDITOS VL_ESTORNOS_DEB VL_SLD_CREDOR_ANT VL_SLD_APURADO "
                        "VL_TOT_DED VL_ICMS_RECOLHER VL_SLD_CREDOR_TRANSPORTAR DEB_ESP"),
                {QStringLiteral("E111"), QStringLiteral("E115"), QStringLiteral("E116")})
        .present(QStringLiteral("E110"))
        .record(QStringLiteral("E111"), QStringLiteral("COD_AJ_APUR:T DESCR_COMPL_AJ:T VL_AJ_APUR:L(2)"),
                {QStringLiteral("E112"), QStringLiteral("E113")})
        .record(QStringLiteral("E112"),
                QStringLiteral("NUM_DA:T NUM_PROC:T IND_PROC:code(OrigemProcesso) PROC:T TXT_COMPL:T"))
        .record(QStringLiteral("E113"), docAjuste)
        .record(QStringLiteral("E115"), QStringLiteral("COD_INF_ADIC:T VL_INF_ADIC:L(2) DESCR_COMPL_AJ:T"))
        .record(QStringLiteral("E116"), obrigacao)
        .gate(QStringLiteral("E116"), QStringLiteral("[v102]"))
        .record(QStringLiteral("E200"), QStringLiteral("UF:T DT_INI:DT DT_FIN:DT"), {QStringLiteral("E210")})
        .record(QStringLiteral("E210"),
                QStringLiteral("IND_MOV_ST:N{2} ") +
                    amounts("VL_SLD_CRED_ANT_ST VL_DEVOL_ST VL_RESSARC_ST VL_OUT_CRED_ST VL_AJ_CREDITOS_ST "
                            "VL_RETENCAO_ST VL_OUT_DEB_ST VL_AJ_DEBITOS_ST VL_SLD_DEV_ANT_ST VL_DEDUCOES_ST "
                            "VL_ICMS_RECOL_ST VL_SLD_CRED_ST_TRANSPORTAR DEB_ESP_ST"),
                {QStringLiteral("E220"), QStringLiteral("E250")})
        .record(QStringLiteral("E220"), QStringLiteral("COD_AJ_APUR:T DESCR_COMPL_AJ:T VL_AJ_APUR:L(2)"),
                {QStringLiteral("E230"), QStringLiteral("E240")})
        .record(QStringLiteral("E230"),
                QStringLiteral("NUM_DA:T NUM_PROC:T IND_PROC:code(OrigemProcessoN) PROC:T TXT_COMPL:T"))
        .record(QStringLiteral("E240"),
                QStringLiteral("COD_PART:T COD_MOD:T SER:T SUB:T NUM_DOC:T DT_DOC:DT COD_ITEM:T VL_AJ_ITEM:L(2) "
                               "CHV_NFE:T[v104]"))
        .record(QStringLiteral("E250"), obrigacao)
        .record(QStringLiteral("E300"), QStringLiteral("UF:T DT_INI:DT DT_FIN:DT"), {QStringLiteral("E310")})
        .gate(QStringLiteral("E300"), QStringLiteral("[v109]"))
        // Two forms: from 2017 DIFAL and FCP are assessed apart.
        .record(QStringLiteral("E310"),
                QStringLiteral("IND_MOV_DIFAL:N{2} VL_SLD_CRED_ANT_DIF:L(2) VL_TOT_DEBITOS_DIFAL:L(2) "
                               "VL_OUT_DEB_DIFAL:L(2) VL_TOT_DEB_FCP:L(2)[<2017-01-01] VL_TOT_CREDITOS_DIFAL:L(2) "
                               "VL_TOT_CRED_FCP:L(2)[<2017-01-01] VL_OUT_CRED_DIFAL:L(2) VL_SLD_DEV_ANT_DIFAL:L(2) "
                               "VL_DEDUCOES_DIFAL:L(2) VL_RECOL:L(2)[<2017-01-01] "
                               "VL_SLD_CRED_TRANSPORTAR:L(2)[<2017-01-01] VL_RECOL_DIFAL:L(2)[2017-01-01] "
                               "VL_SLD_CRED_TRANSPORTAR_DIFAL:L(2)[2017-01-01] DEB_ESP_DIFAL:L(2) "
                               "VL_SLD_CRED_ANT_FCP:L(2)[2017-01-01] VL_TOT_DEB_FCP:L(2)[2017-01-01] "
                               "VL_OUT_DEB_FCP:L(2)[2017-01-01] VL_TOT_CRED_FCP:L(2)[2017-01-01] "
                               "VL_OUT_CRED_FCP:L(2)[2017-01-01] VL_SLD_DEV_ANT_FCP:L(2)[2017-01-01] "
                               "VL_DEDUCOES_FCP:L(2)[2017-01-01] VL_RECOL_FCP:L(2)[2017-01-01] "
                               "VL_SLD_CRED_TRANSPORTAR_FCP:L(2)[2017-01-01] DEB_ESP_FCP:L(2)[2017-01-01]"),
                {QStringLiteral("E311"), QStringLiteral("E316")})
        .record(QStringLiteral("E311"), QStringLiteral("COD_AJ_APUR:T DESCR_COMPL_AJ:T VL_AJ_APUR:L(2)"),
                {QStringLiteral("E312"), QStringLiteral("E313")})
        .record(QStringLiteral("E312"),
                QStringLiteral("NUM_DA:T NUM_PROC:T IND_PROC:code(OrigemProcessoN) PROC:T TXT_COMPL:T"))
        .record(QStringLiteral("E313"),
                QStringLiteral("COD_PART:T COD_MOD:T SER:T SUB:T NUM_DOC:T CHV_DOCe:T DT_DOC:DT COD_ITEM:T "
                               "VL_AJ_ITEM:L(2)"))
        .record(QStringLiteral("E316"),
                QStringLiteral("COD_OR:T VL_OR:L(2) DT_VCTO:DT COD_REC:T NUM_PROC:T IND_PROC:code(OrigemProcesso) "
                               "PROC:T TXT_COMPL:T MES_REF:T"))
        .record(QStringLiteral("E500"), QStringLiteral("IND_APUR:N{3} DT_INI:DT DT_FIN:DT"),
                {QStringLiteral("E510"), QStringLiteral("E520")})
        .record(QStringLiteral("E510"),
                QStringLiteral("CFOP:T(4) CST_IPI:T VL_CONT_IPI:L(2) VL_BC_IPI:L(2) VL_IPI:L(2)"))
        .record(QStringLiteral("E520"),
                amounts("VL_SD_ANT_IPI VL_DEB_IPI VL_CRED_IPI VL_OD_IPI VL_OC_IPI VL_SC_IPI VL_SD_IPI"),
                {QStringLiteral("E530")})
        .record(QStringLiteral("E530"),
                QStringLiteral("IND_AJ:N{2} VL_AJ:L(2) COD_AJ:T IND_DOC:code(OrigemDocto) NUM_DOC:T DESCR_AJ:T"),
                {QStringLiteral("E531")})
        .record(QStringLiteral("E531"),
                QStringLiteral("COD_PART:T COD_MOD:T SER:T SUB:T NUM_DOC:T DT_DOC:DT COD_ITEM:T VL_AJ_ITEM:L(2) "
                               "CHV_NFE:T"))
        .record(QStringLiteral("E990"), QStringLiteral("QTD_LIN_E:N"))
        .resolve();
}

}  // namespace

const BlockLayout& layoutBlocoE()
{
    static BlockLayout layout(u'E', codigoSped);
    static const bool declared = (declare(layout), true);
    Q_UNUSED(declared);
    return layout;
}

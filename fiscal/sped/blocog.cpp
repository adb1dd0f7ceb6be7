// Block G: the ICMS credit on fixed assets (CIAP).
#include "fiscal/sped/blocos.h"

#include "fiscal/sped/spedcodigos.h"

namespace {

void declare(BlockLayout& b)
{
    b.record(QStringLiteral("G001"), QStringLiteral("IND_MOV:N{2}"), {QStringLiteral("G110")})
        .record(QStringLiteral("G110"),
                QStringLiteral("DT_INI:DT DT_FIN:DT MODO_CIAP:T[<v103] SALDO_IN_ICMS:L(2) SALDO_FN_ICMS:L(2)[<v103] "
                               "SOM_PARC:L(2) VL_TRIB_EXP:L(2) VL_TOTAL:L(2) IND_PER_SAI:D(8) ICMS_APROP:L(2) "
                               "SOM_ICMS_OC:L(2)"),
                {QStringLiteral("G125")})
        .record(QStringLiteral("G125"),
                QStringLiteral("COD_IND_BEM:T DT_MOV:DT TIPO_MOV:code(MovimentoBens) VL_IMOB_ICMS_OP:L(2) "
                               "VL_IMOB_ICMS_ST:L(2) VL_IMOB_ICMS_FRT:L(2) VL_IMOB_ICMS_DIF:L(2) NUM_PARC:N(3) "
                               "VL_PARC_PASS:L(2) VL_PARC_APROP:L(2)[<v103]"),
                {QStringLiteral("G126"), QStringLiteral("G130")})
        .record(QStringLiteral("G126"),
                QStringLiteral("DT_INI:DT DT_FIN:DT NUM_PARC:N(3) VL_PARC_PASS:L(2) VL_TRIB_OC:L(2) VL_TOTAL:L(2) "
                               "IND_PER_SAI:D(8) VL_PARC_APROP:L(2)"))
        .gate(QStringLiteral("G126"), QStringLiteral("[v103]"))
        .record(QStringLiteral("G130"),
                QStringLiteral("IND_EMIT:N{2} COD_PART:T COD_MOD:T SERIE:T NUM_DOC:T CHV_NFE_CTE:T DT_DOC:DT "
                               "NUM_DA:T[v113]"),
                {QStringLiteral("G140")})
        .record(QStringLiteral("G140"),
                QStringLiteral("NUM_ITEM:T(3) COD_ITEM:T QTDE:D(2)[v113] UNID:T[v113] VL_ICMS_OP_APLICADO:D(2)[v113] "
                               "VL_ICMS_ST_APLICADO:D(2)[v113] VL_ICMS_FRT_APLICADO:D(2)[v113] "
                               "VL_ICMS_DIF_APLICADO:D(2)[v113]"))
        .record(QStringLiteral("G990"), QStringLiteral("QTD_LIN_G:N"))
        .resolve();
}

}  // namespace

const BlockLayout& layoutBlocoG()
{
    static BlockLayout layout(u'G', codigoSped);
    static const bool declared = (declare(layout), true);
    Q_UNUSED(declared);
    return layout;
}

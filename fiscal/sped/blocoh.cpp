// Block H: the physical inventory, its items and their owners and taxes.
#include "fiscal/sped/blocos.h"

#include "fiscal/sped/spedcodigos.h"

namespace {

void declare(BlockLayout& b)
{
    b.record(QStringLiteral("H001"), QStringLiteral("IND_MOV:N{2}"), {QStringLiteral("H005")})
        .record(QStringLiteral("H005"), QStringLiteral("DT_INV:DT VL_INV:L(2) MOT_INV:code(MotInv)"),
                {QStringLiteral("H010")})
        .record(QStringLiteral("H010"),
                QStringLiteral("COD_ITEM:T UNID:T QTD:D(3) VL_UNIT:D(6) VL_ITEM:L(2) IND_PROP:N{3} COD_PART:T "
                               "TXT_COMPL:T COD_CTA:T VL_ITEM_IR:L(2)[2015-01-01]"),
                {QStringLiteral("H011"), QStringLiteral("H020"), QStringLiteral("H030")})
        .record(QStringLiteral("H011"), QStringLiteral("CNPJ:T"))
        .record(QStringLiteral("H020"), QStringLiteral("CST_ICMS:T BC_ICMS:L(2) VL_ICMS:L(2)"))
        .record(QStringLiteral("H030"),
                QStringLiteral("VL_ICMS_OP:D(6) VL_BC_ICMS_ST:D(6) VL_ICMS_ST:D(6) VL_FCP:D(6)"))
        .record(QStringLiteral("H990"), QStringLiteral("QTD_LIN_H:N"))
        .gate(QStringLiteral("H011"), QStringLiteral("[2012-07-01]"))
        .gate(QStringLiteral("H020"), QStringLiteral("[v104][2012-07-01]"))
        .gate(QStringLiteral("H030"), QStringLiteral("[v104][2012-07-01]"))
        .resolve();
}

}  // namespace

const BlockLayout& layoutBlocoH()
{
    static BlockLayout layout(u'H', codigoSped);
    static const bool declared = (declare(layout), true);
    Q_UNUSED(declared);
    return layout;
}

// Block B: the municipal service tax (ISS) of taxpayers of the Federal District.
#include "fiscal/sped/blocos.h"

#include "fiscal/sped/spedcodigos.h"
#include "fiscal/sped/spedtipos.h"

namespace {

QString fields(const char* kind, const char* names)
{
    QString out;
    for (const QString& n : QString::fromLatin1(names).split(u' ', Qt::SkipEmptyParts))
        out += n + u':' + QLatin1StringView(kind) + u' ';
    return out.trimmed();
}

void declare(BlockLayout& b)
{
    const QString porServico = fields("L(2)", "VL_CONT_P VL_BC_ISS_P ALIQ_ISS VL_ISS_P VL_ISNT_ISS_P") +
                               QStringLiteral(" COD_SERV:T");
    b.record(QStringLiteral("B001"), QStringLiteral("IND_MOV:N{2}"),
             {QStringLiteral("B020"), QStringLiteral("B030"), QStringLiteral("B350"), QStringLiteral("B420"),
              QStringLiteral("B440"), QStringLiteral("B460"), QStringLiteral("B470"), QStringLiteral("B500")})
        .record(QStringLiteral("B020"),
                QStringLiteral("IND_OPER:N{2} IND_EMIT:N{2} COD_PART:T COD_MOD:T COD_SIT:code(CodSit) SER:T "
                               "NUM_DOC:T CHV_NFE:T DT_DOC:DT COD_MUN_SERV:T ") +
                    fields("L(2)", "VL_CONT VL_MAT_TERC VL_SUB VL_ISNT_ISS VL_DED_BC VL_BC_ISS VL_BC_ISS_RT VL_ISS_RT "
                                   "VL_ISS") +
                    QStringLiteral(" COD_INF_OBS:T"),
                {QStringLiteral("B025")})
        .record(QStringLiteral("B025"), porServico)
        .record(QStringLiteral("B030"),
                QStringLiteral("COD_MOD:T SER:T NUM_DOC_INI:T NUM_DOC_FIN:T DT_DOC:DT QTD_CANC:L(2) ") +
                    fields("L(2)?", "VL_CONT VL_ISNT_ISS VL_BC_ISS VL_ISS") + QStringLiteral(" COD_INF_OBS:T"),
                {QStringLiteral("B035")})
        .record(QStringLiteral("B035"), porServico)
        .record(QStringLiteral("B350"),
                QStringLiteral("COD_CTD:T CTA_ISS:T CTA_COSIF:T(8) QTD_OCOR:L(2) COD_SERV:T(4) ") +
                    fields("L(2)", "VL_CONT VL_BC_ISS ALIQ_ISS VL_ISS") + QStringLiteral(" COD_INF_OBS:T"))
        .record(QStringLiteral("B420"),
                fields("L(2)", "VL_CONT VL_BC_ISS ALIQ_ISS VL_ISNT_ISS VL_ISS") + QStringLiteral(" COD_SERV:T"))
        .record(QStringLiteral("B440"),
                QStringLiteral("IND_OPER:N{2} COD_PART:T VL_CONT_RT:L(2) VL_BC_ISS_RT:L(2) VL_ISS_RT:L(2)"))
        .record(QStringLiteral("B460"),
                QStringLiteral("IND_DED:code(IndicadorDeducao) VL_DED:L(2) NUM_PROC:T IND_PROC:code(IndicadorProcesso) "
                               "PROC:T COD_INF_OBS:T IND_OBR:code(IndicadorObrigacao)"))
        .record(QStringLiteral("B470"),
                fields("L(2)", "VL_CONT VL_MAT_TERC VL_MAT_PROP VL_SUB VL_ISNT VL_DED_BC VL_BC_ISS VL_BC_ISS_RT VL_ISS "
                               "VL_ISS_RT VL_DED VL_ISS_REC VL_ISS_ST VL_ISS_REC_UNI"))
        .record(QStringLiteral("B500"), fields("L(2)", "VL_REC QTD_PROF VL_OR"), {QStringLiteral("B510")})
        .record(QStringLiteral("B510"), fields("T", "IND_PROF IND_ESC IND_SOC CPF NOME"))
        .record(QStringLiteral("B990"), QStringLiteral("QTD_LIN_B:N"));
    // Only the Federal District keeps this block; elsewhere it opens without data, so its
    // opening line never promises records that do not follow.
    b.prepare(QStringLiteral("B001"), {}, [](Record& r, const SpedContext& c, quint32&) {
        if (c.uf != u"DF")
            r.set(u"IND_MOV", imSemDados);
    });
    b.resolve();
}

}  // namespace

const BlockLayout& layoutBlocoB()
{
    static BlockLayout layout(u'B', codigoSped);
    static const bool declared = (declare(layout), true);
    Q_UNUSED(declared);
    return layout;
}

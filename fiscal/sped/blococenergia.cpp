// Block C, bills of electricity, piped gas, water and communication: the single bills and
// their electronic form (C500 to C597; the layout grew in versions 113 and 115, older files
// end earlier), and their daily and single-copy consolidations (C600 to C791).
#include "fiscal/sped/blocos.h"

#include "fiscal/sped/spedtipos.h"
#include "fiscal/sped/txtvalidadores.h"

namespace {

// A record the profile leaves out, reported once per list.
RecordLayout::ListCheck notInProfile(const char* code, TVIRuIndPerfil perfil, const char* name)
{
    return [code, perfil, name](const Record&, const SpedContext& c) {
        c.check(c.perfil != perfil,
                QStringLiteral("O Registro%1, não deve ser gerado em movimentações de entrada nem saída, no %s , "
                               "conforme ATO COTEPE 09/08")
                    .arg(QLatin1StringView(code)),
                {QString::fromLatin1(name)});
    };
}

}  // namespace

void declareBlocoCEnergia(BlockLayout& b)
{
    b.record(QStringLiteral("C500"),
             QStringLiteral(
                 "IND_OPER:N{2} IND_EMIT:N{2} COD_PART:T COD_MOD:T(2) COD_SIT:code(CodSit) SER:T SUB:T COD_CONS:T "
                 "NUM_DOC:T(9) DT_DOC:DT DT_E_S:DT VL_DOC:L(2) VL_DESC:L(2) VL_FORN:L(2) VL_SERV_NT:L(2) VL_TERC:L(2) "
                 "VL_DA:L(2) VL_BC_ICMS:L(2) VL_ICMS:L(2) VL_BC_ICMS_ST:L(2) VL_ICMS_ST:L(2) COD_INF:T VL_PIS:L(2)? "
                 "VL_COFINS:L(2)? TP_LIGACAO:N? COD_GRUPO_TENSAO:code(GrupoTensao) CHV_DOCe:T[v113] "
                 "FIN_DOCe:code(FinalidadeDocEletronico)[v113] CHV_DOCe_REF:T[v113] "
                 "IND_DEST:code(DestinatarioAcessante)[v113] COD_MUN_DEST:T[v113] COD_CTA:T[v113] "
                 "COD_MOD_DOC_REF:T[v115] HASH_DOC_REF:T[v115] SER_DOC_REF:T[v115] NUM_DOC_REF:T[v115] "
                 "MES_DOC_REF:T[v115] ENER_INJET:VL(2)[v115] OUTRAS_DED:VL(2)[v115]"),
             {QStringLiteral("C510"), QStringLiteral("C590"), QStringLiteral("C595")})
        .record(QStringLiteral("C510"),
                QStringLiteral("NUM_ITEM:T(3) COD_ITEM:T COD_CLASS:T(4) QTD:D(3) UNID:T VL_ITEM:L(2) VL_DESC:L(2) "
                               "CST_ICMS:T(3) CFOP:T(4) VL_BC_ICMS:L(2) ALIQ_ICMS:L(2) VL_ICMS:L(2) VL_BC_ICMS_ST:L(2) "
                               "ALIQ_ST:L(2) VL_ICMS_ST:L(2) IND_REC:N{2} COD_PART:T VL_PIS:L(2) VL_COFINS:L(2) "
                               "COD_CTA:T"))
        .record(QStringLiteral("C590"),
                QStringLiteral("CST_ICMS:T(3) CFOP:T(4) ALIQ_ICMS:L(6,2) VL_OPR:L(2) VL_BC_ICMS:L(2) VL_ICMS:L(2) "
                               "VL_BC_ICMS_ST:L(2) VL_ICMS_ST:L(2) VL_RED_BC:L(2) COD_OBS:T"),
                {QStringLiteral("C591")})
        .record(QStringLiteral("C591"), QStringLiteral("VL_FCP_OP:L(2) VL_FCP_ST:L(2)"))
        .record(QStringLiteral("C595"), QStringLiteral("COD_OBS:T TXT_COMPL:T"), {QStringLiteral("C597")})
        .record(QStringLiteral("C597"),
                QStringLiteral("COD_AJ:T DESCR_COMPL_AJ:T COD_ITEM:T VL_BC_ICMS:L(2) ALIQ_ICMS:L(6,2) VL_ICMS:L(2) "
                               "VL_OUTROS:L(2)"));
    b.prepare(QStringLiteral("C500"), {}, [](Record& r, const SpedContext& c, quint32&) {
        const QString modelo = r.text(u"COD_MOD");
        const QString m = modelo.toUpper();
        c.check(m == u"06" || m == u"28" || m == u"29" || m == u"66",
                QStringLiteral("Registro C500 : O código do modelo \"%s\" não está na lista de valores válidos \"%s\" !"),
                {modelo, QStringLiteral("[06, 28, 29, 66]")});
        c.check(TXTValidaClasseConsumo(modelo, r.text(u"COD_CONS")),
                QStringLiteral("Registro C500 : Se o modelo for 06 (energia elétrica) ou 28 (gás canalizado), os "
                               "valores válidos são \"%s\". Se o modelo for 29 (água canalizada), o valor deve constar "
                               "da Tabela 4.4.2 do Ato COTEPE/ICMS nº 09, de 18 de abril de 2008. !"),
                {QStringLiteral("[01, 02, 03, 04, 05, 06, 07, 08]")});
    });
    b.listCheck(QStringLiteral("C510"), notInProfile("C510", pfPerfilB, "PerfilB"));

    const QString analitico = QStringLiteral(
        "CST_ICMS:T(3) CFOP:T(4) ALIQ_ICMS:L(6,2) VL_OPR:L(2) VL_BC_ICMS:L(2) VL_ICMS:L(2) ");
    b.record(QStringLiteral("C600"),
             QStringLiteral("COD_MOD:T(2) COD_MUN:T(7) SER:T(4) SUB:T(3) COD_CONS:T(2) QTD_CONS:N QTD_CANC:N "
                            "DT_DOC:DT VL_DOC:L(2) VL_DESC:L(2) CONS:N VL_FORN:L(2) VL_SERV_NT:L(2) VL_TERC:L(2) "
                            "VL_DA:L(2) VL_BC_ICMS:L(2) VL_ICMS:L(2) VL_BC_ICMS_ST:L(2) VL_ICMS_ST:L(2) VL_PIS:L(2) "
                            "VL_COFINS:L(2)"),
             {QStringLiteral("C601"), QStringLiteral("C610"), QStringLiteral("C690")})
        .record(QStringLiteral("C601"), QStringLiteral("NUM_DOC_CANC:T"))
        .record(QStringLiteral("C610"),
                QStringLiteral("COD_CLASS:T(4) COD_ITEM:T QTD:L(3) UNID:T VL_ITEM:L(2) VL_DESC:L(2) CST_ICMS:T(3) "
                               "CFOP:T(4) ALIQ_ICMS:L(6,2) VL_BC_ICMS:L(2) VL_ICMS:L(2) VL_BC_ICMS_ST:L(2) "
                               "VL_ICMS_ST:L(2) VL_PIS:L(2) VL_COFINS:L(2) COD_CTA:T"))
        .record(QStringLiteral("C690"),
                analitico + QStringLiteral("VL_RED_BC:L(2) VL_BC_ICMS_ST:L(2) VL_ICMS_ST:L(2) COD_OBS:T"))
        .record(QStringLiteral("C700"),
                QStringLiteral("COD_MOD:T(2) SER:T(4) NRO_ORD_INI:N(9) NRO_ORD_FIN:N(9) DT_DOC_INI:DT DT_DOC_FIN:DT "
                               "NOM_MEST:T CHV_COD_DIG:T"),
                {QStringLiteral("C790")})
        .record(QStringLiteral("C790"),
                analitico + QStringLiteral("VL_BC_ICMS_ST:L(2) VL_ICMS_ST:L(2) VL_RED_BC:L(2) COD_OBS:T"),
                {QStringLiteral("C791")})
        .record(QStringLiteral("C791"), QStringLiteral("UF:T VL_BC_ICMS_ST:L(2) VL_ICMS_ST:L(2)"));
    for (const char* code : {"C600", "C601", "C610", "C690"})
        b.listCheck(QString::fromLatin1(code), notInProfile(code, pfPerfilA, "PerfilA"));
}

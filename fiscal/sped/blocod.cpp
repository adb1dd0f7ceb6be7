// Block D: transport and communication services (transport documents, tickets, service
// notes, their consolidations and the electronic communication invoices).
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

bool isVoid(const Record& r)
{
    const qint64 sit = r.integer(u"COD_SIT");
    return sit >= sdCancelado && sit <= sdDoctoNumInutilizada;
}

void declare(BlockLayout& b)
{
    const QString analitico = QStringLiteral(
        "CST_ICMS:T(3) CFOP:T(4) ALIQ_ICMS:L(6,2) VL_OPR:L(2) VL_BC_ICMS:L(2) VL_ICMS:L(2) VL_RED_BC:L(2) COD_OBS:T");
    const QString ajuste = QStringLiteral(
        "COD_AJ:T DESCR_COMPL_AJ:T COD_ITEM:T VL_BC_ICMS:L(2) ALIQ_ICMS:L(6,2) VL_ICMS:L(2) VL_OUTROS:L(2)");
    const QString municipio = QStringLiteral("COD_MUN_ORIG:T VL_SERV:L(2) VL_BC_ICMS:L(2) VL_ICMS:L(2)");
    b.record(QStringLiteral("D001"), QStringLiteral("IND_MOV:N{2}"),
             {QStringLiteral("D100"), QStringLiteral("D300"), QStringLiteral("D350"), QStringLiteral("D400"),
              QStringLiteral("D500"), QStringLiteral("D600"), QStringLiteral("D695"), QStringLiteral("D700"),
              QStringLiteral("D750")})
        .record(QStringLiteral("D100"),
                QStringLiteral("IND_OPER:N{2} IND_EMIT:N{2} COD_PART:T COD_MOD:T COD_SIT:code(CodSit) SER:T SUB:T "
                               "NUM_DOC:T CHV_CTE:T DT_DOC:DT DT_A_P:DT TP_CT_e:T CHV_CTE_REF:T VL_DOC:L(2)?void "
                               "VL_DESC:L(2)?void IND_FRT:code(IndFrt) VL_SERV:L(2)?void VL_BC_ICMS:L(2)?void "
                               "VL_ICMS:L(2)?void VL_NT:L(2)?void COD_INF:T COD_CTA:T COD_MUN_ORIG:T[2018-01-01] "
                               "COD_MUN_DEST:T[2018-01-01]"),
                {QStringLiteral("D101"), QStringLiteral("D110"), QStringLiteral("D130"), QStringLiteral("D140"),
                 QStringLiteral("D150"), QStringLiteral("D160"), QStringLiteral("D170"), QStringLiteral("D180"),
                 QStringLiteral("D190"), QStringLiteral("D195")})
        .record(QStringLiteral("D101"), fields("L(2)", "VL_FCP_UF_DEST VL_ICMS_UF_DEST VL_ICMS_UF_REM"))
        .record(QStringLiteral("D110"), QStringLiteral("NUN_ITEM:N(3) COD_ITEM:T VL_SERV:L(2) VL_OUT:L(2)"),
                {QStringLiteral("D120")})
        .record(QStringLiteral("D120"), fields("T", "COD_MUN_ORIG COD_MUN_DEST VEIC_ID UF_ID"))
        .record(QStringLiteral("D130"),
                QStringLiteral("COD_PART_CONSG:T COD_PART_RED:T IND_FRT_RED:code(FreteRedespacho) COD_MUN_ORIG:T "
                               "COD_MUN_DEST:T VEIC_ID:T ") +
                    fields("L(2)", "VL_LIQ_FRT VL_SEC_CAT VL_DESP VL_PEDG VL_OUT VL_FRT") + QStringLiteral(" UF_ID:T"))
        .record(QStringLiteral("D140"),
                QStringLiteral("COD_PART_CONSG:T COD_MUN_ORIG:T COD_MUN_DEST:T IND_VEIC:N{2} VEIC_ID:T "
                               "IND_NAV:N{2} VIAGEM:T ") +
                    fields("L(2)", "VL_FRT_LIQ VL_DESP_PORT VL_DESP_CAR_DESC VL_OUT VL_FRT_BRT VL_FRT_MM"))
        .record(QStringLiteral("D150"),
                QStringLiteral("COD_MUN_ORIG:T COD_MUN_DEST:T VEIC_ID:T VIAGEM:T IND_TFA:code(TipoTarifa) ") +
                    fields("L(2)", "VL_PESO_TX VL_TX_TERR VL_TX_RED VL_OUT VL_TX_ADV"))
        .record(QStringLiteral("D160"),
                fields("T", "DESPACHO CNPJ_CPF_REM IE_REM COD_MUN_ORI CNPJ_CPF_DEST IE_DEST COD_MUN_DEST"),
                {QStringLiteral("D161"), QStringLiteral("D162")})
        .record(QStringLiteral("D161"),
                QStringLiteral("IND_CARGA:code(IndCarga) ") +
                    fields("T", "CNPJ_COL IE_COL COD_MUN_COL CNPJ_ENTG IE_ENTG COD_MUN_ENTG"))
        .record(QStringLiteral("D162"),
                QStringLiteral("COD_MOD:T SER:T NUM_DOC:T DT_DOC:DT VL_DOC:L(2) VL_MERC:L(2) QTD_VOL:N "
                               "PESO_BRT:L(2) PESO_LIQ:L(2)"))
        .record(QStringLiteral("D170"),
                fields("T", "COD_PART_CONSG COD_PART_RED COD_MUN_ORIG COD_MUN_DEST OTM") +
                    QStringLiteral(" IND_NAT_FRT:N{2} ") + fields("L(2)", "VL_LIQ_FRT VL_GRIS VL_PDG VL_OUT VL_FRT") +
                    QStringLiteral(" VEIC_ID:T UF_ID:T"))
        .record(QStringLiteral("D180"),
                QStringLiteral("NUM_SEQ:T IND_EMIT:N{2} ") +
                    fields("T", "CNPJ_EMIT UF_EMIT IE_EMIT COD_MUN_ORIG CNPJ_CPF_TOM UF_TOM IE_TOM COD_MUN_DEST "
                                "COD_MOD SER SUB NUM_DOC") +
                    QStringLiteral(" DT_DOC:DT VL_DOC:L(2)"))
        .record(QStringLiteral("D190"),
                QStringLiteral("CST_ICMS:T CFOP:T ALIQ_ICMS:L(2) VL_OPR:L(2) VL_BC_ICMS:L(2) VL_ICMS:L(2) "
                               "VL_RED_BC:L(2) COD_OBS:T"))
        .record(QStringLiteral("D195"), QStringLiteral("COD_OBS:T TXT_COMPL:T"), {QStringLiteral("D197")})
        .record(QStringLiteral("D197"), ajuste)
        .record(QStringLiteral("D300"),
                fields("T", "COD_MOD SER SUB NUM_DOC_INI NUM_DOC_FIN CST_ICMS CFOP") +
                    QStringLiteral(" ALIQ_ICMS:L(2) DT_DOC:DT ") +
                    fields("L(2)", "VL_OPR VL_DESC VL_SERV VL_SEG VL_OUT_DESP VL_BC_ICMS VL_ICMS VL_RED_BC") +
                    QStringLiteral(" COD_OBS:T"),
                {QStringLiteral("D301"), QStringLiteral("D310")})
        .record(QStringLiteral("D301"), QStringLiteral("NUM_DOC_CANC:T"))
        .record(QStringLiteral("D310"), municipio)
        .record(QStringLiteral("D350"), fields("T", "COD_MOD ECF_MOD ECF_FAB ECF_CX"), {QStringLiteral("D355")})
        .record(QStringLiteral("D355"),
                QStringLiteral("DT_DOC:DT CRO:N(3) CRZ:N(6) NUM_COO_FIN:N(6) GT_FIN:L(2) VL_BRT:L(2)"),
                {QStringLiteral("D360"), QStringLiteral("D365"), QStringLiteral("D390")})
        .record(QStringLiteral("D360"), QStringLiteral("VL_PIS:L(2) VL_COFINS:L(2)"))
        .record(QStringLiteral("D365"), QStringLiteral("COD_TOT_PAR:T VLR_ACUM_TOT:L(2) NR_TOT:T DESCR_NR_TOT:T"),
                {QStringLiteral("D370")})
        .record(QStringLiteral("D370"),
                QStringLiteral("COD_MUN_ORIG:T VL_SERV:L(2) QTD_BILH:N VL_BC_ICMS:L(2) VL_ICMS:L(2)"))
        .record(QStringLiteral("D390"),
                QStringLiteral("CST_ICMS:T CFOP:T ") +
                    fields("L(2)", "ALIQ_ICMS VL_OPR VL_BC_ISSQN ALIQ_ISSQN VL_ISSQN VL_BC_ICMS VL_ICMS") +
                    QStringLiteral(" COD_OBS:T"))
        .record(QStringLiteral("D400"),
                QStringLiteral("COD_PART:T COD_MOD:T COD_SIT:code(CodSit) SER:T SUB:T NUM_DOC:T DT_DOC:DT ") +
                    fields("L(2)", "VL_DOC VL_DESC VL_SERV VL_BC_ICMS VL_ICMS VL_PIS VL_COFINS") +
                    QStringLiteral(" COD_CTA:T"),
                {QStringLiteral("D410"), QStringLiteral("D420")})
        .record(QStringLiteral("D410"),
                fields("T", "COD_MOD SER SUB NUM_DOC_INI NUM_DOC_FIN") + QStringLiteral(" DT_DOC:DT CST_ICMS:T CFOP:T ") +
                    fields("L(2)", "ALIQ_ICMS VL_OPR VL_DESC VL_SERV VL_BC_ICMS VL_ICMS"),
                {QStringLiteral("D411")})
        .record(QStringLiteral("D411"), QStringLiteral("NUM_DOC_CANC:T"))
        .record(QStringLiteral("D420"), municipio)
        .record(QStringLiteral("D500"),
                QStringLiteral("IND_OPER:N{2} IND_EMIT:N{2} COD_PART:T COD_MOD:T COD_SIT:code(CodSit) SER:T SUB:T "
                               "NUM_DOC:T DT_DOC:DT DT_A_P:DT ") +
                    fields("L(2)?void", "VL_DOC VL_DESC VL_SERV VL_SERV_NT VL_TERC VL_DA VL_BC_ICMS VL_ICMS") +
                    QStringLiteral(" COD_INF:T VL_PIS:L(2)? VL_COFINS:L(2)? COD_CTA:T TP_ASSINANTE:N?"),
                {QStringLiteral("D510"), QStringLiteral("D530"), QStringLiteral("D590")})
        .record(QStringLiteral("D510"),
                QStringLiteral("NUM_ITEM:T COD_ITEM:T COD_CLASS:T QTD:L(3) UNID:T VL_ITEM:L(2) VL_DESC:L(2) "
                               "CST_ICMS:T(3) CFOP:T(4) VL_BC_ICMS:L(2) ALIQ_ICMS:L(2) VL_ICMS:L(2) "
                               "VL_BC_ICMS_UF:L(2) VL_ICMS_UF:L(2) IND_REC:N{6} COD_PART:T VL_PIS:L(2) "
                               "VL_COFINS:L(2) COD_CTA:T"))
        .record(QStringLiteral("D530"),
                QStringLiteral("IND_SERV:code(ServicoPrestado) DT_INI_SERV:DT DT_FIN_SERV:DT PER_FISCAL:T COD_AREA:T "
                               "TERMINAL:T"))
        .record(QStringLiteral("D590"),
                QStringLiteral("CST_ICMS:T(3) CFOP:T(4) ALIQ_ICMS:L(6,2) VL_OPR:L(2) VL_BC_ICMS:L(2) VL_ICMS:L(2) "
                               "VL_BC_ICMS_UF:L(2) VL_ICMS_UF:L(2) VL_RED_BC:L(2) COD_OBS:T"))
        .record(QStringLiteral("D600"), QString(), {QStringLiteral("D610"), QStringLiteral("D690")})
        .record(QStringLiteral("D610"), QString())
        .record(QStringLiteral("D690"), QString())
        .record(QStringLiteral("D695"),
                QStringLiteral("COD_MOD:T SER:T NRO_ORD_INI:N(9) NRO_ORD_FIN:N(9) DT_DOC_INI:DT DT_DOC_FIN:DT "
                               "NOM_MEST:T CHV_COD_DIG:T"),
                {QStringLiteral("D696")})
        .record(QStringLiteral("D696"),
                QStringLiteral("CST_ICMS:T(3) CFOP:T(4) ALIQ_ICMS:L(6,2) VL_OPR:L(2) VL_BC_ICMS:L(2) VL_ICMS:L(2) "
                               "VL_BC_ICMS_UF:L(2) VL_ICMS_UF:L(2) VL_RED_BC:L(2) COD_OBS:T"),
                {QStringLiteral("D697")})
        .record(QStringLiteral("D697"), QStringLiteral("UF:T(2) VL_BC_ICMS:L(2) VL_ICMS:L(2)"))
        .record(QStringLiteral("D700"),
                QStringLiteral("IND_OPER:N{2} IND_EMIT:N{2} COD_PART:T COD_MOD:T(2) COD_SIT:code(CodSit) SER:T "
                               "NUM_DOC:T(9) DT_DOC:DT DT_E_S:DT ") +
                    fields("L(2)", "VL_DOC VL_DESC VL_SERV VL_SERV_NT VL_TERC VL_DA VL_BC_ICMS VL_ICMS") +
                    QStringLiteral(" COD_INF:T VL_PIS:L(2)? VL_COFINS:L(2)? CHV_DOCe:T FIN_DOCe:code(FinalidadeFatura) "
                                   "TIP_FAT:code(TipoFaturamento) ") +
                    fields("T", "COD_MOD_DOC_REF CHV_DOCe_REF HASH_DOC_REF SER_DOC_REF NUM_DOC_REF MES_DOC_REF "
                                "COD_MUN_DEST") +
                    QStringLiteral(" DED:L(2)?[v118]"),
                {QStringLiteral("D730"), QStringLiteral("D735")})
        .record(QStringLiteral("D730"), analitico, {QStringLiteral("D731")})
        .record(QStringLiteral("D731"), QStringLiteral("VL_FCP_OP:L(2)"))
        .record(QStringLiteral("D735"), QStringLiteral("COD_OBS:T TXT_COMPL:T"), {QStringLiteral("D737")})
        .record(QStringLiteral("D737"), ajuste)
        .record(QStringLiteral("D750"),
                QStringLiteral("COD_MOD:T(2) SER:T DT_DOC:DT QTD_CONS:L(2) IND_PREPAGO:code(FormaPagto) ") +
                    fields("L(2)", "VL_DOC VL_SERV VL_SERV_NT VL_TERC VL_DESC VL_DA VL_BC_ICMS VL_ICMS") +
                    QStringLiteral(" VL_PIS:L(2)[<v118] VL_COFINS:L(2)[<v118] VL_PIS:L(2)?[v118] "
                                   "VL_COFINS:L(2)?[v118] DED:L(2)?[v118]"),
                {QStringLiteral("D760")})
        .record(QStringLiteral("D760"), analitico, {QStringLiteral("D761")})
        .record(QStringLiteral("D761"), QStringLiteral("VL_FCP_OP:L(2)"))
        .record(QStringLiteral("D990"), QStringLiteral("QTD_LIN_D:N"))
        .gate(QStringLiteral("D700"), QStringLiteral("[v116]"))
        .gate(QStringLiteral("D750"), QStringLiteral("[v116]"));

    // A void document leaves its zero amounts empty; a number never used has no key.
    const auto voidDocument = [](Record& r, const SpedContext&, quint32& flags) {
        if (isVoid(r))
            flags |= 1;
        if (r.layout().columnIndex.contains(QStringLiteral("CHV_CTE")) && r.integer(u"COD_SIT") == sdDoctoNumInutilizada)
            r.set(u"CHV_CTE", QString());
    };
    b.prepare(QStringLiteral("D100"), {QStringLiteral("void")}, voidDocument);
    b.prepare(QStringLiteral("D500"), {QStringLiteral("void")}, voidDocument);
    b.prepare(QStringLiteral("D700"), {}, [](Record& r, const SpedContext& c, quint32&) {
        const QString modelo = r.text(u"COD_MOD");
        c.check(modelo.compare(u"62", Qt::CaseInsensitive) == 0,
                QStringLiteral("Registro D700: O código do modelo \"%s\" não está na lista de valores válidos \"%s\"!"),
                {modelo, QStringLiteral("[62]")});
        const qint64 sit = r.integer(u"COD_SIT");
        c.check(sit == sdRegular || sit == sdRegimeEspecNEsp,
                QStringLiteral("Registro D700: O código da situação do documento fiscal \"%s\" não está na lista de "
                               "valores válidos \"%s\"!"),
                {QStringLiteral("%1").arg(sit, 2, 10, QLatin1Char('0')), QStringLiteral("[00, 08]")});
    });
    b.resolve();
}

}  // namespace

const BlockLayout& layoutBlocoD()
{
    static BlockLayout layout(u'D', codigoSped);
    static const bool declared = (declare(layout), true);
    Q_UNUSED(declared);
    return layout;
}

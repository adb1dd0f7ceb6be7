// Block 1: the other information of the period (exports, credits, fuel stations, plants,
// value added per town, bills, card totals, printed documents, air transport,
// sub-assessments and the Pernambuco programmes).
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

// A printed document's numbers are digits only; a wrong one is reported and written as given.
RecordLayout::Prepare numbers(const char* code, const char* what, QList<std::pair<const char16_t*, const char*>> checks)
{
    return [code, what, checks](Record& r, const SpedContext& c, quint32&) {
        for (const auto& [field, label] : checks) {
            const QString value = r.text(field);
            const QString t = value.trimmed();
            const bool digits = !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar ch) {
                return ch >= u'0' && ch <= u'9';
            });
            c.check(digits,
                    QStringLiteral("(1-%1) %2: Numeração incorreta \"%s\" para %3")
                        .arg(QLatin1StringView(code), QString::fromUtf8(what), QString::fromUtf8(label)),
                    {value});
        }
    };
}

void declare(BlockLayout& b)
{
    const QString volumes = fields("D(3)", "ESTQ_ABERT VOL_ENTR VOL_DISP VOL_SAIDAS ESTQ_ESCR VAL_AJ_PERDA "
                                           "VAL_AJ_GANHO FECH_FISICO");
    b.record(QStringLiteral("1001"), QStringLiteral("IND_MOV:N{2}"),
             {QStringLiteral("1010"), QStringLiteral("1100"), QStringLiteral("1200"), QStringLiteral("1250"),
              QStringLiteral("1300"), QStringLiteral("1350"), QStringLiteral("1390"), QStringLiteral("1400"),
              QStringLiteral("1500"), QStringLiteral("1600"), QStringLiteral("1601"), QStringLiteral("1700"),
              QStringLiteral("1800"), QStringLiteral("1900"), QStringLiteral("1960"), QStringLiteral("1970"),
              QStringLiteral("1980")})
        .record(QStringLiteral("1010"),
                fields("T", "IND_EXP IND_CCRF IND_COMB IND_USINA IND_VA IND_EE IND_CART IND_FORM IND_AER") +
                    QStringLiteral(" IND_GIAF1:T[v112] IND_GIAF3:T[v112] IND_GIAF4:T[v112] "
                                   "IND_REST_RESSARC_COMPL_ICMS:T[v113]"))
        .record(QStringLiteral("1100"),
                QStringLiteral("IND_DOC:N{3} NRO_DE:T DT_DE:DT NAT_EXP:N{2} NRO_RE:T DT_RE:DT CHC_EMB:T DT_CHC:DT "
                               "DT_AVB:DT TP_CHC:code(ConhecEmbarque) PAIS:T"),
                {QStringLiteral("1105")})
        .record(QStringLiteral("1105"), QStringLiteral("COD_MOD:T SERIE:T NUM_DOC:T CHV_NFE:T DT_DOC:DT COD_ITEM:T"),
                {QStringLiteral("1110")})
        .record(QStringLiteral("1110"),
                QStringLiteral("COD_PART:T COD_MOD:T SER:T NUM_DOC:T DT_DOC:DT CHV_NFE:T NR_MEMO:T QTD:D(3) UNID:T"))
        .record(QStringLiteral("1200"),
                QStringLiteral("COD_AJ_APUR:T ") + fields("L(2)", "SLD_CRED CRED_APR CRED_RECEB CRED_UTIL SLD_CRED_FIM"),
                {QStringLiteral("1210")})
        .record(QStringLiteral("1210"), QStringLiteral("TIPO_UTIL:T NR_DOC:T VL_CRED_UTIL:L(2) CHV_DOCe:T"))
        .record(QStringLiteral("1250"),
                fields("L(2)", "VL_CREDITO_ICMS_OP VL_ICMS_ST_REST VL_FCP_ST_REST VL_ICMS_ST_COMPL VL_FCP_ST_COMPL"),
                {QStringLiteral("1255")})
        .record(QStringLiteral("1255"),
                QStringLiteral("COD_MOT_REST_COMPL:T ") +
                    fields("L(2)", "VL_CREDITO_ICMS_OP_MOT VL_ICMS_ST_REST_MOT VL_FCP_ST_REST_MOT VL_ICMS_ST_COMPL_MOT "
                                   "VL_FCP_ST_COMPL_MOT"))
        .record(QStringLiteral("1300"), QStringLiteral("COD_ITEM:T DT_FECH:DT ") + volumes, {QStringLiteral("1310")})
        .record(QStringLiteral("1310"), QStringLiteral("NUM_TANQUE:T ") + volumes, {QStringLiteral("1320")})
        .record(QStringLiteral("1320"),
                fields("T", "NUM_BICO NR_INTERV MOT_INTERV NOM_INTERV CNPJ_INTERV CPF_INTERV") + u' ' +
                    fields("D(3)", "VAL_FECHA VAL_ABERT VOL_AFERI VOL_VENDAS"))
        .record(QStringLiteral("1350"), QStringLiteral("SERIE:T FABRICANTE:T MODELO:T TIPO_MEDICAO:N{2}"),
                {QStringLiteral("1360"), QStringLiteral("1370")})
        .record(QStringLiteral("1360"), QStringLiteral("NUM_LACRE:T DT_APLICACAO:DT"))
        .record(QStringLiteral("1370"), QStringLiteral("NUM_BICO:T COD_ITEM:T NUM_TANQUE:T"))
        .record(QStringLiteral("1390"), QStringLiteral("COD_PROD:T"), {QStringLiteral("1391")})
        .record(QStringLiteral("1391"),
                QStringLiteral("DT_REGISTRO:DT ") +
                    fields("L(2)", "QTD_MOID ESTQ_INI QTD_PRODUZ ENT_ANID_HID OUTR_ENTR PERDA CONS SAI_ANI_HID SAIDAS "
                                   "ESTQ_FIN ESTQ_INI_MEL PROD_DIA_MEL UTIL_MEL PROD_ALC_MEL") +
                    QStringLiteral(" OBS:T COD_ITEM:T[v113] TP_RESIDUO:N?[v113] QTD_RESIDUO:L(2)[v113] "
                                   "QTD_RESIDUO_DDG:L(2)[v117] QTD_RESIDUO_WDG:L(2)[v117] QTD_RESIDUO_CANA:L(2)[v117]"))
        .record(QStringLiteral("1400"), // COD_ITEM is held, never written (no layout is before 100): 1400 falls back to it.
                QStringLiteral("COD_ITEM_IPM:T MUN:T VALOR:L(2) COD_ITEM:T[<v100]"))
        .record(QStringLiteral("1500"),
                QStringLiteral("IND_OPER:T IND_EMIT:T COD_PART:T COD_MOD:T COD_SIT:code(CodSit) SER:T SUB:T "
                               "COD_CONS:code(ClasseConsumo) NUM_DOC:T DT_DOC:DT DT_E_S:DT ") +
                    fields("L(2)", "VL_DOC VL_DESC VL_FORN VL_SERV_NT VL_TERC VL_DA VL_BC_ICMS VL_ICMS VL_BC_ICMS_ST "
                                   "VL_ICMS_ST") +
                    QStringLiteral(" COD_INF:T VL_PIS:L(2) VL_COFINS:L(2) TP_LIGACAO:code(TpLigacao) "
                                   "COD_GRUPO_TENSAO:code(GrupoTensao)"),
                {QStringLiteral("1510")})
        .record(QStringLiteral("1510"),
                QStringLiteral("NUM_ITEM:T COD_ITEM:T COD_CLASS:T QTD:D(3) UNID:T VL_ITEM:L(2) VL_DESC:L(2) "
                               "CST_ICMS:T(3) CFOP:T(4) VL_BC_ICMS:L(2) ALIQ_ICMS:L(2) VL_ICMS:L(2) VL_BC_ICMS_ST:L(2) "
                               "ALIQ_ST:L(2) VL_ICMS_ST:L(2) IND_REC:N{2} COD_PART:T VL_PIS:L(2) VL_COFINS:L(2) "
                               "COD_CTA:T"))
        .record(QStringLiteral("1600"), QStringLiteral("COD_PART:T TOT_CREDITO:L(2) TOT_DEBITO:L(2)"))
        .record(QStringLiteral("1601"),
                QStringLiteral("COD_PART_IP:T COD_PART_IT:T TOT_VS:L(2) TOT_ISS:L(2) TOT_OUTROS:L(2)"))
        .record(QStringLiteral("1700"),
                QStringLiteral("COD_DISP:code(Dispositivo) COD_MOD:T(2) SER:T(4) SUB:T(3) NUM_DOC_INI:T(12) "
                               "NUM_DOC_FIN:T(12) NUM_AUT:T(60)"),
                {QStringLiteral("1710")})
        .record(QStringLiteral("1710"), QStringLiteral("NUM_DOC_INI:T(12) NUM_DOC_FIN:T(12)"))
        .record(QStringLiteral("1800"),
                QStringLiteral("VL_CARGA:L(2)? VL_PASS:L(2)? VL_FAT:L(2)? IND_RAT:L(6,2)? VL_ICMS_ANT:L(2)? "
                               "VL_BC_ICMS:L(2)? VL_ICMS_APUR:L(2)? VL_BC_ICMS_APUR:L(2)? VL_DIF:L(2)?"))
        .record(QStringLiteral("1900"), QStringLiteral("IND_APUR_ICMS:T(1) DESCR_COMPL_OUT_APUR:T"),
                {QStringLiteral("1910")})
        .record(QStringLiteral("1910"), QStringLiteral("DT_INI:DT DT_FIN:DT"), {QStringLiteral("1920")})
        .record(QStringLiteral("1920"),
                fields("L(2)", "VL_TOT_TRANSF_DEBITOS_OA VL_TOT_AJ_DEBITOS_OA VL_ESTORNOS_CRED_OA "
                               "VL_TOT_TRANSF_CREDITOS_OA VL_TOT_AJ_CREDITOS_OA VL_ESTORNOS_DEB_OA VL_SLD_CREDOR_ANT_OA "
                               "VL_SLD_APURADO_OA VL_TOT_DED VL_ICMS_RECOLHER_OA VL_SLD_CREDOR_TRANSP_OA DEB_ESP_OA"),
                {QStringLiteral("1921"), QStringLiteral("1925"), QStringLiteral("1926")})
        .record(QStringLiteral("1921"), QStringLiteral("COD_AJ_APUR:T DESCR_COMPL_AJ:T VL_AJ_APUR:L(2)"),
                {QStringLiteral("1922"), QStringLiteral("1923")})
        .record(QStringLiteral("1922"), fields("T", "NUM_DA NUM_PROC IND_PROC PROC TXT_COMPL"))
        .record(QStringLiteral("1923"),
                QStringLiteral("COD_PART:T COD_MOD:T SER:T SUB:T NUM_DOC:T DT_DOC:DT COD_ITEM:T VL_AJ_ITEM:L(2) "
                               "CHV_DOCe:T"))
        .record(QStringLiteral("1925"), QStringLiteral("COD_INF_ADIC:T VL_INF_ADIC:L(2) DESCR_COMPL_AJ:T"))
        .record(QStringLiteral("1926"),
                QStringLiteral("COD_OR:T VL_OR:L(2) DT_VCTO:DT COD_REC:T NUM_PROC:T IND_PROC:T PROC:T TXT_COMPL:T "
                               "MES_REF:T"))
        .record(QStringLiteral("1960"),
                QStringLiteral("IND_AP:T ") +
                    fields("L(2)", "G1_01 G1_02 G1_03 G1_04 G1_05 G1_06 G1_07 G1_08 G1_09 G1_10 G1_11"))
        .record(QStringLiteral("1970"),
                QStringLiteral("IND_AP:T ") +
                    fields("L(2)", "G3_01 G3_02 G3_03 G3_04 G3_05 G3_06 G3_07 G3_T G3_08 G3_09"),
                {QStringLiteral("1975")})
        .record(QStringLiteral("1975"), fields("L(2)", "ALIQ_IMP_BASE G3_10 G3_11 G3_12"))
        .record(QStringLiteral("1980"),
                QStringLiteral("IND_AP:T ") +
                    fields("L(2)", "G4_01 G4_02 G4_03 G4_04 G4_05 G4_06 G4_07 G4_08 G4_09 G4_10 G4_11 G4_12"))
        .record(QStringLiteral("1990"), QStringLiteral("QTD_LIN_1:N"));

    // The Pernambuco programmes exist only for taxpayers of that state, from layout 112.
    for (const char* code : {"1960", "1970", "1980"}) {
        b.gate(QString::fromLatin1(code), QStringLiteral("[v112]"))
            .when(QString::fromLatin1(code), [](const Record&, const SpedContext& c) { return c.uf == u"PE"; });
    }
    // The value added goes under the item's code when the municipal code is missing.
    b.prepare(QStringLiteral("1400"), {}, [](Record& r, const SpedContext&, quint32&) {
        const QString ipm = r.text(u"COD_ITEM_IPM").trimmed();
        r.set(u"COD_ITEM_IPM", ipm.isEmpty() ? r.text(u"COD_ITEM").trimmed() : ipm);
        r.set(u"MUN", r.text(u"MUN").trimmed());
    });
    b.prepare(QStringLiteral("1700"), {},
              numbers("1700", "Documento Fiscal",
                      {{u"NUM_DOC_INI", "Documento Inicial"}, {u"NUM_DOC_FIN", "Documento Final"},
                       {u"NUM_AUT", "Número Autorização"}}));
    b.prepare(QStringLiteral("1710"), {},
              numbers("1710", "Documento Fiscal Cancelado",
                      {{u"NUM_DOC_INI", "Documento Inicial"}, {u"NUM_DOC_FIN", "Documento Final"}}));
    b.resolve();
}

}  // namespace

const BlockLayout& layoutBloco1()
{
    static BlockLayout layout(u'1', codigoSped);
    static const bool declared = (declare(layout), true);
    Q_UNUSED(declared);
    return layout;
}

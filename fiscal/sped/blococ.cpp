// Block C, goods documents: C100 with its complements, items and analytical lines.
#include "fiscal/sped/blocos.h"

#include "fiscal/sped/spedcodigos.h"
#include "fiscal/sped/spedtipos.h"
#include "fiscal/sped/txtvalidadores.h"

namespace {

enum C100Flag : quint32 { kVoid = 1, kNfce = 2 };

// The messages of complements that the document's direction does not call for.
RecordLayout::ListCheck direction(int reportedFor, const char* message)
{
    return [reportedFor, message](const Record& parent, const SpedContext& c) {
        c.check(parent.integer(u"IND_OPER") != reportedFor, QString::fromUtf8(message),
                {QStringLiteral("PerfilA"), QStringLiteral("PerfilB")});
    };
}

// Tax-substitution complements of an item are for entries outside profile C.
RecordLayout::ListCheck stRule(const char* message)
{
    return [message](const Record&, const SpedContext& c) {
        const Record* doc = c.ancestor(u"C100");
        const bool saida = doc && doc->integer(u"IND_OPER") == tpSaidaPrestacao;
        c.check(!saida && c.perfil != pfPerfilC, QString::fromUtf8(message), {QStringLiteral("PerfilC")});
    };
}

void declare(BlockLayout& b)
{
    const QString l2v = QStringLiteral(":L(2)?void ");
    b.record(QStringLiteral("C001"), QStringLiteral("IND_MOV:N{2}"),
             {QStringLiteral("C100"), QStringLiteral("C300"), QStringLiteral("C350"), QStringLiteral("C400"), QStringLiteral("C495"), QStringLiteral("C500"),
              QStringLiteral("C600"), QStringLiteral("C700"), QStringLiteral("C800"),
              QStringLiteral("C860")})
        .record(QStringLiteral("C100"),
                QStringLiteral("IND_OPER:N{2} IND_EMIT:N{2} COD_PART:T COD_MOD:T COD_SIT:code(CodSit) SER:T "
                               "NUM_DOC:T CHV_NFE:T DT_DOC:DT DT_E_S:DT VL_DOC") + l2v +
                    QStringLiteral("IND_PGTO:code(IndPgto) VL_DESC") + l2v + QStringLiteral("VL_ABAT_NT") + l2v +
                    QStringLiteral("VL_MERC") + l2v + QStringLiteral("IND_FRT:code(IndFrt) VL_FRT") + l2v +
                    QStringLiteral("VL_SEG") + l2v + QStringLiteral("VL_OUT_DA") + l2v + QStringLiteral("VL_BC_ICMS") +
                    l2v + QStringLiteral("VL_ICMS") + l2v +
                    QStringLiteral("VL_BC_ICMS_ST:L(2)?void|nfce VL_ICMS_ST:L(2)?void|nfce VL_IPI:L(2)?void|nfce "
                                   "VL_PIS:L(2)? VL_COFINS:L(2)? VL_PIS_ST:L(2)? VL_COFINS_ST:L(2)?"),
                {QStringLiteral("C101"), QStringLiteral("C105"), QStringLiteral("C110"), QStringLiteral("C120"),
                 QStringLiteral("C130"), QStringLiteral("C140"), QStringLiteral("C160"), QStringLiteral("C165"),
                 QStringLiteral("C170"), QStringLiteral("C185"), QStringLiteral("C186"), QStringLiteral("C190"),
                 QStringLiteral("C195")})
        .record(QStringLiteral("C101"), QStringLiteral("VL_FCP_UF_DEST:L(2) VL_ICMS_UF_DEST:L(2) VL_ICMS_UF_REM:L(2)"))
        .record(QStringLiteral("C105"), QStringLiteral("OPER:code(TipoOperacaoST) UF:T"))
        .record(QStringLiteral("C110"), QStringLiteral("COD_INF:T TXT_COMPL:T"),
                {QStringLiteral("C111"), QStringLiteral("C112"), QStringLiteral("C113"), QStringLiteral("C114"),
                 QStringLiteral("C115"), QStringLiteral("C116")})
        .record(QStringLiteral("C111"), QStringLiteral("NUM_PROC:T IND_PROC:code(IndProc)"))
        .record(QStringLiteral("C112"),
                QStringLiteral("COD_DA:N{2} UF:T NUM_DA:T COD_AUT:T VL_DA:L(2) DT_VCTO:DT DT_PGTO:DT"))
        .record(QStringLiteral("C113"),
                QStringLiteral("IND_OPER:N{2} IND_EMIT:N{2} COD_PART:T COD_MOD:T SER:T SUB:T NUM_DOC:T DT_DOC:DT "
                               "CHV_DOCe:T[v110]"))
        .record(QStringLiteral("C114"), QStringLiteral("COD_MOD:T ECF_FAB:T ECF_CX:T NUM_DOC:T DT_DOC:DT"))
        .record(QStringLiteral("C115"),
                QStringLiteral("IND_CARGA:code(IndCarga) CNPJ_COL:T IE_COL:T CPF_COL:T COD_MUN_COL:T CNPJ_ENTG:T "
                               "IE_ENTG:T CPF_ENTG:T COD_MUN_ENTG:T"))
        .record(QStringLiteral("C116"), QStringLiteral("COD_MOD:T NR_SAT:T CHV_CFE:T NUM_CFE:T DT_DOC:DT"))
        .record(QStringLiteral("C120"),
                QStringLiteral("COD_DOC_IMP:N{2} NUM_DOC__IMP:T PIS_IMP:L(2) COFINS_IMP:L(2) NUM_ACDRAW:T"))
        .record(QStringLiteral("C130"),
                QStringLiteral("VL_SERV_NT:L(2) VL_BC_ISSQN:L(2) VL_ISSQN:L(2) VL_BC_IRRF:L(2) "
                               "VL_IRRF:L(2) VL_BC_PREV:L(2) VL_PREV:L(2)"))
        .record(QStringLiteral("C140"),
                QStringLiteral("IND_EMIT:N{2} IND_TIT:code(IndTit) DESC_TIT:T NUM_TIT:T QTD_PARC:N(2) VL_TIT:L(2)"),
                {QStringLiteral("C141")})
        .record(QStringLiteral("C141"), QStringLiteral("NUM_PARC:T DT_VCTO:DT VL_PARC:L(2)"))
        .record(QStringLiteral("C160"),
                QStringLiteral("COD_PART:T VEIC_ID:T QTD_VOL:N PESO_BRT:L(2) PESO_LIQ:L(2) UF_ID:T"))
        .record(QStringLiteral("C165"),
                QStringLiteral("COD_PART:T VEIC_ID:T COD_AUT:T NR_PASSE:T HORA:T TEMPER:T QTD_VOL:N PESO_BRT:L(2) "
                               "PESO_LIQ:L(2) NOM_MOT:T CPF:T UF_ID:T"))
        .record(QStringLiteral("C170"),
                QStringLiteral(
                    "NUM_ITEM:T COD_ITEM:T DESCR_COMPL:T QTD:L(4,\"#0.00000\") UNID:T VL_ITEM:L(2) VL_DESC:L(2) "
                    "IND_MOV:N{2} CST_ICMS:T(3) CFOP:T(4) COD_NAT:T VL_BC_ICMS:L(2) ALIQ_ICMS:L(2) VL_ICMS:L(2) "
                    "VL_BC_ICMS_ST:L(2) ALIQ_ST:L(2) VL_ICMS_ST:L(2) IND_APUR:code(IndApur) CST_IPI:T(2)? COD_ENQ:T "
                    "VL_BC_IPI:L(2) ALIQ_IPI:L(2) VL_IPI:L(2) CST_PIS:T(2)? VL_BC_PIS:L(2)? "
                    "ALIQ_PIS_PERC:L(4,\"#0.0000\")?[2012-01-01] ALIQ_PIS_PERC:L(2,\"#0.00\")?[<2012-01-01] "
                    "QUANT_BC_PIS:L(3,\"#0.000\")? ALIQ_PIS_R:L(4,\"#0.0000\")? VL_PIS:L(2)? CST_COFINS:T(2)? "
                    "VL_BC_COFINS:L(2)? ALIQ_COFINS_PERC:L(4,\"#0.0000\")?[2012-01-01] "
                    "ALIQ_COFINS_PERC:L(2,\"#0.00\")?[<2012-01-01] QUANT_BC_COFINS:L(3,\"#0.000\")? "
                    "ALIQ_COFINS_R:L(4,\"#0.0000\")? VL_COFINS:L(2)? COD_CTA:T VL_ABAT_NT:L(2)?[v112]"),
                {QStringLiteral("C171"), QStringLiteral("C172"), QStringLiteral("C173"), QStringLiteral("C174"),
                 QStringLiteral("C175"), QStringLiteral("C176"), QStringLiteral("C177"), QStringLiteral("C178"),
                 QStringLiteral("C179"), QStringLiteral("C180"), QStringLiteral("C181")})
        .record(QStringLiteral("C171"), QStringLiteral("NUM_TANQUE:T(3) QTDE:D(3)"))
        .record(QStringLiteral("C172"), QStringLiteral("VL_BC_ISSQN:L(2) ALIQ_ISSQN:L(2) VL_ISSQN:L(2)"))
        .record(QStringLiteral("C173"),
                QStringLiteral("LOTE_MED:T QTD_ITEM:D(3) DT_FAB:DT DT_VAL:DT IND_MED:N{5} TP_PROD:N{3} VL_TAB_MAX:L(2)"))
        .record(QStringLiteral("C174"), QStringLiteral("IND_ARM:N{2} NUM_ARM:T DESCR_COMPL:T"))
        .record(QStringLiteral("C175"), QStringLiteral("IND_VEIC_OPER:code(IndVeicOper) CNPJ:T UF:T CHASSI_VEIC:T"))
        .record(QStringLiteral("C176"),
                QStringLiteral(
                    "COD_MOD_ULT_E:T NUM_DOC_ULT_E:T SER_ULT_E:T DT_ULT_E:DT COD_PART_ULT_E:T QUANT_ULT_E:D(3) "
                    "VL_UNIT_ULT_E:D(3) VL_UNIT_BC_ST:D(3) CHAVE_NFE_ULT_E:T[2017-01-01] "
                    "NUM_ITEM_ULT_E:T[2017-01-01] VL_UNIT_BC_ICMS_ULT_E:D(2)?[2017-01-01] "
                    "ALIQ_ICMS_ULT_E:D(2)?[2017-01-01] VL_UNIT_LIMITE_BC_ICMS_ULT_E:D(2)?[2017-01-01] "
                    "VL_UNIT_ICMS_ULT_E:D(3)?[2017-01-01] ALIQ_ST_ULT_E:D(2)?[2017-01-01] "
                    "VL_UNIT_RES:D(3)?[2017-01-01] COD_RESP_RET:T[2017-01-01] COD_MOT_RES:code(CodMotRes)[2017-01-01] "
                    "CHAVE_NFE_RET:T[2017-01-01] COD_PART_NFE_RET:T[2017-01-01] SER_NFE_RET:T[2017-01-01] "
                    "NUM_NFE_RET:T[2017-01-01] ITEM_NFE_RET:T[2017-01-01] COD_DA:T[2017-01-01] NUM_DA:T[2017-01-01] "
                    "VL_UNIT_RES_FCP_ST:L(3)[2017-01-01][v112]"))
        .record(QStringLiteral("C177"), QStringLiteral("COD_INF_ITEM:T[v112] COD_SELO_IPI:T[<v112] QT_SELO_IPI:L(0)[<v112]"))
        .record(QStringLiteral("C178"), QStringLiteral("CL_ENQ:T VL_UNID:L(2) QUANT_PAD:D(3)"))
        .record(QStringLiteral("C179"),
                QStringLiteral("BC_ST_ORIG_DEST:L(2) ICMS_ST_REP:L(2) ICMS_ST_COMPL:L(2) BC_RET:L(2) ICMS_RET:L(2)"))
        .record(QStringLiteral("C180"),
                QStringLiteral("COD_RESP_RET:T QUANT_CONV:D(6) UNID:T VL_UNIT_CONV:D(6) VL_UNIT_ICMS_OP_CONV:D(6) "
                               "VL_UNIT_BC_ICMS_ST_CONV:D(6) VL_UNIT_ICMS_ST_CONV:D(6) VL_UNIT_FCP_ST_CONV:D(6) "
                               "COD_DA:T NUM_DA:T"))
        .record(QStringLiteral("C181"),
                QStringLiteral(
                    "COD_MOT_REST_COMPL:T QUANT_CONV:L(6) UNID:T COD_MOD_SAIDA:T SERIE_SAIDA:T ECF_FAB_SAIDA:T "
                    "NUM_DOC_SAIDA:T CHV_DFE_SAIDA:T DT_DOC_SAIDA:DT NUM_ITEM_SAIDA:T VL_UNIT_CONV_SAIDA:D(6)? "
                    "VL_UNIT_ICMS_OP_ESTOQUE_CONV_SAIDA:V(6) VL_UNIT_ICMS_ST_ESTOQUE_CONV_SAIDA:V(6) "
                    "VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV_SAIDA:V(6) VL_UNIT_ICMS_NA_OPERACAO_CONV_SAIDA:V(6) "
                    "VL_UNIT_ICMS_OP_CONV_SAIDA:V(6) VL_UNIT_ICMS_ST_CONV_REST:V(6) VL_UNIT_FCP_ST_CONV_REST:V(6) "
                    "VL_UNIT_ICMS_ST_CONV_COMPL:V(6) VL_UNIT_FCP_ST_CONV_COMPL:V(6)"))
        .record(QStringLiteral("C185"),
                QStringLiteral(
                    "NUM_ITEM:T COD_ITEM:T CST_ICMS:T CFOP:T COD_MOT_REST_COMPL:T QUANT_CONV:D(6) UNID:T "
                    "VL_UNIT_CONV:D(6) VL_UNIT_ICMS_NA_OPERACAO_CONV:V(6) VL_UNIT_ICMS_OP_CONV:V(6) "
                    "VL_UNIT_ICMS_OP_ESTOQUE_CONV:V(6) VL_UNIT_ICMS_ST_ESTOQUE_CONV:V(6) "
                    "VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV:V(6) VL_UNIT_ICMS_ST_CONV_REST:V(6) "
                    "VL_UNIT_FCP_ST_CONV_REST:V(6) VL_UNIT_ICMS_ST_CONV_COMPL:V(6) VL_UNIT_FCP_ST_CONV_COMPL:V(6)"))
        .record(QStringLiteral("C186"),
                QStringLiteral(
                    "NUM_ITEM:T COD_ITEM:T CST_ICMS:T CFOP:T COD_MOT_REST_COMPL:T QUANT_CONV:D(6) UNID:T "
                    "COD_MOD_ENTRADA:T SERIE_ENTRADA:T NUM_DOC_ENTRADA:T CHV_DFE_ENTRADA:T DT_DOC_ENTRADA:DT "
                    "NUM_ITEM_ENTRADA:T VL_UNIT_CONV_ENTRADA:D(6) VL_UNIT_ICMS_OP_CONV_ENTRADA:D(6) "
                    "VL_UNIT_BC_ICMS_ST_CONV_ENTRADA:D(6) VL_UNIT_ICMS_ST_CONV_ENTRADA:D(6) "
                    "VL_UNIT_FCP_ST_CONV_ENTRADA:D(6)"))
        .record(QStringLiteral("C190"),
                QStringLiteral("CST_ICMS:T(3) CFOP:T(4) ALIQ_ICMS:L(6,2) VL_OPR:L(2) VL_BC_ICMS:L(2) VL_ICMS:L(2) "
                               "VL_BC_ICMS_ST:L(2) VL_ICMS_ST:L(2) VL_RED_BC:L(2) VL_IPI:L(2) COD_OBS:T"),
                {QStringLiteral("C191")})
        .record(QStringLiteral("C191"), QStringLiteral("VL_FCP_OP:L(2) VL_FCP_ST:L(2) VL_FCP_RET:L(2)"))
        .record(QStringLiteral("C195"), QStringLiteral("COD_OBS:T TXT_COMPL:T"), {QStringLiteral("C197")})
        .record(QStringLiteral("C197"),
                QStringLiteral("COD_AJ:T DESCR_COMPL_AJ:T COD_ITEM:T VL_BC_ICMS:L(2) ALIQ_ICMS:L(6,2) VL_ICMS:L(2) "
                               "VL_OUTROS:L(2)"))
        .record(QStringLiteral("C990"), QStringLiteral("QTD_LIN_C:N"))
        .gate(QStringLiteral("C191"), QStringLiteral("[v112]"));

    b.when(QStringLiteral("C177"), [](const Record&, const SpedContext& c) { return c.uf == u"PE"; });

    b.prepare(QStringLiteral("C100"), {QStringLiteral("void"), QStringLiteral("nfce")},
              [](Record& r, const SpedContext& c, quint32& flags) {
                  const QString modelo = r.text(u"COD_MOD");
                  c.check(modelo != u"55" || r.integer(u"COD_SIT") == sdDoctoNumInutilizada ||
                              !r.text(u"CHV_NFE").trimmed().isEmpty(),
                          QStringLiteral("(C-C100) Nota: %s\r\n         Série: %s\r\n         Emitida no dia: %s\r\n"
                                         "         Modelo: %s\r\n         ChaveNF: %s\r\n"),
                          {r.text(u"NUM_DOC"), r.text(u"SER"), r.date(u"DT_DOC").toString(QStringLiteral("dd/MM/yyyy")),
                           modelo, r.text(u"CHV_NFE")});
                  const qint64 sit = r.integer(u"COD_SIT");
                  if (sit >= sdCancelado && sit <= sdDoctoNumInutilizada) {
                      r.set(u"DT_DOC", QDate());
                      r.set(u"DT_E_S", QDate());
                      r.set(u"IND_FRT", tfNenhum);
                      r.set(u"IND_PGTO", tpNenhum);
                      flags |= kVoid;
                  }
                  if (modelo == u"65")
                      flags |= kNfce;
              });
    b.prepare(QStringLiteral("C105"), {}, [](Record& r, const SpedContext& c, quint32&) {
        c.check(TXTValidaUF(r.text(u"UF")), QStringLiteral("(C-C105) UF DESTINO: A UF \"%s\" informada é inválida!"),
                {r.text(u"UF")});
    });

    b.listCheck(QStringLiteral("C120"), direction(tpSaidaPrestacao,
        "O RegistroC120, não deve ser gerado em movimentações de saída, no %s e no %s, conforme ATO COTEPE 09/08"));
    b.listCheck(QStringLiteral("C130"), direction(tpEntradaAquisicao,
        "O RegistroC130, não deve ser gerado em movimentações de entrada, no %s e no %s, conforme ATO COTEPE 09/08"));
    b.listCheck(QStringLiteral("C160"), direction(tpEntradaAquisicao,
        "O RegistroC160, não deve ser gerado em movimentações de entrada, no %s e no %s, conforme ATO COTEPE 09/08"));
    b.listCheck(QStringLiteral("C165"), direction(tpEntradaAquisicao,
        "O RegistroC165, não deve ser gerado em movimentações de entrada, no %s e no %s, conforme ATO COTEPE 09/08"));
    b.listCheck(QStringLiteral("C180"),
        stRule("O RegistroC180, não deve ser gerado em movimentações de saída ou %s, conforme ATO COTEPE 09/08"));
    b.listCheck(QStringLiteral("C181"),
        stRule("O RegistroC181, não deve ser gerado em movimentações de saída ou %s, conforme ATO COTEPE 09/08"));
    declareBlocoCConsumidor(b);
    declareBlocoCEcf(b);
    declareBlocoCEnergia(b);
    declareBlocoCSat(b);
    b.resolve();
}

}  // namespace

const BlockLayout& layoutBlocoC()
{
    static BlockLayout layout(u'C', codigoSped);
    static const bool declared = (declare(layout), true);
    Q_UNUSED(declared);
    return layout;
}

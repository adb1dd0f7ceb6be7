// Production follow-up and warehouse document operations: the inputs of a follow-up's products,
// by their bills of materials, into production and warehouse documents.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"

namespace {
using P = TGerarProcedimentosBD;

// The input rows of the follow-up: one per product and input of its bill of materials. With mode
// "1" the produced plus lost quantity counts, otherwise the planned one.
const char* const kInsumosAcompanhamento =
    "from itensapp i join prod_composicoes c on c.pro_codigo = i.pro_codigo "
    "join insumos ins on ins.ins_codigo = c.ins_codigo where i.app_numero = :p_app";
const char* const kQtdeModo =
    "iif(:p_status = '1', c.prc_quant * (i.iap_qtdeproduzida + coalesce(i.iap_qtdeperdida, 0)), "
    "c.prc_quant * i.iap_qtdeprevista)";

// A production exit (133) or entry (134) of one product (Tipo "I") or of those not yet taken ("T").
const char* const kDocumentoProducao = R"(
execute block (p_app integer = :NUMERO, p_loja integer = :LOJA, p_usuario integer = :USUARIO,
               p_tipo varchar(1) = :TIPO, p_produto varchar(14) = :PRODUTO, p_status varchar(1) = :STATUS)
as
declare variable numero integer;
begin
    numero = gen_id(%1, 1);
    update acomp_producao set %2 = :numero where app_numero = :p_app;
    %3;
    insert into %4 select :numero, gen_id(%5, 1), %6
    %7 and ((:p_tipo = 'I' and i.pro_codigo = :p_produto) or (:p_tipo = 'T' and i.%8 = 'N'));
    if (p_tipo = 'I') then
        update itensapp set %8 = 'S' where app_numero = :p_app and pro_codigo = :p_produto;
    else if (p_tipo = 'T') then
        update itensapp set %8 = 'S' where app_numero = :p_app and %8 = 'N';
end)";

QString documentoProducao(bool saida)
{
    const QString qtde = QString::fromUtf8(kQtdeModo);
    const QString saidaItens = QStringLiteral("ins.ins_codigo, i.pro_codigo, %1, ins.ins_prccompra, ins.ins_prccompra * %1, "
                                              "iif(:p_status = '1', i.iap_qtdeproduzida, i.iap_qtdeprevista)")
                                   .arg(qtde);
    const QString entradaItens = QStringLiteral("ins.ins_codigo, %1, ins.ins_prccompra, ins.ins_prccompra * %1").arg(qtde);
    return QString::fromUtf8(kDocumentoProducao)
        .arg(saida ? QStringLiteral("gen_numerospd") : QStringLiteral("gen_numeroepd"),
             saida ? QStringLiteral("spd_numero") : QStringLiteral("epd_numero"),
             saida ? QStringLiteral("insert into saidas_producao (spd_numero, sit_codigo, loj_codigo, usu_codigo, spd_data, "
                                    "spd_hora, spd_obs, spd_total, spd_quantidade, spd_tipomov) values (:numero, 1, :p_loja, "
                                    ":p_usuario, current_date, current_time, 'GERADO DO ACP: NO: ' || :p_app, 0, 0, '1')")
                   : QStringLiteral("insert into entradas_producao (epd_numero, sit_codigo, loj_codigo, usu_codigo, epd_data, "
                                    "epd_hora, epd_obs, epd_total, epd_quantidade) values (:numero, 1, :p_loja, :p_usuario, "
                                    "current_date, current_time, 'GERADO DO ACP: NO: ' || :p_app, 0, 0)"),
             saida ? QStringLiteral("itensspd (spd_numero, isp_numero, ins_codigo, pro_codigo, isp_qtde, isp_preco, isp_total, isp_qtdepro)")
                   : QStringLiteral("itensepd (epd_numero, iep_numero, ins_codigo, iep_qtde, iep_preco, iep_total)"),
             saida ? QStringLiteral("gen_numeroisp") : QStringLiteral("gen_numeroiep"),
             saida ? saidaItens : entradaItens, QString::fromUtf8(kInsumosAcompanhamento),
             saida ? QStringLiteral("iap_gerado") : QStringLiteral("iap_geradoentrada"));
}

// A warehouse entry (136) or exit (137) of every input of the follow-up at planned quantities.
const char* const kDocumentoAlmox = R"(
execute block (p_app integer = :NUMERO, p_loja integer = :LOJA, p_usuario integer = :USUARIO%1)
as
declare variable numero integer;
begin
    numero = gen_id(%2, 1);
    %3;
    insert into %4 select :numero, gen_id(%5, 1), ins.ins_codigo,
        coalesce(c.prc_quant, 0) * coalesce(i.iap_qtdeprevista, 0), coalesce(ins.ins_prccompra, 0), %6
    %7;
    update acomp_producao set %8 = :numero where app_numero = :p_app;
end)";

QString documentoAlmox(bool saida)
{
    return QString::fromUtf8(kDocumentoAlmox)
        .arg(saida ? QStringLiteral(", p_departamento integer = :DEPARTAMENTO") : QString(),
             saida ? QStringLiteral("gen_numerosal") : QStringLiteral("gen_numeroeal"),
             saida ? QStringLiteral("insert into saidas_almox (sal_numero, sit_codigo, loj_codigo, usu_codigo, dep_codigo, sal_data, "
                                    "sal_hora, sal_total, sal_quantidade, sal_obs) values (:numero, 2, :p_loja, :p_usuario, "
                                    ":p_departamento, current_date, current_time, 0, 0, 'ACOMP. PRODUCAO NÚMERO: ' || :p_app)")
                   : QStringLiteral("insert into entradas_almox (eal_numero, sit_codigo, loj_codigo, cre_codigo, usu_codigo, eal_data, "
                                    "eal_hora, eal_total, eal_quantidade, eal_obs) values (:numero, 2, :p_loja, 1, :p_usuario, "
                                    "current_date, current_time, 0, 0, 'ACOMP. PRODUCAO NÚMERO: ' || :p_app)"),
             saida ? QStringLiteral("itenssal (sal_numero, isa_numero, ins_codigo, isa_qtde, isa_preco, isa_total)")
                   : QStringLiteral("itenseal (eal_numero, iea_numero, ins_codigo, iea_qtde, iea_preco, iea_total)"),
             saida ? QStringLiteral("gen_numeroisa") : QStringLiteral("gen_numeroiea"),
             saida ? QStringLiteral("cast(cast(coalesce(ins.ins_prccompra, 0) * coalesce(c.prc_quant, 0) as numeric(18,4)) "
                                    "* coalesce(i.iap_qtdeprevista, 0) as numeric(18,4))")
                   : QStringLiteral("coalesce(ins.ins_prccompra, 0) * coalesce(c.prc_quant, 0) * coalesce(i.iap_qtdeprevista, 0)"),
             QString::fromUtf8(kInsumosAcompanhamento),
             saida ? QStringLiteral("sal_numero") : QStringLiteral("eal_numero"));
}

}  // namespace

void addProductionOperations(OperationCatalogue& c)
{
    const QList<OperationBinding> producao = {{"NUMERO", &P::IdNumero}, {"LOJA", &P::IdLoja1}, {"USUARIO", &P::IdUsuario},
                                              {"TIPO", &P::Tipo},        {"PRODUTO", &P::IdProduto}, {"STATUS", &P::Status}};
    const QList<OperationBinding> almox = {{"NUMERO", &P::IdNumero}, {"LOJA", &P::IdLoja1}, {"USUARIO", &P::IdUsuario}};
    c.add({.code = 133, .sql = documentoProducao(true), .bindings = producao});
    c.add({.code = 134, .sql = documentoProducao(false), .bindings = producao});
    c.add({.code = 136, .sql = documentoAlmox(false), .bindings = almox});
    c.add({.code = 137, .sql = documentoAlmox(true), .bindings = almox + QList<OperationBinding>{{"DEPARTAMENTO", &P::IdDepartamento}}});
}

// Fiscal documents from sales, coupons and manifests: the invoice variants of a sale, one NF-e for
// a customer's coupons of a period, copies of fiscal exits and electronic manifests, and the
// accounting platform's XML identifiers.
#include "data/operations/families.h"
#include "data/operations/invoiceblock.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"
#include "data/operations/procedurecall.h"

namespace {
using P = TGerarProcedimentosBD;

// The coupons (NFC-e, or CF-e of one SAT module) that a customer received in a store during a
// period and that no invoice gathers yet.
const char* const kCuponsDoPeriodo =
    "sda.cli_codigo = :p_cliente and sda.sda_data between :p_data1 and :p_data2 and sda.sit_codigo = 2 "
    "and sda.loj_codigo = :p_loja and coalesce(sda.ntf_numero, 0) = 0 "
    "and (:p_modulo = 'N' and sda.sda_especie = '9' "
    "or :p_modulo <> 'N' and substring(sda.sda_chave from 23 for 9) = :p_modulo)";

// One NF-e (CFOP 5929) for the coupons of the period; returns its number, drawn also when no
// coupon qualifies. Cancelled coupon lines are not invoiced.
QString notaDosCupons()
{
    return QStringLiteral(R"(
execute block (p_cliente integer = :CLIENTE, p_loja integer = :LOJA, p_data1 date = :DATA1, p_data2 date = :DATA2,
    p_modulo varchar(15) = :MODULO, p_usuario integer = :USUARIO, p_obs varchar(100) = :OBS)
returns (id integer)
as
declare variable numero_nf integer;
declare variable ntf_numero integer;
declare variable loj_codigo integer;
begin
    loj_codigo = p_loja;
%1    id = ntf_numero;
%2
    insert into itensntf (ntf_numero, inf_numero, pro_codigo, inf_qtde, inf_preco, inf_total, inf_liquido,
        inf_percdesc, inf_valordesc, naf_cfop, icm_codigo, pis_codigo, cof_codigo, inf_sit_trib, inf_item,
        inf_prccompra, inf_prccusto, inf_adicionais, inf_percicms, inf_percipi, inf_perc_red_icms, inf_vrbc,
        inf_vrseguro, inf_vrii, inf_vrbcst, inf_vricmsst, inf_vrfrete, inf_vroutras, inf_vrbcipi, inf_percst)
    select :ntf_numero, gen_id(gen_numeroinf, 1), isa.pro_codigo, isa.isa_qtde, isa.isa_preco, isa.isa_total,
        isa.isa_liquido, isa.isa_percdesc, isa.isa_desconto, 5929, 41, 49, 49, 'N',
        row_number() over (order by sda.sda_numero, isa.isa_numero), p.pro_prccompra, p.pro_prccusto,
        'NOSSO NÚM: ' || isa.sda_numero, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0
    from itens_sda isa
    join saidas_apoio sda on sda.sda_numero = isa.sda_numero
    join produtos p on p.pro_codigo = isa.pro_codigo
    where %3 and coalesce(isa.isa_cancelado, 'N') <> 'S';
    update saidas_apoio sda set sda.ntf_numero = :ntf_numero where %3;
    suspend;
end)")
        .arg(numerarNota(),
             cabecalhoNota("cli_codigo, loj_codigo, naf_cfop, ntf_tipo, ntf_obs, ntf_sistema, ntf_mod_ref, ntf_numsat",
                           "sda.cli_codigo, :p_loja, 5929, 'S', :p_obs, 'N', iif(:p_modulo = 'N', '65', '59'), "
                           "iif(:p_modulo = 'N', null, :p_modulo)",
                           QStringLiteral("from saidas_apoio sda where sda.sda_numero = (select min(sda.sda_numero) "
                                          "from saidas_apoio sda where %1)")
                               .arg(QLatin1String(kCuponsDoPeriodo))),
             QLatin1String(kCuponsDoPeriodo));
}

BuiltStatement cuponsDoPeriodo(const P& p, const OperationEnvironment&)
{
    static const QString sql = notaDosCupons();
    BuiltStatement s(sql);
    const QString formato = QStringLiteral("dd/MM/yyyy");
    s.values.append({QStringLiteral("OBS"), QStringLiteral("NF-e gerada em periodo de %1 ate %2")
                                                .arg(p.Data1.toString(formato), p.Data2.toString(formato))});
    return s;
}

// A copy of a fiscal exit with its lines and payments, open and with zero totals.
const char* const kCopiaSaida = R"(
execute block (p_saida integer = :SAIDA, p_usuario integer = :USUARIO)
as
declare variable numeroint integer;
begin
    numeroint = gen_id(gen_numerosda, 1);
    insert into saidas_apoio (sda_numero, sit_codigo, usu_codigo, sda_vricms, sda_vrbasecalc, sda_total,
        sda_quantidade, sda_liquido, cli_codigo, loj_codigo, naf_cfop, sda_tipomov, sda_data, sda_dataemissaonf,
        sda_databaixa, sda_hora, sda_especie, sda_prazo, sda_formaemissao, sda_percdesc)
    select :numeroint, 1, :p_usuario, 0.00, 0.00, 0.00,
        0.00, 0.00, cli_codigo, loj_codigo, naf_cfop, sda_tipomov, sda_data, sda_dataemissaonf,
        sda_databaixa, sda_hora, sda_especie, sda_prazo, sda_formaemissao, sda_percdesc
    from saidas_apoio where sda_numero = :p_saida;
    insert into itens_sda (sda_numero, isa_numero, pro_codigo, isa_qtde, isa_preco, isa_percicms, isa_total,
        isa_liquido, isa_desconto, isa_percdesc, naf_cfop, icm_codigo, pis_codigo, cof_codigo, cnr_codigo, isa_item,
        cis_codigo)
    select :numeroint, gen_id(gen_numeroisa, 1), pro_codigo, isa_qtde, isa_preco, isa_percicms, isa_total,
        isa_liquido, isa_desconto, isa_percdesc, naf_cfop, icm_codigo, pis_codigo, cof_codigo, cnr_codigo, isa_item,
        cis_codigo
    from itens_sda where sda_numero = :p_saida
    order by isa_numero;
    insert into financeirosda (sda_numero, fin_numero, plp_codigo, fpg_codigo, fin_valorfpg, fin_valorpago)
    select :numeroint, gen_id(gen_numerofsd, 1), plp_codigo, fpg_codigo, fin_valorfpg, fin_valorpago
    from financeirosda where sda_numero = :p_saida
    order by fin_numero;
end)";

// A copy of an electronic manifest with its documents under the store's next manifest number.
// The copy starts with zero weight and value: the manifest's trigger adds each document's as it
// is inserted.
const char* const kCopiaManifesto = R"(
execute block (p_manifesto integer = :MANIFESTO, p_numme integer = :NUMME, p_usuario integer = :USUARIO)
as
declare variable numeroint integer;
begin
    numeroint = gen_id(gen_numeromne, 1);
    insert into manifestoseletronicos (mne_numero, sit_codigo, mne_data, mne_hora, usu_codigo, mne_numme, mne_ciot,
        loj_codigo, mne_ufcarga, mne_ufdescarga, mne_obs, mne_protocolo, mne_tipoemitente, mne_modelocarga,
        mne_dataalteracao, mne_dataemissao, mne_mun_codigoinicarga, vei_placa, pre_codigo, mne_infadfisco,
        mne_dataencerra, mne_horaencerra, mne_pesobruto, mne_totalcarga, mne_ufspercurso, reb_placa, mne_datasaida,
        mne_horasaida, mne_tipotransportador, mne_responsavelseguro, mne_responsavelcnpj_cpf, seg_codigo, reb_placa2,
        reb_placa3, mne_cnpjcontratante, mne_averbacoes1, mne_averbacoes2, pro_codigo, mne_cepcarga, mne_cepdescarga,
        mne_rntrc_contratante)
    select :numeroint, 1, current_date, current_time, :p_usuario, :p_numme, mne_ciot,
        loj_codigo, mne_ufcarga, mne_ufdescarga, mne_obs, mne_protocolo, mne_tipoemitente, mne_modelocarga,
        mne_dataalteracao, mne_dataemissao, mne_mun_codigoinicarga, vei_placa, pre_codigo, mne_infadfisco,
        mne_dataencerra, mne_horaencerra, 0, 0, mne_ufspercurso, reb_placa, mne_datasaida,
        mne_horasaida, mne_tipotransportador, mne_responsavelseguro, mne_responsavelcnpj_cpf, seg_codigo, reb_placa2,
        reb_placa3, mne_cnpjcontratante, mne_averbacoes1, mne_averbacoes2, pro_codigo, mne_cepcarga, mne_cepdescarga,
        mne_rntrc_contratante
    from manifestoseletronicos where mne_numero = :p_manifesto;
    insert into itensmne (ime_numero, mne_numero, ime_chave, mun_codigo, ime_pesobruto, ime_totalcarga, odf_codigo,
        ime_numorig, tuc_codigo, ime_ident_unid_carga, tut_codigo, ime_ident_unid_transporte,
        ime_lacre_unid_transporte, ime_lacre_unid_carga, ime_indreentrega, ime_segcodbarra)
    select gen_id(gen_numeroitm, 1), :numeroint, ime_chave, mun_codigo, ime_pesobruto, ime_totalcarga, odf_codigo,
        ime_numorig, tuc_codigo, ime_ident_unid_carga, tut_codigo, ime_ident_unid_transporte,
        ime_lacre_unid_transporte, ime_lacre_unid_carga, ime_indreentrega, ime_segcodbarra
    from itensmne where mne_numero = :p_manifesto
    order by ime_numero;
end)";

// The platform's identifier of an exit's authorisation XML (reason 2) or cancellation XML.
BuiltStatement idXmlSaida(const P& p, const OperationEnvironment&)
{
    return p.IdMotivo == 2
             ? QStringLiteral("update saidas_apoio set sda_idxml = :ID where sda_numero = :NUMERO")
             : QStringLiteral("update saidas_apoio set sda_idxmlcanc = :ID where sda_numero = :NUMERO");
}

// An invoice keeps only its authorisation XML's identifier.
BuiltStatement idXmlNota(const P& p, const OperationEnvironment&)
{
    if (p.IdMotivo != 2)
        throw OperationRefused(
            QStringLiteral("Motivo %1 não aceito: a nota fiscal guarda só o identificador do XML de autorização (motivo 2).")
                .arg(p.IdMotivo));
    return QStringLiteral("update notasfiscais set ntf_idxml = :ID where ntf_numero = :NUMERO");
}

}  // namespace

void addFiscalDocumentOperations(OperationCatalogue& c)
{
    const OperationBinding numero{"NUMERO", &P::IdNumero};
    const OperationBinding usuario{"USUARIO", &P::IdUsuario};
    const OperationBinding loja{"LOJA", &P::IdLoja1};

    c.add(procedureCall(168, "gerar_nf_da_venda51st", {numero, usuario, loja}));
    c.add(procedureCall(169, "g_nf_vendadedevolucao51", {numero, usuario, loja}));
    c.add({.code = 170, .sql = QString::fromUtf8(kCopiaSaida), .bindings = {{"SAIDA", &P::IdNumero}, usuario}});
    c.add(procedureCall(171, "gerar_nf_da_venda51positivo", {numero, usuario, loja}));
    c.add(procedureCall(172, "gerar_nf_da_venda51negativo", {numero, usuario, loja}));
    c.add({.code = 175,
           .bindings = {{"CLIENTE", &P::IdCliente}, loja, {"DATA1", &P::Data1}, {"DATA2", &P::Data2},
                        {"MODULO", &P::NumDoc}, usuario},
           .result = OperationDef::Result::CodigoRetorno,
           .build = cuponsDoPeriodo});
    c.add(procedureCall(185, "gerar_nf_da_venda51rateio", {numero, usuario, loja}));
    c.add({.code = 186,
           .sql = QString::fromUtf8(kCopiaManifesto),
           .bindings = {{"MANIFESTO", &P::IdNumero}, {"NUMME", &P::IdNumero2}, usuario}});
    c.add({.code = 187, .bindings = {numero, {"ID", &P::NumDoc}}, .silent = true, .build = idXmlSaida});
    c.add({.code = 188, .bindings = {numero, {"ID", &P::NumDoc}}, .silent = true, .build = idXmlNota});
}

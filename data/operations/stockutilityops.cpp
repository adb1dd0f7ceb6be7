// Purchase, fiscal-stock and stock utility operations.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"

namespace {
using P = TGerarProcedimentosBD;

// The right of the stock utilities that rewrite a whole store's stock: checked here as well as at
// the form that offers them.
constexpr int kDireitoUtilitariosEstoque = 8;

// The fiscal-stock exit of a sales document. The store's fiscal-stock mode is read from LOJAS
// here, in the same transaction, so no client list is consulted or moved. The exit's totals are
// summed from its items before its net is compared with the sale's.
const char* const kSaidaApoioDaVenda = R"(
execute block (p_venda integer = :NUMERO, p_loja integer = :LOJA, p_usuario integer = :USUARIO)
as
declare variable ven_tipo varchar(1);
declare variable id integer;
declare variable totaldesc numeric(15,2);
declare variable ven_percdesc numeric(18,5);
declare variable vlrtotal numeric(15,2);
declare variable vlrliquidodav numeric(15,2);
declare variable vlrliquidocf numeric(15,2);
declare variable vlrdesc numeric(15,2);
declare variable loj_estoqueapoio varchar(1);
declare variable itens integer;
declare variable pro_codigo varchar(14);
declare variable qtde numeric(15,4);
declare variable preco_dav numeric(15,4);
declare variable preco_fiscal numeric(15,4);
declare variable total_dav numeric(15,2);
declare variable liquido_dav numeric(15,2);
declare variable desconto_dav numeric(15,2);
declare variable serial varchar(30);
declare variable percacresc numeric(15,4);
declare variable acrescimo numeric(15,2);
declare variable imposto varchar(1);
declare variable reducao numeric(15,4);
declare variable cfop integer;
declare variable icm_codigo integer;
declare variable pis_codigo integer;
declare variable cof_codigo integer;
declare variable cnr_codigo integer;
declare variable cis_codigo integer;
declare variable preco_rateado numeric(15,4);
declare variable preco numeric(15,4);
declare variable total numeric(15,2);
declare variable liquido numeric(15,2);
declare variable desconto numeric(15,2);
declare variable quantidade numeric(15,4);
begin
    select coalesce(ven_totaldesc, 0) from vendas where ven_numero = :p_venda into :totaldesc;
    select coalesce(loj_estoqueapoio, 'N') from lojas where loj_codigo = :p_loja into :loj_estoqueapoio;
    select coalesce(cpl_perfil, '1') from config_perfil_lojas where loj_codigo = :p_loja and pfl_codigo = 227
    into :ven_tipo;
    select sum(ivd_total), sum(coalesce(ivd_desconto, 0)), sum(ivd_liquido) from itensven
    where ven_numero = :p_venda and ivd_operacao = 'V'
    into :vlrtotal, :vlrdesc, :vlrliquidodav;
    ven_percdesc = coalesce(:totaldesc / nullif(:vlrtotal, 0) * 100, 0);
    id = gen_id(gen_numerosda, 1);
    insert into saidas_apoio (sda_numero, cli_codigo, sit_codigo, loj_codigo, usu_codigo, sda_data, sda_dataalteracao,
        sda_dataemissaonf, sda_hora, sda_total, sda_quantidade, sda_percdesc, sda_desconto, sda_liquido, ven_numero,
        naf_cfop, sda_especie, sda_prazo, sda_obs, sda_sistema, sda_numdavpvd, sda_operacao)
    select :id, cli_codigo, 1, :p_loja, :p_usuario, current_date, current_date,
        current_date, current_time, 0, 0, 0, 0, 0, :p_venda,
        5102, '5', '0', ven_obs, ven_sistema, coalesce(ven_numdav, :p_venda), 'D'
    from vendas where ven_numero = :p_venda;
    for select i.pro_codigo, i.ivd_qtde, i.ivd_preco, i.ivd_prcfiscal, i.ivd_total, i.ivd_liquido, i.ivd_desconto,
            substring(i.ivd_infadicionais from 1 for 30), coalesce(i.ivd_percacresc, 0), coalesce(i.ivd_acrescimo, 0),
            est.pro_imposto, coalesce(pro.pro_reducaoicms, 0), coalesce(est.naf_cfop, 5102), coalesce(est.icm_codigo, 0),
            coalesce(est.pis_codigo, 1), coalesce(est.cof_codigo, 1), est.cnr_codigo, est.cis_codigo
        from itensven i
        join produtos pro on pro.pro_codigo = i.pro_codigo
        join estoque est on est.pro_codigo = i.pro_codigo and est.loj_codigo = :p_loja
        where i.ven_numero = :p_venda and i.ivd_operacao = 'V' and i.loj_codigo = :p_loja
          and (:loj_estoqueapoio is distinct from 'P'
               or (coalesce(est.est_apoio, 0) >= i.ivd_qtde and coalesce(est.est_apoio, 0) > 0))
        order by i.pro_codigo
        into :pro_codigo, :qtde, :preco_dav, :preco_fiscal, :total_dav, :liquido_dav, :desconto_dav, :serial,
             :percacresc, :acrescimo, :imposto, :reducao, :cfop, :icm_codigo, :pis_codigo, :cof_codigo,
             :cnr_codigo, :cis_codigo
    do
    begin
        -- The item's share of the sale's discount, per unit.
        preco_rateado = (total_dav - total_dav * ven_percdesc / 100) / nullif(qtde, 0);
        desconto = 0;
        if (ven_tipo = '2') then
            preco = iif(preco_fiscal > 0, preco_fiscal, preco_dav);
        else if (ven_tipo = '1' and vlrdesc > 0) then
            preco = preco_dav;
        else if (ven_tipo = '1') then
            preco = preco_rateado;
        else
        begin
            preco = iif(preco_fiscal > 0, preco_fiscal, preco_rateado);
            if (vlrdesc > 0) then
                desconto = desconto_dav;
        end
        total = preco * qtde;
        liquido = total;
        if (ven_tipo = '1' and vlrdesc > 0) then
        begin
            total = total_dav;
            liquido = liquido_dav;
            desconto = desconto_dav;
        end
        insert into itens_sda (sda_numero, isa_numero, pro_codigo, isa_qtde, isa_preco, isa_total, isa_liquido,
            isa_desconto, isa_percicms, isa_percipi, isa_perc_red_icms, naf_cfop, icm_codigo, pis_codigo, cof_codigo,
            isa_serial, isa_percdesc, isa_cancelado, isa_percacresc, isa_acrescimo, isa_sit_trib, cnr_codigo, cis_codigo)
        values (:id, gen_id(gen_numeroivd, 1), :pro_codigo, :qtde, :preco, :total, :liquido, :desconto,
            case :imposto when '1' then 17.00 when '2' then 25.00 when '3' then 7.00 when '4' then 12.00
                when '5' then 27.00 when '6' then 7.37 when '7' then 5.60 when '8' then 8.00 when '9' then 4.00
                when '0' then 18.00 when 'A' then 5.93 when 'B' then 9.32 when 'C' then 28.00
                when 'I' then 0 when 'S' then 0 when 'N' then 0 else 17 end,
            0, :reducao, :cfop, :icm_codigo, :pis_codigo, :cof_codigo, :serial, 0, 'N', :percacresc, :acrescimo,
            :imposto, :cnr_codigo, :cis_codigo);
    end
    select count(*), sum(isa_total), sum(isa_qtde), sum(isa_liquido), sum(isa_desconto) from itens_sda where sda_numero = :id
    into :itens, :total, :quantidade, :vlrliquidocf, :desconto;
    if (itens = 0) then
    begin
        delete from saidas_apoio where sda_numero = :id;
        exit;
    end
    update saidas_apoio set sda_total = :total, sda_quantidade = :quantidade, sda_liquido = :vlrliquidocf,
        sda_desconto = :desconto
    where sda_numero = :id;
    if (vlrliquidocf = vlrliquidodav) then
        insert into financeirosda (sda_numero, fin_numero, plp_codigo, fpg_codigo, fin_valorfpg, fin_valorpago)
        select :id, gen_id(gen_numeroisa, 1), pp1_codigo, fp1_codigo, :vlrliquidocf, :vlrliquidocf
        from vendas where ven_numero = :p_venda and fp1_codigo > 0 and ven_totalpp1 > 0;
    update vendas set ven_operacao = 'C', sda_numero = :id where ven_numero = :p_venda;
end)";

// A purchase entry's quantities received on its orders (type 2 takes them back); an order with
// nothing left due is closed, never by taking back.
const char* const kRecebidoDosPedidos = R"(
execute block (p_compra integer = :NUMERO, p_tipo integer = :TIPO)
as
declare variable icp_qtde numeric(15,2);
declare variable pro_codigo varchar(14);
declare variable ped_numero integer;
begin
    for select i.pro_codigo, coalesce(i.icp_qtde, 0), coalesce(i.ped_numero, c.ped_numero)
        from itenscom i join compras c on c.com_numero = i.com_numero
        where i.com_numero = :p_compra
        into :pro_codigo, :icp_qtde, :ped_numero
    do
    begin
        if (p_tipo = 2) then
        begin
            if (icp_qtde > 0) then
                update itensped set itp_qtdeent = coalesce(itp_qtdeent, 0) - :icp_qtde
                where ped_numero = :ped_numero and pro_codigo = :pro_codigo;
        end
        else
        begin
            update itensped set itp_qtdeent = coalesce(itp_qtdeent, 0) + :icp_qtde
            where ped_numero = :ped_numero and pro_codigo = :pro_codigo;
            if (icp_qtde > 0 and (select coalesce(sum(coalesce(itp_qtde, 0) - coalesce(itp_qtdeent, 0)), 0)
                                  from itensped where ped_numero = :ped_numero) <= 0) then
                update pedidos set sit_codigo = 2, ped_databaixa = current_date where ped_numero = :ped_numero;
        end
    end
end)";

const char* const kRecebidoDoProduto = R"(
execute block (p_pedido integer = :NUMERO, p_produto varchar(14) = :PRODUTO, p_qtde numeric(15,2) = :QTD, p_tipo varchar(1) = :TIPO)
as
begin
    update itensped set itp_qtdeent = coalesce(itp_qtdeent, 0) + iif(:p_tipo = 'I', :p_qtde, -:p_qtde)
    where ped_numero = :p_pedido and pro_codigo = :p_produto;
end)";

// The note every automatic adjustment document carries, and the store's adjustment parameters:
// null when the store has no row for the parameter, the default when its value is empty.
const char* const kCabecalhoAcerto = R"(
execute block (p_loja integer = :LOJA, p_usuario integer = :USUARIO, p_data date = :DATA1%1)
as
declare variable numero integer;
declare variable numero2 integer;
declare variable obs varchar(100);
declare variable cfop_saida integer;
declare variable cfop_entrada integer;
declare variable icms integer;
begin
    obs = 'ACERTO FEITO AUTOMATICAMENTE PELO USUARIO-' || :p_usuario;
    select first 1 coalesce(cpl_valor, 5102) from config_perfil_lojas where loj_codigo = :p_loja and pfl_codigo = 217
    into :cfop_saida;
    select first 1 coalesce(cpl_valor, 1102) from config_perfil_lojas where loj_codigo = :p_loja and pfl_codigo = 218
    into :cfop_entrada;
    select first 1 coalesce(cpl_valor, 0) from config_perfil_lojas where loj_codigo = :p_loja and pfl_codigo = 212
    into :icms;
%2
end)";

// Fiscal stock equal to physical.
const char* const kApoioIgualFisico = R"(
    numero = gen_id(gen_numeroeta, 1);
    insert into entradas_apoio (eta_numero, loj_codigo, sit_codigo, usu_codigo, eta_data, eta_dataemissaonf, eta_hora,
        eta_dataalteracao, eta_tipo, naf_cfop, eta_numeronf, cre_codigo, eta_especie, eta_prazo, eta_total,
        eta_quantidade, eta_obs1, eta_tipomov)
    values (:numero, :p_loja, 2, :p_usuario, :p_data, :p_data, current_time, current_date, '1', :cfop_entrada,
        :numero, 1, '1', '0', 0, 0, :obs, '3');
    insert into itens_eta (eta_numero, ita_numero, pro_codigo, ita_qtde, ita_preco, ita_total, ita_liquido, ita_vlrtotal,
        naf_cfop, icm_codigo, pis_codigo, cof_codigo)
    select :numero, gen_id(gen_numeroita, 1), e.pro_codigo, e.est_atual, p.pro_prccomprafiscal,
        e.est_atual * p.pro_prccomprafiscal, e.est_atual * p.pro_prccomprafiscal, e.est_atual * p.pro_prccomprafiscal,
        :cfop_entrada, :icms, e.pis_codigoent, e.cof_codigoent
    from estoque e join produtos p on p.pro_codigo = e.pro_codigo
    where e.loj_codigo = :p_loja and coalesce(e.est_atual, 0) > 0;)";

// Physical stock equal to fiscal.
const char* const kFisicoIgualApoio = R"(
    numero = gen_id(gen_numeroace, 1);
    insert into acertos (ace_numero, loj_codigo, sit_codigo, usu_codigo, ace_data, ace_hora, ace_dataalteracao, ace_tipo,
        ace_quantidade, ace_total, ace_obs1)
    values (:numero, :p_loja, 2, :p_usuario, :p_data, current_time, current_date, '1', 0, 0, :obs);
    insert into itensace (ace_numero, iac_numero, pro_codigo, iac_tipoace, iac_qtde, iac_qtdecontada, iac_estatual,
        iac_preco, iac_total)
    select :numero, gen_id(gen_numeroiac, 1), e.pro_codigo, 'E', e.est_apoio, e.est_apoio, e.est_apoio,
        coalesce(p.pro_prccomprafiscal, 0), e.est_apoio * coalesce(p.pro_prccomprafiscal, 0)
    from estoque e join produtos p on p.pro_codigo = e.pro_codigo
    where e.loj_codigo = :p_loja and e.est_apoio > 0;)";

// Zeroing the physical stock: one adjustment taking positives out and negatives in.
const char* const kZerarFisico = R"(
    numero = gen_id(gen_numeroace, 1);
    insert into acertos (ace_numero, loj_codigo, sit_codigo, usu_codigo, ace_data, ace_hora, ace_dataalteracao, ace_tipo,
        ace_quantidade, ace_total, ace_obs1, ace_databaixa, ace_horabaixa)
    values (:numero, :p_loja, 2, :p_usuario, :p_data, current_time, current_date, '0', 0, 0, :obs, current_date,
        current_time);
    insert into itensace (ace_numero, iac_numero, pro_codigo, iac_tipoace, iac_qtde, iac_preco, iac_total,
        iac_qtdecontada, iac_estatual)
    select :numero, gen_id(gen_numeroiac, 1), est.pro_codigo, iif(est.est_atual > 0, 'S', 'E'), abs(est.est_atual),
        coalesce(pro.pro_prccompra, pro.pro_prccomprafiscal, 0),
        abs(est.est_atual) * coalesce(pro.pro_prccompra, pro.pro_prccomprafiscal, 0), 0, coalesce(est.est_atual, 0)
    from estoque est join produtos pro on pro.pro_codigo = est.pro_codigo
    where est.loj_codigo = :p_loja and %1
      and iif(:p_tipo = 'P', iif(coalesce(est.est_atual, 0) > 0, 1, 0),
              iif(:p_tipo = 'N', iif(coalesce(est.est_atual, 0) < 0, 1, 0),
                  iif(coalesce(est.est_atual, 0) <> 0, 1, 0))) = 1;)";

// Zeroing the fiscal stock, the warehouse or the production stock: an exit of the positive
// balances and an entry of the negative ones, each deleted when left empty.
struct Zeragem {
    const char* entrada;      // header insert, its items insert
    const char* saida;
    const char* itemEntrada;  // items: :numero / :numero2 and the select list end
    const char* itemSaida;
    const char* origem;       // the balance rows with their price as preco and balance as saldo
    const char* apagar;       // deletes an empty document
    bool saidaPrimeiro;
};

const Zeragem kZeragens[] = {
    {// fiscal stock
     "numero = gen_id(gen_numeroeta, 1);\n"
     "insert into entradas_apoio (eta_numero, loj_codigo, sit_codigo, usu_codigo, eta_data, eta_hora, eta_dataalteracao,"
     " cre_codigo, eta_tipo, naf_cfop, eta_numeronf, eta_especie, eta_prazo, eta_total, eta_quantidade, eta_obs1, eta_tipomov)"
     " values (:numero, :p_loja, 2, :p_usuario, :p_data, current_time, current_date, 1, '1', :cfop_entrada, :numero, '3',"
     " '0', 0, 0, :obs, '3');",
     "numero2 = gen_id(gen_numerosda, 1);\n"
     "insert into saidas_apoio (sda_numero, loj_codigo, sit_codigo, usu_codigo, sda_data, sda_hora, sda_dataalteracao,"
     " cli_codigo, naf_cfop, sda_numeronf, sda_especie, sda_prazo, sda_total, sda_quantidade, sda_liquido, sda_desconto,"
     " sda_obs, sda_tipomov)"
     " values (:numero2, :p_loja, 2, :p_usuario, :p_data, current_time, current_date, 1, :cfop_saida, :numero2, '5', '0',"
     " 0, 0, 0, 0, :obs, '3');",
     "insert into itens_eta (eta_numero, ita_numero, pro_codigo, ita_qtde, ita_preco, ita_total, ita_liquido, ita_vlrtotal,"
     " naf_cfop, icm_codigo, pis_codigo, cof_codigo)"
     " select :numero, gen_id(gen_numeroita, 1), x.codigo, -x.saldo, x.preco, -x.saldo * x.preco, -x.saldo * x.preco,"
     " -x.saldo * x.preco, :cfop_entrada, :icms, x.pis_ent, x.cof_ent",
     "insert into itens_sda (sda_numero, isa_numero, pro_codigo, isa_qtde, isa_preco, isa_total, isa_liquido, naf_cfop,"
     " icm_codigo, pis_codigo, cof_codigo)"
     " select :numero2, gen_id(gen_numeroisa, 1), x.codigo, x.saldo, x.preco, x.saldo * x.preco, x.saldo * x.preco,"
     " :cfop_saida, :icms, x.pis, x.cof",
     "(select est.pro_codigo as codigo, est.est_apoio as saldo, coalesce(pro.pro_prccomprafiscal, 0) as preco,"
     " est.pis_codigo as pis, est.cof_codigo as cof, est.pis_codigoent as pis_ent, est.cof_codigoent as cof_ent"
     " from estoque est join produtos pro on pro.pro_codigo = est.pro_codigo"
     " where est.loj_codigo = :p_loja and %1) x",
     "if (not exists (select 1 from itens_eta where eta_numero = :numero)) then delete from entradas_apoio where eta_numero = :numero;\n"
     "if (not exists (select 1 from itens_sda where sda_numero = :numero2)) then delete from saidas_apoio where sda_numero = :numero2;",
     true},
    {// warehouse of supplies
     "numero = gen_id(gen_numeroeal, 1);\n"
     "insert into entradas_almox (eal_numero, loj_codigo, sit_codigo, usu_codigo, cre_codigo, eal_data, eal_hora, eal_total,"
     " eal_quantidade, eal_obs) values (:numero, :p_loja, 2, :p_usuario, 1, :p_data, current_time, 0, 0, :obs);",
     "numero2 = gen_id(gen_numerosal, 1);\n"
     "insert into saidas_almox (sal_numero, loj_codigo, sit_codigo, usu_codigo, sal_data, sal_hora, sal_total,"
     " sal_quantidade, sal_obs) values (:numero2, :p_loja, 2, :p_usuario, :p_data, current_time, 0, 0, :obs);",
     "insert into itenseal (eal_numero, iea_numero, ins_codigo, iea_qtde, iea_preco, iea_total)"
     " select :numero, gen_id(gen_numeroiea, 1), x.codigo, -x.saldo, x.preco, -x.saldo * x.preco",
     "insert into itenssal (sal_numero, isa_numero, ins_codigo, isa_qtde, isa_preco, isa_total)"
     " select :numero2, gen_id(gen_numeroias, 1), x.codigo, x.saldo, x.preco, x.saldo * x.preco",
     "(select est.ins_codigo as codigo, est.est_atual as saldo, coalesce(ins.ins_prccompra, 0) as preco"
     " from estoque_insumos est join insumos ins on ins.ins_codigo = est.ins_codigo"
     " where est.loj_codigo = :p_loja and %1) x",
     "if (not exists (select 1 from itenseal where eal_numero = :numero)) then delete from entradas_almox where eal_numero = :numero;\n"
     "if (not exists (select 1 from itenssal where sal_numero = :numero2)) then delete from saidas_almox where sal_numero = :numero2;",
     false},
    {// production stock of supplies
     "numero = gen_id(gen_numeroepd, 1);\n"
     "insert into entradas_producao (epd_numero, loj_codigo, sit_codigo, usu_codigo, epd_data, epd_hora, epd_total,"
     " epd_quantidade, epd_obs) values (:numero, :p_loja, 2, :p_usuario, :p_data, current_time, 0, 0, :obs);",
     "numero2 = gen_id(gen_numerospd, 1);\n"
     "insert into saidas_producao (spd_numero, loj_codigo, sit_codigo, usu_codigo, spd_data, spd_hora, spd_total,"
     " spd_quantidade, spd_obs) values (:numero2, :p_loja, 2, :p_usuario, :p_data, current_time, 0, 0, :obs);",
     "insert into itensepd (epd_numero, iep_numero, ins_codigo, iep_qtde, iep_preco, iep_total)"
     " select :numero, gen_id(gen_numeroiep, 1), x.codigo, -x.saldo, x.preco, -x.saldo * x.preco",
     "insert into itensspd (spd_numero, isp_numero, ins_codigo, isp_qtde, isp_preco, isp_total)"
     " select :numero2, gen_id(gen_numeroisp, 1), x.codigo, x.saldo, x.preco, x.saldo * x.preco",
     "(select est.ins_codigo as codigo, est.est_producao as saldo, coalesce(ins.ins_prccompra, 0) as preco"
     " from estoque_insumos est join insumos ins on ins.ins_codigo = est.ins_codigo"
     " where est.loj_codigo = :p_loja and %1) x",
     "if (not exists (select 1 from itensepd where epd_numero = :numero)) then delete from entradas_producao where epd_numero = :numero;\n"
     "if (not exists (select 1 from itensspd where spd_numero = :numero2)) then delete from saidas_producao where spd_numero = :numero2;",
     false},
};

// The chosen stock of a store set to zero; Modelo picks the stock among program constants.
BuiltStatement zerarEstoque(const P& p, const OperationEnvironment&)
{
    const QString modelo = p.Modelo.trimmed();
    const bool produtos = modelo == QLatin1String("1") || modelo == QLatin1String("2");
    const QString filtro = produtos
        ? QStringLiteral("(:p_grupo <= 0 or pro.gru_codigo = :p_grupo) "
                         "and (:p_situacao not in ('A', 'I') or pro.pro_situacao = :p_situacao)")
        : QStringLiteral("(:p_grupo <= 0 or ins.gpi_codigo = :p_grupo) "
                         "and (:p_situacao not in ('A', 'I') or ins.ins_situacao = :p_situacao)");
    const QString parametros = QStringLiteral(", p_tipo varchar(1) = :TIPO, p_situacao varchar(1) = :SITUACAO, "
                                              "p_grupo integer = :GRUPO");
    QString corpo;
    if (modelo == QLatin1String("1")) {
        corpo = QString::fromUtf8(kZerarFisico).arg(filtro);
    } else if (modelo == QLatin1String("2") || modelo == QLatin1String("3") || modelo == QLatin1String("4")) {
        const Zeragem& z = kZeragens[modelo.toInt() - 2];
        const QString origem = QString::fromUtf8(z.origem).arg(filtro);
        const QString saidas = QString::fromUtf8(z.itemSaida) + QStringLiteral(" from ") + origem
            + QStringLiteral(" where :p_tipo in ('P', 'T') and x.saldo > 0;");
        const QString entradas = QString::fromUtf8(z.itemEntrada) + QStringLiteral(" from ") + origem
            + QStringLiteral(" where :p_tipo in ('N', 'T') and x.saldo < 0;");
        corpo = QString::fromUtf8(z.entrada) + QLatin1Char('\n') + QString::fromUtf8(z.saida) + QLatin1Char('\n')
            + (z.saidaPrimeiro ? saidas + QLatin1Char('\n') + entradas : entradas + QLatin1Char('\n') + saidas)
            + QLatin1Char('\n') + QString::fromUtf8(z.apagar);
    } else {
        throw OperationRefused(QStringLiteral("Modelo de estoque inválido: \"%1\"").arg(p.Modelo));
    }
    return QString::fromUtf8(kCabecalhoAcerto).arg(parametros, corpo);
}

const char* const kDistribuicaoLojas = R"(
execute block (p_item integer = :NUMERO, p_status varchar(1) = :STATUS)
as
begin
    if (p_status = 'I') then
        insert into pedidosdistribuicaolojas (pdl_numero, itp_numero, loj_codigo, pdl_qtde)
        select gen_id(gen_numeropdl, 1), :p_item, loj_codigo, 0 from lojas where loj_situacao = 'A';
    else
        delete from pedidosdistribuicaolojas where itp_numero = :p_item;
end)";

const char* const kPrecoCompra = R"(
execute block (p_produto varchar(14) = :PRODUTO, p_preco numeric(15,2) = :PRECO)
as
begin
    update produtos set pro_prccompraant = pro_prccompra, pro_prccompra = :p_preco where pro_codigo = :p_produto;
end)";

}  // namespace

void addStockUtilityOperations(OperationCatalogue& c)
{
    const OperationBinding numero{"NUMERO", &P::IdNumero};
    const OperationBinding loja{"LOJA", &P::IdLoja1};
    const OperationBinding usuario{"USUARIO", &P::IdUsuario};
    const OperationBinding data{"DATA1", &P::Data1};
    c.add({.code = 65, .sql = QString::fromUtf8(kSaidaApoioDaVenda), .bindings = {numero, loja, usuario}});
    c.add({.code = 66, .sql = QString::fromUtf8(kRecebidoDosPedidos), .bindings = {numero, {"TIPO", &P::IdTipo}}});
    c.add({.code = 67,
           .sql = QString::fromUtf8(kRecebidoDoProduto),
           .bindings = {numero, {"PRODUTO", &P::IdProduto}, {"QTD", &P::Qtd}, {"TIPO", &P::Tipo}}});
    c.add({.code = 68,
           .sql = QString::fromUtf8(kCabecalhoAcerto).arg(QString(), QString::fromUtf8(kApoioIgualFisico)),
           .bindings = {loja, usuario, data},
           .right = kDireitoUtilitariosEstoque});
    c.add({.code = 69,
           .sql = QString::fromUtf8(kCabecalhoAcerto).arg(QString(), QString::fromUtf8(kFisicoIgualApoio)),
           .bindings = {loja, usuario, data},
           .right = kDireitoUtilitariosEstoque});
    c.add({.code = 70,
           .bindings = {loja, usuario, data, {"TIPO", &P::Tipo}, {"SITUACAO", &P::Situacao}, {"GRUPO", &P::IdGrupo}},
           .right = kDireitoUtilitariosEstoque,
           .build = zerarEstoque});
    c.add({.code = 72, .sql = QString::fromUtf8(kDistribuicaoLojas), .bindings = {numero, {"STATUS", &P::Status}}});
    c.add({.code = 73, .sql = QString::fromUtf8(kPrecoCompra), .bindings = {{"PRODUTO", &P::IdProduto}, {"PRECO", &P::Preco}}});
}

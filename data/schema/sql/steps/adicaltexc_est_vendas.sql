create or alter trigger adicaltexc_est_vendas for itensven
active after insert or update or delete position 0
as
  /* The second update of every set of totals: net and first plan totals from gross,
     discount and surcharge, the discount percentage, and a payment plan built on the old
     totals discarded. Percentage modes: 1 over the items sold (V, S, C, P), 2 over the
     gross total, 3 over the remaining items of V and S, 0 unchanged. */
  declare procedure fechar_totais (venda integer, modo smallint)
  as
  declare variable bruto numeric(18,2);
  declare variable desconto numeric(18,2);
  declare variable base numeric(18,2);
  declare variable descitens numeric(18,2);
  declare variable percentual numeric(15,2);
  begin
    select coalesce(ven_totalbruto, 0), coalesce(ven_totaldesc, 0), ven_percdesc from vendas
    where ven_numero = :venda into :bruto, :desconto, :percentual;
    if (modo = 1) then
    begin
      select coalesce(sum(ivd_total), 0) from itensven
      where ven_numero = :venda and ivd_operacao in ('V', 'S', 'C', 'P') into :base;
      percentual = iif(base = 0, 0, cast(cast(desconto as numeric(18,3)) * 100 / base as numeric(15,2)));
    end
    else if (modo = 2) then
      percentual = iif(desconto > 0 and bruto > 0,
                       cast(cast(desconto as numeric(18,3)) * 100 / bruto as numeric(15,2)), 0);
    else if (modo = 3) then
    begin
      select coalesce(sum(ivd_desconto), 0), coalesce(sum(ivd_total), 0) from itensven
      where ven_numero = :venda and ivd_operacao in ('V', 'S') into :descitens, :base;
      percentual = iif(desconto > 0 and base <> 0,
                       cast(cast(descitens as numeric(18,3)) * 100 / base as numeric(15,2)), 0);
    end
    update vendas set
      ven_totalliquido = :bruto - :desconto + coalesce(ven_totalacresc, 0),
      ven_totalpp1 = :bruto - :desconto + coalesce(ven_totalacresc, 0),
      ven_totalppa1 = :bruto - :desconto + coalesce(ven_totalacresc, 0),
      ven_percdesc = :percentual,
      ven_totaldesc1 = 0, ven_totaldesc2 = 0, ven_totaldesc3 = 0, ven_totaldesc4 = 0, ven_totaldesc5 = 0,
      ven_percdesc1 = 0, ven_percdesc2 = 0, ven_percdesc3 = 0, ven_percdesc4 = 0, ven_percdesc5 = 0,
      ven_database1 = null, ven_database2 = null, ven_database3 = null, ven_database4 = null, ven_database5 = null,
      pp1_codigo = null, pp2_codigo = null, pp3_codigo = null, pp4_codigo = null, pp5_codigo = null,
      fp1_codigo = null, fp2_codigo = null, fp3_codigo = null, fp4_codigo = null, fp5_codigo = null,
      ven_totalpp2 = 0, ven_totalpp3 = 0, ven_totalpp4 = 0, ven_totalpp5 = 0,
      ven_totalppa2 = 0, ven_totalppa3 = 0, ven_totalppa4 = 0, ven_totalppa5 = 0
    where ven_numero = :venda;
  end

  /* With store parameter 265 "2" the sale's commission follows its price table. */
  declare procedure comissao (venda integer, loja integer, produto varchar(14), preco varchar(2))
  as
  declare variable valor numeric(15,2);
  begin
    valor = null;
    select decode(:preco, '1', pro_comissao1, '2', pro_comissao2, '3', pro_comissao3, '4', pro_comissao4,
                  '5', pro_comissao5, '6', pro_comissao6, '7', pro_comissao7, '8', pro_comissao8,
                  '9', pro_comissao9, '10', pro_comissao10, '11', pro_comissao11, '12', pro_comissao12)
    from estoque where pro_codigo = :produto and loj_codigo = :loja into :valor;
    update vendas set fun_comissao = :valor where ven_numero = :venda;
  end

  declare procedure horas (bem integer, quantidade numeric(15,4))
  as
  begin
    update benspatrimoniais set bem_horastrabalhadas = coalesce(bem_horastrabalhadas, 0) + :quantidade
    where bem_numero = :bem;
  end

  declare procedure grade (loja integer, produto varchar(14), tamanho integer, cor integer,
                           quantidade numeric(15,4))
  as
  begin
    update estoque_grades set esg_atual = coalesce(esg_atual, 0) + :quantidade
    where loj_codigo = :loja and pro_codigo = :produto and tam_codigo = :tamanho and cor_codigo = :cor;
  end

  declare procedure consignacao (consignacao integer, venda integer, valor numeric(15,2))
  as
  begin
    update vendas_consignadas set vco_total = coalesce(vco_total, 0) + :valor
    where vco_numero = :consignacao and ven_numero = :venda;
  end

declare variable venda integer;
declare variable situacao integer;
declare variable loja_venda integer;
declare variable tipo varchar(1);
declare variable preco varchar(2);
declare variable bem integer;
declare variable p194 varchar(2);
declare variable p161 varchar(2);
declare variable p103 varchar(2);
declare variable p265 varchar(2);
declare variable produto varchar(14);
declare variable produto_estoque varchar(14);
declare variable kit varchar(1);
declare variable tipo_produto varchar(1);
declare variable serial varchar(1);
declare variable controla_horas varchar(1);
declare variable movimenta boolean;
declare variable qtde numeric(15,4);
declare variable delta numeric(15,4);
declare variable ultima_venda integer;
declare variable ultima_data date;
declare variable ultima_qtde numeric(15,4);
declare variable bruto_antes numeric(18,2);
declare variable restantes integer;
declare variable acrescimos numeric(18,2);
declare variable entrega numeric(18,2);
declare variable montagem numeric(18,2);
begin
  /* The item: the new row on insert, the old one on update and delete. */
  if (inserting) then
  begin
    venda = new.ven_numero;
    produto = new.pro_codigo;
    qtde = coalesce(new.ivd_qtde, 0);
  end
  else
  begin
    venda = old.ven_numero;
    produto = old.pro_codigo;
    qtde = coalesce(old.ivd_qtde, 0);
  end

  bem = 0;
  select sit_codigo, loj_codigo, ven_tipo, ven_preco, coalesce(bem_numero, 0) from vendas
  where ven_numero = :venda into :situacao, :loja_venda, :tipo, :preco, :bem;

  /* Item changes of a settled sale: only a few fields, never amounts or stock. */
  if (situacao is distinct from 1 and situacao is distinct from 6) then
  begin
    if (situacao is distinct from 2 or not updating) then
      exception erro_baixa_venda;
    if (new.pro_codigo is distinct from old.pro_codigo or new.ivd_operacao is distinct from old.ivd_operacao
        or new.ivd_qtde is distinct from old.ivd_qtde or new.ivd_total is distinct from old.ivd_total
        or new.ivd_desconto is distinct from old.ivd_desconto or new.ivd_acrescimo is distinct from old.ivd_acrescimo
        or new.ivd_liquido is distinct from old.ivd_liquido or new.lot_numero is distinct from old.lot_numero
        or new.tam_codigo is distinct from old.tam_codigo or new.cor_codigo is distinct from old.cor_codigo
        or new.ven_numero is distinct from old.ven_numero) then
      exception erro_baixa_venda;
    if (new.fun_codigo <> coalesce(old.fun_codigo, 0)
        or new.ivd_tipo is distinct from old.ivd_tipo
        or new.ivd_entregue <> coalesce(old.ivd_entregue, 'N')
        or new.ivd_montagem <> coalesce(old.ivd_montagem, 'N')
        or coalesce(new.ivd_qtdeconf, 0) <> coalesce(old.ivd_qtdeconf, 0)
        or coalesce(new.mon_numero, 0) <> coalesce(old.mon_numero, 0)
        or new.ivd_infadicionais <> coalesce(old.ivd_infadicionais, '0')
        or coalesce(new.ivd_qtdeentregue, 0) <= coalesce(new.ivd_qtde, 0)) then
      exit;
    exception erro_baixa_venda;
  end

  /* A store without the parameter row satisfies none of the tests. */
  p194 = null;
  select cpl_perfil from config_perfil_lojas where loj_codigo = :loja_venda and pfl_codigo = 194 into :p194;
  p161 = null;
  select cpl_perfil from config_perfil_lojas where loj_codigo = :loja_venda and pfl_codigo = 161 into :p161;
  p103 = null;
  select coalesce(cpl_perfil, 'S') from config_perfil_lojas where loj_codigo = :loja_venda and pfl_codigo = 103
  into :p103;
  p265 = null;
  select coalesce(cpl_perfil, '1') from config_perfil_lojas where loj_codigo = :loja_venda and pfl_codigo = 265
  into :p265;

  kit = 'N';
  tipo_produto = 'N';
  serial = '2';
  select coalesce(pro_kit, 'N'), coalesce(pro_tipo, 'N'), coalesce(pro_ns, '2') from produtos
  where pro_codigo = :produto into :kit, :tipo_produto, :serial;

  controla_horas = 'N';
  if (bem > 0) then
    select coalesce(bem_controlarhoras, 'N') from benspatrimoniais where bem_numero = :bem into :controla_horas;

  /* An aggregate product keeps its stock in its main product. */
  produto_estoque = produto;
  select pro_codigo from prod_agregados where pra_codigo = :produto into :produto_estoque;

  movimenta = (tipo_produto <> 'S' and coalesce(p103, '') in ('S', 'P'));

  if (inserting and new.ivd_operacao in ('V', 'S', 'P', 'C', 'B')) then
  begin
    if (new.ivd_operacao = 'V' and new.lot_numero is not null) then
      update lotespro set lot_estoque = coalesce(lot_estoque, 0) - :qtde
      where pro_codigo = new.pro_codigo and lot_numero = new.lot_numero;
    if (new.ivd_operacao in ('V', 'P', 'C', 'B') and movimenta) then
    begin
      if (coalesce(new.ivd_garanteestoque, 'N') <> 'S') then
        update estoque set
          est_atual = coalesce(est_atual, 0) - :qtde,
          pro_dtultvenda = current_date,
          pro_qtultvenda = :qtde,
          pro_numultvenda = :venda,
          est_dtalteracaoqtd = current_timestamp
        where pro_codigo = :produto_estoque and loj_codigo = new.loj_codigo;
      execute procedure grade(new.loj_codigo, produto_estoque, new.tam_codigo, new.cor_codigo,
                              iif(tipo = 'S', 0, -qtde));
    end
    if (controla_horas = 'S') then
      execute procedure horas(bem, qtde);
    if (situacao = 1) then
    begin
      if (coalesce(new.ivd_total, 0) = 0) then
        update vendas set ven_quant = coalesce(ven_quant, 0) + :qtde where ven_numero = :venda;
      else
      begin
        select coalesce(sum(iif(p.pro_vrentrega > 0, p.pro_vrentrega * i.ivd_qtde, 0)), 0),
               coalesce(sum(iif(p.pro_vrmontagem > 0, p.pro_vrmontagem * i.ivd_qtde, 0)), 0)
        from itensven i join produtos p on p.pro_codigo = i.pro_codigo
        where i.ven_numero = :venda and i.ivd_operacao in ('V', 'S', 'C') into :entrega, :montagem;
        update vendas set
          ven_totalbruto = coalesce(ven_totalbruto, 0) + coalesce(new.ivd_total, 0),
          ven_totaldesc = (select coalesce(sum(ivd_desconto), 0) from itensven where ven_numero = :venda),
          ven_valorent = iif(:p161 in ('10', '11'), ven_valorent, :entrega),
          ven_valormon = :montagem,
          ven_quant = coalesce(ven_quant, 0) + :qtde,
          ven_totalacresc = coalesce(ven_totalacresc, 0) + coalesce(new.ivd_acrescimo, 0),
          ven_fisco = iif(:p103 is distinct from 'P' or ven_fisco = 'S'
                          or exists(select 1 from estoque e where e.pro_codigo = :produto
                                    and e.loj_codigo = :loja_venda and e.est_apoio > 0), 'S', 'N'),
          ven_totalms = coalesce(ven_totalms, 0) + coalesce(new.ivd_totalms, 0),
          ven_promocional = coalesce(ven_promocional, 0) + coalesce(new.ivd_promocional, 0),
          ven_totalprctabela = coalesce(ven_totalprctabela, 0) + coalesce(new.ivd_prctabela, 0) * :qtde
        where ven_numero = :venda;
        execute procedure fechar_totais(venda, 1);
        if (p265 = '2') then
          execute procedure comissao(venda, loja_venda, produto, preco);
        if (tipo is distinct from 'S') then
          execute procedure consignacao(new.vco_numero, venda, coalesce(new.ivd_liquido, 0));
      end
    end
    if (kit in ('S', '1')) then
      execute procedure gerar_itenskit(venda, new.loj_codigo, new.fun_codigo, new.pro_codigo, qtde, 'I');
    if (serial in ('S', 'C') and new.ivd_infadicionais is not null) then
      update seriais set ser_situacao = 'V', ser_datavenda = current_date, ven_numero = :venda
      where ser_numero = new.ivd_infadicionais and pro_codigo = new.pro_codigo;
  end
  else if (inserting and new.ivd_operacao in ('D', 'T')) then
  begin
    if (controla_horas = 'S') then
      execute procedure horas(bem, -qtde);
    if (movimenta and tipo is distinct from 'S') then
    begin
      update estoque set est_atual = coalesce(est_atual, 0) + :qtde, est_dtalteracaoqtd = current_timestamp
      where pro_codigo = :produto_estoque and loj_codigo = new.loj_codigo;
      execute procedure grade(new.loj_codigo, produto_estoque, new.tam_codigo, new.cor_codigo, qtde);
      if (new.lot_numero is not null) then
        update lotespro set lot_estoque = coalesce(lot_estoque, 0) + :qtde
        where pro_codigo = new.pro_codigo and lot_numero = new.lot_numero;
    end
    if (situacao = 1) then
    begin
      if (tipo = 'C') then
        execute procedure consignacao(new.vco_numero, venda, -coalesce(new.ivd_liquido, 0));
      if (coalesce(new.ivd_total, 0) > 0) then
      begin
        update vendas set
          ven_totalbruto = coalesce(ven_totalbruto, 0) - new.ivd_total,
          ven_valormon = (select coalesce(sum(p.pro_vrmontagem * i.ivd_qtde), 0) from itensven i
                          join produtos p on p.pro_codigo = i.pro_codigo
                          where i.ven_numero = :venda and i.ivd_operacao in ('V', 'S', 'C') and p.pro_vrmontagem > 0),
          ven_totalacresc = coalesce(ven_totalacresc, 0) - coalesce(new.ivd_acrescimo, 0),
          ven_promocional = coalesce(ven_promocional, 0) + coalesce(new.ivd_promocional, 0),
          ven_totalprctabela = coalesce(ven_totalprctabela, 0) + coalesce(new.ivd_prctabela, 0) * :qtde
        where ven_numero = :venda;
        execute procedure fechar_totais(venda, 2);
      end
    end
    if (kit = 'S') then
      execute procedure gerar_itenskit(venda, new.loj_codigo, new.fun_codigo, new.pro_codigo, qtde, 'A');
    if (serial in ('S', 'C') and new.ivd_infadicionais is not null) then
      update seriais set ser_situacao = 'P', ser_datavenda = null, ven_numero = null
      where ser_numero = new.ivd_infadicionais and pro_codigo = new.pro_codigo;
  end
  else if (deleting and old.ivd_operacao in ('V', 'S', 'P', 'C', 'B')) then
  begin
    if (controla_horas = 'S') then
      execute procedure horas(bem, -qtde);
    if (old.ivd_operacao in ('V', 'P', 'C', 'B')) then
    begin
      if (old.ivd_operacao = 'V' and old.lot_numero is not null) then
        update lotespro set lot_estoque = coalesce(lot_estoque, 0) + :qtde
        where pro_codigo = old.pro_codigo and lot_numero = old.lot_numero;
      if (movimenta and tipo is distinct from 'S') then
      begin
        /* The product's last sale is now its latest other sale, or none. */
        select coalesce(max(ven_numero), 0) from itensven
        where pro_codigo = old.pro_codigo and ven_numero <> :venda into :ultima_venda;
        ultima_data = null;
        ultima_qtde = null;
        if (ultima_venda > 0) then
          select first 1 v.ven_data, i.ivd_qtde from itensven i join vendas v on v.ven_numero = i.ven_numero
          where i.ven_numero = :ultima_venda and i.pro_codigo = old.pro_codigo
          order by v.ven_data desc into :ultima_data, :ultima_qtde;
        /* A guaranteed item never left the stock, so nothing comes back. */
        update estoque set
          est_atual = coalesce(est_atual, 0) + iif(coalesce(old.ivd_garanteestoque, 'N') = 'S', 0, :qtde),
          pro_dtultvenda = :ultima_data,
          pro_qtultvenda = :ultima_qtde,
          pro_numultvenda = nullif(:ultima_venda, 0),
          est_dtalteracaoqtd = current_timestamp
        where pro_codigo = :produto_estoque and loj_codigo = old.loj_codigo;
        execute procedure grade(old.loj_codigo, produto_estoque, old.tam_codigo, old.cor_codigo, qtde);
      end
    end
    if (situacao = 1) then
    begin
      if (tipo = 'C') then
        execute procedure consignacao(old.vco_numero, venda, -coalesce(old.ivd_liquido, 0));
      if (coalesce(old.ivd_total, 0) = 0) then
        update vendas set ven_quant = coalesce(ven_quant, 0) - :qtde where ven_numero = :venda;
      else
      begin
        select coalesce(ven_totalbruto, 0) from vendas where ven_numero = :venda into :bruto_antes;
        select count(*), coalesce(sum(ivd_acrescimo), 0) from itensven where ven_numero = :venda
        into :restantes, :acrescimos;
        update vendas set
          ven_totalbruto = coalesce(ven_totalbruto, 0) - old.ivd_total,
          ven_totaldesc = (select coalesce(sum(ivd_desconto), 0) from itensven where ven_numero = :venda),
          ven_quant = coalesce(ven_quant, 0) - :qtde,
          ven_valormon = (select coalesce(sum(p.pro_vrmontagem * i.ivd_qtde), 0) from itensven i
                          join produtos p on p.pro_codigo = i.pro_codigo
                          where i.ven_numero = :venda and i.ivd_operacao in ('V', 'S', 'C') and p.pro_vrmontagem > 0),
          ven_totalacresc = coalesce(ven_totalacresc, 0) - coalesce(old.ivd_acrescimo, 0),
          ven_promocional = coalesce(ven_promocional, 0) - coalesce(old.ivd_promocional, 0),
          ven_totalprctabela = coalesce(ven_totalprctabela, 0) - coalesce(old.ivd_prctabela, 0) * :qtde,
          ven_percacresc = iif(:restantes = 0, null,
                               iif(:bruto_antes = 0, 0, cast(:acrescimos * 100 / :bruto_antes as numeric(15,2))))
        where ven_numero = :venda;
        execute procedure fechar_totais(venda, 3);
      end
    end
    if (kit = 'S') then
      execute procedure gerar_itenskit(venda, old.loj_codigo, old.fun_codigo, old.pro_codigo, qtde, 'E');
    if (serial in ('S', 'C') and old.ivd_infadicionais is not null) then
    begin
      if (p194 = 'S' or old.ivd_infadicionais starting with '=') then
        update seriais set ser_situacao = 'P', ser_datavenda = null, ven_numero = null
        where ven_numero = :venda and pro_codigo = old.pro_codigo;
      else
        update seriais set ser_situacao = 'P', ser_datavenda = null, ven_numero = null
        where ser_numero = substring(old.ivd_infadicionais from 1 for 35) and pro_codigo = old.pro_codigo;
    end
  end
  else if (deleting and old.ivd_operacao in ('D', 'T')) then
  begin
    if (controla_horas = 'S') then
      execute procedure horas(bem, qtde);
    if (movimenta and tipo is distinct from 'S') then
    begin
      update estoque set est_atual = coalesce(est_atual, 0) - :qtde, est_dtalteracaoqtd = current_timestamp
      where pro_codigo = :produto_estoque and loj_codigo = old.loj_codigo;
      execute procedure grade(old.loj_codigo, produto_estoque, old.tam_codigo, old.cor_codigo, -qtde);
    end
    if (situacao = 1) then
    begin
      if (tipo = 'C') then
        execute procedure consignacao(old.vco_numero, venda, coalesce(old.ivd_liquido, 0));
      if (coalesce(old.ivd_total, 0) > 0) then
      begin
        update vendas set
          ven_totalbruto = coalesce(ven_totalbruto, 0) + old.ivd_total,
          ven_valormon = (select coalesce(sum(p.pro_vrmontagem * i.ivd_qtde), 0) from itensven i
                          join produtos p on p.pro_codigo = i.pro_codigo
                          where i.ven_numero = :venda and i.ivd_operacao in ('V', 'S', 'C') and p.pro_vrmontagem > 0),
          ven_totalacresc = coalesce(ven_totalacresc, 0) + coalesce(old.ivd_acrescimo, 0),
          ven_promocional = coalesce(ven_promocional, 0) - coalesce(old.ivd_promocional, 0),
          ven_totalprctabela = coalesce(ven_totalprctabela, 0) - coalesce(old.ivd_prctabela, 0) * :qtde
        where ven_numero = :venda;
        execute procedure fechar_totais(venda, 0);
      end
    end
  end
  else if (updating and tipo in ('G', 'O', 'X')) then
  begin
    delta = coalesce(new.ivd_qtde, 0) - qtde;
    if (controla_horas = 'S') then
      execute procedure horas(bem, delta);
    update vendas set
      ven_totalbruto = coalesce(ven_totalbruto, 0) + coalesce(new.ivd_total, 0) - coalesce(old.ivd_total, 0),
      ven_totaldesc = coalesce(ven_totaldesc, 0) + coalesce(new.ivd_desconto, 0) - coalesce(old.ivd_desconto, 0),
      ven_quant = coalesce(ven_quant, 0) + :delta,
      ven_totalacresc = coalesce(ven_totalacresc, 0) + coalesce(new.ivd_acrescimo, 0) - coalesce(old.ivd_acrescimo, 0),
      ven_promocional = coalesce(ven_promocional, 0) + coalesce(new.ivd_promocional, 0)
                        - coalesce(old.ivd_promocional, 0)
    where ven_numero = :venda;
    update vendas set ven_totalliquido = coalesce(ven_totalbruto, 0) - coalesce(ven_totaldesc, 0)
                                         + coalesce(ven_totalacresc, 0)
    where ven_numero = :venda;
    if (old.ivd_operacao in ('V', 'P', 'C', 'B') and movimenta) then
      update estoque set est_atual = coalesce(est_atual, 0) - :delta, est_dtalteracaoqtd = current_timestamp
      where pro_codigo = :produto_estoque and loj_codigo = old.loj_codigo;
  end
  else if (updating and old.ivd_operacao in ('V', 'S', 'P', 'C', 'B')
           and coalesce(new.ivd_qtdeconf, 0) = 0 and coalesce(old.ivd_qtdeconf, 0) = 0) then
  begin
    delta = coalesce(new.ivd_qtde, 0) - qtde;
    if (new.ivd_operacao in ('V', 'P', 'C', 'B') and movimenta) then
    begin
      if (coalesce(new.ivd_garanteestoque, 'N') <> 'S') then
        update estoque set
          est_atual = coalesce(est_atual, 0) - :delta,
          pro_dtultvenda = current_date,
          pro_qtultvenda = coalesce(new.ivd_qtde, 0),
          pro_numultvenda = :venda,
          est_dtalteracaoqtd = current_timestamp
        where pro_codigo = :produto_estoque and loj_codigo = old.loj_codigo;
      execute procedure grade(old.loj_codigo, produto_estoque, old.tam_codigo, old.cor_codigo, -delta);
    end
    if (controla_horas = 'S') then
      execute procedure horas(bem, delta);
    if (situacao = 1) then
    begin
      if (coalesce(old.ivd_total, 0) = 0) then
        update vendas set ven_quant = coalesce(ven_quant, 0) + :delta where ven_numero = :venda;
      else
      begin
        update vendas set
          ven_totalbruto = coalesce(ven_totalbruto, 0) + coalesce(new.ivd_total, 0) - coalesce(old.ivd_total, 0),
          ven_quant = coalesce(ven_quant, 0) + :delta,
          ven_totalacresc = coalesce(ven_totalacresc, 0) + coalesce(new.ivd_acrescimo, 0)
                            - coalesce(old.ivd_acrescimo, 0),
          ven_totalms = coalesce(ven_totalms, 0) + coalesce(new.ivd_totalms, 0) - coalesce(old.ivd_totalms, 0),
          ven_promocional = coalesce(ven_promocional, 0) + coalesce(new.ivd_promocional, 0)
                            - coalesce(old.ivd_promocional, 0),
          ven_totaldesc = (select coalesce(sum(ivd_desconto), 0) from itensven where ven_numero = :venda),
          ven_totalprctabela = coalesce(ven_totalprctabela, 0) + :delta * coalesce(old.ivd_prctabela, 0)
        where ven_numero = :venda;
        execute procedure fechar_totais(venda, 1);
        if (p265 = '2') then
          execute procedure comissao(venda, loja_venda, produto, preco);
        if (tipo is distinct from 'S') then
          execute procedure consignacao(old.vco_numero, venda,
                                        coalesce(new.ivd_liquido, 0) - coalesce(old.ivd_liquido, 0));
      end
    end
  end
end

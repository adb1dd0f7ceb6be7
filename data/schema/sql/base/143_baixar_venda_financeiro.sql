-- Settling a pending sales document: the document marked settled, and everything its five payment
-- slots produce (cash movements, current-account entries or receivable titles, employee postings,
-- customer credits), its loyalty points, the customer's first and last purchase, a delivery and an
-- assembly order, and the exchange marks of an earlier document. One statement: all or nothing.
-- p_data is the settlement date the program decided (null: today). Instalments of a slot add up to
-- its value, the last one taking the cents the division leaves over.
--@ procedure BAIXAR_VENDA_FINANCEIRO
create or alter procedure baixar_venda_financeiro (
    p_venda integer, p_usuario integer, p_tipo varchar(1), p_modelo varchar(1), p_data date)
as
declare variable d date;
declare variable hoje date;
declare variable agora time;
declare variable turno integer = 9;
declare variable loja integer;
declare variable cliente integer;
declare variable funcionario integer;
declare variable vendedor_usuario integer;
declare variable situacao_venda integer;
declare variable pp1 integer; declare variable pp2 integer; declare variable pp3 integer;
declare variable pp4 integer; declare variable pp5 integer;
declare variable fp1 integer; declare variable fp2 integer; declare variable fp3 integer;
declare variable fp4 integer; declare variable fp5 integer;
declare variable vl1 numeric(15,2); declare variable vl2 numeric(15,2); declare variable vl3 numeric(15,2);
declare variable vl4 numeric(15,2); declare variable vl5 numeric(15,2);
declare variable db1 date; declare variable db2 date; declare variable db3 date;
declare variable db4 date; declare variable db5 date;
declare variable ca1 varchar(40); declare variable ca2 varchar(40); declare variable ca3 varchar(40);
declare variable ca4 varchar(40); declare variable ca5 varchar(40);
declare variable ns1 varchar(40); declare variable ns2 varchar(40); declare variable ns3 varchar(40);
declare variable ns4 varchar(40); declare variable ns5 varchar(40);
declare variable pa1 integer; declare variable pa2 integer; declare variable pa3 integer;
declare variable pa4 integer; declare variable pa5 integer;
declare variable entrega varchar(1);
declare variable liquido numeric(15,2);
declare variable data_venda date;
declare variable anterior integer;
declare variable desc_financeiro numeric(15,2);
declare variable bem integer;
declare variable nofisco integer;
declare variable fia integer;
declare variable cobrador integer;
declare variable perc_credito numeric(15,2);
declare variable nome varchar(60);
declare variable tipocad varchar(1);
declare variable p81 varchar(2);
declare variable p94 varchar(2);
declare variable p111 varchar(2);
declare variable p112 varchar(2);
declare variable p116 varchar(2);
declare variable p206 varchar(2);
declare variable v206 numeric(18,2);
declare variable p260 varchar(2);
declare variable p352 varchar(2);
declare variable p358 varchar(2);
declare variable v405 numeric(18,2);
declare variable gera_titulos char(1);
declare variable pontos bigint;
declare variable funcionario_cliente integer;
declare variable total_parcelas integer;
declare variable k integer;
declare variable plano integer;
declare variable forma integer;
declare variable valor numeric(15,2);
declare variable base date;
declare variable cartao varchar(40);
declare variable nsu varchar(40);
declare variable parcelas integer;
declare variable intervalo integer = 30;
declare variable inicial integer = 0;
declare variable r varchar(2);
declare variable desc_forma numeric(15,2);
declare variable nome_forma varchar(30);
declare variable gerarrecliq varchar(1);
declare variable cliente_forma integer;
declare variable tipo_forma varchar(1);
declare variable situacao varchar(1);
declare variable tipodoc varchar(1);
declare variable valor_caixa numeric(15,2);
declare variable doc varchar(30);
declare variable parte numeric(15,2);
declare variable valor_parcela numeric(15,2);
declare variable i integer;
declare variable vencimento date;
declare variable datavenc date;
declare variable datavencorig date;
declare variable datapag timestamp;
declare variable taxa numeric(15,2);
declare variable perc numeric(15,2);
declare variable desconto numeric(15,2);
declare variable lote_venda integer;
declare variable lote_numero integer;
declare variable lote_forma integer;
declare variable lote_conta varchar(20);
declare variable lote_cheque varchar(30);
declare variable lote_emissao date;
declare variable lote_vencimento date;
declare variable lote_valor numeric(15,2);
begin
    hoje = current_date;
    agora = current_time;
    d = coalesce(p_data, hoje);

    select v.loj_codigo, v.cli_codigo, v.fun_codigo, v.usu_codigo, v.sit_codigo,
        v.pp1_codigo, v.pp2_codigo, v.pp3_codigo, v.pp4_codigo, v.pp5_codigo,
        v.fp1_codigo, v.fp2_codigo, v.fp3_codigo, v.fp4_codigo, v.fp5_codigo,
        coalesce(v.ven_totalpp1, 0), coalesce(v.ven_totalpp2, 0), coalesce(v.ven_totalpp3, 0),
        coalesce(v.ven_totalpp4, 0), coalesce(v.ven_totalpp5, 0),
        v.ven_database1, v.ven_database2, v.ven_database3, v.ven_database4, v.ven_database5,
        v.ven_cartao1, v.ven_cartao2, v.ven_cartao3, v.ven_cartao4, v.ven_cartao5,
        v.ven_nsu1, v.ven_nsu2, v.ven_nsu3, v.ven_nsu4, v.ven_nsu5,
        coalesce(v.fen_codigo, 'S'), v.ven_totalliquido, v.ven_data, coalesce(v.ven_numeroref, 0),
        coalesce(v.ven_percdescfinanceiro, 0), v.bem_numero, v.ven_nofisco, v.fia_codigo, v.pre_codigo,
        coalesce(l.loj_perccreditocliente, 0), c.cli_nome, c.cli_tipocad
    from vendas v
    left join lojas l on l.loj_codigo = v.loj_codigo
    left join clientes c on c.cli_codigo = v.cli_codigo
    where v.ven_numero = :p_venda
    into :loja, :cliente, :funcionario, :vendedor_usuario, :situacao_venda,
        :pp1, :pp2, :pp3, :pp4, :pp5, :fp1, :fp2, :fp3, :fp4, :fp5,
        :vl1, :vl2, :vl3, :vl4, :vl5, :db1, :db2, :db3, :db4, :db5,
        :ca1, :ca2, :ca3, :ca4, :ca5, :ns1, :ns2, :ns3, :ns4, :ns5,
        :entrega, :liquido, :data_venda, :anterior, :desc_financeiro, :bem, :nofisco, :fia, :cobrador,
        :perc_credito, :nome, :tipocad;

    select perfil from perfil_loja(:loja, 81) into :p81;
    select perfil from perfil_loja(:loja, 94) into :p94;
    select perfil from perfil_loja(:loja, 111) into :p111;
    select perfil from perfil_loja(:loja, 112) into :p112;
    select perfil from perfil_loja(:loja, 116) into :p116;
    select perfil, valor from perfil_loja(:loja, 206) into :p206, :v206;
    select perfil from perfil_loja(:loja, 260) into :p260;
    select perfil from perfil_loja(:loja, 352) into :p352;
    select perfil from perfil_loja(:loja, 358) into :p358;
    select valor from perfil_loja(:loja, 405) into :v405;

    -- The cash days and the shift of a cash movement come with a later schema step: named at run time.
    if (p94 = 'S') then
        for execute statement ('select first 1 coalesce(tur_codigo, 9) from caixas_diario '
                               || 'where usu_codigo = ? and loj_codigo = ? and cxd_situacao = ''A'' '
                               || 'order by cxd_dataabert desc') (:p_usuario, :loja)
            into :turno
        do
            turno = coalesce(turno, 9);

    if (p_tipo is distinct from 'I') then
        exit;

    if (funcionario = 0) then
        funcionario = null;

    if (cliente > 1 and tipocad is distinct from 'F') then
    begin
        update clientes set cli_vlrpricompra = :liquido, cli_dtpricompra = :data_venda, cli_numpricompra = :p_venda
        where cli_codigo = :cliente and coalesce(cli_vlrpricompra, 0) = 0;
        update clientes set cli_vlrultcompra = :liquido, cli_dtultcompra = :data_venda, cli_numultcompra = :p_venda
        where cli_codigo = :cliente;
    end

    if (coalesce(fp1, 0) = 0 or coalesce(pp1, 0) = 0) then
        situacao_venda = 2;
    if (situacao_venda is null or situacao_venda not in (1, 4)) then
        exception erro_baixa_venda 'VENDA ' || :p_venda || ' NÃO PODE SER BAIXADA: NÃO ESTÁ PENDENTE NEM APROVADA, OU FALTA A FORMA OU O PLANO DE PAGAMENTO';
    if (p_modelo is null or p_modelo not in ('E', 'I')) then
        exception erro_parametro_invalido 'MODELO FINANCEIRO INVÁLIDO: ' || coalesce(:p_modelo, '');

    update vendas set tur_codigo = :turno, ven_databaixa = :d, ven_horabaixa = :agora, sit_codigo = 2,
        ven_database1 = coalesce(ven_database1, :hoje)
    where ven_numero = :p_venda;
    db1 = coalesce(db1, hoje);

    if (anterior > 0 and p358 = 'S') then
    begin
        if (exists (select 1 from entregas where ven_numero = :anterior and sit_codigo = 1)) then
        begin
            update vendas set ven_retornoentrega = 'C' where ven_numero = :anterior;
            update entregas set sit_codigo = 3, tbs_codigo = 6 where ven_numero = :anterior and sit_codigo = 1;
        end
        else if (not exists (select 1 from entregas where ven_numero = :anterior and sit_codigo = 2)) then
            update vendas set ven_retornoentrega = 'C' where ven_numero = :anterior;
        update vendas set ven_retornoentrega = 'T' where ven_numero = :p_venda;
    end

    gera_titulos = iif(p260 = 'S' and exists (select 1 from contasreceber
                                                where ven_numero = :p_venda and loj_codigo = :loja), 'N', 'S');

    -- Loyalty points, by value or by product; the reversal takes back the same formula.
    select pontos from pontos_venda(:p_venda) into :pontos;
    if (pontos > 0) then
        update clientes set cli_qtdpontos = coalesce(cli_qtdpontos, 0) + :pontos,
            cli_valpontos = coalesce(cli_valpontos, dateadd(1 year to current_date))
        where cli_codigo = :cliente;

    if (p111 = 'S' and exists (select 1 from itensven where ven_numero = :p_venda and ivd_entregue = 'N')) then
        insert into entregas (ven_numero, ent_numero, sit_codigo, usu_codigo, ent_data, ent_hora, ent_imprimir, tbs_codigo)
        values (:p_venda, gen_id(gen_numeroent, 1), 1, :vendedor_usuario, :hoje, :agora, 'N', 1);
    if (p112 = 'S' and exists (select 1 from itensven where ven_numero = :p_venda and ivd_montagem = 'S')) then
        insert into montagens (ven_numero, mon_numero, sit_codigo, usu_codigo, mon_data, mon_hora, tbs_codigo)
        values (:p_venda, gen_id(gen_numeromon, 1), 1, :vendedor_usuario, :hoje, :agora, 1);

    if (p116 = 'S') then
        for select ven_numero, lcv_numero, fpg_codigo, cba_conta, lcv_nocheque, lcv_dtemis, lcv_dtvenc, lcv_valor
            from loteschequesvendas where ven_numero = :p_venda order by lcv_numero
            into :lote_venda, :lote_numero, :lote_forma, :lote_conta, :lote_cheque, :lote_emissao, :lote_vencimento,
                :lote_valor
        do
        begin
            execute statement ('insert into caixas (cxa_numero, ven_numero, usu_codigo, fpg_codigo, loj_codigo, '
                || 'cxa_doc, cxa_historico, cxa_data, cxa_datavenc, cxa_tipo, cxa_tipodoc, cxa_valordoc, cxa_valorpago, '
                || 'cxa_hora, cxa_juros, cxa_desconto, cxa_confirmado, cli_codigo, tur_codigo) '
                || 'values (gen_id(gen_numerocxa, 1), ?, ?, ?, ?, ?, ?, ?, ?, ''C'', ''V'', ?, ?, ?, 0, 0, ''S'', ?, ?)')
                (:lote_venda, :p_usuario, :lote_forma, :loja, :p_venda || '-' || :lote_numero, :nome, :d, :d,
                 :lote_valor, :lote_valor, :agora, :cliente, :turno);
            insert into contasreceber (rec_numero, ven_numero, usu_codigo, fpg_codigo, fpg_codigoo, loj_codigo, rec_doc,
                cli_codigo, rec_datalanc, rec_datavenc, rec_situacao, rec_valor, rec_valorpago, rec_datapag,
                rec_valorjuros, rec_juros, rec_valormulta, rec_valordesc, rec_porconta, rec_diasatraso, rec_cheque,
                rec_dataemissaochq, cba_conta, fun_codigo)
            values (gen_id(gen_numerorec, 1), :p_venda, :p_usuario, :lote_forma, :lote_forma, :loja,
                :p_venda || '-' || :lote_numero, :cliente, :hoje, :lote_vencimento, 'A', :lote_valor, :lote_valor,
                null, 0, 0, 0, 0, 0, 0, :lote_cheque, :lote_emissao, :lote_conta, :funcionario);
        end

    select first 1 fun_codigo from funcionarios where cli_codigo = :cliente order by fun_codigo
    into :funcionario_cliente;
    funcionario_cliente = coalesce(funcionario_cliente, 0);

    select parcelas from parcelas_plano(:pp1) into :pa1;
    select parcelas from parcelas_plano(:pp2) into :pa2;
    select parcelas from parcelas_plano(:pp3) into :pa3;
    select parcelas from parcelas_plano(:pp4) into :pa4;
    select parcelas from parcelas_plano(:pp5) into :pa5;
    total_parcelas = pa1 + pa2 + pa3 + pa4 + pa5;

    k = 1;
    while (k <= 5) do
    begin
        plano = decode(k, 1, pp1, 2, pp2, 3, pp3, 4, pp4, pp5);
        forma = decode(k, 1, fp1, 2, fp2, 3, fp3, 4, fp4, fp5);
        valor = decode(k, 1, vl1, 2, vl2, 3, vl3, 4, vl4, vl5);
        base = decode(k, 1, db1, 2, db2, 3, db3, 4, db4, db5);
        cartao = decode(k, 1, ca1, 2, ca2, 3, ca3, 4, ca4, ca5);
        nsu = decode(k, 1, ns1, 2, ns2, 3, ns3, 4, ns4, ns5);
        parcelas = decode(k, 1, pa1, 2, pa2, 3, pa3, 4, pa4, pa5);
        if (k = 1 or parcelas > 0) then
        begin
            if (coalesce(plano, 0) < 99 and plano is distinct from 91) then
            begin
                intervalo = 30;
                inicial = 0;
            end
            else
                select coalesce(plp_intervalo, 30), coalesce(plp_intervaloinicial, 0) from planospag
                where plp_codigo = :plano into :intervalo, :inicial;
        end
        if (parcelas > 0) then
        begin
            r = null; desc_forma = 0; nome_forma = null; gerarrecliq = null; cliente_forma = 0; tipo_forma = null;
            select fpg_codigores, coalesce(fpg_desconto, 0), fpg_descricao, fpg_gerarrecliq, coalesce(cli_codigo, 0),
                fpg_tipo
            from formaspag where fpg_codigo = :forma
            into :r, :desc_forma, :nome_forma, :gerarrecliq, :cliente_forma, :tipo_forma;
            situacao = iif(gerarrecliq = 'S', 'L', 'A');
            if (k = 1) then
                tipodoc = iif(plano = 99 and pa2 = 0, 'V', iif(plano in (99, 91) and pa2 > 0, 'E', 'P'));
            else
                tipodoc = iif(plano in (91, 99), 'E', 'P');
            parte = round(cast(valor as numeric(18,4)) / parcelas, 2);

            if (p116 is distinct from 'S' or forma not in (2, 3)) then
            begin
                valor_caixa = valor - round(valor * desc_financeiro / 100, 2);
                execute procedure inclusao_caixa(gen_id(gen_numerocxa, 1), :p_venda, :p_usuario, :forma, :loja,
                    :p_venda || '/P' || :k || '-' || :parcelas || '-' || :total_parcelas, :nome, :d, :hoje, 'C',
                    :tipodoc, :valor_caixa, :valor_caixa, :agora, 0, 0, :cartao);

                if (p_modelo = 'E' and situacao = 'A') then
                begin
                    doc = p_venda || '-' || k || '-' || parcelas || '/1';
                    execute procedure inclusao_ccc(gen_id(gen_numeroccc, 1), :p_venda, :cliente, :forma, :p_usuario,
                        :loja, 'D', :hoje, :valor, :doc, substring(' REF. VENDA NUM-' from iif(:k = 1, 1, 2)) || :p_venda, :agora);
                    if (r = '7') then
                    begin
                        execute procedure inclusao_ccc(gen_id(gen_numeroccc, 1), :p_venda, :cliente, :forma,
                            :p_usuario, :loja, 'C', :hoje, :valor, :doc,
                            'REF. PAG ' || coalesce(trim(:nome_forma), '')
                                || substring(' PRE-DATADO. VENDA NUM-' from iif(:k >= 4, 2, 1)) || :p_venda,
                            :agora);
                        vencimento = coalesce(base, hoje) + intervalo;
                        i = 1;
                        while (i <= parcelas) do
                        begin
                            valor_parcela = iif(i = parcelas, valor - parte * (parcelas - 1), parte);
                            doc = p_venda || '-' || k || '-' || parcelas || '/' || iif(i < 10, '0' || i, i || '');
                            execute procedure inclusao_contasreceber(gen_id(gen_numerorec, 1), :p_venda, :cliente,
                                :forma, :funcionario, :loja, :situacao, :d, :vencimento, :valor_parcela,
                                :valor_parcela, :p_usuario, :doc, null, 0, 0, 0, 0, 0, 0, :cartao);
                            vencimento = vencimento + intervalo;
                            i = i + 1;
                        end
                    end
                end
                else if (p_modelo = 'I') then
                begin
                    if (k = 1 and (forma in (91, 99) or perc_credito > 0 and liquido > 0 and liquido >= v405)) then
                    begin
                        if (perc_credito > 0 and forma <> 99) then
                            insert into contcreditos (ctc_numero, cli_codigo, ven_numero, usu_codigo, ctc_valor, ctc_tipo,
                                ctc_historico, ctc_data, ctc_dataalteracao, ctc_hora, loj_codigo, ctc_ci)
                            values (gen_id(gen_numeroctc, 1), :cliente, :p_venda, :p_usuario,
                                round(:perc_credito * :liquido / 100, 2), 'C', 'REF CREDITO DE VENDA', :hoje, :hoje,
                                :agora, :loja, 'V' || :p_venda);
                        else
                            insert into contcreditos (ctc_numero, cli_codigo, ven_numero, usu_codigo, ctc_valor, ctc_tipo,
                                ctc_historico, ctc_data, ctc_dataalteracao, ctc_hora, loj_codigo, ctc_ci)
                            values (gen_id(gen_numeroctc, 1), :cliente, :p_venda, :p_usuario, :valor, 'D',
                                'REF CREDITO DE VENDA ANTERIOR', :hoje, :hoje, :agora, :loja, 'V' || :p_venda);
                    end
                    else if (k > 1 and forma in (91, 99)) then
                        insert into contcreditos (ctc_numero, cli_codigo, ven_numero, usu_codigo, ctc_valor, ctc_tipo,
                            ctc_historico, ctc_data, ctc_dataalteracao, ctc_hora, loj_codigo, ctc_ci)
                        values (gen_id(gen_numeroctc, 1), :cliente, :p_venda, :p_usuario, :valor, 'D',
                            'REF CREDITO DE VENDA ANTERIOR', :hoje, :hoje, :agora, :loja, 'V' || :p_venda);

                    datapag = iif(situacao = 'L', cast(hoje as timestamp), null);
                    taxa = 0;
                    select iif(:tipo_forma = 'D', ftj_jurosdebito, ftj_juroscredito) from formaspagtaxajuros
                    where fpg_codigo = :forma and plp_codigo = :plano into :taxa;
                    taxa = coalesce(taxa, 0);
                    perc = desc_forma + desc_financeiro + taxa;

                    for select parcela, vencimento, datavenc, datavencorig
                        from vencimentos_parcelas(:k, :plano, :intervalo, :inicial, :forma, :r, :base, :entrega, :p81,
                                                  :p352, :parcelas)
                        into :i, :vencimento, :datavenc, :datavencorig
                    do
                    begin
                        valor_parcela = iif(i = parcelas, valor - parte * (parcelas - 1), parte);
                        doc = p_venda || '-' || k || '-' || parcelas || '/' || iif(i < 10, '0' || i, i || '');
                        if (funcionario_cliente > 0 and forma = 5) then
                            execute procedure gerar_ccf(:funcionario_cliente, :doc, :loja, :valor_parcela, :vencimento,
                                :p_usuario, 'D', 'I');
                        else if (gera_titulos = 'S' and (k > 1 or valor_parcela > 0)) then
                        begin
                            desconto = round(valor_parcela * perc / 100, 2);
                            insert into contasreceber (rec_numero, ven_numero, cli_codigo, fpg_codigo, fpg_codigoo,
                                fun_codigo, loj_codigo, rec_situacao, rec_datalanc, rec_datavenc, rec_valor,
                                rec_valorpago, usu_codigo, rec_doc, rec_datapag, rec_valorjuros, rec_juros,
                                rec_valormulta, rec_porconta, rec_diasatraso, rec_valordesc, rec_cartao, rec_tipomov,
                                rec_datavencorig, bem_numero, rec_numnf, fia_codigo, cor_codigo,
                                rec_percdescfinanceiro, rec_resumocartao)
                            values (gen_id(gen_numerorec, 1), :p_venda, iif(:cliente_forma > 0, :cliente_forma, :cliente),
                                :forma, :forma, :funcionario, :loja, :situacao, :d,
                                iif(:k > 1 and :situacao = 'L', :hoje, :datavenc), :valor_parcela,
                                :valor_parcela - :desconto, :p_usuario, :doc, :datapag, 0, 0, 0, 0, 0, :desconto,
                                :cartao, iif(:situacao = 'L', 'E', null), :datavencorig, :bem, :nofisco, :fia,
                                :cobrador, :desc_financeiro + :taxa, :nsu);
                        end
                    end
                end
            end
        end
        k = k + 1;
    end
end

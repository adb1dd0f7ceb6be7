-- Reversing the financial entries of a settled sales document when it is cancelled. It takes back
-- exactly what the settlement wrote: the points by the same formula, each employee posting by its
-- own value, the customer credits only when the settlement gave some, and the current-account
-- entries under the text the settlement gave them. The document's own situation is not changed.
--@ procedure ESTORNAR_FINANCEIRO_VENDA
create or alter procedure estornar_financeiro_venda (
    p_venda integer, p_usuario integer, p_modelo varchar(1), p_data date)
as
declare variable d date;
declare variable hoje date;
declare variable agora time;
declare variable turno integer = 9;
declare variable loja integer;
declare variable cliente integer;
declare variable situacao_venda integer;
declare variable data_venda date;
declare variable pp1 integer; declare variable pp2 integer; declare variable pp3 integer;
declare variable pp4 integer; declare variable pp5 integer;
declare variable fp1 integer; declare variable fp2 integer; declare variable fp3 integer;
declare variable fp4 integer; declare variable fp5 integer;
declare variable vl1 numeric(15,2); declare variable vl2 numeric(15,2); declare variable vl3 numeric(15,2);
declare variable vl4 numeric(15,2); declare variable vl5 numeric(15,2);
declare variable pa1 integer; declare variable pa2 integer; declare variable pa3 integer;
declare variable pa4 integer; declare variable pa5 integer;
declare variable liquido numeric(15,2);
declare variable desc_financeiro numeric(15,2);
declare variable perc_credito numeric(15,2);
declare variable nome varchar(60);
declare variable p94 varchar(2);
declare variable p116 varchar(2);
declare variable p339 varchar(2);
declare variable v405 numeric(18,2);
declare variable pontos bigint;
declare variable funcionario_cliente integer;
declare variable creditou char(1);
declare variable k integer;
declare variable plano integer;
declare variable forma integer;
declare variable valor numeric(15,2);
declare variable parcelas integer;
declare variable r varchar(2);
declare variable gerarrecliq varchar(1);
declare variable situacao varchar(1);
declare variable valor_caixa numeric(15,2);
declare variable doc varchar(30);
declare variable i integer;
declare variable ccf_valor numeric(15,2);
declare variable ccf_data date;
declare variable lote_venda integer;
declare variable lote_numero integer;
declare variable lote_forma integer;
declare variable lote_valor numeric(15,2);
begin
    hoje = current_date;
    agora = current_time;
    d = coalesce(p_data, hoje);

    select v.loj_codigo, v.cli_codigo, v.sit_codigo, v.ven_data,
        v.pp1_codigo, v.pp2_codigo, v.pp3_codigo, v.pp4_codigo, v.pp5_codigo,
        v.fp1_codigo, v.fp2_codigo, v.fp3_codigo, v.fp4_codigo, v.fp5_codigo,
        coalesce(v.ven_totalpp1, 0), coalesce(v.ven_totalpp2, 0), coalesce(v.ven_totalpp3, 0),
        coalesce(v.ven_totalpp4, 0), coalesce(v.ven_totalpp5, 0),
        v.ven_totalliquido, coalesce(v.ven_percdescfinanceiro, 0), coalesce(l.loj_perccreditocliente, 0),
        substring(c.cli_nome from 1 for 60)
    from vendas v
    left join lojas l on l.loj_codigo = v.loj_codigo
    left join clientes c on c.cli_codigo = v.cli_codigo
    where v.ven_numero = :p_venda
    into :loja, :cliente, :situacao_venda, :data_venda, :pp1, :pp2, :pp3, :pp4, :pp5,
        :fp1, :fp2, :fp3, :fp4, :fp5, :vl1, :vl2, :vl3, :vl4, :vl5,
        :liquido, :desc_financeiro, :perc_credito, :nome;

    select perfil from perfil_loja(:loja, 94) into :p94;
    select perfil from perfil_loja(:loja, 116) into :p116;
    select perfil from perfil_loja(:loja, 339) into :p339;
    select valor from perfil_loja(:loja, 405) into :v405;
    -- The cash days and the shift of a cash movement come with a later schema step: named at run time.
    if (p94 = 'S') then
        for execute statement ('select first 1 coalesce(tur_codigo, 9) from caixas_diario '
                               || 'where usu_codigo = ? and loj_codigo = ? and cxd_situacao = ''A'' '
                               || 'order by cxd_dataabert desc') (:p_usuario, :loja)
            into :turno
        do
            turno = coalesce(turno, 9);

    if (situacao_venda = 1 and exists (select 1 from config_perfil_usuarios
                                        where usu_codigo = :p_usuario and pms_codigo = 232 and cpu_perfil = 'S')) then
        update entregas set sit_codigo = 3 where ven_numero = :p_venda and sit_codigo = 1;
    if (situacao_venda is distinct from 2) then
        exit;

    select pontos from pontos_venda(:p_venda) into :pontos;
    if (pontos > 0) then
        update clientes set cli_qtdpontos = coalesce(cli_qtdpontos, 0) - :pontos where cli_codigo = :cliente;

    select first 1 fun_codigo from funcionarios where cli_codigo = :cliente order by fun_codigo
    into :funcionario_cliente;
    funcionario_cliente = coalesce(funcionario_cliente, 0);
    creditou = iif(exists (select 1 from contcreditos where ctc_ci = 'V' || :p_venda), 'S', 'N');

    select parcelas from parcelas_plano(:pp1) into :pa1;
    select parcelas from parcelas_plano(:pp2) into :pa2;
    select parcelas from parcelas_plano(:pp3) into :pa3;
    select parcelas from parcelas_plano(:pp4) into :pa4;
    select parcelas from parcelas_plano(:pp5) into :pa5;

    k = 1;
    while (k <= 5) do
    begin
        plano = decode(k, 1, pp1, 2, pp2, 3, pp3, 4, pp4, pp5);
        forma = decode(k, 1, fp1, 2, fp2, 3, fp3, 4, fp4, fp5);
        valor = decode(k, 1, vl1, 2, vl2, 3, vl3, 4, vl4, vl5);
        parcelas = decode(k, 1, pa1, 2, pa2, 3, pa3, 4, pa4, pa5);
        if (parcelas > 0) then
        begin
            r = null;
            gerarrecliq = null;
            select fpg_codigores, fpg_gerarrecliq from formaspag where fpg_codigo = :forma into :r, :gerarrecliq;
            situacao = iif(gerarrecliq = 'S', 'L', 'A');

            if (k = 1 and p116 = 'S') then
                for select ven_numero, lcv_numero, fpg_codigo, lcv_valor from loteschequesvendas
                    where ven_numero = :p_venda order by lcv_numero
                    into :lote_venda, :lote_numero, :lote_forma, :lote_valor
                do
                    execute statement ('insert into caixas (cxa_numero, ven_numero, usu_codigo, fpg_codigo, loj_codigo, '
                        || 'cxa_doc, cxa_historico, cxa_data, cxa_datavenc, cxa_tipo, cxa_tipodoc, cxa_valordoc, '
                        || 'cxa_valorpago, cxa_hora, cxa_juros, cxa_desconto, cxa_confirmado, tur_codigo) '
                        || 'values (gen_id(gen_numerocxa, 1), ?, ?, ?, ?, ?, ?, ?, ?, ''D'', ''X'', ?, ?, ?, 0, 0, ''S'', ?)')
                        (:p_venda, :p_usuario, :lote_forma, :loja, :lote_venda || '-' || :lote_numero || '/C-P1',
                         'CANC' || coalesce(:nome, ''), :d, :hoje, :lote_valor, :lote_valor, :agora, :turno);

            if (p116 is distinct from 'S' or forma not in (2, 3)) then
            begin
                if (creditou = 'S') then
                begin
                    if (k = 1 and (forma in (91, 99) or perc_credito > 0 and liquido > 0 and liquido >= v405)) then
                        execute procedure inclusao_contcreditos(gen_id(gen_numeroctc, 1), :cliente, :p_venda, :p_usuario,
                            iif(:perc_credito > 0 and :forma <> 99, round(:perc_credito * :liquido / 100, 2), :valor),
                            iif(:perc_credito > 0 and :forma <> 99, 'D', 'C'), 'REF CREDITO DE CANCELAMENTO DE VENDA',
                            :hoje, :hoje, :agora);
                    else if (k > 1 and forma in (91, 99)) then
                        execute procedure inclusao_contcreditos(gen_id(gen_numeroctc, 1), :cliente, :p_venda, :p_usuario,
                            :valor, 'C', 'REF CREDITO DE CANCELAMENTO DE VENDA', :hoje, :hoje, :agora);
                end

                if (funcionario_cliente > 0 and forma > 1) then
                begin
                    i = 1;
                    while (i <= parcelas) do
                    begin
                        doc = p_venda || '-' || k || '-' || parcelas || '/' || iif(i < 10, '0' || i, i || '');
                        ccf_valor = null;
                        select first 1 ccf_valor, ccf_data from ccf
                        where ccf_documento = :doc and fun_codigo = :funcionario_cliente
                        order by ccf_numero desc
                        into :ccf_valor, :ccf_data;
                        if (ccf_valor is not null) then
                            execute procedure gerar_ccf(:funcionario_cliente, :doc || 'C', :loja, :ccf_valor, :ccf_data,
                                :p_usuario, 'C', 'I');
                        i = i + 1;
                    end
                end

                valor_caixa = valor - round(valor * desc_financeiro / 100, 2);
                execute procedure inclusao_caixa(gen_id(gen_numerocxa, 1), :p_venda, :p_usuario, :forma, :loja,
                    :p_venda || '/C-P' || :k,
                    'CANC. ' || iif(:k = 1, substring(coalesce(:nome, '') from 1 for 40), coalesce(:nome, '')),
                    :d, :hoje, 'D', 'X', :valor_caixa, :valor_caixa, :agora, 0, 0, null);
                if (p339 = 'S' and data_venda < hoje) then
                    execute procedure inclusao_caixa(gen_id(gen_numerocxa, 1), :p_venda, :p_usuario, :forma, :loja,
                        :p_venda || '/P-P' || :k,
                        'C/PART. ' || iif(:k = 1, substring(coalesce(:nome, '') from 1 for 40), coalesce(:nome, '')),
                        iif(:k = 1, :hoje, :d), :hoje, 'C', 'P', :valor_caixa, :valor_caixa, :agora, 0, 0, null);

                if (p_modelo = 'E' and situacao = 'A') then
                begin
                    doc = p_venda || '-' || k || '-' || parcelas || '/1';
                    execute procedure inclusao_ccc(gen_id(gen_numeroccc, 1), :p_venda, :cliente, :forma, :p_usuario,
                        :loja, 'C', :hoje, :valor, :doc, 'REF. CANCELAMENTO VENDA NUM-' || :p_venda, :agora);
                    -- The settlement credited every pre-dated cheque slot: take that credit back too.
                    if (r = '7') then
                        execute procedure inclusao_ccc(gen_id(gen_numeroccc, 1), :p_venda, :cliente, :forma,
                            :p_usuario, :loja, 'D', :hoje, :valor, :doc, 'REF. CANCELAMENTO VENDA NUM-' || :p_venda,
                            :agora);
                end
            end
        end
        k = k + 1;
    end

    if (exists (select 1 from contasreceber where ven_numero = :p_venda)) then
    begin
        update contasreceber set rec_situacao = 'C', rec_dataalteracao = :hoje, rec_hora = :agora,
            usu_codigo = :p_usuario, rec_datapag = :hoje
        where ven_numero = :p_venda and rec_situacao = 'A';
        delete from itensban where ven_numero = :p_venda;
    end
end

// Catalogue steps of June to October 2016, in running order.
#include "data/schema/catalogue.h"
#include "data/schema/steplist.h"

SchemaCatalogue stepsJune2016()
{
    StepList s;

    s.step("01-16.06.2016", "NTF-NTF_LOCALDESPACHO", StepGuard::column("NOTASFISCAIS", "NTF_LOCALDESPACHO"))
        .add("notasfiscais", {"ntf_localdespacho varchar(40)"});

    s.step("01-20.06.2016", "CRIAÇÃO TABELA SINDICATOS", StepGuard::table("SINDICATOS"))
        .sql("create table sindicatos ("
             "sin_codigo integer not null, "
             "sin_nome varchar(60) not null collate win_ptbr, "
             "sin_fantasia varchar(60) collate win_ptbr, "
             "sin_endereco varchar(60) collate win_ptbr, "
             "sin_numero varchar(10) collate win_ptbr, "
             "sin_compl_endereco varchar(40) collate win_ptbr, "
             "sin_bairro varchar(40) collate win_ptbr, "
             "sin_uf varchar(2) not null collate win_ptbr, "
             "sin_cep varchar(9) collate win_ptbr, "
             "sin_cnpj varchar(25) collate win_ptbr, "
             "sin_fone1 varchar(12) collate win_ptbr, "
             "sin_fone2 varchar(12) collate win_ptbr, "
             "sin_email varchar(60) collate win_ptbr, "
             "sin_site varchar(60) collate win_ptbr, "
             "sin_tipo varchar(1) not null collate win_ptbr, "
             "sin_datacadastro date, "
             "mun_codigo integer, "
             "sin_obs blob sub_type 1 segment size 80, "
             "sin_situacao varchar(1) not null collate win_ptbr, "
             "sin_mesdatabase integer default 5, "
             "cba_conta varchar(12), "
             "sin_codigosindical varchar(30), "
             "primary key (sin_codigo))")
        .sql("alter table sindicatos add foreign key (cba_conta) references contas_banc (cba_conta)")
        .sql("alter table sindicatos add foreign key (mun_codigo) references municipios (mun_codigo)")
        .sql("create generator gen_codigosin");

    s.step("02-20.06.2016", "PERFIL_LOJAS - 281", StepGuard::storeParameter(281))
        .storeParameter(281, "N", "0..9999", "VALOR INICIAL PARA LIMITE NO CADASTRO DE CLIENTES");

    s.step("01-21.06.2016", "PERFIL_LOJAS - 282", StepGuard::storeParameter(282))
        .storeParameter(282, "S", "S-SIM|N-NAO", "SACRIFICAR VENDA AO EFETUAR DESCONTO ABAIXO DO PERMITIDO PELO VENDEDOR");

    s.step("01-22.06.2016", "REC-REC_AUTENTICADO", StepGuard::column("CONTASRECEBER", "REC_AUTENTICADO"))
        .add("contasreceber", {"rec_autenticado varchar(1) default 'N'"});

    s.step("01-25.06.2016", "TRA-CAMPOS REF. A PESOS", StepGuard::column("TRANSFERENCIAS", "TRA_PESOLIQUIDO"))
        .add("transferencias", {"tra_pesoliquido numeric(15,2)", "tra_pesobruto numeric(15,2)",
                                "tra_volumes integer", "tra_codigo integer"})
        .sql("alter table transferencias add foreign key (tra_codigo) references transportadoras (tra_codigo)");

    s.step("01-28.06.2016", "TRA-TRA_EMBALAGEM E TRA_MARCA", StepGuard::column("TRANSFERENCIAS", "TRA_EMBALAGEM"))
        .add("transferencias", "varchar(20)", {"tra_embalagem", "tra_marca"});

    s.step("02-28.06.2016", "VDA-USU_CODIGC", StepGuard::column("VENDAS", "USU_CODIGC"))
        .add("vendas", {"usu_codigc integer"});

    s.step("01-30.06.2016", "VEI-VEI_TIPORODOVIARIO", StepGuard::column("VEICULOS", "VEI_TIPORODOVIARIO"))
        .add("veiculos", {"vei_tiporodoviario varchar(1) default '6'"});

    s.step("01-06.07.2016", "CRE-CRE_CRT", StepGuard::column("CREDORES", "CRE_CRT"))
        .add("credores", {"cre_crt varchar(1) default '2'"})
        .sql("update credores set cre_crt = '2'");

    s.step("02-06.07.2016", "PERFIL_LOJAS - 283", StepGuard::storeParameter(283))
        .storeParameter(283, "N", "S-SIM|N-NAO",
                        "SOLICITAR LOJA NA GERAÇÃO DA ENTRADA FISCAL APARTIR DA COMPRA DE MERCADORIAS");

    s.step("01-07.07.2016", "PERFIL USUARIOS 290", StepGuard::userPermission(290))
        .userPermission(290, 8, "N", "S-SIM|N-NÃO", "CONTROLE DE DEMANDAS");

    s.step("01-14.07.2016", "NTF-NTF_CONSUMIDORFINAL", StepGuard::column("NOTASFISCAIS", "NTF_CONSUMIDORFINAL"))
        .add("notasfiscais", {"ntf_consumidorfinal varchar(1) default 'O'"})
        .sql("update notasfiscais set ntf_consumidorfinal = 'O'");

    s.step("02-07.07.2016", "PERFIL USUARIOS 291", StepGuard::userPermission(291))
        .userPermission(291, 4, "N", "S-SIM|N-NÃO", "ALTERAR NÚMERO DO TÍTULO NO MÓDULO DE VENCIMENTOS DO DAV");

    s.step("01-30.07.2016", "NTF-NTF_DIFAL", StepGuard::column("NOTASFISCAIS", "NTF_DIFAL"))
        .add("notasfiscais", {"ntf_difal varchar(1) default 'N'"})
        .sql("update notasfiscais set ntf_difal = 'N'");

    s.step("01-04.08.2016", "PERFIL_LOJAS - 284", StepGuard::storeParameter(284))
        .storeParameter(284, "N", "S-SIM|N-NAO", "ATUALIZACAO DE ESTOQUE MÍNIMO E MÁXIMO PARA AS OUTRAS LOJAS");

    s.step("02-04.08.2016", "MNE-REB_PLACA", StepGuard::column("MANIFESTOSELETRONICOS", "REB_PLACA"))
        .add("manifestoseletronicos", {"reb_placa varchar(10) default 'N'"});

    s.step("01-09.08.2016", "PRO-PRO_MODELOPROMOCIONAL", StepGuard::column("ESTOQUE", "PRO_MODELOPROMOCIONAL"))
        .add("estoque", {"pro_modelopromocional varchar(1)"})
        .add("itens_sda", {"isa_modelopromocional varchar(1)"});

    s.step("02-09.08.2016", "CRIAÇÃO TABELA SETORES", StepGuard::table("SETORES"))
        .sql("create table setores ("
             "set_codigo integer not null, "
             "set_descricao varchar(40) not null collate win_ptbr, "
             "primary key (set_codigo))")
        .sql("create generator gen_codigoset")
        .sql("insert into setores (set_codigo, set_descricao) values (1, 'GERAL')")
        .add("linhas", {"set_codigo integer default 1"})
        .sql("alter table linhas add foreign key (set_codigo) references setores (set_codigo)")
        .sql("update linhas set set_codigo = 1")
        .sql("select gen_id(gen_codigoset, (select max(set_codigo) from setores)) from rdb$database");

    s.step("01-10.08.2016", "ETA-ETA_INDICADOREMISSAO", StepGuard::column("ENTRADAS_APOIO", "ETA_INDICADOREMISSAO"))
        .add("entradas_apoio", {"eta_indicadoremissao varchar(1) default '1'"})
        .add("compras", {"com_indicadoremissao varchar(1) default '1'"})
        .sql("update compras set com_indicadoremissao = '1'")
        .sql("update entradas_apoio set eta_indicadoremissao = '1'");

    s.step("01-26.08.2016", "SDA_SUBTOTALIZOU", StepGuard::column("SAIDAS_APOIO", "SDA_SUBTOTALIZOU"))
        .add("saidas_apoio", {"sda_subtotalizou varchar(1) default 'N'"})
        .sql("update saidas_apoio set sda_subtotalizou = 'S'");

    s.step("02-26.08.2016", "CRIAÇÃO CONTROLE_ENVIO_ESTOQUE", StepGuard::table("CONTROLE_ENVIO_ESTOQUE"))
        .sql("create table controle_envio_estoque ("
             "loj_codigo integer not null, "
             "cee_ano integer not null, "
             "cee_mes integer not null, "
             "cee_data date default current_date, "
             "cee_hora time default current_time, "
             "cee_status varchar(1) default 'N', "
             "primary key (loj_codigo, cee_ano, cee_mes))");

    s.step("01-29.08.2016", "PERFIL_LOJAS - 285", StepGuard::storeParameter(285))
        .storeParameter(285, "N", "S-SIM|N-NAO", "GERAÇÃO E TRANSMISSÃO AUTOMATICA DE REDUÇÃO Z E ESTOQUE DO PAF");

    s.step("01-31.08.2016", "FAT-gen_codigofra", StepGuard::generator("gen_codigofra"))
        .sql("create generator gen_codigofra")
        .sql("select gen_id(gen_codigofra, (select max(fat_codigo) from formasatendimentos)) from rdb$database");

    s.step("01-05.09.2016", "PRO_NAT_BC_CRED-PRO_IND_ORIG_CRED", StepGuard::column("PRODUTOS", "PRO_NAT_BC_CRED"))
        .add("produtos", {"pro_nat_bc_cred integer", "pro_ind_orig_cred varchar(1) default '0'"});

    s.step("02-05.09.2016", "PED_TIPOMOV", StepGuard::column("PEDIDOS", "PED_TIPOMOV"))
        .add("pedidos", {"ped_tipomov varchar(1) default 'F'"})
        .sql("update pedidos set ped_tipomov = 'F'");

    s.step("01-07.09.2016", "PERFIL USUARIOS 292", StepGuard::userPermission(292))
        .userPermission(292, 8, "S", "S-SIM|N-NÃO", "VISUALIZAR VALORES DO EXTRATO DO CLIENTE");

    s.step("01-08.09.2016", "ALTERAR CAMPO ROT_NOME DE 40 PARA 100", StepGuard::none())
        .sql("alter table rotas alter rot_nome type varchar(100)");

    s.step("01-15.09.2016", "SAL_NUMERO;EAL_NUMERO", StepGuard::column("entradas_almox", "SAL_NUMERO"))
        .add("entradas_almox", {"sal_numero integer"})
        .add("saidas_almox", {"eal_numero integer"});

    s.step("02-15.09.2016", "PROCEDURE G_SAIDA_DA_ENTRADA_ALMOX", StepGuard::procedure("G_SAIDA_DA_ENTRADA_ALMOX"))
        .file("g_saida_da_entrada_almox.sql");

    s.step("01-16.09.2016", "PERFIL USUARIOS 293", StepGuard::userPermission(293))
        .userPermission(293, 5, "S", "S-SIM|N-NÃO", "REALIZAR BACKUP DIARIAMENTE");

    s.step("01-28.09.2016", "PRA_UNIDCOMPRA", StepGuard::column("prod_fornec", "pra_unidcompra"))
        .add("prod_fornec", {"pra_unidcompra numeric(15,2)"});

    s.step("02-28.09.2016", "SDA_NUMORG", StepGuard::column("saidas_apoio", "sda_numorg"))
        .add("saidas_apoio", {"sda_protocolo varchar(50)", "sda_msgretorno varchar(150)", "sda_numorg integer"})
        .add("caixas", {"cxa_numorg integer"})
        .add("vendas", {"ven_numorg integer"})
        .add("notasfiscais", {"ntf_numorg integer"})
        .add("vendas", {"ntf_numero integer"});

    s.step("01-29.09.2016", "PERFIL_LOJAS-286|PERFIL_USUARIO-294", StepGuard::storeParameter(286))
        .storeParameter(286, "N", "S-SIM|N-NAO", "AMARRAR EMISSÃO DA NFE DE VENDA AO DAV")
        .userPermission(294, 14, "S", "S-SIM|N-NÃO",
                        "EMISSÃO DE NOTA FISCAL ELETRONICA COM VALORES DIVERGENTES DA VENDA");

    s.step("01-02.10.2016", "TABELA CAIXAS_DIARIO", StepGuard::table("CAIXAS_DIARIO"))
        .sql("create table caixas_diario ("
             "cxd_dataabert date default current_date not null, "
             "loj_codigo integer not null, "
             "usu_codigo integer not null, "
             "tur_codigo integer not null, "
             "ter_codigo integer, "
             "cxd_datafecha date, "
             "cxd_horaabert time default current_time, "
             "cxd_horafecha time, "
             "cxd_situacao varchar(1) default 'A' not null, "
             "cxd_obs varchar(100), "
             "primary key (cxd_dataabert, loj_codigo, usu_codigo, tur_codigo))")
        .sql("alter table caixas_diario add foreign key (usu_codigo) references usuarios (usu_codigo)")
        .sql("alter table caixas_diario add foreign key (loj_codigo) references lojas (loj_codigo) on delete cascade")
        .add("caixas", {"tur_codigo integer default 9"});

    s.step("01-06.10.2016", "IVD_ITEM", StepGuard::column("itensntf", "ivd_item"))
        .add("itensntf", {"ivd_item integer"});

    s.step("02-06.10.2016", "PERFIL_LOJAS - 287", StepGuard::storeParameter(287))
        .storeParameter(287, "N", "S-SIM|N-NAO",
                        "EFETUAR VENDAS APÓS FECHAMENTO DO CAIXA DIÁRIO - PERFIL COLIGADO AO 94");

    s.step("03-06.10.2016", "PERFIL_LOJAS - 288", StepGuard::storeParameter(288))
        .storeParameter(288, "N", "S-SIM|N-NAO", "QUANTIDADE DE DAVS PENDENTES PARA O CLIENTE");

    s.step("04-06.10.2016", "CRE_IMPORTADOR", StepGuard::column("credores", "cre_importador"))
        .add("credores", {"cre_importador varchar(1) default 'N'"})
        .sql("update credores set cre_importador = 'N'")
        .add("credores", {"cre_percicmsinterestadual numeric(15,2)"})
        .sql("update credores set cre_percicmsinterestadual = "
             "case when cre_uf = 'CE' then 18 "
             "when cre_uf in ('MG', 'RJ', 'SP', 'PR', 'SC', 'RS') then 7 "
             "else 12 end");

    s.step("01-18.10.2016", "CAL_EMAILENVIADO", StepGuard::column("CALLCENTER", "CAL_EMAILENVIADO"))
        .add("callcenter", {"cal_emailenviado varchar(1) default 'N'"})
        .sql("update callcenter set cal_emailenviado = 'N'");

    // The stores' own value of the new parameter lives in config_perfil_lojas.
    s.step("01-28.10.2016", "PERFIL_LOJAS - 289", StepGuard::storeParameter(289))
        .storeParameter(289, "N", "S-SIM|N-NAO", "LOJA DE EXCEÇÃO DE ESTOQUE")
        .sql("update config_perfil_lojas set cpl_perfil = 'N' where pfl_codigo = 289");

    s.step("01-01.11.2016", "CLI_CODORG", StepGuard::column("CLIENTES", "CLI_CODORG"))
        .add("clientes", {"cli_codorg integer"});

    return s.take();
}

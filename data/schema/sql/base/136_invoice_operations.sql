-- What the invoice operations read and write: invoices from sales, exits, exchanges and
-- transfers, their instalments, copied exits and copied electronic manifests.

--@ table TRIBUTACAOESTADUALICMS
create table tributacaoestadualicms (
    tei_codigo varchar(2) not null,
    tei_descricao varchar(60) collate win_ptbr,
    tei_percentual numeric(15,2),
    primary key (tei_codigo)
)

--@ generator GEN_LOTENFE
create generator gen_lotenfe

--@ generator GEN_NUMEROFNF
create generator gen_numerofnf

--@ generator GEN_NUMEROFSD
create generator gen_numerofsd

--@ generator GEN_NUMEROMNE
create generator gen_numeromne

--@ generator GEN_NUMEROITM
create generator gen_numeroitm

--@ column LOJAS.CLI_CODIGO
alter table lojas add cli_codigo integer

--@ column NOTASFISCAIS.NTF_OBS
alter table notasfiscais add ntf_obs varchar(1000)

--@ column NOTASFISCAIS.NTF_FINALIDADE
alter table notasfiscais add ntf_finalidade integer

--@ column NOTASFISCAIS.NTF_NUMDOCREF
alter table notasfiscais add ntf_numdocref varchar(100)

--@ column NOTASFISCAIS.NTF_MOD_REF
alter table notasfiscais add ntf_mod_ref varchar(2)

--@ column NOTASFISCAIS.NTF_NUMERONTF
alter table notasfiscais add ntf_numerontf integer

--@ column NOTASFISCAIS.NTF_NUMSAT
alter table notasfiscais add ntf_numsat varchar(15)

--@ column NOTASFISCAIS.NTF_SISTEMA
alter table notasfiscais add ntf_sistema varchar(1)

--@ column NOTASFISCAIS.NTF_MARCA
alter table notasfiscais add ntf_marca varchar(20)

--@ column NOTASFISCAIS.NTF_EMBALAGEM
alter table notasfiscais add ntf_embalagem varchar(20)

--@ column NOTASFISCAIS.NTF_PRODUTO
alter table notasfiscais add ntf_produto varchar(1)

--@ column NOTASFISCAIS.NTF_VRII
alter table notasfiscais add ntf_vrii numeric(15,2)

--@ column NOTASFISCAIS.ORG_CODIGO
alter table notasfiscais add org_codigo integer

--@ column ITENSNTF.INF_VRII
alter table itensntf add inf_vrii numeric(15,2)

--@ column ITENSNTF.INF_PRCCOMPRA
alter table itensntf add inf_prccompra numeric(18,4)

--@ column ITENSNTF.INF_PRCCUSTO
alter table itensntf add inf_prccusto numeric(18,4)

--@ column ITENSNTF.CIS_CODIGO
alter table itensntf add cis_codigo integer

--@ column ITENSNTF.INF_ADICIONAIS
alter table itensntf add inf_adicionais blob sub_type text

--@ column ITENSNTF.INF_PERCST
alter table itensntf add inf_percst numeric(15,2)

--@ column ITENSNTF.INF_VRBCFCPST
alter table itensntf add inf_vrbcfcpst numeric(15,2)

--@ column ITENSNTF.INF_PERCFCPST
alter table itensntf add inf_percfcpst numeric(15,2)

--@ column ITENSNTF.INF_VRFCPST
alter table itensntf add inf_vrfcpst numeric(15,2)

--@ column VENDAS.NTF_NUMEROENT
alter table vendas add ntf_numeroent integer

--@ column VENDAS.NTF_NUMEROTRA
alter table vendas add ntf_numerotra integer

--@ column VENDAS.NTF_NUMERODEV
alter table vendas add ntf_numerodev integer

--@ column VENDAS.NTF_NUMEROTRT
alter table vendas add ntf_numerotrt integer

--@ column VENDAS.VEN_NOFISCO
alter table vendas add ven_nofisco integer

--@ column VENDAS.VEN_NOCOO
alter table vendas add ven_nocoo integer

--@ column VENDAS.VEN_SELNFE
alter table vendas add ven_selnfe varchar(1) default 'N'

--@ column ITENSVEN.IVD_PERCDESC
alter table itensven add ivd_percdesc numeric(15,2)

--@ column ITENSVEN.IVD_LOTEENTREGA
alter table itensven add ivd_loteentrega integer

--@ column SAIDAS_APOIO.SDA_CHAVE
alter table saidas_apoio add sda_chave varchar(44)

--@ column SAIDAS_APOIO.SDA_DATABAIXA
alter table saidas_apoio add sda_databaixa date

--@ column SAIDAS_APOIO.NTF_NUMERO
alter table saidas_apoio add ntf_numero integer

--@ column ITENS_SDA.ISA_ITEM
alter table itens_sda add isa_item integer

--@ column FINANCEIRONTF.FPG_CODIGO
alter table financeirontf add fpg_codigo integer

--@ column FINANCEIRONTF.PLP_CODIGO
alter table financeirontf add plp_codigo integer

--@ column FINANCEIRONTF.FNF_DTVENC
alter table financeirontf add fnf_dtvenc date

--@ column MANIFESTOSELETRONICOS.SIT_CODIGO
alter table manifestoseletronicos add sit_codigo integer

--@ column MANIFESTOSELETRONICOS.MNE_HORA
alter table manifestoseletronicos add mne_hora time

--@ column MANIFESTOSELETRONICOS.USU_CODIGO
alter table manifestoseletronicos add usu_codigo integer

--@ column MANIFESTOSELETRONICOS.MNE_NUMME
alter table manifestoseletronicos add mne_numme integer

--@ column MANIFESTOSELETRONICOS.MNE_CIOT
alter table manifestoseletronicos add mne_ciot varchar(20)

--@ column MANIFESTOSELETRONICOS.MNE_UFCARGA
alter table manifestoseletronicos add mne_ufcarga varchar(2)

--@ column MANIFESTOSELETRONICOS.MNE_UFDESCARGA
alter table manifestoseletronicos add mne_ufdescarga varchar(2)

--@ column MANIFESTOSELETRONICOS.MNE_OBS
alter table manifestoseletronicos add mne_obs blob sub_type text

--@ column MANIFESTOSELETRONICOS.MNE_PROTOCOLO
alter table manifestoseletronicos add mne_protocolo varchar(50)

--@ column MANIFESTOSELETRONICOS.MNE_TIPOEMITENTE
alter table manifestoseletronicos add mne_tipoemitente varchar(1)

--@ column MANIFESTOSELETRONICOS.MNE_MODELOCARGA
alter table manifestoseletronicos add mne_modelocarga varchar(1)

--@ column MANIFESTOSELETRONICOS.MNE_DATAALTERACAO
alter table manifestoseletronicos add mne_dataalteracao date

--@ column MANIFESTOSELETRONICOS.MNE_DATAEMISSAO
alter table manifestoseletronicos add mne_dataemissao date

--@ column MANIFESTOSELETRONICOS.MNE_MUN_CODIGOINICARGA
alter table manifestoseletronicos add mne_mun_codigoinicarga integer

--@ column MANIFESTOSELETRONICOS.VEI_PLACA
alter table manifestoseletronicos add vei_placa varchar(8)

--@ column MANIFESTOSELETRONICOS.PRE_CODIGO
alter table manifestoseletronicos add pre_codigo integer

--@ column MANIFESTOSELETRONICOS.MNE_INFADFISCO
alter table manifestoseletronicos add mne_infadfisco char(200)

--@ column MANIFESTOSELETRONICOS.MNE_DATAENCERRA
alter table manifestoseletronicos add mne_dataencerra date

--@ column MANIFESTOSELETRONICOS.MNE_HORAENCERRA
alter table manifestoseletronicos add mne_horaencerra time

--@ column MANIFESTOSELETRONICOS.MNE_CHAVE
alter table manifestoseletronicos add mne_chave varchar(44)

--@ column MANIFESTOSELETRONICOS.MNE_UFSPERCURSO
alter table manifestoseletronicos add mne_ufspercurso varchar(50)

--@ column MANIFESTOSELETRONICOS.MNE_TIPOTRANSPORTADOR
alter table manifestoseletronicos add mne_tipotransportador varchar(1)

--@ column MANIFESTOSELETRONICOS.MNE_RESPONSAVELSEGURO
alter table manifestoseletronicos add mne_responsavelseguro varchar(1)

--@ column MANIFESTOSELETRONICOS.MNE_RESPONSAVELCNPJ_CPF
alter table manifestoseletronicos add mne_responsavelcnpj_cpf varchar(20)

--@ column MANIFESTOSELETRONICOS.SEG_CODIGO
alter table manifestoseletronicos add seg_codigo integer

--@ column MANIFESTOSELETRONICOS.REB_PLACA2
alter table manifestoseletronicos add reb_placa2 varchar(10)

--@ column MANIFESTOSELETRONICOS.REB_PLACA3
alter table manifestoseletronicos add reb_placa3 varchar(10)

--@ column MANIFESTOSELETRONICOS.MNE_CNPJCONTRATANTE
alter table manifestoseletronicos add mne_cnpjcontratante varchar(14)

--@ column MANIFESTOSELETRONICOS.MNE_AVERBACOES1
alter table manifestoseletronicos add mne_averbacoes1 varchar(40)

--@ column MANIFESTOSELETRONICOS.MNE_AVERBACOES2
alter table manifestoseletronicos add mne_averbacoes2 varchar(40)

--@ column MANIFESTOSELETRONICOS.PRO_CODIGO
alter table manifestoseletronicos add pro_codigo varchar(14)

--@ column MANIFESTOSELETRONICOS.MNE_CEPCARGA
alter table manifestoseletronicos add mne_cepcarga varchar(8)

--@ column MANIFESTOSELETRONICOS.MNE_CEPDESCARGA
alter table manifestoseletronicos add mne_cepdescarga varchar(8)

--@ column MANIFESTOSELETRONICOS.MNE_RNTRC_CONTRATANTE
alter table manifestoseletronicos add mne_rntrc_contratante varchar(20)

--@ column MANIFESTOSELETRONICOS.MNE_MDF
alter table manifestoseletronicos add mne_mdf integer

--@ column ITENSMNE.IME_SEGCODBARRA
alter table itensmne add ime_segcodbarra varchar(44)

// Catalogue steps of 2026, in running order: the last of the catalogue.
#include "data/schema/catalogue.h"
#include "data/schema/steplist.h"

SchemaCatalogue steps2026()
{
    StepList s;
    // The popular-pharmacy password is kept encrypted, which needs far more than its 20 characters.
    s.step("01-17.12.2026", "ALTERAR CAMPO LOJ_SENHAFP DE 20 PARA 200", StepGuard::none())
        .sql("alter table lojas alter loj_senhafp type varchar(200)");
    // The payment factors' indices multiply prices: two places turned 1.034567 into 1.03.
    // Firebird refuses more places on a numeric(18,2) column, so each index moves through a new
    // numeric(18,6) column (added, filled, the old one dropped, the new one renamed into its
    // place), each change committed on its own: a start cut short resumes from where the columns
    // stand. The procedure that copies factors between stores holds the columns, so it is dropped
    // first and written again with six places.
    s.step("02-17.12.2026", "ALTERAR INDICES DE FATORES PARA 6 CASAS",
           StepGuard::state("select count(*) from rdb$relation_fields rf "
                            "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                            "where rf.rdb$relation_name = 'FATORES' and f.rdb$field_scale = -6 and rf.rdb$field_name "
                            "in ('FAT_INDICEACRESC', 'FAT_INDICEACRESC_ENT', 'FAT_INDICEDESC') having count(*) = 3"))
        .sql("drop procedure g_inc_alt_exc_fatores")
        .file("fatores_indices_seis_casas.sql")
        .baseBlock("205_store_details_time_clock.sql", "G_INC_ALT_EXC_FATORES");
    // The boleto model's columns for the bank's remittance, early-payment discounts and online
    // registration, which the receivables module reads and writes with the model.
    s.step("03-17.12.2026", "MBC-COLUNAS DE REMESSA E REGISTRO",
           StepGuard::column("MODELOS_BOLETOS_COBRANCAS", "MBC_CARACTERISTICACEDENTE"))
        .add("modelos_boletos_cobrancas",
             {"ban_conta varchar(12)", "fpg_codigo integer", "mbc_extensaoarqremessa varchar(5)",
              "mbc_valordespesacobranca numeric(18,2)", "mbc_descontoantecipadoloja numeric(18,2)",
              "mbc_descontoantecipadobanco numeric(18,2)", "mbc_digitocontaremessa varchar(2)",
              "mbc_digitoagenciaremessa varchar(2)", "mbc_codigotransmissao varchar(30)",
              "mbc_caracteristicatitulo varchar(1)", "mbc_carteiraenvioboleto varchar(1)",
              "mbc_codigodesconto varchar(1)", "mbc_qtddiasbaixaboleto integer", "mbc_clientid varchar(500)",
              "mbc_clientsecret varchar(500)", "mbc_keyuser varchar(500)", "mbc_pastaarquivofastreport varchar(500)",
              "mbc_caracteristicacedente varchar(1)"});
    // The catalogue seeds parameter, module and profile rows with their own codes, but left the
    // generators that number new ones at zero: the first row a user added took a seeded code
    // and failed on its key. Each generator moves up to the highest code (never down).
    s.step("04-17.12.2026", "GERADORES ACIMA DOS CODIGOS SEMEADOS",
           StepGuard::state("select count(*) from rdb$database where "
                            "gen_id(gen_codigopfl, 0) >= (select coalesce(max(pfl_codigo), 0) from perfil_lojas) and "
                            "gen_id(gen_codigomds, 0) >= (select coalesce(max(mds_codigo), 0) from modulossistema) and "
                            "gen_id(gen_codigopms, 0) >= (select coalesce(max(pms_codigo), 0) from perfil_modulossistema)"))
        .sql("execute block as "
             "declare variable n bigint; declare variable x bigint; "
             "begin "
             "  select coalesce(max(pfl_codigo), 0) from perfil_lojas into :n; "
             "  x = gen_id(gen_codigopfl, 0); "
             "  if (n > x) then x = gen_id(gen_codigopfl, n - x); "
             "  select coalesce(max(mds_codigo), 0) from modulossistema into :n; "
             "  x = gen_id(gen_codigomds, 0); "
             "  if (n > x) then x = gen_id(gen_codigomds, n - x); "
             "  select coalesce(max(pms_codigo), 0) from perfil_modulossistema into :n; "
             "  x = gen_id(gen_codigopms, 0); "
             "  if (n > x) then x = gen_id(gen_codigopms, n - x); "
             "end");
    // The employee's popular-pharmacy password is kept encrypted as well, like the store's.
    s.step("05-17.12.2026", "ALTERAR CAMPO FUN_SENHAFP DE 20 PARA 200",
           StepGuard::state("select count(*) from rdb$relation_fields rf "
                            "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                            "where rf.rdb$relation_name = 'FUNCIONARIOS' and rf.rdb$field_name = 'FUN_SENHAFP' "
                            "and f.rdb$character_length >= 200"))
        .sql("alter table funcionarios alter fun_senhafp type varchar(200)");
    // The sales commission of sectors and lines, beside the sections' own.
    s.step("06-17.12.2026", "COMISSAO DE SETORES E LINHAS", StepGuard::column("LINHAS", "LIN_COMISSAO"))
        .add("setores", {"set_comissao numeric(18,2)"})
        .add("linhas", {"lin_comissao numeric(18,2)"});
    // Cost model "B" rewrote prices without stamping their change date; the procedure of an
    // existing database is written again as the base schema now has it.
    s.step("01-18.12.2026", "MARKUP_B GRAVA A DATA DE ALTERACAO DOS PRECOS",
           StepGuard::state("select count(*) from rdb$procedures where rdb$procedure_name = 'MARKUP_B' "
                            "and rdb$procedure_source containing 'est_dtalteracao'"))
        .baseBlock("210_product_module.sql", "MARKUP_B");
    return s.take();
}

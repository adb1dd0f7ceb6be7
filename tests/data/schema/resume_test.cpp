#include "data/schema/atualizarbanco.h"
#include "data/schema/baseschema.h"
#include "data/schema/catalogue.h"
#include "data/schema/schemacheck.h"
#include "data/schema/upgrademarker.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/printers.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The name of the foreign key from `table` (`column`) to `target`, as the engine named it.
QString foreignKey(Attachment& att, const QString& table, const QString& column, const QString& target)
{
    return value(att, QStringLiteral("select trim(rc.rdb$constraint_name) from rdb$relation_constraints rc "
                                     "join rdb$ref_constraints rf on rf.rdb$constraint_name = rc.rdb$constraint_name "
                                     "join rdb$relation_constraints uq on uq.rdb$constraint_name = rf.rdb$const_name_uq "
                                     "join rdb$index_segments s on s.rdb$index_name = rc.rdb$index_name "
                                     "where rc.rdb$relation_name = '%1' and s.rdb$field_name = '%2' "
                                     "and uq.rdb$relation_name = '%3'")
                         .arg(table, column, target));
}

}  // namespace

// A start killed half-way through a step (or a statement refused once) leaves the step's guard
// object without the rest of its work; the next start sends what is missing.
TEST(Resume, HalfDoneStepsGetTheirMissingObjectsAndRowsOnTheNextStart)
{
    TestDb db(upgradedTemplate());
    Attachment& att = db.attachment();
    exec(att, {"insert into seccao (sec_codigo, sec_descricao) values (7, 'CAMISAS')",
               "insert into pedidos (ped_numero, ped_total, ped_liquido) values (1, 10, 3)"});
    QStringList undo = {"alter table conjuges drop coj_fantasia",
                        "drop trigger adicaltexc_est_ped",
                        "alter table seccao drop constraint " + foreignKey(att, "SECCAO", "LIN_CODIGO", "LINHAS"),
                        "alter table seccao drop lin_codigo",
                        "drop index sec_sec_id_ecommerce",
                        "alter table seccao drop sec_id_ecommerce",
                        "alter table dacte drop constraint " + foreignKey(att, "DACTE", "VEI_PLACA", "VEICULOS"),
                        "alter table dacteveiculos drop constraint "
                            + foreignKey(att, "DACTEVEICULOS", "VEI_PLACA", "VEICULOS"),
                        "delete from perfil_lojas where pfl_codigo = 277"};
    exec(att, undo);
    {
        Transaction tx(att, TxOptions::readOnlyCommitted());
        EXPECT_EQ(objetosAusentes(tx, catalogoAtualizacao()).size(), 9);
    }

    // No marker file: every step is judged by the database alone.
    ASSERT_FALSE(QFile::exists(MarcadorAtualizacao::caminho(db.root())));
    const ResultadoAtualizacao r = AtualizarBanco(att, db.root());

    EXPECT_TRUE(r.ok) << r.erro.toStdString();
    EXPECT_EQ(r.falhas, QStringList());
    EXPECT_EQ(r.ausentes, QStringList());
    EXPECT_EQ(columnType(att, "CONJUGES", "COJ_FANTASIA"), "37:40");
    EXPECT_EQ(value(att, "select trim(rdb$relation_name) from rdb$triggers where rdb$trigger_name = 'ADICALTEXC_EST_PED'"),
              "ITENSPED");
    EXPECT_NE(foreignKey(att, "SECCAO", "LIN_CODIGO", "LINHAS"), "none");
    EXPECT_NE(foreignKey(att, "DACTE", "VEI_PLACA", "VEICULOS"), "none");
    EXPECT_NE(foreignKey(att, "DACTEVEICULOS", "VEI_PLACA", "VEICULOS"), "none");
    EXPECT_EQ(value(att, "select trim(rdb$relation_name) from rdb$indices where rdb$index_name = 'SEC_SEC_ID_ECOMMERCE'"),
              "SECCAO");
    EXPECT_EQ(columnType(att, "SECCAO", "SEC_ID_ECOMMERCE"), "8:0");
    EXPECT_EQ(value(att, "select pfl_descricao from perfil_lojas where pfl_codigo = 277"),
              QStringLiteral("BLOQUEAR FINALIZAÇÃO DO FINANCEIRO PARA VENDAS A PRAZO, CASO O LIMITE PARCELA POR "
                             "LOJA NÃO PREENCHIDO"));
    // The update that fills a column sent again follows it; updates of columns that were there
    // already, and the generator's catching up with rows that were there, are not repeated.
    EXPECT_EQ(value(att, "select lin_codigo from seccao where sec_codigo = 7"), "1");
    EXPECT_EQ(value(att, "select ped_liquido from pedidos where ped_numero = 1"), "3.00");
    EXPECT_EQ(value(att, "select gen_id(gen_codigolin, 0) from rdb$database"), "1");
    EXPECT_EQ(r.comandosEnviados, 9 + 1 + 13);  // the missing work, the seccao update, the unguarded steps

    // Complete now: a further new marker file sends only the unguarded steps.
    QFile::remove(MarcadorAtualizacao::caminho(db.root()));
    EXPECT_EQ(AtualizarBanco(att, db.root()).comandosEnviados, 13);
}

// The base schema holds the parameter rows that dated steps rewrite, so a new database gets
// the rewritten texts too.
TEST(Resume, NewDatabaseHoldsTheRowsThatStepsRewrite)
{
    TestDb db(upgradedTemplate());
    Attachment& att = db.attachment();
    EXPECT_EQ(rows(att, "select pfl_codigo || '|' || pfl_definicoes || '|' || pfl_descricao from perfil_lojas "
                        "where pfl_codigo = 227"),
              QStringList({"227|1-VALOR FINAL DAV|2-VALOR FINAL PDA|3-VALOR INTERMEDIÁRIO NO DAV|"
                           "MODELO DE PREÇO A  SER CARREGADO PARA  FATURAMENTO"}));
    EXPECT_EQ(rows(att, "select pms_codigo || '|' || pms_descricao from perfil_modulossistema "
                        "where pms_codigo in (144, 162, 374) order by pms_codigo"),
              QStringList({"144|CONTA CORRENTE DE CREDORES - ALTERAR", "162|PERMITIR LANÇAR ITENS EM QUALQUER MESA APP",
                           "374|PERMISSÃO PARA ALTERAR FORMA DE PAGAMENTO QUANDO A FORMA DE PAGAMENTO ESTIVER "
                           "AMARRADO AO CLIENTE"}));
}

#include "core/inifile.h"
#include "data/fb/transaction.h"
#include "data/schema/baseschema.h"
#include "data/schema/catalogtests.h"
#include "data/schema/catalogue.h"
#include "data/schema/schemacheck.h"
#include "data/schema/upgrademarker.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/printers.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Expected names in any order, each once (each area adds its own), compared in the database's order.
QStringList ordenada(QStringList names)
{
    names.removeDuplicates();
    names.sort();
    return names;
}

// True when the guard finds its object: after the upgrade every guarded step must.
bool guardFinds(Attachment& att, const StepGuard& g)
{
    Transaction tx(att, TxOptions::readOnlyCommitted());
    switch (g.kind) {
    case StepGuard::Kind::None: return true;
    case StepGuard::Kind::Column: return !CampoInexistente(tx, g.relation, g.name);
    case StepGuard::Kind::Index: return !IndiceNaoExiste(tx, g.relation, g.name);
    case StepGuard::Kind::Procedure: return !ObjetoInexistente(tx, g.name, "P");
    case StepGuard::Kind::Generator: return !ObjetoInexistente(tx, g.name, "G");
    case StepGuard::Kind::Table: return !ObjetoInexistente(tx, g.name, "T");
    case StepGuard::Kind::Trigger: return !ObjetoInexistente(tx, g.name, "R");
    case StepGuard::Kind::StoreParameter:
        return !ConsultaCampo(tx, "perfil_lojas", "pfl_descricao", "pfl_codigo", g.code).isEmpty();
    case StepGuard::Kind::UserPermission:
        return !ConsultaCampo(tx, "perfil_modulossistema", "pms_descricao", "pms_codigo", g.code).isEmpty();
    case StepGuard::Kind::State: {
        Statement q(tx, g.name);
        q.execute();
        return q.fetch() && q.asInt64(0) != 0;
    }
    }
    return false;
}

void expectEveryStepMarked(const QString& root)
{
    IniFile ini(MarcadorAtualizacao::caminho(root));
    ASSERT_TRUE(ini.wasRead());
    for (const SchemaStep& step : catalogoAtualizacao()) {
        SCOPED_TRACE(step.key.toStdString());
        EXPECT_EQ(ini.readString("Atualização", "Data->" + step.key), step.description);
    }
}

}  // namespace

TEST(Catalogue, StepsAreDataInTheirOwnRunningOrder)
{
    const SchemaCatalogue steps = catalogoAtualizacao();
    ASSERT_EQ(steps.size(), 252u);
    EXPECT_EQ(steps.front().key, "01-05.04.2016");
    EXPECT_EQ(steps.back().key, "01-18.12.2026");

    // Two keys of 2024 have a point where the others have a hyphen, as marker files hold them.
    static const QRegularExpression keyForm(QStringLiteral("^\\d\\d[-.]\\d\\d\\.\\d\\d\\.\\d{4}$"));
    QSet<QString> keys;
    int unguarded = 0;
    for (const SchemaStep& step : steps) {
        SCOPED_TRACE(step.key.toStdString());
        EXPECT_TRUE(keyForm.match(step.key).hasMatch());
        EXPECT_FALSE(keys.contains(step.key));
        keys.insert(step.key);
        EXPECT_FALSE(step.description.isEmpty());
        EXPECT_FALSE(step.statements.isEmpty());
        for (const QString& sql : step.statements)
            EXPECT_FALSE(sql.trimmed().endsWith(';'));
        if (step.guard.kind == StepGuard::Kind::None)
            ++unguarded;
    }
    // The widenings of ROT_NOME, PRO_APLICACAO, VEN_OBS and LOJ_SENHAFP, the text of store
    // parameter 227 and of permission 374, the promotion-service drops and the proposal and
    // sale-items triggers.
    EXPECT_EQ(unguarded, 9);

    // The running order is the catalogue's, not the keys' order.
    const auto at = [&](const char* key) {
        return std::find_if(steps.begin(), steps.end(), [&](const SchemaStep& s) { return s.key == key; }) - steps.begin();
    };
    EXPECT_LT(at("01-14.07.2016"), at("02-07.07.2016"));
    EXPECT_LT(at("05-17.11.2016"), at("01-17.11.2016"));
    EXPECT_LT(at("01-11.06.2016"), at("01-16.06.2016"));
    EXPECT_LT(at("01-01.11.2016"), at("01-10.11.2016"));
}

TEST(Catalogue, TriggersAndProceduresLiveInTheirOwnFiles)
{
    for (const SchemaStep& step : catalogoAtualizacao()) {
        for (const QString& sql : step.statements) {
            if (!sql.startsWith("create or alter"))
                continue;
            SCOPED_TRACE(step.key.toStdString());
            EXPECT_TRUE(sql.contains('\n'));
            EXPECT_FALSE(sql.contains("set term", Qt::CaseInsensitive));
        }
    }
}

// The base schema is the database before the steps: a column or trigger that a step adds or
// drops as a base block would make the step's guard skip its updates, or come back on every start.
TEST(Catalogue, BaseBlocksNeverHoldWhatAStepAddsOrDrops)
{
    QSet<QString> stepObjects;
    static const QRegularExpression column(QStringLiteral("^\\s*alter\\s+table\\s+(\\w+)\\s+(?:add|drop)\\s+(\\w+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression trigger(QStringLiteral("^\\s*drop\\s+trigger\\s+(\\w+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (const SchemaStep& step : catalogoAtualizacao()) {
        for (const QString& sql : step.statements) {
            if (const auto m = column.match(sql); m.hasMatch())
                stepObjects.insert(m.captured(1).toUpper() + '.' + m.captured(2).toUpper());
            if (const auto m = trigger.match(sql); m.hasMatch())
                stepObjects.insert(m.captured(1).toUpper());
        }
    }
    for (const ObjetoEsperado& row : objetosEsperados(catalogoAtualizacao())) {
        if (row.kind == "row")
            stepObjects.insert(row.name);
    }
    for (const BaseBlock& block : baseSchemaBlocks()) {
        if (block.kind == BaseBlock::Kind::Row) {
            SCOPED_TRACE(block.relation.toStdString() + '.' + block.name.toStdString());
            EXPECT_FALSE(stepObjects.contains(block.relation + '.' + block.name));  // a step rewrites it, never adds it
            continue;
        }
        if (block.kind != BaseBlock::Kind::Column && block.kind != BaseBlock::Kind::Trigger)
            continue;
        const QString name = block.kind == BaseBlock::Kind::Column ? block.relation + '.' + block.name : block.name;
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(stepObjects.contains(name));
    }
}

// One full upgrade of an empty database, and everything that follows from it.
TEST(Upgrade, EmptyDatabaseReachesTheCatalogueOnItsFirstConnection)
{
    TestDb db;
    Attachment& att = db.attachment();
    const ResultadoAtualizacao first = AtualizarBanco(att, db.root());

    EXPECT_TRUE(first.ok) << first.erro.toStdString();
    EXPECT_EQ(first.falhas, QStringList());
    EXPECT_EQ(first.ausentes, QStringList());
    EXPECT_GT(first.comandosEnviados, 400);
    EXPECT_FALSE(QFile::exists(db.root() + "/Logs/AtualizaBanco_" + QDate::currentDate().toString("yyyy-MM-dd") + ".log"));

    expectEveryStepMarked(db.root());
    for (const SchemaStep& step : catalogoAtualizacao()) {
        SCOPED_TRACE(step.key.toStdString() + " " + step.guard.toString().toStdString());
        EXPECT_TRUE(guardFinds(att, step.guard));
    }

    // Widened, dropped and moved columns.
    EXPECT_EQ(columnType(att, "ROTAS", "ROT_NOME"), "37:100");
    EXPECT_EQ(columnType(att, "PERFIL_MODULOSSISTEMA", "PMS_DESCRICAO"), "37:200");
    EXPECT_EQ(columnType(att, "LOJAS", "LOJ_SENHAFP"), "37:200");
    EXPECT_EQ(columnType(att, "EVENTOSCONTABIL", "PCC_CODIGODEV"), "none");
    EXPECT_EQ(columnType(att, "EVENTOSCONTABIL", "PCC_CODIGOCRE"), "none");
    EXPECT_EQ(columnType(att, "ITENSMNE", "NTF_NUMERO"), "none");
    EXPECT_EQ(columnType(att, "ITENSMNE", "IME_RETORNO"), "none");
    EXPECT_EQ(columnType(att, "ITENSMNE", "IME_CHAVE"), "37:44");

    // Every trigger and procedure the steps install, active.
    EXPECT_EQ(rows(att, "select trim(rdb$trigger_name) || ':' || trim(rdb$relation_name) || ':' || rdb$trigger_inactive "
                        "from rdb$triggers where coalesce(rdb$system_flag, 0) = 0 order by 1"),
              ordenada({"ADICALTEXC_CONTASPAGAR:CONTASPAGAR:0", "ADICALTEXC_C_PERFIL_USUARIOS:CONFIG_PERFIL_USUARIOS:0",
                           "ADICALTEXC_DACTE:DACTECOMPONENTES:0", "ADICALTEXC_EST_CEU:CONTROLE_ESTOQUE_UNIDADESITENS:0",
                           "ADICALTEXC_EST_PED:ITENSPED:0", "ADICALTEXC_EST_VENDAS:ITENSVEN:0",
                           "ADICALTEXC_FIN_CP:CONTASPAG_FIN:0", "ADICALTEXC_FIN_ETA:CONTASPAG_ETA:0",
                           "ADICALTEXC_MNE:ITENSMNE:0", "ADICALTEXC_PROPOSTAS:ITENSPRO:0",
                           "ADICIONAR_EST_INSUMOS_UNIDADES:INSUMOS:0", "TG_LOJAS_NUMERACAO_NF:LOJAS:0",
                           "TG_PRODUTOS_ESTOQUE_LOJAS:PRODUTOS:0", "TG_LOJAS_ESTOQUE_PRODUTOS:LOJAS:0",
                           "TG_ESTOQUE_SUBSTITUI_VAZIO:ESTOQUE:0", "TG_LOJAS_NUMERACAO_DAV:LOJAS:0", "TG_AJ_SL_APURICMS_DOCUMENTOS:AJ_SL_APURICMS:0",
                       "TG_ROTAS_LISTAS:ROTAS:0", "TG_REGIOES_UF:REGIOES:0"}));
    EXPECT_EQ(rows(att, "select trim(rdb$procedure_name) from rdb$procedures order by 1"),
              ordenada({"ALTERAR_DATA_VENDA", "ATUAL_VAL", "BAIXAR_VENDA_FINANCEIRO",
                           "CANC_RESERVAS_LOGANDO", "CONF_IMPRESSAO",
                           "CONSULTA_FINANCEIRO", "CONSULTA_VLRDEBITO", "CONS_LIMITE_VENDA", "CONS_VALOR_MENSAL",
                           "DADOS_CARNE", "DADOS_CONTRATO", "DUPL_INSUMOS", "ESTORNAR_ESTOQUE", "ESTORNAR_ESTOQUE_ALMOX",
                           "ESTORNAR_ESTOQUE_EXTERNO", "ESTORNAR_ESTOQUE_PRODUCAO",
                           "ESTORNAR_FINANCEIRO_VENDA", "FU_DIAS_FERIADO", "FU_DIA_UTIL", "FU_INC_DEC_MES", "GERAR_CCF",
                           "GERAR_CPP", "GERAR_CRC",
                           "GERAR_CRC_CCC", "GERAR_ITENSKIT", "GERAR_LOGS_V2", "GERAR_LOGS_V3", "G_ATUAL_PRECOS",
                           "ESTORNAR_ESTOQUE_EXTERNO", "ESTORNAR_ESTOQUE_PRODUCAO", "GERAR_CPP", "GERAR_CRC",
                           "GERAR_CRC_CCC", "GERAR_ITENSKIT", "GERAR_LOGS_V2", "GERAR_LOGS_V3",
                           "GERAR_NF_DA_VENDA51", "GERAR_NF_DA_VENDA512", "GERAR_NF_DA_VENDA51NEGATIVO",
                           "GERAR_NF_DA_VENDA51POSITIVO", "GERAR_NF_DA_VENDA51RATEIO", "GERAR_NF_DA_VENDA51ST",
                           "GERAR_NF_TRANSF_ETA51", "GERAR_NOTAFISCAL51",
                           "G_ATUAL_PRECOS", "G_CRIA_GERADOR_NF_LOJA",
                           "G_DA_TRANSF_SOLICITACAO", "G_FINPED_CONTASPAGAR", "G_ITENSKIT_PROPOSTA",
                           "G_ITENS_DOCUMENTO", "G_NF_CABECALHO", "G_NF_CONTRAPARTIDA_ETA", "G_NF_DA_VENDA", "G_NF_DE_NF_COMPRA51", "G_NF_ITENS",
                           "G_NF_VENDADEDEVOLUCAO51", "G_NUMERO_NF_LOJA",
                           "G_SAIDA_DA_ENTRADA_ALMOX", "G_SAIDA_REQUISICAO_ALMOX", "G_SALDOTABCREDITOSCREDORES",
                           "G_TABSALDOCREDITOSCLIENTES", "INCLUSAO_CAIXA", "INCLUSAO_CCC",
                           "INCLUSAO_CONTASRECEBER", "INCLUSAO_CONTCREDITOS",
                           "INC_ALT_EXC_PAG", "PARCELAS_PLANO", "PERFIL_LOJA", "PONTOS_VENDA", "SALDOCCC", "SET_CONTEXTO",
                           "VENCIMENTOS_PARCELAS", "G_TRANSF_PERFIL_USUARIO1", "G_FORNECEDOR_DA_NF", "G_COMPRA_DA_NF",
                           "GERAR_NF_COMPRA51", "GERAR_NF_COMPRADEVOLUCAO51", "GERAR_NF_ENTRADA51",
                           "GERAR_FS_DA_TRANSF51", "GERAR_NF_DA_AVARIA51", "MARKUP_B", "G_LOTACAOPRODFORN",
                           "G_INC_ALT_EXC_FATORES", "G_PESAGEM_DOCUMENTO", "G_COMPRA_DA_PESAGEM",
                           "G_VENDA_DA_PESAGEM", "G_NFENTRADA_DA_PESAGEM", "G_ENT_ALMOX_ETACOM",
                           "DIVIDE_PARCELAS", "G_CRIA_GERADOR_DAV_LOJA", "G_NUMERO_DAV_LOJA", "GERAR_VENC_RC",
                           "G_DESCONTO_AMBIENTE", "G_ATUALIZAR_PRECO_DAV",
                           "G_LIQ_CR", "LIQDOC_SEL", "INC_EXC_CAIXA", "INC_ALT_EXC_CAIXA", "ALTERAR_FPG_RECEBER",
                           "DADOS_CARTAO", "INC_ALT_EXC_ITENSBAN", "INC_ALT_EXC_TESOURARIA", "G_PERFIL_LOJAS",
                           "GERAR_PARC_ARECEBER",
                           "GERAR_FISCO_DA_VENDA51", "G_ATUALIZAR_PRECO_PROPOSTA",
                           "G_TRANSF_SALDOESTFISICOPRODUTO"}));

    // Parameter rows exactly as written, accents and spacing included.
    EXPECT_EQ(rows(att, "select pfl_codigo || '|' || pfl_perfil || '|' || pfl_definicoes || '|' || pfl_descricao "
                        "from perfil_lojas where pfl_codigo in (272, 291) order by pfl_codigo"),
              QStringList({"272|N|S-SIM| N-NÃO|VISUALIZA IMPRESSAO DE COMPROVANTE DE MONTAGEM MODO GRÁFICO",
                           "291|1|1-CABEÇALHO|2-RODAPÉ|CONFIGURAÇÕES FINANCEIRA NA FORMA DE PAGAMENTO"}));
    EXPECT_EQ(value(att, "select count(*) from perfil_lojas"), "51");
    EXPECT_EQ(value(att, "select count(*) from perfil_modulossistema"), "41");
    EXPECT_EQ(rows(att, "select pfl_codigo || '|' || coalesce(pfl_perfil, '-') || '|' || pfl_valor || '|' || "
                        "coalesce(pfl_definicoes, '-') from perfil_lojas where pfl_codigo in (296, 299, 306) order by 1"),
              QStringList({"296|-|1.00|1..12", "299|N|6102.00|-", "306|N|0.00|-"}));
    EXPECT_EQ(columnType(att, "CONTASRECEBER", "REC_OBSERVACOES"), "37:1000");
    EXPECT_EQ(columnType(att, "USUARIOS", "USU_PERFIS"), "37:600");
    EXPECT_EQ(rows(att, "select trim(rdb$constraint_name) from rdb$relation_constraints "
                        "where rdb$constraint_name starting with 'FK_' order by 1"),
              QStringList({"FK_BENEFICIO_SCANN_1", "FK_BENEFICIO_SCANN_2", "FK_CONDICAO_SCANN_1", "FK_CONDICAO_SCANN_2",
                           "FK_DETALHE_SCANN_1", "FK_PRS_PRO"}));
    EXPECT_EQ(rows(att, "select pfl_codigo || '|' || pfl_definicoes || '|' || pfl_descricao from perfil_lojas "
                        "where pfl_codigo in (427, 436) order by 1"),
              QStringList({"427|S-SIM | N-NÃO |CARREGAR TODOS OS PRODUTOS DO DAV PARA PDV INDEPENDENTE DE LOJA",
                           "436|1-NFe | 2-NFPe |MODELO DE NF AO INICIAL"}));
    EXPECT_EQ(columnType(att, "VENDAS", "VEN_OBS"), "37:900");
    EXPECT_EQ(columnType(att, "CONTROLEDEMANDASITENS", "USU_CODIGO"), "none");
    // The second insert of permission 296 was refused; the first one's values stay.
    EXPECT_EQ(value(att, "select pms_definicoes from perfil_modulossistema where pms_codigo = 296"), "S-SIM|N-NÃO");
    EXPECT_EQ(value(att, "select pms_descricao from perfil_modulossistema where pms_codigo = 297"),
              "CONFIGURAÇÃO FISCAL LIVRE");
    EXPECT_EQ(rows(att, "select mds_codigo || ':' || mds_descricao from modulossistema order by 1"),
              QStringList({"32:FOLHA DE PAGAMENTO", "33:CONHECIMENTO DE TRANSPORTES ELETRÔNICO(CTE)",
                           "34:MODULO CONTROLE DE ESTOQUE UNIDADES"}));
    EXPECT_EQ(value(att, "select gen_id(gen_codigolin, 1) from rdb$database"), "2");
    EXPECT_EQ(value(att, "select gen_id(gen_codigoset, 1) from rdb$database"), "2");

    // A second start: every step is marked, the base schema is there, nothing is sent.
    const ResultadoAtualizacao second = AtualizarBanco(att, db.root());
    EXPECT_TRUE(second.ok);
    EXPECT_EQ(second.comandosEnviados, 0);
}

TEST(Upgrade, NewMarkerFileOnAnUpToDateDatabaseSendsOnlyTheUnguardedStep)
{
    TestDb db(upgradedTemplate());
    const ResultadoAtualizacao r = AtualizarBanco(db.attachment(), db.root());

    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.falhas, QStringList());
    // The statements of the nine steps without a guard.
    EXPECT_EQ(r.comandosEnviados, 13);
    expectEveryStepMarked(db.root());
    EXPECT_EQ(columnType(db.attachment(), "ROTAS", "ROT_NOME"), "37:100");
}

TEST(Upgrade, UpToDateMarkerOnAnOldDatabaseLeavesItAsItIs)
{
    TestDb db(upgradedTemplate());
    ASSERT_TRUE(AtualizarBanco(db.attachment(), db.root()).ok);
    // A backup from before the upgrade, restored under an installation whose markers are complete.
    TestDb old;
    QDir().mkpath(old.root() + "/AtualizaRAVO");
    ASSERT_TRUE(QFile::copy(MarcadorAtualizacao::caminho(db.root()), MarcadorAtualizacao::caminho(old.root())));

    AtualizacaoBanco steps(old.attachment(), old.root());
    steps.executarCatalogo(catalogoAtualizacao());
    EXPECT_EQ(steps.comandosEnviados(), 0);
    EXPECT_EQ(value(old.attachment(), "select count(*) from rdb$relations where rdb$relation_name = 'LINHAS'"), "0");
}

// The payment factors' indices multiply prices: six places on a new database, and on one whose
// columns held two, with the rows it had and the procedure that copies factors between stores.
TEST(Upgrade, PaymentFactorIndicesKeepSixPlaces)
{
    const QStringList indices{"FAT_INDICEACRESC", "FAT_INDICEACRESC_ENT", "FAT_INDICEDESC"};
    for (const bool twoPlaces : {false, true}) {
        SCOPED_TRACE(twoPlaces ? "columns of two places" : "new database");
        TestDb db(upgradedTemplate());
        Attachment& att = db.attachment();
        if (twoPlaces) {
            QString procedure;
            for (const BaseBlock& b : baseSchemaBlocks())
                if (b.name == "G_INC_ALT_EXC_FATORES")
                    procedure = b.sql;
            QStringList old{"drop procedure g_inc_alt_exc_fatores"};
            for (int i = 0; i < indices.size(); ++i)
                old << "alter table fatores drop " + indices[i] << "alter table fatores add " + indices[i] + " numeric(18,2)"
                    << QString("alter table fatores alter %1 position %2").arg(indices[i]).arg(5 + i);
            old << procedure.replace("numeric(18,6)", "numeric(18,2)");
            exec(att, old);
        }
        exec(att, {"insert into lojas (loj_codigo, loj_nome) values (1, 'MATRIZ')",
                   "insert into lojas (loj_codigo, loj_nome) values (2, 'FILIAL')",
                   "insert into fatores (fat_codigo, loj_codigo, plp_codigo, fpg_codigo, fat_juros, fat_indiceacresc, "
                   "fat_indiceacresc_ent, fat_indicedesc) values (gen_id(gen_codigofat, 1), 1, 3, 4, 2.5, 1.03, 1.04, 0.97)"});

        const ResultadoAtualizacao r = AtualizarBanco(att, db.root());
        EXPECT_TRUE(r.ok) << r.erro.toStdString();
        EXPECT_EQ(r.falhas, QStringList());
        EXPECT_EQ(r.ausentes, QStringList());
        for (const QString& c : indices) {
            SCOPED_TRACE(c.toStdString());
            EXPECT_EQ(value(att, "select f.rdb$field_precision || ',' || -f.rdb$field_scale from rdb$relation_fields rf "
                                 "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                                 "where rf.rdb$relation_name = 'FATORES' and rf.rdb$field_name = '" + c + "'"),
                      "18,6");
        }
        const QString read = "select fat_indiceacresc || '|' || fat_indiceacresc_ent || '|' || fat_indicedesc "
                             "|| '|' || fat_juros from fatores where loj_codigo = %1";
        EXPECT_EQ(value(att, read.arg(1)), "1.030000|1.040000|0.970000|2.50");
        // The table keeps its column order.
        EXPECT_EQ(rows(att, "select trim(rdb$field_name) from rdb$relation_fields where rdb$relation_name = 'FATORES' "
                            "and rdb$field_position between 3 and 6 order by rdb$field_position"),
                  QStringList({"FAT_JUROS", "FAT_INDICEACRESC", "FAT_INDICEACRESC_ENT", "FAT_INDICEDESC"}));

        exec(att, {"update fatores set fat_indiceacresc = 1.034567, fat_indiceacresc_ent = 1.000001, "
                   "fat_indicedesc = 0.987654 where loj_codigo = 1",
                   "execute procedure g_inc_alt_exc_fatores(gen_id(gen_codigofat, 0), 3, 4, 'I')"});
        EXPECT_EQ(value(att, read.arg(1)), "1.034567|1.000001|0.987654|2.50");
        EXPECT_EQ(value(att, read.arg(2)), "1.034567|1.000001|0.987654|2.50");  // copied whole to the other store
        EXPECT_EQ(value(att, "select cast(1000.00 * fat_indiceacresc as numeric(18,2)) from fatores where loj_codigo = 2"),
                  "1034.57");
    }
}

// Steps that move existing rows: the base schema with data, then the whole catalogue.
TEST(Upgrade, StepsCarryTheRowsOfAnOlderDatabaseAlong)
{
    TestDb db;
    Attachment& att = db.attachment();
    AtualizacaoBanco upgrade(att, db.root());
    upgrade.aplicarEsquemaBase();
    exec(att, {"insert into seccao (sec_codigo, sec_descricao) values (1, 'CAMISAS')",
               "insert into seccao (sec_codigo, sec_descricao) values (2, 'CALCAS')",
               "insert into credores (cre_codigo, cre_nome, cre_uf) values (1, 'A', 'CE')",
               "insert into credores (cre_codigo, cre_nome, cre_uf) values (2, 'B', 'SP')",
               "insert into credores (cre_codigo, cre_nome, cre_uf) values (3, 'C', 'BA')",
               "insert into credores (cre_codigo, cre_nome, cre_uf) values (4, 'D', null)",
               "insert into saidas_apoio (sda_numero) values (1)",
               "insert into pedidos (ped_numero, ped_total) values (1, 250.50)",
               "insert into itensped (ped_numero, itp_numero, itp_total) values (1, 1, 250.50)",
               "insert into funcionarios (fun_codigo, fun_nome) values (1, 'ANA')",
               "insert into municipios (mun_codigo, mun_nome) values (2304400, 'FORTALEZA')",
               "insert into clientes (cli_codigo, cli_nome, mun_codigo) values (1, 'JOSE', 2304400)",
               "insert into clientes (cli_codigo, cli_nome) values (2, 'MARIA')",
               "insert into notasfiscais (ntf_numero, cli_codigo, ntf_chave, ntf_pesobruto, ntf_total, ntf_vripi, "
               "ntf_vrfretenf, ntf_totaldesc) values (10, 1, '2316', 12.5, 100, 10, 5, 3)",
               "insert into notasfiscais (ntf_numero, cli_codigo, ntf_chave, ntf_total) values (11, 2, '2317', 40)",
               "insert into itensmne (mne_numero, ime_numero, ntf_numero, ime_retorno) values (1, 1, 10, 'N')",
               "insert into itensmne (mne_numero, ime_numero, ntf_numero) values (1, 2, 11)",
               "insert into eventosmanifestacao (ema_numero, ema_data) values (1, '2016-12-01')"});

    upgrade.executarCatalogo(catalogoAtualizacao());
    EXPECT_EQ(upgrade.falhas(), QStringList());

    EXPECT_EQ(rows(att, "select sec_codigo || ':' || lin_codigo from seccao order by 1"), QStringList({"1:1", "2:1"}));
    EXPECT_EQ(rows(att, "select lin_codigo || ':' || lin_descricao || ':' || set_codigo from linhas"),
              QStringList({"1:GERAL:1"}));
    EXPECT_EQ(value(att, "select gen_id(gen_codigolin, 1) from rdb$database"), "2");
    EXPECT_EQ(rows(att, "select cre_codigo || ':' || cre_percicmsinterestadual || ':' || cre_importador || ':' || cre_crt "
                        "from credores order by 1"),
              QStringList({"1:18.00:N:2", "2:7.00:N:2", "3:12.00:N:2", "4:12.00:N:2"}));
    EXPECT_EQ(rows(att, "select itp_liquido || ':' || itp_vlrtotal from itensped"), QStringList({"250.50:250.50"}));
    EXPECT_EQ(rows(att, "select ped_liquido || ':' || ped_vlrtotal || ':' || ped_tipomov from pedidos"),
              QStringList({"250.50:250.50:F"}));
    EXPECT_EQ(rows(att, "select fun_horasmensais || ':' || fun_horassemanais from funcionarios"), QStringList({"220:44"}));

    // Rows there before the step were totalled already; later ones are not.
    exec(att, {"insert into saidas_apoio (sda_numero) values (2)"});
    EXPECT_EQ(rows(att, "select sda_numero || ':' || sda_subtotalizou from saidas_apoio order by 1"),
              QStringList({"1:S", "2:N"}));

    // Manifest items take their data from their invoice; no municipality leaves it empty.
    EXPECT_EQ(rows(att, "select ime_numero, ime_numorig, odf_codigo, ime_indreentrega, ime_chave, mun_codigo, "
                        "ime_pesobruto, ime_totalcarga from itensmne order by ime_numero"),
              QStringList({"1|10|1|N|2316|2304400|12.50|112.00", "2|11|1|N|2317|null|null|40.00"}));
    EXPECT_EQ(value(att, "select ema_dataevento from eventosmanifestacao"), "2016-12-01");
}

namespace {

// The column names a "create table" block declares: the first word of each top-level item that
// is not a constraint.
QStringList declaredColumns(const QString& sql)
{
    QStringList columns;
    const qsizetype open = sql.indexOf('(');
    if (open < 0)
        return columns;
    int depth = 0;
    QString item;
    const auto flush = [&] {
        QString word = item.trimmed().section(QRegularExpression(QStringLiteral("\\s+")), 0, 0).toUpper();
        static const QStringList notColumns = {"CONSTRAINT", "PRIMARY", "UNIQUE", "FOREIGN", "CHECK"};
        if (!word.isEmpty() && !notColumns.contains(word))
            columns << word.remove('"');
        item.clear();
    };
    for (qsizetype i = open + 1; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == '(')
            ++depth;
        if (c == ')' && depth-- == 0)
            break;
        if (c == ',' && depth == 0)
            flush();
        else
            item += c;
    }
    flush();
    return columns;
}

}  // namespace

// The loader skips a block whose object exists, so a second declaration of a table, column or
// procedure in a later file would be dropped without a word: each object is declared once.
TEST(Catalogue, EveryBaseObjectIsDeclaredOnce)
{
    QHash<QString, QString> declaredIn;
    const auto declare = [&](const QString& key, const QString& origin) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_FALSE(declaredIn.contains(key)) << "declared in " << declaredIn.value(key).toStdString()
                                               << " and again in " << origin.toStdString();
        declaredIn.insert(key, origin);
    };
    for (const BaseBlock& block : baseSchemaBlocks()) {
        const QString kind = QString::number(int(block.kind));
        if (block.kind == BaseBlock::Kind::Table) {
            for (const QString& column : declaredColumns(block.sql))
                declare(QStringLiteral("column ") + block.name + '.' + column, block.origin);
        }
        const QString key = block.kind == BaseBlock::Kind::Column ? QStringLiteral("column ") + block.relation + '.' + block.name
                            : block.kind == BaseBlock::Kind::Row  ? QStringLiteral("row ") + block.relation + '.' + block.name
                                                                  : kind + ' ' + block.name;
        declare(key, block.origin);
    }
}

// An existing database keeps the procedures it has; the one of cost model "B" is written again
// so that it stamps the change date of the prices it writes.
TEST(Upgrade, MarkupBOfAnExistingDatabaseStampsThePriceDate)
{
    TestDb db(upgradedTemplate());
    Attachment& att = db.attachment();
    QString procedure;
    for (const BaseBlock& b : baseSchemaBlocks())
        if (b.name == "MARKUP_B")
            procedure = b.sql;
    ASSERT_TRUE(procedure.contains("e.est_dtalteracao = current_date,"));
    exec(att, {procedure.remove("e.est_dtalteracao = current_date,")});
    const QString stamps = "select count(*) from rdb$procedures where rdb$procedure_name = 'MARKUP_B' "
                           "and rdb$procedure_source containing 'est_dtalteracao'";
    ASSERT_EQ(value(att, stamps), "0");

    const ResultadoAtualizacao r = AtualizarBanco(att, db.root());
    EXPECT_TRUE(r.ok) << r.erro.toStdString();
    EXPECT_EQ(r.falhas, QStringList());
    EXPECT_EQ(value(att, stamps), "1");
}

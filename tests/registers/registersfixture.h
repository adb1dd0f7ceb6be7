// A database with the rows the registers point to, and the login's lists in memory.
#pragma once

#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/modules/registrosdeclarados.h"
#include "tests/data/schema/schematesting.h"

#include <QHash>
#include <memory>

using namespace Qt::StringLiterals;

class RegistersFixture {
public:
    RegistersFixture() : db(upgradedTemplate()), con(db.attachment())
    {
        exec(db.attachment(), {
            u"INSERT INTO GRUPOSLOJAS (GPL_CODIGO, GPL_DESCRICAO) VALUES (7, 'GRUPO SETE')"_s,
            u"UPDATE OR INSERT INTO LOJAS (LOJ_CODIGO, LOJ_NOME, LOJ_NOMEABR, LOJ_SITUACAO, LOJ_ENDERECO, LOJ_NUMERO, "
            "LOJ_BAIRRO, GPL_CODIGO, LOJ_VALORPONTO) VALUES (1, 'MATRIZ', 'MATRIZ', 'A', 'RUA DA LOJA', '100', 'CENTRO', "
            "7, 0.5) MATCHING (LOJ_CODIGO)"_s,
            u"UPDATE OR INSERT INTO LOJAS (LOJ_CODIGO, LOJ_NOME, LOJ_NOMEABR, LOJ_SITUACAO) VALUES (2, 'FILIAL', 'FILIAL', 'A') "
            "MATCHING (LOJ_CODIGO)"_s,
            u"UPDATE OR INSERT INTO LOJAS (LOJ_CODIGO, LOJ_NOME, LOJ_NOMEABR, LOJ_SITUACAO) VALUES (3, 'FECHADA', 'FECH', 'I') "
            "MATCHING (LOJ_CODIGO)"_s,
            u"UPDATE OR INSERT INTO MUNICIPIOS (MUN_CODIGO, MUN_NOME, EST_CODIGO) VALUES (2304400, 'FORTALEZA', 23) "
            "MATCHING (MUN_CODIGO)"_s,
            u"UPDATE OR INSERT INTO PAISES (PAI_CODIGO, PAI_NOME) VALUES (1058, 'BRASIL') MATCHING (PAI_CODIGO)"_s,
            u"INSERT INTO FUNCOES (FCA_CODIGO, FCA_NOME) VALUES (1, 'MONTADOR')"_s,
            u"INSERT INTO FUNCIONARIOS (FUN_CODIGO, FUN_NOME, FUN_APELIDO, LOJ_CODIGO) VALUES (5, 'JOSE SILVA', 'ZE', 1)"_s,
            u"INSERT INTO PRESTADORES (PRE_CODIGO, PRE_NOME, PRE_APELIDO, FCA_CODIGO, MUN_CODIGO, LOJ_CODIGO, PRE_SITUACAO) "
            "VALUES (3, 'PEDRO SOUZA', 'PEDRINHO', 1, 2304400, 1, 'A')"_s,
            u"UPDATE OR INSERT INTO SECCAO (SEC_CODIGO, SEC_DESCRICAO, LIN_CODIGO) VALUES (1, 'GERAL', 1) MATCHING (SEC_CODIGO)"_s,
            u"UPDATE OR INSERT INTO GRUPOSPRO (GRU_CODIGO, GRU_DESCRICAO, SEC_CODIGO) VALUES (1, 'GERAL', 1) MATCHING (GRU_CODIGO)"_s,
            u"INSERT INTO MARCAS (MAR_CODIGO, MAR_DESCRICAO) VALUES (1, 'MARCA UM')"_s,
            u"INSERT INTO CREDORES (CRE_CODIGO, CRE_NOME, CRE_SITUACAO, CRE_CNPJ, CRE_PERCDIF_ICMS) "
            "VALUES (1, 'FORNECEDOR ATIVO', 'A', '11144477735', 0)"_s,
            u"INSERT INTO CREDORES (CRE_CODIGO, CRE_NOME, CRE_SITUACAO) VALUES (2, 'FORNECEDOR PARADO', 'I')"_s,
            u"UPDATE OR INSERT INTO PLANOSPAG (PLP_CODIGO, PLP_DESCRICAO, PLP_SITUACAO) VALUES (1, 'A VISTA', 'A') "
            "MATCHING (PLP_CODIGO)"_s,
            u"UPDATE OR INSERT INTO PLANOSPAG (PLP_CODIGO, PLP_DESCRICAO, PLP_SITUACAO) VALUES (2, 'ANTIGO', 'I') "
            "MATCHING (PLP_CODIGO)"_s,
            u"UPDATE OR INSERT INTO FORMASPAG (FPG_CODIGO, FPG_DESCRICAO) VALUES (1, 'DINHEIRO') MATCHING (FPG_CODIGO)"_s,
            u"INSERT INTO COMPROMISSOS (COM_CODIGO, COM_DESCRICAO) VALUES (1, 'VISITA')"_s,
            u"INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME, CLI_CPF_CNPJ, CLI_FONE) VALUES (1, 'CLIENTE UM', '52998224725', '8533334444')"_s,
            u"INSERT INTO ZONAS (ZON_CODIGO, ZON_NOME) VALUES (1, 'CENTRO')"_s,
            u"INSERT INTO REFCLIENTES (REF_CODIGO, REF_NOME, REF_TIPO) VALUES (1, 'LOJA X', 'C')"_s,
            u"INSERT INTO REFCLIENTES (REF_CODIGO, REF_NOME, REF_TIPO) VALUES (2, 'VIZINHO', 'P')"_s,
            u"INSERT INTO CST_IBSCBS (CIC_CODIGO, CIC_DESCRICAO) VALUES (1, 'TRIBUTADA')"_s,
            u"INSERT INTO EVENTOSCONTABIL (EVC_CODIGO, EVC_DESCRICAO, EVC_SITUACAO) VALUES (1, 'EVENTO', 'A')"_s,
            u"INSERT INTO BANDEIRAS_CARTOES (BAC_CODIGO, BAC_DESCRICAO) VALUES (1, 'VISA')"_s,
            u"INSERT INTO BANCOS (BAN_CONTA, BAN_TITULAR) VALUES ('0001', 'TITULAR DA CONTA')"_s,
            u"INSERT INTO PLANOCONTASCONTABIL (PCC_CODIGO, PCC_DESCRICAO) VALUES ('1.1', 'CAIXA')"_s,
            u"UPDATE OR INSERT INTO APLICACOES (APL_CODIGO, APL_DESCRICAO) VALUES (1, 'RETAGUARDA') MATCHING (APL_CODIGO)"_s,
            u"UPDATE OR INSERT INTO MODULOSSISTEMA (MDS_CODIGO, MDS_DESCRICAO, APL_CODIGO) VALUES (900, 'TESTE', NULL) "
            "MATCHING (MDS_CODIGO)"_s,
            // The generators start after the rows above.
            u"EXECUTE BLOCK AS DECLARE G VARCHAR(63); BEGIN FOR SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS "
            "WHERE RDB$GENERATOR_NAME STARTING WITH 'GEN_CODIGO' INTO :G DO "
            "EXECUTE STATEMENT 'ALTER SEQUENCE ' || G || ' RESTART WITH 100'; END"_s,
            u"INSERT INTO CODIGOSNATUREZASRECEITAS (CNR_CODIGO, CNR_DESCRICAO, CST_CODIGO, CNR_ID) VALUES (101, 'NATUREZA', 2, 1)"_s,
        });
        list(u"cdsLoja"_s, {{u"LOJ_CODIGO"_s, FieldType::Integer}, {u"LOJ_NOMEABR"_s, FieldType::String},
                             {u"LOJ_ENDERECO"_s, FieldType::String}, {u"LOJ_NUMERO"_s, FieldType::String},
                             {u"LOJ_BAIRRO"_s, FieldType::String}, {u"GPL_CODIGO"_s, FieldType::Integer},
                             {u"LOJ_DESP_ADM"_s, FieldType::Numeric}, {u"LOJ_DESP_VARIAVEIS"_s, FieldType::Numeric}},
             {{1, u"MATRIZ"_s, u"RUA DA LOJA"_s, u"100"_s, u"CENTRO"_s, 7, QVariant(), QVariant()},
              {2, u"FILIAL"_s, QVariant(), QVariant(), QVariant(), 0, QVariant(), QVariant()}});
        list(u"cdsCplo"_s, {{u"LOJ_CODIGO"_s, FieldType::Integer}, {u"PFL_CODIGO"_s, FieldType::Integer},
                             {u"CPL_PERFIL"_s, FieldType::String}, {u"CPL_VALOR"_s, FieldType::Numeric}},
             {});
        list(u"cdsFunc"_s, {{u"FUN_CODIGO"_s, FieldType::Integer}, {u"FUN_APELIDO"_s, FieldType::String}},
             {{5, u"ZE"_s}});
        list(u"cdsPres"_s, {{u"PRE_CODIGO"_s, FieldType::Integer}, {u"PRE_APELIDO"_s, FieldType::String}},
             {{3, u"PEDRINHO"_s}});
        list(u"cdsUsua"_s, {{u"USU_CODIGO"_s, FieldType::Integer}}, {{1}});
        list(u"cdsRota"_s, {{u"ROT_CODIGO"_s, FieldType::Integer}}, {});
        list(u"cdsMuni"_s, {{u"MUN_CODIGO"_s, FieldType::Integer}, {u"EST_CODIGO"_s, FieldType::Integer}},
             {{2304400, 23}});
        list(u"cdsPais"_s, {{u"PAI_CODIGO"_s, FieldType::Integer}}, {{1058}, {1600}});
        list(u"cdsCeps"_s, {{u"CEP"_s, FieldType::String}, {u"TIPO"_s, FieldType::String},
                             {u"LOGRADOURO"_s, FieldType::String}, {u"BAIRRO"_s, FieldType::String},
                             {u"UF"_s, FieldType::String}},
             {{u"60000000"_s, u"RUA"_s, u"DAS FLORES"_s, u"ALDEOTA"_s, u"CE"_s},
              {u"01000000"_s, u"AVENIDA"_s, u"PAULISTA"_s, u"BELA VISTA"_s, u"SP"_s},
              {u"62000000"_s, QVariant(), QVariant(), QVariant(), u"CE"_s}});
        list(u"cdsGene"_s, {{u"GEN_CODIGO"_s, FieldType::Integer}}, {{1}});
        list(u"cdsCicm"_s, {{u"ICM_CODIGO"_s, FieldType::Integer}}, {{0}});
        list(u"cdsCpis"_s, {{u"PIS_CODIGO"_s, FieldType::Integer}}, {{1}, {2}});
        list(u"cdsCcof"_s, {{u"COF_CODIGO"_s, FieldType::Integer}}, {{1}, {2}});
        list(u"cdsCaps"_s, {{u"CAP_CODIGO"_s, FieldType::String}}, {{u"0107"_s}});
        list(u"cdsCnre"_s, {{u"CNR_CODIGO"_s, FieldType::Integer}, {u"CST_CODIGO"_s, FieldType::Integer}},
             {{101, 2}});
        list(u"cdsNatu"_s, {{u"NAF_CFOP"_s, FieldType::Integer}}, {{5102}});
        list(u"cdsAdmc"_s, {{u"ADC_CODIGO"_s, FieldType::Integer}}, {{1}});
    }

    Register::ListResolver resolver()
    {
        return [this](const QString& name) -> Dataset& {
            auto it = lists.find(name);
            if (it == lists.end())
                throw DatasetError(u"lista %1 inexistente"_s.arg(name));
            return **it;
        };
    }
    ContextoCadastros contexto()
    {
        return {[] { return 1; }, [this] { return hierarquia; }};
    }
    void setParameter(int number, const QString& value)
    {
        Dataset& p = *lists[u"cdsCplo"_s];
        if (!p.locate(u"LOJ_CODIGO;PFL_CODIGO"_s, {1, number})) {
            p.append();
            p.fieldByName(u"LOJ_CODIGO"_s).setValue(1);
            p.fieldByName(u"PFL_CODIGO"_s).setValue(number);
        } else {
            p.edit();
        }
        p.fieldByName(u"CPL_PERFIL"_s).setValue(value);
        p.post();
    }
    Dataset& listNamed(const QString& name) { return *lists[name]; }

    TestDb db;
    SqlConnection con;
    QStringList hierarquia{u"Setor"_s, u"Linha"_s, u"Seção"_s};

    // A list in memory (replacing one of the same name), filled with the rows given.
    void list(const QString& name, const QList<QPair<QString, FieldType>>& fields, const QList<QVariantList>& rows)
    {
        auto ds = std::make_shared<Dataset>(name);
        for (const auto& [field, type] : fields)
            ds->addField(field, type, type == FieldType::String ? 60 : 0, type == FieldType::Numeric ? 2 : 0);
        ds->createDataSet();
        for (const QVariantList& row : rows) {
            ds->append();
            for (int i = 0; i < row.size(); ++i)
                ds->field(i).setValue(row[i]);
            ds->post();
        }
        lists.insert(name, ds);
    }

private:
    QHash<QString, std::shared_ptr<Dataset>> lists;
};

#include "data/modules/carnedatasets.h"

#include "data/dataset/dataset.h"
#include "data/dataset/field.h"
#include "data/dataset/sqlprovider.h"

namespace {

struct Campo {
    const char* name;
    FieldType type;
    int size;
};

const Campo kCarn[] = {
    {"CLI_CODIGO", FieldType::Integer, 0},     {"CLI_NOME", FieldType::String, 60},
    {"CLI_ENDERECO", FieldType::String, 60},   {"CLI_NUMERO", FieldType::String, 10},
    {"CLI_BAIRRO", FieldType::String, 60},     {"CLI_CEP", FieldType::String, 12},
    {"CLI_FONE", FieldType::String, 12},       {"CLI_CPF_CNPJ", FieldType::String, 25},
    {"CLI_UF", FieldType::String, 2},          {"MUN_NOME", FieldType::String, 60},
    {"REC_DATAVENC", FieldType::Date, 0},      {"REC_DATALANC", FieldType::Date, 0},
    {"REC_DOC", FieldType::String, 30},        {"REC_VALOR", FieldType::Numeric, 0},
    {"REC_NUMERO", FieldType::Integer, 0},     {"VEN_NUMERO", FieldType::Integer, 0},
    {"CLI_IDENTIDADE", FieldType::String, 30}, {"CLI_CELULAR", FieldType::String, 14},
    {"REC_DATAPAG", FieldType::DateTime, 0},   {"CLI_COMPL_ENDERECO", FieldType::String, 40},
    {"REC_OBS", FieldType::String, 100},       {"FUN_CODIGO", FieldType::Integer, 0},
    {"FPG_CARNE", FieldType::String, 1},       {"FPG_DESCRICAO", FieldType::String, 40},
    {"REC_VALORSEMJUROS", FieldType::Numeric, 0},
};

const char* const kCarne =
    "select * from dados_carne(:CLI_CODIGO, :VEN_NUMERO) order by rec_datavenc";
const char* const kContr =
    "select * from dados_contrato(:CLI_CODIGO, :VEN_NUMERO) order by rec_datavenc";
const char* const kCarn02 =
    "select r.rec_numero, r.rec_doc, r.rec_datavenc, r.rec_datalanc, r.rec_valor, r.rec_parcela, r.rec_situacao, "
    "r.ven_numero, r.cli_codigo, r.loj_codigo, r.fun_codigo, f.fun_apelido, r.fpg_codigo, fp.fpg_descricao, "
    "c.cli_nome, c.cli_endereco, c.cli_bairro, mc.mun_nome as cli_cidade, c.cli_cpf_cnpj, c.cli_cep, c.cli_fone, "
    "c.cli_uf, c.cli_numero, l.loj_nomeabr, l.loj_nome, l.loj_fantasia, l.loj_endereco, l.loj_cep, l.loj_fone, "
    "l.loj_uf, l.loj_bairro, ml.mun_nome as loj_cidade "
    "from contasreceber r "
    "join formaspag fp on fp.fpg_codigo = r.fpg_codigo "
    "left join funcionarios f on f.fun_codigo = r.fun_codigo "
    "left join clientes c on c.cli_codigo = r.cli_codigo "
    "left join municipios mc on mc.mun_codigo = c.mun_codigo "
    "left join lojas l on l.loj_codigo = r.loj_codigo "
    "left join municipios ml on ml.mun_codigo = l.mun_codigo "
    "where r.ven_numero = :VEN_NUMERO order by r.rec_datavenc, r.rec_numero";
const char* const kContr02 =
    "select r.rec_doc, r.rec_datavenc, r.rec_valor, r.rec_datalanc, fp.fpg_descricao "
    "from contasreceber r join formaspag fp on fp.fpg_codigo = r.fpg_codigo "
    "where r.ven_numero = :VEN_NUMERO order by r.rec_datavenc, r.rec_numero";

}  // namespace

void defineCdsCarn(Dataset& cdsCarn)
{
    for (const Campo& c : kCarn) {
        if (c.type == FieldType::Numeric)
            cdsCarn.addField(QLatin1String(c.name), c.type, 18, 2);
        else
            cdsCarn.addField(QLatin1String(c.name), c.type, c.size);
    }
}

void defineCdsGraf(Dataset& cdsGraf)
{
    cdsGraf.addField(QStringLiteral("A"), FieldType::String, 40);
    cdsGraf.addField(QStringLiteral("B"), FieldType::Numeric, 18, 2);
    cdsGraf.addField(QStringLiteral("C"), FieldType::Numeric, 18, 2).setDisplayFormat(QStringLiteral("###,##0.00"));
}

CarneContratoDatasets::CarneContratoDatasets(SqlConnection& con)
    : m_carne(triple(con, QStringLiteral("Carne"), QString::fromLatin1(kCarne))),
      m_carn02(triple(con, QStringLiteral("Carn02"), QString::fromLatin1(kCarn02))),
      m_contr(triple(con, QStringLiteral("Contr"), QString::fromLatin1(kContr))),
      m_contr02(triple(con, QStringLiteral("Contr02"), QString::fromLatin1(kContr02)))
{
}

CarneContratoDatasets::~CarneContratoDatasets() = default;

CarneContratoDatasets::Triple CarneContratoDatasets::triple(SqlConnection& con, const QString& suffix,
                                                            const QString& sql)
{
    Triple t;
    t.dsp = std::make_unique<SqlProvider>(con, QStringLiteral("qr") + suffix, sql);
    t.cds = std::make_unique<Dataset>(QStringLiteral("cds") + suffix);
    t.cds->setProvider(t.dsp.get());
    return t;
}

Dataset& CarneContratoDatasets::reabre(Triple& t, int cli, int ven)
{
    t.cds->close();
    if (cli >= 0)
        t.cds->setParam(QStringLiteral("CLI_CODIGO"), cli);
    t.cds->setParam(QStringLiteral("VEN_NUMERO"), ven);
    t.cds->open();
    return *t.cds;
}

Dataset& CarneContratoDatasets::abreCarne(int CLI_CODIGO, int VEN_NUMERO)
{
    return reabre(m_carne, CLI_CODIGO, VEN_NUMERO);
}

Dataset& CarneContratoDatasets::abreCarn02(int VEN_NUMERO)
{
    return reabre(m_carn02, -1, VEN_NUMERO);
}

Dataset& CarneContratoDatasets::abreContr(int CLI_CODIGO, int VEN_NUMERO)
{
    return reabre(m_contr, CLI_CODIGO, VEN_NUMERO);
}

Dataset& CarneContratoDatasets::abreContr02(int VEN_NUMERO)
{
    return reabre(m_contr02, -1, VEN_NUMERO);
}

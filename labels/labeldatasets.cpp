#include "labels/labeldatasets.h"

#include "data/dataset/dataset.h"

#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr FieldType S = FieldType::String;
constexpr FieldType I = FieldType::Integer;
constexpr FieldType M = FieldType::Numeric;
constexpr FieldType D = FieldType::Date;

struct LabelDataset {
    QString name;
    QList<MemoryField> fields;
};

const QList<LabelDataset>& labelDatasets()
{
    const QStringList oneToFive{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s};
    const QStringList plainThenTwoToFive{QString(), u"2"_s, u"3"_s, u"4"_s, u"5"_s};
    const QStringList threeAcross{u"_1"_s, u"_2"_s, u"_3"_s};
    const QStringList firstTwo{u"_1"_s, u"_2"_s};
    static const QList<LabelDataset> all{
        // One row per product to label; PRO_QTDE is how many labels it takes.
        {u"cdsEtiqProd"_s,
         {{u"PRO_CODIGO"_s, S, 14},         {u"PRO_DESCRICAO"_s, S, 300},      {u"PRO_COR"_s, S, 30},
          {u"PRO_MARCA"_s, S, 30},          {u"PRO_QTDE"_s, I},                {u"PRO_VRENTRADA"_s, M},
          {u"PRO_REF"_s, S, 30},            {u"PRO_CODIGOBAR"_s, S, 14},       {u"PRO_DTALT"_s, FieldType::DateTime},
          {u"PRO_DTULTCOMPRA"_s, D},        {u"PRO_PRECO"_s, M, 0, oneToFive}, {u"CRE_CODIGO"_s, I},
          {u"CRE_NOME"_s, S, 60},           {u"PRO_TAM"_s, S, 30},             {u"PRO_QTDEPARC"_s, I, 0, plainThenTwoToFive},
          {u"PRO_UNIDADE"_s, S, 3},         {u"PRO_APLICACAO"_s, S, 100},      {u"PRO_ENDERECO"_s, S, 40},
          {u"PRO_ROTATIVIDADE"_s, S, 1},    {u"PRO_INFOADIC"_s, S, 120},       {u"PRG_CODIGO"_s, S, 14},
          {u"PRO_DESCPRECO1"_s, M},         {u"PRO_DESCPRECO2"_s, M},          {u"LIN_DESCRICAO"_s, S, 40},
          {u"SEC_DESCRICAO"_s, S, 40},      {u"PRO_DESCONTO"_s, M, 0, oneToFive}, {u"PRO_VOLUMES"_s, I},
          {u"PRO_ETIQ"_s, I},               {u"CRE_CNPJ"_s, S, 14},            {u"GRU_DESCRICAO"_s, S, 40},
          {u"PRO_PRECOESCALONADO"_s, S, 1}, {u"EST_QTDFIN1"_s, I},             {u"COM_NUMERO"_s, I},
          {u"COM_NUMERONF"_s, S, 12},       {u"COM_DATABAIXA"_s, S, 12}}},
        // Customer and delivery labels; the birth date is printed as typed text.
        {u"cdsEtiqClie"_s,
         {{u"CLI_CODIGO"_s, I},         {u"CLI_NOME"_s, S, 75},       {u"CLI_ENDERECO"_s, S, 60},
          {u"CLI_QTDE"_s, M},           {u"CLI_BAIRRO"_s, S, 60},     {u"MUN_NOME"_s, S, 60},
          {u"CLI_UF"_s, S, 2},          {u"CLI_CEP"_s, S, 12},        {u"CLI_FONE"_s, S, 20},
          {u"CLI_DATANASC"_s, S, 10},   {u"CLI_NUMERO"_s, S, 10},     {u"CLI_COMPLEMENTO"_s, S, 60},
          {u"VEN_NUMERO"_s, I},         {u"VEN_VOL"_s, I},            {u"VEN_DATA"_s, D},
          {u"CLI_PONTOREF"_s, S, 100},  {u"CLI_CPF_CNPJ"_s, S, 18}}},
        {u"cdsEtiq01"_s,
         {{u"CLI_CODIGO"_s, I},      {u"CLI_NOME"_s, S, 60},   {u"CLI_ENDERECO"_s, S, 60},
          {u"CLI_BAIRRO"_s, S, 60},  {u"MUN_NOME"_s, S, 60},   {u"CLI_CEP"_s, S, 12},
          {u"CLI_NUMERO"_s, S, 10},  {u"CLI_PONTOREF"_s, S, 100}}},
        // Up to five products on one label row.
        {u"cdsEtiq02"_s,
         {{u"PRO_CODIGO"_s, S, 14, plainThenTwoToFive}, {u"PRO_DESCRICAO"_s, S, 60, plainThenTwoToFive},
          {u"PRO_PRCAVISTA"_s, M, 0, plainThenTwoToFive},
          {u"PRO_PRECO1"_s, M},  {u"PRO_PRECO2"_s, M},    {u"PRO_QTDEPARC"_s, I},
          {u"PRO_VRPARCELA"_s, M}, {u"PRO_VRENTRADA"_s, M}, {u"PRO_COR"_s, S, 30}}},
        // Three customers side by side; volume, date and sale of the first two.
        {u"cdsEtiq03"_s,
         {{u"CLI_CODIGO"_s, I, 0, threeAcross},    {u"CLI_NOME"_s, S, 60, threeAcross},
          {u"CLI_FANTASIA"_s, S, 60, threeAcross}, {u"CLI_ENDERECO"_s, S, 60, threeAcross},
          {u"CLI_CEP"_s, S, 12, threeAcross},      {u"CLI_BAIRRO"_s, S, 60, threeAcross},
          {u"MUN_NOME"_s, S, 60, threeAcross},     {u"CLI_FONE"_s, S, 20, threeAcross},
          {u"CLI_UF"_s, S, 2, threeAcross},        {u"DIAMES"_s, S, 5, threeAcross},
          {u"VEN_VOL"_s, I, 0, firstTwo},          {u"VEN_DATA"_s, D, 0, firstTwo},
          {u"VEN_NUMERO"_s, I, 0, firstTwo}}},
        // Three products side by side.
        {u"cdsEtiq04"_s,
         {{u"PRO_CODIGO"_s, S, 14, threeAcross}, {u"PRO_DESCRICAO"_s, S, 60, threeAcross},
          {u"PRO_COR"_s, S, 30, threeAcross},    {u"PRO_MARCA"_s, S, 30, threeAcross},
          {u"PRO_REF"_s, S, 30, threeAcross},    {u"PRO_PRECO1"_s, M, 0, threeAcross},
          {u"PRO_PRECO2"_s, M, 0, threeAcross}}},
        // Asset labels; BEM_QTD is how many labels the asset takes.
        {u"cdsEtiqBens"_s,
         {{u"BEM_TOMBO"_s, S, 15},         {u"BEM_TIPO"_s, S, 60}, {u"BEM_ESPECIFICACAO"_s, S, 60},
          {u"BEM_LOCALIZACAO"_s, S, 60},   {u"BEM_QTD"_s, I},      {u"BEM_NUMERO"_s, I}}},
    };
    return all;
}

}  // namespace

std::unique_ptr<Dataset> createMemoryDataset(const QString& name, const QList<MemoryField>& fields)
{
    auto ds = std::make_unique<Dataset>(name);
    for (const MemoryField& f : fields) {
        const int scale = f.type == FieldType::Numeric ? 2 : 0;
        if (f.suffixes.isEmpty())
            ds->addField(f.name, f.type, f.size, scale);
        for (const QString& suffix : f.suffixes)
            ds->addField(f.name + suffix, f.type, f.size, scale);
    }
    ds->createDataSet();
    return ds;
}

QStringList labelDatasetNames()
{
    QStringList names;
    for (const LabelDataset& d : labelDatasets())
        names << d.name;
    return names;
}

const QList<MemoryField>& labelDatasetFields(const QString& dataset)
{
    for (const LabelDataset& d : labelDatasets())
        if (d.name == dataset)
            return d.fields;
    throw std::invalid_argument("not a label dataset: " + dataset.toStdString());
}

#include "data/modules/registrosbasicos.h"
#include "registers/dmc.h"
#include "registers/dmcal.h"
#include "registers/registrosclientes.h"
#include "stock/registrosestoqueexterno.h"
#include "core/secrets.h"
#include "tests/registers/registersfixture.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/thrown.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Modules {
    explicit Modules(RegistersFixture& f)
        : basicos(f.con, f.resolver(), f.contexto()), clientes(f.con, f.resolver(), f.contexto()),
          estoque(f.con, f.resolver(), f.contexto())
    {
    }
    RegistrosDeclarados& modulo(int m)
    {
        if (m == 1)
            return clientes;
        if (m == 2)
            return estoque;
        return basicos;
    }
    RegistrosBasicos basicos;
    RegistrosClientes clientes;
    RegistrosEstoqueExterno estoque;
};

QString requiredLabels(const Dataset& ds)
{
    QStringList labels;
    for (const Field* f : ds.fields()) {
        if (f->required())
            labels << f->displayLabel();
    }
    labels.sort();
    return labels.join(u'|');
}

QString sorted(QStringList labels)
{
    labels.sort();
    return labels.join(u'|');
}

using Values = QList<QPair<QString, QVariant>>;

struct Case {
    const char* stem;
    int module;  // 0 the basic module, 1 the customer module, 2 the external-stock module
    Values values;   // a valid new row, set in this order
    QString changeField;
    QVariant changeValue;
    QStringList required;  // labels of the required fields
};

void setAll(Dataset& ds, const Values& values)
{
    for (const auto& [name, value] : values) {
        Field& f = ds.fieldByName(name);
        if (f.secret())
            f.setAsString(value.toString());
        else
            f.setValue(value);
    }
}

Currency money(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

}  // namespace

// Every register opens empty, adds a row numbered by its generator (or keeping its typed code),
// changes it and deletes it on a real database, with its required fields declared.
TEST(Registers, EveryRegisterAddsChangesAndDeletesARow)
{
    RegistersFixture f;
    Modules m(f);
    const QDate day(2026, 12, 17);
    const QTime hour(10, 30);
    const Case cases[] = {
        {"Apli", false, {{u"APL_DESCRICAO"_s, u"FRENTE DE CAIXA"_s}}, u"APL_DESCRICAO"_s, u"PDV"_s, {u"Descrição"_s}},
        {"Mdsi", false, {{u"MDS_DESCRICAO"_s, u"VENDAS"_s}, {u"APL_CODIGO"_s, 1}}, u"MDS_DESCRICAO"_s, u"COMPRAS"_s,
         {u"Descrição"_s, u"Descrição Aplicação"_s}},
        {"Pmsi", false, {{u"PMS_DESCRICAO"_s, u"PODE VENDER"_s}, {u"MDS_CODIGO"_s, 900}}, u"PMS_LIVRE"_s, u"S"_s,
         {u"Descrição"_s, u"Módulo"_s}},
        {"Lund", 2,
         {{u"LUN_NOME"_s, u"UNIDADE CENTRO"_s}, {u"MUN_CODIGO"_s, 2304400}, {u"LUN_UF"_s, u"CE"_s},
          {u"LUN_SITUACAO"_s, u"A"_s}, {u"LOJ_CODIGO"_s, 1}},
         u"LUN_CNPJ"_s, u"11.222.333/0001-81"_s, {u"Nome"_s, u"UF"_s, u"Situação"_s}},
        {"GpLj", false, {{u"GPL_DESCRICAO"_s, u"NORTE"_s}}, u"GPL_DESCRICAO"_s, u"SUL"_s, {u"Descrição"_s}},
        {"Rglj", false, {{u"RGL_DESCRICAO"_s, u"REGIÃO"_s}}, u"RGL_IDLOJAS"_s, u"1,2"_s, {u"Descrição"_s}},
        {"Pfll", false, {{u"PFL_DESCRICAO"_s, u"PARÂMETRO"_s}}, u"PFL_PERFIL"_s, u"S"_s, {}},
        {"Ecfs", false,
         {{u"ECF_DESCRICAO"_s, u"ECF"_s}, {u"LOJ_CODIGO"_s, 1}, {u"USU_CODIGO"_s, 1}, {u"ECF_NOSERIE"_s, u"SN1"_s}},
         u"ECF_NOSERIE"_s, u"SN2"_s, {u"Descrição"_s, u"Loja"_s, u"Usuário"_s, u"Número de Série"_s}},
        {"Aidf", false,
         {{u"AID_DESCRICAO"_s, u"AIDF"_s}, {u"AID_INI_FORM"_s, 1}, {u"AID_FIN_FORM"_s, 100}, {u"LOJ_CODIGO"_s, 1}},
         u"AID_FIN_FORM"_s, 200,
         {u"Descrição"_s, u"Formulário Inicial"_s, u"Formulário Final"_s, u"Loja"_s}},
        {"Maqu", false, {{u"MAQ_DESCRICAO"_s, u"POS"_s}, {u"BAN_CONTA"_s, u"0001"_s}, {u"LOJ_CODIGO"_s, 1}},
         u"MAQ_NUMERO"_s, u"123"_s, {u"Descrição da Maquineta"_s, u"Loja"_s}},
        {"Prod", false,
         {{u"PRO_CODIGO"_s, u"P1"_s}, {u"PRO_DESCRICAO"_s, u"SOFÁ"_s}, {u"PRO_DESCFISCAL"_s, u"SOFA"_s},
          {u"MAR_CODIGO"_s, 1}, {u"GRU_CODIGO"_s, 1}, {u"CRE_CODIGO"_s, 1}, {u"PRO_TABELA"_s, u"S"_s},
          {u"PRO_SITUACAO"_s, u"A"_s}, {u"PRO_TIPO"_s, u"P"_s}, {u"PRO_MONTAGEM"_s, u"N"_s}, {u"PRO_ESTOQUE"_s, u"P"_s},
          {u"PRO_IAT"_s, u"A"_s}, {u"PRO_BALANCA"_s, u"N"_s}, {u"PRO_UNIDADE"_s, u"UN"_s},
          {u"PRO_PESO"_s, QVariant::fromValue(Currency(1))}},
         u"PRO_DESCRICAO"_s, u"SOFÁ-CAMA"_s,
         {u"Descrição"_s, u"Descrição Fiscal"_s, u"Marca do Produto"_s, u"Grupo do Produto"_s,
          u"Código do Fornecedor"_s, u"Tabela de Preços"_s, u"Situação"_s, u"Tipo"_s, u"Montagem"_s,
          u"Estoque ( vender com estoque negativo / positivo )"_s, u"IAT"_s, u"Balança"_s, u"Unidade"_s, u"Peso"_s}},
        {"Seto", false, {{u"SET_DESCRICAO"_s, u"MÓVEIS"_s}}, u"SET_DESCRICAO"_s, u"ELETRO"_s, {u"Descrição"_s}},
        {"Linh", false, {{u"LIN_DESCRICAO"_s, u"SALA"_s}, {u"SET_CODIGO"_s, 1}}, u"LIN_DESCRICAO"_s, u"QUARTO"_s,
         {u"Linha"_s}},
        {"Secc", false, {{u"SEC_DESCRICAO"_s, u"ESTOFADOS"_s}, {u"LIN_CODIGO"_s, 1}}, u"SEC_DESCRICAO"_s, u"MESAS"_s,
         {u"Seção"_s, u"Linha"_s}},
        {"Grup", false, {{u"GRU_DESCRICAO"_s, u"SOFÁS"_s}, {u"SEC_CODIGO"_s, 1}}, u"GRU_NCM"_s, u"94016100"_s,
         {u"Grupo"_s, u"Seção"_s}},
        {"Marc", false, {{u"MAR_DESCRICAO"_s, u"ACME"_s}}, u"MAR_DESCRICAO"_s, u"ACME S.A."_s, {u"Descrição"_s}},
        {"Teci", false, {{u"TEC_DESCRICAO"_s, u"LINHO"_s}}, u"TEC_DESCRICAO"_s, u"SEDA"_s, {u"Descrição do Tecido"_s}},
        {"Pese", false, {{u"PES_DESCRICAO"_s, u"PALITO"_s}}, u"PES_DESCRICAO"_s, u"CROMADO"_s, {u"Descrição do Pé"_s}},
        {"Pzga", false, {{u"PZG_DESCRICAO"_s, u"90 DIAS"_s}}, u"PZG_DESCRICAO"_s, u"1 ANO"_s, {u"Descrição"_s}},
        {"Ambi", false, {{u"AMB_DESCRICAO"_s, u"SALA"_s}}, u"AMB_DESCRICAO"_s, u"COZINHA"_s, {u"Descrição"_s}},
        {"Cred", false,
         {{u"CRE_NOME"_s, u"MÓVEIS BRASIL"_s}, {u"CRE_TIPO"_s, u"F"_s}, {u"CRE_SITUACAO"_s, u"A"_s},
          {u"CRE_CEP"_s, u"60000000"_s}, {u"MUN_CODIGO"_s, 2304400}, {u"CRE_CNPJ"_s, u"11222333000181"_s}},
         u"CRE_FANTASIA"_s, u"MB"_s,
         {u"Nome"_s, u"Tipo (C-credor - F-fornecedor )"_s, u"Situação"_s, u"Endereço"_s, u"CEP"_s,
          u"Estado ( UF ) "_s, u"Município"_s}},
        {"Ipga", false, {{u"IPG_NOME"_s, u"INTERMEDIADOR"_s}, {u"CRE_CODIGO"_s, 1}}, u"IPG_CNPJ"_s, u"11222333000181"_s, {}},
        {"Fpga", false, {{u"FPG_DESCRICAO"_s, u"CARTÃO"_s}, {u"BAC_CODIGO"_s, 1}, {u"EVC_CODIGO"_s, 1}},
         u"FPG_SITUACAO"_s, u"I"_s, {u"Descrição"_s}},
        {"Plpa", false, {{u"PLP_DESCRICAO"_s, u"30 DIAS"_s}, {u"PLP_SITUACAO"_s, u"A"_s}}, u"PLP_PARCELAS"_s, 2,
         {u"Descrição"_s}},
        {"Baca", false, {{u"BAC_DESCRICAO"_s, u"MASTER"_s}}, u"BCI_CODIGO"_s, 3, {u"Descrição"_s}},
        {"Base", false, {{u"BAS_DESCRICAO"_s, u"SERVIÇO"_s}}, u"BAS_DESCRICAO"_s, u"OUTRO"_s, {u"Descrição"_s}},
        {"Opca", false, {{u"OPC_DESCRICAO"_s, u"REDE"_s}}, u"OPC_DESCRICAO"_s, u"CIELO"_s, {u"Descrição"_s}},
        {"Juro", false, {{u"JME_ANO"_s, 2026}, {u"JME_JUROS"_s, QVariant::fromValue(money("1.5"))}}, u"JME_MULTA"_s,
         QVariant::fromValue(Currency(2)), {u"Ano"_s, u"% Juros"_s}},
        {"Tabc", false, {{u"TBC_VLRINICIAL"_s, QVariant::fromValue(Currency(0))},
                         {u"TBC_VLRFINAL"_s, QVariant::fromValue(Currency(1000))}},
         u"TBC_PERC"_s, QVariant::fromValue(Currency(2)), {}},
        {"Gene", false, {{u"GEN_CODIGO"_s, 10}, {u"GEN_DESCRICAO"_s, u"MERCADORIA"_s}}, u"GEN_DESCRICAO"_s, u"SERVIÇO"_s,
         {u"Código"_s, u"Descrição"_s}},
        {"Icms", false, {{u"ICM_CODIGO"_s, 20}, {u"ICM_DESCRICAO"_s, u"REDUÇÃO"_s}}, u"ICC_CODIGO"_s, 1, {u"Código"_s, u"Descrição"_s}},
        {"Ipis", false, {{u"IPI_CODIGO"_s, 50}, {u"IPI_DESCRICAO"_s, u"SAÍDA TRIBUTADA"_s}}, u"IPI_DESCRICAO"_s,
         u"ISENTA"_s, {u"Código"_s, u"Descrição"_s}},
        {"Piss", false,
         {{u"PIS_CODIGO"_s, 6}, {u"PIS_DESCRICAO"_s, u"ALÍQUOTA ZERO"_s}, {u"CNR_CODIGO"_s, 101}, {u"PCC_CODIGO"_s, u"1.1"_s}},
         u"PIS_DESCRICAO"_s, u"ZERO"_s, {u"Código"_s, u"Descrição"_s}},
        {"Cofi", false, {{u"COF_CODIGO"_s, 6}, {u"COF_DESCRICAO"_s, u"ALÍQUOTA ZERO"_s}, {u"PCD_CODIGO"_s, u"1.1"_s}},
         u"COF_DESCRICAO"_s, u"ZERO"_s, {u"Código"_s, u"Descrição"_s}},
        {"Cnre", false,
         {{u"CNR_CODIGO"_s, 201}, {u"CNR_DESCRICAO"_s, u"NATUREZA"_s}, {u"CST_CODIGO"_s, 1}, {u"CNR_ID"_s, 2}},
         u"CNR_ID"_s, 3, {u"Código"_s, u"Descrição"_s, u"Código CST"_s, u"Código Natureza Receita"_s}},
        {"Caps", false, {{u"CAP_CODIGO"_s, u"0108"_s}, {u"CAP_DESCRICAO"_s, u"ATIVIDADE"_s}}, u"CAP_NCM"_s, u"9401"_s,
         {u"Código"_s, u"Descrição"_s}},
        {"Cist", false,
         {{u"CIS_DESCRICAO"_s, u"AUTOPEÇAS"_s}, {u"CIS_CEST"_s, u"0100100"_s}, {u"CIS_NCM"_s, u"40111000"_s}},
         u"CIS_CEST"_s, u"0100200"_s, {u"Descrição"_s, u"Código Especificador ST"_s, u"NCM"_s}},
        {"Tcai", false, {{u"TCA_CODIGO"_s, u"CE000001"_s}, {u"TCA_DESCRICAO"_s, u"AJUSTE"_s}}, u"TCA_DESCRICAO"_s,
         u"OUTRO"_s, {u"Código (999999)"_s, u"Descrição"_s}},
        {"Taip", false, {{u"TCA_CODIGO"_s, 1}, {u"TCA_DESCRICAO"_s, u"AJUSTE"_s}}, u"TCA_DESCRICAO"_s, u"OUTRO"_s,
         {u"Código (999)"_s, u"Descrição"_s}},
        {"Udfe", false, {{u"UDF_CODIGO"_s, 23}, {u"UDF_NOME"_s, u"CEARÁ"_s}, {u"UDF_UF"_s, u"CE"_s}},
         u"UDF_ALIQICMSINT"_s, QVariant::fromValue(Currency(20)), {u"Código"_s, u"Nome"_s, u"UF"_s}},
        {"Cicb", false, {{u"CIC_CODIGO"_s, 2}, {u"CIC_DESCRICAO"_s, u"ISENTA"_s}}, u"CIC_DESCRICAO"_s, u"IMUNE"_s, {u"Código"_s}},
        {"Cctr", false, {{u"CCT_CODIGO"_s, 1}, {u"CCT_DESCRICAO"_s, u"CLASSE"_s}, {u"CIC_CODIGO"_s, 1}},
         u"CCT_DESCRICAO"_s, u"OUTRA"_s, {u"Código"_s, u"CST"_s}},
        {"Plcr", false, {{u"PCR_CODIGO"_s, u"1.01"_s}, {u"PCR_DESCRICAO"_s, u"ATIVO"_s}}, u"PCR_DESCRICAO"_s,
         u"ATIVO CIRCULANTE"_s, {u"Código"_s, u"Descrição"_s}},
        {"Topi", false, {{u"TOP_DESCRICAO"_s, u"TÓPICO"_s}, {u"MDS_CODIGO"_s, 900}}, u"TOP_DESCRICAO"_s, u"OUTRO"_s,
         {u"Descrição Módulo"_s}},
        {"Agen", false, {{u"AGE_NOME"_s, u"CONTATO"_s}}, u"AGE_CIDADE"_s, u"FORTALEZA"_s, {u"Nome"_s}},
        {"Comp", false, {{u"COM_DESCRICAO"_s, u"LIGAÇÃO"_s}}, u"COM_DESCRICAO"_s, u"REUNIÃO"_s, {}},
        {"Agec", false,
         {{u"USU_CODIGO"_s, 1}, {u"LOJ_CODIGO"_s, 1}, {u"COM_CODIGO"_s, 1}, {u"CLI_CODIGO"_s, 1},
          {u"AGC_SITUACAO"_s, u"P"_s}, {u"AGC_DATA"_s, day}, {u"AGC_HORA"_s, hour}, {u"AGC_DATAAGENDADA"_s, day},
          {u"AGC_HORAAGENDADA"_s, hour}},
         u"AGC_SITUACAO"_s, u"F"_s,
         {u"Usuário"_s, u"Loja"_s, u"Compromisso"_s, u"Situação"_s, u"Data Lançamento"_s, u"Hora Lançamento"_s,
          u"Data Agendada"_s, u"Hora Agendada"_s}},
        {"Cart", false, {{u"CAR_DATA"_s, day}, {u"CAR_TITULO"_s, u"AVISO"_s}, {u"CAR_TEXTO"_s, u"Prezado cliente"_s}},
         u"CAR_TITULO"_s, u"SEGUNDO AVISO"_s, {u"Data"_s, u"Título"_s, u"Texto da Carta"_s}},
        {"Esco", false, {{u"ESC_DESCRICAO"_s, u"PRIMEIRO"_s}}, u"ESC_DESCRICAO"_s, u"SEGUNDO"_s, {u"Descrição"_s}},
        {"Ccar", false, {{u"CCA_DESCRICAO"_s, u"CARTEIRA"_s}}, u"CCA_DESCRICAO"_s, u"OUTRA"_s, {}},
        {"Zona", false, {{u"ZON_NOME"_s, u"NORTE"_s}}, u"ZON_NOME"_s, u"SUL"_s, {u"Nome"_s}},
        {"Pres", false,
         {{u"PRE_NOME"_s, u"MARIA"_s}, {u"PRE_APELIDO"_s, u"MARIA"_s}, {u"FCA_CODIGO"_s, 1}, {u"LOJ_CODIGO"_s, 1},
          {u"PRE_SITUACAO"_s, u"A"_s}, {u"MUN_CODIGO"_s, 2304400}},
         u"PRE_APELIDO"_s, u"MARIINHA"_s, {u"Nome"_s, u"APELIDO"_s, u"Função"_s, u"Loja"_s, u"Situação"_s}},
        {"Meta", false, {{u"MET_DESCRICAO"_s, u"DEZEMBRO"_s}, {u"MET_DATA"_s, day}, {u"LOJ_CODIGO"_s, 1}},
         u"MET_DESCRICAO"_s, u"NATAL"_s, {u"Descrição"_s, u"Data"_s, u"Loja"_s}},
        {"Depa", false, {{u"DEP_DESCRICAO"_s, u"VENDAS"_s}}, u"DEP_DESCRICAO"_s, u"COMPRAS"_s, {u"Descrição"_s}},
        {"Mtca", false, {{u"MTC_DESCRICAO"_s, u"DESISTÊNCIA"_s}}, u"MTC_DESCRICAO"_s, u"PREÇO"_s, {u"Descrição"_s}},
        {"Nfin", false, {{u"NFI_TITULO"_s, u"NOVIDADE"_s}}, u"NFI_LEU"_s, u"S"_s, {}},
        {"Soss", false, {{u"SOS_DESCRICAO"_s, u"ABERTA"_s}}, u"SOS_DESCRICAO"_s, u"FECHADA"_s, {}},
        {"Tpop", false, {{u"TPO_DESCRICAO"_s, u"INSTALAÇÃO"_s}}, u"TPO_DESCRICAO"_s, u"REPARO"_s, {u"Descrição"_s}},
        {"Soft", false,
         {{u"SOF_NOME"_s, u"DAZUZIV"_s}, {u"SOF_FANTASIA"_s, u"DAZUZIV"_s}, {u"SOF_CONTATO"_s, u"ANA"_s},
          {u"SOF_CNPJ"_s, u"11222333000181"_s}, {u"SOF_CEP"_s, u"60000000"_s}, {u"SOF_ENDERECO"_s, u"RUA"_s},
          {u"SOF_NUMERO"_s, u"1"_s}, {u"SOF_BAIRRO"_s, u"CENTRO"_s}, {u"MUN_CODIGO"_s, 2304400}, {u"SOF_UF"_s, u"CE"_s},
          {u"SOF_FONE1"_s, u"8533334444"_s}, {u"SOF_I_ESTADUAL"_s, u"123"_s}, {u"SOF_NOME_APLICACAO"_s, u"RAVO"_s},
          {u"SOF_NOME_EXECUTAVEL"_s, u"ravo"_s}, {u"SOF_VERSAO"_s, u"1.0"_s}, {u"SOF_MD5"_s, u"abc"_s},
          {u"SOF_VERSAO_ROTEIRO"_s, u"2.0"_s}, {u"SOF_NUM_LAUDO"_s, u"L1"_s}},
         u"SOF_VERSAO"_s, u"1.1"_s,
         {u"Nome"_s, u"Fantasia"_s, u"Contato"_s, u"CNPJ"_s, u"CEP"_s, u"Endereço"_s, u"Número"_s, u"Bairro"_s,
          u"Cidade"_s, u"UF"_s, u"Fone"_s, u"Inscrição Estadual"_s, u"Nome da Aplicação"_s, u"Nome do Executável"_s,
          u"Versão"_s, u"MD5"_s, u"Versão Roteiro do PAF"_s, u"Número do Laudo"_s}},
        {"Txen", false, {{u"TXE_DESCRICAO"_s, u"CENTRO"_s}, {u"TXE_SITUACAO"_s, u"A"_s}}, u"TXE_VALOR"_s,
         QVariant::fromValue(Currency(15)), {u"Descrição"_s, u"Situação"_s}},
        {"Tbst", false, {{u"TBS_DESCRICAO"_s, u"SAIU"_s}}, u"TBS_DESCRICAO"_s, u"ENTREGUE"_s, {u"Descrição"_s}},
        {"Dest", false, {{u"DES_DESCRICAO"_s, u"ALUGUEL"_s}}, u"DES_DESCRICAO"_s, u"ENERGIA"_s, {u"Descrição"_s}},
        {"Bene", false, {{u"BEN_NOME"_s, u"JOÃO"_s}}, u"BEN_BANCO"_s, u"BANCO"_s, {u"Nome"_s}},
        {"Frma", false, {{u"FAT_DESCRICAO"_s, u"BALCÃO"_s}}, u"FAT_DESCRICAO"_s, u"TELEFONE"_s, {}},
        {"Conc", false, {{u"CON_NOME"_s, u"RIVAL"_s}}, u"CON_NOME"_s, u"OUTRO"_s, {u"Nome"_s}},
        {"Mesa", false, {{u"MES_NUMERO"_s, 12}}, QString(), QVariant(), {u"Mesa"_s}},
        {"Clie", true,
         {{u"CLI_NOME"_s, u"ANA MARIA"_s}, {u"LOJ_CODIGO"_s, 1}, {u"CLI_CEP"_s, u"60000000"_s},
          {u"MUN_CODIGO"_s, 2304400}, {u"CLI_SEXO"_s, u"F"_s}, {u"CLI_SITUACAO"_s, u"A"_s}, {u"CLI_PRECO"_s, u"1"_s},
          {u"CLI_TIPO"_s, u"F"_s}, {u"CLI_CPF_CNPJ"_s, u"11144477735"_s}},
         u"CLI_FANTASIA"_s, u"ANINHA"_s,
         {u"Nome"_s, u"Loja"_s, u"CEP"_s, u"Cidade"_s, u"País"_s, u"Sexo"_s, u"Situação"_s, u"Tabela de Preço"_s}},
        {"Rota", true, {{u"ROT_NOME"_s, u"ROTA NORTE"_s}, {u"ZON_CODIGO"_s, 1}}, u"ROT_NOME"_s, u"ROTA SUL"_s,
         {u"Nome da Rota"_s}},
        {"Coju", true, {{u"COJ_NOME"_s, u"CARLOS"_s}}, u"COJ_PROFISSAO"_s, u"PEDREIRO"_s, {u"Nome"_s}},
        {"Empr", true, {{u"EMP_NOME"_s, u"FÁBRICA"_s}}, u"EMP_CIDADE"_s, u"FORTALEZA"_s, {u"Nome"_s}},
        {"Refc", true, {{u"REF_NOME"_s, u"MERCADO"_s}, {u"REF_TIPO"_s, u"C"_s}}, u"REF_FONE1"_s, u"8533330000"_s,
         {u"Nome"_s, u"Tipo de Referência"_s}},
        {"Loca", true, {{u"LOC_NOME"_s, u"SERRA"_s}}, u"LOC_NOME"_s, u"PRAIA"_s, {u"Nome"_s}},
        {"Muni", true, {{u"MUN_CODIGO"_s, 2300101}, {u"MUN_NOME"_s, u"ABAIARA"_s}}, u"EST_CODIGO"_s, 23, {u"Código"_s, u"Nome"_s}},
        {"Pais", true, {{u"PAI_CODIGO"_s, 1600}, {u"PAI_NOME"_s, u"CHINA"_s}}, u"PAI_NOME"_s, u"CHINA (REP.)"_s,
         {u"Código"_s, u"Nome"_s}},
        {"DadEnd", true,
         {{u"DAD_HOST"_s, u"servidor"_s}, {u"DAD_PORTA"_s, 3050}, {u"DAD_CAMINHO"_s, u"/dados/x.fdb"_s},
          {u"DAD_CNPJ"_s, u"11222333000181"_s}, {u"DAD_ID"_s, 1}, {u"DAD_USER"_s, u"SYSDBA"_s},
          {u"DAD_PASSWORD"_s, u"segredo"_s}},
         u"DAD_PORTA"_s, 3051,
         {u"IP Fixo / DDNS"_s, u"Porta"_s, u"Diretório Banco / Aliase"_s, u"CNPJ"_s, u"ID"_s, u"Usuario"_s}},
    };
    RecordingDialogs dialogs;
    QStringList covered;
    for (const Case& c : cases) {
        const QString stem = QString::fromLatin1(c.stem);
        SCOPED_TRACE(c.stem);
        RegistrosDeclarados& set = m.modulo(c.module);
        Register& reg = set.registro(stem);
        const RegisterDeclaration& decl = set.declaracao(stem);
        Dataset& cds = reg.cds();
        EXPECT_EQ(cds.objectName(), u"cds"_s + stem);
        covered << stem;

        reg.openOn(QVariant());
        cds.append();
        EXPECT_EQ(cds.fieldByName(decl.keyField()).displayText(), QString());  // provisional -1 shows nothing
        EXPECT_EQ(requiredLabels(cds), sorted(c.required));
        try {
            setAll(cds, c.values);
        } catch (const UserError& e) {
            FAIL() << e.message().toStdString();
        }
        CodigoRetorno() = -99;
        cds.post();
        ASSERT_EQ(cds.applyUpdates(0), 0) << dialogs.lastMessage().toStdString();
        const QVariant key = cds.fieldByName(decl.keyField()).value();
        if (!decl.generatorName().isEmpty()) {
            EXPECT_GT(key.toLongLong(), 0);
            EXPECT_EQ(CodigoRetorno(), decl.setsCodigoRetorno() ? key.toLongLong() : -99);
        }

        reg.openOn(key);
        ASSERT_EQ(cds.recordCount(), 1);
        if (!c.changeField.isEmpty()) {
            cds.edit();
            cds.fieldByName(c.changeField).setValue(c.changeValue);
            cds.post();
            ASSERT_EQ(cds.applyUpdates(0), 0) << dialogs.lastMessage().toStdString();
            reg.openOn(key);
            EXPECT_EQ(cds.fieldByName(c.changeField).displayText(), cds.fieldByName(c.changeField).displayTextOf(
                                                                         cds.fieldByName(c.changeField).coerce(c.changeValue)));
        }
        cds.remove();
        ASSERT_EQ(cds.applyUpdates(0), 0) << dialogs.lastMessage().toStdString();
        reg.openOn(key);
        EXPECT_TRUE(cds.isEmpty());
    }
    QStringList all = m.basicos.stems() + m.clientes.stems() + m.estoque.stems();
    all.sort();
    covered.sort();
    EXPECT_EQ(covered, all);  // no register left without its case
}

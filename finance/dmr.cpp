#include "finance/dmr.h"

#include "app/menuprincipal.h"
#include "data/dataset/dataset.h"
#include "data/dataset/register.h"
#include "data/dataset/sqlconnection.h"
#include "data/dataset/sqlprovider.h"
#include "data/dmcon.h"
#include "data/fb/catalog.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/dma.h"
#include "data/search/sqlfilter.h"
#include "finance/regrasreceber.h"

using namespace Qt::StringLiterals;

namespace {

const QString kMoeda = u"###,##0.00"_s;

// What the provider's before-update step does besides drawing the key.
enum class Efeito { Nenhum, DocumentoManual, DocumentoCaixa };

// A database dataset of the module: cds<stem> over qr<stem> through dsp<stem>.
struct Declaracao {
    const char* stem;
    const char* tabela;   // empty: read only
    const char* chaves;   // "A;B"
    const char* gerador;  // numbers the key on insert; empty: typed
    Efeito efeito;
    const char* sql;
};

const Declaracao kDeclaracoes[] = {
    {"Rece", "CONTASRECEBER", "REC_NUMERO", "GEN_NUMEROREC", Efeito::DocumentoManual,
     "SELECT REC.REC_NUMERO, REC.VEN_NUMERO, REC.FPG_CODIGO, REC.LOJ_CODIGO, REC.CLI_CODIGO, REC.USU_CODIGO, "
     "REC.PRE_CODIGO, REC.FUN_CODIGO, REC.REC_PORCONTA, REC.REC_DIASATRASO, REC.REC_DOC, REC.REC_DATALANC, "
     "REC.REC_DATAVENC, REC.REC_DATAPAG, REC.REC_DATACONC, REC.REC_DATAVISITA, REC.REC_SITUACAO, REC.REC_VALOR, "
     "REC.REC_JUROS, REC.REC_VALORJUROS, REC.REC_VALORPAGO, REC.REC_HORA, CLI.CLI_NOME, CLI.CLI_FONE, "
     "REC.REC_DATAALTERACAO, REC.REC_VALORDESC, REC.REC_VALORMULTA, REC.CBA_CONTA, CBA.CBA_TITULAR, "
     "REC.BAN_CONTA, REC.REC_STATUS, REC.CCC_NUMERO, REC.REC_PROTESTO, REC.REC_LOTE, REC.REC_INCOBRAVEL, "
     "REC.REC_CHEQUE, REC.REC_DATAEMISSAOCHQ, REC.DES_CODIGO, DES.DES_DESCRICAO, REC.MTC_CODIGO, "
     "MTC.MTC_DESCRICAO, REC.REC_DATAESTORNO, REC.REC_VALORORIG, REC.REC_DATAVENCORIG, REC.BEM_NUMERO, "
     "BEM.BEM_TIPO, REC.REC_NUMNF, REC.REC_NUMPEDEXT, REC.REC_NUMOSEXT, REC.REC_DOCORIGEM, "
     "REC.REC_COBRANCATERCEIROS, REC.REC_AUTENTICADO, REC.PCC_CODIGODVP, REC.PCC_CODIGOCDP, "
     "PD1.PCC_DESCRICAO AS PD1_DESCRICAO, PC1.PCC_DESCRICAO AS PC1_DESCRICAO, REC.REC_LOC_NA_VISITA, "
     "REC.CLI_CODIGOANT, REC.REC_DATATRANSF, REC.REC_HORATRANSF, REC.USU_CODIGOTRANSF, REC.REC_NUMRENEGOCIACAO, "
     "REC.REC_NUMTRANSFERENCIA, REC.REC_DATARENEG, REC.REC_HORARENEG, REC.USU_CODIGORENEG, REC.REC_MESREF, "
     "REC.REC_GEROUREMESSABANCO, REC.REC_DATAGEROUREMESSABANCO, REC.REC_VALORTARIFA, REC.COR_CODIGO, "
     "REC.REC_CONCILIACAOINTEGRADA, REC.VEI_PLACA, VEI.VEI_MODELO, REC.REC_DATACONCILIACAO, REC.REC_OBSERVACOES, "
     "REC.NTF_NUMERO, REC.REC_CARTAO, REC.REC_RESUMOCARTAO "
     "FROM CONTASRECEBER REC INNER JOIN CLIENTES CLI ON CLI.CLI_CODIGO = REC.CLI_CODIGO "
     "LEFT JOIN CONTAS_BANC CBA ON CBA.CBA_CONTA = REC.CBA_CONTA "
     "LEFT JOIN DESTINOS DES ON DES.DES_CODIGO = REC.DES_CODIGO "
     "LEFT JOIN MOTIVOSCANCELAMENTOS MTC ON MTC.MTC_CODIGO = REC.MTC_CODIGO "
     "LEFT JOIN BENSPATRIMONIAIS BEM ON BEM.BEM_NUMERO = REC.BEM_NUMERO "
     "LEFT JOIN VEICULOS VEI ON VEI.VEI_PLACA = REC.VEI_PLACA "
     "LEFT JOIN PLANOCONTASCONTABIL PD1 ON PD1.PCC_CODIGO = REC.PCC_CODIGODVP "
     "LEFT JOIN PLANOCONTASCONTABIL PC1 ON PC1.PCC_CODIGO = REC.PCC_CODIGOCDP "
     "WHERE REC.REC_NUMERO = :REC_NUMERO"},
    {"Caix", "CAIXAS", "CXA_NUMERO", "GEN_NUMEROCXA", Efeito::DocumentoCaixa,
     "SELECT CXA.CXA_NUMERO, CXA.VEN_NUMERO, CXA.USU_CODIGO, CXA.CEN_CODIGO, CXA.FPG_CODIGO, CXA.LOJ_CODIGO, "
     "CXA.CXA_DOC, CXA.CXA_DOC_ANT, CXA.CXA_DATA, CXA.CXA_DATAVENC, CXA.CXA_TIPO, CXA.CXA_TIPODOC, "
     "CXA.CXA_VALORDOC, CXA.CXA_DESCONTO, CXA.CXA_JUROS, CXA.CXA_VALORPAGO, CXA.CXA_HORA, CXA.BAN_CONTA, "
     "CXA.CXA_DESTINO, CXA.CXA_HISTORICO, BAN.BAN_TITULAR, CXA.CXA_CARTAO, CXA.CXA_CONFIRMADO, "
     "CXA.CXA_DATACOMPETENCIA, USU.USU_APELIDO "
     "FROM CAIXAS CXA LEFT JOIN BANCOS BAN ON BAN.BAN_CONTA = CXA.BAN_CONTA "
     "LEFT JOIN USUARIOS USU ON USU.USU_CODIGO = CXA.USU_CODIGO WHERE CXA.CXA_NUMERO = :CXA_NUMERO"},
    {"Reci", "RECIBOS", "REC_NUMERO", "GEN_NUMERORCB", Efeito::Nenhum,
     "SELECT REC.REC_NUMERO, REC.REC_DATA, REC.REC_HORA, REC.REC_VALOR, REC.REC_HISTORICO, REC.CLI_CODIGO, "
     "REC.LOJ_CODIGO, REC.REC_NOME FROM RECIBOS REC LEFT JOIN CLIENTES CLI ON CLI.CLI_CODIGO = REC.CLI_CODIGO "
     "WHERE REC.REC_NUMERO = :REC_NUMERO"},
    {"Cont", "CONTAS_BANC", "CBA_CONTA", "", Efeito::Nenhum,
     "SELECT CBA.CBA_CONTA, CBA.CBA_AGENCIA, CBA.CBA_BANCO, CBA.CBA_TITULAR, CBA.CBA_DATAABERTURA "
     "FROM CONTAS_BANC CBA WHERE CBA.CBA_CONTA = :CBA_CONTA"},
    {"Rece02", "", "", "", Efeito::Nenhum,
     "SELECT REC.REC_NUMERO, REC.VEN_NUMERO, REC.FPG_CODIGO, REC.LOJ_CODIGO, REC.CLI_CODIGO, REC.REC_PORCONTA, "
     "REC.REC_DIASATRASO, REC.REC_DOC, REC.REC_DATAALTERACAO, REC.REC_DATALANC, REC.REC_DATAVENC, "
     "REC.REC_DATAPAG, REC.REC_DATACONC, REC.REC_DATAVISITA, REC.REC_SITUACAO, REC.REC_VALOR, REC.REC_JUROS, "
     "REC.REC_VALORDESC, REC.REC_VALORJUROS, REC.REC_VALORMULTA, REC.REC_VALORPAGO, REC.REC_HORA, "
     "REC.PRE_CODIGO, REC.FUN_CODIGO, REC.REC_OBSERVACOES, REC.REC_CARTAO, FPG.FPG_DESCRICAO, "
     "REC.REC_NUMRENEGOCIACAO, REC.REC_NUMTRANSFERENCIA "
     "FROM CONTASRECEBER REC INNER JOIN FORMASPAG FPG ON FPG.FPG_CODIGO = REC.FPG_CODIGO"},
    {"Vend", "VENDAS", "VEN_NUMERO", "", Efeito::Nenhum,
     "SELECT VEN.*, CLI.CLI_NOME, CLI.CLI_FANTASIA, CLI.CLI_ENDERECO, CLI.CLI_BAIRRO, CLI.CLI_UF, CLI.CLI_CEP, "
     "CLI.CLI_FONE, CLI.CLI_CELULAR, CLI.CLI_PONTOREF, CLI.CLI_CPF_CNPJ, CLI.CLI_IDENTIDADE, "
     "CLI.CLI_COMPL_ENDERECO, CLI.CLI_NUMERO, CLI.MUN_CODIGO, CLI.CLI_TIPOCAD, CLI.ROT_CODIGO, CLI.CLI_SPC, "
     "CLI.CLI_BLOQUEIO, FIA.CLI_NOME AS FIA_NOME, "
     "COALESCE(VEN.VEN_TOTALLIQUIDO, 0) - COALESCE(VEN.VEN_PORCONTA, 0) AS VEN_TOTALPAGAR "
     "FROM VENDAS VEN INNER JOIN CLIENTES CLI ON CLI.CLI_CODIGO = VEN.CLI_CODIGO "
     "LEFT JOIN CLIENTES FIA ON FIA.CLI_CODIGO = VEN.FIA_CODIGO WHERE VEN.VEN_NUMERO = :VEN_NUMERO"},
    {"Rema", "REMARCACOES", "REM_NUMERO", "GEN_NUMEROREM", Efeito::Nenhum,
     "SELECT REM.REM_NUMERO, REM.CLI_CODIGO, REM.USU_CODIGO, REM.PRE_CODIGO, REM.REM_DATALANC, "
     "REM.REM_DATAREMARCADA, REM.REM_DATAVISITA, REM.REM_OBS, CLI.CLI_NOME, CLI.CLI_ENDERECO, CLI.CLI_BAIRRO, "
     "CLI.CLI_FANTASIA, CLI.CLI_FONE, CLI.CLI_RENDA, REM.VEN_NUMERO, REM.LOJ_CODIGO, REM.REM_HORA, "
     "REM.REM_DATAALTERACAO, REM.REM_OBS2, CLI.MUN_CODIGO, CLI.CLI_CPF_CNPJ, CLI.CLI_NUMERO "
     "FROM REMARCACOES REM INNER JOIN CLIENTES CLI ON CLI.CLI_CODIGO = REM.CLI_CODIGO "
     "WHERE REM.REM_NUMERO = :REM_NUMERO"},
    {"Cxdi", "CAIXAS_DIARIO", "CXD_DATAABERT;LOJ_CODIGO;USU_CODIGO;TUR_CODIGO", "", Efeito::Nenhum,
     "SELECT CXD.CXD_DATAABERT, CXD.LOJ_CODIGO, CXD.USU_CODIGO, CXD.TUR_CODIGO, CXD.TER_CODIGO, "
     "CXD.CXD_DATAFECHA, CXD.CXD_HORAABERT, CXD.CXD_HORAFECHA, CXD.CXD_OBS, CXD.CXD_SITUACAO "
     "FROM CAIXAS_DIARIO CXD WHERE CXD.CXD_DATAABERT = :CXD_DATAABERT AND CXD.LOJ_CODIGO = :LOJ_CODIGO "
     "AND CXD.USU_CODIGO = :USU_CODIGO AND CXD.TUR_CODIGO = :TUR_CODIGO"},
    {"Mbco", "MODELOS_BOLETOS_COBRANCAS", "MBC_NUMERO", "GEN_NUMEROMBC", Efeito::Nenhum,
     "SELECT MBC.* FROM MODELOS_BOLETOS_COBRANCAS MBC WHERE MBC.MBC_NUMERO = :MBC_NUMERO"},
    {"Tcob", "TABELA_COBRANCAS", "TCO_CODIGO", "GEN_CODIGOTCO", Efeito::Nenhum,
     "SELECT TCO.TCO_CODIGO, TCO.TCO_PERIODOINICIAL, TCO.TCO_PERIODOFINAL, TCO.TCO_ALIQUOTA "
     "FROM TABELA_COBRANCAS TCO WHERE TCO.TCO_CODIGO = :TCO_CODIGO"},
};

// The DAV's nested details: stem, table, keys, statement by the DAV's number.
struct Detalhe {
    const char* stem;
    const char* tabela;
    const char* chaves;
    const char* sql;
};

const Detalhe kDetalhesVenda[] = {
    {"Itve", "ITENSVEN", "VEN_NUMERO;IVD_NUMERO",
     "SELECT IVD.*, PRO.PRO_DESCRICAO, PRO.PRO_DESCFISCAL, PRO.PRO_UNIDADE, MAR.MAR_DESCRICAO "
     "FROM ITENSVEN IVD INNER JOIN PRODUTOS PRO ON PRO.PRO_CODIGO = IVD.PRO_CODIGO "
     "INNER JOIN MARCAS MAR ON MAR.MAR_CODIGO = PRO.MAR_CODIGO WHERE IVD.VEN_NUMERO = :VEN_NUMERO"},
    {"Segu", "SEGUROS", "SEG_NUMERO;VEN_NUMERO",
     "SELECT SEG.*, MAR.MAR_DESCRICAO, PRO.PRO_DESCRICAO FROM SEGUROS SEG "
     "INNER JOIN PRODUTOS PRO ON PRO.PRO_CODIGO = SEG.PRO_CODIGO "
     "LEFT JOIN MARCAS MAR ON MAR.MAR_CODIGO = PRO.MAR_CODIGO WHERE SEG.VEN_NUMERO = :VEN_NUMERO"},
    {"Lchv", "LOTESCHEQUESVENDAS", "VEN_NUMERO;LCV_NUMERO",
     "SELECT LCV.VEN_NUMERO, LCV.LCV_NUMERO, LCV.LCV_DTEMIS, LCV.FPG_CODIGO, LCV.CBA_CONTA, LCV.LCV_NOCHEQUE, "
     "LCV.LCV_VALOR, LCV.LCV_DTVENC, CBA.CBA_TITULAR FROM LOTESCHEQUESVENDAS LCV "
     "LEFT JOIN CONTAS_BANC CBA ON CBA.CBA_CONTA = LCV.CBA_CONTA WHERE LCV.VEN_NUMERO = :VEN_NUMERO"},
    {"Cons", "VENDAS_CONSIGNADAS", "VCO_NUMERO",
     "SELECT VCO.* FROM VENDAS_CONSIGNADAS VCO WHERE VCO.VEN_NUMERO = :VEN_NUMERO"},
};

// Labels and required flags of the database datasets' fields.
struct Rotulo {
    const char* stem;
    const char* campo;
    const char* texto;  // empty: the field's own name
    bool obrigatorio;
};

const Rotulo kRotulos[] = {
    {"Rece", "REC_NUMERO", "", true},
    {"Rece", "FPG_CODIGO", "Forma de Pagamento", true},
    {"Rece", "LOJ_CODIGO", "Loja", true},
    {"Rece", "CLI_CODIGO", "Cliente", true},
    {"Rece", "USU_CODIGO", "Usuário", true},
    {"Rece", "REC_DOC", "Documento", true},
    {"Rece", "REC_DATALANC", "Data do Lançamento", true},
    {"Rece", "REC_DATAVENC", "Data do Vencimento", true},
    {"Rece", "REC_SITUACAO", "Situação", true},
    {"Rece", "REC_VALOR", "Valor", false},
    {"Caix", "CXA_NUMERO", "", true},
    {"Caix", "CXA_TIPO", "Tipo", true},
    {"Caix", "CXA_DESTINO", "Destino", true},
    {"Caix", "CXA_HISTORICO", "Histórico", true},
    {"Reci", "REC_NUMERO", "", true},
    {"Cont", "CBA_CONTA", "", true},
    {"Cont", "CBA_AGENCIA", "", true},
    {"Cont", "CBA_BANCO", "", true},
    {"Cont", "CBA_TITULAR", "", true},
    {"Rema", "REM_NUMERO", "", true},
    {"Rema", "CLI_CODIGO", "Código", true},
    {"Rema", "USU_CODIGO", "Usuário", true},
    {"Rema", "PRE_CODIGO", "Cobrador", true},
    {"Rema", "REM_DATALANC", "Data Lançamento", true},
    {"Rema", "VEN_NUMERO", "No. da Venda", true},
    {"Rema", "LOJ_CODIGO", "Loja", true},
    {"Cxdi", "CXD_DATAABERT", "Data Abertura", true},
    {"Cxdi", "LOJ_CODIGO", "Loja", true},
    {"Cxdi", "USU_CODIGO", "Usuário", true},
    {"Cxdi", "TUR_CODIGO", "Turno", true},
    {"Cxdi", "CXD_SITUACAO", "Situação", true},
    {"Mbco", "MBC_NUMERO", "", true},
    {"Mbco", "MBC_DESCRICAO", "", true},
    {"Mbco", "LOJ_CODIGO", "", true},
    {"Mbco", "USU_CODIGO", "", true},
    {"Mbco", "MBC_CONTA", "", true},
    {"Mbco", "MBC_NUMBANCO", "", true},
    {"Mbco", "MBC_SITUACAO", "", true},
    {"Mbco", "MBC_DIGITOCONTA", "", true},
    {"Mbco", "MBC_DIGITOAGENCIA", "", true},
    {"Tcob", "TCO_CODIGO", "", true},
    {"Segu", "PRO_CODIGO", "Código do Produto", true},
    {"Segu", "SEG_QTDE", "Quantidade", true},
    {"Segu", "SEG_VRUNIT", "Valor Unitário", true},
    {"Segu", "SEG_VRPRODUTO", "Valor do Serviço", true},
};

// Keys shown empty while provisional.
const char* const kChavesProvisorias[][2] = {
    {"Rece", "REC_NUMERO"}, {"Caix", "CXA_NUMERO"}, {"Reci", "REC_NUMERO"},
    {"Mbco", "MBC_NUMERO"}, {"Rema", "REM_NUMERO"}, {"Tcob", "TCO_CODIGO"},
};

const char* const kFlagsTitulo[] = {"REC_STATUS", "REC_PROTESTO", "REC_INCOBRAVEL", "REC_COBRANCATERCEIROS",
                                    "REC_GEROUREMESSABANCO", "REC_CONCILIACAOINTEGRADA"};

QString textoSituacao(const QVariant& v)
{
    const QString s = v.toString();
    if (s == u"A"_s)
        return u"ABERTO"_s;
    if (s == u"L"_s)
        return u"LIQUIDADO"_s;
    if (s == u"C"_s)
        return u"CANCELADO"_s;
    return QString();
}

QString textoDestino(const QVariant& v)
{
    const QString s = v.toString();
    if (s == u"T"_s)
        return u"TESOURARIA"_s;
    if (s == u"B"_s)
        return u"BANCO"_s;
    if (s == u"O"_s)
        return u"OUTROS"_s;
    return QString();
}

void textoPor(Dataset& ds, const char* campo, QString (*fn)(const QVariant&))
{
    if (Field* f = ds.findField(QString::fromLatin1(campo)))
        f->setOnGetText([fn](const Field&, const QVariant& v) { return fn(v); });
}

// Formats and masks every field of a database dataset by its type.
void formataPorTipo(Dataset& ds)
{
    for (Field* f : ds.fields()) {
        if (f->type() == FieldType::Numeric && f->scale() <= 2 && f->displayFormat().isEmpty())
            f->setDisplayFormat(kMoeda);
        else if (f->type() == FieldType::Date && f->editMask().isEmpty())
            f->setEditMask(u"99/99/9999;1;_"_s);
        else if (f->type() == FieldType::Time && f->editMask().isEmpty())
            f->setEditMask(u"99:99:99;1;_"_s);
    }
}

void defineCampos(Dataset& ds, std::initializer_list<std::tuple<const char*, FieldType, int>> campos)
{
    for (const auto& [nome, tipo, tamanho] : campos) {
        const bool dinheiro = tipo == FieldType::Numeric;
        Field& f = ds.addField(QString::fromLatin1(nome), tipo, dinheiro ? 18 : tamanho, dinheiro ? 4 : 0);
        if (dinheiro)
            f.setDisplayFormat(kMoeda);
    }
}

constexpr FieldType I = FieldType::Integer;
constexpr FieldType S = FieldType::String;
constexpr FieldType M = FieldType::Numeric;
constexpr FieldType D = FieldType::Date;
constexpr FieldType DT = FieldType::DateTime;

void defineCdsRene(Dataset& ds)
{
    defineCampos(ds, {{"REC_NUMERO", I, 0}, {"VEN_NUMERO", I, 0}, {"FPG_CODIGO", I, 0}, {"LOJ_CODIGO", I, 0},
                      {"CLI_CODIGO", I, 0}, {"REC_DATAVENC", D, 0}, {"REC_DATALANC", D, 0}, {"REC_DATAPAG", D, 0},
                      {"REC_VALOR", M, 0}, {"REC_JUROS", M, 0}, {"REC_VALORJUROS", M, 0}, {"REC_VALORPAGO", M, 0},
                      {"REC_PORCONTA", M, 0}, {"REC_DOC", S, 30}, {"REC_DIASATRASO", I, 0}, {"FUN_CODIGO", I, 0},
                      {"REC_SEL", S, 1}, {"CARNE", S, 1}, {"REC_OBS", S, 100}, {"REC_CARTAO", S, 20},
                      {"FPG_DESCRICAO", S, 50}, {"REC_NUMRENEGOCIACAO", I, 0}, {"BAN_CONTA", S, 12}});
    ds.fieldByName(u"REC_DIASATRASO"_s).setDisplayFormat(u"###,##0"_s);
    for (const char* f : {"REC_SEL", "CARNE"})
        ds.fieldByName(QString::fromLatin1(f)).setOnGetText([](const Field&, const QVariant& v) {
            return TdmCon::MostraSN(v);
        });
}

void defineCdsLiqu(Dataset& ds)
{
    defineCampos(ds, {{"REC_NUMERO", I, 0}, {"LOJ_CODIGO", I, 0}, {"REC_DOC", S, 30}, {"REC_SITUACAO", S, 1},
                      {"REC_DATALANC", D, 0}, {"REC_DATAVENC", D, 0}, {"REC_DATAPAG", D, 0}, {"REC_VALOR", M, 0},
                      {"REC_VALORDESC", M, 0}, {"REC_VALORJUROS", M, 0}, {"REC_VALORMULTA", M, 0},
                      {"REC_PORCONTA", M, 0}, {"REC_VALORPAGO", M, 0}, {"REC_DIAS", I, 0}, {"REC_JUROS", M, 0},
                      {"FPG_CODIGO", I, 0}, {"PRE_CODIGO", I, 0}, {"CLI_CODIGO", I, 0}, {"BAN_CONTA", S, 12},
                      {"LOJ_NOMEABR", S, 6}, {"REC_STATUS", S, 3}, {"REC_DATAVENCORIG", D, 0},
                      {"REC_VALORORIG", M, 0}, {"REC_VALORACUM", M, 0}, {"VEN_NUMERO", I, 0}, {"CLI_SPC", S, 1},
                      {"CLI_SERASA", S, 1}, {"REC_OBS", S, 100}, {"REC_AUTENTICADO", S, 1}, {"REC_CARTAO", S, 150},
                      {"REC_CHEQUE", S, 20}, {"REC_DATACONC", D, 0}, {"FPG_CODIGOO", I, 0}, {"CLI_NOME", S, 200}});
    ds.fieldByName(u"REC_DIAS"_s).setDisplayFormat(u"###,###"_s);
}

void defineCdsNego(Dataset& ds)
{
    defineCampos(ds, {{"NEG_DATAENTRADA", D, 0}, {"NEG_VLRRESTANTE", M, 0}, {"NEG_NUMPARCELAS", I, 0},
                      {"REC_DATAPRIVENC", D, 0}, {"LOJ_CODIGO", I, 0}, {"FPG_CODIGO", I, 0}, {"COB_CODIGO", I, 0},
                      {"NEG_TOTAL", M, 0}, {"NEG_VLRENTRADA", M, 0}, {"FUN_CODIGO", I, 0},
                      {"NEG_AUTORIZACAO", S, 20}, {"NEG_NSU", S, 30}, {"BAN_CONTA", S, 12}});
}

void defineCdsCsgv(Dataset& ds)
{
    defineCampos(ds, {{"VCO_NUMERO", I, 0}, {"VEN_NUMERO", I, 0}, {"VCO_DATA", D, 0}, {"VCO_VALOR", M, 0},
                      {"VCO_SEL", S, 1}, {"VEN_TOTALLIQUIDO", M, 0}, {"VEN_PORCONTA", M, 0},
                      {"VEN_TOTALAPAGAR", M, 0}});
}

void defineCdsCsgl(Dataset& ds)
{
    defineCampos(ds, {{"FPG_CODIGO", I, 0}, {"CBA_CONTA", S, 12}, {"VCO_VALOR", M, 0}, {"VCO_DATAVENC", D, 0},
                      {"VCO_NUMCHEQUE", S, 15}, {"VCO_DATAEMISSAO", D, 0}, {"BAN_CONTA", S, 12},
                      {"CBA_TITULAR", S, 40}});
    Field& forma = ds.fieldByName(u"FPG_CODIGO"_s);
    forma.setRequired(true);
    forma.setDisplayLabel(u"Forma de Pagamento"_s);
    Field& venc = ds.fieldByName(u"VCO_DATAVENC"_s);
    venc.setRequired(true);
    venc.setDisplayLabel(u"Data do Vencimento"_s);
}

void defineCdsLoteRece(Dataset& ds)
{
    defineCampos(ds, {{"REC_NUMERO", I, 0}, {"CLI_CODIGO", I, 0}, {"LOJ_CODIGO", I, 0}, {"LOJ_NOMEABR", S, 10},
                      {"REC_CHEQUE", S, 15}, {"BAN_CONTA", S, 12}, {"REC_DATALANC", D, 0}, {"REC_DOC", S, 30},
                      {"CLI_NOME", S, 60}, {"REC_DATAVENC", D, 0}, {"REC_SITUACAO", S, 1}, {"REC_VALOR", M, 0},
                      {"REC_VALORPAGO", M, 0}, {"CBA_CONTA", S, 15}, {"CBA_TITULAR", S, 60},
                      {"REC_VALORLIQUIDO", M, 0}, {"REC_VALORDESC", M, 0}});
}

void defineCdsRecR(Dataset& ds)
{
    defineCampos(ds, {{"REC_VALOR", M, 0}, {"REC_AUTORIZACAO", S, 150}, {"REC_NSU", S, 150},
                      {"REC_DATAVENDA", D, 0}, {"REC_DATAPAG", D, 0}, {"REC_VLRDESCONTO", M, 0},
                      {"REC_NUMERO", I, 0}, {"REC_VLRLIQUIDO", M, 0}, {"LOJ_NOMEABR", S, 10}, {"LOJ_CODIGO", I, 0}});
}

}  // namespace

// --- ProcedureQuery ---

void ProcedureQuery::setParam(const QString& nome, const QVariant& valor)
{
    for (auto& p : m_params) {
        if (p.first.compare(nome, Qt::CaseInsensitive) == 0) {
            p.second = valor;
            return;
        }
    }
    m_params.append({nome, valor});
}

QVariant ProcedureQuery::param(const QString& nome) const
{
    for (const auto& p : m_params) {
        if (p.first.compare(nome, Qt::CaseInsensitive) == 0)
            return p.second;
    }
    return QVariant();
}

void ProcedureQuery::ExecSQL(Transaction& tx) const
{
    Statement st(tx, m_sql);
    for (const auto& [nome, valor] : m_params) {
        if (!st.hasParam(nome))
            throw DbError(QStringLiteral("%1: parâmetro %2 inexistente").arg(m_nome, nome));
        st.bind(nome, DbValue(valor));
    }
    st.execute();
}

// --- TitleUpdate ---

void TitleUpdate::close()
{
    m_sql.clear();
    m_valores.clear();
}

void TitleUpdate::compose(const SqlFilter& campos, const SqlFilter& condicoes)
{
    close();
    if (campos.isEmpty() || condicoes.isEmpty())
        throw UserError(u"%1: atualização de títulos sem campos ou sem condição"_s.arg(m_nome));
    m_sql = u"UPDATE CONTASRECEBER SET "_s + campos.joined(u", "_s) + u" WHERE "_s + condicoes.joined(u" AND "_s);
    m_valores = campos.values();
    m_valores << condicoes.values();
}

void TitleUpdate::ExecSQL(Transaction& tx) const
{
    if (m_sql.isEmpty())
        throw UserError(u"%1: nenhum comando definido"_s.arg(m_nome));
    Statement st(tx, m_sql);
    for (const auto& [nome, valor] : m_valores)
        st.bind(nome, DbValue(valor));
    st.execute();
}

// --- Tdmr ---

struct Tdmr::Triplo {
    QString stem;
    std::unique_ptr<SqlProvider> dsp;
    std::unique_ptr<Dataset> cds;
    bool decorado = false;
};

namespace {

ProcedureQuery procedimento(const char* nome, const char* sql)
{
    return ProcedureQuery(QString::fromLatin1(nome), QString::fromUtf8(sql));
}

}  // namespace

Tdmr::Tdmr(QObject* owner) : Tdmr(nullptr, owner) {}

Tdmr::Tdmr(SqlConnection& con, QObject* owner) : Tdmr(&con, owner) {}

Tdmr::Tdmr(SqlConnection* con, QObject* owner)
    : QObject(owner),
      m_con(con),
      m_cdsRene(std::make_unique<Dataset>(u"cdsRene"_s)),
      m_cdsLiqu(std::make_unique<Dataset>(u"cdsLiqu"_s)),
      m_cdsNego(std::make_unique<Dataset>(u"cdsNego"_s)),
      m_cdsCsgv(std::make_unique<Dataset>(u"cdsCsgv"_s)),
      m_cdsCsgl(std::make_unique<Dataset>(u"cdsCsgl"_s)),
      m_cdsLoteRece(std::make_unique<Dataset>(u"cdsLoteRece"_s)),
      m_cdsRecR(std::make_unique<Dataset>(u"cdsRecR"_s)),
      m_qrLiq_Receber(procedimento(
          "qrLiq_Receber",
          "execute procedure G_LIQ_CR(:REC_NUMERO, :REC_DOC, :LOJ_CODIGO, :USU_CODIGO, :FPG_CODIGO, :REC_DATAPAG, "
          ":REC_DATAVENC, :REC_VALORDESC, :REC_VALORJUROS, :REC_VALORMULTA, :REC_PORCONTA, :REC_VALORPAGO, "
          ":REC_VALOR, :BAN_CONTA, :PRE_CODIGO, :CLI_NOME, :REC_OBS)")),
      m_qrLiqDoc_Sel(procedimento("qrLiqDoc_Sel",
                                  "execute procedure LIQDOC_SEL(:REC_DOC, :CLI_CODIGO, :PRE_CODIGO, :LOJ_CODIGO, "
                                  ":FPG_CODIGO, :REC_DATAPAG, :USU_CODIGO, :REC_SITUACAO)")),
      m_qrIAE_CAIXA(procedimento("qrIAE_CAIXA",
                                 "execute procedure INC_EXC_CAIXA(:FPG_CODIGO, :LOJ_CODIGO, :USU_CODIGO, "
                                 ":CXA_DATAVENC, :CXA_VALOR, :CXA_VALORPAGO, :CXA_JUROS, :CXA_DESCONTO, :CXA_DOC, "
                                 ":BAN_CONTA, :CXA_HISTORICO, :TIPO)")),
      m_qrBaixaParcialVCO(procedimento(
          "qrBaixaParcialVCO",
          "execute procedure inc_alt_exc_caixa(:ven_numero, :fpg_codigo, :loj_codigo, :usu_codigo, :cen_codigo, "
          ":cxa_datavenc, :cxa_data, :cxa_valor, :cxa_valorpago, :cxa_historico, :cxa_documento, :cxa_tipodoc, "
          ":cxa_juros, :cxa_desconto, :tipo)")),
      m_qrAlt_Forma_Pag(procedimento("qrAlt_Forma_Pag",
                                     "execute procedure ALTERAR_FPG_RECEBER(:VEN_NUMERO, :FPG_CODIGO, :USU_CODIGO)")),
      m_qrResumo_Cartao(procedimento("qrResumo_Cartao",
                                     "execute procedure DADOS_CARTAO(:VEN_NUMERO, :REC_RESUMO_CARTAO, :FPG_CODIGO, "
                                     ":USU_CODIGO, :TIPO)")),
      m_qrInclusao_Ban(procedimento(
          "qrInclusao_Ban",
          "execute procedure INC_ALT_EXC_ITENSBAN(:ITB_DOCUMENTO, :LOJ_CODIGO, :FPG_CODIGO, :ITB_VALOR, :ITB_TIPO, "
          ":ITB_HISTORICO, :CEN_CODIGO, :BAN_CONTA, :HIS_CODIGO, :ITB_DATA, :TIPO, :USU_CODIGO, :ITB_CHEQUE)")),
      m_qrInclusao_Tes(procedimento("qrInclusao_Tes",
                                    "execute procedure INC_ALT_EXC_TESOURARIA(:TES_DOCUMENTO, :LOJ_CODIGO, "
                                    ":FPG_CODIGO, :TES_VALOR, :TES_TIPO, :TES_HISTORICO, :CEN_CODIGO, :TIPO, "
                                    ":USU_CODIGO, :TES_DATA)")),
      m_qrRVD(procedimento("qrRVD",
                           "update CONTASRECEBER set REC_RESUMOCARTAO = :RV, USU_CODIGO = :USU_CODIGO, "
                           "REC_DATAALTERACAO = current_date, REC_HORA = current_time "
                           "where FPG_CODIGO = :FPG_CODIGO and LOJ_CODIGO = :LOJ_CODIGO and REC_DATALANC = :DATA")),
      m_qrCVD(procedimento("qrCVD",
                           "update CONTASRECEBER set REC_CARTAO = :CV, USU_CODIGO = :USU_CODIGO, "
                           "REC_DATAALTERACAO = current_date, REC_HORA = current_time "
                           "where FPG_CODIGO = :FPG_CODIGO and VEN_NUMERO = :VEN_NUMERO"))
{
    defineCdsRene(*m_cdsRene);
    defineCdsLiqu(*m_cdsLiqu);
    defineCdsNego(*m_cdsNego);
    defineCdsCsgv(*m_cdsCsgv);
    defineCdsCsgl(*m_cdsCsgl);
    defineCdsLoteRece(*m_cdsLoteRece);
    defineCdsRecR(*m_cdsRecR);
    instalaRegrasMemoria(*this, &m_carregandoLiquidacao);
    for (Dataset* ds : {m_cdsRene.get(), m_cdsLiqu.get(), m_cdsNego.get(), m_cdsCsgv.get(), m_cdsCsgl.get(),
                        m_cdsLoteRece.get(), m_cdsRecR.get()})
        ds->onReconcileError = MostraErroGravacao;
}

namespace {

const char* const kConsultas[][2] = {
    {"qrInfoRuaEnd",
     "SELECT EST.PRO_CODIGO, EST.PRO_RUA, EST.PRO_ENDERECO FROM ITENSVEN IVD "
     "INNER JOIN ESTOQUE EST ON EST.PRO_CODIGO = IVD.PRO_CODIGO "
     "WHERE IVD.LOJ_CODIGO = EST.LOJ_CODIGO AND IVD.VEN_NUMERO = :VEN_NUMERO ORDER BY IVD.IVD_NUMERO"},
    {"qrListMotc", "SELECT MTC_CODIGO, MTC_DESCRICAO FROM MOTIVOSCANCELAMENTOS ORDER BY MTC_CODIGO"},
    {"qrInfoRece",
     "SELECT REC.REC_NUMERO, REC.CLI_CODIGO, CLI.CLI_NOME, REC.REC_DATAVENC, REC.REC_VALORPAGO, REC.REC_SITUACAO "
     "FROM CONTASRECEBER REC INNER JOIN CLIENTES CLI ON CLI.CLI_CODIGO = REC.CLI_CODIGO "
     "WHERE REC.REC_NUMERO = :rec_numero AND REC.REC_SITUACAO = 'L'"},
    {"qrInfoEvct",
     "SELECT FPG.EVC_CODIGO, EVC.PD1_CODIGO, EVC.PC1_CODIGO FROM FORMASPAG FPG "
     "LEFT JOIN EVENTOSCONTABIL EVC ON EVC.EVC_CODIGO = FPG.EVC_CODIGO WHERE FPG.FPG_CODIGO = :FPG_CODIGO"},
    {"qrInfoDvda",
     "SELECT VEN_NUMEROREF, NTF_NUMERODEV, NTF_NUMEROTRA, NTF_NUMEROTRT, VEN_NOCOO FROM VENDAS "
     "WHERE VEN_NUMERO = :ven_numero"},
    {"cdsExtc", "SELECT CXA.CXA_NUMERO FROM CAIXAS CXA WHERE 1 = 0"},
};

}  // namespace

struct Tdmr::Consulta {
    QString nome;
    std::unique_ptr<SqlProvider> dsp;
    std::unique_ptr<Dataset> ds;
};

Dataset& Tdmr::consulta(const QString& nome)
{
    for (const auto& c : m_consultas) {
        if (c->nome == nome)
            return *c->ds;
    }
    for (const auto& [n, sql] : kConsultas) {
        if (nome != QLatin1String(n))
            continue;
        auto c = std::make_unique<Consulta>();
        c->nome = nome;
        c->dsp = std::make_unique<SqlProvider>(conexao(), nome == u"cdsExtc"_s ? u"qrExtc"_s : nome,
                                               QString::fromLatin1(sql));
        c->ds = std::make_unique<Dataset>(nome);
        c->ds->setProvider(c->dsp.get());
        m_consultas.push_back(std::move(c));
        return *m_consultas.back()->ds;
    }
    throw DatasetError(u"Consulta %1 inexistente no módulo de contas a receber"_s.arg(nome));
}

void Tdmr::setSqlExtc(const QString& sql)
{
    consulta(u"cdsExtc"_s);
    for (const auto& c : m_consultas) {
        if (c->nome == u"cdsExtc"_s) {
            c->ds->close();
            c->ds->clearFields();
            c->dsp->setSql(sql);
        }
    }
}

Tdmr::~Tdmr() = default;

SqlConnection& Tdmr::conexao() const
{
    return m_con ? *m_con : dmCon().conexao();
}

QDate Tdmr::dataServidor() const
{
    if (Tdma::exists() && dma().sessao().dataServidor.isValid())
        return dma().sessao().dataServidor;
    return QDate::currentDate();
}

QStringList Tdmr::conjuntosBanco()
{
    QStringList stems;
    for (const Declaracao& d : kDeclaracoes)
        stems << QString::fromLatin1(d.stem);
    for (const Detalhe& d : kDetalhesVenda)
        stems << QString::fromLatin1(d.stem);
    return stems;
}

void Tdmr::numera(SqlProvider& dsp, const QString& source, const QString& generator, const QString& keyField)
{
    Catalog::requireIdentifier(generator);
    auto anterior = dsp.beforeUpdateRecord;
    dsp.beforeUpdateRecord = [anterior, source, generator, keyField](SqlProvider::UpdateRecord& r) {
        if (anterior)
            anterior(r);
        if (r.kind == SqlProvider::UpdateKind::Insert && r.source == source)
            r.setNewValue(keyField, Catalog::nextValue(r.tx, generator));
    };
}

void Tdmr::cria()
{
    if (!m_triplos.empty())
        return;
    SqlConnection& con = conexao();
    for (const Declaracao& d : kDeclaracoes) {
        auto t = std::make_unique<Triplo>();
        t->stem = QString::fromLatin1(d.stem);
        t->dsp = std::make_unique<SqlProvider>(con, u"qr"_s + t->stem, QString::fromUtf8(d.sql),
                                               QString::fromLatin1(d.tabela));
        t->dsp->setKeyFields(QString::fromLatin1(d.chaves));
        t->dsp->setUpdateMode(SqlProvider::UpdateMode::WhereKeyOnly);
        t->cds = std::make_unique<Dataset>(u"cds"_s + t->stem);
        t->cds->setProvider(t->dsp.get());
        t->cds->onReconcileError = MostraErroGravacao;
        const QString chave = QString::fromLatin1(d.chaves).section(u';', 0, 0);
        if (*d.gerador)
            numera(*t->dsp, u"qr"_s + t->stem, QString::fromLatin1(d.gerador), chave);
        if (d.efeito == Efeito::DocumentoManual) {
            // A manual title gets its own document number; its rate is the one in force.
            t->dsp->beforeUpdateRecord = [anterior = t->dsp->beforeUpdateRecord](SqlProvider::UpdateRecord& r) {
                anterior(r);
                if (r.kind != SqlProvider::UpdateKind::Insert || r.source != u"qrRece"_s)
                    return;
                const QString numero = r.newValue(u"REC_NUMERO"_s).toString();
                if (r.newValue(u"REC_DOC"_s).toString() == u"1"_s)
                    r.setNewValue(u"REC_DOC"_s, u"M"_s + numero + u"/1"_s);
                r.setNewValue(u"REC_JUROS"_s,
                              QVariant::fromValue(Tdma::exists() ? dma().sessao().jmeJuros : Currency()));
            };
        } else if (d.efeito == Efeito::DocumentoCaixa) {
            t->dsp->beforeUpdateRecord = [anterior = t->dsp->beforeUpdateRecord](SqlProvider::UpdateRecord& r) {
                anterior(r);
                if (r.kind != SqlProvider::UpdateKind::Insert)
                    return;
                const qint64 numero = r.newValue(u"CXA_NUMERO"_s).toLongLong();
                CodigoGerado() = int(numero);
                r.setNewValue(u"CXA_DOC"_s, u"C"_s + QString::number(numero));
            };
        }
        if (*d.gerador) {
            t->cds->onNewRecord = [chave](Dataset& ds) { ds.fieldByName(chave).setValue(-1); };
        }
        Triplo* p = t.get();
        t->cds->afterOpen = [this, p](Dataset&) {
            if (p->decorado)
                return;
            p->decorado = true;
            decora(p->stem, *p->cds);
        };
        m_triplos.push_back(std::move(t));
    }
    // The DAV's details travel nested in it and are applied with it.
    Triplo& venda = triplo(u"Vend"_s);
    for (int i = 1; i <= 5; ++i)
        venda.cds->addField(u"VEN_P%1"_s.arg(i), FieldType::Numeric, 18, 4)
            .makeCalculated([i](const Dataset& d) { return valorParcela(d, i, nullptr); });
    venda.cds->addField(u"VEN_TOTALCACRESC"_s, FieldType::Numeric, 18, 4).makeCalculated([](const Dataset& d) {
        std::optional<Currency> total;
        for (int i = 1; i <= 5; ++i)
            valorParcela(d, i, &total);
        return total ? QVariant::fromValue(*total) : QVariant();
    });
    venda.dsp->setCascadeDeletes(true);
    for (const Detalhe& d : kDetalhesVenda) {
        const QString stem = QString::fromLatin1(d.stem);
        auto ds = std::make_unique<Dataset>(u"cds"_s + stem);
        ds->onReconcileError = MostraErroGravacao;
        venda.dsp->addNestedDetail(*ds, u"qr"_s + stem, QString::fromUtf8(d.sql), QString::fromLatin1(d.tabela),
                                   QString::fromLatin1(d.chaves));
        std::unique_ptr<Dataset>* alvo = stem == u"Itve"_s   ? &m_cdsItve
                                         : stem == u"Segu"_s ? &m_cdsSegu
                                         : stem == u"Lchv"_s ? &m_cdsLchv
                                                             : &m_cdsCons;
        *alvo = std::move(ds);
    }
    numera(*venda.dsp, u"qrLchv"_s, u"GEN_NUMEROLCV"_s, u"LCV_NUMERO"_s);
    m_cdsLchv->onNewRecord = [](Dataset& ds) { ds.fieldByName(u"LCV_NUMERO"_s).setValue(-1); };
    auto abreDetalhes = venda.cds->afterOpen;
    venda.cds->afterOpen = [this, abreDetalhes](Dataset& ds) {
        abreDetalhes(ds);
        for (Dataset* d : {m_cdsItve.get(), m_cdsSegu.get(), m_cdsLchv.get(), m_cdsCons.get()}) {
            if (!d->active())
                d->open();
            if (d->property("decorado").toBool())
                continue;
            d->setProperty("decorado", true);
            decora(d->objectName().mid(3), *d);
        }
    };
}

Tdmr::Triplo& Tdmr::triplo(const QString& stem)
{
    cria();
    for (auto& t : m_triplos) {
        if (t->stem == stem)
            return *t;
    }
    throw DatasetError(u"Conjunto cds%1 inexistente no módulo de contas a receber"_s.arg(stem));
}

void Tdmr::decora(const QString& stem, Dataset& ds)
{
    formataPorTipo(ds);
    for (const Rotulo& r : kRotulos) {
        if (stem != QLatin1String(r.stem))
            continue;
        if (Field* f = ds.findField(QString::fromLatin1(r.campo))) {
            f->setRequired(r.obrigatorio);
            if (*r.texto)
                f->setDisplayLabel(QString::fromUtf8(r.texto));
        }
    }
    for (const auto& [s, campo] : kChavesProvisorias) {
        if (stem == QLatin1String(s))
            ds.fieldByName(QString::fromLatin1(campo)).setOnGetText([](const Field&, const QVariant& v) {
                return TdmCon::MostraID(v);
            });
    }
    if (stem == u"Rece"_s) {
        textoPor(ds, "REC_SITUACAO", textoSituacao);
        for (const char* f : kFlagsTitulo)
            if (Field* campo = ds.findField(QString::fromLatin1(f)))
                campo->setOnGetText([](const Field&, const QVariant& v) { return TdmCon::MostraSN(v); });
        if (Field* venc = ds.findField(u"REC_DATAVENC"_s))
            venc->setEditMask(u"!99/99/9999;1;_"_s);
        if (Field* mes = ds.findField(u"REC_MESREF"_s))
            mes->setEditMask(u"99/9999;1;_"_s);
    } else if (stem == u"Caix"_s) {
        textoPor(ds, "CXA_DESTINO", textoDestino);
    } else if (stem == u"Rece02"_s) {
        if (Field* dias = ds.findField(u"REC_DIASATRASO"_s))
            dias->setDisplayFormat(u"###,##0"_s);
    } else if (stem == u"Mbco"_s) {
        for (const char* f : {"MBC_DESCONTOANTECIPADOLOJA", "MBC_DESCONTOANTECIPADOBANCO"})
            if (Field* campo = ds.findField(QString::fromLatin1(f)))
                campo->setDisplayFormat(u"##0.00"_s);
        // The bank API's credentials never reach a local file.
        for (const char* f : {"MBC_CLIENTSECRET", "MBC_KEYUSER"})
            if (Field* campo = ds.findField(QString::fromLatin1(f)))
                campo->setSecret(true);
    } else if (stem == u"Itve"_s) {
        for (const char* f : {"IVD_QTDE", "IVD_PRECO", "IVD_QTDECONF", "IVD_QTDEENTREGUE", "IVD_PRCAVISTA"})
            if (Field* campo = ds.findField(QString::fromLatin1(f)))
                campo->setDisplayFormat(u"###,##0.0000"_s);
    } else if (stem == u"Segu"_s) {
        if (Field* q = ds.findField(u"SEG_QTDE"_s))
            q->setDisplayFormat(u"###,###"_s);
    }
    instalaRegrasBanco(*this, stem, ds);
}

Dataset& Tdmr::cds(const QString& stem)
{
    for (Dataset* d : {m_cdsRene.get(), m_cdsLiqu.get(), m_cdsNego.get(), m_cdsCsgv.get(), m_cdsCsgl.get(),
                       m_cdsLoteRece.get(), m_cdsRecR.get()}) {
        if (d->objectName() == u"cds"_s + stem)
            return *d;
    }
    if (stem == u"Itve"_s)
        return cdsItve();
    if (stem == u"Segu"_s)
        return cdsSegu();
    if (stem == u"Lchv"_s)
        return cdsLchv();
    if (stem == u"Cons"_s)
        return cdsCons();
    return *triplo(stem).cds;
}

Dataset& Tdmr::cdsRece() { return *triplo(u"Rece"_s).cds; }
Dataset& Tdmr::cdsCaix() { return *triplo(u"Caix"_s).cds; }
Dataset& Tdmr::cdsReci() { return *triplo(u"Reci"_s).cds; }
Dataset& Tdmr::cdsCont() { return *triplo(u"Cont"_s).cds; }
Dataset& Tdmr::cdsRece02() { return *triplo(u"Rece02"_s).cds; }
Dataset& Tdmr::cdsVend() { return *triplo(u"Vend"_s).cds; }
Dataset& Tdmr::cdsRema() { return *triplo(u"Rema"_s).cds; }
Dataset& Tdmr::cdsCxdi() { return *triplo(u"Cxdi"_s).cds; }
Dataset& Tdmr::cdsMbco() { return *triplo(u"Mbco"_s).cds; }
Dataset& Tdmr::cdsTcob() { return *triplo(u"Tcob"_s).cds; }

Dataset& Tdmr::cdsItve()
{
    cria();
    return *m_cdsItve;
}

Dataset& Tdmr::cdsSegu()
{
    cria();
    return *m_cdsSegu;
}

Dataset& Tdmr::cdsLchv()
{
    cria();
    return *m_cdsLchv;
}

Dataset& Tdmr::cdsCons()
{
    cria();
    return *m_cdsCons;
}

void Tdmr::abreRece02(const SqlFilter& condicoes, const QString& ordem)
{
    Triplo& t = triplo(u"Rece02"_s);
    QString sql;
    for (const Declaracao& d : kDeclaracoes) {
        if (QLatin1String(d.stem) == u"Rece02"_s)
            sql = QString::fromUtf8(d.sql);
    }
    if (!condicoes.isEmpty())
        sql += u" WHERE "_s + condicoes.joined(u" AND "_s);
    if (!ordem.isEmpty())
        sql += u" ORDER BY "_s + ordem;
    t.cds->close();
    t.cds->clearParams();
    for (const auto& [nome, valor] : condicoes.values())
        t.cds->setParam(nome, valor);
    t.dsp->setSql(sql);
    t.cds->open();
}

QVariant Tdmr::agregado(const QString& nome)
{
    struct Agregado {
        const char* nome;
        const char* stem;
        const char* campo;  // empty: a count
    };
    static const Agregado agregados[] = {
        {"LCV_TOTALCHQ", "Lchv", "LCV_VALOR"},         {"LCV_QTDREG", "Lchv", ""},
        {"VCO_QTDREG", "Cons", ""},                    {"VCO_TOTALGER", "Cons", "VCO_TOTAL"},
        {"REC_VALORTOTAL", "LoteRece", "REC_VALOR"},   {"LOT_QTDREG", "LoteRece", ""},
        {"REC_VALORLIQUIDOTOTAL", "LoteRece", "REC_VALORLIQUIDO"},
        {"REC_VALORDESCTOTAL", "LoteRece", "REC_VALORDESC"},
        {"VCO_TOTALGERAL", "Csgl", "VCO_VALOR"},       {"REC_QTDREG", "RecR", ""},
        {"REC_VLRTOTAL", "RecR", "REC_VALOR"},         {"REC_VLRTOTALDESC", "RecR", "REC_VLRDESCONTO"},
        {"REC_VLRTOTALLIQ", "RecR", "REC_VLRLIQUIDO"},
    };
    for (const Agregado& a : agregados) {
        if (nome != QLatin1String(a.nome))
            continue;
        Dataset& ds = cds(QString::fromLatin1(a.stem));
        if (!ds.active())
            return *a.campo ? QVariant::fromValue(Currency()) : QVariant(0);
        if (!*a.campo)
            return ds.viewCount();
        const int indice = ds.fieldByName(QString::fromLatin1(a.campo)).index();
        Currency total;
        for (int i = 0; i < ds.viewCount(); ++i)
            total += ds.valueAt(i, indice).value<Currency>();  // a null adds nothing
        return QVariant::fromValue(total);
    }
    throw DatasetError(u"Agregado %1 inexistente no módulo de contas a receber"_s.arg(nome));
}

QString Tdmr::qrConfLiquida(Transaction& tx, int recNumero) const
{
    Statement st(tx, u"SELECT REC_SITUACAO FROM CONTASRECEBER WHERE REC_NUMERO = :REC_NUMERO"_s);
    st.bind(u"REC_NUMERO"_s, DbValue(recNumero));
    st.execute();
    return st.fetch() ? st.asString(0) : QString();
}

void Tdmr::CarregaLiquidacao(const TituloLiquidacao& t, const QDate& hoje, Currency jurosMes,
                             std::optional<Currency> carencia)
{
    Dataset& ds = *m_cdsLiqu;
    if (ds.active()) {
        ds.first();
        while (!ds.isEmpty())
            ds.remove();
    } else {
        ds.createDataSet();
    }
    // The loader sets the figures itself; the typing rules wait for the user.
    m_carregandoLiquidacao = true;
    struct Fim {
        bool& flag;
        ~Fim() { flag = false; }
    } fim{m_carregandoLiquidacao};
    ds.append();
    try {
        ds.fieldByName(u"REC_NUMERO"_s).setAsInteger(t.recNumero);
        ds.fieldByName(u"LOJ_CODIGO"_s).setAsInteger(t.lojCodigo);
        ds.fieldByName(u"CLI_CODIGO"_s).setAsInteger(t.cliCodigo);
        ds.fieldByName(u"CLI_NOME"_s).setValue(t.cliNome);
        ds.fieldByName(u"REC_DOC"_s).setValue(t.recDoc);
        ds.fieldByName(u"REC_SITUACAO"_s).setValue(t.recSituacao);
        ds.fieldByName(u"REC_DATALANC"_s).setValue(t.recDataLanc);
        ds.fieldByName(u"REC_DATAVENC"_s).setValue(t.recDataVenc);
        ds.fieldByName(u"REC_VALOR"_s).setAsCurrency(t.recValor);
        ds.fieldByName(u"REC_VALORMULTA"_s)
            .setValue(t.recValorMulta ? QVariant::fromValue(*t.recValorMulta) : QVariant());
        ds.fieldByName(u"FPG_CODIGO"_s).setAsInteger(t.fpgCodigo);
        ds.fieldByName(u"FPG_CODIGOO"_s).setAsInteger(t.fpgCodigo);
        ds.fieldByName(u"PRE_CODIGO"_s).setValue(t.preCodigo);
        ds.fieldByName(u"REC_STATUS"_s).setValue(u"NÃO"_s);
        ds.fieldByName(u"REC_JUROS"_s).setAsCurrency(jurosMes);

        int dias = 0;
        Currency juros, desconto;
        if (t.recDataVenc.isValid() && hoje > t.recDataVenc) {
            dias = int(t.recDataVenc.daysTo(hoje));
            juros = jurosAtraso(t.recValor, jurosMes, dias);
            if (carencia && *carencia > Currency(dias))
                desconto = juros;  // within the grace days the interest is waived
        } else if (t.recDataVenc.isValid()) {
            dias = int(hoje.daysTo(t.recDataVenc));
        }
        ds.fieldByName(u"REC_DIAS"_s).setAsInteger(dias);
        ds.fieldByName(u"REC_VALORJUROS"_s).setAsCurrency(juros);
        ds.fieldByName(u"REC_VALORDESC"_s).setAsCurrency(desconto);
        ds.fieldByName(u"REC_VALORPAGO"_s).setAsCurrency(t.recValor + juros - desconto);
        ds.post();
    } catch (...) {
        ds.cancel();
        throw;
    }
}

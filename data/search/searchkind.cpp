#include "data/search/searchkind.h"

#include <QHash>

namespace {

// Kinds whose "Situação" box is enabled.
const QStringList& situationList()
{
    static const QStringList keys = {
        QStringLiteral("PROD"), QStringLiteral("CENT"), QStringLiteral("FPGA"), QStringLiteral("PLPA"),
        QStringLiteral("CRED"), QStringLiteral("CLIE"), QStringLiteral("LOJA"), QStringLiteral("FUNC"),
        QStringLiteral("PRES"), QStringLiteral("USUA"), QStringLiteral("AGEN"), QStringLiteral("BENS"),
        QStringLiteral("ECFS"), QStringLiteral("GPCO"), QStringLiteral("INSU"), QStringLiteral("PLCC"),
        QStringLiteral("SIND"), QStringLiteral("MQNA"), QStringLiteral("PSGU")};
    return keys;
}

QString u(const char* text) { return QString::fromUtf8(text); }

// The state abbreviation of an IBGE state code; any other code reads as "CE".
QString ufExpression()
{
    static const char* const states[][2] = {
        {"11", "RO"}, {"12", "AC"}, {"13", "AM"}, {"14", "RR"}, {"15", "PA"}, {"16", "AP"}, {"17", "TO"},
        {"21", "MA"}, {"22", "PI"}, {"23", "CE"}, {"24", "RN"}, {"25", "PB"}, {"26", "PE"}, {"27", "AL"},
        {"28", "SE"}, {"29", "BA"}, {"31", "MG"}, {"32", "ES"}, {"33", "RJ"}, {"35", "SP"}, {"41", "PR"},
        {"42", "SC"}, {"43", "RS"}, {"50", "MS"}, {"51", "MT"}, {"52", "GO"}, {"53", "DF"}};
    QString expr = QStringLiteral("CASE MUN.EST_CODIGO");
    for (const auto& s : states)
        expr += QStringLiteral(" WHEN %1 THEN '%2'").arg(QLatin1String(s[0]), QLatin1String(s[1]));
    return expr + QStringLiteral(" ELSE 'CE' END AS MUN_UF");
}

// "expr|title|width;..." with an empty width for the grid's default.
QList<SearchColumn> columnList(const char* spec)
{
    QList<SearchColumn> list;
    for (const QString& part : u(spec).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList bits = part.split(QLatin1Char('|'));
        SearchColumn c;
        c.expr = bits.value(0) == QLatin1String("@UF") ? ufExpression() : bits.value(0);
        c.title = bits.value(1);
        c.width = bits.value(2).isEmpty() ? -1 : bits.value(2).toInt();
        list << c;
    }
    return list;
}

SearchField field(const QString& caption, const QString& searched, const QString& order,
                  SearchCompare compare = SearchCompare::Anywhere)
{
    SearchField f;
    f.caption = caption;
    f.searched = searched;
    f.order = order;
    f.compare = compare;
    return f;
}

// Plain code-and-description lists: the name column is searched and orders the rows.
struct SimpleRow {
    const char* keys;
    const char* caption;
    int hierarchyLevel;
    const char* item;
    const char* table;
    const char* code;
    const char* name;
    const char* prefix;
};

const SimpleRow kSimple[] = {
    {"ESCO", "ESTÁGIOS DE COBRANÇA", -1, "DESCRIÇÃO", "ESTAGIOSCOBRANCA ESC", "ESC.ESC_CODIGO", "ESC.ESC_DESCRICAO", ""},
    {"REGI", "REGIÕES", -1, "DESCRIÇÃO", "REGIOES REG", "REG.REG_CODIGO", "REG.REG_DESCRICAO", ""},
    {"PZGA", "PRAZO GARANTIA", -1, "DESCRIÇÃO", "PRAZOSGARANTIAS PZG", "PZG.PZG_CODIGO", "PZG.PZG_DESCRICAO", ""},
    {"SAPT", "STATUS", -1, "DESCRIÇÃO", "APARTAMENTOSSTATUS SAP", "SAP.SAP_CODIGO", "SAP.SAP_DESCRICAO", ""},
    {"CCAR", "CARTEIRAS", -1, "DESCRIÇÃO", "CLIENTESCARTEIRAS CCA", "CCA.CCA_CODIGO", "CCA.CCA_DESCRICAO", ""},
    {"SPCS", "STATUS PROCESSOS", -1, "DESCRIÇÃO", "STATUS_PROCESSOS SPC", "SPC.SPC_CODIGO", "SPC.SPC_DESCRICAO", ""},
    {"PCSS", "PROCESSOS", -1, "DESCRIÇÃO", "PROCESSOS PCS", "PCS.PCS_CODIGO", "PCS.PCS_DESCRICAO", ""},
    {"DETE", "DETENTORAS", -1, "NOME", "DETENTORAS DET", "DET.DET_CODIGO", "DET.DET_NOME", ""},
    {"LTVI", "LISTA DE VISTORIAS", -1, "DESCRIÇÃO", "LISTAVISTORIA_VO LTV", "LTV.LTV_CODIGO", "LTV.LTV_DESCRICAO", ""},
    {"LTEX", "LISTA DE EXECUÇÕES", -1, "DESCRIÇÃO", "LISTAEXECUCOES_VO LTE", "LTE.LTE_CODIGO", "LTE.LTE_DESCRICAO", ""},
    {"EQUI", "EQUIPES", -1, "NOME", "EQUIPES_VO EQU", "EQU.EQU_CODIGO", "EQU.EQU_NOME", ""},
    {"CATE", "CATEGORIAS", -1, "DESCRIÇÃO", "CATEGORIASINS CAT", "CAT.CAT_CODIGO", "CAT.CAT_DESCRICAO", ""},
    {"LVIS", "LISTA DE VISTORIA", -1, "DESCRIÇÃO", "LISTA_VISTORIA LVI", "LVI.LVI_CODIGO", "LVI.LVI_DESCRICAO", ""},
    {"STES", "SITES", -1, "DESCRIÇÃO", "SITES STE", "STE.STE_CODIGO", "STE.STE_DESCRICAO", ""},
    {"TCNO", "TECNOLOGIAS", -1, "DESCRIÇÃO", "TECNOLOGIAS TCN", "TCN.TCN_CODIGO", "TCN.TCN_DESCRICAO", ""},
    {"TPJR", "TIPOS DE PROJETOS", -1, "DESCRIÇÃO", "TIPOSPROJETOS TPJ", "TPJ.TPJ_CODIGO", "TPJ.TPJ_DESCRICAO", ""},
    {"OPER", "OPERADORAS", -1, "NOME", "OPERADORAS OPE", "OPE.OPE_CODIGO", "OPE.OPE_NOME", ""},
    {"ENDE", "ENDEREÇAMENTOS", -1, "DESCRIÇÃO", "ENDERECAMENTOS EDR", "EDR.END_CODIGO", "EDR.END_DESCRICAO", ""},
    {"ZONA", "ZONAS", -1, "NOME", "ZONAS ZON", "ZON.ZON_CODIGO", "ZON.ZON_NOME", ""},
    {"PRGT", "GRADE DE TAMANHOS", -1, "DESCRIÇÃO", "PROD_GRADES_TAMANHOS PGT", "PGT.PGT_NUMERO", "PGT.PGT_DESCRICAO", ""},
    {"LOCA", "LOCALIDADES", -1, "NOME", "LOCALIDADES LOC", "LOC.LOC_CODIGO", "LOC.LOC_NOME", ""},
    {"EFPG", "EVENTOS", -1, "DESCRIÇÃO", "EVENTOSFOLHAPAG EFP", "EFP.EFP_CODIGO", "EFP.EFP_DESCRICAO", ""},
    {"FCTE", "CATEGORIAS", -1, "DESCRIÇÃO", "FUNC_CATEGORIAS FCT", "FCT.FCT_CODIGO", "FCT.FCT_DESCRICAO", ""},
    {"SETO", "", 0, "DESCRIÇÃO", "SETORES SEO", "SEO.SET_CODIGO", "SEO.SET_DESCRICAO", ""},
    {"LINH", "", 1, "DESCRIÇÃO", "LINHAS LIN", "LIN.LIN_CODIGO", "LIN.LIN_DESCRICAO", ""},
    {"SOSS", "STATUS", -1, "DESCRIÇÃO", "STATUS_OS SOS", "SOS.SOS_CODIGO", "SOS.SOS_DESCRICAO", ""},
    {"FATA", "FORMAS ATENDIMENTOS", -1, "DESCRIÇÃO", "FORMASATENDIMENTOS FAT", "FAT.FAT_CODIGO", "FAT.FAT_DESCRICAO", ""},
    {"AMBI", "AMBIENTES", -1, "DESCRIÇÃO", "AMBIENTES AMB", "AMB.AMB_CODIGO", "AMB.AMB_DESCRICAO", ""},
    {"CORE", "CORES", -1, "DESCRIÇÃO", "CORES COR", "COR.COR_CODIGO", "COR.COR_DESCRICAO", ""},
    {"MDSI", "MÓDULOS DE SISTEMA", -1, "DESCRIÇÃO", "MODULOSSISTEMA MDS", "MDS.MDS_CODIGO", "MDS.MDS_DESCRICAO", ""},
    {"PFUS", "PERFIL USUÁRIOS", -1, "DESCRIÇÃO", "PERFIL_USUARIOS PFU", "PFU.PFU_CODIGO", "PFU.PFU_DESCRICAO", ""},
    {"TPOP", "TIPOS OPERAÇÕES", -1, "DESCRIÇÃO", "TIPOS_OPERACOES TPO", "TPO.TPO_CODIGO", "TPO.TPO_DESCRICAO", ""},
    {"COMP", "COMPROMISSOS", -1, "DESCRIÇÃO", "COMPROMISSOS COM", "COM.COM_CODIGO", "COM.COM_DESCRICAO", ""},
    {"APLI", "APLICAÇÕES", -1, "DESCRIÇÃO", "APLICACOES APL", "APL.APL_CODIGO", "APL.APL_DESCRICAO", ""},
    {"MTCA", "MOTIVOS", -1, "DESCRIÇÃO", "MOTIVOSCANCELAMENTOS MTC", "MTC.MTC_CODIGO", "MTC.MTC_DESCRICAO", ""},
    {"CONC", "CONCORRENTES", -1, "NOME", "CONCORRENTES CON", "CON.CON_CODIGO", "CON.CON_NOME", ""},
    {"TAIP", "TABELA DE AJUSTES IPI", -1, "DESCRIÇÃO", "TC_AJ_APURIPI TCA", "TCA.TCA_CODIGO", "TCA.TCA_DESCRICAO", ""},
    {"OPCA", "OPERADORAS", -1, "DESCRIÇÃO", "OPERADORAS_CARTOES OPC", "OPC.OPC_CODIGO", "OPC.OPC_DESCRICAO", ""},
    {"SEGA", "SEGURADORAS", -1, "NOME", "SEGURADORAS SEG", "SEG.SEG_CODIGO", "SEG.SEG_NOME", ""},
    {"BASE", "BANDEIRAS SERVIÇOS", -1, "DESCRIÇÃO", "BANDEIRAS_SERVICOS BAS", "BAS.BAS_CODIGO", "BAS.BAS_DESCRICAO", ""},
    {"BACA", "BANDEIRAS CARTÕES", -1, "DESCRIÇÃO", "BANDEIRAS_CARTOES BAC", "BAC.BAC_CODIGO", "BAC.BAC_DESCRICAO", ""},
    {"SECC", "", 2, "DESCRIÇÃO", "SECCAO SEC", "SEC.SEC_CODIGO", "SEC.SEC_DESCRICAO", ""},
    {"GPFA", "GRUPOS DE FATORES", -1, "DESCRIÇÃO", "GRUPOSFATORES GPF", "GPF.GPF_CODIGO", "GPF.GPF_DESCRICAO", ""},
    {"PAIS", "PAISES", -1, "NOME", "PAISES PAI", "PAI.PAI_CODIGO", "PAI.PAI_NOME", ""},
    {"MARC", "MARCAS", -1, "DESCRIÇÃO", "MARCAS", "MAR_CODIGO", "MAR_DESCRICAO", ""},
    {"GRCE", "GRUPOS", -1, "DESCRIÇÃO", "GRUPOSCEN", "GRC_CODIGO", "GRC_DESCRICAO", ""},
    {"FPGA", "FORMAS DE PAG.", -1, "DESCRIÇÃO", "FORMASPAG", "FPG_CODIGO", "FPG_DESCRICAO", "FPG"},
    {"PLPA", "PLANOS DE PAG", -1, "DESCRIÇÃO", "PLANOSPAG", "PLP_CODIGO", "PLP_DESCRICAO", "PLP"},
    {"SITU", "SITUAÇÕES", -1, "DESCRIÇÃO", "SITUACAO", "SIT_CODIGO", "SIT_DESCRICAO", ""},
    {"JUST", "JUSTIFICATIVAS", -1, "DESCRIÇÃO", "JUSTIFICATIVAS", "JUS_CODIGO", "JUS_DESCRICAO", ""},
    {"CONJ,COJU", "CÔNJUGES", -1, "NOME", "CONJUGES COJ", "COJ.COJ_CODIGO", "COJ.COJ_NOME", ""},
    {"ROTA", "ROTAS", -1, "NOME", "ROTAS", "ROT_CODIGO", "ROT_NOME", ""},
    {"EMPR", "EMPRESAS", -1, "NOME", "EMPRESAS", "EMP_CODIGO", "EMP_NOME", ""},
    {"FCAO", "FUNÇÕES", -1, "NOME", "FUNCOES", "FCA_CODIGO", "FCA_NOME", ""},
    {"USUA", "USUÁRIOS", -1, "NOME", "USUARIOS", "USU_CODIGO", "USU_APELIDO", "USU"},
    {"PISS", "CST PIS", -1, "NOME", "CST_PIS", "PIS_CODIGO", "PIS_DESCRICAO", ""},
    {"COFI", "CST COFINS", -1, "NOME", "CST_COFINS COF", "COF.COF_CODIGO", "COF.COF_DESCRICAO", ""},
    {"ICMS", "CST ICMS", -1, "NOME", "CST_ICMS", "ICM_CODIGO", "ICM_DESCRICAO", ""},
    {"IPIS", "CST IPI", -1, "NOME", "CST_IPI", "IPI_CODIGO", "IPI_DESCRICAO", ""},
    {"CICB", "CST IBSCBS", -1, "Descrição", "CST_IBSCBS", "CIC_CODIGO", "CIC_DESCRICAO", ""},
    {"GENE", "GÊNEROS", -1, "NOME", "GENEROS", "GEN_CODIGO", "GEN_DESCRICAO", ""},
    {"GPCO", "GRUPOS DE CONSÓRCIOS", -1, "DESCRIÇÃO", "GRUPOSCONSORCIOS", "GPC_CODIGO", "GPC_DESCRICAO", "GPC"},
    {"GPIN", "GRUPOS MAT.PRIMA/INSUMOS", -1, "DESCRIÇÃO", "GRUPOSINS", "GPI_CODIGO", "GPI_DESCRICAO", ""},
    {"DEPA", "DEPARTAMENTOS", -1, "DESCRIÇÃO", "DEPARTAMENTOS", "DEP_CODIGO", "DEP_DESCRICAO", ""},
    {"GPLJ", "GRUPOS DE LOJAS", -1, "DESCRIÇÃO", "GRUPOSLOJAS", "GPL_CODIGO", "GPL_DESCRICAO", ""},
    {"META", "METAS", -1, "DESCRIÇÃO", "METAS", "MET_CODIGO", "MET_DESCRICAO", ""},
    {"DEST", "DESTINOS", -1, "NOME", "DESTINOS DES", "DES.DES_CODIGO", "DES.DES_DESCRICAO", ""},
    {"PESE", "PÉS", -1, "DESCRIÇÃO", "PES", "PES_CODIGO", "PES_DESCRICAO", ""},
    {"TECI", "TECIDOS", -1, "DESCRIÇÃO", "TECIDOS", "TEC_CODIGO", "TEC_DESCRICAO", ""},
};

// Lists that show more columns but search one.
struct ColumnsRow {
    const char* key;
    const char* caption;
    const char* item;
    const char* source;
    const char* searched;
    const char* order;
    const char* prefix;
    const char* columns;
};

const ColumnsRow kColumns[] = {
    {"DADE", "DADOS DO ENDEREÇO", "CNPJ", "DADOS_ENDERECO DAD", "DAD.DAD_CNPJ", "DAD.DAD_CNPJ", "",
     "DAD.DAD_CODIGO|Código|50;DAD.DAD_HOST|IP/DDNS|200;DAD.DAD_PORTA|Porta|100;DAD.DAD_USER|Usuário|100;DAD.DAD_CAMINHO|Aliase|100;DAD.DAD_CNPJ|CNPJ|100;DAD.DAD_ID|ID|100"},
    {"BENE", "BENEFICIÁRIOS", "NOME", "BENEFICIARIOS BEN", "BEN.BEN_NOME", "BEN.BEN_NOME", "BEN.BEN",
     "BEN.BEN_CODIGO|Código|80;BEN.BEN_NOME|Nome|400;BEN.BEN_CPF_CNPJ|CPF/CNPJ|100;BEN.BEN_FONE|Fone|100;BEN.BEN_CELULAR|Celular|100;BEN.BEN_CONTA|Conta|100;BEN.BEN_AGENCIA|Agência|100;BEN.BEN_BANCO|Banco|100"},
    {"CNOS", "CNOs", "NOME", "CNOS CNO", "CNO.CNO_NOME", "CNO.CNO_NOME", "",
     "CNO.CNO_CODIGO|Código|80;CNO.CNO_NUMERO|Número|100;CNO.CNO_NOME|Nome|400;CNO.CNO_DATAINI|Dt. Início|100;CNO.CNO_DATAFIN|Dt. Final|100;CNO.CNO_VALOR|Valor|100;CNO.CNO_SITUACAO|Situação|50"},
    {"PSGU", "PRODUTOS SEGUROS", "DESCRIÇÃO", "PRODUTOSSEGUROS PSG", "PSG.PSG_DESCRICAO", "PSG.PSG_DESCRICAO", "PSG.PSG",
     "PSG.PSG_CODIGO|Código|80;PSG.PSG_DESCRICAO|Descrição|400;PSG.PSG_PERCENTUAL|%|100"},
    {"LEXE", "LISTA DE EXECUÇÕES", "DESCRIÇÃO", "LISTA_EXECUCOES LEX", "LEX.LEX_DESCRICAO", "LEX.LEX_DESCRICAO", "",
     "LEX.LEX_CODIGO|Código|80;LEX.LEX_DESCRICAO|Descrição|500;LEX.LEX_SEQUENCIA|Sequência|100"},
    {"CAPS", "ATIVIDADES", "DESCRIÇÃO", "CODIGOSATIVIDADES_PROD_SERVICOS CAP", "CAP.CAP_DESCRICAO", "CAP.CAP_DESCRICAO", "",
     "CAP.CAP_CODIGO|Código|80;CAP.CAP_DESCRICAO|Descrição|500;CAP.CAP_NCM|NCM|100;CAP.CAP_ALIQ|ALÍQ|100;CAP.CAP_INICIO|INÍCIO|100;CAP.CAP_TERMINO|TÉRMINO|100"},
    {"CDDE", "CÓDIGOS DESCONTO", "CÓDIGO", "CODIGOS_DESCONTO CDD LEFT JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO=CDD.LOJ_CODIGO", "CDD.CDD_CODIGODESCONTO", "CDD.CDD_CODIGODESCONTO", "",
     "CDD.CDD_CODIGO|Código|100;CDD.CDD_CODIGODESCONTO|CódigoDesconto|200;CDD.CDD_DATAINICIO|Dt. Início|100;CDD.CDD_TIPODESCONTO|TD|30;CDD.CDD_DESCONTO|Desconto|100;CDD.LOJ_CODIGO|Cód|50;LOJ.LOJ_NOMEABR|Loja|100;CDD.CDD_DISPONIBILIDADE|Disponibilidade|100"},
    {"RGLJ", "REGIONAIS LOJAS", "DESCRIÇÃO", "REGIONAISLOJAS RGL", "RGL.RGL_DESCRICAO", "RGL.RGL_DESCRICAO", "",
     "RGL.RGL_CODIGO|Número|80;RGL.RGL_DESCRICAO|Descrição|500;RGL.RGL_IDLOJAS|IDs. Lojas|150"},
    {"MBCO", "MOD. BOLETO COBRANÇA", "DESCRIÇÃO", "MODELOS_BOLETOS_COBRANCAS MBC", "MBC.MBC_DESCRICAO", "MBC.MBC_DESCRICAO", "MBC.MBC",
     "MBC.MBC_NUMERO|Número|80;MBC.MBC_DESCRICAO|Descrição|500"},
    {"COLE", "COLEÇÕES", "DESCRIÇÃO", "COLECOES COL", "COL.COL_DESCRICAO", "COL.COL_DESCRICAO", "COL.COL",
     "COL.COL_CODIGO|Código|50;COL.COL_DESCRICAO|Descrição|400;COL.COL_QTDMODELOS|Qtd. Modelos|60;COL.COL_QTDPECASMETA|Qtd. Peças|60;COL.COL_VALORMETA|Vlr. Meta Fatur.|60;COL.COL_DTINICIO|Data Início|80;COL.COL_DTFINAL|Data Final|80;COL.COL_SITUACAO|Situação|50"},
    {"GRIF", "GRIFES", "NOME", "GRIFES GRI", "GRI.GRI_NOME", "GRI.GRI_NOME", "GRI.GRI",
     "GRI.GRI_CODIGO|Código|80;GRI.GRI_NOME|Nome|500;GRI.GRI_SITUACAO|Situação|100"},
    {"STFA", "SETORES DE FABRICAÇÃO", "DESCRIÇÃO", "SETORES_FABRICACAO STF", "STF.STF_NOME", "STF.STF_NOME", "STF.STF",
     "STF.STF_CODIGO|Código|50;STF.STF_NOME|Nome|400;STF.STF_SIGLA|Sigla|60;STF.STF_ORDEM|Ordem|60;STF.STF_LOCAL|Local|60;STF.STF_PERC_EFICIENCIA|% Eficiência|80;STF.STF_TIPO|Tipo|50;STF.STF_SITUACAO|Situação|50"},
    {"OPFA", "OPERAÇÕES DE FABRICAÇÃO", "DESCRIÇÃO", "OPERACOES_FABRICACAO OPF", "OPF.OPF_DESCRICAO", "OPF.OPF_DESCRICAO", "OPF.OPF",
     "OPF.OPF_CODIGO|Código|80;OPF.OPF_DESCRICAO|Descrição|500;OPF.OPF_SITUACAO|Situação|100"},
    {"MQNA", "MÁQUINAS", "DESCRIÇÃO", "MAQUINAS MQN", "MQN.MQN_DESCRICAO", "MQN.MQN_DESCRICAO", "MQN.MQN",
     "MQN.MQN_CODIGO|Código|80;MQN.MQN_DESCRICAO|Descrição|500;MQN.MQN_SITUACAO|Situação|100"},
    {"PMSI", "PERFIS DOS MÓDULOS", "DESCRIÇÃO", "PERFIL_MODULOSSISTEMA PMS INNER JOIN MODULOSSISTEMA MDS ON MDS.MDS_CODIGO=PMS.MDS_CODIGO", "PMS.PMS_DESCRICAO", "PMS.PMS_DESCRICAO", "",
     "PMS.PMS_CODIGO|Código|50;PMS.PMS_DESCRICAO|Perfil do Módulo|700;PMS.MDS_CODIGO|Código|50;MDS.MDS_DESCRICAO|Módulo|400"},
    {"TOPI", "TÓPICOS", "DESCRIÇÃO", "TOPICOS TPC LEFT JOIN MODULOSSISTEMA MDS ON MDS.MDS_CODIGO=TPC.MDS_CODIGO LEFT JOIN APLICACOES APL ON APL.APL_CODIGO=MDS.APL_CODIGO", "TPC.TOP_DESCRICAO", "TPC.TOP_DESCRICAO", "",
     "TPC.TOP_CODIGO|Código|50;TPC.TOP_DESCRICAO|Tópico|500;MDS.MDS_DESCRICAO|Módulo|200;APL.APL_DESCRICAO|Aplicação|300"},
    {"PFLL", "PERFIL LOJAS", "DESCRIÇÃO", "PERFIL_LOJAS PFL", "PFL.PFL_DESCRICAO", "PFL.PFL_DESCRICAO", "",
     "PFL.PFL_CODIGO|Código|50;PFL.PFL_DESCRICAO|Descrição|700;PFL_PERFIL|Perfil|50;PFL.PFL_VALOR|Valor|50"},
    {"CNRE", "NATUREZAS DE RECEITAS", "DESCRICAO", "CODIGOSNATUREZASRECEITAS CNR", "CNR.CNR_DESCRICAO", "CNR.CNR_DESCRICAO", "",
     "CNR.CNR_CODIGO|Código|50;CNR.CNR_DESCRICAO|Descrição|750;CNR.CST_CODIGO|CST|30;CNR.CNR_ID|CNR|40"},
    {"GRUP", "", "DESCRIÇÃO", "GRUPOSPRO GRU INNER JOIN SECCAO SEC ON SEC.SEC_CODIGO=GRU.SEC_CODIGO INNER JOIN LINHAS LIN ON LIN.LIN_CODIGO=SEC.LIN_CODIGO INNER JOIN SETORES SEO ON SEO.SET_CODIGO=LIN.SET_CODIGO", "GRU.GRU_DESCRICAO", "GRU.GRU_DESCRICAO", "",
     "GRU.GRU_CODIGO|Código|50;GRU.GRU_DESCRICAO|Grupo|300;SEC.SEC_DESCRICAO|Seção|150;LIN.LIN_DESCRICAO|Linha|150;SEO.SET_DESCRICAO|Setor|150"},
    {"CENT", "CENTROS DE CUSTOS", "DESCRIÇÃO", "CENTROS CEN INNER JOIN GRUPOSCEN GRC ON GRC.GRC_CODIGO=CEN.GRC_CODIGO", "CEN.CEN_DESCRICAO", "CEN.CEN_DESCRICAO", "CEN",
     "CEN.CEN_CODIGO|Código|60;CEN.CEN_DESCRICAO|Descrição|300;GRC.GRC_DESCRICAO|Grupo|180"},
    {"HIST", "HISTÓRICOS", "DESCRIÇÃO", "HISTBANCARIOS", "HIS_DESCRICAO", "HIS_DESCRICAO", "",
     "HIS_CODIGO|Código|50;HIS_DESCRICAO|Descrição|500;HIS_SITUACAO|Situação|100"},
    {"NATU", "NAT. FISCAIS", "DESCRIÇÃO", "NATUREZASFISCAIS NAF", "NAF.NAF_DESCRICAO", "NAF.NAF_DESCRICAO", "",
     "NAF.NAF_CFOPAUX AS NAF_CFOP|Código|50;NAF.NAF_DESCRICAO|Descrição|1000;NAF.NAF_OPERACAO|Opr|20;NAF.NAF_CALCULAICMS|Calc.ICMS|60;NAF.ICM_CODIGO|CST.ICMS|60;NAF.PIS_CODIGO|CST.PIS|50;NAF.COF_CODIGO|CST.COFINS|70;NAF.IPI_CODIGO|CST.IPI|60;NAF.NAF_BAIXAESTOQUE|Mov.Est.|60;NAF.CNR_CODIGO|ID.CNR.|40;NAF.NAF_APLICACAO|Aplicação|3000"},
    {"MUNI", "MUNICÍPIOS", "NOME", "MUNICIPIOS MUN", "MUN.MUN_NOME", "MUN.MUN_NOME", "",
     "MUN.MUN_CODIGO|Código|100;MUN.MUN_NOME|Município|400;@UF|UF|100"},
    {"REFC", "REF. COMERCIAIS", "NOME", "REFCLIENTES", "REF_NOME", "REF_NOME", "",
     "REF_CODIGO|Código|60;REF_NOME|Nome|250;REF_FONE1|Fone|150;REF_TIPO|Tipo|40"},
    {"CCTR", "CLASSIF. TRIBUTÁRIA IBSCBS", "Descrição", "CODIGOSCLASSIFTRIBUTARIA_IBSCBS", "CCT_DESCRICAO", "CCT_DESCRICAO", "",
     "CCT_CODIGO|Código|100;CCT_DESCRICAO|Descrição Classificação Tributária|1000;CIC_CODIGO|CST|100"},
    {"AGEN", "AGENDA TELEFÔNICA", "NOME", "AGENDA AGE", "AGE.AGE_NOME", "AGE.AGE_NOME", "AGE.AGE",
     "AGE.AGE_CODIGO|Código|100;AGE.AGE_NOME|Nome|400;AGE.AGE_FONE1|1o.Fone|100;AGE.AGE_FONE2|2o.Fone|100;AGE.AGE_CELULAR|1o.Celular|100;AGE.AGE_CELULAR2|2o.Celular|100;AGE.AGE_EMAIL|Email|"},
    {"CART", "CARTAS", "TITULO", "CARTASCOBRANCAS", "CAR_TITULO", "CAR_NUMERO", "",
     "CAR_NUMERO|No|100;CAR_DATA|Data|100;CAR_TITULO|Título|500"},
    {"BENS", "BENS PATRIMONIAIS", "TIPO", "BENSPATRIMONIAIS", "BEM_TIPO", "BEM_TIPO", "",
     "BEM_NUMERO|Número|50;BEM_TIPO|Tipo de Bem|500;BEM_TOMBO|No Tombo|50;BEM_DATACADASTRO|Data|100"},
    {"MAQU", "MAQUINETAS", "DESCRIÇÃO", "MAQUINETAS MAQ", "MAQ.MAQ_DESCRICAO", "MAQ.MAQ_DESCRICAO", "",
     "MAQ.MAQ_CODIGO|Código|50;MAQ.MAQ_DESCRICAO|Descrição|250;MAQ.LOJ_CODIGO|Loja|60;MAQ.BAN_CONTA|C\\B|80;MAQ.MAQ_NUMERO|No. Maq|80"},
    {"FATO", "FATORES", "DESCRIÇÃO", "FATORES FAT INNER JOIN FORMASPAG FPG ON FPG.FPG_CODIGO=FAT.FPG_CODIGO INNER JOIN PLANOSPAG PLP ON PLP.PLP_CODIGO=FAT.PLP_CODIGO", "FAT.FAT_DESCRICAO", "FAT.FAT_DESCRICAO", "",
     "FAT.FAT_CODIGO|Código|50;FAT.FAT_DESCRICAO|Descrição|350;PLP.PLP_DESCRICAO|Plano Pag.|100;FPG.FPG_DESCRICAO|Forma Pag.|100;FAT.FAT_DIASCARENCIA|Carência|100;FAT.FAT_JUROS|% Juros|100;FAT.FAT_INDICEACRESC|Índice Acrésc.|100;FAT.FAT_INDICEDESC|Índice Desc.|100;FAT.FAT_RETENCAO|% Retenção|100"},
    {"TCAI", "TAB. CÓDIGOS", "DESCRIÇÃO", "TC_AJ_APURICMS TCA", "TCA.TCA_DESCRICAO", "TCA.TCA_DESCRICAO", "",
     "TCA.TCA_CODIGO|Código|70;TCA.TCA_DESCRICAO|Descrição|550"},
    {"PLCC", "PLANO DE CONTAS", "DESCRIÇÃO", "PLANOCONTASCONTABIL PCC", "PCC.PCC_DESCRICAO", "PCC.PCC_NUMERO", "PCC.PCC",
     "PCC.PCC_NUMERO|Número|80;PCC.PCC_CODIGO|Código|120;PCC.PCC_DESCRICAO|Descrição|600"},
    {"EVCT", "EVENTOS CONTÁBIL", "DESCRIÇÃO", "EVENTOSCONTABIL EVC LEFT JOIN PLANOCONTASCONTABIL PD1 ON PD1.PCC_CODIGO=EVC.PD1_CODIGO LEFT JOIN PLANOCONTASCONTABIL PC1 ON PC1.PCC_CODIGO=EVC.PC1_CODIGO", "EVC.EVC_DESCRICAO", "EVC.EVC_DESCRICAO", "EVC.EVC",
     "EVC.EVC_CODIGO|Código|50;EVC.EVC_DESCRICAO|Descrição/Evento|600;EVC.PD1_CODIGO|Código|100;PD1.PCC_DESCRICAO AS PD1_DESCRICAO|Conta Devedora|200;EVC.PC1_CODIGO|Código|100;PC1.PCC_DESCRICAO AS PC1_DESCRICAO|Conta Credora|200"},
    {"TBST", "TABELA DE STATUS", "DESCRIÇÃO", "TABELA_STATUS TBS", "TBS.TBS_DESCRICAO", "TBS.TBS_DESCRICAO", "",
     "TBS.TBS_CODIGO|Código|50;TBS.TBS_DESCRICAO|Descrição|600;TBS.TBS_MOBILE|Móbile|100"},
    {"BAIR", "TABELA DE BAIRROS", "NOME", "BAIRROS BAI INNER JOIN ROTAS ROT ON ROT.ROT_CODIGO=BAI.ROT_CODIGO", "BAI.BAI_NOME", "BAI.BAI_NOME", "",
     "BAI.BAI_CODIGO|Código|50;BAI.BAI_NOME|Bairro|200;BAI.ROT_CODIGO|Código|50;ROT.ROT_NOME|Rota|400"},
    {"PECA", "TABELA DE PEÇAS", "DESCRIÇÃO", "PECAS_ASSIST PCA INNER JOIN PRODUTOS PRO ON PRO.PRO_CODIGO=PCA.PRO_CODIGO", "PCA.PCA_DESCRICAO", "PCA.PCA_DESCRICAO", "",
     "PCA.PCA_CODIGO|Código|50;PCA.PCA_DESCRICAO|Peça|200;PRO.PRO_DESCRICAO|Produto|200;PCA.PCA_CODFAB|Cód. Fabricante|100;PCA.PCA_NUMFAB|No. Fabricante|90;PCA.PCA_PRCCOMPRA|Prç. Compra|70"},
    {"UDFE", "UNIDADES FEDERATIVAS", "NOME", "UNIDADESFEDERATIVAS UDF", "UDF.UDF_NOME", "UDF.UDF_NOME", "",
     "UDF.UDF_CODIGO|Código|50;UDF.UDF_NOME|Nome|200;UDF.UDF_UF|UF|30;UDF.UDF_ALIQICMSINT|% Icms Int|60;UDF.UDF_ALIQICMSINV|% Icms Inv|60"},
    {"TXEN", "TAXAS DE ENTREGAS", "DESCRIÇÃO", "TAXAS_ENTREGAS TXE", "TXE.TXE_DESCRICAO", "TXE.TXE_DESCRICAO", "",
     "TXE.TXE_CODIGO|Código|50;TXE.TXE_DESCRICAO|Descrição|400;TXE.TXE_VALOR|Valor|80;TXE.TXE_SITUACAO|Situação|80"},
    {"IPGA", "INT. DE PAGAMENTOS", "NOME", "INTERMEDIADORESPAGAMENTOS IPG", "IPG.IPG_NOME", "IPG.IPG_NOME", "",
     "IPG.IPG_CODIGO|Código|50;IPG.IPG_NOME|Nome|400;IPG.IPG_CNPJ|CNPJ|160"},
    {"CONTAS_BANC", "", "", "CONTAS_BANC CON", "CON.CBA_TITULAR", "CON.CBA_TITULAR", "",
     "CON.CBA_CONTA|Conta|50;CON.CBA_AGENCIA|Agência|400;CON.CBA_BANCO|Banco|50;CON.CBA_TITULAR|Titular|400"},
    {"TAPT", "", "", "APARTAMENTOSTIPOS TAP", "TAP.TAP_DESCRICAO", "TAP.TAP_DESCRICAO", "",
     "TAP.TAP_CODIGO|Código|80;TAP.TAP_DESCRICAO|Descrição|400;TAP.TAP_VALOR|Valor|100"},
};

SearchKind simpleKind(const SimpleRow& r)
{
    SearchKind k;
    k.keys = u(r.keys).split(QLatin1Char(','));
    k.caption = u(r.caption);
    k.hierarchyLevel = r.hierarchyLevel;
    k.source = u(r.table);
    k.columns = {SearchColumn{u(r.code), QString(), -1, QString()}, SearchColumn{u(r.name), QString(), -1, QString()}};
    k.fields = {field(u(r.item), u(r.name), u(r.name))};
    k.other = field(QString(), u(r.name), u(r.name));
    k.situationPrefix = u(r.prefix);
    k.defaultLayout = true;
    return k;
}

SearchKind columnsKind(const ColumnsRow& r)
{
    SearchKind k;
    k.keys = {u(r.key)};
    k.caption = u(r.caption);
    k.source = u(r.source);
    k.columns = columnList(r.columns);
    if (*r.item)
        k.fields = {field(u(r.item), u(r.searched), u(r.order))};
    k.other = field(QString(), u(r.searched), u(r.order));
    k.situationPrefix = u(r.prefix);
    return k;
}

// The kinds with several search fields or restrictions of the logged user.
QList<SearchKind> fieldKinds()
{
    QList<SearchKind> list;
    const auto modes = SearchCompare::FollowsMode;

    {   // customers: mapped by the item's text
        SearchKind k;
        k.keys = {QStringLiteral("CLIE")};
        k.caption = QStringLiteral("CLIENTES");
        k.source = QStringLiteral("CLIENTES CLI INNER JOIN MUNICIPIOS MUN ON MUN.MUN_CODIGO = CLI.MUN_CODIGO");
        const QString order = QStringLiteral("CLI.CLI_NOME");
        k.fields = {field(u("NOME"), QStringLiteral("CLI.CLI_NOME"), order, modes),
                    field(u("FANTASIA"), QStringLiteral("CLI.CLI_FANTASIA"), order, modes),
                    field(u("ENDEREÇO"), QStringLiteral("CLI.CLI_ENDERECO"), order, modes),
                    field(u("BAIRRO"), QStringLiteral("CLI.CLI_BAIRRO"), order, modes),
                    field(u("MUNICÍPIO"), QStringLiteral("MUN.MUN_NOME"), order, modes),
                    field(u("CPF/CNPJ"), QStringLiteral("CLI.CLI_CPF_CNPJ"), order, SearchCompare::Equal),
                    field(u("CÓDIGO"), QStringLiteral("CLI.CLI_CODIGO"), order, SearchCompare::WholeNumber),
                    field(u("MÃE"), QStringLiteral("CLI.CLI_MAE"), order, modes),
                    field(u("PAI"), QStringLiteral("CLI.CLI_PAI"), order, modes),
                    field(u("CÔNJUGE"), QStringLiteral("COJ.COJ_NOME"), order),
                    field(u("FONE 1"), QStringLiteral("CLI.CLI_FONE"), order),
                    field(u("FONE 2"), QStringLiteral("CLI.CLI_FAX"), order),
                    field(u("CELULAR 1"), QStringLiteral("CLI.CLI_CELULAR"), order),
                    field(u("CELULAR 2"), QStringLiteral("CLI.CLI_CELULAR2"), order),
                    field(u("CONTATO"), QStringLiteral("CLI.CLI_CONTATO"), order)};
        k.fields[9].extraJoin = QStringLiteral(" LEFT JOIN CONJUGES COJ ON COJ.COJ_CODIGO = CLI.COJ_CODIGO");
        k.other = field(QString(), QStringLiteral("CLI.CLI_NOME"), order);
        k.columns = columnList(
            "CLI.CLI_CODIGO|Código        |;CLI.CLI_NOME|Nome|;CLI.CLI_FANTASIA|Apelido|;CLI.CLI_CPF_CNPJ|CPF/CNPJ|;"
            "CLI.CLI_IDENTIDADE|Identidade|;CLI.CLI_ENDERECO|Endereco|;CLI.CLI_NUMERO|Numero|;"
            "CLI.CLI_COMPL_ENDERECO|Compl. endereço|;CLI.CLI_CEP|CEP|;CLI.CLI_BAIRRO|Bairro|;CLI.MUN_CODIGO|Código|;"
            "MUN.MUN_NOME|Município|;CLI.CLI_UF|Uf|;CLI.CLI_FONE|Fone|;CLI.CLI_CELULAR|Celular|;CLI.CLI_VIZ1|Viz 1|;"
            "CLI.CLI_VIZ2|Viz 2|;CLI.CLI_PONTOREF|Ponto de Referência|;CLI.CLI_SPC|SPC|;CLI.CLI_LN|LN|;"
            "CLI.CLI_BLOQUEIO|BLQ|;CLI.CLI_LIMITE|Limite R$|;CLI.CLI_RENDA|Rendas R$|;CLI.CLI_OUTRASRENDAS|O. Rendas R$|;"
            "CLI.CLI_VLRCREDITO|Vlr Crédito|;CLI.FIA_CODIGO|Fiador|;CLI.CLI_MAE|Mãe|;CLI.CLI_PAI|Pai|;"
            "CLI.CLI_QTDPONTOS|Qt.Pontos|;CLI.CLI_VALPONTOS|Dt.Validade|;CLI.CLI_EMAIL|Email|");
        k.situationPrefix = QStringLiteral("CLI.CLI");
        k.customerFont = true;
        k.emailColumn = 30;
        list << k;
    }
    {
        SearchKind k;
        k.keys = {QStringLiteral("CRED")};
        k.caption = QStringLiteral("CREDORES");
        k.source = QStringLiteral("CREDORES CRE INNER JOIN MUNICIPIOS MUN ON MUN.MUN_CODIGO = CRE.MUN_CODIGO");
        k.fields = {field(u("NOME"), QStringLiteral("CRE.CRE_NOME"), QStringLiteral("CRE.CRE_NOME")),
                    field(u("FANTASIA"), QStringLiteral("CRE.CRE_FANTASIA"), QStringLiteral("CRE.CRE_FANTASIA"))};
        k.other = k.fields[1];
        k.other->caption.clear();
        k.columns = columnList(
            "CRE.CRE_CODIGO|Código|80;CRE.CRE_NOME|Nome|200;CRE.CRE_FANTASIA|Fantasia|200;CRE.CRE_ENDERECO|Endereço|200;"
            "CRE.CRE_NUMERO|Núm.|40;MUN.MUN_NOME|Município|100;CRE.CRE_CNPJ|CNPJ|100;CRE.CRE_CGF|I.E.|100;"
            "CRE.CRE_FONE|Fone|100;CRE.CRE_CONTATO|Contato|100;CRE.CRE_EMAIL|Email|150");
        k.situationPrefix = QStringLiteral("CRE.CRE");
        k.emailColumn = 10;
        list << k;
    }
    {   // stores: mapped by the item's text, nothing else
        SearchKind k;
        k.keys = {QStringLiteral("LOJA")};
        k.caption = QStringLiteral("LOJAS");
        k.source = QStringLiteral("LOJAS LOJ");
        k.fields = {field(u("NOME"), QStringLiteral("LOJ.LOJ_NOME"), QStringLiteral("LOJ.LOJ_NOME")),
                    field(u("FANTASIA"), QStringLiteral("LOJ.LOJ_FANTASIA"), QStringLiteral("LOJ.LOJ_FANTASIA")),
                    field(u("NOME ABREVIADO"), QStringLiteral("LOJ.LOJ_NOMEABR"), QStringLiteral("LOJ.LOJ_NOMEABR"))};
        k.columns = columnList("LOJ.LOJ_CODIGO|Código|60;LOJ.LOJ_NOME|Nome|250;LOJ.LOJ_FANTASIA|Fantasia|150;"
                               "LOJ.LOJ_NOMEABR|abreviado|60;LOJ.LOJ_CNPJ|CNPJ|;LOJ.LOJ_CGF|CGF|");
        k.situationPrefix = QStringLiteral("LOJ.LOJ");
        list << k;
    }
    {
        SearchKind k;
        k.keys = {QStringLiteral("FUNC")};
        k.caption = u("FUNCIONÁRIOS");
        k.source = QStringLiteral("FUNCIONARIOS FUN");
        k.fields = {field(u("NOME"), QStringLiteral("FUN.FUN_NOME"), QStringLiteral("FUN.FUN_NOME")),
                    field(u("APELIDO"), QStringLiteral("FUN.FUN_APELIDO"), QStringLiteral("FUN.FUN_APELIDO")),
                    field(u("CPF"), QStringLiteral("FUN.FUN_CPF"), QStringLiteral("FUN.FUN_CPF"))};
        k.other = field(QString(), QStringLiteral("FUN.FUN_APELIDO"), QStringLiteral("FUN.FUN_APELIDO"));
        k.columns = columnList("FUN.FUN_CODIGO|Código|100;FUN.FUN_APELIDO|Nome|250;FUN.LOJ_CODIGO|Loja|100;"
                               "FUN.FUN_EMAIL|Email|150");
        k.situationPrefix = QStringLiteral("FUN.FUN");
        k.emailColumn = 3;
        list << k;
    }
    {   // sellers: employees of function 1, active or not
        SearchKind k;
        k.keys = {QStringLiteral("VEND")};
        k.caption = QStringLiteral("VENDEDORES");
        k.source = QStringLiteral("FUNCIONARIOS FUN INNER JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO = FUN.LOJ_CODIGO");
        k.fixedCondition = QStringLiteral("FUN.FCA_CODIGO = 1");
        k.fields = {field(u("NOME"), QStringLiteral("FUN.FUN_NOME"), QStringLiteral("FUN.FUN_NOME")),
                    field(u("APELIDO"), QStringLiteral("FUN.FUN_APELIDO"), QStringLiteral("FUN.FUN_APELIDO")),
                    field(u("CPF"), QStringLiteral("FUN.FUN_CPF"), QStringLiteral("FUN.FUN_APELIDO"))};
        k.other = field(QString(), QStringLiteral("FUN.FUN_APELIDO"), QStringLiteral("FUN.FUN_APELIDO"));
        k.columns = columnList("FUN.FUN_CODIGO|Código|100;FUN.FUN_NOME|Nome|250;FUN.FUN_APELIDO|Apelido|100;"
                               "FUN.FUN_VENDA|TP|20;FUN.FUN_SITUACAO|Situação|50;FUN.LOJ_CODIGO|Cód|40;"
                               "LOJ.LOJ_NOMEABR|Loja|100");
        list << k;
    }
    {
        SearchKind k;
        k.keys = {QStringLiteral("PRES")};
        k.caption = u("PREST. DE SERVIÇOS");
        k.source = QStringLiteral("PRESTADORES PRE LEFT JOIN FUNCOES FCA ON FCA.FCA_CODIGO = PRE.FCA_CODIGO");
        k.fields = {field(u("FANTASIA"), QStringLiteral("PRE.PRE_APELIDO"), QStringLiteral("PRE.PRE_APELIDO")),
                    field(u("NOME"), QStringLiteral("PRE.PRE_NOME"), QStringLiteral("PRE.PRE_NOME"))};
        k.other = field(QString(), QStringLiteral("PRE.PRE_APELIDO"), QStringLiteral("PRE.PRE_APELIDO"));
        k.columns = columnList("PRE.PRE_CODIGO|Código|60;PRE.PRE_NOME|Nome|250;PRE.PRE_APELIDO|Apelido|150;"
                               "FCA.FCA_NOME|Função|100;PRE.PRE_EMAIL|Email|150");
        k.situationPrefix = QStringLiteral("PRE.PRE");
        k.emailColumn = 4;
        list << k;
    }
    // carriers and technical assistances: the name, or the trade name for any other entry
    const char* const twoNames[][4] = {{"TRAN", "TRANSPORTADORAS", "TRANSPORTADORAS", "TRA"},
                                       {"ASSI", "ASSISTÊNCIAS", "ASSISTENCIAS", "ASS"}};
    for (const auto& t : twoNames) {
        SearchKind k;
        const QString p = u(t[3]);
        k.keys = {u(t[0])};
        k.caption = u(t[1]);
        k.source = u(t[2]);
        k.defaultLayout = true;
        SearchField byName = field(u("NOME"), p + QStringLiteral("_NOME"), p + QStringLiteral("_NOME"));
        byName.columns = columnList(QString(p + "_CODIGO||;" + p + "_NOME||").toUtf8().constData());
        SearchField byTrade = field(QString(), p + QStringLiteral("_FANTASIA"), p + QStringLiteral("_FANTASIA"));
        byTrade.columns = columnList(QString(p + "_CODIGO||;" + p + "_FANTASIA||").toUtf8().constData());
        k.fields = {byName};
        k.other = byTrade;
        k.columns = byName.columns;
        list << k;
    }
    {
        SearchKind k;
        k.keys = {QStringLiteral("SOFT")};
        k.caption = QStringLiteral("SOFTHOUSE");
        k.source = QStringLiteral("SOFTHOUSE SOF");
        const char* layout = "|Código|80;%1|Nome|200;|endereço|200;|No|40;|CNPJ|120;|Insc. Estadual|100;|Fone|100";
        auto cols = [&](const QString& nameColumn) {
            QList<SearchColumn> c = columnList(layout);
            const QStringList exprs = {QStringLiteral("SOF.SOF_CODIGO"), nameColumn, QStringLiteral("SOF.SOF_ENDERECO"),
                                       QStringLiteral("SOF.SOF_NUMERO"), QStringLiteral("SOF.SOF_CNPJ"),
                                       QStringLiteral("SOF.SOF_I_ESTADUAL"), QStringLiteral("SOF.SOF_FONE1")};
            for (int i = 0; i < c.size(); ++i)
                c[i].expr = exprs[i];
            return c;
        };
        SearchField byName = field(u("NOME"), QStringLiteral("SOF.SOF_NOME"), QStringLiteral("SOF.SOF_NOME"));
        byName.columns = cols(QStringLiteral("SOF.SOF_NOME"));
        SearchField byTrade = field(u("FANTASIA"), QStringLiteral("SOF.SOF_FANTASIA"), QStringLiteral("SOF.SOF_FANTASIA"));
        byTrade.columns = cols(QStringLiteral("SOF.SOF_FANTASIA"));
        k.fields = {byName, byTrade};
        k.other = byTrade;
        k.other->caption.clear();
        k.columns = byName.columns;
        list << k;
    }
    {
        SearchKind k;
        k.keys = {QStringLiteral("LUND")};
        k.caption = QStringLiteral("UNIDADES");
        k.source = QStringLiteral("LOJASUNIDADES LUN INNER JOIN MUNICIPIOS MUN ON MUN.MUN_CODIGO = LUN.MUN_CODIGO");
        k.fields = {field(u("NOME"), QStringLiteral("LUN.LUN_NOME"), QStringLiteral("LUN.LUN_NOME"))};
        k.other = field(QString(), QStringLiteral("LUN.LUN_FANTASIA"), QStringLiteral("LUN.LUN_FANTASIA"));
        k.columns = columnList("LUN.LUN_CODIGO|Código|80;LUN.LUN_NOME|Nome|200;LUN.LUN_ENDERECO|Endereço|200;"
                               "LUN.LUN_NUMERO|Núm.|40;MUN.MUN_NOME|Município|100;LUN.LUN_CNPJ|CNPJ|100;"
                               "LUN.LUN_FONE|Fone|100;LUN.LUN_CELULAR|Celular|100;LUN.LUN_EMAIL|Email|150");
        k.situationPrefix = QStringLiteral("LUN.LUN");
        list << k;
    }
    {
        SearchKind k;
        k.keys = {QStringLiteral("SIND")};
        k.caption = QStringLiteral("SINDICATOS");
        k.source = QStringLiteral("SINDICATOS SIN INNER JOIN MUNICIPIOS MUN ON MUN.MUN_CODIGO = SIN.MUN_CODIGO");
        k.fields = {field(u("DESCRIÇÃO"), QStringLiteral("SIN.SIN_NOME"), QStringLiteral("SIN.SIN_NOME"))};
        k.other = field(QString(), QStringLiteral("SIN.SIN_FANTASIA"), QStringLiteral("SIN.SIN_FANTASIA"));
        k.columns = columnList("SIN.SIN_CODIGO|Código|80;SIN.SIN_NOME|Nome|200;SIN.SIN_ENDERECO|Endereço|200;"
                               "SIN.SIN_NUMERO|Núm.|40;MUN.MUN_NOME|Município|100;SIN.SIN_CNPJ|CNPJ|100;"
                               "SIN.SIN_FONE1|Fone 1|100;SIN.SIN_FONE2|Fone 2|100;SIN.SIN_EMAIL|Email|150");
        k.situationPrefix = QStringLiteral("SIN.SIN");
        list << k;
    }
    {   // products: the fiscal description ignores the situation
        SearchKind k;
        k.keys = {QStringLiteral("PROD")};
        k.caption = QStringLiteral("PRODUTOS ATIVOS");
        k.source = QStringLiteral("PRODUTOS PRO INNER JOIN MARCAS MAR ON MAR.MAR_CODIGO = PRO.MAR_CODIGO");
        k.restriction = SearchRestriction::Segment;
        SearchField byDesc = field(u("DESCRIÇÃO"), QStringLiteral("PRO.PRO_DESCRICAO"), QStringLiteral("PRO.PRO_DESCRICAO"));
        byDesc.columns = columnList("PRO.PRO_CODIGO|Código|50;PRO.PRO_DESCRICAO|Descrição|300;PRO.PRO_COR|Cor|70;"
                                    "MAR.MAR_DESCRICAO|Marca|120");
        SearchField byFiscal = field(u("DESC. FISCAL"), QStringLiteral("PRO.PRO_DESCFISCAL"), QStringLiteral("PRO.PRO_DESCFISCAL"));
        byFiscal.situation = false;
        byFiscal.columns = columnList("PRO.PRO_CODIGO|Código|50;PRO.PRO_DESCFISCAL|Descrição Fiscal|300;PRO.PRO_COR|Cor|70;"
                                      "MAR.MAR_DESCRICAO|Marca|120");
        k.fields = {byDesc, byFiscal};
        k.other = byFiscal;
        k.other->caption.clear();
        k.columns = byDesc.columns;
        k.situationPrefix = QStringLiteral("PRO.PRO");
        list << k;
    }
    {   // client products
        SearchKind k;
        k.keys = {QStringLiteral("PROA")};
        k.caption = QStringLiteral("PRODUTOS");
        k.source = QStringLiteral("PRODUTOS PRO INNER JOIN CLIENTES CLI ON CLI.CLI_CODIGO = PRO.CLI_CODIGO "
                                  "LEFT JOIN TECNOLOGIAS TCN ON TCN.TCN_CODIGO = PRO.TCN_CODIGO");
        k.restriction = SearchRestriction::Segment;
        const char* tail = ";PRO.PRO_CODIGOITEM|Codigo Item|200;TCN.TCN_DESCRICAO|Tecnologia|300;CLI.CLI_NOME|Cliente|300";
        SearchField byDesc = field(u("DESCRIÇÃO"), QStringLiteral("PRO.PRO_DESCRICAO"), QStringLiteral("PRO.PRO_DESCRICAO"));
        byDesc.columns = columnList(QByteArray("PRO.PRO_CODIGO|Código|100;PRO.PRO_DESCRICAO|Descrição|500").append(tail).constData());
        const QList<SearchColumn> fiscalColumns =
            columnList(QByteArray("PRO.PRO_CODIGO|Código|100;PRO.PRO_DESCFISCAL|Descrição Fiscal|500").append(tail).constData());
        k.fields = {byDesc};
        const char* const others[][2] = {{"DESC. FISCAL", "PRO.PRO_DESCFISCAL"},
                                         {"CODIGO ITEM", "PRO.PRO_CODIGOITEM"},
                                         {"CLIENTE", "CLI.CLI_NOME"}};
        for (const auto& o : others) {
            SearchField f = field(u(o[0]), u(o[1]), QStringLiteral("PRO.PRO_DESCFISCAL"));
            f.situation = false;
            f.columns = fiscalColumns;
            k.fields << f;
        }
        k.other = k.fields[1];
        k.other->caption.clear();
        k.columns = byDesc.columns;
        k.situationPrefix = QStringLiteral("PRO.PRO");
        list << k;
    }
    {
        SearchKind k;
        k.keys = {QStringLiteral("PRJT")};
        k.caption = QStringLiteral("PROJETOS");
        k.source = QStringLiteral("PROJETOS_VO PRJ LEFT JOIN OPERADORAS OPE ON OPE.OPE_CODIGO = PRJ.OPE_CODIGO "
                                  "LEFT JOIN TECNOLOGIAS TCN ON TCN.TCN_CODIGO = PRJ.TCN_CODIGO "
                                  "LEFT JOIN SITES STA ON STA.STE_CODIGO = PRJ.STA_CODIGO "
                                  "LEFT JOIN SITES STB ON STB.STE_CODIGO = PRJ.STB_CODIGO");
        const QString order = QStringLiteral("PRJ.PRJ_DESCRICAO");
        k.fields = {field(u("DESCRIÇÃO"), order, order), field(u("NUM.PROJETO"), QStringLiteral("PRJ.PRJ_NUMERO"), order),
                    field(u("OPERADORA"), QStringLiteral("OPE.OPE_NOME"), order),
                    field(u("TECNOLOGIA"), QStringLiteral("TCN.TCN_DESCRICAO"), order),
                    field(u("SITE A"), QStringLiteral("STA.STE_DESCRICAO"), order),
                    field(u("SITE B"), QStringLiteral("STB.STE_DESCRICAO"), order)};
        k.other = field(QString(), order, order);
        k.columns = columnList("PRJ.PRJ_CODIGO|Código|60;PRJ.PRJ_NUMERO|Núm.Projeto|100;PRJ.PRJ_DESCRICAO|Descrição Projeto|300;"
                               "OPE.OPE_NOME|Operadora|150;TCN.TCN_DESCRICAO|Tecnologia|150;"
                               "STA.STE_DESCRICAO AS STA_DESCRICAO|Site A|200;STB.STE_DESCRICAO AS STB_DESCRICAO|Site B|200");
        list << k;
    }
    {   // CEST table: follows "Tipo de Busca"
        SearchKind k;
        k.keys = {QStringLiteral("CIST")};
        k.caption = QStringLiteral("TABELA CEST");
        k.source = QStringLiteral("TABELA_CEST CIS");
        const QString order = QStringLiteral("CIS.CIS_DESCRICAO");
        k.fields = {field(u("DESCRIÇÃO"), order, order, modes),
                    field(u("CÓDIGO CEST"), QStringLiteral("CIS.CIS_CEST"), order, modes),
                    field(u("NCM"), QStringLiteral("CIS.CIS_NCM"), order, modes)};
        k.other = field(QString(), order, order, modes);
        k.columns = columnList("CIS.CIS_CODIGO|Id|60;CIS.CIS_CEST|CEST|60;CIS.CIS_NCM|NCM|60;CIS.CIS_DESCRICAO|DESCRIÇÃO|1200");
        list << k;
    }
    {
        SearchKind k;
        k.keys = {QStringLiteral("INSU")};
        k.caption = QStringLiteral("MAT.PRIMA/INSUMOS");
        k.source = QStringLiteral("INSUMOS INS");
        k.fields = {field(u("DESCRIÇÃO"), QStringLiteral("INS.INS_DESCRICAO"), QStringLiteral("INS.INS_DESCRICAO"))};
        k.other = field(QString(), QStringLiteral("INS.INS_DESCRICAO"), QStringLiteral("INS.INS_DESCRICAO"));
        k.restriction = SearchRestriction::InsumoModule;
        k.columns = columnList("INS.INS_CODIGO|Código|100;INS.INS_DESCRICAO|Descrição|500;"
                               "CASE INS.MDI_CODIGO WHEN 1 THEN 'ALMOXARIFADO/FROTAS' WHEN 2 THEN 'ALMOXARIFADO/PRODUÇAO' "
                               "ELSE 'ALMOXARIFADO' END AS MDI_DESCRICAO|Módulo de Utilização|200;INS.BEM_NUMERO|Núm. Bem|100");
        k.situationPrefix = QStringLiteral("INS.INS");
        list << k;
    }
    {
        SearchKind k;
        k.keys = {QStringLiteral("ECFS")};
        k.caption = QStringLiteral("EQUIPAMENTOS ECFs");
        k.source = QStringLiteral("EQUIP_ECF ECF INNER JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO = ECF.LOJ_CODIGO");
        k.fields = {field(u("DESCRIÇÃO"), QStringLiteral("ECF.ECF_DESCRICAO"), QStringLiteral("ECF.ECF_DESCRICAO"))};
        k.other = field(QString(), QStringLiteral("ECF.ECF_DESCRICAO"), QStringLiteral("ECF.ECF_DESCRICAO"));
        k.restriction = SearchRestriction::EcfStore;
        k.columns = columnList("ECF.ECF_CODIGO|Código|60;ECF.ECF_DESCRICAO|Descrição|100;ECF.ECF_MARCA|Marca|100;"
                               "ECF.LOJ_CODIGO|Cód.|30;LOJ.LOJ_NOME|Loja|200;LOJ.LOJ_CNPJ|CNPJ|100;"
                               "ECF.ECF_NOSERIE|No. de Serie|140;ECF.ECF_NOECF|No.ECF|40;ECF.ECF_NOAUTORIZACAO|No.Autor.|70");
        k.situationPrefix = QStringLiteral("ECF.ECF");
        k.situationPairs = true;
        list << k;
    }
    return list;
}

QList<SearchKind> buildGenericKinds()
{
    QList<SearchKind> list;
    for (const SimpleRow& r : kSimple)
        list << simpleKind(r);
    for (const ColumnsRow& r : kColumns)
        list << columnsKind(r);
    list << fieldKinds();
    for (SearchKind& k : list) {
        const QString key = k.keys.first();
        k.situationEnabled = situationList().contains(key);
        if (key == QLatin1String("PLCC"))
            k.upperCompare = true;
        else if (key == QLatin1String("EVCT"))
            k.extraCondition = QStringLiteral("EVC.EVC_VISIVEL = 'S'");
        else if (key == QLatin1String("AGEN"))
            k.emailColumn = 6;
        else if (key == QLatin1String("GRUP"))
            k.hierarchyLevel = 3;
        else if (key == QLatin1String("CONTAS_BANC") || key == QLatin1String("TAPT"))
            k.hasSetup = false;
        else if (key == QLatin1String("PECA"))
            k.columns[5].displayFormat = QStringLiteral("##0.00");
    }
    return list;
}

// Lists keyed by a text, or whose callers want the key as text.
const ColumnsRow kTextKeyed[] = {
    {"SCANNTECH", "PRODUTOS SCANNTECH", "DESCRIÇÃO", "PROD_SCANN PRS", "PRS.PRS_DESCRICAO", "PRS.PRS_DESCRICAO", "",
     "PRS.PRS_CODIGO|Código|100;PRS.PRS_DESCRICAO|Descrição|300;PRS.PRO_CODIGO|Código do Produto|"},
    {"PSET", "SETORES", "DESCRIÇÃO", "PRODUCAOSETOR PSE", "PSE.PSE_DESCRICAO", "PSE.PSE_DESCRICAO", "",
     "PSE.PSE_CODIGO|Código|70;PSE.PSE_DESCRICAO|Descrição|500"},
    {"TAMA", "TAMANHOS", "DESCRIÇÃO", "TAMANHOS TAM", "TAM.TAM_DESCRICAO", "TAM.TAM_DESCRICAO", "",
     "TAM.TAM_CODIGO|Código|100;TAM.TAM_DESCRICAO|Descrição|300"},
    {"UNID", "UNIDADES DE MEDIDA", "DESCRIÇÃO", "UNIDADES UND", "UND.UND_DESCRICAO", "UND.UND_DESCRICAO", "",
     "UND.UND_CODIGO|Código|100;UND.UND_DESCRICAO|Descrição|300"},
    {"TCAI", "TABELA DE CÓDIGOS", "DESCRIÇÃO", "TC_AJ_APURICMS TCA", "TCA.TCA_DESCRICAO", "TCA.TCA_DESCRICAO", "",
     "TCA.TCA_CODIGO|Código|70;TCA.TCA_DESCRICAO|Descrição|500"},
    {"BANL", "CONTAS BANCÁRIAS", "", "BANCOS BAN", "", "", "",
     "BAN.BAN_CONTA|Conta|100;BAN.BAN_BANCO|Banco|150;BAN.BAN_TITULAR|Titular|500"},
    {"BANC", "CONTAS BANCÁRIAS", "", "CONTAS_BANC CBA", "", "", "",
     "CBA.CBA_CONTA|Conta|100;CBA.CBA_BANCO|Banco|150;CBA.CBA_TITULAR|Titular|500"},
    {"PLCR", "PLANO DE CONTAS REFERENCIAL", "DESCRIÇÃO", "PLANO_CONTAS_REFERENCIAL PCR", "PCR.PCR_DESCRICAO",
     "PCR.PCR_CODIGO", "",
     "PCR.PCR_CODIGO|Código|120;PCR.PCR_DESCRICAO|Descrição|600;PCR.PCR_VALINI|Início Validade|80;"
     "PCR.PCR_VALFIM|Fim Validade|80"},
    {"PLCC", "PLANO DE CONTAS", "DESCRIÇÃO", "PLANOCONTASCONTABIL PCC", "PCC.PCC_DESCRICAO", "PCC.PCC_CODIGO", "",
     "PCC.PCC_CODIGO|Código|150;PCC.PCC_DESCRICAO|Descrição|600"},
    {"CAPS", "CÓDIGO ATIVIDADES,PROD. E SERV.", "DESCRIÇÃO", "CODIGOSATIVIDADES_PROD_SERVICOS CAP",
     "CAP.CAP_DESCRICAO", "CAP.CAP_CODIGO", "",
     "CAP.CAP_CODIGO|Código|70;UPPER(CAP.CAP_DESCRICAO) AS CAP_DESCRICAO|Descrição|700;CAP.CAP_ALIQ|Alíquota|80;"
     "CAP.CAP_INICIO|Início|80;CAP.CAP_TERMINO|Término|80"},
    {"TCSE", "Tabela CNAEs e Serviços", "DESCRIÇÃO", "TABELA_CNAE_SERVICOS TCS", "TCS.TCS_DESCRICAO",
     "TCS.TCS_DESCRICAO", "",
     "TCS.TCS_CODIGO|Código|100;TCS.TCS_DESCRICAO|Descrição|600;TCS.TCS_ITEMLISTA|Item Lista|100;"
     "TCS.TCS_PERCINSS|%. INSS|60;TCS.TCS_PERCCSLL|%. CSLL|60;TCS.TCS_PERCIR|%. I.R|60;TCS.TCS_PERCPIS|%. PIS|60;"
     "TCS.TCS_PERCCOFINS|%. COFINS|60"},
    {"TBEN", "Códigos de Benefício Fiscal", "DESCRIÇÃO", "TABELACBENEF BEN", "BEN.BEN_DESCRICAO",
     "BEN.BEN_DESCRICAO", "", "BEN.BEN_CODIGO|Código|100;BEN.BEN_DESCRICAO|Descrição|600"},
};

QList<SearchKind> buildTextKeyedKinds()
{
    QList<SearchKind> list;
    for (const ColumnsRow& r : kTextKeyed) {
        SearchKind k = columnsKind(r);
        const QString key = k.keys.first();
        if (key == QLatin1String("BANL") || key == QLatin1String("BANC")) {
            const QString p = key == QLatin1String("BANL") ? QStringLiteral("BAN.BAN") : QStringLiteral("CBA.CBA");
            k.fields = {field(u("BANCO"), p + QStringLiteral("_BANCO"), p + QStringLiteral("_BANCO")),
                        field(u("TITULAR"), p + QStringLiteral("_TITULAR"), p + QStringLiteral("_TITULAR"))};
            k.other = field(QString(), p + QStringLiteral("_TITULAR"), p + QStringLiteral("_TITULAR"));
        }
        if (key == QLatin1String("PLCC"))
            k.upperCompare = true;
        list << k;
    }
    return list;
}

const SearchKind* findKind(const QList<SearchKind>& kinds, const QString& key)
{
    const QString upper = key.toUpper();
    for (const SearchKind& k : kinds) {
        if (k.keys.contains(upper))
            return &k;
        if (k.restriction == SearchRestriction::InsumoModule && upper.startsWith(k.keys.first()))
            return &k;
    }
    return nullptr;
}

}  // namespace

const SearchField* SearchKind::fieldFor(const QString& buscarPor) const
{
    for (const SearchField& f : fields) {
        if (f.caption == buscarPor)
            return &f;
    }
    return other ? &*other : nullptr;
}

const QList<SearchKind>& genericSearchKinds()
{
    static const QList<SearchKind> kinds = buildGenericKinds();
    return kinds;
}

const SearchKind* genericSearchKind(const QString& key) { return findKind(genericSearchKinds(), key); }

QStringList genericSearchKeys()
{
    QStringList keys;
    for (const SearchKind& k : genericSearchKinds())
        keys << k.keys;
    return keys;
}

const QList<SearchKind>& textKeyedSearchKinds()
{
    static const QList<SearchKind> kinds = buildTextKeyedKinds();
    return kinds;
}

const SearchKind* textKeyedSearchKind(const QString& key) { return findKind(textKeyedSearchKinds(), key); }

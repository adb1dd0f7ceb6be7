#include "fiscal/registrosfiscais.h"

#include "core/usererror.h"
#include "core/widemath.h"
#include "data/dataset/dataset.h"

using namespace Qt::StringLiterals;

namespace {

using namespace declaracoes;

CodeCheck loja()
{
    return naLista(u"cdsLoja"_s, u"LOJ_CODIGO"_s, u"LOJA não cadastrada"_s, {{u"LOJ_NOMEABR"_s, u"LOJ_NOMEABR"_s}});
}

const Pares& tipos()
{
    static const Pares p{{u"C"_s, u"CRÉDITO"_s}, {u"D"_s, u"DÉBITO"_s}};
    return p;
}

const Pares& operacoes()
{
    static const Pares p{{u"A"_s, u"AJUSTE NORMAL"_s}, {u"B"_s, u"ESTORNO"_s}, {u"C"_s, u"SALDO ANTERIOR"_s},
                         {u"D"_s, u"AJUSTE ESPECIAL"_s}};
    return p;
}

// The row by its number with the store's short name (every adjustment names a store).
QString comLoja(const QString& tabela, const QString& chave, const QString& extra = QString(), const QString& juncao = QString())
{
    return u"SELECT T.*, L.LOJ_NOMEABR%3 FROM %1 T %4LEFT JOIN LOJAS L ON L.LOJ_CODIGO = T.LOJ_CODIGO "
           u"WHERE T.%2 = :%2"_s.arg(tabela, chave, extra, juncao);
}

// A nature of operation: the CFOP its documents carry, its tax codes and switches, the flags of
// the document validations and the accounts of the operation and of each tax. The identifier is
// typed; account codes of blanks only are kept as null.
RegisterDeclaration naturezas()
{
    QString contas;
    for (const char* lado : {"PD", "PC"}) {
        for (int i = 1; i <= 5; ++i) {
            const QString c = QLatin1String(lado) + QString::number(i);
            contas += u" LEFT JOIN PLANOCONTASCONTABIL %1 ON %1.PCC_CODIGO = N.%1_CODIGO"_s.arg(c);
        }
    }
    QString descricoes;
    for (const char* lado : {"PD", "PC"}) {
        for (int i = 1; i <= 5; ++i)
            descricoes += u", %1%2.PCC_DESCRICAO AS %1%2_DESCRICAO"_s.arg(QLatin1String(lado)).arg(i);
    }
    RegisterDeclaration d(u"Natu"_s, u"NATUREZASFISCAIS"_s, u"NAF_CFOP"_s);
    d.descriptionField(u"NAF_DESCRICAO"_s)
        .select(u"SELECT N.*"_s + descricoes + u", CEN.CEN_DESCRICAO FROM NATUREZASFISCAIS N"_s + contas
                + u" LEFT JOIN CENTROS CEN ON CEN.CEN_CODIGO = N.CEN_CODIGO WHERE N.NAF_CFOP = :NAF_CFOP"_s)
        .dataPage(u"Dados  da Natureza Fiscal"_s)
        .pages({u"Códigos de Situações Tributárias"_s, u"Configuração do Plano Contábil"_s})
        .keysLine(u"[ Ins-Novo | Del-Excluir ] [ Pesquisas: F11-Descrição | F12-Código ]"_s)
        .saveOnEnter(u"NAF_CFOPINVERSOR"_s)
        .focusOnAdd(u"NAF_CFOP"_s)
        .field(u"NAF_CFOP"_s, u"ID"_s).required().width(6).at(0, 0)
        .field(u"NAF_CFOPAUX"_s, u"CFOP"_s).required().width(6).at(0, 1)
        .field(u"NAF_OPERACAO"_s, u"Operação"_s).choices({{u"E"_s, u"ENTRADA"_s}, {u"S"_s, u"SAÍDA"_s}}).at(0, 2)
        .field(u"NAF_CFOPINVERSOR"_s, u"CFOP inversor"_s).width(6).at(0, 3)
        .field(u"NAF_DESCRICAO"_s, u"Descrição"_s).at(1, 0)
        .field(u"NAF_TIPO"_s, u"Tipo"_s).at(2, 0)
        .field(u"NAF_CATEGORIA"_s, u"Categoria"_s).at(3, 0)
        .field(u"NAF_APLICACAO"_s, u"Aplicação"_s).multiLine().at(4, 0);
    const Pares simNaoFlag{{u"S"_s, u"Sim"_s}, {u"N"_s, u"Não"_s}};
    const std::pair<const char*, const char*> flags[] = {
        {"NAF_VALIDONFE", "Operação com NFe"},
        {"NAF_VALIDO_SERV_COM", "Serviço de Comunicação"},
        {"NAF_VALIDO_RET_ICMS_TRANSP", "Retenção Icms c\\ Transporte"},
        {"NAF_VALIDO_DEV_MERC", "Devolução de Mercadoria"},
        {"NAF_VALIDO_RETORNO_MERC", "Retorno de Mercadoria"},
        {"NAF_VALIDO_ANULACAO_VALOR", "Anulação de Mercadoria"},
        {"NAF_VALIDOREM_MERC", "Remessa de Mercadoria"},
        {"NAF_VALIDO_COMBUSTIVEL", "Operação com Combustível"},
        {"NAF_VALIDONFCE", "Operação com NFCe e CFe"},
        {"NAF_VALIDOCTE", "Operação com CTe"},
        {"NAF_VALIDOCTE_OS", "Operação com CTe e O.S."}};
    int n = 0;
    for (const auto& [campo, rotulo] : flags) {
        d.field(QLatin1String(campo), QString::fromUtf8(rotulo)).choices(simNaoFlag).at(5 + n / 4, n % 4);
        if (n == 0)
            d.group(u"Validações Emissão Documentos Fiscais"_s);
        ++n;
    }
    const auto cst = [&d](const char* campo, const char* rotulo, const char* lista, const char* tipo, const char* dica, int linha) {
        d.field(QLatin1String(campo), QString::fromUtf8(rotulo)).page(1).at(linha, 0).width(4)
            .code(naLista(QLatin1String(lista), QLatin1String(campo), u"%1 não cadastrado"_s.arg(QString::fromUtf8(rotulo)))
                      .search(QLatin1String(tipo), QString::fromUtf8(dica)));
    };
    cst("ICM_CODIGO", "CST ICMS", "cdsCicm", "ICMS", "Pesquisa ( ICMS )", 0);
    cst("PIS_CODIGO", "CST PIS", "cdsCpis", "PISS", "Pesquisa ( PIS )", 1);
    cst("COF_CODIGO", "CST COFINS", "cdsCcof", "COFI", "Pesquisa ( COFINS )", 2);
    cst("CNR_CODIGO", "Natureza da Receita", "cdsCnre", "CNRE", "Pesquisa ( NATUREZA RECEITA )", 3);
    cst("IPI_CODIGO", "CST IPI", "cdsCipi", "IPIS", "Pesquisa ( CST de IPI )", 4);
    d.field(u"NAF_IMPOSTO"_s, u"Situação Fiscal Tributária"_s).page(1).at(5, 0)
        .choices(daListaFixa(u"cdsSitt"_s, u"STT_CODIGO"_s, u"STT_DESCRICAO"_s))
        .field(u"NAF_PRECOTRANSF"_s, u"Preço a ser Utilizado na Transferência entre Lojas"_s).page(1).at(6, 0)
        .choices(daListaFixa(u"cdsPrct"_s, u"PCT_CODIGO"_s, u"PCT_DESCRICAO"_s))
        .field(u"NAF_BAIXAESTOQUE"_s, u"Movimenta Estoque Fiscal"_s).page(1).at(7, 0).choices(simNao())
        .field(u"NAF_CALCULAICMS"_s, u"Efetua Calcula Icms"_s).page(1).at(7, 1).choices(simNao())
        .field(u"NAF_ITENSSPED"_s, u"Adiciona Itens no Sped Fiscal"_s).page(1).at(7, 2).choices(simNao());
    const char* const grupos[] = {"Conta Principal", "Tributo COFINS", "Tributo PIS", "Tributo IPI", "Tributo ICMS"};
    for (int i = 1; i <= 5; ++i) {
        int coluna = 0;
        for (const char* lado : {"PD", "PC"}) {
            const QString c = QLatin1String(lado) + QString::number(i);
            d.field(c + u"_CODIGO"_s, coluna == 0 ? u"Devedora"_s : u"Credora"_s).page(2).at(i - 1, coluna).width(14)
                .blankAsNull()
                .code(CodeCheck::byQuery(u"SELECT PCC_DESCRICAO FROM PLANOCONTASCONTABIL WHERE PCC_CODIGO = :CODIGO"_s,
                                         u"CONTA não cadastrada"_s, {{c + u"_DESCRICAO"_s, u"PCC_DESCRICAO"_s}})
                          .clearsWhenEmpty()
                          .search(u"PLCC"_s, u"Pesquisa ( plano de conta contábil )"_s));
            if (coluna == 0)
                d.group(QString::fromUtf8(grupos[i - 1]));
            d.field(c + u"_DESCRICAO"_s, QString()).page(2).at(i - 1, coluna + 1).readOnly();
            coluna += 2;
        }
    }
    d.field(u"CEN_CODIGO"_s, u"Código"_s).page(2).at(5, 0).width(6)
        .group(u"Centro de Custo para Contabilidade com Regime de Competência"_s)
        .code(naLista(u"cdsCent"_s, u"CEN_CODIGO"_s, u"CENTRO DE CUSTO não cadastro ou inativo"_s,
                      {{u"CEN_DESCRICAO"_s, u"CEN_DESCRICAO"_s}})
                  .search(u"CENT"_s, u"Pesquisa ( centro de custo )"_s))
        .field(u"CEN_DESCRICAO"_s, QString()).page(2).at(5, 1).readOnly();
    return d;
}

}  // namespace

ChaveDocumento divideChaveDocumento(const QString& chave)
{
    ChaveDocumento c;
    const QString digitos = chave.trimmed();
    if (digitos.size() != 44)
        return c;
    for (const QChar ch : digitos) {
        if (!ch.isDigit())
            return c;
    }
    c.modelo = digitos.mid(20, 2);
    c.serie = QString::number(digitos.mid(22, 3).toInt());
    c.numero = digitos.mid(25, 9).toLongLong();
    c.valida = true;
    return c;
}

RegistrosFiscais::RegistrosFiscais(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto)
    : RegistrosDeclarados(con, std::move(listas), std::move(contexto))
{
    declara(naturezas());

    // Regions: named groups of states, each with a percentage.
    DetailDeclaration estados = detalhe(u"Rguf"_s, u"REGIOESUF"_s, u"REG_CODIGO;RUF_UF"_s,
                                        u"SELECT * FROM REGIOESUF WHERE REG_CODIGO = :REG_CODIGO ORDER BY RUF_UF"_s,
                                        QString(), u"RUF_UF"_s, u"UF já existente nesta região!"_s);
    estados.caption = u"Estados"_s;
    estados.ownPage = true;
    declara(simples(u"Regi"_s, u"REGIOES"_s, u"REG_CODIGO"_s, u"GEN_CODIGOREG"_s, u"REG_DESCRICAO"_s, u"Descrição"_s)
                .upperCase().width(60)
                .caption(u"Dazuziv Ezirozired - Regiões"_s)
                .module(2)
                .listing(u"LISTAGEM DE REGIÕES"_s)
                .saveOnEnter(u"REG_DESCRICAO"_s)
                .detail(estados)
                .detailField(u"RUF_UF"_s, u"UF"_s).required().upperCase()
                .detailField(u"RUF_PERCFISCAL"_s, u"%"_s));

    // The ICMS adjustment with the documents that support it: a document whose product or
    // customer left its register is no longer shown (inner joins), and deleting the adjustment
    // deletes its documents.
    DetailDeclaration documentos = detalhe(
        u"AIdf"_s, u"AJ_SL_APURICMSIDENTIFDOCFISCAL"_s, u"AJS_NUMERO;IDF_NUMERO"_s,
        u"SELECT D.*, P.PRO_DESCRICAO, C.CLI_NOME FROM AJ_SL_APURICMSIDENTIFDOCFISCAL D "
        u"INNER JOIN PRODUTOS P ON P.PRO_CODIGO = D.PRO_CODIGO INNER JOIN CLIENTES C ON C.CLI_CODIGO = D.CLI_CODIGO "
        u"WHERE D.AJS_NUMERO = :AJS_NUMERO ORDER BY D.IDF_NUMERO"_s,
        u"GEN_NUMEROIDF"_s);
    documentos.caption = u"Identificação dos Documentos Fiscais do Ajuste - E113 "_s;
    documentos.ownPage = true;
    declara(RegisterDeclaration(u"Ajsl"_s, u"AJ_SL_APURICMS"_s, u"AJS_NUMERO"_s)
                .generator(u"GEN_NUMEROAJS"_s)
                .descriptionField(u"AJS_DESCR_COMPL"_s)
                .select(comLoja(u"AJ_SL_APURICMS"_s, u"AJS_NUMERO"_s, u", C.TCA_DESCRICAO"_s,
                                u"INNER JOIN TC_AJ_APURICMS C ON C.TCA_CODIGO = T.TCA_CODIGO "_s))
                .dataPage(u"Dados do Ajuste"_s)
                .field(u"AJS_NUMERO"_s, u"Número"_s).readOnly()
                .field(u"AJS_DATA"_s, u"Data "_s).required()
                .field(u"TCA_CODIGO"_s, u"Código"_s).required().width(8)
                .code(CodeCheck::byQuery(u"SELECT TCA_DESCRICAO FROM TC_AJ_APURICMS WHERE TCA_CODIGO = :CODIGO"_s,
                                         u"Tabela de Códigos não cadastrada"_s, {{u"TCA_DESCRICAO"_s, u"TCA_DESCRICAO"_s}})
                          .search(u"Tcai"_s, u"Pesquisa ( apuração do ICMS )"_s))
                .field(u"TCA_DESCRICAO"_s, u"Descrição da Tabela de Códigos de Ajustes da Apuração do Icms"_s).readOnly()
                .field(u"LOJ_CODIGO"_s, u"Loja"_s).required().code(loja())
                .field(u"LOJ_NOMEABR"_s, QString()).readOnly()
                .field(u"AJS_UF"_s, u"UF"_s).required().upperCase().width(2)
                .field(u"AJS_TIPO"_s, u"Tipo"_s).required().choices(tipos())
                .field(u"AJS_VALOR"_s, u"Valor R$"_s).required().mask(u"###,##0.00"_s)
                .field(u"OPE_CODIGO"_s, u"Operação"_s).required().choices(operacoes())
                .field(u"AJS_APURACAO"_s, u"Apuração Icms"_s)
                .choices({{u"1"_s, u"ICMS NORMAL"_s}, {u"2"_s, u"ICMS DIFAL"_s}, {u"3"_s, u"ICMS SUBST"_s}})
                .field(u"AJS_DESCR_COMPL"_s, u"Descrição Complementar"_s)
                .detail(documentos)
                .detailField(u"CLI_CODIGO"_s, u"Código"_s).required()
                .code(CodeCheck::byQuery(u"SELECT CLI_NOME FROM CLIENTES WHERE CLI_CODIGO = :CODIGO"_s,
                                         u"CLIENTE não cadastrado"_s, {{u"CLI_NOME"_s, u"CLI_NOME"_s}})
                          .search(u"Clie"_s, u"Pesquisa ( cliente )"_s))
                .detailField(u"CLI_NOME"_s, u"Cliente"_s).readOnly()
                .detailField(u"PRO_CODIGO"_s, u"Código"_s).required()
                .code(CodeCheck::byQuery(u"SELECT PRO_DESCRICAO FROM PRODUTOS WHERE PRO_CODIGO = :CODIGO"_s,
                                         u"PRODUTO não cadastrado"_s, {{u"PRO_DESCRICAO"_s, u"PRO_DESCRICAO"_s}})
                          .search(u"Produtos"_s, u"Pesquisa ( produtos )"_s))
                .detailField(u"PRO_DESCRICAO"_s, u"Produto"_s).readOnly()
                .detailField(u"IDF_VALOR"_s, u"Valor R$"_s).mask(u"###,##0.00"_s)
                .detailField(u"IDF_NUMDOC"_s, u"Núm. Documento"_s).required().width(9)
                .detailField(u"IDF_ESPECIE"_s, u"Espécie"_s).required().choices(daListaFixa(u"cdsEspe"_s, u"ESP_CODIGO"_s, u"ESP_DESCRICAO"_s))
                .detailField(u"IDF_SERIE"_s, u"Série"_s).required().width(3)
                .detailField(u"IDF_CHAVE"_s, u"Número da Chave"_s).required().width(44)
                .validator([this](Field& f, const QVariant& novo) { preencheDaChave(f.dataset(), novo.toString()); })
                .detailField(u"IDF_DTDOC"_s, u"Dt. Emissão Doc."_s).required());

    // The IPI adjustment's row joins its code: one whose code left the table no longer opens.
    declara(RegisterDeclaration(u"Ajip"_s, u"AJ_SL_APURIPI"_s, u"AJS_NUMERO"_s)
                .generator(u"GEN_NUMEROAJI"_s)
                .descriptionField(u"AJS_DESCRICAO"_s)
                .select(comLoja(u"AJ_SL_APURIPI"_s, u"AJS_NUMERO"_s, u", C.TCA_DESCRICAO"_s,
                                u"INNER JOIN TC_AJ_APURIPI C ON C.TCA_CODIGO = T.TCA_CODIGO "_s))
                .field(u"AJS_NUMERO"_s, u"Número"_s).readOnly()
                .field(u"AJS_DATA"_s, u"Data "_s).required()
                .hint(u"Informe ( a data referente ao mês ajuste da apuração do ipi )"_s)
                .field(u"TCA_CODIGO"_s, u"Código"_s).required()
                .code(CodeCheck::byQuery(u"SELECT TCA_DESCRICAO FROM TC_AJ_APURIPI WHERE TCA_CODIGO = :CODIGO"_s,
                                         u"Tabela de Códigos não cadastrada"_s, {{u"TCA_DESCRICAO"_s, u"TCA_DESCRICAO"_s}})
                          .search(u"TAIP"_s, u"Pesquisa ( apuração do ICMS )"_s))
                .field(u"TCA_DESCRICAO"_s, u"Descrição da Tabela de Códigos de Ajustes da Apuração do IPI"_s).readOnly()
                .field(u"LOJ_CODIGO"_s, u"Código"_s).required().code(loja())
                .field(u"LOJ_NOMEABR"_s, u"Loja"_s).readOnly()
                .field(u"AJS_TIPO"_s, u"Tipo"_s).choices(tipos())
                .field(u"AJS_VALOR"_s, u"Valor R$"_s).mask(u"###,##0.00"_s).hint(u"Informe ( o valor do ajuste )"_s)
                .field(u"OPE_CODIGO"_s, u"Operação"_s).required().choices(operacoes())
                .field(u"AJS_DESCRICAO"_s, u"Descrição do Ajuste"_s)
                .field(u"AJS_IND_DOC"_s, u"Ind. Origem Documento"_s)
                .choices({{u"0"_s, u"PROCESSO JUDICIAL"_s}, {u"1"_s, u"PROCESSO ADMINISTRATIVO"_s}, {u"2"_s, u"PER/DCOMP"_s},
                          {u"9"_s, u"OUTROS"_s}})
                .field(u"AJS_NUM_DOC"_s, u"Num. Documento"_s));

    declara(RegisterDeclaration(u"Ajpc"_s, u"AJ_SL_APURPIS_COFINS"_s, u"AJS_NUMERO"_s)
                .generator(u"GEN_NUMEROAPC"_s)
                .descriptionField(u"AJS_DESCR_AJ"_s)
                .select(comLoja(u"AJ_SL_APURPIS_COFINS"_s, u"AJS_NUMERO"_s))
                .field(u"AJS_NUMERO"_s, u"Número"_s).readOnly()
                .field(u"AJS_DATA"_s, u"Data Lanç."_s).required()
                .hint(u"Informe ( a data referente ao mês do ajuste da contribuição )"_s)
                .field(u"LOJ_CODIGO"_s, u"Código"_s).required().code(loja())
                .field(u"LOJ_NOMEABR"_s, u"Loja"_s).readOnly()
                .field(u"AJS_IND_AJ"_s, u"Indicador de Tipo Ajuste"_s).required()
                .choices({{u"1"_s, u"DEDUÇÃO"_s}, {u"2"_s, u"ACRÉSCIMO"_s}})
                .field(u"AJS_VL_AJ"_s, u"Valor R$"_s).mask(u"###,##0.00"_s).hint(u"Informe ( o valor do ajuste )"_s)
                .field(u"AJS_COD_AJU"_s, u"Indicador de Ajustes"_s).required()
                .choices({{u"1"_s, u"ACAO JUDICIAL"_s}, {u"2"_s, u"PROCESSO ADMINISTRATIVO"_s},
                          {u"3"_s, u"LEGISLACAO TRIBUTARIA"_s}, {u"4"_s, u"ESPECIFICAMENTE DO RTT"_s},
                          {u"5"_s, u"OUTRAS SITUACOES"_s}, {u"6"_s, u"ESTORNO"_s}})
                .field(u"AJS_COD_AJU_BC_CONTR"_s, u"Tabela Código de Ajustes de Base de Cálculo das Contribuições"_s)
                .choices({{u"1"_s, u"VENDAS CANCELADAS"_s}, {u"2"_s, u"DEVOLUÇÕES"_s}, {u"21"_s, u"ICMS A RECOLHER"_s},
                          {u"41"_s, u"OUTROS VALORES A EXCLUIR, VINC. D.JUDICIAL "_s},
                          {u"42"_s, u"OUTROS VALORES A EXCLUIR, NÃO VINC. D.JUDICIAL"_s}})
                .field(u"AJS_NUM_DOC"_s, u"Documento/Processo/Ato Concessório, se houver"_s)
                .field(u"AJS_DTREF"_s, u"Data Ref. Doc."_s).hint(u"Informe ( a data referente a emissão do documento"_s)
                .field(u"AJS_DESCR_AJ"_s, u"Descrição Resumida do Ajuste"_s)
                .field(u"AJS_INFO_COMPL"_s, u"Informações Completamentares"_s)
                .field(u"AJS_DESTINO"_s, u"DESTINO DO AJUSTE"_s).required()
                .choices({{u"P"_s, u"PIS"_s}, {u"C"_s, u"COFINS"_s}, {u"T"_s, u"PIS_COFINS"_s},
                          {u"A"_s, u"CONTRIBUIÇÃO PREVIDENCIÁRIA"_s}}));

    // The credit type codes of the contributions file: code and its text cut to 60 characters.
    static const char* const kTiposCredito[] = {
        "101 - ALIQUOTA BASICA - TRIB. NO MERCADO INTERNO", "102 - ALIQUOTA DIFERENCIAS - TRIB. NO MERCADO INTERNO",
        "103 - ALIQUOTA POR UNID DE PROD - TRIB. NO MERCADO INTERNO", "104 - ESTOQUE DE ABERTURA - TRIB. NO MERCADO INTERNO",
        "105 - AQUIS. DE EMBAL. P/REVENDAS - TRIB. NO MERCADO INTERNO", "106 - PRESUMIDO DA AGRO-IND - TRIB. NO MERCADO INTERNO",
        "108 - IMPORTACAO - TRIB. NO MERCADO INTERNO", "109 - ATIVIDADE IMOBILIARIA - TRIB. NO MERCADO INTERNO",
        "199 - OUTROS - TRIB. NO MERCADO INTERNO", "201 - ALIQUOTA BASICA - NAO TRIB. NO MERCADO INTERNO",
        "202 - ALIQUOTA DIFERENCIAS - NAO TRIB. NO MERCADO INTERNO",
        "203 - ALIQUOTA POR UNID DE PROD - NAO TRIB. NO MERCADO INTERNO",
        "204 - ESTOQUE DE ABERTURA - NAO TRIB. NO MERCADO INTERNO",
        "205 - AQUIS. DE EMBAL. P/REVENDAS - NAO TRIB. NO MERCADO INTERNO",
        "206 - PRESUMIDO DA AGRO-IND - NAO TRIB. NO MERCADO INTERNO", "208 - IMPORTACAO - NAO TRIB. NO MERCADO INTERNO",
        "209 - ATIVIDADE IMOBILIARIA - NAO TRIB. NO MERCADO INTERNO", "299 - OUTROS - NAO TRIB. NO MERCADO INTERNO",
        "301 - ALIQUOTA BASICA - A REC. DE EXPORTACAO", "302 - ALIQUOTA DIFERENCIAS - A REC. DE EXPORTACAO",
        "303 - ALIQUOTA POR UNID DE PROD - A REC. DE EXPORTACAO", "304 - ESTOQUE DE ABERTURA - A REC. DE EXPORTACAO",
        "305 - AQUIS. DE EMBAL. P/REVENDAS - A REC. DE EXPORTACAO", "306 - PRESUMIDO DA AGRO-IND - A REC. DE EXPORTACAO",
        "308 - IMPORTACAO - A REC. DE EXPORTACAO", "309 - ATIVIDADE IMOBILIARIA - A REC. DE EXPORTACAO",
        "399 - OUTROS - A REC. DE EXPORTACAO"};
    Pares tiposCredito;
    for (const char* t : kTiposCredito) {
        const QString texto = QString::fromUtf8(t);
        tiposCredito.append({QString::number(texto.left(3).toInt()), texto.left(60)});
    }
    declara(RegisterDeclaration(u"Cspc"_s, u"CRED_SLD_ANT_PIS_COFINS"_s, u"CSA_NUMERO"_s)
                .generator(u"GEN_NUMEROCSA"_s)
                .descriptionField(u"CSA_PER_APU_CRED"_s)
                .select(comLoja(u"CRED_SLD_ANT_PIS_COFINS"_s, u"CSA_NUMERO"_s))
                .field(u"CSA_NUMERO"_s, u"Número"_s).readOnly()
                .field(u"CSA_DATA"_s, u"Data "_s).required()
                .hint(u"Informe ( a data referente ao mês do ajuste da contribuição )"_s)
                .field(u"LOJ_CODIGO"_s, u"Código"_s).required().code(loja())
                .field(u"LOJ_NOMEABR"_s, u"Loja"_s).readOnly()
                .field(u"CSA_ORIG_CRED"_s, u"Indicador da Origem do Crédito"_s).required()
                .choices({{u"1"_s, u"OPERACOES PROPRIAS"_s}, {u"2"_s, u"TRANSF. PJ SUCEDIDA"_s}})
                .field(u"CSA_COD_CRED"_s, u"Tabela Código de Tipo de Crédito"_s).required().choices(tiposCredito)
                .field(u"CSA_PER_APU_CRED"_s, u"Período Apuração"_s).required().mask(u"999999"_s).width(6)
                .hint(u"Informe ( o período da apuração anterior (mmaaaa) )"_s)
                .field(u"CSA_CNPJ_SUC"_s, u"CNPJ da pessoa jurídica cedente do crédito"_s).width(14)
                .field(u"CSA_DESTINO"_s, u"Destino"_s).required()
                .choices({{u"P"_s, u"PIS"_s}, {u"C"_s, u"COFINS"_s}, {u"T"_s, u"TODOS"_s}})
                .field(u"CSA_TIPO"_s, u"Tipo de Crédito"_s)
                .choices({{u"1"_s, u"1 - CREDITO APURADO EM P. ANTERIOR"_s}, {u"2"_s, u"2 - PEDIDO DE RESSARCIMENTO"_s},
                          {u"3"_s, u"3 - DECLARAÇÃO COMPENSAÇÃO"_s}})
                .field(u"CSA_VL_CRED_APU"_s, u"Valor Crédito Atual R$"_s).mask(u"###,##0.00"_s)
                .hint(u"Informe ( o valor do crédito atual )"_s)
                .field(u"CSA_VL_CRED_DESC_ANT"_s, u"Valor a Descontar R$"_s).mask(u"###,##0.00"_s)
                .hint(u"Informe ( o valor do crédito a descontar )"_s));

    // The presumed credit on the opening stock: the base, its twelfth and the month's credits
    // follow the stock values (see creditoPresumido).
    declara(RegisterDeclaration(u"Cpse"_s, u"CRED_SOBRE_EST_ABERTURA"_s, u"CSE_NUMERO"_s)
                .generator(u"GEN_NUMEROCSE"_s)
                .descriptionField(u"CSE_DESC_EST"_s)
                .select(u"SELECT T.*, L.LOJ_NOMEABR, P.PCC_DESCRICAO FROM CRED_SOBRE_EST_ABERTURA T "
                        u"LEFT JOIN LOJAS L ON L.LOJ_CODIGO = T.LOJ_CODIGO "
                        u"LEFT JOIN PLANOCONTASCONTABIL P ON P.PCC_CODIGO = T.PCC_CODIGODEV "
                        u"WHERE T.CSE_NUMERO = :CSE_NUMERO"_s)
                .field(u"CSE_NUMERO"_s, u"Número"_s).readOnly()
                .field(u"CSE_DATA"_s, u"Data "_s).required()
                .field(u"LOJ_CODIGO"_s, u"Cód."_s).required().code(loja())
                .field(u"LOJ_NOMEABR"_s, u"Loja"_s).readOnly()
                .field(u"CSE_VL_TOT_EST"_s, u"1-Vlr. Est. Abertura"_s).mask(u"###,##0.00"_s)
                .validator(creditoPresumido(u"CSE_VL_TOT_EST"_s))
                .field(u"CSE_EST_IMP"_s, u"2-Vlr. Parcela Est. Abert"_s).mask(u"###,##0.00"_s)
                .validator(creditoPresumido(u"CSE_EST_IMP"_s))
                .field(u"CSE_VL_BC_EST"_s, u"3-Vlr Bc Est Abert"_s).mask(u"###,##0.00"_s)
                .field(u"CSE_VL_BC_MEN_EST"_s, u"4-Vlr Mensal BC Est"_s).mask(u"###,##0.00"_s)
                .field(u"PIS_CODIGO"_s, u"CST de Pis"_s).required()
                .code(naLista(u"cdsCpis"_s, u"PIS_CODIGO"_s, u"CST DE PIS não cadastrada"_s))
                .field(u"CSE_VL_CRED_PIS"_s, u"5-Vlr. Crédito PIS"_s).mask(u"###,##0.00"_s)
                .field(u"COF_CODIGO"_s, u"CST de Cofins"_s).required()
                .code(naLista(u"cdsCcof"_s, u"COF_CODIGO"_s, u"CST DE COFINS não cadastrada"_s))
                .field(u"CSE_VL_CRED_COFINS"_s, u"6-Vlr Crédito Cofins"_s).mask(u"###,##0.00"_s)
                .field(u"CSE_DESC_EST"_s, u"Descrição do Estoque"_s)
                .field(u"PCC_CODIGODEV"_s, u"Código Conta"_s).blankAsNull()
                .code(CodeCheck::byQuery(u"SELECT PCC_DESCRICAO FROM PLANOCONTASCONTABIL WHERE PCC_CODIGO = :CODIGO"_s,
                                         u"CONTA não cadastrada"_s, {{u"PCC_DESCRICAO"_s, u"PCC_DESCRICAO"_s}})
                          .search(u"PLCC"_s, u"Pesquisa ( plano de contas )"_s))
                .field(u"PCC_DESCRICAO"_s, u"Descrição Conta"_s).readOnly());
}

Field::Validate RegistrosFiscais::creditoPresumido(const QString& campo)
{
    return [this, campo](Field& f, const QVariant& novo) {
        Dataset& ds = f.dataset();
        const bool total = campo == u"CSE_VL_TOT_EST"_s;
        const auto valor = [&f](const QVariant& v) { return v.isNull() ? Currency() : f.coerce(v).value<Currency>(); };
        const Currency estoque = total ? valor(novo) : ds.fieldByName(u"CSE_VL_TOT_EST"_s).asCurrency();
        const Currency semCredito = total ? ds.fieldByName(u"CSE_EST_IMP"_s).asCurrency() : valor(novo);
        const Currency base = estoque - semCredito;
        const Currency mensal = Currency::fromRaw(WideMath::divRoundHalfEven(base.raw(), 12));
        // The rates of the credit's own store, in percent; 0 when the store gives none.
        const QVariant loja = ds.fieldByName(u"LOJ_CODIGO"_s).value();
        const auto aliquota = [&](const QString& coluna) {
            if (loja.isNull())
                return Currency();
            try {
                const QVariant v = colunaLoja(loja.toInt(), coluna);
                return v.isNull() ? Currency() : v.value<Currency>();
            } catch (const std::exception&) {
                return Currency();  // a store list without rates
            }
        };
        const auto credito = [&](const Currency& taxa) {
            return Currency::fromRaw(WideMath::divRoundHalfEven(WideMath::Int128(mensal.raw()) * taxa.raw(),
                                                                WideMath::Int128(100) * Currency::kScale));
        };
        ds.fieldByName(u"CSE_VL_BC_EST"_s).setValue(QVariant::fromValue(base));
        ds.fieldByName(u"CSE_VL_BC_MEN_EST"_s).setValue(QVariant::fromValue(mensal));
        ds.fieldByName(u"CSE_VL_CRED_PIS"_s).setValue(QVariant::fromValue(credito(aliquota(u"LOJ_PIS"_s))));
        ds.fieldByName(u"CSE_VL_CRED_COFINS"_s).setValue(QVariant::fromValue(credito(aliquota(u"LOJ_COFINS"_s))));
    };
}

void RegistrosFiscais::preencheDaChave(Dataset& ds, const QString& chave)
{
    const ChaveDocumento c = divideChaveDocumento(chave);
    if (!c.valida)
        return;  // a key being typed or of another form fills nothing
    ds.fieldByName(u"IDF_SERIE"_s).setValue(c.serie);
    ds.fieldByName(u"IDF_NUMDOC"_s).setValue(c.numero);
    // The species whose model in the fiscal file is the key's; none: the species stays.
    const QVariant especie = lista(u"cdsEspe"_s).lookup(u"ESP_IDSPED"_s, {c.modelo}, u"ESP_CODIGO"_s);
    if (!especie.isNull())
        ds.fieldByName(u"IDF_ESPECIE"_s).setValue(especie);
}

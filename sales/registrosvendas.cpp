#include "sales/registrosvendas.h"

#include "data/dataset/registerdeclaration.h"
#include "finance/dmccc.h"

using namespace Qt::StringLiterals;

namespace {

using namespace declaracoes;

// The customer columns the header shows beside its own; never written back.
const char kColunasCliente[] =
    "C.CLI_NOME, C.CLI_FANTASIA, C.CLI_ENDERECO, C.CLI_NUMERO, C.CLI_COMPL_ENDERECO, C.CLI_BAIRRO, C.CLI_CEP, "
    "C.MUN_CODIGO, C.CLI_UF, C.CLI_FONE, C.CLI_FAX, C.CLI_CELULAR, C.CLI_CELULAR2, C.CLI_EMAIL, C.CLI_CPF_CNPJ, "
    "C.CLI_IDENTIDADE, C.CLI_ORGAOID, C.CLI_ORGAOUFID, C.CLI_SEXO, C.CLI_DATANASC, C.CLI_MAE, C.CLI_PAI, C.CLI_VIZ1, "
    "C.CLI_VIZ2, C.CLI_PONTOREF, C.CLI_CONTATO, C.CLI_END_MESMO_ENT, C.CLI_ENDERECO_ENT, C.CLI_NUMERO_ENT, "
    "C.CLI_COMPL_ENDERECO_ENT, C.CLI_BAIRRO_ENT, C.CLI_CEP_ENT, C.CLI_UF_ENT, C.MUN_CODENT, C.CLI_SPC, C.CLI_LN, "
    "C.CLI_BLOQUEIO, C.CLI_SITUACAO, C.CLI_ESPECIAL, C.CLI_CARTACOBRANCA, C.CLI_TIPOCAD, C.CLI_CCC, C.CLI_VENDAAPRAZO, "
    "C.CLI_RENDA, C.CLI_OUTRASRENDAS, C.CLI_LIMITE, C.CLI_LIMITE_PARCELA, C.CLI_VLRCREDITO, C.CLI_PERCDESC, "
    "C.CLI_PERCACRESC, C.CLI_PRECO, C.CLI_TABFPGVENDA, C.CLI_TABPLPVENDA, C.CCA_CODIGO, C.ROT_CODIGO";

// The payment lines' calculated values travel as placeholders the module computes.
QString calculados()
{
    QString s;
    for (int n = 1; n <= 5; ++n)
        s += u"CAST(0 AS NUMERIC(18,4)) AS VEN_P%1, "_s.arg(n);
    return s + u"CAST(0 AS NUMERIC(18,4)) AS VEN_TOTALCACRESC, CAST(0 AS NUMERIC(18,4)) AS VEN_TOTALFPG"_s;
}

DetailDeclaration dav(const QString& stem, const QString& tabela, const QString& chave, const QString& gerador,
                      const QString& sql = QString())
{
    DetailDeclaration d;
    d.stem = stem;
    d.table = tabela;
    d.keyFields = u"VEN_NUMERO;"_s + chave;
    d.generator = gerador;
    d.sql = sql.isEmpty() ? u"SELECT * FROM %1 WHERE VEN_NUMERO = :VEN_NUMERO"_s.arg(tabela) : sql;
    return d;
}

// The size and colour of an item (DAV or proposal), shown in the product's size and colour.
CodeCheck checaTamanhoVenda()
{
    return CodeCheck::byQuery(u"SELECT CAST(TAM_CODIGO AS VARCHAR(20)) AS PRO_TAM FROM TAMANHOS WHERE TAM_CODIGO = :CODIGO"_s,
                              u"TAMANHO não cadastrado"_s, {{u"PRO_TAM"_s, u"PRO_TAM"_s}});
}

CodeCheck checaCorVenda()
{
    return CodeCheck::byQuery(u"SELECT COR_DESCRICAO FROM CORES WHERE COR_CODIGO = :CODIGO"_s, u"COR não cadastrada"_s,
                              {{u"PRO_COR"_s, u"COR_DESCRICAO"_s}});
}

CodeCheck statusCheck()
{
    return CodeCheck::byQuery(u"SELECT TBS_DESCRICAO FROM TABELA_STATUS WHERE TBS_CODIGO = :CODIGO"_s,
                              u"TABELA DE STATUS não cadastrada"_s, {{u"TBS_DESCRICAO"_s, u"TBS_DESCRICAO"_s}});
}

CodeCheck funcionario(const QString& mensagem, const QString& destino, const QString& coluna)
{
    return naLista(u"cdsFunc"_s, u"FUN_CODIGO"_s, mensagem, {{destino, coluna}});
}

}  // namespace

QString RegistrosVendas::sqlVend()
{
    return u"SELECT V.*, "_s + QString::fromLatin1(kColunasCliente)
           + u", T.TRA_FANTASIA, L.CLP_VALOR, L.CLP_LIMITELOJA, L.CLP_GRUPOLOJAS, "
             u"COALESCE(V.VEN_TOTALLIQUIDO, 0) - COALESCE(V.VEN_PORCONTA, 0) AS VEN_TOTALPAGAR, "
             u"COALESCE(V.VEN_TOTALPP1, 0) + COALESCE(V.VEN_TOTALPP2, 0) + COALESCE(V.VEN_TOTALPP3, 0) "
             u"+ COALESCE(V.VEN_TOTALPP4, 0) + COALESCE(V.VEN_TOTALPP5, 0) AS VEN_TOTALFPGS, "_s
           + calculados()
           + u" FROM VENDAS V INNER JOIN CLIENTES C ON C.CLI_CODIGO = V.CLI_CODIGO "
             u"LEFT JOIN TRANSPORTADORAS T ON T.TRA_CODIGO = V.TRA_CODIGO "
             u"LEFT JOIN CLI_LIMITE_PARCELA L ON L.CLI_CODIGO = V.CLI_CODIGO AND L.LOJ_CODIGO = V.LOJ_CODIGO "
             u"WHERE V.VEN_NUMERO = :VEN_NUMERO"_s;
}

QString RegistrosVendas::sqlItve()
{
    return u"SELECT I.*, P.PRO_DESCRICAO, P.PRO_TIPO, P.PRO_ESTOQUE, P.PRO_SITUACAO, P.PRO_ETIQ, P.PRO_UNIDADE, "
           u"P.PRO_ROTATIVIDADE, P.PRO_NS, P.PRO_KIT, P.PRO_REF, P.PRO_FRACIONADO, P.PRO_PRECOESCALONADO, P.PRO_GRADE, "
           u"P.PRO_UNIDMEDIDA, COALESCE(CAST(I.TAM_CODIGO AS VARCHAR(20)), P.PRO_TAM) AS PRO_TAM, "
           u"COALESCE(CO.COR_DESCRICAO, P.PRO_COR) AS PRO_COR, P.PRO_GARANTIAESTENDIDA, P.PRO_PRAZOGARANTIA, "
           u"P.PRO_EMBALAGEM, P.PRO_PESO, P.PRO_ALTURA, P.PRO_LARGURA, P.PRO_COMPRIMENTO, P.PRO_METRAGEM, "
           u"P.PRO_UNIDBAIXA, P.PRO_FARMAPOPULAR, P.PRO_UNIDFARMAPOPULAR, P.PRO_PRECOFARMAPOPULAR, P.PRO_BALANCA, "
           u"P.PRO_AGUARDAFABRICA, P.PRO_TABFPGVENDA, P.PRO_CODIGOBAR, P.CLT_CODIGO, P.GRU_CODIGO, G.GRU_DESCONTO, "
           u"G.GRU_DESCRICAO, M.MAR_DESCRICAO, A.AMB_DESCRICAO, "
           u"CAST(IIF(I.IVD_OPERACAO = 'V', I.IVD_QTDE * COALESCE(P.PRO_PESO, 0), 0) AS NUMERIC(18,4)) AS IVD_PESOBRUTO "
           u"FROM ITENSVEN I INNER JOIN PRODUTOS P ON P.PRO_CODIGO = I.PRO_CODIGO "
           u"INNER JOIN GRUPOSPRO G ON G.GRU_CODIGO = P.GRU_CODIGO INNER JOIN MARCAS M ON M.MAR_CODIGO = P.MAR_CODIGO "
           u"LEFT JOIN AMBIENTES A ON A.AMB_CODIGO = I.AMB_CODIGO LEFT JOIN CORES CO ON CO.COR_CODIGO = I.COR_CODIGO "
           u"WHERE I.VEN_NUMERO = :VEN_NUMERO ORDER BY P.PRO_TIPO DESC, I.IVD_NUMERO"_s;
}

RegistrosVendas::RegistrosVendas(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto)
    : RegistrosDeclarados(con, std::move(listas), std::move(contexto))
{
    RegisterDeclaration vend(u"Vend"_s, u"VENDAS"_s, u"VEN_NUMERO"_s);
    vend.generator(u"GEN_NUMEROVEN"_s)
        .keepsCodigoRetorno()
        .select(sqlVend())
        .detail(dav(u"Itve"_s, u"ITENSVEN"_s, u"IVD_NUMERO"_s, u"GEN_NUMEROIVD"_s, sqlItve()))
        .detailField(u"TAM_CODIGO"_s, u"Tamanho"_s)
        .code(checaTamanhoVenda())
        .detailField(u"COR_CODIGO"_s, u"Cor"_s)
        .code(checaCorVenda())
        .detailField(u"AMB_CODIGO"_s, u"Ambiente"_s)
        .code(naLista(u"cdsAmbi"_s, u"AMB_CODIGO"_s, u"AMBIENTE não cadastrado"_s))
        .detailField(u"TRM_CODIGO"_s, u"Retirada"_s)
        .code(naLista(u"cdsTbrm"_s, u"TRM_CODIGO"_s, u"Código de Retirada não cadastrado"_s))
        .detailField(u"LOJ_CODIGO"_s, u"Loja"_s)
        .code(naLista(u"cdsLoja"_s, u"LOJ_CODIGO"_s, u"LOJA não cadastrada"_s))
        .detail(dav(u"Mont"_s, u"MONTAGENS"_s, u"MON_NUMERO"_s, u"GEN_NUMEROMON"_s,
                    u"SELECT M.*, S.TBS_DESCRICAO, P.PRO_DESCRICAO FROM MONTAGENS M "
                    u"LEFT JOIN TABELA_STATUS S ON S.TBS_CODIGO = M.TBS_CODIGO "
                    u"LEFT JOIN PRODUTOS P ON P.PRO_CODIGO = M.PRO_CODIGO WHERE M.VEN_NUMERO = :VEN_NUMERO"_s))
        .detailField(u"PRE_CODIGO"_s, u"Montador"_s)
        .code(naLista(u"cdsPres"_s, u"PRE_CODIGO"_s, u"MONTADOR não cadastrado"_s,
                      {{u"MON_COMISSAO"_s, u"PRE_COMISSAO"_s}}))
        .detailField(u"TBS_CODIGO"_s, u"Status"_s)
        .code(statusCheck())
        .detail(dav(u"Entr"_s, u"ENTREGAS"_s, u"ENT_NUMERO"_s, u"GEN_NUMEROENT"_s,
                    u"SELECT E.*, S.TBS_DESCRICAO FROM ENTREGAS E LEFT JOIN TABELA_STATUS S ON S.TBS_CODIGO = E.TBS_CODIGO "
                    u"WHERE E.VEN_NUMERO = :VEN_NUMERO"_s))
        .detailField(u"PRE_CODIGO"_s, u"Entregador"_s)
        .code(naLista(u"cdsPres"_s, u"PRE_CODIGO"_s, u"ENTREGADOR Não Cadastrado"_s))
        .detailField(u"AJU_CODIGO"_s, u"Ajudante"_s)
        .code(naLista(u"cdsPres"_s, u"PRE_CODIGO"_s, u"AJUDANTE não cadastrado"_s))
        .detailField(u"TBS_CODIGO"_s, u"Status da Entrega"_s)
        .code(statusCheck())
        .detail(dav(u"Proj"_s, u"PROJETOS"_s, u"PRJ_NUMERO"_s, u"GEN_NUMEROPRJ"_s,
                    u"SELECT J.*, P.PRE_APELIDO FROM PROJETOS J LEFT JOIN PRESTADORES P ON P.PRE_CODIGO = J.PRE_CODIGO "
                    u"WHERE J.VEN_NUMERO = :VEN_NUMERO"_s))
        .detailField(u"PRE_CODIGO"_s, u"Prestador"_s).required()
        .code(naLista(u"cdsPres"_s, u"PRE_CODIGO"_s, u"PRESTADOR DE SERVIÇOS não cadastrado"_s,
                      {{u"PRE_APELIDO"_s, u"PRE_APELIDO"_s}})
                  .zeroIsEmpty())
        .detail(dav(u"Segu"_s, u"SEGUROS"_s, u"SEG_NUMERO"_s, u"GEN_NUMEROSEG"_s,
                    u"SELECT S.*, P.PRO_DESCRICAO, M.MAR_DESCRICAO, P.PRO_PRAZOGARANTIA, G.PSG_DESCRICAO, G.PSG_PERCENTUAL "
                    u"FROM SEGUROS S INNER JOIN PRODUTOS P ON P.PRO_CODIGO = S.PRO_CODIGO "
                    u"LEFT JOIN MARCAS M ON M.MAR_CODIGO = P.MAR_CODIGO "
                    u"LEFT JOIN PRODUTOSSEGUROS G ON G.PSG_CODIGO = S.PSG_CODIGO WHERE S.VEN_NUMERO = :VEN_NUMERO"_s))
        .detailField(u"PRO_CODIGO"_s, u"Código do Produto"_s).required()
        .detailField(u"SEG_QTDE"_s, u"Quantidade"_s).required()
        .detailField(u"SEG_VRUNIT"_s, u"Valor Unitário"_s).required()
        .detailField(u"SEG_VRPRODUTO"_s, u"Valor do Serviço"_s).required()
        .detailField(u"SEG_DATALANC"_s, u"Data de Lançamento"_s).required().mask(u"99/99/9999;1;_"_s)
        .detailField(u"SEG_INIC_GAR_FAB"_s, u"Inicio da Garantia do Fabricante"_s).required().mask(u"99/99/9999;1;_"_s)
        .detailField(u"SEG_FIM_GAR_FAB"_s, u"Fim da Garantia do Fabricante"_s).required().mask(u"99/99/9999;1;_"_s)
        .detailField(u"SEG_INIC_GAR_SEG"_s, u"Inicio da Garantia do Seguro"_s).required().mask(u"99/99/9999;1;_"_s)
        .detailField(u"SEG_FIM_GAR_SEG"_s, u"Fim da Garantia do Seguro"_s).required().mask(u"99/99/9999;1;_"_s)
        .detailField(u"VEN_NUMEROREF"_s, u"Venda Referenciada"_s)
        .code(CodeCheck::byQuery(u"SELECT VEN_NUMERO FROM VENDAS WHERE VEN_NUMERO = :CODIGO"_s,
                                 u"No. Venda Referenciada não localizada"_s)
                  .zeroIsEmpty())
        .detailField(u"PRO_CODIGOREF"_s, u"Produto Referenciado"_s)
        .code(CodeCheck::byQuery(u"SELECT PRO_DESCRICAO FROM PRODUTOS WHERE PRO_CODIGO = :CODIGO"_s,
                                 u"PRODUTO não cadastrado"_s))
        .detailField(u"USU_CODIGO"_s, u"Usuário"_s)
        .code(naLista(u"cdsUsua"_s, u"USU_CODIGO"_s, u"USUÁRIO não cadastrado"_s).zeroIsEmpty())
        .detail(dav(u"Cons"_s, u"VENDAS_CONSIGNADAS"_s, u"VCO_NUMERO"_s, u"GEN_NUMEROVCO"_s,
                    u"SELECT V.*, S.SIT_DESCRICAO FROM VENDAS_CONSIGNADAS V LEFT JOIN SITUACAO S "
                    u"ON S.SIT_CODIGO = V.SIT_CODIGO WHERE V.VEN_NUMERO = :VEN_NUMERO"_s))
        .detailField(u"SIT_CODIGO"_s, u"Situação"_s)
        .code(naLista(u"cdsSitu"_s, u"SIT_CODIGO"_s, u"SITUAÇÃO não cadastrada"_s,
                      {{u"SIT_DESCRICAO"_s, u"SIT_DESCRICAO"_s}}))
        .detail(dav(u"Cccl"_s, u"CCC"_s, u"CCC_NUMERO"_s, u"GEN_NUMEROCCC"_s,
                    u"SELECT C.*, F.FPG_DESCRICAO, B.CBA_TITULAR FROM CCC C "
                    u"LEFT JOIN FORMASPAG F ON F.FPG_CODIGO = C.FPG_CODIGO "
                    u"LEFT JOIN CONTAS_BANC B ON B.CBA_CONTA = C.CBA_CONTA "
                    u"WHERE C.VEN_NUMERO = :VEN_NUMERO AND C.CCC_TIPODOC = 'R'"_s))
        .detailField(u"FPG_CODIGO"_s, u"Forma de Pagamento"_s)
        .code(naLista(u"cdsForm"_s, u"FPG_CODIGO"_s, u"FORMA DE PAGAMENTO não cadastrada"_s,
                      {{u"FPG_DESCRICAO"_s, u"FPG_DESCRICAO"_s}, {u"CCC_DIASVENCIMENTO"_s, u"FPG_DIASVENCIMENTO"_s}}))
        .detailField(u"CBA_CONTA"_s, u"Conta"_s)
        .code(CodeCheck::byQuery(Tdmccc::sqlInfoCont(), u"C\\B não Cadastrada"_s,
                                 {{u"CBA_TITULAR"_s, u"CBA_TITULAR"_s}}))
        .field(u"VEN_NUMERO"_s, u"Número"_s).required()
        .field(u"CLI_CODIGO"_s, u"Cliente"_s).required()
        .field(u"LOJ_CODIGO"_s, u"Loja"_s).required()
        .field(u"FUN_CODIGO"_s, u"Vendedor"_s).required()
        .field(u"VEN_TIPO"_s, u"Tipo de venda"_s).required()
        .field(u"FEN_CODIGO"_s, u"Forma de Entrada"_s).required()
        .field(u"VEN_DATA"_s, u"Data"_s).required()
        .field(u"PRP_CODIGO"_s, u"Prazo de Pagamento"_s)
        .field(u"GER_CODIGO"_s, u"Gerente"_s)
        .code(funcionario(u"GERENTE não cadastrado"_s, u"GER_COMISSAO"_s, u"FUN_COMISSAO_GERENTE"_s))
        .field(u"SUP_CODIGO"_s, u"Supervisor"_s)
        .code(funcionario(u"SUPERVISOR não cadastrado"_s, u"SUP_COMISSAO"_s, u"FUN_COMISSAO_SUPERVISOR"_s))
        .field(u"PRE_CODIGO"_s, u"Intermediador"_s)
        .code(naLista(u"cdsPres"_s, u"PRE_CODIGO"_s, u"INTERMEDIADOR não cadastrado"_s,
                      {{u"PRE_COMISSAO"_s, u"PRE_COMISSAO"_s}}))
        .field(u"TRA_CODIGO"_s, u"Transportadora"_s)
        .code(CodeCheck::byQuery(u"SELECT TRA_FANTASIA FROM TRANSPORTADORAS WHERE TRA_CODIGO = :CODIGO"_s,
                                 u"TRANSPORTADORA não cadastrada"_s, {{u"TRA_FANTASIA"_s, u"TRA_FANTASIA"_s}}))
        .field(u"FIA_CODIGO"_s, u"Avalista"_s)
        .code(CodeCheck::byQuery(u"SELECT CLI_CODIGO FROM CLIENTES WHERE CLI_CODIGO = :CODIGO"_s,
                                 u"CLIENTE AVALISTA não cadastrado"_s))
        .field(u"VEN_UFCRM"_s, u"UF do CRM"_s)
        .code(naLista(u"cdsEsta"_s, u"EST_CODIGO"_s, u"UF não existe"_s));
    for (int n = 1; n <= 5; ++n)
        vend.field(u"FAT_CODIGO%1"_s.arg(n), u"Fator %1"_s.arg(n))
            .code(naLista(u"cdsFato"_s, u"FAT_CODIGO"_s, u"FATOR não cadastrado"_s).zeroIsEmpty());
    declara(std::move(vend));

    // The other document trees: their rules come with the forms that edit them.
    // `campos` adds the row's own field declarations.
    auto arvore = [this](const QString& stem, const QString& tabela, const QString& chave, const QString& gerador,
                         const QString& sql, QList<DetailDeclaration> detalhes = {},
                         const std::function<void(RegisterDeclaration&)>& campos = {}) {
        RegisterDeclaration d(stem, tabela, chave);
        if (campos)
            campos(d);
        if (!gerador.isEmpty())
            d.generator(gerador).keepsCodigoRetorno();
        if (!sql.isEmpty())
            d.select(sql);
        for (DetailDeclaration& det : detalhes)
            d.detail(std::move(det));
        declara(std::move(d));
    };
    auto det = [](const QString& stem, const QString& tabela, const QString& chaves, const QString& gerador) {
        const QString mestre = chaves.section(QLatin1Char(';'), 0, 0);
        return detalhe(stem, tabela, chaves, u"SELECT * FROM %1 WHERE %2 = :%2"_s.arg(tabela, mestre), gerador);
    };
    // The fiscal exit with its items, payment lines and card lines.
    RegisterDeclaration saia(u"Saia"_s, u"SAIDAS_APOIO"_s, u"SDA_NUMERO"_s);
    saia.generator(u"GEN_NUMEROSDA"_s)
        .keepsCodigoRetorno()
        .select(u"SELECT S.*, C.CLI_NOME, C.CLI_ENDERECO, C.CLI_BAIRRO, C.CLI_UF, C.CLI_FONE, C.CLI_CPF_CNPJ, C.CLI_CEP, "
                u"C.CLI_NUMERO, C.MUN_CODIGO, C.CLI_TIPOCAD, C.CLI_PRECO, E.ECF_DESCRICAO, A.AID_DESCRICAO, "
                u"CAST(CASE S.SDA_FORMAEMISSAO WHEN '1' THEN 'NORMAL' WHEN '2' THEN 'CONTIGÊNCIA' ELSE 'SEM EMISSÃO' END "
                u"AS VARCHAR(11)) AS SDA_FORMAEMISSAODESCRICAO FROM SAIDAS_APOIO S "
                u"INNER JOIN CLIENTES C ON C.CLI_CODIGO = S.CLI_CODIGO LEFT JOIN EQUIP_ECF E ON E.ECF_CODIGO = S.ECF_CODIGO "
                u"LEFT JOIN AIDF A ON A.AID_CODIGO = S.AID_CODIGO WHERE S.SDA_NUMERO = :SDA_NUMERO"_s)
        .field(u"SDA_NUMERO"_s, u"Número"_s).required()
        .field(u"CLI_CODIGO"_s, u"Código do Cliente"_s).required()
        .code(CodeCheck::byQuery(u"SELECT CLI_NOME, CLI_ENDERECO, CLI_BAIRRO, MUN_CODIGO, CLI_UF, CLI_FONE, CLI_CPF_CNPJ, "
                                 u"CLI_NUMERO, CLI_PRECO FROM CLIENTES WHERE CLI_CODIGO = :CODIGO"_s,
                                 u"CLIENTE Não Cadastrado"_s,
                                 {{u"CLI_NOME"_s, u"CLI_NOME"_s}, {u"CLI_ENDERECO"_s, u"CLI_ENDERECO"_s},
                                  {u"CLI_BAIRRO"_s, u"CLI_BAIRRO"_s}, {u"MUN_CODIGO"_s, u"MUN_CODIGO"_s},
                                  {u"CLI_UF"_s, u"CLI_UF"_s}, {u"CLI_FONE"_s, u"CLI_FONE"_s},
                                  {u"CLI_CPF_CNPJ"_s, u"CLI_CPF_CNPJ"_s}, {u"CLI_NUMERO"_s, u"CLI_NUMERO"_s},
                                  {u"CLI_PRECO"_s, u"CLI_PRECO"_s}}))
        .field(u"SIT_CODIGO"_s, u"Código da Situação"_s).required()
        .field(u"LOJ_CODIGO"_s, u"Código da Loja"_s).required()
        .field(u"SDA_DATA"_s, u"Data"_s).required().mask(u"99/99/9999;1;_"_s)
        .field(u"SDA_TIPOMOV"_s, u"Tipo de Movimento"_s).required()
        .field(u"SDA_ESPECIE"_s, u"Espécie de Fisco"_s)
        .field(u"SDA_PRAZO"_s, u"Prazo de Pagamento"_s)
        .field(u"NAF_CFOP"_s, u"Código da Natureza Fiscal"_s)
        .field(u"ECF_CODIGO"_s, u"Equipamento ECF"_s)
        .code(CodeCheck::byQuery(u"SELECT ECF_DESCRICAO, ECF_NOECF FROM EQUIP_ECF WHERE ECF_CODIGO = :CODIGO"_s,
                                 u"EQUIPAMENTO ECF não cadastrado"_s,
                                 {{u"ECF_DESCRICAO"_s, u"ECF_DESCRICAO"_s}, {u"SDA_NOECF"_s, u"ECF_NOECF"_s}}))
        .field(u"AID_CODIGO"_s, u"AIDF"_s)
        .code(CodeCheck::byColumn(u"AIDF"_s, u"AID_CODIGO"_s, u"AID_DESCRICAO"_s, u"AID_DESCRICAO"_s,
                                  u"Número AIDF não cadastrado"_s))
        .detail(detalhe(u"Itsa"_s, u"ITENS_SDA"_s, u"SDA_NUMERO;ISA_NUMERO"_s,
                        u"SELECT I.*, P.PRO_DESCFISCAL, P.PRO_IPI, P.PRO_ICMS, P.PRO_TITULONS, P.PRO_NS, P.PRO_NCM, "
                        u"P.PRO_TAM FROM ITENS_SDA I LEFT JOIN PRODUTOS P ON P.PRO_CODIGO = I.PRO_CODIGO "
                        u"WHERE I.SDA_NUMERO = :SDA_NUMERO ORDER BY I.ISA_NUMERO"_s,
                        u"GEN_NUMEROISA"_s))
        .detailField(u"PRO_CODIGO"_s, u"Produto"_s).required()
        .detailField(u"ISA_QTDE"_s, u"Quantidade"_s).required()
        .detailField(u"NAF_CFOP"_s, u"CFOP"_s).required()
        .detailField(u"ICM_CODIGO"_s, u"CST de ICMS"_s).required()
        .code(naLista(u"cdsCicm"_s, u"ICM_CODIGO"_s, u"CST DE ICMS não cadastrada"_s))
        .detailField(u"COF_CODIGO"_s, u"CST de COFINS"_s).required()
        .code(naLista(u"cdsCcof"_s, u"COF_CODIGO"_s, u"CST DE COFINS não cadastrada"_s))
        .detailField(u"PIS_CODIGO"_s, u"CST de PIS"_s).required()
        .detailField(u"CIS_CODIGO"_s, u"CEST"_s)
        .code(naLista(u"cdsCest"_s, u"CIS_CODIGO"_s, u"Código Especificador Substituíção Tributária não cadastrado"_s)
                  .zeroIsEmpty())
        .detail(detalhe(u"Fisa"_s, u"FINANCEIROSDA"_s, u"SDA_NUMERO;FIN_NUMERO"_s,
                        u"SELECT F.*, P.FPG_DESCRICAO, L.PLP_DESCRICAO FROM FINANCEIROSDA F "
                        u"LEFT JOIN FORMASPAG P ON P.FPG_CODIGO = F.FPG_CODIGO "
                        u"LEFT JOIN PLANOSPAG L ON L.PLP_CODIGO = F.PLP_CODIGO "
                        u"WHERE F.SDA_NUMERO = :SDA_NUMERO ORDER BY F.FIN_NUMERO"_s,
                        u"GEN_NUMEROFSD"_s))
        .detailField(u"PLP_CODIGO"_s, u"Plano de Pagamento"_s).required()
        .detailField(u"FIN_VALORPAGO"_s, u"Valor Pago"_s).required()
        .detailField(u"FIN_FINANCEIRO"_s, u"Financeiro"_s).required()
        .detailField(u"FPG_CODIGO"_s, u"Forma de Pagamento"_s).required()
        .code(naLista(u"cdsForm"_s, u"FPG_CODIGO"_s, u"Forma de Pagamento não cadastrada"_s,
                      {{u"FPG_DESCRICAO"_s, u"FPG_DESCRICAO"_s}}))
        .detail(detalhe(u"Tefs"_s, u"TEFSDA"_s, u"SDA_NUMERO;TEF_NUMERO"_s,
                        u"SELECT T.*, P.FPG_DESCRICAO FROM TEFSDA T LEFT JOIN FORMASPAG P ON P.FPG_CODIGO = T.FPG_CODIGO "
                        u"WHERE T.SDA_NUMERO = :SDA_NUMERO ORDER BY T.TEF_NUMERO"_s,
                        u"GEN_NUMEROTEFS"_s))
        .detailField(u"FPG_CODIGO"_s, u"Forma de Pagamento"_s)
        .code(naLista(u"cdsForm"_s, u"FPG_CODIGO"_s, u"Forma de Pagamento não cadastrada"_s,
                      {{u"FPG_DESCRICAO"_s, u"FPG_DESCRICAO"_s}}));
    declara(std::move(saia));
    // A sales proposal: the customer's data it shows, its three payment lines' instalments
    // (placeholders the module computes), its items.
    RegisterDeclaration prop(u"Prop"_s, u"PROPOSTAS"_s, u"PRO_NUMERO"_s);
    prop.generator(u"GEN_NUMEROPRO"_s)
        .keepsCodigoRetorno()
        .select(u"SELECT P.*, C.CLI_NOME, C.CLI_FANTASIA, C.CLI_ENDERECO, C.CLI_BAIRRO, C.CLI_UF, C.CLI_CEP, C.CLI_FONE, "
                u"C.CLI_FAX, C.CLI_CELULAR, C.CLI_CPF_CNPJ, C.CLI_IDENTIDADE, C.MUN_CODIGO, C.CLI_NUMERO, "
                u"C.CLI_COMPL_ENDERECO, C.CLI_PONTOREF, C.CLI_PRECO, C.CLI_TIPOCAD, C.CLI_SPC, C.CLI_LN, C.CLI_BLOQUEIO, "
                u"T.TRA_FANTASIA, R.PRE_APELIDO, R.PRE_NOME, F.FCA_NOME, CAST(0 AS NUMERIC(18,4)) AS PRO_P1, "
                u"CAST(0 AS NUMERIC(18,4)) AS PRO_P2, CAST(0 AS NUMERIC(18,4)) AS PRO_P3 FROM PROPOSTAS P "
                u"LEFT JOIN CLIENTES C ON C.CLI_CODIGO = P.CLI_CODIGO "
                u"LEFT JOIN TRANSPORTADORAS T ON T.TRA_CODIGO = P.TRA_CODIGO "
                u"LEFT JOIN PRESTADORES R ON R.PRE_CODIGO = P.PRE_CODIGO LEFT JOIN FUNCOES F ON F.FCA_CODIGO = R.FCA_CODIGO "
                u"WHERE P.PRO_NUMERO = :PRO_NUMERO"_s)
        .detail(detalhe(u"Itpr"_s, u"ITENSPRO"_s, u"PRO_NUMERO;IPR_NUMERO"_s,
                        u"SELECT I.*, P.PRO_DESCRICAO, P.PRO_COR, P.PRO_TAM, P.PRO_REF, P.PRO_GRADE, P.PRO_UNIDMEDIDA, "
                        u"P.PRO_UNIDADE, P.PRO_PESO, P.PRO_PESOLIQUIDO, P.PRO_FRACIONADO, P.PRO_METRAGEM, A.AMB_DESCRICAO, "
                        u"T.TEC_DESCRICAO, E.PES_DESCRICAO FROM ITENSPRO I LEFT JOIN PRODUTOS P ON P.PRO_CODIGO = I.PRO_CODIGO "
                        u"LEFT JOIN AMBIENTES A ON A.AMB_CODIGO = I.AMB_CODIGO LEFT JOIN TECIDOS T ON T.TEC_CODIGO = I.TEC_CODIGO "
                        u"LEFT JOIN PES E ON E.PES_CODIGO = I.PES_CODIGO WHERE I.PRO_NUMERO = :PRO_NUMERO ORDER BY I.IPR_NUMERO"_s,
                        u"GEN_NUMEROIPR"_s))
        .detailField(u"AMB_CODIGO"_s, u"Ambiente"_s)
        .code(naLista(u"cdsAmbi"_s, u"AMB_CODIGO"_s, u"AMBIENTE não cadastrado"_s, {{u"AMB_DESCRICAO"_s, u"AMB_DESCRICAO"_s}}))
        .detailField(u"TAM_CODIGO"_s, u"Tamanho"_s)
        .code(checaTamanhoVenda())
        .detailField(u"COR_CODIGO"_s, u"Cor"_s)
        .code(checaCorVenda())
        .detailField(u"TEC_CODIGO"_s, u"Tecido"_s)
        .code(CodeCheck::byColumn(u"TECIDOS"_s, u"TEC_CODIGO"_s, u"TEC_DESCRICAO"_s, u"TEC_DESCRICAO"_s,
                                  u"TECIDO não cadastrado"_s))
        .detailField(u"PES_CODIGO"_s, u"Pé"_s)
        .code(CodeCheck::byColumn(u"PES"_s, u"PES_CODIGO"_s, u"PES_DESCRICAO"_s, u"PES_DESCRICAO"_s,
                                  u"PÉ não cadastrado"_s))
        .detailField(u"TRM_CODIGO"_s, u"Retirada"_s)
        .code(naLista(u"cdsTbrm"_s, u"TRM_CODIGO"_s, u"Código de Retirada não cadastrado"_s))
        .detailField(u"LOJ_CODIGO"_s, u"Loja"_s)
        .code(naLista(u"cdsLoja"_s, u"LOJ_CODIGO"_s, u"LOJA não cadastrada"_s))
        .field(u"FUN_CODIGO"_s, u"Vendedor"_s)
        .code(naLista(u"cdsFunc"_s, u"FUN_CODIGO"_s, u"VENDEDOR não cadastrado"_s))
        .field(u"TRA_CODIGO"_s, u"Transportadora"_s)
        .code(CodeCheck::byQuery(u"SELECT TRA_FANTASIA FROM TRANSPORTADORAS WHERE TRA_CODIGO = :CODIGO"_s,
                                 u"TRANSPORTADORA não cadastrada"_s, {{u"TRA_FANTASIA"_s, u"TRA_FANTASIA"_s}}))
        .field(u"PRE_CODIGO"_s, u"Corretor"_s)
        .code(CodeCheck::byQuery(u"SELECT PRE_NOME, PRE_APELIDO FROM PRESTADORES WHERE PRE_CODIGO = :CODIGO"_s,
                                 u"CORRETOR não cadastrado"_s,
                                 {{u"PRE_NOME"_s, u"PRE_NOME"_s}, {u"PRE_APELIDO"_s, u"PRE_APELIDO"_s}}));
    declara(std::move(prop));
    arvore(u"Simu"_s, u"SIMULADOR"_s, u"SIM_NUMERO"_s, u"GEN_NUMEROSIM"_s,
           u"SELECT S.*, C.CLI_NOME, C.CLI_SPC, C.CLI_LN, C.CLI_BLOQUEIO, C.CLI_LIMITE, C.CLI_FANTASIA, C.CLI_ENDERECO, "
           u"C.CLI_NUMERO, C.CLI_BAIRRO, C.CLI_CEP, C.MUN_CODIGO, C.CLI_UF, C.CLI_FONE, C.CLI_CELULAR, C.CLI_CELULAR2, "
           u"C.CLI_CPF_CNPJ, C.CLI_PONTOREF, C.CLI_IDENTIDADE, C.CLI_COMPL_ENDERECO, C.CLI_RENDA, C.CLI_OUTRASRENDAS, "
           u"C.CLI_PRECO, C.CLI_CARTAO, C.CLI_TIPOCAD, R.ROT_NOME, "
           u"L.LOJ_NOMEABR, F.FUN_APELIDO, T.SIT_DESCRICAO, U.USU_APELIDO FROM SIMULADOR S "
           u"LEFT JOIN CLIENTES C ON C.CLI_CODIGO = S.CLI_CODIGO LEFT JOIN LOJAS L ON L.LOJ_CODIGO = S.LOJ_CODIGO "
           u"LEFT JOIN ROTAS R ON R.ROT_CODIGO = S.ROT_CODIGO "
           u"LEFT JOIN FUNCIONARIOS F ON F.FUN_CODIGO = S.FUN_CODIGO LEFT JOIN SITUACAO T ON T.SIT_CODIGO = S.SIT_CODIGO "
           u"LEFT JOIN USUARIOS U ON U.USU_CODIGO = S.USU_CODIGO WHERE S.SIM_NUMERO = :SIM_NUMERO"_s,
           {det(u"Itsm"_s, u"ITENSSIM"_s, u"SIM_NUMERO;ISM_NUMERO"_s, u"GEN_NUMEROISM"_s),
            // Numbered from the DAV lines' series: a line copied into a sale keeps its number.
            detalhe(u"Segs"_s, u"SIMULADORSEGUROS"_s, u"SIM_NUMERO;SEG_NUMERO"_s,
                    u"SELECT S.*, P.PRO_DESCRICAO, M.MAR_DESCRICAO, P.PRO_PRAZOGARANTIA, G.PSG_DESCRICAO, "
                    u"G.PSG_PERCENTUAL FROM SIMULADORSEGUROS S INNER JOIN PRODUTOS P ON P.PRO_CODIGO = S.PRO_CODIGO "
                    u"LEFT JOIN MARCAS M ON M.MAR_CODIGO = P.MAR_CODIGO "
                    u"LEFT JOIN PRODUTOSSEGUROS G ON G.PSG_CODIGO = S.PSG_CODIGO WHERE S.SIM_NUMERO = :SIM_NUMERO"_s,
                    u"GEN_NUMEROSEG"_s)});
    // The popular-pharmacy password of an employee is a third party's secret: kept encrypted,
    // shown masked, never in a grid.
    RegisterDeclaration func(u"Func"_s, u"FUNCIONARIOS"_s, u"FUN_CODIGO"_s);
    func.generator(u"GEN_CODIGOFUN"_s)
        .keepsCodigoRetorno()
        .select(u"SELECT F.*, O.FCA_NOME, K.FCT_DESCRICAO, D.DEP_DESCRICAO FROM FUNCIONARIOS F "
                u"LEFT JOIN FUNCOES O ON O.FCA_CODIGO = F.FCA_CODIGO LEFT JOIN FUNC_CATEGORIAS K ON K.FCT_CODIGO = F.FCT_CODIGO "
                u"LEFT JOIN DEPARTAMENTOS D ON D.DEP_CODIGO = F.DEP_CODIGO WHERE F.FUN_CODIGO = :FUN_CODIGO"_s)
        .field(u"FUN_SENHAFP"_s, u"Senha Farmácia Popular"_s).encrypted().notInGrid()
        .field(u"FCA_CODIGO"_s, u"Função"_s)
        .code(CodeCheck::byColumn(u"FUNCOES"_s, u"FCA_CODIGO"_s, u"FCA_NOME"_s, u"FCA_NOME"_s, u"FUNÇÃO não cadastrada"_s))
        .field(u"DEP_CODIGO"_s, u"Departamento"_s)
        .code(CodeCheck::byColumn(u"DEPARTAMENTOS"_s, u"DEP_CODIGO"_s, u"DEP_DESCRICAO"_s, u"DEP_DESCRICAO"_s,
                                  u"DEPARTAMENTO não cadastrado"_s))
        .field(u"FCT_CODIGO"_s, u"Categoria"_s)
        .code(CodeCheck::byColumn(u"FUNC_CATEGORIAS"_s, u"FCT_CODIGO"_s, u"FCT_DESCRICAO"_s, u"FCT_DESCRICAO"_s,
                                  u"CATEGORIA não cadastrada"_s))
        .field(u"LOJ_CODIGO"_s, u"Loja de Lotação"_s)
        .code(naLista(u"cdsLoja"_s, u"LOJ_CODIGO"_s, u"LOJA Não Cadastrada"_s))
        .detail(detalhe(u"Depe"_s, u"FUNC_DEPENDENTES"_s, u"FUN_CODIGO;FDP_CODIGO"_s,
                        u"SELECT * FROM FUNC_DEPENDENTES WHERE FUN_CODIGO = :FUN_CODIGO ORDER BY FDP_NOME"_s,
                        u"GEN_CODIGOFDP"_s))
        .detailField(u"FDP_NOME"_s, u"Nome"_s).required()
        .detailField(u"MUN_CODIGO"_s, u"Cidade"_s).required()
        .code(naLista(u"cdsMuni"_s, u"MUN_CODIGO"_s, u"MUNICÍPIO não cadastrado"_s).zeroIsEmpty())
        .detail(detalhe(u"Fefp"_s, u"FUNCIONARIOSEVENTOSFOLHA"_s, u"FUN_CODIGO;FEF_NUMERO"_s,
                        u"SELECT F.*, E.EFP_DESCRICAO FROM FUNCIONARIOSEVENTOSFOLHA F "
                        u"LEFT JOIN EVENTOSFOLHAPAG E ON E.EFP_CODIGO = F.EFP_CODIGO "
                        u"WHERE F.FUN_CODIGO = :FUN_CODIGO ORDER BY F.FEF_ANOMES"_s,
                        u"GEN_NUMEROFEF"_s))
        .detailField(u"EFP_CODIGO"_s, u"Evento"_s).required()
        .code(CodeCheck::byColumn(u"EVENTOSFOLHAPAG"_s, u"EFP_CODIGO"_s, u"EFP_DESCRICAO"_s, u"EFP_DESCRICAO"_s,
                                  u"EVENTO não cadastrado"_s))
        .detailField(u"FEF_ANOMES"_s, u"Ano/Mês"_s).required()
        .detail(detalhe(u"Esca"_s, u"ESCALAS"_s, u"FUN_CODIGO;ESC_NUMERO"_s,
                        u"SELECT E.*, CAST(CASE E.DIA_CODIGO WHEN 1 THEN 'SEGUNDA' WHEN 2 THEN 'TERÇA' WHEN 3 THEN 'QUARTA' "
                        u"WHEN 4 THEN 'QUINTA' WHEN 5 THEN 'SEXTA' WHEN 6 THEN 'SABADO' ELSE 'DOMINGO' END AS VARCHAR(7)) "
                        u"AS DIA_DESCRICAO FROM ESCALAS E WHERE E.FUN_CODIGO = :FUN_CODIGO ORDER BY E.DIA_CODIGO"_s,
                        u"GEN_NUMEROESC"_s))
        .detailField(u"DIA_CODIGO"_s, u"Dia da Semana"_s).required();
    declara(std::move(func));
    arvore(u"Fcao"_s, u"FUNCOES"_s, u"FCA_CODIGO"_s, u"GEN_CODIGOFCA"_s, QString());
    // A load order groups DAVs for production; its rows show each DAV's customer and totals.
    RegisterDeclaration cgop(u"Cgop"_s, u"CARGAORDEMPRODUCAO"_s, u"COP_NUMERO"_s);
    cgop.generator(u"GEN_NUMEROCOP"_s)
        .keepsCodigoRetorno()
        .detail(detalhe(u"Icop"_s, u"CARGAORDEMPRODUCAOITENS"_s, u"COP_NUMERO;VEN_NUMERO"_s,
                        u"SELECT I.COP_NUMERO, I.VEN_NUMERO, C.CLI_NOME, C.CLI_FANTASIA, V.VEN_TOTALLIQUIDO, V.VEN_QUANT "
                        u"FROM CARGAORDEMPRODUCAOITENS I INNER JOIN VENDAS V ON V.VEN_NUMERO = I.VEN_NUMERO "
                        u"INNER JOIN CLIENTES C ON C.CLI_CODIGO = V.CLI_CODIGO WHERE I.COP_NUMERO = :COP_NUMERO"_s))
        .field(u"COP_NUMERO"_s, u"Número"_s).required()
        .field(u"COP_DATA"_s, u"Data"_s).required().mask(u"99/99/9999;1;_"_s)
        .field(u"USU_CODIGO"_s, u"Usuário"_s).required()
        .field(u"LOJ_CODIGO"_s, u"Loja"_s).required()
        .code(naLista(u"cdsLoja"_s, u"LOJ_CODIGO"_s, u"LOJA não cadastrada"_s))
        .field(u"SIT_CODIGO"_s, u"Situação"_s).required()
        .field(u"COP_OBS"_s, u"Observação"_s);
    declara(std::move(cgop));
    // A printer's daily Z-reduction, keyed by date and printer; a missing value is named by its label.
    RegisterDeclaration redr(u"Redr"_s, u"RESUMODIARIOREDUCAO"_s, u"RDR_DATA;ECF_CODIGO"_s);
    redr.select(u"SELECT R.*, E.ECF_DESCRICAO FROM RESUMODIARIOREDUCAO R INNER JOIN EQUIP_ECF E "
                u"ON E.ECF_CODIGO = R.ECF_CODIGO WHERE R.RDR_DATA = :RDR_DATA AND R.ECF_CODIGO = :ECF_CODIGO"_s)
        .field(u"RDR_DATA"_s, u"Data não digitada"_s).required().mask(u"99/99/9999;1;_"_s)
        .field(u"ECF_CODIGO"_s, u"Código é equipamento não digitado"_s).required()
        .code(CodeCheck::byQuery(u"SELECT ECF_DESCRICAO, ECF_NOECF FROM EQUIP_ECF WHERE ECF_CODIGO = :CODIGO"_s,
                                 u"EQUIPAMENTO ECF não cadastrado"_s,
                                 {{u"ECF_DESCRICAO"_s, u"ECF_DESCRICAO"_s}, {u"RDR_NOECF"_s, u"ECF_NOECF"_s}}))
        .field(u"USU_CODIGO"_s, u"Usuário"_s).required()
        .field(u"RDR_CCO_REDUCAO"_s, u"CCO da redução não digitado"_s).required()
        .field(u"RDR_CCO_REDUCAO_INI"_s, u"Número do COO inicial da redução não digitado"_s).required()
        .field(u"RDR_CCO_REDUCAO_FIN"_s, u"Número do COO final da redução não digitado"_s).required()
        .field(u"RDR_CRO"_s, u"Contador de reinício de operação não digitado"_s).required()
        .field(u"RDR_CRZ"_s, u"Número do contador de redução não digitado"_s).required()
        .field(u"RDR_NOECF"_s, u"Número do ECF"_s).required();
    declara(std::move(redr));
    arvore(u"Medi"_s, u"MEDICOS"_s, u"MED_CRM;MED_UF"_s, QString(),
           u"SELECT * FROM MEDICOS WHERE MED_CRM = :MED_CRM AND MED_UF = :MED_UF"_s);
}

void RegistrosVendas::regras(const QString& stem, Register& reg)
{
    if (aoConstruir)
        aoConstruir(stem, reg);
}

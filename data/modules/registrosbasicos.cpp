#include "data/modules/registrosbasicos.h"

#include "core/dialogs.h"
#include "core/formatting.h"
#include "data/dataset/sqlconnection.h"
#include "data/dataset/sqlprovider.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "core/validation.h"

using namespace Qt::StringLiterals;

namespace {

using namespace declaracoes;
using Pairs = Pares;

CodeCheck loja(Pairs copias = {})
{
    return naLista(u"cdsLoja"_s, u"LOJ_CODIGO"_s, u"LOJA não cadastrada"_s, std::move(copias));
}

// The account of the chart of accounts by its (trimmed) code.
CodeCheck conta(const QString& campo)
{
    return CodeCheck::byQuery(u"SELECT PCC_DESCRICAO FROM PLANOCONTASCONTABIL WHERE PCC_CODIGO = :CODIGO"_s,
                              u"CONTA não cadastrada"_s, {{campo, u"PCC_DESCRICAO"_s}});
}

// A fiscal code table of the "EFD" menu: code and description required, right 86.
// `gerador` numbers a new row when it is saved; without one the official code is typed.
RegisterDeclaration tabelaFiscal(const QString& stem, const QString& tabela, const QString& chave, const QString& campo,
                                 const QString& titulo, const QString& listagem, bool descricaoObrigatoria = true,
                                 const QString& gerador = QString())
{
    return simples(stem, tabela, chave, gerador, campo, u"Descrição"_s, descricaoObrigatoria)
        .caption(u"Dazuziv Ezirozired - "_s + titulo)
        .module(86)
        .listing(listagem);
}

CodeCheck planoAtivo(const QString& mensagem = u"Plano de Pagamento não cadastrado."_s)
{
    return CodeCheck::byQuery(u"SELECT PLP_DESCRICAO FROM PLANOSPAG WHERE PLP_CODIGO = :CODIGO AND PLP_SITUACAO = 'A'"_s,
                              mensagem, {{u"PLP_DESCRICAO"_s, u"PLP_DESCRICAO"_s}});
}

FieldDeclaration campo(const QString& nome, const QString& rotulo, int largura, bool obrigatorio = false,
                       bool somenteLeitura = false)
{
    FieldDeclaration f;
    f.name = nome;
    f.label = rotulo;
    f.width = largura;
    f.required = obrigatorio;
    f.readOnly = somenteLeitura;
    return f;
}

// Targets per store of one hierarchy level, edited on their own "Metas" page.
DetailDeclaration metas(const QString& stem, const QString& tabela, const QString& prefixo, const QString& chaveMestre)
{
    DetailDeclaration d =
        detalhe(stem, tabela, chaveMestre + u";"_s + prefixo + u"_ANO;"_s + prefixo + u"_MES;LOJ_CODIGO"_s,
                u"SELECT D.*, L.LOJ_NOMEABR FROM %1 D INNER JOIN LOJAS L ON L.LOJ_CODIGO = D.LOJ_CODIGO "
                u"WHERE D.%2 = :%2 ORDER BY D.%3_ANO, D.%3_MES, D.LOJ_CODIGO"_s.arg(tabela, chaveMestre, prefixo));
    d.caption = u"Metas"_s;
    d.ownPage = true;
    const QString p = prefixo + u"_"_s;
    FieldDeclaration loja = campo(u"LOJ_CODIGO"_s, u"Loja"_s, 4, true);
    loja.code = naLista(u"cdsLoja"_s, u"LOJ_CODIGO"_s, u"LOJA não cadastrada"_s, {{u"LOJ_NOMEABR"_s, u"LOJ_NOMEABR"_s}});
    d.fields = {campo(p + u"MES"_s, u"Mês"_s, 3, true), campo(p + u"ANO"_s, u"Ano"_s, 5, true), loja,
                campo(u"LOJ_NOMEABR"_s, u"Loja"_s, 15, false, true),
                campo(p + u"VALORMETAVENDA"_s, u"Vlr. Meta Venda"_s, 12), campo(p + u"QTDMETAVENDA"_s, u"Qtd. Meta Venda"_s, 12),
                campo(p + u"VALORMETACOMPRA"_s, u"Vlr. Meta Compra"_s, 12),
                campo(p + u"QTDMETACOMPRA"_s, u"Qtd. Meta Compra"_s, 12),
                campo(p + u"MARGEMLUCROLIQUIDO"_s, u"% Margem Lucro Líquido"_s, 8)};
    return d;
}

// A supplier by code, refused when missing or inactive.
Field::Validate fornecedorAtivo(SqlConnection& con)
{
    return [&con](Field&, const QVariant& v) {
        if (v.isNull())
            return;
        const QString situacao = primeiroValor(
            con, u"SELECT COALESCE(CRE_SITUACAO, '') || '.' FROM CREDORES WHERE CRE_CODIGO = :CODIGO"_s, v);
        if (situacao.isEmpty())
            throw ValidationError(u"FORNECEDOR não cadastrado"_s);
        if (situacao != u"A."_s)
            throw ValidationError(u"FORNECEDOR está inativo"_s);
    };
}

const char kEstoque[] =
    "SELECT E.PRO_CODIGO, E.LOJ_CODIGO, L.LOJ_NOMEABR, COUNT(*) OVER () AS EST_QTDLOJA, "
    "CASE "
    " WHEN P106.CPL_PERFIL = 'S' AND P250.CPL_PERFIL = 'S' AND P256.CPL_PERFIL = 'S' AND P322.CPL_PERFIL = 'S' THEN COALESCE(E.EST_ATUAL, 0) - COALESCE(E.EST_AVARIA, 0) - COALESCE(E.EST_USADO, 0) - COALESCE(E.EST_EXTERNO, 0) - COALESCE(E.EST_RESERVA, 0) "
    " WHEN P106.CPL_PERFIL = 'S' AND P250.CPL_PERFIL = 'N' AND P256.CPL_PERFIL = 'N' AND P322.CPL_PERFIL = 'N' THEN COALESCE(E.EST_ATUAL, 0) - COALESCE(E.EST_AVARIA, 0) "
    " WHEN P106.CPL_PERFIL = 'N' AND P250.CPL_PERFIL = 'S' AND P256.CPL_PERFIL = 'N' AND P322.CPL_PERFIL = 'N' THEN COALESCE(E.EST_ATUAL, 0) - COALESCE(E.EST_USADO, 0) "
    " WHEN P106.CPL_PERFIL = 'N' AND P250.CPL_PERFIL = 'N' AND P256.CPL_PERFIL = 'S' AND P322.CPL_PERFIL = 'N' THEN COALESCE(E.EST_ATUAL, 0) - COALESCE(E.EST_EXTERNO, 0) "
    " WHEN P106.CPL_PERFIL = 'N' AND P250.CPL_PERFIL = 'N' AND P256.CPL_PERFIL = 'N' AND P322.CPL_PERFIL = 'S' THEN COALESCE(E.EST_ATUAL, 0) - COALESCE(E.EST_RESERVA, 0) "
    " WHEN P106.CPL_PERFIL = 'S' AND P250.CPL_PERFIL = 'S' AND P256.CPL_PERFIL = 'S' AND P322.CPL_PERFIL = 'N' THEN COALESCE(E.EST_ATUAL, 0) - COALESCE(E.EST_AVARIA, 0) - COALESCE(E.EST_USADO, 0) - COALESCE(E.EST_EXTERNO, 0) "
    " WHEN P106.CPL_PERFIL = 'S' AND P250.CPL_PERFIL = 'N' AND P256.CPL_PERFIL = 'N' AND P322.CPL_PERFIL = 'S' THEN COALESCE(E.EST_ATUAL, 0) - COALESCE(E.EST_AVARIA, 0) - COALESCE(E.EST_RESERVA, 0) "
    " WHEN P106.CPL_PERFIL = 'S' AND P250.CPL_PERFIL = 'S' AND P256.CPL_PERFIL = 'N' THEN COALESCE(E.EST_ATUAL, 0) - COALESCE(E.EST_AVARIA, 0) - COALESCE(E.EST_USADO, 0) "
    " WHEN P106.CPL_PERFIL = 'S' AND P250.CPL_PERFIL = 'N' AND P256.CPL_PERFIL = 'S' THEN COALESCE(E.EST_ATUAL, 0) - COALESCE(E.EST_AVARIA, 0) - COALESCE(E.EST_EXTERNO, 0) "
    " WHEN P106.CPL_PERFIL = 'N' AND P250.CPL_PERFIL = 'S' AND P256.CPL_PERFIL = 'S' THEN COALESCE(E.EST_ATUAL, 0) - COALESCE(E.EST_USADO, 0) - COALESCE(E.EST_EXTERNO, 0) "
    " ELSE COALESCE(E.EST_ATUAL, 0) END AS EST_ATUAL, "
    "CASE "
    " WHEN P397.CPL_PERFIL = 'S' AND P398.CPL_PERFIL = 'S' THEN COALESCE(E.EST_APOIO, 0) - COALESCE(E.EST_AVARIA, 0) - COALESCE(E.EST_USADO, 0) "
    " WHEN P397.CPL_PERFIL = 'S' AND P398.CPL_PERFIL = 'N' THEN COALESCE(E.EST_APOIO, 0) - COALESCE(E.EST_AVARIA, 0) "
    " WHEN P397.CPL_PERFIL = 'N' AND P398.CPL_PERFIL = 'S' THEN COALESCE(E.EST_APOIO, 0) - COALESCE(E.EST_USADO, 0) "
    " ELSE COALESCE(E.EST_APOIO, 0) END AS EST_APOIO, "
    "CASE "
    " WHEN P106.CPL_PERFIL = 'S' AND P250.CPL_PERFIL = 'S' THEN COALESCE(E.EST_ATUAL, 0) - COALESCE(E.EST_AVARIA, 0) - COALESCE(E.EST_USADO, 0) - COALESCE(E.EST_APOIO, 0) "
    " WHEN P106.CPL_PERFIL = 'S' THEN COALESCE(E.EST_ATUAL, 0) - COALESCE(E.EST_AVARIA, 0) - COALESCE(E.EST_APOIO, 0) "
    " WHEN P250.CPL_PERFIL = 'S' THEN COALESCE(E.EST_ATUAL, 0) - COALESCE(E.EST_USADO, 0) - COALESCE(E.EST_APOIO, 0) "
    " ELSE COALESCE(E.EST_ATUAL, 0) - COALESCE(E.EST_APOIO, 0) END AS EST_AVULSO, "
    "E.EST_AVARIA, E.EST_USADO, E.EST_FISICO, E.EST_PEDIDO, E.EST_RESERVA, E.EST_ASS, E.EST_MINIMO, E.EST_MAXIMO, "
    "E.EST_MINIMORESERVA, E.EST_MOSTRUARIO, E.EST_EXTERNO, E.EST_TRANSITO, E.EST_DATAPREVISAO, "
    "E.EST_DTINIPROMOCAO, E.EST_DTFINPROMOCAO, E.EST_HRINIPROMOCAO, E.EST_HRFINPROMOCAO, "
    "E.PRO_PRECO1, E.PRO_PRECO2, E.PRO_PRECO3, E.PRO_PRECO4, E.PRO_PRECO5, E.PRO_PRECO6, E.PRO_PRECO7, E.PRO_PRECO8, "
    "E.PRO_PRECO9, E.PRO_PRECO10, E.PRO_PRECO11, E.PRO_PRECO12, "
    "E.PRO_PRECOP1, E.PRO_PRECOP2, E.PRO_PRECOP3, E.PRO_PRECOP4, E.PRO_PRECOP5, E.PRO_PRECOP6, E.PRO_PRECOP7, "
    "E.PRO_PRECOP8, E.PRO_PRECOP9, E.PRO_PRECOP10, E.PRO_PRECOP11, E.PRO_PRECOP12, "
    "E.PRO_DESCONTO1, E.PRO_DESCONTO2, E.PRO_DESCONTO3, E.PRO_DESCONTO4, E.PRO_DESCONTO5, E.PRO_DESCONTO6, "
    "E.PRO_DESCONTO7, E.PRO_DESCONTO8, E.PRO_DESCONTO9, E.PRO_DESCONTO10, E.PRO_DESCONTO11, E.PRO_DESCONTO12, "
    "E.EST_QTDINI1, E.EST_QTDINI2, E.EST_QTDINI3, E.EST_QTDINI4, E.EST_QTDINI5, E.EST_QTDINI6, E.EST_QTDINI7, "
    "E.EST_QTDINI8, E.EST_QTDINI9, E.EST_QTDINI10, E.EST_QTDINI11, E.EST_QTDINI12, "
    "E.EST_QTDFIN1, E.EST_QTDFIN2, E.EST_QTDFIN3, E.EST_QTDFIN4, E.EST_QTDFIN5, E.EST_QTDFIN6, E.EST_QTDFIN7, "
    "E.EST_QTDFIN8, E.EST_QTDFIN9, E.EST_QTDFIN10, E.EST_QTDFIN11, E.EST_QTDFIN12, "
    "E.PRO_PERCDESC1, E.PRO_PERCDESC2, E.PRO_PERCDESC3, E.PRO_PERCDESC4, E.PRO_PERCDESC5, E.PRO_PERCDESC6, "
    "E.PRO_PRCMEDIO, E.PRO_PRECOMINIMO, E.PRO_COMISSAO, E.PRO_COBDESEJADA, E.PRO_DTULTCOMPRA, E.PRO_QTULTCOMPRA, "
    "E.PRO_DTULTVENDA, E.PRO_QTULTVENDA, E.COF_CODIGO, E.PIS_CODIGO, E.IPI_COD_ENT, E.IPI_COD_SAI, E.CNR_CODIGO, "
    "E.PIS_CODIGOENT, E.COF_CODIGOENT, E.ICM_CODIGO, E.NAF_CFOP, E.NAF_CFOPENT, E.CIS_CODIGO, E.CAP_CODIGO, "
    "E.PRO_IMPOSTO, E.PRO_EMITEFISCO, E.PRO_PERCIPI, E.PRO_PERCICMSST_ATACADISTA, E.PRO_PERCICMSST_VAREJISTA, "
    "E.PRO_PERCMVA, E.PRO_ALIQAUX, E.PRO_FCP "
    "FROM ESTOQUE E "
    "INNER JOIN LOJAS L ON L.LOJ_CODIGO = E.LOJ_CODIGO AND L.LOJ_SITUACAO = 'A' "
    "INNER JOIN CONFIG_PERFIL_LOJAS P106 ON P106.LOJ_CODIGO = E.LOJ_CODIGO AND P106.PFL_CODIGO = 106 "
    "INNER JOIN CONFIG_PERFIL_LOJAS P250 ON P250.LOJ_CODIGO = E.LOJ_CODIGO AND P250.PFL_CODIGO = 250 "
    "INNER JOIN CONFIG_PERFIL_LOJAS P256 ON P256.LOJ_CODIGO = E.LOJ_CODIGO AND P256.PFL_CODIGO = 256 "
    "INNER JOIN CONFIG_PERFIL_LOJAS P322 ON P322.LOJ_CODIGO = E.LOJ_CODIGO AND P322.PFL_CODIGO = 322 "
    "INNER JOIN CONFIG_PERFIL_LOJAS P397 ON P397.LOJ_CODIGO = E.LOJ_CODIGO AND P397.PFL_CODIGO = 397 "
    "INNER JOIN CONFIG_PERFIL_LOJAS P398 ON P398.LOJ_CODIGO = E.LOJ_CODIGO AND P398.PFL_CODIGO = 398 "
    "WHERE E.PRO_CODIGO = :PRO_CODIGO ORDER BY E.LOJ_CODIGO";

}  // namespace

RegistrosBasicos::RegistrosBasicos(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto)
    : RegistrosDeclarados(con, std::move(listas), std::move(contexto))
{
    // --- beside the stores ---
    declara(simples(u"GpLj"_s, u"GRUPOSLOJAS"_s, u"GPL_CODIGO"_s, u"GEN_CODIGOGPL"_s, u"GPL_DESCRICAO"_s, u"Descrição"_s)
                .upperCase().width(40)
                .caption(u"Dazuziv Ezirozired - Grupo de Lojas"_s)
                .module(2)
                .listing(u"LISTAGEM DE GRUPOS DE LOJAS"_s)
                .field(u"GPL_OBS"_s, u"Observações"_s).multiLine().notInGrid());
    declara(simples(u"Rglj"_s, u"REGIONAISLOJAS"_s, u"RGL_CODIGO"_s, u"GEN_CODIGORGL"_s, u"RGL_DESCRICAO"_s, u"Descrição"_s)
                .upperCase().width(60)
                .caption(u"Dazuziv Ezirozired - Regionais Lojas"_s)
                .module(2)
                .listing(u"LISTAGEM DE REGIÕES LOJAS"_s)
                // Kept as typed ("1, 3"); the listings that read it take the codes apart.
                .field(u"RGL_IDLOJAS"_s, u"Informe as lojas da região separadas por vírgula(,)"_s).width(60));
    declara(simples(u"Pfll"_s, u"PERFIL_LOJAS"_s, u"PFL_CODIGO"_s, u"GEN_CODIGOPFL"_s, u"PFL_DESCRICAO"_s, u"Descrição"_s, false)
                .upperCase().width(60)
                .caption(u"Dazuziv Ezirozired - Perfis Lojas"_s)
                .module(53)
                .listing(u"LISTAGEM DE PERFIL LOJAS"_s)
                .field(u"PFL_PERFIL"_s, u"Perfil"_s).upperCase().width(2)
                .field(u"PFL_VALOR"_s, u"Valor"_s).mask(u"##0.00"_s).width(12)
                .field(u"PFL_DEFINICOES"_s, u"Definições do Perfil"_s).multiLine().notInGrid());
    declara(simples(u"Ecfs"_s, u"EQUIP_ECF"_s, u"ECF_CODIGO"_s, u"GEN_CODIGOECF"_s, u"ECF_DESCRICAO"_s, u"Descrição"_s)
                .field(u"LOJ_CODIGO"_s, u"Loja"_s).required().code(loja())
                .field(u"USU_CODIGO"_s, u"Usuário"_s).required()
                .field(u"ECF_NOSERIE"_s, u"Número de Série"_s).required()
                .field(u"ECF_HR_INST_SB"_s, u"Hora Instalação SB"_s).mask(u"99:99:99;1;_"_s)
                .field(u"ECF_SITUACAO"_s, u"Situação"_s).choices(situacoes()));
    declara(tabelaFiscal(u"Aidf"_s, u"AIDF"_s, u"AID_CODIGO"_s, u"AID_DESCRICAO"_s, u"Tabela de AIDFs "_s,
                         u"LISTAGEM DE TABELA DE AIDFs "_s, true,
                         u"GEN_CODIGOAID"_s)
                .select(u"SELECT A.*, L.LOJ_NOMEABR FROM AIDF A LEFT JOIN LOJAS L ON L.LOJ_CODIGO = A.LOJ_CODIGO "
                        u"WHERE A.AID_CODIGO = :AID_CODIGO"_s)
                .textSearch(u"SELECT A.AID_CODIGO, A.AID_AIDF, A.AID_SERIE, A.AID_INI_FORM, A.AID_FIN_FORM, A.AID_DESCRICAO, "
                            u"A.LOJ_CODIGO, L.LOJ_NOMEABR FROM AIDF A INNER JOIN LOJAS L ON L.LOJ_CODIGO = A.LOJ_CODIGO "
                            u"WHERE A.AID_DESCRICAO CONTAINING :TEXTO ORDER BY A.AID_DESCRICAO"_s)
                .listing(u"LISTAGEM DE TABELA DE AIDFs "_s,
                         u"SELECT A.AID_CODIGO AS CODIGO, A.AID_DESCRICAO || ' - LOJA: ' || A.LOJ_CODIGO || ' - ' || "
                         u"L.LOJ_NOMEABR AS DESCRICAO FROM AIDF A INNER JOIN LOJAS L ON L.LOJ_CODIGO = A.LOJ_CODIGO "
                         u"ORDER BY 2"_s)
                .field(u"AID_AIDF"_s, u"Número"_s).hint(u"Informe ( 999999AAAA )"_s)
                .field(u"AID_SERIE"_s, u"Série"_s).width(3)
                .field(u"AID_INI_FORM"_s, u"Formulário Inicial"_s).required()
                .field(u"AID_FIN_FORM"_s, u"Formulário Final"_s).required()
                .field(u"LOJ_CODIGO"_s, u"Loja"_s).required().code(loja({{u"LOJ_NOMEABR"_s, u"LOJ_NOMEABR"_s}}))
                .saveOnEnter(u"AID_DESCRICAO"_s)
                .focusOnAdd(u"AID_SERIE"_s));
    declara(simples(u"Maqu"_s, u"MAQUINETAS"_s, u"MAQ_CODIGO"_s, u"GEN_CODIGOMAQ"_s, u"MAQ_DESCRICAO"_s,
                    u"Descrição da Maquineta"_s)
                .select(u"SELECT M.*, B.BAN_TITULAR FROM MAQUINETAS M LEFT JOIN BANCOS B ON B.BAN_CONTA = M.BAN_CONTA "
                        u"WHERE M.MAQ_CODIGO = :MAQ_CODIGO"_s)
                .field(u"BAN_CONTA"_s, u"Conta Bancária"_s)
                .code(CodeCheck::byQuery(u"SELECT BAN_TITULAR FROM BANCOS WHERE BAN_CONTA = :CODIGO"_s, u"CONTA BANCÁRIA não cadastrada"_s,
                        {{u"BAN_TITULAR"_s, u"BAN_TITULAR"_s}}))
                .field(u"LOJ_CODIGO"_s, u"Loja"_s).required().code(loja())
                .field(u"MAQ_NUMERO"_s, u"Número da Maquineta"_s)
                .field(u"MAQ_SITUACAO"_s, u"Situação"_s).choices(situacoes()));

    // --- the product with its stock and prices per store ---
    {
        RegisterDeclaration d(u"Prod"_s, u"PRODUTOS"_s, u"PRO_CODIGO"_s);
        d.descriptionField(u"PRO_DESCRICAO"_s)
            .select(u"SELECT P.*, G.GRU_MARKUP, G.GRU_MARKUP2, G.GRU_DESCONTO, G.GRU_DESCRICAO, C.CRE_PERCDIF_ICMS, "
                    u"C.CRE_NOME, C.CRE_AF_VENDAPEDIDOFABRICA, C.CRE_PERCEMISSAOFISCAL, C.CRE_CNPJ, C.CRE_MARKUP, "
                    u"S.SEC_DESCRICAO, L.LIN_DESCRICAO, M.MAR_DESCRICAO FROM PRODUTOS P "
                    u"INNER JOIN CREDORES C ON C.CRE_CODIGO = P.CRE_CODIGO "
                    u"INNER JOIN GRUPOSPRO G ON G.GRU_CODIGO = P.GRU_CODIGO "
                    u"INNER JOIN SECCAO S ON S.SEC_CODIGO = G.SEC_CODIGO "
                    u"INNER JOIN LINHAS L ON L.LIN_CODIGO = S.LIN_CODIGO "
                    u"INNER JOIN MARCAS M ON M.MAR_CODIGO = P.MAR_CODIGO "
                    u"WHERE P.PRO_CODIGO = :PRO_CODIGO ORDER BY P.PRO_DESCRICAO"_s)
            .field(u"PRO_CODIGO"_s, u"Código"_s)
            .field(u"PRO_DESCRICAO"_s, u"Descrição"_s).required()
            .field(u"PRO_DESCFISCAL"_s, u"Descrição Fiscal"_s).required()
            .field(u"MAR_CODIGO"_s, u"Marca do Produto"_s).required()
            .field(u"GRU_CODIGO"_s, u"Grupo do Produto"_s).required()
            .field(u"CRE_CODIGO"_s, u"Código do Fornecedor"_s).required()
            .field(u"GEN_CODIGO"_s, u"Gênero"_s).code(naLista(u"cdsGene"_s, u"GEN_CODIGO"_s, u"GÊNERO não cadastrado"_s))
            .field(u"PRO_TABELA"_s, u"Tabela de Preços"_s).required().choices(simNao())
            .field(u"PRO_SITUACAO"_s, u"Situação"_s).required().choices(situacoes())
            .field(u"PRO_TIPO"_s, u"Tipo"_s).required()
            .choices({{u"P"_s, u"PRODUTO"_s}, {u"S"_s, u"SERVIÇO"_s}, {u"B"_s, u"BEM"_s}})
            .field(u"PRO_MONTAGEM"_s, u"Montagem"_s).required().choices(simNao())
            .field(u"PRO_ESTOQUE"_s, u"Estoque ( vender com estoque negativo / positivo )"_s).required()
            .choices({{u"P"_s, u"POSITIVO"_s}, {u"N"_s, u"NEGATIVO"_s}})
            .field(u"PRO_IAT"_s, u"IAT"_s).required()
            .field(u"PRO_BALANCA"_s, u"Balança"_s).required()
            .field(u"PRO_UNIDADE"_s, u"Unidade"_s).required()
            .field(u"PRO_PESO"_s, u"Peso"_s).required()
            .field(u"PRO_KIT"_s, u"Kit"_s).choices(simNao())
            .field(u"PRO_ROTATIVIDADE"_s, u"Rotatividade"_s)
            .choices({{u"A"_s, u"ALTA"_s}, {u"M"_s, u"MÉDIA"_s}, {u"B"_s, u"BAIXA"_s}, {u"F"_s, u"FORA DE LINHA"_s}});
        DetailDeclaration esto = detalhe(u"Esto"_s, u"ESTOQUE"_s, u"PRO_CODIGO;LOJ_CODIGO"_s, QString::fromLatin1(kEstoque));
        esto.mergeOnInsert = true;  // the new product's row per store already exists (trigger)
        d.detail(esto).detailField(u"PRO_FCP"_s, u"FCP"_s).readOnly();
        declara(d);
    }

    // --- the product hierarchy and classifications ---
    declara(simples(u"Seto"_s, u"SETORES"_s, u"SET_CODIGO"_s, u"GEN_CODIGOSET"_s, u"SET_DESCRICAO"_s, u"Descrição"_s)
                .upperCase().width(50)
                .caption(u"Dazuziv Ezirozired - Setores"_s)
                .module(3)
                .listing(u"LISTAGEM DE SETORES"_s)
                .field(u"SET_COMISSAO"_s, u"% Comissão"_s).width(8)
                .detail(metas(u"Setm"_s, u"SETORESMETAS"_s, u"STM"_s, u"SET_CODIGO"_s)));
    declara(simples(u"Linh"_s, u"LINHAS"_s, u"LIN_CODIGO"_s, u"GEN_CODIGOLIN"_s, u"LIN_DESCRICAO"_s, u"Linha"_s)
                .upperCase().width(50)
                .caption(u"Dazuziv Ezirozired - Linhas"_s)
                .module(3)
                .listing(u"LISTAGEM DE LINHAS"_s)
                .select(u"SELECT L.*, S.SET_DESCRICAO FROM LINHAS L INNER JOIN SETORES S ON S.SET_CODIGO = L.SET_CODIGO "
                        u"WHERE L.LIN_CODIGO = :LIN_CODIGO"_s)
                .field(u"SET_CODIGO"_s, u"Setor"_s).width(6)
                .field(u"SET_DESCRICAO"_s, u"Nome do Setor"_s).readOnly().width(40).at(2, 1)
                .field(u"LIN_COMISSAO"_s, u"% Comissão"_s).width(8)
                .detail(metas(u"Linm"_s, u"LINHASMETAS"_s, u"LIM"_s, u"LIN_CODIGO"_s)));
    declara(simples(u"Secc"_s, u"SECCAO"_s, u"SEC_CODIGO"_s, u"GEN_CODIGOSEC"_s, u"SEC_DESCRICAO"_s, u"Seção"_s)
                .upperCase().width(50)
                .caption(u"Dazuziv Ezirozired - Seções"_s)
                .module(3)
                .listing(u"LISTAGEM DE SEÇÕES"_s)
                .select(u"SELECT C.*, L.LIN_DESCRICAO, S.SET_DESCRICAO, S.SET_CODIGO FROM SECCAO C "
                        u"INNER JOIN LINHAS L ON L.LIN_CODIGO = C.LIN_CODIGO "
                        u"INNER JOIN SETORES S ON S.SET_CODIGO = L.SET_CODIGO WHERE C.SEC_CODIGO = :SEC_CODIGO"_s)
                .field(u"LIN_CODIGO"_s, u"Linha"_s).required().width(6)
                .field(u"LIN_DESCRICAO"_s, u"Nome da Linha"_s).readOnly().width(40).at(2, 1)
                .field(u"SET_CODIGO"_s, u"Setor"_s).readOnly().width(6)
                .field(u"SET_DESCRICAO"_s, u"Nome do Setor"_s).readOnly().width(40).at(3, 1)
                .field(u"SEC_COMISSAO"_s, u"% Comissão"_s).width(8)
                .detail(metas(u"Secm"_s, u"SECCAOMETAS"_s, u"SEM"_s, u"SEC_CODIGO"_s)));
    {
        DetailDeclaration fseg = detalhe(u"FSeg"_s, u"FAIXASEGUROGRUPO"_s, u"GRU_CODIGO;FSG_NUMERO"_s,
            u"SELECT * FROM FAIXASEGUROGRUPO WHERE GRU_CODIGO = :GRU_CODIGO ORDER BY FSG_NUMERO"_s,
            u"GEN_NUMEROFSG"_s);
        fseg.caption = u"Seguros"_s;
        fseg.ownPage = true;
        fseg.fields = {campo(u"FSG_INICIO"_s, u"Faixa Inicial"_s, 12), campo(u"FSG_FINAL"_s, u"Faixa Final"_s, 12)};
        for (const QString& anos : {QString(), u"2"_s}) {
            const QString sufixo = anos.isEmpty() ? u" (1 ano)"_s : u" (2 anos)"_s;
            fseg.fields << campo(u"FSG_PREMIOLIQUIDO"_s + anos, u"Prêmio Líquido"_s + sufixo, 12)
                        << campo(u"FSG_PISCOFINS"_s + anos, u"% PIS+COFINS"_s + sufixo, 8)
                        << campo(u"FSG_IOF"_s + anos, u"% IOF"_s + sufixo, 8)
                        << campo(u"FSG_REMUNERACAO"_s + anos, u"Remuneração"_s + sufixo, 12)
                        << campo(u"FSG_PREMIOTOTAL"_s + anos, u"Prêmio Total"_s + sufixo, 12);
        }
        const CodeCheck natureza = naLista(u"cdsNatu"_s, u"NAF_CFOP"_s, u"NATUREZA FISCAL não cadastrada"_s);
        auto pesquisa = [](CodeCheck c, const QString& kind) {
            c.searchKind = kind;
            return c;
        };
        constexpr int fiscal = 1;
        constexpr int impressora = 2;
        declara(simples(u"Grup"_s, u"GRUPOSPRO"_s, u"GRU_CODIGO"_s, u"GEN_CODIGOGRU"_s, u"GRU_DESCRICAO"_s, u"Grupo"_s)
                    .upperCase().width(50)
                    .caption(u"Dazuziv Ezirozired - Grupos"_s)
                    .module(3)
                    .listing(u"LISTAGEM DE GRUPOS"_s)
                    .dataPage(u"Grupos"_s)
                    .pages({u"Configurações Fiscais"_s, u"Configuração Impressora"_s})
                    .select(u"SELECT G.*, C.SEC_DESCRICAO, L.LIN_DESCRICAO, S.SET_DESCRICAO, L.LIN_CODIGO, S.SET_CODIGO "
                            u"FROM GRUPOSPRO G INNER JOIN SECCAO C ON C.SEC_CODIGO = G.SEC_CODIGO "
                            u"INNER JOIN LINHAS L ON L.LIN_CODIGO = C.LIN_CODIGO "
                            u"INNER JOIN SETORES S ON S.SET_CODIGO = L.SET_CODIGO WHERE G.GRU_CODIGO = :GRU_CODIGO"_s)
                    .field(u"SEC_CODIGO"_s, u"Seção"_s).required().width(6)
                    .field(u"SEC_DESCRICAO"_s, u"Nome da Seção"_s).readOnly().width(40).at(2, 1)
                    .field(u"LIN_CODIGO"_s, u"Linha"_s).readOnly().width(6)
                    .field(u"LIN_DESCRICAO"_s, u"Nome da Linha"_s).readOnly().width(40).at(3, 1)
                    .field(u"SET_CODIGO"_s, u"Setor"_s).readOnly().width(6)
                    .field(u"SET_DESCRICAO"_s, u"Nome do Setor"_s).readOnly().width(40).at(4, 1)
                    .field(u"GRU_COMISSAO"_s, u"Vendedor"_s).width(8).group(u"PARAMETRIZAÇÃO"_s)
                    .field(u"GRU_COMISSAOPRE"_s, u"Prestador"_s).width(8).at(5, 1)
                    .field(u"GRU_COMISSAOCOR"_s, u"Corretor"_s).width(8).at(5, 2)
                    .field(u"GRU_COMISSAOSEGURO"_s, u"Seguro"_s).width(8).at(5, 3)
                    .field(u"GRU_GERACOMISSAO"_s, u"Calcula (listagem)"_s).choices(simNao()).at(5, 4)
                    .field(u"GRU_DESCONTO"_s, u"Desconto"_s).width(8).at(5, 5)
                    .field(u"GRU_MARKUP"_s, u"% Lucro 1"_s).width(8).group(u"% MARKUP"_s)
                    .field(u"GRU_MARKUP2"_s, u"% Lucro 2"_s).width(8).at(6, 1)
                    .field(u"GRU_DESP_ADM"_s, u"Desp. Adm"_s).width(8).at(6, 2)
                    .field(u"GRU_DESP_VAR"_s, u"Desp. Var."_s).width(8).at(6, 3)
                    .field(u"GRU_MOBILE"_s, u"Mobile"_s).choices(simNao()).at(6, 4)
                    .field(u"GRU_TIPOITEM"_s, u"Tipo de Item"_s).width(4).page(fiscal)
                    .field(u"GEN_CODIGO"_s, u"Gênero"_s).width(4).page(fiscal).at(0, 1)
                    .code(pesquisa(naLista(u"cdsGene"_s, u"GEN_CODIGO"_s, u"GÊNERO não cadastrado"_s), u"Gene"_s))
                    .field(u"GRU_NCM"_s, u"NCM"_s).width(8).page(fiscal).at(0, 2)
                    .field(u"GRU_IMPOSTO"_s, u"Situação Fiscal ( ECF )"_s).width(3).page(fiscal).at(0, 3)
                    .field(u"COF_CODIGOENT"_s, u"CST cofins Entrada"_s).width(4).page(fiscal)
                    .code(pesquisa(naLista(u"cdsCcof"_s, u"COF_CODIGO"_s, u"CST DE COFINS para entrada não cadastrada"_s),
                                   u"COFI"_s))
                    .field(u"COF_CODIGO"_s, u"CST cofins Saída"_s).width(4).page(fiscal).at(1, 1)
                    .code(pesquisa(naLista(u"cdsCcof"_s, u"COF_CODIGO"_s, u"CST DE COFINS para saída não cadastrada"_s),
                                   u"COFI"_s))
                    .field(u"PIS_CODIGOENT"_s, u"CST pis Entrada"_s).width(4).page(fiscal).at(1, 2)
                    .code(pesquisa(naLista(u"cdsCpis"_s, u"PIS_CODIGO"_s, u"CST DE PIS para entrada não cadastrada"_s),
                                   u"PISS"_s))
                    .field(u"PIS_CODIGO"_s, u"CST pis Saída"_s).width(4).page(fiscal).at(1, 3)
                    .code(pesquisa(naLista(u"cdsCpis"_s, u"PIS_CODIGO"_s, u"CST DE PIS para saída não cadastrada"_s),
                                   u"PISS"_s))
                    .field(u"CAP_CODIGO"_s, u"Contrib.Previdenciária"_s).width(10).page(fiscal)
                    .code(naLista(u"cdsCaps"_s, u"CAP_CODIGO"_s, u"CÓDIGO DE ATIVIDADE não cadastrada"_s))
                    .field(u"CNR_CODIGO"_s, u"Código Natureza Receita"_s).width(5).page(fiscal).at(2, 1)
                    .field(u"NAF_CFOP"_s, u"CFOP Saída"_s).width(5).page(fiscal)
                    .code(pesquisa(natureza, u"NATU"_s))
                    .field(u"NAF_CFOPENT"_s, u"CFOP Entrada"_s).width(5).page(fiscal).at(3, 1)
                    .code(pesquisa(natureza, u"NATU"_s))
                    .field(u"ICM_CODIGO"_s, u"CST Icms/SN - Tabela B"_s).width(4).page(fiscal)
                    .code(pesquisa(naLista(u"cdsCicm"_s, u"ICM_CODIGO"_s, u"CST não cadastrada"_s), u"ICMS"_s))
                    .field(u"ICA_CODIGO"_s, u"CST tabela A"_s).width(2).page(fiscal).at(4, 1)
                    .field(u"GRU_PERCICMS"_s, u"% no Estado"_s).width(8).page(fiscal)
                    .field(u"GRU_REDUCAOICMS"_s, u"% Redução"_s).width(8).page(fiscal).at(5, 1)
                    .field(u"GRU_PERCIPI"_s, u"% IPI"_s).width(8).page(fiscal).at(5, 2)
                    .field(u"GRU_PERCMVA"_s, u"% MVA"_s).width(8).page(fiscal)
                    .field(u"GRU_PERCICMSST_ATACADISTA"_s, u"% ST AT"_s).width(8).page(fiscal).at(6, 1)
                    .field(u"GRU_PERCICMSST_VAREJISTA"_s, u"% ST VAR"_s).width(8).page(fiscal).at(6, 2)
                    .field(u"GRU_PORTAIMPRESSORA"_s, u"Porta (endereço)"_s).width(60).page(impressora)
                    .field(u"GRU_MODELOIMPRESSORA"_s, u"Modelo"_s).width(4).page(impressora)
                    .hint(u"0 ppTexto, 1 ppEscPosEpson, 2 ppEscBematech, 3 ppEscDaruma, 4 ppEscVox, 5 ppEscDiebold, "
                          u"6 ppEscEpsonP2, 7 ppCustomPos, 8 ppEscPosStar, 9 ppEscZJiang, 10 ppEscGPrinter"_s)
                    .field(u"GRU_CORTARPAPEL"_s, u"Cortar Papel"_s).choices(simNao()).page(impressora).at(1, 1)
                    .field(u"GRU_TRADUZIRTAGS"_s, u"Traduzir Tags"_s).choices(simNao()).page(impressora).at(1, 2)
                    .field(u"GRU_PAGINACODIGO"_s, u"Página de Código"_s).width(4).page(impressora).at(1, 3)
                    .hint(u"0 pcNone, 1 pc437, 2 pc850, 3 pc852, 4 pc860, 5 pcUTF8, 6 pc1252"_s)
                    .field(u"GRU_BAUDRATE"_s, u"Baud rate (Bits por Segundo)"_s).width(8).page(impressora)
                    .field(u"GRU_DATABITS"_s, u"Data Bits (Bits de Dados)"_s).width(4).page(impressora).at(2, 1)
                    .field(u"GRU_PARITY"_s, u"Parity (Paridade)"_s).width(4).page(impressora).at(2, 2)
                    .hint(u"0 None, 1 Odd, 2 Even, 3 Mark, 4 Space"_s)
                    .field(u"GRU_STOPBITS"_s, u"Stop Bits (Bits de Parada)"_s).width(4).page(impressora)
                    .hint(u"0 = 1, 1 = 1,5, 2 = 2"_s)
                    .field(u"GRU_HANDSHAKE"_s, u"Handshaking (Controle de Fluxo)"_s).width(4).page(impressora).at(3, 1)
                    .hint(u"0 Nenhum, 1 XON/XOFF, 2 RTS/CTS, 3 DTR/DSR"_s)
                    .field(u"GRU_HARDFLOW"_s, u"HardFlow"_s).choices(simNao()).page(impressora).at(3, 2)
                    .field(u"GRU_SOFTFLOW"_s, u"SoftFlow"_s).choices(simNao()).page(impressora).at(3, 3)
                    .detail(fseg)
                    .detail(metas(u"GruM"_s, u"GRUPOSPROMETAS"_s, u"GPM"_s, u"GRU_CODIGO"_s)));
    }
    declara(simples(u"Marc"_s, u"MARCAS"_s, u"MAR_CODIGO"_s, u"GEN_CODIGOMAR"_s, u"MAR_DESCRICAO"_s, u"Descrição"_s)
                .upperCase().width(40)
                .caption(u"Dazuziv Ezirozired - Marcas de Produtos"_s)
                .module(3)
                .listing(u"LISTAGEM DE MARCAS"_s));
    declara(simples(u"Teci"_s, u"TECIDOS"_s, u"TEC_CODIGO"_s, u"GEN_CODIGOTEC"_s, u"TEC_DESCRICAO"_s, u"Descrição do Tecido"_s)
                .upperCase().width(20)
                .caption(u"Dazuziv Ezirozired - Tecidos"_s)
                .module(3)
                .listing(u"LISTAGEM DE TECIDOS"_s));
    declara(simples(u"Pese"_s, u"PES"_s, u"PES_CODIGO"_s, u"GEN_CODIGOPES"_s, u"PES_DESCRICAO"_s, u"Descrição do Pé"_s)
                .upperCase().width(8)
                .caption(u"Dazuziv Ezirozired - Pés"_s)
                .module(3)
                .listing(u"LISTAGEM DE PÉS"_s));
    declara(simples(u"Pzga"_s, u"PRAZOSGARANTIAS"_s, u"PZG_CODIGO"_s, u"GEN_CODIGOPZG"_s, u"PZG_DESCRICAO"_s, u"Descrição"_s));
    declara(simples(u"Ambi"_s, u"AMBIENTES"_s, u"AMB_CODIGO"_s, u"GEN_CODIGOAMB"_s, u"AMB_DESCRICAO"_s, u"Descrição"_s)
                .upperCase().width(40)
                .caption(u"Dazuziv Ezirozired - Ambientes"_s)
                .module(9)
                .listing(u"LISTAGEM DE AMBIENTES"_s));

    // --- suppliers and payment intermediaries ---
    declara(simples(u"Cred"_s, u"CREDORES"_s, u"CRE_CODIGO"_s, u"GEN_CODIGOCRE"_s, u"CRE_NOME"_s, u"Nome"_s)
                .secondNumber(u"GEN_CODIGOCRECONTABIL"_s, u"CRE_CODIGOCONTABIL"_s)
                .select(u"SELECT C.*, M.MUN_NOME, D1.PCC_DESCRICAO AS PD1_DESCRICAO, C1.PCC_DESCRICAO AS PC1_DESCRICAO, "
                        u"P.PLP_DESCRICAO FROM CREDORES C LEFT JOIN MUNICIPIOS M ON M.MUN_CODIGO = C.MUN_CODIGO "
                        u"LEFT JOIN PLANOCONTASCONTABIL D1 ON D1.PCC_CODIGO = C.PCC_CODIGODVP "
                        u"LEFT JOIN PLANOCONTASCONTABIL C1 ON C1.PCC_CODIGO = C.PCC_CODIGOCDP "
                        u"LEFT JOIN PLANOSPAG P ON P.PLP_CODIGO = C.PLP_CODIGO WHERE C.CRE_CODIGO = :CRE_CODIGO"_s)
                .field(u"CRE_TIPO"_s, u"Tipo (C-credor - F-fornecedor )"_s).required()
                .choices({{u"F"_s, u"FORNECEDOR"_s}, {u"C"_s, u"CREDOR"_s}})
                .field(u"CRE_SITUACAO"_s, u"Situação"_s).required().choices(situacoes())
                .field(u"CRE_CNPJ"_s, u"CPF/CNPJ"_s)
                .field(u"CRE_ENDERECO"_s, u"Endereço"_s).required()
                .field(u"CRE_CEP"_s, u"CEP"_s).required().mask(u"99999999"_s)
                .field(u"CRE_UF"_s, u"Estado ( UF ) "_s).required()
                .field(u"MUN_CODIGO"_s, u"Município"_s).required()
                .code(CodeCheck::byQuery(u"SELECT MUN_NOME FROM MUNICIPIOS WHERE MUN_CODIGO = :CODIGO"_s, u"MUNICÍPIO não cadastrado"_s,
                        {{u"MUN_NOME"_s, u"MUN_NOME"_s}}))
                .field(u"CRE_PERCEMISSAOFISCAL"_s, u"% Emissão Fiscal"_s).mask(u"##0.00"_s)
                .field(u"PCC_CODIGODVP"_s, u"Conta Devolução"_s).code(conta(u"PD1_DESCRICAO"_s))
                .field(u"PCC_CODIGOCDP"_s, u"Conta Compra"_s).code(conta(u"PC1_DESCRICAO"_s))
                .field(u"PLP_CODIGO"_s, u"Plano de Pagamento"_s).code(planoAtivo()));
    declara(simples(u"Ipga"_s, u"INTERMEDIADORESPAGAMENTOS"_s, u"IPG_CODIGO"_s, u"GEN_CODIGOIPG"_s, u"IPG_NOME"_s, u"Nome"_s,
                    false)
                .field(u"IPG_CNPJ"_s, u"CNPJ"_s)
                .field(u"CRE_CODIGO"_s, u"Fornecedor"_s)
                .validator(fornecedorAtivo(con))
                .code(descricao(u"CREDORES"_s, u"CRE_CODIGO"_s, u"CRE_NOME"_s, u"CRE_NOME"_s, u"FORNECEDOR não cadastrado"_s)));

    // --- payment forms, plans and cards ---
    {
        const DetailDeclaration fpif = detalhe(u"FpIf"_s, u"FORMASPAGITENSFINANCEIRO"_s, u"FPG_CODIGO;LOJ_CODIGO"_s,
            u"SELECT F.*, L.LOJ_NOMEABR FROM FORMASPAGITENSFINANCEIRO F INNER JOIN LOJAS L ON L.LOJ_CODIGO = "
            u"F.LOJ_CODIGO WHERE F.FPG_CODIGO = :FPG_CODIGO ORDER BY F.LOJ_CODIGO"_s,
            QString(), u"LOJ_CODIGO"_s, u"LOJA já existente nesta Forma de Pagamento"_s);
        const DetailDeclaration fptj = detalhe(u"Fptj"_s, u"FORMASPAGTAXAJUROS"_s, u"FPG_CODIGO;PLP_CODIGO"_s,
            u"SELECT F.*, P.PLP_DESCRICAO FROM FORMASPAGTAXAJUROS F INNER JOIN PLANOSPAG P ON P.PLP_CODIGO = "
            u"F.PLP_CODIGO WHERE F.FPG_CODIGO = :FPG_CODIGO ORDER BY F.PLP_CODIGO"_s,
            QString(), u"PLP_CODIGO"_s, u"PLANO de Pagamento já existente nesta forma de pagamento"_s);
        declara(simples(u"Fpga"_s, u"FORMASPAG"_s, u"FPG_CODIGO"_s, u"GEN_CODIGOFPG"_s, u"FPG_DESCRICAO"_s, u"Descrição"_s)
                    .select(u"SELECT F.*, B1.BAC_DESCRICAO AS BAC_DESCRICAOCFE, B2.BAC_DESCRICAO AS BAC_DESCRICAONFC, "
                            u"C.CRE_NOME, E.EVC_DESCRICAO FROM FORMASPAG F "
                            u"LEFT JOIN BANDEIRAS_CARTOES B1 ON B1.BAC_CODIGO = F.BAC_CODIGO "
                            u"LEFT JOIN BANDEIRAS_CARTOES B2 ON B2.BAC_CODIGO = F.BCN_CODIGO "
                            u"LEFT JOIN CREDORES C ON C.CRE_CODIGO = F.CRE_CODIGO "
                            u"LEFT JOIN EVENTOSCONTABIL E ON E.EVC_CODIGO = F.EVC_CODIGO WHERE F.FPG_CODIGO = :FPG_CODIGO"_s)
                    .field(u"FPG_SITUACAO"_s, u"Situação"_s).choices(situacoes())
                    .field(u"CRE_CODIGO"_s, u"Fornecedor"_s)
                    .validator(fornecedorAtivo(con))
                    .code(descricao(u"CREDORES"_s, u"CRE_CODIGO"_s, u"CRE_NOME"_s, u"CRE_NOME"_s,
                                      u"FORNECEDOR não cadastrado"_s))
                    .field(u"EVC_CODIGO"_s, u"Evento"_s)
                    .code(CodeCheck::byQuery(u"SELECT EVC_DESCRICAO FROM EVENTOSCONTABIL WHERE EVC_CODIGO = :CODIGO AND EVC_SITUACAO = 'A'"_s,
                            u"EVENTO não cadastrado"_s, {{u"EVC_DESCRICAO"_s, u"EVC_DESCRICAO"_s}}))
                    .field(u"ADC_CODIGO"_s, u"Adm. de Cartão"_s)
                    .code(naLista(u"cdsAdmc"_s, u"ADC_CODIGO"_s, u"ADM. de Cartão não cadastrada"_s))
                    .field(u"BAC_CODIGO"_s, u"Bandeira CF-e"_s)
                    .code(descricao(u"BANDEIRAS_CARTOES"_s, u"BAC_CODIGO"_s, u"BAC_DESCRICAO"_s, u"BAC_DESCRICAOCFE"_s,
                                      u"BANDEIRA não cadastrada"_s))
                    .field(u"BCN_CODIGO"_s, u"Bandeira NFC-e"_s)
                    .code(descricao(u"BANDEIRAS_CARTOES"_s, u"BAC_CODIGO"_s, u"BAC_DESCRICAO"_s, u"BAC_DESCRICAONFC"_s,
                                      u"BANDEIRA não cadastrada"_s))
                    .field(u"EVC_DESCRICAO"_s, u"Descrição do Evento"_s).readOnly()
                    .detail(fpif)
                    .detailField(u"LOJ_CODIGO"_s, u"Loja"_s).code(loja({{u"LOJ_NOMEABR"_s, u"LOJ_NOMEABR"_s}}))
                    .detail(fptj)
                    .detailField(u"PLP_CODIGO"_s, u"Plano"_s).code(planoAtivo()));
    }
    {
        const DetailDeclaration ppfp = detalhe(u"Ppfp"_s, u"PLANOSPAG_FORMASPAGAMENTOS"_s, u"PLP_CODIGO;FPG_CODIGO"_s,
            u"SELECT P.*, F.FPG_DESCRICAO FROM PLANOSPAG_FORMASPAGAMENTOS P INNER JOIN FORMASPAG F ON "
            u"F.FPG_CODIGO = P.FPG_CODIGO WHERE P.PLP_CODIGO = :PLP_CODIGO ORDER BY P.FPG_CODIGO"_s);
        declara(simples(u"Plpa"_s, u"PLANOSPAG"_s, u"PLP_CODIGO"_s, u"GEN_CODIGOPLP"_s, u"PLP_DESCRICAO"_s, u"Descrição"_s)
                    .field(u"PLP_SITUACAO"_s, u"Situação"_s).choices(situacoes())
                    .detail(ppfp)
                    .detailField(u"FPG_CODIGO"_s, u"Forma de Pagamento"_s)
                    .code(CodeCheck::byQuery(u"SELECT FPG_DESCRICAO FROM FORMASPAG WHERE FPG_CODIGO = :CODIGO"_s,
                            u"Forma de Pagamento não cadastrada"_s, {{u"FPG_DESCRICAO"_s, u"FPG_DESCRICAO"_s}})));
    }
    declara(simples(u"Baca"_s, u"BANDEIRAS_CARTOES"_s, u"BAC_CODIGO"_s, u"GEN_CODIGOBAC"_s, u"BAC_DESCRICAO"_s, u"Descrição"_s)
                .field(u"BCI_CODIGO"_s, u"Código Credenciadora"_s));
    declara(simples(u"Base"_s, u"BANDEIRAS_SERVICOS"_s, u"BAS_CODIGO"_s, u"GEN_CODIGOBAS"_s, u"BAS_DESCRICAO"_s, u"Descrição"_s));
    declara(simples(u"Opca"_s, u"OPERADORAS_CARTOES"_s, u"OPC_CODIGO"_s, u"GEN_CODIGOOPC"_s, u"OPC_DESCRICAO"_s, u"Descrição"_s)
                .numbersOnlyProvisional());
    // The year's rates of the receivables: one row per year, typed by its year.
    declara(RegisterDeclaration(u"Juro"_s, u"JUROSMENSAL"_s, u"JME_ANO"_s)
                .caption(u"Dazuziv Ezirozired - Encargos e Abatimentos Mensais"_s)
                .module(2)
                .field(u"JME_ANO"_s, u"Ano"_s).required().width(6)
                .field(u"JME_JUROS"_s, u"% Juros"_s).required().group(u"Encargos"_s).mask(u"###,##0.00"_s).width(10)
                .field(u"JME_MULTA"_s, u"% Multa"_s).mask(u"###,##0.00"_s).width(10)
                .field(u"JME_DESCONTOANTECIPADO"_s, u"% Desconto Antecipado Loja"_s)
                .group(u"Abatimentos Antecipados"_s).mask(u"###,##0.00"_s).width(10)
                .field(u"JME_DESCONTOANTECIPADOBANCO"_s, u"% Desconto Antecipado Banco"_s).mask(u"###,##0.00"_s)
                .width(10));
    declara(RegisterDeclaration(u"Tabc"_s, u"TABCOMISSOES"_s, u"TBC_CODIGO"_s)
                .generator(u"GEN_CODIGOTBC"_s).keepsCodigoRetorno()
                .field(u"TBC_VLRINICIAL"_s, u"Valor Inicial"_s)
                .field(u"TBC_VLRFINAL"_s, u"Valor Final"_s)
                .field(u"TBC_PERC"_s, u"Percentual"_s));

    // --- fiscal code tables (keyed by the official code, typed), opened from the "EFD" menu ---
    declara(simples(u"Gene"_s, u"GENEROS"_s, u"GEN_CODIGO"_s, QString(), u"GEN_DESCRICAO"_s, u"Descrição"_s)
                .upperCase().width(60)
                .caption(u"Dazuziv Ezirozired - Tabela de Gêneros"_s)
                .module(86)
                .listing(u"LISTAGEM DE GÊNEROS"_s));
    declara(tabelaFiscal(u"Icms"_s, u"CST_ICMS"_s, u"ICM_CODIGO"_s, u"ICM_DESCRICAO"_s, u"CST ICMS"_s,
                         u"LISTAGEM DE CST ICMS"_s)
                .field(u"ICC_CODIGO"_s, u"CSOSN (super simples) relacionada com de CST ICMS"_s)
                .saveOnEnter(u"ICC_CODIGO"_s));
    declara(tabelaFiscal(u"Ipis"_s, u"CST_IPI"_s, u"IPI_CODIGO"_s, u"IPI_DESCRICAO"_s, u"CST IPI"_s,
                         u"LISTAGEM DE CST DE IPI"_s)
                .saveOnEnter(u"IPI_DESCRICAO"_s));
    for (const auto& [stem, tabela, prefixo, titulo, listagem] :
         {std::tuple{u"Piss"_s, u"CST_PIS"_s, u"PIS"_s, u"CST de PIS"_s, u"LISTAGEM DE CSTs DE PIS"_s},
          std::tuple{u"Cofi"_s, u"CST_COFINS"_s, u"COF"_s, u"CST de COFINS"_s, u"LISTAGEM DE CSTs DE COFINS"_s}}) {
        const QString chave = prefixo + u"_CODIGO"_s;
        declara(tabelaFiscal(stem, tabela, chave, prefixo + u"_DESCRICAO"_s, titulo, listagem)
                    .select(u"SELECT T.*, N.CNR_DESCRICAO, D.PCC_DESCRICAO AS PCD_DESCRICAO, C.PCC_DESCRICAO "
                            u"FROM %1 T LEFT JOIN CODIGOSNATUREZASRECEITAS N ON N.CNR_CODIGO = T.CNR_CODIGO "
                            u"LEFT JOIN PLANOCONTASCONTABIL D ON D.PCC_CODIGO = T.PCD_CODIGO "
                            u"LEFT JOIN PLANOCONTASCONTABIL C ON C.PCC_CODIGO = T.PCC_CODIGO WHERE T.%2 = :%2"_s
                                .arg(tabela, chave))
                    .field(u"CNR_CODIGO"_s, u"Natureza da Receita"_s)
                    .code(CodeCheck::byQuery(u"SELECT CNR_DESCRICAO FROM CODIGOSNATUREZASRECEITAS WHERE CNR_CODIGO = :CODIGO"_s,
                                             u"NATUREZA DE RECEITA não cadastrada"_s, {{u"CNR_DESCRICAO"_s, u"CNR_DESCRICAO"_s}})
                              .search(u"CNRE"_s, u"Pesquisa ( Natureza de Receita )"_s))
                    .field(u"CNR_DESCRICAO"_s, u"Descrição da Natureza de Receita"_s).readOnly().at(-1, 1).notInGrid()
                    .field(u"PCD_CODIGO"_s, u"Código Devedora"_s).blankAsNull()
                    .code(conta(u"PCD_DESCRICAO"_s).search(u"PLCC"_s, u"Pesquisa ( plano de conta contábil )"_s))
                    .field(u"PCD_DESCRICAO"_s, u"Devedora"_s).readOnly().notInGrid()
                    .field(u"PCC_CODIGO"_s, u"Código Credora"_s).blankAsNull()
                    .code(conta(u"PCC_DESCRICAO"_s).search(u"PLCC"_s, u"Pesquisa ( plano de conta contábil )"_s))
                    .field(u"PCC_DESCRICAO"_s, u"Credora"_s).readOnly().notInGrid()
                    .saveOnEnter(u"PCC_CODIGO"_s));
    }
    declara(tabelaFiscal(u"Cicb"_s, u"CST_IBSCBS"_s, u"CIC_CODIGO"_s, u"CIC_DESCRICAO"_s, u"CST IBSCBS"_s,
                         u"LISTAGEM DE CST DE IBSCBS"_s, false)
                .saveOnEnter(u"CIC_DESCRICAO"_s));
    // The classification's row joins its CST: one whose CST was deleted no longer opens.
    declara(tabelaFiscal(u"Cctr"_s, u"CODIGOSCLASSIFTRIBUTARIA_IBSCBS"_s, u"CCT_CODIGO"_s, u"CCT_DESCRICAO"_s,
                         u"Códigos de Classif. Tributária"_s, u"LISTAGEM DE CÓDIGOS CLASSIF. TRIBUTÁRIA"_s, false)
                .select(u"SELECT T.*, C.CIC_DESCRICAO FROM CODIGOSCLASSIFTRIBUTARIA_IBSCBS T "
                        u"INNER JOIN CST_IBSCBS C ON C.CIC_CODIGO = T.CIC_CODIGO WHERE T.CCT_CODIGO = :CCT_CODIGO"_s)
                .field(u"CIC_CODIGO"_s, u"CST"_s).required()
                .code(descricao(u"CST_IBSCBS"_s, u"CIC_CODIGO"_s, u"CIC_DESCRICAO"_s, u"CIC_DESCRICAO"_s,
                                u"CST não cadastrada"_s)
                          .search(u"CICB"_s, u"Pesquisa ( cst ibscbs )"_s))
                .field(u"CIC_DESCRICAO"_s, u"Descrição da CST"_s).readOnly().notInGrid()
                .saveOnEnter(u"CIC_CODIGO"_s)
                .focusOnAdd(u"CCT_CODIGO"_s));
    declara(tabelaFiscal(u"Cist"_s, u"TABELA_CEST"_s, u"CIS_CODIGO"_s, u"CIS_DESCRICAO"_s, u"Tabela CEST"_s,
                         u"LISTAGEM DE CÓDIGOS ESPECIFICADOR DA S.T."_s, true, u"GEN_CODIGOCIS"_s)
                .listing(u"LISTAGEM DE CÓDIGOS ESPECIFICADOR DA S.T."_s,
                         u"SELECT CIS_CODIGO AS CODIGO, CIS_CEST || '-' || CIS_NCM || '-' || CIS_DESCRICAO AS DESCRICAO "
                         u"FROM TABELA_CEST ORDER BY 2"_s)
                .field(u"CIS_CEST"_s, u"Código Especificador ST"_s).required().width(7)
                .field(u"CIS_NCM"_s, u"NCM"_s).required().width(8)
                .saveOnEnter(u"CIS_NCM"_s)
                .focusOnAdd(u"CIS_DESCRICAO"_s));
    declara(tabelaFiscal(u"Cnre"_s, u"CODIGOSNATUREZASRECEITAS"_s, u"CNR_CODIGO"_s, u"CNR_DESCRICAO"_s,
                         u"Naturezas de Receitas"_s, u"LISTAGEM DE NATUREZAS DA RECEITAS"_s)
                .field(u"CST_CODIGO"_s, u"Código CST"_s).required()
                .code(naLista(u"cdsCcof"_s, u"COF_CODIGO"_s, u"CST não cadastrada"_s)
                          .search(u"COFI"_s, u"Pesquisa ( COFINS )"_s))
                .field(u"CNR_ID"_s, u"Código Natureza Receita"_s).required()
                .focusOnAdd(u"CNR_DESCRICAO"_s));
    // The activity codes and the two adjustment-code tables: a typed code, the question after a
    // new one, no listing of their own.
    declara(tabelaFiscal(u"Caps"_s, u"CODIGOSATIVIDADES_PROD_SERVICOS"_s, u"CAP_CODIGO"_s, u"CAP_DESCRICAO"_s,
                         u"Código de Atividades, Produtos e Serviços Sujeitos a Receita Bruta"_s, QString())
                .dataPage(u"Detalhes"_s)
                .width(60)
                .field(u"CAP_NCM"_s, u"NCM"_s).width(10)
                .field(u"CAP_ALIQ"_s, u"% Alíquota"_s).mask(u"###,##0.00"_s)
                .field(u"CAP_INICIO"_s, u"Início de Escrituração"_s).width(10)
                .field(u"CAP_TERMINO"_s, u"Término de Escrituração"_s).width(10)
                .saveOnEnter(u"CAP_TERMINO"_s)
                .focusOnAdd(u"CAP_CODIGO"_s)
                .questionAfterInsert(u"Cadastra mais uma tabela ?"_s));
    for (const auto& [stem, tabela, titulo, rotulo] :
         {std::tuple{u"Tcai"_s, u"TC_AJ_APURICMS"_s, u"TABELA DE CÓDIGOS AJUSTES DA APURAÇÃO DE ICMS"_s, u"Código (999999)"_s},
          std::tuple{u"Taip"_s, u"TC_AJ_APURIPI"_s, u"TABELA DE CÓDIGOS AJUSTES DA APURAÇÃO DE IPI "_s, u"Código (999)"_s}}) {
        declara(tabelaFiscal(stem, tabela, u"TCA_CODIGO"_s, u"TCA_DESCRICAO"_s, titulo, QString())
                    .relabel(u"TCA_CODIGO"_s, rotulo)
                    .dataPage(u"[ DETALHAMENTO ]"_s)
                    .width(80)
                    .saveOnEnter(u"TCA_DESCRICAO"_s)
                    .focusOnAdd(u"TCA_CODIGO"_s)
                    .questionAfterInsert(u"Cadastra mais uma tabela ?"_s)
                    .keysLine(u"[ Ins-Novo | Del-Excluir] [ Pesquisas:  F11-Descrição  | F12-Código ]"_s));
    }
    declara(simples(u"Udfe"_s, u"UNIDADESFEDERATIVAS"_s, u"UDF_CODIGO"_s, QString(), u"UDF_NOME"_s, u"Nome"_s)
                .caption(u"Dazuziv Ezirozired - Unidades Federativas"_s)
                .module(2)
                .textSearch(u"SELECT UDF_CODIGO, UDF_NOME, UDF_UF, UDF_ALIQICMSINT, UDF_ALIQICMSINV FROM UNIDADESFEDERATIVAS "
                            u"WHERE UDF_NOME CONTAINING :TEXTO ORDER BY UDF_NOME"_s)
                .listing(u"LISTAGEM DE UNIDADES FEDERATIVAS"_s,
                         u"SELECT UDF_CODIGO AS CODIGO, UDF_NOME || ' - ' || UDF_UF AS DESCRICAO FROM UNIDADESFEDERATIVAS "
                         u"ORDER BY 2"_s)
                .field(u"UDF_UF"_s, u"UF"_s).required().upperCase().width(2)
                .field(u"UDF_ALIQICMSINT"_s, u"Alíquota de Icms Interna"_s).mask(u"###,##0.00"_s)
                .field(u"UDF_ALIQICMSINV"_s, u"Alíquota de Icms p/ Inventário"_s).mask(u"###,##0.00"_s)
                .saveOnEnter(u"UDF_ALIQICMSINV"_s)
                .focusOnAdd(u"UDF_CODIGO"_s)
                .keysLine(u"[ Ins-Novo | F2-Pesquisas | F3-Dados | F11-Nome  | F12-Código ]"_s));
    declara(simples(u"Plcr"_s, u"PLANO_CONTAS_REFERENCIAL"_s, u"PCR_CODIGO"_s, QString(), u"PCR_DESCRICAO"_s,
                    u"Descrição"_s));

    // --- the rights catalogue ---
    declara(simples(u"Apli"_s, u"APLICACOES"_s, u"APL_CODIGO"_s, u"GEN_CODIGOAPL"_s, u"APL_DESCRICAO"_s, u"Descrição"_s)
                .upperCase().width(60)
                .caption(u"Dazuziv Ezirozired - Aplicações"_s)
                .module(42)
                .listing(u"LISTAGEM DE APLICAÇÕES"_s));
    declara(simples(u"Mdsi"_s, u"MODULOSSISTEMA"_s, u"MDS_CODIGO"_s, u"GEN_CODIGOMDS"_s, u"MDS_DESCRICAO"_s, u"Descrição"_s)
                .upperCase().width(60)
                .caption(u"Dazuziv Ezirozired - Módulos"_s)
                .module(53)
                .listing(u"LISTAGEM DE MÓDULOS DO SISTEMA"_s)
                .field(u"APL_CODIGO"_s, u"Descrição Aplicação"_s).required().width(8)
                .code(descricao(u"APLICACOES"_s, u"APL_CODIGO"_s, u"APL_DESCRICAO"_s, u"APL_DESCRICAO"_s,
                                u"Aplicação Não Cadastrada."_s)
                          .search(u"Apli"_s, u"Pesquisa ( aplicações )"_s))
                .field(u"APL_DESCRICAO"_s, u"Aplicação"_s).readOnly().at(2, 1).width(50));
    declara(simples(u"Pmsi"_s, u"PERFIL_MODULOSSISTEMA"_s, u"PMS_CODIGO"_s, u"GEN_CODIGOPMS"_s, u"PMS_DESCRICAO"_s,
                    u"Descrição"_s)
                .upperCase().width(80)
                .caption(u"Perfis Módulos do Sistema"_s)
                .module(53)
                .listing(u"LISTAGEM DE PERFIS DOS MÓDULOS DO SISTEMA"_s)
                .field(u"MDS_CODIGO"_s, u"Módulo"_s).required().width(8)
                .code(descricao(u"MODULOSSISTEMA"_s, u"MDS_CODIGO"_s, u"MDS_DESCRICAO"_s, u"MDS_DESCRICAO"_s,
                                u"MÓDULO não cadastrado"_s)
                          .search(u"MDSI"_s, u"Pesquisa ( módulos do sistema )"_s))
                .field(u"MDS_DESCRICAO"_s, u"Descrição Módulo"_s).readOnly().at(2, 1).width(50)
                .field(u"PMS_PERFIL"_s, u"Perfil"_s).choices(simNao()).at(3, 0)
                .field(u"PMS_LIVRE"_s, u"Livre"_s).choices(simNao()).at(3, 1)
                .field(u"PMS_DEFINICOES"_s, u"Definições"_s).multiLine().notInGrid());

    // --- other registers ---
    declara(simples(u"Topi"_s, u"TOPICOS"_s, u"TOP_CODIGO"_s, u"GEN_CODIGOTOP"_s, u"TOP_DESCRICAO"_s,
                    u"Descrição do Tópico"_s, false)
                .upperCase().width(60)
                .caption(u"Dazuziv Ezirozired - Tópicos"_s)
                .module(341)
                .listing(u"LISTAGEM DE TÓPICOS"_s)
                .select(u"SELECT T.*, M.MDS_DESCRICAO, A.APL_DESCRICAO, M.APL_CODIGO FROM TOPICOS T "
                        u"LEFT JOIN MODULOSSISTEMA M ON M.MDS_CODIGO = T.MDS_CODIGO "
                        u"LEFT JOIN APLICACOES A ON A.APL_CODIGO = M.APL_CODIGO WHERE T.TOP_CODIGO = :TOP_CODIGO"_s)
                .field(u"MDS_CODIGO"_s, u"Descrição Módulo"_s).required().width(8)
                .code(CodeCheck::byQuery(QString::fromLatin1(kModuloComAplicacao), u"Módulo Não Cadastrado."_s,
                        {{u"MDS_DESCRICAO"_s, u"MDS_DESCRICAO"_s}, {u"APL_CODIGO"_s, u"APL_CODIGO"_s},
                         {u"APL_DESCRICAO"_s, u"APL_DESCRICAO"_s}}))
                .field(u"MDS_DESCRICAO"_s, u"Descrição Módulo"_s).readOnly().width(50)
                .field(u"APL_CODIGO"_s, u"Código"_s).readOnly().width(8)
                .field(u"APL_DESCRICAO"_s, u"Descrição Aplicação"_s).readOnly().width(50));
    {
        // A missing phone is written as an empty text: the contact is still listed.
        const QString fones = u"COALESCE(AGE_FONE1, '') || ' - ' || COALESCE(AGE_FONE2, '') || ' - ' || COALESCE(AGE_CELULAR, '')"_s;
        RegisterDeclaration agen = simples(u"Agen"_s, u"AGENDA"_s, u"AGE_CODIGO"_s, u"GEN_CODIGOAGE"_s, u"AGE_NOME"_s, u"Nome"_s);
        agen.upperCase().width(40)
            .relabel(u"AGE_CODIGO"_s, u"Código"_s)
            .caption(u"Dazuziv Ezirozired - Agenda de Contatos"_s)
            .module(41)
            .keysLine(u"[ Ins-Novo | F2-Pesquisas | F3-Dados | F11-Nome  | F12-Código ]"_s)
            .listing(u"LISTAGEM DE AGENDA DE CONTATOS "_s,
                     u"SELECT AGE_CODIGO AS CODIGO, AGE_NOME || ' - FONES: ' || "_s + fones
                         + u" AS DESCRICAO FROM AGENDA ORDER BY 2"_s)
            .field(u"AGE_FONE1"_s, u"Telefone"_s).mask(u"99-9999#9999;1;_"_s)
            .field(u"AGE_CELULAR"_s, u"Celular"_s).mask(u"99-999999999;1;_"_s)
            .field(u"AGE_CONTATO"_s, u"Contato"_s).upperCase()
            .field(u"AGE_ENDERECO"_s, u"Endereço"_s).upperCase().notInGrid()
            .field(u"AGE_BAIRRO"_s, u"Bairro"_s).upperCase().notInGrid()
            .field(u"AGE_CIDADE"_s, u"Cidade"_s).upperCase().notInGrid()
            .field(u"AGE_UF"_s, u"UF"_s).notInGrid().choices(daListaFixa(u"cdsEsta"_s, u"EST_CODIGO"_s, u"EST_CODIGO"_s))
            .field(u"AGE_CEP"_s, u"CEP"_s).mask(u"99999-999;1;_"_s).notInGrid()
            .field(u"AGE_FONE2"_s, u"2o. Fone"_s).mask(u"99-9999#9999;1;_"_s).notInGrid()
            .field(u"AGE_FAX"_s, u"3o. Fone"_s).mask(u"99-9999#9999;1;_"_s).notInGrid()
            .field(u"AGE_CELULAR2"_s, u"2o. Celular"_s).mask(u"99-999999999;1;_"_s).notInGrid()
            .field(u"OPT_CODIGO1"_s, u"Operadora Telefônica"_s).notInGrid()
            .field(u"OPT_CODIGO2"_s, u"Operadora Telefônica"_s).notInGrid()
            .field(u"AGE_0800"_s, u"0800"_s).notInGrid()
            .field(u"AGE_EMAIL"_s, u"Email"_s).notInGrid()
            .field(u"AGE_SITE"_s, u"Site"_s).notInGrid()
            .field(u"AGE_SKYPE"_s, u"Skype"_s).notInGrid()
            .field(u"AGE_ANIV"_s, u"Aniversário"_s).mask(u"99/99;1;_"_s).notInGrid()
            .field(u"AGE_SEXO"_s, u"Sexo"_s).notInGrid().choices({{u"F"_s, u"FEMININO"_s}, {u"M"_s, u"MASCULINO"_s}})
            .field(u"AGE_OBS"_s, u"Observações"_s).multiLine().notInGrid();
        declara(agen);
    }
    declara(simples(u"Comp"_s, u"COMPROMISSOS"_s, u"COM_CODIGO"_s, u"GEN_CODIGOCOM"_s, u"COM_DESCRICAO"_s, u"Descrição"_s, false));
    declara(RegisterDeclaration(u"Agec"_s, u"AGENDACOMPROMISSOS"_s, u"AGC_NUMERO"_s)
                .generator(u"GEN_NUMEROAGC"_s)
                .select(u"SELECT A.*, C.CLI_NOME, C.CLI_FANTASIA, C.CLI_FONE, C.CLI_CELULAR, C.CLI_CELULAR2, C.CLI_CONTATO, "
                        u"M.COM_DESCRICAO, P.PRE_APELIDO FROM AGENDACOMPROMISSOS A "
                        u"INNER JOIN COMPROMISSOS M ON M.COM_CODIGO = A.COM_CODIGO "
                        u"LEFT JOIN CLIENTES C ON C.CLI_CODIGO = A.CLI_CODIGO "
                        u"LEFT JOIN PRESTADORES P ON P.PRE_CODIGO = A.PRE_CODIGO WHERE A.AGC_NUMERO = :AGC_NUMERO"_s)
                .field(u"AGC_NUMERO"_s, u"Número"_s).readOnly()
                .field(u"USU_CODIGO"_s, u"Usuário"_s).required()
                .code(naLista(u"cdsUsua"_s, u"USU_CODIGO"_s, u"USUÁRIO não cadastrado"_s))
                .field(u"LOJ_CODIGO"_s, u"Loja"_s).required().code(loja())
                .field(u"COM_CODIGO"_s, u"Compromisso"_s).required()
                .code(CodeCheck::byQuery(u"SELECT COM_DESCRICAO FROM COMPROMISSOS WHERE COM_CODIGO = :CODIGO"_s,
                        u"COMPROMISSO não cadastrado"_s, {{u"COM_DESCRICAO"_s, u"COM_DESCRICAO"_s}}))
                .field(u"CLI_CODIGO"_s, u"Cliente"_s)
                .code(CodeCheck::byQuery(u"SELECT CLI_NOME, CLI_FANTASIA, CLI_FONE, CLI_CELULAR, CLI_CELULAR2, CLI_CONTATO FROM CLIENTES "
                        u"WHERE CLI_CODIGO = :CODIGO"_s,
                        u"CLIENTE não cadastrado"_s,
                        {{u"CLI_NOME"_s, u"CLI_NOME"_s}, {u"CLI_FANTASIA"_s, u"CLI_FANTASIA"_s}, {u"CLI_FONE"_s, u"CLI_FONE"_s},
                         {u"CLI_CELULAR"_s, u"CLI_CELULAR"_s}, {u"CLI_CELULAR2"_s, u"CLI_CELULAR2"_s},
                         {u"CLI_CONTATO"_s, u"CLI_CONTATO"_s}})
                          .clearsWhenEmpty())
                .field(u"PRE_CODIGO"_s, u"Profissional"_s)
                .code(CodeCheck::byQuery(u"SELECT PRE_APELIDO FROM PRESTADORES WHERE PRE_CODIGO = :CODIGO"_s,
                        u"PROFISSIONAL não cadastrado"_s, {{u"PRE_APELIDO"_s, u"PRE_APELIDO"_s}}).clearsWhenEmpty())
                .field(u"AGC_SITUACAO"_s, u"Situação"_s).required()
                .choices({{u"P"_s, u"PENDENTE"_s}, {u"C"_s, u"CANCELADO"_s}, {u"F"_s, u"FINALIZADO"_s}})
                .field(u"AGC_DATA"_s, u"Data Lançamento"_s).required()
                .field(u"AGC_HORA"_s, u"Hora Lançamento"_s).required()
                .field(u"AGC_DATAAGENDADA"_s, u"Data Agendada"_s).required()
                .field(u"AGC_HORAAGENDADA"_s, u"Hora Agendada"_s).required());
    declara(RegisterDeclaration(u"Cart"_s, u"CARTASCOBRANCAS"_s, u"CAR_NUMERO"_s)
                .generator(u"GEN_NUMEROCAR"_s).descriptionField(u"CAR_TITULO"_s)
                .field(u"CAR_NUMERO"_s, u"Número"_s).readOnly()
                .field(u"CAR_DATA"_s, u"Data"_s).required()
                .field(u"CAR_TITULO"_s, u"Título"_s).required()
                .field(u"CAR_TEXTO"_s, u"Texto da Carta"_s).required().multiLine());
    declara(simples(u"Esco"_s, u"ESTAGIOSCOBRANCA"_s, u"ESC_CODIGO"_s, u"GEN_CODIGOESC"_s, u"ESC_DESCRICAO"_s, u"Descrição"_s));
    declara(simples(u"Ccar"_s, u"CLIENTESCARTEIRAS"_s, u"CCA_CODIGO"_s, u"GEN_CODIGOCCA"_s, u"CCA_DESCRICAO"_s,
                    u"Descrição"_s, false)
                .upperCase().width(40)
                .caption(u"Dazuziv Ezirozired - Carteiras"_s)
                .module(31)
                .listing(u"LISTAGEM DE CARTEIRA"_s)
                .saveOnEnter(u"CCA_DESCRICAO"_s));
    declara(simples(u"Zona"_s, u"ZONAS"_s, u"ZON_CODIGO"_s, u"GEN_CODIGOZON"_s, u"ZON_NOME"_s, u"Nome"_s)
                .upperCase().width(60)
                .caption(u"Dazuziv Ezirozired - Zonas"_s)
                .module(3)
                .listing(u"LISTAGEM DE ZONAS"_s)
                .saveOnEnter(u"ZON_NOME"_s));
    declara(simples(u"Pres"_s, u"PRESTADORES"_s, u"PRE_CODIGO"_s, u"GEN_CODIGOPRE"_s, u"PRE_NOME"_s, u"Nome"_s)
                .select(u"SELECT P.*, F.FCA_NOME, M.MUN_NOME FROM PRESTADORES P "
                        u"INNER JOIN FUNCOES F ON F.FCA_CODIGO = P.FCA_CODIGO "
                        u"INNER JOIN MUNICIPIOS M ON M.MUN_CODIGO = P.MUN_CODIGO WHERE P.PRE_CODIGO = :PRE_CODIGO"_s)
                .field(u"PRE_APELIDO"_s, u"APELIDO"_s).required()
                .field(u"PRE_CEP"_s, u"CEP"_s).mask(u"99999999;1;_"_s)
                .field(u"PRE_CPF"_s, u"CPF"_s)
                .field(u"FCA_CODIGO"_s, u"Função"_s).required()
                .code(descricao(u"FUNCOES"_s, u"FCA_CODIGO"_s, u"FCA_NOME"_s, u"FCA_NOME"_s, u"FUNÇÃO não cadastrada"_s))
                .field(u"LOJ_CODIGO"_s, u"Loja"_s).required().code(loja())
                .field(u"PRE_SITUACAO"_s, u"Situação"_s).required().choices(situacoes())
                .field(u"MUN_CODIGO"_s, u"Código do Município"_s)
                .code(descricao(u"MUNICIPIOS"_s, u"MUN_CODIGO"_s, u"MUN_NOME"_s, u"MUN_NOME"_s,
                                  u"MUNICÍPIO não cadastrado"_s)));
    {
        const DetailDeclaration mvpa = detalhe(u"Mvpa"_s, u"METASVENDASPARTICIPANTES"_s, u"MET_CODIGO;FUN_CODIGO"_s,
            u"SELECT P.*, F.FUN_APELIDO FROM METASVENDASPARTICIPANTES P LEFT JOIN FUNCIONARIOS F ON "
            u"F.FUN_CODIGO = P.FUN_CODIGO WHERE P.MET_CODIGO = :MET_CODIGO ORDER BY P.FUN_CODIGO"_s,
            QString(), u"FUN_CODIGO"_s, u"PARTICIPANTE já existente nesta META"_s);
        declara(simples(u"Meta"_s, u"METAS"_s, u"MET_CODIGO"_s, u"GEN_CODIGOMET"_s, u"MET_DESCRICAO"_s, u"Descrição"_s)
                    .keepsCodigoRetorno()
                    .field(u"MET_DATA"_s, u"Data"_s).required()
                    .field(u"LOJ_CODIGO"_s, u"Loja"_s).required().code(loja())
                    .detail(mvpa)
                    .detailField(u"FUN_CODIGO"_s, u"Participante"_s)
                    .code(naLista(u"cdsFunc"_s, u"FUN_CODIGO"_s, u"PARTICIPANTE não cadastrada"_s,
                                    {{u"FUN_APELIDO"_s, u"FUN_APELIDO"_s}})));
    }
    declara(simples(u"Depa"_s, u"DEPARTAMENTOS"_s, u"DEP_CODIGO"_s, u"GEN_CODIGODEP"_s, u"DEP_DESCRICAO"_s, u"Descrição"_s));
    declara(simples(u"Mtca"_s, u"MOTIVOSCANCELAMENTOS"_s, u"MTC_CODIGO"_s, u"GEN_CODIGOMTC"_s, u"MTC_DESCRICAO"_s,
                    u"Descrição"_s)
                .upperCase().width(60)
                .caption(u"Dazuziv Ezirozired - Motivos de Cancelamentos e Estornos"_s)
                .module(2)
                .listing(u"LISTAGEM DE MOTIVOS DE CANCELAMENTOS"_s)
                .saveOnEnter(u"MTC_DESCRICAO"_s));
    declara(RegisterDeclaration(u"Nfin"_s, u"NOTIFICACOESRAVO"_s, u"NFI_CODIGO"_s)
                .caption(u"Dazuziv Ezirozired - Notificações"_s)
                .generator(u"GEN_CODIGONFI"_s)
                .module(2)
                .descriptionField(u"NFI_TITULO"_s)
                .listing(u"LISTAGEM DE NOTIFICAÇÕES"_s)
                .field(u"NFI_CODIGO"_s, u"Codigo"_s).readOnly().width(8)
                .field(u"NFI_TITULO"_s, u"Título da Notificação"_s).upperCase().width(60)
                .field(u"NFI_DATA"_s, u"Data"_s).width(10)
                .field(u"NFI_HORA"_s, u"Hora"_s).width(8).at(2, 1)
                .field(u"USU_CODIGO"_s, u"Usuário"_s).readOnly().width(6).notInGrid()
                .code(descricao(u"USUARIOS"_s, u"USU_CODIGO"_s, u"USU_APELIDO"_s, u"USU_APELIDO"_s,
                                u"Usuário Não Cadastrado."_s))
                .field(u"USU_APELIDO"_s, u"Apelido"_s).readOnly().at(3, 1).width(20).notInGrid()
                .field(u"NFI_TEXTONOTICIA"_s, u"Texto Noticia da Notificação"_s).multiLine().notInGrid());
    declara(simples(u"Soss"_s, u"STATUS_OS"_s, u"SOS_CODIGO"_s, u"GEN_CODIGOSOS"_s, u"SOS_DESCRICAO"_s, u"Descrição"_s, false));
    declara(simples(u"Tpop"_s, u"TIPOS_OPERACOES"_s, u"TPO_CODIGO"_s, u"GEN_CODIGOTPO"_s, u"TPO_DESCRICAO"_s, u"Descrição"_s));
    {
        RegisterDeclaration soft = simples(u"Soft"_s, u"SOFTHOUSE"_s, u"SOF_CODIGO"_s, u"GEN_CODIGOSOF"_s, u"SOF_NOME"_s,
                                           u"Nome"_s);
        soft.select(u"SELECT S.*, M.MUN_NOME FROM SOFTHOUSE S LEFT JOIN MUNICIPIOS M ON M.MUN_CODIGO = S.MUN_CODIGO "
                    u"WHERE S.SOF_CODIGO = :SOF_CODIGO"_s);
        const std::pair<const char16_t*, const char16_t*> obrigatorios[] = {
            {u"SOF_FANTASIA", u"Fantasia"}, {u"SOF_CONTATO", u"Contato"}, {u"SOF_CNPJ", u"CNPJ"}, {u"SOF_CEP", u"CEP"},
            {u"SOF_ENDERECO", u"Endereço"}, {u"SOF_NUMERO", u"Número"}, {u"SOF_BAIRRO", u"Bairro"},
            {u"SOF_UF", u"UF"}, {u"SOF_FONE1", u"Fone"},
            {u"SOF_I_ESTADUAL", u"Inscrição Estadual"}, {u"SOF_NOME_APLICACAO", u"Nome da Aplicação"},
            {u"SOF_NOME_EXECUTAVEL", u"Nome do Executável"}, {u"SOF_VERSAO", u"Versão"}, {u"SOF_MD5", u"MD5"},
            {u"SOF_VERSAO_ROTEIRO", u"Versão Roteiro do PAF"}, {u"SOF_NUM_LAUDO", u"Número do Laudo"}};
        for (const auto& [campo, rotulo] : obrigatorios)
            soft.field(QString::fromUtf16(campo), QString::fromUtf16(rotulo)).required();
        soft.field(u"MUN_CODIGO"_s, u"Cidade"_s).required()
            .code(descricao(u"MUNICIPIOS"_s, u"MUN_CODIGO"_s, u"MUN_NOME"_s, u"MUN_NOME"_s, u"MUNICÍPIO não cadastrado"_s));
        declara(soft);
    }
    declara(simples(u"Txen"_s, u"TAXAS_ENTREGAS"_s, u"TXE_CODIGO"_s, u"GEN_CODIGOTXE"_s, u"TXE_DESCRICAO"_s, u"Descrição"_s)
                .field(u"TXE_SITUACAO"_s, u"Situação"_s).required().choices(situacoes()));
    declara(simples(u"Tbst"_s, u"TABELA_STATUS"_s, u"TBS_CODIGO"_s, u"GEN_CODIGOTBS"_s, u"TBS_DESCRICAO"_s, u"Descrição"_s));
    declara(simples(u"Dest"_s, u"DESTINOS"_s, u"DES_CODIGO"_s, u"GEN_CODIGODES"_s, u"DES_DESCRICAO"_s, u"Descrição"_s));
    declara(simples(u"Bene"_s, u"BENEFICIARIOS"_s, u"BEN_CODIGO"_s, u"GEN_CODIGOBEN"_s, u"BEN_NOME"_s, u"Nome"_s)
                .keepsCodigoRetorno());
    declara(simples(u"Frma"_s, u"FORMASATENDIMENTOS"_s, u"FAT_CODIGO"_s, u"GEN_CODIGOFRA"_s, u"FAT_DESCRICAO"_s,
                    u"Descrição"_s, false)
                .upperCase().width(60)
                .caption(u"Dazuziv Ezirozired - Formas de Atendimentos"_s)
                .module(341)
                .listing(u"LISTAGEM DE FORMAS ATENDIMENTOS"_s)
                .saveOnEnter(u"FAT_DESCRICAO"_s));
    declara(simples(u"Conc"_s, u"CONCORRENTES"_s, u"CON_CODIGO"_s, u"GEN_CODIGOCON"_s, u"CON_NOME"_s, u"Nome"_s)
                .upperCase().width(20)
                .caption(u"Dazuziv Ezirozired - Concorrentes"_s)
                .module(9)
                .listing(u"LISTAGEM DE CONCORRENTES"_s));
    declara(RegisterDeclaration(u"Mesa"_s, u"MESAS"_s, u"MES_NUMERO"_s).field(u"MES_NUMERO"_s, u"Mesa"_s).required());
}

namespace {

// Digits of a typed document, without its punctuation.
QString digitosDocumento(const QString& texto)
{
    QString digitos;
    for (const QChar c : texto) {
        if (c.isDigit())
            digitos += c;
    }
    return digitos;
}

// A parent of the hierarchy by code: the level's name as the login set it, then "não cadastrado(a)".
Field::Validate pai(SqlConnection& con, std::function<QStringList()> hierarquia, int nivel, const QString& sufixo,
                    const QString& sql, QList<QPair<QString, QString>> copias)
{
    return [&con, hierarquia, nivel, sufixo, sql, copias](Field& f, const QVariant& v) {
        const QStringList nomes = hierarquia ? hierarquia() : QStringList();
        const QString nome = nomes.value(nivel, QStringList{u"Setor"_s, u"Linha"_s, u"Seção"_s}.value(nivel));
        codeValidator(CodeCheck::byQuery(sql, nome + sufixo, copias), &con)(f, v);
    };
}

}  // namespace

PrevisaoPreco previsaoPreco(const DadosPrevisaoPreco& d)
{
    const Currency cem(100);
    // A percentage of 100 or more leaves nothing to divide by: refused, never a division by zero.
    auto sobre = [&](Currency base, Currency perc) {
        if (perc >= cem)
            throw ValidationError(u"PERCENTUAL de 100% ou mais não permite calcular o preço"_s);
        return base / (Currency(1) - perc / 100);
    };
    const Currency pc = d.compra;
    const Currency ipi = d.ipi > Currency() ? pc * d.ipi / 100 : Currency();
    const Currency frete = d.freteFiscal + d.freteAvulso;
    const Currency valorFrete = frete > Currency() ? pc * frete / 100 : Currency();
    const Currency base = d.icmsAntecipado > Currency() ? sobre(pc + ipi, d.icmsAntecipado) : pc + ipi;
    PrevisaoPreco r;
    r.custoFiscal = valorFrete + base;
    const Currency v1 = d.despAdm > Currency() ? sobre(r.custoFiscal, d.despAdm) : r.custoFiscal;
    const Currency v2 = d.despVariaveis > Currency() ? sobre(v1, d.despVariaveis) : Currency();
    const Currency custo = v2 > Currency() ? v2 : v1;
    r.custo = custo;
    auto margem = [&](Currency m, Currency& parcelaD, Currency& parcelaE) {
        parcelaD = parcelaE = Currency();
        if (m <= Currency())
            return;
        const Currency bruto = sobre(custo, m);
        parcelaE = bruto * m / 100;
        parcelaD = bruto - custo;
        if (d.difIcmsFornecedor > Currency())
            parcelaD = d.difIcmsFornecedor / 100 * parcelaD;
    };
    Currency d1, e1, d2, e2;
    margem(d.margemVista, d1, e1);
    r.preco1 = d.montagem + (custo + d1 + e1) + d.entrega;
    r.custo = custo + d1;
    r.custoFiscal = r.custoFiscal + d1;
    margem(d.margemPrazo, d2, e2);
    r.preco2 = d.montagem + (custo + d2 + e2) + d.entrega;
    return r;
}

QString RegistrosBasicos::produtoPorCodigoBarras(const QString& codigoBarras) const
{
    return primeiroValor(conexao(), u"SELECT PRO_CODIGO FROM PRODUTOS WHERE PRO_CODIGOBAR = :CODIGO"_s, codigoBarras);
}

QString RegistrosBasicos::produtoPorReferencia(const QString& referencia) const
{
    return primeiroValor(conexao(), u"SELECT PRO_CODIGO FROM PRODUTOS WHERE PRO_REF = :CODIGO"_s, referencia);
}

Dataset& RegistrosBasicos::cdsGrad(const QString& produto)
{
    return consulta(u"cdsGrad"_s,
                    u"SELECT G.PRO_CODIGO, G.PRG_CODIGO, G.TAM_CODIGO, C.COR_DESCRICAO FROM PROD_GRADES G "
                    u"INNER JOIN CORES C ON C.COR_CODIGO = G.COR_CODIGO WHERE G.PRO_CODIGO = :PRO_CODIGO "
                    u"ORDER BY G.TAM_CODIGO, C.COR_DESCRICAO"_s,
                    QString(), QString(), {{u"PRO_CODIGO"_s, produto}});
}

Dataset& RegistrosBasicos::cdsInfoEstg(const QString& grade, int loja)
{
    return consulta(u"cdsInfoEstg"_s,
                    u"SELECT E.LOJ_CODIGO, E.PRG_CODIGO, E.TAM_CODIGO, C.COR_DESCRICAO, E.ESG_ATUAL, E.ESG_APOIO, "
                    u"E.PRO_CODIGO, E.COR_CODIGO, E.ESG_RESERVA FROM ESTOQUE_GRADES E INNER JOIN CORES C ON "
                    u"C.COR_CODIGO = E.COR_CODIGO WHERE E.PRG_CODIGO = :PRG_CODIGO AND E.LOJ_CODIGO = :LOJ_CODIGO "
                    u"ORDER BY E.TAM_CODIGO"_s,
                    QString(), QString(), {{u"PRG_CODIGO"_s, grade}, {u"LOJ_CODIGO"_s, loja}});
}

namespace {

// The serial numbers of a document's product, with the store and the product's description.
QString sqlSeriais(const QString& documento)
{
    return u"SELECT S.SER_NUMERO, S.PRO_CODIGO, S.SER_SITUACAO, S.LOJ_CODIGO, S.COM_NUMERO, S.VEN_NUMERO, "
           u"S.SDA_NUMERO, S.SER_DATACOMPRA, S.SER_DATAVENDA, S.SER_MOTOR, S.SER_ANOFABMOD, S.SER_RENAVAM, "
           u"S.SER_NUMITEMCOM, S.ETA_NUMERO, L.LOJ_NOMEABR, P.PRO_DESCRICAO, COUNT(*) OVER () AS SER_QTDREG "
           u"FROM SERIAIS S LEFT JOIN PRODUTOS P ON P.PRO_CODIGO = S.PRO_CODIGO "
           u"LEFT JOIN LOJAS L ON L.LOJ_CODIGO = S.LOJ_CODIGO "
           u"WHERE S.%1 = :%1 AND S.PRO_CODIGO = :PRO_CODIGO ORDER BY S.SER_NUMITEMCOM DESC"_s.arg(documento);
}

void motorObrigatorio(Dataset& ds)
{
    if (Field* motor = ds.findField(u"SER_MOTOR"_s)) {
        motor->setRequired(true);
        motor->setDisplayLabel(u"Motor"_s);
    }
}

}  // namespace

Dataset& RegistrosBasicos::cdsSeri(qint64 compra, const QString& produto)
{
    Dataset& ds = consulta(u"cdsSeri"_s, sqlSeriais(u"COM_NUMERO"_s), u"SERIAIS"_s, u"SER_NUMERO"_s,
                           {{u"COM_NUMERO"_s, compra}, {u"PRO_CODIGO"_s, produto}});
    motorObrigatorio(ds);
    return ds;
}

Dataset& RegistrosBasicos::cdsSeea(qint64 entrada, const QString& produto)
{
    Dataset& ds = consulta(u"cdsSeea"_s, sqlSeriais(u"ETA_NUMERO"_s), u"SERIAIS"_s, u"SER_NUMERO"_s,
                           {{u"ETA_NUMERO"_s, entrada}, {u"PRO_CODIGO"_s, produto}});
    motorObrigatorio(ds);
    return ds;
}

void RegistrosBasicos::regras(const QString& stem, Register& reg)
{
    SqlConnection& con = conexao();
    auto hierarquia = contexto().hierarquia;
    std::function<void(Dataset&)> extra;
    if (stem == u"Prod"_s) {
        regrasProduto(reg);
        return;
    }
    if (stem == u"Cred"_s) {
        regrasFornecedor(reg);
        return;
    }
    if (stem == u"Linh"_s) {
        extra = [&con, hierarquia](Dataset& ds) {
            ds.fieldByName(u"SET_CODIGO"_s).setOnValidate(
                pai(con, hierarquia, 0, u" não cadastrado"_s,
                    u"SELECT SET_DESCRICAO FROM SETORES WHERE SET_CODIGO = :CODIGO"_s,
                    {{u"SET_DESCRICAO"_s, u"SET_DESCRICAO"_s}}));
        };
    } else if (stem == u"Secc"_s) {
        extra = [&con, hierarquia](Dataset& ds) {
            ds.fieldByName(u"LIN_CODIGO"_s).setOnValidate(
                pai(con, hierarquia, 1, u" não cadastrada"_s,
                    u"SELECT L.LIN_DESCRICAO, S.SET_DESCRICAO, S.SET_CODIGO FROM LINHAS L INNER JOIN SETORES S ON "
                    u"S.SET_CODIGO = L.SET_CODIGO WHERE L.LIN_CODIGO = :CODIGO"_s,
                    {{u"LIN_DESCRICAO"_s, u"LIN_DESCRICAO"_s}, {u"SET_DESCRICAO"_s, u"SET_DESCRICAO"_s},
                     {u"SET_CODIGO"_s, u"SET_CODIGO"_s}}));
        };
    } else if (stem == u"Grup"_s) {
        Dataset* naturezas = &lista(u"cdsCnre"_s);
        extra = [&con, hierarquia, naturezas](Dataset& ds) {
            ds.fieldByName(u"SEC_CODIGO"_s).setOnValidate(
                pai(con, hierarquia, 2, u" não cadastrada"_s,
                    u"SELECT C.SEC_DESCRICAO, L.LIN_CODIGO, L.LIN_DESCRICAO, S.SET_CODIGO, S.SET_DESCRICAO FROM SECCAO C "
                    u"INNER JOIN LINHAS L ON L.LIN_CODIGO = C.LIN_CODIGO INNER JOIN SETORES S ON S.SET_CODIGO = "
                    u"L.SET_CODIGO WHERE C.SEC_CODIGO = :CODIGO"_s,
                    {{u"SEC_DESCRICAO"_s, u"SEC_DESCRICAO"_s}, {u"LIN_CODIGO"_s, u"LIN_CODIGO"_s},
                     {u"LIN_DESCRICAO"_s, u"LIN_DESCRICAO"_s}, {u"SET_CODIGO"_s, u"SET_CODIGO"_s},
                     {u"SET_DESCRICAO"_s, u"SET_DESCRICAO"_s}}));
            // A revenue nature must exist, and for the group's PIS tax code; 0 is not checked.
            ds.fieldByName(u"CNR_CODIGO"_s).setOnValidate([naturezas](Field& f, const QVariant& v) {
                if (v.isNull() || v.toLongLong() <= 0)
                    return;
                if (naturezas->lookup(u"CNR_CODIGO"_s, {v}, u"CNR_CODIGO"_s).isNull())
                    throw ValidationError(u"CÓDIGO DE NATUREZA RECEITA não cadastrada"_s);
                const QVariant cst = f.dataset().fieldByName(u"PIS_CODIGO"_s).value();
                if (naturezas->lookup(u"CST_CODIGO;CNR_CODIGO"_s, {cst, v}, u"CNR_CODIGO"_s).isNull())
                    throw ValidationError(u"CÓDIGO DE NATUREZA RECEITA não cadastrada na CST de PIS/COFINS"_s);
            });
        };
    } else if (stem == u"Meta"_s) {
        extra = [](Dataset& ds) {
            // The quota per seller follows the store's quota and the number of sellers.
            auto cota = [](Dataset& d, const QVariant& loja, const QVariant& pessoas) {
                const Currency total = loja.isNull() ? Currency() : loja.value<Currency>();
                const int n = pessoas.toInt();
                if (total <= Currency() || n < 1)
                    return;
                d.fieldByName(u"MET_VRCOTA_VEND"_s).setValue(QVariant::fromValue(total / qint64(n)));
            };
            ds.fieldByName(u"MET_VRCOTA_LOJA"_s).setOnValidate([cota](Field& f, const QVariant& v) {
                cota(f.dataset(), v, f.dataset().fieldByName(u"MET_NOPESSOAS"_s).value());
            });
            ds.fieldByName(u"MET_NOPESSOAS"_s).setOnValidate([cota](Field& f, const QVariant& v) {
                cota(f.dataset(), f.dataset().fieldByName(u"MET_VRCOTA_LOJA"_s).value(), v);
            });
        };
    }
    if (extra)
        aoAbrir(reg, extra);
}

void RegistrosBasicos::regrasProduto(Register& reg)
{
    SqlConnection& con = conexao();
    RegistrosBasicos* self = this;
    aoAbrir(reg, [&con, self](Dataset& ds) {
        ds.fieldByName(u"PRO_CODIGOBAR"_s).setOnValidate([&con](Field& f, const QVariant& v) {
            if (v.isNull())
                return;
            Dataset& d = f.dataset();
            if (d.state() == Dataset::State::Edit && d.currentRow()
                && d.rowValue(*d.currentRow(), f.index()).toString() == v.toString())
                return;  // the product's own barcode, unchanged
            if (d.state() != Dataset::State::Insert && d.state() != Dataset::State::Edit)
                return;
            if (!primeiroValor(con, u"SELECT COUNT(*) FROM PRODUTOS WHERE PRO_CODIGOBAR = :CODIGO HAVING COUNT(*) > 0"_s,
                               v)
                     .isEmpty())
                throw ValidationError(u"CÓDIGO já cadastrado"_s);
        });
        auto previa = [self](Field& f, const QVariant& v) {
            if (v.isNull() || v.value<Currency>() <= Currency() || self->perfilLoja(74) != u"5"_s)
                return;
            Dataset& d = f.dataset();
            auto valor = [&](const QString& campo) {
                if (campo == f.name())
                    return v.value<Currency>();
                const QVariant x = d.fieldByName(campo).value();
                return x.isNull() ? Currency() : x.value<Currency>();
            };
            const int loja = self->contexto().lojaLogada ? self->contexto().lojaLogada() : 0;
            auto daLoja = [&](const QString& coluna) {
                const QVariant x = self->colunaLoja(loja, coluna);
                return x.isNull() ? Currency() : x.value<Currency>();
            };
            DadosPrevisaoPreco dados;
            dados.compra = valor(u"PRO_PRCCOMPRA"_s);
            dados.ipi = valor(u"PRO_IPI"_s);
            dados.freteFiscal = valor(u"PRO_FRETEFISCAL"_s);
            dados.freteAvulso = valor(u"PRO_FRETEAVULSO"_s);
            dados.icmsAntecipado = valor(u"PRO_ICMSANT"_s);
            dados.despAdm = daLoja(u"LOJ_DESP_ADM"_s);
            dados.despVariaveis = daLoja(u"LOJ_DESP_VARIAVEIS"_s);
            dados.margemVista = valor(u"PRO_MAVISTA"_s);
            dados.margemPrazo = valor(u"PRO_MAPRAZO"_s);
            dados.difIcmsFornecedor = valor(u"CRE_PERCDIF_ICMS"_s);
            dados.montagem = valor(u"PRO_VRMONTAGEM"_s);
            dados.entrega = valor(u"PRO_VRENTREGA"_s);
            const PrevisaoPreco p = previsaoPreco(dados);
            d.fieldByName(u"PRO_CUSTOFISCAL"_s).setValue(QVariant::fromValue(p.custoFiscal));
            d.fieldByName(u"PRO_PRCCUSTO"_s).setValue(QVariant::fromValue(p.custo));
            MostraMensagem(u"PREÇO 1:"_s + FormataValor(p.preco1) + u"\r PREÇO 2:"_s + FormataValor(p.preco2));
        };
        ds.fieldByName(u"PRO_MAVISTA"_s).setOnValidate(previa);
        ds.fieldByName(u"PRO_MAPRAZO"_s).setOnValidate(previa);
    });
}

void RegistrosBasicos::regrasFornecedor(Register& reg)
{
    SqlConnection& con = conexao();
    RegistrosBasicos* self = this;
    aoAbrir(reg, [&con, self](Dataset& ds) {
        // A document must be a valid CPF or CNPJ; one another supplier holds is refused with that
        // supplier's code in CodigoRetorno, and the record being typed stays as it is.
        ds.fieldByName(u"CRE_CNPJ"_s).setOnValidate([&con](Field& f, const QVariant& v) {
            CodigoRetorno() = -1;
            if (v.isNull())
                return;
            const QString texto = v.toString().trimmed();
            const QString digitos = digitosDocumento(texto);
            const bool cpf = digitos.size() == 11;
            if (!cpf && digitos.size() != 14)
                throw ValidationError(u"DOCUMENTO digitado incorretamente!!!"_s);
            if (!(cpf ? CPFValido(digitos) : CNPJValido(digitos)))
                throw ValidationError(cpf ? u"CPF inválido!!!"_s : u"CNPJ inválido!!!"_s);
            const QVariant proprio = f.dataset().fieldByName(u"CRE_CODIGO"_s).value();
            const QString outro = primeiroValor(
                con, u"SELECT FIRST 1 CRE_CODIGO FROM CREDORES WHERE TRIM(CRE_CNPJ) = :CODIGO ORDER BY CRE_CODIGO"_s, texto);
            if (outro.isEmpty() || outro == proprio.toString())
                return;
            CodigoRetorno() = outro.toLongLong();
            throw ValidationError(cpf ? u"CPF já cadastrado!!!"_s : u"CNPJ já cadastrado!!!"_s);
        });
        // A postal code of the cache fills the street, district and the cache's own state.
        ds.fieldByName(u"CRE_CEP"_s).setOnValidate([self](Field& f, const QVariant& v) {
            if (v.isNull())
                return;
            Dataset& ceps = self->lista(u"cdsCeps"_s);
            const QVariantList cep{v.toString().trimmed()};
            if (ceps.lookup(u"CEP"_s, cep, u"CEP"_s).isNull())
                return;
            Dataset& d = f.dataset();
            d.fieldByName(u"CRE_ENDERECO"_s)
                .setValue(ceps.lookup(u"CEP"_s, cep, u"TIPO"_s).toString().trimmed() + u" "_s
                          + ceps.lookup(u"CEP"_s, cep, u"LOGRADOURO"_s).toString().trimmed() + u", "_s);
            d.fieldByName(u"CRE_BAIRRO"_s).setValue(ceps.lookup(u"CEP"_s, cep, u"BAIRRO"_s));
            const QString uf = ceps.lookup(u"CEP"_s, cep, u"UF"_s).toString().trimmed();
            if (!uf.isEmpty())
                d.fieldByName(u"CRE_UF"_s).setValue(uf);
        });
    });
}

#include "registers/registrosprodutos.h"

#include "core/dialogs.h"
#include "core/formatting.h"
#include "core/validation.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/catalog.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"

using namespace Qt::StringLiterals;

namespace {

using namespace declaracoes;

// --- the field checks: one table, read by one validator ---

// One step of a check, run in the order of its row; the first that fails refuses the value.
struct Passo {
    enum class Tipo {
        Duplicado,      // another row of the same nested list holds the code
        ProprioMestre,  // the code is the master's own key (`chave`)
        Existe,         // `sql` (parameter :CODIGO) must find a row
        NaoExiste,      // `sql` must find none
        ColunaEm,       // the row found must hold one of `valores` in column `chave`
        ColunaForaDe,   // ... none of them
        NaLista,        // the login's list `sql` holds the code in column `chave`
    };
    Tipo tipo;
    QString sql;
    QString chave;
    QString mensagem;
    QStringList valores = {};
};

struct Verificacao {
    QString dataset;  // "cdsProd", "cdsKits"
    QString campo;
    bool soInserindo = false;                // only while the dataset inserts
    QList<Passo> passos;
    QList<QPair<QString, QString>> preenche;  // record field <- column of the row found
    bool limpaAoRepetir = false;              // a repeated code is cleared before the refusal
};

using T = Passo::Tipo;

const QString kProdutoPorCodigo = u"SELECT PRO_DESCRICAO, PRO_SITUACAO, PRO_TIPOITEM FROM PRODUTOS WHERE PRO_CODIGO = :CODIGO"_s;

Passo existe(const QString& sql, const QString& mensagem)
{
    return {T::Existe, sql, QString(), mensagem};
}

Passo naoExiste(const QString& sql, const QString& mensagem)
{
    return {T::NaoExiste, sql, QString(), mensagem};
}

Passo duplicado(const QString& mensagem)
{
    return {T::Duplicado, QString(), QString(), mensagem};
}

Passo naLista(const QString& lista, const QString& chave, const QString& mensagem)
{
    return {T::NaLista, lista, chave, mensagem};
}

QList<Passo> fornecedor()
{
    return {existe(u"SELECT CRE_NOME, CRE_CONTATO, CRE_FONE, CRE_SITUACAO FROM CREDORES WHERE CRE_CODIGO = :CODIGO"_s,
                   u"FORNECEDOR não cadastrado"_s),
            {T::ColunaEm, QString(), u"CRE_SITUACAO"_s, u"FORNECEDOR inativo"_s, {u"A"_s}}};
}

// The checks of the products module's fields, dataset and field, in the order the messages go.
const QList<Verificacao>& verificacoes()
{
    static const QList<Verificacao> tabela = [] {
        const QString descricao = u"PRO_DESCRICAO"_s;
        const Passo produtoExiste = existe(kProdutoPorCodigo, u"PRODUTO não cadastrado"_s);
        const Passo produtoAtivo{T::ColunaForaDe, QString(), u"PRO_SITUACAO"_s, u"PRODUTO não Inativo"_s, {u"I"_s}};
        QList<Verificacao> t;
        t << Verificacao{u"cdsProd"_s, u"PRO_CODIGO"_s, true,
                         {naoExiste(u"SELECT 1 FROM PRODUTOS WHERE PRO_CODIGO = :CODIGO"_s, u"PRODUTO já cadastrado"_s),
                          naoExiste(u"SELECT 1 FROM PROD_GRADES WHERE PRG_CODIGO = :CODIGO"_s,
                                    u"PRODUTO já cadastrado na grade"_s)}}
          << Verificacao{u"cdsProd"_s, u"MAR_CODIGO"_s, false,
                         {existe(u"SELECT MAR_DESCRICAO FROM MARCAS WHERE MAR_CODIGO = :CODIGO"_s, u"MARCA não cadastrada"_s)},
                         {{u"MAR_DESCRICAO"_s, u"MAR_DESCRICAO"_s}}}
          << Verificacao{u"cdsProd"_s, u"PRO_UNIDADE"_s, false,
                         {existe(u"SELECT UND_DESCRICAO FROM UNIDADES WHERE UND_CODIGO = :CODIGO"_s,
                                 u"Unidade Medida não cadastrada"_s)},
                         {{u"UND_DESCRICAO"_s, u"UND_DESCRICAO"_s}}}
          << Verificacao{u"cdsProd"_s, u"CRE_CODIGO"_s, false, fornecedor(), {{u"CRE_NOME"_s, u"CRE_NOME"_s}}}
          << Verificacao{u"cdsProd"_s, u"COR_CODIGO"_s, false,
                         {existe(u"SELECT COR_DESCRICAO FROM CORES WHERE COR_CODIGO = :CODIGO"_s, u"COR não cadastrada"_s)},
                         {{u"COR_DESCRICAO"_s, u"COR_DESCRICAO"_s}}}
          << Verificacao{u"cdsProd"_s, u"END_CODIGO"_s, false,
                         {existe(u"SELECT END_DESCRICAO FROM ENDERECAMENTOS WHERE END_CODIGO = :CODIGO"_s,
                                 u"ENDEREÇAMENTO não cadastrado"_s)},
                         {{u"END_DESCRICAO"_s, u"END_DESCRICAO"_s}}}
          << Verificacao{u"cdsProd"_s, u"BEN_CODIGO"_s, false,
                         {existe(u"SELECT BEN_DESCRICAO FROM TABELACBENEF WHERE BEN_CODIGO = :CODIGO"_s,
                                 u"Tabela não cadastrada"_s)},
                         {{u"BEN_DESCRICAO"_s, u"BEN_DESCRICAO"_s}}}
          << Verificacao{u"cdsProd"_s, u"PGT_NUMERO"_s, false,
                         {existe(u"SELECT PGT_DESCRICAO FROM PROD_GRADES_TAMANHOS WHERE PGT_NUMERO = :CODIGO"_s,
                                 u"GRADE de tamanho não cadastrada"_s)},
                         {{u"PGT_DESCRICAO"_s, u"PGT_DESCRICAO"_s}}}
          << Verificacao{u"cdsProd"_s, u"BEM_NUMERO"_s, false,
                         {existe(u"SELECT 1 FROM BENSPATRIMONIAIS WHERE BEM_NUMERO = :CODIGO"_s, u"BEM não cadastrado"_s)}}
          << Verificacao{u"cdsProd"_s, u"GEN_CODIGO"_s, false,
                         {naLista(u"cdsGene"_s, u"GEN_CODIGO"_s, u"GÊNERO não cadastrado"_s)}}
          << Verificacao{u"cdsEsto"_s, u"ICM_CODIGO"_s, false, {naLista(u"cdsCicm"_s, u"ICM_CODIGO"_s, u"CST não cadastrada"_s)}}
          << Verificacao{u"cdsEsto"_s, u"IPI_COD_ENT"_s, false,
                         {existe(u"SELECT IPI_DESCRICAO FROM CST_IPI WHERE IPI_CODIGO = :CODIGO"_s, u"CST IPI não cadastrada"_s)}}
          << Verificacao{u"cdsEsto"_s, u"IPI_COD_SAI"_s, false,
                         {existe(u"SELECT IPI_DESCRICAO FROM CST_IPI WHERE IPI_CODIGO = :CODIGO"_s, u"CST IPI não cadastrada"_s)}}
          << Verificacao{u"cdsEsto"_s, u"NAF_CFOP"_s, false,
                         {naLista(u"cdsNatu"_s, u"NAF_CFOP"_s, u"NATUREZA FISCAL não cadastrada"_s)}}
          << Verificacao{u"cdsEsto"_s, u"NAF_CFOPENT"_s, false,
                         {naLista(u"cdsNatu"_s, u"NAF_CFOP"_s, u"NATUREZA FISCAL não cadastrada"_s)}}
          << Verificacao{u"cdsKits"_s, u"PRK_CODIGO"_s, false,
                         {{T::ProprioMestre, QString(), u"PRO_CODIGO"_s, u"PRODUTO não pode participar do KIT"_s},
                          duplicado(u"PRODUTO já existente"_s), produtoExiste},
                         {{descricao, descricao}}}
          << Verificacao{u"cdsProa"_s, u"PRA_CODIGO"_s, false, {produtoExiste}, {{descricao, descricao}}}
          << Verificacao{u"cdsPros"_s, u"PRS_CODIGO"_s, false, {duplicado(u"PRODUTO já existente"_s), produtoExiste},
                         {{descricao, descricao}}}
          << Verificacao{u"cdsPrdc"_s, u"INS_CODIGO"_s, false,
                         {duplicado(u"INSUMO já existente neste PRODUTO"_s),
                          existe(u"SELECT INS_DESCRICAO, INS_PRCCOMPRA, INS_UNIDADE FROM INSUMOS WHERE INS_CODIGO = :CODIGO"_s,
                                 u"INSUMO não cadastrado"_s)},
                         {{u"INS_DESCRICAO"_s, u"INS_DESCRICAO"_s}, {u"INS_PRCCOMPRA"_s, u"INS_PRCCOMPRA"_s},
                          {u"INS_UND_MEDIDA"_s, u"INS_UNIDADE"_s}}}
          << Verificacao{u"cdsProf"_s, u"CRE_CODIGO"_s, false, fornecedor(), {{u"CRE_NOME"_s, u"CRE_NOME"_s}}}
          << Verificacao{u"cdsGrad"_s, u"PRG_CODIGO"_s, true,
                         {naoExiste(u"SELECT 1 FROM PRODUTOS WHERE PRO_CODIGO = :CODIGO"_s,
                                    u"PRODUTO já cadastrado com pai de grade"_s)}}
          << Verificacao{u"cdsIpgt"_s, u"TAM_CODIGO"_s, false,
                         {duplicado(u"TAMANHO já existente nesta GRADE"_s),
                          existe(u"SELECT TAM_DESCRICAO FROM TAMANHOS WHERE TAM_CODIGO = :CODIGO"_s, u"TAMANHO não cadastrado"_s)},
                         {{u"TAM_DESCRICAO"_s, u"TAM_DESCRICAO"_s}}}
          << Verificacao{u"cdsItnd"_s, u"PRO_CODIGO"_s, false, {produtoExiste, produtoAtivo}, {{descricao, descricao}}}
          << Verificacao{u"cdsItrp"_s, u"PRO_CODIGO"_s, false,
                         {duplicado(u"PRODUTO já existente nesta Regra"_s), produtoExiste}, {{descricao, descricao}}, true}
          << Verificacao{u"cdsPrft"_s, u"PFT_CODIGO"_s, false,
                         {produtoExiste, produtoAtivo,
                          {T::ColunaEm, QString(), u"PRO_TIPOITEM"_s,
                           u"O Tipo de Produto deve ser Materia-Prima ou Embalagem"_s, {u"01"_s, u"02"_s}}},
                         {{descricao, descricao}}}
          << Verificacao{u"cdsCdde"_s, u"LOJ_CODIGO"_s, false, {naLista(u"cdsLoja"_s, u"LOJ_CODIGO"_s, u"LOJA não cadastrada"_s)}}
          << Verificacao{u"cdsRpro"_s, u"LOJ_CODIGO"_s, false, {naLista(u"cdsLoja"_s, u"LOJ_CODIGO"_s, u"LOJA não cadastrada"_s)}}
          << Verificacao{u"cdsCdde"_s, u"USU_CODIGO"_s, false,
                         {naLista(u"cdsUsua"_s, u"USU_CODIGO"_s, u"Usuário não cadastrado"_s)}}
          << Verificacao{u"cdsUnid"_s, u"UND_CODIGO"_s, true,
                         {naoExiste(u"SELECT 1 FROM UNIDADES WHERE UND_CODIGO = :CODIGO"_s, u"UNIDADE já cadastrada"_s)}}
          << Verificacao{u"cdsTama"_s, u"TAM_CODIGO"_s, true,
                         {naoExiste(u"SELECT 1 FROM TAMANHOS WHERE TAM_CODIGO = :CODIGO"_s, u"TAMANHO já cadastrado"_s)}};
        return t;
    }();
    return tabela;
}

// The first row of a check's query, by column name; empty when there is none. The code is bound,
// so an apostrophe in it is only a character.
QHash<QString, QVariant> linha(SqlConnection& con, const QString& sql, const QVariant& codigo)
{
    QHash<QString, QVariant> r;
    withTransaction(con, [&](Transaction& tx) {
        Statement q(tx, sql);
        q.bind(u"CODIGO"_s, DbValue(codigo));
        q.execute();
        if (!q.fetch())
            return;
        for (int i = 0; i < q.columnCount(); ++i) {
            const ColumnInfo& c = q.column(i);
            QVariant v = q.value(i);
            if (v.typeId() == QMetaType::QString)
                v = v.toString().trimmed();
            r.insert(c.alias.isEmpty() ? c.name : c.alias, v);
        }
        r.insert(u"*"_s, true);  // found, even without columns worth copying
    });
    return r;
}

Field::Validate verificador(const Verificacao& regra, SqlConnection& con, Register::ListResolver listas)
{
    return [regra, &con, listas](Field& f, const QVariant& valor) {
        const bool texto = valor.typeId() == QMetaType::QString;
        const QVariant codigo = texto ? QVariant(valor.toString().trimmed()) : valor;
        if (codigo.isNull() || (texto && codigo.toString().isEmpty()))
            return;
        Dataset& ds = f.dataset();
        if (regra.soInserindo && ds.state() != Dataset::State::Insert)
            return;
        QHash<QString, QVariant> achado;
        for (const Passo& p : regra.passos) {
            switch (p.tipo) {
            case T::Duplicado:
                try {
                    duplicateInDetail(ds, p.mensagem)(f, codigo);
                } catch (const ValidationError&) {
                    if (regra.limpaAoRepetir)
                        f.clear();
                    throw;
                }
                break;
            case T::ProprioMestre:
                if (ds.master() && ds.master()->fieldByName(p.chave).asString().trimmed() == codigo.toString())
                    throw ValidationError(p.mensagem);
                break;
            case T::Existe:
            case T::NaoExiste: {
                achado = linha(con, p.sql, codigo);
                if (achado.isEmpty() == (p.tipo == T::Existe))
                    throw ValidationError(p.mensagem);
                break;
            }
            case T::ColunaEm:
            case T::ColunaForaDe: {
                const bool dentro = p.valores.contains(achado.value(p.chave).toString());
                if (dentro != (p.tipo == T::ColunaEm))
                    throw ValidationError(p.mensagem);
                break;
            }
            case T::NaLista:
                if (listas(p.sql).lookup(p.chave, {codigo}, p.chave).isNull())
                    throw ValidationError(p.mensagem);
                break;
            }
        }
        for (const auto& [campo, coluna] : regra.preenche) {
            if (Field* destino = ds.findField(campo))
                destino->setValue(achado.value(coluna));
        }
    };
}

// --- the queries ---

QString sqlProduto()
{
    return u"SELECT P.*, M.MAR_DESCRICAO, C.CRE_NOME, C.CRE_PERCDIF_ICMS, G.GRU_DESCRICAO, S.SEC_DESCRICAO, "
           u"L.LIN_DESCRICAO, T.SET_DESCRICAO, U.UND_DESCRICAO, PG.PGT_DESCRICAO, E.END_DESCRICAO, CO.COR_DESCRICAO, "
           u"B.BEN_DESCRICAO, CAST(NULL AS NUMERIC(15,4)) AS PRO_PRCCOMPRALIQ1, "
           u"CAST(NULL AS NUMERIC(15,4)) AS PRO_PRCCOMPRALIQ2, CAST(NULL AS NUMERIC(15,4)) AS PRO_PRCCOMPRALIQ3, "
           u"CAST(NULL AS NUMERIC(15,4)) AS PRO_PRCVENDA1, CAST(NULL AS NUMERIC(15,4)) AS PRO_PRCVENDA2, "
           u"CAST(NULL AS NUMERIC(15,4)) AS PRO_PERCDESPESASVENDA, CAST(NULL AS NUMERIC(15,4)) AS PRO_VLRDESPESASVENDA "
           u"FROM PRODUTOS P "
           u"INNER JOIN MARCAS M ON M.MAR_CODIGO = P.MAR_CODIGO "
           u"INNER JOIN CREDORES C ON C.CRE_CODIGO = P.CRE_CODIGO "
           u"INNER JOIN GRUPOSPRO G ON G.GRU_CODIGO = P.GRU_CODIGO "
           u"INNER JOIN SECCAO S ON S.SEC_CODIGO = G.SEC_CODIGO "
           u"INNER JOIN LINHAS L ON L.LIN_CODIGO = S.LIN_CODIGO "
           u"INNER JOIN SETORES T ON T.SET_CODIGO = L.SET_CODIGO "
           u"LEFT JOIN UNIDADES U ON U.UND_CODIGO = P.PRO_UNIDADE "
           u"LEFT JOIN PROD_GRADES_TAMANHOS PG ON PG.PGT_NUMERO = P.PGT_NUMERO "
           u"LEFT JOIN ENDERECAMENTOS E ON E.END_CODIGO = P.END_CODIGO "
           u"LEFT JOIN CORES CO ON CO.COR_CODIGO = P.COR_CODIGO "
           u"LEFT JOIN TABELACBENEF B ON B.BEN_CODIGO = P.BEN_CODIGO "
           u"WHERE P.PRO_CODIGO = :PRO_CODIGO ORDER BY P.PRO_DESCRICAO"_s;
}

// Stock and prices per active store, with the margin and profit of each price over the cost basis
// of the store's parameter 147 and the sale value its parameter 108 chooses.
QString sqlEstoque()
{
    QStringList c{u"E.PRO_CODIGO"_s, u"E.LOJ_CODIGO"_s, u"L.LOJ_NOMEABR"_s};
    for (const char* col : {"EST_AVARIA", "EST_APOIO", "EST_USADO", "EST_FISICO", "EST_PEDIDO", "EST_MINIMO", "EST_MAXIMO",
                            "EST_ASS", "EST_RESERVA", "EST_EXTERNO", "EST_TRANSITO", "EST_MOSTRUARIO", "EST_DTINIPROMOCAO",
                            "EST_DTFINPROMOCAO", "EST_HRINIPROMOCAO", "EST_HRFINPROMOCAO", "EST_DTALTERACAO",
                            "PRO_COMISSAO", "PRO_DTULTCOMPRA", "PRO_QTULTCOMPRA", "PRO_DTULTVENDA", "PRO_QTULTVENDA",
                            "COF_CODIGO", "PIS_CODIGO", "IPI_COD_ENT", "IPI_COD_SAI", "CNR_CODIGO", "PIS_CODIGOENT",
                            "COF_CODIGOENT", "ICM_CODIGO", "NAF_CFOP", "NAF_CFOPENT", "CAP_CODIGO", "PRO_EMITEFISCO",
                            "PRO_FCP", "PRO_IMPOSTO", "CIS_CODIGO", "PRO_PERCIPI", "PRO_PERCMVA", "PRO_PERCICMSST_ATACADISTA",
                            "PRO_PERCICMSST_VAREJISTA", "PRO_ALIQAUX", "PRO_PRECOMINIMO", "PRO_PRCMEDIO", "PRO_COBDESEJADA",
                            "EST_MINIMORESERVA", "PRO_ENDERECO", "PRO_RUA", "PRO_MODELOPROMOCIONAL", "USU_CODIGO"})
        c << u"E."_s + QLatin1String(col);
    // The register's columns per table: commission and discount % of the twelve, previous price
    // and surcharge of the first four.
    for (int n = 1; n <= 12; ++n) {
        c << u"E.PRO_COMISSAO%1"_s.arg(n) << u"E.PRO_PERCDESC%1"_s.arg(n);
        if (n <= 4)
            c << u"E.PRO_PRECOANT%1"_s.arg(n) << u"E.PRO_PERCACRESC%1"_s.arg(n);
    }
    for (int n = 1; n <= 12; ++n) {
        const QString i = QString::number(n);
        for (const QString& col : {u"PRO_PRECO"_s, u"PRO_DESCONTO"_s, u"PRO_PRECOP"_s, u"EST_QTDINI"_s, u"EST_QTDFIN"_s})
            c << u"E."_s + col + i;
        // Filled when the rows are read (margemLida): twenty-four such expressions made the
        // statement's preparation cost more than everything else of opening a product.
        c << u"CAST(0 AS NUMERIC(15,2)) AS PRO_LPRECO"_s + i << u"CAST(0 AS NUMERIC(15,2)) AS PRO_MPRECO"_s + i;
        // Calculated in memory from the row (calculaLiquidos); never written back.
        c << u"CAST(NULL AS NUMERIC(15,4)) AS PRO_PRECO"_s + i + u"DESC"_s
          << u"CAST(NULL AS NUMERIC(15,4)) AS PRO_MPVPRECO"_s + i;
    }
    c << u"P108.CPL_PERFIL AS EST_PERFIL108"_s << u"P147.CPL_PERFIL AS EST_PERFIL147"_s
      << u"P.PRO_PRCCOMPRA AS EST_PRCCOMPRA"_s << u"P.PRO_PRCCUSTO AS EST_PRCCUSTO"_s
      << u"IIF(CURRENT_DATE BETWEEN E.EST_DTINIPROMOCAO AND E.EST_DTFINPROMOCAO, 'S', 'N') AS EST_EMPROMOCAO"_s;
    c << u"CASE WHEN P106.CPL_PERFIL = 'S' THEN COALESCE(E.EST_ATUAL, 0) - COALESCE(E.EST_AVARIA, 0) "
         u"ELSE COALESCE(E.EST_ATUAL, 0) END AS EST_ATUAL"_s
      << u"CASE WHEN P106.CPL_PERFIL = 'S' THEN COALESCE(E.EST_ATUAL, 0) - COALESCE(E.EST_AVARIA, 0) "
         u"ELSE COALESCE(E.EST_ATUAL, 0) END - COALESCE(E.EST_APOIO, 0) AS EST_AVULSO"_s
      << u"COALESCE(CURRENT_DATE - E.PRO_DTULTCOMPRA, 0) AS EST_DIASAQUISICAO"_s
      << u"COALESCE(CURRENT_DATE - E.PRO_DTULTVENDA, 0) AS EST_DIASVENDA"_s
      << u"CAST(NULL AS INTEGER) AS EST_QTDLOJA"_s << u"CAST(NULL AS NUMERIC(15,4)) AS EST_QTDFISICO"_s
      << u"CAST(NULL AS NUMERIC(15,4)) AS EST_QTDFISCO"_s;
    return u"SELECT "_s + c.join(u", "_s)
           // The stock key drives the plan: the outer joins are read after the product's rows, and
           // the conditions below keep them as strict as inner joins (a store without its three
           // parameters, or not active, shows no row).
           + u" FROM ESTOQUE E LEFT JOIN PRODUTOS P ON P.PRO_CODIGO = E.PRO_CODIGO "
             u"LEFT JOIN LOJAS L ON L.LOJ_CODIGO = E.LOJ_CODIGO "
             u"LEFT JOIN CONFIG_PERFIL_LOJAS P106 ON P106.LOJ_CODIGO = E.LOJ_CODIGO AND P106.PFL_CODIGO = 106 "
             u"LEFT JOIN CONFIG_PERFIL_LOJAS P108 ON P108.LOJ_CODIGO = E.LOJ_CODIGO AND P108.PFL_CODIGO = 108 "
             u"LEFT JOIN CONFIG_PERFIL_LOJAS P147 ON P147.LOJ_CODIGO = E.LOJ_CODIGO AND P147.PFL_CODIGO = 147 "
             u"WHERE E.PRO_CODIGO = :PRO_CODIGO AND P.PRO_CODIGO IS NOT NULL AND L.LOJ_SITUACAO = 'A' "
             u"AND P106.LOJ_CODIGO IS NOT NULL AND P108.LOJ_CODIGO IS NOT NULL AND P147.LOJ_CODIGO IS NOT NULL "
             u"ORDER BY E.LOJ_CODIGO"_s;
}

const QString kMascaraData = u"99/99/9999;1;_"_s;
const QString kMoeda = u"###,##0.00"_s;
const QString kCusto = u"###,##0.0000"_s;

const Pares& tiposProduto()
{
    static const Pares p{{u"P"_s, u"PRODUTO"_s}, {u"S"_s, u"SERVIÇO"_s}, {u"B"_s, u"BEM"_s}};
    return p;
}

RegisterDeclaration declaracaoProduto()
{
    RegisterDeclaration d(u"Prod"_s, u"PRODUTOS"_s, u"PRO_CODIGO"_s);
    d.descriptionField(u"PRO_DESCRICAO"_s)
        .select(sqlProduto())
        .field(u"PRO_CODIGO"_s, u"PRO_CODIGO"_s).required()
        .field(u"PRO_DESCRICAO"_s, u"PRO_DESCRICAO"_s).required()
        .field(u"PRO_DESCFISCAL"_s, u"PRO_DESCFISCAL"_s).required()
        .field(u"MAR_CODIGO"_s, u"Marca do Produto"_s).required()
        .field(u"GRU_CODIGO"_s, u"Grupo do Produto"_s).required()
        .field(u"PRO_UNIDADE"_s, u"Unidade do Produto"_s).required()
        .field(u"CRE_CODIGO"_s, u"Código do Fornecedor"_s).required()
        .field(u"PRO_TABELA"_s, u"Tabela de Preços"_s).required().choices(simNao())
        .field(u"PRO_SITUACAO"_s, u"Situação do Produto"_s).required().choices(situacoes())
        .field(u"PRO_TIPO"_s, u"Tipo de Produto"_s).required().choices(tiposProduto())
        .field(u"PRO_MONTAGEM"_s, u"Produto de Montagem"_s).required().choices(simNao())
        .field(u"ICA_CODIGO"_s, u"Tabela Origem do Produto"_s).required()
        .field(u"PRO_NS"_s, u"Controle"_s)
        .choices({{u"S"_s, u"SERIAL"_s}, {u"L"_s, u"LOTE"_s}, {u"C"_s, u"CHASSI"_s}, {u"N"_s, u"NENHUM"_s}})
        .field(u"PRO_ESTOQUE"_s, u"Estoque"_s).choices({{u"P"_s, u"POSITIVO"_s}, {u"N"_s, u"NEGATIVO"_s}})
        .field(u"PRO_GRADE"_s, u"Grade"_s).choices(simNao())
        .field(u"PRO_AF_ATRELAVENDAFORNEC"_s, u"Atrela Venda ao Fornecedor"_s).choices(simNao())
        .field(u"PRO_AGUARDAFABRICA"_s, u"Aguarda Fábrica"_s).choices(simNao());
    for (const char* data : {"PRO_DATACADASTRO", "PRO_DATAALTERACAO", "PRO_DTINI_UTILIZACAO", "PRO_DTFIN_UTILIZACAO",
                             "PRO_DTLANCFISCAL"})
        d.field(QLatin1String(data), QLatin1String(data)).mask(kMascaraData);
    for (const char* custo : {"PRO_PRCCOMPRA", "PRO_PRCCUSTO", "PRO_CUSTOFISCAL"})
        d.field(QLatin1String(custo), QLatin1String(custo)).mask(kCusto);

    DetailDeclaration esto = detalhe(u"Esto"_s, u"ESTOQUE"_s, u"PRO_CODIGO;LOJ_CODIGO"_s, sqlEstoque());
    esto.mergeOnInsert = true;  // the row per store is the trigger's; a new one updates it
    d.detail(esto)
        .detailField(u"PRO_DTULTCOMPRA"_s, u"Última Compra"_s).mask(kMascaraData)
        .detailField(u"PRO_EMITEFISCO"_s, u"Emite Fisco"_s).choices(simNao())
        .detailField(u"PRO_FCP"_s, u"FCP"_s).choices(simNao());
    d.detail(detalhe(u"Kits"_s, u"KITSPRODUTOS"_s, u"PRO_CODIGO;PRK_CODIGO"_s,
                     u"SELECT K.*, P.PRO_DESCRICAO, CAST(NULL AS INTEGER) AS PRK_QTDREG, CAST(NULL AS NUMERIC(15,4)) AS PRK_QTTITEM, "
                     u"CAST(NULL AS NUMERIC(15,4)) AS PRK_TOTAL FROM KITSPRODUTOS K LEFT JOIN PRODUTOS P ON P.PRO_CODIGO = K.PRK_CODIGO "
                     u"WHERE K.PRO_CODIGO = :PRO_CODIGO"_s));
    d.detail(detalhe(u"Proa"_s, u"PROD_AGREGADOS"_s, u"PRO_CODIGO;PRA_CODIGO"_s,
                     u"SELECT A.*, P.PRO_DESCRICAO FROM PROD_AGREGADOS A LEFT JOIN PRODUTOS P ON P.PRO_CODIGO = A.PRA_CODIGO "
                     u"WHERE A.PRO_CODIGO = :PRO_CODIGO"_s))
        .detailField(u"PRA_CODIGO"_s, u"Produto Agregado"_s).required();
    d.detail(detalhe(u"Peca"_s, u"PECAS_ASSIST"_s, u"PRO_CODIGO;PCA_CODIGO"_s,
                     u"SELECT * FROM PECAS_ASSIST WHERE PRO_CODIGO = :PRO_CODIGO"_s, u"GEN_CODIGOPCA"_s))
        .detailField(u"PCA_DESCRICAO"_s, u"PCA_DESCRICAO"_s).required()
        .detailField(u"PCA_QTDE"_s, u"PCA_QTDE"_s).required();
    d.detail(detalhe(u"Pros"_s, u"PROD_SIMILARES"_s, u"PRO_CODIGO;PRS_CODIGO"_s,
                     u"SELECT S.*, P.PRO_DESCRICAO FROM PROD_SIMILARES S LEFT JOIN PRODUTOS P ON P.PRO_CODIGO = S.PRS_CODIGO "
                     u"WHERE S.PRO_CODIGO = :PRO_CODIGO"_s))
        .detailField(u"PRS_CODIGO"_s, u"Produto Similar"_s).required();
    d.detail(detalhe(u"Prdc"_s, u"PROD_COMPOSICOES"_s, u"PRO_CODIGO;INS_CODIGO"_s,
                     u"SELECT C.*, I.INS_DESCRICAO, I.INS_UNIDADE AS INS_UND_MEDIDA, I.INS_PRCCOMPRA, "
                     u"CAST(COALESCE(I.INS_PRCCOMPRA, 0) * COALESCE(C.PRC_QUANT, 0) AS NUMERIC(18,6)) AS PRC_TOTAL, "
                     u"CAST(NULL AS NUMERIC(18,6)) AS PRC_TOTALGER "
                     u"FROM PROD_COMPOSICOES C LEFT JOIN INSUMOS I ON I.INS_CODIGO = C.INS_CODIGO "
                     u"WHERE C.PRO_CODIGO = :PRO_CODIGO"_s));
    d.detail(detalhe(u"Prof"_s, u"PROD_FORNEC"_s, u"PRO_CODIGO;CRE_CODIGO"_s,
                     u"SELECT F.*, C.CRE_NOME FROM PROD_FORNEC F INNER JOIN CREDORES C ON C.CRE_CODIGO = F.CRE_CODIGO "
                     u"WHERE F.PRO_CODIGO = :PRO_CODIGO"_s))
        .detailField(u"CRE_CODIGO"_s, u"Código do Fornecedor"_s).required()
        .detailField(u"PRA_CODIGO"_s, u"PRA_CODIGO"_s).required();
    d.detail(detalhe(u"Lote"_s, u"LOTESPRO"_s, u"PRO_CODIGO;LOT_NUMERO"_s,
                     u"SELECT * FROM LOTESPRO WHERE PRO_CODIGO = :PRO_CODIGO"_s))
        .detailField(u"LOT_NUMERO"_s, u"Lote"_s).required()
        .detailField(u"PRO_CODIGO"_s, u"Produto"_s).required()
        .detailField(u"LOJ_CODIGO"_s, u"Loja"_s).required();
    for (const char* data : {"LOT_DATAVAL", "LOT_DATAFAB", "LOT_DATACOMPRA"})
        d.detailField(QLatin1String(data), QLatin1String(data)).mask(kMascaraData);
    d.detail(detalhe(u"Grad"_s, u"PROD_GRADES"_s, u"PRO_CODIGO;TAM_CODIGO;COR_CODIGO"_s,
                     u"SELECT G.*, C.COR_DESCRICAO, T.TAM_DESCRICAO FROM PROD_GRADES G "
                     u"INNER JOIN CORES C ON C.COR_CODIGO = G.COR_CODIGO INNER JOIN TAMANHOS T ON T.TAM_CODIGO = G.TAM_CODIGO "
                     u"WHERE G.PRO_CODIGO = :PRO_CODIGO ORDER BY G.TAM_CODIGO, C.COR_DESCRICAO"_s))
        .detailField(u"PRO_CODIGO"_s, u"Código do Produto"_s).required()
        .detailField(u"TAM_CODIGO"_s, u"Tamanho"_s).required()
        .detailField(u"COR_CODIGO"_s, u"Cor"_s).required()
        .detailField(u"PRG_CODIGO"_s, u"Codigo do Produto da Grade"_s).required();
    d.detail(detalhe(u"Estg"_s, QString(), u"PRO_CODIGO"_s,
                     u"SELECT E.LOJ_CODIGO, E.PRO_CODIGO, E.TAM_CODIGO, E.COR_CODIGO, E.PRG_CODIGO, E.ESG_ATUAL, E.ESG_APOIO, "
                     u"C.COR_DESCRICAO, L.LOJ_NOMEABR, T.TAM_DESCRICAO FROM ESTOQUE_GRADES E "
                     u"INNER JOIN CORES C ON C.COR_CODIGO = E.COR_CODIGO INNER JOIN LOJAS L ON L.LOJ_CODIGO = E.LOJ_CODIGO "
                     u"INNER JOIN TAMANHOS T ON T.TAM_CODIGO = E.TAM_CODIGO "
                     u"WHERE E.PRO_CODIGO = :PRO_CODIGO ORDER BY E.LOJ_CODIGO, E.TAM_CODIGO"_s));
    d.detail(detalhe(u"Prft"_s, u"PRODUTOSFICHATECNICA"_s, u"PRO_CODIGO;PFT_CODIGO"_s,
                     u"SELECT F.*, P.PRO_DESCRICAO, CAST(COALESCE(P.PRO_PRCCOMPRAFISCAL, 0) * COALESCE(F.FCT_QUANT, 0) "
                     u"AS NUMERIC(18,4)) AS PFT_TOTAL, CAST(NULL AS NUMERIC(18,4)) AS FCT_TOTALPROD FROM PRODUTOSFICHATECNICA F "
                     u"INNER JOIN PRODUTOS P ON P.PRO_CODIGO = F.PFT_CODIGO WHERE F.PRO_CODIGO = :PRO_CODIGO"_s));
    d.detail(detalhe(u"ProdScan"_s, u"PROD_SCANN"_s, u"PRO_CODIGO;PRS_CODIGO"_s,
                     u"SELECT S.*, P.PRO_DESCRICAO FROM PROD_SCANN S LEFT JOIN PRODUTOS P ON P.PRO_CODIGO = S.PRO_CODIGO "
                     u"WHERE S.PRO_CODIGO = :PRO_CODIGO"_s));
    return d;
}

}  // namespace

std::optional<QString> codigoItemGrade(const QString& formato, qint64 numero, qint64 cor)
{
    if (formato == u"0"_s)
        return QString::number(numero);
    if (formato == u"1"_s) {
        const QString base = ZerosEsquerda(numero, 7);
        return base + QString::number(DigitoEAN8(base.right(7)));
    }
    if (formato == u"2"_s) {
        const QString base = u"58"_s + ZerosEsquerda(numero, 6) + ZerosEsquerda(cor, 4);
        return base + QString::number(DigitoEAN13(base.left(12)));
    }
    return std::nullopt;
}

namespace {

// The sizes of a grid, in their own page with their own buttons.
DetailDeclaration itensGrade()
{
    DetailDeclaration d = declaracoes::detalhe(
        u"Ipgt"_s, u"PROD_GRADES_TAMANHOSITENS"_s, u"PGT_NUMERO;TAM_CODIGO"_s,
        u"SELECT I.*, T.TAM_DESCRICAO, CAST(NULL AS INTEGER) AS PGT_QTDREG FROM PROD_GRADES_TAMANHOSITENS I "
        u"INNER JOIN TAMANHOS T "
        u"ON T.TAM_CODIGO = I.TAM_CODIGO WHERE I.PGT_NUMERO = :PGT_NUMERO ORDER BY I.TAM_CODIGO"_s);
    d.caption = u"Itens da Grade de Tamanhos"_s;
    d.ownPage = true;
    return d;
}

}  // namespace

RegistrosProdutos::RegistrosProdutos(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto,
                                     AmbienteProdutos ambiente)
    : RegistrosDeclarados(con, std::move(listas), std::move(contexto)), m_ambiente(std::move(ambiente))
{
    declara(declaracaoProduto());

    declara(RegisterDeclaration(u"Unid"_s, u"UNIDADES"_s, u"UND_CODIGO"_s)
                .descriptionField(u"UND_DESCRICAO"_s)
                .caption(u"Dazuziv Ezirozired - Tabela de Unidades de Medidas"_s)
                .module(3)
                .listing(u"LISTAGEM DE UNIDADES "_s)
                .field(u"UND_CODIGO"_s, u"Código da Unidade"_s).required().upperCase().width(3)
                .field(u"UND_DESCRICAO"_s, u"Descrição"_s).required().upperCase().width(40));
    declara(RegisterDeclaration(u"Tama"_s, u"TAMANHOS"_s, u"TAM_CODIGO"_s)
                .descriptionField(u"TAM_DESCRICAO"_s)
                .caption(u"Dazuziv Ezirozired - Tabela de Tamanhos"_s)
                .module(3)
                .listing(u"LISTAGEM DE TAMANHOS "_s)
                .field(u"TAM_CODIGO"_s, u"Código do Tamanho"_s).required().upperCase().width(3)
                .field(u"TAM_DESCRICAO"_s, u"Descrição"_s).required().upperCase().width(20));
    declara(simples(u"Core"_s, u"CORES"_s, u"COR_CODIGO"_s, u"GEN_CODIGOCOR"_s, u"COR_DESCRICAO"_s, u"Descrição"_s)
                .upperCase().width(20)
                .caption(u"Dazuziv Ezirozired - Cores"_s)
                .module(3)
                .listing(u"LISTAGEM DE CORES"_s));
    declara(simples(u"Ende"_s, u"ENDERECAMENTOS"_s, u"END_CODIGO"_s, u"GEN_CODIGOEND"_s, u"END_DESCRICAO"_s,
                    u"Descrição"_s)
                .upperCase().width(40)
                .caption(u"Dazuziv Ezirozired - Endereçamentos"_s)
                .module(3)
                .listing(u"LISTAGEM DE ENDEREÇAMENTOS"_s));
    declara(RegisterDeclaration(u"Cdde"_s, u"CODIGOS_DESCONTO"_s, u"CDD_CODIGO"_s)
                .generator(u"GEN_CODIGOCDD"_s)
                .descriptionField(u"CDD_CODIGODESCONTO"_s)
                .field(u"CDD_CODIGO"_s, u"Código"_s).readOnly()
                .field(u"CDD_CODIGODESCONTO"_s, u"Código de Desconto"_s).required()
                .field(u"CDD_DATAINICIO"_s, u"Data Inicial"_s).mask(kMascaraData)
                .field(u"CDD_DATAFINAL"_s, u"Data Final"_s).mask(kMascaraData));
    declara(RegisterDeclaration(u"Numd"_s, u"NUMEROS_DESCONTO"_s, u"NUD_NUMERO"_s)
                .generator(u"GEN_NUMERONUD"_s)
                .field(u"NUD_NUMERO"_s, u"Número"_s).readOnly()
                .field(u"NUD_DATALANC"_s, u"Data"_s).mask(kMascaraData)
                .field(u"NUD_DATAINICIAL"_s, u"Data Inicial"_s).mask(kMascaraData)
                .field(u"NUD_DATAFINAL"_s, u"Data Final"_s).mask(kMascaraData)
                .detail(detalhe(u"Itnd"_s, u"NUMEROS_DESCONTOITENS"_s, u"NUD_NUMERO;NDI_NUMERO"_s,
                                u"SELECT I.*, P.PRO_DESCRICAO FROM NUMEROS_DESCONTOITENS I INNER JOIN PRODUTOS P "
                                u"ON P.PRO_CODIGO = I.PRO_CODIGO WHERE I.NUD_NUMERO = :NUD_NUMERO ORDER BY I.NDI_NUMERO"_s,
                                u"GEN_NUMERONDI"_s)));
    declara(RegisterDeclaration(u"Rpro"_s, u"REGRAS_PROMOCOES"_s, u"RPR_NUMERO"_s)
                .generator(u"GEN_NUMERORPR"_s)
                .keepsCodigoRetorno()
                .descriptionField(u"RPR_DESCRICAO"_s)
                .field(u"RPR_NUMERO"_s, u"Número"_s).readOnly()
                .field(u"RPR_DATA"_s, u"Data"_s).mask(kMascaraData)
                .field(u"RPR_INICIOVAL"_s, u"Início da Validade"_s).mask(kMascaraData)
                .field(u"RPR_FIMVAL"_s, u"Fim da Validade"_s).mask(kMascaraData)
                .field(u"RPR_SITUACAO"_s, u"Situação"_s).choices(situacoes())
                .detail(detalhe(u"Itrp"_s, u"REGRAS_PROMOCOESITENS"_s, u"RPR_NUMERO;RPI_NUMERO"_s,
                                u"SELECT I.*, P.PRO_DESCRICAO, CAST(NULL AS INTEGER) AS RPI_QTDREG FROM REGRAS_PROMOCOESITENS I "
                                u"INNER JOIN PRODUTOS P "
                                u"ON P.PRO_CODIGO = I.PRO_CODIGO WHERE I.RPR_NUMERO = :RPR_NUMERO"_s,
                                u"GEN_NUMERORPI"_s)));
    declara(RegisterDeclaration(u"Prgt"_s, u"PROD_GRADES_TAMANHOS"_s, u"PGT_NUMERO"_s)
                .generator(u"GEN_NUMEROPGT"_s)
                .keepsCodigoRetorno()
                .descriptionField(u"PGT_DESCRICAO"_s)
                .caption(u"Dazuziv Ezirozired -  Grade de Tamanhos "_s)
                .module(3)
                .field(u"PGT_NUMERO"_s, u"Número"_s).readOnly()
                .field(u"PGT_DESCRICAO"_s, u"Descrição"_s).required().upperCase().width(60)
                .detail(itensGrade())
                .detailField(u"TAM_CODIGO"_s, u"Tamanho"_s).required().upperCase().width(3)
                .detailField(u"TAM_DESCRICAO"_s, u"Descrição"_s).readOnly().width(20)
                .detailField(u"PGT_ORDEM"_s, u"Ordem"_s).width(4));
    declara(RegisterDeclaration(u"Tcse"_s, u"TABELA_CNAE_SERVICOS"_s, u"TCS_CODIGO"_s)
                .descriptionField(u"TCS_DESCRICAO"_s)
                .field(u"TCS_CODIGO"_s, u"Código"_s).required()
                .field(u"TCS_DESCRICAO"_s, u"Descrição"_s).required());
}

int RegistrosProdutos::lojaLogada() const
{
    return contexto().lojaLogada ? contexto().lojaLogada() : 0;
}

namespace {
void calculaTotais(Dataset& d);
}  // namespace

void RegistrosProdutos::regras(const QString& stem, Register& reg)
{
    SqlConnection& con = conexao();
    Register::ListResolver listas = [this](const QString& nome) -> Dataset& { return lista(nome); };
    // The table's checks on the register's datasets, each time they open.
    aoAbrir(reg, [&con, listas](Dataset& ds) {
        QList<Dataset*> todos{&ds};
        todos << ds.nestedDetails();
        for (Dataset* d : todos) {
            calculaTotais(*d);
            for (const Verificacao& v : verificacoes()) {
                if (v.dataset == d->objectName()) {
                    if (Field* f = d->findField(v.campo))
                        f->setOnValidate(verificador(v, con, listas));
                }
            }
        }
    });
    if (stem == u"Prod"_s) {
        regrasProduto(reg);
        return;
    }
    if (stem == u"Numd"_s) {
        // Each new item's number also goes to CodigoRetorno: it ends at the last row applied.
        reg.afterNumbering = [](SqlProvider::UpdateRecord& r) {
            if (r.kind == SqlProvider::UpdateKind::Insert && r.source == u"qrItnd"_s)
                CodigoRetorno() = r.newValue(u"NDI_NUMERO"_s).toLongLong();
        };
    }
}

namespace {

// The margin and profit of each price of the stock rows as read, written into the rows as fetched
// (no change to apply).
void preencheMargens(Dataset& esto)
{
    auto idx = [&](const QString& nome) { return esto.fieldByName(nome).index(); };
    auto cur = [&](const DatasetRow& row, const QString& nome) {
        const QVariant v = row.values.value(idx(nome));
        return v.isNull() ? Currency() : v.value<Currency>();
    };
    for (auto& row : esto.store().rows) {
        calculos::PrecoLoja p;
        p.prcCompra = cur(*row, u"EST_PRCCOMPRA"_s);
        p.prcCusto = cur(*row, u"EST_PRCCUSTO"_s);
        p.emPromocao = row->values.value(idx(u"EST_EMPROMOCAO"_s)).toString() == u"S"_s;
        p.perfil108 = row->values.value(idx(u"EST_PERFIL108"_s)).toString().trimmed();
        p.perfil147 = row->values.value(idx(u"EST_PERFIL147"_s)).toString().trimmed();
        for (int n = 1; n <= 12; ++n) {
            const QString i = QString::number(n);
            p.preco = cur(*row, u"PRO_PRECO"_s + i);
            p.desconto = cur(*row, u"PRO_DESCONTO"_s + i);
            p.promocional = cur(*row, u"PRO_PRECOP"_s + i);
            const MargemPreco m = calculos::margemLida(p);
            const Field& l = esto.fieldByName(u"PRO_LPRECO"_s + i);
            const Field& mp = esto.fieldByName(u"PRO_MPRECO"_s + i);
            row->values[l.index()] = l.coerce(QVariant::fromValue(m.lucro));
            row->values[mp.index()] = mp.coerce(QVariant::fromValue(m.margem));
        }
    }
}

// The net price of each table (price less its discount) and the margin over it, read from the
// row as it stands, so they follow every typed price and discount.
void calculaLiquidos(Dataset& esto)
{
    auto cur = [](const Dataset& ds, const QString& nome) {
        const QVariant v = ds.fieldByName(nome).value();
        return v.isNull() ? Currency() : v.value<Currency>();
    };
    for (int n = 1; n <= 12; ++n) {
        const QString i = QString::number(n);
        const QString preco = u"PRO_PRECO"_s + i, desconto = u"PRO_DESCONTO"_s + i, lucro = u"PRO_LPRECO"_s + i;
        auto liquido = [=](const Dataset& ds) { return cur(ds, preco) - cur(ds, desconto); };
        esto.fieldByName(preco + u"DESC"_s).makeCalculated([=](const Dataset& ds) {
            return QVariant::fromValue(liquido(ds));
        });
        esto.fieldByName(u"PRO_MPVPRECO"_s + i).makeCalculated([=](const Dataset& ds) {
            return QVariant::fromValue(calculos::margemSobreVenda(cur(ds, lucro), liquido(ds)));
        });
    }
}

// The sum over the rows of a dataset of the product of `fatores` (a missing value counts as 0);
// with no factors, the count of rows. Read from the row store: a calculated field is evaluated
// with the dataset narrowed to its own row.
Decimal somaLinhas(const Dataset& ds, const QStringList& fatores)
{
    Decimal soma;
    for (const auto& linha : ds.store().rows) {
        Decimal termo(1);
        for (const QString& fator : fatores) {
            const QVariant v = linha->values.value(ds.fieldByName(fator).index());
            termo = termo * (v.isNull()                             ? Decimal()
                             : v.typeId() == qMetaTypeId<Decimal>() ? v.value<Decimal>()
                             : v.typeId() == qMetaTypeId<Currency>() ? Decimal(v.value<Currency>())
                                                                     : Decimal(v.toInt()));
        }
        soma = soma + termo;
    }
    return soma;
}

// The totals a satellite keeps over its rows, as calculated fields read on every row.
void calculaTotais(Dataset& d)
{
    struct Total {
        const char* detalhe;
        const char* campo;
        QStringList fatores;
    };
    static const QList<Total> totais = {
        {"cdsEsto", "EST_QTDLOJA", {}},
        {"cdsEsto", "EST_QTDFISICO", {u"EST_ATUAL"_s}},
        {"cdsEsto", "EST_QTDFISCO", {u"EST_APOIO"_s}},
        {"cdsKits", "PRK_QTDREG", {}},
        {"cdsKits", "PRK_QTTITEM", {u"PRK_QTDE"_s}},
        {"cdsKits", "PRK_TOTAL", {u"PRK_PRECO"_s, u"PRK_QTDE"_s}},
        {"cdsPrdc", "PRC_TOTALGER", {u"PRC_TOTAL"_s}},
        {"cdsPrft", "FCT_TOTALPROD", {u"PFT_TOTAL"_s}},
        {"cdsItrp", "RPI_QTDREG", {}},
        {"cdsIpgt", "PGT_QTDREG", {}},
    };
    for (const Total& t : totais) {
        if (d.objectName() != QLatin1String(t.detalhe))
            continue;
        Field& f = d.fieldByName(QLatin1String(t.campo));
        const QStringList fatores = t.fatores;
        const bool contagem = fatores.isEmpty();
        const bool decimal = f.scale() > Currency::kDecimals;
        f.makeCalculated([fatores, contagem, decimal](const Dataset& ds) {
            const Decimal soma = somaLinhas(ds, fatores);
            if (contagem)
                return QVariant(int(soma.mantissa()));
            return decimal ? QVariant::fromValue(soma) : QVariant::fromValue(soma.toCurrency());
        });
    }
}

// The product's net purchase prices, sale prices by the two markup multipliers and its sale
// expenses, from the columns as they stand (a missing value counts as 0).
void calculaLiquidosCompra(Dataset& prod)
{
    auto soma = [](const Dataset& ds, const QStringList& mais, const QStringList& menos) {
        Currency total;
        for (const QString& c : mais)
            total = total + ds.fieldByName(u"PRO_"_s + c).asCurrency();
        for (const QString& c : menos)
            total = total - ds.fieldByName(u"PRO_"_s + c).asCurrency();
        return total;
    };
    auto liquido2 = [soma](const Dataset& ds) {
        return soma(ds,
                    {u"PRCCOMPRA"_s, u"VLRFRETEFISCALCOMPRA"_s, u"VLRSEGUROCOMPRA"_s, u"VLROUTRASDESPCOMPRA"_s,
                     u"VLRFRETEAVULSOCOMPRA"_s, u"VLRIPICOMPRA"_s, u"VLRICMSSTCOMPRA"_s, u"VLRICMSSTCOMPRAII"_s},
                    {u"VLRDESCONTOCOMPRA"_s, u"CREDITOICMS"_s, u"VLRDIFICMSCOMPRA"_s, u"VLRCREDITOICMSFRETE"_s,
                     u"VLRPISCOFINSCOMPRA"_s});
    };
    auto liquido3 = [soma, liquido2](const Dataset& ds) {
        return liquido2(ds) + soma(ds, {u"VLRCUSTOFINANCEIROVENDA"_s}, {});
    };
    auto calcula = [&prod](const char* campo, std::function<Currency(const Dataset&)> f) {
        prod.fieldByName(QLatin1String(campo)).makeCalculated([f](const Dataset& ds) { return QVariant::fromValue(f(ds)); });
    };
    calcula("PRO_PRCCOMPRALIQ1", [soma](const Dataset& ds) {
        return soma(ds,
                    {u"PRCCOMPRA"_s, u"VLRFRETEFISCALCOMPRA"_s, u"VLRSEGUROCOMPRA"_s, u"VLRFRETEAVULSOCOMPRA"_s,
                     u"VLRICMSSTCOMPRA"_s},
                    {u"VLRDESCONTOCOMPRA"_s});
    });
    calcula("PRO_PRCCOMPRALIQ2", liquido2);
    calcula("PRO_PRCCOMPRALIQ3", liquido3);
    for (const auto& [campo, multiplicador] : {std::pair{"PRO_PRCVENDA1", "PRO_MARKUPMULTIPLICADOR"},
                                               std::pair{"PRO_PRCVENDA2", "PRO_MARKUPMULTIPLICADOR2"}}) {
        const QString m = QLatin1String(multiplicador);
        calcula(campo, [liquido3, m](const Dataset& ds) {
            return precos::arredonda4(Decimal(liquido3(ds)) * Decimal(ds.fieldByName(m).asCurrency()));
        });
    }
    // The sale side keeps no IPI or ICMS percentage column; their values are summed.
    calcula("PRO_PERCDESPESASVENDA", [soma](const Dataset& ds) {
        return soma(ds,
                    {u"PERCPREMIACAO"_s, u"PERCPROPAGANDA"_s, u"PERCENTREGA"_s, u"PERCMONTAGEM"_s,
                     u"PERCCOMISSAOVENDA"_s, u"PERCPISCOFINSVENDA"_s, u"PERCIRPJVENDA"_s, u"PERCDESONFOLHAVENDA"_s,
                     u"PERCSEGUROVENDA"_s, u"PERCCSLLVENDA"_s, u"PERCSUPERSIMPLESVENDA"_s, u"PERCDESPVARVENDA"_s,
                     u"PERCDESPADMVENDA"_s, u"PERCJUROS"_s, u"PERCINADIMPLENCIA"_s, u"PERCIMPOSTOS"_s},
                    {});
    });
    calcula("PRO_VLRDESPESASVENDA", [soma](const Dataset& ds) {
        return soma(ds,
                    {u"VLRPREMIACAO"_s, u"VLRPROPAGANDA"_s, u"VLRIPIVENDA"_s, u"VLRICMSVENDA"_s, u"VLRENTREGAVENDA"_s,
                     u"VLRMONTAGEMVENDA"_s, u"VLRCOMISSAOVENDA"_s, u"VLRPISCOFINSVENDA"_s, u"VLRIRPJVENDA"_s,
                     u"VLRDESONFOLHAVENDA"_s, u"VLRSEGUROVENDA"_s, u"VLRCSLLVENDA"_s, u"VLRSUPERSIMPLESVENDA"_s,
                     u"VLRDESPVARVENDA"_s, u"VLRDESPADMVENDA"_s, u"VLRJUROS"_s, u"VLRINADIMPLENCIA"_s, u"VLRIMPOSTOS"_s},
                    {});
    });
}

// Money and percentage columns show two places; the costs keep the four they were declared with.
void formataMoeda(Dataset& ds)
{
    static const QStringList prefixos = {u"PRO_VLR"_s, u"PRO_PERC"_s, u"PRO_PRECO"_s, u"PRO_DESCONTO"_s,
                                         u"PRO_LPRECO"_s, u"PRO_MPRECO"_s, u"PRO_MPVPRECO"_s, u"PRO_COMISSAO"_s,
                                         u"PRO_MAVISTA"_s, u"PRO_MAPRAZO"_s, u"PRO_PRCVENDA"_s, u"PRK_PRECO"_s,
                                         u"PRK_TOTAL"_s, u"PFT_TOTAL"_s, u"FCT_TOTALPROD"_s};
    for (Field* f : ds.fields()) {
        if (f->type() != FieldType::Numeric || !f->displayFormat().isEmpty())
            continue;
        for (const QString& p : prefixos) {
            if (f->name().startsWith(p)) {
                f->setDisplayFormat(kMoeda);
                break;
            }
        }
    }
}

}  // namespace

void RegistrosProdutos::regrasProduto(Register& reg)
{
    reg.afterNumbering = [this](SqlProvider::UpdateRecord& r) { antesDeGravar(r); };
    aoAbrir(reg, [this](Dataset& prod) {
        // A provisional code ("-1") shows nothing.
        prod.fieldByName(u"PRO_CODIGO"_s).setOnGetText([](const Field&, const QVariant& v) {
            const QString codigo = v.toString();
            return codigo.startsWith(u'-') ? QString() : codigo;
        });
        validacoesProduto(prod);
        calculosProduto(prod);
        calculaLiquidosCompra(prod);
        formataMoeda(prod);
        for (Dataset* d : prod.nestedDetails()) {
            formataMoeda(*d);
            if (d->objectName() == u"cdsEsto"_s) {
                preencheMargens(*d);
                calculaLiquidos(*d);
                calculosEstoque(*d);
            }
            if (d->objectName() == u"cdsPrdc"_s)  // the input's total follows its quantity
                d->fieldByName(u"PRC_QUANT"_s).setOnValidate([](Field& f, const QVariant& v) {
                    Dataset& c = f.dataset();
                    const Decimal quantidade = v.isNull()                             ? Decimal()
                                               : v.typeId() == qMetaTypeId<Decimal>() ? v.value<Decimal>()
                                                                                      : Decimal(v.value<Currency>());
                    const Decimal total = Decimal(c.fieldByName(u"INS_PRCCOMPRA"_s).asCurrency()) * quantidade;
                    c.fieldByName(u"PRC_TOTAL"_s).setAsDecimal(total);
                });
            if (d->objectName() == u"cdsPeca"_s)  // a provisional part number shows nothing
                d->fieldByName(u"PCA_CODIGO"_s).setOnGetText([](const Field&, const QVariant& v) {
                    return v.isNull() || v.toLongLong() < 0 ? QString() : v.toString();
                });
        }
        validacoesSatelites(prod);
    });
}

void RegistrosProdutos::antesDeGravar(SqlProvider::UpdateRecord& r)
{
    if (r.source == u"qrEsto"_s && r.kind == SqlProvider::UpdateKind::Modify) {
        // The first price that changed stamps the row with the server's date.
        for (int n = 1; n <= 12; ++n) {
            const QString preco = u"PRO_PRECO"_s + QString::number(n);
            const QVariant antes = r.oldValue(preco);
            const QVariant agora = r.newValue(preco);
            if (antes.isNull() != agora.isNull() || (!antes.isNull() && antes != agora)) {
                r.setNewValue(u"EST_DTALTERACAO"_s,
                              m_ambiente.dataServidor ? m_ambiente.dataServidor() : QDate::currentDate());
                break;
            }
        }
        return;
    }
    if (r.source != u"qrProd"_s || r.kind == SqlProvider::UpdateKind::Delete || perfilLoja(74) != u"B"_s)
        return;
    // Cost model "B": the markups become prices before the product row is written. A failure is
    // kept for the caller and the apply goes on.
    try {
        Statement q(r.tx, u"EXECUTE PROCEDURE MARKUP_B(:PRO_CODIGO, :PRO_PRCCUSTO, :PRO_PRECO1, :PRO_PRECO2, "
                          u":PRO_PRECO3, :PRO_PRECO4)"_s);
        q.bind(u"PRO_CODIGO"_s, DbValue(r.newValue(u"PRO_CODIGO"_s)));
        q.bind(u"PRO_PRCCUSTO"_s, DbValue(r.newValue(u"PRO_PRCCUSTO"_s)));
        q.bind(u"PRO_PRECO1"_s, DbValue(r.newValue(u"PRO_MAVISTA"_s)));
        q.bind(u"PRO_PRECO2"_s, DbValue(r.newValue(u"PRO_MAPRAZO"_s)));
        q.bind(u"PRO_PRECO3"_s, DbValue(r.newValue(u"PRO_MPRECO3"_s)));
        q.bind(u"PRO_PRECO4"_s, DbValue(r.newValue(u"PRO_MPRECO4"_s)));
        q.execute();
    } catch (const DbError& e) {
        m_gravacao.markupOk = false;
        m_gravacao.mensagemMarkup = e.message();
        lResposta = false;
        sMensagemErro = e.message();
    }
}

ResultadoGravacao RegistrosProdutos::aplicaProduto()
{
    m_gravacao = {};
    lResposta = true;
    sMensagemErro.clear();
    m_gravacao.erros = cds(u"Prod"_s).applyUpdates(0);
    return m_gravacao;
}

void RegistrosProdutos::validacoesProduto(Dataset& prod)
{
    SqlConnection& con = conexao();
    // The barcode only warns; the new value stands.
    prod.fieldByName(u"PRO_CODIGOBAR"_s).setOnValidate([this, &con](Field& f, const QVariant& v) {
        const QString codigo = v.toString().trimmed();
        if (codigo.isEmpty())
            return;
        const Dataset::State estado = f.dataset().state();
        if (estado == Dataset::State::Edit && codigo == sCodigoBarAnterior.trimmed())
            return;
        if (estado != Dataset::State::Insert && estado != Dataset::State::Edit)
            return;
        if (ExisteRegistro(con, u"SELECT 1 FROM PRODUTOS WHERE PRO_CODIGOBAR = :CODIGO"_s, {{u"CODIGO"_s, codigo}}))
            MostraMensagem(u"CÓDIGO já cadastrado"_s);
    });
    prod.fieldByName(u"PRO_DESCRICAO"_s).setOnValidate([](Field& f, const QVariant& v) {
        if (f.dataset().state() == Dataset::State::Insert && !v.isNull())
            f.dataset().fieldByName(u"PRO_DESCFISCAL"_s).setValue(v);
    });
    prod.fieldByName(u"GRU_CODIGO"_s).setOnValidate([this, &con](Field& f, const QVariant& v) {
        if (v.isNull())
            return;
        const auto grupo = linha(con,
            u"SELECT G.GRU_DESCRICAO, G.SEC_CODIGO, S.SEC_DESCRICAO, S.LIN_CODIGO, L.LIN_DESCRICAO, L.SET_CODIGO, "
            u"T.SET_DESCRICAO, G.GEN_CODIGO, G.GRU_NCM, G.GRU_TIPOITEM, G.GRU_REDUCAOICMS, G.ICA_CODIGO "
            u"FROM GRUPOSPRO G INNER JOIN SECCAO S ON S.SEC_CODIGO = G.SEC_CODIGO "
            u"INNER JOIN LINHAS L ON L.LIN_CODIGO = S.LIN_CODIGO INNER JOIN SETORES T ON T.SET_CODIGO = L.SET_CODIGO "
            u"WHERE G.GRU_CODIGO = :CODIGO"_s, v);
        if (grupo.isEmpty()) {
            const QStringList niveis = contexto().hierarquia ? contexto().hierarquia() : QStringList();
            const QString nome = niveis.size() > 3 && !niveis[3].isEmpty() ? niveis[3] : u"Grupo"_s;
            throw ValidationError(nome + u" não cadastrado"_s);
        }
        Dataset& p = f.dataset();
        for (const char* c : {"GRU_DESCRICAO", "LIN_CODIGO", "SEC_CODIGO", "SET_CODIGO", "LIN_DESCRICAO", "SEC_DESCRICAO",
                              "SET_DESCRICAO"}) {
            if (Field* destino = p.findField(QLatin1String(c)))
                destino->setValue(grupo.value(QLatin1String(c)));
        }
        if (perfilLoja(238) != u"2"_s)
            return;
        auto copia = [&](const char* campo, const QVariant& valor) {
            if (Field* destino = p.findField(QLatin1String(campo)))
                destino->setValue(valor);
        };
        if (grupo.value(u"GEN_CODIGO"_s).toLongLong() > 0)
            copia("GEN_CODIGO", grupo.value(u"GEN_CODIGO"_s));
        if (!grupo.value(u"GRU_NCM"_s).isNull())
            copia("PRO_NCM", grupo.value(u"GRU_NCM"_s));
        if (!grupo.value(u"GRU_TIPOITEM"_s).isNull())
            copia("PRO_TIPOITEM", grupo.value(u"GRU_TIPOITEM"_s));
        const QVariant reducao = grupo.value(u"GRU_REDUCAOICMS"_s);
        if (!reducao.isNull() && reducao.value<Currency>() > Currency())
            for (const char* c : {"PRO_REDUCAOICMS", "PRO_REDUCAOICMS2", "PRO_REDUCAOICMS3", "PRO_REDUCAOICMS4"})
                copia(c, reducao);
        if (!grupo.value(u"ICA_CODIGO"_s).isNull())
            copia("ICA_CODIGO", grupo.value(u"ICA_CODIGO"_s));
    });
}

QString RegistrosProdutos::novoCodigoGrade(qint64 numero, const QVariant& cor) const
{
    return codigoItemGrade(perfilLoja(52), numero, cor.toLongLong()).value_or(QString());
}

void RegistrosProdutos::validacoesSatelites(Dataset& prod)
{
    SqlConnection& con = conexao();
    Register::ListResolver listas = [this](const QString& nome) -> Dataset& { return lista(nome); };
    for (Dataset* d : prod.nestedDetails()) {
        const QString nome = d->objectName();
        if (nome == u"cdsEsto"_s) {
            d->fieldByName(u"CAP_CODIGO"_s).setOnValidate([listas](Field&, const QVariant& v) {
                const QString codigo = v.toString().trimmed();
                if (!codigo.isEmpty() && listas(u"cdsCaps"_s).lookup(u"CAP_CODIGO"_s, {codigo}, u"CAP_CODIGO"_s).isNull())
                    throw ValidationError(u"CÓDIGO DE ATIVIDADE não cadastrada"_s);
            });
            d->fieldByName(u"CNR_CODIGO"_s).setOnValidate([listas](Field& f, const QVariant& v) {
                if (v.isNull() || v.toLongLong() <= 0)
                    return;
                Dataset& naturezas = listas(u"cdsCnre"_s);
                if (naturezas.lookup(u"CNR_CODIGO"_s, {v}, u"CNR_CODIGO"_s).isNull())
                    throw ValidationError(u"CÓDIGO DE NATUREZA RECEITA não cadastrada"_s);
                const QVariant cst = f.dataset().fieldByName(u"PIS_CODIGO"_s).value();
                if (naturezas.lookup(u"CST_CODIGO;CNR_CODIGO"_s, {cst, v}, u"CNR_CODIGO"_s).isNull())
                    throw ValidationError(u"CÓDIGO DE NATUREZA RECEITA não cadastrada na CST de PIS/COFINS"_s);
            });
        } else if (nome == u"cdsGrad"_s) {
            Dataset* produto = &prod;
            d->fieldByName(u"TAM_CODIGO"_s).setOnValidate([&con, produto](Field& f, const QVariant& v) {
                const QString tamanho = v.toString().trimmed();
                if (tamanho.isEmpty())
                    return;
                Field& descricao = f.dataset().fieldByName(u"TAM_DESCRICAO"_s);
                const auto achado = linha(con, u"SELECT TAM_DESCRICAO FROM TAMANHOS WHERE TAM_CODIGO = :CODIGO"_s, tamanho);
                if (achado.isEmpty())
                    throw ValidationError(u"TAMANHO não cadastrado"_s);
                const qint64 grade = produto->fieldByName(u"PGT_NUMERO"_s).asLargeInt();
                if (grade > 0
                    && !ExisteRegistro(con, u"SELECT 1 FROM PROD_GRADES_TAMANHOSITENS WHERE PGT_NUMERO = :GRADE "
                                            u"AND TAM_CODIGO = :CODIGO"_s,
                                       {{u"GRADE"_s, grade}, {u"CODIGO"_s, tamanho}})) {
                    descricao.clear();
                    throw ValidationError(u"TAMANHO não cadastrado na Grade de Tamanhos"_s);
                }
                descricao.setValue(achado.value(u"TAM_DESCRICAO"_s));
            });
            d->fieldByName(u"COR_CODIGO"_s).setOnValidate([this, &con](Field& f, const QVariant& v) {
                if (v.isNull())
                    return;
                const auto cor = linha(con, u"SELECT COR_DESCRICAO FROM CORES WHERE COR_CODIGO = :CODIGO"_s, v);
                if (cor.isEmpty())
                    throw ValidationError(u"COR não cadastrada"_s);
                Dataset& g = f.dataset();
                g.fieldByName(u"COR_DESCRICAO"_s).setValue(cor.value(u"COR_DESCRICAO"_s));
                qint64 numero = 0;
                withTransaction(con, [&](Transaction& tx) { numero = Catalog::nextValue(tx, u"GEN_CODIGOPRG"_s); });
                CodigoRetorno() = numero;
                const QString codigo = novoCodigoGrade(numero, v);
                if (!codigo.isEmpty())
                    g.fieldByName(u"PRG_CODIGO"_s).setValue(codigo);
            });
        }
    }
}

namespace {

// The purchase side of the record, the field being typed read with its new value.
CompraProduto compraDe(const Dataset& p, const QString& campo, Currency novo)
{
    auto v = [&](const char* nome) {
        if (campo == QLatin1String(nome))
            return novo;
        const Field* f = p.findField(QLatin1String(nome));
        return f ? f->asCurrency() : Currency();
    };
    CompraProduto c;
    c.prcCompra = v("PRO_PRCCOMPRA");
    c.descontoCompra = v("PRO_DESCONTOCOMPRA");
    c.seguroCompra = v("PRO_SEGUROCOMPRA");
    c.outrasDespCompra = v("PRO_OUTRASDESPCOMPRA");
    c.freteAvulso = v("PRO_FRETEAVULSO");
    c.freteFiscal = v("PRO_FRETEFISCAL");
    c.ipi = v("PRO_IPI");
    c.icms = v("PRO_ICMS");
    c.percIcmsStCompra = v("PRO_PERCICMSSTCOMPRA");
    c.percDifIcms = v("PRO_PERCDIFICMS");
    c.icmsSt = v("PRO_ICMSST");
    c.icmsAnt = v("PRO_ICMSANT");
    c.vlrDescontoCompra = v("PRO_VLRDESCONTOCOMPRA");
    c.vlrSeguroCompra = v("PRO_VLRSEGUROCOMPRA");
    c.vlrOutrasDespCompra = v("PRO_VLROUTRASDESPCOMPRA");
    c.vlrFreteFiscalCompra = v("PRO_VLRFRETEFISCALCOMPRA");
    c.creDifIcms = v("CRE_PERCDIF_ICMS");
    c.maVista = v("PRO_MAVISTA");
    c.maPrazo = v("PRO_MAPRAZO");
    c.mPreco3 = v("PRO_MPRECO3");
    c.mPreco4 = v("PRO_MPRECO4");
    c.vrMontagem = v("PRO_VRMONTAGEM");
    c.vrEntrega = v("PRO_VRENTREGA");
    return c;
}

void grava(Dataset& p, const char* campo, Currency valor)
{
    if (Field* f = p.findField(QLatin1String(campo)))
        f->setAsCurrency(valor);
}

}  // namespace

void RegistrosProdutos::calculosProduto(Dataset& prod)
{
    auto handler = [&prod](const char* campo, std::function<void(Dataset&, const CompraProduto&, Currency)> faz) {
        Field* f = prod.findField(QLatin1String(campo));
        if (!f)
            return;
        const QString nome = QLatin1String(campo);
        f->setOnValidate([nome, faz](Field& fld, const QVariant& v) {
            const Currency novo = v.isNull() ? Currency() : v.value<Currency>();
            faz(fld.dataset(), compraDe(fld.dataset(), nome, novo), novo);
        });
    };
    auto modeloB = [this](Dataset& p, const CompraProduto& c, Currency novo) {
        if (perfilLoja(74) != u"B"_s || novo <= Currency())
            return;
        const Currency custo = calculos::custoModeloB(c);
        grava(p, "PRO_PRCCUSTO", custo);
        grava(p, "PRO_CUSTOFISCAL", custo);
    };
    const std::pair<const char*, const char*> valores[] = {{"PRO_DESCONTOCOMPRA", "PRO_VLRDESCONTOCOMPRA"},
                                                           {"PRO_SEGUROCOMPRA", "PRO_VLRSEGUROCOMPRA"},
                                                           {"PRO_OUTRASDESPCOMPRA", "PRO_VLROUTRASDESPCOMPRA"},
                                                           {"PRO_FRETEAVULSO", "PRO_VLRFRETEAVULSOCOMPRA"}};
    for (const auto& [perc, valor] : valores) {
        const char* destino = valor;
        handler(perc, [destino](Dataset& p, const CompraProduto& c, Currency novo) {
            grava(p, destino, calculos::valorDoPercentual(c.prcCompra, novo));
        });
    }
    handler("PRO_FRETEFISCAL", [modeloB](Dataset& p, const CompraProduto& c, Currency novo) {
        modeloB(p, c, novo);
        grava(p, "PRO_VLRFRETEFISCALCOMPRA", calculos::valorDoPercentual(c.prcCompra, novo));
    });
    handler("PRO_IPI", [modeloB](Dataset& p, const CompraProduto& c, Currency novo) {
        modeloB(p, c, novo);
        grava(p, "PRO_VLRIPICOMPRA", calculos::valorIpiCompra(c));
    });
    handler("PRO_ICMS", [this, modeloB](Dataset& p, const CompraProduto& c, Currency novo) {
        modeloB(p, c, novo);
        std::optional<Currency> pisCofins;
        Dataset* esto = nullptr;
        for (Dataset* d : p.nestedDetails())
            if (d->objectName() == u"cdsEsto"_s)
                esto = d;
        if (esto && esto->hasCurrent() && lista(u"cdsLoja"_s).findField(u"LOJ_CRT"_s)) {
            const int loja = esto->fieldByName(u"LOJ_CODIGO"_s).asInteger();
            const int pisEntrada = esto->fieldByName(u"PIS_CODIGOENT"_s).asInteger();
            if (colunaLoja(loja, u"LOJ_CRT"_s).toString().trimmed() == u"2"_s && (pisEntrada == 50 || pisEntrada == 51))
                pisCofins = colunaLoja(loja, u"LOJ_PIS"_s).value<Currency>() + colunaLoja(loja, u"LOJ_COFINS"_s).value<Currency>();
        }
        const CreditosCompra r = calculos::creditosIcms(c, pisCofins);
        grava(p, "PRO_CREDITOICMS", r.creditoIcms);
        grava(p, "PRO_VLRPISCOFINSCOMPRA", r.vlrPisCofinsCompra);
    });
    for (const char* perc : {"PRO_PERCDIFICMS", "PRO_ICMSST"})
        handler(perc, modeloB);
    for (const char* markup : {"PRO_MAVISTA", "PRO_MAPRAZO"}) {
        handler(markup, [this, modeloB](Dataset& p, const CompraProduto& c, Currency novo) {
            const QString modelo = perfilLoja(74);
            if (modelo == u"B"_s) {
                modeloB(p, c, novo);
                return;
            }
            if (modelo != u"5"_s || novo <= Currency())
                return;
            // The login store's expenses, not whichever row the store list stands on.
            const int loja = lojaLogada();
            const Currency adm = m_ambiente.despesasAdm ? m_ambiente.despesasAdm(loja)
                                                        : colunaLoja(loja, u"LOJ_DESP_ADM"_s).value<Currency>();
            const Currency var = m_ambiente.despesasVariaveis
                                     ? m_ambiente.despesasVariaveis(loja)
                                     : colunaLoja(loja, u"LOJ_DESP_VARIAVEIS"_s).value<Currency>();
            const auto s = calculos::sugestaoModelo5(c, adm, var);
            if (!s)
                return;
            grava(p, "PRO_CUSTOFISCAL", s->custoFiscal);
            grava(p, "PRO_PRCCUSTO", s->prcCusto);
            nPrecoSugerido1 = s->precoSugerido1;
            nPrecoSugerido2 = s->precoSugerido2;
            MostraMensagem(u"PREÇO 1:"_s + FormataValor(s->precoSugerido1) + u"\r PREÇO 2:"_s
                           + FormataValor(s->precoSugerido2));
        });
    }
    handler("PRO_PRCCOMPRA", [](Dataset& p, const CompraProduto& c, Currency) {
        const ValoresCompra v = calculos::atualizaValoresCompra(c);
        grava(p, "PRO_VLRDESCONTOCOMPRA", v.vlrDescontoCompra);
        grava(p, "PRO_VLROUTRASDESPCOMPRA", v.vlrOutrasDespCompra);
        grava(p, "PRO_VLRSEGUROCOMPRA", v.vlrSeguroCompra);
        grava(p, "PRO_VLRFRETEFISCALCOMPRA", v.vlrFreteFiscalCompra);
        grava(p, "PRO_VLRFRETEAVULSOCOMPRA", v.vlrFreteAvulsoCompra);
        grava(p, "PRO_VLRICMSSTCOMPRA", v.vlrIcmsStCompra);
    });
}

void RegistrosProdutos::calculosEstoque(Dataset& esto)
{
    Dataset* produto = esto.master();
    // The margin and profit of price n over the cost basis of store parameter 147.
    auto margem = [this, produto](Dataset& e, int n, Currency liquido) {
        const QString basis = perfilLoja(147);
        if (basis.isEmpty() || !produto)
            return;
        Currency custo;
        if (basis == u"1"_s)
            custo = produto->fieldByName(u"PRO_PRCCOMPRA"_s).asCurrency();
        else if (basis == u"2"_s)
            custo = produto->fieldByName(u"PRO_PRCCUSTO"_s).asCurrency();
        else
            return;
        const auto m = calculos::margemPreco(liquido, custo);
        if (!m)
            return;
        e.fieldByName(u"PRO_LPRECO"_s + QString::number(n)).setAsCurrency(m->lucro);
        e.fieldByName(u"PRO_MPRECO"_s + QString::number(n)).setAsCurrency(m->margem);
    };
    auto liquidoDe = [](Dataset& e, int n, Currency preco) {
        return preco - e.fieldByName(u"PRO_DESCONTO"_s + QString::number(n)).asCurrency();
    };
    esto.fieldByName(u"PRO_PRECO1"_s).setOnValidate([margem, liquidoDe](Field& f, const QVariant& v) {
        margem(f.dataset(), 1, liquidoDe(f.dataset(), 1, v.isNull() ? Currency() : v.value<Currency>()));
    });
    esto.fieldByName(u"PRO_PRECO2"_s).setOnValidate([this, margem, liquidoDe, produto](Field& f, const QVariant& v) {
        Dataset& e = f.dataset();
        const Currency liquido = liquidoDe(e, 2, v.isNull() ? Currency() : v.value<Currency>());
        if (perfilLoja(74) == u"V"_s && produto) {
            const auto p = calculos::precosPeloPreco2(liquido, produto->fieldByName(u"PRO_MAVISTA"_s).asCurrency(),
                                                      produto->fieldByName(u"PRO_MPRECO3"_s).asCurrency(),
                                                      produto->fieldByName(u"PRO_MPRECO4"_s).asCurrency());
            e.fieldByName(u"PRO_PRECO1"_s).setAsCurrency(p.preco1);
            e.fieldByName(u"PRO_PRECO3"_s).setAsCurrency(p.preco3);
            e.fieldByName(u"PRO_PRECO4"_s).setAsCurrency(p.preco4);
        }
        margem(e, 2, liquido);
    });
}

Dataset& RegistrosProdutos::cdsFich01(const QString& produto)
{
    return consulta(u"cdsFich01"_s,
                    u"SELECT C.COM_NUMERO, C.COM_NUMERONF, C.COM_DATA, C.COM_TIPO, C.SIT_CODIGO, C.LOJ_CODIGO, "
                    u"L.LOJ_NOMEABR, C.CRE_CODIGO, F.CRE_NOME, I.ICP_NUMERO, I.PRO_CODIGO, P.PRO_DESCRICAO, I.ICP_QTDE, "
                    u"I.ICP_PRECO, I.ICP_TOTAL, COUNT(*) OVER () AS ICP_QTDREG FROM ITENSCOM I "
                    u"INNER JOIN COMPRAS C ON C.COM_NUMERO = I.COM_NUMERO "
                    u"INNER JOIN CREDORES F ON F.CRE_CODIGO = C.CRE_CODIGO "
                    u"INNER JOIN PRODUTOS P ON P.PRO_CODIGO = I.PRO_CODIGO "
                    u"INNER JOIN LOJAS L ON L.LOJ_CODIGO = C.LOJ_CODIGO "
                    u"WHERE I.PRO_CODIGO = :PRO_CODIGO AND C.COM_TIPO IN ('1', '5') AND C.SIT_CODIGO IN (1, 2) "
                    u"ORDER BY C.COM_DATA DESC, C.COM_NUMERO DESC"_s,
                    QString(), QString(), {{u"PRO_CODIGO"_s, produto}});
}

Dataset& RegistrosProdutos::cdsFich02(const QString& produto)
{
    return consulta(u"cdsFich02"_s,
                    u"SELECT E.ETA_NUMERO, E.ETA_NUMERONF, E.ETA_DATA, E.SIT_CODIGO, E.LOJ_CODIGO, L.LOJ_NOMEABR, "
                    u"E.CRE_CODIGO, F.CRE_NOME, I.ITA_NUMERO, I.PRO_CODIGO, P.PRO_DESCRICAO, I.ITA_QTDE, I.ITA_PRECO, "
                    u"I.ITA_TOTAL, COUNT(*) OVER () AS ITA_QTDREG FROM ITENS_ETA I "
                    u"INNER JOIN ENTRADAS_APOIO E ON E.ETA_NUMERO = I.ETA_NUMERO "
                    u"INNER JOIN CREDORES F ON F.CRE_CODIGO = E.CRE_CODIGO "
                    u"INNER JOIN PRODUTOS P ON P.PRO_CODIGO = I.PRO_CODIGO "
                    u"INNER JOIN LOJAS L ON L.LOJ_CODIGO = E.LOJ_CODIGO "
                    u"WHERE I.PRO_CODIGO = :PRO_CODIGO ORDER BY E.ETA_DATA DESC, E.ETA_NUMERO DESC"_s,
                    QString(), QString(), {{u"PRO_CODIGO"_s, produto}});
}

Dataset& RegistrosProdutos::cdsFich03(const QString& produto)
{
    return consulta(u"cdsFich03"_s,
                    u"SELECT T.TRA_NUMERO, T.TRA_DATA, T.SIT_CODIGO, T.LOJ_CODIGO, O.LOJ_NOMEABR AS LOJ_ORIGEM, "
                    u"T.LOJ_CODIGOD, D.LOJ_NOMEABR AS LOJ_DESTINO, I.ITR_NUMERO, I.PRO_CODIGO, P.PRO_DESCRICAO, "
                    u"I.ITR_QTDE, I.ITR_PRECO, I.ITR_TOTAL, COUNT(*) OVER () AS ITR_QTDREG FROM ITENSTRA I "
                    u"INNER JOIN TRANSFERENCIAS T ON T.TRA_NUMERO = I.TRA_NUMERO "
                    u"INNER JOIN PRODUTOS P ON P.PRO_CODIGO = I.PRO_CODIGO "
                    u"INNER JOIN LOJAS O ON O.LOJ_CODIGO = T.LOJ_CODIGO "
                    u"INNER JOIN LOJAS D ON D.LOJ_CODIGO = T.LOJ_CODIGOD "
                    u"WHERE I.PRO_CODIGO = :PRO_CODIGO ORDER BY T.TRA_DATA DESC, T.TRA_NUMERO DESC"_s,
                    QString(), QString(), {{u"PRO_CODIGO"_s, produto}});
}

Dataset& RegistrosProdutos::cdsUppv01(const QString& produto, const QDate& hoje)
{
    return consulta(u"cdsUppv01"_s,
                    u"SELECT R.IVD_PRECO, R.VEN_DATABAIXA, COUNT(*) OVER () AS IVD_QTDREG FROM ("
                    u"SELECT FIRST 24 DISTINCT I.IVD_PRECO, V.VEN_DATABAIXA FROM ITENSVEN I "
                    u"INNER JOIN VENDAS V ON V.VEN_NUMERO = I.VEN_NUMERO "
                    u"WHERE I.PRO_CODIGO = :PRO_CODIGO AND I.IVD_OPERACAO = 'V' AND V.SIT_CODIGO = 2 "
                    u"AND V.VEN_DATABAIXA BETWEEN :INICIO AND :HOJE "
                    u"ORDER BY V.VEN_DATABAIXA DESC, I.IVD_PRECO DESC) R ORDER BY R.VEN_DATABAIXA DESC, R.IVD_PRECO DESC"_s,
                    QString(), QString(),
                    {{u"PRO_CODIGO"_s, produto}, {u"INICIO"_s, hoje.addDays(-365)}, {u"HOJE"_s, hoje}});
}

Dataset& RegistrosProdutos::cdsUppv()
{
    if (!m_cdsUppv) {
        m_cdsUppv = std::make_unique<Dataset>(u"cdsUppv"_s);
        m_cdsUppv->addField(u"IVD_PRECO"_s, FieldType::Numeric, 15, 2).setDisplayFormat(u"###,##0.00"_s);
        m_cdsUppv->addField(u"VEN_DATABAIXA"_s, FieldType::Date);
        m_cdsUppv->createDataSet();
    }
    return *m_cdsUppv;
}

Dataset& RegistrosProdutos::cdsEstoGrad(int loja, const QString& produto)
{
    return consulta(u"cdsEstoGrad"_s,
                    u"SELECT E.LOJ_CODIGO, E.PRO_CODIGO, E.TAM_CODIGO, E.COR_CODIGO, C.COR_DESCRICAO, E.PRG_CODIGO, "
                    u"E.ESG_ATUAL, E.ESG_APOIO FROM ESTOQUE_GRADES E INNER JOIN CORES C ON C.COR_CODIGO = E.COR_CODIGO "
                    u"WHERE E.LOJ_CODIGO = :LOJ_CODIGO AND E.PRO_CODIGO = :PRO_CODIGO "
                    u"ORDER BY E.TAM_CODIGO, C.COR_DESCRICAO"_s,
                    QString(), QString(), {{u"LOJ_CODIGO"_s, loja}, {u"PRO_CODIGO"_s, produto}});
}

Dataset& RegistrosProdutos::qrInfoProd(const QString& produto, int loja)
{
    return consulta(u"cdsInfoProd"_s,
                    u"SELECT P.*, E.LOJ_CODIGO, E.EST_ATUAL, E.EST_APOIO, E.PRO_PRECO1, E.PRO_PRECO2, E.PRO_PRECO3, "
                    u"E.PRO_PRECO4, E.EST_DTALTERACAO FROM PRODUTOS P INNER JOIN ESTOQUE E ON E.PRO_CODIGO = P.PRO_CODIGO "
                    u"WHERE P.PRO_CODIGO = :PRO_CODIGO AND E.LOJ_CODIGO = :LOJ_CODIGO"_s,
                    QString(), QString(), {{u"PRO_CODIGO"_s, produto}, {u"LOJ_CODIGO"_s, loja}});
}

Dataset& RegistrosProdutos::qrRelcPrec(const QString& produto)
{
    static const QStringList colunas = {
        u"PRO_CODIGO"_s, u"PRO_DESCRICAO"_s, u"PRO_PRCCOMPRABRUTO"_s, u"PRO_PRCCOMPRA"_s, u"PRO_PRCCOMPRALIQUIDO"_s,
        u"PRO_PRCCOMPRAFISCAL"_s, u"PRO_PRCCUSTO"_s, u"PRO_CUSTOFISCAL"_s, u"PRO_VLRDESCONTOCOMPRA"_s,
        u"PRO_VLRFRETEFISCALCOMPRA"_s, u"PRO_VLRSEGUROCOMPRA"_s, u"PRO_VLROUTRASDESPCOMPRA"_s,
        u"PRO_VLRFRETEAVULSOCOMPRA"_s, u"PRO_VLRIPICOMPRA"_s, u"PRO_VLRICMSSTCOMPRA"_s, u"PRO_VLRICMSSTCOMPRAII"_s,
        u"PRO_VLRDIFICMSCOMPRA"_s, u"PRO_VLRCREDITOICMSFRETE"_s, u"PRO_VLRPISCOFINSCOMPRA"_s,
        u"PRO_IPI"_s, u"PRO_ICMS"_s, u"PRO_CREDITOICMS"_s, u"PRO_PERCDIFICMS"_s, u"PRO_PERCICMSSTCOMPRA"_s, u"PRO_PERCPISCOFINSCOMPRA"_s,
        u"PRO_PERCDESPADMVENDA"_s, u"PRO_PERCDESPVARVENDA"_s, u"PRO_VLRDESPADMVENDA"_s, u"PRO_VLRDESPVARVENDA"_s,
        u"PRO_PERCCUSTOFINANCEIROVENDA"_s, u"PRO_VLRCUSTOFINANCEIROVENDA"_s, u"PRO_MARKUPMULTIPLICADOR"_s,
        u"PRO_MARKUPMULTIPLICADOR2"_s, u"PRO_MAVISTA"_s, u"PRO_MAPRAZO"_s};
    return consulta(u"cdsRelcPrec"_s,
                    u"SELECT %1 FROM PRODUTOS WHERE PRO_CODIGO = :PRO_CODIGO"_s.arg(colunas.join(u", "_s)),
                    QString(), QString(), {{u"PRO_CODIGO"_s, produto}});
}

Dataset& RegistrosProdutos::qrTemp()
{
    return consulta(u"cdsTemp"_s,
                    u"SELECT PRO_CODIGO, PRO_DESCRICAO, PRO_CODIGOCONTABIL, PRO_DATAALTERACAO FROM PRODUTOS "
                    u"WHERE PRO_CODIGOCONTABIL IN (SELECT PRO_CODIGOCONTABIL FROM PRODUTOS "
                    u"GROUP BY PRO_CODIGOCONTABIL HAVING COUNT(*) > 1) "
                    u"ORDER BY PRO_CODIGOCONTABIL, PRO_DATAALTERACAO DESC NULLS LAST, PRO_CODIGO"_s,
                    QString(), QString(), {});
}

Dataset& RegistrosProdutos::qrGProf(int loja)
{
    auto abre = [&]() -> Dataset& {
        return consulta(u"cdsGProf"_s,
                        u"SELECT PRO_CODIGO, CRE_CODIGO, CRE_NOME, PRA_CODIGO FROM G_LOTACAOPRODFORN(:LOJ_CODIGO)"_s,
                        QString(), QString(), {{u"LOJ_CODIGO"_s, loja}});
    };
    SqlConnection& con = conexao();
    if (con.inTransaction())
        return abre();
    con.startTransaction();
    try {
        Dataset& ds = abre();
        con.commit();
        return ds;
    } catch (...) {
        con.rollback();
        throw;
    }
}

// The sales module's read-only views for printing and the sales form, its in-memory helper rows,
// the second cursors on its detail rows, and the database routines it calls by name.

#include "sales/dmv.h"

#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/dataset/sqlprovider.h"
#include "data/fb/statement.h"
#include "sales/registrosvendas.h"


using namespace Qt::StringLiterals;

namespace dmvauxiliares {

// The DAV with its items, customer, product, group, brand and room, for the printouts.
const char kVend02[] =
    "SELECT V.VEN_NUMERO, V.LOJ_CODIGO, V.FUN_CODIGO, V.PRE_CODIGO, V.VEN_IMP_COMPVENDA, V.VEN_DATA, V.VEN_HORA, "
    "V.VEN_DTPREVISAOENT, V.VEN_DTPREVISAOMON, V.VEN_OBS, V.VEN_TOTALDESC, V.VEN_TOTALLIQUIDO, V.CLI_CODIGO, "
    "C.CLI_NOME, C.CLI_FANTASIA, C.CLI_ENDERECO, C.CLI_NUMERO, C.CLI_COMPL_ENDERECO, C.CLI_BAIRRO, C.CLI_FONE, "
    "C.CLI_CELULAR, C.CLI_CPF_CNPJ, C.CLI_PONTOREF, I.IVD_NUMERO, I.LOJ_CODIGO AS LOJ_CODIGOS, I.PRO_CODIGO, "
    "P.PRO_DESCRICAO, P.PRO_REF, P.PRO_COR, G.GRU_DESCRICAO, M.MAR_DESCRICAO, A.AMB_DESCRICAO, I.IVD_QTDE, "
    "I.IVD_PRECO, I.IVD_TOTAL, I.IVD_DESCONTO, I.IVD_PERCDESCONTO, I.IVD_LIQUIDO "
    "FROM VENDAS V INNER JOIN CLIENTES C ON C.CLI_CODIGO = V.CLI_CODIGO "
    "INNER JOIN ITENSVEN I ON I.VEN_NUMERO = V.VEN_NUMERO INNER JOIN PRODUTOS P ON P.PRO_CODIGO = I.PRO_CODIGO "
    "LEFT JOIN GRUPOSPRO G ON G.GRU_CODIGO = P.GRU_CODIGO LEFT JOIN MARCAS M ON M.MAR_CODIGO = P.MAR_CODIGO "
    "LEFT JOIN AMBIENTES A ON A.AMB_CODIGO = I.AMB_CODIGO WHERE V.VEN_NUMERO = :VEN_NUMERO "
    "ORDER BY A.AMB_DESCRICAO, G.GRU_DESCRICAO, P.PRO_DESCRICAO";

// The same without the room, one row per product and price, the amounts summed.
const char kVend03[] =
    "SELECT V.VEN_NUMERO, V.LOJ_CODIGO, V.FUN_CODIGO, V.PRE_CODIGO, V.VEN_IMP_COMPVENDA, V.VEN_DATA, V.VEN_HORA, "
    "V.VEN_DTPREVISAOENT, V.VEN_DTPREVISAOMON, V.VEN_OBS, V.VEN_TOTALDESC, V.VEN_TOTALLIQUIDO, V.CLI_CODIGO, "
    "C.CLI_NOME, C.CLI_FANTASIA, C.CLI_ENDERECO, C.CLI_NUMERO, C.CLI_COMPL_ENDERECO, C.CLI_BAIRRO, C.CLI_FONE, "
    "C.CLI_CELULAR, C.CLI_CPF_CNPJ, C.CLI_PONTOREF, I.PRO_CODIGO, P.PRO_DESCRICAO, P.PRO_REF, P.PRO_COR, "
    "G.GRU_DESCRICAO, M.MAR_DESCRICAO, I.IVD_PRECO, I.IVD_PERCDESCONTO, SUM(I.IVD_QTDE) AS IVD_QTDE, "
    "SUM(I.IVD_TOTAL) AS IVD_TOTAL, SUM(I.IVD_DESCONTO) AS IVD_DESCONTO, SUM(I.IVD_LIQUIDO) AS IVD_LIQUIDO "
    "FROM VENDAS V INNER JOIN CLIENTES C ON C.CLI_CODIGO = V.CLI_CODIGO "
    "INNER JOIN ITENSVEN I ON I.VEN_NUMERO = V.VEN_NUMERO INNER JOIN PRODUTOS P ON P.PRO_CODIGO = I.PRO_CODIGO "
    "LEFT JOIN GRUPOSPRO G ON G.GRU_CODIGO = P.GRU_CODIGO LEFT JOIN MARCAS M ON M.MAR_CODIGO = P.MAR_CODIGO "
    "WHERE V.VEN_NUMERO = :VEN_NUMERO "
    "GROUP BY V.VEN_NUMERO, V.LOJ_CODIGO, V.FUN_CODIGO, V.PRE_CODIGO, V.VEN_IMP_COMPVENDA, V.VEN_DATA, V.VEN_HORA, "
    "V.VEN_DTPREVISAOENT, V.VEN_DTPREVISAOMON, V.VEN_OBS, V.VEN_TOTALDESC, V.VEN_TOTALLIQUIDO, V.CLI_CODIGO, "
    "C.CLI_NOME, C.CLI_FANTASIA, C.CLI_ENDERECO, C.CLI_NUMERO, C.CLI_COMPL_ENDERECO, C.CLI_BAIRRO, C.CLI_FONE, "
    "C.CLI_CELULAR, C.CLI_CPF_CNPJ, C.CLI_PONTOREF, I.PRO_CODIGO, P.PRO_DESCRICAO, P.PRO_REF, P.PRO_COR, "
    "G.GRU_DESCRICAO, M.MAR_DESCRICAO, I.IVD_PRECO, I.IVD_PERCDESCONTO "
    "ORDER BY G.GRU_DESCRICAO, P.PRO_DESCRICAO";

// A proposal with every item, its product, brand, group, room, fabric and foot.
const char kProp02[] =
    "SELECT R.PRO_NUMERO, R.LOJ_CODIGO, R.CLI_CODIGO, R.PRO_DATA, R.PRO_TOTALBRUTO, R.PRO_TOTALDESC, "
    "R.PRO_TOTALLIQUIDO, C.CLI_NOME, C.CLI_FANTASIA, C.CLI_ENDERECO, C.CLI_BAIRRO, C.CLI_FONE, C.CLI_CPF_CNPJ, "
    "I.IPR_NUMERO, I.PRO_CODIGO, P.PRO_DESCRICAO, P.PRO_REF, G.GRU_DESCRICAO, M.MAR_DESCRICAO, A.AMB_DESCRICAO, "
    "T.TEC_DESCRICAO, E.PES_DESCRICAO, I.IPR_QTDE, I.IPR_PRECO, I.IPR_TOTAL, I.IPR_DESCONTO, I.IPR_PERCDESCONTO, "
    "I.IPR_LIQUIDO FROM PROPOSTAS R INNER JOIN CLIENTES C ON C.CLI_CODIGO = R.CLI_CODIGO "
    "INNER JOIN ITENSPRO I ON I.PRO_NUMERO = R.PRO_NUMERO INNER JOIN PRODUTOS P ON P.PRO_CODIGO = I.PRO_CODIGO "
    "LEFT JOIN GRUPOSPRO G ON G.GRU_CODIGO = P.GRU_CODIGO LEFT JOIN MARCAS M ON M.MAR_CODIGO = P.MAR_CODIGO "
    "LEFT JOIN AMBIENTES A ON A.AMB_CODIGO = I.AMB_CODIGO LEFT JOIN TECIDOS T ON T.TEC_CODIGO = I.TEC_CODIGO "
    "LEFT JOIN PES E ON E.PES_CODIGO = I.PES_CODIGO WHERE R.PRO_NUMERO = :PRO_NUMERO "
    "ORDER BY A.AMB_DESCRICAO, G.GRU_DESCRICAO, P.PRO_DESCRICAO";

// The same grouped by product, price and discount, the amounts summed.
const char kProp03[] =
    "SELECT R.PRO_NUMERO, R.LOJ_CODIGO, R.CLI_CODIGO, R.PRO_DATA, R.PRO_TOTALBRUTO, R.PRO_TOTALDESC, "
    "R.PRO_TOTALLIQUIDO, C.CLI_NOME, I.PRO_CODIGO, P.PRO_DESCRICAO, G.GRU_DESCRICAO, I.IPR_PRECO, "
    "I.IPR_PERCDESCONTO, SUM(I.IPR_QTDE) AS IPR_QTDE, SUM(I.IPR_TOTAL) AS IPR_TOTAL, "
    "SUM(I.IPR_DESCONTO) AS IPR_DESCONTO, SUM(I.IPR_LIQUIDO) AS IPR_LIQUIDO "
    "FROM PROPOSTAS R INNER JOIN CLIENTES C ON C.CLI_CODIGO = R.CLI_CODIGO "
    "INNER JOIN ITENSPRO I ON I.PRO_NUMERO = R.PRO_NUMERO INNER JOIN PRODUTOS P ON P.PRO_CODIGO = I.PRO_CODIGO "
    "LEFT JOIN GRUPOSPRO G ON G.GRU_CODIGO = P.GRU_CODIGO WHERE R.PRO_NUMERO = :PRO_NUMERO "
    "GROUP BY R.PRO_NUMERO, R.LOJ_CODIGO, R.CLI_CODIGO, R.PRO_DATA, R.PRO_TOTALBRUTO, R.PRO_TOTALDESC, "
    "R.PRO_TOTALLIQUIDO, C.CLI_NOME, I.PRO_CODIGO, P.PRO_DESCRICAO, G.GRU_DESCRICAO, I.IPR_PRECO, I.IPR_PERCDESCONTO "
    "ORDER BY G.GRU_DESCRICAO, P.PRO_DESCRICAO";

// Products sold in the same DAVs as another one since a date, the most frequent first, with the
// first two prices of the DAV store's stock row. A fixed text: the product and date are bound.
const char kSugv[] =
    "SELECT FIRST 9 I2.PRO_CODIGO, P.PRO_DESCRICAO, E.PRO_PRECO1, E.PRO_PRECO2, COUNT(*) AS QTD "
    "FROM ITENSVEN I2 INNER JOIN VENDAS V ON V.VEN_NUMERO = I2.VEN_NUMERO "
    "INNER JOIN PRODUTOS P ON P.PRO_CODIGO = I2.PRO_CODIGO "
    "LEFT JOIN ESTOQUE E ON E.PRO_CODIGO = I2.PRO_CODIGO AND E.LOJ_CODIGO = V.LOJ_CODIGO "
    "WHERE I2.PRO_CODIGO <> CAST(:PRO_CODIGO AS VARCHAR(60)) AND V.VEN_DATA >= :VEN_DATA "
    "AND COALESCE(P.PRO_TIPO, '') <> 'S' AND EXISTS (SELECT 1 FROM ITENSVEN I1 WHERE I1.VEN_NUMERO = I2.VEN_NUMERO "
    "AND I1.PRO_CODIGO = CAST(:PRO_CODIGO AS VARCHAR(60))) "
    "GROUP BY I2.PRO_CODIGO, P.PRO_DESCRICAO, E.PRO_PRECO1, E.PRO_PRECO2 ORDER BY 5 DESC, 1";

// Items of a DAV on promotion on a date whose product names the payment forms it may be paid with.
const char kInfoTfpb[] =
    "SELECT I.PRO_CODIGO, P.PRO_TABFPGVENDA FROM ITENSVEN I INNER JOIN PRODUTOS P ON P.PRO_CODIGO = I.PRO_CODIGO "
    "INNER JOIN ESTOQUE E ON E.PRO_CODIGO = I.PRO_CODIGO AND E.LOJ_CODIGO = I.LOJ_CODIGO "
    "WHERE I.VEN_NUMERO = :VEN_NUMERO AND :HOJE BETWEEN E.EST_DTINIPROMOCAO AND E.EST_DTFINPROMOCAO "
    "AND CHAR_LENGTH(TRIM(COALESCE(P.PRO_TABFPGVENDA, ''))) >= 3 ORDER BY I.IVD_NUMERO";

// Photos of a DAV's deliveries.
const char kImag[] =
    "SELECT M.IMG_NUMERO_DOC, M.IMG_NOME, M.IMG_TABELA, M.USU_CODIGO, M.IMG_URL, M.IMG_URLDOWNLOAD, V.VEN_NUMERO "
    "FROM IMAGENS M INNER JOIN ENTREGAS E ON E.ENT_NUMERO = M.IMG_NUMERO_DOC "
    "INNER JOIN VENDAS V ON V.VEN_NUMERO = E.VEN_NUMERO WHERE V.VEN_NUMERO = :VEN_NUMERO ORDER BY M.IMG_NUMERO_DOC";

struct Consulta {
    const char* nome;
    const char* sql;
};

const Consulta kConsultas[] = {
    {"Vend02", kVend02}, {"Vend03", kVend03}, {"Prop02", kProp02},       {"Prop03", kProp03},
    {"Sugv", kSugv},     {"Imag", kImag},     {"InfoTfpb", kInfoTfpb},
};

}  // namespace dmvauxiliares

Dataset& Tdmv::consulta(const QString& stem)
{
    auto& slot = m_consultas[stem];
    if (!slot) {
        const char* sql = nullptr;
        for (const auto& c : dmvauxiliares::kConsultas) {
            if (stem == QLatin1String(c.nome))
                sql = c.sql;
        }
        Q_ASSERT(sql);
        slot = std::make_unique<Busca>();
        slot->cds = std::make_unique<Dataset>(u"cds"_s + stem);
        slot->dsp = std::make_unique<SqlProvider>(conexao(), u"qr"_s + stem, QString::fromLatin1(sql));
        slot->cds->setProvider(slot->dsp.get());
    }
    return *slot->cds;
}

Dataset& Tdmv::abreConsulta(const QString& stem, const QList<QPair<QString, QVariant>>& valores)
{
    Dataset& ds = consulta(stem);
    ds.close();
    for (const auto& [nome, valor] : valores)
        ds.setParam(nome, valor);
    ds.open();
    return ds;
}

Dataset& Tdmv::cdsVend02(int venda) { return abreConsulta(u"Vend02"_s, {{u"VEN_NUMERO"_s, venda}}); }
Dataset& Tdmv::cdsVend03(int venda) { return abreConsulta(u"Vend03"_s, {{u"VEN_NUMERO"_s, venda}}); }
Dataset& Tdmv::cdsProp02(int proposta) { return abreConsulta(u"Prop02"_s, {{u"PRO_NUMERO"_s, proposta}}); }
Dataset& Tdmv::cdsProp03(int proposta) { return abreConsulta(u"Prop03"_s, {{u"PRO_NUMERO"_s, proposta}}); }
Dataset& Tdmv::cdsImag(int venda) { return abreConsulta(u"Imag"_s, {{u"VEN_NUMERO"_s, venda}}); }

Dataset& Tdmv::cdsSugv(const QString& produto)
{
    return abreConsulta(u"Sugv"_s, {{u"PRO_CODIGO"_s, produto}, {u"VEN_DATA"_s, hoje().addDays(-90)}});
}

Dataset& Tdmv::cdsInfoTfpb(int venda)
{
    return abreConsulta(u"InfoTfpb"_s, {{u"VEN_NUMERO"_s, venda}, {u"HOJE"_s, hoje()}});
}

// --- in-memory rows ----------------------------------------------------------------------------

Dataset& Tdmv::cdsFina()
{
    if (!m_cdsFina) {
        m_cdsFina = std::make_unique<Dataset>(u"cdsFina"_s);
        Dataset& f = *m_cdsFina;
        for (const char* campo : {"FIN_VALORDOC", "FIN_JUROS", "FIN_DESCONTO", "FIN_TOTAL", "FIN_LIQUIDO",
                                  "FIN_RECEBIDO", "FIN_TROCO", "FIN_DEBITO"})
            f.addField(QLatin1String(campo), FieldType::Numeric, 18, 2).setDisplayFormat(u"###,##0.00"_s);
        f.addField(u"FIN_SITUACAO"_s, FieldType::String, 1);
        f.addField(u"FIN_OBS"_s, FieldType::String, 200);
        for (int n = 1; n <= 4; ++n) {
            f.addField(u"FPG_CODIGO%1"_s.arg(n), FieldType::Integer);
            f.addField(u"FIN_VALOR%1"_s.arg(n), FieldType::Numeric, 18, 2).setDisplayFormat(u"###,##0.00"_s);
            f.addField(u"FPG_DESCRICAO%1"_s.arg(n), FieldType::String, 40);
        }
        f.addField(u"CLI_CODIGO"_s, FieldType::Integer);
        f.addField(u"CLI_NOME"_s, FieldType::String, 60);
        f.createDataSet();
    }
    return *m_cdsFina;
}

Dataset& Tdmv::cdsMont02()
{
    if (!m_cdsMont02) {
        m_cdsMont02 = std::make_unique<Dataset>(u"cdsMont02"_s);
        Dataset& m = *m_cdsMont02;
        m.addField(u"LOJ_CODIGO"_s, FieldType::Integer);
        m.addField(u"PRO_CODIGO"_s, FieldType::String, 14);
        m.addField(u"PRO_DESCRICAO"_s, FieldType::String, 60);
        m.addField(u"PRO_COR"_s, FieldType::String, 40);
        m.addField(u"MON_QTDE"_s, FieldType::Numeric, 18, 4).setDisplayFormat(u"###,##0.00"_s);
        m.createDataSet();
    }
    return *m_cdsMont02;
}

// --- second cursors ------------------------------------------------------------------------------

Dataset& Tdmv::clone(const QString& nome, Dataset& fonte)
{
    auto& slot = m_clones[nome];
    if (!slot)
        slot = std::make_unique<Dataset>(nome);
    // Made again on each use, as the rows' AfterOpen does: the position starts over.
    slot->cloneCursor(fonte);
    return *slot;
}

Dataset& Tdmv::cdsItveClone() { return clone(u"cdsItveClone"_s, cdsItve()); }
Dataset& Tdmv::cdsMontClone() { return clone(u"cdsMontClone"_s, cdsMont()); }
Dataset& Tdmv::cdsIcopClone() { return clone(u"cdsIcopClone"_s, cdsIcop()); }
Dataset& Tdmv::cdsItprClone() { return clone(u"cdsItprClone"_s, registros().registro(u"Prop"_s).detail(u"Itpr"_s)); }

// --- database routines ---------------------------------------------------------------------------

void Tdmv::executa(const QString& sql, const QList<QPair<QString, QVariant>>& valores)
{
    withTransaction(conexao(), [&](Transaction& tx) {
        Statement st(tx, sql);
        for (const auto& [nome, valor] : valores)
            st.bind(nome, DbValue(valor));
        st.execute();
    });
}

int Tdmv::GerarFiscoDaVenda(int venda, int usuario, int loja)
{
    const auto linha = umaLinha(u"SELECT SDA_NUMERO FROM GERAR_FISCO_DA_VENDA51(:VEN_NUMERO, :USU_CODIGO, :LOJ_CODIGO)"_s,
                                {{u"VEN_NUMERO"_s, venda}, {u"USU_CODIGO"_s, usuario}, {u"LOJ_CODIGO"_s, loja}});
    return linha ? linha->value(u"SDA_NUMERO"_s).toInt() : 0;
}

void Tdmv::GerarEntradaFiscal(int saida, int usuario, int loja, int cfop)
{
    executa(u"EXECUTE PROCEDURE GERAR_FS_ENTRADA(:SDA_NUMERO, :USU_CODIGO, :LOJ_CODIGO, :NAF_CFOP)"_s,
            {{u"SDA_NUMERO"_s, saida}, {u"USU_CODIGO"_s, usuario}, {u"LOJ_CODIGO"_s, loja}, {u"NAF_CFOP"_s, cfop}});
}

void Tdmv::AtualizaEstoqueConferencia(const QString& produto, int loja, Currency estFisico, const QString& tipo)
{
    executa(u"EXECUTE PROCEDURE INC_EXC_ESTOQUE_CONF(:PRO_CODIGO, :LOJ_CODIGO, :ESTFISICO, :TIPO)"_s,
            {{u"PRO_CODIGO"_s, produto},
             {u"LOJ_CODIGO"_s, loja},
             {u"ESTFISICO"_s, QVariant::fromValue(estFisico)},
             {u"TIPO"_s, tipo}});
}

void Tdmv::InsereProdutoIpd(const QString& produto, const QString& descricao, Currency prcCompra, Currency prcVenda)
{
    executa(u"EXECUTE PROCEDURE INS_IPD_PRODUTOS(:PRO_CODIGO, :PRO_DESCRICAO, :PRO_PRCCOMPRA, :PRO_PRCVENDA)"_s,
            {{u"PRO_CODIGO"_s, produto},
             {u"PRO_DESCRICAO"_s, descricao},
             {u"PRO_PRCCOMPRA"_s, QVariant::fromValue(prcCompra)},
             {u"PRO_PRCVENDA"_s, QVariant::fromValue(prcVenda)}});
}

void Tdmv::AtualizarPrecoTabelaProp(int proposta, const QString& tabela)
{
    bool ok = false;
    const int n = tabela.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > 12)
        throw UserError(u"Tabela de preço da proposta inválida: \"%1\" (de 1 a 12)."_s.arg(tabela));
    executa(u"EXECUTE PROCEDURE G_ATUALIZAR_PRECO_PROPOSTA(:PRO_NUMERO, :PRO_PRECO)"_s,
            {{u"PRO_NUMERO"_s, QString::number(proposta)}, {u"PRO_PRECO"_s, QString::number(n)}});
}

int Tdmv::AtualizaResumoCartao(const QString& rvc, const QDate& data, int forma, int loja)
{
    int linhas = 0;
    withTransaction(conexao(), [&](Transaction& tx) {
        Statement st(tx, u"UPDATE CONTASRECEBER SET REC_RESUMOCARTAO = :RVC WHERE REC_DATALANC = :REC_DATA "
                         u"AND FPG_CODIGO = :FPG_CODIGO AND LOJ_CODIGO = :LOJ_CODIGO"_s);
        st.bind("RVC", rvc);
        st.bind("REC_DATA", DbValue(QVariant(data)));
        st.bind("FPG_CODIGO", forma);
        st.bind("LOJ_CODIGO", loja);
        st.execute();
        linhas = st.rowsAffected();
    });
    return linhas;
}

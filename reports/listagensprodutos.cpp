#include "reports/listagensprodutos.h"

using namespace Qt::StringLiterals;

namespace {

QString nivel(const QStringList& niveis, int i)
{
    static const QStringList padrao = {u"Setor"_s, u"Linha"_s, u"Seção"_s, u"Grupo"_s};
    return niveis.value(i, padrao.value(i)).toUpper();
}

LayoutColumn coluna(const QString& titulo, const QString& campo, qreal largura, Qt::Alignment a = Qt::AlignLeft)
{
    LayoutColumn c;
    c.caption = titulo;
    c.field = campo;
    c.width = largura;
    c.align = a;
    return c;
}

// One model over a fixed statement, printed as columns under the shared frame.
ListingDeclaration umModelo(const QString& classe, const QString& titulo, const QString& dataset, const QString& sql,
                            QList<LayoutColumn> colunas)
{
    ListingDeclaration d;
    d.formClass = classe;
    d.caption = u"Dazuziv Ezirozired - "_s + titulo;
    ListingModel m;
    m.number = 1;
    m.caption = titulo;
    m.dataset = dataset;
    m.shape = sql;
    m.layout.name = classe;
    m.layout.title = titulo;
    m.layout.columns = std::move(colunas);
    m.layout.countPrefix = u"Quant. de Registro(s): "_s;
    d.models << m;
    return d;
}

}  // namespace

ListingDeclaration listagemLinhas(const QStringList& niveis)
{
    return umModelo(u"TfR_Linh01"_s, u"LISTAGEM DE LINHAS"_s, u"cdsLinh01"_s,
                    u"SELECT   LIN.LIN_CODIGO,  LIN.LIN_DESCRICAO,  LIN.SET_CODIGO,  STR.SET_DESCRICAO FROM  LINHAS LIN  "
                    u"INNER JOIN SETORES STR ON STR.SET_CODIGO=LIN.SET_CODIGO ORDER BY LIN.LIN_DESCRICAO,STR.SET_DESCRICAO "_s,
                    {coluna(u"CÓDIGO"_s, u"LIN_CODIGO"_s, 15, Qt::AlignRight), coluna(nivel(niveis, 1), u"LIN_DESCRICAO"_s, 80),
                     coluna(u"CÓD."_s, u"SET_CODIGO"_s, 15, Qt::AlignRight), coluna(nivel(niveis, 0), u"SET_DESCRICAO"_s, 80)});
}

ListingDeclaration listagemSecoes(const QStringList& niveis)
{
    return umModelo(u"TfR_Seca01"_s, u"LISTAGEM DE SEÇÕES"_s, u"cdsSeca01"_s,
                    u"SELECT   SEC.SEC_CODIGO,  SEC.SEC_DESCRICAO,  SEC.LIN_CODIGO,  LIN.LIN_DESCRICAO,  LIN.SET_CODIGO,  "
                    u"STR.SET_DESCRICAO FROM  SECCAO SEC  INNER JOIN LINHAS LIN ON LIN.LIN_CODIGO=SEC.LIN_CODIGO  "
                    u"INNER JOIN SETORES STR ON STR.SET_CODIGO=LIN.SET_CODIGO "
                    u"ORDER BY SEC.SEC_DESCRICAO,LIN.LIN_DESCRICAO,STR.SET_DESCRICAO "_s,
                    {coluna(u"CÓDIGO"_s, u"SEC_CODIGO"_s, 12, Qt::AlignRight), coluna(nivel(niveis, 2), u"SEC_DESCRICAO"_s, 55),
                     coluna(u"CÓD."_s, u"LIN_CODIGO"_s, 12, Qt::AlignRight), coluna(nivel(niveis, 1), u"LIN_DESCRICAO"_s, 55),
                     coluna(u"CÓD."_s, u"SET_CODIGO"_s, 12, Qt::AlignRight), coluna(nivel(niveis, 0), u"SET_DESCRICAO"_s, 55)});
}

ListingDeclaration listagemGrupos(const QStringList& niveis)
{
    ListingDeclaration d = umModelo(
        u"TfR_Grup01"_s, u"LISTAGEM DE GRUPOS DE PRODUTOS"_s, u"cdsGrup01"_s,
        u"SELECT  GRU.GRU_CODIGO,  GRU.SEC_CODIGO,  GRU.GRU_DESCRICAO,  SEC.SEC_DESCRICAO,  SEC.LIN_CODIGO,  "
        u"LIN.LIN_DESCRICAO,  GRU.GRU_COMISSAO,  GRU.GRU_DESCONTO,  GRU.GRU_MARKUP,  GRU.GRU_MARKUP2 FROM  GRUPOSPRO GRU  "
        u"INNER JOIN SECCAO SEC ON SEC.SEC_CODIGO=GRU.SEC_CODIGO  INNER JOIN LINHAS LIN ON LIN.LIN_CODIGO=SEC.LIN_CODIGO "
        u"{ORDER}"_s,
        {coluna(u"CÓDIGO"_s, u"GRU_CODIGO"_s, 12, Qt::AlignRight), coluna(nivel(niveis, 3), u"GRU_DESCRICAO"_s, 55),
         coluna(u"% COMISSÃO"_s, u"GRU_COMISSAO"_s, 16, Qt::AlignRight),
         coluna(u"% DESCONTO"_s, u"GRU_DESCONTO"_s, 16, Qt::AlignRight),
         coluna(u"% LUCRO 1"_s, u"GRU_MARKUP"_s, 16, Qt::AlignRight),
         coluna(u"% LUCRO 2"_s, u"GRU_MARKUP2"_s, 16, Qt::AlignRight)});
    d.orderControl = u"rgOrdem"_s;
    d.models[0].orders = {{0, u" ORDER BY LIN.LIN_DESCRICAO,SEC.SEC_DESCRICAO, GRU.GRU_DESCRICAO "_s},
                          {1, u" ORDER BY LIN.LIN_DESCRICAO,SEC.SEC_DESCRICAO, GRU.GRU_CODIGO "_s}};
    // Grouped by line and section, as the user reads the tree.
    ListingLayout& l = d.models[0].layout;
    l.groupField = u"LIN_CODIGO"_s;
    l.groupHead = nivel(niveis, 1) + u": {LIN_CODIGO}-{LIN_DESCRICAO}"_s;
    LayoutGroup secao;
    secao.name = u"QRGroup2"_s;
    secao.field = u"SEC_CODIGO"_s;
    secao.label = u"qrSecao"_s;
    secao.head = nivel(niveis, 2) + u": {SEC_CODIGO}-{SEC_DESCRICAO}"_s;
    secao.indent = 4;
    l.innerGroups << secao;
    return d;
}

ListingDeclaration listagemGrades()
{
    ListingDeclaration d = umModelo(
        u"TfM_Prgt01"_s, u"LISTAGEM DE GRADES DE TAMANHOS"_s, u"cdsPrgt01"_s,
        u"SELECT P.PGT_NUMERO, P.PGT_DESCRICAO, I.PGT_ORDEM, I.TAM_CODIGO, T.TAM_DESCRICAO "
        u"FROM PROD_GRADES_TAMANHOS P INNER JOIN PROD_GRADES_TAMANHOSITENS I ON I.PGT_NUMERO = P.PGT_NUMERO "
        u"INNER JOIN TAMANHOS T ON T.TAM_CODIGO = I.TAM_CODIGO WHERE 1 = 1 {WHERE} "
        u"ORDER BY P.PGT_DESCRICAO, P.PGT_NUMERO, I.PGT_ORDEM, I.TAM_CODIGO"_s,
        {coluna(u"ORDEM"_s, u"PGT_ORDEM"_s, 15, Qt::AlignRight), coluna(u"TAMANHO"_s, u"TAM_CODIGO"_s, 20),
         coluna(u"DESCRIÇÃO"_s, u"TAM_DESCRICAO"_s, 80)});
    d.caption = u"Dazuziv Ezirozired - Grades de Tamanhos"_s;
    ListingControl grade;
    grade.name = u"edtGrade"_s;
    grade.caption = u"Grade"_s;
    grade.kind = ControlKind::Code;
    grade.nameEdit = u"edtDescGrade"_s;
    grade.lookupTable = u"PROD_GRADES_TAMANHOS"_s;
    grade.lookupField = u"PGT_DESCRICAO"_s;
    grade.lookupKey = u"PGT_NUMERO"_s;
    grade.notFound = u"GRADE não cadastrada"_s;
    grade.searchKind = u"PRGT"_s;
    grade.searchButton = u"btnPesqGrade"_s;
    grade.searchHint = u"Pesquisa ( grades )"_s;
    d.controls << grade;
    ClauseStep passo;
    passo.kind = StepKind::Value;
    passo.control = grade.name;
    passo.fragments = {u" AND P.PGT_NUMERO = ?"_s};
    d.steps << passo;
    ListingLayout& l = d.models[0].layout;
    l.groupField = u"PGT_NUMERO"_s;
    l.groupHead = u"GRADE: {PGT_NUMERO}-{PGT_DESCRICAO}"_s;
    return d;
}

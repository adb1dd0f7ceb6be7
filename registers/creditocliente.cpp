#include "registers/creditocliente.h"

#include "core/dialogs.h"
#include "core/usererror.h"
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/modules/registrosdeclarados.h"
#include "registers/registrosclientes.h"

using namespace Qt::StringLiterals;

namespace {

const std::pair<int, const char*> kCanais[] = {
    {1, "TELEVISÃO"},   {2, "JORNAL"},          {3, "RÁDIO"},          {4, "PANFLETOS"},     {5, "MALA DIRETA"},
    {6, "AMIGOS"},      {7, "CLIENTES"},        {8, "TELEMARKETING"},  {9, "CALLCENTER"},    {10, "ATENDIMENTO"},
    {11, "PREÇO"},      {12, "PROMOÇÕES"},      {13, "CONFERÊNCIA"},   {14, "FAXADA"},       {15, "ENCARTE DE JORNAL"},
    {16, "ENCARTE DE RUA"}, {17, "EMAIL"},      {18, "SITE LOJA"},     {19, "VENDEDOR"},     {20, "OFERTA"},
    {21, "GOOGLE"},     {22, "FACEBOOK"},       {23, "INSTAGRAM"},     {24, "LINKEDIN"},     {25, "RECORRENTE"},
    {26, "REVISTAS"},   {27, "SMS"},            {28, "CORRETOR"},      {29, "WHATSAPP"},     {30, "TELEGRAM"},
    {31, "TRÁFEGO PAGO"}, {32, "OLX"},          {33, "INDICAÇÃO"},     {34, "ARQUITETO(A)"}, {35, "CONSTRUTORA"},
    {36, "ECOMMECE"},   {99, "OUTROS"},
};

// The receivable figures of a document, by its number in the alias's column.
QString figuras(const QString& numero)
{
    const QString de = u"FROM CONTASRECEBER R WHERE R.VEN_NUMERO = "_s + numero;
    return u"(SELECT COUNT(*) "_s + de + u") AS QTDPARCELAS, "
           u"(SELECT COALESCE(SUM(R.REC_VALOR), 0) "_s + de + u" AND R.REC_SITUACAO = :ABERTO) AS VLRARECEBER, "
           u"(SELECT COUNT(*) "_s + de + u" AND R.REC_SITUACAO = :ABERTO) AS QTDPARCELASPENDENTE, "
           u"(SELECT COALESCE(SUM(IIF(COALESCE(R.REC_PORCONTA, 0) > 0, R.REC_PORCONTA, COALESCE(R.REC_VALORPAGO, 0))), 0) "_s
           + de + u" AND R.REC_SITUACAO = :PAGO) AS VLRRECEBIDO, "
           u"(SELECT COUNT(*) "_s + de + u" AND R.REC_SITUACAO = :ABERTO AND R.REC_DATAVENC < :HOJE) AS QTDPARCELASATRASADA, "
           u"(SELECT COALESCE(SUM(R.REC_VALOR), 0) "_s + de
           + u" AND R.REC_SITUACAO = :ABERTO AND R.REC_DATAVENC < :HOJE) AS VLRVENCIDO"_s;
}

QString casoCanal()
{
    // The names are this table's constants, not anything typed.
    QString c = u"CASE COALESCE(V.CVD_CODIGO, 99)"_s;
    for (const auto& [codigo, nome] : kCanais)
        c += u" WHEN %1 THEN '%2'"_s.arg(codigo).arg(QString::fromUtf8(nome));
    return c + u" ELSE 'OUTROS' END"_s;
}

}  // namespace

std::optional<Currency> creditoRestante(SqlConnection& con, qint64 cliente, Currency limite)
{
    try {
        const QString soma = primeiroValor(
            con,
            u"SELECT SUM(R.REC_VALOR) FROM CONTASRECEBER R INNER JOIN FORMASPAG F ON F.FPG_CODIGO = R.FPG_CODIGO "
            u"WHERE R.CLI_CODIGO = :CLIENTE AND R.REC_SITUACAO = :SITUACAO AND COALESCE(F.FPG_CODIGORES, '') "
            u"NOT IN (:CARTAO, :FINANCEIRA)"_s,
            QList<QPair<QString, QVariant>>{
                {u"CLIENTE"_s, cliente}, {u"SITUACAO"_s, u"A"_s}, {u"CARTAO"_s, u"4"_s}, {u"FINANCEIRA"_s, u"6"_s}});
        // No counted title: nothing is owed, the whole limit remains.
        const Currency aberto = soma.isEmpty() ? Currency() : Currency::parse(soma).value_or(Currency());
        return limite - aberto;
    } catch (const UserError& e) {
        MostraMensagem(u"Erro. "_s + e.message());
        return std::nullopt;
    }
}

QString canalVenda(int codigo)
{
    for (const auto& [c, nome] : kCanais)
        if (c == codigo)
            return QString::fromUtf8(nome);
    return u"OUTROS"_s;
}

bool comprasDeVendas(const QString& parametro103)
{
    const QString p = parametro103.trimmed();
    return p == u"S"_s || p == u"P"_s || p == u"L"_s;
}

Dataset& comprasCliente(RegistrosClientes& registros, qint64 cliente, const QString& parametro103, const QDate& hoje)
{
    const QString sql =
        comprasDeVendas(parametro103)
            ? u"SELECT V.VEN_NUMERO AS NUMERO, V.LOJ_CODIGO, V.VEN_DATA AS DATA, S.SIT_DESCRICAO, F.FUN_APELIDO, "
              u"V.VEN_TOTALLIQUIDO AS VLRTOTAL, COALESCE(V.VEN_TOTALPP1, 0) + COALESCE(V.VEN_TOTALPP2, 0) + "
              u"COALESCE(V.VEN_TOTALPP3, 0) + COALESCE(V.VEN_TOTALPP4, 0) + COALESCE(V.VEN_TOTALPP5, 0) AS VLRTOTALFIN, "_s
                  + figuras(u"V.VEN_NUMERO"_s) + u", "_s + casoCanal()
                  + u" AS VEN_CANALVENDA FROM VENDAS V LEFT JOIN SITUACAO S ON S.SIT_CODIGO = V.SIT_CODIGO "
                    u"LEFT JOIN FUNCIONARIOS F ON F.FUN_CODIGO = V.FUN_CODIGO WHERE V.CLI_CODIGO = :CLIENTE "
                    u"ORDER BY V.VEN_DATA DESC, V.VEN_NUMERO DESC"_s
            : u"SELECT A.SDA_NUMERO AS NUMERO, A.LOJ_CODIGO, A.SDA_DATA AS DATA, S.SIT_DESCRICAO, "
              u"U.USU_APELIDO AS FUN_APELIDO, A.SDA_LIQUIDO AS VLRTOTAL, A.SDA_LIQUIDO AS VLRTOTALFIN, "_s
                  + figuras(u"A.SDA_NUMERO"_s)
                  + u", CAST('OUTROS' AS VARCHAR(20)) AS VEN_CANALVENDA FROM SAIDAS_APOIO A LEFT JOIN SITUACAO S ON "
                    u"S.SIT_CODIGO = A.SIT_CODIGO LEFT JOIN USUARIOS U ON U.USU_CODIGO = A.USU_CODIGO "
                    u"WHERE A.CLI_CODIGO = :CLIENTE ORDER BY A.SDA_DATA DESC, A.SDA_NUMERO DESC"_s;
    // One query per source: the module keeps a named query's statement from its first use.
    const bool vendas = comprasDeVendas(parametro103);
    Dataset& ds = registros.consulta(vendas ? u"cdsPesqVdsa"_s : u"cdsPesqVdsaSaidas"_s, sql, QString(), QString(),
                                     {{u"CLIENTE"_s, cliente}, {u"ABERTO"_s, u"A"_s}, {u"PAGO"_s, u"L"_s},
                                      {u"HOJE"_s, hoje}});
    if (ds.isEmpty())
        MostraMensagem(u"Busca sem resultado!"_s);
    return ds;
}

Dataset& remarcacoesCliente(RegistrosClientes& registros, qint64 cliente)
{
    Dataset& ds = registros.consulta(
        u"cdsPesqRema"_s,
        u"SELECT R.REM_NUMERO, R.VEN_NUMERO, R.CLI_CODIGO, R.USU_CODIGO, R.PRE_CODIGO, R.REM_DATALANC, "
        u"R.REM_DATAREMARCADA, R.REM_DATAVISITA, R.REM_OBS, C.CLI_NOME, P.PRE_APELIDO, R.LOJ_CODIGO, "
        u"COUNT(*) OVER () AS REM_QTDREG FROM REMARCACOES R INNER JOIN CLIENTES C ON C.CLI_CODIGO = R.CLI_CODIGO "
        u"LEFT JOIN PRESTADORES P ON P.PRE_CODIGO = R.PRE_CODIGO LEFT JOIN USUARIOS U ON U.USU_CODIGO = R.USU_CODIGO "
        u"WHERE R.CLI_CODIGO = :CLIENTE ORDER BY R.REM_DATALANC"_s,
        QString(), QString(), {{u"CLIENTE"_s, cliente}});
    if (ds.isEmpty())
        MostraMensagem(u"Busca sem resultado!"_s);
    return ds;
}

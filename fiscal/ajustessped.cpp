#include "fiscal/ajustessped.h"

#include "data/dataset/dataset.h"
#include "data/dataset/sqlprovider.h"
#include "fiscal/sped/blocos.h"

using namespace Qt::StringLiterals;

namespace {

// Opens a read-only query with its bound values and runs `linha` on each row.
template <class F>
void paraCada(SqlConnection& con, const QString& sql, const QList<QPair<QString, QVariant>>& valores, F linha)
{
    Dataset ds(u"cdsAjustesSped"_s);
    SqlProvider qr(con, u"qrAjustesSped"_s, sql);
    ds.setProvider(&qr);
    for (const auto& [nome, valor] : valores)
        ds.setParam(nome, valor);
    ds.open();
    for (ds.first(); !ds.eof(); ds.next())
        linha(ds);
    ds.close();
}

QString texto(const Dataset& ds, const QString& campo)
{
    return ds.fieldByName(campo).asString();
}

}  // namespace

int lancaAjustesIcms(SqlConnection& con, int loja, const QDate& inicio, const QDate& fim, TBloco_E& bloco)
{
    const QList<QPair<QString, QVariant>> periodo{{u"LOJA"_s, loja}, {u"INICIO"_s, inicio}, {u"FIM"_s, fim}};
    int escritos = 0;
    paraCada(con,
             u"SELECT AJS_NUMERO, TCA_CODIGO, AJS_DESCR_COMPL, AJS_VALOR FROM AJ_SL_APURICMS "
             u"WHERE LOJ_CODIGO = :LOJA AND AJS_DATA BETWEEN :INICIO AND :FIM AND COALESCE(AJS_APURACAO, '1') = '1' "
             u"ORDER BY AJS_DATA, AJS_NUMERO"_s,
             periodo, [&](Dataset& ds) {
                 Record& e111 = bloco.RegistroNew(u"E111");
                 e111.set(u"COD_AJ_APUR", texto(ds, u"TCA_CODIGO"_s));
                 e111.set(u"DESCR_COMPL_AJ", texto(ds, u"AJS_DESCR_COMPL"_s));
                 e111.set(u"VL_AJ_APUR", ds.fieldByName(u"AJS_VALOR"_s).asCurrency());
                 // The documents of this adjustment, under it.
                 paraCada(con,
                          u"SELECT CLI_CODIGO, IDF_SERIE, IDF_NUMDOC, IDF_DTDOC, PRO_CODIGO, IDF_VALOR, IDF_CHAVE "
                          u"FROM AJ_SL_APURICMSIDENTIFDOCFISCAL WHERE AJS_NUMERO = :NUMERO ORDER BY IDF_NUMERO"_s,
                          {{u"NUMERO"_s, ds.fieldByName(u"AJS_NUMERO"_s).value()}}, [&](Dataset& doc) {
                              Record& e113 = bloco.RegistroNew(u"E113");
                              const QString chave = texto(doc, u"IDF_CHAVE"_s);
                              e113.set(u"COD_PART", texto(doc, u"CLI_CODIGO"_s));
                              e113.set(u"COD_MOD", chave.mid(20, 2));  // the model inside the access key
                              e113.set(u"SER", texto(doc, u"IDF_SERIE"_s));
                              e113.set(u"NUM_DOC", texto(doc, u"IDF_NUMDOC"_s));
                              e113.set(u"DT_DOC", doc.fieldByName(u"IDF_DTDOC"_s).asDate());
                              e113.set(u"COD_ITEM", texto(doc, u"PRO_CODIGO"_s));
                              e113.set(u"VL_AJ_ITEM", doc.fieldByName(u"IDF_VALOR"_s).asCurrency());
                              e113.set(u"CHV_NFE", chave);
                          });
                 ++escritos;
             });
    return escritos;
}

int lancaAjustesIpi(SqlConnection& con, int loja, const QDate& inicio, const QDate& fim, TBloco_E& bloco)
{
    int escritos = 0;
    paraCada(con,
             u"SELECT TCA_CODIGO, AJS_TIPO, AJS_VALOR, AJS_IND_DOC, AJS_NUM_DOC, AJS_DESCRICAO FROM AJ_SL_APURIPI "
             u"WHERE LOJ_CODIGO = :LOJA AND AJS_DATA BETWEEN :INICIO AND :FIM ORDER BY AJS_DATA, AJS_NUMERO"_s,
             {{u"LOJA"_s, loja}, {u"INICIO"_s, inicio}, {u"FIM"_s, fim}}, [&](Dataset& ds) {
                 Record& e530 = bloco.RegistroNew(u"E530");
                 // The file's indicator: 0 a debit, 1 a credit.
                 e530.set(u"IND_AJ", texto(ds, u"AJS_TIPO"_s) == u"D"_s ? 0 : 1);
                 e530.set(u"VL_AJ", ds.fieldByName(u"AJS_VALOR"_s).asCurrency());
                 e530.set(u"COD_AJ", texto(ds, u"TCA_CODIGO"_s).rightJustified(3, u'0'));
                 // The writer takes the origin's position in the file's list (0, 1, 2, 3, 9).
                 static const QStringList kOrigens{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"9"_s};
                 const qsizetype origem = kOrigens.indexOf(texto(ds, u"AJS_IND_DOC"_s));
                 if (origem >= 0)
                     e530.set(u"IND_DOC", int(origem));
                 e530.set(u"NUM_DOC", texto(ds, u"AJS_NUM_DOC"_s));
                 e530.set(u"DESCR_AJ", texto(ds, u"AJS_DESCRICAO"_s));
                 ++escritos;
             });
    return escritos;
}

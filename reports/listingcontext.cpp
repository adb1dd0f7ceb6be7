#include "reports/listingdeclaration.h"

#include "data/dataset/dataset.h"
#include "data/modules/loginsession.h"

namespace {

QString text(const Dataset& ds, const char* field)
{
    const Field* f = ds.findField(QString::fromLatin1(field));
    return f ? f->value().toString().trimmed() : QString();
}

}  // namespace

ListingContext listingContext(const LoginSession& session, const Dataset* stores, const QString& menuCode)
{
    ListingContext c;
    const QVariant livre = session.user.value(QStringLiteral("USU_LIVRE"));
    c.freeUser = !livre.isNull() && livre.toString() != u"N";
    c.loginStore = session.loja;
    c.loginStoreAbbrev = session.storeText(QStringLiteral("LOJ_NOMEABR"));
    c.menuCode = menuCode;
    c.hierarchy = session.hierarchy.mid(0, 8);
    c.serverDate = session.dataServidor;
    c.nickname = session.user.value(QStringLiteral("USU_APELIDO")).toString().trimmed();
    c.employee = session.user.value(QStringLiteral("FUL_CODIGO")).toInt();
    c.storeParam103 = session.text(QStringLiteral("loj_perfil103")).trimmed();
    c.storeParam106 = session.text(QStringLiteral("loj_perfil106")).trimmed();
    if (!stores || !stores->active())
        return c;
    // A copy of the shared store list, so the listing never moves its current row.
    Dataset& list = const_cast<Dataset&>(*stores);
    const Dataset::Bookmark mark = list.bookmark();
    for (list.first(); !list.eof(); list.next()) {
        ListingStore s;
        s.code = list.fieldByName(QStringLiteral("LOJ_CODIGO")).value().toInt();
        s.name = text(list, "LOJ_NOME");
        s.fantasy = text(list, "LOJ_FANTASIA");
        s.abbrev = text(list, "LOJ_NOMEABR");
        s.cnpj = text(list, "LOJ_CNPJ");
        s.ie = text(list, "LOJ_CGF");
        s.address = text(list, "LOJ_ENDERECO");
        s.number = text(list, "LOJ_NUMERO");
        s.cep = text(list, "LOJ_CEP");
        s.district = text(list, "LOJ_BAIRRO");
        s.city = text(list, "MUN_NOME");
        s.uf = text(list, "LOJ_UF");
        c.stores << s;
    }
    list.gotoBookmark(mark);
    return c;
}

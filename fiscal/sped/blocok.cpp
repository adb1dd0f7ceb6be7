// Block K: production and stock control (book stock, production orders, dismantling,
// reclassification, rework, joint production and corrections of earlier periods).
// A record breaking a date or quantity rule is reported with its record and written all
// the same: one wrong order must not leave the file half written.
#include "fiscal/sped/blocos.h"

#include "fiscal/sped/spedcodigos.h"
#include "fiscal/sped/spedtipos.h"

namespace {

// Quantities carry six places from layout 112, three before it.
QString qtd(const char* name, bool nullable = false)
{
    const QString n = QString::fromLatin1(name);
    const QString q = nullable ? QStringLiteral("?") : QString();
    return n + QStringLiteral(":D(3)") + q + QStringLiteral("[<v112] ") + n + QStringLiteral(":D(6)") + q +
           QStringLiteral("[v112]");
}

// From layout 117 the simplified and stock-only layouts leave out the detail records.
bool reduzido(const SpedContext& c)
{
    if (c.codVer < vlVersao117)
        return false;
    const Record* k001 = c.ancestor(u"K001");
    if (!k001)
        return false;
    const RecordLayout* k010 = layoutBlocoK().find(u"K010");
    const RecordList* list = k001->childrenIfAny(k001->layout().childIndex(k010));
    return list && list->Count() > 0 && (*list)[0].integer(u"IND_TIPO_LEIAUTE") != 1;  // itlCompleto
}

bool positive(const FieldValue& v)
{
    if (const ScaledNumber* n = std::get_if<ScaledNumber>(&v))
        return n->value > 0;
    if (const Currency* c = std::get_if<Currency>(&v))
        return c->raw() > 0;
    if (const qint64* i = std::get_if<qint64>(&v))
        return *i > 0;
    return false;
}

bool within(const QDate& d, const Record* k100)
{
    return k100 && d.isValid() && d >= k100->date(u"DT_INI") && d <= k100->date(u"DT_FIN");
}

const char* const kNoPeriodo =
    "A data deve estar compreendida no período informado nos campos DT_INI e DT_FIN do Registro K100";

RecordLayout::Prepare inPeriod(const char16_t* field)
{
    return [field](Record& r, const SpedContext& c, quint32&) {
        c.check(within(r.date(field), c.ancestor(u"K100")),
                r.code() + QStringLiteral(", campo ") + QString::fromUtf16(field) + QStringLiteral(": ") +
                    QString::fromUtf8(kNoPeriodo));
    };
}

// The production order's dates and document go together.
void ordem(const Record& r, const SpedContext& c)
{
    const bool cod = !r.text(u"COD_DOC_OP").trimmed().isEmpty();
    const bool ini = r.date(u"DT_INI_OP").isValid();
    const bool fin = r.date(u"DT_FIN_OP").isValid();
    c.check(ini || !(cod || fin), r.code() + QStringLiteral(", campo DT_INI_OP: O campo DT_INI_OP será obrigatório "
                                                            "conforme informação do campo COD_DOC_OP ou DT_FIN_OP"));
    c.check(cod || !(ini || fin), r.code() + QStringLiteral(", campo COD_DOC_OP: O campo COD_DOC_OP será obrigatório "
                                                            "conforme informação do campo DT_INI_OP ou DT_FIN_OP"));
}

void declare(BlockLayout& b)
{
    b.record(QStringLiteral("K001"), QStringLiteral("IND_MOV:N{2}"), {QStringLiteral("K010"), QStringLiteral("K100")})
        .record(QStringLiteral("K010"), QStringLiteral("IND_TIPO_LEIAUTE:N{3}"))
        .present(QStringLiteral("K010"))
        .gate(QStringLiteral("K010"), QStringLiteral("[v116]"))
        .record(QStringLiteral("K100"), QStringLiteral("DT_INI:DT DT_FIN:DT"),
                {QStringLiteral("K200"), QStringLiteral("K210"), QStringLiteral("K220"), QStringLiteral("K230"),
                 QStringLiteral("K250"), QStringLiteral("K260"), QStringLiteral("K270"), QStringLiteral("K280"),
                 QStringLiteral("K290"), QStringLiteral("K300")})
        .record(QStringLiteral("K200"), QStringLiteral("DT_EST:DT COD_ITEM:T QTD:D(3) IND_EST:N{3} COD_PART:T"))
        .record(QStringLiteral("K210"),
                QStringLiteral("DT_INI_OS:DT DT_FIN_OS:DT COD_DOC_OS:T COD_ITEM_ORI:T ") + qtd("QTD_ORI"),
                {QStringLiteral("K215")})
        .record(QStringLiteral("K215"), QStringLiteral("COD_ITEM_DES:T ") + qtd("QTD_DES"))
        .record(QStringLiteral("K220"),
                QStringLiteral("DT_MOV:DT COD_ITEM_ORI:T COD_ITEM_DEST:T ") + qtd("QTD") + QStringLiteral(" ") +
                    QStringLiteral("QTD_DEST:D(3)[<v112][2018-01-01] QTD_DEST:D(6)[v112][2018-01-01]"))
        .record(QStringLiteral("K230"),
                QStringLiteral("DT_INI_OP:DT DT_FIN_OP:DT COD_DOC_OP:T COD_ITEM:T ") + qtd("QTD_ENC"),
                {QStringLiteral("K235")})
        .record(QStringLiteral("K235"), QStringLiteral("DT_SAIDA:DT COD_ITEM:T ") + qtd("QTD") +
                                            QStringLiteral(" COD_INS_SUBST:T"))
        .record(QStringLiteral("K250"), QStringLiteral("DT_PROD:DT COD_ITEM:T ") + qtd("QTD"),
                {QStringLiteral("K255")})
        .record(QStringLiteral("K255"), QStringLiteral("DT_CONS:DT COD_ITEM:T ") + qtd("QTD") +
                                            QStringLiteral(" COD_INS_SUBST:T"))
        .record(QStringLiteral("K260"),
                QStringLiteral("COD_OP_OS:T COD_ITEM:T DT_SAIDA:DT ") + qtd("QTD_SAIDA") +
                    QStringLiteral(" DT_RET:DT ") + qtd("QTD_RET"),
                {QStringLiteral("K265")})
        .record(QStringLiteral("K265"), QStringLiteral("COD_ITEM:T ") + qtd("QTD_CONS") + u' ' + qtd("QTD_RET"))
        .record(QStringLiteral("K270"),
                QStringLiteral("DT_INI_AP:DT DT_FIN_AP:DT COD_OP_OS:T COD_ITEM:T ") + qtd("QTD_COR_POS", true) +
                    u' ' + qtd("QTD_COR_NEG", true) + QStringLiteral(" ORIGEM:T"),
                {QStringLiteral("K275")})
        .record(QStringLiteral("K275"), QStringLiteral("COD_ITEM:T ") + qtd("QTD_COR_POS", true) + u' ' +
                                            qtd("QTD_COR_NEG", true) + QStringLiteral(" COD_INS_SUBST:T"))
        .record(QStringLiteral("K280"),
                QStringLiteral("DT_EST:DT COD_ITEM:T QTD_COR_POS:D(3)? QTD_COR_NEG:D(3)? IND_EST:N{3} COD_PART:T"))
        .record(QStringLiteral("K290"), QStringLiteral("DT_INI_OP:DT DT_FIN_OP:DT COD_DOC_OP:T"),
                {QStringLiteral("K291"), QStringLiteral("K292")})
        .record(QStringLiteral("K291"), QStringLiteral("COD_ITEM:T ") + qtd("QTD"))
        .record(QStringLiteral("K292"), QStringLiteral("COD_ITEM:T ") + qtd("QTD"))
        .record(QStringLiteral("K300"), QStringLiteral("DT_PROD:DT"), {QStringLiteral("K301"), QStringLiteral("K302")})
        .record(QStringLiteral("K301"), QStringLiteral("COD_ITEM:T ") + qtd("QTD"))
        .record(QStringLiteral("K302"), QStringLiteral("COD_ITEM:T ") + qtd("QTD"))
        .record(QStringLiteral("K990"), QStringLiteral("QTD_LIN_K:N"));

    for (const char* code : {"K210", "K215", "K235", "K255", "K260", "K265", "K275", "K292", "K302"})
        b.when(QString::fromLatin1(code), [](const Record&, const SpedContext& c) { return !reduzido(c); });

    b.prepare(QStringLiteral("K100"), {}, [](Record& r, const SpedContext& c, quint32&) {
        const auto inFile = [&](const QDate& d) { return d.isValid() && d >= c.dtIni && d <= c.dtFin; };
        c.check(inFile(r.date(u"DT_INI")),
                QStringLiteral("K100, campo DT_INI: A data inicial está fora do periodo do EFD!"));
        c.check(inFile(r.date(u"DT_FIN")), QStringLiteral("K100, campo DT_FIN: A data final está fora do periodo do EFD!"));
    });
    b.prepare(QStringLiteral("K200"), {}, [](Record& r, const SpedContext& c, quint32&) {
        const Record* k100 = c.ancestor(u"K100");
        c.check(k100 && r.date(u"DT_EST") == k100->date(u"DT_FIN"),
                QStringLiteral("K200, campo DT_EST: A data do estoque deve ser igual à data final do período de "
                               "apuração – campo DT_FIN do Registro K100"));
        c.check(r.integer(u"IND_EST") == 0 || !r.text(u"COD_PART").trimmed().isEmpty(),
                QStringLiteral("K200, campo COD_PART: O campo COD_PART será obrigatório conforme informação do campo "
                               "IND_EST"));
    });
    b.prepare(QStringLiteral("K220"), {}, inPeriod(u"DT_MOV"));
    b.prepare(QStringLiteral("K250"), {}, inPeriod(u"DT_PROD"));
    b.prepare(QStringLiteral("K300"), {}, inPeriod(u"DT_PROD"));
    b.prepare(QStringLiteral("K230"), {}, [](Record& r, const SpedContext& c, quint32&) { ordem(r, c); });
    b.prepare(QStringLiteral("K290"), {}, [](Record& r, const SpedContext& c, quint32&) { ordem(r, c); });
    b.prepare(QStringLiteral("K280"), {}, [](Record& r, const SpedContext& c, quint32&) {
        const Record* k100 = c.ancestor(u"K100");
        c.check(k100 && r.date(u"DT_EST") < k100->date(u"DT_INI"),
                QStringLiteral("K280, campo DT_EST: A data do estoque que está sendo corrigido deve ser anterior à "
                               "data informada no campo DT_INI do Registro K100"));
    });
    b.prepare(QStringLiteral("K210"), {}, [](Record& r, const SpedContext& c, quint32&) {
        const Record* k100 = c.ancestor(u"K100");
        const QDate ini = r.date(u"DT_INI_OS");
        const QDate fin = r.date(u"DT_FIN_OS");
        const bool cod = !r.text(u"COD_DOC_OS").trimmed().isEmpty();
        c.check(ini.isValid() || !(cod || fin.isValid()),
                QStringLiteral("K210, campo DT_INI_OS: O campo DT_INI_OS será obrigatório quando informado o campo "
                               "COD_DOC_OS ou DT_FIN_OS"));
        c.check(cod || !ini.isValid(), QStringLiteral("K210, campo COD_DOC_OS: O campo COD_DOC_OS será obrigatório "
                                                      "quando informado o campo DT_INI_OS."));
        c.check(!cod || !k100 || !ini.isValid() || ini <= k100->date(u"DT_FIN"),
                QStringLiteral("K210, campo DT_INI_OS: O campo DT_INI_OS deve ser menor ou igual a DT_FIN do registro "
                               "K100."));
        c.check(!cod || within(fin, k100), QStringLiteral("K210, campo DT_FIN_OS: O campo DT_FIN_OS deve estar "
                                                          "compreendido no período de apuração do Registro K100"));
        c.check(!(fin.isValid() && ini.isValid() && fin < ini),
                QStringLiteral("K210, campo DT_INI_OS: O campo DT_INI_OS não pode ser maior do que o campo DT_FIN_OS"));
    });
    b.prepare(QStringLiteral("K235"), {}, [](Record& r, const SpedContext& c, quint32&) {
        const Record* k230 = c.ancestor(u"K230");
        c.check(k230 && !(r.date(u"DT_SAIDA") < k230->date(u"DT_INI_OP")),
                QStringLiteral("K235, campo DT_SAIDA: A data de saída deve ser igual ou posterior ao início da "
                               "produção, informado em DT_INI_OP do Registro K230"));
    });
    b.prepare(QStringLiteral("K260"), {}, [](Record& r, const SpedContext& c, quint32&) {
        const Record* k100 = c.ancestor(u"K100");
        c.check(k100 && !(r.date(u"DT_SAIDA") > k100->date(u"DT_FIN")),
                QStringLiteral("K260, campo DT_SAIDA: A data de saída deve ser menor ou igual a DT_FIN do Registro "
                               "K100"));
    });
    for (const char* code : {"K291", "K292", "K301", "K302"}) {
        const QString reg = QString::fromLatin1(code);
        b.prepare(reg, {}, [reg](Record& r, const SpedContext& c, quint32&) {
            c.check(positive(r.value(u"QTD")),
                    reg + QStringLiteral(", campo QTD: Não é admitida quantidade negativa, valor deve ser maior que "
                                         "zero, informado em QTD do Registro ") + reg);
        });
    }
    b.resolve();
}

}  // namespace

const BlockLayout& layoutBlocoK()
{
    static BlockLayout layout(u'K', codigoSped);
    static const bool declared = (declare(layout), true);
    Q_UNUSED(declared);
    return layout;
}

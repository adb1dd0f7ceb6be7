#include "fiscal/sped/spedbloco.h"

#include "core/win1252.h"
#include "fiscal/sped/spedtipos.h"

#include <stdexcept>

void TVIRuSPED::LimpaRegistros()
{
    DesmontaRegistros();
    ClearConteudo();
    MontaRegistros();
}

SpedBlock::SpedBlock(const BlockLayout& layout) : m_layout(layout)
{
    m_events.resize(layout.records().size());
    m_checks.resize(layout.records().size());
    m_line.reserve(512);
    MontaRegistros();
}

SpedBlock::~SpedBlock()
{
    DesmontaRegistros();
}

void SpedBlock::MontaRegistros()
{
    if (const RecordLayout* h = m_layout.header())
        m_header = std::make_unique<Record>(*h);
    m_opening = std::make_unique<Record>(*m_layout.opening());
    m_opening->set(u"IND_MOV", imSemDados);
    m_closing = std::make_unique<Record>(*m_layout.find(m_layout.closingCode()));
    if (m_header) {
        m_header->set(u"DT_INI", DT_INI());
        m_header->set(u"DT_FIN", DT_FIN());
    }
    startFile();
}

void SpedBlock::DesmontaRegistros()
{
    m_header.reset();
    m_opening.reset();
    m_closing.reset();
}

void SpedBlock::LimpaRegistros()
{
    TVIRuSPED::LimpaRegistros();
}

void SpedBlock::setDT_INI(const QDate& d)
{
    TVIRuSPED::setDT_INI(d);
    if (m_header)
        m_header->set(u"DT_INI", d);
}

void SpedBlock::setDT_FIN(const QDate& d)
{
    TVIRuSPED::setDT_FIN(d);
    if (m_header)
        m_header->set(u"DT_FIN", d);
}

void SpedBlock::startFile()
{
    m_counts.assign(m_layout.records().size(), 0);
    m_lines = 0;
    m_headerWritten = false;
    m_openingWritten = false;
    ClearConteudo();
}

int SpedBlock::count(QStringView code) const
{
    const RecordLayout* r = m_layout.find(code);
    return r ? m_counts[r->index] : 0;
}

QList<std::pair<QString, int>> SpedBlock::registrations() const
{
    QList<std::pair<QString, int>> out;
    for (const RecordLayout* r : m_layout.records()) {
        if (m_counts[r->index] > 0)
            out.append({r->code, m_counts[r->index]});
    }
    return out;
}

SpedContext SpedBlock::context() const
{
    SpedContext ctx;
    ctx.dtIni = DT_INI();
    ctx.dtFin = DT_FIN();
    const Record* h = m_bloco0 ? m_bloco0->header() : header();
    if (h) {
        ctx.codVer = int(h->integer(u"COD_VER"));
        ctx.uf = h->text(u"UF");
        ctx.perfil = int(h->integer(u"IND_PERFIL"));
        ctx.indAtiv = int(h->integer(u"IND_ATIV"));
    }
    ctx.out = const_cast<SpedBlock*>(this);
    ctx.path = &m_path;
    return ctx;
}

void SpedBlock::setEvents(QStringView code, RecordEvents events)
{
    if (const RecordLayout* r = m_layout.find(code))
        m_events[r->index] = std::move(events);
}

void SpedBlock::setCheck(QStringView code, TCheckRegistroEvent check)
{
    if (const RecordLayout* r = m_layout.find(code))
        m_checks[r->index] = std::move(check);
}

Record& SpedBlock::RegistroNew(QStringView code)
{
    const RecordLayout* target = m_layout.find(code);
    if (!target)
        throw EVIRuSPEDFiscalException(QStringLiteral("O registro %1 não pertence ao bloco %2!").arg(code, m_layout.letter()));
    if (m_header && target == &m_header->layout())
        return *m_header;
    if (target == &m_opening->layout())
        return *m_opening;
    auto it = m_paths.find(target);
    if (it == m_paths.end())
        it = m_paths.insert(target, m_layout.pathTo(target));
    const QList<const RecordLayout*>& path = *it;
    if (path.isEmpty())
        throw EVIRuSPEDFiscalException(QStringLiteral("O registro %1 não pertence ao bloco %2!").arg(code, m_layout.letter()));
    Record* parent = m_opening.get();
    for (qsizetype i = 0; i + 1 < path.size(); ++i) {
        Record* last = parent->children(parent->layout().childIndex(path[i])).last();
        if (!last) {
            // A record every parent holds (E110 in E100) is the parent a caller thinks of.
            const RecordLayout* named = i + 2 < path.size() && path[i + 1]->present ? path[i + 1] : path[i];
            throw EVIRuSPEDFiscalException(
                QStringLiteral("O registro %1 deve ser filho do registro %2, e não existe nenhum %2 pai!")
                    .arg(code, named->code));
        }
        parent = last;
    }
    RecordList& list = parent->children(parent->layout().childIndex(target));
    if (target->single && list.Count() > 0)
        return *list.last();
    return list.New();
}

void SpedBlock::prepareWrite(const SpedContext& ctx)
{
    const QString mask = CurMascara();
    m_curMaskImplied = mask.isEmpty() || mask == u"#";
    m_curMaskPlaces = txtfield::maskDecimals(mask);
    m_active.assign(m_layout.records().size(), {});
    m_open.assign(m_layout.records().size(), 0);
    m_delimiter.clear();
    txtfield::appendWin1252(m_delimiter, Delimitador());
    m_codes.assign(m_layout.records().size(), std::string());
    m_childEvents.assign(m_layout.records().size(), 0);
    for (const RecordLayout* r : m_layout.records()) {
        for (const RecordLayout* child : r->children) {
            const RecordEvents& ev = m_events[child->index];
            if (ev.before || ev.after)
                m_childEvents[r->index] = 1;
        }
        m_open[r->index] = r->gate.open(ctx);
        m_codes[r->index] = r->code.toLatin1().toStdString();
        for (const FieldLayout& f : r->fields) {
            if (f.gate.open(ctx))
                m_active[r->index].push_back(&f);
        }
    }
}

void SpedBlock::WriteOpening()
{
    const SpedContext ctx = context();
    prepareWrite(ctx);
    if (m_header && !m_headerWritten) {
        writeSingle(*m_header, ctx);
        m_headerWritten = true;
    }
    if (!m_openingWritten) {
        writeOne(*m_opening, ctx, false);
        m_openingWritten = true;
    }
    const bool comDados = m_opening->integer(u"IND_MOV") == imComDados;
    const RecordLayout& root = m_opening->layout();
    m_path.push_back(m_opening.get());
    for (int i = 0; i < root.children.size(); ++i) {
        if (!comDados && !root.children[i]->withoutData)
            continue;
        writeList(*m_opening, i, ctx);
        // Written records go, so a block can be filled and written in batches; the
        // records every file has once stay, as later records read them (K010's layout type).
        if (!root.children[i]->present)
            m_opening->children(i).Clear();
    }
    m_path.pop_back();
}

void SpedBlock::WriteClosing()
{
    const SpedContext ctx = context();
    prepareWrite(ctx);
    m_closing->value(0) = qint64(m_lines + 1);
    writeSingle(*m_closing, ctx);
}

void SpedBlock::addExtra(const TWriteRegistroEvent& event)
{
    if (!event)
        return;
    QString extra;
    event(extra);
    if (!extra.isEmpty())
        Add(extra, true);
}

void SpedBlock::writeSingle(Record& r, const SpedContext& ctx)
{
    const RecordEvents& ev = m_events[r.layout().index];
    addExtra(ev.before);
    writeOne(r, ctx);
    addExtra(ev.after);
}

void SpedBlock::writeList(Record& parent, int childIndex, const SpedContext& ctx)
{
    const RecordLayout& layout = *parent.layout().children[childIndex];
    if (!m_open[layout.index])
        return;
    const RecordList* existing = parent.childrenIfAny(childIndex);
    const int count = existing ? existing->Count() : 0;
    const RecordEvents& ev = m_events[layout.index];
    if (count == 0 && !ev.before && !ev.after)
        return;
    if (layout.listCheck && count > 0)
        layout.listCheck(parent, ctx);
    addExtra(ev.before);
    const TCheckRegistroEvent& check = m_checks[layout.index];
    bool abortar = false;
    for (int i = 0; i < count; ++i) {
        Record& r = parent.children(childIndex)[i];
        if (check) {
            check(r, abortar);
            if (abortar)
                continue;
        }
        writeOne(r, ctx);
    }
    addExtra(ev.after);
}

bool SpedBlock::writeOne(Record& r, const SpedContext& ctx, bool withChildren)
{
    const RecordLayout& layout = r.layout();
    if (layout.when && !layout.when(r, ctx))
        return false;
    quint32 flags = 0;
    if (layout.prepare)
        layout.prepare(r, ctx, flags);
    m_line.clear();
    putDelimiter();
    m_line += m_codes[layout.index];
    for (const FieldLayout* f : m_active[layout.index]) {
        try {
            appendField(r, *f, flags, ctx);
        } catch (const std::overflow_error&) {
            throw EVIRuTXTClassErro(QStringLiteral("Registro %1, campo %2: o valor é grande demais para as casas "
                                                   "decimais do campo.").arg(r.code(), f->name));
        }
    }
    const RecordEvents& ev = m_events[layout.index];
    if (ev.write) {
        QString text = fromWin1252(QByteArrayView(m_line.data(), qsizetype(m_line.size())));
        ev.write(text);
        Add(text, true);
    } else {
        putDelimiter();
        addFinished(m_line);
    }
    ++m_lines;
    ++m_counts[layout.index];
    if (withChildren && (r.hasChildren() || m_childEvents[layout.index])) {
        m_path.push_back(&r);
        for (int i = 0; i < layout.children.size(); ++i)
            writeList(r, i, ctx);
        m_path.pop_back();
    }
    return true;
}

void SpedBlock::report(const Record& r, const FieldLayout& f, const QString& what)
{
    Check(false, QStringLiteral("Registro %1, campo %2: %3").arg(r.code(), f.name, what));
}

void SpedBlock::appendText(const Record& r, const FieldLayout& f, QStringView text, bool nulo)
{
    QString cleaned;
    if (ReplaceDelimitador() && !Delimitador().isEmpty() && text.contains(Delimitador())) {
        cleaned = text.toString().remove(Delimitador());
        text = cleaned;
    }
    if (TrimString())
        text = txtfield::trimmed(text);
    if (nulo && text.isEmpty())
        return;
    if (f.size > 0 && text.size() > f.size)
        report(r, f, QStringLiteral("\"%1\" passa de %2 caracteres e foi gravado sem corte.").arg(text).arg(f.size));
    if (f.size > text.size())
        m_line.append(size_t(f.size - text.size()), char(f.fill.unicode()));
    txtfield::appendWin1252(m_line, text);
}

namespace {

bool numberOf(const FieldValue& v, ScaledNumber& out)
{
    if (std::holds_alternative<std::monostate>(v)) {
        out = ScaledNumber();
        return true;
    }
    if (const Currency* c = std::get_if<Currency>(&v)) {
        out = ScaledNumber::fromCurrency(*c);
        return true;
    }
    if (const ScaledNumber* s = std::get_if<ScaledNumber>(&v)) {
        out = *s;
        return true;
    }
    if (const qint64* n = std::get_if<qint64>(&v)) {
        out = ScaledNumber::fromInteger(*n);
        return true;
    }
    return false;
}

}  // namespace

void SpedBlock::appendField(const Record& r, const FieldLayout& f, quint32 flags, const SpedContext& ctx)
{
    const size_t start = m_line.size();
    putDelimiter();
    const FieldValue& v = r.value(f.column);
    const bool nulo = f.nullable || (f.nullWhen & flags) != 0;
    switch (f.kind) {
    case FieldLayout::Text: {
        if (const QString* s = std::get_if<QString>(&v))
            appendText(r, f, *s, nulo);
        else if (const qint64* n = std::get_if<qint64>(&v))
            appendText(r, f, QString::number(*n), nulo);
        else
            appendText(r, f, QStringView(), nulo);
        return;
    }
    case FieldLayout::RText: {
        const QString* s = std::get_if<QString>(&v);
        QStringView text = s ? QStringView(*s) : QStringView();
        if (TrimString())
            text = txtfield::trimmed(text);
        if (f.size > 0 && text.size() > f.size)
            report(r, f, QStringLiteral("\"%1\" passa de %2 caracteres e foi gravado sem corte.").arg(text).arg(f.size));
        const size_t at = m_line.size();
        txtfield::appendWin1252(m_line, text);
        for (qsizetype i = text.size(); i < f.size; ++i)
            m_line += char(f.fill.unicode());
        if (f.fill == u'?')
            for (size_t i = at; i < m_line.size(); ++i)
                if (m_line[i] == ' ')
                    m_line[i] = '?';
        return;
    }
    case FieldLayout::Integer: {
        const qint64* p = std::get_if<qint64>(&v);
        const qint64 n = p ? *p : 0;
        if (f.members > 0 && (n < 0 || n >= f.members))
            report(r, f, QStringLiteral("o valor %1 não pertence ao domínio do campo.").arg(n));
        if (nulo && n == 0)
            return;
        if (f.size == 0 && n >= 0) {
            txtfield::appendInteger(m_line, n);
            return;
        }
        appendText(r, f, QString::number(n), false);
        return;
    }
    case FieldLayout::Date: {
        const QDate* d = std::get_if<QDate>(&v);
        if (!d || !d->isValid())
            return;
        txtfield::appendDate(m_line, *d, f.dateMask);
        return;
    }
    case FieldLayout::Code: {
        const FieldCode c = f.code(r, v, ctx);
        if (c.state == FieldCode::Absent) {
            m_line.resize(start);
            return;
        }
        if (c.state == FieldCode::Invalid) {
            report(r, f, QStringLiteral("o valor %1 não tem código para o período e o leiaute do arquivo.")
                             .arg(std::holds_alternative<qint64>(v) ? std::get<qint64>(v) : 0));
            return;
        }
        appendText(r, f, c.text, false);
        return;
    }
    default:
        break;
    }
    // The numeric kinds.
    const bool optional = f.kind == FieldLayout::VDFill || f.kind == FieldLayout::VLFill;
    if (optional && std::holds_alternative<std::monostate>(v))
        return;
    ScaledNumber number;
    if (!numberOf(v, number))  // Record::set lets none through; a value put in some other way
        throw EVIRuTXTClassErro(QStringLiteral("Registro %1, campo %2: o valor não é numérico.").arg(r.code(), f.name));
    if (f.kind == FieldLayout::DFill || f.kind == FieldLayout::VDFill) {
        if (nulo && f.kind == FieldLayout::DFill && number.isZero())
            return;
        txtfield::appendFixed(m_line, number.scaledTo(f.decimals), f.decimals, ',');
        return;
    }
    const bool lNulo = nulo && f.kind == FieldLayout::LFill;
    if (lNulo && number.isZero())
        return;
    // The places a field declares win over the writer's mask, which only decides how a field
    // that declares none is written and whether the point is implied ("#").
    const bool implied = f.mask.isEmpty() ? m_curMaskImplied : f.maskImplied;
    const int declared = f.decimals >= 0 ? f.decimals : m_curMaskPlaces;
    if (!implied) {
        const int places = !f.mask.isEmpty() ? f.maskPlaces : declared;
        // Amounts go through four places first, as money does; more places than that come
        // straight from the number, or a quantity would lose its last digits.
        const qint64 scaled = places > 4 ? number.scaledTo(places)
                                         : ScaledNumber(number.scaledTo(4, true), 4).scaledTo(places);
        txtfield::appendFixed(m_line, scaled, places, ',');
        return;
    }
    const qint64 digits = number.scaledTo(declared);
    if (lNulo && digits == 0)
        return;
    appendText(r, f, QString::number(digits), false);
}

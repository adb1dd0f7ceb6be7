#include "reports/engine/truetypesubset.h"

#include <QtEndian>

namespace {

quint16 u16(const QByteArray& b, int at)
{
    return at + 2 <= b.size() ? qFromBigEndian<quint16>(b.constData() + at) : 0;
}

qint16 s16(const QByteArray& b, int at)
{
    return qint16(u16(b, at));
}

quint32 u32(const QByteArray& b, int at)
{
    return at + 4 <= b.size() ? qFromBigEndian<quint32>(b.constData() + at) : 0;
}

void put16(QByteArray& b, quint16 v)
{
    b.append(char(v >> 8));
    b.append(char(v & 0xff));
}

void put32(QByteArray& b, quint32 v)
{
    put16(b, quint16(v >> 16));
    put16(b, quint16(v & 0xffff));
}

quint32 tableChecksum(const QByteArray& t)
{
    quint32 sum = 0;
    for (int i = 0; i < t.size(); i += 4) {
        quint32 word = 0;
        for (int k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < t.size() ? quint8(t.at(i + k)) : 0);
        sum += word;
    }
    return sum;
}

QByteArray table(const QRawFont& font, const char* tag)
{
    return font.fontTable(tag);
}

// Composite glyph flags.
constexpr quint16 kArgsAreWords = 0x0001;
constexpr quint16 kHaveScale = 0x0008;
constexpr quint16 kMoreComponents = 0x0020;
constexpr quint16 kHaveXYScale = 0x0040;
constexpr quint16 kHaveTwoByTwo = 0x0080;

} // namespace

TrueTypeSubset::TrueTypeSubset(const QRawFont& font)
    : m_font(font)
{
    m_head = table(font, "head");
    m_hhea = table(font, "hhea");
    m_hmtx = table(font, "hmtx");
    m_loca = table(font, "loca");
    m_glyf = table(font, "glyf");
    const QByteArray maxp = table(font, "maxp");
    if (m_head.size() < 54 || m_hhea.size() < 36 || maxp.size() < 6 || m_glyf.isEmpty())
        return;
    m_unitsPerEm = u16(m_head, 18);
    m_longLoca = s16(m_head, 50) == 1;
    m_numHMetrics = u16(m_hhea, 34);
    m_numGlyphs = u16(maxp, 4);
    if (m_loca.size() < (m_numGlyphs + 1) * (m_longLoca ? 4 : 2))
        m_numGlyphs = 0;
}

int TrueTypeSubset::toThousandths(int units) const
{
    return m_unitsPerEm ? int(qRound64(qint64(units) * 1000.0 / m_unitsPerEm)) : 0;
}

qreal TrueTypeSubset::advance(quint32 glyph) const
{
    if (m_numHMetrics == 0 || m_unitsPerEm == 0)
        return 0;
    const int i = int(qMin<quint32>(glyph, quint32(m_numHMetrics - 1)));
    return u16(m_hmtx, i * 4) * 1000.0 / m_unitsPerEm;
}

int TrueTypeSubset::ascent() const
{
    return toThousandths(s16(m_hhea, 4));
}

int TrueTypeSubset::descent() const
{
    return toThousandths(s16(m_hhea, 6));
}

QList<int> TrueTypeSubset::boundingBox() const
{
    return {toThousandths(s16(m_head, 36)), toThousandths(s16(m_head, 38)), toThousandths(s16(m_head, 40)),
            toThousandths(s16(m_head, 42))};
}

QByteArray TrueTypeSubset::glyphData(quint32 glyph) const
{
    if (int(glyph) >= m_numGlyphs)
        return QByteArray();
    const quint32 from = m_longLoca ? u32(m_loca, int(glyph) * 4) : u16(m_loca, int(glyph) * 2) * 2u;
    const quint32 to = m_longLoca ? u32(m_loca, int(glyph) * 4 + 4) : u16(m_loca, int(glyph) * 2 + 2) * 2u;
    if (to <= from || to > quint32(m_glyf.size()))
        return QByteArray();
    return m_glyf.mid(int(from), int(to - from));
}

QByteArray TrueTypeSubset::fontFile(const QSet<quint32>& glyphs) const
{
    if (!isValid())
        return QByteArray();
    // Close the set over the parts composite glyphs are built from (accented letters are).
    QSet<quint32> kept = glyphs;
    kept.insert(0);
    QList<quint32> pending(kept.cbegin(), kept.cend());
    while (!pending.isEmpty()) {
        const QByteArray g = glyphData(pending.takeLast());
        if (g.size() < 10 || s16(g, 0) >= 0)
            continue;
        int at = 10;
        quint16 flags = 0;
        do {
            flags = u16(g, at);
            const quint16 part = u16(g, at + 2);
            at += 4 + ((flags & kArgsAreWords) ? 4 : 2);
            if (flags & kHaveScale)
                at += 2;
            else if (flags & kHaveXYScale)
                at += 4;
            else if (flags & kHaveTwoByTwo)
                at += 8;
            if (!kept.contains(part)) {
                kept.insert(part);
                pending.append(part);
            }
        } while ((flags & kMoreComponents) && at < g.size());
    }

    QByteArray glyf;
    QByteArray loca;
    for (int i = 0; i < m_numGlyphs; ++i) {
        put32(loca, quint32(glyf.size()));
        if (kept.contains(quint32(i))) {
            glyf += glyphData(quint32(i));
            while (glyf.size() % 4)
                glyf.append('\0');
        }
    }
    put32(loca, quint32(glyf.size()));

    QByteArray head = m_head;
    qToBigEndian<quint32>(0, head.data() + 8);    // checkSumAdjustment: not checked by readers
    qToBigEndian<qint16>(1, head.data() + 50);    // long offsets in loca

    struct Table {
        const char* tag;
        QByteArray data;
    };
    QList<Table> tables{{"cvt ", table(m_font, "cvt ")}, {"fpgm", table(m_font, "fpgm")},
                        {"glyf", glyf},                 {"head", head},
                        {"hhea", m_hhea},               {"hmtx", m_hmtx},
                        {"loca", loca},                 {"maxp", table(m_font, "maxp")},
                        {"prep", table(m_font, "prep")}};
    tables.removeIf([](const Table& t) { return t.data.isEmpty(); });

    const quint16 count = quint16(tables.size());
    quint16 power = 1;
    quint16 log2 = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    QByteArray out;
    put32(out, 0x00010000);
    put16(out, count);
    put16(out, quint16(power * 16));
    put16(out, log2);
    put16(out, quint16(count * 16 - power * 16));
    quint32 offset = 12 + 16 * count;
    for (const Table& t : tables) {
        out.append(t.tag, 4);
        put32(out, tableChecksum(t.data));
        put32(out, offset);
        put32(out, quint32(t.data.size()));
        offset += quint32((t.data.size() + 3) & ~3);
    }
    for (const Table& t : tables) {
        out += t.data;
        while (out.size() % 4)
            out.append('\0');
    }
    return out;
}

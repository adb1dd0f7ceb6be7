// A TrueType font cut down to the glyphs a document uses, for embedding in a PDF: glyph numbers
// stay as they are (unused glyphs are left empty), so text can name glyphs by their index.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRawFont>
#include <QSet>

class TrueTypeSubset {
public:
    explicit TrueTypeSubset(const QRawFont& font);

    bool isValid() const { return m_numGlyphs > 0 && m_unitsPerEm > 0; }
    int unitsPerEm() const { return m_unitsPerEm; }
    // In 1/1000 em, as PDF widths are given.
    qreal advance(quint32 glyph) const;
    int ascent() const;
    int descent() const;                 // negative below the baseline
    QList<int> boundingBox() const;      // xMin, yMin, xMax, yMax in 1/1000 em

    // The font file holding the glyphs given, glyph 0 and the parts of composite glyphs.
    QByteArray fontFile(const QSet<quint32>& glyphs) const;

private:
    QByteArray glyphData(quint32 glyph) const;
    int toThousandths(int units) const;

    QRawFont m_font;
    QByteArray m_head;
    QByteArray m_hhea;
    QByteArray m_hmtx;
    QByteArray m_loca;
    QByteArray m_glyf;
    int m_numGlyphs = 0;
    int m_unitsPerEm = 0;
    int m_numHMetrics = 0;
    bool m_longLoca = false;
};

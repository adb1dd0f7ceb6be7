// Measures and shapes text from the font files' design metrics, so a layout wraps, stretches
// and aligns alike in the page model, the preview, the printer and the PDF. Fonts a layout names
// that this system lacks (Tahoma, Arial, Courier New, Times New Roman) map to DejaVu faces.
#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QRawFont>
#include <QStringList>
#include <memory>

class QGlyphRun;
class QTextDocument;

class TextShaper {
public:
    TextShaper();
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    static QString resolvedFamily(const QString& designed);
    static qreal emMm(const QFont& font);          // the font's size in mm

    qreal widthMm(const QFont& font, QStringView text);
    // How many leading characters of the text fit in limitMm: the longest prefix whose
    // widthMm is at most the limit, measured in one pass.
    qsizetype fittingLength(const QFont& font, QStringView text, qreal limitMm);
    qreal ascentMm(const QFont& font);
    qreal lineHeightMm(const QFont& font);
    // The lines a text prints in: hard breaks (CR, LF, CRLF) always, words wrapped at widthMm
    // when wrap is set; a word wider than the line is cut.
    QStringList lines(const QFont& font, const QString& text, bool wrap, qreal widthMm);

    // One line as a glyph run at pxPerMm, positions from the baseline origin. False when the
    // face lacks a glyph or a style (italic, underline): the caller draws it as text instead.
    bool shape(const QFont& font, QStringView text, qreal pxPerMm, QGlyphRun& run, qreal& widthPx);

    // One line's glyph indexes (one per character) and width in mm, with the face they index,
    // for writers that place glyphs by their advances. False as shape() is, ignoring underline
    // and strike-out, which such a writer draws itself.
    bool glyphs(const QFont& font, QStringView text, QList<quint32>& indexes, qreal& widthMm, QRawFont& face);

    // Rich text laid out at widthMm; the document's units are 1/96 inch.
    void prepareRichText(QTextDocument& doc, const QString& html, const QFont& font, qreal widthMm);
    qreal richTextHeightMm(const QString& html, const QFont& font, qreal widthMm);
    static constexpr qreal kRichTextDpi = 96.0;

private:
    struct Face;
    Face& face(const QFont& font);
    Face& findFace(const QFont& font);

    QHash<QString, std::shared_ptr<Face>> m_faces;
    // A listing asks for the same few fonts item after item.
    struct RecentFace {
        QString family;
        bool bold = false;
        bool italic = false;
        Face* face = nullptr;
    };
    RecentFace m_recent[8];
    QImage m_richTextDevice;
};

#include "core/scrambler.h"

#include "core/usererror.h"

#include <QString>

#include <stdexcept>

namespace {

// Characters are rotated inside two alphabets so that printable text stays printable:
// ASCII 32..126 and the Latin-1 letters 0xC0..0xFF. Everything else passes unchanged.
struct Alphabet { char16_t first; int size; };
constexpr Alphabet kAscii{0x20, 95};
constexpr Alphabet kLatin{0xC0, 64};

constexpr char16_t kKey[] = u"Vururidavo#Ezirozired";
constexpr int kKeyLength = int(sizeof(kKey) / sizeof(kKey[0])) - 1;

const Alphabet* alphabetOf(char16_t c)
{
    if (c >= kAscii.first && c < kAscii.first + kAscii.size)
        return &kAscii;
    if (c >= kLatin.first && c < kLatin.first + kLatin.size)
        return &kLatin;
    return nullptr;
}

QString rotate(const QString& text, int direction)
{
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t c = out[i].unicode();
        const Alphabet* alphabet = alphabetOf(c);
        if (!alphabet)
            continue;
        const int shift = int((kKey[i % kKeyLength] + 7 * i) % alphabet->size);
        const int pos = c - alphabet->first;
        const int moved = ((pos + direction * shift) % alphabet->size + alphabet->size) % alphabet->size;
        out[i] = QChar(char16_t(alphabet->first + moved));
    }
    return out;
}

}  // namespace

QString Embaralhar(const QString& modo, const QString& texto)
{
    if (modo == QLatin1String("C"))
        return rotate(texto, 1);
    if (modo == QLatin1String("D"))
        return rotate(texto, -1);
    throw UserError(QStringLiteral("Embaralhar: modo \"%1\" desconhecido; use \"C\" ou \"D\".").arg(modo));
}

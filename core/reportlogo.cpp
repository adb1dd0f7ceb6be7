#include "core/reportlogo.h"

#include "core/paths.h"

#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

constexpr const char* kExtensions[] = {"jpg", "jpeg", "png", "bmp", "gif"};
constexpr int kLast = int(std::size(kExtensions)) - 1;

int somaSaturada(int value)
{
    return std::min(value + 200, 255);
}

QString relativeCandidate(int index)
{
    return QStringLiteral("Imagens/Logo.") + QLatin1String(kExtensions[index]);
}

QString candidate(int index)
{
    return Paths::underRoot(relativeCandidate(index));
}

}  // namespace

QString LocalizaLogo(int inicio)
{
    for (int i = std::max(inicio, 0); i <= kLast; ++i) {
        const QString path = candidate(i);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

QImage ClareiaImagem(const QImage& imagem)
{
    QImage out = imagem.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(somaSaturada(qRed(p)), somaSaturada(qGreen(p)), somaSaturada(qBlue(p)), qAlpha(p));
        }
    }
    return out;
}

QImage loadFirstImage(const QString& root, const QStringList& candidates, QString* loadedFrom)
{
    // A file that exists but cannot be read gives way to the next candidate.
    for (const QString& relative : candidates) {
        const QString path = Paths::resolve(root, relative);
        QImage image;
        if (QFileInfo(path).isFile() && image.load(path)) {
            if (loadedFrom)
                *loadedFrom = path;
            return image;
        }
    }
    return QImage();
}

bool CarregaLogoRelatorio(QImage& imagem, int inicio)
{
    QStringList candidates;
    for (int i = std::max(inicio, 0); i <= kLast; ++i)
        candidates << relativeCandidate(i);
    const QImage loaded = loadFirstImage(Paths::root(), candidates);
    imagem = loaded.isNull() ? QImage() : ClareiaImagem(loaded);
    return !loaded.isNull();
}

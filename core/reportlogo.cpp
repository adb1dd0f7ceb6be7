#include "core/reportlogo.h"

#include "core/paths.h"

#include <QFileInfo>
#include <QImage>
#include <QString>

#include <algorithm>
#include <iterator>

namespace {

constexpr const char* kExtensions[] = {"jpg", "jpeg", "png", "bmp", "gif"};
constexpr int kLast = int(std::size(kExtensions)) - 1;

int somaSaturada(int value)
{
    return std::min(value + 200, 255);
}

QString candidate(int index)
{
    return Paths::underRoot(QStringLiteral("Imagens/Logo.") + QLatin1String(kExtensions[index]));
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

bool CarregaLogoRelatorio(QImage& imagem, int inicio)
{
    // A logo that exists but cannot be read gives way to the next extension.
    for (int i = std::max(inicio, 0); i <= kLast; ++i) {
        QImage loaded;
        const QString path = candidate(i);
        if (QFileInfo(path).isFile() && loaded.load(path)) {
            imagem = ClareiaImagem(loaded);
            return true;
        }
    }
    imagem = QImage();
    return false;
}

// The company logo as a pale watermark behind the text of report layouts.
#pragma once

#include <QStringList>

class QImage;
class QString;

// The one logo loader: the first of `candidates` (paths under `root`, "\" or "/", matched
// without regard to letter case) that exists and reads as an image; a null image when none
// does. `loadedFrom`, when given, gets the file that was read.
QImage loadFirstImage(const QString& root, const QStringList& candidates, QString* loadedFrom = nullptr);

// The first of Imagens/Logo.jpg, .jpeg, .png, .bmp, .gif under the installation root,
// starting at extension `inicio`; empty when none exists.
QString LocalizaLogo(int inicio = 0);
// Adds 200 to the red, green and blue of every pixel, capped at 255; transparency is kept.
QImage ClareiaImagem(const QImage& imagem);
// Loads the logo into `imagem`, lightened; when no logo can be read the image is left empty
// (a null QImage) and nothing is shown to the user.
bool CarregaLogoRelatorio(QImage& imagem, int inicio = 0);

// The product photo window ("Dazuziv Ezirozired - Foto": the picture stretched over the window and
// "&Fechar") and the picture rule the product searches share: the photo blob as JPEG, else
// PRODUTOS/<code>.BMP or .JPG under the document folder.
#pragma once

#include <QDialog>
#include <QImage>

class Attachment;
class QLabel;
class QPushButton;

// The product's picture; a null image when there is none, or when the stored photo is no JPEG
// image. The file names are matched without regard to letter case (installations copied from
// Windows).
QImage fotoProduto(const QString& codigo, const QByteArray& foto, const QString& pastaGed);
// The same, reading the product's stored photo; an empty code has no picture.
QImage fotoProduto(Attachment& att, const QString& codigo, const QString& pastaGed);

class TfPreviewFotoProd : public QDialog {
    Q_OBJECT
public:
    TfPreviewFotoProd(const QImage& foto, QWidget* parent = nullptr);
    // Reads the product's photo (or picture file) and shows it modally.
    static void Executar(const QString& codigo);

    bool temFoto() const;

private:
    QLabel* imgFoto;
    QPushButton* btnFechar;
};

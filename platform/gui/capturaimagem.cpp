#include "platform/gui/capturaimagem.h"

#include <QFileDialog>
#include <QImageReader>

QImage CapturaPorArquivo::captura(QWidget* parent)
{
    const QString arquivo = QFileDialog::getOpenFileName(
        parent, QStringLiteral("Capturar Imagem (sem câmera: escolha um arquivo de imagem)"), QString(),
        QStringLiteral("Imagens (*.jpg *.jpeg *.png *.bmp *.JPG *.JPEG *.PNG *.BMP);;Todos os Arquivos (*)"));
    if (arquivo.isEmpty())
        return QImage();
    QImageReader leitor(arquivo);
    return leitor.read();
}

// The webcam capture as the program sees it: a picture, or none when nothing was captured. This
// workstation has no capture window of its own: the stand-in asks for an image file instead, and
// says so in its title.
#pragma once

#include <QImage>

class QWidget;

class CapturaImagem {
public:
    virtual ~CapturaImagem() = default;
    virtual QImage captura(QWidget* parent) = 0;
};

class CapturaPorArquivo : public CapturaImagem {
public:
    QImage captura(QWidget* parent) override;
};

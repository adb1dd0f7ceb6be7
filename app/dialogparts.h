// The look the two shared dialogs have in common: the teal face, the white footer bar, the
// 110-pixel icons and the word-wrapped white text.
#pragma once

class QLabel;
class QPushButton;
class QWidget;
class QString;

namespace DialogParts {

void pintaFace(QWidget* dialog);
// A white bar across the bottom `height` pixels of the dialog.
QWidget* rodape(QWidget* dialog, int height);
enum class Icone { Erro, Cuidado, Informacao, Confirmacao };
QLabel* icone(QWidget* dialog, const char* name, Icone picture, int x, int y);
QLabel* texto(QWidget* dialog, const QString& family, int pixelSize);
QPushButton* botao(QWidget* footer, const char* name, const QString& caption);

}  // namespace DialogParts

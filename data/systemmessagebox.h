// The plain system message box: what is said before the shared dialogs exist (start-up,
// the connection) or outside them (a caption of its own, an icon). Start-up installs the
// window version; tests install a recorder.
#pragma once

class QString;

class SystemMessageBox {
public:
    enum class Icon { None, Information, Warning, Error };
    virtual ~SystemMessageBox() = default;
    // Shows the text with an OK button and waits until it is closed.
    virtual void show(Icon icon, const QString& caption, const QString& text) = 0;
};

// Installs the box; null restores the fallback, which writes to stderr.
void installSystemMessageBox(SystemMessageBox* box);
void MensagemSistema(SystemMessageBox::Icon icon, const QString& caption, const QString& text);

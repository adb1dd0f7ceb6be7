// The SMS modem settings: the model, port and speed chosen, switched on to test them and kept in
// RavoSMS.ini (only after a switch-on that worked); the modem's status while it is on.
#pragma once

#include <QDialog>
#include <memory>

class ModemSms;
class QAction;
class QComboBox;
class QMenu;
class QPushButton;

class TfConfigSMS : public QDialog {
    Q_OBJECT
public:
    // `arquivoIni` is RavoSMS.ini in the program's folder.
    TfConfigSMS(ModemSms& modem, const QString& arquivoIni, QWidget* parent = nullptr);
    // The same, owning its modem.
    TfConfigSMS(std::unique_ptr<ModemSms> modem, const QString& arquivoIni, QWidget* parent = nullptr);
    ~TfConfigSMS() override;

    void btnAtivarClick();
    // The answer of one item of "Informações", as its message shows it.
    QString informacao(const QString& item);

protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void monta();
    void mostraEstado();

    std::unique_ptr<ModemSms> m_proprio;
    ModemSms& m_modem;
    QString m_arquivoIni;
    QComboBox* m_cbModelo = nullptr;
    QComboBox* m_cbPorta = nullptr;
    QComboBox* m_cbVelocidade = nullptr;
    QPushButton* m_btnAtivar = nullptr;
    QMenu* m_mnuInformacoes = nullptr;
};

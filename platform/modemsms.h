// The workstation's GSM modem for SMS: its model, serial port and speed, switched on and off,
// and the status it answers. One implementation speaks AT commands over a serial port
// (platform/sms/); tests use a recording fake.
#pragma once

#include "core/usererror.h"

#include <QString>
#include <QStringList>

class IniFile;

// A modem that could not be switched on or did not answer; the text is what the user reads.
class ModemError : public UserError {
public:
    using UserError::UserError;
};

class ModemSms {
public:
    // The models by number: none, Daruma, ZTE, generic.
    enum Modelo { modNenhum = 0, modDaruma = 1, modZTE = 2, modGenerico = 3 };
    static QStringList nomesModelos();  // "modNenhum", "modDaruma", "modZTE", "modGenerico"

    virtual ~ModemSms() = default;

    virtual void setModelo(int modelo) = 0;
    virtual void setPorta(const QString& porta) = 0;  // "COM1".."COM64"
    virtual void setVelocidade(int bps) = 0;
    // The ports "COM1".."COM64" that name a device present on the workstation.
    virtual QStringList portas() const = 0;

    virtual void ativar() = 0;  // throws ModemError
    virtual void desativar() = 0;
    virtual bool ativo() const = 0;

    // The status queries; each throws ModemError while off or without an answer.
    virtual bool emLinha() = 0;
    virtual int sincronismo() = 0;  // 0 error, 1 synchronised, 2 not synchronised, 3 searching
    virtual QString imei() = 0;
    virtual QString imsi() = 0;
    virtual QString operadora() = 0;
    virtual double nivelSinal() = 0;
    virtual QString fabricante() = 0;
    virtual QString modeloModem() = 0;
    virtual QString firmware() = 0;
};

// The device file of "COM1".."COM64": the key of that name in the section [PORTAS_SERIAIS] of the
// workstation's settings, or /dev/ttyS0../dev/ttyS63. Empty for any other name.
QString dispositivoDaPorta(const IniFile& estacao, const QString& porta);

// A modem for tests: records what it was told, switches on only with a model and a port among
// `portasPresentes`, and answers the status queries with the values set.
class RecordingModemSms : public ModemSms {
public:
    void setModelo(int modelo) override { chamadas << QStringLiteral("modelo %1").arg(modelo); m_modelo = modelo; }
    void setPorta(const QString& porta) override { chamadas << QStringLiteral("porta ") + porta; m_porta = porta; }
    void setVelocidade(int bps) override { chamadas << QStringLiteral("velocidade %1").arg(bps); }
    QStringList portas() const override { return portasPresentes; }
    void ativar() override;
    void desativar() override { chamadas << QStringLiteral("desativar"); m_ativo = false; }
    bool ativo() const override { return m_ativo; }
    bool emLinha() override { return respostaEmLinha; }
    int sincronismo() override { return respostaSincronismo; }
    QString imei() override { return QStringLiteral("356938035643809"); }
    QString imsi() override { return QStringLiteral("724051234567890"); }
    QString operadora() override { return QStringLiteral("VIVO"); }
    double nivelSinal() override { return 17; }
    QString fabricante() override { return QStringLiteral("ZTE CORPORATION"); }
    QString modeloModem() override { return QStringLiteral("MF626"); }
    QString firmware() override { return QStringLiteral("BD_MF626V1.0.0B05"); }

    QStringList portasPresentes{QStringLiteral("COM1"), QStringLiteral("COM3")};
    bool respostaEmLinha = true;
    int respostaSincronismo = 1;
    QStringList chamadas;

private:
    int m_modelo = modNenhum;
    QString m_porta;
    bool m_ativo = false;
};

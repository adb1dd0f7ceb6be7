// The GSM modem over a serial port, spoken to with AT commands; a port name ("COM3") reaches its
// device file through the mapping given.
#pragma once

#include "platform/modemsms.h"

#include <functional>
#include <memory>

class QSerialPort;

class ModemSmsSerial : public ModemSms {
public:
    explicit ModemSmsSerial(std::function<QString(const QString& porta)> dispositivo, int esperaMs = 30000);
    ~ModemSmsSerial() override;

    void setModelo(int modelo) override { m_modelo = modelo; }
    void setPorta(const QString& porta) override { m_porta = porta; }
    void setVelocidade(int bps) override { m_velocidade = bps; }
    QStringList portas() const override;

    void ativar() override;
    void desativar() override;
    bool ativo() const override;

    bool emLinha() override;
    int sincronismo() override;
    QString imei() override;
    QString imsi() override;
    QString operadora() override;
    double nivelSinal() override;
    QString fabricante() override;
    QString modeloModem() override;
    QString firmware() override;

private:
    // The lines the modem answered before its final "OK"; throws ModemError on "ERROR" or silence.
    QStringList comando(const QString& at);
    QString umaLinha(const QString& at);
    int registroRede();  // the stat of +CREG

    std::function<QString(const QString&)> m_dispositivo;
    int m_esperaMs;
    int m_modelo = modNenhum;
    QString m_porta;
    int m_velocidade = 115200;
    std::unique_ptr<QSerialPort> m_serial;
};

#include "platform/sms/modemserial.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPort>

ModemSmsSerial::ModemSmsSerial(std::function<QString(const QString&)> dispositivo, int esperaMs)
    : m_dispositivo(std::move(dispositivo)), m_esperaMs(esperaMs)
{
}

ModemSmsSerial::~ModemSmsSerial() { desativar(); }

QStringList ModemSmsSerial::portas() const
{
    QStringList presentes;
    for (int n = 1; n <= 64; ++n) {
        const QString nome = QStringLiteral("COM%1").arg(n);
        const QString dev = m_dispositivo(nome);
        if (!dev.isEmpty() && QFileInfo::exists(dev))
            presentes << nome;
    }
    return presentes;
}

void ModemSmsSerial::ativar()
{
    if (ativo())
        return;
    if (m_modelo == modNenhum)
        throw ModemError(QStringLiteral("Modelo do modem não informado."));
    const QString dev = m_dispositivo(m_porta);
    if (dev.isEmpty() || !QFileInfo::exists(dev))
        throw ModemError(QStringLiteral("Porta %1 não encontrada.").arg(m_porta));
    auto serial = std::make_unique<QSerialPort>(dev);
    serial->setBaudRate(m_velocidade);
    if (!serial->open(QIODevice::ReadWrite))
        throw ModemError(QStringLiteral("Porta %1 não pôde ser aberta: %2").arg(m_porta, serial->errorString()));
    m_serial = std::move(serial);
    try {
        comando(QStringLiteral("ATE0"));  // no echo: the answers hold only the modem's lines
        comando(QStringLiteral("AT"));
    } catch (const ModemError&) {
        desativar();
        throw;
    }
}

void ModemSmsSerial::desativar()
{
    if (m_serial)
        m_serial->close();
    m_serial.reset();
}

bool ModemSmsSerial::ativo() const { return m_serial && m_serial->isOpen(); }

QStringList ModemSmsSerial::comando(const QString& at)
{
    if (!ativo())
        throw ModemError(QStringLiteral("Modem desativado."));
    m_serial->readAll();
    m_serial->write((at + QLatin1Char('\r')).toLatin1());
    QByteArray lido;
    QDeadlineTimer prazo(m_esperaMs);
    m_serial->waitForBytesWritten(m_esperaMs);
    while (!prazo.hasExpired()) {
        if (m_serial->waitForReadyRead(int(prazo.remainingTime())))
            lido += m_serial->readAll();
        QStringList linhas;
        for (const QByteArray& l : lido.split('\n')) {
            const QString t = QString::fromLatin1(l).trimmed();
            if (!t.isEmpty() && t != at)
                linhas << t;
        }
        if (!linhas.isEmpty() && linhas.last() == QLatin1String("OK")) {
            linhas.removeLast();
            return linhas;
        }
        if (!linhas.isEmpty() && (linhas.last() == QLatin1String("ERROR") || linhas.last().startsWith(QLatin1String("+CME ERROR"))))
            throw ModemError(QStringLiteral("Modem recusou o comando %1: %2").arg(at, linhas.last()));
    }
    throw ModemError(QStringLiteral("Modem não respondeu."));
}

QString ModemSmsSerial::umaLinha(const QString& at)
{
    const QStringList linhas = comando(at);
    return linhas.isEmpty() ? QString() : linhas.first();
}

int ModemSmsSerial::registroRede()
{
    // "+CREG: <n>,<stat>"
    static const QRegularExpression creg(QStringLiteral("\\+CREG:\\s*\\d+\\s*,\\s*(\\d+)"));
    const QRegularExpressionMatch m = creg.match(comando(QStringLiteral("AT+CREG?")).join(QLatin1Char(' ')));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

bool ModemSmsSerial::emLinha()
{
    const int stat = registroRede();
    return stat == 1 || stat == 5;
}

int ModemSmsSerial::sincronismo()
{
    switch (registroRede()) {
    case 1:
    case 5:
        return 1;
    case 0:
        return 2;
    case 2:
        return 3;
    default:
        return 0;
    }
}

QString ModemSmsSerial::imei() { return umaLinha(QStringLiteral("AT+CGSN")); }
QString ModemSmsSerial::imsi() { return umaLinha(QStringLiteral("AT+CIMI")); }

QString ModemSmsSerial::operadora()
{
    // "+COPS: 0,0,"VIVO",2"
    static const QRegularExpression cops(QStringLiteral("\"([^\"]*)\""));
    const QRegularExpressionMatch m = cops.match(umaLinha(QStringLiteral("AT+COPS?")));
    return m.hasMatch() ? m.captured(1) : QString();
}

double ModemSmsSerial::nivelSinal()
{
    // "+CSQ: 17,99"
    static const QRegularExpression csq(QStringLiteral("\\+CSQ:\\s*(\\d+)"));
    const QRegularExpressionMatch m = csq.match(umaLinha(QStringLiteral("AT+CSQ")));
    return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

QString ModemSmsSerial::fabricante() { return umaLinha(QStringLiteral("AT+CGMI")); }
QString ModemSmsSerial::modeloModem() { return umaLinha(QStringLiteral("AT+CGMM")); }
QString ModemSmsSerial::firmware() { return umaLinha(QStringLiteral("AT+CGMR")); }

// Sending an e-mail: one message with named fields, sent through an interface so that tests
// record instead of sending. The SMTP sender goes over libcurl; its password is never logged.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

struct MailMessage {
    QString origemEmail;  // sender address
    QString deNome;       // sender name
    QString titulo;       // subject
    QString destinoEmail; // the one recipient
    QString texto;        // plain-text body
    QString pathAnexo;    // attachment folder, ending with the separator
    QString arquivoAnexo; // attachment file name; no attachment unless both are given
    bool confirmacaoLeitura = true;
};

struct SmtpSettings {
    QString host = QStringLiteral("127.0.0.1");
    QString port = QStringLiteral("25");
    QString user;
    QString password;  // plain, in memory only
    bool tls = true;
    bool ssl = true;
    long timeoutMs = 30000;
};

class MailSender {
public:
    virtual ~MailSender() = default;
    virtual void send(const MailMessage& message) = 0;  // throws UserError with the cause
};

class SmtpMailSender : public MailSender {
public:
    explicit SmtpMailSender(SmtpSettings settings) : m_settings(std::move(settings)) {}
    void send(const MailMessage& message) override;
    // SSL on: implicit TLS (smtps); else TLS on: STARTTLS required; else plain.
    QString url() const;

private:
    SmtpSettings m_settings;
};

class RecordingMailSender : public MailSender {
public:
    void send(const MailMessage& message) override { sent.push_back(message); }
    std::vector<MailMessage> sent;
};

// The message as it goes on the wire (headers without line breaks of the caller's).
QByteArray mimeMessage(const MailMessage& message);

#include "platform/mailsender.h"

#include "core/usererror.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <curl/curl.h>

namespace mailsender_cpp {

// A caller's value never adds header lines of its own.
QString oneLine(const QString& v)
{
    QString s = v;
    s.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s.trimmed();
}

QByteArray encodedWord(const QString& v)
{
    const QString s = oneLine(v);
    bool ascii = true;
    for (const QChar c : s)
        ascii = ascii && c.unicode() < 127 && c.unicode() >= 32;
    return ascii ? s.toLatin1() : "=?UTF-8?B?" + s.toUtf8().toBase64() + "?=";
}

QByteArray base64Lines(const QByteArray& data)
{
    const QByteArray b = data.toBase64();
    QByteArray out;
    for (qsizetype i = 0; i < b.size(); i += 76)
        out += b.mid(i, 76) + "\r\n";
    return out;
}

struct Upload {
    QByteArray data;
    qsizetype pos = 0;
};

size_t readUpload(char* buffer, size_t size, size_t count, void* user)
{
    auto* u = static_cast<Upload*>(user);
    const qsizetype n = qMin<qsizetype>(qsizetype(size * count), u->data.size() - u->pos);
    memcpy(buffer, u->data.constData() + u->pos, size_t(n));
    u->pos += n;
    return size_t(n);
}

}  // namespace mailsender_cpp

QByteArray mimeMessage(const MailMessage& m)
{
    using namespace mailsender_cpp;
    QByteArray h;
    h += "From: " + encodedWord(m.deNome) + " <" + oneLine(m.origemEmail).toUtf8() + ">\r\n";
    h += "To: <" + oneLine(m.destinoEmail).toUtf8() + ">\r\n";
    h += "Subject: " + encodedWord(m.titulo) + "\r\n";
    h += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    if (m.confirmacaoLeitura)
        h += "Disposition-Notification-To: <" + oneLine(m.origemEmail).toUtf8() + ">\r\n";
    h += "MIME-Version: 1.0\r\n";
    const QByteArray body = "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                            + base64Lines(m.texto.toUtf8());
    if (m.pathAnexo.isEmpty() || m.arquivoAnexo.isEmpty())
        return h + body;
    QFile f(m.pathAnexo + m.arquivoAnexo);
    if (!f.open(QIODevice::ReadOnly))
        throw UserError(QStringLiteral("Anexo não encontrado: %1").arg(m.pathAnexo + m.arquivoAnexo), f.errorString());
    const QByteArray boundary = "dz-" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    h += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    h += "--" + boundary + "\r\n" + body;
    h += "--" + boundary + "\r\nContent-Type: application/octet-stream; name=\"" + encodedWord(m.arquivoAnexo)
         + "\"\r\nContent-Description: \r\nContent-Disposition: inline; filename=\"" + encodedWord(m.arquivoAnexo)
         + "\"\r\nContent-Transfer-Encoding: base64\r\n\r\n" + base64Lines(f.readAll());
    h += "--" + boundary + "--\r\n";
    return h;
}

QString SmtpMailSender::url() const
{
    return QStringLiteral("%1://%2:%3").arg(m_settings.ssl ? QStringLiteral("smtps") : QStringLiteral("smtp"),
                                            m_settings.host, m_settings.port);
}

void SmtpMailSender::send(const MailMessage& message)
{
    using namespace mailsender_cpp;
    Upload upload{mimeMessage(message)};
    CURL* c = curl_easy_init();
    if (!c)
        throw UserError(QStringLiteral("Não foi possível preparar o envio do email"));
    char error[CURL_ERROR_SIZE] = {};
    const QByteArray u = url().toUtf8(), user = m_settings.user.toUtf8(), pass = m_settings.password.toUtf8();
    const QByteArray from = "<" + oneLine(message.origemEmail).toUtf8() + ">";
    const QByteArray to = "<" + oneLine(message.destinoEmail).toUtf8() + ">";
    curl_slist* rcpt = curl_slist_append(nullptr, to.constData());
    curl_easy_setopt(c, CURLOPT_URL, u.constData());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, m_settings.timeoutMs);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    if (!m_settings.ssl)
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(m_settings.tls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    if (!user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, pass.constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &readUpload);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    const CURLcode rc = curl_easy_perform(c);
    curl_slist_free_all(rcpt);
    curl_easy_cleanup(c);
    if (rc != CURLE_OK)
        throw UserError(QString::fromUtf8(error[0] ? error : curl_easy_strerror(rc)));
}

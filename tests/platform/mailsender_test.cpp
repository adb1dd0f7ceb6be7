#include "core/usererror.h"
#include "platform/mailsender.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A local SMTP sink for one session: prints its port, keeps what it received in a file, and
// refuses every login when asked to.
const char* kSmtpSinkScript = R"PY(
import socket, sys
refuse = sys.argv[2] == "refuse"
s = socket.socket(); s.bind(("127.0.0.1", 0)); s.listen(1)
print(s.getsockname()[1], flush=True)
c, _ = s.accept(); f = c.makefile("rb"); out = open(sys.argv[1], "wb")
def send(t): c.sendall((t + "\r\n").encode())
send("220 sink")
while True:
    line = f.readline()
    if not line: break
    out.write(line); cmd = line.decode().strip().upper()
    if cmd.startswith("EHLO"): send("250-sink"); send("250 AUTH PLAIN LOGIN")
    elif cmd.startswith("AUTH"): send("535 5.7.8 Authentication failed" if refuse else "235 ok")
    elif cmd == "DATA":
        send("354 go")
        while True:
            l = f.readline(); out.write(l)
            if l in (b".\r\n", b""): break
        send("250 queued")
    elif cmd == "QUIT": send("221 bye"); break
    else: send("250 ok")
out.close()
)PY";

struct SmtpSink {
    QTemporaryDir dir;
    QProcess proc;
    QString port;
    explicit SmtpSink(bool refuse = false)
    {
        QFile script(dir.filePath(u"sink.py"_s));
        script.open(QIODevice::WriteOnly);
        script.write(kSmtpSinkScript);
        script.close();
        proc.start(u"python3"_s, {script.fileName(), dir.filePath(u"recebido"_s), refuse ? u"refuse"_s : u"ok"_s});
        proc.waitForStarted();
        while (!proc.canReadLine() && proc.waitForReadyRead(10000)) {
        }
        port = QString::fromLatin1(proc.readLine()).trimmed();
    }
    QByteArray received()
    {
        proc.waitForFinished(10000);
        QFile f(dir.filePath(u"recebido"_s));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

SmtpSettings smtpSemCifra(const QString& port)
{
    SmtpSettings s;
    s.port = port;
    s.tls = false;
    s.ssl = false;
    s.timeoutMs = 10000;
    return s;
}

MailMessage mensagemBoleto()
{
    MailMessage m;
    m.origemEmail = u"loja@exemplo.com.br"_s;
    m.deNome = u"Loja Centro"_s;
    m.titulo = u"Boleto de março"_s;
    m.destinoEmail = u"cliente@exemplo.com.br"_s;
    m.texto = u"Segue o boleto.\nObrigado."_s;
    return m;
}

}  // namespace

TEST(EnvioEmail, AMessageReachesTheServerWithAndWithoutAttachment)
{
    QTemporaryDir anexos;
    QFile pdf(anexos.filePath(u"boleto.pdf"_s));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4 teste");
    pdf.close();
    for (bool comAnexo : {false, true}) {
        SCOPED_TRACE(comAnexo);
        SmtpSink sink;
        ASSERT_FALSE(sink.port.isEmpty());
        MailMessage m = mensagemBoleto();
        if (comAnexo) {
            m.pathAnexo = anexos.path() + u'/';
            m.arquivoAnexo = u"boleto.pdf"_s;
        }
        SmtpMailSender(smtpSemCifra(sink.port)).send(m);
        const QByteArray got = sink.received();
        EXPECT_TRUE(got.contains("MAIL FROM:<loja@exemplo.com.br>"));
        EXPECT_TRUE(got.contains("RCPT TO:<cliente@exemplo.com.br>"));
        EXPECT_TRUE(got.contains("Subject: =?UTF-8?B?" + u"Boleto de março"_s.toUtf8().toBase64() + "?="));
        EXPECT_TRUE(got.contains("Disposition-Notification-To: <loja@exemplo.com.br>"));
        EXPECT_TRUE(got.contains(u"Segue o boleto.\nObrigado."_s.toUtf8().toBase64()));
        EXPECT_EQ(got.contains("Content-Disposition: inline; filename=\"boleto.pdf\""), comAnexo);
        EXPECT_EQ(got.contains(QByteArray("%PDF-1.4 teste").toBase64()), comAnexo);
    }
}

TEST(EnvioEmail, ARefusedLoginIsAnErrorWithItsCauseAndHeadersTakeNoLineBreaks)
{
    SmtpSink sink(true);
    SmtpSettings s = smtpSemCifra(sink.port);
    s.user = u"loja"_s;
    s.password = u"segredo"_s;
    try {
        SmtpMailSender(s).send(mensagemBoleto());
        ADD_FAILURE() << "sent";
    } catch (const UserError& e) {
        EXPECT_FALSE(e.message().isEmpty());
        EXPECT_FALSE(e.message().contains(u"segredo"_s));
    }
    sink.received();

    MailMessage m = mensagemBoleto();
    m.titulo = u"Oi\r\nBcc: todos@exemplo.com"_s;
    EXPECT_FALSE(mimeMessage(m).contains("\r\nBcc:"));
    m.pathAnexo = u"/nao/existe/"_s;
    m.arquivoAnexo = u"x.pdf"_s;
    EXPECT_THROW(mimeMessage(m), UserError);
}

TEST(EnvioEmail, TheSslAndTlsFlagsChooseHowTheConnectionIsSecured)
{
    SmtpSettings s;
    s.host = u"smtp.exemplo.com.br"_s;
    s.port = u"465"_s;
    EXPECT_EQ(SmtpMailSender(s).url(), u"smtps://smtp.exemplo.com.br:465"_s);
    s.ssl = false;
    EXPECT_EQ(SmtpMailSender(s).url(), u"smtp://smtp.exemplo.com.br:465"_s);
}

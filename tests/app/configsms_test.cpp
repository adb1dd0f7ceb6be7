// The SMS modem settings against a recording modem: what opens, what is refused before switching
// on, what is written only after a switch-on that worked, the status texts and the switch-off.
#include "app/fconfigsms.h"
#include "core/inifile.h"
#include "platform/modemsms.h"
#include "tests/support/recordingdialogs.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct SmsFrame {
    QString ini() const { return dir.filePath(u"RavoSMS.ini"_s); }
    void escreve(const QString& texto)
    {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toLatin1());
    }
    QString lido(const QString& chave) const { return IniFile(ini()).readString(u"CONFIG"_s, chave, u"(nada)"_s); }
    QComboBox* combo(TfConfigSMS& f, const char* nome) { return f.findChild<QComboBox*>(QString::fromLatin1(nome)); }

    QTemporaryDir dir;
    RecordingDialogs dialogs;
    RecordingModemSms modem;
};

}  // namespace

TEST(TfConfigSMS, OpensWithWhatTheFileNamesOrTheDefaults)
{
    struct Caso { const char* behaviour; const char* arquivo; const char* modelo; const char* porta; const char* velocidade; };
    const Caso casos[] = {
        {"no file: none, COM1 and 115200", nullptr, "modNenhum", "COM1", "115200"},
        {"a file's choice", "[config]\r\nmodelo=modZTE\r\nPorta=COM3\r\nVelocidade=9600\r\n", "modZTE", "COM3", "9600"},
        {"a port the workstation lacks selects none", "[CONFIG]\r\nModelo=modDaruma\r\nPorta=COM9\r\n", "modDaruma", "",
         "115200"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.behaviour);
        SmsFrame f;
        if (c.arquivo)
            f.escreve(QString::fromLatin1(c.arquivo));
        TfConfigSMS form(f.modem, f.ini());
        EXPECT_EQ(form.windowTitle(), u"Dazuziv Ezirozired - Config SMS"_s);
        EXPECT_EQ(f.combo(form, "cbModelo")->currentText(), QString::fromLatin1(c.modelo));
        EXPECT_EQ(f.combo(form, "cbPorta")->currentText(), QString::fromLatin1(c.porta));
        EXPECT_EQ(f.combo(form, "cbVelocidade")->currentText(), QString::fromLatin1(c.velocidade));
        EXPECT_FALSE(form.findChild<QMenu*>(u"mnuInformacoes"_s)->isEnabled());
        EXPECT_EQ(form.findChild<QPushButton*>(u"btnAtivar"_s)->text(), u"Ativar"_s);
    }
}

TEST(TfConfigSMS, OnlyASwitchOnThatWorkedIsWritten)
{
    SmsFrame f;
    TfConfigSMS form(f.modem, f.ini());
    // A speed that is not a whole number never reaches the modem.
    f.combo(form, "cbModelo")->setCurrentText(u"modZTE"_s);
    f.combo(form, "cbVelocidade")->setCurrentText(u"11520O"_s);
    form.btnAtivarClick();
    EXPECT_EQ(f.dialogs.lastMessage(), u"Velocidade inválida: informe um número inteiro."_s);
    EXPECT_FALSE(f.modem.chamadas.contains(u"ativar"_s));
    EXPECT_FALSE(QFile::exists(f.ini()));

    // A switch-on that fails writes nothing and stays off.
    f.combo(form, "cbVelocidade")->setCurrentText(u"9600"_s);
    f.combo(form, "cbModelo")->setCurrentText(u"modNenhum"_s);
    form.btnAtivarClick();
    EXPECT_EQ(f.dialogs.lastMessage(), u"Modelo do modem não informado."_s);
    EXPECT_FALSE(QFile::exists(f.ini()));
    EXPECT_EQ(form.findChild<QPushButton*>(u"btnAtivar"_s)->text(), u"Ativar"_s);

    // One that works writes the three keys and opens the menu.
    f.combo(form, "cbModelo")->setCurrentText(u"modZTE"_s);
    f.combo(form, "cbPorta")->setCurrentText(u"COM3"_s);
    form.btnAtivarClick();
    EXPECT_EQ(f.modem.chamadas.mid(f.modem.chamadas.size() - 4),
              (QStringList{u"modelo 2"_s, u"porta COM3"_s, u"velocidade 9600"_s, u"ativar"_s}));
    EXPECT_EQ(f.lido(u"Modelo"_s), u"modZTE"_s);
    EXPECT_EQ(f.lido(u"Porta"_s), u"COM3"_s);
    EXPECT_EQ(f.lido(u"Velocidade"_s), u"9600"_s);
    EXPECT_EQ(form.findChild<QPushButton*>(u"btnAtivar"_s)->text(), u"Desativar"_s);
    EXPECT_TRUE(form.findChild<QMenu*>(u"mnuInformacoes"_s)->isEnabled());

    // Each status item shows its text.
    struct Caso { const char* item; QString mensagem; };
    const Caso casos[] = {
        {"Em linha?", u"SMS em linha"_s},
        {"Sincronismo", u"Sincronismo Atual: Sincronizado."_s},
        {"IMEI", u"IMEI: \n\n356938035643809"_s},
        {"IMSI", u"IMSI: \n\n724051234567890"_s},
        {"Operadora", u"Operadora: \n\nVIVO"_s},
        {"Nível de Sinal", u"Nível de Sinal: \n\n17"_s},
        {"Fabricante", u"Fabricante: \n\nZTE CORPORATION"_s},
        {"Modelo", u"Modelo modem: \n\nMF626"_s},
        {"Firmware", u"Firmware: \n\nBD_MF626V1.0.0B05"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        for (QAction* a : form.findChild<QMenu*>(u"mnuInformacoes"_s)->actions()) {
            if (a->text() == QString::fromUtf8(c.item))
                a->trigger();
        }
        EXPECT_EQ(f.dialogs.lastMessage(), c.mensagem);
    }
    f.modem.respostaEmLinha = false;
    f.modem.respostaSincronismo = 3;
    EXPECT_EQ(form.informacao(u"Em linha?"_s), u"SMS não está em linha."_s);
    EXPECT_EQ(form.informacao(u"Sincronismo"_s), u"Sincronismo Atual: Buscando rede..."_s);

    // Closing switches the modem off; the file keeps the last working choice.
    form.close();
    EXPECT_FALSE(f.modem.ativo());
    EXPECT_EQ(f.modem.chamadas.last(), u"desativar"_s);
    EXPECT_EQ(f.lido(u"Porta"_s), u"COM3"_s);
}

TEST(ModemSms, ComPortsMapToDeviceFilesThroughTheWorkstationSetting)
{
    const IniFile estacao = IniFile::fromText(u"[PORTAS_SERIAIS]\r\nCOM3=/dev/ttyUSB0\r\n"_s);
    struct Caso { const char* porta; const char* dispositivo; };
    const Caso casos[] = {{"COM1", "/dev/ttyS0"}, {"com3", "/dev/ttyUSB0"}, {"COM64", "/dev/ttyS63"},
                          {"COM65", ""},          {"COM0", ""},             {"/dev/sda", ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porta);
        EXPECT_EQ(dispositivoDaPorta(estacao, QString::fromLatin1(c.porta)), QString::fromLatin1(c.dispositivo));
    }
}

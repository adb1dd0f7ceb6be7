#include "app/fconfigsms.h"

#include "core/dialogs.h"
#include "core/inifile.h"
#include "platform/modemsms.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace fconfigsms {
namespace {

const QString kSecao = u"CONFIG"_s;

// The items of "Informações" and how each shows the modem's answer.
struct ItemInformacao {
    const char* texto;
    const char* nome;
    std::function<QString(ModemSms&)> mensagem;
};

QString comLinhas(const char* titulo, const QString& valor) { return QString::fromUtf8(titulo) + u"\n\n"_s + valor; }

const QList<ItemInformacao>& itens()
{
    static const QList<ItemInformacao> lista = {
        {"Em linha?", "mniEmLinha",
         [](ModemSms& m) { return m.emLinha() ? u"SMS em linha"_s : u"SMS não está em linha."_s; }},
        {"Sincronismo", "mniSincronismo",
         [](ModemSms& m) {
             static const QStringList estados{u"Erro."_s, u"Sincronizado."_s, u"Não sincronizado."_s, u"Buscando rede..."_s};
             return u"Sincronismo Atual: "_s + estados.value(m.sincronismo());
         }},
        {"IMEI", "mniIMEI", [](ModemSms& m) { return comLinhas("IMEI: ", m.imei()); }},
        {"IMSI", "mniIMSI", [](ModemSms& m) { return comLinhas("IMSI: ", m.imsi()); }},
        {"Operadora", "mniOperadora", [](ModemSms& m) { return comLinhas("Operadora: ", m.operadora()); }},
        {"Nível de Sinal", "mniNivelSinal",
         [](ModemSms& m) { return comLinhas("Nível de Sinal: ", QString::number(m.nivelSinal())); }},
        {"Fabricante", "mniFabricante", [](ModemSms& m) { return comLinhas("Fabricante: ", m.fabricante()); }},
        {"Modelo", "mniModelo", [](ModemSms& m) { return comLinhas("Modelo modem: ", m.modeloModem()); }},
        {"Firmware", "mniFirmware", [](ModemSms& m) { return comLinhas("Firmware: ", m.firmware()); }},
    };
    return lista;
}

}  // namespace
}  // namespace fconfigsms


TfConfigSMS::TfConfigSMS(ModemSms& modem, const QString& arquivoIni, QWidget* parent)
    : QDialog(parent), m_modem(modem), m_arquivoIni(arquivoIni)
{
    monta();
}

TfConfigSMS::TfConfigSMS(std::unique_ptr<ModemSms> modem, const QString& arquivoIni, QWidget* parent)
    : QDialog(parent), m_proprio(std::move(modem)), m_modem(*m_proprio), m_arquivoIni(arquivoIni)
{
    monta();
}

TfConfigSMS::~TfConfigSMS()
{
    m_modem.desativar();
}

void TfConfigSMS::monta()
{
    setObjectName(u"fConfigSMS"_s);
    setWindowTitle(u"Dazuziv Ezirozired - Config SMS"_s);
    auto* barra = new QMenuBar(this);
    m_mnuInformacoes = barra->addMenu(u"Informações"_s);
    m_mnuInformacoes->setObjectName(u"mnuInformacoes"_s);
    for (const fconfigsms::ItemInformacao& item : fconfigsms::itens()) {
        QAction* a = m_mnuInformacoes->addAction(QString::fromUtf8(item.texto));
        a->setObjectName(QString::fromLatin1(item.nome));
        const QString texto = QString::fromUtf8(item.texto);
        connect(a, &QAction::triggered, this, [this, texto] {
            const QString m = informacao(texto);
            if (!m.isEmpty())
                MostraMensagem(m, MsgKind::Informacao);
        });
    }

    auto* grupo = new QGroupBox(u"Configuração"_s, this);
    auto* form = new QFormLayout(grupo);
    m_cbModelo = new QComboBox(grupo);
    m_cbModelo->setObjectName(u"cbModelo"_s);
    m_cbModelo->addItems(ModemSms::nomesModelos());
    m_cbPorta = new QComboBox(grupo);
    m_cbPorta->setObjectName(u"cbPorta"_s);
    m_cbPorta->addItems(m_modem.portas());
    m_cbVelocidade = new QComboBox(grupo);
    m_cbVelocidade->setObjectName(u"cbVelocidade"_s);
    m_cbVelocidade->setEditable(true);
    m_cbVelocidade->addItems({u"9600"_s, u"115200"_s});
    form->addRow(u"Modelo"_s, m_cbModelo);
    form->addRow(u"Porta"_s, m_cbPorta);
    form->addRow(u"Velocidade"_s, m_cbVelocidade);
    m_btnAtivar = new QPushButton(u"Ativar"_s, this);
    m_btnAtivar->setObjectName(u"btnAtivar"_s);
    connect(m_btnAtivar, &QPushButton::clicked, this, &TfConfigSMS::btnAtivarClick);

    auto* v = new QVBoxLayout(this);
    v->setMenuBar(barra);
    v->addWidget(grupo);
    v->addWidget(m_btnAtivar);

    // What was read selects the lists' entries; a value the list lacks selects nothing.
    const IniFile ini(m_arquivoIni);
    m_cbModelo->setCurrentIndex(m_cbModelo->findText(ini.readString(fconfigsms::kSecao, u"Modelo"_s, u"modNenhum"_s)));
    m_cbPorta->setCurrentIndex(m_cbPorta->findText(ini.readString(fconfigsms::kSecao, u"Porta"_s, u"COM1"_s)));
    m_cbVelocidade->setCurrentText(ini.readString(fconfigsms::kSecao, u"Velocidade"_s, u"115200"_s));
    mostraEstado();
}

void TfConfigSMS::mostraEstado()
{
    const bool ligado = m_modem.ativo();
    m_btnAtivar->setText(ligado ? u"Desativar"_s : u"Ativar"_s);
    m_mnuInformacoes->setEnabled(ligado);
    for (QAction* a : m_mnuInformacoes->actions())
        a->setEnabled(ligado);
}

void TfConfigSMS::btnAtivarClick()
{
    if (m_modem.ativo()) {
        m_modem.desativar();
        mostraEstado();
        return;
    }
    bool numero = false;
    const int velocidade = m_cbVelocidade->currentText().trimmed().toInt(&numero);
    if (!numero || velocidade <= 0) {
        MostraMensagem(u"Velocidade inválida: informe um número inteiro."_s, MsgKind::Erro);
        return;
    }
    try {
        m_modem.setModelo(qMax(0, m_cbModelo->currentIndex()));
        m_modem.setPorta(m_cbPorta->currentText());
        m_modem.setVelocidade(velocidade);
        m_modem.ativar();
    } catch (const ModemError& e) {
        MostraMensagem(e.message(), MsgKind::Erro);
        mostraEstado();
        return;
    }
    mostraEstado();
    // Only a combination that worked is kept.
    IniFile ini(m_arquivoIni);
    ini.writeString(fconfigsms::kSecao, u"Modelo"_s, m_cbModelo->currentText());
    ini.writeString(fconfigsms::kSecao, u"Porta"_s, m_cbPorta->currentText());
    ini.writeString(fconfigsms::kSecao, u"Velocidade"_s, m_cbVelocidade->currentText().trimmed());
    if (!ini.save())
        MostraMensagem(u"Não foi possível gravar "_s + m_arquivoIni + u": "_s + ini.errorString(), MsgKind::Erro);
}

QString TfConfigSMS::informacao(const QString& item)
{
    for (const fconfigsms::ItemInformacao& i : fconfigsms::itens()) {
        if (QString::fromUtf8(i.texto) != item)
            continue;
        try {
            return i.mensagem(m_modem);
        } catch (const ModemError& e) {
            MostraMensagem(e.message(), MsgKind::Erro);
            return {};
        }
    }
    return {};
}

void TfConfigSMS::closeEvent(QCloseEvent* event)
{
    m_modem.desativar();
    mostraEstado();
    QDialog::closeEvent(event);
}

void TfConfigSMS::done(int result)
{
    m_modem.desativar();
    mostraEstado();
    QDialog::done(result);
}

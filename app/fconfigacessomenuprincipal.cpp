#include "app/fconfigacessomenuprincipal.h"

#include "core/dialogs.h"
#include "core/inifile.h"
#include "data/dmcon.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kSecao = QStringLiteral("MenuPrincipal");
const QString kChave = QStringLiteral("AbrirVururidavo");

}  // namespace

TfConfigAcessoMenuPrincipal::TfConfigAcessoMenuPrincipal(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fConfigAcessoMenuPrincipal"));
    setWindowTitle(QStringLiteral("Dazuziv Ezirozired - Configurações"));
    auto* root = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QStringLiteral("Configurações"), this);
    auto* g = new QVBoxLayout(grupo);
    g->addWidget(new QLabel(QStringLiteral("Abertura Dazuziv Ezirozired"), grupo));
    chkAbrirVururidavo = new QCheckBox(QStringLiteral("Abrir o Vururidavo mais de uma vez"), grupo);
    chkAbrirVururidavo->setObjectName(QStringLiteral("chkAbrirVururidavo"));
    g->addWidget(chkAbrirVururidavo);
    root->addWidget(grupo);
    auto* botoes = new QHBoxLayout;
    btnGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    btnGravar->setObjectName(QStringLiteral("btnGravar"));
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    botoes->addWidget(btnGravar);
    botoes->addWidget(btnFechar);
    root->addLayout(botoes);
    connect(btnGravar, &QPushButton::clicked, this, &TfConfigAcessoMenuPrincipal::btnGravarClick);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    le();
}

void TfConfigAcessoMenuPrincipal::le()
{
    const IniFile ini(TdmCon::arquivoEndereco());
    chkAbrirVururidavo->setChecked(ini.readBool(kSecao, kChave, true));
}

void TfConfigAcessoMenuPrincipal::btnGravarClick()
{
    setEnabled(false);
    IniFile ini(TdmCon::arquivoEndereco());
    ini.writeBool(kSecao, kChave, chkAbrirVururidavo->isChecked());
    const bool ok = ini.save();
    le();
    if (ok)
        MostraMensagem(QStringLiteral("Configuração gravada com sucesso."));
    else
        MostraMensagem(QStringLiteral("Configuração não gravada: ") + ini.errorString());
    setEnabled(true);
}

#include "registers/fconsultacnpj.h"

#include "core/dialogs.h"
#include "core/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

struct Caixa {
    const char* nome;
    const char* rotulo;
};
const Caixa kCaixas[] = {
    {"EdtTipo", "Tipo de Empresa"},  {"edtRazaoSocial", "Razão Social"}, {"edtFantasia", "Fantasia"},
    {"EdtEndereco", "Endereço:"},    {"EdtNumero", "Número"},             {"EdtComplemento", "Complemento"},
    {"edtBairro", "Bairro"},         {"edtCidade", "Cidade"},             {"edtUF", "UF"},
    {"edtCep", "CEP"},               {"EdtSituacao", "Situação"},         {"edtIE", "Informe a I.E."},
    {"edtEnderecoEmail", "Endereço Eletrônico"}, {"edtTeleFone", "Telefone"}, {"EdtCNAE1", "CNAE Principal"},
};

}  // namespace

TfConsultaCNPJ::TfConsultaCNPJ(RegistrosDeclarados& basicos, RegistrosClientes& clientes, AmbienteCNPJ ambiente,
                               const QString& cnpjInicial, QWidget* parent)
    : QDialog(parent), m_cadastro(basicos, clientes, std::move(ambiente))
{
    setObjectName(u"fConsultaCNPJ"_s);
    setWindowTitle(u"Dazuziv Ezirozired - Consulta por CNPJ "_s);
    // The services' addresses may be set per installation ([CNPJ] in Endereco.ini).
    const std::pair<TVIRuCNPJProvedorWS, const char*> chaves[] = {
        {cwsBrasilAPI, "BRASILAPI"}, {cwsReceitaWS, "RECEITAWS"}, {cwsCNPJWS, "CNPJWS"}};
    for (const auto& [provedor, chave] : chaves) {
        const QString url = LerIni(u"Endereco.ini"_s, u"CNPJ"_s, QString::fromLatin1(chave)).trimmed();
        if (!url.isEmpty())
            m_consulta.EnderecoBase[provedor] = url;
    }
    m_consulta.ProxyPorta = u"8080"_s;
    m_consulta.PesquisarIBGE = false;

    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    raiz->addLayout(g);
    auto* cnpj = new QLineEdit(this);
    cnpj->setObjectName(u"EdtCNPJ"_s);
    cnpj->setInputMask(u"00.000.000/0000-00;_"_s);
    m_caixas.insert(u"EdtCNPJ"_s, cnpj);
    g->addWidget(new QLabel(u"Digite o CNPJ:"_s, this), 0, 0);
    g->addWidget(cnpj, 1, 0);
    cbbProvedor = new QComboBox(this);
    cbbProvedor->setObjectName(u"cbbProvedor"_s);
    const char* nomes[] = {"cwsNenhum", "cwsBrasilAPI", "cwsReceitaWS", "cwsCNPJWS"};
    for (int i = 0; i < 4; ++i)
        cbbProvedor->addItem(QString::fromLatin1(nomes[i]), i);
    cbbProvedor->setCurrentIndex(2);
    g->addWidget(new QLabel(u"Provedor"_s, this), 0, 1);
    g->addWidget(cbbProvedor, 1, 1);
    auto* consultar = new QPushButton(u"Consultar"_s, this);
    consultar->setObjectName(u"btnConsultar"_s);
    connect(consultar, &QPushButton::clicked, this, &TfConsultaCNPJ::btnConsultarClick);
    g->addWidget(consultar, 1, 2);
    int i = 0;
    for (const Caixa& c : kCaixas) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(c.nome));
        m_caixas.insert(e->objectName(), e);
        const int linha = 2 + (i / 3) * 2, coluna = i % 3;
        g->addWidget(new QLabel(QString::fromUtf8(c.rotulo), this), linha, coluna);
        g->addWidget(e, linha + 1, coluna);
        ++i;
    }
    raiz->addWidget(new QLabel(u"CNAE Secundário(s)"_s, this));
    ListCNAE2 = new QListWidget(this);
    ListCNAE2->setObjectName(u"ListCNAE2"_s);
    raiz->addWidget(ListCNAE2, 1);
    chkEspacos = new QCheckBox(u"Remover espaços duplos dos dados retornados"_s, this);
    chkEspacos->setChecked(true);
    raiz->addWidget(chkEspacos);
    auto* botoes = new QHBoxLayout;
    auto* ok = new QPushButton(u"&Cadastrar / Atualizar"_s, this);
    ok->setObjectName(u"btnOk"_s);
    connect(ok, &QPushButton::clicked, this, &TfConsultaCNPJ::btnOkClick);
    auto* fechar = new QPushButton(u"&Fechar"_s, this);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(fechar);
    raiz->addLayout(botoes);
    resize(900, 560);
    if (!cnpjInicial.isEmpty())
        cnpj->setText(cnpjInicial);
    cnpj->setFocus();
}

TfConsultaCNPJ::~TfConsultaCNPJ() = default;

void TfConsultaCNPJ::btnConsultarClick()
{
    m_consulta.Provedor = static_cast<TVIRuCNPJProvedorWS>(cbbProvedor->currentData().toInt());
    if (!m_consulta.Consulta(m_caixas[u"EdtCNPJ"_s]->text(), QString(), false)) {
        if (!m_consulta.Erro.isEmpty())
            MostraMensagem(m_consulta.Erro);
        return;
    }
    const std::pair<const char*, const QString*> valores[] = {
        {"EdtTipo", &m_consulta.EmpresaTipo},     {"edtRazaoSocial", &m_consulta.RazaoSocial},
        {"edtFantasia", &m_consulta.Fantasia},    {"EdtEndereco", &m_consulta.Endereco},
        {"EdtNumero", &m_consulta.Numero},        {"EdtComplemento", &m_consulta.Complemento},
        {"edtBairro", &m_consulta.Bairro},        {"edtCidade", &m_consulta.Cidade},
        {"edtUF", &m_consulta.UF},                {"edtCep", &m_consulta.CEP},
        {"EdtSituacao", &m_consulta.Situacao},    {"edtEnderecoEmail", &m_consulta.EndEletronico},
        {"edtTeleFone", &m_consulta.Telefone},    {"EdtCNAE1", &m_consulta.CNAE1}};
    for (const auto& [caixa, valor] : valores)
        m_caixas[QString::fromLatin1(caixa)]->setText(*valor);
    ListCNAE2->clear();
    ListCNAE2->addItems(m_consulta.CNAE2);
}

DadosCNPJ TfConsultaCNPJ::dados() const
{
    const auto t = [this](const char* nome) { return m_caixas.value(QString::fromLatin1(nome))->text(); };
    return {t("EdtCNPJ"),    t("edtRazaoSocial"), t("edtFantasia"), t("EdtEndereco"), t("EdtNumero"),
            t("EdtComplemento"), t("edtBairro"), t("edtCidade"), t("edtUF"), t("edtCep"), t("edtIE"),
            t("edtEnderecoEmail"), t("edtTeleFone")};
}

void TfConsultaCNPJ::btnOkClick()
{
    m_cadastro.perguntaECadastra(dados());
}

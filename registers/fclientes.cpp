#include "registers/fclientes.h"

#include "core/dialogs.h"
#include "data/dataset/dataset.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/register.h"
#include "data/modules/dma.h"
#include "data/modules/registrolojas.h"
#include "core/formatting.h"
#include "platform/consultacep.h"
#include "registers/creditocliente.h"
#include "registers/dmc.h"
#include "registers/registrosclientes.h"
#include "ui/datasetgrid.h"
#include "ui/dateedit.h"
#include "ui/datasetmodel.h"
#include "ui/fieldbinder.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QFileInfo>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ProgramaClientes& programaClientes()
{
    static ProgramaClientes p;
    return p;
}

namespace {

struct Campo {
    const char* campo;
    const char* rotulo;
    int pagina;  // 0 header, 1 "Inf. Pessoais", 2 "Inf. Comerciais", 3 "Trabalho"
};

const Campo kCampos[] = {
    {"CLI_CODIGO", "Código", 0}, {"CLI_CPF_CNPJ", "CPF/CNPJ", 0}, {"CLI_NOME", "Nome", 0},
    {"CLI_SEXO", "Sexo", 0}, {"CLI_TIPO", "Tipo de Pessoa", 0}, {"CLI_FANTASIA", "Fantasia", 0},
    {"CLI_CEP", "CEP", 0}, {"CLI_ENDERECO", "Endereço", 0}, {"CLI_NUMERO", "Número", 0},
    {"CLI_COMPL_ENDERECO", "Complemento", 0}, {"LOC_CODIGO", "Localidade", 0}, {"CLI_BAIRRO", "Bairro", 0},
    {"MUN_CODIGO", "Município", 0}, {"CLI_UF", "UF", 0}, {"PAI_CODIGO", "País", 0},
    {"CLI_CELULAR", "1o. Celular WhatsApp", 0}, {"CLI_CELULAR2", "2o. Celular", 0},
    {"CLI_FONE", "Telefone Fixo 1", 0}, {"CLI_FAX", "Telefone Fixo 2", 0}, {"CLI_EMAIL", "E-mail", 0},
    {"LOJ_CODIGO", "Loja", 0}, {"GPL_CODIGO", "Grupo de Lojas", 0},
    {"CLI_DATANASC", "Data Nascimento", 1}, {"CLI_ESTADOCIVIL", "Estado Civil", 1}, {"COJ_CODIGO", "Cônjuge", 1},
    {"COJ_NOME", "Nome do Cônjuge", 1}, {"CLI_IDENTIDADE", "RG/IE", 1}, {"CLI_ORGAOID", "Órgão Emissor", 1},
    {"CLI_ORGAOUFID", "UF do Órgão", 1}, {"CLI_NACIONALIDADE", "Nacionalidade", 1},
    {"CLI_NATURALIDADE", "Naturalidade", 1}, {"CLI_MAE", "Mãe", 1}, {"CLI_PAI", "Pai", 1},
    {"CLI_TIPORESIDENCIA", "Tipo de Residência", 1}, {"CLI_TEMPO", "Tempo (em meses)", 1},
    {"CLI_VRALUGUEL", "Aluguel", 1}, {"CLI_CONTATO", "Contato", 1}, {"CLI_CONCEITO", "Conceito", 1},
    {"CLI_IM", "Inscrição Municipal", 1}, {"CLI_SUFRAMA", "Suframa", 1}, {"CLI_VEIOLOJA", "Como veio a loja", 1},
    {"CLI_LATITUDE", "Latitude", 1}, {"CLI_LONGITUDE", "Longitude", 1},
    {"CLI_DTPRICOMPRA", "Dt.Pri.Compra", 1}, {"CLI_NUMPRICOMPRA", "Núm.Pri.Compra", 1},
    {"CLI_VLRPRICOMPRA", "Vlr.Pri.Compra", 1}, {"CLI_DTULTCOMPRA", "Dt.Últ.Compra", 1},
    {"CLI_NUMULTCOMPRA", "Núm.Últ.Compra", 1}, {"CLI_VLRULTCOMPRA", "Vlr.Últ.Compra", 1},
    {"CLI_SITUACAO", "Situação", 2}, {"CLI_LIMITE", "Limite", 2}, {"CLI_LIMITE_PARCELA", "Limite por Parcela", 2},
    {"CLI_PERCACRESC", "% Acréscimo", 2}, {"CLI_PERCDESC", "% Desconto", 2}, {"CLI_COMISSAO", "Comissão", 2},
    {"CLI_VENDAAPRAZO", "Venda a Prazo", 2}, {"CLI_CCC", "Conta Corrente", 2}, {"CLI_BOLETO", "Boleto", 2},
    {"CLI_SPC", "SPC", 2}, {"CLI_SERASA", "Serasa", 2}, {"CLI_BLOQUEIO", "Bloqueio", 2},
    {"CLI_PRECO", "Tabela de Preço", 2}, {"FUN_CODIGO", "Vendedor", 2}, {"ROT_CODIGO", "Rota", 2},
    {"CCA_CODIGO", "Carteira", 2}, {"CLI_RENDA", "Valor da Renda", 2},
    {"PRE_CODIGO", "Prestador de Serviços", 1}, {"BAS_CODIGO", "Bandeira", 2}, {"FIA_CODIGO", "Cliente Avalista", 2},
    {"EMP_CODIGO", "Empresa", 3}, {"EMP_NOME", "Nome da Empresa", 3}, {"CLI_CARGO", "Cargo", 3},
};

using Itens = QList<QPair<QString, QString>>;

Itens itensDe(const QString& campo)
{
    if (campo == u"CLI_SEXO")
        return {{u"F"_s, u"FEMININO"_s}, {u"M"_s, u"MASCULINO"_s}};
    if (campo == u"CLI_TIPO")
        return {{u"F"_s, u"F-FÍSICA"_s}, {u"J"_s, u"J-J. CONTRIBUINTE"_s}, {u"L"_s, u"L-J. NÃO CONTRIBUNTE"_s},
                {u"M"_s, u"M-J. ISENTA"_s}, {u"P"_s, u"P-PRODUTOR RURAL"_s}};
    if (campo == u"CLI_ESTADOCIVIL")
        return {{u"C"_s, u"C-CASADO(A)"_s}, {u"D"_s, u"D-DESQUITADO(A)"_s}, {u"J"_s, u"J-JUNTO(A)"_s},
                {u"P"_s, u"P-SEPARADO(A)"_s}, {u"S"_s, u"S-SOLTEIRO(A)"_s}, {u"V"_s, u"V-VIÚVO(A)"_s},
                {u"O"_s, u"O-OUTROS"_s}};
    if (campo == u"CLI_TIPORESIDENCIA")
        return {{u"P"_s, u"PRÓPRIA"_s}, {u"A"_s, u"ALUGADA"_s}, {u"F"_s, u"FINANCIADA"_s}, {u"O"_s, u"OUTROS"_s}};
    if (campo == u"CLI_UF")
        return ufsBrasil();
    if (campo == u"CLI_CONCEITO") {
        Itens r;
        for (char c = 'A'; c <= 'O'; ++c)
            if (c != 'K')
                r.append({QString(QChar(c)), QString(QChar(c))});
        return r;
    }
    return {};
}

}  // namespace

// The customer's lists edited in place: their page, the boxes under the grid, the box whose
// Enter saves, the buttons' suffix and the grid's shade.
struct CampoSateliteCliente {
    const char* campo;
    const char* rotulo;
    bool somenteLeitura;
};
struct PaginaSateliteCliente {
    ServicoClientes::Satelite satelite;
    const char* titulo;
    const char* sufixo;
    std::initializer_list<std::pair<const char*, const char*>> colunas;  // the grid's (field, title)
    std::initializer_list<CampoSateliteCliente> campos;
    const char* campoEnter;
    QColor sombra;
};
namespace {
const PaginaSateliteCliente kPaginasSatelites[] = {
    {ServicoClientes::Satelite::Referencias, "Referências Comerciais", "3",
     {{"REF_CODIGO", "Código"}, {"REF_NOME", "Nome"}, {"REF_FONE1", "Fone"}, {"RFC_VRCOMPROMETIDO", "Valor"}},
     {{"REF_CODIGO", "Código", false}, {"REF_NOME", "Nome", true}, {"REF_FONE1", "Fone", true},
      {"RFC_VRCOMPROMETIDO", "Valor", false}},
     "RFC_VRCOMPROMETIDO", QColor(186, 220, 220)},
    {ServicoClientes::Satelite::Contatos, "Contatos", "2",
     {{"CTC_NOME", "Nome"}, {"CTC_CARGO", "Cargo"}, {"CTC_FONE1", "Telefone 1"}, {"CTC_FONE2", "Telefone 2"},
      {"CTC_FONE3", "Telefone 3"}},
     {{"CTC_NOME", "Nome", false}, {"CTC_CARGO", "Cargo", false}, {"CTC_DEPARTAMENTO", "Departamento", false},
      {"CTC_EMAIL", "E-mail", false}, {"CTC_FONE1", "Telefone 1", false}, {"CTC_FONE2", "Telefone 2", false},
      {"CTC_FONE3", "Telefone 3", false}, {"CTC_CELULAR1", "Celular 1", false}, {"CTC_CELULAR2", "Celular 2", false},
      {"CTC_OBS", "Observação", false}},
     "CTC_OBS", QColor(186, 220, 220)},
    {ServicoClientes::Satelite::Limites, "Limite por Parcela e Limite Loja", "4",
     {{"LOJ_CODIGO", "Loja"}, {"LOJ_NOMEABR", "Nome"}, {"CLP_VALOR", "Limite por Parcela"},
      {"CLP_LIMITELOJA", "Limite Loja"}, {"CLP_GRUPOLOJAS", "Grupo de Lojas"}},
     {{"LOJ_CODIGO", "Loja", false}, {"LOJ_NOMEABR", "Nome", true}, {"CLP_VALOR", "Limite por Parcela", false},
      {"CLP_LIMITELOJA", "Limite Loja", false}, {"CLP_GRUPOLOJAS", "Grupo de Lojas", false}},
     "CLP_GRUPOLOJAS", QColor()},
};

}  // namespace

// The buttons beside a code box: the generic search of a kind, or the register that may hand
// its new code back (CodigoRetorno) into the customer being added or changed.
struct BotaoCodigoCliente {
    const char* campo;
    const char* nome;
    const char* dica;
    const char* kind;    // a search kind, or nullptr for a register
    const char* classe;  // the register's class
    int modulo;
    bool tomaDeVolta;
};
namespace {
const BotaoCodigoCliente kBotoesCodigo[] = {
    {"COJ_CODIGO", "btnPesqConjuge", "Pesquisa ( conjuge )", "CONJ", nullptr, 0, true},
    {"COJ_CODIGO", "btnConjuges", "Cadastro ( cônjuge )", nullptr, "TfConjuges", 31, true},
    {"ROT_CODIGO", "btnPesqRota", "Pesquisa ( rota )", "Rota", nullptr, 0, true},
    {"ROT_CODIGO", "btnRotas", "Cadastro ( rotas )", nullptr, "TfRotas", 31, true},
    {"FUN_CODIGO", "btnPesqVendedor", "Pesquisa ( vendedores )", "Vend", nullptr, 0, true},
    {"FUN_CODIGO", "btnVendedores", "Cadastro ( vendedor )", nullptr, "TfFuncionarios", 2, false},
    {"PRE_CODIGO", "btnPesqPrestador", "Pesquisa ( prestadores )", "Pres", nullptr, 0, true},
    {"PRE_CODIGO", "btnPrestadores", "Cadastro ( prestadores )", nullptr, "TfPrestadores", 2, false},
    {"EMP_CODIGO", "btnPesqEmpresa", "Pesquisa ( empresa )", "Empr", nullptr, 0, true},
    {"EMP_CODIGO", "btnEmpresas", "Cadastro de Empresas", nullptr, "TfEmpresas", 31, true},
    {"CCA_CODIGO", "btnPesqCarteira", "Pesquisa ( carteira )", "CCAR", nullptr, 0, true},
    {"CCA_CODIGO", "btnCarteiras", "Pesquisa ( Carteira )", nullptr, "TfClientesCarteiras", 31, true},
    {"MUN_CODIGO", "btnPesqMunicipio", "Pesquisa ( municípios )", "Muni", nullptr, 0, true},
    {"MUN_CODIGO", "btnMunicipios", "Cadastro ( municípios )", nullptr, "TfMunicipios", 35, false},
    {"MUN_CODENT", "btnPesqMunicipioEnt", "Pesquisa ( municípios )", "Muni", nullptr, 0, true},
    {"MUN_CODCOB", "btnPesqMunicipioCob", "Pesquisa ( municípios )", "Muni", nullptr, 0, true},
    {"PAI_CODIGO", "btnPesqPais", "Pesquisa ( países )", "PAIS", nullptr, 0, true},
    {"PAI_CODIGO", "btnPaises", "Cadastro ( países )", nullptr, "TfPaises", 31, true},
    {"BAS_CODIGO", "btnPesqBandeira", "Pesquisa ( bandeiras )", "BASE", nullptr, 0, true},
    {"BAS_CODIGO", "btnBandeiras", "Cadastro ( bandeiras )", nullptr, "TfBandeirasServicos", 31, true},
    {"GPL_CODIGO", "btnPesqGrupo", "Pesquisa ( grupo )", "GPLJ", nullptr, 0, true},
    {"GPL_CODIGO", "btnGruposLojas", "Cadastro ( grupos de lojas )", nullptr, "TfGruposLojas", 2, false},
    {"LOC_CODIGO", "btnPesqLocalidade", "Pesquisa ( localidade )", "Loca", nullptr, 0, true},
    {"LOC_CODIGO", "btnLocalidades", "Cadastro ( localidades )", nullptr, "TfLocalidades", 31, true},
    {"REF_CODIGO", "btnPesqReferencia", "Pesquisa ( referência comercial )", "Refc", nullptr, 0, true},
    {"REF_CODIGO", "btnReferencias", "Cadastro de Referências", nullptr, "TfReferencias", 31, true},
};

// The purchases grid: the situation colours the row; what is still due and what is late stand out.
QColor corCompra(const Dataset& ds, int, const Field& f)
{
    const QString nome = f.name();
    if (nome == u"VLRARECEBER" && f.asFloat() > 0)
        return QColor(255, 128, 0);
    if (nome == u"VLRVENCIDO" && f.asFloat() > 0)
        return QColor(255, 0, 128);
    const QString situacao = ds.fieldByName(u"SIT_DESCRICAO"_s).asString().trimmed();
    if (situacao == u"PENDENTE")
        return QColor(0, 128, 0);
    if (situacao == u"BAIXADA")
        return QColor(0, 0, 255);
    if (situacao == u"CANCELADA")
        return QColor(255, 0, 0);
    return QColor();
}

// The windows the function keys open when not editing (the tab shown first, when any).
struct Atalho {
    int tecla;
    const char* classe;
    const char* titulo;
    int modulo;
    const char* pagina;
};
const Atalho kAtalhos[] = {
    {Qt::Key_F2, "TfM_Esms01", "Envio de SMS", 31, nullptr},
    {Qt::Key_F6, "TfConjuges", "Cônjuges", 31, "Inf. Pessoais"},
    {Qt::Key_F7, "TfM_Extr01", "Extrato", 31, nullptr},
    {Qt::Key_F8, "TfReferencias", "Referências Comerciais", 31, "Inf. Pessoais"},
    {Qt::Key_F9, "TfEmpresas", "Empresas", 31, "Inf. Comerciais"},
    {Qt::Key_F10, "TfDoc_Con_Data", "Documentos com Data Concedida", 31, nullptr},
};

const QStringList kSoDigitos = {u"CLI_CPF_CNPJ"_s, u"CLI_TEMPO"_s, u"CLI_CEP"_s, u"CLI_NUMERO"_s};
const QStringList kVirgula = {u"CLI_RENDA"_s, u"CLI_LIMITE"_s, u"CLI_LIMITE_PARCELA"_s, u"CLI_PERCACRESC"_s,
                              u"CLI_PERCDESC"_s, u"CLI_COMISSAO"_s, u"CLI_VRALUGUEL"_s, u"CLI_LATITUDE"_s,
                              u"CLI_LONGITUDE"_s};

}  // namespace

TfClientes::TfClientes(RegistrosClientes& registros, AmbienteClientes ambiente, qint64 pessoa, QWidget* parent)
    : TfClientes(registros, std::move(ambiente), pessoa, false, parent)
{
}

namespace {
AmbienteClientes comForma(AmbienteClientes a, bool resumido)
{
    a.resumido = resumido;
    return a;
}
}  // namespace

TfClientes::TfClientes(RegistrosClientes& registros, AmbienteClientes ambiente, qint64 pessoa, bool resumido,
                       QWidget* parent)
    : QDialog(parent), m_servico(registros, comForma(std::move(ambiente), resumido)), m_resumido(resumido)
{
    setObjectName(u"fClientes"_s);
    setWindowTitle(u"Dazuziv Ezirozired - Clientes"_s);
    m_pesquisa = programaClientes().pesquisa;
    m_servico.abre(pessoa);
    monta();
    AtualizaEstado(false, u"VISUALIZAÇÃO"_s);
    connect(&m_servico.cds(), &Dataset::focusRequested, this, &TfClientes::foca);
}

TfClientes::~TfClientes()
{
    if (m_servico.editando())
        m_servico.desfazer();
}

TfClientesResumido::TfClientesResumido(RegistrosClientes& registros, AmbienteClientes ambiente, qint64 pessoa,
                                       QWidget* parent)
    : TfClientes(registros, std::move(ambiente), pessoa, true, parent)
{
    setObjectName(u"fClientesResumido"_s);
}

qint64 TfClientesResumido::Executar(qint64 APessoa)
{
    const ProgramaClientes& p = programaClientes();
    TfClientesResumido form(dmc().registros(), p.ambiente ? p.ambiente() : AmbienteClientes(), APessoa);
    form.exec();
    return form.servico().ultimoNumero();
}

qint64 TfClientes::Executar(qint64 APessoa)
{
    const ProgramaClientes& p = programaClientes();
    TfClientes form(dmc().registros(), p.ambiente ? p.ambiente() : AmbienteClientes(), APessoa);
    form.exec();
    return form.servico().ultimoNumero();
}

void TfClientes::monta()
{
    Dataset& ds = m_servico.cds();
    m_binder = new FieldBinder(ds, this);
    m_binder->setEditableInBrowse(false);
    resize(1100, 700);
    setMinimumSize(900, 560);

    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    auto botao = [&](QPushButton*& b, const QString& nome, const QString& texto, void (TfClientes::*h)()) {
        b = new QPushButton(texto, this);
        b->setObjectName(nome);
        connect(b, &QPushButton::clicked, this, h);
        barra->addWidget(b);
    };
    botao(btnAdicionar, u"btnAdicionar"_s, u"Adicionar"_s, &TfClientes::btnAdicionarClick);
    botao(btnAlterar, u"btnAlterar"_s, u"Alterar"_s, &TfClientes::btnAlterarClick);
    botao(btnExcluir, u"btnExcluir"_s, u"Excluir"_s, &TfClientes::btnExcluirClick);
    botao(btnDesfazer, u"btnDesfazer"_s, u"Desfazer"_s, &TfClientes::btnDesfazerClick);
    botao(btnGravar, u"btnGravar"_s, u"Gravar"_s, &TfClientes::btnGravarClick);
    botao(btnPesquisar, u"btnPesqClientes"_s, u"Pesquisar"_s, &TfClientes::btnPesqClientesClick);
    if (!m_resumido) {
        QPushButton* extra = nullptr;
        botao(extra, u"btnHistorico"_s, u"Histórico"_s, &TfClientes::btnHistoricoClick);
        m_soForaDeEdicao.append(extra);
        botao(extra, u"btnLgpd"_s, u"LGPD"_s, &TfClientes::btnLgpdClick);
        extra->setToolTip(u"Lei LGPD"_s);
        m_soForaDeEdicao.append(extra);
    }
    barra->addStretch();
    plEstado = new QLabel(this);
    plEstado->setObjectName(u"plEstado"_s);
    plEstado->setFrameShape(QFrame::Panel);
    plEstado->setMinimumWidth(140);
    plEstado->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    plEstado->setAlignment(Qt::AlignCenter);
    barra->addWidget(plEstado);
    raiz->addLayout(barra);

    auto grade = [](QWidget* w) {
        auto* g = new QGridLayout(w);
        g->setHorizontalSpacing(8);
        return g;
    };
    auto* cabecalho = new QWidget(this);
    m_cabecalho = cabecalho;
    cabecalho->setObjectName(u"plCabecalho"_s);
    QGridLayout* gCab = grade(cabecalho);
    raiz->addWidget(cabecalho);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(u"PageControl1"_s);
    raiz->addWidget(PageControl1, 1);
    const QStringList nomes{u"Inf. Pessoais"_s, u"Inf. Comerciais"_s, u"Trabalho"_s};
    QList<QGridLayout*> grades{gCab};
    for (const QString& nome : nomes) {
        auto* rolagem = new QScrollArea;
        rolagem->setWidgetResizable(true);
        auto* pagina = new QWidget;
        grades.append(grade(pagina));
        rolagem->setWidget(pagina);
        PageControl1->addTab(rolagem, nome);
    }
    QList<int> posicao(grades.size(), 0);
    static const QStringList kResumido{u"CLI_CODIGO"_s, u"CLI_CPF_CNPJ"_s,  u"CLI_NOME"_s, u"CLI_FANTASIA"_s,
                                       u"CLI_CELULAR"_s, u"CLI_CELULAR2"_s, u"CLI_EMAIL"_s};
    for (const Campo& c : kCampos) {
        const QString campo = QString::fromLatin1(c.campo);
        if (!ds.findField(campo) || (m_resumido && !kResumido.contains(campo)))
            continue;
        QGridLayout* g = grades[c.pagina];
        QWidget* pai = g->parentWidget();
        const int colunas = c.pagina == 0 ? 4 : 3;
        const int i = posicao[c.pagina]++;
        auto* rotulo = new QLabel(QString::fromUtf8(c.rotulo), pai);
        QWidget* e = criaEditor(campo, pai);
        rotulo->setBuddy(m_editores.value(campo));
        g->addWidget(rotulo, (i / colunas) * 2, i % colunas);
        g->addWidget(e, (i / colunas) * 2 + 1, i % colunas);
    }
    for (int p = 1; p < grades.size(); ++p)
        grades[p]->setRowStretch(grades[p]->rowCount(), 1);

    // The details travel with the customer; they are worked on when not editing it.
    if (!m_resumido)
        for (const PaginaSateliteCliente& p : kPaginasSatelites)
            montaPaginaSatelite(p);
    if (!m_resumido)
        montaSatelites(grades);
    edtCPFCNPJ = qobject_cast<QLineEdit*>(m_editores.value(u"CLI_CPF_CNPJ"_s));
    if (edtCPFCNPJ) {
        edtCPFCNPJ->setEchoMode(QLineEdit::Password);
        auto* ver = new QPushButton(u"Visualizar"_s, cabecalho);
        ver->setObjectName(u"btnVisualizar"_s);
        ver->setFocusPolicy(Qt::NoFocus);
        connect(ver, &QPushButton::clicked, this, &TfClientes::btnVisualizarClick);
        gCab->addWidget(ver, gCab->rowCount(), 0);
    }
    if (m_resumido) {
        PageControl1->hide();
        raiz->addStretch(1);
        setMinimumSize(600, 260);
        resize(760, 320);
    }
    m_binder->refresh();
}

void TfClientes::montaSatelites(const QList<QGridLayout*>& grades)
{
    auto botao = [this](QWidget* pai, const QString& nome, const QString& texto, std::function<void()> acao) {
        auto* b = new QPushButton(texto, pai);
        b->setObjectName(nome);
        connect(b, &QPushButton::clicked, this, std::move(acao));
        return b;
    };
    // "Inf. Pessoais": the coordinates of the address and the birthday greeting.
    QGridLayout* pessoais = grades[1];
    const int lp = pessoais->rowCount();
    pessoais->addWidget(botao(pessoais->parentWidget(), u"btnGeoLocalizacao"_s, u"Geolocalização"_s, [this] {
                            m_servico.geolocaliza();
                            m_binder->refresh();
                        }),
                        lp, 0);
    pessoais->addWidget(botao(pessoais->parentWidget(), u"btnAniversario"_s, u"Mensagem de Aniversário"_s,
                              [this] { m_servico.saudacaoAniversario(); }),
                        lp, 1);
    pessoais->addWidget(botao(pessoais->parentWidget(), u"btnCep"_s, u"Consulta CEP"_s, [this] {
                            m_servico.consultaCep(m_cep ? *m_cep : servicoCep());
                            m_binder->refresh();
                        }),
                        lp, 2);
    // "Inf. Comerciais": what remains of the limit.
    QGridLayout* comerciais = grades[2];
    const int lc = comerciais->rowCount();
    lblVlrCredito = new QLabel(u"0,00"_s, comerciais->parentWidget());
    lblVlrCredito->setObjectName(u"edtVlrCredito"_s);
    QPushButton* credito = botao(comerciais->parentWidget(), u"btnVlrCredito"_s, u"Vlr. de Crédito"_s, [this] {
        if (const std::optional<Currency> resto = m_servico.creditoRestante())
            lblVlrCredito->setText(FormataValor(*resto));
    });
    credito->setToolTip(u"Pesquisa ( valor restante de crédito )"_s);
    comerciais->addWidget(credito, lc, 0);
    comerciais->addWidget(lblVlrCredito, lc, 1);
    m_soForaDeEdicao.append(credito);

    // "Compras" and "Remarcações": a query of the shown customer into a grid, when not editing.
    const auto consulta = [this, &botao](const QString& titulo, const QString& nomeBotao, const QString& texto,
                                         const QString& nomeGrade, DatasetGrid*& grade,
                                         std::function<Dataset&(qint64)> abre,
                                         std::function<void(DatasetGrid&)> prepara) {
        auto* pagina = new QWidget;
        pagina->setObjectName(u"ts"_s + nomeGrade.mid(3));
        auto* v = new QVBoxLayout(pagina);
        v->addWidget(botao(pagina, nomeBotao, texto, [this, v, nomeGrade, &grade, abre, prepara] {
            if (m_servico.editando() || !RegistroSelecionado(m_servico.cds()))
                return;
            Dataset& ds = abre(m_servico.cds().fieldByName(u"CLI_CODIGO"_s).asLargeInt());
            if (grade && &grade->dataset() == &ds)
                return;
            delete grade;
            grade = new DatasetGrid(ds);
            grade->setObjectName(nomeGrade);
            grade->setShade(QColor(223, 239, 255));
            if (prepara)
                prepara(*grade);
            v->addWidget(grade, 1);
        }));
        PageControl1->addTab(pagina, titulo);
        m_soForaDeEdicao.append(pagina);
    };
    consulta(u"Compras"_s, u"btnFiltroCompras"_s, u"Consultar Compras"_s, u"dbgVendas"_s, m_gradeCompras,
             [this](qint64 cliente) -> Dataset& {
                 return comprasCliente(m_servico.registros(), cliente, m_servico.perfilParametro(103),
                                       m_servico.ambiente().dataServidor ? m_servico.ambiente().dataServidor()
                                                                          : QDate::currentDate());
             },
             [this](DatasetGrid& g) {
                 g.model().setTextColor(corCompra);
                 connect(&g, &DatasetGrid::activated, this, &TfClientes::dbgVendasDblClick);
             });
    consulta(u"Remarcações"_s, u"btnFiltroRem"_s, u"Consultar"_s, u"dbgRemarcacoes"_s, m_gradeRemarcacoes,
             [this](qint64 cliente) -> Dataset& { return remarcacoesCliente(m_servico.registros(), cliente); },
             [](DatasetGrid& g) {
                 g.model().setColumns({{u"LOJ_CODIGO"_s, u"LJ"_s}, {u"VEN_NUMERO"_s, u"No. Venda"_s},
                                       {u"REM_DATALANC"_s, u"Data"_s}, {u"PRE_APELIDO"_s, u"Cobrador"_s},
                                       {u"REM_DATAVISITA"_s, u"Dt. Visita"_s},
                                       {u"REM_DATAREMARCADA"_s, u"Dt. Remarcação"_s}, {u"REM_OBS"_s, u"Observações"_s}});
             });

    // "Aniversariantes": the customers born on a day and month; a double click shows one.
    auto* aniversarios = new QWidget;
    aniversarios->setObjectName(u"tsAniversariantes"_s);
    auto* va = new QVBoxLayout(aniversarios);
    auto* ha = new QHBoxLayout;
    auto* data = new DateEdit(QDate::currentDate(), aniversarios);
    data->setObjectName(u"edtDataAniversario"_s);
    ha->addWidget(new QLabel(u"Data"_s, aniversarios));
    ha->addWidget(data);
    ha->addWidget(botao(aniversarios, u"btnPesquisaAniversariantes"_s, u"Pesquisar"_s, [this, data, va] {
        if (!m_servico.pesquisaAniversariantes(data->date()) || m_gradeAniversarios)
            return;
        m_gradeAniversarios = new DatasetGrid(*m_servico.aniversariantes());
        m_gradeAniversarios->setObjectName(u"dbgAniversariantes"_s);
        m_gradeAniversarios->setShade(QColor(223, 239, 255));
        m_gradeAniversarios->model().setColumns({{u"CLI_CODIGO"_s, u"Código"_s}, {u"CLI_NOME"_s, u"Nome"_s},
                                                  {u"CLI_FANTASIA"_s, u"Fantasia"_s},
                                                  {u"CLI_CELULAR"_s, u"Celular 1"_s},
                                                  {u"CLI_CELULAR2"_s, u"Celular 2"_s},
                                                  {u"CLI_DATANASC"_s, u"Dt. Aniversário"_s}});
        connect(m_gradeAniversarios, &DatasetGrid::activated, this, [this] {
            Dataset* ds = m_servico.aniversariantes();
            if (!ds || !RegistroSelecionado(*ds))
                return;
            m_servico.localizaCodigo(ds->fieldByName(u"CLI_CODIGO"_s).asLargeInt(), false);
            aposLocalizar();
        });
        va->addWidget(m_gradeAniversarios, 1);
    }));
    ha->addStretch();
    va->addLayout(ha);
    va->addStretch();
    PageControl1->addTab(aniversarios, u"Aniversariantes"_s);
    m_soForaDeEdicao.append(aniversarios);

    // "GED": the customer's documents.
    auto* ged = new QWidget;
    ged->setObjectName(u"tsGed"_s);
    auto* hg = new QHBoxLayout(ged);
    lstArquivos = new QListWidget(ged);
    lstArquivos->setObjectName(u"lstArquivos"_s);
    connect(lstArquivos, &QListWidget::itemDoubleClicked, this, &TfClientes::lstArquivosDblClick);
    hg->addWidget(lstArquivos, 1);
    imgDocumento = new QLabel(ged);
    imgDocumento->setObjectName(u"Imagem"_s);
    imgDocumento->setToolTip(u"Duplo click p/ aumentar zoom"_s);
    imgDocumento->setFrameShape(QFrame::Box);
    imgDocumento->setAlignment(Qt::AlignCenter);
    imgDocumento->setMinimumSize(320, 240);
    imgDocumento->installEventFilter(this);
    hg->addWidget(imgDocumento, 2);
    PageControl1->addTab(ged, u"GED"_s);
    m_soForaDeEdicao.append(ged);

    // The photo on "Inf. Pessoais", beside the buttons.
    imgFoto = new QLabel(pessoais->parentWidget());
    imgFoto->setObjectName(u"imgFoto"_s);
    imgFoto->setFixedSize(160, 160);
    imgFoto->setFrameShape(QFrame::Box);
    imgFoto->setAlignment(Qt::AlignCenter);
    pessoais->addWidget(imgFoto, lp + 1, 0, 1, 1);
}

void TfClientes::montaPaginaSatelite(const PaginaSateliteCliente& p)
{
    using S = ServicoClientes::Satelite;
    const S s = p.satelite;
    Dataset& ds = m_servico.detalhe(s);
    auto* pagina = new QWidget;
    pagina->setObjectName(u"ts"_s + QString::fromLatin1(p.sufixo));
    auto* v = new QVBoxLayout(pagina);
    auto* grid = new DatasetGrid(ds, pagina);
    grid->setObjectName(u"dbg"_s + ds.objectName());
    if (p.sombra.isValid())
        grid->setShade(p.sombra);
    QList<QPair<QString, QString>> colunas;
    for (const auto& [campo, titulo] : p.colunas)
        colunas.append({QString::fromLatin1(campo), QString::fromUtf8(titulo)});
    grid->model().setColumns(colunas);
    v->addWidget(grid, 1);

    auto* binder = new FieldBinder(ds, pagina);
    binder->setEditableInBrowse(false);
    auto* caixas = new QGridLayout;
    int i = 0;
    const QString enter = QString::fromLatin1(p.campoEnter);
    QList<QPushButton*> botoes;
    for (const CampoSateliteCliente& c : p.campos) {
        const QString campo = QString::fromLatin1(c.campo);
        if (!ds.findField(campo))
            continue;
        auto* edit = new QLineEdit(pagina);
        edit->setObjectName(u"edt"_s + campo);
        binder->bind(edit, campo);
        if (c.somenteLeitura)
            edit->setEnabled(false);  // filled by the code beside it
        auto* rotulo = new QLabel(QString::fromUtf8(c.rotulo), pagina);
        rotulo->setBuddy(edit);
        caixas->addWidget(rotulo, (i / 4) * 2, i % 4);
        caixas->addWidget(comBotoes(campo, edit, pagina), (i / 4) * 2 + 1, i % 4);
        ++i;
        if (campo == enter)
            connect(edit, &QLineEdit::returnPressed, this, [this, s] {
                if (m_servico.editando(s))
                    acaoSatelite(s, 4);
            });
    }
    v->addLayout(caixas);
    auto* h = new QHBoxLayout;
    const char* textos[] = {"Adicionar", "Alterar", "Excluir", "Desfazer", "Gravar"};
    for (int a = 0; a < 5; ++a) {
        const QString t = QString::fromLatin1(textos[a]);
        auto* b = new QPushButton(t, pagina);
        b->setObjectName(u"btn"_s + t + QString::fromLatin1(p.sufixo));
        connect(b, &QPushButton::clicked, this, [this, s, a] { acaoSatelite(s, a); });
        h->addWidget(b);
        botoes.append(b);
    }
    h->addStretch();
    v->addLayout(h);
    PageControl1->addTab(pagina, QString::fromUtf8(p.titulo));
    m_satelites.insert(int(s), {pagina, grid, binder, botoes});
    m_soForaDeEdicao.append(pagina);
    atualizaEstadoSatelite(s, false);
}

void TfClientes::acaoSatelite(ServicoClientes::Satelite s, int acao)
{
    switch (acao) {
    case -1: break;  // only the state shown
    case 0: m_servico.adicionar(s); break;
    case 1: m_servico.alterar(s); break;
    case 2: m_servico.excluir(s); break;
    case 3: m_servico.desfazer(s); break;
    default: m_servico.gravar(s); break;
    }
    atualizaEstadoSatelite(s);
    if (m_servico.editando(s))
        if (QWidget* e = m_satelites.value(int(s)).binder->editorOf(m_servico.campoFoco()))
            e->setFocus();
}

void TfClientes::atualizaEstadoSatelite(ServicoClientes::Satelite s, bool mostraModo)
{
    if (!m_satelites.contains(int(s)))
        return;
    const Satelite& p = m_satelites[int(s)];
    const bool editando = m_servico.editando(s);
    if (mostraModo)
        QApplication::beep();
    if (mostraModo)
        plEstado->setText(m_servico.modo(s));
    m_cabecalho->setEnabled(!editando);
    for (QPushButton* b : {btnAdicionar, btnAlterar, btnExcluir, btnPesquisar})
        b->setEnabled(!editando);
    for (int a = 0; a < p.botoes.size(); ++a)
        p.botoes[a]->setEnabled(a < 3 ? !editando : editando);
    p.grade->setEnabled(!editando);
    p.binder->setEditableInBrowse(false);
    p.binder->refresh();
    // The other pages wait while one list is edited.
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabEnabled(i, !editando || PageControl1->widget(i) == p.pagina);
    if (editando)
        PageControl1->setCurrentWidget(p.pagina);
}

QWidget* TfClientes::criaEditor(const QString& campo, QWidget* pai)
{
    QWidget* e = nullptr;
    const Itens itens = itensDe(campo);
    if (!itens.isEmpty()) {
        auto* combo = new QComboBox(pai);
        for (const auto& [codigo, texto] : itens)
            combo->addItem(texto, codigo);
        m_binder->bind(combo, campo);
        e = combo;
    } else {
        auto* edit = new QLineEdit(pai);
        m_binder->bind(edit, campo);
        e = edit;
    }
    e->setObjectName(u"edt"_s + campo);
    e->installEventFilter(this);
    e->setAutoFillBackground(true);
    m_editores.insert(campo, e);
    return comBotoes(campo, e, pai);
}

QWidget* TfClientes::comBotoes(const QString& campo, QWidget* e, QWidget* pai)
{
    QWidget* caixa = nullptr;
    QHBoxLayout* h = nullptr;
    const auto botao = [&](const QString& nome, const QString& texto, const QString& dica) {
        if (!caixa) {
            caixa = new QWidget(pai);
            h = new QHBoxLayout(caixa);
            h->setContentsMargins(0, 0, 0, 0);
            h->setSpacing(2);
            e->setParent(caixa);
            h->addWidget(e, 1);
        }
        auto* b = new QToolButton(caixa);
        b->setObjectName(nome);
        b->setText(texto);
        b->setToolTip(dica);
        b->setFocusPolicy(Qt::NoFocus);
        h->addWidget(b);
        return b;
    };
    for (const BotaoCodigoCliente& c : kBotoesCodigo) {
        if (campo != QLatin1String(c.campo))
            continue;
        const BotaoCodigoCliente* pc = &c;
        QToolButton* b = botao(QString::fromLatin1(c.nome), c.kind ? u"..."_s : u"+"_s, QString::fromUtf8(c.dica));
        connect(b, &QToolButton::clicked, this, [this, pc] { botaoCodigoClick(*pc); });
    }
    if (campo == u"FIA_CODIGO"_s) {
        QToolButton* b = botao(u"btnFiador"_s, u"..."_s, u"Pesquisa ( fiador cliente )"_s);
        connect(b, &QToolButton::clicked, this, &TfClientes::btnFiadorClick);
    }
    return caixa ? caixa : e;
}

void TfClientes::abreCompra(const QString& campo)
{
    if (!RegistroSelecionado(m_servico.cds()))
        return;
    const qint64 numero = m_servico.cds().fieldByName(campo).asLargeInt();
    if (numero <= 0) {
        MostraMensagem(u"Número de Venda Vazia"_s);
        return;
    }
    if (programaClientes().abreDocumento)
        programaClientes().abreDocumento(true, numero);
}

void TfClientes::lstArquivosDblClick()
{
    const QListWidgetItem* item = lstArquivos->currentItem();
    const QString caminho = item ? m_servico.caminhoDocumento(item->text()) : QString();
    if (caminho.isEmpty())
        return;
    static const QStringList kImagens{u"BMP"_s, u"JPG"_s, u"JPEG"_s, u"TIF"_s, u"PNG"_s};
    if (kImagens.contains(QFileInfo(caminho).suffix().toUpper())) {
        const QPixmap imagem(caminho);
        m_imagemAberta = imagem.isNull() ? QString() : caminho;
        imgDocumento->setPixmap(imagem.isNull() ? QPixmap()
                                                : imagem.scaled(imgDocumento->size(), Qt::KeepAspectRatio));
        return;
    }
    if (!programaClientes().abreArquivo || !programaClientes().abreArquivo(caminho)) {
        m_imagemAberta.clear();
        imgDocumento->setPixmap(QPixmap());
    }
}

void TfClientes::imgDblClick()
{
    if (m_imagemAberta.isEmpty()) {
        MostraMensagem(u"Nenhuma imagem carregada"_s);
        return;
    }
    if (!programaClientes().abreArquivo || !programaClientes().abreArquivo(m_imagemAberta)) {
        m_imagemAberta.clear();
        imgDocumento->setPixmap(QPixmap());
    }
}

void TfClientes::dbgVendasDblClick()
{
    if (!m_gradeCompras || !RegistroSelecionado(m_gradeCompras->dataset()))
        return;
    // Parameter 103 chose the source: sales documents or fiscal exits.
    const bool vendas = m_gradeCompras->dataset().objectName() != u"cdsPesqVdsaSaidas"_s;
    const qint64 numero = m_gradeCompras->dataset().fieldByName(u"NUMERO"_s).asLargeInt();
    if (programaClientes().abreDocumento)
        programaClientes().abreDocumento(vendas, numero);
}

void TfClientes::btnFiadorClick()
{
    if (!m_servico.fiador())
        return;
    aposLocalizar();
}

void TfClientes::botaoCodigoClick(const BotaoCodigoCliente& c)
{
    using S = ServicoClientes::Satelite;
    const QString campo = QString::fromLatin1(c.campo);
    // The reference code belongs to the reference being added or changed.
    const bool daReferencia = campo == u"REF_CODIGO"_s;
    Dataset& ds = daReferencia ? m_servico.detalhe(S::Referencias) : m_servico.cds();
    const auto editando = [&] { return daReferencia ? m_servico.editando(S::Referencias) : m_servico.editando(); };
    qint64 codigo = 0;
    if (c.kind) {
        if (!m_pesquisa)
            return;
        const std::optional<qint64> escolhido = m_pesquisa(QString::fromLatin1(c.kind));
        codigo = escolhido.value_or(0);
    } else {
        if (!programaClientes().abreForm)
            return;
        bool tomaDeVolta = c.tomaDeVolta;
        // The routes need right 35; a supervisor's password lets the code come back.
        if (campo == u"ROT_CODIGO"_s) {
            const AmbienteClientes& a = m_servico.ambiente();
            if (a.temDireito && a.temDireito(35)) {
                tomaDeVolta = false;
            } else {
                MostraMensagem(u"Requer. Senha. Perfil Usuário 35. Enter Continua"_s);
                if (!a.autoriza || !a.autoriza(35))
                    return;
            }
        }
        CodigoRetorno() = 0;
        programaClientes().abreForm(QString::fromLatin1(c.classe), QString::fromUtf8(c.dica), c.modulo);
        if (tomaDeVolta)
            codigo = CodigoRetorno();
    }
    if (codigo <= 0 || !editando())
        return;
    ds.fieldByName(campo).setValue(codigo);
    if (daReferencia) {
        const Satelite& p = m_satelites.value(int(S::Referencias));
        p.binder->refresh();
        if (QWidget* e = p.binder->editorOf(campo))
            e->setFocus();
        return;
    }
    m_binder->refresh();
    foca(campo);
}

QString TfClientes::estado() const { return plEstado->text(); }

void TfClientes::AtualizaEstado(bool editando, const QString& texto)
{
    QApplication::beep();
    plEstado->setText(texto);
    btnAdicionar->setEnabled(!editando);
    btnAlterar->setEnabled(!editando);
    btnExcluir->setEnabled(!editando);
    btnDesfazer->setEnabled(editando);
    btnGravar->setEnabled(editando);
    PageControl1->setCurrentIndex(0);
    for (QWidget* w : std::as_const(m_soForaDeEdicao))
        w->setEnabled(!editando);
    for (int i = 3; i < PageControl1->count(); ++i)
        PageControl1->setTabEnabled(i, !editando);
    m_binder->refresh();
}

void TfClientes::foca(const QString& campo)
{
    QWidget* e = m_editores.value(campo);
    if (!e)
        return;
    for (QWidget* p = e->parentWidget(); p; p = p->parentWidget())
        if (auto* rol = qobject_cast<QScrollArea*>(p)) {
            PageControl1->setCurrentWidget(rol);
            rol->ensureWidgetVisible(e);
            break;
        }
    e->setFocus();
}

void TfClientes::btnAdicionarClick()
{
    if (!m_servico.adicionar())
        return;
    AtualizaEstado(true, m_servico.textoModo());
    foca(m_servico.campoFoco());
}

void TfClientes::btnAlterarClick()
{
    if (!m_servico.alterar())
        return;
    AtualizaEstado(true, m_servico.textoModo());
    foca(u"CLI_NOME"_s);
}

void TfClientes::btnGravarClick()
{
    const bool gravou = m_servico.gravar();
    if (gravou) {
        AtualizaEstado(false, m_servico.textoModo());
        // A new reference may have been started: its page comes forward.
        if (m_servico.editando(ServicoClientes::Satelite::Referencias))
            acaoSatelite(ServicoClientes::Satelite::Referencias, -1);
        return;
    }
    m_binder->refresh();
    foca(m_servico.campoFoco());
}

void TfClientes::btnDesfazerClick()
{
    m_servico.desfazer();
    AtualizaEstado(false, m_servico.textoModo());
}

void TfClientes::btnExcluirClick()
{
    m_servico.excluir();
    m_binder->refresh();
}

void TfClientes::btnPesqClientesClick()
{
    if (m_servico.editando()) {
        MostraMensagem(u"Impossível pesquisar em modo de edição"_s);
        return;
    }
    if (!m_pesquisa)
        return;
    if (edtCPFCNPJ)
        edtCPFCNPJ->setEchoMode(QLineEdit::Password);
    const std::optional<qint64> codigo = m_pesquisa(u"Clie"_s);
    if (!codigo || *codigo <= 0)
        return;
    m_servico.localizaCodigo(*codigo, false);
    aposLocalizar();
    foca(u"CLI_NOME"_s);
}

void TfClientes::pesquisaModelo()
{
    if (edtCPFCNPJ)
        edtCPFCNPJ->setEchoMode(QLineEdit::Password);
    m_servico.pesquisaModelo();
    aposLocalizar();
}

void TfClientes::aposLocalizar()
{
    m_binder->refresh();
    if (lstArquivos) {
        lstArquivos->clear();
        lstArquivos->addItems(m_servico.documentos());
    }
    if (imgFoto) {
        // A customer whose photo left the folder shows none.
        const QPixmap foto(m_servico.foto());
        imgFoto->setPixmap(foto.isNull() ? QPixmap() : foto.scaled(imgFoto->size(), Qt::KeepAspectRatio));
    }
}

void TfClientes::btnLgpdClick()
{
    const auto& previa = programaClientes().previaLgpd;
    m_servico.termoLgpd([this, &previa] { return previa && previa(m_servico.cds(), m_servico.rotulosLoja()); });
    m_binder->refresh();
}

void TfClientes::btnHistoricoClick()
{
    Dataset& ds = m_servico.cds();
    if (!RegistroSelecionado(ds) || !Tdmc::exists())
        return;
    Dataset& hisc = dmc().cdsHisc();
    m_servico.preencheHistorico(hisc);
    const QString cliente =
        u"CLIENTE: "_s + ds.fieldByName(u"CLI_CODIGO"_s).asString() + u" - "_s + ds.fieldByName(u"CLI_NOME"_s).asString();
    if (programaClientes().previaHistorico)
        programaClientes().previaHistorico(hisc, m_servico.rotulosLoja(), cliente);
}

void TfClientes::ImprimeFicha()
{
    if (RegistroSelecionado(m_servico.cds()) && programaClientes().previaFicha)
        programaClientes().previaFicha(m_servico.cds(), m_servico.rotulosLoja());
}

void TfClientes::btnVisualizarClick()
{
    if (edtCPFCNPJ)
        edtCPFCNPJ->setEchoMode(edtCPFCNPJ->echoMode() == QLineEdit::Password ? QLineEdit::Normal
                                                                              : QLineEdit::Password);
}

void TfClientes::edtCPFCNPJDblClick()
{
    m_servico.corrigeCpfCnpj();
    m_binder->refresh();
}

void TfClientes::keyPressEvent(QKeyEvent* e)
{
    const bool editando = m_servico.editando();
    switch (e->key()) {
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_Insert:
        if (!editando)
            btnAdicionarClick();
        return;
    case Qt::Key_Delete:
        if (!editando)
            btnExcluirClick();
        return;
    case Qt::Key_F11:
        if (!editando)
            btnPesqClientesClick();
        return;
    case Qt::Key_F3:
        if (!editando && !m_resumido)
            ImprimeFicha();
        return;
    case Qt::Key_F1:
        if (Tdma::exists())
            dma().sTipo = u"CL"_s;  // the help window's lines of this register
        if (programaClientes().abreForm)
            programaClientes().abreForm(u"TfAtalhos"_s, u"Atalhos"_s, 31);
        return;
    case Qt::Key_F12:
        if (!editando)
            pesquisaModelo();
        return;
    case Qt::Key_J:
        if (e->modifiers() & Qt::ControlModifier) {
            if (programaClientes().consultaCNPJ)
                programaClientes().consultaCNPJ();
            return;
        }
        break;
    default:
        break;
    }
    for (const Atalho& a : kAtalhos) {
        if (a.tecla != e->key() || m_resumido)
            continue;
        if (!editando && programaClientes().abreForm) {
            if (a.pagina)
                for (int i = 0; i < PageControl1->count(); ++i)
                    if (PageControl1->tabText(i) == QString::fromUtf8(a.pagina))
                        PageControl1->setCurrentIndex(i);
            programaClientes().abreForm(QString::fromLatin1(a.classe), QString::fromUtf8(a.titulo), a.modulo);
        }
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TfClientes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imgDocumento && event->type() == QEvent::MouseButtonDblClick) {
        imgDblClick();
        return true;
    }
    auto* w = qobject_cast<QWidget*>(watched);
    const QString campo = m_editores.key(w);
    if (campo.isEmpty())
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // The box being typed in is light yellow.
        QPalette p = w->palette();
        p.setColor(QPalette::Base, event->type() == QEvent::FocusIn ? QColor(255, 255, 128) : QColor(Qt::white));
        w->setPalette(p);
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (campo == u"CLI_CPF_CNPJ"_s) {
            edtCPFCNPJDblClick();
            return true;
        }
        if (campo == u"CLI_NUMPRICOMPRA"_s || campo == u"CLI_NUMULTCOMPRA"_s) {
            abreCompra(campo);
            return true;
        }
        break;
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        const QString t = k->text();
        if (m_resumido && campo == u"CLI_EMAIL"_s && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            && m_servico.editando()) {
            btnGravarClick();
            return true;
        }
        if (t.isEmpty() || !t.at(0).isPrint())
            break;
        if (kSoDigitos.contains(campo) && !t.at(0).isDigit())
            return true;
        if (campo == u"CLI_NOME"_s && (t == u"."_s || t == u","_s))
            return true;
        if (kVirgula.contains(campo) && t == u"."_s) {
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                edit->insert(u","_s);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TfClientes::reject()
{
    using S = ServicoClientes::Satelite;
    if (m_servico.editando() || m_servico.editando(S::Referencias) || m_servico.editando(S::Contatos)
        || m_servico.editando(S::Limites)) {
        MostraMensagem(u"Tabela está em modo de alteração"_s);
        return;
    }
    QDialog::reject();
}

#include "app/fprodutos.h"

#include "app/formopener.h"
#include "core/dialogs.h"
#include "core/formatting.h"
#include "core/usererror.h"
#include "data/dataset/dataset.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/register.h"
#include "data/dmcon.h"
#include "data/modules/dma.h"
#include "data/modules/dmp.h"
#include "data/modules/loginsession.h"
#include "platform/estacao.h"
#include "platform/gui/capturaimagem.h"

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include "registers/dmpr.h"
#include "registers/listancm.h"
#include "ui/datasetgrid.h"
#include "ui/search/fpesquisas.h"
#include "ui/search/fpesquisas5.h"
#include "ui/datasetmodel.h"
#include "ui/fieldbinder.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The header's product fields: column, caption, read-only, masked without right 193.
struct CampoCabecalho {
    const char* campo;
    const char* titulo;
    bool somenteLeitura;
    bool sigiloso;
};
const CampoCabecalho kCabecalho[] = {
    {"PRO_CODIGO", "Código", true, false},
    {"PRO_DESCRICAO", "Descrição", false, false},
    {"PRO_COR", "Cor", false, false},
    {"PRO_DESCFISCAL", "Descrição Fiscal", false, false},
    {"CRE_CODIGO", "Fornecedor", false, false},
    {"CRE_NOME", "Nome do Fornecedor", true, false},
    {"PRO_PRCCOMPRA", "Compra Pedido Brt", false, true},
    {"PRO_PRCCOMPRAFISCAL", "Compra Fiscal Brt", false, true},
    {"PRO_PRCCOMPRAANT", "Compra Anterior", false, true},
    {"PRO_PRCCUSTO", "Custo Gerencial", false, true},
    {"PRO_CUSTOFISCAL", "Custo Fiscal", false, true},
    {"PRO_PRCVENDA1", "Venda Sugerida", false, true},
    {"PRO_PRCTRANSFERENCIA", "Transferência", false, true},
    {"PRO_REF", "Referência", false, false},
    {"PRO_TIPOITEM", "Tipo Item", false, false},
    {"PRO_TIPO", "Tipo", false, false},
    {"PRO_TAM", "Tamanho", false, false},
    {"PRO_APLICACAO", "Aplicação", false, false},
    {"PRO_EMBALAGEM", "Embalagem", false, false},
    {"PRO_NCM", "NCM", false, false},
    {"PRO_UNIDADE", "Unidade", false, false},
    {"UND_DESCRICAO", "Descrição da Unidade", true, false},
    {"GEN_CODIGO", "Gênero", false, false},
    {"ICA_CODIGO", "CST Icms Tab. A", false, false},
    {"PGT_NUMERO", "Grade de Tamanhos", false, false},
    {"PGT_DESCRICAO", "Descrição da Grade", true, false},
    {"SET_CODIGO", "Setor", true, false},
    {"SET_DESCRICAO", "", true, false},
    {"LIN_CODIGO", "Linha", true, false},
    {"LIN_DESCRICAO", "", true, false},
    {"SEC_CODIGO", "Seção", true, false},
    {"SEC_DESCRICAO", "", true, false},
    {"GRU_CODIGO", "Grupo", false, false},
    {"GRU_DESCRICAO", "", true, false},
    {"MAR_CODIGO", "Marca", false, false},
    {"END_CODIGO", "Endereço", false, false},
    {"PRO_EPS", "EPS", false, false},
};

// One price tab's columns; "%1" is the table's number. Previous price and surcharge exist on
// tabs 1 to 4, the store code shows on 5 to 12.
struct ColunaTabela {
    const char* campo;
    const char* titulo;
    int de, ate;
    bool somenteLeitura;
};
const ColunaTabela kTabela[] = {
    {"LOJ_NOMEABR", "Loja", 1, 12, true},
    {"LOJ_CODIGO", "Cd. Loja", 5, 12, true},
    {"PRO_PRECO%1", "Preço Bruto", 1, 12, false},
    {"PRO_DESCONTO%1", "Desconto", 1, 12, false},
    {"PRO_PERCDESC%1", "% Desconto", 1, 12, false},
    {"PRO_PRECO%1DESC", "Preço Líquido", 1, 12, true},
    {"PRO_MPRECO%1", "% Margem", 1, 12, false},
    {"PRO_MPVPRECO%1", "% Margem PV", 1, 12, false},
    {"PRO_LPRECO%1", "Lucro", 1, 12, true},
    {"PRO_COMISSAO%1", "Comissão", 1, 12, false},
    {"PRO_PRECOP%1", "Preço Promocional", 1, 12, false},
    {"EST_QTDINI%1", "Qtd. Inicial", 1, 12, false},
    {"EST_QTDFIN%1", "Qtd. Final", 1, 12, false},
    {"PRO_PRECOANT%1", "Preço Anterior", 1, 4, true},
    {"PRO_PERCACRESC%1", "% Acréscimo", 1, 4, false},
};

const std::pair<const char*, const char*> kOutras[] = {
    {"PRO_DTULTCOMPRA", "Última Compra"}, {"PRO_QTULTCOMPRA", "Qtd. Últ. Compra"},
    {"PRO_DTULTVENDA", "Última Venda"}, {"PRO_QTULTVENDA", "Qtd. Últ. Venda"},
    {"EST_HRINIPROMOCAO", "Hora Inicial Promoção"}, {"EST_HRFINPROMOCAO", "Hora Final Promoção"},
    {"EST_DTALTERACAO", "Última Alteração"}, {"PRO_COMISSAO", "Comissão"},
    {"PRO_ENDERECO", "Endereço"}, {"PRO_RUA", "Rua"},
    {"EST_MINIMO", "Estoque Mínimo"}, {"EST_MAXIMO", "Estoque Máximo"},
    {"EST_MINIMORESERVA", "Mínimo Reserva"}, {"PRO_COBDESEJADA", "Cobertura (dias)"},
    {"EST_MOSTRUARIO", "Mostruário"}, {"EST_DTINIPROMOCAO", "Início Promoção"},
    {"EST_DTFINPROMOCAO", "Fim Promoção"}, {"PRO_MODELOPROMOCIONAL", "Modelo Promocional"},
    {"PRO_PRCMEDIO", "Preço Médio"}, {"PRO_PRECOMINIMO", "Preço Mínimo"},
};

const std::pair<const char*, const char*> kFiscais[] = {
    {"COF_CODIGOENT", "CST COFINS Entrada"}, {"COF_CODIGO", "CST COFINS Saída"},
    {"PIS_CODIGOENT", "CST PIS Entrada"}, {"PIS_CODIGO", "CST PIS Saída"},
    {"IPI_COD_ENT", "CST IPI Entrada"}, {"IPI_COD_SAI", "CST IPI Saída"},
    {"CNR_CODIGO", "Natureza da Receita"}, {"CAP_CODIGO", "Contribuição Previdenciária"},
    {"NAF_CFOPENT", "CFOP Entrada"}, {"NAF_CFOP", "CFOP Saída"},
    {"PRO_IMPOSTO", "Situação Fiscal"}, {"ICM_CODIGO", "CST ICMS/CSOSN"},
    {"PRO_FCP", "FCP"}, {"CIS_CODIGO", "CEST"},
    {"PRO_PERCIPI", "% IPI"}, {"PRO_EMITEFISCO", "Emite Fisco"},
    {"PRO_PERCMVA", "% MVA"}, {"PRO_PERCICMSST_ATACADISTA", "% ST Atacadista"},
    {"PRO_PERCICMSST_VAREJISTA", "% ST Varejista"}, {"PRO_ALIQAUX", "Alíquota Auxiliar"},
};

const std::pair<const char*, const char*> kConfiguracoes[] = {
    {"PRO_NS", "Controle"}, {"PRO_TITULONS", "Título"}, {"PRO_ESTOQUE", "Estoque"}, {"PRO_TABELA", "Tabela de Preços"},
    {"PRO_SITUACAO", "Situação"}, {"PRO_ETIQ", "Etiquetas"}, {"PRO_QTDPONTOSPORVALOR", "Pontos por Valor"},
    {"PRO_PRAZOGARANTIA", "Garantia (meses)"}, {"PRO_VOLUMES", "Volumes"}, {"PRO_SEGMENTO", "Segmento"},
    {"PRO_GRADE", "Grade"}, {"PRO_NAT_BC_CRED", "Base do Crédito"}, {"PRO_IND_ORIG_CRED", "Origem do Crédito"},
    {"PRO_MOBILE", "Mobile"}, {"PRO_USOCONTINUO", "Uso Contínuo"}, {"PRO_ATIVOCOMPRAR", "Ativo Comprar"},
    {"PRO_COTACAO", "Cotação"}, {"PRO_KIT", "Kit"}, {"PRO_ROTATIVIDADE", "Rotatividade"},
    {"PRO_GARANTIAESTENDIDA", "Garantia Estendida"}, {"PRO_SKU", "SKU"}, {"PRO_NUMFCI", "Número FCI"},
    {"PRO_INFADICIONAIS", "Inf. Adicionais"}, {"PRO_LINK", "Vídeo"}, {"COR_CODIGO", "Cor"},
    {"PRO_DATACADASTRO", "Cadastro"}, {"PRO_DATAALTERACAO", "Alteração"}, {"USU_CODIGO", "Usuário"},
};

// The satellite pages in their order, with the stem of their dataset (none: no grid).
const std::pair<const char*, const char*> kSatelites[] = {
    {"Seriais", ""}, {"Kits", "Kits"}, {"Agregados", "Proa"}, {"Inf. Nutricional", ""}, {"Peças", "Peca"},
    {"Similares", "Pros"}, {"Produção", "Prdc"}, {"Lotação", "Prof"}, {"Lotes", "Lote"}, {"Industrial", "Prft"},
    {"Chassi", ""}, {"Grades", "Grad"}, {"Sctech", "ProdScan"},
};

// The pages each store parameter shows.
const std::pair<int, QStringList> kPaginasPorParametro[] = {
    {379, {u"Sctech"_s}}, {181, {u"Seriais"_s}}, {182, {u"Kits"_s}}, {183, {u"Agregados"_s}},
    {184, {u"Inf. Nutricional"_s}}, {185, {u"Peças"_s}}, {186, {u"Similares"_s}}, {187, {u"Produção"_s}},
    {188, {u"Lotes"_s}}, {189, {u"Industrial"_s}}, {190, {u"Chassi"_s, u"Autos"_s}}, {224, {u"Grades"_s, u"Grade"_s}},
    {162, {u"ANVISA"_s}},
};

void poeVisivel(QTabWidget* tabs, QWidget* pagina, bool visivel)
{
    const int i = tabs ? tabs->indexOf(pagina) : -1;
    if (i >= 0)
        tabs->setTabVisible(i, visivel);
}

QTabWidget* tabsDe(QWidget* pagina)
{
    for (QWidget* w = pagina ? pagina->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* t = qobject_cast<QTabWidget*>(w))
            return t;
    return nullptr;
}

}  // namespace

SessaoProduto sessaoProdutoLogada()
{
    SessaoProduto s;
    LoginSession& l = dma().sessao();
    s.usuario = l.usuario;
    s.segmento = l.user.value(u"USU_SEGMENTO"_s).toString();
    s.dataServidor = l.dataServidor.isValid() ? l.dataServidor : QDate::currentDate();
    s.direito = [](int n) { return dma().sessao().hasRight(n); };
    s.perfil = [](int n) { return dmpr().registros().perfilLoja(n); };
    s.temPerfil = [](int n) {
        Dataset& p = dma().cache(u"cdsCplo"_s);
        return p.lookup(u"LOJ_CODIGO;PFL_CODIGO"_s, {dma().sessao().loja, n}, u"PFL_CODIGO"_s).isValid();
    };
    s.valor = [](int n) {
        Dataset& p = dma().cache(u"cdsCplo"_s);
        const QVariant v = p.lookup(u"LOJ_CODIGO;PFL_CODIGO"_s, {dma().sessao().loja, n}, u"CPL_VALOR"_s);
        return v.isValid() ? v.value<Currency>() : Currency();
    };
    s.loja = [](const QString& coluna) { return dma().sessao().store.value(coluna); };
    s.decimaisQuantidade = l.integer(u"Loj_Qtdecimalquant"_s);
    s.decimaisPreco = std::max(2, l.integer(u"Loj_Qtdecimalpreco"_s));
    return s;
}

namespace fprodutos {

// The workstation's PFX as PEM certificate and key, in memory; empty when it cannot be read.
std::pair<QByteArray, QByteArray> pemDoPfx(const QString& arquivo, const QString& senha)
{
    QFile f(arquivo);
    if (arquivo.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pfx = f.readAll();
    BIO* entrada = BIO_new_mem_buf(pfx.constData(), int(pfx.size()));
    PKCS12* p12 = entrada ? d2i_PKCS12_bio(entrada, nullptr) : nullptr;
    EVP_PKEY* chave = nullptr;
    X509* certificado = nullptr;
    std::pair<QByteArray, QByteArray> pem;
    if (p12 && PKCS12_parse(p12, senha.toUtf8().constData(), &chave, &certificado, nullptr) == 1 && chave && certificado) {
        auto escreve = [](const std::function<int(BIO*)>& f) {
            BIO* b = BIO_new(BIO_s_mem());
            f(b);
            char* dados = nullptr;
            const long n = BIO_get_mem_data(b, &dados);
            QByteArray r(dados, int(n));
            BIO_free(b);
            return r;
        };
        pem.first = escreve([certificado](BIO* b) { return PEM_write_bio_X509(b, certificado); });
        pem.second = escreve([chave](BIO* b) { return PEM_write_bio_PrivateKey(b, chave, nullptr, nullptr, 0, nullptr, nullptr); });
    }
    EVP_PKEY_free(chave);
    X509_free(certificado);
    PKCS12_free(p12);
    BIO_free(entrada);
    return pem;
}

}  // namespace fprodutos

TfProdutos::TfProdutos(Tdmpr& dm, SqlConnection& con, SessaoProduto sessao, AmbienteFormProdutos ambiente,
                       const FormRegistry* forms, QWidget* parent)
    : QDialog(parent), m_dm(dm), m_con(con), m_sessao(std::move(sessao)), m_ambiente(std::move(ambiente)),
      m_cadastro(dm, con, m_sessao), m_ferramentas(dm, con, m_sessao),
      m_satelitesEditor(dm, con, m_sessao.loja ? m_sessao.loja(u"LOJ_CODIGO"_s).toInt() : 0)
{
    if (!m_ambiente.pastaDocumentos)
        m_ambiente.pastaDocumentos = [] { return TdmCon::exists() ? dmCon().config().sCaminhoGed : QString(); };
    if (!m_ambiente.escolheImagem)
        m_ambiente.escolheImagem = [this] {
            return QFileDialog::getOpenFileName(this, QString(), QString(),
                                                u"Arquivos de JPEG (*.JPG *.JPEG *.JPE *.JFIF *.jpg *.jpeg *.jpe *.jfif);;"
                                                u"Todos os Arquivos (*)"_s);
        };
    if (!m_ambiente.capturaWebcam)
        m_ambiente.capturaWebcam = [this] { return CapturaPorArquivo().captura(this); };
    if (!m_ambiente.areaTransferencia)
        m_ambiente.areaTransferencia = [] { return QApplication::clipboard()->image(); };
    if (!m_ambiente.pesquisa)
        m_ambiente.pesquisa = [](const QString& tipo) -> std::optional<QString> {
            if (!Tdmp::exists())
                return std::nullopt;
            dmp().sTabela = tipo;
            QString codigo;
            if (tipo == u"Produtos"_s)
                return TfPesquisas5::Pesquisa(codigo) && !codigo.isEmpty() ? std::optional(codigo) : std::nullopt;
            int numero = 0;
            return TfPesquisas::Pesquisa(numero, codigo) ? std::optional(QString::number(numero)) : std::nullopt;
        };
    if (!m_ambiente.internet)
        m_ambiente.internet = [] { return Estacao::conectadoInternet(); };
    if (!m_ambiente.arquivoNcm)
        m_ambiente.arquivoNcm = [] { return ListaNcm::arquivoPadrao(); };
    if (!m_ambiente.consultaGtin)
        m_ambiente.consultaGtin = [this](const QString& gtin) {
            ConsultaGtinSefaz c;
            const auto pem = fprodutos::pemDoPfx(configCertificado.sCaminho, LerSenhaCertificado());
            c.CertificadoPem = pem.first;
            c.ChavePem = pem.second;
            return c.consulta(gtin);
        };
    if (!m_ambiente.usuarioLivre)
        m_ambiente.usuarioLivre = [] {
            return dma().sessao().user.value(u"USU_LIVRE"_s).toString().trimmed() == u"S"_s;
        };
    if (!m_ambiente.pedeSenha)
        m_ambiente.pedeSenha = [](int n) { return SolicitaSenhaPerfil(u"USU_PERFIS"_s, n, 3); };
    if (!m_ambiente.abre)
        m_ambiente.abre = [forms](const QString& classe, int modulo) {
            AbreFormPorNome(forms ? *forms : FormRegistry(), classe, classe, u"USU_PERFIS"_s, QString(), modulo);
        };
    if (!m_ambiente.gerador)
        m_ambiente.gerador = [] { return dmCon().GetNewGenerator(u"GEN_CODIGOPRO"_s); };
    if (!m_ambiente.modoLocal)
        m_ambiente.modoLocal = [] { return TdmCon::exists() && dmCon().lModoLocal(); };
    if (!m_ambiente.certificado)
        m_ambiente.certificado = [] { return LerConfigCertificado(); };
    configCertificado = m_ambiente.certificado();
    setObjectName(u"fProdutos"_s);
    setWindowTitle(u"Dazuziv Ezirozired - Produtos e Serviços"_s);
    monta();
    FormShow();
}

TfProdutos::~TfProdutos() = default;

QLineEdit* TfProdutos::caixa(FieldBinder& binder, const QString& campo, bool somenteLeitura)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(campo);
    binder.bind(e, campo);
    if (somenteLeitura) {
        e->setReadOnly(true);
        e->setProperty("dzSempreLeitura", true);
    }
    e->installEventFilter(this);
    m_caixas.insert(campo, e);
    return e;
}

QLineEdit* TfProdutos::campo(const QString& nome) const { return m_caixas.value(nome); }

void TfProdutos::monta()
{
    auto* raiz = new QVBoxLayout(this);
    MainMenu1 = new QMenuBar(this);
    QMenu* modulos = MainMenu1->addMenu(u"Módulos"_s);
    modulos->addAction(u"Ambientes de Venda"_s, this, [this] { m_ambiente.abre(u"TfAmbientes"_s, 2); });
    modulos->addAction(u"Modelo de Pés de Sofá"_s, this, [this] { m_ambiente.abre(u"TfPes"_s, 3); });
    modulos->addAction(u"Simulador de Preços de Vendas"_s, this,
                       [this] { m_ambiente.abre(u"TfSimuladorPrecosVendas"_s, 3); });
    modulos->addAction(u"Módulo de Tecidos para Sofá"_s);
    QMenu* ferramentas = MainMenu1->addMenu(u"Ferramentas"_s);
    QAction* duplica = ferramentas->addAction(u"Duplicar Produto"_s, this, &TfProdutos::actDuplicaProdutoExecute);
    duplica->setObjectName(u"actDuplicaProduto"_s);
    duplica->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    QAction* transfere = ferramentas->addAction(u"Transferir Saldo Estoque Físico entre Produtos"_s, this,
                                                &TfProdutos::actTransfSaldoEstoqueExecute);
    transfere->setObjectName(u"actTransfSaldoEstoque"_s);
    transfere->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    addAction(duplica);
    addAction(transfere);
    raiz->setMenuBar(MainMenu1);

    // Title strip: the five buttons and the state.
    auto* faixa = new QHBoxLayout;
    auto botao = [this, faixa](QPushButton*& b, const QString& nome, const QString& texto, void (TfProdutos::*acao)()) {
        b = new QPushButton(texto, this);
        b->setObjectName(nome);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, acao);
        faixa->addWidget(b);
    };
    botao(btnAdicionar, u"btnAdicionar"_s, u"&Adicionar"_s, &TfProdutos::btnAdicionarClick);
    botao(btnAlterar, u"btnAlterar"_s, u"Alterar"_s, &TfProdutos::btnAlterarClick);
    botao(btnExcluir, u"btnExcluir"_s, u"&Excluir"_s, &TfProdutos::btnExcluirClick);
    botao(btnDesfazer, u"btnDesfazer"_s, u"&Desfazer"_s, &TfProdutos::btnDesfazerClick);
    botao(btnGravar, u"btnGravar"_s, u"&Gravar"_s, &TfProdutos::btnGravarClick);
    plEstado = new QLabel(u"VISUALIZAÇÃO"_s, this);
    plEstado->setObjectName(u"plEstado"_s);
    plEstado->setAlignment(Qt::AlignCenter);
    plEstado->installEventFilter(this);
    faixa->addWidget(plEstado, 1);
    raiz->addLayout(faixa);

    auto* corpo = new QHBoxLayout;
    pcPrincipal = new QTabWidget(this);
    pcPrincipal->setObjectName(u"pcPrincipal"_s);
    auto* dados = new QWidget(this);
    auto* dadosLayout = new QVBoxLayout(dados);
    auto* rolagem = new QScrollArea(dados);
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(montaCabecalho());
    dadosLayout->addWidget(rolagem, 2);
    // The photo sits above the stores, where the window has room to spare.
    imFoto = new QLabel(u"Sem foto"_s, this);
    imFoto->setObjectName(u"imFoto"_s);
    imFoto->setFixedSize(200, 150);
    imFoto->setAlignment(Qt::AlignCenter);
    imFoto->setFrameShape(QFrame::Box);
    imFoto->setToolTip(u"Botão direito: capturar, gravar no banco ou salvar a foto"_s);
    imFoto->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(imFoto, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu menu(this);
        menu.addAction(u"Capturar Imagem"_s, this, &TfProdutos::CapturarImagem1Click);
        menu.addAction(u"Captura Imagem para o Banco de Dados"_s, this, &TfProdutos::CapturaImagemparaoBancodeDados1Click);
        menu.addAction(u"Salvar BMP"_s, this, [this] { salvaFoto(u"BMP"_s, false); });
        menu.addAction(u"Salvar JPG"_s, this, [this] { salvaFoto(u"JPG"_s, true); });
        menu.addAction(u"Salvar JPEG"_s, this, [this] { salvaFoto(u"JPEG"_s, true); });
        menu.addAction(u"Salvar WMF"_s);
        menu.addAction(u"Salvar TIF"_s);
        menu.exec(imFoto->mapToGlobal(pos));
    });

    pcDetalhes = new QTabWidget(dados);
    pcDetalhes->setObjectName(u"pcDetalhes"_s);
    pcDetalhes->addTab(montaPrecos(), u"F2-Preços Vendas"_s);
    for (const auto& [titulo, stem] : kSatelites) {
        auto* p = new QWidget(pcDetalhes);
        auto* l = new QVBoxLayout(p);
        if (*stem) {
            auto* grade = new DatasetGrid(m_dm.registros().registro(u"Prod"_s).detail(QLatin1String(stem)), p);
            grade->setObjectName(u"dbg"_s + QLatin1String(stem));
            l->addWidget(grade);
            if (QLatin1String(stem) == "Pros"_L1) {
                grade->setContextMenuPolicy(Qt::CustomContextMenu);
                connect(grade, &QWidget::customContextMenuRequested, this, [this, grade](const QPoint& pos) {
                    QMenu menu(this);
                    menu.addAction(u"Fixar Produto Principal"_s, this, &TfProdutos::FixarProdutoPrincipal1Click);
                    menu.exec(grade->mapToGlobal(pos));
                });
            }
        }
        if (QLatin1String(titulo) == "Seriais"_L1 || QLatin1String(titulo) == "Chassi"_L1)
            montaSeriais(p, QLatin1String(titulo) == "Chassi"_L1);
        else if (QLatin1String(titulo) == "Sctech"_L1)
            montaScann(p);
        else if (const SateliteProduto* s = sateliteProduto(QLatin1String(stem)))
            montaSatelite(p, *s);
        pcDetalhes->addTab(p, QString::fromUtf8(titulo));
        m_paginas.insert(QString::fromUtf8(titulo), p);
        m_satelites << p;
    }
    dadosLayout->addWidget(pcDetalhes, 3);
    pcPrincipal->addTab(dados, u"Dados Cadastrais"_s);
    m_paginas.insert(u"Dados Cadastrais"_s, dados);
    auto* config = new QScrollArea(this);
    config->setWidgetResizable(true);
    config->setWidget(montaConfiguracoes());
    pcPrincipal->addTab(config, u"Configurações"_s);
    m_paginas.insert(u"Configurações"_s, config);
    auto* composicao = new QScrollArea(this);
    composicao->setWidgetResizable(true);
    composicao->setWidget(montaComposicao());
    pcPrincipal->addTab(composicao, u"Composição Markup"_s);
    m_paginas.insert(u"Composição Markup"_s, composicao);

    corpo->addWidget(pcPrincipal, 3);

    pcLojas = new QTabWidget(this);
    pcLojas->setObjectName(u"pcLojas"_s);
    pcLojas->setToolTip(u"VOLUMES | LOJAS"_s);
    auto* lojas = new QWidget(pcLojas);
    auto* ll = new QVBoxLayout(lojas);
    ll->addWidget(new QLabel(u"VOLUMES | LOJAS"_s, lojas));
    dbgEstoque = new DatasetGrid(m_cadastro.esto(), lojas);
    dbgEstoque->setObjectName(u"dbgEstoque"_s);
    dbgEstoque->model().setColumns({{u"LOJ_CODIGO"_s, u"Cd"_s}, {u"LOJ_NOMEABR"_s, u"Loja"_s},
                                    {u"EST_ATUAL"_s, u"Provisão"_s}, {u"EST_APOIO"_s, u"Fisco"_s},
                                    {u"EST_RESERVA"_s, u"Reserva"_s}, {u"EST_AVARIA"_s, u"Avaria"_s},
                                    {u"EST_USADO"_s, u"Usado"_s}, {u"EST_EXTERNO"_s, u"Externo"_s},
                                    {u"EST_TRANSITO"_s, u"Transito"_s}});
    ll->addWidget(dbgEstoque);
    // Even rows shaded; the physical and fiscal stock red at zero or below, navy above.
    dbgEstoque->setShade(QColor(0xDA, 0xF3, 0xF0));
    dbgEstoque->model().setTextColor([](const Dataset& d, int row, const Field& f) {
        if (f.name() != u"EST_ATUAL"_s && f.name() != u"EST_APOIO"_s)
            return QColor();
        return d.valueAt(row, f.index()).value<Currency>() > Currency() ? QColor(Qt::darkBlue) : QColor(Qt::red);
    });
    auto* totais = new QLabel(lojas);
    totais->setObjectName(u"lblTotais"_s);
    ll->addWidget(totais);
    auto somaLojas = [this, totais] {
        Dataset& e = m_cadastro.esto();
        Currency fisico, fisco;
        int lojas = 0;
        if (e.active())
            for (int i = 0; i < e.recordCount(); ++i) {
                ++lojas;
                fisico += e.valueAt(i, e.fieldByName(u"EST_ATUAL"_s).index()).value<Currency>();
                fisco += e.valueAt(i, e.fieldByName(u"EST_APOIO"_s).index()).value<Currency>();
            }
        totais->setText(u"QTD. de Lojas: %1   QTD. em Estoque Físico: %2   QTD. em Estoque Fisco: %3"_s.arg(lojas).arg(
            FormataValor(fisico), FormataValor(fisco)));
    };
    connect(&m_cadastro.esto(), &Dataset::layoutChanged, this, somaLojas);
    somaLojas();
    pcLojas->addTab(lojas, u"Lojas"_s);
    m_paginas.insert(u"Lojas"_s, lojas);
    auto* gradeLojas = new QWidget(pcLojas);
    auto* lg = new QVBoxLayout(gradeLojas);
    auto* estoqueGrade = new DatasetGrid(m_dm.registros().registro(u"Prod"_s).detail(u"Estg"_s), gradeLojas);
    estoqueGrade->setObjectName(u"dbgEstoqueGrade"_s);
    lg->addWidget(estoqueGrade);
    connect(estoqueGrade, &QAbstractItemView::doubleClicked, this, [this] {
        Dataset& g = m_dm.registros().registro(u"Prod"_s).detail(u"Estg"_s);
        if (!g.active() || !g.hasCurrent() || g.state() != Dataset::State::Browse)
            return;
        const auto texto = PedeTexto(u"Digitação: "_s, u"Quantidade:"_s);
        if (texto && m_ferramentas.gravaQuantidadeGrade(g, *texto))
            AbreCdsParamTexto(m_dm.cdsProd(), m_dm.cdsProd().fieldByName(u"PRO_CODIGO"_s).asString(), u"PRO_CODIGO"_s);
    });
    pcLojas->addTab(gradeLojas, u"Grade"_s);
    m_paginas.insert(u"Grade"_s, gradeLojas);
    auto* direita = new QVBoxLayout;
    direita->addWidget(imFoto, 0, Qt::AlignHCenter);
    direita->addWidget(pcLojas, 1);
    corpo->addLayout(direita, 1);
    raiz->addLayout(corpo, 1);
    montaBotoesPesquisa();
    connect(&m_dm.cdsProd(), &Dataset::currentChanged, this, &TfProdutos::mostraFoto);
    connect(&m_dm.cdsProd(), &Dataset::layoutChanged, this, &TfProdutos::mostraFoto);
    resize(1340, 700);
}

QWidget* TfProdutos::montaCabecalho()
{
    pnCabecalho = new QWidget(this);
    pnCabecalho->setObjectName(u"pnCabecalho"_s);
    m_binderProd = new FieldBinder(m_dm.cdsProd(), this);
    auto* g = new QGridLayout(pnCabecalho);
    int i = 0;
    for (const CampoCabecalho& c : kCabecalho) {
        const int linha = i / 3, coluna = (i % 3) * 2;
        auto* rotulo = new QLabel(QString::fromUtf8(c.titulo), pnCabecalho);
        rotulo->setObjectName(u"lbl"_s + QLatin1String(c.campo));
        g->addWidget(rotulo, linha, coluna);
        QLineEdit* e = caixa(*m_binderProd, QLatin1String(c.campo), c.somenteLeitura);
        if (c.sigiloso)
            e->setProperty("dzSigiloso", true);
        g->addWidget(e, linha, coluna + 1);
        ++i;
    }
    m_caixas.value(u"PRO_NCM"_s)->setMaxLength(8);
    // The code box takes digits only.
    connect(m_caixas.value(u"PRO_CODIGO"_s), &QLineEdit::textEdited, this, [this](const QString& t) {
        QString d;
        for (QChar c : t)
            if (c >= u'0' && c <= u'9')
                d += c;
        if (d != t)
            m_caixas.value(u"PRO_CODIGO"_s)->setText(d);
    });
    return pnCabecalho;
}

QWidget* TfProdutos::montaTabela(int n)
{
    auto* p = new QWidget(this);
    auto* g = new QGridLayout(p);
    int i = 0;
    for (const ColunaTabela& c : kTabela) {
        if (n < c.de || n > c.ate)
            continue;
        QString nome = QString::fromLatin1(c.campo);
        if (nome.contains(u"%1"_s))
            nome = nome.arg(n);
        // Two pairs a row: the prices need the width to read whole.
        g->addWidget(new QLabel(QString::fromUtf8(c.titulo), p), i / 2, (i % 2) * 2);
        QLineEdit* e = m_caixas.value(nome);
        if (!e || nome == u"LOJ_NOMEABR"_s || nome == u"LOJ_CODIGO"_s)
            e = caixa(*m_binderEsto, nome, c.somenteLeitura);
        e->setObjectName(nome + u"_"_s + QString::number(n));
        g->addWidget(e, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    g->setRowStretch(i / 2 + 1, 1);
    return p;
}

QWidget* TfProdutos::montaPrecos()
{
    auto* p = new QWidget(this);
    auto* l = new QVBoxLayout(p);
    m_binderEsto = new FieldBinder(m_cadastro.esto(), this);
    auto* botoes = new QHBoxLayout;
    auto botao = [this, botoes](QPushButton*& b, const QString& nome, const QString& texto, void (TfProdutos::*acao)()) {
        b = new QPushButton(texto, this);
        b->setObjectName(nome);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, acao);
        botoes->addWidget(b);
    };
    botao(btnAlterar2, u"btnAlterar2"_s, u"Al&terar"_s, &TfProdutos::btnAlterar2Click);
    botao(btnDesfazer2, u"btnDesfazer2"_s, u"Des&fazer"_s, &TfProdutos::btnDesfazer2Click);
    botao(btnGravar2, u"btnGravar2"_s, u"Gra&var"_s, &TfProdutos::btnGravar2Click);
    botao(btnCopiar, u"btnCopiar"_s, u"Replicar Fisco"_s, &TfProdutos::btnCopiarClick);
    btnCopiar->setToolTip(u"Replicar fisco p/ outras lojas"_s);
    botoes->addStretch(1);
    l->addLayout(botoes);
    auto* lado = new QHBoxLayout;
    pcTabelas = new QTabWidget(p);
    pcTabelas->setObjectName(u"pcTabelas"_s);
    for (int n = 1; n <= 12; ++n) {
        const QString titulo = n == 1 ? u"1 - Tabelas"_s : QString::number(n);
        QWidget* t = montaTabela(n);
        pcTabelas->addTab(t, titulo);
        m_paginas.insert(titulo, t);
    }
    lado->addWidget(pcTabelas, 1);
    pcOutras = new QTabWidget(p);
    pcOutras->setObjectName(u"pcOutras"_s);
    auto pagina = [this](const auto& campos, QWidget* pai) {
        auto* w = new QWidget(pai);
        auto* g = new QGridLayout(w);
        int i = 0;
        for (const auto& [campo, titulo] : campos) {
            g->addWidget(new QLabel(QString::fromUtf8(titulo), w), i / 2, (i % 2) * 2);
            g->addWidget(caixa(*m_binderEsto, QLatin1String(campo), QLatin1String(campo).startsWith("PRO_DTULT"_L1)
                                                                        || QLatin1String(campo).startsWith("PRO_QTULT"_L1)
                                                                        || QLatin1String(campo) == "EST_DTALTERACAO"_L1),
                         i / 2, (i % 2) * 2 + 1);
            ++i;
        }
        return w;
    };
    QWidget* outras = pagina(kOutras, pcOutras);
    pcOutras->addTab(outras, u"Outras Informações"_s);
    m_paginas.insert(u"Outras Informações"_s, outras);
    tsFiscal = pagina(kFiscais, pcOutras);
    tsFiscal->setObjectName(u"tsFiscal"_s);
    tsFiscal->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tsFiscal, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu menu(this);
        menu.addAction(u"Carrega Informações Fiscal do Grupo"_s, this, &TfProdutos::CarregaInformaesFiscaldoGrupo1Click);
        menu.exec(tsFiscal->mapToGlobal(pos));
    });
    pcOutras->addTab(tsFiscal, u"Informações Fiscais"_s);
    m_paginas.insert(u"Informações Fiscais"_s, tsFiscal);
    lado->addWidget(pcOutras, 1);
    l->addLayout(lado, 1);
    return p;
}

// The price composition as the product holds it: purchase values and taxes, sale taxes and costs,
// markups and the suggested prices; computed by the module's live calculations, shown here.
QWidget* TfProdutos::montaComposicao()
{
    static const std::pair<const char*, const char*> colunas[] = {
        {"PRO_PRCCOMPRABRUTO", "Compra Bruta"}, {"PRO_VLRDESCONTOCOMPRA", "Desconto Compra"},
        {"PRO_PRCCOMPRALIQUIDO", "Compra Líquida"}, {"PRO_VLRIPICOMPRA", "IPI Compra"},
        {"PRO_VLRFRETEFISCALCOMPRA", "Frete Fiscal"}, {"PRO_VLRSEGUROCOMPRA", "Seguro"},
        {"PRO_VLROUTRASDESPCOMPRA", "Outras Despesas"}, {"PRO_VLRFRETEAVULSOCOMPRA", "Frete Avulso"},
        {"PRO_VLRICMSSTCOMPRA", "ICMS ST Compra"}, {"PRO_VLRICMSSTCOMPRAII", "ICMS ST Compra II"},
        {"PRO_VLRDIFICMSCOMPRA", "Diferencial ICMS"}, {"PRO_VLRCREDITOICMSFRETE", "Crédito ICMS Frete"},
        {"PRO_VLRPISCOFINSCOMPRA", "PIS/COFINS Compra"}, {"PRO_PRCCOMPRAFISCAL", "Compra Fiscal"},
        {"PRO_CUSTOFISCAL", "Custo Fiscal"}, {"PRO_PRCCUSTO", "Custo Gerencial"},
        {"PRO_PERCDESPADMVENDA", "% Desp. Administrativas"}, {"PRO_VLRDESPADMVENDA", "Desp. Administrativas"},
        {"PRO_PERCDESPVARVENDA", "% Desp. Variáveis"}, {"PRO_VLRDESPVARVENDA", "Desp. Variáveis"},
        {"PRO_PERCCUSTOFINANCEIROVENDA", "% Custo Financeiro"}, {"PRO_VLRCUSTOFINANCEIROVENDA", "Custo Financeiro"},
        {"PRO_MAVISTA", "Markup à Vista"}, {"PRO_MAPRAZO", "Markup a Prazo"},
        {"PRO_MARKUPMULTIPLICADOR", "Índice Multiplicador"}, {"PRO_MARKUPMULTIPLICADOR2", "Índice Multiplicador II"},
        {"PRO_PRCVENDA1", "Preço Sugerido"},
    };
    auto* w = new QWidget(this);
    w->setObjectName(u"pnComposicao"_s);
    auto* g = new QGridLayout(w);
    Dataset& prod = m_dm.cdsProd();
    int i = 0;
    for (const auto& [campo, titulo] : colunas) {
        const QString nome = QLatin1String(campo);
        if (m_caixas.contains(nome) || (prod.fieldCount() > 0 && !prod.findField(nome)))
            continue;
        g->addWidget(new QLabel(QString::fromUtf8(titulo), w), i / 3, (i % 3) * 2);
        QLineEdit* e = caixa(*m_binderProd, nome, true);
        // Values and costs are masked without right 193, as in the header; percentages and markups are not.
        if (nome.contains(u"VLR"_s) || nome.contains(u"PRC"_s) || nome.contains(u"CUSTO"_s))
            e->setProperty("dzSigiloso", true);
        g->addWidget(e, i / 3, (i % 3) * 2 + 1);
        ++i;
    }
    g->setRowStretch(i / 3 + 1, 1);
    return w;
}

QWidget* TfProdutos::montaConfiguracoes()
{
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    auto* g = new QGridLayout;
    int i = 0;
    for (const auto& [campo, titulo] : kConfiguracoes) {
        g->addWidget(new QLabel(QString::fromUtf8(titulo), w), i / 3, (i % 3) * 2);
        const QString nome = QLatin1String(campo);
        g->addWidget(caixa(*m_binderProd, nome, nome == u"PRO_DATACADASTRO"_s || nome == u"PRO_DATAALTERACAO"_s
                                                    || nome == u"USU_CODIGO"_s),
                     i / 3, (i % 3) * 2 + 1);
        ++i;
    }
    l->addLayout(g);
    pcConfiguracoes = new QTabWidget(w);
    // The inner pages with the product's columns each shows (the others wait for their columns).
    struct Interna { const char* titulo; QList<std::pair<const char*, const char*>> campos; };
    const Interna internas[] = {
        {"Relacionamentos", {{"BEM_NUMERO", "Bem Patrimonial"}, {"PRO_CODIGOCONTABIL", "Código Contábil"},
                             {"PRO_CODSERVICOMUNICIPIO", "Serviço Municipal"}, {"FAB_CODIGO", "Fabricante Estrangeiro"},
                             {"PRO_EAN", "EAN Comercial"}, {"PRO_CODIGOBAR", "EAN Tributável"},
                             {"PRO_UNIDADETRIBUTAVEL", "Unid. Tributável"}, {"PRO_QTDTRIBUTAVELPADRAO", "Qtd. Tributável"}}},
        {"Conversões", {{"PRO_UNIDBAIXA", "Unid. Venda"}, {"PRO_UNIDCOMPRA", "Unid. Compra"}, {"PRO_PESO", "Peso Bruto"},
                        {"PRO_PESOLIQUIDO", "Peso Líquido"}, {"PRO_BALANCA", "Balança"}, {"PRO_FRACIONADO", "Fracionado"},
                        {"PRO_COZINHA", "Produto de Cozinha"}}},
        {"% Redução ICMS", {{"PRO_REDUCAOICMS", "% Redução ICMS"}}},
        {"Entregas e Montagens", {}}, {"ANP", {}}, {"Configuração Produção", {}}, {"ANVISA", {}}, {"Autos", {}},
        {"Produto Anterior", {}}, {"Tabela CBENEF", {{"BEN_CODIGO", "Benefício Fiscal"}}},
    };
    Dataset& prod = m_dm.cdsProd();
    for (const Interna& t : internas) {
        auto* p = new QWidget(pcConfiguracoes);
        auto* g = new QGridLayout(p);
        int k = 0;
        for (const auto& [campo, titulo] : t.campos) {
            const QString nome = QLatin1String(campo);
            if (prod.fieldCount() > 0 && !prod.findField(nome))
                continue;
            g->addWidget(new QLabel(QString::fromUtf8(titulo), p), k / 2, (k % 2) * 2);
            g->addWidget(caixa(*m_binderProd, nome, nome == u"PRO_CODIGOCONTABIL"_s), k / 2, (k % 2) * 2 + 1);
            ++k;
        }
        g->setRowStretch(k / 2 + 1, 1);
        pcConfiguracoes->addTab(p, QString::fromUtf8(t.titulo));
        m_paginas.insert(QString::fromUtf8(t.titulo), p);
    }
    l->addWidget(pcConfiguracoes, 1);
    // Specifications and the GTIN consultation's memo.
    pcEspecificacoes = new QTabWidget(w);
    auto* especificacao = new QPlainTextEdit(pcEspecificacoes);
    especificacao->setObjectName(u"PRO_ESPECIFICACAO"_s);
    m_binderProd->bind(especificacao, u"PRO_ESPECIFICACAO"_s);
    pcEspecificacoes->addTab(especificacao, u"Especificações"_s);
    m_paginas.insert(u"Especificações"_s, especificacao);
    mmGtin = new QPlainTextEdit(pcEspecificacoes);
    mmGtin->setObjectName(u"mmGtin"_s);
    mmGtin->setReadOnly(true);
    pcEspecificacoes->addTab(mmGtin, u"GTIN"_s);
    m_paginas.insert(u"GTIN"_s, mmGtin);
    l->addWidget(pcEspecificacoes, 1);
    return w;
}

QWidget* TfProdutos::pagina(const QString& titulo) const { return m_paginas.value(titulo); }

QString TfProdutos::estado() const { return plEstado->text(); }

void TfProdutos::mostraPaginasPorParametro()
{
    for (const QString& t : {u"Seriais"_s, u"Kits"_s, u"Agregados"_s, u"Inf. Nutricional"_s, u"Peças"_s, u"Similares"_s,
                             u"Produção"_s, u"Lotes"_s, u"Industrial"_s, u"Chassi"_s, u"Grades"_s, u"Sctech"_s, u"Grade"_s,
                             u"ANVISA"_s, u"Autos"_s})
        poeVisivel(tabsDe(pagina(t)), pagina(t), false);
    for (const auto& [parametro, paginas] : kPaginasPorParametro) {
        if (m_sessao.perfil(parametro) != u"S"_s)
            continue;
        for (const QString& t : paginas)
            poeVisivel(tabsDe(pagina(t)), pagina(t), true);
    }
}

void TfProdutos::FormShow()
{
    m_dm.sProdutoPrincipal.clear();
    m_dm.PrecoMarkupAVista = Currency();
    m_dm.PrecoMarkupAPrazo = Currency();
    pcPrincipal->setCurrentWidget(pagina(u"Dados Cadastrais"_s));
    pcDetalhes->setCurrentIndex(0);
    pcOutras->setCurrentIndex(0);
    pcTabelas->setCurrentIndex(0);
    pcConfiguracoes->setCurrentIndex(0);
    mostraPaginasPorParametro();
    // Quantities and prices with the store's decimals.
    auto mascara = [](Dataset& d, const QStringList& campos, int decimais) {
        for (const QString& c : campos)
            if (Field* f = d.findField(c))
                f->setDisplayFormat(MascaraDecimais(decimais));
    };
    QStringList precos{u"PRO_PRECOMINIMO"_s, u"PRO_PRCMEDIO"_s};
    for (int n = 1; n <= 12; ++n)
        for (const QString& c : {u"PRO_PRECO%1"_s, u"PRO_PRECOP%1"_s, u"PRO_PRECO%1DESC"_s, u"PRO_DESCONTO%1"_s})
            precos << c.arg(n);
    Dataset& esto = m_cadastro.esto();
    mascara(esto, precos, m_sessao.decimaisPreco);
    mascara(esto, {u"EST_ATUAL"_s, u"EST_APOIO"_s, u"EST_RESERVA"_s, u"EST_AVARIA"_s, u"EST_USADO"_s, u"EST_PEDIDO"_s,
                   u"EST_ASS"_s, u"PRO_QTULTCOMPRA"_s},
            m_sessao.decimaisQuantidade);
    mascara(m_dm.cdsProd(), {u"PRO_PRCCOMPRA"_s, u"PRO_PRCCOMPRAFISCAL"_s, u"PRO_PRCCOMPRAANT"_s, u"PRO_CUSTOFISCAL"_s,
                             u"PRO_PRCCUSTO"_s},
            m_sessao.decimaisPreco);
    mascara(m_dm.registros().registro(u"Prod"_s).detail(u"Prof"_s), {u"PRA_UNIDCOMPRA"_s}, m_sessao.decimaisQuantidade);
    m_binderProd->refresh();
    m_binderEsto->refresh();
    // The hierarchy labels take the login's level names.
    const QStringList niveis = m_dm.registros().contexto().hierarquia ? m_dm.registros().contexto().hierarquia() : QStringList();
    const char* rotulos[] = {"SET_CODIGO", "LIN_CODIGO", "SEC_CODIGO", "GRU_CODIGO"};
    for (int i = 0; i < 4 && i < niveis.size(); ++i)
        if (auto* l = findChild<QLabel*>(u"lbl"_s + QLatin1String(rotulos[i])))
            l->setText(niveis[i]);
    // Costs and purchase prices show as "*" without right 193.
    if (!temDireito(193))
        for (QLineEdit* e : std::as_const(m_caixas))
            if (e->property("dzSigiloso").toBool()) {
                e->setEchoMode(QLineEdit::Password);
                e->setStyleSheet(u"lineedit-password-character: 42;"_s);
            }
    AjustaEstado(Rotina::Produto, false, u"VISUALIZAÇÃO"_s);
    if (m_dm.cdsProd().findField(u"PRO_CODIGO"_s))
        codigoEditavel(false);
    if (m_dm.ProdutoViaXml)
        btnAdicionarClick();
}

void TfProdutos::AjustaEstado(Rotina rotina, bool editando, const QString& titulo)
{
    if (rotina != Rotina::Grade)
        pcPrincipal->setCurrentWidget(pagina(u"Dados Cadastrais"_s));
    plEstado->setText(titulo);
    QApplication::beep();
    if (titulo == u"INCLUSÃO"_s || (rotina == Rotina::Precos && titulo == u"EDIÇÃO"_s))
        lEstado = true;
    else if (titulo == u"ALTERAÇÃO"_s)
        lEstado = false;
    if (rotina == Rotina::Grade) {
        pcDetalhes->setCurrentWidget(pagina(u"Grades"_s));
    } else {
        pcDetalhes->setCurrentIndex(0);
        pcTabelas->setCurrentIndex(0);
    }
    if (rotina == Rotina::Precos)
        pcOutras->setCurrentWidget(pagina(u"Outras Informações"_s));

    // What follows editing and what follows rest.
    btnDesfazer->setEnabled(rotina == Rotina::Produto && editando);
    btnGravar->setEnabled(rotina == Rotina::Produto && editando);
    btnDesfazer2->setEnabled(rotina == Rotina::Precos && editando);
    btnGravar2->setEnabled(rotina == Rotina::Precos && editando);
    for (QWidget* w : {static_cast<QWidget*>(btnAdicionar), static_cast<QWidget*>(btnAlterar),
                       static_cast<QWidget*>(btnExcluir), static_cast<QWidget*>(btnAlterar2),
                       static_cast<QWidget*>(btnCopiar)})
        w->setEnabled(!editando);
    for (QWidget* p : std::as_const(m_satelites))
        if (p != pagina(u"Inf. Nutricional"_s) && p != pagina(u"Lotação"_s)
            && !(rotina == Rotina::Grade && p == pagina(u"Grades"_s)))
            p->setEnabled(!editando);
    const bool cabecalhoEspera = rotina != Rotina::Produto && editando;
    pnCabecalho->setEnabled(!cabecalhoEspera);
    pagina(u"Inf. Nutricional"_s)->setEnabled(!cabecalhoEspera);
    dbgEstoque->setEnabled(!(rotina == Rotina::Precos && editando));
    const bool precos = rotina == Rotina::Precos && editando;
    if (precos)
        if (QLineEdit* e = findChild<QLineEdit*>(u"PRO_PRECO1_1"_s))
            e->setFocus();
}

bool TfProdutos::editandoProduto() const
{
    const auto s = m_dm.cdsProd().active() ? m_dm.cdsProd().state() : Dataset::State::Inactive;
    return s == Dataset::State::Edit || s == Dataset::State::Insert;
}

bool TfProdutos::editandoEstoque() const
{
    Dataset& e = const_cast<TfProdutos*>(this)->m_cadastro.esto();
    const auto s = e.active() ? e.state() : Dataset::State::Inactive;
    return s == Dataset::State::Edit || s == Dataset::State::Insert;
}

bool TfProdutos::autoriza(int direito, bool avisa)
{
    if (temDireito(direito))
        return true;
    if (avisa)
        MostraMensagem(u"Requer Senha. Perfil Usuário %1"_s.arg(direito));
    return m_ambiente.pedeSenha(direito);
}

void TfProdutos::btnAdicionarClick()
{
    if (m_ambiente.modoLocal()) {
        MostraMensagem(u"Cadastramento somente no Modo ONLINE"_s);
        return;
    }
    if (!autoriza(4, true))
        return;
    AjustaEstado(Rotina::Produto, true, u"INCLUSÃO"_s);
    qint64 gerador = 0;
    try {
        gerador = m_ambiente.gerador();
    } catch (const UserError& e) {
        MostraMensagem(e.fullText());
        AjustaEstado(Rotina::Produto, false, u"VISUALIZAÇÃO"_s);
        return;
    }
    if (!m_cadastro.novo(gerador)) {
        AjustaEstado(Rotina::Produto, false, u"VISUALIZAÇÃO"_s);
        return;
    }
    m_dm.cdsProd().fieldByName(u"PRO_SITUACAO"_s).setReadOnly(false);
    m_binderProd->refresh();
    if (m_sessao.perfil(52) != u"0"_s) {
        codigoEditavel(true);
        m_caixas.value(u"PRO_CODIGO"_s)->setFocus();
    } else {
        m_caixas.value(u"PRO_DESCRICAO"_s)->setFocus();
    }
}

void TfProdutos::btnAlterarClick()
{
    if (m_ambiente.modoLocal()) {
        MostraMensagem(u"Cadastramento somente no Modo ONLINE"_s);
        return;
    }
    if (!RegistroSelecionado(m_dm.cdsProd()))
        return;
    // A supervisor's grant of right 5 lets the change go on, as for add and delete.
    if (!autoriza(5, false))
        return;
    AjustaEstado(Rotina::Produto, true, u"ALTERAÇÃO"_s);
    Dataset& p = m_dm.cdsProd();
    p.fieldByName(u"PRO_SITUACAO"_s).setReadOnly(!temDireito(346));
    p.edit();
    for (const auto& [campo, valor] : {std::pair{u"PRO_DATAALTERACAO"_s, QVariant(m_sessao.dataServidor)},
                                       {u"USU_CODIGO"_s, QVariant(m_sessao.usuario)},
                                       {u"PRO_HORA"_s, QVariant(QTime::currentTime())}})
        if (Field* f = p.findField(campo))
            f->setValue(valor);
    m_dm.registros().sCodigoBarAnterior = p.fieldByName(u"PRO_CODIGOBAR"_s).asString();
}

void TfProdutos::btnGravarClick()
{
    const bool inclusao = lEstado;
    const auto s = m_dm.cdsProd().state();
    if (s != Dataset::State::Edit && s != Dataset::State::Insert)
        return;
    // The form's checks keep the edit open; from here on the record ends the edit either way.
    Dataset& p = m_dm.cdsProd();
    if (!VerificaCamposObrigatorios(p))
        return;
    const bool ok = m_cadastro.grava(inclusao);
    if (!ok && editandoProduto())
        return;  // a check refused: still editing
    AjustaEstado(Rotina::Produto, false, u"VISUALIZAÇÃO"_s);
    codigoEditavel(false);
    if (ok && inclusao && !m_dm.ProdutoViaXml
        && PerguntaConfirmacao(u"Adiciona mais um produto ?"_s) == MsgAnswer::Sim)
        btnAdicionarClick();
}

void TfProdutos::btnExcluirClick()
{
    if (!autoriza(6, true))
        return;
    ExcluirRegistro(m_dm.cdsProd());
}

void TfProdutos::btnDesfazerClick()
{
    m_dm.ProdutoXmlGravado = false;
    AjustaEstado(Rotina::Produto, false, u"VISUALIZAÇÃO"_s);
    m_dm.cdsProd().cancel();
    m_dm.cdsProd().cancelUpdates();
    codigoEditavel(false);
}

// The code box is typed only while a new product's code may be.
void TfProdutos::codigoEditavel(bool sim)
{
    m_dm.cdsProd().fieldByName(u"PRO_CODIGO"_s).setReadOnly(!sim);
    m_binderProd->refresh();
}

void TfProdutos::btnAlterar2Click()
{
    Dataset& e = m_cadastro.esto();
    if (!RegistroSelecionado(m_dm.cdsProd()) || !RegistroSelecionado(e))
        return;
    if (!temDireito(5)) {
        MostraMensagem(u"Acesso Negado."_s);
        return;
    }
    AjustaEstado(Rotina::Precos, true, u"EDIÇÃO"_s);
    pcTabelas->setCurrentIndex(0);
    pcTabelas->setEnabled(temDireito(272));
    pcOutras->setCurrentWidget(tsFiscal);
    tsFiscal->setEnabled(temDireito(280));
    nPrecoAtual = e.fieldByName(u"PRO_PRECO1"_s).asCurrency();
    e.edit();
    e.fieldByName(u"USU_CODIGO"_s).setValue(m_sessao.usuario);
    e.fieldByName(u"EST_DTALTERACAO"_s).setValue(m_sessao.dataServidor);
    if (m_dm.PrecoMarkupAVista > Currency())
        e.fieldByName(u"PRO_PRECO1"_s).setValue(QVariant::fromValue(m_dm.PrecoMarkupAVista));
    if (m_dm.PrecoMarkupAPrazo > Currency())
        e.fieldByName(u"PRO_PRECO2"_s).setValue(QVariant::fromValue(m_dm.PrecoMarkupAPrazo));
}

void TfProdutos::btnDesfazer2Click()
{
    pcTabelas->setEnabled(true);
    AjustaEstado(Rotina::Precos, false, u"VISUALIZAÇÃO"_s);
    m_cadastro.esto().cancel();
    m_dm.cdsProd().cancelUpdates();
}

void TfProdutos::btnGravar2Click()
{
    pcTabelas->setEnabled(true);
    if (!m_cadastro.gravaEstoque(nPrecoAtual) && editandoEstoque()) {
        if (!m_cadastro.campoFalha.isEmpty()) {
            if (m_cadastro.campoFalha != u"PRO_PRECO1"_s && !m_cadastro.campoFalha.startsWith(u"PRO_PRECO"_s))
                pcOutras->setCurrentWidget(tsFiscal);
            if (QLineEdit* e = m_caixas.value(m_cadastro.campoFalha))
                e->setFocus();
        }
        return;
    }
    tsFiscal->setEnabled(true);
    AjustaEstado(Rotina::Precos, false, u"VISUALIZAÇÃO"_s);
}

void TfProdutos::btnCopiarClick() { m_cadastro.copiaFiscal(); }

void TfProdutos::CarregaInformaesFiscaldoGrupo1Click() { m_cadastro.carregaFiscalGrupo(); }

void TfProdutos::FixarProdutoPrincipal1Click() { m_dm.FixarProdutoPrincipal(); }

void TfProdutos::abreMarkups()
{
    EntradaMarkup loja;
    auto perc = [this](const char* c) {
        const QVariant v = m_sessao.loja(QLatin1String(c));
        return v.canConvert<Currency>() ? v.value<Currency>() : Currency();
    };
    loja.pis = perc("LOJ_PIS");
    loja.cofins = perc("LOJ_COFINS");
    loja.csll = perc("LOJ_CSLL");
    loja.irpj = perc("LOJ_IRPJ");
    loja.superSimples = perc("LOJ_SUPERSIMPLES");
    TfMarkups m(m_dm, m_cadastro, m_sessao.perfil(74), loja, this);
    m.exec();
    m_binderProd->refresh();
}

bool TfProdutos::teclaFuncao(int tecla)
{
    QWidget* sctech = pagina(u"Sctech"_s);
    if (tabsDe(sctech) && tabsDe(sctech)->isTabVisible(tabsDe(sctech)->indexOf(sctech)) && !btnAdicionar->isEnabled())
        return false;
    const bool livre = !editandoProduto();
    const bool selecionado = m_dm.cdsProd().active() && !m_dm.cdsProd().isEmpty();
    switch (tecla) {
    case Qt::Key_F1:
        m_ambiente.abre(u"TfAtalhos"_s, 3);
        return true;
    case Qt::Key_Insert:
        if (livre)
            btnAdicionarClick();
        return livre;
    case Qt::Key_Delete:
        if (livre)
            btnExcluirClick();
        return livre;
    case Qt::Key_F2:
    case Qt::Key_F3:
        if (livre) {
            pcPrincipal->setCurrentWidget(pagina(u"Dados Cadastrais"_s));
            pcDetalhes->setCurrentIndex(0);
        }
        return livre;
    case Qt::Key_F5:
        abreCadastro(u"btnGrupos"_s);
        return true;
    case Qt::Key_F6:
        abreCadastro(u"btnFornecedores"_s);
        return true;
    case Qt::Key_F7:
        abreCadastro(u"btnMarcas"_s);
        return true;
    case Qt::Key_F8:
        m_ambiente.abre(u"TfPesquisaProdutos"_s, 3);
        return true;
    case Qt::Key_F9:
        if (!livre)
            return false;
        // Asked even of a user who holds right 7.
        MostraMensagem(u"Requer Senha. Perfil Usuário 7"_s);
        if (m_ambiente.pedeSenha(7))
            m_ambiente.abre(u"TfM_Reaj01"_s, 3);
        return true;
    case Qt::Key_F10:
        if (!livre || !selecionado)
            return false;
        if (m_sessao.perfil(74).isEmpty() || m_sessao.perfil(74) == u"N"_s) {
            MostraMensagem(u"Nenhum Markup Configurado"_s);
            return true;
        }
        abreMarkups();
        return true;
    case Qt::Key_F11: {
        if (!livre || !selecionado)
            return false;
        const auto codigo = PedeTexto(u"Localizar"_s, u"Informe o Código:"_s,
                                      m_dm.cdsProd().fieldByName(u"PRO_CODIGO"_s).asString());
        if (!codigo)
            return true;
        const QString p103 = m_sessao.perfil(103);
        const bool ficha2 = p103 != u"N"_s && p103 != u"1"_s;
        Dataset& ficha = ficha2 ? m_dm.registros().cdsFich01(*codigo) : m_dm.registros().cdsFich02(*codigo);
        if (ficha.isEmpty())
            MostraMensagem(u"Nenhum registro a ser listado!"_s);
        else
            m_ambiente.abre(ficha2 ? u"TfM_Fich02"_s : u"TfM_Fich04"_s, 3);
        return true;
    }
    case Qt::Key_F12: {
        if (!livre)
            return false;
        const auto modelo = PedeTexto(u"Modelo"_s,
                                      u"==========================\r1 - Código Sistema        \r2 - Código Contábil       \r"
                                      u"3 - Código Barras         \r4 - Código Registro MS    \r==========================\r"
                                      u"Informe o Modelo          "_s,
                                      u"1"_s);
        if (!modelo)
            return true;
        const auto codigo = PedeTexto(u"Localizar"_s, u"Informe o Código:"_s);
        if (!codigo)
            return true;
        QString produto = *codigo;
        static const QHash<QString, QString> colunas{{u"2"_s, u"pro_codigocontabil"_s},
                                                     {u"3"_s, u"pro_codigobar"_s},
                                                     {u"4"_s, u"pro_registroms"_s}};
        if (colunas.contains(modelo->trimmed()))
            produto = TdmCon::exists() ? dmCon().getPesqA(u"Produtos"_s, u"pro_codigo"_s,
                                                          colunas.value(modelo->trimmed()), *codigo)
                                       : QString();
        AbreCdsParamTexto(m_dm.cdsProd(), produto, u"PRO_CODIGO"_s);
        if (m_dm.cdsProd().isEmpty())
            MostraMensagem(u"Código não localizado"_s);
        return true;
    }
    default:
        return false;
    }
}

void TfProdutos::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape && teclaFuncao(event->key()))
        return;
    QDialog::keyPressEvent(event);
}

bool TfProdutos::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == plEstado && event->type() == QEvent::MouseButtonDblClick) {
        abreMarkups();
        return true;
    }
    if (auto* e = qobject_cast<QLineEdit*>(watched)) {
        // The focused box in light yellow; "." types "," in numeric boxes.
        if (event->type() == QEvent::FocusIn)
            e->setStyleSheet(e->styleSheet().remove(u"background-color: white;"_s) + u"background-color: #FFFF80;"_s);
        else if (event->type() == QEvent::FocusOut)
            e->setStyleSheet(e->styleSheet().remove(u"background-color: #FFFF80;"_s) + u"background-color: white;"_s);
        else if (event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            if (k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F12 && teclaFuncao(k->key()))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfProdutos::reject()
{
    if (editandoProduto() || editandoEstoque()) {
        MostraMensagem(u"Impossível fechar em modo de edição"_s);
        return;
    }
    QDialog::reject();
}

// --- editable lists ---------------------------------------------------------------------------

void TfProdutos::montaSatelite(QWidget* pagina, const SateliteProduto& s)
{
    auto* l = qobject_cast<QVBoxLayout*>(pagina->layout());
    auto* binder = new FieldBinder(m_satelitesEditor.dados(s), pagina);
    auto* caixas = new QHBoxLayout;
    static const QHash<QString, QString> rotulos{
        {u"PRK_CODIGO"_s, u"Item"_s}, {u"PRK_QTDE"_s, u"Qtde"_s}, {u"PRK_PRECO"_s, u"Preço"_s},
        {u"Proa.PRA_CODIGO"_s, u"Produto Agregado"_s}, {u"PCA_DESCRICAO"_s, u"Descrição"_s}, {u"PCA_QTDE"_s, u"Qtde"_s},
        {u"PCA_CODFAB"_s, u"Cód. Fabricante"_s}, {u"PCA_NUMFAB"_s, u"Nº Fabricante"_s},
        {u"PCA_PRCCOMPRA"_s, u"Preço Compra"_s}, {u"PRS_CODIGO"_s, u"Produto Similar"_s}, {u"INS_CODIGO"_s, u"Insumo"_s},
        {u"PRC_QUANT"_s, u"Quantidade"_s}, {u"PFT_CODIGO"_s, u"Produto Consumido"_s}, {u"FCT_QUANT"_s, u"Quantidade"_s},
        {u"FCT_PERDA"_s, u"% Perda"_s}, {u"CRE_CODIGO"_s, u"Fornecedor"_s}, {u"Prof.PRA_CODIGO"_s, u"Código no Fornecedor"_s},
        {u"PRA_UNIDCOMPRA"_s, u"Unid. Compra"_s}, {u"LOT_NUMERO"_s, u"Lote"_s}, {u"LOT_DATAVAL"_s, u"Validade"_s},
        {u"LOT_DATAFAB"_s, u"Fabricação"_s}, {u"LOT_QTDE"_s, u"Qtde"_s}, {u"LOT_ESTOQUE"_s, u"Estoque"_s},
        {u"TAM_CODIGO"_s, u"Tamanho"_s}, {u"COR_CODIGO"_s, u"Cor"_s}, {u"PRG_CODIGO"_s, u"Código Grade"_s}};
    for (const QString& campo : s.campos) {
        auto* e = new QLineEdit(pagina);
        e->setObjectName(s.stem + u"_"_s + campo);
        binder->bind(e, campo);
        caixas->addWidget(new QLabel(rotulos.value(s.stem + u"."_s + campo, rotulos.value(campo, campo)), pagina));
        caixas->addWidget(e, 1);
        m_caixasSatelites.insert(s.stem + u"."_s + campo, e);
        // Enter in the last box records.
        if (campo == s.campos.last())
            connect(e, &QLineEdit::returnPressed, this, [this, stem = s.stem] {
                if (m_satelitesEditor.dados(*sateliteProduto(stem)).state() != Dataset::State::Browse)
                    btnGravarSatelite(stem);
            });
    }
    auto* botoes = new QHBoxLayout;
    auto botao = [&](const QString& acao, const QString& texto, void (TfProdutos::*f)(const QString&)) {
        auto* b = new QPushButton(texto, pagina);
        b->setObjectName(u"btn"_s + acao + s.sufixo);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, f, stem = s.stem] { (this->*f)(stem); });
        botoes->addWidget(b);
    };
    botao(u"Adicionar"_s, u"Adicionar"_s, &TfProdutos::btnAdicionarSatelite);
    if (!s.focoAlteracao.isEmpty())
        botao(u"Alterar"_s, u"Alterar"_s, &TfProdutos::btnAlterarSatelite);
    botao(u"Excluir"_s, u"Excluir"_s, &TfProdutos::btnExcluirSatelite);
    botao(u"Desfazer"_s, u"Desfazer"_s, &TfProdutos::btnDesfazerSatelite);
    botao(u"Gravar"_s, u"Gravar"_s, &TfProdutos::btnGravarSatelite);
    botoes->addStretch(1);
    l->insertLayout(0, caixas);
    l->insertLayout(0, botoes);
    for (const QString& a : {u"Desfazer"_s, u"Gravar"_s})
        if (auto* b = pagina->findChild<QPushButton*>(u"btn"_s + a + s.sufixo))
            b->setEnabled(false);
}

void TfProdutos::AjustaEstadoSatelite(const SateliteProduto& s, bool editando, const QString& titulo)
{
    plEstado->setText(titulo);
    if (titulo == u"INCLUSÃO"_s)
        lEstado = true;
    else if (titulo == u"ALTERAÇÃO"_s)
        lEstado = false;
    QWidget* propria = pagina(s.pagina);
    pcPrincipal->setCurrentWidget(pagina(u"Dados Cadastrais"_s));
    pcDetalhes->setCurrentWidget(propria);
    for (int i = 0; i < pcDetalhes->count(); ++i)
        if (pcDetalhes->widget(i) != propria)
            pcDetalhes->widget(i)->setEnabled(!editando);
    pcDetalhes->tabBar()->setEnabled(!editando);
    pnCabecalho->setEnabled(!editando);
    for (QWidget* w : {static_cast<QWidget*>(btnAdicionar), static_cast<QWidget*>(btnAlterar),
                       static_cast<QWidget*>(btnExcluir), static_cast<QWidget*>(btnAlterar2),
                       static_cast<QWidget*>(btnCopiar)})
        w->setEnabled(!editando);
    for (QPushButton* b : propria->findChildren<QPushButton*>()) {
        const QString n = b->objectName();
        const bool saida = n == u"btnDesfazer"_s + s.sufixo || n == u"btnGravar"_s + s.sufixo;
        b->setEnabled(saida ? editando : !editando);
    }
    if (auto* grade = propria->findChild<DatasetGrid*>())
        grade->setEnabled(!editando);
    if (!s.travadoNaAlteracao.isEmpty())
        if (QLineEdit* e = m_caixasSatelites.value(s.stem + u"."_s + s.travadoNaAlteracao))
            e->setEnabled(!(editando && titulo == u"ALTERAÇÃO"_s));
    if (editando)
        if (QLineEdit* e = m_caixasSatelites.value(s.stem + u"."_s + m_satelitesEditor.campoFoco))
            e->setFocus();
}

void TfProdutos::btnAdicionarSatelite(const QString& stem)
{
    const SateliteProduto& s = *sateliteProduto(stem);
    if (m_satelitesEditor.adiciona(s))
        AjustaEstadoSatelite(s, true, u"INCLUSÃO"_s);
}

void TfProdutos::btnAlterarSatelite(const QString& stem)
{
    const SateliteProduto& s = *sateliteProduto(stem);
    if (m_satelitesEditor.altera(s))
        AjustaEstadoSatelite(s, true, u"ALTERAÇÃO"_s);
}

void TfProdutos::btnExcluirSatelite(const QString& stem)
{
    m_satelitesEditor.exclui(*sateliteProduto(stem));
}

void TfProdutos::btnDesfazerSatelite(const QString& stem)
{
    const SateliteProduto& s = *sateliteProduto(stem);
    AjustaEstadoSatelite(s, false, u"VISUALIZAÇÃO"_s);
    m_satelitesEditor.desfaz(s);
}

void TfProdutos::btnGravarSatelite(const QString& stem)
{
    const SateliteProduto& s = *sateliteProduto(stem);
    const auto r = m_satelitesEditor.grava(s, lEstado);
    if (r == EditorSatelites::Gravacao::Recusada) {
        if (QLineEdit* e = m_caixasSatelites.value(s.stem + u"."_s + m_satelitesEditor.campoFoco))
            e->setFocus();
        return;
    }
    AjustaEstadoSatelite(s, false, u"VISUALIZAÇÃO"_s);
    if (r == EditorSatelites::Gravacao::MaisUm)
        btnAdicionarSatelite(stem);
}

// --- look-up buttons -----------------------------------------------------------------------------

namespace fprodutos {

// A look-up button: the search kind, the list ("Prod" the product, else a list of it) and field it
// fills, and the refusal when that list is not being edited (empty: the search runs and changes nothing).
struct BotaoPesquisa {
    const char* botao;
    const char* tipo;
    const char* lista;
    const char* campo;
    const char* recusa;
};
const BotaoPesquisa kBotoesPesquisa[] = {
    {"btnPesqGrup", "grup", "Prod", "GRU_CODIGO", ""},
    {"btnPesqMarc", "marc", "Prod", "MAR_CODIGO", ""},
    {"btnPesqForn01", "cred", "Prod", "CRE_CODIGO", ""},
    {"btnPesqEnde", "Ende", "Prod", "END_CODIGO", ""},
    {"btnPesqGene", "Gene", "Prod", "GEN_CODIGO", ""},
    {"btnPesqCor", "core", "Prod", "COR_CODIGO", ""},
    {"btnPesqCore", "core", "Grad", "COR_CODIGO", ""},
    {"btnPesqIPIE", "IPIS", "Esto", "IPI_COD_ENT", ""},
    {"btnPesqIPIS", "IPIS", "Esto", "IPI_COD_SAI", ""},
    {"btnPesqCofinss", "COFI", "Esto", "COF_CODIGO", ""},
    {"btnPesqPISs", "PISS", "Esto", "PIS_CODIGO", ""},
    {"btnPesqNatr", "CNRE", "Esto", "CNR_CODIGO", ""},
    {"btnPesqKit", "Produtos", "Kits", "PRK_CODIGO", ""},
    {"btnPesqProa", "Produtos", "Proa", "PRA_CODIGO", "Tabela não está em modo de edição"},
    {"btnPesqPros", "Produtos", "Pros", "PRS_CODIGO", "Tabela não está em modo de edição."},
    {"btnPesqInsu", "Insu", "Prdc", "INS_CODIGO", ""},
    {"btnPesqForn02", "cred", "Prof", "CRE_CODIGO", ""},
    {"btnPesqProd", "Produtos", "Prft", "PFT_CODIGO", "Tabela não está em modo de edição"},
};

// A register button: the register it opens by class name and the product's field its new code fills.
struct BotaoCadastro {
    const char* botao;
    const char* classe;
    const char* campo;
};
const BotaoCadastro kBotoesCadastro[] = {
    {"btnGrupos", "TfGruposPro", "GRU_CODIGO"},
    {"btnFornecedores", "TfCredores", "CRE_CODIGO"},
    {"btnMarcas", "TfMarcas", "MAR_CODIGO"},
    {"btnGradeTamanhos", "TfGradesTamanhos", "PGT_NUMERO"},
    {"btnEnderecamento", "TfEnderecamentos", "END_CODIGO"},
};

}  // namespace fprodutos

void TfProdutos::abreCadastro(const QString& botao)
{
    for (const fprodutos::BotaoCadastro& b : fprodutos::kBotoesCadastro) {
        if (botao != QLatin1String(b.botao))
            continue;
        CodigoRetorno() = 0;
        m_ambiente.abre(QLatin1String(b.classe), 3);
        if (!editandoProduto() || CodigoRetorno() < 1)
            return;
        const QString campo = QLatin1String(b.campo);
        try {
            m_dm.cdsProd().fieldByName(campo).setValue(CodigoRetorno());
        } catch (const UserError& e) {
            MostraMensagem(e.message());
            return;
        }
        if (QLineEdit* e = m_caixas.value(campo))
            e->setFocus();
        return;
    }
}

void TfProdutos::montaBotoesPesquisa()
{
    for (const fprodutos::BotaoCadastro& b : fprodutos::kBotoesCadastro)
        if (QLineEdit* e = m_caixas.value(QLatin1String(b.campo))) {
            QAction* a = e->addAction(style()->standardIcon(QStyle::SP_FileDialogNewFolder), QLineEdit::TrailingPosition);
            a->setObjectName(QLatin1String(b.botao));
            a->setToolTip(u"Cadastro"_s);
            connect(a, &QAction::triggered, this, [this, nome = a->objectName()] { abreCadastro(nome); });
        }
    if (QLineEdit* descricao = m_caixas.value(u"PRO_DESCRICAO"_s)) {
        QAction* a = descricao->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
        a->setObjectName(u"btnPesqProduto"_s);
        a->setToolTip(u"Pesquisar produto"_s);
        connect(a, &QAction::triggered, this, &TfProdutos::btnPesqProdutoClick);
    }
    if (QLineEdit* barras = m_caixas.value(u"PRO_CODIGOBAR"_s)) {
        QAction* a = barras->addAction(style()->standardIcon(QStyle::SP_BrowserReload), QLineEdit::TrailingPosition);
        a->setObjectName(u"btnPesqGtin"_s);
        a->setToolTip(u"Consultar GTIN"_s);
        connect(a, &QAction::triggered, this, &TfProdutos::btnPesqGtinClick);
    }
    if (QLineEdit* ncm = m_caixas.value(u"PRO_NCM"_s)) {
        QAction* a = ncm->addAction(style()->standardIcon(QStyle::SP_DialogApplyButton), QLineEdit::TrailingPosition);
        a->setObjectName(u"btnNcm"_s);
        a->setToolTip(u"Pesquisa de NCM site Receita Federal"_s);
        connect(a, &QAction::triggered, this, &TfProdutos::btnNcmClick);
    }
    for (const fprodutos::BotaoPesquisa& b : fprodutos::kBotoesPesquisa) {
        const QString lista = QLatin1String(b.lista), campo = QLatin1String(b.campo);
        QLineEdit* e = lista == u"Prod"_s || lista == u"Esto"_s ? m_caixas.value(campo)
                                                               : m_caixasSatelites.value(lista + u"."_s + campo);
        if (!e)
            continue;
        QAction* a = e->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
        a->setObjectName(QLatin1String(b.botao));
        a->setToolTip(u"Pesquisar"_s);
        connect(a, &QAction::triggered, this, [this, nome = a->objectName()] { pesquisaCodigo(nome); });
    }
}

void TfProdutos::btnPesqGtinClick()
{
    const QString proposta = m_dm.cdsProd().active() && m_dm.cdsProd().hasCurrent()
        ? m_dm.cdsProd().fieldByName(u"PRO_CODIGOBAR"_s).asString() : QString();
    const auto gtin = PedeTexto(u"Consultar"_s, u"Informe o GTIN: "_s, proposta);
    if (!gtin)
        return;
    RetornoGtin r;
    try {
        r = m_ambiente.consultaGtin(gtin->trimmed());
    } catch (const UserError& e) {
        MostraMensagem(e.message(), MsgKind::Erro);
        return;
    }
    pcPrincipal->setCurrentWidget(pagina(u"Configurações"_s));
    pcEspecificacoes->setCurrentWidget(mmGtin);
    mmGtin->setPlainText(linhasConsultaGtin(gtin->trimmed(), r).join(u'\n'));
}

void TfProdutos::btnPesqProdutoClick()
{
    if (editandoProduto() || editandoEstoque()) {
        MostraMensagem(u"Impossível pesquisar em modo de edição"_s);
        return;
    }
    const auto codigo = m_ambiente.pesquisa(u"Produtos"_s);
    if (!codigo || codigo->trimmed().isEmpty())
        return;
    AbreCdsParamTexto(m_dm.cdsProd(), codigo->trimmed(), u"PRO_CODIGO"_s);
    mostraFoto();
    if (QLineEdit* e = m_caixas.value(u"PRO_DESCRICAO"_s))
        e->setFocus();
}

void TfProdutos::btnNcmClick()
{
    if (!m_ambiente.internet()) {
        MostraMensagem(u"PC com internet indisponível"_s);
        return;
    }
    const std::optional<ListaNcm> lista = ListaNcm::carrega(m_ambiente.arquivoNcm());
    if (!lista) {
        MostraMensagem(u"Lista oficial de NCM indisponível: "_s + m_ambiente.arquivoNcm());
        return;
    }
    const QString ncm = m_dm.cdsProd().active() && m_dm.cdsProd().hasCurrent()
        ? m_dm.cdsProd().fieldByName(u"PRO_NCM"_s).asString() : QString();
    MostraMensagem(lista->valido(ncm) ? u"Código NCM Válido"_s : u"Código NCM inválido"_s);
}

void TfProdutos::pesquisaCodigo(const QString& botao)
{
    const auto* b = std::find_if(std::begin(fprodutos::kBotoesPesquisa), std::end(fprodutos::kBotoesPesquisa),
                                 [&](const fprodutos::BotaoPesquisa& x) { return botao == QLatin1String(x.botao); });
    if (b == std::end(fprodutos::kBotoesPesquisa))
        return;
    const QString lista = QLatin1String(b->lista), campo = QLatin1String(b->campo);
    Dataset& d = lista == u"Prod"_s ? m_dm.cdsProd() : m_dm.registros().registro(u"Prod"_s).detail(lista);
    const bool editando = d.active() && d.state() != Dataset::State::Browse;
    if (*b->recusa && !editando) {
        MostraMensagem(QString::fromUtf8(b->recusa));
        return;
    }
    const auto codigo = m_ambiente.pesquisa(QString::fromLatin1(b->tipo));
    if (!codigo || codigo->trimmed().isEmpty() || !editando)
        return;
    try {
        d.fieldByName(campo).setValue(*codigo);
    } catch (const UserError& e) {
        MostraMensagem(e.message());
        return;
    }
    QLineEdit* e = lista == u"Prod"_s || lista == u"Esto"_s ? m_caixas.value(campo)
                                                           : m_caixasSatelites.value(lista + u"."_s + campo);
    if (e)
        e->setFocus();
}

// --- tools, serials, photo and scanned codes ---------------------------------------------------

Tdmp& TfProdutos::pesquisas()
{
    if (Tdmp::exists())
        return dmp();
    if (!m_dmpProprio)
        m_dmpProprio = std::make_unique<Tdmp>(m_con);
    return *m_dmpProprio;
}

void TfProdutos::actDuplicaProdutoExecute()
{
    if (editandoProduto() || editandoEstoque())
        return;
    Dataset& e = m_cadastro.esto();
    const int loja = e.active() && e.hasCurrent() ? e.fieldByName(u"LOJ_CODIGO"_s).asInteger()
                                                   : m_sessao.loja(u"LOJ_CODIGO"_s).toInt();
    if (!RegistroSelecionado(m_dm.cdsProd()))
        return;
    m_ferramentas.duplica(m_ambiente.gerador(), loja);
    m_binderProd->refresh();
    mostraFoto();
}

void TfProdutos::actTransfSaldoEstoqueExecute()
{
    if (editandoProduto() || editandoEstoque())
        return;
    if (m_ferramentas.transfereSaldoFisico() && m_dm.cdsProd().active() && m_dm.cdsProd().hasCurrent())
        AbreCdsParamTexto(m_dm.cdsProd(), m_dm.cdsProd().fieldByName(u"PRO_CODIGO"_s).asString(), u"PRO_CODIGO"_s);
}

void TfProdutos::montaSeriais(QWidget* pagina, bool chassi)
{
    const QString sufixo = chassi ? u"Chassi"_s : u"Serial"_s;
    auto* l = qobject_cast<QVBoxLayout*>(pagina->layout());
    auto* filtros = new QHBoxLayout;
    auto* situacao = new QComboBox(pagina);
    situacao->setObjectName(u"cbSituacao"_s + sufixo);
    situacao->addItems({u"PENDENTE"_s, u"VENDIDO"_s, u"TODOS"_s});
    situacao->setCurrentText(chassi ? u"PENDENTE"_s : u"TODOS"_s);
    auto* usaData = new QComboBox(pagina);
    usaData->setObjectName(u"cbUsaData"_s + sufixo);
    usaData->addItems({u"SIM"_s, u" NÃO"_s});
    usaData->setCurrentIndex(1);
    auto* inicio = new QDateEdit(m_sessao.dataServidor, pagina);
    inicio->setObjectName(u"dtInicio"_s + sufixo);
    auto* fim = new QDateEdit(m_sessao.dataServidor, pagina);
    fim->setObjectName(u"dtFim"_s + sufixo);
    for (QDateEdit* d : {inicio, fim}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(u"dd/MM/yyyy"_s);
    }
    auto* loja = new QLineEdit(pagina);
    loja->setObjectName(u"edtLoja"_s + sufixo);
    loja->setMaximumWidth(60);
    filtros->addWidget(new QLabel(u"Situação"_s, pagina));
    filtros->addWidget(situacao);
    filtros->addWidget(new QLabel(u"Usa Data ?"_s, pagina));
    filtros->addWidget(usaData);
    filtros->addWidget(inicio);
    filtros->addWidget(new QLabel(u"a"_s, pagina));
    filtros->addWidget(fim);
    filtros->addWidget(new QLabel(u"Loja"_s, pagina));
    filtros->addWidget(loja);
    if (!chassi) {
        auto* numero = new QLineEdit(pagina);
        numero->setObjectName(u"edtSerial"_s);
        filtros->addWidget(new QLabel(u"Serial"_s, pagina));
        filtros->addWidget(numero, 1);
    }
    auto* pesquisa = new QPushButton(u"Pesquisar"_s, pagina);
    pesquisa->setObjectName(u"btnPesqData"_s + sufixo);
    pesquisa->setAutoDefault(false);
    connect(pesquisa, &QPushButton::clicked, this, [this, chassi] { btnPesqSerialClick(chassi); });
    filtros->addWidget(pesquisa);
    filtros->addStretch(chassi ? 1 : 0);
    l->addLayout(filtros);
    auto* grade = new DatasetGrid(pesquisas().cdsPesqSeri(), pagina);
    grade->setObjectName(u"dbg"_s + sufixo);
    grade->setShade(QColor(0xBA, 0xDC, 0xDC));
    grade->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grade, &QWidget::customContextMenuRequested, this, [this, grade, chassi](const QPoint& pos) {
        QMenu menu(this);
        menu.addAction(u"Tornar Serial Pendente"_s, this, [this, chassi] { tornaSerial(chassi, false); });
        menu.addAction(u"Tornar Serial Vendido"_s, this, [this, chassi] { tornaSerial(chassi, true); });
        menu.exec(grade->mapToGlobal(pos));
    });
    l->addWidget(grade, 1);
}

void TfProdutos::btnPesqSerialClick(bool chassi)
{
    Dataset& p = m_dm.cdsProd();
    if (!p.active() || !p.hasCurrent())
        return;
    const QString sufixo = chassi ? u"Chassi"_s : u"Serial"_s;
    FiltroSeriais f;
    f.produto = p.fieldByName(u"PRO_CODIGO"_s).asString();
    f.situacao = findChild<QComboBox*>(u"cbSituacao"_s + sufixo)->currentText();
    f.usaData = findChild<QComboBox*>(u"cbUsaData"_s + sufixo)->currentText() == u"SIM"_s;
    f.inicio = findChild<QDateEdit*>(u"dtInicio"_s + sufixo)->date();
    f.fim = findChild<QDateEdit*>(u"dtFim"_s + sufixo)->date();
    f.livre = m_ambiente.usuarioLivre();
    f.lojaLogin = m_sessao.loja(u"LOJ_CODIGO"_s).toInt();
    f.lojaDigitada = findChild<QLineEdit*>(u"edtLoja"_s + sufixo)->text();
    if (!chassi)
        f.serial = findChild<QLineEdit*>(u"edtSerial"_s)->text();
    try {
        pesquisas().PesquisaSeriais(filtroSeriais(f), u"S"_s, ordemSeriais());
    } catch (const UserError& e) {
        MostraMensagem(e.message());
    }
}

void TfProdutos::tornaSerial(bool chassi, bool vendido)
{
    Q_UNUSED(chassi);
    Dataset& s = pesquisas().cdsPesqSeri();
    if (!s.active() || !s.hasCurrent())
        return;
    m_ferramentas.mudaSituacaoSerial(s.fieldByName(u"SER_NUMERO"_s).asString(),
                                     s.fieldByName(u"SER_SITUACAO"_s).asString(), vendido);
}

void TfProdutos::mostraFoto()
{
    if (!imFoto || (m_dm.cdsProd().active() && m_dm.cdsProd().state() != Dataset::State::Browse))
        return;
    try {
        m_foto = m_ferramentas.fotoDoBanco();
    } catch (const UserError&) {
        m_foto = QImage();
    }
    if (m_foto.isNull()) {
        // No photo in the database: the document folder's file of the product, if any.
        const QString codigo = m_dm.cdsProd().active() && m_dm.cdsProd().hasCurrent()
            ? m_dm.cdsProd().fieldByName(u"PRO_CODIGO"_s).asString() : QString();
        for (const QString& ext : {u"JPG"_s, u"JPEG"_s, u"BMP"_s}) {
            const auto arquivo = arquivoFotoProduto(m_ambiente.pastaDocumentos(), codigo, ext);
            if (arquivo && QFile::exists(*arquivo) && m_foto.load(*arquivo))
                break;
        }
    }
    if (m_foto.isNull()) {
        imFoto->setPixmap(QPixmap());
        imFoto->setText(u"Sem foto"_s);
    } else {
        imFoto->setPixmap(QPixmap::fromImage(m_foto).scaled(imFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

// A new picture into the photo box; none is said with `semImagem`.
bool TfProdutos::poeFoto(const QImage& imagem, const QString& semImagem)
{
    if (imagem.isNull()) {
        MostraMensagem(semImagem);
        return false;
    }
    m_foto = imagem;
    imFoto->setPixmap(QPixmap::fromImage(m_foto).scaled(imFoto->size(), Qt::KeepAspectRatio));
    return true;
}

void TfProdutos::CapturarImagem1Click()
{
    if (poeFoto(m_ambiente.capturaWebcam(), u"Nenhuma imagem capturada."_s))
        salvaFoto(u"BMP"_s, false);
}

void TfProdutos::CapturaImagemparaoBancodeDados1Click()
{
    const QString arquivo = m_ambiente.escolheImagem();
    if (arquivo.isEmpty())
        return;
    if (m_ferramentas.gravaFotoNoBanco(arquivo))
        mostraFoto();
}

void TfProdutos::salvaFoto(const QString& extensao, bool daAreaTransferencia)
{
    if (daAreaTransferencia && !poeFoto(m_ambiente.areaTransferencia(), u"Não há imagem na área de transferência."_s))
        return;
    const QString pasta = m_ambiente.pastaDocumentos();
    if (pasta.trimmed().isEmpty()) {
        MostraMensagem(u"Pasta de documentos (CAMINHOGED) não configurada."_s);
        return;
    }
    m_ferramentas.salvaFoto(m_foto, pasta, extensao);
}

void TfProdutos::montaScann(QWidget* pagina)
{
    auto* l = qobject_cast<QVBoxLayout*>(pagina->layout());
    auto* linha = new QHBoxLayout;
    edtCodigoPrsScan = new QLineEdit(pagina);
    edtCodigoPrsScan->setObjectName(u"edtCodigoPrsScan"_s);
    edtDescricaoPrsScan = new QLineEdit(pagina);
    edtDescricaoPrsScan->setObjectName(u"edtDescricaoPrsScan"_s);
    edtDescricaoPrsScan->setReadOnly(true);
    connect(edtCodigoPrsScan, &QLineEdit::returnPressed, this, &TfProdutos::edtCodigoPrsScanEnter);
    connect(edtDescricaoPrsScan, &QLineEdit::returnPressed, this, &TfProdutos::btnGravarScannClick);
    linha->addWidget(new QLabel(u"Código Scanntech"_s, pagina));
    linha->addWidget(edtCodigoPrsScan);
    linha->addWidget(new QLabel(u"Descrição"_s, pagina));
    linha->addWidget(edtDescricaoPrsScan, 1);
    auto botao = [this, pagina, linha](const QString& nome, const QString& texto, void (TfProdutos::*acao)()) {
        auto* b = new QPushButton(texto, pagina);
        b->setObjectName(nome);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, acao);
        linha->addWidget(b);
        return b;
    };
    botao(u"btnAdicionarScann"_s, u"Adicionar"_s, &TfProdutos::btnAdicionarScannClick);
    botao(u"btnExcluirScann"_s, u"Excluir"_s, &TfProdutos::btnExcluirScannClick);
    botao(u"btnDesfazerScann"_s, u"Desfazer"_s, &TfProdutos::btnDesfazerScannClick);
    btnGravarScann = botao(u"btnGravarScann"_s, u"Gravar"_s, &TfProdutos::btnGravarScannClick);
    btnGravarScann->setEnabled(false);
    l->insertLayout(0, linha);
    if (auto* grade = pagina->findChild<DatasetGrid*>()) {
        grade->setShade(QColor(0xBA, 0xDC, 0xDC));
        connect(grade, &QAbstractItemView::clicked, this, [this] {
            Dataset& d = m_dm.registros().registro(u"Prod"_s).detail(u"ProdScan"_s);
            if (!d.active() || !d.hasCurrent())
                return;
            edtCodigoPrsScan->setText(d.fieldByName(u"PRS_CODIGO"_s).asString());
            edtDescricaoPrsScan->setText(d.fieldByName(u"PRS_DESCRICAO"_s).asString());
            ScannSelecionado = true;
        });
    }
}

void TfProdutos::edtCodigoPrsScanEnter()
{
    if (edtCodigoPrsScan->text().trimmed().isEmpty())
        return;
    const auto r = m_ferramentas.consultaScann(edtCodigoPrsScan->text().trimmed());
    if (!r.ok)
        return;
    edtDescricaoPrsScan->setText(r.descricao);
    ScannSelecionado = true;
    btnGravarScann->setEnabled(true);
}

void TfProdutos::btnAdicionarScannClick()
{
    ScannSelecionado = false;
    edtCodigoPrsScan->clear();
    edtDescricaoPrsScan->clear();
    btnGravarScann->setEnabled(false);
    edtCodigoPrsScan->setFocus();
}

void TfProdutos::btnGravarScannClick()
{
    if (!ScannSelecionado) {
        MostraMensagem(u"Transação não realizada: "_s);
        return;
    }
    if (!m_ferramentas.ligaScann(edtCodigoPrsScan->text())) {
        edtCodigoPrsScan->clear();
        edtDescricaoPrsScan->clear();
    }
    btnGravarScann->setEnabled(false);
    ScannSelecionado = false;
}

void TfProdutos::btnExcluirScannClick()
{
    if (!ScannSelecionado) {
        MostraMensagem(u"Transação não realizada: "_s);
        return;
    }
    if (m_ferramentas.desligaScann(edtCodigoPrsScan->text())) {
        edtCodigoPrsScan->clear();
        edtDescricaoPrsScan->clear();
        ScannSelecionado = false;
    }
}

void TfProdutos::btnDesfazerScannClick()
{
    ScannSelecionado = false;
    edtCodigoPrsScan->clear();
    edtDescricaoPrsScan->clear();
    btnGravarScann->setEnabled(false);
    edtCodigoPrsScan->setFocus();
}

// --- markups ------------------------------------------------------------------------------------

TfMarkups::TfMarkups(Tdmpr& dm, OperacoesProduto& cadastro, QString configuracao, EntradaMarkup loja, QWidget* parent)
    : QDialog(parent), m_dm(dm), m_cadastro(cadastro), m_configuracao(std::move(configuracao)), m_loja(loja)
{
    setObjectName(u"fMarkups"_s);
    setWindowTitle(u"Dazuziv Ezirozired - Markups"_s);
    auto* raiz = new QVBoxLayout(this);
    auto* abas = new QTabWidget(this);
    auto* p = new QWidget(abas);
    auto* g = new QGridLayout(p);
    m_binder = new FieldBinder(m_dm.cdsProd(), this);
    const std::tuple<const char*, const char*, bool> campos[] = {
        {"Prç. Compra", "PRO_PRCCOMPRA", false}, {"% IPI", "PRO_IPI", true},       {"% ICMS", "PRO_ICMS", true},
        {"% Frete", "PRO_FRETEFISCAL", true},    {"Custo Fiscal", "PRO_CUSTOFISCAL", false},
        {"% Preço 1", "PRO_MAVISTA", true},      {"% Preço 2", "PRO_MAPRAZO", true},
    };
    int i = 0;
    for (const auto& [titulo, campo, editavel] : campos) {
        g->addWidget(new QLabel(QString::fromUtf8(titulo), p), i, 0);
        auto* e = new QLineEdit(p);
        e->setObjectName(QLatin1String(campo));
        if (editavel)
            m_binder->bind(e, QLatin1String(campo));
        else
            e->setReadOnly(true);  // shown by mostraCalculados
        connect(e, &QLineEdit::returnPressed, this, [this] {
            if (m_dm.cdsProd().state() == Dataset::State::Edit)
                calcula();
        });
        g->addWidget(e, i++, 1);
        m_caixas.insert(QLatin1String(campo), e);
    }
    for (const char* preco : {"Preço 1", "Preço 2"}) {
        g->addWidget(new QLabel(QString::fromUtf8(preco), p), i, 0);
        auto* e = new QLineEdit(u"0"_s, p);
        e->setReadOnly(true);
        e->setObjectName(QString::fromUtf8(preco) == u"Preço 1"_s ? u"edtPreco1"_s : u"edtPreco2"_s);
        g->addWidget(e, i++, 1);
        m_caixas.insert(e->objectName(), e);
    }
    connect(m_caixas.value(u"edtPreco2"_s), &QLineEdit::returnPressed, this, [this] {
        if (m_dm.cdsProd().state() == Dataset::State::Edit)
            btnGravarClick();
    });
    abas->addTab(p, u"Detalhamento"_s);
    raiz->addWidget(abas);
    auto* botoes = new QHBoxLayout;
    for (auto [b, nome, texto] : {std::tuple{&btnIniciar, "btnIniciar", "&Iniciar"},
                                  std::tuple{&btnDesfazer, "btnDesfazer", "&Desfazer"},
                                  std::tuple{&btnGravar, "btnGravar", "&Gravar"}}) {
        *b = new QPushButton(QString::fromUtf8(texto), this);
        (*b)->setObjectName(QLatin1String(nome));
        (*b)->setAutoDefault(false);
        botoes->addWidget(*b);
    }
    connect(btnIniciar, &QPushButton::clicked, this, &TfMarkups::btnIniciarClick);
    connect(btnDesfazer, &QPushButton::clicked, this, &TfMarkups::btnDesfazerClick);
    connect(btnGravar, &QPushButton::clicked, this, &TfMarkups::btnGravarClick);
    raiz->addLayout(botoes);
    btnIniciarClick();
}

void TfMarkups::mostraCalculados()
{
    Dataset& p = m_dm.cdsProd();
    for (const char* c : {"PRO_PRCCOMPRA", "PRO_CUSTOFISCAL"})
        m_caixas.value(QLatin1String(c))->setText(p.hasCurrent() ? p.fieldByName(QLatin1String(c)).displayText() : QString());
}

QLineEdit* TfMarkups::campo(const QString& nome) const { return m_caixas.value(nome); }

void TfMarkups::btnIniciarClick()
{
    btnIniciar->setEnabled(false);
    btnDesfazer->setEnabled(true);
    btnGravar->setEnabled(true);
    Dataset& p = m_dm.cdsProd();
    if (p.active() && p.state() == Dataset::State::Browse && !p.isEmpty())
        p.edit();
    mostraCalculados();
    m_caixas.value(u"PRO_PRCCOMPRA"_s)->setFocus();
}

void TfMarkups::btnDesfazerClick()
{
    btnIniciar->setEnabled(true);
    btnDesfazer->setEnabled(false);
    btnGravar->setEnabled(false);
    m_dm.cdsProd().cancel();
    m_dm.cdsProd().cancelUpdates();
}

void TfMarkups::calcula()
{
    Dataset& p = m_dm.cdsProd();
    EntradaMarkup e = m_loja;
    auto v = [&](const char* c) { return p.fieldByName(QLatin1String(c)).asCurrency(); };
    e.compra = v("PRO_PRCCOMPRA");
    e.ipi = v("PRO_IPI");
    e.icms = v("PRO_ICMS");
    e.frete = v("PRO_FRETEFISCAL");
    e.mAVista = v("PRO_MAVISTA");
    e.mAPrazo = v("PRO_MAPRAZO");
    const PrecosMarkup r = calculaMarkup(m_configuracao, e);
    if (!r.erro.isEmpty())
        MostraMensagem(r.erro);
    if (r.calculado) {
        m_precos = r;
        p.fieldByName(u"PRO_CUSTOFISCAL"_s).setValue(QVariant::fromValue(r.custo));
    }
    m_binder->refresh();
    mostraCalculados();
    m_caixas.value(u"edtPreco1"_s)->setText(FormataValor(m_precos.preco1));
    m_caixas.value(u"edtPreco2"_s)->setText(FormataValor(m_precos.preco2));
}

void TfMarkups::btnGravarClick()
{
    btnIniciar->setEnabled(true);
    btnDesfazer->setEnabled(false);
    btnGravar->setEnabled(false);
    m_gravou = true;
    m_cadastro.gravaMarkup(m_precos.preco1, m_precos.preco2);
    accept();
}

// Leaving without Gravar or Desfazer undoes the product's edit, which the register would not show.
void TfMarkups::reject()
{
    Dataset& p = m_dm.cdsProd();
    if (!m_gravou && p.active() && (p.state() == Dataset::State::Edit || p.state() == Dataset::State::Insert)) {
        p.cancel();
        p.cancelUpdates();
    }
    QDialog::reject();
}

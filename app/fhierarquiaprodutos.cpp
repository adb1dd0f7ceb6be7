#include "app/fhierarquiaprodutos.h"

#include "app/formopener.h"
#include "app/paginadetalhe.h"
#include "core/dialogs.h"
#include "core/usererror.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/sqlconnection.h"
#include "data/modules/dma.h"
#include "data/modules/loginsession.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/dmp.h"
#include "data/modules/registrosdeclarados.h"
#include "data/operations/operationrunner.h"
#include "reports/listagensprodutos.h"
#include "reports/listingrunner.h"
#include "ui/datasetgrid.h"
#include "ui/search/fpesquisas.h"
#include "ui/search/pesquisatabela.h"

#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

struct Nivel {
    const char* stem;
    const char* metas;     // the targets' detail
    const char* prefixo;   // of the targets' columns
    const char* comissao;  // Enter here saves (the description where the table keeps no commission)
    const char* pai;       // the parent code a new record starts with (1); empty: none
};
const Nivel kNiveis[] = {
    {"Seto", "Setm", "STM", "SET_COMISSAO", ""},
    {"Linh", "Linm", "LIM", "LIN_COMISSAO", "SET_CODIGO"},
    {"Secc", "Secm", "SEM", "SEC_COMISSAO", "LIN_CODIGO"},
    {"Grup", "GruM", "GPM", "GRU_MARKUP2", ""},
};

const Nivel* nivel(const QString& stem)
{
    for (const Nivel& n : kNiveis) {
        if (stem == QLatin1String(n.stem))
            return &n;
    }
    return nullptr;
}

// Shortcuts to another level's register; a record created there comes back into `coluna`.
struct Atalho {
    const char* stem;
    const char* botao;
    const char* dica;
    const char* abre;
    const char* coluna;  // empty: nothing comes back
    const char* junto;   // the field the button stands beside
};
const Atalho kAtalhos[] = {
    {"Linh", "btnSetores", "Cadastro ( setores )", "TfSetores", "SET_CODIGO", "SET_CODIGO"},
    {"Secc", "btnLinhas", "Cadastro ( linhas )", "TfLinhas", "LIN_CODIGO", "LIN_CODIGO"},
    {"Secc", "btnSetores", "Cadastro ( setores )", "TfSetores", "", "SET_CODIGO"},
    {"Grup", "btnSeccao", "Cadastro ( seção )", "TfSeccoes", "SEC_CODIGO", "SEC_CODIGO"},
    {"Grup", "btnLinh", "Cadastro ( linhas )", "TfLinhas", "", "LIN_CODIGO"},
    {"Grup", "btnSetor", "Cadastro ( setores )", "TfSetores", "", "SET_CODIGO"},
};

// Parent searches; with no column the window is only shown.
struct PesquisaPai {
    const char* stem;
    const char* botao;
    const char* dica;
    const char* kind;
    const char* coluna;
    const char* junto;
};
const PesquisaPai kPesquisas[] = {
    {"Linh", "btnPesqSeto", "Pesquisa ( setores )", "SETO", "SET_CODIGO", "SET_CODIGO"},
    {"Secc", "btnPesqSecc", "Pesquisa ( linhas )", "LINH", "LIN_CODIGO", "LIN_CODIGO"},
    {"Secc", "btnPesqSeto", "Pesquisa ( setores )", "SETO", "", "SET_CODIGO"},
    {"Grup", "btnPesqSecc", "Pesquisa ( seção )", "SECC", "SEC_CODIGO", "SEC_CODIGO"},
};

const char kModelos[] = "Modelo                         \r===============================\r"
                        "1 - Grupos com Comissão/Markup                     \r2 - Somente Grupos             \r"
                        "3 - Linhas..Seção..Grupos      \r===============================";
const char kOrdem[] = "Ordem                     \r==========================\r1 - Alfabética            \r"
                      "2 - Numérica              \r==========================";

}  // namespace

TfNivelProduto::TfNivelProduto(const QString& stem, RegistrosDeclarados& registros, SqlConnection& con,
                               const FormRegistry* forms, QWidget* parent)
    : TfModelo(registros.declaracao(stem), registros.registro(stem), con, parent), m_registros(registros), m_forms(forms)
{
    if (Tdmp::exists())
        setPesquisa(PesquisaCodigoGenerica);
    const Nivel* n = nivel(stem);
    gravaComEnter(n && *n->comissao ? QLatin1String(n->comissao) : declaration().description());
    for (const Atalho& a : kAtalhos) {
        if (stem != QLatin1String(a.stem))
            continue;
        const QString botao = QLatin1String(a.botao);
        QToolButton* b = botaoAoLado(QLatin1String(a.junto), botao, QString::fromUtf8(a.dica));
        connect(b, &QToolButton::clicked, this, [this, botao] { atalho(botao); });
    }
    for (const PesquisaPai& p : kPesquisas) {
        if (stem != QLatin1String(p.stem))
            continue;
        const QString botao = QLatin1String(p.botao);
        QToolButton* b = botaoAoLado(QLatin1String(p.junto), botao, QString::fromUtf8(p.dica));
        connect(b, &QToolButton::clicked, this, [this, botao] { pesquisaPai(botao); });
    }
    if (!n)
        return;
    const QString prefixo = QLatin1String(n->prefixo) + u"_"_s;
    m_metas = criaPagina(QLatin1String(n->metas), prefixo + u"MES"_s, prefixo + u"MARGEMLUCROLIQUIDO"_s,
                         u"Adiciona mais uma meta?"_s);
    if (m_metas) {
        RegistrosDeclarados* regs = &m_registros;
        m_metas->aoIncluir = [regs, prefixo](Dataset& ds) {
            for (const char* c : {"VALORMETAVENDA", "QTDMETAVENDA", "VALORMETACOMPRA", "QTDMETACOMPRA"})
                ds.fieldByName(prefixo + QLatin1String(c)).setValue(0);
            if (regs->contexto().lojaLogada)
                ds.fieldByName(u"LOJ_CODIGO"_s).setValue(regs->contexto().lojaLogada());
        };
    }
}

PaginaDetalhe* TfNivelProduto::criaPagina(const QString& stem, const QString& primeiro, const QString& ultimo,
                                         const QString& pergunta, const QString& perguntaExcluir,
                                         const QString& mensagemExcluido)
{
    PaginaDetalheDeclaracao p;
    p.estadoCriacao = p.estadoDepois = u"Cabeçalho"_s;
    p.perguntaNova = pergunta;
    p.primeiroCampo = primeiro;
    p.ultimoCampo = ultimo;
    p.alterarExigeLinha = true;
    p.mantemRecusada = true;
    p.perguntaExcluir = perguntaExcluir;
    p.mensagemExcluido = mensagemExcluido;
    PaginaDetalhe* pagina = paginaDetalhe(stem, p, m_paginasEsperamCabecalho);
    // Each page's grid shades its even rows in its own colour.
    static const QHash<QString, QColor> tons = {{u"Setm"_s, QColor(218, 243, 240)}, {u"Linm"_s, QColor(218, 243, 240)},
                                                {u"Secm"_s, QColor(218, 243, 240)}, {u"GruM"_s, QColor(218, 243, 240)},
                                                {u"Ipgt"_s, QColor(223, 240, 255)}};
    if (pagina && tons.contains(stem))
        pagina->grade()->setShade(tons.value(stem));
    return pagina;
}

QStringList TfNivelProduto::nomesNiveis() const
{
    return m_registros.contexto().hierarquia ? m_registros.contexto().hierarquia() : QStringList();
}

void TfNivelProduto::mostra(qint64 codigo)
{
    PageControl1->setCurrentIndex(0);
    if (codigo > 0)
        AbreCdsParamInteiro(cds(), codigo, declaration().keyField());
}

bool TfNivelProduto::poe(const QString& campo, const QVariant& valor)
{
    try {
        cds().fieldByName(campo).setValue(valor);
        return true;
    } catch (const UserError& e) {
        MostraMensagem(e.message());
        return false;
    }
}

void TfNivelProduto::valoresIniciais()
{
    const Nivel* n = nivel(declaration().stem());
    if (!n)
        return;
    if (*n->comissao && declaration().stem() != u"Grup"_s)
        poe(QLatin1String(n->comissao), 0);
    if (*n->pai)
        poe(QLatin1String(n->pai), 1);  // its check fills the parent's name, or says it is missing
}

void TfNivelProduto::btnAdicionarClick()
{
    TfModelo::btnAdicionarClick();
    if (!editando())
        return;
    valoresIniciais();
    if (QWidget* e = editor(declaration().description()))
        e->setFocus();
}

void TfNivelProduto::btnAlterarClick()
{
    TfModelo::btnAlterarClick();
    if (editando()) {
        if (QWidget* e = editor(declaration().description()))
            e->setFocus();
    }
}

void TfNivelProduto::atalho(const QString& botao)
{
    for (const Atalho& a : kAtalhos) {
        if (declaration().stem() != QLatin1String(a.stem) || botao != QLatin1String(a.botao))
            continue;
        CodigoRetorno() = 0;
        if (m_forms)
            AbreFormPorNome(*m_forms, QLatin1String(a.abre), QString::fromUtf8(a.dica), u"USU_PERFIS"_s, QString(), 3);
        const QString coluna = QLatin1String(a.coluna);
        if (coluna.isEmpty() || !editando() || CodigoRetorno() < 1)
            return;
        poe(coluna, CodigoRetorno());
        if (QWidget* e = editor(coluna))
            e->setFocus();
        return;
    }
}

void TfNivelProduto::pesquisaPai(const QString& botao)
{
    for (const PesquisaPai& p : kPesquisas) {
        if (declaration().stem() != QLatin1String(p.stem) || botao != QLatin1String(p.botao))
            continue;
        if (*p.coluna)
            poeCodigoPesquisado(QLatin1String(p.kind), QLatin1String(p.coluna));
        else if (m_pesquisa)
            m_pesquisa(QLatin1String(p.kind));
        return;
    }
}

ListingContext contextoListagem()
{
    ListingContext contexto;
    contexto.menuCode = sCodigoMenu();
    if (!Tdma::exists())
        return contexto;
    const LoginSession& s = dma().sessao();
    contexto.loginStore = s.loja;
    contexto.loginStoreAbbrev = s.storeText(u"LOJ_NOMEABR"_s);
    contexto.userNickname = s.user.value(u"USU_APELIDO"_s).toString();
    return contexto;
}

ListingOutcome TfNivelProduto::lista(const ListingDeclaration& decl, const FilterValues& valores)
{
    ListingRunner runner(conexao(), decl, contextoListagem());
    ListingRequest pedido;
    pedido.model = 1;
    pedido.values = valores;
    pedido.output = saidaListagem;
    try {
        ultimaListagem = runner.run(pedido);
    } catch (const UserError& e) {
        ultimaListagem = {};
        MostraMensagem(e.fullText());
    }
    return ultimaListagem;
}

void TfNivelProduto::Relatorio1Click()
{
    const QString stem = declaration().stem();
    if (stem == u"Linh"_s)
        lista(listagemLinhas(nomesNiveis()));
    else if (stem == u"Secc"_s)
        lista(listagemSecoes(nomesNiveis()));
    else
        TfModelo::Relatorio1Click();
}

// --- sections ---------------------------------------------------------------------------------

TfSeccoes::TfSeccoes(RegistrosDeclarados& registros, SqlConnection& con, const FormRegistry* forms, QWidget* parent)
    : TfNivelProduto(QStringLiteral("Secc"), registros, con, forms, parent)
{
    // The window takes the third level's name as the store calls it.
    const QString nome = nomesNiveis().value(2);
    if (!nome.isEmpty())
        setWindowTitle(nome);
}

// --- groups -----------------------------------------------------------------------------------

TfGruposPro::TfGruposPro(RegistrosDeclarados& registros, SqlConnection& con, const FormRegistry* forms, QWidget* parent)
    : TfNivelProduto(QStringLiteral("Grup"), registros, con, forms, parent)
{
    m_paginasEsperamCabecalho = true;
    m_seguros = criaPagina(u"FSeg"_s, u"FSG_INICIO"_s, u"FSG_PREMIOTOTAL2"_s, u"Adiciona mais uma faixa?"_s);
    if (m_seguros) {
        m_seguros->aoIncluir = [](Dataset& ds) {
            for (const char* c : {"FSG_INICIO", "FSG_FINAL", "FSG_PREMIOLIQUIDO", "FSG_REMUNERACAO", "FSG_PISCOFINS",
                                  "FSG_IOF", "FSG_PREMIOTOTAL", "FSG_PREMIOLIQUIDO2", "FSG_REMUNERACAO2",
                                  "FSG_PISCOFINS2", "FSG_IOF2", "FSG_PREMIOTOTAL2"})
                ds.fieldByName(QLatin1String(c)).setValue(0);
        };
        // The bands come before the targets.
        PageControl1->insertTab(PageControl1->indexOf(paginaMetas()), m_seguros, m_seguros->windowTitle());
    }
    auto* copia = new QPushButton(u"Copiar p/ Grupo(s)"_s, editor(u"GRU_PORTAIMPRESSORA"_s)->parentWidget());
    copia->setObjectName(u"btnCopiaGrupos"_s);
    copia->setAutoDefault(false);
    if (auto* layout = editor(u"GRU_PORTAIMPRESSORA"_s)->parentWidget()->layout())
        layout->addWidget(copia);
    connect(copia, &QPushButton::clicked, this, &TfGruposPro::btnCopiaGruposClick);
    QToolButton* ctpr = botaoAoLado(u"CAP_CODIGO"_s, u"btnPesqCtpr"_s, u"Pesquisa"_s);
    connect(ctpr, &QToolButton::clicked, this, &TfGruposPro::btnPesqCtprClick);
}

void TfGruposPro::btnPesqCtprClick()
{
    Dataset& lista = registros().lista(u"cdsCaps"_s);
    const QString codigo = PesquisaTabelaNCM(lista, u"Código Indicador de Contribuição Previdenciária"_s,
                                             cds().fieldByName(u"CAP_CODIGO"_s).asString());
    if (editando() && !codigo.isEmpty())
        poe(u"CAP_CODIGO"_s, codigo);
}

void TfGruposPro::valoresIniciais()
{
    struct Inicial { const char* campo; QVariant valor; };
    const Inicial iniciais[] = {
        {"GRU_COMISSAO", 0}, {"GRU_COMISSAOPRE", 0}, {"GRU_COMISSAOCOR", 0}, {"GRU_COMISSAOSEGURO", 0},
        {"GRU_GERACOMISSAO", u"S"_s}, {"GRU_DESCONTO", 0}, {"GRU_MARKUP", 0}, {"GRU_MOBILE", u"S"_s},
        {"GRU_PERCICMS", 0}, {"GRU_REDUCAOICMS", 0}, {"GRU_PERCIPI", 0}, {"GRU_PERCMVA", 0},
        {"GRU_PERCICMSST_ATACADISTA", 0}, {"GRU_PERCICMSST_VAREJISTA", 0}, {"GRU_MODELOIMPRESSORA", 1},
        {"GRU_CORTARPAPEL", u"S"_s}, {"GRU_TRADUZIRTAGS", u"S"_s}, {"GRU_PAGINACODIGO", 2}, {"GRU_BAUDRATE", 115200},
        {"GRU_DATABITS", 8}, {"GRU_PARITY", 0}, {"GRU_STOPBITS", 0}, {"GRU_HANDSHAKE", 0}, {"GRU_HARDFLOW", u"N"_s},
        {"GRU_SOFTFLOW", u"N"_s},
    };
    for (const Inicial& i : iniciais)
        poe(QLatin1String(i.campo), i.valor);
}


void TfGruposPro::btnCopiaGruposClick()
{
    const std::optional<QString> resposta =
        pedeTexto(u"Grupos"_s, u"Informe o(s) Código(s) do(s) Grupo(s): ex: 1,2,3..: "_s);
    if (!resposta)
        return;
    // Whole group codes only, each bound; anything else never reaches the database.
    QList<int> grupos;
    try {
        grupos = parseIntegerList(*resposta);
    } catch (const UserError&) {
        grupos.clear();
    }
    if (grupos.isEmpty()) {
        MostraMensagem(u"Informe os códigos dos grupos separados por vírgula (ex: 1,2,3)."_s);
        return;
    }
    if (PerguntaConfirmacao(u"Confirma Copia ?"_s) != MsgAnswer::Sim)
        return;
    static const char* const colunas[] = {"GRU_MODELOIMPRESSORA", "GRU_PORTAIMPRESSORA", "GRU_CORTARPAPEL",
                                          "GRU_TRADUZIRTAGS", "GRU_PAGINACODIGO", "GRU_BAUDRATE", "GRU_DATABITS",
                                          "GRU_PARITY", "GRU_STOPBITS", "GRU_HANDSHAKE", "GRU_HARDFLOW",
                                          "GRU_SOFTFLOW"};
    QStringList sets;
    for (const char* c : colunas)
        sets << QLatin1String(c) + u" = :"_s + QLatin1String(c);
    QStringList marcas;
    for (int i = 0; i < grupos.size(); ++i)
        marcas << u":G%1"_s.arg(i);
    const QString sql = u"UPDATE GRUPOSPRO SET "_s + sets.join(u", "_s) + u" WHERE GRU_CODIGO IN ("_s + marcas.join(u", "_s)
                        + u")"_s;
    try {
        Transaction tx(conexao().attachment());
        Statement st(tx, sql);
        for (const char* c : colunas)
            st.bind(c, DbValue(cds().fieldByName(QLatin1String(c)).value()));
        for (int i = 0; i < grupos.size(); ++i)
            st.bind(u"G%1"_s.arg(i), grupos[i]);
        st.execute();
        tx.commit();
    } catch (const UserError& e) {
        MostraMensagem(u"ATENÇÃO: Transação não realizada."_s + e.fullText());
        return;
    }
    MostraMensagem(u"Transação realizada com sucesso."_s);
}

void TfGruposPro::Relatorio1Click()
{
    const std::optional<QString> modelo = pedeTexto(u"Impressão"_s, QString::fromUtf8(kModelos), u"2"_s);
    if (!modelo)
        return;
    const QString m = modelo->trimmed();
    if (m == u"1"_s) {
        const std::optional<QString> ordem = pedeTexto(u"Impressão"_s, QString::fromUtf8(kOrdem), u"1"_s);
        if (!ordem)
            return;
        FilterValues valores;
        const QString o = ordem->trimmed();
        valores.set(u"rgOrdem"_s, o == u"1"_s ? 0 : o == u"2"_s ? 1 : 99);  // any other answer: no order
        lista(listagemGrupos(nomesNiveis()), valores);
    } else if (m == u"2"_s) {
        listaCodigoDescricao(u"SELECT GRU.GRU_CODIGO AS CODIGO, GRU.GRU_DESCRICAO || ' - ' || SEC.SEC_CODIGO || '-' || "
                             u"SEC.SEC_DESCRICAO AS DESCRICAO FROM GRUPOSPRO GRU INNER JOIN SECCAO SEC ON "
                             u"SEC.SEC_CODIGO = GRU.SEC_CODIGO ORDER BY 2"_s,
                             u"LISTAGEM DE GRUPOS"_s);
    } else if (m == u"3"_s) {
        listaCodigoDescricao(u"SELECT LIN.LIN_CODIGO AS CODIGO, LIN.LIN_DESCRICAO || ' - ' || SEC.SEC_CODIGO || '-' || "
                             u"SEC.SEC_DESCRICAO || ' - ' || GRU.GRU_CODIGO || '-' || GRU.GRU_DESCRICAO AS DESCRICAO "
                             u"FROM GRUPOSPRO GRU INNER JOIN SECCAO SEC ON SEC.SEC_CODIGO = GRU.SEC_CODIGO "
                             u"INNER JOIN LINHAS LIN ON LIN.LIN_CODIGO = SEC.LIN_CODIGO ORDER BY 2"_s,
                             u"LISTAGEM DE GRUPOS"_s);
    }
}

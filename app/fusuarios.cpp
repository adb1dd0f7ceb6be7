#include "app/fusuarios.h"

#include "core/dialogs.h"
#include "core/usererror.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/dma.h"
#include "data/modules/registrousuarios.h"
#include "platform/fingerprintreader.h"
#include "ui/datasetgrid.h"
#include "ui/datasetmodel.h"

#include <QAction>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Codes = QList<QPair<QString, QString>>;

NoFingerprintReader& semLeitor()
{
    static NoFingerprintReader leitor;
    return leitor;
}

const char* const kDigitais[] = {"DIGITAL_1", "DIGITAL_2", "DIGITAL_3"};

}  // namespace

const RegisterDeclaration& registroUsuarios()
{
    static const RegisterDeclaration decl =
        RegisterDeclaration(QStringLiteral("Usua"), QStringLiteral("USUARIOS"), QStringLiteral("USU_CODIGO"))
            .caption(QStringLiteral("Dazuziv Ezirozired - Usuários"))
            .module(1)
            .descriptionField(QStringLiteral("USU_APELIDO"))
            .listing(QStringLiteral("LISTAGEM DE USUÁRIOS"))
            .dataPage(QStringLiteral("Dados do Usuário"))
            .field(QStringLiteral("USU_CODIGO"), QStringLiteral("Código")).readOnly().width(6).at(0, 0)
            .field(QStringLiteral("USU_APELIDO"), QStringLiteral("Nome")).required().upperCase().width(20).at(0, 1)
            .field(QStringLiteral("LOJ_CODIGO"), QStringLiteral("Loja")).width(6).at(0, 2)
            .field(QStringLiteral("USU_SITUACAO"), QStringLiteral("Situação"))
                .choices(Codes{{QStringLiteral("A"), QStringLiteral("ATIVO")}, {QStringLiteral("I"), QStringLiteral("INATIVO")}}).at(0, 3)
            .field(QStringLiteral("USU_SEXO"), QStringLiteral("Sexo"))
                .choices(Codes{{QStringLiteral("F"), QStringLiteral("FEMININO")}, {QStringLiteral("M"), QStringLiteral("MASCULINO")}}).at(0, 4)
            .field(QStringLiteral("USU_LIVRE"), QStringLiteral("Acesso Livre"))
                .choices(Codes{{QStringLiteral("S"), QStringLiteral("S")}, {QStringLiteral("N"), QStringLiteral("N")}}).at(0, 5)
            .field(QStringLiteral("USU_PERCDESC"), QStringLiteral("% para desconto no item ou total do DAV (3)")).at(1, 0)
            .field(QStringLiteral("USU_DESC_CAIXA_ANT"), QStringLiteral("% para desconto na liquidação do documento na antecipado (2)")).at(1, 1)
            .field(QStringLiteral("USU_DESC_CAIXA"), QStringLiteral("% para Desconto no Juros na Liquidação do Documento (1)")).at(2, 0)
            .field(QStringLiteral("USU_DESCMAIORJUROS"), QStringLiteral("% para Desconto na Liquidação do Documento Atrasado além do juros. (4)")).at(2, 1)
            .field(QStringLiteral("USU_DESCFINANCEIRO"), QStringLiteral("% para Desconto no financeiro calculado com fatores ? (5)")).at(3, 0)
            .field(QStringLiteral("USU_FUNDODECAIXA"), QStringLiteral("Valor de Fundo de Caixa (6)")).at(3, 1)
            .field(QStringLiteral("FUN_CODIGO"), QStringLiteral("Vendedor (7)")).at(4, 0)
            .field(QStringLiteral("PRE_CODIGO"), QStringLiteral("Prestador (8)")).at(4, 1)
            .field(QStringLiteral("USU_TABELAPRECOSVENDA"), QStringLiteral("Tabela de Preços ( DAVs e Propostas) (9)")).at(4, 2)
            .field(QStringLiteral("USU_COMISSAOSEGURO"), QStringLiteral("% Comissão Seguro (10)")).at(5, 0)
            .field(QStringLiteral("USU_PERCDESCPDV"), QStringLiteral("% para desconto no item ou total do PDV (11)")).at(5, 1)
            .field(QStringLiteral("USU_PERCDESCENTREGA"), QStringLiteral("% para de desconto de frete de entrega (12)")).at(6, 0)
            .field(QStringLiteral("USU_PERCDESCROTATIVIDADE"), QStringLiteral("% desconto produtos de rotatividade baixa/fora linha e oferta(13)")).at(6, 1)
            .field(QStringLiteral("USU_SEGMENTO"), QStringLiteral("Segmento do Produto (14)")).width(2).at(7, 0)
                .hint(QStringLiteral("1,2,3 ou 9 para todos"))
            .field(QStringLiteral("FUL_CODIGO"), QStringLiteral("Vendedor para Listagens (15)")).at(7, 1)
            .field(QStringLiteral("USU_PERCCOMISSAO"), QStringLiteral("Comissão")).at(7, 2)
            .field(QStringLiteral("USU_SERIE"), QStringLiteral("Série NFCe")).at(7, 3)
            .field(QStringLiteral("DIGITAL_1"), QStringLiteral("Digital 1")).readOnly().width(4).at(8, 0)
                .group(QStringLiteral("BIOMETRIA"))
            .field(QStringLiteral("DIGITAL_2"), QStringLiteral("Digital 2")).readOnly().width(4).at(8, 1)
            .field(QStringLiteral("DIGITAL_3"), QStringLiteral("Digatal 3")).readOnly().width(4).at(8, 2)
            .field(QStringLiteral("USU_CODIGOALT"), QStringLiteral("DADOS DA ÚLTIMA ALTERAÇÃO")).readOnly().width(6).at(9, 0)
            .field(QStringLiteral("USU_DATAALTERACAO"), QStringLiteral("Data")).readOnly().width(10).at(9, 1)
            .field(QStringLiteral("USU_HORAALTERACAO"), QStringLiteral("Hora")).readOnly().width(8).at(9, 2);
    return decl;
}

TfUsuarios::TfUsuarios(RegistroUsuarios& usuarios, SqlConnection& con, QWidget* parent)
    : TfModelo(registroUsuarios(), usuarios.reg(), con, parent), m_usuarios(usuarios), m_leitor(&semLeitor())
{
    // The password is typed here and never read back: the stored hash stays out of every editor.
    auto* grid = static_cast<QGridLayout*>(TabSheet1->layout());
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Senha"), TabSheet1));
    edtSenha = new QLineEdit(TabSheet1);
    edtSenha->setObjectName(QStringLiteral("edtSenha"));
    edtSenha->setEchoMode(QLineEdit::Password);
    edtSenha->setMaxLength(10);
    connect(edtSenha, &QLineEdit::textEdited, edtSenha, [this](const QString& t) {
        const int pos = edtSenha->cursorPosition();
        edtSenha->setText(t.toUpper());
        edtSenha->setCursorPosition(pos);
    });
    linha->addWidget(edtSenha);
    linha->addStretch();
    grid->addLayout(linha, grid->rowCount(), 0);
    for (const char* d : kDigitais) {
        if (QWidget* e = editor(QString::fromLatin1(d)))
            e->installEventFilter(this);
    }
    if (QWidget* e = editor(QStringLiteral("USU_LIVRE")))
        e->installEventFilter(this);
    montaPerfis();
    Panel2->setText(QStringLiteral("[ Ins-Novo | Del-Excluir ] [ Pesquisas: F11-Nome | F12-Código ]"));
    estadoMudou(false);
}

TfUsuarios::~TfUsuarios() = default;

void TfUsuarios::montaPerfis()
{
    TabPerfis = new QWidget(this);
    TabPerfis->setObjectName(QStringLiteral("TabPerfis"));
    auto* v = new QVBoxLayout(TabPerfis);
    dbgPerfis = new DatasetGrid(m_usuarios.cdsCpus(), TabPerfis);
    dbgPerfis->setObjectName(QStringLiteral("dbgPerfis"));
    dbgPerfis->setShade(QColor(218, 243, 240));
    dbgPerfis->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(dbgPerfis, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        const QString campo = m_usuarios.cdsCpus().fieldByName(QStringLiteral("CPU_PERFIL")).displayLabel();
        const QString titulo = dbgPerfis->model().headerData(index.column(), Qt::Horizontal).toString();
        if (titulo == campo)
            alternaPerfil(QStringLiteral("CPU_PERFIL"));
        else if (titulo == QLatin1String("Livre"))
            alternaPerfil(QStringLiteral("CPU_LIVRE"));
    });
    v->addWidget(dbgPerfis);
    montaPesquisaPerfil(v);
    struct Entrada { const char* nome; const char* texto; int alcance; bool permitir; };
    const Entrada entradas[] = {
        {"NegarTudo1", "Negar Tudo", 0, false},       {"NegarModulo1", "Negar Módulo", 1, false},
        {"NegarPerfis1", "Negar Perfis", 2, false},   {"PermitirTudo1", "Permitir Tudo", 0, true},
        {"PermitirModulo1", "Permitir Módulo", 1, true}, {"PermitirPerfis1", "Permitir Perfis", 2, true},
    };
    auto* copia = new QAction(QStringLiteral("Copia de Perfis entre Usuários"), dbgPerfis);
    copia->setObjectName(QStringLiteral("CopiadePerfisentreUsuarios1"));
    connect(copia, &QAction::triggered, this, [this] { copiaPerfis(); });
    dbgPerfis->addAction(copia);
    for (const Entrada& e : entradas) {
        auto* a = new QAction(QString::fromUtf8(e.texto), dbgPerfis);
        a->setObjectName(QString::fromLatin1(e.nome));
        const int alcance = e.alcance;
        const bool permitir = e.permitir;
        connect(a, &QAction::triggered, this, [this, alcance, permitir] { concede(alcance, permitir); });
        dbgPerfis->addAction(a);
    }
    PageControl1->insertTab(PageControl1->indexOf(TabSheet2), TabPerfis, QStringLiteral("Perfis"));
}

void TfUsuarios::montaPesquisaPerfil(QVBoxLayout* v)
{
    auto* pesquisas = new QGroupBox(QStringLiteral("Pesquisas"), TabPerfis);
    auto* g = new QGridLayout(pesquisas);
    g->addWidget(new QLabel(QStringLiteral("Código"), pesquisas), 0, 0);
    edtCodPerfil = new QLineEdit(pesquisas);
    edtCodPerfil->setObjectName(QStringLiteral("edtCodPerfil"));
    edtCodPerfil->setMaximumWidth(70);
    connect(edtCodPerfil, &QLineEdit::returnPressed, this, [this] {
        if (!edtCodPerfil->text().trimmed().isEmpty() && cds().active() && cds().hasCurrent())
            localizaPerfil(edtCodPerfil->text().trimmed().toLongLong());
    });
    g->addWidget(edtCodPerfil, 1, 0);
    btnPesqPerfil = new QToolButton(pesquisas);
    btnPesqPerfil->setObjectName(QStringLiteral("btnPesqPerfil"));
    btnPesqPerfil->setText(QStringLiteral("..."));
    btnPesqPerfil->setToolTip(QStringLiteral("Pesquisa ( perfil )"));
    connect(btnPesqPerfil, &QToolButton::clicked, this, [this] { btnPesqPerfilClick(); });
    g->addWidget(btnPesqPerfil, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Descrição do Perfil"), pesquisas), 0, 2);
    edtDescPerfil = new QLineEdit(pesquisas);
    edtDescPerfil->setObjectName(QStringLiteral("edtDescPerfil"));
    edtDescPerfil->setReadOnly(true);
    g->addWidget(edtDescPerfil, 1, 2);
    memPerfil = new QPlainTextEdit(pesquisas);
    memPerfil->setObjectName(QStringLiteral("memPerfil"));
    memPerfil->setReadOnly(true);
    memPerfil->setMaximumHeight(80);
    g->addWidget(memPerfil, 2, 0, 1, 3);
    btnExcluirPerfil = new QPushButton(QStringLiteral("Excluir"), pesquisas);
    btnExcluirPerfil->setObjectName(QStringLiteral("btnExcluirPerfil"));
    connect(btnExcluirPerfil, &QPushButton::clicked, this, [this] { btnExcluirPerfilClick(); });
    g->addWidget(btnExcluirPerfil, 1, 3);
    v->addWidget(pesquisas);
}

void TfUsuarios::btnPesqPerfilClick()
{
    if (!RegistroSelecionado(cds()) || !cds().hasCurrent())
        return;
    const std::optional<qint64> codigo = m_pesquisa ? m_pesquisa(QStringLiteral("Pmsi")) : std::nullopt;
    if (!codigo || *codigo < 1) {
        edtCodPerfil->setFocus();
        return;
    }
    localizaPerfil(*codigo);
}

void TfUsuarios::localizaPerfil(qint64 codigo)
{
    QString descricao;
    QString definicoes;
    bool achou = false;
    try {
        withTransaction(conexao(), [&](Transaction& tx) {
            Statement q(tx, QStringLiteral("SELECT PMS_DESCRICAO, PMS_DEFINICOES FROM PERFIL_MODULOSSISTEMA "
                                           "WHERE PMS_CODIGO = :CODIGO"));
            q.bind(QStringLiteral("CODIGO"), codigo);
            q.execute();
            achou = q.fetch();
            if (achou) {
                descricao = q.asString(0);
                definicoes = q.asString(1);
            }
            q.close();
        });
    } catch (const DbError& e) {
        MostraMensagem(mensagemErroBanco(e));
        return;
    }
    if (!achou) {
        MostraMensagem(QStringLiteral("PERFIL não cadastrado!"));
        edtCodPerfil->clear();
        edtDescPerfil->clear();
        memPerfil->clear();
        edtCodPerfil->setFocus();
        return;
    }
    edtCodPerfil->setText(QString::number(codigo));
    edtDescPerfil->setText(descricao);
    if (m_usuarios.cdsCpus().active())
        m_usuarios.cdsCpus().locate(QStringLiteral("PMS_CODIGO"), {qlonglong(codigo)});
    memPerfil->setPlainText(descricao + QLatin1Char('\n') + definicoes);
    dbgPerfis->setFocus();
}

void TfUsuarios::btnExcluirPerfilClick()
{
    if (sessao().usuario != 1) {
        MostraMensagem(QStringLiteral("Ação exclusiva da administração do sistema"));
        return;
    }
    Dataset& c = m_usuarios.cdsCpus();
    if (!c.active() || !c.hasCurrent() || c.isEmpty()) {
        MostraMensagem(QStringLiteral("Nenhum registro selecionado."));
        return;
    }
    if (PerguntaConfirmacao(QStringLiteral("Exclui ?")) != MsgAnswer::Sim
        || PerguntaConfirmacao(QStringLiteral("Confirma ?")) != MsgAnswer::Sim)
        return;
    try {
        c.remove();
        gravaRegistro(cds());
    } catch (const UserError& e) {
        CancelaAlteracoes(cds());
        MostraMensagem(textoDoErro(e));
    }
}

void TfUsuarios::localizaCodigo(const QString& texto)
{
    Dataset& perfis = m_usuarios.cdsCpus();
    const QVariant perfil = perfis.active() && perfis.hasCurrent() ? perfis.fieldByName(QStringLiteral("PMS_CODIGO")).value()
                                                                    : QVariant();
    bool ok = false;
    qint64 codigo = texto.trimmed().toLongLong(&ok);
    if (!ok)
        codigo = 0;
    AbreCdsParamInteiro(cds(), codigo, QStringLiteral("USU_CODIGO"));
    if (!cds().active() || cds().isEmpty()) {
        MostraMensagem(QStringLiteral("Usuário não localizado!"));
        return;
    }
    if (!perfil.isNull() && perfis.active())
        perfis.locate(QStringLiteral("PMS_CODIGO"), {perfil});
}

QString TfUsuarios::falhaGravacao(const UserError& e) const
{
    if (const auto* db = dynamic_cast<const DbError*>(&e))
        return kTransacaoNaoEfetuada + QLatin1Char('\n') + mensagemErroBanco(*db);
    // A row the database refused: the one message says why.
    return e.cause().isEmpty() ? kTransacoesNaoEfetivadas : kTransacoesNaoEfetivadas + QLatin1Char('\n') + e.cause();
}

void TfUsuarios::estadoMudou(bool editando)
{
    if (!TabPerfis)
        return;
    PageControl1->setTabEnabled(PageControl1->indexOf(TabPerfis), !editando);
    if (!editando)
        edtSenha->clear();
    edtSenha->setEnabled(editando);
}

bool TfUsuarios::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int n = 1; n <= 3; ++n) {
            if (watched == editor(QString::fromLatin1(kDigitais[n - 1]))) {
                capturaDigital(n);
                return true;
            }
        }
        if (watched == editor(QStringLiteral("USU_LIVRE")) && !editando()) {
            alternaAcessoLivre();
            return true;
        }
    }
    return TfModelo::eventFilter(watched, event);
}

void TfUsuarios::btnAdicionarClick()
{
    TfModelo::btnAdicionarClick();
    if (!editando())
        return;  // refused (local mode)
    Dataset& u = cds();
    auto poe = [&u](const char* campo, const QVariant& v) { u.fieldByName(QString::fromLatin1(campo)).setValue(v); };
    poe("USU_SITUACAO", QStringLiteral("A"));
    poe("USU_SEXO", QStringLiteral("F"));
    poe("USU_SEGMENTO", QStringLiteral("1"));
    poe("USU_SERIE", 1);
    poe("USU_LIVRE", QStringLiteral("N"));
    for (const char* c : {"USU_PERCDESC", "USU_DESC_CAIXA_ANT", "USU_DESC_CAIXA", "USU_DESCMAIORJUROS",
                          "USU_DESCFINANCEIRO", "USU_FUNDODECAIXA", "USU_COMISSAOSEGURO", "USU_PERCDESCPDV",
                          "USU_PERCDESCENTREGA", "USU_PERCDESCROTATIVIDADE", "USU_PERCCOMISSAO"})
        poe(c, 0);
    if (sessao().loja > 0)
        poe("LOJ_CODIGO", sessao().loja);
    poe("USU_DATAALTERACAO", QDate::currentDate());
    poe("USU_HORAALTERACAO", QTime::currentTime());
    poe("USU_CODIGOALT", sessao().usuario);
}

void TfUsuarios::btnAlterarClick()
{
    if (!RegistroSelecionado(cds()) || !cds().hasCurrent())
        return;
    if (!RegistroUsuarios::podeAlterar(sessao().usuario, cds().fieldByName(QStringLiteral("USU_CODIGO")).asInteger())) {
        MostraMensagem(RegistroUsuarios::recusaUsuario1());
        return;
    }
    TfModelo::btnAlterarClick();
    if (!editando())
        return;
    cds().fieldByName(QStringLiteral("USU_DATAALTERACAO")).setValue(QDate::currentDate());
    cds().fieldByName(QStringLiteral("USU_HORAALTERACAO")).setValue(QTime::currentTime());
    cds().fieldByName(QStringLiteral("USU_CODIGOALT")).setValue(sessao().usuario);
}

void TfUsuarios::btnGravarClick()
{
    if (!VerificaCamposObrigatoriosDS(cds()))
        return;
    const bool novo = cds().state() == Dataset::State::Insert;
    const QVariant loja = cds().fieldByName(QStringLiteral("LOJ_CODIGO")).value();
    if (loja.isNull() || loja.toInt() == 0) {
        MostraMensagem(QStringLiteral("Nenhuma LOJA informada"));
        return;
    }
    if (!ExisteRegistro(conexao(), QStringLiteral("SELECT 1 FROM LOJAS WHERE LOJ_CODIGO = :L"),
                        {{QStringLiteral("L"), loja.toInt()}})) {
        MostraMensagem(QStringLiteral("LOJA não cadastrada"));
        return;
    }
    const QString recusa = RegistroUsuarios::recusaSenha(edtSenha->text(), novo);
    if (!recusa.isEmpty()) {
        MostraMensagem(recusa);
        edtSenha->setFocus();
        return;
    }
    m_usuarios.poeSenha(edtSenha->text());
    TfModelo::btnGravarClick();
    if (editando())
        return;  // the failure was shown; what was typed stays
    if (novo && PerguntaConfirmacao(QStringLiteral("Adiciona mais um usuário ?")) == MsgAnswer::Sim)
        btnAdicionarClick();
}

void TfUsuarios::btnExcluirClick()
{
    m_usuarios.exclui(sessao());
}

void TfUsuarios::reabre()
{
    if (!cds().active() || !cds().hasCurrent())
        return;
    AbreCdsParamInteiro(cds(), cds().fieldByName(QStringLiteral("USU_CODIGO")).asLargeInt(), QStringLiteral("USU_CODIGO"));
}

void TfUsuarios::alternaPerfil(const QString& campo)
{
    try {
        m_usuarios.alternaPerfil(sessao(), campo);
    } catch (const UserError& e) {
        MostraMensagem(textoDoErro(e));
    }
}

void TfUsuarios::alternaAcessoLivre()
{
    if (!RegistroSelecionado(cds()) || !cds().hasCurrent())
        return;
    if (!RegistroUsuarios::podeAlterar(sessao().usuario, cds().fieldByName(QStringLiteral("USU_CODIGO")).asInteger())) {
        MostraMensagem(RegistroUsuarios::recusaUsuario1());
        return;
    }
    Field& livre = cds().fieldByName(QStringLiteral("USU_LIVRE"));
    cds().edit();
    cds().fieldByName(QStringLiteral("USU_CODIGOALT")).setValue(sessao().usuario);
    livre.setValue(livre.asString() == QLatin1String("S") ? QStringLiteral("N") : QStringLiteral("S"));
    try {
        gravaRegistro(cds());
    } catch (const UserError& e) {
        CancelaAlteracoes(cds());
        MostraMensagem(textoDoErro(e));
    }
}

void TfUsuarios::capturaDigital(int n)
{
    if (!RegistroSelecionado(cds()) || !cds().hasCurrent())
        return;
    const int usuario = cds().fieldByName(QStringLiteral("USU_CODIGO")).asInteger();
    if (usuario <= 0) {
        MostraMensagem(QStringLiteral("Nenhum registro selecionado."));
        return;
    }
    QString erro;
    const std::optional<QByteArray> modelo = m_leitor->captura(&erro);
    if (!modelo) {
        MostraMensagem(erro);
        return;
    }
    try {
        RegistroUsuarios::gravaDigital(conexao(), sessao(), usuario, n, *modelo);
    } catch (const UserError& e) {
        MostraMensagem(textoDoErro(e));
        return;
    }
    reabre();
}

void TfUsuarios::concede(int alcance, bool permitir)
{
    const auto tipo = RegistroUsuarios::Alcance(alcance);
    const bool selecionado = cds().active() && cds().hasCurrent();
    const int usuario = selecionado ? cds().fieldByName(QStringLiteral("USU_CODIGO")).asInteger() : 0;
    int modulo = 0;
    QList<int> perfis;
    if (tipo == RegistroUsuarios::Alcance::Modulo) {
        const std::optional<QString> t = pedeTexto(QStringLiteral("Localiza"), QStringLiteral("Informe o Código do Módulo:"));
        if (!t)
            return;
        bool ok = false;
        modulo = t->trimmed().toInt(&ok);
        if (!ok || !ExisteRegistro(conexao(), QStringLiteral("SELECT 1 FROM MODULOSSISTEMA WHERE MDS_CODIGO = :M"),
                                   {{QStringLiteral("M"), modulo}})) {
            MostraMensagem(QStringLiteral("MÓDULO não cadastrado"));
            return;
        }
    }
    if (tipo == RegistroUsuarios::Alcance::Perfis) {
        const std::optional<QString> t = pedeTexto(QStringLiteral("Perfis"),
                                                   QStringLiteral("Informe o(s) Código(s) do(s) Perfil(s). Ex: 1,2,3: "));
        if (!t)
            return;
        if (t->trimmed().isEmpty()) {
            MostraMensagem(QStringLiteral("Nenhum perfil informado"));
            return;
        }
        if (!RegistroUsuarios::lePerfis(*t, perfis)) {
            MostraMensagem(QStringLiteral("Perfil inválido: informe somente números separados por vírgula"));
            return;
        }
    } else if (usuario <= 0) {
        MostraMensagem(QStringLiteral("Nenhum registro selecionado."));
        return;
    }
    if (PerguntaConfirmacao(QStringLiteral("Confirma ?")) != MsgAnswer::Sim)
        return;
    try {
        RegistroUsuarios::concede(conexao(), sessao(), tipo, usuario, modulo, perfis, permitir);
    } catch (const UserError& e) {
        MostraMensagem(textoDoErro(e));
        return;
    }
    MostraMensagem(QStringLiteral("Transação realizada com sucesso"));
    reabre();
}

void TfUsuarios::copiaPerfis()
{
    const std::optional<QString> origem = pedeTexto(QStringLiteral("Localiza"), QStringLiteral("Informe o Código do Usuário Origem:"));
    if (!origem)
        return;
    const QString atual = cds().active() && cds().hasCurrent()
                              ? cds().fieldByName(QStringLiteral("USU_CODIGO")).asString()
                              : QString();
    const std::optional<QString> destino =
        pedeTexto(QStringLiteral("Localiza"), QStringLiteral("Informe o Código do Usuário Destino:"), atual);
    if (!destino)
        return;
    const int para = destino->trimmed().toInt();
    try {
        RegistroUsuarios::copiaPerfis(conexao(), sessao(), origem->trimmed().toInt(), para);
    } catch (const UserError& e) {
        MostraMensagem(textoDoErro(e));
        return;
    }
    MostraMensagem(QStringLiteral("Transação realizada com sucesso"));
    AbreCdsParamInteiro(cds(), para, QStringLiteral("USU_CODIGO"));
}

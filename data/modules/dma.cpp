#include "data/modules/dma.h"

#include "data/operations/payablesgeneration.h"

#include "data/codelists.h"
#include "data/dataset/dataset.h"
#include "data/dataset/register.h"
#include "data/dmcon.h"
#include "data/modules/carnedatasets.h"
#include "data/modules/localcaches.h"
#include "data/modules/operationdatasets.h"
#include "data/operations/payablesgeneration.h"
#include "data/operations/sharedprocedures.h"

#include <QFileInfo>

Tdma::Tdma(QObject* owner) : QObject(owner)
{
    for (const QString& nome : codeListNames()) {
        auto lista = std::make_unique<Dataset>(nome);
        buildCodeList(nome, *lista);
        m_listas.push_back(std::move(lista));
    }
    for (const CacheDefinition& def : cacheDefinitions())
        m_caches.push_back(std::make_unique<Dataset>(def.datasetName()));
    m_caches.push_back(std::make_unique<Dataset>(QStringLiteral("cdsUsua")));  // reads the login's file
    // The fiscal checks ask the logged session about stores; before the login it knows none.
    installStoreContext(&m_sessao);
    ligaOperacoes();
    m_cdsCarn = std::make_unique<Dataset>(QStringLiteral("cdsCarn"));
    defineCdsCarn(*m_cdsCarn);
    m_cdsGraf = std::make_unique<Dataset>(QStringLiteral("cdsGraf"));
    defineCdsGraf(*m_cdsGraf);
    ligaErrosDeGravacao();
}

// Every dataset of the module reports a change the database refused in the same words.
void Tdma::ligaErrosDeGravacao()
{
    for (Dataset* ds : {m_cdsMpri.get(), m_cdsPndc.get(), m_cdsCarn.get(), m_cdsGraf.get()})
        ds->onReconcileError = MostraErroGravacao;
    for (const auto& ds : m_caches)
        ds->onReconcileError = MostraErroGravacao;
    for (const auto& ds : m_listas)
        ds->onReconcileError = MostraErroGravacao;
}

CarneContratoDatasets& Tdma::carneContrato()
{
    if (!m_carneContrato) {
        m_carneContrato = std::make_unique<CarneContratoDatasets>(dmCon().conexao());
        for (Dataset* ds : {&m_carneContrato->cdsCarne(), &m_carneContrato->cdsCarn02(), &m_carneContrato->cdsContr(),
                            &m_carneContrato->cdsContr02()})
            ds->onReconcileError = MostraErroGravacao;
    }
    return *m_carneContrato;
}

void Tdma::Estornar_Estoque(int Numero, const QString& Opcao)
{
    withTransaction(dmCon().conexao(), [&](Transaction& tx) { ::Estornar_Estoque(tx, Numero, Opcao); });
}

void Tdma::Estornar_Estoque_insumos(int Numero, const QString& Opcao)
{
    withTransaction(dmCon().conexao(), [&](Transaction& tx) { ::Estornar_Estoque_insumos(tx, Numero, Opcao); });
}

void Tdma::Estornar_Estoque_producao(int Numero, const QString& Opcao)
{
    withTransaction(dmCon().conexao(), [&](Transaction& tx) { ::Estornar_Estoque_producao(tx, Numero, Opcao); });
}

void Tdma::Estornar_Estoque_Externo(int Numero)
{
    withTransaction(dmCon().conexao(), [&](Transaction& tx) { ::Estornar_Estoque_Externo(tx, Numero); });
}

void Tdma::GerarLogs(int usu_codigo, int log_noregistro, const QString& log_descricao, Currency log_qtde,
                     Currency log_valor, const QString& log_doc, int log_operacao)
{
    withTransaction(dmCon().conexao(), [&](Transaction& tx) {
        ::GerarLogs(tx, usu_codigo, log_noregistro, log_descricao, log_qtde, log_valor, log_doc, log_operacao);
    });
}

bool Tdma::FReaderCarne(int iIDcli, int iIDdav)
{
    DatasetResultSink carn(*m_cdsCarn);
    const bool todos = m_sessao.text(QStringLiteral("loj_perfil220")) == QLatin1String("S");
    bool achou = false;
    withTransaction(dmCon().conexao(),
                    [&](Transaction& tx) { achou = ::FReaderCarne(tx, iIDcli, iIDdav, todos, carn); });
    return achou;
}

DadosPainel Tdma::dadosPainel() const
{
    DadosPainel d;
    d.DataServidor = m_sessao.dataServidor;
    d.cnpjLojaLogada = m_sessao.storeText(QStringLiteral("LOJ_CNPJ"));
    d.cnpjFornecedor = m_cnpjFornecedor;
    d.perfil324 = m_sessao.real(QStringLiteral("loj_perfil324valor"));
    d.loj_perfil103 = m_sessao.text(QStringLiteral("loj_perfil103"));
    const Currency meta = m_sessao.real(QStringLiteral("loj_perfil355valor"));
    d.MetaVendaUnidades = meta > Currency() ? meta : Currency();
    return d;
}

DadosCaixaAberto Tdma::dadosCaixaAberto() const
{
    return {m_sessao.text(QStringLiteral("loj_perfil94")), m_sessao.text(QStringLiteral("loj_Perfil161")),
            DataCaixaAberto};
}

void Tdma::ligaOperacoes()
{
    m_cdsMpri = std::make_unique<Dataset>(QStringLiteral("cdsMpri"));
    defineCdsMpri(*m_cdsMpri);
    m_cdsPndc = std::make_unique<Dataset>(QStringLiteral("cdsPndc"));
    defineCdsPndc(*m_cdsPndc);
    m_sinkMpri = std::make_unique<DatasetResultSink>(*m_cdsMpri);
    m_sinkPndc = std::make_unique<DatasetResultSink>(*m_cdsPndc);
    // dmCon is read at each run, not now: the modules' creation order does not matter.
    m_operacoes = std::make_unique<OperationEnvironment>([]() -> Attachment& { return dmCon().sqlCon(); });
    m_operacoes->callerTransaction = []() -> Transaction* {
        if (!TdmCon::exists() || !dmCon().conexao().inTransaction())
            return nullptr;
        return dmCon().conexao().transaction();
    };
    m_operacoes->hasRight = [this](int right) { return m_sessao.logged() && m_sessao.hasRight(right); };
    // The session's user once logged in; before that, whoever start-up named.
    m_operacoes->usuarioLogado = [this] { return m_sessao.usuario ? m_sessao.usuario : usuarioLogado(); };
    m_operacoes->setCodigoRetorno(&CodigoRetorno());
    m_operacoes->setSink(QStringLiteral("cdsMpri"), m_sinkMpri.get());
    m_operacoes->setSink(QStringLiteral("cdsPndc"), m_sinkPndc.get());
    m_operacoes->lerPainel = [this] { return dadosPainel(); };
    m_operacoes->lerCaixaAberto = [this] { return dadosCaixaAberto(); };
    m_operacoes->crtLojaAtual = [this] { return m_sessao.storeText(QStringLiteral("LOJ_CRT")); };
    setRespostaProcFinanceiros(&lResposta);   // payables generation answers where callers read it
}

int& iUsuarioAutorizou()
{
    static int value = 0;  // the one program-wide value
    return value;
}

Tdma::~Tdma()
{
    setRespostaProcFinanceiros(nullptr);
    if (&storeContext() == &m_sessao)
        installStoreContext(nullptr);
}

Dataset& Tdma::lista(const QString& nome) const
{
    for (const auto& l : m_listas) {
        if (l->objectName() == nome)
            return *l;
    }
    throw DatasetError(QStringLiteral("lista %1 inexistente").arg(nome));
}

Dataset& Tdma::cache(const QString& nome) const
{
    for (const auto& c : m_caches) {
        if (c->objectName() == nome)
            return *c;
    }
    throw DatasetError(QStringLiteral("Arquivo local %1 desconhecido").arg(nome));
}

int Tdma::abreCaches(SqlConnection* con)
{
    int produced = 0;
    for (const auto& c : m_caches) {
        const CacheDefinition& def = *findCache(c->objectName());
        if (!def.has(CacheOpenAtLogin) || c->active())
            continue;
        if (loadCache(*c, def, con) != CacheLoad::Loaded && QFileInfo::exists(cacheFilePath(def)))
            ++produced;
    }
    return produced;
}

void Tdma::fechaCaches()
{
    for (const auto& c : m_caches)
        c->close();
}

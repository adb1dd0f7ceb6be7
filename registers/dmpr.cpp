#include "registers/dmpr.h"

#include "core/dialogs.h"
#include "data/dataset/dataset.h"
#include "data/dmcon.h"
#include "data/modules/dmp.h"

Tdmpr::Tdmpr(QObject* owner) : QObject(owner) { ligaPesquisaCustos(); }

Tdmpr::Tdmpr(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto, AmbienteProdutos ambiente,
             QObject* owner)
    : QObject(owner), m_con(&con),
      m_registros(std::make_unique<RegistrosProdutos>(con, std::move(listas), std::move(contexto), std::move(ambiente)))
{
    ligaPesquisaCustos();
}

Tdmpr::~Tdmpr()
{
    if (Tdmp::exists())
        dmp().produtoPrincipal = {};
}

// The cost search lives below this module; it reaches the main product through Tdmp.
void Tdmpr::ligaPesquisaCustos()
{
    if (!Tdmp::exists())
        return;
    ProdutoPrincipal& p = dmp().produtoPrincipal;
    p.codigo = [this] { return sProdutoPrincipal; };
    p.aberto = [this] { return produtoAberto(); };
    p.reabre = [this](const QString& codigo) { registros().registro(QStringLiteral("Prod")).openOn(codigo); };
    p.adicionaSimilar = [this](const QString& principal, const QString& similar) {
        AdicionaSimilar(principal, similar);
    };
}

// Without touching the register: it is built on first use only.
bool Tdmpr::produtoAberto() const
{
    return m_registros && m_registros->cds(QStringLiteral("Prod")).active();
}

void Tdmpr::FixarProdutoPrincipal()
{
    if (!produtoAberto() || cdsProd().isEmpty()) {
        MostraMensagem(QStringLiteral("Nenhum Produto Principal Selecionado!!!"));
        return;
    }
    sProdutoPrincipal = cdsProd().fieldByName(QStringLiteral("PRO_CODIGO")).asString();
}

void Tdmpr::AdicionaSimilar(const QString& principal, const QString& similar)
{
    Dataset& prod = cdsProd();
    Dataset& pros = cdsPros();
    try {
        if (prod.state() == Dataset::State::Browse)
            prod.edit();
        pros.append();
        pros.fieldByName(QStringLiteral("PRO_CODIGO")).setValue(principal);
        pros.fieldByName(QStringLiteral("PRS_CODIGO")).setValue(similar);
        pros.post();
        prod.post();
    } catch (const UserError&) {
        pros.cancel();
        prod.cancel();
        throw;
    }
    if (registros().aplicaProduto().erros > 0)
        prod.cancelUpdates();
}

RegistrosProdutos& Tdmpr::registros()
{
    // Built on first use: the login's lists exist only after this module is created.
    if (!m_registros) {
        m_con = &dmCon().conexao();
        m_registros = std::make_unique<RegistrosProdutos>(*m_con, listasDoLogin(), contextoDoLogin());
    }
    return *m_registros;
}

SimuladorPrecos& Tdmpr::simulador()
{
    cdsSimp();
    return *m_simulador;
}

Dataset& Tdmpr::cdsSimp()
{
    if (m_cdsSimp)
        return *m_cdsSimp;
    RegistrosProdutos& r = registros();
    m_cdsSimp = std::make_unique<Dataset>(QStringLiteral("cdsSimp"));
    Dataset* simp = m_cdsSimp.get();
    m_simulador = std::make_unique<SimuladorPrecos>(
        r.perfilLoja(74), [simp](const QString& campo) { return simp->fieldByName(campo).asCurrency(); },
        [simp](const QString& campo, Currency valor) { simp->fieldByName(campo).setAsCurrency(valor); });
    QList<SimuladorPrecos::Fator> fatores;
    try {
        Dataset& fato = r.lista(QStringLiteral("cdsFato"));
        for (int i = 0; i < fato.viewCount(); ++i) {
            const QVariant indice = fato.valueAt(i, fato.fieldByName(QStringLiteral("FAT_INDICEACRESC")).index());
            const Decimal d = indice.typeId() == qMetaTypeId<Decimal>()
                                  ? indice.value<Decimal>()
                                  : Decimal(indice.value<Currency>());
            fatores.append({fato.valueAt(i, fato.fieldByName(QStringLiteral("PLP_CODIGO")).index()).toInt(), d});
        }
    } catch (const DatasetError&) {
        // no plan factors in this session: the instalments stay as they are
    }
    m_simulador->setFatores(fatores);
    m_simulador->setParcelasDesligadas(r.perfilLoja(82) == QStringLiteral("D"));
    SimuladorPrecos* sim = m_simulador.get();
    for (const QString& campo : SimuladorPrecos::campos()) {
        Field& f = m_cdsSimp->addField(campo, FieldType::Numeric, 15, 4);
        f.setDisplayFormat(QStringLiteral("###,##0.00"));
        f.setOnValidate([sim, campo](Field&, const QVariant& v) {
            sim->digitado(campo, v.isNull() ? Currency() : v.value<Currency>());
        });
    }
    m_cdsSimp->createDataSet();
    return *m_cdsSimp;
}

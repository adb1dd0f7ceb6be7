#include "sales/dmv.h"

#include "core/dialogs.h"
#include "core/formatting.h"
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/dmcon.h"
#include "data/fb/statement.h"
#include "data/modules/dma.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"
#include "sales/payment/paymentfactors.h"
#include "sales/registrosvendas.h"

using namespace Qt::StringLiterals;

namespace {

const char* const kDetalhes[] = {"Itve", "Mont", "Entr", "Proj", "Segu", "Cons", "Cccl"};

}  // namespace

Tdmv::Tdmv(QObject* owner) : QObject(owner) {}

Tdmv::Tdmv(SqlConnection& con, Tdma& dma, Register::ListResolver listas, OperationEnvironment& operacoes,
           QObject* owner)
    : Tdmv(owner)
{
    m_con = &con;
    m_dma = &dma;
    m_listas = std::move(listas);
    m_operacoes = &operacoes;
}

Tdmv::~Tdmv() = default;

SqlConnection& Tdmv::conexao()
{
    registros();
    return *m_con;
}

RegistrosVendas& Tdmv::registros()
{
    // Built on first use: the login's lists exist only after this module is created.
    if (!m_registros) {
        if (!m_con) {
            m_con = &dmCon().conexao();
            m_dma = &::dma();
            m_listas = listasDoLogin();
            m_operacoes = &::dma().operacoes();
        }
        m_registros = std::make_unique<RegistrosVendas>(*m_con, m_listas, contextoDoLogin());
        m_registros->aoConstruir = [this](const QString& stem, Register& reg) {
            if (stem == QLatin1String("Vend"))
                ligaVenda(reg);
            else if (stem == QLatin1String("Cgop"))
                ligaCarga(reg);
            else if (stem == QLatin1String("Func"))
                ligaFuncionario(reg);
            else if (stem == QLatin1String("Saia"))
                ligaSaida(reg);
            else if (stem == QLatin1String("Simu"))
                ligaSimulador(reg);
            else if (stem == QLatin1String("Prop"))
                ligaProposta(reg);
        };
    }
    return *m_registros;
}

Dataset& Tdmv::cdsVend() { return registros().cds(u"Vend"_s); }
Dataset& Tdmv::cdsItve() { return registros().registro(u"Vend"_s).detail(u"Itve"_s); }
Dataset& Tdmv::cdsMont() { return registros().registro(u"Vend"_s).detail(u"Mont"_s); }
Dataset& Tdmv::cdsEntr() { return registros().registro(u"Vend"_s).detail(u"Entr"_s); }
Dataset& Tdmv::cdsProj() { return registros().registro(u"Vend"_s).detail(u"Proj"_s); }
Dataset& Tdmv::cdsSegu() { return registros().registro(u"Vend"_s).detail(u"Segu"_s); }
Dataset& Tdmv::cdsCons() { return registros().registro(u"Vend"_s).detail(u"Cons"_s); }
Dataset& Tdmv::cdsCccl() { return registros().registro(u"Vend"_s).detail(u"Cccl"_s); }

void Tdmv::AbreVenda(const QVariant& numero)
{
    registros().registro(u"Vend"_s).openOn(numero);
}

Dataset& Tdmv::cdsDesc()
{
    if (!m_cdsDesc) {
        m_cdsDesc = std::make_unique<Dataset>(u"cdsDesc"_s);
        for (const char* campo : {"DES_TOTALDESC", "DES_PERCDESC", "DES_TOTALBRT", "DES_TOTALLIQ"})
            m_cdsDesc->addField(QLatin1String(campo), FieldType::Numeric, 0, 4).setDisplayFormat(u"###,##0.00"_s);
        m_cdsDesc->setValidatesInRecord(true);
        ligaDescontoAmbiente(*m_cdsDesc);
        m_cdsDesc->createDataSet();
    }
    return *m_cdsDesc;
}

Dataset& Tdmv::cdsSimu() { return registros().cds(u"Simu"_s); }
Dataset& Tdmv::cdsSegs() { return registros().registro(u"Simu"_s).detail(u"Segs"_s); }

void Tdmv::ligaSimulador(Register& reg)
{
    Dataset* segs = &reg.detail(u"Segs"_s);
    Dataset* itsm = &reg.detail(u"Itsm"_s);
    segs->setValidatesInRecord(true);
    reg.cds().setValidatesInRecord(true);
    reg.cds().onReconcileError = [this](Dataset& ds, const QString& m) { TratarErroAtualizacao(ds, m); };
    // The sales form finds a saved item by its number, as it does for a DAV's.
    reg.afterNumbering = [this](SqlProvider::UpdateRecord& r) {
        if (r.kind == SqlProvider::UpdateKind::Insert && r.source == QLatin1String("qrItsm"))
            m_dma->UltimoNumeroItem = r.newValue(u"ISM_NUMERO"_s).toInt();
    };
    aoAbrir(reg, [this, segs, itsm](Dataset& simu) {
        ligaCabecalhoSimulador(simu);
        ChaveProvisoriaEmBranco(*itsm, u"ISM_NUMERO"_s);
        ChaveProvisoriaEmBranco(*segs, u"SEG_NUMERO"_s);
        ligaSeguros(*segs, *itsm);
    });
}

Currency Tdmv::CalculaValorFatorPlano(const PaymentFactors::Tables& t, int plano, int forma, const QString& tipoForma,
                                      Currency valor)
{
    Dataset& simu = cdsSimu();
    const QString regra =
        simu.active() && simu.hasCurrent() ? simu.fieldByName(QStringLiteral("RPG_CODIGO")).asString() : QString();
    return PaymentFactors::CalculaValorFatorPlano(t, plano, forma, tipoForma, valor, regra);
}

// --- the frame: reconcile errors, numbering ------------------------------------------------------

Currency Tdmv::valorMoeda(const QVariant& x)
{
    if (x.isNull())
        return Currency();
    if (x.userType() == qMetaTypeId<Currency>())
        return x.value<Currency>();
    return Currency::parse(x.toString()).value_or(Currency());
}

void Tdmv::ChaveProvisoriaEmBranco(Dataset& ds, const QString& campo)
{
    if (Field* f = ds.findField(campo))
        f->setOnGetText([](const Field&, const QVariant& x) {
            return x.isNull() || x.toLongLong() < 0 ? QString() : x.toString();
        });
}

void Tdmv::TratarErroAtualizacao(Dataset&, const QString& mensagem)
{
    m_dma->cMensagemErro = mensagem;
    MostraMensagem(u"ATENÇÃO: Transações não efetivadas no banco de dados!\rMensagem Original "_s + mensagem,
                   MsgKind::Informacao);
}

void Tdmv::ligaVenda(Register& reg)
{
    Dataset& vend = reg.cds();
    auto erro = [this](Dataset& ds, const QString& m) { TratarErroAtualizacao(ds, m); };
    vend.onReconcileError = erro;
    vend.setValidatesInRecord(true);
    for (const char* stem : kDetalhes) {
        Dataset& d = reg.detail(QLatin1String(stem));
        d.onReconcileError = erro;
        d.setValidatesInRecord(true);
    }
    reg.afterNumbering = [this](SqlProvider::UpdateRecord& r) { numera(r); };
    Dataset* itens = &reg.detail(u"Itve"_s);
    QList<QPair<Dataset*, QString>> chaves;
    for (const char* stem : kDetalhes)
        chaves << qMakePair(&reg.detail(QLatin1String(stem)), QString());
    const char* const numeros[] = {"IVD_NUMERO", "MON_NUMERO", "ENT_NUMERO", "PRJ_NUMERO", "SEG_NUMERO", "VCO_NUMERO",
                                   "CCC_NUMERO"};
    for (int i = 0; i < chaves.size(); ++i)
        chaves[i].second = QLatin1String(numeros[i]);
    aoAbrir(reg, [this, &reg, itens, chaves](Dataset& ds) {
        // A provisional key (-1) shows blank, as the header's does.
        for (const auto& [detalhe, chave] : chaves)
            ChaveProvisoriaEmBranco(*detalhe, chave);
        ligaItens(*itens);
        ligaAtributos(*itens);
        ligaMontagens(reg.detail(u"Mont"_s));
        ligaSeguros(reg.detail(u"Segu"_s), *itens);
        ligaContaCorrente(reg.detail(u"Cccl"_s));
        ligaCabecalho(ds);
        ligaPagamentos(ds);
        ligaDescontos(ds);
        ligaCalculados(ds);
    });
}

void Tdmv::numera(SqlProvider::UpdateRecord& r)
{
    if (r.kind != SqlProvider::UpdateKind::Insert)
        return;
    if (r.source == QLatin1String("qrVend")) {
        // The store's own series; a store without its generator fails the save with the database's words.
        Statement st(r.tx, u"EXECUTE PROCEDURE G_NUMERO_DAV_LOJA(:LOJA)"_s);
        st.bind("LOJA", DbValue(r.newValue(u"LOJ_CODIGO"_s)));
        st.execute();
        st.fetch();
        r.setNewValue(u"VEN_NUMDAV"_s, st.asInt(0));
    } else if (r.source == QLatin1String("qrItve")) {
        m_dma->UltimoNumeroItem = r.newValue(u"IVD_NUMERO"_s).toInt();
    } else if (r.source == QLatin1String("qrCccl")) {
        const int numero = r.newValue(u"CCC_NUMERO"_s).toInt();
        CodigoRetorno() = numero;
        if (r.newValue(u"CCC_DOCUMENTO"_s).isNull())
            r.setNewValue(u"CCC_DOCUMENTO"_s, u"V/%1"_s.arg(numero));
        lancamentoContaCorrente(r, numero);
    }
}

// Operation 143 posts a new current-account entry in the save's own transaction; a refusal
// fails the save, so nothing of the DAV is written without its postings.
void Tdmv::lancamentoContaCorrente(SqlProvider::UpdateRecord& r, int numero)
{
    m_dma->lResposta = false;
    if (perfil(326) != QLatin1String("S"))
        return;
    const QString tipo = r.newValue(u"CCC_TIPO"_s).toString();
    const QString gerar = r.newValue(u"CCC_GERAR_RECEBER"_s).toString();
    if (tipo != QLatin1String("C") || (gerar != QLatin1String("R") && gerar != QLatin1String("T")))
        return;
    auto moeda = [&](const char* campo) {
        const QVariant x = r.newValue(QLatin1String(campo));
        return x.isNull() ? Currency() : x.value<Currency>();
    };
    TGerarProcedimentosBD p;
    p.IdNumero = numero;
    p.IdNumero2 = v(u"VEN_NUMERO"_s).toInt();
    p.IdLoja1 = v(u"LOJ_CODIGO"_s).toInt();
    p.IdFormaPag = r.newValue(u"FPG_CODIGO"_s).toInt();
    p.Data1 = v(u"VEN_DATA"_s).toDate();
    p.Data2 = r.newValue(u"CCC_DATAVENC"_s).toDate();
    p.Valor = moeda("CCC_VALOR");
    p.Parcela = r.newValue(u"CCC_NOPARCELA"_s).toInt() > 0 ? r.newValue(u"CCC_NOPARCELA"_s).toInt() : 1;
    p.NumDias = r.newValue(u"CCC_DIASVENCIMENTO"_s).toInt();
    p.NumDoc = u"C/%1"_s.arg(numero);
    p.CVCartao = r.newValue(u"CCC_AUTORIZACAO"_s).toString();
    p.Status = u"T"_s;
    p.Situacao = r.newValue(u"CCC_SITUACAO"_s).toString();
    p.IdCliente = v(u"CLI_CODIGO"_s).toInt();
    p.IdUsuario = m_dma->sessao().usuario;
    p.Conta1 = r.newValue(u"CBA_CONTA"_s).toString();
    p.Historico = r.newValue(u"CCC_HISTORICO"_s).toString();
    p.NumCheque = r.newValue(u"CCC_CHEQUE"_s).toString();
    p.Modelo = u"I"_s;
    p.IdTipo = gerar == QLatin1String("R") ? 1 : 2;
    p.Transacionar = false;
    p.IdProc = 143;
    // A card form with its own administrator: the title is the administrator's, less its fee.
    if (p.IdFormaPag != 1) {
        Dataset& formas = lista(u"cdsForm"_s);
        const QVariantList chave{p.IdFormaPag};
        const QVariant resumo = formas.lookup(u"FPG_CODIGO"_s, chave, u"FPG_CODIGORES"_s);
        const int administradora = formas.lookup(u"FPG_CODIGO"_s, chave, u"CLI_CODIGO"_s).toInt();
        const QVariant taxa = formas.lookup(u"FPG_CODIGO"_s, chave, u"FPG_DESCONTO"_s);
        const Currency desconto = taxa.isNull() ? Currency() : taxa.value<Currency>();
        if (resumo.toString() == QLatin1String("4") && administradora > 0 && desconto > Currency()) {
            p.IdCliente = administradora;
            p.ValorDesconto = desconto * p.Valor / Currency(100);
        }
    }
    auto anterior = m_operacoes->callerTransaction;
    m_operacoes->callerTransaction = [&r] { return &r.tx; };
    bool ok = false;
    try {
        ok = runOperation(catalogoOperacoesI(), p, *m_operacoes);
    } catch (...) {
        m_operacoes->callerTransaction = anterior;
        throw;
    }
    m_operacoes->callerTransaction = anterior;
    m_dma->lResposta = ok;
    if (!ok)
        throw UserError(m_operacoes->MensagemErroBD);
}

// --- shared readings ------------------------------------------------------------------------------

Dataset& Tdmv::lista(const QString& nome) const { return m_listas(nome); }

QVariant Tdmv::v(const QString& campo) const { return m_registros->cds(u"Vend"_s).fieldByName(campo).value(); }

Currency Tdmv::c(const QString& campo) const
{
    const QVariant x = v(campo);
    return x.isNull() ? Currency() : m_registros->cds(u"Vend"_s).fieldByName(campo).asCurrency();
}

void Tdmv::set(const QString& campo, const QVariant& valor)
{
    m_registros->cds(u"Vend"_s).fieldByName(campo).setValue(valor);
}

QString Tdmv::perfil(int parametro) const
{
    return lista(u"cdsCplo"_s)
        .lookup(u"LOJ_CODIGO;PFL_CODIGO"_s, {v(u"LOJ_CODIGO"_s).toInt(), parametro}, u"CPL_PERFIL"_s)
        .toString()
        .trimmed();
}

QVariant Tdmv::valorPerfil(int parametro) const
{
    Dataset& p = lista(u"cdsCplo"_s);
    if (!p.findField(u"CPL_VALOR"_s))
        return {};
    return p.lookup(u"LOJ_CODIGO;PFL_CODIGO"_s, {v(u"LOJ_CODIGO"_s).toInt(), parametro}, u"CPL_VALOR"_s);
}

QString Tdmv::perfilLogado(const QString& variavel) const
{
    const auto& params = m_dma->sessao().params;
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        if (it.key().compare(variavel, Qt::CaseInsensitive) == 0)
            return it.value().toString().trimmed();
    }
    return {};
}

std::optional<QVariantMap> Tdmv::umaLinha(const QString& sql, const QList<QPair<QString, QVariant>>& valores)
{
    std::optional<QVariantMap> linha;
    withTransaction(conexao(), [&](Transaction& tx) {
        Statement st(tx, sql);
        for (const auto& [nome, valor] : valores)
            st.bind(nome, DbValue(valor));
        st.execute();
        if (!st.fetch())
            return;
        QVariantMap m;
        for (int i = 0; i < st.columnCount(); ++i) {
            const ColumnInfo& col = st.column(i);
            m.insert(col.alias.isEmpty() ? col.name : col.alias, st.value(i));
        }
        linha = m;
    });
    return linha;
}

QDate Tdmv::hoje() const
{
    if (m_dma->DataServidor.isValid())
        return m_dma->DataServidor;
    return m_dma->sessao().dataServidor.isValid() ? m_dma->sessao().dataServidor : QDate::currentDate();
}

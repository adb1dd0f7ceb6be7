#include "reports/dmvrel.h"

#include "core/dialogs.h"
#include "data/dataset/dataset.h"
#include "data/dmcon.h"
#include "reports/reportmodules.h"

using namespace Qt::StringLiterals;

TdmVRel::TdmVRel(QObject* owner) : TdmVRel(nullptr, owner) {}

TdmVRel::TdmVRel(SqlConnection& connection, QObject* owner) : TdmVRel(&connection, owner) {}

TdmVRel::TdmVRel(SqlConnection* connection, QObject* owner)
    : QObject(owner),
      m_connection(connection),
      m_ibptax(std::make_unique<ListingQuery>(
          [this]() -> SqlConnection& { return m_connection ? *m_connection : dmCon().conexao(); }, u"cdsIBPTAX"_s))
{
    m_ibptax->cds().onReconcileError = &TdmVRel::reconcileError;
}

TdmVRel::~TdmVRel() = default;

Dataset& TdmVRel::cdsEtiqProd()
{
    if (m_cdsEtiqProd)
        return *m_cdsEtiqProd;
    auto ds = std::make_unique<Dataset>(u"cdsEtiqProd"_s);
    struct Def { const char* name; FieldType type; int size; };
    constexpr FieldType S = FieldType::String;
    constexpr FieldType I = FieldType::Integer;
    constexpr FieldType M = FieldType::Numeric;
    const Def defs[] = {
        {"PRO_CODIGO", S, 14},       {"PRO_DESCRICAO", S, 300},   {"PRO_COR", S, 30},
        {"PRO_MARCA", S, 30},        {"PRO_QTDE", I, 0},          {"PRO_VRENTRADA", M, 0},
        {"PRO_REF", S, 30},          {"PRO_CODIGOBAR", S, 14},    {"PRO_DTALT", FieldType::DateTime, 0},
        {"PRO_DTULTCOMPRA", FieldType::Date, 0},
        {"PRO_PRECO1", M, 0},        {"PRO_PRECO2", M, 0},        {"PRO_PRECO3", M, 0},
        {"PRO_PRECO4", M, 0},        {"PRO_PRECO5", M, 0},        {"CRE_CODIGO", I, 0},
        {"CRE_NOME", S, 60},         {"PRO_TAM", S, 30},          {"PRO_QTDEPARC", I, 0},
        {"PRO_QTDEPARC2", I, 0},     {"PRO_QTDEPARC3", I, 0},     {"PRO_QTDEPARC4", I, 0},
        {"PRO_QTDEPARC5", I, 0},     {"PRO_UNIDADE", S, 3},       {"PRO_APLICACAO", S, 100},
        {"PRO_ENDERECO", S, 40},     {"PRO_ROTATIVIDADE", S, 1},  {"PRO_INFOADIC", S, 120},
        {"PRG_CODIGO", S, 14},       {"PRO_DESCPRECO1", M, 0},    {"PRO_DESCPRECO2", M, 0},
        {"LIN_DESCRICAO", S, 40},    {"SEC_DESCRICAO", S, 40},    {"PRO_DESCONTO1", M, 0},
        {"PRO_DESCONTO2", M, 0},     {"PRO_DESCONTO3", M, 0},     {"PRO_DESCONTO4", M, 0},
        {"PRO_DESCONTO5", M, 0},     {"PRO_VOLUMES", I, 0},       {"PRO_ETIQ", I, 0},
        {"CRE_CNPJ", S, 14},         {"GRU_DESCRICAO", S, 40},    {"PRO_PRECOESCALONADO", S, 1},
        {"EST_QTDFIN1", I, 0},       {"COM_NUMERO", I, 0},        {"COM_NUMERONF", S, 12},
        {"COM_DATABAIXA", S, 12},
    };
    for (const Def& d : defs)
        ds->addField(QString::fromLatin1(d.name), d.type, d.size, d.type == M ? 2 : 0);
    ds->createDataSet();
    ds->onReconcileError = &TdmVRel::reconcileError;
    m_cdsEtiqProd = std::move(ds);
    return *m_cdsEtiqProd;
}

qint64 TdmVRel::PRO_QTDETQ() const
{
    if (!m_cdsEtiqProd)
        return 0;
    const Dataset& ds = *m_cdsEtiqProd;
    const int column = ds.fieldByName(u"PRO_QTDE"_s).index();
    qint64 total = 0;
    for (int row = 0; row < ds.viewCount(); ++row)
        total += ds.valueAt(row, column).toLongLong();
    return total;
}

int TdmVRel::PRO_QTDREG() const
{
    return m_cdsEtiqProd ? m_cdsEtiqProd->viewCount() : 0;
}

Dataset& TdmVRel::qrIBPTAX(const QString& uf, const QString& ncm)
{
    m_ibptax->reopen(u"select tci_aliqnac, tci_aliqint, tci_aliqest, tci_aliqmun, tci_chave from tabela_fonte_ibptax"
                     " where tci_uf = :TCI_UF and tci_ncm = :TCI_NCM"_s,
                     {{u"TCI_UF"_s, uf}, {u"TCI_NCM"_s, ncm}});
    return m_ibptax->cds();
}

void TdmVRel::reconcileError(Dataset&, const QString& message)
{
    MostraMensagem(u"ATENÇÃO: Transações não efetivadas no banco de dados!\rMensagem Original "_s + message);
}

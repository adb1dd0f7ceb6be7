#include "stock/dmcompr.h"

#include "data/dataset/dataset.h"
#include "data/modules/businesshelpers.h"

TdmCompr::TdmCompr(QObject* owner)
    : QObject(owner), m_cdsItco(std::make_unique<Dataset>(QStringLiteral("cdsItco"))),
      m_cdsLote(std::make_unique<Dataset>(QStringLiteral("cdsLote")))
{
    m_cdsItco->addField(QStringLiteral("PRO_CODIGO"), FieldType::String, 14);
    m_cdsItco->addField(QStringLiteral("PRO_DESCRICAO"), FieldType::String, 60);
    m_cdsItco->addField(QStringLiteral("PRO_NS"), FieldType::String, 1);
    m_cdsItco->addField(QStringLiteral("LOT_NUMERO"), FieldType::String, 20);
    m_cdsLote->addField(QStringLiteral("PRO_CODIGO"), FieldType::String, 14);
    m_cdsLote->addField(QStringLiteral("LOT_NUMERO"), FieldType::String, 20);
}

TdmCompr::~TdmCompr() = default;

bool TdmCompr::VerificaLotesItensCompra()
{
    return ::VerificaLotesItensCompra(*m_cdsItco, *m_cdsLote);
}

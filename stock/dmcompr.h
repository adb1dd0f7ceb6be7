// Purchases data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>
#include <memory>

class Dataset;

class TdmCompr : public QObject, public AppInstance<TdmCompr> {
    Q_OBJECT
public:
    explicit TdmCompr(QObject* owner = nullptr);
    ~TdmCompr() override;

    // The items of the purchase being edited (PRO_CODIGO, PRO_DESCRICAO, PRO_NS "L" for a
    // lot-controlled product, LOT_NUMERO) and the lots entered for it (PRO_CODIGO, LOT_NUMERO).
    Dataset& cdsItco() const { return *m_cdsItco; }
    Dataset& cdsLote() const { return *m_cdsLote; }
    // Every lot-controlled item has its lot; one message per item that lacks it.
    bool VerificaLotesItensCompra();

private:
    std::unique_ptr<Dataset> m_cdsItco;
    std::unique_ptr<Dataset> m_cdsLote;
};

inline TdmCompr& dmCompr() { return TdmCompr::instance("dmCompr"); }

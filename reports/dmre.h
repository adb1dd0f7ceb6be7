// Stock report datasets; application-wide, kept from start-up to exit.
#pragma once

#include "core/currency.h"
#include "data/appinstance.h"
#include "data/search/sqlfilter.h"

#include <QObject>
#include <memory>

class Dataset;
class ListingQuery;
class SqlConnection;

class TdmRE : public QObject, public AppInstance<TdmRE> {
    Q_OBJECT
public:
    // On the main connection (dmCon), looked up at the first listing.
    explicit TdmRE(QObject* owner = nullptr);
    TdmRE(SqlConnection& connection, QObject* owner = nullptr);
    ~TdmRE() override;

    // Set by the stock listings, read by their layouts.
    Currency nPreco;
    QString sPreco;
    QString sEstoque;

    // The purchase price listed as PRO_PRCCOMPRA.
    enum CampoCompra { CompraPreco = 1, CompraCustoFiscal, CompraCustoGerencial };
    // The stock summed as EST_ATUAL.
    enum CampoEstoque { EstoqueFisico = 1, EstoqueFiscal };
    // The columns a product listing may order by, picked by id; the stock position takes all
    // but the fiscal description and the storage address.
    enum Ordem { OrdemDescricao = 1, OrdemDescricaoFiscal, OrdemCodigo, OrdemSetor, OrdemLinha, OrdemSecao,
                 OrdemGrupo, OrdemFornecedor, OrdemEnderecamento };
    // The description listed as PRO_DESCRICAO.
    enum Descricao { DescricaoNormal = 1, DescricaoFiscal };

    // The stock position by product hierarchy (EST, PRO, CRE, MAR, GRU, SEC, LIN, STO): the sale
    // price is the store's price 1 to 9 (campoVenda); rows grouped by the first twenty columns.
    void SqlEsto(int campoCompra, int campoVenda, int campoEstoque, const QList<int>& ordem, const SqlFilter& condicao);
    Dataset& cdsEsto24();
    QString sqlEsto24() const;
    // Every group with its section, line and sector, by sector, line, section and group name.
    void SqlLhsg01();
    Dataset& cdsLhsg01();
    // The product listing, one row per product and stock row (PRO, CRE, EST, MAR, GRU, SEC, LIN,
    // STO, LOJ, NAF and the storage address EDS).
    void SqlProd01(const SqlFilter& condicao, int descricao = DescricaoNormal, const QList<int>& ordem = {});
    Dataset& cdsProd01();

private:
    TdmRE(SqlConnection* connection, QObject* owner);
    SqlConnection& connection();

    SqlConnection* m_connection = nullptr;
    std::unique_ptr<ListingQuery> m_esto24;
    std::unique_ptr<ListingQuery> m_lhsg01;
    std::unique_ptr<ListingQuery> m_prod01;
};

inline TdmRE& dmRE() { return TdmRE::instance("dmRE"); }

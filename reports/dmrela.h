// General report datasets; application-wide, kept from start-up to exit.
#pragma once

#include "core/currency.h"
#include "data/appinstance.h"
#include "data/search/sqlfilter.h"

#include <QMap>
#include <QObject>
#include <memory>

class Dataset;
class ListingQuery;
class SqlConnection;

class TdmRela : public QObject, public AppInstance<TdmRela> {
    Q_OBJECT
public:
    // On the main connection (dmCon), looked up at the first listing.
    explicit TdmRela(QObject* owner = nullptr);
    TdmRela(SqlConnection& connection, QObject* owner = nullptr);
    ~TdmRela() override;

    // Set by listing forms, read by their layouts.
    Currency nMulta, nTaxa, nSaldo;
    Currency nCom1, nCom2, nCom3, nCom4, nCom5;

    // The columns a customer listing may order by, picked by id.
    enum OrdemClie { ClieCodigo = 1, ClieNome, ClieEndereco, ClieMunicipio, ClieBairro, ClieRota, ClieVendedor,
                     ClieGrupoLojas, ClieLoja };
    // The columns a receivables listing may order by, picked by id.
    enum OrdemRece { ReceCliente = 1, ReceCodigoCliente, ReceVencimento, RecePagamento, ReceLancamento,
                     ReceDocumento, ReceVenda, ReceNumero, ReceBem, ReceLoja, ReceLojaNome, ReceCobrador,
                     ReceRota, ReceMunicipio, ReceBairro, ReceEmissaoCheque, ReceRemessa, ReceFormaPagamento,
                     ReceBemTipo, ReceLocalidade, ReceCorretor, ReceEndereco, ReceNumeroEndereco };

    // The customer listing: customers with a valid store and municipality (CLI, LOJ, MUN), and
    // their seller (FUN), route (ROT), spouse (COJ), employer (EMP) and store group (GPL).
    void SqlClie01(const SqlFilter& condicao, const QList<int>& ordem = {});
    Dataset& cdsClie01();
    // The receivables listing (REC, CLI, MUN, LOJ, FPG and the left-joined names). The guarantor
    // FIA_NOME/FIA_FONE is the customer's own when fiadorBaseado is "C", else the title's.
    void SqlRece01(const SqlFilter& condicao, const QString& fiadorBaseado, const QList<int>& ordem = {});
    // That listing's statement without its WHERE, for listings that add their own condition.
    static QString rece01Statement(const QString& fiadorBaseado);
    // The same statement with `alias` ("cli" or "rec") where the guarantor hangs, and the order
    // clause of a list of `OrdemRece` ids, for a listing that composes them itself.
    static QString rece01Shape(const QString& alias);
    static QString rece01Order(const QList<int>& ordem);
    Dataset& cdsRece01();

    // The card current account's balance carried forward (SALDOANTERIOR): credits less debits of
    // the entries (CCC) the condition keeps; 0 without any.
    Currency qrCcca01(const SqlFilter& condicao);
    // The same per payment form (FPG_CODIGO).
    QMap<int, Currency> qrCcca03(const SqlFilter& condicao);

private:
    TdmRela(SqlConnection* connection, QObject* owner);
    SqlConnection& connection();

    SqlConnection* m_connection = nullptr;
    std::unique_ptr<ListingQuery> m_clie01;
    std::unique_ptr<ListingQuery> m_rece01;
};

inline TdmRela& dmRela() { return TdmRela::instance("dmRela"); }

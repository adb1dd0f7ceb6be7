// Label datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"
#include "labels/registrosetiquetas.h"

#include <QObject>
#include <map>
#include <memory>

class Dataset;

class Tdmetq : public QObject, public AppInstance<Tdmetq> {
    Q_OBJECT
public:
    // On the main connection and the logged session's lists, the registers built on first use.
    explicit Tdmetq(QObject* owner = nullptr);
    Tdmetq(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto, QObject* owner = nullptr);
    ~Tdmetq() override;

    RegistrosEtiquetas& registros();
    // The label printers: a new row is numbered from GEN_CODIGOETQ when it is saved.
    Dataset& cdsEtiq() { return registros().cds(QStringLiteral("Etiq")); }

    // Read-only queries, reopened on each call with the values bound.
    // Every column of the label printers of one store.
    Dataset& qryConsulta(int loja);
    // One product: PRO_CODIGO, PRO_DESCRICAO, PRO_ETIQ (labels it takes), MAR_DESCRICAO, PRO_COR.
    Dataset& qrProd(const QString& proCodigo);
    // The section of one product, through its group: SEC_DESCRICAO.
    Dataset& qrSecao(const QString& proCodigo);
    // One product with its stock row in a store: code, description, colour, reference, barcode,
    // change date, promotion dates, prices 1 and 2, discounts 1 and 2, last purchase date.
    Dataset& qrPrdg(const QString& proCodigo, int loja);

    // The in-memory datasets the label forms fill and the label layouts print (open, made on
    // first use).
    Dataset& cdsEtiqProd() { return memoria(QStringLiteral("cdsEtiqProd")); }
    Dataset& cdsEtiqClie() { return memoria(QStringLiteral("cdsEtiqClie")); }
    Dataset& cdsEtiq01() { return memoria(QStringLiteral("cdsEtiq01")); }
    Dataset& cdsEtiq02() { return memoria(QStringLiteral("cdsEtiq02")); }
    Dataset& cdsEtiq03() { return memoria(QStringLiteral("cdsEtiq03")); }
    Dataset& cdsEtiq04() { return memoria(QStringLiteral("cdsEtiq04")); }
    Dataset& cdsEtiqBens() { return memoria(QStringLiteral("cdsEtiqBens")); }
    // One of them by name; a name that is not a label dataset throws std::invalid_argument.
    Dataset& memoria(const QString& nome);

    // The totals of cdsEtiqProd over the rows shown: PRO_QTDETQ, the labels to print (sum of
    // PRO_QTDE), and PRO_QTDREG, the rows.
    qint64 PRO_QTDETQ() const;
    int PRO_QTDREG() const;

private:
    std::unique_ptr<RegistrosEtiquetas> m_registros;
    std::map<QString, std::unique_ptr<Dataset>> m_memoria;
};

inline Tdmetq& dmetq() { return Tdmetq::instance("dmetq"); }

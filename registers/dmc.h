// Customer datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"
#include "registers/registrosclientes.h"

#include <QDate>
#include <QObject>
#include <memory>

class Dataset;

class Tdmc : public QObject, public AppInstance<Tdmc> {
    Q_OBJECT
public:
    // On the main connection and the logged session's lists, the registers built on first use.
    explicit Tdmc(QObject* owner = nullptr);
    Tdmc(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto, QObject* owner = nullptr);
    ~Tdmc() override;

    // The registers by stem: registros().cds("Clie") is cdsClie, with cdsRefe, cdsLipa, cdsCont.
    RegistrosClientes& registros();
    Dataset& cdsClie() { return registros().cds(QStringLiteral("Clie")); }
    // The contacts of one customer (name, job, department, e-mail).
    Dataset& cdsInfoCont(qint64 cliente);
    // The contacts as their last caller loaded them (null before the first load).
    Dataset* cdsInfoContCarregado() const { return m_cdsInfoCont.get(); }
    // The lines of a customer's history summary that the customer form fills (in memory).
    Dataset& cdsHisc();
    // The free query of the history summary: one of the fixed statements, with the customer, the
    // situation "A" and the due date bound; positioned on its first row.
    Dataset& ExecQry(ConsultaCliente consulta, qint64 cliente, const QDate& vencimento = QDate());

private:
    SqlConnection* m_con = nullptr;
    std::unique_ptr<RegistrosClientes> m_registros;
    std::unique_ptr<Dataset> m_cdsInfoCont;
    std::unique_ptr<Dataset> m_cdsHisc;
    std::unique_ptr<Dataset> m_qrExec;
    std::unique_ptr<class SqlProvider> m_dspInfoCont;
    std::unique_ptr<class SqlProvider> m_dspExec;
};

inline Tdmc& dmc() { return Tdmc::instance("dmc"); }

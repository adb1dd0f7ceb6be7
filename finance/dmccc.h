// Customer current account data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"
#include "data/modules/operationdatasets.h"

#include <QObject>
#include <QString>
#include <memory>

class SqlConnection;
class SqlProvider;

class Tdmccc : public QObject, public AppInstance<Tdmccc> {
    Q_OBJECT
public:
    explicit Tdmccc(QObject* owner = nullptr);  // its queries run on dmCon's main connection
    Tdmccc(SqlConnection& con, QObject* owner = nullptr);
    ~Tdmccc() override;

    // The statements operations 147 and 151 fill.
    Dataset& cdsPesqCccl() const { return m_pesqCccl.dataset(); }
    Dataset& cdsPesqCcch() const { return m_pesqCcch.dataset(); }

    // The entries of a card authorisation number, by customer name and DAV number.
    Dataset& cdsPesqAuto();
    // Fills cdsPesqAuto for the number (bound as text); returns how many entries it found.
    int PesquisaAutorizacao(const QString& numero);
    // The current-account entries of the current-account form, reopened by CCC_NUMERO.
    Dataset& cdsCccl();
    // qrInfoCont: the bank account and its holder (CONTAS_BANC), by the account as :CODIGO.
    static QString sqlInfoCont()
    {
        return QStringLiteral("SELECT CBA_CONTA, CBA_TITULAR FROM CONTAS_BANC WHERE CBA_CONTA = :CODIGO");
    }

private:
    void cria();

    SqlConnection* m_con = nullptr;
    OperationResultDataset m_pesqCccl{QStringLiteral("cdsPesqCccl"), defineCdsPesqCccl};
    OperationResultDataset m_pesqCcch{QStringLiteral("cdsPesqCcch"), defineCdsPesqCcch};
    std::unique_ptr<SqlProvider> m_dspPesqAuto, m_dspCccl;
    std::unique_ptr<Dataset> m_cdsPesqAuto, m_cdsCccl;
};

inline Tdmccc& dmccc() { return Tdmccc::instance("dmccc"); }

// The booklet, contract and chart datasets of Tdma that the cash register, the receivables forms
// and the booklet, contract and chart layouts share.
#pragma once

#include <QString>
#include <memory>

class Dataset;
class SqlConnection;
class SqlProvider;

// cdsCarn, in memory: one row per booklet instalment to print (FReaderCarne and the receivables
// module fill it).
void defineCdsCarn(Dataset& cdsCarn);
// cdsGraf, in memory: A the label of a bar or slice (text 40), B money, C the plotted value
// ("###,##0.00").
void defineCdsGraf(Dataset& cdsGraf);

// The provider-backed booklet and contract datasets on one connection: each a query (qr), a
// provider (dsp) and a client dataset (cds) of the same suffix, reopened with its parameters.
class CarneContratoDatasets {
public:
    explicit CarneContratoDatasets(SqlConnection& con);
    ~CarneContratoDatasets();

    // The sale's booklet titles of the customer, by due date (DADOS_CARNE).
    Dataset& abreCarne(int CLI_CODIGO, int VEN_NUMERO);
    // Every title of the sale, by due date, with its seller, customer, store and payment form.
    Dataset& abreCarn02(int VEN_NUMERO);
    // The sale's contract titles of the customer, by due date (DADOS_CONTRATO).
    Dataset& abreContr(int CLI_CODIGO, int VEN_NUMERO);
    // Every title of the sale, by due date, with its payment form's description.
    Dataset& abreContr02(int VEN_NUMERO);

    Dataset& cdsCarne() const { return *m_carne.cds; }
    Dataset& cdsCarn02() const { return *m_carn02.cds; }
    Dataset& cdsContr() const { return *m_contr.cds; }
    Dataset& cdsContr02() const { return *m_contr02.cds; }

private:
    struct Triple {
        std::unique_ptr<SqlProvider> dsp;
        std::unique_ptr<Dataset> cds;
    };
    static Triple triple(SqlConnection& con, const QString& suffix, const QString& sql);
    static Dataset& reabre(Triple& t, int cli, int ven);

    Triple m_carne, m_carn02, m_contr, m_contr02;
};

// Search datasets (second set); application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>
#include <QString>
#include <memory>

class Dataset;
class SearchFilter;
class SqlConnection;
class SqlProvider;

class Tdmp2 : public QObject, public AppInstance<Tdmp2> {
    Q_OBJECT
public:
    explicit Tdmp2(QObject* owner = nullptr);  // on dmCon's main connection
    explicit Tdmp2(SqlConnection& con, QObject* owner = nullptr);
    ~Tdmp2() override;

    // Cash days matching the form's filter; "Busca sem resultados!" when none and cMensagem is "S".
    Dataset& cdsPesqCxdi() const { return *m_cdsPesqCxdi; }
    void PesquisaCaixa(const SearchFilter& filtro, const QString& cMensagem);
    // Situation, shift and opening date of the matching cash days, newest first.
    Dataset& qrInfoCxdi() const { return *m_qrInfoCxdi; }
    void PesquisaCaixaTurno(const SearchFilter& filtro);
    // Call-centre records matching the filter, at most `limite` rows (0: all), on the first row;
    // `recentesPrimeiro` orders them newest first.
    Dataset& cdsPesqCalc() const { return *m_cdsPesqCalc; }
    void PesquisaCallCenter(const SearchFilter& filtro, int limite, bool recentesPrimeiro = false);

    // "PENDENTE", "CANCELADO", "FINALIZADO" for "P", "C", "F"; nothing otherwise.
    static QString textoSituacao(const QString& codigo);

private:
    void reabre(Dataset& ds, SqlProvider& dsp, const QString& sql, const SearchFilter& filtro);

    SqlConnection& m_con;
    std::unique_ptr<SqlProvider> m_dspPesqCxdi, m_dspInfoCxdi, m_dspPesqCalc;
    std::unique_ptr<Dataset> m_cdsPesqCxdi, m_qrInfoCxdi, m_cdsPesqCalc;
};

inline Tdmp2& dmp2() { return Tdmp2::instance("dmp2"); }

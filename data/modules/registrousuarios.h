// The users register of the basic master-data module: `cdsUsua` over `USUARIOS` with its nested
// permission rows `cdsCpus`, numbered from GEN_CODIGOUSU, each insertion and change logged.
#pragma once

#include "data/dataset/register.h"

#include <functional>

class SqlConnection;

class RegistroUsuarios {
public:
    // `usuarioLogado` gives the logged user's code; `lojas` is the store list that store codes
    // must exist in (null: not checked).
    RegistroUsuarios(SqlConnection& con, std::function<int()> usuarioLogado, Dataset* lojas);

    Dataset& cdsUsua() { return m_reg.cds(); }
    Dataset& cdsCpus() { return m_reg.detail(QStringLiteral("Cpus")); }
    SqlProvider& dspUsua() { return m_reg.dsp(); }
    void abre(const QVariant& codigo) { m_reg.openOn(codigo); }

    // The result of the last log write of a save; a form commits only when it is true.
    bool lResposta = true;

private:
    void defineFields();
    void logChange(SqlProvider::UpdateRecord& r);
    void writeLogRow(SqlProvider::UpdateRecord& r);
    SqlConnection& m_con;
    std::function<int()> m_usuarioLogado;
    Dataset* m_lojas;
    Register m_reg;
};

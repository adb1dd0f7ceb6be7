// Basic master-data datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>
#include <memory>

class Dataset;
class SqlProvider;
class RegistroLojas;
class RegistroUsuarios;
class RegistrosBasicos;

class Tdmb : public QObject, public AppInstance<Tdmb> {
    Q_OBJECT
public:
    explicit Tdmb(QObject* owner = nullptr);
    ~Tdmb() override;

    // The users register: cdsUsua with its nested permissions cdsCpus, through dspUsua.
    RegistroUsuarios& usuarios();
    Dataset& cdsUsua();
    Dataset& cdsCpus();
    SqlProvider& dspUsua();
    // The stores register: cdsLoja with its nested parameter values cdsCplo.
    RegistroLojas& lojas();
    Dataset& cdsLoja();
    Dataset& cdsCplo();

    // The other registers (product, hierarchy, suppliers, payment, fiscal tables, small lists),
    // by stem: registros().cds("Marc") is cdsMarc.
    RegistrosBasicos& registros();

private:
    std::unique_ptr<RegistroUsuarios> m_usuarios;
    std::unique_ptr<RegistrosBasicos> m_registros;
    std::unique_ptr<RegistroLojas> m_lojas;
};

inline Tdmb& dmb() { return Tdmb::instance("dmb"); }

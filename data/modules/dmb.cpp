#include "data/modules/dmb.h"

#include "core/secrets.h"
#include "data/dmcon.h"
#include "data/modules/dma.h"
#include "data/modules/registrolojas.h"
#include "data/modules/registrosbasicos.h"
#include "data/modules/registrousuarios.h"

Tdmb::Tdmb(QObject* owner) : QObject(owner) {}

Tdmb::~Tdmb() = default;

RegistroUsuarios& Tdmb::usuarios()
{
    // Built on first use: Tdma, which knows the logged user, is created after this module.
    if (!m_usuarios) {
        m_usuarios = std::make_unique<RegistroUsuarios>(
            dmCon().conexao(), [] { return Tdma::exists() ? dma().usuarioLogado() : 0; }, nullptr);
    }
    return *m_usuarios;
}

Dataset& Tdmb::cdsUsua() { return usuarios().cdsUsua(); }
Dataset& Tdmb::cdsCpus() { return usuarios().cdsCpus(); }
SqlProvider& Tdmb::dspUsua() { return usuarios().dspUsua(); }

RegistrosBasicos& Tdmb::registros()
{
    if (!m_registros)
        m_registros = std::make_unique<RegistrosBasicos>(dmCon().conexao(), listasDoLogin(), contextoDoLogin());
    return *m_registros;
}
RegistroLojas& Tdmb::lojas()
{
    if (!m_lojas) {
        m_lojas = std::make_unique<RegistroLojas>(
            dmCon().conexao(), [] { return Tdma::exists() ? dma().usuarioLogado() : 0; },
            [](const QString& v) { return Secrets::forInstallation().encrypt(v); });
    }
    return *m_lojas;
}

Dataset& Tdmb::cdsLoja() { return lojas().cdsLoja(); }
Dataset& Tdmb::cdsCplo() { return lojas().cdsCplo(); }

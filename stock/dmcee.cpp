#include "stock/dmcee.h"

#include "data/dmcon.h"
#include "stock/registrosestoqueexterno.h"

Tdmcee::Tdmcee(QObject* owner) : QObject(owner) {}

Tdmcee::~Tdmcee() = default;

RegistrosEstoqueExterno& Tdmcee::registros()
{
    if (!m_registros)
        m_registros = std::make_unique<RegistrosEstoqueExterno>(dmCon().conexao(), listasDoLogin(), contextoDoLogin());
    return *m_registros;
}

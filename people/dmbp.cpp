#include "people/dmbp.h"

#include "data/dmcon.h"
#include "people/registrospatrimonio.h"

Tdmbp::Tdmbp(QObject* owner) : QObject(owner) {}

Tdmbp::~Tdmbp() = default;

RegistrosPatrimonio& Tdmbp::registros()
{
    if (!m_registros)
        m_registros = std::make_unique<RegistrosPatrimonio>(dmCon().conexao(), listasDoLogin(), contextoDoLogin());
    return *m_registros;
}

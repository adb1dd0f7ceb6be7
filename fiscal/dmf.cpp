#include "fiscal/dmf.h"

#include "data/dmcon.h"
#include "fiscal/registrosfiscais.h"

Tdmf::Tdmf(QObject* owner) : QObject(owner) {}

Tdmf::~Tdmf() = default;

RegistrosFiscais& Tdmf::registros()
{
    if (!m_registros)
        m_registros = std::make_unique<RegistrosFiscais>(dmCon().conexao(), listasDoLogin(), contextoDoLogin());
    return *m_registros;
}

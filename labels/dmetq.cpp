#include "labels/dmetq.h"

#include "data/dataset/dataset.h"
#include "data/dmcon.h"

Tdmetq::Tdmetq(QObject* owner) : QObject(owner) {}

Tdmetq::Tdmetq(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto, QObject* owner)
    : QObject(owner), m_registros(std::make_unique<RegistrosEtiquetas>(con, std::move(listas), std::move(contexto)))
{
}

Tdmetq::~Tdmetq() = default;

RegistrosEtiquetas& Tdmetq::registros()
{
    // Built on first use: the login's lists exist only after this module is created.
    if (!m_registros)
        m_registros = std::make_unique<RegistrosEtiquetas>(dmCon().conexao(), listasDoLogin(), contextoDoLogin());
    return *m_registros;
}

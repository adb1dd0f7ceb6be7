// Label datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"
#include "labels/registrosetiquetas.h"

#include <QObject>
#include <memory>

class Dataset;

class Tdmetq : public QObject, public AppInstance<Tdmetq> {
    Q_OBJECT
public:
    // On the main connection and the logged session's lists, the registers built on first use.
    explicit Tdmetq(QObject* owner = nullptr);
    Tdmetq(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto, QObject* owner = nullptr);
    ~Tdmetq() override;

    RegistrosEtiquetas& registros();
    // The label printers: a new row is numbered from GEN_CODIGOETQ when it is saved.
    Dataset& cdsEtiq() { return registros().cds(QStringLiteral("Etiq")); }

private:
    std::unique_ptr<RegistrosEtiquetas> m_registros;
};

inline Tdmetq& dmetq() { return Tdmetq::instance("dmetq"); }

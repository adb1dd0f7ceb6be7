// Call-centre data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>
#include <QString>
#include <QVariant>

class SqlConnection;

class TdmCal : public QObject, public AppInstance<TdmCal> {
    Q_OBJECT
public:
    using QObject::QObject;

    // The application look-up: APL_DESCRICAO of an application; empty when there is none.
    static QString aplicacao(SqlConnection& con, qint64 aplCodigo);
    // The module look-up: MDS_DESCRICAO, APL_CODIGO and APL_DESCRICAO of a module; found false
    // when there is none.
    struct Modulo {
        bool found = false;
        QString descricao;
        QVariant aplCodigo;
        QString aplDescricao;
    };
    static Modulo modulo(SqlConnection& con, qint64 mdsCodigo);
};

inline TdmCal& dmCal() { return TdmCal::instance("dmCal"); }

// One store parameter as the local cache of store parameters (cdsCplo) holds it.
#pragma once

#include "core/currency.h"

#include <QString>

class Dataset;

struct Parametro {
    bool existe = false;
    QString perfil;  // CPL_PERFIL
    Currency valor;  // CPL_VALOR
};

// Parameter `numero` of store `loja`; a missing row gives existe false, empty text and 0.
Parametro parametroLoja(const Dataset& cplo, int loja, int numero);

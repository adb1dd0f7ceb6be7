// The regional groupings register: each names a set of stores by their codes.
#pragma once

#include "app/fmodelo.h"

const RegisterDeclaration& registroRegionaisLojas();

class TfRegionaisLojas : public TfModelo {
    Q_OBJECT
public:
    explicit TfRegionaisLojas(SqlConnection& con, QWidget* parent = nullptr);
};

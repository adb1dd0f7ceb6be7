// UY3 (bank 457) issues with Bradesco's rules and layouts under its own number and name.
#pragma once

#include "finance/boleto/virubancobradesco.h"

class TVIRuBancoUY3 : public TVIRuBancoBradesco {
public:
    explicit TVIRuBancoUY3(TVIRuBanco& owner);
};

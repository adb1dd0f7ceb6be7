// The factor and payment-form tables of the instalment calculations, read from the login's
// caches (cdsFato, cdsForm) and the login store's methods (parameters 81 and 82).
#pragma once

#include "sales/payment/paymentfactors.h"

class Dataset;
class LoginSession;

PaymentFactors::Tables tabelasFatores(const Dataset& cdsFato, const Dataset& cdsForm, const LoginSession& sessao);

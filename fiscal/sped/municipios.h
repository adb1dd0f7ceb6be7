// The municipality codes a SPED file may carry.
#pragma once

// True for a code of the IBGE municipality list (the municipalities installed in 2013
// included) and for 9999999.
bool CodigoMunicipioConhecido(int codigo);

// The fixture files of the fiscal-core tests (tests/fiscal/dfe/data/), each named after the
// fault it shows.
#pragma once

#include <QString>

// The file's text (UTF-8); empty when missing.
QString arquivoDeTeste(const char* nome);

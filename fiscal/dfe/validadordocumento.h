// The document-number validator lives in core, where the text-file writers reach it too.
#pragma once

#include "core/validadordocumento.h"

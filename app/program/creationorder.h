// The application-wide data modules and forms, in the order the program creates them: the
// connection first, the main window twentieth, the shared dialogs fifty-eighth and -ninth.
#pragma once

#include "app/programstart.h"

#include <vector>

std::vector<ProgramStart::Entry> creationOrder();

// The forms of the folders above the frame, registered for the main window's registry.
void registraFormsDosModulos();

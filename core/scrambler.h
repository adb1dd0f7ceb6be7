// The program's reversible text scrambler, for texts that must be read back in clear: the
// password library's answer and the store fields a peer program reads. Not a protection for
// secrets (those use core/secrets.h) and never for users' passwords (those are hashed).
#pragma once

class QString;

// Mode "C" scrambles, "D" gives back the text of a scrambled form; any other mode is refused
// with UserError (a text handed back unchanged would pass for scrambled). The scrambled form has as many characters as the text, so it fits the same
// column, and stays within Windows-1252.
QString Embaralhar(const QString& modo, const QString& texto);

// Compressing a file into a zlib stream and expanding it again (the self-update's download
// and the compress/expand tool). Both tell the user the outcome through MostraMensagem and
// write their target atomically, so a failure never leaves a half-written file.
#pragma once

class QString;

// Writes the zlib stream of `origem` (fastest level) to `destino` + ".zip" (a bare zlib
// stream, not a ZIP archive). Shows "Arquivo Comprimido sucesso" or "Erro: " and the reason.
bool ComprimeArquivo(const QString& origem, const QString& destino);
// Expands the zlib stream of `origem` into the file of the same name with the extension
// ".exe". Shows "Arquivo Descomprimido sucesso" when `mostra` is "S"; "Erro: " and the
// reason on any failure, including a damaged or cut stream.
bool DescompactaArquivo(const QString& origem, const QString& mostra);

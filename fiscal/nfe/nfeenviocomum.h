// What the send, the polling and the protocol query share about a note and its protocol.
#pragma once

#include <QString>

class NotaFiscal;
class TNotasFiscais;
class TVIRuNFe;
class TConfiguracoesNFe;
class TGerador;

namespace nfeenvio {
NotaFiscal* notaDaChave(TNotasFiscais& notas, const QString& chave);
// Raises when the protocol's digest is not the note's (and the check is on).
void conferirDigest(TConfiguracoesNFe& c, NotaFiscal& nota, const QString& digVal);
// The processed note (nfeProc) becomes the note's text and is saved as configured.
void guardarProcessada(TVIRuNFe& nfe, NotaFiscal& nota, const QString& xmlProt, const QString& versaoServico);
QString semDeclaracao(const QString& xml);
}  // namespace nfeenvio

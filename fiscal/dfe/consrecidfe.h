// The receipt query of an asynchronously sent batch, the same for every family.
#pragma once

#include "fiscal/dfe/fscconversao.h"
#include "fiscal/dfe/gerador.h"

class TConsReciDFe {
public:
    // `nameSpace` is the whole attribute text; `tagGrupoMsg` completes the names ("NFe").
    TConsReciDFe(const QString& versao, const QString& nameSpace, const QString& tagGrupoMsg);
    bool GerarXML();  // into Gerador.ArquivoFormatoXML; true when it drew no alert
    QString ObterNomeArquivo() const;  // the receipt's digits and "-ped-rec.xml"

    TGerador Gerador;
    TfscTipoAmbiente tpAmb = TfscTipoAmbiente::taProducao;
    QString nRec;
    QString Versao;
    QString NameSpace;
    QString tagGrupoMsg;
};

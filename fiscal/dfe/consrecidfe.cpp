#include "fiscal/dfe/consrecidfe.h"

#include "core/texts.h"

TConsReciDFe::TConsReciDFe(const QString& versao, const QString& nameSpace, const QString& tagGrupoMsg)
    : Versao(versao), NameSpace(nameSpace), tagGrupoMsg(tagGrupoMsg)
{
}

bool TConsReciDFe::GerarXML()
{
    Gerador.ArquivoFormatoXML.clear();
    Gerador.wGrupo(QStringLiteral("consReci") + tagGrupoMsg + u' ' + NameSpace + QStringLiteral(" versao=\"") + Versao + u'"');
    Gerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("BP03"), QStringLiteral("tpAmb"), 1, 1, 1, TpAmbParaTexto(tpAmb),
                   QStringLiteral("Identificação do Ambiente"));
    Gerador.wCampo(TfscTipoCampo::tcEsp, QStringLiteral("BP04"), QStringLiteral("nRec"), 15, 15, 1, nRec,
                   QStringLiteral("Numero do recibo"));
    Gerador.wGrupo(QStringLiteral("/consReci") + tagGrupoMsg);
    return Gerador.ListaDeAlertas.isEmpty();
}

QString TConsReciDFe::ObterNomeArquivo() const
{
    return SomenteNumeros(nRec) + QStringLiteral("-ped-rec.xml");
}

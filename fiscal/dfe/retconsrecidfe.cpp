#include "fiscal/dfe/retconsrecidfe.h"

bool TRetConsReciDFe::LerXML()
{
    using T = TfscTipoCampo;
    try {
        const QString grupo = QStringLiteral("retConsReci") + tagGrupoMsg;
        Leitor.Grupo = Leitor.Arquivo;
        if (Leitor.rExtrai(1, grupo).isEmpty())
            return false;
        bool ok = false;
        versao = Leitor.rAtributo(QStringLiteral("versao"), grupo);
        tpAmb = TextoParaTpAmb(ok, Leitor.rCampo(T::tcStr, QStringLiteral("tpAmb")).toString());
        verAplic = Leitor.rCampo(T::tcStr, QStringLiteral("verAplic")).toString();
        nRec = Leitor.rCampo(T::tcStr, QStringLiteral("nRec")).toString();
        cStat = Leitor.rCampo(T::tcInt, QStringLiteral("cStat")).toInt();
        xMotivo = Leitor.rCampo(T::tcStr, QStringLiteral("xMotivo")).toString();
        cUF = Leitor.rCampo(T::tcInt, QStringLiteral("cUF")).toInt();
        cMsg = Leitor.rCampo(T::tcInt, QStringLiteral("cMsg")).toInt();
        xMsg = Leitor.rCampo(T::tcStr, QStringLiteral("xMsg")).toString();
        if (cStat != 104)
            return true;
        for (int i = 1;; ++i) {
            if (Leitor.rExtrai(1, QStringLiteral("prot") + tagGrupoMsg, QString(), i).isEmpty())
                break;
            TProtDFeCollectionItem* item = ProtDFe.New();
            item->XMLprotDFe = Leitor.Grupo;
            if (Leitor.rExtrai(2, QStringLiteral("infProt")).isEmpty())
                continue;
            item->Id = Leitor.rAtributo(QStringLiteral("Id="), QStringLiteral("infProt"));
            item->tpAmb = TextoParaTpAmb(ok, Leitor.rCampo(T::tcStr, QStringLiteral("tpAmb")).toString());
            item->verAplic = Leitor.rCampo(T::tcStr, QStringLiteral("verAplic")).toString();
            item->chDFe = Leitor.rCampo(T::tcStr, QStringLiteral("ch") + tagGrupoMsg).toString();
            item->dhRecbto = Leitor.rCampo(T::tcDatHor, QStringLiteral("dhRecbto")).toDateTime();
            item->nProt = Leitor.rCampo(T::tcStr, QStringLiteral("nProt")).toString();
            item->digVal = Leitor.rCampo(T::tcStr, QStringLiteral("digVal")).toString();
            item->cStat = Leitor.rCampo(T::tcInt, QStringLiteral("cStat")).toInt();
            item->xMotivo = Leitor.rCampo(T::tcStr, QStringLiteral("xMotivo")).toString();
            item->cMSg = Leitor.rCampo(T::tcInt, QStringLiteral("cMsg")).toInt();
            item->xMsg = Leitor.rCampo(T::tcStr, QStringLiteral("xMsg")).toString();
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
